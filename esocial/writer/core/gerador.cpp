/*
 * Builds the text of an event by appending to one growing string, with no document tree behind it.
 * wGrupo opens and closes groups and keeps the open path in TagNivel; wCampo turns a typed value
 * into text, checks its length and presence and writes the element. The CNPJ, CPF and prefixed
 * variants end up in these two. With a layout loaded, gtNivel and gtCampo also fill a positional
 * text, so a group must be written before its fields and gtAjustarRegistros comes last. Calls must
 * follow document order, since nothing is reordered later.
 */
#include "esocial/writer/core/gerador.h"

#include "esocial/writer/core/dfe_exception.h"
#include "frame/core/file_output.h"

#include <QRegularExpression>

namespace {

// The day that stands for "no date": dataHora returns it for blank input and wCampo compares with
// it to find a field empty.
const QDate datavazia(1899, 12, 30);

// The value as a date and time; a blank text or a null date is the empty date.
QDateTime dataHora(const ValorCampo& valor, const QString& tag) {
    if (const auto* d = std::get_if<QDate>(&valor)) return QDateTime(d->isValid() ? *d : datavazia, QTime(0, 0));
    if (const auto* dh = std::get_if<QDateTime>(&valor))
        return dh->isValid() ? *dh : QDateTime(datavazia, QTime(0, 0));
    if (const auto* s = std::get_if<QString>(&valor)) {
        const QString t = s->trimmed();
        if (t.isEmpty()) return QDateTime(datavazia, QTime(0, 0));
        // A format must match the whole text, so "2024-01-31" fails all three here and is read by
        // the date-only loop below, at midnight.
        for (const char* f : {"yyyy-MM-ddTHH:mm:ss", "yyyy-MM-dd HH:mm:ss", "dd/MM/yyyy HH:mm:ss"}) {
            const QDateTime r = QDateTime::fromString(t, QString::fromLatin1(f));
            if (r.isValid()) return r;
        }
        for (const char* f : {"yyyy-MM-dd", "dd/MM/yyyy"}) {
            const QDate r = QDate::fromString(t, QString::fromLatin1(f));
            if (r.isValid()) return QDateTime(r, QTime(0, 0));
        }
        // A lone time is placed on the empty date: "08:30:00" gives tcHor its time, but the date
        // kinds still count the field as empty.
        const QTime h = QTime::fromString(t, QStringLiteral("HH:mm:ss"));
        if (h.isValid()) return QDateTime(datavazia, h);
    }
    // Integers, booleans and decimals also end here, because no branch above takes them.
    throw EVktDFeException("Tag <" + tag + "> com data ou hora inválida: " + textoDoValor(valor));
}

// Gives no value for a decimal with a fraction, a text that is not a whole number or one beyond 64
// bits; wCampo then uses 0.
std::optional<qint64> inteiro(const ValorCampo& valor) {
    if (const auto* n = std::get_if<qint64>(&valor)) return *n;
    // True reads as -1, not 1.
    if (const auto* b = std::get_if<bool>(&valor)) return *b ? -1 : 0;
    if (const auto* d = std::get_if<DecimalExato>(&valor)) {
        if (!d->inteiro()) return std::nullopt;
        bool ok = false;
        const qint64 n = d->formatar(0).toLongLong(&ok);
        return ok ? std::optional(n) : std::nullopt;
    }
    if (const auto* s = std::get_if<QString>(&valor)) {
        bool ok = false;
        const qint64 n = s->trimmed().toLongLong(&ok);
        return ok ? std::optional(n) : std::nullopt;
    }
    return std::nullopt;
}

// Booleans and dates have no decimal reading; wCampo replaces the missing value with a default
// DecimalExato.
std::optional<DecimalExato> decimal(const ValorCampo& valor) {
    if (const auto* d = std::get_if<DecimalExato>(&valor)) return *d;
    if (const auto* n = std::get_if<qint64>(&valor)) return DecimalExato(*n);
    if (const auto* s = std::get_if<QString>(&valor)) return DecimalExato::ler(*s);
    return std::nullopt;
}

// wCampo calls this for every kind but uses the result only in its decimal branch, so -1 is
// harmless there. A new decimal kind needs a case in both places.
int casasDecimais(TpcnTipoCampo tipo) {
    switch (tipo) {
    case tcDe2: return 2;
    case tcDe3: return 3;
    case tcDe4: return 4;
    case tcDe6: return 6;
    case tcDe10: return 10;
    default: return -1;
    }
}

} // namespace

