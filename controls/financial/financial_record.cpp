/*
 * Lets past months' payroll items be typed into, reversed in or cleared from a worker's stored
 * calculation, and builds the FGTS and GRRF items of a termination. Checks come first and return a
 * Refusal or nothing; the writing routines do not repeat them, so callers run the check before the
 * write. Single-item writes pass through gravaritemdaficha; gravarrelatorio and the dte year row
 * then bring the totals and the 13th salary into step. The establishment is read from the shared
 * atual() at each statement, while the month is passed as a parameter. The GRRF routine also reads
 * the shared dm2 datasets, which abrirtrabalhadordaficha must have opened on the same worker and
 * month.
 */
#include "controls/financial/financial_record.h"

#include "calc/engine/engine_totals.h"
#include "frame/app/current_establishment.h"
#include "frame/app/main_data_module.h"
#include "frame/app/second_data_module.h"
#include "frame/core/current_values.h"
#include "frame/data/dataset.h"
#include "frame/routines/date_routines.h"

namespace sqlficha {
// The columns are read by name in centrodomes: centro is the centre's name and functa its account,
// while the centre's number is in funpcc.
QString dadosdomes() { return "select funnom, funpcc, centro, functa from dme where dmeemp=:emp and dmecod=:cod and dmemac=:mac "; }

QString pesquisa() {
    // The month and establishment are bound, never written into the statement.
    return "select dmecod, funnom, funadm, funpcc, ncausa, resafa, centro from DME where dmeemp=:emp and "
           "dmemac=:mac and funcon <= 95";
}

// Supplies dm2->funcionarios, from which gerarverbasgrrf takes funcat (deposit rate) and ressfg
// (balance for the fine); dropping either column here breaks that routine.
QString registro() {
    return "select funemp, funcod, funnom, funmat, funadm, funanu, funapo, funbie, \n"
           "funcat, funcom, funcon, funcpf, functa, fundms, fundtr, funftr, funmob, \n"
           "funpcc, funpen, funper, funpin, funpva, funqui, funtcp, funtfu, funtri, \n"
           "funvat, funvem, funpag, funniv, nnivel, funtab, funsal, funtur, funsin, \n"
           "funcbo, funcar, funcao, sindic, funciv, funesc, funccc, funbco, funcco, \n"
           "funcef, nturno, resafa, rescau, ncausa, resfpd, centro, tomtip, nbanco, \n"
           "funnbc, funapo, funcom, funvco, funsat, funpin, funmob, funsfe, funafp, \n"
           "funvem, funftr, funcag, resmrc, ressfg, funrpp, resrcc \n"
           "from fun where funemp=:emp and funcod=:cod ";
}

// Supplies dm2->dados; its rescau decides in gerarverbasgrrf whether the 40% fines are written.
QString mensal() {
    return "select dmeudi, dmespd, dmesdm, dmehrs, dmesph, dmehpd, dmedsr, dmesfa, dmeirf, dmesca, \n"
           "dmespm, dmecme, dmepds, dmemed, dmemme, funtfu, funcom, funvco, funcon, resafa, rescau, \n"
           "funaod, funvao, sinsmc, sindis, sinpms, sinvms, sinmms, sinmam, sindr1, sindr2, sindr3, \n"
           "sindr4, sinprs, sinvrs, sinmrs, sintrs, sincfd, sinvcc, sinmcc, sintcc, tomtip \n"
           "from dme where dmeemp=:emp and dmecod=:cod and dmemac=:mac ";
}

QString datas() { return "select funadm, funcon, resafa, funftr, fundtr from fun where funemp=:emp and funcod=:cod "; }

QString itens() {
    return "select calemp, calcod, calmac, calesp, caltip, calpro, calnom, calref, calncc, calqtd, \n"
           "calhrs, calval, calpcc from CAL where calemp=:emp and calcod=:cod and calmac=:mac and \n"
           "calesp=:esp order by calpro";
}

// Here :emp is matched against empreg, so digitadosdaficha binds empregadoratual to it instead of
// the establishment, and :cod is an item code, not a worker.
QString verba() { return "select pronom, propct from pro where empreg=:emp and procod=:cod "; }
QString centro() { return "select pccnom from pcc where pccemp=:emp and pcccod=:cod"; }
QString nivel() { return "select pccniv from pcc where pccemp=:emp and pcccod=:cod"; }
QString indices() { return "select first 1 indmac from ime where indmac=:mac "; }
// The arguments are positional: month before worker, then kind and condition. Consulta binds the
// first three by name and gravarrelatorio supplies the last two.
QString relatorio() { return "execute procedure sp_gravarrelatorio (:emp, :mac, :cod, :esp, :cnd) "; }
QString provisao() { return "update DME set provok=0 where dmeemp=:emp and dmecod=:cod and dmemac=:mac "; }
} // namespace sqlficha

