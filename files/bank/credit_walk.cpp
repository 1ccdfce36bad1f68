/*
 * Decides who is credited by a bank file and with what amount, and keeps the layout table, the
 * marks and the batch counters. A layout number picks a table row, which gives the bank code, the
 * file name pattern and the counter's column. The centres are read first, then the workers of each
 * through one query built from the selection; the marked ones are then filtered out in memory for
 * the writers. Marks and counters are stored inside runWrite, except that avancarsequencia leaves
 * the transaction to its caller.
 */
#include "files/bank/credit_walk.h"

#include "frame/data/connection.h"
#include "frame/data/dataset.h"
#include "frame/data/write_transaction.h"
#include "frame/routines/date_routines.h"
#include "frame/routines/number_routines.h"
#include "frame/routines/text_routines.h"

namespace {

// The captions hold accented letters and are read as UTF-8; the other texts are plain ASCII and
// are read as Latin-1.
struct Leiaute {
    const char* legenda;
    const char* banco;
    const char* nome; // D day, M month, Y two-digit year, A four-digit year
    const char* lote; // column of seq, "" when none
};

// A row's position is its layout number, and code elsewhere tests those numbers: 8 and 9 for the
// file name, 0 to 3 for the worker filter. Moving or inserting rows would shift them, so a new
// layout belongs at the end.
const Leiaute leiautes[] = {
    {"BRADESCO (ARQUIVO)", "237", "FPDM.REM", ""},
    {"BRADESCO (SECULO)", "237", "FPDM.REM", ""},
    {"BRADESCO (CARTÃO SALÁRIO)", "237", "SADMA.REM", "bradesco"},
    {"BRADESCO (ITQ)", "237", "APYMD.RCB", "bradesco"},
    {"BANCO DO BRASIL (ARQUIVO)", "001", "CNVDSK11.REM", ""},
    {"BANCO DO BRASIL (HOLERITE)", "001", "RECIBOBB.REM", "brasilrecibo"},
    {"CAIXA ECONOMICA FEDERAL (PAGAMENTO SALÁRIO)", "104", "FPDMY.TXT", "caixa"},
    {"CAIXA ECONOMICA FEDERAL (SALÁRIO AMP. BASE)", "104", "FPDMY.TXT", "caixa"},
    {"CAIXA ECONOMICA FEDERAL (SIACC)", "104", "", "caixa"},
    {"CAIXA ECONOMICA FEDERAL (SICOV 150)", "104", "", ""},
    {"BANESTES", "021", "FPDMY.TXT", ""},
    {"SANTANDER", "033", "FPDMY.TXT", "santander"},
    {"BANCO REAL", "356", "CNVDSK11.TXT", ""},
    {"UNIBANCO (ARQUIVO)", "341", "FPDMY.REM", ""},
    {"UNIBANCO (CARTÃO SALÁRIO)", "341", "SADMY.REM", ""},
    {"BANCO ITAU (SEM HOLERITE)", "341", "CNVDSK11.TXT", ""},
    {"BANCO HSBC", "399", "CNVDSK11.TXT", ""},
    {"BANCO BANESE", "047", "CNVDSK11.TXT", ""},
    {"OBOÉ CARD (DEPOSITOS)", "086", "OBOE_DEPOSITO.TXT", ""},
    {"OBOÉ CARD (CADASTRO)", "086", "OBOE_CADASTRO.TXT", ""},
    {"SICREDI", "748", "CNVDSK11.REM", "sicredi"},
    {"BRADESCO SECULO CNAB 240", "237", "SADMA.REM", "bradesco"},
    {"SANTANDER CNAB 240", "033", "FPDMY.TXT", "santander"},
    {"SANTANDER CASH", "033", "FPDMY.TXT", "santander"},
    {"BANCO ITAU (COM HOLERITE)", "341", "CNVDSK11.TXT", ""},
    {"BANCO DO BRASIL (CNAB 240)", "001", "CNVDSK11.REM", "brasil"},
};
constexpr int quantidadedeleiautes = int(std::size(leiautes));

const Leiaute& leiaute(int escolha) {
    // A number outside the table falls back to row 0, so the bank code and the name pattern always
    // come from an existing row.
    return leiautes[escolha >= 0 && escolha < quantidadedeleiautes ? escolha : 0];
}

// A counter column named in the table must be listed here too, or reading and setting that counter
// throws.
const QStringList& colunasdelote() {
    static const QStringList c = {"bradesco", "brasilrecibo", "caixa", "santander", "sicredi", "brasil"};
    return c;
}

// The counters are columns of a fixed list; anything else never reaches a statement.
QString colunaconhecida(const QString& coluna) {
    // A column name cannot be a bound parameter and has to be joined into the SQL text, hence this
    // check first.
    if (!colunasdelote().contains(coluna)) throw std::invalid_argument("coluna de lote desconhecida");
    return coluna;
}

QString doisdigitos(int n) { return QString("%1").arg(n, 2, 10, QChar('0')); }

} // namespace

