/*
 * Keeps the workers chosen for a card order in `rvv`, keyed by establishment, worker and
 * competence, and supplies the statements, settings and file lines an order needs. A worker goes
 * from an open list through funcionariodalista into a FuncionarioDoCartao, from which
 * inserirselecionado writes his row; except for Ticket, inserirtodos copies straight from `fun`
 * instead. Writes run inside runWrite on the caller's connection, with executar binding the
 * parameters by name. Ticket settings live in `tkt` and Sodexo delivery data in `sodexo`; their
 * checks only return refusals and leave storing to the caller.
 */
#include "files/benefits/card_orders.h"

#include "frame/data/dataset.h"
#include "frame/data/write_transaction.h"
#include "frame/records/record_writer.h"
#include "frame/routines/date_routines.h"

#include <QDir>

namespace sqlcartoes {

// The :ini and :fin parameters are in the text only with `admitidos`, so the caller binds them
// under the same condition. The filter reads rvvadm, the admission date stored in the row itself,
// and a row without one does not pass it.
QString selecionados(bool admitidos) {
    return QString("select * from rvv where rvvemp=:emp and rvvmac=:mac ") +
           (admitidos ? "and rvvadm>=:ini and rvvadm<=:fin " : "") + "order by rvvnom ";
}

// The left join keeps a chosen worker in the list even when `fun` has no row for him. The centre
// filter tests rvvpcc, the centre stored with the order row, while funpcc shows the one the
// registry holds now. Bind :pcc only with `centro`, and :ini and :fin only with `admitidos`.
QString selecionadosalelo(bool admitidos, bool centro) {
    return QString("select r.*, f.funpcc, case when f.funsex=0 then 'M' else 'F' end as sexo from rvv r "
                   "left join fun f on (f.funemp=r.rvvemp and f.funcod=r.rvvcod) "
                   "where r.rvvemp=:emp and r.rvvmac=:mac ") +
           (centro ? "and rvvpcc=:pcc " : "") + (admitidos ? "and rvvadm>=:ini and rvvadm<=:fin " : "") +
           "order by rvvnom ";
}

QString funcionariosvisa() {
    return "select funcod, funnom from fun where funemp=:emp and ativo=1 and funcon<=81 "
           "and (funtfu=0 or funtfu=7 or funtfu=8) order by funnom ";
}

// The account is matched as a prefix, so a centre also brings in the workers of the accounts below
// it: "01" finds both "0101" and "0102".
QString funcionariosticket() {
    return "select funcod, funnom from fun where funemp=:emp and ativo=1 and funcon<=81 "
           "and (funtfu=0 or funtfu=7 or funtfu=8) "
           "and functa starting with :cta order by funnom ";
}

namespace {
// At work (or in transfer state 8), with no vacation enjoyment starting or ending within the month.
QString condicaosodexo(bool admitidos) {
    // The vacation test uses :ini and :fin whether or not `admitidos` is set, so both must be
    // bound in either case. The subquery names fun.funemp and fun.funcod, so the enclosing
    // statement has to select from `fun` without giving it an alias.
    return QString("where funemp=:emp and ativo=1 and (funcon=0 or funcon=8) "
                   "and not exists (select g.fercod from fergozo g where g.feremp=fun.funemp and g.fercod=fun.funcod "
                   "and ((g.ferigo>=:ini and g.ferigo<=:fin) or (g.ferfgo>=:ini and g.ferfgo<=:fin))) ") +
           (admitidos ? "and funadm>=:ini and funadm<=:fin " : "") +
           "and (funtfu=0 or funtfu=7 or funtfu=8) order by funnom ";
}
} // namespace

QString funcionariossodexo(bool admitidos) {
    return "select funcod, funmat, funnom, funadm, funcpf, funnct from fun " + condicaosodexo(admitidos);
}

// Sex and marital status leave here as texts for the order, not as registry codes: funciv 0 comes
// out as '1', 3 as '4' and other values as '5'. They must not be written back to the funciv and
// funsex columns of `rvv`.
QString funcionariosalelo(bool admitidos) {
    return "select funcod, funmat, funnom, funadm, funcpf, funnct, funpcc, funpis, "
           "case when funsex=0 then 'M' else 'F' end as funsex, "
           "case funciv when 0 then '1' when 1 then '2' when 2 then '3' when 3 then '4' else '5' end as funciv "
           "from fun " +
           condicaosodexo(admitidos);
}

QString contrato() { return "select empncv from emp where empcod=:emp "; }
QString gravarcontrato() { return "update emp set empncv=:ncv where empcod=:emp "; }

} // namespace sqlcartoes