namespace {
// Read afresh at each call, so a change of establishment in atual() takes effect on the next
// statement built.
int emp() { return atual().empresaatual; }

// A statement on the worker and month (:emp, :cod, :mac bound when the text names them).
struct Consulta {
    // Each Consulta has a dataset of its own, so a routine can keep one result open while it runs
    // further statements, as digitadosdaficha does inside its loop.
    Dataset q{dm->zco};
    // Binds only the common names found in the text. Other names, such as :esp or :pro, must be
    // set by the caller before open or exec. A value set afterwards replaces the one bound here,
    // which digitadosdaficha and atualizardte rely on.
    Consulta(const QString& sql, int funcionario, const QDate& mes = QDate()) {
        q.setSql(sql);
        if (sql.contains(":emp")) q.setParam("emp", emp());
        if (sql.contains(":cod")) q.setParam("cod", funcionario);
        // Without a month argument an invalid QDate is bound, so a statement that names :mac needs
        // either the month or a later setParam.
        if (sql.contains(":mac")) q.setParam("mac", mes);
    }
    Dataset* operator->() { return &q; }
};

// The condition comes from the registry (fun), not from the month's row (dme), so the report
// procedure receives the worker's present condition even for a past month.
int condicaodoregistro(int funcionario) {
    Consulta c("select funcon from fun where funemp=:emp and funcod=:cod ", funcionario);
    c->open();
    return int(c->field("funcon").asInteger());
}

// To be called after the items are written. It runs the report procedure for the kind, then sets
// provok to 0 on the month's row, whatever the kind.
void gravarrelatorio(int funcionario, int especie, const QDate& mes) {
    Consulta r(sqlficha::relatorio(), funcionario, mes);
    r->setParam("esp", especie);
    r->setParam("cnd", condicaodoregistro(funcionario));
    r->exec();
    Consulta p(sqlficha::provisao(), funcionario, mes);
    p->exec();
}

// Through achou a caller can tell a missing row from one that holds 0; verificarexclusao needs
// this to skip the net pay test when there is no 9005 row. The filter has no cost centre, and
// callers here ask only for the totals 9003 and 9005.
Money valordoitem(int funcionario, int item, int especie, const QDate& mes, bool* achou = nullptr) {
    Consulta c("select calval from CAL where calemp=:emp and calcod=:cod and calmac=:mac \n"
               "and calpro=:pro and calesp=:esp ",
               funcionario, mes);
    c->setParam("pro", item);
    c->setParam("esp", especie);
    c->open();
    if (achou) *achou = !c->isEmpty();
    return c->field("calval").asMoney();
}

// The worker's row of dte for the competence's year, created (with the year's last day) when missing.
bool temdecimo(int funcionario, int ano) {
    // This only reports whether the row exists; the insertion is done by gravarlancamentodaficha
    // when the answer is false.
    Consulta c("select * from dte where dteemp=:emp and dtecod=:cod and dteano=:ano ", funcionario);
    c->setParam("ano", ano);
    c->open();
    return !c->isEmpty();
}

// An update of dte for the worker and year (:aca), with the values given.
void atualizardte(int funcionario, int ano, const QString& sql, const QVariantMap& valores) {
    Consulta c(sql, funcionario);
    // The year is set under both names because the statements passed in use either :aca or :ano.
    c->setParam("aca", ano);
    c->setParam("ano", ano);
    // The map is applied last, so a "mac" entry replaces the empty date that the Consulta
    // constructor binds when the text names :mac. The removal statements use :mac for the new
    // value of a date column, not as a filter.
    for (auto i = valores.begin(); i != valores.end(); ++i)
        c->setParam(i.key(), i.value());
    c->exec();
}

QString referenciadataxa(Money taxa) {
    // "%5.2n": five characters, two decimals with the decimal comma (" 8,00", "40,00").
    return taxa.format(",0.00").rightJustified(5, ' ');
}
} // namespace

// Whole months are compared, so the day does not matter: with 01/05/2024 saved, 30/04/2024 passes
// and 15/05/2024 is refused. An invalid date is refused too.
std::optional<Refusal> verificarmesanterior(const QDate& mes, const QDate& competenciasalva) {
    if (!mes.isValid() || primeirodiadomes(mes) >= primeirodiadomes(competenciasalva))
        return Refusal{mesnaoanterior, "mesinformado"};
    return std::nullopt;
}

CompetenciaDaFicha::CompetenciaDaFicha(const QDate& mes, const QDate& competenciasalva) : salva_(competenciasalva) {
    // The shared competence is set to the first day of the month before definircontexto runs,
    // since the context is derived from it.
    atual().competenciaatual = primeirodiadomes(mes);
    definircontexto();
}

CompetenciaDaFicha::~CompetenciaDaFicha() {
    atual().competenciaatual = salva_;
    // A destructor is noexcept by default, so an exception leaving it would end the program, above
    // all while another one is already unwinding the scope. The competence itself is restored
    // before the try.
    try {
        definircontexto();
    } catch (...) {
        // The menu item reloads the establishment and the context when the prompt closes.
    }
}

// Maps a list position to the stored kind. Kind 4 is not offered, so the positions and kinds part
// after index 2: index 3 gives 5 and index 4 gives 6. An index outside 0 to 4, such as -1 for no
// selection, gives 1.
int especiedoindice(int indice) {
    static const int especies[] = {1, 2, 3, 5, 6};
    return indice >= 0 && indice < 5 ? especies[indice] : 1;
}

