/*
 * Keeps a yearly record per child or stepchild of what was delivered in May and November, and
 * lists the centres, workers and dependants concerned. The three list queries share one selection,
 * so age and kinship are judged alike at each level. The delivery functions only update, so the
 * fdc row must exist first; criarcontrolesdodependente inserts the missing ones. lerfrequencia
 * joins these steps for the report and therefore writes while it reads.
 */
#include "controls/other/dependants_control.h"

#include "frame/data/dataset.h"

namespace {
// Children (1) and stepchildren (2) of the list, up to fourteen years and one month of age.
const char* const kSelecao = "d.ativo=1 and (d.fdepar=1 or d.fdepar=2) and vkt_incmonth(d.fdenct, 169)>=:mac";
// Fourteen years and one month: 14 * 12 + 1 = 169. The same number is written out in kSelecao, and
// both must change together. A child born on 20 March 2010 reaches the limit on 20 April 2024, so
// he is listed for April 2024 (:mac is 1 April) and no longer for May.
constexpr int kMesesControlados = 169;

// Starting from the first of the month makes any day of the competence work: 15 December 2023
// becomes 1 December, then 1 January 2024, and one day back is 31 December.
QDate ultimodia(const QDate& competencia) {
    const QDate p(competencia.year(), competencia.month(), 1);
    return p.addMonths(1).addDays(-1);
}
QDate primeirodia(const QDate& competencia) {
    return QDate(competencia.year(), competencia.month(), 1);
}
void chave(Dataset& q, const ChaveDoControle& k) {
    q.setParam("emp", k.empresa);
    q.setParam("cod", k.funcod);
    q.setParam("ano", k.ano);
    q.setParam("nro", k.fdenum);
}
// An undelivered item gets a null date whatever was passed in, so no date is bound beside a flag
// of 0.
QDate seentregue(bool entregue, const QDate& data) {
    return entregue ? data : QDate();
}
} // namespace

// The :mac parameter is not visible here: it comes in with kSelecao through %1, so whoever opens
// this query or the next two has to bind it.
QString sqlfrequencia::centros() {
    return QString("select p.pccemp, p.pcccod, p.pccnom, p.pcccta from pcc p where p.pccemp=:pcc and p.pccniv=:niv "
                   "and exists (select first 1 f.funcod from fun f where f.funemp=:emp and f.ativo=1 and "
                   "f.funadm<=:fin and f.funtfu=:tfu and f.funcon<=83 and f.functa containing p.pcccta and exists "
                   "(select first 1 d.fdenum from fde d where d.fdeemp=f.funemp and d.fdecod=f.funcod and %1)) "
                   "order by p.pccnom")
        .arg(kSelecao);
}

QString sqlfrequencia::funcionarios() {
    return QString("select funemp, funcod, funnom, funnct, funmat from fun f where f.funemp=:emp and f.ativo=1 and "
                   "f.funcon<=83 and f.funadm<=:adm and f.funtfu=:tfu and f.functa starting with :cta and exists "
                   "(select first 1 d.fdenum from fde d where d.fdeemp=f.funemp and d.fdecod=f.funcod and %1) "
                   "order by funnom")
        .arg(kSelecao);
}

QString sqlfrequencia::dependentes() {
    return QString("select d.fdeemp, d.fdecod, d.fdenum, d.fdenom, d.fdenct, d.fdectr, d.fdeame, trim(case d.fdesex "
                   "when 0 then 'MASCULINO' when 1 then 'FEMININO' else '' end) as sexo, trim(case d.fdepar when 0 "
                   "then 'CONJUGE' when 1 then 'FILHO(A)' when 2 then 'ENTEADO(A)' when 3 then 'PAIS/AVOS' when 4 "
                   "then 'SOGRO(A)' else 'OUTROS' end) as parente, case d.fdectr when 1 then 'SIM' else 'NÃO' end as "
                   "controle, case d.fdeame when 1 then 'SIM' else 'NÃO' end as medica from fde d where "
                   "d.fdeemp=:emp and d.fdecod=:cod and %1 order by d.fdenom")
        .arg(kSelecao);
}

// The else branch also catches null, so a delivery flag that was never filled reads NÃO.
QString sqlfrequencia::controle() {
    return "select f.*, case f.maioent when 1 then 'SIM' else 'NÃO' end as maioentrada, case f.novembroent when 1 "
           "then 'SIM' else 'NÃO' end as novembroentrada, case f.cadernetaent when 1 then 'SIM' else 'NÃO' end as "
           "cadernetaentrada from fdc f where fdcemp=:emp and fdccod=:cod and fdcano=:ano and fdcnum=:nro";
}

QString sqlfrequencia::inserir() {
    return "insert into fdc (fdcemp, fdccod, fdcano, fdcnum) values (:emp, :cod, :ano, :nro)";
}

QString sqlfrequencia::controlar() {
    return "update fde set fdectr=:ctr where fdeemp=:emp and fdecod=:cod and fdenum=:nro";
}

