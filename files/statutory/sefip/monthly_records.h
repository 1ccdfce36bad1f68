#pragma once
#include "files/statutory/sefip/sefip_establishment.h"
#include "files/statutory/sefip/sefip_records.h"
#include "frame/data/money.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <QVariant>

#include <functional>
#include <optional>
#include <tuple>

class Connection;

// The month's SEFIP: per establishment, competence, kind of payroll and FPAS code (the run key) the
// records 00, 10 and 12, each worker's record 30 under the collection code of its cost centre or taker,
// and the takers' records 20 and 21 with the guide amounts of the invoices. Each step is a function of
// the rows it reads; the run writes one establishment in one transaction.

// The kind of payroll: the position 0 … 5 of the workbench's choice.
const QStringList& textosdafolha();
// The kinds of calculation of `basefgts` that the kind of payroll sums.
QList<int> especiesdecalculo(int esp);
// The FPAS as the workbench shows it: blanks removed, zero-filled to three ("000" when empty).
QString fpasmostrado(const QString& codigo);
// The collection code of a cost centre's kind `tomtip` (0 when the kind is none).
int codigodorecolhimento(int tomtip);
// The registration under which a cost centre's rows are stored.
QString inscricaodalinha(int tomtip, const QString& tommat, const QString& empcgc);

// What the workbench's parameter fields hold for the run.
struct ParametrosDoMes {
    int esp = 0;
    QString fpa = "000";
    int modalidade = 0;                  // position: 0, 1 or 9 in the file
    int pagamento = 0, pagamentogps = 0; // 0 on time, 1 late
    QDate datapagamento, datapagamentogps;
    Money prodruralfisica, prodruraljuridica, evento, cooperativas, compensacao, retencoes;
    QString compensacaoinicio, compensacaofinal; // MM/AAAA
    int origemevento = 0, alteraend = 0, alterarcnae = 0;
    bool complementares = true; // "INSERIR": workers in complementary termination are listed
};

// An FPAS code of the establishment's takers (`pcc` of the last level).
struct FpasDoTomador {
    QString tomcfp, tomcte, tomgps;
    Money tomrat;
};
struct FpasDaRun {
    QString fpas219, fpas222, fpas226;
    Money rat;
};
// The FPAS values of the run: the taker's row of the chosen code when it differs from the
// establishment's own, otherwise the establishment's.
FpasDaRun fpasdarun(const EmpresaDaSefip& e, const QString& fpa, const QList<FpasDoTomador>& tomadores);

using ColunasSefip = QHash<QString, QVariant>;

ColunasSefip registro00domes(const EmpresaDaSefip& e, const ParametrosDoMes& p, const QDate& competencia);
// Nothing for an establishment registered by CPF.
std::optional<ColunasSefip> registro10domes(const EmpresaDaSefip& e, const FpasDaRun& f, int esp);

// The establishment's own line of `cnf` (cost centre 0, kind 0, its registration).
struct LinhaPropria {
    Money cnfvia, cnfvta, cnfvco;
    QDate cnfmac;
};
struct CompensacaoDoMes {
    Money inss, outras, compensacao;
    QString inicio, final; // MM/AAAA
};
// The compensation check before record 12, under the run's current code (115 takes the own line).
CompensacaoDoMes compensacaodomes(int codigo, const std::optional<LinhaPropria>& propria);
// The question of code 150 when the own line has an amount to compensate; empty otherwise.
QString avisodocodigo150(int codigo, const std::optional<LinhaPropria>& propria);
std::optional<ColunasSefip> registro12domes(const EmpresaDaSefip& e, const ParametrosDoMes& p, int codigo,
                                            const CompensacaoDoMes& c);

