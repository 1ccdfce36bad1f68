/*
 * Edits the days of a shift's month through small dialogs that work on the current rows of two
 * shared datasets, dm2->turnos for the shift and dm2->jornadamensal for the day. On first showing,
 * a dialog fills its fields from those rows or from a period worked out for the shift. Its
 * gravarClick then copies the keys into locals, asks or checks as needed, and passes the write as
 * a function to gravaretualizar, which runs it and refreshes both lists. Where a dialog offers all
 * shifts, shift 0 stands for them in most writes, but inserting a period goes shift by shift.
 */
#include "registries/auxiliary/shifts/day_dialogs.h"

#include "frame/app/main_data_module.h"
#include "frame/app/second_data_module.h"
#include "frame/core/current_values.h"
#include "frame/data/data_grid.h"
#include "frame/fields/entry_fields.h"
#include "frame/forms/form_commands.h"
#include "frame/services/messages.h"
#include "registries/auxiliary/shifts/day_list.h"
#include "registries/auxiliary/shifts/shifts.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

// One pointer per concrete dialog, handed to setGlobal in that dialog's constructor.
Tfturopc* fturopc = nullptr;
Tfturalt* fturalt = nullptr;
Tfnovoper* fnovoper = nullptr;
Tfexcltme* fexcltme = nullptr;
Tfnovadta* fnovadta = nullptr;
Tftrocadt* ftrocadt = nullptr;
Tfhedesc* fhedesc = nullptr;

// The position of a text is the code kept in tmesit, so FERIADO is 3. Tfturalt loads and saves the
// list index directly, and the radio buttons of Tfturopc follow the same order; reordering either
// one would change the meaning of stored days.
QStringList textosdacondicao() {
    return {"NORMAL", "DESCANSO", "COMPENSAÇÃO", "FERIADO", "INTERVALO", "DESC. SIMPLES"};
}

namespace {

// An invalid date gives an empty text.
QString textodadata(const QDate& d) {
    return d.toString("dd/MM/yyyy");
}

// Reads the same format that textodadata writes. An incomplete or impossible date, such as
// 31/02/2024, comes back as an invalid QDate, which the callers pass on to their checks.
QDate datadocampo(const TCampos* campo) {
    return QDate::fromString(campo->text().trimmed(), "dd/MM/yyyy");
}

// A group of radio buttons, one per text, numbered from 0, under one another in `l`.
QButtonGroup* opcoes(QWidget* pai, QVBoxLayout* l, std::initializer_list<const char*> textos) {
    auto* grupo = new QButtonGroup(pai);
    int i = 0;
    for (const char* t : textos) {
        auto* r = new QRadioButton(QString::fromUtf8(t), pai);
        // The id is set explicitly because it is the code read from and written to the day. Left
        // to itself, QButtonGroup would hand out negative ids from -2 downwards.
        grupo->addButton(r, i++);
        l->addWidget(r);
    }
    return grupo;
}

QPushButton* botao(QWidget* pai, const QString& nome, const QString& legenda) {
    auto* b = new QPushButton(legenda, pai);
    b->setObjectName(nome);
    return b;
}

} // namespace

// ---- DayDialog --------------------------------------------------------------------------------------

DayDialog::DayDialog(const QString& objectName, const QString& caption, const QString& unidade,
                     QWidget* parent)
    : ModalForm(objectName, caption, parent), unidade_(unidade) {}

// This and the next three read the current row at the moment of the call, so the answer changes
// when the selection moves or the lists are refreshed. The save methods therefore take the values
// into locals first.
QDate DayDialog::dia() const {
    return dm2->jornadamensal.field("tmedia").asDate();
}

int DayDialog::turnododia() const {
    return int(dm2->jornadamensal.field("tmecod").asInteger());
}

QDate DayDialog::mesdodia() const {
    return dm2->jornadamensal.field("tmemac").asDate();
}

