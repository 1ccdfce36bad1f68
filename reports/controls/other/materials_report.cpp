/*
 * Prints the materials handed to workers in three models: a list with values, a signature sheet
 * that also shows what was not returned, and a receipt form for protective equipment. A common
 * helper turns workers and items into linked tables, and the models differ in the rows they ask
 * for and the bands they draw. The worker's details sit in a group header on a new page, with the
 * items below as a sub level. The entry function picks the model and, for the receipt form alone,
 * reads the company's data first.
 */
#include "reports/controls/other/materials_report.h"

#include "controls/vacation/vacation_balance.h"
#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/report/report_data.h"
#include "frame/report/report_preview.h"
#include "frame/routines/date_routines.h"
#include "frame/routines/state_codes.h"

namespace {
// An invalid date, for instance that of an item not given back, prints as an empty cell.
QString dia(const QDate& d) {
    return d.isValid() ? d.toString("dd/MM/yyyy") : QString();
}
QString v(Money m) {
    return m.format(",0.00");
}
// One printed column. An empty campo means a title with nothing printed under it, as used for
// signatures that are written by hand.
struct Coluna {
    const char* titulo;
    const char* campo;
    qreal x, largura;
    bool direita;
};

// Workers on a page of their own: their name and titles in the group header, their items below.
ReportLevel& montartrabalhadores(ReportLayout& r, const QList<TrabalhadorDosMateriais>& t,
                                 const std::function<QStringList(const TrabalhadorDosMateriais&)>& dados,
                                 const QStringList& colunasdotrabalhador,
                                 const std::function<QList<QStringList>(const TrabalhadorDosMateriais&)>& itens,
                                 const QStringList& colunasdoitem) {
    // The worker's position is put in front of his own columns as the key for both the group and
    // the sub level. The values returned by dados have to follow the order of
    // colunasdotrabalhador, since they are joined by position.
    auto fonte = std::make_shared<TableSource>(QStringList{"TRABALHADOR"} + colunasdotrabalhador);
    std::vector<std::shared_ptr<TableSource>> linhas;
    for (int i = 0; i < t.size(); ++i) {
        fonte->addRow(QStringList{QString::number(i)} + dados(t[i]));
        // The table is stored even if the worker has no items, which keeps linhas in step with the
        // list of workers.
        auto l = std::make_shared<TableSource>(colunasdoitem);
        for (const QStringList& x : itens(t[i]))
            l->addRow(x);
        linhas.push_back(l);
    }
    r.setSource(fonte);
    // The returned level belongs to r.data; the caller only fills in its bands. The lambda holds
    // its own copy of the shared pointers, so the tables outlive this function.
    return r.data.addSubLevel([linhas](const ReportRow& row) -> std::shared_ptr<const ReportDataSource> {
        const int i = row.value("TRABALHADOR").toInt();
        return i >= 0 && i < int(linhas.size()) ? linhas[size_t(i)] : nullptr;
    });
}

// Writes the titles into one band at height y and the fields into another band at the same x, so
// both stay aligned. The two bands usually belong to different levels: the worker's header and the
// item's line.
void colunas(ReportBand& titulos, qreal y, ReportBand& linha, const QList<Coluna>& cols, const QFont& negrito,
             const QFont& fonte) {
    for (const Coluna& c : cols) {
        const Qt::Alignment a = (c.direita ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
        titulos.label(QRectF(c.x, y, c.largura, 14), c.titulo).withFont(negrito).aligned(a);
        // Without a field name only the title is drawn and the space beneath it stays free.
        if (*c.campo) linha.field(QRectF(c.x, 1, c.largura, 14), c.campo).withFont(fonte).aligned(a);
    }
}
} // namespace

// The model with prices. All items are listed, returned or not, and the footer shows the worker's
// total above a place for his signature.
Tffrtmate::Tffrtmate(const QList<TrabalhadorDosMateriais>& t)
    : Tffortes(OpcoesDoCabecalho{OrigemDoCabecalho::EstabelecimentoAtual, false, true}, &dm->zco) {
    caption = "  CONDIÇÃO DOS FUNCIONÁRIOS";
    nomedorelatorio = "RELAÇÃO DE MATERIAIS - UNIFORMES - EPI'S";
    mesextenso = mesdacompetencia(atual().competenciaatual);
    const qreal w = page.contentWidth();
    const QFont fonte = reportFont("Arial", 8), negrito = reportFont("Arial", 8, true);
    ReportLevel& l = montartrabalhadores(
        *this, t,
        [](const TrabalhadorDosMateriais& x) {
            // The sum is made here, while the tables are filled, and printed later from the
            // worker's row. It covers all his items whatever their situation.
            Money total;
            for (const ItemDosMateriais& i : x.itens)
                total = total + i.mattot;
            // A total that is not above zero becomes an empty text, so the footer shows only its
            // label and no 0,00.
            return QStringList{x.funnom, total > Money() ? numeroformatado(total, 19).trimmed() : QString()};
        },
        {"FUNNOM", "TOTAL"},
        [](const TrabalhadorDosMateriais& x) {
            QList<QStringList> r;
            // The order of these eight values has to match the column names passed after the
            // lambda.
            for (const ItemDosMateriais& i : x.itens)
                r << QStringList{dia(i.fmudia), i.matnom, i.matnca, v(i.matqtd), v(i.matuni), v(i.mattot),
                                 situacaodomaterial(i.matsit), dia(i.matdev)};
            return r;
        },
        {"FMUDIA", "MATNOM", "MATNCA", "MATQTD", "MATUNI", "MATTOT", "MATSIT", "MATDEV"});
    // Breaks on the worker's number and not on his name, so two workers of the same name get
    // separate pages.
    ReportGroup& g = data.addGroup("TRABALHADOR");
    g.newPage = true;
    g.header.height = 36;
    g.header.field(QRectF(0, 2, w, 14), "FUNNOM").withFont(negrito);
    l.detail.height = 16;
    colunas(g.header, 20, l.detail,
            {{"Data", "FMUDIA", 0, 70, false},
             {"Descrição", "MATNOM", 72, 190, false},
             {"Autor. Mtb (Ca-Mte)", "MATNCA", 264, 110, false},
             {"Qtde", "MATQTD", 376, 50, true},
             {"Unitário", "MATUNI", 428, 60, true},
             {"Total", "MATTOT", 490, 60, true},
             {"Situação", "MATSIT", 556, 60, false},
             {"Data Dev.", "MATDEV", 620, w - 620, false}},
            negrito, fonte);
    // The worker's row prints nothing itself, because his name and total appear in the group's
    // header and footer. Without the zero height it would leave a gap above the items.
    data.detail.height = 0;
    g.footer.height = 40;
    g.footer.label(QRectF(376, 4, 110, 14), "TOTAL").withFont(negrito);
    // Starts further left than the "Total" column to make room for larger sums, but ends at the
    // same edge: 428 + 122 = 550 = 490 + 60.
    g.footer.field(QRectF(428, 4, 122, 14), "TOTAL").withFont(negrito).aligned(Qt::AlignRight | Qt::AlignVCenter);
    g.footer.line(QLineF(0, 34, 300, 34));
    g.footer.label(QRectF(320, 24, 120, 14), "ASSINATURA").withFont(negrito);
}

// The signature sheet has two lists with different columns under each worker. A level has only one
// detail band, so both lists run through the same rows, and the TIPO column decides which cells of
// the band show text.
Tffrtmat::Tffrtmat(const QList<TrabalhadorDosMateriais>& t)
    : Tffortes(OpcoesDoCabecalho{OrigemDoCabecalho::EstabelecimentoAtual, false, false}, &dm->zco) {
    caption = " IMPRESSÃO ";
    nomedorelatorio = "RELAÇÃO DE MATERIAIS - UNIFORMES - EPI'S";
    mesextenso = mesdacompetencia(atual().competenciaatual);
    const qreal w = page.contentWidth();
    const QFont fonte = reportFont("Arial", 8), negrito = reportFont("Arial", 8, true);
    // The first list holds every item (kind A); the second, after its heading (kind T), the items not yet
    // returned (kind D), closed by their total (kind S).
    ReportLevel& l = montartrabalhadores(
        *this, t, [](const TrabalhadorDosMateriais& x) { return QStringList{x.funnom}; }, {"FUNNOM"},
        [](const TrabalhadorDosMateriais& x) {
            // Rows are added in printing order. Three items, one of them with matsit 0, give A, A,
            // A, T, C, D, S: seven rows.
            QList<QStringList> r;
            for (const ItemDosMateriais& i : x.itens)
                r << QStringList{"A", dia(i.fmudia), i.matnom, i.matnca, v(i.matqtd)};
            // These two rows carry nothing but their kind; the heading and the column titles they
            // stand for are supplied by the computed cells below. Kind C is the line of titles for
            // the second list.
            r << QStringList{"T"} << QStringList{"C"};
            Money total;
            // A second pass over the same items, in which only those with matsit 0 count as not
            // returned and enter the total.
            for (const ItemDosMateriais& i : x.itens)
                if (i.matsit == 0) {
                    r << QStringList{"D", dia(i.fmudia), i.matnom, "", v(i.matqtd), v(i.matuni), v(i.mattot)};
                    total = total + i.mattot;
                }
            // The five empty values push the sum into the seventh column, MATTOT. This row is
            // added even if nothing is outstanding, and the total is then zero.
            r << QStringList{"S", "", "", "", "", "", numeroformatado(total, 19).trimmed()};
            return r;
        },
        {"TIPO", "FMUDIA", "MATNOM", "MATNCA", "MATQTD", "MATUNI", "MATTOT"});
    ReportGroup& g = data.addGroup("TRABALHADOR");
    g.newPage = true;
    g.header.height = 36;
    g.header.field(QRectF(0, 2, w, 14), "FUNNOM").withFont(negrito);
    // The fields are left empty on purpose: the cells depend on the kind of row and are added one
    // by one further down. Their x and width have to be kept equal to these by hand.
    const QList<Coluna> primeira = {{"Data", "", 0, 70, false},
                                    {"Descrição", "", 72, 230, false},
                                    {"Autorização MTB (CA-MTE)", "", 304, 140, false},
                                    {"Qtde", "", 446, 50, true},
                                    {"Assinatura", "", 510, w - 510, false}};
    for (const Coluna& c : primeira)
        g.header.label(QRectF(c.x, 20, c.largura, 14), c.titulo).withFont(negrito);
    data.detail.height = 0;
    l.detail.height = 18;
    auto tipo = [](const char* k) { return [k](const ReportRow& r) { return r.value("TIPO") == k; }; };
    // Builds a cell that shows a field only on rows of kind k and is empty on the others. This is
    // what lets cells overlap in one band: on a row of kind D the MATNOM cell for "A" at 72 stays
    // blank while the one for "D" at 140 is filled. Only the pointers are captured, so the
    // arguments have to be string literals or live as long as the layout.
    auto texto = [](const char* campo, const char* k) {
        return [campo, k](const ReportRow& r) { return r.value("TIPO") == k ? r.value(campo) : QString(); };
    };
    ReportBand& b = l.detail;
    // The signature sheet's line.
    b.computed(QRectF(0, 1, 70, 14), texto("FMUDIA", "A")).withFont(fonte);
    b.computed(QRectF(72, 1, 230, 14), texto("MATNOM", "A")).withFont(fonte);
    b.computed(QRectF(304, 1, 140, 14), texto("MATNCA", "A")).withFont(fonte);
    b.computed(QRectF(446, 1, 50, 14), texto("MATQTD", "A")).withFont(fonte).aligned(Qt::AlignRight | Qt::AlignVCenter);
    // The heading of the items not returned.
    b.computed(QRectF(0, 1, w, 14), [](const ReportRow& r) {
         // Spans the whole width and lies over the other cells, which are empty on a row of kind
         // T.
         return r.value("TIPO") == "T" ? QString("MATERIAIS - UNIFORMES - EPI'S (NÃO DEVOLVIDOS)") : QString();
     }).withFont(negrito);
    // Its column titles on a line of their own, each over its column.
    const struct {
        const char* titulo;
        qreal x, largura;
        bool direita;
    } titulos[] = {{"Data", 0, 70, false},     {"Quantidade", 72, 60, true}, {"Descrição", 140, 220, false},
                   {"Unitário", 362, 70, true}, {"Total", 434, 70, true},     {"Assinatura", 510, w - 510, false}};
    for (const auto& t : titulos) {
        // Converted before the lambda is made and captured by value, because the loop variable and
        // the array are gone by the time the cell is evaluated.
        const QString titulo = QString::fromUtf8(t.titulo);
        b.computed(QRectF(t.x, 1, t.largura, 14),
                   [titulo](const ReportRow& r) { return r.value("TIPO") == "C" ? titulo : QString(); })
            .withFont(negrito)
            .aligned((t.direita ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    }
    // An item not returned.
    b.computed(QRectF(0, 1, 70, 14), texto("FMUDIA", "D")).withFont(fonte);
    // The quantity shares x = 72 with the description of the first list; the kind of row keeps the
    // two apart.
    b.computed(QRectF(72, 1, 60, 14), texto("MATQTD", "D")).withFont(fonte).aligned(Qt::AlignRight | Qt::AlignVCenter);
    b.computed(QRectF(140, 1, 220, 14), texto("MATNOM", "D")).withFont(fonte);
    b.computed(QRectF(362, 1, 70, 14), texto("MATUNI", "D")).withFont(fonte).aligned(Qt::AlignRight | Qt::AlignVCenter);
    b.computed(QRectF(434, 1, 70, 14), texto("MATTOT", "D")).withFont(fonte).aligned(Qt::AlignRight | Qt::AlignVCenter);
    // The total not returned.
    b.computed(QRectF(140, 1, 220, 14),
               [](const ReportRow& r) { return r.value("TIPO") == "S" ? QString("TOTAL (NÃO DEVOLVIDO)") : QString(); })
        .withFont(negrito);
    // Covers the "Unitário" and "Total" columns together and ends on the same right edge: 362 +
    // 142 = 504 = 434 + 70.
    b.computed(QRectF(362, 1, 142, 14), texto("MATTOT", "S")).withFont(negrito).aligned(Qt::AlignRight | Qt::AlignVCenter);
    Q_UNUSED(tipo);
}

// The receipt form: company and worker at the top, then the declaration, the items received and a
// signature at the foot. Company data and place are the same for all workers and are set as
// labels, while what differs per worker is bound to fields of his row.
Tffrtmat2::Tffrtmat2(const QList<TrabalhadorDosMateriais>& t, const EmpresaDoTermo& e, const QDate& recibo)
    : Tffortes(OpcoesDoCabecalho{OrigemDoCabecalho::EstabelecimentoAtual, false, false}, &dm->zco) {
    caption = " IMPRESSÃO ";
    nomedorelatorio = "RECEBIMENTO DE EPI";
    mesextenso = mesdacompetencia(atual().competenciaatual);
    const qreal w = page.contentWidth();
    const QFont fonte = reportFont("Arial", 9), negrito = reportFont("Arial", 9, true);
    // Worked out once from the company's city and state and the receipt date, then printed in the
    // footer of every worker.
    const QString lugar = localedata(e.empcid, e.empnuf, recibo);
    ReportLevel& l = montartrabalhadores(
        *this, t,
        [](const TrabalhadorDosMateriais& x) {
            // The third value joins three parts into one text: functp 12345 and funser 001 give
            // "12345-001/" followed by what siglauf returns for funufc.
            return QStringList{x.funnom, cpfdotermo(x.funcpf), x.functp + "-" + x.funser + "/" + siglauf(x.funufc),
                               x.funcao};
        },
        {"FUNNOM", "FUNCPF", "CTPS", "FUNCAO"},
        [](const TrabalhadorDosMateriais& x) {
            // No item is left out by its situation, since the form confirms what was received;
            // returns are filled in by hand.
            QList<QStringList> r;
            for (const ItemDosMateriais& i : x.itens)
                r << QStringList{dia(i.fmudia), i.matnom, i.matnca, v(i.matqtd)};
            return r;
        },
        {"FMUDIA", "MATNOM", "MATNCA", "MATQTD"});
    ReportGroup& g = data.addGroup("TRABALHADOR");
    g.newPage = true;
    // Has to hold the whole form above the items: the declaration ends at 80 + 180 = 260, and the
    // column titles end at 282 + 14 = 296. A longer declaration needs a larger height and a shift
    // of everything below it.
    g.header.height = 300;
    g.header.label(QRectF(0, 0, w, 16), "TERMO DE RESPONSABILIDADE DE RECEBIMENTO E USO DE E.P.I.").withFont(negrito);
    g.header.label(QRectF(0, 22, 60, 14), "EMPRESA").withFont(negrito);
    g.header.label(QRectF(62, 22, 340, 14), e.empnom).withFont(fonte);
    g.header.label(QRectF(410, 22, 110, 14), "CNPJ / CEI / CPF").withFont(negrito);
    g.header.label(QRectF(522, 22, w - 522, 14), e.empcgm).withFont(fonte);
    g.header.label(QRectF(0, 40, 80, 14), "FUNCIONÁRIO").withFont(negrito);
    g.header.field(QRectF(82, 40, 320, 14), "FUNNOM").withFont(fonte);
    g.header.label(QRectF(410, 40, 40, 14), "CPF").withFont(negrito);
    g.header.field(QRectF(452, 40, w - 452, 14), "FUNCPF").withFont(fonte);
    g.header.label(QRectF(0, 58, 150, 14), "CARTEIRA DE TRABALHO").withFont(negrito);
    g.header.field(QRectF(152, 58, 200, 14), "CTPS").withFont(fonte);
    g.header.label(QRectF(360, 58, 60, 14), "FUNÇÃO").withFont(negrito);
    g.header.field(QRectF(422, 58, w - 422, 14), "FUNCAO").withFont(fonte);
    // The text is fixed and the same for every worker. Its adjoining literals are joined by the
    // language into one string, so the blanks at the ends of the pieces are needed to keep words
    // apart.
    g.header.memo(QRectF(0, 80, w, 180),
                  "Declaro ter recebido os materiais e equipamentos de proteção individual abaixo relacionados ora "
                  "designados E.P.I.´S, bem como a devida orientação de uso e aplicação dos mesmos dada pelo Serviço "
                  "Especializado em Segurança e Medicina do Trabalho da Empresa acima indicada de acordo com a Norma "
                  "Regulamentadora NR 6, os quais obrigo-me a usa-los sistematicamente em meu trabalho, mediante os "
                  "termos abaixo:\n\n1) O EPI será usado unicamente para a finalidade a que se destina e qualquer "
                  "alteração que o torne parcial ou totalmente danificado será por mim comunicado a empresa para "
                  "substituição ou reposição.\n\n2) Estou ciente e de pleno acordo que a falta de uso do(s) EPI(s) "
                  "fornecidos, constitui ato faltoso, sujeito as sanções disciplinares previstas na legislação "
                  "pertinente ao assunto e nas Normas de Segurança da Empresa.\n\n3) Responsabilizar-me-ei "
                  "integralmente pela guarda e conservação dos EPI´s que me foram confiados.")
        .withFont(fonte);
    g.header.label(QRectF(0, 264, 360, 14), "RECEBIMENTO").withFont(negrito).aligned(Qt::AlignHCenter | Qt::AlignVCenter);
    g.header.label(QRectF(364, 264, w - 364, 14), "DEVOLUÇÃO").withFont(negrito).aligned(Qt::AlignHCenter | Qt::AlignVCenter);
    // Separates receipt from return. It continues in the detail line at the same x, so both have
    // to be moved together.
    g.header.line(QLineF(362, 264, 362, 298));
    l.detail.height = 18;
    // The first four columns are filled from the item; the last three have no field and remain
    // blank for the date of return and the two signatures.
    colunas(g.header, 282, l.detail,
            {{"Data", "FMUDIA", 0, 70, false},
             {"Descrição", "MATNOM", 72, 170, false},
             {"CA-Mte", "MATNCA", 244, 70, false},
             {"Qtde", "MATQTD", 316, 44, true},
             {"Data", "", 366, 60, false},
             {"Assinatura Funcionário", "", 430, 140, false},
             {"Assinatura Supervisor", "", 574, w - 574, false}},
            negrito, fonte);
    // Runs the full height of the band, 0 to 18, so that consecutive items form one unbroken line.
    l.detail.line(QLineF(362, 0, 362, 18));
    data.detail.height = 0;
    g.footer.height = 70;
    g.footer.label(QRectF(0, 10, w, 14), lugar).withFont(fonte);
    g.footer.label(QRectF(0, 40, 320, 14), "__________________________________________").withFont(fonte);
    // Repeats the worker's name under the line on which he signs.
    g.footer.field(QRectF(0, 54, 320, 14), "FUNNOM").withFont(fonte);
}

// Builds the layout for the chosen model and previews it. The receipt date is used by Modelo3
// only. A value outside the three cases prints nothing, as there is no default branch.
void imprimirmateriais(ModeloDosMateriais modelo, const QDate& recibo, const QList<TrabalhadorDosMateriais>& t,
                       QWidget* dono) {
    switch (modelo) {
    // The braces give each case its own scope; without them the jump to a later case would cross
    // the initialisation of layout, which C++ does not allow.
    case ModeloDosMateriais::Modelo1: {
        Tffrtmate layout(t);
        previewReport(layout, dono);
        break;
    }
    case ModeloDosMateriais::Modelo2: {
        Tffrtmat layout(t);
        previewReport(layout, dono);
        break;
    }
    case ModeloDosMateriais::Modelo3: {
        EmpresaDoTermo e;
        Dataset q(dm->zco);
        q.setSql("select empnom, empcid, empnuf, emptip, empeco, empcgm from emp where empcod=:emp");
        q.setParam("emp", atual().empresaatual);
        q.open();
        // If the company is not found, e keeps its initial values and the form is still printed.
        if (!q.isEmpty()) {
            e.empnom = q.field("empnom").asString().trimmed();
            e.empcgm = q.field("empcgm").asString().trimmed();
            e.empcid = q.field("empcid").asString();
            e.empnuf = q.field("empnuf").asString().trimmed();
        }
        q.close();
        // The company's data is already copied into e, so the query and the read on the connection
        // are ended before the preview opens.
        dm->zco.endRead();
        Tffrtmat2 layout(t, e, recibo);
        previewReport(layout, dono);
        break;
    }
    }
}
