/*
 * Two forms exchange other credits with a spreadsheet: one reads a filled sheet and imports its
 * values, the other lists centres and their workers and writes a sheet to fill in. In the import,
 * the sheet is read, its columns are checked, the choices are gathered and the import routine
 * runs, in that order. In the creation form, a change of option reopens the centres, which reopens
 * the workers of the current centre, and those rows feed the sheet. Both turn the position of a
 * combo entry directly into a parameter, so the order of the entries is part of the logic.
 */
#include "controls/credits/credits_spreadsheet_forms.h"

#include "controls/credits/credits_spreadsheets.h"
#include "controls/vacation/vacation_lists.h"
#include "frame/app/main_data_module.h"
#include "frame/app/module_access.h"
#include "frame/core/current_values.h"
#include "frame/data/data_grid.h"
#include "frame/fields/entry_fields.h"
#include "frame/forms/form_commands.h"
#include "frame/forms/spreadsheet_file.h"
#include "frame/routines/date_routines.h"
#include "frame/services/messages.h"
#include "frame/services/wait_window.h"
#include "frame/spreadsheet/spreadsheet_reader.h"

#include <QAction>
#include <QDesktopServices>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QUrl>

Tfxlsocr* fxlsocr = nullptr;
Tfplnocr* fplnocr = nullptr;
std::function<QString(QWidget*)> Tfplnocr::destino = [](QWidget* pai) {
    return planilhaasalvar(pai, "  CRIAR PLANILHA DE OUTROS CRÉDITOS (EXCEL)");
};
std::function<void(const QString&)> Tfplnocr::abrirplanilha = abrirplanilhasalva;

namespace {
const char* const unidade = "uxlsocr";
// Returns a reference into the current values instead of a copy, so a message shows the title in
// force when it is raised.
const QString& titulo() {
    return atual().titulosistema;
}
} // namespace

Tfxlsocr::Tfxlsocr(QWidget* parent)
    : ModalForm("fxlsocr", "  IMPORTAR OUTROS CRÉDITOS PLANILHA EXCEL", parent), opcoes(this) {
    setGlobal(fxlsocr);
    auto* g = new QGridLayout(this);
    filename = campodaplanilha(this, g, 2);
    // BitBtn1Click reads these lists by position: the index of "utilizar" is cast to
    // IdentificadorCredito, and index 1 of "demitidos" includes the dismissed workers. Reordering
    // the entries changes what is imported.
    opcoes.build(g, {listOption("utilizar", "Utilizar", {"PIS", "MATRICULA", "CPF"}),
                     listOption("demitidos", "", {"NÃO CONSIDERAR DEMITIDOS", "CONSIDERAR DEMITIDOS"})},
                 2);
    // The combos are looked up by option name, so this has to follow build, which receives the
    // definitions.
    utilizar = opcoes.widget<TQzComboBox>("utilizar");
    demitidos = opcoes.widget<TQzComboBox>("demitidos");
    importar = new QPushButton("&Importar Planilha", this);
    criarplanilha = new QPushButton("Criar &Planilha", this);
    QLabel* aviso = avisodaplanilha(this);
    g->addWidget(new QLabel("MATRICULA", this), 4, 0);
    g->addWidget(new QLabel("VALOR", this), 4, 1);
    g->addWidget(aviso, 5, 0, 1, 2);
    g->addWidget(importar, 6, 0);
    g->addWidget(criarplanilha, 6, 1);
    connect(importar, &QPushButton::clicked, this, &Tfxlsocr::BitBtn1Click);
    connect(criarplanilha, &QPushButton::clicked, this, [this] { abrirmodulo(fplnocr, this); });
    setHome(filename);
    resize(560, 340);
}

Tfxlsocr::~Tfxlsocr() = default;

void Tfxlsocr::BitBtn1Click() {
    const std::optional<Spreadsheet> lida = planilhadocampo(this, filename, unidade);
    if (!lida) return;
    const Spreadsheet& planilha = *lida;
    const ColunasOutrosCreditos colunas = colunasoutroscreditos(planilha);
    // Reports every missing column in its own message before giving up, so the user can correct
    // the sheet in one pass; nothing has been imported at this point.
    if (const QStringList ausentes = colunasausentesoutroscreditos(colunas); !ausentes.isEmpty()) {
        for (const QString& m : ausentes)
            mensagem(titulo(), m);
        filename->setFocus();
        return;
    }
    ImportacaoOutrosCreditos imp;
    imp.empresa = atual().empresaatual;
    imp.competencia = atual().competenciaatual;
    // A combo without a selection has index -1, which max turns into 0, the first identifier;
    // index 2 (CPF) passes through as 2.
    imp.identificador = IdentificadorCredito(std::max(0, utilizar->currentIndex()));
    imp.demitidos = demitidos->currentIndex() == 1;
    // The lambda holds planilha, colunas and imp by reference, and all three end with this method,
    // so the import has to be finished before importarplanilha returns.
    importarplanilha(this, filename, unidade, "Importação de Outros Créditos Concluído",
                     [&](const AvisoDaImportacao& andamento, const AvisoDaImportacao& falha) {
                         importaroutroscreditos(dm->zco, planilha, colunas, imp, andamento, falha);
                     });
}

