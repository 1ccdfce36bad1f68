/*
 * Reads, generates, deletes and corrects the provision rows kept in table SPR. Generation is done
 * month by month by a stored procedure; the code here chooses workers and months, and a
 * recalculation deletes a worker's rows before calling the procedure again in date order. The
 * balance functions read one row by company, worker, month and cost centre, derive charges and
 * monthly shares, and write typed values back. Rules that can turn a request down return a
 * Refusal, with an empty optional meaning that it may proceed or was carried out. Writes go
 * through runWrite, which groups the statements belonging together.
 */
#include "reports/payroll/provisions/provision_generation.h"

#include "frame/data/dataset.h"
#include "frame/data/write_transaction.h"
#include "frame/routines/date_routines.h"
#include "frame/routines/text_routines.h"

// If the company is not found, the result carries its code and otherwise the struct's defaults.
// The two percentages are rounded to four decimals, ties to even, before they reach the procedure.
ParametrosDaProvisao lerparametrosdaprovisao(Connection& conexao, int empresa) {
    ParametrosDaProvisao p;
    p.empresa = empresa;
    Dataset q(conexao);
    q.setSql("select emppfp, emppte, emppvs, empppe from emp where empcod=:emp ");
    q.setParam("emp", empresa);
    q.open();
    if (!q.isEmpty()) {
        p.pfp = q.field("emppfp").asMoney().rounded(4, Rounding::HalfEven);
        p.pte = q.field("emppte").asMoney().rounded(4, Rounding::HalfEven);
        p.pvs = int(q.field("emppvs").asInteger());
        p.ppe = int(q.field("empppe").asInteger());
    }
    return p;
}

QString comandodaprovisao() {
    return "execute procedure sp_gerarprovisao (:emp, :cod, :mac, :pfp, :pte, :pvs, :ppe, :ant, :jan); ";
}

// Generates one month for one worker. It opens no write of its own: the callers here wrap it in
// runWrite, and a new caller must do the same.
void gerarprovisao(Connection& conexao, const ParametrosDaProvisao& p, int funcionario, const QDate& mes) {
    Dataset q(conexao);
    q.setSql(comandodaprovisao());
    q.setParam("emp", p.empresa);
    q.setParam("cod", funcionario);
    q.setParam("mac", mes);
    q.setParam("pfp", p.pfp);
    q.setParam("pte", p.pte);
    q.setParam("pvs", p.pvs);
    q.setParam("ppe", p.ppe);
    // The previous month goes along with the current one: 01/03/2024 sends 01/02/2024.
    q.setParam("ant", mes.addMonths(-1));
    q.setParam("jan", QDate(2010, 1, 1));
    q.exec();
}

// Lists the workers whose month still has provok at 0. Unlike trabalhadoresdaprovisao it reads DME
// for the month and also admits kind 8. A null funcon or provok fails its comparison in SQL, so
// such a row is left out.
QList<QPair<int, QString>> provisoespendentes(Connection& conexao, int empresa, const QDate& mes) {
    Dataset q(conexao);
    q.setSql("select dmecod, funnom from DME where dmeemp=:emp and dmemac=:mac "
             "and (funcon<>8 and funcon<=83) "
             "and (funtfu=0 or funtfu=2 or funtfu=7 or funtfu=8) "
             "and provok=0 order by funnom ");
    q.setParam("emp", empresa);
    q.setParam("mac", mes);
    q.open();
    QList<QPair<int, QString>> lista;
    for (q.first(); !q.eof(); q.next())
        lista.append({int(q.field("dmecod").asInteger()), q.field("funnom").asString()});
    return lista;
}

int gerarprovisoespendentes(Connection& conexao, const ParametrosDaProvisao& p, const QDate& mes,
                            const std::function<void(const QString&)>& progresso) {
    return runWrite(conexao, [&] {
        // The list is read inside the same write and copied to memory before the first procedure
        // call, so the loop does not depend on an open query. The result is the number of workers
        // processed, 0 when none was pending.
        const auto lista = provisoespendentes(conexao, p.empresa, mes);
        for (const auto& [codigo, nome] : lista) {
            if (progresso) progresso(nome);
            gerarprovisao(conexao, p, codigo, mes);
        }
        return int(lista.size());
    });
}

