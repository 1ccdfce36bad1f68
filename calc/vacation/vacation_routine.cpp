#include "calc/vacation/vacation_routine.h"

#include "calc/engine/calculated_items.h"
#include "calc/engine/engine_totals.h"
#include "calc/engine/item_routines.h"
#include "frame/app/main_data_module.h"
#include "frame/app/second_data_module.h"
#include "frame/core/current_values.h"
#include "frame/data/dataset.h"
#include "frame/routines/date_routines.h"

namespace sqlferias {
QString excluirmediasdoperiodo() {
    return "delete from med where funemp=:emp and funcod=:cod and iniper=:ipa ";
}
QString excluirmediasdomes(bool comabono) {
    return QString(comabono
                       ? "delete from med where funemp=:emp and funcod=:cod and funmac=:mac and funesp<2 "
                       : "delete from med where funemp=:emp and funcod=:cod and funmac=:mac and funesp=1 ") +
           "and iniper=:ini and finper=:fin ";
}
QString calcularmedias() {
    return "select * from calcularmedias (:emp_cod, :fun_cod, :meseano, :esp_cal, :mediaferias, "
           ":mediadecimo, :mediaaviso, :fer_ipa, :fer_fpa, :fun_adm, :dme_mme, :provisao, :fun_ftr, "
           ":dme_sph, :dme_spm, :fer_per, :gravar) ";
}
QString excluiritensdoperiodo() {
    return "delete from cal "
           "where calemp=:emp and calcod=:cod and calmac=:mac and calesp=:esp "
           "      and ferper=:per and feripa=:ipa ";
}
QString proximoperiodo() {
    return "select feripa from fer "
           "where feremp=:emp and fercod=:cod and feripa>:mac and fersta<>9 "
           "order by feremp, fercod, feripa ";
}
QString gravardecimo() {
    return "update or insert into dte (dteemp, dtecod, dteano, dteman, dtevan) values "
           "(:emp, :cod, :aca, :man, :van) matching (dteemp, dtecod, dteano) ";
}
QString faixasdegratificacao() {
    return "select * from tfe where tfeemp=:emp and tfesin=:sin and tfemac=:mac ";
}
QString outrosdigitados() {
    return "select digemp, digmac, digcod, digesp, digpro, digpcc, digqtd, dighrs, digval, digref, dignom, "
           "digpct, diginc, dignpc from dig where digemp=:emp and digcod=:cod and digmac=:mac and "
           "digesp=:esp "
           "and digpro not in (9, 13, 20, 37, 38, 45, 69, 75, 76, 77, 78, 5001, 5002, 5003, 5004, 5010, "
           "5017, 5022) "
           "order by digpro ";
}
QString terco() {
    return "select fn_tercodeferias (:base, :pct) as terco from rdb$database ";
}
QString valordaverba() {
    return "select proval, propct from pro where empreg=:emp and procod=:pro ";
}
QString gravargozo() {
    return "update or insert into fergozo (feremp, fercod, functa, feripa, ferfpa, ferigo, ferfgo, ferabo, "
           "ferdte, "
           "cfrfed, cfrpag, cfrmac, cfrd69, cfrv69, cfrv20, cfrd09, cfrv09, cfrd13, cfrv13, cfrd75, cfrv75, "
           "cfrd77, "
           "cfrv77, cfrv37, cfrv38, cfrv76, cfrv78, cfr510, cfr517, cfrvba, cfrdiv, cfrvdi, cfrvli, cfrvld, "
           "ferddd, "
           "ferefe, ferfgi, cfrgfe, mediaf, mediad, ferspm, ferper, funrfe) "
           "values (:feremp, :fercod, :functa, :feripa, :ferfpa, :ferigo, :ferfgo, :ferabo, :ferdte, "
           ":cfrfed, :cfrpag, :cfrmac, :cfrd69, :cfrv69, :cfrv20, :cfrd09, :cfrv09, :cfrd13, :cfrv13, "
           ":cfrd75, "
           ":cfrv75, :cfrd77, :cfrv77, :cfrv37, :cfrv38, :cfrv76, :cfrv78, :cfr510, :cfr517, :cfrvba, "
           ":cfrdiv, "
           ":cfrvdi, :cfrvli, :cfrvld, :ferddd, :ferefe, :ferfgi, :cfrgfe, :mediaf, :mediad, :ferspm, "
           ":ferper, "
           ":funrfe) "
           "matching (feremp, fercod, feripa, ferper) ";
}
// The period is part of the match: a second enjoyment period has its own row beside the first one's,
// which undoing the first period looks for.
QString gravareventodeferias() {
    return "update or insert into efer (empreg, fercod, feripa, ferfpa, ferper, ferigo, ferfgo, "
           "ferabo, ferdte, ferefe, ativo) "
           "values (:empreg, :fercod, :feripa, :ferfpa, :ferper, :ferigo, :ferfgo, :ferabo, "
           ":ferdte, :ferefe, :ativo) "
           "matching (empreg, fercod, feripa, ferper, ativo) ";
}
QString marcarferias(bool nacompetencia) {
    return QString(nacompetencia ? "update fun set funtat=2, funsfe=1, funsit=0 "
                                 : "update fun set funtat=2, funsfe=0 ") +
           "where funemp=:emp and funcod=:cod ";
}
QString marcarferiasnomes(bool nacompetencia) {
    return nacompetencia ? "update dme set funsfe=1 where dmeemp=:emp and dmecod=:cod and dmemac=:mac "
                         : "update dme set funsfe=0 where dmeemp=:emp and dmecod=:cod and dmemac=:mac ";
}
QString deducaodedependentes() {
    return "update cal set ferper=:ferper, feripa=:feripa "
           "where calemp=:emp and calcod=:cod and calmac=:mac and calpro=9048 and "
           "      calesp=:esp and ferper=:per and feripa=:ipa ";
}
QString basenegativa() {
    return "select first 1 calemp from CAL "
           "where calemp=:emp and calcod=:cod and calmac=:mac and calpro>9005 and calesp=:esp "
           "      and calval<0 and ferper=:per and feripa=:ipa ";
}
QString excluirbasesnegativas() {
    return "delete from CAL "
           "where calemp=:emp and calcod=:cod and calmac=:mac and calpro>9005 "
           "      and calesp=:esp and calval<0 and ferper=:per and feripa=:ipa ";
}
} // namespace sqlferias

