/*
 * Gathers the data of a dismissal, checks it and runs the termination, officially or as a
 * simulation according to rescisaosimulada. primeiraExibicao fills the fields from the worker's
 * row or with proposals; calcularClick collects them through informada(), has conferirrescisao
 * check them and hands the checked values to executarrescisao. reabrircalculos then reads the
 * items of the month in meseanodocalculo into dm2->calculos, which the grid shows. The row of
 * dm2->funcionarios is shared with the modules opened from here, so it is read again after those
 * that may change it. Closing passes through podefechar, which ends a simulation.
 */
#include "calc/termination/termination_calculation_form.h"

#include "calc/entries/manual_entries_form.h"
#include "calc/monthly/calculation_control.h"
#include "calc/plr/agreement_differences_form.h"
#include "calc/termination/calculation_viewers.h"
#include "calc/termination/termination_checks.h"
#include "calc/termination/termination_rules.h"
#include "calc/termination/termination_workbench.h"
#include "frame/app/main_data_module.h"
#include "frame/app/second_data_module.h"
#include "frame/core/current_values.h"
#include "frame/data/data_grid.h"
#include "frame/app/module_access.h"
#include "frame/app/module_registry.h"
#include "frame/data/dataset.h"
#include "frame/fields/entry_fields.h"
#include "frame/find/dataset_locate.h"
#include "frame/fields/typed_fields.h"
#include "frame/forms/form_commands.h"
#include "frame/services/messages.h"
#include "frame/search/registry_search.h"
#include "frame/search/search_dialog.h"
#include "frame/users/authorization_boxes.h"
#include "registries/legaltables/monthly_indices_form.h"
#include "registries/workers/exams/toxicological_exams_form.h"
#include "registries/workers/worker_form_hook.h"

#include <QAbstractItemView>
#include <QAction>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

Tfcalcres* fcalcres = nullptr;
// Mode of the form, shared by whoever opens it. Set it before the form is first shown and leave it
// alone until it closes: primeiraExibicao chooses the initial values by it, calcularClick the kind
// of run and podefechar what has to be cleared up.
bool rescisaosimulada = true;

namespace {
const char* const unidade = "ucalcres";

// An empty field gives a null QDate, so callers test isValid() or pass the null date on as "not
// informed".
QDate datade(const CampoData* c) {
    return c->data().value_or(QDate());
}
} // namespace

