/*
 * Calculates and undoes a complementary termination, the settlement of a salary difference for a
 * worker who has already left. executarcomplemento puts the difference into the competence's
 * monthly data, clears earlier results, runs calcularrescisaocomplementar and copies the resulting
 * rco rows into CAL as kind 7, within one transaction. The calculation calls the termination rules
 * and the engine in a fixed order, because later steps read items and figures left by earlier
 * ones. Much of the input travels through the shared datasets dm2->dados and dm2->funcionarios,
 * which must stand on the right worker and be refreshed after the tables change.
 * descalcularcomplemento removes the results and resets the worker's fields.
 */
#include "calc/termination/complementary_termination.h"

#include "calc/engine/calculated_items.h"
#include "calc/engine/engine_totals.h"
#include "calc/engine/item_routines.h"
#include "calc/engine/leave_days.h"
#include "calc/engine/monthly_data.h"
#include "calc/engine/sequence_dispatcher.h"
#include "calc/termination/termination_statement.h"
#include "frame/app/main_data_module.h"
#include "frame/app/second_data_module.h"
#include "frame/core/current_values.h"
#include "frame/data/dataset.h"
#include "frame/data/write_transaction.h"

namespace {

QDate primeirodia(const QDate& d) {
    return QDate(d.year(), d.month(), 1);
}
// Goes through the first day of the next month, so month lengths and leap years need no table:
// 2024-02-10 gives 2024-03-01 and then 2024-02-29.
QDate ultimodiadomes(const QDate& d) {
    return primeirodia(d).addMonths(1).addDays(-1);
}

QVariant quantia(Money v) {
    return QVariant::fromValue(v);
}

// The termination's rules called with the engine's routing (rco at the competence in condition 95).
void regra(const QString& procedimento, const EntradasDoComplemento& e, const ArgumentosDaRegra& extras) {
    executarregra(procedimento, e.especielida, e.especiegravada, e.mes, extras);
}

// 4.116 step 1: a termination in the worker's anniversary month opens the period that follows the one
// ending in it, unless a period already starts in the month.
void abrirnovoperiodo(const EntradasDoComplemento& e) {
    // Read from the shared worker record, which must already be positioned on e.funcionario.
    // Without a valid admission date there is no anniversary, and nothing is opened.
    const QDate admissao = dm2->funcionarios.field("funadm").asDate();
    if (!admissao.isValid() || admissao.month() != e.mes.month()) return;
    const int emp = atual().empresaatual;
    Comando periodos(
        "select feripa, ferfpa from fer where feremp=:emp and fercod=:cod order by feripa desc ");
    Dataset& q = periodos.p("emp", emp).p("cod", e.funcionario).abrir();
    const QDate inicio = primeirodia(e.mes), fim = ultimodiadomes(e.mes);
    // The whole list is searched for a period starting in the month before anything is inserted;
    // this keeps a repeated calculation from opening the same period twice.
    for (q.first(); !q.eof(); q.next()) {
        const QDate ipa = q.field("feripa").asDate();
        if (ipa >= inicio && ipa <= fim) return;
    }
    // Second pass over the same rows, newest period first; the first one ending in the month is
    // continued and the search stops.
    for (q.first(); !q.eof(); q.next()) {
        const QDate fpa = q.field("ferfpa").asDate();
        if (fpa.isValid() && fpa >= inicio && fpa <= fim) {
            // The new period starts the day after the old one ends and closes a year after that
            // end: 2024-05-14 gives 2024-05-15 to 2025-05-14.
            Comando("insert into fer (feremp, fercod, feripa, ferfpa, functa) values (:emp, :cod, :ipa, "
                    ":fpa, :cta) ")
                .p("emp", emp)
                .p("cod", e.funcionario)
                .p("ipa", fpa.addDays(1))
                .p("fpa", fpa.addMonths(12))
                .p("cta", dm2->funcionarios.field("functa").asString())
                .exec();
            return;
        }
    }
}

// Step 8: the dangerous-work premium of the complement.
Money valordepericulosidade(const EntradasDoComplemento& e) {
    const Money percentual = dm2->dados.field("funper").asMoney();
    Money premio;
    // With a last day before the 15th, or no percentage in the monthly data, the engine's general
    // routine decides the premium. From the 15th on it is derived from the items already in CAL.
    if (e.ultimodia.day() < 15 || percentual <= Money()) {
        valorpericulosidade(premio);
        return premio;
    }
    Comando itens(
        "select c.calpro, c.calval from CAL c where c.calemp=:emp and c.calcod=:cod and "
        "c.calmac=:mac and (select p.proper from pro p where p.empreg=(select e.empreg from "
        "emp e where e.empcod=c.calemp) and p.procod=c.calpro and p.procod<=8999)=1 and c.calesp=:esp ");
    Dataset& q = itens.p("emp", atual().empresaatual)
                     .p("cod", e.funcionario)
                     .p("mac", e.mes)
                     .p("esp", e.especielida)
                     .abrir();
    // Codes above 5000 count as deductions: an item of 300.00 and one of 50.00 coded above 5000
    // leave 250.00. A sum of zero or less yields no premium.
    Money soma;
    for (q.first(); !q.eof(); q.next())
        soma +=
            q.field("calpro").asInteger() > 5000 ? -q.field("calval").asMoney() : q.field("calval").asMoney();
    if (soma <= Money()) return Money();
    Comando empresa("select empppe from emp where empcod=:cod ");
    Dataset& emp = empresa.p("cod", atual().empresaatual).abrir();
    // This percentage comes from the worker's record, whereas the test at the top used the one in
    // the monthly data. With 30 percent and a sum of 1,000.00 the result is 30 x 1,000.00 / 100 =
    // 300.00.
    const Money funper = dm2->funcionarios.field("funper").asMoney();
    if (!emp.isEmpty() && emp.field("empppe").asInteger() == 1 && funper > Money())
        return funper.mul(soma, Rounding::HalfEven).div(Money::fromInt(100), Rounding::HalfUp, 2);
    // An establishment that does not average the premium by percentage: the items themselves are it.
    return soma;
}

// Uses the same month as both ends of the period, so the total covers that month alone, for the
// kind in especielida.
Money totaldomes(const EntradasDoComplemento& e, int item) {
    Money total;
    totalnoperiodo(e.especielida, item, total, e.mes, e.mes);
    return total;
}

// The quantity of an item the complement wrote (months of 4001 and 4006).
int quantidadeescrita(const EntradasDoComplemento& e, int item) {
    Comando q(
        "select coalesce (sum (calqtd), 0) as qtd from rco where calemp=:emp and calcod=:cod and calmac=:mac "
        "and calesp=:esp and calpro=:pro ");
    Dataset& d = q.p("emp", atual().empresaatual)
                     .p("cod", e.funcionario)
                     .p("mac", atual().competenciaatual)
                     .p("esp", e.especiegravada)
                     .p("pro", item)
                     .abrir();
    // An aggregate without grouping returns one row even when nothing matches, so no empty test is
    // needed. Money counts in ten-thousandths: 2.5 rounds to 3, held as 30000 units, and the
    // division gives 3.
    return int(d.field("qtd").asMoney().rounded(0, Rounding::HalfUp).units() / 10000);
}

// Step 13: the leave figures concluded in the database. They are recorded for the competence, where
// the complement's FGTS reads them (the termination month's own figures stay as its run left them).
void concluirafastamentos(const EntradasDoComplemento& e, Money diasafastado,
                          Money insalubridadeepericulosidade) {
    // The 13th-salary span starts at the later of the admission and 1 January of the last day's
    // year. Admitted 2022-08-10 and leaving 2024-05-20, it starts 2024-01-01; admitted 2024-03-04,
    // it starts on that day. Without a valid admission it shrinks to the last day.
    const QDate admissao = dm2->funcionarios.field("funadm").asDate();
    const QDate inicio13 =
        std::max(admissao.isValid() ? admissao : e.ultimodia, QDate(e.ultimodia.year(), 1, 1));
    int maternidade = 0, acidente = 0, doenca = 0, militar = 0, semdireito = 0;
    // Fills the counts by reference, and the argument order mixes causes and dates, so it must be
    // kept exactly. The accident and military counts go on to the procedure below.
    mesesafastadosporcausa(e.funcionario, maternidade, acidente, inicio13, e.ultimodia, doenca, militar,
                           semdireito);
    Comando perdidos("select perdidos from calc_mesesdecimo (:emp, :cod, :ini, :fim)");
    Dataset& pd = perdidos.p("emp", atual().empresaatual)
                      .p("cod", e.funcionario)
                      .p("ini", inicio13)
                      .p("fim", e.ultimodia)
                      .abrir();
    // Months written less months lost, for example 5 + 1 - 2 = 4. The quantities are read back
    // from rco, so this has to run after the rules and the sequence that write the items.
    const int fracao = quantidadeescrita(e, 4001) + quantidadeescrita(e, 4006) -
                       (pd.isEmpty() ? 0 : int(pd.field("perdidos").asInteger()));
    Dataset& d = dm2->dados;
    Dataset& emp = dm->empresas;
    Comando c(
        "execute procedure concluirafastamento (:emp_cod, :fun_cod, :meseano, :esp_cal, :diasafastado, "
        ":emp_sim, "
        ":emp_pcc, :fun_pag, :fun_con, :fun_cat, :fun_pcc, :fun_per, :fun_vat, "
        ":fun_pin, :fun_mob, :fun_pen, :fun_pva, :fun_anu, :fun_bie, :fun_tri, :fun_qui, :fun_tfu, :fun_dms, "
        ":fun_apo, :fun_com, :fun_vem, :fun_tcp, :fun_cta, :tom_tip, :res_cau, "
        ":res_fpd, :dme_sca, :dme_cme, :dme_spm, :dme_sfa, :dme_irf, :dme_udi, :ins_per, :fracaodecimo, "
        ":mesesacidente, :mesesmilitar, :fun_rpp); ");
    c.p("emp_cod", atual().empresaatual)
        .p("fun_cod", e.funcionario)
        .p("meseano", atual().competenciaatual)
        .p("esp_cal", e.especielida)
        .p("diasafastado", diasafastado)
        .p("emp_sim", int(emp.field("empsim").asInteger()))
        .p("emp_pcc", int(emp.field("emppcc").asInteger()))
        .p("fun_pag", int(d.field("funpag").asInteger()))
        .p("fun_con", int(dm2->funcionarios.field("funcon").asInteger()));
    // The parameter name is the column name with an underscore after its third letter: "funcat"
    // binds :fun_cat and "tomtip" binds :tom_tip. A column added here needs a placeholder spelled
    // that way in the call above.
    for (const char* coluna : {"funcat", "funpcc", "funvat", "funmob", "funanu", "funbie", "funtri",
                               "funqui", "funtfu", "fundms", "funapo", "funcom", "funvem", "funtcp",
                               "tomtip", "rescau", "resfpd", "dmesfa", "dmeirf", "dmeudi", "funrpp"}) {
        QString nome = QString::fromLatin1(coluna);
        nome = nome.left(3) + "_" + nome.mid(3);
        c.p(nome, int(d.field(coluna).asInteger()));
    }
    // Same naming scheme, but these columns are bound as Money so that their decimals survive;
    // moving one to the integer list would cut them off.
    for (const char* coluna : {"funper", "funpin", "funpen", "funpva", "dmesca", "dmecme", "dmespm"}) {
        QString nome = QString::fromLatin1(coluna);
        nome = nome.left(3) + "_" + nome.mid(3);
        c.p(nome, d.field(coluna).asMoney());
    }
    c.p("fun_cta", d.field("functa").asString())
        .p("ins_per", insalubridadeepericulosidade)
        .p("fracaodecimo", fracao)
        .p("mesesacidente", acidente)
        .p("mesesmilitar", militar)
        .exec();
}

} // namespace

