#pragma once
#include <QStringList>

class TRetConsultaLote;
class TRetEnvioLote;

// The lines the resend form writes into its status page for the answer of a batch sent and of a
// protocol queried. A code of 201 or 202 is success; any other lists the occurrences numbered from 0.
QStringList linhasdoenvio(const TRetEnvioLote& retorno);
QStringList linhasdaconsulta(const TRetConsultaLote& retorno);
