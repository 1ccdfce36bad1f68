/*
 * Holds two dialogs for the current competence: one edits the month's indices, the other shows the
 * tax tables without letting them be changed. The editor builds its widgets from
 * camposindicesmensais, loads the row on first display, and on saving runs the checks in sequence
 * before writing in a single database step. The viewer borrows datasets that belong to dm, points
 * its grids at them when it is built and opens them when it is first shown.
 */
#include "registries/legaltables/monthly_indices_form.h"

#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/data/data_grid.h"
#include "frame/data/dataset.h"
#include "frame/routines/keyboard_navigation.h"
#include "frame/services/messages.h"
#include "registries/legaltables/legal_table_fields.h"
#include "registries/legaltables/monthly_indices.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

Tfcadime* fcadime = nullptr;
Tfirfins* firfins = nullptr;

Tfcadime::Tfcadime(QWidget* parent)
    : ModalForm("fcadime", "CADASTRO DE ÍNDICES MENSAIS (" + mesdacompetencia(atual().competenciaatual) + ")",
                parent) {
    setGlobal(fcadime);
    setSave([this] { gravarClick(); });
    auto* l = new QGridLayout(this);
    // The fields of the table, placed: the amounts and days in a row, the payslip lines and the two
    // lists across the form, the payment dates below them.
    const RecordFields& campos = camposindicesmensais();
    QHash<QString, QWidget*> w;
    for (const RecordField& c : campos)
        w.insert(c.widgetName(), kit_.create(c, this));
    // Places a field by its position in the list, with its caption. Captioned fields take their
    // starting rows two apart (0, 2, 4), which leaves room for the label and the widget beneath
    // it.
    const auto legenda = [&](int campo, int linha, int coluna, int largura = 1) {
        colocarcomlegenda(l, linha, coluna, campos[campo].caption, w.value(campos[campo].widgetName()), largura);
    };
    legenda(0, 0, 0);
    legenda(1, 0, 1);
    legenda(2, 0, 2);
    legenda(3, 0, 3);
    legenda(4, 2, 0, 4);
    legenda(5, 4, 0, 4);
    // The two lists have an empty caption in the field list, so they go straight into the layout
    // and take one row each.
    l->addWidget(w.value("ind_mtt"), 6, 0, 1, 4);
    l->addWidget(w.value("ind_mda"), 7, 0, 1, 4);
    legenda(8, 8, 0);
    legenda(9, 8, 1);
    // The lookups go by widget name and type, so these must agree with the names and kinds of
    // field given in camposindicesmensais.
    salariominimo = kit_.widget<CampoValor>("salariominimo");
    minimopis = kit_.widget<CampoValor>("minimopis");
    indptr = kit_.widget<CampoValor>("indptr");
    indado = kit_.widget<CampoInteiro>("indado");
    mensagem1 = kit_.widget<TCampos>("mensagem1");
    mensagem2 = kit_.widget<TCampos>("mensagem2");
    ind_mtt = kit_.widget<TQzComboBox>("ind_mtt");
    ind_mda = kit_.widget<TQzComboBox>("ind_mda");
    pgtoaq = kit_.widget<CampoData>(campoindices::adiantamento);
    pgtosm = kit_.widget<CampoData>(campoindices::pagamentomensal);
    // A month without a row starts from these.
    for (CampoValor* v : {salariominimo, minimopis, indptr})
        v->setValor(Money());
    // Zero is only the starting display: saving raises it to 15.
    indado->setValor(0);
    // Index 1 is the "print" choice in both lists, the same default that IndicesMensais has.
    ind_mtt->setCurrentIndex(1);
    ind_mda->setCurrentIndex(1);
    BitBtn1 = new QPushButton("[F4] Gravar", this);
    BitBtn1->setObjectName("BitBtn1");
    l->addWidget(BitBtn1, 9, 3);
    connect(BitBtn1, &QPushButton::clicked, this, &Tfcadime::gravarClick);
}

// load hands the row to kit_, which later gives it back through loaded() as the "before" state of
// the save; that is how the save tells a new month from an existing one.
void Tfcadime::primeiraExibicao() {
    if (!dm) return;
    try {
        Dataset q(dm->zco);
        q.setSql(sqlindicesmensais());
        q.setParam("meseano", atual().competenciaatual);
        q.open();
        kit_.load(q);
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), "ucadime", this);
    }
    salariominimo->setFocus();
}

void Tfcadime::gravarClick() {
    if (!dm) return;
    const QDate competencia = atual().competenciaatual;
    // An amount, a number or a date typed that does not parse stops the save on its field.
    if (!mostrarrecusas(checkTyped(kit_.fields(), kit_.values(kit_.fields())))) return;
    // Safe to convert only after checkTyped has passed, since from here on an invalid date is read
    // as "not informed".
    const IndicesMensais i = indicesdigitados(competencia, kit_.values(kit_.fields()));
    // The raised number of days goes back to the widget, and the values are then read a second
    // time so that digitado agrees with the screen. Typing 3 gives 15 in i, in the widget and in
    // digitado. The widget keeps 15 even if a later question cancels the save.
    indado->setValor(i.indado);
    const RecordValues digitado = kit_.values(kit_.fields());
    const QString titulo = atual().titulosistema;
    if (!mostrarrecusas(conferiradiantamento(i, competencia))) return;
    // Declining the question is not an error: the form stays open with the focus on the date to be
    // filled in.
    if (semadiantamento(i) && !confirmar(titulo, perguntasemadiantamento)) {
        focar(campoindices::adiantamento);
        return;
    }
    if (!mostrarrecusas(conferirpagamentomensal(i))) return;
    // Runs after the missing-date refusal, so the date compared here is a real one.
    if (pagamentotardio(i, competencia) && !confirmarpadraonao(titulo, perguntapagamentotardio)) {
        focar(campoindices::pagamentomensal);
        return;
    }
    // A failed write keeps the form open, so that the typed values are not lost.
    if (!gravarnobanco(dm->zco, "ucadime", this,
                       [&] { gravarindicesmensais(dm->zco, competencia, digitado, kit_.loaded()); }))
        return;
    close();
}