// Runs the whole calculation for a worker whose monthly data and record are already loaded and
// refreshed. It opens no transaction of its own; executarcomplemento calls it inside one.
void calcularrescisaocomplementar(const EntradasDoComplemento& e) {
    const int emp = atual().empresaatual;
    abrirnovoperiodo(e);

    // Days of salary: from the admission when the worker was admitted in the month.
    const QDate admissao = dm2->funcionarios.field("funadm").asDate();
    const QDate saida = dm2->funcionarios.field("resafa").asDate();
    // Both ends count: admitted on the 10th and leaving on the 25th gives 15 + 1 = 16 days.
    // Someone admitted earlier and leaving on the 20th gets 20.
    const Money diastrabalhados = admissao.isValid() && admissao > e.mes
                                      ? Money::fromInt(admissao.daysTo(saida) + 1)
                                      : Money::fromInt(saida.day());
    Money diasafastado, afastamentodomes, diasmaternidade;
    // Fills three figures by reference; the sequence, the leave conclusion and the family
    // allowance use them further down.
    diasdeafastamento(diasafastado, afastamentodomes, diasmaternidade, e.mes);

    Money insalubridade;
    valorinsalubridade(insalubridade, 3, e.mes);
    // Clears the cmr rows of this worker, month and kind before the premium is worked out, so a
    // repeated calculation does not keep the earlier ones.
    Comando("delete from cmr where cmremp=:emp and cmrcod=:cod and cmrmac=:mac and cmresp=:esp ")
        .p("emp", emp)
        .p("cod", e.funcionario)
        .p("mac", e.mes)
        .p("esp", e.especielida)
        .exec();
    const Money periculosidade = valordepericulosidade(e);

    // Vacation (it answers the enjoyment days of the month), 13th salary, notice and indemnities.
    Comando ferias(
        "execute procedure resc_ferias (:emp, :cod, :mac, :esp, :grava, :avp, :afa, :cau, :apt, :api, "
        ":bcr, :per, :ipa, :con, :cmp) ");
    // The worked and indemnified figures are rounded to whole numbers for the procedure, so 7.5 is
    // passed as 8.
    Dataset& f = ferias.p("emp", emp)
                     .p("cod", e.funcionario)
                     .p("mac", e.mes)
                     .p("esp", e.especielida)
                     .p("grava", e.especiegravada)
                     .p("avp", e.aviso)
                     .p("afa", e.ultimodia)
                     .p("cau", e.causa)
                     .p("apt", int(e.trabalhados.rounded(0, Rounding::HalfUp).units() / 10000))
                     .p("api", int(e.indenizados.rounded(0, Rounding::HalfUp).units() / 10000))
                     .p("bcr", e.basecalculo)
                     .p("per", QVariant())
                     .p("ipa", QVariant(QDate()))
                     .p("con", int(dm2->funcionarios.field("funcon").asInteger()))
                     .p("cmp", atual().competenciaatual)
                     .abrir();
    // An empty answer counts as no enjoyment days. The value has to be read here because the
    // sequence below takes it as an argument.
    const Money diasdegozo = f.isEmpty() ? Money() : f.field("diasdegozo").asMoney();
    const int indenizados = int(e.indenizados.rounded(0, Rounding::HalfUp).units() / 10000);
    regra("resc_decimoterceiro", e,
          {{"afa", e.ultimodia},
           {"cau", e.causa},
           {"api", indenizados},
           {"basecalculo", quantia(e.basecalculo)}});
    regra("resc_aviso", e,
          {{"afa", e.ultimodia},
           {"cau", e.causa},
           {"api", indenizados},
           {"artigonono", e.artigo9},
           {"artigo479", e.artigo479},
           {"fimexp1", e.fimexperiencia1 ? 1 : 0},
           {"fimexp2", e.fimexperiencia2 ? 1 : 0},
           {"exp01", e.fimexp1},
           {"exp02", e.fimexp2},
           {"acordo", e.multafgts},
           {"basecalculo", quantia(e.basecalculo)}});

    // A negative number of enjoyment days is passed as zero.
    executarsequencia(e.especielida, e.especiegravada, e.funcionario, e.mes, e.ultimodia, diastrabalhados,
                      diasdegozo > Money() ? diasdegozo : Money(), diasafastado, afastamentodomes,
                      diasmaternidade);
    // Both premiums go to the procedure as one amount, in its ins_per parameter.
    concluirafastamentos(e, diasafastado, insalubridade + periculosidade);

    // Placed after the leave conclusion, whose recorded figures this rule reads.
    regra("resc_fgts", e,
          {{"cau", e.causa},
           {"mesanterior", e.fgtsmesanterior},
           {"recolherpedido", e.fgtspedido},
           {"saldo", quantia(e.saldofgts)},
           {"acordo", e.multafgts}});
    const int centro = int(dm2->funcionarios.field("funpcc").asInteger());
    calcularverbadigitada(emp, e.funcionario, 4046, e.mes, centro, e.especielida, e.especiegravada);
    // Maternity days count together with the worked days for the family allowance.
    calcularsalariofamilia(e.especielida, e.especiegravada, e.mes, diastrabalhados + diasmaternidade);

    // 30: the earnings (without the family allowance) below the deductions are lent to the worker.
    if (!calcularverbadigitada(emp, e.funcionario, 30, e.mes, centro, e.especielida, e.especiegravada)) {
        // Totals of 900.00 and 1,000.00 with an allowance of 50.00 give -150.00, which is recorded
        // as item 30 with 150.00. A typed item 30 takes precedence and skips this block.
        const Money saldo = totaldomes(e, 9003) - totaldomes(e, 9004) - totaldomes(e, 99);
        if (saldo < Money()) {
            const Money v = (-saldo).rounded(2, Rounding::HalfUp);
            gravarcalculo(emp, e.funcionario, 30, e.mes, centro, "", "", v, Money(), Money(), Money(),
                          e.especiegravada, 0, emp, "");
        }
    }
    // 5014: the payment of the complement is its net pay; never typed.
    const Money liquido = totaldomes(e, 9005);
    if (liquido > Money())
        gravarcalculo(emp, e.funcionario, 5014, e.mes, centro, "", "", liquido.rounded(2, Rounding::HalfUp),
                      Money(), Money(), Money(), e.especiegravada, 0, emp, "");
}

