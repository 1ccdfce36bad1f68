#pragma once
#include "documents/editor/editor_rules.h"
#include "frame/forms/modal_form.h"

#include <QTextEdit>

#include <functional>

class Connection;
class QAction;
class QFontComboBox;
class QLabel;
class QSpinBox;
class ReguaDoEditor;

// The ruler of the model editors, in the ruler's own coordinates (its text has a 6-pixel gutter): the
// lefts of the three markers for a paragraph, and the indents a dropped marker gives.
struct MarcadoresDoModelo {
    int primeiraLinha;
    int esquerda;
    int direita;
};
MarcadoresDoModelo marcadoresDoModelo(const ParagraphAttributes& paragrafo, int larguraDaRegua);
int primeiraLinhaSolta(int esquerdaDoMarcador, int metade);
int esquerdaSolta(int esquerdaDoMarcador, int metade, int primeiraLinha);
int direitaSolta(int esquerdaDoMarcador, int metade, int larguraDaRegua);

// "  EDITOR VKT": one rich-text file with a formatting toolbar and a ruler, written back on closing when
// it was changed. The base of the two editors below.
class EditorDeModelo : public ModalForm {
    Q_OBJECT
public:
    EditorDeModelo(const QString& objectName, QWidget* parent);

    QTextEdit* texto() const { return texto_; }
    ReguaDoEditor* regua() const { return regua_; }
    const QString& FFileName() const { return FFileName_; }
    QString textoDaPosicao() const;
    QAction* acao(const QString& legenda) const;

    // Loads a file (rich text, or plain text when it is not), caret at the end; throws RtfError.
    void carregar(const QString& caminho);
    // F3: from the start of the text, the text asked for; "&Localizar": the same text again after the
    // selection. Not found: the selection stays, nothing is said.
    void procurarDoInicio();
    void localizar();
    void sincronizar();

    void done(int result) override;

protected:
    // Writes the text on closing; false keeps the window (a failed write, shown).
    virtual bool gravarAoFechar() = 0;
    bool gravar(const QString& caminho);
    QString FFileName_ = QStringLiteral("Sem nome");
    QAction* restaurar_ = nullptr;

private:
    void mesclar(const QTextCharFormat& formato);
    void alinhar(int alinhamento);
    void marcadorSolto(int marcador, int esquerda);

    QTextEdit* texto_ = nullptr;
    ReguaDoEditor* regua_ = nullptr;
    QLabel* posicao_ = nullptr;
    QFontComboBox* fonte_ = nullptr;
    QSpinBox* tamanho_ = nullptr;
    QAction *negrito_ = nullptr, *italico_ = nullptr, *sublinhado_ = nullptr, *marcador_ = nullptr;
    QAction* alinhamentos_[4] = {};
    QString procurado_;
    bool FUpdating = false;

protected:
    void primeiraExibicao() override { showMaximized(); }
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// The model of a document kind of the admission and dismissal documents, for an establishment; its
// standard text can be restored from `cto`.
class Tfeditor : public EditorDeModelo {
    Q_OBJECT
public:
    Tfeditor(Connection& conexao, int tipo, int empresa, QWidget* parent = nullptr); // throws on a failed load
    // "Modelo Original VKT": the kind's column of the establishment's `cto` row takes the standard one
    // (establishment 0), and the file is rewritten from it and loaded. Failures are shown; nothing changes.
    void restaurar();

protected:
    bool gravarAoFechar() override;

private:
    Connection& conexao_;
    int tipo_;
    int empresa_;
};

// The text file of the collective text for signature: the file of `arquivo`, or, when none was given, a
// name asked on closing.
class Tfeditor2 : public EditorDeModelo {
    Q_OBJECT
public:
    explicit Tfeditor2(const QString& arquivo, QWidget* parent = nullptr); // throws on a failed load
    std::function<QString()> escolherArquivo; // the save dialog; empty when cancelled

protected:
    bool gravarAoFechar() override;
};

extern Tfeditor* feditor;
extern Tfeditor2* feditor2;

// The window caption of a kind's model: "ACORDO PARA COMPENSAÇÃO DE HORAS DE TRABALHO" for 12 ...; empty
// for a kind without a model.
QString legendadomodelo(int tipo);
// The opener of each editor: a model or file that cannot be read is shown and the window stays closed.
void editarmodelo(Connection& conexao, int tipo, int empresa);
void editartextocoletivo(const QString& arquivo);
// "update cto set <column of the kind>=(the standard row's) where ctremp=:emp".
QString sqlrestaurarmodelo(int tipo);
