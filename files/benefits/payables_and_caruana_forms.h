#pragma once
#include "frame/data/dataset.h"
#include "frame/forms/modal_form.h"
#include "frame/forms/option_form.h"

#include <QSet>

#include <functional>

class DataGrid;
class QAction;

// "    INTEGRAÇÃO CONTAS A PAGAR (TOTEM)": the workers with a positive net pay in the chosen calculation of
// the competence, read on every entry into the list, and their integration file. Nothing is stored.
class Tftotem : public ModalForm {
    Q_OBJECT
public:
    explicit Tftotem(QWidget* parent = nullptr);
    OptionForm opcoes;
    Dataset lista;
    DataGrid* grade = nullptr;
    QAction* gerararquivo = nullptr;
    std::function<QString(const QString& proposta)> escolherpasta;
    void abrirlista();
    void gerararquivoClick();

protected:
    void primeiraExibicao() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;
};
extern Tftotem* ftotem;

// "     CARTÃO CARUANA": the workers of one of six selections with the data the cardholder file needs,
// marked or unmarked in memory, and the file of the marked ones.
class Tfcaruama : public ModalForm {
    Q_OBJECT
public:
    explicit Tfcaruama(QWidget* parent = nullptr);
    OptionForm opcoes;
    Dataset lista;
    QSet<int> desmarcados; // every worker is marked at loading
    DataGrid* grade = nullptr;
    std::function<QString(const QString& proposta)> escolherpasta;
    // Loads the list when it is empty (entering the grid).
    void carregar();
    // Empties the list, so that the next entry loads it with the options chosen.
    void esvaziar();
    void inverterClick();
    void marcartodos(bool marcar);
    void gerararquivoClick();

protected:
    void primeiraExibicao() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;
};
extern Tfcaruama* fcaruama;
