/*
 * Turns public CSV lists into SQL statements, without touching a database itself.
 * readReferenceLists maps the files by name and hands each list to its reader, which checks the
 * lines and appends to a shared ReferenceLoad two parallel lists: the statements and the file and
 * line each came from. The first line that does not read throws std::runtime_error, so a caller
 * gets a complete load or none. The order of the readers matters where one list checks another:
 * the INSS bands come before the monthly tables, the CBO families before the occupations and the
 * CNAE classes before the subclasses.
 */
#include "db/creator/reference_lists.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTextStream>

#include <optional>
#include <stdexcept>

namespace referencelists {

namespace arquivo {
// A file is recognised by its exact name, so these strings are keys as well as names. They are
// built at program start: a static initialiser of another source file must not call names(), as
// they may still be empty then.
const QString inss = "inss_faixas.csv";
const QString irrf = "irrf_faixas.csv";
const QString reducao = "irrf_reducao_mensal.csv";
const QString mensais = "tabelas_legais_mensais.csv";
const QString ocupacoes = "cbo_ocupacoes.csv";
const QString familias = "cbo_familias.csv";
const QString subclasses = "cnae_subclasses.csv";
const QString classes = "cnae_classes.csv";
const QString paises = "paises.csv";
const QString estados = "estados.csv";
const QString motivos = "esocial_tabela19_motivos_desligamento.csv";
const QString municipios = "municipios.csv";
const QString fatores = "esocial_tabela23_fatores_de_risco.csv";
const QString partesdocorpo = "esocial_tabela13_partes_do_corpo.csv";
const QString agentesdoacidente = "esocial_tabela14_agentes_causadores_acidente.csv";
const QString agentesdadoenca = "esocial_tabela15_agentes_causadores_doenca.csv";
const QString situacoes = "esocial_tabela16_situacoes_geradoras.csv";
const QString naturezas = "esocial_tabela17_natureza_da_lesao.csv";
const QString codificacao = "esocial_tabela24_codificacao_acidente.csv";
const QString cid = "cid10.csv";
const QString errosnis = "caixa_erros_nis.csv";
} // namespace arquivo

// A name must stand here to be accepted: readReferenceLists refuses a file whose name is not in
// this list, even when a reader for it exists. The order here only sets the order of inFolder's
// result; the order of loading is fixed in readReferenceLists.
const QStringList& names() {
    static const QStringList list = {arquivo::inss,       arquivo::irrf,      arquivo::reducao, arquivo::mensais,
                                     arquivo::familias,   arquivo::ocupacoes, arquivo::classes, arquivo::subclasses,
                                     arquivo::paises,     arquivo::estados,   arquivo::motivos, arquivo::municipios,
                                     arquivo::fatores,    arquivo::partesdocorpo, arquivo::agentesdoacidente,
                                     arquivo::agentesdadoenca, arquivo::situacoes, arquivo::naturezas,
                                     arquivo::codificacao, arquivo::cid,
                                     arquivo::errosnis};
    return list;
}

// Lists that the folder does not hold are passed over in silence, so the result may be empty and
// the caller decides whether that is an error. An empty folder name has to return early, because
// QDir takes an empty path as the current directory.
QStringList inFolder(const QString& folder) {
    QStringList files;
    if (folder.isEmpty()) return files;
    const QDir dir(folder);
    for (const QString& name : names())
        if (QFileInfo(dir.filePath(name)).isFile()) files << QDir::cleanPath(dir.filePath(name));
    return files;
}

} // namespace referencelists