void TGerador::wGrupo(const QString& TAG, const QString& ID, bool Identar) {
    gtNivel(ID);
    if (!TAG.startsWith(u'/')) TagNivel += u'<' + TAG + u'>';
    // Closing a group whose name starts with "det" cuts the path from the first such entry on, so
    // an opening written with attributes, which would not equal the bare name, goes too.
    if (TAG.startsWith(u'/') && TAG.mid(1, 3) == u"det") {
        const qsizetype p = TagNivel.indexOf(QStringLiteral("<det"));
        if (p >= 0) TagNivel.truncate(p);
    } else {
        const QString abertura = u'<' + TAG.mid(1) + u'>';
        const qsizetype p = TagNivel.indexOf(abertura);
        if (p >= 0) TagNivel.remove(p, abertura.size());
    }
    // A closing tag lowers the level before it is written and an opening tag raises it afterwards,
    // so both stand in the same column and the content lies one step deeper. Callers must pass the
    // same Identar for both or the level drifts.
    if (Identar && TAG.startsWith(u'/')) --Opcoes.NivelIdentacao;
    if (Opcoes.IdentarXML)
        ArquivoFormatoXML += identacao() + u'<' + TAG + u'>' + QStringLiteral("\r\n");
    else
        ArquivoFormatoXML += u'<' + TAG + u'>';
    if (Identar && !TAG.startsWith(u'/')) ++Opcoes.NivelIdentacao;
}

