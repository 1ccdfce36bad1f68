#pragma once
#include "frame/data/connection.h"
#include "frame/data/money.h"
#include "frame/forms/record_fields.h"
#include "frame/forms/refusal.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

// The rules of the employers registry (table `empreg`) with its exemption certificates
// (`dadosisencao`), their renewal protocols (`protisencao`) and the public-body data. The forms only
// copy their widgets into these structures, show the failures and call the writers.
//
// Every writer runs its statements in one transaction of the connection and commits once; on any
// failure it rolls the connection back and throws DatabaseError.

namespace empregadores {

// Value lists: the stored value is the position of the chosen item.
QStringList itenstpinsc();
QStringList itenstipoempregador();
QStringList itensindsitpj();
QStringList itensindsitpf();
QStringList itensindcoop();
QStringList itensindconstr();
QStringList itensinddesfolha();
QStringList itensindoptregeletron();
QStringList itensindented();
QStringList itensindett();
QStringList itensdpagto();
QStringList itensemprir();
QStringList itensideefr();
QStringList itensindrpps();
QStringList itenssubteto();
QStringList itensindacordoisenmulta();

enum TipoInscricao { InscricaoCnpj = 0, InscricaoCpf = 1 };
enum TipoEmpregador { PessoaJuridica = 0, OrgaoPublico = 1, PessoaFisica = 2 };

// The kind of employer that goes with a kind of registration (`atualizartipoempregador`).
int tipoempregadorpara(int tpinsc);

// The first tab of the editor, as typed.
struct DadosEmpregador {
    int codigo = 0;    // 0 for a new employer
    QString inscricao; // the registration field (full CNPJ of the head office, or the CPF)
    int tpinsc = InscricaoCnpj;
    QString transmissor;
    int tipoempregador = PessoaJuridica;
    QString nmrazao;
    QString natjurid;
    int indsitpj = 0;
    int indsitpf = 0;
    QString classtrib;
    int emprir = 1;
    int dpagto = 1;
    int indcoop = 0;
    int indconstr = 0;
    int inddesfolha = 0;
    int indoptregeletron = 0;
    int indented = 0;
    int indett = 0;
    QString nrregett;
    QString nmctt;
    QString cpfctt;
    QString dddfone;
    QString fonefixo;
    QString dddcelular;
    QString fonecel;
    QString email;
    int emppcc = 0;
};

// The checks of the first tab's save, in order; empty when the employer may be saved.
Refusals verificarempregador(const DadosEmpregador& d);

// What the save stores from the registration field: `nrinsc` (the CNPJ root or the CPF), `empcgc`
// (the number as typed) and the transmitter (empty when it is the employer's own number).
struct Inscricoes {
    QString nrinsc;
    QString empcgc;
    QString transmissor;
};
Inscricoes inscricoesagravar(const DadosEmpregador& d);

// The registration number under which an employer typed for a new registration is looked for: a
// full CNPJ by its root, since CNPJ employers are kept by the root.
QString inscricaoparapesquisa(const QString& digitado);

// The active employer kept under that registration number (root or CPF), or 0.
int empregadorativo(Connection& c, const QString& nrinsc);

// Saves the first tab; returns the employer's code. A new employer whose number belongs to an active
// employer updates that employer, which keeps its code.
int gravarempregador(Connection& c, const DadosEmpregador& d);

// The first tab's fields: the editor builds its widgets from them and shows the row in them, and the
// saves write and check their columns. The registration field (widget "nrinsc") shows `empcgc`; the
// saves derive the root `nrinsc` and the transmitter from it (inscricoesagravar).
const RecordFields& camposempregador();
// The first tab as typed (of camposempregador), for the checks and the saves.
DadosEmpregador empregadordigitado(const RecordValues& digitado);
// The values a save binds for the first tab's fields, by widget name.
RecordValues valoresdoempregador(const DadosEmpregador& d);
// Saves the first tab over the employer's row as the editor read it (`lido`, of camposempregador):
// only the columns typed differently, and only over that row (RowChanged otherwise, nothing written).
void gravarempregador(Connection& c, const DadosEmpregador& d, const LoadedRecord& lido);

// Marks the employer deleted (ativo 9); nothing else is touched.
void excluirempregador(Connection& c, int codigo);

// Whether the employer has a worker.
bool temfuncionario(Connection& c, int codigo);

// The statements of the list and of the editor.
QString sqllistaempregadores();
QString sqlselecionarempregador();

// ---- exemption certificates and protocols ------------------------------------------------------

struct Certificado {
    int codigo = 0; // 0 for a new certificate
    QString ideminlei;
    QString nrcertif;
    QDate dtemiscertif;
    QDate dtvenccertif;
    QDate dtdou;
    QString pagdou; // as typed
};

struct Protocolo {
    int codigo = 0;    // the certificate's
    int sequencia = 0; // 0 for a new protocol
    QString nrprotrenov;
    QDate dtprotrenov;
    QDate dtdou;
    QString pagdou;
};

// The certificate's panel and the protocol's of the second tab: the editor builds their widgets from
// them and shows a listed row in them. Both panels keep the publication's date and page (columns dtdou and
// pagdou) in fields of their own names.
const RecordFields& camposcertificado();
const RecordFields& camposprotocolo();
// The panels as typed (of camposcertificado / camposprotocolo); the keys are the caller's. A date empty or
// no date reads as invalid, which the checks refuse.
Certificado certificadodigitado(const RecordValues& digitado);
Protocolo protocolodigitado(const RecordValues& digitado);

// "Informe o Nº de Cnpj ou Cpf Para Vincular Certificados" when the saved employer has no number.
Refusals verificarvinculo(const QString& inscricao);
Refusals verificarcertificado(const QString& inscricao, const Certificado& c);
Refusals verificarprotocolo(const QString& inscricao, const Protocolo& p);

// The certificates of an employer are always kept under that employer's code (the edited one).
QString sqlcertificados();
QString sqlprotocolos();
// Returns the certificate's code (the new one for a new certificate).
int gravarcertificado(Connection& c, int empreg, const QString& inscricao, const Certificado& cert);
void excluircertificado(Connection& c, int empreg, int codigo);
int gravarprotocolo(Connection& c, int empreg, const QString& inscricao, const QString& nrcertif,
                    const Protocolo& p);
void excluirprotocolo(Connection& c, int empreg, int codigo, int sequencia);

// ---- public-body data ---------------------------------------------------------------------------

struct DadosOrgaoPublico {
    QString nrsiafi;
    int ideefr = 0;
    QString cnpjefr;
    QString nmente;
    QString codmunic; // empty: none
    QString nomemunic;
    QString uf;
    int indrpps = 0;
    int subteto = 0;
    Money vrsubteto;
    int indacordoisenmulta = 0;
};

// The checks of the third tab's save. The municipality's name and state are set again from `cmu`
// (emptied when the code is not there).
Refusals verificarorgaopublico(Connection& c, const QString& inscricao, DadosOrgaoPublico& d);
// The fields of the public-body tab (the municipality's name only shown).
const RecordFields& camposorgaopublico();
// The public-body tab as the checks read its typed values.
DadosOrgaoPublico orgaodigitado(const RecordValues& digitado);
// Saves the public-body tab as typed over the row as the editor read it (`lido`, of
// camposorgaopublico): only the columns typed differently, and only over that row (RowChanged
// otherwise, nothing written). With nothing read, every column; an employer that is not there is a
// DatabaseError. No municipality is stored as 0.
void gravarorgaopublico(Connection& c, int codigo, const RecordValues& digitado, const LoadedRecord& lido);

} // namespace empregadores
