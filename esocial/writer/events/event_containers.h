#pragma once
#include "esocial/writer/core/esocial_event.h"

#include <functional>
#include <vector>

class TVkteSocial;

// One event file saved: its type, the name it was saved under (without ".xml"), the digits of its Id
// and its XML.
struct TGeradoCollectionItem {
    TTipoEvento TipoEvento = teS1000;
    QString PathNome, idEvento, XML;
};
using TGeradosCollection = Colecao<TGeradoCollectionItem>;

// What the initial and table containers share: their collections, one per event type in a fixed
// order, generated, saved and loaded the same way.
class TContainerEventos {
public:
    TContainerEventos(TVkteSocial& AOwner, TGeradosCollection& gerados) : owner_(AOwner), gerados_(gerados) {}
    virtual ~TContainerEventos() = default;
    TContainerEventos(const TContainerEventos&) = delete;
    TContainerEventos& operator=(const TContainerEventos&) = delete;

    int Count() const;
    void Clear();
    // GerarXML of every event, collection by collection, item by item; the first failure stops.
    void GerarXMLs();
    // Every event to "<folder>/<digits of its Id>-<type>-<index in its type>.xml" under the component's
    // folder of event files for today and the employer, and one entry each in the generated list. All
    // the files of one call are written or none: on a failure nothing of the set stays on disk and no
    // entry is added.
    void SaveToFiles();
    // Takes the event in when the text is one of the container's types; true when it then holds any.
    bool LoadFromString(const QString& AXMLString);
    bool LoadFromIni(const QString& AIniString);
    // Every event held, collection by collection in the container's order, item by item.
    void ParaCadaEvento(const std::function<void(TTipoEvento, TeSocialEvento&)>& acao) const;

protected:
    // Registers a collection, in the container's order. `evento(item)` gives the item's event.
    template <class Colecao, class Evento>
    void registrar(TTipoEvento tipo, Colecao& colecao, Evento evento) {
        tipos_.push_back(Tipo{
            tipo,
            [&colecao] { return colecao.Count(); },
            [&colecao] { colecao.Clear(); },
            [&colecao, evento](int i) -> TeSocialEvento& { return evento(colecao.Items(i)); },
            [&colecao, evento]() -> TeSocialEvento& { return evento(colecao.Add()); },
            [&colecao, evento](const QString& ini) { evento(colecao.Add()).LerArqIni(ini); },
        });
    }

private:
    struct Tipo {
        TTipoEvento tipo;
        std::function<int()> count;
        std::function<void()> clear;
        std::function<TeSocialEvento&(int)> evento;
        std::function<TeSocialEvento&()> adicionar;
        std::function<void(const QString&)> lerIni;
    };
    const Tipo* tipoDe(TTipoEvento tipo) const;

    TVkteSocial& owner_;
    TGeradosCollection& gerados_;
    std::vector<Tipo> tipos_;
};
