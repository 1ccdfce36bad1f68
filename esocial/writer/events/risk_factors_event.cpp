/*
 * Writes the evtExpRisco document and fills it from an INI text. The start, the change and the end
 * of an exposure are separate groups, each present only if its date is valid. Start and change
 * share GerarInfoAmb and LerInfoAmbIni, which walk the same tree of environments, risk factors and
 * protective equipment; the end lists only environment codes. Equipment refused while reading
 * leaves a message in alertasLeitura_, which GerarXML later hands to Gerador, so LerArqIni clears
 * that list before it starts.
 */
#include "esocial/writer/events/risk_factors_event.h"

#include "esocial/writer/core/esocial_component.h"

bool TEvtExpRisco::GerarXML() {
    return gerarDocumento(QStringLiteral("evtExpRisco"), schevtExpRisco, IdeEmpregador.NrInsc, [this] {
        // Passes on what LerInfoAmbIni refused. The list is not emptied here, so writing the same
        // event again reports the same messages.
        for (const QString& alerta : alertasLeitura_)
            Gerador.wAlerta({}, QStringLiteral("epi"), QStringLiteral("Lista de EPI"), alerta);
        GerarIdeEvento2(IdeEvento);
        GerarIdeEmpregador(IdeEmpregador);
        GerarIdeVinculo(IdeVinculo);
        TinfoExpRisco& info = infoExpRisco;
        Gerador.wGrupo(QStringLiteral("infoExpRisco"));
        // The date stands for the whole group: environments without a valid start date are not
        // written.
        if (info.iniExpRisco.dtCondicao.isValid()) {
            Gerador.wGrupo(QStringLiteral("iniExpRisco"));
            campo(tcDat, QStringLiteral("dtIniCondicao"), 10, 10, 1, info.iniExpRisco.dtCondicao);
            GerarInfoAmb(info.iniExpRisco.InfoAmb);
            Gerador.wGrupo(QStringLiteral("/iniExpRisco"));
        }
        if (info.altExpRisco.dtCondicao.isValid()) {
            Gerador.wGrupo(QStringLiteral("altExpRisco"));
            // Start and change keep their date in a member of the same name, dtCondicao; only the
            // element name differs.
            campo(tcDat, QStringLiteral("dtAltCondicao"), 10, 10, 1, info.altExpRisco.dtCondicao);
            GerarInfoAmb(info.altExpRisco.InfoAmb);
            Gerador.wGrupo(QStringLiteral("/altExpRisco"));
        }
        const TfimExpRisco& fim = info.fimExpRisco;
        if (fim.dtFimCondicao.isValid()) {
            Gerador.wGrupo(QStringLiteral("fimExpRisco"));
            campo(tcDat, QStringLiteral("dtFimCondicao"), 10, 10, 1, fim.dtFimCondicao);
            // Written here and not through GerarInfoAmb, because the end of an exposure carries no
            // activity, risk factors or equipment.
            for (int i = 0; i < fim.infoAmb.Count(); ++i) {
                Gerador.wGrupo(QStringLiteral("infoAmb"));
                campo(tcStr, QStringLiteral("codAmb"), 1, 30, 0, fim.infoAmb.Items(i).codAmb);
                Gerador.wGrupo(QStringLiteral("/infoAmb"));
            }
            alertaLista(QStringLiteral("infoAmb"), fim.infoAmb.Count(), 99,
                        QStringLiteral("Lista de Informações Ambientais"));
            Gerador.wGrupo(QStringLiteral("/fimExpRisco"));
        }
        for (int i = 0; i < info.respReg.Count(); ++i) {
            const TRespRegItem& r = info.respReg.Items(i);
            Gerador.wGrupo(QStringLiteral("respReg"));
            campo(tcDat, QStringLiteral("dtIni"), 10, 10, 1, r.dtIni);
            campo(tcDat, QStringLiteral("dtFim"), 10, 10, 0, r.dtFim);
            campo(tcStr, QStringLiteral("nisResp"), 1, 11, 1, r.nisResp);
            campo(tcStr, QStringLiteral("nrOc"), 1, 14, 1, r.nrOc);
            campo(tcStr, QStringLiteral("ufOC"), 2, 2, 0, TpufToStr(r.ufOC));
            Gerador.wGrupo(QStringLiteral("/respReg"));
        }
        // The limit of 9 agrees with the one-digit section numbers that LerArqIni reads.
        alertaLista(QStringLiteral("respReg"), info.respReg.Count(), 9,
                    QStringLiteral("Lista de Responsáveis pelo registro"));
        Gerador.wGrupo(QStringLiteral("/infoExpRisco"));
    });
}

