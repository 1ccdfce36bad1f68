/*
 * Holds the SQL, the checks and the writes behind the occurrence and course controls, and turns
 * open datasets into printed lines, with no window code. A save takes two steps: the caller fills
 * an Ocorrencia or Curso and has it verified, then calls the matching gravar function only when no
 * refusal came back. For printing, montarrelatoriodocontrole moves the worker cursor and calls
 * back to the caller, which must refill the same records dataset that is read next.
 */
#include "controls/other/occurrences_courses.h"

#include "frame/data/dataset.h"

QString sqlocorrencias::funcionarios() {
    return "select funcod, funmat, funnom, funcon from fun where funemp=:emp and ativo=1 and funtfu in (0, 7, 8) "
           "order by funnom";
}
QString sqlocorrencias::registros() {
    return "select foccod, fococo, focnom, focseq, focini, focfin, focobs from foc where focemp=:emp and "
           "foccod=:cod order by focini";
}
QString sqlocorrencias::inserir() {
    return "insert into foc (focemp, foccod, fococo, focnom, focseq, focini, focfin, focobs) values (:emp, :cod, "
           ":oco, :nom, :seq, :ini, :fin, :obs)";
}
// The type is one of the values set, so the row is found by establishment, worker and focseq; a
// changed type still reaches the same row.
QString sqlocorrencias::alterar() {
    return "update foc set fococo=:oco, focnom=:nom, focini=:ini, focfin=:fin, focobs=:obs where focemp=:emp and "
           "foccod=:cod and focseq=:seq";
}
QString sqlocorrencias::excluir() {
    return "delete from foc where focemp=:emp and foccod=:cod and fococo=:oco and focseq=:seq";
}
QString sqlocorrencias::descricao() {
    return "select ocodsc from oco where ocoemp=:emp and ococod=:cod";
}

QString sqlcursos::registros() {
    return "select * from fcu where fcuemp=:emp and fcucod=:cod order by fcucrs";
}
QString sqlcursos::inserir() {
    return "insert into fcu (fcuemp, fcucod, fcumac, fcucrs, fcuseq, fcudsc, fcuctd, fcuins, fcudco, fcucho) values "
           "(:emp, :cod, :mac, :crs, :seq, :dsc, :ctd, :ins, :dco, :cho)";
}
// The course itself may change, so fcucrs is set and not searched. The month is searched: passing
// a month other than the stored one updates nothing.
QString sqlcursos::alterar() {
    return "update fcu set fcucrs=:crs, fcudsc=:dsc, fcuctd=:ctd, fcuins=:ins, fcudco=:dco, fcucho=:cho where "
           "fcuemp=:emp and fcucod=:cod and fcumac=:mac and fcuseq=:seq";
}
QString sqlcursos::excluir() {
    return "delete from fcu where fcuemp=:emp and fcucod=:cod and fcucrs=:crs and fcuseq=:seq";
}
QString sqlcursos::curso() {
    return "select crsdsc, crsctd from crs where crsemp=:emp and crscod=:cod";
}

void abrirfuncionariosdoscontroles(Dataset& q, int empresa) {
    q.close();
    q.clearParams();
    q.setSql(sqlocorrencias::funcionarios());
    q.setParam("emp", empresa);
    q.open();
}

// The unreadable flag is tested first because such a date also arrives as an invalid QDate; the
// other way round, a mistyped start would be reported as missing. An empty end passes.
Refusals verificarocorrencia(const Ocorrencia& o) {
    if (o.iniilegivel) return {{"Data Inválida", "focini"}};
    if (!o.ini.isValid()) return {{"Informe a Data da Ocorrência", "focini"}};
    if (o.finilegivel) return {{"Data Inválida", "focfin"}};
    return {};
}

// Whatever the caller put in o.nom is replaced: type 0, or a type not found in the registry,
// stores an empty description.
void gravarocorrencia(Connection& c, int empresa, Ocorrencia& o, ModoDoRegistro modo) {
    o.nom.clear();
    if (o.oco > 0) {
        Dataset d(c);
        d.setSql(sqlocorrencias::descricao());
        d.setParam("emp", empresa);
        d.setParam("cod", o.oco);
        d.open();
        if (!d.isEmpty()) o.nom = d.field("ocodsc").asString();
    }
    Dataset q(c);
    q.setSql(modo == ModoDoRegistro::Incluir ? sqlocorrencias::inserir() : sqlocorrencias::alterar());
    q.setParam("emp", empresa);
    q.setParam("cod", o.cod);
    q.setParam("oco", o.oco);
    q.setParam("nom", o.nom);
    q.setParam("seq", modo == ModoDoRegistro::Incluir ? 0 : o.seq);
    q.setParam("ini", o.ini);
    q.setParam("fin", o.fin);
    // Upper-cased before the cut, since upper-casing can lengthen a text (ß becomes SS) and the
    // result must keep to 100 characters.
    q.setParam("obs", o.obs.toUpper().left(100));
    q.exec();
}

