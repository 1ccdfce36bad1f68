/*
 * Drives the complementary termination of the worker found in dm2->funcionarios. On the first show
 * it decides whether a complement may go on and fills the fields from the worker's record; one
 * grid holds the items of the normal termination, read once from CAL, the other those of the
 * complement, read again from rco by reabrir after each command that can change them. The
 * calculation gathers the fields into a PedidoDoComplemento and leaves the writing to
 * executarcomplemento. Reads share dm->zco and are ended with endRead on the success and the error
 * path alike. Leaving the form passes through done, which can refuse to close.
 */
#include "calc/termination/complementary_termination_form.h"

#include <QFocusEvent>

#include "calc/monthly/calculation_form.h"
#include "calc/plr/agreement_differences_form.h"
#include "calc/termination/complementary_termination.h"
#include "calc/termination/termination_calculation_form.h"
#include "calc/termination/termination_workbench.h"
#include "frame/app/main_data_module.h"
#include "frame/app/module_access.h"
#include "frame/app/second_data_module.h"
#include "frame/core/current_values.h"
#include "frame/data/connection.h"
#include "frame/data/data_grid.h"
#include "frame/fields/entry_fields.h"
#include "frame/fields/typed_fields.h"
#include "frame/forms/form_commands.h"
#include "frame/forms/record_form.h"
#include "frame/services/messages.h"

#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>
#include <QVBoxLayout>

Tfcalcrco* fcalcrco = nullptr;

namespace {
const char* const unidade = "ucalcrco";

// An empty or half typed field gives a null QDate, so callers test isValid() before they trust or
// compare the result.
QDate datade(const CampoData* c) {
    return c->data().value_or(QDate());
}

const char* const sqlitenscomplemento =
    "select * from rco "
    "where calemp=:emp and calcod=:cod and calmac=:mac and calpro<=9005 and "
    "calesp=1 "
    "order by calpro ";
} // namespace

