/*
 * Reads a company's active workers into an in-memory table, then writes that table as a formatted
 * xlsx sheet. modelodaplanilha runs the query and resolves the chosen columns for each worker,
 * while gravarmodelodaplanilha works from that result without the database. The two meet in
 * ModeloDaPlanilha, where colunas and a worker's valores run in parallel, so position alone ties a
 * value to its heading.
 */
#include "calc/plr/spreadsheet_template.h"

#include "frame/core/file_output.h"
#include "frame/data/dataset.h"
#include "frame/spreadsheet/workbook_writer.h"

#include <QFile>
#include <QHash>
#include <QTemporaryDir>

#include <xlsxwriter.h>

#include <algorithm>

namespace {
// Picks the columns that get the amount format. The match is exact, so a column under another name
// gets the plain one.
bool colunadevalor(const QString& c) {
    return c == QLatin1String("PERCENTUAL") || c == QLatin1String("QUANTIDADE") || c == QLatin1String("HORAS") ||
           c == QLatin1String("VALOR");
}
} // namespace

ModeloDaPlanilha modelodaplanilha(Connection& conexao, const QStringList& colunas, const OpcoesDoModelo& o,
                                  int qtdeitens) {
    Dataset q(conexao);
    q.setSql("select funnom, " + QString(o.pis ? "funpis" : "funmat") +
             " as matricula from fun where funemp=:emp and ativo=1 and funcon<=82 and funadm<=:adm and "
             "coalesce (functa, '') starting with :cta " +
             QString(o.tipo == 9 ? "" : "and funtfu=:tfu ") + "order by funnom ");
    q.setParam("emp", o.empresa);
    // Given the first day of a month this is its last day (2024-02-01 gives 2024-02-29), so
    // workers admitted during the month are included.
    q.setParam("adm", o.mesinformado.addMonths(1).addDays(-1));
    q.setParam("cta", o.contadocentro.isNull() ? QString("") : o.contadocentro); // no account: every worker
    // Bound under the same test that puts :tfu in the SQL; the two conditions must change
    // together.
    if (o.tipo != 9)
        q.setParam("tfu", o.tipo);
    q.open();
    // The date cells are filled just for a later month: competence 2024-03-01 with 2024-04-01
    // gives "01", "04" and "2024", while an equal date leaves them blank.
    const bool posterior = o.mesinformado > o.competencia;
    ModeloDaPlanilha m;
    m.colunas = colunas;
    m.qtdeitens = qtdeitens;
    for (q.first(); !q.eof(); q.next()) {
        const QHash<QString, QString> valores = {
            {"MATRICULA", q.field("matricula").asString()},
            {"DIA", posterior ? o.mesinformado.toString("dd") : QString()},
            {"MES", posterior ? o.mesinformado.toString("MM") : QString()},
            {"ANO", posterior ? o.mesinformado.toString("yyyy") : QString()},
            {"VERBA", o.verba ? QString::number(o.verba) : QString()}};
        ModeloDaPlanilha::Trabalhador t;
        t.nome = q.field("funnom").asString();
        // A column missing from the hash yields an empty string, which keeps valores as long as
        // colunas and leaves the cell for the user.
        for (const QString& c : colunas)
            t.valores << valores.value(c);
        m.trabalhadores << t;
    }
    return m;
}

void gravarmodelodaplanilha(const ModeloDaPlanilha& m, const QString& caminho) {
    try {
        writeWorkbook(caminho, [&](lxw_workbook* livro) {
            lxw_worksheet* folha = workbook_add_worksheet(livro, nullptr);

            auto formato = [&](lxw_color_t fundo, bool valor) {
                lxw_format* f = workbook_add_format(livro);
                format_set_font_name(f, "Arial Narrow");
                format_set_font_size(f, 10);
                format_set_pattern(f, LXW_PATTERN_SOLID);
                format_set_bg_color(f, fundo);
                format_set_border(f, LXW_BORDER_THIN);
                if (valor) {
                    format_set_num_format(f, "#,##0.00_);(#,##0.00)");
                    format_set_align(f, LXW_ALIGN_RIGHT);
                }
                return f;
            };
            lxw_format* cabecalho = formato(0x80FFFF, false);
            // Blocks that begin on an odd row and on an even row, plain and value cells.
            lxw_format* impar[2] = {formato(0xFFFFB0, false), formato(0xFFFFB0, true)};
            lxw_format* par[2] = {formato(0xFFFFE1, false), formato(0xFFFFE1, true)};

            const QStringList titulos = QStringList{QString::fromUtf8("FUNCIONÁRIOS")} + m.colunas;
            QVector<int> larguras(titulos.size(), 0);
            auto escrever = [&](int linha, int coluna, const QString& texto, lxw_format* f) {
                // Measured on the QString before the UTF-8 conversion, so an accented letter
                // counts as one character.
                larguras[coluna] = std::max(larguras[coluna], int(texto.size()));
                // An empty cell is still written, because it has to carry the fill and border.
                if (texto.isEmpty())
                    worksheet_write_blank(folha, lxw_row_t(linha), lxw_col_t(coluna), f);
                else
                    worksheet_write_string(folha, lxw_row_t(linha), lxw_col_t(coluna),
                                           texto.toUtf8().constData(), f);
            };
            for (int c = 0; c < titulos.size(); ++c)
                escrever(0, c, titulos[c], cabecalho);
            int linha = 1; // the sheet's row 2
            for (const ModeloDaPlanilha::Trabalhador& t : m.trabalhadores) {
                // Row numbers as the user sees them count from 1: the block begins on row linha + 1.
                lxw_format* const* f = (linha + 1) % 2 ? impar : par;
                for (int i = 0; i < std::max(1, m.qtdeitens); ++i, ++linha) {
                    escrever(linha, 0, t.nome, f[0]);
                    for (int c = 0; c < m.colunas.size(); ++c)
                        escrever(linha, c + 1, t.valores.value(c), f[colunadevalor(m.colunas[c]) ? 1 : 0]);
                }
            }
            // Widths have a floor of 8 plus 2 of margin: a longest text of 3 characters gives 10,
            // one of 11 gives 13.
            for (int c = 0; c < titulos.size(); ++c)
                worksheet_set_column(folha, lxw_col_t(c), lxw_col_t(c), std::max(larguras[c], 8) + 2,
                                     nullptr);
        });
    } catch (const FileOutputError& e) {
        // Callers see the module's own error type instead of the file layer's; other exceptions
        // pass through unchanged.
        throw ModeloDaPlanilhaError(e.message());
    }
}
