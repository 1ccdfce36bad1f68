/*
 * Takes a month from the user, checks it against the program's month and the kind of file, and
 * opens the screen of that kind. The kind is read from `arquivocompetencia` at the moment of
 * confirming. The accepted month travels to the screen through the global `competenciainformada`,
 * not as an argument.
 */
#include "files/statutory/competence_prompt.h"

#include "files/statutory/caged/caged_form.h"
#include "files/statutory/sefip/complementary_sefip_form.h"
#include "files/statutory/sefip/monthly_sefip_form.h"
#include "files/statutory/unemployment/unemployment_form.h"
#include "frame/app/module_access.h"
#include "frame/core/current_values.h"
#include "frame/services/messages.h"
#include "frame/services/wait_window.h"

#include <QGridLayout>
#include <QPushButton>
#include <QVBoxLayout>

QDate competenciainformada;
Tfcompete* fcompete = nullptr;

QString recusadacompetencia(int tipodearquivo, const QDate& mes, const QDate& competenciaatual) {
    if (mes <= competenciaatual) return {};
    // With the program at 01/05/2019, 01/06/2019 is accepted for kinds 2 and 3 and refused for 1
    // and 4; 01/07/2019 is refused for all four. Whole dates are compared, the day included.
    if (tipodearquivo == 2 || tipodearquivo == 3) {
        if (mes <= competenciaatual.addMonths(1)) return {};
        return "Competência Máxima Permitida Até o Mês Seguinte ao Mês e Ano em Cálculo";
    }
    return "Informe Competência Anterior ou Igual ao Mês Atual";
}

void abrirteladacompetencia(int tipodearquivo, QWidget* dono) {
    if (tipodearquivo == 1) abrirmodulo(fsefip, dono);
    if (tipodearquivo == 2) {
        // The screen takes the wait window over and closes it when its opening is done.
        new Tfsplash(dono);
        mensagemdeespera("O Sistema Está Selecionando as Empresas Com Movimentação");
        abrirmodulo(fcaged, dono);
    }
    if (tipodearquivo == 3) {
        new Tfsplash(dono);
        mensagemdeespera("O Sistema Está Selecionando as Empresas Com Desligamentos");
        abrirmodulo(fsegurod, dono);
    }
    if (tipodearquivo == 4) abrirmodulo(fsefiprc, dono);
}

Tfcompete::Tfcompete(QWidget* parent) : ModalForm("fcompete", "  COMPETÊNCIA ", parent), opcoes(this) {
    setGlobal(fcompete);
    auto* campos = new QGridLayout;
    opcoes.build(campos, {monthOption("mesinformado", "Mês e Ano")}, 1);
    mesinformado = opcoes.widget<CampoMes>("mesinformado");
    botaoconfirma = new QPushButton("&PROSSEGUIR", this);
    botaoconfirma->setObjectName("botaoconfirma");
    // Keeps Enter in the month field from pressing the button by way of the dialog's auto-default.
    botaoconfirma->setAutoDefault(false);
    connect(botaoconfirma, &QPushButton::clicked, this, &Tfcompete::botaoconfirmaClick);
    auto* l = new QVBoxLayout(this);
    l->addLayout(campos);
    l->addWidget(botaoconfirma);
    setTabOrder(mesinformado, botaoconfirma);
    setHome(mesinformado);
    abrirtela = [this](int tipo) { abrirteladacompetencia(tipo, this); };
}

Tfcompete::~Tfcompete() = default;

void Tfcompete::showEvent(QShowEvent* evento) {
    ModalForm::showEvent(evento);
    // Each showing goes back to the program's month, so a month confirmed earlier is not offered
    // again.
    competenciainformada = atual().competenciaatual;
    mesinformado->setDate(atual().competenciaatual);
    mesinformado->setFocus();
}

void Tfcompete::botaoconfirmaClick() {
    if (!mostrarrecusas(opcoes.check())) return;
    const QDate mes = mesinformado->date();
    // The field's own check comes first and the limit of the kind second. A refusal at either step
    // leaves `competenciainformada` as it was.
    const QString recusa = recusadacompetencia(atual().arquivocompetencia, mes, atual().competenciaatual);
    if (!recusa.isEmpty()) {
        mensagem(atual().titulosistema, recusa);
        mesinformado->setFocus();
        return;
    }
    // Has to be set before the screen opens, since that is where the screen finds its month.
    competenciainformada = QDate(mes.year(), mes.month(), 1);
    if (abrirtela) abrirtela(atual().arquivocompetencia);
    mesinformado->setFocus();
}
