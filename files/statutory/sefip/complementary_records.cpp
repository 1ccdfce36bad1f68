/*
 * Turns one company's monthly payroll rows and a legal process into the records kept under esp650
 * and codigo650, stored in the tables r00 to r32. montarcodigo650 runs the whole path: it reads
 * the company and the workers, lets planodo650 compute the columns in memory, then hands the plan
 * to gravarplanodo650, which replaces the earlier rows in one write. valoresdabase and
 * movimentodo650 hold the rules for amounts and movements and touch no database. verificarprocesso
 * and zerarbasesnegativas are separate steps that montarcodigo650 does not call. The keys empresa,
 * competencia, esp650 and fpa identify the stored set.
 */
#include "files/statutory/sefip/complementary_records.h"

#include "files/statutory/sefip/sefip_values.h"
#include "frame/data/dataset.h"
#include "frame/data/write_transaction.h"
#include "frame/routines/date_routines.h"
#include "frame/routines/text_routines.h"

// Returns the first failure, in the order of the tests, with the name of the field concerned. The
// periods are checked for length alone: "32020" is refused with five characters, while "032020"
// passes. planodo650 relies on the six characters when it swaps month and year.
std::optional<Refusal> verificarprocesso(const ProcessoDo650& p) {
    if (p.empcgc.trimmed().size() < 14) return Refusal{"Informe o Nº do Cnpj ou Cei", "empcgc"};
    if (p.processo.trimmed().isEmpty()) return Refusal{"Informe o Nº do Processo", "processo"};
    if (p.ano <= 0) return Refusal{"Informe o Ano do Processo", "anoprocesso"};
    if (p.vara <= 0) return Refusal{"Informe a Vara/Jcj do Processo", "varajcj"};
    const QString inicio = p.inicio.trimmed(), final = p.final.trimmed();
    if (inicio.isEmpty()) return Refusal{"Informe o Inicio do Processo", "inicioprocesso"};
    if (inicio.size() < 6) return Refusal{"Informe o Inicio do Processo [MMAAAA]", "inicioprocesso"};
    if (final.isEmpty()) return Refusal{"Informe o Final do Processo", "finalprocesso"};
    if (final.size() < 6) return Refusal{"Informe o Final do Processo [MMAAAA]", "finalprocesso"};
    return std::nullopt;
}

namespace {

using namespace sefip;

// The days from the later of two dates up to the last, both counted.
qint64 diasate(const QDate& inicio, const QDate& fim) {
    return inicio.daysTo(fim) + 1;
}

} // namespace

// Works out the amounts of one base row. Causes 1, 6 and 8 set both b and d to zero, whatever the
// row holds. c and f are taken as stored, without positivo, so a negative one reaches planodo650.
ValoresDaBase valoresdabase(const BaseDo650& base, const TrabalhadorDo650& t, const QDate& competencia) {
    ValoresDaBase v;
    const bool semfgts = entre(t.rescau, {1, 6, 8});
    v.a = positivo(entre(t.funcat, {5, 11, 13, 15}) ? base.binssout : base.binss);
    v.b = semfgts ? zero : positivo(base.bfgts);
    v.c = base.binss13;
    const QDate primeiro = primeirodiadomes(competencia);
    // A zero binss13 can still become one cent, when the worker left in this month after more than
    // 14 days in it. Admission on 10/03 and leaving on 24/03 gives 15 days and, with a cause other
    // than 0, umcentavo; leaving on 23/03 gives 14 and c stays zero. For an admission before the
    // month the count starts on its first day.
    if (v.c == zero && temdata(t.resafa) && primeirodiadomes(t.resafa) == primeiro) {
        const QDate inicio = temdata(t.funadm) && t.funadm > primeiro ? t.funadm : primeiro;
        if (diasate(inicio, t.resafa) > 14) v.c = t.rescau != 0 ? umcentavo : zero;
    }
    v.d = semfgts ? zero : positivo(base.bfgts13);
    v.e = positivo(base.vinss);
    v.f = base.vinss13;
    // With item 9013 present g equals h, so the later c + g - h comes down to c. Without it h is
    // zero and vcomp13 counts through g. h must be set first, since g copies it.
    v.h = t.item9013.value_or(zero);
    v.g = t.item9013 ? v.h : positivo(base.vcomp13);
    return v;
}

