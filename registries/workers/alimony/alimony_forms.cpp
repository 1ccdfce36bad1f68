/*
 * Shows and edits a worker's alimony in two windows: one with three beneficiary groups side by
 * side, and one with the pay items a beneficiary's pension is computed on. The first loads the
 * worker's row once, keeps a copy of each group as read, and hands that copy to the save so that
 * it can tell what changed. Bank codes travel outside the visible fields, in arrays indexed by
 * group minus one. The second window opens from a group's button after the stored row has been
 * checked, and receives the worker and the alimony pay item that identify its list.
 */
#include "registries/workers/alimony/alimony_forms.h"

#include "frame/app/main_data_module.h"
#include "frame/app/module_access.h"
#include "frame/core/current_values.h"
#include "frame/data/data_grid.h"
#include "frame/fields/entry_fields.h"
#include "frame/forms/form_commands.h"
#include "frame/search/registry_search.h"
#include "frame/search/search_dialog.h"
#include "frame/services/messages.h"
#include "registries/workers/worker_subregisters.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPushButton>

// The constructors register themselves here through setGlobal(), and verbasClick() opens the
// second window through its pointer.
Tfpensao* fpensao = nullptr;
Tfpropen* fpropen = nullptr;

namespace {
const char* const unidadepensao = "upensao";
const char* const unidadepropen = "upropen";

QString titulo() {
    return atual().titulosistema;
}

// The fields as typed on screen, a different set from camposdapensao(): base and deduction are
// lists here, the bank is a look-up, and the agency fields are locked because they come with the
// chosen bank. The bank's code and number have no field and live in banco_ and numerobanco_.
RecordFields camposdogrupo(int grupo) {
    const QString g = QString::number(grupo);
    RecordFields c{amountField("funpen" + g, "%Pensão"),
                   listField("funbpe" + g, "Base de Cálculo ", kBasesDeCalculo),
                   listField("funape" + g, "Abatimento ", kAbatimentos),
                   textField("funndp" + g, "Nome do(a) Beneficiário(a)", 40),
                   textField("funprp" + g, "Nº do Processo", 20),
                   lookupField("funnbp" + g, "Banco Para Crédito", 40),
                   textField("funagp" + g, "Agência", 10).locked(),
                   textField("funnap" + g, "Nome da Agência", 40).locked(),
                   textField("funccp" + g, "Nº Conta Corrente", 10),
                   textField("funcpf" + g, "Cpf", 11, "1").registrationOf("CPF"),
                   dateField("funnct" + g, "Nascimento")};
    for (int d = 1; d <= 4; ++d)
        c << textField("benef" + g + QString::number(d), "Nome do Dependente " + QString::number(d), 40);
    return c;
}
} // namespace

