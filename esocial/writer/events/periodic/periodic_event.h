#pragma once
#include "esocial/writer/core/esocial_event.h"
#include "esocial/writer/records/colecao.h"
#include "esocial/writer/records/table_records.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

class TVkteSocial;

// What the periodic events share: the identification of the period in their INI form, lists read
// with a warning when they fill their numbering, the reading's alerts given with the generation's.
class TEventoPeriodico : public TeSocialEvento {
public:
    using TeSocialEvento::TeSocialEvento;

protected:
    // The event's own section (Id, Sequencial), [ideEvento] with the rectification and the period
    // (indRetif "1", nrRecibo, indApuracao "1", perApur, tpAmb "1", procEmi "1", verProc) and
    // [ideEmpregador]. Clears the alerts of an earlier reading.
    void LerIdentificacaoPeriodicaIni(const TLeitorIniEvento& ini, const QString& secaoevento, TIdeEvento3& ideEvento,
                                      TIdeEmpregador& ideEmpregador);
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
    // An invoice of rural production: serie, nrDocto, dtEmisNF and its four values.
    static void lerNotaIni(const TLeitorIniEvento& ini, const QString& secao, TNfsItem& nota);
    // The health plans of a registration: detOper + numeros + o(2), each with detPlano + its numbers +
    // n(2). `saude` creates the group with the first operator.
    void lerInfoSaudeColetIni(const TLeitorIniEvento& ini, const QString& numeros,
                              const std::function<TInfoSaudeColet&()>& saude);

    // The generation frame, with the alerts of the reading first.
    bool gerarPeriodico(const QString& nomeevento, TeSocialSchema schemaevento, const QString& nrInsc,
                        const std::function<void()>& grupos);

private:
    struct AlertaLeitura {
        QString tag, descricao, alerta;
    };
    std::vector<AlertaLeitura> alertasLeitura_;
};

// The list of one periodic event kind: Add gives a new item that already holds its event, made with the
// eSocial component; the list owns its items.
template <class Item>
class TColecaoEventos {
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
