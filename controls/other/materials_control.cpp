/*
 * Holds the SQL and the data operations behind the issue of materials to workers, with no user
 * interface of its own. The callers open three dependent lists in turn: cost centres, the workers
 * whose account falls under a centre, and the items issued to a worker. An issue travels as a
 * MaterialEmitido, filled from the materials table or from an issued row, checked, and then
 * inserted. The writing functions neither begin nor commit a transaction, so the caller decides
 * what stands or falls together. The last functions build the data and texts of the printed
 * models.
 */
#include "controls/other/materials_control.h"

#include "frame/data/dataset.h"
#include "frame/routines/date_routines.h"

// A centre is listed when at least one worker's functa begins with its pcccta, so a centre with
// account 01 is also kept by a worker in 0102. The optional kind condition goes into both
// branches, and :tfu exists in the text just when tipo is true.
QString sqlmateriais::centros(bool tipo) {
    const QString t = tipo ? " and f.funtfu=:tfu" : "";
    return "select pccemp, pcccod, pccnom, pccniv, pcccta from pcc p where pccemp=:emp and pccniv=:niv and exists "
           "(select first 1 f.funemp from fun f where (f.funemp=:fun_emp and f.ativo=1" + t +
           " and funadm is not null and funadm<=:adm and funcon<=89 and f.functa like p.pcccta||'%') or "
           "(f.funemp=:fun_emp" + t +
           " and funadm is not null and funadm<=:adm and funcon<=89 and f.functa like p.pcccta||'%')) order by pccnom";
}

// Two groups are joined: active workers admitted by :adm with funcon up to 89, and workers with no
// admission date yet, for whom neither ativo nor funcon is tested. Both groups need funafp=1 and
// an account matching :cta.
QString sqlmateriais::funcionarios(bool tipo) {
    const QString t = tipo ? " and funtfu=:tfu" : "";
    return "select funemp, funcod, funnom, funcpf, functp, funser, funufc, funcao, functa, funmat from fun where "
           "(funemp=:emp and ativo=1 and funadm is not null and funadm<=:adm and funcon<=89" + t +
           " and funafp=1 and functa like :cta) or (funemp=:emp and funadm is null" + t +
           " and funafp=1 and functa like :cta) order by funnom";
}

QString sqlmateriais::materiais() {
    return "select * from fmu where fmuemp=:emp and fmucod=:cod order by matnom";
}

QString sqlmateriais::tabela() {
    return "select * from sp_tabelademat (:emp, :mac)";
}

QString sqlmateriais::material() {
    return "select * from sp_tabelademat (:emp, :mac) where mat_cod=:cod and mat_cad=:cad";
}

// fmuseq is not among the inserted columns, so its value has to come from the database; it is what
// later tells two issues of the same item to one worker apart.
QString sqlmateriais::emitir() {
    return "insert into fmu (fmuemp, fmucod, fmunom, fmumac, matcod, matcad, matnom, matnca, matesp, matnum, matmod, "
           "matref, matqtd, matuni, mattot, fmudia) values (:emp, :cod, :nom, :mac, :mat_cod, :mat_cad, :mat_nom, "
           ":mat_nca, :mat_esp, :mat_num, :mat_mod, :mat_ref, :mat_qtd, :mat_uni, :mat_tot, :fmu_dia)";
}

QString sqlmateriais::excluir() {
    return "delete from fmu where fmuemp=:emp and fmucod=:cod and fmuseq=:seq";
}

QString sqlmateriais::devolver() {
    return "update fmu set matdev=:dev where fmuemp=:emp and fmucod=:cod and fmuseq=:seq";
}

// The unit price, quantity and descriptive texts take no part in the comparison: an issue that
// differs in those alone still counts as the same one.
QString sqlmateriais::existe() {
    return "select fmuemp from fmu where fmuemp=:emp and fmucod=:cod and fmumac=:mac and matcod=:mat and matcad=:cad "
           "and fmudia=:dia";
}

// The position in this list is the value bound to :tfu, so 0 filters on FUNCIONÁRIOS and 8 on
// SERV. PÚBLICOS. Moving an entry would change which workers a choice selects.
const QStringList& tiposdamaterial() {
    static const QStringList t = {"FUNCIONÁRIOS", "DIRETORES",   "DOMÉSTICOS",     "AVULSOS", "AUTONOMOS",
                                  "TRANSPORTADORES", "ESTAGIÁRIOS", "PROFESSORES", "SERV. PÚBLICOS", "TODOS"};
    return t;
}

// The centres are read from the company of the plan and the workers from the current employer,
// which is why two company numbers are passed.
void abrircentrosdemateriais(Dataset& q, int plano, int empresa, int nivel, int selecao, const QDate& competencia) {
    // Positions 0 to 8 filter by kind. Position 9, and the -1 a combo box gives when nothing is
    // chosen, leave the condition out.
    const bool tipo = selecao >= 0 && selecao < 9;
    q.close();
    q.clearParams();
    q.setSql(sqlmateriais::centros(tipo));
    q.setParam("emp", plano);
    q.setParam("fun_emp", empresa);
    q.setParam("niv", nivel);
    q.setParam("adm", ultimodiadomes(competencia));
    // Bound under the same test that put :tfu in the SQL; the two must stay in step.
    if (tipo) q.setParam("tfu", selecao);
    q.open();
}

