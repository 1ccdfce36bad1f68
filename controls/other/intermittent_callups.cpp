/*
 * Reads and writes the intermittent call-ups (cti) and the workers attached to them (cpti), and
 * makes the checks that precede a save. The caller runs verificarconvocacao first, which also
 * normalises the record, and then passes the same record to gravarconvocacao. Attachments are
 * switched rather than deleted: ativo is 1 for attached and 9 for detached, and the updates of
 * cpti touch only rows with enviado 0. The writing functions take the caller's connection and
 * start no transaction here.
 */
#include "controls/other/intermittent_callups.h"

#include "frame/data/dataset.h"

// The left joins keep a call-up that has no schedule, street type or municipality. The schedule
// text is empty when codhorcontrat is not above 0, and otherwise is built as in textodohorario.
QString sqlconvocacao::convocacoes() {
    return "select c.empreg, codconv, dtinicio, dtfim, dtprevpgto, codhorcontrat, dscjornada, indlocal, tplograd, "
           "dsclograd, nrlograd, complem, bairro, cep, codmunic, uf, l.descricao as nomelograd, m.cmunom as "
           "municipio, iif (codhorcontrat>0, h.hraman||'-'||h.hraalm||' ' ||case when h.hratde<>':' then "
           "h.hratde||'-'||h.hrasda else '' end, '') as horariocontratual from cti c left join hra h on "
           "(h.empreg=c.empreg and h.hracod=c.codhorcontrat) left join lograd l on (l.resumo=c.tplograd) left join "
           "cmu m on (m.cmucod=c.codmunic) where c.empreg=:empreg and c.meseano=:meseano and c.ativo=1 order by "
           "dtinicio";
}

QString sqlconvocacao::horarios() {
    return "select hracod, hraman||'-'||hraalm||' '||case when hratde<>':' then hratde||'-'||hrasda else '' end as "
           "hraman from hra where empreg=:empreg";
}

// The place of work is written with the call-up: the list reads it back and the save demands it for a
// place outside the establishment.
QString sqlconvocacao::gravar() {
    // A codconv of 0 is replaced by a new number from the generator, so a row is inserted; a
    // number already in use updates the row with the same employer, month and number.
    return "update or insert into cti (empreg, meseano, codconv, dtinicio, dtfim, dtprevpgto, codhorcontrat, "
           "dscjornada, indlocal, ativo, tplograd, dsclograd, nrlograd, complem, bairro, cep, codmunic, uf) values "
           "(:empreg, :meseano, case when :codconv=0 then gen_id (GEN_CPTI_ID, 1) else :codconv end, :dtinicio, "
           ":dtfim, :dtprevpgto, :codhorcontrat, :dscjornada, :indlocal, :ativo, :tplograd, :dsclograd, :nrlograd, "
           ":complem, :bairro, :cep, :codmunic, :uf) matching (empreg, meseano, codconv)";
}

// cateso is text: compared as text, so that a category that is no number does not stop the list.
QString sqlconvocacao::disponiveis() {
    return "select funcod, funnom, functa from fun f where f.empreg=:empreg and f.funcon<=81 and cateso='111' order "
           "by funnom";
}

// Rows already sent are left out, so they can't be picked for detaching. A worker missing from fun
// still appears, with no name.
QString sqlconvocacao::vinculados() {
    return "select c.codconv, c.funcod, f.funnom from cpti c left join fun f on (f.empreg=c.empreg and "
           "f.funcod=c.funcod) where c.empreg=:empreg and c.codconv=:codconv and c.ativo=1 and c.enviado=0 order by "
           "f.funnom";
}

const QStringList& locaisdeprestacao() {
    // The position in this list is the number stored in indlocal, and verificarconvocacao tests
    // for 1. Reordering the entries, or adding one before the last, would change the meaning of
    // stored rows.
    static const QStringList l = {"Prestação de serviços no estabelecimento informado no estabelecimento",
                                  "Prestação de serviços em apenas um local e fora do estabelecimento",
                                  "Prestação de serviços de natureza externa ou em mais de um local"};
    return l;
}