namespace {

using namespace referencelists;

// Splits one line, honouring double quotes: 1,"a, ""b""", gives three fields: 1, then a, "b", then
// an empty one. As it sees a single line, a quoted field cannot run over a line break; a quote
// left open takes the rest of the line, separators included.
QStringList csvFields(const QString& line, QChar separator) {
    QStringList fields;
    QString field;
    bool quoted = false;
    for (int i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (quoted) {
            // Inside quotes a doubled quote stands for one quote character; the second is skipped
            // so that it does not close the field.
            if (c == '"' && i + 1 < line.size() && line[i + 1] == '"')
                field += c, ++i;
            else if (c == '"')
                quoted = false;
            else
                field += c;
        } else if (c == '"')
            quoted = true;
        else if (c == separator)
            fields << field, field.clear();
        else
            field += c;
    }
    // The last field has no separator after it and is added here. A line ending in a separator
    // thus gets a final empty field, and an empty line gives one empty field, so the result is
    // never an empty list.
    fields << field;
    return fields;
}

// The values are written into the statement's text, not bound as parameters, so free text has to
// pass through here: D'OESTE becomes 'D''OESTE', where a single apostrophe would end the literal
// early.
QString sqlQuoted(const QString& text) {
    QString quoted = text;
    quoted.replace("'", "''");
    return "'" + quoted + "'";
}

// The refusal of a line: "<file name>, linha N: <why>".
struct Linha {
    // The name as messages show it; lerconferida gives the bare file name, without its folder.
    QString arquivo;
    int numero = 0;
    QString origem() const { return arquivo + ", linha " + QString::number(numero); }
    // Returns the exception instead of throwing it, so that the throw is visible at the place of
    // the check and the flow plainly ends there.
    std::runtime_error recusa(const QString& why) const { return std::runtime_error((origem() + ": " + why).toStdString()); }
};

// A list's rows: every line holds as many fields as the header names.
struct Lista {
    QString arquivo;
    QList<CsvRow> linhas;
    QList<int> campos; // fields of each line
};

// A value that must be filled.
QString preenchido(const Linha& linha, const CsvRow& row, const QString& coluna, const QString& legenda) {
    // value() gives an empty string for a column the file does not have, so a missing column and a
    // blank cell are refused alike. readCsv has trimmed the cell, so one holding only spaces
    // counts as blank too.
    const QString v = row.values.value(coluna);
    if (v.isEmpty()) throw linha.recusa(legenda + " em branco");
    return v;
}

// A competence "AAAA-MM", as its first day.
QDate competencia(const Linha& linha, const QString& texto) {
    // The pattern checks the shape and QDate the month: "2024-02" becomes 2024-02-01, while
    // "2024-13" fits the pattern but makes an invalid date and is refused.
    static const QRegularExpression formato("^(\\d{4})-(\\d{2})$");
    const auto m = formato.match(texto);
    const QDate d = m.hasMatch() ? QDate(m.captured(1).toInt(), m.captured(2).toInt(), 1) : QDate();
    if (!d.isValid()) throw linha.recusa("competência inválida (AAAA-MM): \"" + texto + "\"");
    return d;
}

// The result is a complete SQL literal, such as DATE '2024-02-01', to be put into a statement
// without further quoting.
QString dataSql(const QDate& d) {
    return "DATE '" + d.toString("yyyy-MM-dd") + "'";
}

// A non-negative decimal with a point and at most `casas` decimals, as a count of its smallest unit
// (1621.00 with two decimals is 162100) so that limits compare exactly, and as the text written.
struct Decimal {
    // An integer, so that "one cent above" and "equal to" are exact tests, with no binary
    // rounding.
    qint64 unidades = 0;
    QString texto;
};

// Takes no sign, comma or thousands separator, and refuses a blank. With four decimals "7.5" gives
// the fraction "5000", the count 7 * 10000 + 5000 = 75000 and the text "7.5000".
Decimal decimal(const Linha& linha, const QString& texto, int casas, const QString& legenda) {
    // Twelve whole digits and six decimals make at most 18 digits, which fit a qint64. The pattern
    // also caps `casas`: a caller asking for more than six decimals would still have longer
    // fractions refused.
    static const QRegularExpression formato("^(\\d{1,12})(?:\\.(\\d{1,6}))?$");
    const auto m = formato.match(texto);
    if (!m.hasMatch() || m.captured(2).size() > casas)
        throw linha.recusa(legenda + " inválido (número com ponto decimal e até " + QString::number(casas) +
                           " casas): \"" + texto + "\"");
    Decimal d;
    // Zeros are added on the right: ".5" with two decimals is 50 cents, not 5.
    const QString fracao = m.captured(2).leftJustified(casas, '0');
    d.unidades = m.captured(1).toLongLong();
    for (int i = 0; i < casas; ++i)
        d.unidades *= 10;
    d.unidades += fracao.isEmpty() ? 0 : fracao.toLongLong();
    // The text is rebuilt from the checked digits with all its decimals, so "0.5" and "0.50" come
    // out the same; lerreducao relies on this when it compares months as text.
    d.texto = m.captured(1) + (casas > 0 ? "." + fracao : QString());
    return d;
}

// A percentage with four decimals, so 100 % is 100 * 10000 = 1000000 units; exactly 100 is
// accepted and 100.0001 is not.
Decimal aliquota(const Linha& linha, const QString& texto) {
    const Decimal d = decimal(linha, texto, 4, "alíquota");
    if (d.unidades > 100 * 10000) throw linha.recusa("alíquota acima de 100 %: \"" + texto + "\"");
    return d;
}

// Only the capital letters pass; a blank cell or a missing column arrives as an empty string and
// is refused.
QString simnao(const Linha& linha, const QString& texto, const QString& legenda) {
    if (texto != "S" && texto != "N") throw linha.recusa(legenda + " deve ser S ou N: \"" + texto + "\"");
    return texto;
}

// The length must match exactly because leading zeros belong to the code: with two digits "01"
// passes and "1" does not. The code goes back as text, zeros kept.
QString codigo(const Linha& linha, const QString& texto, int digitos, const QString& legenda) {
    static const QRegularExpression algarismos("^\\d+$");
    if (texto.size() != digitos || !algarismos.match(texto).hasMatch())
        throw linha.recusa(legenda + " inválido (" + QString::number(digitos) + " algarismos): \"" + texto + "\"");
    return texto;
}

// A text that is too long is refused, not cut, so a row never holds a shortened name without
// notice.
QString texto(const Linha& linha, const CsvRow& row, const QString& coluna, int tamanho, const QString& legenda) {
    const QString v = preenchido(linha, row, coluna, legenda);
    if (v.size() > tamanho) throw linha.recusa(legenda + " com mais de " + QString::number(tamanho) + " caracteres");
    return v;
}

// A part of a competence's legal tables is written unless it was typed in its registry.
QString senaodigitada(const QString& parte, const QDate& mes, const QString& comandos) {
    // The test runs in the server, together with the writing, as this code never reads the
    // database. The result is procedural SQL that is valid only inside an EXECUTE BLOCK, and
    // `comandos` must hold complete commands, each with its semicolon.
    return "IF (NOT EXISTS (SELECT 1 FROM tabeladigitada WHERE tabela = " + sqlQuoted(parte) +
           " AND competencia = " + dataSql(mes) + ")) THEN\nBEGIN\n" + comandos + "END\n";
}

// ---- the legal tables by competence ---------------------------------------------------------------

struct Faixa {
    // Kept with the band because the checks between bands run after the whole file was read and
    // still have to name the line at fault.
    Linha linha;
    int numero = 0;
    // `ate` belongs to the band itself: the next one starts a cent later. `deducao` is filled only
    // for a table read with deductions; without them its text stays empty and must not be written.
    Decimal de, ate, aliquota, deducao;
    bool semlimite = false; // the income tax's last band: no upper limit
};

using Faixas = QMap<QDate, QMap<int, Faixa>>;

// The bands of a file by competence, each competence's bands numbered from 1 with no gap, each starting
// a cent above the limit of the one below it (the first at 0) and ending above its start.
Faixas lerfaixas(const Lista& lista, int maximo, bool deducao, QHash<QDate, QString>* progressiva) {
    // Works in two passes: first each line by itself, then each month's bands as a chain. A
    // `maximo` of 0 sets no limit to their number, `deducao` asks for the deduction column and
    // allows a blank limit, and a null `progressiva` leaves that column unread.
    Faixas faixas;
    for (const CsvRow& row : lista.linhas) {
        const Linha linha{lista.arquivo, row.line};
        const QDate mes = competencia(linha, row.values.value("competencia"));
        Faixa f;
        f.linha = linha;
        bool ok = false;
        f.numero = row.values.value("faixa").toInt(&ok);
        if (!ok || f.numero < 1) throw linha.recusa("número da faixa inválido: \"" + row.values.value("faixa") + "\"");
        if (maximo > 0 && f.numero > maximo)
            throw linha.recusa("a tabela tem no máximo " + QString::number(maximo) + " faixas");
        // The lookup creates the month's entry when it is new. It cannot stay empty, since the
        // loop either stores the band further down or throws; escreverfaixas counts on this when
        // it takes a month's first band.
        if (faixas[mes].contains(f.numero)) throw linha.recusa("faixa repetida na competência");
        f.de = decimal(linha, row.values.value("de"), 2, "início da faixa");
        const QString ate = row.values.value("ate");
        // A blank limit is accepted only in a table with deductions; in the other it goes on to
        // decimal(), which refuses it.
        f.semlimite = ate.isEmpty() && deducao;
        // An open band gets a limit of 999999999.00. The count, in cents, and the text must stay
        // the same amount: the checks below use the first and the statement the second.
        f.ate = f.semlimite ? Decimal{99999999900, "999999999.00"} : decimal(linha, ate, 2, "limite da faixa");
        f.aliquota = aliquota(linha, row.values.value("aliquota"));
        if (deducao) f.deducao = decimal(linha, row.values.value("parcela_deduzir"), 2, "parcela a deduzir");
        if (progressiva) {
            const QString p = simnao(linha, row.values.value("progressiva"), "progressiva");
            // The first line of a month settles its answer, and a later line of the same month
            // that differs is refused.
            if (progressiva->contains(mes) && progressiva->value(mes) != p)
                throw linha.recusa("a competência tem faixas progressivas e não progressivas");
            progressiva->insert(mes, p);
        }
        faixas[mes][f.numero] = f;
    }
    // The lines of a file may come in any order, so the chain can be checked only once all are in;
    // the maps then give the months by date and the bands by number.
    for (auto mes = faixas.cbegin(); mes != faixas.cend(); ++mes) {
        int esperada = 1;
        const Faixa* anterior = nullptr;
        for (const Faixa& f : mes.value()) {
            if (f.numero != esperada) throw f.linha.recusa("falta a faixa " + QString::number(esperada) + " da competência");
            // With a limit of 1000.00 (100000 cents) the next band must start at 100001, that is
            // 1000.01, so no amount falls between two bands or into both.
            const qint64 inicio = anterior ? anterior->ate.unidades + 1 : 0;
            // Tested before the start, so that the refusal names the open band as the cause and
            // not the band after it, whose start could not fit in any case.
            if (anterior && anterior->semlimite) throw anterior->linha.recusa("só a última faixa pode ficar sem limite");
            // The expected start is shown in the file's own form: 100005 cents become "1000" and
            // "5" padded to "05", so 1000.05.
            if (f.de.unidades != inicio)
                throw f.linha.recusa("a faixa deve começar em " + QString::number(inicio / 100) + "." +
                                     QString::number(inicio % 100).rightJustified(2, '0') +
                                     (anterior ? ", um centavo acima do limite da anterior" : ""));
            // A limit equal to the start is refused as well, so a band is never a single amount.
            if (f.ate.unidades <= f.de.unidades) throw f.linha.recusa("o limite da faixa não está acima do seu início");
            anterior = &f;
            ++esperada;
        }
    }
    return faixas;
}

// `tabela` is both the table's name and the prefix of its columns: "ins" gives insmac, insfxa,
// insval and insper, and "irf" has irfded besides. A month becomes one block, so its bands are
// replaced together or, when the month was typed, left alone together.
void escreverfaixas(ReferenceLoad& carga, const Faixas& faixas, const QString& tabela, bool deducao) {
    for (auto mes = faixas.cbegin(); mes != faixas.cend(); ++mes) {
        // Removes the bands beyond the new count: a month that had four and now has three loses
        // the fourth, while the first three are updated in place. The deletion sits in the guarded
        // part, so it spares a typed month.
        QString comandos = "  DELETE FROM " + tabela + " WHERE " + tabela + "mac = " + dataSql(mes.key()) + " AND " +
                           tabela + "fxa > " + QString::number(mes.value().size()) + ";\n";
        for (const Faixa& f : mes.value()) {
            // Only the upper limit is stored. A band's start follows from the limit before it,
            // which holds because lerfaixas has checked that there are no gaps.
            comandos += "  UPDATE OR INSERT INTO " + tabela + " (" + tabela + "mac, " + tabela + "fxa, " + tabela +
                        "val, " + tabela + "per" + (deducao ? ", " + tabela + "ded" : QString()) + ") VALUES (" +
                        dataSql(mes.key()) + ", " + QString::number(f.numero) + ", " + f.ate.texto + ", " +
                        f.aliquota.texto + (deducao ? ", " + f.deducao.texto : QString()) + ") MATCHING (" + tabela +
                        "mac, " + tabela + "fxa);\n";
        }
        // A table other than "ins" is taken as the income tax's, so a third table would need a
        // case of its own here.
        carga.statements << "EXECUTE BLOCK AS\nBEGIN\n" +
                                senaodigitada(tabela == "ins" ? parte::inss : parte::irrf, mes.key(), comandos) + "END";
        // One block covers several lines of the file; the line of the month's lowest band stands
        // for all of them.
        carga.origins << mes.value().first().linha.origem();
    }
}

// The months are gathered first and written afterwards, because the comparison with the month
// before needs them in date order, whatever the order of the file.
void lerreducao(ReferenceLoad& carga, const Lista& lista) {
    struct Reducao {
        Linha linha;
        // The four amounts as they stand in the statement, which serve also as the key for telling
        // whether the law changed.
        QString valores;
    };
    QMap<QDate, Reducao> meses;
    for (const CsvRow& row : lista.linhas) {
        const Linha linha{lista.arquivo, row.line};
        const QDate mes = competencia(linha, row.values.value("competencia"));
        if (meses.contains(mes)) throw linha.recusa("competência repetida");
        const Decimal isento = decimal(linha, row.values.value("isencao_ate"), 2, "limite de isenção");
        // The amount must read as a number, but it is not stored.
        decimal(linha, row.values.value("reducao_maxima_isencao"), 2, "redução máxima");
        const Decimal limite = decimal(linha, row.values.value("faixa_ate"), 2, "limite da redução");
        const Decimal constante = decimal(linha, row.values.value("constante"), 2, "parcela fixa");
        const Decimal fator = decimal(linha, row.values.value("fator"), 6, "fator");
        if (limite.unidades < isento.unidades) throw linha.recusa("o limite da redução está abaixo do limite de isenção");
        meses[mes] = {linha, isento.texto + ", " + limite.texto + ", " + constante.texto + ", " + fator.texto};
    }
    // The calculation takes the latest row on or before its month: a row is written where the law changed.
    QString anterior;
    for (auto m = meses.cbegin(); m != meses.cend(); ++m) {
        // With months A, A, B only the first and the third are written. The comparison is with the
        // last row written, so a later return to A is written again.
        if (m.value().valores == anterior) continue;
        anterior = m.value().valores;
        carga.statements << "EXECUTE BLOCK AS\nBEGIN\n" +
                                senaodigitada(parte::reducao, m.key(),
                                              "  UPDATE OR INSERT INTO irr (irrmac, irrisn, irrlim, irrcon, irrfat) VALUES (" +
                                                  dataSql(m.key()) + ", " + m.value().valores + ") MATCHING (irrmac);\n") +
                                "END";
        carga.origins << m.value().linha.origem();
    }
}

// `inss` is null when the band file is not in this load; the ceiling is then not compared, nor is
// it for a month the band file lacks.
void lermensais(ReferenceLoad& carga, const Lista& lista, const Faixas* inss) {
    QSet<QDate> vistos;
    for (const CsvRow& row : lista.linhas) {
        const Linha linha{lista.arquivo, row.line};
        const QDate mes = competencia(linha, row.values.value("competencia"));
        if (vistos.contains(mes)) throw linha.recusa("competência repetida");
        vistos << mes;
        // The blank is refused before the number is read, so the message says that the value is
        // missing and not that its form is wrong.
        const Decimal minimo = decimal(linha, preenchido(linha, row, "salario_minimo", "salário mínimo"), 2, "salário mínimo");
        const Decimal teto = decimal(linha, preenchido(linha, row, "inss_teto", "teto do INSS"), 2, "teto do INSS");
        const Decimal dependente = decimal(linha, preenchido(linha, row, "irrf_deducao_dependente", "dedução por dependente"),
                                           2, "dedução por dependente");
        const QString simplificado = row.values.value("irrf_desconto_simplificado");
        // This amount may be blank, unlike the others of the line, and is then written as 0.00,
        // not as NULL.
        const Decimal desconto =
            simplificado.isEmpty() ? Decimal{0, "0.00"} : decimal(linha, simplificado, 2, "desconto simplificado");
        // The flag is only checked to be S or N; nothing is written from it.
        simnao(linha, row.values.value("irrf_reducao"), "redução do imposto (irrf_reducao)");
        const Decimal cota = decimal(linha, preenchido(linha, row, "salario_familia_cota", "cota do salário-família"), 2,
                                     "cota do salário-família");
        const Decimal limite = decimal(linha, preenchido(linha, row, "salario_familia_limite", "limite do salário-família"),
                                       2, "limite do salário-família");
        // The ceiling is the INSS table's last limit, which the calculation reads: both files must agree.
        if (inss && inss->contains(mes) && inss->value(mes).last().ate.unidades != teto.unidades)
            throw linha.recusa("o teto do INSS (" + teto.texto + ") difere do limite da última faixa de " +
                               QString(arquivo::inss) + " (" + inss->value(mes).last().ate.texto + ")");
        const QString d = dataSql(mes);
        // Three parts in one block, each with its own test, as each can be typed by itself. They
        // share one row of ime per month but set different columns, so a typed minimum wage stays
        // while the other parts are updated. The file has one limit and one quota for the family
        // allowance, and both pairs of columns receive them.
        carga.statements << "EXECUTE BLOCK AS\nBEGIN\n" +
                                senaodigitada(parte::salariominimo, mes,
                                              "  UPDATE OR INSERT INTO ime (indmac, indsal) VALUES (" + d + ", " +
                                                  minimo.texto + ") MATCHING (indmac);\n") +
                                senaodigitada(parte::salariofamilia, mes,
                                              "  UPDATE OR INSERT INTO ime (indmac, indsf1, indqt1, indsf2, indqt2) VALUES (" +
                                                  d + ", " + limite.texto + ", " + cota.texto + ", " + limite.texto +
                                                  ", " + cota.texto + ") MATCHING (indmac);\n") +
                                senaodigitada(parte::complementoirrf, mes,
                                              "  UPDATE OR INSERT INTO ime (indmac, indirf, indvad, indlva) VALUES (" + d +
                                                  ", " + dependente.texto + ", " + desconto.texto +
                                                  ", NULL) MATCHING (indmac);\n") +
                                "END";
        carga.origins << linha.origem();
    }
}

// ---- the lists by code ------------------------------------------------------------------------------

void escrever(ReferenceLoad& carga, const Linha& linha, const QString& comando) {
    // Adds the statement and its origin together: the two lists are matched by position, so adding
    // to just one would make every later statement point to a wrong line.
    carga.statements << comando;
    carga.origins << linha.origem();
}

// Goes through the whole file for the form of the codes and for repeats. Some callers ignore the
// set and call it only for these checks, after which they read the column `codigo` again without
// testing it.
QSet<QString> codigos(const Lista& lista, int digitos, const QString& legenda) {
    QSet<QString> c;
    for (const CsvRow& row : lista.linhas) {
        const Linha linha{lista.arquivo, row.line};
        const QString v = codigo(linha, row.values.value("codigo"), digitos, legenda);
        if (c.contains(v)) throw linha.recusa("código repetido: \"" + v + "\"");
        c << v;
    }
    return c;
}

// A code's parent (the CBO family, the CNAE class) is the code's first digits: the column, when
// given, must say the same, and the parent list, when it was read, must hold it.
struct Pai {
    // The column of the child's list that repeats the parent code; the file may lack it or leave
    // it blank.
    QString coluna;
    QString nome;
    int digitos;
    // The value of `digitos` in words, for the message only; the two must be changed together.
    QString digitosporextenso;
    QString arquivo;
};

// With four digits the code "123456" belongs to "1234", and a column saying "1235" is refused. A
// null `pais` means that the parent list was not given, and then only the column is compared.
void conferirpai(const Linha& linha, const CsvRow& row, const QString& c, const Pai& pai, const QSet<QString>* pais) {
    const QString dito = row.values.value(pai.coluna);
    const QString devido = c.left(pai.digitos);
    if (!dito.isEmpty() && dito != devido)
        throw linha.recusa(QString("a %1 \"%2\" não é a dos %3 primeiros algarismos do código")
                               .arg(pai.nome, dito, pai.digitosporextenso));
    if (pais && !pais->contains(devido))
        throw linha.recusa(QString("%1 %2 ausente de %3").arg(pai.nome, devido, pai.arquivo));
}

void lerocupacoes(ReferenceLoad& carga, const Lista& lista, const QSet<QString>* familias) {
    // Called for its checks alone. Once the codes are known to have six digits, the split below is
    // exact: "123456" is stored as cbocod '1234' and cbocro '56', and whole in codigo.
    codigos(lista, 6, "código da CBO");
    for (const CsvRow& row : lista.linhas) {
        const Linha linha{lista.arquivo, row.line};
        const QString c = row.values.value("codigo");
        // In capitals, as the registries keep names and as their searches compare what is typed.
        const QString nome = texto(linha, row, "titulo", 200, "título da ocupação").toUpper();
        conferirpai(linha, row, c, {"familia", "família", 4, "quatro", arquivo::familias}, familias);
        escrever(carga, linha,
                 "UPDATE OR INSERT INTO cbo (codigo, cbocod, cbocro, cbonom) VALUES (" + sqlQuoted(c) + ", " +
                     sqlQuoted(c.left(4)) + ", " + sqlQuoted(c.mid(4)) + ", " + sqlQuoted(nome) + ") MATCHING (codigo)");
    }
}

// Follows the same steps as lerocupacoes, with seven digits and the class in the first five:
// "1234567" belongs to "12345". The code is stored whole, and the class itself is checked but not
// written.
void lersubclasses(ReferenceLoad& carga, const Lista& lista, const QSet<QString>* classes) {
    codigos(lista, 7, "código da subclasse CNAE");
    for (const CsvRow& row : lista.linhas) {
        const Linha linha{lista.arquivo, row.line};
        const QString c = row.values.value("codigo");
        const QString nome = texto(linha, row, "descricao", 200, "descrição da subclasse").toUpper();
        conferirpai(linha, row, c, {"classe", "classe", 5, "cinco", arquivo::classes}, classes);
        escrever(carga, linha,
                 "UPDATE OR INSERT INTO cna (cnacod, cnanom) VALUES (" + sqlQuoted(c) + ", " + sqlQuoted(nome) +
                     ") MATCHING (cnacod)");
    }
}

// The code is stored as a number, so "0132" becomes 132. Repeats can still be found by comparing
// texts, because with a fixed length of four digits no two texts give the same number.
void lerpaises(ReferenceLoad& carga, const Lista& lista) {
    QSet<QString> vistos;
    for (const CsvRow& row : lista.linhas) {
        const Linha linha{lista.arquivo, row.line};
        const QString bacen = codigo(linha, row.values.value("codigo_bacen"), 4, "código BACEN do país");
        if (vistos.contains(bacen)) throw linha.recusa("código repetido: \"" + bacen + "\"");
        vistos << bacen;
        // "0000" has the right form and passes codigo(), so it has to be refused here.
        if (bacen.toInt() < 1) throw linha.recusa("código BACEN do país inválido: \"" + bacen + "\"");
        const QString nome = texto(linha, row, "nome", 60, "nome do país");
        const QString esocial = row.values.value("codigo_esocial");
        // Called only for its refusal. The code may be blank, and is then stored as NULL.
        if (!esocial.isEmpty()) codigo(linha, esocial, 3, "código eSocial do país");
        // The nationality (nacion) is the user's: the list has none, and a load leaves it as it is.
        escrever(carga, linha,
                 "UPDATE OR INSERT INTO paises (codigo, nome, codeso) VALUES (" + QString::number(bacen.toInt()) + ", " +
                     sqlQuoted(nome) + ", " + (esocial.isEmpty() ? QString("NULL") : sqlQuoted(esocial)) +
                     ") MATCHING (codigo)");
    }
}

void lerestados(ReferenceLoad& carga, const Lista& lista) {
    // The abbreviation must already be in capitals; it is not converted here, unlike the one
    // lermunicipios takes.
    static const QRegularExpression sigla("^[A-Z]{2}$");
    QSet<QString> vistos;
    for (const CsvRow& row : lista.linhas) {
        const Linha linha{lista.arquivo, row.line};
        const QString c = codigo(linha, row.values.value("codigo_uf"), 2, "código IBGE do estado");
        if (vistos.contains(c)) throw linha.recusa("código repetido: \"" + c + "\"");
        vistos << c;
        const QString uf = row.values.value("uf");
        if (!sigla.match(uf).hasMatch()) throw linha.recusa("sigla do estado inválida: \"" + uf + "\"");
        escrever(carga, linha,
                 "UPDATE OR INSERT INTO uf (codigo, nome) VALUES (" + QString::number(c.toInt()) + ", " + sqlQuoted(uf) +
                     ") MATCHING (codigo)");
    }
}

// The description keeps the capitals and small letters of the file, and the code stays text, so
// "01" keeps its zero.
void lermotivos(ReferenceLoad& carga, const Lista& lista) {
    codigos(lista, 2, "código do motivo");
    for (const CsvRow& row : lista.linhas) {
        const Linha linha{lista.arquivo, row.line};
        const QString nome = texto(linha, row, "descricao", 300, "descrição do motivo");
        escrever(carga, linha,
                 "UPDATE OR INSERT INTO cre (codigo, descricao) VALUES (" + sqlQuoted(row.values.value("codigo")) + ", " +
                     sqlQuoted(nome) + ") MATCHING (codigo)");
    }
}

// The eSocial table of environmental risk factors: `codigo` the hierarchical code ("01", "01.01",
// "01.01.001": groups of two digits, then of three), `descricao`, and `nivel` (1 for a group, up to 4) or,
// without that column, the number of parts of the code. Each code is both the row's place in the tree
// (conta) and the factor's code (matriz); codigo numbers the rows in the table's order.
void lerfatores(ReferenceLoad& carga, const Lista& lista) {
    // Two digits and then up to three groups of two or three digits, each after a dot, so a code
    // has from one to four parts.
    static const QRegularExpression formato("^\\d{2}(\\.\\d{2,3}){0,3}$");
    QSet<QString> vistos;
    int numero = 0;
    for (const CsvRow& row : lista.linhas) {
        const Linha linha{lista.arquivo, row.line};
        const QString c = row.values.value("codigo");
        if (!formato.match(c).hasMatch()) throw linha.recusa("código do fator de risco inválido: \"" + c + "\"");
        if (vistos.contains(c)) throw linha.recusa("código repetido: \"" + c + "\"");
        vistos << c;
        // The depth is the number of dots plus one: "01.01.001" has two dots and is at level 3.
        // The pattern allows three dots at most, so the result stays within 1 to 4.
        int nivel = int(c.count('.')) + 1;
        // The column counts as present once the header names it. A blank cell is then refused; it
        // does not fall back on the number of parts.
        if (row.values.contains("nivel")) {
            bool ok = false;
            nivel = row.values.value("nivel").toInt(&ok);
            if (!ok || nivel < 1 || nivel > 4)
                throw linha.recusa("nível inválido (1 a 4): \"" + row.values.value("nivel") + "\"");
        }
        const QString descricao = texto(linha, row, "descricao", 400, "descrição do fator de risco");
        // The row is found by its place in the tree, conta, and takes its codigo from the position
        // in this file, so a list in another order renumbers the rows it updates.
        escrever(carga, linha,
                 "UPDATE OR INSERT INTO fra (codigo, conta, matriz, nivel, descricao) VALUES (" +
                     QString::number(++numero) + ", " + sqlQuoted(c) + ", " + sqlQuoted(c) + ", " +
                     QString::number(nivel) + ", " + sqlQuoted(descricao) + ") MATCHING (conta)");
    }
}

// An option list of the work-accident communications (catopc): the eSocial tables of the parts of the body
// (13, 'PCA'), the agents of an accident and of a disease (14 and 15, both 'ACA'), the situations that caused
// it (16, 'SGA') and the natures of the injury (17, 'NLE'): `codigo` (digits, up to 10) and `descricao`.
void leropcoesdacat(ReferenceLoad& carga, const Lista& lista, const QString& opcao, QSet<QString>& vistos) {
    static const QRegularExpression formato("^\\d{1,10}$");
    for (const CsvRow& row : lista.linhas) {
        const Linha linha{lista.arquivo, row.line};
        const QString c = row.values.value("codigo");
        if (!formato.match(c).hasMatch()) throw linha.recusa("código inválido (até 10 algarismos): \"" + c + "\"");
        // `vistos` is shared by all the option lists, because two of them write under 'ACA': a
        // code found in both would make the second overwrite the first. The option has letters
        // only and the code digits only, so joining them cannot mix up two pairs.
        if (vistos.contains(opcao + c)) throw linha.recusa("código repetido: \"" + c + "\"");
        vistos << opcao + c;
        const QString descricao = texto(linha, row, "descricao", 250, "descrição");
        escrever(carga, linha,
                 "UPDATE OR INSERT INTO catopc (codigo, catcod, catdsc) VALUES (" + sqlQuoted(opcao) + ", " +
                     sqlQuoted(c) + ", " + sqlQuoted(descricao) + ") MATCHING (codigo, catcod)");
    }
}

// The eSocial table of the coding of work accidents (24): `codigo` ("1.0.01") and `descricao`, into cdat.
void lercodificacao(ReferenceLoad& carga, const Lista& lista) {
    // Groups of digits with single dots between them; a dot at either end or two together do not
    // match. The pattern sets no length, which is why the size is tested apart.
    static const QRegularExpression formato("^\\d+(\\.\\d+)*$");
    QSet<QString> vistos;
    for (const CsvRow& row : lista.linhas) {
        const Linha linha{lista.arquivo, row.line};
        const QString c = row.values.value("codigo");
        if (c.size() > 10 || !formato.match(c).hasMatch())
            throw linha.recusa("código do acidente inválido: \"" + c + "\"");
        if (vistos.contains(c)) throw linha.recusa("código repetido: \"" + c + "\"");
        vistos << c;
        const QString descricao = texto(linha, row, "descricao", 250, "descrição do acidente");
        escrever(carga, linha,
                 "UPDATE OR INSERT INTO cdat (codigo, descricao) VALUES (" + sqlQuoted(c) + ", " + sqlQuoted(descricao) +
                     ") MATCHING (codigo)");
    }
}

// The CID-10: `codigo` (a category "A00" or a subcategory "A00.0" or "A000"), `descricao` and, optional,
// `nivel` (0 a group of diseases, 1 a disease). Without the column, a category that has subcategories in
// the file is a group and every other code a disease, so that a certificate names the disease itself.
void lercid(ReferenceLoad& carga, const Lista& lista) {
    static const QRegularExpression formato("^[A-Z]\\d{2}(\\.?\\d)?$");
    // `comsubcategoria` holds the three-character categories for which the file has a longer code.
    // It takes a pass of its own, as a subcategory may stand anywhere after its category and the
    // level is needed when the category is written.
    QSet<QString> vistos, comsubcategoria;
    for (const CsvRow& row : lista.linhas) {
        const Linha linha{lista.arquivo, row.line};
        // Converted before the test, so "a00" is accepted, and repeats are found whatever the
        // case. The second pass must convert in the same way, or its lookups would miss.
        const QString c = row.values.value("codigo").toUpper();
        if (!formato.match(c).hasMatch()) throw linha.recusa("código da CID-10 inválido: \"" + c + "\"");
        if (vistos.contains(c)) throw linha.recusa("código repetido: \"" + c + "\"");
        vistos << c;
        if (c.size() > 3) comsubcategoria << c.left(3);
    }
    for (const CsvRow& row : lista.linhas) {
        const Linha linha{lista.arquivo, row.line};
        const QString c = row.values.value("codigo").toUpper();
        // In a file with A00, A00.0 and A01, A00 is a group (0), while A00.0 and A01 are diseases
        // (1): A01 has no subcategory and must itself be usable.
        int nivel = c.size() == 3 && comsubcategoria.contains(c) ? 0 : 1;
        // A level given by the file takes the place of the one worked out, and a blank cell in
        // that column is refused.
        if (row.values.contains("nivel")) {
            bool ok = false;
            nivel = row.values.value("nivel").toInt(&ok);
            if (!ok || nivel < 0 || nivel > 1)
                throw linha.recusa("nível inválido (0 grupo, 1 doença): \"" + row.values.value("nivel") + "\"");
        }
        const QString descricao = texto(linha, row, "descricao", 250, "descrição da doença");
        escrever(carga, linha,
                 "UPDATE OR INSERT INTO cid (cidcod, ciddsc, cidniv) VALUES (" + sqlQuoted(c) + ", " +
                     sqlQuoted(descricao) + ", " + QString::number(nivel) + ") MATCHING (cidcod)");
    }
}

// The texts of the NIS-PIS registration's return codes: `codigo` (an error code of four characters or a
// field code of six), `descricao` and, optional, `acao` (what to do).
void lererrosnis(ReferenceLoad& carga, const Lista& lista) {
    QSet<QString> vistos;
    for (const CsvRow& row : lista.linhas) {
        const Linha linha{lista.arquivo, row.line};
        // Only the length is limited, to six characters; letters are accepted, so the code is kept
        // as text.
        const QString c = texto(linha, row, "codigo", 6, "código do retorno");
        if (vistos.contains(c)) throw linha.recusa("código repetido: \"" + c + "\"");
        vistos << c;
        const QString descricao = texto(linha, row, "descricao", 300, "descrição do código");
        // May be blank or absent, and is then written as an empty text, not as NULL.
        const QString acao = row.values.value("acao");
        if (acao.size() > 300) throw linha.recusa("ação com mais de 300 caracteres");
        escrever(carga, linha,
                 "UPDATE OR INSERT INTO errosnis (codigo, descricao, acao) VALUES (" + sqlQuoted(c) + ", " +
                     sqlQuoted(descricao) + ", " + sqlQuoted(acao) + ") MATCHING (codigo)");
    }
}

// The IBGE list: "municipios.csv" (codigo_ibge, nome, codigo_uf, ...) with "estados.csv"
// (codigo_uf, uf, ...) beside it for the state abbreviations, or a column uf of its own.
void lermunicipios(ReferenceLoad& carga, const QString& file) {
    // Abbreviation by state code. It stays empty when no states file lies beside the list, and
    // each row's own column `uf` is used instead.
    QHash<QString, QString> stateOf;
    // Looked for in the folder of the municipalities file itself, whether or not a states list is
    // part of the load.
    const QString statesFile = QFileInfo(file).dir().filePath(arquivo::estados);
    if (QFileInfo::exists(statesFile))
        for (const CsvRow& row : readCsv(statesFile, {"codigo_uf", "uf"}))
            stateOf[row.values.value("codigo_uf")] = row.values.value("uf");
    int municipios = 0;
    for (const CsvRow& row : readCsv(file, {"codigo_ibge", "nome"})) {
        // Shows the path as it was given, not the bare file name, since this file may have a name
        // of the user's choice.
        const auto refuse = [&](const QString& why) {
            return std::runtime_error((file + ", linha " + QString::number(row.line) + ": " + why).toStdString());
        };
        const QString code = row.values.value("codigo_ibge");
        // The length is tested first, and the conversion runs only on a text of seven characters;
        // it clears `ok` when they do not form a number.
        bool ok = code.size() == 7;
        const qlonglong numero = ok ? code.toLongLong(&ok) : 0;
        if (!ok) throw refuse("código do IBGE inválido (7 algarismos): \"" + code + "\"");
        const QString name = row.values.value("nome").toUpper();
        if (name.isEmpty()) throw refuse("nome do município em branco");
        if (name.size() > 60) throw refuse("nome do município com mais de 60 caracteres");
        // The row's own `uf` is the default: it serves when the state code is not in the map. A
        // blank result is accepted, and only an abbreviation of more than two letters is refused.
        const QString state = stateOf.value(row.values.value("codigo_uf"), row.values.value("uf")).toUpper();
        if (state.size() > 2) throw refuse("UF inválida: \"" + state + "\"");
        carga.statements << "update or insert into cmu (cmucod, cmunom, cmuest) values (" + QString::number(numero) +
                                ", " + sqlQuoted(name) + ", " + sqlQuoted(state) + ") matching (cmucod)";
        carga.origins << file + ", linha " + QString::number(row.line);
        ++municipios;
    }
    // readCsv accepts a file with nothing but its header, so the empty list is refused here.
    if (municipios == 0) throw std::runtime_error(("Nenhum município em " + file).toStdString());
}

// Every line of a list holds the header's fields, no more and no fewer.
Lista lerconferida(const QString& file, const QStringList& colunas) {
    // readCsv is lenient about the number of fields; this is where it becomes strict. A comma in
    // an unquoted name, for instance, adds a field and would shift the values after it into the
    // wrong columns.
    Lista l;
    l.arquivo = QFileInfo(file).fileName();
    l.linhas = readCsv(file, colunas, l.arquivo);
    for (const CsvRow& row : l.linhas)
        if (row.fields != row.headerFields)
            throw Linha{l.arquivo, row.line}.recusa("a linha tem " + QString::number(row.fields) +
                                                    " campos e o cabeçalho " + QString::number(row.headerFields));
    // A list with only its header is taken as a damaged file, not as an order to load nothing.
    if (l.linhas.isEmpty()) throw std::runtime_error((l.arquivo + ": nenhuma linha além do cabeçalho").toStdString());
    return l;
}

} // namespace

