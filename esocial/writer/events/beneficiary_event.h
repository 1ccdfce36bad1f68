#pragma once
#include "esocial/writer/events/ini_lists_event.h"

#include <QDate>

// S-2400, a beneficiary of a public body's own pension scheme and the start, change or end of the
// benefit paid (evtCdBenPrRP).
namespace s2400 {

struct TDadosBenef {
    TNascimento dadosNasc;
    TEndereco endereco;
};
struct TIdeBenef {
    QString cpfBenef, nmBenefic;
    TDadosBenef dadosBenef;
};
struct TInfoPenMorte {
    QString idQuota, cpfInst;
};
struct TBeneficio {
    int tpBenef = 0;
    QString nrBenefic;
    QDate dtIniBenef;
    DecimalExato vrBenef;
    TInfoPenMorte& infoPenMorte() { return infoPenMorte_.obter(); }
    bool infoPenMorteInst() const { return infoPenMorte_.existe(); }

private:
    Opcional<TInfoPenMorte> infoPenMorte_;
};
struct TFimBeneficio {
    int tpBenef = 0;
    QString nrBenefic;
    QDate dtFimBenef;
    int mtvFim = 0;
};
struct TInfoBeneficio {
    tpPlanRP tpPlanRP_ = prpPlanoPrevidenciarioOuUnico; // the layout's tpPlanRP (the type has its name)
    TBeneficio& iniBeneficio() { return iniBeneficio_.obter(); }
    bool iniBeneficioInst() const { return iniBeneficio_.existe(); }
    TBeneficio& altBeneficio() { return altBeneficio_.obter(); }
    bool altBeneficioInst() const { return altBeneficio_.existe(); }
    TFimBeneficio& fimBeneficio() { return fimBeneficio_.obter(); }
    bool fimBeneficioInst() const { return fimBeneficio_.existe(); }

private:
    Opcional<TBeneficio> iniBeneficio_, altBeneficio_;
    Opcional<TFimBeneficio> fimBeneficio_;
};

class TEvtCdBenPrRP : public TeSocialEvento {
public:
    explicit TEvtCdBenPrRP(TVkteSocial& AVkteSocial) : TeSocialEvento(AVkteSocial) {}

    TIdeEvento2 IdeEvento;
    TIdeEmpregador IdeEmpregador;
    TIdeBenef ideBenef;
    TInfoBeneficio infoBeneficio;

    bool GerarXML() override;
    // Fills the event from its INI form (or the INI file the text names), then writes it.
    bool LerArqIni(const QString& AIniString);

private:
    void gerarBeneficio(TBeneficio& beneficio, const QString& tag);
    static void lerBeneficioIni(const TLeitorIniEvento& ini, const QString& secao, TBeneficio& beneficio);
};

class TS2400CollectionItem {
public:
    explicit TS2400CollectionItem(TVkteSocial& AOwner) : evtCdBenPrRP_(AOwner) {}
    TTipoEvento TipoEvento() const { return teS2400; }
    TEvtCdBenPrRP& evtCdBenPrRP() { return evtCdBenPrRP_; }

private:
    TEvtCdBenPrRP evtCdBenPrRP_;
};

class TS2400Collection : public TColecaoEventos<TS2400CollectionItem> {
public:
    using TColecaoEventos::TColecaoEventos;
};

} // namespace s2400

using s2400::TEvtCdBenPrRP;
using s2400::TS2400Collection;
using s2400::TS2400CollectionItem;
