/*
 * Converts enum values to their text codes and back, and checks the results from two sides. Calls
 * to idaEVolta walk the code lists by ordinal, so both directions are shown to agree with each
 * other; fixed pairs of enumerator and code then tie the ends of those lists to literal codes,
 * which agreement alone can't do. Further tests cover refused text, values without a name, and the
 * finding of event types, schemas, layouts and versions. Readers report through the ok reference
 * as well as the result, and the tests share no state, so they can run in any order.
 */
#include "esocial/writer/records/esocial_code_lists.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Every code list both ways: each ordinal writes its code, the code (and its lower-case form) reads
// back to that ordinal, and no two codes of a list are equal. Then the first and the last value of
// each list by name against the code the layout gives it.
template <class E>
void idaEVolta(const char* lista, int ordinais, QString (*paraTexto)(E), E (*deTexto)(bool&, const QString&)) {
    // Codes are stored in upper case because reading ignores case: "a" and "A" in one list would
    // be told apart when written but not when read.
    std::set<QString> vistos;
    // E(i) needs the values of the enum to run from 0 without a gap. The codes may have gaps: in
    // tpTpInscAmbTab the ordinals 0 and 1 write "1" and "3".
    for (int i = 0; i < ordinais; ++i) {
        const QString codigo = paraTexto(E(i));
        // An empty code is how the writers answer an ordinal just past the list, so this fails
        // when ordinais is too high. ASSERT ends only this call of the helper; the test goes on
        // with the next list.
        ASSERT_FALSE(codigo.isEmpty()) << lista << " " << i;
        EXPECT_TRUE(vistos.insert(codigo.toUpper()).second) << lista << " " << codigo.toStdString();
        // For a code of digits both texts are equal; for letters the second pass counts, as "AC"
        // and then "ac" must both give ordinal 0 of tpuf.
        for (const QString& t : {codigo, codigo.toLower()}) {
            // Starting from the opposite of the expected result makes a reader that never sets ok
            // fail here.
            bool ok = false;
            EXPECT_EQ(int(deTexto(ok, t)), i) << lista << " " << t.toStdString();
            EXPECT_TRUE(ok) << lista << " " << t.toStdString();
        }
    }
    // ok starts true, so the reader has to clear it. The result for text it can't read is ordinal
    // 0, the same as for the first code, and therefore only ok tells the two apart.
    bool ok = true;
    EXPECT_EQ(int(deTexto(ok, QString())), 0) << lista;
    EXPECT_FALSE(ok) << lista;
    // One past the last ordinal must write nothing. With the loop above this makes the count
    // exact: for tpGrauExp, 0 to 3 give codes and 4 gives an empty text.
    EXPECT_TRUE(paraTexto(E(ordinais)).isEmpty()) << lista;
}

