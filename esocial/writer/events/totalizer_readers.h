/*
 * Holds the trees of the four totalizers and the wrappers through which the rest of the program
 * sets and reads them. SetXml hands the text to the content's Leitor and calls its LerXML, which
 * fills the tree; Lido then gives the outcome and the accessors give the content as const. The
 * four contents derive from TEvtTotalizador, which lets one set of helpers read the root and the
 * identification. The item structs are plain aggregates, and several are filled by position, so
 * the order of their fields is part of the contract with the readers.
 */
#pragma once
#include "esocial/writer/core/conversions.h"
#include "esocial/writer/core/leitor.h"
#include "esocial/writer/records/esocial_code_lists.h"
#include "esocial/writer/records/shared_records.h"
#include "esocial/writer/records/table_records.h"

#include <QList>
#include <QObject>
#include <QString>

// The totalizers the government returns in the answer to a batch query: S-5001 (a worker's
// contribution bases), S-5002 (a worker's income tax), S-5011 (the employer's contributions) and
// S-5012 (the employer's income tax), each read into its tree. A reading never throws: a text that
// cannot be read gives false and what was read stays.

// What the four contents share: their reader, Id and XML, the event and employer identification.
struct TEvtTotalizador {
    // Its Arquivo is the input of LerXML, which copies it into XML.
    TLeitor Leitor;
    QString Id, XML;
    // nrRecArqBase is filled here for S-5001 and S-5002; S-5011 and S-5012 keep it in InfoCS and
    // InfoIRRF.
    TIdeEvento5 IdeEvento;
    TIdeEmpregador IdeEmpregador;
};

// ---- S-5001 ----
struct TInfoCpCalcCollectionItem {
    // Kept as text, while TCalcTercCollectionItem and TinfoCREstabCollectionItem hold their tpCR
    // as a number; comparing them needs a conversion.
    QString tpCR;
    DecimalExato vrCpSeg, vrDescSeg;
};
// Built by position as ind13, tpValor, valor: swapping the two integers would go unnoticed by the
// compiler.
struct TInfoBaseCSCollectionItem {
    int ind13 = 0, tpValor = 0;
    DecimalExato valor;
};
struct TCalcTercCollectionItem {
    int tpCR = 0;
    DecimalExato vrCsSegTerc, vrDescTerc;
};
struct TInfoCategIncidCollectionItem {
    QString matricula;
    int codCateg = 0;
    // The value an item has until the reader sets indSimples from the text.
    tpIndSimples indSimples = idsNenhum;
    QList<TInfoBaseCSCollectionItem> InfoBaseCS;
    QList<TCalcTercCollectionItem> CalcTerc;
};
struct TIdeEstabLotCollectionItem {
    tpTpInsc tpInsc = tiCNPJ;
    QString nrInsc, codLotacao;
    QList<TInfoCategIncidCollectionItem> InfoCategIncid;
};
struct TInfoCp {
    QList<TIdeEstabLotCollectionItem> IdeEstabLot;
};
// The worker and the court processes, filled by the same helper for S-5001 and S-5002.
struct TideTrabalhadorTotalizador {
    QString cpfTrab;
    QList<TProcJudTrabCollectionItem> procJudTrab;
};
struct TEvtBasesTrab : TEvtTotalizador {
    TideTrabalhadorTotalizador IdeTrabalhador;
    QList<TInfoCpCalcCollectionItem> InfoCpCalc;
    TInfoCp InfoCp;
    bool LerXML();
};

// ---- S-5002 ----
struct TInfoDep {
    DecimalExato vrDedDep;
};
struct TbasesIrrfCollectionItem {
    int tpValor = 0;
    DecimalExato valor;
};
struct TirrfCollectionItem {
    QString tpCR;
    DecimalExato vrIrrfDesc;
};
// Both parts exist even when the payment was not made abroad; their fields are then simply left at
// their defaults.
struct TidePgtoExt {
    TIdePais idePais;
    TEndExt endExt;
};
struct TInfoIrrfCollectionItem {
    int codCateg = 0;
    QString indResBr;
    QList<TbasesIrrfCollectionItem> basesIrrf;
    QList<TirrfCollectionItem> irrf;
    TidePgtoExt idePgtoExt;
};
struct TEvtIrrfBenef : TEvtTotalizador {
    TideTrabalhadorTotalizador IdeTrabalhador;
    TInfoDep InfoDep;
    QList<TInfoIrrfCollectionItem> InfoIrrf;
    bool LerXML();
};

