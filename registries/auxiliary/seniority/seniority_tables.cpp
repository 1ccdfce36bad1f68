/*
 * Runs the four seniority tables on one set of statements, each written for the anu table and
 * adapted to the member at hand. The verificar functions return the first refusal found; the
 * writes do not call them, so they have to run beforehand. Saving one band reads it first to
 * choose between insert and update, while a generation computes its list in memory and then
 * replaces the establishment's rows. Nothing here commits, so several writes can share the
 * caller's transaction.
 */
#include "registries/auxiliary/seniority/seniority_tables.h"

#include "frame/core/current_values.h"
#include "frame/data/dataset.h"

QString TabelaDeTempo::nomedaverba() const {
    const ValoresAtuais& v = atual();
    switch (tempo) {
    case TempoDeServico::Anuenio: return v.nomeanuenio;
    case TempoDeServico::Bienio: return v.nomebienio;
    case TempoDeServico::Trienio: return v.nometrienio;
    case TempoDeServico::Quinquenio: return v.nomequinquenio;
    }
    return {};
}

const TabelaDeTempo& tabeladetempo(TempoDeServico tempo) {
    // The enumerator's number is the index, so the order must follow TempoDeServico: Trienio = 2
    // takes the third entry. Being static, the list outlives the forms that keep a reference to an
    // entry.
    static const QList<TabelaDeTempo> tabelas{
        {TempoDeServico::Anuenio, "anu", "  TABELA DE ANUÊNIO", "ucadanu", "uanuaut",
         "  TABELA DE ANUÊNIO AUTOMÁTICA", false},
        {TempoDeServico::Bienio, "bie", "  TABELA DE BIÊNIO", "ucadbie", "ubieaut",
         "  TABELA DE BIÊNIO AUTOMÁTICA", true},
        {TempoDeServico::Trienio, "tri", "  TABELA DE TRIÊNIO", "ucadtri", "utriaut",
         "  TABELA DE TRIÊNIO AUTOMÁTICA", true},
        {TempoDeServico::Quinquenio, "qui", "  TABELA DE QUINQUÊNIO", "ucadqui", "uquiaut",
         "  TABELA DE QUINQUÊNIO AUTOMÁTICA", true},
    };
    return tabelas[int(tempo)];
}

namespace {
// The statement of the one-year member in the member's table and prefix.
QString dotempo(const TabelaDeTempo& t, QString sql) {
    // Replaces every "anu" in the text, table and columns alike: with the prefix bie, anufai
    // becomes biefai. Parameter names must not contain those letters; values are bound later, so a
    // description containing them is untouched.
    return sql.replace("anu", t.prefixo);
}

void inserir(Connection& conexao, const TabelaDeTempo& t, int empresa, const FaixaDeTempo& f,
             const QDate& competencia) {
    Dataset q(conexao);
    q.setSql(dotempo(t, "insert into anu ( anuemp, anufai, anumac, anuini, anulim, anuqtd, anuper, "
                        "anuval, anudes ) values ( :c01, :c03, :c04, :c05, :c06, :c07, :c08, :c09, :c10)"));
    q.setParam("c01", empresa);
    q.setParam("c03", f.faixa);
    q.setParam("c04", competencia);
    q.setParam("c05", QDate());
    q.setParam("c06", f.limite);
    q.setParam("c07", f.meses);
    q.setParam("c08", f.percentual);
    q.setParam("c09", f.valor);
    q.setParam("c10", f.descricao);
    q.exec();
}
} // namespace

QString sqlfaixasdetempo(const TabelaDeTempo& t) {
    return dotempo(t, "select * from anu where anuemp=:emp order by anuemp, anufai");
}

// One above the highest number, so gaps are not reused: bands 1, 2 and 5 give 6. Without the
// coalesce, max over an empty table would be null rather than 0.
int proximafaixadetempo(Connection& conexao, const TabelaDeTempo& t, int empresa) {
    Dataset q(conexao);
    q.setSql(dotempo(t, "select coalesce (max (anufai), 0) as ultimo from anu where anuemp=:emp "));
    q.setParam("emp", empresa);
    q.open();
    return int(q.field("ultimo").asInteger()) + 1;
}

std::optional<FaixaDeTempo> lerfaixadetempo(Connection& conexao, const TabelaDeTempo& t, int empresa, int faixa) {
    Dataset q(conexao);
    q.setSql(dotempo(t, "select * from anu where anuemp=:emp and anufai=:fai"));
    q.setParam("emp", empresa);
    q.setParam("fai", faixa);
    q.open();
    if (q.isEmpty()) return std::nullopt;
    const QString p = t.prefixo;
    FaixaDeTempo f;
    f.faixa = faixa;
    f.limite = q.field(p + "lim").asDate();
    f.meses = int(q.field(p + "qtd").asInteger());
    f.percentual = q.field(p + "per").asMoney();
    f.valor = q.field(p + "val").asMoney();
    f.descricao = q.field(p + "des").asString();
    return f;
}

Refusals verificarfaixadetempo(const FaixaDeTempo& f) {
    if (f.faixa <= 0) return {{"Informe o Código da Faixa", "fai"}};
    if (f.meses <= 0) return {{"Informe a Quantidade de Meses", "qtd"}};
    return {};
}

