/*
 * Simulates what dismissing workers would cost and writes the result to an Excel sheet. The cost
 * centres are opened first; the simulation then takes the account of the centre list's current
 * row, passes it with the options to a stored procedure, and leaves the rows in the second
 * dataset. The export reads that dataset and runs no query of its own. One column list ties the
 * procedure's column names to the titles, and its order tells text columns from amounts.
 */
#include "reports/termination/termination_statistics.h"

#include "frame/spreadsheet/workbook_writer.h"

#include <xlsxwriter.h>

// An empty result means accepted. With option 0 a missing start date passes, because the procedure
// then gets a cleared date anyway.
Refusals conferirestatistica(const OpcoesDaEstatistica& o) {
    if (o.opcaodata == 1 && !o.datainicial.isValid())
        return {Refusal{"Informe a Data Inicial Para Contagem", "datainicial"}};
    return {};
}

// The order is a contract: index 0 is the name, 1 the admission date, and everything from 2 on is
// read as money by the loops below. A new text column placed from index 2 on would be formatted
// and exported as an amount.
const QList<ColunaDaEstatistica>& colunasdaestatistica() {
    static const QList<ColunaDaEstatistica> colunas = {
        {"FUN_NOM", "Funcionários"},  {"FUN_ADM", "Admissão"},        {"VLR_SAL", "Salário"},
        {"VLR_AVP", "Av. Prévio"},    {"VLR_DEC", "13º Salário"},     {"VLR_FER", "Férias"},
        {"VLR_PIN", "Ad. Insalub."},  {"VLR_QUI", "- Adt. Quinz."},   {"VLR_13A", "- 13º Antec."},
        {"VLR_LIQ", "Liq. Rescisão"}, {"VLR_INSS", "Inss Patronal"},  {"VLR_FGTS", "Fgts"},
        {"VLR_MFGT", "Multa Fgts"},   {"TENCARGO", "Total Encargos"}, {"TOTGERAL", "Custo Total"},
    };
    return colunas;
}

ListasDaEstatistica::ListasDaEstatistica(Connection& conexao) : centro(conexao), funcionarios(conexao) {}

void ListasDaEstatistica::abrircentros(int plano, int nivel) {
    // The plan number is what filters pccemp here, not the current company.
    centro.setSql("select pccnom, pcccta from PCC where pccemp=:pcc and pccniv=:niv order by pccnom ");
    centro.setParam("pcc", plano);
    centro.setParam("niv", nivel);
    centro.open();
}

void ListasDaEstatistica::fechar() {
    centro.close();
    funcionarios.close();
}

Refusals ListasDaEstatistica::gerar(int empresa, const QDate& competencia, const OpcoesDaEstatistica& o) {
    // Closed before the check, so that a refusal cannot leave an earlier result on display or
    // ready for export.
    funcionarios.close();
    const Refusals r = conferirestatistica(o);
    if (!r.isEmpty()) return r;
    funcionarios.setSql(
        "select * from sp_rescisaoprovisoria (:emp, :mac, :dia, :fun, :car, :cta, :apr, :spe, "
        ":opci, :opcd) ");
    funcionarios.setParam("emp", empresa);
    funcionarios.setParam("mac", competencia);
    funcionarios.setParam("dia", o.datarescisao);
    funcionarios.setParam("fun", o.funcionario);
    funcionarios.setParam("car", o.cargo);
    // The account comes from the current row of the centre list. With the list closed or empty an
    // empty string is sent, since there is no row to read.
    funcionarios.setParam("cta", centro.isOpen() && !centro.isEmpty() ? centro.field("pcccta").asString()
                                                                      : QString());
    funcionarios.setParam("apr", o.avprevio);
    funcionarios.setParam("spe", o.salarios);
    funcionarios.setParam("opci", o.opcaodata);
    // Counting from admission the start date goes as a cleared date.
    funcionarios.setParam("opcd", o.opcaodata == 1 ? o.datainicial : QDate());
    funcionarios.open();
    // Starts at 2 to skip the name and the admission date.
    for (int i = 2; i < colunasdaestatistica().size(); ++i)
        funcionarios.setDisplayFormat(colunasdaestatistica()[i].coluna, ",0.00");
    return {};
}

