#pragma once
#include "frame/forms/modal_form.h"
#include "frame/forms/option_form.h"

#include <QDate>
#include <QString>

#include <array>

class Connection;

// The directors who sign the payroll sheets and the bank credit list, as the signature dialog last left
// them: four names with their functions and the date.
struct AssinaturaDiretoria {
    std::array<QString, 4> assinante;
    std::array<QString, 4> funcaoassinante;
    QDate dataassinatura;
};
extern AssinaturaDiretoria assinaturadiretoria;

// The `afp` row of an establishment (empty names when there is none). Throws DatabaseError.
AssinaturaDiretoria lerassinaturadiretoria(Connection& conexao, int empresa);

// "   ASSINATURA DIRETORIA": the four directors of the current establishment and the date. On show it adds
// the establishment's row when missing and proposes today for an empty date; "&Prosseguir" saves the
// fields and the date and makes them the program's signature values; Esc (from the date) leaves without
// saving; a date that does not read is refused. Opened through abrirmodulo.
class Tfassdir : public ModalForm {
    Q_OBJECT
public:
    explicit Tfassdir(QWidget* parent = nullptr);
    ~Tfassdir() override;

    OptionForm campos;
    CampoDataCompleta* dataassina = nullptr;
    std::array<TCampos*, 4> nome{};
    std::array<TCampos*, 4> funcao{};

    void prosseguir();

protected:
    void primeiraExibicao() override;
};
extern Tfassdir* fassdir;
