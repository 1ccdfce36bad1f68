/*
 * Stores and reads a worker's PPP options, gathers the database rows the profile needs, and lays
 * them out as a printable document followed by a delivery receipt. Data goes one way:
 * lerdadosdoppp fills a DadosDoPpp with texts mostly formatted for print, the two report classes
 * turn it into bands and tables without touching the database, and documentodoppp renders both and
 * joins their pages. Empty lists of periods, factors and responsibles get a substitute line at
 * reading time, which the layout counts on to keep those sections on paper. No routine here starts
 * a transaction.
 */
#include "health/ppp/ppp_document.h"

#include "frame/data/dataset.h"
#include "frame/report/report_data.h"
#include "frame/routines/placeholder_routines.h"
#include "frame/routines/state_codes.h"
#include "health/ppp/ppp_worker.h"

#include <algorithm>

// The position in this list is the value stored in pppbrp: 0 is NA, 1 is BR, 2 is PDH. Reordering
// it would change what saved rows print.
const QStringList& opcoesbrpdh() {
    static const QStringList o = {"NA", "BR", "PDH"};
    return o;
}

// Returns whether the worker has a PPP row. opcoes may be null when that answer is enough; without
// a row it is left as the caller passed it, so its defaults survive.
bool lerppp(Connection& conexao, int estabelecimento, int funcod, OpcoesDoPpp* opcoes) {
    Dataset q(conexao);
    q.setSql("select * from PPP where pppemp=:emp and pppcod=:cod");
    q.setParam("emp", estabelecimento);
    q.setParam("cod", funcod);
    q.open();
    if (q.isEmpty()) return false;
    OpcoesDoPpp o;
    o.pppbrp = int(q.field("pppbrp").asInteger());
    o.ppprrv = q.field("ppprrv").asString().trimmed();
    const QDate emissao = q.field("pppemi").asDate();
    // 30/12/1899 is day zero of Delphi dates, so it is taken as no date and pppemi then keeps its
    // initial value.
    if (emissao.isValid() && emissao != QDate(1899, 12, 30)) o.pppemi = emissao;
    // The remarks are not trimmed, unlike the other texts, so their own spacing and line breaks
    // are kept.
    o.pppobs = q.field("pppobs").asString();
    o.pppte1 = q.field("pppte1").asString().trimmed();
    o.ppprg1 = q.field("ppprg1").asString().trimmed();
    o.pppte2 = q.field("pppte2").asString().trimmed();
    o.ppprg2 = q.field("ppprg2").asString().trimmed();
    if (opcoes) *opcoes = o;
    return true;
}

// A plain insert, so it is for a worker who has no row yet; gravarppp covers both cases. The 0
// prints as NA through opcoesbrpdh, and the remarks and witnesses are left out of the new row.
void criarppp(Connection& conexao, int estabelecimento, int funcod, const QDate& emissao) {
    Dataset q(conexao);
    q.sql().add("insert into PPP (pppemp, pppcod, pppemi, pppbrp, ppprrv) ").add("values (:emp, :cod, :emi, :brp, :rrv) ");
    q.setParam("emp", estabelecimento);
    q.setParam("cod", funcod);
    q.setParam("emi", emissao);
    q.setParam("brp", 0);
    q.setParam("rrv", "NA");
    q.exec();
}

void gravarppp(Connection& conexao, int estabelecimento, int funcod, const OpcoesDoPpp& o) {
    Dataset q(conexao);
    // Firebird's update or insert decides by the matching pair: a row with the same establishment
    // and worker is rewritten, otherwise one is created. criarppp therefore need not have run
    // before.
    q.sql()
        .add("update or insert into PPP (pppemp, pppcod, pppbrp, ppprrv, pppemi, pppobs, pppte1, ")
        .add("ppprg1, pppte2, ppprg2) values ")
        .add("(:emp, :cod, :brp, :rrv, :emi, :obs, :te1, :rg1, :te2, :rg2) ")
        .add("matching (pppemp, pppcod) ");
    q.setParam("emp", estabelecimento);
    q.setParam("cod", funcod);
    q.setParam("brp", o.pppbrp);
    // A blank regime is saved as NA, the value criarppp starts with, so the printed field is not
    // left empty.
    q.setParam("rrv", o.ppprrv.trimmed().isEmpty() ? QString("NA") : o.ppprrv.trimmed());
    q.setParam("emi", o.pppemi);
    q.setParam("obs", o.pppobs);
    q.setParam("te1", o.pppte1);
    q.setParam("rg1", o.ppprg1);
    q.setParam("te2", o.pppte2);
    q.setParam("rg2", o.ppprg2);
    q.exec();
}

// Cuts by position, so it expects eleven bare digits: 12345678901 becomes 123.45678.90-1. Blank
// input stays empty instead of printing lone separators.
QString nitdoppp(const QString& nit) {
    const QString n = nit.trimmed();
    if (n.isEmpty()) return {};
    return n.mid(0, 3) + "." + n.mid(3, 5) + "." + n.mid(8, 2) + "-" + n.mid(10, 1);
}

QString inscricaodoppp(const QString& inscricao, int tipo) {
    const QString n = inscricao.trimmed();
    if (n.isEmpty()) return {};
    if (tipo == 1) return n.mid(0, 2) + "." + n.mid(2, 3) + "." + n.mid(5, 3) + "." + n.mid(8, 3) + "-" + n.mid(11, 1);
    return n.mid(0, 2) + "." + n.mid(2, 3) + "." + n.mid(5, 3) + "/" + n.mid(8, 4) + "-" + n.mid(12, 2);
}

QString conselhodoppp(const QString& registro) {
    const QString r = registro.trimmed();
    // An empty registration is returned before the padding, which would turn it into nine zeros.
    // One longer than nine characters does not fit the mask and is printed as typed.
    if (r.isEmpty() || r.size() > 9) return r;
    // 12345 is padded to 000012345 and comes out as 0000123/45.
    const QString nove = r.rightJustified(9, '0');
    return nove.left(7) + "/" + nove.right(2);
}

