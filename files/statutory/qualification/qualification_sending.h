#pragma once
#include <QDate>
#include <QList>
#include <QString>

class Connection;
class Dataset;

// A worker gathered for the eSocial qualification file, under the centre whose account his starts with.
struct TrabalhadorDaQualificacao {
    int funcod = 0;
    QString funmat;
    int funpcc = 0; // the centre (`pcccod`) he was gathered under
    QString funnom;
    bool incluido = true; // "SIM"
    QString funpis;
    QString funcpf;
    QDate funnct;
};

// What the screen selects: the ticked kinds of worker (0 to 8, ascending) and whether only those admitted
// in the competence's month count.
struct SelecaoDaQualificacao {
    QList<int> tipos;
    bool admitidosnomes = false;
};
// The kinds as the screen names them, "0, 1, 7".
QString listadetipos(const QList<int>& tipos);

// The centres of the level (`posicao` counted from 1) with monthly data of a worker of the kinds in the
// competence (admitted in its month, when asked), by name: `pcccod`, `pcccta`, `pccnom`.
void abrircentrosdaqualificacao(Dataset& centros, int emp, int plano, int posicao, const QDate& mac,
                                const SelecaoDaQualificacao& selecao);
// The workers of every listed centre, centre by centre, by name; each one "SIM".
QList<TrabalhadorDaQualificacao> trabalhadoresdaqualificacao(Connection& conexao, int emp, const Dataset& centros,
                                                             const QDate& mac, const SelecaoDaQualificacao& selecao);
