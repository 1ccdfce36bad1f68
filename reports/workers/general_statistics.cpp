/*
 * Runs one of eight workforce statistics and delivers its rows as grid columns, a workbook or a
 * printed layout. The model number decides the stored procedure, its parameters, the columns, the
 * display formats and, by column position, the kind of cell in the sheet, so a change to a model
 * has to be carried through these tables together. abrirestatisticageral opens the dataset first;
 * the workbook writer or the layout then reads it. The writer covers models 2 to 8, while the
 * layout prints the fields of model 1.
 */
#include "reports/workers/general_statistics.h"

#include "frame/app/main_data_module.h"
#include "frame/data/dataset.h"
#include "frame/report/report_data.h"
#include "frame/routines/date_routines.h"
#include "frame/spreadsheet/workbook_writer.h"
#include "reports/workers/worker_report_rules.h"

#include <QRegularExpression>

#include <xlsxwriter.h>

#include <map>
#include <optional>

// The names in parentheses must agree with what abrirestatisticageral sets: emp and mac for each
// model, pcc for 1, 5 and 6, niv for 5 and 6, dia for 4. A number outside 1 to 7 gets the
// procedure of model 8.
QString sqldaestatisticageral(int modelo) {
    switch (modelo) {
    case 1: return "select * from sp_estatistica (:emp, :mac, :pcc) ";
    case 2: return "select * from sp_estatisticacustos (:emp, :mac) ";
    case 3: return "select * from sp_planilhadesligamentos (:emp, :mac) ";
    case 4: return "select * from sp_estatisticasimples (:emp, :mac, :dia) ";
    case 5: return "select * from sp_planilhaturnover (:emp, :mac, :pcc, :niv) ";
    case 6: return "select * from sp_planilhaabsenteismo (:emp, :mac, :pcc, :niv) ";
    case 7: return "select * from sp_estatisticatransporte (:emp, :mac) ";
    default: return "select * from sp_estatisticaoito (:emp, :mac) ";
    }
}

namespace {
// These twelve columns open models 2 and 7, and their number matters elsewhere: the amounts of
// model 2 start at index 12, which is sheet column 13. Model 7 leaves out the CPF, so its amounts
// start at sheet column 12.
const QList<GridColumn> identificacao = {
    {"MATRICULA", "Matricula", 50}, {"RAMAL", "Ramal   ", 42},  {"NOME", "Nome", 241},
    {"CPF", "Cpf", 90},             {"CONDICAO", "Condição", 179}, {"SETOR", "Carteira / Setor", 219},
    {"CCUSTOS", "Praça / Centro de Custos", 247}, {"REGIAO", "Praça / Faixa", 218}, {"FILIAL", "Filial", 143},
    {"GERENTE", "Gerente", 143},    {"SUPERVISOR", "Supervisor", 143}, {"ANALISTA", "Analista", 143}};
} // namespace