// Builds the three groups in one loop. Field and button names end in the group number, while the
// arrays start at zero, hence the g - 1 throughout.
Tfpensao::Tfpensao(QWidget* parent) : ModalForm("fpensao", "   PENSÃO DE ALIMENTOS", parent) {
    setGlobal(fpensao);
    auto* linha = new QHBoxLayout(this);
    for (int g = 1; g <= 3; ++g) {
        auto* box = new QGroupBox(QString("   Pensão de Alimentos  [%1]   ").arg(g), this);
        box->setObjectName("grupo" + QString::number(g));
        auto* grade = new QGridLayout(box);
        kit_.build(grade, camposdogrupo(g), 2);
        // The mnemonic sits on a different letter in each caption, so Alt+G, Alt+R and Alt+V each
        // reach one group's save button.
        static const char* const legendas[] = {"&Gravar", "G&ravar", "Gra&var"};
        auto* gravarb = new QPushButton(legendas[g - 1], box);
        gravarb->setObjectName("gravar" + QString::number(g));
        auto* verbasb = new QPushButton("Verbas", box);
        verbasb->setObjectName("verbas" + QString::number(g));
        verbasb->setToolTip("Cadastro de Verbas Para Pensão de Alimentos");
        // Taken after the fields are laid out, so the buttons land in the first free row below
        // them.
        const int fim = grade->rowCount();
        grade->addWidget(verbasb, fim, 0);
        grade->addWidget(gravarb, fim, 1);
        // The lambdas copy g; a reference would dangle once the loop has ended.
        connect(gravarb, &QPushButton::clicked, this, [this, g] { gravarClick(g); });
        connect(verbasb, &QPushButton::clicked, this, [this, g] { verbasClick(g); });
        const QString s = QString::number(g);
        if (auto* banco = kit_.widget<TQzComboEdit>("funnbp" + s)) {
            banco->setReadOnly(true); // chosen, never typed
            connect(banco, &TQzComboEdit::buttonClicked, this, [this, g] { pesquisarbanco(g); });
        }
        if (auto* base = kit_.widget<QComboBox>("funbpe" + s))
            connect(base, &QComboBox::currentIndexChanged, this, [this, g] { atualizarbotaoverbas(g); });
        grupos[g - 1] = box;
        gravarbotao[g - 1] = gravarb;
        verbasbotao[g - 1] = verbasb;
        linha->addWidget(box);
    }
    setHome(campo("funndp1"));
    for (int g = 1; g <= 3; ++g)
        atualizarbotaoverbas(g);
}

// Reads the row for the three groups in a single query. If the worker has no row yet, lido_ stays
// empty and the first save of a group inserts it.
void Tfpensao::primeiraExibicao() {
    funcod = atual().codigoselecionado;
    try {
        const QString nome =
            nomedotrabalhador(dm->zco, atual().empregadoratual, atual().empresaatual, funcod);
        setWindowTitle("   PENSÃO DE ALIMENTOS   (" + nome + ")");
        Dataset q(dm->zco);
        q.setSql(sqlpensao());
        q.setParam("emp", atual().empresaatual);
        q.setParam("cod", funcod);
        q.open();
        if (!q.isEmpty()) {
            kit_.load(q);
            for (int g = 1; g <= 3; ++g) {
                const QString s = QString::number(g);
                // Captured with camposdapensao(), the same field set gravarbeneficiario() gives to
                // updateRecord(), so both sides of the later comparison cover the same columns.
                lido_[g - 1] = loadedRecord(camposdapensao(g), q);
                banco_[g - 1] = int(q.field("funbap" + s).asInteger());
                numerobanco_[g - 1] = int(q.field("funnba" + s).asInteger());
            }
        }
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidadepensao, this);
    }
    // Run once more at the end because currentIndexChanged fires only when the index really
    // changes, and because the buttons must also be set when there is no row or the read failed.
    for (int g = 1; g <= 3; ++g)
        atualizarbotaoverbas(g);
    campo("funndp1")->setFocus();
}

// The base is held as a position in kBasesDeCalculo counted from zero: "VERBAS DEFINIDAS" is 3,
// which is kVerbasDefinidas. This follows the screen only; verbasClick() still asks the database.
void Tfpensao::atualizarbotaoverbas(int grupo) {
    verbasbotao[grupo - 1]->setEnabled(texto("funbpe" + QString::number(grupo)).toInt() == kVerbasDefinidas);
}

// Sets the hidden code and number together with the three visible texts, so that a save cannot
// pair one bank's code with another's name.
void Tfpensao::escolherbanco(int grupo, int bancod, int bannum, const QString& bannom, const QString& agenum,
                             const QString& agenom) {
    const QString g = QString::number(grupo);
    banco_[grupo - 1] = bancod;
    numerobanco_[grupo - 1] = bannum;
    definir("funnbp" + g, bannom);
    definir("funagp" + g, agenum);
    definir("funnap" + g, agenom);
}

