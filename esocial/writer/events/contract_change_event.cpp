/*
 * Writes a change of an employee's contract and loads it from INI text. The document runs from the
 * bond's identification through the date of the change to the labour regime and the contract
 * itself. For the regime the writer picks one branch, employee under labour law or public servant,
 * judging by which fields are filled. The servant's reason for the change is created on first
 * access and is written from inside the shared contract writer by means of a callback. LerArqIni
 * fills the fields and calls GerarXML at the end.
 */
#include "esocial/writer/events/contract_change_event.h"

#include "esocial/writer/core/esocial_component.h"

bool TEvtAltContratual::GerarXML() {
    return gerarDocumento(QStringLiteral("evtAltContratual"), schevtAltContratual, IdeEmpregador.NrInsc, [this] {
        GerarIdeEvento2(IdeEvento);
        GerarIdeEmpregador(IdeEmpregador);
        GerarIdeVinculo(IdeVinculo);
        TAltContratual& a = AltContratual;
        Gerador.wGrupo(QStringLiteral("altContratual"));
        campo(tcDat, QStringLiteral("dtAlteracao"), 10, 10, 1, a.dtALteracao);
        campo(tcDat, QStringLiteral("dtEf"), 10, 10, 0, a.dtEf);
        campo(tcStr, QStringLiteral("dscAlt"), 1, 150, 0, a.dscAlt);
        GerarVinculo(a.Vinculo, 3);

        Gerador.wGrupo(QStringLiteral("infoRegimeTrab"));
        // The union's CNPJ chooses the branch. If it is filled, infoCeletista is written and the
        // statutory plan is not considered, even when one is set; if it is blank, the plan is
        // tried instead.
        const TInfoCeletista& celetista = a.infoRegimeTrab.InfoCeletista;
        if (!celetista.cnpjSindCategProf.trimmed().isEmpty()) {
            GerarInfoCeletistaAlteracao(celetista);
        } else {
            const QString plano = TpPlanRPToStr(a.infoRegimeTrab.InfoEstatutario.tpPlanRP_);
            // Compares the code text, not the enum. Code 0 stands for no plan and leaves the group
            // out, while a plan with code 1 gives infoEstatutario with tpPlanRP 1.
            if (plano != u"0") {
                Gerador.wGrupo(QStringLiteral("infoEstatutario"));
                campo(tcInt, QStringLiteral("tpPlanRP"), 1, 1, 1, plano);
                Gerador.wGrupo(QStringLiteral("/infoEstatutario"));
            }
        }
        Gerador.wGrupo(QStringLiteral("/infoRegimeTrab"));

        // servPubl sits inside the contract group, which GerarInfoContrato opens and closes
        // itself. The callback lets that method choose the point at which it is written.
        GerarInfoContrato(a.infoContrato, 3, a.infoRegimeTrab, [this, &a] {
            // Must be asked before servPubl() is used, as that accessor would create the reason
            // and so force the group.
            if (!a.infoContrato.servPublInst()) return;
            Gerador.wGrupo(QStringLiteral("servPubl"));
            campo(tcInt, QStringLiteral("mtvAlter"), 1, 1, 1, TpMtvAltToStr(a.infoContrato.servPubl().mtvAlter));
            Gerador.wGrupo(QStringLiteral("/servPubl"));
        });
        Gerador.wGrupo(QStringLiteral("/altContratual"));
    });
}

// A shorter form of infoCeletista than the one read for an admission: the admission date, its type
// and the FGTS option have no place in a change.
void TEvtAltContratual::GerarInfoCeletistaAlteracao(const TInfoCeletista& c) {
    Gerador.wGrupo(QStringLiteral("infoCeletista"));
    campo(tcStr, QStringLiteral("tpRegJor"), 1, 1, 1, TpTpRegJorToStr(c.TpRegJor));
    campo(tcStr, QStringLiteral("natAtividade"), 1, 1, 1, TpNatAtividadeToStr(c.NatAtividade));
    // Every month above 0 is written, without a leading zero.
    if (c.dtBase > 0) campo(tcStr, QStringLiteral("dtBase"), 1, 2, 0, QString::number(c.dtBase));
    campo(tcStr, QStringLiteral("cnpjSindCategProf"), 14, 14, 1, c.cnpjSindCategProf);
    // In a change, temporary work is represented only by the justification for extending it, so a
    // blank one drops the trabTemp group.
    if (!c.TrabTemporario.justProrr.trimmed().isEmpty()) {
        Gerador.wGrupo(QStringLiteral("trabTemp"));
        campo(tcStr, QStringLiteral("justProrr"), 1, 999, 1, c.TrabTemporario.justProrr);
        Gerador.wGrupo(QStringLiteral("/trabTemp"));
    }
    GerarAprend(c.aprend);
    Gerador.wGrupo(QStringLiteral("/infoCeletista"));
}

