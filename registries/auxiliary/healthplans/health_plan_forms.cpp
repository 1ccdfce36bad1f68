/*
 * Shows the list of operators and the editor for one of them. The list passes its choice through
 * atual().codigoselecionado, and the editor reads the key from the list's current row, so fselopp
 * must still stand on that row when the editor opens. The editor looks the operator up, checks
 * each pay item as its field is left, and on saving checks everything again before writing. Reads
 * on the shared connection are closed with endRead on success and on failure alike.
 */
#include "registries/auxiliary/healthplans/health_plan_forms.h"

#include "frame/app/main_data_module.h"
#include "frame/app/module_access.h"
#include "frame/core/current_values.h"
#include "frame/services/messages.h"
#include "registries/auxiliary/healthplans/health_plan_operators.h"

#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>

Tfselopp* fselopp = nullptr;
Tfcadopp* fcadopp = nullptr;

namespace {
const char* const unidadelista = "uselopp";
const char* const unidadeeditor = "ucadopp";
// Pairs the field of a pay item's code with the field that shows its name. The constructor, the
// layout, the focus check and the save all loop over this table, so the pairs stay in step.
struct Evento {
    const char* codigo;
    const char* nome;
};
const Evento eventos[] = {{"opppro", "oppnpr"}, {"oppprv", "oppnpv"}, {"opppvt", "oppnpt"}};
} // namespace

Tfselopp::Tfselopp(QWidget* parent)
    : RegistryList("fselopp", "  OPERADORAS DE PLANO PRIVADO", unidadelista, {{"OPPNOM", "Nome da Operadora", 480}},
                   parent) {
    setGlobal(fselopp);
    lista.setKeyFields("oppcod");
    inserir = comando("inserir", "INSERIR NOVO CADASTRO", Qt::Key_Insert, [this] { inserirClick(); });
    alterar = comando("alterar", "ALTERAR CADASTRO SELECIONADO                 ", {}, [this] { alterarClick(); });
    excluir = comando("excluir", "EXCLUIR CADASTRO SELECIONADO", Qt::Key_Delete, [this] { excluirClick(); });
    aoabrir([this] { alterarClick(); });
}

// The list is limited to the current employer, the same one used for the delete and the editor's
// lookup.
void Tfselopp::prepararlista() {
    lista.setSql(sqloperadoras());
    lista.setParam("emp", atual().empregadoratual);
}

// 0 tells the editor to draw a new code. The list is reread afterwards, whether or not the editor
// saved.
void Tfselopp::inserirClick() {
    atual().codigoselecionado = 0;
    abrirmodulo(fcadopp, this);
    atualizar();
}

void Tfselopp::alterarClick() {
    if (!temlinha() || lista.field("oppcod").asInteger() <= 0) return;
    // Only a value other than 0 matters here: it is a mark for "existing", not the operator's
    // code, which the editor takes from the list's oppcod.
    atual().codigoselecionado = 1;
    abrirmodulo(fcadopp, this);
    atualizar();
}

void Tfselopp::excluirClick() {
    if (!temlinha() || lista.field("oppcod").asInteger() <= 0) return;
    if (!confirmarpadraonao(atual().titulosistema, "Confirma Prosseguir e Excluir a Operadora Selecionada?")) return;
    // The code is copied before the write, so the delete does not depend on where the list stands
    // by then.
    const int codigo = int(lista.field("oppcod").asInteger());
    if (!gravarnobanco(dm->zco, unidadelista, this,
                       [&] { excluiroperadora(dm->zco, atual().empregadoratual, codigo); }))
        return;
    atualizar();
    mensagem(atual().titulosistema, "O Cadastro da Operadora Foi Excluído");
}

// The operator's code is not one of camposoperadora(), so it gets its own read-only box, added in
// a new last row and kept out of the focus order. The pay item fields must exist before their
// event filter is installed and before poreventoumalinha moves them.
Tfcadopp::Tfcadopp(QWidget* parent)
    : RegistryEditor("fcadopp", "  CADASTRO OPERADORA DE PLANO PRIVADO", unidadeeditor, camposoperadora(),
                     "[F4] Gravar", parent, 2) {
    setGlobal(fcadopp);
    oppcod = new QLineEdit(this);
    oppcod->setObjectName("oppcod");
    oppcod->setReadOnly(true);
    oppcod->setFocusPolicy(Qt::NoFocus);
    colocarcomlegenda(grade_, grade_->rowCount(), 0, "Código", oppcod);
    for (const Evento& e : eventos)
        campo(e.codigo)->installEventFilter(this);
    poreventoumalinha();
    setHome(campo("oppcgc"));
}

