/*
 * Runs two modal forms over the workers' cost centre, position and salary. The list form loads the
 * workers into one dataset and reloads a second one, the history, as the current row changes. The
 * change form borrows both datasets instead of opening its own, so the list form has to outlive
 * it. It keeps two copies of the current row, one as loaded and one that the searches overwrite;
 * saving compares them, checks the result, asks for confirmation and hands both over to be
 * written. An undo writes first, then refreshes the list and reloads both copies.
 */
#include "controls/salary/salary_change_forms.h"
#include "frame/fields/typed_fields.h"

#include "controls/salary/cost_centre_transfer_form.h"
#include "frame/app/main_data_module.h"
#include "frame/app/module_access.h"
#include "frame/app/module_registry.h"
#include "frame/core/current_values.h"
#include "frame/data/data_grid.h"
#include "frame/fields/entry_fields.h"
#include "frame/find/dataset_locate.h"
#include "frame/forms/form_commands.h"
#include "frame/forms/record_form.h"
#include "frame/search/registry_search.h"
#include "frame/search/search_dialog.h"
#include "frame/services/messages.h"
#include "registries/workers/salary_level_picker.h"

#include <QAction>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

Tfcecasa* fcecasa = nullptr;
Tfcadccs* fcadccs = nullptr;
std::function<void(Tfcecasa*, bool)> Tfcecasa::imprimir;

namespace {
// Goes with the errors reported by the list form; the change form's errors and the searches carry
// the name below.
const char* const unidadelista = "ucecasa";
const char* const unidade = "cadccs";

const QString& tituloprograma() {
    return atual().titulosistema;
}

// The registry search of a keyword; `tomar` reads the chosen row. False when nothing was chosen.
bool pesquisar(const QString& palavra, const std::function<void(const Dataset&)>& tomar, QWidget* janela) {
    // `tomar` runs before this returns, while the search still stands on the chosen row, so
    // callers copy the fields they need and do not keep the reference.
    if (!escolhernapesquisa(palavra, unidade, janela)) return false;
    tomar(Pesquisa1().Dados);
    return true;
}
} // namespace

Tfcecasa::Tfcecasa(QWidget* parent)
    : ModalForm("fcecasa", "   CENTRO DE CUSTOS - CARGOS - SALÁRIOS", parent, Keys::List), funcionarios(dm->zco),
      historico(dm->zco) {
    setGlobal(fcecasa);
    RXDBGrid1 = new DataGrid(this);
    RXDBGrid1->setObjectName("RXDBGrid1");
    RXDBGrid1->setColumns({{"FUNNOM", "Nome do Funcionário", 280},
                           {"CENTRO", "Centro de Custos", 200},
                           {"FUNCAO", "Cargo", 200},
                           {"FUNSAL", "Salário", 100}});
    // Lets eventFilter see when the grid gains the focus.
    RXDBGrid1->installEventFilter(this);
    QMenu* menu = menudagrade(RXDBGrid1);
    connect(comandodagrade(RXDBGrid1, menu, "atualizar", "ATUALIZAR FUNCIONÁRIO SELECIONADO           ",
                           Qt::Key_Return),
            &QAction::triggered, this, &Tfcecasa::atualizarClick);
    QAction* importar = comandodagrade(RXDBGrid1, menu, "importar", "IMPORTAR SALÁRIOS DE PLANILHA (EXCEL)", Qt::Key_F2);
    connect(importar, &QAction::triggered, this, &Tfcecasa::importarClick);
    // The import belongs to a module registered apart, so the item is enabled only if that module
    // is there when this form is built.
    importar->setEnabled(moduloRegistrado("importaraumento"));
    connect(comandodagrade(RXDBGrid1, menu, "transferir", "TRANSFERÊNCIA CENTRO DE CUSTOS (GERAL)      ", Qt::Key_F3),
            &QAction::triggered, this, &Tfcecasa::transferirClick);
    connect(comandodagrade(RXDBGrid1, menu, "imprimir", "IMPRIMIR", Qt::Key_F10), &QAction::triggered, this,
            &Tfcecasa::imprimirClick);
    connect(comandodagrade(RXDBGrid1, menu, "localizar", "LOCALIZAR", Qt::ALT | Qt::Key_L), &QAction::triggered,
            this, &Tfcecasa::localizarClick);
    connect(RXDBGrid1, &QAbstractItemView::doubleClicked, this, &Tfcecasa::atualizarClick);
    // A refresh can replace the rows without moving the current one, so both signals reload the
    // history; with the first alone it could go on showing what was read before.
    connect(&funcionarios, &Dataset::currentRowChanged, this, &Tfcecasa::abrirhistorico);
    connect(&funcionarios, &Dataset::rowsReset, this, &Tfcecasa::abrirhistorico);
    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(RXDBGrid1, 1);
    setHome(RXDBGrid1);
    closeOnDone(historico);
    closeOnDone(funcionarios);
    // abrirhistorico filters by this month when opcaomes is 1, so it needs a value before the
    // first load.
    mesrelatorio = atual().competenciaatual;
    resize(820, 480);
}

