// The worker record (fun) and its monthly snapshot (dme) on a new database: every column the registry
// form and the worker Parts read or write is there with its kind and width, the statements of the
// registry's forms run, and the worker list's statements and writes do what the list expects.
#include "frame/data/connection.h"
#include "frame/data/dataset.h"
#include "frame/data/write_transaction.h"
#include "registries/workers/worker_save.h"
#include "registries/workers/workers.h"
#include "tests/support/connection_stats.h"
#include "tests/support/payroll_builders.h"
#include "tests/support/temp_database.h"

#include <QDate>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

// These are the four kinds a registry column can have. They are compared as words: nomedotipo
// gives the word for the expected kind and WorkerRecord::tipo the word for what the server keeps.
// The server side also knows "momento" and "outro", which no value here maps to, so a listed
// column kept as either fails the comparison.
enum Tipo { Inteiro, Decimal, Data, Texto };

// One expected column. The name is written in lower case and serves twice: tipo() turns it to
// upper case to look it up in the catalogue, and the record query puts it in its select list with
// the prefix "f.".
struct Coluna {
    const char* nome;
    Tipo tipo;
    // This is a lower bound, not an exact size: a text column of 60 satisfies an entry of 50, and
    // 0 lets any width pass. It is compared for Texto entries only.
    int largura; // the form's maximum length for a text; 0 when none is given
};

