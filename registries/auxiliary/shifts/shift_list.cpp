/*
 * Shows the shifts of the current employer in the current month in one grid and the days of a
 * shift in a second one, with commands for both. The two grids read datasets owned by the second
 * data module, which the dialogs opened from here use as well. Commands pass the shift to the
 * editor through the current values, ask for confirmation before changing schedules, run their
 * writes through a common wrapper and then reload the datasets. After several of them, a selected
 * shift left without days leads to the question whether to build its normal schedule.
 */
#include "registries/auxiliary/shifts/shift_list.h"

#include "frame/app/main_data_module.h"
#include "frame/app/module_access.h"
#include "frame/app/second_data_module.h"
#include "frame/core/current_values.h"
#include "frame/data/data_grid.h"
#include "frame/data/write_transaction.h"
#include "frame/forms/form_commands.h"
#include "frame/pickers/establishment_picker.h"
#include "frame/services/messages.h"
#include "frame/users/form_look.h"
#include "registries/auxiliary/shifts/day_dialogs.h"
#include "registries/auxiliary/shifts/day_list.h"
#include "registries/auxiliary/shifts/manual_dsr_form.h"
#include "registries/auxiliary/shifts/rotation_form.h"
#include "registries/auxiliary/shifts/shift_form.h"
#include "registries/auxiliary/shifts/shifts.h"

#include <QAction>
#include <QVBoxLayout>

Tfseltur* fseltur = nullptr;
// Printing is plugged in through this function; while it is empty, the print commands of both
// grids do nothing.
std::function<void(QWidget*)> Tfseltur::imprimirturnos;

namespace {
const char* const unidade = "useltur";
// Common ending of the four questions about building, deleting or re-rating a shift's schedule.
// Deleting a shift or a single day uses its own wording.
const QString descalculados = "Funcionários do Turno Serão Descalculados";
} // namespace