// The worker lists select different columns, so the ones that only some lists have are read after
// a hasField test; funcod and funnom are in all of them. A closed or empty list gives the
// structure with its defaults.
FuncionarioDoCartao funcionariodalista(const Dataset& l) {
    FuncionarioDoCartao f;
    if (!l.isOpen() || l.isEmpty()) return f;
    f.funcod = int(l.field("funcod").asInteger());
    f.funnom = l.field("funnom").asString();
    if (l.hasField("funadm")) f.funadm = l.field("funadm").asDate();
    if (l.hasField("funmat")) f.funmat = l.field("funmat").asString();
    if (l.hasField("funcpf")) f.funcpf = l.field("funcpf").asString();
    if (l.hasField("funnct")) f.funnct = l.field("funnct").asDate();
    if (l.hasField("funpcc")) f.funpcc = int(l.field("funpcc").asInteger());
    if (l.hasField("funpis")) f.funpis = l.field("funpis").asString();
    return f;
}

// The benefit belongs to the month after the competence. Going to the first day before adding the
// month keeps the step the same for any day, and the year rolls over: 15/12/2023 gives "01/2024"
// with the bar and "012024" without it.
QString mesbeneficio(const QDate& competencia, bool comBarra) {
    const QDate seguinte = primeirodiadomes(competencia).addMonths(1);
    return seguinte.toString(comBarra ? "MM/yyyy" : "MMyyyy");
}

namespace {

// Parameters are bound by name, so the order of the list is free, and one entry serves a name that
// the statement uses several times.
int executar(Connection& c, const QString& sql, const QList<std::pair<QString, QVariant>>& parametros) {
    Dataset q(c);
    q.setSql(sql);
    for (const auto& [nome, valor] : parametros)
        q.setParam(nome, valor);
    return q.exec();
}

// An invalid date is sent as an empty QVariant, so a missing admission or birth date is stored as
// no date.
QVariant data(const QDate& d) { return d.isValid() ? QVariant(d) : QVariant(); }
QVariant valor(Money v) { return QVariant::fromValue(v); }

// Callers run this inside their own runWrite, so the test and the insert or update that depends on
// it belong to the same write.
bool existe(Connection& c, int emp, int cod, const QDate& mac) {
    Dataset q(c);
    q.setSql("select rvvcod from rvv where rvvemp=:emp and rvvcod=:cod and rvvmac=:mac ");
    q.setParam("emp", emp);
    q.setParam("cod", cod);
    q.setParam("mac", mac);
    q.open();
    return !q.isEmpty();
}

// The matching clause names the three key columns, so a second write for the same worker and
// competence updates his row instead of adding another.
const char* const atualizarticket =
    "update or insert into rvv (rvvemp, rvvcod, rvvmac, rvvnom, rvvvlr, rvvopc) "
    "values (:rvvemp, :rvvcod, :rvvmac, :rvvnom, :rvvvlr, :rvvopc) "
    "matching (rvvemp, rvvcod, rvvmac) ";

void gravarticketfuncionario(Connection& c, int emp, const QDate& mac, const FuncionarioDoCartao& f, Money v) {
    executar(c, atualizarticket,
             {{"rvvemp", emp}, {"rvvcod", f.funcod}, {"rvvmac", mac}, {"rvvnom", f.funnom}, {"rvvvlr", valor(v)},
              {"rvvopc", 1}});
}

} // namespace

