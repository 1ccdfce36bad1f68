/*
 * Holds the queries on other credits and the operations the screens and the import share: opening
 * the centre and worker lists, writing and deleting values, and assembling the listing. One option
 * number runs through it all: filtro turns it into conditions that centros and funcionarios both
 * embed, so the two lists select workers alike. Writes and deletions go through runWrite as one
 * unit per call. The listing walks the centre list already open in the caller and reads the
 * workers of each centre through the same query as the screen.
 */
#include "controls/credits/other_credits.h"

#include "frame/data/dataset.h"
#include "frame/data/write_transaction.h"
#include "frame/routines/date_routines.h"

// The position of each text is the number filtro receives, so a change of order here needs the
// same change in its cases.
QStringList opcoesoutroscreditos() {
    return {"SOMENTE ATIVOS", "EM DESLIGAMENTO", "ATIVOS E EM DESLIGAMENTO", "SOMENTE DESLIGADOS", "TODOS"};
}

// Each piece begins with "and", ends with a blank and names fun as f, because it is pasted into
// the middle of a larger condition. Position 4, like any number without a case, adds no condition.
QString sqloutroscreditos::filtro(int opcao) {
    switch (opcao) {
    case 0:
        return "and f.funcon<=82 and f.funafp=1 ";
    case 1:
        return "and f.funcon=83 ";
    case 2:
        return "and f.funcon<=83 and f.funafp=1 ";
    case 3:
        return "and f.funcon>83 ";
    default:
        return {};
    }
}

// The join gives one row per worker, and distinct folds them back into one per centre. A worker
// counts for each account that his functa begins with, so a higher level also includes the workers
// of the accounts below it. The plan's company (:pcc) is separate from the workers' company
// (:emp).
QString sqloutroscreditos::centros(int opcao) {
    return "select distinct p.pccemp, p.pcccod, p.pccnom, p.pcccta from PCC p "
           "inner join fun f on (f.funemp=:emp and f.funadm<=:adm and f.funtfu in (0, 6, 7, 8) " +
           filtro(opcao) +
           "and f.functa starting with p.pcccta) where p.pccemp=:pcc and p.pccniv=:niv order by p.pccnom";
}

// The month is tested in the join and not in the where, so workers without a credit in that month
// stay in the list with 0. The Cpf is cut into 3, 3, 3 and 2 characters: 12345678901 appears as
// 123.456.789-01.
QString sqloutroscreditos::funcionarios(int opcao) {
    return "select f.funemp, f.funcod, f.funmat, f.funnom, "
           "case when coalesce (trim (f.funcpf), '')='' then vkt_space (14) else "
           "vkt_copy (f.funcpf, 1, 3)||'.'||vkt_copy (f.funcpf, 4, 3)||'.'||vkt_copy (f.funcpf, 7, 3)||'-'||"
           "vkt_copy (f.funcpf, 10, 2) end as funcpf, "
           "coalesce (o.ocrval, 0) as ocrval, "
           "case when f.funcon<=82 then 'ATIVO' when f.funcon=83 then 'EM DESLIGAMENTO' "
           "when f.funcon=95 then 'RESC COMPLEMENTAR' "
           "when f.funcon=99 and f.funftr in (0, 2) then 'DESLIGADO' "
           "when f.funcon=99 and f.funftr=1 then 'TRANSFERIDO' else '' end as ncausa "
           "from fun f "
           "left join ocr o on (o.ocremp=f.funemp and o.ocrcod=f.funcod and o.ocrmac=:mac) "
           "where f.funemp=:emp and f.ativo=1 and f.funadm<=:adm and f.funtfu in (0, 6, 7, 8) and f.functa "
           "starting with :cta " +
           filtro(opcao) + "order by f.funnom ";
}

// Matching on company, worker and month keeps one row for the three: a second value for the same
// month replaces the first.
QString sqloutroscreditos::gravar() {
    return "update or insert into ocr (ocremp, ocrcod, ocrmac, ocrval) values (:emp, :cod, :mac, :val) "
           "matching (ocremp, ocrcod, ocrmac) ";
}

QString sqloutroscreditos::excluir() {
    return "delete from ocr where ocremp=:emp and ocrcod=:cod and ocrmac=:mac ";
}

// Only the existence of a row matters, hence first 1. The conditions on fun in the where discard
// credits that the right join kept without a worker.
QString sqloutroscreditos::centrocomcredito() {
    return "select first 1 f.funemp from fun f right join ocr o on (o.ocremp=f.funemp and o.ocrcod=f.funcod "
           "and o.ocrmac=:mac and ocrval>0) where funemp=:emp and funadm<=:adm and funtfu in (0, 7, 8) and "
           "functa like :cta and funcon<=82 ";
}