// The order is part of the contract. The workbook writer reads the row's values by position and
// tipodacoluna goes by the same position, so each list has to follow the order in which the
// procedure returns its columns.
QList<GridColumn> colunasdaestatisticageral(int modelo) {
    switch (modelo) {
    case 1:
        return {{"DESCRICAO", "Descrição", 320}, {"QTDE", "Quantidade", 64}, {"COMISSAO", "Comissão", 80},
                {"SALARIO", "Salário", 80},      {"QTDPCTL", "Qtde Pctl", 70}, {"VLRPCTL", "Valor Pctl", 70}};
    case 2: {
        QList<GridColumn> c = identificacao;
        const std::pair<const char*, const char*> valores[] = {
            {"SALARIO", "Salário         "},       {"PREMIO", "Premio Produção "},
            {"DSRPREMIO", "Dsr Premio Prod "},     {"TOTALPREMIO", "Total Premio    "},
            {"DEMAISVERBAS", "Demais Verbas   "},  {"FERIAS", "Férias          "},
            {"RESCISAO", "Rescisão"},              {"BOLSAAUXILIO", "Bolsa Auxilio   "},
            {"PREMIOESTAGIO", "Premio Estágio  "}, {"DECIMO", "13º Salário     "},
            {"MATERNIDADE", "Aux. Maternidade"},   {"SFAMILIA", "Salário Familia "},
            {"FGTSARECOLHER", "Fgts a Recolher "}, {"RECOLHIMENTOGRFC", "Fgts (Rec. Grfc)"},
            {"TOTALFGTS", "Fgts Total      "},     {"BASEINSS", "Base Inss       "},
            {"VALORINSS", "Valor Pago Inss "},     {"BASEINSSDECIMO", "Base Inss 13ºSal"},
            {"VALORINSSDECIMO", "Vlr Pago Inss Resc"}, {"TOTALINSS", "Total Pago Inss "},
            {"VALETRANSPORTE", "Valor Pago VT   "}, {"VALEREFEICAO", "Valor Pago VR   "}};
        for (const auto& [campo, titulo] : valores)
            c << GridColumn{campo, QString::fromUtf8(titulo), 90};
        return c;
    }
    case 3:
        return {{"MATRICULA", "Matricula", 50},        {"RAMAL", "Ramal   ", 42},
                {"NOME", "Nome", 241},                 {"FILIAL", "Filial", 143},
                {"SETOR", "Carteira / Setor", 219},    {"CCUSTOS", "Praça / Centro de Custos", 247},
                {"REGIAO", "Região / Faixa", 218},     {"SUPERVISOR", "Supervisor", 180},
                {"GERENTE", "Gerente", 180},           {"ANALISTA", "Analista", 180},
                {"ADMISSAO", "Admissão", 90},          {"DEMISSAO", "Demissão", 90},
                {"MESDEMISSAO", "Mês Demissão", 100},  {"INICIATIVA", "Iniciativa", 130},
                {"BRUTORESCISAO", "Bruto Rescisão  ", 90}, {"FGTSARECOLHER", "Fgts a Recolher ", 90},
                {"CUSTOTOTAL", "Custo Total     ", 90}, {"LIQUIDORESCISAO", "Líquido Rescisão", 90},
                {"PAGAMENTORESCISAO", "Pgto Resc.", 80}, {"TIPORESCISAO", "Tipo da Rescisão", 130},
                {"OBSERVACAO", "Observação ", 200}};
    case 4:
        return {{"MATRICULA", "Matricula", 50},     {"RAMAL", "Ramal   ", 42},
                {"NOME", "Nome", 241},              {"CPF", "Cpf", 90},
                {"FUNCAO", "Função", 143},          {"NASCIMENTO", "Data Ncto", 90},
                {"ADMISSAO", "Admissão", 90},       {"ESCOLARIDADE", "Escolaridade", 183},
                {"CONDICAO", "Condição", 165},      {"DEMISSAO", "Demissão", 90},
                {"SETOR", "Carteira / Setor", 219}, {"CCUSTOS", "Praça / Centro de Custos", 247},
                {"REGIAO", "Região / Faixa", 218},  {"FILIAL", "Filial", 143},
                {"GERENTE", "Gerente", 180},        {"SUPERVISOR", "Supervisor", 180},
                {"ANALISTA", "Analista", 180}};
    case 5:
        return {{"PCC_NOM", "Setor", 247},          {"SALDOANTERIOR", "Saldo Anterior", 80},
                {"ADMITIDOS", "Admitidos", 80},     {"DEMITIDOS", "Demitidos", 80},
                {"TURNOVER", "Turnover", 80},       {"RECEBIDOS", "Recebidos", 80},
                {"TRANSFERIDOS", "Transferidos", 80}, {"MOVINTERNA", "Mov. Interna", 80},
                {"TAXADESLIG", "Tx Desligamento", 90}, {"SALDOATUAL", "Saldo Atual", 80}};
    case 6:
        return {{"PCC_NOM", "Setor", 247}, {"SALDOATUAL", "Saldo Atual", 80}, {"HORAS", "Horas", 80},
                {"MINUTOS", "Minutos", 80}, {"ABSENTEISMO", "Absenteísmo", 80}};
    case 7: {
        QList<GridColumn> c;
        for (const GridColumn& g : identificacao)
            if (g.field != "CPF") c << g;
        c << GridColumn{"VALETRANSPORTE", "Valor Pago VT   ", 90} << GridColumn{"VALEREFEICAO", "Valor Pago VR   ", 90}
          << GridColumn{"AME_CEM", "Valor AM (Empresa)", 100};
        return c;
    }
    default:
        return {{"MATRICULA", "Matricula", 50},         {"NOME", "Nome", 241},
                {"CCUSTOS", "Centro de Custos", 247},   {"BASEINSS", "Base Inss       ", 90},
                {"VALORINSS", "Valor Pago Inss ", 90},  {"TERCEIROS", "Terceiros ", 90},
                {"SEGURORAT", "Rat ", 90},              {"SEGURADOS", "Segurados ", 90},
                {"MATERNIDADE", "Aux. Maternidade", 90}, {"SFAMILIA", "Salário Familia ", 90}};
    }
}

