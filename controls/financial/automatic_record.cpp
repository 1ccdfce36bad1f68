/*
 * Holds the statements and steps behind a month's financial record: checking and copying the
 * monthly tables, creating missing worker snapshots, listing establishments and workers, and
 * calculating, deleting or rebuilding results. primeiralacuna tells what the month still lacks,
 * and criardadosdomes gives workers their dme row, which the worker list needs to show them. Each
 * calculation started here first passes verificacaodaficha, which may refresh the snapshot or
 * refuse the worker. Most steps take the establishment from atual(), so a worker list handed to
 * them must belong to the current one. No function here opens a transaction of its own, which
 * leaves the grouping to the caller.
 */
#include "controls/financial/automatic_record.h"

#include "calc/monthly/calculation_control.h"
#include "controls/financial/financial_record.h"
#include "frame/services/messages.h"
#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/data/dataset.h"
#include "frame/data/money.h"
#include "frame/routines/date_routines.h"

namespace sqlautomatica {
// One row is enough to prove the month has the table. Shifts are kept per employer and salaries
// per establishment, while the other three tables have no owner; tabeladomesexiste sets :emp to
// match.
QString existe(TabelaDoMes tabela) {
    switch (tabela) {
    case TabelaDoMes::Inss: return "select first 1 insmac from ins where insmac=:mac ";
    case TabelaDoMes::Irf: return "select first 1 irfmac from irf where irfmac=:mac ";
    case TabelaDoMes::Indices: return "select first 1 indmac from ime where indmac=:mac ";
    case TabelaDoMes::Turnos: return "select first 1 empreg from tur where empreg=:emp and turmac=:mac ";
    case TabelaDoMes::Salarios: return "select first 1 nivemp from niv where nivemp=:emp and nivmac=:mac ";
    }
    return {};
}

// :meseano is the month being created and :mac the month copied. Nothing here tests whether the
// new month already has rows, so tabeladomesexiste has to be asked first. The insert and select
// lists pair by position, and a new column must go to the same place in both.
QString copia(TabelaDoMes tabela) {
    switch (tabela) {
    case TabelaDoMes::Inss:
        return "insert into ins (insmac, insfxa, insvin, insval, insper) select :meseano, \n"
               "insfxa, insvin, insval, insper from ins where insmac=:mac ";
    case TabelaDoMes::Irf:
        return "insert into irf (irfmac, irffxa, irfvin, irfval, irfper, irfded) select \n"
               ":meseano, irffxa, irfvin, irfval, irfper, irfded from irf where irfmac=:mac ";
    case TabelaDoMes::Indices:
        return "insert into ime (indmac, indsal, indhmt, inddsr, indsf1, indqt1, indirf, indmin, indmir, indmip, \n"
               "indvad, indsf2, indqt2, indptr, indmtt, indmda, indado) select :meseano, indsal, indhmt, inddsr, \n"
               "indsf1, indqt1, indirf, indmin, indmir, indmip, indvad, indsf2, indqt2, indptr, indmtt, indmda, \n"
               "indado from ime where indmac=:mac ";
    case TabelaDoMes::Turnos:
        // Every column is carried over except turmac, which takes the new month, and turtat, which
        // starts at 0.
        return "insert into tur (empreg, turcod, turmac, turdin, turman, turalm, turtde, \n"
               "tursda, turnom, sexman, sexalm, sextde, sexsda, sabman, sabalm, sabtde, \n"
               "sabsda, turdsr, turmen, turtip, turtat, turhse, turhdi, turdme, turdde, \n"
               "turcmp, turint, turhme, turhde, turhtr, turhin, turh1j, turhij, turh2j, \n"
               "turdij, turijo, turdpf, \n"
               "terman, teralm, tertde, tersda, quaman, quaalm, quatde, quasda, \n"
               "quiman, quialm, quitde, quisda, domman, domalm, domtde, domsda) \n"
               "select empreg, turcod, :meseano, turdin, turman, turalm, turtde, tursda, \n"
               "turnom, sexman, sexalm, sextde, sexsda, sabman, sabalm, sabtde, sabsda, \n"
               "turdsr, turmen, turtip, 0, turhse, turhdi, turdme, turdde, turcmp, \n"
               "turint, turhme, turhde, turhtr, turhin, turh1j, turhij, turh2j, turdij, \n"
               "turijo, turdpf, \n"
               "terman, teralm, tertde, tersda, quaman, quaalm, quatde, quasda, \n"
               "quiman, quialm, quitde, quisda, domman, domalm, domtde, domsda \n"
               "from tur where empreg=:emp and turmac=:mac ";
    case TabelaDoMes::Salarios:
        return "insert into niv (nivemp, nivcod, tabcod, nivmac, nivdes, tabdes, tabsal) \n"
               "select nivemp, nivcod, tabcod, :meseano, nivdes, tabdes, tabsal \n"
               "from niv where nivemp=:emp and nivmac=:mac ";
    }
    return {};
}

// Finds a shift of the month with no tme row for the same employer, code and month. Copying the
// shifts writes only tur, so a month can have its shifts and still be caught here.
QString semjornada() {
    return "select first 1 t.empreg from tur t where t.empreg=:emp and not \n"
           "exists (select a.empreg from tme a where a.empreg=t.empreg and \n"
           "a.tmecod=t.turcod and a.tmemac=t.turmac) and t.turmac=:mac ";
}

// The amounts are the ones verificacaodaficha tests for zero; the condition and dates decide
// whether the worker may be calculated.
QString verificacao() {
    return "select funcon, resafa, funadm, dmepds, dmehpd, dmesph, dmespd, dmespm, \n"
           "       dmespd, dmespm, dmesca, dmesdm, dmecme, dmehse, empdpc \n"
           "from dme \n"
           "where dmeemp=:emp and dmecod=:cod and dmemac=:mac ";
}

// The arguments go to the procedure by position, so their order may not change here alone.
// criardadosdomes fills every name: emp_cod, fun_cod, meseano and fun_ipq one by one, the rest
// through its table of pairs.
QString tabeladme() {
    return "execute procedure sp_tabeladme (:emp_cod, :fun_cod, :meseano, :fun_nom, :sin_cod, :fun_sal, \n"
           ":fun_pag, :fun_tfu, :fun_tur, :fun_cbo, :fun_pcc, :fun_niv, :fun_tab, :fun_com, :fun_cta, \n"
           ":fun_pin, :fun_mob, :fun_car, :fun_per, :fun_pen, :fun_vat, :fun_pva, :fun_anu, :fun_bie, \n"
           ":fun_tri, :fun_qui, :fun_ipq, :fun_dms, :fun_adt, :fun_paq, :fun_vaq, :fun_not, :fun_bno, \n"
           ":fun_hat, :fun_rcr, :fun_cbc, :fun_cmc, :fun_ceb, :fun_cam, :fun_alm, :fun_svg, :fun_vsv, \n"
           ":fun_ame, :fun_vam, :fun_bpe, :fun_ape, :fun_fgd, :tom_tip, :cen_tro, :fun_cao, :nni_vel, \n"
           ":nfa_ixa, :fun_pdc, :fun_pfc, :fun_vco, :fun_con, :funccc, :funbco, :nbanco, :funcag, \n"
           ":nagenc, :funnbc, :funcco, :funcef) ";
}

// Must select every column named in the second place of the pairs in criardadosdomes, plus funipq
// and funadm, which are read apart from them.
QString anterior() {
    return "select dmecod, funnom, funmat, funadm, funpag, funcom, funniv, funtab, funsal, \n"
           "funpcc, funsin, funcbo, funtur, funper, funpin, funmob, funnot, funbno, fundms, \n"
           "funvat, funpen, funbpe, funape, funame, funvam, funsvg, funvsv, funpva, funadt, \n"
           "funpaq, funvaq, funalm, funceb, funcam, funrcr, funcbc, funcmc, funanu, funbie, \n"
           "funtri, funqui, funipq, funcpf, funcsi, funvem, functa, tomtip, funcar, funciv, \n"
           "funesc, funccc, funcco, funcef, funbco, funcag, funnbc, funtfu, funapo, funhat, \n"
           "nnivel, centro, funcao, nfaixa, nbanco, nagenc, funfgd, funpdc, funpfc, funvco, \n"
           "funcon, funccc, funbco, nbanco, funcag, nagenc, funnbc, funcco, funcef \n"
           "from dme where dmeemp=:emp and dmecod=:cod and dmemac=:mac ";
}

// Lists active workers still employed after the month's last day who have no snapshot for it. For
// March 2024 a dismissal on 10/04/2024 is included and one on 31/03/2024 is not. "and" binds
// before "or", so each date test applies only to the funftr value beside it.
QString semdados() {
    return "select funcod from fun f where funemp=:emp and f.ativo=1 and (resafa is null or resafa>:fin) and \n"
           "(funftr=0 or funftr=1 and fundtr>:fin or funftr=2 and fundte>=:mac) and not exists (select \n"
           "dmecod from dme d where d.dmeemp=f.funemp and d.dmecod=f.funcod and dmemac=:mac) ";
}
} // namespace sqlautomatica