// Positional like nitdoppp: 12345678901 becomes 123.456.789-01, and blank input stays empty.
QString cpfdoppp(const QString& cpf) {
    const QString c = cpf.trimmed();
    if (c.isEmpty()) return {};
    return c.mid(0, 3) + "." + c.mid(3, 3) + "." + c.mid(6, 3) + "-" + c.mid(9, 2);
}

// The code is the index, 0 to 8; value() returns an empty text for a code outside that range
// instead of failing.
QString tipoderisco(int rfrtip) {
    static const QStringList t = {"Fis", "Qui", "Bio", "Erg", "Mec", "Per", "Pen", "Ass", "Aus"};
    return t.value(rfrtip);
}

// Estimates a risk line's height from the text lengths in characters, starting at 58 and adding 15
// for each step needed to bring the longest text down to 80. With a factor of 130, a technique of
// 40 and an intensity of 20, 130 falls to 105 and then 80, two steps, giving 88.
int alturadofator(int fator, int intensidade, int tecnica, int anterior) {
    // A line with neither factor nor technique repeats the height of the line before it, whatever
    // its intensity holds.
    if (fator == 0 && tecnica == 0) return anterior;
    int m = std::max(fator, tecnica);
    int passo = 25;
    // The intensity counts double against the other two texts and, when it wins, is consumed in
    // steps of 30. An intensity of 70 against a factor of 100 starts at 140, goes to 110 and 80,
    // and gives 88.
    if (m < 2 * intensidade) {
        m = 2 * intensidade;
        passo = 30;
    }
    int altura = 58;
    while (m > 80) {
        m -= passo;
        altura += 15;
    }
    return altura;
}

namespace {

// Printed where a stored row has no date. It is not an empty text, so the later isEmpty tests
// treat it like a date.
const QString kDataEmBranco = "___/___/_____";

// Gives an empty text both for an invalid date and for the 30/12/1899 zero date, so callers have
// one case to test.
QString data(const Field& f) {
    const QDate d = f.asDate();
    return d.isValid() && d != QDate(1899, 12, 30) ? d.toString("dd/MM/yyyy") : QString();
}
QString dataoubranco(const Field& f) {
    const QString d = data(f);
    return d.isEmpty() ? kDataEmBranco : d;
}

// Reads one list of responsibles of a cost centre, already in print form. Both dates come out
// filled, with a date or with the blank mark, so an empty end marks the substitute line that
// lerdadosdoppp adds.
QList<ResponsavelDoPpp> responsaveis(Connection& conexao, int estabelecimento, int centro, int tipo) {
    Dataset q(conexao);
    q.setSql("select * from REP where repemp=:emp and reppcc=:pcc and reptip=:tip order by repdin, repnom ");
    q.setParam("emp", estabelecimento);
    q.setParam("pcc", centro);
    q.setParam("tip", tipo);
    q.open();
    QList<ResponsavelDoPpp> r;
    for (q.first(); !q.eof(); q.next())
        r << ResponsavelDoPpp{dataoubranco(q.field("repdin")), dataoubranco(q.field("repdte")),
                              nitdoppp(q.field("repnit").asString()), conselhodoppp(q.field("reprcc").asString()),
                              q.field("repnom").asString().trimmed()};
    return r;
}

} // namespace