// Model 6 runs for a single establishment even when todas is set.
bool estatisticasomentedaempresa(const OpcoesDaEstatisticaGeral& o) {
    return o.modelo == 6;
}

void abrirestatisticageral(Dataset& linhas, const OpcoesDaEstatisticaGeral& o, int empresa, int plano, int niveis) {
    linhas.close();
    linhas.setSql(sqldaestatisticageral(o.modelo));
    linhas.clearParams();
    // An establishment of 0 is what the procedures receive when todas is chosen, except for model
    // 6, which still gets empresa.
    linhas.setParam("emp", o.todas && !estatisticasomentedaempresa(o) ? 0 : empresa);
    linhas.setParam("mac", o.mes);
    // The parameters differ by model, which is why the earlier ones are cleared above and these
    // are set just for the procedures that name them.
    if (o.modelo == 1 || o.modelo == 5 || o.modelo == 6) linhas.setParam("pcc", plano);
    if (o.modelo == 5 || o.modelo == 6) linhas.setParam("niv", niveis);
    if (o.modelo == 4) linhas.setParam("dia", o.limiteferias);
    linhas.open();
    // A field the result does not have is skipped, so a procedure returning fewer columns does not
    // stop the opening.
    const auto formato = [&](const QStringList& campos, const QString& f) {
        for (const QString& c : campos)
            if (linhas.hasField(c)) linhas.setDisplayFormat(c, f);
    };
    switch (o.modelo) {
    case 1:
        formato({"salario", "comissao"}, ",0.00");
        formato({"vlrpctl", "qtdpctl"}, ",0.0000");
        break;
    case 2: {
        QStringList v;
        const QList<GridColumn> c = colunasdaestatisticageral(2);
        // Index 12 is the first column after the shared identification ones, SALARIO, so the
        // amounts are taken from the column list instead of being named again. Adding a column to
        // identificacao means moving this 12 and the 13 in tipodacoluna.
        for (int i = 12; i < c.size(); ++i)
            v << c[i].field;
        formato(v, ",0.00");
        break;
    }
    case 3: formato({"brutorescisao", "fgtsarecolher", "custototal", "liquidorescisao"}, ",0.00"); break;
    case 5:
        formato({"saldoanterior", "admitidos", "demitidos", "recebidos", "transferidos", "saldoatual"}, "000");
        formato({"turnover", "movinterna", "taxadeslig"}, ",0.00");
        break;
    case 6:
        formato({"saldoatual", "horas", "minutos"}, "000");
        formato({"absenteismo"}, ",0.00");
        break;
    case 7: formato({"valetransporte", "valerefeicao", "ame_cem"}, ",0.00"); break;
    case 8:
        formato({"baseinss", "valorinss", "terceiros", "segurorat", "segurados", "maternidade", "sfamilia"}, ",0.00");
        break;
    default: break;
    }
}

QString nomedafolha(const QDate& mes) {
    return nomedomes(mes) + " " + QString::number(mes.year());
}

