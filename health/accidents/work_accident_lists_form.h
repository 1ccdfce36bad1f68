#pragma once
#include "frame/data/dataset.h"
#include "frame/forms/modal_form.h"
#include "frame/forms/record_form.h"
#include "health/accidents/work_accidents.h"

#include <functional>

class DataGrid;
class ReportLayout;
class QAction;
class QPushButton;

// "   ACIDENTE DE TRABALHO   (CAT)": the establishment's employees and teachers, active or dismissed;
// the communications of the worker under the cursor open from it. The row stays current while they
// are open.
class Tfselcat : public ModalForm {
    Q_OBJECT
public:
    explicit Tfselcat(QWidget* parent = nullptr);
    ~Tfselcat() override;

    Dataset funcionarios;
    DataGrid* grid = nullptr;
    int modo = 1; // 1 active workers, 0 dismissed
    QAction *montagem = nullptr, *desligados = nullptr, *localizar = nullptr;

    void abrirfuncionarios(int selecao);
    void montagemClick();
    void desligadosClick();

protected:
    void primeiraExibicao() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void linhamudou();
};
extern Tfselcat* fselcat;

// "   COMUNICADO DE ACIDENTE DE TRABALHO": the communications of the worker in codigoselecionado, with the
// entry line that registers them (accident date, registration date, number, kind).
class Tfcatfun : public ModalForm {
    Q_OBJECT
public:
    explicit Tfcatfun(QWidget* parent = nullptr);
    ~Tfcatfun() override;

    Dataset cat;
    DataGrid* grid = nullptr;
    QPushButton* gravar = nullptr;
    QAction *detalhes = nullptr, *excluir = nullptr, *atestado = nullptr, *imprimir = nullptr;

    QString texto(const QString& campo) const { return kit_.text(campo); }
    void definir(const QString& campo, const QString& t) { kit_.setText(campo, t); }
    QWidget* campo(const QString& nome) const { return kit_.widget(nome); }
    int funcod() const { return funcod_; }

    void sairdadatadoacidente();
    void sairdadatadoregistro();
    void gravarClick();
    void detalhesClick();
    void atestadoClick();
    void excluirClick();
    // "IMPRIMIR CAT SELECIONADA": the CAT form of the communication under the cursor, in its preview.
    void imprimirClick();
    void atualizar();
    std::function<void(ReportLayout&)> mostrar;

protected:
    void primeiraExibicao() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    LinhaDeComunicado linha() const;
    RecordForm kit_;
    bool verificando_ = false;
    int funcod_ = 0;
    QDate admissao_;
};
extern Tfcatfun* fcatfun;
