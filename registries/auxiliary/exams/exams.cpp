#include "registries/auxiliary/exams/exams.h"

#include "frame/data/dataset.h"

const QStringList& periodosdeexame() {
    static const QStringList p = [] {
        QStringList l{"SEM PERÍODO", "1 MÊS"};
        for (int m = 2; m <= 24; ++m)
            l << QString::number(m) + " MÊSES";
        l << "36 MÊSES" << "48 MÊSES" << "60 MÊSES";
        return l;
    }();
    return p;
}

Refusals verificarexame(const Exame& e) {
    if (e.descricao.trimmed().isEmpty()) return {{"Informe a Descrição do Exame", "descricao"}};
    return {};
}

void gravarexame(Connection& conexao, const Exame& e) {
    Dataset q(conexao);
    q.setSql("update or insert into exames (sequencia, codigo, descricao, admissao, "
             "demissao, periodico, mudanca, retorno, periodo, idade00, "
             "idade45, idade70) values (:seq, :cod, :dsc, :adm, :dem, "
             ":per, :mud, :ret, :tmp, :i00, :i45, :i70) "
             "matching (sequencia) ");
    q.setParam("seq", e.sequencia);
    q.setParam("cod", e.codigo.trimmed().toUpper());
    q.setParam("dsc", e.descricao.trimmed().toUpper());
    q.setParam("adm", e.admissao);
    q.setParam("dem", e.demissao);
    q.setParam("per", e.periodico);
    q.setParam("mud", e.mudanca);
    q.setParam("ret", e.retorno);
    q.setParam("tmp", e.periodo);
    q.setParam("i00", e.idade00);
    q.setParam("i45", e.idade45);
    q.setParam("i70", e.idade70);
    q.exec();
}

bool lerexame(Connection& conexao, int sequencia, Exame& e) {
    Dataset q(conexao);
    q.setSql("select * from exames where sequencia=:seq ");
    q.setParam("seq", sequencia);
    q.open();
    if (q.isEmpty()) return false;
    e.sequencia = sequencia;
    e.codigo = q.field("codigo").asString();
    e.descricao = q.field("descricao").asString();
    e.admissao = q.field("admissao").asInteger() == 1;
    e.demissao = q.field("demissao").asInteger() == 1;
    e.periodico = q.field("periodico").asInteger() == 1;
    e.mudanca = q.field("mudanca").asInteger() == 1;
    e.retorno = q.field("retorno").asInteger() == 1;
    e.periodo = int(q.field("periodo").asInteger());
    e.idade00 = q.field("idade00").asInteger() == 1;
    e.idade45 = q.field("idade45").asInteger() == 1;
    e.idade70 = q.field("idade70").asInteger() == 1;
    return true;
}

QString sqlexames() {
    return "select sequencia, descricao from exames order by descricao ";
}
