/*
 * Runs the window where the user chooses pay items, sets month, calculation and centre, and sees,
 * prints or exports the values of each centre. Focus drives the flow: entering the centre or
 * result grid reads the centres with the options on screen, and going back to an option field
 * closes them, so the results shown belong to the options they were read with. Moving to another
 * centre reads its rows again through the signal connected in the constructor. Database work goes
 * through lernobanco and gravarnobanco, whose false result stops the handlers that depend on it.
 */
#include "reports/payitems/selected_items_form.h"

#include "frame/app/main_data_module.h"
#include "frame/app/shared_routines.h"
#include "frame/core/current_values.h"
#include "frame/core/file_output.h"
#include "frame/data/data_grid.h"
#include "frame/data/database_errors.h"
#include "frame/fields/entry_fields.h"
#include "frame/find/dataset_locate.h"
#include "frame/forms/form_commands.h"
#include "frame/forms/row_drag.h"
#include "frame/pickers/establishment_picker.h"
#include "frame/report/report_preview.h"
#include "frame/routines/date_routines.h"
#include "frame/routines/window_routines.h"
#include "frame/search/registry_search.h"
#include "frame/services/messages.h"
#include "reports/payroll/list_helpers.h"

#include <QAction>
#include <QDesktopServices>
#include <QEvent>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

Tfrelverb* frelverb = nullptr;

namespace {
// Passed with each database call and error message of this form.
const char* const unidade = "urelverb";
}

