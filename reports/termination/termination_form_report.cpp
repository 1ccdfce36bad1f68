/*
 * Computes and draws the termination form (TRCT) of one worker and joins it with the term that may
 * follow it. quadrosdotrct turns the calculated items of one month and kind into named boxes, each
 * with caption, value and visibility, together with the gross, deductions and net;
 * Tffrtre4::beforePrint then only places those boxes by name on the page. documentodarescisao
 * renders the form first and the term second, because the net amount passes between them through
 * the global liquidorescisao. For a simulation it does the same inside a transaction that is
 * rolled back. imprimirrescisao is the entry point that shows errors and opens the preview.
 */
#include "reports/termination/termination_form_report.h"

#include "frame/app/main_data_module.h"
#include "frame/app/shared_routines.h"
#include "frame/core/current_values.h"
#include "frame/data/connection.h"
#include "frame/data/dataset.h"
#include "frame/data/write_transaction.h"
#include "frame/report/report_document.h"
#include "frame/report/report_preview.h"
#include "frame/routines/number_routines.h"
#include "frame/routines/state_codes.h"
#include "frame/services/messages.h"
#include "reports/termination/termination_terms_report.h"

#include <memory>

// Shared state: quadrosdotrct overwrites it on each run, so it holds the net of the last form
// computed, whichever worker that was. Read it only after the form of the same worker has been
// rendered.
Money liquidorescisao;

namespace {

// Despite the name it does not pad to ten characters; the labels that print the amount align it
// instead.
QString valor10(Money v) {
    return v.format(",0.00");
}


// Names a vacation period by its two years: March 2022 to March 2023 gives "2022/2023", or "22/23"
// with two digits.
QString anos(const QDate& inicio, const QDate& fim, bool doisdigitos) {
    auto ano = [doisdigitos](const QDate& d) {
        return doisdigitos ? QString::number(d.year()).right(2) : QString::number(d.year());
    };
    return ano(inicio) + "/" + ano(fim);
}

// The statements of the page: each binds the worker's keys, the month and the kind it names.
class Consultas {
public:
    // Keeps the connection by reference, so the object must not outlive it.
    Consultas(Connection& conexao, int emp, int cod, const MesDaRescisao& m)
        : c_(conexao), emp_(emp), cod_(cod), m_(m) {}

    // Binds only the parameters whose names occur in the statement, so one call serves both the
    // cal queries and the fer queries, which have no month or kind. The test is a plain text
    // search: a new parameter whose name begins with an existing one, such as :codx, would also
    // trigger the binding of :cod.
    std::unique_ptr<Dataset> abrir(const QString& sql, int pro = 0) {
        auto q = std::make_unique<Dataset>(c_);
        q->setSql(sql);
        auto ligar = [&](const char* nome, const QVariant& v) {
            if (sql.contains(QString(":") + nome)) q->setParam(nome, v);
        };
        ligar("emp", emp_);
        ligar("cod", cod_);
        if (sql.contains(":mac")) q->setParam("mac", m_.mes);
        ligar("esp", m_.especie);
        ligar("pro", pro);
        q->open();
        return q;
    }
    // "select sum (calval) as salario ..." of one code.
    Money soma(int pro) {
        // A sum without grouping returns a row even when no item matches, and its value is then
        // null; that is why no emptiness test is made and the amount is taken as it reads.
        auto q =
            abrir("select sum (calval) as salario from cal where calemp=:emp and calcod=:cod and calmac=:mac "
                  "and calpro=:pro and calesp=:esp",
                  pro);
        return q->field("salario").asMoney();
    }
    // The grouped statement of one code: its first group (empty reference and zero without one).
    QPair<QString, Money> primeirogrupo(int pro) {
        auto q =
            abrir("select calref, sum (calval) as salario from cal where calemp=:emp and calcod=:cod and "
                  "calmac=:mac and calpro=:pro and calesp=:esp group by calref ",
                  pro);
        if (q->isEmpty()) return {QString(), Money()};
        return {q->field("calref").asString().trimmed(), q->field("salario").asMoney()};
    }

private:
    Connection& c_;
    int emp_, cod_;
    MesDaRescisao m_;
};

// The caption of each value box of the pay-item grid as the form holds it.
struct CaixaPadrao {
    // The key that ties a box together: the code that fills it and the grid lists in beforePrint
    // must spell it the same way. A name known to the grid alone prints as an empty cell, without
    // an error.
    const char* nome;
    const char* rotulo;
};
const CaixaPadrao caixaspadrao[] = {
    {"saldosalario", "50  Saldo de Salário (-) Faltas (+) Dsr"},
    {"comissoes", "51  Comissões"},
    {"gratificacoes", "52  Gratificações"},
    {"insalubridade", "53  Adicional de Insalubridade"},
    {"periculosidade", "54  Adicional de Periculosidade"},
    {"adicionalnoturno", "55  Adicional Noturno"},
    {"horasextras1", "56  Horas Extras"},
    {"horasextras2", "56.1  Horas Extras"},
    {"horasextras3", "56.2 Horas Extras"},
    {"horasextras4", "56.3  Horas Extras"},
    {"horasextras5", "56.4  Horas Extras"},
    {"horasextras6", "56.5 Horas Extras"},
    {"gorjetas", "57  Gorjetas"},
    {"dsr", "58  Desc. Semanal Remun. (DSR)"},
    {"reflexodsr", "59  Reflexo DSR Salário Variável"},
    {"artigo477", "60  Multa Art. 477 Par. 8º Clt"},
    {"creditoartigo479", "61  Multa Art. 479 Clt"},
    {"salariofamilia", "62  Salário Família"},
    {"decimoterceiro", "63  13º Salário Proporcional"},
    {"decimoanterior", "64  13º Salário Exercicios Anteriores"},
    {"feriasproporcionais", "65  Férias Proporcionais"},
    {"feriasvencidas", "66  Férias Vencidas"},
    {"umterco", "68  Terço Constitucional de Férias"},
    {"avisoindenizado", "69 Aviso Prévio Indenizado"},
    {"decimoindenizado", "70  13º Salário (Av. Prévio Indeniz)"},
    {"feriasavisoindenizado", "71  Férias (Av. Prévio Indenizado)"},
    {"valoremprestimoautomatico", "99 Ajuste do Saldo Devedor"},
    {"valorpensao", "100  Pensão Alimentícia"},
    {"adiantamento", "101  Adiantamento Salarial"},
    {"adiantamentodecimo", "102  Adiantamento 13º Salário"},
    {"descontoaviso", "103  Aviso Prévio Indenizado"},
    {"artigo480", "104  Multa Artigo 480 CLT"},
    {"consignacao", "105  Desconto em Consignação"},
    {"previdencia", "112.1  Previdência Social"},
    {"previdenciadecimo", "112.2  Previdencia Social 13º Salário"},
    {"impostoderenda", "114.1  Irrf"},
    {"impostoderendadecimo", "114.2  IRRF Sobre 13º Salário"},
};

// Tells which earnings stay out of the numbered 95.x boxes; the totals loop has already added them
// to the gross when it asks. Code 4003, for example, belongs to box 66 and 550 to the overtime
// boxes. An earning that gets a box of its own must be entered here too, or it would be printed
// twice.
bool caixafixa(int c) {
    static const int fixos[] = {1, 2, 3, 7, 8, 18, 25, 30, 33, 34, 35, 36, 43, 67, 87, 99, 4012, 4046};
    if ((c >= 500 && c <= 600) || (c >= 1001 && c <= 1999) || (c >= 3001 && c <= 3999) ||
        (c >= 4001 && c <= 4007))
        return true;
    return std::find(std::begin(fixos), std::end(fixos), c) != std::end(fixos);
}

} // namespace

