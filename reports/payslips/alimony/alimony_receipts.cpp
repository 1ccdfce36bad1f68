/*
 * Reads a month's alimony items and lays out one receipt for each. The item code decides which
 * numbered columns of table fpa belong to it, both in the list query and in the beneficiary query.
 * abrirpensoes checks that items exist before it runs the list, pensoesdalista turns the open rows
 * into plain records, and lerbeneficiario reads the bank data for one record. Tffrtpda then joins
 * records and beneficiaries by position into a table of texts whose column names its bands refer
 * to.
 */
#include "reports/payslips/alimony/alimony_receipts.h"

#include "frame/data/dataset.h"
#include "frame/report/report_data.h"
#include "frame/routines/date_routines.h"
#include "frame/text/amount_in_words.h"

#include <memory>

QStringList calculosdapensao() {
    return {"MENSAL", "ADIANTAMENTO QUINZENAL", "FÉRIAS", "RESCISÃO", "1ª PARCELA 13º SALÁRIO",
            "2ª PARCELA 13º SALÁRIO", "RESCISÃO COMPLEMENTAR"};
}

// The position in calculosdapensao is the kind: index 2 (FÉRIAS) gives 3. Reordering that list
// would change what the queries look for.
int especiedapensao(int indicedocalculo) { return indicedocalculo + 1; }

// The same four codes are written out in existe, lista and porbeneficiario, so a change here has
// to be made there too.
int beneficiariodoitem(int calpro) {
    switch (calpro) {
    case 5010: return 1;
    case 5044: return 2;
    case 5045: return 3;
    case 5046: return 4;
    default: return 0;
    }
}

namespace {
// Builds an SQL expression that cuts the column into pieces of (start, length) and joins them with
// the separators: the parts {1,3}, {4,3}, {7,3}, {10,2} turn 12345678901 into 123.456.789-01. An
// empty column stays empty instead of becoming bare separators.
QString mascara(const QString& coluna, const QList<std::pair<int, int>>& partes, const QStringList& separadores) {
    QString s = "case when " + coluna + " = '' then '' else ";
    for (int i = 0; i < partes.size(); ++i) {
        s += QString("vkt_copy (%1, %2, %3)").arg(coluna).arg(partes[i].first).arg(partes[i].second);
        // The joining || comes with the separator, so separadores must have exactly one entry
        // fewer than partes.
        if (i < separadores.size()) s += " || '" + separadores[i] + "' || ";
    }
    return s + " end";
}
QString cpf(const QString& coluna) { return mascara(coluna, {{1, 3}, {4, 3}, {7, 3}, {10, 2}}, {".", ".", "-"}); }
// Picks the column by the item code of each row. With digito 0 the beneficiary number alone ends
// the name; otherwise both numbers do, so item 5044 with digit 3 reads p.benef23, the third
// dependant of beneficiary 2.
QString porbeneficiario(const QString& coluna, int digito, const QString& nome) {
    QString s = "case";
    for (int n = 1; n <= 4; ++n) {
        const QString col = digito ? QString("p.%1%2%3").arg(coluna).arg(n).arg(digito) : QString("p.%1%2").arg(coluna).arg(n);
        s += QString(" when c.calpro=%1 then %2").arg(QStringList{"5010", "5044", "5045", "5046"}[n - 1], col);
    }
    return s + " else '' end as " + nome;
}
} // namespace