// Writes one infoAmb group for each environment, with its factors nested inside. The caller must
// have opened iniExpRisco or altExpRisco. The argument is not const because the accessors for epc
// and epi are reached through it.
void TEvtExpRisco::GerarInfoAmb(TInfoAmbCollection& ambientes) {
    for (int i = 0; i < ambientes.Count(); ++i) {
        TInfoAmbItem& amb = ambientes.Items(i);
        Gerador.wGrupo(QStringLiteral("infoAmb"));
        campo(tcStr, QStringLiteral("codAmb"), 1, 30, 1, amb.codAmb);
        Gerador.wGrupo(QStringLiteral("infoAtiv"));
        campo(tcStr, QStringLiteral("dscAtivDes"), 1, 999, 1, amb.InfoAtiv.dscAtivDes);
        Gerador.wGrupo(QStringLiteral("/infoAtiv"));
        for (int j = 0; j < amb.FatRisco.Count(); ++j) {
            TFatRiscoItem& fator = amb.FatRisco.Items(j);
            Gerador.wGrupo(QStringLiteral("fatRisco"));
            campo(tcStr, QStringLiteral("codFatRis"), 1, 10, 1, fator.codFatRis);
            campo(tcStr, QStringLiteral("intConc"), 1, 15, 0, fator.intConc);
            campo(tcStr, QStringLiteral("tecMedicao"), 1, 40, 0, fator.tecMedicao);
            TEpcEpi& protecao = fator.epcEpi;
            // epcEpi is written for every factor, even when no equipment is listed, since the two
            // use codes belong to it.
            Gerador.wGrupo(QStringLiteral("epcEpi"));
            campo(tcInt, QStringLiteral("utilizEPC"), 1, 1, 1, TpUtilizEPCToStr(protecao.utilizEPC));
            campo(tcInt, QStringLiteral("utilizEPI"), 1, 1, 1, TpUtilizEPIToStr(protecao.utilizEPI));
            // The list is independent of utilizEPC: items present in the event are written
            // whatever that code says.
            if (protecao.epcInst()) {
                const TEpcCollection& epc = protecao.epc();
                for (int k = 0; k < epc.Count(); ++k) {
                    Gerador.wGrupo(QStringLiteral("epc"));
                    campo(tcStr, QStringLiteral("dscEpc"), 1, 70, 1, epc.Items(k).dscEpc);
                    campo(tcStr, QStringLiteral("eficEpc"), 1, 1, 0, TpSimNaoToStr(epc.Items(k).eficEpc));
                    Gerador.wGrupo(QStringLiteral("/epc"));
                }
                // The limit applies to one factor, not to the event: two factors with 40 items
                // each stay below 50.
                alertaLista(QStringLiteral("epc"), epc.Count(), 50, QStringLiteral("Lista de EPC"));
            }
            if (protecao.epiInst()) {
                const TEpiCollection& epi = protecao.epi();
                for (int k = 0; k < epi.Count(); ++k) {
                    const TEpiCollectionItem& e = epi.Items(k);
                    Gerador.wGrupo(QStringLiteral("epi"));
                    campo(tcStr, QStringLiteral("caEPI"), 1, 20, 0, e.caEPI);
                    campo(tcStr, QStringLiteral("eficEpi"), 1, 1, 1, TpSimNaoToStr(e.eficEpi));
                    campo(tcStr, QStringLiteral("medProtecao"), 1, 1, 1, TpSimNaoToStr(e.medProtecao));
                    campo(tcStr, QStringLiteral("condFuncto"), 1, 1, 1, TpSimNaoToStr(e.condFuncto));
                    campo(tcStr, QStringLiteral("przValid"), 1, 1, 1, TpSimNaoToStr(e.przValid));
                    campo(tcStr, QStringLiteral("periodicTroca"), 1, 1, 1, TpSimNaoToStr(e.periodicTroca));
                    campo(tcStr, QStringLiteral("higienizacao"), 1, 1, 1, TpSimNaoToStr(e.higienizacao));
                    Gerador.wGrupo(QStringLiteral("/epi"));
                }
                alertaLista(QStringLiteral("epi"), epi.Count(), 50, QStringLiteral("Lista de EPI"));
            }
            Gerador.wGrupo(QStringLiteral("/epcEpi"));
            Gerador.wGrupo(QStringLiteral("/fatRisco"));
        }
        // Counted per environment, after its factors are written; 999 is also the highest number
        // the three-digit sections can carry.
        alertaLista(QStringLiteral("fatRisco"), amb.FatRisco.Count(), 999, QStringLiteral("Lista de Fatores de Riscos"));
        Gerador.wGrupo(QStringLiteral("/infoAmb"));
    }
    alertaLista(QStringLiteral("infoAmb"), ambientes.Count(), 99, QStringLiteral("Lista de Informações Ambientais"));
}