QList<TrabalhadorDaProvisao> trabalhadoresdaprovisao(Connection& conexao, int empresa) {
    Dataset q(conexao);
    q.setSql("select funcod, funnom, funadm, resafa from fun where funemp=:emp and ativo=1 "
             "and funtfu in (0, 2, 7) order by funnom ");
    q.setParam("emp", empresa);
    q.open();
    QList<TrabalhadorDaProvisao> lista;
    for (q.first(); !q.eof(); q.next())
        lista.append({int(q.field("funcod").asInteger()), q.field("funnom").asString(), q.field("funadm").asDate(),
                      q.field("resafa").asDate()});
    return lista;
}

// Gives the first day of each month to generate, in ascending order. Admission on 15/03/2024,
// start 05/2024 and competence 07/2024 give May, June and July. A departure date replaces the
// competence as the last month. The list is empty without an admission date, or when the start
// falls after the end.
QList<QDate> mesesdaprovisao(const TrabalhadorDaProvisao& t, const QDate& competencia, const QDate& inicio) {
    QList<QDate> meses;
    if (!t.admissao.isValid()) return meses;
    QDate primeiro = primeirodiadomes(t.admissao);
    // The chosen start can only move the first month forward, so nothing is generated before the
    // admission month.
    if (inicio.isValid() && primeirodiadomes(inicio) > primeiro) primeiro = primeirodiadomes(inicio);
    const QDate ultimo = t.afastamento.isValid() ? primeirodiadomes(t.afastamento) : primeirodiadomes(competencia);
    for (QDate m = primeiro; m <= ultimo; m = m.addMonths(1))
        meses.append(m);
    return meses;
}

std::optional<Refusal> conferirinicio(const QDate& inicio, const QDate& competencia) {
    // Both dates are reduced to the first of their month, so a start on 20/05 passes for a
    // competence of 01/05, while 01/06 is refused. An invalid start means the whole period and
    // passes.
    if (inicio.isValid() && primeirodiadomes(inicio) > primeirodiadomes(competencia))
        return Refusal{"Informe Inicio Anterior ou Igual ao Mês e Ano em Cálculo", "mesinformado"};
    return std::nullopt;
}

namespace {
QString mesano(const QDate& mes) {
    return retirarespacos(nomedomes(mes)) + "/" + QString::number(mes.year());
}
} // namespace

QString textodorecalculo(const QString& nome, const QDate& mes) {
    // Pads the name to 50 characters so that the month begins at the same position: a name of 30
    // gets 20 spaces, plus the fixed one.
    return "CALCULANDO " + nome + espacos(50 - int(nome.size())) + " " + mesano(mes);
}

QString textodorecalculoindividual(const QString& nome, const QDate& mes) {
    return "AGUARDE, PROVISIONANDO " + nome + " - " + mesano(mes);
}

void refazerprovisoes(Connection& conexao, const ParametrosDaProvisao& p, const QList<TrabalhadorDaProvisao>& lista,
                      const QDate& competencia, const QDate& inicio,
                      const std::function<void(const TrabalhadorDaProvisao&, const QDate&)>& progresso) {
    for (const TrabalhadorDaProvisao& t : lista) {
        // Each worker has a separate write that holds both the deletion and the regeneration. If
        // one fails, the exception ends the loop, with earlier workers already finished and later
        // ones untouched.
        runWrite(conexao, [&] {
            Dataset apagar(conexao);
            if (inicio.isValid()) {
                // The deletion limit and the start given to mesesdaprovisao both come from inicio,
                // so the months before it keep their rows. The two must change together.
                apagar.setSql("delete from spr where spremp=:emp and sprcod=:cod and sprmac>=:mac ");
                apagar.setParam("mac", primeirodiadomes(inicio));
            } else {
                apagar.setSql("delete from spr where spremp=:emp and sprcod=:cod ");
            }
            apagar.setParam("emp", p.empresa);
            apagar.setParam("cod", t.codigo);
            apagar.exec();
            // Months run from oldest to newest because each call also hands the procedure the
            // month before it.
            for (const QDate& mes : mesesdaprovisao(t, competencia, inicio)) {
                if (progresso) progresso(t, mes);
                gerarprovisao(conexao, p, t.codigo, mes);
            }
        });
    }
}

std::optional<Refusal> conferirexclusao(const QDate& mes, const QDate& competencia) {
    // Compares whole months, so the day plays no part and both earlier and later months are
    // refused.
    if (primeirodiadomes(mes) != primeirodiadomes(competencia))
        return Refusal{"Permitido Somente No Mês e Ano em Cálculo", "mesinformado"};
    return std::nullopt;
}

