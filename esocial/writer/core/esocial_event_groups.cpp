// The writers of the XML groups that several eSocial events share.
#include "esocial/writer/core/esocial_component.h"
#include "esocial/writer/core/esocial_event.h"

namespace {

// Serves as the presence test for the identity documents in GerarDocumentos: a number made of
// nothing but spaces counts as no number, so its whole group is left out rather than written
// around a blank field.
bool semnumero(const QString& s) { return s.trimmed().isEmpty(); }
// For categories 901, 903 and 904 the NIS is passed with occurrence 0 instead of 1, in both
// GerarIdeVinculo and GerarTrabalhador. A category added here changes both groups. Category 0, the
// default in GerarTrabalhador, is not in the list, so there the NIS is required.
bool categoriasemnis(int codCateg) { return codCateg == 901 || codCateg == 903 || codCateg == 904; }
QString sn(tpSimNao v) { return TpSimNaoToStr(v); }

} // namespace

// ---- identification ----

void TeSocialEvento::GerarIdeEvento(const TIdeEvento& ide, bool grupo) {
    // With grupo false the three fields go into a group that is already open. GerarIdeEvento2 and
    // GerarIdeEvento3 use this to put their own fields ahead of these three inside a single
    // ideEvento.
    if (grupo) Gerador.wGrupo(QStringLiteral("ideEvento"));
    campo(tcStr, QStringLiteral("tpAmb"), 1, 1, 1, TpTpAmbToStr(ide.TpAmb));
    campo(tcStr, QStringLiteral("procEmi"), 1, 1, 1, TpProcEmiToStr(ide.ProcEmi));
    campo(tcStr, QStringLiteral("verProc"), 1, 20, 1, ide.VerProc);
    if (grupo) Gerador.wGrupo(QStringLiteral("/ideEvento"));
}

// The two flags change the content, not just the tags. With grupo true the result is a complete
// ideEvento; with grupo false neither the tags nor tpAmb, procEmi and verProc are written, so at
// most the rectification fields come out and the caller supplies the rest.
void TeSocialEvento::GerarIdeEvento2(const TIdeEvento2& ide, bool grupo, bool retificacao) {
    if (grupo) Gerador.wGrupo(QStringLiteral("ideEvento"));
    if (retificacao) {
        const QString indRetif = TpIndRetificacaoToStr(ide.indRetif);
        campo(tcStr, QStringLiteral("indRetif"), 1, 1, 1, indRetif);
        // The receipt number goes out only with indRetif "2". With another code a receipt left in
        // the record is ignored. The test uses the same text that was written as indRetif, so the
        // two fields cannot disagree.
        if (indRetif == u"2") campo(tcStr, QStringLiteral("nrRecibo"), 1, 40, 0, ide.NrRecibo);
    }
    if (grupo) {
        // The common fields come after the rectification fields because the order of the calls is
        // the order of the elements in the XML. Passing false keeps GerarIdeEvento from opening a
        // second ideEvento inside this one.
        GerarIdeEvento(ide, false);
        Gerador.wGrupo(QStringLiteral("/ideEvento"));
    }
}

// Writes a complete group for events tied to an assessment period: the optional rectification,
// then the kind of assessment and the period, then the three common fields. Unlike GerarIdeEvento2
// it has no grupo flag, so the tags are written on each call.
void TeSocialEvento::GerarIdeEvento3(const TIdeEvento3& ide, bool retificacao) {
    Gerador.wGrupo(QStringLiteral("ideEvento"));
    if (retificacao) {
        const QString indRetif = TpIndRetificacaoToStr(ide.indRetif);
        campo(tcStr, QStringLiteral("indRetif"), 1, 1, 1, indRetif);
        if (indRetif == u"2") campo(tcStr, QStringLiteral("nrRecibo"), 1, 40, 0, ide.NrRecibo);
    }
    campo(tcStr, QStringLiteral("indApuracao"), 1, 1, 1, TpIndApuracaoToStr(ide.IndApuracao));
    // The period must be exactly seven characters, the length of a year and month such as
    // "2018-01".
    campo(tcStr, QStringLiteral("perApur"), 7, 7, 1, ide.perApur);
    GerarIdeEvento(ide, false);
    Gerador.wGrupo(QStringLiteral("/ideEvento"));
}

// Writes bare fields with no group tags and no rectification, so the caller must have the
// enclosing group open and close it afterwards. The order matches the tail of GerarIdeEvento3:
// period first, then environment, issuer and version.
void TeSocialEvento::GerarIdeEvento4(const TIdeEvento4& ide) {
    campo(tcStr, QStringLiteral("indApuracao"), 1, 1, 1, TpIndApuracaoToStr(ide.IndApuracao));
    campo(tcStr, QStringLiteral("perApur"), 7, 7, 1, ide.perApur);
    campo(tcStr, QStringLiteral("tpAmb"), 1, 1, 1, TpTpAmbToStr(ide.TpAmb));
    campo(tcStr, QStringLiteral("procEmi"), 1, 1, 1, TpProcEmiToStr(ide.ProcEmi));
    campo(tcStr, QStringLiteral("verProc"), 1, 20, 1, ide.VerProc);
}

void TeSocialEvento::GerarIdeEmpregador(const TIdeEmpregador& ide) {
    Gerador.wGrupo(QStringLiteral("ideEmpregador"));
    campo(tcStr, QStringLiteral("tpInsc"), 1, 1, 1, TpTpInscToStr(ide.TpInsc));
    // The digits first: a CNPJ typed with its punctuation still gives its whole root.
    const QString numero = OnlyNumber(ide.NrInsc);
    // The choice between root and full number comes from the component's employer kind, not from
    // ide.TpInsc. For "12.345.678/0001-95" the digits are "12345678000195" and the root written is
    // "12345678"; cutting the typed text directly would have given "12.345.6".
    if (empregadorPorRaiz())
        campo(tcStr, QStringLiteral("nrInsc"), 8, 8, 1, numero.left(8));
    else
        campo(tcStr, QStringLiteral("nrInsc"), 14, 14, 1, numero);
    Gerador.wGrupo(QStringLiteral("/ideEmpregador"));
}

void TeSocialEvento::GerarIdeTrabalhador(const TideTrabalhador& ide, bool grupo) {
    // With grupo false only the CPF is written, for a caller that has ideTrabalhador open and adds
    // further fields to it.
    if (grupo) Gerador.wGrupo(QStringLiteral("ideTrabalhador"));
    campo(tcStr, QStringLiteral("cpfTrab"), 11, 11, 1, ide.cpfTrab);
    if (grupo) Gerador.wGrupo(QStringLiteral("/ideTrabalhador"));
}

// Differs from GerarIdeTrabalhador by the NIS, which is optional here whatever the worker's
// category, since this record is not checked against categoriasemnis.
void TeSocialEvento::GerarIdeTrabalhador2(const TideTrabalhador2& ide, bool grupo) {
    if (grupo) Gerador.wGrupo(QStringLiteral("ideTrabalhador"));
    campo(tcStr, QStringLiteral("cpfTrab"), 11, 11, 1, ide.cpfTrab);
    campo(tcStr, QStringLiteral("nisTrab"), 1, 11, 0, ide.nisTrab);
    if (grupo) Gerador.wGrupo(QStringLiteral("/ideTrabalhador"));
}

void TeSocialEvento::GerarIdeVinculo(const TIdeVinculo& ide) {
    Gerador.wGrupo(QStringLiteral("ideVinculo"));
    campo(tcStr, QStringLiteral("cpfTrab"), 11, 11, 1, ide.cpfTrab);
    // The minimum and maximum length stay the same in both cases; the category changes just the
    // occurrence. Category 901 makes the NIS optional, while 101 keeps it required.
    campo(tcStr, QStringLiteral("nisTrab"), 1, 11, categoriasemnis(ide.codCateg) ? 0 : 1, ide.nisTrab);
    campo(tcStr, QStringLiteral("matricula"), 1, 30, 0, ide.matricula);
    campo(tcInt, QStringLiteral("codCateg"), 1, 3, 0, qint64(ide.codCateg));
    Gerador.wGrupo(QStringLiteral("/ideVinculo"));
}

void TeSocialEvento::GerarIdeTrabSemVinculo(const TideTrabSemVinc& ide) {
    Gerador.wGrupo(QStringLiteral("ideTrabSemVinculo"));
    campo(tcStr, QStringLiteral("cpfTrab"), 11, 11, 1, ide.cpfTrab);
    campo(tcStr, QStringLiteral("nisTrab"), 1, 11, 0, ide.nisTrab);
    // The category is required here and is sent as text, whereas GerarIdeVinculo sends it as an
    // optional integer. A worker without a bond is identified by CPF and category, with no
    // registration number in the group.
    campo(tcStr, QStringLiteral("codCateg"), 1, 3, 1, QString::number(ide.codCateg));
    Gerador.wGrupo(QStringLiteral("/ideTrabSemVinculo"));
}

