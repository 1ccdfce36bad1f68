/*
 * Two modal forms that list workers and write them to a file in a folder the operator picks. In
 * both, focusing the grid reads the list with the current options, and going back to the options
 * closes it, so the rows shown always belong to the options chosen. The generate command opens the
 * list if needed, has the rows built from it and passes them to one shared routine that asks for
 * the folder, writes and reports. The Caruana form also keeps a set of unmarked worker codes,
 * which lasts only as long as its open list.
 */
#include "files/benefits/payables_and_caruana_forms.h"
#include "files/benefits/payables_and_caruana.h"

#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/core/file_output.h"
#include "frame/data/data_grid.h"
#include "frame/find/dataset_locate.h"
#include "frame/forms/form_commands.h"
#include "frame/records/record_writer.h"
#include "frame/routines/date_routines.h"
#include "frame/services/messages.h"

#include <QAction>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QMenu>
#include <QVBoxLayout>

Tftotem* ftotem = nullptr;
Tfcaruama* fcaruama = nullptr;

namespace {

// The function returned keeps the window's pointer, so it must not outlive the form that stores
// it. A cancelled dialog returns an empty path.
std::function<QString(const QString&)> dialogodepasta(QWidget* janela) {
    return [janela](const QString& proposta) {
        return QFileDialog::getExistingDirectory(janela, "Informe o Local Para Salvar o Arquivo", proposta,
                                                 QFileDialog::ShowDirsOnly);
    };
}

// Writes the file of the list in the folder chosen and says so, or why it was not written.
void gravararquivodalista(const std::function<QString(const QString&)>& escolherpasta, const PedidoDeCartao& p) {
    // Tested before the folder is asked for, so the operator does not choose a place for a file
    // that would have no workers.
    if (p.linhas.isEmpty()) {
        mensagem(atual().titulosistema, "Nenhum Funcionário Selecionado");
        return;
    }
    const QString pasta = escolherpasta(programFolder());
    // An empty path means the operator cancelled, which ends the command without a message.
    if (pasta.isEmpty()) return;
    // RecordError is about the contents, such as a ";" inside a name; FileOutputError is about the
    // writing. Either way the operator gets the reason and the form stays open.
    try {
        const QString caminho = gravarpedido(pasta, atual().competenciaatual, p);
        mensagem(atual().titulosistema, "Arquivo \"" + QFileInfo(caminho).fileName() +
                                            "\" Gerado Com Sucesso\n\nRelação dos funcionários, campos separados "
                                            "por \";\": não é o leiaute do sistema de destino.");
    } catch (const RecordError& e) {
        mensagem(atual().titulosistema, "O Arquivo Não Foi Gerado: " + e.message());
    } catch (const FileOutputError& e) {
        mensagem(atual().titulosistema, "O Arquivo Não Foi Gerado: " + e.message());
    }
}

} // namespace

// --- TOTEM ------------------------------------------------------------------------------------------------

Tftotem::Tftotem(QWidget* parent)
    : ModalForm("ftotem", "    INTEGRAÇÃO CONTAS A PAGAR (TOTEM)", parent), opcoes(this), lista(dm->zco) {
    setGlobal(ftotem);
    auto* l = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    l->addLayout(g);
    // The queries receive the positions of these entries, not their texts: reordering "Cálculo" or
    // "Seleção dos Funcionários" requires the same change in calculodototem or sqltotem.
    opcoes.build(g,
                 {dateOption("dataemissao", "Data"),
                  listOption("calculo", "Cálculo", {"MENSAL", "QUINZENAL", "1ª PARC 13º", "2ª PARC 13º"}),
                  listOption("opcaoselecionada", "Seleção dos Funcionários",
                             {"TODOS (ATIVOS / EM DESLIGAMENTO)", "SOMENTE FUNCIONÁRIOS ATIVOS",
                              "FUNCIONÁRIOS EM DESLIGAMENTO"})},
                 3);
    grade = new DataGrid(this);
    grade->setObjectName("grade");
    grade->setColumns({{"funnom", "Funcionários", 420}, {"calval", "Valor", 120}});
    grade->setDataset(&lista);
    lista.setDisplayFormat("calval", ",0.00");
    grade->installEventFilter(this);
    l->addWidget(grade, 1);
    QMenu* menu = menudagrade(grade);
    gerararquivo = comandodagrade(grade, menu, "gerararquivo", "GERAR O ARQUIVO", Qt::Key_Insert);
    connect(gerararquivo, &QAction::triggered, this, &Tftotem::gerararquivoClick);
    comandolocalizar(menu, {{grade, &lista, {"funnom", "funmat"}}});
    escolherpasta = dialogodepasta(this);
    // Esc walks back one step at a time. From "Cálculo" it goes to the grid, which reads the list,
    // then to the date, which closes it, and from the date it leaves the form.
    setEsc([this] {
        QWidget* f = focusWidget();
        if (f == opcoes.widget("dataemissao"))
            reject();
        else if (f == grade)
            opcoes.widget("dataemissao")->setFocus();
        else
            grade->setFocus();
    });
    closeOnDone(lista);
    resize(700, 520);
}

