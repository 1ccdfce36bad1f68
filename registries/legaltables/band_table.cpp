/*
 * Builds the SQL for legal band tables by joining the table name to fixed suffixes: "irf" with
 * "mac" and "fxa" gives irfmac and irffxa. Names go into the statement text as they are, so they
 * must come from code and not from typed input; values are bound as parameters. Band writes end by
 * marking the table as typed in the same transaction, so that neither is kept without the other.
 * The deletion and the month's columns open that transaction through runWrite, while
 * gravarfaixadatabela relies on its caller's.
 */
#include "registries/legaltables/band_table.h"

#include "frame/data/dataset.h"
#include "frame/data/write_transaction.h"

void marcartabeladigitada(Connection& conexao, const QString& parte, const QDate& competencia) {
    Dataset w(conexao);
    w.setSql("execute procedure sp_marcartabeladigitada (:tabela, :competencia)");
    w.setParam("tabela", parte);
    // The day is dropped, so 15 March is passed as 1 March and any date of the month marks the
    // same month.
    w.setParam("competencia", QDate(competencia.year(), competencia.month(), 1));
    w.exec();
}

int ultimafaixadatabela(Connection& conexao, const QString& tabela, const QDate& competencia) {
    Dataset q(conexao);
    // max over no rows still returns one row, holding null; coalesce turns it into 0, so the
    // caller can add 1 and get the first band.
    q.setSql("select coalesce (max (" + tabela + "fxa), 0) as ultimo from " + tabela + " where " + tabela +
             "mac=:mac");
    q.setParam("mac", competencia);
    q.open();
    return int(q.field("ultimo").asInteger());
}

void excluirfaixasdatabela(Connection& conexao, const QString& tabela, const QDate& competencia, int faixa) {
    runWrite(conexao, [&] {
        Dataset w(conexao);
        // With bands 1 to 5, deleting band 3 leaves 1 and 2, so no gap opens in the numbering.
        w.setSql("delete from " + tabela + " where " + tabela + "mac=:c01 and " + tabela + "fxa>=:c02");
        w.setParam("c01", competencia);
        w.setParam("c02", faixa);
        w.exec();
        marcartabeladigitada(conexao, tabela, competencia);
    });
}

RecordFields camposdafaixa(const QString& tabela, const QString& rotulopercentual, bool deducao) {
    RecordFields c = {
        amountField(tabela + "vin", "De").named("vinicial").locked().notStored(),
        amountField(tabela + "val", "Até").named("vvalor"),
        amountField(tabela + "per", rotulopercentual).named("vpercentual"),
    };
    if (deducao) c << amountField(tabela + "ded", "Dedução").named("vdeducao");
    return c;
}

void gravarfaixadatabela(Connection& conexao, const QString& tabela, const RecordFields& campos,
                         const QDate& competencia, int faixa, const RecordValues& digitado,
                         const LoadedRecord& lido, const std::function<void(Dataset&)>& ajustar) {
    const QString mac = tabela + "mac", fxa = tabela + "fxa", vin = tabela + "vin";
    const auto chave = [&](Dataset& q) {
        q.setParam(mac, competencia);
        q.setParam(fxa, faixa);
        // Runs after the typed values and the key are bound, so what it binds replaces them.
        if (ajustar) ajustar(q);
    };
    if (!lido.isEmpty()) {
        updateRecord(conexao, tabela, campos, mac + "=:" + mac + " and " + fxa + "=:" + fxa, lido, digitado,
                     chave);
        marcartabeladigitada(conexao, tabela, competencia);
        return;
    }
    Dataset w(conexao);
    // The start column is marked as not stored in the fields, so it is named here with the key
    // columns and bound to zero below.
    w.setSql(sqlInsert(tabela, campos, {mac, fxa, vin}));
    bindRecord(w, campos, digitado);
    w.setParam(vin, Money());
    chave(w);
    w.exec();
    marcartabeladigitada(conexao, tabela, competencia);
}

void gravarcolunasdomes(Connection& conexao, const QDate& competencia, const QList<ColunaDoMes>& colunas,
                        const QString& parte) {
    runWrite(conexao, [&] {
        Dataset q(conexao);
        q.setSql("select indmac from ime where indmac=:mac");
        q.setParam("mac", competencia);
        q.open();
        const bool existe = !q.isEmpty();
        q.close();
        QStringList nomes, valores, atribuicoes, condicoes;
        for (const ColunaDoMes& c : colunas) {
            nomes << c.nome;
            valores << ":n_" + c.nome;
            atribuicoes << c.nome + "=:n_" + c.nome;
            // A null column was shown as zero, hence the coalesce. For a checked column x read as
            // 10 and typed as 12, the update sets x=12 where x is still 10.
            if (c.conferir) condicoes << "coalesce(" + c.nome + ", 0)=:l_" + c.nome;
        }
        Dataset w(conexao);
        if (existe) {
            w.setSql("update ime set " + atribuicoes.join(", ") + " where indmac=:mac");
            if (!condicoes.isEmpty()) w.sql().add(" and " + condicoes.join(" and "));
        } else {
            w.setSql("insert into ime (indmac, " + nomes.join(", ") + ") values (:mac, " + valores.join(", ") + ")");
        }
        w.setParam("mac", competencia);
        for (const ColunaDoMes& c : colunas) {
            w.setParam("n_" + c.nome, c.novo);
            // The insert has no l_ parameters, so the values read are bound for an update alone.
            if (existe && c.conferir) w.setParam("l_" + c.nome, c.lido);
        }
        // No row touched means a checked column no longer holds the value read, or the row is
        // gone. The exception leaves the lambda before the month is marked.
        if (w.exec() == 0) throw RowChanged();
        if (!parte.isEmpty()) marcartabeladigitada(conexao, parte, competencia);
    });
}