void TeSocialEvento::GerarIdeFolhaPagto(const TIdeFolhaPagto& ide) {
    // The period decides whether the group exists. Without it indApuracao is not written either,
    // so a payroll kind set on its own leaves no trace in the XML.
    if (ide.perApur.isEmpty()) return;
    Gerador.wGrupo(QStringLiteral("ideFolhaPagto"));
    campo(tcStr, QStringLiteral("indApuracao"), 1, 1, 1, TpIndApuracaoToStr(ide.indApuracao));
    campo(tcStr, QStringLiteral("perApur"), 7, 7, 1, ide.perApur);
    Gerador.wGrupo(QStringLiteral("/ideFolhaPagto"));
}

void TeSocialEvento::GerarIdeRespInf(const TIdeRespInf& ide) {
    Gerador.wGrupo(QStringLiteral("ideRespInf"));
    campo(tcStr, QStringLiteral("nmResp"), 1, 70, 1, ide.nmResp);
    campo(tcStr, QStringLiteral("cpfResp"), 11, 11, 1, ide.cpfResp);
    campo(tcStr, QStringLiteral("telefone"), 1, 13, 1, ide.telefone);
    campo(tcStr, QStringLiteral("email"), 1, 60, 0, ide.email);
    Gerador.wGrupo(QStringLiteral("/ideRespInf"));
}

// ---- table events ----

void TeSocialEvento::GerarIdePeriodo(const TIdePeriodo& periodo, const QString& tag) {
    // The tag is a parameter because the same pair of dates serves under more than one group name,
    // idePeriodo being the default. The start is required and the end is optional, which leaves
    // the validity open when no end is given.
    Gerador.wGrupo(tag);
    campo(tcStr, QStringLiteral("iniValid"), 7, 7, 1, periodo.IniValid);
    campo(tcStr, QStringLiteral("fimValid"), 7, 7, 0, periodo.FimValid);
    Gerador.wGrupo(u'/' + tag);
}

namespace {
// Any mode other than mlAlteracao and mlExclusao becomes "inclusao", so a new value added to
// TModoLancamento would be written as an inclusion until it gets a branch here.
QString grupodomodo(TModoLancamento modo) {
    return modo == mlAlteracao ? QStringLiteral("alteracao")
           : modo == mlExclusao ? QStringLiteral("exclusao")
                                : QStringLiteral("inclusao");
}
} // namespace

// The opening and closing methods build their tag from the same function, so the tags match as
// long as both calls get the same mode. The groups written between the two calls become the
// content of the operation.
void TeSocialEvento::GerarModoAbertura(TModoLancamento modo) { Gerador.wGrupo(grupodomodo(modo)); }
void TeSocialEvento::GerarModoFechamento(TModoLancamento modo) { Gerador.wGrupo(u'/' + grupodomodo(modo)); }

void TeSocialEvento::GerarProcesso(const TProcesso& processo, const QString& tag) {
    Gerador.wGrupo(tag);
    campo(tcStr, QStringLiteral("nrProc"), 1, 21, 1, processo.nrProc);
    // The field is declared with occurrence 1 but is called only for a text that is not blank. A
    // process without a suspension code therefore yields nrProc alone, with no empty codSusp
    // element.
    if (!processo.codSusp.trimmed().isEmpty()) campo(tcStr, QStringLiteral("codSusp"), 1, 14, 1, processo.codSusp);
    Gerador.wGrupo(u'/' + tag);
}

// The rate code is written for every employer, the factor and the adjusted rate only when the
// employer passed in is registered by CNPJ. The record is taken by non-const reference because its
// process records are reached through its accessor methods.
void TeSocialEvento::GerarAliqGilRat(const TIdeEmpregador& empregador, TAliqGilRat& aliq, const QString& tag) {
    Gerador.wGrupo(tag);
    campo(tcStr, QStringLiteral("aliqRat"), 1, 1, 1, TpAliqRatToStr(aliq.AliqRat));
    if (empregador.TpInsc == tiCNPJ) {
        campo(tcDe4, QStringLiteral("fap"), 1, 5, 0, aliq.Fap);
        campo(tcDe4, QStringLiteral("aliqRatAjust"), 1, 5, 0, aliq.AliqRatAjust);
    }
    // The Inst() question comes before the accessor, so a process record is fetched and written
    // only when the rate reports that it has one. Keep the pair together: asking the accessor
    // alone would write a group of blank fields for an employer without a process.
    if (aliq.procAdmJudRatInst()) GerarProcAdmJudRat(aliq.ProcAdmJudRat());
    if (aliq.procAdmJudFapInst()) GerarProcAdmJudFap(aliq.ProcAdmJudFap());
    Gerador.wGrupo(u'/' + tag);
}

// Close to GerarProcesso but not interchangeable with it: the kind of process comes first and the
// number is limited to 20 characters instead of 21.
void TeSocialEvento::GerarProcAdmJudRat(const TProcAdmJudRat& proc) {
    Gerador.wGrupo(QStringLiteral("procAdmJudRat"));
    campo(tcStr, QStringLiteral("tpProc"), 1, 1, 1, TpTpProcToStr(proc.tpProc));
    campo(tcStr, QStringLiteral("nrProc"), 1, 20, 1, proc.nrProc);
    if (!proc.codSusp.trimmed().isEmpty()) campo(tcStr, QStringLiteral("codSusp"), 1, 14, 1, proc.codSusp);
    Gerador.wGrupo(QStringLiteral("/procAdmJudRat"));
}

// Has the same fields, limits and order as GerarProcAdmJudRat under another group name. The record
// types differ, so a change in the process layout has to be made in both methods.
void TeSocialEvento::GerarProcAdmJudFap(const TProcAdmJudFap& proc) {
    Gerador.wGrupo(QStringLiteral("procAdmJudFap"));
    campo(tcStr, QStringLiteral("tpProc"), 1, 1, 1, TpTpProcToStr(proc.tpProc));
    campo(tcStr, QStringLiteral("nrProc"), 1, 20, 1, proc.nrProc);
    if (!proc.codSusp.trimmed().isEmpty()) campo(tcStr, QStringLiteral("codSusp"), 1, 14, 1, proc.codSusp);
    Gerador.wGrupo(QStringLiteral("/procAdmJudFap"));
}

// ---- the worker ----

void TeSocialEvento::GerarTrabalhador(const TTrabalhador& trab, const QString& tag, int variante, int codCateg) {
    Gerador.wGrupo(tag);
    // The CPF belongs to the group named "trabalhador" only. Under another tag the worker's CPF is
    // not written here, so an event that uses one has to identify the worker in a group of its
    // own, such as the one GerarIdeTrabalhador writes.
    if (tag == u"trabalhador") campo(tcStr, QStringLiteral("cpfTrab"), 11, 11, 1, trab.CpfTrab);
    campo(tcStr, QStringLiteral("nisTrab"), 1, 11, categoriasemnis(codCateg) ? 0 : 1, trab.NisTrab);
    campo(tcStr, QStringLiteral("nmTrab"), 1, 70, 1, trab.NmTrab);
    campo(tcStr, QStringLiteral("sexo"), 1, 1, 1, trab.Sexo);
    campo(tcStr, QStringLiteral("racaCor"), 1, 1, 1, QString::number(trab.RacaCor));
    // A marital status outside 1 to 5 is treated as not informed. The zero of an unset field
    // therefore never reaches the XML as a code.
    if (trab.EstCiv >= 1 && trab.EstCiv <= 5) campo(tcStr, QStringLiteral("estCiv"), 1, 1, 0, QString::number(trab.EstCiv));
    campo(tcStr, QStringLiteral("grauInstr"), 2, 2, 1, trab.GrauInstr);
    // The first-job flag is written for an admission only, which matches LerTrabalhadorIni, where
    // only an admission reads it.
    if (variante == 2) campo(tcStr, QStringLiteral("indPriEmpr"), 1, 1, 0, sn(trab.IndPriEmpr));
    campo(tcStr, QStringLiteral("nmSoc"), 1, 70, 0, trab.nmSoc);
    // Birth data is dropped in one case: a tag other than "trabalhador" under layout ve02_04_01.
    // The version is taken from the component's configuration, not from the event's own VersaoDF
    // field, so changing the latter alone does not affect this group.
    if (tag == u"trabalhador" || componente().Configuracoes.Geral().VersaoDF != ve02_04_01)
        GerarNascimento(trab.Nascimento);
    GerarDocumentos(trab.Documentos);
    // ExtrangeiroSN picks which of the two addresses is written; it does not decide the
    // trabEstrangeiro group, which depends on the arrival date. A foreigner living in Brazil can
    // so have a Brazilian address and still be declared as a foreign worker.
    GerarEndereco(trab.Endereco, trab.ExtrangeiroSN);
    GerarTrabEstrangeiro(trab.TrabEstrangeiro);
    GerarInfoDeficiencia(trab.InfoDeficiencia, variante);
    GerarDependente(trab.Dependente);
    // The worker without a bond, variant 3, has no retirement group. For the other two variants
    // GerarAposentadoria still writes nothing unless retirement was declared.
    if (variante == 1 || variante == 2) GerarAposentadoria(trab.Aposentadoria);
    GerarContatoTrabalhador(trab.Contato);
    Gerador.wGrupo(u'/' + tag);
}