// The cause table applies when the worker left in the month just before competenciaatual; any
// other case, including no leaving date, gives V3. With competenciaatual in April 2024, 15/03/2024
// goes to the table and 15/02/2024 gives V3. The date is set before the split, so V3 carries it
// too.
std::optional<MovimentoDo650> movimentodo650(const TrabalhadorDo650& t, const QDate& competenciaatual) {
    MovimentoDo650 m;
    m.data = ddmmaaaa(t.resafa);
    if (temdata(t.resafa) && primeirodiadomes(t.resafa) == primeirodiadomes(competenciaatual).addMonths(-1)) {
        switch (t.rescau) {
        case 0:
            // The codes are two characters wide; one-letter codes end in a space, and the
            // comparison with "L " below depends on it.
            m.codigo = "H ";
            break;
        case 1:
            m.codigo = t.funcat == 6 ? "I4" : "I1";
            break;
        case 8:
            m.codigo = "I1";
            break;
        case 10:
            m.codigo = "I2";
            break;
        case 6:
        case 7:
            m.codigo = "I3";
            break;
        case 3:
        case 9:
            m.codigo = "J ";
            break;
        case 2:
            m.codigo = "K ";
            break;
        case 4:
            m.codigo = "U1";
            break;
        case 5:
            m.codigo = "S2";
            break;
        default:
            break;
        }
        // This comes after the switch because it overrides any cause, and before the empty test
        // because it also gives a code to causes outside the table.
        if (t.resfpd == 1) m.codigo = "L ";
        // A cause that the table does not code declares no movement rather than a code of its own.
        if (m.codigo.isEmpty()) return std::nullopt;
    } else {
        m.codigo = "V3";
    }
    // The indicator is filled for these five codes alone. With resfpd other than 1, cause 1 gives
    // I1 and S for category 1, I1 and N for category 11, while cause 2 gives K and a blank.
    const bool recolhe =
        m.codigo == "I1" || m.codigo == "I2" || m.codigo == "I3" || m.codigo == "I4" || m.codigo == "L ";
    m.indicador = recolhe ? (t.funcat >= 1 && t.funcat <= 7 ? "S" : "N") : " ";
    return m;
}

namespace {

// A zero rate is tested first, so it gives "00" even when empsim is 1; a non-zero rate with empsim
// 1 gives empty text.
QString aliquotarat(const EmpresaDaSefip& e) {
    if (e.emppat == zero) return "00";
    if (e.empsim == 1) return {};
    return retirarpontuacao(e.emppat.toString(1));
}

void conferir(const ColunasDo650& colunas, const QString& dono) {
    // Money columns are skipped because inserir binds them as amounts, not as text; the rest are
    // measured, with dono saying whose value it is.
    for (auto it = colunas.constBegin(); it != colunas.constEnd(); ++it)
        if (it.value().metaType() != QMetaType::fromType<Money>())
            conferirlargura(it.key(), it.value().toString(), dono);
}

} // namespace

