#pragma once
#include "frame/forms/refusal.h"

#include <QDate>
#include <QString>
#include <QStringList>

class Connection;
class Dataset;

// Call-ups for intermittent work of an employer in a competence and the workers attached to them.

namespace sqlconvocacao {
QString convocacoes(); // :empreg, :meseano
QString horarios();    // :empreg, the employer's contractual hours with their text
QString gravar();
QString disponiveis(); // :empreg
QString vinculados();  // :empreg, :codconv
} // namespace sqlconvocacao

// The place-of-work entries (indlocal is the position).
const QStringList& locaisdeprestacao();

// "hraman-hraalm" and, when the afternoon is not ":", " hratde-hrasda" (a blank always follows the
// morning).
QString textodohorario(const QString& hraman, const QString& hraalm, const QString& hratde, const QString& hrasda);

struct Convocacao {
    int codconv = 0; // 0 new: the database's GEN_CPTI_ID gives it
    QDate dtinicio, dtfim, dtprevpgto;
    bool dtinicioilegivel = false, dtfimilegivel = false, dtprevpgtoilegivel = false;
    int codhorcontrat = 0;
    QString dscjornada;
    int indlocal = 0;
    QString tplograd, dsclograd, nrlograd, complem, bairro, cep, uf;
    int codmunic = 0;
};

// The save's checks in order (one refusal at most). A place outside the establishment (1) needs its
// street type, street, postal code and municipality; an empty number becomes "S/N".
Refusals verificarconvocacao(Convocacao& c);
// update or insert of the call-up with its place of work. Inside the caller's write.
void gravarconvocacao(Connection& conexao, int empreg, const QDate& meseano, const Convocacao& c);

void abrirconvocacoes(Dataset& q, int empreg, const QDate& meseano);
void abrirdisponiveis(Dataset& q, int empreg);
void abrirvinculados(Dataset& q, int empreg, int codconv);

// Attaches a worker: his unsent row of the call-up and competence is made active again (a detached one
// too), or a row is added when he has none; a row already sent is left as it is. Inside the caller's write.
void vincular(Connection& conexao, int empreg, const QDate& meseano, int codconv, int funcod, const QString& functa);
// Attaches every available worker (condition up to 81, category 111) in one statement pair: the detached
// unsent rows made active, the workers without a row added. Returns how many rows changed.
int vinculartodos(Connection& conexao, int empreg, const QDate& meseano, int codconv);
// Detaches one worker (funcod > 0) or all (funcod 0): ativo 9 on the active unsent rows.
void desvincular(Connection& conexao, int empreg, const QDate& meseano, int codconv, int funcod);