void TeSocialEvento::GerarNascimento(const TNascimento& nasc, const QString& tag) {
    Gerador.wGrupo(tag);
    campo(tcDat, QStringLiteral("dtNascto"), 10, 10, 1, nasc.dtNascto);
    // An unset municipality, 0, is skipped altogether because the field is optional here. The
    // address writers differ: there the code is required, so they pass an empty text instead of
    // skipping the call.
    if (nasc.codMunic != 0) campo(tcStr, QStringLiteral("codMunic"), 1, 7, 0, QString::number(nasc.codMunic));
    campo(tcStr, QStringLiteral("uf"), 2, 2, 0, nasc.UF);
    campo(tcStr, QStringLiteral("paisNascto"), 1, 3, 1, nasc.PaisNascto);
    campo(tcStr, QStringLiteral("paisNac"), 1, 3, 1, nasc.PaisNac);
    campo(tcStr, QStringLiteral("nmMae"), 1, 70, 0, nasc.NmMae);
    campo(tcStr, QStringLiteral("nmPai"), 1, 70, 0, nasc.NmPai);
    Gerador.wGrupo(u'/' + tag);
}

// The documentos group is written even when the worker has no document. Inside it each document
// stands or falls by its number: an issuer or a date without a number is ignored.
void TeSocialEvento::GerarDocumentos(const TDocumentos& doc) {
    Gerador.wGrupo(QStringLiteral("documentos"));
    if (!semnumero(doc.CTPS.NrCtps)) {
        Gerador.wGrupo(QStringLiteral("CTPS"));
        campo(tcStr, QStringLiteral("nrCtps"), 1, 11, 1, doc.CTPS.NrCtps);
        campo(tcStr, QStringLiteral("serieCtps"), 1, 5, 1, doc.CTPS.SerieCtps);
        campo(tcStr, QStringLiteral("ufCtps"), 2, 2, 1, doc.CTPS.UfCtps);
        Gerador.wGrupo(QStringLiteral("/CTPS"));
    }
    // RIC, RG and RNE share one layout and differ only in the group name and the tag of the
    // number. OC and CNH carry further dates and fields, which is why they are written separately
    // below.
    auto identidade = [this](const QString& grupo, const QString& tagnumero, const QString& numero,
                             const QString& orgao, const QDate& expedicao) {
        if (semnumero(numero)) return;
        Gerador.wGrupo(grupo);
        campo(tcStr, tagnumero, 1, 14, 1, numero);
        campo(tcStr, QStringLiteral("orgaoEmissor"), 1, 20, 1, orgao);
        campo(tcDat, QStringLiteral("dtExped"), 10, 10, 0, expedicao);
        Gerador.wGrupo(u'/' + grupo);
    };
    // The calls follow the order in which the documents appear in the group: CTPS, RIC, RG, RNE,
    // OC, CNH. The schema validation looks at the order of elements too, so a new document must be
    // placed by its position in the layout.
    identidade(QStringLiteral("RIC"), QStringLiteral("nrRic"), doc.RIC.NrRic, doc.RIC.OrgaoEmissor, doc.RIC.DtExped);
    identidade(QStringLiteral("RG"), QStringLiteral("nrRg"), doc.RG.NrRg, doc.RG.OrgaoEmissor, doc.RG.DtExped);
    identidade(QStringLiteral("RNE"), QStringLiteral("nrRne"), doc.RNE.NrRne, doc.RNE.OrgaoEmissor, doc.RNE.DtExped);
    if (!semnumero(doc.OC.NrOc)) {
        Gerador.wGrupo(QStringLiteral("OC"));
        campo(tcStr, QStringLiteral("nrOc"), 1, 14, 1, doc.OC.NrOc);
        campo(tcStr, QStringLiteral("orgaoEmissor"), 1, 20, 1, doc.OC.OrgaoEmissor);
        campo(tcDat, QStringLiteral("dtExped"), 10, 10, 0, doc.OC.DtExped);
        campo(tcDat, QStringLiteral("dtValid"), 10, 10, 0, doc.OC.DtValid);
        Gerador.wGrupo(QStringLiteral("/OC"));
    }
    if (!semnumero(doc.CNH.nrRegCnh)) {
        Gerador.wGrupo(QStringLiteral("CNH"));
        campo(tcStr, QStringLiteral("nrRegCnh"), 1, 12, 1, doc.CNH.nrRegCnh);
        campo(tcDat, QStringLiteral("dtExped"), 10, 10, 0, doc.CNH.DtExped);
        campo(tcStr, QStringLiteral("ufCnh"), 2, 2, 1, TpufToStr(doc.CNH.ufCnh));
        // For the driving licence the expiry date is required and the issue date optional, unlike
        // OC, where both dates are optional.
        campo(tcDat, QStringLiteral("dtValid"), 10, 10, 1, doc.CNH.DtValid);
        campo(tcDat, QStringLiteral("dtPriHab"), 10, 10, 0, doc.CNH.dtPriHab);
        campo(tcStr, QStringLiteral("categoriaCnh"), 1, 2, 1, TpCnhToStr(doc.CNH.categoriaCnh));
        Gerador.wGrupo(QStringLiteral("/CNH"));
    }
    Gerador.wGrupo(QStringLiteral("/documentos"));
}

// Exactly one of brasil and exterior is written. The address not chosen is ignored even when it is
// filled in.
void TeSocialEvento::GerarEndereco(const TEndereco& endereco, bool exterior) {
    Gerador.wGrupo(QStringLiteral("endereco"));
    if (exterior)
        GerarEnderecoExterior(endereco.Exterior);
    else
        GerarEnderecoBrasil(endereco.Brasil);
    Gerador.wGrupo(QStringLiteral("/endereco"));
}

// The tag lets an event reuse the same address layout under another group name. It fits only where
// the complement is called "complemento"; GerarLocalTrabInterm needs "complem" and therefore
// writes the fields itself.
void TeSocialEvento::GerarEnderecoBrasil(const TBrasil& brasil, const QString& tag) {
    Gerador.wGrupo(tag);
    campo(tcStr, QStringLiteral("tpLograd"), 1, 4, 1, brasil.TpLograd);
    campo(tcStr, QStringLiteral("dscLograd"), 1, 80, 1, brasil.DscLograd);
    campo(tcStr, QStringLiteral("nrLograd"), 1, 10, 1, brasil.NrLograd);
    campo(tcStr, QStringLiteral("complemento"), 1, 30, 0, brasil.Complemento);
    campo(tcStr, QStringLiteral("bairro"), 1, 60, 0, brasil.Bairro);
    campo(tcStr, QStringLiteral("cep"), 1, 8, 1, brasil.Cep);
    // The code 0 stands for an unset municipality and becomes an empty text, so that "0" is not
    // written as if it were a real code. The field stays required with exactly seven characters.
    campo(tcStr, QStringLiteral("codMunic"), 7, 7, 1, brasil.CodMunic == 0 ? QString() : QString::number(brasil.CodMunic));
    campo(tcStr, QStringLiteral("uf"), 2, 2, 1, TpufToStr(brasil.UF));
    Gerador.wGrupo(u'/' + tag);
}

