/*
 * Shows acquisitions, producers and invoices as three linked lists and runs the editors that
 * change them. A row change in apr reads the producers into dpr, and a row change there reads the
 * invoices into nf, so only the first list is opened directly. The list copies the keys of the
 * selected rows into a ContextoAquisicao, and an editor loads its record by them, or starts blank
 * when its own key is empty or 0. Saving goes through a check, a confirmation and the write, in
 * that order. After an editor or a successful exclusion the lists are read again and put back on
 * their rows.
 */
#include "esocial/forms/periodic_data/rural_acquisition_forms.h"

#include "frame/app/main_data_module.h"
#include "frame/app/module_access.h"
#include "frame/core/current_values.h"
#include "frame/data/data_grid.h"
#include "frame/forms/form_commands.h"
#include "frame/forms/option_form.h"
#include "frame/routines/text_routines.h"
#include "frame/services/messages.h"
#include "frame/users/form_look.h"

#include <QAction>
#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

// The list puts itself into fselapr through setGlobal in its constructor; the other three pointers
// are handed to abrirmodulo when an editor is opened.
Tfselapr* fselapr = nullptr;
Tfcadapr* fcadapr = nullptr;
Tfdadapr* fdadapr = nullptr;
Tfnfiapr* fnfiapr = nullptr;

namespace {
const char* const valores[] = {"vtotal", "vlrcpr", "vlrrat", "vlrsen", "vcpret", "ratret", "senret"};

// The same seven columns are formatted on all three datasets, whether or not the grid shows them:
// grid1, for one, has no amount column.
void formatarvalores(Dataset& d) {
    for (const char* v : valores)
        d.setDisplayFormat(v, ",0.00");
}

// The names given here are the keys by which definir fills the fields and gravar reads them, so a
// renamed field must be changed in both places. List fields are exchanged as numbers, not as their
// captions.
RecordFields camposindicativo() {
    return {listField("tipcgc", "Tipo Inscrição", {"CNPJ", "CAEPF"}), textField("numcgc", "Nº da Inscrição", 15, "1"),
            listField("tipoaq", "Indicativo da Aquisição", tiposdeaquisicao())};
}

RecordFields camposprodutor() {
    return {listField("tipcgc", "Tipo Inscrição", {"CNPJ", "CPF"}),
            textField("numcgc", "Nº Inscrição do Produtor", 15, "1"),
            textField("nomepr", "Nome do Produtor", 60, "A1"),
            amountField("vcpret", "Valor Contribuição Previd. Não Retida"),
            amountField("ratret", "Gilrat Não Retida"),
            amountField("senret", "Senar Não Retido"),
            lookupField("nrprocjud", "Nº Processo Judicial ", 21)};
}

} // namespace

// ---- the indicator ----

Tfcadapr::Tfcadapr(const ContextoAquisicao& contexto, QWidget* parent)
    : EditorRural("fcadapr", "   AQUISIÇÃO DE PRODUÇÃO RURAL", camposindicativo(), 2, "tipcgc", parent),
      contexto_(contexto) {
    // The month is not one of the described fields, so it has to be placed, put ahead of tipcgc in
    // the tab order and made the home field by hand. It also stays outside valores(), which is why
    // gravar reads its date directly.
    mesinformado = new CampoMes(this);
    mesinformado->setObjectName("mesinformado");
    colocarcomlegenda(topo, 0, 0, "Mês e Ano", mesinformado);
    setTabOrder(mesinformado, campo("tipcgc"));
    setHome(mesinformado);
    resize(760, 260);
}

