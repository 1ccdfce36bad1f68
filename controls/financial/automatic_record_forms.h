#pragma once
// "  FICHA FINANCEIRA" (the month's preparation) and "   LANÇAMENTOS E CALCULOS" (the workbench)
#include "controls/financial/automatic_record.h"
#include "frame/forms/modal_form.h"
#include "frame/forms/option_form.h"

#include <QHash>

class DataGrid;
class QAction;
class QComboBox;
class QMenu;
class QPushButton;

// The month and kind of the automatic financial record: the month's tables checked and, when missing,
// copied from the saved competence; then the workbench (or the individual vacation calculation) on the
// past month. Closing it brings the saved competence back.
class Tfcompfic : public ModalForm {
    Q_OBJECT
public:
    explicit Tfcompfic(QWidget* parent = nullptr);
    ~Tfcompfic() override;
    void done(int result) override;

    OptionForm opcoes;
    CampoMes* mesinformado = nullptr;
    QComboBox* selecao = nullptr;
    QPushButton* botaoconfirma = nullptr;
    QDate competenciasalva;

    // The chosen month when it is before the saved competence (it then becomes the competence).
    bool aceitarmes();
    // Copies the table when the month has none, then opens its registry.
    void prepararTabela(TabelaDoMes tabela);
    void valetransporteClick();
    void notafiscaltomadoresClick();
    void botaoconfirmaClick();
};
extern Tfcompfic* fcompfic;

// The calculation workbench of a past month (competenciaatual) and kind (tipodecalculo).
class Tfcalcfin : public ModalForm {
    Q_OBJECT
public:
    explicit Tfcalcfin(QWidget* parent = nullptr);
    ~Tfcalcfin() override;

    DataGrid* lista = nullptr;
    DataGrid* itens = nullptr;
    QMenu* menu = nullptr;
    int codpcc = 0;
    QString ctapcc;
    QString mesextenso;

    QAction* comando(const QString& nome) const { return comandos_.value(nome); }
    bool temfuncionario() const;
    int funcionario() const;

    void calcularClick();
    void calculartodosClick();
    void centroClick();
    void digitarClick();
    void excluirClick();
    void excluirtodosClick();
    void criardadosClick();
    void cadastroClick();
    void lancamentosClick(bool todos);
    void mediasClick(bool todos);
    void outraempresaClick();
    void localizarClick();

protected:
    void primeiraExibicao() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QAction* novo(const QString& nome, const QString& legenda, const QKeySequence& atalho = {});
    void abrirlista();
    void abriritens();
    void funcionarioMudou();
    void atualizar();
    void desligamento(int cod);
    void abrirpelomodulo(const char* item, int modulo);
    QHash<QString, QAction*> comandos_;
};
extern Tfcalcfin* fcalcfin;
