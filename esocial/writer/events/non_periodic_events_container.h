#pragma once
#include "esocial/writer/events/admission_event.h"
#include "esocial/writer/events/contract_change_event.h"
#include "esocial/writer/events/event_containers.h"
#include "esocial/writer/events/health_monitoring_event.h"
#include "esocial/writer/events/insalubrity_retirement_event.h"
#include "esocial/writer/events/intermittent_call_event.h"
#include "esocial/writer/events/notice_event.h"
#include "esocial/writer/events/preliminary_admission_event.h"
#include "esocial/writer/events/registration_change_event.h"
#include "esocial/writer/events/risk_factors_event.h"
#include "esocial/writer/events/temporary_leave_event.h"
#include "esocial/writer/events/work_accident_event.h"

// The non-periodic events of the worker's record, one collection per type in the order they are
// created, cleared, generated, saved and batched. Reinstatement, termination, the workers without a
// bond, beneficiaries and exclusion (S-2298 to S-3000) take their places after S-2260 when they come.
class TNaoPeriodicos : public TContainerEventos {
public:
    TNaoPeriodicos(TVkteSocial& AOwner, TGeradosCollection& gerados);

    TS2190Collection S2190;
    TS2200Collection S2200;
    TS2205Collection S2205;
    TS2206Collection S2206;
    TS2210Collection S2210;
    TS2220Collection S2220;
    TS2230Collection S2230;
    TS2240Collection S2240;
    TS2241Collection S2241;
    TS2250Collection S2250;
    TS2260Collection S2260;
};
