#pragma once
#include "files/accounting/accounting_export.h"
#include "files/accounting/accounting_layout.h"
#include "files/accounting/accounting_posting.h"
#include "frame/forms/modal_form.h"
#include "frame/forms/option_form.h"

#include <functional>

class QAction;
class QTableWidget;

// "  EXPORTAÇÃO CONTÁBIL" (unit uarqcont): the accounting entries of a month, merged or not, written to the
// file in the establishment's layout (or the fixed record), posted straight into the integrated accounting
// system with their listing, and printed for conference.
class Tfarqcont : public ModalForm {
    Q_OBJECT
public:
    explicit Tfarqcont(QWidget* parent = nullptr);

    OptionForm barra;
    QTableWidget* grade = nullptr;
    QAction* gerar = nullptr;
    QAction* contabilizar = nullptr;
    QAction* imprimir = nullptr;

    FormaContabil forma = FormaContabil::Normal;
    int empresadolayout = 0;
    ConfiguracaoDoLeiaute configuracao;
    QString numerobasecgc;
    QList<LancamentoContabil> lancamentos; // the entries, or the merged entries with "SIM"
    bool carregado = false;
    QDate meseanodorelatorio;
    bool gerado = false;

    // The file's folder button; the listing's preview. Replaced by tests.
    std::function<QString()> escolherpasta;
    std::function<void(ReportDocument)> mostrarlistagem;

    bool carregar();
    void fechar();
    void gerararquivo();
    void contabilizardireto();
    void imprimirconferencia();

protected:
    void primeiraExibicao() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void mostrarlinhas();
    void presetcampofixo();
    QDate mesescolhido() const;
};
extern Tfarqcont* farqcont;

// Registers CONTROLE > EXPORTAÇÃO CONTÁBIL > "EXPORTAÇÃO", "MONTAGEM DO LEIAUTE", "INTEGRAÇÃO GE SUPORTE LÓGICO".
void registrarmoduloscontabeis();
