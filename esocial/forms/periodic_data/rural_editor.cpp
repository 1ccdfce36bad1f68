/*
 * Supplies the frame the rural register editors share, a complete invoice editor built on it, and
 * the two invoice commands their lists call. The button and F4 both run gravarefechar(), which
 * leaves the write to the derived gravar() and closes only when that returns true. The invoice
 * editor reads its person and invoice on first display and keeps the inscription type found there,
 * because gravar() needs it later and no field shows it. Database work runs inside lernobanco()
 * and gravarnobanco(), under the unit name given by the caller or derived from the form's name.
 */
#include "esocial/forms/periodic_data/rural_editor.h"

#include "esocial/forms/periodic_data/rural_production.h"
#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/data/dataset.h"
#include "frame/services/messages.h"
#include "frame/fields/entry_fields.h"
#include "frame/search/registry_search.h"
#include "frame/search/search_dialog.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

EditorRural::EditorRural(const QString& nome, const QString& legenda, const RecordFields& campos, int porlinha,
                         const QString& primeiro, QWidget* parent)
    : ModalForm(nome, legenda, parent), campos_(campos), primeiro_(primeiro) {
    // `topo` stays empty until a derived editor fills it; it gets the same column stretches as
    // `grade` so that both rows of columns share the width alike.
    topo = new QGridLayout;
    grade = new QGridLayout;
    kit_.build(grade, campos_, porlinha);
    for (int c = 0; c < porlinha; ++c) {
        grade->setColumnStretch(c, 1);
        topo->setColumnStretch(c, 1);
    }
    botaogravar = new QPushButton("[F4]   &Gravar", this);
    botaogravar->setObjectName("botaogravar");
    auto* l = new QVBoxLayout(this);
    l->addLayout(topo);
    l->addLayout(grade);
    l->addWidget(botaogravar, 0, Qt::AlignRight);
    l->addStretch(1);
    connect(botaogravar, &QPushButton::clicked, this, &EditorRural::gravarefechar);
    setSave([this] { gravarefechar(); });
    // Has to come after build(), since campo() looks the widget up by name among those the kit has
    // created.
    setHome(campo(primeiro_));
}

void EditorRural::gravarefechar() {
    if (!conferirvalores()) return;
    if (!gravar()) return;
    // Set before accept(), so that whatever runs on closing already finds it true.
    gravou = true;
    accept();
}

// A name with no TQzComboEdit behind it simply gets no picker. The lambda copies `unidade`,
// because it runs long after the reference passed in has gone.
void EditorRural::ligarprocesso(const QString& nome, const QString& unidade) {
    auto* processo = qobject_cast<TQzComboEdit*>(campo(nome));
    if (!processo) return;
    connect(processo, &TQzComboEdit::buttonClicked, this, [this, processo, unidade] {
        // Cleared before the search opens: leaving the search without a choice therefore empties
        // the field, which also serves to take a process off the record.
        processo->clear();
        if (escolhernapesquisa("paj", unidade, this)) processo->setText(Pesquisa1().Dados.field("pajnum").asString());
    });
}

// A null widget is accepted and ignored: the cast yields null and the second test stops it.
void travar(QWidget* campo) {
    if (auto* e = qobject_cast<QLineEdit*>(campo))
        e->setReadOnly(true);
    else if (campo)
        campo->setEnabled(false);
}

// The unit name is the form's name with its first letter replaced by "u": "Tfnficpr" would give
// "ufnficpr".
EditorDeNotaRural::EditorDeNotaRural(const QString& nome, bool aquisicao, const Chave& chave, QWidget* parent)
    : EditorRural(nome, "   NOTAS FISCAIS PRODUTOR",
                  {shownField("numcgc", "Nº da Inscrição"), shownField("nomepr", "Nome do Produtor"),
                   textField("numero", "Nº da Nota Fiscal", 20), textField("serie", "Série", 5),
                   dateField("dataem", "Data Emissão"), amountField("vtotal", "Valor Bruto da Nf"),
                   amountField("vlrcpr", "Valor Contr. Prev."), amountField("vlrrat", "Valor GILRAT"),
                   amountField("vlrsen", "Valor SENAR")},
                  2, "numero", parent),
      aquisicao_(aquisicao), chave_(chave), unidade_("u" + nome.mid(1)) {
    resize(620, 340);
}