// The shift selected in the shift list, whereas turnododia is the one recorded in the day's own
// row. The date dialogs use this one, since a date to be inserted has no day row yet.
int DayDialog::turno() const {
    return int(dm2->turnos.field("turcod").asInteger());
}

TCampos* DayDialog::campodedata(const QString& nome, bool habilitado) {
    TCampos* c = novocampo(this, nome, 10);
    // The underscore is the mask's blank character and QLineEdit leaves blanks out of text(), so
    // an empty field reads "//" and not an empty string.
    c->setInputMask("99/99/9999;_");
    c->setEnabled(habilitado);
    return c;
}

// The result speaks of the write alone: false when gravarnobanco fails, in which case the lists
// are not refreshed, and true once it succeeds, even if the refresh then fails. Callers use it to
// decide whether to reposition a list.
bool DayDialog::gravaretualizar(const std::function<void()>& escrita) {
    if (!gravarnobanco(dm->zco, unidade_, this, escrita)) return false;
    try {
        if (dm2->turnos.isOpen()) dm2->turnos.refresh();
        if (dm2->jornadamensal.isOpen()) dm2->jornadamensal.refresh();
    } catch (const DatabaseError&) {
        // The lists show what they had; the next refresh reads them again.
    }
    return true;
}

// ---- Condition --------------------------------------------------------------------------------------

Tfturopc::Tfturopc(QWidget* parent) : DayDialog("fturopc", "  CONDIÇÃO DA DATA", "uturopc", parent) {
    setGlobal(fturopc);
    auto* l = new QVBoxLayout(this);
    condicaododia = opcoes(this, l,
                           {"Jornada Normal", "Descanso (Extra Normal)", "Compensação", "Feriado",
                            "Intervalo Entre Jornadas", "Descanso (Extra Simples)"});
    gravartodos = botao(this, "gravartodos", "[F3]  Gravar Para Todos os Turnos");
    gravar = botao(this, "gravar", "[F4]   Gravar Para o Turno Selecionado");
    l->addWidget(gravartodos);
    l->addWidget(gravar);
    connect(gravartodos, &QPushButton::clicked, this, [this] { gravarClick(true); });
    connect(gravar, &QPushButton::clicked, this, [this] { gravarClick(false); });
    // The form's save command is given to the single-shift write below, so the write for all
    // shifts needs an action of its own for F3.
    auto* f3 = new QAction(this);
    f3->setShortcut(Qt::Key_F3);
    addAction(f3);
    connect(f3, &QAction::triggered, this, [this] { gravarClick(true); });
    setSave([this] { gravarClick(false); });
}

void Tfturopc::primeiraExibicao() {
    setWindowTitle("   CONDIÇÃO DO DIA - (" + textodadata(dia()) + ")");
    // A code without a button leaves the group unchecked, as button() then returns null.
    if (auto* b = condicaododia->button(int(dm2->jornadamensal.field("tmesit").asInteger()))) b->setChecked(true);
}

void Tfturopc::gravarClick(bool todos) {
    const QString alvo =
        todos ? QString(" Para Todos os Turnos") : " Para o Turno " + dm2->turnos.field("turnom").asString();
    if (confirmarpadraonao(atual().titulosistema, "A Opção Selecionada Foi Para Alterar o Dia " +
                                                      textodadata(dia()) + alvo +
                                                      "\n\nConfirma Efetuar a Alteração?")) {
        // checkedId() is -1 when nothing is checked; qMax turns that into 0, the normal day.
        const int condicao = qMax(0, condicaododia->checkedId());
        // Shift 0 asks gravarcondicao for all shifts; otherwise the shift comes from the day's
        // row.
        const int turno = todos ? 0 : turnododia();
        const QDate mes = mesdodia(), data = dia();
        gravaretualizar(
            [&] { gravarcondicao(dm->zco, atual().empregadoratual, turno, mes, data, condicao); });
    }
    // Reached after a negative answer too, so declining the question also closes the dialog.
    accept();
}

// ---- Times ------------------------------------------------------------------------------------------

