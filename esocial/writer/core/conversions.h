#pragma once
#include "frame/data/money.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>
#include <variant>

// The small pieces under the XML writer and reader: field kinds, the basic enumerations of the writer
// and of the configuration, the lookups between values and code texts, the text routines and the time
// zone of the web-service settings.

enum TpcnTipoCampo {
    tcStr,
    tcInt,
    tcDat,
    tcDatHor,
    tcEsp,
    tcDe2,
    tcDe3,
    tcDe4,
    tcDe10,
    tcHor,
    tcDe6,
    tcDatCFe,
    tcHorCFe,
    tcDatVcto,
    tcDatHorCFe,
    tcBoolStr,
    tcStrOrig,
    tcNumStr
};

enum TpcnFormatoGravacao { fgXML, fgTXT };

// Form of issue; codes "1" to "9" in this order.
enum TpcnTipoEmissao { teNormal, teContingencia, teSCAN, teDPEC, teFSDA, teSVCAN, teSVCRS, teSVCSP, teOffLine };

// Environment: production (code "1") or restricted production (code "2").
enum TpcnTipoAmbiente { taProducao, taHomologacao };

QString TpEmisToStr(TpcnTipoEmissao valor);
TpcnTipoEmissao StrToTpEmis(bool& ok, const QString& codigo);
QString TpAmbToStr(TpcnTipoAmbiente valor);
TpcnTipoAmbiente StrToTpAmb(bool& ok, const QString& codigo);

// Lookups between a list of codes and a list of values of the same length.
// Value to code: the last position holding the value; a value not in the list gives "".
template <class E>
QString EnumeradoToStr(E valor, const QStringList& codigos, const QList<E>& valores) {
    QString r;
    for (qsizetype i = 0; i < valores.size() && i < codigos.size(); ++i)
        if (valores[i] == valor) r = codigos[i];
    return r;
}
// Code to value, letter case aside: the last matching position; none gives the first value, ok false.
template <class E>
E StrToEnumerado(bool& ok, const QString& codigo, const QStringList& codigos, const QList<E>& valores) {
    ok = false;
    E r = valores.value(0);
    for (qsizetype i = 0; i < valores.size() && i < codigos.size(); ++i)
        if (codigo.compare(codigos[i], Qt::CaseInsensitive) == 0) {
            r = valores[i];
            ok = true;
        }
    return r;
}
// Code to ordinal: the first equal code, letter case aside; none gives 0, ok false.
int StrToEnumeradoOrdinal(bool& ok, const QString& codigo, const QStringList& codigos);
// Ordinal to code ("" outside the list).
QString EnumeradoOrdinalToStr(int ordinal, const QStringList& codigos);

// An exact decimal number (any number of digits), for the decimal fields of the XML: never a binary
// floating value, so 0.125 rounds to 0.13 and 1.23456 to 1.2346 as written.
class DecimalExato {
public:
    DecimalExato() = default;
    DecimalExato(qint64 inteiro);
    DecimalExato(const Money& valor);
    // "-1234.5", "1234,5", "+7", ".5": one separator, "." or ","; anything else is no number.
    static std::optional<DecimalExato> ler(const QString& texto);

    bool negativo() const { return negativo_ && !zero(); }
    bool zero() const;
    bool inteiro() const; // no non-zero decimal
    // Rounded half away from zero to `casas` decimals, with that many decimals always written and at
    // least one integer digit; `separador` between them; no thousands separator.
    QString formatar(int casas, QChar separador = u'.') const;
    // The shortest text of the value ("123456.7", "-5", "0.125").
    QString texto() const;

private:
    bool negativo_ = false;
    QString inteiros_ = QStringLiteral("0"); // digits, no leading zeros
    QString decimais_;                       // digits, no trailing zeros
};

// The value of a field as the writer takes it.
using ValorCampo = std::variant<QString, qint64, DecimalExato, QDate, QDateTime, bool>;
ValorCampo valorCampo(const char* texto);
// The text of a value as it was passed (for the alerts).
QString textoDoValor(const ValorCampo& valor);

// The 8-bit code page of the texts (Windows-1252), by its own table: the machine's locale plays no
// part. A character outside the code page becomes "?".
QByteArray paraWindows1252(const QString& texto);
QString deWindows1252(const QByteArray& bytes);

// The XML text filter of the writer: accents (over the 8-bit code page), the five reserved characters,
// runs of blanks and line breaks (replaced by `quebraLinha`), then trimmed.
QString ParseTextoXML(const QString& texto, bool retirarEspacos = true, bool retirarAcentos = true,
                      bool substituirQuebrasLinha = true, const QString& quebraLinha = QStringLiteral(";"));
// The references "&amp;" and the rest decoded once, then "&#x..;" references; trimmed. A reference
// with a character that is no hexadecimal digit throws EVktDFeException.
QString DecodificarTextoXML(const QString& texto);

// The number left-filled with "0" to n characters, of which only the last n remain.
QString Poem_Zeros(qint64 numero, int n);
QString Poem_Zeros(const QString& texto, int n);
// Two hexadecimal digits per character; one hexadecimal number as an integer. Throw EVktDFeException
// on a character that is no hexadecimal digit.
QString HexToAscii(const QString& hex);
int Hex2Int(const QString& hex);
bool ValidarCNPJ(const QString& numero);
bool ValidarCPF(const QString& numero);
// Not empty and made of "0".."9" only.
bool SomenteNumeros(const QString& texto);
// Only the digits of the text.
QString OnlyNumber(const QString& texto);
// The tag belongs to a list written "|item1|item2|" when it begins with one of its items.
bool ExecutarAjusteTagNro(const QString& tag, const QString& lista);
// Forward search from a position (1-based; 0 when not found).
int PosEx(const QString& subtexto, const QString& texto, int posicao = 1);
template <class T>
T IIf(bool condicao, const T& verdadeiro, const T& falso) {
    return condicao ? verdadeiro : falso;
}

enum TTimeZoneModoDeteccao { tzSistema, tzPCN, tzManual };

// The time zone of the web-service calls. In manual mode the offset is typed ("-03:00") and checked;
// in the other modes it stays empty.
class TTimeZoneConf {
public:
    void Assign(const TTimeZoneConf& outra);
    TTimeZoneModoDeteccao ModoDeteccao() const { return ModoDeteccao_; }
    void setModoDeteccao(TTimeZoneModoDeteccao modo);
    QString TimeZoneStr() const { return TimeZoneStr_; }
    // Throws EVktDFeException with the first broken rule.
    void setTimeZoneStr(const QString& valor);

    // The machine's current offset from UTC, "-03:00".
    static QString deslocamentoDoSistema();

private:
    TTimeZoneModoDeteccao ModoDeteccao_ = tzSistema;
    QString TimeZoneStr_;
};
