/*
 * Shows the current employer's calculation sequence and lets the user move one item, restore the
 * standard order, renumber or search. The rows live in the shared dm->sequencia; the form keeps no
 * copy of them. Each change goes through a function of calculation_sequence.h on dm->zco, after
 * which the dataset is read again and the cursor is put back by position. Menu actions lead to the
 * handlers, and a DatabaseError thrown by those functions ends in a message on this form.
 */
#include "frame/tools/calculation_sequence_form.h"

#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/data/data_grid.h"
#include "frame/find/dataset_locate.h"
#include "frame/routines/window_routines.h"
#include "frame/services/messages.h"
#include "frame/services/wait_window.h"
#include "frame/tools/calculation_sequence.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QVBoxLayout>

Tfcadscm* fcadscm = nullptr;

namespace {
const QString textoaviso =
    "A alteração da sequência  das  verbas pode gerar \r\ncálculos incorretos. Consulte nosso "
    "suporte antes \r\nde efetuar mudanças nesse módulo.";
} // namespace

// ---- red rows ---------------------------------------------------------------------------------

QStyleOptionViewItem SequenciaDelegate::opcoes(const QModelIndex& indice) const {
    QStyleOptionViewItem opcao;
    initStyleOption(&opcao, indice);
    return opcao;
}

// The base class fills in the normal style first, then only the text colours change. Code 5000
// keeps the normal colour and 5001 turns red. The code is looked up in the dataset by column name,
// so each cell of the row gets the same answer, whichever column it shows.
void SequenciaDelegate::initStyleOption(QStyleOptionViewItem* opcao, const QModelIndex& indice) const {
    QStyledItemDelegate::initStyleOption(opcao, indice);
    const auto* modelo = qobject_cast<const DatasetModel*>(indice.model());
    if (!modelo || !modelo->dataset()) return;
    const Dataset* q = modelo->dataset();
    const int coluna = q->columnIndex("scmcod");
    if (coluna < 0) return;
    if (q->value(indice.row(), coluna).toLongLong() > sequenciacalculo::ultimoprovento) {
        // A selected cell is drawn with HighlightedText, so with Text alone the red would vanish
        // on the current row.
        opcao->palette.setColor(QPalette::Text, Qt::red);
        opcao->palette.setColor(QPalette::HighlightedText, Qt::red);
    }
}

// ---- form -------------------------------------------------------------------------------------

Tfcadscm::Tfcadscm(QWidget* parent) : ModalForm("fcadscm", "  SEQUENCIA DE CÁLCULO", parent, Keys::List) {
    setGlobal(fcadscm);
    if (dm) closeOnDone(dm->sequencia);
    resize(620, 560);

    auto* layout = new QVBoxLayout(this);
    aviso = new QLabel(textoaviso, this);
    aviso->setObjectName("Label1");
    aviso->setStyleSheet("color: red; font-weight: bold;");
    layout->addWidget(aviso);

    RxDBGrid1 = new DataGrid(this);
    RxDBGrid1->setObjectName("RxDBGrid1");
    // The view does not take ownership of a delegate; having the grid as parent is what frees it.
    RxDBGrid1->setItemDelegate(new SequenciaDelegate(RxDBGrid1));
    RxDBGrid1->setColumns({{"SCMCOD", "Verba", 70}, {"SCMNOM", "Descrição", 380}, {"SCMSEQ", "", 70}});
    layout->addWidget(RxDBGrid1);

    PopupMenu1 = new QMenu(this);
    auto item = [this](const QString& nome, const QString& legenda, const QKeySequence& atalho) {
        return acaodemenu(this, PopupMenu1, nome, legenda, atalho);
    };
    subindo = item("subindo", "SUBIR ÍTEM SELECIONADO", QKeySequence(Qt::Key_Insert));
    descendo = item("descendo", "DESCER ÍTEM SELECIONADO          ", QKeySequence(Qt::Key_Delete));
    recodificarsequencia =
        item("recodificarsequencia", "REGRAVAR SEQUENCIA NO PADRÃO VKT", QKeySequence(Qt::Key_F2));
    renumerarsequencia = item("renumerarsequencia", "RENUMERAR MANTENDO A SEQUENCIA ATUAL                 ",
                              QKeySequence(Qt::Key_F3));
    localizar = item("localizar", "LOCALIZAR VERBA", QKeySequence(Qt::CTRL | Qt::Key_L));
    connect(subindo, &QAction::triggered, this, [this] { moverClick(subindo); });
    connect(descendo, &QAction::triggered, this, [this] { moverClick(descendo); });
    connect(recodificarsequencia, &QAction::triggered, this, [this] { recodificarsequenciaClick(); });
    connect(renumerarsequencia, &QAction::triggered, this, [this] { renumerarsequenciaClick(); });
    connect(localizar, &QAction::triggered, this, [this] { localizarClick(); });

    menususpenso(RxDBGrid1, PopupMenu1);
    menususpenso(aviso, PopupMenu1);
}

