/*
 * Prints how averages are made up, for one worker or for the whole worker list, and shows the rows
 * of one worker in a window. abrirmediasdofuncionario loads the averages, beforePrint copies the
 * rows of dm2->medias into a table with the worker's code and name, and the group on FUNCOD starts
 * a page for each worker. The global mediastodos picks between the two uses: Tfcompmed clears it
 * and prints the rows already open, while imprimirmediastodos sets it for one print, which reloads
 * dm2->medias worker by worker.
 */
#include "reports/vacation/averages_report.h"

#include "calc/monthly/calculation_control.h"
#include "frame/app/main_data_module.h"
#include "frame/app/second_data_module.h"
#include "frame/core/current_values.h"
#include "frame/data/data_grid.h"
#include "frame/data/dataset.h"
#include "frame/forms/form_commands.h"
#include "frame/report/report_data.h"
#include "frame/report/report_preview.h"
#include "frame/routines/date_routines.h"
#include "frame/services/messages.h"

#include <QAction>
#include <QMenu>
#include <QVBoxLayout>

bool mediastodos = false;
Tfcompmed* fcompmed = nullptr;

namespace {
// The first two columns come from the worker list and the rest from the averages, hence mid(2)
// below. acrescentar fills the values in this order, so a new averages column belongs after the
// second place.
const QStringList colunas = {"FUNCOD", "FUNNOM",  "PRONOM", "CALMAC",  "CALMED", "CALHRS",
                             "CALPCT", "FUNSDM1", "CALVAL", "FUNSDM2", "CALTOT"};

// The rows of the open averages of one worker, with his code and name.
void acrescentar(TableSource& tabela, Dataset& medias, const QString& codigo, const QString& nome) {
    const auto linhas = snapshotOf(medias, colunas.mid(2));
    for (int i = 0; i < linhas->rowCount(); ++i) {
        QStringList valores = {codigo, nome};
        for (const QString& c : colunas.mid(2))
            valores << linhas->value(i, c);
        tabela.addRow(valores);
    }
}

QString mesano(const ReportRow& r) {
    // The table holds the date as ISO text: 2024-03-01 prints as 03/2024, and text that is not a
    // date prints as nothing.
    const QDate d = QDate::fromString(r.value("CALMAC"), Qt::ISODate);
    return d.isValid() ? d.toString("MM/yyyy") : QString();
}
} // namespace

// December differs for type 5 alone, which gives 1 in December and 2 in the other months. Types 1
// and 6 give 2 throughout the year, and the remaining types give 1.
int especiedamedia(int tipodecalculo, const QDate& competencia) {
    if (competencia.month() == 12) return tipodecalculo == 1 || tipodecalculo == 6 ? 2 : 1;
    return tipodecalculo == 1 || tipodecalculo == 5 || tipodecalculo == 6 ? 2 : 1;
}

void abrirmediasdofuncionario(Dataset& medias, int empresa, int funcionario, const QDate& resmcr, int tipodecalculo,
                              const QDate& competencia) {
    // The same dataset serves one worker after another and its SQL depends on the calculation
    // type, so it is closed and its old parameters dropped before the new text is set.
    medias.close();
    medias.clearParams();
    medias.setSql(sqlmediasdocalculo(tipodecalculo));
    medias.setParam("emp", empresa);
    medias.setParam("cod", funcionario);
    // Types 4 and 7 look the averages up by the worker's resmcr instead of by competencia.
    medias.setParam("mac", tipodecalculo == 4 || tipodecalculo == 7 ? resmcr : competencia);
    medias.setParam("cal", especiedamedia(tipodecalculo, competencia));
    medias.setParam("esp", tipodecalculo);
    medias.open();
}

QString mesdasmedias(const QDate& competencia) {
    return nomedomes(competencia).trimmed() + "/" + QString::number(competencia.year());
}