// The record as the registry form's five tabs, its status columns and the columns it only reads hold it.
const Coluna registro[] = {
    {"ativo", Inteiro, 0}, {"funcon", Inteiro, 0}, {"funftr", Inteiro, 0}, {"funtfu", Inteiro, 0},
    {"funtat", Inteiro, 0}, {"enviado", Inteiro, 0}, {"funmac", Data, 0}, {"funcad", Data, 0},
    {"funnom", Texto, 50}, {"nmsoc", Texto, 50}, {"funadm", Data, 0}, {"funcpf", Texto, 11},
    {"funpis", Texto, 11}, {"funmat", Texto, 10}, {"lotacao", Texto, 0}, {"cateso", Texto, 0},
    {"funpag", Inteiro, 0}, {"funniv", Inteiro, 0}, {"nnivel", Texto, 30}, {"funtab", Inteiro, 0},
    {"nfaixa", Texto, 0}, {"funsal", Decimal, 0}, {"funcar", Inteiro, 0}, {"funcbo", Texto, 0},
    {"funcao", Texto, 30}, {"funtur", Inteiro, 0}, {"nturno", Texto, 0}, {"funpcc", Inteiro, 0},
    {"functa", Texto, 0}, {"centro", Texto, 0}, {"tomtip", Inteiro, 0}, {"funsin", Inteiro, 0},
    {"sindic", Texto, 0}, {"funcsi", Inteiro, 0}, {"funadt", Inteiro, 0}, {"funpaq", Decimal, 0},
    {"funvaq", Decimal, 0}, {"funapq", Inteiro, 0}, {"funalm", Inteiro, 0}, {"funval", Decimal, 0},
    {"funceb", Inteiro, 0}, {"funcam", Inteiro, 0}, {"funrcr", Inteiro, 0}, {"funcbc", Inteiro, 0},
    {"funcmc", Inteiro, 0}, {"funvat", Inteiro, 0}, {"funqvt", Inteiro, 0}, {"funnot", Inteiro, 0},
    {"funbno", Inteiro, 0}, {"funper", Decimal, 0}, {"funpin", Decimal, 0}, {"funmob", Inteiro, 0},
    {"funhat", Inteiro, 0}, {"funsvg", Inteiro, 0}, {"funvsv", Decimal, 0}, {"fundms", Inteiro, 0},
    {"funanu", Inteiro, 0}, {"funbie", Inteiro, 0}, {"funtri", Inteiro, 0}, {"funqui", Inteiro, 0},
    {"funipq", Data, 0}, {"funpva", Decimal, 0}, {"funnps", Inteiro, 0}, {"funrel", Inteiro, 0},
    {"funcrt", Inteiro, 0}, {"funcpo", Inteiro, 0}, {"functp", Texto, 8}, {"funser", Texto, 5},
    {"funufc", Inteiro, 0}, {"fundec", Data, 0}, {"funnct", Data, 0}, {"funsex", Inteiro, 0},
    {"funciv", Inteiro, 0}, {"funcor", Inteiro, 0}, {"funesc", Inteiro, 0}, {"fundef", Inteiro, 0},
    {"fundeff", Inteiro, 0}, {"fundefv", Inteiro, 0}, {"fundefa", Inteiro, 0}, {"fundefm", Inteiro, 0},
    {"fundefi", Inteiro, 0}, {"fundefr", Inteiro, 0}, {"infocota", Inteiro, 0}, {"funex1", Inteiro, 0},
    {"funex2", Inteiro, 0}, {"funccc", Inteiro, 0}, {"funbco", Inteiro, 0}, {"nbanco", Texto, 0},
    {"funnbc", Texto, 5}, {"funcag", Texto, 5}, {"nagenc", Texto, 0}, {"funcco", Texto, 20},
    {"funcef", Texto, 5}, {"funsic", Texto, 13}, {"funhco", Texto, 20}, {"aprgravida", Inteiro, 0},
    {"trabparcial", Inteiro, 0}, {"teletrabalho", Inteiro, 0}, {"trabintermit", Inteiro, 0}, {"nrrecinfprelim", Texto, 40},
    {"funfgd", Inteiro, 0}, {"funalv", Inteiro, 0}, {"funame", Inteiro, 0}, {"funaod", Inteiro, 0},
    {"funvam", Decimal, 0}, {"funvao", Decimal, 0}, {"esoregt", Inteiro, 0}, {"tpregprev", Inteiro, 0},
    {"dscsalv", Texto, 90}, {"funrfe", Inteiro, 0}, {"funvem", Inteiro, 0}, {"agenoc", Inteiro, 0},
    {"funvim", Inteiro, 0}, {"funcep", Texto, 8}, {"tipolog", Texto, 4}, {"funend", Texto, 40},
    {"funnum", Texto, 6}, {"funcpm", Texto, 40}, {"funbai", Texto, 20}, {"funcme", Inteiro, 0},
    {"funcid", Texto, 22}, {"funest", Inteiro, 0}, {"frepai", Texto, 40}, {"frenap", Texto, 30},
    {"funmae", Texto, 40}, {"frenam", Texto, 30}, {"funmun", Texto, 7}, {"funcnc", Texto, 20},
    {"funenc", Texto, 2}, {"funfon", Texto, 13}, {"funcel", Texto, 13}, {"funema", Texto, 60},
    {"funrge", Texto, 14}, {"funssp", Texto, 20}, {"funoem", Inteiro, 0}, {"fundrg", Data, 0},
    {"funcre", Texto, 20}, {"funccr", Texto, 4}, {"funnri", Texto, 14}, {"funoer", Texto, 20},
    {"funder", Data, 0}, {"funocl", Texto, 14}, {"funnoc", Texto, 20}, {"funuoc", Texto, 2},
    {"fundeoc", Data, 0}, {"fundvoc", Data, 0}, {"funtit", Texto, 20}, {"funzon", Texto, 6},
    {"funsec", Texto, 6}, {"funtce", Inteiro, 0}, {"fundce", Data, 0}, {"funmce", Texto, 32},
    {"funmuc", Texto, 7}, {"funuec", Texto, 2}, {"funcce", Texto, 80}, {"funlce", Texto, 8},
    {"funfce", Texto, 4}, {"fundob", Data, 0}, {"funcmo", Texto, 12}, {"funccm", Texto, 2},
    {"funufcm", Texto, 2}, {"funphcm", Data, 0}, {"fundecm", Data, 0}, {"funvcm", Data, 0},
    {"frealt", Decimal, 0}, {"frepes", Decimal, 0}, {"frecab", Texto, 10}, {"freolh", Texto, 10},
    {"fresin", Texto, 20}, {"funnac", Inteiro, 0}, {"esopnac", Texto, 0}, {"esopnct", Texto, 0},
    {"trabaposent", Inteiro, 0}, {"funpre", Inteiro, 0}, {"esourur", Inteiro, 0}, {"esoiadm", Inteiro, 0},
    {"fun13d", Inteiro, 0}, {"segdes", Inteiro, 0}, {"esoreje", Inteiro, 0}, {"esoopcf", Inteiro, 0},
    {"esodofg", Data, 0}, {"funcip", Inteiro, 0}, {"funrai", Inteiro, 0}, {"esotadm", Inteiro, 0},
    {"funtct", Inteiro, 0}, {"fundtco", Data, 0}, {"clauasseg", Inteiro, 0}, {"tmpparc", Inteiro, 0},
    {"funsem", Decimal, 0}, {"tpjornada", Inteiro, 0}, {"dsctpjorn", Texto, 100}, {"funtpe", Data, 0},
    {"funtes", Data, 0}, {"natest", Inteiro, 0}, {"nivest", Inteiro, 0}, {"areaat", Texto, 40},
    {"aposeg", Texto, 30}, {"cgcien", Texto, 14}, {"nomien", Texto, 70}, {"cepien", Texto, 8},
    {"endien", Texto, 70}, {"numien", Texto, 6}, {"baiien", Texto, 40}, {"cmuien", Texto, 7},
    {"cidien", Texto, 30}, {"estien", Texto, 2}, {"cpfsup", Texto, 11}, {"nomsup", Texto, 50},
    {"cgcage", Texto, 14}, {"nomage", Texto, 70}, {"cepage", Texto, 8}, {"endage", Texto, 70},
    {"numage", Texto, 6}, {"baiage", Texto, 40}, {"cmuage", Texto, 7}, {"cidage", Texto, 30},
    {"estage", Texto, 2}, {"ttemct", Inteiro, 0}, {"ttecpf", Texto, 11}, {"tpinclcontr", Inteiro, 0},
    {"justcontr", Texto, 150}, {"ttetic", Inteiro, 0}, {"ttecgc", Texto, 14}, {"ttemat", Texto, 30},
    {"aprtpinsc", Inteiro, 0}, {"aprnrinsc", Texto, 14}, {"funtte", Inteiro, 0}, {"esodnom", Data, 0},
    {"esodpos", Data, 0}, {"esodexe", Data, 0}, {"esoipro", Inteiro, 0}, {"esotpro", Inteiro, 0},
    {"tpplanrp", Inteiro, 0}, {"fnccod", Inteiro, 0}, {"fnccbo", Texto, 0}, {"fncnom", Texto, 30},
    {"funcpub", Inteiro, 0}, {"cpubcbo", Texto, 0}, {"dtingrcarr", Data, 0}, {"funfas", Inteiro, 0},
    {"funcse", Inteiro, 0}, {"funato", Inteiro, 0}, {"funnua", Texto, 12}, {"fundat", Data, 0},
    {"tipoato", Inteiro, 0}, {"funnuc", Texto, 16}, {"funnca", Texto, 30}, {"funiof", Texto, 30},
    {"funrpp", Inteiro, 0}, {"funirp", Data, 0}, {"funcom", Inteiro, 0}, {"funvco", Decimal, 0},
    {"funapo", Inteiro, 0}, {"fundap", Data, 0}, {"bprpps", Inteiro, 0}, {"cnpjempregant", Texto, 14},
    {"matricant", Texto, 30}, {"dtinivinculo", Data, 0}, {"obsvinculo", Texto, 100}, {"dtiniafast", Data, 0},
    {"codmotafast", Texto, 0}, {"funtcp", Inteiro, 0}, {"funcpl", Texto, 30}, {"categorigds", Texto, 0},
    {"cnpjorigemds", Texto, 14}, {"dtadmorigds", Data, 0}, {"matricorigds", Texto, 30}, {"categorigced", Texto, 0},
    {"cnpjcednt", Texto, 14}, {"dtadmced", Data, 0}, {"matricced", Texto, 30}, {"tpregtrabced", Inteiro, 0},
    {"tpregprevced", Inteiro, 0}, {"infonusced", Inteiro, 0}, {"cpfsubstituto", Texto, 14}, {"dtnascto", Data, 0},
    {"indresbr", Inteiro, 0}, {"esopres", Texto, 0}, {"esologr", Texto, 80}, {"esonrlo", Texto, 10},
    {"esocolo", Texto, 30}, {"esobalo", Texto, 60}, {"esocilo", Texto, 50}, {"esocplo", Texto, 10},
    {"funche", Data, 0}, {"frecam", Inteiro, 0}, {"freccb", Inteiro, 0}, {"fretfb", Inteiro, 0},
    {"freqfb", Inteiro, 0}, {"esoctes", Inteiro, 0}, {"funpas", Texto, 15}, {"funupa", Texto, 2},
    {"fundpa", Data, 0}, {"funopa", Texto, 6}, {"funvpa", Data, 0}, {"funppa", Texto, 0},
    {"funpna", Texto, 16}, {"fundna", Data, 0}, {"frenrg", Texto, 14}, {"esooedo", Texto, 20},
    {"esodedo", Data, 0}, {"indnif", Inteiro, 0}, {"numnif", Texto, 20}, {"npjalv", Texto, 0},
    {"npjspu", Texto, 0}, {"npjcpr", Texto, 0}, {"npjirf", Texto, 0}, {"npjfgts", Texto, 0},
    {"npjcsi", Texto, 0},
    // read with the row, owned by other forms
    {"funcat", Inteiro, 0}, {"funpdc", Inteiro, 0}, {"funpfc", Inteiro, 0}, {"funcrf", Inteiro, 0},
    {"funrfa", Inteiro, 0}, {"funddd", Texto, 0}, {"funcpa", Inteiro, 0}, {"funcma", Inteiro, 0},
    {"fundem", Data, 0}, {"funsfe", Inteiro, 0}, {"resant", Inteiro, 0}, {"resafa", Data, 0},
    {"resavp", Data, 0}, {"rescau", Inteiro, 0}, {"respag", Data, 0}, {"funcxp", Texto, 0},
    {"funccx", Texto, 0}, {"funnex", Texto, 0}, {"funarm", Texto, 0}, {"funcri", Texto, 0},
    {"funmri", Texto, 0}, {"pajirf", Texto, 0}, {"pajcpr", Texto, 0}, {"ippini", Data, 0},
    {"ippfin", Data, 0}, {"ippcod", Inteiro, 0}, {"ippfat", Texto, 0}, {"ippico", Texto, 0},
    {"ipptec", Texto, 0}, {"apoini", Data, 0}, {"apofin", Data, 0}, {"apocod", Inteiro, 0},
    {"apofat", Texto, 0}, {"apoico", Texto, 0}, {"apotec", Texto, 0}, {"funrgc", Texto, 0},
    {"fundtr", Data, 0}, {"funufr", Texto, 2}, {"funpen", Decimal, 0}, {"funbpe", Inteiro, 0},
    {"funape", Inteiro, 0},
    // the worker list, the cost aid and the eSocial send status
    {"funafp", Inteiro, 0}, {"protocolo", Texto, 0}, {"id", Texto, 0}, {"arqdig", Inteiro, 0},
    {"funadc", Decimal, 0}, {"recibo", Texto, 0},
    // medical and dental plans
    {"funvtam", Decimal, 0}, {"funvtao", Decimal, 0}, {"proame", Inteiro, 0}, {"oppame", Inteiro, 0},
    {"proaod", Inteiro, 0}, {"oppaod", Inteiro, 0},
    // toxicological exams
    {"examee", Texto, 17}, {"dtexamee", Data, 0}, {"cnpjexamee", Texto, 14}, {"crmexamee", Texto, 10},
    {"ufexamee", Texto, 2}, {"exames", Texto, 17}, {"dtexames", Data, 0}, {"cnpjexames", Texto, 14},
    {"crmexames", Texto, 10}, {"ufexames", Texto, 2},
    // reinstatement
    {"reitre", Inteiro, 0}, {"reipja", Texto, 0}, {"reinla", Texto, 13}, {"reider", Data, 0},
    {"reidef", Data, 0}, {"reirpj", Inteiro, 0}, {"reimac", Data, 0}, {"foirei", Inteiro, 0},
    // transfer
    {"funetr", Inteiro, 0}, {"funnco", Inteiro, 0}, {"fundte", Data, 0}, {"resdes", Texto, 2},
    {"tipodes", Inteiro, 0}, {"funcg1", Texto, 8}, {"funsit", Inteiro, 0},
};

