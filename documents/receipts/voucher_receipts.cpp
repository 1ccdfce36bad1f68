/*
 * Prints the receipts for transport vouchers, meal vouchers and food baskets, and the analytic
 * listing of transport vouchers. The form turns its option bar into one OpcoesDoRecibo, which
 * drives both the stored procedures that supply the rows and the choice of report layout. The
 * layouts receive rows already read per centre and work out their texts row by row through
 * functions that hold copies of what they need. The company's benefit values are kept in the form
 * and must be reread when the company changes, because the receipt query takes them as parameters.
 */
#include "documents/receipts/voucher_receipts.h"

#include "documents/timesheets/document_texts.h"
#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/data/dataset.h"
#include "frame/report/report_data.h"
#include "frame/routines/date_routines.h"
#include "frame/routines/number_routines.h"
#include "frame/routines/placeholder_routines.h"
#include "frame/routines/state_codes.h"
#include "frame/routines/text_routines.h"
#include "frame/services/messages.h"
#include "frame/text/amount_in_words.h"

#include <QEvent>
#include <QFocusEvent>
#include <QLabel>

Tfrelvtr* frelvtr = nullptr;

namespace {

// textodorecibo replaces the marks tremp, trval and trmes in these texts. The phrase "mês de
// trmes" must stay in one piece here and in the meal text, because a delivery by period replaces
// the whole phrase and not the mark alone.
const QString textotransporte =
    "Recebí da tremp, a importancia de trval em vales-transporte para serem utilizados no mês de trmes. "
    "Autorizo pelo "
    "presente recibo, o desconto previsto na lei acima, que poderá ser até 6%(seis p/cento) do meu salário "
    "ou o valor "
    "integral dos vales fornecidos, a critério do menor resultado dos dois valores.";
const QString textorefeicao =
    "Recebí da tremp, a importancia de trval em vale-refeição para serem utilizados no mês de "
    "trmes. Autorizo pelo presente recibo, o desconto previsto na Lei.";
const QString textocesta =
    "Recebi da tremp cesta basica de alimento, direito adquirido pela Convencao Coletiva de "
    "Trabalho, o equivalente a importancia de trval referente ao mês de trmes.";

// Text that does not parse as an amount, an empty column included, becomes a default Money, so a
// report row never fails on it.
Money valordotexto(const QString& t) {
    return Money::parse(t).value_or(Money());
}

// The prefix follows emptip. Any other value, including the -1 that lerbeneficiosdaempresa stores
// for a null, prints the number without a prefix.
QString registrodaempresa(int emptip, const QString& empcgm) {
    switch (emptip) {
    case 0:
        return "CNPJ: " + empcgm;
    case 1:
        return "CEI: " + empcgm;
    case 2:
        return "CPF: " + empcgm;
    default:
        return empcgm;
    }
}

} // namespace

int tipodaselecao(int item) {
    static const int tipos[] = {0, 1, 2, 3, 6, 7, 8, 99};
    return item >= 0 && item < 8 ? tipos[item] : 0;
}

// A company that is not found yields a default-built record instead of an error.
BeneficiosDaEmpresa lerbeneficiosdaempresa(Connection& conexao, int empresa) {
    Dataset q(conexao);
    q.setSql("select empnom, empeco, empcgm, emptip, empalm, empdal, "
             "empceb, empdcb, empcam, empdcm from emp where empcod=:emp ");
    q.setParam("emp", empresa);
    q.open();
    BeneficiosDaEmpresa e;
    if (q.isEmpty()) return e;
    e.empnom = q.field("empnom").asString();
    e.empeco = q.field("empeco").asString();
    e.empcgm = q.field("empcgm").asString();
    // Null is kept apart from 0, since 0 would make registrodaempresa print the number as a CNPJ.
    e.emptip = q.field("emptip").isNull() ? -1 : int(q.field("emptip").asInteger());
    e.empalm = q.field("empalm").asMoney();
    e.empdal = int(q.field("empdal").asInteger());
    e.empceb = q.field("empceb").asMoney();
    e.empdcb = int(q.field("empdcb").asInteger());
    return e;
}

