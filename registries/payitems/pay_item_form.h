#pragma once
#include "frame/forms/modal_form.h"
#include <QStyledItemDelegate>

#include <functional>

class DataGrid;
class QAction;
class QMenu;
class QPlainTextEdit;

// The registry grid's rows: deductions (5001 to 9002) in red, internal items from 9006 in black, the
// others navy, alternate rows tinted; the nature code right-aligned.
class DelegateDeVerbas : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void initStyleOption(QStyleOptionViewItem* opcao, const QModelIndex& indice) const override;
};

// "   CADASTRO DE PROVENTOS E DESCONTOS  (RUBRICAS)": the current employer's active pay items
// (dm->proventos) and every command on them, all in the grid's pop-up menu.
class Tfcadpro : public ModalForm {
    Q_OBJECT
public:
    explicit Tfcadpro(QWidget* parent = nullptr);
    ~Tfcadpro() override;

    DataGrid* rxdbgrid1 = nullptr;
    QMenu* popmenu = nullptr;
    QPlainTextEdit* memopro = nullptr; // the catalogue script, hidden
    QAction* inserircredito = nullptr;
    QAction* inserirdebito = nullptr;
    QAction* incidencias = nullptr;
    QAction* vincular = nullptr;
    QAction* desvincular = nullptr;
    QAction* outraempresa = nullptr;
    QAction* imprimirmodelo1 = nullptr;
    QAction* imprimirmodelo2 = nullptr;
    QAction* inativar = nullptr;
    QAction* imprimirincidencias = nullptr;
    QAction* regravar = nullptr;
    QAction* localizar = nullptr;

    // The handlers of the menu (public for the tests, as a click on the item would call them).
    void novaverbaClick(bool credito);
    void incidenciasClick();
    void vincularClick();
    void desvincularClick();
    void outraempresaClick();
    void inativarClick();
    void regravarClick();
    void localizarClick();
    // Links the selected item to a nature chosen in the picker (the picker's OK path).
    void vincularnaturezaescolhida(int codigo, const QString& nome);

    // Opens the incidence editor; the tests replace it, as the editor is modal.
    static void (*abrireditor)(QWidget* pai);
    // The three print commands (model 1, model 2, the income-report and RAIS listing) print through this
    // hook, which the pay-item reports install when they register (reports/reports_menu.h); without it
    // the commands do nothing.
    enum class Impressao { Modelo1, Modelo2, Incidencias };
    static std::function<void(Impressao, QWidget*)> imprimir;

protected:
    void showEvent(QShowEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;

private:
    void abrirlista();
    // Reads the list again after a write; a failed read shows the error window.
    void recarregar();
    bool abriuempresas_ = false;
};

extern Tfcadpro* fcadpro;
