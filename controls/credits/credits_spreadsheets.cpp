/*
 * Brings other credits from a filled-in spreadsheet into the table ocr, and writes the blank sheet
 * that is to be filled in. An import has a fixed order: colunasoutroscreditos finds the columns,
 * colunasausentesoutroscreditos tells which are missing, and importaroutroscreditos then takes the
 * positions, looks up the worker of each line in fun and hands the amount to gravaroutroscreditos.
 * In the other direction, the queries of sqlplanilhacreditos select the centres and workers, and
 * escreverplanilhaoutroscreditos lays the rows out under titles the import recognises.
 */
#include "controls/credits/credits_spreadsheets.h"

#include "controls/credits/other_credits.h"
#include "controls/salary/salary_raise_import.h"
#include "frame/core/file_output.h"
#include "frame/data/dataset.h"
#include "frame/data/write_transaction.h"
#include "frame/routines/number_routines.h"
#include "frame/spreadsheet/spreadsheet_reader.h"
#include "frame/spreadsheet/workbook_writer.h"

#include <QFile>
#include <QTemporaryDir>

#include <xlsxwriter.h>

#include <stdexcept>

ColunasOutrosCreditos colunasoutroscreditos(const Spreadsheet& planilha) {
    ColunasOutrosCreditos c;
    for (int coluna = 0; coluna < planilha.columnCount(); ++coluna) {
        // Case, spaces and tabs are forgiven, accents are not: " matricula " is found, but
        // "MATRÍCULA" keeps its accent after toUpper and does not match.
        QString titulo = planilha.text(0, coluna).toUpper();
        titulo.remove(QChar(' '));
        titulo.remove(QChar('\t'));
        if (titulo == "MATRICULA") c.matricula = coluna;
        if (titulo == "VALOR") c.valor = coluna;
    }
    return c;
}

// importaroutroscreditos uses the column positions without testing them, so an import may start
// only when this list comes back empty.
QStringList colunasausentesoutroscreditos(const ColunasOutrosCreditos& c) {
    QStringList r;
    if (c.matricula < 0) r << "Obrigatório a Coluna da Matricula ou Pis dos Funcionários (MATRICULA)";
    if (c.valor < 0) r << "Obrigatório a Coluna do Valor de Outros Créditos (VALOR)";
    return r;
}

int importaroutroscreditos(Connection& conexao, const Spreadsheet& planilha, const ColunasOutrosCreditos& colunas,
                           const ImportacaoOutrosCreditos& imp, const std::function<void(const QString&)>& andamento,
                           const std::function<void(const QString&)>& falha) {
    int gravadas = 0;
    for (int linha = 1; linha < planilha.rowCount(); ++linha) {
        if (andamento) andamento("PROCESSANDO A LINHA " + numerocomzeros(5, 0, linha + 1));
        const QString chave = planilha.text(linha, colunas.matricula);
        if (chave.isEmpty() || chave == "0") continue;
        // The query is built anew for each line because its text grows by appending, and the
        // condition on :mat depends on the kind of identifier.
        Dataset f(conexao);
        f.setSql("select funcod, funpcc, funcon, funsal, funtab, centro from fun where funemp=:emp ");
        f.sql().add("and ativo=1 ");
        if (!imp.demitidos) f.sql().add("and funcon<=82 ");
        f.setParam("emp", imp.empresa);
        switch (imp.identificador) {
        case IdentificadorCredito::Pis:
            f.sql().add("and funpis=:mat ");
            f.setParam("mat", chave);
            break;
        case IdentificadorCredito::Matricula:
            f.sql().add(filtromatriculadaplanilha());
            f.setParam("mat", matriculadaplanilha(linha + 1, chave));
            break;
        case IdentificadorCredito::Cpf:
            f.sql().add("and funcpf=:mat ");
            f.setParam("mat", chave);
            break;
        }
        f.open();
        // The read ends before gravaroutroscreditos starts its own write; the row already fetched
        // is still used below.
        conexao.endRead();
        if (f.isEmpty()) continue;
        // The amount is read only after a worker was found, so a bad amount on a line without a
        // worker does not stop the import.
        const Money valor = valordaplanilha(planilha, linha, colunas.valor, "Valor");
        // Because 0 is skipped, an import cannot set a stored credit back to 0.
        if (valor <= Money()) continue;
        try {
            gravaroutroscreditos(conexao, imp.empresa, imp.competencia, {int(f.field("funcod").asInteger())}, valor);
            ++gravadas;
        } catch (const DatabaseError& e) {
            if (falha) falha(e.message());
        }
    }
    return gravadas;
}