// Fills `linhas` with the receipt rows of one cost-centre account. The company's benefit values go
// in as parameters, so `e` must belong to the same company as `empresaatual`.
void abrirrecibos(Dataset& linhas, const OpcoesDoRecibo& o, const BeneficiosDaEmpresa& e, int empresaatual,
                  int plano, const QString& pcccta) {
    linhas.close();
    linhas.setSql(
        "select * from sp_recibovt (:emp, :pcc, :tfu, :mac, :cen, :fin, :tre, :alm, :dal, :ceb, :dcb, :ant, "
        ":dmt, :opc) ");
    linhas.clearParams();
    linhas.setParam("emp", empresaatual);
    linhas.setParam("pcc", plano);
    linhas.setParam("tfu", tipodaselecao(o.selecao));
    linhas.setParam("mac", o.mes);
    linhas.setParam("cen", pcccta);
    linhas.setParam("fin", ultimodiadomes(o.mes));
    // The first four print choices pass their own position, 0 to 3. The analytic listing and
    // transport models 2 and 3 come after them and pass 0, the same value as transport model 1.
    linhas.setParam("tre", int(o.recibo) < 4 ? int(o.recibo) : 0);
    linhas.setParam("alm", e.empalm);
    linhas.setParam("dal", e.empdal);
    linhas.setParam("ceb", e.empceb);
    linhas.setParam("dcb", e.empdcb);
    // Tells the procedure whether the month is earlier than the current competence: with a
    // competence of 01/05, April passes 1, while May and June pass 0.
    linhas.setParam("ant", o.mes < o.competencia ? 1 : 0);
    linhas.setParam("dmt", o.demitidos);
    linhas.setParam("opc", o.opcao);
    linhas.open();
    // The columns exist only once the dataset is open, so their formats are set after open().
    for (const char* c : {"vlr_vtr", "vlr_ref", "vlr_ceb"})
        linhas.setDisplayFormat(c, ",0.00");
}

void abriranalitica(Dataset& linhas, const OpcoesDoRecibo& o, int empresaatual, const QString& pcccta) {
    linhas.close();
    linhas.setSql("select * from sp_totalvt (:emp, :mac, :etr, :cta, :tfu) ");
    linhas.clearParams();
    linhas.setParam("emp", empresaatual);
    linhas.setParam("mac", o.mes);
    // The earlier of the two dates is passed: with a competence of May, a listing for June sends
    // May and one for April sends April. :mac still carries the month that was asked for.
    linhas.setParam("etr", o.mes > o.competencia ? o.competencia : o.mes);
    linhas.setParam("cta", pcccta);
    linhas.setParam("tfu", tipodaselecao(o.selecao));
    linhas.open();
    for (const char* c : {"vtr_qtd", "vtr_uni", "vtr_tot"})
        linhas.setDisplayFormat(c, ",0.00");
}

// Fills the text of one benefit for one worker. The text is held as a list of one line because
// substituirmemo works on a list in place; the lines are joined again at the end.
QString textodorecibo(TextoDoRecibo tipo, const QString& empnom, Money valor, const OpcoesDoRecibo& o,
                      const QString& mestexto) {
    QStringList linhas{tipo == TextoDoRecibo::Transporte ? textotransporte
                       : tipo == TextoDoRecibo::Refeicao ? textorefeicao
                                                         : textocesta};
    substituirmemo("tremp", empnom, linhas);
    const QString extenso = valorextenso("", 3, " ", 120, 1, "", valor).value(0).trimmed();
    // The amount goes in as figures followed by the words in brackets and a comma, all in lower
    // case. The closing comma belongs here and not to the fixed texts, which have none after
    // trval.
    substituirmemo("trval", ("R$ " + valor.format(",0.00") + " (" + extenso + "),").toLower(), linhas);
    // A delivery by period turns "no mês de trmes" into "no periodo de 01/03/2024 a 15/03/2024".
    // The basket text takes the month whatever the delivery option, since its entitlement is
    // worded by month.
    if (tipo != TextoDoRecibo::Cesta && o.periodo)
        substituirmemo(
            "mês de trmes",
            "periodo de " + o.inicio.toString("dd/MM/yyyy") + " a " + o.final.toString("dd/MM/yyyy"), linhas);
    else
        substituirmemo("trmes", mestexto, linhas);
    return linhas.join('\n');
}

// The title quotes the decree that applies to the month printed, not to today, so a reprint of
// November 2021 keeps the 1987 decree and December 2021 is the first month with the new one.
QString titulodovaletransporte(const QDate& mes) {
    if (mes < QDate(2021, 12, 1)) return "RECIBO DE VALE TRANSPORTE   (DECRETO Nº 95.247 DE 17/11/1987)";
    return "RECIBO DE VALE TRANSPORTE   (DECRETO Nº 10.854 DE 10/11/2021)";
}

// ---- receipt models 1 and 3 -----------------------------------------------------------------------------

