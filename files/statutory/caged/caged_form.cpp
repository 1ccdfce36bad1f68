/*
 * Shows the CAGED lines of one month, with the companies in one list and the lines of the company
 * under the cursor in the other, and lets the user mark both. The first display prepares the
 * month's lines and then opens the companies. A change of company or filter goes through
 * dsempDataChange, which keeps the company's code in emp_cod and reopens its lines. Marks are
 * written to the database at once and the list is read again, so the grids show what is stored.
 * The commands rely on the month and on emp_cod being set by then.
 */
#include "files/statutory/caged/caged_form.h"

#include "files/statutory/statutory_grids.h"
#include "files/statutory/caged/workers_without_pis_report.h"
#include "files/statutory/competence_prompt.h"
#include "files/statutory/statutory_marks.h"
#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/data/data_grid.h"
#include "frame/data/database_errors.h"
#include "frame/fields/entry_fields.h"
#include "frame/find/dataset_locate.h"
#include "frame/forms/form_commands.h"
#include "frame/forms/option_form.h"
#include "frame/report/report_preview.h"
#include "frame/services/messages.h"
#include "frame/services/wait_window.h"

#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QVBoxLayout>

Tfcaged* fcaged = nullptr;

namespace {
const QString unidade = "ucaged";

// The parent given here owns the box. Its first item starts selected, and filtros reads the
// choices by position.
TQzComboBox* lista(QWidget* dono, const char* nome, const QStringList& itens) {
    auto* c = new TQzComboBox(dono);
    c->setObjectName(QString::fromLatin1(nome));
    c->addItems(itens);
    c->setCurrentIndex(0);
    return c;
}
} // namespace

