/*
 * Shows the commercialisations of the competence with their judicial process, their acquirers and
 * the acquirers' invoices, and runs the editors of the four. A row change in cpr reads both dpr
 * and pju, and a row change in dpr reads nf. The editors receive the keys of the selected rows in
 * a ContextoComercializacao, load the stored record by them and save after a check and a
 * confirmation. After an editor closes, the list form reads everything again and returns to the
 * rows it had; excluding a process reads only the processes again.
 */
#include "esocial/forms/periodic_data/rural_commercialisation_forms.h"

#include "frame/app/main_data_module.h"
#include "frame/app/module_access.h"
#include "frame/core/current_values.h"
#include "frame/data/data_grid.h"
#include "frame/forms/form_commands.h"
#include "frame/forms/option_form.h"
#include "frame/services/messages.h"
#include "frame/users/form_look.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

// The list form fills fselcpr through setGlobal; the other four pointers are handed to abrirmodulo
// with the context of the editor to open.
Tfselcpr* fselcpr = nullptr;
Tfcadcru* fcadcru = nullptr;
Tfdadcru* fdadcru = nullptr;
Tfnficpr* fnficpr = nullptr;
Tfpjucpr* fpjucpr = nullptr;

namespace {
// The columns are passed in for each dataset because their names differ: the processes have
// vrcpnret where the commercialisations have vcpret.
void formatar(Dataset& d, std::initializer_list<const char*> colunas) {
    for (const char* c : colunas)
        d.setDisplayFormat(c, ",0.00");
}

// Binds the four keys shared by the acquirer and process queries. A query passed here is expected
// to name :emp, :taq, :mac and :seq; the one in Tfcadcru has no :mac and binds its own.
void parametros(Dataset& q, const ContextoComercializacao& c) {
    q.setParam("emp", atual().empregadoratual);
    q.setParam("taq", c.tipoaq);
    q.setParam("mac", c.mes);
    q.setParam("seq", c.sequencia);
}
} // namespace

// ---- the commercialisation ----

Tfcadcru::Tfcadcru(const ContextoComercializacao& contexto, QWidget* parent)
    : EditorRural("fcadcru", "   CADASTRO DE COMERCIALIZAÇÃO DE PRODUÇÃO RURAL PESSOA FÍSICA",
                  {listField("tipcgc", "Tipo Inscrição", {"CNPJ", "CAEPF"}).locked(),
                   textField("numcgc", "Nº da Inscrição  (Cpf)", 15, "1"),
                   listField("tipoaq", "Indicativo da Aquisição", tiposdecomercializacao()),
                   lookupField("npjcpr", "Nº Processo Judicial   (Não Retenção)", 21),
                   amountField("vcpret", "Valor da Contrib. Previd. Não Retida"),
                   amountField("ratret", "Valor da GILRAT Não Retida"),
                   amountField("senret", "Valor destinado ao SENAR Não Retido")},
                  2, "numcgc", parent),
      contexto_(contexto) {
    // The month is not among the described fields, so it is placed and put into the tab order by
    // hand, and gravar reads it directly.
    mesinformado = new CampoMes(this);
    mesinformado->setObjectName("mesinformado");
    colocarcomlegenda(topo, 0, 0, "Mês e Ano", mesinformado);
    memo = new QPlainTextEdit(this);
    memo->setObjectName("memo");
    // The memo only displays the text of the chosen kind. It is read-only and takes no focus, so
    // Tab passes over it.
    memo->setReadOnly(true);
    memo->setFocusPolicy(Qt::NoFocus);
    // rowCount() is the first row after those already used, so the memo lands below the fields,
    // across both columns.
    grade->addWidget(memo, grade->rowCount(), 0, 1, 2);
    // The kind of inscription is locked for the user, so its value has to be set by the code, here
    // and again on the first showing.
    definir("tipcgc", "1");
    ligarprocesso("npjcpr", "ucadcru");
    // The memo follows the list through this connection; the cast gives null for another sort of
    // widget, and then nothing is connected.
    if (auto* tipo = qobject_cast<QComboBox*>(campo("tipoaq")))
        connect(tipo, &QComboBox::currentIndexChanged, this, &Tfcadcru::descrever);
    setTabOrder(mesinformado, campo("numcgc"));
    setHome(mesinformado);
    resize(760, 420);
}