namespace {
int emp() { return atual().empresaatual; }

// A statement on the worker and month of the current establishment, with the kind when it names :esp.
void preparar(Dataset& q, const QString& sql, int funcionario, const QDate& mes, int especie = 0) {
    // The statement must name :emp, :cod and :mac. The kind is set only when the text contains
    // :esp, so especie is ignored by statements that fix the kind themselves.
    q.setSql(sql);
    q.setParam("emp", emp());
    q.setParam("cod", funcionario);
    q.setParam("mac", mes);
    if (sql.contains(":esp")) q.setParam("esp", especie);
}

// Runs a statement that returns no rows. No runWrite surrounds it, so keeping several calls
// together in one transaction is up to the caller.
void executar(const QString& sql, int funcionario, const QDate& mes, int especie = 0) {
    Dataset q(dm->zco);
    preparar(q, sql, funcionario, mes, especie);
    q.exec();
}
} // namespace

bool tabeladomesexiste(TabelaDoMes tabela, const QDate& mes) {
    Dataset q(dm->zco);
    q.setSql(sqlautomatica::existe(tabela));
    q.setParam("mac", mes);
    // Two different owners go into the same :emp: the employer for shifts, the establishment for
    // salaries. The statements of the other tables do not name it.
    if (tabela == TabelaDoMes::Turnos) q.setParam("emp", atual().empregadoratual);
    if (tabela == TabelaDoMes::Salarios) q.setParam("emp", atual().empresaatual);
    q.open();
    return !q.isEmpty();
}

// The month written is mes and the month read is competenciasalva; the two parameters are easy to
// swap, as both are plain dates.
void copiartabeladomes(TabelaDoMes tabela, const QDate& mes, const QDate& competenciasalva) {
    Dataset q(dm->zco);
    q.setSql(sqlautomatica::copia(tabela));
    q.setParam("meseano", mes);
    q.setParam("mac", competenciasalva);
    if (tabela == TabelaDoMes::Turnos) q.setParam("emp", atual().empregadoratual);
    if (tabela == TabelaDoMes::Salarios) q.setParam("emp", atual().empresaatual);
    q.exec();
}

