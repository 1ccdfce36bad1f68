/*
 * Two modal forms that list the vacation periods or the experience periods falling due in a month
 * typed at the top, and hand that list to a report. The base class owns the month field, the grid
 * and the dataset and decides when to query; a subclass supplies the columns, the query through
 * abrir and the report texts through impressao. Focus entering the grid reruns the query, so the
 * rows follow the month typed. Printing uses the list already open, or opens it first.
 */
#include "controls/vacation/due_date_forms.h"

#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/data/data_grid.h"
#include "frame/forms/form_commands.h"
#include "frame/routines/date_routines.h"
#include "frame/services/messages.h"

#include <QAction>
#include <QGridLayout>
#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QVBoxLayout>

#include <stdexcept>

Tfvferias* fvferias = nullptr;
Tfvexper* fvexper = nullptr;
// While no report is assigned here, imprimirClick can still open the list but shows nothing.
std::function<void(const ImpressaoDeVencimentos&, Dataset&, QWidget*)> FormularioDeVencimentos::imprimir;

// abrir and impressao are pure virtual, so the constructor only wires the form up; the first query
// waits for the grid's focus, when the subclass is complete.
FormularioDeVencimentos::FormularioDeVencimentos(const QString& nome, const QString& legenda,
                                                 const QString& nomedagrade, const QList<GridColumn>& colunas,
                                                 QWidget* parent)
    : ModalForm(nome, legenda, parent), barra(this), lista(dm->zco) {
    auto* mes = new QGridLayout;
    barra.build(mes, {monthOption("mesinformado", "Mês e Ano")}, 1);
    mesinformado = barra.widget<CampoMes>("mesinformado");
    grade = new DataGrid(this);
    grade->setObjectName(nomedagrade);
    grade->setColumns(colunas);
    grade->setDataset(&lista);
    grade->installEventFilter(this);
    QMenu* menu = menudagrade(grade);
    imprimirvencimentos = comandodagrade(grade, menu, "imprimirvencimentos", "IMPRIMIR OS VENCIMENTOS", Qt::Key_F10);
    connect(imprimirvencimentos, &QAction::triggered, this, &FormularioDeVencimentos::imprimirClick);
    auto* l = new QVBoxLayout(this);
    l->addLayout(mes);
    l->addWidget(grade, 1);
    resize(560, 480);
    setHome(mesinformado);
    closeOnDone(lista);
}

void FormularioDeVencimentos::primeiraExibicao() {
    mesinformado->setFocus();
}

bool FormularioDeVencimentos::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == grade && evento->type() == QEvent::FocusIn) abrirlista();
    return ModalForm::eventFilter(objeto, evento);
}

void FormularioDeVencimentos::abrirlista() {
    // A refused month leaves the list as it was.
    if (!mostrarrecusas(barra.check())) return;
    // This runs inside Qt event handling, through which an exception must not pass, so a failed
    // query ends here as a message.
    try {
        // Any day of the month gives the same date to abrir and impressao: 17/06/2024 becomes
        // 01/06/2024.
        abrir(primeirodiadomes(mesinformado->date()));
    } catch (const std::exception& e) {
        mostrarerro(QString::fromUtf8(e.what()), objectName(), this);
    }
}

void FormularioDeVencimentos::imprimirClick() {
    // abrirlista can be refused or fail without throwing, hence the second isOpen test before the
    // report is called.
    if (!lista.isOpen()) abrirlista();
    if (imprimir && lista.isOpen()) imprimir(impressao(primeirodiadomes(mesinformado->date())), lista, this);
}

Tfvferias::Tfvferias(QWidget* parent)
    : FormularioDeVencimentos("fvferias", "   VENCIMENTO DE FÉRIAS", "GridFerias",
                              {{"FUNNOM", "Colaboradores", 280},
                               {"FERIPA", "Inicio", 85},
                               {"FERFPA", "Final", 85},
                               {"FERDFI", "Limite", 85}},
                              parent) {
    setGlobal(fvferias);
}

Tfvferias::~Tfvferias() = default;

void Tfvferias::abrir(const QDate& mes) {
    abrirvencimentosferias(lista, atual().empresaatual, mes);
}

ImpressaoDeVencimentos Tfvferias::impressao(const QDate& mes) const {
    return impressaoferias(mes);
}

Tfvexper::Tfvexper(QWidget* parent)
    : FormularioDeVencimentos("fvexper", "   VENCIMENTO DE EXPERIÊNCIA", "GridExperiencia",
                              {{"FUNNOM", "Colaboradores", 280},
                               {"FUNADM", "Admissão", 85},
                               {"TERMINO1", "1º Período", 85},
                               {"TERMINO2", "2º Período", 85}},
                              parent) {
    setGlobal(fvexper);
}

Tfvexper::~Tfvexper() = default;

void Tfvexper::abrir(const QDate& mes) {
    abrirvencimentosexperiencia(lista, atual().empresaatual, mes);
}

ImpressaoDeVencimentos Tfvexper::impressao(const QDate& mes) const {
    return impressaoexperiencia(mes);
}
