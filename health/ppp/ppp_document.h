#pragma once
#include "frame/report/report_document.h"
#include "frame/report/report_layout.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

class Connection;
struct TrabalhadorPpp;

// The printed PPP of a worker: its options (table ppp), the document "  PERFIL PROFISSIOGRAFICO
// PREVIDENCIÁRIO - PPP" (Tffrtppp) and the delivery receipt "  RECIBO DE ENTRAGA PPP" (Tffrtrep) that follows
// it in the same preview. The writes run in the caller's WriteTransaction.

// "NA", "BR", "PDH": field 5, BR/PDH (pppbrp 0, 1, 2).
const QStringList& opcoesbrpdh();

struct OpcoesDoPpp {
    QDate pppemi; // invalid: none
    int pppbrp = 0;
    QString ppprrv = "NA";
    QString pppobs;
    QString pppte1, ppprg1, pppte2, ppprg2;
};

// The worker's options row; false when there is none.
bool lerppp(Connection& conexao, int estabelecimento, int funcod, OpcoesDoPpp* opcoes);
// The first opening for a worker: the row with the issue date, "NA" for BR/PDH and for the regime.
void criarppp(Connection& conexao, int estabelecimento, int funcod, const QDate& emissao);
// Saves the options before printing (an empty regime becomes "NA").
void gravarppp(Connection& conexao, int estabelecimento, int funcod, const OpcoesDoPpp& opcoes);

// Printed forms of the document's numbers.
QString nitdoppp(const QString& nit);                       // "10987654321" -> "109.87654.32-1"
QString inscricaodoppp(const QString& inscricao, int tipo);  // tipo 1 CEI "12.345.678.901-2", else CNPJ
QString conselhodoppp(const QString& registro);             // 1 to 9 characters "987" -> "0000009/87"
QString cpfdoppp(const QString& cpf);                    // "12345678909" -> "123.456.789-09"
QString tipoderisco(int rfrtip);                            // 0 "Fis" ... 8 "Aus"
// The height of a risk factor's line from the trimmed lengths of its factor, intensity and technique, or
// the previous line's height when the factor and the technique are both empty.
int alturadofator(int fator, int intensidade, int tecnica, int anterior);

struct CatDoPpp {
    QString dataem, catnum;
};
struct PeriodoDoPpp {
    QString inicio, fim; // as printed: a blank date "___/___/_____"
    QString inscricao, setor, cargo, funcao, cbo, exposicao;
    QString tipo, epc, epi, fator, intensidade, ca, tecnica, atividades;
};
struct ResponsavelDoPpp {
    QString inicio, fim, nit, conselho, nome;
};

// Everything the document and the receipt print.
struct DadosDoPpp {
    // The worker.
    QString funnom, funpis, funcpf, funnct, functp, funser, funadm, uf;
    int funsex = 0;
    // The establishment.
    QString empnom, empcgm, empcnf;
    int emptip = 0;
    OpcoesDoPpp opcoes;
    QList<CatDoPpp> cats;
    QList<PeriodoDoPpp> periodos; // section 13 and 14; one line from the admission when there are none
    QList<PeriodoDoPpp> fatores;  // section 15; likewise
    // Box 15.9: each of its five statements answered "S" only when every listed factor holds 1 for that
    // check (medpro, cndfun, przval, pertrc, higien), else "N".
    QStringList requisitos;
    QList<ResponsavelDoPpp> ambientais, biologicos, empresa; // kinds 1, 2 and 0; one blank line when none
};

// Reads the document of the worker of establishment `estabelecimento` (employer `empregador`, cost-centre
// plan `plano`), with the options saved for him. Throws DatabaseError.
DadosDoPpp lerdadosdoppp(Connection& conexao, int empregador, int estabelecimento, int plano,
                         const TrabalhadorPpp& trabalhador);

// The receipt's text with its placeholders replaced.
QString textodorecibo(const DadosDoPpp& dados);

class Tffrtppp : public ReportLayout {
public:
    explicit Tffrtppp(const DadosDoPpp& dados);
    QString caption = "  PERFIL PROFISSIOGRAFICO PREVIDÊNCIÁRIO - PPP";
};

class Tffrtrep : public ReportLayout {
public:
    explicit Tffrtrep(const DadosDoPpp& dados);
    QString caption = "  RECIBO DE ENTRAGA PPP";
};

// The document followed by the receipt, in one set of pages.
ReportDocument documentodoppp(const DadosDoPpp& dados);
