/*
 * Writes and reads the conditions of unhealthy or dangerous work and of special retirement. Each
 * subject has a start, a change and an end, and all six share one record type, one writer and one
 * reader, which differ only in the names and the flag passed to them. The date decides whether a
 * condition exists: without it the reader skips the section and the writer leaves out the group.
 * An end lists its environments without risk factors.
 */
#include "esocial/writer/events/insalubrity_retirement_event.h"

#include "esocial/writer/core/esocial_component.h"

bool TEvtInsApo::GerarXML() {
    return gerarDocumento(QStringLiteral("evtInsApo"), schevtInsApo, IdeEmpregador.NrInsc, [this] {
        GerarIdeEvento2(IdeEvento);
        GerarIdeEmpregador(IdeEmpregador);
        GerarIdeVinculo(IdeVinculo);
        const QString inicio = QStringLiteral("dtIniCondicao"), alteracao = QStringLiteral("dtAltCondicao"),
                      fim = QStringLiteral("dtFimCondicao"), ambiente = QStringLiteral("infoAmb"),
                      ambientealterado = QStringLiteral("infoamb"); // the schema's own spelling
        // The outer group is opened without a test, while each condition inside it decides for
        // itself whether to appear.
        Gerador.wGrupo(QStringLiteral("insalPeric"));
        GerarCondicao(InsalPeric.iniInsalPeric, QStringLiteral("iniInsalPeric"), inicio, ambiente, true);
        GerarCondicao(InsalPeric.altInsalPeric, QStringLiteral("altInsalPeric"), alteracao, ambientealterado, true);
        GerarCondicao(InsalPeric.fimInsalPeric, QStringLiteral("fimInsalPeric"), fim, ambiente, false);
        Gerador.wGrupo(QStringLiteral("/insalPeric"));
        Gerador.wGrupo(QStringLiteral("aposentEsp"));
        GerarCondicao(AposentEsp.iniAposentEsp, QStringLiteral("iniAposentEsp"), inicio, ambiente, true);
        GerarCondicao(AposentEsp.altAposentEsp, QStringLiteral("altAposentEsp"), alteracao, ambientealterado, true);
        GerarCondicao(AposentEsp.fimAposentEsp, QStringLiteral("fimAposentEsp"), fim, ambiente, false);
        Gerador.wGrupo(QStringLiteral("/aposentEsp"));
    });
}

// The names come from the caller because the layout is the same for every condition while its tags
// differ. With fatores false, any risk factors held are neither written nor counted.
void TEvtInsApo::GerarCondicao(const TInsPerApo& condicao, const QString& grupo, const QString& tagdata,
                               const QString& tagambiente, bool fatores) {
    // An unset QDate is invalid, so a condition that was never filled leaves no trace, not even an
    // empty group or a count alert.
    if (!condicao.dtCondicao.isValid()) return;
    Gerador.wGrupo(grupo);
    campo(tcDat, tagdata, 10, 10, 1, condicao.dtCondicao);
    for (int i = 0; i < condicao.InfoAmb.Count(); ++i) {
        const TInfoAmbItem& amb = condicao.InfoAmb.Items(i);
        Gerador.wGrupo(tagambiente);
        campo(tcStr, QStringLiteral("codAmb"), 1, 30, 1, amb.codAmb);
        if (fatores) {
            for (int j = 0; j < amb.FatRisco.Count(); ++j) {
                Gerador.wGrupo(QStringLiteral("fatRisco"));
                campo(tcStr, QStringLiteral("codFatRis"), 1, 10, 1, amb.FatRisco.Items(j).codFatRis);
                Gerador.wGrupo(QStringLiteral("/fatRisco"));
            }
            // Counted per environment, against the 999 that a three-digit section number can
            // reach.
            alertaLista(QStringLiteral("fatRisco"), amb.FatRisco.Count(), 999,
                        QStringLiteral("Lista de Fatores de Riscos"));
        }
        Gerador.wGrupo(u'/' + tagambiente);
    }
    // Uses the tag as passed in, so an alert on a change names "infoamb" like the XML does.
    alertaLista(tagambiente, condicao.InfoAmb.Count(), 99, QStringLiteral("Lista de Informações Ambientais"));
    Gerador.wGrupo(u'/' + grupo);
}

void TEvtInsApo::LerCondicaoIni(const TLeitorIniEvento& ini, const QString& secao, const char* chavedata,
                                TInsPerApo& condicao, bool fatores) {
    const QString chave = QString::fromLatin1(chavedata);
    // Returns before the environments are read, so an absent condition stays entirely empty.
    if (ini.texto(secao, chave).isEmpty()) return;
    condicao.dtCondicao = ini.data(secao, chave);
    // The section names carry no mark of the condition, so each condition that has a date reads
    // the same [infoAmbNN] sections.
    ini.lista(QStringLiteral("infoAmb"), QStringLiteral("codAmb"), 2, [&](const QString& secaoamb) {
        TInfoAmbItem& amb = condicao.InfoAmb.Add();
        amb.codAmb = ini.texto(secaoamb, QStringLiteral("codAmb"));
        // Leaves only this environment's callback; the list goes on with the next section.
        if (!fatores) return;
        // For "infoAmb03" the factors lie in [fatRisco03001], [fatRisco03002] and so on: two
        // digits for the environment, three for the factor.
        ini.lista(QStringLiteral("fatRisco") + secaoamb.right(2), QStringLiteral("codFatRis"), 3,
                  [&](const QString& secaofator) {
                      amb.FatRisco.Add().codFatRis = ini.texto(secaofator, QStringLiteral("codFatRis"));
                  });
    });
}

bool TEvtInsApo::LerArqIni(const QString& AIniString) {
    const TLeitorIniEvento ini(AIniString);
    LerIdentificacaoEventoIni(ini, QStringLiteral("evtInsApo"), IdeEvento, IdeEmpregador);
    LerIdeVinculoIni(ini, IdeVinculo);

    // Each key here is the date tag that GerarXML writes for the same condition, and the flags
    // match as well, so both sides must be changed together.
    LerCondicaoIni(ini, QStringLiteral("iniInsalPeric"), "dtIniCondicao", InsalPeric.iniInsalPeric, true);
    LerCondicaoIni(ini, QStringLiteral("altInsalPeric"), "dtAltCondicao", InsalPeric.altInsalPeric, true);
    LerCondicaoIni(ini, QStringLiteral("fimInsalPeric"), "dtFimCondicao", InsalPeric.fimInsalPeric, false);
    LerCondicaoIni(ini, QStringLiteral("iniAposentEsp"), "dtIniCondicao", AposentEsp.iniAposentEsp, true);
    LerCondicaoIni(ini, QStringLiteral("altAposentEsp"), "dtAltCondicao", AposentEsp.altAposentEsp, true);
    LerCondicaoIni(ini, QStringLiteral("fimAposentEsp"), "dtFimCondicao", AposentEsp.fimAposentEsp, false);

    GerarXML();
    return true;
}
