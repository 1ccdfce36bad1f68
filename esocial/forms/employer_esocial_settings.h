#pragma once
#include "frame/core/ini_file.h"
#include "frame/options/option_files.h"

#include <QByteArray>
#include <QString>

class Connection;
class QComboBox;
class QWidget;
class TVkteSocial;

// The eSocial settings of an employer as stored (table dadosesocial with the employer and the current
// establishment). The certificate password is a secret: it goes to the component and nowhere else.
struct DadosESocialEmpregador {
    QString localsalvar;
    QString localschemas;
    QString localcertificado;
    QByteArray senhacertificado;
    int tipocertificado = 0; // 0 certificate file; any other value the system's certificate store
    QString numerocertificado;
    int iniciais = 0; // environment of each group of events: 0 production, 1 restricted production
    int naoperiodicos = 0;
    int periodicos = 0;
    int grupodeenvio = 0;
    QString empcgc;
    int tpinsc = 0;
    QString transmissor; // the employer's own registration when the stored one is empty
    int tipoempregador = 0;
    QString empnuf;
};

// Reads the settings of the employer and establishment; all empty or 0 when the employer has none.
DadosESocialEmpregador lerdadosesocial(Connection& conexao, int empregador, int empresa);

// The environment list position of a group of events (0 initial and table events, 1 non-periodic,
// 2 periodic); any other group keeps the current position.
int ambientedogrupo(const DadosESocialEmpregador& dados, int grupo, int posicaoatual);

// Applies the settings, with the program's fixed choices, to the component's configuration.
// posicaoambiente: 0 production, anything else restricted production. Throws EVktDFeException for a
// setting the component refuses (a store certificate, an unknown form of issue or employer kind).
void aplicardadosesocial(const DadosESocialEmpregador& dados, int formaemissao, int posicaoambiente,
                         const QString& pastaprograma, TVkteSocial& componente);

// Before an eSocial form builds, signs or sends anything: creates the working folders under the
// program's folder, unloads the component's certificate, reads the current employer's settings, sets
// the environment list ("1 - Produção" / "2 - Produção Restrita") to the group's environment and applies
// everything to the component.
// When that fails the message is shown, the form (when given) is closed and the result is false: the
// calling form must not go on with the component.
bool configuraresocial(int grupo, int formaemissao, QComboBox* ambiente, TVkteSocial& componente,
                       QWidget* formulario = nullptr, const QString& pastaprograma = programFolder());

// Before the first sending of the session: when the current employer's certificate file has no
// password in the session's memory, the password is asked (never shown, never stored) and kept there.
// False when the user gives none: nothing is signed or sent.
bool senhadocertificadonasessao();

inline const QString mensagemfalhaesocial = "Não Foi Possível Conectar Com o Portal ESocial";