QString sqlplanilhacreditos::centros() {
    return "select pcccod, pcccta, pccnom from PCC where pccemp=:emp and pccniv=:niv order by pccnom";
}

QString sqlplanilhacreditos::funcionarios(IdentificadorCredito id, bool todos) {
    QString s;
    switch (id) {
    case IdentificadorCredito::Pis:
        s = "select funpis as matricula, funnom, funsal ";
        break;
    case IdentificadorCredito::Matricula:
        // The registration number is kept as text in funmat.
        s = "select cast (funmat as varchar (10)) as matricula, funnom, funsal ";
        break;
    case IdentificadorCredito::Cpf:
        s = "select funcpf as matricula, funnom, funsal ";
        break;
    }
    s += "from fun where funemp=:emp and ativo=1 and funcon<=82 and funadm<=:adm and functa starting with :cta ";
    if (!todos) s += "and funtfu=:tfu ";
    return s + "order by funnom ";
}

void escreverplanilhaoutroscreditos(const QString& arquivo, const QList<LinhaPlanilhaCredito>& linhas,
                                    IdentificadorCredito identificador) {
    writeWorkbook(arquivo, [&](lxw_workbook* livro) {
        lxw_worksheet* folha = workbook_add_worksheet(livro, nullptr);
        const bool onzedigitos = identificador != IdentificadorCredito::Matricula;
        auto formato = [livro](uint32_t cor, const char* numero) {
            lxw_format* f = workbook_add_format(livro);
            format_set_font_name(f, "Arial Narrow");
            format_set_font_size(f, 10);
            format_set_border(f, LXW_BORDER_THIN);
            format_set_bg_color(f, cor);
            format_set_pattern(f, LXW_PATTERN_SOLID);
            if (numero) format_set_num_format(f, numero);
            return f;
        };
        const uint32_t cabecalho = 0x80FFFF, impar = 0xFFFFB0, par = 0xFFFFE1;
        lxw_format* titulo = formato(cabecalho, nullptr);
        worksheet_write_string(folha, 0, 0, "FUNCIONÁRIOS", titulo);
        worksheet_write_string(folha, 0, 1, "MATRICULA   ", titulo);
        worksheet_write_string(folha, 0, 2, "VALOR       ", titulo);
        lxw_format* texto[2] = {formato(par, nullptr), formato(impar, nullptr)};
        lxw_format* chave[2] = {formato(par, onzedigitos ? "00000000000" : nullptr),
                                formato(impar, onzedigitos ? "00000000000" : nullptr)};
        lxw_format* valor[2] = {formato(par, "#,##0.00_);(#,##0.00)"),
                                formato(impar, "#,##0.00_);(#,##0.00)")};
        for (lxw_format* f : valor)
            format_set_align(f, LXW_ALIGN_RIGHT);
        // Keeps the name column at least 16 wide once the margin of 2 is added; a longest name of
        // 30 characters gives 32.
        int maiornome = 14;
        for (int i = 0; i < linhas.size(); ++i) {
            const lxw_row_t r = lxw_row_t(i + 1);
            const int cor = (i + 2) % 2; // line 2 of the sheet is even
            worksheet_write_string(folha, r, 0, linhas[i].nome.toUtf8().constData(), texto[cor]);
            worksheet_write_string(folha, r, 1, linhas[i].identificador.toUtf8().constData(), chave[cor]);
            // The import skips amounts of 0, so a line left as written here changes nothing when
            // the sheet comes back.
            worksheet_write_number(folha, r, 2, 0, valor[cor]);
            maiornome = std::max(maiornome, int(linhas[i].nome.size()));
        }
        worksheet_set_column(folha, 0, 0, maiornome + 2, nullptr);
        worksheet_set_column(folha, 1, 1, 14, nullptr);
        worksheet_set_column(folha, 2, 2, 14, nullptr);
    });
}
