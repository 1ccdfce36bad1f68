/*
 * Collects the options of the entries template, then has the model built, saved and opened. The
 * constructor fills the lists from the database and keeps niveis_ and verbas_ parallel to the
 * combo boxes, so later code turns a selected index into a code without parsing the label.
 * Changing the level reloads the cost centres, and the column buttons maintain colunas_ in the
 * order of choice. The generate action validates these inputs, packs them into OpcoesDoModelo and
 * reports failures in the error window.
 */
#include "calc/plr/spreadsheet_template_form.h"

#include "calc/plr/spreadsheet_import.h"
#include "calc/plr/spreadsheet_template.h"
#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/data/dataset.h"
#include "frame/forms/form_commands.h"
#include "frame/services/messages.h"

#include <QAction>
#include <QComboBox>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QUrl>
#include <QVBoxLayout>

Tfplnxls* fplnxls = nullptr;

// Held in a replaceable function so that the form's logic can run without a real dialog;
// cancelling yields an empty path.
std::function<QString(QWidget*)> Tfplnxls::dialogodoarquivo = [](QWidget* dono) {
    return QFileDialog::getSaveFileName(dono, "Salvar a Planilha", QString(), "Arquivos Excel (*.xlsx)");
};
std::function<void(const QString&)> Tfplnxls::abrirplanilha = [](const QString& caminho) {
    QDesktopServices::openUrl(QUrl::fromLocalFile(caminho));
};

namespace {
const char* const unidade = "uplnxls";
}

Tfplnxls::Tfplnxls(QWidget* parent) : ModalForm("fplnxls", "  CRIAR PLANILHA EXCEL", parent), barra(this) {
    setGlobal(fplnxls);
    const ValoresAtuais& v = atual();
    auto* campos = new QFormLayout;
    barra.buildBeside(campos, {monthOption("mesinformado", "Mês e Ano"), listOption("nivel", "Nível", {}),
                               workersSelectionOption(0, "SERVID. PÚBLICOS"), listOption("proventos", "Verba", {}),
                               listOption("utilizar", "Utilizar", {"Nº DO PIS", "MATRICULA"})});
    mesinformado = barra.widget<CampoMes>("mesinformado");
    nivel = barra.widget<QComboBox>("nivel");
    selecao = barra.widget<QComboBox>("selecao");
    proventos = barra.widget<QComboBox>("proventos");
    utilizar = barra.widget<QComboBox>("utilizar");
    qtdeitens = new QSpinBox(this);
    qtdeitens->setObjectName("qtdeitens");
    // The lower bound of 1 guarantees that a worker gets at least one row.
    qtdeitens->setRange(1, 20);
    campos->addRow("Qtde Ítens", qtdeitens);
    centros = new QTableWidget(0, 3, this);
    centros->setObjectName("centros");
    centros->setHorizontalHeaderLabels({"Código", "Centro de Custos", "Conta"});
    centros->setEditTriggers(QAbstractItemView::NoEditTriggers);
    centros->setSelectionBehavior(QAbstractItemView::SelectRows);
    centros->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);

    Dataset q(dm->zco);
    q.setSql("select distinct pccniv as nivel from pcc where pccemp=:emp ");
    q.setParam("emp", v.planocentro);
    q.open();
    QStringList itens;
    for (q.first(); !q.eof(); q.next()) {
        // Appended together with the label so both lists share an index; level 2 is shown as
        // "002".
        niveis_ << int(q.field("nivel").asInteger());
        itens << QString("%1").arg(niveis_.last(), 3, 10, QChar('0'));
    }
    barra.setItems("nivel", itens);
    // Codes from 4000 to 5000 and those above 8999 are not offered, nor are inactive items.
    q.setSql("select procod, pronom from pro where empreg=:emp and ativo=1 and (procod>=1 and procod<=3999 or "
             "procod>=5001 and procod<=8999) order by procod ");
    q.setParam("emp", v.empregadoratual);
    q.open();
    itens = QStringList{"000 - NÃO ADICIONAR VERBA"};
    // Code 0 pairs with the first label, so the default choice leaves the item column blank. The
    // query's items follow from index 1.
    verbas_ = {0};
    for (q.first(); !q.eof(); q.next()) {
        verbas_ << int(q.field("procod").asInteger());
        itens << QString("%1 - %2").arg(verbas_.last(), 4, 10, QChar('0')).arg(q.field("pronom").asString());
    }
    barra.setItems("proventos", itens);

    auto* grade = new QGridLayout;
    int i = 0;
    for (const QString& nome : colunasdaimportacao()) {
        auto* b = new QPushButton(nome, this);
        b->setCheckable(true);
        botoes.insert(nome, b);
        connect(b, &QPushButton::clicked, this, [this, nome] { alternarcoluna(nome); });
        // Seven buttons to a row: the ninth has i = 8 and lands in row 1, column 1, counting from
        // 0.
        grade->addWidget(b, i / 7, i % 7);
        ++i;
    }
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(campos);
    layout->addWidget(new QLabel("Clique no Botão Descritivo Para Adicionar ou Excluir a Coluna da Seleção de "
                                 "Montagem",
                                 this));
    layout->addLayout(grade);
    layout->addWidget(centros, 1);
    setHome(centros);

    QMenu* menu = menudagrade(centros);
    gerarplanilha = comandodagrade(centros, menu, "gerarplanilha", "GERAR A PLANILHA EXCEL",
                                   QKeySequence(Qt::Key_Insert));
    connect(gerarplanilha, &QAction::triggered, this, &Tfplnxls::gerarplanilhaClick);
    // Connected after the level list is filled, so filling it does not trigger a load; the direct
    // call that follows does the first one.
    connect(nivel, &QComboBox::currentIndexChanged, this, &Tfplnxls::abrircentros);
    abrircentros();
    resize(760, 560);
}

