#pragma once
#include "controls/vacation/due_dates.h"
#include "frame/data/dataset.h"
#include "frame/forms/modal_form.h"
#include "frame/forms/option_form.h"

#include <functional>

class DataGrid;
class QAction;

// What the two due-date forms share: the month ("Mês e Ano"), the list rebuilt whenever the grid
// receives the focus, and "IMPRIMIR OS VENCIMENTOS" (F10) through the report the reports install. Esc from
// the month closes the form, from the grid goes back to the month.
class FormularioDeVencimentos : public ModalForm {
    Q_OBJECT
public:
    OptionForm barra;
    CampoMes* mesinformado = nullptr;
    DataGrid* grade = nullptr;
    QAction* imprimirvencimentos = nullptr;
    Dataset lista;

    // The list of the month typed (what the grid's focus does).
    void abrirlista();
    void imprimirClick();

    // Previews the list with the texts given; installed by the reports.
    static std::function<void(const ImpressaoDeVencimentos&, Dataset&, QWidget*)> imprimir;

protected:
    FormularioDeVencimentos(const QString& nome, const QString& legenda, const QString& nomedagrade,
                            const QList<struct GridColumn>& colunas, QWidget* parent);
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    virtual void abrir(const QDate& mes) = 0;
    virtual ImpressaoDeVencimentos impressao(const QDate& mes) const = 0;
    void primeiraExibicao() override;
};

// "   VENCIMENTO DE FÉRIAS": open periods ended by the end of the month, with their limit for enjoyment.
class Tfvferias : public FormularioDeVencimentos {
    Q_OBJECT
public:
    explicit Tfvferias(QWidget* parent = nullptr);
    ~Tfvferias() override;

protected:
    void abrir(const QDate& mes) override;
    ImpressaoDeVencimentos impressao(const QDate& mes) const override;
};
extern Tfvferias* fvferias;

// "   VENCIMENTO DE EXPERIÊNCIA": workers whose first or second experience period ends within the month.
class Tfvexper : public FormularioDeVencimentos {
    Q_OBJECT
public:
    explicit Tfvexper(QWidget* parent = nullptr);
    ~Tfvexper() override;

protected:
    void abrir(const QDate& mes) override;
    ImpressaoDeVencimentos impressao(const QDate& mes) const override;
};
extern Tfvexper* fvexper;
