#pragma once
#include "frame/forms/modal_form.h"

class CampoMes;
class QAction;
class QPushButton;
class QStatusBar;
class TQzComboBox;

// "  ARQUIVO DIGITAL (FISCALIZAÇÃO)" (unit uarqdig): the options of the MANAD file for the social-security
// inspection (period, branches, pay day, directors), the year of the current competence proposed. The
// MANAD layout is not given here: "&Gerar Arquivo" stays disabled. F7 changes the current establishment.
class Tfarqdig : public ModalForm {
    Q_OBJECT
public:
    explicit Tfarqdig(QWidget* parent = nullptr);
    ~Tfarqdig() override;

    CampoMes* mesinicial = nullptr;
    CampoMes* mesfinal = nullptr;
    TQzComboBox* agrupamento = nullptr;
    TQzComboBox* diapadrao = nullptr;
    TQzComboBox* inserirdiretores = nullptr;
    QPushButton* BtnColor1 = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QAction* selecionarempresa = nullptr;

protected:
    void primeiraExibicao() override;
};
extern Tfarqdig* farqdig;
