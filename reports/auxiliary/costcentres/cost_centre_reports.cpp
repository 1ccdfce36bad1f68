/*
 * Prints the cost centres of a plan in a one-line or a block model, and the free text of a single
 * taker. The options dialog turns the chosen button into a model, montarrelatoriodecentros adds
 * the plan's name to the title, and the layout copies rows out of the caller's dataset when
 * printing starts. That dataset is borrowed by both dialog and layout, so it must outlive them,
 * and its current row decides what the selected-centre model prints.
 */
#include "reports/auxiliary/costcentres/cost_centre_reports.h"

#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/report/report_data.h"
#include "frame/report/report_preview.h"
#include "frame/routines/date_routines.h"
#include "frame/services/messages.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The order in which beforePrint fills each row; the layout finds the values by these names.
const QStringList colunasdacontas = {"PCCCOD", "PCCCTA", "TIPO",   "PCCNOM", "PCCNIV", "TOMTIP", "TOMMAT",
                                     "TOMEND", "TOMNUM", "TOMBAI", "TOMCEP", "TOMCID", "TOMEST", "TOMGPS",
                                     "TOMCTE", "TOMPTE", "TOMCFP", "TOMRAT"};

// Pads the formatted amount on the left to six characters so that short percentages take equal
// room; longer ones are not cut. Text that does not parse as an amount is printed as it came.
QString comzeros(const QString& valor) {
    const auto m = Money::parse(valor.trimmed());
    return m ? m->format(",0.00").rightJustified(6) : valor;
}

} // namespace

// The kind is the index into the texts: " 1 " is trimmed and gives "TOMADOR DE SERVIÇOS (150)".
// Text that is no number, or a number outside 0 to 5, such as "6", comes back untouched.
QString tipodotomadorimpresso(const QString& tomtip) {
    static const char* const textos[] = {"CENTRO DE CUSTOS (115)",  "TOMADOR DE SERVIÇOS (150)",
                                         "OBRA PROPRIA (155)",      "AVULSO PORTUÁRIO (130)",
                                         "AVULSO NÃO PORTUÁRIO (135)", "COOPERATIVA (211)"};
    bool ok = false;
    const int tipo = tomtip.trimmed().toInt(&ok);
    if (!ok || tipo < 0 || tipo > 5) return tomtip;
    return QString::fromUtf8(textos[tipo]);
}

// Cuts the number by position and does not check its length. For a kind other than 0,
// "123456789012" becomes "Cei: 12.345.678/901-2". The number must come without punctuation, or the
// cuts fall in the wrong places.
QString inscricaodotomador(const QString& tomtip, const QString& tommat) {
    const QString n = tommat.trimmed();
    if (n.isEmpty()) return {};
    if (tomtip.trimmed() == "0")
        return "Cnpj: " + n.mid(0, 2) + "." + n.mid(2, 3) + "." + n.mid(5, 3) + "/" + n.mid(8, 4) + "-" + n.mid(12, 2);
    return "Cei: " + n.mid(0, 2) + "." + n.mid(2, 3) + "." + n.mid(5, 3) + "/" + n.mid(8, 3) + "-" + n.mid(11, 1);
}

// The label and the street are joined without a test, so an empty row still prints "Endereço: ".
// Each later part brings its own separator: "Rua A", "10", "Centro", "Recife" and "PE" give
// "Endereço: Rua A, 10 Centro Recife/PE".
QString enderecodotomador(const ReportRow& r) {
    QString t = "Endereço: " + r.value("TOMEND").trimmed();
    const QString numero = r.value("TOMNUM").trimmed();
    if (!numero.isEmpty() && numero != "0") t += ", " + numero;
    if (!r.value("TOMBAI").trimmed().isEmpty()) t += " " + r.value("TOMBAI").trimmed();
    if (!r.value("TOMCEP").trimmed().isEmpty()) t += "  CEP: " + r.value("TOMCEP").trimmed();
    if (!r.value("TOMCID").trimmed().isEmpty()) t += " " + r.value("TOMCID").trimmed();
    if (!r.value("TOMEST").trimmed().isEmpty()) t += "/" + r.value("TOMEST").trimmed();
    return t;
}

