/*
 * Reads a list's current row into a LinhaDeEvento and gives the event builders their common steps.
 * A builder can locate the registry row with registrolocalizado, pick the validity with
 * validadedalinha, fill its event and end in gerar. Outcomes travel in EventoMontado, where an
 * empty erro means the event may be sent, so a missing row or a failed generation is left there as
 * text.
 */
#include "esocial/generation/event_builder_support.h"

#include "esocial/generation/esocial_journal.h"
#include "frame/data/dataset.h"

#include <QRegularExpression>

QString digitos(QString t) {
    t.remove(QRegularExpression(QStringLiteral("[^0-9]")));
    return t;
}

QString validadedalinha(Connection& c, const LinhaDeEvento& linha, const QString& validade) {
    if (mododaoperacao(linha.operacao) == mlInclusao) return validade;
    const QString enviada = validadeenviada(c, linha.tabela, linha.emprega, linha.interno);
    return enviada.isEmpty() ? validade : enviada;
}

bool registrolocalizado(Dataset& registro, EventoMontado& montado, const QString& naolocalizado) {
    registro.open();
    if (!registro.isEmpty()) return true;
    montado.erro = naolocalizado;
    return false;
}

QString tabeladerubricas(int emprega) {
    return QString::number(emprega);
}

QString identificacaododemonstrativo(int calesp, int funemp, int funcod) {
    return QStringLiteral("%1-%2-%3").arg(calesp).arg(funemp).arg(funcod);
}

// Anything other than exactly "A" or "E" counts as an inclusion, an empty text too, so the
// operation has to arrive trimmed: "A " would become mlInclusao.
TModoLancamento mododaoperacao(const QString& operacao) {
    if (operacao == QLatin1String("A")) return mlAlteracao;
    if (operacao == QLatin1String("E")) return mlExclusao;
    return mlInclusao;
}

// A std::exception from the writer becomes this event's message, so one bad event does not stop
// the others of the batch. The XML and Id are taken only after GerarXML has returned.
void gerar(TeSocialEvento& evento, EventoMontado& montado) {
    try {
        evento.GerarXML();
        montado.xmlassinado = evento.XML();
        montado.idevento = evento.Id;
    } catch (const std::exception& e) {
        montado.erro = QString::fromUtf8(e.what());
        // An exception without text would leave erro empty, which reads as "may be sent"; the
        // event's own validation error stands in for it.
        if (montado.erro.isEmpty()) montado.erro = evento.ErroValidacao;
    }
    montado.alertas = evento.Alertas;
}

namespace {
// A column that only some of the lists carry.
QString textodalista(const Dataset& eventos, const char* campo) {
    return eventos.hasField(campo) ? eventos.field(campo).asString() : QString();
}
int inteirodalista(const Dataset& eventos, const char* campo) {
    return eventos.hasField(campo) ? int(eventos.field(campo).asInteger()) : 0;
}
} // namespace

// The columns read directly must exist in every list; those read through textodalista or
// inteirodalista give an empty text or 0 when the list lacks them.
LinhaDeEvento linhadalista(const Dataset& eventos) {
    LinhaDeEvento l;
    l.tabela = eventos.field("tabela").asString().trimmed();
    l.emprega = int(eventos.field("emprega").asInteger());
    l.interno = eventos.field("interno").asString().trimmed();
    l.descricao = eventos.field("descricao").asString();
    l.operacao = eventos.field("operacao").asString().trimmed();
    l.sequencia = int(eventos.field("sequencia").asInteger());
    l.reciboenvio = textodalista(eventos, "reciboenvio");
    l.empcgc = eventos.field("empcgc").asString();
    // The reinstatements name the establishment reiemp.
    l.funemp = eventos.hasField("funemp") ? inteirodalista(eventos, "funemp") : inteirodalista(eventos, "reiemp");
    l.cadastro = inteirodalista(eventos, "cadastro");
    l.regravar = inteirodalista(eventos, "regravar");
    l.recibo = textodalista(eventos, "recibo").trimmed();
    l.afaseq = inteirodalista(eventos, "afaseq");
    l.ferint = inteirodalista(eventos, "ferint");
    l.codconv = inteirodalista(eventos, "codconv");
    l.funcpf = textodalista(eventos, "funcpf").trimmed();
    l.funpis = textodalista(eventos, "funpis").trimmed();
    return l;
}