namespace {
// Texto keeps the spaces of the value and TextoAparado trims them. Valor is a right-aligned amount
// with two decimals, and Contagem a number of at least three digits. The two date kinds go through
// the same branch of the writer. A value that cannot be read as its kind is written as trimmed
// text.
enum class Tipo { Texto, TextoAparado, Valor, Data, DataSeHouver, Contagem };

// How each column (from 1) of a model goes to the sheet, and which keep leading zeros.
Tipo tipodacoluna(int modelo, int c) {
    switch (modelo) {
    // Positions count from 1, one more than the index in colunasdaestatisticageral. In model 3,
    // for example, 15 to 18 run from BRUTORESCISAO to LIQUIDORESCISAO, 11 and 12 are the admission
    // and dismissal dates, and 19 is PAGAMENTORESCISAO.
    case 2: return c >= 13 ? Tipo::Valor : Tipo::Texto;
    case 3:
        if (c == 1) return Tipo::TextoAparado;
        if (c >= 15 && c <= 18) return Tipo::Valor;
        if (c == 11 || c == 12) return Tipo::Data;
        if (c == 19) return Tipo::DataSeHouver;
        return Tipo::Texto;
    case 4:
        if (c == 1) return Tipo::TextoAparado;
        if (c == 6 || c == 7) return Tipo::Data;
        if (c == 10) return Tipo::DataSeHouver;
        return Tipo::Texto;
    case 5:
        if (c == 1) return Tipo::TextoAparado;
        return c == 5 || c == 8 || c == 9 ? Tipo::Valor : Tipo::Contagem;
    case 6:
        if (c == 1) return Tipo::TextoAparado;
        return c == 5 ? Tipo::Valor : Tipo::Contagem;
    case 7: return c >= 12 ? Tipo::Valor : Tipo::TextoAparado;
    default: return c >= 4 ? Tipo::Valor : Tipo::Texto;
    }
}

bool comzeros(int modelo, int c) {
    // Column 1 is the matricula in these models. Column 4 is the CPF in models 2 and 4 but the
    // branch in model 3 and an amount in model 8, hence the separate test.
    if (c == 1) return modelo == 2 || modelo == 3 || modelo == 4 || modelo == 8;
    return c == 4 && (modelo == 2 || modelo == 4);
}

// An amount of the row: a number when the text reads as one ("1234,56", "1234.5600"); otherwise none.
std::optional<double> numerodotexto(const QVariant& v) {
    if (v.isNull()) return std::nullopt;
    // Values that already are numbers skip the text test below.
    if (v.metaType() == QMetaType::fromType<Money>()) return numerodacelula(v.value<Money>());
    if (v.metaType().id() == QMetaType::LongLong || v.metaType().id() == QMetaType::Int ||
        v.metaType().id() == QMetaType::Double)
        return v.toDouble();
    // Text passes with digits and an optional comma part: "1234,56" gives 1234.56. A thousands
    // point, as in "1.234,56", gives none, and the writer then puts the cell down as text.
    static const QRegularExpression numero("^-?[0-9]+([,][0-9]+)?$");
    const QString t = v.toString().trimmed();
    if (!numero.match(t).hasMatch()) return std::nullopt;
    return QString(t).replace(',', '.').toDouble();
}

std::optional<QDate> datadovalor(const QVariant& v) {
    if (v.isNull()) return std::nullopt;
    // Three readings are tried in turn: a real date, "dd/MM/yyyy", and the first ten characters as
    // an ISO date, so "2024-03-05 10:00:00" gives 5 March 2024 and its time is dropped.
    QDate d = v.metaType().id() == QMetaType::QDate ? v.toDate() : QDate();
    if (!d.isValid()) d = QDate::fromString(v.toString().trimmed(), "dd/MM/yyyy");
    if (!d.isValid()) d = QDate::fromString(v.toString().trimmed().left(10), Qt::ISODate);
    // 30/12/1899 is day zero of OLE dates, which a date never filled in can turn into; it counts
    // as no date.
    if (!d.isValid() || d == QDate(1899, 12, 30)) return std::nullopt;
    return d;
}

// Row and column count from 0 here, while tipodacoluna and comzeros count columns from 1.
QString textodovalor(const Dataset& d, int linha, int coluna) {
    return Field(&d, coluna, linha).asString();
}

lxw_color_t cor(unsigned rgb) {
    return lxw_color_t(rgb);
}
} // namespace

