/*
 * Turns spreadsheet rows into salary changes with a history row each, and writes the blank sheet
 * those rows come from. colunasdoaumento locates the headings, colunaausente must then report none
 * missing, and importaraumentos uses the column numbers unchecked. Errors take two paths: an
 * unreadable key or amount throws and stops the import, while a database error during a line's
 * write goes to the callback and the next line follows. Rows and columns count from 0 in the code
 * and from 1 in messages.
 */
#include "controls/salary/salary_raise_import.h"

#include "frame/data/dataset.h"
#include "frame/data/write_transaction.h"
#include "frame/routines/number_routines.h"
#include "frame/spreadsheet/spreadsheet_reader.h"
#include "frame/spreadsheet/workbook_writer.h"

#include <xlsxwriter.h>

#include <stdexcept>

QString matriculadaplanilha(int linha, const QString& chave) {
    bool numero = false;
    // The whole text must be a base 10 integer that fits 64 bits; letters, a decimal part or an
    // empty text fail. The caller passes the line already counted from 1.
    const qlonglong matricula = chave.toLongLong(&numero);
    if (!numero) throw std::runtime_error(QString("Matrícula Inválida na Linha %1: %2").arg(linha).arg(chave).toStdString());
    // The registration is kept as text: the key is compared as the number it is.
    return QString::number(matricula);
}

QString filtromatriculadaplanilha() {
    // Worked through: ' 0012' is trimmed to '0012' and then to '12'. '000' loses all its digits,
    // so nullif turns the empty text into null and coalesce gives '0', the same text
    // matriculadaplanilha returns for "000".
    return "and coalesce (nullif (trim (leading '0' from trim (funmat)), ''), '0')=:mat ";
}

Money valordaplanilha(const Spreadsheet& planilha, int linha, int coluna, const QString& oque) {
    const SpreadsheetCell* celula = planilha.cell(linha, coluna);
    // A missing or blank cell is no error: it gives zero, which importaraumentos then skips as a
    // salary not above zero.
    if (!celula || celula->text.trimmed().isEmpty()) return Money();
    const auto valor = cellAmount(celula);
    if (!valor) {
        // The column as the spreadsheet names it: A, B, ... Z, AA, ...
        QString letras;
        // The letters are base 26 without a zero digit, hence the n - 1 at each step. Column 27
        // starts with n = 28: 27 % 26 = 1 gives B, n becomes 1 and gives A, so the name is AB.
        for (int n = coluna + 1; n > 0; n = (n - 1) / 26)
            letras.prepend(QChar('A' + (n - 1) % 26));
        // The cell text goes in last, in one pass with the letters, so a "%1" typed in the cell is
        // shown as it is and not taken for a place marker.
        throw std::runtime_error(QString("%1 Inválido na Linha %2, Coluna %3: %4")
                                     .arg(oque)
                                     .arg(linha + 1)
                                     .arg(letras, celula->text)
                                     .toStdString());
    }
    return *valor;
}

ColunasAumento colunasdoaumento(const Spreadsheet& planilha) {
    ColunasAumento c;
    for (int coluna = 0; coluna < planilha.columnCount(); ++coluna) {
        // " Matri cula" becomes "MATRICULA" and is found. Accents are not removed, so a heading
        // spelled "Matrícula" does not match.
        QString titulo = planilha.text(0, coluna).toUpper();
        titulo.remove(QChar(' '));
        titulo.remove(QChar('\t'));
        if (titulo == "MATRICULA") c.matricula = coluna;
        if (titulo == "NOVO") c.novo = coluna;
        if (titulo == "MOTIVO") c.motivo = coluna;
    }
    return c;
}

QString colunaausente(const ColunasAumento& c) {
    if (c.matricula < 0) return "Obrigatório a Coluna da Matricula ou Pis dos Funcionários (MATRICULA)";
    if (c.novo < 0) return "Obrigatório a Coluna do Novo Salário (NOVO)";
    if (c.motivo < 0) return "Obrigatório a Coluna do Motivo do Aumento (MOTIVO)";
    return {};
}

