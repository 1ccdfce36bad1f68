#pragma once
#include "esocial/writer/events/periodic/periodic_event.h"
#include "esocial/writer/records/colecao.h"
#include "esocial/writer/records/table_records.h"

// S-1280, what complements an employer's periodic events of one period (evtInfoComplPer): the
// substitution of the employer's contribution, the port operators it applies to, and the factors of
// the contribution for concurrent activities.
namespace s1280 {

struct TInfoSubstPatr {
    tpIndSubstPatrOpPort indSubstPatr = spIntegralmenteSubstituida;
    DecimalExato percRedContrib;
};
struct TInfoSubstPatrOpPortItem {
    QString cnpjOpPortuario;
};
using TInfoSubstPatrOpPortColecao = Colecao<TInfoSubstPatrOpPortItem>;
struct TInfoAtivConcom {
    DecimalExato fatorMes, fator13; // four decimals
};

class TEvtInfoComplPer : public TEventoPeriodico {
public:
    explicit TEvtInfoComplPer(TVkteSocial& AVkteSocial) : TEventoPeriodico(AVkteSocial) {}

    TIdeEvento3 IdeEvento;
    TIdeEmpregador IdeEmpregador;
    TInfoSubstPatr& InfoSubstPatr() { return infoSubstPatr_.obter(); }
    bool infoSubstPatrInst() const { return infoSubstPatr_.existe(); }
    TInfoSubstPatrOpPortColecao& InfoSubstPatrOpPort() { return infoSubstPatrOpPort_.obter(); }
    bool infoSubstPatrOpPortInst() const { return infoSubstPatrOpPort_.existe(); }
    TInfoAtivConcom& InfoAtivConcom() { return infoAtivConcom_.obter(); }
    bool infoAtivConcomInst() const { return infoAtivConcom_.existe(); }

    bool GerarXML() override;
    // The factors of concurrent activities are read from [infoAtivConcom] (fatorMes, fator13), which
    // creates the group when either is given.
    bool LerArqIni(const QString& AIniString);

private:
    Opcional<TInfoSubstPatr> infoSubstPatr_;
    Opcional<TInfoSubstPatrOpPortColecao> infoSubstPatrOpPort_;
    Opcional<TInfoAtivConcom> infoAtivConcom_;
};

class TS1280CollectionItem {
public:
    explicit TS1280CollectionItem(TVkteSocial& AOwner) : evtInfoComplPer_(AOwner) {}
    TTipoEvento TipoEvento() const { return teS1280; }
    TEvtInfoComplPer& EvtInfoComplPer() { return evtInfoComplPer_; }

private:
    TEvtInfoComplPer evtInfoComplPer_;
};

class TS1280Collection : public TColecaoEventos<TS1280CollectionItem> {
public:
    using TColecaoEventos::TColecaoEventos;
};

} // namespace s1280

using s1280::TEvtInfoComplPer;
using s1280::TS1280Collection;
using s1280::TS1280CollectionItem;
