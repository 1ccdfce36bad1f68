/*
 * Collects the parameters of a salary correction, shows its simulated result in a grid and, from
 * the grid's menu, makes it effective or cancels it. Focus drives the flow: entering the
 * percentage clears the form for a new correction, leaving it loads a saved row and fills the
 * proportional table, entering the grid simulates, and leaving the grid closes the result. The
 * commands that apply a correction therefore work on the result opened by the last simulation.
 * Widgets become parameters in parametros() and saved parameters return to the screen through
 * mostrarparametros(), while the position and band codes live in members because no field shows
 * them.
 */
#include "controls/salary/salary_correction_form.h"
#include "frame/fields/typed_fields.h"

#include "frame/app/main_data_module.h"
#include "frame/app/module_access.h"
#include "frame/core/current_values.h"
#include "frame/data/data_grid.h"
#include "frame/fields/entry_fields.h"
#include "frame/forms/form_commands.h"
#include "frame/pickers/establishment_picker.h"
#include "frame/routines/number_routines.h"
#include "frame/search/registry_search.h"
#include "frame/search/search_dialog.h"
#include "frame/services/messages.h"
#include "registries/workers/salary_level_picker.h"

#include <QAction>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

Tfaumento* faumento = nullptr;
// A hook for printing, shared by all instances of the form; while it is empty the print command
// does nothing.
std::function<void(Tfaumento*)> Tfaumento::imprimir;

namespace {
const char* const unidade = "uaumento";

const QString& titulo() {
    return atual().titulosistema;
}

// Text that does not parse counts as zero, so this alone cannot tell a typing error from a typed
// 0. The callers that need the difference check the fields first.
Money valor(const QLineEdit* campo) {
    return Money::parseTyped(campo->text(), true).value_or(Money());
}
} // namespace