// Adds up to four percentages of the worker's fpa row, counting only those whose funsit is 1: with
// 20 and 10 active and 15 inactive the box shows 30 %. Without aplica, or without a row, it shows
// zero percent rather than a blank.
QString pensaodotrct(Connection& conexao, int emp, int cod, bool aplica) {
    Money soma;
    if (aplica) {
        Dataset q(conexao);
        q.setSql("select first 1 * from fpa where fpaemp=:emp and fpacod=:cod ");
        q.setParam("emp", emp);
        q.setParam("cod", cod);
        q.open();
        if (!q.isEmpty())
            for (int i = 1; i <= 4; ++i)
                if (q.field(QString("funsit%1").arg(i)).asInteger() == 1)
                    soma += q.field(QString("funpen%1").arg(i)).asMoney();
    }
    return valor10(soma) + "%";
}

QPair<QString, QString> sindicatodotrabalhador(Connection& conexao, int emp, int sindicato) {
    Dataset s(conexao);
    s.setSql("select sinces, sincgc, sinnom from sin where sinemp=:emp and sincod=:cod ");
    s.setParam("emp", emp);
    s.setParam("cod", sindicato);
    s.open();
    // An unknown union leaves both boxes blank.
    if (s.isEmpty()) return {};
    // Without a registration number the second text stays empty, even when the union has a name.
    const QString cgc = s.field("sincgc").asString().trimmed();
    return {s.field("sinces").asString(),
            cgc.isEmpty() ? QString() : cnpjformatado(cgc) + " - " + s.field("sinnom").asString()};
}

// Opens both rows or throws, so the callers may read fields without testing for emptiness. In
// imprimirrescisao the exception becomes the error message shown to the user.
void abrirtrabalhadoreempresa(Dataset& f, Dataset& e, int codigo) {
    const int emp = atual().empresaatual;
    f.setSql("select * from fun where funemp=:emp and funcod=:cod ");
    f.setParam("emp", emp);
    f.setParam("cod", codigo);
    f.open();
    e.setSql("select * from emp where empcod=:emp ");
    e.setParam("emp", emp);
    e.open();
    if (f.isEmpty() || e.isEmpty()) throw DatabaseError("Trabalhador ou estabelecimento não encontrado");
}

// A null date prints as an empty box.
QString datadacoluna(const Dataset& d, const char* coluna) {
    return d.field(coluna).isNull() ? QString() : d.field(coluna).asDate().toString("dd/MM/yyyy");
}

// rescfr chooses the code set: 0 gives the letter codes, another value the older numeric ones.
// multafgts matters only in the older set: cause 1 gives "SJ2" with rescfr 0, but with rescfr 1 it
// gives " 07" when multafgts is 1 and " 01" otherwise. A cause outside 0 to 11 gives an empty
// code.
QString codigodoafastamento(int causa, int multafgts, int rescfr) {
    static const char* const homolognet[] = {"JC2", "SJ2", "   ", "SJ1", "   ", "FT1",
                                             "PD0", "PD0", "RA2", "RA1", "CR0", "   "};
    static const char* const antigos[] = {"NAO", " 01", "NAO", "NAO", " 05", " 23",
                                          " 04", " 04", " 01", "NAO", " 02", " 06"};
    if (causa < 0 || causa > 11) return {};
    if (rescfr == 0) return homolognet[causa];
    return causa == 1 && multafgts == 1 ? " 07" : antigos[causa];
}

QPair<QString, QString> tomadordotrabalhador(Connection& conexao, int funpcc, const QString& empcgm) {
    Dataset t(conexao);
    t.setSql("select * from pcc where pccemp=:emp and pcccod=:cod ");
    // The pcc rows are keyed by planocentro, not by the current establishment.
    t.setParam("emp", atual().planocentro);
    t.setParam("cod", funpcc);
    t.open();
    // A row whose tomtip is below 1 names no separate party, so box 09 stays blank.
    if (t.isEmpty() || t.field("tomtip").asInteger() < 1) return {};
    const int cad = int(t.field("tomcad").asInteger());
    const QString mat = t.field("tommat").asString();
    // tomcad tells how the number is to be written: 0 as CNPJ, 1 as CEI. With another value the
    // number stays empty while the name is still returned.
    const QString tomador = cad == 0 ? cnpjformatado(mat) : cad == 1 ? ceiformatado(mat) : QString();
    // The establishment itself is not repeated as its own contractor. The comparison is on text,
    // so it matches only if empcgm carries the same punctuation as the formatted number.
    if (tomador == empcgm) return {};
    return {tomador, t.field("pccnom").asString()};
}

// The caption takes the top 10 units and the value the rest: in a box 26 high the value gets 14
// and ends one unit above the border.
void caixadarescisao(ReportBand& b, const QRectF& r, const QString& rotulo, const QString& valor,
                     bool negrito, Qt::Alignment alinhamento, bool estreita) {
    b.box(r);
    b.label(QRectF(r.x() + 2, r.y() + 1, r.width() - 4, 10), rotulo).withFont(reportFont("Arial", 8));
    b.label(QRectF(r.x() + 3, r.y() + 11, r.width() - 6, r.height() - 12), valor)
        .withFont(reportFont(estreita ? "Arial Narrow" : "Arial", estreita ? 9 : 10, negrito))
        .aligned(alinhamento);
}

