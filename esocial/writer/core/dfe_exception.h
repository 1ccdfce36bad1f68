#pragma once
#include <QString>

#include <stdexcept>

// Failure of the eSocial component (configuration, certificate, signing, sending), with the text the
// user is shown.
class EVktDFeException : public std::runtime_error {
public:
    explicit EVktDFeException(const QString& mensagem) : std::runtime_error(mensagem.toStdString()) {}
    QString mensagem() const { return QString::fromStdString(what()); }
};