Tfaumento::Tfaumento(QWidget* parent)
    : ModalForm("faumento", "  CORREÇÃO SALARIAL", parent), opcoes(this), funcionarios(dm->zco) {
    setGlobal(faumento);
    auto campo = [this](const QString& nome, int tamanho = 20) {
        auto* c = new TCampos(this);
        c->setObjectName(nome);
        c->setMaxLength(tamanho);
        return c;
    };
    auto combo = [this](const QString& nome) {
        auto* c = new TQzComboEdit(this);
        c->setObjectName(nome);
        return c;
    };
    // For names and values filled in by the look-ups: read-only, and passed over by the focus so
    // that it goes from one entry field to the next.
    auto texto = [this](const QString& nome) {
        auto* c = new QLineEdit(this);
        c->setObjectName(nome);
        c->setReadOnly(true);
        c->setFocusPolicy(Qt::NoFocus);
        return c;
    };
    // The correction's options: its first row and the selection and payment of the second; the look-ups
    // with their names beside them follow by hand.
    auto* g = new QGridLayout;
    opcoes.build(g,
                 {textOption("percentual", "% Aumento", 20), textOption("arredondar", "Arredondar", 20),
                  listOption("opcao", "Opção", {"NÍVEIS E TABELAS", "SALÁRIO DO CADASTRO"}, 1),
                  textOption("motivo", "Motivo do Aumento", 30)},
                 4);
    opcoes.build(g,
                 {listOption("tipofuncionario", "Seleção",
                             {"FUNCIONÁRIOS", "DIRETORES", "DOMÉSTICOS", "AVULSOS", "AUTONOMOS", "TRANSPORTADORES",
                              "ESTAGIÁRIOS", "PROFESSORES", "SERVIDORES PÚBLICOS"}),
                  listOption("pagamento", "Tipo de Pagamento", {"MENSALISTAS", "HORISTAS", "TODOS"}, 2)},
                 4);
    // The names asked for here must be the ones given to build() above.
    percentual = opcoes.widget<TCampos>("percentual");
    arredondar = opcoes.widget<TCampos>("arredondar");
    aceitarvalor(percentual);
    aceitarvalor(arredondar);
    opcao = opcoes.widget<TQzComboBox>("opcao");
    motivo = opcoes.widget<TCampos>("motivo");
    tipofuncionario = opcoes.widget<TQzComboBox>("tipofuncionario");
    pagamento = opcoes.widget<TQzComboBox>("pagamento");
    vpcccod = combo("vpcccod");
    vpccnom = texto("vpccnom");
    vfuncbo = combo("vfuncbo");
    nomedocargo = texto("nomedocargo");
    vfunniv = combo("vfunniv");
    nomedonivel = texto("nomedonivel");
    nomedafaixa = texto("nomedafaixa");
    vfunsal = texto("vfunsal");
    salariocadastro = campo("salariocadastro");
    aceitarvalor(salariocadastro);
    sincod = combo("sincod");
    sinnom = texto("sinnom");
    proporcional = new QGroupBox("  Percentual Proporcional  ", this);
    proporcional->setObjectName("proporcional");
    auto* gp = new QGridLayout(proporcional);
    // Appending from 1 to 11 puts the field for k months at percentuais[k - 1], the same index as
    // in ParametrosCorrecao::proporcional.
    for (int k = 1; k <= 11; ++k) {
        auto* c = new TCampos(proporcional);
        aceitarvalor(c);
        c->setObjectName(QString("percentual%1").arg(k, 2, 10, QChar('0')));
        percentuais.append(c);
        // The fields run from 11 months down to 1, six to a line, each label one grid row above
        // its field. k = 11 gives position 0 (row 0, column 0), k = 5 gives 6 (row 2, column 0)
        // and k = 1 gives 10 (row 2, column 4).
        const int posicao = 11 - k;
        gp->addWidget(new QLabel(k == 1 ? QString("1 Mês") : QString("%1 Mêses").arg(k), proporcional),
                      (posicao / 6) * 2, posicao % 6);
        gp->addWidget(c, (posicao / 6) * 2 + 1, posicao % 6);
    }

    // A line of the form takes two grid rows, label and field, hence the steps of 2. Starting at 2
    // puts the cost centre in the columns beside the selection and the payment.
    int linha = 2;
    auto par = [&](const QString& legenda, QWidget* w, int coluna, int largura = 1) {
        g->addWidget(new QLabel(legenda, this), linha, coluna, 1, largura);
        g->addWidget(w, linha + 1, coluna, 1, largura);
    };
    par("Centro de Custos [F2]", vpcccod, 2);
    par("", vpccnom, 3);
    linha += 2;
    par("Cbo [F2]", vfuncbo, 0);
    par("", nomedocargo, 1);
    par("Níveis Salariais [F2]", vfunniv, 2);
    par("", nomedonivel, 3);
    linha += 2;
    par("Faixa", nomedafaixa, 0);
    par("Salário", vfunsal, 1);
    par("Salário do Cadastro", salariocadastro, 2);
    par("Sindicato  [F2]", sincod, 3);
    linha += 2;
    par("", sinnom, 3);

    RxDBGrid1 = new DataGrid(this);
    RxDBGrid1->setObjectName("RxDBGrid1");
    RxDBGrid1->installEventFilter(this);
    QMenu* menu = menudagrade(RxDBGrid1);
    atualizar = comandodagrade(RxDBGrid1, menu, "atualizar", "EFETIVAR A CORREÇAO (TODOS OS COLABORADORES)",
                               Qt::CTRL | Qt::Key_Insert);
    atualizarfuncionario = comandodagrade(RxDBGrid1, menu, "atualizarfuncionario",
                                          "EFETIVAR A CORREÇÃO (COLABORADOR SELECIONADO)         ", Qt::Key_Insert);
    excluircorrecao = comandodagrade(RxDBGrid1, menu, "excluircorrecao",
                                     "EXCLUIR A CORREÇÃO JÁ EFETIVADA NA COMPETÊNCIA", Qt::Key_Delete);
    QAction* empresa =
        comandodagrade(RxDBGrid1, menu, "selecionarempresa", "SELECIONAR OUTRA EMPRESA              ", Qt::Key_F7);
    QAction* imprimiracao = comandodagrade(RxDBGrid1, menu, "imprimir", "IMPRIMIR", Qt::Key_F10);
    connect(atualizar, &QAction::triggered, this, &Tfaumento::atualizarClick);
    connect(atualizarfuncionario, &QAction::triggered, this, &Tfaumento::atualizarfuncionarioClick);
    connect(excluircorrecao, &QAction::triggered, this, &Tfaumento::excluircorrecaoClick);
    connect(imprimiracao, &QAction::triggered, this, &Tfaumento::imprimirClick);
    // After a change of establishment the focus goes back to the percentage, and entering that
    // field clears what was typed for the previous one.
    connect(empresa, &QAction::triggered, this, [this] {
        const int antes = atual().empresaatual;
        abrirmodulo(fselemp, this);
        if (atual().empresaatual != antes) percentual->setFocus();
    });

    auto* raiz = new QVBoxLayout(this);
    raiz->addLayout(g);
    raiz->addWidget(proporcional);
    raiz->addWidget(RxDBGrid1, 1);

    percentual->installEventFilter(this);
    connect(percentual, &QLineEdit::editingFinished, this, &Tfaumento::percentualsaiu);
    // The order matters: opcaomudou() clears or loads the proportional values, and opcaosaiu()
    // then fills those still at 0.
    connect(opcao, &QComboBox::currentIndexChanged, this, [this] {
        opcaomudou();
        opcaosaiu();
    });
    // The screen shows only the band's description, so its code is kept in vfuntab for
    // parametros() to pick up.
    connect(vfunniv, &TQzComboEdit::buttonClicked, this, [this] {
        const EscolhaNivel e = escolhernivel(this);
        vfunniv->setText(e.escolhido ? QString::number(e.cod_pri) : QString());
        nomedonivel->setText(e.niv_pri);
        vfuntab = e.tab_cod;
        nomedafaixa->setText(e.tab_des);
        vfunsal->setText(e.escolhido ? e.tab_sal.format(",0.00") : QString());
    });
    // Leaving the search without a choice empties both code and name, so that no name stays beside
    // a code it does not belong to.
    connect(vpcccod, &TQzComboEdit::buttonClicked, this, [this] {
        pesquisacadastro("centro");
        Pesquisa1().Mostrar();
        const bool ok = Pesquisa1().PesqOK;
        vpcccod->setText(ok ? Pesquisa1().Dados.field("pcccta").asString() : QString());
        vpccnom->setText(ok ? Pesquisa1().Dados.field("pccnom").asString() : QString());
    });
    // The field shows the occupation code, but the procedure filters on the position code, so
    // carcod has to change together with it.
    connect(vfuncbo, &TQzComboEdit::buttonClicked, this, [this] {
        pesquisacadastro("cargo");
        Pesquisa1().Mostrar();
        const bool ok = Pesquisa1().PesqOK;
        carcod = ok ? int(Pesquisa1().Dados.field("carcod").asInteger()) : 0;
        vfuncbo->setText(ok ? Pesquisa1().Dados.field("carcbo").asString() : QString());
        nomedocargo->setText(ok ? Pesquisa1().Dados.field("carnom").asString() : QString());
    });
    connect(sincod, &TQzComboEdit::buttonClicked, this, [this] {
        pesquisacadastro("sindicato");
        Pesquisa1().Mostrar();
        const bool ok = Pesquisa1().PesqOK;
        sincod->setText(ok ? Pesquisa1().Dados.field("sincod").asString() : QString());
        sinnom->setText(ok ? Pesquisa1().Dados.field("sinnom").asString() : QString());
    });
    // teclaesc is set before the focus moves, because leaving the percentage fires
    // percentualsaiu(), which would otherwise complain about an empty value while the user is
    // closing the form. Esc closes from the percentage, returns to it from the grid, and from
    // elsewhere goes to the grid, which starts a simulation.
    setEsc([this] {
        teclaesc = true;
        if (percentual->hasFocus())
            done(QDialog::Rejected);
        else if (RxDBGrid1->hasFocus())
            percentual->setFocus();
        else
            RxDBGrid1->setFocus();
    });
    closeOnDone(funcionarios);
    // As the form starts: the selection waits for an option change or a saved row.
    for (QWidget* w : std::initializer_list<QWidget*>{tipofuncionario, pagamento, vpcccod, vfuncbo, vfunniv,
                                                      proporcional})
        w->setEnabled(false);
    // These are the titles for registry salaries, the option selected at the start; opcaomudou()
    // swaps the first two for the tables option.
    RxDBGrid1->setColumns({{"FUN_NOM", "Funcionário", 220},
                           {"CEN_TRO", "Centro de Custos", 160},
                           {"FUN_ADM", "Admissão", 80},
                           {"FUN_CAO", "Cargo", 140},
                           {"FUN_SAL", "Sal. Anterior", 90},
                           {"SALARIO", "Sal. Corrigido", 90}});
    resize(860, 620);
}