// Adds the environments of the text to the given collection. Nesting is carried by section names:
// each level takes the digits ending its own section and puts them behind the prefix of the next.
// Environment 01 leads to fatRisco01001, and that factor to epc0100101 and epi0100101.
void TEvtExpRisco::LerInfoAmbIni(const TLeitorIniEvento& ini, TInfoAmbCollection& ambientes) {
    auto t = [&ini](const QString& s, const char* k, const QString& padrao = {}) {
        return ini.texto(s, QString::fromLatin1(k), padrao);
    };
    // The order must match that of valores below, since the two arrays are joined by index.
    static const char* const indicadores[] = {"eficEpi", "medProtecao", "condFuncto", "przValid", "periodicTroca",
                                              "higienizacao"};
    ini.lista(QStringLiteral("infoAmb"), QStringLiteral("codAmb"), 2, [&](const QString& secaoamb) {
        // The two digits of the environment: infoAmb01 gives 01, which also selects infoAtiv01.
        const QString E = secaoamb.right(2);
        TInfoAmbItem& amb = ambientes.Add();
        amb.codAmb = t(secaoamb, "codAmb");
        amb.InfoAtiv.dscAtivDes = t(QStringLiteral("infoAtiv") + E, "dscAtivDes");
        ini.lista(QStringLiteral("fatRisco") + E, QStringLiteral("codFatRis"), 3, [&](const QString& secaofator) {
            // Five digits, two of the environment and three of the factor: fatRisco01002 gives
            // 01002. A change to either width in the lista calls must be repeated here, or the
            // equipment would be looked up under the wrong factor.
            const QString EF = secaofator.right(5);
            TFatRiscoItem& fator = amb.FatRisco.Add();
            fator.codFatRis = t(secaofator, "codFatRis");
            fator.intConc = t(secaofator, "intConc");
            fator.tecMedicao = t(secaofator, "tecMedicao");
            fator.epcEpi.utilizEPC =
                ini.codigo(StrToTpUtilizEPC, secaofator, QStringLiteral("utilizEPC"), QStringLiteral("0"));
            fator.epcEpi.utilizEPI =
                ini.codigo(StrToTpUtilizEPI, secaofator, QStringLiteral("utilizEPI"), QStringLiteral("0"));
            // The epc() accessor is first called inside the callback, so a factor without such
            // sections gets no list.
            ini.lista(QStringLiteral("epc") + EF, QStringLiteral("dscEpc"), 2, [&](const QString& secao) {
                TEpcCollectionItem& epc = fator.epcEpi.epc().Add();
                epc.dscEpc = t(secao, "dscEpc");
                epc.eficEpc = ini.codigo(StrToTpSimNao, secao, QStringLiteral("eficEpc"), QStringLiteral("S"));
            });
            ini.lista(QStringLiteral("epi") + EF, QStringLiteral("caEPI"), 2, [&](const QString& secao) {
                // A flag the text does not give is no declaration that the equipment protects.
                for (const char* chave : indicadores) {
                    // The six flags are tested before Add(), so a refused section leaves no
                    // half-filled item behind. One empty flag is enough to refuse it.
                    if (t(secao, chave).isEmpty()) {
                        // The section name goes into the message, for example [epi0100102], which
                        // points to the environment, the factor and the item.
                        alertasLeitura_.append(QStringLiteral("Indicadores do EPI não informados, EPI não declarado [") +
                                               secao + u']');
                        return;
                    }
                }
                TEpiCollectionItem& epi = fator.epcEpi.epi().Add();
                epi.caEPI = t(secao, "caEPI");
                // Pointers into the item just added, used at once and not kept, so later growth of
                // the collection does not matter.
                tpSimNao* valores[] = {&epi.eficEpi,  &epi.medProtecao,   &epi.condFuncto,
                                       &epi.przValid, &epi.periodicTroca, &epi.higienizacao};
                // Index 1, for instance, reads medProtecao into epi.medProtecao. The bound 6 is
                // the length of both arrays and must follow them if a flag is added. No key is
                // empty at this point, so the S does not fill in for a missing flag.
                for (int i = 0; i < 6; ++i)
                    *valores[i] = ini.codigo(StrToTpSimNao, secao, QString::fromLatin1(indicadores[i]), QStringLiteral("S"));
            });
        });
    });
}

