#include "frame/app/startup_rules.h"

#include <QRegularExpression>

namespace {
QDate primeiroDia(const QDate& d) { return QDate(d.year(), d.month(), 1); }
} // namespace

DecisaoCompetencia decidirCompetencia(const std::optional<QDate>& ultimoMesAberto, const QDate& hoje) {
    DecisaoCompetencia d;
    const QDate mesDeHoje = primeiroDia(hoje);
    if (!ultimoMesAberto || !ultimoMesAberto->isValid()) {
        d.acao = DecisaoCompetencia::Acao::Inserir;
        d.competencia = mesDeHoje;
        return d;
    }
    if (mesDeHoje > *ultimoMesAberto) {
        d.acao = DecisaoCompetencia::Acao::Mover;
        d.anterior = *ultimoMesAberto;
        d.competencia = mesDeHoje;
        return d;
    }
    d.competencia = primeiroDia(*ultimoMesAberto);
    return d;
}

std::optional<QDate> mesAnoInformado(const QString& resposta) {
    // Month in characters 1-2 and year in 4-7, as typed over the proposed "MM/yyyy".
    static const QRegularExpression formato(R"(^\s*(\d{2})/(\d{4})\s*$)");
    const auto m = formato.match(resposta);
    if (!m.hasMatch()) return std::nullopt;
    const int mes = m.captured(1).toInt();
    const int ano = m.captured(2).toInt();
    if (mes < 1 || mes > 12 || ano < 1900) return std::nullopt;
    return QDate(ano, mes, 1);
}

QString mesAnoProposto(const QDate& competencia) { return competencia.toString("MM/yyyy"); }