Tfcalcres::Tfcalcres(QWidget* parent) : ModalForm("fcalcres", "   CÁLCULO DE RESCISÃO (NORMAL)", parent) {
    setGlobal(fcalcres);
    // The object names are functional: focarcontrole finds a field with findChild by the name that
    // the check returns. Renaming a widget here without the check sends the focus to the grid
    // instead.
    auto data = [this](const char* nome) {
        auto* c = new CampoData(this);
        c->setObjectName(nome);
        return c;
    };
    auto inteiro = [this](const char* nome, const char* formato) {
        auto* c = new CampoInteiro(this, formato);
        c->setObjectName(nome);
        return c;
    };
    auto valor = [this](const char* nome) {
        auto* c = new CampoValor(this);
        c->setObjectName(nome);
        return c;
    };
    // The lists work by position: the index is what primeiraExibicao loads from the worker's row
    // and what informada() hands over. Here 0 is "Não" and 1 is "Sim"; reordering a list changes
    // the meaning of values already stored.
    const QStringList naosim = {"Não", "Sim"};
    resavp = data("resavp");
    resapt = inteiro("resapt", "000");
    resapi = inteiro("resapi", "000");
    resafa = data("resafa");
    // Not typed: proporpeloaviso works out the last day and the projection from the notice date
    // and the days of notice.
    resafa->setEnabled(false);
    projecaoaviso = data("projecaoaviso");
    projecaoaviso->setEnabled(false);
    resbcr = valor("resbcr");
    resdsr = valor("resdsr");
    // The cause constants, such as semjustacausa, are compared with this list's index, so items
    // and constants must keep the same order. atualizarcausarescisao also tests a range of them,
    // which an item inserted in the middle would shift.
    rescau = novalista(this, "rescau",
                       {"Dispensado POR JUSTA CAUSA", "Dispensado SEM JUSTA CAUSA", "Pedido de Demissão POR JUSTA CAUSA",
                        "Pedido de Demissão SEM JUSTA CAUSA", "Aposentadoria", "Falecimento",
                        "Vencimento de Contrato POR DISPENSA", "Vencimento de Contrato POR PEDIDO",
                        "Extinção Antecipada POR DISPENSA", "Extinção Antecipada POR PEDIDO",
                        "Culpa Reciproca ou Força Maior", "Suspensão Trab. Avulso Mais + 90 Dias"});
    respag = data("respag");
    res009 = novalista(this, "res009", naosim);
    res479 = novalista(this, "res479", naosim);
    ressfg = valor("ressfg");
    multafgts = novalista(this, "multafgts",
                          {"Normal (100% do Aviso Prévio e 40% de Multa Sobre o Fgts)",
                           "Acôrdo de Demissão (50% do Aviso Prévio e 20% de Multa Sobre o Fgts)"});
    dtfimquar = data("dtfimquar");
    auto pesquisavel = [this](const char* nome, int tamanho) {
        auto* c = new TQzComboEdit(this);
        c->setObjectName(nome);
        c->setMaxLength(tamanho);
        return c;
    };
    resdes = pesquisavel("resdes", 3);
    // The code comes from the search opened by the button, so nobody can type a reason that is not
    // in the table.
    resdes->setReadOnly(true);
    restav = novalista(this, "restav",
                       {"Aviso prévio trabalhado dado pelo empregador ao empregado, que optou pela redução de duas "
                        "horas diárias",
                        "Aviso prévio trabalhado dado pelo empregador ao empregado, que optou pela redução de dias "
                        "corridos",
                        "Aviso prévio dado pelo empregado, não dispensado de seu cumprimento, sob pena de desconto "
                        "dos salários correspondentes",
                        "Aviso prévio trabalhado dado pelo empregador rural ao empregado, com redução de um dia por "
                        "semana",
                        "Aviso prévio trabalhado decorrente de acordo entre empregado e empregador (art. 484-A da "
                        "CLT)"});
    indcumprparc = novalista(this, "indcumprparc",
                             {"Cumprimento Total", "Parcial (Obtenção de Novo Emprego pelo empregado)",
                              "Parcial (Por Iniciativa do Empregador)",
                              "Outras Hipóteses de Cumprimento Parcial do Aviso Prévio",
                              "Aviso Prévio Indenizado ou Não Exigível"});
    // Starting choice, "Aviso Prévio Indenizado ou Não Exigível". primeiraExibicao replaces it,
    // with 0 for a simulation and with the row's value otherwise.
    indcumprparc->setCurrentIndex(4);
    resfma = novalista(this, "resfma", {"Não Adicionar", "Adicionar"});
    resnpt = pesquisavel("resnpt", 21);
    proccs = pesquisavel("proccs", 21);
    resthq = novalista(this, "resthq", {"Não Imprimir", "Imprimir Quitação", "Imprimir Homologação"});
    resnco = novocampo(this, "resnco", 32);
    resrma = valor("resrma");
    reschi = novocampo(this, "reschi", 25);
    rescaf = novalista(this, "rescaf", {"Homolognet", "Código Antigo"});
    resfpa = novalista(this, "resfpa", naosim);
    resspa = novalista(this, "resspa", naosim);
    ressda = valor("ressda");
    ressdp = valor("ressdp");
    ressdu = valor("ressdu");
    resqme = inteiro("resqme", "00");
    reshse = inteiro("reshse", "00");
    // Shown, not asked: it is filled when the form opens and, after an official run, with the
    // hours that run returned.
    reshse->setEnabled(false);
    funtct = novalista(this, "funtct",
                       {"Prazo Indeterminado", "Prazo Determinado com Cláusula", "Prazo Determinado Sem Cláusula"});
    resobs = novocampo(this, "resobs", 100);
    RxDBGrid1 = new DataGrid(this);
    RxDBGrid1->setObjectName("RxDBGrid1");
    RxDBGrid1->setColumns({{"CALPRO", "Cód", 40}, {"CALNOM", "Descrição", 220}, {"CALREF", "Ref.", 70},
                           {"CALVAL", "Valor", 90}});
    RxDBGrid1->setDataset(&dm2->calculos);
    botaocalculo = new QPushButton("&Calcular a Rescisão", this);
    botaocalculo->setObjectName("botaocalculo");

    // The long eSocial texts would widen the form past the screen: the closed lists show what fits, their
    // pop-ups the whole text.
    for (TQzComboBox* c : {rescau, multafgts, restav, indcumprparc, funtct}) {
        c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        c->setMinimumContentsLength(16);
        // sizeHintForColumn measures the items present, so this has to come after the lists are
        // filled.
        c->view()->setMinimumWidth(c->view()->sizeHintForColumn(0) + 24);
    }
    auto* campos = new QGridLayout;
    int linha = 0;
    // Places a label and its field in the current row. Each logical column takes two cells of the
    // grid: column 1 puts the label in cell 2 and the field in cell 3. It captures linha by
    // reference, so the ++linha between calls moves it down; it is used only while the constructor
    // runs.
    auto par = [&](const QString& rotulo, QWidget* w, int coluna) {
        auto* legenda = new QLabel(rotulo, this);
        legenda->setBuddy(w);
        campos->addWidget(legenda, linha, coluna * 2);
        campos->addWidget(w, linha, coluna * 2 + 1);
    };
    par("Data do Aviso", resavp, 0), par("Av. Prévio Trabalhado", resapt, 1), par("Av. Prévio Indenizado", resapi, 2);
    ++linha;
    par("Último Dia Aviso Prév. Trabalhado", resafa, 0), par("Projeção Aviso Prévio Indeniz.", projecaoaviso, 1),
        par("Data Pagamento", respag, 2);
    ++linha;
    par("Motivo do Desligamento Para Cálculo", rescau, 0), par("Artigo 9º", res009, 1), par("Art. 479", res479, 2);
    ++linha;
    par("Base Cálc. Férias 13º Aviso Prévio", resbcr, 0), par("% Dsr", resdsr, 1), par("Saldo Fgts", ressfg, 2);
    ++linha;
    par("Acôrdo de Demissão", multafgts, 0), par("Data Pagamento", dtfimquar, 1),
        par("Motivo do Desligamento  ESocial", resdes, 2);
    ++linha;
    par("Tipo de Aviso Prévio ESocial", restav, 0), par("Cumprimento do Aviso Prévio", indcumprparc, 1),
        par("Adicionar Fgts do Mês Anterior  Na  GRRF", resfma, 2);
    ++linha;
    par("Nº Processo de Desligamento", resnpt, 0), par("Nº Processo Contribuição Social", proccs, 1),
        par("Impressão do Termo", resthq, 2);
    ++linha;
    par("Nº Certidão de Óbito", resnco, 0), par("Remun. Anterior", resrma, 1), par("Chave de Identificação", reschi, 2);
    ++linha;
    par("Cód. Afastam. Fgts", rescaf, 0), par("% Pensão (Campo 28)", resfpa, 1), par("% Pensão (Campo 29)", resspa, 2);
    ++linha;
    par("Antep. Salário", ressda, 0), par("Penult. Salário", ressdp, 1), par("Último Salário", ressdu, 2);
    ++linha;
    par("Meses", resqme, 0), par("Horas Semanais", reshse, 1), par("Tipo de Contrato", funtct, 2);
    ++linha;
    par("Observações", resobs, 0);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(campos);
    layout->addWidget(RxDBGrid1, 1);
    layout->addWidget(botaocalculo);

    QMenu* menu = menudagrade(RxDBGrid1);
    struct Item {
        const char *nome, *legenda;
        QKeySequence tecla;
    };
    // The first text is the key under which the action enters comandos_, and comando() is called
    // with the same text further down. Change both together.
    const Item itens[] = {
        {"cadastrodofuncionario", "CADASTRO DO TRABALHADOR", Qt::CTRL | Qt::Key_D},
        {"digitacaorescisao", "DIGITAÇÃO NORMAL", Qt::Key_F2},
        {"calculorescisao", "CALCULAR A RESCISÃO", Qt::Key_F10},
        {"impressaorescisao", "IMPRIMIR A RESCISÃO", Qt::CTRL | Qt::Key_R},
        {"diferencacctrescisao", "DIGITAÇÃO E CÁLCULO DE DIFERENÇA CCT ", Qt::CTRL | Qt::Key_T},
        {"impressaoconferencia", "IMPRIMIR A CONFERÊNCIA DO CÁLCULO", Qt::CTRL | Qt::Key_I},
        {"impressaomedias", "IMPRIMIR AS MÉDIAS", Qt::CTRL | Qt::Key_M},
        {"impressaogrfc", "IMPRIMIR A CONFERÊNCIA DA GRRF", Qt::CTRL | Qt::Key_G},
        {"examestoxicologicos", "EXAMES TOXICOLÓGICOS", Qt::CTRL | Qt::Key_E},
        {"visualizarhistorico", "VISUALIZAR HISTÓRICO FUNCIONAL", Qt::CTRL | Qt::Key_H},
        {"consultarmensal", "CONSULTAR O CÁLCULO MENSAL", Qt::Key_F8},
        {"consultarquinzenal", "CONSULTAR ADIANTAMENTO QUINZENAL", Qt::Key_F9},
        {"tabeladeirf", "TABELA DE IMPOSTO DE RENDA - INSS", Qt::CTRL | Qt::Key_B},
        {"provdescontos", "CADASTRO DE PROVENTOS E DESCONTOS", Qt::CTRL | Qt::Key_P},
        {"controlececasa", "ATUALIZAR CENTRO DE CUSTOS - CARGO - SALÁRIO                 ", Qt::CTRL | Qt::Key_C},
        {"localizar", "LOCALIZAR  ", Qt::ALT | Qt::Key_L},
    };
    for (const Item& i : itens)
        comandos_.insert(i.nome, comandodagrade(RxDBGrid1, menu, i.nome, i.legenda, i.tecla));
    // The documents come with the reports: present, disabled till they install their printers.
    comando("impressaorescisao")->setEnabled(bool(Tfselres::imprimirrescisao));
    // Tested once, when the form is built: a printer installed later leaves its command disabled
    // on this form. The handlers test the hook again, since calling an empty one would throw.
    comando("impressaogrfc")->setEnabled(bool(Tfselres::imprimirgrrf));
    comando("impressaoconferencia")->setEnabled(bool(Tfselres::imprimirconferencia));
    comando("impressaomedias")->setEnabled(bool(Tfselres::imprimirmedias));
    connect(comando("impressaoconferencia"), &QAction::triggered, this, [this] {
        const Dataset& f = dm2->funcionarios;
        // Condition 99 cannot print this check at all, unlike the termination document, which an
        // authorization can release.
        if (f.isEmpty() || f.field("funcon").asInteger() == 99 || !Tfselres::imprimirconferencia)
            return;
        Tfselres::imprimirconferencia(false, this);
    });
    connect(comando("impressaomedias"), &QAction::triggered, this, &Tfcalcres::mediasClick);
    comando("provdescontos")->setEnabled(moduloRegistrado("provdescontos"));
    comando("controlececasa")->setEnabled(moduloRegistrado("controlececasa"));
    connect(comando("cadastrodofuncionario"), &QAction::triggered, this, &Tfcalcres::cadastroClick);
    connect(comando("digitacaorescisao"), &QAction::triggered, this, &Tfcalcres::digitacaoClick);
    connect(comando("diferencacctrescisao"), &QAction::triggered, this, [this] {
        // The entries module learns who called it from this shared value, so it is set before
        // opening and put back to the calculation type afterwards, or the next module would take
        // this form for its caller.
        atual().modulochamador = 23;
        abrirmodulo(fdigiaum, this);
        atual().modulochamador = atual().tipodecalculo;
    });
    connect(comando("examestoxicologicos"), &QAction::triggered, this, [this] {
        if (dm2->funcionarios.isEmpty() || codfuncionario == 0) {
            mensagem(atual().titulosistema, "É Necessário Efetuar Cadastros");
            return;
        }
        // The exams module is opened without arguments: the worker travels in the shared current
        // values.
        atual().codigoselecionado = codfuncionario;
        abrirmodulo(fcadetox, this);
    });
    connect(comando("tabeladeirf"), &QAction::triggered, this, [this] { abrirmodulo(firfins, this); });
    connect(comando("provdescontos"), &QAction::triggered, this, [this] {
        abrirModuloDoItem("provdescontos");
        atualizarfuncionario();
    });
    connect(comando("controlececasa"), &QAction::triggered, this, [this] {
        if (abrircontrolececasa(dm2->funcionarios))
            atualizarfuncionario();
    });
    connect(comando("localizar"), &QAction::triggered, this, [this] {
        if (!dm2->funcionarios.isOpen())
            return;
        TDataSetLocate localizador(&dm2->funcionarios, "funnom", "funmat", this);
        localizador.Execute();
    });
    connect(resdes, &TQzComboEdit::buttonClicked, this, &Tfcalcres::escolhermotivo);
    connect(resnpt, &TQzComboEdit::buttonClicked, this, [this] { escolherprocesso(resnpt); });
    connect(proccs, &TQzComboEdit::buttonClicked, this, [this] { escolherprocesso(proccs); });
    connect(comando("impressaogrfc"), &QAction::triggered, this, [this] {
        const Dataset& f = dm2->funcionarios;
        if (f.isEmpty() || f.field("funcon").asInteger() == 99 || !Tfselres::imprimirgrrf)
            return;
        Tfselres::imprimirgrrf(0, false, this);
        RxDBGrid1->setFocus();
    });
    connect(comando("impressaorescisao"), &QAction::triggered, this, [this] {
        const Dataset& f = dm2->funcionarios;
        if (f.isEmpty() || !Tfselres::imprimirrescisao)
            return;
        // For a worker in condition 99 the document is released only with an authorization for
        // calculations; the && leaves the other workers without the request.
        if (f.field("funcon").asInteger() == 99 && !autorizacaoliberada(GrupoAutorizacao::Calculos))
            return;
        // A simulation keeps nothing in the worker's row: its documents read the values it ran with.
        if (rescisaosimulada && simulou_)
            Tfselres::valoresdasimulacao = [this] {
                mostrardadosdasimulacao(simuladocom_.trabalhador, simuladocom_.dados, simulacao_.mes);
            };
        // The provider set above has to be in place before this call. It hands over the worker and
        // the data of the last simulated run, not what the fields show now, which may have been
        // edited since.
        Tfselres::imprimirrescisao(0, false, rescisaosimulada, resthq->currentIndex(), 0, this);
        // Removed at once: it captures this form, and left in place it would outlive it and give
        // simulated values to a later official document.
        Tfselres::valoresdasimulacao = nullptr;
    });
    connect(comando("visualizarhistorico"), &QAction::triggered, this, [this] {
        const Dataset& f = dm2->funcionarios;
        if (!f.isEmpty())
            mostrarhistorico(atual().empresaatual, codfuncionario, f.field("funnom").asString(), unidade, this);
    });
    // One query for both consultations, told apart by calesp: 1 for the monthly calculation and 2
    // for the fortnightly advance, where the form's own grid reads 4. The caption arrives with its
    // parenthesis open, and the worker's name and the closing one are added below.
    auto consultar = [this](int especie, const QString& legenda) {
        const Dataset& f = dm2->funcionarios;
        if (f.isEmpty())
            return;
        // A dataset of its own, so that the consultation leaves dm2->calculos and the grid as they
        // are.
        Dataset itens(dm->zco);
        itens.setSql("select * from cal where calemp=:emp and calcod=:cod and calmac=:mac "
                     "and calpro<=9005 and calesp=:esp order by calpro ");
        itens.setParam("emp", int(f.field("funemp").asInteger()));
        itens.setParam("cod", codfuncionario);
        itens.setParam("mac", atual().competenciaatual);
        itens.setParam("esp", especie);
        try {
            itens.open();
        } catch (const DatabaseError& e) {
            mostrarerro(e.message(), unidade, this);
            return;
        }
        Tfpesqclc pesquisa(itens, this);
        pesquisa.setWindowTitle(legenda + f.field("funnom").asString() + ")");
        pesquisa.exec();
    };
    // consultar is captured by value, since the local variable is gone once the constructor ends.
    connect(comando("consultarmensal"), &QAction::triggered, this,
            [consultar] { consultar(1, "   PESQUISA CÁLCULO MENSAL  ("); });
    connect(comando("consultarquinzenal"), &QAction::triggered, this,
            [consultar] { consultar(2, "   PESQUISA ADIANTAMENTO QUINZENAL  ("); });
    connect(comando("calculorescisao"), &QAction::triggered, this, &Tfcalcres::calcularClick);
    connect(botaocalculo, &QPushButton::clicked, this, &Tfcalcres::calcularClick);
    connect(resavp, &QLineEdit::editingFinished, this, &Tfcalcres::proporpeloaviso);
    // Fires on changes made by code too, so each setCurrentIndex on rescau that changes the index
    // may rewrite the last day, the payment date and the projection. Code that sets those fields
    // must take this into account.
    connect(rescau, &QComboBox::currentIndexChanged, this, [this] {
        atualizarcausarescisao();
        proporpeloaviso();
    });
    // Worked and indemnified notice exclude each other: days typed in one close the other until
    // they go back to zero. With 30 days worked, resapi is disabled; with both at zero, both are
    // open.
    auto dias = [this] {
        resapi->setEnabled(resapt->valor() == 0);
        resapt->setEnabled(resapi->valor() == 0);
        proporpeloaviso();
    };
    connect(resapt, &QLineEdit::editingFinished, this, dias);
    connect(resapi, &QLineEdit::editingFinished, this, dias);
    setHome(RxDBGrid1);
    for (Dataset* d : {&dm2->calculos})
        closeOnDone(*d);
    resize(980, 640);
}