// Sets up grids, menus and connections only; the query waits for `showEvent`.
Tfseltur::Tfseltur(QWidget* parent) : ModalForm("fseltur", "  CADASTRO DE TURNOS", parent) {
    setGlobal(fseltur);
    RXDBGrid1 = new DataGrid(this);
    RXDBGrid1->setObjectName("RXDBGrid1");
    RXDBGrid1->setColumns({{"TURCOD", "", 40},
                           {"TURNOM", "Descrição", 220},
                           {"TURMAN", "Ent", 50},
                           {"TURALM", "Sda", 50},
                           {"TURTDE", "Ent", 50},
                           {"TURSDA", "Sda", 50},
                           {"TURDSR", "Dsr", 60}});
    RxDBGrid2 = new DataGrid(this);
    RxDBGrid2->setObjectName("RxDBGrid2");
    listadedias(RxDBGrid2);
    aparenciaDaGrade(RXDBGrid1, "Tahoma", 13);
    aparenciaDaGrade(RxDBGrid2, "Tahoma", 13);
    auto* l = new QVBoxLayout(this);
    l->addWidget(RXDBGrid1, 1);
    l->addWidget(RxDBGrid2, 1);

    QMenu* m1 = menudagrade(RXDBGrid1);
    inserir = comandodagrade(RXDBGrid1, m1, "inserir", "INSERIR NOVO CADASTRO", Qt::Key_Insert);
    alterar = comandodagrade(RXDBGrid1, m1, "alterar", "ALTERAR DADOS DO CADASTRO SELECIONADO", Qt::Key_F2);
    escalanormal = comandodagrade(RXDBGrid1, m1, "escalanormal", "MONTAR ESCALA NORMAL", Qt::Key_F3);
    montarescala2 = comandodagrade(RXDBGrid1, m1, "montarescala2", "MONTAR ESCALA DE REVESAMENTO", Qt::Key_F4);
    excluirperiodomontado2 = comandodagrade(RXDBGrid1, m1, "excluirperiodomontado2", "EXCLUIR O PERÍODO MONTADO",
                                            QKeySequence(Qt::CTRL | Qt::Key_Delete));
    excluirturno = comandodagrade(RXDBGrid1, m1, "excluirturno", "EXCLUIR O TURNO SELECIONADO", Qt::Key_Delete);
    dsrmanual = comandodagrade(RXDBGrid1, m1, "dsrmanual",
                               "      ALTERAR PERCENTUAL DSR (MANUAL) TURNO SELECIONADO      ", Qt::Key_F5);
    imprimir = comandodagrade(RXDBGrid1, m1, "imprimir", "IMPRIMIR", Qt::Key_F10);
    selecionarempresa = comandodagrade(RXDBGrid1, m1, "selecionarempresa", "SELECIONAR OUTRA EMPRESA", Qt::Key_F7);

    QMenu* m2 = menudagrade(RxDBGrid2);
    trocarcondicao = comandodagrade(RxDBGrid2, m2, "trocarcondicao", "ALTERAR CONDIÇÃO (NORMAL-DESCANSO-FERIADO-ETC)",
                                    Qt::Key_F2);
    alterarhorario = comandodagrade(RxDBGrid2, m2, "alterarhorario",
                                    "ALTERAR OS HORÁRIOS (DATA / PERÍODO SELECIONADOS)", Qt::Key_F3);
    excluirperiodo = comandodagrade(RxDBGrid2, m2, "excluirperiodo", "EXCLUIR O PERÍODO MONTADO",
                                    QKeySequence(Qt::CTRL | Qt::Key_Delete));
    excluirodia = comandodagrade(RxDBGrid2, m2, "excluirodia", "EXCLUIR O DIA SELECIONADO",
                                 QKeySequence(Qt::CTRL | Qt::Key_D));
    inserirdatafaltante = comandodagrade(RxDBGrid2, m2, "inserirdatafaltante", "INSERIR DATA FALTANTE",
                                         QKeySequence(Qt::CTRL | Qt::Key_F));
    alterardata = comandodagrade(RxDBGrid2, m2, "alterardata", "ALTERAR A DATA DO DIA SELECIONADO",
                                 QKeySequence(Qt::CTRL | Qt::Key_S));
    inserirperiodo = comandodagrade(RxDBGrid2, m2, "inserirperiodo", "INSERIR PERÍODO FINAL DE COMPETÊNCIA",
                                    QKeySequence(Qt::CTRL | Qt::Key_I));
    excluirperiodofinal = comandodagrade(RxDBGrid2, m2, "excluirperiodofinal", "EXCLUIR PERÍODO FINAL DE COMPETÊNCIA",
                                         QKeySequence(Qt::CTRL | Qt::Key_E));
    definirhoraextra = comandodagrade(RxDBGrid2, m2, "definirhoraextra",
                                      "   DEFINIR HORA EXTRA PARA O DESCANSO (DATA SELECIONADA)   ",
                                      QKeySequence(Qt::CTRL | Qt::Key_H));
    imprimir3 = comandodagrade(RxDBGrid2, m2, "imprimir3", "IMPRIMIR", Qt::Key_F10);
    // The overtime kind is offered only on rest days (condition 1).
    connect(&dm2->jornadamensal, &Dataset::currentRowChanged, this, [this] {
        // A closed or empty day list counts as no rest day, so the command disappears then too.
        const bool descanso = dm2->jornadamensal.isOpen() && !dm2->jornadamensal.isEmpty() &&
                              dm2->jornadamensal.field("tmesit").asInteger() == 1;
        definirhoraextra->setEnabled(descanso);
        definirhoraextra->setVisible(descanso);
    });

    // Maps a command name to its dialog. Most keys are the object names of the actions, because
    // the loop further down passes `objectName()`; "editor" is the exception and is used by
    // `inserirClick` and `alterarClick`. A name not listed opens nothing, so a new dialog command
    // needs a branch here.
    abrirdialogo = [this](const QString& item) {
        if (item == "trocarcondicao")
            abrirmodulo(fturopc, this);
        else if (item == "alterarhorario")
            abrirmodulo(fturalt, this);
        else if (item == "inserirperiodo")
            abrirmodulo(fnovoper, this);
        else if (item == "excluirperiodofinal")
            abrirmodulo(fexcltme, this);
        else if (item == "inserirdatafaltante")
            abrirmodulo(fnovadta, this);
        else if (item == "alterardata")
            abrirmodulo(ftrocadt, this);
        else if (item == "definirhoraextra")
            abrirmodulo(fhedesc, this);
        else if (item == "montarescala2")
            abrirmodulo(fescala, this);
        else if (item == "dsrmanual")
            abrirmodulo(fdsrman, this);
        else if (item == "editor")
            abrirmodulo(fcadtur, this);
    };

    connect(inserir, &QAction::triggered, this, &Tfseltur::inserirClick);
    connect(alterar, &QAction::triggered, this, &Tfseltur::alterarClick);
    connect(escalanormal, &QAction::triggered, this, &Tfseltur::escalanormalClick);
    connect(montarescala2, &QAction::triggered, this, &Tfseltur::montarescala2Click);
    connect(excluirperiodomontado2, &QAction::triggered, this, &Tfseltur::excluirperiodomontadoClick);
    connect(excluirperiodo, &QAction::triggered, this, &Tfseltur::excluirperiodomontadoClick);
    connect(excluirturno, &QAction::triggered, this, &Tfseltur::excluirturnoClick);
    connect(dsrmanual, &QAction::triggered, this, &Tfseltur::dsrmanualClick);
    connect(excluirodia, &QAction::triggered, this, &Tfseltur::excluirodiaClick);
    connect(selecionarempresa, &QAction::triggered, this, &Tfseltur::selecionarempresaClick);
    // One handler serves the print commands of both grids.
    const auto imprimirlista = [this] {
        if (imprimirturnos) imprimirturnos(this);
    };
    connect(imprimir, &QAction::triggered, this, imprimirlista);
    connect(imprimir3, &QAction::triggered, this, imprimirlista);
    // These commands share one handler: check the selection, open the dialog, then look at the
    // days that remain.
    for (QAction* a : {trocarcondicao, alterarhorario, inserirperiodo, excluirperiodofinal, inserirdatafaltante,
                       alterardata, definirhoraextra}) {
        connect(a, &QAction::triggered, this, [this, a] {
            if (!dm2->turnos.isOpen() || dm2->turnos.isEmpty()) return;
            // Inserting a period or a missing date must work on a month without days; the other
            // commands need a current day to act on.
            if (a != inserirperiodo && a != inserirdatafaltante &&
                (!dm2->jornadamensal.isOpen() || dm2->jornadamensal.isEmpty()))
                return;
            // Tests the rest-day condition again on the current row, so the dialog does not depend
            // on the action's enabled state being up to date.
            if (a == definirhoraextra && dm2->jornadamensal.field("tmesit").asInteger() != 1) return;
            abrirdialogo(a->objectName());
            // If the dialog leaves the shift without days, the normal schedule is offered.
            // Deleting the final period is exempt, so it can leave the month empty without a
            // question.
            if (a != excluirperiodofinal) semdiasmontarnormal();
        });
    }
    connect(RXDBGrid1, &QAbstractItemView::doubleClicked, this, &Tfseltur::alterarClick);
    setHome(RXDBGrid1);
    resize(760, 620);
}