Tffrtrvt::Tffrtrvt(const BeneficiosDaEmpresa& e, const QList<CentroImpresso>& centros,
                   const OpcoesDoRecibo& o, bool modelo3) {
    // Both models share this layout: model 3 has the transport panel alone and one worker to a
    // page, the other has up to three panels under each worker's heading.
    const qreal w = page.contentWidth();
    const QFont fonte = reportFont("Arial", 11);
    const QFont negrito = reportFont("Arial", 11, true);
    const QString mestexto = mesextensodorelatorio(o.mes);
    if (modelo3) caption = "  RECIBO VALE TRANSPORTE";

    // The level returned holds the workers inside their centres. Bands, groups and panels are
    // added to it, so that they repeat with each worker.
    ReportLevel& funcionarios = niveldoscentros(*this, centros);
    if (modelo3) {
        // Grouping on the worker's code makes each change of worker a new group, and newPage then
        // starts it on a fresh page.
        ReportGroup& um = funcionarios.addGroup("FUN_COD");
        um.newPage = true;
    }
    ReportBand& cab = funcionarios.detail;
    cab.height = 58;
    cab.line(QLineF(0, 1, w, 1));
    cab.label(QRectF(0, 4, w, 16), e.empnom).withFont(negrito).aligned(Qt::AlignCenter);
    cab.label(QRectF(0, 20, w / 2, 16), e.empeco).withFont(fonte);
    cab.label(QRectF(w / 2, 20, w / 2, 16), e.empcgm)
        .withFont(fonte)
        .aligned(Qt::AlignRight | Qt::AlignVCenter);
    cab.field(QRectF(0, 38, w / 2, 16), "FUN_NOM").withFont(negrito);
    cab.computed(QRectF(w / 2, 38, w / 2, 16),
                 [](const ReportRow& r) { return r.value("CENTRO") + "   " + r.value("FUN_MAT"); })
        .withFont(fonte)
        .aligned(Qt::AlignRight | Qt::AlignVCenter);

    // Ties a benefit to its columns: `bandeira` names the flag column that decides whether the
    // panel prints, and `valor` names the column with the amount.
    struct Painel {
        const char* bandeira;
        const char* valor;
        TextoDoRecibo tipo;
        QString titulo;
    };
    QList<Painel> paineis = {
        {"FUN_VAT", "VLR_VTR", TextoDoRecibo::Transporte, titulodovaletransporte(o.mes)}};
    if (!modelo3)
        paineis << Painel{"FUN_ALM", "VLR_REF", TextoDoRecibo::Refeicao, "VALE REFEIÇÃO"}
                << Painel{"FUN_CEB", "VLR_CEB", TextoDoRecibo::Cesta, "CESTA BÁSICA"};
    for (const Painel& p : paineis) {
        // Each panel a sub-level of one row, or none when the worker does not receive the benefit.
        const QString empnom = e.empnom;
        // The function runs while the report prints, long after this constructor has returned, so
        // it captures copies. A reference to `p`, `o` or `mestexto` would point to objects that no
        // longer exist.
        ReportLevel& painel = funcionarios.addSubLevel(
            [p, empnom, o, mestexto, modelo3](const ReportRow& r) -> std::shared_ptr<const ReportDataSource> {
                // Only a flag of exactly 1 prints the panel; an empty or unreadable flag converts
                // to 0 and gives no rows, so the panel takes no space.
                if (r.value(p.bandeira).toInt() != 1) return nullptr;
                auto t = std::make_shared<TableSource>(QStringList{"TEXTO"});
                // The finished text becomes the single TEXTO value that the memo field below
                // prints. It is composed here because the amount changes from worker to worker.
                t->addRow({textodorecibo(p.tipo, empnom, valordotexto(r.value(p.valor)), o, mestexto)});
                return t;
            });
        ReportBand& b = painel.detail;
        b.height = 128;
        b.label(QRectF(0, 4, w, 16), p.titulo).withFont(negrito).aligned(Qt::AlignCenter);
        b.memoField(QRectF(0, 24, w, 62), "TEXTO").withFont(fonte).aligned(Qt::AlignJustify | Qt::AlignTop);
        b.label(QRectF(w / 2 - 170, 100, 340, 10), QString(60, '_'))
            .withFont(reportFont("Arial", 8))
            .aligned(Qt::AlignCenter);
        // The field sits in the panel's band but the name is a column of the worker's row, since
        // the panel's own table has only TEXTO.
        b.field(QRectF(w / 2 - 170, 110, 340, 16), "FUN_NOM").withFont(fonte).aligned(Qt::AlignCenter);
    }
}

// ---- the analytic listing ---------------------------------------------------------------------------

