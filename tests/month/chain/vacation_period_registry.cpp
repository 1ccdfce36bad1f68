// The acquisition period of the month's vacation typed in the worker registry's vacation tab (apart
// from the vacation calculation, whose statements share names with the tab's).
#include "frame/data/dataset.h"
#include "frame/data/write_transaction.h"
#include "registries/workers/vacations/vacations.h"
#include "tests/month/chain/vacation_termination_month.h"

#include <stdexcept>

// Fills the vacation tab's fields as text, turns them into values with ferias and has them checked
// against the worker's admission date and the competence before anything is written. An unknown
// name, a worker absent from the tab's query or a refused check throws std::runtime_error. The
// write and the optional closing of the period share one transaction.
void registrarperiodoaquisitivo(MesDoEscritorio& m, const QString& nome, const QDate& inicio, const QDate& iniciogozo,
                                const QDate& fimgozo, bool baixado) {
    const int codigo = m.codigos.value(nome);
    if (codigo == 0) throw std::runtime_error((nome + " is not a worker of the month").toStdString());
    RecordValues digitado;
    // Each field of the tab first gets a neutral entry, "0" for a list and empty text otherwise,
    // so ferias receives the whole tab.
    for (const RecordField& f : camposferias())
        digitado.set(f.widgetName(), f.kind == FieldKind::List ? "0" : "");
    digitado.set("feripa", inicio.toString("dd/MM/yyyy"));
    if (iniciogozo.isValid()) {
        digitado.set("ferig1", iniciogozo.toString("dd/MM/yyyy"));
        digitado.set("ferfg1", fimgozo.toString("dd/MM/yyyy"));
    }
    const RecordValues v = ferias(digitado);
    Dataset f(m.tdm.zco);
    f.setSql(sqltrabalhadorferias());
    f.setParam("emp", m.empregador);
    f.setParam("cod", m.empresa);
    f.setParam("fun", codigo);
    f.open();
    if (f.isEmpty()) throw std::runtime_error((nome + " is not in the vacation tab").toStdString());
    const QDate admissao = f.field("funadm").asDate();
    const QString conta = f.field("functa").asString();
    m.tdm.zco.endRead();
    const Refusals recusas = verificarferias(v, admissao, m.competencia);
    if (!recusas.isEmpty())
        throw std::runtime_error((nome + ": " + messagesOf(recusas).join(" | ")).toStdString());
    runWrite(m.tdm.zco, [&] {
        gravarferias(m.tdm.zco, m.empresa, codigo, conta, m.competencia, v);
        // The closing comes after gravarferias because it addresses the period by the start date
        // just saved.
        if (baixado) baixarperiodo(m.tdm.zco, m.empresa, codigo, inicio, false, m.competencia);
    });
}
