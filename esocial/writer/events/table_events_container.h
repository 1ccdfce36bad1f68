/*
 * Gathers the table events in one container whose public collections a caller can fill directly,
 * while the base class learns of them through the registrations made in the constructor.
 */
#pragma once
#include "esocial/writer/events/careers_event.h"
#include "esocial/writer/events/event_containers.h"
#include "esocial/writer/events/functions_event.h"
#include "esocial/writer/events/pay_items_event.h"
#include "esocial/writer/events/port_operators_event.h"
#include "esocial/writer/events/positions_event.h"
#include "esocial/writer/events/processes_event.h"
#include "esocial/writer/events/tax_lotations_event.h"
#include "esocial/writer/events/work_environments_event.h"
#include "esocial/writer/events/working_hours_event.h"

// The table events S-1010 to S-1080.
class TTabelas : public TContainerEventos {
public:
    TTabelas(TVkteSocial& AOwner, TGeradosCollection& gerados);

    // A collection added here also needs its own registrar call in the constructor, or the base is
    // not told of it.
    TS1010Collection S1010;
    TS1020Collection S1020;
    TS1030Collection S1030;
    TS1035Collection S1035;
    TS1040Collection S1040;
    TS1050Collection S1050;
    TS1060Collection S1060;
    TS1070Collection S1070;
    TS1080Collection S1080;
};