Tffrtavt::Tffrtavt(const QList<CentroImpresso>& centros, LinhasPorCentro linhas, bool titulodocentro,
                   bool umporpagina)
    : Tffortes(OpcoesDoCabecalho{OrigemDoCabecalho::EstabelecimentoAtual, false, false}, &dm->zco) {
    caption = "  ANALÍTICO DO VALE TRANSPORTE";
    nomedorelatorio = "Listagem Analítica de Vale Transporte";
    const qreal w = page.contentWidth();
    // The outer source has one row for each centre and carries the number of its lines in LINHAS,
    // so that the heading can be suppressed for an empty centre. A centre without a snapshot in
    // `linhas` counts as 0.
    auto lista = std::make_shared<TableSource>(QStringList{"PCCCOD", "PCCNOM", "LINHAS"});
    for (const CentroImpresso& c : centros) {
        const auto l = linhas.value(c.pcccod);
        lista->addRow({QString::number(c.pcccod), c.pccnom, QString::number(l ? l->rowCount() : 0)});
    }
    setSource(lista);
    ReportGroup& centro = data.addGroup("PCCCOD");
    centro.newPage = umporpagina;
    // Without centre titles the header has neither height nor visibility, but the group itself
    // remains, because the page break for each centre depends on it.
    centro.header.height = titulodocentro ? 24 : 0;
    centro.header.visibleWhen = [titulodocentro](const ReportRow& r) {
        return titulodocentro && r.value("LINHAS").toInt() > 0;
    };
    if (titulodocentro)
        centro.header.field(QRectF(0, 3, w, 18), "PCCNOM")
            .withFont(reportFont("Arial", 12, true))
            .aligned(Qt::AlignCenter);

    // Looks up the snapshot by the code in the centre's row. The map is captured by copy and its
    // shared snapshots stay alive with the layout; an unknown code gives a null source and no
    // lines.
    ReportLevel& l =
        data.addSubLevel([linhas](const ReportRow& r) -> std::shared_ptr<const ReportDataSource> {
            return linhas.value(r.value("PCCCOD").toInt());
        });
    const Qt::Alignment direita = Qt::AlignRight | Qt::AlignVCenter;
    const QFont titulo = reportFont("Arial", 10, true);
    l.header.height = 20;
    l.header.label(QRectF(0, 2, 420, 16), "DESCRIÇÃO").withFont(titulo);
    l.header.label(QRectF(430, 2, 80, 16), "QTDE.").withFont(titulo).aligned(direita);
    l.header.label(QRectF(520, 2, 80, 16), "UNIT.").withFont(titulo).aligned(direita);
    l.header.label(QRectF(610, 2, w - 610, 16), "TOTAL").withFont(titulo).aligned(direita);
    l.header.line(QLineF(0, 19, w, 19));
    // Builds a column function that prints a zero amount as blank: "0" formats to "0,00" and
    // disappears, while "12,5" prints as "12,50". The column name is captured by copy because the
    // returned function outlives this call.
    const auto semzero = [](const QString& coluna) {
        return [coluna](const ReportRow& r) {
            const QString t = valordotexto(r.value(coluna)).format(",0.00");
            return t == "0,00" ? QString() : t;
        };
    };
    // A worker's heading and the centre's total in bold, through a header of each line; the companies'
    // lines in regular type.
    const auto linha = [&](ReportBand& b, bool negrito) {
        const QFont f = reportFont("Arial", 10, negrito);
        b.height = 16;
        b.field(QRectF(0, 0, 420, 16), "FUN_NOM").withFont(f);
        b.computed(QRectF(430, 0, 80, 16), semzero("VTR_QTD")).withFont(f).aligned(direita);
        b.computed(QRectF(520, 0, 80, 16), semzero("VTR_UNI")).withFont(f).aligned(direita);
        b.computed(QRectF(610, 0, w - 610, 16), semzero("VTR_TOT")).withFont(f).aligned(direita);
    };
    // The row index differs on each row, so each row forms a group of its own and gets its own
    // header band.
    ReportGroup& cadalinha = l.addGroup([](const ReportRow& r) { return QString::number(r.index()); });
    linha(cadalinha.header, true);
    // This condition and the one on the detail band are exact opposites: ESPECIE 2 prints in the
    // detail and any other value in the header. A row therefore prints once; changing one
    // condition alone would print it twice or drop it.
    cadalinha.header.visibleWhen = [](const ReportRow& r) { return r.value("ESPECIE").toInt() != 2; };
    linha(l.detail, false);
    l.detail.visibleWhen = [](const ReportRow& r) { return r.value("ESPECIE").toInt() == 2; };
}

// ---- model 2 ------------------------------------------------------------------------------------------

ValesDosFuncionarios lervalesdosfuncionarios(Connection& conexao, int empresa, const QDate& mes,
                                             const QList<CentroImpresso>& centros) {
    // Collects, under the text of FUN_COD, the registry data and the month's vouchers of each
    // worker in the centres. Tffrtvt2 gets all its data this way and runs no query while printing.
    ValesDosFuncionarios v;
    Dataset f(conexao), vtr(conexao);
    for (const CentroImpresso& c : centros)
        for (int i = 0; i < c.funcionarios->rowCount(); ++i) {
            const QString cod = c.funcionarios->value(i, "FUN_COD");
            // A worker who appears in more than one centre is read once; the later rows find the
            // same entry by code.
            if (v.contains(cod)) continue;
            ValesDoFuncionario x;
            f.setSql("select funemp, funcod, funnom, funadm, funend, funnum, funbai, funcid, funest, funcao, "
                     "funcep, funcbo, funcpf from fun where funemp=:emp and funcod=:cod ");
            f.setParam("emp", empresa);
            f.setParam("cod", cod.toInt());
            f.open();
            // Without a registry row `cadastro` stays false, and the layout then leaves address
            // and city blank. The vouchers are still read below.
            if (!f.isEmpty()) {
                x.cadastro = true;
                x.funend = f.field("funend").asString();
                x.funnum = f.field("funnum").asString();
                x.funbai = f.field("funbai").asString();
                x.funcid = f.field("funcid").asString();
                x.funcao = f.field("funcao").asString();
                x.funcep = f.field("funcep").asString();
                x.funcbo = f.field("funcbo").asString();
                x.funcpf = f.field("funcpf").asString();
                // A null state becomes -1, so that it is not mistaken for the state whose code is
                // 0.
                x.funest = f.field("funest").isNull() ? -1 : int(f.field("funest").asInteger());
                x.funadm = f.field("funadm").asDate();
            }
            f.close();
            // A line's value is the one typed for it or, without one, its vouchers at their fare.
            vtr.setSql("select vtrnet, vtriti, vtrqtd, vtruni, fc_valorvtr(vtrqtd, vtruni, vtrtot) as vtrtot "
                       "from VTR where vtremp=:emp and vtrcod=:cod and vtrmac=:mac order by vtretr, vtrlin ");
            vtr.setParam("emp", empresa);
            vtr.setParam("cod", cod.toInt());
            vtr.setParam("mac", mes);
            vtr.open();
            // The snapshot copies the rows, because the dataset is closed below and used again for
            // the next worker.
            x.vales = snapshotOf(vtr, {"VTRNET", "VTRITI", "VTRQTD", "VTRUNI", "VTRTOT"});
            // The count is the sum of the quantities and not of the lines: two lines of 44
            // vouchers give 88. first() returns to the beginning, wherever the snapshot has left
            // the cursor.
            for (vtr.first(); !vtr.eof(); vtr.next())
                x.quantidade += int(vtr.field("vtrqtd").asInteger());
            vtr.close();
            v.insert(cod, x);
        }
    return v;
}

