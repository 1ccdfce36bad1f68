/*
 * Builds, fills and saves the editor of one shift. A single table of record fields drives the
 * creation of the widgets, their captions and the check of what was typed. On first showing, a
 * shift code above zero is read from the database, and the record as read is kept to be passed
 * along with the save. Saving goes through typed checks, shift checks, default adjustment and the
 * write in that order, and a refusal or failed write leaves the form open. After a successful
 * write the open lists of the second data module are refreshed and the dialog is accepted.
 */
#include "registries/auxiliary/shifts/shift_form.h"

#include "frame/app/main_data_module.h"
#include "frame/app/second_data_module.h"
#include "frame/core/current_values.h"
#include "frame/fields/entry_fields.h"
#include "frame/services/messages.h"
#include "registries/auxiliary/shifts/shifts.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

Tfcadtur* fcadtur = nullptr;

namespace {
const char* const unidade = "ucadtur";

// Built once on the first call and shared afterwards. The column names given here are also the
// keys for finding the widgets in `kit_`, so renaming one means changing the lookups in the
// constructor too.
const RecordFields& camposdoturno() {
    static const RecordFields campos = [] {
        QStringList dias;
        for (int d = 1; d <= 31; ++d)
            dias << QString::number(d);
        RecordFields c = {
            textField("turnom", "Nome do Turno", 20),
            listField("turdin", "Dia Inicial", dias),
            amountField("turmen", "Divisor\nHs Mensais"),
            amountField("turhme", "Hs Normais\n(Horistas)").locked(),
            amountField("turhde", "Horas Dsr\n(Horistas)").locked(),
            amountField("turdsr", "% Dsr\ndo Mês").locked(),
            amountField("turpav", "%Avulso").formatted(",0.0000"),
            integerField("turhmt", "Máximo\nHs Diárias", 2),
            listField("turflx", "Permitido\nFlexibilidade", {"NÃO", "SIM"}),
            listField("turtdi", "Tipo de Intervalo da Jornada",
                      {"Intervalo em Horário Fixo", "Intervalo em Horário Variável"}),
        };
        // The times carry no caption because the weekday rows and the entry and exit titles label
        // them.
        for (const QString& h : horariosdoturno())
            c << textField(h, "", 5);
        return c;
    }();
    return campos;
}
} // namespace

Tfcadtur::Tfcadtur(QWidget* parent) : ModalForm("fcadtur", "  CADASTRO DE TURNOS", parent) {
    setGlobal(fcadtur);
    auto* g = new QGridLayout(this);
    turcod = new QLabel("00", this);
    turcod->setObjectName("turcod");
    g->addWidget(turcod, 0, 0);
    // The widgets must exist before the lookups by column name further down.
    for (const RecordField& f : camposdoturno())
        kit_.create(f, this);
    int coluna = 1;
    for (const char* c : {"turnom", "turdin", "turmen", "turhme", "turhde", "turdsr", "turpav", "turhmt", "turflx",
                          "turtdi"}) {
        for (const RecordField& f : camposdoturno())
            if (f.column == QLatin1String(c)) colocarcomlegenda(g, 0, coluna, f.caption, kit_.widget(c));
        ++coluna;
    }
    turnom = kit_.widget<TCampos>("turnom");
    turdin = kit_.widget<TQzComboBox>("turdin");
    turmen = kit_.widget<TCampos>("turmen");
    turhme = kit_.widget<TCampos>("turhme");
    turhde = kit_.widget<TCampos>("turhde");
    turdsr = kit_.widget<TCampos>("turdsr");
    for (TCampos* c : {turhme, turhde, turdsr})
        c->setEnabled(false);
    turpav = kit_.widget<TCampos>("turpav");
    turhmt = kit_.widget<TCampos>("turhmt");
    turflx = kit_.widget<TQzComboBox>("turflx");
    turtdi = kit_.widget<TQzComboBox>("turtdi");
    // Starting divisor for a new shift; `primeiraExibicao` loads the record over the fields when
    // an existing one is opened.
    turmen->setText("220,00");

    const QStringList nomes = {"Segunda Feira", "Terça Feira", "Quarta Feira", "Quinta Feira",
                               "Sexta-Feira",   "Sábado",      "Domingo"};
    const QStringList titulos = {"Entrada", "Saída", "Entrada", "Saída"};
    int linha = 2;
    for (int t = 0; t < 4; ++t)
        g->addWidget(new QLabel(titulos[t], this), linha, 2 + t);
    ++linha;
    const QStringList horarios = horariosdoturno();
    for (int d = 0; d < 7; ++d) {
        g->addWidget(new QLabel(nomes[d], this), linha, 1);
        for (int t = 0; t < 4; ++t) {
            // Relies on `horariosdoturno` listing four times per day from Monday on: Tuesday's
            // second entry is d = 1, t = 2, so index 6.
            TCampos* c = kit_.widget<TCampos>(horarios[d * 4 + t]);
            c->setInputMask("99:99");
            c->installEventFilter(this);
            g->addWidget(c, linha, 2 + t);
            // `textEdited` fires for typing but not for `setText`, so filling the other days from
            // code does not start another copy. The column is captured by value because the
            // handler outlives the loop.
            if (d == 0)
                connect(c, &QLineEdit::textEdited, this, [this, col = horarios[t]] { copiarsegunda(col); });
        }
        ++linha;
    }
    BitBtn1 = new QPushButton("[F4] Gravar", this);
    BitBtn1->setObjectName("BitBtn1");
    g->addWidget(BitBtn1, linha, 5);
    connect(BitBtn1, &QPushButton::clicked, this, &Tfcadtur::gravarClick);
    setSave([this] { gravarClick(); });
    setHome(turnom);
}

