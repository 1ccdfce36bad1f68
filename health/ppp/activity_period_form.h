#pragma once
#include "frame/forms/modal_form.h"
#include "frame/forms/record_form.h"
#include "health/ppp/professiography.h"

class QPlainTextEdit;
class QPushButton;

// "   DESCRIÇÃO DAS ATIVIDADES   (PPP)": one activity period of the current PPP worker, new
// (codigoselecionado 0) or the list's selected one. A refusal or a failed save keeps it open with what
// was typed.
class Tfpppati : public ModalForm {
    Q_OBJECT
public:
    explicit Tfpppati(QWidget* parent = nullptr);

    QString texto(const QString& campo) const { return kit_.text(campo); }
    void definir(const QString& campo, const QString& t) { kit_.setText(campo, t); }
    QWidget* campo(const QString& nome) const { return kit_.widget(nome); }
    QPlainTextEdit* atides = nullptr;
    QPushButton* gravar = nullptr;
    int numero() const { return numero_; }

    // The checks as the fields are left.
    void sairdoinicio();
    void sairdotermino();
    void sairdocargo();
    void sairdosetor();
    // The rows chosen in the searches.
    void escolhercentro(int pcccod, const QString& pccnom, const QString& pcccta, const QString& tommat, int tomcad);
    void escolhercargo(int carcod, const QString& carcbo, const QString& carnom);
    void importardescricao();
    void gravarClick();

protected:
    void primeiraExibicao() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    PeriodoDeAtividade periodo() const;
    void mostrar(const PeriodoDeAtividade& p);
    void pesquisarcentro();
    void pesquisarcargo();
    RecordForm kit_;
    bool verificando_ = false;
    int numero_ = 0;
    bool novo_ = true;
    bool teclaesc_ = false;
    PeriodoDeAtividade anterior_;
    QString lotcta_, lotcgc_;
    int lottip_ = 0;
};
extern Tfpppati* fpppati;
