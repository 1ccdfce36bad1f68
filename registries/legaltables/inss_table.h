#pragma once
#include "frame/data/money.h"
#include "frame/forms/record_fields.h"
#include "frame/forms/refusal.h"

#include <QDate>
#include <QString>

class Connection;

// A band of a legal table as its editors hold it: the band number (0 or below for a new band), the
// upper limit ("Até"), the rate ("Percentual") and, for income tax, the deduction.
struct FaixaTabela {
    int faixa = 0;
    Money ate;
    Money percentual;
    Money deducao;
};

// The fields of a band form that a refused save puts the focus on.
namespace campofaixa {
inline const QString grade = "RxDBGrid1";
inline const QString ate = "vvalor";
inline const QString percentual = "vpercentual";
inline const QString deducao = "vdeducao";
} // namespace campofaixa

constexpr int maximofaixasinss = 4;

// What no law has in a band, refused on its field as the database's rules refuse it: a rate below 0 %
// or above 100 %, a negative limit. Empty when the band is sound.
Refusal conferirvaloresdafaixa(const FaixaTabela& faixa);

// The month's highest INSS band number (0 when there is none). Throws DatabaseError.
int ultimafaixainss(Connection& conexao, const QDate& competencia);

// Leaving "Até": the message that sends the focus back, or an empty text.
QString conferirlimiteinss(Money de, Money ate);

// The checks of a band save, in order (numbers a new band); an empty message lets the band be written.
// Throws DatabaseError.
Refusal conferirfaixainss(Connection& conexao, const QDate& competencia, FaixaTabela& faixa);

// The fields of the INSS band editors ("De", "Até", "Percentual").
const RecordFields& camposfaixainss();
// The band as the checks read it from the typed values (of its editors' fields).
FaixaTabela faixadigitada(int faixa, const RecordValues& digitado);

// Writes the band as typed (gravarfaixadatabela: a new band inserted with start 0, a band read before
// updated over the row as read). Run inside the save's write transaction; throws DatabaseError or
// RowChanged.
void gravarfaixainss(Connection& conexao, const QDate& competencia, int faixa, const RecordValues& digitado,
                     const LoadedRecord& lido);

// Deletes the band and every band above it and commits; on failure rolls back and throws.
void excluirfaixasinss(Connection& conexao, const QDate& competencia, int faixa);

// The INSS complements of the month's ime row.
struct ComplementoInss {
    Money indsf1, indqt1, indsf2, indqt2, indmin;
};

// Writes the five values of the month's ime row, inserted when missing, over the values the window showed
// (`lido`): RowChanged when another user changed them meanwhile. Commits; on failure rolls back and throws.
void gravarcomplementoinss(Connection& conexao, const QDate& competencia, const ComplementoInss& lido,
                           const ComplementoInss& c);