namespace sqlpensao {
QString existe() {
    return "select calemp from cal where calemp=:emp and calmac=:mac and (calpro=5010 or calpro=5044 or calpro=5045 or "
           "calpro=5046) and calesp=:esp ";
}

QString lista() {
    QString s = "select c.calemp, c.calcod, c.calpro, c.calnom, c.calval, f.funnom, f.funmat, " +
                mascara("f.funpis", {{1, 2}, {3, 5}, {8, 3}, {11, 1}}, {".", ".", "-"}) + " as funpis, " +
                cpf("f.funcpf") + " as funcpf, " + porbeneficiario("funndp", 0, "funndp") + ", ";
    // The aliases are benef1 to benef4 whichever beneficiary the row has, so pensaodalinha can
    // read them without knowing the number.
    for (int d = 1; d <= 4; ++d)
        s += porbeneficiario("benef", d, QString("benef%1").arg(d)) + ", ";
    // A left join: alimony of a worker without beneficiaries row is listed (and warned of), not dropped.
    return s + "p.fpacod from cal c left join fun f on (f.funemp=c.calemp and f.funcod=c.calcod) "
               "left join fpa p on (p.fpaemp=c.calemp and p.fpacod=c.calcod) "
               "where c.calemp=:emp and c.calmac=:mac and c.calpro in (5010, 5044, 5045, 5046) and c.calesp=:esp "
               "order by f.funnom ";
}

// The number becomes part of the column names and the aliases drop it: with n = 2 the query
// selects "funndp2 as funndp". The reader therefore uses the same names for all four
// beneficiaries.
QString beneficiario(int n) {
    QString s = "select ";
    for (const char* c : {"funpen", "funbpe", "funape", "funprp", "funndp", "funbap", "funnba", "funnbp", "funagp",
                          "funnap", "funccp", "funnct"})
        s += QString("%1%2 as %1, ").arg(c).arg(n);
    return s + cpf(QString("funcpf%1").arg(n)) + " as funcpf from fpa where fpaemp=:emp and fpacod=:cod ";
}
} // namespace sqlpensao

bool hapensoes(Connection& conexao, int empresa, const QDate& mes, int especie) {
    Dataset q(conexao);
    q.setSql(sqlpensao::existe());
    q.setParam("emp", empresa);
    q.setParam("mac", mes);
    q.setParam("esp", especie);
    q.open();
    return !q.isEmpty();
}

bool abrirpensoes(Connection& conexao, Dataset& lista, int empresa, const QDate& mes, int especie) {
    // Closed before the check, so that a false result doesn't leave the rows of an earlier month
    // in the list.
    lista.close();
    if (!hapensoes(conexao, empresa, mes, especie)) return false;
    lista.setSql(sqlpensao::lista());
    lista.setParam("emp", empresa);
    lista.setParam("mac", mes);
    lista.setParam("esp", especie);
    lista.open();
    return true;
}

// Reads by row number and leaves the list's cursor where it is, so it can run over a list that a
// grid is showing.
PensaoDoRecibo pensaodalinha(const Dataset& lista, int linha) {
    const auto campo = [&](const char* nome) {
        const int coluna = lista.columnIndex(QString::fromLatin1(nome));
        if (coluna < 0) lista.field(QString::fromLatin1(nome)); // throws: the column is missing
        return Field(&lista, coluna, linha);
    };
    PensaoDoRecibo p;
    p.calemp = int(campo("calemp").asInteger());
    p.calcod = int(campo("calcod").asInteger());
    p.calpro = int(campo("calpro").asInteger());
    p.calnom = campo("calnom").asString().trimmed();
    p.calval = campo("calval").asMoney();
    p.funnom = campo("funnom").asString().trimmed();
    p.funpis = campo("funpis").asString();
    p.funcpf = campo("funcpf").asString();
    p.funndp = campo("funndp").asString().trimmed();
    for (const char* d : {"benef1", "benef2", "benef3", "benef4"})
        p.dependentes << campo(d).asString().trimmed();
    // fpacod comes from the left-joined table, so a null means that the join found no row for the
    // worker.
    p.cadastrado = !campo("fpacod").isNull();
    return p;
}

QList<PensaoDoRecibo> pensoesdalista(const Dataset& lista) {
    QList<PensaoDoRecibo> l;
    if (!lista.isOpen()) return l;
    for (int linha = 0; linha < lista.recordCount(); ++linha)
        l << pensaodalinha(lista, linha);
    return l;
}

QList<PensaoDoRecibo> lerpensoes(Connection& conexao, int empresa, const QDate& mes, int especie) {
    Dataset q(conexao);
    // The result can be ignored: when there are no items q stays closed, and pensoesdalista
    // returns an empty list for it.
    abrirpensoes(conexao, q, empresa, mes, especie);
    return pensoesdalista(q);
}