Money diferencasalarial(const Money& novo, const Money& anterior, int funpag, const Money& horasdomes) {
    if (funpag == 1)
        return novo.mul(horasdomes, Rounding::HalfEven) - anterior.mul(horasdomes, Rounding::HalfEven);
    return novo - anterior;
}

std::optional<RecusaDoComplemento> executarcomplemento(const PedidoDoComplemento& p,
                                                       const QDate& competencia) {
    const int emp = atual().empresaatual;
    const int cod = p.funcionario;
    // The commit is the last step, so a refusal or an exception on the way leaves with nothing
    // committed.
    WriteTransaction escrita(dm->zco);

    // The monthly data: the termination month's when missing, then always the competence's.
    if (Comando("select dmeemp from dme where dmeemp=:emp and dmecod=:cod and dmemac=:mac ")
            .p("emp", emp)
            .p("cod", cod)
            .p("mac", p.mesrescisao)
            .abrir()
            .isEmpty())
        carregardadosmensais(emp, cod, p.mesrescisao);
    carregardadosmensais(emp, cod, competencia);

    const char* const diasdomes =
        "select dmeudi, dmecme from dme where dmeemp=:emp and dmecod=:cod and dmemac=:mac ";
    // Checked again after the loading above, since the later steps depend on this row actually
    // being there.
    if (Comando(diasdomes).p("emp", emp).p("cod", cod).p("mac", p.mesrescisao).abrir().isEmpty())
        return RecusaDoComplemento{{"Dados Mensais da Rescisão Não Localizado", ""}, true};
    Comando consultacompetencia(diasdomes);
    Dataset& c = consultacompetencia.p("emp", emp).p("cod", cod).p("mac", competencia).abrir();
    // A missing row counts as zero days, which the test below refuses. Missing or non-positive
    // hours fall back to 220, so the hourly division cannot hit zero.
    const Money dias = c.isEmpty() ? Money() : c.field("dmeudi").asMoney();
    const Money horas = c.isEmpty() || c.field("dmecme").asMoney() <= Money() ? Money::fromInt(220)
                                                                              : c.field("dmecme").asMoney();
    // The per-day figures divide by the competence's days: without them nothing is calculated.
    if (dias <= Money())
        return RecusaDoComplemento{{"Dados Mensais da Competência Sem Dias, Verifique", ""}, false};

    // Going from 3,000.00 to 3,300.00 gives 300.00; with 30 days the daily figure is 10.00. This
    // difference, not the new salary, is what the calculation treats as the salary.
    const Money diferenca = p.novosalario - p.salarioanterior;
    // The single :mac binding serves both resmrc and the row's key, so it is the competence's row
    // that receives the difference. It also sets condition 95, on which the routing of the rules
    // to rco depends.
    Comando("update dme set dmesca=:sal, dmespm=:sal, dmesdm=:sal, dmespd=:spd, dmesph=:sph, "
            "               resmrc=:mac, resbcc=:bcc, resrcc=:rcc, ressrc=:src, resvrc=:vrc, "
            "               resprc=:prc, funcon=95, ncausa='RESCISAO COMPLEMENTAR' "
            "where dmeemp=:emp and dmecod=:cod and dmemac=:mac ")
        .p("sal", diferenca)
        .p("spd", diferenca.div(dias, Rounding::HalfUp, 2))
        .p("sph", p.funpag == 1 ? diferenca : diferenca.div(horas, Rounding::HalfEven))
        .p("mac", competencia)
        .p("bcc", p.basecalculo)
        .p("rcc", p.dissidio)
        .p("src", p.salarioanterior)
        .p("vrc", p.novosalario)
        .p("prc", p.pagamento)
        .p("emp", emp)
        .p("cod", cod)
        .exec();
    // The calculation reads its monthly data from this shared dataset and would otherwise still
    // see the values from before the update.
    dm2->dados.refresh();

    Comando("update fun set funtat=2, resbrc=:brc, resqrc=1, funcon=95, resmrc=:mrc, resc21=:c21, "
            "               resv21=:v21, resbcc=:bcc, resthq=:thq, rescfr=:cfr, resrcc=:rcc, resprc=:prc "
            "where funemp=:emp and funcod=:cod ")
        .p("brc", diferenca)
        .p("mrc", competencia)
        .p("c21", p.campo21)
        .p("v21", p.texto21)
        .p("bcc", p.basecalculo)
        .p("thq", p.quitacao)
        .p("cfr", p.codigofgts)
        .p("rcc", p.dissidio)
        .p("prc", p.pagamento)
        .p("emp", emp)
        .p("cod", cod)
        .exec();
    // The refresh makes condition 95 visible, and the locate puts the dataset back on this worker;
    // the steps below read its current record without checking whose it is.
    dm2->funcionarios.refresh();
    dm2->funcionarios.locate("funcod", {cod});

    // Removes earlier results from the competence onwards, not just in it: for 2024-06 the rows of
    // 2024-07 go too, while those of 2024-05 stay. Kind 1 is cleared in both tables, kind 7 in
    // CAL.
    for (const char* sql :
         {"delete from CAL where calemp=:emp and calcod=:cod and calmac>=:mac and calesp=1 ",
          "delete from CAL where calemp=:emp and calcod=:cod and calmac>=:mac and calesp=7 ",
          "delete from rco where calemp=:emp and calcod=:cod and calmac>=:mac and calesp=1 "})
        Comando(sql).p("emp", emp).p("cod", cod).p("mac", competencia).exec();

    // Comes after the deletion, so that what it records is not wiped, and before the items are
    // calculated. The condition passed is the refreshed one.
    gravarbases(1, cod, p.centro, competencia, 0, int(dm2->funcionarios.field("funcon").asInteger()), p.tipo,
                p.conta, p.nomecentro, p.tomador, 0, competencia);
    calcularrescisaocomplementar(p.calculo);

    // The termination month gets its own salary and condition back.
    Comando udi("select dmeudi from dme where dmeemp=:emp and dmecod=:cod and dmemac=:mac ");
    Dataset& u = udi.p("emp", emp).p("cod", cod).p("mac", p.mesrescisao).abrir();
    const Money diasrescisao = u.isEmpty() ? Money() : u.field("dmeudi").asMoney();
    // The daily figure uses the termination month's own days: 3,000.00 over 31 days gives 96.77.
    // With no days it is set to zero instead of dividing.
    Comando("update dme set dmesca=:sal, dmespm=:sal, dmesdm=:sal, dmespd=:spd, "
            "               funcon=83, ncausa='EM DESLIGAMENTO (CALCULADO)' "
            "where dmeemp=:emp and dmecod=:cod and dmemac=:mac ")
        .p("sal", p.salarioanterior)
        .p("spd", diasrescisao > Money() ? p.salarioanterior.div(diasrescisao, Rounding::HalfUp, 2) : Money())
        .p("emp", emp)
        .p("cod", cod)
        .p("mac", p.mesrescisao)
        .exec();

    // Must precede the copy below, otherwise the negative totals above 9005 would reach CAL as
    // well.
    Comando(
        "delete from rco where calemp=:emp and calcod=:cod and calmac=:mac and calpro>9005 and calesp=:esp "
        "and calval<0 ")
        .p("emp", emp)
        .p("cod", cod)
        .p("mac", competencia)
        .p("esp", 1)
        .exec();
    // The two column lists pair by position, so a column must be added at the same place in both.
    // The constant 7 stands where the source kind 1 would be and 0 where caltrg goes; rows with
    // calpro of zero or less are left behind.
    Comando("insert into CAL (calemp, calcod, calmac, calpro, calpcc, calesp, calnom, calccc, calncc, "
            "                 calref, calsre, calinc, calhrs, calqtd, calpct, calval, calmed, caldsr, "
            "                 calsal, calexc, caltip, calfgt, emppcc, caltrg, proemp, calirf, calcat, "
            "                 calfat, funtfu, funvem, espclc, tomtip, funcon, caliap, rescau, resfpd) "
            "select calemp, calcod, calmac, calpro, calpcc, 7, calnom, calccc, calncc, calref, calsre, "
            "       calinc, calhrs, calqtd, calpct, calval, calmed, caldsr, calsal, calexc, caltip, "
            "       calfgt, emppcc, 0, proemp, calirf, calcat, calfat, funtfu, funvem, espclc, tomtip, "
            "       funcon, caliap, rescau, resfpd from rco "
            "where calemp=:emp and calcod=:cod and calmac=:mac and calpro>0 and calesp=:esp ")
        .p("emp", emp)
        .p("cod", cod)
        .p("mac", competencia)
        .p("esp", 1)
        .exec();
    // Runs after the copy and asks for kind 7, the kind under which the rows have just been
    // stored.
    Comando("execute procedure sp_gravarrelatorio (:emp, :mac, :cod, :esp, :cnd) ")
        .p("emp", emp)
        .p("mac", competencia)
        .p("cod", cod)
        .p("esp", 7)
        .p("cnd", int(dm2->funcionarios.field("funcon").asInteger()))
        .exec();
    escrita.commit();
    // An empty optional tells the caller that the complement was calculated and committed; a
    // refusal carries its message instead.
    return std::nullopt;
}

