/*
 * Turns the workbench's lists into the printed lines of the provision reports. The monthly and
 * balance builders move the current centre and worker of the live lists, let the signals load that
 * worker's figures, and add them into a centre sum and then a company sum; a guard puts the
 * position back at the end. The summary walks the centres too but totals spr with its own queries,
 * while the consistency lines read a list that must already be open. The last three functions wrap
 * the lines in a report object with its titles and name, and take the options from the lists.
 */
#include "reports/payroll/provisions/provision_reports.h"

#include "frame/data/dataset.h"
#include "frame/report/report_data.h"
#include "frame/routines/date_routines.h"
#include "reports/payroll/provisions/provision_lists.h"

namespace {

QString v(const Money& m) {
    return m.format(",0.00");
}
// Cuts a negative amount to zero: -300 gives 0 and 300 stays 300.
Money positivo(const Money& m) {
    return m.isNegative() ? Money() : m;
}

// s[k - 1] adds up column sprk. The monthly report keeps value, INSS and FGTS in s[2] to s[4]; the
// balance report fills all six, provision in s[0] to s[2] and balance in s[3] to s[5]. pago holds
// value, INSS and FGTS as positive amounts.
struct Somas {
    Money s[6];
    Money pago[3];
    void somar(const Somas& o) {
        for (int i = 0; i < 6; ++i)
            s[i] += o.s[i];
        for (int i = 0; i < 3; ++i)
            pago[i] += o.pago[i];
    }
    Money totalpago() const { return pago[0] + pago[1] + pago[2]; }
};

// The kinds used here are H for titles, C for a centre heading, D for a detail, P for a payment, T
// for a total and S for a spacer. The pairs give a value slot, counted from zero, and its text.
LinhaDoRelatorio linha(const QString& tipo, const QString& texto, std::initializer_list<std::pair<int, QString>> vs = {}) {
    return linhadorelatorio(tipo, texto, vs);
}

LinhaDoRelatorio titulos(const QStringList& t) {
    LinhaDoRelatorio l;
    l.tipo = "H";
    l.texto = t.value(0);
    // The first title is the line's text, so title i goes to slot i - 1. The nine titles of the
    // balance report fill the text and exactly eight slots.
    for (int i = 1; i < t.size() && i <= 8; ++i)
        l.valores[size_t(i - 1)] = t[i];
    return l;
}

// The centres the report walks: every listed one, or the current one only.
QList<int> centrosdorelatorio(const ListasDaProvisao& l, bool umcentro) {
    QList<int> rows;
    // No centres gives no rows; the builders then skip their walk and can still print company
    // totals of zero.
    if (!l.centro.isOpen() || l.centro.isEmpty()) return rows;
    if (umcentro) return {l.centro.row()};
    for (int r = 0; r < l.centro.recordCount(); ++r)
        rows << r;
    return rows;
}

bool temfuncionarios(const ListasDaProvisao& l) {
    return l.funcionarios.isOpen() && !l.funcionarios.isEmpty();
}

// Leaves the lists on the centre that was current and its first worker.
struct Retorno {
    ListasDaProvisao& l;
    int centro;
    explicit Retorno(ListasDaProvisao& listas) : l(listas), centro(listas.centro.row()) {}
    // Runs on each way out of a builder, an exception included. The centre is set first because
    // moving it reloads the workers, and the first worker can be chosen only after that. The
    // bounds are checked in case the list was closed or became shorter.
    ~Retorno() {
        if (l.centro.isOpen() && centro >= 0 && centro < l.centro.recordCount()) l.centro.setRow(centro);
        if (temfuncionarios(l)) l.funcionarios.setRow(0);
    }
};

QString valorou(const Field& f, bool dinheiro) {
    return dinheiro ? v(f.asMoney()) : f.asString();
}

} // namespace

// The order has to match the slots the line builders fill. Whole vacation has one column more, the
// period, placed before the reference, which is why its amounts sit one slot further right.
QStringList titulosdorelatorio(int opcao, int tipo) {
    if (tipo == 2) return {"Funcionário", "Saldo Anter.", "Valor", "13º Antec.", "INSS", "FGTS", "Valor", "INSS", "FGTS"};
    QStringList t = {"Funcionário"};
    if (opcao == 0 && tipo == 0) t << "Período";
    t << (tipo == 0 ? QStringList{"Referência", "Base"} : QStringList{"Saldo Anterior", "Saldo Atual"});
    t << QStringList{"Valor", "INSS", "FGTS"};
    return t;
}