// The dataset belongs to `dm2` and outlives this form. Closing it matters because `showEvent`
// skips the query when it finds the dataset open; the next list would otherwise show the rows of
// the employer and month used before.
Tfseltur::~Tfseltur() {
    if (dm2) dm2->turnos.close();
}

void Tfseltur::showEvent(QShowEvent* evento) {
    ModalForm::showEvent(evento);
    // A second showing of the same form keeps the rows and the selection instead of running the
    // query again.
    if (dm2->turnos.isOpen()) return;
    dm2->turnos.setSql(sqlturnos());
    dm2->turnos.setParam("emp", atual().empregadoratual);
    dm2->turnos.setParam("mac", atual().competenciaatual);
    if (!abrirconsulta(dm2->turnos, unidade, this)) return;
    // The grids are bound only after the query has opened; on failure they stay without data and
    // the form remains visible.
    RXDBGrid1->setDataset(&dm2->turnos);
    RxDBGrid2->setDataset(&dm2->jornadamensal);
    RXDBGrid1->setFocus();
}

// Reopens the shifts with the SQL and parameters already set if they were closed. The days are
// refreshed after the shifts, and only when open. A database error is shown and not passed on, so
// callers continue after it.
void Tfseltur::atualizar() {
    try {
        if (dm2->turnos.isOpen())
            dm2->turnos.refresh();
        else
            dm2->turnos.open();
        if (dm2->jornadamensal.isOpen()) dm2->jornadamensal.refresh();
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, this);
    }
}

// Returns 0 when the list is closed or empty, which callers treat as nothing selected.
int Tfseltur::turnoselecionado() const {
    if (!dm2->turnos.isOpen() || dm2->turnos.isEmpty()) return 0;
    return int(dm2->turnos.field("turcod").asInteger());
}

bool Tfseltur::temdias() const {
    return dm2->jornadamensal.isOpen() && !dm2->jornadamensal.isEmpty();
}

// Goes through `escalanormalClick`, so the user is still asked and may leave the month empty. It
// judges by the rows now in the day dataset, which is why callers that changed data refresh first.
void Tfseltur::semdiasmontarnormal() {
    if (turnoselecionado() > 0 && !temdias()) escalanormalClick();
}

void Tfseltur::inserirClick() {
    // Code 0 tells the editor to start a new shift.
    atual().codigoselecionado = 0;
    abrirdialogo("editor");
    // The editor's result is not reported back, so the list is reloaded even after a cancel. The
    // check for missing days then applies to whichever shift is current after the reload.
    atualizar();
    semdiasmontarnormal();
}

void Tfseltur::alterarClick() {
    const int turno = turnoselecionado();
    if (turno <= 0) return;
    // The editor takes its shift from this shared value, so it must be set before the dialog
    // opens.
    atual().codigoselecionado = turno;
    abrirdialogo("editor");
    atualizar();
    semdiasmontarnormal();
}