// Works in three stages: the kind decides conteudo and vazio, then presence and length are
// checked, then the texts are written. vazio is not the same as a blank conteudo: an optional
// tcInt of 0 has the text "0" and still counts as empty.
void TGerador::wCampo(TpcnTipoCampo Tipo, const QString& ID_, const QString& TAG_, int min, int max, int ocorrencias,
                      const ValorCampo& valor, const QString& Descricao, bool ParseTextoXML_,
                      const QString& Atributo_) {
    const QString ID = ID_.trimmed(), TAG = TAG_.trimmed(), Atributo = Atributo_.trimmed();
    QString conteudo;
    bool vazio = false;
    const int casas = casasDecimais(Tipo);
    switch (Tipo) {
    case tcStr:
    case tcStrOrig:
    case tcNumStr: {
        conteudo = textoDoValor(valor);
        if (Tipo != tcStrOrig) conteudo = conteudo.trimmed();
        // Padding comes before the empty test, so a blank tcNumStr with min 3 becomes "000" and is
        // written as a value.
        if (Tipo == tcNumStr) conteudo = conteudo.rightJustified(min, u'0');
        vazio = conteudo.isEmpty();
        break;
    }
    case tcInt: {
        const qint64 n = inteiro(valor).value_or(0);
        conteudo = QString::number(n).rightJustified(min, u'0');
        // Zero is left out only when the field is optional; a required 0 is written, and with min
        // 3 it reads "000".
        vazio = n == 0 && ocorrencias == 0;
        break;
    }
    case tcDat:
    case tcDatCFe:
    case tcDatVcto:
    case tcDatHor: {
        const QDateTime d = dataHora(valor, TAG);
        // Only the date part is tested, so a time without a date is empty for tcDatHor as well.
        vazio = d.date() == datavazia;
        const char* formato = Tipo == tcDat      ? "yyyy-MM-dd"
                              : Tipo == tcDatCFe  ? "yyyyMMdd"
                              : Tipo == tcDatVcto ? "dd/MM/yyyy"
                                                  : "yyyy-MM-ddTHH:mm:ss";
        conteudo = d.toString(QString::fromLatin1(formato));
        break;
    }
    case tcHor:
    case tcHorCFe: {
        const QTime h = dataHora(valor, TAG).time();
        // A blank value also reads as 00:00:00, so midnight cannot be told from it and counts as
        // empty.
        vazio = h.hour() == 0 && h.minute() == 0 && h.second() == 0;
        conteudo = h.toString(Tipo == tcHor ? QStringLiteral("HH:mm:ss") : QStringLiteral("HHmmss"));
        break;
    }
    case tcDe2:
    case tcDe3:
    case tcDe4:
    case tcDe6:
    case tcDe10: {
        const DecimalExato d = decimal(valor).value_or(DecimalExato());
        // The caller's limits count digits only, and the separator takes one more place: 12.34 has
        // five characters, so a max of 4 is raised to 5 before the check below.
        if (!Opcoes.SuprimirDecimais) {
            ++min;
            ++max;
        }
        // Decimals are dropped only when the value is whole; any other value keeps its full number
        // of places.
        conteudo = Opcoes.SuprimirDecimais && d.inteiro() ? d.formatar(0) : d.formatar(casas, Opcoes.DecimalChar);
        conteudo = conteudo.rightJustified(min, u'0');
        vazio = d.zero() && ocorrencias == 0;
        break;
    }
    case tcEsp:
        conteudo = textoDoValor(valor).trimmed();
        // The alert does not stop the field: the content is written as it came.
        if (!SomenteNumeros(conteudo)) wAlerta(ID, TAG, Descricao, QStringLiteral("Conteúdo inválido"));
        vazio = textoDoValor(valor).isEmpty();
        break;
    case tcBoolStr: {
        const auto* b = std::get_if<bool>(&valor);
        // A value that is not a bool gives "false". vazio stays false, so even an optional field
        // of this kind is written.
        conteudo = b && *b ? QStringLiteral("true") : QStringLiteral("false");
        break;
    }
    case tcDatHorCFe: break;
    }

    QString alerta;
    if (ocorrencias == 1 && vazio && min > 0) alerta = QStringLiteral("Nenhum valor informado");
    if (alerta.isEmpty() && conteudo.size() < min && conteudo.size() >= 2)
        alerta = QStringLiteral("Tamanho menor que o mínimo permitido");
    // Checked last, so this message replaces an earlier one and a field leaves at most one of the
    // three.
    if (conteudo.size() > max) alerta = QStringLiteral("Tamanho maior que o máximo permitido");
    const QString passado = textoDoValor(valor);
    // The value as passed, before padding or formatting, is quoted to help find its source; a
    // missing value has nothing to quote.
    if (!alerta.isEmpty() && alerta != u"Nenhum valor informado" && !passado.isEmpty())
        alerta += " [" + passado + "]";
    wAlerta(ID, TAG, Descricao, alerta);

    // Alerts are already collected here; the XML and the positional text stay untouched by this
    // field.
    if (Opcoes.SomenteValidar) return;
    const QString atributo = Atributo.isEmpty() ? QString() : u' ' + Atributo;
    // A required empty field keeps its tag, in short or long form by TagVaziaNoFormatoResumido,
    // while an optional empty one leaves nothing in the XML.
    if (ocorrencias == 1 && vazio) {
        if (Opcoes.IdentarXML)
            ArquivoFormatoXML += identacao() +
                                 (Opcoes.TagVaziaNoFormatoResumido ? u'<' + TAG + "/>"
                                                                   : u'<' + TAG + "></" + TAG + u'>') +
                                 "\r\n";
        else
            ArquivoFormatoXML += Opcoes.TagVaziaNoFormatoResumido ? u'<' + TAG + atributo + "/>"
                                                                  : u'<' + TAG + atributo + "></" + TAG + u'>';
    } else if (!vazio) {
        // The length check used conteudo before this conversion, so characters it adds or removes
        // do not count against min and max.
        const QString texto =
            ParseTextoXML_ ? ParseTextoXML(conteudo, Opcoes.RetirarEspacos, Opcoes.RetirarAcentos) : conteudo;
        const QString campo = u'<' + TAG + atributo + u'>' + texto + "</" + TAG + u'>';
        ArquivoFormatoXML += Opcoes.IdentarXML ? identacao() + campo + "\r\n" : campo;
    }
    // The positional text gets the content without the XML conversion, and is filled even when the
    // XML left the field out.
    gtCampo(TAG, conteudo);
}