// A value added to a list needs its count raised here, or the check one past the end fails. The
// enum is named explicitly, so a writer or reader of another enum in the same call doesn't
// compile.
TEST(ListasDeCodigos, EveryListBothWays) {
    idaEVolta<TpTpAmb>("TpTpAmb", 2, TpTpAmbToStr, StrToTpTpAmb);
    idaEVolta<tpSimNao>("tpSimNao", 2, TpSimNaoToStr, StrToTpSimNao);
    idaEVolta<TpProcEmi>("TpProcEmi", 2, TpProcEmiToStr, StrToTpProcEmi);
    idaEVolta<tpTpInsc>("tpTpInsc", 4, TpTpInscToStr, StrToTpTpInsc);
    idaEVolta<TpTpInscProp>("TpTpInscProp", 2, TpTpInscPropToStr, StrToTpTpInscProp);
    idaEVolta<TpIndCoop>("TpIndCoop", 4, TpIndCoopToStr, StrToTpIndCoop);
    idaEVolta<TpIndConstr>("TpIndConstr", 2, TpIndConstrToStr, StrToTpIndConstr);
    idaEVolta<TpIndDesFolha>("TpIndDesFolha", 2, TpIndDesFolhaToStr, StrToTpIndDesFolha);
    idaEVolta<TpIndOptRegEletron>("TpIndOptRegEletron", 2, TpIndOptRegEletronToStr, StrToTpIndOptRegEletron);
    idaEVolta<tpAliqRat>("tpAliqRat", 3, TpAliqRatToStr, StrToTpAliqRat);
    idaEVolta<tpTpProc>("tpTpProc", 4, TpTpProcToStr, StrToTpTpProc);
    idaEVolta<tpIndAcordoIsencaoMulta>("tpIndAcordoIsencaoMulta", 2, TpIndAcordoIsencaoMultaToStr, StrToTpIndAcordoIsencaoMulta);
    idaEVolta<TptpInscContratante>("TptpInscContratante", 2, TptpInscContratanteToStr, StrToTptpInscContratante);
    idaEVolta<tpuf>("tpuf", 27, TpufToStr, StrToTpuf);
    idaEVolta<tpCodIncCP>("tpCodIncCP", 28, TpCodIncCPToStr, StrToTpCodIncCP);
    idaEVolta<tpCodIncIRRF>("tpCodIncIRRF", 46, TpCodIncIRRFToStr, StrToTpCodIncIRRF);
    idaEVolta<tpCodIncFGTS>("tpCodIncFGTS", 5, TpCodIncFGTSToStr, StrToTpCodIncFGTS);
    idaEVolta<tpCodIncSIND>("tpCodIncSIND", 4, TpCodIncSINDToStr, StrToTpCodIncSIND);
    idaEVolta<tpExtDecisao>("tpExtDecisao", 2, TpExtDecisaoToStr, StrToTpExtDecisao);
    idaEVolta<tpTpIntervalo>("tpTpIntervalo", 2, TpTpIntervaloToStr, StrToTpTpIntervalo);
    idaEVolta<tpIndSubstPatronalObra>("tpIndSubstPatronalObra", 2, TpIndSubstPatronalObraToStr, StrToTpIndSubstPatronalObra);
    idaEVolta<tpindAutoria>("tpindAutoria", 2, TpindAutoriaToStr, StrToTpindAutoria);
    idaEVolta<tpIndMatProc>("tpIndMatProc", 9, TpIndMatProcToStr, StrToTpIndMatProc);
    idaEVolta<tpIndRetificacao>("tpIndRetificacao", 2, TpIndRetificacaoToStr, StrToTpIndRetificacao);
    idaEVolta<tpIndApuracao>("tpIndApuracao", 2, TpIndApuracaoToStr, StrToTpIndApuracao);
    idaEVolta<tpIndMV>("tpIndMV", 3, TpIndMVToStr, StrToTpIndMV);
    idaEVolta<tpIndSimples>("tpIndSimples", 4, TpIndSimplesToStr, StrToTpIndSimples);
    idaEVolta<tpNatAtividade>("tpNatAtividade", 3, TpNatAtividadeToStr, StrToTpNatAtividade);
    idaEVolta<tpTpTributo>("tpTpTributo", 4, TpTpTributoToStr, StrToTpTpTributo);
    idaEVolta<tpGrauExp>("tpGrauExp", 4, TpGrauExpToStr, StrToTpGrauExp);
    idaEVolta<tpIndNIF>("tpIndNIF", 3, TpIndNIFToStr, StrToTpIndNIF);
    idaEVolta<tpIdeSubteto>("tpIdeSubteto", 4, TpIdeSubtetoToStr, StrToTpIdeSubteto);
    idaEVolta<tpIndSitPF>("tpIndSitPF", 3, TpIndSitPFToStr, StrToTpIndSitPF);
    idaEVolta<tpIndSitPJ>("tpIndSitPJ", 5, TpIndSitPJToStr, StrToTpIndSitPJ);
    idaEVolta<tpTpRubr>("tpTpRubr", 4, TpTpRubrToStr, StrToTpTpRubr);
    idaEVolta<tpSitCargo>("tpSitCargo", 3, TpSitCargoToStr, StrToTpSitCargo);
    idaEVolta<tpAcumCargo>("tpAcumCargo", 4, TpAcumCargoToStr, StrToTpAcumCargo);
    idaEVolta<tpContagemEsp>("tpContagemEsp", 4, TpContagemEspToStr, StrToTpContagemEsp);
    idaEVolta<tpUtilizEPC>("tpUtilizEPC", 3, TpUtilizEPCToStr, StrToTpUtilizEPC);
    idaEVolta<tpUtilizEPI>("tpUtilizEPI", 3, TpUtilizEPIToStr, StrToTpUtilizEPI);
    idaEVolta<tpLocalAmb>("tpLocalAmb", 2, TpLocalAmbToStr, StrToTpLocalAmb);
    idaEVolta<tpTpAcConv>("tpTpAcConv", 6, TpTpAcConvToStr, StrToTpTpAcConv);
    // Fourteen ordinals cover codes from "01" to "92", so the code can't be worked out from the
    // ordinal by adding one.
    idaEVolta<tpIndSusp>("tpIndSusp", 14, TpIndSuspToStr, StrToTpIndSusp);
    idaEVolta<tpTpInscAmbTab>("tpTpInscAmbTab", 2, TpTpInscAmbTabToStr, StrToTpTpInscAmbTab);
    idaEVolta<tpCnh>("tpCnh", 9, TpCnhToStr, StrToTpCnh);
    // Thirteen counts one ordinal more than the enum has names for: 12 has no enumerator but
    // writes "99".
    idaEVolta<tpClassTrabEstrang>("tpClassTrabEstrang", 13, TpClassTrabEstrangToStr, StrToTpClassTrabEstrang);
    idaEVolta<tpTpDep>("tpTpDep", 11, TpTpDepToStr, StrToTpTpDep);
    idaEVolta<tpTpRegTrab>("tpTpRegTrab", 2, TpTpRegTrabToStr, StrToTpTpRegTrab);
    idaEVolta<tpTpRegPrev>("tpTpRegPrev", 3, TpTpRegPrevToStr, StrToTpTpRegPrev);
    idaEVolta<tpTpAdmissao>("tpTpAdmissao", 5, TpTpAdmissaoToStr, StrToTpTpAdmissao);
    idaEVolta<tpTpIndAdmissao>("tpTpIndAdmissao", 3, TpTpIndAdmissaoToStr, StrToTpTpIndAdmissao);
    idaEVolta<tpTpRegJor>("tpTpRegJor", 4, TpTpRegJorToStr, StrToTpTpRegJor);
    idaEVolta<tpOpcFGTS>("tpOpcFGTS", 2, TpOpcFGTSToStr, StrToTpOpcFGTS);
    idaEVolta<tpIndProvim>("tpIndProvim", 2, TpIndProvimToStr, StrToTpIndProvim);
    idaEVolta<tpTpProv>("tpTpProv", 7, TpTpProvToStr, StrToTpTpProv);
    idaEVolta<tpUndSalFixo>("tpUndSalFixo", 7, TpUndSalFixoToStr, StrToTpUndSalFixo);
    idaEVolta<tpTpContr>("tpTpContr", 2, TpTpContrToStr, StrToTpTpContr);
    idaEVolta<tpTpJornada>("tpTpJornada", 4, TpTpJornadaToStr, StrToTpTpJornada);
    idaEVolta<tpTpDia>("tpTpDia", 8, TpTpDiaToStr, StrToTpTpDia);
    idaEVolta<tpTpAso>("tpTpAso", 6, TpTpAsoToStr, StrToTpTpAso);
    idaEVolta<tpResAso>("tpResAso", 2, TpResAsoToStr, StrToTpResAso);
    idaEVolta<tpInterprExm>("tpInterprExm", 3, TpInterprExmToStr, StrToTpInterprExm);
    idaEVolta<tpOrdExame>("tpOrdExame", 2, TpOrdExameToStr, StrToTpOrdExame);
    idaEVolta<tpIndResult>("tpIndResult", 4, TpIndResultToStr, StrToTpIndResult);
    idaEVolta<tpTpCat>("tpTpCat", 3, TpTpCatToStr, StrToTpTpCat);
    idaEVolta<tpTpRegistrador>("tpTpRegistrador", 9, TpTpRegistradorToStr, StrToTpTpRegistrador);
    idaEVolta<tpIniciatCAT>("tpIniciatCAT", 3, TpIniciatCATToStr, StrToTpIniciatCAT);
    idaEVolta<tpTpLocal>("tpTpLocal", 6, TpTpLocalToStr, StrToTpTpLocal);
    idaEVolta<tpLateralidade>("tpLateralidade", 4, TpLateralidadeToStr, StrToTpLateralidade);
    idaEVolta<tpIdeOC>("tpIdeOC", 3, TpIdeOCToStr, StrToTpIdeOC);
    idaEVolta<tpTpAvPrevio>("tpTpAvPrevio", 5, TpTpAvPrevioToStr, StrToTpTpAvPrevio);
    idaEVolta<tpMtvCancAvPrevio>("tpMtvCancAvPrevio", 4, TpMtvCancAvPrevioToStr, StrToTpMtvCancAvPrevio);
    idaEVolta<tpTpReint>("tpTpReint", 6, TpTpReintToStr, StrToTpTpReint);
    idaEVolta<tpNrLeiAnistia>("tpNrLeiAnistia", 6, TpNrLeiAnistiaToStr, StrToTpNrLeiAnistia);
    idaEVolta<tpTpContribSind>("tpTpContribSind", 4, TpTpContribSindToStr, StrToTpTpContribSind);
    idaEVolta<tpIndSubstPatrOpPort>("tpIndSubstPatrOpPort", 2, TpIndSubstPatrOpPortToStr, StrToTpIndSubstPatrOpPort);
    idaEVolta<tpIdAquis>("tpIdAquis", 6, TpIdAquisToStr, StrToTpIdAquis);
    // Ordinal 0 writes "2" here, so neither the ordinal nor the ordinal plus one gives the code.
    idaEVolta<tpIndComerc>("tpIndComerc", 5, TpIndComercToStr, StrToTpIndComerc);
    idaEVolta<tpTpPgto>("tpTpPgto", 7, TpTpPgtoToStr, StrToTpTpPgto);
    // The last of the 30 values writes "34"; a code such as "02" is absent and must be refused, as
    // EdgeCases checks.
    idaEVolta<tpMotivosAfastamento>("tpMotivosAfastamento", 30, TpMotivosAfastamentoToStr, StrToTpMotivosAfastamento);
    idaEVolta<tpTpAcidTransito>("tpTpAcidTransito", 4, TpTpAcidTransitoToStr, StrToTpTpAcidTransito);
    idaEVolta<tpInfOnus>("tpInfOnus", 3, TpInfOnusToStr, StrToTpInfOnus);
    idaEVolta<tpOnusRemun>("tpOnusRemun", 3, TpOnusRemunToStr, StrToTpOnusRemun);
    idaEVolta<tpNatEstagio>("tpNatEstagio", 2, TpNatEstagioToStr, StrToTpNatEstagio);
    idaEVolta<tpNivelEstagio>("tpNivelEstagio", 6, TpNivelEstagioToStr, StrToTpNivelEstagio);
    idaEVolta<tpCaepf>("tpCaepf", 3, TpCaepfToStr, StrToTpCaepf);
    idaEVolta<tpRegPt>("tpRegPt", 7, TpRegPtToStr, StrToTpRegPt);
    idaEVolta<tpContApr>("tpContApr", 3, TpContAprToStr, StrToTpContApr);
    idaEVolta<tpContPCD>("tpContPCD", 4, TpContPCDToStr, StrToTpContPCD);
    idaEVolta<tpInclContr>("tpInclContr", 3, TpInclContrToStr, StrToTpInclContr);
    idaEVolta<tpPlanRP>("tpPlanRP", 3, TpPlanRPToStr, StrToTpPlanRP);
    idaEVolta<tpMtvAlt>("tpMtvAlt", 4, TpMtvAltToStr, StrToTpMtvAlt);
    idaEVolta<tpCumprParcialAviso>("tpCumprParcialAviso", 5, TpCumprParcialAvisoToStr, StrToTpCumprParcialAviso);
    idaEVolta<tpTmpParc>("tpTmpParc", 4, TpTmpParcToStr, StrToTpTmpParc);
    idaEVolta<TpClassTrib>("TpClassTrib", 20, TpClassTribToStr, StrToTpClassTrib);
}