// Uses the number of the chosen kind to fetch its text from the same source that fills the list
// field, so the two agree. A number with no entry there gives an empty memo.
void Tfcadcru::descrever() { memo->setPlainText(tiposdecomercializacao().value(valores().integer("tipoaq"))); }

void Tfcadcru::primeiraExibicao() {
    mesinformado->setDate(atual().competenciaatual);
    // A sequence above 0 means an existing commercialisation; 0 leaves the form blank with the
    // current competence as its month.
    if (contexto_.sequencia > 0) {
        lernobanco(dm->zco, "ucadcru", this, [this] {
            Dataset q(dm->zco);
            // The row is found by employer, kind and sequence; the month is not part of the search
            // but comes out of the row found.
            q.sql()
                .add("select cprmac, tipoaq, tipcgc, numcgc, vtotal, vlrcpr, vlrrat, vlrsen, npjcpr, vcpret, ratret, ")
                .add("senret from cpr where empreg=:emp and tipoaq=:taq and cprseq=:seq and ativo=1 ");
            q.setParam("emp", atual().empregadoratual);
            q.setParam("taq", contexto_.tipoaq);
            q.setParam("seq", contexto_.sequencia);
            q.open();
            // Returning here leaves only this lambda: the locking and the focus below still take
            // place.
            if (q.isEmpty()) return;
            mesinformado->setDate(q.field("cprmac").asDate());
            definir("tipoaq", QString::number(q.field("tipoaq").asInteger()));
            definir("numcgc", q.field("numcgc").asString());
            definir("npjcpr", q.field("npjcpr").asString());
            for (const char* v : {"vcpret", "ratret", "senret"})
                definir(v, q.field(v).asMoney().format(",0.00"));
        });
        // Kind and month are fixed for an existing commercialisation, since its acquirers and its
        // process are read by both of them together with the sequence.
        travar(campo("tipoaq"));
        mesinformado->setEnabled(false);
    }
    definir("tipcgc", "1");
    // Called directly because a combo box sends currentIndexChanged only when the index really
    // changes. If the loaded kind is the one already shown, the memo would otherwise stay empty.
    descrever();
    // The cursor starts in the month for a new record; for an existing one the month is disabled
    // and could not take the focus, so the inscription gets it.
    if (mesinformado->isEnabled())
        mesinformado->setFocus();
    else
        focarcampo(campo("numcgc"));
}

bool Tfcadcru::gravar() {
    const RecordValues v = valores();
    // The locked kind of inscription is not passed on; the record takes only the number. The order
    // of the values must follow the members of Comercializacao.
    const Comercializacao com{mesinformado->date(), contexto_.sequencia, v.integer("tipoaq"), v.text("numcgc"),
                              v.text("npjcpr"),     v.amount("vcpret"),  v.amount("ratret"),  v.amount("senret")};
    // A refusal ends the saving before the question is asked and before the database is touched.
    if (const auto recusa = conferircomercializacao(com)) {
        mostrarrecusas({*recusa});
        return false;
    }
    if (!confirmar(atual().titulosistema, "Confirma Inserir / Atualizar os Dados Informados?")) return false;
    const bool ok = gravarnobanco(dm->zco, "ucadcru", this,
                                  [&] { gravarcomercializacao(dm->zco, atual().empregadoratual, com); });
    if (!ok) focarcampo(campo("tipoaq"));
    return ok;
}

// ---- the acquirer ----

