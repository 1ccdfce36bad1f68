/*
 * Reads, checks and writes the rows of car, fnc and cpub, together with a position's activity
 * text, exam links and risk factors, by SQL on the Connection the caller passes. A list row goes
 * from sqlcargos through cargolido into a LoadedRecord, and that record later decides whether
 * gravarcargo updates against the row as read or writes the row whole. Risk factors take the same
 * two paths in gravarfatordocargo, with preencherdescricoes and verificarfatordocargo to fill and
 * check them. Nothing but constant lists is kept between calls, so a save can compare only with
 * what the caller hands back.
 */
#include "registries/auxiliary/positions/positions.h"

#include "frame/data/dataset.h"
#include "registries/auxiliary/common/registry_writes.h"

// Functions and careers are aliased to the position column names, so cargolido can read a row of
// any page by the same names. A column that camposdocargo names must therefore be selected here
// too. The filter ativo=1 leaves out the positions that excluircargo has marked 9.
QString sqlcargos(TipoDoCargo tipo) {
    switch (tipo) {
    case TipoDoCargo::Cargo:
        return "select empreg, carcod, carcbo, carnom, carqcd, spuacu, spucnt, spuded, spulei, "
               "spudle, spusit from car where empreg=:emp and ativo=1 order by carnom";
    case TipoDoCargo::Funcao:
        return "select empreg, fnccod as carcod, fnccbo as carcbo, fncnom as carnom from fnc "
               "where empreg=:emp and ativo=1 order by fncnom";
    case TipoDoCargo::Carreira:
        return "select empreg, codcarreira as carcod, cbo as carcbo, dsccarreira as carnom, "
               "leicarreira as spulei, dtleicarreira as spudle, sitcarr as spusit from cpub "
               "where empreg=:emp and ativo=1 order by dsccarreira ";
    }
    // Reached only by a value outside the enumerators, which gets an empty statement.
    return {};
}

QStringList textosdaacumulacao() {
    return {"Não Acumulável", "Profissional de Saúde", "Professor", "Técnico / Científico"};
}

QStringList textosdacontagem() {
    return {"Não", "Professor (infantil, Fundamental e Médio)",
            "Professor de Ensino Superior, Magistrado, Membro de MP, Membro de TC (Com Ingresso Anterior a 16/12/98 "
            "EC nr 20/98)",
            "Atividades de Risco"};
}

QStringList textosdadedicacao() {
    return {"Não", "Sim"};
}

QStringList textosdasituacao() {
    return {"Criação", "Estinção", "Reestruturação"};
}

// Stops at the first gap: with both fields blank, only the CBO is refused. Text made of spaces
// counts as blank, in line with the trimming done by gravarcargo.
Refusals verificarcargo(const Cargo& c) {
    if (c.cbo.trimmed().isEmpty()) return {{"Cbo é Obrigatório", "carcbo"}};
    if (c.nome.trimmed().isEmpty()) return {{"Descrição é Obrigatória", "carnom"}};
    return {};
}

// The code is trimmed as gravarcargo trims it, so the one looked up is the one that would be
// stored.
bool cboexiste(Connection& conexao, const QString& cbo) {
    return existelinha(conexao, "select cbonom from cbo where codigo=:cbo ", {{"cbo", cbo.trimmed()}});
}

namespace {
// The kind's stored columns, each named as the list reads it.
RecordFields camposdocargo(TipoDoCargo tipo) {
    // Each field pairs the table's own column, used for storing, with the list's alias, under
    // which the value is read and typed. The CBO of a function, for example, is stored in fnccbo
    // but travels as carcbo.
    switch (tipo) {
    case TipoDoCargo::Cargo:
        return {textField("carcbo", "", 6),   textField("carnom", "", 40),  integerField("carqcd", "", 4),
                integerField("spuacu", "", 1), integerField("spucnt", "", 1), integerField("spuded", "", 1),
                integerField("spusit", "", 1), textField("spulei", "", 12),  dateField("spudle", "")};
    case TipoDoCargo::Funcao:
        return {textField("fnccbo", "", 6).named("carcbo"), textField("fncnom", "", 40).named("carnom")};
    case TipoDoCargo::Carreira:
        return {textField("cbo", "", 6).named("carcbo"), textField("dsccarreira", "", 40).named("carnom"),
                integerField("sitcarr", "", 1).named("spusit"), textField("leicarreira", "", 12).named("spulei"),
                dateField("dtleicarreira", "").named("spudle")};
    }
    return {};
}
} // namespace