// The round trip would still pass if two codes were exchanged in the writer and the reader alike,
// "S" with "N" for instance. Naming the enumerator beside a literal code catches that at both ends
// of a list, and also an end value moved to another place in its enum.
TEST(ListasDeCodigos, FirstAndLastValueOfEachList) {
    EXPECT_EQ(TpTpAmbToStr(TpTpAmb::taProducao), "1");
    EXPECT_EQ(TpTpAmbToStr(TpTpAmb::taProducaoRestrita), "2");
    // tpSim is the first value, so it is also what StrToTpSimNao gives for text it refuses. A
    // caller that ignores ok would take unreadable text for a yes.
    EXPECT_EQ(TpSimNaoToStr(tpSim), "S");
    EXPECT_EQ(TpSimNaoToStr(tpNao), "N");
    EXPECT_EQ(TpProcEmiToStr(peAplicEmpregador), "1");
    EXPECT_EQ(TpProcEmiToStr(peAplicGovernamental), "2");
    EXPECT_EQ(TpTpInscToStr(tiCNPJ), "1");
    EXPECT_EQ(TpTpInscToStr(tiCNO), "4");
    // tiCNPJ, tpCNPJ, icCNPJ and atCNPJ write the same "1" but belong to four enums. They are used
    // without a qualifier and so need distinct names; a wrong prefix is easy to pick, and the
    // typed parameter of the writer makes it a compile error.
    EXPECT_EQ(TpTpInscPropToStr(tpCNPJ), "1");
    EXPECT_EQ(TpTpInscPropToStr(tpCPF), "2");
    EXPECT_EQ(TpIndCoopToStr(icNaoecooperativa), "0");
    EXPECT_EQ(TpIndCoopToStr(icOutrasCooperativas), "3");
    EXPECT_EQ(TpIndConstrToStr(iconNaoeConstrutora), "0");
    EXPECT_EQ(TpIndConstrToStr(iconEmpresaConstrutora), "1");
    EXPECT_EQ(TpIndDesFolhaToStr(idfNaoAplicavel), "0");
    EXPECT_EQ(TpIndDesFolhaToStr(idfEmpresaenquadradanosArt7_9), "1");
    EXPECT_EQ(TpIndOptRegEletronToStr(iorNaooptou), "0");
    EXPECT_EQ(TpIndOptRegEletronToStr(iorOptoupeloregistro), "1");
    EXPECT_EQ(TpAliqRatToStr(arat1), "1");
    EXPECT_EQ(TpAliqRatToStr(arat3), "3");
    EXPECT_EQ(TpTpProcToStr(tpAdministrativo), "1");
    EXPECT_EQ(TpTpProcToStr(tpFAP), "4");
    EXPECT_EQ(TpIndAcordoIsencaoMultaToStr(iaiSemacordo), "0");
    EXPECT_EQ(TpIndAcordoIsencaoMultaToStr(iaiComacordo), "1");
    EXPECT_EQ(TptpInscContratanteToStr(icCNPJ), "1");
    EXPECT_EQ(TptpInscContratanteToStr(icCPF), "2");
    EXPECT_EQ(TpufToStr(ufAC), "AC");
    EXPECT_EQ(TpufToStr(ufTO), "TO");
    // The codes are compared as text, so the leading zero counts: "0" would fail here.
    EXPECT_EQ(TpCodIncCPToStr(cicNaoeBasedeCalculo), "00");
    EXPECT_EQ(TpCodIncCPToStr(cicIncidExclusivaEmpregadorSalMaternidade13oSalario), "98");
    EXPECT_EQ(TpCodIncIRRFToStr(ciiNaoeBasedeCalculo), "00");
    EXPECT_EQ(TpCodIncIRRFToStr(ciiIncidenciasuspensajudicialBCIRRFRRA), "95");
    EXPECT_EQ(TpCodIncFGTSToStr(cdfNaoeBasedeCalculo), "00");
    EXPECT_EQ(TpCodIncFGTSToStr(cdfIncidenciadecisaojudicial), "91");
    EXPECT_EQ(TpCodIncSINDToStr(cisNaoebasedecalculo), "00");
    EXPECT_EQ(TpCodIncSINDToStr(cisIncidenciasuspensajudicial), "91");
    EXPECT_EQ(TpExtDecisaoToStr(edContribPatronais), "1");
    EXPECT_EQ(TpExtDecisaoToStr(edContribPatronaisSegurados), "2");
    EXPECT_EQ(TpTpIntervaloToStr(tinHorarioFixo), "1");
    EXPECT_EQ(TpTpIntervaloToStr(tinHorarioVariavel), "2");
    EXPECT_EQ(TpIndSubstPatronalObraToStr(ispPatronalSubstituida), "1");
    EXPECT_EQ(TpIndSubstPatronalObraToStr(ispPatronalNaoSubstituida), "2");
    EXPECT_EQ(TpindAutoriaToStr(iaProprioContribuinte), "1");
    EXPECT_EQ(TpindAutoriaToStr(iaOutraEntidade), "2");
    EXPECT_EQ(TpIndMatProcToStr(impTributaria), "1");
    EXPECT_EQ(TpIndMatProcToStr(impOutros), "99");
    EXPECT_EQ(TpIndRetificacaoToStr(ireOriginal), "1");
    EXPECT_EQ(TpIndRetificacaoToStr(ireRetificacao), "2");
    EXPECT_EQ(TpIndApuracaoToStr(iapuMensal), "1");
    EXPECT_EQ(TpIndApuracaoToStr(ipaAnual), "2");
    EXPECT_EQ(TpIndMVToStr(imvDescontadaempregador), "1");
    EXPECT_EQ(TpIndMVToStr(imvSobrelimite), "3");
    EXPECT_EQ(TpIndSimplesToStr(idsNenhum), "0");
    EXPECT_EQ(TpIndSimplesToStr(idsConcomitante), "3");
    EXPECT_EQ(TpNatAtividadeToStr(navNaoInformar), "0");
    EXPECT_EQ(TpNatAtividadeToStr(navRural), "2");
    EXPECT_EQ(TpTpTributoToStr(tptIRRF), "1");
    EXPECT_EQ(TpTpTributoToStr(tptContribSind), "4");
    EXPECT_EQ(TpGrauExpToStr(ge1), "1");
    EXPECT_EQ(TpGrauExpToStr(ge4), "4");
    EXPECT_EQ(TpIndNIFToStr(infBeneficiaNIF), "1");
    EXPECT_EQ(TpIndNIFToStr(infPaisnaoNIF), "3");
    EXPECT_EQ(TpIdeSubtetoToStr(isExecutivo), "1");
    EXPECT_EQ(TpIdeSubtetoToStr(isTodosPoderes), "4");
    EXPECT_EQ(TpIndSitPFToStr(isPFSitNormal), "0");
    EXPECT_EQ(TpIndSitPFToStr(isPFSaidaPaisCaraterPermanente), "2");
    EXPECT_EQ(TpIndSitPJToStr(isPJSitNormal), "0");
    EXPECT_EQ(TpIndSitPJToStr(isPJIncorporacao), "4");
    EXPECT_EQ(TpTpRubrToStr(tpVencimento), "1");
    EXPECT_EQ(TpTpRubrToStr(tpInformativaDedutora), "4");
    EXPECT_EQ(TpSitCargoToStr(scCriacao), "1");
    EXPECT_EQ(TpSitCargoToStr(scReestruturacao), "3");
    EXPECT_EQ(TpAcumCargoToStr(acNaoAcumulavel), "1");
    EXPECT_EQ(TpAcumCargoToStr(acTecCientifico), "4");
    EXPECT_EQ(TpContagemEspToStr(ceNao), "1");
    EXPECT_EQ(TpContagemEspToStr(ceAtividadedeRisco), "4");
    EXPECT_EQ(TpUtilizEPCToStr(uEPCNaoAplica), "0");
    EXPECT_EQ(TpUtilizEPCToStr(uEPCUtilizado), "2");
    EXPECT_EQ(TpUtilizEPIToStr(uEPINaoAplica), "0");
    EXPECT_EQ(TpUtilizEPIToStr(uEPIUtilizado), "2");
    EXPECT_EQ(TpLocalAmbToStr(laEstabProprioEmpregador), "1");
    EXPECT_EQ(TpLocalAmbToStr(laEstabTerceiro), "2");
    EXPECT_EQ(TpTpAcConvToStr(tacAcordoColTrab), "A");
    EXPECT_EQ(TpTpAcConvToStr(tacOutrasVerbas), "F");
    EXPECT_EQ(TpIndSuspToStr(siLiminarMandadoSeguranca), "01");
    EXPECT_EQ(TpIndSuspToStr(siSemSuspensaoDaExigibilidade), "92");
    EXPECT_EQ(TpTpInscAmbTabToStr(atCNPJ), "1");
    // Second of two values, yet the code is "3": this list has no "2", and writing the ordinal
    // plus one would give a code that its own reader refuses.
    EXPECT_EQ(TpTpInscAmbTabToStr(atCAEPF), "3");
    EXPECT_EQ(TpCnhToStr(cnA), "A");
    // "AE" begins with "A", the code of cnA, so the reader must compare whole texts; a match on
    // the beginning could return cnA.
    EXPECT_EQ(TpCnhToStr(cnAE), "AE");
    EXPECT_EQ(TpClassTrabEstrangToStr(ctVistoPermanente), "01");
    // This is the last named value, ordinal 11 with code "12". The list goes on to ordinal 12,
    // whose code is "99".
    EXPECT_EQ(TpClassTrabEstrangToStr(ctBeneficiadoTratadoAmizade), "12");
    EXPECT_EQ(TpTpDepToStr(tdConjuge), "01");
    EXPECT_EQ(TpTpDepToStr(tdAgregadoOutros), "99");
    EXPECT_EQ(TpTpRegTrabToStr(trCLT), "1");
    EXPECT_EQ(TpTpRegTrabToStr(trEstatutario), "2");
    EXPECT_EQ(TpTpRegPrevToStr(rpRGPS), "1");
    EXPECT_EQ(TpTpRegPrevToStr(rpRPPE), "3");
    EXPECT_EQ(TpTpAdmissaoToStr(taAdmissao), "1");
    EXPECT_EQ(TpTpAdmissaoToStr(taTransfEmpregadoDomesticoParaOutroRepresentanteMesmaFamiliar), "5");
    EXPECT_EQ(TpTpIndAdmissaoToStr(iaNormal), "1");
    EXPECT_EQ(TpTpIndAdmissaoToStr(iaDecorrenteDecisaoJudicial), "3");
    EXPECT_EQ(TpTpRegJorToStr(rjSubmetidosHorarioTrabalho), "1");
    EXPECT_EQ(TpTpRegJorToStr(rjTeletrabalhoPrevistoIncisoIIIArt62CLT), "4");
    EXPECT_EQ(TpOpcFGTSToStr(ofOptante), "1");
    EXPECT_EQ(TpOpcFGTSToStr(ofNaoOptante), "2");
    EXPECT_EQ(TpIndProvimToStr(ipNormal), "1");
    EXPECT_EQ(TpIndProvimToStr(ipDecorrenteDecisaoJudicial), "2");
    EXPECT_EQ(TpTpProvToStr(tpNomeacaoCargoEfetivo), "1");
    EXPECT_EQ(TpTpProvToStr(tpOutros), "99");
    EXPECT_EQ(TpUndSalFixoToStr(sfPorHora), "1");
    EXPECT_EQ(TpUndSalFixoToStr(sfNaoaplicavel), "7");
    EXPECT_EQ(TpTpContrToStr(PrazoIndeterminado), "1");
    EXPECT_EQ(TpTpContrToStr(PrazoDeterminado), "2");
    EXPECT_EQ(TpTpJornadaToStr(tjJornadaComHorarioDiarioFolgaFixos), "1");
    EXPECT_EQ(TpTpJornadaToStr(tjDemaisTiposJornada), "9");
    EXPECT_EQ(TpTpDiaToStr(diSegundaFeira), "1");
    EXPECT_EQ(TpTpDiaToStr(diDiaVariavel), "8");
    EXPECT_EQ(TpTpAsoToStr(taAdmissional), "0");
    EXPECT_EQ(TpTpAsoToStr(taDemissional), "8");
    EXPECT_EQ(TpResAsoToStr(raApto), "1");
    EXPECT_EQ(TpResAsoToStr(raInapto), "2");
    EXPECT_EQ(TpInterprExmToStr(ieEE), "1");
    EXPECT_EQ(TpInterprExmToStr(ieSCMais), "3");
    EXPECT_EQ(TpOrdExameToStr(orReferencial), "1");
    EXPECT_EQ(TpOrdExameToStr(oeSequencial), "2");
    EXPECT_EQ(TpIndResultToStr(irNormal), "1");
    EXPECT_EQ(TpIndResultToStr(irAgravamento), "4");
    EXPECT_EQ(TpTpCatToStr(tcInicial), "1");
    EXPECT_EQ(TpTpCatToStr(tcComunicacaoObito), "3");
    EXPECT_EQ(TpTpRegistradorToStr(trEmpregador), "1");
    EXPECT_EQ(TpTpRegistradorToStr(trAutoridadePublica), "9");
    EXPECT_EQ(TpIniciatCATToStr(icIniciativaEmpregador), "1");
    EXPECT_EQ(TpIniciatCATToStr(icDeterminacaoOrgaoFiscalizador), "3");
    EXPECT_EQ(TpTpLocalToStr(tlEstabEmpregador), "1");
    EXPECT_EQ(TpTpLocalToStr(tlOutros), "9");
    EXPECT_EQ(TpLateralidadeToStr(laNaoAplicavel), "0");
    EXPECT_EQ(TpLateralidadeToStr(laAmbas), "3");
    EXPECT_EQ(TpIdeOCToStr(idCRM), "1");
    EXPECT_EQ(TpIdeOCToStr(idRMS), "3");
    EXPECT_EQ(TpTpAvPrevioToStr(tpAvPrevTrabDadoPeloEmpregadorAoEmpregadoRed2horasDiarias), "1");
    EXPECT_EQ(TpTpAvPrevioToStr(tpAvPrevTrabDecorrenteDeAcordoEmpregadoEmpregador), "6");
    EXPECT_EQ(TpMtvCancAvPrevioToStr(mcReconsideracaoPrevistaArt489CLT), "1");
    EXPECT_EQ(TpMtvCancAvPrevioToStr(mcOutros), "9");
    EXPECT_EQ(TpTpReintToStr(trReintegracaoDecisaoJudicial), "1");
    EXPECT_EQ(TpTpReintToStr(trOutros), "9");
    // Number and year of the name are joined without the underscore: 6683 and 1979 become
    // "66831979" after "LEI".
    EXPECT_EQ(TpNrLeiAnistiaToStr(nrLEI6683_1979), "LEI66831979");
    EXPECT_EQ(TpNrLeiAnistiaToStr(nrLEI11282_2006), "LEI112822006");
    EXPECT_EQ(TpTpContribSindToStr(csContribSindical), "1");
    EXPECT_EQ(TpTpContribSindToStr(csContribConfederativa), "4");
    EXPECT_EQ(TpIndSubstPatrOpPortToStr(spIntegralmenteSubstituida), "1");
    EXPECT_EQ(TpIndSubstPatrOpPortToStr(spParcialmenteSubstituida), "2");
    EXPECT_EQ(TpIdAquisToStr(iaAquiProducaoProdutorRuralPessoaFisSegEspGeral), "1");
    EXPECT_EQ(TpIdAquisToStr(iaAquiProducaoProdutorRuralPessoaJurEntPAAProdIsenta), "6");
    EXPECT_EQ(TpIndComercToStr(icComProdPorProdRuralPFInclusiveSegEspEfetuadaDirVarejoConsFinal), "2");
    EXPECT_EQ(TpIndComercToStr(icComProdMercadoExterno), "9");
    EXPECT_EQ(TpTpPgtoToStr(tpPgtoRemun1200), "1");
    EXPECT_EQ(TpTpPgtoToStr(tpPgtoCompAnt), "9");
    EXPECT_EQ(TpMotivosAfastamentoToStr(mtvAcidenteDoencaTrabalho), "01");
    EXPECT_EQ(TpMotivosAfastamentoToStr(mtvInatividadetrabalhadorAvulso90Dias), "34");
    EXPECT_EQ(TpTpAcidTransitoToStr(tpatAtropelamento), "1");
    EXPECT_EQ(TpTpAcidTransitoToStr(tpatNao), "4");
    EXPECT_EQ(TpInfOnusToStr(ocCedente), "1");
    EXPECT_EQ(TpInfOnusToStr(ocCedenteCessionario), "3");
    EXPECT_EQ(TpOnusRemunToStr(orEmpregador), "1");
    EXPECT_EQ(TpOnusRemunToStr(orEmpregadorSindicato), "3");
    // The code is the capital letter O, not the digit 0 that other lists use for their first
    // value.
    EXPECT_EQ(TpNatEstagioToStr(neObrigatiorio), "O");
    EXPECT_EQ(TpNatEstagioToStr(neNaoObrigatorio), "N");
    EXPECT_EQ(TpNivelEstagioToStr(nvFundamental), "1");
    EXPECT_EQ(TpNivelEstagioToStr(nvMaeSocial), "9");
    EXPECT_EQ(TpCaepfToStr(tcContrIndividual), "1");
    EXPECT_EQ(TpCaepfToStr(tcSegEspecial), "3");
    EXPECT_EQ(TpRegPtToStr(rpNaoUtiliza), "0");
    EXPECT_EQ(TpRegPtToStr(rpEletronicoOutros), "6");
    EXPECT_EQ(TpContAprToStr(caDispensado), "0");
    EXPECT_EQ(TpContAprToStr(caObrigado), "2");
    EXPECT_EQ(TpContPCDToStr(cpcdDispensado), "0");
    EXPECT_EQ(TpContPCDToStr(cpcdObrigado), "9");
    EXPECT_EQ(TpInclContrToStr(icLocaisSemFiliais), "1");
    EXPECT_EQ(TpInclContrToStr(icContratacaoSuperior3Meses), "3");
    EXPECT_EQ(TpPlanRPToStr(prpPlanoPrevidenciarioOuUnico), "0");
    // The last enumerator is not the last ordinal of this list: ordinal 2 follows it and writes
    // "2".
    EXPECT_EQ(TpPlanRPToStr(prpPlanoFinanceiro), "1");
    EXPECT_EQ(TpMtvAltToStr(maPromocao), "1");
    EXPECT_EQ(TpMtvAltToStr(maOutros), "9");
    EXPECT_EQ(TpCumprParcialAvisoToStr(cpaCumprimentoTotal), "0");
    EXPECT_EQ(TpCumprParcialAvisoToStr(cpaAvisoprevioIndenizadoNaoExigivel), "4");
    EXPECT_EQ(TpTmpParcToStr(tpNaoeTempoParcial), "0");
    EXPECT_EQ(TpTmpParcToStr(tpLimitado26HorasSemanais), "3");
    EXPECT_EQ(TpClassTribToStr(ct00), "00");
    EXPECT_EQ(TpClassTribToStr(ct99), "99");
}
TEST(ListasDeCodigos, EdgeCases) {
    // One ok serves all the calls and isn't reset between them. Accepted and refused texts follow
    // one another, so a reader that only set or only cleared the flag would leave a stale value
    // and fail.
    bool ok = false;
    EXPECT_EQ(StrToTpuf(ok, "ac"), ufAC);
    EXPECT_TRUE(ok);
    // A value other than the first is read, since the first is also the answer for refused text.
    EXPECT_EQ(StrToTpSimNao(ok, "n"), tpNao);
    EXPECT_TRUE(ok);
    // Not in the list, or with a blank around it: the first value, ok false.
    EXPECT_EQ(StrToTpTpInscAmbTab(ok, "2"), atCNPJ);
    EXPECT_FALSE(ok);
    EXPECT_EQ(TpTpInscAmbTabToStr(atCAEPF), "3");
    // Readers don't trim, so a caller whose text may carry blanks has to remove them first. The
    // result tiCNPJ equals what "1" gives; ok false is the only difference.
    EXPECT_EQ(StrToTpTpInsc(ok, " 1"), tiCNPJ);
    EXPECT_FALSE(ok);
    EXPECT_EQ(StrToTpMotivosAfastamento(ok, "02"), mtvAcidenteDoencaTrabalho);
    EXPECT_FALSE(ok);
    EXPECT_EQ(StrToTpMotivosAfastamento(ok, "03"), mtvAcidenteDoencaNaoTrabalho);
    EXPECT_TRUE(ok);
    EXPECT_EQ(TpCodIncIRRFToStr(ciiIncidenciasuspensajudicialBCIRRFRRA), "95");
    EXPECT_EQ(StrToTpCodIncIRRF(ok, "95"), ciiIncidenciasuspensajudicialBCIRRFRRA);
    EXPECT_TRUE(ok);
    // The ordinals past the named values.
    EXPECT_EQ(int(StrToTpPlanRP(ok, "2")), 2);
    EXPECT_TRUE(ok);
    // The enum has no enumerator for ordinal 2, so a cast is the way to name it, and the writer
    // must accept such a value.
    EXPECT_EQ(TpPlanRPToStr(tpPlanRP(2)), "2");
    EXPECT_EQ(TpPlanRPToStr(prpPlanoFinanceiro), "1");
    // Code and ordinal are easily confused here: code "99" is ordinal 12, while code "12", read
    // further down, is ordinal 11.
    EXPECT_EQ(int(StrToTpClassTrabEstrang(ok, "99")), 12);
    EXPECT_TRUE(ok);
    EXPECT_EQ(TpClassTrabEstrangToStr(tpClassTrabEstrang(12)), "99");
    EXPECT_EQ(StrToTpClassTrabEstrang(ok, "12"), ctBeneficiadoTratadoAmizade);
    EXPECT_EQ(StrToTpTpAmb(ok, "2"), TpTpAmb::taProducaoRestrita);

    EXPECT_EQ(StrToTModoLancamento(ok, "ALTERACAO"), mlAlteracao);
    EXPECT_TRUE(ok);
    EXPECT_EQ(StrToTpPensaoAlim(ok, "3"), paPercentualeValordePensaoAlimenticia);
    // A refused code gives paNaoExistePensaoAlimenticia, which is a proper answer too; ok must be
    // looked at before the value is used.
    EXPECT_EQ(StrToTpPensaoAlim(ok, "4"), paNaoExistePensaoAlimenticia);
    EXPECT_FALSE(ok);
}

