/*
 * Converts values to the text of XML documents and back: enumeration codes, exact decimals,
 * escaped text, padded numbers, hexadecimal and time zone offsets. Decimals are held as digit
 * strings with a sign, so rounding works on characters and no binary fraction enters. Outgoing
 * text passes through Windows-1252 before its accents are dropped and its markup escaped; the
 * decoder reverses only the escaping. The enumeration functions share pairs of lists matched by
 * position. Lookups and the decimal reader report failure through a flag or an empty optional,
 * while hexadecimal and time zone input throws.
 */
#include "esocial/writer/core/conversions.h"

#include "esocial/writer/core/dfe_exception.h"
#include "frame/fields/registration_checks.h"

#include <QRegularExpression>

#include <array>

namespace {

// Code and value pair up by position, so an entry added to or moved in one list needs the same
// change in the other.
const QStringList codigosemissao{"1", "2", "3", "4", "5", "6", "7", "8", "9"};
const QList<TpcnTipoEmissao> valoresemissao{teNormal, teContingencia, teSCAN,  teDPEC,   teFSDA,
                                            teSVCAN,  teSVCRS,        teSVCSP, teOffLine};
const QStringList codigosambiente{"1", "2"};
const QList<TpcnTipoAmbiente> valoresambiente{taProducao, taHomologacao};

// Accepts ASCII digits only, and is true for an empty text; callers that need at least one digit
// test for that themselves.
bool digitos(const QString& t) {
    for (QChar c : t)
        if (c < u'0' || c > u'9') return false;
    return true;
}

// Windows-1252 bytes 0x80..0x9F; 0 where the code page has no character.
constexpr std::array<char16_t, 32> cp1252alto{
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// The letters that the accented bytes 192..255 of the code page become.
constexpr char semacento[65] = "AAAAAAACEEEEIIIIDNOOOOOx0UUUUYbBaaaaaaaceeeeiiiionooooo/0uuuuyby";

} // namespace

QString TpEmisToStr(TpcnTipoEmissao valor) { return EnumeradoToStr(valor, codigosemissao, valoresemissao); }
TpcnTipoEmissao StrToTpEmis(bool& ok, const QString& codigo) {
    return StrToEnumerado(ok, codigo, codigosemissao, valoresemissao);
}
QString TpAmbToStr(TpcnTipoAmbiente valor) { return EnumeradoToStr(valor, codigosambiente, valoresambiente); }
TpcnTipoAmbiente StrToTpAmb(bool& ok, const QString& codigo) {
    return StrToEnumerado(ok, codigo, codigosambiente, valoresambiente);
}

// The match ignores case. A failed search returns 0, which is also the ordinal of the first code,
// so the result means nothing until ok is checked.
int StrToEnumeradoOrdinal(bool& ok, const QString& codigo, const QStringList& codigos) {
    for (qsizetype i = 0; i < codigos.size(); ++i)
        if (codigo.compare(codigos[i], Qt::CaseInsensitive) == 0) {
            ok = true;
            return int(i);
        }
    ok = false;
    return 0;
}

// An ordinal outside the list gives an empty string.
QString EnumeradoOrdinalToStr(int ordinal, const QStringList& codigos) { return codigos.value(ordinal); }

// ---- exact decimals ---------------------------------------------------------------------------

DecimalExato::DecimalExato(qint64 inteiro) {
    negativo_ = inteiro < 0;
    // Negating in unsigned arithmetic keeps the smallest qint64 correct, since its magnitude does
    // not fit in the signed type.
    const quint64 m = negativo_ ? quint64(0) - quint64(inteiro) : quint64(inteiro);
    inteiros_ = QString::number(m);
}

// Goes through the four-place text of the amount, its comma turned into a point, so that ler does
// the normalising; value() throws if that text cannot be read.
DecimalExato::DecimalExato(const Money& valor) : DecimalExato(ler(valor.toString(4).replace(u',', u'.')).value()) {}

// Reads an optional sign, digits and one separator, and stores them without redundant zeros:
// "-007,50" becomes negative, "7" and "5". Thousands separators are refused: "1.234,56" splits at
// the point and leaves "234,56", which is not all digits.
std::optional<DecimalExato> DecimalExato::ler(const QString& texto) {
    QString t = texto.trimmed();
    DecimalExato d;
    if (t.startsWith(u'-') || t.startsWith(u'+')) {
        d.negativo_ = t[0] == u'-';
        t.remove(0, 1);
    }
    qsizetype sep = t.indexOf(u'.');
    if (sep < 0) sep = t.indexOf(u',');
    QString in = sep < 0 ? t : t.left(sep);
    QString de = sep < 0 ? QString() : t.mid(sep + 1);
    // One side may be missing, as in ".5" or "5.", but not both, so a lone sign or separator is
    // refused.
    if ((in.isEmpty() && de.isEmpty()) || !digitos(in) || !digitos(de)) return std::nullopt;
    while (in.size() > 1 && in[0] == u'0') in.remove(0, 1);
    while (de.endsWith(u'0')) de.chop(1);
    d.inteiros_ = in.isEmpty() ? QStringLiteral("0") : in;
    d.decimais_ = de;
    return d;
}

bool DecimalExato::zero() const { return inteiros_ == u"0" && decimais_.isEmpty(); }
bool DecimalExato::inteiro() const { return decimais_.isEmpty(); }

// Rounds half away from zero by looking at the first dropped digit. With two places, 9.995 is cut
// to the digits "999", the dropped 5 carries through every 9 to "000", and a leading 1 makes
// "1000", giving 10.00.
QString DecimalExato::formatar(int casas, QChar separador) const {
    QString digitos = inteiros_ + decimais_.leftJustified(casas, u'0', true);
    if (decimais_.size() > casas && decimais_[casas] >= u'5') {
        qsizetype i = digitos.size() - 1;
        for (; i >= 0; --i) {
            if (digitos[i] == u'9') {
                digitos[i] = u'0';
            } else {
                digitos[i] = QChar(digitos[i].unicode() + 1);
                break;
            }
        }
        if (i < 0) digitos.prepend(u'1');
    }
    // Splitting from the right puts a digit gained by the carry in the integer part.
    QString in = digitos.left(digitos.size() - casas);
    const QString de = digitos.right(casas);
    // The sign is decided after rounding, so -0.004 at two places gives "0.00" and not "-0.00".
    const bool tudozero = !in.contains(QRegularExpression("[1-9]")) && !de.contains(QRegularExpression("[1-9]"));
    QString r = (negativo_ && !tudozero) ? QStringLiteral("-") : QString();
    r += in;
    if (casas > 0) r += separador + de;
    return r;
}

QString DecimalExato::texto() const {
    QString r = negativo() ? QStringLiteral("-") : QString();
    r += inteiros_;
    if (!decimais_.isEmpty()) r += u'.' + decimais_;
    return r;
}

ValorCampo valorCampo(const char* texto) { return QString::fromUtf8(texto); }

QString textoDoValor(const ValorCampo& valor) {
    struct Visitante {
        QString operator()(const QString& s) const { return s; }
        QString operator()(qint64 n) const { return QString::number(n); }
        QString operator()(const DecimalExato& d) const { return d.texto(); }
        QString operator()(const QDate& d) const { return d.toString("dd/MM/yyyy"); }
        QString operator()(const QDateTime& d) const { return d.toString("dd/MM/yyyy hh:mm:ss"); }
        QString operator()(bool b) const { return b ? QStringLiteral("True") : QStringLiteral("False"); }
    };
    return std::visit(Visitante{}, valor);
}

// ---- code page and text filter ----------------------------------------------------------------

QByteArray paraWindows1252(const QString& texto) {
    QByteArray r;
    r.reserve(texto.size());
    for (QChar c : texto) {
        const char16_t u = c.unicode();
        // In these ranges the code page and Unicode use the same numbers, so the character
        // converts directly.
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            r.append(char(u));
            continue;
        }
        // A character found nowhere in the table stays a question mark; one outside the basic
        // plane is two code units and yields two of them.
        char b = '?';
        for (int i = 0; i < 32; ++i)
            if (cp1252alto[size_t(i)] == u && u != 0) b = char(0x80 + i);
        r.append(b);
    }
    return r;
}

