#pragma once
#include "tests/esocial/writer/event_fixture.h"

#include "esocial/writer/records/shared_records.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

// The sections a periodic event's INI text starts with: the event's own, an original monthly event of
// 11/2021 in restricted production, the test employer.
inline QString iniPeriodico(const char* evento, int sequencial = 1) {
    return QStringLiteral("[") + QLatin1StringView(evento) + QStringLiteral("]\nSequencial=") +
           QString::number(sequencial) +
           QStringLiteral("\n[ideEvento]\nindRetif=1\nindApuracao=1\nperApur=2021-11\ntpAmb=2\nprocEmi=1\n"
                          "verProc=Remvara 1.0\n[ideEmpregador]\ntpInsc=1\nnrInsc=11444777000161\n");
}

// The same identification in the records.
inline void preencherPeriodo(TIdeEvento3& ideEvento, TIdeEmpregador& ideEmpregador) {
    ideEvento.perApur = QStringLiteral("2021-11");
    ideEvento.TpAmb = TpTpAmb::taProducaoRestrita;
    ideEvento.VerProc = QStringLiteral("Remvara 1.0");
    ideEmpregador.TpInsc = tiCNPJ;
    ideEmpregador.NrInsc = QStringLiteral("11444777000161");
}

// The event's XML passes its schema (it was generated without an exception) and xmlsec1 --verify.
inline void confereAssinatura(const QString& xml, const char* elemento) {
    QString saida;
    EXPECT_TRUE(assinaturaconfere(xml, QString::fromLatin1(elemento), &saida)) << saida.toStdString() << xml.toStdString();
}

// The alert lines that name the tag.
inline QStringList alertasDe(const QStringList& alertas, const QString& tag) {
    return alertas.filter(u'/' + tag + u'(');
}

// The sections grupo + 01 … grupo + nn (with `digitos` digits), each with the marked key and more lines.
inline QString secoesNumeradas(const QString& grupo, int quantidade, int digitos, const QString& linhas) {
    QString texto;
    for (int i = 1; i <= quantidade; ++i) {
        const QString n = QString::number(i).rightJustified(digitos, u'0');
        texto += u'[' + grupo + n + QStringLiteral("]\n") + QString(linhas).replace(QStringLiteral("%N"), n);
    }
    return texto;
}