// Puts the focus on the field named by the check. An empty name, "grade", an unknown name or a
// disabled field ends on the grid, except for the notice fields, which have a substitute of their
// own.
void Tfcalcres::focarcontrole(const QString& nome) {
    if (nome.isEmpty() || nome == "grade") {
        RxDBGrid1->setFocus();
        return;
    }
    if (QWidget* w = findChild<QWidget*>(nome); w && w->isEnabled())
        w->setFocus();
    else if (nome == "resavp" || nome == "resapi")
        (resapt->isEnabled() ? static_cast<QWidget*>(resapt) : respag)->setFocus();
    else
        RxDBGrid1->setFocus();
}

// Opens only the fields that the chosen cause uses. It changes no values, so what was typed in a
// field remains there after it is disabled and is still read by informada().
void Tfcalcres::atualizarcausarescisao() {
    const int c = rescau->currentIndex();
    // The range takes in the four causes of contract end and early termination, by dismissal or by
    // request: both ends count.
    res479->setEnabled(c >= vencimentodispensa && c <= extincaopedido);
    res009->setEnabled(c == semjustacausa);
    ressfg->setEnabled(c != vencimentopedido && c != extincaopedido);
}

// Proposes the last day, the payment date and the projection from the notice date, overwriting
// what those fields hold. It runs when the notice date or the days are left and when the cause
// changes; without a valid notice date it does nothing.
void Tfcalcres::proporpeloaviso() {
    const QDate aviso = datade(resavp);
    if (!aviso.isValid())
        return;
    const Dataset& f = dm2->funcionarios;
    const QDate admissao = f.isEmpty() ? QDate() : f.field("funadm").asDate();
    // With a calculation on the grid and the notice date equal to the stored one, the dates on
    // screen belong to that calculation, and merely passing through the field must not replace
    // them.
    const bool calculado = !dm2->calculos.isEmpty();
    if (calculado && !f.isEmpty() && aviso == f.field("resavp").asDate())
        return;
    // A notice given on the very day of admission is accepted; only an earlier one is refused.
    // Without a worker or an admission date there is nothing to compare.
    if (admissao.isValid() && aviso < admissao) {
        mensagem(atual().titulosistema, "Sem Chance, a Data do Aviso (" + aviso.toString("dd/MM/yyyy") +
                                            ") É Anterior a Data de Admissão (" + admissao.toString("dd/MM/yyyy") + ")");
        resavp->setFocus();
        return;
    }
    const PropostaDeDatas p = proporaosairdoaviso(aviso, resapt->valor(), resapi->valor(), rescau->currentIndex(),
                                                  atual().competenciaatual);
    resafa->setData(p.ultimodia);
    respag->setData(p.pagamento);
    // Plain calendar days counted from the notice: 10/01 with 30 days gives 09/02. Without
    // indemnified days the field is emptied, so an earlier projection does not linger.
    projecaoaviso->setData(resapi->valor() > 0 ? aviso.addDays(resapi->valor()) : QDate());
}