// Has no state or municipality code. The country and the city name take their place and are
// required, while the postal code is optional and may have up to 12 characters.
void TeSocialEvento::GerarEnderecoExterior(const TExterior& exterior) {
    Gerador.wGrupo(QStringLiteral("exterior"));
    campo(tcStr, QStringLiteral("paisResid"), 1, 3, 1, exterior.PaisResid);
    campo(tcStr, QStringLiteral("dscLograd"), 1, 80, 1, exterior.DscLograd);
    campo(tcStr, QStringLiteral("nrLograd"), 1, 10, 1, exterior.NrLograd);
    campo(tcStr, QStringLiteral("complemento"), 1, 30, 0, exterior.Complemento);
    campo(tcStr, QStringLiteral("bairro"), 1, 60, 0, exterior.Bairro);
    campo(tcStr, QStringLiteral("nmCid"), 1, 50, 1, exterior.NmCid);
    campo(tcStr, QStringLiteral("codPostal"), 1, 12, 0, exterior.CodPostal);
    Gerador.wGrupo(QStringLiteral("/exterior"));
}

void TeSocialEvento::GerarTrabEstrangeiro(const TTrabEstrangeiro& estrangeiro) {
    // A default-constructed QDate is invalid, so a worker whose arrival date was never set gets no
    // group. The class and the two family answers are not enough to produce it.
    if (!estrangeiro.DtChegada.isValid()) return;
    Gerador.wGrupo(QStringLiteral("trabEstrangeiro"));
    campo(tcDat, QStringLiteral("dtChegada"), 10, 10, 1, estrangeiro.DtChegada);
    campo(tcStr, QStringLiteral("classTrabEstrang"), 1, 2, 1, TpClassTrabEstrangToStr(estrangeiro.ClassTrabEstrang));
    campo(tcStr, QStringLiteral("casadoBr"), 1, 1, 1, estrangeiro.CasadoBr);
    campo(tcStr, QStringLiteral("filhosBr"), 1, 1, 1, estrangeiro.FilhosBr);
    Gerador.wGrupo(QStringLiteral("/trabEstrangeiro"));
}

void TeSocialEvento::GerarInfoDeficiencia(const TInfoDeficiencia& def, int variante) {
    // Six answers decide whether the group is written. infoCota and Observacao are not among them,
    // so a remark or a quota answer alone does not declare a disability. Once one of the six
    // differs from tpNao, all six are written, the negative ones included.
    if (def.DefFisica == tpNao && def.DefVisual == tpNao && def.DefAuditiva == tpNao && def.DefMental == tpNao &&
        def.DefIntelectual == tpNao && def.ReabReadap == tpNao)
        return;
    Gerador.wGrupo(QStringLiteral("infoDeficiencia"));
    campo(tcStr, QStringLiteral("defFisica"), 1, 1, 1, sn(def.DefFisica));
    campo(tcStr, QStringLiteral("defVisual"), 1, 1, 1, sn(def.DefVisual));
    campo(tcStr, QStringLiteral("defAuditiva"), 1, 1, 1, sn(def.DefAuditiva));
    campo(tcStr, QStringLiteral("defMental"), 1, 1, 1, sn(def.DefMental));
    campo(tcStr, QStringLiteral("defIntelectual"), 1, 1, 1, sn(def.DefIntelectual));
    campo(tcStr, QStringLiteral("reabReadap"), 1, 1, 1, sn(def.ReabReadap));
    // The quota answer is left out for a worker without a bond, variant 3, and is required for the
    // other variants.
    if (variante != 3) campo(tcStr, QStringLiteral("infoCota"), 1, 1, 1, sn(def.infoCota));
    campo(tcStr, QStringLiteral("observacao"), 1, 255, 0, def.Observacao);
    Gerador.wGrupo(QStringLiteral("/infoDeficiencia"));
}

void TeSocialEvento::GerarDependente(const TDependenteCollection& dependentes) {
    for (int i = 0; i < dependentes.Count(); ++i) {
        const TDependenteCollectionItem& d = dependentes.Items(i);
        Gerador.wGrupo(QStringLiteral("dependente"));
        campo(tcStr, QStringLiteral("tpDep"), 1, 2, 1, TpTpDepToStr(d.tpDep));
        campo(tcStr, QStringLiteral("nmDep"), 1, 70, 1, d.nmDep);
        campo(tcDat, QStringLiteral("dtNascto"), 10, 10, 1, d.dtNascto);
        campo(tcStr, QStringLiteral("cpfDep"), 11, 11, 0, d.cpfDep);
        campo(tcStr, QStringLiteral("depIRRF"), 1, 1, 1, sn(d.depIRRF));
        campo(tcStr, QStringLiteral("depSF"), 1, 1, 1, sn(d.depSF));
        campo(tcStr, QStringLiteral("incTrab"), 1, 1, 1, sn(d.incTrab));
        Gerador.wGrupo(QStringLiteral("/dependente"));
    }
    // The limit does not cut the list: the loop has already written every dependant. With 100
    // dependants there are 100 groups in the XML, and the count 100 is then handed over with the
    // limit 99.
    alertaLista(QStringLiteral("dependente"), dependentes.Count(), 99, QStringLiteral("Lista de Dependentes"));
}

void TeSocialEvento::GerarAposentadoria(const TAposentadoria& apos) {
    // Silence is used for "not retired": the group appears only for tpSim, so trabAposent is never
    // written with the negative answer.
    if (apos.TrabAposent != tpSim) return;
    Gerador.wGrupo(QStringLiteral("aposentadoria"));
    campo(tcStr, QStringLiteral("trabAposent"), 1, 1, 1, sn(apos.TrabAposent));
    Gerador.wGrupo(QStringLiteral("/aposentadoria"));
}

// The contato tags are written without a condition, even with no phone or e-mail. The four fields
// have minimum length 0 and occurrence 0, so none of them is demanded.
void TeSocialEvento::GerarContatoTrabalhador(const TContatoTrabalhador& contato) {
    Gerador.wGrupo(QStringLiteral("contato"));
    campo(tcStr, QStringLiteral("fonePrinc"), 0, 13, 0, contato.FonePrinc);
    campo(tcStr, QStringLiteral("foneAlternat"), 0, 13, 0, contato.FoneAlternat);
    campo(tcStr, QStringLiteral("emailPrinc"), 0, 60, 0, contato.EmailPrinc);
    campo(tcStr, QStringLiteral("emailAlternat"), 0, 60, 0, contato.EmailAlternat);
    Gerador.wGrupo(QStringLiteral("/contato"));
}

// ---- the bond and its contract ----

void TeSocialEvento::GerarVinculo(const TVinculo& vinculo, int variante) {
    Gerador.wGrupo(QStringLiteral("vinculo"));
    // A contract change, variant 3, reduces this group to tpRegPrev. Registration, regime,
    // contract, succession, leave and termination are all skipped, so an event using that variant
    // has to call GerarInfoContrato itself for the contract.
    if (variante != 3) {
        campo(tcStr, QStringLiteral("matricula"), 1, 30, 1, vinculo.Matricula);
        campo(tcStr, QStringLiteral("tpRegTrab"), 1, 1, 1, TpTpRegTrabToStr(vinculo.TpRegTrab));
    }
    campo(tcStr, QStringLiteral("tpRegPrev"), 1, 1, 1, TpTpRegPrevToStr(vinculo.TpRegPrev));
    if (variante != 3) {
        if (variante == 2 && !vinculo.NrRecInfPrelim.trimmed().isEmpty())
            campo(tcStr, QStringLiteral("nrRecInfPrelim"), 0, 40, 0, vinculo.NrRecInfPrelim);
        campo(tcStr, QStringLiteral("cadIni"), 1, 1, 1, sn(vinculo.cadIni));
        GerarInfoRegimeTrab(vinculo.InfoRegimeTrab);
        // The regime is passed along with the contract because the working hours inside
        // infoContrato depend on the kind of working day, which is stored in the regime record and
        // not in the contract.
        GerarInfoContrato(vinculo.InfoContrato, variante, vinculo.InfoRegimeTrab);
        // These writers can be called without a check: each returns at once when its own key field
        // is blank or its key date is invalid. The checks live in the methods, so a bond with no
        // succession, transfer, leave or termination gets none of those groups.
        GerarSucessaoVinc(vinculo.SucessaoVinc);
        GerarTransfDom(vinculo.transfDom);
        if (variante == 1 || variante == 2) {
            GerarAfastamento(vinculo.Afastamento);
            GerarDesligamento(vinculo.Desligamento);
        }
    }
    Gerador.wGrupo(QStringLiteral("/vinculo"));
}

// Both regimes are tried in turn and the data decides which appears: the union's CNPJ for the
// employee under the labour code, the appointment date for the public servant. With neither,
// infoRegimeTrab is written with nothing inside.
void TeSocialEvento::GerarInfoRegimeTrab(const TInfoRegimeTrab& regime) {
    Gerador.wGrupo(QStringLiteral("infoRegimeTrab"));
    GerarInfoCeletista(regime.InfoCeletista);
    GerarInfoEstatutario(regime.InfoEstatutario);
    Gerador.wGrupo(QStringLiteral("/infoRegimeTrab"));
}