QStringList Tfplnxls::colunas() const {
    return colunas_;
}

// Toggles a column: a second call removes it, and adding it again puts it at the end. The name
// must be a key of botoes, because the button found is used directly.
void Tfplnxls::alternarcoluna(const QString& nome) {
    if (colunas_.contains(nome))
        colunas_.removeAll(nome);
    else
        colunas_ << nome;
    // A click has already flipped the button, but a direct call has not; setting the state from
    // colunas_ makes both agree.
    botoes.value(nome)->setChecked(colunas_.contains(nome));
    centros->setFocus();
}

void Tfplnxls::abrircentros() {
    // Emptied before the index test, so having no level selected leaves an empty grid rather than
    // the previous level's centres.
    centros->setRowCount(0);
    if (nivel->currentIndex() < 0)
        return;
    Dataset q(dm->zco);
    q.setSql("select * from PCC where pccemp=:emp and pccniv=:niv order by pccnom");
    q.setParam("emp", atual().planocentro);
    q.setParam("niv", niveis_.value(nivel->currentIndex()));
    q.open();
    for (q.first(); !q.eof(); q.next()) {
        const int r = centros->rowCount();
        centros->insertRow(r);
        centros->setItem(r, 0, new QTableWidgetItem(q.field("pcccod").asString()));
        centros->setItem(r, 1, new QTableWidgetItem(q.field("pccnom").asString()));
        centros->setItem(r, 2, new QTableWidgetItem(q.field("pcccta").asString()));
    }
    // Selects the first centre, since generating needs a current row.
    if (centros->rowCount() > 0)
        centros->setCurrentCell(0, 1);
}

void Tfplnxls::gerarplanilhaClick() {
    const ValoresAtuais& v = atual();
    if (!mostrarrecusas(barra.check()))
        return;
    // Reduced to the first day because the model derives the month's end from it by adding a month
    // and subtracting a day.
    const QDate mes(mesinformado->date().year(), mesinformado->date().month(), 1);
    if (mes < v.competenciaatual) {
        mensagem(v.titulosistema, "Informe Mês e Ano Somente Para Mêses Posteriores ao Mês e Ano em Cálculo");
        mesinformado->setFocus();
        return;
    }
    const int r = centros->currentRow();
    if (r < 0)
        return;
    OpcoesDoModelo o;
    o.empresa = v.empresaatual;
    o.mesinformado = mes;
    o.competencia = v.competenciaatual;
    o.contadocentro = centros->item(r, 2) ? centros->item(r, 2)->text() : QString();
    // The list position is used as the funtfu value itself, so the order of the list matters;
    // index 9 lifts the filter.
    o.tipo = selecao->currentIndex();
    o.verba = verbas_.value(proventos->currentIndex());
    o.pis = utilizar->currentIndex() == 0;
    try {
        // The workers are read before the path is asked for, so a failed query is reported before
        // the user chooses a file.
        const ModeloDaPlanilha modelo = modelodaplanilha(dm->zco, colunas(), o, qtdeitens->value());
        const QString caminho = dialogodoarquivo ? dialogodoarquivo(this) : QString();
        if (caminho.isEmpty())
            return;
        gravarmodelodaplanilha(modelo, caminho);
        // Either hook may be empty: without a dialog the path is empty and nothing is written,
        // without an opener the saved file is simply not opened.
        if (abrirplanilha)
            abrirplanilha(caminho);
    } catch (const std::exception& e) {
        // ModeloDaPlanilhaError stores its text as UTF-8, hence the explicit conversion back.
        mostrarerro(QString::fromUtf8(e.what()), unidade, this);
    }
}