Tfcaged::Tfcaged(QWidget* parent)
    : ModalForm("fcaged", "  CAGED (VERSÃO 4.06)", parent), empresas(dm->zco), cg2(dm->zco) {
    setGlobal(fcaged);
    mesinformado = new CampoMes(this);
    mesinformado->setObjectName("mesinformado");
    mesinformado->setEnabled(false);
    primeiradeclaracao = lista(this, "primeiradeclaracao", {"NÃO", "SIM"});
    encerramentoatividades = lista(this, "encerramentoatividades", {"NÃO", "SIM"});
    tipo = lista(this, "tipo", {"NORMAL", "ACERTO"});
    // filtros depends on the order of the items: index 1 here leaves temporary workers out, and
    // the index of the next box is passed on as it is.
    temporarios = lista(this, "temporarios", {"INCLUIR", "NÃO INCLUIR"});
    segurodesemprego = lista(this, "segurodesemprego",
                             {"SELECIONAR TODOS", "SELECIONAR SOMENTE EM SEGURO", "SELECIONAR SOMENTE SEM SEGURO"});
    numeroconvenio = new TCampos(this);
    numeroconvenio->setObjectName("numeroconvenio");
    numeroconvenio->setMaxLength(7);
    numeroconvenio->hide();
    auto* topo = new QGridLayout;
    const QList<std::pair<QString, QWidget*>> campos = {{"Mês e Ano", mesinformado},
                                                        {"Primeira\nDeclaração", primeiradeclaracao},
                                                        {"Encerramento\nde Atividades", encerramentoatividades},
                                                        {"Tipo do Arquivo", tipo},
                                                        {"Trab. Temporário", temporarios},
                                                        {"Opções de Admissão X Seguro Desemprego", segurodesemprego}};
    for (int i = 0; i < campos.size(); ++i) {
        topo->addWidget(new QLabel(campos[i].first, this), 0, i);
        topo->addWidget(campos[i].second, 1, i);
    }
    topo->setColumnStretch(int(campos.size()), 1);

    RxDBGrid2 = new DataGrid(this);
    RxDBGrid2->setObjectName("RxDBGrid2");
    RxDBGrid2->setColumns({{"EMPNOM", "Empresas", 220}, {"EMPCGM", "Cnpj-Cei-Cpf", 125}, {"CAGEDSON", "Opc", 40}});
    RxDBGrid2->setDataset(&empresas);
    RxDBGrid1 = new DataGrid(this);
    RxDBGrid1->setObjectName("RxDBGrid1");
    RxDBGrid1->setColumns({{"cg2nom", "Nome", 230},
                           {"CG2ADM", "Admissão", 80},
                           {"seguro", "Seg. Des.", 60},
                           {"movimento", "Movimento", 170},
                           {"cg2opc", "Opc", 40}});
    RxDBGrid1->setDataset(&cg2);
    RxDBGrid1->setItemDelegate(new RowStyleDelegate(RxDBGrid1, [](const Dataset& d, int linha, QStyleOptionViewItem& o) {
        pintarsempis(d, linha, o, "cg2pis");
        // The 4 counts from the setColumns call above, so a column inserted before this one has to
        // change it.
        if (o.index.column() == 4) o.displayAlignment = Qt::AlignCenter; // "Opc"
    }));

    auto* l = new QVBoxLayout(this);
    l->addLayout(topo);
    auto* grades = new QHBoxLayout;
    grades->addWidget(RxDBGrid2, 2);
    grades->addWidget(RxDBGrid1, 3);
    l->addLayout(grades, 1);

    QMenu* menuempresas = menudagrade(RxDBGrid2);
    QMenu* menulinhas = menudagrade(RxDBGrid1);
    const auto comando = [&](DataGrid* grade, QMenu* m, const char* nome, const QString& texto,
                             const QKeySequence& tecla, std::function<void()> f) {
        QAction* a = comandodagrade(grade, m, nome, texto, tecla);
        connect(a, &QAction::triggered, this, std::move(f));
        return a;
    };
    // Since 01/2020 admissions and dismissals are declared through the eSocial: no CAGED file is written.
    geraroarquivo = comando(RxDBGrid2, menuempresas, "geraroarquivo", "GERAR O ARQUIVO", Qt::Key_F10, [] {});
    // A disabled action ignores its shortcut too, so F10 in the company list does nothing, while
    // in the list of lines it prints.
    geraroarquivo->setEnabled(false);
    comando(RxDBGrid2, menuempresas, "marcardesmarcarempresa", "MARCAR OU DESMARCAR EMPRESA", Qt::Key_Delete,
            [this] { marcardesmarcarempresaClick(); });
    comando(RxDBGrid2, menuempresas, "marcartodasempresas", "MARCAR TODAS AS EMPRESAS", Qt::CTRL | Qt::Key_Insert,
            [this] { marcartodasempresasClick(1); });
    comando(RxDBGrid2, menuempresas, "desmarcartodasempresas", "DESMARCAR TODAS AS EMPRESAS",
            Qt::CTRL | Qt::Key_Delete, [this] { marcartodasempresasClick(0); });
    comando(RxDBGrid2, menuempresas, "imprimirsempis2", "IMPRIMIR FUNCIONÁRIOS SEM PIS", {},
            [this] { imprimirsempisClick(); });
    comando(RxDBGrid2, menuempresas, "localizarempresa", "LOCALIZAR", Qt::ALT | Qt::Key_L,
            [this] { localizarregistro(this, empresas, {"empnom", "empcgc"}); });
    // Delete and the Insert combination repeat keys of the company list, so each command must stay
    // bound to its own grid.
    comando(RxDBGrid1, menulinhas, "marcardesmarcarfuncionario", "MARCAR OU DESMARCAR FUNCIONÁRIO", Qt::Key_Delete,
            [this] { marcardesmarcarlinhaClick(); });
    comando(RxDBGrid1, menulinhas, "marcartodosfuncionarios", "MARCAR TODOS OS FUNCIONÁRIOS",
            Qt::CTRL | Qt::Key_Insert, [this] { marcartodaslinhasClick(1); });
    comando(RxDBGrid1, menulinhas, "desmarcartodosfuncionarios", "DESMARCAR TODOS OS FUNCIONÁRIOS",
            Qt::CTRL | Qt::Key_Delete, [this] { marcartodaslinhasClick(0); });
    comando(RxDBGrid1, menulinhas, "desmarcarsempis", "DESMARCAR FUNCIONARIOS SEM PIS/PASEP", Qt::CTRL | Qt::Key_P,
            [this] { desmarcarsempisClick(); });
    comando(RxDBGrid1, menulinhas, "imprimirsempis", "IMPRIMIR FUNCIONÁRIOS SEM PIS", Qt::Key_F10,
            [this] { imprimirsempisClick(); });
    comando(RxDBGrid1, menulinhas, "atualizarcep", "ATUALIZAR CEP DO FUNCIONÁRIO", Qt::Key_F2,
            [this] { atualizarcepClick(); });
    comando(RxDBGrid1, menulinhas, "localizarfuncionario", "LOCALIZAR", Qt::ALT | Qt::Key_L,
            [this] { localizarregistro(this, cg2, {"cg2nom"}); });
    connect(RxDBGrid2, &QAbstractItemView::doubleClicked, this, [this] { marcardesmarcarempresaClick(); });
    connect(RxDBGrid1, &QAbstractItemView::doubleClicked, this, [this] { marcardesmarcarlinhaClick(); });
    // Connected after the boxes received their first item, so building the form reads no lines. A
    // change of filter takes the same path as a change of company.
    connect(&empresas, &Dataset::currentRowChanged, this, [this] { dsempDataChange(); });
    connect(temporarios, &QComboBox::currentIndexChanged, this, [this] { dsempDataChange(); });
    connect(segurodesemprego, &QComboBox::currentIndexChanged, this, [this] { dsempDataChange(); });

    empresas.setKeyFields("empcod");
    // Month, company, worker and movement identify a line; marcarlinhacaged is given the same four
    // values.
    cg2.setKeyFields("cg2mac;cg2emp;cg2cod;cg2mov");
    closeOnDone(cg2);
    closeOnDone(empresas);
    setHome(RxDBGrid2);
    setEsc([this] { voltar(); });
    visualizar = [this](ReportLayout& relatorio) { previewReport(relatorio, this); };
    resize(1150, 600);
}