void TeSocialEvento::GerarInfoCeletista(const TInfoCeletista& c) {
    // The union's CNPJ is the presence test for the whole group. Without it the admission date,
    // the FGTS option, the temporary work and the apprenticeship are not written either, however
    // completely they are filled in.
    if (c.cnpjSindCategProf.trimmed().isEmpty()) return;
    Gerador.wGrupo(QStringLiteral("infoCeletista"));
    campo(tcDat, QStringLiteral("dtAdm"), 10, 10, 1, c.DtAdm);
    campo(tcStr, QStringLiteral("tpAdmissao"), 1, 1, 1, TpTpAdmissaoToStr(c.TpAdmissao));
    campo(tcStr, QStringLiteral("indAdmissao"), 1, 1, 1, TpTpIndAdmissaoToStr(c.IndAdmissao));
    campo(tcStr, QStringLiteral("tpRegJor"), 1, 1, 1, TpTpRegJorToStr(c.TpRegJor));
    campo(tcStr, QStringLiteral("natAtividade"), 1, 1, 1, TpNatAtividadeToStr(c.NatAtividade));
    // The value is kept only within 1 to 12 and is padded to two digits, so 5 becomes "05". The 0
    // of an unset field is left out.
    if (c.dtBase >= 1 && c.dtBase <= 12) campo(tcStr, QStringLiteral("dtBase"), 0, 2, 0, Poem_Zeros(qint64(c.dtBase), 2));
    campo(tcStr, QStringLiteral("cnpjSindCategProf"), 14, 14, 1, c.cnpjSindCategProf);

    Gerador.wGrupo(QStringLiteral("FGTS"));
    const QString opcao = TpOpcFGTSToStr(c.FGTS.OpcFGTS);
    campo(tcStr, QStringLiteral("opcFGTS"), 1, 1, 1, opcao);
    // The option date accompanies only the code "1". The comparison uses the text just written to
    // opcFGTS, which keeps the date and the code consistent.
    if (opcao == u"1") campo(tcDat, QStringLiteral("dtOpcFGTS"), 0, 10, 0, c.FGTS.DtOpcFGTS);
    Gerador.wGrupo(QStringLiteral("/FGTS"));

    const TTrabTemporario& t = c.TrabTemporario;
    // A legal hypothesis above 0 marks the contract as temporary work. At 0 the justification, the
    // client company and the substituted workers are all skipped.
    if (t.hipLeg > 0) {
        Gerador.wGrupo(QStringLiteral("trabTemporario"));
        campo(tcInt, QStringLiteral("hipLeg"), 1, 1, 1, qint64(t.hipLeg));
        campo(tcStr, QStringLiteral("justContr"), 1, 999, 1, t.justContr);
        campo(tcInt, QStringLiteral("tpInclContr"), 1, 1, 1, TpInclContrToStr(t.tpinclContr));
        Gerador.wGrupo(QStringLiteral("ideTomadorServ"));
        campo(tcStr, QStringLiteral("tpInsc"), 1, 1, 1, TpTpInscToStr(t.IdeTomadorServ.TpInsc));
        campo(tcStr, QStringLiteral("nrInsc"), 1, 15, 1, t.IdeTomadorServ.NrInsc);
        // ideEstabVinc lies inside ideTomadorServ and must be written before that group is closed.
        // Its registration number decides whether it appears, while the client company's own two
        // fields are required whenever the contract is temporary.
        if (!t.IdeTomadorServ.ideEstabVinc.NrInsc.trimmed().isEmpty()) {
            Gerador.wGrupo(QStringLiteral("ideEstabVinc"));
            campo(tcStr, QStringLiteral("tpInsc"), 1, 1, 1, TpTpInscToStr(t.IdeTomadorServ.ideEstabVinc.TpInsc));
            campo(tcStr, QStringLiteral("nrInsc"), 1, 15, 1, t.IdeTomadorServ.ideEstabVinc.NrInsc);
            Gerador.wGrupo(QStringLiteral("/ideEstabVinc"));
        }
        Gerador.wGrupo(QStringLiteral("/ideTomadorServ"));
        for (int i = 0; i < t.IdeTrabSubstituido.Count(); ++i) {
            Gerador.wGrupo(QStringLiteral("ideTrabSubstituido"));
            campo(tcStr, QStringLiteral("cpfTrabSubst"), 11, 11, 1, t.IdeTrabSubstituido.Items(i).CpfTrabSubst);
            Gerador.wGrupo(QStringLiteral("/ideTrabSubstituido"));
        }
        alertaLista(QStringLiteral("ideTrabSubstituido"), t.IdeTrabSubstituido.Count(), 9,
                    QStringLiteral("Lista de Trabalhadores Substituido"));
        Gerador.wGrupo(QStringLiteral("/trabTemporario"));
    }
    GerarAprend(c.aprend);
    Gerador.wGrupo(QStringLiteral("/infoCeletista"));
}

void TeSocialEvento::GerarAprend(const TAprend& aprend) {
    // An apprentice is recognised by the registration number of the hiring entity; the kind of
    // registration alone does not produce the group. GerarInfoCeletista calls this for every
    // labour-code bond and relies on this check.
    if (aprend.NrInsc.trimmed().isEmpty()) return;
    Gerador.wGrupo(QStringLiteral("aprend"));
    campo(tcStr, QStringLiteral("tpInsc"), 1, 1, 1, TpTpInscToStr(aprend.TpInsc));
    campo(tcStr, QStringLiteral("nrInsc"), 1, 15, 1, aprend.NrInsc);
    Gerador.wGrupo(QStringLiteral("/aprend"));
}

void TeSocialEvento::GerarInfoEstatutario(const TInfoEstatutario& e) {
    // The appointment date decides whether the group exists. The dates of taking office and of
    // starting work are optional and do not replace it.
    if (!e.DtNomeacao.isValid()) return;
    Gerador.wGrupo(QStringLiteral("infoEstatutario"));
    campo(tcStr, QStringLiteral("indProvim"), 1, 1, 1, TpIndProvimToStr(e.IndProvim));
    campo(tcStr, QStringLiteral("tpProv"), 1, 2, 1, TpTpProvToStr(e.TpProv));
    campo(tcDat, QStringLiteral("dtNomeacao"), 10, 10, 1, e.DtNomeacao);
    campo(tcDat, QStringLiteral("dtPosse"), 10, 10, 0, e.DtPosse);
    campo(tcDat, QStringLiteral("dtExercicio"), 10, 10, 0, e.DtExercicio);
    const QString plano = TpPlanRPToStr(e.tpPlanRP_);
    // "0" means that no pension plan applies and the element is then left out. The other codes are
    // written.
    if (plano != u"0") campo(tcInt, QStringLiteral("tpPlanRP"), 0, 1, 0, plano);
    if (!e.infoDecJud.nrProcJud.trimmed().isEmpty()) {
        Gerador.wGrupo(QStringLiteral("infoDecJud"));
        campo(tcStr, QStringLiteral("nrProcJud"), 1, 20, 1, e.infoDecJud.nrProcJud);
        Gerador.wGrupo(QStringLiteral("/infoDecJud"));
    }
    Gerador.wGrupo(QStringLiteral("/infoEstatutario"));
}

