#pragma once
#include <QDate>
#include <QList>
#include <QString>

class Connection;
class Dataset;

// The school attendance (May and November) and vaccination booklet (November) of the workers' children and
// stepchildren up to fourteen years of age, and their followed and medical-assistance flags.

namespace sqlfrequencia {
QString centros();      // :pcc, :niv, :emp, :fin, :tfu, :mac
QString funcionarios(); // :emp, :adm, :tfu, :cta, :mac
QString dependentes();  // :emp, :cod, :mac
QString controle();     // :emp, :cod, :ano, :nro
QString inserir();
QString controlar();
QString assistencia();
QString gravarmaio();
QString gravarnovembro();
} // namespace sqlfrequencia

// The worker kinds of "Seleção": "FUNCIONÁRIOS", "DOMÉSTICOS", "PROFESSORES", "SERV. PÚBLICOS".
int tipodaselecaodafrequencia(int posicao);
// The control year: the competence's year, or the year before from January to April.
int anodosfamilia(const QDate& competencia);

void abrircentrosdafrequencia(Dataset& q, int plano, int nivel, int empresa, int tfu, const QDate& competencia);
void abrirfuncionariosdafrequencia(Dataset& q, int empresa, int tfu, const QDate& competencia, const QString& pcccta);
void abrirdependentesdafrequencia(Dataset& q, int empresa, int funcod, const QDate& competencia);
void abrircontroledodependente(Dataset& q, int empresa, int funcod, int fdenum, int ano);

struct ChaveDoControle {
    int empresa = 0, funcod = 0, fdenum = 0, ano = 0;
};

// When the dependant has no row for the control year, adds the rows of every year with a May or November
// between his birth and his fourteen years and one month (those missing). Inside the caller's write;
// true when it added any.
bool criarcontrolesdodependente(Connection& c, const ChaveDoControle& k, const QDate& nascimento);

// The deliveries: May's attendance; November's attendance and booklet.
enum class Entrega { Maio, Novembro, Caderneta };
// The first day a delivery can be given today: 1 May or 1 November of the control year.
QDate dataminimadaentrega(Entrega e, int ano);
// Marks the delivery as made on `hoje` (inside the caller's write).
void baixarentrega(Connection& c, const ChaveDoControle& k, Entrega e, const QDate& hoje);
// The May box saved: the date only when delivered, null otherwise.
void gravarentregademaio(Connection& c, const ChaveDoControle& k, bool entregue, const QDate& data);
void gravarentregasdenovembro(Connection& c, const ChaveDoControle& k, bool entregue, const QDate& data,
                              bool caderneta, const QDate& datacaderneta);
// The followed flag of one dependant.
void controlardependente(Connection& c, int empresa, int funcod, int fdenum, bool controlar);
// The medical-assistance flag of every dependant of the establishment.
void marcarassistenciamedica(Connection& c, int empresa, bool marcar);

// What the report prints: the centres with workers, their dependants and each one's control row of the year.
struct DependenteDaFrequencia {
    QString fdenom, sexo, parente;
    QDate fdenct;
    bool temcontrole = false;
    int maioent = 0, novembroent = 0, cadernetaent = 0;
    QDate maiodata, novembrodata, cadernetadata;
};
struct FuncionarioDaFrequencia {
    QString funnom;
    QList<DependenteDaFrequencia> dependentes;
};
struct CentroDaFrequencia {
    QString pccnom, pcccta;
    QList<FuncionarioDaFrequencia> funcionarios;
};
// Fills the workers of each centre (by its `pcccta`) and their dependants with the control row of the year,
// creating the missing control rows of each dependant reached inside the caller's write; centres without
// workers are left out.
QList<CentroDaFrequencia> lerfrequencia(Connection& c, const QList<CentroDaFrequencia>& centros, int empresa, int tfu,
                                        const QDate& competencia);
// "NÃO" for 0, "SIM" for 1.
QString simnao(int valor);