QList<LinhaDoRelatorio> linhasdaprovisaomensal(ListasDaProvisao& listas, const CentrosDaProvisao& c) {
    const int opcao = listas.opcoes.opcao, tipo = listas.opcoes.tipo;
    const bool vacmensal = opcao == 0 && tipo == 1;
    const bool integralferias = opcao == 0 && tipo == 0;
    // spr1 to spr5 go to slots base to base + 4, so the value in spr3 lands in slot 3 for whole
    // vacation and in slot 2 otherwise.
    const int base = integralferias ? 1 : 0; // the period takes the first column
    const QStringList t = titulosdorelatorio(opcao, tipo);
    QList<LinhaDoRelatorio> linhas;
    Somas empresa;
    Retorno retorno(listas);
    for (int r : centrosdorelatorio(listas, c.umcentro)) {
        listas.centro.setRow(r);
        // Tested after the centre has moved, since the workers then belong to it. A centre without
        // workers gets neither heading nor totals.
        const bool bandas = !c.primeironivel && temfuncionarios(listas);
        if (bandas) {
            LinhaDoRelatorio cc = linha("C", listas.centro.field("pccnom").asString());
            cc.novapagina = true;
            linhas << cc << titulos(t);
        }
        Somas centro;
        QString anterior;
        // The condition is evaluated again on each pass because the lists are live. setRow on the
        // worker makes the signal load his provision and payment lists, so they may be read only
        // after it.
        for (int w = 0; temfuncionarios(listas) && w < listas.funcionarios.recordCount(); ++w) {
            listas.funcionarios.setRow(w);
            const Dataset& p = listas.provisao;
            const QString nome = listas.funcionarios.field("funnom").asString();
            for (int i = 0; p.isOpen() && i < p.recordCount(); ++i) {
                // The name is printed on the first of a worker's rows and left blank on the
                // following ones.
                LinhaDoRelatorio d = linha("D", nome == anterior ? QString() : nome);
                anterior = nome;
                // Reads a column of row i directly, leaving the current row of the provision list
                // where it is.
                const auto campo = [&](const QString& n) { return Field(&p, p.columnIndex(n), i); };
                if (integralferias) d.valores[0] = campo("spr6").asDate().toString("dd/MM/yyyy");
                d.valores[size_t(base)] = valorou(campo("spr1"), tipo != 0);
                d.valores[size_t(base + 1)] = v(campo("spr2").asMoney());
                for (int k = 3; k <= 5; ++k) {
                    const Money m = campo(QString("spr%1").arg(k)).asMoney();
                    d.valores[size_t(base + k - 1)] = v(m);
                    centro.s[k - 1] += m;
                }
                // Only monthly vacation totals its first two columns, which there are the earlier
                // and the current balance. Other cases leave s[0] and s[1] at zero.
                if (vacmensal) {
                    centro.s[0] += campo("spr1").asMoney();
                    centro.s[1] += campo("spr2").asMoney();
                }
                linhas << d;
            }
            // What was paid in the month; a balance above the provision pays nothing.
            Money pago[3];
            if (opcao == 0) {
                const Dataset& f = listas.feriasou13;
                // The sum from CAL only tells that something was paid; the amount comes from the
                // balances below.
                if (f.isOpen() && !f.isEmpty() && f.field("valor").asMoney() > Money()) {
                    Dataset q(listas.conexao());
                    // A query of its own is needed because the list rows of kinds 0 and 1 do not
                    // carry the sfesal, ifesal and ffesal balances.
                    q.setSql("select sfeatu, ifeatu, ffeatu, sfesal, ifesal, ffesal from spr where "
                             "spremp=:emp and sprcod=:cod and sprmac=:mac and sprpcc=:pcc ");
                    q.setParam("emp", listas.empresa);
                    q.setParam("cod", int(listas.funcionarios.field("funcod").asInteger()));
                    q.setParam("mac", listas.mes);
                    q.setParam("pcc", int(listas.funcionarios.field("funpcc").asInteger()));
                    q.open();
                    if (!q.isEmpty()) {
                        // Paid is the balance before payment minus the balance left: 1000 less 700
                        // gives 300, while 700 less 1000 gives 0. Each of the three parts is cut
                        // at zero by itself.
                        pago[0] = positivo(q.field("sfeatu").asMoney() - q.field("sfesal").asMoney());
                        pago[1] = positivo(q.field("ifeatu").asMoney() - q.field("ifesal").asMoney());
                        pago[2] = positivo(q.field("ffeatu").asMoney() - q.field("ffesal").asMoney());
                    }
                }
            } else if (p.isOpen() && !p.isEmpty() && p.field("sdedte").asMoney() > Money()) {
                pago[0] = p.field("sdedte").asMoney();
                pago[1] = p.field("sdedti").asMoney();
                pago[2] = p.field("sdedtf").asMoney();
            }
            // One payment line follows the worker's provision rows. It shows the amounts negated,
            // but the sums keep them positive, so totals further down subtract them.
            if (!pago[0].isZero() || !pago[1].isZero() || !pago[2].isZero()) {
                linhas << linha("P", opcao == 1 ? "VALOR JÁ PAGO" : "PAGO NO MÊS",
                                {{base + 2, v(-pago[0])}, {base + 3, v(-pago[1])}, {base + 4, v(-pago[2])}});
                for (int k = 0; k < 3; ++k)
                    centro.pago[k] += pago[k];
            }
        }
        if (bandas) {
            LinhaDoRelatorio t1 = linha("T", "Total do Centro de Custos",
                                       {{base + 2, v(centro.s[2])}, {base + 3, v(centro.s[3])}, {base + 4, v(centro.s[4])}});
            LinhaDoRelatorio t2 = linha("T", "Total Pago no Mês",
                                       {{base + 2, v(centro.pago[0])}, {base + 3, v(centro.pago[1])}, {base + 4, v(centro.pago[2])}});
            // The third total line joins value, INSS and FGTS of the centre in one figure, before
            // payments.
            LinhaDoRelatorio t3 = linha("T", "", {{base + 2, v(centro.s[2] + centro.s[3] + centro.s[4])}});
            // With base 0 the first two slots hold the balances. Payments are set against the
            // current balance as one sum: 5000 less 300, 60 and 24 leaves 4616.
            if (vacmensal) {
                t1.valores[0] = v(centro.s[0]);
                t1.valores[1] = v(centro.s[1]);
                t2.valores[1] = v(centro.totalpago());
                t3.valores[1] = v(centro.s[1] - centro.totalpago());
            }
            linhas << t1 << t2 << t3;
        }
        // Added even when no bands were printed, since the company totals need the centres of a
        // first-level report too.
        empresa.somar(centro);
    }
    // Company totals are left out just when a single centre is printed with its bands. A
    // first-level report has no centre totals, so it prints these even for one centre.
    if (!(c.umcentro && !c.primeironivel)) {
        // Value and both charges together, before payments. The closing lines put it in the last
        // slot, then the amount paid, then the difference: 1384 less 384 gives 1000.
        const Money total = empresa.s[2] + empresa.s[3] + empresa.s[4];
        LinhaDoRelatorio e1 = linha("T", "Total da Empresa",
                                   {{base + 2, v(empresa.s[2])}, {base + 3, v(empresa.s[3])}, {base + 4, v(empresa.s[4])}});
        LinhaDoRelatorio e2 = linha("T", "Total Pago no Mês",
                                   {{base + 2, v(empresa.pago[0])}, {base + 3, v(empresa.pago[1])}, {base + 4, v(empresa.pago[2])}});
        LinhaDoRelatorio e3 = linha("T", "Total da Empresa (-) Total Pago no Mês ",
                                   {{base + 2, v(empresa.s[2] - empresa.pago[0])},
                                    {base + 3, v(empresa.s[3] - empresa.pago[1])},
                                    {base + 4, v(empresa.s[4] - empresa.pago[2])}});
        if (vacmensal) {
            e1.valores[0] = v(empresa.s[0]);
            e1.valores[1] = v(empresa.s[1]);
            e2.valores[1] = v(empresa.totalpago());
            e3.valores[1] = v(empresa.s[1] - empresa.totalpago());
        }
        linhas << e1 << e2 << e3 << linha("S", "")
               << linha("T", "Total (Valor + Inss + Fgts) da Empresa", {{base + 4, v(total)}})
               << linha("T", "Total (Valor + Inss + Fgts) Pago no Mês", {{base + 4, v(empresa.totalpago())}})
               << linha("T", "Resultado (Valor Integral - Valor Pago)", {{base + 4, v(total - empresa.totalpago())}});
    }
    return linhas;
}