Tfaumento::~Tfaumento() {
    // A field leaving focus as the form's widgets are destroyed would run the form's reading of the
    // correction on members already gone.
    for (QObject* filho : findChildren<QObject*>())
        disconnect(filho, nullptr, this, nullptr);
}

// The establishment and the competence come from the current session values and not from the form,
// so a change of establishment takes effect at the next call.
ParametrosCorrecao Tfaumento::parametros() const {
    ParametrosCorrecao p;
    p.empresa = atual().empresaatual;
    p.competencia = atual().competenciaatual;
    // The percentage is part of the key of `aum`, so saving, finding and marking a row must all
    // use the same value. Rounding it here settles that: 5.12345 becomes 5.1235 in each of them.
    p.percentual = valor(percentual).rounded(4, Rounding::HalfUp);
    p.arredondar = valor(arredondar);
    // The positions in the lists are the stored codes, here and in the two lines below. Reordering
    // the items would change the meaning of rows already saved.
    p.opcao = opcao->currentIndex();
    p.tipofuncionario = tipofuncionario->currentIndex();
    p.pagamento = pagamento->currentIndex();
    // The reason is stored as the history will carry it: its words kept apart, the blanks around it gone.
    p.motivo = motivo->text().trimmed().toUpper();
    p.vpcccod = vpcccod->text().trimmed();
    p.vpccnom = vpccnom->text();
    p.vfuncbo = vfuncbo->text().trimmed();
    p.carcod = carcod;
    p.nomedocargo = nomedocargo->text();
    // Empty text gives 0, which stands for no level; the union code below works the same way.
    p.vfunniv = vfunniv->text().trimmed().toInt();
    p.vfuntab = vfuntab;
    p.nomedonivel = nomedonivel->text();
    p.nomedafaixa = nomedafaixa->text();
    p.salariocadastro = valor(salariocadastro);
    p.sincod = sincod->text().trimmed().toInt();
    for (int k = 1; k <= 11; ++k)
        p.proporcional[k - 1] = valor(percentuais[k - 1]);
    return p;
}

