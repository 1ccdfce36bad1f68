#pragma once
// The builders of the employer's and the table events other than the lotation's: each fills its event
// from the registry row the list's row names (employer and key), with the operation of the row; a
// change or a deletion carries the validity its inclusion was sent with. The list's builders' table
// (initial_event_builders) registers them by their codes.
#include "esocial/generation/event_builder_support.h"

// A process another registry names (an establishment's rates, a pay item's incidences) and paj does not
// hold refuses the event with its number.

// S-1000 from empreg, with the employer's newest exemption certificate and its renewal protocol.
EventoMontado montars1000(Connection& c, TVkteSocial& componente, const LinhaDeEvento& linha, const QString& validade);
// S-1005 from emp, the processes on its RAT and FAP from paj.
EventoMontado montars1005(Connection& c, TVkteSocial& componente, const LinhaDeEvento& linha, const QString& validade);
// S-1010 from pro: its eSocial nature (a proeso code) and incidence codes (epro codes), the processes on
// them from paj; an item without its nature or with a code eSocial does not know is refused.
EventoMontado montars1010(Connection& c, TVkteSocial& componente, const LinhaDeEvento& linha, const QString& validade);
// S-1030 from car, S-1035 from cpub, S-1040 from fnc.
EventoMontado montars1030(Connection& c, TVkteSocial& componente, const LinhaDeEvento& linha, const QString& validade);
EventoMontado montars1035(Connection& c, TVkteSocial& componente, const LinhaDeEvento& linha, const QString& validade);
EventoMontado montars1040(Connection& c, TVkteSocial& componente, const LinhaDeEvento& linha, const QString& validade);
// S-1050 from hra: the morning and afternoon times as the day's entry, exit, length and fixed break.
EventoMontado montars1050(Connection& c, TVkteSocial& componente, const LinhaDeEvento& linha, const QString& validade);
// S-1060 from amb with its live risk factors of framb.
EventoMontado montars1060(Connection& c, TVkteSocial& componente, const LinhaDeEvento& linha, const QString& validade);
// S-1070 from paj.
EventoMontado montars1070(Connection& c, TVkteSocial& componente, const LinhaDeEvento& linha, const QString& validade);
// S-1080 from opfap.
EventoMontado montars1080(Connection& c, TVkteSocial& componente, const LinhaDeEvento& linha, const QString& validade);

// The minutes of the contractual day of a shift ("08:00", "12:00", "13:00", "17:00"; ":" for an empty
// time): the morning from entry to lunch plus, when the afternoon is set, its entry to the exit; a time
// before the one it follows is the next day's.
int duracaodajornada(const QString& manha, const QString& almoco, const QString& tarde, const QString& saida);