void barradarescisao(ReportBand& b, qreal y, const QString& texto) {
    b.box(QRectF(0, y, 718, 14));
    b.label(QRectF(3, y, 712, 14), texto).withFont(reportFont("Arial", 9, true));
}

// The complementary flag wins over the simulated one: it gives resmrc with kind 7 in both cases.
// Otherwise the month is resmcr, with kind 4 for a simulation and kind 1 for the payroll.
MesDaRescisao mesdarescisao(const ImpressaoDaRescisao& impressao, const QDate& resmcr, const QDate& resmrc) {
    if (impressao.complementar) return {resmrc, 7};
    return {resmcr, impressao.simulada ? 4 : 1};
}

// The order of the tests sets the priority. Category 2 comes first and ignores the cause; then the
// range test protects the two tables; then resdes may replace the text. For category 7, resdes
// "14" or "15" replaces the text of whatever cause is in range, while for the others "14" counts
// only with cause 1. The code in box 27 still comes from the cause, not from resdes.
CausaDoAfastamento causadotrct(int causa, int categoria, const QString& resdes, int multafgts, int rescfr) {
    if (categoria == 2) return {"Suspensão trabalhador avulso mais de 90 dias", " 06", false};
    if (causa < 0 || causa > 11) return {QString::number(causa), QString(), false};
    static const QString encerramento = "Rescisão do contrato de trabalho por encerramento da empresa, de "
                                        "seus estabelecimentos ou supressao de "
                                        "parte de suas atividades, ou morte do empregador individual";
    static const QString desempenho =
        "Demissao de Aprendiz por Desempenho Insuficiente ou Inadaptacao ou "
        "Implemento da Idade ou Ausencia Injustificada a Escola que Implica em Perda "
        "do Ano Letivo";
    // Indexed by cause. The entry for cause 1 is empty because that cause is answered by its own
    // branch before the table is read; the same holds for the next table.
    static const char* const aprendiz[] = {
        "Falta Disciplinar Grave (Artigo 482 da CLT)",
        "",
        "Rescisão Contratual a Pedido do Aprendiz",
        "Rescisão Contratual a Pedido do Aprendiz",
        "Aposentadoria",
        "Rescisão do Contrato de Trabalho por Falecimento do Aprendiz",
        "Termino do Contrato",
        "Termino do Contrato",
        "Rescisão Antecipada pelo Empregador, Contrato por Prazo Determinado",
        "A Pedido do Aprendiz",
        "Rescisão por Culpa Recíproca",
        "Suspensão trabalho avulso mais de 90 dias"};
    static const char* const outros[] = {
        "Despedida por justa causa, pelo empregador",
        "",
        "Rescisão contratual a pedido do empregado",
        "Rescisão contratual a pedido do empregado",
        "Aposentadoria",
        "Rescisão do contrato de trabalho por falecimento do empregado",
        "Extinção normal do contrato de trabalho por prazo determinado",
        "Extinção normal do contrato de trabalho por prazo determinado",
        "Rescisão antecipada pelo empregador, contrato por prazo determinado",
        "Rescisão antecipada pelo empregado, contrato por prazo determinado",
        "Rescisão por culpa recíproca",
        "Suspensão trabalho avulso mais de 90 dias"};
    CausaDoAfastamento r;
    if (categoria == 7 && resdes == "14") {
        // The long texts are marked narrow so that box 22 is set in the condensed font.
        r.texto = encerramento;
        r.estreita = true;
    } else if (categoria == 7 && resdes == "15") {
        r.texto = desempenho;
        r.estreita = true;
    } else if (causa == 1) {
        if (categoria != 7 && resdes == "14") {
            r.texto = encerramento;
            r.estreita = true;
        } else
            r.texto = multafgts == 1 ? "Saque Acordo" : "Despedida Sem Justa Causa, pelo Empregador";
    } else
        r.texto = QString::fromUtf8(categoria == 7 ? aprendiz[causa] : outros[causa]);
    r.codigo = codigodoafastamento(causa, multafgts, rescfr);
    return r;
}

