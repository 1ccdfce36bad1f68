#pragma once
// "  CRIAR PLANILHA EXCEL": the template of the entries spreadsheet for the workers of a cost centre.
#include "frame/forms/modal_form.h"
#include "frame/forms/option_form.h"

#include <QHash>
#include <QStringList>

#include <functional>

class QAction;
class QComboBox;
class QPushButton;
class QSpinBox;
class QTableWidget;

class Tfplnxls : public ModalForm {
    Q_OBJECT
public:
    explicit Tfplnxls(QWidget* parent = nullptr);

    OptionForm barra;
    CampoMes* mesinformado = nullptr;
    QComboBox* nivel = nullptr;
    QComboBox* selecao = nullptr;
    QComboBox* proventos = nullptr;
    QComboBox* utilizar = nullptr;
    QSpinBox* qtdeitens = nullptr;
    QTableWidget* centros = nullptr; // the cost centres of the level: code, name, account
    QHash<QString, QPushButton*> botoes; // one per import column: adds or removes it
    QAction* gerarplanilha = nullptr;

    QStringList colunas() const; // the chosen import columns, in the order added
    void alternarcoluna(const QString& nome);
    void abrircentros();
    void gerarplanilhaClick();

    // Where the workbook is saved ("" gives up) and how it is opened; tests put their own in place.
    static std::function<QString(QWidget*)> dialogodoarquivo;
    static std::function<void(const QString&)> abrirplanilha;

private:
    QStringList colunas_;
    QList<int> niveis_; // the level of each item of `nivel`
    QList<int> verbas_; // the item code of each item of `proventos` (0: none)
};
extern Tfplnxls* fplnxls;