// No connection is used here: the plan is complete before gravarplanodo650 deletes the first old
// row. Workers without a counted base are left out, and a plan with no workers is a possible
// result.
PlanoDo650 planodo650(const EmpresaDaSefip& e, const ProcessoDo650& p,
                      const QList<TrabalhadorDo650>& trabalhadores, const QDate& competencia,
                      const QDate& competenciaatual) {
    PlanoDo650 plano;
    // The stored type counts from 0 and the records from 1, so emptip 0 is written as "1".
    const QString tipo = QString::number(e.emptip + 1);
    // The registration comes from the process, not from the company row, and is repeated in the
    // records below.
    const QString inscricao = p.empcgc.trimmed();
    const QString fone = telefonedaempresa(e);
    const QString fpas = e.empcfp.trimmed();
    const bool portuario = fpas == "744" || fpas == "779";
    const QString doestabelecimento = QString::fromUtf8("do estabelecimento ") + e.empnom.trimmed();

    plano.r00 = {{"r00055", tipo},
                 {"r00056", inscricao},
                 {"r00070", e.empnom.left(30)},
                 {"r00100", e.empras.left(20)},
                 {"r00120", enderecodaempresa(e)},
                 {"r00170", e.empbai.left(20)},
                 {"r00190", e.empcep},
                 {"r00198", e.empcid.left(20)},
                 {"r00218", e.empnuf},
                 {"r00220", fone},
                 {"r00232", e.empema},
                 {"r00292", competencia.toString("yyyyMM")},
                 {"r00301", "1"},
                 {"r00302", p.modalidade == 1 ? "1" : ""},
                 {"r00303", ""},
                 {"r00311", "1"},
                 {"r00312", ""}};
    conferir(plano.r00, doestabelecimento);

    // r10 and r12 are filled together or not at all; gravarplanodo650 tests r10 and then reads r12
    // on that ground.
    if (e.emptip == 0 || e.emptip == 1) {
        QString outras = e.empsim == 1 ? QString("    ") : e.empcte;
        // This must follow the empsim choice, because FPAS 744 and 779 override both of its
        // results.
        if (portuario) outras = "0003";
        const QString filantropia =
            fpas == "639" && e.emppif > zero ? e.emppif.format("000") + "00" : QString("00000");
        plano.r10 = ColunasDo650{{"r10003", tipo},
                                 {"r10004", inscricao},
                                 {"r10054", e.empnom.left(40)},
                                 {"r10094", enderecodaempresa(e)},
                                 {"r10144", e.empbai.left(20)},
                                 {"r10164", e.empcep},
                                 {"r10172", e.empcid.left(20)},
                                 {"r10192", e.empnuf},
                                 {"r10194", fone},
                                 {"r10207", e.empcnf},
                                 {"r10215", aliquotarat(e)},
                                 {"r10217", QString::number(e.empcdf)},
                                 {"r10218", QString::number(e.empsim + 1)},
                                 {"r10219", portuario ? QString("604") : e.empcfp},
                                 {"r10222", outras},
                                 {"r10226", p.codigogps},
                                 {"r10230", filantropia}};
        conferir(*plano.r10, doestabelecimento);
        const QString quinze = replicar("0", 15);
        // Turns MMAAAA into AAAAMM: "032020" gives "2020" plus "03", "202003".
        const auto competenciadotexto = [](const QString& mmaaaa) {
            return mmaaaa.mid(2, 4) + mmaaaa.left(2);
        };
        plano.r12 = ColunasDo650{{"r12003", tipo},
                                 {"r12004", inscricao},
                                 {"r12054", quinze},
                                 {"r12069", quinze},
                                 {"r12085", quinze},
                                 {"r12100", quinze},
                                 {"r12147", quinze},
                                 {"r12174", quinze},
                                 {"r12189", quinze},
                                 {"r12294", quinze},
                                 {"r12084", ""},
                                 {"r12162", ""},
                                 {"r12168", ""},
                                 {"r12115", p.processo.trimmed()},
                                 {"r12126", zeros(QString::number(p.ano), 4)},
                                 {"r12130", zeros(QString::number(p.vara), 5)},
                                 {"r12135", competenciadotexto(p.inicio.trimmed())},
                                 {"r12141", competenciadotexto(p.final.trimmed())}};
        conferir(*plano.r12, doestabelecimento);
    }

    plano.r20 = {{"r20003", tipo},
                 {"r20018", tipo},
                 {"r20004", inscricao},
                 {"r20019", inscricao},
                 {"r20054", e.empnom.left(40)},
                 {"r20094", enderecodaempresa(e)},
                 {"r20144", e.empbai.left(20)},
                 {"r20164", e.empcep},
                 {"r20172", e.empcid.left(20)},
                 {"r20192", e.empnuf},
                 {"r20194", "    "},
                 {"r20243", replicar("0", 15)},
                 {"r20258", replicar("0", 15)}};
    conferir(plano.r20, doestabelecimento);
    plano.r21 = {{"r21003", tipo},
                 {"r21018", tipo},
                 {"r21004", inscricao},
                 {"r21019", inscricao},
                 {"r21054", replicar("0", 15)}};

    const QDate primeiro = primeirodiadomes(competencia);
    for (const TrabalhadorDo650& t : trabalhadores) {
        Money r30168, r30183, r30202, r30232;
        bool contou = false;
        for (const BaseDo650& base : t.bases) {
            const ValoresDaBase v = valoresdabase(base, t, competencia);
            if (!v.conta()) continue;
            contou = true;
            // b replaces a for categories 1 to 7 with a leaving cause and a positive b. With a
            // 1000 and b 1200, category 1 and cause 2 adds 1200, but cause 0 adds 1000. For causes
            // 1, 6 and 8 b is already zero, so a is added.
            r30168 += t.funcat >= 1 && t.funcat <= 7 && t.rescau != 0 && v.b > zero ? v.b : v.a;
            r30183 += v.d > zero ? v.d : v.c > zero ? v.c : zero;
            r30202 += v.a > zero || v.c > zero ? v.e + v.f : zero;
            if (t.segundaparcela) {
                r30232 += positivo(v.c);
            } else {
                // c 0, g 300 and h 0 add 300, but g 300 with h 300 gives zero and falls to the
                // one-cent case, which needs admission in this month or later and more than 14
                // days up to leaving.
                const Money x = v.c + v.g - v.h;
                if (x > zero)
                    r30232 += x;
                else if (temdata(t.funadm) && t.funadm >= primeiro && temdata(t.resafa) &&
                         diasate(t.funadm, t.resafa) > 14)
                    r30232 += umcentavo;
            }
        }
        if (!contou) continue;

        TrabalhadorDoPlano w;
        w.funcod = t.funcod;
        w.nome = t.funnom;
        // For the categories listed, r30135 and r30142 stay empty even when functp and funser are
        // filled.
        const bool comctps = !entre(t.funcat, {5, 11, 12, 13, 15, 17, 19, 20, 21});
        QString opcao = t.funcat >= 1 && t.funcat <= 7 ? ddmmaaaa(t.funadm) : QString();
        // Category 6 has a floor: admission on 15/05/1998 declares 01032000, while 10/06/2005
        // declares its own date, 10062005.
        if (t.funcat == 6 && temdata(t.funadm) && t.funadm < QDate(2000, 3, 1)) opcao = "01032000";
        w.r30 = {
            {"r30003", tipo},
            {"r30004", inscricao},
            {"r30018", ""},
            {"r30019", ""},
            {"r30033", t.funpis.trimmed()},
            {"r30044",
             entre(t.funcat, {1, 3, 4, 5, 6, 7, 11, 12, 19, 20, 21}) ? ddmmaaaa(t.funadm) : QString()},
            {"r30052", doisdigitos(t.funcat)},
            {"r30054", t.funnom},
            {"r30124", ""},
            {"r30135",
             comctps && !t.functp.trimmed().isEmpty() ? zeros(t.functp.trimmed().left(7), 7) : QString()},
            {"r30142", comctps && !t.funser.trimmed().isEmpty() ? zeros(t.funser.trimmed(), 5) : QString()},
            {"r30147", opcao},
            {"r30155", (t.funcat >= 1 && t.funcat <= 7) || entre(t.funcat, {12, 19, 20, 21})
                           ? ddmmaaaa(t.funnct)
                           : QString()},
            {"r30163", t.funcat == 6 ? QString("05121") : "0" + t.funcbo.trimmed().left(4)},
            {"r30200", t.funvem != 0 ? doisdigitos(t.funvem) : QString()},
            {"r30168", QVariant::fromValue(r30168)},
            {"r30183", QVariant::fromValue(r30183)},
            {"r30202", QVariant::fromValue(r30202)},
            {"r30217", QVariant::fromValue(zero)},
            {"r30232", QVariant::fromValue(r30232)},
            {"r30247", QVariant::fromValue(zero)}};
        const QString dotrabalhador = QString::fromUtf8("do trabalhador ") + t.funnom.trimmed();
        conferir(w.r30, dotrabalhador);
        // The record r32 can be absent for two reasons: the category is not listed, or
        // movimentodo650 gives no movement.
        if (entre(t.funcat, {1, 2, 3, 4, 5, 6, 7, 11, 12, 19, 20, 21})) {
            if (const std::optional<MovimentoDo650> m = movimentodo650(t, competenciaatual)) {
                w.r32 = ColunasDo650{{"r32003", tipo},
                                     {"r32004", inscricao},
                                     {"r32018", ""},
                                     {"r32019", ""},
                                     {"r32033", t.funpis.trimmed()},
                                     {"r32044", t.funcat == 2 ? QString() : ddmmaaaa(t.funadm)},
                                     {"r32052", doisdigitos(t.funcat)},
                                     {"r32054", t.funnom},
                                     {"r32124", m->codigo},
                                     {"r32126", m->data},
                                     {"r32134", m->indicador}};
                conferir(*w.r32, dotrabalhador);
            }
        }
        plano.trabalhadores << w;
    }
    return plano;
}