// For 08:00, 12:00, 13:00 and 17:00 this gives "08:00-12:00 13:00-17:00"; with ":" as the third
// value it gives "08:00-12:00 " with the closing blank, the same text the queries build.
QString textodohorario(const QString& hraman, const QString& hraalm, const QString& hratde, const QString& hrasda) {
    return hraman + "-" + hraalm + " " + (hratde != ":" ? hratde + "-" + hrasda : QString());
}

Refusals verificarconvocacao(Convocacao& c) {
    if (c.dtinicioilegivel || !c.dtinicio.isValid())
        return {{"Data de Inicio da Convocação é Obrigatória", "dtinicio"}};
    if (c.dtfimilegivel || !c.dtfim.isValid()) return {{"Data Final da Convocação é Obrigatória", "dtfim"}};
    if (c.dtprevpgtoilegivel || !c.dtprevpgto.isValid()) return {{"Data de Previsão do Pagamento", "dtprevpgto"}};
    // Trimmed before the test, so a description made of blanks counts as empty; the cut to 200
    // matches the limit of the entry field.
    c.dscjornada = c.dscjornada.trimmed().toUpper().left(200);
    if (c.codhorcontrat <= 0 && c.dscjornada.isEmpty())
        return {{"Informe o Horário Contratual ou Descreva as Jornadas", "dscjornada"}};
    // Only position 1 needs the address; 0 and 2 pass without one. The blank number is filled
    // before the other fields are tested, so it stays filled in c even when the address is
    // refused.
    if (c.indlocal == 1) {
        if (c.nrlograd.trimmed().isEmpty()) c.nrlograd = "S/N";
        if (c.tplograd.trimmed().isEmpty() || c.dsclograd.trimmed().isEmpty() || c.cep.trimmed().isEmpty() ||
            c.codmunic <= 0)
            return {{"Preencha as Informações Referente ao Local de Trabalho Intermitente", "cepcpti"}};
    }
    return {};
}

void gravarconvocacao(Connection& conexao, int empreg, const QDate& meseano, const Convocacao& c) {
    Dataset q(conexao);
    q.setSql(sqlconvocacao::gravar());
    q.setParam("empreg", empreg);
    q.setParam("meseano", meseano);
    q.setParam("codconv", c.codconv);
    q.setParam("dtinicio", c.dtinicio);
    q.setParam("dtfim", c.dtfim);
    q.setParam("dtprevpgto", c.dtprevpgto);
    q.setParam("codhorcontrat", c.codhorcontrat);
    q.setParam("dscjornada", c.dscjornada);
    q.setParam("indlocal", c.indlocal);
    q.setParam("ativo", 1);
    q.setParam("tplograd", c.tplograd);
    q.setParam("dsclograd", c.dsclograd);
    q.setParam("nrlograd", c.nrlograd);
    q.setParam("complem", c.complem);
    q.setParam("bairro", c.bairro);
    q.setParam("cep", c.cep);
    // Without a municipality the column is set to null rather than 0, and the form shows a null as
    // an empty field.
    q.setParam("codmunic", c.codmunic > 0 ? QVariant(c.codmunic) : QVariant());
    q.setParam("uf", c.uf);
    q.exec();
}

void abrirconvocacoes(Dataset& q, int empreg, const QDate& meseano) {
    q.close();
    q.clearParams();
    q.setSql(sqlconvocacao::convocacoes());
    q.setParam("empreg", empreg);
    q.setParam("meseano", meseano);
    q.open();
}

void abrirdisponiveis(Dataset& q, int empreg) {
    q.close();
    q.clearParams();
    q.setSql(sqlconvocacao::disponiveis());
    q.setParam("empreg", empreg);
    q.open();
}