void gravarplanilhadaestatistica(const QString& caminho, int modelo, const Dataset& linhas,
                                 const QList<GridColumn>& colunas, const QDate& mes) {
    // Another model returns before the workbook is opened, so no file is written for it.
    if (modelo < 2 || modelo > 8) return;
    // Models 5 to 7 are monthly sheets: the month on row 0, the titles on row 1 and the data from
    // row 2. The others have titles on row 0 and data from row 1.
    const bool domes = modelo >= 5 && modelo <= 7;
    const int ncol = int(colunas.size());
    const int primeira = domes ? 2 : 1; // the first data row, from 0
    const int titulos = domes ? 1 : 0;
    writeWorkbook(caminho, [&](lxw_workbook* livro) {
        // Without a month a null name lets libxlsxwriter choose its default one. The UTF-8
        // temporary lasts until the end of the whole expression, long enough for the call.
        lxw_worksheet* folha =
            workbook_add_worksheet(livro, domes ? nomedafolha(mes).toUtf8().constData() : nullptr);
        // The formats, made once per kind of cell.
        std::map<QString, lxw_format*> formatos;
        // workbook_add_format creates a new format on each call, so asking for one per cell would
        // swell the workbook. The key joins the four arguments; a fifth property would have to
        // enter it too, or cells would share the wrong format.
        const auto formato = [&](unsigned fundo, const QString& numero, bool direita, bool datas) {
            const QString chave = QString("%1|%2|%3|%4").arg(fundo).arg(numero).arg(direita).arg(datas);
            auto it = formatos.find(chave);
            if (it != formatos.end()) return it->second;
            lxw_format* f = workbook_add_format(livro);
            format_set_font_name(f, "Calibri");
            format_set_font_size(f, 11);
            format_set_border(f, LXW_BORDER_THIN);
            if (fundo) {
                format_set_pattern(f, LXW_PATTERN_SOLID);
                format_set_bg_color(f, cor(fundo));
            }
            if (!numero.isEmpty()) format_set_num_format(f, numero.toUtf8().constData());
            if (datas) format_set_num_format(f, "dd/mm/yyyy");
            if (direita) format_set_align(f, LXW_ALIGN_RIGHT);
            formatos[chave] = f;
            return f;
        };
        // Negatives show in parentheses, -1234.5 as (1,234.50), and the "_)" leaves positives the
        // width of a parenthesis so the digits line up.
        const QString valor = "#,##0.00_);(#,##0.00)";
        // Widths are in characters, start at 8 and grow with the contents as the cells are
        // written.
        std::vector<int> largura(size_t(ncol), 8);
        if (domes) {
            const QString titulo = mesextensodorelatorio(mes);
            worksheet_write_string(folha, 0, 0, titulo.toUtf8().constData(), formato(0xFFFFB0, {}, false, false));
            // The blank cells carry the fill and border across the whole title row.
            for (int c = 1; c < ncol; ++c)
                worksheet_write_blank(folha, 0, lxw_col_t(c), formato(0xFFFFB0, {}, false, false));
        }
        for (int c = 0; c < ncol; ++c) {
            worksheet_write_string(folha, lxw_row_t(titulos), lxw_col_t(c), colunas[c].caption.toUtf8().constData(),
                                   formato(0x80FFFF, {}, false, false));
            // Captions may be padded with spaces, so the trimmed length counts: "Premio Produção "
            // has 15 letters and spaces and asks for 17.
            largura[size_t(c)] = std::max(largura[size_t(c)], int(colunas[c].caption.trimmed().size()) + 2);
        }
        // A closed dataset gives a sheet with its titles and no rows.
        for (int i = 0; linhas.isOpen() && i < linhas.recordCount(); ++i) {
            const int r = primeira + i;            // from 0
            // Rows alternate by the number Excel shows. Without a month the first data row is
            // number 2 and gets 0xFFFFE1; in a monthly sheet it is number 3 and gets 0xFFFFB0.
            const unsigned fundo = (r + 1) % 2 ? 0xFFFFB0 : 0xFFFFE1; // by the row's number from 1
            for (int c = 1; c <= ncol; ++c) {
                const auto lr = lxw_row_t(r);
                const auto lc = lxw_col_t(c - 1);
                // When the list has more columns than the result, the rest of the row is filled
                // with formatted blanks; reading past the last column is avoided.
                if (c > linhas.columnCount()) {
                    worksheet_write_blank(folha, lr, lc, formato(fundo, {}, false, false));
                    continue;
                }
                const QVariant v = linhas.value(i, c - 1);
                const Tipo t = tipodacoluna(modelo, c);
                QString zeros;
                // One zero per character makes the number format: the text "00123" gives "00000",
                // under which the number 123 shows as 00123 again.
                if (comzeros(modelo, c)) zeros = QString(textodovalor(linhas, i, c - 1).size(), '0');
                QString texto;
                switch (t) {
                case Tipo::Valor:
                    // The continue leaves the switch and moves to the next column, so a written
                    // number never reaches the text branch after the switch. An empty or
                    // unreadable amount falls through to it with its trimmed text.
                    if (const auto n = numerodotexto(v)) {
                        worksheet_write_number(folha, lr, lc, *n, formato(fundo, valor, true, false));
                        largura[size_t(c - 1)] = std::max(largura[size_t(c - 1)], 14);
                        continue;
                    }
                    texto = textodovalor(linhas, i, c - 1).trimmed();
                    break;
                case Tipo::Data:
                case Tipo::DataSeHouver:
                    // A readable date is stored as a real date, which Excel can sort and calculate
                    // with; one that is missing ends up as a formatted blank through the text
                    // branch.
                    if (const auto d = datadovalor(v)) {
                        lxw_datetime dt{d->year(), d->month(), d->day(), 0, 0, 0};
                        worksheet_write_datetime(folha, lr, lc, &dt, formato(fundo, {}, false, true));
                        largura[size_t(c - 1)] = std::max(largura[size_t(c - 1)], 11);
                        continue;
                    }
                    texto = textodovalor(linhas, i, c - 1).trimmed();
                    break;
                case Tipo::Contagem:
                    if (const auto n = numerodotexto(v)) {
                        // A count of 7 shows as 007. The width is left as the caption set it.
                        worksheet_write_number(folha, lr, lc, *n, formato(fundo, "000", false, false));
                        continue;
                    }
                    texto = textodovalor(linhas, i, c - 1).trimmed();
                    break;
                case Tipo::TextoAparado: texto = textodovalor(linhas, i, c - 1).trimmed(); break;
                case Tipo::Texto: texto = textodovalor(linhas, i, c - 1); break;
                }
                lxw_format* f = formato(fundo, zeros, false, false);
                // A matricula or CPF of digits keeps its zeros as a number shown with as many digits.
                static const QRegularExpression digitos("^[0-9]+$");
                // The format built from zeros restores the length the number loses. An 11-digit
                // CPF fits within the 15 digits Excel keeps exactly; one written with points and a
                // dash does not match and stays text.
                if (!zeros.isEmpty() && digitos.match(texto).hasMatch())
                    worksheet_write_number(folha, lr, lc, texto.toDouble(), f);
                else if (texto.isEmpty())
                    worksheet_write_blank(folha, lr, lc, f);
                else
                    worksheet_write_string(folha, lr, lc, texto.toUtf8().constData(), f);
                // Two characters of slack are added and the width stops at 60: a text of 70 would
                // ask for 72 and gets 60.
                largura[size_t(c - 1)] = std::min(60, std::max(largura[size_t(c - 1)], int(texto.size()) + 2));
            }
        }
        // The widths are applied last because they are known once the rows have been gone through.
        // The null format leaves the cells' own formats in force.
        for (int c = 0; c < ncol; ++c)
            worksheet_set_column(folha, lxw_col_t(c), lxw_col_t(c), largura[size_t(c)], nullptr);
    });
}