// Undoes the competence's results in one write, so a failure on the way does not leave the worker
// half reset. It acts on the current company and does not check first that a complement exists.
void descalcularcomplemento(int funcionario, const QDate& competencia) {
    const int emp = atual().empresaatual;
    runWrite(dm->zco, [&] {
        Comando("delete from dme where dmeemp=:emp and dmecod=:cod and dmemac=:mac ")
            .p("emp", emp)
            .p("cod", funcionario)
            .p("mac", competencia)
            .exec();
        // The worker goes to condition 99 rather than 95, with the amounts and codes listed here
        // set to zero and the two dates bound as invalid dates to empty them.
        Comando("update fun set funtat=2, funcon=99, resbrc=:brc, resprc=:prc, resmrc=:mrc, resbcc=:bcc, "
                "               resthq=:thq, rescfr=:cfr, resrcc=:rcc "
                "where funemp=:emp and funcod=:cod ")
            .p("brc", Money())
            .p("prc", QVariant(QDate()))
            .p("mrc", QVariant(QDate()))
            .p("bcc", Money())
            .p("thq", 0)
            .p("cfr", 0)
            .p("rcc", 0)
            .p("emp", emp)
            .p("cod", funcionario)
            .exec();
        // Limited to the competence itself, unlike the deletion before a calculation, which also
        // reaches later months. Kinds other than 1, 4 and 7 stay in CAL.
        Comando(
            "delete from CAL where calemp=:emp and calcod=:cod and calmac=:mac and (calesp=1 or calesp=4 or "
            "calesp=7) ")
            .p("emp", emp)
            .p("cod", funcionario)
            .p("mac", competencia)
            .exec();
        // No filter on the kind here: whatever rco holds for the worker in this month goes.
        Comando("delete from rco where calemp=:emp and calcod=:cod and calmac=:mac ")
            .p("emp", emp)
            .p("cod", funcionario)
            .p("mac", competencia)
            .exec();
    });
}