// Pay, duration and workplace always get their tags, whatever the data; hours, unions, court
// permit and notes appear only when there is something to write. The order of the blocks is the
// order in the XML, so a new group has to be inserted at its place in the layout.
void TeSocialEvento::GerarInfoContrato(const TInfoContrato& c, int variante, const TInfoRegimeTrab& regime,
                                      const std::function<void()>& gruposfinais) {
    Gerador.wGrupo(QStringLiteral("infoContrato"));
    campo(tcStr, QStringLiteral("codCargo"), 0, 30, 0, c.CodCargo);
    campo(tcStr, QStringLiteral("codFuncao"), 0, 30, 0, c.CodFuncao);
    // Category 0 becomes an empty text in a required field, so an unset category is not written as
    // the code "0".
    campo(tcStr, QStringLiteral("codCateg"), 1, 3, 1, c.CodCateg == 0 ? QString() : QString::number(c.CodCateg));
    campo(tcStr, QStringLiteral("codCarreira"), 0, 30, 0, c.codCarreira);
    campo(tcDat, QStringLiteral("dtIngrCarr"), 0, 10, 0, c.dtIngrCarr);

    Gerador.wGrupo(QStringLiteral("remuneracao"));
    const QString unidade = TpUndSalFixoToStr(c.Remuneracao.UndSalFixo);
    campo(tcDe2, QStringLiteral("vrSalFx"), 1, 14, 1, c.Remuneracao.VrSalFx);
    campo(tcStr, QStringLiteral("undSalFixo"), 1, 1, 1, unidade);
    // The description of variable pay is written only with unit code "6" or "7". For a monthly or
    // hourly unit with another code, a text left in the record is ignored.
    if (unidade == u"6" || unidade == u"7") campo(tcStr, QStringLiteral("dscSalVar"), 0, 255, 0, c.Remuneracao.DscSalVar);
    Gerador.wGrupo(QStringLiteral("/remuneracao"));

    Gerador.wGrupo(QStringLiteral("duracao"));
    const QString tipo = TpTpContrToStr(c.Duracao.TpContr);
    campo(tcStr, QStringLiteral("tpContr"), 1, 1, 1, tipo);
    // The end date and the clause belong to contract type "2" alone. The clause is further limited
    // to variants 1 and 2: a contract change has none, in line with LerInfoContratoIni, which does
    // not read it in that case.
    if (tipo == u"2") {
        campo(tcDat, QStringLiteral("dtTerm"), 10, 10, 0, c.Duracao.dtTerm);
        if (variante == 1 || variante == 2) campo(tcStr, QStringLiteral("clauAssec"), 1, 1, 0, sn(c.Duracao.clauAssec));
    }
    Gerador.wGrupo(QStringLiteral("/duracao"));

    Gerador.wGrupo(QStringLiteral("localTrabalho"));
    const TLocalTrabGeral& geral = c.LocalTrabalho.LocalTrabGeral;
    // The two workplaces are tested separately: the general one by its registration number, the
    // domestic one by its kind of street. A domestic address without a street kind is not written
    // even if the rest of it is complete.
    if (!geral.NrInsc.trimmed().isEmpty()) {
        Gerador.wGrupo(QStringLiteral("localTrabGeral"));
        campo(tcStr, QStringLiteral("tpInsc"), 1, 1, 1, TpTpInscToStr(geral.TpInsc));
        campo(tcStr, QStringLiteral("nrInsc"), 1, 15, 1, geral.NrInsc);
        campo(tcStr, QStringLiteral("descComp"), 0, 80, 0, geral.DescComp);
        Gerador.wGrupo(QStringLiteral("/localTrabGeral"));
    }
    const TLocalTrabDom& dom = c.LocalTrabalho.LocalTrabDom;
    if (!dom.TpLograd.trimmed().isEmpty()) {
        Gerador.wGrupo(QStringLiteral("localTrabDom"));
        campo(tcStr, QStringLiteral("tpLograd"), 1, 4, 1, dom.TpLograd);
        campo(tcStr, QStringLiteral("dscLograd"), 1, 80, 1, dom.DscLograd);
        campo(tcStr, QStringLiteral("nrLograd"), 1, 10, 1, dom.NrLograd);
        campo(tcStr, QStringLiteral("complemento"), 0, 30, 0, dom.Complemento);
        campo(tcStr, QStringLiteral("bairro"), 0, 60, 0, dom.Bairro);
        campo(tcStr, QStringLiteral("cep"), 1, 8, 1, dom.Cep);
        campo(tcStr, QStringLiteral("codMunic"), 7, 7, 1, dom.CodMunic == 0 ? QString() : QString::number(dom.CodMunic));
        campo(tcStr, QStringLiteral("uf"), 2, 2, 1, TpufToStr(dom.Uf));
        Gerador.wGrupo(QStringLiteral("/localTrabDom"));
    }
    Gerador.wGrupo(QStringLiteral("/localTrabalho"));

    // Hours are written only for workers subject to fixed hours, as stated in the regime passed by
    // the caller. For another kind of day the group is skipped even when horario has entries, so a
    // contract change needs a regime record with TpRegJor set.
    if (regime.InfoCeletista.TpRegJor == rjSubmetidosHorarioTrabalho) {
        const THorContratual& h = c.HorContratual;
        Gerador.wGrupo(QStringLiteral("horContratual"));
        campo(tcDe2, QStringLiteral("qtdHrsSem"), 0, 4, 0, h.QtdHrsSem);
        const QString jornada = TpTpJornadaToStr(h.TpJornada);
        campo(tcStr, QStringLiteral("tpJornada"), 1, 1, 1, jornada);
        // The free description accompanies journey code "9" only; the other codes are written
        // without it.
        if (jornada == u"9") campo(tcStr, QStringLiteral("dscTpJorn"), 0, 100, 0, h.DscTpJorn);
        campo(tcStr, QStringLiteral("tmpParc"), 1, 1, 1, TpTmpParcToStr(h.tmpParc));
        for (int i = 0; i < h.horario.Count(); ++i) {
            Gerador.wGrupo(QStringLiteral("horario"));
            campo(tcStr, QStringLiteral("dia"), 1, 1, 1, TpTpDiaToStr(h.horario.Items(i).Dia));
            campo(tcStr, QStringLiteral("codHorContrat"), 1, 30, 1, h.horario.Items(i).CodHorContrat);
            Gerador.wGrupo(QStringLiteral("/horario"));
        }
        alertaLista(QStringLiteral("horario"), h.horario.Count(), 99,
                    QStringLiteral("Lista de Diárias do Horário Contatual"));
        Gerador.wGrupo(QStringLiteral("/horContratual"));
    }
    for (int i = 0; i < c.FiliacaoSindical.Count(); ++i) {
        Gerador.wGrupo(QStringLiteral("filiacaoSindical"));
        campo(tcStr, QStringLiteral("cnpjSindTrab"), 1, 14, 1, c.FiliacaoSindical.Items(i).CnpjSindTrab);
        Gerador.wGrupo(QStringLiteral("/filiacaoSindical"));
    }
    // Only two unions fit the limit, far fewer than the 99 of the other lists in this contract. As
    // there, further entries are still written and just the count is reported.
    alertaLista(QStringLiteral("filiacaoSindical"), c.FiliacaoSindical.Count(), 2,
                QStringLiteral("Lista de Filiação Sindical"));
    if (!c.AlvaraJudicial.NrProcJud.trimmed().isEmpty()) {
        Gerador.wGrupo(QStringLiteral("alvaraJudicial"));
        campo(tcStr, QStringLiteral("nrProcJud"), 1, 20, 1, c.AlvaraJudicial.NrProcJud);
        Gerador.wGrupo(QStringLiteral("/alvaraJudicial"));
    }
    for (int i = 0; i < c.observacoes.Count(); ++i) {
        Gerador.wGrupo(QStringLiteral("observacoes"));
        campo(tcStr, QStringLiteral("observacao"), 1, 255, 1, c.observacoes.Items(i).observacao);
        Gerador.wGrupo(QStringLiteral("/observacoes"));
    }
    alertaLista(QStringLiteral("observacoes"), c.observacoes.Count(), 99, QStringLiteral("Lista de Observações"));
    // The check is needed because the parameter defaults to an empty std::function, and calling an
    // empty one throws std::bad_function_call. The call comes before the closing tag so that the
    // event's own groups become the last children of infoContrato.
    if (gruposfinais) gruposfinais();
    Gerador.wGrupo(QStringLiteral("/infoContrato"));
}

void TeSocialEvento::GerarSucessaoVinc(const TSucessaoVinc& s) {
    // The previous employer's CNPJ decides the group. Once it is present the transfer date is
    // required, while the old registration and the remark stay optional.
    if (s.cnpjEmpregAnt.trimmed().isEmpty()) return;
    Gerador.wGrupo(QStringLiteral("sucessaoVinc"));
    campo(tcStr, QStringLiteral("cnpjEmpregAnt"), 14, 14, 1, s.cnpjEmpregAnt);
    campo(tcStr, QStringLiteral("matricAnt"), 0, 30, 0, s.MatricAnt);
    campo(tcDat, QStringLiteral("dtTransf"), 10, 10, 1, s.dtTransf);
    campo(tcStr, QStringLiteral("observacao"), 0, 255, 0, s.Observacao);
    Gerador.wGrupo(QStringLiteral("/sucessaoVinc"));
}

