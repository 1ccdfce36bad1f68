/*
 * Holds the SQL, list texts, checks and writes for the table paj. Coded columns store a position
 * in a text list, which the SQL of the list turns into words and the editor's field table offers
 * as choices. Saving exists in two forms: one writes a whole Processo in a single statement, the
 * other writes a RecordValues against the record read earlier. Neither commits, so the caller must
 * do so, as it must after excluirprocesso.
 */
#include "registries/employers/processes.h"

#include "frame/data/dataset.h"

namespace {

// The list's texts, which differ in a few words from the editor's.
const char* const suspensaonalista[] = {
    "Liminar em Mandado de Seguranca",
    "Deposito Judicial do Montante Integral",
    "Deposito Administrativo do Montante Integral",
    "Antecipacao de Tutela",
    "Liminar em Medida Cautelar",
    "Sentenca em Mandado de Seguranca Favoravel ao Contribuinte",
    "Sentenca em Acao Ordinaria Favoravel ao Contribuinte e Confirmada Pelo TRF",
    "Acordao do TRF Favoravel ao Contribuinte",
    "Acordao do STJ em recurso Especial Favoravel ao Contribuinte",
    "Acordao do STF em Recurso Extraordinario Favoravel ao Contribuinte",
    "Sentenca 1a Instancia nao Transitada em Julgado com Efeito Suspensivo",
    "Contestacao Administrativa FAP",
    "Decisao Definitiva a Favor do contribuinte",
    "Sem suspensao da Exigibilidade",
};

// Indexed by the value of indmatproc, 0 to 8; the order must agree with textosdamateria, which
// words the same positions for the editor.
const char* const materianalista[] = {
    "Tributaria",
    "Autorizacao de Trabalho de Menor",
    "Dispensa, Ainda que Parcial de Contratacao de Pessoa com Deficiencia",
    "Dispensa, Ainda que Parcial de Contratacao de Aprendiz",
    "Seguranca e Saude do Trabalho",
    "Conversao de Licenca Saude em Acidente de Trabalho",
    "FGTS",
    "Contribuicao Sindical",
    "Outros Assuntos",
};

// Builds a case expression with one branch per text, numbered by its index. With "pajsus", the
// text at index 3 gives "when pajsus= 3 then 'Antecipacao de Tutela'". There is no else branch, so
// a null or a value outside the array gives null. The texts go between single quotes as they are,
// so a text containing an apostrophe would break the statement.
template <size_t N> QString casos(const char* coluna, const char* const (&textos)[N], const char* nome) {
    QString sql = "trim(case";
    for (size_t i = 0; i < N; ++i)
        sql += QString("\n     when %1= %2 then '%3'")
                   .arg(QLatin1String(coluna))
                   .arg(i)
                   .arg(QString::fromUtf8(textos[i]));
    return sql + QString(" end) as %1").arg(QLatin1String(nome));
}

} // namespace

QStringList textosdotipodeprocesso() {
    return {"Administrativo", "Judicial", "Número de Benefício (NB) do INSS", "Processo FAP"};
}

QStringList textosdoautor() {
    return {"Próprio Contribuinte", "Outra Entidade, Empresa ou Empregado"};
}

// Starts from the list's own texts, so both share the same order and count, and replaces only the
// one whose wording differs.
QStringList textosdasuspensao() {
    QStringList textos;
    for (const char* t : suspensaonalista)
        textos << QString::fromUtf8(t);
    // Position 12 is the thirteenth entry, the one written with a small "contribuinte" in the
    // list; a change in the order above must be followed here.
    textos[12] = "Decisao Definitiva a Favor do Contribuinte";
    return textos;
}

// Position 8, the default of Processo::indmatproc, is "Outros Assuntos".
QStringList textosdamateria() {
    return {"Tributária",
            "Autorização de Trabalho de Menor",
            "Dispensa, ainda que parcial de Contratação de Pessoa com Deficiência (PCD)",
            "Dispensa, ainda que parcial de Contratação de Aprendiz",
            "Segurança e Saúde do Trabalho",
            "Conversão de Licença Saúde em Acidente do Trabalho",
            "FGTS ou Contribuição Social Rescisória (Lei Complementar 110/2001)",
            "Contribuição Sindical",
            "Outros Assuntos"};
}

QStringList textosdodeposito() {
    return {"Nao Efetuou Depósito", "Efetuou Depósito"};
}

QStringList textosdaextensao() {
    return {"Contribuição Previdenciária Patronal",
            "Contribuição Previdenciária Patronal + Descontada dos Segurados"};
}

// The blank first item makes position 0, the default of tributo1 to tributo4, show as no choice
// made.
QStringList textosdaabrangencia() {
    return {"", "IRRF", "Contribuições Sociais do Trabalhador", "FGTS", "Contribuição Sindical"};
}

