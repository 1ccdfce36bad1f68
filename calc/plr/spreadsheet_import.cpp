/*
 * Turns spreadsheet rows into pay entries in two passes, so that a bad cell is found before the
 * database is touched. The header row becomes a map from column name to position, and a small row
 * reader uses it to convert each later row into a plain record, throwing on the first cell it
 * cannot read. The import then takes the records in order, looks up worker, item and cost centre,
 * applies the item's own rule and writes the line. Refusals go through the caller's callback, and
 * the counts and totals gathered on the way feed the two closing texts.
 */
#include "calc/plr/spreadsheet_import.h"

#include "frame/core/current_values.h"
#include "frame/data/dataset.h"
#include "frame/data/write_transaction.h"
#include "frame/routines/text_routines.h"
#include "registries/payitems/reserved_pay_items.h"

#include <QLocale>

#include <cmath>

// Besides giving the template its order, this list decides which headers nomedacoluna accepts, so
// a new column must be added here before a row can be read by it. The static is built once, and
// the reference stays valid for the rest of the run.
const QStringList& colunasdaimportacao() {
    static const QStringList nomes = {"DIA",        "MES",        "ANO",        "MATRICULA", "VERBA",
                                      "DESCRICAO",  "CENTRO",     "QTDMESES",   "REFERENCIA", "PERCENTUAL",
                                      "QUANTIDADE", "HORAS",      "VALOR"};
    return nomes;
}

// " Qtd Meses " becomes "QTDMESES" and is accepted. "Mês" becomes "MêS", because only a to z are
// raised, and matches neither the accented form below nor the list, so it gives "".
QString nomedacoluna(const QString& cabecalho) {
    QString nome;
    for (QChar c : cabecalho) {
        if (c.isSpace())
            continue;
        nome += c >= u'a' && c <= u'z' ? c.toUpper() : c;
    }
    if (nome == QString::fromUtf8("MÊS"))
        return QStringLiteral("MES");
    if (nome == QString::fromUtf8("REFERÊNCIA"))
        return QStringLiteral("REFERENCIA");
    return colunasdaimportacao().contains(nome) ? nome : QString();
}

ColunasDaPlanilha colunasdaplanilha(const Spreadsheet& planilha) {
    ColunasDaPlanilha colunas;
    // Row 0 is the header. A column with an unknown name is passed over, so a sheet may carry
    // extra columns of its own.
    for (int c = 0; c < planilha.columnCount(); ++c) {
        const QString nome = nomedacoluna(planilha.text(0, c));
        if (!nome.isEmpty())
            colunas.insert(nome, c);
    }
    return colunas;
}

QStringList faltasnocabecalho(const ColunasDaPlanilha& colunas) {
    QStringList faltas;
    if (!colunas.contains("MATRICULA"))
        faltas << "Obrigatório a Informação da Matricula, Pis ou Cpf dos Funcionários";
    if (!colunas.contains("VERBA"))
        faltas << "Obrigatório a Informação do Código da Verba";
    // The missing calculation column is reported only once worker and item are both present, so
    // the caller shows either one or two messages about those, or this one alone.
    if (faltas.isEmpty() && !colunas.contains("PERCENTUAL") && !colunas.contains("QUANTIDADE") &&
        !colunas.contains("HORAS") && !colunas.contains("VALOR"))
        faltas << "É Obrigatório a Informação de Pelo Menos Uma Forma de Cálculo\n\n"
                  "Pode Ser Em Percentual - Em Quantidade (Dias) - Horas - Ou - Valor";
    return faltas;
}

// "123.456.789-01" gives "12345678901" and "1234567890" gives "01234567890". More than eleven
// digits are kept whole, since rightJustified does not cut. A text without digits would give
// eleven zeros, which is why the caller tests for an empty key first.
QString cpfdaplanilha(const QString& texto) {
    QString digitos;
    for (QChar c : texto)
        if (c.isDigit())
            digitos += c;
    return digitos.rightJustified(11, u'0');
}