// One row of the worker's bases (one cost centre), summed over the kinds of calculation.
struct BaseDoMes {
    int funpcc = 0;
    Money binss, bfgts, binss13, bfgts13, vinss, vinss13, salmat, salmat13, sfamilia, binssout, vcomp13;
    Money salmat13doano; // kind 5: the 13th maternity pay of kind 6 from January
};
struct AfastamentoDoMes {
    QDate funafa, funret;
    int funcau = 0;
};
struct CentroDoSefip {
    int pcccod = 0, tomtip = 0, tomcad = 0;
    QString pccnom, sfpnom, tommat, tomend, tomnum, tombai, tomcep, tomcid, tomest, tomgps;
};
struct TrabalhadorDoMes {
    int funcod = 0, funcat = 0, funtfu = 0, funafp = 1, funcon = 0, rescau = 0, funvem = 0;
    int multafgts = 0, resfma = 0, resfpd = 0;
    QString funnom, funpis, functp, funser, funcbo;
    QDate funadm, funnct, resafa, fundtr, fundte;
    Money item5011;      // "13-SALARIO PAGO A MAIOR" of kind 1 in the competence
    QDate mesdasegunda;  // month of the second instalment (`dtemse` when paid)
    Money inssdasegunda; // item 9012 of kind 6 in that month, when it is the competence
    Money item9012domes; // item 9012 of kind 6 in the month of the second instalment
    Money decimoterceiro; // kinds 3 and 4: items 9015 and 9016 of kinds 5 and 6 in the competence
    QList<BaseDoMes> bases;
    QList<AfastamentoDoMes> afastamentos;
};

// The amounts of a bases row, after the termination adjustment.
struct ValoresDoMes {
    Money inss, fgts, inss13, fgts13, vinss, vinss13, sfamilia, salmat, salmat13, comp13;
};
ValoresDoMes valoresdomes(const BaseDoMes& b, const TrabalhadorDoMes& t, int esp, const QDate& competencia);
// The row filter: the bases row gives no records.
bool linhasemvalor(const ValoresDoMes& v, const TrabalhadorDoMes& t, int esp);

// The amounts a bases row adds to its record 30.
struct SomasDo30 {
    Money r30168, r30183, r30202, r30217, r30232, r30247, sfa, mat, mat13;
};
SomasDo30 somasdo30(const ValoresDoMes& v, const TrabalhadorDoMes& t, int esp, const QDate& competencia,
                    const QDate& competenciaatual);
// The descriptive columns of record 30.
ColunasSefip colunasdo30(const EmpresaDaSefip& e, const TrabalhadorDoMes& t, const CentroDoSefip& c, int codigo,
                         const QString& inscricao);
// The columns of records 20 and 21 of a taker (kind 0: the establishment itself).
ColunasSefip colunasdo20(const EmpresaDaSefip& e, const CentroDoSefip& c, const QString& inscricao,
                         const QString& fpas226);
ColunasSefip colunasdo21(const EmpresaDaSefip& e, const CentroDoSefip& c, const QString& inscricao);

// The movement code of a termination cause ("I5", "I4", "I1", "I2", "I3", "J ", "K ", "U1", "S2", "H ";
// "L " when the worker is dismissed under `resfpd`); empty for a cause that has none.
QString codigodedesligamento(int rescau, int multafgts, int funcat, int resfpd);
// "I1" … "I5" and "L ": the codes whose FGTS indicator says whether it was collected.
bool codigodedispensa(const QString& codigo);
// The worker's movements of the competence under one bases row (record 32: leaves, returns, transfers and
// terminations), for kinds of payroll 0 to 4 and the categories that have them; nothing otherwise. A
// termination cause without a code writes no termination row.
QList<ColunasSefip> movimentosdomes(const EmpresaDaSefip& e, const TrabalhadorDoMes& t, const CentroDoSefip& c,
                                    int codigo, const QString& inscricao, int esp, const QDate& competencia,
                                    const QDate& competenciaatual);

// A row of `cnf` with the FPAS it belongs to.
struct NotaDoMes {
    QString cnfcgc, fpas;
    QDate cnfmac;
    Money cnfvbn, cnfvrn, cnfvia, cnfvta, cnfvco;
};

