/*
 * Describes a report's options as a table and turns the texts typed for them back into values. The
 * option functions fill an OptionField from the common start in opcao; OptionValues holds plain
 * text and parses it at each read. Its getters turn unreadable text into -1, zero or an invalid
 * date, so checkOptions has to run first to tell a mistake from a real value. Both sides read
 * months through mesdotexto, so a month that passes the check also reads back.
 */
#include "frame/forms/option_fields.h"

#include "frame/forms/record_fields.h"
#include "frame/fields/typed_fields.h"

namespace {
OptionField opcao(const QString& key, const QString& caption, OptionKind kind) {
    OptionField f;
    f.key = key;
    f.caption = caption;
    f.kind = kind;
    return f;
}
} // namespace

OptionField monthOption(const QString& key, const QString& caption) {
    return opcao(key, caption, OptionKind::Month);
}

OptionField dateOption(const QString& key, const QString& caption) {
    return opcao(key, caption, OptionKind::Date);
}

OptionField listOption(const QString& key, const QString& caption, const QStringList& items, int initial) {
    OptionField f = opcao(key, caption, OptionKind::List);
    f.items = items;
    // The position is kept as text, the form index() parses: 2 is stored as "2". It is not checked
    // against the number of items.
    f.initial = QString::number(initial);
    return f;
}

OptionField yesNoOption(const QString& key, const QString& caption, int initial, const QStringList& items) {
    OptionField f = listOption(key, caption, items, initial);
    f.kind = OptionKind::YesNo;
    return f;
}

OptionField textOption(const QString& key, const QString& caption, int width, const QString& initial) {
    OptionField f = opcao(key, caption, OptionKind::Text);
    f.width = width;
    f.initial = initial;
    return f;
}

OptionField integerOption(const QString& key, const QString& caption, int width, int initial) {
    OptionField f = opcao(key, caption, OptionKind::Integer);
    f.width = width;
    f.initial = QString::number(initial);
    return f;
}

OptionField amountOption(const QString& key, const QString& caption, const QString& initial) {
    OptionField f = opcao(key, caption, OptionKind::Amount);
    f.initial = initial;
    return f;
}

OptionField lookupOption(const QString& key, const QString& caption, int width) {
    OptionField f = opcao(key, caption, OptionKind::Lookup);
    f.width = width;
    return f;
}

OptionField workersSelectionOption(int initial, const QString& publicServants) {
    return listOption("selecao", "Seleção",
                      {"FUNCIONÁRIOS", "DIRETORES", "DOMÉSTICOS", "AVULSOS", "AUTONOMOS", "TRANSPORTADOR",
                       "ESTAGIÁRIOS", "PROFESSORES", publicServants, "TODOS"},
                      initial);
}

QDate mesdotexto(const QString& text) {
    const QStringList partes = text.trimmed().split(u'/');
    if (partes.size() != 2) return {};
    bool okmes = false, okano = false;
    const int mes = partes[0].trimmed().toInt(&okmes), ano = partes[1].trimmed().toInt(&okano);
    // "03/2024" and "3 / 2024" both give 1 March 2024. "03/24" fails on the two-digit year,
    // "13/2024" on the month, and "01/03/2024" earlier, because it splits into three parts.
    if (!okmes || !okano || partes[1].trimmed().size() != 4 || mes < 1 || mes > 12 || ano < 1900) return {};
    return QDate(ano, mes, 1);
}

int OptionValues::index(const QString& key) const {
    bool ok = false;
    const int i = text(key).toInt(&ok);
    // An empty text or an unknown key fails toInt and gives -1, which keeps "nothing chosen" apart
    // from position 0.
    return ok ? i : -1;
}

QDate OptionValues::month(const QString& key) const {
    return mesdotexto(text(key));
}

QDate OptionValues::date(const QString& key) const {
    return datadocampo(text(key)).value_or(QDate());
}

namespace {
// Wraps one text as a record so that integer() and amount() use the parsing of RecordValues, the
// type checkOptions also hands to checkTyped.
RecordValues comotexto(const QString& key, const QString& text) {
    RecordValues v;
    v.set(key, text);
    return v;
}
} // namespace

int OptionValues::integer(const QString& key) const {
    return comotexto(key, text(key)).integer(key);
}

Money OptionValues::amount(const QString& key) const {
    return comotexto(key, text(key)).amount(key);
}

Refusals checkOptions(const OptionFields& fields, const OptionValues& values) {
    Refusals r;
    RecordValues textos;
    for (const OptionField& f : fields) {
        const QString nome = f.name.isEmpty() ? f.caption : f.name;
        if (f.kind == OptionKind::Month) {
            // An empty month is refused too, since it has no slash to split on.
            if (!mesdotexto(values.text(f.key)).isValid())
                r.append(Refusal{"Mês e Ano Incorreto em " + nome.simplified(), f.key});
            continue;
        }
        // Only dates, whole numbers and amounts get a RecordField; lists, yes/no options, free
        // texts and lookup codes leave through the last else unchecked.
        RecordField campo;
        if (f.kind == OptionKind::Date)
            campo = dateField(f.key, nome);
        else if (f.kind == OptionKind::Integer)
            campo = integerField(f.key, nome, f.width);
        else if (f.kind == OptionKind::Amount)
            campo = amountField(f.key, nome);
        else
            continue;
        textos.set(f.key, values.text(f.key));
        // Checking one field per pass keeps the refusals in the table's order, with the months
        // among them. Earlier texts stay in textos, but only campo is checked.
        r += checkTyped({campo}, textos);
    }
    return r;
}