QList<LinhaDoRelatorio> linhasdosaldodaprovisao(ListasDaProvisao& listas, const CentrosDaProvisao& c) {
    const bool decimo = listas.opcoes.opcao == 1;
    const QStringList t = titulosdorelatorio(listas.opcoes.opcao, 2);
    QList<LinhaDoRelatorio> linhas;
    Somas empresa;
    Money totaldecimodomes, totalanterior;
    // Total lines have their own layout: value, INSS, FGTS and their sum for the provision, then
    // the same four for the balance. Detail lines use slots 0 and 2 for the earlier balance and
    // the advance instead, so the two do not line up slot by slot.
    const auto totais = [](const QString& texto, const Somas& s) {
        LinhaDoRelatorio l = linha("T", texto);
        const QList<Money> m = {s.s[0], s.s[1], s.s[2], s.s[0] + s.s[1] + s.s[2],
                                s.s[3], s.s[4], s.s[5], s.s[3] + s.s[4] + s.s[5]};
        for (int i = 0; i < 8; ++i)
            l.valores[size_t(i)] = v(m[i]);
        return l;
    };
    Retorno retorno(listas);
    for (int r : centrosdorelatorio(listas, c.umcentro)) {
        listas.centro.setRow(r);
        const bool bandas = !c.primeironivel && temfuncionarios(listas);
        if (bandas) {
            LinhaDoRelatorio cc = linha("C", listas.centro.field("pccnom").asString());
            cc.novapagina = true;
            linhas << cc << titulos(t);
        }
        Somas centro;
        QString anterior;
        for (int w = 0; temfuncionarios(listas) && w < listas.funcionarios.recordCount(); ++w) {
            listas.funcionarios.setRow(w);
            const Dataset& p = listas.provisao;
            const QString nome = listas.funcionarios.field("funnom").asString();
            for (int i = 0; p.isOpen() && i < p.recordCount(); ++i) {
                const auto campo = [&](const QString& n) { return Field(&p, p.columnIndex(n), i).asMoney(); };
                LinhaDoRelatorio d = linha("D", nome == anterior ? QString() : nome);
                anterior = nome;
                const Money sdedte = campo("sdedte");
                d.valores[0] = v(campo("sdeant"));
                d.valores[1] = v(campo("spr1"));
                // The advance exists for the 13th salary alone; vacation shows zero in this slot.
                d.valores[2] = v(decimo ? sdedte : Money());
                // The advance takes slot 2, so spr2 to spr6 move one slot right, to 3 to 7, while
                // spr1 stays in slot 1.
                for (int k = 2; k <= 6; ++k)
                    d.valores[size_t(k + 1)] = v(campo(QString("spr%1").arg(k)));
                for (int k = 1; k <= 6; ++k)
                    centro.s[k - 1] += campo(QString("spr%1").arg(k));
                totaldecimodomes += sdedte;
                if (decimo) totalanterior += campo("sdeant");
                linhas << d;
            }
        }
        if (bandas) linhas << totais("Total do Centro de Custos", centro);
        empresa.somar(centro);
    }
    if (!(c.umcentro && !c.primeironivel)) {
        Money desligados;
        // Adds up the 13th-salary balance that workers terminated in the month had at the end of
        // the month before. January is skipped because the month before it belongs to another
        // year.
        if (decimo && listas.mes.month() != 1) {
            Dataset q(listas.conexao());
            q.setSql("select dmecod, funnom, funpcc from dme where dmeemp=:emp and dmemac=:mac "
                     "and funadm<=:fin and funafp=1 and funcon=83 "
                     "and (funtfu=0 or funtfu=2 or funtfu=7) "
                     "and (fundte is null or fundte is not null and fundte<=:fin) "
                     "and (funtes is null or funtes is not null and funtes>=:ini and funtes<=:fin) "
                     "order by funnom ");
            q.setParam("emp", listas.empresa);
            q.setParam("mac", listas.mes);
            q.setParam("ini", listas.mes);
            q.setParam("fin", ultimodiadomes(listas.mes));
            q.open();
            Dataset s(listas.conexao());
            s.setSql("select sdesal as saldo from SPR where spremp=:emp and sprcod=:cod and sprmac=:mac ");
            // One query runs per terminated worker, for the previous month: a report of March
            // reads February. A worker without a row there adds nothing.
            for (q.first(); !q.eof(); q.next()) {
                s.close();
                s.setParam("emp", listas.empresa);
                s.setParam("cod", int(q.field("dmecod").asInteger()));
                s.setParam("mac", listas.mes.addMonths(-1));
                s.open();
                if (!s.isEmpty()) desligados += s.field("saldo").asMoney();
            }
        }
        linhas << totais("Total da Empresa", empresa)
               << linha("T", "Saldo Anterior", {{0, v(totalanterior + desligados)}})
               << linha("T", "Saldo Anterior dos Desligamentos do Mês Atual", {{0, v(desligados)}})
               << linha("T", "Valor 13º Salário Antecipado", {{0, v(totaldecimodomes)}});
    }
    return linhas;
}

