/*
 * Prepares a set of queries that share the main data module's connection and keeps the dependent
 * ones in step with their masters. The constructor fixes refresh keys and display formats, then
 * connects two signals: a change of shift row reloads the daily journeys, and a reset that leaves
 * the workers closed also closes their details. Small static routines turn 0 and 1 into NÃO and
 * SIM with an alignment, and vincular attaches such a text to a column.
 */
#include "frame/app/second_data_module.h"

#include "frame/core/current_values.h"

Tdm2* dm2 = nullptr;

namespace {
void formats(Dataset& q, const QString& format, const QStringList& columns) {
    for (const QString& c : columns)
        q.setDisplayFormat(c, format);
}

Tdm2::TextoSimNao simounao(const QVariant& valor, Qt::Alignment alinhamento) {
    Tdm2::TextoSimNao r{QString(), alinhamento};
    if (valor.isNull() || !valor.isValid()) return r;
    bool ok = false;
    // The value is read through its text, so the number 1 and the text " 1 " both give SIM, while
    // "abc" fails the conversion and 2 matches neither case; both leave the text empty.
    const qlonglong n = valor.toString().trimmed().toLongLong(&ok);
    if (!ok) return r;
    if (n == 0) r.texto = "NÃO";
    if (n == 1) r.texto = "SIM";
    return r;
}
} // namespace

Tdm2::Tdm2(Tdm& principal, QObject* parent) : QObject(parent), principal_(principal) {
    funcionarios.setKeyFields("funemp,funcod");
    funcionarios.setDisplayFormat("funsal", ",0.00");
    formats(dmensal, ",0.00", {"digqtd", "digpct", "dighrs", "digval"});
    turnos.setKeyFields("empreg,turcod");
    turnos.setDisplayFormat("turdsr", ",0.00");
    jornadamensal.setKeyFields("tmecod,tmemac,tmedia");
    cferias.setKeyFields("feremp,fercod,feripa");
    formats(cferias, ",0.00", {"ferhfa", "ferdfa"});
    fergozo.setKeyFields("feripa,ferper");
    calculos.setDisplayFormat("calval", ",0.00");
    calculos2.setDisplayFormat("calval", ",0.00");
    cmensal.setDisplayFormat("calval", ",0.00");
    formats(faltas, ",0.00", {"calhrs", "calqtd", "calval"});
    formats(medias, ",0.00",
            {"calhrs", "calpct", "calval", "caltot", "funsdm1", "funsph1", "funsdm2", "funsph2"});

    // The journeys follow the current shift (a close of the shifts reports a row change too).
    connect(&turnos, &Dataset::currentRowChanged, this, &Tdm2::dsturDataChange);
    // The signal tells only that the rows were reset, so the handler asks whether the query is
    // still open: a reset that leaves it open keeps the details.
    connect(&funcionarios, &Dataset::rowsReset, this, [this] {
        if (!funcionarios.isOpen()) funcionariosAfterClose();
    });
}

Tdm2::~Tdm2() {
    // Cleared only when it still points here, so destroying another instance does not unset the
    // current one.
    if (dm2 == this) dm2 = nullptr;
}

void Tdm2::dsturDataChange() {
    // Closed before the test, so that without a shift row the journeys of the previous shift do
    // not stay on view.
    jornadamensal.close();
    if (!turnos.isOpen() || turnos.isEmpty()) return;
    jornadamensal.setSql(sqljornadamensal());
    // Employer and month are read from the current values at the moment the row changes.
    jornadamensal.setParam("emp", atual().empregadoratual);
    jornadamensal.setParam("cod", turnos.field("turcod").asInteger());
    jornadamensal.setParam("mac", atual().competenciaatual);
    jornadamensal.open();
}

void Tdm2::funcionariosAfterClose() {
    principal_.contratos.close();
    cferias.close();
    afastamentos.close();
    pensao.close();
    cmensal.close();
}

Tdm2::TextoSimNao Tdm2::funcsimounao(const QVariant& valor) {
    return simounao(valor, Qt::AlignLeft);
}
Tdm2::TextoSimNao Tdm2::centrosimounao(const QVariant& valor) {
    return simounao(valor, Qt::AlignLeft);
}
Tdm2::TextoSimNao Tdm2::tiposefip(const QVariant& valor) {
    return simounao(valor, Qt::AlignLeft);
}
Tdm2::TextoSimNao Tdm2::abferias(const QVariant& valor) {
    return simounao(valor, Qt::AlignHCenter);
}
Tdm2::TextoSimNao Tdm2::addecimo(const QVariant& valor) {
    return simounao(valor, Qt::AlignHCenter);
}

void Tdm2::vincular(Dataset& consulta, const QString& coluna, RotinaSimNao rotina) {
    // Only the text is used here; the alignment is left for whoever sets up the grid.
    consulta.setDisplayText(coluna, [rotina](const Field& f) { return rotina(f.value()).texto; });
}

QString sqljornadamensal() {
    return "select * from tme where empreg=:emp and tmecod=:cod and tmemac=:mac order by tmedia ";
}