Tffrtpcc::Tffrtpcc(Dataset& contas, ModeloDeCentros modelo)
    : Tffortes(&dm->zco), contas_(contas), modelo_(modelo) {
    caption = "  CENTRO DE CUSTOS";
    const QFont fonte = reportFont("Tahoma", 9);
    // The simple model is a table with headings and ends the constructor here; the two complete
    // models share the block layout below and have no column header.
    if (modelo == ModeloDeCentros::Simplificado) {
        columnHeader.height = 18;
        columnHeader.label(QRectF(0, 1, 40, 15), "Cód").withFont(fonte);
        columnHeader.label(QRectF(50, 1, 90, 15), "Conta").withFont(fonte);
        columnHeader.label(QRectF(150, 1, 40, 15), "Tipo").withFont(fonte);
        columnHeader.label(QRectF(200, 1, 400, 15), "Descrição").withFont(fonte);
        columnHeader.label(QRectF(610, 1, 40, 15), "Nível").withFont(fonte);
        columnHeader.line(QLineF(0, 17, page.contentWidth(), 17));
        data.detail.height = 14;
        data.detail.field(QRectF(0, 0, 40, 14), "PCCCOD").withFont(fonte).aligned(Qt::AlignRight);
        data.detail.field(QRectF(50, 0, 90, 14), "PCCCTA").withFont(fonte);
        data.detail.computed(QRectF(150, 0, 40, 14), [](const ReportRow& r) { return r.value("TIPO").trimmed(); })
            .withFont(fonte);
        data.detail.field(QRectF(200, 0, 400, 14), "PCCNOM").withFont(fonte);
        data.detail.field(QRectF(610, 0, 40, 14), "PCCNIV").withFont(fonte).aligned(Qt::AlignRight);
        return;
    }
    // Five text lines of height 14 start every 15 units, from 0 to 60, and the rule at 77
    // separates one centre from the next within the 80 of the band.
    data.detail.height = 80;
    auto& d = data.detail;
    d.computed(QRectF(0, 0, 450, 14), [](const ReportRow& r) { return "Nome: " + r.value("PCCNOM").trimmed(); })
        .withFont(fonte);
    d.computed(QRectF(460, 0, 250, 14), [](const ReportRow& r) { return tipodotomadorimpresso(r.value("TOMTIP")); })
        .withFont(fonte);
    d.computed(QRectF(0, 15, 700, 14),
               [](const ReportRow& r) {
                   return "Código: " + r.value("PCCCOD").trimmed() + "   Conta: " + r.value("PCCCTA").trimmed() +
                          "   Nível: " + r.value("PCCNIV").trimmed();
               })
        .withFont(fonte);
    d.computed(QRectF(0, 30, 700, 14),
               [](const ReportRow& r) { return inscricaodotomador(r.value("TOMTIP"), r.value("TOMMAT")); })
        .withFont(fonte);
    d.computed(QRectF(0, 45, 700, 14), [](const ReportRow& r) { return enderecodotomador(r); }).withFont(fonte);
    d.computed(QRectF(0, 60, 700, 14),
               [](const ReportRow& r) {
                   return "Código Gps: " + r.value("TOMGPS").trimmed() + "   Código 3ºs: " +
                          r.value("TOMCTE").trimmed() + "   % 3ºs: " + comzeros(r.value("TOMPTE")) +
                          "   Código Fpas: " + r.value("TOMCFP").trimmed() + "   % RAT: " +
                          comzeros(r.value("TOMRAT"));
               })
        .withFont(fonte);
    d.line(QLineF(0, 77, page.contentWidth(), 77));
}

// Builds a table of strings from the dataset at print time. A closed or empty dataset gives a
// source with the columns and no rows.
void Tffrtpcc::beforePrint() {
    Tffortes::beforePrint();
    auto fonte = std::make_shared<TableSource>(colunasdacontas);
    if (contas_.isOpen() && !contas_.isEmpty()) {
        const auto linha = [&] {
            QStringList v;
            // A column the dataset lacks becomes an empty string, so each row keeps one value per
            // column and the later ones do not shift.
            for (const QString& c : colunasdacontas)
                v << (contas_.hasField(c) ? contas_.field(c).asString() : QString());
            fonte->addRow(v);
        };
        // Only the current row is wanted, so the cursor must not be moved before this point.
        if (modelo_ == ModeloDeCentros::CompletoSelecionado) {
            linha();
        } else {
            // The dataset belongs to the caller, so its position is kept and put back after the
            // walk. Inside this block the name hides the global function atual().
            const int atual = contas_.row();
            for (contas_.first(); !contas_.eof(); contas_.next())
                linha();
            contas_.setRow(atual);
        }
    }
    setSource(fonte);
}

