#pragma once
#include "esocial/writer/events/event_containers.h"
#include "esocial/writer/events/initial_events_container.h"
#include "esocial/writer/events/non_periodic_events_container.h"
#include "esocial/writer/events/periodic/periodic_events_container.h"
#include "esocial/writer/events/table_events_container.h"

#include <QIODevice>

#include <vector>

class TVkteSocial;

// The event lists of the eSocial component: its containers, one per family of events, and the list of
// the event files written last. Every set of events is generated, saved and loaded here.
class TEventos {
public:
    explicit TEventos(TVkteSocial& AOwner);
    TEventos(const TEventos&) = delete;
    TEventos& operator=(const TEventos&) = delete;

    TGeradosCollection Gerados;
    TIniciais Iniciais;
    TTabelas Tabelas;
    TNaoPeriodicos NaoPeriodicos;
    TPeriodicos Periodicos;
    // Copied from the configuration by GerarXMLs.
    TEmpregador TipoEmpregador = tePessoaJuridica;

    // The containers in their fixed order (initial, table, non-periodic, periodic).
    const std::vector<TContainerEventos*>& containers() const { return containers_; }

    int Count() const;
    void Clear();
    void GerarXMLs();
    // Gerados emptied, then every container's events written and listed.
    void SaveToFiles();
    // The file's text (UTF-8 when it is valid UTF-8, else Windows-1252) to LoadFromString or, with
    // ArqXML false, to LoadFromStringINI. A missing or unreadable file throws EVktDFeException.
    bool LoadFromFile(const QString& CaminhoArquivo, bool ArqXML = true);
    // The events of a text, each ending at its "</eSocial>", offered to the containers in order;
    // the files are written once, after the last piece. False for a text without any "</eSocial>"
    // (nothing written); otherwise whether any event is held.
    bool LoadFromString(const QString& AXMLString);
    // The whole device from its start, read as a file is.
    bool LoadFromStream(QIODevice& AStream);
    bool LoadFromStringINI(const QString& AINIString);
    bool LoadFromIni(const QString& AIniString) { return LoadFromFile(AIniString, false); }

private:
    TVkteSocial& owner_;
    std::vector<TContainerEventos*> containers_;
};

// The events of a text, each from the start (or the end of the one before, blanks and line breaks
// trimmed) up to and including its "</eSocial>"; what follows the last one is dropped.
QStringList separareventos(const QString& texto);
// A file's text: UTF-8 when its bytes are valid UTF-8 (a byte-order mark dropped), else Windows-1252.
QString lertextodoarquivo(const QString& CaminhoArquivo);
QString lertextodosbytes(QByteArray bytes);
