/*
 * Stands between the database and the record writers: it keeps the yearly marks, the responsible's
 * data and the PAT settings, and turns rows into the structs from which the lines of the file are
 * built. The main path is lerempresasrais, which first runs the 13th-salary procedure for the
 * chosen workers and then walks establishments and workers again, filling the structs through the
 * helpers of the unnamed namespace. That order matters, because the second walk reads the 13th
 * salary that the first one brought up to date. Updates run inside runWrite. Whether a worker gets
 * a record, and what each field holds, is decided later from these structs.
 */
#include "files/statutory/rais/rais_reading.h"

#include "files/statutory/statutory_marks.h"
#include "frame/data/connection.h"
#include "frame/data/dataset.h"
#include "frame/data/write_transaction.h"
#include "frame/records/record_writer.h"
#include "frame/routines/text_routines.h"

#include <QDir>

// The marks, the join in the establishment list and the 13th-salary procedure all take their date
// from here. With another day the update would match no row and the join would find no mark.
QDate mesdarais(int ano) {
    return QDate(ano, 12, 1);
}

void prepararmarcasrais(Connection& conexao, int ano) {
    prepararmarcasdoson(conexao, MarcaDoSon::Rais, mesdarais(ano));
}

// Tries the update first and lets its row count decide on the insert, so a second call for the
// same year changes the row instead of adding another. The list query knows marks 0 (NÃO) and 1
// (SIM); another value comes out as null.
void marcarempresarais(Connection& conexao, int empcod, int ano, int marca) {
    runWrite(conexao, [&] {
        Dataset q(conexao);
        q.setSql("update son set rais=:opc where empresa=:emp and meseano=:mac ");
        q.setParam("opc", marca);
        q.setParam("emp", empcod);
        q.setParam("mac", mesdarais(ano));
        // Leaves the lambda only; runWrite still finishes the write around it.
        if (q.exec() > 0) return;
        // An establishment without the year's row gets one with the new mark.
        q.setSql("insert into son (empresa, meseano, rais) values (:emp, :mac, :opc) ");
        q.setParam("opc", marca);
        q.setParam("emp", empcod);
        q.setParam("mac", mesdarais(ano));
        q.exec();
    });
}

void marcartodasrais(Connection& conexao, int ano, int marca) {
    marcartodasdoson(conexao, MarcaDoSon::Rais, mesdarais(ano), marca);
}

// Returns the first problem found, CPF before birth date, so the user sees one message at a time.
// Only presence is tested, not the digits of the CPF. 30 December 1899 is day zero of the Delphi
// date scale and counts as an empty date.
std::optional<QString> conferirresponsavelrais(const QString& cpf, const QDate& nascimento) {
    if (cpf.trimmed().isEmpty()) return QString::fromUtf8("Informe o Nº do Cpf do Responsável");
    if (!nascimento.isValid() || nascimento == QDate(1899, 12, 30))
        return QString::fromUtf8("Informe a Data de Nascimento do Responsável");
    return std::nullopt;
}

// Stores both values as given. The check in conferirresponsavelrais is a separate call, to be made
// before this one.
void gravarresponsavelrais(Connection& conexao, int empcod, const QString& cpf, const QDate& nascimento) {
    runWrite(conexao, [&] {
        Dataset q(conexao);
        q.setSql("update emp set empcpa=:cpa, empndr=:ndr where empcod=:cod ");
        q.setParam("cpa", cpf);
        q.setParam("ndr", nascimento);
        q.setParam("cod", empcod);
        q.exec();
    });
}

// An establishment that is not found gives the struct's defaults, all zeros, the same as one whose
// settings are all zero.
DadosPat lerpat(Connection& conexao, int empcod) {
    Dataset q(conexao);
    q.setSql("select empepa, empva5, empvd5, emppsp, emppac, empprc, empprt, emppca, emppal, empscp from emp "
             "where empcod=:emp ");
    q.setParam("emp", empcod);
    q.open();
    DadosPat p;
    if (q.isEmpty()) return p;
    const auto i = [&](const char* c) { return int(q.field(QString::fromLatin1(c)).asInteger()); };
    // The values are matched to the struct by position, so this order must follow the declaration
    // of DadosPat. All ten are int, and a swapped pair would compile without a warning.
    p = {i("empepa"), i("empva5"), i("empvd5"), i("emppsp"), i("emppac"),
         i("empprc"), i("empprt"), i("emppca"), i("emppal"), i("empscp")};
    return p;
}

