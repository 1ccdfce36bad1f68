/*
 * Writes the pension beneficiary event and loads it from INI text. The beneficiary's identity,
 * birth data and address are written each time, followed by up to three benefit groups: start,
 * change and end. Those groups are created on first access, so the reader touches one only after
 * its section has shown a tpBenef, and the writer asks the matching Inst method before using the
 * accessor. Start and change have the same shape and share one reader and one writer, while the
 * end has fields of its own and is handled in place. LerArqIni fills the fields first and then
 * calls GerarXML.
 */
#include "esocial/writer/events/beneficiary_event.h"

#include "esocial/writer/core/esocial_component.h"

namespace s2400 {

bool TEvtCdBenPrRP::GerarXML() {
    return gerarDocumento(QStringLiteral("evtCdBenPrRP"), schevtCdBenPrRP, IdeEmpregador.NrInsc, [this] {
        GerarIdeEvento2(IdeEvento);
        GerarIdeEmpregador(IdeEmpregador);
        // wGrupo opens a group with its plain tag and closes it with the same tag after a slash.
        // Each opening here needs its closing call in reverse order, or the nesting breaks.
        Gerador.wGrupo(QStringLiteral("ideBenef"));
        campo(tcStr, QStringLiteral("cpfBenef"), 11, 11, 1, ideBenef.cpfBenef);
        campo(tcStr, QStringLiteral("nmBenefic"), 0, 70, 1, ideBenef.nmBenefic);
        Gerador.wGrupo(QStringLiteral("dadosBenef"));
        GerarNascimento(ideBenef.dadosBenef.dadosNasc, QStringLiteral("dadosNasc"));
        const TEndereco& endereco = ideBenef.dadosBenef.endereco;
        // A country of residence is what makes the address a foreign one. The text is trimmed
        // first, so a PaisResid of blanks alone still counts as a home address.
        GerarEndereco(endereco, !endereco.Exterior.PaisResid.trimmed().isEmpty());
        Gerador.wGrupo(QStringLiteral("/dadosBenef"));
        Gerador.wGrupo(QStringLiteral("/ideBenef"));

        TInfoBeneficio& info = infoBeneficio;
        Gerador.wGrupo(QStringLiteral("infoBeneficio"));
        campo(tcStr, QStringLiteral("tpPlanRP"), 1, 1, 1, TpPlanRPToStr(info.tpPlanRP_));
        // The Inst test must precede the accessor, because iniBeneficio() would create the group
        // it returns. With only altBeneficio created, this line and the fimBeneficio test write
        // nothing and a single group appears.
        if (info.iniBeneficioInst()) gerarBeneficio(info.iniBeneficio(), QStringLiteral("iniBeneficio"));
        if (info.altBeneficioInst()) gerarBeneficio(info.altBeneficio(), QStringLiteral("altBeneficio"));
        if (info.fimBeneficioInst()) {
            const TFimBeneficio& fim = info.fimBeneficio();
            Gerador.wGrupo(QStringLiteral("fimBeneficio"));
            campo(tcInt, QStringLiteral("tpBenef"), 1, 2, 1, qint64(fim.tpBenef));
            campo(tcStr, QStringLiteral("nrBenefic"), 1, 20, 1, fim.nrBenefic);
            campo(tcDat, QStringLiteral("dtFimBenef"), 10, 10, 1, fim.dtFimBenef);
            campo(tcInt, QStringLiteral("mtvFim"), 1, 2, 1, qint64(fim.mtvFim));
            Gerador.wGrupo(QStringLiteral("/fimBeneficio"));
        }
        Gerador.wGrupo(QStringLiteral("/infoBeneficio"));
    });
}

// Serves both start and change; the tag is the only difference. The parameter is not const because
// reading the quota goes through infoPenMorte(), which may create it.
void TEvtCdBenPrRP::gerarBeneficio(TBeneficio& b, const QString& tag) {
    Gerador.wGrupo(tag);
    campo(tcInt, QStringLiteral("tpBenef"), 1, 2, 1, qint64(b.tpBenef));
    campo(tcStr, QStringLiteral("nrBenefic"), 1, 20, 1, b.nrBenefic);
    campo(tcDat, QStringLiteral("dtIniBenef"), 10, 10, 1, b.dtIniBenef);
    campo(tcDe2, QStringLiteral("vrBenef"), 1, 14, 1, b.vrBenef);
    // Quota data belongs to a pension on death, so other benefits simply lack the group.
    if (b.infoPenMorteInst()) {
        Gerador.wGrupo(QStringLiteral("infoPenMorte"));
        campo(tcStr, QStringLiteral("idQuota"), 1, 30, 1, b.infoPenMorte().idQuota);
        campo(tcStr, QStringLiteral("cpfInst"), 11, 11, 1, b.infoPenMorte().cpfInst);
        Gerador.wGrupo(QStringLiteral("/infoPenMorte"));
    }
    // Builds the closing tag from the opening one: iniBeneficio becomes /iniBeneficio.
    Gerador.wGrupo(u'/' + tag);
}

// Fills a benefit that the caller has already created, so it must be called only once the section
// is known to be present. It is static and touches nothing of the event beyond b.
void TEvtCdBenPrRP::lerBeneficioIni(const TLeitorIniEvento& ini, const QString& secao, TBeneficio& b) {
    b.tpBenef = ini.inteiro(secao, QStringLiteral("tpBenef"), 0);
    b.nrBenefic = ini.texto(secao, QStringLiteral("nrBenefic"));
    b.dtIniBenef = ini.data(secao, QStringLiteral("dtIniBenef"));
    b.vrBenef = ini.decimal(secao, QStringLiteral("vrBenef"));
    // One section of quota data serves the start and the change.
    const QString s = QStringLiteral("infoPenMorte");
    // idQuota decides whether the group comes into being, since the first infoPenMorte() call
    // creates it. A cpfInst without idQuota is ignored.
    if (!ini.texto(s, QStringLiteral("idQuota")).isEmpty()) {
        b.infoPenMorte().idQuota = ini.texto(s, QStringLiteral("idQuota"));
        b.infoPenMorte().cpfInst = ini.texto(s, QStringLiteral("cpfInst"));
    }
}

bool TEvtCdBenPrRP::LerArqIni(const QString& AIniString) {
    const TLeitorIniEvento ini(AIniString);
    auto t = [&ini](const QString& s, const char* k, const QString& padrao = {}) {
        return ini.texto(s, QString::fromLatin1(k), padrao);
    };
    LerIdentificacaoEventoIni(ini, QStringLiteral("evtCdBenPrRP"), IdeEvento, IdeEmpregador);
    QString s = QStringLiteral("ideBenef");
    ideBenef.cpfBenef = t(s, "cpfBenef");
    ideBenef.nmBenefic = t(s, "nmBenefic");

    s = QStringLiteral("dadosNasc");
    TNascimento& n = ideBenef.dadosBenef.dadosNasc;
    n.dtNascto = ini.data(s, QStringLiteral("dtNascto"));
    n.codMunic = ini.inteiro(s, QStringLiteral("codMunic"), 0);
    n.UF = t(s, "uf");
    n.PaisNascto = t(s, "paisNascto");
    n.PaisNac = t(s, "paisNac");
    n.NmMae = t(s, "nmMae");
    n.NmPai = t(s, "nmPai");

    // The address read here later decides between home and foreign form in GerarXML, through its
    // PaisResid.
    LerEnderecoIni(ini, ideBenef.dadosBenef.endereco);

    TInfoBeneficio& info = infoBeneficio;
    // The plan is set whether or not any benefit section follows, with code 1 as the fallback.
    info.tpPlanRP_ = ini.codigo(StrToTpPlanRP, QStringLiteral("infoBeneficio"), QStringLiteral("tpPlanRP"),
                                QStringLiteral("1"));
    s = QStringLiteral("iniBeneficio");
    // iniBeneficio() is evaluated only when the test succeeds. Calling it earlier, for instance to
    // keep a reference, would create the group and make GerarXML write an empty start.
    if (!t(s, "tpBenef").isEmpty()) lerBeneficioIni(ini, s, info.iniBeneficio());
    s = QStringLiteral("altBeneficio");
    if (!t(s, "tpBenef").isEmpty()) lerBeneficioIni(ini, s, info.altBeneficio());
    s = QStringLiteral("fimBeneficio");
    // Read in place because an end has a date and a reason for ending, but no value and no quota.
    if (!t(s, "tpBenef").isEmpty()) {
        TFimBeneficio& fim = info.fimBeneficio();
        fim.tpBenef = ini.inteiro(s, QStringLiteral("tpBenef"), 0);
        fim.nrBenefic = t(s, "nrBenefic");
        fim.dtFimBenef = ini.data(s, QStringLiteral("dtFimBenef"));
        fim.mtvFim = ini.inteiro(s, QStringLiteral("mtvFim"), 0);
    }
    GerarXML();
    return true;
}

} // namespace s2400
