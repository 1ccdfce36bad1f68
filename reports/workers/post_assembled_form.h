#pragma once
#include "frame/data/data_grid.h"
#include "frame/data/dataset.h"
#include "frame/forms/modal_form.h"
#include "frame/forms/option_form.h"

#include <functional>

class QAction;
class QPlainTextEdit;
class ReportLayout;
class TCampos;

// "   RELATÓRIOS PÓS-MONTADOS": the users' statements by name; entering the result grid runs the current
// one for the establishment and the month; F10 prints the rows as the grid shows them.
class Tfrelpre : public ModalForm {
    Q_OBJECT
public:
    explicit Tfrelpre(QWidget* parent = nullptr);
    ~Tfrelpre() override;

    OptionForm barra;
    Dataset relatorios;
    Dataset montagem;
    DataGrid* RxDBGrid1 = nullptr;
    DataGrid* RxDBGrid2 = nullptr;
    int limite; // seconds a statement may run

    void abrirrelatorios();
    // Entering the result grid: the current report run; a refusal or failure shown, the grid left empty.
    void executar();
    void inserirrelatorioClick();
    void alterarrelatorioClick();
    void excluirrelatorioClick();
    void imprimirClick();
    // The rows to an unsaved spreadsheet that opens.
    void gerarplanilhaClick();
    std::function<void(ReportLayout& layout, QWidget* dono)> visualizar;
    std::function<QString()> arquivotemporario;
    std::function<void(const QString& caminho)> abrirarquivo;

protected:
    void primeiraExibicao() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void editar(int codigo);
};
extern Tfrelpre* frelpre;

// "  MONTAGEM RELATÓRIO": the name and the statement of one report; F4 saves.
class Tfmontapr : public ModalForm {
    Q_OBJECT
public:
    Tfmontapr(int codigo, const QString& nome, const QString& texto, QWidget* parent = nullptr);
    TCampos* rpmnom = nullptr;
    QPlainTextEdit* rpmsql = nullptr;
    void gravar();
    bool gravado = false;

private:
    int codigo_;
};
