#pragma once
#include "esocial/writer/events/ini_lists_event.h"

#include <QDate>

// What the events of a worker without an employment bond share: the complementary groups of the
// contract (position and function, fixed pay, internship), written and read the same way by the start
// (S-2300) and the contract change (S-2306).
class TEventoTSV : public TeSocialEvento {
public:
    using TeSocialEvento::TeSocialEvento;

protected:
    // Categories whose activity has no nature to report.
    static bool categoriasemnatureza(int codCateg);
    static bool acimadezero(const DecimalExato& valor) { return !valor.zero() && !valor.negativo(); }
    void gerarCargoFuncao(const TcargoFuncao& cargo);
    void gerarRemuneracao(const TRemuneracao& remuneracao);
    void gerarInfoEstagiario(const TinfoEstagiario& estagio);
    // [remuneracao] when its vrSalFx holds a text; an empty unit reads as the first one.
    static void lerRemuneracaoIni(const TLeitorIniEvento& ini, TRemuneracao& remuneracao);
    // [infoEstagiario] when its natEstagio holds a text, with [instEnsino] and, when given,
    // [ageIntegracao] and [supervisorEstagio].
    static void lerInfoEstagiarioIni(const TLeitorIniEvento& ini, TinfoEstagiario& estagio);
};

// S-2300, the start of a worker without an employment bond: a director, intern, self-employed or casual
// worker, office holder and so on, told by the category (evtTSVInicio).
namespace s2300 {

struct TinfoDirSind {
    int categOrig = 0;
    QString cnpjOrigem;
    QDate dtAdmOrig;
    QString matricOrig;
};
struct TinfoTrabCedido {
    int categOrig = 0;
    QString cnpjCednt, matricCed;
    QDate dtAdmCed;
    tpTpRegTrab tpRegTrab = trCLT;
    tpTpRegPrev tpRegPrev = rpRGPS;
    tpInfOnus infOnus = ocCedente;
};
struct TinfoComplementares {
    TcargoFuncao cargoFuncao;
    TRemuneracao Remuneracao;
    TFGTS Fgts;
    TinfoDirSind infoDirSind;
    TinfoTrabCedido infoTrabCedido;
    TinfoEstagiario infoEstagiario;
};
struct TTermino {
    QDate dtTerm;
};
struct TinfoTSVInicio {
    tpSimNao cadIni = tpSim;
    int codCateg = 0;
    QDate dtInicio;
    tpNatAtividade natAtividade = navNaoInformar;
    TinfoComplementares infoComplementares;
    TAfastamento afastamento;
    TTermino termino;
};

class TEvtTSVInicio : public TEventoTSV {
public:
    explicit TEvtTSVInicio(TVkteSocial& AVkteSocial) : TEventoTSV(AVkteSocial) {}

    TIdeEvento2 IdeEvento;
    TIdeEmpregador IdeEmpregador;
    TTrabalhador Trabalhador;
    TinfoTSVInicio infoTSVInicio;

    bool GerarXML() override;
    // Fills the event from its INI form (or the INI file the text names), then writes it.
    bool LerArqIni(const QString& AIniString);

private:
    void gerarInfoTSVInicio();
};

class TS2300CollectionItem {
public:
    explicit TS2300CollectionItem(TVkteSocial& AOwner) : evtTSVInicio_(AOwner) {}
    TTipoEvento TipoEvento() const { return teS2300; }
    TEvtTSVInicio& EvtTSVInicio() { return evtTSVInicio_; }

private:
    TEvtTSVInicio evtTSVInicio_;
};

class TS2300Collection : public TColecaoEventos<TS2300CollectionItem> {
public:
    using TColecaoEventos::TColecaoEventos;
};

} // namespace s2300

using s2300::TEvtTSVInicio;
using s2300::TS2300Collection;
using s2300::TS2300CollectionItem;
