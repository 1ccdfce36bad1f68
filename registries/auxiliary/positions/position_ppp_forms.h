#pragma once
#include "frame/data/dataset.h"
#include "frame/forms/modal_form.h"
#include "registries/auxiliary/positions/positions.h"

class DataGrid;
class QAction;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TCampos;
class TQzComboBox;
class TQzComboEdit;

// The PPP forms of the position in atual().codigoselecionado, of the current employer.

// "   DESCRIÇÃO DAS ATIVIDADES   (PPP)": the free text of the position's activities. A failed save keeps
// the form open with the text typed.
class Tfcarppp : public ModalForm {
    Q_OBJECT
public:
    explicit Tfcarppp(QWidget* parent = nullptr);
    QPlainTextEdit* atides = nullptr;
    QPushButton* gravar = nullptr;
    void gravarClick();

protected:
    void primeiraExibicao() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;
};
extern Tfcarppp* fcarppp;

// "  CADASTRO DE EXAMES POR FUNÇÃO": every exam (left) and those linked to the position in the current
// establishment (right).
class Tfexafunc : public ModalForm {
    Q_OBJECT
public:
    explicit Tfexafunc(QWidget* parent = nullptr);
    ~Tfexafunc() override;
    Dataset exames;
    Dataset vinculados;
    DataGrid* grid1 = nullptr;
    DataGrid* grid2 = nullptr;
    void inserirClick();
    void excluirClick();
    void inserirtodosClick();
    void excluirtodosClick();

protected:
    void primeiraExibicao() override;

private:
    void atualizar();
    int cargo_ = 0;
};
extern Tfexafunc* fexafunc;

// "   FATORES DE RISCO    (PPP)": the risk factors of the position with their protective equipment data.
class Tfriscoppp : public ModalForm {
    Q_OBJECT
public:
    explicit Tfriscoppp(QWidget* parent = nullptr);
    ~Tfriscoppp() override;
    Dataset riscos;
    LoadedRecord lido_; // the factor a change started from; empty for a new one
    DataGrid* RxDBGrid1 = nullptr;
    QGroupBox* boxdados = nullptr;
    QLineEdit* carseq = nullptr; // hidden
    TQzComboEdit* conta = nullptr;
    QLineEdit* descr1 = nullptr;
    TCampos* descr2 = nullptr;
    TCampos* rfrico = nullptr;
    TCampos* tecmed = nullptr;
    TCampos* rfrcep = nullptr;
    TQzComboBox *rfrtip = nullptr, *criava = nullptr, *utiepi = nullptr, *rfrepi = nullptr, *tomepc = nullptr,
                *rfrepc = nullptr, *medpro = nullptr, *cndfun = nullptr, *przval = nullptr, *pertrc = nullptr,
                *higien = nullptr;
    QPlainTextEdit* rfrtut = nullptr;
    QPushButton* gravar = nullptr;

    void inserirClick();
    void alterarClick();
    void excluirClick();
    void gravarClick();
    // The factor code's descriptions (and kind) from the catalogue.
    void preencher();
    // The row chosen in the factor search: a group (level 1) is refused.
    void escolherfator(const QString& codigo, int nivel);
    // The ellipsis of the code or F2 in it: the shared search of the catalogue.
    void pesquisarfator();

protected:
    void primeiraExibicao() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    FatorDeRisco fator() const;
    void mostrar(const FatorDeRisco& f);
    void carregardalinha();
    QString descr3_, descr4_;
    int cargo_ = 0;
};
extern Tfriscoppp* friscoppp;