// Builds the widgets, the commands and their connections without reading data; primeiraExibicao
// fills everything later. The signals are therefore already connected when the fields receive
// their first values.
Tfcalcrco::Tfcalcrco(QWidget* parent)
    : ModalForm("fcalcrco", "   CÁLCULO DE RESCISÃO (COMPLEMENTAR)", parent), calculos(dm->zco),
      complementar(dm->zco) {
    setGlobal(fcalcrco);
    auto data = [this](const char* nome) {
        auto* c = new CampoData(this);
        c->setObjectName(nome);
        return c;
    };
    // The notice days are shown but cannot be typed: they come from the normal termination and go
    // unchanged into the calculation.
    auto inteiro = [this](const char* nome) {
        auto* c = new CampoInteiro(this, "000");
        c->setObjectName(nome);
        c->setEnabled(false);
        return c;
    };
    auto valor = [this](const char* nome) {
        auto* c = new CampoValor(this);
        c->setObjectName(nome);
        return c;
    };
    datadoaviso = data("datadoaviso");
    datadoaviso->setEnabled(false);
    aptrabalhado = inteiro("aptrabalhado");
    apindenizado = inteiro("apindenizado");
    ultimodiatrabalhado = data("ultimodiatrabalhado");
    ultimodiatrabalhado->setEnabled(false);
    datapagamento = data("datapagamento");
    // The position in the list is the value exchanged with rescfr, so the entries cannot be
    // reordered or have one inserted between them. The same holds for the other lists filled from
    // the worker's record.
    codigofgts = novalista(this, "codigofgts", {"HOMOLOGNET", "CÓD. ANTIGO"});
    diferenca = valor("diferenca");
    vresbcc = valor("vresbcc");
    // calculorescisaoClick relies on these positions: 6 and 7 are a contract that expired, 8 and 9
    // the same contract cut short, each pair in the order employer, worker. Adding or subtracting
    // 2 moves between them.
    causarescisao =
        novalista(this, "causarescisao",
                  {"DISPENSADO (POR JUSTA CAUSA)", "DISPENSADO (SEM JUSTA CAUSA)",
                   "PEDIDO DE DISPENSA (POR JUSTA CAUSA)", "PEDIDO DE DISPENSA (SEM JUSTA CAUSA)",
                   "APOSENTADORIA", "FALECIMENTO", "VENCIMENTO DE CONTRATO",
                   "VENCIMENTO DE CONTRATO (POR PEDIDO)", "EXTINÇÃO ANTECIPADA          (POR DISPENSA)",
                   "EXTINÇÃO ANTECIPADA          (POR PEDIDO)", "CULPA RECIPROCA OU FORÇA MAIOR"});
    causarescisao->setEnabled(false);
    vresc21 = novalista(this, "vresc21", {"NÃO", "SIM"});
    vresv21 = novocampo(this, "vresv21", 18);
    vresv21->setEnabled(false);
    quitacao = novalista(this, "quitacao", {"NÃO IMPRIMIR", "IMPRIMIR QUITAÇÃO", "IMPRIMIR HOMOLOGAÇÃO"});
    resrcc = novalista(this, "resrcc", {"NÃO ", "SIM"});
    pagarartigonono = novalista(this, "pagarartigonono", {"NÃO", "SIM"});
    pagarartigo479 = novalista(this, "pagarartigo479", {"NÃO", "SIM"});
    campo56 = novalista(this, "campo56", {"IMPRIMIR ", "NÃO IMPRIMIR"});
    // Hidden, yet still in use: the first two are filled from res009 and res479 and passed to the
    // calculation, and campo56 goes to the termination print.
    for (QWidget* oculto : std::initializer_list<QWidget*>{pagarartigonono, pagarartigo479, campo56})
        oculto->setVisible(false);

    // Both grids get the same four columns, so the normal and the complementary values can be
    // compared side by side.
    auto grade = [this](const char* nome, Dataset* d) {
        auto* g = new DataGrid(this);
        g->setObjectName(nome);
        g->setColumns({{"CALPRO", "Cód", 40},
                       {"CALNOM", "Descrição", 220},
                       {"CALREF", "Ref.", 70},
                       {"CALVAL", "Valor", 90}});
        g->setDataset(d);
        return g;
    };
    RxDBGrid2 = grade("RxDBGrid2", &calculos);
    RxDBGrid1 = grade("RxDBGrid1", &complementar);

    auto* campos = new QGridLayout;
    int coluna = 0;
    auto par = [&](const QString& rotulo, QWidget* w) {
        colocarcomlegenda(campos, 0, coluna++, rotulo, w);
    };
    // The comma operator evaluates from left to right, so each call takes the next column and the
    // order written here is the order on the screen.
    par("Data do Aviso", datadoaviso), par("Av. Prévio\nTrabalhado", aptrabalhado),
        par("Av. Prévio\nIndenizado", apindenizado), par("Último Dia ", ultimodiatrabalhado),
        par("Data Pagamento", datapagamento), par("Cód. Afastamento Fgts", codigofgts);
    auto* campos2 = new QGridLayout;
    // The counter is shared by both rows through the reference captures, so it has to return to 0
    // before the second row is laid out.
    coluna = 0;
    auto par2 = [&](const QString& rotulo, QWidget* w) {
        colocarcomlegenda(campos2, 0, coluna++, rotulo, w);
    };
    par2("Sal. Base (Novo)", diferenca), par2("Base Cálc. Férias\n13º e Av. Prévio", vresbcc),
        par2("Causa do Desligamento", causarescisao), par2("Modificar o Campo 21", vresc21),
        par2("", vresv21), par2("Termo de Quitação / Homologação", quitacao),
        par2("Dissídio\nColetivo", resrcc);
    auto* grades = new QHBoxLayout;
    auto* esquerda = new QVBoxLayout;
    esquerda->addWidget(new QLabel("VALORES DA RESCISÃO NORMAL", this));
    esquerda->addWidget(RxDBGrid2, 1);
    auto* direita = new QVBoxLayout;
    direita->addWidget(new QLabel("VALORES DA RESCISÃO COMPLEMENTAR", this));
    direita->addWidget(RxDBGrid1, 1);
    grades->addLayout(esquerda);
    grades->addLayout(direita);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(campos);
    layout->addLayout(campos2);
    layout->addLayout(grades, 1);

    QMenu* menu = menudagrade(RxDBGrid1);
    struct Item {
        const char *nome, *legenda;
        QKeySequence tecla;
    };
    const Item itens[] = {
        {"calculorescisao", "CALCULAR COMPLEMENTO", Qt::Key_F10},
        {"digitacaocomplementar", "DIGITAÇÃO NORMAL", Qt::Key_F2},
        {"diferencacctcomplementar", "CÁLCULO E DIGITAÇÃO DIFERENÇA CCT       ", Qt::Key_F5},
        {"descalculorescisao", "DESCALCULAR COMPLEMENTO", Qt::Key_Delete},
        {"impressaosemmiolo", "IMPRIMIR CONFERÊNCIA", Qt::CTRL | Qt::Key_M},
        {"imprimir1621", "IMPRIMIR RESCISÃO ", Qt::CTRL | Qt::Key_F},
        {"impressaogrfc", "IMPRIMIR GRFC COMPLEMENTAR                 ", Qt::CTRL | Qt::Key_G},
    };
    // The name is the key each action is kept under, so the names used with comando() below must
    // match this table.
    for (const Item& i : itens)
        comandos_.insert(i.nome, comandodagrade(RxDBGrid1, menu, i.nome, i.legenda, i.tecla));
    // The documents stay disabled until the reports install them.
    comando("impressaosemmiolo")->setEnabled(bool(Tfselres::imprimirconferencia));
    comando("imprimir1621")->setEnabled(bool(Tfselres::imprimirrescisao));
    comando("impressaogrfc")->setEnabled(bool(Tfselres::imprimirgrrf));
    // Both grids share the same action objects, so a command disabled above is disabled on either
    // grid.
    RxDBGrid2->addActions(menu->actions());
    connect(comando("calculorescisao"), &QAction::triggered, this, &Tfcalcrco::calculorescisaoClick);
    connect(comando("descalculorescisao"), &QAction::triggered, this, &Tfcalcrco::descalculorescisaoClick);
    connect(comando("diferencacctcomplementar"), &QAction::triggered, this,
            &Tfcalcrco::diferencacctcomplementarClick);
    connect(comando("impressaosemmiolo"), &QAction::triggered, this, &Tfcalcrco::impressaosemmioloClick);
    connect(comando("imprimir1621"), &QAction::triggered, this, &Tfcalcrco::imprimir1621Click);
    connect(comando("impressaogrfc"), &QAction::triggered, this, &Tfcalcrco::impressaogrfcClick);
    connect(comando("digitacaocomplementar"), &QAction::triggered, this, [this] {
        // The entries of the complement are kind 7, typed by the calculation control form's command.
        if (fcalculo) fcalculo->digitarClick();
        reabrir();
    });
    connect(datapagamento, &QLineEdit::editingFinished, this, &Tfcalcrco::datapagamentoExit);
    // A date left empty (or half typed) does not fit the field's mask, so the field does not report
    // its end: leaving it still asks for the date.
    datapagamento->installEventFilter(this);
    // Only "SIM" (index 1) opens the free text. Going back to "NÃO" clears it, so that no leftover
    // text is sent with the request.
    connect(vresc21, &QComboBox::currentIndexChanged, this, [this](int i) {
        vresv21->setEnabled(i == 1);
        if (i == 1)
            vresv21->setFocus();
        else
            vresv21->clear();
    });
    setHome(RxDBGrid1);
    // Registers the datasets that primeiraExibicao and reabrir open, the shared ones of dm and dm2
    // included. dm2->funcionarios is not among them, because the form receives it already
    // positioned on the worker.
    closeOnDone(calculos);
    closeOnDone(complementar);
    closeOnDone(dm2->calculos);
    closeOnDone(dm2->afastamentos);
    closeOnDone(dm->contratos);
    resize(1100, 640);
}