// Stored values are keyed by table column and shown texts by list alias: for a career, stored has
// "cbo" where shown has "carcbo". An empty list gives an empty record, which sends gravarcargo
// down its update-or-insert path.
LoadedRecord cargolido(TipoDoCargo tipo, const Dataset& linha) {
    LoadedRecord r;
    if (linha.isEmpty()) return r;
    for (const RecordField& f : camposdocargo(tipo)) {
        const Field v = linha.field(f.widgetName());
        r.stored.insert(f.column.toLower(), v.value());
        r.shown.set(f.widgetName(), shownText(f, v));
    }
    return r;
}

// A row that has both a code and a loaded record goes through updateRecord. A new row, or one
// saved without its record, is written whole by update or insert. Both paths trim the CBO and
// spulei and store the name in upper case, so a change to one conversion belongs in both.
int gravarcargo(Connection& conexao, int empregador, TipoDoCargo tipo, const Cargo& c, const LoadedRecord& lido) {
    if (c.codigo > 0 && !lido.isEmpty()) {
        // The values are set under the list aliases whatever the kind is. The field list passed to
        // updateRecord says which of them the kind's table has, so carqcd or spuacu set here has
        // no column to go to when a function is saved.
        RecordValues v;
        v.set("carcbo", c.cbo.trimmed());
        v.set("carnom", c.nome.trimmed().toUpper());
        v.set("carqcd", QString::number(c.quantidade));
        v.set("spuacu", QString::number(c.spuacu));
        v.set("spucnt", QString::number(c.spucnt));
        v.set("spuded", QString::number(c.spuded));
        v.set("spusit", QString::number(c.spusit));
        v.set("spulei", c.spulei.trimmed());
        v.set("spudle", c.spudle.isValid() ? c.spudle.toString("dd/MM/yyyy") : QString());
        const QString tabela = tipo == TipoDoCargo::Cargo ? "car" : tipo == TipoDoCargo::Funcao ? "fnc" : "cpub";
        const QString chave = tipo == TipoDoCargo::Cargo ? "carcod" : tipo == TipoDoCargo::Funcao ? "fnccod" : "codcarreira";
        // With ativo=1 in the key, a row marked deleted since it was read no longer matches, so a
        // late save cannot alter it.
        updateRecord(conexao, tabela, camposdocargo(tipo), "empreg=:emp and " + chave + "=:cod and ativo=1", lido, v,
                     [&](Dataset& q) {
                         q.setParam("emp", empregador);
                         q.setParam("cod", c.codigo);
                     });
        return c.codigo;
    }
    Dataset q(conexao);
    switch (tipo) {
    case TipoDoCargo::Cargo:
        // Code 0 draws a new number from GEN_CARGOS_ID, which finds no match and inserts; code 12
        // matches its own row and updates it. The returning clause gives back the code used in
        // either case.
        q.sql()
            .add("update or insert into car (empreg, carcod, carcbo, carnom, carqcd, spuacu, spucnt, ")
            .add("spuded, spusit, spulei, spudle) ")
            .add("values (:emp, case when :car=0 then gen_id (GEN_CARGOS_ID, 1) else :car end, ")
            .add(":cbo, :nom, :qcd, :spuacu, :spucnt, :spuded, :spusit, :spulei, :spudle) ")
            .add("matching (empreg, carcod) returning (carcod) ");
        q.setParam("car", c.codigo);
        q.setParam("qcd", c.quantidade);
        q.setParam("spuacu", c.spuacu);
        q.setParam("spucnt", c.spucnt);
        q.setParam("spuded", c.spuded);
        break;
    case TipoDoCargo::Funcao:
        q.sql()
            .add("update or insert into fnc (empreg, fnccod, fnccbo, fncnom) ")
            .add("values (:emp, case when :fnc=0 then gen_id (GEN_CARGOS_ID, 1) else :fnc end, ")
            .add(":cbo, :nom) matching (empreg, fnccod) returning (fnccod) ");
        q.setParam("fnc", c.codigo);
        break;
    case TipoDoCargo::Carreira:
        q.sql()
            .add("update or insert into cpub (empreg, codcarreira, cbo, dsccarreira, sitcarr, ")
            .add("leicarreira, dtleicarreira) ")
            .add("values (:emp, case when :car=0 then gen_id (GEN_CARGOS_ID, 1) else :car end, ")
            .add(":cbo, :nom, :spusit, :spulei, :spudle) matching (empreg, codcarreira) returning (codcarreira) ");
        q.setParam("car", c.codigo);
        break;
    }
    q.setParam("emp", empregador);
    q.setParam("cbo", c.cbo.trimmed());
    q.setParam("nom", c.nome.trimmed().toUpper());
    // The fnc statement has no parameters with these names, so they are set only for the other two
    // kinds.
    if (tipo != TipoDoCargo::Funcao) {
        q.setParam("spusit", c.spusit);
        q.setParam("spulei", c.spulei.trimmed());
        q.setParam("spudle", c.spudle);
    }
    q.exec();
    // The single returned column is the row's code. The cargo passed in is const and keeps its 0,
    // so this result is how the caller learns a new number.
    return int(q.fieldAt(0).asInteger());
}

