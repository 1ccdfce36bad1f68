#pragma once
#include "frame/forms/modal_form.h"
#include "frame/forms/option_form.h"
#include "reports/termination/termination_statistics.h"

#include <functional>

class DataGrid;
class QAction;
class QLineEdit;
class TQzComboBox;
class TQzComboEdit;

// "   ESTATISTICO DE RESCISÕES": what dismissing the workers of a cost centre on a date would cost, as the
// database simulates it, in a grid and in a spreadsheet. Writes nothing to the database; keeps no option.
class Tfestresc : public ModalForm {
    Q_OBJECT
public:
    explicit Tfestresc(QWidget* parent = nullptr);
    ~Tfestresc() override;

    OptionForm barra;
    CampoDataCompleta* datarescisao = nullptr;
    QLineEdit* avprevio = nullptr;
    TQzComboBox* nivel = nullptr;
    TQzComboBox* salarios = nullptr;
    TQzComboBox* opcaodata = nullptr;
    CampoDataCompleta* datainicial = nullptr;
    TQzComboEdit* funnom = nullptr;
    int funcod = 0;
    TQzComboEdit* funcbo = nullptr;
    QLineEdit* funcao = nullptr;
    int funcar = 0;
    DataGrid* RxDBGrid1 = nullptr;
    DataGrid* RxDBGrid2 = nullptr;
    QAction* gerarestatistica = nullptr;
    QAction* planilhaexcel = nullptr;
    QAction* localizar = nullptr;

    ListasDaEstatistica listas;
    // The save dialog of the spreadsheet (empty: cancelled) and the desktop's opening of the file.
    std::function<QString()> escolherplanilha;
    std::function<void(const QString&)> abrirplanilha;

    OpcoesDaEstatistica opcoes() const;
    bool entrarnasgrades();
    void gerarestatisticaClick();
    void planilhaexcelClick();

protected:
    void primeiraExibicao() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void voltar();
};
extern Tfestresc* festresc;
