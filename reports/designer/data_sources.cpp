/*
 * Turns picks from a fixed dictionary of tables and fields into SELECT statements, and reads those
 * picks back out of the text. The statement is the sole record kept here of what was chosen: one
 * routine rewrites it for a toggled field, another finds the marked fields again by their quoted
 * captions, and a third replaces its condition when the master changes. They search for upper-case
 * FROM and WHERE and for exact item text instead of parsing SQL, so spacing and quotes matter
 * between them. The last two routines check a new source's name against a design and take a source
 * out of it.
 */
#include "reports/designer/data_sources.h"

#include <QRegularExpression>

#include <algorithm>

namespace designer {

namespace {

// A caption is also the column's alias in the SELECT list, and CamposDisponiveis recognises a
// field by it alone. After a caption changes, statements written with the old one no longer show
// the field as marked; a caption repeated within one list would mark both entries.
const QList<DictionaryField> empresa{
    {"NOME", "EMPNOM"},
    {"ENDERECO", "EMPEND"},
    {"NUMERO", "EMPNUM"},
    {"BAIRRO", "EMPBAI"},
    {"CIDADE", "EMPCID"},
    {"UF", "EMPNUF"},
    {"CEP", "EMPCEP"},
    {"DDD (FONE)", "EMPDDD"},
    {"FONE", "EMPFON"},
    {"DDD (FAX)", "EMPDDF"},
    {"FAX", "EMPFAX"},
    {"CNPJ", "EMPCGM"},
    {"INSC EST", "EMPINS"},
    {"EMAIL", "EMPEMA"},
    {"SOCIOS", "EMPQTS"},
    {"%AD QUI", "EMPADQ"},
    {"ARR MES", "EMPARM"},
    {"ARR HORA", "EMPARH"},
    {"ARR QUINZ", "EMPAAD"},
    {"CNAE", "EMPCNF"},
    {"NAT JUR", "EMPNAT"},
    {"FPAS", "EMPCFP"},
    {"COD GPS", "EMPCPG"},
    {"COD TERC", "EMPCTE"},
    {"%AC TRAB", "EMPPAT"},
    {"%PREV", "EMPPFP"},
    {"%TERC", "EMPPTE"},
    {"%EMP AUT", "EMPPEA"},
    {"%IS FIL", "EMPPIF"},
    {"C MANHA", "EMPCAM"},
    {"C BASICA", "EMPCEB"},
    {"VALOR REF", "EMPALM"},
    {"%CPMF", "EMPCPM"},
    {"RESP ASS", "EMPRSP"},
    {"CARGO RESP", "EMPCRA"},
    {"END RESP", "EMPERE"},
    {"NUM RESP", "EMPNRE"},
    {"BAIRRO RESP", "EMPBRE"},
    {"CIDADE RESP", "EMPCRE"},
    {"UF RESP", "EMPUFR"},
    {"CEP RESP", "EMPCER"},
    {"DDD RESP", "EMPDRA"},
    {"FONE RESP", "EMPFRA"},
};
// A column may be a whole SQL expression: for CAUSA RESCISAO, rescau 5 reads 'FALECIMENTO' and a
// code with no branch gives NULL. Texts inside such expressions take single quotes, since a double
// quote would upset the pairing in CamposDisponiveis.
const QList<DictionaryField> funcionarios{
    {"TIPO FUNCIONARIO", "FUNTFU"},
    {"CONTA CENTRO", "FUNCTA"},
    {"NOME", "FUNNOM"},
    {"MATRICULA", "FUNMAT"},
    {"ADMISSAO", "FUNADM"},
    {"SALARIO", "FUNSAL"},
    {"COND (CODIGO)", "FUNCON"},
    {"COND (EXTENSO)", "NCAUSA"},
    {"DEMISSAO", "RESAFA"},
    {"CAUSA RESCISAO", "case rescau when 0 then 'DISPENSADO (POR JUSTA CAUSA)' when 1  then 'DISPENSADO (SEM JUSTA CAUSA)' when 2  then 'PEDIDO DE DEMISSÃO (POR JUSTA CAUSA)' when 3  then 'PEDIDO DE DEMISSÃO (SEM JUSTA CAUSA)' when 4  then 'APOSENTADORIA' when 5  then 'FALECIMENTO' when 6  then 'VENCIMENTO DE CONTRATO' when 7  then 'VENCIMENTO DE CONTRATO (POR PEDIDO)' when 8  then 'EXTINÇÃO ANTECIPADA (POR DISPENSA)' when 9  then 'EXTINÇÃO ANTECIPADA (POR PEDIDO)' when 10 then 'CULPA RECIPROCA OU FORÇA MAIOR' when 11 then 'SUSP TRAB AVULSO MAIS DE 90 DIAS' end "},
    {"NASCIMENTO", "FUNNCT"},
    {"CIDADE NASC", "FUNCNC"},
    {"UF NASC", "FUNENC"},
    {"NACION", "FUNNAC"},
    {"NIVEL SALARIO", "FUNNIV"},
    {"DESC NIVEL", "NNIVEL"},
    {"TABELA SALARIO", "FUNTAB"},
    {"DESCRICAO TABELA", "NFAIXA"},
    {"NOME DA MAE", "FUNMAE"},
    {"NAC DA MAE", "FRENAM"},
    {"NOME DO PAI", "FREPAI"},
    {"NAC DO PAI", "FRENAP"},
    {"CHEGADA", "FUNCHE"},
    {"ENDERECO", "FUNEND"},
    {"NUMERO", "FUNNUM"},
    {"BAIRRO", "FUNBAI"},
    {"CIDADE", "FUNCID"},
    {"UF", "FUNUFC"},
    {"CEP", "FUNCEP"},
    {"DDD", "FUNDDD"},
    {"FONE", "FUNFON"},
    {"CBO", "FUNCBO"},
    {"CARGO", "FUNCAO"},
    {"CTPS", "FUNCTP"},
    {"SEXOFUN", "case funsex when 0 then 'MASCULINO' when 1  then 'FEMININO' end "},
    {"SERIE", "FUNSER"},
    {"PIS", "FUNPIS"},
    {"CPF", "FUNCPF"},
    {"EXP 1", "FUNEX1"},
    {"EXP 2", "FUNEX2"},
    {"RELOGIO", "FUNREL"},
    {"CARTAO", "FUNCRT"},
    {"CONTA FGTS", "FUNCFG"},
    {"RG", "FUNRGE"},
    {"ORGAO", "FUNOEM"},
    {"TITULO", "FUNTIT"},
    {"ZONA", "FUNZON"},
    {"SECCAO", "FUNSEC"},
    {"CNH", "FUNCMO"},
    {"CATCNH", "FUNCCM"},
    {"VCTO CNH", "FUNVCM"},
    {"RESERVISTA", "FUNCRE"},
    {"CATRES", "FUNCCR"},
    {"COREN", "FUNHCO"},
    {"C CUSTOS", "CENTRO"},
    {"TURNO", "NTURNO"},
    {"SINDICATO", "SINDIC"},
    {"%PERIC", "FUNPER"},
    {"%P ALIM", "FUNPEN"},
    {"BANCO SALARIO", "NBANCO"},
    {"AG SALARIO", "NAGENC"},
    {"C CORRENTE", "FUNCCO"},
    {"COD CEF", "FUNCEF"},
    {"QTDE VT", "FUNQVT"},
    {"%VERBA AD", "FUNPVA"},
    {"%INSAL", "FUNPIN"},
    {"%ADTO", "FUNPAQ"},
    {"VALOR ADTO", "FUNVAQ"},
    {"RG ESTRANG", "FRENRG"},
    {"FILHOS BRAS", "FREQFB"},
    {"ALTURA", "FREALT"},
    {"PESO", "FREPES"},
    {"CABELOS", "FRECAB"},
    {"OLHOS", "FREOLH"},
    {"SINAIS", "FRESIN"},
    {"TERM ESTAGIO", "FUNTES"},
    {"ATIVO FOLHA", "FUNAFP"},
};
const QList<DictionaryField> calculos{
    {"CODIGO", "CALPRO"},
    {"DESCRICAO", "CALNOM"},
    {"REFER", "CALREF"},
    {"QTD HRS", "CALHRS"},
    {"PCTL", "CALPCT"},
    {"QTDE/DIAS", "CALQTD"},
    {"VALOR", "CALVAL"},
};
const QList<DictionaryField> dependentes{
    {"NOME", "FDENOM"},
    {"NCTO", "FDENCT"},
    {"SEXODEP", "case fdesex when 0 then 'MASCULINO' when 1  then 'FEMININO' end "},
    {"PARENTESCO", "case fdepar when 0 then 'CONJUGE' when 1  then 'FILHO(A)' when 2  then 'ENTEADO(A)' when 3  then 'PAIS/AVOS' when 4  then 'SOGRO(A)' when 5 then 'OUTROS' end "},
};
const QList<DictionaryField> cargos{
    {"CBO", "CARCBO"},
    {"DESCRICAO", "CARNOM"},
};
// The column PCCCTA comes from colunaschave instead, under the alias "CONTA" that the link to
// FUNCIONARIOS reads.
const QList<DictionaryField> centros{
    {"DESCRICAO", "PCCNOM"},
    {"NIVEL", "PCCNIV"},
};

// Points into lists that last as long as the program, so the caller frees nothing. The match is
// exact, case included; null means an unknown caption.
const QList<DictionaryField>* fieldsOf(const QString& tableCaption) {
    if (tableCaption == "EMPRESA")
        return &empresa;
    if (tableCaption == "FUNCIONARIOS")
        return &funcionarios;
    if (tableCaption == "CALCULOS")
        return &calculos;
    if (tableCaption == "DEPENDENTES")
        return &dependentes;
    if (tableCaption == "CARGOS")
        return &cargos;
    if (tableCaption == "CENTRO DE CUSTOS")
        return &centros;
    return nullptr;
}

QString codeOf(const QString& tableCaption) {
    for (const DictionaryTable& t : tabelasdicionario())
        if (t.caption == tableCaption)
            return t.code;
    return {};
}

} // namespace

// The order matters beyond display: tabeladafonte falls back on the first entry. Each code serves
// both as the table name after FROM and as the key of the pairs in getRelacionamento.
const QList<DictionaryTable>& tabelasdicionario() {
    static const QList<DictionaryTable> tables{{"EMPRESA", "EMP"},     {"FUNCIONARIOS", "FUN"}, {"CALCULOS", "CAL"},
                                               {"DEPENDENTES", "FDE"}, {"CARGOS", "CAR"},       {"CENTRO DE CUSTOS", "PCC"}};
    return tables;
}

QList<DictionaryField> camposdatabela(const QString& tableCaption) {
    const QList<DictionaryField>* fields = fieldsOf(tableCaption);
    return fields ? *fields : QList<DictionaryField>{};
}

// The aliases double as parameter names in getRelacionamento, so the two must change together.
// Each text ends in a comma because alternarcampo appends the first picked field straight after
// it.
QString colunaschave(const QString& tableCaption) {
    if (tableCaption == "EMPRESA")
        return R"(EMPCOD AS "COD. EMPRESA" ,)";
    if (tableCaption == "FUNCIONARIOS")
        return R"(FUNEMP AS "COD. EMPRESA" , FUNCOD AS "COD. FUNCIONARIO" ,)";
    if (tableCaption == "CALCULOS")
        return R"(CALEMP AS "COD. EMPRESA" , CALCOD AS "COD. CALCULO" ,)";
    if (tableCaption == "DEPENDENTES")
        return R"(FDEEMP AS "COD. EMPRESA" , FDECOD AS "COD. FUNCIONARIO" ,)";
    if (tableCaption == "CENTRO DE CUSTOS")
        return R"(PCCEMP AS "COD. EMPRESA" ,PCCCTA AS "CONTA" ,)";
    return {};
}

QString condicaobase(const QString& tableCaption) {
    if (tableCaption == "EMPRESA")
        return "EMPCOD = # ";
    if (tableCaption == "FUNCIONARIOS")
        return "FUNEMP = # ";
    if (tableCaption == "CENTRO DE CUSTOS")
        return "PCCEMP = :CENTRODECUSTO ";
    if (tableCaption == "CALCULOS")
        return "CALEMP = # AND CALMAC=:MAC ";
    return {};
}

// The order of the pair counts: EMP with FUN gives a condition, FUN with EMP gives none. Parameter
// names stand in double quotes because aliases such as "COD. EMPRESA" contain a blank and a full
// stop.
QString getRelacionamento(const QString& masterCode, const QString& detailCode) {
    if (masterCode == "EMP" && detailCode == "FUN")
        return R"( FUNEMP = :"COD. EMPRESA" )";
    if (masterCode == "FUN" && detailCode == "CAL")
        return R"( CALEMP =:"COD. EMPRESA" AND CALCOD = :"COD. FUNCIONARIO" )";
    if (masterCode == "FUN" && detailCode == "FDE")
        return R"( FDEEMP =:"COD. EMPRESA" AND FDECOD = :"COD. FUNCIONARIO" )";
    if (masterCode == "PCC" && detailCode == "FUN")
        return R"( FUNCTA = :"CONTA" )";
    return {};
}

// Skips the five characters of "FROM " and stops at the next blank or the end: "SELECT X FROM FUN
// WHERE Y" gives "FUN".
QString tabeladainstrucao(const QString& sql) {
    const qsizetype from = sql.indexOf("FROM ");
    if (from < 0)
        return {};
    const QString rest = sql.mid(from + 5);
    const qsizetype blank = rest.indexOf(' ');
    return (blank < 0 ? rest : rest.left(blank)).trimmed();
}

QString tabeladafonte(const QString& sql) {
    const QString code = tabeladainstrucao(sql);
    QString caption = tabelasdicionario().first().caption;
    for (const DictionaryTable& t : tabelasdicionario())
        if (t.code == code)
            caption = t.caption;
    return caption;
}

QString itemdocampo(const DictionaryField& field) {
    return field.column + " AS " + "\"" + field.caption + "\"";
}

// Walks the double quotes in pairs, and a quote left open ends the search. Aliases from
// colunaschave match no caption and so mark nothing.
QList<int> CamposDisponiveis(const QString& sql, const QList<DictionaryField>& fields) {
    QList<int> marks;
    for (qsizetype open = sql.indexOf('"'); open >= 0;) {
        const qsizetype close = sql.indexOf('"', open + 1);
        if (close < 0)
            break;
        const QString name = sql.mid(open + 1, close - open - 1);
        for (int i = 0; i < fields.size(); ++i)
            if (fields[i].caption == name && !marks.contains(i))
                marks << i;
        open = sql.indexOf('"', close + 1);
    }
    // Marks were gathered in statement order. With "NUMERO" before "NOME" in an EMPRESA statement
    // they arrive as 2, 0 and leave as 0, 2.
    std::sort(marks.begin(), marks.end());
    return marks;
}

// Removal cuts the item out of the text and leaves the rest alone. Adding rebuilds the statement:
// the SELECT list and everything from WHERE on are carried over, while the table name is written
// afresh from the caption.
QString alternarcampo(const QString& sql, const QString& tableCaption, const DictionaryField& field, bool marked) {
    const QString item = itemdocampo(field);
    QString text = sql;
    if (marked) {
        // The form with its comma is tried first, so that a field in the middle of the list does
        // not leave a stray comma between its neighbours.
        const QString withComma = (item + " ,").trimmed();
        if (const qsizetype at = text.indexOf(withComma); at >= 0)
            text.remove(at, withComma.size());
        if (const qsizetype at = text.indexOf(item.trimmed()); at >= 0)
            text.remove(at, item.trimmed().size());
        // The last field gone leaves its comma before FROM: it goes with the blank before it.
        if (const qsizetype at = text.indexOf(",  FROM"); at >= 1)
            text.remove(at - 1, 2);
        return text;
    }
    // An existing condition is kept whole, links included; the table's base condition is used just
    // when the statement has none.
    QString where;
    if (const qsizetype at = text.indexOf("WHERE"); at >= 0)
        where = text.mid(at).trimmed();
    else if (const QString base = condicaobase(tableCaption); !base.isEmpty())
        where = " WHERE " + base;
    QString campos;
    // The list lies between "SELECT ", seven characters, and the blank before FROM. The lower
    // bound of zero matters because mid takes a negative length as "to the end": in "SELECT FROM
    // EMP" the length would be 7 - 8 = -1.
    if (const qsizetype from = text.indexOf("FROM"); from >= 0)
        campos = text.mid(7, std::max<qsizetype>(0, from - 1 - 7));
    // An empty list means a new statement, which opens with the key columns. Otherwise a separator
    // is added unless the last three characters are just a comma and blanks.
    if (campos.isEmpty())
        campos = colunaschave(tableCaption);
    else if (campos.right(3).trimmed() != ",")
        campos += ",";
    // Chopping the final comma and blank leaves one blank after the item. With the one in " FROM "
    // that makes two, the spacing the removal above looks for in ",  FROM".
    campos += item + " , ";
    campos.chop(2);
    while (campos.startsWith(' '))
        campos.remove(0, 1);
    QString statement = "SELECT " + campos + " FROM " + codeOf(tableCaption) + " " + where;
    // A list ending in a quote, a blank and a comma passes the three-character test and gets a
    // second comma, which is dropped here.
    if (const qsizetype at = statement.indexOf(",,"); at >= 0)
        statement.remove(at, 1);
    return statement;
}

// Everything from WHERE on is replaced, not merged. FUN linked to EMP ends in FUNEMP = :"COD.
// EMPRESA" AND FUNEMP = #; a pair with no link keeps just the base condition.
QString ligarfonte(const QString& sql, const QString& tableCaption, const std::optional<QString>& masterSql) {
    const QString base = condicaobase(tableCaption);
    const qsizetype where = sql.indexOf("WHERE");
    if (!masterSql && where >= 0)
        return sql.left(where) + (base.isEmpty() ? QString() : " WHERE " + base);
    const QString link = masterSql ? getRelacionamento(tabeladainstrucao(*masterSql), codeOf(tableCaption)) : QString();
    // With neither link nor base condition there is nothing to put after WHERE, so the statement
    // returns as it came.
    if (link.isEmpty() && base.isEmpty())
        return sql;
    const QString before = (where >= 0 ? sql.left(where) : sql).trimmed();
    return before + " WHERE " + link + (!link.isEmpty() && !base.isEmpty() ? " AND " : "") + base;
}

// The name is filled in even when refused, so callers must look at the refusal first. An empty
// name fails the pattern, which needs at least one character.
NewSourceName nomedafonte(const QString& typed, const ReportDesign& design) {
    NewSourceName result{typed.trimmed().toUpper(), std::nullopt};
    static const QRegularExpression componentName("^[A-Z_][A-Z0-9_]*$");
    if (design.queryNamed(result.name) || design.dataSourceNamed("LNK_" + result.name))
        result.refusal = Refusal{"Já Existe Uma Fonte de Dados Com Esse Nome !", {}};
    else if (!componentName.match(result.name).hasMatch())
        result.refusal =
            Refusal{"O nome de uma fonte de dados leva só letras sem acento, algarismos e \"_\", e não começa por "
                    "algarismo.",
                    {}};
    return result;
}

// An unknown name changes nothing. Bindings are raw pointers, so each one to the source is cleared
// before the source is erased; otherwise they would dangle.
void removerfonte(ReportDesign& design, const QString& queryName) {
    const DesignQuery* query = design.queryNamed(queryName);
    if (!query)
        return;
    const DesignDataSource* source = design.dataSourceNamed("LNK_" + query->name);
    for (const auto& q : design.queries)
        if (q->masterSource == source)
            q->masterSource = nullptr;
    for (const auto& page : design.pages) {
        if (page->dataSource == source)
            page->dataSource = nullptr;
        for (DesignBand& band : page->bands) {
            if (band.dataSource == source)
                band.dataSource = nullptr;
            for (DesignControl& control : band.controls)
                if (control.dataSource == source) {
                    // A field name means nothing without its source, so the binding and the drawn
                    // element's column are emptied with it.
                    control.dataSource = nullptr;
                    control.dataField.clear();
                    control.element.column.clear();
                }
        }
    }
    // Entries are matched by address, and the source goes before the query because its dataset may
    // point to that query.
    std::erase_if(design.dataSources, [&](const auto& s) { return s.get() == source; });
    std::erase_if(design.queries, [&](const auto& q) { return q.get() == query; });
}

} // namespace designer