// The three buttons share the group as parent, which makes them exclude one another. The simple
// model starts checked, so there is a choice even if the user only presses the print button.
Tfopcpcc::Tfopcpcc(Dataset& contas, QWidget* parent)
    : ModalForm("fopcpcc", "  OPÇÕES DE IMPRESSÃO", parent), contas_(contas) {
    auto* grupo = new QGroupBox(this);
    grupo->setObjectName("modeloselecionado");
    completotodos = new QRadioButton("CADASTRO COMPLETO (TODOS)", grupo);
    completoselecionado = new QRadioButton("CADASTRO COMPLETO (CENTRO SELECIONADO)", grupo);
    simplificado = new QRadioButton("CADASTRO SIMPLIFICADO", grupo);
    simplificado->setChecked(true);
    auto* lg = new QVBoxLayout(grupo);
    lg->addWidget(completotodos);
    lg->addWidget(completoselecionado);
    lg->addWidget(simplificado);
    imprimir = new QPushButton("&Imprimir", this);
    imprimir->setObjectName("imprimir");
    auto* l = new QVBoxLayout(this);
    l->addWidget(grupo);
    l->addWidget(imprimir);
    connect(imprimir, &QPushButton::clicked, this, &Tfopcpcc::imprimirClick);
}

// The simple model is also the fallback when neither complete button is checked.
ModeloDeCentros Tfopcpcc::modelo() const {
    if (completotodos->isChecked()) return ModeloDeCentros::CompletoTodos;
    if (completoselecionado->isChecked()) return ModeloDeCentros::CompletoSelecionado;
    return ModeloDeCentros::Simplificado;
}

// Only the title comes from the plan's number; the rows are those of the dataset, so the caller
// must pass the accounts of that same plan. The month is cleared because a registry print has no
// competence.
std::unique_ptr<Tffrtpcc> montarrelatoriodecentros(Dataset& contas, ModeloDeCentros modelo, int plano) {
    Dataset q(dm->zco);
    q.setSql("select cc0nom from cc0 where cc0cod=:cod ");
    q.setParam("cod", plano);
    q.open();
    auto layout = std::make_unique<Tffrtpcc>(contas, modelo);
    layout->nomedorelatorio = "Cadastro Centro de Custos (" + q.field("cc0nom").asString().trimmed() + ")";
    layout->mesextenso.clear();
    return layout;
}

std::unique_ptr<Tffrtpcc> Tfopcpcc::montar() {
    return montarrelatoriodecentros(contas_, modelo(), atual().codigoselecionado);
}

void Tfopcpcc::imprimirClick() {
    try {
        auto layout = montar();
        // The plan's name is already in the title by now, so the read it needed can end before the
        // preview opens.
        dm->zco.endRead();
        previewReport(*layout, this);
    } catch (const DatabaseError& e) {
        dm->zco.endRead();
        mostrarerro(e.message(), "uopcpcc", this);
    }
    // Reached after a preview and after a reported database error alike, so the dialog closes in
    // both cases.
    accept();
}

// Keeps its own copy of the text, so no dataset is needed while it prints; the connection goes
// only to the base report.
Tffrtpcch::Tffrtpcch(const QString& conta, const QString& texto) : Tffortes(&dm->zco), texto_(texto) {
    caption = "  HISTORICO CENTRO DE CUSTOS";
    nomedorelatorio = "HISTÓRICO " + conta;
    mesextenso = mesdacompetencia(atual().competenciaatual);
    data.detail.height = 15;
    data.detail.memoField(QRectF(0, 0, page.contentWidth(), 15), "PCCHIS").withFont(reportFont("Tahoma", 10));
}

// The text is offered as a table of one row and one column, named like the memo field of the
// constructor.
void Tffrtpcch::beforePrint() {
    Tffortes::beforePrint();
    auto fonte = std::make_shared<TableSource>(QStringList{"PCCHIS"});
    fonte->addRow({texto_});
    setSource(fonte);
}

void imprimirhistoricodotomador(const QString& conta, const QString& texto, QWidget* dono) {
    try {
        Tffrtpcch layout(conta, texto);
        previewReport(layout, dono);
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), "upccinfo", dono);
    }
}
