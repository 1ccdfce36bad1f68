/*
 * Shows two audit logs on two tabs, both read through the one query object, auditoria. A grid that
 * gains the focus has its page's period checked, the statement rebuilt and the query opened; when
 * it loses the focus the query closes, which frees it for the other page. Title clicks reorder the
 * rows already in memory and run no SQL. The column order given to each grid must match the sort
 * tables in ordemdacoluna, since only the column index links them.
 */
#include "frame/tools/audit_viewer.h"

#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/fields/entry_fields.h"
#include "frame/routines/date_routines.h"
#include "frame/services/messages.h"

#include <QApplication>
#include <QDateTime>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

Tfauditar* fauditar = nullptr;

// Starts from a closed query with no parameters or text, because the same object may last have
// held the other page's statement. It leaves the query closed; the caller opens it.
void montarconsultaalteracoes(Dataset& auditoria, const QDate& inicio, const QDate& final,
                              const QString& texto) {
    static const char* meses[] = {"JAN", "FEV", "MAR", "ABR", "MAI", "JUN",
                                  "JUL", "AGO", "SET", "OUT", "NOV", "DEZ"};
    auditoria.close();
    auditoria.clearParams();
    auditoria.sql().clear();
    auditoria.sql().add("select a.*, ");
    // The twelve rounds write one case expression: January opens it with "case when", the others
    // add "when", and "end as meseano" closes it. For m=3 the line reads "when vkt_month (a.dia)=3
    // then 'MAR/'||...", so the month name comes from index 2.
    for (int m = 1; m <= 12; ++m)
        auditoria.sql().add(
            QString("%1 vkt_month (a.dia)=%2 then '%3/'||cast (vkt_year (dia) as varchar (4)) ")
                .arg(m == 1 ? "case when" : "when")
                .arg(m)
                .arg(meses[m - 1]));
    auditoria.sql().add("end as meseano ");
    auditoria.sql().add("from auditoria a ");
    auditoria.sql().add("where dia>=:ini and dia<=:fin and usuario<>'SUPERVISOR'");
    // The inner parentheses keep the "or" from escaping the period and user conditions. The :txt
    // parameter is set below under the same test, so it is bound only when the statement names it.
    if (!texto.isEmpty()) auditoria.sql().add("and (antigo containing :txt or novo containing :txt) ");
    auditoria.sql().add("order by dia, hora ");
    auditoria.setParam("ini", inicio);
    auditoria.setParam("fin", final);
    if (!texto.isEmpty()) auditoria.setParam("txt", texto);
}

void montarconsultamodulos(Dataset& auditoria, const QDate& inicio, const QDate& final) {
    auditoria.close();
    auditoria.clearParams();
    auditoria.sql().clear();
    auditoria.sql().add("select a.*, u.usu_login as usuario ");
    auditoria.sql().add("from audmod a ");
    // The left join keeps log lines whose user has no row in usuarios; their usuario comes back
    // null.
    auditoria.sql().add("left join usuarios u on (u.usu_id=a.modusu) ");
    auditoria.sql().add("where a.moddia>=:ini and a.moddia<=:fin and a.modusu>1 ");
    auditoria.sql().add("order by moddia ");
    // moddia carries a time of day, unlike dia on page 1, which has hora beside it. A bare date as
    // the upper bound would stop at the midnight that begins the last day.
    auditoria.setParam("ini", QVariant(QDateTime(inicio, QTime(0, 0))));
    auditoria.setParam("fin", QVariant(QDateTime(final, QTime(23, 59, 0))));
}

// The index is the grid's column position: page 1, column 5 gives chave2, dia, hora. Moving or
// adding a column in the constructor means changing the table and the bound tested here. An
// unknown page or column gives an empty list, with which ordenarpor sorts nothing.
QStringList ordemdacoluna(int pagina, int coluna) {
    static const QStringList pagina1[] = {
        {"usuario", "dia", "hora"}, {"dia", "hora"},           {"hora", "dia"},
        {"objeto", "dia", "hora"},  {"chave1", "dia", "hora"}, {"chave2", "dia", "hora"},
        {"campo", "dia", "hora"},   {"acao", "dia", "hora"},   {"antigo", "dia", "hora"},
        {"novo", "dia", "hora"}};
    static const QStringList pagina2[] = {{"usuario", "moddia"}, {"moddia", "usuario"}, {"moddsc", "moddia"}};
    if (pagina == 1 && coluna >= 0 && coluna < 10) return pagina1[coluna];
    if (pagina == 2 && coluna >= 0 && coluna < 3) return pagina2[coluna];
    return {};
}

