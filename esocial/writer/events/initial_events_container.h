#pragma once
#include "esocial/writer/events/employer_information_event.h"
#include "esocial/writer/events/establishments_event.h"
#include "esocial/writer/events/event_containers.h"

// The initial events: the employer's information (S-1000) and its establishments (S-1005).
class TIniciais : public TContainerEventos {
public:
    TIniciais(TVkteSocial& AOwner, TGeradosCollection& gerados);

    TS1000Collection S1000;
    TS1005Collection S1005;
};