QList<LinhaDoRelatorio> linhasdoresumodaprovisao(ListasDaProvisao& listas, const CentrosDaProvisao& c) {
    QList<LinhaDoRelatorio> linhas;
    // Expects q open on its single row of sums. The queries below use the same six aliases so that
    // this block serves both a centre and the whole establishment.
    const auto bloco = [&](const QString& titulo, Dataset& q) {
        linhas << linha("H", titulo, {{0, "VALOR"}, {1, "I N S S"}, {2, "F G T S"}, {3, "TOTAL"}});
        const auto grupo = [&](const QString& nome, const char* s, const char* i, const char* f) {
            const Money a = q.field(s).asMoney(), b = q.field(i).asMoney(), d = q.field(f).asMoney();
            linhas << linha("D", nome, {{0, v(a)}, {1, v(b)}, {2, v(d)}, {3, v(a + b + d)}});
        };
        grupo("FÉRIAS", "prvsfe", "prvife", "prvffe");
        grupo("13º SALÁRIO", "prvsde", "prvide", "prvfde");
    };
    Retorno retorno(listas);
    Connection& conexao = listas.conexao();
    if (!c.primeironivel) {
        for (int r : centrosdorelatorio(listas, c.umcentro)) {
            listas.centro.setRow(r);
            LinhaDoRelatorio cc = linha("C", listas.centro.field("pccnom").asString());
            cc.novapagina = true;
            linhas << cc;
            Dataset q(conexao);
            // Sums spr directly, so the selection of active or all workers does not affect these
            // figures. coalesce gives zeros for a centre without rows.
            q.setSql("select coalesce (sum (sfeprv), 0) as prvsfe, coalesce (sum (ifeprv), 0) as prvife, "
                     "coalesce (sum (ffeprv), 0) as prvffe, coalesce (sum (sdeprv), 0) as prvsde, "
                     "coalesce (sum (ideprv), 0) as prvide, coalesce (sum (fdeprv), 0) as prvfde "
                     "from SPR where spremp=:emp and sprmac=:mac and sprcta like :cta ");
            q.setParam("emp", listas.empresa);
            q.setParam("mac", listas.mes);
            // The trailing % makes it a prefix match, which brings in the accounts below the
            // centre.
            q.setParam("cta", listas.centro.field("pcccta").asString() + "%");
            q.open();
            bloco("PROVISÃO MENSAL", q);
        }
    }
    // Has no account condition: the general summary covers the whole establishment even when one
    // centre was asked for.
    Dataset q(conexao);
    q.setSql("select coalesce(sum(sfeprv),0) as prvsfe, coalesce(sum(ifeprv),0) as prvife, "
             "coalesce(sum(ffeprv),0) as prvffe, coalesce(sum(sdeprv),0) as prvsde, "
             "coalesce(sum(ideprv),0) as prvide, coalesce(sum(fdeprv),0) as prvfde from SPR "
             "where spremp=:emp and sprmac=:mac ");
    q.setParam("emp", listas.empresa);
    q.setParam("mac", listas.mes);
    q.open();
    LinhaDoRelatorio geral = linha("C", "RESUMO GERAL");
    // Starts a new page only after centre blocks; as the first line it needs none.
    geral.novapagina = !linhas.isEmpty();
    linhas << geral;
    bloco("PROVISÃO MENSAL", q);
    return linhas;
}