// Only rows with ativo=1 are returned, which is how a process marked by excluirprocesso leaves the
// list.
QString sqlprocessos() {
    return "select p.*, \n"
           "trim(case when pajtip= 0 then 'Administrativo' \n"
           "     when pajtip= 1 then 'Judicial' END) AS TIPO, \n" +
           casos("pajsus", suspensaonalista, "suspensao") + ", \n" +
           casos("indmatproc", materianalista, "materia") + " \n" +
           "from paj p where empreg=:emp and ativo=1 ";
}

// The left join still returns the process when its municipality is not found, with a null cmunom.
// The cast is needed because pajmun holds the code as text.
QString sqlprocesso() {
    return "select p.*, m.cmunom from paj p left join cmu m on (cast(m.cmucod as varchar(11))=p.pajmun) \n"
           "where empreg=:emp and pajcod=:cod ";
}

// Goes through every check instead of stopping at the first failure, so an empty process gives
// three refusals: number, court and municipality, in that order. Text made only of blanks counts
// as empty.
Refusals verificarprocesso(const Processo& p) {
    Refusals falhas;
    if (p.pajnum.trimmed().isEmpty())
        falhas.append(Refusal{"Nº do Processo Judicial é Obrigatório", campoprocesso::pajnum});
    if (p.pajvar.trimmed().isEmpty())
        falhas.append(Refusal{"Vara do Processo Judicial é Obrigatória", campoprocesso::pajvar});
    if (p.pajmun.trimmed().isEmpty())
        falhas.append(
            Refusal{"Código Ibge do Municipio da Seção Judicial é Obrigatório", campoprocesso::pajmun});
    return falhas;
}

Municipio buscarmunicipio(Connection& conexao, const QString& codigo) {
    Municipio m;
    bool numero = false;
    const qlonglong cod = codigo.trimmed().toLongLong(&numero);
    // Text that is not a number, zero, negatives and values above the largest 32-bit integer
    // return "not found" without a query; 2147483648 is the first one refused for size.
    if (!numero || cod <= 0 || cod > 2147483647) return m;
    Dataset q(conexao);
    q.setSql("select * from cmu where cmucod=:cod");
    q.setParam("cod", cod);
    q.open();
    if (q.isEmpty()) return m;
    // Set only once a row was found, so the other members have content only when existe is true.
    m.existe = true;
    m.codigo = q.field("cmucod").asString();
    m.nome = q.field("cmunom").asString();
    m.uf = q.field("cmuest").asString();
    return m;
}

// Looking for a digit tells an empty date mask from a typed date: "  /  /    " has none and gives
// a null date, while "05/03/2024" is parsed as day, month and year. Digits that form no real date,
// such as "31/02/2024", also give an invalid date, so datadadecisaovalida must be asked first to
// tell the two cases apart.
QDate datadadecisao(const QString& texto) {
    for (QChar c : texto)
        if (c.isDigit()) return QDate::fromString(texto.trimmed(), "dd/MM/yyyy");
    return {};
}

// Text without digits is accepted as "no date"; "31/02/2024" has digits but no valid date and is
// refused.
bool datadadecisaovalida(const QString& texto) {
    for (QChar c : texto)
        if (c.isDigit()) return datadadecisao(texto).isValid();
    return true;
}

// One statement serves both cases. With pajcod 0 the generator supplies the code and the returning
// clause brings it back; otherwise the code given is kept. The coalesce prefers the establishment
// already stored: a row with 3 saved under 5 keeps 3, while a row with null, or a new one, takes
// 5.
int gravarprocesso(Connection& conexao, int empregador, int estabelecimento, const Processo& p) {
    Dataset q(conexao);
    q.sql()
        .add("update or insert into paj (empreg, pajcod, pajnum, pajtip, pajaut, indmatproc, pajuf, ")
        .add("                           pajmun, pajvar, codsusp, pajsus, pajdec, pajdep, extdecisao, ")
        .add("                           tributo1, tributo2, tributo3, tributo4, observacao, ativo, pajemp) ")
        .add("values (:empreg, case when :pajcod=0 then gen_id (GEN_PROCESSOS_ID, 1) else :pajcod end, ")
        .add("        :pajnum, :pajtip, :pajaut, :indmatproc, :pajuf, :pajmun, :pajvar, :codsusp, :pajsus, ")
        .add("        :pajdec, :pajdep, :extdecisao, :tributo1, :tributo2, :tributo3, :tributo4, "
             ":observacao, ")
        .add("        :ativo, coalesce((select pajemp from paj where empreg=:empreg and pajcod=:pajcod), "
             ":pajemp)) ")
        .add("matching (empreg, pajcod, ativo) returning (pajcod) ");
    q.setParam("empreg", empregador);
    q.setParam("pajcod", p.pajcod);
    // The number is stored trimmed and in capitals; the overload below also stores it in capitals.
    q.setParam("pajnum", p.pajnum.trimmed().toUpper());
    q.setParam("pajtip", p.pajtip);
    q.setParam("pajaut", p.pajaut);
    q.setParam("indmatproc", p.indmatproc);
    q.setParam("pajuf", p.pajuf.trimmed());
    q.setParam("pajmun", p.pajmun.trimmed());
    q.setParam("pajvar", p.pajvar.trimmed());
    q.setParam("codsusp", p.codsusp.trimmed());
    q.setParam("pajsus", p.pajsus);
    q.setParam("pajdec", p.pajdec);
    q.setParam("pajdep", p.pajdep);
    q.setParam("extdecisao", p.extdecisao);
    q.setParam("tributo1", p.tributo1);
    q.setParam("tributo2", p.tributo2);
    q.setParam("tributo3", p.tributo3);
    q.setParam("tributo4", p.tributo4);
    q.setParam("observacao", p.observacao.trimmed());
    q.setParam("ativo", 1);
    q.setParam("pajemp", estabelecimento);
    q.exec();
    // Read from the returning clause, so it is valid only after exec.
    return int(q.field("pajcod").asInteger());
}