// Closes without the eSocial question, since fechando_ makes done skip it. The zero timer delays
// reject() until control is back in the event loop, because callers are still inside the first
// show or a command; they must return by themselves right after this call.
void Tfcalcrco::fecharlogo() {
    fechando_ = true;
    QTimer::singleShot(0, this, [this] { reject(); });
}

// Loads the complement's items of the current competence twice: into complementar for the grid,
// and into the shared dm2->calculos, which impressaogrfcClick checks before printing. The grid of
// the normal termination is not read again.
void Tfcalcrco::reabrir() {
    const ValoresAtuais& v = atual();
    try {
        complementar.close();
        complementar.setSql(sqlitenscomplemento);
        complementar.setParam("emp", v.empresaatual);
        complementar.setParam("cod", codfuncionario);
        complementar.setParam("mac", v.competenciaatual);
        complementar.open();
        complementar.setDisplayFormat("calval", ",0.00");
        Dataset& c = dm2->calculos;
        c.close();
        c.setSql("select * from rco where calemp=:emp and calcod=:cod and calmac=:mac "
                 "and calpro<=9005 and calesp=1 order by calpro ");
        c.setParam("emp", v.empresaatual);
        c.setParam("cod", codfuncionario);
        c.setParam("mac", v.competenciaatual);
        c.open();
        dm->zco.endRead();
    } catch (const DatabaseError& e) {
        dm->zco.endRead();
        mostrarerro(e.message(), unidade, this);
    }
}

