#pragma once
#include "registries/auxiliary/common/registry_list.h"
#include "registries/workers/transfer/transfer_recording.h"

class QAction;

// "  TRANSFERÊNCIA DE FUNCIONÁRIOS" (on show, the caption of the kind of transfer the menu chose,
// tipotransferencia): the workers of the current establishment that may be transferred. Enter or a double
// click checks the selected worker and opens the transfer form for him; F7 picks another establishment.
class Tftransf : public RegistryList {
    Q_OBJECT
public:
    explicit Tftransf(QWidget* parent = nullptr);
    ~Tftransf() override;

    QAction* outraempresa = nullptr;
    QAction* transferir = nullptr;
    QAction* localizaritem = nullptr;

    void transferirClick();
    void outraempresaClick();
    // The selected worker as the transfer takes him.
    TrabalhadorTransferido trabalhadorselecionado() const;

protected:
    void prepararlista() override;
    void primeiraExibicao() override;
};

extern Tftransf* ftransf;

// The list's caption for the kind of transfer (0 same group or consortium, 1 between establishments).
QString legendadatransferencia(int tipotransferencia);