// True means the code may not be typed or removed by hand. For example 9002 and 9006 give false,
// 9003 and 9005 (the totals) give true, 9990 to 9998 give false and 9999 gives true.
bool codigointerno(int item) {
    if (item <= 9002) return false;
    for (int c : {9006, 9007, 9008, 9009, 9020, 9047, 9048})
        if (item == c) return false;
    return !(item >= 9990 && item <= 9998);
}

std::optional<CentroDoMes> centrodomes(int funcionario, const QDate& mes) {
    Consulta c(sqlficha::dadosdomes(), funcionario, mes);
    c->open();
    // No row in dme is reported as nullopt; callers that go on regardless use an empty
    // CentroDoMes, whose centre is 0.
    if (c->isEmpty()) return std::nullopt;
    return CentroDoMes{c->field("funnom").asString(), int(c->field("funpcc").asInteger()),
                       c->field("centro").asString(), c->field("functa").asString()};
}

// Works on plain values without touching the database; dates that are not valid are skipped rather
// than refused.
std::optional<Refusal> verificardatasdaficha(const QDate& funadm, int funcon, int funftr, const QDate& fundtr,
                                             const QDate& resafa, const QDate& mes) {
    const auto data = [](const QDate& d) { return d.toString("dd/MM/yyyy"); };
    // Admission on any day of the month is accepted: for March 2024, 31/03 passes and 01/04 is
    // refused.
    if (funadm.isValid() && funadm > ultimodiadomes(mes))
        return Refusal{"Data de Admissão (" + data(funadm) + ") Posterior a Data do Lançamento", "vfuncod"};
    // Below 95 neither the transfer nor the dismissal date is looked at. When funftr is 1 only the
    // transfer date counts, even if resafa is filled.
    if (funcon >= 95) {
        if (funftr == 1) {
            // The limits differ by a day. For March 2024 a transfer on 01/03 is already refused,
            // while a dismissal on 01/03 still passes because that test uses a strict comparison.
            if (fundtr.isValid() && fundtr <= primeirodiadomes(mes))
                return Refusal{"Data de Transferência (" + data(fundtr) + ") Anterior a Data do Lançamento", "vfuncod"};
        } else if (resafa.isValid() && resafa < primeirodiadomes(mes)) {
            return Refusal{"Data de Demissão (" + data(resafa) + ") Anterior a Data do Lançamento", "vfuncod"};
        }
    }
    return std::nullopt;
}

std::optional<Refusal> verificardatasdotrabalhador(int funcionario, const QDate& mes) {
    Consulta c(sqlficha::datas(), funcionario);
    c->open();
    // A worker without a registry row gives no refusal, so the caller must establish elsewhere
    // that he exists.
    if (c->isEmpty()) return std::nullopt;
    return verificardatasdaficha(c->field("funadm").asDate(), int(c->field("funcon").asInteger()),
                                 int(c->field("funftr").asInteger()), c->field("fundtr").asDate(),
                                 c->field("resafa").asDate(), mes);
}

// Both datasets are shared through dm2. Each is closed before its statement is replaced and its
// old parameters cleared, so nothing of the previous worker is carried over. The two must stand on
// the same worker when gerarverbasgrrf runs.
void abrirtrabalhadordaficha(int funcionario, const QDate& mes) {
    Dataset& f = dm2->funcionarios;
    f.close();
    f.setSql(sqlficha::registro());
    f.clearParams();
    f.setParam("emp", emp());
    f.setParam("cod", funcionario);
    f.open();
    Dataset& d = dm2->dados;
    d.close();
    d.setSql(sqlficha::mensal());
    d.clearParams();
    d.setParam("emp", emp());
    d.setParam("cod", funcionario);
    d.setParam("mac", mes);
    d.open();
}

// The dismissal need only fall in the same month and year as mes; the day is dropped on both
// sides. An invalid resafa gives false.
bool grrfpermitida(int funcon, int rescau, const QDate& resafa, const QDate& mes, int especie) {
    const bool causa = rescau == 1 || rescau == 6 || rescau == 7 || rescau == 8;
    return funcon == 83 && causa && resafa.isValid() && primeirodiadomes(resafa) == primeirodiadomes(mes) &&
           especie == 1;
}