// The digit count picks the tag: 1 to 11 digits are written as CPF, none or more than 11 as CNPJ.
// Alerts never keep the number from being written.
void TGerador::wCampoCNPJCPF(const QString& ID1, const QString& ID2, const QString& CNPJCPF, bool obrigatorio,
                             bool PreencheZeros) {
    QString numero = OnlyNumber(CNPJCPF.trimmed());
    qsizetype n = numero.size();
    const int ocorrencias = obrigatorio ? 1 : 0;
    if (n == 0 || n > 11) {
        // Thirteen digits get one leading zero, and beyond 14 only the first 14 are kept. A
        // missing required number becomes 14 zeros, while a missing optional one stays blank and
        // is skipped.
        if (PreencheZeros && (obrigatorio || n > 0) && n != 14) {
            numero = numero.rightJustified(14, u'0', true);
            n = 14;
        }
        wCampo(tcStr, ID1, QStringLiteral("CNPJ"), 0, 14, ocorrencias, numero);
        if (n > 0 && !ValidarCNPJ(numero))
            wAlerta(ID1, QStringLiteral("CNPJ"), QStringLiteral("CNPJ"), QStringLiteral("Conteúdo inválido"));
    } else {
        if (PreencheZeros && n != 11) {
            numero = numero.rightJustified(11, u'0', true);
            n = 11;
        }
        wCampo(tcStr, ID2, QStringLiteral("CPF"), 0, 11, ocorrencias, numero);
        if (!ValidarCPF(numero))
            wAlerta(ID2, QStringLiteral("CPF"), QStringLiteral("CPF"), QStringLiteral("Conteúdo inválido"));
    }
    // Reached with such a length only when PreencheZeros is off, because padding always ends at 11
    // or 14.
    if (n != 0 && n != 11 && n != 14)
        wAlerta(ID1 + u'-' + ID2, QStringLiteral("CNPJ-CPF"), QStringLiteral("CNPJ/CPF"),
                QStringLiteral("Conteúdo inválido"));
}

void TGerador::wCampoCNPJ(const QString& ID, const QString& CNPJ, int cPais, bool obrigatorio) {
    // For any cPais but 1058 the number passed is ignored and an empty tag is written; min 0 keeps
    // wCampo from raising an alert for it.
    if (cPais != 1058) {
        wCampo(tcStr, ID, QStringLiteral("CNPJ"), 0, 0, 1, QString());
        return;
    }
    const QString numero = OnlyNumber(CNPJ.trimmed());
    wCampo(tcEsp, ID, QStringLiteral("CNPJ"), 14, 14, obrigatorio ? 1 : 0, numero, QStringLiteral("CNPJ(MF)"));
    if (!ValidarCNPJ(numero))
        wAlerta(ID, QStringLiteral("CNPJ"), QStringLiteral("CNPJ(MF)"), QStringLiteral("Conteúdo inválido"));
}

void TGerador::wCampoCPF(const QString& ID, const QString& CPF, int cPais, bool obrigatorio) {
    if (cPais != 1058) {
        wCampo(tcStr, ID, QStringLiteral("CPF"), 0, 0, 1, QString());
        return;
    }
    const QString numero = OnlyNumber(CPF.trimmed());
    wCampo(tcEsp, ID, QStringLiteral("CPF"), 11, 11, obrigatorio ? 1 : 0, numero, QStringLiteral("CPF"));
    if (!ValidarCPF(numero))
        wAlerta(ID, QStringLiteral("CPF"), QStringLiteral("CPF"), QStringLiteral("Conteúdo inválido"));
}