// Collects everything the two reports print. From trabalhador it takes just funcod and funpcc; the
// personal data is read again from FUN. The admission date must be read before the lists, because
// their substitute lines start with it.
DadosDoPpp lerdadosdoppp(Connection& conexao, int empregador, int estabelecimento, int plano,
                         const TrabalhadorPpp& trabalhador) {
    DadosDoPpp d;
    const int funcod = trabalhador.funcod;
    {
        Dataset q(conexao);
        q.sql()
            .add("select funemp, funcod, funnom, funpis, funufc, funnct, functp, funser, ")
            .add("funsex, funadm, funcpf from FUN where funemp=:emp and funcod=:cod");
        q.setParam("emp", estabelecimento);
        q.setParam("cod", funcod);
        q.open();
        d.funnom = q.field("funnom").asString().trimmed();
        d.funpis = q.field("funpis").asString().trimmed();
        d.funcpf = q.field("funcpf").asString().trimmed();
        d.funnct = data(q.field("funnct"));
        d.functp = q.field("functp").asString().trimmed();
        d.funser = q.field("funser").asString().trimmed();
        d.funsex = int(q.field("funsex").asInteger());
        d.funadm = data(q.field("funadm"));
        // A null state is kept apart from a stored 0, which goes through siglauf like the other
        // codes.
        d.uf = q.field("funufc").isNull() ? QString() : siglauf(int(q.field("funufc").asInteger()));
    }
    {
        Dataset q(conexao);
        q.setSql("select empnom, empeco, empcgm, emptip, empcnf from emp where empcod=:emp ");
        q.setParam("emp", estabelecimento);
        q.open();
        d.empnom = q.field("empnom").asString().trimmed();
        d.empcgm = q.field("empcgm").asString().trimmed();
        d.empcnf = q.field("empcnf").asString().trimmed();
        d.emptip = int(q.field("emptip").asInteger());
    }
    // The result is not needed: with no PPP row d.opcoes keeps its defaults and the document can
    // still be built.
    lerppp(conexao, estabelecimento, funcod, &d.opcoes);
    {
        Dataset q(conexao);
        q.setSql("select * from CAT where empreg=:reg and empcod=:emp and funcod=:cod and ativo=1 order by dataac ");
        q.setParam("reg", empregador);
        q.setParam("emp", estabelecimento);
        q.setParam("cod", funcod);
        q.open();
        for (q.first(); !q.eof(); q.next())
            d.cats << CatDoPpp{data(q.field("dataem")), q.field("catnum").asString().trimmed()};
    }
    // Reads lte for both sections, since one table holds the activity periods (opcaoc 0) and the
    // risk factors (opcaoc 1). The periodos flag must agree with opcao, as it decides which
    // columns are copied; the fields of the other kind stay empty.
    const auto ler = [&](int opcao, QList<PeriodoDoPpp>& linhas, bool periodos) {
        Dataset q(conexao);
        q.sql()
            .add("select * from lte where empreg=:emp and lotemp=:est and lotfun=:cod and opcaoc=:opc and ativo=1 ")
            .add("order by lotdin ");
        q.setParam("emp", empregador);
        q.setParam("est", estabelecimento);
        q.setParam("cod", funcod);
        q.setParam("opc", opcao);
        q.open();
        for (q.first(); !q.eof(); q.next()) {
            PeriodoDoPpp p;
            p.inicio = dataoubranco(q.field("lotdin"));
            p.fim = dataoubranco(q.field("lotdte"));
            if (periodos) {
                const int tipo = int(q.field("lottip").asInteger());
                QString inscricao = q.field("lotcgc").asString().trimmed();
                // The registration typed in the period wins and is formatted by the period's own
                // type. When it is blank, the cost centre's registration is used with the cost
                // centre's type, and a centre not found leaves the cell empty.
                if (!inscricao.isEmpty())
                    p.inscricao = inscricaodoppp(inscricao, tipo);
                else {
                    Dataset c(conexao);
                    c.setSql("select pccnom, pcccta, tommat, tomcad from pcc where pccemp=:emp and pcccod=:cod");
                    // Cost centres are looked up under plano, not under the establishment used for
                    // the period itself.
                    c.setParam("emp", plano);
                    c.setParam("cod", q.field("lotpcc").asInteger());
                    c.open();
                    if (!c.isEmpty())
                        p.inscricao = inscricaodoppp(c.field("tommat").asString(), int(c.field("tomcad").asInteger()));
                }
                p.setor = q.field("lotset").asString().trimmed();
                p.cargo = q.field("lotcan").asString().trimmed();
                p.funcao = q.field("lotfnc").asString().trimmed();
                p.cbo = q.field("lotcbo").asString().trimmed();
                // Padded to two digits, so 4 prints as 04.
                p.exposicao = QString::number(q.field("lotexp").asInteger()).rightJustified(2, '0');
                p.atividades = q.field("atides").asString().trimmed();
            } else {
                p.tipo = tipoderisco(int(q.field("rfrtip").asInteger()));
                p.fator = q.field("rfrfat").asString().trimmed();
                p.intensidade = q.field("rfrico").asString().trimmed();
                p.tecnica = q.field("rfrtut").asString().trimmed();
                p.epc = q.field("rfrepc").asInteger() == 1 ? "SIM" : "NÃO";
                p.epi = q.field("rfrepi").asInteger() == 1 ? "SIM" : "NÃO";
                p.ca = q.field("rfrcep").asString().trimmed();
                // These columns follow the order of the five statements in section 15.9, because
                // the index alone links an answer to its statement.
                const char* colunas[] = {"medpro", "cndfun", "przval", "pertrc", "higien"};
                for (int i = 0; i < 5; ++i)
                    if (q.field(colunas[i]).asInteger() != 1) d.requisitos[i] = "N";
            }
            linhas << p;
        }
        // A section without rows gets one line starting at the admission date, or at the blank
        // mark if that is unknown. Its end stays empty, which later suppresses the word between
        // the two dates.
        if (linhas.isEmpty()) {
            PeriodoDoPpp p;
            p.inicio = d.funadm.isEmpty() ? kDataEmBranco : d.funadm;
            linhas << p;
        }
    };
    // Filled before the risk factors are read, because that reading only changes answers to N and
    // writes to them by index.
    d.requisitos = QStringList(5, "S");
    ler(0, d.periodos, true);
    ler(1, d.fatores, false);
    // Each stored type is paired with the list it fills: 1 the environmental records, 2 the
    // biological monitoring, 0 the company. The pointers let one loop write into the three
    // members.
    for (auto [tipo, lista] : {std::pair{1, &d.ambientais}, std::pair{2, &d.biologicos}, std::pair{0, &d.empresa}}) {
        *lista = responsaveis(conexao, estabelecimento, trabalhador.funpcc, tipo);
        if (lista->isEmpty()) {
            ResponsavelDoPpp r;
            // The two technical lists start their substitute line at the admission date. The
            // company's stays blank, so section IV is still printed once with room for the data.
            if (tipo != 0) r.inicio = d.funadm;
            *lista << r;
        }
    }
    return d;
}

// Fills a fixed sentence whose placeholders are plain words, such as nomedaempresa. A key must be
// spelt the same in the sentence and in its call, and must not turn up elsewhere in the wording.
QString textodorecibo(const DadosDoPpp& d) {
    QStringList texto = {
        "Eu, nomedofuncionario, portador do Cpf Nº numerodocpf, Carteira de Trabalho Nº numerodactps, Série "
        "seriedactps, declaro para todos os fins previstos em Lei que recebí da empresa nomedaempresa, inscrita no "
        "cnpjcei sob Nº numerodocnpj, meu perfil profissiográfico previdenciário de acôrdo com a Lei 8.213 datada de "
        "24/07/1991, artigo 58, e regulamentada pela Instrução Normativa INSS/DC Nº 84 de 17/12/2002, artigo 148, com "
        "redação da Instrução Normativa INSS/DC Nº 90 de 16/06/2003 (Diário Oficial da União de 18/06/2003)."};
    // Indexed by emptip: 0 Cnpj, 1 Cei, 2 Cpf. A type outside these leaves the word out of the
    // sentence.
    static const QStringList tipos = {"Cnpj", "Cei", "Cpf"};
    substituirmemo("numerodocpf", cpfdoppp(d.funcpf), texto);
    substituirmemo("nomedaempresa", d.empnom, texto);
    substituirmemo("cnpjcei", tipos.value(d.emptip), texto);
    // The company's number goes in as stored, whereas the worker's CPF is formatted first.
    substituirmemo("numerodocnpj", d.empcgm, texto);
    substituirmemo("nomedofuncionario", d.funnom, texto);
    substituirmemo("numerodactps", d.functp, texto);
    substituirmemo("seriedactps", d.funser, texto);
    return texto.join('\n');
}