// The checks run from the cheapest to those that need a query or an answer: a worker present, a
// last day recorded, article 9 already paid, a complement in an earlier month. Each one that fails
// closes the form and returns before any field is filled.
void Tfcalcrco::primeiraExibicao() {
    const ValoresAtuais& v = atual();
    Dataset& f = dm2->funcionarios;
    if (f.isEmpty()) {
        fecharlogo();
        return;
    }
    rescisaosimulada = false;
    codfuncionario = int(f.field("funcod").asInteger());
    setWindowTitle(" RESCISÃO COMPLEMENTAR - (" + f.field("funnom").asString() + ")");
    if (f.field("resafa").isNull()) {
        mensagem(v.titulosistema, "Dados da Rescisão Não Localizados");
        fecharlogo();
        return;
    }
    // The month of the normal termination, not the current competence: the paid items in CAL are
    // looked up under it.
    const QDate resmcr = f.field("resmcr").asDate();
    try {
        Dataset q(dm->zco);
        q.setSql(
            "select calemp from CAL where calemp=:emp and calcod=:cod and calmac=:mac and calpro=4008 and "
            "calesp=1 ");
        q.setParam("emp", v.empresaatual);
        q.setParam("cod", codfuncionario);
        q.setParam("mac", resmcr);
        q.open();
        // Only the presence of the item matters, not its value. A yes to the question below
        // continues normally; a no closes the form.
        const bool pago = !q.isEmpty();
        dm->zco.endRead();
        if (pago &&
            !confirmar(v.titulosistema, "Artigo 9º Já Indenizado - Confirma Prosseguir Com o Cálculo?")) {
            fecharlogo();
            return;
        }
    } catch (const DatabaseError& e) {
        dm->zco.endRead();
        mostrarerro(e.message(), unidade, this);
        fecharlogo();
        return;
    }
    // A complement from an earlier month blocks a new one, but one from the current competence may
    // be run again. With competence 01/05, a resmrc of 01/04 is refused while 01/05 goes on; an
    // empty resmrc also passes.
    const QDate resmrc = f.field("resmrc").asDate();
    if (resmrc.isValid() && resmrc < v.competenciaatual) {
        mensagem(v.titulosistema, "Rescisão Complementar Já Calculada Em " + resmrc.toString("MM/yyyy"));
        fecharlogo();
        return;
    }
    // Taken once at opening, so the refreshes of the worker's record after a run do not move the
    // salary that the new one is compared with.
    salarioanterior = f.field("funsal").asMoney();
    datadoaviso->setData(f.field("resavp").asDate());
    aptrabalhado->setValor(int(f.field("resapt").asInteger()));
    apindenizado->setValor(int(f.field("resapi").asInteger()));
    ultimodiatrabalhado->setData(f.field("resafa").asDate());
    // Without a recorded payment date the competence date is proposed, the earliest one
    // datapagamentoExit accepts.
    datapagamento->setData(f.field("resprc").isNull() ? v.competenciaatual : f.field("resprc").asDate());
    codigofgts->setCurrentIndex(int(f.field("rescfr").asInteger()));
    // Despite its name the field holds the whole new salary, not the difference: a funsal of
    // 2000.00 with a resbrc of 150.00 shows 2150.00.
    diferenca->setValor(f.field("funsal").asMoney() + f.field("resbrc").asMoney());
    vresbcc->setValor(f.field("resbcc").asMoney());
    causarescisao->setCurrentIndex(int(f.field("rescau").asInteger()));
    // Must come before the text is set: a change of index runs the connected handler, which clears
    // the text on "NÃO" and takes the focus on "SIM".
    vresc21->setCurrentIndex(int(f.field("resc21").asInteger()));
    vresv21->setText(f.field("resv21").asString());
    // Set explicitly because the index signal is not emitted when the stored value equals the
    // index already shown.
    vresv21->setEnabled(f.field("resc21").asInteger() == 1);
    quitacao->setCurrentIndex(int(f.field("resthq").asInteger()));
    resrcc->setCurrentIndex(int(f.field("resrcc").asInteger()));
    pagarartigonono->setCurrentIndex(int(f.field("res009").asInteger()));
    pagarartigo479->setCurrentIndex(int(f.field("res479").asInteger()));
    campo56->setCurrentIndex(0);
    try {
        calculos.close();
        calculos.setSql("select * from CAL where calemp=:emp and calcod=:cod and calmac=:mac and "
                        "calpro<=9005 and calesp=1 order by calpro ");
        calculos.setParam("emp", v.empresaatual);
        calculos.setParam("cod", codfuncionario);
        calculos.setParam("mac", resmcr);
        calculos.open();
        calculos.setDisplayFormat("calval", ",0.00");
        Dataset& a = dm2->afastamentos;
        a.close();
        // The descending order with "first 2" keeps the two most recent active leaves of the
        // worker.
        a.setSql("select first 2 f.*, case funcau when 0 then 'ATIVO' "
                 "       when 1 then 'AFASTADO (DIREITOS INTEGRAIS)' "
                 "       when 2 then 'AFASTADO (ACIDENTE DE TRABALHO)' "
                 "       when 3 then 'AFASTADO (SERVIÇO MILITAR)' "
                 "       when 4 then 'AFASTADA (AUXILIO MATERNIDADE)' "
                 "       when 5 then 'AFASTADO (AUXILIO DOENÇA)' "
                 "       when 6 then 'AFASTADO (SEM DIREITOS)' else '' end as funcau "
                 "from faf f "
                 "where funemp=:emp and funcod=:cod and ativo=1 order by funafa desc ");
        a.setParam("emp", v.empresaatual);
        a.setParam("cod", codfuncionario);
        a.open();
        Dataset& c = dm->contratos;
        c.close();
        c.setSql("select cdpemp, cdpcod, cdpctr, cdpdsc, cdphse, cdpaul, cdpsal, cdppro, cdpnom "
                 "from cdp where cdpemp=:emp and cdpcod=:cod ");
        c.setParam("emp", v.empresaatual);
        c.setParam("cod", codfuncionario);
        c.open();
        dm->zco.endRead();
    } catch (const DatabaseError& e) {
        // A failure here is reported but does not close the form, unlike one in the article 9
        // query above; reabrir still runs.
        dm->zco.endRead();
        mostrarerro(e.message(), unidade, this);
    }
    reabrir();
    // Also takes back the focus that vresv21 may have grabbed while the fields were being filled.
    RxDBGrid1->setFocus();
}

