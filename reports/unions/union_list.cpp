/*
 * Finds the workers whose pay holds a chosen contribution item and lays them out as report lines
 * by cost centre and union. ListasDaContribuicao keeps three datasets in a chain: the current
 * centre selects the unions, and centre and union together select the workers, so they must be
 * opened in that order after opcoes is filled. relacaodesindicatos walks the chain for the
 * requested range, asks basedacontribuicao for the base of each worker, and appends headings, rows
 * and totals to the report. It moves the current rows on the way and puts them back at the end.
 */
#include "reports/unions/union_list.h"

#include "frame/routines/date_routines.h"

#include <cmath>

namespace {

const int itens[] = {5007, 5036, 5017, 5018, 5008};

// Runs a query for a single amount: the caller's function binds the parameters before the open,
// and the result is the first column of the first row, or zero when no row comes back.
Money valorde(Connection& conexao, const QString& sql, const std::function<void(Dataset&)>& parametros) {
    Dataset q(conexao);
    q.setSql(sql);
    parametros(q);
    q.open();
    return q.isEmpty() ? Money() : q.fieldAt(0).asMoney().rounded(4, Rounding::HalfUp);
}

// The CNPJ as dd.ddd.ddd/dddd-dd.
QString cnpjdosindicato(const QString& cnpj) {
    const QString d = cnpj.trimmed();
    // Text that does not have 14 characters is returned trimmed but without punctuation;
    // 11222333000181 becomes 11.222.333/0001-81.
    if (d.size() != 14) return d;
    return d.mid(0, 2) + "." + d.mid(2, 3) + "." + d.mid(5, 3) + "/" + d.mid(8, 4) + "-" + d.mid(12, 2);
}

// Pads on the left up to the width: 1234 with width 7 gives 0001234. Blank text stays blank
// instead of turning into zeros, and longer text is not cut.
QString comzeros(const QString& texto, int largura) {
    const QString t = texto.trimmed();
    return t.isEmpty() ? t : t.rightJustified(largura, '0');
}

bool sozeros(const QString& texto) {
    const QString t = texto.trimmed();
    return !t.isEmpty() && t.count('0') == t.size();
}

} // namespace

int itemdacontribuicao(int opcao) {
    // An option outside 0 to 4 is pulled to the nearest end, so -1 gives 5007 and 9 gives 5008
    // instead of reading past the array.
    return itens[std::clamp(opcao, 0, 4)];
}

QStringList opcoesdacontribuicao(Connection& conexao, int empregador) {
    QStringList nomes;
    for (int item : itens) {
        Dataset q(conexao);
        q.setSql("select pronom from pro where empreg=:emp and procod=:cod");
        q.setParam("emp", empregador);
        q.setParam("cod", item);
        q.open();
        // An item the employer does not have still adds an entry, its number as text, because
        // skipping it would shift the later names away from their option numbers.
        nomes << (q.isEmpty() ? QString::number(item) : q.field("pronom").asString().trimmed());
    }
    return nomes;
}

