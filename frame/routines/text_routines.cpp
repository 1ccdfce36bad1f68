/*
 * Cleans, pads, tests and formats short texts. The routines keep no changing state between calls
 * and hand back new values, leaving the argument as it was. Plain removals share semCaracteres,
 * which drops a set of characters in one pass, and blank runs are reduced by semBrancosDuplos. The
 * number formats at the end differ just in the group sizes and separators they pass to agrupar,
 * which cuts by position and checks no digits.
 */
#include "frame/routines/text_routines.h"

#include <QRegularExpression>
#include <QStringList>

#include <initializer_list>

namespace {

QString semCaracteres(const QString& texto, QStringView removidos) {
    QString r;
    r.reserve(texto.size());
    for (QChar c : texto)
        if (!removidos.contains(c)) r.append(c);
    return r;
}

QString semBrancosDuplos(QString texto) {
    // One pass halves a run at best, hence the loop: five blanks become three, then two, then one.
    while (texto.contains(QLatin1String("  ")))
        texto.replace(QLatin1String("  "), QLatin1String(" "));
    return texto;
}

} // namespace

QString centralizar(const QString& texto, int largura) {
    if (texto.size() > largura) return texto;
    // "ABC" in a width of 8 gets (8 - 3) / 2 = 2 blanks on each side, 7 characters in all, and the
    // last line adds the eighth.
    const QString margem = espacos((largura - int(texto.size())) / 2);
    QString r = margem + texto + margem;
    return r + espacos(largura - int(r.size()));
}

QString espacos(int n) {
    return n > 0 ? QString(n, QLatin1Char(' ')) : QString();
}

QString replicar(const QString& texto, int n) {
    if (texto.isEmpty() || n == 0) return {};
    if (n < 0) return texto;
    QString r;
    // Whole copies are added, so the result can pass n: "ab" with n = 3 gives "abab".
    while (r.size() < n)
        r += texto;
    return r;
}

QString repetir(const QString& texto, int n) {
    return n > 0 ? texto.repeated(n) : QString();
}

QString retirarespacos(const QString& texto) {
    return semCaracteres(texto, u" ");
}

QString retirarespacosfinais(const QString& texto) {
    qsizetype fim = texto.size();
    while (fim > 0 && texto[fim - 1] == QLatin1Char(' '))
        --fim;
    return texto.left(fim);
}

QString trocarcaractere(const QString& texto, QChar caractere, const QString& substituto) {
    QString r;
    r.reserve(texto.size());
    for (QChar c : texto) {
        if (c == caractere)
            r += substituto;
        else
            r += c;
    }
    return r;
}

int ultimaposicao(QChar caractere, const QString& texto) {
    // lastIndexOf gives -1 for an absent character, so adding 1 yields both the count from 1 and
    // the 0.
    return int(texto.lastIndexOf(caractere)) + 1;
}

QString retirarpontuacao(const QString& texto) {
    return semCaracteres(texto, u"/-.,:\\ (*)[]ºª+");
}

QString limpardocumento(const QString& texto) {
    return retirarespacos(retirarpontuacao(texto));
}

QString retirarzeros(const QString& texto) {
    // Every zero goes, not just the leading ones: "1020" gives "12".
    return semCaracteres(texto, u"0");
}

QString limpartexto(const QString& texto) {
    // The marks go first, because dropping one can bring two blanks together: "A - B" becomes "A
    // B", then "A B".
    return semBrancosDuplos(semCaracteres(texto, u"/-,:\\."));
}

QString tiraracentos(const QString& texto) {
    // de and para are matched by position, so a letter added to one needs its partner at the same
    // place in the other.
    static const QString de = QStringLiteral("ÇÃÕÁÉÍÓÚ");
    static const QString para = QStringLiteral("CAOAEIOU");
    QString r;
    r.reserve(texto.size());
    const qsizetype n = texto.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = texto[i];
        const qsizetype k = de.indexOf(c);
        if (k >= 0) {
            r += para[k];
        } else if (c == QLatin1Char(' ') && i + 1 < n && texto[i + 1] == QLatin1Char(' ')) {
            // Skipping the second blank makes one out of each pair without looking further, so
            // three blanks leave two.
            r += QLatin1Char(' ');
            ++i;
        } else if (c == QLatin1Char('-') && i == n - 1) {
            r += QLatin1Char(' ');
        } else {
            r += c;
        }
    }
    return r;
}