// listas is bound to dm->zco here, so dm must exist before the form is created.
Tfrelverb::Tfrelverb(QWidget* parent)
    : ModalForm("frelverb", "  VERBAS SELECIONADAS", parent), barra(this), listas(dm->zco) {
    setGlobal(frelverb);
    // Choosing the file, opening it and showing the preview are held as replaceable functions.
    // Their callers test them first, so an empty one skips that step.
    escolherplanilha = [this] {
        QString f = QFileDialog::getSaveFileName(this, QString(), QString(), "Arquivo Excel (*.xlsx)");
        // A cancelled dialog gives an empty name, which must stay empty for exportarClick to stop.
        // Otherwise "verbas" becomes "verbas.xlsx", and "VERBAS.XLSX" is left alone.
        if (!f.isEmpty() && !f.endsWith(".xlsx", Qt::CaseInsensitive)) f += ".xlsx";
        return f;
    };
    abrirplanilha = [](const QString& f) { QDesktopServices::openUrl(QUrl::fromLocalFile(f)); };
    mostrar = [this](Tffrtver& r) { previewReport(r, this); };
    auto* campos = new QGridLayout;
    // The position in the calculation list is its meaning: entrarnoscentros sends index + 1, so
    // "FÉRIAS" goes out as 3 and reordering the texts would change what is read. The level list
    // starts empty and is filled by preencherniveis, since it depends on the current chart of
    // centres.
    barra.build(campos,
                {monthOption("mesinformado", "Mês e Ano"), workersSelectionOption(),
                 listOption("nivel", "Nível", {}), lookupOption("centrolancado", "Centro Lançado [F2]", 30),
                 listOption("calculo", "Cálculo",
                            {"CALCULO MENSAL", "ADIANTAMENTO QUINZENAL", "FÉRIAS", "RESCISÃO NORMAL",
                             "1ª PARCELA 13º SALARIO", "2ª PARCELA 13º SALARIO", "RESCISÃO COMPLEMENTAR"})},
                6);
    mesinformado = barra.widget<CampoMes>("mesinformado");
    selecao = barra.widget<TQzComboBox>("selecao");
    nivel = barra.widget<TQzComboBox>("nivel");
    centrolancado = barra.widget<TQzComboEdit>("centrolancado");
    calculo = barra.widget<TQzComboBox>("calculo");
    nomecentro = new QLineEdit(this);
    nomecentro->setObjectName("nomecentro");
    nomecentro->setEnabled(false);
    campos->addWidget(nomecentro, 2, 0, 1, 3);
    ligarpesquisa(centrolancado, "centro", "pcccta", nomecentro, "pccnom");

    RxDBGrid1 = new DataGrid(this);
    RxDBGrid1->setObjectName("RxDBGrid1");
    RxDBGrid1->setColumns({{"PROCOD", "Cód", 50}, {"PRONOM", "Descrição", 220}});
    RxDBGrid1->setDataset(&listas.proventos);
    RxDBGrid3 = new DataGrid(this);
    RxDBGrid3->setObjectName("RxDBGrid3");
    RxDBGrid3->setColumns({{"PROCOD", "Cód", 50}, {"PRONOM", "Verbas Selecionadas (Máximo 5)", 220}});
    RxDBGrid3->setDataset(&listas.selecionados);
    RxDBGrid4 = new DataGrid(this);
    RxDBGrid4->setObjectName("RxDBGrid4");
    RxDBGrid4->setColumns({{"PCCNOM", "Centro de Custos", 240}});
    RxDBGrid4->setDataset(&listas.centro);
    RxDBGrid2 = new DataGrid(this);
    RxDBGrid2->setObjectName("RxDBGrid2");
    RxDBGrid2->setDataset(&listas.relatorio);
    // No items have been read yet, so this first call gives the name column and five blank ones.
    colunasdoresultado();
    inserir = new QPushButton(">", this);
    inserir->setToolTip("  Inserir Funcionário Selecionado  ");
    retirar = new QPushButton("<", this);
    connect(inserir, &QPushButton::clicked, this, &Tfrelverb::inserirClick);
    connect(retirar, &QPushButton::clicked, this, &Tfrelverb::retirarClick);
    connect(RxDBGrid1, &QAbstractItemView::doubleClicked, this, &Tfrelverb::inserirClick);
    connect(RxDBGrid3, &QAbstractItemView::doubleClicked, this, &Tfrelverb::retirarClick);
    // Dragging a row to the other grid runs the same handler as the button and the double click,
    // so all three ways follow the same rules.
    arrastarlinhas(RxDBGrid1, RxDBGrid3, [this] { inserirClick(); });
    arrastarlinhas(RxDBGrid3, RxDBGrid1, [this] { retirarClick(); });
    // Keeps the result grid in step with the centre grid: each change of row reads the procedure
    // again for that centre's account.
    connect(&listas.centro, &Dataset::currentRowChanged, this,
            [this] { lernobanco(dm->zco, unidade, this, [&] { listas.abrirrelatorio(); }); });

    auto* l = new QVBoxLayout(this);
    l->addLayout(campos);
    auto* itens = new QHBoxLayout;
    itens->addWidget(RxDBGrid1, 1);
    auto* botoes = new QVBoxLayout;
    botoes->addStretch();
    botoes->addWidget(inserir);
    botoes->addWidget(retirar);
    botoes->addStretch();
    itens->addLayout(botoes);
    itens->addWidget(RxDBGrid3, 1);
    l->addLayout(itens, 1);
    auto* grades = new QHBoxLayout;
    grades->addWidget(RxDBGrid4);
    grades->addWidget(RxDBGrid2, 2);
    l->addLayout(grades, 2);

    QMenu* menu = menudagrade(RxDBGrid4);
    menususpenso(RxDBGrid2, menu);
    const auto comando = [&](const char* nome, const QString& texto, const QKeySequence& tecla) {
        QAction* a = comandodagrade(RxDBGrid4, menu, nome, texto, tecla);
        // Makes the keys work wherever the focus is in the window, although the action is created
        // for the centre grid.
        a->setShortcutContext(Qt::WindowShortcut);
        return a;
    };
    imprimirvalor = comando("imprimirvalor", "IMPRIMIR CENTRO SELECIONADO (VALOR)", Qt::Key_F10);
    imprimirhoras =
        comando("imprimirhoras", "IMPRIMIR CENTRO SELECIONADO (HORAS e VALOR)", Qt::ALT | Qt::Key_F10);
    exportar = comando("exportar", "EXPORTAR PARA PLANILHA", Qt::CTRL | Qt::Key_F5);
    connect(imprimirvalor, &QAction::triggered, this, [this] { imprimir(false); });
    connect(imprimirhoras, &QAction::triggered, this, [this] { imprimir(true); });
    connect(exportar, &QAction::triggered, this, &Tfrelverb::exportarClick);
    // The item grids have their own menu; their find and F7 are those of the whole form.
    QMenu* menudositens = menudagrade(RxDBGrid1);
    menususpenso(RxDBGrid3, menudositens);
    // Each grid is paired with its own dataset and the columns searched in it.
    localizar = comandolocalizar(menu, {{RxDBGrid4, &listas.centro, {"pccnom"}},
                                        {RxDBGrid2, &listas.relatorio, {"fun_nom"}},
                                        {RxDBGrid1, &listas.proventos, {"pronom", "procod"}},
                                        {RxDBGrid3, &listas.selecionados, {"pronom", "procod"}}});
    selecionarempresa = comandooutraempresa(RxDBGrid4, menu, [this] {
        // The results go first, as they belong to the previous company. Levels and catalogue are
        // then read again from the new current values, and the user starts over at the month.
        listas.fechar();
        ::preencherniveis(nivel, atual().planocentro, unidade, this);
        lernobanco(dm->zco, unidade, this, [&] { listas.abrircatalogo(atual().empregadoratual); });
        mesinformado->setFocus();
    });
    menudositens->addAction(localizar);
    menudositens->addAction(selecionarempresa);
    // eventFilter sees only the widgets registered here, so an option field left out would not
    // close the results when entered.
    for (const OptionField& o : barra.fields())
        barra.widget(o.key)->installEventFilter(this);
    for (QWidget* g : {RxDBGrid1, RxDBGrid2, RxDBGrid3, RxDBGrid4})
        g->installEventFilter(this);
    // Esc walks back one step at a time: results, centres, chosen items, catalogue, month, and
    // from the month it closes the form. From any other field it goes to the catalogue.
    setEsc([this] {
        // Set before the focus moves, because leaving centrolancado would otherwise check the
        // typed account and could pull the focus back.
        esc_ = true;
        QWidget* f = focusWidget();
        if (f == RxDBGrid2)
            RxDBGrid4->setFocus();
        else if (f == RxDBGrid4)
            RxDBGrid3->setFocus();
        else if (f == RxDBGrid3)
            RxDBGrid1->setFocus();
        else if (f == RxDBGrid1)
            mesinformado->setFocus();
        else if (f == mesinformado)
            reject();
        else
            RxDBGrid1->setFocus();
    });
    closeOnDone(listas.relatorio);
    closeOnDone(listas.centro);
    closeOnDone(listas.selecionados);
    closeOnDone(listas.proventos);
    resize(1000, 680);
}

