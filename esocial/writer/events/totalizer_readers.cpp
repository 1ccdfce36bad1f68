/*
 * Turns the XML of the four government totalizers into their trees, one LerXML for each event. A
 * LerXML runs inside lerprotegido, checks the root through lerraiz and then walks down the levels
 * with a LeituraXml over the event's own Leitor. A group call sets the place and the value calls
 * after it name just a tag, so the direct fields of a group are read before its child groups are
 * opened. Lists inside the LerXML bodies go through cada, nested as deep as the tree.
 * Leitor.Arquivo must hold the text before LerXML is called.
 */
#include "esocial/writer/events/totalizer_readers.h"

#include "esocial/writer/core/dfe_exception.h"
#include "esocial/writer/transport/xml_reading.h"

#include <exception>
#include <functional>

namespace {

// Reads the root at level 1 and its Id; false when the root is absent.
bool lerraiz(TEvtTotalizador& e, const QString& raiz) {
    // Taken from the reader, so that XML matches the text being read even when LerXML is called
    // without SetXml.
    e.XML = e.Leitor.Arquivo;
    // Cleared before the root is looked for: a text with another root leaves an empty Id, not the
    // one of an earlier text.
    e.Id.clear();
    if (e.Leitor.rExtrai(1, raiz).isEmpty()) return false;
    e.Id = e.Leitor.rAtributo(QStringLiteral("Id=")).toString();
    return true;
}

// Without the group the identification keeps the values it had, and the reading goes on; a missing
// employer is not a failure here.
void lerideempregador(LeituraXml& r, TIdeEmpregador& ide) {
    if (!r.grupo(2, QStringLiteral("ideEmpregador"))) return;
    ide.TpInsc = r.codigo(StrToTpTpInsc, QStringLiteral("tpInsc"));
    ide.NrInsc = r.texto(QStringLiteral("nrInsc"));
}

// recibo tells where the receipt number of the base file lives: S-5001 and S-5002 carry it in
// ideEvento and pass true, while S-5011 passes false and reads it from infoCS.
void lerideevento(LeituraXml& r, TIdeEvento5& ide, bool recibo) {
    if (!r.grupo(2, QStringLiteral("ideEvento"))) return;
    if (recibo) ide.nrRecArqBase = r.texto(QStringLiteral("nrRecArqBase"));
    ide.IndApuracao = r.codigo(StrToTpIndApuracao, QStringLiteral("IndApuracao"));
    ide.perApur = r.texto(QStringLiteral("perApur"));
}

// S-5012 takes just the period from ideEvento, so IndApuracao and nrRecArqBase of IdeEvento stay
// untouched; its receipt number is read from infoIRRF into the content.
void lerevento5012(LeituraXml& r, TIdeEvento5& ide) {
    if (r.grupo(2, QStringLiteral("ideEvento"))) ide.perApur = r.texto(QStringLiteral("perApur"));
}

// Fills the worker for S-5001 and S-5002. A process is appended after its fields are read and
// checked, so one that fails is not in the list, while those before it are.
void leridetrabalhador(LeituraXml& r, TideTrabalhadorTotalizador& ide) {
    if (!r.grupo(2, QStringLiteral("ideTrabalhador"))) return;
    ide.cpfTrab = r.texto(QStringLiteral("cpfTrab"));
    for (int k = 1; r.grupo(3, QStringLiteral("procJudTrab"), k); ++k) {
        TProcJudTrabCollectionItem p;
        p.nrProcJud = r.texto(QStringLiteral("nrProcJud"));
        bool ok = false;
        const QString codigo = r.texto(QStringLiteral("codSusp"));
        p.codSusp = codigo.toInt(&ok);
        // toInt also fails on an empty text, which is accepted and leaves codSusp at 0. A text
        // such as "12a" throws instead, which ends the whole reading and not just this process.
        if (!ok && !codigo.isEmpty()) throw EVktDFeException("Tag <codSusp> com conteúdo inválido. " + codigo);
        ide.procJudTrab << p;
    }
}

// Each k-th group at the level, one call per item, until the k-th is missing.
void cada(LeituraXml& r, int nivel, const QString& tag, const std::function<void()>& item) {
    // Positions count from 1: with two groups present, item runs for k = 1 and k = 2 and the miss
    // at k = 3 ends the loop; with none it never runs. The item may open deeper groups, since the
    // next search names its level again.
    for (int k = 1; r.grupo(nivel, tag, k); ++k) item();
}

// Gives back the result of ler, or false when a std::exception leaves it. Nothing is rolled back,
// because ler writes straight into the event; callers must look at the result before they trust
// the tree to be complete.
template <class F>
bool lerprotegido(F&& ler) {
    try {
        return ler();
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace

// Reads the worker's bases: the totals of infoCpCalc first, then infoCp by establishment and
// lotation, category, and finally the bases and third-party amounts of that category.
bool TEvtBasesTrab::LerXML() {
    return lerprotegido([this] {
        if (!lerraiz(*this, QStringLiteral("evtBasesTrab"))) return false;
        LeituraXml r{Leitor};
        lerideevento(r, IdeEvento, true);
        lerideempregador(r, IdeEmpregador);
        leridetrabalhador(r, IdeTrabalhador);
        cada(r, 2, QStringLiteral("infoCpCalc"), [&] {
            // The item is built whole before it is appended, so a value that throws adds nothing.
            // The braces follow the order of the struct's fields and evaluate from left to right.
            InfoCpCalc << TInfoCpCalcCollectionItem{r.texto("tpCR"), r.decimal("vrCpSeg"), r.decimal("vrDescSeg")};
        });
        // infoCp is optional: without it the text still counts as read, with the identification
        // and the infoCpCalc totals in place.
        if (!r.grupo(2, QStringLiteral("infoCp"))) return true;
        cada(r, 3, QStringLiteral("ideEstabLot"), [&] {
            // Appended first and filled through the reference, so an item cut short by an
            // exception stays in the list half filled. The reference holds because nothing else is
            // added to this list until the callback ends; the nested callbacks grow other lists.
            TIdeEstabLotCollectionItem& e = InfoCp.IdeEstabLot.emplace_back();
            e.tpInsc = r.codigo(StrToTpTpInsc, "tpInsc");
            e.nrInsc = r.texto("nrInsc");
            e.codLotacao = r.texto("codLotacao");
            cada(r, 4, QStringLiteral("infoCategIncid"), [&] {
                TInfoCategIncidCollectionItem& c = e.InfoCategIncid.emplace_back();
                c.matricula = r.texto("matricula");
                c.codCateg = int(r.inteiro("codCateg"));
                c.indSimples = r.codigo(StrToTpIndSimples, "indSimples");
                cada(r, 5, QStringLiteral("infoBaseCS"), [&] {
                    // The conversions to int are explicit because braces do not accept a narrowing
                    // one.
                    c.InfoBaseCS << TInfoBaseCSCollectionItem{int(r.inteiro("ind13")), int(r.inteiro("tpValor")),
                                                              r.decimal("valor")};
                });
                cada(r, 5, QStringLiteral("calcTerc"), [&] {
                    c.CalcTerc << TCalcTercCollectionItem{int(r.inteiro("tpCR")), r.decimal("vrCsSegTerc"),
                                                          r.decimal("vrDescTerc")};
                });
            });
        });
        return true;
    });
}

// Reads the worker's income tax: the dependants' deduction, then one infoIrrf item per category
// with its bases, its withheld amounts and, for a payment abroad, the country and address.
bool TEvtIrrfBenef::LerXML() {
    return lerprotegido([this] {
        if (!lerraiz(*this, QStringLiteral("evtIrrfBenef"))) return false;
        LeituraXml r{Leitor};
        lerideevento(r, IdeEvento, true);
        lerideempregador(r, IdeEmpregador);
        leridetrabalhador(r, IdeTrabalhador);
        // A text without infoDep leaves vrDedDep as it was.
        if (r.grupo(2, QStringLiteral("infoDep"))) InfoDep.vrDedDep = r.decimal("vrDedDep");
        cada(r, 2, QStringLiteral("infoIrrf"), [&] {
            TInfoIrrfCollectionItem& i = InfoIrrf.emplace_back();
            i.codCateg = int(r.inteiro("codCateg"));
            i.indResBr = r.texto("indResBr");
            cada(r, 3, QStringLiteral("basesIrrf"),
                 [&] { i.basesIrrf << TbasesIrrfCollectionItem{int(r.inteiro("tpValor")), r.decimal("valor")}; });
            cada(r, 3, QStringLiteral("irrf"),
                 [&] { i.irrf << TirrfCollectionItem{r.texto("tpCR"), r.decimal("vrIrrfDesc")}; });
            // No field is read from idePgtoExt itself; it is opened to reach its two children at
            // level 4. They are tested apart, so an address is read even when idePais is missing.
            if (r.grupo(3, QStringLiteral("idePgtoExt"))) {
                if (r.grupo(4, QStringLiteral("idePais"))) {
                    i.idePgtoExt.idePais.codPais = r.texto("codPais");
                    i.idePgtoExt.idePais.indNIF = r.codigo(StrToTpIndNIF, "indNIF");
                    i.idePgtoExt.idePais.nifBenef = r.texto("nifBenef");
                }
                if (r.grupo(4, QStringLiteral("endExt"))) {
                    TEndExt& e = i.idePgtoExt.endExt;
                    e.dscLograd = r.texto("dscLograd");
                    e.nrLograd = r.texto("nrLograd");
                    e.complem = r.texto("complem");
                    e.bairro = r.texto("bairro");
                    e.nmCid = r.texto("nmCid");
                    e.codPostal = r.texto("codPostal");
                }
            }
        });
        return true;
    });
}

// Reads the employer's contributions, the deepest of the four trees: infoCS at level 2, ideEstab
// at 3, ideLotacao at 4, basesRemun at 5 and basesCp at 6. The level passed to each group call
// must match this nesting when a group is added.
bool TEvtCS::LerXML() {
    return lerprotegido([this] {
        if (!lerraiz(*this, QStringLiteral("evtCS"))) return false;
        LeituraXml r{Leitor};
        lerideevento(r, IdeEvento, false);
        lerideempregador(r, IdeEmpregador);
        // Without infoCS the event is identified but has no content, and that is still a
        // successful reading.
        if (!r.grupo(2, QStringLiteral("infoCS"))) return true;
        InfoCS.nrRecArqBase = r.texto("nrRecArqBase");
        InfoCS.indExistInfo = int(r.inteiro("indExistInfo"));
        if (r.grupo(3, QStringLiteral("infoCPSeg"))) {
            InfoCS.InfoCpSeg.vrDescCP = r.decimal("vrDescCP");
            InfoCS.InfoCpSeg.vrCpSeg = r.decimal("vrCpSeg");
        }
        // The three groups are nested, so infoPJ is looked for just when infoContrib exists, and
        // infoAtConc just when infoPJ does. Whatever is absent keeps its defaults.
        if (r.grupo(3, QStringLiteral("infoContrib"))) {
            InfoCS.InfoContrib.classTrib = r.texto("classTrib");
            if (r.grupo(4, QStringLiteral("infoPJ"))) {
                TInfoPJ& pj = InfoCS.InfoContrib.infoPJ;
                pj.indCoop = int(r.inteiro("indCoop"));
                pj.indConstr = int(r.inteiro("indConstr"));
                pj.indSubstPart = int(r.inteiro("indSubstPart"));
                pj.percRedContrib = r.decimal("percRedContrib");
                if (r.grupo(5, QStringLiteral("infoAtConc"))) {
                    pj.infoAtConc.fatorMes = r.decimal("fatorMes");
                    pj.infoAtConc.fator13 = r.decimal("fator13");
                }
            }
        }
        // Goes back to level 3 after infoContrib may have gone down to level 5. The direct fields
        // of infoCS were read above, before any of these groups became the current one.
        cada(r, 3, QStringLiteral("ideEstab"), [&] {
            TideEstabCollectionItem& e = InfoCS.ideEstab.emplace_back();
            e.tpInsc = r.codigo(StrToTpTpInsc, "tpInsc");
            e.nrInsc = r.texto("nrInsc");
            // A missing infoEstab leaves AliqRat at its default arat1, which looks the same as a
            // rate that was read.
            if (r.grupo(4, QStringLiteral("infoEstab"))) {
                e.infoEstab.cnaePrep = r.texto("cnaePrep");
                e.infoEstab.AliqRat = r.codigo(StrToTpAliqRat, "AliqRat");
                e.infoEstab.fap = r.decimal("fap");
                e.infoEstab.aliqRatAjust = r.decimal("aliqRatAjust");
                if (r.grupo(5, QStringLiteral("infoComplObra")))
                    e.infoEstab.infoComplObra.indSubstPartObra = int(r.inteiro("indSubstPartObra"));
            }
            // The lotation's own codes come first, then its level 5 groups: infoEmprParcial,
            // dadosOpPort and basesAvNPort are read once, the others as lists.
            cada(r, 4, QStringLiteral("ideLotacao"), [&] {
                TideLotacaoCollectionItem& l = e.ideLotacao.emplace_back();
                l.codLotacao = r.texto("codLotacao");
                l.fpas = int(r.inteiro("fpas"));
                l.codTercs = r.texto("codTercs");
                l.codTercsSusp = r.texto("codTercsSusp");
                cada(r, 5, QStringLiteral("infoTercSusp"),
                     [&] { l.infoTercSusp << TInfoTercSuspCollectionItem{r.texto("codTerc")}; });
                if (r.grupo(5, QStringLiteral("infoEmprParcial"))) {
                    l.InfoEmprParcial.tpInscContrat = int(r.inteiro("tpInscContrat"));
                    l.InfoEmprParcial.nrInscContrat = r.texto("nrInscContrat");
                    l.InfoEmprParcial.tpInscProp = int(r.inteiro("tpInscProp"));
                    l.InfoEmprParcial.nrInscProp = r.texto("nrInscProp");
                }
                if (r.grupo(5, QStringLiteral("dadosOpPort"))) {
                    l.dadosOpPort.cnpjOpPortuario = r.texto("cnpjOpPortuario");
                    l.dadosOpPort.AliqRat = r.codigo(StrToTpAliqRat, "AliqRat");
                    l.dadosOpPort.fap = r.decimal("fap");
                    l.dadosOpPort.aliqRatAjust = r.decimal("aliqRatAjust");
                }
                cada(r, 5, QStringLiteral("basesRemun"), [&] {
                    TbasesRemunCollectionItem& b = l.basesRemun.emplace_back();
                    b.indIncid = int(r.inteiro("indIncid"));
                    b.codCateg = int(r.inteiro("codCateg"));
                    // The item is already in the list with indIncid and codCateg, so a
                    // remuneration without basesCp still appears, with default amounts.
                    if (r.grupo(6, QStringLiteral("basesCp"))) {
                        TbasesCp& c = b.basesCp;
                        c.vrBcCp00 = r.decimal("vrBcCp00");
                        c.vrBcCp15 = r.decimal("vrBcCp15");
                        c.vrBcCp20 = r.decimal("vrBcCp20");
                        c.vrBcCp25 = r.decimal("vrBcCp25");
                        c.vrSuspBcCp00 = r.decimal("vrSuspBcCp00");
                        c.vrSuspBcCp15 = r.decimal("vrSuspBcCp15");
                        c.vrSuspBcCp20 = r.decimal("vrSuspBcCp20");
                        c.vrSuspBcCp25 = r.decimal("vrSuspBcCp25");
                        c.vrDescSest = r.decimal("vrDescSest");
                        c.vrCalcSest = r.decimal("vrCalcSest");
                        c.vrDescSenat = r.decimal("vrDescSenat");
                        c.vrCalcSenat = r.decimal("vrCalcSenat");
                        c.vrSalFam = r.decimal("vrSalFam");
                        c.vrSalMat = r.decimal("vrSalMat");
                    }
                });
                // A single group and not a list: the amounts go into the lotation itself, without
                // the incidence and category that split basesRemun.
                if (r.grupo(5, QStringLiteral("basesAvNPort"))) {
                    TbasesAvNport& a = l.basesAvNPort;
                    a.vrBcCp00 = r.decimal("vrBcCp00");
                    a.vrBcCp15 = r.decimal("vrBcCp15");
                    a.vrBcCp20 = r.decimal("vrBcCp20");
                    a.vrBcCp25 = r.decimal("vrBcCp25");
                    a.vrBcCp13 = r.decimal("vrBcCp13");
                    a.vrBcFgts = r.decimal("vrBcFgts");
                    a.vrDescCP = r.decimal("vrDescCP");
                }
                cada(r, 5, QStringLiteral("infoSubstPatrOpPort"), [&] {
                    l.infoSubstPatrOpPort << TinfoSubstPatrOpPortCollectionItem{r.texto("cnpjOpPortuario")};
                });
            });
            cada(r, 4, QStringLiteral("basesAquis"), [&] {
                // Eleven values placed by position, ten of them of the same type. Swapping two
                // here, or two fields in the struct, would still compile and put amounts under the
                // wrong names.
                e.basesAquis << TbasesAquisCollectionItem{
                    int(r.inteiro("indAquis")), r.decimal("vlrAquis"),    r.decimal("vrCPDescPR"),
                    r.decimal("vrCPNRet"),      r.decimal("vrRatNRet"),   r.decimal("vrSenarNRet"),
                    r.decimal("vrCPCalcPR"),    r.decimal("vrRatDescPR"), r.decimal("vrRatCalcPR"),
                    r.decimal("vrSenarDesc"),   r.decimal("vrSenarCalc")};
            });
            cada(r, 4, QStringLiteral("basesComerc"), [&] {
                // Also filled by position; the order must stay that of TbasesComercCollectionItem.
                e.basesComerc << TbasesComercCollectionItem{int(r.inteiro("indComerc")), r.decimal("vrBcComPr"),
                                                            r.decimal("vrCPSusp"), r.decimal("vrRatSusp"),
                                                            r.decimal("vrSenarSusp")};
            });
            cada(r, 4, QStringLiteral("infoCREstab"), [&] {
                e.infoCREstab << TinfoCREstabCollectionItem{int(r.inteiro("tpCR")), r.decimal("vrCR"),
                                                            r.decimal("vrSuspCR")};
            });
        });
        // Totals by code for the whole employer, at level 3 beside ideEstab; those of one
        // establishment are in its infoCREstab.
        cada(r, 3, QStringLiteral("infoCRContrib"), [&] {
            InfoCS.infoCRContrib << TInfoCRContribCollectionItem{r.texto("tpCR"), r.decimal("vrCR"), r.decimal("vrCRSusp")};
        });
        return true;
    });
}

// Reads the employer's income tax, the smallest tree: the period, the employer, and a flat list of
// codes and amounts under infoIRRF.
bool TEvtIrrf::LerXML() {
    return lerprotegido([this] {
        if (!lerraiz(*this, QStringLiteral("evtIrrf"))) return false;
        LeituraXml r{Leitor};
        lerevento5012(r, IdeEvento);
        lerideempregador(r, IdeEmpregador);
        if (!r.grupo(2, QStringLiteral("infoIRRF"))) return true;
        InfoIRRF.nrRecArqBase = r.texto("nrRecArqBase");
        InfoIRRF.indExistInfo = int(r.inteiro("indExistInfo"));
        cada(r, 3, QStringLiteral("infoCRContrib"), [&] {
            // The item type is shared with S-5011, whose third value is the suspended amount; here
            // it is not read, so the empty braces leave it at its default.
            InfoIRRF.InfoCRContrib << TInfoCRContribCollectionItem{r.texto("tpCR"), r.decimal("vrCR"), {}};
        });
        return true;
    });
}