// Combines two sources: personal figures from the registry, and condition, cost centre and account
// from the month's row. gravaritemdaficha calls it for each write, so each item costs two extra
// queries.
ValoresDoTrabalhador valoresdaficha(int funcionario, const QDate& mes) {
    ValoresDoTrabalhador v;
    Consulta f("select funper, funvat, funpin, funmob, funpen, funpva, funanu, funbie, funtri, funqui, funtfu, \n"
               "fundms, funcat, rescau, resfpd, funapo, funcom, funvem, tomtip, funtcp from fun \n"
               "where funemp=:emp and funcod=:cod ",
               funcionario);
    f->open();
    const auto inteiro = [&](const char* c) { return int(f->field(c).asInteger()); };
    // These four figures go as whole numbers.
    v.fun_per = f->field("funper").asMoney().truncated(0);
    v.fun_pin = f->field("funpin").asMoney().truncated(0);
    v.fun_pen = f->field("funpen").asMoney().truncated(0);
    v.fun_pva = f->field("funpva").asMoney().truncated(0);
    v.fun_vat = inteiro("funvat");
    v.fun_mob = inteiro("funmob");
    v.fun_anu = inteiro("funanu");
    v.fun_bie = inteiro("funbie");
    v.fun_tri = inteiro("funtri");
    v.fun_qui = inteiro("funqui");
    v.fun_tfu = inteiro("funtfu");
    v.fun_dms = inteiro("fundms");
    v.fun_cat = inteiro("funcat");
    v.res_cau = inteiro("rescau");
    v.res_fpd = inteiro("resfpd");
    v.fun_apo = inteiro("funapo");
    v.fun_com = inteiro("funcom");
    v.fun_vem = inteiro("funvem");
    v.tom_tip = inteiro("tomtip");
    v.fun_tcp = inteiro("funtcp");
    Consulta d("select funcon, dmesfa, dmeirf, funpcc, functa, centro from dme \n"
               "where dmeemp=:emp and dmecod=:cod and dmemac=:mac ",
               funcionario, mes);
    d->open();
    // Taken from the month's data, so an item written to a past month carries the condition of
    // that month and not the registry's present one.
    v.fun_con = int(d->field("funcon").asInteger());
    v.fun_sfa = int(d->field("dmesfa").asInteger());
    v.fun_irf = int(d->field("dmeirf").asInteger());
    v.fun_pcc = int(d->field("funpcc").asInteger());
    v.fun_cta = d->field("functa").asString();
    v.cen_tro = d->field("centro").asString();
    return v;
}

// The common way into gravarverba for this code's own item writes. The value may be negative: the
// removals pass the stored amount with its sign turned to reverse it.
void gravaritemdaficha(int funcionario, int item, int centro, const QString& referencia, Money valor, Money horas,
                       Money quantidade, Money percentual, int especie, const QString& nomedaverba, const QDate& mes) {
    gravarverba(emp(), funcionario, item, mes, centro, referencia, " ", valor, horas, quantidade, percentual, especie,
                4, emp(), nomedaverba, valoresdaficha(funcionario, mes));
}

// The checks run from the data that must exist to the fields typed, and the first failure ends
// them, so a later field is not examined while an earlier one is wrong. The month's row is
// required because the write takes the centre, condition and account from it.
std::optional<Refusal> verificarlancamento(const LancamentoDaFicha& l, const QDate& mes) {
    Consulta dme("select first 1 dmemac from dme where dmeemp=:emp and dmecod=:cod and dmemac=:mac ", l.funcionario,
                 mes);
    dme->open();
    if (dme->isEmpty())
        return Refusal{"Dados do Funcionário Não Localizado.\r   Clique Com o Botão Direito e Escolha a Opção "
                       "ATUALIZAR DADOS MENSAIS.",
                       "financeira"};
    Consulta fun("select funadm, funcon, resafa from FUN where funemp=:emp and funcod=:cod ", l.funcionario);
    fun->open();
    const QDate admissao = fun->field("funadm").asDate();
    if (admissao.isValid() && admissao > ultimodiadomes(mes))
        return Refusal{"Data de Admissão Posterior a Data do Lançamento", "financeira"};
    if (l.item <= 0) return Refusal{"Informe o Código da Verba", "vprocod"};
    if (codigointerno(l.item)) return Refusal{codigointernomsg, "vprocod"};
    if (l.centro <= 0) return Refusal{"Informe o Código do Centro de Custos", "vpcccod"};
    // Hours and days are alternatives: either may be filled, or neither, but not both.
    if (l.horas > Money() && l.dias > Money()) return Refusal{"Informe Apenas Referência em Horas ou Quantidade", "vdighrs"};
    // Zero and negative amounts are refused, so reversals do not come through here but through
    // excluirverbadaficha.
    if (l.valor <= Money()) return Refusal{"Informe o Valor a Ser Gravado", "vdigval"};
    return std::nullopt;
}