// Removes the worker's rows from spr and pfe in one write. Neither statement has a month
// condition, so every month goes; conferirexclusao is a separate check that this function does not
// call.
void excluirprovisoes(Connection& conexao, int empresa, int funcionario) {
    runWrite(conexao, [&] {
        for (const char* sql : {"delete from spr where spremp=:emp and sprcod=:cod  ",
                                "delete from pfe where pfeemp=:emp and pfecod=:cod  "}) {
            Dataset q(conexao);
            q.setSql(sql);
            q.setParam("emp", empresa);
            q.setParam("cod", funcionario);
            q.exec();
        }
    });
}

const QStringList& colunasdosaldo() {
    // The order is a contract: vacation before 13th salary, then ant, prv, atu, and inside each
    // the value, INSS and FGTS. Tfsalpro2 calculates indexes from it, and the names go straight
    // into the SQL, so they must be real columns.
    static const QStringList c = {"sfeant", "ifeant", "ffeant", "sfeprv", "ifeprv", "ffeprv",
                                  "sfeatu", "ifeatu", "ffeatu", "sdeant", "ideant", "fdeant",
                                  "sdeprv", "ideprv", "fdeprv", "sdeatu", "ideatu", "fdeatu"};
    return c;
}

LinhaDoSaldo lerlinhadosaldo(Connection& conexao, const ChaveDoSaldo& k) {
    Dataset q(conexao);
    q.setSql("select * from SPR where spremp=:emp and sprcod=:cod and sprmac=:mac "
             "and sprpcc=:pcc ");
    q.setParam("emp", k.empresa);
    q.setParam("cod", k.funcionario);
    q.setParam("mac", k.mes);
    q.setParam("pcc", k.centro);
    q.open();
    LinhaDoSaldo l;
    // No row yields existe false, which the save functions take as the sign to insert.
    if (q.isEmpty()) return l;
    l.existe = true;
    l.situacao = int(q.field("sprsit").asInteger());
    for (const QString& c : colunasdosaldo())
        l.valores[c] = q.field(c).asMoney();
    return l;
}

QString textoprovisaodesativada() {
    return "Provisão Desativada\r\rFuncionário Mudou de Centro de Custos ou \rFoi Transferido Para Outra Empresa\r"
           "Disponível Somente Para Consulta.";
}

PercentuaisDoSaldo percentuaisdosaldo(Connection& conexao, int empresa, const Money& funsat, int funcat) {
    Dataset q(conexao);
    q.setSql("select emppfp, emppat, emppte from EMP where empcod=:emp ");
    q.setParam("emp", empresa);
    q.open();
    PercentuaisDoSaldo p;
    if (!q.isEmpty())
        p.inss = q.field("emppfp").asMoney() + q.field("emppat").asMoney() + q.field("emppte").asMoney();
    // The worker's own percentage is added to the company's three. With 20, 5.8 and 2 for the
    // company and 1 for the worker, INSS is 28.8.
    p.inss += funsat;
    // The reduced FGTS rate is the apprentice's (category 7), as in the database's own provision.
    p.fgts = Money::fromInt(funcat == 7 ? 2 : 8);
    return p;
}

Money encargodosaldo(const Money& valor, const Money& percentual) {
    // value x percentage / 100 exactly, kept once at four decimals
    const __int128 produto = __int128(valor.units()) * percentual.units();
    const __int128 divisor = __int128(Money::kUnit) * 100;
    __int128 q = produto / divisor;
    const __int128 resto = produto % divisor;
    const __int128 dobro = (resto < 0 ? -resto : resto) * 2;
    // C++ division truncates toward zero, so the remainder decides whether to move one unit away
    // from zero; an exact tie moves only when q is odd. The last step then rounds to cents:
    // 1234.56 at 8 gives 98.7648 and returns 98.76.
    if (dobro > divisor || (dobro == divisor && q % 2 != 0)) q += produto < 0 ? -1 : 1;
    return Money::fromUnits(qint64(q)).rounded(2, Rounding::HalfUp);
}

Money domesdosaldo(const Money& anterior) {
    return anterior.div(Money::fromInt(12), Rounding::HalfUp, 2);
}

