/*
 * Writes and reads the end of a contract without an employment bond, including the final amounts.
 * The amounts form a tree: statements hold establishment lots, and lots hold pay items along with
 * health plan, harmful agent and tax details. LerArqIni first clears the reading alerts, then
 * rebuilds that tree from numbered INI sections and calls GerarXML. GerarXML leaves the amounts to
 * gerarVerbasResc, which may write nothing.
 */
#include "esocial/writer/events/worker_without_bond_end_event.h"

#include "esocial/writer/core/esocial_component.h"

namespace s2399 {

bool TEvtTSVTermino::GerarXML() {
    return gerarComAlertasLeitura(QStringLiteral("evtTSVTermino"), schevtTSVTermino, IdeEmpregador.NrInsc,
                                  [this] {
                                      GerarIdeEvento2(IdeEvento);
                                      GerarIdeEmpregador(IdeEmpregador);
                                      GerarIdeTrabSemVinculo(IdeTrabSemVInc);

                                      // Not const, because gerarVerbasResc takes the amounts by a
                                      // non-const reference.
                                      TInfoTSVTermino& t = InfoTSVTermino;
                                      Gerador.wGrupo(QStringLiteral("infoTSVTermino"));
                                      campo(tcDat, QStringLiteral("dtTerm"), 10, 10, 1, t.dtTerm);
                                      campo(tcStr, QStringLiteral("mtvDesligTSV"), 1, 2, 0, t.mtvDesligTSV);
                                      gerarVerbasResc(t.verbasResc);
                                      GerarQuarentena(t.quarentena);
                                      Gerador.wGrupo(QStringLiteral("/infoTSVTermino"));
                                  });
}

// Writes the final amounts, or nothing when there is neither a statement nor a court case. The
// optional parts are asked for with their Inst functions before they are fetched, so a part that
// was not set is left alone.
void TEvtTSVTermino::gerarVerbasResc(TVerbasRescS2399& verbas) {
    // Other employers alone open no group: the amounts are the statements and the court cases.
    const bool processos = verbas.procJudTrabInst() && verbas.procJudTrab().Count() > 0;
    if (verbas.dmDev.Count() == 0 && !processos) return;
    Gerador.wGrupo(QStringLiteral("verbasResc"));
    for (int i = 0; i < verbas.dmDev.Count(); ++i) {
        TDmDevCollectionItem& dm = verbas.dmDev.Items(i);
        Gerador.wGrupo(QStringLiteral("dmDev"));
        campo(tcStr, QStringLiteral("ideDmDev"), 1, 30, 1, dm.ideDmDev);
        GerarIdeEstabLot(dm.ideEstabLot);
        Gerador.wGrupo(QStringLiteral("/dmDev"));
    }
    // The limit is checked once all statements are written, so a 51st statement is still in the
    // document when 51 is compared with 50.
    alertaLista(QStringLiteral("dmDev"), verbas.dmDev.Count(), 50, QStringLiteral("Lista de Demonstrativos"));
    if (verbas.procJudTrabInst()) GerarProcJudTrab(verbas.procJudTrab());
    // Information on other employers gets this far when a statement or a court case has already
    // opened the group.
    if (verbas.infoMVInst()) GerarInfoMV(verbas.infoMV());
    Gerador.wGrupo(QStringLiteral("/verbasResc"));
}

bool TEvtTSVTermino::LerArqIni(const QString& AIniString) {
    const TLeitorIniEvento ini(AIniString);
    // Must come before the first section is read, so that alerts from an earlier reading of this
    // object do not mix with those of the new one.
    limparAlertasLeitura();
    LerIdentificacaoEventoIni(ini, QStringLiteral("evtTSVTermino"), IdeEvento, IdeEmpregador);
    LerIdeTrabSemVinculoIni(ini, IdeTrabSemVInc);
    QString s = QStringLiteral("infoTSVTermino");
    InfoTSVTermino.dtTerm = ini.data(s, QStringLiteral("dtTerm"));
    InfoTSVTermino.mtvDesligTSV = ini.texto(s, QStringLiteral("mtvDesligTSV"));
    lerVerbasRescIni(ini);
    s = QStringLiteral("quarentena");
    // Without the key the stored date is left as it was; GerarXML passes the quarantine to its
    // writer in either case.
    if (!ini.texto(s, QStringLiteral("dtFimQuar")).isEmpty())
        InfoTSVTermino.quarentena.dtFimQuar = ini.data(s, QStringLiteral("dtFimQuar"));
    GerarXML();
    return true;
}

// Rebuilds the tree by carrying section numbers downwards: each level cuts the name off its
// section and puts the remaining digits behind the next name. From dmDev01, mid(5) gives 01 and
// leads to the lots under ideEstabLot01. From a lot ideEstabLot0102, mid(11) gives 0102 and leads
// to detVerbas0102. From a pay item detVerbas0102003, mid(9) gives 0102003. The cut lengths are
// the lengths of the names, so changing a name means changing its number.
void TEvtTSVTermino::lerVerbasRescIni(const TLeitorIniEvento& ini) {
    TVerbasRescS2399& verbas = InfoTSVTermino.verbasResc;
    listaIni(ini, QStringLiteral("dmDev"), QStringLiteral("ideDmDev"), 2, [&](const QString& sdm) {
        // The inner callbacks use this reference. That holds because the next statement is not
        // added until they are done with this one.
        TDmDevCollectionItem& dm = verbas.dmDev.Add();
        dm.ideDmDev = ini.texto(sdm, QStringLiteral("ideDmDev"));
        listaIni(ini, QStringLiteral("ideEstabLot") + sdm.mid(5), QStringLiteral("nrInsc"), 2,
                 [&](const QString& sl) {
                     TideEstabLotItem& lotacao = dm.ideEstabLot.Add();
                     lotacao.nrInsc = ini.texto(sl, QStringLiteral("nrInsc"));
                     lotacao.tpInsc =
                         ini.codigo(StrToTpTpInsc, sl, QStringLiteral("tpInsc"), QStringLiteral("1"));
                     lotacao.codLotacao = ini.texto(sl, QStringLiteral("codLotacao"));
                     // The health plans, the harmful agent and the simplified-tax mark carry the number of a
                     // pay item: they are read for each pay item section found.
                     listaIni(ini, QStringLiteral("detVerbas") + sl.mid(11), QStringLiteral("codRubr"), 3,
                              [&](const QString& sv) {
                                  lerRubricaIni(ini, sv, lotacao.detVerbas.Add(), false);
                                  // The full number of the pay item, shared by the sections for
                                  // the health plan, the harmful agent and the tax mark.
                                  const QString ijk = sv.mid(9);
                                  // The health plan is passed as a function so that the lot's
                                  // infoSaudeColet() is called when the reader asks for it, not
                                  // for every pay item.
                                  lerInfoSaudeColetIni(ini, ijk, [&]() -> TInfoSaudeColet& {
                                      return lotacao.infoSaudeColet();
                                  });
                                  QString s = QStringLiteral("infoAgNocivo") + ijk;
                                  // The key is tested first, so the lot's infoAgNocivo() is not
                                  // touched without a value. The part belongs to the lot and not
                                  // to the pay item: if items 001 and 002 of one lot both give
                                  // grauExp, the one read later stands.
                                  if (!ini.texto(s, QStringLiteral("grauExp")).isEmpty())
                                      lotacao.infoAgNocivo().grauExp = ini.codigo(
                                          StrToTpGrauExp, s, QStringLiteral("grauExp"), QStringLiteral("1"));
                                  s = QStringLiteral("infoSimples") + ijk;
                                  // The tax mark works the same way, with one value for the lot
                                  // and the last one read kept.
                                  if (!ini.texto(s, QStringLiteral("indSimples")).isEmpty())
                                      lotacao.infoSimples().indSimples =
                                          ini.codigo(StrToTpIndSimples, s, QStringLiteral("indSimples"),
                                                     QStringLiteral("1"));
                              });
                 });
    });
    // The shared reader works on TVerbasResc, so the amounts of this event are handed over as that
    // type and the court cases and other employers land in the same object as the statements.
    lerProcJudTrabInfoMVIni(ini, [&verbas]() -> TVerbasResc& { return verbas; });
}

} // namespace s2399