Tfdadcru::Tfdadcru(const ContextoComercializacao& contexto, QWidget* parent)
    : EditorRural("fdadcru", "   COMERCIALIZAÇÃO DE PRODUÇÃO RURAL PESSOA FÍSICA",
                  {listField("tipcgc", "Tipo Inscrição", {"CNPJ", "CPF"}), textField("numcgc", "Nº da Inscrição", 15, "1"),
                   textField("nomepr", "Nome do Produtor", 60)},
                  3, "numcgc", parent),
      contexto_(contexto) {
    // Leaving the inscription, or pressing Enter in it, starts the search for a name already on
    // record.
    if (auto* n = qobject_cast<QLineEdit*>(campo("numcgc")))
        connect(n, &QLineEdit::editingFinished, this, &Tfdadcru::buscarprodutor);
    resize(700, 200);
}

void Tfdadcru::primeiraExibicao() {
    // An inscription in the context selects an existing acquirer; otherwise the form stays blank
    // and the cursor goes to the number.
    if (!contexto_.numcgc.isEmpty()) {
        lernobanco(dm->zco, "udadcru", this, [this] {
            Dataset q(dm->zco);
            q.sql()
                .add("select tipcgc, numcgc, nomepr from cprdp where empreg=:emp and cprmac=:mac and tipoaq=:taq ")
                .add("and cprseq=:seq and numcgc=:cgc and ativo=1 ");
            // The shared keys come first and the inscription is added apart, because the process
            // query uses the same helper without it.
            parametros(q, contexto_);
            q.setParam("cgc", contexto_.numcgc);
            q.open();
            if (q.isEmpty()) return;
            definir("tipcgc", QString::number(q.field("tipcgc").asInteger()));
            definir("numcgc", q.field("numcgc").asString());
            definir("nomepr", q.field("nomepr").asString());
        });
        // Both parts of the inscription are locked for an existing acquirer, which leaves only the
        // name to change, so the cursor goes there. The return keeps the focus call below from
        // sending it to the locked number.
        travar(campo("numcgc"));
        travar(campo("tipcgc"));
        focarcampo(campo("nomepr"));
        return;
    }
    focarcampo(campo("numcgc"));
}

// Looks up the kind and name on record for the number typed and overwrites both fields when there
// is a match. An empty number is not searched, and without a match the typed values remain.
void Tfdadcru::buscarprodutor() {
    const QString n = texto("numcgc").trimmed();
    if (n.isEmpty()) return;
    std::optional<std::pair<int, QString>> achado;
    lernobanco(dm->zco, "udadcru", this, [&] { achado = produtorcadastrado(dm->zco, n); });
    if (!achado) return;
    definir("tipcgc", QString::number(achado->first));
    definir("nomepr", achado->second);
}

bool Tfdadcru::gravar() {
    const RecordValues v = valores();
    // An acquirer has no process number or withheld amounts on this form, so the last four members
    // are left at their defaults. The record is not const because a new acquirer has its sequence
    // replaced below.
    ProdutorRural p{contexto_.mes, contexto_.tipoaq, contexto_.sequencia, v.integer("tipcgc"), v.text("numcgc"),
                    v.text("nomepr"), {}, {}, {}, {}};
    if (const auto recusa = conferirprodutor(p, "Informe o Nº da Inscrição do Adquirente da Produção")) {
        mostrarrecusas({*recusa});
        return false;
    }
    // A new acquirer does not keep the sequence of the selected commercialisation:
    // sequenciadoadquirente works it out from the record. If that reading fails, the saving stops
    // before the question. An existing acquirer keeps the sequence it was loaded by.
    if (contexto_.numcgc.isEmpty()) {
        if (!lernobanco(dm->zco, "udadcru", this, [&] { p.sequencia = sequenciadoadquirente(dm->zco, atual().empregadoratual, p); }))
            return false;
    }
    if (!confirmar(atual().titulosistema, "Confirma Atualizar os Dados Informados?")) return false;
    const bool ok = gravarnobanco(dm->zco, "udadcru", this, [&] { gravaradquirente(dm->zco, atual().empregadoratual, p); });
    if (!ok) focarcampo(campo("numcgc"));
    return ok;
}

