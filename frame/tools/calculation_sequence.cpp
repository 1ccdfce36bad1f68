#include "frame/tools/calculation_sequence.h"

#include "frame/data/connection.h"
#include "frame/data/dataset.h"
#include "frame/data/write_transaction.h"

using namespace sequenciacalculo;

namespace {

class Sequencia {
public:
    Sequencia(Connection& conexao, int empregador) : conexao_(conexao), empregador_(empregador) {}

    int anterior(int seq) {
        return valor(
            "select coalesce (max (scmseq), 0) as anterior from scm where empreg=:emp and scmseq<:seq ", seq);
    }
    int proxima(int seq) {
        return valor(
            "select coalesce (min (scmseq), 0) as anterior from scm where empreg=:emp and scmseq>:seq ", seq);
    }
    int ultimaprimeirazona() {
        return valor(
            "select coalesce (max (scmseq), 0) as anterior from scm where empreg=:emp and scmseq<=500 "
            "and scmcod<=5000 ",
            0);
    }
    // The code at a position; -1 when the position is free.
    int codigo(int seq) {
        Dataset q(conexao_);
        q.setSql("select scmcod as codigo from scm where empreg=:emp and scmseq=:seq ");
        q.setParam("emp", empregador_);
        q.setParam("seq", seq);
        q.open();
        return q.isEmpty() ? -1 : int(q.field("codigo").asInteger());
    }
    bool livre(int seq) { return codigo(seq) < 0; }

    // The rows move one by one in the order that never lets two of them meet on the key.
    void abrirlugar(int seq) {
        executar("update scm set scmseq=scmseq+1 where empreg=:emp and scmseq>=:seq order by scmseq desc ",
                 {{"seq", seq}});
    }
    void fecharlugar(int seq) {
        executar("update scm set scmseq=scmseq-1 where empreg=:emp and scmseq>=:seq order by scmseq ",
                 {{"seq", seq}});
    }
    void mover(int origem, int destino) {
        executar("update scm set scmseq=:seqdes where empreg=:emp and scmseq=:seqori ",
                 {{"seqdes", destino}, {"seqori", origem}});
    }
    // Swaps two places through the parking position; returns the moved item's new place.
    int trocar(int s, int n) {
        mover(s, estacionamento);
        mover(n, s);
        mover(estacionamento, n);
        return n;
    }

private:
    int valor(const QString& sql, int seq) {
        Dataset q(conexao_);
        q.setSql(sql);
        q.setParam("emp", empregador_);
        if (sql.contains(":seq")) q.setParam("seq", seq);
        q.open();
        return q.isEmpty() ? 0 : int(q.field("anterior").asInteger());
    }
    void executar(const QString& sql, std::initializer_list<std::pair<const char*, int>> parametros) {
        Dataset q(conexao_);
        q.setSql(sql);
        q.setParam("emp", empregador_);
        for (const auto& [nome, v] : parametros)
            q.setParam(QString::fromLatin1(nome), v);
        q.exec();
    }

    Connection& conexao_;
    int empregador_;
};

int mover(Sequencia& sq, int s, bool subir) {
    const int n = subir ? sq.anterior(s) : sq.proxima(s);
    if (n == 0) return 0;

    if (s == primeiradasegundazona && subir) {
        // The item at 501 stays; the last pay item of the first zone comes right after it.
        const int ultimo = sq.ultimaprimeirazona();
        const int vem = ultimo > 0 ? ultimo : n;
        sq.abrirlugar(primeiradasegundazona + 1);
        sq.mover(vem, primeiradasegundazona + 1);
        return s;
    }
    if (s == primeiradasegundazona) {
        // Down from 501: a pay item after it goes back into the first zone, after its last pay item.
        if (sq.codigo(n) > 500) return sq.trocar(s, n);
        const int lugar = sq.ultimaprimeirazona() + 1;
        if (!sq.livre(lugar)) return sq.trocar(s, n);
        sq.mover(n, lugar);
        sq.fecharlugar(primeiradasegundazona + 2);
        return lugar;
    }
    if (!subir && n == primeiradasegundazona) {
        // Down onto 501: the item goes right after the item at 501.
        sq.abrirlugar(primeiradasegundazona + 1);
        return sq.trocar(s, primeiradasegundazona + 1);
    }
    if (subir && n == primeiradasegundazona && sq.codigo(s) <= 500) {
        // Up onto 501 with a pay item: it goes into the first zone, after its last pay item.
        const int lugar = sq.ultimaprimeirazona() + 1;
        if (!sq.livre(lugar)) return sq.trocar(s, n);
        const int novo = sq.trocar(s, lugar);
        sq.fecharlugar(primeiradasegundazona + 2);
        return novo;
    }
    return sq.trocar(s, n);
}

// The procedures answer with the number of rows they wrote: the Qt Firebird driver fetches a row from
// every "execute procedure" and fails on one without outputs.
void executarprocedimento(Connection& conexao, const QString& sql, int empregador) {
    runWrite(conexao, [&] {
        Dataset q(conexao);
        q.setSql(sql);
        q.setParam("emp", empregador);
        q.exec();
    });
}

} // namespace

int moververbasequencia(Connection& conexao, int empregador, int posicao, bool subir) {
    Sequencia sq(conexao, empregador);
    // No item to change places with (0) writes nothing.
    return runWrite(conexao, [&] { return mover(sq, posicao, subir); });
}

void recodificarsequencia(Connection& conexao, int empregador) {
    executarprocedimento(conexao, "execute procedure recodificarscm (:emp) ", empregador);
}

void renumerarsequencia(Connection& conexao, int empregador) {
    executarprocedimento(conexao, "execute procedure renumerarscm (:emp) ", empregador);
}