QString textodacopia(TabelaDoMes tabela) {
    switch (tabela) {
    case TabelaDoMes::Inss: return "Um Momento, Copiando Tabela de Inss da Competência Atual";
    case TabelaDoMes::Irf: return "Um Momento, Copiando Tabela de Imposto de Renda da Competência Atual";
    case TabelaDoMes::Indices: return "Um Momento, Copiando Índices da Competência Atual";
    case TabelaDoMes::Turnos: return "Um Momento, Copiando Turnos da Competência Atual";
    case TabelaDoMes::Salarios: return "Um Momento, Copiando Tabela de Salários da Competência Atual";
    }
    return {};
}

QString registrodatabela(TabelaDoMes tabela) {
    switch (tabela) {
    case TabelaDoMes::Inss: return "cadastroinss";
    case TabelaDoMes::Irf: return "cadastroimprenda";
    case TabelaDoMes::Indices: return "indices";
    case TabelaDoMes::Turnos: return "cadastrodeturnos";
    case TabelaDoMes::Salarios: return "cadastrodeniveis";
    }
    return {};
}

// Stops at the first thing missing, so the caller has to ask again after filling each gap until
// nullopt comes back. The shift table can be reported for two reasons, no shifts at all or a shift
// without its tme row, and only the question tells them apart. The salary table is not among the
// checks.
std::optional<LacunaDoMes> primeiralacuna(const QDate& mes) {
    if (!tabeladomesexiste(TabelaDoMes::Inss, mes))
        return LacunaDoMes{TabelaDoMes::Inss, "Necessário Cadastrar Tabelas do Inss, Confirma?"};
    if (!tabeladomesexiste(TabelaDoMes::Irf, mes))
        return LacunaDoMes{TabelaDoMes::Irf, "Necessário Cadastrar Tabelas do Imposto de Renda, Confirma?"};
    if (!tabeladomesexiste(TabelaDoMes::Indices, mes))
        return LacunaDoMes{TabelaDoMes::Indices, "Necessário Cadastrar os Indices do Mês, Confirma?"};
    if (!tabeladomesexiste(TabelaDoMes::Turnos, mes))
        return LacunaDoMes{TabelaDoMes::Turnos, "Necessário Cadastrar Turno(s) do Mês, Confirma?"};
    Dataset q(dm->zco);
    q.setSql(sqlautomatica::semjornada());
    q.setParam("emp", atual().empregadoratual);
    q.setParam("mac", mes);
    q.open();
    if (!q.isEmpty()) return LacunaDoMes{TabelaDoMes::Turnos, "Necessário Atualizar os Turno(s) do Mês, Confirma?"};
    return std::nullopt;
}

// Translates the position in the selection to the kind stored in calesp. The two part ways after
// the third entry: position 3 is kind 5 and position 4 is kind 6. A position outside the list
// counts as the monthly kind, 1.
int especiedaselecao(int indice) {
    static const int especies[] = {1, 2, 3, 5, 6};
    return indice >= 0 && indice < 5 ? especies[indice] : 1;
}

QString legendadaficha(int especie) {
    switch (especie) {
    case 1: return "   FICHA FINANCEIRA MENSAL ";
    case 2: return "   FICHA FINANCEIRA QUINZENAL ";
    case 5: return "   FICHA FINANCEIRA 1ª PARCELA 13º SALÁRIO ";
    case 6: return "   FICHA FINANCEIRA 2ª PARCELA 13º SALÁRIO ";
    default: return QString();
    }
}

// The subquery on fun works as an existence test: without a matching worker it gives null, the
// comparison fails and the establishment drops out. The optional conditions must therefore be
// added before the closing parentheses. :cod exists in the text only for a user who is not a
// supervisor, who sees just the establishments granted to him in aem.
QString sqlempresasdaficha(int especie, bool supervisor) {
    QString s = "select e.empcod, e.empnom, e.empdpc, e.empeco, e.emptip, e.empcgm from emp e where e.empreg>0 and "
                "e.empafp=1 \n";
    if (!supervisor) s += "and (select a.aememp from aem a where a.aemcod=:cod and a.aememp=e.empcod)=e.empcod \n";
    s += "and (select first 1 f.funemp from fun f where (f.funemp=e.empcod and \n"
         "f.ativo=1 and f.funadm<=:adm and ((funcon<=83) or (funcon=99 and resafa>=:afa)) \n";
    if (especie > 2) s += "and f.funcat<>17 \n";
    s += "and f.funafp=1 \n";
    if (especie == 2) s += " and f.funadt=1";
    s += "))=e.empcod order by e.empnom ";
    return s;
}

// For March 2024, :adm is 31/03 and :afa is 01/03: a worker admitted during March counts, and so
// does one dismissed on 05/03, but not one dismissed on 28/02. :cod is set under the same test
// that put it in the statement.
void abrirempresasdaficha(Dataset& empresas, int especie, const QDate& mes) {
    const bool supervisor = atual().tipousuario == 2;
    empresas.close();
    empresas.setSql(sqlempresasdaficha(especie, supervisor));
    empresas.clearParams();
    if (!supervisor) empresas.setParam("cod", atual().usuarioatual);
    empresas.setParam("adm", ultimodiadomes(mes));
    empresas.setParam("afa", primeirodiadomes(mes));
    empresas.open();
}

