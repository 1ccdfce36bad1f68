/*
 * Converts the enumerated values of the eSocial records to the code texts used in XML and INI, and
 * back. Each list is a table whose positions follow the order of the enumerators: one helper turns
 * an ordinal into a text, the other searches a text and gives its ordinal with an ok flag. Table
 * and enumeration must therefore change together, since an entry inserted or sorted on one side
 * shifts all later codes and still compiles. The event tables near the end share one set of
 * positions, which also serves to recognise the event type inside an XML or INI text.
 */
#include "esocial/writer/records/esocial_code_lists.h"

#include <cstddef>

namespace {

// N is deduced from the array passed by reference, so a table can grow without a count to
// maintain.
template <std::size_t N>
QString codigodalista(const char* const (&lista)[N], int ordinal) {
    // An ordinal outside the table gives a null QString instead of reading past the end: with two
    // entries, ordinals 0 and 1 give a text, while 2 and -1 give none.
    return ordinal >= 0 && std::size_t(ordinal) < N ? QString::fromLatin1(lista[ordinal]) : QString();
}

// The position of the first code equal to the text, letter case aside; none: 0 with ok false.
template <std::size_t N>
int ordinaldalista(bool& ok, const char* const (&lista)[N], const QString& codigo) {
    // Compares whole texts from the front and trims nothing: "1 " does not match "1". In the
    // driving licence list "AB" passes over "A" to "E" and is found at position 5.
    for (std::size_t i = 0; i < N; ++i)
        if (codigo.compare(QLatin1StringView(lista[i]), Qt::CaseInsensitive) == 0) {
            ok = true;
            return int(i);
        }
    // ok is set on both ways out, so the caller need not prepare it.
    ok = false;
    // 0 is also the position of a real code, so the result means something only after ok has been
    // looked at.
    return 0;
}

} // namespace