// Choosing a worker who is already selected is not an error: every operator's branch updates the
// existing row with the new value. What else is refreshed depends on the operator, because each
// order needs different columns.
void inserirselecionado(Connection& c, OperadoraCartao op, int emp, const QDate& mac, const FuncionarioDoCartao& f,
                        Money v) {
    // The list had no current worker; leaving here avoids opening a write for nothing.
    if (f.funcod <= 0) return;
    runWrite(c, [&] {
        switch (op) {
        case OperadoraCartao::VisaVale:
            // An existing row gets only the new value; its name stays as it was stored.
            if (existe(c, emp, f.funcod, mac))
                executar(c, "update rvv set rvvvlr=:vlr where rvvemp=:emp and rvvcod=:cod and rvvmac=:mac ",
                         {{"vlr", valor(v)}, {"emp", emp}, {"cod", f.funcod}, {"mac", mac}});
            else
                executar(c,
                         "insert into rvv (rvvemp, rvvcod, rvvmac, rvvnom, rvvvlr, rvvopc) "
                         "values (:emp, :cod, :mac, :nom, :vlr, 1) ",
                         {{"emp", emp}, {"cod", f.funcod}, {"mac", mac}, {"nom", f.funnom}, {"vlr", valor(v)}});
            break;
        case OperadoraCartao::Ticket:
            gravarticketfuncionario(c, emp, mac, f, v);
            break;
        case OperadoraCartao::Sodexo: {
            // Both statements below share these parameters. The update has no :nom, so the name is
            // left out here and added for the insert alone.
            const QList<std::pair<QString, QVariant>> p{
                {"vlr", valor(v)},       {"adm", data(f.funadm)}, {"mat", f.funmat}, {"cpf", f.funcpf},
                {"nct", data(f.funnct)}, {"emp", emp},            {"cod", f.funcod}, {"mac", mac}};
            // The update refreshes the registry data along with the value, so choosing the worker
            // again brings corrected dates and documents into the order row. The stored name is
            // kept.
            if (existe(c, emp, f.funcod, mac)) {
                executar(c,
                         "update rvv set rvvvlr=:vlr, rvvadm=:adm, rvvmat=:mat, rvvcpf=:cpf, rvvnct=:nct where "
                         "rvvemp=:emp and rvvcod=:cod and rvvmac=:mac ",
                         p);
            } else {
                // A copy, because the shared list is const and must stay without the name.
                auto q = p;
                q.append({"nom", f.funnom});
                executar(c,
                         "insert into rvv (rvvemp, rvvcod, rvvmac, rvvnom, rvvvlr, rvvopc, rvvadm, rvvmat, rvvcpf, "
                         "rvvnct) values (:emp, :cod, :mac, :nom, :vlr, 1, :adm, :mat, :cpf, :nct) ",
                         q);
            }
            break;
        }
        // One statement handles both a new and an existing row, and rewrites the name and centre
        // too. The subqueries reuse the same :emp and :cod that form the key.
        case OperadoraCartao::Alelo:
            // The marital status and sex as the registry holds them: the worker list carries them recoded
            // as texts, which are not the codes these columns keep.
            executar(c,
                     "update or insert into rvv (rvvemp, rvvcod, rvvmac, rvvpcc, rvvnom, rvvvlr, rvvopc, "
                     "rvvadm, rvvmat, rvvcpf, rvvnct, rvvpis, funciv, funsex) "
                     "values (:emp, :cod, :mac, :pcc, :nom, :vlr, 1, :adm, :mat, :cpf, :nct, :pis, "
                     "(select funciv from fun where funemp=:emp and funcod=:cod), "
                     "(select funsex from fun where funemp=:emp and funcod=:cod)) "
                     "matching (rvvemp, rvvcod, rvvmac) ",
                     {{"emp", emp},
                      {"cod", f.funcod},
                      {"mac", mac},
                      {"pcc", f.funpcc},
                      {"nom", f.funnom},
                      {"vlr", valor(v)},
                      {"adm", data(f.funadm)},
                      {"mat", f.funmat},
                      {"cpf", f.funcpf},
                      {"nct", data(f.funnct)},
                      {"pis", f.funpis}});
            break;
        }
    });
}