void Tftotem::primeiraExibicao() {
    opcoes.setValue("dataemissao", QDate::currentDate().toString("dd/MM/yyyy"));
    // Focus starts on the date because focusing the grid would run the query before the options
    // are chosen.
    opcoes.widget("dataemissao")->setFocus();
}

// Runs at each focus of the grid, with no test for a list already open, so the rows are read again
// each time. After a failed read the list is closed, and callers learn the outcome from isOpen().
void Tftotem::abrirlista() {
    const OptionValues v = opcoes.values();
    if (!lernobanco(dm->zco, "utotem", this, [&] {
            lista.setSql(sqltotem(v.index("opcaoselecionada")));
            lista.clearParams();
            lista.setParam("emp", atual().empresaatual);
            lista.setParam("mac", atual().competenciaatual);
            lista.setParam("esp", calculodototem(v.index("calculo")));
            lista.open();
        }))
        lista.close();
}

void Tftotem::gerararquivoClick() {
    if (!lista.isOpen()) abrirlista();
    // Still closed here means the read failed, so there is nothing to build a file from.
    if (!lista.isOpen()) return;
    gravararquivodalista(escolherpasta, pedidototem(lista, opcoes.values().date("dataemissao")));
}

// The list is closed only when the focus goes to another widget of this form while its window is
// active. Losing it to a message or to the folder dialog keeps the list open.
bool Tftotem::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == grade && evento->type() == QEvent::FocusIn) abrirlista();
    // The list follows the options: it closes when the grid is left for another field.
    if (objeto == grade && evento->type() == QEvent::FocusOut && isActiveWindow() && focusWidget() != grade &&
        focusWidget() != nullptr && isAncestorOf(focusWidget()))
        lista.close();
    return ModalForm::eventFilter(objeto, evento);
}

// --- Caruana ----------------------------------------------------------------------------------------------

Tfcaruama::Tfcaruama(QWidget* parent)
    : ModalForm("fcaruama", "     CARTÃO CARUANA", parent), opcoes(this), lista(dm->zco) {
    setGlobal(fcaruama);
    auto* l = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    l->addLayout(g);
    opcoes.build(g,
                 {listOption("opcaoselecionada", "Seleção dos Funcionários",
                             {"TODOS (ATIVOS / EM DESLIGAMENTO)", "SOMENTE OS FUNCIONÁRIOS ATIVOS",
                              "FUNCIONÁRIOS EM AFASTAMENTO NO MÊS", "COM RETORNO DE AFASTAMENTOS NO MÊS",
                              "FUNCIONÁRIOS EM DESLIGAMENTO", "FUNCIONÁRIOS DESLIGADOS"}),
                  listOption("opcaoarquivo", "Opção do Arquivo", {"INCLUSÃO", "ALTERAÇÃO"})},
                 2);
    // The form watches the options' focus as well as the grid's, since entering an option is what
    // empties the list.
    for (const OptionField& o : opcoes.fields())
        opcoes.widget(o.key)->installEventFilter(this);
    grade = new DataGrid(this);
    grade->setObjectName("grade");
    grade->setColumns({{"funnom", "Funcionários", 460}, {"opcao", "Opção", 70}});
    grade->setDataset(&lista);
    // The column carries the worker code, and its text is worked out from the set when shown. A
    // change of marks therefore needs a repaint, not a new query.
    lista.setDisplayText("opcao", [this](const Field& f) {
        return desmarcados.contains(int(f.asInteger())) ? QString("NÃO") : QString("SIM");
    });
    grade->installEventFilter(this);
    l->addWidget(grade, 1);
    QMenu* menu = menudagrade(grade);
    connect(comandodagrade(grade, menu, "gerararquivo", "GERAR O ARQUIVO", Qt::Key_F10), &QAction::triggered, this,
            &Tfcaruama::gerararquivoClick);
    connect(comandodagrade(grade, menu, "marcar", "MARCAR OU DESMARCAR FUNCIONÁRIO SELECIONADO", Qt::Key_Insert),
            &QAction::triggered, this, &Tfcaruama::inverterClick);
    connect(comandodagrade(grade, menu, "marcartodos", "MARCAR TODOS OS FUNCIONÁRIOS", Qt::CTRL | Qt::Key_Insert),
            &QAction::triggered, this, [this] { marcartodos(true); });
    connect(comandodagrade(grade, menu, "desmarcartodos", "DESMARCAR TODOS OS FUNCIONÁRIOS",
                           Qt::CTRL | Qt::Key_Delete),
            &QAction::triggered, this, [this] { marcartodos(false); });
    comandolocalizar(menu, {{grade, &lista, {"funnom", "funmat"}}});
    escolherpasta = dialogodepasta(this);
    setHome(grade);
    closeOnDone(lista);
    resize(700, 520);
}