// Returns the workers with their base rows and 9013 items, ordered by PIS and then admission. The
// left join keeps a monthly row without a registry match; its PIS, leaving date and occurrence are
// then null.
QList<TrabalhadorDo650> lertrabalhadoresdo650(Connection& conexao, int empresa, const QDate& competencia) {
    Dataset q(conexao);
    // The monthly record's columns, and from the registry the PIS, the date of leaving and the occurrence.
    q.sql()
        .add("select d.dmecod, d.funnom, d.funcat, d.funadm, d.funcbo, d.functp, d.funser, d.funnct, "
             "d.rescau, ")
        .add("d.resfpd, f.funpis as fun_pis, f.resafa as res_afa, f.funvem as fun_vem ")
        .add("from dme d left join fun f on f.funemp = d.dmeemp and f.funcod = d.dmecod ")
        .add("where d.dmeemp = :emp and d.dmemac = :mac and d.funadm <= :fim and d.funtfu <> 6 and d.funafp "
             "= 1 and ")
        .add("d.funrpp = 0 and d.resrcc = 1 and d.funcon = 95 ")
        .add("order by d.dmeemp, f.funpis, d.funadm");
    q.setParam("emp", empresa);
    // dme is matched on the first day of the month, while the admission limit is its last day, so
    // someone admitted on the 20th is included.
    q.setParam("mac", primeirodiadomes(competencia));
    q.setParam("fim", ultimodiadomes(competencia));
    q.open();
    Dataset bases(conexao), itens(conexao);
    bases.setSql(
        "select binss, binssout, bfgts, binss13, bfgts13, vinss, vinss13, vcomp13 from basefgts where "
        "funemp = :emp and funcod = :cod and funmac = :mac and funesp = 7 order by funpcc");
    itens.setSql(
        "select calesp, calpro, calval from cal where calemp = :emp and calcod = :cod and calmac = :mac and "
        "((calesp = 7 and calpro = 9013) or (calesp = 6 and calpro in (9012, 9013)))");
    QList<TrabalhadorDo650> lista;
    for (q.first(); !q.eof(); q.next()) {
        TrabalhadorDo650 t;
        const auto s = [&](const char* c) { return q.field(c).asString(); };
        const auto n = [&](const char* c) { return int(q.field(c).asInteger()); };
        t.funcod = n("dmecod");
        t.funnom = s("funnom");
        t.funcat = n("funcat");
        t.funadm = q.field("funadm").asDate();
        t.funcbo = s("funcbo");
        t.functp = s("functp");
        t.funser = s("funser");
        t.funnct = q.field("funnct").asDate();
        t.rescau = n("rescau");
        t.resfpd = n("resfpd");
        t.funpis = s("fun_pis");
        t.resafa = q.field("res_afa").asDate();
        t.funvem = n("fun_vem");
        for (Dataset* d : {&bases, &itens}) {
            d->setParam("emp", empresa);
            d->setParam("cod", t.funcod);
            d->setParam("mac", primeirodiadomes(competencia));
            d->open();
        }
        for (bases.first(); !bases.eof(); bases.next()) {
            const auto v = [&](const char* c) { return bases.field(c).asMoney(); };
            t.bases << BaseDo650{v("binss"),   v("binssout"), v("bfgts"),   v("binss13"),
                                 v("bfgts13"), v("vinss"),    v("vinss13"), v("vcomp13")};
        }
        for (itens.first(); !itens.eof(); itens.next()) {
            // A calesp 6 row raises the flag and its amount is not read. calesp 7 amounts are
            // summed, 100 and 50 giving 150. item9013 stays unset without such a row, and that
            // differs from a row of zero: valoresdabase then takes g as zero and ignores vcomp13.
            if (itens.field("calesp").asInteger() == 6)
                t.segundaparcela = true;
            else
                t.item9013 = t.item9013.value_or(Money()) + itens.field("calval").asMoney();
        }
        lista << t;
    }
    return lista;
}