Tfcaged::~Tfcaged() = default;

// Prepares the month and then shows it. A failed preparation is reported but does not end the
// method: the companies are still opened, with the lines the month already had.
void Tfcaged::primeiraExibicao() {
    const QDate mes = competenciainformada.isValid() ? competenciainformada : atual().competenciaatual;
    // The month is brought to its first day: 17 May becomes 1 May.
    competenciacaged = QDate(mes.year(), mes.month(), 1);
    mesinformado->setDate(competenciacaged);
    try {
        // The lines are rebuilt and kept together: a failure leaves the month's lines as they were.
        prepararcaged(dm->zco, competenciacaged,
                      [](const QString& empnom) { mensagemdeespera("Verificando Movimentação da " + empnom); });
    } catch (const DatabaseError& e) {
        // The waiting window is closed first, so that it does not stay up beside the error
        // message.
        fecharespera();
        mostrarerro(e.message(), unidade, this);
    }
    mensagemdeespera("Um Momento.. Selecionando Apenas as Empresas Com Movimento");
    lernobanco(dm->zco, unidade, this, [&] {
        abrirempresasdocaged(empresas, competenciacaged);
        if (atual().empresaatual > 0) empresas.locate("empcod", {atual().empresaatual});
    });
    // Run explicitly, so that emp_cod and the lines are settled even when no company could be
    // opened; the code is then 0.
    dsempDataChange();
    fecharespera();
    RxDBGrid2->setFocus();
}

FiltrosDoCaged Tfcaged::filtros() const {
    FiltrosDoCaged f;
    f.semtemporarios = temporarios->currentIndex() == 1;
    f.seguro = segurodesemprego->currentIndex();
    return f;
}

void Tfcaged::dsempDataChange() {
    emp_cod = empresas.isOpen() && !empresas.isEmpty() ? int(empresas.field("empcod").asInteger()) : 0;
    abrirlinhas();
}

// Closes before deciding, so the previous company's lines do not remain when there is no company
// or the read fails.
void Tfcaged::abrirlinhas() {
    cg2.close();
    if (emp_cod == 0) return;
    lernobanco(dm->zco, unidade, this, [&] { abrirlinhasdocaged(cg2, competenciacaged, emp_cod, filtros()); });
}

// Toggles the mark of one line: 0 becomes 1 and any other number 0. The key comes from the row
// itself, so a row with a null company is passed over. After an error the list is not read again
// and keeps what it showed.
void Tfcaged::marcardesmarcarlinhaClick() {
    if (!cg2.isOpen() || cg2.isEmpty() || cg2.field("cg2emp").isNull()) return;
    const int marca = cg2.field("cg2son").asInteger() == 0 ? 1 : 0;
    try {
        marcarlinhacaged(dm->zco, cg2.field("cg2mac").asDate(), int(cg2.field("cg2emp").asInteger()),
                         int(cg2.field("cg2cod").asInteger()), int(cg2.field("cg2mov").asInteger()), marca);
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, this);
        RxDBGrid1->setFocus();
        return;
    }
    lernobanco(dm->zco, unidade, this, [&] { cg2.refresh(); });
    RxDBGrid1->setFocus();
}

