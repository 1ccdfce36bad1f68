#pragma once
// "    CÁLCULO P.L.R.": the profit-sharing workbench of the current establishment and competence.
#include "calc/plr/profit_sharing.h"
#include "frame/forms/modal_form.h"

#include <QDate>
#include <QHash>
#include <QKeySequence>

#include <functional>

class QAction;
class QMenu;
class QTableWidget;

class Tfdigiplr : public ModalForm {
    Q_OBJECT
public:
    explicit Tfdigiplr(QWidget* parent = nullptr);
    ~Tfdigiplr() override;

    QTableWidget* grade = nullptr;
    QVector<LinhaPlr> linhas; // the worker list, in the grid's order
    QVector<FaixaPlr> faixas;
    int plr_qmi = 0;
    QDate meseanodorelatorio;

    QAction* comando(const QString& nome) const { return comandos_.value(nome); }

    void marcarselecionadoClick(const QString& nome);
    void desmarcar8399Click(const QString& nome);
    void calcularplrClick();
    void efetuarlancamentosClick();
    void gravarosvaloresClick();
    void imprimirClick();
    void imprimirosrecibosClick();
    void localizarClick();
    int linhaatual() const; // the current row, -1 when the list is empty

    // The prints the reports install: the listing and the receipts (a command stays disabled while its print
    // is not installed).
    static std::function<void(const ImpressaoDoPlr&, QWidget*)> imprimirlistagem;
    static std::function<void(const ImpressaoDoPlr&, QWidget*)> imprimirrecibos;

protected:
    void primeiraExibicao() override;

private:
    void novo(QMenu* menu, const QString& nome, const QString& legenda, const QKeySequence& atalho,
              const std::function<void()>& acao);
    void mostrar();
    void posicionar(int linha);
    QHash<QString, QAction*> comandos_;
};
extern Tfdigiplr* fdigiplr;