Tfplnocr::Tfplnocr(QWidget* parent)
    : ModalForm("fplnocr", "  CRIAR PLANILHA DE OUTROS CRÉDITOS (EXCEL)", parent), barra(this), centros(dm->zco),
      funcionarios(dm->zco) {
    setGlobal(fplnocr);
    auto* g = new QGridLayout(this);
    barra.build(g, {listOption("nivel", "Nível", {}), workersSelectionOption(0, "SERVID. PÚBLICOS"),
                    listOption("utilizar", "Utilizar", {"Nº DO PIS", "MATRICULA", "Nº DO CPF"})},
                3);
    nivel = barra.widget<TQzComboBox>("nivel");
    selecao = barra.widget<TQzComboBox>("selecao");
    utilizar = barra.widget<TQzComboBox>("utilizar");
    RxDBGrid1 = new DataGrid(this);
    RxDBGrid1->setObjectName("RxDBGrid1");
    RxDBGrid1->setColumns({{"PCCNOM", "Centro de Custos", 300}});
    RxDBGrid1->setDataset(&centros);
    RXDBGrid2 = new DataGrid(this);
    RXDBGrid2->setObjectName("RXDBGrid2");
    RXDBGrid2->setColumns({{"FUNNOM", "FUNCIONÁRIOS", 300}});
    RXDBGrid2->setDataset(&funcionarios);
    // Inside this loop g is a grid and hides the layout of the same name, which is visible again
    // below it. The object names must already be set, since they make the action names distinct:
    // the first grid gets "gerarplanilhaRxDBGrid1".
    for (DataGrid* g : {RxDBGrid1, RXDBGrid2}) {
        QMenu* menu = menudagrade(g);
        connect(comandodagrade(g, menu, "gerarplanilha" + g->objectName(), "GERAR A PLANILHA DE OUTROS CRÉDITOS",
                               Qt::Key_Insert),
                &QAction::triggered, this, &Tfplnocr::gerarplanilhaClick);
    }
    g->addWidget(RxDBGrid1, 2, 0, 1, 2);
    g->addWidget(RXDBGrid2, 2, 2, 1, 1);
    // Moving to another centre reloads its workers, which keeps the second grid in step with the
    // first.
    connect(&centros, &Dataset::currentRowChanged, this, &Tfplnocr::abrirfuncionarios);
    for (QComboBox* c : {static_cast<QComboBox*>(nivel), static_cast<QComboBox*>(selecao),
                         static_cast<QComboBox*>(utilizar)})
        connect(c, &QComboBox::currentIndexChanged, this, &Tfplnocr::abrircentros);
    closeOnDone(funcionarios);
    closeOnDone(centros);
    setHome(nivel);
    resize(760, 480);
}

Tfplnocr::~Tfplnocr() = default;

void Tfplnocr::primeiraExibicao() {
    try {
        // Filling the combo would emit currentIndexChanged and run the centre query on a
        // half-prepared form. The blocker ends with the try block, and the explicit abrircentros
        // below then loads the grids, even after an error here.
        const QSignalBlocker bloqueio(nivel);
        preenchernivel(nivel, atual().planocentro);
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, this);
    }
    abrircentros();
}

// The workers are closed before the centres they depend on, so rows of the former centre do not
// stay listed if the new query fails.
void Tfplnocr::abrircentros() {
    funcionarios.close();
    centros.close();
    centros.clearParams();
    centros.setSql(sqlplanilhacreditos::centros());
    centros.setParam("emp", atual().planocentro);
    // Levels count from 1 while the combo counts from 0: the first entry sends 1, and a combo with
    // no selection sends 0.
    centros.setParam("niv", nivel->currentIndex() + 1);
    if (!abrirconsulta(centros, unidade, this)) return;
    abrirfuncionarios();
}

void Tfplnocr::abrirfuncionarios() {
    funcionarios.close();
    // The row-change signal can also arrive while the centres are closed or empty; there is then
    // no pcccta to read, and the worker list stays closed.
    if (!centros.isOpen() || centros.isEmpty()) return;
    // Index 9 stands for all workers: the SQL is built for that case and tfu is not set. Another
    // position is sent as it is, so index 3 gives tfu = 3.
    const bool todos = selecao->currentIndex() == 9;
    funcionarios.clearParams();
    funcionarios.setSql(sqlplanilhacreditos::funcionarios(IdentificadorCredito(std::max(0, utilizar->currentIndex())), todos));
    if (!todos) funcionarios.setParam("tfu", selecao->currentIndex());
    funcionarios.setParam("emp", atual().empresaatual);
    funcionarios.setParam("adm", ultimodiadomes(atual().competenciaatual));
    funcionarios.setParam("cta", centros.field("pcccta").asString());
    abrirconsulta(funcionarios, unidade, this);
}

// The sheet takes the rows now in funcionarios, so it covers the current centre under the current
// selection. With no workers the list is empty and the writer is still called.
void Tfplnocr::gerarplanilhaClick() {
    salvarplanilha(this, unidade, destino, abrirplanilha, [this](const QString& arquivo) {
        QList<LinhaPlanilhaCredito> linhas;
        // Reading moves the dataset's own current row, as field works on that row; testing isOpen
        // first keeps recordCount from being asked of a closed dataset.
        for (int i = 0; funcionarios.isOpen() && i < funcionarios.recordCount(); ++i) {
            funcionarios.setRow(i);
            linhas.append({funcionarios.field("funnom").asString().trimmed(),
                           funcionarios.field("matricula").asString().trimmed()});
        }
        // Puts the cursor back on the first worker instead of leaving it on the last one read; the
        // row selected before is not kept.
        if (funcionarios.isOpen() && !funcionarios.isEmpty()) funcionarios.setRow(0);
        escreverplanilhaoutroscreditos(arquivo, linhas, IdentificadorCredito(std::max(0, utilizar->currentIndex())));
    });
}