// ---- the acquirer's invoice ----

Tfnficpr::Tfnficpr(const ContextoComercializacao& c, QWidget* parent)
    : EditorDeNotaRural("fnficpr", false, {c.mes, c.sequencia, c.tipoaq, c.numcgc, c.numero, c.serie}, parent) {}

// ---- the judicial process ----

Tfpjucpr::Tfpjucpr(const ContextoComercializacao& contexto, QWidget* parent)
    : EditorRural("fpjucpr", "   COMERCIALIZAÇÃO DE PRODUÇÃO RURAL - PROCESSOS JUDICIAIS",
                  {lookupField("nrprocjud", "Nº Processo Judicial   (Não Retenção)", 21),
                   amountField("vrcpnret", "Valor da Contrib. Previd. Suspensa"),
                   amountField("vrratnret", "Valor da Gilrat Suspensa"),
                   amountField("vrsenarnret", "Valor Contribuição ao Senar Suspensa")},
                  2, "nrprocjud", parent),
      contexto_(contexto) {
    // The name must match that of the lookup field described above, as the lookup is tied to it by
    // name.
    ligarprocesso("nrprocjud", "upjucpr");
    resize(620, 240);
}

// Loads the process of the selected commercialisation, if it has one. The search does not include
// a process number, so the same form serves both a first entry and a change: with no row it simply
// stays blank.
void Tfpjucpr::primeiraExibicao() {
    if (contexto_.sequencia > 0)
        lernobanco(dm->zco, "upjucpr", this, [this] {
            Dataset q(dm->zco);
            q.sql()
                .add("select nrprocjud, vrcpnret, vrratnret, vrsenarnret from cprpj where empreg=:emp and ")
                .add("tipoaq=:taq and cprmac=:mac and cprseq=:seq and ativo=1 ");
            parametros(q, contexto_);
            q.open();
            if (q.isEmpty()) return;
            definir("nrprocjud", q.field("nrprocjud").asString());
            for (const char* v : {"vrcpnret", "vrratnret", "vrsenarnret"})
                definir(v, q.field(v).asMoney().format(",0.00"));
        });
    focarcampo(campo("nrprocjud"));
}

bool Tfpjucpr::gravar() {
    const RecordValues v = valores();
    // The keys come from the context and the user enters only the process number and the three
    // suspended amounts. The values go by position, so their order must follow
    // ProcessoComercializacao.
    const ProcessoComercializacao p{contexto_.mes,        contexto_.tipoaq,      contexto_.sequencia,
                                    v.text("nrprocjud"),  v.amount("vrcpnret"), v.amount("vrratnret"),
                                    v.amount("vrsenarnret")};
    if (const auto recusa = conferirprocesso(p)) {
        mostrarrecusas({*recusa});
        return false;
    }
    if (!confirmar(atual().titulosistema, "Confirma Atualizar os Dados Informados?")) return false;
    const bool ok = gravarnobanco(dm->zco, "upjucpr", this, [&] { gravarprocesso(dm->zco, atual().empregadoratual, p); });
    if (!ok) focarcampo(campo("nrprocjud"));
    return ok;
}

// ---- the list ----