// Fills the markers of FormatoAlerta. A blank Alerta adds no line, which lets wCampo call this for
// each field without testing first. With the default format, path "<a>", ID "7", TAG "b" and
// description "x" give "TAG:<a> ID:7/b(x) - ...".
void TGerador::wAlerta(const QString& ID, const QString& TAG, const QString& Descricao, const QString& Alerta) {
    QString linha = Opcoes.FormatoAlerta;
    linha.replace(QStringLiteral("%TAGNIVEL%"), TagNivel);
    linha.replace(QStringLiteral("%TAG%"), TAG);
    linha.replace(QStringLiteral("%ID%"), ID);
    linha.replace(QStringLiteral("%MSG%"), Alerta);
    linha.replace(QStringLiteral("%DESCRICAO%"), Descricao.trimmed());
    if (!Alerta.trimmed().isEmpty()) ListaDeAlertas.append(linha);
}

// Appended as is: no escaping, no indentation and no change to TagNivel, so the caller must pass
// well-formed text.
void TGerador::wTexto(const QString& Texto) { ArquivoFormatoXML += Texto; }

void TGerador::wGrupoNFSe(const QString& TAG, const QString& ID, bool Identar) {
    // The prefix goes after the slash: with "n:", "/x" becomes "/n:x", which wGrupo still
    // recognises as a closing tag.
    wGrupo(TAG.startsWith(u'/') ? u'/' + Prefixo + TAG.mid(1) : Prefixo + TAG, ID, Identar);
}

void TGerador::wCampoNFSe(TpcnTipoCampo Tipo, const QString& ID, const QString& TAG, int min, int max,
                          int ocorrencias, const ValorCampo& valor, const QString& Descricao, bool ParseTextoXML_,
                          const QString& Atributo) {
    wCampo(Tipo, ID, Prefixo + TAG, min, max, ocorrencias, valor, Descricao, ParseTextoXML_, Atributo);
}

bool TGerador::SalvarArquivo(const QString& CaminhoArquivo, TpcnFormatoGravacao FormatoGravacao) {
    FileOutput saida(CaminhoArquivo);
    // Any format other than fgXML saves the positional text. The result is always true, as failure
    // leaves by exception.
    saida.write(paraWindows1252(FormatoGravacao == fgXML ? ArquivoFormatoXML : ArquivoFormatoTXT) + "\r\n");
    saida.commit();
    return true;
}

// Copies the layout lines marked with this ID to the positional text, once per call, so a repeated
// group gets a fresh set of records. The match is case-sensitive against the upper-case ID, so the
// layout must use capitals.
void TGerador::gtNivel(const QString& ID) {
    IDNivel = ID.toUpper();
    if (LayoutArquivoTXT.isEmpty()) return;
    for (const QString& linha : LayoutArquivoTXT)
        if (linha.contains(u'<' + IDNivel + u'>')) ArquivoFormatoTXT += linha + "\r\n";
}

void TGerador::gtCampo(const QString& Tag, const QString& ConteudoProcessado) {
    if (LayoutArquivoTXT.isEmpty()) return;
    // Replaces every open marker of this tag and drops its closing sign: "|NOME¨" with "Ana"
    // becomes "|Ana". Filled places no longer match, so a repeated group fills only its new lines.
    ArquivoFormatoTXT.replace(u'|' + Tag.toUpper() + u'¨', u'|' + ConteudoProcessado);
}

// Run once all fields are in: it erases the markers still open and ends the text without a line
// break, so a record added later would join the last line.
void TGerador::gtAjustarRegistros(const QString& ID) {
    if (LayoutArquivoTXT.isEmpty()) return;
    QStringList linhas;
    static const QRegularExpression marcador(QStringLiteral("\\|[^|¨]*¨"));
    for (QString linha : ArquivoFormatoTXT.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
        if (!linha.contains(u'|')) continue;
        linha.replace(QStringLiteral("^ID^"), ID);
        // An unfilled marker goes together with its leading bar.
        linha.remove(marcador);
        linhas << linha;
    }
    ArquivoFormatoTXT = linhas.join(QStringLiteral("\r\n"));
}