// The fixture reaches one database by two ways: db seeds rows and reads results back as text,
// while c is the connection the tested statements and functions run on. What one side writes must
// be committed before the other can see it, which is why writes through c go through run or
// runWrite. Googletest builds a new fixture object for each test, so no rows pass from one test to
// the next.
class WorkerRecord : public ::testing::Test {
protected:
    TempDatabase db;
    // Declared after db on purpose of lifetime: members are destroyed in reverse order, so the
    // connection goes before the database it was opened on.
    Connection c{"workers"};

    // The parents come first, then the connection is opened. The tests use employer 1 and
    // establishment 1 in their keys, so the rows made here are the ones their workers belong to.
    void SetUp() override {
        Employer(1).name("ACME").registration("11222333").insert(db);
        Establishment(1, 1).name("ACME MATRIZ").insert(db);
        c.open(db.settings());
    }

    // Runs a statement of the Parts in its own committed transaction; the value of `devolve` of the
    // first row when given.
    QVariant run(const QString& sql, const QVariantMap& params = {}, const QString& devolve = {}) {
        // The Dataset lives only inside the lambda, so the wanted field is taken out as a QVariant
        // before the dataset goes and the transaction ends. Two calls of run never share a
        // transaction: the second sees what the first committed.
        return runWrite(c, [&] {
            Dataset q(c);
            q.setSql(sql);
            // Parameters are bound by name, so one that appears several times in the text, such as
            // :emp in the joins or :funcod in the save, is given once. A null value is passed as
            // an empty QVariant.
            for (auto it = params.begin(); it != params.end(); ++it)
                q.setParam(it.key(), it.value());
            // The first word of the text decides the path, after leading blanks and whatever its
            // case. Both "update or insert ... returning" and "execute procedure" take the exec
            // branch; a query that began with another word, such as "with", would take it too.
            if (sql.trimmed().startsWith("select", Qt::CaseInsensitive))
                q.open();
            else
                q.exec(); // a write, with the row its "returning" gives
            // The name is tested first, so a statement that returns no rows is not asked for any.
            // Without a name or a row the result is an invalid QVariant, which reads as 0 or as an
            // empty text; a caller expecting a code above 0 therefore fails instead of going on.
            if (devolve.isEmpty() || q.isEmpty()) return QVariant();
            return q.field(devolve).value();
        });
    }

    // Kind of a column of a table as the server keeps it; "" when the table lacks it.
    QString tipo(const QString& tabela, const QString& coluna, int* largura) const {
        // Three numbers are joined into one text because scalar gives back a single value: type,
        // scale and length in characters, as in "16:-4:0". Each coalesce is needed because a null
        // in a concatenation makes the whole result null, and a column that is not text has no
        // character length.
        const QString sql = QString("select f.rdb$field_type || ':' || coalesce (f.rdb$field_scale, 0) || ':' || "
                                    "coalesce (f.rdb$character_length, 0) "
                                    "from rdb$relation_fields r join rdb$fields f on f.rdb$field_name=r.rdb$field_source "
                                    "where r.rdb$relation_name='%1' and r.rdb$field_name='%2'")
                                .arg(tabela.toUpper(), coluna.toUpper());
        // Names are sent in upper case because Firebird keeps unquoted names that way in its
        // catalogue; a lower case name would find nothing.
        const QStringList p = db.scalar(sql).split(':');
        // An empty answer splits into one empty piece, so fewer than three pieces means that the
        // column was not found. largura is left as it was, so callers that read it must set it
        // beforehand.
        if (p.size() < 3) return {};
        *largura = p[2].toInt();
        const int t = p[0].toInt(), escala = p[1].toInt();
        if (t == 12) return "data";
        if (t == 37 || t == 14) return "texto";
        // The decimal test must come before the integer one. Firebird keeps NUMERIC and DECIMAL
        // columns in the same integer types and marks them by a negative scale, so the codes 7, 8
        // and 16 serve both: "16:-4:0" is decimal and "16:0:0" is inteiro. With the two lines
        // swapped, each such decimal would be reported as an integer.
        if ((t == 16 || t == 8 || t == 7) && escala < 0) return "decimal";
        if (t == 7 || t == 8 || t == 16) return "inteiro";
        // A timestamp has its own word, so a column expected as a plain date but kept with a time
        // does not pass as "data".
        if (t == 35) return "momento";
        // Any other storage, a blob or a floating-point number for instance, ends here and matches
        // none of the expected kinds.
        return "outro";
    }
};