// Builds the whole page as data, without drawing. The salary box comes first, because the absences
// it cannot absorb are needed by the totals; the proportional vacation comes before the overdue
// one, which must know whether it exists; the totals loop walks the items again on its own instead
// of adding up the boxes. Throws DatabaseError when the worker or the establishment is not found.
QuadrosDoTrct quadrosdotrct(Connection& conexao, const ImpressaoDaRescisao& impressao) {
    const int emp = atual().empresaatual;
    const int cod = impressao.funcionario;
    Dataset f(conexao), e(conexao);
    abrirtrabalhadoreempresa(f, e, cod);

    // Fixes the month and kind for the item queries below, so that boxes and totals speak of the
    // same calculation.
    const MesDaRescisao m = mesdarescisao(impressao, f.field("resmcr").asDate(), f.field("resmrc").asDate());
    Consultas q(conexao, emp, cod, m);
    QuadrosDoTrct r;
    // Each grid box starts visible with its standard caption and a zero. This must come before the
    // helpers below, which change a single member and count on the others being set.
    for (const CaixaPadrao& c : caixaspadrao)
        r.caixas.insert(c.nome, {QString::fromUtf8(c.rotulo), "0,00", true});
    auto valor = [&r](const QString& nome, Money v) { r.caixas[nome].valor = valor10(v); };
    auto rotulo = [&r](const QString& nome, const QString& t) { r.caixas[nome].rotulo = t; };
    auto texto = [](const Dataset& d, const char* c) { return d.field(c).asString(); };

    // Chooses between hours and days in the captions of boxes 50 and 58.
    const bool porhora = f.field("funpag").asInteger() != 0;
    const QDate resafa = f.field("resafa").asDate();

    // Box 50: the salary items less the absences and their weekly rest.
    Money saldo, horas, quantidade;
    {
        // The hours and quantities are summed along with the amount because the caption falls back
        // on them when no item carries a reference.
        auto s = q.abrir(
            "select sum (calval) as salario, sum (calhrs) as horas, sum (calqtd) as quantidade from cal "
            "where calemp=:emp and calcod=:cod and calmac=:mac and (calpro=1 or calpro=2 or calpro=25 "
            "or calpro=33 or calpro=34 or calpro=35 or calpro=36 or calpro=67) and calesp=:esp ");
        if (!s->isEmpty()) {
            saldo = s->field("salario").asMoney();
            horas = s->field("horas").asMoney();
            quantidade = s->field("quantidade").asMoney();
        }
    }
    QString textofaltas;
    {
        // Each entry counts once: its days, else its hours over the daily hours (calc_diasdefalta).
        auto a = q.abrir(
            "select count (*) as linhas, coalesce (sum (c.calval), 0) as salario, coalesce (sum "
            "(calc_diasdefalta (c.calqtd, c.calhrs, c.calval, d.dmehpd, d.dmespd)), 0) as dias from cal c "
            "left join dme d on d.dmeemp=c.calemp and d.dmecod=c.calcod and d.dmemac=c.calmac "
            "where c.calemp=:emp and c.calcod=:cod and c.calmac=:mac "
            "and (c.calpro=5012 or c.calpro=5038 or c.calpro=5051) and c.calesp=:esp ");
        // The sums are coalesced to zero, so the row count is what tells "no absences" from
        // absences worth nothing. textofaltas stays empty in the first case, and the caption then
        // has no "Líq. de" part.
        if (a->field("linhas").asInteger() > 0) {
            saldo -= a->field("salario").asMoney();
            textofaltas = a->field("dias").asMoney().rounded(2, Rounding::HalfUp).format(",0.00");
        }
    }
    // Absences beyond the salary items: the box shows zero and the excess is listed as a deduction, so
    // that the page still adds up to the net amount.
    Money excessofaltas;
    // With salary items of 300 and absences of 500 the balance is -200: the box prints zero and
    // 200 is kept for the deductions.
    if (saldo < Money()) {
        excessofaltas = -saldo;
        saldo = Money();
    }
    valor("saldosalario", saldo);
    {
        // Only the caption depends on this choice: an hourly worker's reference is not taken from
        // code 1 nor a monthly one's from code 2, though the amount above includes both.
        const QString codigos = porhora ? "(calpro=2 or calpro=25 or calpro=33 or calpro=34 or calpro=35 or "
                                          "calpro=36 or calpro=67) and "
                                        : "(calpro=1 or calpro=25 or calpro=33 or calpro=34 or calpro=35 or "
                                          "calpro=36 or calpro=67) and ";
        // Items without a reference are filtered out here, so a row found has text to show.
        auto s = q.abrir("select calref from cal where calemp=:emp and calcod=:cod and calmac=:mac and " +
                         codigos + "calesp=:esp and calref<>''");
        QString t;
        if (!s->isEmpty())
            t = "50  " + s->field("calref").asString().trimmed() + " Salários ";
        else
            t = "50  " + (porhora ? horas : quantidade).toString() +
                (porhora ? "/H Salários " : "/D Salários ");
        if (!textofaltas.isEmpty()) t += "(Líq. de " + textofaltas + " Faltas+Dsr)";
        rotulo("saldosalario", t);
    }

    // Boxes of one code each.
    const struct {
        // The order of this table does not matter. A deduction entered here must also stand in the
        // fixed list of the totals loop, and an earning in caixafixa, or it would be listed a
        // second time.
        int codigo;
        const char* caixa;
    } simples[] = {{18, "comissoes"},           {7, "insalubridade"},       {8, "periculosidade"},
                   {4007, "creditoartigo479"},  {99, "salariofamilia"},     {4005, "umterco"},
                   {4002, "avisoindenizado"},   {4006, "decimoindenizado"}, {30, "valoremprestimoautomatico"},
                   {5010, "valorpensao"},       {9002, "adiantamento"},     {5009, "adiantamentodecimo"},
                   {5016, "descontoaviso"},     {5035, "artigo480"},        {5001, "previdencia"},
                   {5005, "previdenciadecimo"}, {5002, "impostoderenda"},   {5022, "impostoderendadecimo"}};
    for (const auto& s : simples) {
        // The calculation writes the 13th salary's contribution as 5004, its complement as 5005: box
        // 112.2 is both.
        const Money v = q.soma(s.codigo) + (s.codigo == 5005 ? q.soma(5004) : Money());
        valor(s.caixa, v);
        // The percentage in the caption comes from the worker's record, not from the item, and is
        // shown only when the item has an amount.
        if (s.codigo == 7 && v > Money())
            rotulo(s.caixa, "53 Adicional de Insalubridade " +
                                f.field("funpin").asMoney().format(",0.00").rightJustified(5, ' ') + "%");
        if (s.codigo == 8 && v > Money())
            rotulo(s.caixa, "54 Adicional de Periculosidade " +
                                f.field("funper").asMoney().format(",0.00").rightJustified(5, ' ') + "%");
        // soma returns only the amount, so the reference of the notice needs a query of its own.
        // The caption is rewritten even without such an item, just with no reference in it.
        if (s.codigo == 4002) {
            auto a =
                q.abrir("select calref||calsre as referencia from cal where calemp=:emp and calcod=:cod and "
                        "calmac=:mac and calpro=:pro and calesp=:esp",
                        4002);
            rotulo(s.caixa, "69 " + (a->isEmpty() ? QString() : a->field("referencia").asString().trimmed()) +
                                " Aviso Prévio Indenizado");
        }
    }
    {
        auto n = q.abrir(
            "select calref, calnom, sum (calval) as salario from cal where calemp=:emp and calcod=:cod "
            "and calmac=:mac "
            "and calpro=600 and calesp=:esp group by calref, calnom ");
        // Without a night item the box keeps its standard caption and zero.
        if (!n->isEmpty()) {
            rotulo("adicionalnoturno", "55  " + n->field("calref").asString().trimmed() + " " +
                                           capitalizar(n->field("calnom").asString()));
            valor("adicionalnoturno", n->field("salario").asMoney());
        }
    }
    {
        // One prefix for each overtime box, in the order of horasextras1 to horasextras6.
        static const char* const prefixos[] = {"56  ", "56.1  ", "56.2  ", "56.3  ", "56.4  ", "56.5  "};
        auto h =
            q.abrir("select calpro, calnom, calref, sum (calval) as salario from cal where calemp=:emp and "
                    "calcod=:cod and calmac=:mac "
                    "and (calpro>=500 and calpro<=599) and calesp=:esp group by calpro, calnom, calref ");
        int i = 0;
        // The limit of six keeps both the prefix index and the box name in range: the first group
        // has i = 0 and goes to horasextras1 with "56", the sixth to horasextras6 with "56.5".
        for (h->first(); !h->eof() && i < 6; h->next(), ++i) {
            const QString caixa = QString("horasextras%1").arg(i + 1);
            rotulo(caixa, prefixos[i] + h->field("calref").asString().trimmed() + " " +
                              capitalizar(h->field("calnom").asString()));
            valor(caixa, h->field("salario").asMoney());
        }
        // Left out on request: the boxes stay empty, the amounts still count in the totals.
        if (impressao.imprimircampo56 == 1)
            for (int k = 1; k <= 6; ++k)
                r.caixas[QString("horasextras%1").arg(k)].visivel = false;
    }
    {
        auto d =
            q.abrir("select calnom, sum (calval) as salario, sum (calhrs) as horas, sum (calqtd) as dias "
                    "from cal where calemp=:emp and calcod=:cod and calmac=:mac and (calpro=3 or calpro=43) "
                    "and calesp=:esp group by calref, calnom ");
        Money soma;
        // The amounts of the groups add up, but the caption is rewritten each time, so it shows
        // the hours or days of the last group.
        for (d->first(); !d->eof(); d->next()) {
            rotulo("dsr", porhora ? "58  " + d->field("horas").asMoney().toString() + " /H " +
                                        capitalizar(d->field("calnom").asString())
                                  : "58  " + d->field("dias").asMoney().toString() + " /D " +
                                        capitalizar(d->field("calnom").asString()));
            soma += d->field("salario").asMoney();
        }
        if (!d->isEmpty()) valor("dsr", soma);
    }
    {
        // Both ranges stand inside one pair of parentheses; without it the keys and the kind would
        // apply to only one side of the "or".
        auto s = q.abrir(
            "select sum (calval) as salario from cal where calemp=:emp and calcod=:cod and calmac=:mac "
            "and (calpro>=1001 and calpro<=1999 or calpro>=3001 and calpro<=3999) and calesp=:esp ");
        valor("reflexodsr", s->field("salario").asMoney());
    }
    valor("artigo477", q.primeirogrupo(4046).second);
    {
        const auto g = q.primeirogrupo(4001);
        // A reference alone is enough to rewrite the caption; with neither reference nor amount
        // the standard box stays.
        if (!g.first.isEmpty() || !g.second.isZero()) {
            rotulo("decimoterceiro", "63  " + g.first + " 13º Salário Proporcional");
            valor("decimoterceiro", g.second);
        }
    }
    // Kept beyond its own box: a non-zero amount here tells the overdue vacation below to leave
    // out the newest period.
    const auto proporcionais = q.primeirogrupo(4004);
    valor("feriasproporcionais", proporcionais.second);
    if (proporcionais.second > Money()) {
        const QString prefixo = "65  " + proporcionais.first + " Férias Prop. ";
        // The periods come oldest first and each one begun by the leaving date overwrites the
        // caption, so the latest of them stays. With periods starting in March 2022 and March 2023
        // and a leaving date in August 2023, the box shows "2023/2024". If none qualifies, the
        // standard caption remains.
        auto p = q.abrir("select feripa, ferfpa, ferdgo from fer "
                         "where feremp=:emp and fercod=:cod and fersta=0 order by feripa ");
        for (p->first(); !p->eof(); p->next())
            if (p->field("feripa").asDate() <= resafa)
                rotulo("feriasproporcionais",
                       prefixo + anos(p->field("feripa").asDate(), p->field("ferfpa").asDate(), false));
    }
    {
        const Money vencidas = q.soma(4003);
        valor("feriasvencidas", vencidas);
        if (vencidas > Money()) {
            // Newest period first, the reverse of the query above, because the one to leave out is
            // at the recent end.
            auto p = q.abrir("select feripa, ferfpa from fer "
                             "where feremp=:emp and fercod=:cod and fersta=0 order by feripa desc ");
            const int n = p->recordCount();
            int pulados = 0;
            for (p->first(); !p->eof(); p->next()) {
                const QDate ipa = p->field("feripa").asDate(), fpa = p->field("ferfpa").asDate();
                // The newest open period is the proportional one, already named in box 65, so
                // exactly one row is passed over.
                if (!proporcionais.second.isZero() && pulados == 0) {
                    ++pulados;
                    continue;
                }
                // Without proportional vacation, a period that starts in the very month of leaving
                // is passed over instead, once at the most.
                if (proporcionais.second.isZero() && pulados == 0 &&
                    resafa >= QDate(ipa.year(), ipa.month(), 1) &&
                    resafa <= QDate(ipa.year(), ipa.month(), ipa.daysInMonth())) {
                    ++pulados;
                    continue;
                }
                QString& t = r.caixas["feriasvencidas"].rotulo;
                // The standard caption has 19 characters and one with a period at least 25, so the
                // length tells whether a period is already there. With three open periods and
                // proportional vacation, the newest is skipped and the text grows from "66  Férias
                // Vencidas 22/23" to "66  Férias Vencidas 22/23-21/22".
                if (t.length() > 20)
                    t += "-" + anos(ipa, fpa, true);
                else
                    t = "66  Férias Vencidas " + anos(ipa, fpa, n > 2);
            }
        }
    }
    valor("feriasavisoindenizado", q.primeirogrupo(4012).second);

    // The totals over the items printed, and the other earnings and deductions in their numbered boxes.
    Money bruto, descontos, outrosproventos, outrosdescontos;
    int nproventos = 0, ndescontos = 0;
    // Gives the first eight other deductions boxes of their own, 115.1 to 115.8, and gathers the
    // rest for 115.9: with ten of them, the last two are printed as one sum. The caller adds to
    // the deductions total; this helper does not.
    auto outrodesconto = [&](const QString& nome, Money v) {
        if (ndescontos < 8) {
            ++ndescontos;
            r.caixas.insert(QString("outrodesconto%1").arg(ndescontos),
                            {QString("115.%1  ").arg(ndescontos) + nome, valor10(v), true});
        } else
            outrosdescontos += v;
    };
    // Cleared before the items are read, so that a failure in the query below does not leave the
    // net of an earlier worker behind.
    liquidorescisao = Money();
    // Adding the excess to both sides leaves the net unchanged. With salary 300, absences 500 and
    // other earnings 1000, the gross is 200 + 300 + 1000 - 500 = 1000, the deductions are 200 and
    // the net is 800, while box 50 prints zero.
    if (excessofaltas > Money()) {
        bruto += excessofaltas;
        descontos += excessofaltas;
        outrodesconto("Faltas Excedentes ao Saldo de Salário", excessofaltas);
    }
    // Stops at 9005, so the bases with higher codes never reach the totals. The order by calpro
    // also decides which items get their own box and which fall into the gathered ones.
    auto itens =
        q.abrir("select * from cal where calemp=:emp and calcod=:cod and calmac=:mac and calpro<=9005 and "
                "calesp=:esp order by calpro");
    for (itens->first(); !itens->eof(); itens->next()) {
        const int c = int(itens->field("calpro").asInteger());
        const Money v = itens->field("calval").asMoney();
        // Items at or below zero are neither listed nor counted here.
        if (v <= Money()) continue;
        const QString nome = capitalizar(itens->field("calnom").asString());
        if (c < 5000) {
            // The same earnings codes the check list leaves out; they are not part of what the
            // worker receives.
            if (c == 4011 || (c >= 4031 && c <= 4045)) continue;
            bruto += v;
            // Already counted in the gross; the return to the loop only avoids a second listing.
            if (caixafixa(c)) continue;
            // Seven boxes, 95.1 to 95.7, are free for other earnings; from the eighth on the
            // amounts are gathered in 95.8.
            if (nproventos < 7) {
                ++nproventos;
                r.caixas.insert(QString("outroprovento%1").arg(nproventos),
                                {QString("95.%1  ").arg(nproventos) + nome, valor10(v), true});
            } else
                outrosproventos += v;
        } else if (c > 5000) {
            // Absences lower the gross instead of raising the deductions, because box 50 already
            // shows the salary net of them. Counting them as deductions too would take them off
            // twice.
            if (c == 5012 || c == 5038 || c == 5051) {
                bruto -= v;
                continue;
            }
            // The payment, the guide's total and the three stored totals are results, not
            // deductions; adding them would count amounts twice.
            if (c == 5014 || c == 5026 || (c >= 9003 && c <= 9005)) continue;
            descontos += v;
            // Deductions that have a numbered box. Code 5004 has no entry of its own in the table
            // of simple boxes, but it is here because box 112.2 already includes it.
            static const int fixos[] = {5001, 5002, 5004, 5005, 5009, 5010, 5016, 5022, 5035, 9002};
            if (std::find(std::begin(fixos), std::end(fixos), c) != std::end(fixos)) continue;
            outrodesconto(nome, v);
        }
    }
    // These two boxes exist only when something overflowed; otherwise the grid draws their cells
    // blank.
    if (outrosproventos > Money())
        r.caixas.insert("outrosproventos", {"95.8  Outros Créditos", valor10(outrosproventos), true});
    if (outrosdescontos > Money())
        r.caixas.insert("outrosdescontos", {"115.9  Outros Débitos", valor10(outrosdescontos), true});
    r.caixas.insert("totalbruto", {"TOTAL RESCISÓRIO BRUTO", valor10(bruto), true});
    r.caixas.insert("totaldescontos", {"TOTAL DAS DEDUÇÕES", valor10(descontos), true});
    // The net is not held at zero: deductions above the gross give a negative amount.
    r.liquido = bruto - descontos;
    r.caixas.insert("totalliquido", {"VALOR RESC. LÍQUIDO", valor10(r.liquido), true});
    // Hands the net over to the term that is rendered after this form.
    liquidorescisao = r.liquido;

    // The identification and contract boxes.
    const int origem = impressao.origemimpressao;
    // Origin 2 forces the complementary title by itself; origin 1 needs the flag as well, and with
    // other origins the flag does not change the title.
    r.titulo = origem == 2 || (origem == 1 && impressao.complementar)
                   ? "TERMO DE RESCISÃO DO CONTRATO DE TRABALHO - COMPLEMENTAR"
                   : "TERMO DE RESCISÃO DO CONTRATO DE TRABALHO";
    auto caixa = [&r](const QString& n, const QString& rot, const QString& v) {
        r.caixas.insert(n, {rot, v, true});
    };
    caixa("01", "01  Cnpj/Cei", texto(e, "empcgm"));
    caixa("02", "02  Razão Social/Nome", texto(e, "empnom"));
    caixa("03", "03  Endereço (logradouro, nº, andar, apartamento)",
          texto(e, "empend") + (texto(e, "empnum").isEmpty() ? QString() : ", " + texto(e, "empnum")));
    caixa("04", "04  Bairro", texto(e, "empbai"));
    caixa("05", "05  Município", texto(e, "empcid"));
    caixa("06", "06  Uf", texto(e, "empnuf"));
    caixa("07", "07  Cep", cepformatado(texto(e, "empcep")));
    caixa("08", "08  Cnae", texto(e, "empcnf"));
    caixa("09", "09  Cnpj/Cei Tomador/Obra",
          tomadordotrabalhador(conexao, int(f.field("funpcc").asInteger()), texto(e, "empcgm")).first);
    caixa("10", "10  Pis/Pasep", pisformatado(texto(f, "funpis")));
    caixa("11", "11  Nome", texto(f, "funnom"));
    caixa("12", "12  Endereço (logradouro, nº, andar, apartamento)",
          texto(f, "funend") + (texto(f, "funnum").isEmpty() ? QString() : ", " + texto(f, "funnum")) +
              (texto(f, "funcpm").isEmpty() ? QString() : " " + texto(f, "funcpm")));
    caixa("13", "13  Bairro", texto(f, "funbai"));
    caixa("14", "14  Município", texto(f, "funcid"));
    caixa("15", "15  Uf", siglauf(int(f.field("funest").asInteger())));
    caixa("16", "16  Cep", cepformatado(texto(f, "funcep")));
    caixa("17", "17  Carteira de Trabalho (Nº, Série, Uf)",
          texto(f, "functp") + "   " + texto(f, "funser") + "   " +
              siglauf(int(f.field("funufc").asInteger())));
    caixa("18", "18  Cpf", cpfformatado(texto(f, "funcpf")));
    caixa("19", "19  Data Nascimento", datadacoluna(f, "funnct"));
    caixa("20", "20  Nome da Mãe", texto(f, "funmae"));
    {
        // A contract type outside 0 to 2 prints as its number.
        const int tct = int(f.field("funtct").asInteger());
        caixa("21", "21  Tipo de Contrato",
              tct == 0 ? "Contrato de trabalho por prazo indeterminado"
              : tct == 1
                  ? "Contrato prazo determinado com cláusula assecuratoria de direito reciproco rescisão "
                    "antecipada"
              : tct == 2
                  ? "Contrato prazo determinado sem cláusula assecuratoria de direito reciproco rescisão "
                    "antecipada"
                  : QString::number(tct));
    }
    const CausaDoAfastamento causa = causadotrct(
        int(f.field("rescau").asInteger()), int(f.field("funcat").asInteger()), texto(f, "resdes").trimmed(),
        int(f.field("multafgts").asInteger()), int(f.field("rescfr").asInteger()));
    caixa("22", "22  Causa do Afastamento", causa.texto);
    // Carried beside the box, since the box itself holds only caption, value and visibility.
    r.causaestreita = causa.estreita;
    caixa("23", "23  Remuneração Mês Anterior Afastamento", valor10(f.field("resrma").asMoney()));
    caixa("24", "24 Data de Admissão", datadacoluna(f, "funadm"));
    caixa("25", "25 Data do Aviso Prévio", datadacoluna(f, "resavp"));
    caixa("26", "26 Data de Afastamento", datadacoluna(f, "resafa"));
    caixa("27", "27  Cód. Afastamento", causa.codigo);
    // Boxes 28 and 29 read the same percentages; resfpa switches the first on and resspa the
    // second.
    caixa("28", "28 %Pensão Alimentícia (% TRCT)",
          pensaodotrct(conexao, emp, cod, f.field("resfpa").asInteger() == 1));
    caixa("29", "29  Pensão Alimenticia (% Saque Fgts)",
          pensaodotrct(conexao, emp, cod, f.field("resspa").asInteger() == 1));
    caixa("30", "30 Categoria Trabalhador", numerocomzeros(2, 0, f.field("funcat").asInteger()));
    const QPair<QString, QString> sindicato =
        sindicatodotrabalhador(conexao, emp, int(f.field("funsin").asInteger()));
    caixa("31", "31  Código Sindical", sindicato.first);
    caixa("32", "32  CNPJ e Nome da Entidade Sindical Laboral", sindicato.second);
    return r;
}