// Options 1 and 2 read a calculated item, 3 reads dmespm, and 4 has no base. Option 0 and unlisted
// values go on below the switch: if the company's empbcs is not zero the base is item 935,
// otherwise it is worked out from the wage columns of dme.
Money basedacontribuicao(Connection& c, const OpcoesDaContribuicao& o, int cod, int funpag, int funcon) {
    const auto doitem = [&](int item) {
        return valorde(c,
                       "select coalesce (calval, 0) as valor from cal where calemp=:emp and calcod=:cod "
                       "and calmac=:mac and calpro=:pro and calesp=:esp ",
                       [&](Dataset& q) {
                           q.setParam("emp", o.empresa);
                           q.setParam("cod", cod);
                           q.setParam("mac", o.mes);
                           q.setParam("pro", item);
                           q.setParam("esp", o.calculo);
                       });
    };
    switch (o.opcao) {
    case 1:
        return doitem(9046);
    case 2:
        return doitem(9036);
    case 3:
        return valorde(
            c,
            "select coalesce (dmespm, 0) as valor from dme where dmeemp=:emp and dmecod=:cod and dmemac=:mac",
            [&](Dataset& q) {
                q.setParam("emp", o.empresa);
                q.setParam("cod", cod);
                q.setParam("mac", o.mes);
            });
    case 4:
        return Money();
    default:
        break;
    }
    Dataset e(c);
    e.setSql("select empbcs from emp where empcod=:cod");
    e.setParam("cod", o.empresa);
    e.open();
    if (!e.isEmpty() && e.field("empbcs").asInteger() != 0) {
        // The month's accumulated item 935; a worker in complementary termination has it in rco.
        const QString tabela = funcon == 95 ? "rco" : "CAL";
        // Both ends of the date range receive this one date. For funcon 95 it is the first day of
        // the month of competencia, otherwise the report month as given.
        const QDate mes = funcon == 95 ? primeirodiadomes(o.competencia) : o.mes;
        return valorde(c,
                       "select coalesce (sum (calval), 0) as total from " + tabela +
                           " where calemp=:emp and calcod=:cod and calmac>=:mei and calmac<=:mef "
                           "and calpro=:pro and calesp=:esp ",
                       [&](Dataset& q) {
                           q.setParam("emp", o.empresa);
                           q.setParam("cod", cod);
                           q.setParam("mei", mes);
                           q.setParam("mef", mes);
                           q.setParam("pro", 935);
                           q.setParam("esp", o.calculo);
                       });
    }
    Dataset d(c);
    d.setSql("select dmesca, dmehpd, dmespm from dme where dmeemp=:emp and dmecod=:cod and dmemac=:mac");
    d.setParam("emp", o.empresa);
    d.setParam("cod", cod);
    d.setParam("mac", o.mes);
    d.open();
    if (d.isEmpty()) return Money();
    const Money sca = d.field("dmesca").asMoney();
    // dmesca comes first when it is above zero: with funpag other than 0 and 8 in dmehpd, a dmesca
    // of 10.00 gives 8 x 30 x 10.00 = 2400.00, and with funpag 0 it is the base as it stands.
    // Otherwise dmespm is used.
    if (sca > Money()) {
        // An hourly wage times the hours of a month of 30 days.
        if (funpag != 0) return (d.field("dmehpd").asMoney() * 30).mul(sca, Rounding::HalfUp);
        return sca;
    }
    return d.field("dmespm").asMoney().rounded(4, Rounding::HalfUp);
}

ListasDaContribuicao::ListasDaContribuicao(Connection& conexao)
    : centro(conexao), sindicatos(conexao), funcionarios(conexao), conexao_(conexao) {}

void ListasDaContribuicao::abrircentros() {
    fechar();
    centro.setSql("select pcccod, pccnom, pcccta from pcc where pccemp=:emp and pccniv=:niv order by pccnom");
    centro.setParam("emp", opcoes.plano);
    centro.setParam("niv", opcoes.nivel);
    centro.open();
}

void ListasDaContribuicao::abrirsindicatos() {
    funcionarios.close();
    sindicatos.close();
    // Without a current centre there is no account to filter by; both lower lists then stay
    // closed, which relacaodesindicatos tests with isOpen.
    if (!centro.isOpen() || centro.isEmpty()) return;
    sindicatos.setSql(
        "select * from sp_relacaosindicatos (:emp, :mac, :fin, :opc, :cta, :esp) order by sin_nom");
    sindicatos.setParam("emp", opcoes.empresa);
    sindicatos.setParam("mac", opcoes.mes);
    sindicatos.setParam("fin", ultimodiadomes(opcoes.mes));
    sindicatos.setParam("opc", opcoes.opcao);
    // The account goes with a trailing % here, while abrirfuncionarios passes it bare, because its
    // query uses starting with, which takes a plain prefix.
    sindicatos.setParam("cta", centro.field("pcccta").asString().trimmed() + "%");
    sindicatos.setParam("esp", opcoes.calculo);
    sindicatos.open();
}