void abrircentrosoutroscreditos(Dataset& centro, int emp, int plano, int nivel, const QDate& adm, int opcao) {
    centro.close();
    centro.clearParams();
    centro.setSql(sqloutroscreditos::centros(opcao));
    centro.setParam("emp", emp);
    centro.setParam("adm", adm);
    centro.setParam("pcc", plano);
    centro.setParam("niv", nivel);
    centro.open();
}

void abrirfuncionariosoutroscreditos(Dataset& funcionarios, int emp, const QDate& mac, const QDate& adm,
                                     const QString& cta, int opcao) {
    // The dataset is reused, so it is closed and its old parameters dropped before the new text
    // and values go in.
    funcionarios.close();
    funcionarios.clearParams();
    funcionarios.setSql(sqloutroscreditos::funcionarios(opcao));
    funcionarios.setParam("mac", mac);
    funcionarios.setParam("emp", emp);
    funcionarios.setParam("adm", adm);
    funcionarios.setParam("cta", cta);
    funcionarios.setDisplayFormat("ocrval", ",0.00");
    funcionarios.open();
}

void gravaroutroscreditos(Connection& conexao, int emp, const QDate& mac, const QList<int>& codigos, Money valor) {
    runWrite(conexao, [&] {
        // One prepared dataset serves all the codes, with its parameters set again for each; an
        // empty list executes nothing.
        Dataset q(conexao);
        q.setSql(sqloutroscreditos::gravar());
        for (int cod : codigos) {
            q.setParam("emp", emp);
            q.setParam("cod", cod);
            q.setParam("mac", mac);
            q.setParam("val", valor);
            q.exec();
        }
    });
}

void excluiroutroscreditos(Connection& conexao, int emp, const QDate& mac, const QList<int>& codigos) {
    runWrite(conexao, [&] {
        Dataset q(conexao);
        q.setSql(sqloutroscreditos::excluir());
        for (int cod : codigos) {
            q.setParam("emp", emp);
            q.setParam("cod", cod);
            q.setParam("mac", mac);
            q.exec();
        }
    });
}

QString perguntaexcluircentro(bool primeironivel) {
    return primeironivel ? "Confirma Excluir o Valor de Todos os Funcionários ??"
                         : "Confirma Excluir o Valor de Todos os Funcionários do Centro Selecionado ??";
}

RelatorioOutrosCreditos montarrelatoriooutroscreditos(Connection& conexao, Dataset& centro, bool somenteatual,
                                                     const OpcoesOutrosCreditos& o) {
    RelatorioOutrosCreditos r;
    r.mesextenso = nomedomes(o.competencia).trimmed() + "/" + QString::number(o.competencia.year());
    // With no centre to walk, the result still carries the month but no centres.
    if (!centro.isOpen() || centro.isEmpty()) return r;
    const QDate adm = ultimodiadomes(o.competencia);
    const int volta = centro.row();
    // With row 3 current in a list of 10, the walk covers only row 3 or, for the whole list, rows
    // 0 to 9.
    const int primeiro = somenteatual ? volta : 0;
    const int ultimo = somenteatual ? volta : centro.recordCount() - 1;
    for (int linha = primeiro; linha <= ultimo; ++linha) {
        // This moves the caller's own dataset, and the form reloads its worker grid on
        // currentRowChanged; the row is put back after the walk.
        centro.setRow(linha);
        const QString cta = centro.field("pcccta").asString();
        Dataset teste(conexao);
        teste.setSql(sqloutroscreditos::centrocomcredito());
        teste.setParam("mac", o.competencia);
        teste.setParam("emp", o.empresa);
        teste.setParam("adm", adm);
        teste.setParam("cta", cta + "%");
        teste.open();
        if (teste.isEmpty()) continue;
        Dataset f(conexao);
        // A dataset of its own, so the caller's worker list is not the one being read here.
        abrirfuncionariosoutroscreditos(f, o.empresa, o.competencia, adm, cta, o.opcao);
        CentroOutrosCreditos c;
        c.nome = centro.field("pccnom").asString().trimmed();
        for (f.first(); !f.eof(); f.next()) {
            const Money v = f.field("ocrval").asMoney();
            // Every listed worker enters the total, but only those above 0 get a line; the zeros
            // do not alter the sum.
            c.total = c.total + v;
            if (v > Money()) c.creditos << CreditoOutrosCreditos{f.field("funnom").asString().trimmed(), v};
        }
        r.centros << c;
    }
    centro.setRow(volta);
    conexao.endRead();
    return r;
}