void EditorDeNotaRural::primeiraExibicao() {
    // The two registers differ only in their tables' prefix, a constant of the program.
    const QString t = aquisicao_ ? "apr" : "cpr";
    // A `return` inside this lambda ends only the read; the locking and the focus after it still
    // happen.
    lernobanco(dm->zco, unidade_, this, [&] {
        const auto chave = [&](Dataset& q) {
            q.setParam("emp", atual().empregadoratual);
            // The month goes in as given, while the writes reduce it to day 1, so the key must
            // already carry the first day of the month or no row matches.
            q.setParam("mac", chave_.mes);
            q.setParam("taq", chave_.tipoaq);
            q.setParam("seq", chave_.sequencia);
            q.setParam("cgc", chave_.numcgc);
        };
        Dataset q(dm->zco);
        q.sql()
            .add("select tipcgc, numcgc, nomepr from " + t + "dp where empreg=:emp and " + t + "mac=:mac ")
            .add("and tipoaq=:taq and " + t + "seq=:seq and numcgc=:cgc and ativo=1 ");
        chave(q);
        q.open();
        if (!q.isEmpty()) {
            tipcgc_ = int(q.field("tipcgc").asInteger());
            definir("numcgc", q.field("numcgc").asString());
            definir("nomepr", q.field("nomepr").asString());
        }
        if (chave_.numero.isEmpty()) return;
        Dataset n(dm->zco);
        n.sql()
            .add("select dataem, vtotal, vlrcpr, vlrrat, vlrsen from " + t + "nf where empreg=:emp and " + t +
                 "mac=:mac ")
            .add("and tipoaq=:taq and " + t + "seq=:seq and numcgc=:cgc and numero=:num and serie=:ser and ativo=1 ");
        chave(n);
        n.setParam("num", chave_.numero);
        n.setParam("ser", chave_.serie);
        n.open();
        // Filled before the row is tested, so a given number and series show, and get locked, even
        // when the invoice is no longer active.
        definir("numero", chave_.numero);
        definir("serie", chave_.serie);
        if (n.isEmpty()) return;
        definir("dataem", n.field("dataem").isNull() ? QString() : n.field("dataem").asDate().toString("dd/MM/yyyy"));
        for (const char* v : {"vtotal", "vlrcpr", "vlrrat", "vlrsen"})
            definir(v, n.field(v).asMoney().format(",0.00"));
    });
    if (!chave_.numero.isEmpty()) {
        travar(campo("numero"));
        travar(campo("serie"));
    }
    focarcampo(campo("numero"));
}

// Month, sequence, kind and person come from the key, the rest from the fields. As number and
// series are locked on a change, gravarnota() matches the same row and updates it instead of
// adding another.
bool EditorDeNotaRural::gravar() {
    const RecordValues v = valores();
    const NotaRural n{chave_.mes,        chave_.sequencia,  chave_.tipoaq,    tipcgc_,           chave_.numcgc,
                      v.date("dataem"),  v.text("numero"),  v.text("serie"),  v.amount("vtotal"), v.amount("vlrcpr"),
                      v.amount("vlrrat"), v.amount("vlrsen")};
    if (const auto recusa = conferirnota(n)) {
        mostrarrecusas({*recusa});
        return false;
    }
    if (!confirmar(atual().titulosistema, "Confirma Atualizar os Dados da Nota Fiscal Informados?")) return false;
    const bool ok =
        gravarnobanco(dm->zco, unidade_, this, [&] { gravarnota(dm->zco, atual().empregadoratual, n, aquisicao_); });
    if (!ok) focarcampo(campo("numero"));
    return ok;
}

// The person is tested first because an invoice hangs from one; a new invoice skips the second
// test, having no row to be chosen yet.
bool notaescolhida(const Dataset& pessoas, const Dataset& notas, bool nova, const QString& semnota) {
    const QString titulo = atual().titulosistema;
    if (!pessoas.isOpen() || pessoas.isEmpty()) {
        mensagem(titulo, "Cadastrar Primeiramente os Dados do Produtor");
        return false;
    }
    if (!nova && (!notas.isOpen() || notas.isEmpty())) {
        mensagem(titulo, semnota);
        return false;
    }
    return true;
}

bool excluirnotaescolhida(QWidget* lista, const QString& unidade, bool aquisicao, const EditorDeNotaRural::Chave& c) {
    if (!confirmarpadraonao(atual().titulosistema, "Todos os Dados da Nota Fiscal Serão Excluidos\n\n"
                                                   "CONFIRMA EXCLUIR A NOTA FISCAL SELECIONADA?"))
        return false;
    // excluirnota() uses only the key columns, so the type is 0 and the date and amounts stay
    // empty.
    const NotaRural n{c.mes, c.sequencia, c.tipoaq, 0, c.numcgc, {}, c.numero, c.serie, {}, {}, {}, {}};
    return gravarnobanco(dm->zco, unidade, lista, [&] { excluirnota(dm->zco, atual().empregadoratual, n, aquisicao); });
}