// The words must be spelled exactly as in WorkerRecord::tipo, since the two results are compared
// as text. A new Tipo value needs a case here and a branch there.
const char* nomedotipo(Tipo t) {
    switch (t) {
    case Inteiro: return "inteiro";
    case Decimal: return "decimal";
    case Data: return "data";
    case Texto: return "texto";
    }
    // Reached only by a value outside the enumeration. The switch has no default, which lets a
    // compiler warn when a new kind is left without its case.
    return "";
}

// Each entry of registro is looked up in the catalogue once for the live table and once for the
// snapshot. The checks are EXPECT, not ASSERT, so a single run reports all the columns that
// differ, each with its table and name.
TEST_F(WorkerRecord, EveryColumnOfTheRecordIsInTheRowAndInItsMonthlySnapshot) {
    for (const Coluna& col : registro) {
        for (const char* tabela : {"fun", "dme"}) {
            // Only the pair dme and funmac is skipped; in fun the column is still checked. The
            // snapshot keeps its month in dmemac, which the loop over the key columns below looks
            // for.
            if (QString(col.nome) == "funmac" && QString(tabela) == "dme") continue; // the snapshot's dmemac
            // Set to 0 for each lookup, because tipo leaves it untouched when the column is not
            // found. Otherwise the width of the column before would be judged in its place.
            int largura = 0;
            // This comparison also fills largura, so the width check has to come after it.
            EXPECT_EQ(tipo(tabela, col.nome, &largura), nomedotipo(col.tipo)) << tabela << "." << col.nome;
            if (col.tipo == Texto) EXPECT_GE(largura, col.largura) << tabela << "." << col.nome;
        }
    }
    // The list's send columns and the snapshot's key.
    int largura = 0;
    // envio is checked apart from the table because it holds a date with a time, and Tipo has no
    // value for that.
    EXPECT_EQ(tipo("fun", "envio", &largura), "momento");
    // For the key columns only their presence is asked: tipo gives an empty text when the table
    // lacks the name, and any kind is accepted.
    for (const char* chave : {"empreg", "dmeemp", "dmecod", "dmemac"})
        EXPECT_NE(tipo("dme", chave, &largura), "") << chave;
}

// The registry form's record query (its columns and joins) reads the live row and the month's snapshot.
TEST_F(WorkerRecord, TheRecordQueryReadsTheRowAndTheSnapshotWithTheirNames) {
    // Each seeded row answers one code of the worker below: country 105 for esopnac, the
    // abbreviation R for tipolog and lotacao 7 for employer 1. Category 101 needs no row here,
    // since a new database brings the categories with it.
    db.exec("insert into paises (codigo, nome, codeso) values (10, 'BRASIL', '105')");
    db.exec("insert into lograd (codigo, descricao, resumo) values ('R', 'RUA', 'R')");
    db.exec("insert into elot (empreg, codlotacao, nmrazao) values (1, '7', 'LOTACAO SETE')");
    // The three codes set here must equal the seeded ones. The lookups are left joins, so a code
    // that matched nothing would still return the worker, only with a null name; that is why the
    // test reads the names and not merely the row.
    Worker(1, 5).employer(1).name("ANA").set("cateso", "101").set("esopnac", "105").set("lotacao", "7")
        .set("tipolog", "R").insert(db);
    // The monthly query below needs a dme row for worker 5 in March 2024. The test writes none
    // itself, so the procedure is called for that worker and month before the query runs.
    run("execute procedure sp_dadosdofuncionario (1, 5, '2024-03-01')");

    // The prefix "f." keeps the record's columns apart from those of the joined tables, which have
    // names in common with it. funmac is left out because dme lacks it; each query adds it in its
    // own way. One name absent from either table would make that whole query fail, so the list
    // tests both tables at once.
    QStringList colunas;
    for (const Coluna& col : registro)
        if (QString(col.nome) != "funmac") colunas << "f." + QString(col.nome);
    // paises is joined four times and categ three, so each name needs an alias of its own;
    // otherwise several columns called nome or descricao could not be told apart by field name.
    const QString juncoes =
        "a.nome as paisnacionalidade, b.nome as paisnascimento, c.nome as paisresidencia, g.descricao as "
        "descricaocateg, d.nome as paisemissor, l.descricao as nomelogr, cp.dsccarreira as cpubnom, "
        "h.descricao as descricaocategds, i.descricao as descricaocategced, t.nmrazao as nomelotacao, "
        "m.descricao as descricaoato ";
    // Left joins keep the worker when a code is blank or unknown. cpub, elot and atos are also
    // matched on :emp, because their codes are kept per employer: without it, a lotacao 7 of
    // another employer would match too and return the worker twice.
    const QString juntar =
        "left join paises a on (a.codeso=f.esopnac) left join paises b on (b.codeso=f.esopnct) "
        "left join paises c on (c.codeso=f.esopres) left join paises d on (d.codeso=f.funppa) "
        "left join categ g on (g.codigo=f.cateso) left join categ h on (h.codigo=f.categorigds) "
        "left join categ i on (i.codigo=f.categorigced) left join lograd l on (l.resumo=f.tipolog) "
        "left join cpub cp on (cp.empreg=:emp and cp.codcarreira=f.funcpub) "
        "left join elot t on (t.empreg=:emp and t.codlotacao=f.lotacao) "
        "left join atos j on (j.empreg=:emp and j.sequencia=f.funato) "
        "left join tipoatos m on (m.codigo=f.tipoato) ";
    // The live row is found by employer, establishment and code, with ativo=1 so that a row marked
    // as deleted is not read.
    const QString vivo = "select f.empreg, funemp, funcod, funmac, " + colunas.join(", ") + ", " + juncoes +
                         "from fun f " + juntar +
                         "where f.empreg=:emp and funemp=:cod and funcod=:fun and f.ativo=1 ";
    // The snapshot's key columns are renamed to funemp, funcod and funmac, so a reader uses the
    // same field names for either source. The month joins the key here, since a worker can have
    // one snapshot per competence.
    const QString mensal = "select f.empreg, dmeemp as funemp, dmecod as funcod, dmemac as funmac, " +
                           colunas.join(", ") + ", " + juncoes + "from dme f " + juntar +
                           "where f.empreg=:emp and dmeemp=:cod and dmecod=:fun and dmemac=:mac and f.ativo=1 ";
    const QVariantMap p{{"emp", 1}, {"cod", 1}, {"fun", 5}};
    EXPECT_EQ(run(vivo, p, "paisnacionalidade").toString(), "BRASIL");
    EXPECT_EQ(run(vivo, p, "nomelotacao").toString(), "LOTACAO SETE");
    EXPECT_EQ(run(vivo, p, "nomelogr").toString(), "RUA");
    EXPECT_TRUE(run(vivo, p, "descricaocateg").toString().startsWith("Empregado - Geral"));
    // The month goes into a copy because vivo has no :mac parameter; p stays fit for the live
    // query, which is run again below.
    QVariantMap pm = p;
    pm["mac"] = QDate(2024, 3, 1);
    EXPECT_EQ(run(mensal, pm, "funnom").toString(), "ANA");
    EXPECT_EQ(run(mensal, pm, "paisnacionalidade").toString(), "BRASIL");

    // Each of the four countries is looked up by its code's index, not by reading the list through.
    const auto lidosemordem = [&] {
        // Gives the number of PAISES records this connection has read in table order, from
        // Firebird's monitoring tables. It is a lambda so that the same count can be taken before
        // and after a query.
        return connectionRecordStats(c, "r.mon$record_seq_reads", "t.mon$table_name = ?", "PAISES");
    };
    // The count is compared with itself, not with 0, because it runs for the life of the
    // connection and may already hold reads from earlier statements. A lookup that scanned the
    // table would raise it.
    const qint64 antes = lidosemordem();
    EXPECT_EQ(run(vivo, p, "paisnacionalidade").toString(), "BRASIL");
    EXPECT_EQ(lidosemordem(), antes);
}