// Fills the form in three steps: the values for the mode, then the locks that depend on the
// worker, then the items already calculated. The locks come last because filling the cause can
// enable fields again through its signal.
void Tfcalcres::primeiraExibicao() {
    const ValoresAtuais& v = atual();
    const Dataset& f = dm2->funcionarios;
    if (f.isEmpty())
        return;
    setWindowTitle("   CÁLCULO DE RESCISÃO NORMAL  (" + f.field("funnom").asString() + ")");
    codfuncionario = int(f.field("funcod").asInteger());
    const int tipo = int(f.field("funtfu").asInteger());
    if (rescisaosimulada) {
        meseanodocalculo = v.competenciaatual;
        resafa->setData(v.competenciaatual);
        resavp->setData(v.competenciaatual);
        rescau->setCurrentIndex(semjustacausa);
        // Starts nine days from today and goes through the weekend rule first and the month rule
        // after it: on 10/03 the date entering the rules is 19/03.
        const QDate pagamento =
            regracompetencia(regrafimdesemana(QDate::currentDate().addDays(9), v.competenciaatual),
                             v.competenciaatual, v.competenciaatual);
        // Set after rescau on purpose: the change of cause runs proporpeloaviso, which writes its
        // own payment date.
        respag->setData(pagamento);
        res009->setCurrentIndex(1);
        res479->setCurrentIndex(1);
        // Category 7 proposes item 2, "Prazo Determinado Sem Cláusula"; the others propose item 0,
        // "Prazo Indeterminado".
        funtct->setCurrentIndex(f.field("funcat").asInteger() == 7 ? 2 : 0);
        reshse->setValor(44);
        resthq->setCurrentIndex(termoproposto(f.field("funadm").asDate(), v.competenciaatual));
        indcumprparc->setCurrentIndex(0);
    } else {
        // The month of the stored calculation, which may be earlier than the current one.
        // reabrircalculos looks for the items by it, so it has to be set before the grid is
        // loaded.
        meseanodocalculo = f.field("resmcr").asDate();
        resavp->setData(f.field("resavp").asDate());
        resapt->setValor(int(f.field("resapt").asInteger()));
        resapi->setValor(int(f.field("resapi").asInteger()));
        resafa->setData(f.field("resafa").asDate());
        resbcr->setValor(f.field("resbcr").asMoney());
        resdsr->setValor(f.field("resdsr").asMoney());
        rescau->setCurrentIndex(int(f.field("rescau").asInteger()));
        // The stored payment date goes in after the cause for the same reason: the signal of
        // rescau could overwrite it.
        respag->setData(f.field("respag").asDate());
        res009->setCurrentIndex(int(f.field("res009").asInteger()));
        res479->setCurrentIndex(int(f.field("res479").asInteger()));
        ressfg->setValor(f.field("ressfg").asMoney());
        multafgts->setCurrentIndex(int(f.field("multafgts").asInteger()));
        dtfimquar->setData(f.field("dtfimquar").asDate());
        resdes->setText(f.field("resdes").asString());
        restav->setCurrentIndex(int(f.field("restav").asInteger()));
        indcumprparc->setCurrentIndex(int(f.field("indcumprparc").asInteger()));
        resfma->setCurrentIndex(int(f.field("resfma").asInteger()));
        resnpt->setText(f.field("resnpt").asString());
        proccs->setText(f.field("proccs").asString());
        resthq->setCurrentIndex(int(f.field("resthq").asInteger()));
        resnco->setText(f.field("resnco").asString());
        resrma->setValor(f.field("resrma").asMoney());
        reschi->setText(f.field("reschi").asString());
        rescaf->setCurrentIndex(int(f.field("rescfr").asInteger()));
        resfpa->setCurrentIndex(int(f.field("resfpa").asInteger()));
        resspa->setCurrentIndex(int(f.field("resspa").asInteger()));
        ressda->setValor(f.field("ressda").asMoney());
        ressdp->setValor(f.field("ressdp").asMoney());
        ressdu->setValor(f.field("ressdu").asMoney());
        reshse->setValor(f.field("funsem").asMoney().toString().toInt());
        funtct->setCurrentIndex(int(f.field("funtct").asInteger()));
        resobs->setText(f.field("resobs").asString());
    }
    // Called directly because the signal does not fire when the index set is the one the list
    // already had.
    atualizarcausarescisao();
    if (tipo == 3) {
        // This worker type has a single possible cause. It is chosen before the loop disables the
        // fields, since the signal of the change runs atualizarcausarescisao, which may enable
        // ressfg.
        rescau->setCurrentIndex(avulsosuspenso);
        for (QWidget* w : std::initializer_list<QWidget*>{rescau, resapt, resapi, ressfg, ressda, ressdp, ressdu})
            w->setEnabled(false);
    } else if (f.field("funrpp").asInteger() == 1) {
        // With funrpp at 1 no Fgts balance is taken: it is zeroed as well as locked, because
        // informada() also reads disabled fields.
        ressfg->setValor(Money());
        ressfg->setEnabled(false);
    }
    const QDate mcr = f.field("resmcr").asDate();
    // A calculation of an earlier month, for a worker whose condition is above 80, keeps its
    // notice. With resmcr at 01/02 and the current month at 01/03 the three fields are locked; at
    // condition 80 they stay open.
    if (mcr.isValid() && mcr < v.competenciaatual && f.field("funcon").asInteger() > 80)
        for (QWidget* w : std::initializer_list<QWidget*>{resavp, resapt, resapi})
            w->setEnabled(false);
    // Applies the exclusion between the two kinds of notice to the loaded values, since setting
    // them by code does not fire editingFinished.
    if (resapt->valor() != 0)
        resapi->setEnabled(false);
    if (resapi->valor() != 0)
        resapt->setEnabled(false);
    // Only types 0, 7 and 8 see the command at all. Whether it is enabled was settled in the
    // constructor by the registered modules.
    comando("controlececasa")->setVisible(tipo == 0 || tipo == 7 || tipo == 8);
    reabrircalculos();
    RxDBGrid1->setFocus();
}