// Focusing the grid makes the event filter call carregar, so this form opens with its list already
// read.
void Tfcaruama::primeiraExibicao() { grade->setFocus(); }

void Tfcaruama::carregar() {
    // Focus also returns to the grid after a dialog; reading again then would discard the
    // operator's marks.
    if (lista.isOpen()) return;
    // The marks belong to the previous list; a code left over would silently keep that worker out
    // of the new file.
    desmarcados.clear();
    const QDate ini = atual().competenciaatual;
    if (!lernobanco(dm->zco, "ucaruama", this, [&] {
            lista.setSql(sqlcaruana(opcoes.values().index("opcaoselecionada")));
            lista.clearParams();
            lista.setParam("emp", atual().empresaatual);
            lista.setParam("ini", ini);
            // The month runs from the competence itself to its last day: 01/02/2026 gives
            // 28/02/2026. The start is used as it stands, so the competence has to be the first of
            // the month.
            lista.setParam("fin", ultimodiadomes(ini));
            lista.open();
        }))
        lista.close();
}

void Tfcaruama::esvaziar() {
    lista.close();
    desmarcados.clear();
}

void Tfcaruama::inverterClick() {
    if (!lista.isOpen() || lista.isEmpty()) return;
    const int cod = int(lista.field("funcod").asInteger());
    // remove() returns true when the code was in the set, which marks the worker again; otherwise
    // the code is inserted and he is unmarked.
    if (!desmarcados.remove(cod)) desmarcados.insert(cod);
    grade->viewport()->update();
}

// Marking everyone just empties the set, while unmarking everyone needs each worker's code. The
// codes are read by row number, so the loop does not step the cursor.
void Tfcaruama::marcartodos(bool marcar) {
    if (!lista.isOpen()) return;
    desmarcados.clear();
    if (!marcar) {
        for (int r = 0; r < lista.recordCount(); ++r)
            desmarcados.insert(lista.value(r, lista.columnIndex("funcod")).toInt());
    }
    grade->viewport()->update();
}

void Tfcaruama::gerararquivoClick() {
    // Does nothing when the list is open, so the marks made so far are the ones used.
    carregar();
    if (!lista.isOpen()) return;
    // The text shown in the combo box becomes the first field of every line, so rewording that
    // option changes the file.
    auto* arquivo = opcoes.widget<QComboBox>("opcaoarquivo");
    gravararquivodalista(escolherpasta, pedidocaruana(lista, desmarcados, arquivo->currentText()));
}

// Entering either option empties the list and its marks, even if the value is then left as it was.
// The event always goes on to ModalForm.
bool Tfcaruama::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::FocusIn) {
        if (objeto == grade)
            carregar();
        else if (objeto == opcoes.widget("opcaoselecionada") || objeto == opcoes.widget("opcaoarquivo"))
            esvaziar();
    }
    return ModalForm::eventFilter(objeto, evento);
}