// One matching worker settles the answer, so the query stops at the first row.
bool cargocomfuncionarioativo(Connection& conexao, int empregador, int cargo) {
    return existelinha(conexao,
                       "select first 1 funcar from fun where empreg=:emp and funcar=:car and funcon<=83 ",
                       {{"emp", empregador}, {"car", cargo}});
}

// The row stays in car and leaves the list because sqlcargos reads only ativo=1. No other table is
// touched, so the exam links in efu and the risk factors in carppp remain stored.
void excluircargo(Connection& conexao, int empregador, int cargo) {
    executar(conexao, "update car set ativo=:ativo where empreg=:emp and carcod=:cod ",
             {{"ativo", 9}, {"emp", empregador}, {"cod", cargo}});
}

// A position that has no row gives an empty string, so the caller cannot tell it from one whose
// text is empty.
QString descricaodasatividades(Connection& conexao, int empregador, int cargo) {
    Dataset q(conexao);
    q.setSql("select atides from car where empreg=:emp and carcod=:cod ");
    q.setParam("emp", empregador);
    q.setParam("cod", cargo);
    q.open();
    return q.isEmpty() ? QString() : q.field("atides").asString();
}

// Replaces the whole text. This is an update and not an insert, so a code without a row in car
// changes nothing.
void gravardescricaodasatividades(Connection& conexao, int empregador, int cargo, const QString& texto) {
    executar(conexao, "update car set atides=:des where empreg=:emp and carcod=:cod ",
             {{"des", texto}, {"emp", empregador}, {"cod", cargo}});
}

// Matching on establishment, position and exam makes a repeated link replace the stored
// description instead of adding a second row.
void vincularexame(Connection& conexao, int estabelecimento, int cargo, int exame, const QString& descricao) {
    Dataset q(conexao);
    q.sql()
        .add("update or insert into efu (efuemp, efucar, efucod, efudsc) ")
        .add("values (:emp, :car, :cod, :dsc) ")
        .add("matching (efuemp, efucar, efucod) ");
    q.setParam("emp", estabelecimento);
    q.setParam("car", cargo);
    q.setParam("cod", exame);
    q.setParam("dsc", descricao);
    q.exec();
}

bool examevinculado(Connection& conexao, int estabelecimento, int cargo, int exame) {
    return existelinha(conexao, "select efuemp from efu where efuemp=:emp and efucar=:car and efucod=:cod ",
                       {{"emp", estabelecimento}, {"car", cargo}, {"cod", exame}});
}

void desvincularexame(Connection& conexao, int estabelecimento, int cargo, int exame) {
    executar(conexao, "delete from efu where efuemp=:emp and efucar=:car and efucod=:cod ",
             {{"emp", estabelecimento}, {"car", cargo}, {"cod", exame}});
}

// The establishment is part of the key, so the same position keeps its exams in the other
// establishments.
void desvinculartodososexames(Connection& conexao, int estabelecimento, int cargo) {
    executar(conexao, "delete from efu where efuemp=:emp and efucar=:car ",
             {{"emp", estabelecimento}, {"car", cargo}});
}

// Walks the exam catalogue and inserts a link for each exam that examevinculado does not find.
// With ten exams of which three are linked, seven rows are inserted and 7 is returned; the three
// existing links keep their descriptions.
int vinculartodososexames(Connection& conexao, int estabelecimento, int cargo) {
    Dataset exames(conexao);
    exames.setSql("select sequencia, descricao from exames order by descricao ");
    exames.open();
    int n = 0;
    Dataset q(conexao);
    // The statement is set once and run again with new parameters for each exam.
    q.sql().add("insert into efu (efuemp, efucar, efucod, efudsc) ").add("values (:emp, :car, :cod, :dsc) ");
    for (exames.first(); !exames.eof(); exames.next()) {
        const int exame = int(exames.field("sequencia").asInteger());
        // The insert below has no matching clause, unlike vincularexame, so this check is what
        // keeps an exam already linked from being inserted again.
        if (examevinculado(conexao, estabelecimento, cargo, exame)) continue;
        q.setParam("emp", estabelecimento);
        q.setParam("car", cargo);
        q.setParam("cod", exame);
        q.setParam("dsc", exames.field("descricao").asString());
        q.exec();
        ++n;
    }
    return n;
}

