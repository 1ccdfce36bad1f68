#pragma once
#include "frame/data/dataset.h"
#include "frame/forms/modal_form.h"

#include <QPointer>
#include <QString>
#include <QStringList>

class QAction;
class QCheckBox;
class QMenu;
class QEventLoop;
class QLineEdit;
class QPushButton;
class QRadioButton;

// What the find dialog asks of one find-next.
struct FindOptions {
    bool wholeWord = false; // the column text must equal the typed text, not only begin with it
    bool matchCase = false; // otherwise both texts are compared in upper case
    bool down = true;       // search direction
};

// Whether a column's text matches the typed text under the options.
bool findTextMatches(const QString& columnText, const QString& findText, const FindOptions& options);

// One find-next on the dataset: from the current row (from the next one in the search direction when
// `continuing`, that is after an earlier hit) towards the end or the beginning, the first row whose
// first or second column matches. True: the cursor stands on that row. False: the cursor is back on
// the row where it stood. The dataset's listeners hear one row change at most, at the end.
bool findNextRow(Dataset& dataset, const QString& fieldName, const QString& fieldNameOpcional,
                 const QString& findText, const FindOptions& options, bool continuing);

// The find dialog: the text, whole word, match case, direction, "Localizar próxima" and "Cancelar".
// Modeless; closing it in any way emits finished().
class FindDialog : public ModalForm {
    Q_OBJECT
public:
    explicit FindDialog(QWidget* parent = nullptr);

    QString findText() const;
    FindOptions options() const;

    QLineEdit* texto = nullptr;
    QCheckBox* palavraInteira = nullptr;
    QCheckBox* diferenciarMaiusculas = nullptr;
    QRadioButton* acima = nullptr;
    QRadioButton* abaixo = nullptr;
    QPushButton* localizarProxima = nullptr;
    QPushButton* cancelar = nullptr;

signals:
    void findNext();
};

// The "LOCALIZAR" command of the list grids: searches the dataset for a typed text in one or two
// columns and moves its cursor to the row found. Execute() returns only once the dialog was closed.
//
//   TDataSetLocate localizar(&centros, "pccnom", "pccnom", this);
//   localizar.Execute();
class TDataSetLocate : public QObject {
    Q_OBJECT
public:
    explicit TDataSetLocate(QWidget* parent = nullptr);
    TDataSetLocate(Dataset* aDataSet, const QString& aFieldName, const QString& aFieldNameOpcional,
                   QWidget* parent = nullptr);
    ~TDataSetLocate() override;

    Dataset* DataSet() const { return fDataSet; }
    void setDataSet(Dataset* dataset) { fDataSet = dataset; }
    QString FieldName() const { return fFieldName; }
    void setFieldName(const QString& name) { fFieldName = name; }
    QString FieldNameOpcional() const { return fFieldNameOpcional; }
    void setFieldNameOpcional(const QString& name) { fFieldNameOpcional = name; }

    // Puts the dataset on its first row, shows the dialog and waits until it is closed.
    void Execute();

    FindDialog* dialog() const { return fDialog; }
    int findCount() const { return fFindCount; }

private:
    void onFind();
    void onClose();

    QPointer<Dataset> fDataSet;
    QString fFieldName;
    QString fFieldNameOpcional;
    int fFindCount = 0;
    bool fDone = true;
    QPointer<FindDialog> fDialog;
    QEventLoop* loop_ = nullptr;
};

// The "LOCALIZAR" command of a list: the find dialog on the dataset by its columns, in order of
// preference (the second one is optional). Returns when the dialog is closed.
void localizarregistro(QWidget* dono, Dataset& dados, const QStringList& campos);

// Where "LOCALIZAR" finds while a grid has the focus: its dataset and the columns, in order of preference.
struct LocalizarNaGrade {
    QWidget* grade = nullptr;
    Dataset* dados = nullptr;
    QStringList campos;
};

// "LOCALIZAR" (Alt+L) of a form's grids: a command of the grids' pop-up menu (on the first grid given) whose
// key works anywhere in the form's window; it finds, with localizarregistro, in the list of the grid that
// has the focus, when that list is open. Elsewhere it does nothing.
QAction* comandolocalizar(QMenu* menu, const QList<LocalizarNaGrade>& grades);