Tfselcpr::Tfselcpr(QWidget* parent)
    : ModalForm("fselcpr", "   COMERCIALIZAÇÃO DE PRODUÇÃO RURAL PESSOA FÍSICA", parent), cpr(dm->zco), dpr(dm->zco),
      nf(dm->zco), pju(dm->zco) {
    setGlobal(fselcpr);
    // Unlike the amounts, which are formatted further down for each dataset, the look is common to
    // the four grids. The datasets are joined to them only in primeiraExibicao.
    auto grade = [this](const char* nome, const QList<GridColumn>& colunas) {
        auto* g = new DataGrid(this);
        g->setObjectName(nome);
        g->setColumns(colunas);
        aparenciaDaGrade(g, "Tahoma", 13);
        return g;
    };
    grid1 = grade("grid1", {{"MESEANO", "Mês-Ano", 70}, {"CNPJ", "Nº Inscrição", 130}, {"AQUISICAO", "Indicativo da Aquisição", 600}});
    grid2 = grade("grid2", {{"NRPROCJUD", "Nº Processo Judicial", 200},
                            {"VRCPNRET", "Contr. Prev. Não Retido", 150},
                            {"VRRATNRET", "RAT Não Retido", 120},
                            {"VRSENARNRET", "Senar Não Retido", 120}});
    grid3 = grade("grid3", {{"CNPJ", "Nº Inscrição", 130}, {"NOMEPR", "Nome / Razão Social do Produtor", 330}, {"VTOTAL", "Total Bruto", 100}});
    grid4 = grade("grid4", {{"DATAEM", "Emissão", 80},
                            {"NUMERO", "Nº da Nf", 90},
                            {"SERIE", "Série", 50},
                            {"VTOTAL", "Valor Bruto", 90},
                            {"VLRCPR", "Cont. Prev.", 80},
                            {"VLRRAT", "Rat", 70},
                            {"VLRSEN", "Senat", 70}});
    // The commercialisations get seven formatted columns although grid1 shows none of them; the
    // other three lists format just the amounts that their grids show, which are fewer.
    formatar(cpr, {"vtotal", "vlrcpr", "vlrrat", "vlrsen", "vcpret", "ratret", "senret"});
    formatar(pju, {"vrcpnret", "vrratnret", "vrsenarnret"});
    formatar(dpr, {"vtotal", "vlrcpr", "vlrrat", "vlrsen"});
    formatar(nf, {"vtotal", "vlrcpr", "vlrrat", "vlrsen"});
    auto* l = new QVBoxLayout(this);
    // The stretches 2, 1, 2 and 2 give the processes one seventh of the shared height and the
    // other lists two sevenths each.
    l->addWidget(grid1, 2);
    l->addWidget(grid2, 1);
    l->addWidget(grid3, 2);
    l->addWidget(grid4, 2);

    // One row per command: the grid it belongs to, its object name, caption, key and action. A new
    // command needs only another row here, as the loop below makes and connects the actions.
    struct Comando {
        DataGrid* grade;
        const char *nome, *legenda;
        Qt::Key tecla;
        std::function<void()> acao;
    };
    const QList<Comando> comandos{
        {grid1, "inserir", "INSERIR", Qt::Key_Insert, [this] { editarcomercializacao(true); }},
        {grid1, "alterar", "ALTERAR ÍTEM SELECIONADO", Qt::Key_F2, [this] { editarcomercializacao(false); }},
        {grid1, "excluir", "EXCLUIR ÍTEM SELECIONADO", Qt::Key_Delete, [this] { excluircomercializacaoselecionada(); }},
        {grid3, "inserirprodutor", "INSERIR PRODUTOR", Qt::Key_Insert, [this] { editaradquirente(true); }},
        {grid3, "alterarprodutor", "ALTERAR DADOS PRODUTOR SELECIONADO", Qt::Key_F2, [this] { editaradquirente(false); }},
        {grid3, "excluirprodutor", "EXCLUIR DADOS PRODUTOR SELECIONADO", Qt::Key_Delete, [this] { excluiradquirenteselecionado(); }},
        {grid4, "inserirnota", "INSERIR NOTA FISCAL", Qt::Key_Insert, [this] { editarnota(true); }},
        {grid4, "alterarnota", "ALTERAR NOTA FISCAL SELECIONADA", Qt::Key_F2, [this] { editarnota(false); }},
        {grid4, "excluirnota", "EXCLUIR NOTA FISCALSELECIONADA", Qt::Key_Delete, [this] { excluirnotaselecionada(); }},
        {grid2, "inserirprocesso", "INSERIR PROCESSO JUDICIAL", Qt::Key_Insert, [this] { editarprocesso(); }},
        {grid2, "alterarprocesso", "ALTERAR PROCESSO JUDICIAL SELECIONADO", Qt::Key_F2, [this] { editarprocesso(); }},
        {grid2, "excluirprocesso", "EXCLUIR PROCESSO JUDICIAL SELECIONADO", Qt::Key_Delete, [this] { excluirprocessoselecionado(); }},
    };
    // One menu is kept for each grid. The first command of grid1 creates its menu and the next two
    // find it in the hash, so twelve commands end up in four menus.
    QHash<DataGrid*, QMenu*> menus;
    for (const Comando& c : comandos) {
        if (!menus.contains(c.grade)) menus.insert(c.grade, menudagrade(c.grade));
        QAction* a = comandodagrade(c.grade, menus.value(c.grade), c.nome, c.legenda, c.tecla);
        // connect stores its own copy of the function, so the actions keep working after the local
        // table is gone; the lambdas hold nothing but this.
        connect(a, &QAction::triggered, this, c.acao);
    }
    // A commercialisation has two lists directly beneath it, so its row change reads both the
    // acquirers and the processes. The invoices hang on the acquirers and follow their row change.
    connect(&cpr, &Dataset::currentRowChanged, this, &Tfselcpr::abrirfilhos);
    connect(&dpr, &Dataset::currentRowChanged, this, &Tfselcpr::abrirnotas);
    // Esc walks up the grids in their order on screen, from 4 to 3, 2 and 1, and closes the form
    // from the first grid or from any other focus.
    setEsc([this] {
        QWidget* foco = QApplication::focusWidget();
        if (foco == grid4)
            grid3->setFocus();
        else if (foco == grid3)
            grid2->setFocus();
        else if (foco == grid2)
            grid1->setFocus();
        else
            reject();
    });
    // The invoices are named before the acquirers and the commercialisations come last, so
    // children go before their parent, as in the destructor.
    for (Dataset* d : {&nf, &dpr, &pju, &cpr})
        closeOnDone(*d);
    resize(980, 760);
}

