#pragma once
#include "frame/data/dataset.h"
#include "frame/forms/modal_form.h"
#include "frame/forms/record_form.h"
#include "health/exams/health_certificates.h"

class DataGrid;
class QAction;
class QPushButton;

// "   ATESTADO DE SAÚDE OCUPACIONAL (ASO)": the current PPP worker's certificates, latest first.
class Tfselaso : public ModalForm {
    Q_OBJECT
public:
    explicit Tfselaso(QWidget* parent = nullptr);
    ~Tfselaso() override;
    Dataset lista;
    DataGrid* grid = nullptr;
    QAction *inserir = nullptr, *alterar = nullptr, *excluir = nullptr;
    void inserirClick();
    void alterarClick();
    void excluirClick();
    void atualizar();

protected:
    void primeiraExibicao() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;
};
extern Tfselaso* fselaso;

// "   ATESTADO DE SAÚDE OCUPACIONAL": one certificate, new (codigoselecionado 0) or the list's
// selected one. A refusal or a failed save keeps it open with what was typed.
class Tfcadaso : public ModalForm {
    Q_OBJECT
public:
    explicit Tfcadaso(QWidget* parent = nullptr);
    QString texto(const QString& campo) const { return kit_.text(campo); }
    void definir(const QString& campo, const QString& t) { kit_.setText(campo, t); }
    QWidget* campo(const QString& nome) const { return kit_.widget(nome); }
    QPushButton* gravar = nullptr;

    void sairdocrm();
    void sairdocrmdoservico();
    void gravarClick();

protected:
    void primeiraExibicao() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    Atestado atestado() const;
    RecordForm kit_;
    bool verificando_ = false;
    int numero_ = 0;
    int funcod_ = 0;
};
extern Tfcadaso* fcadaso;