Tfturalt::Tfturalt(QWidget* parent) : DayDialog("fturalt", "  ALTERAR HORÁRIO", "uturalt", parent) {
    setGlobal(fturalt);
    auto* g = new QGridLayout(this);
    int coluna = 0;
    // The tuples carry the addresses of the members, so that the loop can store each new field in
    // its own pointer. The times take columns 0 to 3 and leave coluna at 4 for the condition,
    // which is why the list below spans five columns.
    for (auto [campo, nome, legenda] :
         {std::tuple{&entrada1, "entrada1", "Entrada"}, std::tuple{&saida1, "saida1", "Saída\nIntervalo"},
          std::tuple{&entrada2, "entrada2", "Retorno\nIntervalo"}, std::tuple{&saida2, "saida2", "Saída"}}) {
        *campo = novocampo(this, nome, 5);
        (*campo)->setInputMask("99:99");
        g->addWidget(new QLabel(QString::fromUtf8(legenda), this), 0, coluna);
        g->addWidget(*campo, 1, coluna++);
    }
    condicao = novalista(this, "condicao", textosdacondicao());
    g->addWidget(new QLabel("Condição", this), 0, coluna);
    g->addWidget(condicao, 1, coluna);
    RxDBGrid1 = new DataGrid(this);
    RxDBGrid1->setObjectName("RxDBGrid1");
    listadedias(RxDBGrid1);
    g->addWidget(RxDBGrid1, 2, 0, 1, 5);
    gravarturno = botao(this, "gravarturno", "&Gravar Para o Turno Selecionado");
    gravartodos = botao(this, "gravartodos", "Gravar Para &Todos os Turnos");
    g->addWidget(gravarturno, 3, 0, 1, 2);
    g->addWidget(gravartodos, 3, 2, 1, 2);
    connect(gravarturno, &QPushButton::clicked, this, [this] { gravarClick(false); });
    connect(gravartodos, &QPushButton::clicked, this, [this] { gravarClick(true); });
    setSave([this] { gravarClick(false); });
    setHome(entrada1);
}

void Tfturalt::primeiraExibicao() {
    const Dataset& j = dm2->jornadamensal;
    entrada1->setText(j.field("tmeman").asString());
    saida1->setText(j.field("tmealm").asString());
    entrada2->setText(j.field("tmetde").asString());
    saida2->setText(j.field("tmesda").asString());
    condicao->setCurrentIndex(int(j.field("tmesit").asInteger()));
    setWindowTitle("  ALTERAÇÃO DO HORÁRIO (" + textodadata(dia()) + ")");
    RxDBGrid1->setDataset(&dm2->jornadamensal);
    // Another day chosen in the dialog's own list shows only its condition.
    connect(&dm2->jornadamensal, &Dataset::currentRowChanged, this, [this] {
        // With the dataset closed or empty there is no row to read the condition from, so the last
        // one shown stays.
        if (dm2->jornadamensal.isOpen() && !dm2->jornadamensal.isEmpty())
            condicao->setCurrentIndex(int(dm2->jornadamensal.field("tmesit").asInteger()));
    });
    entrada1->setFocus();
}

// Writes the typed times to whichever day is current in the list now, not necessarily the one the
// dialog opened with. As choosing another day leaves the times alone, the same hours can be
// applied to several days in turn; for that the dialog neither asks nor closes.
void Tfturalt::gravarClick(bool todos) {
    Dataset& j = dm2->jornadamensal;
    if (!j.isOpen() || j.isEmpty()) return;
    const QDate data = dia(), mes = mesdodia();
    const int turno = todos ? 0 : turnododia();
    HorarioDoDia h;
    // The text goes as the mask yields it: a time left empty arrives as ":".
    h.man = entrada1->text();
    h.alm = saida1->text();
    h.tde = entrada2->text();
    h.sda = saida2->text();
    h.sit = condicao->currentIndex();
    // The date was read before the write because the refresh reloads the list; locating it
    // afterwards puts the list back on the day just written. After a failed write the list is not
    // repositioned.
    if (gravaretualizar([&] { gravarhorariododia(dm->zco, atual().empregadoratual, turno, mes, data, h); }))
        j.locate("tmedia", {data});
    RxDBGrid1->setFocus();
}