std::optional<BeneficiarioDaPensao> lerbeneficiario(Connection& conexao, int empresa, const PensaoDoRecibo& pensao) {
    const int n = beneficiariodoitem(pensao.calpro);
    // Checked before the query is built, because the number goes into its column names.
    if (!n) return std::nullopt;
    Dataset q(conexao);
    q.setSql(sqlpensao::beneficiario(n));
    q.setParam("emp", empresa);
    q.setParam("cod", pensao.calcod);
    q.open();
    if (q.isEmpty()) return std::nullopt;
    BeneficiarioDaPensao b;
    b.funndp = q.field("funndp").asString().trimmed();
    b.funcpf = q.field("funcpf").asString();
    b.funnbp = q.field("funnbp").asString().trimmed();
    b.funagp = q.field("funagp").asString().trimmed();
    b.funnap = q.field("funnap").asString().trimmed();
    b.funccp = q.field("funccp").asString().trimmed();
    return b;
}

// A worker with several items is named once, in the order of the list.
QString avisosembeneficiario(const QList<PensaoDoRecibo>& pensoes) {
    QStringList nomes;
    for (const PensaoDoRecibo& p : pensoes)
        if (!p.cadastrado && !nomes.contains(p.funnom)) nomes << p.funnom;
    if (nomes.isEmpty()) return {};
    return "Pensão de Alimentos Sem Beneficiário Cadastrado Para:\r\r" + nomes.join("\r") +
           "\r\rO Recibo Será Impresso Sem os Dados do Beneficiário.";
}

EmpresaDaPensao lerempresadapensao(Connection& conexao, int empresa) {
    Dataset q(conexao);
    q.setSql("select empnom, empeco, empcgm, emptip from emp where empcod=:emp ");
    q.setParam("emp", empresa);
    q.open();
    EmpresaDaPensao e;
    // Without a row the default record goes out. Its kind is 0 and its registration empty, so
    // inscricaodapensao sees just "Cnpj: ", 6 characters, and returns nothing.
    if (q.isEmpty()) return e;
    e.empnom = q.field("empnom").asString().trimmed();
    e.empeco = q.field("empeco").asString().trimmed();
    e.empcgm = q.field("empcgm").asString().trimmed();
    e.emptip = int(q.field("emptip").asInteger());
    return e;
}

QString inscricaodapensao(const EmpresaDaPensao& empresa) {
    const QStringList prefixos = {"Cnpj: ", "Cei: ", "Cpf: "};
    // The length is measured with the prefix included: after "Cnpj: " a registration needs at
    // least 5 characters to be printed. A kind outside 0 to 2 gets no prefix, which also keeps the
    // index within the list.
    const QString t =
        (empresa.emptip >= 0 && empresa.emptip < 3 ? prefixos[empresa.emptip] : QString()) + empresa.empcgm;
    return t.size() > 10 ? t : QString();
}

namespace {
// The rows built in Tffrtpda are positional and must follow this order: 15 values, the 4
// dependants and datalocal, 20 in all. The bands find the columns by these names.
const QStringList colunas = {"recibo",    "empnom",     "empeco",   "inscricao", "nomeempresa", "funnom",
                             "cpffun",    "referencia", "valor",    "funndp",    "cpfbenef",    "funnbp",
                             "agencia",   "funnap",     "conta",    "benef1",    "benef2",      "benef3",
                             "benef4",    "datalocal"};
// Drops the prefix along with an empty text, so a receipt without bank data shows no lone
// "Agência: ".
QString comprefixo(const QString& prefixo, const QString& texto) { return texto.isEmpty() ? QString() : prefixo + texto; }
} // namespace