Tfcecasa::~Tfcecasa() = default;

// The query waits for the first display instead of running in the constructor, so a database error
// is shown over the form and leaves it open without rows.
void Tfcecasa::primeiraExibicao() {
    try {
        abrirfuncionarios();
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidadelista, this);
    }
    RXDBGrid1->setFocus();
}

void Tfcecasa::abrirfuncionarios() {
    funcionarios.close();
    funcionarios.setSql("select funemp, funcod, funmat, funnom, funcar, funcbo, funcao, mtvalter, funtab, funniv, "
                        "       funsal, funtfu, nnivel, nfaixa, funpcc, functa, centro, tomtip, funsin, sindic, "
                        "       funtur, nturno "
                        "from fun "
                        "where empreg=:empreg and funemp=:emp and ativo=1 and funcon<=82 ");
    // With codigoselecionado 12 the clause is added and cod is bound to 12; with 0 neither
    // happens, as a parameter must not be set for a clause that is not in the statement.
    if (atual().codigoselecionado > 0) {
        funcionarios.sql().add("and funcod=:cod ");
        funcionarios.setParam("cod", atual().codigoselecionado);
    }
    // Added last because the order by has to follow the optional condition. Of the three funtfu
    // values let in, 7 is the one whose table and salary the change form locks.
    funcionarios.sql().add("and (funtfu=0 or funtfu=7 or funtfu=8) order by funnom ");
    funcionarios.setParam("empreg", atual().empregadoratual);
    funcionarios.setParam("emp", atual().empresaatual);
    funcionarios.setKeyFields("funcod");
    funcionarios.open();
    funcionarios.setDisplayFormat("funsal", ",0.0000");
    RXDBGrid1->setDataset(&funcionarios);
    abrirhistorico();
}

// Reloads the history of the current worker. It closes the old rows before testing for a worker,
// so an empty list leaves an empty history and not the rows of the worker shown before.
void Tfcecasa::abrirhistorico() {
    historico.close();
    if (!funcionarios.isOpen() || funcionarios.isEmpty()) return;
    historico.setSql("select * from tce where tceemp=:emp and tcecod=:cod ");
    historico.setParam("emp", atual().empresaatual);
    historico.setParam("cod", funcionarios.field("funcod").asInteger());
    // The change form shows this same dataset, so narrowing it to one month narrows the grid there
    // too.
    if (opcaomes == 1) {
        historico.sql().add("and tcemac=:mac ");
        historico.setParam("mac", mesrelatorio);
    }
    // A row without a salary change is stored with tcesal2 zero, so within a month such rows come
    // before those that changed the salary.
    historico.sql().add("order by tcemac, tcesal2 ");
    // This also runs as a slot, and Qt does not support exceptions that leave a slot, so the error
    // ends here.
    try {
        historico.open();
        historico.setDisplayFormat("tcesal1", ",0.0000");
        historico.setDisplayFormat("tcesal2", ",0.0000");
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidadelista, this);
    }
}

// Puts the report month back to the current one each time the grid gains the focus, so another
// month holds only until then. The event is passed on to the base class, otherwise the grid's
// focus handling would be cut short.
bool Tfcecasa::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == RXDBGrid1 && evento->type() == QEvent::FocusIn)
        mesrelatorio = atual().competenciaatual;
    return ModalForm::eventFilter(objeto, evento);
}