void gravarfaixadetempo(Connection& conexao, const TabelaDeTempo& t, int empresa, const FaixaDeTempo& faixa,
                        const QDate& competencia, const QString& nomedaverba) {
    FaixaDeTempo f = faixa;
    // Only the fallback name is cut to 30 characters here; a blank-only description counts as
    // empty.
    if (f.descricao.trimmed().isEmpty()) f.descricao = nomedaverba.left(30);
    f.descricao = f.descricao.trimmed().toUpper();
    // The copy is adjusted before either write, so insert and update store the same values. In the
    // anu table a negative percentage or value is kept.
    if (t.somentepositivos) {
        if (f.percentual < Money()) f.percentual = Money();
        if (f.valor < Money()) f.valor = Money();
    }
    if (!lerfaixadetempo(conexao, t, empresa, f.faixa)) {
        inserir(conexao, t, empresa, f, competencia);
        return;
    }
    Dataset q(conexao);
    // The column anumac is left out on purpose: it keeps the month given at the insert.
    q.setSql(dotempo(t, "update anu set anuini=:c05, anulim=:c06, anuqtd=:c07, anuper=:c08, anuval=:c09, "
                        "anudes=:c10 where anuemp=:c01 and anufai=:c03"));
    q.setParam("c01", empresa);
    q.setParam("c03", f.faixa);
    q.setParam("c05", QDate());
    q.setParam("c06", f.limite);
    q.setParam("c07", f.meses);
    q.setParam("c08", f.percentual);
    q.setParam("c09", f.valor);
    q.setParam("c10", f.descricao);
    q.exec();
}

void excluirfaixadetempo(Connection& conexao, const TabelaDeTempo& t, int empresa, int faixa) {
    Dataset q(conexao);
    q.setSql(dotempo(t, "delete from anu where anuemp=:emp and anufai=:fai"));
    q.setParam("emp", empresa);
    q.setParam("fai", faixa);
    q.exec();
}

Refusals verificargeracao(const GeracaoDeFaixas& g) {
    if (g.intervalo <= 0) return {{"É Necessário Informar o Intervalo", "vintervalo"}};
    // One of the two is enough; only both at zero are refused.
    if (g.percentual == Money() && g.valor == Money())
        return {{"Informe Percentual ou o Valor da Faixa", "vpercentual2"}};
    return {};
}

QList<FaixaDeTempo> faixasgeradas(const GeracaoDeFaixas& g, const QString& nomedaverba) {
    QList<FaixaDeTempo> faixas;
    // With an interval of 0 the loop below would never advance.
    if (g.intervalo <= 0) return faixas;
    const int limite = g.atemeses.value_or(999);
    const QString descricao = (g.descricao.trimmed().isEmpty() ? nomedaverba : g.descricao).trimmed().toUpper().left(30);
    Money percentual = g.percentual;
    int n = 1;
    // With interval 12, limit 36 and 5 per cent, the bands end at 11, 23 and 35 months and earn 0,
    // 5 and 10 per cent; 47 passes the limit. The value is the same from band 2 on and does not
    // accumulate. Without a limit, 999 gives 83 bands, the last at 995 months.
    for (int meses = g.intervalo - 1; meses <= limite; meses += g.intervalo, ++n) {
        FaixaDeTempo f;
        f.faixa = n;
        f.limite = g.limite;
        f.meses = meses;
        f.descricao = descricao;
        if (n >= 2) {
            f.percentual = percentual > Money() ? percentual : Money();
            f.valor = g.valor > Money() ? g.valor : Money();
            percentual = percentual + g.percentual;
        }
        faixas << f;
    }
    return faixas;
}

void gerarfaixasdetempo(Connection& conexao, const TabelaDeTempo& t, int empresa, const GeracaoDeFaixas& g,
                        const QDate& competencia, const QString& nomedaverba) {
    // The old rows go first because the generated numbers start again at 1 and would meet the
    // existing ones.
    Dataset q(conexao);
    q.setSql(dotempo(t, "delete from anu where anuemp=:emp"));
    q.setParam("emp", empresa);
    q.exec();
    for (const FaixaDeTempo& f : faixasgeradas(g, nomedaverba))
        inserir(conexao, t, empresa, f, competencia);
}

Refusals verificarregravacao(int inicial, int final, const QString& descricao) {
    if (inicial <= 0) return {{"É Necessário Informar a Faixa Inicial", "faixainicial"}};
    // The 999 of the message has no special treatment: it is simply an upper bound for the range.
    if (final <= 0) return {{"É Necessário Informar a Faixa Final ou [999] Para Todas", "faixafinal"}};
    if (inicial > final) return {{"Informe a Faixa Inicial e Final Corretamente", "faixainicial"}};
    if (descricao.trimmed().isEmpty()) return {{"Informe a Descrição", "descricao"}};
    return {};
}

void regravardescricoes(Connection& conexao, const TabelaDeTempo& t, int empresa, int inicial, int final,
                        const QString& descricao) {
    Dataset q(conexao);
    q.setSql(dotempo(t, "update anu set anudes=:dsc where anuemp=:emp and anufai>=:fin and anufai<=:ffi "));
    // The cut comes last, so leading blanks do not use up any of the 30 characters.
    q.setParam("dsc", descricao.trimmed().toUpper().left(30));
    q.setParam("emp", empresa);
    q.setParam("fin", inicial);
    q.setParam("ffi", final);
    q.exec();
}
