#pragma once
#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <memory>

class TVkteSocial;

// The fake eSocial services (tests/esocial/fake_server) started for one test on 127.0.0.1 and ended by
// its pid when the test ends. `envio` and `consulta` choose the canned answers of the two services;
// with outraautoridade the server shows a certificate no client trusts. The server ends by itself after
// vida seconds (the script's own 180 when 0), should nobody end it.
class ServidoreSocialFalso {
public:
    explicit ServidoreSocialFalso(const QString& envio = QStringLiteral("aceito"),
                                  const QString& consulta = QStringLiteral("processado"), bool outraautoridade = false,
                                  int vida = 0);
    ~ServidoreSocialFalso();
    ServidoreSocialFalso(const ServidoreSocialFalso&) = delete;
    ServidoreSocialFalso& operator=(const ServidoreSocialFalso&) = delete;

    int porta() const { return porta_; }
    // The services list pointing at this server, as the component reads it from IniServicos.
    QString listadeservicos() const;
    // Writes the list into the folder and points the component at it (both environments), with the
    // test CA as the authority the server is checked against.
    void configurar(TVkteSocial& componente, const QString& pasta) const;
    // The requests recorded (one object each), and the TCP connections accepted.
    QList<QJsonObject> requisicoes() const;
    int conexoes() const;

private:
    QList<QJsonObject> registro() const;
    QTemporaryDir pasta_;
    QProcess processo_;
    int porta_ = 0;
};
