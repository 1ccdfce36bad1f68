#include "reports/workers/post_assembled.h"

#include "frame/app/main_data_module.h"
#include "frame/data/connection.h"
#include "frame/data/database_errors.h"
#include "frame/data/dataset.h"
#include "frame/data/write_transaction.h"
#include "frame/report/report_data.h"

#include <QRegularExpression>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace {
// The text with its comments and quoted strings blanked, so that a ";" or a keyword inside them counts
// for nothing.
QString semliterais(const QString& sql) {
    QString r;
    r.reserve(sql.size());
    for (int i = 0; i < sql.size(); ++i) {
        const QChar c = sql[i];
        if (c == '\'' || c == '"') {
            const int fim = sql.indexOf(c, i + 1);
            r += ' ';
            i = fim < 0 ? int(sql.size()) : fim;
        } else if (c == '-' && i + 1 < sql.size() && sql[i + 1] == '-') {
            const int fim = sql.indexOf('\n', i);
            r += ' ';
            i = fim < 0 ? int(sql.size()) : fim;
        } else if (c == '/' && i + 1 < sql.size() && sql[i + 1] == '*') {
            const int fim = sql.indexOf("*/", i + 2);
            r += ' ';
            i = fim < 0 ? int(sql.size()) : fim + 1;
        } else {
            r += c;
        }
    }
    return r;
}
} // namespace

std::optional<QString> recusadaconsulta(const QString& sql) {
    const QString recusa = "Somente Consultas (SELECT) São Permitidas";
    QString t = semliterais(sql).trimmed();
    while (t.endsWith(';'))
        t = t.chopped(1).trimmed();
    if (t.contains(';')) return recusa;
    static const QRegularExpression inicio("^(select|with)\\b", QRegularExpression::CaseInsensitiveOption);
    if (!inicio.match(t).hasMatch()) return recusa;
    return std::nullopt;
}

void executarconsulta(Connection& conexao, Dataset& montagem, const QString& sql, int empresa, const QDate& mes,
                      int limite) {
    if (const auto r = recusadaconsulta(sql)) throw DatabaseError(*r);
    montagem.close();
    montagem.clearParams();
    QString texto = sql.trimmed();
    while (texto.endsWith(';'))
        texto = texto.chopped(1).trimmed();
    montagem.setSql(texto);
    if (sql.contains(":emp")) montagem.setParam("emp", empresa);
    if (sql.contains(":mac")) montagem.setParam("mac", mes);

    // The watch asks the server to cancel the statement once the limit has passed.
    const std::function<bool()> cancelar = conexao.cancelOperation();
    std::mutex m;
    std::condition_variable acabou;
    bool terminou = false, cancelada = false;
    std::thread vigia([&] {
        std::unique_lock trava(m);
        if (!acabou.wait_for(trava, std::chrono::seconds(limite), [&] { return terminou; })) {
            cancelada = true;
            cancelar();
        }
    });
    const auto parar = [&] {
        {
            std::lock_guard trava(m);
            terminou = true;
        }
        acabou.notify_all();
        vigia.join();
    };
    conexao.endRead();
    conexao.setSomenteConsulta(true);
    try {
        montagem.open();
    } catch (const DatabaseError& e) {
        parar();
        conexao.endRead();
        conexao.setSomenteConsulta(false);
        if (cancelada)
            throw DatabaseError("Consulta Cancelada: o Tempo Limite de " + QString::number(limite) +
                                " Segundos Foi Excedido", e.serverText());
        throw;
    }
    parar();
    conexao.endRead();
    conexao.setSomenteConsulta(false);
}

void gravarrelatoriomontado(Connection& conexao, int codigo, const QString& nome, const QString& texto) {
    runWrite(conexao, [&] {
        Dataset q(conexao);
        if (codigo == 0) {
            q.setSql("insert into rpm (rpmcod, rpmnom, rpmsql) values (gen_id (GEN_RPMSEQ_ID, 1), :nom, :txt) ");
        } else {
            q.setSql("update rpm set rpmnom=:nom, rpmsql=:txt where rpmcod=:cod ");
            q.setParam("cod", codigo);
        }
        q.setParam("nom", nome);
        q.setParam("txt", texto);
        q.exec();
    });
}

void excluirrelatoriomontado(Connection& conexao, int codigo) {
    runWrite(conexao, [&] {
        Dataset q(conexao);
        q.setSql("delete from rpm where rpmcod=:cod ");
        q.setParam("cod", codigo);
        q.exec();
    });
}

Tfpadrao2::Tfpadrao2(const Dataset& linhas, const QList<GridColumn>& colunas, const QString& titulo, bool paisagem)
    : Tffortes(OpcoesDoCabecalho{OrigemDoCabecalho::EstabelecimentoAtual}, &dm->zco) {
    caption = "  RELATÓRIOS PÓS-MONTADOS";
    nomedorelatorio = titulo;
    page.landscape = paisagem;
    montarcabecalho();
    QStringList campos;
    for (const GridColumn& c : colunas)
        campos << c.field;
    setSource(snapshotOf(linhas, campos));
    const QFont fonte = reportFont("Tahoma", 11);
    columnHeader.height = 20;
    data.detail.height = 20;
    qreal x = 0;
    for (const GridColumn& c : colunas) {
        const qreal largura = (c.width > 0 ? c.width : 80) + 5;
        // An amount by the current row's text: "150,00" or "0".
        QString atual;
        if (!linhas.isEmpty() && linhas.hasField(c.field)) atual = linhas.field(c.field).displayText().trimmed();
        const bool numero = atual == "0" || (atual.size() >= 3 && atual[atual.size() - 3] == ',');
        const Qt::Alignment a = (numero ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
        columnHeader.label(QRectF(x, 4, largura, 14), c.caption).withFont(fonte).aligned(a);
        data.detail.field(QRectF(x, 2, largura, 16), c.field, numero ? ",0.00" : QString()).withFont(fonte).aligned(a);
        x += largura + 10;
    }
}