// The period starts at the later of the two dates. With a start of 01/03 and an admission on 11/03
// it reads from 11/03; an earlier or invalid admission leaves 01/03.
QString declaracaodosvales(int quantidade, const QDate& inicio, const QDate& admissao, const QDate& final) {
    const QDate de = admissao.isValid() && admissao > inicio ? admissao : inicio;
    return "Declaro para os devidos fins, que recebi (" + numerocomzeros(2, 0, quantidade) +
           ") vales-transportes conforme acima detalhado, correspondente ao período de " +
           de.toString("dd/MM/yyyy") + " até " + final.toString("dd/MM/yyyy") +
           ", pelos quais dou plena e total quitação, referente ao período citado.";
}

Tffrtvt2::Tffrtvt2(const BeneficiosDaEmpresa& e, const QList<CentroImpresso>& centros,
                   ValesDosFuncionarios vales, const OpcoesDoRecibo& o) {
    // Lays out model 2: a registration block for each worker, then the voucher lines, then the
    // declaration with the signature. The vouchers come from the map, looked up by the worker's
    // code.
    const qreal w = page.contentWidth();
    const QFont fonte = reportFont("Arial", 10);
    const QFont negrito = reportFont("Arial", 10, true);
    pageHeader.height = 28;
    pageHeader.label(QRectF(0, 2, w, 22), "RECIBO DE VALE TRANSPORTE")
        .withFont(reportFont("Arial", 14, true))
        .aligned(Qt::AlignCenter);

    // Whoever has no voucher of the month is left out (and takes no page).
    QList<CentroImpresso> comvales = centros;
    // The list is a copy, and each centre gets a new table in place of its shared one, so the
    // caller's rows stay as they were. The columns are repeated in full because later lookups go
    // by column name.
    for (CentroImpresso& c : comvales) {
        auto t = std::make_shared<TableSource>(c.funcionarios->columns());
        for (int i = 0; i < c.funcionarios->rowCount(); ++i) {
            const ValesDoFuncionario v = vales.value(c.funcionarios->value(i, "FUN_COD"));
            // A code missing from the map gives a default entry with a null `vales`, so the
            // pointer is tested before its rows are counted.
            if (!v.vales || v.vales->rowCount() == 0) continue;
            QStringList linha;
            for (const QString& coluna : t->columns())
                linha << c.funcionarios->value(i, coluna);
            t->addRow(linha);
        }
        c.funcionarios = t;
    }
    ReportLevel& funcionarios = niveldoscentros(*this, comvales);
    // Finds the vouchers of the row's worker. The map is captured by copy, and the functions that
    // use `dele` copy it in turn, so none of them depends on the constructor's parameters.
    const auto dele = [vales](const ReportRow& r) { return vales.value(r.value("FUN_COD")); };
    if (o.umporpagina) {
        ReportGroup& um = funcionarios.addGroup("FUN_COD");
        um.newPage = true;
    }
    ReportBand& b = funcionarios.detail;
    b.height = 196;
    // Adds a caption and its computed value at height `y`. It captures by reference, which is
    // sound because it is called only inside this constructor; the text function it receives must
    // hold copies.
    const auto linha = [&](qreal y, const QString& rotulo, RowText texto) {
        b.label(QRectF(0, y, 100, 15), rotulo).withFont(negrito);
        b.computed(QRectF(100, y, w - 100, 15), std::move(texto)).withFont(fonte);
    };
    const QString empresa = e.empnom + "   " + registrodaempresa(e.emptip, e.empcgm);
    linha(4, "EMPRESA:", [empresa](const ReportRow&) { return empresa; });
    linha(20,
          "FUNCIONÁRIO:", [](const ReportRow& r) { return r.value("FUN_NOM") + "   " + r.value("FUN_MAT"); });
    linha(36, "CPF:", [dele](const ReportRow& r) { return cpfformatado(dele(r).funcpf); });
    linha(52, "ENDEREÇO:", [dele](const ReportRow& r) {
        const ValesDoFuncionario v = dele(r);
        // Without a registry row the whole line is blank; otherwise the fixed ", " and "BAIRRO"
        // would print with nothing around them.
        return v.cadastro ? v.funend + ", " + v.funnum + "  BAIRRO " + v.funbai : QString();
    });
    linha(68, "CEP:", [dele](const ReportRow& r) { return cepdodocumento(dele(r).funcep); });
    linha(84, "CIDADE:", [dele](const ReportRow& r) {
        const ValesDoFuncionario v = dele(r);
        return v.cadastro ? v.funcid + "/" + siglauf(v.funest) : QString();
    });
    linha(100, "FUNÇÃO:", [dele](const ReportRow& r) { return dele(r).funcao; });
    linha(116, "CBO:", [dele](const ReportRow& r) { return dele(r).funcbo; });
    // The declaration is broken by hand into four labels set 14 apart. They start at 136, 150, 164
    // and 178, and the last ends at 192, inside the band's 196; another line would need a taller
    // band.
    const QStringList declaracao = {"Declaro para os devidos fins, que interesso-me  em receber o "
                                    "vale-tranposte, ciente que a empresa poderá  "
                                    "descontar em ",
                                    "meu contra-cheque a alíquota pertinente aos  termos da lei federal  "
                                    "7418, de 16 de dezembro de 1.985, da "
                                    "legislação com",
                                    "plementar federal. Para tanto, forneço as informações necessárias para "
                                    "os meios de  transporte  utilizados  da  "
                                    "residência ",
                                    "para o trabalho e do trabalho para a residência."};
    for (int i = 0; i < declaracao.size(); ++i)
        b.label(QRectF(0, 136 + i * 14, w, 14), declaracao[i]).withFont(reportFont("Arial", 9));

    // The sub-level reads the worker's voucher snapshot directly, so the field names below are the
    // upper-case names given to snapshotOf.
    ReportLevel& itens = funcionarios.addSubLevel(
        [dele](const ReportRow& r) -> std::shared_ptr<const ReportDataSource> { return dele(r).vales; });
    const Qt::Alignment direita = Qt::AlignRight | Qt::AlignVCenter;
    itens.header.height = 36;
    itens.header.label(QRectF(0, 18, 230, 16), "EMPRESA DE TRANSPORTE").withFont(negrito);
    itens.header.label(QRectF(235, 18, 260, 16), "ITINERÁRIO").withFont(negrito);
    itens.header.label(QRectF(500, 18, 60, 16), "QTDE.").withFont(negrito).aligned(direita);
    itens.header.label(QRectF(565, 18, 70, 16), "UNIT.").withFont(negrito).aligned(direita);
    itens.header.label(QRectF(640, 18, w - 640, 16), "TOTAL").withFont(negrito).aligned(direita);
    itens.detail.height = 16;
    itens.detail.field(QRectF(0, 0, 230, 16), "VTRNET").withFont(fonte);
    itens.detail.field(QRectF(235, 0, 260, 16), "VTRITI").withFont(fonte);
    itens.detail.field(QRectF(500, 0, 60, 16), "VTRQTD").withFont(fonte).aligned(direita);
    itens.detail.field(QRectF(565, 0, 70, 16), "VTRUNI", ",0.00").withFont(fonte).aligned(direita);
    itens.detail.field(QRectF(640, 0, w - 640, 16), "VTRTOT", ",0.00").withFont(fonte).aligned(direita);
    // Each worker's receipt closes with its own count and signature.
    ReportBand& fim = itens.footer;
    fim.height = 120;
    const QDate inicio = o.inicio, final = o.final;
    // The count and the period are worked out for each worker when the footer prints. The two
    // dates are copied beforehand so that the function does not hold on to the options.
    fim.computed(QRectF(0, 10, w, 46),
                 [dele, inicio, final](const ReportRow& r) {
                     const ValesDoFuncionario v = dele(r);
                     // Without a registry row the start date is passed as the admission, which
                     // makes the declaration begin at the start of the period.
                     return declaracaodosvales(v.quantidade, inicio, v.cadastro ? v.funadm : inicio, final);
                 })
        .withFont(fonte)
        .wrapped()
        .aligned(Qt::AlignJustify | Qt::AlignTop);
    fim.label(QRectF(0, 70, 250, 15), "DATA    ____/____/_______").withFont(fonte);
    fim.line(QLineF(300, 84, w, 84));
    fim.label(QRectF(0, 90, 250, 15), "RECEBIMENTO").withFont(negrito);
    fim.label(QRectF(300, 90, w - 300, 15), "ASSINATURA").withFont(negrito).aligned(Qt::AlignCenter);
}