Tfselcpr::~Tfselcpr() {
    for (Dataset* d : {&nf, &dpr, &pju, &cpr})
        fecharaosair(*d);
}

void Tfselcpr::primeiraExibicao() {
    grid1->setDataset(&cpr);
    grid2->setDataset(&pju);
    grid3->setDataset(&dpr);
    grid4->setDataset(&nf);
    // Opening cpr is enough to fill the form: the connected row changes bring the processes,
    // acquirers and invoices.
    lernobanco(dm->zco, "uselcpr", this,
               [this] { abrircomercializacoes(cpr, atual().empregadoratual, atual().competenciaatual); });
    grid1->setFocus();
}

// Gathers the keys of the selected rows. The flags keep out the acquirer or the invoice when a new
// one is to be made, as the editors take an empty key for a new record. With no commercialisation
// the sequence stays 0.
ContextoComercializacao Tfselcpr::contexto(bool adquirente, bool nota) const {
    ContextoComercializacao c;
    if (cpr.isOpen() && !cpr.isEmpty()) {
        c.sequencia = int(cpr.field("cprseq").asInteger());
        c.mes = cpr.field("cprmac").asDate();
        c.tipoaq = int(cpr.field("tipoaq").asInteger());
    }
    if (adquirente && dpr.isOpen() && !dpr.isEmpty()) c.numcgc = dpr.field("numcgc").asString();
    if (nota && nf.isOpen() && !nf.isEmpty()) {
        c.numero = nf.field("numero").asString();
        c.serie = nf.field("serie").asString();
    }
    return c;
}

