/*
 * Gives the typed values that stand in for coded text. On the way in, a StrTo function turns a
 * code into an enumerator and reports through its ok argument whether the code was known; on the
 * way out, the matching ToStr function turns the enumerator back into the code. Callers must look
 * at ok before they use the value, because a failed read still returns a usable-looking
 * enumerator. The last part links the types to one another: an event type leads to its element
 * name and schema, a service layout to its schema, and a layout version to its text and number.
 */
#pragma once
#include "esocial/writer/core/conversions.h"

#include <QString>

// The code lists of the eSocial layout: every enumeration the event records use, with the code each
// value stands for in an event's XML and INI form. A value's ordinal is its position; position i of a
// list holds the code of ordinal i. <E>ToStr gives the code of a value; StrTo<E> reads a code (letter
// case aside, nothing trimmed) and, for a code not in the list, gives the first value with ok false.
// Two lists are longer than their enumerations (tpClassTrabEstrang "99", tpPlanRP "2"): such a code
// reads as the ordinal past the named values and writes back unchanged.

// Scoped: its first value shares the name taProducao with the writer's TpcnTipoAmbiente.
enum class TpTpAmb { taProducao, taProducaoRestrita };
// The ordinal picks the code, so an enumerator inserted in the middle, or two that change places,
// shifts the codes of the values after it unless the code list is changed in step. The compiler
// can't notice a mismatch: the file still builds and writes another value's code.
QString TpTpAmbToStr(TpTpAmb valor);
// An unknown code comes back as taProducao with ok false, so a caller that ignores ok ends up in
// the production environment instead of the restricted one. Test ok after each read and before the
// same variable goes into another call, which may overwrite it.
TpTpAmb StrToTpTpAmb(bool& ok, const QString& codigo);
// The order is the reverse of a bool: tpSim is 0 and tpNao is 1. A test such as if (valor) is
// therefore true for "no", and a cast from true gives tpNao; compare with the enumerators by name.
enum tpSimNao { tpSim, tpNao };
QString TpSimNaoToStr(tpSimNao valor);
// An unreadable code gives tpSim with ok false, so a failed read looks like a "yes" until ok is
// tested.
tpSimNao StrToTpSimNao(bool& ok, const QString& codigo);
enum TpProcEmi { peAplicEmpregador, peAplicGovernamental };
QString TpProcEmiToStr(TpProcEmi valor);
TpProcEmi StrToTpProcEmi(bool& ok, const QString& codigo);
// These enumerations, apart from the first one, are unscoped, so their enumerators share one
// namespace and a new name must be unique across the whole header. That is why the CNPJ value
// appears under several prefixes: tiCNPJ, tpCNPJ, icCNPJ and atCNPJ.
enum tpTpInsc { tiCNPJ, tiCPF, tiCAEPF, tiCNO };
QString TpTpInscToStr(tpTpInsc valor);
tpTpInsc StrToTpTpInsc(bool& ok, const QString& codigo);
// Covers only the first two kinds of tpTpInsc, but it is a separate type with its own pair of
// functions. Unscoped enumerators turn into int silently, so a comparison of tpCPF with tiCPF can
// compile (both are 1), while passing one type to the other's function does not.
enum TpTpInscProp { tpCNPJ, tpCPF };
QString TpTpInscPropToStr(TpTpInscProp valor);
TpTpInscProp StrToTpTpInscProp(bool& ok, const QString& codigo);
enum TpIndCoop { icNaoecooperativa, icCooperativadeTrabalho, icCooperativadeProducao, icOutrasCooperativas };
QString TpIndCoopToStr(TpIndCoop valor);
TpIndCoop StrToTpIndCoop(bool& ok, const QString& codigo);
enum TpIndConstr { iconNaoeConstrutora, iconEmpresaConstrutora };
QString TpIndConstrToStr(TpIndConstr valor);
TpIndConstr StrToTpIndConstr(bool& ok, const QString& codigo);
enum TpIndDesFolha { idfNaoAplicavel, idfEmpresaenquadradanosArt7_9 };
QString TpIndDesFolhaToStr(TpIndDesFolha valor);
TpIndDesFolha StrToTpIndDesFolha(bool& ok, const QString& codigo);
enum TpIndOptRegEletron { iorNaooptou, iorOptoupeloregistro };
QString TpIndOptRegEletronToStr(TpIndOptRegEletron valor);
TpIndOptRegEletron StrToTpIndOptRegEletron(bool& ok, const QString& codigo);
// The digit in the name is one above the ordinal: arat1 is 0 and arat3 is 2. Take the written rate
// from TpAliqRatToStr and not from a cast to int, which would be one too low.
enum tpAliqRat { arat1, arat2, arat3 };
QString TpAliqRatToStr(tpAliqRat valor);
tpAliqRat StrToTpAliqRat(bool& ok, const QString& codigo);
enum tpTpProc { tpAdministrativo, tpJudicial, tpINSS, tpFAP };
QString TpTpProcToStr(tpTpProc valor);
tpTpProc StrToTpTpProc(bool& ok, const QString& codigo);
enum tpIndAcordoIsencaoMulta { iaiSemacordo, iaiComacordo };
QString TpIndAcordoIsencaoMultaToStr(tpIndAcordoIsencaoMulta valor);
tpIndAcordoIsencaoMulta StrToTpIndAcordoIsencaoMulta(bool& ok, const QString& codigo);
enum TptpInscContratante { icCNPJ, icCPF };
QString TptpInscContratanteToStr(TptpInscContratante valor);
TptpInscContratante StrToTptpInscContratante(bool& ok, const QString& codigo);
// The 27 values are not sorted by abbreviation: ufAP (2) comes before ufAM (3), and ufMT, ufMS and
// ufMG follow one another in that order. Sorting them would break the match with the code list and
// exchange states in the output.
enum tpuf { ufAC, ufAL, ufAP, ufAM, ufBA, ufCE, ufDF, ufES, ufGO, ufMA, ufMT, ufMS, ufMG, ufPA, ufPB, ufPR, ufPE, ufPI, ufRJ, ufRN, ufRS, ufRO, ufRR, ufSC, ufSP, ufSE, ufTO };
QString TpufToStr(tpuf valor);
tpuf StrToTpuf(bool& ok, const QString& codigo);
// Holds 28 values, ordinals 0 to 27. Most start with cic, but those at 10, 11 and 19 start with
// ci, a prefix that tpCodIncIRRF uses too, so the prefix alone does not tell which enumeration a
// name belongs to.
enum tpCodIncCP { cicNaoeBasedeCalculo, cicNaoeBasedeCalculoAcordoInternacionalPrevidenciaSocial, cicBasedeCalculodoSalariodeContribuicaoMensal, cicBasedeCalculodaContribPrevsobre13oSalario, cicBasedeCalculodaContribExclusivaEmpregadorMensal, cicBasedeCalculodaContribExclusivaEmpregador13oSalario, cicBasedeCalculodaContribExclusivaSeguradoMensal, cicBasedeCalculodaContribExclusivaSegurado13oSalario, cicBasedeCalculodaContribPrevSalMaternidade, cicBasedeCalculodaContribPrevSalMaternidade13oSalario, ciBasedeCalcContribPrevAuxilioDoencaRegPropriodePrevSocial, ciBasedeCalcContribPrevAuxDoenca13oSalDoencaRegPropPrevSocial, cicBasedeCalculodaContribMaternidadeINSS, cicBasedeCalculodaContribMaternidade13INSS, cicContribuicaoDescontadadoSegurado, cicContribuicaoDescontadadoSegurado13oSalario, cicContribuicaoDescontadadoSeguradoSEST, cicContribuicaoDescontadadoSeguradoSENAT, cicSalarioFamilia, ciComplementodeSalMinRegimePropriodePrevSocial, cicIncidsuspensajudicialBCSCMensal, cicIncidsuspensajudicialBC13oSalario, cicIncidsuspensajudicialBCSalMaternidade, cicIncidsuspensajudicialBCSalMaternidade13oSalario, cicIncidExclusivaEmpregadorMensal, cicIncidExclusivaEmpregador13osalario, cicIncidExclusivaEmpregadorSalMaternidade, cicIncidExclusivaEmpregadorSalMaternidade13oSalario };
QString TpCodIncCPToStr(tpCodIncCP valor);
tpCodIncCP StrToTpCodIncCP(bool& ok, const QString& codigo);
// Holds 46 values in three runs: cii names at 0 to 12, ci names at 13 to 40, and cii names again
// at 41 to 45 for the bases suspended by court order. A range test on the ordinals must allow for
// the suspended group standing at the end, away from the ordinary bases at 3 to 7.
enum tpCodIncIRRF { ciiNaoeBasedeCalculo, ciiNaoeBasedeCalculoAcordoInternacional, ciiOutrasVerbasNaoConsideradas, ciiBasedeCalculoIRRFRemMensal, ciiBasedeCalculoIRRF13oSalario, ciiBasedeCalculoIRRFFerias, ciiBasedeCalculoIRRFPLR, ciiBasedeCalculoIRRFRRA, ciiValorIRRFRemMensal, ciiValorIRRF13oSalario, ciiValorIRRFFerias, ciiValorIRRFPLR, ciiValorIRRFPLRRRA, ciPrevSocialOficialRemMensal, ciPrevSocialOficial13Salario, ciPrevSocialOficialFerias, ciPrevSocialOficialRRA, ciPrevPrivadaSalarioMensal, ciPrevPrivada13Salario, ciPensaoAlimenticiaRemMensal, ciPensaoAlimenticia13Salario, ciPensaoAlimenticiaFerias, ciPensaoAlimenticiaPLR, ciPensaoAlimenticiaRRA, ciFundoAposentadoriaProgIndFAPIRemMensal, ciFundoAposentadoriaProgIndFAPI13Salario, ciFundacaoPrevCompServidorPubFederalFunprespRemMensal, ciFundacaoPrevCompServidorPubFederalFunpresp13Salario, ciParcelaIsenta65AnosRemMensal, ciParcelaIsenta65Anos13Salario, ciDiaria, ciAjudaDeCusto, ciIndenizacaoRescisaoContratoInclusiveAtituloPDV, ciAbonoPecuniario, ciPensaoAposOureformaPorMolestiaGraveOuAcidServicoRemMensal, ciPensaoAposOureformaPorMolestiaGraveOuAcidServico13Salario, ciValPagosATitOuSocioMicroEmpOuEmpPeqPorteExcProLaboreEAlugueis, ciOutros, ciDepositoJudicial, ciCompJudicialAnoCalendario, ciCompJudicialAnosAnteriores, ciiIncidenciasuspensajudicialBCIRRF, ciiIncidenciasuspensajudicialBCIRRF13Salario, ciiIncidenciasuspensajudicialBCIRRFFerias, ciiIncidenciasuspensajudicialBCIRRFPLR, ciiIncidenciasuspensajudicialBCIRRFRRA };
QString TpCodIncIRRFToStr(tpCodIncIRRF valor);
tpCodIncIRRF StrToTpCodIncIRRF(bool& ok, const QString& codigo);
enum tpCodIncFGTS { cdfNaoeBasedeCalculo, cdfBasedeCalculoFGTS, cdfBasedeCalculoFGTS13Sal, cdfBasedeCalculoFGTSRescisorio, cdfIncidenciadecisaojudicial };
QString TpCodIncFGTSToStr(tpCodIncFGTS valor);
tpCodIncFGTS StrToTpCodIncFGTS(bool& ok, const QString& codigo);
enum tpCodIncSIND { cisNaoebasedecalculo, cisBasedecalculo, cisValorlaboraldescontada, cisIncidenciasuspensajudicial };
QString TpCodIncSINDToStr(tpCodIncSIND valor);
tpCodIncSIND StrToTpCodIncSIND(bool& ok, const QString& codigo);
enum tpExtDecisao { edContribPatronais, edContribPatronaisSegurados };
QString TpExtDecisaoToStr(tpExtDecisao valor);
tpExtDecisao StrToTpExtDecisao(bool& ok, const QString& codigo);
enum tpTpIntervalo { tinHorarioFixo, tinHorarioVariavel };
QString TpTpIntervaloToStr(tpTpIntervalo valor);
tpTpIntervalo StrToTpTpIntervalo(bool& ok, const QString& codigo);
enum tpIndSubstPatronalObra { ispPatronalSubstituida, ispPatronalNaoSubstituida };
QString TpIndSubstPatronalObraToStr(tpIndSubstPatronalObra valor);
tpIndSubstPatronalObra StrToTpIndSubstPatronalObra(bool& ok, const QString& codigo);
enum tpindAutoria { iaProprioContribuinte, iaOutraEntidade };
QString TpindAutoriaToStr(tpindAutoria valor);
tpindAutoria StrToTpindAutoria(bool& ok, const QString& codigo);
enum tpIndMatProc { impTributaria, impAutorizacaoTrabalhadorMenor, impDispensaPCD, impDispensaAprendiz, impSegurancaoeSaudeTrabalhador, impConversaoLicencaSaudeAcidenteTrabalho, impFGTS, impContribuicaoSindical, impOutros };
QString TpIndMatProcToStr(tpIndMatProc valor);
tpIndMatProc StrToTpIndMatProc(bool& ok, const QString& codigo);
// A code that can't be read comes back as ireOriginal, so without a test of ok a correction would
// be treated as a first submission.
enum tpIndRetificacao { ireOriginal, ireRetificacao };
QString TpIndRetificacaoToStr(tpIndRetificacao valor);
tpIndRetificacao StrToTpIndRetificacao(bool& ok, const QString& codigo);
enum tpIndApuracao { iapuMensal, ipaAnual };
QString TpIndApuracaoToStr(tpIndApuracao valor);
tpIndApuracao StrToTpIndApuracao(bool& ok, const QString& codigo);
enum tpIndMV { imvDescontadaempregador, imvDescontadaoutras, imvSobrelimite };
QString TpIndMVToStr(tpIndMV valor);
tpIndMV StrToTpIndMV(bool& ok, const QString& codigo);
enum tpIndSimples { idsNenhum, idsIntegralmente, idsNaosubstituida, idsConcomitante };
QString TpIndSimplesToStr(tpIndSimples valor);
tpIndSimples StrToTpIndSimples(bool& ok, const QString& codigo);
enum tpNatAtividade { navNaoInformar, navUrbano, navRural };
QString TpNatAtividadeToStr(tpNatAtividade valor);
tpNatAtividade StrToTpNatAtividade(bool& ok, const QString& codigo);
enum tpTpTributo { tptIRRF, tptPrevidenciaria, tptFGTS, tptContribSind };
QString TpTpTributoToStr(tpTpTributo valor);
tpTpTributo StrToTpTpTributo(bool& ok, const QString& codigo);
// As with tpAliqRat, the number in the name is one more than the ordinal: ge1 is 0 and ge4 is 3.
enum tpGrauExp { ge1, ge2, ge3, ge4 };
QString TpGrauExpToStr(tpGrauExp valor);
tpGrauExp StrToTpGrauExp(bool& ok, const QString& codigo);
enum tpIndNIF { infBeneficiaNIF, infDispensadoNIF, infPaisnaoNIF };
QString TpIndNIFToStr(tpIndNIF valor);
tpIndNIF StrToTpIndNIF(bool& ok, const QString& codigo);
enum tpIdeSubteto { isExecutivo, isLegislativo, isJudiciario, isTodosPoderes };
QString TpIdeSubtetoToStr(tpIdeSubteto valor);
tpIdeSubteto StrToTpIdeSubteto(bool& ok, const QString& codigo);
// The situations of a person and of a company are separate types whose ordinals overlap: 1 is
// isPFEncerrEspolio here but isPJExtincao in tpIndSitPJ. Both start with the normal situation, so
// a zero-initialised field reads as normal. The prefix "is" also serves tpIdeSubteto, so the PF or
// PJ part of the name is what tells them apart.
enum tpIndSitPF { isPFSitNormal, isPFEncerrEspolio, isPFSaidaPaisCaraterPermanente };
QString TpIndSitPFToStr(tpIndSitPF valor);
tpIndSitPF StrToTpIndSitPF(bool& ok, const QString& codigo);
enum tpIndSitPJ { isPJSitNormal, isPJExtincao, isPJFusao, isPJCisao, isPJIncorporacao };
QString TpIndSitPJToStr(tpIndSitPJ valor);
tpIndSitPJ StrToTpIndSitPJ(bool& ok, const QString& codigo);
enum tpTpRubr { tpVencimento, tpDesconto, tpInformativa, tpInformativaDedutora };
QString TpTpRubrToStr(tpTpRubr valor);
tpTpRubr StrToTpTpRubr(bool& ok, const QString& codigo);
enum tpSitCargo { scCriacao, scExtincao, scReestruturacao };
QString TpSitCargoToStr(tpSitCargo valor);
tpSitCargo StrToTpSitCargo(bool& ok, const QString& codigo);
enum tpAcumCargo { acNaoAcumulavel, acProfSaude, acProfessor, acTecCientifico };
QString TpAcumCargoToStr(tpAcumCargo valor);
tpAcumCargo StrToTpAcumCargo(bool& ok, const QString& codigo);
enum tpContagemEsp { ceNao, ceProfInfantilFundamentalMedio, ceProfEnsSuperiorMagistradoMembroMinisPublicoTribContas, ceAtividadedeRisco };
QString TpContagemEspToStr(tpContagemEsp valor);
tpContagemEsp StrToTpContagemEsp(bool& ok, const QString& codigo);
// Three states, not a yes or no: "not applicable" is 0, "not used" is 1 and "used" is 2. A plain
// truth test would count "not used" as true. tpUtilizEPI has the same order but is a different
// type.
enum tpUtilizEPC { uEPCNaoAplica, uEPCNaoUtilizado, uEPCUtilizado };
QString TpUtilizEPCToStr(tpUtilizEPC valor);
tpUtilizEPC StrToTpUtilizEPC(bool& ok, const QString& codigo);
enum tpUtilizEPI { uEPINaoAplica, uEPINaoUtilizado, uEPIUtilizado };
QString TpUtilizEPIToStr(tpUtilizEPI valor);
tpUtilizEPI StrToTpUtilizEPI(bool& ok, const QString& codigo);
enum tpLocalAmb { laEstabProprioEmpregador, laEstabTerceiro };
QString TpLocalAmbToStr(tpLocalAmb valor);
tpLocalAmb StrToTpLocalAmb(bool& ok, const QString& codigo);
enum tpTpAcConv { tacAcordoColTrab, tacLegislacaoFederalEstadualMunicipalDistrital, tacConvencaoColTrab, tacSetencNormativa, tacConversaoLicenSaudeAcidTrabalho, tacOutrasVerbas };
QString TpTpAcConvToStr(tpTpAcConv valor);
tpTpAcConv StrToTpTpAcConv(bool& ok, const QString& codigo);
// The value for "no suspension" is the last one, siSemSuspensaoDaExigibilidade at 13, while
// ordinal 0 is a court injunction. A zero-initialised field or a failed read therefore claims a
// suspension; set the last value explicitly where none applies.
enum tpIndSusp { siLiminarMandadoSeguranca, siDepositoJudicial, siDepositoAdministrativo, siAntecipacaoTutela, siLiminarMedidaCautelar, siSentencaMandadoSegurancaFavoravelContribuinte, siSentencaAcaoOrdinariaFavContribuinteConfirmadaPeloTRF, siAcordaoTRFFavoravelContribuinte, siAcordaoSTJRecursoEspecialFavoravelContribuinte, siAcordaoSTFRecursoExtraordinarioFavoravelContribuinte, siSentenca1instanciaNaoTransitadaJulgadoEfeitoSusp, siContestacaoAdministrativaFAP, siDecisaoDefinitivaAFavorDoContribuinte, siSemSuspensaoDaExigibilidade };
QString TpIndSuspToStr(tpIndSusp valor);
tpIndSusp StrToTpIndSusp(bool& ok, const QString& codigo);
// The ordinals differ from those of tpTpInsc: atCAEPF is 1 here, while tiCAEPF is 2 there. A cast
// from one to the other would turn a CAEPF into tiCPF, so map between them by name.
enum tpTpInscAmbTab { atCNPJ, atCAEPF };
QString TpTpInscAmbTabToStr(tpTpInscAmbTab valor);
tpTpInscAmbTab StrToTpTpInscAmbTab(bool& ok, const QString& codigo);
// The combined classes are values of their own and not bit flags: cnA is 0, cnB is 1 and cnAB is
// 5, so cnA | cnB gives 1, which is cnB again. Choose the combined enumerator directly.
enum tpCnh { cnA, cnB, cnC, cnD, cnE, cnAB, cnAC, cnAD, cnAE };
QString TpCnhToStr(tpCnh valor);
tpCnh StrToTpCnh(bool& ok, const QString& codigo);
// Twelve values are named, ordinals 0 to 11, so the extra code "99" arrives as ordinal 12, which
// matches no enumerator. A switch over the names needs a default branch, or that value falls
// through unhandled.
enum tpClassTrabEstrang { ctVistoPermanente, ctVistoTemporario, ctAsilado, ctRefugiado, ctSolicitanteRefugio, ctResidentePaisFrontBrasil, ctDefFisicoMais51Anos, ctComResidenciaProvAnistiadoSituacaoIrregular, ctPermanenciaBrasilRazaoFilhosOuConjugeBras, ctBeneficiadoAcordoPaisesMercosul, ctDependenteAgenteDiplomaticoOuConsular, ctBeneficiadoTratadoAmizade };
QString TpClassTrabEstrangToStr(tpClassTrabEstrang valor);
tpClassTrabEstrang StrToTpClassTrabEstrang(bool& ok, const QString& codigo);
enum tpTpDep { tdConjuge, tdCompanheiroComFilhoOuVivaMais5Anos, tdFilhoOuEnteado, tdFilhoOuEnteadoUniverOuEscolaTec, tdIrmaoNetoBisnetoGuardaJudicial, tdIrmaoNetoBisnetoUniverOuEscolaTecGuardaJudicial, tdPaisAvosBisavos, tdMenorPobreGuardaJudicial, tdPessoaIncapazTutorOuCurador, tdExConjuge, tdAgregadoOutros };
QString TpTpDepToStr(tpTpDep valor);
tpTpDep StrToTpTpDep(bool& ok, const QString& codigo);
enum tpTpRegTrab { trCLT, trEstatutario };
QString TpTpRegTrabToStr(tpTpRegTrab valor);
tpTpRegTrab StrToTpTpRegTrab(bool& ok, const QString& codigo);
enum tpTpRegPrev { rpRGPS, rpRPPS, rpRPPE };
QString TpTpRegPrevToStr(tpTpRegPrev valor);
tpTpRegPrev StrToTpTpRegPrev(bool& ok, const QString& codigo);
// The prefix "ta" is shared with tpTpAso, whose taAdmissional is easily taken for taAdmissao. Both
// are 0, so a mistaken comparison between the two types would even appear to work.
enum tpTpAdmissao { taAdmissao, taTransfEmpresaMesmoGrupoEconomico, taTransfEmpresaConsorciadaOuDeConsorcio, taTransfPorMotivoSucessaoIncorporacaoCisaoOuFuso, taTransfEmpregadoDomesticoParaOutroRepresentanteMesmaFamiliar };
QString TpTpAdmissaoToStr(tpTpAdmissao valor);
tpTpAdmissao StrToTpTpAdmissao(bool& ok, const QString& codigo);
enum tpTpIndAdmissao { iaNormal, iaDecorrenteAcaoFiscal, iaDecorrenteDecisaoJudicial };
QString TpTpIndAdmissaoToStr(tpTpIndAdmissao valor);
tpTpIndAdmissao StrToTpTpIndAdmissao(bool& ok, const QString& codigo);
enum tpTpRegJor { rjSubmetidosHorarioTrabalho, rjAtividadeExtEspecificadaIncisoIArt62CLT, rjFuncoesEspecificadasIncisoIIArt62CLT, rjTeletrabalhoPrevistoIncisoIIIArt62CLT };
QString TpTpRegJorToStr(tpTpRegJor valor);
tpTpRegJor StrToTpTpRegJor(bool& ok, const QString& codigo);
enum tpOpcFGTS { ofOptante, ofNaoOptante };
QString TpOpcFGTSToStr(tpOpcFGTS valor);
tpOpcFGTS StrToTpOpcFGTS(bool& ok, const QString& codigo);
enum tpIndProvim { ipNormal, ipDecorrenteDecisaoJudicial };
QString TpIndProvimToStr(tpIndProvim valor);
tpIndProvim StrToTpIndProvim(bool& ok, const QString& codigo);
enum tpTpProv { tpNomeacaoCargoEfetivo, tpNomeacaoCargoComissao, tpIncorporacao, tpMatricula, tpReinclusao, tpDiplomacao, tpOutros };
QString TpTpProvToStr(tpTpProv valor);
tpTpProv StrToTpTpProv(bool& ok, const QString& codigo);
enum tpUndSalFixo { sfPorHora, sfPorDia, sfPorSemana, sfPorQuinzena, sfPorMes, sfPorTarefa, sfNaoaplicavel };
QString TpUndSalFixoToStr(tpUndSalFixo valor);
tpUndSalFixo StrToTpUndSalFixo(bool& ok, const QString& codigo);
// These two enumerators carry no prefix at all, although they are visible wherever this header is
// included. Another unscoped enumerator or variable of the same name in that scope would fail to
// compile.
enum tpTpContr { PrazoIndeterminado, PrazoDeterminado };
QString TpTpContrToStr(tpTpContr valor);
tpTpContr StrToTpTpContr(bool& ok, const QString& codigo);
enum tpTpJornada { tjJornadaComHorarioDiarioFolgaFixos, tjJornada12x36, tjJornadaComHorarioDiarioFixoFolgaVariavel, tjDemaisTiposJornada };
QString TpTpJornadaToStr(tpTpJornada valor);
tpTpJornada StrToTpTpJornada(bool& ok, const QString& codigo);
// Monday is 0 and Sunday is 6, whereas QDate::dayOfWeek() counts Monday as 1 and Sunday as 7, so a
// weekday taken from a date needs 1 subtracted: Wednesday, 3 in Qt, is diQuartaFeira, 2. Ordinal
// 7, diDiaVariavel, is not a weekday, and an unshifted Sunday would land on it.
enum tpTpDia { diSegundaFeira, diTercaFeira, diQuartaFeira, diQuintaFeira, diSextaFeira, diSabado, diDomingo, diDiaVariavel };
QString TpTpDiaToStr(tpTpDia valor);
tpTpDia StrToTpTpDia(bool& ok, const QString& codigo);
enum tpTpAso { taAdmissional, taPeriodico, taRetornoAoTrabalho, taMudancaDeFuncao, taMonitoracaoPontual, taDemissional };
QString TpTpAsoToStr(tpTpAso valor);
tpTpAso StrToTpTpAso(bool& ok, const QString& codigo);
enum tpResAso { raApto, raInapto };
QString TpResAsoToStr(tpResAso valor);
tpResAso StrToTpResAso(bool& ok, const QString& codigo);
enum tpInterprExm { ieEE, ieSC, ieSCMais };
QString TpInterprExmToStr(tpInterprExm valor);
tpInterprExm StrToTpInterprExm(bool& ok, const QString& codigo);
enum tpOrdExame { orReferencial, oeSequencial };
QString TpOrdExameToStr(tpOrdExame valor);
tpOrdExame StrToTpOrdExame(bool& ok, const QString& codigo);
enum tpIndResult { irNormal, irAlterado, irEstavel, irAgravamento };
QString TpIndResultToStr(tpIndResult valor);
tpIndResult StrToTpIndResult(bool& ok, const QString& codigo);
enum tpTpCat { tcInicial, tcReabertura, tcComunicacaoObito };
QString TpTpCatToStr(tpTpCat valor);
tpTpCat StrToTpTpCat(bool& ok, const QString& codigo);
enum tpTpRegistrador { trEmpregador, trCooperativa, trSindicatoTrabAvulsosNaoPortuarios, trOrgaoGestorMaoObra, trEmpregado, trDependenteEmpregado, trEntidadeSindicalCompetente, trMedicoAssistente, trAutoridadePublica };
QString TpTpRegistradorToStr(tpTpRegistrador valor);
tpTpRegistrador StrToTpTpRegistrador(bool& ok, const QString& codigo);
enum tpIniciatCAT { icIniciativaEmpregador, icOrdemJudicial, icDeterminacaoOrgaoFiscalizador };
QString TpIniciatCATToStr(tpIniciatCAT valor);
tpIniciatCAT StrToTpIniciatCAT(bool& ok, const QString& codigo);
enum tpTpLocal { tlEstabEmpregador, tlEmpresaOndeEmpregadorPrestaServico, tlViaPublica, tlAreaRural, tlEmbarcacao, tlOutros };
QString TpTpLocalToStr(tpTpLocal valor);
tpTpLocal StrToTpTpLocal(bool& ok, const QString& codigo);
// The values happen to run 0 for not applicable, 1 for left, 2 for right and 3 for both. The
// prefix "la" is also used by tpLocalAmb, where ordinal 0 is the employer's own establishment.
enum tpLateralidade { laNaoAplicavel, laEsquerda, laDireita, laAmbas };
QString TpLateralidadeToStr(tpLateralidade valor);
tpLateralidade StrToTpLateralidade(bool& ok, const QString& codigo);
enum tpIdeOC { idCRM, idCRO, idRMS };
QString TpIdeOCToStr(tpIdeOC valor);
tpIdeOC StrToTpIdeOC(bool& ok, const QString& codigo);
enum tpTpAvPrevio { tpAvPrevTrabDadoPeloEmpregadorAoEmpregadoRed2horasDiarias, tpAvPrevTrabDadoPeloEmpregadorAoEmpregadoRedDiasCorridos, tpAvPrevPeloEmpregadoNaoDispensadoDeSeuCumprimento, tpAvPrevTrabDadoPeloEmpregadorRuralComRed1DiaporSemana, tpAvPrevTrabDecorrenteDeAcordoEmpregadoEmpregador };
QString TpTpAvPrevioToStr(tpTpAvPrevio valor);
tpTpAvPrevio StrToTpTpAvPrevio(bool& ok, const QString& codigo);
enum tpMtvCancAvPrevio { mcReconsideracaoPrevistaArt489CLT, mcDeterminacaoJudicial, mcCumprimentoNormaLegal, mcOutros };
QString TpMtvCancAvPrevioToStr(tpMtvCancAvPrevio valor);
tpMtvCancAvPrevio StrToTpMtvCancAvPrevio(bool& ok, const QString& codigo);
// The prefix "tr" already belongs to tpTpRegTrab and tpTpRegistrador, so trOutros is the "other"
// of reinstatement alone. Neither of those two could add a trOutros of its own without a
// redefinition error.
enum tpTpReint { trReintegracaoDecisaoJudicial, trReintegracaoAnistiaLegal, trReversaoServidorPublico, trReconducaoServidorPublico, trReinclusoMilitar, trOutros };
QString TpTpReintToStr(tpTpReint valor);
tpTpReint StrToTpTpReint(bool& ok, const QString& codigo);
enum tpNrLeiAnistia { nrLEI6683_1979, nrLEI8632_1993, nrLEI8878_1994, nrLEI10559_2002, nrLEI10790_2003, nrLEI11282_2006 };
QString TpNrLeiAnistiaToStr(tpNrLeiAnistia valor);
tpNrLeiAnistia StrToTpNrLeiAnistia(bool& ok, const QString& codigo);
enum tpTpContribSind { csContribSindical, csContribAssociativa, csContribAssistencial, csContribConfederativa };
QString TpTpContribSindToStr(tpTpContribSind valor);
tpTpContribSind StrToTpTpContribSind(bool& ok, const QString& codigo);
enum tpIndSubstPatrOpPort { spIntegralmenteSubstituida, spParcialmenteSubstituida };
QString TpIndSubstPatrOpPortToStr(tpIndSubstPatrOpPort valor);
tpIndSubstPatrOpPort StrToTpIndSubstPatrOpPort(bool& ok, const QString& codigo);
enum tpIdAquis { iaAquiProducaoProdutorRuralPessoaFisSegEspGeral, iaAquiProducaoProdutorRuralPessoaFisSegEspGeralEntPAA, iaAquiProducaoProdutorRuralPessoaJurEntPAA, iaAquiProducaoProdutorRuralPessoaFisSegEspGeralProdIsenta, iaAquiProducaoProdutorRuralPessoaFisSegEspGeralEntPAAProdIsenta, iaAquiProducaoProdutorRuralPessoaJurEntPAAProdIsenta };
QString TpIdAquisToStr(tpIdAquis valor);
tpIdAquis StrToTpIdAquis(bool& ok, const QString& codigo);
enum tpIndComerc { icComProdPorProdRuralPFInclusiveSegEspEfetuadaDirVarejoConsFinal, icComProdPorProdRuralPFSegEspVendasPJOuIntermPF, icComProdPorProdIsenta, icComProdPorPFSegEspEntProgAquiAliPAA, icComProdMercadoExterno };
QString TpIndComercToStr(tpIndComerc valor);
tpIndComerc StrToTpIndComerc(bool& ok, const QString& codigo);
// The numbers in the names also occur in TTipoEvento, but the ordinals have nothing in common:
// tpPgtoRemun1200 is 0 while teS1200 is 12. The order is not numeric either, since tpPgtoRemun1202
// comes after tpPgtoResc2399.
enum tpTpPgto { tpPgtoRemun1200, tpPgtoResc2299, tpPgtoResc2399, tpPgtoRemun1202, tpPgtoBenefPrev1207, tpPgtoFerias, tpPgtoCompAnt };
QString TpTpPgtoToStr(tpTpPgto valor);
tpTpPgto StrToTpTpPgto(bool& ok, const QString& codigo);
// Holds 30 reasons, ordinals 0 to 29. The maternity leaves are not contiguous: four stand at 13 to
// 16, but the 180-day leave is at 28. A test for maternity leave must name it as well, since a
// range check over 13 to 16 misses it.
enum tpMotivosAfastamento { mtvAcidenteDoencaTrabalho, mtvAcidenteDoencaNaoTrabalho, mtvAfastLicencaRegimeProprioSemRemuneracao, mtvAposentadoriaInvalidez, mtvAcompanhamentoFamiliaEnfermo, mtvAfastamentoEmpregadoConCuradorFGTS, mtvAfastLicencaRegimeProprioComRemuneracao, mtvCarcere, mtvCargoEletivoCeletistasGeral, mtvCargoEletivoServidorPublico, mtvCessaoRequisicao, mtvGozoFeriasRecesso, mtvLicencaRemunerada, mtvLicencaMaternidade120Dias, mtvLicencaMaternidadeEmpresaCidada, mtvLicencaMaternidadeAbortoNaoCriminoso, mtvLicencaMaternidadeAdocaoGuardaJudicial, mtvLicencaNaoRemunerada, mtvMandatoEleitoralSemRemuneracao, mtvMandatoEleitoralComRemuneracao, mtvMandatoSindical, mtvMulherVitimaViolencia, mtvParticipacaoCNPS, mtvQualificacao, mtvRepresentanteSindical, mtvServicoMilitar, mtvSuspensaoDisciplinar, mtvServidorPublicoDisponibilidade, mtvLicencaMaternidade180Dias, mtvInatividadetrabalhadorAvulso90Dias };
QString TpMotivosAfastamentoToStr(tpMotivosAfastamento valor);
tpMotivosAfastamento StrToTpMotivosAfastamento(bool& ok, const QString& codigo);
// "Not a traffic accident" is tpatNao, the last value at 3. Ordinal 0 is tpatAtropelamento, so a
// field left at zero or a failed read states that someone was run over.
enum tpTpAcidTransito { tpatAtropelamento, tpatColisao, tpatOutros, tpatNao };
QString TpTpAcidTransitoToStr(tpTpAcidTransito valor);
tpTpAcidTransito StrToTpTpAcidTransito(bool& ok, const QString& codigo);
// The shared case is a third value and not a combination of the other two: ocCedente is 0,
// ocCessionario is 1 and ocCedenteCessionario is 2. tpOnusRemun is laid out the same way.
enum tpInfOnus { ocCedente, ocCessionario, ocCedenteCessionario };
QString TpInfOnusToStr(tpInfOnus valor);
tpInfOnus StrToTpInfOnus(bool& ok, const QString& codigo);
enum tpOnusRemun { orEmpregador, orSindicato, orEmpregadorSindicato };
QString TpOnusRemunToStr(tpOnusRemun valor);
tpOnusRemun StrToTpOnusRemun(bool& ok, const QString& codigo);
enum tpNatEstagio { neObrigatiorio, neNaoObrigatorio };
QString TpNatEstagioToStr(tpNatEstagio valor);
tpNatEstagio StrToTpNatEstagio(bool& ok, const QString& codigo);
enum tpNivelEstagio { nvFundamental, nvMedio, nvEnsinoProfis, nvSuperior, nvEspecial, nvMaeSocial };
QString TpNivelEstagioToStr(tpNivelEstagio valor);
tpNivelEstagio StrToTpNivelEstagio(bool& ok, const QString& codigo);
enum tpCaepf { tcContrIndividual, tcProdRural, tcSegEspecial };
QString TpCaepfToStr(tpCaepf valor);
tpCaepf StrToTpCaepf(bool& ok, const QString& codigo);
// The prefix "rp" is shared with tpTpRegPrev, the social security regimes. rpNaoUtiliza is 0, so a
// field left at zero says that no time recording is used.
enum tpRegPt { rpNaoUtiliza, rpManual, rpMecanico, rpEletronico, rpNaoEletronicoAlternativo, rpEletronicoAlternativo, rpEletronicoOutros };
QString TpRegPtToStr(tpRegPt valor);
tpRegPt StrToTpRegPt(bool& ok, const QString& codigo);
enum tpContApr { caDispensado, caDispensadoParcialmente, caObrigado };
QString TpContAprToStr(tpContApr valor);
tpContApr StrToTpContApr(bool& ok, const QString& codigo);
// Close to tpContApr but with one more state in the middle: cpcdExigibilidadeSuspensa takes
// ordinal 2, which moves "obliged" to 3, while caObrigado is 2. The two can't be exchanged by
// ordinal.
enum tpContPCD { cpcdDispensado, cpcdDispensadoParcialmente, cpcdExigibilidadeSuspensa, cpcdObrigado };
QString TpContPCDToStr(tpContPCD valor);
tpContPCD StrToTpContPCD(bool& ok, const QString& codigo);
enum tpInclContr { icLocaisSemFiliais, icEstudoDeMercado, icContratacaoSuperior3Meses };
QString TpInclContrToStr(tpInclContr valor);
tpInclContr StrToTpInclContr(bool& ok, const QString& codigo);
// The names cover ordinals 0 and 1 only, so comparing with both of them does not exhaust what a
// read can return. Code that branches on this type must handle a value that is neither.
enum tpPlanRP { prpPlanoPrevidenciarioOuUnico, prpPlanoFinanceiro };
QString TpPlanRPToStr(tpPlanRP valor);
tpPlanRP StrToTpPlanRP(bool& ok, const QString& codigo);
enum tpMtvAlt { maPromocao, maReadaptacao, maAproveitamento, maOutros };
QString TpMtvAltToStr(tpMtvAlt valor);
tpMtvAlt StrToTpMtvAlt(bool& ok, const QString& codigo);
enum tpCumprParcialAviso { cpaCumprimentoTotal, cpaCumprimentoParcialNovoEmprego, cpaCumprimentoParcialEmpregador, cpaOutrasCumprimentoParcial, cpaAvisoprevioIndenizadoNaoExigivel };
QString TpCumprParcialAvisoToStr(tpCumprParcialAviso valor);
tpCumprParcialAviso StrToTpCumprParcialAviso(bool& ok, const QString& codigo);
// The order does not follow the hours: the limits of 25, 30 and 26 hours have ordinals 1, 2 and 3.
// Comparing two values with < or > therefore says nothing about which limit is lower.
enum tpTmpParc { tpNaoeTempoParcial, tpLimitado25HorasSemanais, tpLimitado30HorasSemanais, tpLimitado26HorasSemanais };
QString TpTmpParcToStr(tpTmpParc valor);
tpTmpParc StrToTpTmpParc(bool& ok, const QString& codigo);
// The digits in a name are not its ordinal, because the numbering has gaps: ct04 is 4, but ct06 is
// 5, ct13 is 11 and ct99 is 19. Go through the two functions; a cast from the number 6 would give
// ct07.
enum TpClassTrib { ct00, ct01, ct02, ct03, ct04, ct06, ct07, ct08, ct09, ct10, ct11, ct13, ct14, ct21, ct22, ct60, ct70, ct80, ct85, ct99 };
QString TpClassTribToStr(TpClassTrib valor);
TpClassTrib StrToTpClassTrib(bool& ok, const QString& codigo);