// There is no worker or dependant key, so the flag changes on every fde row of the company,
// including inactive dependants and those outside kSelecao.
QString sqlfrequencia::assistencia() {
    return "update fde set fdeame=:ame where fdeemp=:emp";
}

QString sqlfrequencia::gravarmaio() {
    return "update fdc set maioent=:ent, maiodata=:dta where fdcemp=:emp and fdccod=:cod and fdcano=:ano and "
           "fdcnum=:nro";
}

QString sqlfrequencia::gravarnovembro() {
    return "update fdc set novembroent=:ent, novembrodata=:dta, cadernetaent=:cen, cadernetadata=:cda where "
           "fdcemp=:emp and fdccod=:cod and fdcano=:ano and fdcnum=:nro";
}

// Positions 0, 1, 2 and 3 give the funtfu codes 0, 2, 7 and 8. Anything else, such as the -1 of a
// combo box with no selection, falls back to 0.
int tipodaselecaodafrequencia(int posicao) {
    static const int tipos[] = {0, 2, 7, 8};
    return posicao >= 0 && posicao < 4 ? tipos[posicao] : 0;
}

// January to April still count towards the previous year's control: March 2024 gives 2023, May
// 2024 gives 2024.
int anodosfamilia(const QDate& competencia) {
    return competencia.month() <= 4 ? competencia.year() - 1 : competencia.year();
}

// Admission is compared with the last day of the month and the age limit with the first, so a
// worker admitted or a child reaching the limit during the month is still included.
void abrircentrosdafrequencia(Dataset& q, int plano, int nivel, int empresa, int tfu, const QDate& competencia) {
    q.close();
    q.clearParams();
    q.setSql(sqlfrequencia::centros());
    q.setParam("pcc", plano);
    q.setParam("niv", nivel);
    q.setParam("emp", empresa);
    q.setParam("fin", ultimodia(competencia));
    q.setParam("tfu", tfu);
    q.setParam("mac", primeirodia(competencia));
    q.open();
}

void abrirfuncionariosdafrequencia(Dataset& q, int empresa, int tfu, const QDate& competencia, const QString& pcccta) {
    q.close();
    q.clearParams();
    q.setSql(sqlfrequencia::funcionarios());
    q.setParam("emp", empresa);
    q.setParam("adm", ultimodia(competencia));
    q.setParam("tfu", tfu);
    q.setParam("cta", pcccta);
    q.setParam("mac", primeirodia(competencia));
    q.open();
}

void abrirdependentesdafrequencia(Dataset& q, int empresa, int funcod, const QDate& competencia) {
    q.close();
    q.clearParams();
    q.setSql(sqlfrequencia::dependentes());
    q.setParam("emp", empresa);
    q.setParam("cod", funcod);
    q.setParam("mac", primeirodia(competencia));
    q.open();
}

void abrircontroledodependente(Dataset& q, int empresa, int funcod, int fdenum, int ano) {
    q.close();
    q.clearParams();
    q.setSql(sqlfrequencia::controle());
    chave(q, ChaveDoControle{empresa, funcod, fdenum, ano});
    q.open();
}

// When the row for k.ano is missing, the whole controlled period is filled in; when it exists, the
// other years are not looked at. True means that at least one row was inserted, not that k.ano now
// has one. An invalid birth date returns false before any query.
bool criarcontrolesdodependente(Connection& c, const ChaveDoControle& k, const QDate& nascimento) {
    if (!nascimento.isValid()) return false;
    Dataset q(c);
    auto existe = [&](int ano) {
        abrircontroledodependente(q, k.empresa, k.funcod, k.fdenum, ano);
        return !q.isEmpty();
    };
    if (existe(k.ano)) return false;
    bool criou = false;
    // Each step a month after the previous date, as the database's vkt_incmonth counts the limit.
    const QDate limite = nascimento.addMonths(kMesesControlados);
    for (QDate d = nascimento; d <= limite; d = d.addMonths(1)) {
        // Only a May or November within the period earns its year a row. For a birth on 5 December
        // 2010 the limit is 5 January 2025: the first hit is May 2011 and the last November 2024,
        // so 2011 to 2024 get rows and 2010 gets none.
        if (d.month() != 5 && d.month() != 11) continue;
        // Asked at each hit, because November falls in the year whose row May may just have
        // inserted; without the check that key would be inserted twice.
        if (existe(d.year())) continue;
        Dataset i(c);
        i.setSql(sqlfrequencia::inserir());
        chave(i, ChaveDoControle{k.empresa, k.funcod, k.fdenum, d.year()});
        i.exec();
        criou = true;
    }
    return criou;
}

QDate dataminimadaentrega(Entrega e, int ano) {
    return QDate(ano, e == Entrega::Maio ? 5 : 11, 1);
}