// The first tab's save: a new worker takes the generator's code, a second save updates the same row;
// in snapshot mode the month's dme is written and sp_tabeladme runs with its 64 parameters.
TEST_F(WorkerRecord, TheFirstTabSavesWriteTheRowOrTheSnapshot) {
    // The case expression chooses the code: 0 draws the next one from the generator, anything else
    // is kept. The matching columns then decide between the two writes, as a fresh code meets no
    // row and is inserted while a known one updates its row. returning hands back the code in both
    // cases, which is how the caller learns the one the generator gave.
    const QString gravar =
        "update or insert into fun (funcod, empreg, funemp, funmac, funnom, funadm, funnct, cateso, funfgd, "
        "lotacao, funufc, fundec, funtfu, funcad, funtat) "
        "values (case when :funcod=0 then gen_id (GEN_ULTIMOFUN_ID, 1) else :funcod end, :empreg, :funemp, "
        ":funmac, :funnom, :funadm, :funnct, :cateso, :funfgd, :lotacao, :funufc, :fundec, :funtfu, :funcad, "
        ":funtat) "
        "matching (empreg, funemp, funcod) returning (funcod) ";
    QVariantMap v{{"funcod", 0},          {"empreg", 1},           {"funemp", 1},
                  {"funmac", QDate(2024, 3, 1)}, {"funnom", "JOAO"}, {"funadm", QDate(2024, 3, 1)},
                  {"funnct", QDate(2006, 3, 1)}, {"cateso", "721"},  {"funfgd", 1},
                  {"lotacao", "7"},       {"funufc", 0},           {"fundec", QDate(1899, 12, 30)},
                  {"funtfu", 1},          {"funcad", QDate(2024, 3, 1)}, {"funtat", 0}};
    // With funcod 0 the generator branch runs. If no row came back, toInt would give 0 and the
    // next check would fail.
    const int codigo = run(gravar, v, "funcod").toInt();
    EXPECT_GT(codigo, 0);
    // Putting the code back into the same map sends the second save through the other branch. The
    // name changes too, so the checks can tell an update from a save that did nothing.
    v["funcod"] = codigo;
    v["funnom"] = "JOAO SOUZA";
    EXPECT_EQ(run(gravar, v, "funcod").toInt(), codigo);
    // One row after two saves shows that the second matched the first instead of inserting beside
    // it.
    EXPECT_EQ(db.scalar("select count(*) from fun"), "1");
    // Three columns read as one text: "JOAO SOUZA", then funfgd 1, then cateso 721, which gives
    // "JOAO SOUZA1721".
    EXPECT_EQ(db.scalar("select funnom || funfgd || cateso from fun"), "JOAO SOUZA1721");
    // The date of 1899 has to come back as an ordinary stored date; the save does not turn it into
    // null.
    EXPECT_EQ(db.scalar("select fundec from fun"), "1899-12-30");

    // Snapshot mode: dme of the competence, then the procedure with its 64 values.
    run("update or insert into dme (empreg, dmeemp, dmecod, dmemac, funnom, cateso, funtfu, funtat) "
        "values (:empreg, :dmeemp, :dmecod, :dmemac, :funnom, :cateso, :funtfu, :funtat) "
        "matching (empreg, dmeemp, dmecod, dmemac) ",
        {{"empreg", 1}, {"dmeemp", 1}, {"dmecod", codigo}, {"dmemac", QDate(2024, 2, 1)}, {"funnom", "JOAO FEV"},
         {"cateso", "721"}, {"funtfu", 1}, {"funtat", 0}});
    // The order matters: the call passes its arguments by position, so this list has to follow the
    // procedure's own parameters. The value map cannot give that order, because a QVariantMap
    // sorts its keys by name.
    QStringList nomes = {"emp_cod", "fun_cod", "meseano", "fun_nom", "sin_cod", "fun_sal", "fun_pag", "fun_tfu",
                         "fun_tur", "fun_cbo", "fun_pcc", "fun_niv", "fun_tab", "fun_com", "fun_cta", "fun_pin",
                         "fun_mob", "fun_car", "fun_per", "fun_pen", "fun_vat", "fun_pva", "fun_anu", "fun_bie",
                         "fun_tri", "fun_qui", "fun_ipq", "fun_dms", "fun_adt", "fun_paq", "fun_vaq", "fun_not",
                         "fun_bno", "fun_hat", "fun_rcr", "fun_cbc", "fun_cmc", "fun_ceb", "fun_cam", "fun_alm",
                         "fun_svg", "fun_vsv", "fun_ame", "fun_vam", "fun_bpe", "fun_ape", "fun_fgd", "tom_tip",
                         "cen_tro", "fun_cao", "nni_vel", "nfa_ixa", "fun_pdc", "fun_pfc", "fun_vco", "fun_con",
                         "funccc", "funbco", "nbanco", "funcag", "nagenc", "funnbc", "funcco", "funcef"};
    // ASSERT stops the test here: with a name too many or too few, the following arguments would
    // shift and the call would fail or write values into the wrong columns.
    ASSERT_EQ(nomes.size(), 64);
    QVariantMap p;
    // The values are laid down in three passes, each over the one before: 0 for every parameter,
    // an empty text for twelve of the textual ones, then the values this test cares about. Moving
    // a default below the real values would wipe them out.
    for (const QString& n : nomes)
        p[n] = 0;
    for (const char* texto : {"fun_cbo", "fun_cta", "cen_tro", "fun_cao", "nni_vel", "nfa_ixa", "nbanco", "funcag",
                              "nagenc", "funnbc", "funcco", "funcef"})
        p[texto] = "";
    // Worker and month name the February row written just above, so the procedure works on a
    // snapshot that already exists.
    p["emp_cod"] = 1;
    p["fun_cod"] = codigo;
    p["meseano"] = QDate(2024, 2, 1);
    p["fun_nom"] = "JOAO FEV";
    // Amounts are passed as text, which spares them a passage through floating point. The column
    // keeps four decimals, so 3000.00 is read back as 3000.0000.
    p["fun_sal"] = "3000.00";
    p["fun_tfu"] = 1;
    p["fun_fgd"] = 1;
    // A date has to be given because the default 0 of the first pass is not one.
    p["fun_ipq"] = QDate(2024, 2, 1);
    // Builds the argument list from the names in their order, as ":emp_cod, :fun_cod, :meseano"
    // and so on, so the markers and the bound names cannot drift apart.
    QStringList marcas;
    for (const QString& n : nomes)
        marcas << ":" + n;
    run("execute procedure sp_tabeladme (" + marcas.join(", ") + ") ", p);
    // The name was already in the snapshot from the save above, but that save set neither funsal
    // nor funfgd. The 3000.0000 and the 1 are therefore what shows that the procedure wrote the
    // row.
    EXPECT_EQ(db.scalar("select funnom || '/' || funsal || '/' || funfgd from dme where dmecod=" +
                        QString::number(codigo) + " and dmemac='2024-02-01'"),
              "JOAO FEV/3000.0000/1");
    EXPECT_EQ(db.scalar("select funnom from fun"), "JOAO SOUZA"); // the row is not touched
}

