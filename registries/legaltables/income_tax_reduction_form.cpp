/*
 * Keeps the table irr, whose rows each hold, for the month in which they start, the limits and
 * terms of an income-tax reduction. One field list drives the checks, the form's editors and the
 * reading of typed values. A save goes from the typed values through verificarreducaoirf and a
 * confirmation to gravarreducaoirf, after which the grid is reopened on the written row. The
 * factor travels as text the whole way, with a comma on screen and a dot in the database.
 */
#include "registries/legaltables/income_tax_reduction_form.h"

#include "db/creator/reference_lists.h"
#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/data/connection.h"
#include "frame/data/data_grid.h"
#include "frame/services/messages.h"
#include "registries/legaltables/band_table.h"

#include <QGridLayout>
#include <QPushButton>
#include <QRegularExpression>

Tfcadirr* fcadirr = nullptr;

// The column names here double as keys for RecordValues, the SQL parameters and the form's
// widgets, so renaming one means changing all of these together.
RecordFields camposreducaoirf() {
    return {dateField("irrmac", "Competência Inicial"), amountField("irrisn", "Isento Até"),
            amountField("irrlim", "Redução Até"), amountField("irrcon", "Parcela Fixa"),
            textField("irrfat", "Fator Sobre a Renda", 12)};
}

// Accepts one to six digits, optionally followed by a comma or dot and one to six decimals. "
// 0,133145 " gives "0.133145", while ",5", "-1" and "1.234,5" give an empty text. The same
// function serves the check and the write, so what passes the first is what the second sends.
QString fatordareducao(const QString& digitado) {
    static const QRegularExpression numero("^\\d{1,6}([.,]\\d{1,6})?$");
    const QString t = digitado.trimmed();
    if (!numero.match(t).hasMatch()) return {};
    return QString(t).replace(',', '.');
}

Refusals verificarreducaoirf(const RecordValues& valores) {
    const RecordFields campos = camposreducaoirf();
    Refusals r = checkTyped(campos, valores);
    // A missing competence is reported only when checkTyped found nothing, so a date it already
    // refused does not get a second refusal.
    if (r.isEmpty() && !valores.date("irrmac").isValid())
        r << Refusal{"Informe a Competência a Partir da Qual a Redução Vale", "irrmac"};
    // The factor is checked even when other fields were refused, so both problems reach the user
    // at once. An empty factor is refused here too.
    if (fatordareducao(valores.text("irrfat")).isEmpty())
        r << Refusal{"Informe o Fator Sobre a Renda Como Número de Até 6 Casas Decimais (Ex.: 0,133145)",
                     "irrfat"};
    // The amounts are compared only after everything has parsed, because the comparisons below
    // need real values.
    if (!r.isEmpty()) return r;
    for (const char* c : {"irrisn", "irrlim", "irrcon"})
        if (valores.amount(c).isNegative())
            return {{"Os Valores da Redução do Imposto de Renda Não Podem Ser Negativos", c}};
    // Equal limits pass: with 5000.00 exempt, an upper limit of 5000.00 is accepted and 4999.99 is
    // refused.
    if (valores.amount("irrlim") < valores.amount("irrisn"))
        return {{"O Limite Superior da Redução do Imposto de Renda Não Pode Ser Menor Que o Limite de Isenção",
                 "irrlim"}};
    return r;
}

// Expects values that verificarreducaoirf let through, since it does not look at refusals itself.
void gravarreducaoirf(Connection& conexao, const RecordValues& valores) {
    const QDate d = valores.date("irrmac");
    Dataset q(conexao);
    // Matching on irrmac makes a second save for the same month change the existing row instead of
    // adding one. The inner cast makes the factor's parameter a text, and the outer one turns it
    // into a number with six decimals, so no amount type cuts it on the way.
    q.setSql("update or insert into irr (irrmac, irrisn, irrlim, irrcon, irrfat) "
             "values (:irrmac, :irrisn, :irrlim, :irrcon, cast(cast(:irrfat as varchar(24)) as numeric(18,6))) "
             "matching (irrmac)");
    // Any day of a month leads to the same key: 15/03/2026 is stored as 01/03/2026. Without this,
    // two days of one month would make two rows.
    q.setParam("irrmac", QDate(d.year(), d.month(), 1));
    for (const char* c : {"irrisn", "irrlim", "irrcon"})
        q.setParam(c, valores.amount(c));
    q.setParam("irrfat", fatordareducao(valores.text("irrfat")));
    q.exec();
    marcartabeladigitada(conexao, referencelists::parte::reducao, d);
}