bool TEvtAltContratual::LerArqIni(const QString& AIniString) {
    const TLeitorIniEvento ini(AIniString);
    auto t = [&ini](const QString& s, const char* k, const QString& padrao = {}) {
        return ini.texto(s, QString::fromLatin1(k), padrao);
    };
    auto d = [&ini](const QString& s, const char* k) { return ini.data(s, QString::fromLatin1(k)); };

    LerIdentificacaoEventoIni(ini, QStringLiteral("evtAltContratual"), IdeEvento, IdeEmpregador);
    QString s;

    LerIdeVinculoIni(ini, IdeVinculo);

    TAltContratual& a = AltContratual;
    s = QStringLiteral("altContratual");
    a.dtALteracao = d(s, "dtAlteracao");
    a.dtEf = d(s, "dtEf");
    a.dscAlt = t(s, "dscAlt");
    // Taken from the vinculo section although the surrounding keys come from altContratual, so s
    // is deliberately not used here.
    a.Vinculo.TpRegPrev =
        ini.codigo(StrToTpTpRegPrev, QStringLiteral("vinculo"), QStringLiteral("tpRegPrev"), QStringLiteral("1"));

    TInfoCeletista& cel = a.infoRegimeTrab.InfoCeletista;
    s = QStringLiteral("infoCeletista");
    // tpRegJor guards the nested trabTemp and aprend sections too; without it they are not read.
    if (!t(s, "tpRegJor").isEmpty()) {
        cel.TpRegJor = ini.codigo(StrToTpTpRegJor, s, QStringLiteral("tpRegJor"), QStringLiteral("1"));
        cel.NatAtividade = ini.codigo(StrToTpNatAtividade, s, QStringLiteral("natAtividade"), QStringLiteral("1"));
        cel.dtBase = ini.inteiro(s, QStringLiteral("dtBase"), 0);
        cel.cnpjSindCategProf = t(s, "cnpjSindCategProf");
        s = QStringLiteral("trabTemp");
        if (!t(s, "justProrr").isEmpty()) cel.TrabTemporario.justProrr = t(s, "justProrr");
        s = QStringLiteral("aprend");
        if (!t(s, "tpInsc").isEmpty()) {
            cel.aprend.TpInsc = ini.codigo(StrToTpTpInsc, s, QStringLiteral("tpInsc"), QStringLiteral("1"));
            cel.aprend.NrInsc = t(s, "nrInsc");
        }
    }
    s = QStringLiteral("infoEstatutario");
    // The test keeps the fallback code 1 from being stored when the key is absent. Otherwise a
    // text without a statutory section could still lead GerarXML to write infoEstatutario.
    if (!t(s, "tpPlanRP").isEmpty())
        a.infoRegimeTrab.InfoEstatutario.tpPlanRP_ =
            ini.codigo(StrToTpPlanRP, s, QStringLiteral("tpPlanRP"), QStringLiteral("1"));

    TInfoContratoS2206& ct = a.infoContrato;
    LerInfoContratoIni(ini, ct, false);
    s = QStringLiteral("servPubl");
    // Checked first because servPubl() on the left creates the reason. A text without mtvAlter
    // must leave it uncreated so that the callback in GerarXML writes nothing.
    if (!t(s, "mtvAlter").isEmpty())
        ct.servPubl().mtvAlter = ini.codigo(StrToTpMtvAlt, s, QStringLiteral("mtvAlter"), QStringLiteral("1"));

    GerarXML();
    return true;
}