bool TEvtExpRisco::LerArqIni(const QString& AIniString) {
    const TLeitorIniEvento ini(AIniString);
    // Must precede LerInfoAmbIni, which appends to the list; otherwise messages from an earlier
    // text would be reported again for this one.
    alertasLeitura_.clear();
    LerIdentificacaoEventoIni(ini, QStringLiteral("evtExpRisco"), IdeEvento, IdeEmpregador);
    LerIdeVinculoIni(ini, IdeVinculo);
    QString s;

    TinfoExpRisco& info = infoExpRisco;
    s = QStringLiteral("iniExpRisco");
    // The date decides whether the group is read, just as it decides in GerarXML whether it is
    // written.
    if (!ini.texto(s, QStringLiteral("dtIniCondicao")).isEmpty()) {
        info.iniExpRisco.dtCondicao = ini.data(s, QStringLiteral("dtIniCondicao"));
        LerInfoAmbIni(ini, info.iniExpRisco.InfoAmb);
    }
    s = QStringLiteral("altExpRisco");
    if (!ini.texto(s, QStringLiteral("dtAltCondicao")).isEmpty()) {
        info.altExpRisco.dtCondicao = ini.data(s, QStringLiteral("dtAltCondicao"));
        // Reads the same infoAmb sections as the start group. A text giving both dates therefore
        // fills both groups with the same environments.
        LerInfoAmbIni(ini, info.altExpRisco.InfoAmb);
    }
    s = QStringLiteral("fimExpRisco");
    if (!ini.texto(s, QStringLiteral("dtFimCondicao")).isEmpty()) {
        info.fimExpRisco.dtFimCondicao = ini.data(s, QStringLiteral("dtFimCondicao"));
        // The infoAmb sections serve here too, but only codAmb is taken from them; activity and
        // factors are ignored.
        ini.lista(QStringLiteral("infoAmb"), QStringLiteral("codAmb"), 2, [&](const QString& secao) {
            info.fimExpRisco.infoAmb.Add().codAmb = ini.texto(secao, QStringLiteral("codAmb"));
        });
    }
    // One digit numbers these sections, as in respReg1, unlike the two digits of infoAmb.
    ini.lista(QStringLiteral("respReg"), QStringLiteral("dtIni"), 1, [&](const QString& secao) {
        TRespRegItem& r = info.respReg.Add();
        r.dtIni = ini.data(secao, QStringLiteral("dtIni"));
        r.dtFim = ini.data(secao, QStringLiteral("dtFim"));
        r.nisResp = ini.texto(secao, QStringLiteral("nisResp"));
        r.nrOc = ini.texto(secao, QStringLiteral("nrOc"));
        r.ufOC = ini.codigo(StrToTpuf, secao, QStringLiteral("ufOC"), QStringLiteral("SP"));
    });

    // Comes last because it writes both the data and the messages gathered above.
    GerarXML();
    return true;
}