// For Ticket the caller passes the workers, since its list depends on the current cost centre, and
// those already chosen get the new value. For the other operators a single insert takes the
// workers from `fun` and leaves existing rows untouched, with their old values. `admitidos` has no
// effect for VisaVale and Ticket.
int inserirtodos(Connection& c, OperadoraCartao op, int emp, const QDate& mac, Money v, bool admitidos,
                 const QList<FuncionarioDoCartao>& ticket) {
    if (op == OperadoraCartao::Ticket) {
        // The whole loop is one write, so a failure on one worker does not leave the earlier ones
        // stored by themselves.
        return runWrite(c, [&] {
            int n = 0;
            for (const FuncionarioDoCartao& f : ticket) {
                // Entries without a code are passed over and not counted. The count does include
                // workers who already had a row.
                if (f.funcod <= 0) continue;
                gravarticketfuncionario(c, emp, mac, f, v);
                ++n;
            }
            return n;
        });
    }
    QString colunas = "rvvemp, rvvcod, rvvmac, rvvnom, rvvvlr";
    // Parameters standing alone in a select list give Firebird no column to take their type from,
    // so the date and the value are cast explicitly.
    QString valores = "f.funemp, f.funcod, cast(:mac as date), f.funnom, cast(:vlr as numeric(18,2))";
    if (op != OperadoraCartao::VisaVale) {
        // Columns and values are matched by position, so whatever is appended to one text must be
        // appended to the other in the same order.
        colunas += ", rvvadm, rvvmat, rvvcpf, rvvnct";
        valores += ", f.funadm, f.funmat, f.funcpf, f.funnct";
    }
    if (op == OperadoraCartao::Alelo) {
        colunas += ", rvvpcc, rvvpis, funciv, funsex";
        // funciv and funsex are copied as the registry's own codes, the same form
        // inserirselecionado stores for this operator.
        valores += ", f.funpcc, f.funpis, f.funciv, f.funsex";
    }
    // The closing "not exists" leaves out workers who already have a row for this competence, so
    // running it twice adds nobody a second time and does not clash with rows chosen one by one.
    const QString sql = "insert into rvv (" + colunas + ") select " + valores +
                        " from fun f where f.funemp=:emp and f.ativo=1 and f.funcon<=81 "
                        "and (f.funtfu=0 or f.funtfu=7 or f.funtfu=8) " +
                        (admitidos && op != OperadoraCartao::VisaVale ? "and f.funadm>=:ini and f.funadm<=:fin " : "") +
                        "and not exists (select rvvcod from rvv r where r.rvvemp=:emp and r.rvvcod=f.funcod and "
                        "r.rvvmac=:mac) ";
    QList<std::pair<QString, QVariant>> p{{"emp", emp}, {"mac", mac}, {"vlr", valor(v)}};
    // Repeats the condition that put :ini and :fin into the text, and the two must change
    // together. The competence itself is the lower limit, so it has to be the first day of the
    // month: 01/02/2024 gives the range 01/02/2024 to 29/02/2024.
    if (admitidos && op != OperadoraCartao::VisaVale) p << std::pair<QString, QVariant>{"ini", mac}
                                                        << std::pair<QString, QVariant>{"fin", ultimodiadomes(mac)};
    return runWrite(c, [&] { return executar(c, sql, p); });
}

// Removes the worker from this competence only; his rows for other months remain. A code of zero
// or less, as from an empty list, does nothing.
void excluirselecionado(Connection& c, int emp, int cod, const QDate& mac) {
    if (cod <= 0) return;
    runWrite(c, [&] {
        executar(c, "delete from rvv where rvvemp=:emp and rvvcod=:cod and rvvmac=:mac ",
                 {{"emp", emp}, {"cod", cod}, {"mac", mac}});
    });
}

// With `admitidos` only the rows the narrowed list shows are deleted, and the rest of the month's
// selection stays. Rows without rvvadm, such as those written for VisaVale or Ticket, do not match
// that range and survive.
int excluirtodos(Connection& c, int emp, const QDate& mac, bool admitidos) {
    return runWrite(c, [&] {
        if (!admitidos)
            return executar(c, "delete from rvv where rvvemp=:emp and rvvmac=:mac ", {{"emp", emp}, {"mac", mac}});
        return executar(c, "delete from rvv where rvvemp=:emp and rvvmac=:mac and rvvadm>=:ini and rvvadm<=:fin ",
                        {{"emp", emp}, {"mac", mac}, {"ini", mac}, {"fin", ultimodiadomes(mac)}});
    });
}

