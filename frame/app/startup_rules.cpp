/*
 * Works out which month the program starts in and supplies the SQL text around that choice. The
 * date functions depend on their arguments alone and never touch the database. The sqlinicio
 * functions only return statements, so binding the named parameters and running them falls to the
 * caller.
 */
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
    // With today in May 2024, a stored 2024-04-01 gives Mover; a stored date in May or later falls
    // through and keeps the default Manter.
    if (mesDeHoje > *ultimoMesAberto) {
        d.acao = DecisaoCompetencia::Acao::Mover;
        // Kept as stored, not cut to the first day, because moveromes matches mesmac by equality.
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
    // The pattern only counts digits, so 13/2024 and 00/2024 get this far and are refused here.
    if (mes < 1 || mes > 12 || ano < 1900) return std::nullopt;
    return QDate(ano, mes, 1);
}

QString mesAnoProposto(const QDate& competencia) { return competencia.toString("MM/yyyy"); }

namespace sqlinicio {
QString ultimomesaberto() {
    // Descending order puts the latest open month in the first row.
    return "select coalesce (mesmac, null) as ultimo  from mes "
           "where mesmac is not null and mesmac <> '1899.12.30' and messit=0 order by mesmac desc ";
}
QString moveromes() {
    return "update mes set mesmac=:mac where mesmac=:ant ";
}
QString abrirmes() {
    // A row that already has this mesmac is updated instead of duplicated, which sets its messit
    // and esocial back to 0.
    return "update or insert into mes (mesmac, messit, esocial) values (:mesmac, 0, 0) matching (mesmac) ";
}
QString usuariodologin() {
    return "select * from usuarios where usu_login=:login and ativo=1 ";
}
QString algumempregador() {
    return "select first 1 codigo from empreg where codigo > 0 ";
}
} // namespace sqlinicio
