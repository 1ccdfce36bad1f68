/*
 * Records a worker's transfer to another establishment and undoes it, by SQL over the connection
 * the caller passes. recusaelegibilidade screens the worker picked in the list and
 * verificartransferencia checks the choices made for the destination. gravartransferencia then
 * writes the ftr record, opens a second fun registration under a new code, copies the child tables
 * to it and marks the origin row. transferenciaativa reads the ftr record back, and
 * cancelartransferencia uses it to return the calculated items and delete the second registration.
 * copiarfilhos and the cal column list serve both directions.
 */
#include "registries/workers/transfer/transfer_recording.h"

#include "frame/data/dataset.h"
#include "frame/routines/date_routines.h"

namespace {

// Both ends count: for a March competence, 01/03 and 31/03 are inside and 01/04 is outside. An
// invalid date is outside, so a worker without fundte passes the month tests of
// recusaelegibilidade.
bool dentrodomes(const QDate& data, const QDate& competencia) {
    return data.isValid() && data >= primeirodiadomes(competencia) && data <= ultimodiadomes(competencia);
}

// Text form of a date for messages only; the SQL statements receive dates as parameters.
QString datatexto(const QDate& data) { return data.toString("dd/MM/yyyy"); }

// The columns each child table keeps as they are when the worker's rows are copied (the worker's key
// columns, and those a transfer sets, apart).
const QStringList& colunasfde() {
    static const QStringList c = {"fdenum", "fdemac", "fdenom", "fdesex", "fdenct", "fdepar", "fdecon",
                                  "fdeins", "fdeirf", "fdectr", "fdecpf", "fdeame", "funpis", "funadm",
                                  "fdevam", "fdevao", "esopar", "inctrab", "ativo"};
    return c;
}

// The table holds two blocks of columns told apart by a digit at the end, so "ferig" yields ferig1
// and ferig2. With 2 leading names, 14 x 2 and 22 x 2 suffixed ones and 4 closing ones, the list
// has 78 columns. It is built once, when the static is initialised. functa and perdaf are absent
// because the copy supplies them as extra columns, and a name in both places would appear twice in
// the insert.
const QStringList& colunasfer() {
    static const QStringList c = [] {
        QStringList l = {"feripa", "ferfpa"};
        for (const QString& g : {QStringLiteral("1"), QStringLiteral("2")})
            for (const char* n : {"ferig", "ferfg", "ferab", "feria", "ferfa", "ferdt", "feref", "ferst", "ferdg",
                                  "cfrfed", "cfrpag", "cfrmac", "cfrmic", "cfrmfc"})
                l << QString::fromLatin1(n) + g;
        for (const QString& g : {QStringLiteral("1"), QStringLiteral("2")})
            for (const char* n : {"cfrvba", "cfrdiv", "cfrvdi", "cfrd69", "cfrv69", "cfrv20", "cfrd09", "cfrv09",
                                  "cfrd13", "cfrv13", "cfrd75", "cfrv75", "cfrd77", "cfrv77", "cfrv37", "cfrv38",
                                  "cfrv76", "cfrv78", "cfr510", "cfr517", "cfrvli", "cfrvld"})
                l << QString::fromLatin1(n) + g;
        l << "ferhfa" << "ferdfa" << "ferdgo" << "fersta";
        return l;
    }();
    return c;
}

// functa is left out because the copy gives it the destination's account.
const QStringList& colunasfergozo() {
    static const QStringList c = {
        "feripa", "ferfpa", "ferper", "ferigo", "ferfgo", "ferabo", "feriab", "ferfab", "ferdte", "ferefe",
        "ferdgo", "ferddd", "cfrfed", "cfrpag", "cfrmac", "cfrmic", "cfrmfc", "cfrvba", "cfrdiv", "cfrvdi",
        "cfrd69", "cfrv69", "cfrv20", "cfrd09", "cfrv09", "cfrd13", "cfrv13", "cfrd75", "cfrv75", "cfrd77",
        "cfrv77", "cfrv37", "cfrv38", "cfrv76", "cfrv78", "cfr510", "cfr517", "cfrvli", "cfrvld", "cfrgfe",
        "ferhfa", "ferdfa", "fercnp", "ferspm", "mediaf", "mediad", "funrfe", "ferdfi", "ferfgi"};
    return c;
}

// afaseq and empreg are left out: each copied row takes a new afaseq from a generator and the
// destination's empreg.
const QStringList& colunasfaf() {
    static const QStringList c = {"funafa",   "funcau",   "funret",   "funmat",   "afatat",      "afaobs",
                                  "afacid",   "afaqda",   "medico",   "afaocl",   "afanoc",      "afaufo",
                                  "cnpjcess", "onuscess", "cnpjsind", "onussind", "codmotafast", "origretif",
                                  "retifnrproc", "mesmomtv", "funmac", "ativo"};
    return c;
}

// Four blocks of 25 columns carry the block number at the end (funpen1 to funpen4). The benef
// names carry two digits, block first: benef23 is the third one of block 2. With the 2 leading
// names that makes 2 + 4 x (25 + 4) = 118 columns.
const QStringList& colunasfpa() {
    static const QStringList c = [] {
        QStringList l = {"fpamac", "fpanom"};
        for (const QString& g : {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")}) {
            for (const char* n : {"funpen", "funbpe", "funape", "funndp", "funprp", "funbap", "funnba", "funnbp",
                                  "funagp", "funnap", "funccp", "funtco", "funcpf", "funend", "funcpl", "funbai",
                                  "funcid", "funest", "funcep", "funfon", "funcel", "funtpa", "codmov", "codpen",
                                  "funsit"})
                l << QString::fromLatin1(n) + g;
            for (int k = 1; k <= 4; ++k)
                l << "benef" + g + QString::number(k);
        }
        return l;
    }();
    return c;
}

// The calculated items keep every column but the worker's key and the cost centre of the destination.
const QStringList& colunascal() {
    static const QStringList c = {"calmac", "calpro", "calesp", "calnom", "calref", "calsre", "calinc", "calhrs",
                                  "calqtd", "calpct", "calval", "calmed", "caldsr", "calsal", "calexc", "caltip",
                                  "caliap", "calfgt", "calirf", "calcat", "calfat", "funtfu", "funvem", "espclc",
                                  "tomtip", "funcon", "rescau", "resfpd", "ferper", "feripa", "calnum", "calcpf",
                                  "funrpp"};
    return c;
}

// digpcc, digcta and dignpc are left out, since the copied rows take the destination's cost centre
// instead of the origin's.
const QStringList& colunasdig() {
    static const QStringList c = {"digmac", "digesp", "digpro", "dignom", "digref", "diginc",
                                  "digsal", "dighrs", "digqtd", "digpct", "digval"};
    return c;
}

// "insert into <tabela> (<chave>, <colunas>) select :novoemp, :novacod, <colunas> from <tabela> where
// <chave de origem> and <condicao>": a child table's rows copied to the destination worker.
void copiarfilhos(Connection& conexao, const QString& tabela, const QString& colemp, const QString& colcod,
                  const QStringList& colunas, const QString& extrascolunas, const QString& extrasvalores,
                  const QString& condicao, const QVariantMap& valores) {
    // The same text goes into the insert and the select, which keeps names and values in step.
    // extrascolunas and extrasvalores must match each other in number and order, and each starts
    // with ", " when not empty. condicao is appended after the key test, so it starts with " and
    // ".
    const QString lista = colunas.join(", ");
    Dataset q(conexao);
    q.sql().add("insert into " + tabela + " (" + colemp + ", " + colcod + extrascolunas + ", " + lista + ")");
    q.sql().add("select :novaemp, :novocod" + extrasvalores + ", " + lista);
    q.sql().add("from " + tabela + " where " + colemp + "=:emp and " + colcod + "=:cod" + condicao);
    // valores must hold novaemp, novocod, emp and cod, plus each parameter named in extrasvalores
    // or condicao. The names differ by one letter: novaemp is the establishment that receives the
    // rows, while novoemp, where used, is its empreg.
    for (auto i = valores.cbegin(); i != valores.cend(); ++i)
        q.setParam(i.key(), i.value());
    q.exec();
}

} // namespace

// The name is compared in lower case, so "FDE" and "fde" give the same list. An unknown table
// gives an empty list, from which copiarfilhos would build a statement ending its column list in a
// comma; a table added to the copy loop of gravartransferencia therefore needs its entry here
// first.
QStringList colunascopiadas(const QString& tabela) {
    const QString t = tabela.toLower();
    if (t == "fde") return colunasfde();
    if (t == "fer") return colunasfer();
    if (t == "fergozo") return colunasfergozo();
    if (t == "faf") return colunasfaf();
    if (t == "fhi") return {"fhihis"};
    if (t == "fcu") return {"fcumac", "fcucrs", "fcuseq", "fcuins", "fcudsc", "fcuctd", "fcudco", "fcucho", "fcunmr"};
    if (t == "dpa") return {"dpaseq", "dpamac", "dpapro", "dpanpr"};
    if (t == "fpa") return colunasfpa();
    if (t == "cdp") return {"cdpctr", "cdpdsc", "cdphse", "cdpsal", "cdppro", "cdpaul"};
    if (t == "dte")
        return {"dteano", "dtemfi", "dteman", "dtevan", "dtempr", "dtevpr", "dtemse", "dtevse", "dtemco", "dtevco"};
    if (t == "dig") return colunasdig();
    if (t == "cal") return colunascal();
    return {};
}

// funcon<=8 decides who appears around a transfer. gravartransferencia sets 8 on the origin row,
// which therefore stays listed and lets the recorded transfer be opened again, and sets 9 on the
// new registration, which stays out while it holds that value. funadm<:adm is strict, so a worker
// admitted on the date passed as adm is not listed. The columns read by trabalhadordalinha must
// stay in this select.
QString sqllistatransferencia() {
    return "select empreg, funemp, funcod, funmat, funnom, funftr, fundte, funpcc, funsal, funcon, functa, \n"
           "       centro, funpag, funtfu, funccc, funbco, funcco, funcef, nbanco, nagenc, funnbc, funcag, \n"
           "       fundtr, arqdig \n"
           "from fun where funemp=:emp and ativo=1 and funcon<=8 and funadm<:adm and \n"
           "               funtfu in (0, 7, 8) and enviado=1 order by funnom ";
}

// With opcao 0 the destinations are the establishments of every other empreg. With another value
// they are those of the same empreg, less the one given in empcod. For empreg 5 and empcod 12,
// opcao 0 drops all of employer 5, while opcao 1 keeps employer 5 and drops only establishment 12.
QString sqldestinos() {
    return "select empreg, empcod, empnom, emppcc, empdpc, empcgc, empcg1, empcgm \n"
           "from emp \n"
           "where iif (:opcao=0, empreg<>:empreg, empreg=:empreg and empcod<>:empcod) order by empnom";
}

// Copies the values out of the current row, so the result no longer depends on where the list
// stands. The list must be on a row when this is called.
TrabalhadorTransferido trabalhadordalinha(const Dataset& lista) {
    TrabalhadorTransferido t;
    t.empreg = int(lista.field("empreg").asInteger());
    t.funemp = int(lista.field("funemp").asInteger());
    t.funcod = int(lista.field("funcod").asInteger());
    t.funcon = int(lista.field("funcon").asInteger());
    t.funftr = int(lista.field("funftr").asInteger());
    t.funtfu = int(lista.field("funtfu").asInteger());
    t.funpag = int(lista.field("funpag").asInteger());
    t.funpcc = int(lista.field("funpcc").asInteger());
    t.functa = lista.field("functa").asString();
    t.arqdig = int(lista.field("arqdig").asInteger());
    t.fundte = lista.field("fundte").asDate();
    return t;
}

// First gate, run before the form opens and needing only the worker and the competence. An empty
// Refusal means he may go on. The tests on the worker's own values come first, so the two queries
// run only when those have passed.
Refusal recusaelegibilidade(Connection& conexao, const TrabalhadorTransferido& t, const QDate& competencia) {
    const QDate ini = primeirodiadomes(competencia);
    const QDate fin = ultimodiadomes(competencia);
    // gravartransferencia gives the new registration funftr 2 and, as fundte, the first day of the
    // competence. A worker who arrived on 01/03 is therefore stopped here during March; from April
    // on this test lets him through and verificartransferencia looks at his earlier transfer.
    if (t.funftr == 2 && dentrodomes(t.fundte, competencia))
        return {"Cadastro Referente a Transferência do Funcionário Nesta Competência\r\r"
                "Selecione a Empresa de Origem Para Manutenção da Transferência Efetuada",
                {}};
    if (t.funftr == 1 && dentrodomes(t.fundte, competencia))
        return {"Cadastro Referente a Transferência Já Enviada ao ESocial\r\r"
                "Nada Mais Poderá Ser Atualizado, Corrigido ou Cancelado",
                {}};
    if (t.funcon >= 82) return {"Funcionário em Processo de Desligamento, Não Será Possível a Transferência", {}};

    // Active leaves that touch the month, one condition for each way to do so. For March these are
    // a leave still open that began by 31/03, one that began in March and has a return date, one
    // that covers the whole month, and one whose return falls in March. A leave from 10/02 to
    // 28/02 meets none of them.
    Dataset afastamentos(conexao);
    afastamentos.sql()
        .add("select funafa, funcau, funret from faf where funemp=:emp and funcod=:cod and ativo=1 ")
        .add("    and ((funret is null and funafa<=:fin) ")
        .add("    or (funret is not null and funafa>=:mac and funafa<=:fin) ")
        .add("    or (funret is not null and :mac>=funafa and :fin<=funret) ")
        .add("    or (funret is not null and funret>=:mac and funret<=:fin)) ")
        .add("order by funafa desc ");
    afastamentos.setParam("emp", t.funemp);
    afastamentos.setParam("cod", t.funcod);
    afastamentos.setParam("mac", ini);
    afastamentos.setParam("fin", fin);
    afastamentos.open();
    // A leave blocks the transfer when it has no return date or when the worker returns on or
    // after the first day of the month. A return on 01/03 still blocks a March transfer.
    for (afastamentos.first(); !afastamentos.eof(); afastamentos.next()) {
        const QDate retorno = afastamentos.field("funret").asDate();
        if (!retorno.isValid() || retorno >= ini)
            return {"Funcionário Com Afastamento, Não Será Possível a Transferência", {}};
    }

    // AND binds tighter than OR inside the parentheses: either the vacation starts on or after the
    // first day of the month, with no upper limit, or it ends within the month. For March, a
    // vacation from 20/02 to 05/03 refuses by its end, and one starting on 10/06 refuses by its
    // start.
    Dataset ferias(conexao);
    ferias.sql()
        .add("select ferigo, ferfgo from fergozo ")
        .add("where feremp=:emp and fercod=:cod and (ferigo>=:ini or ferfgo>=:ini and ferfgo<=:fin) ");
    ferias.setParam("emp", t.funemp);
    ferias.setParam("cod", t.funcod);
    ferias.setParam("ini", ini);
    ferias.setParam("fin", fin);
    ferias.open();
    if (!ferias.isEmpty())
        return {"Funcionário Em Gozo de Férias no Período, Não Será Possível a Transferência", {}};
    return {};
}

// Second gate, run on the choices for the destination. The checks stop at the first failure, and
// the second part of the refusal names the field concerned. destino is not const because a missing
// level is normalised here, so the object that was checked is the one to pass to
// gravartransferencia.
Refusal verificartransferencia(Connection& conexao, const TrabalhadorTransferido& t,
                               DestinoDaTransferencia& destino, const QDate& competencia) {
    // funftr 1 is what gravartransferencia leaves on the origin row, so a worker already
    // transferred out is refused until cancelartransferencia sets it back to 0.
    if (t.funftr == 1)
        return {"Status do Funcionário (" + QString::number(t.funftr) + ") Não Permite Transferência", "funnom"};
    // He arrived by a transfer, so the registration he came from is looked up through funetr and
    // funnco, which point from the origin to the new row. Its fundtr must lie before the
    // competence month: with 01/03 recorded, a March competence is refused and an April one
    // accepted. When that origin row can't be found the transfer is refused, while a row without a
    // valid date lets it pass.
    if (t.funftr == 2) {
        Dataset anterior(conexao);
        anterior.setSql("select fundtr from fun where funetr=:emp and funnco=:cod ");
        anterior.setParam("emp", t.funemp);
        anterior.setParam("cod", t.funcod);
        anterior.open();
        if (anterior.isEmpty())
            return {"Transferência Anterior Não Localizada, Não Será Possível Transferir o Funcionário Selecionado",
                    "funnom"};
        const QDate data = anterior.field("fundtr").asDate();
        if (data.isValid() && data >= primeirodiadomes(competencia))
            return {"Data da Transferência Anterior (" + datatexto(data) + ") Não Permite a Retransferência",
                    "funnom"};
    }
    if (destino.empcod <= 0) return {"Não Há Empresa Indicada Para a Transferência", "funnom"};
    if (destino.pcccod <= 0) return {"Não Há Centro de Custos Indicado Para a Transferência", "centro"};
    if (destino.resdes.trimmed().isEmpty()) return {"Informe o Motivo do Desligamento Para a Transferência", "resdes"};
    // toInt leaves numero false for text that isn't a number, so the sign test applies to numeric
    // codes alone: "0" and "-3" are refused, "12" and "A1" are accepted. Blank text is refused as
    // well.
    bool numero = false;
    const int lotacao = destino.lotacao.trimmed().toInt(&numero);
    if (destino.lotacao.trimmed().isEmpty() || (numero && lotacao <= 0))
        return {"Informe a Lotação Para Alocação na Transferência", "nomelotacao"};
    if (destino.funtur <= 0) return {"Informe o Turno Para Alocação na Transferência", "nturno"};
    // The level is optional. Without one, the table and both names are cleared too, so no
    // half-filled choice is recorded. A level without a table is refused, because the two are only
    // looked up together.
    if (destino.funniv < 1) {
        destino.funniv = 0;
        destino.nnivel.clear();
        destino.funtab = 0;
        destino.nfaixa.clear();
    } else if (destino.funtab < 1) {
        return {"Selecione o Nivel e a Faixa Pela Tecla [F2]", "nfaixa"};
    } else {
        // The query only proves that the level and table exist at the destination establishment.
        // The names and the salary in destino are left as they were chosen.
        Dataset nivel(conexao);
        nivel.setSql("select nivdes, tabdes, tabsal from niv where nivemp=:emp and nivcod=:cod and tabcod=:tab ");
        nivel.setParam("emp", destino.empcod);
        nivel.setParam("cod", destino.funniv);
        nivel.setParam("tab", destino.funtab);
        nivel.open();
        if (nivel.isEmpty()) return {"Nível e Tabela Informados Não Localizados", "nfaixa"};
    }
    if (destino.funsin <= 0) return {"Informe o Sindicato", "sindic"};
    if (destino.funcbo.trimmed().isEmpty()) return {"Informe o C.B.O.", "funcbo"};
    return {};
}

// Rounds the six balances to four decimals, with ties going to the even digit: 10.12345 becomes
// 10.1234 and 10.12355 becomes 10.1236. The results are the amounts gravartransferencia reverses
// on the origin's provision row.
SaldosDaProvisao saldosatransferir(const SaldosDaProvisao& lidos, const QDate& competencia) {
    auto r = [](Money m) { return m.rounded(4, Rounding::HalfEven); };
    SaldosDaProvisao s{r(lidos.sfeant), r(lidos.ifeant), r(lidos.ffeant),
                       r(lidos.sdeant), r(lidos.ideant), r(lidos.fdeant)};
    // In January the three sde, ide and fde balances count as zero, so nothing of them is
    // reversed. The update in gravartransferencia sets the matching columns to 0 in the same
    // month, and the two conditions must stay alike.
    if (competencia.month() == 1) s.sdeant = s.ideant = s.fdeant = Money();
    return s;
}

// Returns the worker's code at the destination. Nothing is validated again here, so both gates
// must have passed. No commit or rollback is issued either; the transaction is left to the caller.
// The order matters: the new code comes first because the ftr record and every copied row carry
// it, and the origin row is marked only after it has been copied.
int gravartransferencia(Connection& conexao, const TrabalhadorTransferido& t, const DestinoDaTransferencia& d,
                        const QDate& competencia, const QString& cnpjorigem) {
    const QDate mac = primeirodiadomes(competencia);
    // The transfer is dated on the first day of the competence, whatever day is passed in: any
    // date in March gives 01/03.
    const QDate datatransferencia = mac;

    Dataset q(conexao);
    // GEN_ID advances the generator outside transaction control, so two users can't draw the same
    // number, and a transfer that is rolled back leaves a gap in the codes.
    q.setSql("select cast (GEN_ID (GEN_ULTIMOFUN_ID, 1) as integer) as ultimo from RDB$DATABASE");
    q.open();
    const int novocod = int(q.field("ultimo").asInteger());

    // ftrcon keeps the worker's funcon as it was before the transfer. The origin row is set to 8
    // further down, and cancelartransferencia takes the earlier value from here.
    q.setSql("insert into ftr (empreg, ftremp, ftrcod, ftrmac, ftrcon) values (:empreg, :emp, :cod, :mac, :con) ");
    q.setParam("empreg", t.empreg);
    q.setParam("emp", t.funemp);
    q.setParam("cod", t.funcod);
    q.setParam("mac", mac);
    q.setParam("con", t.funcon);
    q.exec();

    // The remaining values are written by an update that finds the row through ativo=1. The insert
    // doesn't name that column, so the row must get this value from the database itself. The old
    // parameters and text are cleared first, because sql().add appends to what is already there.
    q.clearParams();
    q.sql().clear();
    q.sql()
        .add("update ftr set ftrmac=:mac, ftreor=:eor, ftrccc=:ccc, ftrcco=:cco, ftrdes=:des, ftrccd=:ccd, ")
        .add("               ftrcde=:cde, ftrnco=:nco, ftrdtr=:dtr, lotacao=:lotacao, resdes=:resdes, ")
        .add("               tipodes=:tipodes ")
        .add("where empreg=:empreg and ftremp=:emp and ftrcod=:cod and ativo=1 ");
    q.setParam("mac", mac);
    q.setParam("eor", t.funemp);
    q.setParam("ccc", t.funpcc);
    // The origin's account is the worker's own, of his cost centre in the origin's plan.
    q.setParam("cco", t.functa);
    q.setParam("des", d.empcod);
    q.setParam("ccd", d.pcccod);
    q.setParam("cde", d.pcccta);
    q.setParam("nco", novocod);
    q.setParam("dtr", datatransferencia);
    q.setParam("lotacao", d.lotacao);
    q.setParam("resdes", d.resdes);
    q.setParam("tipodes", d.tipodes);
    q.setParam("empreg", t.empreg);
    q.setParam("emp", t.funemp);
    q.setParam("cod", t.funcod);
    q.exec();

    // The registration and its child rows are created only when the new code isn't yet in use at
    // the destination. The statements after this block, which mark the origin and handle its
    // provision, run in both cases.
    q.clearParams();
    q.setSql("select funcod from fun where funemp=:emp and funcod=:cod ");
    q.setParam("emp", d.empcod);
    q.setParam("cod", novocod);
    q.open();
    if (q.isEmpty()) {
        // The procedure supplies the column names of fun as one text, which is placed in both the
        // insert and the select. The six names passed must be missing from that text: five are
        // written out in the insert, where a repeated column would be rejected, and funcg1 gets
        // the destination's value in the update that follows.
        Dataset campos(conexao);
        campos.setSql("select * from sp_criartabela (:tabela, :campo1, :campo2, :campo3, :campo4, :campo5, :campo6) ");
        campos.setParam("tabela", "FUN");
        campos.setParam("campo1", "EMPREG");
        campos.setParam("campo2", "FUNEMP");
        campos.setParam("campo3", "FUNCOD");
        campos.setParam("campo4", "FUNCG1");
        campos.setParam("campo5", "FUNFTR");
        campos.setParam("campo6", "TIPODES");
        campos.open();
        const QString campostabela = campos.field("campos").asString();

        // The row is copied whole from the origin with funftr 2, the mark of an arrival by
        // transfer that both gates test. novoemp is the destination's empreg and novaemp its
        // establishment.
        Dataset copia(conexao);
        copia.sql()
            .add("insert into fun (empreg, funemp, funcod, funftr, tipodes, " + campostabela + ")")
            .add("select :novoemp, :novaemp, :novocod, 2, :tipodes, " + campostabela)
            .add("from fun where empreg=:empreg and funemp=:funemp and funcod=:funcod ");
        copia.setParam("novoemp", d.empreg);
        copia.setParam("novaemp", d.empcod);
        copia.setParam("novocod", novocod);
        copia.setParam("tipodes", d.tipodes);
        copia.setParam("empreg", t.empreg);
        copia.setParam("funemp", t.funemp);
        copia.setParam("funcod", t.funcod);
        copia.exec();

        // For funtfu 7, funpag is forced to 1 and the salary to zero, whatever was chosen in the
        // form.
        const bool professor = t.funtfu == 7;
        Dataset alocacao(conexao);
        // Replaces the allocation values that came along with the copied row. envio, recibo and
        // protocolo must be emptied here: transferenciaenviada reads these three, and values left
        // over from the origin would make the new registration count as sent and block its
        // cancellation.
        alocacao.sql()
            .add("update fun set ")
            .add("fundte=:fundte, funpag=:funpag, funcbo=:funcbo, funpcc=:funpcc, functa=:functa, funtur=:funtur, ")
            .add("funsin=:funsin, funccc=:funccc, funbco=:funbco, funcco=:funcco, funcef=:funcef, funniv=:funniv, ")
            .add("funtab=:funtab, funsal=:funsal, centro=:centro, sindic=:sindic, funcao=:funcao, nturno=:nturno, ")
            .add("nnivel=:nnivel, nfaixa=:nfaixa, nbanco=:nbanco, nagenc=:nagenc, funnbc=:funnbc, funcag=:funcag, ")
            .add("funcar=:funcar, lotacao=:lotacao, funsit=:funsit, funcon=:funcon, funcg1=:funcg1, ")
            .add("arqdig=:arqdig, ")
            .add("enviado=1, envio=null, id='', recibo='', protocolo='', codigohash='', ");
        // The three columns about the previous employment are written only for tipodes 0. The same
        // condition guards their parameters below, and the two must change together so that text
        // and parameters agree.
        if (d.tipodes == 0)
            alocacao.sql().add(
                "ativo=1, cnpjempregant=:cnpjempregant, matricant=:matricant, dtinivinculo=:dtinivinculo ");
        else
            alocacao.sql().add("ativo=1 ");
        alocacao.sql().add("where empreg=:empreg and funemp=:funemp and funcod=:funcod ");
        alocacao.setParam("fundte", datatransferencia);
        alocacao.setParam("funpag", professor ? 1 : t.funpag);
        alocacao.setParam("funcbo", d.funcbo);
        alocacao.setParam("funpcc", d.pcccod);
        alocacao.setParam("functa", d.pcccta);
        alocacao.setParam("funtur", d.funtur);
        alocacao.setParam("funsin", d.funsin);
        alocacao.setParam("funccc", d.funccc);
        alocacao.setParam("funbco", d.funbco);
        alocacao.setParam("funcco", d.funcco);
        alocacao.setParam("funcef", d.funcef);
        alocacao.setParam("funniv", d.funniv);
        alocacao.setParam("funtab", d.funtab);
        alocacao.setParam("funsal", professor ? Money() : d.funsal);
        alocacao.setParam("centro", d.pccnom);
        alocacao.setParam("sindic", d.sindic);
        alocacao.setParam("funcao", d.funcao);
        alocacao.setParam("nturno", d.nturno);
        alocacao.setParam("nnivel", d.nnivel);
        alocacao.setParam("nfaixa", d.nfaixa);
        alocacao.setParam("nbanco", d.nbanco);
        alocacao.setParam("nagenc", d.nagenc);
        alocacao.setParam("funnbc", d.funnbc);
        alocacao.setParam("funcag", d.funcag);
        alocacao.setParam("funcar", d.funcar);
        alocacao.setParam("lotacao", d.lotacao);
        alocacao.setParam("funsit", 0);
        // 9 keeps the new registration outside the funcon<=8 filter of the transfer list.
        alocacao.setParam("funcon", 9);
        alocacao.setParam("funcg1", d.empcg1);
        // With tipodes 0 the new registration starts with arqdig 0 and the old number is kept as
        // text in matricant. With other values the number goes on unchanged: an arqdig of 345
        // becomes 0 and "345" in the first case and stays 345 in the second.
        alocacao.setParam("arqdig", d.tipodes == 0 ? 0 : t.arqdig);
        if (d.tipodes == 0) {
            alocacao.setParam("cnpjempregant", cnpjorigem);
            alocacao.setParam("matricant", QString::number(t.arqdig));
            alocacao.setParam("dtinivinculo", datatransferencia);
        }
        alocacao.setParam("empreg", d.empreg);
        alocacao.setParam("funemp", d.empcod);
        alocacao.setParam("funcod", novocod);
        alocacao.exec();

        Dataset dados(conexao);
        dados.setSql("execute procedure sp_dadosdofuncionario (:emp, :cod, :mac) ");
        dados.setParam("emp", d.empcod);
        dados.setParam("cod", novocod);
        dados.setParam("mac", mac);
        dados.exec();

        // Every copy needs the four key parameters. The maps derived from them add what a given
        // table's extra columns or condition name, so each statement receives just the parameters
        // it uses.
        const QVariantMap chave = {{"novaemp", d.empcod}, {"novocod", novocod}, {"emp", t.funemp},
                                   {"cod", t.funcod}};
        QVariantMap comempregador = chave;
        comempregador.insert("novoemp", d.empreg);
        QVariantMap comconta = chave;
        comconta.insert("cta", d.pcccta);
        QVariantMap commes = chave;
        commes.insert("mac", mac);

        // Only active rows of fde are copied.
        copiarfilhos(conexao, "fde", "fdeemp", "fdecod", colunasfde(), ", empreg", ", :novoemp", " and ativo=1",
                     comempregador);
        copiarfilhos(conexao, "fer", "feremp", "fercod", colunasfer(), ", functa, perdaf", ", :cta, 0", {}, comconta);
        copiarfilhos(conexao, "fergozo", "feremp", "fercod", colunasfergozo(), ", functa", ", :cta", {}, comconta);
        // gen_id stands in the select list, so it is evaluated for each row and every copied leave
        // gets its own afaseq. Only active leaves are copied.
        copiarfilhos(conexao, "faf", "funemp", "funcod", colunasfaf(), ", empreg, afaseq",
                     ", :novoemp, gen_id (GEN_AFASEQ_ID, 1)", " and ativo=1", comempregador);
        // These six tables need nothing but the new key: all rows of the worker are copied, with
        // no extra columns and no limit by month.
        for (const auto& [tabela, emp, cod] :
             {std::tuple{"fhi", "fhiemp", "fhicod"}, std::tuple{"fcu", "fcuemp", "fcucod"},
              std::tuple{"dpa", "dpaemp", "dpacod"}, std::tuple{"fpa", "fpaemp", "fpacod"},
              std::tuple{"cdp", "cdpemp", "cdpcod"}, std::tuple{"dte", "dteemp", "dtecod"}})
            copiarfilhos(conexao, tabela, emp, cod, colunascopiadas(tabela), {}, {}, {}, chave);

        // Rows of the competence month and later are copied under the destination's cost centre;
        // earlier months stay with the origin alone. The dig rows are not removed from the origin,
        // which is why cancelartransferencia only deletes the destination's copies.
        QVariantMap centro = commes;
        centro.insert("pcc", d.pcccod);
        centro.insert("cta", d.pcccta);
        centro.insert("npc", d.pccnom);
        copiarfilhos(conexao, "dig", "digemp", "digcod", colunasdig(), ", digpcc, digcta, dignpc", ", :pcc, :cta, :npc",
                     " and digmac>=:mac", centro);
        // plano and novoemp join the map only now, since the dig statement above doesn't name
        // them. The calculated items are written with caltrg 1; on the way back
        // cancelartransferencia writes 0.
        centro.insert("plano", d.pccemp);
        centro.insert("novoemp", d.empreg);
        copiarfilhos(conexao, "cal", "calemp", "calcod", colunascal(),
                     ", empreg, calpcc, calccc, calncc, emppcc, caltrg, proemp",
                     ", :novoemp, :pcc, :cta, :npc, :plano, 1, :novoemp", " and calmac>=:mac", centro);
        // Together with the copy above this makes a move: the items of the month and later leave
        // the origin. The condition must stay equal to that of the copy, or items would be lost or
        // held twice, and the delete must come after it.
        Dataset apagar(conexao);
        apagar.setSql("delete from cal where calemp=:emp and calcod=:cod and calmac>=:mac ");
        apagar.setParam("emp", t.funemp);
        apagar.setParam("cod", t.funcod);
        apagar.setParam("mac", mac);
        apagar.exec();
    }

    // Marks the origin row as transferred out. funetr and funnco point to the new registration,
    // and verificartransferencia follows them back when the worker is to be transferred again.
    // funpcc and functa are left alone, because cancelartransferencia reads them from this row to
    // place the returning items.
    q.clearParams();
    q.sql().clear();
    q.sql()
        .add("update fun set funtat=1, funcon=8, funftr=:ftr, funetr=:etr, fundtr=:dtr, funnco=:nco, ")
        .add("               funadc=0, funsit=0, resdes=:resdes, tipodes=:tipodes ")
        .add("where funemp=:emp and funcod=:cod ");
    q.setParam("ftr", 1);
    q.setParam("etr", d.empcod);
    q.setParam("dtr", datatransferencia);
    q.setParam("nco", novocod);
    q.setParam("resdes", d.resdes);
    q.setParam("tipodes", d.tipodes);
    q.setParam("emp", t.funemp);
    q.setParam("cod", t.funcod);
    q.exec();

    // The worker's dme row for the competence month gets the same funadc, reason and tipodes as
    // the origin row; other months are not touched.
    q.clearParams();
    q.setSql("update dme set funadc=0, resdes=:resdes, tipodes=:tipodes "
             "where dmeemp=:emp and dmecod=:cod and dmemac=:mac ");
    q.setParam("resdes", d.resdes);
    q.setParam("tipodes", d.tipodes);
    q.setParam("emp", t.funemp);
    q.setParam("cod", t.funcod);
    q.setParam("mac", mac);
    q.exec();

    // Limited to the competence month and the origin's cost centre, so pfe rows of other months or
    // centres remain.
    q.clearParams();
    q.setSql("delete from pfe where pfeemp=:emp and pfecod=:cod and pfemac=:mac and pfepcc=:pcc ");
    q.setParam("emp", t.funemp);
    q.setParam("cod", t.funcod);
    q.setParam("mac", mac);
    q.setParam("pcc", t.funpcc);
    q.exec();

    // The provision is handled only if the origin has a row for this month and cost centre.
    // Without one, no row is opened at the destination and nothing is reversed.
    Dataset provisao(conexao);
    provisao.sql()
        .add("select sfeant, ifeant, ffeant, sdeant, ideant, fdeant ")
        .add("from SPR where spremp=:emp and sprcod=:cod and sprmac=:mac and sprpcc=:pcc ");
    provisao.setParam("emp", t.funemp);
    provisao.setParam("cod", t.funcod);
    provisao.setParam("mac", mac);
    provisao.setParam("pcc", t.funpcc);
    provisao.open();
    if (!provisao.isEmpty()) {
        const SaldosDaProvisao s = saldosatransferir(
            {provisao.field("sfeant").asMoney(), provisao.field("ifeant").asMoney(), provisao.field("ffeant").asMoney(),
             provisao.field("sdeant").asMoney(), provisao.field("ideant").asMoney(), provisao.field("fdeant").asMoney()},
            mac);
        // The destination's row is opened with its key and account alone. The balances read above
        // are not written to it; they serve the reversal on the origin's row.
        q.clearParams();
        q.setSql("insert into spr (spremp, sprcod, sprmac, sprpcc, sprcta) values (:emp, :cod, :mac, :pcc, :cta) ");
        q.setParam("emp", d.empcod);
        q.setParam("cod", novocod);
        q.setParam("mac", mac);
        q.setParam("pcc", d.pcccod);
        q.setParam("cta", d.pcccta);
        q.exec();

        // Brings the origin's provision to nil: each prv column gets the opening balance with its
        // sign reversed, and the closing sal columns get 0. An sfeant of 1500.00 gives sfeprv
        // -1500.00, and the two add up to zero. The key is the origin's, unlike that of the insert
        // just before.
        q.clearParams();
        q.sql().clear();
        q.sql()
            .add("update spr set sfeatu=0, ifeatu=0, ffeatu=0, sfeprv=:sfe_ant*-1, ifeprv=:ife_ant*-1, ")
            .add("               ffeprv=:ffe_ant*-1, sfesal=0, ifesal=0, ffesal=0, decref='', decbas=0, ");
        // In January the stored opening balances of this group are zeroed as well.
        // saldosatransferir has already returned zero for them, so their prv columns become 0 and
        // still balance.
        if (mac.month() == 1) q.sql().add("sdeant=0, ideant=0, fdeant=0, ");
        q.sql()
            .add("               sdeatu=0, ideatu=0, fdeatu=0, sdeprv=:sde_ant*-1, ideprv=:ide_ant*-1, ")
            .add("               fdeprv=:fde_ant*-1, sdesal=0, idesal=0, fdesal=0, sprsit=0 ")
            .add("where spremp=:emp and sprcod=:cod and sprmac=:mac and sprpcc=:pcc ");
        q.setParam("sfe_ant", s.sfeant);
        q.setParam("ife_ant", s.ifeant);
        q.setParam("ffe_ant", s.ffeant);
        q.setParam("sde_ant", s.sdeant);
        q.setParam("ide_ant", s.ideant);
        q.setParam("fde_ant", s.fdeant);
        q.setParam("emp", t.funemp);
        q.setParam("cod", t.funcod);
        q.setParam("mac", mac);
        q.setParam("pcc", t.funpcc);
        q.exec();
    }
    return novocod;
}

// Looks the transfer up from the origin's side, by establishment and worker code. When there is
// none, the result comes back with encontrada not set. The left joins keep the record visible even
// if its destination or its reason no longer has a row. The alias empregdestino is needed because
// f.* already brings an empreg, the origin's.
TransferenciaGravada transferenciaativa(Connection& conexao, int empresa, int funcionario) {
    Dataset q(conexao);
    q.sql()
        .add("select f.*, e.empreg as empregdestino, c.descricao ")
        .add("from ftr f ")
        .add("  left join emp e on (e.empcod=f.ftrdes) ")
        .add("  left join cre c on (c.codigo=f.resdes) ")
        .add("where ftremp=:emp and ftrcod=:cod and f.ativo=1 ");
    q.setParam("emp", empresa);
    q.setParam("cod", funcionario);
    q.open();
    TransferenciaGravada t;
    if (q.isEmpty()) return t;
    t.encontrada = true;
    t.empreg = int(q.field("empreg").asInteger());
    t.ftremp = int(q.field("ftremp").asInteger());
    t.ftrcod = int(q.field("ftrcod").asInteger());
    t.ftrcon = int(q.field("ftrcon").asInteger());
    t.ftrccc = int(q.field("ftrccc").asInteger());
    t.ftrdes = int(q.field("ftrdes").asInteger());
    t.ftrnco = int(q.field("ftrnco").asInteger());
    t.ftrccd = int(q.field("ftrccd").asInteger());
    t.ftrcde = q.field("ftrcde").asString();
    t.ftrmac = q.field("ftrmac").asDate();
    t.ftrdtr = q.field("ftrdtr").asDate();
    t.resdes = q.field("resdes").asString();
    t.descricao = q.field("descricao").asString();
    t.tipodes = int(q.field("tipodes").asInteger());
    t.empregdestino = int(q.field("empregdestino").asInteger());
    return t;
}

// Looks at the destination registration, found through ftrdes and ftrnco. One sign is enough: a
// sending date, a receipt or a protocol. Null and empty text both count as absent, and a
// registration that doesn't exist counts as not sent.
bool transferenciaenviada(Connection& conexao, const TransferenciaGravada& t) {
    Dataset q(conexao);
    q.setSql("select 1 from fun where funemp=:emp and funcod=:cod "
             "and (envio is not null or coalesce(recibo, '')<>'' or coalesce(protocolo, '')<>'') ");
    q.setParam("emp", t.ftrdes);
    q.setParam("cod", t.ftrnco);
    q.open();
    return !q.isEmpty();
}

// Undoes gravartransferencia unless the new registration was already sent. What is needed from the
// destination is read and copied back first, then its rows are deleted, and at the end the origin
// is reopened. Deleting earlier would lose funadc and the calculated items. As in recording, no
// commit is issued here.
Refusal cancelartransferencia(Connection& conexao, const TransferenciaGravada& t, const QDate& competencia) {
    if (transferenciaenviada(conexao, t))
        return {"Não Será Possível Cancelar a Transferência, Trabalhador Enviado ao ESocial", {}};
    const QDate mac = primeirodiadomes(competencia);
    // The month in which the transfer was recorded decides which items return, not the current
    // competence. A transfer recorded in March and cancelled in May brings back the items of
    // March, April and May. The competence month is used only if the record has no valid ftrmac.
    const QDate desde = t.ftrmac.isValid() ? t.ftrmac : mac;

    Dataset q(conexao);
    // The destination registration's data, for the origin row and the items that return.
    q.setSql("select funadc from fun where funemp=:emp and funcod=:cod ");
    // Recording set the origin's funadc to 0, so the value is taken from the destination
    // registration while that still exists. If it is missing, zero is used.
    q.setParam("emp", t.ftrdes);
    q.setParam("cod", t.ftrnco);
    q.open();
    const Money funadc = q.isEmpty() ? Money() : q.field("funadc").asMoney();

    // The origin row still holds its own cost centre and account, which recording left as they
    // were. The returning items are written under these, and under the plan of the origin's
    // establishment.
    q.clearParams();
    q.sql().clear();
    q.sql()
        .add("select f.empreg, f.funpcc, f.functa, f.centro, e.emppcc from fun f ")
        .add("left join emp e on (e.empcod=f.funemp) where f.funemp=:emp and f.funcod=:cod ");
    q.setParam("emp", t.ftremp);
    q.setParam("cod", t.ftrcod);
    q.open();
    const int empregorigem = int(q.field("empreg").asInteger());
    const int pccorigem = int(q.field("funpcc").asInteger());
    const QString ctaorigem = q.field("functa").asString();
    const QString nomeorigem = q.field("centro").asString();
    const int planoorigem = int(q.field("emppcc").asInteger());

    // The calculated items moved by the transfer go back to the origin, under its cost centre.
    const QVariantMap volta = {{"novaemp", t.ftremp}, {"novocod", t.ftrcod}, {"emp", t.ftrdes},
                               {"cod", t.ftrnco},   {"mac", desde},        {"pcc", pccorigem},
                               {"cta", ctaorigem},  {"npc", nomeorigem},   {"plano", planoorigem},
                               {"novoemp", empregorigem}};
    // The same copy as in gravartransferencia with the roles exchanged: emp and cod now name the
    // destination registration as the source, novaemp and novocod the origin as the receiver. It
    // must run before the deletions below, which remove the source rows.
    copiarfilhos(conexao, "cal", "calemp", "calcod", colunascal(),
                 ", empreg, calpcc, calccc, calncc, emppcc, caltrg, proemp",
                 ", :novoemp, :pcc, :cta, :npc, :plano, 0, :novoemp", " and calmac>=:mac", volta);

    // The destination registration and everything the transfer copied or opened for it.
    const struct {
        const char* tabela;
        const char* emp;
        const char* cod;
        const char* desde;
    } copias[] = {
        {"cal", "calemp", "calcod", "calmac"}, {"dig", "digemp", "digcod", "digmac"},
        {"fde", "fdeemp", "fdecod", nullptr},  {"fer", "feremp", "fercod", nullptr},
        {"fergozo", "feremp", "fercod", nullptr}, {"faf", "funemp", "funcod", nullptr},
        {"fhi", "fhiemp", "fhicod", nullptr},  {"fcu", "fcuemp", "fcucod", nullptr},
        {"dpa", "dpaemp", "dpacod", nullptr},  {"fpa", "fpaemp", "fpacod", nullptr},
        {"cdp", "cdpemp", "cdpcod", nullptr},  {"dte", "dteemp", "dtecod", nullptr},
        {"dme", "dmeemp", "dmecod", nullptr},  {"spr", "spremp", "sprcod", nullptr},
    };
    // A table with a month column loses only the rows from desde onwards; one with nullptr loses
    // every row of the destination key. A child table added to the copies in gravartransferencia
    // needs an entry here too, or its rows would outlive the registration.
    for (const auto& c : copias) {
        Dataset apagar(conexao);
        apagar.setSql(QString("delete from %1 where %2=:emp and %3=:cod").arg(c.tabela, c.emp, c.cod) +
                      (c.desde ? QString(" and %1>=:mac").arg(c.desde) : QString()));
        apagar.setParam("emp", t.ftrdes);
        apagar.setParam("cod", t.ftrnco);
        if (c.desde) apagar.setParam("mac", desde);
        apagar.exec();
    }

    // The registration itself goes after its dependent rows, and after funadc has been read from
    // it.
    q.clearParams();
    q.setSql("delete from fun where funemp=:emp and funcod=:cod ");
    q.setParam("emp", t.ftrdes);
    q.setParam("cod", t.ftrnco);
    q.exec();

    // The record is kept with ativo 9 instead of being deleted. transferenciaativa looks for
    // ativo=1 and so no longer finds it, and a later transfer of the same worker updates only its
    // own new record.
    q.clearParams();
    q.setSql("update ftr set ativo=9 where ftremp=:emp and ftrcod=:cod and ativo=1 ");
    q.setParam("emp", t.ftremp);
    q.setParam("cod", t.ftrcod);
    q.exec();

    // funcon returns to the value saved in ftrcon, and the links to the deleted registration are
    // emptied. With funftr 0 the worker is no longer stopped by the status test of
    // verificartransferencia.
    q.clearParams();
    q.sql().clear();
    q.sql()
        .add("update fun set funtat=1, funcon=:con, funftr=:ftr, funetr=:etr, fundtr=:dtr, funnco=:nco, ")
        .add("               funadc=:adc, funsit=0, resdes=:resdes, tipodes=:tipodes ")
        .add("where funemp=:emp and funcod=:cod ");
    q.setParam("con", t.ftrcon);
    q.setParam("ftr", 0);
    q.setParam("etr", 0);
    q.setParam("dtr", QDate());
    q.setParam("nco", 0);
    q.setParam("adc", funadc);
    q.setParam("resdes", "");
    q.setParam("tipodes", 0);
    q.setParam("emp", t.ftremp);
    q.setParam("cod", t.ftrcod);
    q.exec();

    // The dme row of the competence month follows the origin row: it gets back funadc, while the
    // reason and tipodes are emptied.
    q.clearParams();
    q.setSql("update dme set funadc=:adc, funftr=0, resdes=:resdes, tipodes=:tipodes "
             "where dmeemp=:emp and dmecod=:cod and dmemac=:mac ");
    q.setParam("adc", funadc);
    q.setParam("resdes", "");
    q.setParam("tipodes", 0);
    q.setParam("emp", t.ftremp);
    q.setParam("cod", t.ftrcod);
    q.setParam("mac", mac);
    q.exec();

    // Recording wrote sprsit 0 on this row and cancelling sets it to 1. The row is found through
    // the origin's cost centre as read above; if the worker had no provision in the month, nothing
    // is updated.
    q.clearParams();
    q.setSql("update spr set sprsit=1 where spremp=:emp and sprcod=:cod and sprmac=:mac and sprpcc=:pcc ");
    q.setParam("emp", t.ftremp);
    q.setParam("cod", t.ftrcod);
    q.setParam("mac", mac);
    q.setParam("pcc", pccorigem);
    q.exec();
    return {};
}
