#pragma once
#include "registries/workers/worker_subregister.h"

class QAction;

// "   CONTROLE DE AFASTAMENTOS" (then with the worker's name): the current leaves of the worker chosen in
// the worker list (codigoselecionado), by start, with the edit area of one leave. A save writes the
// leave that the insert or the rectification opened: the list's focus disables the edit area.
class Tfcadafa : public SubcadastroDoTrabalhador {
    Q_OBJECT
public:
    explicit Tfcadafa(QWidget* parent = nullptr);

    QAction* inserir = nullptr;
    QAction* retificar = nullptr;
    QAction* excluir = nullptr;
    int afaseq = 0; // the leave the save writes: 0 a new one

    void inserirClick();
    void retificarClick();
    void excluirClick();
    void gravar() override;
    void mostrarlinha() override;
    // Entering the return date: a maternity leave without one gets the start plus 119 days.
    void entrarnoretorno();
    // Leaving the council registration: the professional's name and state from the doctors' registry.
    void sairdainscricao();
    void pesquisarmotivo();
    void pesquisarcid();
    void pesquisarprocesso();

protected:
    void prepararlista() override;
    void primeiraExibicao() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    RecordValues rectificado_; // the rectified leave as stored
};

extern Tfcadafa* fcadafa;
