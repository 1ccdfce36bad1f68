/*
 * Writes the termination event as XML and fills it from INI text. GerarXML writes the
 * identification and hands over to gerarInfoDeslig, which writes the termination itself and calls
 * gerarVerbasResc for the amounts due and gerarConsigFGTS for the loans. Two things shape the
 * output: the reason mtvDeslig, which admits some fields and groups, and VersaoDF, since the
 * layout ve02_04_01 differs from the rest. LerArqIni fills the same records, with lerVerbasRescIni
 * walking the nested numbered sections, and calls GerarXML last.
 */
#include "esocial/writer/events/termination_event.h"

#include "esocial/writer/core/esocial_component.h"

namespace s2299 {

namespace {

// The reasons of a termination by a transfer of the bond to a successor employer.
bool motivocomsucessora(const QString& mtvDeslig) {
    bool ok = false;
    // The reason is compared as a number, so "11" and " 11 " count alike; a text that is no
    // number, an empty one included, is no such reason.
    const int n = mtvDeslig.trimmed().toInt(&ok);
    return ok && (n == 11 || n == 12 || n == 13 || n == 25 || n == 28 || n == 29 || n == 30);
}

} // namespace

bool TEvtDeslig::GerarXML() {
    return gerarComAlertasLeitura(QStringLiteral("evtDeslig"), schevtDeslig, IdeEmpregador.NrInsc, [this] {
        GerarIdeEvento2(IdeEvento);
        GerarIdeEmpregador(IdeEmpregador);
        GerarIdeVinculo(IdeVinculo);
        gerarInfoDeslig();
    });
}

void TEvtDeslig::gerarInfoDeslig() {
    TInfoDeslig& d = InfoDeslig;
    // Every version other than ve02_04_01 counts as the later layout, so a version added to the
    // enumeration takes the later branch here without a change.
    const bool posterior = VersaoDF != ve02_04_01;
    Gerador.wGrupo(QStringLiteral("infoDeslig"));
    campo(tcStr, QStringLiteral("mtvDeslig"), 1, 2, 1, d.mtvDeslig);
    campo(tcDat, QStringLiteral("dtDeslig"), 10, 10, 1, d.dtDeslig);
    campo(tcStr, QStringLiteral("indPagtoAPI"), 1, 1, 1, TpSimNaoToStr(d.indPagtoAPI));
    if (d.indPagtoAPI == tpSim) campo(tcDat, QStringLiteral("dtProjFimAPI"), 10, 10, 0, d.dtProjFimAPI);
    // The enumerator's own value is the code written, so reordering that enumeration would change
    // the XML.
    campo(tcStr, QStringLiteral("pensAlim"), 1, 1, 1, QString::number(int(d.pensAlim)));
    campo(tcDe2, QStringLiteral("percAliment"), 1, 5, 0, d.percAliment);
    campo(tcDe2, QStringLiteral("vrAlim"), 1, 14, 0, d.vrAlim);
    // The tests below compare this trimmed text with two-digit codes: " 09 " matches, "9" does
    // not.
    const QString motivo = d.mtvDeslig.trimmed();
    if (motivo == u"09" || motivo == u"10")
        campo(tcStr, QStringLiteral("nrCertObito"), 1, 32, 0, d.nrCertObito);
    if (motivo == u"17") campo(tcStr, QStringLiteral("nrProcTrab"), 1, 20, 0, d.nrProcTrab);
    campo(tcStr, QStringLiteral("indCumprParc"), 1, 1, 1, TpCumprParcialAvisoToStr(d.indCumprParc));
    if (posterior && d.QtdDiasInterm > 0)
        campo(tcInt, QStringLiteral("qtdDiasInterm"), 1, 2, 0, qint64(d.QtdDiasInterm));
    // The layouts differ in shape: ve02_04_01 takes one remark as a field of infoDeslig, the
    // others take a group for each remark, from a different member of the record.
    if (posterior) {
        for (int i = 0; i < d.observacoes.Count(); ++i) {
            Gerador.wGrupo(QStringLiteral("observacoes"));
            campo(tcStr, QStringLiteral("observacao"), 1, 255, 1, d.observacoes.Items(i).observacao);
            Gerador.wGrupo(QStringLiteral("/observacoes"));
        }
        alertaLista(QStringLiteral("observacoes"), d.observacoes.Count(), 99,
                    QStringLiteral("Lista de Observações"));
    } else {
        campo(tcStr, QStringLiteral("observacao"), 1, 255, 0, d.Observacao);
    }
    // The reason and the CNPJ must both be there: reason 11 with a CNPJ writes the group, reason
    // 02 with the same CNPJ does not.
    if (motivocomsucessora(d.mtvDeslig) && !d.SucessaoVinc.CnpjEmpSucessora.trimmed().isEmpty()) {
        Gerador.wGrupo(QStringLiteral("sucessaoVinc"));
        campo(tcStr, QStringLiteral("cnpjSucessora"), 14, 14, 1, d.SucessaoVinc.CnpjEmpSucessora);
        Gerador.wGrupo(QStringLiteral("/sucessaoVinc"));
    }
    if (motivo == u"34" && !d.transfTit.cpfSubstituto.trimmed().isEmpty()) {
        Gerador.wGrupo(QStringLiteral("transfTit"));
        campo(tcStr, QStringLiteral("cpfSubstituto"), 11, 11, 1, d.transfTit.cpfSubstituto);
        campo(tcDat, QStringLiteral("dtNascto"), 10, 10, 1, d.transfTit.dtNascto);
        Gerador.wGrupo(QStringLiteral("/transfTit"));
    }
    // Reaching VerbasResc() creates the record and so brings the group into the XML; code that
    // only looks must ask verbasRescInst() first, as here.
    if (d.verbasRescInst()) gerarVerbasResc(d.VerbasResc());
    GerarQuarentena(d.Quarentena);
    gerarConsigFGTS();
    Gerador.wGrupo(QStringLiteral("/infoDeslig"));
}

// Writes the statements one after another, each with its current month first, then the agreements
// of earlier periods, then the infoTrabInterm contracts. The judicial processes, infoMV and procCS
// follow once, after all the statements, because they belong to verbasResc and not to one dmDev.
void TEvtDeslig::gerarVerbasResc(TVerbasRescS2299& verbas) {
    Gerador.wGrupo(QStringLiteral("verbasResc"));
    for (int i = 0; i < verbas.dmDev.Count(); ++i) {
        TDMDevCollectionItem& dm = verbas.dmDev.Items(i);
        Gerador.wGrupo(QStringLiteral("dmDev"));
        campo(tcStr, QStringLiteral("ideDmDev"), 1, 30, 1, dm.ideDmDev);
        if (dm.infoPerApurInst()) {
            Gerador.wGrupo(QStringLiteral("infoPerApur"));
            GerarIdeEstabLot(dm.infoPerApur().ideEstabLot);
            Gerador.wGrupo(QStringLiteral("/infoPerApur"));
        }
        if (dm.infoPerAntInst()) {
            TIdeADCCollection& acordos = dm.infoPerAnt().ideADC;
            Gerador.wGrupo(QStringLiteral("infoPerAnt"));
            for (int a = 0; a < acordos.Count(); ++a) {
                TIdeADCItem& adc = acordos.Items(a);
                Gerador.wGrupo(QStringLiteral("ideADC"));
                campo(tcDat, QStringLiteral("dtAcConv"), 10, 10, 1, adc.dtAcConv);
                campo(tcStr, QStringLiteral("tpAcConv"), 1, 1, 1, TpTpAcConvToStr(adc.tpAcConv));
                campo(tcStr, QStringLiteral("compAcConv"), 7, 7, 0, adc.compAcConv);
                campo(tcDat, QStringLiteral("dtEfAcConv"), 10, 10, 1, adc.dtEfAcConv);
                campo(tcStr, QStringLiteral("dsc"), 1, 255, 1, adc.dsc);
                for (int p = 0; p < adc.idePeriodo.Count(); ++p) {
                    TIdePeriodoItem& periodo = adc.idePeriodo.Items(p);
                    Gerador.wGrupo(QStringLiteral("idePeriodo"));
                    campo(tcStr, QStringLiteral("perRef"), 7, 7, 1, periodo.perRef);
                    GerarIdeEstabLot(periodo.ideEstabLot);
                    Gerador.wGrupo(QStringLiteral("/idePeriodo"));
                }
                // Each limit is checked at its own level: 180 periods for one agreement, 8
                // agreements and 99 contracts for one statement, 50 statements for the event. The
                // elements are written before the check and none is dropped.
                alertaLista(QStringLiteral("idePeriodo"), adc.idePeriodo.Count(), 180,
                            QStringLiteral("Lista de Identificação de Periodos"));
                Gerador.wGrupo(QStringLiteral("/ideADC"));
            }
            alertaLista(QStringLiteral("ideADC"), acordos.Count(), 8,
                        QStringLiteral("Lista de Identificação de ADC"));
            Gerador.wGrupo(QStringLiteral("/infoPerAnt"));
        }
        for (int c = 0; c < dm.infoTrabInterm.Count(); ++c) {
            Gerador.wGrupo(QStringLiteral("infoTrabInterm"));
            campo(tcStr, QStringLiteral("codConv"), 1, 30, 1, dm.infoTrabInterm.Items(c).codConv);
            Gerador.wGrupo(QStringLiteral("/infoTrabInterm"));
        }
        alertaLista(QStringLiteral("infoTrabInterm"), dm.infoTrabInterm.Count(), 99,
                    QStringLiteral("Lista de Trabalhos Intermitente"));
        Gerador.wGrupo(QStringLiteral("/dmDev"));
    }
    alertaLista(QStringLiteral("dmDev"), verbas.dmDev.Count(), 50, QStringLiteral("Lista de Demonstrativos"));
    if (verbas.procJudTrabInst()) GerarProcJudTrab(verbas.procJudTrab());
    if (verbas.infoMVInst()) GerarInfoMV(verbas.infoMV());
    if (VersaoDF != ve02_04_01 && !verbas.ProcCS.nrProcJud.trimmed().isEmpty()) {
        Gerador.wGrupo(QStringLiteral("procCS"));
        campo(tcStr, QStringLiteral("nrProcJud"), 1, 20, 1, verbas.ProcCS.nrProcJud);
        Gerador.wGrupo(QStringLiteral("/procCS"));
    }
    Gerador.wGrupo(QStringLiteral("/verbasResc"));
}

// The layouts part ways here: ve02_04_01 writes idConsig in a single group, the others leave it
// out and repeat the group for each loan.
void TEvtDeslig::gerarConsigFGTS() {
    const TConsigFGTSCollection& emprestimos = InfoDeslig.consigFGTS;
    auto contrato = [this](const TConsigFGTSItem& c) {
        if (!c.insConsig.trimmed().isEmpty()) campo(tcStr, QStringLiteral("insConsig"), 0, 5, 0, c.insConsig);
        if (!c.nrContr.trimmed().isEmpty()) campo(tcStr, QStringLiteral("nrContr"), 0, 40, 0, c.nrContr);
    };
    if (VersaoDF == ve02_04_01) {
        // That layout carries one loan at most: with several, none.
        if (emprestimos.Count() != 1) return;
        Gerador.wGrupo(QStringLiteral("consigFGTS"));
        campo(tcStr, QStringLiteral("idConsig"), 1, 1, 1, TpSimNaoToStr(emprestimos.Items(0).idConsig));
        contrato(emprestimos.Items(0));
        Gerador.wGrupo(QStringLiteral("/consigFGTS"));
        return;
    }
    for (int i = 0; i < emprestimos.Count(); ++i) {
        Gerador.wGrupo(QStringLiteral("consigFGTS"));
        contrato(emprestimos.Items(i));
        Gerador.wGrupo(QStringLiteral("/consigFGTS"));
    }
    alertaLista(QStringLiteral("consigFGTS"), emprestimos.Count(), 9,
                QStringLiteral("Informações sobre operação de crédito consignado com garantia de FGTS"));
}

bool TEvtDeslig::LerArqIni(const QString& AIniString) {
    const TLeitorIniEvento ini(AIniString);
    // Emptied before the first section is read, so alerts of an earlier text do not reach this
    // XML.
    limparAlertasLeitura();
    LerIdentificacaoEventoIni(ini, QStringLiteral("evtDeslig"), IdeEvento, IdeEmpregador);
    LerIdeVinculoIni(ini, IdeVinculo);

    TInfoDeslig& d = InfoDeslig;
    QString s = QStringLiteral("infoDeslig");
    d.mtvDeslig = ini.texto(s, QStringLiteral("mtvDeslig"));
    d.dtDeslig = ini.data(s, QStringLiteral("dtDeslig"));
    d.indPagtoAPI = ini.codigo(StrToTpSimNao, s, QStringLiteral("indPagtoAPI"), QStringLiteral("S"));
    d.dtProjFimAPI = ini.data(s, QStringLiteral("dtProjFimAPI"));
    d.pensAlim = ini.codigo(StrToTpPensaoAlim, s, QStringLiteral("pensAlim"), QStringLiteral("0"));
    d.percAliment = ini.decimal(s, QStringLiteral("percAliment"));
    d.vrAlim = ini.decimal(s, QStringLiteral("vrAlim"));
    d.nrCertObito = ini.texto(s, QStringLiteral("nrCertObito"));
    d.nrProcTrab = ini.texto(s, QStringLiteral("nrProcTrab"));
    d.indCumprParc =
        ini.codigo(StrToTpCumprParcialAviso, s, QStringLiteral("indCumprParc"), QStringLiteral("0"));
    d.Observacao = ini.texto(s, QStringLiteral("observacao"));

    s = QStringLiteral("sucessaoVinc");
    // The INI key is cnpjEmpSucessora although the XML field is cnpjSucessora. Neither this
    // section nor the next looks at the reason; that is left to gerarInfoDeslig.
    if (!ini.texto(s, QStringLiteral("cnpjEmpSucessora")).isEmpty())
        d.SucessaoVinc.CnpjEmpSucessora = ini.texto(s, QStringLiteral("cnpjEmpSucessora"));
    s = QStringLiteral("transfTit");
    if (!ini.texto(s, QStringLiteral("cpfSubstituto")).isEmpty()) {
        d.transfTit.cpfSubstituto = ini.texto(s, QStringLiteral("cpfSubstituto"));
        d.transfTit.dtNascto = ini.data(s, QStringLiteral("dtNascto"));
    }

    lerVerbasRescIni(ini);

    s = QStringLiteral("quarentena");
    if (!ini.texto(s, QStringLiteral("dtFimQuar")).isEmpty())
        d.Quarentena.dtFimQuar = ini.data(s, QStringLiteral("dtFimQuar"));
    // The list goes by the idConsig key, so a loan has to give it even for the layouts that do not
    // write it.
    listaIni(ini, QStringLiteral("consigFGTS"), QStringLiteral("idConsig"), 2, [&](const QString& secao) {
        TConsigFGTSItem& c = d.consigFGTS.Add();
        c.idConsig = ini.codigo(StrToTpSimNao, secao, QStringLiteral("idConsig"));
        c.insConsig = ini.texto(secao, QStringLiteral("insConsig"));
        c.nrContr = ini.texto(secao, QStringLiteral("nrContr"));
    });

    GerarXML();
    return true;
}

// Reads only the three fields that identify the establishment, for the current month and for an
// earlier period alike. The amounts are left to the callers, whose section numbers differ in
// length.
void TEvtDeslig::lerEstabLotIni(const TLeitorIniEvento& ini, const QString& secao,
                                TideEstabLotItem& lotacao) {
    lotacao.tpInsc = ini.codigo(StrToTpTpInsc, secao, QStringLiteral("tpInsc"), QStringLiteral("1"));
    lotacao.nrInsc = ini.texto(secao, QStringLiteral("nrInsc"));
    lotacao.codLotacao = ini.texto(secao, QStringLiteral("codLotacao"));
}

// Each level's section name carries its parent's number with its own digits added, and mid() cuts
// off the name to get that number back. dmDev01 gives 01, ideEstabLot0102 gives 0102, ideADC01021
// gives 01021, idePeriodo01021003 gives 01021003, and ideEstabLot0102100301 gives 0102100301,
// whose amounts are in detVerbas sections with three more digits. Changing a digit count here
// changes the names expected at every deeper level.
void TEvtDeslig::lerVerbasRescIni(const TLeitorIniEvento& ini) {
    TInfoDeslig& d = InfoDeslig;
    const QString tpInsc = QStringLiteral("tpInsc");
    listaIni(ini, QStringLiteral("dmDev"), QStringLiteral("ideDmDev"), 2, [&](const QString& sdm) {
        // VerbasResc() is reached inside the callback, so a text without dmDev sections does not
        // create the record at this point.
        TDMDevCollectionItem& dm = d.VerbasResc().dmDev.Add();
        dm.ideDmDev = ini.texto(sdm, QStringLiteral("ideDmDev"));
        // 5 is the length of the name dmDev, as 11, 6 and 10 below are those of ideEstabLot,
        // ideADC and idePeriodo; a renamed section needs its cut adjusted too.
        const QString i = sdm.mid(5);
        // The agreements of earlier periods are numbered inside the establishments of the month: an
        // agreement is read for each establishment section found.
        listaIni(ini, QStringLiteral("ideEstabLot") + i, tpInsc, 2, [&](const QString& sl) {
            TideEstabLotItem& lotacao = dm.infoPerApur().ideEstabLot.Add();
            lerEstabLotIni(ini, sl, lotacao);
            const QString ij = sl.mid(11);
            lerRubricasIni(ini, QStringLiteral("detVerbas") + ij, 3, lotacao.detVerbas);
            lerInfoSaudeColetIni(
                ini, ij, [&]() -> TInfoSaudeColet& { return lotacao.infoSaudeColet(); },
                QStringLiteral("tpDep"));
            // The key is looked at first because infoAgNocivo() and, below, infoSimples() create
            // their records when reached.
            QString s = QStringLiteral("infoAgNocivo") + ij;
            if (!ini.texto(s, QStringLiteral("grauExp")).isEmpty())
                lotacao.infoAgNocivo().grauExp = ini.codigo(StrToTpGrauExp, s, QStringLiteral("grauExp"));
            s = QStringLiteral("infoSimples") + ij;
            if (!ini.texto(s, QStringLiteral("indSimples")).isEmpty())
                lotacao.infoSimples().indSimples =
                    ini.codigo(StrToTpIndSimples, s, QStringLiteral("indSimples"));

            listaIni(
                ini, QStringLiteral("ideADC") + ij, QStringLiteral("dtAcConv"), 1, [&](const QString& sa) {
                    // The agreement goes to the statement and not to the establishment being read,
                    // so agreements numbered under establishments 0101 and 0102 end up in one list
                    // and share its limit of 8.
                    TIdeADCItem& adc = dm.infoPerAnt().ideADC.Add();
                    adc.dtAcConv = ini.data(sa, QStringLiteral("dtAcConv"));
                    adc.tpAcConv =
                        ini.codigo(StrToTpTpAcConv, sa, QStringLiteral("tpAcConv"), QStringLiteral("A"));
                    adc.compAcConv = ini.texto(sa, QStringLiteral("compAcConv"));
                    adc.dtEfAcConv = ini.data(sa, QStringLiteral("dtEfAcConv"));
                    adc.dsc = ini.texto(sa, QStringLiteral("dsc"));
                    const QString ijk = sa.mid(6);
                    listaIni(ini, QStringLiteral("idePeriodo") + ijk, QStringLiteral("perRef"), 3,
                             [&](const QString& sp) {
                                 TIdePeriodoItem& periodo = adc.idePeriodo.Add();
                                 periodo.perRef = ini.texto(sp, QStringLiteral("perRef"));
                                 const QString ijkl = sp.mid(10);
                                 // The same section name serves the current month and the earlier
                                 // periods; the length of the number tells them apart, 4 digits
                                 // for the month and 10 here.
                                 listaIni(ini, QStringLiteral("ideEstabLot") + ijkl, tpInsc, 2,
                                          [&](const QString& spl) {
                                              TideEstabLotItem& lp = periodo.ideEstabLot.Add();
                                              lerEstabLotIni(ini, spl, lp);
                                              lerRubricasIni(ini, QStringLiteral("detVerbas") + spl.mid(11),
                                                             3, lp.detVerbas);
                                          });
                             });
                });
        });
        // These sections hang on the statement's number alone: infoTrabInterm0103 is contract 03
        // of statement 01, whatever its establishments.
        listaIni(ini, QStringLiteral("infoTrabInterm") + i, QStringLiteral("codConv"), 2,
                 [&](const QString& sc) {
                     dm.infoTrabInterm.Add().codConv = ini.texto(sc, QStringLiteral("codConv"));
                 });
    });

    // The function defers the creation of the record until the helper calls it, and returns it as
    // the TVerbasResc that the helper works on.
    lerProcJudTrabInfoMVIni(ini, [&d]() -> TVerbasResc& { return d.VerbasResc(); });
    const QString s = QStringLiteral("ProcCS");
    // A process number alone is enough to create the record, even when the text has no statement.
    if (!ini.texto(s, QStringLiteral("nrProcJud")).isEmpty())
        d.VerbasResc().ProcCS.nrProcJud = ini.texto(s, QStringLiteral("nrProcJud"));
}

} // namespace s2299