// Gives 0 when the establishment has no row in `emp`.
qint64 lercontrato(Connection& c, int emp) {
    Dataset q(c);
    q.setSql(sqlcartoes::contrato());
    q.setParam("emp", emp);
    q.open();
    return q.isEmpty() ? 0 : q.field("empncv").asInteger();
}

// The stored number is read first, so an unchanged one opens no write; the result tells the caller
// whether an update was sent.
bool gravarcontrato(Connection& c, int emp, qint64 numero) {
    if (numero == lercontrato(c, emp)) return false;
    runWrite(c, [&] { executar(c, sqlcartoes::gravarcontrato(), {{"ncv", numero}, {"emp", emp}}); });
    return true;
}

// `mes` must be month and year without a bar, the shape mesbeneficio gives when comBarra is false:
// "032024" is cut into "03" and "2024" and shown as "(03/2024)".
QString titulovisavale(const QString& tipodovale, const QString& tipodopedido, const QString& mes) {
    return "VISAVALE - " + tipodovale + " - " + tipodopedido + " (" + mes.mid(0, 2) + "/" + mes.mid(2, 4) + ")";
}

// The month is an index from zero into mesesticket, so 4 gives "MAIO". An index outside the list
// gives an empty name instead of failing.
QString tituloticket(const QString& tipodovale, int tktmes) {
    return "TICKET - " + tipodovale + " (" + mesesticket.value(tktmes) + ")";
}

// The reference month goes in exactly as given, so the caller formats it.
QString titulosodexo(const QString& mesreferencia) { return "SODEXO -  (" + mesreferencia + ")"; }

QString tituloalelo(const QDate& competencia) { return "ALIMENTAÇÃO ALELO -  (" + nomedomes(competencia) + ")"; }

// --- Ticket -------------------------------------------------------------------------------------------

const QStringList mesesticket{"JANEIRO", "FEVEREIRO", "MARÇO",    "ABRIL",   "MAIO",     "JUNHO",
                              "JULHO",   "AGOSTO",    "SETEMBRO", "OUTUBRO", "NOVEMBRO", "DEZEMBRO"};

const QStringList logradouros{
    "A ÁREA",       "AC ACESSO",     "AD ADRO",        "AL ALAMEDA",     "ART ARTÉRIA",    "AT ALTO",
    "ATL ATALHO",   "AV AVENIDA",    "BAL BALNEÁRIO",  "BC BECO",        "BELV BELVEDERE", "BL BLOCO",
    "BLO BALÃO",    "BSQ BOSQUE",    "BVD BOULEVARD",  "BX BAIXA",       "C CAIS",         "CAM CAMINHO",
    "CHAP CHAPADÃO", "CIRC CIRCULAR", "CJ CONJUNTO",   "COL COLÔNIA",    "COND CONDOMÍNIO", "COR CORREDOR",
    "CPO CAMPO",    "CRG CÓRREGO",   "DSC DESCIDA",    "DSV DESVIO",     "DT DISTRITO",    "ESC ESCADA",
    "ESP ESPLANADA", "ESTESTRADA",   "ETA ESTAÇÃO",    "ETD ESTÁDIO",    "EVD ELEVADO",    "FAV FAVELA",
    "FAZ FAZENDA",  "FER FERROVIA",  "FNT FONTE",      "FRA FEIRA",      "FTE FORTE",      "GAL GALERIA",
    "GJA GRANJA",   "IA ILHA",       "JD JARDIM",      "JDE JARDINETE",  "LD LADEIRA",     "LG LARGO",
    "LGA LAGOA",    "LOT LOTEAMENTO", "MNA MARINA",    "MRO MORRO",      "MTE MONTE",      "PAR PARALELA",
    "PAS PASSEIO",  "PAT PÁTIO",     "PÇ PRAÇA",       "PDA PARADA",     "PDO PARADOURO",  "PR PRAIA",
    "PRL PROLONGAMENTO", "PRQ PARQUE", "PSA PASSARELA", "PSG PASSAGEM",  "PTE PONTE",      "PTO PORTO",
    "Q QUADRA",     "QTA QUINTA",    "QTAS QUINTAS",   "R RUA",          "RAM RAMAL",      "REC RECANTO",
    "RER RETIRO",   "RET RETA",      "ROD RODOVIA",    "ROT RÓTULA",     "RTN RETORNO",    "SIT SÍTIO",
    "SRV SERVIDÃO", "ST SETOR",      "SUB SUBIDA",     "TCH TRINCHEIRA", "TER TERMINAL",   "TR TRECHO",
    "TRV TREVO",    "TV TRAVESSA",   "UNID UNIDADE",   "V VIA",          "VD VIADUTO",     "VER VEREDA",
    "VL VILA",      "VLA VIELA",     "VLE VALE",       "ZIG- ZIGUE-ZAGUE"};