QString deWindows1252(const QByteArray& bytes) {
    QString r;
    r.reserve(bytes.size());
    for (char b : bytes) {
        // char may be signed, so the byte is made unsigned before it is compared and used as an
        // index.
        const auto u = uchar(b);
        if (u >= 0x80 && u < 0xA0)
            r.append(cp1252alto[u - 0x80] ? QChar(cp1252alto[u - 0x80]) : QChar(u));
        else
            r.append(QChar(u));
    }
    return r;
}

QString ParseTextoXML(const QString& texto, bool retirarEspacos, bool retirarAcentos,
                      bool substituirQuebrasLinha, const QString& quebraLinha) {
    // The conversion happens even when accents are kept, so characters outside the code page
    // become question marks in either case.
    QByteArray b = paraWindows1252(texto);
    if (retirarAcentos) {
        for (char& c : b) {
            const auto u = uchar(c);
            // Byte 231 (ç) takes entry 39, the letter c.
            if (u >= 192) c = semacento[u - 192];
            const auto v = uchar(c);
            // Whatever is still not printable ASCII, backspace or a line break becomes a space;
            // this includes tabs and bytes 128 to 191, such as the euro sign.
            if (!(v == 8 || v == 10 || v == 13 || (v >= 32 && v <= 126))) c = ' ';
        }
    }
    QString t = deWindows1252(b);
    // The ampersand must go first, or those of the references written below would be escaped again
    // and "<" would end as "&amp;lt;".
    t.replace(u'&', QStringLiteral("&amp;"));
    t.replace(u'<', QStringLiteral("&lt;"));
    t.replace(u'>', QStringLiteral("&gt;"));
    t.replace(u'"', QStringLiteral("&quot;"));
    t.replace(u'\'', QStringLiteral("&#39;"));
    // One pass only halves a run, four spaces becoming two, hence the loop.
    if (retirarEspacos)
        while (t.contains(QStringLiteral("  "))) t.replace(QStringLiteral("  "), QStringLiteral(" "));
    if (substituirQuebrasLinha) {
        // Pairs are joined first so that a CR LF gives one quebraLinha, not two. It is inserted
        // after the escaping and therefore goes out exactly as given.
        t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        t.replace(u'\r', u'\n');
        t.replace(u'\n', quebraLinha);
    }
    return t.trimmed();
}