void Tfcadapr::primeiraExibicao() {
    // The current competence is the starting value; for an existing indicator the month stored in
    // its row replaces it below.
    mesinformado->setDate(atual().competenciaatual);
    if (contexto_.sequencia > 0) {
        lernobanco(dm->zco, "ucadapr", this, [this] {
            Dataset q(dm->zco);
            q.setSql("select aprmac, tipoaq, tipcgc, numcgc from apr where empreg=:emp and aprseq=:seq ");
            q.setParam("emp", atual().empregadoratual);
            q.setParam("seq", contexto_.sequencia);
            q.open();
            // With no row found the screen keeps the competence and its blank fields.
            if (q.isEmpty()) return;
            mesinformado->setDate(q.field("aprmac").asDate());
            definir("tipcgc", QString::number(q.field("tipcgc").asInteger()));
            definir("numcgc", q.field("numcgc").asString());
            definir("tipoaq", QString::number(q.field("tipoaq").asInteger()));
        });
        // The kind of an existing indicator cannot be changed here, as the producers' rows are
        // looked up by tipoaq together with the sequence.
        travar(campo("tipoaq"));
    }
    mesinformado->setFocus();
}

bool Tfcadapr::gravar() {
    const RecordValues v = valores();
    // The sequence comes from the context and not from the screen: 0 stands for a new indicator, a
    // value above 0 for the one being changed.
    IndicativoAquisicao i{mesinformado->date(), contexto_.sequencia, v.integer("tipoaq"), v.integer("tipcgc"),
                          v.text("numcgc")};
    // The check comes before the question, so the user is not asked to confirm data that would be
    // refused. A refusal, a "no" and a failed write all give false.
    if (const auto recusa = conferirindicativo(i)) {
        mostrarrecusas({*recusa});
        return false;
    }
    if (!confirmar(atual().titulosistema, "Confirma Atualizar os Dados da Aquisição Informados?")) return false;
    const bool ok = gravarnobanco(dm->zco, "ucadapr", this, [&] { gravarindicativo(dm->zco, atual().empregadoratual, i); });
    if (!ok) mesinformado->setFocus();
    return ok;
}

// ---- the producer ----

Tfdadapr::Tfdadapr(const ContextoAquisicao& contexto, QWidget* parent)
    : EditorRural("fdadapr", "   IDENTIFICAÇÃO DO PRODUTOR RURAL", camposprodutor(), 3, "tipcgc", parent),
      contexto_(contexto) {
    // The judicial process field is tied to its lookup by name, so this string must match the one
    // in camposprodutor.
    ligarprocesso("nrprocjud", "udadapr");
    // editingFinished comes on Enter as well as on leaving the field, so the search can run more
    // than once for the same number.
    if (auto* n = qobject_cast<QLineEdit*>(campo("numcgc")))
        connect(n, &QLineEdit::editingFinished, this, &Tfdadapr::buscarprodutor);
    resize(760, 300);
}

void Tfdadapr::primeiraExibicao() {
    // An inscription in the context means an existing producer. Without one nothing is read and
    // the form opens blank, although the month, kind and sequence of its indicator are already in
    // the context.
    if (!contexto_.numcgc.isEmpty()) {
        lernobanco(dm->zco, "udadapr", this, [this] {
            Dataset q(dm->zco);
            // The row is found by employer, month, kind, inscription and sequence together, among
            // active rows only. The same inscription may therefore be looked up separately under
            // another indicator.
            q.sql()
                .add("select tipcgc, numcgc, nomepr, npjapr, vcpret, ratret, senret from aprdp ")
                .add("where empreg=:emp and aprmac=:mac and tipoaq=:taq and numcgc=:cgc and aprseq=:seq and ativo=1 ");
            q.setParam("emp", atual().empregadoratual);
            q.setParam("mac", contexto_.mes);
            q.setParam("taq", contexto_.tipoaq);
            q.setParam("cgc", contexto_.numcgc);
            q.setParam("seq", contexto_.sequencia);
            q.open();
            if (q.isEmpty()) return;
            definir("tipcgc", QString::number(q.field("tipcgc").asInteger()));
            definir("numcgc", q.field("numcgc").asString());
            definir("nomepr", q.field("nomepr").asString());
            definir("nrprocjud", q.field("npjapr").asString());
            // Amounts are put in as text with two decimals, the same format that the grids use.
            for (const char* v : {"vcpret", "ratret", "senret"})
                definir(v, q.field(v).asMoney().format(",0.00"));
        });
        // The inscription is part of the key the row was loaded by, so it is fixed once the
        // producer exists; the kind, name and amounts remain open.
        travar(campo("numcgc"));
    }
    focarcampo(campo("tipcgc"));
}

