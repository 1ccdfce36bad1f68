#pragma once
#include "files/statutory/nispis/nispis_reading.h"
#include "frame/data/dataset.h"
#include "frame/forms/modal_form.h"

#include <functional>

class DataGrid;
class QAction;
class ReportLayout;
class TQzComboBox;
class TQzComboEdit;

// "   CADASTRO NIS/PIS" (unit ucadpis): in its first mode the current establishment's workers without a PIS,
// in its second the workers of the registration's return file with the PIS granted, and the refused records
// with the texts of `errosnis`, printed by "IMPRIMIR RETORNO COM ERROS"; "GRAVAR Nº DO PIS NOS CADASTROS"
// writes the granted numbers into the registries matched by name and admission (gravarpisdoretorno). The
// registration file has no layout here: "GERAR O ARQUIVO" stays disabled.
class Tfcadpis : public ModalForm {
    Q_OBJECT
public:
    explicit Tfcadpis(QWidget* parent = nullptr);
    ~Tfcadpis() override;

    TQzComboBox* opcaodoarquivo = nullptr;
    TQzComboBox* remessa = nullptr;
    TQzComboBox* sequencia = nullptr;
    TQzComboEdit* pastaorigem = nullptr;
    DataGrid* RXDBGrid1 = nullptr;
    QAction* geraroarquivo = nullptr;
    QAction* imprimirerros = nullptr;
    Dataset empresas;
    Dataset funcionarios;  // first mode: the workers without PIS
    Dataset funcionarios2; // second mode: the returned workers
    RetornoNis retorno;

    std::function<QString(QWidget*)> escolherarquivo;
    std::function<void(ReportLayout&)> visualizar;

    void entrarnagrade();
    void lerretorno();
    void imprimirerrosClick();
    void gravarpisClick();

protected:
    void primeiraExibicao() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void mostrarretornados();
};
extern Tfcadpis* fcadpis;
