#pragma once
#include "esocial/writer/core/esocial_event.h"
#include "esocial/writer/records/colecao.h"
#include "esocial/writer/records/table_records.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

class TVkteSocial;

// What the events with nested numbered lists in their INI form share: lists read with a warning when
// they fill their numbering, the pay items and health plans of an establishment, and the reading's
// alerts given with the generation's.
class TEventoListasIni : public TeSocialEvento {
public:
    using TeSocialEvento::TeSocialEvento;

protected:
    // A new reading starts without the alerts of an earlier one.
    void limparAlertasLeitura() { alertasLeitura_.clear(); }
    // A numbered list of the INI form. A list that reaches the last number of its width stops there:
    // the next number, cut to the width, would name an earlier section and read it again. An alert
    // then names the list, since the text may hold items that were not read.
    void listaIni(const TLeitorIniEvento& ini, const QString& grupo, const QString& chavelista, int digitos,
                  const std::function<void(const QString& secao)>& item);
    // Whether a list's first section is an item: its marked key neither missing, empty nor "FIM".
    static bool temPrimeiroItem(const TLeitorIniEvento& ini, const QString& secao, const QString& chavelista);
    void alertaLeitura(const QString& tag, const QString& descricao, const QString& alerta);
    // Pay items in the sections grupo + a 3-digit or 2-digit number (codRubr marks the list): codRubr,
    // ideTabRubr, the quantity, factor, unit and item values; the registration too when asked.
    template <class Item>
    void lerRubricasIni(const TLeitorIniEvento& ini, const QString& grupo, int digitos, Colecao<Item>& itens,
                        bool matricula = false) {
        listaIni(ini, grupo, QStringLiteral("codRubr"), digitos,
                 [&](const QString& secao) { lerRubricaIni(ini, secao, itens.Add(), matricula); });
    }
    static void lerRubricaIni(const TLeitorIniEvento& ini, const QString& secao, TRubricaCollectionItem& item,
                              bool matricula);
    // The health plans: detOper + numeros + o(2), each with detPlano + its numbers + n(2), the
    // dependants' list marked by `chavedependente`. `saude` creates the group with the first operator.
    void lerInfoSaudeColetIni(const TLeitorIniEvento& ini, const QString& numeros,
                              const std::function<TInfoSaudeColet&()>& saude,
                              const QString& chavedependente = QStringLiteral("cpfDep"));
    // The court cases of the amounts, procJudTrab + n(2) marked by tpTrib, and [infoMV] when its indMV
    // holds a text, with the other employers remunOutrEmpr + n(2). `verbas` creates the amounts group
    // with the first of them read.
    void lerProcJudTrabInfoMVIni(const TLeitorIniEvento& ini, const std::function<TVerbasResc&()>& verbas);

    // The generation frame, with the alerts of the reading first.
    bool gerarComAlertasLeitura(const QString& nomeevento, TeSocialSchema schemaevento, const QString& nrInsc,
                                const std::function<void()>& grupos);

private:
    struct AlertaLeitura {
        QString tag, descricao, alerta;
    };
    std::vector<AlertaLeitura> alertasLeitura_;
};

// The list of one event kind: Add gives a new item that already holds its event, made with the eSocial
// component; the list owns its items.
template <class Item> class TColecaoEventos {
public:
    explicit TColecaoEventos(TVkteSocial& AOwner) : owner_(AOwner) {}
    TColecaoEventos(const TColecaoEventos&) = delete;
    TColecaoEventos& operator=(const TColecaoEventos&) = delete;
    Item& Add() { return *itens_.emplace_back(std::make_unique<Item>(owner_)); }
    Item& Items(int indice) { return *itens_.at(size_t(indice)); }
    int Count() const { return int(itens_.size()); }
    void Clear() { itens_.clear(); }

private:
    TVkteSocial& owner_;
    std::vector<std::unique_ptr<Item>> itens_;
};