void Tfcalcres::mediasClick() {
    const Dataset& f = dm2->funcionarios;
    if (f.isEmpty())
        return;
    // A simulation's averages are of its month; an official one needs the stored last day worked.
    mostrarmediasdarescisao(
        rescisaosimulada ? meseanodocalculo : f.field("resafa").asDate(),
        [this](Dataset& m) { abrirmediasdarescisao(m, atual().empresaatual, codfuncionario, meseanodocalculo); },
        unidade, RxDBGrid1);
}

// The registry, the pay items and the control may change the worker's row: read it again, on him.
void Tfcalcres::atualizarfuncionario() {
    Dataset& f = dm2->funcionarios;
    try {
        f.refresh();
        // Located by the code kept when the form opened, so the fields and commands go on dealing
        // with the same worker.
        f.locate("funcod", {codfuncionario});
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, this);
    }
}

void Tfcalcres::cadastroClick() {
    const Dataset& f = dm2->funcionarios;
    if (f.isEmpty() || f.field("funcon").asInteger() == 99)
        return;
    // The registry form takes its worker and type from the shared current values, so these three
    // are filled before it opens.
    atual().codigoselecionado = codfuncionario;
    atual().tipotrabalhador = int(f.field("funtfu").asInteger());
    atual().cadastromensal = false; // not a new worker
    abrircadastrodotrabalhador(this);
    atualizarfuncionario();
}