const QStringList estadosticket{"",   "AC", "AL", "AM", "AP", "BA", "CE", "DF", "ES", "FN",
                                "GO", "MA", "MG", "MS", "MT", "PA", "PB", "PE", "PI", "PR",
                                "RJ", "RN", "RO", "RR", "RS", "SC", "SE", "SP", "TO"};

namespace {
// Shared by the copy and by gravarticket, both of which supply their values by position. A column
// added or moved here must be added or moved in both value lists too.
const char* const colunasticket = "tktemp, tktmac, tktmes, tktdge, tktdli, tktctr, empnom, undnom, lograd, endnom, "
                                  "numero, endcpl, bairro, cidade, estado, endcep, respon, tktvlr";
}

// Carries the previous month's settings into `mac`. Only the competence and the month index are
// replaced; the order and release dates come over unchanged, as do the address and the value.
// Nothing is inserted when the previous month has no row or when `mac` already has one, so it can
// be called each time the form opens.
int copiarticketanterior(Connection& c, int emp, const QDate& mac, int tktmes) {
    return runWrite(c, [&] {
        // The source row is found by equality with the date one month back, 01/02/2024 for
        // 01/03/2024, so competences must be stored on the same day of the month.
        return executar(c,
                        QString("insert into tkt (") + colunasticket +
                            ") select tktemp, cast(:tktmac as date), cast(:tktmes as smallint), tktdge, tktdli, "
                            "tktctr, empnom, undnom, lograd, endnom, numero, endcpl, bairro, cidade, estado, endcep, "
                            "respon, tktvlr from tkt "
                            "where tktemp=:tktemp and tktmac=:mesant and not exists (select tktemp from tkt "
                            "where tktemp=:tktemp and tktmac=:tktmac) ",
                        {{"tktemp", emp}, {"tktmac", mac}, {"tktmes", tktmes}, {"mesant", mac.addMonths(-1)}});
    });
}

// On false `t` is left as the caller passed it, so values set beforehand remain.
bool lerticket(Connection& c, int emp, const QDate& mac, ConfiguracaoTicket& t) {
    Dataset q(c);
    q.setSql("select * from tkt where tktemp=:emp and tktmac=:mac ");
    q.setParam("emp", emp);
    q.setParam("mac", mac);
    q.open();
    if (q.isEmpty()) return false;
    const auto s = [&](const char* n) { return q.field(n).asString(); };
    t.tktmes = int(q.field("tktmes").asInteger());
    t.tktdge = q.field("tktdge").asDate();
    t.tktdli = q.field("tktdli").asDate();
    t.tktctr = s("tktctr");
    t.empnom = s("empnom");
    t.undnom = s("undnom");
    t.lograd = int(q.field("lograd").asInteger());
    t.endnom = s("endnom");
    t.numero = s("numero");
    t.endcpl = s("endcpl");
    t.bairro = s("bairro");
    t.cidade = s("cidade");
    t.estado = s("estado");
    t.endcep = s("endcep");
    t.respon = s("respon");
    t.tktvlr = q.field("tktvlr").asMoney();
    return true;
}

