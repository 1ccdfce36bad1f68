/*
 * Lets the user choose between an analytic and a synthetic listing of the shifts and previews the
 * result. The dialog turns the chosen radio button into a flag, builds the layout over dm2->turnos
 * and hands it to the preview. The layout prints one line per shift; in the analytic form a sub
 * level runs a query for each shift and prints its days below it. The shift rows are read in
 * beforePrint, so the dataset has to live as long as the layout.
 */
#include "reports/auxiliary/shifts/shift_report.h"

#include "frame/app/main_data_module.h"
#include "frame/app/second_data_module.h"
#include "frame/core/current_values.h"
#include "frame/report/report_data.h"
#include "frame/report/report_preview.h"
#include "frame/routines/date_routines.h"
#include "frame/services/messages.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

Tfimptur* fimptur = nullptr;

namespace {
// A field has to be listed here to reach the report. TURCOD is not printed, but the analytic sub
// level needs it as its query key.
const QStringList colunasdoturno = {"TURCOD", "TURNOM", "TURDIN", "TURMEN", "TURMAN", "TURALM", "TURTDE", "TURSDA",
                                    "SEXMAN", "SEXALM", "SEXTDE", "SEXSDA", "SABMAN", "SABALM", "SABTDE", "SABSDA"};
const QStringList colunasdodia = {"TMEDIA", "TMEEXT", "TMEMAN", "TMEALM", "TMETDE", "TMESDA", "TMESEX"};
} // namespace

Tffrttur::Tffrttur(Dataset& turnos, bool analitico)
    : Tffortes(OpcoesDoCabecalho{OrigemDoCabecalho::EstabelecimentoAtual}, &dm->zco), turnos_(turnos),
      analitico_(analitico) {
    caption = "  CADASTRO DE TURNOS";
    nomedorelatorio = "Cadastro de Turnos";
    const QFont fonte = reportFont("Arial", 11);
    const QFont negrito = reportFont("Arial", 11, true);
    columnHeader.height = 18;
    const struct {
        qreal x, w;
        const char* texto;
    } titulos[] = {{0, 150, "Nome do Turno"}, {150, 45, "Dia Inic"},     {195, 60, "Hs Normais"},
                   {260, 160, "Dias Normais"}, {425, 150, "Sexta Feira"}, {580, 140, "Sábado"}};
    for (const auto& t : titulos)
        columnHeader.label(QRectF(t.x, 1, t.w, 15), QString::fromUtf8(t.texto)).withFont(negrito);
    columnHeader.line(QLineF(0, 17, page.contentWidth(), 17));
    data.detail.height = 16;
    data.detail.field(QRectF(0, 0, 150, 15), "TURNOM").withFont(fonte);
    data.detail.field(QRectF(150, 0, 40, 15), "TURDIN").withFont(fonte).aligned(Qt::AlignRight | Qt::AlignVCenter);
    data.detail.field(QRectF(195, 0, 55, 15), "TURMEN", ",0.00").withFont(fonte).aligned(Qt::AlignRight | Qt::AlignVCenter);
    qreal x = 260;
    // Field names are put together from a day prefix and a time suffix, such as "TUR" + "MAN" =
    // TURMAN. The four times of a day are 38 apart and 36 wide, so the first day fills 260 to 410
    // and ends before the next day's title at 425.
    for (const char* dia : {"TUR", "SEX", "SAB"}) {
        qreal c = x;
        for (const char* h : {"MAN", "ALM", "TDE", "SDA"}) {
            data.detail.field(QRectF(c, 0, 36, 15), QString(dia) + h).withFont(fonte);
            c += 38;
        }
        // The comparison goes through QString because dia is a char pointer and the text has to be
        // compared, not the address. The steps lead from 260 to 425 and then to 580, where the
        // titles "Sexta Feira" and "Sábado" stand.
        x += dia == QString("TUR") ? 165 : 155;
    }
    // The synthetic form adds no sub level, so the query for the days is not run at all.
    if (analitico_) {
        // Receives the shift's row and fetches the days of that shift for the current employer and
        // month. The query object ends with the lambda, so its rows are passed on as a snapshot
        // limited to colunasdodia.
        ReportLevel& dias = data.addSubLevel([this](const ReportRow& r) {
            Dataset q(dm->zco);
            q.setSql(sqljornadamensal());
            q.setParam("emp", atual().empregadoratual);
            q.setParam("cod", r.value("TURCOD").toInt());
            q.setParam("mac", atual().competenciaatual);
            q.open();
            return std::shared_ptr<const ReportDataSource>(snapshotOf(q, colunasdodia));
        });
        dias.header.height = 16;
        const struct {
            qreal x;
            const char* texto;
        } t2[] = {{20, "Data"}, {150, "Entrada"}, {210, "Saída"}, {270, "Entrada"}, {330, "Saída"}, {390, "Condição"}};
        for (const auto& t : t2)
            dias.header.label(QRectF(t.x, 0, 80, 15), QString::fromUtf8(t.texto)).withFont(negrito);
        dias.detail.height = 15;
        dias.detail
            .computed(QRectF(20, 0, 80, 14),
                      [](const ReportRow& r) {
                          // The date arrives as ISO text, so 2024-03-05 is printed as 05/03/2024.
                          // Text that is not a valid date gives an empty cell.
                          return QDate::fromString(r.value("TMEDIA"), Qt::ISODate).toString("dd/MM/yyyy");
                      })
            .withFont(fonte);
        dias.detail.field(QRectF(100, 0, 40, 14), "TMEEXT").withFont(fonte);
        qreal c = 150;
        // The positions 150, 210, 270 and 330 repeat those of the two "Entrada" and "Saída" pairs
        // in t2; move both together.
        for (const char* h : {"TMEMAN", "TMEALM", "TMETDE", "TMESDA"}) {
            dias.detail.field(QRectF(c, 0, 55, 14), h).withFont(fonte);
            c += 60;
        }
        dias.detail.field(QRectF(390, 0, 120, 14), "TMESEX").withFont(fonte);
    }
}