// Entries typed after a calculation make it stale: the termination is undone when any was changed.
void Tfcalcres::digitacaoClick() {
    const ValoresAtuais& v = atual();
    const Dataset& f = dm2->funcionarios;
    const bool desligado = !f.isEmpty() && f.field("funcon").asInteger() == 99;
    if (desligado && !autorizacaoliberada(GrupoAutorizacao::Calculos))
        return;
    if (f.isEmpty() || codfuncionario == 0)
        return;
    // Conditions above 83 other than 99 take no entries here: the grid is only read again.
    // Condition 99 gets past this point because the authorization was already given above.
    if (f.field("funcon").asInteger() > 83 && !desligado) {
        reabrirnagrade();
        return;
    }
    if (confirmarpadraonao(v.titulosistema, "ATENÇÃO, AO EFETUAR QUALQUER LANÇAMENTO O CÁLCULO DE RESCISÃO SERÁ "
                                            "EXCLUÍDO\rE O MESMO DEVERÁ SER REFEITO\r\rCONFIRMA PROSSEGUIR?")) {
        // Cleared before the module opens and read after it returns, so a change made in an
        // earlier visit does not undo this calculation.
        digitacaoalterada = false;
        try {
            // The entries module works on this shared list of pay items: the employer's active
            // ones up to code 9000. It must be open before the module is shown and is closed again
            // afterwards; if it cannot be opened, no entry is made.
            dm->proventos.close();
            dm->proventos.clearParams();
            dm->proventos.setSql("select * from pro where empreg=:emp and ativo=1 and procod<=9000 order by procod");
            dm->proventos.setParam("emp", v.empregadoratual);
            dm->proventos.open();
        } catch (const DatabaseError& e) {
            mostrarerro(e.message(), unidade, this);
            return;
        }
        atual().modulochamador = 20;
        abrirmodulo(fdigimen, this);
        atual().modulochamador = atual().tipodecalculo;
        dm->proventos.close();
        if (digitacaoalterada) {
            try {
                // Undone for the worker as his row stands now; only then is the row read again, to
                // bring the new condition to the screen.
                excluirocalculodarescisao(OrigemDoDesfazer::calculo, trabalhadordalista(f), v.competenciaatual);
            } catch (const DatabaseError& e) {
                mostrarerro(e.message(), unidade, this);
            }
            atualizarfuncionario();
        }
    }
    reabrirnagrade();
}