// ---- one direction only ----
enum TModoLancamento { mlInclusao, mlAlteracao, mlExclusao };
// Text can be turned into a value, but no function is declared for the way back. An unknown text
// gives mlInclusao with ok false, so an unchecked read of a mistyped change or deletion would be
// handled as an insertion.
TModoLancamento StrToTModoLancamento(bool& ok, const QString& codigo);
// The fourth value means percentage and amount together, so code that needs the percentage must
// accept 1 and 3, and code that needs the amount must accept 2 and 3.
enum tpPensaoAlim {
    paNaoExistePensaoAlimenticia,
    paPercentualDePensaoAlimenticia,
    paValorDePensaoAlimenticia,
    paPercentualeValordePensaoAlimenticia
};
// A failed read gives the value for "no alimony", which is also a normal answer. Only ok tells the
// two cases apart.
tpPensaoAlim StrToTpPensaoAlim(bool& ok, const QString& codigo);

// ---- no conversion ----
enum tpOrigemAltAfast { oaaPorIniciativaDoEmpregador, oaaRevisaoAdministrativa, oaaDeterminacaoJudicial };
// Public bodies are not one contiguous block: teOrgaoPublico is 1, the four federal ones are 3 to
// 6, and tePessoaFisica sits between them at 2. A test for a public body has to name all five,
// since "not a company" would let a natural person through.
enum TEmpregador {
    tePessoaJuridica,
    teOrgaoPublico,
    tePessoaFisica,
    teOrgaoPublicoExecutivoFederal,
    teOrgaoPublicoLegislativoFederal,
    teOrgaoPublicoJudiciarioFederal,
    teOrgaoPublicoAutonomoFederal
};
// Which XML the component passes to its transmission handler.
enum TeSocialEventos { eseEnvioLote, eseRetornoLote, eseEnvioConsulta, eseRetornoConsulta };
// stIdle comes first, so a zero-initialised status means that nothing is in progress. The sending
// of a batch and the query for its result are separate states.
enum TStatusVkteSocial { stIdle, stEnvLoteEventos, stConsultaLote };