// ---- the option form ------------------------------------------------------------------------------

Tfrelvtr::Tfrelvtr(QWidget* parent)
    : WorkerReportForm("frelvtr", "  RECIBOS (TRANSPORTE / REFEIÇÃO / CESTA BÁSICA)", parent),
      analitica(dm->zco) {
    const auto analiticavt = [](const OptionValues& v) {
        return v.index("recibo") == int(Recibo::AnaliticaVT);
    };
    QuadroDoRelatorio q;
    // The positions in these lists are values: opcoes() casts the position in "recibo" straight to
    // Recibo, and tipodaselecao maps the position in "selecao". Moving or inserting an item
    // therefore changes what is queried and printed unless the enum and the table follow.
    q.opcoes = {listOption("selecao", "Seleção",
                           {"FUNCIONÁRIOS", "DIRETORES", "DOMÉSTICOS", "AVULSOS", "ESTAGIÁRIOS",
                            "PROFESSORES", "SERV. PÚBLICOS", "TODOS"}),
                listOption("recibo", "Impressão",
                           {"TRANSPORTE MODELO 1", "REFEIÇÃO", "CESTA BÁSICA", "VT/VR/C. BASICA",
                            "ANALÍTICA VT", "TRANSPORTE MODELO 2", "TRANSPORTE MODELO 3"}),
                monthOption("mesinformado", "Mês e Ano"),
                listOption("nivel", "Nível", {}),
                listOption("entrega", "Entrega Por", {"MÊS", "PERÍODO"}, 1),
                dateOption("inicio", "Inicio").notKept(),
                dateOption("final", "Final").notKept(),
                listOption("saltopagina", "Salto", {"1 POR PÁGINA", "SEM SALTO"}).onlyWhen(analiticavt),
                listOption("demitidos", "Demitidos do Mês", {"NÃO IMPRIMIR", "IMPRIMIR"})
                    .onlyWhen([](const OptionValues& v) { return v.index("opcao") == 1; }),
                listOption("opcao", "Opção", {"ADMITIDOS NO MÊS", "TODOS OS FUNCIONÁRIOS"}, 1)};
    q.colunas = {{"FUN_MAT", "Matricula", 80},
                 {"FUN_NOM", "Funcionário", 260},
                 {"VLR_VTR", "Vlr VT", 80},
                 {"VLR_REF", "Vlr VR", 80},
                 {"VLR_CEB", "Vlr CB", 80}};
    q.mes = "mesinformado";
    q.primeirocampo = "mesinformado";
    q.selecionarempresa = "SELECIONAR OUTRA EMPRESA";
    q.localizar = {"fun_nom", "fun_mat"};
    q.codigo = "fun_cod";
    q.imprimirfuncionario = true;
    q.porlinha = 5;
    montar(q);
    imprimirfuncionario->setText("IMPRIMIR FUNCIONARIO SELECIONADO             ");
    localizar->setText("LOCALIZAR            ");
    // These options affect the state of other controls, so a change in one of them runs
    // opcoesmudaram. Other keys need no such adjustment here.
    connect(&barra, &OptionForm::changed, this, [this](const QString& chave) {
        if (chave == "recibo" || chave == "entrega" || chave == "demitidos") opcoesmudaram();
    });
    closeOnDone(analitica);
    setGlobal(frelvtr);
}
Tfrelvtr::~Tfrelvtr() {
    fecharaosair(analitica);
}