Tfcadscm::~Tfcadscm() {}

// Ordering by scmseq lists the items in the order the calculation runs them. The query must bring
// scmcod for the red rows and scmseq for the moves.
void Tfcadscm::abrirsequencia() {
    if (!dm) return;
    dm->sequencia.setSql("select * from SCM where empreg=:emp order by scmseq");
    dm->sequencia.setParam("emp", atual().empregadoratual);
    dm->sequencia.open();
    RxDBGrid1->setDataset(&dm->sequencia);
}

void Tfcadscm::showEvent(QShowEvent* evento) {
    ModalForm::showEvent(evento);
    if (dm && !dm->sequencia.isOpen()) abrirsequencia();
    RxDBGrid1->setFocus();
}

// Finds the row by its scmseq value, not by its place in the grid, as the numbering may have gaps.
void Tfcadscm::posicionar(int seq) {
    dm->sequencia.locate("scmseq", {seq});
}

void Tfcadscm::moverClick(QAction* origem) {
    if (!dm) return;
    if (!dm->sequencia.isOpen()) abrirsequencia();
    if (dm->sequencia.isEmpty()) return;
    const QString nome = origem ? origem->objectName() : QString();
    // The direction comes from the action's object name: any other name, or a null origem, moves
    // the item down.
    const bool subir = nome == "subindo" || nome == "subindo2";
    const int s = int(dm->sequencia.field("scmseq").asInteger());
    try {
        const int destino = moververbasequencia(dm->zco, atual().empregadoratual, s, subir);
        if (destino != 0) {
            // The refresh must come before the search, because the moved row carries its new
            // number only once read again. If position 10 moves to 9, the search is for 9. A
            // result of 0 skips both steps and the cursor stays.
            dm->sequencia.refresh();
            posicionar(destino);
        }
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), "ucadscm", this);
    }
    RxDBGrid1->setFocus();
}

void Tfcadscm::recodificarsequenciaClick() {
    // The :: picks the free function; inside the class the bare name would find the QAction member
    // of the same name.
    alterarsequencia("CONFIRMA ALTERAR A SEQUÊNCIA DE CÁLCULOS PARA O PADRÃO ORIGINAL",
                     "Atualizando a Sequência", &::recodificarsequencia,
                     "Sequencia Recodificada Pelo Padrão Original do Sistema");
}

void Tfcadscm::renumerarsequenciaClick() {
    alterarsequencia("CONFIRMA RENUMERAR A SEQUÊNCIA DE CÁLCULOS?", "Renumerando a Sequência",
                     &::renumerarsequencia, "Sequencia Renumerada");
}

// Asks (No by default), runs the procedure under the wait window and reads the sequence again.
void Tfcadscm::alterarsequencia(const QString& pergunta, const QString& espera,
                                void (*procedimento)(Connection&, int), const QString& concluido) {
    // Nothing is touched until the question is answered with yes.
    if (!dm) return;
    if (!confirmarpadraonao(atual().titulosistema, pergunta)) return;
    new Tfsplash();
    fsplash->show();
    mensagemdeespera(espera);
    try {
        procedimento(dm->zco, atual().empregadoratual);
    } catch (const DatabaseError& e) {
        // Both ways out close the wait window before showing their message. After an error the
        // list is not read again and keeps its cursor.
        fecharespera();
        mostrarerro(e.message(), "ucadscm", this);
        return;
    }
    fecharespera();
    dm->sequencia.refresh();
    // The positions may all have changed, so the old one no longer identifies the same item and
    // the cursor starts from the top.
    dm->sequencia.first();
    mensagem(atual().titulosistema, concluido);
}

void Tfcadscm::localizarClick() {
    if (!dm || !dm->sequencia.isOpen()) return;
    localizarregistro(this, dm->sequencia, {"scmnom", "scmcod"});
    activateWindow();
    RxDBGrid1->setFocus();
}