Tffrtmed::Tffrtmed() : Tffortes(OpcoesDoCabecalho{OrigemDoCabecalho::EstabelecimentoAtual}, &dm->zco) {
    caption = "  MÉDIAS";
    nomedorelatorio = "COMPOSIÇÃO DE MÉDIAS";
    const QFont fonte = reportFont("Tahoma", 8);
    // The break follows a change of FUNCOD from one row to the next, so the rows of a worker must
    // stay together in the table, as beforePrint adds them.
    ReportGroup& funcionario = data.addGroup("FUNCOD");
    funcionario.newPage = true;
    funcionario.header.height = 36;
    funcionario.header.field(QRectF(0, 0, 500, 16), "FUNNOM").withFont(reportFont("Tahoma", 10));
    struct Coluna {
        const char* titulo;
        const char* campo;
        qreal x, largura;
        const char* formato;
    };
    const Coluna cols[] = {{"Descrição", "PRONOM", 0, 170, ""},       {"Mês/Ano", "CALMAC", 172, 50, ""},
                           {"Tipo", "CALMED", 224, 60, ""},           {"Horas", "CALHRS", 286, 45, ",0.00"},
                           {"Pctl", "CALPCT", 333, 40, ",0.00"},      {"Salário Ant.", "FUNSDM1", 375, 75, ",0.00"},
                           {"Valor Ant.", "CALVAL", 452, 70, ",0.00"}, {"Salário At.", "FUNSDM2", 524, 75, ",0.00"},
                           {"Valor Atual/Média", "CALTOT", 601, 117, ",0.00"}};
    data.detail.height = 14;
    for (const Coluna& c : cols) {
        // An empty format marks a text column, set to the left; a column with a format is taken as
        // a number and set to the right, heading included.
        const bool numero = *c.formato != 0;
        const Qt::Alignment a = (numero ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
        funcionario.header.label(QRectF(c.x, 20, c.largura, 14), c.titulo).withFont(fonte).aligned(a);
        if (QString(c.campo) == "CALMAC")
            data.detail.computed(QRectF(c.x, 0, c.largura, 14), mesano).withFont(fonte);
        else
            data.detail.field(QRectF(c.x, 0, c.largura, 14), c.campo, c.formato).withFont(fonte).aligned(a);
    }
    funcionario.header.line(QLineF(0, 35, page.contentWidth(), 35));
    funcionario.footer.height = 4;
    funcionario.footer.line(QLineF(0, 2, page.contentWidth(), 2));
}

void Tffrtmed::beforePrint() {
    Tffortes::beforePrint();
    auto tabela = std::make_shared<TableSource>(colunas);
    Dataset& f = dm2->funcionarios;
    if (mediastodos) {
        const ValoresAtuais& v = atual();
        if (f.isOpen())
            for (int i = 0; i < f.recordCount(); ++i) {
                // Rows are read by index, so the loop leaves the current row of the worker list
                // alone. dm2->medias, in contrast, is reopened for each worker and ends with the
                // rows of the last one.
                const Field cod(&f, f.columnIndex("funcod"), i);
                const Field nome(&f, f.columnIndex("funnom"), i);
                const Field resmcr(&f, f.columnIndex("resmcr"), i);
                abrirmediasdofuncionario(dm2->medias, v.empresaatual, int(cod.asInteger()), resmcr.asDate(),
                                         v.tipodecalculo, v.competenciaatual);
                acrescentar(*tabela, dm2->medias, cod.asString(), nome.asString());
            }
    } else if (dm2->medias.isOpen() && f.isOpen() && !f.isEmpty()) {
        // The averages must already be open for the current worker; if either dataset is closed,
        // the table stays empty and the report has no rows.
        acrescentar(*tabela, dm2->medias, f.field("funcod").asString(), f.field("funnom").asString());
    }
    setSource(tabela);
}

void Tffrtmed::afterPrint() {
    Tffortes::afterPrint();
}

Tfcompmed::Tfcompmed(QWidget* parent) : ModalForm("fcompmed", "  COMPOSIÇÃO DE MÉDIAS", parent) {
    setGlobal(fcompmed);
    mediastodos = false;
    grade = new DataGrid(this);
    grade->setObjectName("grade");
    grade->setColumns({{"PRONOM", "Descrição", 200},
                       {"CALMAC", "Mês/Ano", 80},
                       {"CALMED", "Tipo da Média", 110},
                       {"CALHRS", "Horas", 60},
                       {"CALPCT", "Pctl", 50},
                       {"FUNSDM1", "Sal. Anterior", 100},
                       {"CALVAL", "Valor Anterior", 110},
                       {"FUNSDM2", "Sal. Atual", 90},
                       {"CALTOT", "Vlr Atual/Média", 120}});
    grade->setDataset(&dm2->medias);
    auto* l = new QVBoxLayout(this);
    l->addWidget(grade);
    QMenu* menu = menudagrade(grade);
    connect(comandodagrade(grade, menu, "imprimir", "IMPRIMIR"), &QAction::triggered, this, &Tfcompmed::imprimirClick);
    setHome(grade);
    resize(grade->columnsWidth() + 40, 400);
}

Tfcompmed::~Tfcompmed() = default;

void Tfcompmed::imprimirClick() {
    try {
        Tffrtmed layout;
        layout.mesextenso = mesdasmedias(atual().competenciaatual);
        previewReport(layout, this);
    } catch (const DatabaseError& e) {
        dm->zco.endRead();
        mostrarerro(e.message(), "ucompmed", this);
    }
}

void imprimirmediastodos(QWidget* dono) {
    mediastodos = true;
    try {
        if (dm2->funcionarios.isOpen()) dm2->funcionarios.first();
        Tffrtmed layout;
        layout.mesextenso = mesdasmedias(atual().competenciaatual);
        previewReport(layout, dono);
    } catch (const DatabaseError& e) {
        dm->zco.endRead();
        mostrarerro(e.message(), "ufrtmed", dono);
    }
    // Reached after a DatabaseError too, since the handler above does not leave the function. A
    // flag left set would make a later print from an open Tfcompmed cover the whole list.
    mediastodos = false;
    dm2->medias.close();
}
