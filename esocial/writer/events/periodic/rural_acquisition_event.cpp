/*
 * Writes the S-1250 event as XML from its records and fills those records from INI text. GerarXML
 * walks establishment, kinds of acquisition, producers, and each producer's invoices and
 * processes, opening and closing a group at every level. LerArqIni builds the same tree through
 * nested listaIni callbacks, in which the suffix of a section name ties a child to its parent. It
 * ends by calling GerarXML, so the members must be complete by then.
 */
#include "esocial/writer/events/periodic/rural_acquisition_event.h"

namespace s1250 {

bool TEvtAqProd::GerarXML() {
    // gerarPeriodico receives the event's name, schema and employer number, while the lambda
    // supplies the body. Elements come out in the order of the calls inside it, so moving a call
    // moves the element in the XML.
    return gerarPeriodico(QStringLiteral("evtAqProd"), schevtAqProd, IdeEmpregador.NrInsc, [this] {
        GerarIdeEvento3(IdeEvento);
        GerarIdeEmpregador(IdeEmpregador);
        const TIdeEstabAdquir& estab = InfoAquisProd.IdeEstabAdquir;
        Gerador.wGrupo(QStringLiteral("infoAquisProd"));
        Gerador.wGrupo(QStringLiteral("ideEstabAdquir"));
        campo(tcStr, QStringLiteral("tpInscAdq"), 1, 1, 1, TpTpInscToStr(estab.tpInscAdq));
        // The 0 marks this number as optional, whereas the fields passed with 1 are required.
        campo(tcStr, QStringLiteral("nrInscAdq"), 1, 15, 0, estab.nrInscAdq);
        for (int a = 0; a < estab.TpAquis.Count(); ++a) {
            const TTpAquisItem& aquis = estab.TpAquis.Items(a);
            Gerador.wGrupo(QStringLiteral("tpAquis"));
            campo(tcStr, QStringLiteral("indAquis"), 1, 1, 1, TpIdAquisToStr(aquis.indAquis));
            campo(tcDe2, QStringLiteral("vlrTotAquis"), 1, 14, 1, aquis.vlrTotAquis);
            for (int p = 0; p < aquis.IdeProdutor.Count(); ++p) {
                const TIdeProdutorItem& prod = aquis.IdeProdutor.Items(p);
                Gerador.wGrupo(QStringLiteral("ideProdutor"));
                campo(tcStr, QStringLiteral("tpInscProd"), 1, 1, 1, TpTpInscToStr(prod.tpInscProd));
                campo(tcStr, QStringLiteral("nrInscProd"), 1, 14, 1, prod.nrInscProd);
                campo(tcDe2, QStringLiteral("vlrBruto"), 1, 14, 1, prod.vlrBruto);
                campo(tcDe2, QStringLiteral("vrCPDescPR"), 1, 14, 1, prod.vrCPDescPR);
                campo(tcDe2, QStringLiteral("vrRatDescPR"), 1, 14, 1, prod.vrRatDescPR);
                campo(tcDe2, QStringLiteral("vrSenarDesc"), 1, 14, 1, prod.vrSenarDesc);
                // Invoices go between the producer's amounts and the processes; their elements are
                // written by the shared GerarNfs, not here.
                GerarNfs(prod.Nfs);
                for (int j = 0; j < prod.InfoProcJud.Count(); ++j) {
                    const TInfoProcJudItem& proc = prod.InfoProcJud.Items(j);
                    Gerador.wGrupo(QStringLiteral("infoProcJud"));
                    campo(tcStr, QStringLiteral("nrProcJud"), 1, 20, 1, proc.nrProcJud);
                    campo(tcInt, QStringLiteral("codSusp"), 1, 14, 1, qint64(proc.codSusp));
                    campo(tcDe2, QStringLiteral("vrCPNRet"), 1, 14, 1, proc.vrCPNRet);
                    campo(tcDe2, QStringLiteral("vrRatNRet"), 1, 14, 1, proc.vrRatNRet);
                    campo(tcDe2, QStringLiteral("vrSenarNRet"), 1, 14, 1, proc.vrSenarNRet);
                    Gerador.wGrupo(QStringLiteral("/infoProcJud"));
                }
                // The loop above has already written every process, whatever their number. The
                // limit of 10 applies to one producer, as the list belongs to prod.
                alertaLista(QStringLiteral("infoProcJud"), prod.InfoProcJud.Count(), 10,
                            QStringLiteral("Lista de Processos Judiciais"));
                Gerador.wGrupo(QStringLiteral("/ideProdutor"));
            }
            alertaLista(QStringLiteral("ideProdutor"), aquis.IdeProdutor.Count(), 9999, QStringLiteral("Lista de Produtores"));
            Gerador.wGrupo(QStringLiteral("/tpAquis"));
        }
        alertaLista(QStringLiteral("tpAquis"), estab.TpAquis.Count(), 3, QStringLiteral("Lista de Aquisições"));
        Gerador.wGrupo(QStringLiteral("/ideEstabAdquir"));
        Gerador.wGrupo(QStringLiteral("/infoAquisProd"));
    });
}

bool TEvtAqProd::LerArqIni(const QString& AIniString) {
    const TLeitorIniEvento ini(AIniString);
    // Both helpers let the keys below be plain literals. They hold the local reader by reference,
    // so they must not outlive this function.
    auto t = [&ini](const QString& s, const char* k) { return ini.texto(s, QString::fromLatin1(k)); };
    auto v = [&ini](const QString& s, const char* k) { return ini.decimal(s, QString::fromLatin1(k)); };

    LerIdentificacaoPeriodicaIni(ini, QStringLiteral("evtAqProd"), IdeEvento, IdeEmpregador);
    TIdeEstabAdquir& estab = InfoAquisProd.IdeEstabAdquir;
    const QString s = QStringLiteral("ideEstabAdquir");
    // A missing type falls back to code 1. The types of the producers further down are read
    // without such a fallback.
    estab.tpInscAdq = ini.codigo(StrToTpTpInsc, s, QStringLiteral("tpInscAdq"), QStringLiteral("1"));
    estab.nrInscAdq = t(s, "nrInscAdq");

    const QString lTpAquis = QStringLiteral("tpAquis");
    listaIni(ini, lTpAquis, QStringLiteral("indAquis"), 1, [&](const QString& sa) {
        // What follows the prefix is the number of this kind and becomes part of its children's
        // section names: for tpAquis2, na is 2 and the producers are looked for under
        // ideProdutor2.
        const QString na = sa.mid(lTpAquis.size());
        // Entries are appended to those the event already holds. The reference is used only inside
        // this callback, before the next kind is added.
        TTpAquisItem& aquis = estab.TpAquis.Add();
        aquis.indAquis = ini.codigo(StrToTpIdAquis, sa, QStringLiteral("indAquis"));
        aquis.vlrTotAquis = v(sa, "vlrTotAquis");
        const QString lProdutor = QStringLiteral("ideProdutor") + na;
        listaIni(ini, lProdutor, QStringLiteral("tpInscProd"), 4, [&](const QString& sp) {
            // lProdutor already ends in na, so mid leaves just the producer's own digits and na is
            // put back in front. For section ideProdutor20001, lProdutor is ideProdutor2, the rest
            // is 0001 and np becomes 20001.
            const QString np = na + sp.mid(lProdutor.size());
            TIdeProdutorItem& prod = aquis.IdeProdutor.Add();
            prod.tpInscProd = ini.codigo(StrToTpTpInsc, sp, QStringLiteral("tpInscProd"));
            prod.nrInscProd = t(sp, "nrInscProd");
            prod.vlrBruto = v(sp, "vlrBruto");
            prod.vrCPDescPR = v(sp, "vrCPDescPR");
            prod.vrRatDescPR = v(sp, "vrRatDescPR");
            prod.vrSenarDesc = v(sp, "vrSenarDesc");
            // The full parent number keeps the invoices of different producers apart: those of
            // producer 20001 are under nfs20001, those of producer 10001 under nfs10001.
            listaIni(ini, QStringLiteral("nfs") + np, QStringLiteral("serie"), 4, [&](const QString& sn) {
                lerNotaIni(ini, sn, prod.Nfs.Add());
            });
            // Uses the same parent number as the invoices but a counter width of 2 instead of 4,
            // in line with the limit of 10 processes that GerarXML passes to alertaLista.
            listaIni(ini, QStringLiteral("infoProcJud") + np, QStringLiteral("nrProcJud"), 2, [&](const QString& sj) {
                TInfoProcJudItem& proc = prod.InfoProcJud.Add();
                proc.nrProcJud = t(sj, "nrProcJud");
                proc.codSusp = ini.inteiro(sj, QStringLiteral("codSusp"), 0);
                proc.vrCPNRet = v(sj, "vrCPNRet");
                proc.vrRatNRet = v(sj, "vrRatNRet");
                proc.vrSenarNRet = v(sj, "vrSenarNRet");
            });
        });
    });
    // Has to come last, because it writes from the members filled above.
    GerarXML();
    return true;
}

} // namespace s1250