// Changes its argument: after the call l.valor holds the amount passed to the write, not the one
// typed.
void gravarlancamentodaficha(LancamentoDaFicha& l, const QDate& mes) {
    const std::optional<CentroDoMes> centro = centrodomes(l.funcionario, mes);
    const CentroDoMes c = centro.value_or(CentroDoMes{});
    Consulta totais("select calemp from cal where calemp=:emp and calcod=:cod and calmac=:mac \n"
                    "and (calpro=9003 or calpro=9005) and calesp=:esp  ",
                    l.funcionario, mes);
    totais->setParam("esp", l.especie);
    totais->open();
    // The bases are created only when neither 9003 nor 9005 exists for this kind, before the first
    // item is written. The month's row gives tomtip and funcon, but funtfu comes from the
    // registry.
    if (totais->isEmpty()) {
        Consulta m("select tomtip, funcon, funtfu from dme where dmeemp=:emp and dmecod=:cod and dmemac=:mac ",
                   l.funcionario, mes);
        m->open();
        Consulta f("select funtfu from fun where funemp=:emp and funcod=:cod ", l.funcionario);
        f->open();
        gravarbases(l.especie, l.funcionario, c.centro, mes, 0, int(m->field("funcon").asInteger()),
                    int(f->field("funtfu").asInteger()), c.conta, c.nomecentro, int(m->field("tomtip").asInteger()), 0,
                    mes);
    }
    // The centre is part of the search, so the same item held on another cost centre does not
    // reduce the value typed.
    Consulta atual_("select coalesce (calval, 0) as valor from CAL where calemp=:emp and \n"
                    "calcod=:cod and calmac=:mac and calpro=:pro and calesp=:esp and calpcc=:pcc ",
                    l.funcionario, mes);
    atual_->setParam("pro", l.item);
    atual_->setParam("esp", l.especie);
    atual_->setParam("pcc", l.centro);
    atual_->open();
    const Money gravado = atual_->field("valor").asMoney();
    // The value typed is the amount wanted in the end, so only the difference is written: with
    // 100,00 stored and 150,00 typed, 50,00 is passed on. Typing 80,00 passes -20,00.
    if (gravado > Money()) l.valor -= gravado;
    gravaritemdaficha(l.funcionario, l.item, l.centro, l.referencia, l.valor, l.horas, l.dias, l.percentual,
                      l.especie, l.nomedaverba, mes);
    gravarrelatorio(l.funcionario, l.especie, mes);

    // The year control follows item 20 in the monthly calculation, and whatever item is written in
    // kinds 5 and 6.
    const bool decimo = (l.item == 20 && l.especie == 1) || l.especie == 5 || l.especie == 6;
    if (!decimo) return;
    // For kinds 5 and 6 the total 9003 is read back, which is why this stands after the item write
    // and gravarrelatorio.
    const Money valor = l.especie == 1 ? l.valor : valordoitem(l.funcionario, 9003, l.especie, mes);
    const int ano = mes.year();
    // The row must exist first, as an update without a matching row would change nothing and raise
    // no error.
    if (!temdecimo(l.funcionario, ano))
        atualizardte(l.funcionario, ano, "insert into dte (dteemp, dtecod, dteano, dtemfi) values \n(:emp, :cod, :aca, :mfi) ",
                     {{"mfi", QDate(ano, 12, 31)}});
    // Each kind has its own month and value pair: dteman and dtevan for 1, dtempr and dtevpr for
    // 5, dtemse and dtevse for 6. A kind other than 1 or 5 falls to the last pair, which the test
    // above limits to 6.
    const char* sql = l.especie == 1 ? "update dte set dteman=:mes, dtevan=:val \n"
                                       "where dteemp=:emp and dtecod=:cod and dteano=:ano"
                    : l.especie == 5 ? "update dte set dtempr=:mes, dtevpr=:val \n"
                                       "where dteemp=:emp and dtecod=:cod and dteano=:ano"
                                     : "update dte set dtemse=:mes, dtevse=:val \n"
                                       "where dteemp=:emp and dtecod=:cod and dteano=:ano";
    atualizardte(l.funcionario, ano, sql, {{"mes", mes}, {"val", QVariant::fromValue(valor)}});
}

// Reads typed entries of kind 1 whatever kind is asked for; the kind given is only stamped on the
// lines returned. Nothing is written here.
QList<LancamentoDaFicha> digitadosdaficha(int funcionario, int especie, const QDate& mes) {
    QList<LancamentoDaFicha> r;
    Consulta f("select funpcc, centro, functa from fun where funemp=:emp and funcod=:cod ", funcionario);
    f->open();
    // The centre comes from the registry and is applied to all the lines, in place of the one
    // stored on the typed entry.
    const int centro = int(f->field("funpcc").asInteger());
    Consulta d("select * from dig where digemp=:emp and digcod=:cod and digmac=:mac \nand digesp=:esp ", funcionario,
               mes);
    d->setParam("esp", 1);
    d->open();
    for (d->first(); !d->eof(); d->next()) {
        // Entries at 0 or below are left out; verificarlancamento would refuse them anyway.
        if (d->field("digval").asMoney() <= Money()) continue;
        LancamentoDaFicha l;
        l.funcionario = funcionario;
        l.item = int(d->field("digpro").asInteger());
        l.nomedaverba = d->field("dignom").asString();
        l.centro = centro;
        l.valor = d->field("digval").asMoney();
        l.especie = especie;
        // The 0 is only a placeholder: both parameters bound by the constructor are replaced below
        // by the employer and the item code.
        Consulta p(sqlficha::verba(), 0);
        p->setParam("emp", atual().empregadoratual);
        p->setParam("cod", l.item);
        p->open();
        l.percentual = p->field("propct").asMoney();
        r << l;
    }
    return r;
}

std::optional<Refusal> verificarexclusao(int funcionario, int especie, const ItemDaFicha& item, const QDate& mes) {
    if (codigointerno(item.item)) return Refusal{codigointernomsg, "financeira"};
    // Only codes up to 5000 are tested, since taking out a deduction raises the net pay. With a
    // net of 500,00, an item of 500,00 may go and leaves 0, while one of 600,00 is refused.
    if (item.item <= 5000) {
        bool achou = false;
        const Money liquido = valordoitem(funcionario, 9005, especie, mes, &achou);
        if (achou && liquido - item.valor < Money()) return Refusal{liquidonegativo, "financeira"};
    }
    return std::nullopt;
}