void ordenarpor(Dataset& consulta, const QStringList& colunas) {
    if (!consulta.isOpen() || consulta.isEmpty()) return;
    // The sort is stable: ordering by the last key first leaves the leading key in charge.
    for (auto c = colunas.crbegin(); c != colunas.crend(); ++c) {
        // For usuario, dia, hora the passes run hora, dia, usuario. A column the query does not
        // have is skipped and the other keys still apply.
        const int indice = consulta.columnIndex(*c);
        if (indice >= 0) consulta.sortBy(indice);
    }
}

namespace {

// The grid's title clicks order as the form says, not by the grid's own single-column toggle.
void tomarcliquenotitulo(DataGrid* grid) {
    // The null slot drops every connection from this signal to the grid itself; connections to
    // other receivers, such as the form's own, stay.
    QObject::disconnect(grid->horizontalHeader(), SIGNAL(sectionClicked(int)), grid, nullptr);
}

} // namespace

// Both queries take their connection from dm, so the data module must exist before this form is
// built.
Tfauditar::Tfauditar(QWidget* parent)
    : ModalForm("fauditar", "  AUDITORIA", parent), filtro1(this), filtro2(this), auditoria(dm->zco), q1(dm->zco) {
    setGlobal(fauditar);
    setEsc([this] { voltar(); });
    closeOnDone(auditoria);
    resize(1000, 600);

    paginas = new QTabWidget(this);
    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(paginas);

    auto* pagina1 = new QWidget;
    auto* l1 = new QGridLayout(pagina1);
    filtro1.build(l1, {dateOption("inicio", "Período").named("Início do Período"),
                        dateOption("final", "").named("Final do Período"), textOption("texto", "Texto", 0)}, 3);
    // The fields are looked up by the names given to build just above, so this has to follow it
    // and the names must agree.
    inicio = filtro1.widget<CampoDataCompleta>("inicio");
    final = filtro1.widget<CampoDataCompleta>("final");
    texto = filtro1.widget<TCampos>("texto");
    Grid1 = new DataGrid(pagina1);
    Grid1->setObjectName("Grid1");
    Grid1->setColumns({{"USUARIO", "Usuário", 90},
                       {"DIA", "Data", 80},
                       {"HORA", "Hora", 70},
                       {"OBJETO", "Tabela", 70},
                       {"CHAVE1", "Cód 1", 60},
                       {"CHAVE2", "Cód 2", 60},
                       {"CAMPO", "Campo", 80},
                       {"ACAO", "Ação", 80},
                       {"ANTIGO", "De", 180},
                       {"NOVO", "Para", 180}});
    Grid1->setDataset(&auditoria);
    l1->addWidget(Grid1, 2, 0, 1, 4);
    l1->setColumnStretch(3, 1);
    paginas->addTab(pagina1, "     Atualização de Dados      ");

    auto* pagina2 = new QWidget;
    auto* l2 = new QGridLayout(pagina2);
    filtro2.build(l2, {dateOption("inicio2", "Período").named("Início do Período"),
                        dateOption("final2", "").named("Final do Período")}, 2);
    inicio2 = filtro2.widget<CampoDataCompleta>("inicio2");
    final2 = filtro2.widget<CampoDataCompleta>("final2");
    Grid2 = new DataGrid(pagina2);
    Grid2->setObjectName("Grid2");
    Grid2->setColumns(
        {{"USUARIO", "Usuário", 120}, {"MODDIA", "Data", 150}, {"MODDSC", "Módulo Acessado", 500}});
    Grid2->setDataset(&auditoria);
    l2->addWidget(Grid2, 2, 0, 1, 3);
    l2->setColumnStretch(2, 1);
    paginas->addTab(pagina2, "     Acesso aos Módulos     ");

    // Moments as the user reads them, not in the database's ISO form.
    auditoria.setDisplayText("hora", [](const Field& f) { return f.value().toTime().toString("HH:mm:ss"); });
    auditoria.setDisplayText(
        "moddia", [](const Field& f) { return f.value().toDateTime().toString("dd/MM/yyyy HH:mm:ss"); });

    for (DataGrid* g : {Grid1, Grid2}) {
        tomarcliquenotitulo(g);
        // Focus changes of the grids reach eventFilter this way, and that is what opens and closes
        // the query.
        g->installEventFilter(this);
    }
    connect(Grid1->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int coluna) { tituloClicado(1, coluna); });
    connect(Grid2->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int coluna) { tituloClicado(2, coluna); });
}

