/*
 * Keeps the parameters of a collective salary correction in `aum` and runs the procedure
 * sp_correcao with them to simulate, apply or cancel the raise. A simulation saves the parameter
 * row first and then opens the procedure's rows; applying and cancelling first mark the saved rows
 * of the percentage and then run the procedure in the same write transaction. The mark only
 * updates rows that exist, so a simulation has to come before the correction is made effective.
 * The caller's dataset carries the procedure's rows in each case.
 */
#include "controls/salary/salary_correction.h"

#include "frame/data/dataset.h"
#include "frame/data/write_transaction.h"

// Multiplying before dividing leaves a single rounding: with percentual 10, k = 7 gives 70 / 12 =
// 5.8333 and k = 11 gives 110 / 12 = 9.1667. A second call with the same percentual changes
// nothing.
void preencherproporcional(ParametrosCorrecao& p) {
    for (int k = 11; k >= 1; --k) {
        Money& valor = p.proporcional[k - 1];
        if (p.opcao == 0)
            valor = Money();
        else if (valor <= Money())
            valor = (p.percentual * k).div(Money::fromInt(12), Rounding::HalfUp, 4);
    }
}

// A negative percentage counts as used too, since the test is for not zero rather than above zero.
int usaproporcional(const ParametrosCorrecao& p) {
    for (const Money& m : p.proporcional)
        if (!m.isZero()) return 1;
    return 0;
}

namespace {
// The columns have three digits (k = 7 gives aum007), while the parameters p01 to p11 have two.
QString coluna(int k) {
    return QString("aum%1").arg(k, 3, 10, QChar('0'));
}
} // namespace

void gravarparametros(Connection& conexao, const ParametrosCorrecao& p) {
    runWrite(conexao, [&] {
        Dataset q(conexao);
        // The option is part of the matching key, so one percentage can have a row for each option
        // in the same month. A new row finds no earlier aumsit and starts at 0.
        q.setSql("update or insert into aum (aumemp, aummac, aumpct, aumarr, aumsel, aumopc, "
                 "aumpag, aummot, aumpcc, aumcbo, aumniv, aumtab, aum001, aum002, "
                 "aum003, aum004, aum005, aum006, aum007, aum008, aum009, aum010, "
                 "aum011, aumsit, "
                 "centro, ncargo, nnivel, nfaixa, aumsin, aumcar) values ( "
                 ":emp, :mac, :pct, :arr, :sel, :opc, :pag, :mot, :pcc, :cbo, :niv, :tab, :p01, :p02, "
                 ":p03, :p04, :p05, :p06, :p07, :p08, :p09, :p10, :p11, "
                 // an effective row stays effective
                 "coalesce ((select a.aumsit from aum a where a.aumemp=:emp and a.aummac=:mac "
                 "and a.aumpct=:pct and a.aumopc=:opc), 0), "
                 ":centro, :ncargo, :nnivel, :nfaixa, 0, :car) "
                 "matching (aumemp, aummac, aumpct, aumopc) ");
        q.setParam("emp", p.empresa);
        q.setParam("mac", p.competencia);
        q.setParam("pct", p.percentual);
        q.setParam("arr", p.arredondar);
        q.setParam("sel", p.tipofuncionario);
        q.setParam("opc", p.opcao);
        q.setParam("pag", p.pagamento);
        q.setParam("mot", p.motivo);
        q.setParam("pcc", p.vpcccod);
        q.setParam("cbo", p.vfuncbo);
        q.setParam("niv", p.vfunniv);
        q.setParam("tab", p.vfuntab);
        for (int k = 1; k <= 11; ++k)
            q.setParam(QString("p%1").arg(k, 2, 10, QChar('0')), p.proporcional[k - 1]);
        q.setParam("centro", p.vpccnom);
        q.setParam("ncargo", p.nomedocargo);
        q.setParam("nnivel", p.nomedonivel);
        q.setParam("nfaixa", p.nomedafaixa);
        q.setParam("car", p.carcod);
        q.exec();
    });
}

