#pragma once
#include "frame/data/money.h"
#include "frame/report/report_layout.h"

#include <QDate>
#include <QList>
#include <QString>

#include <memory>

class Connection;
class TableSource;

// The GPS, the social-security guide: its values computed from sp_resumodoinss (the synthetic sheet's
// INSS block, netted by liquidarinss), per establishment, cost centre, own construction work or domestic
// worker, and printed one guide a page in two copies.

// The options of the GPS form as its combos hold them (item indexes).
struct OpcoesDaGps {
    int opcao = 0;       // 0 "G.P.S.", 1 "CONFERÊNCIA GPS", 2 "GUIA MANUAL"
    int impressao = 0;   // 0 analytic, 1 synthetic listing
    int selecao = 0;     // 0 employees, 1 domestic workers
    int calculo = 0;     // 0 monthly payroll, 1 second instalment of the 13th salary
    int vcentro = 0;     // 0 normal, 1 own construction works
    int nivel = 0;       // 0 the whole establishment; k a guide per centre of level k + 1
    int nftomadores = 0; // 1 the single guide centre by centre of the last level (invoice retentions)
    int opcaodegps = 0;  // 0 monthly, 1 monthly + complementary terminations, 2 complementary only
    QDate mes;           // first day of the competence
    QString vencimento;  // box 2 as typed
    Money juromulta;     // box 10
};

// cal_esp of sp_resumodoinss: 0, 7 or 6 by "Guia Para Cálculo"; 5 for the 13th salary.
int especiedagps(const OpcoesDaGps& opcoes);
// The due date the form proposes: the 20th of the month after the competence (20 December for the
// 13th salary), moved back to the business day before. Throws DatabaseError.
QDate vencimentodagps(Connection& conexao, const QDate& mes, bool decimoterceiro);
// Box 5: the registration with its points, slash and hyphen by its length (11, 12 or 14 digits).
QString identificadordagps(const QString& empcgc);
// Box 3: the code for other entities alone when the INSS amount is zero and third parties are due.
QString codigodagps(const QString& codigo, Money inss, Money terceiros);
// The INSS from the competence the employer entered the DCTFWeb is declared there and paid by its DARF.
bool gpsnadctfweb(const QDate& mes, const QDate& entrada);
extern const char* const marcadadctfweb; // "CONFERÊNCIA - RECOLHER PELA DCTFWEB"

// One printed guide.
struct GuiaGps {
    QStringList caixa1; // four lines
    QString vencimento, codigo, competencia, identificador;
    QString caixa7 = " 7 -", caixa8 = " 8 -";
    Money inss, valor7, valor8, terceiros, juromulta, total;
    QString obs1, obs2;
    bool detalhes = false; // the breakdown line printed
    Money patronal, fap, rat, segurados, familia, maternidade, retencao;
    bool conferencia = false; // a DCTFWeb copy
};

// The guides of the employees' options: one for the establishment, or one per centre of the level, or
// one per own work. Throws DatabaseError.
QList<GuiaGps> guiasdagps(Connection& conexao, int empresa, int plano, int niveiscentro, const OpcoesDaGps& opcoes);
// The domestic workers' guides (before 10/2015; from then on none, see dae). Throws DatabaseError.
QList<GuiaGps> guiasdomesticas(Connection& conexao, int empresa, const OpcoesDaGps& opcoes);
// "Doméstico a Partir de 10/2015: Recolher Pelo DAE do eSocial" from 10/2015 (LC 150/2015 art. 34).
bool domesticonodae(const QDate& mes);

// The rows the layout prints, one per guide.
std::shared_ptr<TableSource> linhasdagps(const QList<GuiaGps>& guias);

// "GUIA DA PREVIDÊNCIA SOCIAL": one guide a page, in two copies.
class Tffrtgps : public ReportLayout {
public:
    explicit Tffrtgps(std::shared_ptr<TableSource> guias);
};
