#pragma once
#include "frame/forms/refusal.h"

#include <QByteArray>
#include <QDate>
#include <QString>

class Connection;

// The settings of the current employer that the settings form keeps (table dadosesocial, estab 0).
// The radio groups' item indexes are the stored codes.
struct ConfiguracaoESocial {
    QString localcertificado;
    QString numerocertificado;
    int tipocertificado = 0;      // 0 A1 (certificate file), 1 A3 (certificate store)
    int iniciais = 1;             // environments: 0 production, 1 restricted production
    int naoperiodicos = 1;
    int periodicos = 1;
    int iniciaisfinalizado = 0;   // 1 the initial events are finished
    int grupodeenvio = 1;         // 0 first, 1 second, 2 third sending group
};

// Reads the employer's row; when it has none, creates it with the creation values and reads it again.
ConfiguracaoESocial lerconfiguracaoesocial(Connection& conexao, int empregador);

// The checks of the save, before any question: A1 needs the certificate file, A3 its number.
Refusals conferirconfiguracaoesocial(const ConfiguracaoESocial& escolhida);

// The question of the save. `aviso` tells whether the production warning comes first: a group that
// goes to production, or the initial events that become finished.
QString perguntagravacaoesocial(const ConfiguracaoESocial& lida, const ConfiguracaoESocial& escolhida,
                                bool& aviso);

// What is written: a group stored as production stays production; A3 writes no certificate file.
ConfiguracaoESocial configuracaoagravar(const ConfiguracaoESocial& lida, const ConfiguracaoESocial& escolhida);

// Writes the row in one transaction. The certificate password is never written: the column is emptied.
void gravarconfiguracaoesocial(Connection& conexao, int empregador, const ConfiguracaoESocial& valores);

// The certificate password of each employer, kept in this program's memory for the session only.
void guardarsenhacertificado(int empregador, const QByteArray& senha);
QByteArray senhacertificado(int empregador);
void esquecersenhascertificado();

// A certificate file opened with its password, for the settings form to show.
struct CertificadoConferido {
    QString titular;
    QString cnpj;
    QDate validade;
};
inline const QString mensagemcertificadooutroempregador =
    "O CNPJ do Certificado Não Pertence ao Empregador. Informe o Certificado do Empregador";
// Opens the certificate file with the password and checks that its CNPJ root (the first 8 digits) is the
// employer's. A failure is a refusal on `localcertificado` (or `senhacertificado` for a wrong password).
Refusals conferircertificado(const QString& arquivo, const QByteArray& senha, const QString& cnpjempregador,
                             CertificadoConferido& certificado);