// ---- Overtime kind ----------------------------------------------------------------------------------

Tfhedesc::Tfhedesc(QWidget* parent) : DayDialog("fhedesc", "  HORA EXTRA PARA DESCANSO", "uhedesc", parent) {
    setGlobal(fhedesc);
    auto* l = new QVBoxLayout(this);
    fap_dia = campodedata("fap_dia", false);
    l->addWidget(new QLabel("Data Selecionada", this));
    l->addWidget(fap_dia);
    // The order gives the code of tmethe: 0 for Sundays and holidays, 1 for weekdays.
    tipodahoraextra = opcoes(this, l, {"Hora Extra de Domingos e Feriados", "Hora Extra de Dia de Semana"});
    gravar = botao(this, "gravar", "&Gravar");
    l->addWidget(gravar);
    connect(gravar, &QPushButton::clicked, this, &Tfhedesc::gravarClick);
    setSave([this] { gravarClick(); });
}

void Tfhedesc::primeiraExibicao() {
    fap_dia->setText(textodadata(dia()));
    if (auto* b = tipodahoraextra->button(int(dm2->jornadamensal.field("tmethe").asInteger())))
        b->setChecked(true);
}

// Unlike the condition and the times, this applies only to the shift of the selected day. With no
// button checked, kind 0 is written.
void Tfhedesc::gravarClick() {
    if (confirmar(atual().titulosistema, "Confirma Atualizar Para o Tipo de HE Informado?")) {
        const int tipo = qMax(0, tipodahoraextra->checkedId());
        const int turno = turnododia();
        const QDate mes = mesdodia(), data = dia();
        gravaretualizar([&] { gravarhoraextra(dm->zco, atual().empregadoratual, turno, mes, data, tipo); });
    }
    accept();
}

// ---- Date dialogs -----------------------------------------------------------------------------------

DateDialog::DateDialog(const Variante& v, QWidget* parent)
    : DayDialog(v.objectName, v.caption, v.unidade, parent) {
    // The common fields are created here but placed by the derived classes, whose columns differ.
    // They use rows 0 to 3 of the grid, which leaves row 4 for the button.
    grade = new QGridLayout(this);
    inicio = campodedata("inicio");
    inicio1 = campodedata("inicio1", false);
    final1 = campodedata("final1", false);
    gravar = botao(this, "gravar", v.botao);
    grade->addWidget(gravar, 4, 3);
    // The lambda makes a virtual call at click time, so it reaches the gravarClick of the derived
    // dialog.
    connect(gravar, &QPushButton::clicked, this, [this] { gravarClick(); });
    setHome(inicio);
}

// Serves both inserting and deleting a period: the flag selects the form's identity and texts
// here, and the write in gravarClick. The two typed dates come first, followed by the disabled
// pair that shows the shift's period.
Tfperiodofinal::Tfperiodofinal(bool excluir, QWidget* parent)
    : DateDialog(excluir ? Variante{"fexcltme", "  EXCLUIR PERÍODO", "uexcltme", "&Excluir"}
                         : Variante{"fnovoper", "  INSERIR PERÍODO", "unovoper", "Gravar"},
                 parent),
      excluir_(excluir) {
    final = campodedata("final");
    int coluna = 0;
    for (auto [campo, legenda] :
         {std::pair{inicio, excluir ? "Início p/ Excluir" : "Início p/ Inserir"},
          std::pair{final, excluir ? "Final p/ Excluir" : "Final p/ Inserir"},
          std::pair{inicio1, "Início do Período"}, std::pair{final1, "Final do Período"}}) {
        grade->addWidget(new QLabel(QString::fromUtf8(legenda), this), 0, coluna);
        grade->addWidget(campo, 1, coluna++);
    }
    // Both variants keep the same order, since gravarClick takes index 1 as all shifts.
    opcao = novalista(this, "opcao",
                      excluir ? QStringList{"EXCLUIR PERÍODO SOMENTE DO TURNO SELECIONADO",
                                            "EXCLUIR PERÍODO DE TODOS OS TURNOS"}
                              : QStringList{"INSERIR PERÍODO SOMENTE NO TURNO SELECIONADO",
                                            "INSERIR PERÍODO EM TODOS OS TURNOS"});
    grade->addWidget(new QLabel("Opção Para Exclusão", this), 2, 0, 1, 4);
    grade->addWidget(opcao, 3, 0, 1, 4);
}

