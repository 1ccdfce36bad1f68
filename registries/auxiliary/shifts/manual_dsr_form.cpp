/*
 * Asks for one percentage and hands it to gravardsrmanual with the scope of the button pressed.
 * The first display fills the field from the selected row of dm2->turnos, and the four buttons all
 * lead to gravarClick, which validates the text, compares it with the selected shift, asks for
 * confirmation, writes and refreshes. A bad percentage keeps the dialog open; the other outcomes
 * close it, accepted only after a successful write.
 */
#include "registries/auxiliary/shifts/manual_dsr_form.h"
#include "frame/fields/typed_fields.h"

#include "frame/app/main_data_module.h"
#include "frame/app/second_data_module.h"
#include "frame/core/current_values.h"
#include "frame/fields/entry_fields.h"
#include "frame/forms/form_commands.h"
#include "frame/services/messages.h"
#include "registries/auxiliary/shifts/shifts.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

Tfdsrman* fdsrman = nullptr;

Tfdsrman::Tfdsrman(QWidget* parent) : ModalForm("fdsrman", "  DSR MANUAL", parent) {
    setGlobal(fdsrman);
    auto* l = new QVBoxLayout(this);
    l->addWidget(new QLabel("Percentual", this));
    percentual = novocampo(this, "percentual", 12);
    aceitarvalor(percentual);
    percentual->setAlignment(Qt::AlignRight);
    l->addWidget(percentual);
    // Creates a button tied to its scope: alcance is captured by value because the click comes
    // after the constructor has returned. Without autoDefault, Enter in the percentage field does
    // not press a button.
    const auto botao = [&](const char* nome, const QString& texto, AlcanceDsr alcance) {
        auto* b = new QPushButton(texto, this);
        b->setObjectName(nome);
        b->setAutoDefault(false);
        l->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, alcance] { gravarClick(alcance); });
        return b;
    };
    gravar = botao("gravar", "Gravar o Percentual Para o Turno &Selecionado", AlcanceDsr::Selecionado);
    gravartodos = botao("gravartodos", "Gravar o Percentual Para &Todos os Turnos", AlcanceDsr::Todos);
    gravarrevesamento = botao("gravarrevesamento", "Gravar Para os Turnos de Revesamento da Empresa Selecionada",
                              AlcanceDsr::RevezamentoDaEmpresa);
    gravarrevesamentotodas = botao("gravarrevesamentotodas",
                                   "Gravar Para os Turnos de Revesamento de Todas as Empresas",
                                   AlcanceDsr::RevezamentoDeTodas);
    setHome(percentual);
}

void Tfdsrman::primeiraExibicao() {
    if (dm2->turnos.isOpen() && !dm2->turnos.isEmpty())
        percentual->setText(dm2->turnos.field("turdsr").asMoney().format(",0.00"));
    percentual->setFocus();
}

void Tfdsrman::gravarClick(AlcanceDsr alcance) {
    const QString texto = percentual->text().trimmed();
    // Empty text is read as zero, so it gets the message of a mandatory percentage below, while
    // text that does not parse gets the message of a wrong one.
    const auto lido = texto.isEmpty() ? std::optional<Money>(Money()) : Money::parseTyped(texto);
    if (!lido) {
        mensagem(atual().titulosistema, "Informe o Percentual Corretamente");
        percentual->setFocus();
        return;
    }
    const Money valor = *lido;
    if (valor <= Money()) {
        mensagem(atual().titulosistema, "O Preenchimento do Percentual do Percentual é Obrigatório");
        percentual->setFocus();
        return;
    }
    // turcod is read from the selected row further down, so with no row the dialog closes without
    // writing.
    if (!dm2->turnos.isOpen() || dm2->turnos.isEmpty()) {
        reject();
        return;
    }
    if (valor == dm2->turnos.field("turdsr").asMoney()) {
        mensagem(atual().titulosistema, "Sem Alteração Detectada");
        reject();
        return;
    }
    if (confirmar(atual().titulosistema, "Confirma Atualizar o Dsr Para o Percentual Informado?")) {
        const ValoresAtuais& a = atual();
        const bool supervisor = a.tipousuario == 2 || a.loginusuario == "SUPERVISOR";
        const int turno = int(dm2->turnos.field("turcod").asInteger());
        if (gravarnobanco(dm->zco, "udsrman", this, [&] {
                gravardsrmanual(dm->zco, alcance, supervisor, a.usuarioatual, a.empregadoratual, turno,
                                a.competenciaatual, valor);
            })) {
            // The percentage is already written here: a failed refresh shows its error, yet the
            // dialog still closes as accepted.
            try {
                dm2->turnos.refresh();
            } catch (const DatabaseError& e) {
                mostrarerro(e.message(), "udsrman", this);
            }
            accept();
            return;
        }
    }
    // Reached when the confirmation is declined or the write fails.
    reject();
}