// Fills in the kind and name already on record for the inscription typed. The search goes by the
// number alone, with no employer or month. A match overwrites what was typed in those two fields;
// without a match they stay as they are.
void Tfdadapr::buscarprodutor() {
    const QString n = texto("numcgc").trimmed();
    if (n.isEmpty()) return;
    std::optional<std::pair<int, QString>> achado;
    lernobanco(dm->zco, "udadapr", this, [&] { achado = produtorcadastrado(dm->zco, n); });
    if (!achado) return;
    definir("tipcgc", QString::number(achado->first));
    definir("nomepr", achado->second);
}

bool Tfdadapr::gravar() {
    const RecordValues v = valores();
    // Month, kind and sequence are taken from the context because a producer belongs to the
    // indicator selected in the list; the user supplies only the remaining values. The initialiser
    // goes by position, so its order must follow that of ProdutorRural.
    const ProdutorRural p{contexto_.mes,       contexto_.tipoaq,  contexto_.sequencia, v.integer("tipcgc"),
                          v.text("numcgc"),     v.text("nomepr"),  v.text("nrprocjud"),  v.amount("vcpret"),
                          v.amount("ratret"),   v.amount("senret")};
    // The text for a missing inscription is given by the caller, since the same check also serves
    // the acquirers of the commercialisation, where the wording differs.
    if (const auto recusa = conferirprodutor(p, "Informe o Nº da Inscrição do Produtor Rural")) {
        mostrarrecusas({*recusa});
        return false;
    }
    if (!confirmar(atual().titulosistema, "Confirma Atualizar os Dados do Produtor Informados?")) return false;
    const bool ok = gravarnobanco(dm->zco, "udadapr", this, [&] { gravarprodutor(dm->zco, atual().empregadoratual, p); });
    if (!ok) focarcampo(campo("tipcgc"));
    return ok;
}

// ---- the invoice ----

Tfnfiapr::Tfnfiapr(const ContextoAquisicao& c, QWidget* parent)
    : EditorDeNotaRural("fnfiapr", true, {c.mes, c.sequencia, c.tipoaq, c.numcgc, c.numero, c.serie}, parent) {}

// ---- the list ----