namespace {
// The reversed row of an item goes when it is at 0 or below; the totals never do.
void apagarrevertido(int funcionario, int item, int centro, int especie, const QDate& mes) {
    Consulta c("delete from CAL where calemp=:emp and calcod=:cod and calmac=:mac and \n"
               "(calpro<>9003 and calpro<>9004 and calpro<>9005) and calpro=:pro and calpcc=:pcc and \n"
               "calesp=:esp and calval<=0 ",
               funcionario, mes);
    c->setParam("pro", item);
    c->setParam("pcc", centro);
    c->setParam("esp", especie);
    c->exec();
}
} // namespace

// The order matters: the write reverses the amount, the row is deleted only if that brought it to
// 0 or below, and the report procedure then runs on what remains.
void excluirverbadaficha(int funcionario, int especie, const ItemDaFicha& item, const QDate& mes) {
    gravaritemdaficha(funcionario, item.item, item.centro, item.referencia, -item.valor, Money(), Money(), Money(),
                      especie, QString(), mes);
    apagarrevertido(funcionario, item.item, item.centro, especie, mes);
    gravarrelatorio(funcionario, especie, mes);
    const bool decimo = (item.item == 20 && especie == 1) || especie == 5 || especie == 6;
    const int ano = mes.year();
    if (!decimo || !temdecimo(funcionario, ano)) return;
    Consulta d("select dteman, dtevan, dtempr, dtevpr, dtemse, dtevse from dte \n"
               "where dteemp=:emp and dtecod=:cod and dteano=:ano ",
               funcionario);
    d->setParam("ano", ano);
    d->open();
    const char* mescol = especie == 1 ? "dteman" : especie == 5 ? "dtempr" : "dtemse";
    const char* valcol = especie == 1 ? "dtevan" : especie == 5 ? "dtevpr" : "dtevse";
    // The month is cleared only when nothing is left. With 800,00 in the control, removing 300,00
    // leaves 500,00 and keeps the month; removing 800,00 leaves 0 and sets the month to null.
    const bool zerou = d->field(valcol).asMoney() - item.valor == Money();
    const QVariant mesnovo = zerou ? QVariant() : QVariant(d->field(mescol).asDate());
    // Column names cannot be bound as parameters, so they are put into the text; they come only
    // from the literals above, while the values stay bound.
    const QString sql = QString("update dte set %1=:mac, %2=%2-:van where \n"
                                "dteemp=:emp and dtecod=:cod and dteano=:aca")
                            .arg(mescol, valcol);
    atualizardte(funcionario, ano, sql, {{"mac", mesnovo}, {"van", QVariant::fromValue(item.valor)}});
}

void excluirtodasdaficha(int funcionario, int especie, const QDate& mes) {
    Money item20;
    // Must be read before the delete below, which takes away the rows it sums. For other kinds
    // item20 stays at 0.
    if (especie == 1) totalnoperiodo(1, 20, item20, mes, mes);
    Consulta c("delete from CAL where calemp=:emp and calcod=:cod and calmac=:mac and calesp=:esp ", funcionario, mes);
    c->setParam("esp", especie);
    c->exec();
    Consulta p(sqlficha::provisao(), funcionario, mes);
    p->exec();
    const int ano = mes.year();
    // An empty QVariant stands for null, so the month column is emptied while the value column is
    // set to 0.
    const QVariantMap vazio{{"mac", QVariant()}, {"val", QVariant::fromValue(Money())}};
    // Only the monthly kind can get here with an amount, so a monthly calculation without item 20
    // leaves the year control as it was.
    if (item20 > Money())
        atualizardte(funcionario, ano, "update dte set dteman=:mac, dtevan=:val where dteemp=:emp and dtecod=:cod and dteano=:aca",
                     vazio);
    else if (especie == 5)
        atualizardte(funcionario, ano, "update dte set dtempr=:mac, dtevpr=:val where \n"
                                       "dteemp=:emp and dtecod=:cod and dteano=:aca",
                     vazio);
    else if (especie == 6)
        atualizardte(funcionario, ano, "update dte set dtemse=:mac, dtevse=:val where \n"
                                       "dteemp=:emp and dtecod=:cod and dteano=:aca",
                     vazio);
}

void trocarcentrodaficha(int funcionario, int especie, const QDate& mes, const CentroDoMes& centro) {
    // Builds the kind condition for a given column. Kind 1 also takes in kind 4; with 5 the text
    // becomes "and calesp=5 ".
    const auto clausula = [&](const QString& coluna) {
        return especie == 1 ? QString("and (%1=1 or %1=4) ").arg(coluna) : QString("and %1=%2 ").arg(coluna).arg(especie);
    };
    Consulta d("update dig set digpcc=:pcc, digcta=:cta, dignpc=:npc where \n"
               "digemp=:emp and digcod=:cod and digmac=:mac " + clausula("digesp"),
               funcionario, mes);
    d->setParam("pcc", centro.centro);
    d->setParam("cta", centro.conta);
    d->setParam("npc", centro.nomecentro);
    d->exec();
    // Rows already on the new centre are passed over, so their account stays as it is.
    Consulta c("update cal set calpcc=:pcc, calccc=:ccc where calemp=:emp and calcod=:cod \n"
               "and calmac=:mac " + clausula("calesp") + "and calpcc<>:pcc ",
               funcionario, mes);
    c->setParam("pcc", centro.centro);
    c->setParam("ccc", centro.conta);
    c->exec();
    // Has to follow the update above: it finds its rows by the new centre, so it covers those just
    // moved as well as those already there. Codes from 9003 up keep their centre name.
    Consulta n("update cal set calncc=:ncc where calemp=:emp and calcod=:cod \n"
               "and calmac=:mac and calpro<9003 " + clausula("calesp") + "and calpcc=:pcc ",
               funcionario, mes);
    n->setParam("ncc", centro.nomecentro);
    n->setParam("pcc", centro.centro);
    n->exec();
}

