/*
 * Builds the SQL of the provision workbench and keeps its lists in step with one another. The text
 * functions choose columns and conditions from the selection, provision and kind, and leave the
 * values to named parameters. ListasDaProvisao fills these from its public fields empresa, plano,
 * mes and opcoes, which have to be set before abrircentros starts the chain. A change of the
 * current centre leads through a signal to abrirfuncionarios, and a change of the current worker
 * to abrirdadosdofuncionario, so a caller moves a row and then reads the lists below it. The
 * consistency list stands outside this chain and has its own call.
 */
#include "reports/payroll/provisions/provision_lists.h"

#include "frame/routines/date_routines.h"
#include "reports/payroll/list_helpers.h"

namespace sqlprovisao {

QString niveis() {
    return "select distinct pccniv as nivel from pcc where pccemp=:emp ";
}

namespace {
// Selection 0 stops at condition 82, so workers in condition 83 appear with the other selection
// alone. The text ends in a space because more SQL is appended to it.
QString condicao(int selecao) {
    return selecao == 0 ? "and d.funcon<=82 " : "and d.funcon<=83 ";
}
// A worker counts in the month in transfer (condition 8) with a transfer date after it, or not in
// transfer without a date in fundte, or with fundte within the month or before it.
const char* const transferencia = "and ((d.funcon=8 and f.fundtr is not null and f.fundtr>:adm) or "
                                  "(d.funcon<>8 and d.fundte is null) or (d.fundte is not null and d.fundte<=:adm)) ";
} // namespace

// A centre is listed when at least one worker passes the test, and accounts are compared by
// prefix: a centre with account 102 takes in a worker of account 102001, so an upper level shows
// the people of the centres below it.
QString centros(int selecao) {
    return QString("select p.* from pcc p where p.pccemp=:emp_pcc and p.pccniv=:niv "
                   "and exists (select d.dmecod from dme d "
                   "left join fun f on (f.funemp=d.dmeemp and f.funcod=d.dmecod) "
                   "where d.dmeemp=:emp and d.dmemac=:mac and d.funadm<=:adm and d.funtfu in (0, 2, 7, 8) "
                   "and d.functa starting with p.pcccta ") +
           condicao(selecao) + transferencia + ") order by p.pccnom";
}

// Repeats the worker conditions of centros, so that a centre listed there has workers here. A
// condition changed in one has to be changed in the other.
QString funcionarios(int selecao) {
    return QString("select d.dmecod as funcod, d.funnom, d.funsat, d.funcat, d.funftr, d.funmat, "
                   "d.funadm, d.funpcc, d.resafa, d.functa from DME d "
                   "left join FUN f on (f.funemp=d.dmeemp and f.funcod=d.dmecod) "
                   "where d.dmeemp=:emp and dmemac=:mac and d.funadm<=:adm and d.funtfu in (0, 2, 7, 8) "
                   "and d.functa starting with :cta ") +
           condicao(selecao) + transferencia + "order by d.funnom ";
}

// The rows come back under the same twelve column names in each case, so readers need not know the
// source. Whole vacation comes from pfe, where pfefgt and pfemac merely fill the sde columns and
// are no 13th-salary figures.
QString provisao(int opcao, int tipo) {
    if (opcao == 0 && tipo == 0)
        return "select pferef as spr1, pfebas as spr2, pfesal as spr3, pfeins as spr4, pfefgt as spr5, "
               "pfeipa as spr6, pfefgt as sdeant, pfemac as sdemdt, pfefgt as sdeaba, pfefgt as sdedte, "
               "pfefgt as sdedti, pfefgt as sdedtf from pfe "
               "where pfeemp=:emp and pfecod=:cod and pfemac=:mac and pfepcc=:pcc "
               "order by pfeemp, pfecod, pfemac, pfeipa, pfepcc ";
    // The first index is the provision, the second the kind. The pair 0, 0 has a null entry
    // because the pfe query above serves it. spr6 is an amount for kind 2 and a month for the
    // others here, and display formats and titles depend on that.
    static const char* const colunas[2][3] = {
        {nullptr, "sfeant as spr1, sfeatu as spr2, sfeprv as spr3, ifeprv as spr4, ffeprv as spr5, sprmac as spr6",
         "sfeprv as spr1, ifeprv as spr2, ffeprv as spr3, sfesal as spr4, ifesal as spr5, ffesal as spr6"},
        {"decref as spr1, decbas as spr2, sdeatu as spr3, ideatu as spr4, fdeatu as spr5, sprmac as spr6",
         "sdeant as spr1, sdeatu as spr2, sdeprv as spr3, ideprv as spr4, fdeprv as spr5, sprmac as spr6",
         "sdeprv as spr1, ideprv as spr2, fdeprv as spr3, sdesal as spr4, idesal as spr5, fdesal as spr6"}};
    return QString("select ") + colunas[opcao == 1 ? 1 : 0][qBound(0, tipo, 2)] +
           ", sdeant, sdemdt, sdeaba, sdedte, sdedti, sdedtf from spr "
           "where spremp=:emp and sprcod=:cod and sprmac=:mac and sprpcc=:pcc ";
}

// The label is cut from the text of the date, month first: 2024-03-01 reads 03/2024.
QString anual() {
    return "select vkt_copy (cast (sprmac as varchar (10)), 6, 2)||'/' "
           "||vkt_copy (cast (sprmac as varchar (10)), 1, 4) as meseano, "
           "sdeant, sdedte, sdeprv, sdeatu, sdesal from spr where spremp=:emp and sprcod=:cod and "
           "sprmac>=:ini and sprmac<=:fin order by sprmac ";
}

// A sum without grouping returns a row even when nothing matches, and coalesce makes it 0, so
// readers test the value and not just the presence of a row. calmac has no upper limit, so later
// months count too.
QString feriasou13() {
    return "select coalesce (sum (calval), 0) as valor from CAL where calemp=:emp and calcod=:cod "
           "and calmac>=:mac and (calpro=9 or calpro=13 or calpro=23 or calpro=24 or calpro=37 "
           "or calpro=38 or calpro=39 or calpro=40 or calpro=75 or calpro=76 or calpro=77 or "
           "calpro=78 or calpro=89 or calpro=90 or calpro=91 or calpro=92) and calesp=1 ";
}

// s1 is the spr row of the month and s2 that of the month before. Left joins keep a worker who
// lacks either one, with nulls in its columns. res_afa is filled for condition 83 alone.
QString consistencia() {
    return "select d.dmecod as funcod, d.funnom, d.funsat, d.funcat, d.funftr, d.funmat, "
           "d.funadm, d.funpcc, d.functa, "
           "case when d.funcon=83 then d.resafa else null end as res_afa, "
           "s1.sdeant as sdeant1, s1.sdeprv as sdeprv1, s1.sdeatu as sdeatu1, s1.sdesal as sdesal1, "
           "s2.sdeant as sdeant2, s2.sdeprv as sdeprv2, s2.sdeatu as sdeatu2, s2.sdesal as sdesal2 "
           "from DME d "
           "left join FUN f on (f.funemp=d.dmeemp and f.funcod=d.dmecod) "
           "left join spr s1 on (s1.spremp=d.dmeemp and s1.sprcod=d.dmecod and s1.sprmac=:mac) "
           "left join spr s2 on (s2.spremp=d.dmeemp and s2.sprcod=d.dmecod and s2.sprmac=:ant) "
           "where d.dmeemp=:emp and dmemac=:mac and d.funadm<=:adm and d.funtfu in (0, 2, 7, 8) "
           "and d.functa starting with :cta "
           "and d.funcon<=83 "
           "and ((d.funcon=8 and f.fundtr is not null and f.fundtr>:adm) or "
           "(d.funcon=83 and d.resafa>=:mac and d.resafa<=:adm) or "
           "(d.funcon<>8 and d.fundte is null) or (d.fundte is not null and d.fundte<=:adm)) "
           "order by d.funnom ";
}

} // namespace sqlprovisao