// Overwrites all ten columns at once. A caller that wants to change one setting must start from
// what lerpat returned, or the others are written with the struct's zeros.
void gravarpat(Connection& conexao, int empcod, const DadosPat& p) {
    runWrite(conexao, [&] {
        Dataset q(conexao);
        q.setSql("update emp set empscp=:scp, empva5=:va5, empprt=:prt, emppac=:pac, empprc=:prc, emppsp=:psp, "
                 "emppal=:pal, empvd5=:vd5, emppca=:pca, empepa=:epa where empcod=:emp ");
        q.setParam("scp", p.empscp);
        q.setParam("va5", p.empva5);
        q.setParam("prt", p.empprt);
        q.setParam("pac", p.emppac);
        q.setParam("prc", p.empprc);
        q.setParam("psp", p.emppsp);
        q.setParam("pal", p.emppal);
        q.setParam("vd5", p.empvd5);
        q.setParam("pca", p.emppca);
        q.setParam("epa", p.empepa);
        q.setParam("emp", empcod);
        q.exec();
    });
}

// Runs two counts and leaves the arithmetic to estimativapat. With 30 item rows in the year and 10
// workers the result is 30 / 12 = 2 up to five minimum wages and 10 - 2 = 8 above.
EstimativaPat calcularestimativapat(Connection& conexao, int empcod, int ano) {
    Dataset q(conexao);
    // Counts rows, not people: a worker with the item in each month of the year adds twelve. The
    // limit is taken from the wage of the row's own month; in a month without a row in ime the
    // comparison is null and the row is not counted.
    q.setSql("select count (c.calemp) as qtde from cal c where c.calemp=:emp and c.calmac>=:ini "
             "and c.calmac<=:fin and c.calpro=9003 and c.calesp=1 and c.funtfu in (0, 7, 8) "
             "and c.calval<=(select i.indsal*5 from ime i where i.indmac=c.calmac) "
             "and (select f.funrai from fun f where f.funemp=c.calemp and f.funcod=c.calcod)=1 ");
    q.setParam("emp", empcod);
    q.setParam("ini", QDate(ano, 1, 1));
    q.setParam("fin", QDate(ano, 12, 1));
    q.open();
    const int linhas = int(q.field("qtde").asInteger());
    // The categories are the same as in sqldostrabalhadores and trabalhadorqualificado, and a
    // change to one list belongs in all three. A null admission date fails the comparison here and
    // drops the worker.
    q.setSql("select funcon, resafa, funftr from fun where funemp=:emp and ativo=1 and funadm<=:finaladm and "
             "funtfu in (0, 7, 8) and funcat in (1, 2, 4, 5, 7, 12, 19, 20, 21) and funrai=1 ");
    q.setParam("emp", empcod);
    q.setParam("finaladm", QDate(ano, 12, 31));
    q.open();
    int trabalhadores = 0;
    for (q.first(); !q.eof(); q.next()) {
        // A worker with funcon 99 is left out if he left before 1 January or has funftr 1. For
        // 2023, a leaving date of 31 December 2022 drops him and 1 January 2023 keeps him. Without
        // a valid date only funftr decides.
        if (q.field("funcon").asInteger() == 99) {
            const QDate resafa = q.field("resafa").asDate();
            if (resafa.isValid() && resafa < QDate(ano, 1, 1)) continue;
            if (q.field("funftr").asInteger() == 1) continue;
        }
        ++trabalhadores;
    }
    // Both results are plain integers by now, so nothing below needs the open query.
    conexao.endRead();
    return estimativapat(linhas, trabalhadores);
}

// Touches two of the ten PAT columns; the percentages and the other settings saved by gravarpat
// stay as they are.
void gravarestimativapat(Connection& conexao, int empcod, const EstimativaPat& e) {
    runWrite(conexao, [&] {
        Dataset q(conexao);
        q.setSql("update emp set empva5=:va5, empvd5=:vd5 where empcod=:emp ");
        q.setParam("va5", e.ate5);
        q.setParam("vd5", e.acima5);
        q.setParam("emp", empcod);
        q.exec();
    });
}