void Tfcecasa::atualizarClick() {
    if (!funcionarios.isOpen() || funcionarios.isEmpty()) return;
    // The worker is remembered by code and not by position: the refresh rereads the rows in name
    // order, and the same worker may then stand on another line.
    const int codigo = int(funcionarios.field("funcod").asInteger());
    abrirmodulo(fcadccs, this, this);
    try {
        funcionarios.refresh();
        funcionarios.locate("funcod", {codigo});
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidadelista, this);
    }
}

void Tfcecasa::importarClick() {
    // When the module did not open nothing was imported, so the list is not read again.
    if (!abrirModuloDoItem("importaraumento")) return;
    try {
        funcionarios.refresh();
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidadelista, this);
    }
}

// The transfer may touch workers other than the current one, so the whole list is read again
// afterwards.
void Tfcecasa::transferirClick() {
    abrirmodulo(fcenpcc, this);
    try {
        funcionarios.refresh();
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidadelista, this);
    }
}

void Tfcecasa::imprimirClick() {
    // Calling an empty std::function throws, so it is tested until a report has installed one. The
    // false asks for the list; the change form passes true for the current worker alone.
    if (imprimir) imprimir(this, false);
}

void Tfcecasa::localizarClick() {
    if (!funcionarios.isOpen()) return;
    TDataSetLocate localizador(&funcionarios, "funnom", "funmat", this);
    localizador.Execute();
}

// ---- the change form ----