Tfrelverb::~Tfrelverb() = default;

void Tfrelverb::primeiraExibicao() {
    mesinformado->setDate(atual().competenciaatual);
    ::preencherniveis(nivel, atual().planocentro, unidade, this);
    lernobanco(dm->zco, unidade, this, [&] { listas.abrircatalogo(atual().empregadoratual); });
    mesinformado->setFocus();
}

// Must be called again whenever listas.verbas changes. The grid keeps five value columns: with two
// items the first two show CAL_VAL1 and CAL_VAL2, and the other three have neither field nor
// title.
void Tfrelverb::colunasdoresultado() {
    QList<GridColumn> c = {{"FUN_NOM", "Funcionário", 289}};
    for (int i = 0; i < 5; ++i)
        c.append({i < listas.verbas.size() ? QString("CAL_VAL%1").arg(i + 1) : QString(),
                  i < listas.verbas.size() ? capitalizar(listas.verbas[i].nome) : QString(), 120});
    RxDBGrid2->setColumns(c);
}

// Puts no limit on the number chosen. A sixth item is stored too; the result takes the first five
// by code, and the value print refuses.
void Tfrelverb::inserirClick() {
    if (!listas.proventos.isOpen() || listas.proventos.isEmpty()) return;
    // The rows on display were read for the old choice, so they close before it changes.
    listas.fechar();
    // Code and name are copied out of the current row first, and the write works on these copies.
    const int codigo = int(listas.proventos.field("procod").asInteger());
    const QString nome = listas.proventos.field("pronom").asString();
    if (!gravarnobanco(dm->zco, unidade, this,
                       [&] { escolherverba(dm->zco, atual().empregadoratual, codigo, nome); }))
        return;
    lernobanco(dm->zco, unidade, this, [&] { listas.selecionados.refresh(); });
}

// Here the results close only after the write succeeds, so a failed removal leaves them on display
// with the choice unchanged.
void Tfrelverb::retirarClick() {
    if (!listas.selecionados.isOpen() || listas.selecionados.isEmpty()) return;
    const int codigo = int(listas.selecionados.field("procod").asInteger());
    if (!gravarnobanco(dm->zco, unidade, this,
                       [&] { retirarverba(dm->zco, atual().empregadoratual, codigo); }))
        return;
    lernobanco(dm->zco, unidade, this, [&] { listas.selecionados.refresh(); });
    listas.fechar();
}

// Checks the typed account against the current chart and shows its name. A blank account is valid,
// since it means the centres of the chosen level, and clears the name.
bool Tfrelverb::contaSaida() {
    const QString conta = centrolancado->text().trimmed();
    if (conta.isEmpty()) {
        nomecentro->clear();
        return true;
    }
    QString nome;
    // Kept apart from lernobanco's own result so that a failed read, which returns without the
    // "not found" message, is not taken for a missing account.
    bool achou = false;
    if (!lernobanco(dm->zco, unidade, this, [&] {
            Dataset q(dm->zco);
            q.setSql("select * from pcc where pccemp=:emp and pcccta=:cta");
            q.setParam("emp", atual().planocentro);
            q.setParam("cta", conta);
            q.open();
            achou = !q.isEmpty();
            if (achou) nome = q.field("pccnom").asString();
        }))
        return false;
    if (!achou) {
        mensagem("", "Centro de Custos Informado Não Localizado");
        // Sends the user back to the field, so a wrong account is not left behind unnoticed.
        centrolancado->setFocus();
        return false;
    }
    nomecentro->setText(nome);
    return true;
}