namespace {

// The four one-letter readers below fetch a column of the current row by name, so the dataset must
// stand on a row when they are called.
QString t(const Dataset& q, const char* c) {
    return q.field(QString::fromLatin1(c)).asString();
}
int n(const Dataset& q, const char* c) {
    return int(q.field(QString::fromLatin1(c)).asInteger());
}
QDate d(const Dataset& q, const char* c) {
    return q.field(QString::fromLatin1(c)).asDate();
}
// Also used for hours and percentages (calhrs, turmen, propct), so the calculations on them run in
// the same decimal type as the amounts.
Money v(const Dataset& q, const char* c) {
    return q.field(QString::fromLatin1(c)).asMoney();
}

// The left join keeps an establishment without a mark row, with a null raisson. The writer leaves
// out only the exact text NÃO, so such an establishment goes into the file. Changing the spelling
// here means changing the comparison in registros too.
const char* sqldasempresas =
    "select e.*, case s.rais when 0 then 'NÃO' when 1 then 'SIM' end as raisson "
    "from emp e left join son s on (s.empresa=e.empcod and s.meseano=:mac) where "
    "empreg>0 and e.empafp=1 and e.empgam=1 order by e.empnom ";

// The order by funpis is also the order of the worker records in the file, since no later step
// sorts them. The final choice of workers is narrower and is made by trabalhadorqualificado.
const char* sqldostrabalhadores =
    "select empreg, funemp, funcod, funnom, funcat, funadm, funcon, funftr, fundtr, funpis, "
    "       funnct, funnac, funche, funesc, funcpf, functp, funser, fundte, funpre, funpag, "
    "       funtur, funcbo, funvim, funcor, fundef, funalv, funsin, fundms, funsex, funsal, "
    "       resafa, rescau, funmat, aprgravida, trabparcial, teletrabalho, trabintermit, "
    "       multafgts "
    "from fun "
    "where funemp=:emp and ativo=1 and funrai=1 and funcat in (1, 2, 4, 5, 7, 12, 19, 20, 21) "
    "order by funpis ";

// Reads one month of payroll items and looks each one up in PRO. The caller must have set the SQL
// of `pro` beforehand; only its parameters change here. `emp` and `cod` may belong to an earlier
// registration of the worker, while `empreg` selects the item table.
QList<ItemRais> itens(Dataset& cal, Dataset& pro, int empreg, int emp, int cod, const QDate& mac) {
    cal.setSql("select calpro, calval, calhrs from CAL where calemp=:emp and calcod=:cod and calmac=:mac and "
               "calesp=1 order by calpro ");
    cal.setParam("emp", emp);
    cal.setParam("cod", cod);
    cal.setParam("mac", mac);
    cal.open();
    QList<ItemRais> lista;
    for (cal.first(); !cal.eof(); cal.next()) {
        ItemRais i;
        i.codigo = n(cal, "calpro");
        i.valor = v(cal, "calval");
        i.horas = v(cal, "calhrs");
        pro.setParam("emp", empreg);
        pro.setParam("cod", i.codigo);
        pro.open();
        // A row in PRO with prorai=1 is what makes an item count as RAIS pay. The percentage is
        // read only then, and the overtime calculation relies on it to turn an amount into hours.
        i.rais = !pro.isEmpty();
        if (i.rais) i.percentual = v(pro, "propct");
        lista << i;
    }
    return lista;
}

std::optional<DadosMensaisRais> dadosmensais(Dataset& q, int emp, int cod, const QDate& mac) {
    q.setSql("select dmespm, dmesph, dmehpd, dmecme, dmesca from DME where dmeemp=:emp and dmecod=:cod and "
             "dmemac=:mac ");
    q.setParam("emp", emp);
    q.setParam("cod", cod);
    q.setParam("mac", mac);
    q.open();
    // No row is kept apart from a row of zeros, because the salary rules first ask whether monthly
    // data exists at all.
    if (q.isEmpty()) return std::nullopt;
    // The values go in by position: dmesca, dmespm, dmesph, which is not the order of the select.
    return DadosMensaisRais{v(q, "dmesca"), v(q, "dmespm"), v(q, "dmesph")};
}

// The monthly tables are matched on the first day of the month: 17 May 2023 becomes 1 May 2023.
QDate primeirodia(const QDate& x) {
    return QDate(x.year(), x.month(), 1);
}

// Gathers all that the writers need about the worker on the current row of `f`: his own columns,
// leaves, weekly-hours source, termination items, 13th salary, latest monthly data and the months
// of each registration. Nothing is filtered by RAIS rules beyond the queries' own conditions.
TrabalhadorRais trabalhador(Connection& conexao, const Dataset& f, const OpcoesRais& o) {
    TrabalhadorRais w;
    w.funnom = t(f, "funnom");
    w.funpis = t(f, "funpis");
    w.funcpf = t(f, "funcpf");
    w.functp = t(f, "functp");
    w.funser = t(f, "funser");
    w.funcbo = t(f, "funcbo");
    w.funnct = d(f, "funnct");
    w.funche = d(f, "funche");
    w.funadm = d(f, "funadm");
    w.resafa = d(f, "resafa");
    w.funnac = n(f, "funnac");
    w.funesc = n(f, "funesc");
    w.funpre = n(f, "funpre");
    w.funpag = n(f, "funpag");
    w.funvim = n(f, "funvim");
    w.funcat = n(f, "funcat");
    w.funcon = n(f, "funcon");
    w.funftr = n(f, "funftr");
    w.funcor = n(f, "funcor");
    w.fundef = n(f, "fundef");
    w.funalv = n(f, "funalv");
    w.funsex = n(f, "funsex");
    w.rescau = n(f, "rescau");
    w.multafgts = n(f, "multafgts");
    w.aprgravida = n(f, "aprgravida");
    w.trabparcial = n(f, "trabparcial");
    w.teletrabalho = n(f, "teletrabalho");
    w.trabintermit = n(f, "trabintermit");
    w.funsal = v(f, "funsal");
    const int empreg = n(f, "empreg"), emp = n(f, "funemp"), cod = n(f, "funcod");

    // Separate datasets are needed because the loops nest: `pro` is reopened while `cal` is being
    // walked, and `q` and `dme` are reused inside the walk over the periods.
    Dataset q(conexao), cal(conexao), pro(conexao), dme(conexao);
    pro.setSql("select propct from PRO where empreg=:emp and procod=:cod and prorai=1 ");

    // The order by start date matters: the record has three slots for leaves and they are filled
    // in this order.
    q.setSql("select funcau, funafa, funret from FAF where funemp=:emp and funcod=:cod and ativo=1 order by "
             "funafa ");
    q.setParam("emp", emp);
    q.setParam("cod", cod);
    q.open();
    for (q.first(); !q.eof(); q.next())
        w.afastamentos << AfastamentoRais{n(q, "funcau"), d(q, "funafa"), d(q, "funret")};

    // Taken for the current competence, not for the base year. Without a row horasmensais stays
    // empty and horassemanais falls back to 220 hours.
    q.setSql("select turmen from TUR where empreg=:emp and turcod=:cod and turmac=:mac ");
    q.setParam("emp", empreg);
    q.setParam("cod", n(f, "funtur"));
    q.setParam("mac", o.competenciaatual);
    q.open();
    if (!q.isEmpty()) w.horasmensais = v(q, "turmen");

    // The items of the leaving month are read whatever the year; rescisao later decides whether
    // the termination belongs to the base year.
    if (w.resafa.isValid()) {
        const QDate mes = primeirodia(w.resafa);
        w.itensdarescisao = itens(cal, pro, empreg, emp, cod, mes);
        // Newest balance first, since rescisao counts positive balances back from the leaving
        // month and stops at the first that is not.
        q.setSql("select scpmaq from SCP where scpemp=:emp and scpcod=:cod and scpmac<=:mac and scppro=2 order "
                 "by scpmac desc ");
        q.setParam("emp", emp);
        q.setParam("cod", cod);
        q.setParam("mac", mes);
        q.open();
        for (q.first(); !q.eof(); q.next())
            w.saldosdobanco << v(q, "scpmaq");
    }

    q.setSql("select * from DTE where dteemp=:emp and dtecod=:cod and dteano=:ano ");
    q.setParam("emp", emp);
    q.setParam("cod", cod);
    q.setParam("ano", o.ano);
    q.open();
    // Without a row w.decimo stays empty, and the 13th salary is then worked out from the
    // termination items alone.
    if (!q.isEmpty())
        w.decimo = DecimoRais{v(q, "dtevpr"), v(q, "dtevan"), v(q, "dtevse"), v(q, "dtevco"),
                              d(q, "dtempr"), d(q, "dteman"), d(q, "dtemse")};

    // The latest month of monthly data, not after the month the worker left.
    q.setSql("select max (dmemac) as ultimo from dme where dmeemp=:emp and dmecod=:cod and dmemac>=:ini and "
             "dmemac<=:fin ");
    q.setParam("emp", emp);
    q.setParam("cod", cod);
    q.setParam("ini", o.diainicial);
    q.setParam("fin", o.diafinal);
    q.open();
    QDate ultimo = d(q, "ultimo");
    // An aggregate returns a row even with no data, so the test is on the date and not on isEmpty.
    if (ultimo.isValid()) {
        const QDate fim = primeirodia(w.resafa.isValid() ? w.resafa : QDate(o.ano, 12, 31));
        // For a worker who left on 17 May, data up to December is pulled back to 1 May. That month
        // may itself have no row, and then dmeultimo stays empty.
        if (ultimo > fim) ultimo = fim;
        w.dmeultimo = dadosmensais(dme, emp, cod, ultimo);
    }

    Dataset periodos(conexao);
    // Each row is an establishment and registration the worker was under. The order by fun_dtr
    // matters, because the salary is picked while the periods are walked.
    periodos.setSql("select * from sp_transferencias (:emp, :fun, :ftr, :adm) order by fun_dtr ");
    periodos.setParam("emp", emp);
    periodos.setParam("fun", cod);
    periodos.setParam("ftr", w.funftr);
    periodos.setParam("adm", w.funadm);
    periodos.open();
    for (periodos.first(); !periodos.eof(); periodos.next()) {
        PeriodoRais p;
        p.empresa = n(periodos, "fun_etr");
        p.registro = n(periodos, "fun_nco");
        // The writer asks mesesdoperiodo for the same months again and uses them as keys into this
        // map, so both calls must pass the same range and admission date. Months without rows are
        // stored too, with empty items.
        for (const QDate& mes : mesesdoperiodo(o.diainicial, o.diafinal, w.funadm)) {
            MesRais m;
            m.itens = itens(cal, pro, empreg, p.empresa, p.registro, mes);
            m.dme = dadosmensais(dme, p.empresa, p.registro, mes);
            // The sum is coalesced to 0, so a month without rows gives zero. It is the last source
            // for the salary of a casual worker.
            q.setSql("select coalesce (sum (pavtot), 0) as dmespm from pav where pavemp=:emp and pavmac=:mac and "
                     "pavcod=:cod ");
            q.setParam("emp", p.empresa);
            q.setParam("mac", mes);
            q.setParam("cod", p.registro);
            q.open();
            m.avulsos = v(q, "dmespm");
            p.meses.insert(mes, m);
        }
        w.periodos << p;
    }

    q.setSql("select sincgc from SIN where sinemp=:emp and sincod=:cod ");
    q.setParam("emp", emp);
    q.setParam("cod", n(f, "funsin"));
    q.open();
    // A worker whose union is not found keeps a blank sindicato, which the writer turns into
    // fourteen zeros.
    if (!q.isEmpty()) w.sindicato = t(q, "sincgc");
    return w;
}

// Copies the establishment's row and adds its union. The workers are appended by lerempresasrais
// afterwards.
EmpresaRais empresa(Connection& conexao, const Dataset& e) {
    EmpresaRais r;
    r.marca = t(e, "raisson");
    r.empcod = n(e, "empcod");
    r.emptip = n(e, "emptip");
    r.empcgc = t(e, "empcgc");
    r.empnom = t(e, "empnom");
    r.empend = t(e, "empend");
    r.empnum = t(e, "empnum");
    r.empbai = t(e, "empbai");
    r.empcep = t(e, "empcep");
    r.empmun = t(e, "empmun");
    r.empcid = t(e, "empcid");
    r.empnuf = t(e, "empnuf");
    r.empddd = t(e, "empddd");
    r.empfon = t(e, "empfon");
    r.empema = t(e, "empema");
    r.empcnf = t(e, "empcnf");
    r.empnat = t(e, "empnat");
    r.empqts = n(e, "empqts");
    r.empmem = n(e, "empmem");
    r.empppo = n(e, "empppo");
    r.empsim = n(e, "empsim");
    r.empepa = n(e, "empepa");
    r.empva5 = n(e, "empva5");
    r.empvd5 = n(e, "empvd5");
    r.emppsp = n(e, "emppsp");
    r.emppac = n(e, "emppac");
    r.empprc = n(e, "empprc");
    r.empprt = n(e, "empprt");
    r.emppca = n(e, "emppca");
    r.emppal = n(e, "emppal");
    r.empscp = n(e, "empscp");
    r.patronal = v(e, "empvsi");
    r.empras = t(e, "empras");
    r.empere = t(e, "empere");
    r.empnre = t(e, "empnre");
    r.empbre = t(e, "empbre");
    r.empcer = t(e, "empcer");
    r.empcmr = t(e, "empcmr");
    r.empcre = t(e, "empcre");
    r.empufr = t(e, "empufr");
    r.empdra = t(e, "empdra");
    r.empfra = t(e, "empfra");
    r.empemr = t(e, "empemr");
    r.empcpa = t(e, "empcpa");
    r.empndr = d(e, "empndr");
    const int empsin = n(e, "empsin");
    // Lets the union's registration be written even when the contribution itself is zero.
    r.empsinpositivo = empsin > 0;

    Dataset q(conexao);
    q.setSql("select sindis, sincgc from SIN where sinemp=:emp and sincod=:cod ");
    q.setParam("emp", r.empcod);
    q.setParam("cod", empsin);
    q.open();
    if (!q.isEmpty()) {
        r.sindis = n(q, "sindis");
        r.sindicatopatronal = t(q, "sincgc");
    } else {
        // The establishment's own union code was not found: sindis is taken from the first union
        // returned for it, but no registration. With sindicatopatronal empty the writer leaves the
        // employer's contribution fields as zeros.
        q.setSql("select sindis, sincgc from SIN where sinemp=:emp ");
        q.setParam("emp", r.empcod);
        q.open();
        if (!q.isEmpty()) r.sindis = n(q, "sindis");
    }
    return r;
}

} // namespace