// Ordinals start at 0 and these codes at "1", so the text "2" is ordinal 1. Casting the number in
// a text straight to the type would land one place too far.
static const char* const c_TpTpAmb[] = {"1", "2"};
QString TpTpAmbToStr(TpTpAmb valor) { return codigodalista(c_TpTpAmb, int(valor)); }
TpTpAmb StrToTpTpAmb(bool& ok, const QString& codigo) { return TpTpAmb(ordinaldalista(ok, c_TpTpAmb, codigo)); }
// "s" and "S" both give position 0, while "Sim" is not found. A text that is not found also
// returns position 0, so without ok it looks the same as "S".
static const char* const c_tpSimNao[] = {"S", "N"};
QString TpSimNaoToStr(tpSimNao valor) { return codigodalista(c_tpSimNao, int(valor)); }
tpSimNao StrToTpSimNao(bool& ok, const QString& codigo) { return tpSimNao(ordinaldalista(ok, c_tpSimNao, codigo)); }
static const char* const c_TpProcEmi[] = {"1", "2"};
QString TpProcEmiToStr(TpProcEmi valor) { return codigodalista(c_TpProcEmi, int(valor)); }
TpProcEmi StrToTpProcEmi(bool& ok, const QString& codigo) { return TpProcEmi(ordinaldalista(ok, c_TpProcEmi, codigo)); }
// The full list of registration types: "3" is position 2 and "4" is position 3.
static const char* const c_tpTpInsc[] = {"1", "2", "3", "4"};
QString TpTpInscToStr(tpTpInsc valor) { return codigodalista(c_tpTpInsc, int(valor)); }
tpTpInsc StrToTpTpInsc(bool& ok, const QString& codigo) { return tpTpInsc(ordinaldalista(ok, c_tpTpInsc, codigo)); }
// A shorter list with a type of its own: "3", which StrToTpTpInsc accepts, sets ok to false here.
static const char* const c_TpTpInscProp[] = {"1", "2"};
QString TpTpInscPropToStr(TpTpInscProp valor) { return codigodalista(c_TpTpInscProp, int(valor)); }
TpTpInscProp StrToTpTpInscProp(bool& ok, const QString& codigo) { return TpTpInscProp(ordinaldalista(ok, c_TpTpInscProp, codigo)); }
// With codes counted from "0" without gaps, code and ordinal agree, as "3" at position 3. Lists
// beginning at "1" or skipping codes do not have this property, so conversions go through the
// table throughout.
static const char* const c_TpIndCoop[] = {"0", "1", "2", "3"};
QString TpIndCoopToStr(TpIndCoop valor) { return codigodalista(c_TpIndCoop, int(valor)); }
TpIndCoop StrToTpIndCoop(bool& ok, const QString& codigo) { return TpIndCoop(ordinaldalista(ok, c_TpIndCoop, codigo)); }
static const char* const c_TpIndConstr[] = {"0", "1"};
QString TpIndConstrToStr(TpIndConstr valor) { return codigodalista(c_TpIndConstr, int(valor)); }
TpIndConstr StrToTpIndConstr(bool& ok, const QString& codigo) { return TpIndConstr(ordinaldalista(ok, c_TpIndConstr, codigo)); }
static const char* const c_TpIndDesFolha[] = {"0", "1"};
QString TpIndDesFolhaToStr(TpIndDesFolha valor) { return codigodalista(c_TpIndDesFolha, int(valor)); }
TpIndDesFolha StrToTpIndDesFolha(bool& ok, const QString& codigo) { return TpIndDesFolha(ordinaldalista(ok, c_TpIndDesFolha, codigo)); }
static const char* const c_TpIndOptRegEletron[] = {"0", "1"};
QString TpIndOptRegEletronToStr(TpIndOptRegEletron valor) { return codigodalista(c_TpIndOptRegEletron, int(valor)); }
TpIndOptRegEletron StrToTpIndOptRegEletron(bool& ok, const QString& codigo) { return TpIndOptRegEletron(ordinaldalista(ok, c_TpIndOptRegEletron, codigo)); }
// "0" is not a member of this list: it comes back as position 0, the place of "1", with ok false.
static const char* const c_tpAliqRat[] = {"1", "2", "3"};
QString TpAliqRatToStr(tpAliqRat valor) { return codigodalista(c_tpAliqRat, int(valor)); }
tpAliqRat StrToTpAliqRat(bool& ok, const QString& codigo) { return tpAliqRat(ordinaldalista(ok, c_tpAliqRat, codigo)); }
static const char* const c_tpTpProc[] = {"1", "2", "3", "4"};
QString TpTpProcToStr(tpTpProc valor) { return codigodalista(c_tpTpProc, int(valor)); }
tpTpProc StrToTpTpProc(bool& ok, const QString& codigo) { return tpTpProc(ordinaldalista(ok, c_tpTpProc, codigo)); }
static const char* const c_tpIndAcordoIsencaoMulta[] = {"0", "1"};
QString TpIndAcordoIsencaoMultaToStr(tpIndAcordoIsencaoMulta valor) { return codigodalista(c_tpIndAcordoIsencaoMulta, int(valor)); }
tpIndAcordoIsencaoMulta StrToTpIndAcordoIsencaoMulta(bool& ok, const QString& codigo) { return tpIndAcordoIsencaoMulta(ordinaldalista(ok, c_tpIndAcordoIsencaoMulta, codigo)); }
// Only two codes, as in the owner's registration list, yet a separate type, so the values of the
// two cannot be mixed without a cast.
static const char* const c_TptpInscContratante[] = {"1", "2"};
QString TptpInscContratanteToStr(TptpInscContratante valor) { return codigodalista(c_TptpInscContratante, int(valor)); }
TptpInscContratante StrToTptpInscContratante(bool& ok, const QString& codigo) { return TptpInscContratante(ordinaldalista(ok, c_TptpInscContratante, codigo)); }
// The states are not in strict alphabetical order: AP stands before AM, and MT before MS and MG.
// The order has to be kept as it is, because "SP" is read as ordinal 24 and sorting the table
// alone would turn stored values into other states.
static const char* const c_tpuf[] = {"AC", "AL", "AP", "AM", "BA", "CE", "DF", "ES", "GO", "MA", "MT", "MS", "MG", "PA", "PB", "PR", "PE", "PI", "RJ", "RN", "RS", "RO", "RR", "SC", "SP", "SE", "TO"};
QString TpufToStr(tpuf valor) { return codigodalista(c_tpuf, int(valor)); }
tpuf StrToTpuf(bool& ok, const QString& codigo) { return tpuf(ordinaldalista(ok, c_tpuf, codigo)); }
// Two-digit codes with gaps: "16" is position 7 and "21" follows at 8. The leading zero belongs to
// the code, so "1" does not match "01".
static const char* const c_tpCodIncCP[] = {"00", "01", "11", "12", "13", "14", "15", "16", "21", "22", "23", "24", "25", "26", "31", "32", "34", "35", "51", "61", "91", "92", "93", "94", "95", "96", "97", "98"};
QString TpCodIncCPToStr(tpCodIncCP valor) { return codigodalista(c_tpCodIncCP, int(valor)); }
tpCodIncCP StrToTpCodIncCP(bool& ok, const QString& codigo) { return tpCodIncCP(ordinaldalista(ok, c_tpCodIncCP, codigo)); }
// The longest of the incidence lists, with several gaps: "09" sits at position 2, "11" at 3, and
// "44" at 16 is followed directly by "46" at 17, so "45" is refused.
static const char* const c_tpCodIncIRRF[] = {"00", "01", "09", "11", "12", "13", "14", "15", "31", "32", "33", "34", "35", "41", "42", "43", "44", "46", "47", "51", "52", "53", "54", "55", "61", "62", "63", "64", "70", "71", "72", "73", "74", "75", "76", "77", "78", "79", "81", "82", "83", "91", "92", "93", "94", "95"};
QString TpCodIncIRRFToStr(tpCodIncIRRF valor) { return codigodalista(c_tpCodIncIRRF, int(valor)); }
tpCodIncIRRF StrToTpCodIncIRRF(bool& ok, const QString& codigo) { return tpCodIncIRRF(ordinaldalista(ok, c_tpCodIncIRRF, codigo)); }
// Five codes spread up to "91", which is position 4; the number in the text says nothing about the
// ordinal.
static const char* const c_tpCodIncFGTS[] = {"00", "11", "12", "21", "91"};
QString TpCodIncFGTSToStr(tpCodIncFGTS valor) { return codigodalista(c_tpCodIncFGTS, int(valor)); }
tpCodIncFGTS StrToTpCodIncFGTS(bool& ok, const QString& codigo) { return tpCodIncFGTS(ordinaldalista(ok, c_tpCodIncFGTS, codigo)); }
// Differs from the FGTS list above: "31" exists here at position 2, while "12" and "21" do not.
static const char* const c_tpCodIncSIND[] = {"00", "11", "31", "91"};
QString TpCodIncSINDToStr(tpCodIncSIND valor) { return codigodalista(c_tpCodIncSIND, int(valor)); }
tpCodIncSIND StrToTpCodIncSIND(bool& ok, const QString& codigo) { return tpCodIncSIND(ordinaldalista(ok, c_tpCodIncSIND, codigo)); }
static const char* const c_tpExtDecisao[] = {"1", "2"};
QString TpExtDecisaoToStr(tpExtDecisao valor) { return codigodalista(c_tpExtDecisao, int(valor)); }
tpExtDecisao StrToTpExtDecisao(bool& ok, const QString& codigo) { return tpExtDecisao(ordinaldalista(ok, c_tpExtDecisao, codigo)); }
// The working-hours event writes the type of a break through this list, but decides on its start
// and end by the enumerated value, not by the text.
static const char* const c_tpTpIntervalo[] = {"1", "2"};
QString TpTpIntervaloToStr(tpTpIntervalo valor) { return codigodalista(c_tpTpIntervalo, int(valor)); }
tpTpIntervalo StrToTpTpIntervalo(bool& ok, const QString& codigo) { return tpTpIntervalo(ordinaldalista(ok, c_tpTpIntervalo, codigo)); }
static const char* const c_tpIndSubstPatronalObra[] = {"1", "2"};
QString TpIndSubstPatronalObraToStr(tpIndSubstPatronalObra valor) { return codigodalista(c_tpIndSubstPatronalObra, int(valor)); }
tpIndSubstPatronalObra StrToTpIndSubstPatronalObra(bool& ok, const QString& codigo) { return tpIndSubstPatronalObra(ordinaldalista(ok, c_tpIndSubstPatronalObra, codigo)); }
static const char* const c_tpindAutoria[] = {"1", "2"};
QString TpindAutoriaToStr(tpindAutoria valor) { return codigodalista(c_tpindAutoria, int(valor)); }
tpindAutoria StrToTpindAutoria(bool& ok, const QString& codigo) { return tpindAutoria(ordinaldalista(ok, c_tpindAutoria, codigo)); }
// "1" to "8" take positions 0 to 7 and "99" comes straight after at 8.
static const char* const c_tpIndMatProc[] = {"1", "2", "3", "4", "5", "6", "7", "8", "99"};
QString TpIndMatProcToStr(tpIndMatProc valor) { return codigodalista(c_tpIndMatProc, int(valor)); }
tpIndMatProc StrToTpIndMatProc(bool& ok, const QString& codigo) { return tpIndMatProc(ordinaldalista(ok, c_tpIndMatProc, codigo)); }
static const char* const c_tpIndRetificacao[] = {"1", "2"};
QString TpIndRetificacaoToStr(tpIndRetificacao valor) { return codigodalista(c_tpIndRetificacao, int(valor)); }
tpIndRetificacao StrToTpIndRetificacao(bool& ok, const QString& codigo) { return tpIndRetificacao(ordinaldalista(ok, c_tpIndRetificacao, codigo)); }
static const char* const c_tpIndApuracao[] = {"1", "2"};
QString TpIndApuracaoToStr(tpIndApuracao valor) { return codigodalista(c_tpIndApuracao, int(valor)); }
tpIndApuracao StrToTpIndApuracao(bool& ok, const QString& codigo) { return tpIndApuracao(ordinaldalista(ok, c_tpIndApuracao, codigo)); }
static const char* const c_tpIndMV[] = {"1", "2", "3"};
QString TpIndMVToStr(tpIndMV valor) { return codigodalista(c_tpIndMV, int(valor)); }
tpIndMV StrToTpIndMV(bool& ok, const QString& codigo) { return tpIndMV(ordinaldalista(ok, c_tpIndMV, codigo)); }
static const char* const c_tpIndSimples[] = {"0", "1", "2", "3"};
QString TpIndSimplesToStr(tpIndSimples valor) { return codigodalista(c_tpIndSimples, int(valor)); }
tpIndSimples StrToTpIndSimples(bool& ok, const QString& codigo) { return tpIndSimples(ordinaldalista(ok, c_tpIndSimples, codigo)); }
// The default "1" that TEvtTSVInicio::LerArqIni passes is position 1, not the first entry, which
// is "0".
static const char* const c_tpNatAtividade[] = {"0", "1", "2"};
QString TpNatAtividadeToStr(tpNatAtividade valor) { return codigodalista(c_tpNatAtividade, int(valor)); }
tpNatAtividade StrToTpNatAtividade(bool& ok, const QString& codigo) { return tpNatAtividade(ordinaldalista(ok, c_tpNatAtividade, codigo)); }
static const char* const c_tpTpTributo[] = {"1", "2", "3", "4"};
QString TpTpTributoToStr(tpTpTributo valor) { return codigodalista(c_tpTpTributo, int(valor)); }
tpTpTributo StrToTpTpTributo(bool& ok, const QString& codigo) { return tpTpTributo(ordinaldalista(ok, c_tpTpTributo, codigo)); }
static const char* const c_tpGrauExp[] = {"1", "2", "3", "4"};
QString TpGrauExpToStr(tpGrauExp valor) { return codigodalista(c_tpGrauExp, int(valor)); }
tpGrauExp StrToTpGrauExp(bool& ok, const QString& codigo) { return tpGrauExp(ordinaldalista(ok, c_tpGrauExp, codigo)); }
static const char* const c_tpIndNIF[] = {"1", "2", "3"};
QString TpIndNIFToStr(tpIndNIF valor) { return codigodalista(c_tpIndNIF, int(valor)); }
tpIndNIF StrToTpIndNIF(bool& ok, const QString& codigo) { return tpIndNIF(ordinaldalista(ok, c_tpIndNIF, codigo)); }
static const char* const c_tpIdeSubteto[] = {"1", "2", "3", "4"};
QString TpIdeSubtetoToStr(tpIdeSubteto valor) { return codigodalista(c_tpIdeSubteto, int(valor)); }
tpIdeSubteto StrToTpIdeSubteto(bool& ok, const QString& codigo) { return tpIdeSubteto(ordinaldalista(ok, c_tpIdeSubteto, codigo)); }
// Ends at "2": the text "3" is refused for a natural person, though the next list has it.
static const char* const c_tpIndSitPF[] = {"0", "1", "2"};
QString TpIndSitPFToStr(tpIndSitPF valor) { return codigodalista(c_tpIndSitPF, int(valor)); }
tpIndSitPF StrToTpIndSitPF(bool& ok, const QString& codigo) { return tpIndSitPF(ordinaldalista(ok, c_tpIndSitPF, codigo)); }
// Two codes more than the list for natural persons; "4" is position 4.
static const char* const c_tpIndSitPJ[] = {"0", "1", "2", "3", "4"};
QString TpIndSitPJToStr(tpIndSitPJ valor) { return codigodalista(c_tpIndSitPJ, int(valor)); }
tpIndSitPJ StrToTpIndSitPJ(bool& ok, const QString& codigo) { return tpIndSitPJ(ordinaldalista(ok, c_tpIndSitPJ, codigo)); }
static const char* const c_tpTpRubr[] = {"1", "2", "3", "4"};
QString TpTpRubrToStr(tpTpRubr valor) { return codigodalista(c_tpTpRubr, int(valor)); }
tpTpRubr StrToTpTpRubr(bool& ok, const QString& codigo) { return tpTpRubr(ordinaldalista(ok, c_tpTpRubr, codigo)); }
static const char* const c_tpSitCargo[] = {"1", "2", "3"};
QString TpSitCargoToStr(tpSitCargo valor) { return codigodalista(c_tpSitCargo, int(valor)); }
tpSitCargo StrToTpSitCargo(bool& ok, const QString& codigo) { return tpSitCargo(ordinaldalista(ok, c_tpSitCargo, codigo)); }
static const char* const c_tpAcumCargo[] = {"1", "2", "3", "4"};
QString TpAcumCargoToStr(tpAcumCargo valor) { return codigodalista(c_tpAcumCargo, int(valor)); }
tpAcumCargo StrToTpAcumCargo(bool& ok, const QString& codigo) { return tpAcumCargo(ordinaldalista(ok, c_tpAcumCargo, codigo)); }
static const char* const c_tpContagemEsp[] = {"1", "2", "3", "4"};
QString TpContagemEspToStr(tpContagemEsp valor) { return codigodalista(c_tpContagemEsp, int(valor)); }
tpContagemEsp StrToTpContagemEsp(bool& ok, const QString& codigo) { return tpContagemEsp(ordinaldalista(ok, c_tpContagemEsp, codigo)); }
// The texts equal those of the EPI list below, but each has its own table and type, so one can
// gain a code without touching the other.
static const char* const c_tpUtilizEPC[] = {"0", "1", "2"};
QString TpUtilizEPCToStr(tpUtilizEPC valor) { return codigodalista(c_tpUtilizEPC, int(valor)); }
tpUtilizEPC StrToTpUtilizEPC(bool& ok, const QString& codigo) { return tpUtilizEPC(ordinaldalista(ok, c_tpUtilizEPC, codigo)); }
static const char* const c_tpUtilizEPI[] = {"0", "1", "2"};
QString TpUtilizEPIToStr(tpUtilizEPI valor) { return codigodalista(c_tpUtilizEPI, int(valor)); }
tpUtilizEPI StrToTpUtilizEPI(bool& ok, const QString& codigo) { return tpUtilizEPI(ordinaldalista(ok, c_tpUtilizEPI, codigo)); }
static const char* const c_tpLocalAmb[] = {"1", "2"};
QString TpLocalAmbToStr(tpLocalAmb valor) { return codigodalista(c_tpLocalAmb, int(valor)); }
tpLocalAmb StrToTpLocalAmb(bool& ok, const QString& codigo) { return tpLocalAmb(ordinaldalista(ok, c_tpLocalAmb, codigo)); }
// Letters instead of numbers; because case is ignored, "f" is read as "F", position 5.
static const char* const c_tpTpAcConv[] = {"A", "B", "C", "D", "E", "F"};
QString TpTpAcConvToStr(tpTpAcConv valor) { return codigodalista(c_tpTpAcConv, int(valor)); }
tpTpAcConv StrToTpTpAcConv(bool& ok, const QString& codigo) { return tpTpAcConv(ordinaldalista(ok, c_tpTpAcConv, codigo)); }
// The codes jump from "05" at position 4 to "08" at 5, and from "14" at 11 to "90" at 12 and "92"
// at 13. "06" and "91" are therefore not found.
static const char* const c_tpIndSusp[] = {"01", "02", "03", "04", "05", "08", "09", "10", "11", "12", "13", "14", "90", "92"};
QString TpIndSuspToStr(tpIndSusp valor) { return codigodalista(c_tpIndSusp, int(valor)); }
tpIndSusp StrToTpIndSusp(bool& ok, const QString& codigo) { return tpIndSusp(ordinaldalista(ok, c_tpIndSusp, codigo)); }
// The codes keep the numbers of the general registration list but not its positions: "3" is
// ordinal 1 here and 2 there, so casting a value from one type to the other would change its code.
static const char* const c_tpTpInscAmbTab[] = {"1", "3"};
QString TpTpInscAmbTabToStr(tpTpInscAmbTab valor) { return codigodalista(c_tpTpInscAmbTab, int(valor)); }
tpTpInscAmbTab StrToTpTpInscAmbTab(bool& ok, const QString& codigo) { return tpTpInscAmbTab(ordinaldalista(ok, c_tpTpInscAmbTab, codigo)); }
// The single letters come first and the combinations with A after them: "E" is position 4 and "AE"
// is 8. A combination is matched only in this spelling, so "BA" is refused.
static const char* const c_tpCnh[] = {"A", "B", "C", "D", "E", "AB", "AC", "AD", "AE"};
QString TpCnhToStr(tpCnh valor) { return codigodalista(c_tpCnh, int(valor)); }
tpCnh StrToTpCnh(bool& ok, const QString& codigo) { return tpCnh(ordinaldalista(ok, c_tpCnh, codigo)); }
// "01" to "12" fill positions 0 to 11 and "99" takes 12.
static const char* const c_tpClassTrabEstrang[] = {"01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "11", "12", "99"};
QString TpClassTrabEstrangToStr(tpClassTrabEstrang valor) { return codigodalista(c_tpClassTrabEstrang, int(valor)); }
tpClassTrabEstrang StrToTpClassTrabEstrang(bool& ok, const QString& codigo) { return tpClassTrabEstrang(ordinaldalista(ok, c_tpClassTrabEstrang, codigo)); }
// "05" and "08" are absent: "06" is position 4 and "09" is position 6. Filling a gap would move
// the codes behind it and needs the same change in the enumeration.
static const char* const c_tpTpDep[] = {"01", "02", "03", "04", "06", "07", "09", "10", "11", "12", "99"};
QString TpTpDepToStr(tpTpDep valor) { return codigodalista(c_tpTpDep, int(valor)); }
tpTpDep StrToTpTpDep(bool& ok, const QString& codigo) { return tpTpDep(ordinaldalista(ok, c_tpTpDep, codigo)); }
static const char* const c_tpTpRegTrab[] = {"1", "2"};
QString TpTpRegTrabToStr(tpTpRegTrab valor) { return codigodalista(c_tpTpRegTrab, int(valor)); }
tpTpRegTrab StrToTpTpRegTrab(bool& ok, const QString& codigo) { return tpTpRegTrab(ordinaldalista(ok, c_tpTpRegTrab, codigo)); }
// S-2300 passes "1" as the default when it reads the seconded worker, which is position 0 and so
// the first enumerator.
static const char* const c_tpTpRegPrev[] = {"1", "2", "3"};
QString TpTpRegPrevToStr(tpTpRegPrev valor) { return codigodalista(c_tpTpRegPrev, int(valor)); }
tpTpRegPrev StrToTpTpRegPrev(bool& ok, const QString& codigo) { return tpTpRegPrev(ordinaldalista(ok, c_tpTpRegPrev, codigo)); }
static const char* const c_tpTpAdmissao[] = {"1", "2", "3", "4", "5"};
QString TpTpAdmissaoToStr(tpTpAdmissao valor) { return codigodalista(c_tpTpAdmissao, int(valor)); }
tpTpAdmissao StrToTpTpAdmissao(bool& ok, const QString& codigo) { return tpTpAdmissao(ordinaldalista(ok, c_tpTpAdmissao, codigo)); }
static const char* const c_tpTpIndAdmissao[] = {"1", "2", "3"};
QString TpTpIndAdmissaoToStr(tpTpIndAdmissao valor) { return codigodalista(c_tpTpIndAdmissao, int(valor)); }
tpTpIndAdmissao StrToTpTpIndAdmissao(bool& ok, const QString& codigo) { return tpTpIndAdmissao(ordinaldalista(ok, c_tpTpIndAdmissao, codigo)); }
static const char* const c_tpTpRegJor[] = {"1", "2", "3", "4"};
QString TpTpRegJorToStr(tpTpRegJor valor) { return codigodalista(c_tpTpRegJor, int(valor)); }
tpTpRegJor StrToTpTpRegJor(bool& ok, const QString& codigo) { return tpTpRegJor(ordinaldalista(ok, c_tpTpRegJor, codigo)); }
static const char* const c_tpOpcFGTS[] = {"1", "2"};
QString TpOpcFGTSToStr(tpOpcFGTS valor) { return codigodalista(c_tpOpcFGTS, int(valor)); }
tpOpcFGTS StrToTpOpcFGTS(bool& ok, const QString& codigo) { return tpOpcFGTS(ordinaldalista(ok, c_tpOpcFGTS, codigo)); }
static const char* const c_tpIndProvim[] = {"1", "2"};
QString TpIndProvimToStr(tpIndProvim valor) { return codigodalista(c_tpIndProvim, int(valor)); }
tpIndProvim StrToTpIndProvim(bool& ok, const QString& codigo) { return tpIndProvim(ordinaldalista(ok, c_tpIndProvim, codigo)); }
// "99" follows "6" directly and is position 6, not 98.
static const char* const c_tpTpProv[] = {"1", "2", "3", "4", "5", "6", "99"};
QString TpTpProvToStr(tpTpProv valor) { return codigodalista(c_tpTpProv, int(valor)); }
tpTpProv StrToTpTpProv(bool& ok, const QString& codigo) { return tpTpProv(ordinaldalista(ok, c_tpTpProv, codigo)); }
// The writer of S-2300 compares this unit with sfNaoaplicavel to decide whether pay without a
// value is stated, so a shift in this order would also change which groups appear.
static const char* const c_tpUndSalFixo[] = {"1", "2", "3", "4", "5", "6", "7"};
QString TpUndSalFixoToStr(tpUndSalFixo valor) { return codigodalista(c_tpUndSalFixo, int(valor)); }
tpUndSalFixo StrToTpUndSalFixo(bool& ok, const QString& codigo) { return tpUndSalFixo(ordinaldalista(ok, c_tpUndSalFixo, codigo)); }
static const char* const c_tpTpContr[] = {"1", "2"};
QString TpTpContrToStr(tpTpContr valor) { return codigodalista(c_tpTpContr, int(valor)); }
tpTpContr StrToTpTpContr(bool& ok, const QString& codigo) { return tpTpContr(ordinaldalista(ok, c_tpTpContr, codigo)); }
// "9" is the fourth entry, ordinal 3; the codes between "3" and "9" are refused.
static const char* const c_tpTpJornada[] = {"1", "2", "3", "9"};
QString TpTpJornadaToStr(tpTpJornada valor) { return codigodalista(c_tpTpJornada, int(valor)); }
tpTpJornada StrToTpTpJornada(bool& ok, const QString& codigo) { return tpTpJornada(ordinaldalista(ok, c_tpTpJornada, codigo)); }
static const char* const c_tpTpDia[] = {"1", "2", "3", "4", "5", "6", "7", "8"};
QString TpTpDiaToStr(tpTpDia valor) { return codigodalista(c_tpTpDia, int(valor)); }
tpTpDia StrToTpTpDia(bool& ok, const QString& codigo) { return tpTpDia(ordinaldalista(ok, c_tpTpDia, codigo)); }
// Starts at "0" and leaves out "5" to "7": up to "4" code and ordinal agree, then "8" is position
// 5.
static const char* const c_tpTpAso[] = {"0", "1", "2", "3", "4", "8"};
QString TpTpAsoToStr(tpTpAso valor) { return codigodalista(c_tpTpAso, int(valor)); }
tpTpAso StrToTpTpAso(bool& ok, const QString& codigo) { return tpTpAso(ordinaldalista(ok, c_tpTpAso, codigo)); }
static const char* const c_tpResAso[] = {"1", "2"};
QString TpResAsoToStr(tpResAso valor) { return codigodalista(c_tpResAso, int(valor)); }
tpResAso StrToTpResAso(bool& ok, const QString& codigo) { return tpResAso(ordinaldalista(ok, c_tpResAso, codigo)); }
static const char* const c_tpInterprExm[] = {"1", "2", "3"};
QString TpInterprExmToStr(tpInterprExm valor) { return codigodalista(c_tpInterprExm, int(valor)); }
tpInterprExm StrToTpInterprExm(bool& ok, const QString& codigo) { return tpInterprExm(ordinaldalista(ok, c_tpInterprExm, codigo)); }
static const char* const c_tpOrdExame[] = {"1", "2"};
QString TpOrdExameToStr(tpOrdExame valor) { return codigodalista(c_tpOrdExame, int(valor)); }
tpOrdExame StrToTpOrdExame(bool& ok, const QString& codigo) { return tpOrdExame(ordinaldalista(ok, c_tpOrdExame, codigo)); }
static const char* const c_tpIndResult[] = {"1", "2", "3", "4"};
QString TpIndResultToStr(tpIndResult valor) { return codigodalista(c_tpIndResult, int(valor)); }
tpIndResult StrToTpIndResult(bool& ok, const QString& codigo) { return tpIndResult(ordinaldalista(ok, c_tpIndResult, codigo)); }
static const char* const c_tpTpCat[] = {"1", "2", "3"};
QString TpTpCatToStr(tpTpCat valor) { return codigodalista(c_tpTpCat, int(valor)); }
tpTpCat StrToTpTpCat(bool& ok, const QString& codigo) { return tpTpCat(ordinaldalista(ok, c_tpTpCat, codigo)); }
// "1" to "9" without a gap, so the ordinal is one less than the code: 8 is written "9".
static const char* const c_tpTpRegistrador[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9"};
QString TpTpRegistradorToStr(tpTpRegistrador valor) { return codigodalista(c_tpTpRegistrador, int(valor)); }
tpTpRegistrador StrToTpTpRegistrador(bool& ok, const QString& codigo) { return tpTpRegistrador(ordinaldalista(ok, c_tpTpRegistrador, codigo)); }
static const char* const c_tpIniciatCAT[] = {"1", "2", "3"};
QString TpIniciatCATToStr(tpIniciatCAT valor) { return codigodalista(c_tpIniciatCAT, int(valor)); }
tpIniciatCAT StrToTpIniciatCAT(bool& ok, const QString& codigo) { return tpIniciatCAT(ordinaldalista(ok, c_tpIniciatCAT, codigo)); }
// The last code breaks the one-off pattern: "5" is position 4 and "9" is position 5.
static const char* const c_tpTpLocal[] = {"1", "2", "3", "4", "5", "9"};
QString TpTpLocalToStr(tpTpLocal valor) { return codigodalista(c_tpTpLocal, int(valor)); }
tpTpLocal StrToTpTpLocal(bool& ok, const QString& codigo) { return tpTpLocal(ordinaldalista(ok, c_tpTpLocal, codigo)); }
static const char* const c_tpLateralidade[] = {"0", "1", "2", "3"};
QString TpLateralidadeToStr(tpLateralidade valor) { return codigodalista(c_tpLateralidade, int(valor)); }
tpLateralidade StrToTpLateralidade(bool& ok, const QString& codigo) { return tpLateralidade(ordinaldalista(ok, c_tpLateralidade, codigo)); }
static const char* const c_tpIdeOC[] = {"1", "2", "3"};
QString TpIdeOCToStr(tpIdeOC valor) { return codigodalista(c_tpIdeOC, int(valor)); }
tpIdeOC StrToTpIdeOC(bool& ok, const QString& codigo) { return tpIdeOC(ordinaldalista(ok, c_tpIdeOC, codigo)); }
// "3" is missing in the middle, so "4" is position 2 and "6" is position 4.
static const char* const c_tpTpAvPrevio[] = {"1", "2", "4", "5", "6"};
QString TpTpAvPrevioToStr(tpTpAvPrevio valor) { return codigodalista(c_tpTpAvPrevio, int(valor)); }
tpTpAvPrevio StrToTpTpAvPrevio(bool& ok, const QString& codigo) { return tpTpAvPrevio(ordinaldalista(ok, c_tpTpAvPrevio, codigo)); }
// "9" takes position 3, directly after "3".
static const char* const c_tpMtvCancAvPrevio[] = {"1", "2", "3", "9"};
QString TpMtvCancAvPrevioToStr(tpMtvCancAvPrevio valor) { return codigodalista(c_tpMtvCancAvPrevio, int(valor)); }
tpMtvCancAvPrevio StrToTpMtvCancAvPrevio(bool& ok, const QString& codigo) { return tpMtvCancAvPrevio(ordinaldalista(ok, c_tpMtvCancAvPrevio, codigo)); }
static const char* const c_tpTpReint[] = {"1", "2", "3", "4", "5", "9"};
QString TpTpReintToStr(tpTpReint valor) { return codigodalista(c_tpTpReint, int(valor)); }
tpTpReint StrToTpTpReint(bool& ok, const QString& codigo) { return tpTpReint(ordinaldalista(ok, c_tpTpReint, codigo)); }
// The number and year of the law run together without separators, and the whole text is compared:
// "lei66831979" is found at position 0 thanks to the ignored case, while "LEI 6683/1979" is not
// found.
static const char* const c_tpNrLeiAnistia[] = {"LEI66831979", "LEI86321993", "LEI88781994", "LEI105592002", "LEI107902003", "LEI112822006"};
QString TpNrLeiAnistiaToStr(tpNrLeiAnistia valor) { return codigodalista(c_tpNrLeiAnistia, int(valor)); }
tpNrLeiAnistia StrToTpNrLeiAnistia(bool& ok, const QString& codigo) { return tpNrLeiAnistia(ordinaldalista(ok, c_tpNrLeiAnistia, codigo)); }
static const char* const c_tpTpContribSind[] = {"1", "2", "3", "4"};
QString TpTpContribSindToStr(tpTpContribSind valor) { return codigodalista(c_tpTpContribSind, int(valor)); }
tpTpContribSind StrToTpTpContribSind(bool& ok, const QString& codigo) { return tpTpContribSind(ordinaldalista(ok, c_tpTpContribSind, codigo)); }
static const char* const c_tpIndSubstPatrOpPort[] = {"1", "2"};
QString TpIndSubstPatrOpPortToStr(tpIndSubstPatrOpPort valor) { return codigodalista(c_tpIndSubstPatrOpPort, int(valor)); }
tpIndSubstPatrOpPort StrToTpIndSubstPatrOpPort(bool& ok, const QString& codigo) { return tpIndSubstPatrOpPort(ordinaldalista(ok, c_tpIndSubstPatrOpPort, codigo)); }
static const char* const c_tpIdAquis[] = {"1", "2", "3", "4", "5", "6"};
QString TpIdAquisToStr(tpIdAquis valor) { return codigodalista(c_tpIdAquis, int(valor)); }
tpIdAquis StrToTpIdAquis(bool& ok, const QString& codigo) { return tpIdAquis(ordinaldalista(ok, c_tpIdAquis, codigo)); }
// Begins at "2" and jumps from "3" to "7": "2" is position 0 and "7" is position 2. An ordinal of
// 1 is written "3".
static const char* const c_tpIndComerc[] = {"2", "3", "7", "8", "9"};
QString TpIndComercToStr(tpIndComerc valor) { return codigodalista(c_tpIndComerc, int(valor)); }
tpIndComerc StrToTpIndComerc(bool& ok, const QString& codigo) { return tpIndComerc(ordinaldalista(ok, c_tpIndComerc, codigo)); }
// "4" and "8" are absent, which puts "5" at position 3 and "9" at position 6.
static const char* const c_tpTpPgto[] = {"1", "2", "3", "5", "6", "7", "9"};
QString TpTpPgtoToStr(tpTpPgto valor) { return codigodalista(c_tpTpPgto, int(valor)); }
tpTpPgto StrToTpTpPgto(bool& ok, const QString& codigo) { return tpTpPgto(ordinaldalista(ok, c_tpTpPgto, codigo)); }
// Gaps at "02", "04", "09" and "32": "03" is position 1, "10" is 6 and "33" is 28. The S-2300
// reader takes the reason of a leave through this list, so the two-digit form is needed there: "3"
// is refused.
static const char* const c_tpMotivosAfastamento[] = {"01", "03", "05", "06", "07", "08", "10", "11", "12", "13", "14", "15", "16", "17", "18", "19", "20", "21", "22", "23", "24", "25", "26", "27", "28", "29", "30", "31", "33", "34"};
QString TpMotivosAfastamentoToStr(tpMotivosAfastamento valor) { return codigodalista(c_tpMotivosAfastamento, int(valor)); }
tpMotivosAfastamento StrToTpMotivosAfastamento(bool& ok, const QString& codigo) { return tpMotivosAfastamento(ordinaldalista(ok, c_tpMotivosAfastamento, codigo)); }
static const char* const c_tpTpAcidTransito[] = {"1", "2", "3", "4"};
QString TpTpAcidTransitoToStr(tpTpAcidTransito valor) { return codigodalista(c_tpTpAcidTransito, int(valor)); }
tpTpAcidTransito StrToTpTpAcidTransito(bool& ok, const QString& codigo) { return tpTpAcidTransito(ordinaldalista(ok, c_tpTpAcidTransito, codigo)); }
static const char* const c_tpInfOnus[] = {"1", "2", "3"};
QString TpInfOnusToStr(tpInfOnus valor) { return codigodalista(c_tpInfOnus, int(valor)); }
tpInfOnus StrToTpInfOnus(bool& ok, const QString& codigo) { return tpInfOnus(ordinaldalista(ok, c_tpInfOnus, codigo)); }
static const char* const c_tpOnusRemun[] = {"1", "2", "3"};
QString TpOnusRemunToStr(tpOnusRemun valor) { return codigodalista(c_tpOnusRemun, int(valor)); }
tpOnusRemun StrToTpOnusRemun(bool& ok, const QString& codigo) { return tpOnusRemun(ordinaldalista(ok, c_tpOnusRemun, codigo)); }
// Letters for the nature of an internship: "O", passed as the default by the internship reader, is
// position 0 and "N" is 1.
static const char* const c_tpNatEstagio[] = {"O", "N"};
QString TpNatEstagioToStr(tpNatEstagio valor) { return codigodalista(c_tpNatEstagio, int(valor)); }
tpNatEstagio StrToTpNatEstagio(bool& ok, const QString& codigo) { return tpNatEstagio(ordinaldalista(ok, c_tpNatEstagio, codigo)); }
// From "4" at position 3 the list goes on with "8" at 4 and "9" at 5; the internship reader passes
// "1" as its default.
static const char* const c_tpNivelEstagio[] = {"1", "2", "3", "4", "8", "9"};
QString TpNivelEstagioToStr(tpNivelEstagio valor) { return codigodalista(c_tpNivelEstagio, int(valor)); }
tpNivelEstagio StrToTpNivelEstagio(bool& ok, const QString& codigo) { return tpNivelEstagio(ordinaldalista(ok, c_tpNivelEstagio, codigo)); }
static const char* const c_tpCaepf[] = {"1", "2", "3"};
QString TpCaepfToStr(tpCaepf valor) { return codigodalista(c_tpCaepf, int(valor)); }
tpCaepf StrToTpCaepf(bool& ok, const QString& codigo) { return tpCaepf(ordinaldalista(ok, c_tpCaepf, codigo)); }
static const char* const c_tpRegPt[] = {"0", "1", "2", "3", "4", "5", "6"};
QString TpRegPtToStr(tpRegPt valor) { return codigodalista(c_tpRegPt, int(valor)); }
tpRegPt StrToTpRegPt(bool& ok, const QString& codigo) { return tpRegPt(ordinaldalista(ok, c_tpRegPt, codigo)); }
static const char* const c_tpContApr[] = {"0", "1", "2"};
QString TpContAprToStr(tpContApr valor) { return codigodalista(c_tpContApr, int(valor)); }
tpContApr StrToTpContApr(bool& ok, const QString& codigo) { return tpContApr(ordinaldalista(ok, c_tpContApr, codigo)); }
// "0" to "2" agree with their ordinals, "9" does not: it is position 3, and an ordinal of 9 gives
// an empty text.
static const char* const c_tpContPCD[] = {"0", "1", "2", "9"};
QString TpContPCDToStr(tpContPCD valor) { return codigodalista(c_tpContPCD, int(valor)); }
tpContPCD StrToTpContPCD(bool& ok, const QString& codigo) { return tpContPCD(ordinaldalista(ok, c_tpContPCD, codigo)); }
static const char* const c_tpInclContr[] = {"1", "2", "3"};
QString TpInclContrToStr(tpInclContr valor) { return codigodalista(c_tpInclContr, int(valor)); }
tpInclContr StrToTpInclContr(bool& ok, const QString& codigo) { return tpInclContr(ordinaldalista(ok, c_tpInclContr, codigo)); }
static const char* const c_tpPlanRP[] = {"0", "1", "2"};
QString TpPlanRPToStr(tpPlanRP valor) { return codigodalista(c_tpPlanRP, int(valor)); }
tpPlanRP StrToTpPlanRP(bool& ok, const QString& codigo) { return tpPlanRP(ordinaldalista(ok, c_tpPlanRP, codigo)); }
static const char* const c_tpMtvAlt[] = {"1", "2", "3", "9"};
QString TpMtvAltToStr(tpMtvAlt valor) { return codigodalista(c_tpMtvAlt, int(valor)); }
tpMtvAlt StrToTpMtvAlt(bool& ok, const QString& codigo) { return tpMtvAlt(ordinaldalista(ok, c_tpMtvAlt, codigo)); }
static const char* const c_tpCumprParcialAviso[] = {"0", "1", "2", "3", "4"};
QString TpCumprParcialAvisoToStr(tpCumprParcialAviso valor) { return codigodalista(c_tpCumprParcialAviso, int(valor)); }
tpCumprParcialAviso StrToTpCumprParcialAviso(bool& ok, const QString& codigo) { return tpCumprParcialAviso(ordinaldalista(ok, c_tpCumprParcialAviso, codigo)); }
static const char* const c_tpTmpParc[] = {"0", "1", "2", "3"};
QString TpTmpParcToStr(tpTmpParc valor) { return codigodalista(c_tpTmpParc, int(valor)); }
tpTmpParc StrToTpTmpParc(bool& ok, const QString& codigo) { return tpTmpParc(ordinaldalista(ok, c_tpTmpParc, codigo)); }
// Twenty codes with gaps at "05" and "12" and wide steps after "22": "06" is position 5, "13" is
// 11, "60" is 15 and "99" is 19.
static const char* const c_TpClassTrib[] = {"00", "01", "02", "03", "04", "06", "07", "08", "09", "10", "11", "13", "14", "21", "22", "60", "70", "80", "85", "99"};
QString TpClassTribToStr(TpClassTrib valor) { return codigodalista(c_TpClassTrib, int(valor)); }
TpClassTrib StrToTpClassTrib(bool& ok, const QString& codigo) { return TpClassTrib(ordinaldalista(ok, c_TpClassTrib, codigo)); }

// Words without accents, in any letter case: "Inclusao" is found at position 0, "inclusão" is not.
static const char* const c_TModoLancamento[] = {"inclusao", "alteracao", "exclusao"};
TModoLancamento StrToTModoLancamento(bool& ok, const QString& codigo) {
    return TModoLancamento(ordinaldalista(ok, c_TModoLancamento, codigo));
}
// Counted from "0", so the text "3" is ordinal 3, and any text outside the four codes yields 0
// with ok false.
static const char* const c_tpPensaoAlim[] = {"0", "1", "2", "3"};
tpPensaoAlim StrToTpPensaoAlim(bool& ok, const QString& codigo) {
    return tpPensaoAlim(ordinaldalista(ok, c_tpPensaoAlim, codigo));
}

// Fifty codes in the order of the event types, which is not numerical throughout: "S-2100" stands
// at position 11, before "S-1200" at 12. The two tables below use the same positions.
static const char* const c_TTipoEvento[] = {"S-1000", "S-1005", "S-1010", "S-1020", "S-1030", "S-1035", "S-1040", "S-1050", "S-1060", "S-1070", "S-1080", "S-2100", "S-1200", "S-1202", "S-1207", "S-1210", "S-1220", "S-1250", "S-1260", "S-1270", "S-1280", "S-1295", "S-1298", "S-1299", "S-1300", "S-2190", "S-2200", "S-2205", "S-2206", "S-2210", "S-2220", "S-2230", "S-2240", "S-2241", "S-2250", "S-2260", "S-2298", "S-2299", "S-2300", "S-2305", "S-2306", "S-2399", "S-2400", "S-3000", "S-4000", "S-4999", "S-5001", "S-5002", "S-5011", "S-5012"};
// Element names for the first 44 types. Where a type has no name of its own, at positions 11, 16
// and 39, the S- code holds the place so that the names after it stay aligned; evtTSVInicio is
// thus position 38, like "S-2300" above.
static const char* const c_NomeEvento[] = {"evtInfoEmpregador", "evtTabEstab", "evtTabRubrica", "evtTabLotacao", "evtTabCargo", "evtTabCarreira", "evtTabFuncao", "evtTabHorTur", "evtTabAmbiente", "evtTabProcesso", "evtTabOperPort", "S-2100", "evtRemun", "evtRmnRPPS", "evtBenPrRP", "evtPgtos", "S-1220", "evtAqProd", "evtComProd", "evtContratAvNP", "evtInfoComplPer", "evtTotConting", "evtReabreEvPer", "evtFechaEvPer", "evtContrSindPatr", "evtAdmPrelim", "evtAdmissao", "evtAltCadastral", "evtAltContratual", "evtCAT", "evtMonit", "evtAfastTemp", "evtExpRisco", "evtInsApo", "evtAvPrevio", "evtConvInterm", "evtReintegr", "evtDeslig", "evtTSVInicio", "S-2305", "evtTSVAltContr", "evtTSVTermino", "evtCdBenPrRP", "evtExclusao"};
// One schema for each of the fifty codes. schErro fills the places with no event schema: 11, 16
// and 39, and the last six from "S-4000" on.
static const TeSocialSchema c_SchemaEvento[] = {schevtInfoEmpregador, schevtTabEstab, schevtTabRubrica, schevtTabLotacao, schevtTabCargo, schevtTabCarreira, schevtTabFuncao, schevtTabHorTur, schevtTabAmbiente, schevtTabProcesso, schevtTabOperPort, schErro, schevtRemun, schevtRmnRPPS, schevtBenPrRP, schevtPgtos, schErro, schevtAqProd, schevtComProd, schevtContratAvNP, schevtInfoComplPer, schevtTotConting, schevtReabreEvper, schevtFechaEvPer, schevtContrSindPatr, schevtAdmPrelim, schevtAdmissao, schevtAltCadastral, schevtAltContratual, schevtCAT, schevtMonit, schevtAfastTemp, schevtExpRisco, schevtInsApo, schevtAvPrevio, schevtConvInterm, schevtReintegr, schevtDeslig, schevtTSVInicio, schErro, schevtTSVAltContr, schevtTSVTermino, schevtCdBenPrRP, schevtExclusao, schErro, schErro, schErro, schErro, schErro, schErro};
// Indexed by the schema type, not by the event type: position 0 is "Erro" and the names follow
// another order. The spelling can differ from the element name too, as in evtReabreEvper against
// evtReabreEvPer, so one table cannot stand in for the other.
static const char* const c_TeSocialSchema[] = {"Erro", "ConsultaLoteEventos", "EnvioLoteEventos", "evtAdesao", "evtAdmissao", "evtAdmPrelim", "evtAfastTemp", "evtAltCadastral", "evtAltContratual", "evtAqProd", "evtAvPrevio", "evtBasesTrab", "evtBenPrRP", "evtCadInicial", "evtCAT", "evtCdBenPrRP", "evtComProd", "evtContratAvNP", "evtContrSindPatr", "evtConvInterm", "evtCS", "evtDeslig", "evtExclusao", "evtExpRisco", "evtFechaEvPer", "evtInfoComplPer", "evtInfoEmpregador", "evtInsApo", "evtIrrf", "evtIrrfBenef", "evtMonit", "evtPgtos", "evtReabreEvper", "evtReintegr", "evtRemun", "evtRmnRPPS", "evtTabAmbiente", "evtTabCargo", "evtTabCarreira", "evtTabEstab", "evtTabFuncao", "evtTabHorTur", "evtTabLotacao", "evtTabOperPort", "evtTabProcesso", "evtTabRubrica", "evtTotConting", "evtTSVAltContr", "evtTSVInicio", "evtTSVTermino", "RetornoEnvioLoteEventos", "RetornoEvento", "RetornoProcessamentoLote"};

constexpr int eventoscomnome = int(std::size(c_NomeEvento));
// Stops the build when a name is added or lost, because a missing entry would shift the types
// found by tipoNoTexto.
static_assert(eventoscomnome == 44);

QString TTipoEventoToStr(TTipoEvento valor) { return codigodalista(c_TTipoEvento, int(valor)); }
// Expects the code with its hyphen: "S-1050" gives position 7, "S1050" sets ok to false.
TTipoEvento StrToTTipoEvento(bool& ok, const QString& codigo) {
    return TTipoEvento(ordinaldalista(ok, c_TTipoEvento, codigo));
}
// For the six types after position 43 the ordinal lies beyond the names and the result is empty.
QString TTipoEventoToNomeEvento(TTipoEvento valor) { return codigodalista(c_NomeEvento, int(valor)); }
TeSocialSchema TTipoEventoToTeSocialSchema(TTipoEvento valor) {
    // A value outside the table gets schErro, the same answer as a type without a schema, so the
    // caller has one case to test.
    return int(valor) >= 0 && std::size_t(valor) < std::size(c_SchemaEvento) ? c_SchemaEvento[valor] : schErro;
}

// Looks for each event name between the two given marks and returns the type of the first name
// found. The first counts in table order, not by place in the text: if a text contains both
// evtRemun (12) and evtPgtos (15), evtRemun wins wherever it stands. Letter case matters here,
// unlike in the code lists.
static TTipoEvento tipoNoTexto(bool& ok, const QString& texto, const char* antes, const char* depois) {
    for (int i = 0; i < eventoscomnome; ++i)
        if (texto.contains(QLatin1StringView(antes) + QLatin1StringView(c_NomeEvento[i]) + QLatin1StringView(depois))) {
            ok = true;
            return TTipoEvento(i);
        }
    ok = false;
    // teS1000 is only a filler for the failed search; ok tells it apart from a real S-1000.
    return teS1000;
}
// An event's own element carries its Id: it is looked for first, since a closing (S-1299) holds elements
// named as other events ("evtRemun", "evtPgtos" ...).
TTipoEvento StrXmlToTTipoEvento(bool& ok, const QString& xml) {
    // For a closing this finds "<evtFechaEvPer Id=" at position 23. A search by name alone would
    // stop earlier, at an inner "<evtRemun" in position 12, and report the wrong type. The Id has
    // to follow the name after one space to be seen.
    const TTipoEvento comid = tipoNoTexto(ok, xml, "<", " Id=");
    // Reads ok as the first search left it. The second search runs only after a failure and
    // overwrites ok with its own result; with no closing mark it accepts a name followed by ">" or
    // by another attribute.
    return ok ? comid : tipoNoTexto(ok, xml, "<", "");
}
// Both brackets are part of the search, so a name counts only as a complete section header and not
// when it appears in a value.
TTipoEvento StrIniToTTipoEvento(bool& ok, const QString& ini) { return tipoNoTexto(ok, ini, "[", "]"); }
QString TeSocialSchemaToStr(TeSocialSchema valor) { return codigodalista(c_TeSocialSchema, int(valor)); }

// Service names, which are not the schema names: "EnviarLoteEventos" here, "EnvioLoteEventos" in
// the schema table.
static const char* const c_TLayOut[] = {"EnviarLoteEventos", "ConsultarLoteEventos"};
QString TLayOutToStr(TLayOut valor) { return codigodalista(c_TLayOut, int(valor)); }
TLayOut StrToTLayOut(bool& ok, const QString& servico) { return TLayOut(ordinaldalista(ok, c_TLayOut, servico)); }
// Maps by enumerator instead of by position, so the order of the layouts plays no part in the
// choice of schema.
TeSocialSchema TLayOutToTeSocialSchema(TLayOut valor) {
    switch (valor) {
    case LayEnvioLoteEventos: return schEnvioLoteEventos;
    case LayConsultaLoteEventos: return schConsultaLoteEventos;
    }
    // Reached only by a value outside the two layouts, for instance one cast from a number.
    return schErro;
}

// The texts keep their leading zeros and underscores.
static const char* const c_TVersaoeSocial[] = {"02_04_01", "02_04_02", "02_05_00"};
QString TVersaoeSocialToStr(TVersaoeSocial valor) { return codigodalista(c_TVersaoeSocial, int(valor)); }
// The three parts become digits of one number, two decimals for each part after the first:
// 02_04_01 is 2.0401 and 02_05_00 is 2.05. The results rise with the version, so they can be
// compared by size: 2.0402 is less than 2.05.
double TVersaoeSocialToDouble(TVersaoeSocial valor) {
    switch (valor) {
    case ve02_04_01: return 2.0401;
    case ve02_04_02: return 2.0402;
    case ve02_05_00: return 2.05;
    }
    // 0 lies below every version listed, so a value outside the enumeration ranks as older than
    // all of them.
    return 0;
}