namespace {

// The tables of the plan share this four-part key, told apart by prefix; esp650 is fixed here, so
// statements keyed this way do not reach rows of another esp.
void chave(Dataset& q, const QString& prefixo, int empresa, const QDate& competencia, const QString& fpa) {
    q.setParam(prefixo + "emp", empresa);
    q.setParam(prefixo + "mac", competencia);
    q.setParam(prefixo + "esp", esp650);
    q.setParam(prefixo + "fpa", fpa);
}

// "insert into" the table the key and the columns given; the names are this unit's own.
void inserir(Connection& conexao, const QString& tabela, const QString& prefixo, int empresa,
             const QDate& competencia, const QString& fpa, ColunasDo650 colunas,
             const QString& comando = "insert into", const QString& depois = {}) {
    // The key columns come first and are bound by chave, so colunas must not contain them again.
    // Each column name doubles as its parameter name: r20cgc is bound to :r20cgc.
    QStringList nomes{prefixo + "emp", prefixo + "mac", prefixo + "esp", prefixo + "fpa"};
    for (auto it = colunas.constBegin(); it != colunas.constEnd(); ++it)
        nomes << it.key();
    QStringList parametros;
    for (const QString& n : nomes)
        parametros << ":" + n;
    Dataset q(conexao);
    q.setSql(comando + " " + tabela + " (" + nomes.join(", ") + ") values (" + parametros.join(", ") + ") " +
             depois);
    chave(q, prefixo, empresa, competencia, fpa);
    for (auto it = colunas.constBegin(); it != colunas.constEnd(); ++it) {
        // Money is taken out of the QVariant so that it is bound as an amount; other values are
        // passed on as they are.
        if (it.value().metaType() == QMetaType::fromType<Money>())
            q.setParam(it.key(), it.value().value<Money>());
        else
            q.setParam(it.key(), it.value());
    }
    q.exec();
}

void executar(Connection& conexao, const QString& comando, const QString& prefixo, int empresa,
              const QDate& competencia, const QString& fpa) {
    Dataset q(conexao);
    q.setSql(comando);
    chave(q, prefixo, empresa, competencia, fpa);
    q.exec();
}

} // namespace