// Walks the same selection twice, first to write and then to read. With funemp 3 and funcod 15 the
// result is establishment 3 with that worker alone; with both 0 it is the whole list. An
// establishment without workers is still returned.
QList<EmpresaRais> lerempresasrais(Connection& conexao, const OpcoesRais& o, const SelecaoRais& selecao) {
    Dataset empresas(conexao), funcionarios(conexao);
    // This query holds accented text and is decoded as UTF-8; the workers' query is plain ASCII.
    empresas.setSql(QString::fromUtf8(sqldasempresas));
    empresas.setParam("mac", mesdarais(o.ano));
    funcionarios.setSql(QString::fromLatin1(sqldostrabalhadores));

    // The 13th salary of the year, brought up to date for every worker the file takes, in one write.
    runWrite(conexao, [&] {
        Dataset decimo(conexao);
        decimo.setSql("execute procedure sp_atualizardecimo (:emp, :cod, :ano, :ftr, :mac) ");
        empresas.open();
        for (empresas.first(); !empresas.eof(); empresas.next()) {
            const int empcod = n(empresas, "empcod");
            // This filter and the one on funcod must match those of the second walk, or workers
            // would be written with a 13th salary that was not refreshed.
            if (selecao.funemp && empcod != selecao.funemp) continue;
            funcionarios.setParam("emp", empcod);
            funcionarios.open();
            for (funcionarios.first(); !funcionarios.eof(); funcionarios.next()) {
                if (selecao.funcod && n(funcionarios, "funcod") != selecao.funcod) continue;
                decimo.setParam("emp", empcod);
                decimo.setParam("cod", n(funcionarios, "funcod"));
                decimo.setParam("ano", o.ano);
                decimo.setParam("ftr", n(funcionarios, "funftr"));
                decimo.setParam("mac", mesdarais(o.ano));
                decimo.exec();
            }
        }
    });

    QList<EmpresaRais> lista;
    // Opened again because the first walk went to its end. The parameters set above still hold.
    empresas.open();
    for (empresas.first(); !empresas.eof(); empresas.next()) {
        const int empcod = n(empresas, "empcod");
        if (selecao.funemp && empcod != selecao.funemp) continue;
        EmpresaRais e = empresa(conexao, empresas);
        funcionarios.setParam("emp", empcod);
        funcionarios.open();
        for (funcionarios.first(); !funcionarios.eof(); funcionarios.next()) {
            if (selecao.funcod && n(funcionarios, "funcod") != selecao.funcod) continue;
            e.trabalhadores << trabalhador(conexao, funcionarios, o);
        }
        lista << e;
    }
    // All rows have been copied into the structs, so the list can be used after the read has
    // ended.
    conexao.endRead();
    return lista;
}

// Only composes the path and creates no folder. The name goes through nomedearquivo because it
// becomes a folder name.
QString pastadarais(const QString& pastadoprograma, const QString& empnom, int ano) {
    return QDir(pastadoprograma).filePath("arquivos/" + nomedearquivo(empnom) + "/" + QString::number(ano) + "/RAIS");
}

void gravararquivorais(const QString& caminho, const QStringList& linhas) {
    RecordFile arquivo(caminho);
    for (const QString& l : linhas)
        arquivo.add(l);
    // Reached only when no line was refused; an exception from add leaves the function before the
    // commit.
    arquivo.commit();
}
