#pragma once
#include "esocial/writer/core/leitor.h"
#include "esocial/writer/records/esocial_code_lists.h"
#include "esocial/writer/records/shared_records.h"

#include <QIODevice>
#include <QList>
#include <QString>

class TVkteSocial;

// The group of an event type in a batch: 1 initial and table events, 2 non-periodic events, 3 periodic
// events; 0 for the returned totalizers, which no batch carries.
int grupodoevento(TTipoEvento tipo);

// One event of a batch: its XML from its declaration to its closing "</eSocial>".
class TItemLoteEventos {
public:
    QString XML() const { return XML_; }
    void setXML(const QString& valor);
    // "ID" and the digits of the 38 characters after the opening quote of the first "Id="; empty without
    // one.
    QString IDEvento() const;
    QString NomeArq;
    TTipoEvento TipoEvento = teS1000;
    TLeitor Leitor;

private:
    QString XML_;
};

// The batch of events sent to the government: the signed XML of every event the component holds, in
// the fixed order of their types, with the employer, the transmitter and the group.
class TLoteEventos {
public:
    explicit TLoteEventos(TVkteSocial& AOwner) : owner_(AOwner) {}

    TIdeEmpregador IdeEmpregador;
    TIdeTransmissor IdeTransmissor;
    QString XML;

    TItemLoteEventos& Add() { return itens_.emplace_back(); }
    TItemLoteEventos& Items(int i) { return itens_[i]; }
    int Count() const { return int(itens_.size()); }
    void Clear() { itens_.clear(); }

    // Fills the batch from the component's events and builds and validates XML. An event of a type
    // that does not belong to the group is refused (EVkteSocialException naming its type) and nothing
    // is built: a batch carries one group. An invalid batch raises "Houve erro na validação do Lote: "
    // with the validator's message when ExibirErroSchema is on.
    void GerarXML(int AGrupo);
    // One item per event of the text; true when the batch holds any.
    bool LoadFromString(const QString& AXMLString);
    bool LoadFromStream(QIODevice& AStream);
    // Always true; every item held takes the file's name.
    bool LoadFromFile(const QString& CaminhoArquivo);

private:
    TVkteSocial& owner_;
    QList<TItemLoteEventos> itens_;
};