void gravarplanodo650(Connection& conexao, int empresa, const QDate& competencia, const QString& fpa,
                      const PlanoDo650& plano, const std::function<void(const QString&)>& situacao) {
    const auto dizer = [&](const QString& texto) {
        // situacao may be empty, and calling an empty std::function would throw.
        if (situacao) situacao(texto);
    };
    runWrite(conexao, [&] {
        dizer("  Verificando a Tabela Fgts");
        // With no extra columns this just makes sure the fgts row exists, so the later update of
        // fgts650 has a row to change.
        inserir(conexao, "fgts", "fgts", empresa, competencia, fpa, {}, "update or insert into",
                "matching (fgtsemp, fgtsmac, fgtsesp, fgtsfpa)");
        dizer("  Excluindo Dados da Tabela GuiaFgts");
        executar(
            conexao,
            "delete from guiafgts where guiaemp = :guiaemp and guiamac = :guiamac and guiaesp = :guiaesp and "
            "guiafpa = :guiafpa",
            "guia", empresa, competencia, fpa);
        dizer("  Criando Tabela do Registro 0");
        inserir(conexao, "r00", "r00", empresa, competencia, fpa, plano.r00, "update or insert into",
                "matching (r00emp, r00mac, r00esp, r00fpa)");
        // The old rows go even when the plan has nothing to replace them: an emptip of 2 deletes
        // r10 and r12 and inserts neither.
        for (const char* registro : {"10", "12", "20", "21", "30", "32"}) {
            const QString t = "r" + QString::fromLatin1(registro);
            dizer("  Excluindo Dados da Tabela do Registro " + QString::fromLatin1(registro));
            executar(conexao,
                     "delete from " + t + " where " + t + "emp = :" + t + "emp and " + t + "mac = :" + t +
                         "mac and " + t + "esp = :" + t + "esp and " + t + "fpa = :" + t + "fpa",
                     t, empresa, competencia, fpa);
        }
        if (plano.r10) {
            dizer("  Inserindo Dados na Tabela de Registro 10");
            inserir(conexao, "r10", "r10", empresa, competencia, fpa, *plano.r10);
            dizer("  Inserindo Dados na Tabela de Registro 12");
            inserir(conexao, "r12", "r12", empresa, competencia, fpa, *plano.r12);
        }
        const QString tomador = plano.r20.value("r20004").toString();
        bool primeiro = true;
        for (const TrabalhadorDoPlano& w : plano.trabalhadores) {
            dizer("  " + w.nome);
            // The company-level rows wait for the first worker. A plan with no workers therefore
            // writes no guiafgts, r20 or r21 and leaves fgts650 as it stood.
            if (primeiro) {
                primeiro = false;
                executar(conexao,
                         "update fgts set fgts650 = 1 where fgtsemp = :fgtsemp and fgtsmac = :fgtsmac and "
                         "fgtsesp = :fgtsesp and fgtsfpa = :fgtsfpa",
                         "fgts", empresa, competencia, fpa);
                inserir(conexao, "guiafgts", "guia", empresa, competencia, fpa, {{"codigo", codigo650}});
                ColunasDo650 r20 = plano.r20;
                r20.insert("r20cgc", tomador);
                r20.insert("r20rec", codigo650);
                r20.insert("r20pcc", 0);
                inserir(conexao, "r20", "r20", empresa, competencia, fpa, r20);
                ColunasDo650 r21 = plano.r21;
                r21.insert("r21cgc", tomador);
                r21.insert("r21rec", codigo650);
                r21.insert("r21pcc", 0);
                inserir(conexao, "r21", "r21", empresa, competencia, fpa, r21);
            }
            ColunasDo650 r30 = w.r30;
            r30.insert("r30cgc", tomador);
            r30.insert("r30rec", codigo650);
            r30.insert("r30cod", w.funcod);
            inserir(conexao, "r30", "r30", empresa, competencia, fpa, r30);
            if (w.r32) {
                ColunasDo650 r32 = *w.r32;
                r32.insert("r32cgc", tomador);
                r32.insert("r32rec", codigo650);
                r32.insert("r32cod", w.funcod);
                inserir(conexao, "r32", "r32", empresa, competencia, fpa, r32);
            }
        }
    });
}