// Covers the case in which QLineEdit does not emit editingFinished, namely input that does not
// satisfy the mask. Because acceptable input is left to the signal, the user gets one message and
// not two. The event is still passed on to the base class.
bool Tfcalcrco::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == datapagamento && evento->type() == QEvent::FocusOut && isVisible() &&
        !datapagamento->hasAcceptableInput()) {
        // Only leaving by Tab, Shift+Tab or the mouse counts. Focus lost for another reason, such
        // as another window becoming active, must not bring up the message.
        const auto motivo = static_cast<QFocusEvent*>(evento)->reason();
        if (motivo == Qt::TabFocusReason || motivo == Qt::BacktabFocusReason || motivo == Qt::MouseFocusReason)
            datapagamentoExit();
    }
    return ModalForm::eventFilter(objeto, evento);
}

// Refuses a missing date and one before the competence: with competence 01/05, 30/04 is sent back
// and 01/05 is accepted.
void Tfcalcrco::datapagamentoExit() {
    const QDate d = datade(datapagamento);
    if (!d.isValid() || d < atual().competenciaatual) {
        mensagem(atual().titulosistema, "Informe a Data do Pagamento Dentro da Competência");
        datapagamento->setFocus();
    }
}

// Checks, corrects the cause, asks, and only then builds the request. Nothing is written to the
// database before executarcomplemento, so each return on the way leaves the stored data as it was,
// though the cause shown on the form may have changed.
void Tfcalcrco::calculorescisaoClick() {
    if (!conferirvalores()) return;
    const ValoresAtuais& v = atual();
    const QString& titulo = v.titulosistema;
    Dataset& f = dm2->funcionarios;
    // datapagamentoExit only warns and returns the focus, and the command can still be triggered
    // afterwards, so a missing date is stopped here again.
    if (!datade(datapagamento).isValid()) {
        mensagem(titulo, "Informe a Data do Pagamento do Complemento");
        datapagamento->setFocus();
        return;
    }
    const QDate ultimodia = datade(ultimodiatrabalhado);
    const QDate resmcr = f.field("resmcr").asDate();
    const int funpag = int(f.field("funpag").asInteger());
    bool digitado = false;
    Money horasdarescisao;
    bool semdados = false;
    try {
        Dataset q(dm->zco);
        // Looks for items typed by hand as kind 7. The month is keyed by its first day, so a last
        // day worked of 17/05 searches digmac 01/05.
        q.setSql("select first 1 digemp from dig "
                 "where digemp=:emp and digcod=:cod and digmac=:mac and digesp=:esp ");
        q.setParam("emp", v.empresaatual);
        q.setParam("cod", codfuncionario);
        q.setParam("mac", QDate(ultimodia.year(), ultimodia.month(), 1));
        q.setParam("esp", 7);
        q.open();
        digitado = !q.isEmpty();
        Dataset d(dm->zco);
        d.setSql("select dmeudi, dmecme from dme where dmeemp=:emp and dmecod=:cod and dmemac=:mac ");
        d.setParam("emp", v.empresaatual);
        d.setParam("cod", codfuncionario);
        d.setParam("mac", resmcr);
        d.open();
        // Only remembered here; the form reports it after the salary and cause checks. The hours
        // read next turn an hourly rate into a month's pay in diferencasalarial.
        semdados = d.isEmpty();
        if (!semdados) horasdarescisao = d.field("dmecme").asMoney();
        dm->zco.endRead();
    } catch (const DatabaseError& e) {
        dm->zco.endRead();
        mostrarerro(e.message(), unidade, this);
        return;
    }
    // A run needs a higher salary or at least one typed item. An unchanged salary of 2000.00 stops
    // here without typed items, and with them goes on to the zero-difference question below.
    if (diferenca->valor() <= salarioanterior && !digitado) {
        mensagem(titulo, "Sem Diferença Determinada e Sem Digitação de Verba a Ser Calculada, Não É Possível "
                         "Calcular");
        datapagamento->setFocus();
        return;
    }

    // An experience contract ended on its own end date expired; one ended before it was cut short.
    const QDate admissao = f.field("funadm").asDate();
    const int ex1 = int(f.field("funex1").asInteger()), ex2 = int(f.field("funex2").asInteger());
    // The admission day counts as day one, hence the -1. Admitted on 01/03 with periods of 45 and
    // 45 days, the first ends on 14/04 and the extension on 29/05. With no extension both dates
    // are the same.
    const QDate e1 = admissao.addDays(ex1 - 1), e2 = admissao.addDays(ex1 + ex2 - 1);
    bool fim1 = false, fim2 = false;
    int causa = causarescisao->currentIndex();
    // Only the four causes of a fixed contract are compared with the end dates, and only when a
    // first period is recorded; otherwise both flags stay false.
    if (causa >= 6 && causa <= 9 && ex1 > 0) {
        if (ultimodia == e1 || ultimodia == e2) {
            // The last day falls on an end date, so the contract expired: 8 becomes 6 and 9
            // becomes 7. The list is changed before the question, so after a no the corrected
            // cause stays on the form and the next run does not ask again.
            if (causa == 8 || causa == 9) {
                mensagem(titulo, "Motivo do Desligamento Incorreto e Será Ajustado");
                causa -= 2;
                causarescisao->setCurrentIndex(causa);
                if (!confirmar(titulo, "Confirma Prosseguir Com o Motivo do Desligamento Ajustado")) return;
            }
            // With ex2 at 0 both end dates coincide and the day counts as the end of the first
            // period. Only a real extension ending on that day switches the flag to fim2, so the
            // two are never both true.
            fim1 = ultimodia == e1;
            if (ex2 > 0 && ultimodia == e2) {
                fim1 = false;
                fim2 = true;
            }
        } else if (causa == 6 || causa == 7) {
            // Reached when the last day matches neither end date, so the contract cannot have
            // expired: 6 becomes 8 and 7 becomes 9.
            mensagem(titulo, "Motivo do Desligamento Incorreto e Será Ajustado");
            causa += 2;
            causarescisao->setCurrentIndex(causa);
            if (!confirmar(titulo, "Confirma Prosseguir Com a Causa Ajustada")) return;
        }
    }
    // The termination month comes from the worker's record and cannot be changed on this form, so
    // there is nothing to correct here and the form closes.
    if (semdados) {
        mensagem(titulo, "Dados Mensais da Rescisão Não Localizado");
        fecharlogo();
        return;
    }
    // With an unchanged salary the run got this far only because of typed items. The user must
    // then confirm that the salary of the termination itself will be the base.
    if (diferencasalarial(diferenca->valor(), salarioanterior, funpag, horasdarescisao).isZero() &&
        !confirmarpadraonao(titulo,
                            "ATENÇÃO, NÃO HOUVE DIFERENÇA SALARIAL A SER CALCULADA.\r\r"
                            "SERÁ UTILIZADO O SALÁRIO RESCISÓRIO PARA EVENTUAIS PAGAMENTOS NÃO REALIZADOS NA "
                            "RESCISÃO.\r\r"
                            "DIGITE AS VERBAS INDENIZATORIAS COM VALOR 0,00 PARA NÃO DUPLICAR PAGAMENTOS JÁ "
                            "EFETUADOS"))
        return;

    PedidoDoComplemento p;
    p.funcionario = codfuncionario;
    p.funpag = funpag;
    p.mesrescisao = resmcr;
    // The full new salary goes in, with the earlier one beside it; the difference is left to the
    // run.
    p.novosalario = diferenca->valor();
    p.salarioanterior = salarioanterior;
    p.basecalculo = vresbcc->valor();
    p.dissidio = resrcc->currentIndex();
    p.campo21 = vresc21->currentIndex();
    p.texto21 = vresv21->text();
    p.quitacao = quitacao->currentIndex();
    p.codigofgts = codigofgts->currentIndex();
    p.pagamento = datade(datapagamento);
    p.centro = int(f.field("funpcc").asInteger());
    p.tipo = int(f.field("funtfu").asInteger());
    p.tomador = int(f.field("tomtip").asInteger());
    p.conta = f.field("functa").asString();
    p.nomecentro = f.field("centro").asString();
    // A reference into the request, so filling it fills p.calculo. Members not assigned below keep
    // the defaults of the structure, such as fgtspedido at 0 and especielida at 1.
    EntradasDoComplemento& e = p.calculo;
    e.funcionario = codfuncionario;
    // The cause after the correction above, which is also the one now shown in the list.
    e.causa = causa;
    e.artigo9 = pagarartigonono->currentIndex();
    e.mes = resmcr;
    e.aviso = datade(datadoaviso);
    e.ultimodia = ultimodia;
    e.pagamento = p.pagamento;
    e.artigo479 = pagarartigo479->currentIndex();
    e.categoria = int(f.field("funcat").asInteger());
    e.trabalhados = Money::fromInt(aptrabalhado->valor());
    e.indenizados = Money::fromInt(apindenizado->valor());
    e.fimexperiencia1 = fim1;
    e.fimexperiencia2 = fim2;
    // The end dates are passed even when neither flag is set; they are computed from the admission
    // for every cause.
    e.fimexp1 = e1;
    e.fimexp2 = e2;
    e.basecalculo = vresbcc->valor();
    e.multafgts = int(f.field("multafgts").asInteger());
    try {
        if (const auto recusa = executarcomplemento(p, v.competenciaatual)) {
            // A refusal comes back before anything was written, so the grids need no new read.
            // Only the refusal that sets fechar ends the form; after the other the user can try
            // again.
            dm->zco.endRead();
            dm2->funcionarios.refresh();
            mensagem(titulo, recusa->recusa.message);
            if (recusa->fechar) fecharlogo();
            return;
        }
        // The run marks the worker, so the record is read again before the form or a report uses
        // it.
        dm2->funcionarios.refresh();
        dm->zco.endRead();
    } catch (const DatabaseError& erro) {
        dm->zco.endRead();
        // The refresh has its own try so that a second failure, for instance on a lost connection,
        // does not replace the error of the calculation, which is the one shown below.
        try {
            dm2->funcionarios.refresh();
            dm->zco.endRead();
        } catch (const DatabaseError&) {
            dm->zco.endRead();
        }
        mostrarerro(erro.message(), unidade, this);
        return;
    }
    reabrir();
    mensagem(titulo, "Cálculo da Rescisão Complementar Concluído");
    RxDBGrid1->setFocus();
}