Tfauditar::~Tfauditar() {}

void Tfauditar::FormShow() {
    paginas->setCurrentIndex(0);
    const QDate competencia = atual().competenciaatual;
    inicio->setDate(competencia);
    inicio2->setDate(competencia);
    final->setDate(ultimodiadomes(competencia));
    final2->setDate(ultimodiadomes(competencia));
    q1.setSql(sqlprimeirodiadaauditoria());
    q1.open();
    // min over an empty table still returns one row, holding null, so testing for no rows is not
    // enough. With no first day, the starting dates set above remain.
    if (!q1.isEmpty() && !q1.field("primeirodia").isNull()) {
        inicio->setDate(q1.field("primeirodia").asDate());
        inicio2->setDate(q1.field("primeirodia").asDate());
    }
    q1.close();
    final->setDate(QDate::currentDate());
    // The focus goes to a date field, so nothing is queried until the user enters a grid.
    inicio->setFocus();
}

void Tfauditar::Grid1Enter() {
    if (!lerperiodo(filtro1)) return;
    montarconsultaalteracoes(auditoria, inicio->date(), final->date(), texto->text());
    auditoria.open();
}

void Tfauditar::Grid2Enter() {
    if (!lerperiodo(filtro2)) return;
    montarconsultamodulos(auditoria, inicio2->date(), final2->date());
    auditoria.open();
}

bool Tfauditar::lerperiodo(const OptionForm& filtro) {
    // The message takes the focus and gives it back to the grid: that entry runs nothing.
    if (recusando_) return false;
    // The flag is restored on every way out, exceptions included. Left set, it would turn away all
    // later entries to both grids.
    const QScopedValueRollback<bool> recusando(recusando_, true);
    return mostrarrecusas(filtro.check());
}

void Tfauditar::GridExit() {
    auditoria.close();
}

void Tfauditar::tituloClicado(int pagina, int coluna) {
    ordenarpor(auditoria, ordemdacoluna(pagina, coluna));
}

bool Tfauditar::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Grid1 || watched == Grid2) {
        if (event->type() == QEvent::FocusIn) {
            // An exception must not travel through Qt's event loop, so a database failure while
            // opening is reported here.
            try {
                watched == Grid1 ? Grid1Enter() : Grid2Enter();
            } catch (const DatabaseError& e) {
                mostrarerro(e.message(), "uauditar", this);
            }
        } else if (event->type() == QEvent::FocusOut) {
            // The reason for the focus change is not examined: switching to another window closes
            // the query too, and coming back reads it again in the statement's own order.
            GridExit();
        }
    }
    return ModalForm::eventFilter(watched, event);
}

// On page 2 the steps are grid, first date, page 1's first date, then close. From any other field
// the first step is to the grid, which runs its query.
void Tfauditar::voltar() {
    QWidget* foco = QApplication::focusWidget();
    if (paginas->currentIndex() == 0) {
        // The focus may sit on a child widget inside the date field, so descendants count as the
        // field itself.
        if (foco == inicio || (foco && inicio->isAncestorOf(foco)))
            reject();
        else if (foco == Grid1)
            inicio->setFocus();
        else
            Grid1->setFocus();
    } else {
        if (foco == inicio2 || (foco && inicio2->isAncestorOf(foco))) {
            paginas->setCurrentIndex(0);
            inicio->setFocus();
        } else if (foco == Grid2) {
            inicio2->setFocus();
        } else {
            Grid2->setFocus();
        }
    }
}

// FormShow reads the result by the alias primeirodia, so the two must change together.
QString sqlprimeirodiadaauditoria() {
    return "select min (dia) as primeirodia from auditoria ";
}
