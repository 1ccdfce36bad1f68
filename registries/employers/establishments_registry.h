#pragma once
#include "frame/data/connection.h"
#include "frame/data/dataset.h"
#include "frame/data/money.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>

#include <optional>

// The rules of the establishments registry (list and editor): the checks of each tab, the statements
// that write them and the logo, free of widgets so that tests call them directly. Every write runs
// its statement and commits; on failure it rolls the connection back and throws DatabaseError.

// Fields the checks send the focus to.
enum class CampoEstab {
    Inscricao,
    Nome,
    Cnae,
    TipoCaepf,
    ContribuicaoObra,
    InicioAtividades,
    DataRegistro,
    Municipio,
    Sindicato,
    CodigoGps,
    CodigoFpas,
    NascimentoResponsavel,
    CpfSefip,
    CpfRais,
    CpfReceita,
    CpfProprietario,
    PisResponsavel,
    EmailResponsavel,
};

// A failed check: its message and the field that takes the focus.
struct Recusa {
    QString mensagem;
    CampoEstab campo;
    friend bool operator==(const Recusa&, const Recusa&) = default;
};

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

// The second tab: registration and calculation data.
struct DadosCalculo {
    QString empiat, empdrj; // as typed, dd/MM/yyyy; empty for none
    QString empins, empddd, empfon, empddf, empfax;
    QString empqts; // as typed
    int empcpr = 0, contab = 0;
    QString empcep, emplog, empend, empnum, empbai, empcpl, empmun, empcid, empest;
    int empcdf = 0, empdcs = 0, empbcs = 0, empdht = 0, emppia = 1, empppe = 0, ftafer = 0, emphmr = 0;
    Money empadq;
    int empdaq = 0;
    int empctt = 0, empvtr = 0, empcso = 0, emprir = 0;
    int empsin = 0;
    Money empvam, fdevam, empvao, fdevao, empceb;
    int empdcb = 0, empccb = 0;
    Money empcam;
    int empdcm = 0, empccm = 0;
    Money empalm;
    int empdre = 0, empdal = 0, empcrf = 0, empafr = 0;
    Money emparm, emparh, empaad;
    int empmem = 0, empppo = 0;
    QString empcpg, empcfp, empcte;
    Money emppte, emppat, emppfp, emppea, emppif, empvpa;
    int empsim = 0;
    Money empprp, empsrp;
    int emptip = 0; // as loaded
    Money empsvg;   // "Seg. de Vida", read by the calculations
};

// The third tab: the person in charge.
struct DadosResponsavelEstab {
    QString empras, empndr; // date of birth as typed
    QString emprcp, empcpa, empcrr, cpfprop, emprpi;
    QString empdra, empfra, ddfeso, faxeso, ddceso, fceeso;
    QString empctc, empemr, emprsp, empcra;
    QString empcer, empere, empnre, empbre, empcmr, empcre, empufr;
};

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
QList<Recusa> verificarestabelecimento(const DadosEstabelecimento& dados);
// Writes the first tab (a new establishment takes its code from GEN_EMPCOD_ID; the FAP is stored within
// its bounds); returns the code.
int gravarestabelecimento(Connection& conexao, const DadosEstabelecimento& dados);

// GPS "2003" (Simples Nacional): empsim 1 and no rates for other entities, RAT, employer and PIS;
// any other code: empsim 0.
void aplicarcodigogps(DadosCalculo& dados);
// Checks of the second tab, in order. `planocentro` is the employer's chart of cost centres.
QList<Recusa> verificarcalculo(const DadosCalculo& dados, const QString& inscricao, int planocentro);
// Writes the second tab (after aplicarcodigogps) and, in the same transaction, the life insurance.
void gravarcalculo(Connection& conexao, int empregador, int estabelecimento, const DadosCalculo& dados);

// Date of a date field: null for an empty text (nothing left once punctuation and blanks are
// removed); nullopt when the text is not a date.
std::optional<QDate> datadocampo(const QString& texto);

// Warnings of the third tab, in order; they do not stop the save.
QList<Recusa> avisosresponsavel(const DadosResponsavelEstab& dados);
// Writes the third tab; the municipality name is stored cut to 20 characters.
void gravardadosresponsavel(Connection& conexao, int empregador, int estabelecimento,
                            const DadosResponsavelEstab& dados);
// E-mail address check of the validator (an empty text passes).
bool emailvalido(const QString& email);

// The logo: a file named .jpg or .jpeg whose content is a JPEG picture.
bool extensaojpeg(const QString& arquivo);
bool conteudojpeg(const QByteArray& bytes);
void gravarlogotipo(Connection& conexao, int estabelecimento, const QByteArray& imagem);

// Logical deletion of an establishment (ativo 9); nothing else is touched.
void excluirestabelecimento(Connection& conexao, int empregador, int estabelecimento);
// The first establishment of the employer, 0 when it has none.
int primeiroestabelecimento(Connection& conexao, int empregador);