// The titles follow spr1 onwards. Kinds 0 and 1 stop at the fifth because their spr6 is a date and
// not an amount.
QStringList titulosdaprovisao(int tipo) {
    if (tipo == 0) return {"Referência", "Base", "Valor", "Inss", "Fgts"};
    if (tipo == 1) return {"Saldo Anterior", "Saldo Atual", "Valor", "Inss", "Fgts"};
    return {"Valor", "Inss", "Fgts", "Saldo Valor", "Saldo Inss", "Saldo Fgts"};
}

QString titulodaprovisao(int opcao, int tipo) {
    // A provision other than 1 counts as vacation and the kind is held within 0 to 2, as in the
    // SQL, so title and columns agree even for a kind out of range.
    static const char* const titulos[2][3] = {
        {"Provisão de Férias - Integral/Pago no Mês", "Provisão de Férias - Mensal",
         "Provisão de Férias Mensal/Saldo Menos Pago no Mês"},
        {"Provisão de 13º Salário - Integral", "Provisão de 13º Salário - Mensal",
         "Provisão de 13º Salário Mensal/Saldo Menos Valor Já Pago"}};
    return QString::fromUtf8(titulos[opcao == 1 ? 1 : 0][qBound(0, tipo, 2)]);
}

ListasDaProvisao::ListasDaProvisao(Connection& conexao, QObject* parent)
    : QObject(parent), centro(conexao), funcionarios(conexao), provisao(conexao), anual(conexao),
      feriasou13(conexao), consistencia(conexao), conexao_(conexao) {
    centro.setKeyFields("pcccod");
    funcionarios.setKeyFields("funcod");
    // The columns of these two lists do not depend on the options, so their formats are set once
    // here; those of provisao are chosen at each opening.
    for (const char* c : {"sdeant", "sdeprv", "sdedte", "sdeatu", "sdesal"})
        anual.setDisplayFormat(c, ",0.00");
    for (const char* c : {"sdeant1", "sdeprv1", "sdeatu1", "sdesal1", "sdeant2", "sdeprv2", "sdeatu2", "sdesal2"})
        consistencia.setDisplayFormat(c, ",0.00");
    // The signal serves both moving and closing, hence the test: a closed centre closes the
    // workers, whose own handler below then closes the rest.
    connect(&centro, &Dataset::currentRowChanged, this, [this] {
        if (centro.isOpen())
            abrirfuncionarios();
        else
            funcionarios.close();
    });
    connect(&funcionarios, &Dataset::currentRowChanged, this, [this] {
        if (funcionarios.isOpen())
            abrirdadosdofuncionario();
        else {
            provisao.close();
            anual.close();
            feriasou13.close();
        }
    });
}

