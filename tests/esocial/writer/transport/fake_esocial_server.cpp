/*
 * Runs a Python script as a child process that plays the eSocial services, and lets a test read
 * what that process received. The constructor returns once the script has announced its port,
 * which then goes into the services list that configurar writes and has the component load. The
 * script's record is a file of one JSON object per line in a temporary folder; requisicoes and
 * conexoes read it afresh on each call and tell the entries apart by their keys.
 */
#include "tests/esocial/writer/transport/fake_esocial_server.h"

#include "esocial/writer/core/esocial_component.h"
#include "tests/esocial/writer/test_ca.h"

#include <QFile>
#include <QJsonDocument>

#include <signal.h>
#include <sys/types.h>

#include <stdexcept>

ServidoreSocialFalso::ServidoreSocialFalso(const QString& envio, const QString& consulta, bool outraautoridade,
                                           int vida) {
    const CertificadoServidor& c = certificadoservidor(outraautoridade);
    // Keeps error output out of the standard output, where the line with the port is expected
    // first.
    processo_.setProcessChannelMode(QProcess::SeparateChannels);
    QStringList argumentos = {QStringLiteral(REMVARA_SOURCE_DIR "/tests/esocial/fake_server/fake_esocial_server.py"),
                              "--ca", autoridadeteste().caPem, "--certificado", c.certificado, "--chave", c.chave,
                              "--esquemas", QStringLiteral(REMVARA_SHARED_DIR "/esocial-schemas"), "--registro",
                              pasta_.filePath(QStringLiteral("registro.jsonl")), "--envio", envio, "--consulta",
                              consulta};
    if (vida > 0) argumentos << "--vida" << QString::number(vida);
    processo_.start(QStringLiteral("python3"), argumentos);
    if (!processo_.waitForStarted(10000)) throw std::runtime_error("fake eSocial server did not start");
    // The line may arrive in pieces, so reading goes on until a line break comes or a wait of 30 s
    // brings nothing. Without the expected prefix, the exception carries the script's error
    // output.
    QByteArray linha;
    while (!linha.contains('\n') && processo_.waitForReadyRead(30000)) linha += processo_.readAllStandardOutput();
    if (!linha.startsWith("PORTA "))
        throw std::runtime_error(("fake eSocial server: " + linha + processo_.readAllStandardError()).toStdString());
    // The prefix has six characters: from "PORTA 40123" and its line break, 40123 is left.
    porta_ = linha.mid(6).trimmed().toInt();
}

ServidoreSocialFalso::~ServidoreSocialFalso() {
    const qint64 pid = processo_.processId();
    // The pid is 0 when the process is not running, and signalling pid 0 would reach the test's
    // whole process group.
    if (pid > 0) ::kill(pid_t(pid), SIGTERM);
    if (!processo_.waitForFinished(5000)) processo_.kill();
    processo_.waitForFinished(5000);
}

QString ServidoreSocialFalso::listadeservicos() const {
    const QString base = QString("https://127.0.0.1:%1/servicos/empregador/").arg(porta_);
    QString lista;
    for (const char* secao : {"eSocial_H", "eSocial_P"})
        lista += QStringLiteral("[") + QLatin1StringView(secao) + "]\nEnviarLoteEventos=" + base +
                 "enviarloteeventos/WsEnviarLoteEventos.svc\nConsultarLoteEventos=" + base +
                 "consultarloteeventos/WsConsultarLoteEventos.svc\n";
    return lista;
}

void ServidoreSocialFalso::configurar(TVkteSocial& componente, const QString& pasta) const {
    QFile f(pasta + QStringLiteral("/servicos-teste.ini"));
    if (!f.open(QIODevice::WriteOnly)) throw std::runtime_error("services list");
    f.write(listadeservicos().toUtf8());
    f.close();
    componente.Configuracoes.Arquivos().setIniServicos(f.fileName());
    // The component may already hold addresses, as when a test moves to a second server, so they
    // are dropped before the new list is read.
    componente.Configuracoes.WebServices().Params.clear();
    componente.LerParamsIni(false);
    componente.Configuracoes.WebServices().setArquivoCA(autoridadeteste().caPem);
}

QList<QJsonObject> ServidoreSocialFalso::registro() const {
    QList<QJsonObject> r;
    QFile f(pasta_.filePath(QStringLiteral("registro.jsonl")));
    // A record that cannot be opened, for instance because it does not exist yet, counts as no
    // requests and no connections.
    if (!f.open(QIODevice::ReadOnly)) return r;
    for (const QByteArray& linha : f.readAll().split('\n'))
        if (!linha.trimmed().isEmpty()) r << QJsonDocument::fromJson(linha).object();
    return r;
}

QList<QJsonObject> ServidoreSocialFalso::requisicoes() const {
    QList<QJsonObject> r;
    for (const QJsonObject& o : registro())
        if (o.contains(QStringLiteral("caminho"))) r << o;
    return r;
}

int ServidoreSocialFalso::conexoes() const {
    int n = 0;
    for (const QJsonObject& o : registro())
        if (o.contains(QStringLiteral("conexao"))) ++n;
    return n;
}