// Built on the first call and kept; the order is that of the table, so an index in this list is
// the layout number.
const QStringList& leiautesdocredito() {
    static const QStringList l = [] {
        QStringList r;
        for (const Leiaute& x : leiautes) r << QString::fromUtf8(x.legenda);
        return r;
    }();
    return l;
}

// The position is the calculation number that the worker query branches on, so the order is fixed.
// Some entries end in a blank, which matters when comparing texts.
const QStringList& calculosdecreditobancario() {
    static const QStringList c = {"MENSAL", "QUINZENAL", "FÉRIAS ", "RESCISÃO ", "1ª PARCELA 13º ", "2ª PARCELA 13º",
                                  "RESCISÃO COMPL.", "MENSAL+1ª PARC. 13º", "MENSAL+2ª PARC. 13º", "AJUDA DE CUSTOS",
                                  "OUTROS CRÉDITOS (ATIVOS)", "OUTROS CRÉDITOS (TODOS)"};
    return c;
}

QString febrabandoleiaute(int escolha) { return QString::fromLatin1(leiaute(escolha).banco); }

QString nomedoarquivodocredito(int escolha, const QDate& hoje, const QString& codigo, int lotecaixa) {
    // These two names are built from the code and the counter instead of the pattern: code "1234"
    // and counter 7 give "001234" and "00008". The number shown is the next one, as the counter
    // has not advanced yet.
    if (escolha == 8 || escolha == 9) {
        QString c = retirarpontuacao(codigo);
        if (c.size() < 6) c = replicar("0", 6 - int(c.size())) + c;
        return "acc." + hoje.toString("ddMMyyyy") + "." + c + "." + QString("%1").arg(lotecaixa + 1, 5, 10, QChar('0')) +
               ".rem";
    }
    QString nome;
    const QString modelo = QString::fromLatin1(leiaute(escolha).nome);
    // Only the letters before the extension's dot are fields; names like "CNVDSK11.REM" stand as they are.
    const bool commodelo = modelo.startsWith("FP") || modelo.startsWith("SA") || modelo.startsWith("AP");
    // The first two letters are a fixed prefix and the extension is left alone; otherwise the M of
    // "REM" would turn into the month. "FPDMY.TXT" on 5 March of a year ending in 24 gives
    // "fp050324.txt".
    for (int i = 0; i < modelo.size(); ++i) {
        const QChar ch = modelo[i];
        const bool campo = commodelo && i >= 2 && modelo.indexOf('.') > i;
        if (campo && ch == 'D') nome += doisdigitos(hoje.day());
        else if (campo && ch == 'M') nome += doisdigitos(hoje.month());
        else if (campo && ch == 'Y') nome += doisdigitos(hoje.year() % 100);
        else nome += ch;
    }
    return nome.toLower();
}

