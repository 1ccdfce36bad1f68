/*
 * Writes the temporary leave event as XML and fills it from INI text. The event has three
 * independent parts, the start of a leave, its rectification and its end, and each goes out only
 * when its own deciding value is present, so an event may carry just an end date. LerArqIni fills
 * the records section by section, gathers alerts in alertasLeitura_ and then calls GerarXML, which
 * raises those alerts inside the document it builds.
 */
#include "esocial/writer/events/temporary_leave_event.h"

#include "esocial/writer/core/esocial_component.h"

namespace {
// Accident or illness, at work or not: the reasons that say whether the leave repeats one and how a
// traffic accident happened.
bool motivodeacidenteoudoenca(tpMotivosAfastamento motivo) {
    // The test goes by the code text that the XML also carries, so "01" and "03" must match in
    // full, leading zero included.
    const QString codigo = TpMotivosAfastamentoToStr(motivo);
    return codigo == u"01" || codigo == u"03";
}
} // namespace

bool TEvtAfastTemp::GerarXML() {
    return gerarDocumento(QStringLiteral("evtAfastTemp"), schevtAfastTemp, IdeEmpregador.NrInsc, [this] {
        // The alerts are not cleared after use, so each GerarXML on the same event raises them
        // again until the next LerArqIni empties the list.
        for (const QString& alerta : alertasLeitura_)
            Gerador.wAlerta({}, QStringLiteral("tpAcidTransito"), QStringLiteral("Tipo de Acidente de Trânsito"), alerta);
        GerarIdeEvento2(IdeEvento);
        GerarIdeEmpregador(IdeEmpregador);
        GerarIdeVinculo(IdeVinculo);
        Gerador.wGrupo(QStringLiteral("infoAfastamento"));
        TiniAfastamento& ini = infoAfastamento.iniAfastamento;
        // A default QDate is invalid, so a leave whose start was not set writes no iniAfastamento.
        // The certificates, infoCessao and infoMandSind sit inside this group and are then left
        // out too.
        if (ini.DtIniAfast.isValid()) {
            Gerador.wGrupo(QStringLiteral("iniAfastamento"));
            campo(tcDat, QStringLiteral("dtIniAfast"), 10, 10, 1, ini.DtIniAfast);
            campo(tcStr, QStringLiteral("codMotAfast"), 1, 2, 1, TpMotivosAfastamentoToStr(ini.codMotAfast));
            if (motivodeacidenteoudoenca(ini.codMotAfast)) {
                campo(tcStr, QStringLiteral("infoMesmoMtv"), 1, 1, 0, TpSimNaoToStr(ini.infoMesmoMtv));
                if (ini.tpAcidTransito != tpatNao)
                    campo(tcStr, QStringLiteral("tpAcidTransito"), 1, 1, 0, TpTpAcidTransitoToStr(ini.tpAcidTransito));
            }
            campo(tcStr, QStringLiteral("observacao"), 1, 255, 0, ini.Observacao);
            if (ini.infoAtestadoInst()) {
                TinfoAtestado& atestados = ini.infoAtestado();
                for (int i = 0; i < atestados.Count(); ++i) {
                    TinfoAtestadoItem& a = atestados.Items(i);
                    Gerador.wGrupo(QStringLiteral("infoAtestado"));
                    campo(tcStr, QStringLiteral("codCID"), 1, 4, 0, a.codCID);
                    campo(tcInt, QStringLiteral("qtdDiasAfast"), 1, 3, 1, qint64(a.qtDiasAfast));
                    if (a.EmitenteInst()) GerarEmitente(a.Emitente());
                    Gerador.wGrupo(QStringLiteral("/infoAtestado"));
                }
                // All certificates are already written when the count is handed over with the
                // limit of 9; the list is not cut.
                alertaLista(QStringLiteral("infoAtestado"), atestados.Count(), 9,
                            QStringLiteral("Lista de Informações de Atestados"));
            }
            // The CNPJ decides the group, because infOnus has a default and could not tell whether
            // anything was filled in. The same holds for infoMandSind below.
            if (!ini.infoCessao.cnpjCess.trimmed().isEmpty()) {
                Gerador.wGrupo(QStringLiteral("infoCessao"));
                campo(tcStr, QStringLiteral("cnpjCess"), 14, 14, 1, ini.infoCessao.cnpjCess);
                campo(tcStr, QStringLiteral("infOnus"), 1, 1, 1, TpInfOnusToStr(ini.infoCessao.infOnus));
                Gerador.wGrupo(QStringLiteral("/infoCessao"));
            }
            if (!ini.infoMandSind.cnpjSind.trimmed().isEmpty()) {
                Gerador.wGrupo(QStringLiteral("infoMandSind"));
                campo(tcStr, QStringLiteral("cnpjSind"), 14, 14, 1, ini.infoMandSind.cnpjSind);
                campo(tcStr, QStringLiteral("infOnusRemun"), 1, 1, 1, TpOnusRemunToStr(ini.infoMandSind.infOnusRemun));
                Gerador.wGrupo(QStringLiteral("/infoMandSind"));
            }
            Gerador.wGrupo(QStringLiteral("/iniAfastamento"));
        }
        const TinfoRetif& retif = infoAfastamento.infoRetif;
        // origRetif starts at 0, which stands for no rectification.
        if (retif.origRetif > 0) {
            Gerador.wGrupo(QStringLiteral("infoRetif"));
            campo(tcInt, QStringLiteral("origRetif"), 1, 1, 1, qint64(retif.origRetif));
            campo(tcStr, QStringLiteral("tpProc"), 1, 1, 0, TpTpProcToStr(retif.tpProc));
            campo(tcStr, QStringLiteral("nrProc"), 1, 20, 0, retif.nrProc);
            Gerador.wGrupo(QStringLiteral("/infoRetif"));
        }
        if (infoAfastamento.fimAfastamento.dtTermAfast.isValid()) {
            Gerador.wGrupo(QStringLiteral("fimAfastamento"));
            campo(tcDat, QStringLiteral("dtTermAfast"), 10, 10, 1, infoAfastamento.fimAfastamento.dtTermAfast);
            Gerador.wGrupo(QStringLiteral("/fimAfastamento"));
        }
        Gerador.wGrupo(QStringLiteral("/infoAfastamento"));
    });
}

