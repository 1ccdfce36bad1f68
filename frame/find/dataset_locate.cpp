/*
 * Finds a text in one or two columns of a dataset by moving its current row, asking for the text
 * in a non-modal dialog. The menu command picks the grid that has the focus and runs a
 * TDataSetLocate on its dataset; Execute goes to the first row, shows the dialog and waits in a
 * local event loop. Meanwhile the dialog's findNext signal leads to onFind and on to findNextRow,
 * and closing or destroying the dialog sets fDone and ends the loop. fFindCount tells the first
 * search of a run from those that continue it.
 */
#include "frame/find/dataset_locate.h"

#include "frame/core/current_values.h"
#include "frame/forms/form_commands.h"
#include "frame/services/messages.h"

#include <QAction>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QEventLoop>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

bool findTextMatches(const QString& columnText, const QString& findText, const FindOptions& options) {
    QString column = columnText;
    QString wanted = findText;
    if (!options.matchCase) {
        const QLocale locale;
        column = locale.toUpper(column);
        wanted = locale.toUpper(wanted);
    }
    // Without the whole-word option the column must begin with the text: "mar" finds "Maria" but
    // not "Ana Maria". With it the entire column must equal the text.
    return options.wholeWord ? column == wanted : column.startsWith(wanted);
}

namespace {
bool rowMatches(const Dataset& dataset, const QString& fieldName, const QString& fieldNameOpcional,
                const QString& findText, const FindOptions& options) {
    if (findTextMatches(dataset.field(fieldName).asString(), findText, options)) return true;
    return !fieldNameOpcional.trimmed().isEmpty() &&
           findTextMatches(dataset.field(fieldNameOpcional).asString(), findText, options);
}
} // namespace

// Leaves the dataset on the row found, or back on the starting row when there is none or a read
// throws. With rows A to E and matches in B and D, a search from A stops on B, a continued one
// steps to C and stops on D, and the next passes E and returns to D.
bool findNextRow(Dataset& dataset, const QString& fieldName, const QString& fieldNameOpcional,
                 const QString& findText, const FindOptions& options, bool continuing) {
    const int remembered = dataset.row();
    bool found = false;
    {
        // Grids and detail queries would follow every row the search passes; they hear the end only.
        const QSignalBlocker quiet(&dataset);
        try {
            const auto step = [&] { options.down ? dataset.next() : dataset.prior(); };
            if (continuing) step();
            while (options.down ? !dataset.eof() : !dataset.bof()) {
                if (rowMatches(dataset, fieldName, fieldNameOpcional, findText, options)) {
                    found = true;
                    break;
                }
                step();
            }
        } catch (...) {
            dataset.setRow(remembered);
            throw;
        }
        if (!found) dataset.setRow(remembered);
    }
    // Sent only after the blocker is gone, or it would be silenced as well; a search that ends
    // where it began sends nothing.
    if (dataset.row() != remembered) emit dataset.currentRowChanged();
    return found;
}

// Enter presses "Localizar próxima", the default button.
FindDialog::FindDialog(QWidget* parent) : ModalForm("FindDialog", "Localizar", parent, Keys::Own) {
    setModal(false);
    setWindowModality(Qt::NonModal);

    auto* rotulo = new QLabel("Localizar:", this);
    texto = new QLineEdit(this);
    texto->setObjectName("texto");
    rotulo->setBuddy(texto);
    palavraInteira = new QCheckBox("Coincidir só palavra inteira", this);
    palavraInteira->setObjectName("palavraInteira");
    diferenciarMaiusculas = new QCheckBox("Diferenciar maiúsculas de minúsculas", this);
    diferenciarMaiusculas->setObjectName("diferenciarMaiusculas");

    auto* direcao = new QGroupBox("Direção", this);
    acima = new QRadioButton("Acima", direcao);
    acima->setObjectName("acima");
    abaixo = new QRadioButton("Abaixo", direcao);
    abaixo->setObjectName("abaixo");
    abaixo->setChecked(true);
    auto* direcaoLayout = new QHBoxLayout(direcao);
    direcaoLayout->addWidget(acima);
    direcaoLayout->addWidget(abaixo);

    localizarProxima = new QPushButton("Localizar próxima", this);
    localizarProxima->setObjectName("localizarProxima");
    localizarProxima->setDefault(true);
    localizarProxima->setEnabled(false);
    cancelar = new QPushButton("Cancelar", this);
    cancelar->setObjectName("cancelar");

    auto* grade = new QGridLayout(this);
    grade->addWidget(rotulo, 0, 0);
    grade->addWidget(texto, 0, 1, 1, 2);
    grade->addWidget(localizarProxima, 0, 3);
    auto* opcoes = new QVBoxLayout;
    opcoes->addWidget(palavraInteira);
    opcoes->addWidget(diferenciarMaiusculas);
    grade->addLayout(opcoes, 1, 0, 2, 2);
    grade->addWidget(direcao, 1, 2, 2, 1);
    grade->addWidget(cancelar, 1, 3);

    connect(texto, &QLineEdit::textChanged, this,
            [this](const QString& t) { localizarProxima->setEnabled(!t.isEmpty()); });
    connect(localizarProxima, &QPushButton::clicked, this, [this] {
        if (!findText().isEmpty()) emit findNext();
    });
    connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);
}