Tfnovoper::Tfnovoper(QWidget* parent) : Tfperiodofinal(false, parent) {
    setGlobal(fnovoper);
}

Tfexcltme::Tfexcltme(QWidget* parent) : Tfperiodofinal(true, parent) {
    setGlobal(fexcltme);
}

// The period is worked out from the competence and the shift's turdin, without reading the days
// present. The disabled fields show inicio and fim, while the editable ones start at minimo and
// maximo.
void Tfperiodofinal::primeiraExibicao() {
    const PeriodoDoTurno p =
        periododoturno(atual().competenciaatual, int(dm2->turnos.field("turdin").asInteger()));
    inicio1->setText(textodadata(p.inicio));
    final1->setText(textodadata(p.fim));
    inicio->setText(textodadata(p.minimo));
    final->setText(textodadata(p.maximo));
    inicio->setFocus();
}

void Tfperiodofinal::gravarClick() {
    const QDate competencia = atual().competenciaatual;
    PeriodoDoTurno p = periododoturno(competencia, int(dm2->turnos.field("turdin").asInteger()));
    const QDate de = datadocampo(inicio), ate = datadocampo(final);
    // A refusal returns before accept(), so the dialog stays open with the dates as typed.
    if (!mostrarrecusas(verificarperiodofinal(competencia, p, de, ate))) return;
    const QString pergunta = (excluir_ ? "Confirma Excluir o Período de " : "Confirme Inserir o Período de ") +
                             inicio->text() + " a " + final->text();
    if (confirmarpadraonao(atual().titulosistema, pergunta)) {
        Dataset& turnos = dm2->turnos;
        // Kept for the locate after the write, because the refresh reloads the shift list.
        const int selecionado = turno();
        const bool todos = opcao->currentIndex() == 1;
        QList<int> codigos;
        if (todos) {
            // Reads the rows by index, which leaves the current row where it is. For shifts 1, 2
            // and 5, inserting calls inserirperiodo three times within one gravaretualizar, while
            // deleting makes a single call with shift 0.
            for (int r = 0; r < turnos.recordCount(); ++r)
                codigos << turnos.value(r, turnos.columnIndex("turcod")).toInt();
        } else {
            codigos << selecionado;
        }
        if (gravaretualizar([&] {
                if (excluir_)
                    excluirperiodo(dm->zco, atual().empregadoratual, todos ? 0 : selecionado, competencia, de, ate);
                else
                    for (int c : codigos)
                        inserirperiodo(dm->zco, atual().empregadoratual, c, competencia, de, ate);
            }))
            turnos.locate("turcod", {selecionado});
    }
    accept();
}

// Serves both inserting a date and exchanging one. When exchanging, the second field shows the
// day's present date instead of the start of the period.
Tfdatadodia::Tfdatadodia(bool trocar, QWidget* parent)
    : DateDialog(trocar ? Variante{"ftrocadt", "  TROCAR DATA", "utrocadt", "Gravar"}
                        : Variante{"fnovadta", "  INSERIR NOVA DATA", "unovadta", "Gravar"},
                 parent),
      trocar_(trocar) {
    connect(inicio, &QLineEdit::editingFinished, this, &Tfdatadodia::iniciosaiu);
    grade->addWidget(new QLabel(trocar ? "Nova Data" : "Data p/ Inserir", this), 0, 0);
    grade->addWidget(new QLabel(trocar ? "Data Atual" : "Início do Período", this), 0, 1);
    grade->addWidget(inicio, 1, 0);
    grade->addWidget(inicio1, 1, 1);
    if (trocar) {
        // The base class has already created this field; left out of the grid but not hidden, it
        // would appear on top of the other widgets.
        final1->hide();
    } else {
        grade->addWidget(new QLabel("Final do Período", this), 0, 2);
        grade->addWidget(final1, 1, 2);
    }
}

