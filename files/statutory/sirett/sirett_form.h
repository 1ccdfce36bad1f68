#pragma once
#include "frame/data/dataset.h"
#include "frame/forms/modal_form.h"

#include <QDate>

class CampoMes;
class DataGrid;
class QAction;
class TQzComboBox;

// "   TRABALHO TEMPORÁRIO  (ARQUIVO SIRETT)" (unit uarqsire): the temporary-work contracts of the month (or the
// extensions that ended in it) with their selection (`dct.dctson`, committed at once). No SIRETT layout is
// given here: "GERAR ARQUIVO XML" stays disabled.
class Tfarqsire : public ModalForm {
    Q_OBJECT
public:
    explicit Tfarqsire(QWidget* parent = nullptr);
    ~Tfarqsire() override;

    CampoMes* mesinformado = nullptr;
    TQzComboBox* opcao = nullptr;
    DataGrid* RxDBGrid1 = nullptr;
    QAction* gerararquivoxml = nullptr;
    Dataset empresas;
    Dataset contratos;
    QDate meseanodorelatorio;

    void abrircontratos();
    void selecionarfuncionarioClick();

protected:
    void primeiraExibicao() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;
};
extern Tfarqsire* farqsire;