// The table is built once, on the first call, and the same object is returned afterwards, so
// callers may keep the reference. The writes below take their columns from it.
const RecordFields& camposprocesso() {
    static const RecordFields campos = {
        textField("pajnum", "Nº Processo ou Nº  Benefício", 21),
        listField("pajtip", "Tipo do Processo", textosdotipodeprocesso()),
        listField("pajaut", "Autor da Ação", textosdoautor()),
        listField("pajsus", "Indicativo de Suspensão da Exigibilidade", textosdasuspensao()),
        textField("codsusp", "Código do Indicativo da Suspensão", 14, "1"),
        listField("indmatproc", "Indicativo da Matéria do Processo ou Alvará Judicial", textosdamateria()),
        lookupField("pajmun", " Municipio da\nSeção Judiciária", 7),
        shownField("cmunom", "Cidade"),
        textField("pajuf", "UF", 2),
        textField("pajvar", "Vara", 4, "1"),
        dateField("pajdec", "Data Decisão"),
        listField("pajdep", "Depósito do Montante Integeral", textosdodeposito()),
        listField("extdecisao", "Extensão da Decisão / Sentença", textosdaextensao()),
        listField("tributo1", "Abrangência da Decisão", textosdaabrangencia()),
        listField("tributo2", "Abrangência da Decisão", textosdaabrangencia()),
        listField("tributo3", "Abrangência da Decisão", textosdaabrangencia()),
        listField("tributo4", "Abrangência da Decisão", textosdaabrangencia()),
        textField("observacao", "Observações Relacionadas ao Processo", 14, "1"),
    };
    return campos;
}

int gravarprocesso(Connection& conexao, int empregador, int estabelecimento, int pajcod,
                   const LoadedRecord& lido, const RecordValues& digitado) {
    // Binds what does not come straight from the typed fields, and puts the number in capitals;
    // both the update and the insert use it.
    auto ligar = [&](Dataset& q) {
        q.setParam("pajnum", digitado.text("pajnum").toUpper());
        q.setParam("empreg", empregador);
        q.setParam("pajemp", estabelecimento);
        q.setParam("ativo", 1);
    };
    // The condition demands ativo=1, so a process already marked as deleted is not written.
    if (pajcod > 0) {
        updateRecord(conexao, "paj", camposprocesso(), "empreg=:empreg and pajcod=:pajcod and ativo=1", lido,
                     digitado,
                     [&](Dataset& q) {
                         ligar(q);
                         q.setParam("pajcod", pajcod);
                     },
                     {"pajemp=coalesce(pajemp, :pajemp)"});
        return pajcod;
    }
    // The code is drawn before the insert so that it can be bound and returned without reading the
    // row back.
    const int novo = nextCode(conexao, "GEN_PROCESSOS_ID");
    Dataset q(conexao);
    q.setSql(sqlInsert("paj", camposprocesso(), {"empreg", "pajcod", "ativo", "pajemp"}));
    bindRecord(q, camposprocesso(), digitado);
    // Must follow bindRecord, so that the number in capitals replaces the one bound as typed.
    ligar(q);
    q.setParam("pajcod", novo);
    q.exec();
    return novo;
}

// Marks the row with ativo 9 instead of removing it. The number must match the stored one as well
// as the code; when no row matches, the update changes nothing and this function does not report
// it.
void excluirprocesso(Connection& conexao, int empregador, int pajcod, const QString& pajnum) {
    Dataset q(conexao);
    q.setSql("update paj set ativo=:ativo where empreg=:emp and pajcod=:cod and pajnum=:num ");
    q.setParam("ativo", 9);
    q.setParam("emp", empregador);
    q.setParam("cod", pajcod);
    q.setParam("num", pajnum);
    q.exec();
}