QString removeracentos(const QString& texto) {
    static const QString de = QStringLiteral("áéíóúàèìòùâêîôûäëïöüãõñçÁÉÍÓÚÀÈÌÒÙÂÊÎÔÛÄËÏÖÜÃÕÑÇ");
    static const QString para = QStringLiteral("aeiouaeiouaeiouaeiouaoncAEIOUAEIOUAEIOUAEIOUAONC");
    QString r = texto;
    for (QChar& c : r) {
        const qsizetype k = de.indexOf(c);
        if (k >= 0) c = para[k];
    }
    // Each step removes the dash it finds, so the loop ends; "A--B" gives "A B", as the second
    // dash is the character taken along.
    for (qsizetype p = r.indexOf(QLatin1Char('-')); p >= 0; p = r.indexOf(QLatin1Char('-')))
        r.replace(p, 2, QLatin1String(" "));
    r = semBrancosDuplos(r);
    r.remove(QLatin1String("\r\n"));
    return r;
}

QString converterascii(const QString& texto) {
    QString r = texto;
    for (QChar& c : r)
        if (c.unicode() > 127) c = QLatin1Char('?');
    return r;
}

QString primeiramaiuscula(const QString& texto) {
    static const QString separadores = QStringLiteral(" ,-/");
    QString r = texto;
    for (qsizetype i = 0; i < r.size(); ++i)
        r[i] = i == 0 || separadores.contains(texto[i - 1]) ? texto[i].toUpper() : texto[i].toLower();
    return r;
}

QString itemdalista(const QString& lista, int n) {
    // Empty items keep their place: in "A;;C" item 2 is "C".
    const QStringList itens = lista.split(QLatin1Char(';'));
    if (n < 0 || n >= itens.size()) return {};
    return itens[n].trimmed();
}

bool enumerico(const QString& texto) {
    if (texto.isEmpty()) return false;
    for (QChar c : texto)
        if (!edigito(c)) return false;
    return true;
}

bool edigito(QChar caractere) {
    // Just the ASCII digits count; QChar::isDigit would accept those of other scripts as well.
    return caractere >= QLatin1Char('0') && caractere <= QLatin1Char('9');
}

int codigodocaractere(QChar caractere) {
    const int codigo = caractere.unicode();
    return codigo >= 32 && codigo <= 254 ? codigo : 255;
}

QString nomedearquivo(const QString& texto, int maximo) {
    static const QString proibidos = QStringLiteral("/\\:*?\"<>|");
    QString nome;
    nome.reserve(texto.size());
    for (QChar c : texto) {
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            nome += ' ';
        else if (proibidos.contains(c))
            nome += '_';
        else
            nome += c;
    }
    static const QRegularExpression pontos(QStringLiteral(R"(\.{2,})"));
    nome.replace(pontos, QStringLiteral("."));
    // Cut before the ends are cleaned: a cut that ends in a dot would give ".." with an extension.
    if (nome.size() > maximo) nome.truncate(maximo);
    // Leading dots hide the file, trailing dots and blanks are lost on some systems.
    while (!nome.isEmpty() && (nome.front() == '.' || nome.front().isSpace()))
        nome.remove(0, 1);
    while (!nome.isEmpty() && (nome.back() == '.' || nome.back().isSpace()))
        nome.chop(1);
    return nome;
}

// The text cut into groups of the given sizes with the separators between them.
static QString agrupar(const QString& texto, std::initializer_list<int> tamanhos, const QString& separadores) {
    // Without this an empty number would come out as bare separators, such as "..-".
    if (texto.isEmpty()) return {};
    QString r;
    int pos = 0, i = 0;
    for (int t : tamanhos) {
        if (i > 0) r += separadores.at(i - 1);
        // mid past the end gives an empty piece, so the CPF "12" comes out as "12..-"; digits
        // beyond the sum of the sizes are dropped.
        r += texto.mid(pos, t);
        pos += t;
        ++i;
    }
    return r;
}

QString pisformatado(const QString& pis) {
    return agrupar(pis, {2, 5, 3, 1}, "..-");
}
QString cpfformatado(const QString& cpf) {
    return agrupar(cpf, {3, 3, 3, 2}, "..-");
}
QString cnpjformatado(const QString& cnpj) {
    return agrupar(cnpj, {2, 3, 3, 4, 2}, "../-");
}
QString ceiformatado(const QString& cei) {
    return agrupar(cei, {2, 3, 3, 3, 1}, "...-");
}
QString cepformatado(const QString& cep) {
    return agrupar(cep, {5, 3}, "-");
}
