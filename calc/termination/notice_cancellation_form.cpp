/*
 * Takes a cancellation date and a reason and, if recusadocancelamento accepts the date and the
 * user agrees, has excluirocalculodarescisao undo the termination. The owner hands in the worker
 * with setTrabalhador before the form is used, since both calls read trabalhador_, and afterwards
 * asks desfeito() whether the undo went through. The button and the save command both end in
 * gravarClick.
 */
#include "calc/termination/notice_cancellation_form.h"

#include "calc/termination/termination_rules.h"
#include "frame/core/current_values.h"
#include "frame/data/connection.h"
#include "frame/fields/typed_fields.h"
#include "frame/services/messages.h"

#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

Tfcancavp* fcancavp = nullptr;

namespace {
const char* const unidade = "ucancavp";
}

Tfcancavp::Tfcancavp(QWidget* parent)
    : ModalForm("fcancavp", "   CANCELAMENTO AVISO PRÉVIO", parent), campos(this) {
    setGlobal(fcancavp);
    auto* linhas = new QFormLayout;
    // The reason on two lines, like the date's: the fixed client area leaves no room for it on one.
    campos.buildBeside(linhas, {dateOption("resdca", "Data\nCancelamento"),
                                listOption("resmca", "Motivo\nCancelamento",
                                           {"Reconsideração prevista no artigo 489 da CLT", "Determinação Judicial",
                                            "Cumprimento de norma legal", "Outros"},
                                           3)});
    // buildBeside has to run first: widget<>() looks up by name the fields it created.
    resdca = campos.widget<CampoData>("resdca");
    resmca = campos.widget<TQzComboBox>("resmca");
    botao1 = new QPushButton("[F4] Gravar", this);
    botao1->setObjectName("botao1");
    botao1->setStyleSheet("color: red; font-weight: bold;");
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(linhas);
    layout->addWidget(botao1);
    connect(botao1, &QPushButton::clicked, this, &Tfcancavp::gravarClick);
    setSave([this] { gravarClick(); });
    setHome(resdca);
    setFixedSize(418, 135);
}

void Tfcancavp::gravarClick() {
    // An empty field goes to the check as a null QDate. The *data further down needs a value, so
    // that check has to refuse a null date.
    const std::optional<QDate> data = resdca->data();
    const QString recusa =
        recusadocancelamento(data.value_or(QDate()), trabalhador_.mesdocalculo, trabalhador_.ultimodia);
    if (!recusa.isEmpty()) {
        mensagem(atual().titulosistema, recusa);
        resdca->setFocus();
        return;
    }
    if (confirmar(atual().titulosistema, "O CÁLCULO DA RESCISÃO SERÁ EXCLUÍDO E A CONDIÇÃO DO TRABALHADOR SERÁ "
                                         "ATIVA\r\rConfirma Atualizar os Dados Informados?")) {
        try {
            excluirocalculodarescisao(OrigemDoDesfazer::cancelamento, trabalhador_, atual().competenciaatual, *data,
                                      resmca->currentIndex());
            // Reached only when the undo threw nothing. A declined question or a database error
            // also closes the form through accept(), so the dialog result cannot tell the outcome.
            desfeito_ = true;
        } catch (const DatabaseError& e) {
            mostrarerro(e.message(), unidade, this);
        }
    }
    accept();
}