Tfcadccs::Tfcadccs(Tfcecasa* lista_, QWidget* parent)
    : ModalForm("fcadccs", "  ATUALIZAÇÃO (CENTRO DE CUSTOS - CARGO - SALÁRIO)", parent), lista(lista_),
      campos(this) {
    setGlobal(fcadccs);
    atual().modulochamador = 22;
    titulo = new QLabel(this);
    titulo->setObjectName("titulo");
    auto* grade = new QGridLayout;
    // The keys given here serve twice: the widgets are fetched by them below, and
    // verificaralteracao names the refused field by the same key, which gravarClick uses to find
    // it. Renaming one here means renaming it there.
    campos.build(grade,
                 {lookupOption("nfaixa", "Nova Tabela de Salários", 0), textOption("funsal", "Novo Salário", 20),
                  lookupOption("centro", "Novo Centro de Custos", 0),
                  lookupOption("funcbo", "Novo Cbo - (Função Exercida)", 0), textOption("funcao", "Função", 0),
                  listOption("mtvalter", "Motivo da Alteração E-Social",
                             {"Promoção", "Readaptação", "Aproveitamento", "Outros", "Não Alterado"}),
                  lookupOption("sindic", "Sindicato ", 0), lookupOption("nturno", "Turno de Trabalho", 0),
                  textOption("motivo1", "Motivo da Alteração do Centro de Custos", 60),
                  textOption("motivo2", "Motivo da Alteração da Função", 60),
                  textOption("motivo3", "Motivo do Reajuste do Salário", 60)},
                 2);
    // These five fields show a description only, while the code that is saved sits in `novo`.
    // Typed text would leave the two telling different things.
    const auto registro = [this](const char* chave) {
        auto* c = campos.widget<TQzComboEdit>(chave);
        c->setReadOnly(true); // chosen with its search, never typed
        return c;
    };
    nfaixa = registro("nfaixa");
    centro = registro("centro");
    funcbo = registro("funcbo");
    sindic = registro("sindic");
    nturno = registro("nturno");
    funsal = campos.widget<TCampos>("funsal");
    aceitarvalor(funsal);
    funcao = campos.widget<QLineEdit>("funcao");
    // cboClick fills it from the row that gives funcar, so the name shown stays that of the
    // position chosen.
    funcao->setEnabled(false);
    mtvalter = campos.widget<TQzComboBox>("mtvalter");
    setTabOrder(nturno, mtvalter); // the reason is reached after the shift, as it always was
    motivo1 = campos.widget<TCampos>("motivo1");
    motivo2 = campos.widget<TCampos>("motivo2");
    motivo3 = campos.widget<TCampos>("motivo3");
    gravar = new QPushButton("[F4]   Gravar", this);
    gravar->setObjectName("gravar");
    // rowCount() - 1 is the last row that the fields took, so the button shares it instead of
    // opening a new one.
    grade->addWidget(gravar, grade->rowCount() - 1, 1);

    historicogrid = new DataGrid(this);
    historicogrid->setObjectName("historicogrid");
    historicogrid->setColumns({{"TCEMEX", "Mês e Ano", 70},
                               {"TCECEN2", "Centro de Custos", 150},
                               {"TCEMOT1", "Motivo", 120},
                               {"TCENCA2", "Função", 150},
                               {"TCEMOT2", "Motivo", 120},
                               {"TCESAL2", "Salário", 90},
                               {"TCEMOT3", "Motivo", 120}});
    QMenu* menu = menudagrade(historicogrid);
    imprimirajustes = comandodagrade(historicogrid, menu, "imprimir", "IMPRIMIR                      ", Qt::Key_F10);
    connect(imprimirajustes, &QAction::triggered, this, [this] {
        if (Tfcecasa::imprimir) Tfcecasa::imprimir(lista, true);
    });
    excluirajuste = comandodagrade(historicogrid, menu, "excluirajuste",
                                   "EXCLUIR O AJUSTE SELECIONADO                   ", Qt::Key_Delete);
    connect(excluirajuste, &QAction::triggered, this, &Tfcadccs::excluirajusteClick);
    // The grid reads the list form's own history, so there is no second query and a reload there
    // shows here at once.
    historicogrid->setDataset(&lista->historico);
    // The history outlives this form; with `this` as the receiver Qt drops both connections when
    // the form is destroyed.
    connect(&lista->historico, &Dataset::currentRowChanged, this, &Tfcadccs::mostrarexclusao);
    connect(&lista->historico, &Dataset::rowsReset, this, &Tfcadccs::mostrarexclusao);

    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(titulo);
    raiz->addLayout(grade);
    raiz->addWidget(historicogrid, 1);

    // The button and the form's save command lead to the same method, so both pass the same
    // checks.
    connect(gravar, &QPushButton::clicked, this, &Tfcadccs::gravarClick);
    setSave([this] { gravarClick(); });
    connect(nfaixa, &TQzComboEdit::buttonClicked, this, &Tfcadccs::faixaClick);
    connect(centro, &TQzComboEdit::buttonClicked, this, &Tfcadccs::centroClick);
    connect(funcbo, &TQzComboEdit::buttonClicked, this, &Tfcadccs::cboClick);
    connect(sindic, &TQzComboEdit::buttonClicked, this, [this] {
        pesquisar("sindicato", [this](const Dataset& d) {
            // The code decides whether the union counts as changed; the name travels with it
            // because `fun` stores both.
            novo.funsin = int(d.field("sincod").asInteger());
            novo.sindic = d.field("sinnom").asString();
            sindic->setText(novo.sindic);
        }, this);
    });
    connect(nturno, &TQzComboEdit::buttonClicked, this, [this] {
        pesquisar("turno", [this](const Dataset& d) {
            novo.funtur = int(d.field("turcod").asInteger());
            novo.nturno = d.field("turnom").asString();
            nturno->setText(novo.nturno);
        }, this);
    });
    // The index itself is the value stored, from 0 for the first reason to 4 for the last, so
    // reordering the list would change the meaning of the saved rows.
    connect(mtvalter, &QComboBox::currentIndexChanged, this, [this](int i) { novo.mtvalter = i; });
    setHome(centro);

    const Dataset& f = lista->funcionarios;
    // Both copies start equal, so saving an untouched form is refused as having nothing modified.
    antigo = cargosalariodalinha(f);
    novo = antigo;
    titulo->setText(f.field("funnom").asString());
    const bool professor = f.field("funtfu").asInteger() == 7;
    // A funtfu of 7 locks both the table and the salary. For the others the amount can be typed
    // only while no level is held, since a level brings its own salary from the picker.
    nfaixa->setEnabled(!professor);
    funsal->setEnabled(!professor && novo.nnivel.isEmpty());
    mostrarvalores();
    // The history was already open before the signals were connected, so the state for its current
    // row has to be set once by hand.
    mostrarexclusao();
    resize(760, 560);
}