Money valordosdias(Money valor, Money diasdomes, Money dias) {
    if (diasdomes.isZero()) return Money();
    // value (units) x days (units) / days of month (units) gives units; cents are that over 100.
    const __int128 numerador = static_cast<__int128>(valor.units()) * dias.units();
    const __int128 denominador = static_cast<__int128>(diasdomes.units()) * 100;
    __int128 centavos = numerador / denominador;
    const __int128 resto = numerador % denominador;
    const __int128 dobro = (resto < 0 ? -resto : resto) * 2;
    const __int128 base = denominador < 0 ? -denominador : denominador;
    if (dobro >= base) centavos += ((numerador < 0) != (denominador < 0)) ? -1 : 1;
    return Money::fromCents(static_cast<qint64>(centavos));
}


namespace {
const Money cem = Money::fromInt(100);

QString dias(Money d) {
    return d.format(",0.00");
}

struct Periodo {
    const EntradasDasFerias& e;
    int especie = 3;

    void gravar(int item, const QString& nome, const QString& referencia, const QString& sufixo, Money valor,
                Money percentual = Money(), int tipo = 0, Money quantidade = Money(), Money horas = Money(),
                int centro = -1) const {
        gravarcalculoperiodo(e.empresa, e.funcionario, e.periodo, e.mes, e.inicioaquisitivo, item,
                             centro < 0 ? e.funpcc : centro, referencia, sufixo, valor, horas, quantidade,
                             percentual, especie, tipo, e.empresa, nome);
    }
    // A typed entry of the item for the period, written by the writers; its value read back.
    bool digitado(int item, Money& valor) const {
        if (!calcularverbadigitadaperiodo(e.empresa, e.funcionario, item, e.mes, e.inicioaquisitivo, e.funpcc,
                                          especie, especie, e.periodo))
            return false;
        valor = total(item);
        return true;
    }
    Money total(int item) const {
        Money t;
        totalnoperiodoferias(especie, item, e.periodo, e.mes, e.mes, e.inicioaquisitivo, t);
        return t;
    }
    void executar(const QString& sql,
                  std::initializer_list<std::pair<const char*, QVariant>> parametros) const {
        Dataset q(dm->zco);
        q.setSql(sql);
        for (const auto& [nome, valor] : parametros)
            q.setParam(nome, valor);
        q.exec();
    }
};

QVariant v(Money m) {
    return QVariant::fromValue(m);
}

// The third of a source item (37 from 9, 38 from 13, 76 from 75, 78 from 77).
Money terco(const Periodo& p, int item, const char* nome, Money fonte, bool lerdevolta, int fonteitem,
            bool referenciacomsinal) {
    Money valor;
    if (p.digitado(item, valor)) return valor;
    if (fonte <= Money() && lerdevolta) fonte = p.total(fonteitem);
    if (fonte <= Money()) return Money();
    Money percentual;
    percentualdaverba(item, percentual);
    Dataset q(dm->zco);
    q.setSql(sqlferias::terco());
    q.setParam("base", v(fonte));
    q.setParam("pct", v(percentual));
    q.open();
    valor = q.field("terco").asMoney();
    p.gravar(item, nome, dias(percentual) + (referenciacomsinal ? "%" : ""), "%", valor, percentual);
    return valor;
}
} // namespace

