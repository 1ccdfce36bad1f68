/*
 * Writes the S-1260 event as XML and fills it from INI text. Both directions follow the tree of
 * one rural establishment, its kinds of commercialisation and their buyers, but processes sit at
 * different levels: the INI numbers them under a buyer, while the records and the XML keep them
 * under the kind. LerArqIni makes that move while reading and then calls GerarXML on the finished
 * members.
 */
#include "esocial/writer/events/periodic/rural_commercialisation_event.h"

namespace s1260 {

bool TEvtComProd::GerarXML() {
    return gerarPeriodico(QStringLiteral("evtComProd"), schevtComProd, IdeEmpregador.NrInsc, [this] {
        GerarIdeEvento3(IdeEvento);
        GerarIdeEmpregador(IdeEmpregador);
        // Not const, unlike the constant references a pure writer could use, because the nfs
        // accessor of a buyer further down is itself not const.
        TIdeEstabel& estab = InfoComProd.IdeEstabel;
        Gerador.wGrupo(QStringLiteral("infoComProd"));
        Gerador.wGrupo(QStringLiteral("ideEstabel"));
        campo(tcStr, QStringLiteral("nrInscEstabRural"), 1, 15, 1, estab.nrInscEstabRural);
        for (int c = 0; c < estab.TpComerc.Count(); ++c) {
            TTpComercItem& comerc = estab.TpComerc.Items(c);
            Gerador.wGrupo(QStringLiteral("tpComerc"));
            campo(tcStr, QStringLiteral("indComerc"), 1, 1, 1, TpIndComercToStr(comerc.indComerc));
            campo(tcDe2, QStringLiteral("vrTotCom"), 1, 14, 1, comerc.vrTotCom);
            for (int a = 0; a < comerc.IdeAdquir.Count(); ++a) {
                TIdeAdquirItem& adq = comerc.IdeAdquir.Items(a);
                Gerador.wGrupo(QStringLiteral("ideAdquir"));
                campo(tcStr, QStringLiteral("tpInsc"), 1, 1, 1, TpTpInscToStr(adq.tpInsc));
                campo(tcStr, QStringLiteral("nrInsc"), 1, 15, 1, adq.nrInsc);
                campo(tcDe2, QStringLiteral("vrComerc"), 1, 14, 1, adq.vrComerc);
                // Asks first, so that a buyer without invoices is written without touching its
                // optional list.
                if (adq.nfsInst()) GerarNfs(adq.nfs());
                Gerador.wGrupo(QStringLiteral("/ideAdquir"));
            }
            alertaLista(QStringLiteral("ideAdquir"), comerc.IdeAdquir.Count(), 9999,
                        QStringLiteral("Lista de Adquirentes de Produção"));
            // Processes follow after all buyers have been closed, as children of tpComerc and not
            // of ideAdquir.
            for (int j = 0; j < comerc.InfoProcJud.Count(); ++j) {
                const TInfoProcJudItem& proc = comerc.InfoProcJud.Items(j);
                Gerador.wGrupo(QStringLiteral("infoProcJud"));
                campo(tcStr, QStringLiteral("tpProc"), 1, 1, 1, TpTpProcToStr(proc.tpProc));
                // The record type is shared with S-1250, so the field is called nrProcJud although
                // this event's element is nrProc. The amounts used here are the Susp fields;
                // S-1250 uses the NRet ones.
                campo(tcStr, QStringLiteral("nrProc"), 1, 20, 1, proc.nrProcJud);
                campo(tcInt, QStringLiteral("codSusp"), 1, 14, 1, qint64(proc.codSusp));
                // The three suspended amounts are passed with 0 and so are optional, while the
                // number and type of the process are required.
                campo(tcDe2, QStringLiteral("vrCPSusp"), 1, 14, 0, proc.vrCPSusp);
                campo(tcDe2, QStringLiteral("vrRatSusp"), 1, 14, 0, proc.vrRatSusp);
                campo(tcDe2, QStringLiteral("vrSenarSusp"), 1, 14, 0, proc.vrSenarSusp);
                Gerador.wGrupo(QStringLiteral("/infoProcJud"));
            }
            alertaLista(QStringLiteral("infoProcJud"), comerc.InfoProcJud.Count(), 10,
                        QStringLiteral("Lista de Informações de Processos"));
            Gerador.wGrupo(QStringLiteral("/tpComerc"));
        }
        alertaLista(QStringLiteral("tpComerc"), estab.TpComerc.Count(), 4, QStringLiteral("Lista de Comercialização"));
        Gerador.wGrupo(QStringLiteral("/ideEstabel"));
        Gerador.wGrupo(QStringLiteral("/infoComProd"));
    });
}

bool TEvtComProd::LerArqIni(const QString& AIniString) {
    const TLeitorIniEvento ini(AIniString);
    auto t = [&ini](const QString& s, const char* k) { return ini.texto(s, QString::fromLatin1(k)); };
    auto v = [&ini](const QString& s, const char* k) { return ini.decimal(s, QString::fromLatin1(k)); };

    LerIdentificacaoPeriodicaIni(ini, QStringLiteral("evtComProd"), IdeEvento, IdeEmpregador);
    TIdeEstabel& estab = InfoComProd.IdeEstabel;
    estab.nrInscEstabRural = t(QStringLiteral("ideEstabel"), "nrInscEstabRural");

    const QString lTpComerc = QStringLiteral("tpComerc");
    listaIni(ini, lTpComerc, QStringLiteral("indComerc"), 1, [&](const QString& sc) {
        // The digits after the prefix identify the kind and start the section names of its buyers:
        // tpComerc3 gives nc 3 and buyers under ideAdquir3.
        const QString nc = sc.mid(lTpComerc.size());
        TTpComercItem& comerc = estab.TpComerc.Add();
        comerc.indComerc = ini.codigo(StrToTpIndComerc, sc, QStringLiteral("indComerc"));
        comerc.vrTotCom = v(sc, "vrTotCom");
        const QString lAdquir = QStringLiteral("ideAdquir") + nc;
        listaIni(ini, lAdquir, QStringLiteral("tpInsc"), 4, [&](const QString& sa) {
            // Joins the numbers of kind and buyer. For section ideAdquir30002, lAdquir is
            // ideAdquir3, mid leaves 0002 and na becomes 30002, which then names the buyer's
            // invoice and process sections.
            const QString na = nc + sa.mid(lAdquir.size());
            TIdeAdquirItem& adq = comerc.IdeAdquir.Add();
            adq.tpInsc = ini.codigo(StrToTpTpInsc, sa, QStringLiteral("tpInsc"));
            adq.nrInsc = t(sa, "nrInsc");
            adq.vrComerc = v(sa, "vrComerc");
            listaIni(ini, QStringLiteral("nfs") + na, QStringLiteral("serie"), 3, [&](const QString& sn) {
                // The optional list is reached only from inside this callback, so a buyer for whom
                // no invoice section is found keeps nfsInst as it was, and GerarXML leaves the
                // invoices out.
                lerNotaIni(ini, sn, adq.nfs().Add());
            });
            // Looked up by buyer but added to comerc, so the lists of several buyers run together.
            // If buyer 30001 has two processes and 30002 has one, the kind ends up with three, and
            // that sum is what counts against the limit of 10 in GerarXML.
            listaIni(ini, QStringLiteral("infoProcJud") + na, QStringLiteral("nrProc"), 2, [&](const QString& sj) {
                TInfoProcJudItem& proc = comerc.InfoProcJud.Add();
                proc.nrProcJud = t(sj, "nrProc");
                // A process without a type is read as code 1.
                proc.tpProc = ini.codigo(StrToTpTpProc, sj, QStringLiteral("tpProc"), QStringLiteral("1"));
                proc.codSusp = ini.inteiro(sj, QStringLiteral("codSusp"), 0);
                proc.vrCPSusp = v(sj, "vrCPSusp");
                proc.vrRatSusp = v(sj, "vrRatSusp");
                proc.vrSenarSusp = v(sj, "vrSenarSusp");
            });
        });
    });
    GerarXML();
    return true;
}

} // namespace s1260