// After the undo the worker's condition has changed and the complement's rows are gone, so both
// the record and the grids are read again. The sound and the return of the focus happen after a no
// or an error as well.
void Tfcalcrco::descalculorescisaoClick() {
    const QString& titulo = atual().titulosistema;
    if (confirmar(titulo, "CONFIRMA EXCLUIR O CÁLCULO COMPLEMENTAR?")) {
        try {
            descalcularcomplemento(codfuncionario, atual().competenciaatual);
            dm2->funcionarios.refresh();
            dm->zco.endRead();
            reabrir();
            mensagem(titulo, "Complemento Descalculado");
        } catch (const DatabaseError& e) {
            dm->zco.endRead();
            mostrarerro(e.message(), unidade, this);
        }
    }
    sinalsonoro(0);
    RxDBGrid1->setFocus();
}

void Tfcalcrco::diferencacctcomplementarClick() {
    // The agreement form, called by the complement, lists this worker alone and keeps his eSocial data.
    atual().modulochamador = 24;
    abrirmodulo(fdigiaum, this);
    // Goes back to the calculation type rather than to a saved value, so that forms called later
    // are not told that the complement is calling.
    atual().modulochamador = atual().tipodecalculo;
    reabrir();
}

// Needs rows of the complement on the grid as well as an installed report; otherwise the command
// does nothing.
void Tfcalcrco::impressaosemmioloClick() {
    if (!complementar.isOpen() || complementar.isEmpty() || !Tfselres::imprimirconferencia)
        return;
    Tfselres::imprimirconferencia(true, this);
}