// Has no fallback to row 0: an empty result means that there is no counter, whether the layout
// lacks one or the number is out of range.
QString colunadelote(int escolha) {
    if (escolha < 0 || escolha >= quantidadedeleiautes) return {};
    return QString::fromLatin1(leiautes[escolha].lote);
}

int lersequencia(Connection& conexao, int empresa, const QString& coluna) {
    Dataset q(conexao);
    q.setSql("select " + colunaconhecida(coluna) + " from seq where empresa=:emp ");
    q.setParam("emp", empresa);
    q.open();
    // A company without a row reads as 0, which agrees with avancarsequencia inserting 1 as its
    // first value.
    return q.eof() ? 0 : int(q.field(coluna).asInteger());
}

// Accepts dots and blanks as separators, so "1.234" is 1234, and 0 is valid. Empty, non-numeric or
// negative text, or a number too large for int, gives no value.
std::optional<int> numerodolote(const QString& resposta) {
    QString t = resposta;
    t.remove('.').remove(' ');
    if (t.isEmpty()) return std::nullopt;
    bool ok = false;
    const int n = t.toInt(&ok);
    if (!ok || n < 0) return std::nullopt;
    return n;
}

namespace {
// Lets the writers below choose between update and insert, since a company may have no row yet.
bool temlinhadesequencia(Connection& conexao, int empresa) {
    Dataset q(conexao);
    q.setSql("select empresa from seq where empresa=:emp ");
    q.setParam("emp", empresa);
    q.open();
    return !q.eof();
}
} // namespace

void gravarnumerodolote(Connection& conexao, int empresa, const QString& coluna, int numero) {
    // Checked before the transaction opens, so an unknown column throws without touching the
    // database.
    const QString c = colunaconhecida(coluna);
    runWrite(conexao, [&] {
        Dataset q(conexao);
        // The row is looked up inside the same transaction as the write. Both statements use the
        // same two parameters, so they are bound once below.
        if (temlinhadesequencia(conexao, empresa))
            q.setSql("update seq set " + c + "=:ult where empresa=:emp ");
        else
            q.setSql("insert into seq (empresa, " + c + ") values(:emp, :ult) ");
        q.setParam("ult", numero);
        q.setParam("emp", empresa);
        q.exec();
    });
}

// Adds one in the database itself instead of writing back a number read earlier. It opens no
// transaction, so a caller can join it to other work; gravarsequencia is the form that stands
// alone.
void avancarsequencia(Connection& conexao, int empresa, int leiaute) {
    const QString coluna = colunadelote(leiaute);
    // Layouts without a counter end here and change nothing.
    if (coluna.isEmpty()) return;
    Dataset q(conexao);
    if (temlinhadesequencia(conexao, empresa))
        q.setSql("update seq set " + coluna + "=" + coluna + "+1 where empresa=:emp ");
    else
        q.setSql("insert into seq (empresa, " + coluna + ") values(:emp, 1) ");
    q.setParam("emp", empresa);
    q.exec();
}

void gravarsequencia(Connection& conexao, int empresa, int leiaute) {
    runWrite(conexao, [&] { avancarsequencia(conexao, empresa, leiaute); });
}

// A blank registration gives way to the worker's code. A filled one is returned with its blanks,
// so callers that need it clean must trim it.
QString FuncionarioDoCredito::matricula() const {
    return funmat.trimmed().isEmpty() ? QString::number(funcod) : funmat;
}