void baixarentrega(Connection& c, const ChaveDoControle& k, Entrega e, const QDate& hoje) {
    static const char* const colunas[][2] = {
        {"maioent", "maiodata"}, {"novembroent", "novembrodata"}, {"cadernetaent", "cadernetadata"}};
    // The numeric value of Entrega picks the column pair, so the enum must keep the order of this
    // table. Column names cannot be bound as parameters, which is why they are put into the text
    // from these fixed strings.
    const auto& col = colunas[int(e)];
    Dataset q(c);
    q.setSql(QString("update fdc set %1=:ent, %2=:dta where fdcemp=:emp and fdccod=:cod and fdcano=:ano and "
                     "fdcnum=:nro")
                 .arg(col[0], col[1]));
    q.setParam("ent", 1);
    q.setParam("dta", hoje);
    chave(q, k);
    q.exec();
}

void gravarentregademaio(Connection& c, const ChaveDoControle& k, bool entregue, const QDate& data) {
    Dataset q(c);
    q.setSql(sqlfrequencia::gravarmaio());
    q.setParam("ent", entregue ? 1 : 0);
    q.setParam("dta", seentregue(entregue, data));
    chave(q, k);
    q.exec();
}

// One update writes both deliveries, so the caller must pass the current state of each: caderneta
// false sets its flag to 0 and drops its date, even if only the other delivery was meant to
// change.
void gravarentregasdenovembro(Connection& c, const ChaveDoControle& k, bool entregue, const QDate& data,
                              bool caderneta, const QDate& datacaderneta) {
    Dataset q(c);
    q.setSql(sqlfrequencia::gravarnovembro());
    q.setParam("ent", entregue ? 1 : 0);
    q.setParam("dta", seentregue(entregue, data));
    q.setParam("cen", caderneta ? 1 : 0);
    q.setParam("cda", seentregue(caderneta, datacaderneta));
    chave(q, k);
    q.exec();
}

void controlardependente(Connection& c, int empresa, int funcod, int fdenum, bool controlar) {
    Dataset q(c);
    q.setSql(sqlfrequencia::controlar());
    q.setParam("ctr", controlar ? 1 : 0);
    q.setParam("emp", empresa);
    q.setParam("cod", funcod);
    q.setParam("nro", fdenum);
    q.exec();
}

void marcarassistenciamedica(Connection& c, int empresa, bool marcar) {
    Dataset q(c);
    q.setSql(sqlfrequencia::assistencia());
    q.setParam("ame", marcar ? 1 : 0);
    q.setParam("emp", empresa);
    q.exec();
}

// Each centre is copied and its worker list rebuilt from the database through pcccta. Workers left
// without dependants and centres left without workers are dropped from the result.
QList<CentroDaFrequencia> lerfrequencia(Connection& c, const QList<CentroDaFrequencia>& centros, int empresa, int tfu,
                                        const QDate& competencia) {
    const int ano = anodosfamilia(competencia);
    QList<CentroDaFrequencia> r;
    Dataset f(c), d(c), k(c);
    for (const CentroDaFrequencia& centro : centros) {
        CentroDaFrequencia x = centro;
        x.funcionarios.clear();
        abrirfuncionariosdafrequencia(f, empresa, tfu, competencia, centro.pcccta);
        for (f.first(); !f.eof(); f.next()) {
            FuncionarioDaFrequencia fu;
            fu.funnom = f.field("funnom").asString();
            const int funcod = int(f.field("funcod").asInteger());
            abrirdependentesdafrequencia(d, empresa, funcod, competencia);
            for (d.first(); !d.eof(); d.next()) {
                DependenteDaFrequencia de;
                de.fdenom = d.field("fdenom").asString();
                de.fdenct = d.field("fdenct").asDate();
                de.sexo = d.field("sexo").asString();
                de.parente = d.field("parente").asString();
                const ChaveDoControle chave{empresa, funcod, int(d.field("fdenum").asInteger()), ano};
                // Must come before the read below, so that a missing row is there to be found. It
                // can still be absent, as for a child born in December of ano; temcontrole is then
                // false and the delivery fields keep their defaults.
                criarcontrolesdodependente(c, chave, de.fdenct);
                abrircontroledodependente(k, empresa, funcod, chave.fdenum, ano);
                de.temcontrole = !k.isEmpty();
                if (de.temcontrole) {
                    de.maioent = int(k.field("maioent").asInteger());
                    de.novembroent = int(k.field("novembroent").asInteger());
                    de.cadernetaent = int(k.field("cadernetaent").asInteger());
                    de.maiodata = k.field("maiodata").asDate();
                    de.novembrodata = k.field("novembrodata").asDate();
                    de.cadernetadata = k.field("cadernetadata").asDate();
                }
                fu.dependentes << de;
            }
            if (!fu.dependentes.isEmpty()) x.funcionarios << fu;
        }
        if (!x.funcionarios.isEmpty()) r << x;
    }
    return r;
}

// Follows the same rule as the case expressions in controle(): exactly 1 is SIM, any other value
// NÃO.
QString simnao(int valor) {
    return valor == 1 ? "SIM" : "NÃO";
}
