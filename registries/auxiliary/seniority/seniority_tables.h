#pragma once
#include "frame/data/money.h"
#include "frame/forms/refusal.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

class Connection;
class Dataset;

// The four tables of seniority bands (one, two, three and five years: anu, bie, tri, qui), one family:
// the same columns under four prefixes. Bands are numbered per establishment; the month a band was
// created in is kept but filters nothing. The writes leave the commit to the caller.

enum class TempoDeServico { Anuenio = 0, Bienio = 1, Trienio = 2, Quinquenio = 3 };

// What differs between the members of the family.
struct TabelaDeTempo {
    TempoDeServico tempo;
    QString prefixo;        // "anu": the table and the columns' prefix
    QString legenda;        // "  TABELA DE ANUÊNIO"
    QString unidade;        // "ucadanu"
    QString unidadegeracao; // "uanuaut"
    QString legendageracao; // "  TABELA DE ANUÊNIO AUTOMÁTICA"
    bool somentepositivos;  // percentage and value stored only when above 0 (else 0)
    // The name of the establishment's seniority pay item (a current value).
    QString nomedaverba() const;
};
const TabelaDeTempo& tabeladetempo(TempoDeServico tempo);

struct FaixaDeTempo {
    int faixa = 0;
    QDate limite; // admission limit; invalid: none
    int meses = 0;
    Money percentual;
    Money valor;
    QString descricao;
};

QString sqlfaixasdetempo(const TabelaDeTempo& t); // :emp

// The next band number of the establishment (1 for an empty table).
int proximafaixadetempo(Connection& conexao, const TabelaDeTempo& t, int empresa);
// The band, when it exists.
std::optional<FaixaDeTempo> lerfaixadetempo(Connection& conexao, const TabelaDeTempo& t, int empresa, int faixa);

// The checks of a band's save, in order.
Refusals verificarfaixadetempo(const FaixaDeTempo& f);
// Changes the band when it exists (its month stays), else inserts it in the competence; an empty
// description stores the pay item's name.
void gravarfaixadetempo(Connection& conexao, const TabelaDeTempo& t, int empresa, const FaixaDeTempo& f,
                        const QDate& competencia, const QString& nomedaverba);
void excluirfaixadetempo(Connection& conexao, const TabelaDeTempo& t, int empresa, int faixa);

// The automatic generation of a table's bands.
struct GeracaoDeFaixas {
    QDate limite;
    int intervalo = 0;
    Money percentual;
    Money valor;
    std::optional<int> atemeses; // "Até Mêses" empty: up to 999 months
    QString descricao;
};
Refusals verificargeracao(const GeracaoDeFaixas& g);
// The bands a generation writes: band n up to n × interval − 1 months while that does not pass the
// limit; band 1 earns nothing, band n ≥ 2 (n − 1) × the percentage and the value.
QList<FaixaDeTempo> faixasgeradas(const GeracaoDeFaixas& g, const QString& nomedaverba);
// Replaces every band of the establishment (of any month) by the generated ones.
void gerarfaixasdetempo(Connection& conexao, const TabelaDeTempo& t, int empresa, const GeracaoDeFaixas& g,
                        const QDate& competencia, const QString& nomedaverba);

// Rewriting the descriptions of a range of bands.
Refusals verificarregravacao(int inicial, int final, const QString& descricao);
void regravardescricoes(Connection& conexao, const TabelaDeTempo& t, int empresa, int inicial, int final,
                        const QString& descricao);
