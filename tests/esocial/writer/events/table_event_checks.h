#pragma once
#include "tests/esocial/writer/event_fixture.h"

#include <gtest/gtest.h>

// The checks every table event passes: inclusion, alteration and exclusion, each from its records and
// from its INI form, validated against the schema and with a signature xmlsec1 accepts; an exclusion
// carrying only the identification group; an alteration read without [novaValidade] writing none.

// The sections a test event's INI text starts with: the event's own (an inclusion), ideEvento and
// ideEmpregador of the test employer. Without `sequencial` the Id takes the next number of the second.
inline QString iniCabecalho(const char* evento, bool sequencial = true) {
    return QStringLiteral("[") + QLatin1StringView(evento) + QStringLiteral("]\n") +
           (sequencial ? QStringLiteral("Sequencial=1\n") : QString()) +
           QStringLiteral("ModoLancamento=inclusao\n[ideEvento]\ntpAmb=2\nverProc=Remvara 1.0\n"
                          "[ideEmpregador]\ntpInsc=1\nnrInsc=11444777000161\n");
}

// The sections of an event of the worker's record: the event's own, a non-rectifying ideEvento, the test
// employer and the test worker's bond.
inline QString iniVinculo(const char* evento, int sequencial) {
    return QStringLiteral("[") + QLatin1StringView(evento) + QStringLiteral("]\nSequencial=") +
           QString::number(sequencial) +
           QStringLiteral("\n[ideEvento]\nindRetif=1\ntpAmb=2\nverProc=Remvara 1.0\n[ideEmpregador]\ntpInsc=1\n"
                          "nrInsc=11444777000161\n[ideVinculo]\ncpfTrab=52998224725\nnisTrab=12345678919\n"
                          "matricula=000123\n");
}

// The same identification in the records.
inline void preencherCabecalho(TIdeEvento& ideEvento, TIdeEmpregador& ideEmpregador) {
    ideEvento.TpAmb = TpTpAmb::taProducaoRestrita;
    ideEvento.VerProc = QStringLiteral("Remvara 1.0");
    ideEmpregador.TpInsc = tiCNPJ;
    ideEmpregador.NrInsc = QStringLiteral("11444777000161");
}

inline QString comModo(const QString& ini, const char* modo) {
    QString texto = ini;
    texto.replace(QStringLiteral("ModoLancamento=inclusao"), QStringLiteral("ModoLancamento=") + QLatin1StringView(modo));
    return texto;
}

// `preencher(evento, modo)` fills the records for the operation (a new validity for an alteration);
// `ini` is an inclusion text with the line "ModoLancamento=inclusao".
template <class Evento, class Preencher>
void confereOperacoes(const QString& elemento, Preencher preencher, const QString& ini, const QString& identificacao) {
    auto c = componenteteste();
    const QString exclusao = QStringLiteral("<exclusao>") + identificacao + QStringLiteral("</exclusao>");
    for (TModoLancamento modo : {mlInclusao, mlAlteracao, mlExclusao}) {
        SCOPED_TRACE(testing::Message() << "records, operation " << int(modo));
        Evento e(*c);
        preencher(e, modo);
        ASSERT_TRUE(e.GerarXML());
        QString saida;
        EXPECT_TRUE(assinaturaconfere(e.XML(), elemento, &saida)) << saida.toStdString();
        if (modo == mlExclusao) {
            EXPECT_TRUE(e.XML().contains(exclusao)) << e.XML().toStdString();
        }
        if (modo == mlAlteracao) {
            EXPECT_TRUE(e.XML().contains(
                QStringLiteral("<novaValidade><iniValid>2022-01</iniValid></novaValidade></alteracao>")));
        }
    }
    for (const char* modo : {"inclusao", "alteracao", "exclusao"}) {
        SCOPED_TRACE(testing::Message() << "INI, " << modo);
        Evento e(*c);
        ASSERT_TRUE(e.LerArqIni(comModo(ini, modo) + "\n[novaValidade]\niniValid=2022-01\n"));
        QString saida;
        EXPECT_TRUE(assinaturaconfere(e.XML(), elemento, &saida)) << saida.toStdString();
        if (QLatin1StringView(modo) == u"exclusao") {
            EXPECT_TRUE(e.XML().contains(exclusao)) << e.XML().toStdString();
        }
    }
    // Without [novaValidade] an alteration writes none (an empty group would fail the schema).
    Evento a(*c);
    ASSERT_TRUE(a.LerArqIni(comModo(ini, "alteracao")));
    EXPECT_FALSE(a.XML().contains(QStringLiteral("novaValidade")));
    EXPECT_TRUE(a.XML().contains(QStringLiteral("<alteracao>")));
    EXPECT_TRUE(assinaturaconfere(a.XML(), elemento));
}
