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

bool registrolocalizado(Connection& c, Dataset& registro, EventoMontado& montado, const QString& naolocalizado) {
    registro.open();
    if (!registro.isEmpty()) return true;
    c.endRead();
    montado.erro = naolocalizado;
    return false;
}

QString tabeladerubricas(int emprega) {
    return QString::number(emprega);
}

TModoLancamento mododaoperacao(const QString& operacao) {
    if (operacao == QLatin1String("A")) return mlAlteracao;
    if (operacao == QLatin1String("E")) return mlExclusao;
    return mlInclusao;
}

void gerar(TeSocialEvento& evento, EventoMontado& montado) {
    try {
        evento.GerarXML();
        montado.xmlassinado = evento.XML();
        montado.idevento = evento.Id;
    } catch (const std::exception& e) {
        montado.erro = QString::fromUtf8(e.what());
        if (montado.erro.isEmpty()) montado.erro = evento.ErroValidacao;
    }
    montado.alertas = evento.Alertas;
}

LinhaDeEvento linhadalista(const Dataset& eventos) {
    LinhaDeEvento l;
    l.tabela = eventos.field("tabela").asString().trimmed();
    l.emprega = int(eventos.field("emprega").asInteger());
    l.interno = eventos.field("interno").asString().trimmed();
    l.descricao = eventos.field("descricao").asString();
    l.operacao = eventos.field("operacao").asString().trimmed();
    l.sequencia = int(eventos.field("sequencia").asInteger());
    l.reciboenvio = eventos.field("reciboenvio").asString();
    l.empcgc = eventos.field("empcgc").asString();
    return l;
}
