#pragma once
#include "frame/forms/modal_form.h"

class DataGrid;
class Dataset;
class QPlainTextEdit;

// " HISTÓRICO FUNCIONAL": the worker's functional history text, read-only. The opener sets the caption,
// loads the text and shows it.
class Tfhisfun : public ModalForm {
    Q_OBJECT
public:
    explicit Tfhisfun(QWidget* parent = nullptr);
    QPlainTextEdit* DBMemo1 = nullptr;
};
extern Tfhisfun* fhisfun;

// "  PESQUISA CÁLCULOS": the items of one calculation of the worker, read-only, on the dataset the opener
// opened.
class Tfpesqclc : public ModalForm {
    Q_OBJECT
public:
    explicit Tfpesqclc(Dataset& calculos, QWidget* parent = nullptr);
    DataGrid* RxDBGrid2 = nullptr;
};
extern Tfpesqclc* fpesqclc;

// The worker's history text; a worker without a history row gets an empty one (one write). Throws
// DatabaseError after rolling back.
QString historicofuncional(int empresa, int funcionario);
// Shows the history of the worker with the caption "   HISTÓRICO FUNCIONAL   (" + name + ")"; a failure
// shows the error window with the unit given.
void mostrarhistorico(int empresa, int funcionario, const QString& nome, const QString& unidade, QWidget* dono);
