/*
 * Reads values from XML by searching the text. A load fills Arquivo, rExtrai cuts a group out of
 * it or out of the level above, and rCampo and rAtributo read from Grupo, the group cut last.
 * Levels must therefore be cut from the outside in, and fields read before the next cut replaces
 * Grupo.
 */
#include "esocial/writer/core/leitor.h"

#include "esocial/writer/core/dfe_exception.h"

#include <QFile>
#include <QTextStream>

// Slot 0 holds the whole text and slots 1 to 10 the cut groups.
TLeitor::TLeitor() : niveis_(11) {}

bool TLeitor::CarregarArquivo(const QString& CaminhoArquivo) {
    QFile f(CaminhoArquivo);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        throw EVktDFeException("Não foi possível ler o arquivo " + CaminhoArquivo);
    // Lines are rejoined with CRLF whatever ending the file had, and a final line break is
    // dropped; the stream overload keeps the text as it came.
    QStringList linhas;
    QTextStream in(&f);
    while (!in.atEnd()) linhas << in.readLine();
    Arquivo = linhas.join(QStringLiteral("\r\n"));
    return true;
}

bool TLeitor::CarregarArquivo(QIODevice& Stream) {
    Arquivo = QString::fromUtf8(Stream.readAll());
    return true;
}

// In "<a><b>1</b><b>2</b></a>", level 1 with "a" and then level 2 with "b" and item 2 skips past
// the first closing b and returns "<b>2</b>". A failed search clears Grupo but leaves the stored
// level as it was, and deeper levels keep groups of an earlier parent until cut again.
QString TLeitor::rExtrai(int nivel, const QString& TagInicio_, const QString& TagFim_, int item) {
    const QString TagInicio = TagInicio_.trimmed();
    QString TagFim = TagFim_.trimmed();
    niveis_[0] = Arquivo;
    if (TagFim.isEmpty()) TagFim = TagInicio;
    if (nivel < 1 || nivel > 10) return {};
    QString texto = niveis_[nivel - 1];
    Grupo.clear();
    const QString fecha = "</" + TagFim + ">";
    for (int i = 1; i < item; ++i) {
        const qsizetype p = texto.indexOf(fecha);
        if (p < 0) return {};
        texto = texto.mid(p + fecha.size());
    }
    qsizetype fim = texto.indexOf(fecha);
    qsizetype tamanhofim = fecha.size();
    if (fim < 0) {
        fim = texto.indexOf("</" + TagFim + ":");
        // The closing form followed by a colon is three characters longer than the name: "</" and
        // ":".
        tamanhofim = TagFim.size() + 3;
    }
    if (fim < 0) return {};
    qsizetype inicio = -1;
    // The forms are tried in this order over the whole text, so a plain start tag is preferred to
    // one with attributes even if it comes later.
    for (const QString& a : {"<" + TagInicio + ">", "<" + TagInicio + " ", "<" + TagInicio + ":"}) {
        inicio = texto.indexOf(a);
        if (inicio >= 0) break;
    }
    if (inicio < 0 || inicio > fim) return {};
    const QString grupo = texto.mid(inicio, fim + tamanhofim - inicio).trimmed();
    niveis_[nivel] = grupo;
    Grupo = grupo;
    return grupo;
}

namespace {

QDate data(const QString& t, int a, int m, int d, const QString& tag) {
    // Text that is not a number reads as 0, which is no valid year, month or day, so the validity
    // test below catches it.
    const QDate r(t.mid(a, 4).toInt(), t.mid(m, 2).toInt(), t.mid(d, 2).toInt());
    if (!r.isValid()) throw EVktDFeException("Tag <" + tag + "> com data inválida: " + t);
    return r;
}

QTime hora(const QString& t, int h, int m, int s, const QString& tag) {
    // Unlike in a date, 0 is a valid hour, minute or second, so each conversion needs its own flag
    // to reject letters.
    bool okh = false, okm = false, oks = false;
    const QTime r(t.mid(h, 2).toInt(&okh), t.mid(m, 2).toInt(&okm), t.mid(s, 2).toInt(&oks));
    if (!okh || !okm || !oks || !r.isValid()) throw EVktDFeException("Tag <" + tag + "> com hora inválida: " + t);
    return r;
}

} // namespace

