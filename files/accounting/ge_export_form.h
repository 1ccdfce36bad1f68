#pragma once
#include "files/accounting/accounting_export.h"
#include "frame/forms/modal_form.h"
#include "frame/forms/option_form.h"

#include <QTime>

#include <functional>

class QAction;
class QTableWidget;

// "  EXPORTAÇÃO CONTÁBIL" (unit uexpge): the month's entries for the GE accounting system, listed, printed
// per cost centre and written to the GE file.
class Tfexpge : public ModalForm {
    Q_OBJECT
public:
    explicit Tfexpge(QWidget* parent = nullptr);

    OptionForm barra;
    QTableWidget* grade = nullptr;
    int lcotip = 0;
    int lconiv = 0;
    QList<LancamentoContabil> lancamentos;
    bool carregado = false;

    std::function<QString()> escolherpasta;
    std::function<QTime()> agora = [] { return QTime::currentTime(); };

    void dadoslco();
    bool abrirarquivo();
    void fechar();
    void gerararquivo();
    void cadastrarcontas();
    void imprimir();

protected:
    void primeiraExibicao() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    QDate mesescolhido() const;
};
extern Tfexpge* fexpge;

// "   LEIAUTE GE SUPORTE LÓGICO" (unit uarqge): the kind and level of the GE registration, and its rows.
class Tfarqge : public ModalForm {
    Q_OBJECT
public:
    explicit Tfarqge(QWidget* parent = nullptr);
    OptionForm barra;
    void gravar();

protected:
    void primeiraExibicao() override;
};
extern Tfarqge* farqge;