// Stores the complete settings for the establishment and month, overwriting every column of an
// existing row. Nothing is checked here: conferirticket works on the typed texts, before they are
// converted to this structure.
void gravarticket(Connection& c, int emp, const QDate& mac, const ConfiguracaoTicket& t) {
    runWrite(c, [&] {
        executar(c,
                 QString("update or insert into tkt (") + colunasticket +
                     ") values (:tktemp, :tktmac, :tktmes, :tktdge, :tktdli, :tktctr, :empnom, :undnom, :lograd, "
                     ":endnom, :numero, :endcpl, :bairro, :cidade, :estado, :endcep, :respon, :tktvlr) "
                     "matching (tktemp, tktmac) ",
                 {{"tktemp", emp},      {"tktmac", mac},      {"tktmes", t.tktmes}, {"tktdge", data(t.tktdge)},
                  {"tktdli", data(t.tktdli)}, {"tktctr", t.tktctr}, {"empnom", t.empnom}, {"undnom", t.undnom},
                  {"lograd", t.lograd}, {"endnom", t.endnom}, {"numero", t.numero}, {"endcpl", t.endcpl},
                  {"bairro", t.bairro}, {"cidade", t.cidade}, {"estado", t.estado}, {"endcep", t.endcep},
                  {"respon", t.respon}, {"tktvlr", valor(t.tktvlr)}});
    });
}

namespace {
// An untouched date mask still holds its bars and blanks, as in "  /  /    ", so the bars are
// removed before testing for emptiness. A filled date must exist in the calendar: "31/02/2024" is
// refused.
bool dataqueleia(const QString& texto) {
    const QString t = texto.trimmed();
    if (QString(t).remove(u'/').trimmed().isEmpty()) return true; // an empty date stays empty
    return QDate::fromString(texto.trimmed(), "dd/MM/yyyy").isValid();
}
} // namespace

// Collects every refusal, in the order of the checks, instead of stopping at the first. Each one
// names its field.
Refusals conferirticket(const TextoTicket& t) {
    Refusals r;
    if (!dataqueleia(t.tktdge)) r.append(Refusal{"Data do Pedido Inválida", "tktdge"});
    if (!dataqueleia(t.tktdli)) r.append(Refusal{"Data de Liberação Inválida", "tktdli"});
    // Blanks around the state and lower case are forgiven in the comparison only, so " sp "
    // passes; the text itself is not changed here.
    if (!estadosticket.contains(t.estado.trimmed().toUpper())) r.append(Refusal{"UF Inválida", "estado"});
    // A blank value is accepted; only text that cannot be read as money is refused.
    if (!t.tktvlr.trimmed().isEmpty() && !Money::parseTyped(t.tktvlr.trimmed()))
        r.append(Refusal{"Valor Incorreto em Valor", "tktvlr"});
    return r;
}

// --- Sodexo -------------------------------------------------------------------------------------------

Refusals conferirentrega(const EntregaSodexo& e) {
    // The order of this list decides which message appears first. The complement, depcpl, is not
    // in it and may therefore stay blank.
    const QList<std::tuple<const QString*, const char*, QString>> obrigatorios{
        {&e.depcod, "depcod", "Informe o Código do Departamento (Ex: 001, 002, 003, etc)"},
        {&e.depnom, "depnom", "Informe o Nome do Departamento"},
        {&e.deprsp, "deprsp", "Informe o Nome do Responsável"},
        {&e.deplog, "deplog", "Informe o Logradouro (Rua, Av, Estr, Rod, etc)"},
        {&e.depend, "depend", "Informe o Endereço"},
        {&e.depnum, "depnum", "Informe o Número do Endereço ou informe \"S/N\""},
        {&e.depbai, "depbai", "Informe o Bairro"},
        {&e.depcid, "depcid", "Informe a Cidade"},
        {&e.depest, "depest", "Informe a UF"},
        {&e.depcep, "depcep", "Informe o Cep"}};
    // Stops at the first blank field, so the result holds one refusal at most; a field with only
    // spaces counts as blank.
    for (const auto& [valor, campo, texto] : obrigatorios)
        if (valor->trimmed().isEmpty()) return {Refusal{texto, campo}};
    return {};
}