namespace {

QFont fonte(int tamanho, bool negrito = false) {
    return reportFont("Arial", tamanho, negrito);
}

// A row of bordered cells: each cell its caption over its value, or a title alone.
struct Celula {
    // Position and width across the band; the vertical measures are shared by the row and passed
    // to celulas.
    qreal x, w;
    QString titulo;
    QString coluna; // the value's column; empty for a title cell
};

// Draws one row of adjoining cells in two styles. With valores the caption is a small line at the
// top and the column's value sits under it; without it the caption is bold, fills the cell and no
// value is bound.
void celulas(ReportBand& b, qreal y, qreal altura, const QList<Celula>& cs, bool valores = true) {
    for (const Celula& c : cs) {
        b.box(QRectF(c.x, y, c.w, altura), 0.6);
        if (!c.titulo.isEmpty())
            b.label(QRectF(c.x + 2, y + 1, c.w - 4, valores ? 11 : altura - 2), c.titulo)
                .withFont(fonte(valores ? 8 : 8, !valores))
                .wrapped();
        // The value starts 12 below the top edge to clear the 11-high caption. In a row of 30 it
        // gets 17, ending 1 short of the lower border.
        if (valores && !c.coluna.isEmpty())
            b.field(QRectF(c.x + 3, y + 12, c.w - 6, altura - 13), c.coluna).withFont(fonte(10));
    }
}

void titulodesecao(ReportBand& b, qreal y, qreal w, const QString& texto) {
    b.box(QRectF(0, y, w, 16), 0.8);
    b.label(QRectF(4, y, w - 8, 16), texto).withFont(fonte(10, true));
}

// Cells are matched to columns by position, so each row must list its values in the order of
// colunas.
std::shared_ptr<TableSource> tabela(const QStringList& colunas, const QList<QStringList>& linhas) {
    auto t = std::make_shared<TableSource>(colunas);
    for (const QStringList& l : linhas)
        t->addRow(l);
    return t;
}

// The supplier ignores the parent row and hands back the same table. That suits the single-row
// main level used here, where each section belongs to the document and not to a particular row.
// The captured shared pointer keeps the table alive after the constructor ends.
ReportLevel& sublevel(ReportLevel& acima, std::shared_ptr<TableSource> linhas) {
    return acima.addSubLevel([linhas](const ReportRow&) { return linhas; });
}

// A list of responsibles: its section title and column titles, then one line each.
void secaoderesponsaveis(ReportLevel& acima, qreal w, const QString& titulo, const QString& numero,
                         const QList<ResponsavelDoPpp>& lista) {
    QList<QStringList> linhas;
    // The substitute line has no end and prints its start alone. A stored row without an end date
    // prints the start, the word a and the blank mark.
    for (const ResponsavelDoPpp& r : lista)
        linhas << QStringList{r.fim.isEmpty() ? r.inicio : r.inicio + " a " + r.fim, r.nit, r.conselho, r.nome};
    ReportLevel& n = sublevel(acima, tabela({"periodo", "nit", "conselho", "nome"}, linhas));
    n.header = ReportBand(BandKind::ColumnHeader, 42);
    titulodesecao(n.header, 4, w, titulo);
    // Left edges of the four columns; each ends where the next begins and the last runs to w.
    // Header and detail use the same edges, so their borders line up.
    const QList<qreal> xs = {0, 160, 260, 420};
    const QStringList ts = {numero + ".1 - Período", numero + ".2 - NIT", numero + ".3 - Registro Conselho de Classe",
                            numero + ".4 - Nome do Profissional Legalmente Habilitado"};
    for (int i = 0; i < 4; ++i) {
        const qreal fim = i == 3 ? w : xs[i + 1];
        n.header.box(QRectF(xs[i], 20, fim - xs[i], 22), 0.6);
        n.header.label(QRectF(xs[i] + 2, 20, fim - xs[i] - 4, 22), ts[i]).withFont(fonte(8, true)).wrapped();
    }
    n.detail = ReportBand(BandKind::Detail, 18);
    const QStringList cs = {"periodo", "nit", "conselho", "nome"};
    for (int i = 0; i < 4; ++i) {
        const qreal fim = i == 3 ? w : xs[i + 1];
        n.detail.box(QRectF(xs[i], 0, fim - xs[i], 18), 0.6);
        n.detail.field(QRectF(xs[i] + 3, 0, fim - xs[i] - 6, 18), cs[i]).withFont(fonte(9));
    }
}

} // namespace