// The sub-forms' writes of the row: toxicological exams, reinstatement, transfer, plans and cost aid.
TEST_F(WorkerRecord, TheSubFormsWritesOfTheRowRun) {
    // One row takes five updates in turn, each committed on its own, and a single read at the end
    // checks them. The worker starts in condition 99, which the reinstatement sets to 0 and the
    // transfer to 8.
    Worker(1, 9).employer(1).name("RITA").set("funcon", 99).insert(db);
    // The entry exam fills its columns to the limit: examee has 17 characters and crmexamee 10,
    // the widths listed in registro. The exit exam is left blank, with empty texts but a null for
    // its date, since a date has no empty text.
    run("update fun set funtat=0, "
        "               examee=:examee, dtexamee=:dtexamee, cnpjexamee=:cnpjexamee, ufexamee=:ufexamee, crmexamee=:crmexamee, "
        "               exames=:exames, dtexames=:dtexames, cnpjexames=:cnpjexames, ufexames=:ufexames, crmexames=:crmexames "
        "where funemp=:funemp and funcod=:funcod ",
        {{"examee", "AB123456789012345"}, {"dtexamee", QDate(2024, 3, 4)}, {"cnpjexamee", "11222333000181"},
         {"ufexamee", "SP"}, {"crmexamee", "1234567890"}, {"exames", ""}, {"dtexames", QVariant()},
         {"cnpjexames", ""}, {"ufexames", ""}, {"crmexames", ""}, {"funemp", 1}, {"funcod", 9}});
    // Besides its own columns the reinstatement changes the worker's condition and sets enviado
    // back to 0. The law text "LEI 1234/2024" has 13 characters, the full width of reinla.
    run("update fun set funtat=1, funcon=:funcon, foirei=:foirei, reitre=:reitre, reipja=:reipja, "
        "               reinla=:reinla, reider=:reider, reidef=:reidef, reirpj=:reirpj, reimac=:reimac, "
        "               enviado=0 "
        "where funemp=:emp and funcod=:cod ",
        {{"funcon", 0}, {"foirei", 1}, {"reitre", 1}, {"reipja", ""}, {"reinla", "LEI 1234/2024"},
         {"reider", QDate(2024, 3, 10)}, {"reidef", QDate(2024, 3, 1)}, {"reirpj", 1},
         {"reimac", QDate(2024, 3, 1)}, {"emp", 1}, {"cod", 9}});
    // The transfer sets funadc to 0, so it must run before the cost aid below. In the opposite
    // order the 150.00 would be erased and the last check would fail.
    run("update fun set funtat=1, funcon=8, funftr=:ftr, funetr=:etr, fundtr=:dtr, funnco=:nco, "
        "               funadc=0, funsit=0, resdes=:resdes, tipodes=:tipodes "
        "where funemp=:emp and funcod=:cod ",
        {{"ftr", 1}, {"etr", 2}, {"dtr", QDate(2024, 3, 1)}, {"nco", 40}, {"resdes", "11"}, {"tipodes", 1},
         {"emp", 1}, {"cod", 9}});
    run("update fun set funtat=1, funame=:funame, funvtam=:funvtam, funvam=:funvam, proame=:proame, "
        "               oppame=:oppame, funaod=:funaod, funvtao=:funvtao, funvao=:funvao, "
        "               proaod=:proaod, oppaod=:oppaod "
        "where empreg=:empreg and funemp=:funemp and funcod=:funcod ",
        {{"funame", 1}, {"funvtam", "450.00"}, {"funvam", "90.00"}, {"proame", 120}, {"oppame", 3},
         {"funaod", 0}, {"funvtao", "0"}, {"funvao", "0"}, {"proaod", 0}, {"oppaod", 0}, {"empreg", 1},
         {"funemp", 1}, {"funcod", 9}});
    // Touches only funtat and the cost aid, leaving what the four updates before it wrote.
    run("update FUN set funtat=0, funadc=:adc where funemp=:emp and funcod=:cod ",
        {{"adc", "150.00"}, {"emp", 1}, {"cod", 9}});
    // At least one column from each update is joined, so each of them must have reached the row; a
    // null in any would make the whole text null. The tail reads as resdes 11, tipodes 1, funvtam
    // 450.0000 and funadc 150.0000, hence "111450.0000150.0000".
    EXPECT_EQ(db.scalar("select examee || ufexamee || foirei || reinla || resdes || tipodes || funvtam || funadc "
                        "from fun where funcod=9"),
              "AB123456789012345SP1LEI 1234/2024111450.0000150.0000");
}