namespace {

// The cells of one row, read as the import reads them.
class LeitorDaLinha {
public:
    // Keeps references to the sheet and the column map, so both must outlive the reader. It is
    // built afresh for each row.
    LeitorDaLinha(const Spreadsheet& p, const ColunasDaPlanilha& c, int linha) : p_(p), c_(c), linha_(linha) {}

    // Null when the header lacks the column. Read through vazia first: the other readers
    // dereference the cell only after it has said the cell is there.
    const SpreadsheetCell* celula(const char* nome) const {
        const auto it = c_.find(QString::fromLatin1(nome));
        return it == c_.end() ? nullptr : p_.cell(linha_, *it);
    }
    // Empty: no text, or the single character "0".
    bool vazia(const char* nome) const {
        const SpreadsheetCell* c = celula(nome);
        if (!c)
            return true;
        const QString t = c->text.trimmed();
        return t.isEmpty() || t == QLatin1String("0");
    }
    // A cell holding just "0" comes back as "", so a worker key of 0 counts as no key at all.
    QString texto(const char* nome) const { return vazia(nome) ? QString() : celula(nome)->text.trimmed(); }
    // Takes whole numbers only: 12 as a number or "12" as text gives 12, while 12.5 or "abc" falls
    // through to invalido. Blank and "0" both give seVazia, so a month typed as 0 means the
    // competence's month.
    int inteiro(const char* nome, int seVazia) const {
        if (vazia(nome))
            return seVazia;
        const SpreadsheetCell* c = celula(nome);
        if (c->isNumber()) {
            // The 2e9 bound keeps the number within a 32-bit int, whose limit is 2147483647,
            // before the cast.
            if (c->number == std::floor(c->number) && std::fabs(c->number) < 2e9)
                return int(c->number);
        } else {
            bool ok = false;
            const int v = c->text.trimmed().toInt(&ok);
            if (ok)
                return v;
        }
        invalido(nome);
    }
    // A blank cell is zero, not an error; a filled cell that cellAmount cannot turn into an amount
    // stops the conversion.
    Money valor(const char* nome) const {
        if (vazia(nome))
            return Money();
        const std::optional<Money> v = cellAmount(celula(nome));
        if (!v)
            invalido(nome);
        return *v;
    }
    // Being noreturn, it lets inteiro end without a return and lets valor dereference its optional
    // afterwards. The row index counts from zero, so index 11 is reported as 00012, the number the
    // user sees in the spreadsheet.
    [[noreturn]] void invalido(const char* nome) const {
        throw ConteudoInvalido(QString::fromUtf8("Conteúdo Inválido na Linha %1, Coluna %2")
                                   .arg(linha_ + 1, 5, 10, QChar('0'))
                                   .arg(QString::fromLatin1(nome)));
    }

private:
    const Spreadsheet& p_;
    const ColunasDaPlanilha& c_;
    int linha_;
};

} // namespace