// Codes below 5000 are added and codes from 5001 to 8998 subtracted, within kind 1. With 3.000,00
// of earnings and 200,00 of deductions the base is 2.800,00; with 100,00 and 150,00 it is 0 and
// not -50,00.
Money buscabasefgts(int funcionario, const QDate& mes, int incidencia) {
    const QString inicio = "select coalesce (sum (calval),0) as cal_val from CAL where calemp=:emp and calcod=:cod \n";
    const QString proventos = incidencia == 2
                                  ? "and calmac=:mac and calpro<5000 and calesp=1 and calfgt in (2,3,4) "
                                  : "and calmac=:mac and calpro<5000 and calesp=1 and calfgt=:fgt ";
    const QString descontos =
        incidencia == 2 ? "and calmac=:mac and calpro>5000 and calpro<8999 and calesp=1 and (calfgt=2 or calfgt=3 or "
                          "calfgt=4) "
                        : "and calmac=:mac and calpro>5000 and calpro<8999 and calesp=1 and calfgt=:fgt ";
    Money soma[2];
    int i = 0;
    for (const QString& parte : {proventos, descontos}) {
        Consulta c(inicio + parte, funcionario, mes);
        // The texts for incidence 2 list their values 2, 3 and 4 and have no :fgt to bind.
        if (incidencia != 2) c->setParam("fgt", incidencia);
        c->open();
        // The loop order fixes the meaning of the indexes: earnings in 0, deductions in 1.
        soma[i++] = c->field("cal_val").asMoney();
    }
    const Money base = soma[0] - soma[1];
    return base < Money() ? Money() : base;
}

namespace {
// Each GRRF item is written on the month's cost centre, with an empty name.
void gravarlancamento(int funcionario, int item, int centro, Money valor, const QString& referencia, const QDate& mes) {
    gravaritemdaficha(funcionario, item, centro, referencia, valor, Money(), Money(), Money(), 1, QString(), mes);
}
} // namespace

// Works in two passes. The first writes the opposite of each row found, on that row's own centre
// and reference; the second, after gravarrelatorio, deletes the rows that ended at 0 or below. An
// item and centre must therefore be noted while reading.
void excluirverbasfgts(int funcionario, const QDate& mes) {
    Consulta c("select calpro, calpcc, calref, calval from cal where calemp=:emp and calcod=:cod and calmac=:mac \n"
               "and (calpro=4032 or calpro=4033 or calpro=4034 or calpro=4035 or calpro=4041 or calpro=4042 \n"
               "or calpro=4043 or calpro=4044 or calpro=4045 or calpro=5014 or calpro=5026 or calpro=9006 or \n"
               "calpro=9007 or calpro=9008 or calpro=9047 or calpro=9991 or calpro=9992 or calpro=9993 or \n"
               "calpro=9997 or calpro=9998) and calesp=1 ",
               funcionario, mes);
    c->open();
    struct Linha {
        int item, centro;
    };
    QList<Linha> revertidas;
    for (c->first(); !c->eof(); c->next()) {
        const Linha l{int(c->field("calpro").asInteger()), int(c->field("calpcc").asInteger())};
        gravarlancamento(funcionario, l.item, l.centro, -c->field("calval").asMoney(), c->field("calref").asString(),
                         mes);
        revertidas << l;
    }
    gravarrelatorio(funcionario, 1, mes);
    for (const Linha& l : revertidas)
        apagarrevertido(funcionario, l.item, l.centro, 1, mes);
}