bool Tfrelverb::entrarnoscentros() {
    // Centres already open are kept, so going between the two lower grids does not read them again
    // or lose the current centre.
    if (listas.centro.isOpen()) return true;
    if (!mostrarrecusas(barra.check())) return false;
    const OptionValues v = barra.values();
    // The values follow the field order of OpcoesDasVerbas, so the two must change together. A
    // list with nothing selected gives -1, which max turns into 0: calculation and level then
    // start at 1, while the worker kind stays zero-based.
    listas.opcoes = {atual().empresaatual,
                     std::max(0, v.index("calculo")) + 1,
                     v.month("mesinformado"),
                     std::max(0, v.index("selecao")),
                     centrolancado->text().trimmed(),
                     std::max(0, nivel->currentIndex()) + 1,
                     atual().planocentro,
                     atual().niveiscentro};
    Refusals r;
    if (!lernobanco(dm->zco, unidade, this, [&] { r = listas.abrircentros(); })) {
        // The read may fail after centro has opened. Closing brings back the state in which the
        // next entry into the grid tries again.
        listas.fechar();
        return false;
    }
    // Comes after abrircentros, which sets the items the titles are taken from. On a refusal the
    // list is empty and the value columns go blank.
    colunasdoresultado();
    return mostrarrecusas(r);
}

void Tfrelverb::imprimir(bool horas) {
    if (!mostrarrecusas(horas ? conferirimpressaodehoras(listas) : conferirimpressaodevalores(listas)))
        return;
    auto r = relatoriodeverbas(listas, horas, &dm->zco);
    r->mesextenso = nomedomes(listas.opcoes.mes).trimmed() + "/" + QString::number(listas.opcoes.mes.year());
    // relatoriodeverbas has already copied the rows as text, so the read can end before the
    // preview, which may stay open for long.
    dm->zco.endRead();
    try {
        if (mostrar) mostrar(*r);
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, this);
    }
    // Ends whatever the preview itself read through the connection, also when it stopped with a
    // DatabaseError.
    dm->zco.endRead();
}

void Tfrelverb::exportarClick() {
    if (!listas.relatorio.isOpen() || listas.relatorio.isEmpty()) {
        mensagem("", "Necessário Selecionar Verba(s) Para o Relatório");
        return;
    }
    const QString arquivo = escolherplanilha ? escolherplanilha() : QString();
    // A cancelled choice ends the export without a message.
    if (arquivo.isEmpty()) return;
    try {
        gravarplanilhadeverbas(listas, arquivo);
    } catch (const FileOutputError& e) {
        mostrarerro(e.message(), unidade, this);
        // Returns here so that a file that was not written is never opened.
        return;
    }
    if (abrirplanilha) abrirplanilha(arquivo);
}

// Ties the form's flow to focus and keys. Only Insert on the catalogue and Delete on the chosen
// items are consumed; other events, focus changes included, go on to the base class.
bool Tfrelverb::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::FocusIn) {
        if (objeto == RxDBGrid4 || objeto == RxDBGrid2) {
            // Entering either lower grid is what triggers the read. The test avoids a second one
            // when the centres are already open.
            if (!listas.centro.isOpen()) entrarnoscentros();
        } else if (objeto != RxDBGrid1 && objeto != RxDBGrid3) {
            // An option field is about to be edited, so results read with the old values close.
            // The two item grids are spared, because their handlers close the results themselves
            // when the choice changes.
            listas.fechar();
        }
        // Clears the Esc mark once the focus has arrived, so it cannot suppress the account check
        // of a later, ordinary exit.
        if (objeto != centrolancado) esc_ = false;
    } else if (evento->type() == QEvent::FocusOut && objeto == centrolancado) {
        // The account is checked on leaving the field, except when Esc caused the exit. The mark
        // serves for one exit only.
        if (!esc_) contaSaida();
        esc_ = false;
    } else if (evento->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(evento);
        if (objeto == RxDBGrid1 && k->key() == Qt::Key_Insert) {
            inserirClick();
            return true;
        }
        if (objeto == RxDBGrid3 && k->key() == Qt::Key_Delete) {
            retirarClick();
            return true;
        }
    }
    return ModalForm::eventFilter(objeto, evento);
}