// Uses the same kind test and the same admission limit as abrircentrosdemateriais, so that a
// centre and its workers are chosen on a like basis.
void abrirfuncionariosdemateriais(Dataset& q, int empresa, int selecao, const QDate& competencia, const QString& pcccta) {
    const bool tipo = selecao >= 0 && selecao < 9;
    q.close();
    q.clearParams();
    q.setSql(sqlmateriais::funcionarios(tipo));
    q.setParam("emp", empresa);
    q.setParam("adm", ultimodiadomes(competencia));
    // The wildcard takes in the accounts below the centre. An empty pcccta would give just "%",
    // which matches every worker whose functa is not null.
    q.setParam("cta", pcccta + "%");
    if (tipo) q.setParam("tfu", selecao);
    q.open();
}

void abrirmateriais(Dataset& q, int empresa, int funcod) {
    q.close();
    q.clearParams();
    q.setSql(sqlmateriais::materiais());
    q.setParam("emp", empresa);
    q.setParam("cod", funcod);
    q.open();
}

// Fills the fields that describe the item and leaves funcod, funnom, matqtd and fmudia as the
// caller had them. When it returns false, m has not been touched.
bool lermaterial(Connection& c, int empresa, const QDate& competencia, int matcod, int matcad, MaterialEmitido& m) {
    Dataset q(c);
    q.setSql(sqlmateriais::material());
    q.setParam("emp", empresa);
    q.setParam("mac", competencia);
    q.setParam("cod", matcod);
    q.setParam("cad", matcad);
    q.open();
    // An item needs a matcad above 0; a row found under 0 is still reported as no item.
    if (q.isEmpty() || matcad <= 0) return false;
    m.matcod = matcod;
    m.matcad = matcad;
    m.matnom = q.field("mat_nom").asString().trimmed();
    m.matuni = q.field("mat_uni").asMoney();
    m.matnca = q.field("mat_cam").asString();
    m.matesp = q.field("mat_esp").asString();
    m.matmod = q.field("mat_mod").asString();
    m.matref = q.field("mat_ref").asString();
    m.matnum = int(q.field("mat_num").asInteger());
    return true;
}

// Stops at the first failure, the item before the quantity. The second string of a refusal is the
// object name of the entry field concerned, so renaming that field in the form means changing it
// here too. A quantity of exactly 0 is refused.
Refusals verificaremissao(const MaterialEmitido& m) {
    if (m.matcad <= 0) return {{"É Necessário Informar a Descrição ", "codigo"}};
    if (m.matqtd <= Money()) return {{"Informe a Quantidade", "quantidade"}};
    return {};
}

void emitirmaterial(Connection& c, int empresa, const QDate& competencia, const MaterialEmitido& m, const QDate& hoje) {
    Dataset q(c);
    q.setSql(sqlmateriais::emitir());
    q.setParam("emp", empresa);
    q.setParam("cod", m.funcod);
    q.setParam("nom", m.funnom);
    q.setParam("mac", competencia);
    q.setParam("mat_cod", m.matcod);
    q.setParam("mat_cad", m.matcad);
    q.setParam("mat_nom", m.matnom);
    q.setParam("mat_nca", m.matnca);
    // The three descriptive texts may be typed freely, so they are put in capitals and cut to 20
    // characters before the write.
    q.setParam("mat_esp", m.matesp.toUpper().left(20));
    q.setParam("mat_num", m.matnum);
    q.setParam("mat_mod", m.matmod.toUpper().left(20));
    q.setParam("mat_ref", m.matref.toUpper().left(20));
    q.setParam("mat_qtd", m.matqtd);
    q.setParam("mat_uni", m.matuni);
    // The total is what the item cost: the grid, the worker's totals and the list of items not returned
    // add it up.
    q.setParam("mat_tot", m.matqtd.mul(m.matuni, Rounding::HalfUp, 2));
    q.setParam("fmu_dia", m.fmudia.isValid() ? m.fmudia : hoje);
    q.exec();
}

// The worker and fmuseq together pick out one issue within the company. If the row is already
// gone, the statement deletes nothing and raises no error.
void excluiremissao(Connection& c, int empresa, int funcod, int seq) {
    Dataset q(c);
    q.setSql(sqlmateriais::excluir());
    q.setParam("emp", empresa);
    q.setParam("cod", funcod);
    q.setParam("seq", seq);
    q.exec();
}

void devolvermaterial(Connection& c, int empresa, int funcod, int seq, const QDate& devolucao) {
    Dataset q(c);
    q.setSql(sqlmateriais::devolver());
    q.setParam("dev", devolucao);
    q.setParam("emp", empresa);
    q.setParam("cod", funcod);
    q.setParam("seq", seq);
    q.exec();
}