// Gives one record per row after the header, blank rows included; those carry an empty key and are
// dropped later by importarlinhas. The first bad cell throws, and the records built so far are
// lost with it.
QVector<LinhaDaPlanilha> linhasdaplanilha(const Spreadsheet& planilha, const ColunasDaPlanilha& colunas,
                                          const QDate& competencia, ChaveDoTrabalhador chave) {
    QVector<LinhaDaPlanilha> linhas;
    for (int r = 1; r < planilha.rowCount(); ++r) {
        const LeitorDaLinha l(planilha, colunas, r);
        LinhaDaPlanilha x;
        x.linha = r + 1;
        x.dia = l.inteiro("DIA", 0);
        const int mes = l.inteiro("MES", competencia.month());
        const int ano = l.inteiro("ANO", competencia.year());
        x.mes = QDate(ano, mes, 1);
        // Month 13 makes the date invalid and is blamed on MES. When MES is blank the month came
        // from the competence, so the fault must lie in ANO.
        if (!x.mes.isValid())
            l.invalido(colunas.value("MES", -1) >= 0 && !l.vazia("MES") ? "MES" : "ANO");
        // The day is checked against its own month: 31 with month 4 is refused. Zero means no day
        // and skips the calendar test.
        if (x.dia < 0 || (x.dia > 0 && !QDate(ano, mes, x.dia).isValid()))
            l.invalido("DIA");
        x.chave = l.texto("MATRICULA");
        // A registration number is passed through an integer so that "00123" and 123 give the same
        // key, "123"; text that is not a whole number throws here. An empty key is left alone in
        // each mode, which keeps the CPF branch from turning it into eleven zeros.
        if (!x.chave.isEmpty() && chave == ChaveDoTrabalhador::Matricula)
            x.chave = QString::number(l.inteiro("MATRICULA", 0));
        else if (!x.chave.isEmpty() && chave == ChaveDoTrabalhador::Cpf)
            x.chave = cpfdaplanilha(x.chave);
        x.verba = l.inteiro("VERBA", 0);
        x.descricao = l.texto("DESCRICAO");
        x.centro = l.inteiro("CENTRO", 0);
        x.qtdmeses = l.inteiro("QTDMESES", 1);
        x.referencia = l.texto("REFERENCIA").left(8);
        x.percentual = l.valor("PERCENTUAL");
        x.quantidade = l.valor("QUANTIDADE");
        x.horas = l.valor("HORAS");
        x.valor = l.valor("VALOR");
        // The order sets the precedence, and each test sees what the one before has cleared. With
        // hours 8, quantity 2 and percentage 10, only the 8 hours remain; with an amount of 100 as
        // well, only the 100.
        if (x.valor > Money())
            x.horas = x.quantidade = x.percentual = Money();
        if (x.horas > Money())
            x.quantidade = x.percentual = Money();
        if (x.quantidade > Money())
            x.percentual = Money();
        linhas.append(x);
    }
    return linhas;
}

// The first rule that matches gives the question, and it expects a line already reduced to one way
// of calculation. Item 510 with quantity 2 is questioned, while the same item with 2 hours passes.
// Items 30, 5025 and 27 are questioned whatever their values.
QString regradaverba(const LinhaDaPlanilha& l) {
    const Money zero;
    const int v = l.verba;
    if ((v == 61 || v == 5027) && (l.percentual > zero || l.horas > zero))
        return "Para Refeição Somente em Quantidade ou Valor, Deseja Continuar a Importação?";
    if (v == 30 || v == 5025)
        return "Emprestimo e Desconto Automáticos Não Devem Ser Informados, Deseja Continuar a Importação?";
    // True when the line is calculated by something other than an amount. A line with nothing
    // filled in is not caught by this test; importarlinhas drops it later.
    const bool semvalor = l.percentual > zero || l.quantidade > zero || l.horas > zero;
    if (v == 18 && semvalor)
        return "Para Comissão Somente Será Aceito em Valor, Deseja Continuar a Importação?";
    if (v == 26 && semvalor)
        return "Diárias Serão Aceitas Somente em Valor, Deseja Continuar a Importação?";
    if (v == 27)
        return "Informe a Verba 27 Somente Com o Código 26, Deseja Continuar a Importação?";
    if (v >= 500 && v <= 599 && l.horas.isZero() && l.valor.isZero() &&
        (l.quantidade > zero || l.percentual > zero))
        return "Informe Horas Extras Somente em Horas, Deseja Continuar a Importação?";
    if ((v == 5012 || v == 5051) && (l.percentual > zero || l.valor > zero))
        return "Informe Faltas Apenas em Horas ou Dias, Deseja Continuar a Importação?";
    if (v == 5020 && semvalor)
        return "Informe Vale Transporte Apenas Zerado ou em Valor Para Desconto, Deseja Continuar a Importação?";
    return {};
}

namespace {
// "%10.2n": ten places, two decimals, the thousands grouped.
QString valor10(Money v) {
    // Pads on the left so the totals line up. A longer figure is shown whole, because
    // rightJustified cuts only when told to.
    return v.format(",0.00").rightJustified(10);
}
} // namespace

