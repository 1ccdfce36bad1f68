#pragma once
#include <QString>

// Path of the document model of a kind (the program's folder + "EXPERIENCIA.RTF" ...); empty for a kind
// that has no model.
QString modelortf(int tipo);
