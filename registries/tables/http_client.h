#pragma once
#include <QByteArray>
#include <QString>

#include <atomic>

// The one HTTP client of the look-up services (postal codes, company registrations), on libcurl: one GET
// with a time limit for the whole exchange, a size limit for the answer and a flag that cancels it. Every
// failure comes back as a message for the user, never thrown; `servico` names the service in them
// ("Cep": "O Serviço de Consulta de Cep Não Respondeu em 8 Segundos").
struct RespostaHttp {
    bool ok = false;        // an answer with status 200
    bool cancelada = false; // the flag was set
    QString erro;
    QByteArray corpo;
    QByteArray tipo; // Content-Type
};
RespostaHttp requisicaohttp(const QByteArray& url, const QString& servico, int prazoSegundos, qsizetype limite,
                            const std::atomic<bool>* cancelar);