void abrirvinculados(Dataset& q, int empreg, int codconv) {
    q.close();
    q.clearParams();
    q.setSql(sqlconvocacao::vinculados());
    q.setParam("empreg", empreg);
    q.setParam("codconv", codconv);
    q.open();
}

void vincular(Connection& conexao, int empreg, const QDate& meseano, int codconv, int funcod, const QString& functa) {
    Dataset u(conexao);
    u.setSql("update cpti set ativo=1, functa=:functa where empreg=:empreg and meseano=:meseano and codconv=:codconv "
             "and funcod=:funcod and enviado=0");
    u.setParam("functa", functa);
    u.setParam("empreg", empreg);
    u.setParam("meseano", meseano);
    u.setParam("codconv", codconv);
    u.setParam("funcod", funcod);
    if (u.exec() > 0) return;
    Dataset i(conexao);
    // rdb$database has exactly one row, so the select yields the parameters once, or nothing when
    // a row exists. The exists test ignores enviado: a row already sent stops the insert.
    i.setSql("insert into cpti (empreg, meseano, codconv, funcod, functa, ativo, enviado) select :empreg, :meseano, "
             ":codconv, :funcod, :functa, 1, 0 from rdb$database where not exists (select 1 from cpti x where "
             "x.empreg=:empreg and x.meseano=:meseano and x.codconv=:codconv and x.funcod=:funcod)");
    i.setParam("empreg", empreg);
    i.setParam("meseano", meseano);
    i.setParam("codconv", codconv);
    i.setParam("funcod", funcod);
    i.setParam("functa", functa);
    i.exec();
}

int vinculartodos(Connection& conexao, int empreg, const QDate& meseano, int codconv) {
    Dataset u(conexao);
    u.setSql("update cpti c set ativo=1 where c.empreg=:empreg and c.meseano=:meseano and c.codconv=:codconv and "
             "c.ativo<>1 and c.enviado=0 and exists (select 1 from fun f where f.empreg=c.empreg and "
             "f.funcod=c.funcod and f.funcon<=81 and f.cateso='111')");
    u.setParam("empreg", empreg);
    u.setParam("meseano", meseano);
    u.setParam("codconv", codconv);
    // With five available workers, one attached, one detached but unsent and three without a row,
    // the update changes 1 and the insert adds 3, so 4 is returned.
    int n = u.exec();
    Dataset i(conexao);
    i.setSql("insert into cpti (empreg, meseano, codconv, funcod, functa, ativo, enviado) select f.empreg, :meseano, "
             ":codconv, f.funcod, f.functa, 1, 0 from fun f where f.empreg=:empreg and f.funcon<=81 and "
             "f.cateso='111' and not exists (select 1 from cpti x where x.empreg=f.empreg and x.meseano=:meseano and "
             "x.codconv=:codconv and x.funcod=f.funcod)");
    i.setParam("empreg", empreg);
    i.setParam("meseano", meseano);
    i.setParam("codconv", codconv);
    n += i.exec();
    return n;
}

void desvincular(Connection& conexao, int empreg, const QDate& meseano, int codconv, int funcod) {
    Dataset q(conexao);
    // The worker filter and its parameter are added together, as the statement for all workers has
    // no :funcod. The rows stay in the table with ativo 9, so vincular can switch them on again.
    if (funcod > 0) {
        q.setSql("update cpti set ativo=:ativo where empreg=:empreg and meseano=:meseano and codconv=:codconv and "
                 "funcod=:funcod and ativo=1 and enviado=0");
        q.setParam("funcod", funcod);
    } else
        q.setSql("update cpti set ativo=:ativo where empreg=:empreg and meseano=:meseano and codconv=:codconv and "
                 "ativo=1 and enviado=0");
    q.setParam("ativo", 9);
    q.setParam("empreg", empreg);
    q.setParam("meseano", meseano);
    q.setParam("codconv", codconv);
    q.exec();
}
