/*
 * Two modal dialogs carry raises through a spreadsheet: Tfplnaum writes the workers of a cost
 * centre with their present salaries, and Tfxlsaum reads a filled-in sheet and hands its rows to
 * importaraumentos. In Tfplnaum the choices cascade: a change in a combo reopens the cost centres,
 * the current centre decides the workers, and gerarClick writes whatever workers are loaded at
 * that moment. primeiraExibicao fills the levels before the first centre query, because that query
 * takes its level from the combo. Tfplnaum binds its datasets to dm->zco while it is being
 * constructed, so dm must exist by then.
 */
#include "controls/salary/salary_raise_forms.h"

#include "controls/salary/salary_raise_import.h"
#include "frame/app/main_data_module.h"
#include "frame/app/module_access.h"
#include "frame/core/current_values.h"
#include "frame/data/data_grid.h"
#include "frame/fields/entry_fields.h"
#include "frame/forms/form_commands.h"
#include "frame/forms/spreadsheet_file.h"
#include "frame/routines/date_routines.h"
#include "frame/routines/number_routines.h"
#include "frame/services/messages.h"
#include "frame/services/wait_window.h"
#include "frame/spreadsheet/spreadsheet_reader.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

Tfxlsaum* fxlsaum = nullptr;
Tfplnaum* fplnaum = nullptr;

std::function<QString(QWidget*)> Tfplnaum::destino = [](QWidget* pai) {
    return planilhaasalvar(pai, "  CRIAR PLANILHA DE AUMENTO (EXCEL)");
};
std::function<void(const QString&)> Tfplnaum::abrirplanilha = abrirplanilhasalva;

namespace {
const char* const unidade = "uxlsaum";

const QString& titulo() {
    return atual().titulosistema;
}
} // namespace

Tfxlsaum::Tfxlsaum(QWidget* parent) : ModalForm("fxlsaum", "  IMPORTAR AUMENTO PLANILHA EXCEL", parent), opcoes(this) {
    setGlobal(fxlsaum);
    auto* g = new QGridLayout(this);
    filename = campodaplanilha(this, g, 3);
    opcoes.build(g, {listOption("utilizar", "Utilizar", {"PIS", "MATRICULA"})}, 1);
    utilizar = opcoes.widget<TQzComboBox>("utilizar");
    importar = new QPushButton("&Importar Planilha", this);
    criarplanilha = new QPushButton("Criar Planilha &Excel", this);
    QLabel* aviso = avisodaplanilha(this, {"Funcionários com tabela de salários não serão importados"});
    // These labels show the user the headings that colunasdoaumento looks for in the first row, so
    // a heading changed there has to change here too.
    g->addWidget(new QLabel("MATRICULA", this), 4, 0);
    g->addWidget(new QLabel("NOVO", this), 4, 1);
    g->addWidget(new QLabel("MOTIVO", this), 4, 2);
    g->addWidget(aviso, 5, 0, 1, 3);
    g->addWidget(importar, 6, 0);
    g->addWidget(criarplanilha, 6, 2);
    connect(importar, &QPushButton::clicked, this, &Tfxlsaum::importarClick);
    // fplnaum is read when the button is clicked, not when this form is built, so the two forms
    // can be created in either order.
    connect(criarplanilha, &QPushButton::clicked, this, [this] { abrirmodulo(fplnaum, this); });
    setHome(filename);
    resize(560, 340);
}

Tfxlsaum::~Tfxlsaum() = default;