QStringList ListasDaProvisao::niveis() {
    return niveisdoplano(conexao_, plano);
}

void ListasDaProvisao::abrircentros() {
    centro.close();
    centro.clearParams();
    centro.setSql(sqlprovisao::centros(opcoes.selecao));
    centro.setParam("emp_pcc", plano);
    // The level index counts from zero and pccniv from one, so index 0 asks for level 1.
    centro.setParam("niv", opcoes.nivel + 1);
    centro.setParam("emp", empresa);
    centro.setParam("mac", mes);
    // The last day of the month lets in workers admitted during it: for 2024-02-01 the limit is
    // 2024-02-29.
    centro.setParam("adm", ultimodiadomes(mes));
    centro.open();
}

void ListasDaProvisao::abrirfuncionarios() {
    funcionarios.close();
    funcionarios.clearParams();
    // With no current centre the workers stay closed, and no account is read from an empty list.
    if (!centro.isOpen() || centro.isEmpty()) return;
    funcionarios.setSql(sqlprovisao::funcionarios(opcoes.selecao));
    funcionarios.setParam("emp", empresa);
    funcionarios.setParam("mac", mes);
    funcionarios.setParam("adm", ultimodiadomes(mes));
    funcionarios.setParam("cta", centro.field("pcccta").asString());
    funcionarios.open();
}

void ListasDaProvisao::abrirdadosdofuncionario() {
    // All three are closed first, since just one of anual and feriasou13 is opened again below and
    // the other would keep the previous worker's rows.
    for (Dataset* d : {&provisao, &anual, &feriasou13}) {
        d->close();
        d->clearParams();
    }
    if (funcionarios.isEmpty()) return;
    const int cod = int(funcionarios.field("funcod").asInteger());
    provisao.setSql(sqlprovisao::provisao(opcoes.opcao, opcoes.tipo));
    provisao.setParam("emp", empresa);
    provisao.setParam("cod", cod);
    provisao.setParam("mac", mes);
    provisao.setParam("pcc", int(funcionarios.field("funpcc").asInteger()));
    // spr1 is a reference in kind 0 and gets no money format; spr6 gets one in kind 2, where it is
    // a balance.
    QStringList valores = {"spr2", "spr3", "spr4", "spr5", "sdedte", "sdedti", "sdedtf"};
    if (opcoes.tipo != 0) valores << "spr1";
    if (opcoes.tipo == 2) valores << "spr6";
    for (const QString& c : valores)
        provisao.setDisplayFormat(c, ",0.00");
    provisao.open();
    if (opcoes.opcao == 1) {
        anual.setSql(sqlprovisao::anual());
        anual.setParam("emp", empresa);
        anual.setParam("cod", cod);
        // The 13th-salary months run from January to the chosen month: for 2024-05-01, from
        // 2024-01-01 to 2024-05-01.
        anual.setParam("ini", primeirodiadoano(mes));
        anual.setParam("fin", mes);
        anual.open();
    } else {
        feriasou13.setSql(sqlprovisao::feriasou13());
        feriasou13.setParam("emp", empresa);
        feriasou13.setParam("cod", cod);
        feriasou13.setParam("mac", mes);
        feriasou13.open();
    }
}

void ListasDaProvisao::abrirconsistencia() {
    consistencia.close();
    consistencia.clearParams();
    consistencia.setSql(sqlprovisao::consistencia());
    consistencia.setParam("emp", empresa);
    consistencia.setParam("mac", mes);
    // addMonths crosses the year: January 2024 is compared with December 2023.
    consistencia.setParam("ant", mes.addMonths(-1));
    consistencia.setParam("adm", ultimodiadomes(mes));
    consistencia.setParam("cta", centro.isOpen() && !centro.isEmpty() ? centro.field("pcccta").asString() : QString());
    consistencia.open();
}
