/*
 * Works on the CAGED lines of one month in `cg2` and on the establishment marks in `son`, with
 * every date brought to the first of its month before it reaches a statement. Preparation has to
 * run before the lists are opened, since the establishment list takes in just those with lines in
 * `cg2`. The caller owns the datasets the two lists are opened into. Changes go through `executar`
 * inside `runWrite`, and the lines for the printed list come from the open dataset, not from a new
 * query.
 */
#include "files/statutory/caged/caged_reading.h"

#include "files/statutory/statutory_marks.h"
#include "frame/data/connection.h"
#include "frame/data/dataset.h"
#include "frame/data/write_transaction.h"
#include "frame/routines/text_routines.h"

namespace {
struct Movimento {
    int codigo;
    const char* texto;
};
// The one source of the movement texts: `textodomovimento` searches it and the line list turns it
// into an SQL `case`. The texts are put between single quotes as they are, so an apostrophe in one
// would break the statement, and the cast there leaves room for 30 characters.
const Movimento movimentos[] = {
    {10, "ADMISSÃO (1º EMPREGO)"}, {20, "ADMISSÃO (REEMPREGO)"},   {25, "CONT PRAZO DETERMINADO"},
    {35, "REINTEGRAÇÃO"},          {31, "DEMISSÃO S/JUSTA CAUSA"}, {32, "DEMISSÃO P/JUSTA CAUSA"},
    {40, "DEMISSÃO A PEDIDO"},     {45, "TERMINO DE CONTRATO"},    {50, "APOSENTADORIA"},
    {60, "FALECIMENTO"},           {70, "TRANSFER. DE ENTRADA"},   {80, "TRANSFER. DE SAIDA"}};

// The statements compare months by equality, so any day has to become the same key: 17/05/2019
// gives 01/05/2019.
QDate primeirodia(const QDate& mac) {
    return QDate(mac.year(), mac.month(), 1);
}

// Begins no write of its own. The callers wrap it in `runWrite`, which lets several statements
// belong to one write.
void executar(Connection& conexao, const QString& sql, const QList<std::pair<QString, QVariant>>& parametros) {
    Dataset q(conexao);
    q.setSql(sql);
    for (const auto& [nome, valor] : parametros)
        q.setParam(nome, valor);
    q.exec();
}
} // namespace

QString textodomovimento(int movimento) {
    for (const Movimento& m : movimentos)
        if (m.codigo == movimento) return QString::fromUtf8(m.texto);
    return {};
}

bool movimentodeadmissao(int movimento) {
    // The same four codes stand in the `admissao` condition of `sqldaslinhasdocaged`; a change
    // here has to be made there too, or the exam shown will not fit the movement.
    return movimento == 10 || movimento == 20 || movimento == 25 || movimento == 35;
}

void prepararcaged(Connection& conexao, const QDate& mac, const std::function<void(const QString& empnom)>& aovisitar) {
    const QDate mes = primeirodia(mac);
    runWrite(conexao, [&] {
        escrevermarcasdoson(conexao, MarcaDoSon::Caged, mes);
        Dataset empresas(conexao);
        empresas.setSql("select empcod, empnom, empcgm, empras from emp where empreg>0 and empafp=1 and empgam=1 "
                        "order by empnom ");
        empresas.open();
        for (empresas.first(); !empresas.eof(); empresas.next()) {
            // The function may be empty. The name is told before the procedure runs, so it is that
            // of the establishment about to be rebuilt.
            if (aovisitar) aovisitar(empresas.field("empnom").asString());
            executar(conexao, "execute procedure sp_caged (:emp, :mac)",
                     {{"emp", empresas.field("empcod").asInteger()}, {"mac", mes}});
        }
    });
}

void abrirempresasdocaged(Dataset& empresas, const QDate& mac) {
    // The left join keeps an establishment that has no `son` row, and `exists` keeps it to one row
    // for its lines, however many it has in `cg2`. Both uses of `:mac` get their value from a
    // single `setParam`.
    empresas.setSql("select e.*, case s.caged when 0 then 'NÃO' when 1 then 'SIM' end as cagedson from emp e "
                    "left join son s on (s.empresa=e.empcod and s.meseano=:mac) where e.empreg>0 and e.empafp=1 "
                    "and e.empgam=1 and exists (select 1 from cg2 c where c.cg2emp=e.empcod and c.cg2mac=:mac) "
                    "order by e.empnom ");
    empresas.setParam("mac", primeirodia(mac));
    empresas.open();
}