// ---- S-5011 ----
struct TInfoCPSeg {
    DecimalExato vrDescCP, vrCpSeg;
};
struct TInfoAtConc {
    DecimalExato fatorMes, fator13;
};
struct TInfoPJ {
    int indCoop = 0, indConstr = 0, indSubstPart = 0;
    DecimalExato percRedContrib;
    TInfoAtConc infoAtConc;
};
struct TInfoContrib {
    QString classTrib;
    TInfoPJ infoPJ;
};
struct TInfoComplObra {
    int indSubstPartObra = 0;
};
struct TInfoEstabTotalizador {
    QString cnaePrep;
    // Starts at a valid rate, so arat1 alone does not prove that infoEstab was in the text.
    tpAliqRat AliqRat = arat1;
    DecimalExato fap, aliqRatAjust;
    TInfoComplObra infoComplObra;
};
struct TInfoTercSuspCollectionItem {
    QString codTerc;
};
struct TInfoEmprParcialTotalizador {
    // Registration types held as the plain numbers of the text, unlike tpInsc of the
    // establishment, which is mapped to tpTpInsc.
    int tpInscContrat = 0, tpInscProp = 0;
    QString nrInscContrat, nrInscProp;
};
struct TdadosOpPort {
    QString cnpjOpPortuario;
    tpAliqRat AliqRat = arat1;
    DecimalExato fap, aliqRatAjust;
};
struct TbasesCp {
    DecimalExato vrBcCp00, vrBcCp15, vrBcCp20, vrBcCp25, vrSuspBcCp00, vrSuspBcCp15, vrSuspBcCp20, vrSuspBcCp25,
        vrDescSest, vrCalcSest, vrDescSenat, vrCalcSenat, vrSalFam, vrSalMat;
};
struct TbasesRemunCollectionItem {
    int indIncid = 0, codCateg = 0;
    // Optional in the text; nothing here records whether it was present.
    TbasesCp basesCp;
};
struct TbasesAvNport {
    DecimalExato vrBcCp00, vrBcCp15, vrBcCp20, vrBcCp25, vrBcCp13, vrBcFgts, vrDescCP;
};
struct TinfoSubstPatrOpPortCollectionItem {
    QString cnpjOpPortuario;
};
struct TideLotacaoCollectionItem {
    QString codLotacao, codTercs, codTercsSusp;
    int fpas = 0;
    QList<TInfoTercSuspCollectionItem> infoTercSusp;
    TInfoEmprParcialTotalizador InfoEmprParcial;
    TdadosOpPort dadosOpPort;
    QList<TbasesRemunCollectionItem> basesRemun;
    TbasesAvNport basesAvNPort;
    QList<TinfoSubstPatrOpPortCollectionItem> infoSubstPatrOpPort;
};
struct TbasesAquisCollectionItem {
    int indAquis = 0;
    // The reader fills these by position in this very order, so a new amount has to be added in
    // both places.
    DecimalExato vlrAquis, vrCPDescPR, vrCPNRet, vrRatNRet, vrSenarNRet, vrCPCalcPR, vrRatDescPR, vrRatCalcPR,
        vrSenarDesc, vrSenarCalc;
};
struct TbasesComercCollectionItem {
    int indComerc = 0;
    DecimalExato vrBcComPr, vrCPSusp, vrRatSusp, vrSenarSusp;
};
struct TinfoCREstabCollectionItem {
    int tpCR = 0;
    DecimalExato vrCR, vrSuspCR;
};
struct TideEstabCollectionItem {
    tpTpInsc tpInsc = tiCNPJ;
    QString nrInsc;
    TInfoEstabTotalizador infoEstab;
    QList<TideLotacaoCollectionItem> ideLotacao;
    QList<TbasesAquisCollectionItem> basesAquis;
    QList<TbasesComercCollectionItem> basesComerc;
    QList<TinfoCREstabCollectionItem> infoCREstab;
};
// Shared by S-5011 and S-5012; vrCRSusp gets a value just from S-5011.
struct TInfoCRContribCollectionItem {
    QString tpCR;
    DecimalExato vrCR, vrCRSusp;
};
struct TInfoCS {
    QString nrRecArqBase;
    int indExistInfo = 0;
    TInfoCPSeg InfoCpSeg;
    TInfoContrib InfoContrib;
    QList<TideEstabCollectionItem> ideEstab;
    QList<TInfoCRContribCollectionItem> infoCRContrib;
};
struct TEvtCS : TEvtTotalizador {
    TideTrabalhadorTotalizador IdeTrabalhador; // never filled
    TInfoCS InfoCS;
    bool LerXML();
};

// ---- S-5012 ----
struct TInfoIRRF {
    QString nrRecArqBase;
    int indExistInfo = 0;
    QList<TInfoCRContribCollectionItem> InfoCRContrib;
};
struct TEvtIrrf : TEvtTotalizador {
    TInfoIRRF InfoIRRF;
    bool LerXML();
};

// The wrappers: setting Xml to a text other than the content's reads it into the content.
template <class Conteudo, TTipoEvento tipo>
class TTotalizador : public QObject, public IEventoeSocial {
public:
    QString GetXml() const override { return conteudo_.XML; }
    // The text is stored before it is read, so setting a failed text again returns at once and
    // Lido stays false. Arquivo must be set before LerXML, which takes its input from there and
    // writes it back to XML.
    void SetXml(const QString& valor) override {
        if (valor == conteudo_.XML) return;
        conteudo_.XML = valor;
        conteudo_.Leitor.Arquivo = valor;
        lido_ = conteudo_.LerXML();
    }
    TTipoEvento GetTipoEvento() const override { return tipo; }
    // The content structs are not QObjects, so the wrapper itself is given, still owned by whoever
    // owns it; the typed tree is reached through Evento or the named accessor.
    QObject* GetEvento() override { return this; }
    // A reference into the wrapper: it must not outlive it, and a later SetXml changes what it
    // shows.
    const Conteudo& Evento() const { return conteudo_; }
    // Whether the last text set was read whole.
    bool Lido() const { return lido_; }

protected:
    Conteudo conteudo_;
    // False until a text has been read; true does not mean that the optional groups were present.
    bool lido_ = false;
};
// Binds content and event type together; the named accessor returns the same object as Evento. The
// three wrappers below follow the same pattern.
class TS5001 : public TTotalizador<TEvtBasesTrab, teS5001> {
public:
    const TEvtBasesTrab& EvtBasesTrab() const { return conteudo_; }
};
class TS5002 : public TTotalizador<TEvtIrrfBenef, teS5002> {
public:
    const TEvtIrrfBenef& EvtirrfBenef() const { return conteudo_; }
};
class TS5011 : public TTotalizador<TEvtCS, teS5011> {
public:
    const TEvtCS& EvtCS() const { return conteudo_; }
};
class TS5012 : public TTotalizador<TEvtIrrf, teS5012> {
public:
    const TEvtIrrf& EvtIrrf() const { return conteudo_; }
};