// The worker list: the active workers of the kind from the competence on, up to condition 83; the
// dismissed ones (above 83) of every kind and whatever their ativo.
TEST_F(WorkerRecord, TheListShowsTheActiveWorkersOfTheKindOrTheDismissedOfEveryKind) {
    // Each row tries one rule of the two lists. BRUNO stands on the limit of 83, CARLA is of
    // another kind, DANIEL is dismissed, EDUARDA is dismissed with another kind and ativo 9, FABIO
    // has ativo 9 without being dismissed, and GABRIEL was registered in the month before.
    const struct {
        int cod;
        const char* nome;
        int tfu, con, ativo;
        const char* mac;
    } trabalhadores[] = {
        {1, "ANA", 0, 0, 1, "2024-03-01"},    {2, "BRUNO", 0, 83, 1, "2024-03-01"},
        {3, "CARLA", 1, 0, 1, "2024-03-01"},  {4, "DANIEL", 0, 99, 1, "2024-03-01"},
        {5, "EDUARDA", 3, 95, 9, "2024-03-01"}, {6, "FABIO", 0, 0, 9, "2024-03-01"},
        {7, "GABRIEL", 0, 0, 1, "2024-02-01"},
    };
    // The documents are stored as bare digits because the list is expected to return them
    // punctuated. Only ANA is marked as sent, so the eSocial column can be seen both filled and
    // empty.
    for (const auto& t : trabalhadores)
        Worker(1, t.cod).employer(1).name(t.nome).kind(t.tfu)
            .set("ativo", t.ativo).set("funcon", t.con).set("funmac", QDate::fromString(t.mac, Qt::ISODate))
            .cpf("12345678909").pis("12345678901").set("enviado", t.cod == 1 ? 1 : 0).insert(db);

    // Runs the list's own statement and returns the names in the order it gives them, so the
    // comparisons below check the order as well as the content.
    auto nomes = [&](ListaDeTrabalhadores lista, int tipo) {
        Dataset q(c);
        q.setSql(sqltrabalhadores(lista));
        q.setParam("emp", 1);
        q.setParam("cod", 1);
        // Only the active list is bound to a competence and a kind. For the dismissed list tipo is
        // ignored, so the 0 passed for it below does not narrow the result.
        if (lista == ListaDeTrabalhadores::Ativos) {
            q.setParam("mac", QDate(2024, 3, 1));
            q.setParam("tfu", tipo);
        }
        q.open();
        QStringList n;
        for (q.first(); !q.eof(); q.next())
            n << q.field("funnom").asString();
        return n;
    };
    // Of the workers of kind 0, DANIEL falls out by condition 99, FABIO by ativo 9 and GABRIEL
    // because 2024-02-01 is before the competence asked for. BRUNO stays, as 83 is still within
    // the limit.
    EXPECT_EQ(nomes(ListaDeTrabalhadores::Ativos, 0), QStringList({"ANA", "BRUNO"}));
    EXPECT_EQ(nomes(ListaDeTrabalhadores::Ativos, 1), QStringList({"CARLA"}));
    // EDUARDA appears in spite of kind 3 and ativo 9. FABIO is in neither list: his ativo keeps
    // him out of the active one and his condition 0 out of this one.
    EXPECT_EQ(nomes(ListaDeTrabalhadores::Desligados, 0), QStringList({"DANIEL", "EDUARDA"}));

    // The same statement is opened again to read its computed columns. The checks rely on the
    // order proved above: the first row is ANA and the next one BRUNO.
    Dataset q(c);
    q.setSql(sqltrabalhadores(ListaDeTrabalhadores::Ativos));
    q.setParam("emp", 1);
    q.setParam("cod", 1);
    q.setParam("mac", QDate(2024, 3, 1));
    q.setParam("tfu", 0);
    q.open();
    // The statement returns text ready to show. The eleven digits 12345678909 are cut in groups of
    // 3, 3, 3 and 2, and the pis 12345678901 in groups of 3, 5, 2 and 1.
    EXPECT_EQ(q.field("cpf").asString(), "123.456.789-09");
    EXPECT_EQ(q.field("pis").asString(), "123.45678.90-1");
    EXPECT_FALSE(q.field("esocial").asString().isEmpty()); // ANA was sent
    // BRUNO was inserted with enviado 0, so his column must be empty; a mark given to every row
    // would fail here.
    q.next();
    EXPECT_TRUE(q.field("esocial").asString().isEmpty());
}

// Deletion is logical: the row stays in fun with ativo 9 and funtat 1, where the checks can still
// read it. The second worker starts with ativo 0, so the same call on that row shows that the
// function changes only rows with ativo 1.
TEST_F(WorkerRecord, DeletionMarksTheLiveRowOnly) {
    Worker(1, 1).employer(1).name("ANA").insert(db);
    Worker(1, 2).employer(1).name("BIA").active(false).insert(db);
    runWrite(c, [&] {
        excluirtrabalhador(c, 1, 1, 1);
        excluirtrabalhador(c, 1, 1, 2);
    });
    EXPECT_EQ(db.scalar("select ativo || '/' || funtat from fun where funcod=1"), "9/1");
    EXPECT_EQ(db.scalar("select ativo || '/' || funtat from fun where funcod=2"), "0/0"); // not live: untouched
}

// An open rectification is found; its event queued unsent offers the cancellation; after it a new one
// can be opened, and the cancelled row stays.
TEST_F(WorkerRecord, ARectificationOpensIsCancelledAndOpensAgain) {
    // The test walks one worker through the whole cycle: nothing open, open, queued, cancelled,
    // open again, sent. Two separate questions are followed: whether a rectification is open,
    // which depends on retif, and whether its event waits in the queue, which depends on esocial.
    Worker(1, 3).employer(1).name("CAIO").set("cateso", "101").insert(db);
    EXPECT_FALSE(temretificacaoaberta(c, 1, 3));
    runWrite(c, [&] { gravarretificacao(c, 1, QDate(2024, 3, 1), 3, "101"); });
    EXPECT_TRUE(temretificacaoaberta(c, 1, 3));
    // Opening a rectification does not queue its event: until esocial has a row for it, there is
    // nothing waiting.
    EXPECT_FALSE(retificacaonafila(c, 1, 3));
    // Stands in for the queueing of the event. codigo1 is the employer and codigo2 the worker, the
    // same pair the function is asked about below, and enviado 0 means still waiting.
    db.exec("insert into esocial (sequencia, tabela, codigo1, codigo2, cadastro, enviado) "
            "values (1, 'S2200', 1, 3, 39, 0)");
    EXPECT_TRUE(retificacaonafila(c, 1, 3));
    runWrite(c, [&] { cancelarretificacao(c, 1, 3); });
    EXPECT_FALSE(temretificacaoaberta(c, 1, 3));
    // The second one is opened for April, so the checks can tell it from the cancelled one of
    // March.
    runWrite(c, [&] { gravarretificacao(c, 1, QDate(2024, 4, 1), 3, "101"); });
    // Cancelling marks the row with ativo 9 and does not remove it, so both rows are there: one
    // cancelled and one open.
    EXPECT_EQ(db.scalar("select count(*) from retif where codigo=3 and ativo=9"), "1");
    EXPECT_EQ(db.scalar("select meseano || '/' || cateso from retif where codigo=3 and ativo=1"), "2024-04-01/101");
    // A sent event no longer counts as queued.
    db.exec("update esocial set enviado=1");
    // The April rectification is still open at this point, so an open row in retif is not enough
    // for the answer to be yes.
    EXPECT_FALSE(retificacaonafila(c, 1, 3));
}