Tfcadccs::~Tfcadccs() = default;

void Tfcadccs::mostrarvalores() {
    nfaixa->setText(novo.nfaixa);
    // gravarClick parses this text back, so it has to show four decimals: 1234.5678 shown as
    // 1234.57 would come back as a changed salary.
    funsal->setText(novo.funsal.format(",0.0000"));
    centro->setText(novo.centro);
    funcbo->setText(novo.funcbo);
    funcao->setText(novo.funcao);
    sindic->setText(novo.sindic);
    nturno->setText(novo.nturno);
    // The list has five reasons, so a stored value outside 0 to 4 is drawn to the nearest end: 9
    // shows as 4 and -1 as 0.
    mtvalter->setCurrentIndex(qBound(0, novo.mtvalter, 4));
}

// Offers the undo only on a history row of the current month. The action is disabled as well as
// hidden, so the Delete key does nothing on the other rows.
void Tfcadccs::mostrarexclusao() {
    const Dataset& h = lista->historico;
    const bool domes = h.isOpen() && !h.isEmpty() && h.field("tcemac").asDate() == atual().competenciaatual;
    excluirajuste->setVisible(domes);
    excluirajuste->setEnabled(domes);
}

TrabalhadorAlterado Tfcadccs::trabalhador() const {
    // Filled by position, so the order must follow the members of the struct: company, employer,
    // worker code, month and login. The code comes from the list's current row at the moment of
    // the call.
    return {atual().empresaatual, atual().empregadoratual, int(lista->funcionarios.field("funcod").asInteger()),
            atual().competenciaatual, atual().loginusuario};
}

// The picker ends in one of three ways. A chosen level sets level, table and salary together. With
// nothing chosen and no level held, what is left of a table is cleared. With nothing chosen but a
// level held, the user is asked: a yes drops level and table but keeps the amount as a start for
// typing, a no leaves `novo` as it was.
void Tfcadccs::faixaClick() {
    const EscolhaNivel e = escolhernivel(this);
    if (e.escolhido) {
        novo.funniv = e.cod_pri;
        novo.nnivel = e.niv_pri;
        novo.funtab = e.tab_cod;
        novo.nfaixa = e.tab_des;
        novo.funsal = e.tab_sal;
    } else if (novo.funniv < 1) {
        novo.nnivel.clear();
        novo.funtab = 0;
        novo.nfaixa.clear();
    } else if (confirmarpadraonao(tituloprograma(), "Confirma Não Utilizar a Tabela de Salários?")) {
        novo.funniv = 0;
        novo.nnivel.clear();
        novo.funtab = 0;
        novo.nfaixa.clear();
    }
    nfaixa->setText(novo.nfaixa);
    funsal->setText(novo.funsal.format(",0.0000"));
    // nfaixa is disabled only for funtfu 7, so its state carries that rule over to the salary
    // field.
    funsal->setEnabled(nfaixa->isEnabled() && novo.nnivel.isEmpty());
}

void Tfcadccs::centroClick() {
    pesquisar("ultimocentro", [this](const Dataset& d) {
        // These four values come from one row and must stay together; gravarClick reads the last
        // three again by funpcc before writing.
        novo.funpcc = int(d.field("pcccod").asInteger());
        novo.centro = d.field("pccnom").asString();
        novo.functa = d.field("pcccta").asString();
        novo.tomtip = int(d.field("tomtip").asInteger());
        centro->setText(novo.centro);
    }, this);
}

void Tfcadccs::cboClick() {
    pesquisar("cargo", [this](const Dataset& d) {
        // funcar decides whether the position changed, so another position with the same CBO still
        // counts as a change.
        novo.funcar = int(d.field("carcod").asInteger());
        novo.funcbo = d.field("carcbo").asString();
        novo.funcao = d.field("carnom").asString();
        funcbo->setText(novo.funcbo);
        funcao->setText(novo.funcao);
    }, this);
}