QString FindDialog::findText() const {
    return texto->text();
}

FindOptions FindDialog::options() const {
    FindOptions o;
    o.wholeWord = palavraInteira->isChecked();
    o.matchCase = diferenciarMaiusculas->isChecked();
    o.down = !acima->isChecked();
    return o;
}

TDataSetLocate::TDataSetLocate(QWidget* parent) : QObject(parent), fDialog(new FindDialog(parent)) {
    connect(fDialog, &FindDialog::findNext, this, &TDataSetLocate::onFind);
    connect(fDialog, &QDialog::finished, this, &TDataSetLocate::onClose);
    // The dialog may be destroyed without being closed; this then ends Execute's wait in place of
    // onClose.
    connect(fDialog, &QObject::destroyed, this, [this] {
        fDone = true;
        if (loop_) loop_->quit();
    });
}

TDataSetLocate::TDataSetLocate(Dataset* aDataSet, const QString& aFieldName,
                               const QString& aFieldNameOpcional, QWidget* parent)
    : TDataSetLocate(parent) {
    fDataSet = aDataSet;
    fFieldName = aFieldName;
    fFieldNameOpcional = aFieldNameOpcional;
}

TDataSetLocate::~TDataSetLocate() {
    if (fDialog) {
        // Disconnected first, so that the deletion does not call the destroyed() handler on an
        // object being torn down.
        fDialog->disconnect(this);
        delete fDialog;
    }
}

void TDataSetLocate::Execute() {
    fFindCount = 0;
    fDone = false;
    if (fDataSet) {
        fDataSet->first();
        // first() that moved leaves bof() false; a prior() on the first row sets it without moving,
        // so that a search upwards from here ends at once.
        if (!fDataSet->bof()) fDataSet->prior();
    }
    if (!fDialog) return;
    fDialog->palavraInteira->setChecked(false);
    fDialog->diferenciarMaiusculas->setChecked(false);
    fDialog->abaixo->setChecked(true);
    fDialog->show();
    fDialog->raise();
    fDialog->activateWindow();
    QEventLoop loop;
    loop_ = &loop;
    // quit() does nothing to a loop that has not started, so a dialog already closed by now must
    // be caught by fDone.
    if (!fDone) loop.exec();
    loop_ = nullptr;
}

void TDataSetLocate::onFind() {
    if (!fDataSet || !fDialog) return;
    const QString text = fDialog->findText();
    if (text.isEmpty()) return;
    bool found = false;
    try {
        // A first search tests the current row too; once something was found, the next starts one
        // row further. A search without a match leaves the count alone.
        found =
            findNextRow(*fDataSet, fFieldName, fFieldNameOpcional, text, fDialog->options(), fFindCount > 0);
    } catch (const std::exception& e) {
        // findNextRow has already put the row back, and the dialog stays open for another try. An
        // exception must not leave a slot called from the event loop.
        mostrarerro(QString::fromUtf8(e.what()), "ubuscas", fDialog);
        return;
    }
    if (found)
        ++fFindCount;
    else
        mensagem(atual().titulosistema, "Pesquisa Concluída");
}

void TDataSetLocate::onClose() {
    fDone = true;
    if (fDialog) fDialog->hide();
    if (loop_) loop_->quit();
}

void localizarregistro(QWidget* dono, Dataset& dados, const QStringList& campos) {
    if (!dados.isOpen() || campos.isEmpty()) return;
    // With a single field name, value(1) is an empty text, which rowMatches takes as no second
    // column.
    TDataSetLocate localizar(&dados, campos.first(), campos.value(1), dono);
    localizar.Execute();
}

QAction* comandolocalizar(QMenu* menu, const QList<LocalizarNaGrade>& grades) {
    // The list must not be empty. It is copied into the handler, but its grids and datasets must
    // still exist when the action fires.
    QWidget* primeira = grades.first().grade;
    QAction* acao = comandodagrade(primeira, menu, "localizar", "LOCALIZAR", Qt::ALT | Qt::Key_L);
    // One shortcut serves the whole window; the handler then looks for the grid with the focus,
    // and with none focused does nothing.
    acao->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(acao, &QAction::triggered, primeira, [grades] {
        // The window's focus, not the application's: the pop-up menu holds that while it is open.
        for (const LocalizarNaGrade& g : grades)
            if (g.grade->window()->focusWidget() == g.grade && g.dados->isOpen()) {
                localizarregistro(g.grade->window(), *g.dados, g.campos);
                return;
            }
    });
    return acao;
}