bool TEvtAfastTemp::LerArqIni(const QString& AIniString) {
    const TLeitorIniEvento ini(AIniString);
    auto t = [&ini](const QString& s, const char* k, const QString& padrao = {}) {
        return ini.texto(s, QString::fromLatin1(k), padrao);
    };
    auto d = [&ini](const QString& s, const char* k) { return ini.data(s, QString::fromLatin1(k)); };
    // Emptied before anything is read, so that alerts of an earlier text do not show up in this
    // one's XML.
    alertasLeitura_.clear();

    LerIdentificacaoEventoIni(ini, QStringLiteral("evtAfastTemp"), IdeEvento, IdeEmpregador);
    LerIdeVinculoIni(ini, IdeVinculo);
    QString s = QStringLiteral("ideVinculo");
    // Set after LerIdeVinculoIni, so this value is the one that stands.
    IdeVinculo.codCateg = ini.inteiro(s, QStringLiteral("codCateg"), 0);

    TiniAfastamento& afast = infoAfastamento.iniAfastamento;
    s = QStringLiteral("iniAfastamento");
    // Without a start date the whole section is skipped, including a reason or a remark it may
    // give.
    if (!t(s, "dtIniAfast").isEmpty()) {
        afast.DtIniAfast = d(s, "dtIniAfast");
        // The reason has to be read before tpAcidTransito is looked at below, since the alert
        // depends on it: with no kind of accident given, reasons 01 and 03 raise one and the
        // others do not.
        afast.codMotAfast = ini.codigo(StrToTpMotivosAfastamento, s, QStringLiteral("codMotAfast"), QStringLiteral("00"));
        afast.infoMesmoMtv = ini.codigo(StrToTpSimNao, s, QStringLiteral("infoMesmoMtv"), QStringLiteral("S"));
        // Absent, no kind of traffic accident is declared (it was declared a running over).
        if (t(s, "tpAcidTransito").isEmpty()) {
            afast.tpAcidTransito = tpatNao;
            if (motivodeacidenteoudoenca(afast.codMotAfast))
                alertasLeitura_.append(QStringLiteral("Tipo de acidente de trânsito não informado, não declarado [iniAfastamento]"));
        } else {
            afast.tpAcidTransito = ini.codigo(StrToTpTpAcidTransito, s, QStringLiteral("tpAcidTransito"));
        }
        afast.Observacao = t(s, "observacao");
    }
    // The section number is a single digit, so right(1) of emitente3 gives 3 and the certificate
    // is taken from infoAtestado3. A wider number in this call would need that cut changed as
    // well.
    ini.lista(QStringLiteral("emitente"), QStringLiteral("nmEmit"), 1, [&](const QString& secao) {
        TinfoAtestadoItem& a = afast.infoAtestado().Add();
        const QString atestado = QStringLiteral("infoAtestado") + secao.right(1);
        a.codCID = t(atestado, "codCID");
        a.qtDiasAfast = ini.inteiro(atestado, QStringLiteral("qtdDiasAfast"), 0);
        TEmitente& e = a.Emitente();
        e.nmEmit = t(secao, "nmEmit");
        e.ideOC = ini.codigo(StrToTpIdeOC, secao, QStringLiteral("ideOC"), QStringLiteral("1"));
        e.nrOc = t(secao, "nrOc");
        e.ufOC = t(secao, "ufOC", QStringLiteral("SP"));
    });
    // This section and infoMandSind are read even when the text gives no start date, but GerarXML
    // writes them only inside iniAfastamento.
    s = QStringLiteral("infoCessao");
    if (!t(s, "cnpjCess").isEmpty()) {
        afast.infoCessao.cnpjCess = t(s, "cnpjCess");
        afast.infoCessao.infOnus = ini.codigo(StrToTpInfOnus, s, QStringLiteral("infOnus"), QStringLiteral("1"));
    }
    s = QStringLiteral("infoMandSind");
    if (!t(s, "cnpjSind").isEmpty()) {
        afast.infoMandSind.cnpjSind = t(s, "cnpjSind");
        afast.infoMandSind.infOnusRemun =
            ini.codigo(StrToTpOnusRemun, s, QStringLiteral("infOnusRemun"), QStringLiteral("1"));
    }
    s = QStringLiteral("infoRetif");
    // An absent origRetif leaves the record as it was, which in a new event is 0 and so unwritten.
    if (!t(s, "origRetif").isEmpty()) {
        TinfoRetif& r = infoAfastamento.infoRetif;
        r.origRetif = ini.inteiro(s, QStringLiteral("origRetif"), 1);
        r.tpProc = ini.codigo(StrToTpTpProc, s, QStringLiteral("tpProc"), QStringLiteral("1"));
        r.nrProc = t(s, "nrProc");
    }
    s = QStringLiteral("fimAfastamento");
    if (!t(s, "dtTermAfast").isEmpty()) infoAfastamento.fimAfastamento.dtTermAfast = d(s, "dtTermAfast");

    GerarXML();
    return true;
}