QVariant TLeitor::rCampo(TpcnTipoCampo Tipo, const QString& TAG_, const QString& TAGparada) {
    const QString nome = TAG_.trimmed();
    const QString TAG = nome.toUpper();
    const QString grupo = Grupo.toUpper();
    const QString abre = "<" + TAG + ">";
    const qsizetype b = grupo.indexOf(abre);
    qsizetype c = b;
    // A stop tag found before the field makes c smaller than b, and the field then counts as
    // absent; without a stop tag c equals b and the test passes.
    if (!TAGparada.trimmed().isEmpty()) {
        const qsizetype p = grupo.indexOf("<" + TAGparada.trimmed().toUpper() + ">");
        if (p >= 0) c = p;
    }
    QString conteudo;
    if (b >= 0 && c >= b) {
        const qsizetype inicio = b + abre.size();
        const qsizetype fim = grupo.indexOf("</" + TAG + ">", inicio);
        // Positions come from the upper-case copy, but the content is cut from Grupo to keep its
        // letter case.
        if (fim >= 0) conteudo = Grupo.mid(inicio, fim - inicio).trimmed();
    }
    // An absent field and a blank one are treated alike: text kinds go on and return an empty
    // text, the three kinds without a reading rule throw, and the rest return the integer 0, dates
    // included.
    if (conteudo.isEmpty() && Tipo != tcStr && Tipo != tcEsp) {
        if (Tipo == tcBoolStr || Tipo == tcStrOrig || Tipo == tcNumStr)
            throw EVktDFeException("Tag <" + nome + "> com conteúdo inválido. " + conteudo);
        return 0;
    }
    switch (Tipo) {
    case tcStr: return DecodificarTextoXML(conteudo);
    case tcEsp: return conteudo;
    case tcInt: {
        // The sign is kept: "-5" reads -5.
        const QString digitos = OnlyNumber(conteudo);
        if (digitos.isEmpty()) return 0;
        const qint64 n = digitos.toLongLong();
        return conteudo.startsWith(u'-') ? -n : n;
    }
    // The numbers are the offsets of year, month and day: 0, 5, 8 fit "2024-01-31", while
    // tcDatVcto uses 6, 3, 0 for "31/01/2024".
    case tcDat: return data(conteudo, 0, 5, 8, nome);
    case tcDatHor:
        // Fractions of a second and a time-zone offset after the seconds are accepted and left out.
        return QDateTime(data(conteudo, 0, 5, 8, nome), hora(conteudo, 11, 14, 17, nome));
    case tcHor: return hora(conteudo, 0, 3, 6, nome);
    case tcDatCFe: return data(conteudo, 0, 4, 6, nome);
    case tcHorCFe: return hora(conteudo, 0, 2, 4, nome);
    case tcDatVcto: return data(conteudo, 6, 3, 0, nome);
    case tcDatHorCFe: return QDateTime(data(conteudo, 0, 4, 6, nome), hora(conteudo, 8, 10, 12, nome));
    case tcDe2:
    case tcDe3:
    case tcDe4:
    case tcDe6:
    case tcDe10: {
        // Returned as text, so the value does not pass through a binary double; unreadable content
        // gives "0".
        const auto d = DecimalExato::ler(conteudo);
        return d ? d->texto() : QStringLiteral("0");
    }
    default: throw EVktDFeException("Tag <" + nome + "> com conteúdo inválido. " + conteudo);
    }
}

QString TLeitor::rCampoCNPJCPF(const QString& TAGparada) {
    QString r = rCampo(tcStr, QStringLiteral("CNPJ"), TAGparada).toString();
    // CPF is read only when CNPJ is absent or blank, under the same stop tag.
    if (r.trimmed().isEmpty()) r = rCampo(tcStr, QStringLiteral("CPF"), TAGparada).toString();
    return r;
}

QVariant TLeitor::rAtributo(const QString& Atributo_, const QString& Tag_) {
    const QString Atributo = Atributo_.trimmed(), Tag = Tag_.trimmed();
    qsizetype a = Grupo.indexOf(Atributo);
    if (!Tag.isEmpty()) {
        const qsizetype t = Grupo.indexOf(Tag);
        // An occurrence before Tag belongs to something earlier, so the search starts again from
        // Tag. If Tag is not found, the first occurrence counts.
        if (t >= 0 && a < t) a = Grupo.indexOf(Atributo, t);
    }
    if (Atributo.isEmpty() || a < 0) return QString();
    const QString resto = Grupo.mid(a + Atributo.size()).trimmed();
    const qsizetype dupla = resto.indexOf(u'"'), simples = resto.indexOf(u'\'');
    // Whichever quote comes first is the delimiter, so the other kind may appear inside the value.
    const QChar aspas = (simples >= 0 && (dupla < 0 || simples < dupla)) ? u'\'' : u'"';
    const qsizetype i = resto.indexOf(aspas);
    if (i < 0) return QString();
    const qsizetype f = resto.indexOf(aspas, i + 1);
    // Covers both a missing closing quote and an empty value.
    if (f <= i + 1) return QString();
    return DecodificarTextoXML(resto.mid(i + 1, f - i - 1));
}

int TLeitor::PosLast(const QString& SubStr, const QString& S) {
    int ultimo = 0;
    // Moves on by one character, so overlapping matches count: "aa" in "aaa" gives 2.
    for (qsizetype p = S.indexOf(SubStr); p >= 0; p = S.indexOf(SubStr, p + 1)) ultimo = int(p) + 1;
    return ultimo;
}