// The calculation chooses where calval comes from: CAL for 0 to 8, the DME row for 9 and ocr above
// that. Each source gets the same alias, so the reader needs no cases. A placeholder added here
// under some condition needs the same condition in prepararfuncionariosdocredito.
QString sqlfuncionariosdocredito(const SelecaoDoCredito& s) {
    QString q = "select f.funemp, f.funcod, f.funmat, f.funnom, f.funcag, f.funcco, f.funcpf, f.funson, "
                "f.funcef, f.funadm, f.funrge, f.funoem, f.funmae, f.funnct, f.funsex, f.funciv, f.funcnc, "
                "f.funnac, f.funema, f.funcep, f.funnum, f.funend, f.funbai, f.funcid, f.funest, f.funddd, "
                "f.funfon, f.funcel, f.funpis, f.funcpm, "
                "f.funsem, f.funsal, f.arqdig, d.funcao, d.funcon, d.funpcc, d.centro, d.dmeirf, "
                "d.dmesfa, f.funtfu, f.funapo, f.funcom, d.funcar, ";
    const QString dme = "left join DME d on (d.dmeemp=f.funemp and d.dmecod=f.funcod and d.dmemac=:mac) ";
    const int c = s.calculo;
    if (c <= 8) {
        // Although this is a left join, the conditions on c in each branch below drop workers
        // without a matching calculation.
        q += "c.calval as calval from FUN f " + dme +
             "left join CAL c on (c.calemp=f.funemp and c.calcod=f.funcod) ";
        if (c == 3 || c == 6) {
            q += "where f.funemp=:emp and f.ativo=1 and f.funadm<=:adm and c.calmac=:mac and calesp=:esp and "
                 "c.calpro=5014 and c.calval>0 ";
            // For a month after the current one the month is matched on the worker's own row (f),
            // otherwise on the monthly row (d). In the second case "and" binds tighter than "or":
            // funcon from 83 up passes alone, or else both limits on d.resmcr must hold.
            if (s.mes > s.competenciaatual)
                q += "and f.resmcr=:mac ";
            else
                q += "and (d.funcon>=83 or d.resmcr>=:mac and d.resmcr<=vkt_monthend (vkt_year (d.resmcr), "
                     "vkt_month (d.resmcr))) ";
        } else if (c == 7 || c == 8) {
            // Two kinds of calculation are accepted at once, 1 with 5 or 1 with 6. The rows are
            // not summed, so a worker who has both comes back once for each.
            q += "where f.funemp=:emp and f.funadm<=:adm and d.funcon<=83 ";
            q += c == 7 ? "and c.calmac=:mac and calesp in (1, 5) and c.calpro=9005 and c.calval>0 "
                        : "and c.calmac=:mac and calesp in (1, 6) and c.calpro=9005 and c.calval>0 ";
        } else {
            q += "where f.funemp=:emp and f.funadm<=:adm and d.funcon<=83 ";
            q += "and c.calmac=:mac and calesp=:esp and c.calpro=9005 and c.calval>0 ";
        }
    } else if (c == 9) {
        q += "d.funadc as calval from FUN f " + dme +
             "where f.funemp=:emp and f.ativo=1 and f.funadm<=:adm and d.funcon=0 and d.funadc>0 ";
    } else {
        q += "o.ocrval as calval from FUN f " + dme +
             "left join ocr o on (o.ocremp=f.funemp and o.ocrcod=f.funcod and o.ocrmac=:mac) ";
        // The two choices differ in one condition: 10 also requires funcon up to 82, while 11
        // takes any.
        q += c == 10 ? "where f.funemp=:emp and f.ativo=1 and f.funadm<=:adm and d.funcon<=82 and o.ocrval>0 "
                     : "where f.funemp=:emp and f.ativo=1 and f.funadm<=:adm and o.ocrval>0 ";
    }
    // The value 9 stands for no filter on funtfu.
    if (s.selecao != 9) q += "and f.funtfu=:tfu ";
    if (s.leiaute >= 0 && s.leiaute <= 3) q += "and f.funcef<>:cef ";
    // The position filter is a bound value, never text spliced into the statement.
    if (s.cargo != 0) q += "and d.funcar=:car ";
    // The account is matched as a prefix: a centre "01" also brings workers whose account is
    // "0102". The bank code limits the list to accounts at the layout's bank, and the name order
    // carries through to the file.
    q += "and f.functa starting with :cta and f.funccc=1 and f.funnbc=:nbc order by f.funnom";
    return q;
}