QString sqldaslinhasdocaged(const FiltrosDoCaged& filtros) {
    QString movimento = "case c.cg2mov";
    // Grows into "case c.cg2mov when 10 then 'ADMISSÃO (1º EMPREGO)' when 20 then ... end". A code
    // that is not in the table gives null in the list, where `textodomovimento` gives an empty
    // text.
    for (const Movimento& m : movimentos)
        movimento += QString(" when %1 then '%2'").arg(m.codigo).arg(QString::fromUtf8(m.texto));
    movimento += " end";
    const QString admissao = "c.cg2mov in (10, 20, 25, 35)";
    // The admission exam's columns end in "e", those of the exam of leaving in "s".
    QString exames;
    // For "dtexame" this adds "case when c.cg2mov in (10, 20, 25, 35) then f.dtexamee else
    // f.dtexames end as dtexame", so the caller reads one column name for both kinds of exam.
    for (const char* coluna : {"exame", "dtexame", "cnpjexame", "ufexame", "crmexame"})
        exames += QString(", case when %1 then f.%2e else f.%2s end as %2").arg(admissao, QString::fromLatin1(coluna));
    QString sql = "select c.*, case c.segdes when 1 then 'SIM' else 'NÃO' end as seguro, "
                  "case c.cg2son when 1 then 'SIM' else 'NÃO' end as cg2opc, cast(" +
                  movimento + " as varchar(30)) as movimento" + exames +
                  " from cg2 c left join fun f on (f.funemp=c.cg2emp and f.funcod=c.cg2cod) "
                  "where c.cg2mac=:mac and c.cg2emp=:emp ";
    // `:tte` exists in the statement just in this case, so `abrirlinhasdocaged` sets it under the
    // same condition. The test on `f.funtte` also drops lines that have no worker in `fun`, which
    // the left join would otherwise keep.
    if (filtros.semtemporarios) sql += "and f.funtte=:tte ";
    if (filtros.seguro == 1) sql += "and c.segdes=1 ";
    if (filtros.seguro == 2) sql += "and c.segdes=0 ";
    // Month and establishment are fixed by the conditions, so in effect the order is by name and
    // then by movement.
    return sql + "order by c.cg2mac, c.cg2emp, c.cg2nom, c.cg2mov ";
}

void abrirlinhasdocaged(Dataset& linhas, const QDate& mac, int emp, const FiltrosDoCaged& filtros) {
    linhas.setSql(sqldaslinhasdocaged(filtros));
    linhas.setParam("mac", primeirodia(mac));
    linhas.setParam("emp", emp);
    if (filtros.semtemporarios) linhas.setParam("tte", 0);
    linhas.open();
}

void marcarlinhacaged(Connection& conexao, const QDate& mac, int emp, int cod, int mov, int marca) {
    runWrite(conexao, [&] {
        // The movement is part of the key because a worker can have more than one line in a month,
        // such as an admission (10) and a dismissal (31).
        executar(conexao,
                 "update cg2 set cg2son=:son where cg2mac=:mac and cg2emp=:emp and cg2cod=:cod and cg2mov=:mov ",
                 {{"son", marca}, {"mac", primeirodia(mac)}, {"emp", emp}, {"cod", cod}, {"mov", mov}});
    });
}

void marcarlinhasdocaged(Connection& conexao, const QDate& mac, int emp, int marca) {
    runWrite(conexao, [&] {
        executar(conexao, "update cg2 set cg2son=:son where cg2mac=:mac and cg2emp=:emp",
                 {{"son", marca}, {"mac", primeirodia(mac)}, {"emp", emp}});
    });
}

void desmarcarlinhassempis(Connection& conexao, const QDate& mac, int emp) {
    runWrite(conexao, [&] {
        executar(conexao, "update cg2 set cg2son=:son where cg2emp=:emp and cg2mac=:mac and cg2pis='' ",
                 {{"son", 0}, {"emp", emp}, {"mac", primeirodia(mac)}});
    });
}


std::optional<QString> recusadocep(const QString& cep) {
    // No value means accepted. The hyphen has to be left out: "12345-678" has nine characters and
    // is refused by its length.
    if (cep.size() != 8 || !enumerico(cep)) return QString::fromUtf8("O Cep Informado é Inválido");
    return std::nullopt;
}

QString cepdofuncionario(Connection& conexao, int emp, int cod) {
    Dataset q(conexao);
    q.setSql("select funcep from fun where funemp=:emp and funcod=:cod ");
    q.setParam("emp", emp);
    q.setParam("cod", cod);
    q.open();
    // A worker who is not found and one with no postal code both give an empty text.
    return q.isEmpty() ? QString() : q.field("funcep").asString();
}

void gravarcepdofuncionario(Connection& conexao, int emp, int cod, const QString& cep) {
    runWrite(conexao, [&] {
        executar(conexao, "update fun set funtat=0, funcep=:cep where funemp=:emp and funcod=:cod ",
                 {{"cep", cep}, {"emp", emp}, {"cod", cod}});
    });
}

bool halinhasempis(Connection& conexao, const QDate& mac, int emp) {
    Dataset q(conexao);
    // Asks the database, so the filters of the screen play no part here, unlike in `linhassempis`.
    q.setSql("select cg2emp from cg2 where cg2mac=:mac and cg2emp=:emp and cg2pis = '' ");
    q.setParam("mac", primeirodia(mac));
    q.setParam("emp", emp);
    q.open();
    return !q.isEmpty();
}

QList<LinhaSemPis> linhassempis(const Dataset& linhas) {
    QList<LinhaSemPis> lista;
    if (!linhas.isOpen()) return lista;
    // The columns are looked up once and the rows read by index, which leaves the current row of
    // the screen's list where it is.
    const int pis = linhas.columnIndex("cg2pis"), nome = linhas.columnIndex("cg2nom"),
              adm = linhas.columnIndex("cg2adm");
    for (int i = 0; i < linhas.recordCount(); ++i)
        if (linhas.value(i, pis).toString().isEmpty())
            lista.append({linhas.value(i, nome).toString(), linhas.value(i, adm).toDate()});
    return lista;
}
