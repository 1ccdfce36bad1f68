#pragma once
#include "frame/forms/modal_form.h"

#include <QHash>
#include <QKeySequence>

class DataGrid;
class Dataset;
class QAction;
class QMenu;
class QPushButton;

// "   CÁLCULO DE FÉRIAS  (COLETIVAS - EM GRUPO) -  (SELEÇÃO DE FUNCIONÁRIOS)": the establishment's workers
// with a vacation due (left) and those selected for the collective vacation (right, this connection's
// calcfe). ">" selects the current candidate with the refusals shown, ">>>" every candidate that passes
// without a word, "<" and "<<<" remove; F10 opens the collective calculation over the selection. Closing
// the form empties the selection.
class Tfselfco : public ModalForm {
    Q_OBJECT
public:
    explicit Tfselfco(QWidget* parent = nullptr);
    ~Tfselfco() override;

    DataGrid* DBGrid1 = nullptr; // candidates
    DataGrid* DBGrid2 = nullptr; // selected
    Dataset* cferias = nullptr;
    Dataset* funcionarios = nullptr;
    QPushButton* inserirselecionado = nullptr;
    QPushButton* inserirtodos = nullptr;
    QPushButton* excluirselecionado = nullptr;
    QPushButton* excluirtodos = nullptr;

    QAction* comando(const QString& nome) const { return comandos_.value(nome); }

    void botaoClick(const QString& nome); // the four buttons, by name
    void efetuarcalculosClick();
    // F2: the candidates of the cost centre chosen in the search (of every centre without a choice).
    void selecionarcentroClick();
    void localizarClick();
    // The current candidate may be selected: mode 0 shows the first refusal, mode 1 is silent.
    bool podecalcularferias(int modo);

    void done(int result) override;

protected:
    void primeiraExibicao() override;

private:
    void atualizarselecionados();
    QHash<QString, QAction*> comandos_;
};
extern Tfselfco* fselfco;