void ListasDaContribuicao::abrirfuncionarios() {
    funcionarios.close();
    if (!sindicatos.isOpen() || sindicatos.isEmpty()) return;
    funcionarios.setSql(
        "select f.funemp, f.funcod, f.funnom, f.funpag, f.functp, f.funser, f.funcao, f.funcon, ");
    // The inner join on cal drops workers without the option's item in that month and calculation.
    // The join to dme is a left one, but the test on d.functa also drops workers with no dme row,
    // since a null fails it.
    funcionarios.sql()
        .add("(select numero from sp_mascaras (4, f.funpis)) as funpis, ")
        .add("c.calval from fun f ")
        .add("left join dme d on (d.dmeemp=f.funemp and d.dmecod=f.funcod and d.dmemac=:mac) ")
        .add("inner join cal c on (c.calemp=f.funemp and c.calcod=f.funcod and c.calmac=:mac and "
             "c.calesp=:esp ")
        .add("and c.calpro=:pro) ")
        .add("where f.funemp=:emp and f.ativo=1 and d.functa starting with :cta and f.funsin=:sin order by "
             "f.funnom ");
    funcionarios.setParam("mac", opcoes.mes);
    funcionarios.setParam("esp", opcoes.calculo);
    funcionarios.setParam("pro", itemdacontribuicao(opcoes.opcao));
    funcionarios.setParam("emp", opcoes.empresa);
    funcionarios.setParam("cta", centro.field("pcccta").asString().trimmed());
    funcionarios.setParam("sin", int(sindicatos.field("sin_cod").asInteger()));
    funcionarios.open();
    funcionarios.setDisplayFormat("CALVAL", ",0.00");
}

void ListasDaContribuicao::fechar() {
    funcionarios.close();
    sindicatos.close();
    centro.close();
}

int linhasdaduplicada(int n) {
    // 21 rows or fewer give 21. Above that, rounding decides: 31 / 21 is 1.48, so k is 1 and the
    // count stays 31; 32 / 21 is 1.52, so k is 2 and the list grows to 42.
    const int k = n <= 21 ? 1 : int(std::lround(double(n) / 21.0));
    return std::max(n, 21 * k);
}