// Both tests are needed: a line whose values are all zero raises naoimportados without setting
// problemas, and a run stopped at a question sets problemas without counting the line in hand.
QString mensagemdofim(const ResumoDaImportacao& r) {
    return r.problemas || r.naoimportados > 0 ? QString::fromUtf8("Nem Todos os Dados Foram Importados (Veja o Resumo a Seguir)")
                       : QString::fromUtf8("Importação Concluída Com Sucesso (Veja o Resumo a Seguir)");
}

QString textodoresumo(const ResumoDaImportacao& r) {
    const QStringList itens = {
        centralizar(QString::fromUtf8("RESUMO DA IMPORTAÇÃO"), 100),
        QString::fromUtf8("QUANTIDADE DE EMPREGADOS IMPORTADOS: %1").arg(r.importados, 5, 10, QChar('0')),
        QString::fromUtf8("TOTAL EM VALOR IMPORTADOS: ") + valor10(r.valor),
        QString::fromUtf8("TOTAL EM HORAS IMPORTADOS: ") + valor10(r.horas),
        QString::fromUtf8("TOTAL EM DIAS/QUANTIDADE IMPORTADOS: ") + valor10(r.quantidade),
        QString::fromUtf8("TOTAL EM PERCENTUAL IMPORTADOS: ") + valor10(r.percentual),
        QString::fromUtf8("QUANTIDADE DE EMPREGADOS NÃO IMPORTADOS: %1").arg(r.naoimportados, 5, 10, QChar('0'))};
    return itens.join("\n\n");
}