// Sets up the form when it is first shown: the period becomes the whole month of the current
// competence, the company's benefits are read, and the controls are matched to the options.
void Tfrelvtr::primeiraExibicao() {
    WorkerReportForm::primeiraExibicao();
    const QDate c = primeirodiadomes(atual().competenciaatual);
    {
        // The blocker keeps the two assignments from sending changed signals while the period is
        // half set. It ends with the braces, and opcoesmudaram is then called explicitly below.
        const QSignalBlocker b(&barra);
        barra.setValue("inicio", c.toString("dd/MM/yyyy"));
        barra.setValue("final", ultimodiadomes(c).toString("dd/MM/yyyy"));
    }
    empresamudou();
    opcoesmudaram();
}

void Tfrelvtr::empresamudou() {
    // `empresa` is assigned only after the read has returned, so an exception from the database
    // leaves the former values in place. abrirrecibos and the layouts take their company data from
    // this member.
    lernobanco(dm->zco, unidade(), this,
               [&] { empresa = lerbeneficiosdaempresa(dm->zco, atual().empresaatual); });
}

// Brings the dependent controls into line with the options. It sets each state outright and does
// not toggle, so it can be called at any time and any number of times.
void Tfrelvtr::opcoesmudaram() {
    const OptionValues v = barra.values();
    // The analytic listing is printed by centre and has no receipt for one worker, so the button
    // for the selected worker is disabled.
    imprimirfuncionario->setEnabled(v.index("recibo") != int(Recibo::AnaliticaVT));
    const bool periodo = v.index("entrega") == 1;
    for (const char* chave : {"inicio", "final"}) {
        QWidget* campo = barra.widget(chave);
        campo->setVisible(periodo);
        // The caption above the field is its buddy label.
        for (QLabel* l : findChildren<QLabel*>())
            if (l->buddy() == campo) l->setVisible(periodo);
    }
}

