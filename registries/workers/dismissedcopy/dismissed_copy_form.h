#pragma once
#include "frame/data/dataset.h"
#include "frame/forms/modal_form.h"
#include "frame/forms/record_form.h"
#include "registries/workers/dismissedcopy/dismissed_copy.h"

class DataGrid;
class QPushButton;

// "  INSERIR (COPIAR) DE CADASTRO DESLIGADO": the registrations of every establishment that can be
// copied, and the allocation of the new registration in the current establishment (admission,
// registration number, shift, salary level, cost centre, union, position, bank). "&COPIAR" checks it
// against the current establishment and copies the chosen registration to a new, active one.
class Tfcopfun : public ModalForm {
    Q_OBJECT
public:
    explicit Tfcopfun(QWidget* parent = nullptr);
    ~Tfcopfun() override;

    Dataset lista; // funcop
    DataGrid* grid = nullptr;
    QPushButton* copiar = nullptr;

    QWidget* campo(const QString& nome) const { return kit_.widget(nome); }
    QString texto(const QString& nome) const { return kit_.text(nome); }
    void definir(const QString& nome, const QString& texto) { kit_.setText(nome, texto); }
    // The hidden position code beside the CBO.
    int cargo = 0;
    // The code of the registration the last copy made (0 before any).
    int codfuncionario = 0;

    // The handlers, public so that the tests act as the button and the fields do.
    void copiarClick();
    // Leaving a field: its look-up (nothing after Esc).
    void sairdocampo(const QString& nome);
    // Entering the registration number while it is empty: the next number of the establishment.
    void entrarnamatricula();

    void focar(const QString& name) override;

protected:
    void primeiraExibicao() override;
    void done(int result) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;

private:
    void mostrarlinha();
    void limparbanco();
    void escolhernivel();
    bool pesquisar(const QString& palavra, const QString& codigo, const QString& colunacodigo,
                   const QString& nome = {}, const QString& colunanome = {});
    DadosDaCopia dadosdaforma() const;
    DestinoDaCopia destino() const;

    RecordForm kit_;
    QString conta_;  // of the cost centre shown
    int tomtip_ = 0; // of the cost centre shown
    QString numerobanco_;
    QString numeroagencia_;
    bool teclaesc_ = false;
    bool verificando_ = false;
};

extern Tfcopfun* fcopfun;