// Checks run from cheapest to most specific: key, worker, item code, item, cost centre, the item's
// rule, then the values. A line that fails leaves the loop body before any write. Stopping at a
// question ends the loop but still returns the summary, and lines written earlier stay written.
ResumoDaImportacao importarlinhas(Connection& conexao, const QVector<LinhaDaPlanilha>& linhas,
                                  const DestinoDaImportacao& d, const std::function<bool(const QString&)>& perguntar,
                                  const std::function<void(int)>& progresso) {
    ResumoDaImportacao r;
    Dataset trabalhador(conexao);
    // Indexed by ChaveDoTrabalhador, so the order must stay Pis, Matricula, Cpf. The registration
    // is compared with its leading zeros trimmed, to match the plain number that the conversion
    // produced.
    const char* const porchave[] = {"and funpis=:mat ", "and trim(leading '0' from funmat)=:mat ", "and funcpf=:mat "};
    // The fixed conditions leave out workers who are not active or whose funcon is above 82; for
    // the loop they are the same as workers who do not exist.
    trabalhador.setSql(QString("select funcod, funpcc, funcon, funtfu from fun where funemp=:emp and ativo=1 and "
                               "funcon<=82 ") + porchave[int(d.chave)]);
    Dataset item(conexao);
    item.setSql("select pronom, prosal from pro where empreg=:emp and procod=:cod ");
    Dataset centro(conexao);
    centro.setSql("select pccnom from pcc where pccemp=:emp and pcccod=:cod ");
    // A question refuses the line; No stops the run.
    auto recusar = [&](const QString& pergunta) {
        // Set before asking, so a No also marks the run as incomplete. The result drives the loop:
        // false means break, true means the line was counted and the caller continues.
        r.problemas = true;
        if (!perguntar(pergunta))
            return false;
        ++r.naoimportados;
        return true;
    };
    for (const LinhaDaPlanilha& l : linhas) {
        // Reported before any check, so the progress also moves over rows that are skipped.
        if (progresso)
            progresso(l.linha);
        // A row without a key counts neither as imported nor as refused, so trailing blank rows do
        // not spoil a clean result.
        if (l.chave.isEmpty())
            continue;
        trabalhador.setParam("emp", d.empresa);
        if (d.chave == ChaveDoTrabalhador::Matricula)
            trabalhador.setParam("mat", QString::number(l.chave.toInt()));
        else
            trabalhador.setParam("mat", l.chave);
        trabalhador.open();
        if (trabalhador.isEmpty()) {
            // Not found (or dismissed): not imported, and said so at the end.
            r.problemas = true;
            ++r.naoimportados;
            continue;
        }
        const int funcod = int(trabalhador.field("funcod").asInteger());
        const int funpcc = int(trabalhador.field("funpcc").asInteger());
        const int funtfu = int(trabalhador.field("funtfu").asInteger());
        trabalhador.close();
        // The worker in hand, as the program-wide value tells the rest of the program.
        atual().tipotrabalhador = funtfu;
        // Refused without a question: a line with no item, or one whose code
        // eventoexclusivoesocial claims, is counted and the run goes on by itself.
        if (l.verba == 0 || eventoexclusivoesocial(QString::number(l.verba))) {
            r.problemas = true;
            ++r.naoimportados;
            continue;
        }
        // Each lookup has its own owner: items belong to the employer, workers to the
        // establishment and cost centres to the chart in planocentro. Passing one number for
        // another would search the wrong set.
        item.setParam("emp", d.empregador);
        item.setParam("cod", l.verba);
        item.open();
        if (item.isEmpty()) {
            item.close();
            if (!recusar(QString::fromUtf8("Verba %1 Não Localizada, Deseja Continuar a Importação?").arg(l.verba)))
                break;
            continue;
        }
        // The sheet's description wins; the item's registered name fills in when the cell is
        // blank.
        const QString descricao = l.descricao.isEmpty() ? item.field("pronom").asString() : l.descricao;
        const int prosal = int(item.field("prosal").asInteger());
        item.close();
        // The worker's own cost centre stands in for a blank one and is looked up just the same,
        // since its name is stored with the entry.
        const int pcc = l.centro != 0 ? l.centro : funpcc;
        centro.setParam("emp", d.planocentro);
        centro.setParam("cod", pcc);
        centro.open();
        if (centro.isEmpty()) {
            centro.close();
            if (!recusar(QString::fromUtf8("Centro de Custos %1 da Matricula/Pis %2 Não Localizado, Deseja Continuar "
                                           "a Importação?")
                             .arg(pcc)
                             .arg(l.chave)))
                break;
            continue;
        }
        const QString nomedocentro = centro.field("pccnom").asString();
        centro.close();
        const QString regra = regradaverba(l);
        if (!regra.isEmpty()) {
            if (!recusar(regra))
                break;
            continue;
        }
        // Nothing to pay or deduct: counted as not imported, with no question asked.
        if (l.valor.isZero() && l.horas.isZero() && l.quantidade.isZero() && l.percentual.isZero()) {
            ++r.naoimportados;
            continue;
        }
        // The line goes to exactly one table, within one transaction. If it throws, the run ends
        // here, and the lines before it stay committed.
        runWrite(conexao, [&] {
            const QDate dia = l.dia >= 1 ? QDate(l.mes.year(), l.mes.month(), l.dia) : QDate();
            // A production table is chosen only when day, item and worker type all agree. Item 28
            // on day 15 for a type 3 worker goes to pav; without the day, or for another type, it
            // becomes an ordinary entry in dig.
            const char* producao = nullptr;
            if (dia.isValid() && l.verba == 28 && funtfu == 3)
                producao = "pav";
            else if (dia.isValid() && l.verba == 62 && funtfu == 4)
                producao = "pga";
            else if (dia.isValid() && l.verba == 64 && funtfu == 5)
                producao = "pta";
            Dataset q(conexao);
            if (producao && QLatin1String(producao) == QLatin1String("pav")) {
                // Importing the same worker, month, day and cost centre again updates the row
                // instead of adding another, so of two such lines in one sheet the later stays.
                q.setSql("update or insert into pav (pavemp, pavmac, pavcod, pavseq, pavdia, pavqtd, pavref, pavval, "
                         "pavpcc, pavcta, pavnpc) values (:pavemp, :pavmac, :pavcod, :pavseq, :pavdia, :pavqtd, "
                         ":pavref, :pavval, :pavpcc, :pavcta, :pavnpc) matching (pavemp, pavmac, pavcod, pavdia, "
                         "pavpcc) ");
                q.setParam("pavemp", d.empresa);
                q.setParam("pavmac", l.mes);
                q.setParam("pavcod", funcod);
                q.setParam("pavseq", 0);
                q.setParam("pavdia", dia);
                // The line's total (quantity × unit) is what the worker is paid: an amount alone is one unit of
                // it, not a line worth nothing.
                q.setParam("pavqtd", l.quantidade > Money() ? l.quantidade : Money::fromInt(1));
                q.setParam("pavref", descricao.left(30));
                q.setParam("pavval", l.valor);
                q.setParam("pavpcc", pcc);
                q.setParam("pavcta", QString());
                q.setParam("pavnpc", nomedocentro);
                q.exec();
            } else if (producao) {
                // The table name is also the prefix of its columns, so one argument fills every
                // %1: "pga" gives pgaemp, pgamac and so on. An SQL parameter could not stand for a
                // name. Unlike pav, these tables are matched without a cost centre.
                const QString t = QString::fromLatin1(producao);
                q.setSql(QString("update or insert into %1 (%1emp, %1mac, %1cod, %1seq, %1dia, %1num, %1ref, %1val) "
                                 "values (:emp, :mac, :cod, :seq, :dia, :num, :ref, :val) matching (%1emp, %1mac, "
                                 "%1cod, %1dia) ")
                             .arg(t));
                q.setParam("emp", d.empresa);
                q.setParam("mac", l.mes);
                q.setParam("cod", funcod);
                q.setParam("seq", 0);
                q.setParam("dia", dia);
                q.setParam("num", 0);
                q.setParam("ref", descricao.left(30));
                q.setParam("val", l.valor);
                q.exec();
            } else {
                // Clears the entry of the same worker, month, item and cost centre before
                // inserting, so a repeated import replaces it. Both statements share the
                // transaction: if the insert fails, the old entry comes back.
                q.setSql("delete from dig where digemp=:emp and digcod=:cod and digmac=:mac and digpro=:pro and "
                         "digesp=:esp and digpcc=:pcc");
                q.setParam("emp", d.empresa);
                q.setParam("cod", funcod);
                q.setParam("mac", l.mes);
                q.setParam("pro", l.verba);
                q.setParam("esp", 1);
                q.setParam("pcc", pcc);
                q.exec();
                q.setSql("insert into dig (digemp, digmac, digcod, digesp, digpro, digpcc, dignom, digcta, dignpc, "
                         "digref, diginc, dighrs, digqtd, digpct, digval, digsal) values (:emp, :mac, :cod, :esp, "
                         ":pro, :pcc, :nom, :cta, :npc, :ref, :inc, :hrs, :qtd, :pct, :val, :sal) ");
                q.setParam("emp", d.empresa);
                q.setParam("mac", l.mes);
                q.setParam("cod", funcod);
                q.setParam("esp", 1);
                q.setParam("pro", l.verba);
                q.setParam("pcc", pcc);
                q.setParam("nom", descricao.left(40));
                q.setParam("cta", QString());
                q.setParam("npc", nomedocentro);
                q.setParam("ref", l.referencia);
                q.setParam("inc", l.qtdmeses);
                q.setParam("hrs", l.horas);
                q.setParam("qtd", l.quantidade);
                q.setParam("pct", l.percentual);
                q.setParam("val", l.valor);
                q.setParam("sal", prosal);
                q.exec();
            }
        });
        // Counted only after the write has returned, so the totals hold written lines alone. Each
        // line adds one, even when two belong to the same worker.
        ++r.importados;
        r.valor += l.valor;
        r.horas += l.horas;
        r.quantidade += l.quantidade;
        r.percentual += l.percentual;
    }
    return r;
}