void Tffrttur::beforePrint() {
    Tffortes::beforePrint();
    // With the shifts closed, an empty table with the same columns takes their place.
    setSource(turnos_.isOpen() ? snapshotOf(turnos_, colunasdoturno) : std::make_shared<TableSource>(colunasdoturno));
}

Tfimptur::Tfimptur(QWidget* parent) : ModalForm("fimptur", "   IMPRESSÃO TURNOS", parent) {
    setGlobal(fimptur);
    auto* l = new QVBoxLayout(this);
    auto* caixa = new QGroupBox(this);
    auto* lc = new QVBoxLayout(caixa);
    RadioGroup1 = new QButtonGroup(this);
    auto* analitico = new QRadioButton("ANALÍTICO", caixa);
    auto* sintetico = new QRadioButton("SINTÉTICO", caixa);
    // montarrelatorio compares against these ids: 0 means analytic. Swapping them would swap the
    // two reports.
    RadioGroup1->addButton(analitico, 0);
    RadioGroup1->addButton(sintetico, 1);
    // One choice is set from the start, so checkedId has a valid answer even if the user presses
    // the button at once.
    sintetico->setChecked(true);
    lc->addWidget(analitico);
    lc->addWidget(sintetico);
    l->addWidget(caixa);
    prosseguir = new QPushButton("&Prosseguir", this);
    prosseguir->setObjectName("prosseguir");
    l->addWidget(prosseguir);
    connect(prosseguir, &QPushButton::clicked, this, &Tfimptur::prosseguirClick);
}

// The caller owns the returned layout, but dm2->turnos is only referenced by it and has to stay
// alive until the layout is gone.
std::unique_ptr<Tffrttur> Tfimptur::montarrelatorio() const {
    auto layout = std::make_unique<Tffrttur>(dm2->turnos, RadioGroup1->checkedId() == 0);
    layout->mesextenso = mesdacompetencia(atual().competenciaatual);
    layout->nomedorelatorio = "Cadastro de Turnos";
    return layout;
}

// A DatabaseError from building or previewing is shown to the user, and the dialog closes
// afterwards just as it does on success. An exception of another type leaves the method before
// accept is reached.
void Tfimptur::prosseguirClick() {
    try {
        auto layout = montarrelatorio();
        previewReport(*layout, this);
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), "uimptur", this);
    }
    accept();
}