QList<LinhaDoRelatorio> linhasdaconsistencia(ListasDaProvisao& listas) {
    QList<LinhaDoRelatorio> linhas;
    // The list is read as it stands, so abrirconsistencia has to come first. A closed list gives
    // the total line alone, with zeros.
    const Dataset& q = listas.consistencia;
    Money saldoanterior, saldoatual;
    for (int i = 0; q.isOpen() && i < q.recordCount(); ++i) {
        const auto campo = [&](const char* n) { return Field(&q, q.columnIndex(n), i); };
        // Sets the balance left by the previous month beside the one brought into this month. They
        // are printed side by side and no difference is worked out.
        const Money anterior = campo("sdesal2").asMoney(), atualm = campo("sdeant1").asMoney();
        linhas << linha("D", campo("funnom").asString(),
                        {{0, campo("funadm").asDate().toString("dd/MM/yyyy")},
                         {1, campo("res_afa").asDate().toString("dd/MM/yyyy")},
                         {2, campo("sdesal2").isNull() ? QString() : v(anterior)},
                         {3, campo("sdeant1").isNull() ? QString() : v(atualm)}});
        saldoanterior += anterior;
        saldoatual += atualm;
    }
    linhas << linha("T", "Total", {{2, v(saldoanterior)}, {3, v(saldoatual)}});
    return linhas;
}

