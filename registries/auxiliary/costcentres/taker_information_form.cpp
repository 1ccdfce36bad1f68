/*
 * Keeps one free text per establishment and account in step with its editor. Opening creates the
 * row when missing and reads the text; each later change goes through aplicar, which compares it
 * with `gravado_` and writes only a difference. The row must exist first, because the later writes
 * are plain updates.
 */
#include "registries/auxiliary/costcentres/taker_information_form.h"

#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/data/write_transaction.h"
#include "frame/services/messages.h"
#include "registries/auxiliary/costcentres/cost_centre_tree_form.h"
#include "registries/auxiliary/costcentres/takers.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QVBoxLayout>

Tfpccinfo* fpccinfo = nullptr;
std::function<void(QWidget*, const QString&, const QString&)> Tfpccinfo::imprimir;

namespace {
const char* const unidade = "upccinfo";
}

Tfpccinfo::Tfpccinfo(QWidget* parent) : ModalForm("fpccinfo", "   INFORMAÇÕES ADICIONAIS", parent) {
    setGlobal(fpccinfo);
    DBMemo1 = new QPlainTextEdit(this);
    DBMemo1->setObjectName("DBMemo1");
    DBMemo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto* l = new QVBoxLayout(this);
    l->addWidget(DBMemo1);
    DBMemo1->installEventFilter(this);
    connect(DBMemo1, &QPlainTextEdit::textChanged, this, [this] { aplicar(); });
    // Esc closes the form at once.
    setEsc([this] { reject(); });
    resize(700, 420);
}

// An exception leaving a destructor would end the program, so a failed last write is just logged.
Tfpccinfo::~Tfpccinfo() {
    try {
        aplicar();
    } catch (const std::exception& e) {
        qWarning("%s", e.what());
    }
}

void Tfpccinfo::primeiraExibicao() {
    if (fselpcc) {
        pcccod = int(fselpcc->contas.field("pcccod").asInteger());
        nomedaconta = fselpcc->contas.field("pccnom").asString();
    }
    setWindowTitle("   INFORMAÇÕES ADICIONAIS " + nomedaconta);
    QString texto;
    try {
        // Creation and reading share one transaction, so the text read belongs to a row that is
        // already there for later updates.
        texto = runWrite(dm->zco, [&] {
            criarinformacao(dm->zco, atual().empresaatual, pcccod);
            return informacaodotomador(dm->zco, atual().empresaatual, pcccod);
        });
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, this);
    }
    gravado_ = texto;
    // Signals are blocked while the text is loaded, so filling the editor does not count as typing
    // and start a write.
    const QSignalBlocker bloqueio(DBMemo1);
    DBMemo1->setPlainText(texto);
    DBMemo1->setFocus();
    DBMemo1->moveCursor(QTextCursor::End);
}

void Tfpccinfo::aplicar() {
    const QString texto = DBMemo1->toPlainText();
    if (texto == gravado_ || pcccod == 0) return;
    runWrite(dm->zco, [&] { gravarinformacao(dm->zco, atual().empresaatual, pcccod, texto); });
    // Set after the write: if runWrite throws, the text still differs and the next change or the
    // closing tries again.
    gravado_ = texto;
}

bool Tfpccinfo::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == DBMemo1 && evento->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(evento)->key() == Qt::Key_F10) {
        // Written before printing, so the printed text is also the stored one. The key ends here
        // even when no print hook is installed.
        aplicar();
        if (imprimir) imprimir(this, nomedaconta, DBMemo1->toPlainText());
        return true;
    }
    return ModalForm::eventFilter(objeto, evento);
}