void excluirocorrencia(Connection& c, int empresa, int cod, int oco, int seq) {
    Dataset q(c);
    q.setSql(sqlocorrencias::excluir());
    q.setParam("emp", empresa);
    q.setParam("cod", cod);
    q.setParam("oco", oco);
    q.setParam("seq", seq);
    q.exec();
}

// This also completes k for gravarcurso, so it must run before it. Description and content are set
// before the institution is tested, so the caller can show them even when a refusal comes back.
Refusals verificarcurso(Connection& c, int empresa, Curso& k) {
    if (k.crs <= 0) return {{"Selecione o Curso Para Atualização", "fcudsc"}};
    Dataset d(c);
    d.setSql(sqlcursos::curso());
    d.setParam("emp", empresa);
    d.setParam("cod", k.crs);
    d.open();
    if (d.isEmpty()) return {{"O Curso Informado Não Foi Localizado", "fcudsc"}};
    k.dsc = d.field("crsdsc").asString().left(50);
    k.ctd = d.field("crsctd").asString();
    k.ins = k.ins.trimmed().toUpper().left(30);
    if (k.ins.isEmpty()) return {{"Informe a Instituição do Curso", "fcuins"}};
    // Only an unreadable conclusion is refused; an empty one goes through.
    if (k.dcoilegivel) return {{"Data Inválida", "fcudco"}};
    return {};
}

void gravarcurso(Connection& c, int empresa, const Curso& k, ModoDoRegistro modo) {
    Dataset q(c);
    q.setSql(modo == ModoDoRegistro::Incluir ? sqlcursos::inserir() : sqlcursos::alterar());
    q.setParam("emp", empresa);
    q.setParam("cod", k.cod);
    q.setParam("mac", k.mac);
    q.setParam("crs", k.crs);
    q.setParam("seq", modo == ModoDoRegistro::Incluir ? 0 : k.seq);
    q.setParam("dsc", k.dsc);
    q.setParam("ctd", k.ctd);
    q.setParam("ins", k.ins);
    q.setParam("dco", k.dco);
    q.setParam("cho", k.cho);
    q.exec();
}

void excluircurso(Connection& c, int empresa, int cod, int crs, int seq) {
    Dataset q(c);
    q.setSql(sqlcursos::excluir());
    q.setParam("emp", empresa);
    q.setParam("cod", cod);
    q.setParam("crs", crs);
    q.setParam("seq", seq);
    q.exec();
}

namespace {
// 5 March 2024 gives 05/03/2024; an empty date gives an empty text, so the column keeps its place.
QString data(const Dataset& q, const char* coluna) {
    const QDate d = q.field(coluna).asDate();
    return d.isValid() ? d.toString("dd/MM/yyyy") : QString();
}

// Moves the cursor of r to its end. A dataset that is not open gives no lines, which leaves the
// worker out of the report.
QList<LinhaDoControle> linhasdotrabalhador(Dataset& r, TipoDeControle tipo) {
    QList<LinhaDoControle> linhas;
    if (!r.isOpen()) return linhas;
    for (r.first(); !r.eof(); r.next()) {
        if (tipo == TipoDeControle::Ocorrencias) {
            const QString nom = r.field("focnom").asString().trimmed();
            const QString obs = r.field("focobs").asString().trimmed();
            if (nom.isEmpty() && obs.isEmpty()) continue;
            linhas.append({{data(r, "focini"), data(r, "focfin"), nom}, obs});
        } else {
            const QString dsc = r.field("fcudsc").asString().trimmed();
            if (dsc.isEmpty()) continue;
            linhas.append({{r.field("fcuins").asString().trimmed(), dsc, data(r, "fcudco"),
                            r.field("fcucho").asMoney().format(",0.00") + " Hs"},
                           r.field("fcuctd").asString().trimmed()});
        }
    }
    return linhas;
}
} // namespace

QList<TrabalhadorDoControle> montarrelatoriodocontrole(Dataset& funcionarios, Dataset& registros,
                                                       const std::function<void()>& abrirregistros,
                                                       TipoDeControle tipo, bool selecionado) {
    QList<TrabalhadorDoControle> r;
    if (!funcionarios.isOpen() || funcionarios.isEmpty()) return r;
    // The callback takes no argument, so it has to go by the current row of funcionarios; the
    // records are read only after it has run.
    auto um = [&] {
        abrirregistros();
        TrabalhadorDoControle t{funcionarios.field("funnom").asString().trimmed(), linhasdotrabalhador(registros, tipo)};
        if (!t.linhas.isEmpty()) r.append(t);
    };
    if (selecionado) {
        um();
        return r;
    }
    // The walk ends past the last worker, so a caller that shows this dataset has to put its row
    // back.
    for (funcionarios.first(); !funcionarios.eof(); funcionarios.next())
        um();
    return r;
}