void prepararfuncionariosdocredito(Dataset& q, const SelecaoDoCredito& s, const QString& pcccta) {
    // Turns calculations 0 to 6 into calesp 1 to 7; calculation 3 looks for 4. Higher calculations
    // have no :esp in their SQL and must not index this array.
    static const int esp[] = {1, 2, 3, 4, 5, 6, 7};
    q.setSql(sqlfuncionariosdocredito(s));
    q.setParam("emp", s.empresa);
    // Using the month's last day includes workers admitted during the month.
    q.setParam("adm", ultimodiadomes(s.mes));
    q.setParam("mac", s.mes);
    if (s.calculo <= 6) q.setParam("esp", esp[s.calculo]);
    if (s.selecao != 9) q.setParam("tfu", s.selecao);
    // The bound value is the one left out: layouts 0 and 1 skip "CS", 2 and 3 skip "CC".
    if (s.leiaute >= 0 && s.leiaute <= 3) q.setParam("cef", s.leiaute <= 1 ? "CS" : "CC");
    if (s.cargo != 0) q.setParam("car", s.cargo);
    q.setParam("cta", pcccta);
    q.setParam("nbc", febrabandoleiaute(s.leiaute));
}

QList<FuncionarioDoCredito> funcionariosdocredito(Connection& conexao, const SelecaoDoCredito& s,
                                                  const QString& pcccta) {
    Dataset q(conexao);
    prepararfuncionariosdocredito(q, s, pcccta);
    q.open();
    QList<FuncionarioDoCredito> r;
    for (q.first(); !q.eof(); q.next()) {
        FuncionarioDoCredito f;
        f.funcod = int(q.field("funcod").asInteger());
        f.funmat = q.field("funmat").asString();
        f.funnom = q.field("funnom").asString();
        f.funcpf = q.field("funcpf").asString();
        f.funpis = q.field("funpis").asString();
        f.funcag = q.field("funcag").asString();
        f.funcco = q.field("funcco").asString();
        f.funcef = q.field("funcef").asString();
        f.funend = q.field("funend").asString();
        f.funnum = q.field("funnum").asString();
        f.funcpm = q.field("funcpm").asString();
        f.funbai = q.field("funbai").asString();
        f.funcid = q.field("funcid").asString();
        f.funcep = q.field("funcep").asString();
        f.funest = int(q.field("funest").asInteger());
        // Any value other than zero counts as marked. Unmarked workers are loaded as well, and
        // creditosmarcados drops them later.
        f.marcado = q.field("funson").asInteger() != 0;
        f.calval = q.field("calval").asMoney();
        f.funadm = q.field("funadm").asDate();
        f.funnct = q.field("funnct").asDate();
        f.funtfu = int(q.field("funtfu").asInteger());
        f.funapo = int(q.field("funapo").asInteger());
        f.funcom = int(q.field("funcom").asInteger());
        f.funsex = int(q.field("funsex").asInteger());
        f.funciv = int(q.field("funciv").asInteger());
        f.funnac = int(q.field("funnac").asInteger());
        f.funoem = int(q.field("funoem").asInteger());
        f.funrge = q.field("funrge").asString();
        f.funmae = q.field("funmae").asString();
        f.funcnc = q.field("funcnc").asString();
        f.funema = q.field("funema").asString();
        f.funddd = q.field("funddd").asString();
        f.funfon = q.field("funfon").asString();
        f.funcel = q.field("funcel").asString();
        f.arqdig = q.field("arqdig").asString();
        f.funsal = q.field("funsal").asMoney();
        f.funsem = q.field("funsem").asMoney();
        f.funcao = q.field("funcao").asString();
        f.centro = q.field("centro").asString();
        f.dmeirf = int(q.field("dmeirf").asInteger());
        f.dmesfa = int(q.field("dmesfa").asInteger());
        r << f;
    }
    return r;
}

