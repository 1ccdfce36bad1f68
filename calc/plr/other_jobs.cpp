#include "calc/plr/other_jobs.h"

#include "frame/data/dataset.h"

Refusals recusasdomvi(const PagamentoMvi& p) {
    if (!p.dia.isValid())
        return {{QString::fromUtf8("Informe a Data do Lançamento"), "mvidia"}};
    if (p.tpinsc != 0 && p.tpinsc != 2)
        return {{QString::fromUtf8("Informe Somente Tipo de Inscrição \"Cnpj\" ou Tipo de Inscrição \"Cpf\""), "tpinsc"}};
    if (p.cgc.trimmed().isEmpty())
        return {{QString::fromUtf8("Informe o Cnpj ou Cei"), "mvicgc"}};
    if (p.nome.trimmed().isEmpty())
        return {{QString::fromUtf8("Informe a Razão Social do Estabalecimento a Que se Refere o Pagamento"), "mvinom"}};
    if (p.indmv < 0 || p.indmv > 2)
        return {{QString::fromUtf8("Informe o Tipo a Que se Refere o Pagamento"), "indmv"}};
    if (p.valor <= Money())
        return {{QString::fromUtf8("Informe o Valor"), "mvivlr"}};
    if (p.cateso.trimmed().isEmpty())
        return {{QString::fromUtf8("Informe a Categoria do Trabalhador no Estabalecimento a Que se Refere o Pagamento"),
                 "cateso"}};
    return {};
}

QString nomepropostomvi(Connection& conexao, int empresa, const QString& cgc) {
    Dataset q(conexao);
    q.setSql("select first 1 mvinom from mvi where mviemp=:emp and mvicgc=:cgc order by mvimac desc ");
    q.setParam("emp", empresa);
    q.setParam("cgc", cgc);
    q.open();
    return q.isEmpty() ? QString() : q.field("mvinom").asString();
}

void gravarmvi(Connection& conexao, int empresa, const QDate& mes, int funcionario, int tipodecalculo,
               const PagamentoMvi& p) {
    Dataset q(conexao);
    q.setSql("insert into mvi (mviemp, mvimac, mvicod, mvidia, mvicgc, mvinom, mvivlr, mviesp, indmv, tpinsc, cateso) "
             "values (:mviemp, :mvimac, :mvicod, :mvidia, :mvicgc, :mvinom, :mvivlr, :mviesp, :indmv, :tpinsc, "
             ":cateso) ");
    q.setParam("mviemp", empresa);
    q.setParam("mvimac", mes);
    q.setParam("mvicod", funcionario);
    q.setParam("mvidia", p.dia);
    q.setParam("mvicgc", p.cgc.trimmed());
    q.setParam("mvinom", p.nome.trimmed().toUpper().left(60));
    q.setParam("mvivlr", p.valor);
    q.setParam("mviesp", tipodecalculo);
    q.setParam("indmv", p.indmv);
    q.setParam("tpinsc", p.tpinsc);
    q.setParam("cateso", p.cateso.trimmed());
    q.exec();
}

void excluirmvi(Connection& conexao, int empresa, const QDate& mes, int funcionario, int tipodecalculo, int sequencia) {
    Dataset q(conexao);
    q.setSql("delete from mvi where mviemp=:emp and mvimac=:mac and mvicod=:cod and mviesp=:esp and mviseq=:seq ");
    q.setParam("emp", empresa);
    q.setParam("mac", mes);
    q.setParam("cod", funcionario);
    q.setParam("esp", tipodecalculo);
    q.setParam("seq", sequencia);
    q.exec();
}

bool copiarmvi(Connection& conexao, int empresa, const QDate& mes, int funcionario, int tipodecalculo) {
    Dataset q(conexao);
    q.setSql("select max (mvimac) as ultimo from mvi where mviemp=:emp and mvicod=:cod and mviesp=:esp and "
             "mvimac<:mac ");
    q.setParam("emp", empresa);
    q.setParam("cod", funcionario);
    q.setParam("esp", tipodecalculo);
    q.setParam("mac", mes);
    q.open();
    const QDate ultimo = q.field("ultimo").asDate();
    q.close();
    if (!ultimo.isValid())
        return false;
    q.clearParams();
    q.setSql("delete from mvi where mviemp=:emp and mvimac=:mac and mvicod=:cod and mviesp=:esp ");
    q.setParam("emp", empresa);
    q.setParam("mac", mes);
    q.setParam("cod", funcionario);
    q.setParam("esp", tipodecalculo);
    q.exec();
    // Every column of the line, the registration type, payment type and category among them (a copy
    // without them could not be recorded as it stands).
    q.setSql("insert into mvi (mviemp, mvimac, mvicod, mvidia, mvicgc, mvinom, mvivlr, mviesp, indmv, tpinsc, cateso) "
             "select mviemp, :mac, mvicod, vkt_incmonth (mvidia, 1), mvicgc, mvinom, mvivlr, mviesp, indmv, tpinsc, "
             "cateso from mvi where mviemp=:emp and mvicod=:cod and mviesp=:esp and mvimac=:ult ");
    q.setParam("ult", ultimo);
    q.exec();
    return true;
}

QString sqlcategoriasmvi(int tipotrabalhador) {
    return "select codigo, descricao, categoria from categ where categoria=" +
           QString::number(tipotrabalhador == 7 ? 0 : tipotrabalhador);
}
