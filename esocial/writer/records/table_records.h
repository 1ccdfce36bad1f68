/*
 * Holds event data as plain values, with no logic beyond creating optional groups. Records nest in
 * two ways: a plain member exists as long as its holder, while an Opcional member is private and
 * reached through a pair of accessors. Repeated groups are Colecao lists, some of them optional as
 * a whole. Enum and int members start at a declared value, so a new record has no undefined code.
 * Nothing here checks one field against another; callers keep related fields in agreement.
 */
#pragma once
#include "esocial/writer/core/conversions.h"
#include "esocial/writer/records/colecao.h"
#include "esocial/writer/records/esocial_code_lists.h"
#include "esocial/writer/records/shared_records.h"

#include <QDate>
#include <QString>

#include <memory>

// The records of the table, risk, remuneration and termination events. Besides the members created
// with their holder they have optional groups: absent until their property is first read, which creates
// the group and keeps it; the test named after the property plus "Inst" says whether it exists without
// creating it, so that a writer can leave an untouched group out.

template <class T>
class Opcional {
public:
    // make_unique value-initialises the group, so it starts with the defaults its type declares.
    // Later calls return the same object, and since it lives on the heap, a reference to it
    // survives a move of the holder. There is no const form: code with a const record can only ask
    // existe().
    T& obter() {
        if (!valor_) valor_ = std::make_unique<T>();
        return *valor_;
    }
    bool existe() const { return valor_ != nullptr; }

private:
    // Sole ownership makes a holder movable but not copyable. This spreads to records with an
    // Opcional member, such as TAliqGilRat, and on to TFatRiscoItem through its epcEpi.
    std::unique_ptr<T> valor_;
};

// ---- rates and processes ----

struct TProcesso {
    QString nrProc;
    QString codSusp;
};
struct TProcAdmJudRat : TProcesso {
    tpTpProc tpProc = tpAdministrativo;
};
struct TProcAdmJudFap : TProcesso {
    tpTpProc tpProc = tpAdministrativo;
};
struct TAliqGilRat {
    tpAliqRat AliqRat = arat1;
    DecimalExato Fap;
    DecimalExato AliqRatAjust;
    // Even a look such as ProcAdmJudRat().nrProc.isEmpty() creates the group: procAdmJudRatInst()
    // is true from then on, with tpProc at tpAdministrativo. Test first, read second.
    TProcAdmJudRat& ProcAdmJudRat() { return procAdmJudRat_.obter(); }
    bool procAdmJudRatInst() const { return procAdmJudRat_.existe(); }
    TProcAdmJudFap& ProcAdmJudFap() { return procAdmJudFap_.obter(); }
    bool procAdmJudFapInst() const { return procAdmJudFap_.existe(); }

private:
    Opcional<TProcAdmJudRat> procAdmJudRat_;
    Opcional<TProcAdmJudFap> procAdmJudFap_;
};

// ---- environments, risk factors and protection ----

struct TInfoAtiv {
    QString dscAtivDes;
};
struct TEpcCollectionItem {
    QString dscEpc;
    tpSimNao eficEpc = tpSim;
};
using TEpcCollection = Colecao<TEpcCollectionItem>;
struct TEpiCollectionItem {
    QString caEPI;
    // These six answers start at tpSim, so an item added and left alone says yes to each; a no has
    // to be set.
    tpSimNao eficEpi = tpSim, medProtecao = tpSim, condFuncto = tpSim, przValid = tpSim, periodicTroca = tpSim,
             higienizacao = tpSim;
};
using TEpiCollection = Colecao<TEpiCollectionItem>;
struct TEpcEpi {
    tpUtilizEPC utilizEPC = uEPCNaoAplica;
    tpUtilizEPI utilizEPI = uEPINaoAplica;
    TEpcCollection& epc() { return epc_.obter(); }
    bool epcInst() const { return epc_.existe(); }
    TEpiCollection& epi() { return epi_.obter(); }
    bool epiInst() const { return epi_.existe(); }

private:
    // Wrapping the whole list keeps two states apart: no list, and a list that was created but
    // holds no items. A bare call of epc() is enough to reach the second.
    Opcional<TEpcCollection> epc_;
    Opcional<TEpiCollection> epi_;
};
struct TFatRiscoItem {
    QString codFatRis, intConc, tecMedicao;
    TEpcEpi epcEpi;
};
using TFatRiscoCollection = Colecao<TFatRiscoItem>;
struct TInfoAmbItem {
    QString codAmb;
    TInfoAtiv InfoAtiv;
    TFatRiscoCollection FatRisco;
    // A plain member, so it exists from the start and has no Inst test. It is separate from the
    // lists inside the epcEpi of a FatRisco item.
    TEpiCollection EPI;
};
using TInfoAmbCollection = Colecao<TInfoAmbItem>;
struct TInfoAgNocivo {
    tpGrauExp grauExp = ge1;
};

// ---- pay items, establishments and lotations ----