// Leaves the percentage, the option, the registry salary and the union as they are. A caller that
// has to change the option sets it separately with its signals blocked.
void Tfaumento::mostrarparametros(const ParametrosCorrecao& p) {
    arredondar->setText(p.arredondar.format("0.00"));
    tipofuncionario->setCurrentIndex(p.tipofuncionario);
    pagamento->setCurrentIndex(p.pagamento);
    motivo->setText(p.motivo);
    vpcccod->setText(p.vpcccod);
    carcod = p.carcod;
    vfuncbo->setText(p.vfuncbo);
    // A level of 0 is shown as blank, and parametros() reads the blank back as 0.
    vfunniv->setText(p.vfunniv > 0 ? numerocomzeros(3, 0, p.vfunniv) : QString());
    vfuntab = p.vfuntab;
    // The texts are what parametros() later reads, so they keep the four decimals of the
    // calculated percentages.
    for (int k = 1; k <= 11; ++k)
        percentuais[k - 1]->setText(p.proporcional[k - 1].format("0.0000"));
    vpccnom->setText(p.vpccnom);
    nomedocargo->setText(p.nomedocargo);
    nomedonivel->setText(p.nomedonivel);
    nomedafaixa->setText(p.nomedafaixa);
}

// The registry option opens the filters that select workers, the tables option only the level.
void Tfaumento::habilitar() {
    const bool cadastro = opcao->currentIndex() == 1;
    for (QWidget* w : std::initializer_list<QWidget*>{tipofuncionario, pagamento, vpcccod, vfuncbo, proporcional,
                                                      salariocadastro})
        w->setEnabled(cadastro);
    vfunniv->setEnabled(!cadastro);
}