// ---- event types, schemas, web-service layouts, layout versions ----
enum TeSocialSchema { schErro, schConsultaLoteEventos, schEnvioLoteEventos, schevtAdesao, schevtAdmissao, schevtAdmPrelim, schevtAfastTemp, schevtAltCadastral, schevtAltContratual, schevtAqProd, schevtAvPrevio, schevtBasesTrab, schevtBenPrRP, schevtCadInicial, schevtCAT, schevtCdBenPrRP, schevtComProd, schevtContratAvNP, schevtContrSindPatr, schevtConvInterm, schevtCS, schevtDeslig, schevtExclusao, schevtExpRisco, schevtFechaEvPer, schevtInfoComplPer, schevtInfoEmpregador, schevtInsApo, schevtIrrf, schevtIrrfBenef, schevtMonit, schevtPgtos, schevtReabreEvper, schevtReintegr, schevtRemun, schevtRmnRPPS, schevtTabAmbiente, schevtTabCargo, schevtTabCarreira, schevtTabEstab, schevtTabFuncao, schevtTabHorTur, schevtTabLotacao, schevtTabOperPort, schevtTabProcesso, schevtTabRubrica, schevtTotConting, schevtTSVAltContr, schevtTSVInicio, schevtTSVTermino, schRetornoEnvioLoteEventos, schRetornoEvento, schRetornoProcessamentoLote };
// Holds 50 types. teS2100 stands between teS1080 and teS1200, so the order is not numeric. The
// first 44, teS1000 (0) to teS3000 (43), form the block that has element names and is searched by
// the two text scans; teS4000 (44) to teS5012 (49) lie outside it. A type inserted within the
// block moves that boundary, and the count of 44 must move with it.
enum TTipoEvento { teS1000, teS1005, teS1010, teS1020, teS1030, teS1035, teS1040, teS1050, teS1060, teS1070, teS1080, teS2100, teS1200, teS1202, teS1207, teS1210, teS1220, teS1250, teS1260, teS1270, teS1280, teS1295, teS1298, teS1299, teS1300, teS2190, teS2200, teS2205, teS2206, teS2210, teS2220, teS2230, teS2240, teS2241, teS2250, teS2260, teS2298, teS2299, teS2300, teS2305, teS2306, teS2399, teS2400, teS3000, teS4000, teS4999, teS5001, teS5002, teS5011, teS5012 };
QString TTipoEventoToStr(TTipoEvento valor);
// Expects the bare event code as its whole input. To recognise the event inside a complete
// document, use StrXmlToTTipoEvento or StrIniToTTipoEvento.
TTipoEvento StrToTTipoEvento(bool& ok, const QString& codigo);
// The element name of the event (the first 44 types; the three without an event class give their code).
QString TTipoEventoToNomeEvento(TTipoEvento valor);
// The mapping can't be replaced by a cast, because TeSocialSchema has an order of its own: teS1000
// is 0, and 0 there is schErro.
TeSocialSchema TTipoEventoToTeSocialSchema(TTipoEvento valor);
// The first of the 44 event types whose "<" + name (XML) or "[" + name + "]" (INI) stands in the text;
// none: teS1000 with ok false.
TTipoEvento StrXmlToTTipoEvento(bool& ok, const QString& xml);
// Here the closing bracket is part of the pattern, so a section must carry exactly the event's
// name. The XML pattern has no closing character, which lets it match a tag with attributes, but
// also an element whose name merely begins with the event's name. In both scans teS1000 is a
// genuine result as well as the failure value, so ok decides.
TTipoEvento StrIniToTTipoEvento(bool& ok, const QString& ini);
// The schema's name without "sch": "evtAdmissao", "Erro".
QString TeSocialSchemaToStr(TeSocialSchema valor);