// Gives each line as values by column name, in the order of the file. It throws when the file
// cannot be opened or the header lacks a required column; a file without data lines gives an empty
// list, which the callers judge.
QList<CsvRow> readCsv(const QString& file, const QStringList& required, const QString& shownName) {
    const QString shown = shownName.isEmpty() ? file : shownName;
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        throw std::runtime_error(("Não foi possível ler " + file).toStdString());
    QTextStream in(&f);
    in.setEncoding(QStringConverter::Utf8);
    const QString first = in.readLine();
    QStringList header;
    QChar separator;
    // The separator is the first one that yields all the required columns. Split by commas,
    // "codigo;nome" is one name that matches nothing, so the semicolon is tried next.
    for (const QChar candidate : {QChar(','), QChar(';')}) {
        QStringList names = csvFields(first, candidate);
        // A byte order mark left at the start would be part of the first name and hide that
        // column. The names are put in small letters, so readers must ask for them that way.
        for (QString& h : names)
            h = h.remove(QChar(0xFEFF)).trimmed().toLower();
        bool complete = true;
        for (const QString& r : required)
            complete = complete && names.contains(r);
        if (complete) {
            header = names;
            separator = candidate;
            break;
        }
    }
    // csvFields never returns an empty list, so an empty header means that neither separator gave
    // the columns. An empty file ends here as well.
    if (header.isEmpty())
        throw std::runtime_error((shown + ", linha 1: o cabeçalho precisa das colunas " + required.join(", ") +
                                  ", separadas por vírgula ou ponto e vírgula")
                                     .toStdString());
    QList<CsvRow> rows;
    for (int number = 2; !in.atEnd(); ++number) {
        const QString line = in.readLine();
        if (line.trimmed().isEmpty()) continue;
        const QStringList cols = csvFields(line, separator);
        CsvRow row;
        row.line = number;
        row.fields = int(cols.size());
        row.headerFields = int(header.size());
        // Stops at the shorter of the two: fields beyond the header are dropped, and columns a
        // short line does not reach are left out of the row and read as empty.
        for (int i = 0; i < header.size() && i < cols.size(); ++i)
            row.values[header[i]] = cols[i].trimmed();
        rows << row;
    }
    return rows;
}