// Nothing is written until the sheet has been read and its three headings found; the first missing
// one is named in a message and the focus goes back to the file field. The raises then run inside
// importarplanilha, whose progress and failure callbacks are passed straight on to
// importaraumentos.
void Tfxlsaum::importarClick() {
    const std::optional<Spreadsheet> lida = planilhadocampo(this, filename, unidade);
    if (!lida) return;
    const Spreadsheet& planilha = *lida;
    const ColunasAumento colunas = colunasdoaumento(planilha);
    if (const QString ausente = colunaausente(colunas); !ausente.isEmpty()) {
        mensagem(titulo(), ausente);
        filename->setFocus();
        return;
    }
    // The last value sets pis: index 0 matches workers by PIS, index 1 by registration number. The
    // sheet does not say which key it holds, since the column is titled MATRICULA in both cases,
    // so this choice must agree with the one made when the sheet was created.
    const ImportacaoAumento importacao{atual().empresaatual, atual().competenciaatual, atual().loginusuario,
                                       utilizar->currentIndex() == 0};
    importarplanilha(this, filename, unidade, "Correção Concluída",
                     [&](const AvisoDaImportacao& andamento, const AvisoDaImportacao& falha) {
                         importaraumentos(dm->zco, planilha, colunas, importacao, andamento, falha);
                     });
}

Tfplnaum::Tfplnaum(QWidget* parent)
    : ModalForm("fplnaum", "  CRIAR PLANILHA DE AUMENTO (EXCEL)", parent), opcoes(this), centros(dm->zco),
      funcionarios(dm->zco) {
    setGlobal(fplnaum);
    auto* g = new QGridLayout(this);
    opcoes.build(g,
                 {listOption("nivel", "Nível", {}),
                  workersSelectionOption(0, "SERVID. PÚBLICOS"),
                  listOption("utilizar", "Utilizar", {"Nº DO PIS", "MATRICULA"}),
                  textOption("motivo", "Motivo do Reajuste do Salário", 20)},
                 4);
    nivel = opcoes.widget<TQzComboBox>("nivel");
    selecao = opcoes.widget<TQzComboBox>("selecao");
    utilizar = opcoes.widget<TQzComboBox>("utilizar");
    motivo = opcoes.widget<TCampos>("motivo");
    gridcentros = new DataGrid(this);
    gridcentros->setObjectName("gridcentros");
    gridcentros->setColumns({{"PCCNOM", "Centro de Custos", 300}});
    gridfuncionarios = new DataGrid(this);
    gridfuncionarios->setObjectName("gridfuncionarios");
    gridfuncionarios->setColumns({{"FUNNOM", "FUNCIONÁRIOS", 300}});
    // Inside this loop g is a grid and hides the layout of the same name; after it, g is the
    // layout again. Both grids get the same command, so Insert generates the sheet from either
    // list.
    for (DataGrid* g : {gridcentros, gridfuncionarios}) {
        QMenu* menu = menudagrade(g);
        connect(comandodagrade(g, menu, "gerar", "GERAR A PLANILHA DE AUMENTO                 ", Qt::Key_Insert),
                &QAction::triggered, this, &Tfplnaum::gerarClick);
    }
    g->addWidget(gridcentros, 2, 0, 1, 2);
    g->addWidget(gridfuncionarios, 2, 2, 1, 2);
    connect(&centros, &Dataset::currentRowChanged, this, &Tfplnaum::abrirfuncionarios);
    connect(&centros, &Dataset::rowsReset, this, &Tfplnaum::abrirfuncionarios);
    // selecao and utilizar affect just the workers' query, yet reopening from the centres serves
    // them as well, because abrircentros ends by loading the workers.
    for (QComboBox* c : {static_cast<QComboBox*>(nivel), static_cast<QComboBox*>(selecao),
                         static_cast<QComboBox*>(utilizar)})
        connect(c, &QComboBox::currentIndexChanged, this, &Tfplnaum::abrircentros);
    closeOnDone(funcionarios);
    closeOnDone(centros);
    setHome(nivel);
    resize(760, 480);
}

Tfplnaum::~Tfplnaum() = default;