// Cancelling the search leaves the group's present bank untouched.
void Tfpensao::pesquisarbanco(int grupo) {
    pesquisacadastro("banco");
    Pesquisa1().Mostrar();
    if (!Pesquisa1().PesqOK) return;
    const Dataset& d = Pesquisa1().Dados;
    escolherbanco(grupo, int(d.field("bancod").asInteger()), int(d.field("bannum").asInteger()),
                  d.field("bannom").asString(), d.field("agenum").asString(), d.field("agenom").asString());
}

// Collects the group from two places: the typed fields, and banco_ and numerobanco_ for what has
// no field. The four dependents are added in order, blanks included, so position 0 stays
// benef<g>1.
Beneficiario Tfpensao::beneficiario(int grupo) const {
    const QString g = QString::number(grupo);
    const RecordValues v = kit_.values(camposdogrupo(grupo));
    Beneficiario b;
    b.grupo = grupo;
    b.percentual = v.amount("funpen" + g);
    b.base = v.integer("funbpe" + g);
    b.abatimento = v.integer("funape" + g);
    b.nome = v.text("funndp" + g);
    b.processo = v.text("funprp" + g);
    b.banco = banco_[grupo - 1];
    b.numerobanco = numerobanco_[grupo - 1];
    b.nomebanco = v.text("funnbp" + g);
    b.agencia = v.text("funagp" + g);
    b.nomeagencia = v.text("funnap" + g);
    b.conta = v.text("funccp" + g);
    b.cpf = v.text("funcpf" + g);
    b.nascimento = v.date("funnct" + g);
    for (int d = 1; d <= 4; ++d)
        b.dependentes << v.text("benef" + g + QString::number(d));
    return b;
}

// Goes from the cheapest check to the write: typed format, then the rules of the group, then the
// confirmation, and only then the database. A refusal or a "no" ends it with nothing written. The
// beneficiary is taken before the question, so what is saved is what was checked.
void Tfpensao::gravarClick(int grupo) {
    if (!mostrarrecusas(checkTyped(camposdogrupo(grupo), kit_.values(camposdogrupo(grupo))))) return;
    const Beneficiario b = beneficiario(grupo);
    if (!mostrarrecusas(verificarbeneficiario(b))) return;
    if (!confirmarpadraonao(titulo(), "ATENÇÃO - HOUVE ALTERAÇÃO CRÍTICA NOS DADOS CADASTRAIS DO FUNCIONÁRIO\n\n"
                                      "O Cálculo Mensal ou Rescisão Efetuado No Mês Será Excluído Para Adequação\n\n"
                                      "Aos Novos Dados Informados - Confirma Prosseguir Com a Alteração dos Dados?"))
        return;
    // The copy read earlier goes along, so an existing row receives only this group's changes.
    const bool gravou = gravarnobanco(dm->zco, unidadepensao, this, [&] {
        gravarbeneficiario(dm->zco, atual().empresaatual, funcod, atual().competenciaatual, b, lido_[grupo - 1]);
    });
    if (gravou) {
        // The next save of the group writes over the group as saved; the other groups keep what they read.
        try {
            Dataset q(dm->zco);
            q.setSql(sqlpensao());
            q.setParam("emp", atual().empresaatual);
            q.setParam("cod", funcod);
            q.open();
            lido_[grupo - 1] = loadedRecord(camposdapensao(grupo), q);
            dm->zco.endRead();
        } catch (const DatabaseError& e) {
            mostrarerro(e.message(), unidadepensao, this);
        }
    }
    // Reached after a failed save too, which puts the user back in the group concerned.
    focarcampo(campo("funndp" + QString::number(grupo)));
}