void montarcodigo650(Connection& conexao, int empresa, const ProcessoDo650& p, const QDate& competencia,
                     const QDate& competenciaatual, const std::function<void(const QString&)>& situacao) {
    if (situacao) situacao("  Verificando Fpas");
    // Reading and planning come before the write, so an exception in either leaves the stored
    // records untouched. The process is used as given: its texts must already have passed
    // verificarprocesso.
    const EmpresaDaSefip e = lerempresadasefip(conexao, empresa);
    const QList<TrabalhadorDo650> trabalhadores = lertrabalhadoresdo650(conexao, empresa, competencia);
    const PlanoDo650 plano = planodo650(e, p, trabalhadores, competencia, competenciaatual);
    gravarplanodo650(conexao, empresa, competencia, p.fpa, plano, situacao);
}

void zerarbasesnegativas(Connection& conexao, int empresa, const QDate& competencia) {
    runWrite(conexao, [&] {
        // Each column has its own update, so a row with binss -10 and bfgts 200 ends with 0 and
        // 200. Both updates belong to one write. The column name is built into the SQL because a
        // parameter cannot stand for a name.
        for (const char* coluna : {"binss", "bfgts"}) {
            const QString c = QString::fromLatin1(coluna);
            Dataset q(conexao);
            q.setSql("update basefgts set " + c +
                     " = 0 where funemp = :emp and funmac = :mac and funesp = 7 and " + c + " < 0");
            q.setParam("emp", empresa);
            q.setParam("mac", competencia);
            q.exec();
        }
    });
}
