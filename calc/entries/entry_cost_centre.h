#pragma once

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
