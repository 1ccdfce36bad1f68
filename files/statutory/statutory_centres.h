#pragma once
#include "frame/app/shared_routines.h"

#include <QString>

// HomologNet and GRRF refuse an establishment whose postal code is one of a capital's generic codes.
inline const char* const cepgenericorecusado = "Favor Ajustar o Cep da Empresa Para Prosseguir";
bool cepdaempresarecusado(const QString& cep);
