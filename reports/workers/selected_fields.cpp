/*
 * Reads the workers of one centre and turns the columns picked by the user into a printed report,
 * a CSV or a spreadsheet. Rows enter through sp_camposselecionados into a Dataset. The layout
 * class then works on filtered snapshots of those rows, while the two export functions write the
 * Dataset directly. Column names and titles from the fixed item list steer formatting, alignment
 * and the salary total, so the constant lists below must agree with it.
 */
#include "reports/workers/selected_fields.h"

#include "frame/app/main_data_module.h"
#include "frame/data/dataset.h"
#include "frame/records/record_writer.h"
#include "frame/report/report_data.h"
#include "frame/report/report_values.h"
#include "frame/routines/date_routines.h"
#include "frame/spreadsheet/workbook_writer.h"

#include <xlsxwriter.h>

// The list is built at the first call and the reference stays valid from then on. The titles are
// more than text: the layout recognises the salary column and the right-aligned values by their
// caption, so renaming one here means changing it there too.
const QList<CampoSelecionavel>& camposselecionaveis() {
    static const QList<CampoSelecionavel> campos = {
        {"funnom", "Nome do Funcionário"}, {"fun_cpf", "Cpf"}, {"fun_pis", "Pis"}, {"arqdig", "Matric. eSocial"},
        {"funadm", "Admissão"}, {"nnivel", "Nivel Salário"}, {"nfaixa", "Tabela Salário"}, {"funsal", "Salário"},
        {"fun_ctps", "Ctps"}, {"funnct", "Nascimento"}, {"funadt", "Quinzenal"}, {"funcag", "Ag. Cc"},
        {"fun_anu", "Anuênio"}, {"funipq", "Inicio ABTQ"}, {"funbai", "Bairro"}, {"funnbc", "Banco"},
        {"fun_bie", "Biênio"}, {"funcrt", "Cartão"}, {"res_cau", "Causa da Rescisão"}, {"funccm", "Cat. Hab."},
        {"funcbo", "Cbo"}, {"funcel", "Celular"}, {"centro", "Centro de Custos"},
        {"functa", "Conta Centro de Custos"}, {"funcep", "Cep"}, {"funcid", "Cidade"},
        {"funcnc", "Cidade de Nascimento"}, {"funcip", "Cipa"}, {"fun_com", "Comissão"}, {"fun_cond", "Condição"},
        {"funcco", "Conta Corrente"}, {"funcfg", "Conta Fgts"}, {"funhco", "Coren"}, {"funddd", "Ddd"},
        {"res_afa", "Demissão"}, {"funend", "Endereço"}, {"fun_esc", "Escolaridade"}, {"fun_civ", "Estado Civil"},
        {"fun_vem", "Exp. Ag. Nocivos"}, {"funcao", "Função"}, {"funfon", "Fone"}, {"funcmo", "Habilitação"},
        {"funvcm", "Vcto Hab."}, {"idade", "Idade"}, {"fun_tur", "Jornada de Trabalho"}, {"fun_mat", "Matricula"},
        {"fun_nac", "Nacionalidade"}, {"nagenc", "Nome da Agência c/c"}, {"funmae", "Nome da Mãe"},
        {"frepai", "Nome do Pai"}, {"nbanco", "Nome Banco c/c"}, {"funnum", "Nº"}, {"fun_pag", "Pagto"},
        {"fun_qui", "Quinquênio"}, {"funcor", "Raça/Cor"}, {"fun_alm", "Refeição"}, {"funrge", "R. g."},
        {"fun_oem", "Uf Rg"}, {"funssp", "Emis. Rg"}, {"fundrg", "Data Rg"},
        {"fun_vim", "Rais (Vínculo Empregatício)"}, {"funsec", "Secção Titulo"}, {"fun_sex", "Sexo"},
        {"sin_nom", "Sindicato"}, {"funcef", "Tipo c/c"}, {"funtit", "Titulo de Eleitor"}, {"fun_tri", "Triênio"},
        {"nturno", "Turno de Trabalho"}, {"fun_est", "Uf Endereço"}, {"funenc", "Uf Nascimento"},
        {"fun_vat", "Vale Transporte"}, {"funzon", "Zona"}, {"funarm", "Armário Físico"},
        {"funnar", "Armário Doc-s"}, {"funndc", "Caixa"}, {"funnpa", "Pasta"}, {"anuper", "%Anuênio"},
        {"fun_van", "R$ Anuênio"}, {"bieper", "%Biênio"}, {"fun_vbi", "R$ Biênio"}, {"triper", "%Triênio"},
        {"fun_vtr", "R$ Triênio"}, {"quiper", "%Quinquênio"}, {"fun_vqu", "R$ Quinquênio"}, {"fun_ram", "Ramal"},
        {"depsfa", "Dep.SF"}, {"depirf", "Dep.IRF"}, {"depame", "Dep.AM"}, {"funcod", "Interno"}};
    return campos;
}