// Both arguments may be empty, and a list that was not given is skipped. The order of the steps
// below is also the order of the statements in the result, whatever the order of `files`.
ReferenceLoad readReferenceLists(const QStringList& files, const QString& municipalitiesFile) {
    QHash<QString, QString> porNome;
    for (const QString& file : files) {
        const QString nome = QFileInfo(file).fileName();
        // An unknown name is an error and not skipped, so a misspelt file cannot be left out
        // unnoticed.
        if (!names().contains(nome))
            throw std::runtime_error(("Arquivo de referência desconhecido: " + file + " (os nomes conhecidos são " +
                                      names().join(", ") + ")")
                                         .toStdString());
        // Compared by name without the folder: the same list taken from two folders is refused, as
        // nothing tells which should count.
        if (porNome.contains(nome)) throw std::runtime_error(("Arquivo de referência repetido: " + file).toStdString());
        porNome[nome] = file;
    }
    // Set after the loop, so that it replaces a municipios.csv among the files without counting as
    // a repeat, and may have a name outside the known ones.
    if (!municipalitiesFile.isEmpty()) porNome[arquivo::municipios] = municipalitiesFile;

    // An empty result means that the list was not given, which is no error; a file that was given
    // but does not read throws.
    const auto lista = [&](const QString& nome, const QStringList& colunas) -> std::optional<Lista> {
        if (!porNome.contains(nome)) return std::nullopt;
        return lerconferida(porNome[nome], colunas);
    };
    ReferenceLoad carga;
    // Declared out here because it must outlive its own step: lermensais receives a pointer to it
    // further down.
    std::optional<Faixas> inss;
    if (const auto l = lista(arquivo::inss, {"competencia", "faixa", "de", "ate", "aliquota", "progressiva"})) {
        QHash<QDate, QString> progressiva;
        // At most four bands, each with a limit: the income tax's call below sets no maximum and
        // lets the last band be open.
        inss = lerfaixas(*l, 4, false, &progressiva);
        escreverfaixas(carga, *inss, "ins", false);
    }
    if (const auto l = lista(arquivo::irrf, {"competencia", "faixa", "de", "ate", "aliquota", "parcela_deduzir"}))
        escreverfaixas(carga, lerfaixas(*l, 0, true, nullptr), "irf", true);
    if (const auto l = lista(arquivo::reducao,
                             {"competencia", "isencao_ate", "reducao_maxima_isencao", "faixa_ate", "constante", "fator"}))
        lerreducao(carga, *l);
    if (const auto l = lista(arquivo::mensais, {"competencia", "salario_minimo", "inss_teto", "irrf_deducao_dependente",
                                                "irrf_desconto_simplificado", "irrf_reducao", "salario_familia_cota",
                                                "salario_familia_limite"}))
        lermensais(carga, *l, inss ? &*inss : nullptr);
    // These two lists write no rows. They are kept as sets of codes to check the occupations and
    // the subclasses, and stay empty optionals, passed on as null, when they are not given.
    std::optional<QSet<QString>> familias, classes;
    if (const auto l = lista(arquivo::familias, {"codigo", "titulo"})) familias = codigos(*l, 4, "código da família CBO");
    if (const auto l = lista(arquivo::ocupacoes, {"codigo", "titulo"})) lerocupacoes(carga, *l, familias ? &*familias : nullptr);
    if (const auto l = lista(arquivo::classes, {"codigo", "descricao"})) classes = codigos(*l, 5, "código da classe CNAE");
    if (const auto l = lista(arquivo::subclasses, {"codigo", "descricao"}))
        lersubclasses(carga, *l, classes ? &*classes : nullptr);
    if (const auto l = lista(arquivo::paises, {"codigo_bacen", "nome", "codigo_esocial"})) lerpaises(carga, *l);
    if (const auto l = lista(arquivo::estados, {"codigo_uf", "uf"})) lerestados(carga, *l);
    if (const auto l = lista(arquivo::motivos, {"codigo", "descricao"})) lermotivos(carga, *l);
    // Does not go through `lista`, since this file has a reader of its own for the header and may
    // come with other columns and another name.
    if (porNome.contains(arquivo::municipios)) lermunicipios(carga, porNome[arquivo::municipios]);
    if (const auto l = lista(arquivo::fatores, {"codigo", "descricao"})) lerfatores(carga, *l);
    // One set for the five lists, outside the loop, so that a code repeated between the two lists
    // of 'ACA' is found.
    QSet<QString> opcoes;
    const std::pair<QString, QString> listasdacat[] = {{arquivo::partesdocorpo, "PCA"},
                                                       {arquivo::agentesdoacidente, "ACA"},
                                                       {arquivo::agentesdadoenca, "ACA"},
                                                       {arquivo::situacoes, "SGA"},
                                                       {arquivo::naturezas, "NLE"}};
    for (const auto& [nome, opcao] : listasdacat)
        if (const auto l = lista(nome, {"codigo", "descricao"})) leropcoesdacat(carga, *l, opcao, opcoes);
    if (const auto l = lista(arquivo::codificacao, {"codigo", "descricao"})) lercodificacao(carga, *l);
    if (const auto l = lista(arquivo::cid, {"codigo", "descricao"})) lercid(carga, *l);
    if (const auto l = lista(arquivo::errosnis, {"codigo", "descricao"})) lererrosnis(carga, *l);
    // Reached only when every given list has passed its checks, so the caller can start writing
    // without a later line being refused for its form.
    return carga;
}