// Builds the whole layout up front. The main level has one row, the worker with section I, and the
// other sections are sub levels added to it in the order of the form. The columns are fixed up to
// 630 and the last one takes the rest, so the content width must stay above that.
Tffrtppp::Tffrtppp(const DadosDoPpp& d) {
    setTitle("  PERFIL PROFISSIOGRAFICO PREVIDÊNCIÁRIO - PPP");
    // The margins are set before contentWidth() is read, since the positions below are derived
    // from w.
    page.leftMargin = page.rightMargin = 28;
    const qreal w = page.contentWidth();
    pageHeader = ReportBand(BandKind::PageHeader, 30);
    pageHeader.label(QRectF(0, 0, w, 24), "PERFIL PROFISSIOGRÁFICO PREVIDENCIÁRIO - PPP")
        .withFont(fonte(14, true))
        .aligned(Qt::AlignCenter);
    pageHeader.systemInfo(QRectF(w - 110, 0, 70, 24), SystemInfoKind::PageNumber, "Página:   ")
        .withFont(fonte(8))
        .aligned(Qt::AlignRight | Qt::AlignVCenter);
    // The total is left as a page item to be resolved later: documentodoppp replaces it with the
    // number of pages of this report alone.
    pageHeader.systemInfo(QRectF(w - 40, 0, 40, 24), SystemInfoKind::LastPageNumber, "/  ").withFont(fonte(8));

    // Section I: the worker's row.
    const QStringList colunas = {"empcgm", "empnom", "empcnf", "funnom", "brpdh", "nit",
                                 "funnct", "sexo",   "ctps",   "funadm", "regime"};
    const QString ctps = d.functp + " - " + d.funser + "/" + d.uf;
    // The values follow colunas by position. A pppbrp outside 0 to 2 prints blank, and a funsex
    // other than 1 prints as M.
    setSource(tabela(colunas, {{d.empcgm, d.empnom, d.empcnf, d.funnom, opcoesbrpdh().value(d.opcoes.pppbrp),
                                nitdoppp(d.funpis), d.funnct, d.funsex == 1 ? "F" : "M", ctps, d.funadm,
                                d.opcoes.ppprrv}}));
    // The 20 of the section title plus three rows of 30, which is why the rows below start at 20,
    // 50 and 80.
    data.detail = ReportBand(BandKind::Detail, 20 + 3 * 30);
    ReportBand& s1 = data.detail;
    titulodesecao(s1, 0, w, "I - SEÇÃO DE DADOS ADMINISTRATIVOS");
    celulas(s1, 20, 30,
            {{0, 200, "1 - CNPJ do Domícilio Tributário/CEI", "empcgm"},
             {200, w - 300, "2 - Nome Empresarial", "empnom"},
             {w - 100, 100, "3 - CNAE", "empcnf"}});
    celulas(s1, 50, 30,
            {{0, w - 240, "4 - Nome do Trabalhador", "funnom"},
             {w - 240, 90, "5 - BR / PDH", "brpdh"},
             {w - 150, 150, "6 - NIT", "nit"}});
    celulas(s1, 80, 30,
            {{0, 130, "7 - Data do Nascimento", "funnct"},
             {130, 90, "8 - Sexo (F/M)", "sexo"},
             {220, 200, "9 - CTPS (Nº Série e UF)", "ctps"},
             {420, 130, "10 - Data de Admissão", "funadm"},
             {550, w - 550, "11 - Regime Revezamento", "regime"}});

    // 12: the worker's active communications.
    QList<QStringList> cats;
    for (const CatDoPpp& c : d.cats)
        cats << QStringList{c.dataem, c.catnum};
    // lerdadosdoppp adds no substitute line for these, so a worker without communications gets his
    // blank row here and the table still shows one boxed line.
    if (cats.isEmpty()) cats << QStringList{QString(), QString()};
    ReportLevel& n12 = sublevel(data, tabela({"dataem", "catnum"}, cats));
    n12.header = ReportBand(BandKind::ColumnHeader, 40);
    titulodesecao(n12.header, 4, w, "12 CAT REGISTRADA");
    celulas(n12.header, 20, 20, {{0, w / 2, "12.1 - Data do Registro", ""}, {w / 2, w / 2, "12.2 - Número da CAT", ""}},
            false);
    n12.detail = ReportBand(BandKind::Detail, 18);
    n12.detail.box(QRectF(0, 0, w / 2, 18), 0.6);
    n12.detail.box(QRectF(w / 2, 0, w / 2, 18), 0.6);
    n12.detail.field(QRectF(3, 0, w / 2 - 6, 18), "dataem").withFont(fonte(9));
    n12.detail.field(QRectF(w / 2 + 3, 0, w / 2 - 6, 18), "catnum").withFont(fonte(9));

    // 13: the activity periods.
    QList<QStringList> periodos;
    // The last value is the word printed between start and end. It is left out when the end is
    // empty, as in the substitute line; a period still open carries the blank mark as its end and
    // keeps the word.
    for (const PeriodoDoPpp& p : d.periodos)
        periodos << QStringList{p.inicio,  p.fim, p.inscricao, p.setor, p.cargo, p.funcao, p.cbo, p.exposicao,
                                p.atividades, p.fim.isEmpty() ? QString() : "a"};
    // This order must match the rows built above, and sections 13 and 14 both rely on it.
    const QStringList colunasdosperiodos = {"inicio", "fim",  "inscricao", "setor",      "cargo",
                                            "funcao", "cbo",  "exposicao", "atividades", "a"};
    ReportLevel& n13 = sublevel(data, tabela(colunasdosperiodos, periodos));
    n13.header = ReportBand(BandKind::ColumnHeader, 40);
    titulodesecao(n13.header, 4, w, "13 LOTAÇÃO E ATRIBUIÇÃO");
    // Left edges of the seven columns. This list, the captions and the bound columns are read with
    // the same index, so a new column has to go into the three of them.
    const QList<qreal> x13 = {0, 80, 190, 310, 440, 570, 630};
    const QStringList t13 = {"13.1 - Período", "13.2 - CNPJ / CEI", "13.3 - Setor", "13.4 - Cargo",
                             "13.5 - Função",  "13.6 CBO",          "13.7 GFIP"};
    const QStringList c13 = {"", "inscricao", "setor", "cargo", "funcao", "cbo", "exposicao"};
    n13.detail = ReportBand(BandKind::Detail, 40);
    for (int i = 0; i < 7; ++i) {
        const qreal fim = i == 6 ? w : x13[i + 1];
        n13.header.box(QRectF(x13[i], 20, fim - x13[i], 20), 0.6);
        n13.header.label(QRectF(x13[i] + 2, 20, fim - x13[i] - 4, 20), t13[i]).withFont(fonte(8, true)).wrapped();
        // Box and text are both marked as stretching, so a long text that makes the row taller
        // keeps its borders.
        n13.detail.box(QRectF(x13[i], 0, fim - x13[i], 40), 0.6).stretching();
        // The first column has no single field; its start, joining word and end are placed one
        // under the other after the loop.
        if (i > 0)
            n13.detail.field(QRectF(x13[i] + 3, 2, fim - x13[i] - 6, 36), c13[i]).withFont(fonte(9)).stretching();
    }
    n13.detail.field(QRectF(3, 1, 74, 12), "inicio").withFont(fonte(8));
    n13.detail.field(QRectF(3, 13, 74, 12), "a").withFont(fonte(8)).aligned(Qt::AlignCenter);
    n13.detail.field(QRectF(3, 25, 74, 12), "fim").withFont(fonte(8));

    // 14: the same periods with their description of activities.
    ReportLevel& n14 = sublevel(data, tabela(colunasdosperiodos, periodos));
    n14.header = ReportBand(BandKind::ColumnHeader, 40);
    titulodesecao(n14.header, 4, w, "14 PROFISSIOGRAFIA");
    celulas(n14.header, 20, 20, {{0, 80, "14.1 - Período", ""}, {80, w - 80, "14.2 - Descrição das Atividades", ""}},
            false);
    n14.detail = ReportBand(BandKind::Detail, 40);
    n14.detail.box(QRectF(0, 0, 80, 40), 0.6).stretching();
    n14.detail.box(QRectF(80, 0, w - 80, 40), 0.6).stretching();
    n14.detail.field(QRectF(3, 1, 74, 12), "inicio").withFont(fonte(8));
    n14.detail.field(QRectF(3, 13, 74, 12), "a").withFont(fonte(8)).aligned(Qt::AlignCenter);
    n14.detail.field(QRectF(3, 25, 74, 12), "fim").withFont(fonte(8));
    n14.detail.field(QRectF(84, 2, w - 88, 36), "atividades")
        .withFont(fonte(9))
        .aligned(Qt::AlignJustify | Qt::AlignTop)
        .stretching();

    // 15: the risk factors, each line as high as the row-height rule says.
    QList<QStringList> fatores;
    // Starts at the minimum height and is carried from line to line, so a line without factor and
    // technique takes the height of the one before. For the substitute line of a worker without
    // factors that is 58.
    int altura = 58;
    for (const PeriodoDoPpp& p : d.fatores) {
        altura = alturadofator(int(p.fator.size()), int(p.intensidade.size()), int(p.tecnica.size()), altura);
        // The height travels with the row as a text column that is not printed; the detail band
        // reads it back.
        fatores << QStringList{p.inicio, p.fim, p.tipo, p.fator, p.intensidade, p.tecnica, p.epc, p.epi, p.ca,
                               QString::number(altura), p.fim.isEmpty() ? QString() : "a"};
    }
    ReportLevel& n15 = sublevel(
        data, tabela({"inicio", "fim", "tipo", "fator", "intensidade", "tecnica", "epc", "epi", "ca", "altura", "a"},
                     fatores));
    // Two titles at 4 and 22 and captions from 40 to 68, because section II opens with this table
    // and has no level of its own.
    n15.header = ReportBand(BandKind::ColumnHeader, 68);
    titulodesecao(n15.header, 4, w, "II SEÇÃO DE REGISTROS AMBIENTAIS");
    titulodesecao(n15.header, 22, w, "15 EXPOSIÇÃO A FATORES DE RISCO");
    const QList<qreal> x15 = {0, 80, 120, 290, 390, 530, 580, 630};
    const QStringList t15 = {"15.1 - Período",        "15.2\nTipo",          "15.3 - Fator\nde Risco",
                             "15.4 - Intensidade\nConcentração", "15.5 - Técnica\nUtilizada",
                             "15.6 - EPC\nEficaz (S/N)", "15.7 - EPI\nEficaz (S/N)", "15.8\nCA EPI"};
    const QStringList c15 = {"", "tipo", "fator", "intensidade", "tecnica", "epc", "epi", "ca"};
    n15.detail = ReportBand(BandKind::Detail, 58);
    // Replaces the band's 58 for each row with the height computed above, so the altura column
    // must hold a number for every row.
    n15.detail.heightFor = [](const ReportRow& r) { return r.value("altura").toDouble(); };
    for (int i = 0; i < 8; ++i) {
        const qreal fim = i == 7 ? w : x15[i + 1];
        n15.header.box(QRectF(x15[i], 40, fim - x15[i], 28), 0.6);
        n15.header.label(QRectF(x15[i] + 2, 40, fim - x15[i] - 4, 28), t15[i]).withFont(fonte(7, true)).wrapped();
        n15.detail.box(QRectF(x15[i], 0, fim - x15[i], 58), 0.6).stretching();
        // As in section 13, the period column is skipped here and filled by the three fields after
        // the loop.
        if (i > 0)
            n15.detail.field(QRectF(x15[i] + 2, 2, fim - x15[i] - 4, 54), c15[i])
                .withFont(fonte(7))
                .aligned(Qt::AlignLeft | Qt::AlignTop)
                .wrapped();
    }
    n15.detail.field(QRectF(3, 1, 74, 12), "inicio").withFont(fonte(8));
    n15.detail.field(QRectF(3, 13, 74, 12), "a").withFont(fonte(8)).aligned(Qt::AlignCenter);
    n15.detail.field(QRectF(3, 25, 74, 12), "fim").withFont(fonte(8));

    // 15.9: the five statements, each answered by the stored checks of the listed factors.
    const QStringList afirmacoes = {
        "Foi tentada a implementação de medidas de proteção coletiva, de caráter administrativo ou de organização do "
        "trabalho, optando-se pelo EPI\npor inviabilidade técnica, insuficiência ou interinidade, ou ainda em caráter "
        "complementar ou emergencial",
        "Foram observadas as condições de funcionamento e do uso ininterrupto do EPI ao longo do tempo, conforme "
        "especificação técnica do\nfabricante, ajustada às condições de campo.",
        "Foi observado o prazo de validade, conforme Certificado de Aprovação - CA do MTE.",
        "Foi observada a periodicidade de troca definida pelos programas ambientais comprovada mediante recibo "
        "assinado pelo usuário em época própria.",
        "Foi observada a higienização."};
    QList<QStringList> requisitos;
    // Statement and answer are joined by index, so the order of afirmacoes must stay that of the
    // checks read in lerdadosdoppp. An answer list that is too short counts as S.
    for (int i = 0; i < 5; ++i)
        requisitos << QStringList{afirmacoes[i], d.requisitos.value(i, "S")};
    ReportLevel& n159 = sublevel(data, tabela({"afirmacao", "resposta"}, requisitos));
    n159.header = ReportBand(BandKind::ColumnHeader, 24);
    n159.header.box(QRectF(0, 4, w - 50, 20), 0.6);
    n159.header.label(QRectF(3, 4, w - 56, 20),
                      "15.9 Atendimento aos requisitos das NR-06 e NR-09 do MTE pelos EPI informados")
        .withFont(fonte(8, true));
    n159.header.box(QRectF(w - 50, 4, 50, 20), 0.6);
    n159.header.label(QRectF(w - 50, 4, 50, 20), "(S/N)").withFont(fonte(8, true)).aligned(Qt::AlignCenter);
    n159.detail = ReportBand(BandKind::Detail, 16);
    n159.detail.box(QRectF(0, 0, w - 50, 16), 0.6).stretching();
    n159.detail.box(QRectF(w - 50, 0, 50, 16), 0.6).stretching();
    n159.detail.field(QRectF(3, 1, w - 56, 14), "afirmacao").withFont(fonte(7)).stretching();
    n159.detail.field(QRectF(w - 50, 0, 50, 16), "resposta").withFont(fonte(9)).aligned(Qt::AlignCenter);

    // The number given is put before each caption, producing 16.1 to 16.4 here and 18.1 to 18.4
    // for the biological monitoring.
    secaoderesponsaveis(data, w, "16 RESPONSÁVEL PELOS REGISTROS AMBIENTAIS", "16", d.ambientais);

    // Section III: the exams are not printed, as the medical ethics resolution says.
    ReportLevel& n17 = sublevel(data, tabela({"exames"}, {{QString()}}));
    // The table has a single empty row so that this fixed band is printed once. Its height covers
    // the two titles, the captions from 40 to 60 and the box of 90 under them.
    n17.detail = ReportBand(BandKind::Detail, 150);
    titulodesecao(n17.detail, 4, w, "III SEÇÃO DE RESULTADOS DE MONITORAÇÃO BIOLÓGICA");
    titulodesecao(n17.detail, 22, w, "17 EXAMES MÉDICOS CLÍNICOS E COMPLEMENTARES (Quadros I e II, da NR-07)");
    celulas(n17.detail, 40, 20,
            {{0, 90, "17.1 - Data", ""},
             {90, 90, "17.2  Tipo", ""},
             {180, 150, "17.3 - Natureza", ""},
             {330, 120, "17.4 - Exame (R/S)", ""},
             {450, w - 450, "17.5 - Indicação de Resultados", ""}},
            false);
    n17.detail.box(QRectF(0, 60, w, 90), 0.6);
    n17.detail.label(QRectF(4, 62, w - 8, 86),
                     "Não deve ser preenchido conforme Resolução 1.715/2004 que regulamenta o procedimento ético-médico "
                     "relacionado ao Perfil Profissiográfico Previdenciário (PPP).\n"
                     "Art. 2º É vedado ao médico do Trabalho, sob pena de violação do sigilo médico profissional, "
                     "disponibilizar, à empresa ou ao empregador equiparado à empresa, as informações exigidas no anexo "
                     "XV da seção III, \"SEÇÃO DE RESULTADOS DE MONITORAÇÃO BIOLÓGICA\", campo 17 e seguintes, do PPP, "
                     "previstos na IN n.º 99/2003.\n"
                     "Parágrafo único. Fica o médico do Trabalho responsável pelo encaminhamento das informações "
                     "supradestacadas diretamente à perícia do INSS.")
        .withFont(fonte(8))
        .aligned(Qt::AlignJustify | Qt::AlignTop)
        .wrapped();

    secaoderesponsaveis(data, w, "18 RESPONSÁVEL PELA MONITORAÇÃO BIOLÓGICA", "18", d.biologicos);

    // Section IV, once per company responsible.
    QList<QStringList> representantes;
    // An issue date that is not set prints as an empty box instead of an invalid date.
    const QString emissao = d.opcoes.pppemi.isValid() ? d.opcoes.pppemi.toString("dd/MM/yyyy") : QString();
    // d.empresa holds at least the blank line added at reading time. With an empty list the
    // declaration and the signature boxes would disappear from the document.
    for (const ResponsavelDoPpp& r : d.empresa)
        representantes << QStringList{emissao, r.nit, r.nome};
    ReportLevel& n4 = sublevel(data, tabela({"pppemi", "repnit", "repnom"}, representantes));
    // The height is the sum of the parts below: the boxes for date, representative, stamp and
    // signature start at 104 and are 92 high, ending at 196.
    n4.detail = ReportBand(BandKind::Detail, 196);
    ReportBand& s4 = n4.detail;
    titulodesecao(s4, 6, w, "IV RESPONSÁVEL PELAS INFORMAÇÕES");
    s4.box(QRectF(0, 22, w, 62), 0.6);
    s4.label(QRectF(4, 24, w - 8, 58),
             "Declaramos, para todos os fins de direito, que as informações prestadas neste documento são verídicas e "
             "foram transcritas fielmente dos registros administrativos, das demonstrações ambientais e dos programas "
             "médicos de responsabilidade da empresa. É de nosso conhecimento que a prestação de informações falsas "
             "neste documento constitui crime de falsificação de documento público, nos termos do artigo 297 do Código "
             "Penal e, também, que tais informações são de caráter privativo do trabalhador, constituindo crime, nos "
             "termos da Lei nº 9.029/95, práticas discriminatórias decorrentes de sua exigibilidade por outrem, bem "
             "como de sua divulgação para terceiros, ressalvado quando exigida pelos órgãos públicos competentes")
        .withFont(fonte(8))
        .aligned(Qt::AlignJustify | Qt::AlignTop)
        .wrapped();
    celulas(s4, 84, 20, {{0, 130, "19 - Data Emissão PPP", ""}, {130, w - 130, "20 - REPRESENTANTE LEGAL DA EMPRESA", ""}},
            false);
    s4.box(QRectF(0, 104, 130, 92), 0.6);
    s4.field(QRectF(4, 106, 122, 18), "pppemi").withFont(fonte(10));
    s4.box(QRectF(130, 104, 200, 92), 0.6);
    s4.label(QRectF(134, 106, 80, 14), "20.1 - NIT").withFont(fonte(8, true));
    s4.field(QRectF(134, 120, 190, 16), "repnit").withFont(fonte(10));
    s4.label(QRectF(134, 140, 80, 14), "20.2 - Nome").withFont(fonte(8, true));
    s4.field(QRectF(134, 154, 190, 30), "repnom").withFont(fonte(10)).wrapped();
    s4.box(QRectF(330, 104, 160, 92), 0.6);
    s4.label(QRectF(330, 178, 160, 16), "(Carimbo)").withFont(fonte(8)).aligned(Qt::AlignCenter);
    s4.box(QRectF(490, 104, w - 490, 92), 0.6);
    s4.line(QLineF(500, 170, w - 10, 170), 0.6);
    s4.label(QRectF(490, 178, w - 490, 16), "(Assinatura)").withFont(fonte(8)).aligned(Qt::AlignCenter);

    ReportLevel& obs = sublevel(data, tabela({"pppobs"}, {{d.opcoes.pppobs}}));
    obs.detail = ReportBand(BandKind::Detail, 40);
    titulodesecao(obs.detail, 6, w, "OBSERVAÇÕES");
    // The remarks are free text, so this field may grow past the 16 it starts with.
    obs.detail.memoField(QRectF(4, 24, w - 8, 16), "pppobs").withFont(fonte(9)).stretching();
}

