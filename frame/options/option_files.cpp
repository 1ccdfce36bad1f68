/*
 * Saves the state of a form's combo boxes, date editors and line edits in an ini file and puts it
 * back later. The form's object name is the section and each control's object name is a key, so
 * renaming either detaches what was already saved. Both directions choose controls through the
 * same classification, which also fixes the text form: an index, a date or plain text. Saving
 * collects the pairs first and then merges them into the file according to a mode; loading reads
 * the section once and applies the entries it finds.
 */
#include "frame/options/option_files.h"

#include "frame/core/current_values.h"
#include "frame/core/file_output.h"
#include "frame/core/ini_document.h"
#include "frame/services/messages.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>

#include <stdexcept>

namespace {

const QString formatodata = QStringLiteral("dd/MM/yyyy");

bool iguais(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// A value stays on its own line.
QString umalinha(QString valor) {
    // Each break character becomes its own blank, so "a\r\nb" is stored with two blanks between
    // the letters.
    valor.replace(u'\r', u' ');
    valor.replace(u'\n', u' ');
    return valor;
}

} // namespace

// An empty folder gives a relative path. With folder "dados" and name " folha " the result is
// "dados/folha.ini".
QString arquivoopcoes(const QString& nome, const QString& pasta) {
    QString p = pasta;
    if (!p.isEmpty() && !p.endsWith(u'/')) p += u'/';
    return p + nome.trimmed() + ".ini";
}

// Only ancestors are tested against the spin box class, so a QDateEdit, itself a QAbstractSpinBox,
// still qualifies while its inner editor does not.
TipoOpcao tipoopcao(const QObject* controle) {
    const auto* w = qobject_cast<const QWidget*>(controle);
    if (!w || w->objectName().isEmpty() || w->objectName().startsWith("qt_")) return TipoOpcao::Nenhum;
    // The line edits inside combo boxes and spin boxes belong to them.
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (qobject_cast<const QComboBox*>(p) || qobject_cast<const QAbstractSpinBox*>(p))
            return TipoOpcao::Nenhum;
    if (qobject_cast<const QComboBox*>(w)) return TipoOpcao::Indice;
    if (qobject_cast<const QDateEdit*>(w)) return TipoOpcao::Data;
    if (qobject_cast<const QLineEdit*>(w)) return TipoOpcao::Texto;
    return TipoOpcao::Nenhum;
}

QList<QWidget*> controlesopcao(const QWidget* formulario) {
    QList<QWidget*> controles;
    if (!formulario) return controles;
    for (QWidget* w : formulario->findChildren<QWidget*>())
        if (tipoopcao(w) != TipoOpcao::Nenhum) controles += w;
    return controles;
}

QString valoropcao(const QWidget* controle) {
    switch (tipoopcao(controle)) {
    case TipoOpcao::Indice:
        return QString::number(static_cast<const QComboBox*>(controle)->currentIndex());
    case TipoOpcao::Data:
        return static_cast<const QDateEdit*>(controle)->date().toString(formatodata);
    case TipoOpcao::Texto:
        return umalinha(static_cast<const QLineEdit*>(controle)->text());
    case TipoOpcao::Nenhum:
        break;
    }
    return {};
}

// Mode 1 overwrites every key given; modes 0 and 2 leave keys already in an existing section alone
// and add the missing ones. If the file holds A=1 and the form gives A=5 and B=2, mode 1 stores 5
// and 2, the others 1 and 2. Bad arguments throw, whereas a failed save shows a message and
// returns false.
bool gravarvaloresopcoes(const QList<std::pair<QString, QString>>& valores, const QString& secao,
                         const QString& nome, int modo, const QString& pasta) {
    if (modo < 0 || modo > 2)
        throw std::invalid_argument("Modo de gravação de opções inválido: " + std::to_string(modo));
    if (secao.isEmpty()) throw std::invalid_argument("Formulário de opções sem nome");
    IniDocument ini(arquivoopcoes(nome, pasta));
    // Decided once before the loop, so the keys written there cannot alter the choice.
    const bool todos = modo == 1 || (modo == 0 && !ini.hasSection(secao));
    for (const auto& [chave, valor] : valores)
        if (todos || !ini.value(secao, chave)) ini.setValue(secao, chave, umalinha(valor));
    if (!ini.changed()) return true;
    try {
        ini.save();
    } catch (const FileOutputError& e) {
        mensagem(atual().titulosistema, e.message());
        return false;
    }
    return true;
}

bool gravaropcoes(QWidget* formulario, const QString& nome, int modo, const QString& pasta) {
    if (!formulario || formulario->objectName().isEmpty())
        throw std::invalid_argument("Formulário de opções sem nome");
    QList<std::pair<QString, QString>> valores;
    for (const QWidget* c : controlesopcao(formulario))
        valores.append({c->objectName(), valoropcao(c)});
    return gravarvaloresopcoes(valores, formulario->objectName(), nome, modo, pasta);
}

// Ignores case, and the first match wins if a key is repeated.
std::optional<QString> SecaoOpcoes::valor(const QString& chave) const {
    for (const auto& [k, v] : valores_)
        if (iguais(k, chave)) return v;
    return std::nullopt;
}

QString SecaoOpcoes::texto(const QString& chave, const QString& padrao) const {
    return valor(chave).value_or(padrao);
}

// A missing key and text that is not wholly a number, such as "12a", both give the default.
int SecaoOpcoes::inteiro(const QString& chave, int padrao) const {
    const auto v = valor(chave);
    if (!v) return padrao;
    bool ok = false;
    const int n = v->toInt(&ok);
    return ok ? n : padrao;
}

QDate SecaoOpcoes::data(const QString& chave, const QDate& padrao) const {
    const auto v = valor(chave);
    if (!v) return padrao;
    QDate d = QDate::fromString(*v, formatodata);
    // Accepts dates without leading zeros: "5/3/2024" fails the first format and is read here as 5
    // March.
    if (!d.isValid()) d = QDate::fromString(*v, "d/M/yyyy");
    return d.isValid() ? d : padrao;
}

QStringList SecaoOpcoes::chaves() const {
    QStringList r;
    for (const auto& kv : valores_)
        r += kv.first;
    return r;
}

SecaoOpcoes lersecaoopcoes(const QString& nome, const QString& secao, const QString& pasta) {
    return SecaoOpcoes(IniDocument(arquivoopcoes(nome, pasta)).section(secao));
}

// Controls without a stored key keep their current value. Combo boxes must be filled beforehand,
// since a stored index is checked against the items present.
bool leropcoes(QWidget* formulario, const QString& nome, const QString& pasta) {
    if (!formulario) return false;
    const SecaoOpcoes s = lersecaoopcoes(nome, formulario->objectName(), pasta);
    if (!s.existe()) return false;
    for (QWidget* c : controlesopcao(formulario)) {
        const auto v = s.valor(c->objectName());
        if (!v) continue;
        switch (tipoopcao(c)) {
        case TipoOpcao::Indice: {
            auto* combo = static_cast<QComboBox*>(c);
            bool ok = false;
            const int i = v->toInt(&ok);
            // With three items, -1 to 2 are applied, -1 clearing the selection; a stored 3 is
            // ignored.
            if (ok && i >= -1 && i < combo->count()) combo->setCurrentIndex(i);
            break;
        }
        case TipoOpcao::Data: {
            const QDate d = s.data(c->objectName());
            if (d.isValid()) static_cast<QDateEdit*>(c)->setDate(d);
            break;
        }
        case TipoOpcao::Texto:
            static_cast<QLineEdit*>(c)->setText(*v);
            break;
        case TipoOpcao::Nenhum:
            break;
        }
    }
    return true;
}
