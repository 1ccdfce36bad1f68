#pragma once
// The program's folder as the lists' sending reads it, for one test: the fake server's services list,
// the test authority in the program's ini ([eSocial] ArquivoCA) and the schemas; the folder the
// program had is restored when the object ends.
#include "frame/core/ini_file.h"
#include "tests/esocial/writer/test_ca.h"
#include "tests/esocial/writer/transport/fake_esocial_server.h"

#include <QFile>

class PastaDoProgramaParaEnvio {
public:
    PastaDoProgramaParaEnvio(const QString& pasta, const ServidoreSocialFalso& servidor) : anterior_(programFolder()) {
        gravar(pasta + "/VkteSocialServicos.ini", servidor.listadeservicos().toUtf8());
        gravar(pasta + "/remvo7400demo.ini", ("[eSocial]\nArquivoCA=" + autoridadeteste().caPem + "\n").toUtf8());
        QFile::link(QStringLiteral(REMVARA_SHARED_DIR "/esocial-schemas"), pasta + "/Schemas");
        definirPastaPrograma(pasta);
    }
    ~PastaDoProgramaParaEnvio() { definirPastaPrograma(anterior_); }
    PastaDoProgramaParaEnvio(const PastaDoProgramaParaEnvio&) = delete;
    PastaDoProgramaParaEnvio& operator=(const PastaDoProgramaParaEnvio&) = delete;

private:
    static void gravar(const QString& arquivo, const QByteArray& conteudo) {
        QFile f(arquivo);
        if (f.open(QIODevice::WriteOnly)) f.write(conteudo);
    }
    QString anterior_;
};
