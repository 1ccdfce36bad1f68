/*
 * Checks a statement typed by a user, runs it under a time limit and turns its rows into a printed
 * page or a workbook; the statements themselves are kept in the rpm table. The text passes
 * recusadaconsulta first, then executarconsulta leaves the rows open in the caller's Dataset,
 * where Tfpadrao2 and gravarplanilhamontada read them with the grid's columns. Both outputs judge
 * by the text of a value, not by the column's type, whether it is an amount.
 */
#include "reports/workers/post_assembled.h"

#include "frame/app/main_data_module.h"
#include "frame/data/connection.h"
#include "frame/data/database_errors.h"
#include "frame/data/dataset.h"
#include "frame/data/write_transaction.h"
#include "frame/report/report_data.h"
#include "frame/spreadsheet/workbook_writer.h"

#include <QRegularExpression>

#include <xlsxwriter.h>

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
    // Several closing semicolons go one by one, with the blanks between them: "select 1 ; ;" ends
    // as "select 1". A semicolon still left after this separates two statements.
    while (t.endsWith(';'))
        t = t.chopped(1).trimmed();
    if (t.contains(';')) return recusa;
    // Comments are already blanked and trimmed off, so a query may begin with one. The word
    // boundary keeps out longer words such as "selection".
    static const QRegularExpression inicio("^(select|with)\\b", QRegularExpression::CaseInsensitiveOption);
    if (!inicio.match(t).hasMatch()) return recusa;
    return std::nullopt;
}

void executarconsulta(Connection& conexao, Dataset& montagem, const QString& sql, int empresa, const QDate& mes,
                      int limite) {
    // The check comes before the close, so a refused statement leaves montagem as it was.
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
        // With the condition given, a spurious wake-up goes back to waiting, and false means the
        // limit passed with terminou still unset. Only then is cancelada marked and the server
        // asked to stop.
        if (!acabou.wait_for(trava, std::chrono::seconds(limite), [&] { return terminou; })) {
            cancelada = true;
            cancelar();
        }
    });
    // Wakes the watch at once instead of letting it wait out the limit, then joins it. The join
    // has to come before the function ends: the thread uses these locals by reference, and a
    // std::thread destroyed unjoined ends the program.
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
        // After the join the watch can no longer write cancelada, which is why it is read below
        // without the lock.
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
            // The generator gives the code inside the insert and it is not handed back, so a
            // caller has to read the table again to learn it.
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
        // A column with no width counts as 80: as the first one it is drawn 85 wide and the next
        // starts at 95.
        const qreal largura = (c.width > 0 ? c.width : 80) + 5;
        // An amount by the current row's text: "150,00" or "0".
        QString atual;
        if (!linhas.isEmpty() && linhas.hasField(c.field)) atual = linhas.field(c.field).displayText().trimmed();
        // The comma must stand third from the end: "150,00" passes, "1,5" does not. One row
        // settles the whole column, and an empty result leaves it as left-aligned text.
        const bool numero = atual == "0" || (atual.size() >= 3 && atual[atual.size() - 3] == ',');
        const Qt::Alignment a = (numero ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
        columnHeader.label(QRectF(x, 4, largura, 14), c.caption).withFont(fonte).aligned(a);
        data.detail.field(QRectF(x, 2, largura, 16), c.field, numero ? ",0.00" : QString()).withFont(fonte).aligned(a);
        x += largura + 10;
    }
}

bool numeronaplanilha(const QString& texto) {
    const QString t = texto.trimmed();
    // The comma is tested ahead of the refused characters, so "-1,50" counts as a number and "-5"
    // does not. The answer is provisional: gravarplanilhamontada still needs Money::parse to
    // accept the text.
    if (t.contains(',')) return true;
    if (t == "0") return true;
    if (t.isEmpty()) return false;
    static const QRegularExpression nao("[A-Z /:\\-]");
    return !nao.match(t).hasMatch();
}

void gravarplanilhamontada(const QString& caminho, const Dataset& montagem, const QList<GridColumn>& colunas) {
    writeWorkbook(caminho, [&](lxw_workbook* livro) {
        lxw_worksheet* folha = workbook_add_worksheet(livro, nullptr);
        lxw_format* valor = workbook_add_format(livro);
        format_set_num_format(valor, "#,##0.00_);(#,##0.00)");
        format_set_align(valor, LXW_ALIGN_RIGHT);
        lxw_format* codigo = workbook_add_format(livro);
        format_set_num_format(codigo, "00000000000");
        std::vector<int> largura(size_t(colunas.size()), 8);
        for (int i = 0; montagem.isOpen() && i < montagem.recordCount(); ++i) {
            for (int c = 0; c < colunas.size(); ++c) {
                const int k = montagem.columnIndex(colunas[c].field);
                if (k < 0) continue;
                const QString texto = Field(&montagem, k, i).asString().trimmed();
                const QString titulo = colunas[c].caption.toUpper();
                const bool codigooucpf = titulo.contains("COD") || titulo.contains("CPF");
                const auto linha = lxw_row_t(i + 1);
                const auto coluna = lxw_col_t(c);
                // A text with a point and no comma ("12.345") is no amount the sheet can take as one.
                const auto numero = numeronaplanilha(texto) && !codigooucpf && !(texto.contains('.') && !texto.contains(','))
                                        ? Money::parse(texto)
                                        : std::nullopt;
                // Empty text writes no cell. A number format does not alter a string cell, so the
                // leading zeros of a code such as "00123" stay as they were read.
                if (numero)
                    worksheet_write_number(folha, linha, coluna, numerodacelula(*numero), valor);
                else if (!texto.isEmpty())
                    worksheet_write_string(folha, linha, coluna, texto.toUtf8().constData(), codigooucpf ? codigo : nullptr);
                largura[size_t(c)] = std::min(60, std::max(largura[size_t(c)], int(texto.size()) + 2));
            }
        }
        // Titles come last because each column's width is set once, from the longest of its texts
        // and its title plus two, between 8 and 60.
        for (int c = 0; c < colunas.size(); ++c) {
            worksheet_write_string(folha, 0, lxw_col_t(c), colunas[c].caption.toUtf8().constData(), nullptr);
            largura[size_t(c)] = std::min(60, std::max(largura[size_t(c)], int(colunas[c].caption.size()) + 2));
            worksheet_set_column(folha, lxw_col_t(c), lxw_col_t(c), largura[size_t(c)], nullptr);
        }
    });
}