namespace {
std::optional<Refusal> desativada(const LinhaDoSaldo& l) {
    // A missing row is not refused, which leaves the insert path open for a new balance.
    if (l.existe && l.situacao == 0) return Refusal{"Provisão Desativada", "vlrferias"};
    return std::nullopt;
}
void ligarchave(Dataset& q, const ChaveDoSaldo& k) {
    q.setParam("emp", k.empresa);
    q.setParam("cod", k.funcionario);
    q.setParam("mac", k.mes);
    q.setParam("pcc", k.centro);
}
} // namespace

std::optional<Refusal> gravarsaldoanterior(Connection& conexao, const ChaveDoSaldo& k, const LinhaDoSaldo& lida,
                                           const QMap<QString, Money>& digitados) {
    if (auto r = desativada(lida)) return r;
    return runWrite(conexao, [&]() -> std::optional<Refusal> {
        // The row is read again inside the write, since it may have been disabled or created after
        // the form read it. This second reading decides between update and insert.
        const LinhaDoSaldo atual = lerlinhadosaldo(conexao, k);
        if (auto r = desativada(atual)) return r;
        Dataset q(conexao);
        if (atual.existe) {
            q.setSql("update SPR set sfeant=:sfe_ant, ifeant=:ife_ant, ffeant=:ffe_ant, "
                     "sfeprv=:sfe_prv, ifeprv=:ife_prv, ffeprv=:ffe_prv, "
                     "sdeant=:sde_ant, ideant=:ide_ant, fdeant=:fde_ant, "
                     "sdeprv=:sde_prv, ideprv=:ide_prv, fdeprv=:fde_prv "
                     "where spremp=:emp and sprcod=:cod and sprmac=:mac and sprpcc=:pcc ");
            for (const char* g : {"sfe", "ife", "ffe", "sde", "ide", "fde"}) {
                const QString ant = QString(g) + "ant";
                const Money digitado = digitados.value(ant);
                q.setParam(QString(g) + "_ant", digitado);
                // the balance after the provision, as read on show, less the typed balance
                q.setParam(QString(g) + "_prv", lida.valor(QString(g) + "atu") - digitado);
            }
        } else {
            // A new row receives only its key, the account and the six balances brought forward;
            // the other columns are not named in the insert.
            q.setSql("insert into SPR (spremp, sprcod, sprmac, sprpcc, sprcta, "
                     "sfeant, ifeant, ffeant, sdeant, ideant, fdeant) "
                     "values (:emp, :cod, :mac, :pcc, :cta, :sfe_ant, :ife_ant, :ffe_ant, :sde_ant, :ide_ant, "
                     ":fde_ant) ");
            q.setParam("cta", k.conta);
            for (const char* g : {"sfe", "ife", "ffe", "sde", "ide", "fde"})
                q.setParam(QString(g) + "_ant", digitados.value(QString(g) + "ant"));
        }
        ligarchave(q, k);
        q.exec();
        return std::nullopt;
    });
}

std::optional<Refusal> gravarsaldodomes(Connection& conexao, const ChaveDoSaldo& k,
                                        const QMap<QString, Money>& digitados) {
    return runWrite(conexao, [&]() -> std::optional<Refusal> {
        const LinhaDoSaldo atual = lerlinhadosaldo(conexao, k);
        if (auto r = desativada(atual)) return r;
        Dataset q(conexao);
        QStringList atribuicoes, parametros;
        // Both lists come from colunasdosaldo in a single pass, so in the insert each placeholder
        // stands at the position of its column. For sfeant the update part reads "sfeant=:sfeant".
        for (const QString& c : colunasdosaldo()) {
            atribuicoes << c + "=:" + c;
            parametros << ":" + c;
        }
        if (atual.existe) {
            q.setSql("update SPR set " + atribuicoes.join(", ") +
                     " where spremp=:emp and sprcod=:cod and sprmac=:mac and sprpcc=:pcc ");
        } else {
            q.setSql("insert into SPR (spremp, sprcod, sprmac, sprpcc, sprcta, " + colunasdosaldo().join(", ") +
                     ") values (:emp, :cod, :mac, :pcc, :cta, " + parametros.join(", ") + ") ");
            q.setParam("cta", k.conta);
        }
        for (const QString& c : colunasdosaldo())
            q.setParam(c, digitados.value(c));
        // Update and insert use the same four key parameters, so one binding serves both
        // statements.
        ligarchave(q, k);
        q.exec();
        return std::nullopt;
    });
}
