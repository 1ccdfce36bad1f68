/*
 * Groups the periodic event collections in one container. Callers reach a collection through its
 * public member, while the base class works on the same collections through the registrations made
 * in the constructor. A new kind of event therefore needs its include, a member, its initialiser
 * and a registration.
 */
#pragma once
#include "esocial/writer/events/event_containers.h"
#include "esocial/writer/events/periodic/casual_workers_event.h"
#include "esocial/writer/events/periodic/complementary_information_event.h"
#include "esocial/writer/events/periodic/contingency_totalization_event.h"
#include "esocial/writer/events/periodic/payments_event.h"
#include "esocial/writer/events/periodic/period_closing_event.h"
#include "esocial/writer/events/periodic/period_reopening_event.h"
#include "esocial/writer/events/periodic/pension_benefits_event.h"
#include "esocial/writer/events/periodic/remuneration_event.h"
#include "esocial/writer/events/periodic/rpps_remuneration_event.h"
#include "esocial/writer/events/periodic/rural_acquisition_event.h"
#include "esocial/writer/events/periodic/rural_commercialisation_event.h"
#include "esocial/writer/events/periodic/union_contribution_event.h"

// The periodic events, one collection per kind, generated, saved and loaded in the order S-1200,
// S-1202, S-1207, S-1210, S-1250, S-1260, S-1270, S-1280, S-1295, S-1298, S-1299, S-1300.
class TPeriodicos : public TContainerEventos {
public:
    TPeriodicos(TVkteSocial& AOwner, TGeradosCollection& gerados);

    // Members are constructed in the order declared here, whatever the initialiser list says, so
    // keep both in step. All exist before the constructor's body registers them.
    TS1200Collection S1200;
    TS1202Collection S1202;
    TS1207Collection S1207;
    TS1210Collection S1210;
    TS1250Collection S1250;
    TS1260Collection S1260;
    TS1270Collection S1270;
    TS1280Collection S1280;
    TS1295Collection S1295;
    TS1298Collection S1298;
    TS1299Collection S1299;
    TS1300Collection S1300;
};