// A new database holds the eSocial worker categories, each offered to a kind of worker.
TEST_F(WorkerRecord, ANewDatabaseHoldsTheWorkerCategoriesOfEachKind) {
    // The total is fixed, so a category added to or taken from the initial data has to be changed
    // here too.
    EXPECT_EQ(db.scalar("select count(*) from categ"), "47");
    // categoria uses the same numbers as the worker's kind in funtfu, so 721 with 1 belongs to the
    // directors and 901 with 6 to the trainees. The codes are text, as in the worker's cateso.
    const struct {
        const char* codigo;
        int categoria;
        const char* descricao;
    } casos[] = {
        {"101", 0, "Empregado - Geral, inclusive o empregado público da administração direta ou indireta contratado pela CLT"},
        {"103", 0, "Empregado - Aprendiz"},
        {"104", 2, "Empregado - Doméstico"},
        {"111", 0, "Empregado - Contrato de trabalho intermitente"},
        {"202", 3, "Trabalhador avulso não portuário"},
        {"301", 8, "Servidor público titular de cargo efetivo, magistrado, ministro de Tribunal de Contas, conselheiro de Tribunal de Contas e membro do Ministério Público"},
        {"701", 4, "Contribuinte individual - Autônomo em geral, exceto se enquadrado em uma das demais categorias de contribuinte individual"},
        {"712", 5, "Contribuinte individual - Transportador autônomo de carga"},
        {"721", 1, "Contribuinte individual - Diretor não empregado, com FGTS"},
        {"901", 6, "Estagiário"},
    };
    for (const auto& caso : casos) {
        // scalar returns text, so the expected number is turned into text before the comparison.
        EXPECT_EQ(db.scalar(QString("select categoria from categ where codigo='%1'").arg(caso.codigo)),
                  QString::number(caso.categoria))
            << caso.codigo;
        // The whole description is compared, accents included, so a text cut short or loaded in
        // the wrong character set shows up as a difference.
        EXPECT_EQ(db.scalar(QString("select descricao from categ where codigo='%1'").arg(caso.codigo)),
                  QString::fromUtf8(caso.descricao))
            << caso.codigo;
    }
    // Every kind but the teachers (offered the employees' categories) has its own.
    for (int tipo : {0, 1, 2, 3, 4, 5, 6, 8})
        EXPECT_NE(db.scalar(QString("select count(*) from categ where categoria=%1").arg(tipo)), "0") << tipo;
    // A category stored under kind 7 would fail here, which keeps the teachers' choice of
    // categories tied to that of the employees.
    EXPECT_EQ(db.scalar("select count(*) from categ where categoria=7"), "0");
}

// The tables the worker Parts quote, with their columns.
TEST_F(WorkerRecord, TheWorkerPartsTablesTakeTheirStatements) {
    // The code is chosen as in the first tab's save, with 0 drawing from the generator. Here ativo
    // is part of the matching, so a save with ativo 1 does not overwrite a row of the same code
    // that carries another ativo.
    run("update or insert into pre (empreg, codigo, meseano, nome, cpfTrab, nisTrab, dtnascto, "
        "dtadm, ativo) "
        "values (:empreg, case when :codigo=0 then gen_id (GEN_PRECOD_ID, 1) else :codigo end, "
        ":meseano, :nome, :cpfTrab, :nisTrab, :dtnascto, :dtadm, :ativo) "
        "matching (empreg, codigo, ativo) ",
        {{"empreg", 1}, {"codigo", 0}, {"meseano", QDate(2024, 3, 1)}, {"nome", "PEDRO"},
         {"cpfTrab", "12345678909"}, {"nisTrab", "12345678901"}, {"dtnascto", QDate(2000, 1, 1)},
         {"dtadm", QDate(2024, 3, 1)}, {"ativo", 1}});
    // The insert names neither opcao nor enviado, so the two zeros after PEDRO come from the table
    // itself. If either were null, the whole concatenation would be null.
    EXPECT_EQ(db.scalar("select nome || opcao || enviado from pre"), "PEDRO00");
    db.exec("update pre set recibo='1.1.0000000000000000001'");
    EXPECT_EQ(db.scalar("select recibo from pre where empreg=1 and ativo=1"), "1.1.0000000000000000001");
    db.exec("insert into maf (codigo, descricao) values ('01', 'ACIDENTE')");
    EXPECT_EQ(db.scalar("select descricao from maf where codigo='01'"), "ACIDENTE");
    // The record query joins this table as cp by employer and career code to obtain cpubnom. That
    // test seeds no career, so the description is read back here.
    db.exec("insert into cpub (empreg, codcarreira, cbo, dsccarreira) values (1, 4, '231105', 'MAGISTERIO')");
    EXPECT_EQ(db.scalar("select dsccarreira from cpub where empreg=1 and codcarreira=4"), "MAGISTERIO");
}

// The first tab's save compares and checks every column it writes: each column of the statement has
// its field, in the statement's order, and no field stands for a column the statement does not write.
TEST(WorkerFirstTab, TheSaveFieldsAreItsColumns) {
    // The test uses no fixture and no database: it compares two lists held in the code, the fields
    // that are compared and checked, and the columns of the save.
    QStringList colunas;
    for (const RecordField& f : camposgravadosdadosbasicos()) {
        // A field that is not marked as stored has no place in this list; the failure message
        // gives its column.
        EXPECT_TRUE(f.stored) << f.column.toStdString();
        colunas << f.column;
    }
    // Equal lists must have the same length and the same order, so a column added to only one side
    // fails, and so do two columns that change places.
    EXPECT_EQ(colunas, colunasdadosbasicos());
}

} // namespace