// Can be run again for the same month, because it starts by removing what an earlier run wrote.
// Deposits are settled first, then the fines that build on them, then their total and last the net
// pay.
void gerarverbasgrrf(int funcionario, const QDate& mes) {
    const int centro = centrodomes(funcionario, mes).value_or(CentroDoMes{}).centro;
    const Dataset& f = dm2->funcionarios;
    // The apprentice (category 7) deposits 2 %, everybody else 8 % (Law 8.036/1990, art. 15, § 7), as the
    // calculation's own FGTS does.
    const Money taxa = Money::fromInt(f.field("funcat").asInteger() == 7 ? 2 : 8);
    const Money saldo = f.field("ressfg").asMoney();
    // Comes before the bases are read: codes such as 4032 and 4041 lie below 5000 and 5026 above
    // it, so left in place they could enter the new FGTS bases.
    excluirverbasfgts(funcionario, mes);

    // The positions run parallel to the arrays below: index 0 is incidence 1, index 1 is 2 to 4,
    // index 2 is 5 and index 3 is 6.
    Money bases[4] = {buscabasefgts(funcionario, mes, 1), buscabasefgts(funcionario, mes, 2),
                      buscabasefgts(funcionario, mes, 5), buscabasefgts(funcionario, mes, 6)};
    Consulta dte("select dtemse from DTE where dteemp=:emp and dtecod=:cod and dteano=:aca", funcionario);
    dte->setParam("aca", mes.year());
    dte->open();
    // The whole date is compared, not just the month, so mes must have the same day as the date
    // stored in dtemse. On a match the base of kind 6 is added to the second base.
    if (!dte->isEmpty() && dte->field("dtemse").asDate() == mes) {
        Consulta b("select bfgts13 from basefgts where funemp=:emp and funcod=:cod \n"
                   "and funmac=:mac and funesp=6 ",
                   funcionario, mes);
        b->open();
        bases[1] += b->field("bfgts13").asMoney();
    }

    // The month's total of an item typed for the month, which calcularverbadigitada has just written.
    const auto digitado = [&](int item, Money& valor) {
        if (!calcularverbadigitada(emp(), funcionario, item, mes, centro, 1, 1)) return false;
        totalnoperiodo(1, item, valor, mes, mes);
        return true;
    };
    // Each deposit goes with the base at the same index: 4032 with 9991, 4033 with 9997, 4034 with
    // 9998 and 4035 with 9992. The three arrays must keep the same order.
    const int depositos[4] = {4032, 4033, 4034, 4035};
    const int itensdebase[4] = {9991, 9997, 9998, 9992};
    Money valores[4];
    Money total;
    for (int i = 0; i < 4; ++i) {
        // A typed deposit wins over the calculated one, and its base row is then not written.
        if (!digitado(depositos[i], valores[i])) {
            if (bases[i] > Money()) {
                gravarlancamento(funcionario, itensdebase[i], centro, bases[i], QString(), mes);
                // The product keeps four decimals and only the division rounds to cents: 1.234,56
                // at 8 gives 9.876,48, then 98,7648, so the deposit is 98,76.
                const Money deposito = bases[i].mul(taxa, Rounding::HalfUp, 4).div(Money::fromInt(100), Rounding::HalfUp, 2);
                if (deposito > Money()) {
                    gravarlancamento(funcionario, depositos[i], centro, deposito, referenciadataxa(taxa), mes);
                    valores[i] = deposito;
                } else {
                    valores[i] = bases[i];
                }
            } else {
                valores[i] = Money();
            }
        }
        total += valores[i];
    }

    const int causa = int(dm2->dados.field("rescau").asInteger());
    // grrfpermitida also admits causes 6 and 7; those get the deposits and their total but no
    // fine.
    if (causa == 1 || causa == 8) {
        struct Multa {
            int item;
            Money base;
        };
        // The fine is charged on the deposits settled above, typed ones included, except 4042,
        // whose base is the FGTS balance held in the registry.
        const Multa multas[] = {{4041, valores[0]}, {4042, saldo}, {4043, valores[1]}, {4044, valores[2]},
                                {4045, valores[3]}};
        for (const Multa& m : multas) {
            Money digitada;
            if (digitado(m.item, digitada)) {
                total += digitada;
                continue;
            }
            if (m.base <= Money()) continue;
            gravarlancamento(funcionario, 9993, centro, m.base, QString(), mes);
            // The text is parsed with the decimal comma, which keeps the rate exact. A base of
            // 98,76 gives 39,504 and so a fine of 39,50.
            const Money multa = m.base.mul(Money::parse(u"0,4").value(), Rounding::HalfUp, 2);
            if (multa > Money()) {
                total += multa;
                gravarlancamento(funcionario, m.item, centro, multa, referenciadataxa(Money::fromInt(40)), mes);
            }
        }
    }
    // One item carries the sum of deposits and fines: a deposit of 98,76 with its fine of 39,50
    // gives 138,26.
    if (total > Money()) gravarlancamento(funcionario, 5026, centro, total.rounded(2, Rounding::HalfUp), QString(), mes);
    bool achou = false;
    // Read only now, after the items above have been written, so that 5014 is taken from the net
    // pay as it stands at this point and not from the one before the run.
    const Money liquido = valordoitem(funcionario, 9005, 1, mes, &achou);
    if (liquido > Money()) gravarlancamento(funcionario, 5014, centro, liquido, QString(), mes);
}

std::optional<Refusal> verificarsaldofgts(Money saldo) {
    if (saldo.isZero()) return Refusal{"Saldo do Fgts Não Informado", "saldofgts"};
    return std::nullopt;
}

// gerarverbasgrrf takes this balance from dm2->funcionarios, so it should be stored before
// abrirtrabalhadordaficha opens that dataset for the run.
void gravarsaldofgts(int funcionario, Money saldo) {
    Consulta c("update FUN set ressfg=:sfg where funemp=:emp and funcod=:cod ", funcionario);
    c->setParam("sfg", saldo);
    c->exec();
}