// The enabled button proves only what the screen shows, so the stored row is checked again before
// the window opens.
void Tfpensao::verbasClick(int grupo) {
    QString recusa;
    try {
        recusa = recusaverbasdapensao(dm->zco, atual().empresaatual, funcod, grupo);
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidadepensao, this);
        return;
    }
    if (!recusa.isEmpty()) {
        mensagem(titulo(), recusa);
        // Of the two refusals, only the one for a missing row continues with "no" after "Pensão";
        // it sends the focus to the first group.
        if (recusa.startsWith("Necessário Definir Pensão no")) focarcampo(campo("funndp1"));
        return;
    }
    // The worker and the pay item become the constructor arguments of Tfpropen; group 2, for
    // example, opens the list of 5044.
    abrirmodulo(fpropen, this, funcod, verbadapensao(grupo));
    focarcampo(campo("funndp" + QString::number(grupo)));
}

// The list shows the beneficiary's pay items and the box below takes one code; the name beside it
// is locked because it is filled from the look-up or the search.
Tfpropen::Tfpropen(QWidget* parent, int funcionario_, int verba_)
    : ListaComCaixa("fpropen", "  EVENTOS (PENSÃO DE ALIMENTOS)",
                    {{"DPAPRO", "Código", 60}, {"DPANPR", "Evento (Pensão de Alimentos)", 360}},
                    {integerField("vprocod", "Evento", 4).formatted("000"),
                     textField("nomedoprovento", "", 30).locked()},
                    parent),
      funcionario(funcionario_), verba(verba_) {
    setGlobal(fpropen);
    lista.setKeyFields("dpapro");
    lista.setDisplayFormat("dpapro", "000");
    inserir = comandodagrade(grid1, menu, "inserir", "INSERIR VERBA", Qt::Key_Insert);
    inserirtodas = comandodagrade(grid1, menu, "inserirtodas", "INSERIR TODAS COM INSS", Qt::CTRL | Qt::Key_Insert);
    excluir = comandodagrade(grid1, menu, "excluir", "EXCLUIR VERBA SELECIONADA", Qt::Key_Delete);
    connect(inserir, &QAction::triggered, this, &Tfpropen::inserirClick);
    connect(inserirtodas, &QAction::triggered, this, &Tfpropen::inserirtodasClick);
    connect(excluir, &QAction::triggered, this, &Tfpropen::excluirClick);
    // Routes the code field's focus and key events through eventFilter(), which is where F2, Esc
    // and leaving the field are handled.
    campo("vprocod")->installEventFilter(this);
    if (auto* b = findChild<QPushButton*>("botao1")) b->setText("[F4] Gravar");
}

void Tfpropen::primeiraExibicao() {
    lista.setSql(sqlverbasdapensao());
    lista.setParam("emp", atual().empresaatual);
    lista.setParam("cod", funcionario);
    lista.setParam("seq", verba);
    // The grid is attached only when the query opened; otherwise it stays without a dataset.
    if (abrirconsulta(lista, unidadepropen, this)) grid1->setDataset(&lista);
    grid1->setFocus();
}

// Watches the code field alone and passes on to the base class everything except F2, which is
// consumed here.
bool Tfpropen::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == campo("vprocod")) {
        // Esc marks the coming loss of focus as a cancel, so the code is not checked; entering the
        // field again clears the mark.
        if (evento->type() == QEvent::FocusIn) teclaesc = false;
        if (evento->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(evento)->key() == Qt::Key_Escape)
            teclaesc = true;
        if (evento->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(evento)->key() == Qt::Key_F2) {
            pesquisarverba();
            return true;
        }
        // Leaving the field within the form (not to a message or another window) checks the code.
        if (evento->type() == QEvent::FocusOut && !teclaesc && box->isEnabled() && !saindo_) {
            const auto razao = static_cast<QFocusEvent*>(evento)->reason();
            if (razao != Qt::ActiveWindowFocusReason && razao != Qt::PopupFocusReason) {
                // sairdocodigo() may show a message or the search, which can take the focus and
                // bring another FocusOut; the flag keeps that one from starting a second check.
                saindo_ = true;
                const bool ok = sairdocodigo();
                saindo_ = false;
                // Queued because the focus change is still under way inside this event; setting
                // the focus directly would interfere with it.
                if (!ok) QMetaObject::invokeMethod(this, [this] { campo("vprocod")->setFocus(); }, Qt::QueuedConnection);
            }
        }
    }
    return ListaComCaixa::eventFilter(objeto, evento);
}