// Joins the registration f to the month's snapshot d, so a worker without a dme row for the month
// does not appear. funcon comes from the snapshot and resafa from the registration, and later
// steps that read them from this list get that mix. funpcc is likewise the registration's, with
// the month's own under the name dmepcc.
QString sqlfuncionariosdaficha(int especie, bool comcentro) {
    QString s = "select f.funemp, f.funcod, f.funnom, f.funtfu, f.ncausa, f.funadm, f.funcao, f.funpag, f.funsal, \n"
                "f.resafa, f.funfgd, f.funcat, f.funmat, f.funcom, f.funvco, f.funhat, f.funniv, f.funtab, f.funpcc, \n"
                "f.funsin, f.funcbo, f.funtur, f.funper, f.funpin, f.funmob, f.funnot, f.funbno, f.fundms, f.funvat, \n"
                "f.funpen, f.funbpe, f.funape, f.funame, f.funvam, f.funsvg, f.funvsv, f.funpva, f.funadt, f.funpaq, \n"
                "f.funvaq, f.funalm, f.funceb, f.funcam, f.funrcr, f.funcbc, f.funcmc, f.funanu, f.funbie, f.funtri, \n"
                "f.funqui, f.funipq, f.funcpf, f.funcsi, f.funvem, f.functa, f.tomtip, f.funcar, f.funciv, f.funesc, \n"
                "f.funccc, f.funcco, f.funcef, f.funbco, f.funcag, f.funnbc, f.funpdc, f.funpfc, f.nnivel, f.centro, \n"
                "f.nfaixa, f.nbanco, f.nagenc, f.funrpp, f.rescau, f.resfpd, f.funapo, f.funtcp, f.ressfg, f.resrcc, \n"
                "d.funcon, d.funpcc as dmepcc, d.centro as dmecentro, d.dmesfa, d.dmeirf, d.fundte \n"
                "from fun f, dme d \n"
                "where f.funemp=:emp and f.ativo=1 and f.funadm<=:adm and d.funafp=1 \n";
    if (comcentro) s += "and f.functa starting with :cta \n";
    s += "and d.dmeemp=f.funemp and d.dmecod=f.funcod and d.dmemac=:mac \n";
    if (especie == 2) s += "and d.funadt=1 and (d.funcat<>5 and d.funcat<>13) \n";
    if (especie > 2) s += "and d.funcat<>17 \n";
    // Conditions 8, 9 and 99 are each tied to a date. With March 2024, code 8 needs fundtr after
    // 31/03, code 9 needs fundte on or before 01/03, and code 99 needs a dismissal on or after
    // 01/03.
    s += "and ((d.funcon<>8 and d.funcon<>9 and d.funcon<=83) \n"
         "or (d.funcon=8 and f.fundtr>:adm) \n"
         "or (d.funcon=9 and d.fundte<=:mac) \n"
         "or (d.funcon=99 and d.resafa>=:mac)) \n"
         "order by f.funnom ";
    return s;
}

// mes goes unchanged into :mac, which is compared with dmemac, so it must be the month's first
// day. An empty cta drops the condition instead of searching for an empty prefix, and the
// parameter is set under the same test.
void abrirfuncionariosdaficha(Dataset& funcionarios, int empresa, int especie, const QDate& mes, const QString& cta) {
    funcionarios.close();
    funcionarios.setSql(sqlfuncionariosdaficha(especie, !cta.isEmpty()));
    funcionarios.clearParams();
    funcionarios.setParam("emp", empresa);
    funcionarios.setParam("adm", ultimodiadomes(mes));
    funcionarios.setParam("mac", mes);
    if (!cta.isEmpty()) funcionarios.setParam("cta", cta);
    funcionarios.setKeyFields("funemp,funcod");
    funcionarios.open();
}

// The case has no else, so a caltip outside 0 to 4 comes back as null rather than as a letter.
QString sqlitensdaficha() {
    return "select calemp, calcod, calpro, vkt_copy (calncc, 1, 20) as calncc, calnom, calref, \n"
           "calval, calpcc, \n"
           "case caltip when 0 then 'A' when 1 then 'I' when 2 then '' when 3 then 'C' \n"
           "when 4 then 'M' end as caltip \n"
           "from cal where calemp=:emp and calcod=:cod and calmac=:mac and calesp=:esp order by calpro ";
}

// More than a check: it may refresh the snapshot, and for condition 8 it deletes results. A caller
// should calculate only on Passa, and should call it right before the calculation and not merely
// to ask about the worker.
VerificacaoDaFicha verificacaodaficha(int funcionario, int especie, const QDate& mes) {
    Dataset q(dm->zco);
    preparar(q, sqlautomatica::verificacao(), funcionario, mes);
    q.open();
    bool incompleto = q.isEmpty();
    // A single zero among these amounts is enough to ask for the refresh. The test on incompleto
    // keeps the fields from being read when there is no row.
    for (const char* c : {"dmepds", "dmehpd", "dmesph", "dmespd", "dmespm", "dmesca", "dmesdm", "dmecme", "dmehse"})
        if (!incompleto && q.field(c).asMoney().isZero()) incompleto = true;
    // Condition and dates are taken from the row read before the refresh, so what the refresh
    // changes does not enter this decision.
    const int condicao = int(q.field("funcon").asInteger());
    const QDate resafa = q.field("resafa").asDate();
    const QDate admissao = q.field("funadm").asDate();
    // The refresh goes with the calculation that follows (one transaction).
    if (incompleto) executar("execute procedure sp_dadosdofuncionario (:emp, :cod, :mac) ", funcionario, mes);
    const bool saiunomes = resafa.isValid() && primeirodiadomes(resafa) == primeirodiadomes(mes);
    if (condicao > 82 || (condicao == 82 && saiunomes && admissao.isValid() && admissao > ultimodiadomes(mes)))
        return VerificacaoDaFicha::Desligamento;
    if (condicao == 8) {
        // Only the kind about to be calculated is cleared; the month's other results stay.
        executar("delete from CAL where calemp=:emp and calcod=:cod and calmac=:mac and calesp=:esp ", funcionario, mes,
                 especie);
    }
    return VerificacaoDaFicha::Passa;
}