// The key of the row to look for is taken from the screen. When no row is found or the read fails,
// the fields and their enabled state stay as they were.
void Tfaumento::dadosdoaumento(bool qualquerOpcao) {
    ParametrosCorrecao p = parametros();
    try {
        const bool achou = lerparametros(dm->zco, p, qualquerOpcao);
        // Ended before the early return, so that the read is closed whether or not a row was
        // found.
        dm->zco.endRead();
        if (!achou) return;
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, this);
        return;
    }
    if (qualquerOpcao && opcao->currentIndex() != p.opcao) {
        // Without the blocker the new index would run opcaomudou(), which clears fields and reads
        // the row again.
        const QSignalBlocker bloqueio(opcao);
        opcao->setCurrentIndex(p.opcao);
    }
    mostrarparametros(p);
    habilitar();
}

// The typed text is checked before its value is used, since valor() would turn an unreadable one
// into 0 and the message would be the wrong one. Zero is refused as missing; a negative value is
// refused with a pointer to the command that cancels a correction.
void Tfaumento::percentualsaiu() {
    if (teclaesc) return;
    if (!conferirvalor(percentual)) return;
    const Money pct = valor(percentual);
    if (pct > Money()) {
        // The saved row is loaded first because its proportional values above 0 then survive the
        // fill that follows.
        dadosdoaumento();
        // The default option takes the proportional table too: a worker of less than a year gets his
        // part of the raise even when the option is never changed.
        opcaosaiu();
        return;
    }
    mensagem(titulo(), pct.isZero() ? QString("Percentual Obrigatório")
                                    : QString("Utilize a Opção de \"Exclusão de Correção\" Disponível no Módulo"));
    percentual->setFocus();
}

// Passes the screen through ParametrosCorrecao and writes only the proportional fields back. With
// 10 % on registry salaries and nothing typed, 1 month shows 0.8333, 6 months 5.0000 and 11 months
// 9.1667; with the tables option all show 0.0000.
void Tfaumento::opcaosaiu() {
    ParametrosCorrecao p = parametros();
    preencherproporcional(p);
    for (int k = 1; k <= 11; ++k)
        percentuais[k - 1]->setText(p.proporcional[k - 1].format("0.0000"));
}