int importaraumentos(Connection& conexao, const Spreadsheet& planilha, const ColunasAumento& colunas,
                     const ImportacaoAumento& imp, const std::function<void(const QString&)>& andamento,
                     const std::function<void(const QString&)>& falha) {
    int aplicadas = 0;
    // Row 0 holds the headings, so the data starts at 1 and linha + 1 is the number the user sees
    // in the sheet.
    for (int linha = 1; linha < planilha.rowCount(); ++linha) {
        if (andamento) andamento("PROCESSANDO A LINHA " + numerocomzeros(5, 0, linha + 1));
        const QString chave = planilha.text(linha, colunas.matricula);
        // Blank keys have to be dropped here, because matriculadaplanilha would throw on an empty
        // text and end the import at the first empty row.
        if (chave.isEmpty() || chave == "0") continue;
        Dataset f(conexao);
        f.setSql("select funcod, funpcc, funcon, funsal, funtab, centro from fun where funemp=:emp "
                 "and ativo=1 and funcon<=82 ");
        f.setParam("emp", imp.empresa);
        // The PIS is compared as the text in the cell, while a registration number is first
        // reduced to its plain digits on both sides.
        if (imp.pis) {
            f.sql().add("and funpis=:mat ");
            f.setParam("mat", chave);
        } else {
            f.sql().add(filtromatriculadaplanilha());
            f.setParam("mat", matriculadaplanilha(linha + 1, chave));
        }
        f.open();
        conexao.endRead();
        if (f.isEmpty() || f.field("funcon").asInteger() > 82) continue;
        if (f.field("funtab").asInteger() != 0) continue;
        const QString motivo = planilha.text(linha, colunas.motivo);
        // The amount is read after the worker checks, so a bad amount stops the import just for a
        // worker who could get the raise; on a line already skipped it goes unnoticed. It is read
        // before the reason is tested, so it throws even when the reason is blank.
        const Money novo = valordaplanilha(planilha, linha, colunas.novo, "Novo Salário");
        const Money atual = f.field("funsal").asMoney();
        // Skipping an equal salary keeps the history free of rows without a change, and lets a
        // sheet be imported again after a partial run: lines already applied are passed over.
        if (novo <= Money() || novo == atual || motivo.isEmpty()) continue;
        const int codigo = int(f.field("funcod").asInteger());
        try {
            // The new salary and its history row form one write, so neither is stored without the
            // other. The count rises after runWrite returns, which leaves a failed line out of the
            // total.
            runWrite(conexao, [&] {
                Dataset u(conexao);
                u.setSql("update FUN set funtat=1, funsal=:sal where funemp=:emp and funcod=:cod ");
                u.setParam("sal", novo);
                u.setParam("emp", imp.empresa);
                u.setParam("cod", codigo);
                u.exec();
                Dataset h(conexao);
                // tcesal1 takes the salary read before the update and tcesal2 the new one. The
                // reason goes to tcemot3 with tceopc3 set to 1; the other two reasons and the
                // centre, position and table columns get zeros or empty texts, since this change
                // touches none of them.
                h.setSql("insert into tce (tceemp, tcecod, tcemac, tcepcc1, tcecta1, tcecen1, tcepcc2, tcecta2, "
                         "tcecen2, tcecar1, tcenca1, tcecar2, tcenca2, tcetab1, tceniv1, tcenfa1, tcenni1, tcesal1, "
                         "tcetab2, tceniv2, tcenfa2, tcenni2, tcesal2, tcemot1, tcemot2, tcemot3, tceope, tceopc1, "
                         "tceopc2, tceopc3) values (:emp, :cod, :mac, 0, '', '', 0, '', '', 0, '', 0, '', 0, 0, '', '', "
                         ":sal1, 0, 0, '', '', :sal2, '', '', :mot, :ope, 0, 0, 1)");
                h.setParam("emp", imp.empresa);
                h.setParam("cod", codigo);
                h.setParam("mac", imp.competencia);
                h.setParam("sal1", atual);
                h.setParam("sal2", novo);
                h.setParam("mot", motivo);
                h.setParam("ope", imp.login);
                h.exec();
            });
            ++aplicadas;
        } catch (const DatabaseError& e) {
            if (falha) falha(e.message());
        }
    }
    return aplicadas;
}