// Reads nothing yet: the database work waits for beforePrint, so the data is what the connection
// sees at rendering time. The connection is held by reference and must live until then.
Tffrtre4::Tffrtre4(Connection& conexao, const ImpressaoDaRescisao& impressao)
    : conexao_(conexao), impressao_(impressao) {
    setTitle("  RESCISÃO");
}

namespace {

// The widths of each row of boxes in beforePrint add up to this value, for example 220 + 40 + 90 +
// 90 + 278; a box made wider must take the room from its neighbours.
constexpr qreal largura = 718;

// A bordered box with its caption on top and its text under it.
void caixa(ReportBand& b, const QRectF& r, const CaixaDoTrct& c, bool negrito = false,
           bool estreita = false) {
    if (c.visivel)
        caixadarescisao(b, r, c.rotulo, c.valor, negrito, Qt::AlignLeft | Qt::AlignVCenter, estreita);
    else
        b.box(r);
}

// One line of the pay-item grid: three pairs of caption and value.
void linhadagrade(ReportBand& b, qreal y, const QuadrosDoTrct& q, const QStringList& nomes,
                  bool total = false) {
    const qreal par = largura / 3, rubrica = par - 70, altura = 22;
    for (int i = 0; i < 3; ++i) {
        const qreal x = i * par;
        // The net amount stands alone under the right column.
        if (nomes.size() == 1 && i < 2) continue;
        b.box(QRectF(x, y, rubrica, altura));
        b.box(QRectF(x + rubrica, y, par - rubrica, altura));
        const QString nome = nomes.size() == 1 ? nomes[0] : nomes.value(i);
        if (nome.isEmpty() || !q.caixas.contains(nome)) continue;
        const CaixaDoTrct c = q.caixa(nome);
        if (!c.visivel) continue;
        const bool negrito = total && i == 2;
        b.label(QRectF(x + 2, y + 1, rubrica - 4, altura - 2), c.rotulo)
            .withFont(reportFont("Arial", 9, negrito))
            .wrapped();
        b.label(QRectF(x + rubrica + 2, y + 1, par - rubrica - 5, altura - 2), c.valor)
            .withFont(reportFont("Arial", 9, negrito))
            .aligned(Qt::AlignRight | Qt::AlignVCenter);
    }
}

} // namespace