std::unique_ptr<Tffrtlinhas> relatoriodaprovisao(ListasDaProvisao& listas, const CentrosDaProvisao& c,
                                                   Connection* conexao) {
    const int opcao = listas.opcoes.opcao, tipo = listas.opcoes.tipo;
    auto l = std::make_unique<Tffrtlinhas>("  PROVISÃO", titulosdorelatorio(opcao, tipo), c.primeironivel, conexao);
    l->nomedorelatorio = titulodaprovisao(opcao, tipo);
    // Kind 2 has its own builder and layout, and both builders use the titles chosen above.
    // Building moves the lists, so they must be open and filled before this call.
    l->linhas = tipo == 2 ? linhasdosaldodaprovisao(listas, c) : linhasdaprovisaomensal(listas, c);
    return l;
}

std::unique_ptr<Tffrtlinhas> resumodaprovisao(ListasDaProvisao& listas, const CentrosDaProvisao& c,
                                                Connection* conexao) {
    // The column titles are empty because each block of the summary brings its own H line.
    auto l = std::make_unique<Tffrtlinhas>("   RESUMO DA PROVISÃO", QStringList{"", "", "", "", ""}, false, conexao);
    l->nomedorelatorio = "Resumo da Provisão Mensal";
    l->linhas = linhasdoresumodaprovisao(listas, c);
    return l;
}

std::unique_ptr<Tffrtlinhas> consistenciadaprovisao(ListasDaProvisao& listas, Connection* conexao) {
    auto l = std::make_unique<Tffrtlinhas>("  CONSISTENCIA PROVISÕES",
                                             QStringList{"Funcionário", "Admissão", "Demissão", "Anterior", "Atual"},
                                             true, conexao);
    // The name takes the month from listas.mes, which should still be the month the consistency
    // list was opened for.
    l->nomedorelatorio = "CONSISTÊNCIA " + mesdacompetencia(listas.mes);
    l->linhas = linhasdaconsistencia(listas);
    return l;
}
