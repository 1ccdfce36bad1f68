#pragma once
#include "calc/termination/termination_run.h"
#include "frame/forms/modal_form.h"
#include "frame/forms/option_form.h"

#include <QHash>

#include <functional>

class CampoInteiro;
class CampoValor;
class DataGrid;
class QAction;
class QLineEdit;
class TQzComboBox;

// "  RE-IMPRESSÃO DE DADOS RESCISÓRIOS": the workers of the establishment whose termination was
// calculated (condition 83 or above), normal and complementary, and the prints of their documents, after
// the few printed values the user may correct are saved into the worker's row.
class Tfrelresc : public ModalForm {
    Q_OBJECT
public:
    explicit Tfrelresc(QWidget* parent = nullptr);
    ~Tfrelresc() override;

    OptionForm campos;
    DataGrid* RxDBGrid1 = nullptr;
    TQzComboBox *selecao = nullptr, *campo56 = nullptr, *campo57 = nullptr, *quitacao = nullptr,
                *codigofgts = nullptr;
    QLineEdit* chaveidentificacao = nullptr;
    CampoValor *antepenultimosalario = nullptr, *penultimosalario = nullptr, *ultimosalario = nullptr,
               *resrma = nullptr;
    CampoInteiro* vqtdmeses = nullptr;

    QAction* comando(const QString& nome) const { return comandos_.value(nome); }

    // Builds the list of the selection (0 normal and complementary, 1 one row per complementary month).
    void abrirlista();
    void conferenciaClick(bool complementar); // Ctrl+M, Alt+P
    void seguroClick();                       // F4
    void imprimirClick(bool complementar);    // F10, Ctrl+P
    void salariosClick();                     // F2
    void remuneracaoClick();                  // F3
    void centroClick();                       // F6
    void empresaClick();                      // F7
    void mediasClick();                       // Ctrl+I
    // The values typed and as stored in the current row.
    ValoresDaReimpressao digitados() const;
    ValoresDaReimpressao gravados() const;
    // Saves the values that differ, in one write; false (and the error window) when it failed.
    bool salvar();

protected:
    void primeiraExibicao() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void funcionarioMudou();
    void relocalizar(int funcionario, const QDate& mes, const QDate& complementar);
    bool atualizarlinha(const std::function<void(int funcionario, const QDate& mes)>& atualizar);
    QHash<QString, QAction*> comandos_;
    QString contacentro_; // the cost centre of F6, empty for every one
};
extern Tfrelresc* frelresc;
