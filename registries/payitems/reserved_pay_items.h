#pragma once
#include <QString>

// The pay items reserved to eSocial: internal items kept only for the eSocial incidences, which the
// registry and the entries lock unless the authorisation box (installed by the access control through
// definirautorizacaoeventoexclusivo, frame/app/shared_routines.h) unlocks them.

// Whether the code is one of the reserved items (whole codes only: "51" is not "5101").
bool eventoreservadoesocial(const QString& codigo);
// True when the item stays locked: a reserved item not unlocked through the authorisation box, asked
// with the caption "ACESSO A EVENTOS EXCLUSIVOS ESOCIAL". Without a box installed, reserved items stay
// locked.
bool eventoexclusivoesocial(const QString& codigo);
