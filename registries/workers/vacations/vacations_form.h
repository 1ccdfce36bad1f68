#pragma once
#include "registries/workers/worker_subregister.h"

class QAction;
class QLabel;

// "   CONTROLE DE FÉRIAS" (then with the worker's name): the acquisition periods of the worker chosen in
// the worker list (codigoselecionado), the newest first, with the edit area of one period and its two
// enjoyments. Enjoyment data is typed only for old periods, for the record: the vacation calculation
// writes the periods it calculates.
class Tfcadfer : public SubcadastroDoTrabalhador {
    Q_OBJECT
public:
    explicit Tfcadfer(QWidget* parent = nullptr);

    QAction* inserir = nullptr;
    QAction* gozo = nullptr;
    QAction* baixar = nullptr;
    QAction* limpar1 = nullptr;
    QAction* limpar2 = nullptr;
    QAction* perdido = nullptr;
    QAction* excluir = nullptr;
    QLabel* aviso = nullptr;  // the banner of a period lost or closed by hand
    QLabel* atencao = nullptr; // the banner on what this form is for

    void inserirClick();
    void gozoClick();
    void baixarClick();
    void limparClick(int gozo);
    void perdidoClick();
    void excluirClick();
    void gravar() override;
    void mostrarlinha() override;
    // The field checks while typing.
    bool sairdoinicio();
    void entrarnofinal();
    bool sairdoprimeirogozo();
    bool sairdosegundogozo();

protected:
    void prepararlista() override;
    void primeiraExibicao() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void habilitar(const QStringList& campos, bool sim);
    // The authorisation code of the vacation periods; false when it was not given.
    bool autorizado();
    int teclafinal_ = 0; // the last key pressed in a field
};

extern Tfcadfer* fcadfer;