void Tfplnaum::primeiraExibicao() {
    Dataset niveis(dm->zco);
    niveis.setSql("select distinct pccniv as nivel from pcc where pccemp=:emp ");
    niveis.setParam("emp", atual().planocentro);
    if (!abrirconsulta(niveis, unidade, this)) return;
    {
        // Adding the first item to an empty combo moves its index from -1 to 0 and would fire
        // abrircentros while the levels are still being read. The block ends with this scope, and
        // the centres are then opened once, explicitly.
        const QSignalBlocker bloqueio(nivel);
        for (int i = 0; i < niveis.recordCount(); ++i) {
            niveis.setRow(i);
            nivel->addItem(numerocomzeros(3, 0, niveis.field("nivel").asInteger()));
        }
        nivel->setCurrentIndex(0);
    }
    dm->zco.endRead();
    abrircentros();
}

void Tfplnaum::abrircentros() {
    // Both lists are closed before the new query, so a failed opening leaves them empty instead of
    // showing workers of the previous centre.
    funcionarios.close();
    centros.close();
    centros.setSql("select * from PCC where pccemp=:emp and pccniv=:niv order by pccnom");
    centros.setParam("emp", atual().planocentro);
    centros.setParam("niv", nivel->currentIndex() + 1);
    if (!abrirconsulta(centros, unidade, this)) return;
    gridcentros->setDataset(&centros);
    abrirfuncionarios();
}

void Tfplnaum::abrirfuncionarios() {
    funcionarios.close();
    // Without a current centre there is no account to filter by, so the worker list stays closed.
    if (!centros.isOpen() || centros.isEmpty()) return;
    // Both variants name the key column matricula, which lets gerarClick read one field whichever
    // key was chosen.
    funcionarios.setSql(utilizar->currentIndex() == 1 ? "select cast (funmat as varchar (10)) as matricula, funnom, funsal "
                                                      : "select funpis as matricula, funnom, funsal ");
    // The account is matched by prefix, so a centre with account 12 brings the workers of 12 and
    // also those of 1205. The limit of 82 on funcon is the one importaraumentos applies, so the
    // sheet offers no worker the import would refuse for his condition.
    funcionarios.sql().add("from fun where funemp=:emp and ativo=1 and funcon<=82 and funadm<=:adm and functa starting with :cta ");
    // Index 9 is the entry without a filter; another index is itself the funtfu value searched
    // for, so the order of the options must not change.
    if (selecao->currentIndex() != 9) {
        funcionarios.sql().add("and funtfu=:tfu ");
        funcionarios.setParam("tfu", selecao->currentIndex());
    }
    funcionarios.sql().add("order by funnom ");
    funcionarios.setParam("emp", atual().empresaatual);
    funcionarios.setParam("adm", ultimodiadomes(atual().competenciaatual));
    funcionarios.setParam("cta", centros.field("pcccta").asString());
    if (!abrirconsulta(funcionarios, unidade, this)) return;
    gridfuncionarios->setDataset(&funcionarios);
}

void Tfplnaum::gerarClick() {
    const QString razao = motivo->text().trimmed();
    // A blank reason is allowed after confirmation, but the MOTIVO cells are then written empty
    // and importaraumentos skips each line where they stay so.
    if (razao.isEmpty() && !confirmar(titulo(), "Prosseguir Sem Motivo do Reajuste?")) {
        motivo->setFocus();
        return;
    }
    // The lambda borrows razao from this function's stack, so it has to run before gerarClick
    // returns.
    salvarplanilha(this, unidade, destino, abrirplanilha, [this, &razao](const QString& arquivo) {
        QList<LinhaPlanilhaAumento> linhas;
        // With the dataset closed the loop does not run and the sheet holds just its headings. The
        // loop moves the current row of the dataset the grid is showing, which is why it is set
        // back to the first row afterwards.
        for (int i = 0; funcionarios.isOpen() && i < funcionarios.recordCount(); ++i) {
            funcionarios.setRow(i);
            linhas.append({funcionarios.field("funnom").asString(),
                           funcionarios.field("matricula").asString(),
                           funcionarios.field("funsal").asMoney()});
        }
        if (funcionarios.isOpen() && !funcionarios.isEmpty()) funcionarios.setRow(0);
        escreverplanilhaaumento(arquivo, linhas, razao);
    });
}
