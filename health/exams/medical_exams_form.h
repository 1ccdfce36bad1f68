#pragma once
#include "frame/data/data_grid.h"
#include "frame/data/dataset.h"
#include "frame/forms/modal_form.h"
#include "frame/forms/record_form.h"
#include "health/exams/medical_exams.h"

class QAction;
class QGroupBox;
class QPlainTextEdit;
class QPushButton;

// A picker of the exam editor: one read-only grid over its query, Enter accepts with the row current,
// Esc cancels.
class SeletorDoExame : public ModalForm {
    Q_OBJECT
public:
    SeletorDoExame(const QString& nome, const QString& legenda, const GridColumn& coluna, QWidget* parent);
    Dataset q1;
    DataGrid* grid = nullptr;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
};

// "  PESQUISA EXAMES": the exams the worker's position requires for the kind chosen.
class Tfpesqexa : public SeletorDoExame {
    Q_OBJECT
public:
    explicit Tfpesqexa(QWidget* parent = nullptr);
};

// "  PESQUISA CLINICAS": the clinics that perform the exam chosen.
class Tfpesqclin : public SeletorDoExame {
    Q_OBJECT
public:
    explicit Tfpesqclin(QWidget* parent = nullptr);
};

// "   EXAMES MÉDICOS E PERIÓDICOS ": the current PPP worker's exams.
class Tfexamef : public ModalForm {
    Q_OBJECT
public:
    explicit Tfexamef(QWidget* parent = nullptr);
    ~Tfexamef() override;
    Dataset lista;
    DataGrid* grid = nullptr;
    QAction *agendar = nullptr, *alterar = nullptr, *excluir = nullptr, *automatico = nullptr;
    void agendarClick();
    void alterarClick();
    void excluirClick();
    void automaticoClick();
    void atualizar();

protected:
    void primeiraExibicao() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;
};
extern Tfexamef* fexamef;

// "   EXAMES MÉDICOS REALIZADOS": one exam, scheduled (codigoselecionado 0) or the list's selected one.
// A refusal or a failed save keeps it open with what was typed.
class Tfexames : public ModalForm {
    Q_OBJECT
public:
    explicit Tfexames(QWidget* parent = nullptr);
    QString texto(const QString& campo) const { return kit_.text(campo); }
    void definir(const QString& campo, const QString& t) { kit_.setText(campo, t); }
    QWidget* campo(const QString& nome) const { return kit_.widget(nome); }
    QPlainTextEdit* rmbnat = nullptr;
    QGroupBox* resultados = nullptr;
    QPushButton* gravar = nullptr;
    int numero() const { return numero_; }

    void sairdadata();
    void sairdoexame();
    void sairdaclinica();
    void gravarClick();
    // The rules of the lists, as they change.
    void regradoresultado();
    void regradacondicao();
    void regradasituacao();

protected:
    void primeiraExibicao() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    ExameRealizado exame() const;
    RecordForm kit_;
    bool verificando_ = false;
    RecordForm resultadoskit_;
    int numero_ = 0;
    bool novo_ = true;
    bool teclaesc_ = false;
    int funcod_ = 0;
};
extern Tfexames* fexames;