void Tfseltur::escalanormalClick() {
    if (!confirmarpadraonao(atual().titulosistema, "Confirma Atualizar Escala Normal? \n\n" + descalculados)) return;
    const int turno = turnoselecionado();
    if (turno <= 0) return;
    // The list is reloaded only when the write succeeded; after a failure the rows on screen stay
    // as they were.
    if (gravarnobanco(dm->zco, unidade, this, [&] {
            montarescalanormal(dm->zco, atual().empregadoratual, turno, atual().competenciaatual);
        }))
        atualizar();
}

// Confirmation comes before the dialog, where the parameters are typed. The reload afterwards is
// unconditional because the dialog's outcome is not known here.
void Tfseltur::montarescala2Click() {
    if (turnoselecionado() <= 0) return;
    if (!confirmarpadraonao(atual().titulosistema, "Confirma Atualizar Escala de Revezamento? \n\n" + descalculados))
        return;
    abrirdialogo("montarescala2");
    atualizar();
}

// Serves the delete command of both grids and clears the month of the selected shift. No offer of
// a normal schedule follows, so the month can stay empty after it.
void Tfseltur::excluirperiodomontadoClick() {
    const int turno = turnoselecionado();
    if (turno <= 0) return;
    if (!confirmarpadraonao(atual().titulosistema, "Confirma Excluir a Jornada? \n\n" + descalculados)) return;
    if (gravarnobanco(dm->zco, unidade, this, [&] {
            excluirperiodomontado(dm->zco, atual().empregadoratual, turno, atual().competenciaatual);
        }))
        atualizar();
}

// Looks for active employees before asking anything. If that lookup fails, the error is shown and
// nothing is deleted, since the answer is then unknown.
void Tfseltur::excluirturnoClick() {
    const int turno = turnoselecionado();
    if (turno <= 0) return;
    bool ativo = false;
    try {
        ativo = turnocomfuncionarioativo(dm->zco, atual().empregadoratual, turno);
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, this);
        return;
    }
    if (ativo) {
        mensagem(atual().titulosistema,
                 "Localizado Funcionário Ativo Vinculado ao Turno Selecionado, Não Será Possível Excluir");
        return;
    }
    if (!confirmarpadraonao(atual().titulosistema,
                            "Confirma Excluir o Turno Selecionado\n\nNão Será Possível Recuperar os Dados"))
        return;
    // The leading `::` is required: inside the class, `excluirturno` alone names the menu action
    // and not the function that deletes.
    if (gravarnobanco(dm->zco, unidade, this,
                      [&] { ::excluirturno(dm->zco, atual().empregadoratual, turno, atual().competenciaatual); }))
        atualizar();
}

void Tfseltur::dsrmanualClick() {
    if (turnoselecionado() <= 0) return;
    if (!confirmarpadraonao(atual().titulosistema, "Confirma Atualizar o DSR Manualmente? \n\n" + descalculados))
        return;
    abrirdialogo("dsrmanual");
    semdiasmontarnormal();
}

void Tfseltur::excluirodiaClick() {
    if (turnoselecionado() <= 0 || !temdias()) return;
    // Date and shift are read from the day row before the question, so the date confirmed is the
    // one deleted. The shift comes from the day's own `tmecod`, not from the upper grid.
    const QDate dia = dm2->jornadamensal.field("tmedia").asDate();
    const int turno = int(dm2->jornadamensal.field("tmecod").asInteger());
    if (!confirmarpadraonao(atual().titulosistema, "Confirma Excluir " + dia.toString("dd/MM/yyyy") + "?")) return;
    if (gravarnobanco(dm->zco, unidade, this, [&] {
            Dataset q(dm->zco);
            // Employer, shift, month and date together limit the delete; more than one row with
            // that date in the month would go together.
            q.setSql("delete from tme where empreg=:emp and tmecod=:tur and tmemac=:mac and tmedia=:dia ");
            q.setParam("emp", atual().empregadoratual);
            q.setParam("tur", turno);
            q.setParam("mac", atual().competenciaatual);
            q.setParam("dia", dia);
            q.exec();
        }))
        atualizar();
    // Deleting the last remaining day empties the month, and the normal schedule is then offered.
    semdiasmontarnormal();
}

// Compares the employer before and after the picker, so choosing the same one or cancelling keeps
// the list and its selection.
void Tfseltur::selecionarempresaClick() {
    const int antes = atual().empregadoratual;
    abrirmodulo(fselemp, this);
    if (atual().empregadoratual == antes) return;
    // The new employer needs the query set up again with its own parameters. The grids stay bound
    // to the same dataset objects, so they need no new `setDataset`.
    dm2->turnos.close();
    dm2->turnos.setSql(sqlturnos());
    dm2->turnos.setParam("emp", atual().empregadoratual);
    dm2->turnos.setParam("mac", atual().competenciaatual);
    abrirconsulta(dm2->turnos, unidade, this);
}