// One call marks the lines, with the month and company of the current row. The filters on the
// screen are not part of it.
void Tfcaged::marcartodaslinhasClick(int marca) {
    if (!cg2.isOpen() || cg2.isEmpty() || cg2.field("cg2emp").isNull()) return;
    try {
        marcarlinhasdocaged(dm->zco, cg2.field("cg2mac").asDate(), int(cg2.field("cg2emp").asInteger()), marca);
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, this);
        return;
    }
    lernobanco(dm->zco, unidade, this, [&] { cg2.refresh(); });
}

// One call with the month and company of the current row. Which lines lack a PIS is decided there
// and not from the rows in the grid.
void Tfcaged::desmarcarsempisClick() {
    if (!cg2.isOpen() || cg2.isEmpty() || cg2.field("cg2emp").isNull()) return;
    try {
        desmarcarlinhassempis(dm->zco, cg2.field("cg2mac").asDate(), int(cg2.field("cg2emp").asInteger()));
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, this);
        return;
    }
    lernobanco(dm->zco, unidade, this, [&] { cg2.refresh(); });
}

void Tfcaged::marcardesmarcarempresaClick() {
    if (!empresas.isOpen() || empresas.isEmpty()) return;
    // The company's mark is compared as text, unlike the number in cg2son: "NÃO" becomes 1 and
    // anything else 0.
    const int marca = empresas.field("cagedson").asString() == "NÃO" ? 1 : 0;
    try {
        marcarempresadoson(dm->zco, MarcaDoSon::Caged, int(empresas.field("empcod").asInteger()), competenciacaged, marca);
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, this);
        return;
    }
    lernobanco(dm->zco, unidade, this, [&] { empresas.refresh(); });
}

// The call takes just the month and the mark, so this needs no current company and has no check
// for an empty list.
void Tfcaged::marcartodasempresasClick(int marca) {
    try {
        marcartodasdoson(dm->zco, MarcaDoSon::Caged, competenciacaged, marca);
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, this);
        return;
    }
    lernobanco(dm->zco, unidade, this, [&] { empresas.refresh(); });
}

// Reads the stored CEP, lets the user edit it, validates it and asks before writing. No list is
// read again, as none of the grid's columns shows the CEP.
void Tfcaged::atualizarcepClick() {
    if (!cg2.isOpen() || cg2.isEmpty()) return;
    const QString titulo = atual().titulosistema;
    const int cod = int(cg2.field("cg2cod").asInteger());
    QString cep;
    try {
        cep = cepdofuncionario(dm->zco, emp_cod, cod);
        // The read is ended on both paths before a dialog opens, so it is not held while the user
        // types.
        dm->zco.endRead();
    } catch (const DatabaseError& e) {
        dm->zco.endRead();
        mostrarerro(e.message(), unidade, this);
        return;
    }
    if (!entradadetexto("CEP", "Digite Novo Cep Sem Traço (8 Dígitos)", cep)) return;
    // recusadocep returns the text to show when it refuses the CEP, and no value when the CEP can
    // go on to the confirmation.
    if (const auto recusa = recusadocep(cep)) {
        mensagem(titulo, *recusa);
        return;
    }
    if (!confirmar(titulo, "Confirma Atualizar o Cep Para o Funcionário Selecionado?")) return;
    try {
        gravarcepdofuncionario(dm->zco, emp_cod, cod, cep);
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, this);
    }
}

// The check asks the database by month and company, while the report takes its lines from cg2 as
// it is loaded.
void Tfcaged::imprimirsempisClick() {
    bool ha = false;
    // A failed read leaves here; otherwise `ha`, still false, would be shown as no worker found.
    if (!lernobanco(dm->zco, unidade, this, [&] { ha = halinhasempis(dm->zco, competenciacaged, emp_cod); })) return;
    if (!ha) {
        mensagem(atual().titulosistema, "Não Localizado Funcionário Sem PIS na Competência Selecionada");
        return;
    }
    // The report lives on the stack, so visualizar must be done with it before returning.
    Tffrtspis relatorio(linhassempis(cg2), competenciacaged, mesinformado->text(), &dm->zco);
    if (visualizar) visualizar(relatorio);
}

// Goes from the lines to the companies, from there to the first option box, and from that box out
// of the form. Any other field leads to the companies. Nothing is asked on leaving, since the
// marks are already stored.
void Tfcaged::voltar() {
    QWidget* foco = focusWidget();
    if (foco == primeiradeclaracao) reject();
    else if (foco == RxDBGrid2) primeiradeclaracao->setFocus();
    else RxDBGrid2->setFocus();
}