void Tfselcpr::abrirfilhos() {
    lernobanco(dm->zco, "uselcpr", this, [this] {
        if (cpr.isOpen() && !cpr.isEmpty()) {
            // Both flags are false because month, kind and sequence are the whole key of the two
            // lists; the current acquirer belongs to the previous reading and must not count.
            const ContextoComercializacao c = contexto(false, false);
            abriradquirentes(dpr, atual().empregadoratual, c.mes, c.tipoaq, c.sequencia);
            abrirprocessos(pju, atual().empregadoratual, c.mes, c.tipoaq, c.sequencia);
        } else {
            // Without a commercialisation the three dependent lists are closed together, the
            // invoices included, though they are normally handled by abrirnotas.
            dpr.close();
            pju.close();
            nf.close();
        }
    });
}

// The invoices need the inscription of the acquirer besides the three keys of the
// commercialisation, so contexto is asked for the acquirer but not for an invoice. Without an
// acquirer the list is closed rather than left with old rows.
void Tfselcpr::abrirnotas() {
    lernobanco(dm->zco, "uselcpr", this, [this] {
        if (dpr.isOpen() && !dpr.isEmpty()) {
            const ContextoComercializacao c = contexto(true, false);
            abrirnotascomercializacao(nf, atual().empregadoratual, c.mes, c.tipoaq, c.sequencia, c.numcgc);
        } else
            nf.close();
    });
}

// Keeps the keys of three lists before reading again, as the reading moves their rows. The
// commercialisation is sought by its kind, not by its sequence. No place is kept for the
// processes, which are read again with the row of cpr.
void Tfselcpr::reabrir() {
    const QVariant taq = cpr.isOpen() && !cpr.isEmpty() ? cpr.field("tipoaq").value() : QVariant();
    const QVariant cgc = dpr.isOpen() && !dpr.isEmpty() ? dpr.field("numcgc").value() : QVariant();
    const QVariant num = nf.isOpen() && !nf.isEmpty() ? nf.field("numero").value() : QVariant();
    lernobanco(dm->zco, "uselcpr", this,
               [this] { abrircomercializacoes(cpr, atual().empregadoratual, atual().competenciaatual); });
    // Each search needs the one before it: finding the kind brings its acquirers, and finding the
    // acquirer brings the invoices in which the number is sought. A key that was never taken is
    // skipped.
    if (taq.isValid()) cpr.locate("tipoaq", {taq});
    if (cgc.isValid()) dpr.locate("numcgc", {cgc});
    if (num.isValid()) nf.locate("numero", {num});
}

void Tfselcpr::editarcomercializacao(bool novo) {
    if (!novo && (!cpr.isOpen() || cpr.isEmpty())) {
        mensagem(atual().titulosistema, "Cadastrar Primeiramente os Dados do Produtor");
        return;
    }
    // A new commercialisation starts from a blank context, so the selected row has no influence on
    // it; a change carries its sequence, month and kind.
    abrirmodulo(fcadcru, novo ? ContextoComercializacao{} : contexto(false, false), this);
    reabrir();
}

void Tfselcpr::editaradquirente(bool novo) {
    const QString titulo = atual().titulosistema;
    if (!cpr.isOpen() || cpr.isEmpty()) {
        mensagem(titulo, "Cadastrar Primeiramente Indicativos de Aquisição");
        return;
    }
    if (!novo && (!dpr.isOpen() || dpr.isEmpty())) {
        mensagem(titulo, "Não Existe Ítem Selecionado");
        return;
    }
    // Inserting with sequence 5 selected passes 5 with an empty inscription, and the editor opens
    // blank; changing passes 5 with the inscription of the selected acquirer, and the editor loads
    // that row.
    abrirmodulo(fdadcru, contexto(!novo, false), this);
    reabrir();
}

void Tfselcpr::editarnota(bool novo) {
    if (!notaescolhida(dpr, nf, novo, "Sem Ítem Definido Para Alteração")) return;
    // The acquirer goes along for a new invoice too, because the invoice is stored under it;
    // number and series are added only for a change.
    abrirmodulo(fnficpr, contexto(true, !novo), this);
    reabrir();
}

