#include "frame/options/option_files.h"

#include "frame/core/file_output.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QStringDecoder>

#include <stdexcept>

namespace {

const QString formatodata = QStringLiteral("dd/MM/yyyy");

bool iguais(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The name between brackets of a section header line, or empty.
std::optional<QString> nomesecao(const QString& linha) {
    const QString t = linha.trimmed();
    if (!t.startsWith(u'[')) return std::nullopt;
    const qsizetype fim = t.indexOf(u']');
    if (fim < 0) return std::nullopt;
    return t.mid(1, fim - 1).trimmed();
}

// Key and value of a "key=value" line; empty for comments and other lines.
std::optional<std::pair<QString, QString>> chavevalor(const QString& linha) {
    const QString t = linha.trimmed();
    if (t.startsWith(u';') || t.startsWith(u'#') || t.startsWith(u'[')) return std::nullopt;
    const qsizetype igual = t.indexOf(u'=');
    if (igual <= 0) return std::nullopt;
    return std::pair{t.left(igual).trimmed(), t.mid(igual + 1).trimmed()};
}

// A value stays on its own line.
QString umalinha(QString valor) {
    valor.replace(u'\r', u' ');
    valor.replace(u'\n', u' ');
    return valor;
}

} // namespace

QString arquivoopcoes(const QString& nome, const QString& pasta) {
    QString p = pasta;
    if (!p.isEmpty() && !p.endsWith(u'/')) p += u'/';
    return p + nome.trimmed() + ".ini";
}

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

bool gravaropcoes(QWidget* formulario, const QString& nome, int modo, const QString& pasta) {
    if (modo < 0 || modo > 2)
        throw std::invalid_argument("Modo de gravação de opções inválido: " + std::to_string(modo));
    if (!formulario || formulario->objectName().isEmpty())
        throw std::invalid_argument("Formulário de opções sem nome");
    const QString secao = formulario->objectName();
    ArquivoIni ini(arquivoopcoes(nome, pasta));
    const bool todos = modo == 1 || (modo == 0 && !ini.temsecao(secao));
    for (const QWidget* c : controlesopcao(formulario))
        if (todos || !ini.valor(secao, c->objectName())) ini.gravar(secao, c->objectName(), valoropcao(c));
    return !ini.alterado() || ini.salvar();
}

std::optional<QString> SecaoOpcoes::valor(const QString& chave) const {
    for (const auto& [k, v] : valores_)
        if (iguais(k, chave)) return v;
    return std::nullopt;
}

QString SecaoOpcoes::texto(const QString& chave, const QString& padrao) const {
    return valor(chave).value_or(padrao);
}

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
    return ArquivoIni(arquivoopcoes(nome, pasta)).secao(secao);
}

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

ArquivoIni::ArquivoIni(QString caminho) : caminho_(std::move(caminho)) {
    QFile f(caminho_);
    if (!f.open(QIODevice::ReadOnly)) return;
    const QByteArray bytes = f.readAll();
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString texto = utf8.decode(bytes);
    if (utf8.hasError()) texto = QString::fromLatin1(bytes);
    if (texto.startsWith(QChar(0xFEFF))) texto.remove(0, 1);
    texto.replace("\r\n", "\n");
    texto.replace(u'\r', u'\n');
    linhas_ = texto.split(u'\n');
    if (!linhas_.isEmpty() && linhas_.last().isEmpty()) linhas_.removeLast();
}

qsizetype ArquivoIni::linhasecao(const QString& secao) const {
    for (qsizetype i = 0; i < linhas_.size(); ++i) {
        const auto n = nomesecao(linhas_[i]);
        if (n && iguais(*n, secao)) return i;
    }
    return -1;
}

qsizetype ArquivoIni::fimsecao(qsizetype cabecalho) const {
    qsizetype i = cabecalho + 1;
    while (i < linhas_.size() && !nomesecao(linhas_[i]))
        ++i;
    return i;
}

qsizetype ArquivoIni::linhachave(qsizetype cabecalho, const QString& chave) const {
    const qsizetype fim = fimsecao(cabecalho);
    for (qsizetype i = cabecalho + 1; i < fim; ++i) {
        const auto kv = chavevalor(linhas_[i]);
        if (kv && iguais(kv->first, chave)) return i;
    }
    return -1;
}

bool ArquivoIni::temsecao(const QString& secao) const {
    return linhasecao(secao) >= 0;
}

SecaoOpcoes ArquivoIni::secao(const QString& secao) const {
    const qsizetype cab = linhasecao(secao);
    if (cab < 0) return {};
    QList<std::pair<QString, QString>> valores;
    const qsizetype fim = fimsecao(cab);
    for (qsizetype i = cab + 1; i < fim; ++i)
        if (const auto kv = chavevalor(linhas_[i])) valores += *kv;
    return SecaoOpcoes(std::move(valores));
}

std::optional<QString> ArquivoIni::valor(const QString& secao, const QString& chave) const {
    return this->secao(secao).valor(chave);
}

void ArquivoIni::gravar(const QString& secao, const QString& chave, const QString& valor) {
    const QString linha = chave + u'=' + umalinha(valor);
    const qsizetype cab = linhasecao(secao);
    if (cab < 0) {
        linhas_ += u'[' + secao + u']';
        linhas_ += linha;
        alterado_ = true;
        return;
    }
    const qsizetype i = linhachave(cab, chave);
    if (i >= 0) {
        if (linhas_[i] != linha) {
            linhas_[i] = linha;
            alterado_ = true;
        }
        return;
    }
    // After the section's last non-blank line.
    qsizetype fim = fimsecao(cab);
    while (fim > cab + 1 && linhas_[fim - 1].trimmed().isEmpty())
        --fim;
    linhas_.insert(fim, linha);
    alterado_ = true;
}

bool ArquivoIni::salvar() {
    QByteArray bytes;
    for (const QString& l : linhas_)
        bytes += l.toUtf8() + '\n';
    try {
        writeFileAtomically(caminho_, bytes);
    } catch (const FileOutputError&) {
        return false;
    }
    alterado_ = false;
    return true;
}