// The stored total and return date are not carried over: emitirmaterial works the total out again,
// and a copy starts without a return.
MaterialEmitido emissaodalinha(const Dataset& r) {
    MaterialEmitido m;
    m.funcod = int(r.field("fmucod").asInteger());
    m.funnom = r.field("fmunom").asString();
    m.matcod = int(r.field("matcod").asInteger());
    m.matcad = int(r.field("matcad").asInteger());
    m.matnum = int(r.field("matnum").asInteger());
    m.matnom = r.field("matnom").asString();
    m.matnca = r.field("matnca").asString();
    m.matesp = r.field("matesp").asString();
    m.matmod = r.field("matmod").asString();
    m.matref = r.field("matref").asString();
    m.matqtd = r.field("matqtd").asMoney();
    m.matuni = r.field("matuni").asMoney();
    m.fmudia = r.field("fmudia").asDate();
    return m;
}

int inserirparatodos(Connection& c, int empresa, const QDate& competencia, Dataset& funcionarios,
                     const MaterialEmitido& fonte) {
    // Counts the rows written, not the workers visited: with 10 workers of whom 3 already have the
    // item, the result is 7.
    int n = 0;
    for (funcionarios.first(); !funcionarios.eof(); funcionarios.next()) {
        // Starts from a fresh copy of the source, then replaces the worker's number and name, so
        // nothing of the previous worker is carried along.
        MaterialEmitido m = fonte;
        m.funcod = int(funcionarios.field("funcod").asInteger());
        m.funnom = funcionarios.field("funnom").asString();
        Dataset e(c);
        e.setSql(sqlmateriais::existe());
        e.setParam("emp", empresa);
        e.setParam("cod", m.funcod);
        e.setParam("mac", competencia);
        e.setParam("mat", m.matcod);
        e.setParam("cad", m.matcad);
        e.setParam("dia", m.fmudia);
        e.open();
        // Skipping those who already have it makes a second run with the same source and date add
        // nothing. The test includes the competence, so an issue recorded in another one does not
        // stop the copy.
        if (!e.isEmpty()) continue;
        emitirmaterial(c, empresa, competencia, m, fonte.fmudia);
        ++n;
    }
    // The walk moves the caller's own dataset, so it is put back on the first row rather than left
    // past the end.
    funcionarios.first();
    return n;
}

QList<TrabalhadorDosMateriais> montarrelatoriomateriais(Dataset& funcionarios, Dataset& materiais,
                                                        const std::function<void()>& abrir, bool selecionado) {
    QList<TrabalhadorDosMateriais> r;
    if (!funcionarios.isOpen() || funcionarios.isEmpty()) return r;
    // Reads the current worker. abrir must load the items of that same row into materiais before
    // they are walked, or the block would carry the previous worker's items.
    auto um = [&] {
        abrir();
        TrabalhadorDosMateriais t;
        t.funnom = funcionarios.field("funnom").asString().trimmed();
        t.funcpf = funcionarios.field("funcpf").asString().trimmed();
        t.functp = funcionarios.field("functp").asString().trimmed();
        t.funser = funcionarios.field("funser").asString().trimmed();
        t.funcao = funcionarios.field("funcao").asString().trimmed();
        t.funufc = int(funcionarios.field("funufc").asInteger());
        if (materiais.isOpen())
            for (materiais.first(); !materiais.eof(); materiais.next())
                t.itens.append({materiais.field("fmudia").asDate(), materiais.field("matdev").asDate(),
                                materiais.field("matnom").asString().trimmed(), materiais.field("matnca").asString().trimmed(),
                                materiais.field("matqtd").asMoney(), materiais.field("matuni").asMoney(),
                                materiais.field("mattot").asMoney(), int(materiais.field("matsit").asInteger())});
        if (!t.itens.isEmpty()) r.append(t);
    };
    // The current row is used as it stands, without moving the list.
    if (selecionado) {
        um();
        return r;
    }
    for (funcionarios.first(); !funcionarios.eof(); funcionarios.next())
        um();
    funcionarios.first();
    return r;
}

// Expects 11 digits without punctuation: they are cut by position into 3, 3, 3 and 2.
QString cpfdotermo(const QString& cpf) {
    const QString c = cpf.trimmed();
    if (c.isEmpty()) return {};
    return c.mid(0, 3) + "." + c.mid(3, 3) + "." + c.mid(6, 3) + "-" + c.mid(9, 2);
}

QString localedata(const QString& cidade, const QString& uf, const QDate& data) {
    return cidade.trimmed() + "/" + uf + " " + QString::number(data.day()).rightJustified(2, '0') + " DE " +
           nomedomes(data).trimmed() + " DE " + QString::number(data.year()).rightJustified(4, '0');
}

// Whatever is not 0 counts as returned, not just 1.
QString situacaodomaterial(int matsit) {
    return matsit == 0 ? "Normal" : "Devolvido";
}