// The field names are those of model 1, so the dataset must have been opened with that model.
Tffrtestf::Tffrtestf(const Dataset& linhas)
    : Tffortes(OpcoesDoCabecalho{OrigemDoCabecalho::EstabelecimentoAtual, false, true}, &dm->zco) {
    caption = "  ESTATÍSTICA FUNCIONÁRIOS";
    nomedorelatorio = "ESTATÍSTICA DE FUNCIONÁRIOS";
    setSource(snapshotOf(linhas, {"DESCRICAO", "QTDE", "COMISSAO", "SALARIO", "QTDPCTL", "VLRPCTL"}));
    const QFont fonte = reportFont("Tahoma", 11);
    const Qt::Alignment direita = Qt::AlignRight | Qt::AlignVCenter;
    columnHeader.height = 18;
    data.detail.height = 16;
    const struct {
        const char* titulo;
        const char* campo;
        qreal x, largura;
        const char* formato;
    } colunas[] = {{"Descrição", "DESCRICAO", 0, 300, ""},       {"Quantidade", "QTDE", 300, 70, ""},
                   {"Comissão", "COMISSAO", 375, 85, ",0.00"},    {"Salário", "SALARIO", 465, 95, ",0.00"},
                   {"Qtde Pctl", "QTDPCTL", 565, 75, ",0.0000"}, {"Valor Pctl", "VLRPCTL", 645, 73, ",0.0000"}};
    for (const auto& c : colunas) {
        const QRectF r(c.x, 1, c.largura, 15);
        // The column at x 0 is the description and goes left; the figures go right. Moving the
        // first column off 0 would change its alignment too.
        const Qt::Alignment a = c.x == 0 ? (Qt::AlignLeft | Qt::AlignVCenter) : direita;
        columnHeader.label(r, QString::fromUtf8(c.titulo)).withFont(fonte).aligned(a);
        const QString campo = c.campo;
        // The commission has its own cell so that a zero prints as nothing: an amount that formats
        // to "0,00" becomes empty, as does a value Money cannot read. The other columns go through
        // their plain format.
        if (campo == "COMISSAO")
            data.detail.computed(r, [](const ReportRow& row) {
                const auto m = Money::parse(row.value("COMISSAO"));
                const QString t = m ? m->format(",0.00") : QString();
                return t == "0,00" ? QString() : t;
            }).withFont(fonte).aligned(a);
        else
            data.detail.field(r, campo, QString::fromUtf8(c.formato)).withFont(fonte).aligned(a);
    }
}
