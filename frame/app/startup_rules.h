#pragma once
#include <QDate>
#include <QString>

#include <optional>

// What the start does with table `mes`: the competence is the latest open month, moved forward to
// the month of today when it has fallen behind, or written when there is no open month.
struct DecisaoCompetencia {
    enum class Acao { Manter, Mover, Inserir };
    Acao acao = Acao::Manter;
    QDate competencia; // always the first day of a month
    QDate anterior;    // the month row to move (Mover)
};

DecisaoCompetencia decidirCompetencia(const std::optional<QDate>& ultimoMesAberto, const QDate& hoje);

// The answer to "Informe o Mês e Ano Inicial Desejado" ("MM/yyyy"): the first day of that month, or
// nothing when the text is not a month and a year.
std::optional<QDate> mesAnoInformado(const QString& resposta);

// The competence as the start proposes it for a change: "MM/yyyy".
QString mesAnoProposto(const QDate& competencia);

// The statements of the start: the last open month (-> ultimo), moving the month (:mac, :ant), opening
// one (:mesmac), the user of a login (:login) and whether any employer exists (-> codigo).
namespace sqlinicio {
QString ultimomesaberto();
QString moveromes();
QString abrirmes();
QString usuariodologin();
QString algumempregador();
} // namespace sqlinicio