std::unique_ptr<Tffrtlinhas> relacaodesindicatos(ListasDaContribuicao& l, int faixa, bool duplicada,
                                                 const QString& nomedaopcao, Connection* conexao) {
    const bool semBase = l.opcoes.opcao == 4;
    auto r = std::make_unique<Tffrtlinhas>("  CONTRIBUIÇÃO SINDICAL", QStringList{"", "", "", "", "", "", ""},
                                           false, conexao);
    r->nomedorelatorio = "RELAÇÃO DE FUNCIONÁRIOS - " + nomedaopcao;
    r->mesextenso = nomedomes(l.opcoes.mes).trimmed() + "/" + QString::number(l.opcoes.mes.year());
    const auto titulos = [&] {
        return linhadorelatorio("H", "Nome do Funcionário",
                                {{0, "Função"},
                                 {1, "Nº Ctps"},
                                 {2, "Série"},
                                 {3, semBase ? "" : "Pis"},
                                 {4, semBase ? "" : "Base"},
                                 {5, "Valor"}});
    };
    const int centroatual = l.centro.row(), sindicatoatual = l.sindicatos.row();
    // True while the centre's heading is still to be printed; the simple list puts it, with a page
    // break, before the first union that has workers.
    bool primeiro = true;
    const auto sindicato = [&](const QString& nomedocentro) {
        const Dataset& s = l.sindicatos;
        const QString cabecalho =
            s.field("sin_ces").asString().trimmed() + " - " + s.field("sin_nom").asString().trimmed();
        const QString cnpj = "Cnpj: " + cnpjdosindicato(s.field("sin_cgc").asString());
        struct Linha {
            QString nome, funcao, ctps, serie, pis;
            Money base, valor;
        };
        QList<Linha> linhas;
        const Dataset& f = l.funcionarios;
        for (int i = 0; f.isOpen() && i < f.recordCount(); ++i) {
            const auto campo = [&](const char* c) { return Field(&f, f.columnIndex(c), i); };
            linhas.append(
                {campo("funnom").asString().trimmed(), campo("funcao").asString().trimmed(),
                 campo("functp").asString().trimmed(), campo("funser").asString().trimmed(),
                 campo("funpis").asString().trimmed(),
                 basedacontribuicao(*conexao, l.opcoes, int(campo("funcod").asInteger()),
                                    int(campo("funpag").asInteger()), int(campo("funcon").asInteger())),
                 campo("calval").asMoney().rounded(4, Rounding::HalfUp)});
        }
        // Adding nothing here matters: the loop over the unions compares the number of lines to
        // learn whether this one printed.
        if (linhas.isEmpty()) return;
        if (!duplicada) {
            LinhaDoRelatorio c = linhadorelatorio("C", nomedocentro);
            c.novapagina = primeiro;
            if (primeiro) r->linhas << c;
            r->linhas << linhadorelatorio("C", cabecalho, {{4, cnpj}});
            r->linhas << titulos();
            Money bases, valores;
            for (const Linha& x : linhas) {
                valores += x.valor;
                if (x.base > Money()) bases += x.base;
                if (!(x.valor > Money())) continue;
                r->linhas << linhadorelatorio("D", x.nome,
                                              {{0, x.funcao},
                                               {1, comzeros(x.ctps, 7)},
                                               {2, comzeros(x.serie, 5)},
                                               {3, semBase ? QString() : x.pis},
                                               {4, x.base > Money() ? x.base.format(",0.00") : QString()},
                                               {5, x.valor.format(",0.00")}});
            }
            if (valores > Money())
                r->linhas << linhadorelatorio(
                    "T", "TOTAL",
                    {{4, bases.isZero() ? QString() : bases.format(",0.00")}, {5, valores.format(",0.00")}});
            return;
        }
        // Blank rows fill each copy to its 21 lines; each page holds the same 21 rows twice.
        const int total = linhasdaduplicada(int(linhas.size()));
        // Blank entries have an empty name, which the loop below uses to leave their amounts out;
        // being zero, those amounts do not change the totals.
        while (linhas.size() < total)
            linhas.append(Linha{});
        // mid stops at the end of the list: 42 rows make two pages of 21, while 31 rows make one
        // page of 21 and one of 10.
        for (int pagina = 0; pagina * 21 < linhas.size(); ++pagina) {
            const QList<Linha> parte = linhas.mid(pagina * 21, 21);
            for (int copia = 0; copia < 2; ++copia) {
                LinhaDoRelatorio c = linhadorelatorio("C", nomedocentro);
                // A page break before the first copy alone keeps the two copies on one page.
                c.novapagina = copia == 0;
                r->linhas << c;
                r->linhas << (copia == 0 ? linhadorelatorio("C", cabecalho, {{4, cnpj}})
                                         : linhadorelatorio("C", s.field("sin_nom").asString().trimmed()));
                r->linhas << titulos();
                // Declared inside the copy loop, so the total covers the rows of this page and not
                // the whole union.
                Money bases, valores;
                for (const Linha& x : parte) {
                    const bool vazia = x.nome.isEmpty();
                    bases += x.base;
                    valores += x.valor;
                    r->linhas << linhadorelatorio("D", x.nome,
                                                  {{0, x.funcao},
                                                   {1, sozeros(x.ctps) ? QString() : comzeros(x.ctps, 7)},
                                                   {2, sozeros(x.serie) ? QString() : comzeros(x.serie, 5)},
                                                   {3, sozeros(x.pis) ? QString() : x.pis},
                                                   {4, vazia ? QString() : x.base.format(",0.00")},
                                                   {5, vazia ? QString() : x.valor.format(",0.00")}});
                }
                r->linhas << linhadorelatorio("T", "TOTAL",
                                              {{4, bases.format(",0.00")}, {5, valores.format(",0.00")}});
            }
        }
    };
    const auto centro = [&](bool todos) {
        const QString nome = l.centro.field("pccnom").asString().trimmed();
        primeiro = true;
        // A single union is the one already selected. Reopening the union list here could lose
        // that selection, so just the workers are read again.
        if (!todos) {
            l.abrirfuncionarios();
            sindicato(nome);
            return;
        }
        l.abrirsindicatos();
        for (int s = 0; l.sindicatos.isOpen() && s < l.sindicatos.recordCount(); ++s) {
            l.sindicatos.setRow(s);
            l.abrirfuncionarios();
            const int antes = int(r->linhas.size());
            sindicato(nome);
            // Unions that added no lines leave the centre's heading pending for the next one.
            if (r->linhas.size() > antes) primeiro = false;
        }
    };
    if (faixa == 0) {
        for (int c = 0; l.centro.isOpen() && c < l.centro.recordCount(); ++c) {
            l.centro.setRow(c);
            centro(true);
        }
    } else {
        centro(faixa == 1);
    }
    // The order counts: each query filters by the row selected above it, so the centre is set
    // before the unions are opened, and the union before the workers. The bound check covers a
    // reopened union list that is shorter than before.
    if (l.centro.isOpen() && centroatual >= 0) {
        l.centro.setRow(centroatual);
        l.abrirsindicatos();
        if (l.sindicatos.isOpen() && sindicatoatual >= 0 && sindicatoatual < l.sindicatos.recordCount())
            l.sindicatos.setRow(sindicatoatual);
        l.abrirfuncionarios();
    }
    return r;
}