void Tfcalcrco::imprimir1621Click() {
    if (dm2->funcionarios.isEmpty() || !Tfselres::imprimirrescisao)
        return;
    // Sends the choices now on the form, not those stored with the worker, so a change takes
    // effect in the print without a new calculation.
    Tfselres::imprimirrescisao(2, true, false, quitacao->currentIndex(), campo56->currentIndex(), this);
}

void Tfcalcrco::impressaogrfcClick() {
    // Tests the shared copy that reabrir loads, not the grid's own dataset.
    const Dataset& c = dm2->calculos;
    if (!c.isOpen() || c.isEmpty() || !Tfselres::imprimirgrrf)
        return;
    Tfselres::imprimirgrrf(2, true, this);
    RxDBGrid1->setFocus();
}

// Accepting and rejecting both end here, so the eSocial check sits in one place. It is made only
// if the complement has items and the form is not closing through fecharlogo. Answering no returns
// before ModalForm::done, which keeps the form open.
void Tfcalcrco::done(int result) {
    if (!fechando_ && isVisible() && !complementar.isEmpty()) {
        const ValoresAtuais& v = atual();
        bool semdados = false;
        try {
            Dataset q(dm->zco);
            q.setSql("select empreg, funemp, funcod, funmac, meseano, codigo1, codigo2, valord1, valord2, "
                     "       dtacconv, tpacconv, dtefacconv, dsc, remunsuc "
                     "from aumcct "
                     "where empreg=:empreg and funemp=:funemp and funcod=:funcod and funmac=:funmac ");
            q.setParam("empreg", v.empregadoratual);
            q.setParam("funemp", v.empresaatual);
            q.setParam("funcod", codfuncionario);
            q.setParam("funmac", v.competenciaatual);
            q.open();
            // Only the existence of a row for this worker and competence counts; the values in it
            // are not examined.
            semdados = q.isEmpty();
            dm->zco.endRead();
        } catch (const DatabaseError& e) {
            // After a failed read semdados is still false, so the error is shown and the form
            // closes without the question; a database failure cannot trap the user in it.
            dm->zco.endRead();
            mostrarerro(e.message(), unidade, this);
        }
        if (semdados &&
            !confirmarpadraonao(v.titulosistema,
                                "A T E N Ç Ã O - OS DADOS DO COMPLEMENTO PARA O E-SOCIAL NÃO FORAM "
                                "LOCALIZADOS\r\r"
                                "PARA ACESSAR E INFORMAR OS DADOS, PRESSIONE A TECLA [F5]\r\r"
                                "CONFIRMA FINALIZAR O CÁLCULO SEM PRESTAR INFORMAÇÕES SOBRE O "
                                "COMPLEMENTO?"))
            return;
    }
    ModalForm::done(result);
}