// The four descriptions are cleared first, so texts of a code chosen earlier do not remain when
// the new one has fewer levels. One query then reads the whole group, and nivel decides which
// description each row fills.
void preencherdescricoes(Connection& conexao, FatorDeRisco& f) {
    const QString codigo = f.codfat.trimmed();
    // The group is the part before the first dot: "02.01.005" gives "02", and a code without a dot
    // is its own group.
    const QString grupo = codigo.section('.', 0, 0);
    f.descr1.clear();
    f.descr2.clear();
    f.descr3.clear();
    f.descr4.clear();
    // An empty prefix would match the whole catalogue, so a blank code ends here with its
    // descriptions empty.
    if (grupo.isEmpty()) return;
    Dataset q(conexao);
    q.setSql("select * from fra where conta starting with :cta ");
    q.setParam("cta", grupo);
    q.open();
    static const QStringList grupos = {"01", "02", "03", "04", "05", "06", "07", "08", "09"};
    for (q.first(); !q.eof(); q.next()) {
        // For the code "02.01.005", a level-2 row "02.01" occurs inside it and fills descr2, while
        // "02.02" is passed over. The texts are cut to 40 characters at level 1, 100 at level 2
        // and 250 at levels 3 and 4.
        const int nivel = int(q.field("nivel").asInteger());
        const QString conta = q.field("conta").asString().trimmed();
        const QString descricao = q.field("descricao").asString();
        if (nivel == 1) {
            f.descr1 = descricao.left(40);
            // The kind is the group's position in the list, counted from 0: "01" gives 0 and "09"
            // gives 8. A group outside the list leaves the kind that f already had.
            if (grupos.contains(grupo)) f.rfrtip = int(grupos.indexOf(grupo));
        } else if (nivel >= 2 && nivel <= 4 && codigo.contains(conta)) {
            (nivel == 2 ? f.descr2 : nivel == 3 ? f.descr3 : f.descr4) = descricao.left(nivel == 2 ? 100 : 250);
        }
    }
}

Refusals verificarfatorescolhido(int nivel) {
    if (nivel <= 1) return {{"Fator Selecionado é o Grupo, Informe o Fator de Nível 2", "conta"}};
    return {};
}

// The "NA" defaults go into the caller's own factor and stay there even when a check below refuses
// it. A blank code is refused before the catalogue is queried.
Refusals verificarfatordocargo(Connection& conexao, FatorDeRisco& f) {
    if (f.rfrico.trimmed().isEmpty()) f.rfrico = "NA";
    if (f.rfrcep.trimmed().isEmpty()) f.rfrcep = "NA";
    if (f.codfat.trimmed().isEmpty()) return {{"Pesquise e Informe o Fator de Riscos Ambientais", "conta"}};
    Dataset q(conexao);
    // This is an exact match on matriz, where preencherdescricoes searches conta by prefix.
    q.setSql("select conta, matriz, nivel from fra where matriz=:cod ");
    q.setParam("cod", f.codfat.trimmed());
    q.open();
    if (q.isEmpty()) return {{"Fator de Risco Ambiental Não Localizado", "conta"}};
    if (q.field("nivel").asInteger() <= 1)
        return {{"Informe Sempre Fator de Nív3l 2 do Grupo de Risco Ambiental", "conta"}};
    return {};
}

// Built at the first call and shared afterwards. The names must agree with those
// gravarfatordocargo sets in its RecordValues. The key columns are left out because the save gives
// them in its where clause.
const RecordFields& camposfatordocargo() {
    static const RecordFields campos = [] {
        RecordFields r;
        for (const char* c : {"rfrfat", "rfrcep", "rfrico", "rfrtut", "codfat", "descr1", "descr2", "descr3", "descr4",
                              "tecmed"})
            r << textField(c, "", 0);
        for (const char* c : {"rfrtip", "rfrepi", "tomepc", "rfrepc", "utiepi", "medpro", "cndfun", "przval", "pertrc",
                              "higien", "criava"})
            r << integerField(c, "", 2);
        return r;
    }();
    return campos;
}