Tfselapr::Tfselapr(QWidget* parent)
    : ModalForm("fselapr", "   AQUISIÇÃO DE PRODUÇÃO RURAL", parent), apr(dm->zco), dpr(dm->zco), nf(dm->zco) {
    setGlobal(fselapr);
    // Builds a grid and formats the amounts of its dataset, but does not join the two: setDataset
    // is left to primeiraExibicao.
    auto grade = [this](const char* nome, Dataset& d, const QList<GridColumn>& colunas) {
        auto* g = new DataGrid(this);
        g->setObjectName(nome);
        g->setColumns(colunas);
        aparenciaDaGrade(g, "Tahoma", 13);
        formatarvalores(d);
        return g;
    };
    grid1 = grade("grid1", apr,
                  {{"MESEANO", "Mês e Ano", 70}, {"CNPJ", "Insc. Adquirente", 130}, {"AQUISICAO", "Indicativo da Aquisição", 560}});
    grid2 = grade("grid2", dpr,
                  {{"CNPJ", "Nº Inscrição", 130},
                   {"NOMEPR", "Nome / Razão Social do Produtor", 270},
                   {"VTOTAL", "Valor Bruto", 90},
                   {"VLRCPR", "Contr. Prev.", 80},
                   {"VLRRAT", "Rat", 80},
                   {"VLRSEN", "Senar", 80}});
    grid3 = grade("grid3", nf,
                  {{"DATAEM", "Emissão", 80},
                   {"NUMERO", "Nº da Nf", 80},
                   {"SERIE", "Série", 45},
                   {"VTOTAL", "Valor Bruto", 85},
                   {"VLRCPR", "Cont. Prev.", 75},
                   {"VLRRAT", "Rat", 65},
                   {"VLRSEN", "Senat", 65},
                   {"VCPRET", "Cp Não Retido", 85},
                   {"RATRET", "Rat Não Retido", 85},
                   {"SENRET", "Senar Não Retido", 90}});
    auto* l = new QVBoxLayout(this);
    l->addWidget(grid1, 2);
    l->addWidget(grid2, 2);
    l->addWidget(grid3, 2);

    // The three grids use the same keys (Insert, F2 and Delete), so each command is created on its
    // own grid and menu rather than once for the form. Insert on grid1 is meant for an indicator,
    // on grid3 for an invoice.
    QMenu* m1 = menudagrade(grid1);
    inseririndicativo = comandodagrade(grid1, m1, "inseririndicativo", "INSERIR AQUISIÇÃO DE PRODUÇÃO", Qt::Key_Insert);
    alterarindicativo = comandodagrade(grid1, m1, "alterarindicativo", "ALTERAR AQUISIÇÃO SELECIONADA", Qt::Key_F2);
    excluirindicativo_ = comandodagrade(grid1, m1, "excluirindicativo", "EXCLUIR AQUISIÇÃO SELECIONADA", Qt::Key_Delete);
    QMenu* m2 = menudagrade(grid2);
    inserirprodutor = comandodagrade(grid2, m2, "inserirprodutor", "INSERIR PRODUTORES RURAIS", Qt::Key_Insert);
    alterarprodutor = comandodagrade(grid2, m2, "alterarprodutor", "ALTERAR DADOS PRODUTOR SELECIONADO", Qt::Key_F2);
    excluirprodutor_ = comandodagrade(grid2, m2, "excluirprodutor", "EXCLUIR DADOS PRODUTOR SELECIONADO", Qt::Key_Delete);
    QMenu* m3 = menudagrade(grid3);
    inserirnota = comandodagrade(grid3, m3, "inserirnota", "INSERIR NOTA FISCAL", Qt::Key_Insert);
    alterarnota = comandodagrade(grid3, m3, "alterarnota", "ALTERAR NOTA FISCAL SELECIONADA", Qt::Key_F2);
    excluirnota_ = comandodagrade(grid3, m3, "excluirnota", "EXCLUIR NOTA FISCALSELECIONADA", Qt::Key_Delete);
    connect(inseririndicativo, &QAction::triggered, this, [this] { editarindicativo(true); });
    connect(alterarindicativo, &QAction::triggered, this, [this] { editarindicativo(false); });
    connect(excluirindicativo_, &QAction::triggered, this, &Tfselapr::excluirindicativoselecionado);
    connect(inserirprodutor, &QAction::triggered, this, [this] { editarprodutor(true); });
    connect(alterarprodutor, &QAction::triggered, this, [this] { editarprodutor(false); });
    connect(excluirprodutor_, &QAction::triggered, this, &Tfselapr::excluirprodutorselecionado);
    connect(inserirnota, &QAction::triggered, this, [this] { editarnota(true); });
    connect(alterarnota, &QAction::triggered, this, [this] { editarnota(false); });
    connect(excluirnota_, &QAction::triggered, this, &Tfselapr::excluirnotaselecionada);
    // These two connections make the chain of the lists: a move in apr reads the producers, and
    // the row change this brings in dpr reads the invoices. Without them the lower grids would
    // keep the rows of the previous selection.
    connect(&apr, &Dataset::currentRowChanged, this, &Tfselapr::abrirprodutores);
    connect(&dpr, &Dataset::currentRowChanged, this, &Tfselapr::abrirnotas);
    // Esc climbs one list at a time, from invoices to producers to indicators, and closes the form
    // from there. With the focus anywhere else it closes at once.
    setEsc([this] {
        QWidget* foco = QApplication::focusWidget();
        if (foco == grid3)
            grid2->setFocus();
        else if (foco == grid2)
            grid1->setFocus();
        else
            reject();
    });
    // The datasets are named from the innermost list outwards, the order the destructor follows
    // too.
    closeOnDone(nf);
    closeOnDone(dpr);
    closeOnDone(apr);
    resize(980, 680);
}