Tffrtpda::Tffrtpda(const QList<PensaoDoRecibo>& pensoes, const DadosDaPensao& dados) {
    setTitle("   IMPRESSÃO RECIBO PENSÃO DE ALIMENTOS");
    auto t = std::make_shared<TableSource>(colunas);
    const QString referencia = nomedomes(dados.mes).trimmed() + "/" + QString::number(dados.mes.year()) + "  (" +
                               dados.calculo + ")";
    for (int i = 0; i < pensoes.size(); ++i) {
        const PensaoDoRecibo& p = pensoes[i];
        // A nullopt entry or a list shorter than the rows gives an empty record, and the receipt
        // is printed with those fields blank.
        const BeneficiarioDaPensao b = i < dados.beneficiarios.size() && dados.beneficiarios[i]
                                           ? *dados.beneficiarios[i]
                                           : BeneficiarioDaPensao{};
        const QString palavras = valorextenso("", 0, " ", 150, 1, "", p.calval).value(0).trimmed();
        // The group key is the row index and not the worker, so two items of one worker fall into
        // two groups and each starts its own page.
        QStringList row = {QString::number(i), dados.empresa.empnom, dados.empresa.empeco,
                           inscricaodapensao(dados.empresa), dados.nomeempresa, p.funnom, comprefixo("Cpf: ", p.funcpf),
                           referencia, p.calval.format(",0.00").trimmed() + "  (" + palavras + ")", p.funndp,
                           comprefixo("Cpf: ", b.funcpf), b.funnbp, comprefixo("Agência: ", b.funagp), b.funnap,
                           comprefixo("C/C: ", b.funccp)};
        // value() gives an empty text past the end of the list, so four cells are added in any
        // case and datalocal stays in the last column.
        for (int d = 0; d < 4; ++d)
            row << p.dependentes.value(d);
        row << dados.datalocal;
        t->addRow(row);
    }
    const qreal w = 718;
    ReportGroup& g = data.addGroup("recibo");
    g.newPage = true;
    ReportBand& h = g.header;
    h.height = 90;
    h.label(QRectF(0, 0, w, 20), "Recibo de Pagamento de Pensão de Alimentos").font.setBold(true);
    h.field(QRectF(0, 25, w, 16), "empnom");
    h.field(QRectF(0, 43, w, 16), "empeco");
    h.field(QRectF(0, 61, w, 16), "inscricao");
    ReportBand& r = data.detail;
    r.height = 560;
    qreal y = 10;
    // Adds one line and moves y down by 24. With a second column the first field is cut to 360 and
    // ends at 515, and the second runs from 520 to the right edge at 718.
    const auto linha = [&](const QString& rotulo, const QString& coluna, const QString& segunda = {}) {
        r.label(QRectF(0, y, 150, 16), rotulo);
        r.field(QRectF(155, y, segunda.isEmpty() ? w - 155 : 360, 16), coluna);
        if (!segunda.isEmpty()) r.field(QRectF(520, y, w - 520, 16), segunda);
        y += 24;
    };
    linha("Nome da Empresa:", "nomeempresa");
    linha("Nome do Funcionário:", "funnom", "cpffun");
    linha("Mês de Referência:", "referencia");
    linha("Valor:", "valor");
    linha("Beneficiário (a):", "funndp", "cpfbenef");
    // Four values share this line, more than linha can place, so the fields are set by hand and y
    // is advanced separately.
    r.label(QRectF(0, y, 150, 16), "Crédito C/Corrente:");
    r.field(QRectF(155, y, 200, 16), "funnbp");
    r.field(QRectF(360, y, 120, 16), "agencia");
    r.field(QRectF(485, y, 130, 16), "funnap");
    r.field(QRectF(620, y, w - 620, 16), "conta");
    y += 34;
    for (int d = 1; d <= 4; ++d)
        linha(QString("Dependente (%1):").arg(d), QString("benef%1").arg(d));
    y += 30;
    r.field(QRectF(0, y, w, 16), "datalocal");
    y += 60;
    // The signature line. After the steps above y is 350, so the name below it takes 354 to 370,
    // well within the band's height of 560.
    r.line(QLineF(200, y, 518, y), 0.5);
    r.field(QRectF(200, y + 4, 318, 16), "funndp");
    setSource(std::move(t));
}
