#pragma once
#include "frame/data/connection.h"
#include "frame/data/dataset.h"
#include "frame/data/money.h"
#include "frame/fields/typed_fields.h"
#include "frame/forms/record_fields.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>

#include <optional>

// The rules of the establishments registry (list and editor): the checks of each tab, the statements
// that write them and the logo, free of widgets so that tests call them directly. Every write runs
// its statements in one WriteTransaction; on failure it is rolled back and DatabaseError thrown.

// Registration kinds of `emptip`, in the order of the editor's list.
enum TipoInscricaoEstab { InscricaoCnpj = 0, InscricaoCno = 1, InscricaoCaepf = 2 };

// The first tab: identification and the employer-establishment data.
struct DadosEstabelecimento {
    int empreg = 0;
    int empcod = 0; // 0 for a new establishment
    QString empcgc; // digits only
    QString empnom;
    int emptip = InscricaoCnpj;
    QString empcnf;
    int emppat = 0;                   // RAT, 0 to 3
    Money empfap = Money::fromInt(1); // FAP, 0,5000 to 2,0000
    QString ratnrproc, fapnrproc;
    int tpcaepf = 0;
    int indsubstpatrobra = 0;
    int regpt = 0;
    int contapr = 0;
    QString eenrinsc;
    int contented = 2;
    QString aprnrprocjud;
    int contpcd = 0;
    QString pcdnrprocjud;
    QString empnat;
    int empics = 0;
    QDate empmes;
};

// The fields of the second tab (registration and calculation data) and of the third (the person in
// charge): each table builds the tab's widgets, shows the row, reads the typed values and writes them.
// The second tab's values also carry `emptip` (as loaded) and `empsim` (aplicarcodigogps).
const RecordFields& camposcalculo();
const RecordFields& camposresponsavel();
// The fields of the first tab (identification): they build the tab's widgets, show the row and give
// the columns its saves write.
const RecordFields& camposestabelecimento();
// The first tab as typed (of camposestabelecimento), for its checks: the numbers as digits, the FAP
// within its bounds. The employer and the month are the caller's.
DadosEstabelecimento estabelecimentodigitado(const RecordValues& digitado);
// The values the first tab's fields show for an establishment, by column.
RecordValues valoresdoestabelecimento(const DadosEstabelecimento& d);

// The list of the current employer's establishments in use.
QString sqllistaestabelecimentos();
// The editor's query: every column of the three tabs with the descriptions shown beside them.
QString sqldadosdaempresa();
// Opens the editor's query (or reads it again) for the employer and establishment.
void abrirdadosdaempresa(Dataset& dados, int empregador, int estabelecimento);

// The registration number as the field keeps it: digits only, at most 14.
QString numerodainscricao(const QString& texto);
// The number a new establishment of the employer starts with: a CNPJ employer's 8-digit root, the
// whole number otherwise.
QString inscricaoinicial(int tipoEmpregador, const QString& inscricaoEmpregador);

// An active establishment with the registration number, of any employer.
struct InscricaoEncontrada {
    int empreg = 0;
    int empcod = 0;
};
std::optional<InscricaoEncontrada> localizarinscricao(Connection& conexao, const QString& numero);

// The FAP factor of a typed text: rounded to four decimals and brought within 0,5000 to 2,0000; a text
// that is no number gives 1,0000, the factor of a new establishment.
Money fapdoestabelecimento(const QString& texto);

// Checks of the first tab, in order; empty when the save may go on.
Refusals verificarestabelecimento(const DadosEstabelecimento& dados);
// Writes the first tab (a new establishment takes its code from GEN_EMPCOD_ID; the FAP is stored within
// its bounds); returns the code.
int gravarestabelecimento(Connection& conexao, const DadosEstabelecimento& dados);
// Writes the first tab of an establishment in use as the editor read it (`lido`, RecordForm::loaded):
// only the columns typed differently, with the month of the save, and only over the row as it was read
// (RowChanged otherwise, with nothing written). The FAP is stored within its bounds.
void gravarestabelecimento(Connection& conexao, int empregador, int estabelecimento, const QDate& mes,
                           const LoadedRecord& lido, const RecordValues& digitado);

// GPS "2003" (Simples Nacional): empsim 1 and no rates for other entities, RAT, employer and PIS;
// any other code: empsim 0.
void aplicarcodigogps(RecordValues& dados);
// Checks of the second tab, in order: the amounts, numbers and dates that do not parse among them.
// `planocentro` is the employer's chart of cost centres.
Refusals verificarcalculo(const RecordValues& dados, const QString& inscricao, int planocentro);
// Writes the second tab (after aplicarcodigogps), the life insurance with it. Given the row as the
// editor read it, only the columns typed differently, and only over that row (RowChanged otherwise);
// with nothing read (an empty `lido`), every column over whatever the row holds.
void gravarcalculo(Connection& conexao, int empregador, int estabelecimento, const LoadedRecord& lido,
                   const RecordValues& dados);

// Warnings of the third tab, in order; they do not stop the save.
Refusals avisosresponsavel(const RecordValues& dados);
// Writes the third tab; the municipality name is stored cut to 20 characters. Given the row as the
// editor read it, only the columns typed differently, and only over that row (RowChanged otherwise).
void gravardadosresponsavel(Connection& conexao, int empregador, int estabelecimento,
                            const RecordValues& dados);
void gravardadosresponsavel(Connection& conexao, int empregador, int estabelecimento, const LoadedRecord& lido,
                            const RecordValues& dados);
// E-mail address check of the validator (an empty text passes).
bool emailvalido(const QString& email);

// The logo: a file named .jpg or .jpeg whose content decodes as a JPEG picture.
bool extensaojpeg(const QString& arquivo);
bool conteudojpeg(const QByteArray& bytes);
void gravarlogotipo(Connection& conexao, int estabelecimento, const QByteArray& imagem);

// Logical deletion of an establishment (ativo 9); nothing else is touched.
void excluirestabelecimento(Connection& conexao, int empregador, int estabelecimento);
// The first establishment of the employer, 0 when it has none.
int primeiroestabelecimento(Connection& conexao, int empregador);