// Clears the selections that belong to the option just left, since parametros() reads disabled
// fields as well and would still pass them to the procedure.
void Tfaumento::opcaomudou() {
    const bool cadastro = opcao->currentIndex() == 1;
    habilitar();
    RxDBGrid1->setColumns({{"FUN_NOM", cadastro ? "Funcionário" : "Desc. do Nível", 220},
                           {"CEN_TRO", cadastro ? "Centro de Custos" : "Desc. da Tabela", 160},
                           {"FUN_ADM", "Admissão", 80},
                           {"FUN_CAO", "Cargo", 140},
                           {"FUN_SAL", "Sal. Anterior", 90},
                           {"SALARIO", "Sal. Corrigido", 90}});
    if (cadastro) {
        for (QLineEdit* c : std::initializer_list<QLineEdit*>{vfunniv, nomedonivel, nomedafaixa, vfunsal, salariocadastro})
            c->clear();
        // The band code has no field that clear() could reach, so it is reset by hand; the same
        // goes for carcod below.
        vfuntab = 0;
    } else {
        for (QLineEdit* c : std::initializer_list<QLineEdit*>{vpcccod, vpccnom, vfuncbo, nomedocargo})
            c->clear();
        carcod = 0;
        for (TCampos* c : percentuais)
            c->setText(Money().format("0.0000"));
    }
    // Comes last, so that a row saved for the new option fills the fields just cleared instead of
    // being wiped by them.
    dadosdoaumento();
}

bool Tfaumento::eventFilter(QObject* objeto, QEvent* evento) {
    // A pop-up menu or a message box taking the focus for a moment is no entry or exit.
    const bool deslocamento =
        (evento->type() == QEvent::FocusIn || evento->type() == QEvent::FocusOut) &&
        (static_cast<QFocusEvent*>(evento)->reason() == Qt::PopupFocusReason ||
         static_cast<QFocusEvent*>(evento)->reason() == Qt::ActiveWindowFocusReason);
    // Without this exit, opening the grid's menu or a confirmation would close the result the
    // command is about to use, and coming back would simulate again.
    if (deslocamento) return ModalForm::eventFilter(objeto, evento);
    if (evento->type() == QEvent::FocusIn) {
        if (objeto == percentual) {
            // The percentage is cleared as well, so returning to it begins a new correction.
            // Typing a percentage already saved for the month and option brings its row back.
            for (QLineEdit* c : std::initializer_list<QLineEdit*>{motivo, vpcccod, vpccnom, vfuncbo, nomedocargo,
                                                                 percentual, arredondar, salariocadastro, sincod, sinnom})
                c->clear();
            carcod = 0;
            teclaesc = false;
        } else if (objeto == RxDBGrid1) {
            // Each entry into the grid simulates anew, so the rows follow the fields as they stand
            // at that moment.
            simular();
        }
    }
    if (evento->type() == QEvent::FocusOut && objeto == RxDBGrid1) funcionarios.close();
    return ModalForm::eventFilter(objeto, evento);
}

// Adapts the commands to the option before checking the values, so their texts are right even when
// the simulation is refused. With the tables option the rows are levels, and applying to a single
// worker is disabled and hidden.
void Tfaumento::simular() {
    const bool cadastro = opcao->currentIndex() == 1;
    atualizar->setText(cadastro ? "EFETIVAR A CORREÇAO (TODOS OS COLABORADORES)" : "EFETIVAR A CORREÇAO (TODOS OS NIVEIS)");
    atualizarfuncionario->setText(cadastro ? "EFETIVAR A CORREÇÃO (COLABORADOR SELECIONADO)         "
                                           : "EFETIVAR A CORREÇÃO (NIVEL SELECIONADO)         ");
    atualizarfuncionario->setEnabled(cadastro);
    atualizarfuncionario->setVisible(cadastro);
    if (!conferirvalores()) return;
    if (valor(percentual) <= Money()) {
        mensagem(titulo(), "Informe o Percentual Para Atualização");
        percentual->setFocus();
        return;
    }
    // A proportional field emptied or set to 0 by hand gets its calculated share again here,
    // before the parameters are read and saved.
    opcaosaiu();
    try {
        simularcorrecao(dm->zco, funcionarios, parametros());
        funcionarios.setDisplayFormat("fun_sal", ",0.00");
        funcionarios.setDisplayFormat("salario", ",0.00");
        RxDBGrid1->setDataset(&funcionarios);
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, this);
    }
}

void Tfaumento::atualizarClick() {
    efetivar(true);
}