void gravarplanilhadeestatistica(const Dataset& f, const QString& caminho) {
    const QList<ColunaDaEstatistica>& colunas = colunasdaestatistica();
    // The sheet and its formats belong to the workbook, which frees them, so nothing is released
    // here.
    writeWorkbook(caminho, [&](lxw_workbook* livro) {
        lxw_worksheet* folha = workbook_add_worksheet(livro, nullptr);
        auto formato = [livro](uint32_t cor, bool valor) {
            lxw_format* x = workbook_add_format(livro);
            format_set_font_name(x, "Calibri");
            format_set_font_size(x, 11);
            format_set_border(x, LXW_BORDER_THIN);
            format_set_bg_color(x, cor);
            format_set_pattern(x, LXW_PATTERN_SOLID);
            if (valor) {
                format_set_num_format(x, "#,##0.00");
                format_set_align(x, LXW_ALIGN_RIGHT);
            }
            return x;
        };
        // The office colours are numbered blue-green-red: 16777088 is #80FFFF, 11599871 #FFFFB0 (odd rows),
        // 14811135 #FFFFE1 (even rows, the first data row being row 2).
        lxw_format* titulo = formato(0x80FFFF, false);
        // Both pairs are indexed by the parity of the row as Excel numbers it: 0 even, 1 odd. They
        // are created once, so the workbook holds five formats however many rows follow.
        lxw_format* texto[2] = {formato(0xFFFFE1, false), formato(0xFFFFB0, false)};
        lxw_format* valor[2] = {formato(0xFFFFE1, true), formato(0xFFFFB0, true)};
        for (int c = 0; c < colunas.size(); ++c)
            worksheet_write_string(folha, 0, lxw_col_t(c), colunas[c].titulo, titulo);
        int maiornome = 12;
        // A closed dataset yields a sheet with titles only. Values are read by row index, so the
        // export does not depend on the grid's current row.
        for (int i = 0; f.isOpen() && i < f.recordCount(); ++i) {
            // Record 0 goes to index 1, which Excel shows as row 2: (0 + 2) % 2 = 0, the even
            // colour. Record 1 lands on row 3 and takes the odd one.
            const lxw_row_t r = lxw_row_t(i + 1);
            const int impar = (i + 2) % 2;
            const QString nome = Field(&f, f.columnIndex(colunas[0].coluna), i).asString().trimmed();
            worksheet_write_string(folha, r, 0, nome.toUtf8().constData(), texto[impar]);
            const QDate admissao = Field(&f, f.columnIndex(colunas[1].coluna), i).asDate();
            // The date goes in as text; an invalid one becomes an empty string.
            worksheet_write_string(folha, r, 1, admissao.toString("dd/MM/yyyy").toUtf8().constData(),
                                   texto[impar]);
            // An empty amount is written as 0,00: the sheet holds numbers only.
            for (int c = 2; c < colunas.size(); ++c) {
                // Rounds the value itself, as the cell format would only round its display: 10.005
                // is stored as 10.01.
                const Money m =
                    Field(&f, f.columnIndex(colunas[c].coluna), i).asMoney().rounded(2, Rounding::HalfUp);
                worksheet_write_number(folha, r, lxw_col_t(c), numerodacelula(m),
                                       valor[impar]);
            }
            maiornome = std::max(maiornome, int(nome.size()));
        }
        // Set after the loop, when the longest name is known. The minimum of 12 gives a width of
        // 14, and a name of 30 characters gives 32.
        worksheet_set_column(folha, 0, 0, maiornome + 2, nullptr);
        worksheet_set_column(folha, 1, 1, 12, nullptr);
        worksheet_set_column(folha, 2, lxw_col_t(colunas.size() - 1), 15, nullptr);
    });
}