// ---- tax-table view -----------------------------------------------------------------------------

Tfirfins::Tfirfins(QWidget* parent)
    : ModalForm("firfins",
                "TABELAS DE IMPOSTO DE RENDA E INSS (" + mesdacompetencia(atual().competenciaatual) + ")",
                parent, Keys::List) {
    setGlobal(firfins);
    resize(900, 560);
    auto* l = new QGridLayout(this);
    // Puts the title at linha and the grid at linha + 1, so each table takes two rows: the first
    // pair fills rows 0 and 1, and the PLR table rows 2 and 3.
    auto grade = [&](const QString& nome, const QString& titulo, const QList<GridColumn>& colunas, int linha,
                     int coluna) {
        auto* g = new DataGrid(this);
        g->setObjectName(nome);
        g->setColumns(colunas);
        l->addWidget(new QLabel(titulo, this), linha, coluna);
        l->addWidget(g, linha + 1, coluna);
        return g;
    };
    gradeirf = grade(
        "gradeirf", "Tabela de Imposto de Renda Salários",
        {{"IRFVIN", "De", 100}, {"IRFVAL", "Até", 100}, {"IRFPER", "Pctl", 60}, {"IRFDED", "Dedução", 90}}, 0,
        0);
    gradeinss = grade("gradeinss", "Tabela de Inss",
                      {{"INSVIN", "De", 100}, {"INSVAL", "Até", 100}, {"INSPER", "Pctl", 60}}, 0, 1);
    gradeirp = grade(
        "gradeirp", "Tabela de Imposto de Renda PLR",
        {{"IRPVIN", "De", 100}, {"IRPVAL", "Até", 100}, {"IRPPER", "Pctl", 60}, {"IRPDED", "Dedução", 90}}, 2,
        0);
    complementosirf = new QGroupBox(this);
    auto* gi = new QGridLayout(complementosirf);
    camposcomplementoirf(complementosirf, gi, minimoirf, dependenteirf, adicional);
    // Disabling the group box disables every field inside it, which keeps the complements read
    // only without touching them one by one.
    complementosirf->setEnabled(false);
    l->addWidget(complementosirf, 4, 0);
    complementosinss = new QGroupBox(this);
    auto* gs = new QGridLayout(complementosinss);
    camposcomplementoinss(complementosinss, gs, false, tetosalariofamilia, quotasalariofamilia,
                          teto2salariofamilia, quota2salariofamilia, minimoinss);
    complementosinss->setEnabled(false);
    // Spans rows 2 to 4 of the right column, level with the PLR title, its grid and the income-tax
    // complements on the left.
    l->addWidget(complementosinss, 2, 1, 3, 1);
    // The grids are only attached here; their rows arrive when showEvent opens the datasets.
    if (dm) {
        gradeirf->setDataset(&dm->irf);
        gradeinss->setDataset(&dm->inss);
        gradeirp->setDataset(&dm->irp);
    }
}

Tfirfins::~Tfirfins() {
    if (dm) {
        dm->irf.close();
        dm->inss.close();
    }
}

void Tfirfins::showEvent(QShowEvent* evento) {
    ModalForm::showEvent(evento);
    if (mostrado_ || !dm) return;
    // Set before the reading starts, so a failed read is reported once and not tried again if the
    // form is shown again.
    mostrado_ = true;
    const QDate c = atual().competenciaatual;
    try {
        // A month without a row leaves the complements as they were created, and the three tables
        // are still opened.
        if (const auto i = lerindicesmensais(dm->zco, c)) {
            mostrarcomplementoirf(*i, minimoirf, dependenteirf, adicional);
            mostrarcomplementoinss(*i, tetosalariofamilia, quotasalariofamilia, teto2salariofamilia,
                                   quota2salariofamilia, minimoinss);
        }
        // The datasets are shared through dm and may still be open from another use, so each is
        // closed before it takes its new statement and month. An error stops the sequence: the
        // tables after the failing one are not opened.
        auto abrir = [&](Dataset& d, const QString& sql) {
            d.close();
            d.setSql(sql);
            d.setParam("meseano", c);
            d.open();
        };
        abrir(dm->irf, "select * from irf where irfmac=:meseano order by irffxa");
        abrir(dm->irp, "select * from irp where irpmac=:meseano order by irpfxa");
        abrir(dm->inss, "select * from ins where insmac=:meseano order by insfxa");
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), "uirfins", this);
    }
}

void Tfirfins::closeEvent(QCloseEvent* evento) {
    if (dm) {
        dm->irf.close();
        dm->inss.close();
    }
    ModalForm::closeEvent(evento);
}
