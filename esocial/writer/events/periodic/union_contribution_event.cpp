/*
 * Writes the S-1300 event as XML and fills it from INI text. The body is one flat list of union
 * contributions after the identification groups, and LerArqIni passes the list it has read
 * straight on to GerarXML.
 */
#include "esocial/writer/events/periodic/union_contribution_event.h"

namespace s1300 {

bool TEvtContrSindPatr::GerarXML() {
    return gerarPeriodico(QStringLiteral("evtContrSindPatr"), schevtContrSindPatr, IdeEmpregador.NrInsc, [this] {
        GerarIdeEvento3(IdeEvento);
        GerarIdeEmpregador(IdeEmpregador);
        for (int i = 0; i < ContribSind.Count(); ++i) {
            const TContribSindItem& c = ContribSind.Items(i);
            Gerador.wGrupo(QStringLiteral("contribSind"));
            // Minimum and maximum are both 14, so the number is expected at its full length, with
            // leading zeros and without punctuation.
            campo(tcStr, QStringLiteral("cnpjSindic"), 14, 14, 1, c.cnpjSindic);
            campo(tcStr, QStringLiteral("tpContribSind"), 1, 1, 1, TpTpContribSindToStr(c.tpContribSind));
            campo(tcDe2, QStringLiteral("vlrContribSind"), 1, 14, 1, c.vlrContribSind);
            Gerador.wGrupo(QStringLiteral("/contribSind"));
        }
        alertaLista(QStringLiteral("contribSind"), ContribSind.Count(), 999, QStringLiteral("Lista de Contribuição Sindical"));
    });
}

bool TEvtContrSindPatr::LerArqIni(const QString& AIniString) {
    const TLeitorIniEvento ini(AIniString);
    LerIdentificacaoPeriodicaIni(ini, QStringLiteral("evtContrSindPatr"), IdeEvento, IdeEmpregador);
    // The counter width of 3 matches the limit of 999 entries used when writing.
    listaIni(ini, QStringLiteral("contribSind"), QStringLiteral("cnpjSindic"), 3, [&](const QString& s) {
        TContribSindItem& c = ContribSind.Add();
        c.cnpjSindic = ini.texto(s, QStringLiteral("cnpjSindic"));
        QString tipo = ini.texto(s, QStringLiteral("tpContribSind"));
        // The current key wins when both are present; the older key is consulted only if the
        // current one is empty, and code 1 applies if neither has a value.
        if (tipo.isEmpty()) tipo = ini.texto(s, QStringLiteral("tpTpContribSind"), QStringLiteral("1"));
        bool ok = false;
        c.tpContribSind = StrToTpTpContribSind(ok, tipo);
        c.vlrContribSind = ini.decimal(s, QStringLiteral("vlrContribSind"));
    });
    GerarXML();
    return true;
}

} // namespace s1300