void Tfpropen::pesquisarverba() {
    pesquisacadastro("provento");
    Pesquisa1().Mostrar();
    if (!Pesquisa1().PesqOK) return;
    definir("vprocod", QString::number(Pesquisa1().Dados.field("procod").asInteger()));
    definir("nomedoprovento", Pesquisa1().Dados.field("pronom").asString());
}

// Three outcomes for the typed code: above 9000 is refused, a positive code must exist for the
// employer, and zero, blank or non-numeric text (toInt() gives 0) opens the search.
bool Tfpropen::sairdocodigo() {
    int codigo = texto("vprocod").trimmed().toInt();
    const QString recusa = recusacodigodaverba(codigo);
    if (!recusa.isEmpty()) {
        mensagem(atual().titulosistema, recusa);
        return false;
    }
    if (codigo > 0) {
        QString nome;
        bool achou = false;
        try {
            achou = nomedaverba(dm->zco, atual().empregadoratual, codigo, nome);
        } catch (const DatabaseError& e) {
            mostrarerro(e.message(), unidadepropen, this);
            return false;
        }
        if (!achou) {
            mensagem(atual().titulosistema, "Código Informado Inexistente");
            return false;
        }
        definir("nomedoprovento", nome);
        return true;
    }
    pesquisarverba();
    // Read again because the search may have filled the field. If it was cancelled the code is
    // still below 1, so the name is cleared and the focus is kept.
    codigo = texto("vprocod").trimmed().toInt();
    if (codigo < 1) {
        definir("nomedoprovento", "");
        return false;
    }
    return true;
}

// Calls the check straight away: with the code blank, that opens the search without waiting for
// the user to leave the field.
void Tfpropen::inserirClick() {
    entrarnalista();
    box->setEnabled(true);
    campo("vprocod")->setFocus();
    if (!sairdocodigo()) campo("vprocod")->setFocus();
}

// Tests the internal-code limit again, since a code picked in the search opened by sairdocodigo()
// returns from there without that test. A code of zero or less is ignored silently.
void Tfpropen::gravar() {
    const int codigo = texto("vprocod").trimmed().toInt();
    if (codigo <= 0) return;
    if (!recusacodigodaverba(codigo).isEmpty()) {
        mensagem(atual().titulosistema, recusacodigodaverba(codigo));
        return;
    }
    const QString nome = texto("nomedoprovento");
    if (gravarnobanco(dm->zco, unidadepropen, this, [&] {
            gravarverbadapensao(dm->zco, atual().empresaatual, funcionario, verba, atual().competenciaatual, codigo,
                                nome);
        })) {
        // The refresh comes first so that the row just written is in the list when locate() looks
        // for it.
        lista.refresh();
        lista.locate("dpapro", {codigo});
    }
    grid1->setFocus();
}

// Pay items already listed are rewritten, not doubled, because the save matches on the code.
void Tfpropen::inserirtodasClick() {
    if (gravarnobanco(dm->zco, unidadepropen, this, [&] {
            inserirtodascominss(dm->zco, atual().empregadoratual, atual().empresaatual, funcionario, verba,
                                atual().competenciaatual);
        }))
        lista.refresh();
    grid1->setFocus();
}

// The code is taken from the selected row before the delete starts, and the refresh follows only
// when the delete succeeded.
void Tfpropen::excluirClick() {
    if (!temlinha()) return;
    const int codigo = int(lista.field("dpapro").asInteger());
    if (gravarnobanco(dm->zco, unidadepropen, this, [&] {
            excluirverbadapensao(dm->zco, atual().empresaatual, funcionario, verba, codigo);
        }))
        lista.refresh();
    grid1->setFocus();
}
