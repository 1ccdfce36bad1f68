#include "documents/admission/model_layouts.h"

#include "frame/report/report_data.h"
#include "frame/report/report_values.h"
#include "frame/routines/number_routines.h"
#include "frame/routines/state_codes.h"

namespace {

const qreal largura = 718; // A4 less the margins

void celula(ReportBand& b, qreal x, qreal y, qreal w, const QString& legenda, RowText valor) {
    celuladocumento(b, x, y, w, legenda, std::move(valor));
}

RowText coluna(const QString& c) {
    return [c](const ReportRow& r) { return r.value(c); };
}

QString datadalinha(const QString& iso) {
    const QDate d = QDate::fromString(iso.left(10), "yyyy-MM-dd");
    return datadodocumento(d);
}

void titulo(ReportLayout& l, const QString& texto) {
    l.pageHeader.height = 34;
    l.pageHeader.label(QRectF(0, 4, largura, 24), texto).withFont(reportFont("Arial", 16, true)).aligned(Qt::AlignCenter);
}

// The block of the establishment and the worker; `y` is where the next row of cells goes.
void blocododocumento(ReportBand& b, const EmpresaDoDocumento& e, qreal& y) {
    const QString nome = e.empnom, inscricao = e.empcgm;
    celula(b, 0, y, 500, "EMPRESA", [nome](const ReportRow&) { return nome; });
    celula(b, 500, y, largura - 500, "CNPJ / CEI / CPF", [inscricao](const ReportRow&) { return inscricao; });
    y += 36;
    celula(b, 0, y, 500, "FUNCIONÁRIO", coluna("funnom"));
    celula(b, 500, y, largura - 500, "CPF", coluna("funcpf"));
    y += 36;
}

void carteiraefuncao(ReportBand& b, int tipo, qreal& y) {
    celula(b, 0, y, 300, "CARTEIRA DE TRABALHO", [](const ReportRow& r) {
        return carteiradodocumento(r.value("functp"), r.value("funser"), r.value("funufc").toInt());
    });
    const QString funcao = tipo == 5 || tipo == 6 ? "funcaoatual" : "funcao";
    celula(b, 300, y, largura - 300, "FUNÇÃO", coluna(funcao));
    y += 36;
}

// The model's text of the worker, in a sub-detail of its own (one row: the worker's).
void textodomodelo(ReportLevel& nivel, const FonteDosDocumentos& f) {
    ReportLevel& texto = nivel.addSubLevel([](const ReportRow& r) {
        auto uma = std::make_shared<TableSource>(QStringList{"linha"});
        uma->addRow({r.value("linha")});
        return std::static_pointer_cast<const ReportDataSource>(uma);
    });
    TextoDoTrabalhador t = f.texto;
    texto.detail.height = 20;
    texto.detail.richTextBox(QRectF(0, 10, largura, 10),
                             [t](const ReportRow& r) { return documentodotexto(t(r.value("linha").toInt())); });
}

void porfuncionario(ReportLayout& l, const FonteDosDocumentos& f) {
    l.setTitle("Impressão");
    l.setSource(f.linhas);
    l.data.addGroup("linha").newPage = true;
}

} // namespace

Tffrtdep::Tffrtdep(const FonteDosDocumentos& f) {
    porfuncionario(*this, f);
    titulo(*this, titulododocumento(f.tipo));
    qreal y = 0;
    blocododocumento(data.detail, f.empresa, y);
    data.detail.height = y + 8;
    Connection* conexao = f.conexao;
    const int empresa = f.empresaatual, tipo = f.tipo;
    const QDate competencia = f.competencia;
    ReportLevel& dependentes = data.addSubLevel([=](const ReportRow& r) {
        return std::static_pointer_cast<const ReportDataSource>(lerdependentes(
            *conexao, tipo, empresa, r.value("funcod").toInt(), competencia,
            QDate::fromString(r.value("funadm").left(10), "yyyy-MM-dd")));
    });
    dependentes.header.height = 22;
    dependentes.header.label(QRectF(0, 2, 400, 18), "DEPENDENTE").withFont(reportFont("Arial", 12, true));
    dependentes.header.label(QRectF(400, 2, 200, 18), "GRAU DE PARENTESCO").withFont(reportFont("Arial", 12, true));
    dependentes.header.label(QRectF(600, 2, largura - 600, 18), "DATA DE NASC.")
        .withFont(reportFont("Arial", 12, true))
        .aligned(Qt::AlignRight | Qt::AlignVCenter);
    dependentes.detail.height = 18;
    if (tipo == 2) dependentes.detail.visibleWhen = [](const ReportRow& r) { return r.value("fdeirf").toInt() != 0; };
    dependentes.detail.field(QRectF(0, 0, 400, 18), "fdenom");
    dependentes.detail.computed(QRectF(400, 0, 200, 18),
                                [](const ReportRow& r) { return parentescododependente(r.value("fdepar")); });
    dependentes.detail.computed(QRectF(600, 0, largura - 600, 18), [](const ReportRow& r) { return datadalinha(r.value("fdenct")); })
        .aligned(Qt::AlignRight | Qt::AlignVCenter);
    textodomodelo(data, f);
}