void TeSocialEvento::GerarTransfDom(const TtransfDom& t) {
    // Same pattern as GerarSucessaoVinc, keyed on the CPF of the person replaced instead of a
    // CNPJ.
    if (t.cpfSubstituido.trimmed().isEmpty()) return;
    Gerador.wGrupo(QStringLiteral("transfDom"));
    campo(tcStr, QStringLiteral("cpfSubstituido"), 11, 11, 1, t.cpfSubstituido);
    campo(tcStr, QStringLiteral("matricAnt"), 0, 30, 0, t.matricAnt);
    campo(tcDat, QStringLiteral("dtTransf"), 10, 10, 1, t.dtTransf);
    Gerador.wGrupo(QStringLiteral("/transfDom"));
}

void TeSocialEvento::GerarAfastamento(const TAfastamento& a) {
    // The start date decides the group: a reason code without a valid date writes nothing.
    if (!a.DtIniAfast.isValid()) return;
    Gerador.wGrupo(QStringLiteral("afastamento"));
    campo(tcDat, QStringLiteral("dtIniAfast"), 10, 10, 1, a.DtIniAfast);
    campo(tcStr, QStringLiteral("codMotAfast"), 1, 2, 1, TpMotivosAfastamentoToStr(a.codMotAfast));
    Gerador.wGrupo(QStringLiteral("/afastamento"));
}

void TeSocialEvento::GerarDesligamento(const TDesligamento& d) {
    if (!d.DtDeslig.isValid()) return;
    Gerador.wGrupo(QStringLiteral("desligamento"));
    campo(tcDat, QStringLiteral("dtDeslig"), 10, 10, 1, d.DtDeslig);
    Gerador.wGrupo(QStringLiteral("/desligamento"));
}

// Takes the same record as GerarEnderecoBrasil, yet the complement goes out as "complem" instead
// of "complemento". Unlike that method, it also writes nothing when the kind of street is blank.
void TeSocialEvento::GerarLocalTrabInterm(const TBrasil& local) {
    if (local.TpLograd.trimmed().isEmpty()) return;
    Gerador.wGrupo(QStringLiteral("localTrabInterm"));
    campo(tcStr, QStringLiteral("tpLograd"), 1, 4, 1, local.TpLograd);
    campo(tcStr, QStringLiteral("dscLograd"), 1, 80, 1, local.DscLograd);
    campo(tcStr, QStringLiteral("nrLograd"), 1, 10, 1, local.NrLograd);
    campo(tcStr, QStringLiteral("complem"), 0, 30, 0, local.Complemento);
    campo(tcStr, QStringLiteral("bairro"), 0, 60, 0, local.Bairro);
    campo(tcStr, QStringLiteral("cep"), 1, 8, 1, local.Cep);
    campo(tcStr, QStringLiteral("codMunic"), 7, 7, 1, local.CodMunic == 0 ? QString() : QString::number(local.CodMunic));
    campo(tcStr, QStringLiteral("uf"), 2, 2, 1, TpufToStr(local.UF));
    Gerador.wGrupo(QStringLiteral("/localTrabInterm"));
}

void TeSocialEvento::GerarQuarentena(const TQuarentena& q) {
    if (!q.dtFimQuar.isValid()) return;
    Gerador.wGrupo(QStringLiteral("quarentena"));
    campo(tcDat, QStringLiteral("dtFimQuar"), 10, 10, 1, q.dtFimQuar);
    Gerador.wGrupo(QStringLiteral("/quarentena"));
}

// ---- health, issuers and payments ----

void TeSocialEvento::GerarEmitente(const TEmitente& emitente) {
    Gerador.wGrupo(QStringLiteral("emitente"));
    campo(tcStr, QStringLiteral("nmEmit"), 1, 70, 1, emitente.nmEmit);
    campo(tcStr, QStringLiteral("ideOC"), 1, 1, 1, TpIdeOCToStr(emitente.ideOC));
    campo(tcStr, QStringLiteral("nrOc"), 1, 14, 1, emitente.nrOc);
    campo(tcStr, QStringLiteral("ufOC"), 2, 2, 0, emitente.ufOC);
    Gerador.wGrupo(QStringLiteral("/emitente"));
}

// Makes no check of its own and always writes the group. Whether there is an exposure to declare
// is for the caller to decide, as GerarIdeEstabLot does with infoAgNocivoInst().
void TeSocialEvento::GerarInfoAgNocivo(const TInfoAgNocivo& agente) {
    Gerador.wGrupo(QStringLiteral("infoAgNocivo"));
    campo(tcStr, QStringLiteral("grauExp"), 1, 1, 1, TpGrauExpToStr(agente.grauExp));
    Gerador.wGrupo(QStringLiteral("/infoAgNocivo"));
}

void TeSocialEvento::GerarIdePais(const TIdePais& pais) {
    Gerador.wGrupo(QStringLiteral("idePais"));
    campo(tcStr, QStringLiteral("codPais"), 1, 3, 1, pais.codPais);
    campo(tcStr, QStringLiteral("indNIF"), 1, 1, 1, TpIndNIFToStr(pais.indNIF));
    campo(tcStr, QStringLiteral("nifBenef"), 1, 20, 0, pais.nifBenef);
    Gerador.wGrupo(QStringLiteral("/idePais"));
}

// Not the same as GerarEnderecoExterior: there is no country, the street number is optional and
// the complement is named "complem". The country goes in a separate group, idePais.
void TeSocialEvento::GerarEndExt(const TEndExt& e) {
    Gerador.wGrupo(QStringLiteral("endExt"));
    campo(tcStr, QStringLiteral("dscLograd"), 1, 80, 1, e.dscLograd);
    campo(tcStr, QStringLiteral("nrLograd"), 1, 10, 0, e.nrLograd);
    campo(tcStr, QStringLiteral("complem"), 1, 30, 0, e.complem);
    campo(tcStr, QStringLiteral("bairro"), 1, 60, 0, e.bairro);
    campo(tcStr, QStringLiteral("nmCid"), 1, 50, 1, e.nmCid);
    campo(tcStr, QStringLiteral("codPostal"), 1, 12, 0, e.codPostal);
    Gerador.wGrupo(QStringLiteral("/endExt"));
}

// One group per item, under the name the caller gives. The tag also ends the description of the
// list, so "detVerbas" is reported as "Lista de detVerbas". More than 200 items are still written
// in full.
void TeSocialEvento::GerarItensRemun(const TRubricaCollection& itens, const QString& tag) {
    for (int i = 0; i < itens.Count(); ++i) {
        const TRubricaCollectionItem& r = itens.Items(i);
        Gerador.wGrupo(tag);
        GerarCamposRubrica(r);
        Gerador.wGrupo(u'/' + tag);
    }
    alertaLista(tag, itens.Count(), 200, QStringLiteral("Lista de ") + tag);
}

// Only the item code, its table and the total value are required; quantity, factor and unit value
// are optional. Nothing is opened or closed here, so the caller can place further fields before or
// after these in the same group.
void TeSocialEvento::GerarCamposRubrica(const TRubricaCollectionItem& r) {
    campo(tcStr, QStringLiteral("codRubr"), 1, 30, 1, r.codRubr);
    campo(tcStr, QStringLiteral("ideTabRubr"), 1, 8, 1, r.ideTabRubr);
    campo(tcDe2, QStringLiteral("qtdRubr"), 1, 6, 0, r.qtdRubr);
    campo(tcDe2, QStringLiteral("fatorRubr"), 1, 5, 0, r.fatorRubr);
    campo(tcDe2, QStringLiteral("vrUnit"), 1, 14, 0, r.vrUnit);
    campo(tcDe2, QStringLiteral("vrRubr"), 1, 14, 1, r.vrRubr);
}

void TeSocialEvento::GerarIdeEstabLot(TideEstabLotCollection& lotacoes) {
    for (int i = 0; i < lotacoes.Count(); ++i) {
        TideEstabLotItem& l = lotacoes.Items(i);
        Gerador.wGrupo(QStringLiteral("ideEstabLot"));
        campo(tcInt, QStringLiteral("tpInsc"), 1, 1, 1, TpTpInscToStr(l.tpInsc));
        campo(tcStr, QStringLiteral("nrInsc"), 1, 15, 1, l.nrInsc);
        campo(tcStr, QStringLiteral("codLotacao"), 1, 30, 1, l.codLotacao);
        GerarItensRemun(l.detVerbas, QStringLiteral("detVerbas"));
        // The three optional records are asked for with their Inst() method before being fetched,
        // as in GerarAliqGilRat. The collection is passed without const because its items reach
        // these records through accessor methods.
        if (l.infoSaudeColetInst()) GerarInfoSaudeColet(l.infoSaudeColet());
        if (l.infoAgNocivoInst()) GerarInfoAgNocivo(l.infoAgNocivo());
        if (l.infoSimplesInst()) GerarInfoSimples(l.infoSimples());
        Gerador.wGrupo(QStringLiteral("/ideEstabLot"));
    }
    alertaLista(QStringLiteral("ideEstabLot"), lotacoes.Count(), 24,
                QStringLiteral("Lista de Identificação de Estabecimentos/Lotação"));
}