// On false, p is untouched. On true, salariocadastro and sincod still hold the caller's values, as
// they are not read from the row. The read is not ended here; that is left to the caller.
bool lerparametros(Connection& conexao, ParametrosCorrecao& p, bool qualquerOpcao) {
    Dataset q(conexao);
    q.setSql(qualquerOpcao ? "select * from aum where aumemp=:emp and aummac=:mac and aumpct=:pct "
                           : "select * from aum where aumemp=:emp and aummac=:mac and aumpct=:pct and aumopc=:opc ");
    q.setParam("emp", p.empresa);
    q.setParam("mac", p.competencia);
    q.setParam("pct", p.percentual);
    if (!qualquerOpcao) q.setParam("opc", p.opcao);
    q.open();
    if (q.isEmpty()) return false;
    if (qualquerOpcao) p.opcao = int(q.field("aumopc").asInteger());
    p.arredondar = q.field("aumarr").asMoney();
    p.tipofuncionario = int(q.field("aumsel").asInteger());
    p.pagamento = int(q.field("aumpag").asInteger());
    p.motivo = q.field("aummot").asString();
    p.vpcccod = q.field("aumpcc").asString();
    p.carcod = int(q.field("aumcar").asInteger());
    p.vfuncbo = q.field("aumcbo").asString();
    p.vfunniv = int(q.field("aumniv").asInteger());
    p.vfuntab = int(q.field("aumtab").asInteger());
    for (int k = 1; k <= 11; ++k)
        p.proporcional[k - 1] = q.field(coluna(k)).asMoney();
    p.vpccnom = q.field("centro").asString();
    p.nomedocargo = q.field("ncargo").asString();
    p.nomedonivel = q.field("nnivel").asString();
    p.nomedafaixa = q.field("nfaixa").asString();
    return true;
}

bool correcaoefetuada(Connection& conexao, int empresa, const QDate& competencia) {
    Dataset q(conexao);
    q.setSql("select * from aum where aumemp=:emp and aummac=:mac and aumsit=1 ");
    q.setParam("emp", empresa);
    q.setParam("mac", competencia);
    q.open();
    return !q.isEmpty();
}

// Only binds the call: the caller opens the dataset, and so decides which transaction the
// procedure runs in. Whatever result the dataset held is closed first.
void prepararcorrecao(Dataset& r, const ParametrosCorrecao& p, int simulacao, int funcionario) {
    r.close();
    r.setSql("select * from sp_correcao (:emp, :cta, :cbo, :tfu, :niv, :tab, :pct, :arr, "
             ":opc, :pag, :sim, :mac, :mot, :p01, :p02, :p03, :p04, :p05, :p06, "
             ":p07, :p08, :p09, :p10, :p11, :prp, :sca, :sin, :cod) ");
    r.setParam("emp", p.empresa);
    r.setParam("cta", p.vpcccod);
    // The parameter called cbo takes the position code; the occupation code vfuncbo goes to `aum`
    // but not to the procedure.
    r.setParam("cbo", p.carcod);
    r.setParam("tfu", p.tipofuncionario);
    r.setParam("niv", p.vfunniv);
    r.setParam("tab", p.vfuntab);
    r.setParam("pct", p.percentual);
    r.setParam("arr", p.arredondar);
    r.setParam("opc", p.opcao);
    r.setParam("pag", p.pagamento);
    r.setParam("sim", simulacao);
    r.setParam("mac", p.competencia);
    r.setParam("mot", p.motivo);
    for (int k = 1; k <= 11; ++k)
        r.setParam(QString("p%1").arg(k, 2, 10, QChar('0')), p.proporcional[k - 1]);
    r.setParam("prp", usaproporcional(p));
    r.setParam("sca", p.salariocadastro);
    r.setParam("sin", p.sincod);
    r.setParam("cod", funcionario);
}

void simularcorrecao(Connection& conexao, Dataset& resultado, const ParametrosCorrecao& p) {
    gravarparametros(conexao, p);
    prepararcorrecao(resultado, p, 0, 0);
    resultado.open();
    conexao.endRead();
}

namespace {
// The option is left out of the condition, so the rows of both options under this percentage
// change together.
void marcarsituacao(Connection& conexao, const ParametrosCorrecao& p, int situacao) {
    Dataset u(conexao);
    u.setSql(QString("update aum set aumsit=%1 where aumemp=:emp and aummac=:mac and aumpct=:pct ").arg(situacao));
    u.setParam("emp", p.empresa);
    u.setParam("mac", p.competencia);
    u.setParam("pct", p.percentual);
    u.exec();
}
} // namespace

void efetivarcorrecao(Connection& conexao, Dataset& resultado, const ParametrosCorrecao& p, int funcionario) {
    runWrite(conexao, [&] {
        marcarsituacao(conexao, p, 1);
        prepararcorrecao(resultado, p, 1, funcionario);
        resultado.open();
    });
}

// Reading with any option replaces p's contents with the saved ones, so the procedure cancels with
// the parameters that were stored and not with those the caller had on screen. The caller gets
// them back in p.
bool cancelarcorrecao(Connection& conexao, Dataset& resultado, ParametrosCorrecao& p) {
    if (!lerparametros(conexao, p, true)) return false;
    runWrite(conexao, [&] {
        marcarsituacao(conexao, p, 0);
        prepararcorrecao(resultado, p, 2, 0);
        resultado.open();
    });
    return true;
}