// Reloads the grid where a failure should be shown and not passed on: reabrircalculos itself lets
// the DatabaseError through. The grid takes the focus in both cases.
void Tfcalcres::reabrirnagrade() {
    try {
        reabrircalculos();
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, this);
    }
    RxDBGrid1->setFocus();
}

// The eSocial reasons of dismissal, the transfer reasons left out.
void Tfcalcres::escolhermotivo() {
    TPesquisaZ pesquisa(dm->zco);
    pesquisa.Caption = "  Pesquisa Motivos Desligamento";
    pesquisa.setSql("select codigo, descricao from cre where (codigo<>'11' and codigo<>'12' and codigo<>'13')");
    // The three lists below go by position: the first entry of each describes codigo and the
    // second descricao.
    pesquisa.GridFields = {"codigo", "descricao"};
    pesquisa.GridDisplay = {"Cód", "Motivos de Desligamento"};
    pesquisa.GridColLargura = {"30", "850"};
    pesquisa.Focus = "CODIGO";
    try {
        pesquisa.Mostrar();
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, this);
        return;
    }
    // A search left without a choice keeps the reason already in the field.
    if (pesquisa.PesqOK)
        resdes->setText(pesquisa.Dados.field("codigo").asString());
}

void Tfcalcres::escolherprocesso(QLineEdit* campo) {
    // Emptied before the search, so leaving it without a choice is also the way to remove a
    // process number.
    campo->clear();
    if (escolhernapesquisa("paj", unidade, this))
        campo->setText(Pesquisa1().Dados.field("pajnum").asString());
}

// Takes a picture of the fields, enabled or not, for the check. The lists give their indexes and
// empty dates go as null dates. The projection and the weekly hours are left out, being for
// display only.
RescisaoInformada Tfcalcres::informada() const {
    RescisaoInformada r;
    r.aviso = datade(resavp);
    r.ultimodia = datade(resafa);
    r.pagamento = datade(respag);
    r.fimquarentena = datade(dtfimquar);
    r.trabalhados = resapt->valor();
    r.indenizados = resapi->valor();
    r.causa = rescau->currentIndex();
    r.artigo9 = res009->currentIndex();
    r.artigo479 = res479->currentIndex();
    r.fgtsmesanterior = resfma->currentIndex();
    r.multafgts = multafgts->currentIndex();
    r.termo = resthq->currentIndex();
    r.codigofgts = rescaf->currentIndex();
    r.pensao28 = resfpa->currentIndex();
    r.pensao29 = resspa->currentIndex();
    r.tipocontrato = funtct->currentIndex();
    r.tipoaviso = restav->currentIndex();
    r.cumprimento = indcumprparc->currentIndex();
    r.meses = resqme->valor();
    r.saldofgts = ressfg->valor();
    r.basecalculo = resbcr->valor();
    r.dsr = resdsr->valor();
    r.remuneracaoanterior = resrma->valor();
    r.antepenultimo = ressda->valor();
    r.penultimo = ressdp->valor();
    r.ultimo = ressdu->valor();
    r.chave = reschi->text();
    r.observacoes = resobs->text();
    r.motivo = resdes->text();
    r.certidao = resnco->text();
    r.processo = resnpt->text();
    r.processocs = proccs->text();
    return r;
}

// Loads the termination items (calesp 4, codes up to 9005) of the worker for meseanodocalculo, not
// for the current month. Whoever changes that month has to call this for the grid to follow. A
// DatabaseError goes on to the caller.
void Tfcalcres::reabrircalculos() {
    Dataset& c = dm2->calculos;
    c.close();
    c.clearParams();
    c.setSql("select * from cal where calemp=:emp and calcod=:cod and calmac=:mac "
             "                        and calpro<=9005 and calesp=4 "
             "order by calpro ");
    c.setParam("emp", atual().empresaatual);
    c.setParam("cod", codfuncionario);
    c.setParam("mac", meseanodocalculo);
    c.setDisplayFormat("calval", ",0.00");
    c.open();
}