void mediasdeferias(const EntradasDasFerias& e) {
    const Periodo p{e};
    const QVariant emp = e.empresa, cod = e.funcionario;

    // 1 to 3: the averages of the period.
    if (e.periodo == 1)
        p.executar(sqlferias::excluirmediasdoperiodo(),
                   {{"emp", emp}, {"cod", cod}, {"ipa", e.inicioaquisitivo}});
    Money mediaferias, mediadecimo;
    if (e.dmemed == 1) {
        if (e.mediaferiasinformada > Money() && e.mediadecimoinformada > Money()) {
            mediaferias = e.mediaferiasinformada;
            mediadecimo = e.adiantamentodecimo == 1 ? e.mediadecimoinformada : Money();
        } else {
            Dataset q(dm->zco);
            q.setSql(sqlferias::calcularmedias());
            q.setParam("emp_cod", e.empresa);
            q.setParam("fun_cod", e.funcionario);
            q.setParam("meseano", e.mes);
            q.setParam("esp_cal", 3);
            q.setParam("mediaferias", e.mediaferiasinformada > Money() ? 0 : 1);
            q.setParam("mediadecimo",
                       e.adiantamentodecimo == 1 && !(e.mediadecimoinformada > Money()) ? 1 : 0);
            q.setParam("mediaaviso", 0);
            q.setParam("fer_ipa", e.inicioaquisitivo);
            q.setParam("fer_fpa", e.fimaquisitivo);
            q.setParam("fun_adm", e.admissao);
            q.setParam("dme_mme", e.dmemme);
            q.setParam("provisao", 0);
            q.setParam("fun_ftr", e.funftr);
            q.setParam("dme_sph", v(e.dmesph));
            q.setParam("dme_spm", v(e.dmespm));
            q.setParam("fer_per", e.periodo);
            q.setParam("gravar", 1);
            q.open();
            if (!q.isEmpty()) {
                mediaferias = e.mediaferiasinformada > Money() ? e.mediaferiasinformada
                                                               : q.field("valormediaferias").asMoney();
                mediadecimo = e.mediadecimoinformada > Money() ? e.mediadecimoinformada
                                                               : q.field("valormediadecimo").asMoney();
            }
        }
    } else {
        p.executar(sqlferias::excluirmediasdomes(e.diasdeabono > Money()),
                   {{"emp", emp},
                    {"cod", cod},
                    {"mac", primeirodiadomes(e.iniciogozo)},
                    {"ini", e.inicioaquisitivo},
                    {"fin", e.fimaquisitivo}});
    }

    // 4 and 5.
    Money diasgozo = e.diasgozo;
    if (e.diaslicenca > Money()) diasgozo -= e.diaslicenca;
    p.executar(sqlferias::excluiritensdoperiodo(), {{"emp", emp},
                                                    {"cod", cod},
                                                    {"mac", e.mes},
                                                    {"esp", 3},
                                                    {"per", e.periodo},
                                                    {"ipa", e.inicioaquisitivo}});
    // 6.
    gravarbases(3, e.funcionario, e.funpcc, e.mes, 0, e.funcon, e.funtfu, e.functa, e.centro, e.tomtip,
                e.periodo, e.inicioaquisitivo);

    // 7: days owed in double, past the last day on which the vacation could be enjoyed.
    Money diasdobro, abonodobro;
    if (e.pagamentoemdobro == 1) {
        Dataset q(dm->zco);
        q.setSql(sqlferias::proximoperiodo());
        q.setParam("emp", e.empresa);
        q.setParam("cod", e.funcionario);
        q.setParam("mac", e.inicioaquisitivo);
        q.open();
        const QDate limite = q.isEmpty() ? fimdoprazo(e.inicioaquisitivo, 24)
                                         : fimdoprazo(q.field("feripa").asDate(), 12);
        const qint64 abono = e.diasdeabono > Money() ? e.diasdeabono.units() / Money::kUnit : 0;
        const QDate fim = e.fimgozo.addDays(abono);
        if (!(limite > fim)) {
            if (limite >= e.iniciogozo) {
                diasdobro = limite < e.fimgozo ? Money::fromInt(limite.daysTo(e.fimgozo)) : Money();
                if (fim > limite) abonodobro = Money::fromInt(limite.daysTo(fim)) - diasdobro;
            } else {
                diasdobro = diasgozo;
                abonodobro = e.diasdeabono;
            }
        }
    }

    // 8 to 10.
    Money base = e.funpag == 1 ? e.dmeudi.mul(e.dmespd, Rounding::HalfUp, 2) : e.dmespm;
    const Money salario = e.dmespm;
    Money v69;
    if (!p.digitado(69, v69) && e.licencaremunerada == 1 && e.diaslicenca > Money()) {
        v69 = valordosdias(salario, e.dmeudi, e.diaslicenca);
        p.gravar(69, "LICENCA REMUNERADA", dias(e.diaslicenca), "D", v69);
    }
    Money insalubridade, periculosidade;
    valorinsalubridade(insalubridade, 3, e.mes);
    valorpericulosidade(periculosidade);
    base += insalubridade + periculosidade;

    // 11: the advance of the 13th salary.
    Money v20;
    if (e.adiantamentodecimo == 1) {
        if (!p.digitado(20, v20)) {
            v20 = (salario + insalubridade + periculosidade + mediadecimo)
                      .div(Money::fromInt(2), Rounding::HalfUp, 2);
            p.gravar(20, "ANTECIPACAO 13-SALARIO", "50,00", "%", v20);
        }
        p.executar(sqlferias::gravardecimo(),
                   {{"emp", emp}, {"cod", cod}, {"aca", e.mes.year()}, {"man", e.mes}, {"van", v(v20)}});
    }

    // 12: the vacation pay.
    Money v09;
    if (p.digitado(9, v09)) {
        base = diasgozo.isZero() ? base : valordosdias(v09, diasgozo, e.dmeudi);
        if (base < e.pisocategoria) base = e.pisocategoria;
    } else {
        base += mediaferias;
        if (base < e.pisocategoria) base = e.pisocategoria;
        v09 = valordosdias(base, e.dmeudi, diasgozo);
        p.gravar(9, "FERIAS", dias(diasgozo), "D", v09);
    }
    // 13 and 14: sold days and the days in double.
    Money v13, v75, v77;
    if (!p.digitado(13, v13) && e.diasdeabono > Money()) {
        v13 = valordosdias(base, e.dmeudi, e.diasdeabono);
        p.gravar(13, "ABONO DE FERIAS", dias(e.diasdeabono), "D", v13);
    }
    if (!p.digitado(75, v75) && diasdobro > Money()) {
        v75 = valordosdias(base, e.dmeudi, diasdobro);
        p.gravar(75, "FERIAS (EM DOBRO)", dias(diasdobro), "D", v75);
    }
    if (!p.digitado(77, v77) && abonodobro > Money()) {
        v77 = valordosdias(base, e.dmeudi, abonodobro);
        p.gravar(77, "ABONO DE FERIAS (DOBRO)", dias(abonodobro), "D", v77);
    }
    // 15: the thirds.
    const Money v37 = terco(p, 37, "1/3 DE FERIAS", v09, false, 9, false);
    const Money v38 = terco(p, 38, "1/3 ABONO DE FERIAS", v13, true, 13, false);
    const Money v76 = terco(p, 76, "1/3 FERIAS (EM DOBRO)", v75, true, 75, false);
    const Money v78 = terco(p, 78, "1/3 FERIAS ABONO (DOBRO)", v77, true, 77, true);

    // 16: the union's vacation bonus, by the absences of the period.
    Money v45;
    if (!p.digitado(45, v45)) {
        Dataset q(dm->zco);
        q.setSql(sqlferias::faixasdegratificacao());
        q.setParam("emp", e.empresa);
        q.setParam("sin", e.funsin);
        q.setParam("mac", atual().competenciaatual);
        q.open();
        Money percentual;
        for (q.first(); !q.eof(); q.next())
            if (!(q.field("tfeval").asMoney() < e.diasfaltas)) {
                percentual = q.field("tfeper").asMoney();
                break;
            }
        if (percentual > Money()) {
            v45 = salario.mul(percentual, Rounding::HalfEven).div(cem, Rounding::HalfUp, 2);
            p.gravar(45, "GRATIFICACAO NAS FERIAS", dias(percentual), "%", v45, percentual);
        }
    }

    // 17: the worker's other typed vacation entries.
    {
        Dataset d(dm->zco);
        d.setSql(sqlferias::outrosdigitados());
        d.setParam("emp", e.empresa);
        d.setParam("cod", e.funcionario);
        d.setParam("mac", e.mes);
        d.setParam("esp", 3);
        d.open();
        Dataset verba(dm->zco);
        verba.setSql(sqlferias::valordaverba());
        for (d.first(); !d.eof(); d.next()) {
            const int item = int(d.field("digpro").asInteger());
            verba.setParam("emp", atual().empregadoratual);
            verba.setParam("pro", item);
            verba.open();
            const Money fixo = verba.isEmpty() ? Money() : verba.field("proval").asMoney();
            const Money percentual = verba.isEmpty() ? Money() : verba.field("propct").asMoney();
            verba.close();
            const Money quantidade = d.field("digqtd").asMoney();
            const Money horas = d.field("dighrs").asMoney();
            const Money digitado = d.field("digval").asMoney();
            QString referencia, sufixo;
            Money valor;
            if (quantidade > Money()) {
                referencia = dias(quantidade);
                if (fixo > Money()) {
                    sufixo = "Q";
                    valor = fixo.mul(quantidade, Rounding::HalfUp, 2);
                } else {
                    sufixo = "D";
                    valor = e.dmespd.mul(quantidade, Rounding::HalfUp, 2);
                }
            } else if (horas > Money()) {
                const Money inteiras = horas.truncated(0);
                const Money minutos = (horas - inteiras)
                                          .mul(Money::fromInt(60), Rounding::HalfEven)
                                          .div(cem, Rounding::HalfEven);
                referencia = dias(inteiras + minutos);
                sufixo = "H";
                valor = horas.mul(e.dmesph, Rounding::HalfUp, 2);
            } else if (digitado > Money()) {
                referencia = dias(Money());
                sufixo = "$";
                valor = digitado.rounded(2, Rounding::HalfUp);
            }
            const QString ref = d.field("digref").asString().trimmed();
            if (!ref.isEmpty()) {
                referencia = ref;
                sufixo.clear();
            }
            if (valor > Money())
                p.gravar(item, d.field("dignom").asString(), referencia, sufixo, valor, percentual, 1,
                         quantidade, horas, int(d.field("digpcc").asInteger()));
        }
    }

    // 18: contributions and taxes of the vacation, by the engine's routines.
    calcularinss(3, 3, e.periodo, e.mes, e.inicioaquisitivo);
    calcularinssdecimo(3, 3, e.periodo, e.mes, e.inicioaquisitivo);
    calcularconfederativa(3, 3, e.periodo, e.mes, e.inicioaquisitivo);
    calcularpensao(3, 3, e.periodo, e.mes, e.inicioaquisitivo);
    calcularirfferias(3, 3, e.periodo, e.mes, e.inicioaquisitivo);
    calcularirfdecimo(3, 3, e.periodo, e.mes, e.inicioaquisitivo);

    // 19: the enjoyment row and its eSocial copy.
    const Money t510 = p.total(5010), t517 = p.total(5017), liquido = p.total(9005);
    const Money diasdomes = Money::fromInt(ultimodiadomes(e.iniciogozo).day());
    {
        Dataset q(dm->zco);
        q.setSql(sqlferias::gravargozo());
        q.setParam("feremp", e.empresa);
        q.setParam("fercod", e.funcionario);
        q.setParam("functa", e.functa);
        q.setParam("feripa", e.inicioaquisitivo);
        q.setParam("ferfpa", e.fimaquisitivo);
        q.setParam("ferigo", e.iniciogozo);
        q.setParam("ferfgo", e.fimgozo);
        q.setParam("ferabo", v(e.diasdeabono));
        q.setParam("ferdte", e.adiantamentodecimo);
        q.setParam("cfrfed", e.pagamentoemdobro);
        q.setParam("cfrpag", e.pagamento);
        q.setParam("cfrmac", e.mes);
        q.setParam("cfrd69", v(e.diaslicenca));
        q.setParam("cfrv69", v(v69));
        q.setParam("cfrv20", v(v20));
        q.setParam("cfrd09", v(diasgozo));
        q.setParam("cfrv09", v(v09));
        q.setParam("cfrd13", v(e.diasdeabono));
        q.setParam("cfrv13", v(v13));
        q.setParam("cfrd75", v(diasdobro));
        q.setParam("cfrv75", v(v75));
        q.setParam("cfrd77", v(abonodobro));
        q.setParam("cfrv77", v(v77));
        q.setParam("cfrv37", v(v37));
        q.setParam("cfrv38", v(v38));
        q.setParam("cfrv76", v(v76));
        q.setParam("cfrv78", v(v78));
        q.setParam("cfr510", v(t510));
        q.setParam("cfr517", v(t517));
        q.setParam("cfrvba", v(base));
        q.setParam("cfrdiv", v(diasdomes));
        q.setParam("cfrvdi", v(base.div(diasdomes, Rounding::HalfEven)));
        q.setParam("cfrvli", v(liquido - v20 - v45));
        q.setParam(
            "cfrvld",
            v(e.diastotais.isZero() ? Money() : (liquido - v20).div(e.diastotais, Rounding::HalfEven)));
        q.setParam("ferddd", v(e.diasfaltas));
        q.setParam("ferefe", e.licencaremunerada);
        q.setParam("ferfgi", e.fimgozoferiados);
        q.setParam("cfrgfe", e.periodo == 1 ? v(v45) : QVariant());
        q.setParam("mediaf", v(e.mediaferiasinformada));
        q.setParam("mediad", v(e.mediadecimoinformada));
        q.setParam("ferspm", v(e.dmespm));
        q.setParam("ferper", e.periodo);
        q.setParam("funrfe", e.funrfe);
        q.exec();

        q.setSql(sqlferias::gravareventodeferias());
        q.setParam("empreg", atual().empregadoratual);
        q.setParam("fercod", e.funcionario);
        q.setParam("feripa", e.inicioaquisitivo);
        q.setParam("ferfpa", e.fimaquisitivo);
        q.setParam("ferper", e.periodo);
        q.setParam("ferigo", e.iniciogozo);
        q.setParam("ferfgo", e.fimgozo);
        q.setParam("ferabo", v(e.diasdeabono));
        q.setParam("ferdte", e.adiantamentodecimo);
        q.setParam("ferefe", e.licencaremunerada);
        q.setParam("ativo", 1);
        q.exec();
    }

    // 20: the worker on vacation in the registry and the monthly data.
    const bool nacompetencia = e.mes == atual().competenciaatual;
    p.executar(sqlferias::marcarferias(nacompetencia && e.mes == e.funmac), {{"emp", emp}, {"cod", cod}});
    p.executar(sqlferias::marcarferiasnomes(nacompetencia), {{"emp", emp}, {"cod", cod}, {"mac", e.mes}});

    // 21: the dependants' deduction the database wrote without a period.
    p.executar(sqlferias::deducaodedependentes(), {{"ferper", e.periodo},
                                                   {"feripa", e.inicioaquisitivo},
                                                   {"emp", emp},
                                                   {"cod", cod},
                                                   {"mac", e.mes},
                                                   {"esp", 3},
                                                   {"per", 0},
                                                   {"ipa", e.mes}});

    // 22: negative bases are dropped.
    Dataset q(dm->zco);
    q.setSql(sqlferias::basenegativa());
    const std::initializer_list<std::pair<const char*, QVariant>> chave = {
        {"emp", emp}, {"cod", cod},       {"mac", e.mes},
        {"esp", 3},   {"per", e.periodo}, {"ipa", e.inicioaquisitivo}};
    for (const auto& [nome, valor] : chave)
        q.setParam(nome, valor);
    q.open();
    if (!q.isEmpty()) p.executar(sqlferias::excluirbasesnegativas(), chave);
}