QString DecodificarTextoXML(const QString& texto) {
    QString t = texto;
    // Each reference is decoded once: "&amp;lt;" is the text "&lt;", not "<".
    QString r;
    static const std::array<std::pair<const char*, QChar>, 5> refs{{
        {"&amp;", u'&'}, {"&lt;", u'<'}, {"&gt;", u'>'}, {"&quot;", u'"'}, {"&#39;", u'\''}}};
    for (qsizetype i = 0; i < t.size();) {
        bool trocou = false;
        if (t[i] == u'&') {
            for (const auto& [ref, c] : refs)
                if (QStringView(t).mid(i).startsWith(QLatin1StringView(ref))) {
                    r += c;
                    i += qsizetype(qstrlen(ref));
                    trocou = true;
                    break;
                }
            if (!trocou && QStringView(t).mid(i).startsWith(u"&#x")) {
                // The digits up to the semicolon are decoded as byte pairs, "&#x41;" giving "A"; a
                // non-hexadecimal digit makes Hex2Int throw. Without a semicolon the text is
                // copied unchanged.
                const qsizetype fim = t.indexOf(u';', i);
                if (fim > 0) {
                    r += HexToAscii(t.mid(i + 3, fim - i - 3));
                    i = fim + 1;
                    trocou = true;
                }
            }
        }
        if (!trocou) r += t[i++];
    }
    return r.trimmed();
}

QString Poem_Zeros(qint64 numero, int n) { return Poem_Zeros(QString::number(numero), n); }

// The result has exactly n characters: "7" in three is "007", while "12345" loses its left part
// and becomes "345".
QString Poem_Zeros(const QString& texto, int n) {
    if (n <= 0) return {};
    return texto.rightJustified(n, u'0').right(n);
}

int Hex2Int(const QString& hex) {
    bool ok = false;
    const int v = hex.trimmed().toInt(&ok, 16);
    if (!ok) throw EVktDFeException("'" + hex + "' não é um valor hexadecimal válido");
    return v;
}

QString HexToAscii(const QString& hex) {
    QString r;
    // Two digits make one character; with an odd length the last digit stands alone.
    for (qsizetype i = 0; i < hex.size(); i += 2) r += QChar(Hex2Int(hex.mid(i, 2)));
    return r;
}