// Event types are recognised in three kinds of text: an INI file by a section in brackets, an XML
// text by the element name after "<", and a code such as "S-2299" on its own. From the type follow
// its code, its event name and its schema.
TEST(ListasDeCodigos, EventTypesSchemasLayoutsAndVersions) {
    bool ok = false;
    // [ideEvento] is a section too but names no event, so it is passed over and the search goes on
    // to [evtTabRubrica].
    EXPECT_EQ(StrIniToTTipoEvento(ok, "[ideEvento]\n[evtTabRubrica]\nx=1"), teS1010);
    EXPECT_TRUE(ok);
    // Without brackets the name isn't a section. teS1000 comes back with ok false, and it is a
    // real event type as well, so the result alone proves nothing.
    EXPECT_EQ(StrIniToTTipoEvento(ok, "evtTabRubrica"), teS1000);
    EXPECT_FALSE(ok);
    // Both names after "<": the earlier of the list wins.
    EXPECT_EQ(StrXmlToTTipoEvento(ok, "<evtTabRubrica><evtInfoEmpregador>"), teS1000);
    EXPECT_TRUE(ok);
    EXPECT_EQ(StrXmlToTTipoEvento(ok, "<eSocial><evtAdmissao Id=\"x\">"), teS2200);
    // The element with the Id is the event: a closing names the other periodic events inside.
    EXPECT_EQ(StrXmlToTTipoEvento(ok, "<eSocial><evtFechaEvPer Id=\"x\"><infoFech><evtRemun>S</evtRemun>"
                                      "<evtPgtos>S</evtPgtos></infoFech>"),
              teS1299);
    EXPECT_TRUE(ok);
    EXPECT_EQ(StrXmlToTTipoEvento(ok, "texto evtTabRubrica"), teS1000);
    EXPECT_FALSE(ok);

    EXPECT_EQ(TTipoEventoToStr(teS5012), "S-5012");
    EXPECT_EQ(StrToTTipoEvento(ok, "s-2299"), teS2299);
    EXPECT_EQ(TTipoEventoToNomeEvento(teS1298), "evtReabreEvPer");
    // teS2305 gives its code where the others here give an element name, so a caller can't take
    // the result for an element name in every case.
    EXPECT_EQ(TTipoEventoToNomeEvento(teS2305), "S-2305");
    EXPECT_EQ(TTipoEventoToNomeEvento(teS3000), "evtExclusao");
    EXPECT_EQ(TTipoEventoToTeSocialSchema(teS1298), schevtReabreEvper);
    // schErro marks an event type without a schema. Valid event types such as teS1220 give it, so
    // it has to be checked before the schema is used.
    EXPECT_EQ(TTipoEventoToTeSocialSchema(teS1220), schErro);
    EXPECT_EQ(TTipoEventoToTeSocialSchema(teS5001), schErro);
    EXPECT_EQ(TTipoEventoToTeSocialSchema(teS2200), schevtAdmissao);

    EXPECT_EQ(TeSocialSchemaToStr(schErro), "Erro");
    // The schema name ends in "Evper" and the event name of the same teS1298 in "EvPer", so one
    // can't stand in for the other where case counts.
    EXPECT_EQ(TeSocialSchemaToStr(schevtReabreEvper), "evtReabreEvper");
    EXPECT_EQ(TeSocialSchemaToStr(schRetornoProcessamentoLote), "RetornoProcessamentoLote");

    EXPECT_EQ(StrToTLayOut(ok, "eNVIARloteEVENTOS"), LayEnvioLoteEventos);
    EXPECT_TRUE(ok);
    EXPECT_EQ(StrToTLayOut(ok, "Outro"), LayEnvioLoteEventos);
    EXPECT_FALSE(ok);
    // The text has "Consultar" where the enumerator and the schema have "Consulta", so it can't be
    // built from either name.
    EXPECT_EQ(TLayOutToStr(LayConsultaLoteEventos), "ConsultarLoteEventos");
    EXPECT_EQ(TLayOutToTeSocialSchema(LayConsultaLoteEventos), schConsultaLoteEventos);
    EXPECT_EQ(TVersaoeSocialToStr(ve02_04_02), "02_04_02");
    // In "02_05_00" the first group gives the whole part and the second the hundredths, hence
    // 2.05. That number has no exact binary form, so the comparison allows a few units in the last
    // place.
    EXPECT_DOUBLE_EQ(TVersaoeSocialToDouble(ve02_05_00), 2.05);
}

} // namespace