// Calculates the listed workers one after the other and returns how many were calculated, without
// those passed over. The list is left at its end, so a caller that shows it has to place the row
// again.
int calculartodosdaficha(Dataset& funcionarios, int especie, const QDate& mes, bool admitidos, int codpcc,
                         const QString& ctapcc) {
    calculandotodos = true;
    // The destructor lowers the flag however the function ends, so an exception in the middle of
    // the loop does not leave it raised for later calculations.
    struct Fim {
        ~Fim() { calculandotodos = false; }
    } fim;
    Dataset a(dm->zco);
    a.setSql("execute procedure apagarcalculos (:emp, :mac, :esp, :pcc, :cta) ");
    a.setParam("emp", emp());
    a.setParam("mac", mes);
    a.setParam("esp", especie);
    a.setParam("pcc", codpcc);
    // The account is sent as a prefix pattern: "12" becomes "12%", and an empty account becomes
    // "%". The procedure runs once before the loop, so it cannot touch the results written there.
    a.setParam("cta", ctapcc + "%");
    a.exec();
    int calculados = 0;
    for (funcionarios.first(); !funcionarios.eof(); funcionarios.next()) {
        const int cod = int(funcionarios.field("funcod").asInteger());
        // For the fortnightly kind, workers admitted in the month are left out unless asked for.
        // For March 2024 an admission on 01/03 is skipped and one on 29/02 is calculated.
        if (especie == 2 && !admitidos && funcionarios.field("funadm").asDate() >= primeirodiadomes(mes)) continue;
        if (verificacaodaficha(cod, especie, mes) != VerificacaoDaFicha::Passa) continue;
        calculomensal(cod, mes, especie);
        ++calculados;
    }
    return calculados;
}

// Looks at typed entries of the monthly kind only; entries of the fortnightly kind do not count.
bool temdigitacaomensal(int funcionario, const QDate& mes) {
    Dataset q(dm->zco);
    preparar(q, "select * from dig where digemp=:emp and digcod=:cod and digmac=:mac and digesp=:esp ", funcionario, mes,
             1);
    q.open();
    return !q.isEmpty();
}

// Protects results that belong to a dismissal. Above 82 nothing may be deleted; at 82 it depends
// on the month. With a dismissal on 20/04/2024, the results of March and April are kept, while
// those of May may go.
bool desligamentoimpedeexclusao(int funcon, const QDate& resafa, const QDate& mes) {
    if (funcon > 82) return true;
    return funcon == 82 && resafa.isValid() && primeirodiadomes(resafa) >= primeirodiadomes(mes);
}

namespace {
// Deleting the fortnightly kind takes the monthly result of the same month with it, as the month
// deducts that advance. The default stands for kind 6 and is right only because
// excluircalculodaficha turns other kinds away first.
QString clausulacal(int especie) {
    switch (especie) {
    case 1: return "calesp=1 ";
    case 2: return "(calesp=1 or calesp=2) ";
    case 5: return "calesp=5 ";
    default: return "calesp=6 ";
    }
}
// Must name the same kinds as clausulacal, or BASEFGTS would keep bases for results that were
// deleted.
QString clausulabases(int especie) {
    switch (especie) {
    case 1: return "funesp=1 ";
    case 2: return "funesp in (1, 2) ";
    case 5: return "funesp=5 ";
    default: return "funesp=6 ";
    }
}
} // namespace

// The first test is more than a shortcut: any other kind would fall into the default clauses and
// delete the results of kind 6.
void excluircalculodaficha(int funcionario, int especie, const QDate& mes) {
    if (especie != 1 && especie != 2 && especie != 5 && especie != 6) return;
    executar("delete from CAL where calemp=:emp and calcod=:cod and calmac=:mac and \n" + clausulacal(especie),
             funcionario, mes);
    executar("delete from BASEFGTS where funemp=:emp and funcod=:cod and funmac=:mac and \n" + clausulabases(especie),
             funcionario, mes);
}

// Passes over the workers that desligamentoimpedeexclusao protects. Unlike excluircalculodaficha,
// it deletes exactly the kind given, so for kind 2 the monthly results stay. The list goes back to
// its first row at the end.
void excluirtodososcalculosdaficha(Dataset& funcionarios, int especie, const QDate& mes) {
    for (funcionarios.first(); !funcionarios.eof(); funcionarios.next()) {
        if (desligamentoimpedeexclusao(int(funcionarios.field("funcon").asInteger()),
                                       funcionarios.field("resafa").asDate(), mes))
            continue;
        const int cod = int(funcionarios.field("funcod").asInteger());
        executar("delete from CAL where calemp=:emp and calcod=:cod and calmac=:mac and calesp=:esp ", cod, mes, especie);
        // Only the bases of the kind deleted: the monthly calculation keeps its own.
        executar("delete from BASEFGTS where funemp=:emp and funcod=:cod and funmac=:mac and funesp=:esp ", cod, mes,
                 especie);
    }
    funcionarios.first();
}