Tfcadirr::Tfcadirr(QWidget* parent)
    : ModalForm("fcadirr", "REDUÇÃO DO IMPOSTO DE RENDA RETIDO (LEI 15.270/2025)", parent), linhas(dm->zco) {
    setGlobal(fcadirr);
    // The save action set here and the button connected below both lead to gravarClick, so the
    // checks and the question are the same for either.
    setSave([this] { gravarClick(); });
    closeOnDone(linhas);
    auto* l = new QGridLayout(this);
    grade = new DataGrid(this);
    grade->setObjectName("grade");
    grade->setColumns({{"irrmac", "Competência", 90},
                       {"irrisn", "Isento Até", 100},
                       {"irrlim", "Redução Até", 100},
                       {"irrcon", "Parcela Fixa", 100},
                       {"irrfat", "Fator", 90}});
    l->addWidget(grade, 0, 0, 1, 5);
    kit_.build(l, camposreducaoirf(), 5);
    BitBtn1 = new QPushButton("[F4] Gravar", this);
    BitBtn1->setObjectName("BitBtn1");
    l->addWidget(BitBtn1, l->rowCount(), 4);
    connect(BitBtn1, &QPushButton::clicked, this, [this] { gravarClick(); });
    setHome(grade);

    // The factor read as text: an amount keeps four decimals, the factor has six.
    linhas.setSql("select irrmac, irrisn, irrlim, irrcon, cast(irrfat as varchar(24)) as irrfat from irr "
                  "order by irrmac desc");
    linhas.setKeyFields("irrmac");
    for (const char* c : {"irrisn", "irrlim", "irrcon"})
        linhas.setDisplayFormat(c, ",0.00");
    // Changes the shown text only; the dataset still holds the factor with a dot, which is why
    // mostrarlinha converts it again for the editor.
    linhas.setDisplayText("irrfat", [](const Field& f) { return f.asString().replace('.', ','); });
    grade->setDataset(&linhas);
    // Moving through the grid refills the editors from the row reached, replacing whatever was
    // typed and not yet saved.
    connect(&linhas, &Dataset::currentRowChanged, this, [this] { mostrarlinha(); });
}

void Tfcadirr::primeiraExibicao() {
    abrirconsulta(linhas, "ucadirr", this);
    mostrarlinha();
}

// With no row to show, the editors stay as they are, so a first row can be typed into an empty
// table.
void Tfcadirr::mostrarlinha() {
    if (!linhas.isOpen() || linhas.isEmpty()) return;
    kit_.load(linhas);
    // Must follow the load, because it overwrites the factor the load put there: "0.133145"
    // becomes "0,133145".
    definir("irrfat", linhas.field("irrfat").asString().replace('.', ','));
}

void Tfcadirr::gravarClick() {
    // The values are read once, so the row that is written is exactly the one that was checked and
    // confirmed.
    const RecordValues valores = kit_.values(camposreducaoirf());
    if (!mostrarrecusas(verificarreducaoirf(valores))) return;
    if (!confirmar(atual().titulosistema, "Confirma Gravar a Redução do Imposto de Renda a Partir Desta "
                                          "Competência?"))
        return;
    // On failure the typed values stay in the editors and the list is not reloaded, so the user
    // can correct them and save again.
    if (!gravarnobanco(dm->zco, "ucadirr", this, [&] { gravarreducaoirf(dm->zco, valores); })) {
        focar("irrlim");
        return;
    }
    const QDate d = valores.date("irrmac");
    linhas.open();
    // The row is searched by the first day of the month, the form in which it was stored; the
    // typed day might match nothing.
    linhas.locate("irrmac", {QDate(d.year(), d.month(), 1)});
    mostrarlinha();
    focarcampo(grade);
}