Tffrtctp::Tffrtctp(const FonteDosDocumentos& f) {
    porfuncionario(*this, f);
    titulo(*this, titulododocumento(f.tipo));
    qreal y = 0;
    blocododocumento(data.detail, f.empresa, y);
    carteiraefuncao(data.detail, f.tipo, y);
    data.detail.height = y + 8;
    textodomodelo(data, f);
}

Tffrtvtr::Tffrtvtr(const FonteDosDocumentos& f) {
    porfuncionario(*this, f);
    titulo(*this, titulododocumento(f.tipo));
    qreal y = 0;
    blocododocumento(data.detail, f.empresa, y);
    carteiraefuncao(data.detail, f.tipo, y);
    celula(data.detail, 0, y, 330, "ENDEREÇO", [](const ReportRow& r) { return r.value("funend") + "," + r.value("funnum"); });
    celula(data.detail, 330, y, 150, "BAIRRO", coluna("funbai"));
    celula(data.detail, 480, y, 150, "CIDADE / UF", [](const ReportRow& r) {
        return r.value("funcid").trimmed() + "/" + siglauf(r.value("funest").toInt());
    });
    celula(data.detail, 630, y, largura - 630, "CEP", coluna("funcep"));
    y += 36;
    data.detail.height = y + 8;
    if (f.tipo == 8) {
        Connection* conexao = f.conexao;
        const int empresa = f.empresaatual;
        const QDate competencia = f.competencia;
        ReportLevel& vales = data.addSubLevel([=](const ReportRow& r) {
            return std::static_pointer_cast<const ReportDataSource>(
                lervales(*conexao, empresa, r.value("funcod").toInt(), competencia));
        });
        vales.header.height = 40;
        vales.header.label(QRectF(0, 0, largura, 18),
                           "TRANSPORTES UTILIZADOS DA RESIDÊNCIA PARA O TRABALHO E DO TRABALHO PARA A RESIDÊNCIA")
            .withFont(reportFont("Arial", 11, true))
            .aligned(Qt::AlignCenter);
        const std::pair<qreal, const char*> titulos[] = {{0, "ITINERÁRIO"}, {250, "LINHA"}, {310, "EMPRESA"},
                                                          {520, "QTDE"},    {570, "UNITÁRIO"}, {650, "TOTAL"}};
        for (const auto& [x, t] : titulos)
            vales.header.label(QRectF(x, 20, 80, 18), t).withFont(reportFont("Arial", 11, true));
        vales.detail.height = 18;
        vales.detail.field(QRectF(0, 0, 245, 18), "vtrnet");
        vales.detail.computed(QRectF(250, 0, 55, 18), [](const ReportRow& r) { return numerocomzeros(2, 0, r.value("vtrlin")); });
        vales.detail.field(QRectF(310, 0, 205, 18), "vtriti");
        vales.detail.computed(QRectF(520, 0, 45, 18), [](const ReportRow& r) { return numerocomzeros(2, 0, r.value("vtrqtd")); });
        vales.detail.field(QRectF(570, 0, 75, 18), "vtruni", "#,##0.00").aligned(Qt::AlignRight | Qt::AlignVCenter);
        vales.detail.field(QRectF(650, 0, largura - 650, 18), "vtrtot", "#,##0.00").aligned(Qt::AlignRight | Qt::AlignVCenter);
    }
    textodomodelo(data, f);
}