void escreverplanilhaaumento(const QString& arquivo, const QList<LinhaPlanilhaAumento>& linhas,
                             const QString& motivo) {
    writeWorkbook(arquivo, [&](lxw_workbook* livro) {
        lxw_worksheet* folha = workbook_add_worksheet(livro, nullptr);
        // The formats: text and amount cells, on the header's colour and on the two alternating colours.
        auto formato = [livro](uint32_t cor, bool valor) {
            // The workbook owns its formats and releases them when it is closed, so nothing is
            // freed here. Six are made once and shared by all rows.
            lxw_format* f = workbook_add_format(livro);
            format_set_font_name(f, "Arial Narrow");
            format_set_font_size(f, 10);
            format_set_border(f, LXW_BORDER_THIN);
            format_set_bg_color(f, cor);
            format_set_pattern(f, LXW_PATTERN_SOLID);
            if (valor) {
                // Negative amounts appear in parentheses; the "_)" leaves the width of one after
                // positive amounts, so the digits line up.
                format_set_num_format(f, "#,##0.00_);(#,##0.00)");
                format_set_align(f, LXW_ALIGN_RIGHT);
            }
            return f;
        };
        const uint32_t cabecalho = 0x80FFFF, impar = 0xFFFFB0, par = 0xFFFFE1;
        lxw_format* titulo = formato(cabecalho, false);
        lxw_format* tituloValor = formato(cabecalho, true);
        lxw_format* textoImpar = formato(impar, false);
        lxw_format* valorImpar = formato(impar, true);
        lxw_format* textoPar = formato(par, false);
        lxw_format* valorPar = formato(par, true);
        // MATRICULA, NOVO and MOTIVO must stay spelled as colunasdoaumento expects, or the
        // filled-in sheet could not be imported.
        const char* titulos[] = {"FUNCIONÁRIOS", "MATRICULA", "ANTERIOR", "NOVO", "MOTIVO"};
        for (int c = 0; c < 5; ++c)
            worksheet_write_string(folha, 0, lxw_col_t(c), titulos[c],
                                   c == 2 || c == 3 ? tituloValor : titulo);
        const QByteArray razao = motivo.toUtf8();
        // Starts at the length of the heading "FUNCIONÁRIOS", so the column is at least 14 wide; a
        // longest name of 30 characters makes it 32.
        int maiornome = 12;
        for (int i = 0; i < linhas.size(); ++i) {
            const lxw_row_t r = lxw_row_t(i + 1);
            // Line numbers as the sheet counts them: line 2 is even.
            const bool linhaimpar = (i + 2) % 2 == 1;
            lxw_format* texto = linhaimpar ? textoImpar : textoPar;
            lxw_format* valor = linhaimpar ? valorImpar : valorPar;
            const LinhaPlanilhaAumento& l = linhas[i];
            worksheet_write_string(folha, r, 0, l.nome.toUtf8().constData(), texto);
            // The key is written as text, so its leading zeros survive in the sheet.
            worksheet_write_string(folha, r, 1, l.matricula.toUtf8().constData(), texto);
            worksheet_write_number(folha, r, 2, numerodacelula(l.salario), valor);
            // The empty cell still carries the amount format, so a salary typed into it is shown
            // like the previous one.
            worksheet_write_blank(folha, r, 3, valor);
            worksheet_write_string(folha, r, 4, razao.constData(), texto);
            maiornome = std::max(maiornome, int(l.nome.size()));
        }
        // The widths are set after the loop because the first one depends on the longest name
        // found.
        worksheet_set_column(folha, 0, 0, maiornome + 2, nullptr);
        worksheet_set_column(folha, 1, 1, 14, nullptr);
        worksheet_set_column(folha, 2, 3, 14, nullptr);
        worksheet_set_column(folha, 4, 4, std::max(10, int(motivo.size()) + 2), nullptr);
    });
}