namespace {
// Deleting the first instalment deletes the second as well, while kind 6 removes the second alone.
void apagarparcela(int funcionario, int especie, const QDate& mes) {
    executar(QString("delete from CAL where calemp=:emp and calcod=:cod and calmac=:mac \n") +
                 (especie == 5 ? "and (calesp=5 or calesp=6) " : "and calesp=6 "),
             funcionario, mes);
}
// Empties the instalment's month and amount in the worker's dte row for the year. Here :mac is
// null, not the month, and it is what clears the date column; mes serves only to give the year.
void zerardte(int funcionario, const QDate& mes, const QString& sql) {
    Dataset q(dm->zco);
    q.setSql(sql);
    q.setParam("emp", emp());
    q.setParam("cod", funcionario);
    q.setParam("aca", mes.year());
    q.setParam("mac", QVariant());
    q.setParam("vpa", Money());
    q.setParam("mse", QVariant());
    q.setParam("vse", Money());
    q.exec();
}
const char* const dteprimeira =
    "update dte set dtempr=:mac, dtevpr=:vpa where dteemp=:emp and dtecod=:cod and dteano=:aca";
// Feeds the second instalment's columns from :mac and :vpa too, so zerardte can run either
// statement with the same parameters.
const char* const dtesegunda =
    "update dte set dtemse=:mac, dtevse=:vpa where dteemp=:emp and dtecod=:cod and dteano=:aca";
} // namespace

// Returns false, with nothing deleted, when dte shows the instalment in an earlier month of the
// same year. If the first one is recorded for 01/11/2024, a request for December is refused, and
// one for November goes on, since the date is not before itself. The test comes before both
// writes, so a refusal leaves CAL and dte in step.
bool excluirparceladaficha(int funcionario, int especie, const QDate& mes) {
    if (especie != 5 && especie != 6) return false;
    Dataset q(dm->zco);
    // The statement as written ran ":aca" into "and"; a blank keeps them apart.
    q.setSql(QString("select dteemp from dte where dteemp=:emp and dtecod=:cod and dteano=:aca ") +
             (especie == 5 ? "and (dtempr is not null and dtempr<:mpr) " : "and (dtemse is not null and dtemse<:mse) "));
    q.setParam("emp", emp());
    q.setParam("cod", funcionario);
    q.setParam("aca", mes.year());
    q.setParam(especie == 5 ? "mpr" : "mse", mes);
    q.open();
    if (!q.isEmpty()) return false;
    apagarparcela(funcionario, especie, mes);
    zerardte(funcionario, mes, especie == 5 ? dteprimeira : dtesegunda);
    return true;
}

// Does for the whole list what excluirparceladaficha does for one worker, but decides by the
// results in CAL instead of the dates in dte, and moves the list back to its first row.
void excluirtodasasparcelasdaficha(Dataset& funcionarios, int especie, const QDate& mes) {
    if (especie != 5 && especie != 6) return;
    for (funcionarios.first(); !funcionarios.eof(); funcionarios.next()) {
        const int cod = int(funcionarios.field("funcod").asInteger());
        Dataset c(dm->zco);
        preparar(c, "select first 1 calpro from cal where calemp=:emp and calcod=:cod and calmac=:mac and calesp=:esp ",
                 cod, mes, especie);
        c.open();
        // A worker without a result of this kind in the month keeps his dte row, which may record
        // an instalment from another month.
        if (c.isEmpty()) continue;
        apagarparcela(cod, especie, mes);
        zerardte(cod, mes,
                 especie == 5 ? "update dte set dtempr=:mac, dtevpr=:vpa, dtemse=:mse, dtevse=:vse where dteemp=:emp and "
                                "dtecod=:cod and dteano=:aca"
                              : dtesegunda);
    }
    funcionarios.first();
}

