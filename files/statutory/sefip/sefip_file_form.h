#pragma once
#include "files/statutory/sefip/sefip_records.h"

#include <QString>

#include <functional>

class QWidget;

// The file step of the SEFIP workbenches (F10): the modality is shown, the code confirmed, the folder chosen
// from the proposed one (made when missing), the header completed with the program's supplier and the file
// "SEFIP.RE" written whole or not at all. A cancelled dialog or a No writes nothing; a failure shows the error
// window with the unit's name and leaves no file. Returns whether the file was written.
bool gerarsefipre(QWidget* form, const QString& unidade, const QString& modalidade, const QString& codigo,
                  const QString& proposta, const std::function<QString(const QString&)>& escolherpasta,
                  const std::function<ArquivoSefip()>& montar);