// The factor is taken by value, so a number drawn for a new one goes into the local copy and
// reaches the caller only as the result.
int gravarfatordocargo(Connection& conexao, int empregador, int cargo, FatorDeRisco f, const LoadedRecord& lido) {
    if (f.carseq > 0 && !lido.isEmpty()) {
        RecordValues v;
        // The first pair is written out as std::pair because it fixes the element type; the braced
        // ones after it cannot be deduced alone.
        for (const auto& [coluna, texto] :
             {std::pair{"rfrfat", f.descr2.left(250)}, {"rfrcep", f.rfrcep.trimmed()}, {"rfrico", f.rfrico.trimmed()},
              {"rfrtut", f.rfrtut}, {"codfat", f.codfat.trimmed()}, {"descr1", f.descr1}, {"descr2", f.descr2},
              {"descr3", f.descr3}, {"descr4", f.descr4}, {"tecmed", f.tecmed.trimmed()}})
            v.set(coluna, texto);
        for (const auto& [coluna, numero] :
             {std::pair{"rfrtip", f.rfrtip}, {"rfrepi", f.rfrepi}, {"tomepc", f.tomepc}, {"rfrepc", f.rfrepc},
              {"utiepi", f.utiepi}, {"medpro", f.medpro}, {"cndfun", f.cndfun}, {"przval", f.przval},
              {"pertrc", f.pertrc}, {"higien", f.higien}, {"criava", f.criava}})
            v.set(coluna, QString::number(numero));
        updateRecord(conexao, "carppp", camposfatordocargo(), "empreg=:empreg and carcod=:carcod and carseq=:carseq", lido,
                     v, [&](Dataset& q) {
                         q.setParam("empreg", empregador);
                         q.setParam("carcod", cargo);
                         q.setParam("carseq", f.carseq);
                     });
        return f.carseq;
    }
    // The sequence is drawn before the write, so the insert needs no returning clause. A positive
    // carseq is kept as it is.
    if (f.carseq <= 0) {
        Dataset g(conexao);
        g.setSql("select cast (GEN_ID (GEN_ULTIMOFUN_ID, 1) as integer) as ultimo from RDB$DATABASE");
        g.open();
        f.carseq = int(g.field("ultimo").asInteger());
    }
    Dataset q(conexao);
    // A stored sequence that comes without its loaded record matches its row here and overwrites
    // it; a freshly drawn one inserts.
    q.sql()
        .add("update or insert into carppp (empreg, carcod, carseq, rfrtip, rfrfat, rfrcep, rfrico, ")
        .add("rfrepi, tomepc, rfrepc, rfrtut, ")
        .add("codfat, descr1, descr2, descr3, descr4, utiepi, medpro, cndfun, przval, pertrc, higien, ")
        .add("tecmed, criava) ")
        .add("values (:empreg, :carcod, :carseq, :rfrtip, :rfrfat, :rfrcep, ")
        .add(":rfrico, :rfrepi, :tomepc, :rfrepc, :rfrtut, ")
        .add(":codfat, :descr1, :descr2, :descr3, :descr4, :utiepi, :medpro, :cndfun, :przval, ")
        .add(":pertrc, :higien, :tecmed, :criava) ")
        .add("matching (empreg, carcod, carseq) ");
    q.setParam("empreg", empregador);
    q.setParam("carcod", cargo);
    q.setParam("carseq", f.carseq);
    q.setParam("rfrtip", f.rfrtip);
    // rfrfat repeats the level-2 description, as in the update path above. A column added to the
    // factor has to go into both paths and into camposfatordocargo.
    q.setParam("rfrfat", f.descr2.left(250));
    q.setParam("rfrcep", f.rfrcep.trimmed());
    q.setParam("rfrico", f.rfrico.trimmed());
    q.setParam("rfrepi", f.rfrepi);
    q.setParam("tomepc", f.tomepc);
    q.setParam("rfrepc", f.rfrepc);
    q.setParam("rfrtut", f.rfrtut);
    q.setParam("codfat", f.codfat.trimmed());
    q.setParam("descr1", f.descr1);
    q.setParam("descr2", f.descr2);
    q.setParam("descr3", f.descr3);
    q.setParam("descr4", f.descr4);
    q.setParam("utiepi", f.utiepi);
    q.setParam("medpro", f.medpro);
    q.setParam("cndfun", f.cndfun);
    q.setParam("przval", f.przval);
    q.setParam("pertrc", f.pertrc);
    q.setParam("higien", f.higien);
    q.setParam("tecmed", f.tecmed.trimmed());
    q.setParam("criava", f.criava);
    q.exec();
    return f.carseq;
}

// The row itself is removed, where excluircargo only marks a position.
void excluirfatordocargo(Connection& conexao, int empregador, int cargo, int sequencia) {
    executar(conexao, "delete from carppp where empreg=:emp and carcod=:cod and carseq=:seq ",
             {{"emp", empregador}, {"cod", cargo}, {"seq", sequencia}});
}
