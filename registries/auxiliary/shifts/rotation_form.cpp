/*
 * Collects the parameters of a rotation schedule and has the schedule functions check and write
 * them. On first display the fields are loaded from the selected row of dm2->turnos, and periodo
 * and ultimotrabalhado are worked out and kept for the save. Saving reads the fields into a
 * CamposDaEscala, verifies it unless the five lengths are blank, writes, refreshes the shifts and
 * closes. A refusal or a failed write leaves the form open.
 */
#include "registries/auxiliary/shifts/rotation_form.h"

#include "frame/app/main_data_module.h"
#include "frame/app/second_data_module.h"
#include "frame/core/current_values.h"
#include "frame/fields/entry_fields.h"
#include "frame/forms/form_commands.h"
#include "frame/forms/record_form.h"
#include "frame/services/messages.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

Tfescala* fescala = nullptr;

namespace {
const char* const unidade = "uescala";
}

Tfescala::Tfescala(QWidget* parent) : ModalForm("fescala", "  MONTAGEM DE ESCALA DE REVESAMENTO", parent) {
    setGlobal(fescala);
    auto* g = new QGridLayout(this);
    int coluna = 0;
    // Creates a field in the next column, so the order of the calls below is the order on screen.
    // A field without a mask gets "1" as novocampo's last argument; a masked one gets an empty
    // text there and its mask afterwards.
    const auto campo = [&](TCampos*& c, const char* nome, const char* legenda, const QString& mascara, int tamanho) {
        c = novocampo(this, nome, tamanho, mascara.isEmpty() ? QString("1") : QString());
        if (!mascara.isEmpty()) c->setInputMask(mascara);
        colocarcomlegenda(g, 0, coluna++, QString::fromUtf8(legenda), c);
    };
    campo(trabalhadas, "trabalhadas", "Horas Tra\n balhadas", "99:99", 5);
    campo(descanso, "descanso", "Horas de\nIntervalo", "99:99", 5);
    campo(primeira, "primeira", "Horas 1ª\nJornada", "99:99", 5);
    campo(intervalo, "intervalo", "Intervalo\nJornadas", "99:99", 5);
    campo(segunda, "segunda", "Horas 2ª\nJornada", "99:99", 5);
    campo(diainicial, "diainicial", "Data\nInicial", "99/99/9999;_", 10);
    campo(horainicial, "horainicial", "Hora \nInicial", "99:99", 5);
    campo(diasparafolga, "diasparafolga", "Dias Trab. \nP/  Folga", QString(), 2);
    campo(antesdafolga, "antesdafolga", "Dias Trabalhados \nAntes  da  Folga", QString(), 2);
    campo(intpendente, "intpendente", "Intervalo\nPendente", QString(), 2);
    g->addWidget(new QLabel("Alterar Apenas Se a Informação do Mês Anterior\nEstiver Incorreta.", this), 2, 7, 1, 3);
    BtnColor1 = new QPushButton("&Gravar", this);
    BtnColor1->setObjectName("BtnColor1");
    g->addWidget(BtnColor1, 3, 9);
    connect(BtnColor1, &QPushButton::clicked, this, &Tfescala::gravarClick);
    setSave([this] { gravarClick(); });
    setHome(trabalhadas);
    for (TCampos* c : {trabalhadas, primeira, intervalo, segunda, horainicial})
        c->installEventFilter(this);
}

bool Tfescala::eventFilter(QObject* objeto, QEvent* evento) {
    // The isVisible test keeps a hidden form from completing a field and raising an error as focus
    // leaves it. The event still goes on to the base class, so the field handles its own loss of
    // focus.
    if (evento->type() == QEvent::FocusOut && isVisible())
        for (TCampos* c : {trabalhadas, primeira, intervalo, segunda, horainicial})
            if (objeto == c) completar(c);
    return ModalForm::eventFilter(objeto, evento);
}

void Tfescala::completar(TCampos* campo) {
    const HoraCompletada h = completarhora(campo->text());
    // The completed text is shown even when it is no valid time, so the error quotes what the
    // field holds: 730 becomes 07:30 and passes, 2460 becomes 24:60 and brings the focus back.
    if (h.texto != campo->text()) campo->setText(h.texto);
    if (h.valida) return;
    mostrarerro("'" + h.texto + "' não é uma hora válida", unidade, this);
    campo->setFocus();
}

void Tfescala::primeiraExibicao() {
    const Dataset& t = dm2->turnos;
    trabalhadas->setText(t.field("turhtr").asString());
    descanso->setText(t.field("turhin").asString());
    primeira->setText(t.field("turh1j").asString());
    intervalo->setText(t.field("turhij").asString());
    segunda->setText(t.field("turh2j").asString());
    horainicial->setText(t.field("turijo").asString());
    diasparafolga->setText(QString::number(t.field("turdpf").asInteger()));
    periodo = periododaescala(atual().competenciaatual, int(t.field("turdin").asInteger()));
    diainicial->setText(periodo.diainicial.toString("dd/MM/yyyy"));
    antesdafolga->setText("0");
    intpendente->setText("0");
    try {
        // With no normal day in the previous competence, u has no date and intervalopendente
        // returns its default result. A database error leaves the 0 set above and the form usable.
        const UltimoDiaNormal u = ultimodianormal(dm->zco, atual().empregadoratual, int(t.field("turcod").asInteger()),
                                                  atual().competenciaatual);
        const IntervaloPendente p = intervalopendente(u.dia, u.tmealm, u.tmesda, descanso->text(), periodo.inicio);
        ultimotrabalhado = p.ultimotrabalhado;
        intpendente->setText(QString::number(p.pendente));
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, this);
    }
    trabalhadas->setFocus();
}

CamposDaEscala Tfescala::campos() const {
    CamposDaEscala c;
    c.trabalhadas = trabalhadas->text();
    c.descanso = descanso->text();
    c.primeira = primeira->text();
    c.intervalo = intervalo->text();
    c.segunda = segunda->text();
    c.diainicial = QDate::fromString(diainicial->text().trimmed(), "dd/MM/yyyy");
    c.horainicial = horainicial->text();
    // Blank or non-numeric text becomes 0 in these counts, while an incomplete date above becomes
    // an invalid QDate, which verificarescala refuses.
    c.diasparafolga = diasparafolga->text().trimmed().toInt();
    c.antesdafolga = antesdafolga->text().trimmed().toInt();
    c.intpendente = intpendente->text().trimmed().toInt();
    return c;
}

void Tfescala::gravarClick() {
    const CamposDaEscala c = campos();
    const int turno = int(dm2->turnos.field("turcod").asInteger());
    // Five blank lengths are an accepted choice: nothing is checked, and gravarescala leaves the
    // days alone and clears the shift's parameters.
    if (!escalasemparametros(c)) {
        const Refusals recusas = verificarescala(c, atual().competenciaatual);
        if (!recusas.isEmpty() && recusas.first().field == "diainicial")
            diainicial->setText(atual().competenciaatual.toString("dd/MM/yyyy"));
        if (!mostrarrecusas(recusas)) return;
    }
    // The deletion of the month's days, the generated days and the shift's mark are one write: a failure
    // keeps the days the shift had.
    if (!gravarnobanco(dm->zco, unidade, this, [&] {
            gravarescala(dm->zco, atual().empregadoratual, atual().empresaatual, turno, atual().competenciaatual, c,
                         periodo, ultimotrabalhado);
        }))
        return;
    // The schedule is already written by now, so a refresh error is only shown and the form still
    // closes.
    try {
        dm2->turnos.refresh();
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, this);
    }
    accept();
}