// The three pay items sit in their own group below the ANS registration, each on a line of its own with its
// name beside it (two to a line, each name would fall under the next item).
void Tfcadopp::poreventoumalinha() {
    // Gives the row and column of a widget in the main grid. It works only while the widget is
    // still in that grid, which is why the positions are collected before anything is removed.
    const auto posicao = [this](QWidget* w) {
        int linha = 0, coluna = 0, linhas = 0, colunas = 0;
        grade_->getItemPosition(grade_->indexOf(w), &linha, &coluna, &linhas, &colunas);
        return std::pair{linha, coluna};
    };
    // Each field lies under its caption: take both out first, then lay them again.
    QList<std::pair<QWidget*, QWidget*>> celulas;
    for (const Evento& e : eventos)
        for (const char* nome : {e.codigo, e.nome}) {
            const auto [linha, coluna] = posicao(campo(nome));
            celulas.append(std::pair{grade_->itemAtPosition(linha - 1, coluna)->widget(), campo(nome)});
        }
    for (const auto& [legenda, w] : celulas) {
        grade_->removeWidget(legenda);
        grade_->removeWidget(w);
    }
    auto* grupo = new QGroupBox("  Eventos Utilizados Para a Operadora  ", this);
    grupo->setObjectName("grupoeventos");
    auto* g = new QGridLayout(grupo);
    // The list holds code 1, name 1, code 2, name 2 and so on, so i / 2 is the pay item and i % 2
    // the column. Each item takes two grid rows, caption above field: i = 3, the second item's
    // name, puts its caption at row 2 and its field at row 3, both in column 1.
    for (int i = 0; i < celulas.size(); ++i) {
        g->addWidget(celulas[i].first, (i / 2) * 2, i % 2);
        g->addWidget(celulas[i].second, (i / 2) * 2 + 1, i % 2);
    }
    grade_->addWidget(grupo, posicao(campo("oppans")).first + 1, 0, 1, 2);
}

// A new code is drawn when the list asked for one or has no current row. The code is then looked
// up in either case, and novo_ follows what the table holds, not what the list asked for: an
// operator no longer stored opens as a new one under its old code. For a stored one, kit_ keeps
// the loaded row that gravar later passes on for comparison.
void Tfcadopp::primeiraExibicao() {
    int codigo = 0;
    try {
        if (atual().codigoselecionado == 0 || !fselopp || !fselopp->temlinha())
            codigo = nextCode(dm->zco, "GEN_OPPSEQ_ID");
        else
            codigo = int(fselopp->lista.field("oppcod").asInteger());
        oppcod->setText(QString::number(codigo));
        Dataset q(dm->zco);
        q.setSql(sqloperadora());
        q.setParam("emp", atual().empregadoratual);
        q.setParam("cod", codigo);
        q.open();
        novo_ = q.isEmpty();
        if (novo_)
            definir("opppro", "5034");
        else
            kit_.load(q);
        dm->zco.endRead();
    } catch (const DatabaseError& e) {
        dm->zco.endRead();
        mostrarerro(e.message(), unidadeeditor, this);
    }
    campo("oppcgc")->setFocus();
}

// Text that is not a number converts to 0 and is treated like an empty field: the name is cleared
// and the focus may move on. A database error also returns true, so the user is not held in the
// field by a failed lookup. Only a code that was looked up and not found returns false, after its
// old name has been blanked.
bool Tfcadopp::sairevento(const QString& codigo, const QString& nome) {
    const int c = texto(codigo).trimmed().toInt();
    if (c < 1) {
        definir(nome, "");
        return true;
    }
    QString achado;
    try {
        achado = nomedoprovento(dm->zco, atual().empregadoratual, c);
        dm->zco.endRead();
    } catch (const DatabaseError& e) {
        dm->zco.endRead();
        mostrarerro(e.message(), unidadeeditor, this);
        return true;
    }
    definir(nome, achado);
    if (!achado.isEmpty()) return true;
    mensagem(atual().titulosistema, "Provento Não Localizado");
    return false;
}

// Checks a pay item only when the user leaves it by Tab, Shift+Tab or mouse, and only while the
// form is visible; opening a menu or switching windows triggers nothing. The event still goes on
// to the base class.
bool Tfcadopp::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::FocusOut && isVisible()) {
        const auto r = static_cast<QFocusEvent*>(evento)->reason();
        if (r == Qt::TabFocusReason || r == Qt::BacktabFocusReason || r == Qt::MouseFocusReason)
            for (const Evento& e : eventos)
                if (objeto == campo(e.codigo) && !sairevento(e.codigo, e.nome)) campo(e.codigo)->setFocus();
    }
    return RegistryEditor::eventFilter(objeto, evento);
}

// Works in three stages: the typed format, the rules that need the database, then the write. Each
// stage runs only if the one before raised no refusal.
void Tfcadopp::gravar() {
    RecordValues digitado = valores();
    if (!mostrarrecusas(checkTyped(campos_, digitado))) return;
    Refusals recusas;
    try {
        recusas = verificaroperadora(dm->zco, atual().empregadoratual, digitado);
        dm->zco.endRead();
    } catch (const DatabaseError& e) {
        dm->zco.endRead();
        mostrarerro(e.message(), unidadeeditor, this);
        return;
    }
    // The check may have filled in names and reset the ANS registration inside digitado. These are
    // shown before the refusals, so the user sees what was found even when a later item is
    // refused.
    for (const Evento& e : eventos)
        definir(e.nome, digitado.raw(e.nome));
    definir("oppans", digitado.text("oppans"));
    if (!mostrarrecusas(recusas)) return;
    if (gravarnobanco(dm->zco, unidadeeditor, this, [&] {
            gravaroperadora(dm->zco, atual().empregadoratual, oppcod->text().toInt(), atual().raizcnpj, novo_,
                            kit_.loaded(), digitado);
        }))
        accept();
}