// Two nested lists: health plan operators, and under each one the dependants it covers. The
// holder's own share is vrPgTit on the operator, and each dependant's share is vlrPgDep on its
// detPlano.
void TeSocialEvento::GerarInfoSaudeColet(const TInfoSaudeColet& saude) {
    Gerador.wGrupo(QStringLiteral("infoSaudeColet"));
    for (int i = 0; i < saude.detOper.Count(); ++i) {
        const TDetOperCollectionItem& o = saude.detOper.Items(i);
        Gerador.wGrupo(QStringLiteral("detOper"));
        campo(tcStr, QStringLiteral("cnpjOper"), 14, 14, 1, o.cnpjOper);
        campo(tcStr, QStringLiteral("regANS"), 1, 6, 1, o.regANS);
        campo(tcDe2, QStringLiteral("vrPgTit"), 1, 14, 1, o.vrPgTit);
        for (int j = 0; j < o.detPlano.Count(); ++j) {
            const TDetPlanoCollectionItem& p = o.detPlano.Items(j);
            Gerador.wGrupo(QStringLiteral("detPlano"));
            campo(tcStr, QStringLiteral("tpDep"), 1, 2, 1, TpTpDepToStr(p.tpDep));
            campo(tcStr, QStringLiteral("cpfDep"), 11, 11, 0, p.cpfDep);
            campo(tcStr, QStringLiteral("nmDep"), 1, 70, 1, p.nmDep);
            campo(tcDat, QStringLiteral("dtNascto"), 10, 10, 1, p.dtNascto);
            campo(tcDe2, QStringLiteral("vlrPgDep"), 1, 14, 1, p.vlrPgDep);
            Gerador.wGrupo(QStringLiteral("/detPlano"));
        }
        // Checked once per operator, so the limit of 99 applies to each operator's dependants and
        // not to their total. Three operators with 50 dependants each stay within it although
        // there are 150 in all.
        alertaLista(QStringLiteral("detPlano"), o.detPlano.Count(), 99, QStringLiteral("Lista de Informações do Dependentes"));
        Gerador.wGrupo(QStringLiteral("/detOper"));
    }
    alertaLista(QStringLiteral("detOper"), saude.detOper.Count(), 99, QStringLiteral("Lista de Detalhamento de valores"));
    Gerador.wGrupo(QStringLiteral("/infoSaudeColet"));
}

void TeSocialEvento::GerarInfoSimples(const TinfoSimples& simples) {
    // idsNenhum means there is nothing to declare, so the record may exist and still produce no
    // group.
    if (simples.indSimples == idsNenhum) return;
    Gerador.wGrupo(QStringLiteral("infoSimples"));
    // The code is the numeric value of the enumerator itself, with no conversion function in
    // between. Reordering the enumeration or inserting a value in its middle would change what is
    // written in the XML.
    campo(tcStr, QStringLiteral("indSimples"), 1, 1, 1, QString::number(int(simples.indSimples)));
    Gerador.wGrupo(QStringLiteral("/infoSimples"));
}

void TeSocialEvento::GerarInfoMV(const TInfoMV& mv) {
    // Only these three indicators produce the group. With any other value the pay received from
    // other employers is dropped too, even if the list has entries.
    if (mv.indMV != imvDescontadaempregador && mv.indMV != imvDescontadaoutras && mv.indMV != imvSobrelimite) return;
    Gerador.wGrupo(QStringLiteral("infoMV"));
    campo(tcStr, QStringLiteral("indMV"), 1, 1, 1, TpIndMVToStr(mv.indMV));
    for (int i = 0; i < mv.remunOutrEmpr.Count(); ++i) {
        const TRemunOutrEmprCollectionItem& r = mv.remunOutrEmpr.Items(i);
        // Pay from another employer counts only when it is above zero. Of the values 1500.00, 0.00
        // and -20.00 just the first gets a remunOutrEmpr group.
        if (r.vlrRemunOE.zero() || r.vlrRemunOE.negativo()) continue;
        Gerador.wGrupo(QStringLiteral("remunOutrEmpr"));
        campo(tcStr, QStringLiteral("tpInsc"), 1, 1, 1, TpTpInscToStr(r.tpInsc));
        campo(tcStr, QStringLiteral("nrInsc"), 1, 15, 1, r.nrInsc);
        campo(tcStr, QStringLiteral("codCateg"), 1, 3, 1, QString::number(r.codCateg));
        campo(tcDe2, QStringLiteral("vlrRemunOE"), 1, 14, 1, r.vlrRemunOE);
        Gerador.wGrupo(QStringLiteral("/remunOutrEmpr"));
    }
    // The limit counts every item, written or not.
    alertaLista(QStringLiteral("remunOutrEmpr"), mv.remunOutrEmpr.Count(), 10,
                QStringLiteral("Lista de Informações de Remuneração"));
    Gerador.wGrupo(QStringLiteral("/infoMV"));
}

void TeSocialEvento::GerarProcJudTrab(const TProcJudTrabCollection& processos, bool tributo) {
    for (int i = 0; i < processos.Count(); ++i) {
        const TProcJudTrabCollectionItem& p = processos.Items(i);
        Gerador.wGrupo(QStringLiteral("procJudTrab"));
        // Some groups of this name carry no kind of tax; a caller writing one passes tributo as
        // false, and nrProcJud becomes the first element.
        if (tributo) campo(tcStr, QStringLiteral("tpTrib"), 1, 1, 1, TpTpTributoToStr(p.tpTrib));
        campo(tcStr, QStringLiteral("nrProcJud"), 1, 20, 1, p.nrProcJud);
        campo(tcStr, QStringLiteral("codSusp"), 1, 14, 1, QString::number(p.codSusp));
        Gerador.wGrupo(QStringLiteral("/procJudTrab"));
    }
    alertaLista(QStringLiteral("procJudTrab"), processos.Count(), 99, QStringLiteral("Lista de Processos Judiciais"));
}

// Like GerarItensRemun, it serves several group names, and the tag is reused in the description of
// the list. The beneficiary's birth date is optional; CPF, name and value are required.
void TeSocialEvento::GerarPensaoAlim(const TPensaoAlimCollection& pensoes, const QString& tag) {
    for (int i = 0; i < pensoes.Count(); ++i) {
        const TPensaoAlimCollectionItem& p = pensoes.Items(i);
        Gerador.wGrupo(tag);
        campo(tcStr, QStringLiteral("cpfBenef"), 11, 11, 1, p.cpfBenef);
        campo(tcDat, QStringLiteral("dtNasctoBenef"), 10, 10, 0, p.dtNasctoBenef);
        campo(tcStr, QStringLiteral("nmBenefic"), 1, 70, 1, p.nmBenefic);
        campo(tcDe2, QStringLiteral("vlrPensao"), 1, 14, 1, p.vlrPensao);
        Gerador.wGrupo(u'/' + tag);
    }
    alertaLista(tag, pensoes.Count(), 99, QStringLiteral("Lista de ") + tag);
}

// The series is the only optional field of an invoice. The gross value and the three deducted
// contributions are required, so they are passed for every invoice, including those where a
// contribution is zero.
void TeSocialEvento::GerarNfs(const TNfsColecao& notas) {
    for (int i = 0; i < notas.Count(); ++i) {
        const TNfsItem& n = notas.Items(i);
        Gerador.wGrupo(QStringLiteral("nfs"));
        campo(tcStr, QStringLiteral("serie"), 1, 5, 0, n.serie);
        campo(tcStr, QStringLiteral("nrDocto"), 1, 20, 1, n.nrDocto);
        campo(tcDat, QStringLiteral("dtEmisNF"), 10, 10, 1, n.dtEmisNF);
        campo(tcDe2, QStringLiteral("vlrBruto"), 1, 14, 1, n.vlrBruto);
        campo(tcDe2, QStringLiteral("vrCPDescPR"), 1, 14, 1, n.vrCPDescPR);
        campo(tcDe2, QStringLiteral("vrRatDescPR"), 1, 14, 1, n.vrRatDescPR);
        campo(tcDe2, QStringLiteral("vrSenarDesc"), 1, 14, 1, n.vrSenarDesc);
        Gerador.wGrupo(QStringLiteral("/nfs"));
    }
    alertaLista(QStringLiteral("nfs"), notas.Count(), 9999, QStringLiteral("Lista de Notas Fiscais"));
}