// The receipt is a single fixed band fed by one row, with the sentence already filled in by
// textodorecibo. It has no page header, so it carries no page numbers of its own.
Tffrtrep::Tffrtrep(const DadosDoPpp& d) {
    setTitle("  RECIBO DE ENTRAGA PPP");
    page.leftMargin = page.rightMargin = 38;
    const qreal w = page.contentWidth();
    const OpcoesDoPpp& o = d.opcoes;
    // A witness left blank in the options is replaced by the caption for that line, so the receipt
    // shows where to write the name and the document by hand.
    setSource(tabela({"texto", "funnom", "nome1", "rg1", "nome2", "rg2"},
                     {{textodorecibo(d), d.funnom, o.pppte1.isEmpty() ? "Nome:" : o.pppte1,
                       o.ppprg1.isEmpty() ? "Nº do Cpf/Rg" : o.ppprg1, o.pppte2.isEmpty() ? "Nome:" : o.pppte2,
                       o.ppprg2.isEmpty() ? "Nº do Cpf/Rg" : o.ppprg2}}));
    data.detail = ReportBand(BandKind::Detail, 470);
    ReportBand& b = data.detail;
    b.box(QRectF(0, 0, w, 470), 1);
    // One grey pixel stretched over the heading serves as its background. It is drawn before the
    // border and the titles so that they stay on top of it.
    QImage cinza(1, 1, QImage::Format_RGB32);
    cinza.fill(QColor(210, 210, 210));
    b.image(QRectF(1, 1, w - 2, 64), cinza);
    b.box(QRectF(0, 0, w, 66), 1);
    const char* cabecalho[] = {"PERFIL PROFISIOGRÁFICO PREVIDENCIÁRIO", "[PPP]", "RECIBO DE ENTREGA"};
    for (int i = 0; i < 3; ++i)
        b.label(QRectF(0, 4 + i * 20, w, 20), cabecalho[i]).withFont(fonte(13, true)).aligned(Qt::AlignCenter);
    b.field(QRectF(24, 90, w - 48, 150), "texto").withFont(fonte(12)).aligned(Qt::AlignJustify | Qt::AlignTop).wrapped();
    b.label(QRectF(0, 290, w, 16), "_________________________________________________")
        .withFont(fonte(12))
        .aligned(Qt::AlignCenter);
    b.field(QRectF(0, 308, w, 16), "funnom").withFont(fonte(11)).aligned(Qt::AlignCenter);
    b.label(QRectF(24, 350, 200, 16), "Testemunhas").withFont(fonte(11, true));
    for (int i = 0; i < 2; ++i) {
        // Two equal columns with 24 at each side and 24 between them: for a width of 700 the first
        // runs from 24 to 338 and the second from 362 to 676.
        const qreal x = i == 0 ? 24 : w / 2 + 12;
        const QString n = QString::number(i + 1);
        b.label(QRectF(x, 400, w / 2 - 36, 16), "_____________________________").withFont(fonte(12));
        // The number completes the column name, so nome1, rg1, nome2 and rg2 in the source must
        // keep these names.
        b.field(QRectF(x, 418, w / 2 - 36, 16), "nome" + n).withFont(fonte(10));
        b.field(QRectF(x, 436, w / 2 - 36, 16), "rg" + n).withFont(fonte(10));
    }
}

// Renders the two reports separately and joins them, the receipt last, so the profile's own page
// numbers are not shifted. The total is written in between, while d still holds the profile's
// pages alone.
ReportDocument documentodoppp(const DadosDoPpp& dados) {
    Tffrtppp documento(dados);
    Tffrtrep recibo(dados);
    ReportDocument d = renderReport(documento);
    // The document counts its own pages, not the receipt's after it.
    const QString paginas = QString::number(d.pageCount());
    for (RenderedPage& p : d.pages)
        for (DrawOp& op : p.ops)
            if (op.pageInfo && op.info == SystemInfoKind::LastPageNumber) {
                // Turned into ordinary text, so a total worked out later for the joined document
                // cannot replace it.
                op.pageInfo = false;
                // The text already holds the slash, so a profile of four pages shows 4 after it
                // even though the receipt makes a fifth page.
                op.text += paginas;
            }
    ReportDocument r = renderReport(recibo);
    // The pages are moved, not copied; r is local and is not used again.
    for (RenderedPage& p : r.pages)
        d.pages.push_back(std::move(p));
    // The joined document carries the profile's title, not the receipt's.
    d.title = documento.title();
    return d;
}