namespace {
// Columns treated as amounts, both in the grid and in print. A new amount column needs its name
// here to get two decimals.
const QStringList valores = {"funsal", "anuper", "bieper", "triper", "quiper", "fun_van", "fun_vbi", "fun_vtr", "fun_vqu"};
const QStringList titulosadireita = {"%Anuênio",  "%Biênio",   "%Triênio",     "%Quinquênio", "R$ Anuênio",
                                     "R$ Biênio", "R$ Triênio", "R$ Quinquênio", "Salário"};
// Columns whose printed value goes through datadorelatorio instead of being printed as plain text.
const QStringList datas = {"funadm", "funnct", "funipq", "res_afa", "funvcm", "fundrg"};
} // namespace

void abrircamposselecionados(Dataset& linhas, const OpcoesDosCampos& o, int empresa, const QString& pcccta) {
    linhas.close();
    linhas.setSql("select * from sp_camposselecionados (:emp, :mac, :mes, :opc, :ini, :fin, :adm, :cta, :tfu) ");
    linhas.clearParams();
    linhas.setParam("emp", empresa);
    // The parameter names can mislead: "mac" and "ini" both carry the print month, while "mes"
    // carries the competencia. "fin" and "adm" both take the last day of the print month, so for
    // April they get the 30th.
    linhas.setParam("mac", o.mes);
    linhas.setParam("mes", o.competencia);
    linhas.setParam("opc", o.opcao);
    linhas.setParam("ini", o.mes);
    linhas.setParam("fin", ultimodiadomes(o.mes));
    linhas.setParam("adm", ultimodiadomes(o.mes));
    linhas.setParam("cta", contadocentro(FiltroDoCentro::Procedimento, pcccta));
    linhas.setParam("tfu", o.selecao);
    linhas.open();
    // This changes only how the amounts are displayed; the exports read the stored values and are
    // not affected.
    for (const QString& v : valores)
        linhas.setDisplayFormat(v, ",0.00");
}

QString totaldesalarios(Money total) {
    // The amount is padded on the left, not cut: a text of eight characters gains two spaces, and
    // one longer than ten is printed whole.
    return "Total Salários: " + total.format(",0.00").rightJustified(10);
}