// Gives each worker without a snapshot one built from the previous month, and returns how many
// workers lacked one. The codes are collected before the loop, so the rows it creates do not
// affect the query being read. mes must be a first day, because the month before is found by going
// back one month from it: 01/03 gives 01/02.
int criardadosdomes(const QDate& mes) {
    Dataset s(dm->zco);
    s.setSql(sqlautomatica::semdados());
    s.setParam("emp", emp());
    s.setParam("mac", mes);
    s.setParam("fin", ultimodiadomes(mes));
    s.open();
    QList<int> codigos;
    for (s.first(); !s.eof(); s.next())
        codigos << int(s.field("funcod").asInteger());
    // These columns are passed as amounts and the ones in textos as text; whatever is in neither
    // list is sent as a whole number. A new column with decimals or letters has to be added to one
    // of them, or its value would be lost in the conversion.
    static const char* const valores[] = {"funsal", "funpin", "funper", "funpen", "funpva", "funpaq",
                                          "funvaq", "funhat", "funvsv", "funvam", "funvco"};
    static const char* const textos[] = {"funnom", "funcbo", "functa", "centro", "funcao", "nnivel", "nfaixa",
                                         "nbanco", "funcag", "nagenc", "funnbc", "funcco", "funcef"};
    // Parameter, then the previous month's column it takes.
    static const char* const colunas[][2] = {
        {"fun_nom", "funnom"}, {"sin_cod", "funsin"}, {"fun_sal", "funsal"}, {"fun_pag", "funpag"},
        {"fun_tfu", "funtfu"}, {"fun_tur", "funtur"}, {"fun_cbo", "funcbo"}, {"fun_pcc", "funpcc"},
        {"fun_niv", "funniv"}, {"fun_tab", "funtab"}, {"fun_com", "funcom"}, {"fun_cta", "functa"},
        {"fun_pin", "funpin"}, {"fun_mob", "funmob"}, {"fun_car", "funcar"}, {"fun_per", "funper"},
        {"fun_pen", "funpen"}, {"fun_vat", "funvat"}, {"fun_pva", "funpva"}, {"fun_anu", "funanu"},
        {"fun_bie", "funbie"}, {"fun_tri", "funtri"}, {"fun_qui", "funqui"}, {"fun_dms", "fundms"},
        {"fun_adt", "funadt"}, {"fun_paq", "funpaq"}, {"fun_vaq", "funvaq"}, {"fun_not", "funnot"},
        {"fun_bno", "funbno"}, {"fun_hat", "funhat"}, {"fun_rcr", "funrcr"}, {"fun_cbc", "funcbc"},
        {"fun_cmc", "funcmc"}, {"fun_ceb", "funceb"}, {"fun_cam", "funcam"}, {"fun_alm", "funalm"},
        {"fun_svg", "funsvg"}, {"fun_vsv", "funvsv"}, {"fun_ame", "funame"}, {"fun_vam", "funvam"},
        {"fun_bpe", "funbpe"}, {"fun_ape", "funape"}, {"fun_fgd", "funfgd"}, {"tom_tip", "tomtip"},
        {"cen_tro", "centro"}, {"fun_cao", "funcao"}, {"nni_vel", "nnivel"}, {"nfa_ixa", "nfaixa"},
        {"fun_pdc", "funpdc"}, {"fun_pfc", "funpfc"}, {"fun_vco", "funvco"}, {"fun_con", "funcon"},
        {"funccc", "funccc"},  {"funbco", "funbco"},  {"nbanco", "nbanco"},  {"funcag", "funcag"},
        {"nagenc", "nagenc"},  {"funnbc", "funnbc"},  {"funcco", "funcco"},  {"funcef", "funcef"}};
    const auto contem = [](const auto& lista, const char* c) {
        // Compares the characters, since equal names in different tables need not share an
        // address.
        for (const char* x : lista)
            if (qstrcmp(x, c) == 0) return true;
        return false;
    };
    for (int cod : codigos) {
        Dataset a(dm->zco);
        a.setSql(sqlautomatica::anterior());
        a.setParam("emp", emp());
        a.setParam("cod", cod);
        a.setParam("mac", mes.addMonths(-1));
        a.open();
        // A worker with no previous month, such as one just admitted, has nothing to carry over,
        // so his data comes from the procedure instead.
        if (a.isEmpty()) {
            executar("execute procedure sp_dadosdofuncionario (:emp, :cod, :mac) ", cod, mes);
            continue;
        }
        Dataset t(dm->zco);
        t.setSql(sqlautomatica::tabeladme());
        t.setParam("emp_cod", emp());
        t.setParam("fun_cod", cod);
        t.setParam("meseano", mes);
        for (const auto& c : colunas) {
            const Field f = a.field(c[1]);
            if (contem(valores, c[1]))
                t.setParam(c[0], f.asMoney());
            else if (contem(textos, c[1]))
                t.setParam(c[0], f.asString());
            else
                t.setParam(c[0], int(f.asInteger()));
        }
        // funipq is a date and fits none of the three conversions, so it is set by itself. When
        // the previous month has none, the admission date takes its place.
        const QDate ipq = a.field("funipq").asDate();
        t.setParam("fun_ipq", ipq.isValid() ? ipq : a.field("funadm").asDate());
        t.exec();
    }
    return int(codigos.size());
}

// Makes the monthly result anew, after deleting the one there, from one of two sources: the rows
// of kind 4 already calculated, or the typed entries of the month. The deletion comes first in
// both cases, so the new rows do not meet the old ones.
void reconstruirdesligamento(int funcionario, const QDate& mes, bool dadigitacao) {
    executar("delete from CAL where calemp=:emp and calcod=:cod and calmac=:mac and \ncalesp=1 ", funcionario, mes);
    executar("delete from BASEFGTS where funemp=:emp and funcod=:cod and funmac=:mac and \nfunesp=1 ", funcionario,
             mes);
    if (!dadigitacao) {
        Dataset q(dm->zco);
        // Copies the rows of kind 4 as kind 1. Apart from calesp, only caltrg is not carried over:
        // it is written as 0. The kind passed at the end is the one read.
        preparar(q, "insert into CAL (calemp, calcod, calmac, calpro, calpcc, calesp, calnom, calccc, calncc, \n"
                 "calref, calsre, calinc, calhrs, calqtd, \n"
                 "calpct, calval, calmed, caldsr, calsal, calexc, caltip, caliap, calfgt, emppcc, caltrg, \n"
                 "proemp, calirf, calcat, calfat, funtfu, funvem, espclc, tomtip, funcon, rescau, \n"
                 "resfpd) select calemp, calcod, calmac, calpro, calpcc, 1, calnom, calccc, calncc, \n"
                 "calref, calsre, calinc, calhrs, calqtd, calpct, \n"
                 "calval, calmed, caldsr, calsal, calexc, caltip, caliap, calfgt, emppcc, 0, proemp, \n"
                 "calirf, calcat, calfat, funtfu, funvem, espclc, tomtip, funcon, rescau, resfpd from cal \n"
                 "where calemp=:emp and calcod=:cod and calmac=:mac and calesp=:esp ",
                 funcionario, mes, 4);
        q.exec();
        return;
    }
    // One centre serves all the entries: the worker's centre for the month, or the default of
    // CentroDoMes when there is none. The centre typed with each entry is not used.
    const int centro = centrodomes(funcionario, mes).value_or(CentroDoMes{}).centro;
    Dataset d(dm->zco);
    preparar(d, "select * from dig where digemp=:emp and digcod=:cod and digmac=:mac and digesp=:esp ", funcionario, mes,
             1);
    d.open();
    for (d.first(); !d.eof(); d.next()) {
        // Only entries with a positive amount are written again; zero and negative ones are passed
        // over.
        if (d.field("digval").asMoney() <= Money()) continue;
        LancamentoDaFicha l;
        l.funcionario = funcionario;
        l.item = int(d.field("digpro").asInteger());
        l.nomedaverba = d.field("dignom").asString();
        l.centro = centro;
        l.valor = d.field("digval").asMoney();
        l.especie = 1;
        // The first refusal shows its message and ends the whole rebuild. Entries before it have
        // already been written, and those after it are not tried.
        if (const auto recusa = verificarlancamento(l, mes)) {
            mensagem(atual().titulosistema, recusa->message);
            return;
        }
        gravarlancamentodaficha(l, mes);
    }
}