// The visibility test keeps the message away when the field loses focus because the dialog is
// closing. Only a wholly empty date is stopped here: "12//" passes and reaches gravarClick as an
// invalid date.
void Tfdatadodia::iniciosaiu() {
    // Leaving the date empty ("//" once the blanks go) is refused at once, the focus kept on it.
    if (!isVisible() || QString(inicio->text()).remove(' ').remove('_') != "//") return;
    mensagem(atual().titulosistema,
             trocar_ ? QString("Informe a Data Corretamente") : QString("Informe a Data Inicial Corretamente"));
    inicio->setFocus();
}

// The child fields are destroyed later, by the QWidget destructor. If the date then lost the focus
// and emitted editingFinished, iniciosaiu would run on an object whose own part is already gone.
Tfdatadodia::~Tfdatadodia() {
    disconnect(inicio, nullptr, this, nullptr);
}

Tfnovadta::Tfnovadta(QWidget* parent) : Tfdatadodia(false, parent) {
    setGlobal(fnovadta);
}

Tftrocadt::Tftrocadt(QWidget* parent) : Tfdatadodia(true, parent) {
    setGlobal(ftrocadt);
}

void Tfdatadodia::primeiraExibicao() {
    DiasPresentes d;
    try {
        d = diaspresentes(dm->zco, atual().empregadoratual, turno(), atual().competenciaatual);
    } catch (const DatabaseError& e) {
        // After the message the dialog still opens, with d as it was default constructed.
        mostrarerro(e.message(), unidade(), this);
    }
    if (trocar_) {
        inicio1->setText(textodadata(dia()));
        // Starting from the present date means that saving without a change writes nothing.
        inicio->setText(textodadata(dia()));
    } else {
        inicio1->setText(textodadata(d.minimo));
        final1->setText(textodadata(d.maximo));
        inicio->setText(textodadata(d.minimo));
    }
    inicio->setFocus();
}

void Tfdatadodia::gravarClick() {
    const int codigo = turno();
    const QDate competencia = atual().competenciaatual;
    const QDate novo = datadocampo(inicio);
    DiasPresentes d;
    try {
        // The days are read again because they may have changed since the dialog was shown. If
        // that fails, the return keeps the dialog open and the typed date with it.
        d = diaspresentes(dm->zco, atual().empregadoratual, codigo, competencia);
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade(), this);
        return;
    }
    // The check is shared by both variants, so the wording of the refusal is passed in.
    const Refusals recusas =
        verificardatadodia(novo, d,
                           trocar_ ? QString("Informe a Data Dentro do Mês e Ano em Cálculo")
                                   : QString("Informe Período Inicial Dentro do Mês e Ano em Cálculo"));
    if (!mostrarrecusas(recusas)) return;
    if (trocar_) {
        // The old date identifies the day to move, so it is taken before the write. When the new
        // date equals it, neither the question nor the write takes place and the dialog just
        // closes.
        const QDate atualdia = dia();
        if (novo != atualdia &&
            confirmarpadraonao(atual().titulosistema, "Confirma Trocar a Data Para " + inicio->text()))
            gravaretualizar(
                [&] { trocardata(dm->zco, atual().empregadoratual, codigo, competencia, atualdia, novo); });
    } else if (confirmarpadraonao(atual().titulosistema, "Confirme Inserir a Data de " + inicio->text())) {
        gravaretualizar([&] {
            inserirdata(dm->zco, atual().empregadoratual, atual().empresaatual, codigo, competencia, novo);
        });
    }
    accept();
}
