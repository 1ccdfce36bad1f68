#include "calc/plr/payments.h"

#include "frame/data/dataset.h"

const TabelaDePagamento& pagamentoautonomo() {
    static const TabelaDePagamento t{"pga", "upagauto", QString::fromUtf8("Informe a Data da Emissão do RPA"),
                                     QString::fromUtf8("Informe o Valor Bruto do RPA"),
                                     QString::fromUtf8("Confirma Excluir o RPA Selecionado?")};
    return t;
}

const TabelaDePagamento& pagamentotransportador() {
    static const TabelaDePagamento t{"pta", "upagtran", QString::fromUtf8("Informe a Data da Emissão do Frete"),
                                     QString::fromUtf8("Informe o Valor do Frete"),
                                     QString::fromUtf8("Confirma Excluir o Frete Selecionado?")};
    return t;
}

Refusals recusasdopagamento(const TabelaDePagamento& t, const QDate& dia, Money valor) {
    if (!dia.isValid())
        return {{t.semdata, t.tabela + "dia"}};
    if (valor <= Money())
        return {{t.semvalor, t.tabela + "val"}};
    return {};
}

void gravarpagamento(Connection& conexao, const TabelaDePagamento& t, int empresa, const QDate& mes, int funcionario,
                     const QDate& dia, int numero, const QString& referente, Money valor) {
    Dataset q(conexao);
    q.setSql(QString("insert into %1 (%1emp, %1mac, %1cod, %1seq, %1dia, %1num, %1ref, %1val) values (:emp, :mac, :cod, "
                     ":seq, :dia, :num, :ref, :val) ")
                 .arg(t.tabela));
    q.setParam("emp", empresa);
    q.setParam("mac", mes);
    q.setParam("cod", funcionario);
    q.setParam("seq", 0);
    q.setParam("dia", dia);
    q.setParam("num", numero);
    q.setParam("ref", referente.trimmed().toUpper().left(60));
    q.setParam("val", valor);
    q.exec();
}

void excluirpagamento(Connection& conexao, const TabelaDePagamento& t, int empresa, const QDate& mes, int funcionario,
                      int sequencia) {
    Dataset q(conexao);
    q.setSql(QString("delete from %1 where %1emp=:emp and %1mac=:mac and %1cod=:cod and %1seq=:seq ").arg(t.tabela));
    q.setParam("emp", empresa);
    q.setParam("mac", mes);
    q.setParam("cod", funcionario);
    q.setParam("seq", sequencia);
    q.exec();
}

Refusals recusasdaproducao(const ProducaoAvulso& p) {
    if (!p.dia.isValid())
        return {{QString::fromUtf8("Informe a Data do Lançamento"), "pavdia"}};
    if (p.quantidade <= Money())
        return {{QString::fromUtf8("Informe a Quantidade"), "pavqtd"}};
    if (p.unitario <= Money())
        return {{QString::fromUtf8("Informe o Valor Unitário"), "pavval"}};
    return {};
}

std::optional<CentroDaProducao> centrodaproducao(Connection& conexao, int planocentro, int codigo,
                                                 const CentroDaProducao& dotrabalhador) {
    if (codigo == 0 || codigo == dotrabalhador.codigo)
        return dotrabalhador;
    Dataset q(conexao);
    q.setSql("select * from pcc where pccemp=:emp and pcccod=:cod");
    q.setParam("emp", planocentro);
    q.setParam("cod", codigo);
    q.open();
    if (q.isEmpty())
        return std::nullopt;
    return CentroDaProducao{codigo, q.field("pccnom").asString(), q.field("pcccta").asString()};
}

std::optional<ProducaoAvulso> producaododia(Connection& conexao, int empresa, const QDate& mes, int funcionario,
                                            int centro, const QDate& dia) {
    Dataset q(conexao);
    q.setSql("select * from pav where pavemp=:emp and pavmac=:mac and pavcod=:cod and pavpcc=:pcc and pavdia=:dia ");
    q.setParam("emp", empresa);
    q.setParam("mac", mes);
    q.setParam("cod", funcionario);
    q.setParam("pcc", centro);
    q.setParam("dia", dia);
    q.open();
    std::optional<ProducaoAvulso> linha;
    if (!q.isEmpty()) {
        linha = ProducaoAvulso{};
        linha->dia = dia;
        linha->quantidade = q.field("pavqtd").asMoney();
        linha->unitario = q.field("pavval").asMoney();
        linha->referente = q.field("pavref").asString();
        linha->centro = centro;
        linha->conta = q.field("pavcta").asString();
        linha->nomedocentro = q.field("pavnpc").asString();
    }
    q.close();
    conexao.endRead();
    return linha;
}

namespace {
void apagarcalculodoadiantamento(Connection& conexao, int empresa, const QDate& mes, int funcionario) {
    Dataset q(conexao);
    q.setSql("delete from CAL where calemp=:emp and calcod=:cod and calmac=:mac and (calesp=1 or calesp=2) ");
    q.setParam("emp", empresa);
    q.setParam("cod", funcionario);
    q.setParam("mac", mes);
    q.exec();
}
} // namespace

void gravarproducao(Connection& conexao, int empresa, const QDate& mes, int funcionario, int tipodecalculo,
                    const ProducaoAvulso& p) {
    Dataset q(conexao);
    q.setSql("update or insert into pav (pavemp, pavmac, pavcod, pavseq, pavdia, pavqtd, pavref, pavval, pavpcc, "
             "pavcta, pavnpc) values (:pavemp, :pavmac, :pavcod, :pavseq, :pavdia, :pavqtd, :pavref, :pavval, "
             ":pavpcc, :pavcta, :pavnpc) matching (pavemp, pavmac, pavcod, pavdia, pavpcc) ");
    q.setParam("pavemp", empresa);
    q.setParam("pavmac", mes);
    q.setParam("pavcod", funcionario);
    q.setParam("pavseq", 0);
    q.setParam("pavdia", p.dia);
    q.setParam("pavqtd", p.quantidade);
    q.setParam("pavref", p.referente.trimmed().toUpper().left(60));
    q.setParam("pavval", p.unitario);
    q.setParam("pavpcc", p.centro);
    q.setParam("pavcta", p.conta);
    q.setParam("pavnpc", p.nomedocentro);
    q.exec();
    if (tipodecalculo == 2)
        apagarcalculodoadiantamento(conexao, empresa, mes, funcionario);
}

void excluirproducao(Connection& conexao, int empresa, const QDate& mes, int funcionario, int tipodecalculo,
                     int sequencia) {
    Dataset q(conexao);
    q.setSql("delete from pav where pavemp=:emp and pavmac=:mac and pavcod=:cod and pavseq=:seq ");
    q.setParam("emp", empresa);
    q.setParam("mac", mes);
    q.setParam("cod", funcionario);
    q.setParam("seq", sequencia);
    q.exec();
    if (tipodecalculo == 2)
        apagarcalculodoadiantamento(conexao, empresa, mes, funcionario);
}