// Reads the data anew and replaces the whole summary band, so a repeated call does not draw over
// the previous content. From there on y is the single cursor: each helper draws at y, and either
// the helper or the line after it must move it on.
void Tffrtre4::beforePrint() {
    quadros_ = quadrosdotrct(conexao_, impressao_);
    const QuadrosDoTrct& q = quadros_;
    // The content ends at 834: 36 for the title, 260 for ten rows of boxes, 84 for six bars and
    // headings, 418 for nineteen grid rows, 14 for the second heading and 22 for the net line.
    summary = ReportBand(BandKind::Summary, 1040);
    ReportBand& b = summary;
    b.box(QRectF(0, 0, largura, 36));
    b.label(QRectF(0, 2, largura, 18), q.titulo)
        .withFont(reportFont("Arial", 12, true))
        .aligned(Qt::AlignCenter);
    b.label(QRectF(3, 21, largura, 14), "IDENTIFICAÇÃO DO EMPREGADOR").withFont(reportFont("Arial", 9, true));
    const qreal h = 26;
    qreal y = 36;
    // Lays the boxes from left to right and then moves y down by one row. Only box 11, the
    // worker's name, is bold, and only box 22 may be set narrow.
    auto fila = [&](std::initializer_list<std::pair<const char*, qreal>> caixas) {
        qreal x = 0;
        for (const auto& [nome, w] : caixas) {
            caixa(b, QRectF(x, y, w, h), q.caixa(nome), QString(nome) == "11",
                  QString(nome) == "22" && q.causaestreita);
            x += w;
        }
        y += h;
    };
    fila({{"01", 180}, {"02", 538}});
    fila({{"03", 440}, {"04", 278}});
    fila({{"05", 220}, {"06", 40}, {"07", 90}, {"08", 90}, {"09", 278}});
    barradarescisao(b, y, "IDENTIFICAÇÃO DO TRABALHADOR");
    y += 14;
    fila({{"10", 150}, {"11", 568}});
    fila({{"12", 440}, {"13", 278}});
    fila({{"14", 220}, {"15", 40}, {"16", 90}, {"17", 368}});
    fila({{"18", 150}, {"19", 120}, {"20", 448}});
    barradarescisao(b, y, "DADOS DO CONTRATO");
    y += 14;
    fila({{"21", 718}});
    fila({{"22", 470}, {"23", 248}});
    fila({{"24", 120}, {"25", 120}, {"26", 120}, {"27", 100}, {"28", 258}});
    fila({{"29", 200}, {"30", 120}, {"31", 130}, {"32", 268}});
    barradarescisao(b, y, "DISCRIMINAÇÃO DAS VERBAS RESCISÓRIAS");
    y += 14;
    barradarescisao(b, y, "VERBAS RESCISÓRIAS");
    y += 14;
    // Uses the same split as linhadagrade, a third less 70 and then 70, so the headings stand over
    // their columns; change both together.
    auto cabecalho = [&](const QString& a, const QString& v) {
        const qreal par = largura / 3;
        for (int i = 0; i < 3; ++i) {
            b.box(QRectF(i * par, y, par - 70, 14));
            b.label(QRectF(i * par + 2, y, par - 74, 14), a).withFont(reportFont("Arial", 9, true));
            b.box(QRectF(i * par + par - 70, y, 70, 14));
            b.label(QRectF(i * par + par - 68, y, 65, 14), v)
                .withFont(reportFont("Arial", 9, true))
                .aligned(Qt::AlignRight | Qt::AlignVCenter);
        }
        y += 14;
    };
    cabecalho("Rubrica", "Valor");
    // The names are the keys filled by quadrosdotrct, read across. The last row must be the one
    // with the total in third place, because the loop below prints it in bold.
    const QList<QStringList> proventos = {
        {"saldosalario", "comissoes", "gratificacoes"},
        {"insalubridade", "periculosidade", "adicionalnoturno"},
        {"horasextras1", "horasextras2", "horasextras3"},
        {"horasextras4", "horasextras5", "horasextras6"},
        {"gorjetas", "dsr", "reflexodsr"},
        {"artigo477", "creditoartigo479", "salariofamilia"},
        {"decimoterceiro", "decimoanterior", "feriasproporcionais"},
        {"feriasvencidas", "umterco", "avisoindenizado"},
        {"decimoindenizado", "feriasavisoindenizado", "outroprovento1"},
        {"outroprovento2", "outroprovento3", "outroprovento4"},
        {"outroprovento5", "outroprovento6", "outroprovento7"},
        {"outrosproventos", "valoremprestimoautomatico", "totalbruto"},
    };
    for (int i = 0; i < proventos.size(); ++i) {
        linhadagrade(b, y, q, proventos[i], i == proventos.size() - 1);
        y += 22;
    }
    barradarescisao(b, y, "DEDUÇÕES");
    y += 14;
    cabecalho("Desconto", "Valor");
    // Same rule as for the earnings; the empty name keeps the total under the right column.
    const QList<QStringList> deducoes = {
        {"valorpensao", "adiantamento", "adiantamentodecimo"},
        {"descontoaviso", "artigo480", "consignacao"},
        {"previdencia", "previdenciadecimo", "impostoderenda"},
        {"impostoderendadecimo", "outrodesconto1", "outrodesconto2"},
        {"outrodesconto3", "outrodesconto4", "outrodesconto5"},
        {"outrodesconto6", "outrodesconto7", "outrodesconto8"},
        {"outrosdescontos", "", "totaldescontos"},
    };
    for (int i = 0; i < deducoes.size(); ++i) {
        linhadagrade(b, y, q, deducoes[i], i == deducoes.size() - 1);
        y += 22;
    }
    // A list with one name makes linhadagrade draw only the third pair.
    linhadagrade(b, y, q, {"totalliquido"}, true);
    auto linha = std::make_shared<TableSource>(QStringList{"X"});
    linha->addRow({""});
    setSource(linha);
}