Tfrpadrao::Tfrpadrao(const QList<CentroImpresso>& centros, const QList<ColunaImpressa>& colunas,
                     const QSet<int>& excluidos, bool nomedocentro, bool paisagem, const QString& titulo)
    : Tffortes(OpcoesDoCabecalho{OrigemDoCabecalho::EstabelecimentoAtual}, &dm->zco) {
    caption = "  CADASTRO DE FUNCIONÁRIOS POR CAMPOS SELECIONADOS";
    nomedorelatorio = titulo;
    // The orientation is set before the header is built and before page.contentWidth() is used for
    // the full-width fields below.
    page.landscape = paisagem;
    montarcabecalho();
    // The excluded workers are left out of the rows, and so of the total.
    QList<CentroImpresso> impressos = centros;
    // The loop works on a copy of the list and gives each centre a new source, so the caller's
    // snapshots keep their rows. A centre without a source is passed over.
    for (CentroImpresso& c : impressos) {
        if (!c.funcionarios) continue;
        const QStringList nomes = c.funcionarios->columns();
        auto filtrado = std::make_shared<TableSource>(nomes);
        // Both columns are optional: without FUNCOD nobody can be matched for exclusion, and
        // without FUNSAL the total stays at zero.
        const bool temcodigo = c.funcionarios->hasColumn("FUNCOD"), temsalario = c.funcionarios->hasColumn("FUNSAL");
        for (int i = 0; i < c.funcionarios->rowCount(); ++i) {
            if (temcodigo && excluidos.contains(c.funcionarios->value(i, "FUNCOD").toInt())) continue;
            QStringList linha;
            for (const QString& n : nomes)
                linha << c.funcionarios->value(i, n);
            filtrado->addRow(linha);
            // A salary that reportAmount cannot read counts as zero. The sum runs over the rows of
            // all the centres, before it is known whether a salary column was chosen.
            if (temsalario) totalsalarios += reportAmount(c.funcionarios->value(i, "FUNSAL")).value_or(Money());
        }
        c.funcionarios = filtrado;
    }
    // This has to follow the filtering, because the detail rows come from the list handed over
    // here.
    ReportLevel& linhas = niveldoscentros(*this, impressos);
    const QFont fonte = reportFont("Tahoma", 11);
    if (nomedocentro) {
        ReportGroup& centro = data.addGroup("CENTRO");
        centro.header.height = 22;
        centro.header.field(QRectF(0, 2, page.contentWidth(), 18), "PCCNOM")
            .withFont(reportFont("Tahoma", 15, true))
            .aligned(Qt::AlignCenter);
    }
    columnHeader.height = 20;
    linhas.detail.height = 20;
    qreal x = 0;
    for (const ColunaImpressa& c : colunas) {
        // A column takes its grid width plus 5, with 64 standing in for a missing width, and the
        // next one starts 10 further on. Widths of 80 and 0 give fields 85 and 69 wide, at x = 0
        // and x = 95.
        const qreal largura = (c.width > 0 ? c.width : 64) + 5;
        const bool salario = c.caption == "Salário";
        comsalario = comsalario || salario;
        const Qt::Alignment a =
            (titulosadireita.contains(c.caption) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
        columnHeader.label(QRectF(x, 4, largura, 14), c.caption)
            .withFont(fonte)
            .aligned((salario ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
        // The rows are addressed by upper-case names here, while the item list has them in lower
        // case.
        const QString campo = c.field.toUpper();
        const QRectF r(x, 2, largura, 16);
        if (valores.contains(c.field, Qt::CaseInsensitive))
            linhas.detail.field(r, campo, ",0.00").withFont(fonte).aligned(a).clipped();
        else if (datas.contains(c.field, Qt::CaseInsensitive))
            linhas.detail.computed(r, [campo](const ReportRow& row) { return datadorelatorio(row.value(campo)); })
                .withFont(fonte)
                .aligned(a)
                .clipped();
        else
            linhas.detail.field(r, campo).withFont(fonte).aligned(a).clipped();
        x += largura + 10;
    }
    // Without a salary column the sum gathered above is dropped, so totalsalarios is nonzero only
    // when it is also printed.
    if (!comsalario) totalsalarios = Money();
    if (comsalario) {
        summary.height = 20;
        summary.label(QRectF(0, 2, page.contentWidth(), 16), totaldesalarios(totalsalarios))
            .withFont(reportFont("Tahoma", 13))
            .aligned(Qt::AlignRight | Qt::AlignVCenter);
    }
}

namespace {
QString textoguardado(const Dataset& d, int linha, int coluna) {
    // Field takes the column before the row, the reverse of this function's own parameters.
    return Field(&d, coluna, linha).asString();
}

QString aspas(const QString& t) {
    QString r = t;
    // Inner quotes are doubled before the outer pair is added: a"b becomes "a""b". A semicolon
    // inside a value therefore does not split it.
    r.replace('"', "\"\"");
    return '"' + r + '"';
}
} // namespace

void gravarcsvdagrade(const QString& caminho, const Dataset& linhas, const QList<GridColumn>& colunas) {
    RecordFile arquivo(caminho);
    QStringList titulos;
    QList<int> indices;
    for (const GridColumn& c : colunas) {
        titulos << c.caption;
        // The positions are looked up once for all rows. A column the list lacks gives a negative
        // index and is written as an empty quoted value, which keeps later values under their
        // titles.
        indices << linhas.columnIndex(c.field);
    }
    arquivo.add(titulos.join(';'));
    // A closed list still produces a file, holding the titles alone.
    for (int i = 0; linhas.isOpen() && i < linhas.recordCount(); ++i) {
        QString linha;
        for (int k : indices)
            linha += aspas(k >= 0 ? textoguardado(linhas, i, k) : QString()) + ';';
        arquivo.add(linha);
    }
    // Nothing counts as written until this call, so it must stay after the last row.
    arquivo.commit();
}

void gravarplanilhadagrade(const QString& caminho, const Dataset& linhas, const QList<GridColumn>& colunas) {
    writeWorkbook(caminho, [&](lxw_workbook* livro) {
        // A null name lets the library choose the default sheet name.
        lxw_worksheet* folha = workbook_add_worksheet(livro, nullptr);
        for (int c = 0; c < colunas.size(); ++c)
            worksheet_write_string(folha, 0, lxw_col_t(c), colunas[c].caption.toUtf8().constData(), nullptr);
        for (int i = 0; linhas.isOpen() && i < linhas.recordCount(); ++i) {
            for (int c = 0; c < colunas.size(); ++c) {
                const int k = linhas.columnIndex(colunas[c].field);
                // Missing columns and null values leave their cell blank; the others keep their
                // place because the cell position comes from c, not from a running count.
                if (k < 0) continue;
                const Field f(&linhas, k, i);
                if (f.isNull()) continue;
                const QVariant v = f.value();
                // Library rows count from 0 and row 0 holds the titles, so list row 0 goes to row
                // 1, which the spreadsheet shows as row 2.
                const auto linha = lxw_row_t(i + 1);
                const auto coluna = lxw_col_t(c);
                // The stored type decides the cell type. Whatever is neither Money nor an integer,
                // dates included, is written as text.
                if (v.metaType() == QMetaType::fromType<Money>())
                    worksheet_write_number(folha, linha, coluna,
                                           numerodacelula(v.value<Money>()), nullptr);
                else if (v.metaType().id() == QMetaType::LongLong || v.metaType().id() == QMetaType::Int)
                    worksheet_write_number(folha, linha, coluna, double(v.toLongLong()), nullptr);
                else
                    worksheet_write_string(folha, linha, coluna, f.asString().toUtf8().constData(), nullptr);
            }
        }
    });
}