// Runs in a fixed order: check, optional placing in notice, question about the monthly entries,
// calculation, reload. Each refusal or failure before the calculation returns at once, and the
// calculation works on c.dados, not on the fields.
void Tfcalcres::calcularClick() {
    const ValoresAtuais& v = atual();
    Dataset& f = dm2->funcionarios;
    if (f.isEmpty())
        return;
    if (!conferirvalores()) return;
    const TrabalhadorEmRescisao t = trabalhadordalista(f);
    const ConferenciaDaRescisao c = conferirrescisao(lerficha(v.empresaatual, codfuncionario), informada(),
                                                     codfuncionario, rescisaosimulada, v.usuarioatual,
                                                     v.competenciaatual);
    // The check may have changed these four values, so they go back to the screen before the
    // result is looked at: the user sees them even when the calculation is refused. The change of
    // cause can move the dates on screen, but not those in c.dados.
    resdes->setText(c.dados.motivo);
    rescau->setCurrentIndex(c.dados.causa);
    ressfg->setValor(c.dados.saldofgts);
    resfma->setCurrentIndex(c.dados.fgtsmesanterior);
    if (!c.prosseguir) {
        focarcontrole(c.foco);
        return;
    }
    // First day of the month of the last day worked: 17/04/2024 gives 01/04/2024. The monthly
    // entries are looked for in this month, which may not be the current one.
    const QDate mes(c.dados.ultimodia.year(), c.dados.ultimodia.month(), 1);
    // Worked notice reaching a later month: the worker may be put into notice first.
    const QDate fimdomes(v.competenciaatual.year(), v.competenciaatual.month(), v.competenciaatual.daysInMonth());
    // Asked only in an official run with worked notice that passes the end of the current month.
    // With March as current, a last day of 31/03 goes straight on and 05/04 brings the question.
    // Declining it continues with the calculation.
    if (!rescisaosimulada && c.dados.trabalhados > 0 && c.dados.ultimodia > fimdomes &&
        confirmar(v.titulosistema, "Confirma Colocar o Funcionário em Aviso Prévio?")) {
        try {
            colocaremaviso(t, c.dados, v.competenciaatual);
        } catch (const DatabaseError& e) {
            mostrarerro(e.message(), unidade, this);
            RxDBGrid1->setFocus();
            return;
        }
        // The notice is already recorded at this point, so row and grid are read again before the
        // next question.
        f.refresh();
        reabrircalculos();
        // Answering no, which is the default, ends here with the worker in notice and nothing
        // calculated.
        if (!confirmarpadraonao(v.titulosistema, "O Funcionário Foi Colocado Em Aviso Prévio Trabalhado\r\rDeseja "
                                                 "Calcular e Imprimir a Rescisão no Mês Corrente?")) {
            resavp->setFocus();
            return;
        }
    }
    // The user is asked only when monthly entries exist; otherwise the && stops first and nothing
    // is carried over.
    const bool transportar =
        existedigitacaomensal(v.empresaatual, codfuncionario, mes) &&
        confirmar(v.titulosistema, "Foi Localizado Digitação Para Cálculo Mensal\r\rDeseja Transportar a Digitação "
                                   "Mensal Para a Rescisão?");
    try {
        const ResultadoDaRescisao r = executarrescisao(t, c.dados, v.competenciaatual, rescisaosimulada, transportar,
                                                       v.usuarioatual, v.tipodecalculo);
        // The run decides the month of the items. It is kept before reabrircalculos, which filters
        // by it, or the grid would show another month.
        meseanodocalculo = r.mes;
        if (rescisaosimulada) {
            simulacao_.mes = r.mes;
            // Added to those of earlier runs, not put in their place: the user can simulate
            // several times before closing, and encerrarsimulacao receives them together.
            simulacao_.entradas << r.entradas;
            // Kept for the printed documents, which need the values of this run even if the fields
            // are edited later.
            simuladocom_ = {t, c.dados};
            simulou_ = true;
        } else {
            // An official run returns the hours and salaries it used; they replace what was typed,
            // so the screen agrees with the calculation.
            reshse->setValor(r.horassemanais);
            resrma->setValor(r.remuneracaoanterior);
            ressda->setValor(r.antepenultimo);
            ressdp->setValor(r.penultimo);
            ressdu->setValor(r.ultimo);
        }
    } catch (const DatabaseError& e) {
        // A run rolled back shows the error alone: nothing was calculated.
        mostrarerro(e.message(), unidade, this);
        RxDBGrid1->setFocus();
        return;
    }
    f.refresh();
    reabrircalculos();
    sinalsonoro(0);
    mensagem(v.titulosistema, "Cálculo da Rescisão Finalizado");
    RxDBGrid1->setFocus();
}

// Tells whether the form may close. A simulation can always close, after its traces are removed;
// an official termination may need the user's confirmation.
bool Tfcalcres::podefechar() {
    const ValoresAtuais& v = atual();
    if (rescisaosimulada) {
        // Only a run that finished leaves something to remove. A failure here is shown and does
        // not hold the form open.
        if (simulou_) {
            try {
                encerrarsimulacao(v.empresaatual, codfuncionario, simulacao_.mes, simulacao_.entradas);
            } catch (const DatabaseError& e) {
                mostrarerro(e.message(), unidade, this);
            }
            simulou_ = false;
        }
        return true;
    }
    const Dataset& f = dm2->funcionarios;
    // The question is for a calculation of the current month whose worker is not in condition 83.
    // An earlier month, or an empty list, closes without asking.
    if (!f.isEmpty() && f.field("funcon").asInteger() != 83 && f.field("resmcr").asDate() == v.competenciaatual &&
        !confirmar(v.titulosistema, "Confirma a Saída do Cálculo? OS DADOS DA RESCISÃO SERÃO APAGADOS")) {
        RxDBGrid1->setFocus();
        return false;
    }
    return true;
}

// Accepting, rejecting and closing the window of a QDialog all arrive here, so this one test
// covers every way out. When podefechar refuses, the base is not called and the form stays open; a
// form not on screen skips the test and raises no question.
void Tfcalcres::done(int result) {
    if (isVisible() && !podefechar())
        return;
    ModalForm::done(result);
}