TCampos* Tfcadtur::horario(const QString& coluna) const {
    return kit_.widget<TCampos>(coluna);
}

// Swaps the three-letter day prefix and keeps the rest: "turalm" is copied to "teralm", "quaalm",
// "quialm" and "sexalm". Saturday and Sunday are left alone, and so is an existing shift, whose
// days may differ on purpose.
void Tfcadtur::copiarsegunda(const QString& coluna) {
    if (atual().codigoselecionado != 0) return;
    const QString sufixo = coluna.mid(3);
    const QString texto = horario(coluna)->text();
    for (const char* d : {"ter", "qua", "qui", "sex"})
        horario(QLatin1String(d) + sufixo)->setText(texto);
}

// Acts on the mouse event and still hands it to the base class, so the field keeps its normal
// click behaviour.
bool Tfcadtur::eventFilter(QObject* objeto, QEvent* evento) {
    // A click in a Monday time copies it as well; a double click on the second entry of Tuesday to Friday
    // takes Monday's.
    if (atual().codigoselecionado == 0) {
        const QString nome = objeto->objectName();
        if (evento->type() == QEvent::MouseButtonPress && nome.startsWith("tur") && nome.size() == 6)
            copiarsegunda(nome);
        if (evento->type() == QEvent::MouseButtonDblClick && nome.endsWith("tde") && !nome.startsWith("tur") &&
            !nome.startsWith("sab") && !nome.startsWith("dom"))
            horario(nome)->setText(horario("turtde")->text());
    }
    return ModalForm::eventFilter(objeto, evento);
}

// A new shift only gets the focus on its name. If the query fails or finds no row, the fields keep
// their starting values and `lido_` stays empty.
void Tfcadtur::primeiraExibicao() {
    turcod->setText(QString("%1").arg(atual().codigoselecionado, 2, 10, QChar('0')));
    if (atual().codigoselecionado <= 0) {
        turnom->setFocus();
        return;
    }
    Dataset q(dm->zco);
    q.setSql(sqlturno());
    q.setParam("emp", atual().empregadoratual);
    q.setParam("tur", atual().codigoselecionado);
    q.setParam("mac", atual().competenciaatual);
    if (!abrirconsulta(q, unidade, this) || q.isEmpty()) return;
    kit_.load(q);
    lido_ = loadedRecord(camposgravadosturno(), q);
    // The list starts at day 1, so day 31 is index 30. The bounds turn a stored 0 into the first
    // entry and anything above 31 into the last.
    turdin->setCurrentIndex(qBound(0, int(q.field("turdin").asInteger()) - 1, 30));
    // The name of an existing shift cannot be edited here, so typing starts at the monthly
    // divisor.
    turnom->setReadOnly(true);
    turmen->setFocus();
}

void Tfcadtur::gravarClick() {
    const RecordValues v = kit_.values(camposdoturno());
    Refusals recusas = checkTyped(camposdoturno(), v);
    if (!mostrarrecusas(recusas)) return;
    Turno t;
    t.turcod = atual().codigoselecionado > 0 ? atual().codigoselecionado : 0;
    t.turnom = turnom->text();
    t.turdin = turdin->currentIndex() + 1;
    // Under the mask, `displayText` keeps the blanks of positions not typed, so an empty time
    // arrives as "  :  ".
    for (const QString& h : horariosdoturno())
        t.horarios[h] = horario(h)->displayText();
    t.turmen = v.amount("turmen");
    t.turpav = v.amount("turpav");
    t.turhmt = v.integer("turhmt");
    t.turflx = turflx->currentIndex();
    t.turtdi = turtdi->currentIndex();
    recusas = verificarturno(t);
    // Put back before the refusals are shown, so the user sees the times as they stand in `t`
    // after the checks.
    for (const QString& h : horariosdoturno())
        horario(h)->setText(t.horarios.value(h));
    if (!mostrarrecusas(recusas)) return;
    ajustarpadroes(t);
    // Shows the values as they stand after the defaults, so the form matches what is about to be
    // written even if the write fails.
    turdin->setCurrentIndex(t.turdin - 1);
    turmen->setText(t.turmen.format(",0.00"));
    turhmt->setText(QString::number(t.turhmt));
    if (!gravarnobanco(dm->zco, unidade, this,
                       [&] { gravarturno(dm->zco, atual().empregadoratual, atual().competenciaatual, t, lido_); })) {
        turnom->setFocus();
        return;
    }
    if (dm2) {
        // The shift is already written here, so a failed refresh is only reported and the form
        // still closes as accepted.
        try {
            if (dm2->turnos.isOpen()) dm2->turnos.refresh();
            if (dm2->jornadamensal.isOpen()) dm2->jornadamensal.refresh();
        } catch (const DatabaseError& e) {
            mostrarerro(e.message(), unidade, this);
        }
    }
    accept();
}