// Serves both the insert and the change command. The process has no key of its own in the context,
// so the editor itself finds out whether there is one to load.
void Tfselcpr::editarprocesso() {
    if (!cpr.isOpen() || cpr.isEmpty()) {
        mensagem(atual().titulosistema, "Cadastrar Primeiramente Indicativos de Aquisição");
        return;
    }
    abrirmodulo(fpjucpr, contexto(false, false), this);
    reabrir();
}

void Tfselcpr::excluircomercializacaoselecionada() {
    const QString titulo = atual().titulosistema;
    if (!cpr.isOpen() || cpr.isEmpty()) {
        mensagem(titulo, "Não Existe Indicativo de Aquisição Selecionado");
        return;
    }
    if (!confirmarpadraonao(titulo, "TODAS OS ADQUIRENTES VINCULADOS SERÃO EXCLUÍDOS\n\nConfirma Excluir o Ítem Selecionado?"))
        return;
    const ContextoComercializacao c = contexto(false, false);
    // The exclusion goes by employer, kind and sequence, the same key by which Tfcadcru loads the
    // row. If the write fails, the lists are not read again and stay as they are.
    if (gravarnobanco(dm->zco, "uselcpr", this,
                      [&] { excluircomercializacao(dm->zco, atual().empregadoratual, c.tipoaq, c.sequencia); }))
        reabrir();
}

void Tfselcpr::excluiradquirenteselecionado() {
    if (!dpr.isOpen() || dpr.isEmpty()) return;
    if (!confirmarpadraonao(atual().titulosistema, "Confirma Excluir o Adquirente Selecionado?")) return;
    // The keys are copied before the write, so the exclusion works on the row that was selected
    // when the user confirmed.
    const ContextoComercializacao c = contexto(true, false);
    if (gravarnobanco(dm->zco, "uselcpr", this, [&] {
            excluiradquirente(dm->zco, atual().empregadoratual, c.mes, c.tipoaq, c.sequencia, c.numcgc);
        }))
        reabrir();
}

void Tfselcpr::excluirnotaselecionada() {
    if (!notaescolhida(dpr, nf, false, "Sem Ítem Definido Para Exclusão")) return;
    const ContextoComercializacao c = contexto(true, true);
    // The flag false marks the commercialisation, as in the constructor of Tfnficpr. The key goes
    // in the order month, sequence, kind, inscription, number and series, which is not that of the
    // reading functions.
    if (excluirnotaescolhida(this, "uselcpr", false, {c.mes, c.sequencia, c.tipoaq, c.numcgc, c.numero, c.serie}))
        reabrir();
}

void Tfselcpr::excluirprocessoselecionado() {
    const QString titulo = atual().titulosistema;
    if (!cpr.isOpen() || cpr.isEmpty()) {
        mensagem(titulo, "Cadastrar Primeiramente Indicativos de Aquisição");
        return;
    }
    // The question is asked only when there is a process to exclude; a commercialisation without
    // one gets a message instead.
    if (!pju.isOpen() || pju.isEmpty()) {
        mensagem(titulo, "É Necessário Cadastrar Processos Judiciais Para Posterior Exclusão");
        return;
    }
    if (!confirmarpadraonao(titulo, "Confirma Excluir o Processo Judicial Selecionado?")) return;
    const ContextoComercializacao c = contexto(false, false);
    // No process number is passed: the exclusion goes by the keys of the commercialisation, as the
    // loading in Tfpjucpr does.
    if (gravarnobanco(dm->zco, "uselcpr", this,
                      [&] { excluirprocesso(dm->zco, atual().empregadoratual, c.mes, c.tipoaq, c.sequencia); })) {
        // Only the processes are read again. The other three lists do not depend on them, so their
        // rows and selection are left in place, and reabrir is not needed.
        lernobanco(dm->zco, "uselcpr", this,
                   [&] { abrirprocessos(pju, atual().empregadoratual, c.mes, c.tipoaq, c.sequencia); });
    }
}
