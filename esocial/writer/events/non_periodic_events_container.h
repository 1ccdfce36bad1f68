#pragma once
#include "esocial/writer/events/admission_event.h"
#include "esocial/writer/events/beneficiary_event.h"
#include "esocial/writer/events/contract_change_event.h"
#include "esocial/writer/events/event_containers.h"
#include "esocial/writer/events/exclusion_event.h"
#include "esocial/writer/events/health_monitoring_event.h"
#include "esocial/writer/events/insalubrity_retirement_event.h"
#include "esocial/writer/events/intermittent_call_event.h"
#include "esocial/writer/events/notice_event.h"
#include "esocial/writer/events/preliminary_admission_event.h"
#include "esocial/writer/events/registration_change_event.h"
#include "esocial/writer/events/reinstatement_event.h"
#include "esocial/writer/events/risk_factors_event.h"
#include "esocial/writer/events/temporary_leave_event.h"
#include "esocial/writer/events/termination_event.h"
#include "esocial/writer/events/work_accident_event.h"
#include "esocial/writer/events/worker_without_bond_change_event.h"
#include "esocial/writer/events/worker_without_bond_end_event.h"
#include "esocial/writer/events/worker_without_bond_start_event.h"

// The non-periodic events, one collection per type in the order they are created, cleared, generated,
// saved and batched: the worker's record (S-2190 to S-2260), reinstatement and termination, the workers
// without a bond, beneficiaries and the exclusion of an event sent earlier.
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
    TS2298Collection S2298;
    TS2299Collection S2299;
    TS2300Collection S2300;
    TS2306Collection S2306;
    TS2399Collection S2399;
    TS2400Collection S2400;
    TS3000Collection S3000;
};