bool lerentrega(Connection& c, int emp, EntregaSodexo& e) {
    Dataset q(c);
    q.setSql("select * from sodexo where depemp=:emp ");
    q.setParam("emp", emp);
    q.open();
    if (q.isEmpty()) return false;
    const auto s = [&](const char* n) { return q.field(n).asString(); };
    // The values are placed by position, so this order must follow the members of EntregaSodexo.
    // When there is no row the function has already returned and `e` is unchanged.
    e = EntregaSodexo{s("depcod"), s("depnom"), s("deprsp"), s("deplog"), s("depend"), s("depnum"),
                      s("depcpl"), s("depbai"), s("depcid"), s("depest"), s("depcep")};
    return true;
}

// There is one set of delivery data per establishment: the row is looked up within the write, then
// updated if present or inserted if not.
void gravarentrega(Connection& c, int emp, const EntregaSodexo& e) {
    runWrite(c, [&] {
        Dataset q(c);
        q.setSql("select depemp from sodexo where depemp=:emp ");
        q.setParam("emp", emp);
        q.open();
        // Both statements use exactly these names, so one list serves them in spite of their
        // different column order.
        const QList<std::pair<QString, QVariant>> p{
            {"cod", e.depcod}, {"nom", e.depnom}, {"rsp", e.deprsp}, {"log", e.deplog},
            {"end", e.depend}, {"num", e.depnum}, {"cpl", e.depcpl}, {"bai", e.depbai},
            {"cid", e.depcid}, {"est", e.depest}, {"cep", e.depcep}, {"emp", emp}};
        if (!q.isEmpty())
            executar(c,
                     "update sodexo set depcod=:cod, depnom=:nom, deprsp=:rsp, deplog=:log, depend=:end, "
                     "depnum=:num, depcpl=:cpl, depbai=:bai, depcid=:cid, depest=:est, depcep=:cep "
                     "where depemp=:emp ",
                     p);
        else
            executar(c,
                     "insert into sodexo (depemp, depcod, depnom, deprsp, deplog, depend, depnum, depcpl, depbai, "
                     "depcid, depest, depcep) values (:emp, :cod, :nom, :rsp, :log, :end, :num, :cpl, :bai, :cid, "
                     ":est, :cep) ",
                     p);
    });
}

// --- the order file -------------------------------------------------------------------------------------

QString nomedopedido(const QString& operadora, const QDate& competencia) {
    // Uses the competence month, not the following benefit month: "SODEXO" with 01/02/2024 gives
    // "SODEXO_022024.TXT".
    return operadora + "_" + competencia.toString("MMyyyy") + ".TXT";
}

namespace {
// Every field goes in as text, so numbers and dates must already have the form the order requires.
QString linhadopedido(const QStringList& campos) {
    DelimitedRecord r(u';');
    for (const QString& c : campos)
        r.text(c);
    return r.line();
}
} // namespace

// Gives the order in memory, with the title line first and then the lines in their given order,
// built by the same linhadopedido that gravarpedido uses.
QByteArray bytesdopedido(const PedidoDeCartao& p) {
    const RecordEncoding codificacao;
    QByteArray b = recordBytes(linhadopedido(p.titulo), codificacao);
    for (const QStringList& l : p.linhas)
        b += recordBytes(linhadopedido(l), codificacao);
    return b;
}

// The name depends only on operator and competence, so a second order for the same month and
// folder has the same path. The path is returned only after commit, so an exception on the way
// leaves the caller without one.
QString gravarpedido(const QString& pasta, const QDate& competencia, const PedidoDeCartao& p) {
    const QString caminho = QDir(pasta).filePath(nomedopedido(p.operadora, competencia));
    RecordFile arquivo(caminho);
    arquivo.add(linhadopedido(p.titulo));
    for (const QStringList& l : p.linhas)
        arquivo.add(linhadopedido(l));
    arquivo.commit();
    return caminho;
}