// With a simulation callback the function calls itself once inside a transaction; without one it
// renders the form and, for termo 1 or 2, appends the pages of the matching term. unidade reports
// which part was being rendered, so that the caller can name it when an exception comes out.
ReportDocument documentodarescisao(Connection& conexao, const ImpressaoDaRescisao& impressao, int termo,
                                   QString& unidade) {
    if (impressao.simulacao) {
        // A simulation's cause, dates and month, seen by the rendering alone and then undone.
        WriteTransaction semgravar(conexao);
        // Must run before the rendering and on the same connection, because the reports read the
        // changed rows back from the database.
        impressao.simulacao();
        ImpressaoDaRescisao lida = impressao;
        // Clearing the callback in the copy is what ends the recursion; with it still set the
        // function would call itself without end.
        lida.simulacao = nullptr;
        ReportDocument documento = documentodarescisao(conexao, lida, termo, unidade);
        // Comes after the rendering: the pages already hold the simulated figures, and the tables
        // return to their former content.
        semgravar.rollback();
        return documento;
    }
    Tffrtre4 trct(conexao, impressao);
    // The term is constructed before the form has been rendered, so its constructor cannot count
    // on liquidorescisao; the value is ready only when the term itself is rendered.
    std::unique_ptr<ReportLayout> termodarescisao;
    if (termo == 1)
        termodarescisao = std::make_unique<Tffrtqre>(conexao, impressao);
    else if (termo == 2)
        termodarescisao = std::make_unique<Tffrthre>(conexao, impressao);
    // Set just before each rendering; a failure earlier than this, such as in the simulation
    // callback, leaves it empty.
    unidade = "ufrtre4";
    ReportDocument documento = renderReport(trct);
    // The term follows the TRCT in the same document and reads the net amount it has just computed.
    if (termodarescisao) {
        unidade = termo == 1 ? "ufrtqre" : "ufrthre";
        // The rendering order is fixed: the form's beforePrint sets the net amount that this one
        // needs.
        ReportDocument parte = renderReport(*termodarescisao);
        for (RenderedPage& p : parte.pages)
            documento.pages.push_back(std::move(p));
    }
    // The joined document carries the title of the form, also when a term follows.
    documento.title = trct.title();
    return documento;
}

// Handles DatabaseError only: it shows the message with the unit that failed and opens no preview.
// Other exceptions go on to the caller.
void imprimirrescisao(const ImpressaoDaRescisao& impressao, int termo, QWidget* dono) {
    QString unidade;
    ReportDocument documento;
    try {
        documento = documentodarescisao(dm->zco, impressao, termo, unidade);
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, dono);
        return;
    }
    // Opened only after the document is complete, so a simulation has already been rolled back and
    // no transaction waits while the user looks at the pages.
    ReportPreview preview(std::move(documento), dono);
    preview.exec();
}