struct TRubricaCollectionItem {
    QString matricula, codRubr, ideTabRubr;
    DecimalExato qtdRubr, fatorRubr, vrUnit, vrRubr;
};
using TRubricaCollection = Colecao<TRubricaCollectionItem>;
struct TinfoSimples {
    tpIndSimples indSimples = idsNenhum;
};
struct TDetPlanoCollectionItem {
    tpTpDep tpDep = tdConjuge;
    QString cpfDep;
    QDate dtNascto;
    QString nmDep;
    DecimalExato vlrPgDep;
};
using TDetPlanoCollection = Colecao<TDetPlanoCollectionItem>;
struct TDetOperCollectionItem {
    QString cnpjOper, regANS;
    DecimalExato vrPgTit;
    TDetPlanoCollection detPlano;
};
using TDetOperCollection = Colecao<TDetOperCollectionItem>;
struct TInfoSaudeColet {
    TDetOperCollection detOper;
};
struct TideEstabLotItem {
    tpTpInsc tpInsc = tiCNPJ;
    QString nrInsc, codLotacao;
    TRubricaCollection detVerbas;
    TInfoSaudeColet& infoSaudeColet() { return infoSaudeColet_.obter(); }
    bool infoSaudeColetInst() const { return infoSaudeColet_.existe(); }
    TInfoAgNocivo& infoAgNocivo() { return infoAgNocivo_.obter(); }
    bool infoAgNocivoInst() const { return infoAgNocivo_.existe(); }
    // A group just created holds idsNenhum, which differs from an absent group; only
    // infoSimplesInst() tells the two apart.
    TinfoSimples& infoSimples() { return infoSimples_.obter(); }
    bool infoSimplesInst() const { return infoSimples_.existe(); }

private:
    Opcional<TInfoSaudeColet> infoSaudeColet_;
    Opcional<TInfoAgNocivo> infoAgNocivo_;
    Opcional<TinfoSimples> infoSimples_;
};
using TideEstabLotCollection = Colecao<TideEstabLotItem>;
struct TRemunPerCollectionItem {
    QString matricula;
    TRubricaCollection itensRemun;
    TInfoSaudeColet& infoSaudeColet() { return infoSaudeColet_.obter(); }
    bool infoSaudeColetInst() const { return infoSaudeColet_.existe(); }

private:
    Opcional<TInfoSaudeColet> infoSaudeColet_;
};

// ---- termination amounts and other employers ----

struct TRemunOutrEmprCollectionItem {
    tpTpInsc tpInsc = tiCNPJ;
    QString nrInsc;
    int codCateg = 0;
    DecimalExato vlrRemunOE;
};
using TRemunOutrEmprCollection = Colecao<TRemunOutrEmprCollectionItem>;
struct TInfoMV {
    tpIndMV indMV = imvDescontadaempregador;
    TRemunOutrEmprCollection remunOutrEmpr;
};
// Has no fields besides the two groups, so when both tests are false the record carries nothing.
struct TVerbasResc {
    TProcJudTrabCollection& procJudTrab() { return procJudTrab_.obter(); }
    bool procJudTrabInst() const { return procJudTrab_.existe(); }
    TInfoMV& infoMV() { return infoMV_.obter(); }
    bool infoMVInst() const { return infoMV_.existe(); }

private:
    Opcional<TProcJudTrabCollection> procJudTrab_;
    Opcional<TInfoMV> infoMV_;
};

// ---- rural production ----

struct TInfoProcJudItem {
    tpTpProc tpProc = tpAdministrativo;
    tpTpTributo tpTrib = tptIRRF;
    QString nrProcJud;
    // A number here but text in TProcesso: leading zeros survive there and not in this field.
    int codSusp = 0;
    DecimalExato vrCPNRet, vrRatNRet, vrSenarNRet, vrCPSusp, vrRatSusp, vrSenarSusp;
};
using TInfoProcJudCollection = Colecao<TInfoProcJudItem>;
struct TNfsItem {
    QString serie, nrDocto;
    QDateTime dtEmisNF;
    DecimalExato vlrBruto, vrCPDescPR, vrRatDescPR, vrSenarDesc;
};
using TNfsColecao = Colecao<TNfsItem>;

// ---- alimony, issuers and payments abroad ----

struct TPensaoAlimCollectionItem {
    QString cpfBenef;
    // Until it is set this is a null QDate, for which isValid() is false.
    QDate dtNasctoBenef;
    QString nmBenefic;
    DecimalExato vlrPensao;
};
using TPensaoAlimCollection = Colecao<TPensaoAlimCollectionItem>;
struct TEmitente {
    QString nmEmit;
    tpIdeOC ideOC = idCRM;
    QString nrOc, ufOC;
};
struct TIdePais {
    QString codPais;
    // Starts at infBeneficiaNIF even while nifBenef is empty; nothing ties the two, so set them
    // together.
    tpIndNIF indNIF = infBeneficiaNIF;
    QString nifBenef;
};
struct TEndExt {
    QString dscLograd, nrLograd, complem, bairro, nmCid, codPostal;
};