// The two services the layouts belong to: sending a batch of events and querying a batch.
enum TLayOut { LayEnvioLoteEventos, LayConsultaLoteEventos };
QString TLayOutToStr(TLayOut valor);
// Takes the name of a service and not an event code. An unknown name gives LayEnvioLoteEventos
// with ok false, so ignoring ok would turn a query into a send.
TLayOut StrToTLayOut(bool& ok, const QString& servico);
// Needed because the two enumerations number the services differently: LayEnvioLoteEventos is 0
// but schEnvioLoteEventos is 2, and a plain cast would produce schErro.
TeSocialSchema TLayOutToTeSocialSchema(TLayOut valor);

// The order is oldest to newest, and the numbers from TVersaoeSocialToDouble rise with it: 2.0401,
// 2.0402, 2.05. A new version belongs at the end and needs its own text and number; a value the
// number function does not know gives 0, which sorts below them all.
enum TVersaoeSocial { ve02_04_01, ve02_04_02, ve02_05_00 };
// There is no function for reading a version back from text, so the value has to come from code
// that already holds the enumerator.
QString TVersaoeSocialToStr(TVersaoeSocial valor);
// The version number the services list is read with: 2.0401, 2.0402, 2.05; else 0.
double TVersaoeSocialToDouble(TVersaoeSocial valor);