// Turns the monthly results into typed entries in dig, for the current worker or for the whole
// list. An entry that already exists is left as it is, so running it again adds only what is
// missing.
void lancamentosdoscalculos(Dataset& funcionarios, bool todos, const QDate& mes) {
    // The loop moves the current row, so the user's row is noted here and restored at the end.
    const int selecionado = funcionarios.row();
    QList<int> linhas;
    if (todos)
        for (int i = 0; i < funcionarios.recordCount(); ++i)
            linhas << i;
    else
        linhas << selecionado;
    for (int linha : linhas) {
        funcionarios.setRow(linha);
        const int cod = int(funcionarios.field("funcod").asInteger());
        const int centrodoregistro = int(funcionarios.field("funpcc").asInteger());
        Dataset itens(dm->zco);
        // The limit keeps 9002 as the highest item read, and the order brings it last, after the
        // worker's other items have been typed.
        itens.setSql("select calpro, calpcc, calnom, calncc, calref, calval from cal where calemp=:emp and \n"
                     "calcod=:cod and calmac=:mac and calesp=1 and calpro<=9002 order by calpro");
        itens.setParam("emp", emp());
        itens.setParam("cod", cod);
        itens.setParam("mac", mes);
        itens.open();
        for (itens.first(); !itens.eof(); itens.next()) {
            const int calpro = int(itens.field("calpro").asInteger());
            // The advance deducted in the month (9002) is what the fortnightly advance paid: it is typed as
            // that advance's own item, 98, which its calculation then takes instead of its percentage
            // (99 is the family allowance).
            const int esp = calpro == 9002 ? 2 : 1;
            const int pro = calpro == 9002 ? 98 : calpro;
            const int calpcc = int(itens.field("calpcc").asInteger());
            // A result without a centre of its own falls back on the registration's: calpcc 0 with
            // funpcc 12 gives 12. The same value is used for the search and for the insert, or the
            // search would miss the entry on the next run.
            const int pcc = calpcc > 0 ? calpcc : centrodoregistro;
            Dataset dig(dm->zco);
            dig.setSql("select * from dig where digemp=:emp and digcod=:cod and digmac=:mac \n"
                       "and digesp=:esp and digpro=:pro and digpcc=:pcc");
            dig.setParam("emp", emp());
            dig.setParam("cod", cod);
            dig.setParam("mac", mes);
            dig.setParam("esp", esp);
            dig.setParam("pro", pro);
            dig.setParam("pcc", pcc);
            dig.open();
            // Skips the whole item, including the fortnightly calculation below, when kind, item
            // and centre already have an entry.
            if (!dig.isEmpty()) continue;
            Dataset p(dm->zco);
            p.setSql("select * from pro where empreg=:emp and procod=:cod");
            p.setParam("emp", atual().empregadoratual);
            p.setParam("cod", calpro);
            p.open();
            // Looked up under the calculated item, and 0 when the employer has no such item.
            const int prosal = p.isEmpty() ? 0 : int(p.field("prosal").asInteger());
            Dataset i(dm->zco);
            i.setSql("insert into dig (digemp, digmac, digcod, digesp, digpro, digpcc, \n"
                     "dignom, digcta, dignpc, digref, diginc, dighrs, digqtd, digpct, \n"
                     "digval, digsal) values (:emp, :mac, :cod, :esp, :pro, :pcc, :nom, \n"
                     ":cta, :npc, :ref, :inc, :hrs, :qtd, :pct, :val, :sal)");
            i.setParam("emp", emp());
            i.setParam("mac", mes);
            i.setParam("cod", cod);
            i.setParam("esp", esp);
            i.setParam("pro", pro);
            i.setParam("pcc", pcc);
            i.setParam("nom", itens.field("calnom").asString());
            i.setParam("cta", QString());
            i.setParam("npc", itens.field("calncc").asString().left(20));
            i.setParam("ref", itens.field("calref").asString());
            // The calculated amount is typed as a finished value, with hours, quantity and
            // percentage at zero.
            i.setParam("inc", 1);
            i.setParam("hrs", Money());
            i.setParam("qtd", Money());
            i.setParam("pct", Money());
            i.setParam("val", itens.field("calval").asMoney());
            i.setParam("sal", prosal);
            i.exec();
            // A deducted advance of 600 has just been typed as item 98 of kind 2 with 600, and the
            // fortnightly result is now calculated from it. The flag is lowered first so that this
            // runs as one worker's calculation even when the whole list is being processed, and
            // verificacaodaficha can still refuse it.
            if (calpro == 9002) {
                calculandotodos = false;
                if (verificacaodaficha(cod, 2, mes) == VerificacaoDaFicha::Passa) calculomensal(cod, mes, 2);
            }
        }
    }
    funcionarios.setRow(selecionado);
}
