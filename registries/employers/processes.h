#pragma once
#include "frame/forms/record_fields.h"
#include "frame/forms/refusal.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

class Connection;

// The employer's administrative and judicial processes (table paj): statements, texts, checks and
// writes. The writes leave the commit to the caller.

struct Processo {
    int pajcod = 0; // 0: a new process
    QString pajnum;
    int pajtip = 0;
    int pajaut = 0;
    int pajsus = 0;
    int indmatproc = 8;
    QString codsusp;
    QString pajmun;
    QString pajuf;
    QString pajvar;
    QDate pajdec; // invalid: no decision date (stored as null)
    int pajdep = 0;
    int extdecisao = 0;
    int tributo1 = 0;
    int tributo2 = 0;
    int tributo3 = 0;
    int tributo4 = 0;
    QString observacao;
};

namespace campoprocesso {
inline const QString pajnum = QStringLiteral("pajnum");
inline const QString pajvar = QStringLiteral("pajvar");
inline const QString pajmun = QStringLiteral("pajmun");
} // namespace campoprocesso

// Items of the editor's lists, in the order their positions are stored.
QStringList textosdotipodeprocesso();
QStringList textosdoautor();
QStringList textosdasuspensao();
QStringList textosdamateria();
QStringList textosdodeposito();
QStringList textosdaextensao();
QStringList textosdaabrangencia();

// The list of the employer's active processes (:emp) with `tipo`, `suspensao` and `materia` in words.
QString sqlprocessos();
// One process with its municipality's name (:emp, :cod).
QString sqlprocesso();

// The required fields of the save, in order.
Refusals verificarprocesso(const Processo& processo);

// A municipality looked up by its code as typed (an integer); `existe` false when there is none.
struct Municipio {
    bool existe = false;
    QString codigo;
    QString nome;
    QString uf;
};
Municipio buscarmunicipio(Connection& conexao, const QString& codigo);

// The decision date of the field's text: a date when the text has a digit, otherwise none.
QDate datadadecisao(const QString& texto);
// False for a text with digits that is no date (a typed date must not be dropped silently).
bool datadadecisaovalida(const QString& texto);

// Writes the process and returns its code (a new one from GEN_PROCESSOS_ID). A new process belongs
// to the establishment given; a saved one keeps its own (or takes that one when it had none).
int gravarprocesso(Connection& conexao, int empregador, int estabelecimento, const Processo& processo);
// The fields of the editor: what it shows, reads and writes (cmunom only shown).
const RecordFields& camposprocesso();
// Writes the process as typed (`digitado`, of camposprocesso) and returns its code. A new one (code 0)
// takes a code from GEN_PROCESSOS_ID and belongs to the establishment given; a saved one is written as
// the editor read it (`lido`): only the columns typed differently, and only over the row as read
// (RowChanged otherwise); it keeps its establishment, or takes that one when it had none.
int gravarprocesso(Connection& conexao, int empregador, int estabelecimento, int pajcod,
                   const LoadedRecord& lido, const RecordValues& digitado);
void excluirprocesso(Connection& conexao, int empregador, int pajcod, const QString& pajnum);
