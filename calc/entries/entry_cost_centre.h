#pragma once
#include <QString>

#include <functional>

class CampoInteiro;
class ModalForm;
class QLineEdit;

// What became of the cost centre typed in an entry form when its field was left.
enum class ConferenciaDoCentro { Aceito, SemCentro, NaoLocalizado, Recusado };

// The cost centre of an entry, checked on leaving its field: an empty code opens the search of the plan's
// centres and takes the chosen one; a code outside the plan is answered "Centro de Custos Informado Não
// Localizado"; a centre above the plan's last level is refused through the form. The name field follows
// the centre found. A database error is left to the form, which rolls back and names its own unit.
ConferenciaDoCentro conferircentrodolancamento(ModalForm& form, CampoInteiro* codigo, QLineEdit* nome);

// Leaving the centre field of an entry form: that check, then `aceito` (the centre taken), `semcentro` (none
// chosen) or `naolocalizado` (a code outside the plan); true only when the centre was taken. A database
// error ends the read and shows the error window as of the form's `unidade`.
bool sairdocentrodolancamento(ModalForm& form, CampoInteiro* codigo, QLineEdit* nome, const QString& unidade,
                              const std::function<void()>& aceito, const std::function<void()>& semcentro,
                              const std::function<void()>& naolocalizado);