bool ValidarCNPJ(const QString& numero) { return validarcnpj(numero); }
// An empty number is refused here, before validarcpf is asked.
bool ValidarCPF(const QString& numero) { return !numero.isEmpty() && validarcpf(numero); }

bool SomenteNumeros(const QString& texto) { return !texto.isEmpty() && digitos(texto); }

QString OnlyNumber(const QString& texto) {
    QString r;
    for (QChar c : texto)
        if (c >= u'0' && c <= u'9') r += c;
    return r;
}

bool ExecutarAjusteTagNro(const QString& tag, const QString& lista) {
    // Items are prefixes of the tag. Empty ones are skipped because every tag starts with an empty
    // string.
    for (const QString& item : lista.split(u'|', Qt::SkipEmptyParts))
        if (tag.startsWith(item)) return true;
    return false;
}

// Positions count from 1, and 0 means not found, as indexOf's -1 is raised by one. Searching "b"
// in "abcb" from 3 gives 4.
int PosEx(const QString& subtexto, const QString& texto, int posicao) {
    if (posicao < 1) posicao = 1;
    return int(texto.indexOf(subtexto, posicao - 1)) + 1;
}

// ---- time zone --------------------------------------------------------------------------------

QString TTimeZoneConf::deslocamentoDoSistema() {
    // The offset is the one in force now, daylight saving included: -10800 seconds becomes
    // "-03:00".
    const int s = QDateTime::currentDateTime().offsetFromUtc();
    const int m = std::abs(s) / 60;
    return QStringLiteral("%1%2:%3")
        .arg(QString(QChar(s < 0 ? u'-' : u'+')))
        .arg(m / 60, 2, 10, QChar(u'0'))
        .arg(m % 60, 2, 10, QChar(u'0'));
}

// Copies both fields directly, since setTimeZoneStr would clear the text whenever the mode is not
// manual.
void TTimeZoneConf::Assign(const TTimeZoneConf& outra) {
    ModoDeteccao_ = outra.ModoDeteccao_;
    TimeZoneStr_ = outra.TimeZoneStr_;
}

// Keeps the text empty outside manual mode; on entering it, an empty text is filled with the
// system's offset.
void TTimeZoneConf::setModoDeteccao(TTimeZoneModoDeteccao modo) {
    if (modo == ModoDeteccao_) return;
    ModoDeteccao_ = modo;
    if (modo != tzManual)
        TimeZoneStr_.clear();
    else if (TimeZoneStr_.isEmpty())
        TimeZoneStr_ = deslocamentoDoSistema();
}

void TTimeZoneConf::setTimeZoneStr(const QString& valor) {
    if (valor == TimeZoneStr_) return;
    // Outside manual mode the given value is dropped without an error.
    if (ModoDeteccao_ != tzManual) {
        TimeZoneStr_.clear();
        return;
    }
    if (valor.trimmed().isEmpty()) {
        TimeZoneStr_ = deslocamentoDoSistema();
        return;
    }
    // Unreadable digits become -99, which lies outside both ranges below and so raises their
    // errors.
    const auto numero = [](const QString& t) {
        bool ok = false;
        const int v = t.toInt(&ok);
        return ok ? v : -99;
    };
    // The length is checked first because the following tests index fixed positions.
    if (valor.size() != 6) throw EVktDFeException("Tamanho de TimeZone deve ser 6. Ex: -03:00");
    if (valor[0] != u'+' && valor[0] != u'-')
        throw EVktDFeException("Primeiro caractere deve ser \"+,-\". Ex: -03:00");
    if (valor[3] != u':') throw EVktDFeException("Quarto caractere deve ser \":\". Ex: -03:00");
    const int hora = numero(valor.mid(1, 2));
    if (hora < -11 || hora > 14) throw EVktDFeException("Hora deve estar entre -11 a +14. Ex: -03:00");
    const int minuto = numero(valor.mid(4, 2));
    if (minuto < 0 || minuto > 59) throw EVktDFeException("Minuto deve estar entre 0 a 59. Ex: -03:00");
    // Stored only after every check, so a refused value leaves the previous one in place.
    TimeZoneStr_ = valor;
}