// The plan of one establishment: every row its run key will hold.
struct LinhaDoPlano {
    ColunasSefip colunas;
    SomasDo30 somas;                 // record 30 only
    QList<ColunasSefip> movimentos; // its records 32
};
struct PlanoDoMes {
    ColunasSefip r00;
    std::optional<ColunasSefip> r10, r12;
    Money r10sfa, r10mat, r12mat13;
    QMap<int, bool> codigos;                          // the codes that occurred (fgts flags)
    QList<int> guia;                                  // the guide's codes after the grouping
    QMap<QPair<int, QString>, ColunasSefip> r20, r21; // by code and registration
    QMap<QPair<int, QString>, Money> r20sfa;
    struct Chave30 {
        int codigo;
        QString inscricao;
        int funcod;
        bool operator<(const Chave30& o) const {
            return std::tie(codigo, inscricao, funcod) < std::tie(o.codigo, o.inscricao, o.funcod);
        }
    };
    QMap<Chave30, LinhaDoPlano> r30;
    QString aviso; // the question of code 150, when there is one
};

// Works out every row of the establishment. The current code for record 12 is this run's first code
// after the grouping. A text that would not fit its column is refused (SefipError), naming whose it is.
PlanoDoMes planodomes(const EmpresaDaSefip& e, const ParametrosDoMes& p, const FpasDaRun& f,
                      const QList<TrabalhadorDoMes>& trabalhadores, const QHash<int, CentroDoSefip>& centros,
                      const std::optional<LinhaPropria>& propria, const QList<NotaDoMes>& notas,
                      const QDate& competencia, const QDate& competenciaatual);

// ---- The database ----

// The workbench's opening for the competence: the `son` rows of the establishments that take part,
// those of establishments whose registry was saved in the month left out of the files removed, those left out
// by the last run put back when calculated. The negative bases are not touched: every amount already reads a
// negative base as 0.
void abrirsefipdomes(Connection& conexao, const QDate& competencia);

struct EmpresaDaLista {
    int empcod = 0;
    QString empnom, empcgm, empcfp;
    int sefip = 0; // 0 "NÃO", 1 "SIM"
};
// The establishments listed for the competence (`sefip` not 2), by name.
QList<EmpresaDaLista> empresasdosefip(Connection& conexao, const QDate& competencia);

// The FPAS codes the workbench lists for the establishment: its own, then those of its takers of the
// last level with workers of the program's current competence.
QStringList fpasdaempresa(Connection& conexao, int empresa, const QDate& competenciaatual);


// The parameters of another establishment in the all-establishments run, as the workbench shows them
// when its cursor reaches it: its first FPAS code and, when its `fgts` row of the key exists, the amounts
// and choices stored there; the payment fields stay as shown.
ParametrosDoMes parametrosdaempresa(Connection& conexao, int empresa, ParametrosDoMes mostrados,
                                    const QDate& competencia, const QDate& competenciaatual);

// Prepares one establishment for the run key in one transaction. `confirmar` is asked the question of
// code 150; a No rolls back and removes the records 10 to 32 of the run key (returns false). Returns
// whether the establishment has a worker record; without one its `sefip` becomes 2. Throws SefipError
// or DatabaseError, leaving the establishment as it was.
bool montarempresadomes(Connection& conexao, int empresa, const ParametrosDoMes& p, const QDate& competencia,
                        const QDate& competenciaatual, const std::function<bool(const QString&)>& confirmar,
                        const std::function<void(const QString&)>& situacao = {}, bool* recusado = nullptr);

// Marks.
void marcarempresa(Connection& conexao, int empresa, const QDate& competencia);
void marcartodasasempresas(Connection& conexao, const QDate& competencia, bool marcar);
struct ChaveDoMes {
    int empresa = 0;
    QDate competencia;
    int esp = 0;
    QString fpa;
};
void marcarcentro(Connection& conexao, const ChaveDoMes& k, int codigo, const QString& inscricao);
void marcartodososcentros(Connection& conexao, const ChaveDoMes& k, int codigo, bool marcar);
void marcartrabalhador(Connection& conexao, const ChaveDoMes& k, int codigo, const QString& inscricao,
                       int funcod);
void marcartrabalhadoresdocentro(Connection& conexao, const ChaveDoMes& k, int codigo,
                                 const QString& inscricao, bool marcar);
void desmarcarsempis(Connection& conexao, const ChaveDoMes& k, int codigo, const QString& inscricao);
// Only while the establishment is marked: its workers of condition 95 in the competence.
void marcarcomplementares(Connection& conexao, int empresa, const QDate& competencia, bool marcar);
