#pragma once
#include "frame/data/dataset.h"
#include "frame/data/money.h"
#include "frame/forms/modal_form.h"

class DataGrid;
class QAction;
class QLabel;

// "  PESQUISAR NÍVEIS": the salary levels and their tables of the current establishment in the
// competence (sp_tabeladeniveis). Result Accepted (1) by Enter on a table row (tab_cod above 0) or a
// double click on any row, with the row current in `q1`; Rejected (2) by Esc, which the callers take as
// "the worker keeps no salary table". F2 opens the registry of levels and tables (the main menu's item
// "cadastrodeniveis") when the user may, and reads the list again.
class Tfpesqniv : public ModalForm {
    Q_OBJECT
public:
    explicit Tfpesqniv(QWidget* parent = nullptr);
    ~Tfpesqniv() override;

    Dataset q1; // "select * from sp_tabeladeniveis (:emp, :mac)"
    QLabel* aviso = nullptr;
    DataGrid* grid = nullptr;
    QAction* cadastro = nullptr;

    void cadastroClick();

protected:
    void showEvent(QShowEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;
};

extern Tfpesqniv* fpesqniv;

// Whether a user may open the registry of levels and tables from the picker: user 1 always, user 0
// never, any other user by his menu permission "cadastrodeniveis".
bool podecadastrarniveis(int usuario);

// What a caller takes from the picker.
struct EscolhaNivel {
    bool escolhido = false; // OK with a row
    int cod_pri = 0;        // level code
    QString niv_pri;        // level name
    int tab_cod = 0;        // table code
    QString tab_des;        // table name
    Money tab_sal;          // salary
};
// Reads the current row of the picker after it closed (escolhido false after Esc or without rows).
EscolhaNivel nivelescolhido(const Tfpesqniv& picker, int resultado);
// Creates the picker, shows it modally, reads the choice and frees it.
EscolhaNivel escolhernivel(QWidget* parent = nullptr);