// Centres come from one level of the plan, ordered by name. Their marks are read but do not filter
// here, so the result also serves for showing unmarked centres.
QList<CentroDoCredito> centrosdocredito(Connection& conexao, const SelecaoDoCredito& s) {
    Dataset q(conexao);
    q.setSql("select * from PCC where pccemp=:emp and pccniv=:niv order by pccnom");
    q.setParam("emp", s.plano);
    q.setParam("niv", s.nivel);
    q.open();
    QList<CentroDoCredito> r;
    for (q.first(); !q.eof(); q.next()) {
        CentroDoCredito c;
        c.pcccod = int(q.field("pcccod").asInteger());
        c.pcccta = q.field("pcccta").asString();
        c.pccnom = q.field("pccnom").asString();
        c.marcado = q.field("pccson").asInteger() != 0;
        r << c;
    }
    // Runs one worker query per centre, after the centres have been read in full.
    for (CentroDoCredito& c : r) c.funcionarios = funcionariosdocredito(conexao, s, c.pcccta);
    return r;
}

// Returns filtered copies and leaves the input as it was. A marked centre stays in the result even
// when none of its workers is marked.
QList<CentroDoCredito> creditosmarcados(const QList<CentroDoCredito>& centros) {
    QList<CentroDoCredito> r;
    for (const CentroDoCredito& c : centros) {
        if (!c.marcado) continue;
        CentroDoCredito m = c;
        m.funcionarios.clear();
        for (const FuncionarioDoCredito& f : c.funcionarios)
            if (f.marcado) m.funcionarios << f;
        r << m;
    }
    return r;
}

// Flattens the centres in their order, keeping each one's worker order. A marked worker under an
// unmarked centre is not credited.
QList<FuncionarioDoCredito> funcionariosacreditar(const QList<CentroDoCredito>& centros) {
    QList<FuncionarioDoCredito> r;
    for (const CentroDoCredito& c : creditosmarcados(centros)) r += c.funcionarios;
    return r;
}

// Gives the same mark to each code and hands over to the overload below, which does the writing.
void marcarfuncionarios(Connection& conexao, int empresa, const QList<int>& funcionarios, int marca) {
    QList<std::pair<int, int>> marcas;
    for (int cod : funcionarios) marcas.append({cod, marca});
    marcarfuncionarios(conexao, empresa, marcas);
}

void marcarfuncionarios(Connection& conexao, int empresa, const QList<std::pair<int, int>>& marcas) {
    runWrite(conexao, [&] {
        Dataset q(conexao);
        q.setSql("update FUN set funtat=2, funson=:son where funemp=:emp and funcod=:cod ");
        // One statement serves the whole list, with its parameters bound again per worker, inside
        // a single transaction. An empty list updates nothing.
        for (const auto& [cod, marca] : marcas) {
            q.setParam("son", marca);
            q.setParam("emp", empresa);
            q.setParam("cod", cod);
            q.exec();
        }
    });
}

void marcarcentros(Connection& conexao, int plano, const QList<int>& centros, int marca) {
    runWrite(conexao, [&] {
        Dataset q(conexao);
        // Here an empty list means every centre of the plan, unlike marcarfuncionarios, where it
        // changes nothing. A caller with nothing selected must not call this by accident.
        if (centros.isEmpty()) {
            q.setSql("update pcc set pccson=:son where pccemp=:emp ");
            q.setParam("son", marca);
            q.setParam("emp", plano);
            q.exec();
            // Leaves the lambda, not marcarcentros, so runWrite still finishes normally.
            return;
        }
        q.setSql("update pcc set pccson=:son where pccemp=:emp and pcccod=:cod ");
        for (int cod : centros) {
            q.setParam("son", marca);
            q.setParam("emp", plano);
            q.setParam("cod", cod);
            q.exec();
        }
    });
}
