/*
 * Builds a one-page sheet of labelled text lines from one worker's row and the salary and month
 * figures handed in. linhasdoseguro turns them into 26 strings, the Tffrtseg constructor places
 * those by position, and imprimirsegurodesemprego feeds it the current row of dm2->funcionarios
 * and opens the preview. The strings are made once, in the constructor, so the sheet keeps what
 * the row held at that moment.
 */
#include "reports/termination/unemployment_sheet_report.h"

#include "frame/app/second_data_module.h"
#include "frame/core/current_values.h"
#include "frame/data/dataset.h"
#include "frame/report/report_preview.h"
#include "frame/routines/number_routines.h"

using namespace segurodesemprego;

namespace {
// A column the query did not bring reads as empty text, so its line still prints with the label
// alone and the lines below it keep their places.
QString texto(const Dataset& f, const char* coluna) {
    return f.hasField(coluna) ? f.field(coluna).asString() : QString();
}
QString data(const Dataset& f, const char* coluna) {
    return f.hasField(coluna) && !f.field(coluna).isNull() ? f.field(coluna).asDate().toString("dd/MM/yyyy")
                                                           : QString();
}
Money valor(const Dataset& f, const char* coluna) {
    return f.hasField(coluna) ? f.field(coluna).asMoney() : Money();
}
} // namespace

QStringList linhasdoseguro(const Dataset& f, const ValoresDoSeguro& v, const QString& inscricao) {
    const QDate ultimodia = f.hasField("resafa") ? f.field("resafa").asDate() : QDate();
    // Indexes 0 to 24 go one under another and index 25, the position, goes beside index 24. An
    // entry added or removed here needs the same change in topos and in the constructor's loop.
    QStringList l;
    l << "Nome do Funcionário: " + texto(f, "funnom") << "Nome da Mãe: " + texto(f, "funmae")
      << "Endereço: " + texto(f, "funend") << "Nº: " + texto(f, "funnum") << "Bairro: " + texto(f, "funbai")
      << "Complemento: " + texto(f, "funcpm") << cep(texto(f, "funcep")) << uf(texto(f, "funest"))
      << linhafone(texto(f, "funddd"), texto(f, "funfon"), texto(f, "funcel")) << pis(texto(f, "funpis"))
      << "Carteira de Trabalho: " + texto(f, "functp") + "     Série: " + texto(f, "funser") + "     " +
             uf(texto(f, "funufc"))
      << cpf(texto(f, "funcpf")) << "Nascimento: " + data(f, "funnct")
      << (texto(f, "funsex") == "0" ? "Sexo: Masculino (1)" : "Sexo: Feminino (2)")
      << escolaridade(texto(f, "funesc")) << "Cnpj da Empresa: " + inscricao
      << "Admissão: " + data(f, "funadm") << "Data da Dispensa: " + data(f, "resafa")
      << (f.hasField("resapi") && f.field("resapi").asInteger() != 0 ? "Aviso Prévio Trabalhado: SIM"
                                                                     : "Aviso Prévio Trabalhado: NÃO")
      << "Mêses Trabalhados: " + numerocomzeros(2, 0, v.meses) << linhasalario(0, v.antepenultimo, ultimodia)
      << linhasalario(1, v.penultimo, ultimodia) << linhasalario(2, v.ultimo, ultimodia)
      << "Total: " + textosalario(valor(f, "ressda") + valor(f, "ressdp") + valor(f, "ressdu"))
      << "Cbo: " + texto(f, "funcbo") << "Cargo: " + texto(f, "funcao");
    return l;
}

Tffrtseg::Tffrtseg(const Dataset& funcionario, const ValoresDoSeguro& valores, const QString& inscricao) {
    setTitle("  IMPRESSÃO ");
    linhas_ = linhasdoseguro(funcionario, valores, inscricao);
    page.width = 794;
    page.height = 1123;
    pageHeader.height = 57;
    pageHeader.label(QRectF(0, 0, 718, 55), "DADOS PARA SEGURO DESEMPREGO")
        .withFont(reportFont("Arial", 19, true))
        .aligned(Qt::AlignCenter);
    pageHeader.line(QLineF(0, 56, 718, 56));
    static const int topos[] = {7,   40,  72,  103, 135, 166, 200, 231, 262, 294, 325, 355, 386,
                                417, 447, 478, 510, 540, 568, 596, 626, 656, 686, 717, 748};
    auto fonte = reportFont("Arial", 19);
    summary.height = 955;
    // Entry 24 is 158 wide instead of 690: it ends at 21 + 158 = 179 and leaves room for entry 25,
    // which starts at 181 on the same height.
    for (int i = 0; i < 25; ++i)
        summary.label(QRectF(21, topos[i], i == 24 ? 158 : 690, 26), linhas_[i]).withFont(fonte);
    summary.label(QRectF(181, 748, 530, 26), linhas_[25]).withFont(fonte);
    // The text sits in the header and summary bands, so the source carries no real data, just one
    // row with one empty column.
    auto linha = std::make_shared<TableSource>(QStringList{"X"});
    linha->addRow({""});
    setSource(linha);
}

void imprimirsegurodesemprego(const ValoresDoSeguro& valores, QWidget* dono) {
    Tffrtseg sheet(dm2->funcionarios, valores, atual().inscricaoformatada);
    previewReport(sheet, dono);
}