Tfselapr::~Tfselapr() {
    fecharaosair(nf);
    fecharaosair(dpr);
    fecharaosair(apr);
}

void Tfselapr::primeiraExibicao() {
    grid1->setDataset(&apr);
    grid2->setDataset(&dpr);
    grid3->setDataset(&nf);
    // Only the indicators are read here; producers and invoices follow through currentRowChanged,
    // which is already connected by the constructor.
    lernobanco(dm->zco, "uselapr", this,
               [this] { abririndicativos(apr, atual().empregadoratual, atual().competenciaatual); });
    grid1->setFocus();
}

// Reads the producers of the current indicator. The leading :: on the call is needed because this
// method has the same name as the free function and would hide it. The key is the kind and the
// sequence, without the month.
void Tfselapr::abrirprodutores() {
    lernobanco(dm->zco, "uselapr", this, [this] {
        if (apr.isOpen() && !apr.isEmpty())
            ::abrirprodutores(dpr, atual().empregadoratual, int(apr.field("tipoaq").asInteger()),
                              int(apr.field("aprseq").asInteger()));
        else {
            // With no indicator left, both lower lists are emptied, so no producer or invoice of
            // an earlier selection remains on screen.
            dpr.close();
            nf.close();
        }
    });
}

void Tfselapr::abrirnotas() {
    lernobanco(dm->zco, "uselapr", this, [this] {
        // Both rows are needed: the month comes from the indicator, while kind, sequence and
        // inscription come from the producer.
        if (dpr.isOpen() && !dpr.isEmpty() && apr.isOpen() && !apr.isEmpty())
            abrirnotasaquisicao(nf, atual().empregadoratual, apr.field("aprmac").asDate(),
                                int(dpr.field("tipoaq").asInteger()), int(dpr.field("aprseq").asInteger()),
                                dpr.field("numcgc").asString());
        else
            nf.close();
    });
}

// The three keys are copied before the reading, because opening apr again moves the rows of all
// the lists. An invalid QVariant marks a list that had no row, and its search is skipped.
void Tfselapr::reabrir() {
    const QVariant seq = apr.isOpen() && !apr.isEmpty() ? apr.field("aprseq").value() : QVariant();
    const QVariant cgc = dpr.isOpen() && !dpr.isEmpty() ? dpr.field("numcgc").value() : QVariant();
    const QVariant num = nf.isOpen() && !nf.isEmpty() ? nf.field("numero").value() : QVariant();
    lernobanco(dm->zco, "uselapr", this,
               [this] { abririndicativos(apr, atual().empregadoratual, atual().competenciaatual); });
    // The order must go from the top down. With indicator 4, its second producer and invoice 120
    // selected, finding 4 first brings its producers, finding the producer brings its invoices,
    // and only then can 120 be found among them. The invoice is sought by number, without its
    // series.
    if (seq.isValid()) apr.locate("aprseq", {seq});
    if (cgc.isValid()) dpr.locate("numcgc", {cgc});
    if (num.isValid()) nf.locate("numero", {num});
}

// Collects the keys of the selected rows. The flags say how deep to go: what is left out stays
// empty, and an empty key tells the editor that the record is new. Without an indicator the
// sequence is 0 and the month is a null date.
ContextoAquisicao Tfselapr::contexto(bool produtor, bool nota) const {
    ContextoAquisicao c;
    if (apr.isOpen() && !apr.isEmpty()) {
        c.sequencia = int(apr.field("aprseq").asInteger());
        c.mes = apr.field("aprmac").asDate();
        c.tipoaq = int(apr.field("tipoaq").asInteger());
    }
    if (produtor && dpr.isOpen() && !dpr.isEmpty()) c.numcgc = dpr.field("numcgc").asString();
    if (nota && nf.isOpen() && !nf.isEmpty()) {
        c.numero = nf.field("numero").asString();
        c.serie = nf.field("serie").asString();
    }
    return c;
}