// Relies on the enabled state that simular() last set, so a call with the tables option does
// nothing.
void Tfaumento::atualizarfuncionarioClick() {
    if (!atualizarfuncionario->isEnabled()) return;
    efetivar(false);
}

// Needs the open result of a simulation: it proves there is something to correct and supplies the
// selected worker. The same dataset then receives the rows of the effective run.
void Tfaumento::efetivar(bool todos) {
    const bool cadastro = opcao->currentIndex() == 1;
    // A worker's row is recognised by a code above 0, a level's row by its description.
    const bool temlinha = funcionarios.isOpen() && !funcionarios.isEmpty() &&
                          (cadastro ? funcionarios.field("fun_cod").asInteger() > 0
                                    : !funcionarios.field("fun_nom").asString().isEmpty());
    if (!temlinha) {
        mensagem(titulo(), "Sem Seleção Pré-Definida Para Correção");
        return;
    }
    // Taken now because efetivarcorrecao() closes this dataset before running the procedure;
    // afterwards the selected row is gone. The value 0 stands for all rows.
    const int codigo = todos ? 0 : int(funcionarios.field("fun_cod").asInteger());
    // The reason keeps its words apart; only the blanks around it go.
    motivo->setText(motivo->text().trimmed());
    // Moving from the grid to the reason closes the simulated result. Going back to the grid
    // simulates again and saves the parameter row with the reason typed.
    if (motivo->text().isEmpty()) {
        mensagem(titulo(), "Descreva Um Motivo Para a Correção");
        motivo->setFocus();
        return;
    }
    if (!conferirvalores()) return;
    // Read once, so the check for an earlier correction, the question and the write all refer to
    // the same values.
    const ParametrosCorrecao p = parametros();
    try {
        const bool anterior = correcaoefetuada(dm->zco, p.empresa, p.competencia);
        // The read ends before the question, so it is not held open while the user decides.
        dm->zco.endRead();
        const QString pergunta =
            anterior ? QString("ATENÇÃO, FOI DETECTADA CORREÇÃO EFETUADA ANTERIORMENTE\r\rCONFIRMA CORRIGIR NOVAMENTE OS ") +
                           (cadastro ? "SALÁRIOS" : "NÍVEIS") + " SELECIONADOS??"
                     : QString("Confirma Efetuar a Correção Informada?");
        if (!confirmarpadraonao(titulo(), pergunta)) {
            RxDBGrid1->setFocus();
            return;
        }
        efetivarcorrecao(dm->zco, funcionarios, p, codigo);
        RxDBGrid1->setDataset(&funcionarios);
        mensagem(titulo(), "Os Salários Foram Corrigidos");
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, this);
    }
}

// Needs no simulation: the percentage on screen and the current establishment and month find the
// row, and the option comes from the row itself.
void Tfaumento::excluircorrecaoClick() {
    if (!confirmarpadraonao(titulo(), "Confirma Excluir a Correção Informada?")) return;
    ParametrosCorrecao p = parametros();
    try {
        if (!cancelarcorrecao(dm->zco, funcionarios, p)) {
            // cancelarcorrecao() returns false straight after its read, before any write, so the
            // read is ended here.
            dm->zco.endRead();
            mensagem(titulo(), "Não Há Correção Com o Percentual Informado Para Excluir");
            return;
        }
        {
            // The screen is about to show the cancelled row; letting the change of option run
            // opcaomudou() would clear those fields and query again. As the signal is blocked,
            // habilitar() has to be called by hand below.
            const QSignalBlocker bloqueio(opcao);
            opcao->setCurrentIndex(p.opcao);
        }
        mostrarparametros(p);
        habilitar();
        RxDBGrid1->setDataset(&funcionarios);
        mensagem(titulo(), "A Correção Informada Foi Cancelada");
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, this);
    }
}

void Tfaumento::imprimirClick() {
    if (imprimir) imprimir(this);
}