// Compares the dates only when both are valid, so a date still being typed raises no message;
// equal dates pass as a period of one day. On failure it puts the focus back on the start and
// returns false, which layoutdaimpressao uses to stop the print.
bool Tfrelvtr::datasvalidas() {
    const OpcoesDoRecibo o = opcoes();
    if (o.inicio.isValid() && o.final.isValid() && o.final < o.inicio) {
        mensagem(atual().titulosistema, "Data Inicial Maior que Final.");
        barra.widget("inicio")->setFocus();
        return false;
    }
    return true;
}

bool Tfrelvtr::eventFilter(QObject* objeto, QEvent* evento) {
    // Leaving the start for another field (not for the message's own window).
    if (objeto == barra.widget("inicio") && evento->type() == QEvent::FocusOut) {
        const Qt::FocusReason r = static_cast<QFocusEvent*>(evento)->reason();
        // The result is ignored on purpose of the event's flow: the check may show its message,
        // but the event still goes on to the base class and the field loses focus normally.
        if (r != Qt::ActiveWindowFocusReason && r != Qt::PopupFocusReason) datasvalidas();
    }
    return WorkerReportForm::eventFilter(objeto, evento);
}

// Takes the options as they stand at the moment of the call. A list with nothing chosen has index
// -1, which std::max turns into 0, the first item; without it the cast to Recibo would give a
// value outside the list.
OpcoesDoRecibo Tfrelvtr::opcoes() const {
    const OptionValues v = barra.values();
    OpcoesDoRecibo o;
    o.selecao = std::max(0, v.index("selecao"));
    o.recibo = Recibo(std::max(0, v.index("recibo")));
    // An empty or invalid month falls back to mesdorelatorio, so that the queries do not receive
    // an invalid date from this field.
    o.mes = v.month("mesinformado").isValid() ? v.month("mesinformado") : mesdorelatorio;
    o.competencia = primeirodiadomes(atual().competenciaatual);
    o.periodo = v.index("entrega") == 1;
    o.inicio = v.date("inicio");
    o.final = v.date("final");
    // Anything but position 1, SEM SALTO, means one per page, a list with no choice included.
    o.umporpagina = v.index("saltopagina") != 1;
    o.demitidos = std::max(0, v.index("demitidos"));
    o.opcao = std::max(0, v.index("opcao"));
    return o;
}

// Opens the receipt rows of an account in the dataset it is given, with the company values kept by
// empresamudou.
void Tfrelvtr::abrirfuncionarios(Dataset& linhas, const QString& pcccta) {
    const OpcoesDoRecibo o = opcoes();
    abrirrecibos(linhas, o, empresa, atual().empresaatual, atual().planocentro, pcccta);
    // The analytic lines follow the centre, as the receipts do.
    if (&linhas == &funcionarios) abriranalitica(analitica, o, atual().empresaatual, pcccta);
}

// Chooses the layout for the print. An invalid period returns a null layout before any query is
// run, so the caller must accept null.
std::unique_ptr<ReportLayout> Tfrelvtr::layoutdaimpressao(const QList<CentroImpresso>& centros, bool) {
    if (!datasvalidas()) return nullptr;
    const OpcoesDoRecibo o = opcoes();
    switch (o.recibo) {
    case Recibo::AnaliticaVT: {
        LinhasPorCentro linhas;
        // One dataset serves all the centres in turn. Each result is copied by snapshotOf before
        // the next abriranalitica closes it, and is stored under the same pcccod that the layout
        // uses for its lookup.
        Dataset d(dm->zco);
        for (const CentroImpresso& c : centros) {
            abriranalitica(d, o, atual().empresaatual, c.pcccta);
            linhas.insert(c.pcccod,
                          snapshotOf(d, {"FUN_NOM", "FUN_MAT", "VTR_QTD", "VTR_UNI", "VTR_TOT", "ESPECIE"}));
        }
        // Level position 1 prints without centre titles. `linhas` is moved into the layout and
        // must not be used after this line.
        auto l = std::make_unique<Tffrtavt>(centros, std::move(linhas), nivelescolhido() != 1, o.umporpagina);
        l->mesextenso = mesextensodorelatorio(o.mes);
        return l;
    }
    case Recibo::Transporte2:
        // The vouchers of all the workers are read before the layout is built, for the month in
        // the options and not for the dates of the period, which appear only in the declaration.
        return std::make_unique<Tffrtvt2>(
            empresa, centros, lervalesdosfuncionarios(dm->zco, atual().empresaatual, o.mes, centros), o);
    case Recibo::Transporte3:
        return std::make_unique<Tffrtrvt2>(empresa, centros, o);
    // Transport model 1, meal, basket and the three together share one layout; the flags in each
    // worker's row decide which panels print.
    default:
        return std::make_unique<Tffrtrvt>(empresa, centros, o, false);
    }
}