// Works in a fixed order: field checks, comparison with `antigo`, a fresh reading of the centre,
// the confirmation and then the write, so nothing is written before the user agrees. A salary text
// that cannot be parsed counts as zero.
void Tfcadccs::gravarClick() {
    if (!conferirvalores()) return;
    // The salary typed counts at four decimals.
    novo.funsal = Money::parseTyped(funsal->text(), true).value_or(Money());
    const MotivosAlteracao motivos{motivo1->text(), motivo2->text(), motivo3->text()};
    const RecusaAlteracao recusa = verificaralteracao(antigo, novo, motivos);
    if (!recusa.vazia()) {
        mensagem(tituloprograma(), recusa.mensagem);
        // Only the refusal for unmodified values names no field; there is nothing to correct, so
        // the form closes.
        if (recusa.campo.isEmpty()) {
            done(QDialog::Rejected);
            return;
        }
        // A refused field that is filled by a search opens that search at once, while a missing
        // reason only receives the focus. Either way the user has to save again, and the checks
        // start over.
        if (recusa.campo == "nfaixa") faixaClick();
        if (recusa.campo == "centro") centroClick();
        if (recusa.campo == "funcbo") cboClick();
        if (auto* w = findChild<QWidget*>(recusa.campo)) w->setFocus();
        return;
    }
    try {
        // funpcc may come from a list row read some time ago, so the centre is looked up again:
        // its present name, functa and tomtip are saved, and a centre that is no longer found
        // stops the save.
        const auto lido = lercentrodecustos(dm->zco, atual().planocentro, novo.funpcc);
        dm->zco.endRead();
        if (!lido) {
            mensagem(tituloprograma(), "Centro de Custos Informado Não Localizado");
            centro->setFocus();
            return;
        }
        // Refreshing these does not make the centre count as changed, because only funpcc is
        // compared.
        novo.centro = lido->pccnom;
        novo.functa = lido->pcccta;
        novo.tomtip = lido->tomtip;
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, this);
        return;
    }
    if (!confirmarpadraonao(tituloprograma(),
                            "ATENÇÃO - HAVERÁ ALTERAÇÃO CRÍTICA NOS DADOS CADASTRAIS DO FUNCIONÁRIO\r\r"
                            "O Cálculo Mensal ou Rescisão Efetuado No Mês Será Excluído Para Adequação\r\r"
                            "Aos Novos Dados Informados - Confirma Prosseguir Com a Alteração dos Dados?")) {
        done(QDialog::Rejected);
        return;
    }
    try {
        gravaralteracao(dm->zco, trabalhador(), antigo, novo, motivos);
        // Only the history is reloaded here; atualizarClick refreshes the list itself once this
        // form has closed.
        lista->abrirhistorico();
        mensagem(tituloprograma(), "Alterações Efetuadas Com Sucesso");
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, this);
    }
    done(QDialog::Accepted);
}

void Tfcadccs::excluirajusteClick() {
    Dataset& h = lista->historico;
    // The same test as in mostrarexclusao, made again at the moment of acting.
    if (!h.isOpen() || h.isEmpty() || h.field("tcemac").asDate() != atual().competenciaatual) return;
    if (!confirmarpadraonao(tituloprograma(), "Confirma Excluir os Ajustes?")) return;
    try {
        // A text coming back is a refusal given before any row was written, so the datasets and
        // fields are left as they are.
        const QString recusa =
            desfazeralteracao(dm->zco, trabalhador(), int(h.field("tceseq").asInteger()), atual().planocentro);
        if (!recusa.isEmpty()) {
            mensagem(tituloprograma(), recusa);
            return;
        }
        // The list and this form show what the worker holds after the undo; the next change starts there.
        Dataset& f = lista->funcionarios;
        const int codigo = int(f.field("funcod").asInteger());
        f.refresh();
        f.locate("funcod", {codigo});
        antigo = cargosalariodalinha(f);
        novo = antigo;
        mostrarvalores();
        // Has to follow the locate, because abrirhistorico takes the worker from the list's
        // current row.
        lista->abrirhistorico();
        mostrarexclusao();
        mensagem(tituloprograma(), "Exclusão Efetuada Com Sucesso");
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, this);
    }
}
