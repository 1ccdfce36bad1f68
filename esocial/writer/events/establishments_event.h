/*
 * Models an establishment entry as nested structs under one event class, with collections that
 * create and own the events. The identification is a plain member and is there in each mode; the
 * establishment's data and the new validity are optional and reached through accessors with
 * matching Inst tests. The public fields are filled directly or by LerArqIni, and GerarXML reads
 * them at the time of the call, so later changes need another call.
 */
#pragma once
#include "esocial/writer/core/esocial_event.h"

#include <memory>
#include <vector>

// S-1005, the employer's establishments, works and CAEPF units (evtTabEstab): activity, accident-insurance
// rate with its adjustment factor, and the apprentice and disabled-worker quotas, valid from a month on.

struct TinfoCaepf {
    ::tpCaepf tpCaepf = tcContrIndividual;
};
struct TInfoObra {
    tpIndSubstPatronalObra indSubstPatrObra = ispPatronalSubstituida;
};
struct TInfoEntEducCollectionItem {
    QString nrInsc;
};
using TInfoEntEducCollection = Colecao<TInfoEntEducCollectionItem>;
// With the default caDispensado the writer omits contEntEd; the process number and the entity list
// are handled apart from that choice.
struct TInfoApr {
    tpContApr contApr = caDispensado;
    QString nrProcJud;
    tpSimNao contEntEd = tpSim;
    TInfoEntEducCollection infoEntEduc;
};
struct TInfoPCD {
    tpContPCD contPCD = cpcdDispensado;
    QString nrProcJud;
};
struct TInfoTrab {
    tpRegPt regPt = rpNaoUtiliza;
    TInfoApr infoApr;
    // Reading calls this only when contPCD has text, so a process number on its own does not bring
    // the group into being.
    TInfoPCD& infoPCD() { return infoPCD_.obter(); }
    bool infoPCDInst() const { return infoPCD_.existe(); }

private:
    Opcional<TInfoPCD> infoPCD_;
};
struct TDadosEstab {
    QString cnaePrep;
    TAliqGilRat aliqGilrat;
    TInfoTrab infoTrab;
    TinfoCaepf& infoCaepf() { return infoCaepf_.obter(); }
    bool infoCaepfInst() const { return infoCaepf_.existe(); }
    TInfoObra& infoObra() { return infoObra_.obter(); }
    bool infoObraInst() const { return infoObra_.existe(); }

private:
    Opcional<TinfoCaepf> infoCaepf_;
    Opcional<TInfoObra> infoObra_;
};
struct TIdeEstab {
    tpTpInsc tpInsc = tiCNPJ;
    QString nrInsc, iniValid, fimValid;
};
// DadosEstab() and NovaValidade() play no part in an exclusion, which uses IdeEstab alone.
struct TInfoEstab {
    TIdeEstab IdeEstab;
    TDadosEstab& DadosEstab() { return dadosEstab_.obter(); }
    bool dadosEstabInst() const { return dadosEstab_.existe(); }
    TIdePeriodo& NovaValidade() { return novaValidade_.obter(); }
    bool NovaValidadeInst() const { return novaValidade_.existe(); }

private:
    Opcional<TDadosEstab> dadosEstab_;
    Opcional<TIdePeriodo> novaValidade_;
};

class TEvtTabEstab : public TeSocialEvento {
public:
    explicit TEvtTabEstab(TVkteSocial& AVkteSocial) : TeSocialEvento(AVkteSocial) {}

    TModoLancamento ModoLancamento = mlInclusao;
    TIdeEvento ideEvento;
    TIdeEmpregador ideEmpregador;
    TInfoEstab infoEstab;

    bool GerarXML() override;
    // Fills the event from its INI form (or the INI file the text names), then writes it.
    bool LerArqIni(const QString& AIniString);

private:
    void GerarDadosEstab(TDadosEstab& dados);
};

class TS1005CollectionItem {
public:
    explicit TS1005CollectionItem(TVkteSocial& AOwner) : evtTabEstab_(AOwner) {}
    TTipoEvento TipoEvento() const { return teS1005; }
    TEvtTabEstab& evtTabEstab() { return evtTabEstab_; }

private:
    TEvtTabEstab evtTabEstab_;
};

class TS1005Collection {
public:
    explicit TS1005Collection(TVkteSocial& AOwner) : owner_(AOwner) {}
    // The item is allocated on its own, so references to earlier items survive the vector's
    // growth, though not Clear().
    TS1005CollectionItem& Add() { return *itens_.emplace_back(std::make_unique<TS1005CollectionItem>(owner_)); }
    // at() checks the range: with two items, 0 and 1 are valid, while 2 or -1 throws
    // std::out_of_range.
    TS1005CollectionItem& Items(int indice) { return *itens_.at(size_t(indice)); }
    int Count() const { return int(itens_.size()); }
    void Clear() { itens_.clear(); }

private:
    TVkteSocial& owner_;
    std::vector<std::unique_ptr<TS1005CollectionItem>> itens_;
};