void Tfselapr::editarindicativo(bool novo) {
    const bool tem = apr.isOpen() && !apr.isEmpty();
    if (!novo && !tem) {
        mensagem(atual().titulosistema, "Não Existe Ítem Selecionado");
        return;
    }
    // A new indicator gets a blank context even when a row is selected; passing the selected
    // sequence would open that row for change instead.
    ContextoAquisicao c = novo ? ContextoAquisicao{} : contexto(false, false);
    abrirmodulo(fcadapr, c, this);
    // The lists are read again whether or not the editor saved, as its result is not looked at.
    reabrir();
}

void Tfselapr::editarprodutor(bool novo) {
    const QString titulo = atual().titulosistema;
    if (!apr.isOpen() || apr.isEmpty()) {
        mensagem(titulo, novo ? "Cadastrar Primeiramente Indicativos de Aquisição" : "Não Existe Ítem Selecionado");
        return;
    }
    if (!novo && (!dpr.isOpen() || dpr.isEmpty())) return;
    // For a new producer the inscription is left out although one may be selected, so the editor
    // opens blank under the current indicator. For a change it is included, and the editor loads
    // that row.
    abrirmodulo(fdadapr, contexto(!novo, false), this);
    reabrir();
}

void Tfselapr::editarnota(bool novo) {
    if (!notaescolhida(dpr, nf, novo, "Sem Ítem Definido Para Alteração")) return;
    // The producer is passed in both cases, since an invoice belongs to one; number and series go
    // along only for a change.
    abrirmodulo(fnfiapr, contexto(true, !novo), this);
    reabrir();
}

void Tfselapr::excluirindicativoselecionado() {
    const QString titulo = atual().titulosistema;
    if (!apr.isOpen() || apr.isEmpty()) {
        mensagem(titulo, "Não Existe Ítem Selecionado");
        return;
    }
    if (!confirmarpadraonao(titulo, "TODAS AS AQUISIÇÕES / PRODUTORES E NOTAS FISCAIS VINCULADAS SERÃO EXCLUÍDAS\n\n"
                                    "Confirma Excluir o Ítem Selecionado?"))
        return;
    // The sequence is taken before the write and is, with the employer, the whole key of the
    // exclusion. The lists are read again only if the write succeeded; otherwise the selection
    // stays where it was.
    const int seq = int(apr.field("aprseq").asInteger());
    if (gravarnobanco(dm->zco, "uselapr", this, [&] { excluirindicativo(dm->zco, atual().empregadoratual, seq); }))
        reabrir();
}

void Tfselapr::excluirprodutorselecionado() {
    if (!dpr.isOpen() || dpr.isEmpty()) return;
    if (!confirmarpadraonao(atual().titulosistema, "Todos os Dados e Notas Fiscais do Produtor Serão Excluidas\n\n"
                                                   "CONFIRMA EXCLUIR O PRODUTOR SELECIONADO?"))
        return;
    // The keys are copied out of the datasets before the write, so the exclusion does not depend
    // on where their rows stand meanwhile.
    const ContextoAquisicao c = contexto(true, false);
    if (gravarnobanco(dm->zco, "uselapr", this, [&] {
            excluirprodutor(dm->zco, atual().empregadoratual, c.mes, c.tipoaq, c.sequencia, c.numcgc);
        }))
        reabrir();
}

void Tfselapr::excluirnotaselecionada() {
    if (!notaescolhida(dpr, nf, false, "Sem Ítem Definido Para Exclusão")) return;
    const ContextoAquisicao c = contexto(true, true);
    // The key is given by position as month, sequence, kind, inscription, number and series.
    // ContextoAquisicao itself starts with the sequence, so the two orders must not be mixed up.
    // The flag true marks an acquisition, as in the constructor of Tfnfiapr.
    if (excluirnotaescolhida(this, "uselapr", true, {c.mes, c.sequencia, c.tipoaq, c.numcgc, c.numero, c.serie}))
        reabrir();
}
