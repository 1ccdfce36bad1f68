#pragma once
#include <QDate>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

class Connection;
class Dataset;

// The establishment's workers without a PIS (the empty text; a null one is not listed), active, in a
// condition up to 82, of kinds 0, 1, 2, 3 and 7, by name, with the registry data and the codings the
// registration file needs (`codcor`, `codtce`, `codesc`, `codciv`, `codsex`) and `fun_pis` masked.
void abrirsempisdonis(Dataset& funcionarios, int emp);

// A worker of the return file and the PIS granted to him.
struct TrabalhadorDoRetornoNis {
    QString funnom;
    QDate funadm;
    QString fun_pis; // "12.05678.901-2"
    QString funpis;  // as read
};
// A refused record of the return, with the texts of its codes.
struct ErroDoRetornoNis {
    int sequencia = 0;
    QString funnom, fun_pis;
    QString campoerro, msgerro; // the field's code (6) and the error's (4)
    QString informacao, descricao, acao, conteudo;
};
struct RetornoNis {
    QList<TrabalhadorDoRetornoNis> funcionarios; // in name order
    QList<ErroDoRetornoNis> erros;
};
// The text of a code of `errosnis` (its description, or what to do), empty when missing.
struct TextoDoCodigoNis {
    QString descricao, acao;
};
using TextosDosCodigosNis = std::function<TextoDoCodigoNis(const QString& codigo)>;
TextosDosCodigosNis textosdeerrosnis(Connection& conexao);

// The return file, line by line: "0195" at 46 a worker (name 54-113, PIS 266-276), "029202" at 46 his
// admission (day, month, year at 54), else an error (code 277-280, field 46-51, content 54-233) unless its
// code is "0000" or its field "090200". None when the file cannot be opened; a read error or a date that is no
// date throws, the records read so far kept in `lido`.
std::optional<RetornoNis> lerretornonis(const QString& arquivo, const TextosDosCodigosNis& textos,
                                        RetornoNis* lido = nullptr);

// A returned worker whose PIS was not written, and why.
struct PisNaoGravado {
    QString funnom, fun_pis;
    QDate funadm;
    QString motivo;
};
struct GravacaoDosPisNis {
    int gravados = 0;
    QList<PisNaoGravado> naogravados; // in the return's order
};
// Writes the PIS of each returned worker into the one registry of establishment `emp` that has no PIS
// and the worker's name (blanks and case aside) and admission date, as the registration file sent them.
// A PIS that fails its check digit, a worker without an admission in the return, one not found or found
// more than once is listed and left untouched. One write: a database error writes nothing and is thrown.
GravacaoDosPisNis gravarpisdoretorno(Connection& conexao, int emp, const QList<TrabalhadorDoRetornoNis>& retornados);
