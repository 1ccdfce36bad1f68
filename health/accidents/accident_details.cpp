/*
 * Reads, checks and saves the details of one work-accident communication held in table cat. One
 * field list drives the screen, the copy from query to RecordValues and the update statement; a
 * second, private list carries columns that have no widget. Reading a reopening or a death
 * communication may fill it from its initial communication. The check looks the codes up in cmu
 * and catopc, and the save updates the row found by employer, establishment, worker, communication
 * code and kind. Apart from constant lists nothing is kept here, so the caller holds the values
 * between read, check and save.
 */
#include "health/accidents/accident_details.h"

#include "frame/data/dataset.h"
#include "frame/routines/text_routines.h"

// The position in this list is the tipoco value: 0 initial, 1 reopening, 2 death. lercomunicacao
// tests for 0 and gravarcomunicacao stores the text found at that position, so a reordering would
// change what existing rows mean.
const QStringList& tiposdecat() {
    static const QStringList t = {"Inicial", "Reabertura", "Comunicação de Óbito"};
    return t;
}
// The table keeps both the position (area) and the text (narea), so a changed entry affects new
// saves while older rows keep the text written then.
const QStringList& tiposdolocal() {
    static const QStringList t = {"Estabelecimento do empregador no Brasil",
                                  "Estabelecimento do empregador no Exterior",
                                  "Estabelecimento de terceiros onde o empregador presta serviços",
                                  "Via pública",
                                  "Área rural",
                                  "Embarcação",
                                  "Outros"};
    return t;
}
const QStringList& lateralidades() {
    static const QStringList t = {"Não Aplicável", "Esquerda", "Direita", "Ambas"};
    return t;
}

namespace {
const QStringList kNaoSim = {"Não", "Sim"};

RecordFields testemunha(const QString& nome, const QString& fone, const QString& ende,
                        const QString& num, const QString& bair, const QString& cep, const QString& cmu,
                        const QString& mun, const QString& uf) {
    return {textField(nome, "Nome Testemunha", 50, "A"),
            textField(fone, "Telefone", 15),
            textField(ende, "Logradouro", 30),
            textField(num, "Nº", 6),
            textField(bair, "Bairro", 12),
            textField(cep, "Cep", cep == "cep001" ? 9 : 8, "1"),
            lookupField(cmu, "Cód. Municipio\nda Testemunha", 7).locked(),
            textField(mun, "Municipio ", 30).locked(),
            textField(uf, "Uf", 2).locked()};
}
} // namespace

// Built once, on first use. The fields marked notStored are either part of the row's key (tipoco)
// or descriptions that sqlcomunicacao joins in; their column names must match the aliases of that
// query, or copiar skips them.
const RecordFields& camposdacomunicacao() {
    static const RecordFields campos = [] {
        RecordFields c = {
            dateField("dataac", "Data Acidente"),
            dateField("dataor", "Emissão (Origem)"),
            listField("tipoenvio", "Tipo do Arquivo", {"Original", "Retificação"}),
            listField("tipoco", "Tipo de CAT", tiposdecat()).locked().notStored(),
            textField("catori", "Nº do Cat de Origem", 13, "1"),
            listField("emiten", "Emitente  (Registrador)", {"Empregador"}).locked(),
            listField("iniciativa", "CAT Emitida Por  (Iniciativa)",
                      {"Iniciativa do Registrador", "Ordem Judicial", "Determinação Orgão Fiscalizador"}),
            dateField("ultdia", "Último\nDia Trabalhado"),
            textField("horaac", "Hora do\nAcidente", 5),
            textField("horatr", "Horas de\nTrabalho", 5),
            listField("catpar", "Cat Parcial", kNaoSim),
            listField("aposen", "Aposentado", {"Nao", "Sim"}),
            listField("tipoac", "Acidente", {"Típico", "Doença", "Trajeto"}),
            listField("afasta", "Afastado", kNaoSim),
            listField("houver", "Houve\nReg. Policial", kNaoSim),
            listField("houveo", "Houve Óbito", kNaoSim),
            dateField("comuni", "Data do Óbito"),
            textField("cnpjac", "Cnpj do Acidente", 14).registrationOf("CGC"),
            lookupField("catcep", "Cep Acidente [F2]", 8),
            textField("locala", "Logradouro", 30),
            textField("nrlogr", "Nº", 6),
            lookupField("codcmu", "Municipio\ndo Acidente", 7),
            textField("munici", "Municipio do Acidente", 30).locked(),
            textField("ufmuni", "UF", 2).locked(),
            listField("area", "Tipo do Local", tiposdolocal()),
            textField("esploc", "Espécificação do Local do Acidente  (pátio, rampa de acesso, posto de trabalho, etc)",
                      30),
            lookupField("nomepais", "País do Acidente   [F2]", 60).locked().notStored(),
            lookupField("tpacid", "Tipo de Acidente", 10).locked(),
            textField("nmacid", "", 250).locked().notStored(),
            lookupField("pcadsc", "Parte(s) do Corpo Atingida(s)", 250).locked().notStored(),
            textField("pcacod", "", 9).locked(),
            listField("lateral", "Lateralidade\n(Parte Atingida)", lateralidades()),
            lookupField("sgadsc", "Situação Geradora do Acidente ou Doença", 250).locked().notStored(),
            textField("sgacod", "", 9).locked(),
            lookupField("acadsc", "Agente Causador do Acidente", 250).locked().notStored(),
            textField("acacod", "", 9).locked(),
        };
        c += testemunha("nome01", "fone01", "ende01", "numte1", "bair01", "cep001", "cmute1", "mun001",
                        "uf0001");
        c += testemunha("nome02", "fone02", "ende02", "numte2", "bair02", "cep002", "cmute2", "mun002",
                        "uf0002");
        return c;
    }();
    return campos;
}

// The names are matched against RecordField::column in both the visible and the hidden field
// lists, since dataem, scmte1 and scmte2 exist only in the latter. dataor and catori are absent
// because lercomunicacao derives them from other columns of the initial row.
const QStringList& colunascopiadasdainicial() {
    static const QStringList c = {
        "dataac", "dataem", "horaac", "horatr", "ultdia", "catpar", "area",   "tipoac", "aposen", "afasta",
        "houver", "houveo", "comuni", "locala", "nrlogr", "cnpjac", "munici", "ufmuni", "esploc", "emiten",
        "nome01", "nome02", "ende01", "ende02", "bair01", "bair02", "cep001", "cep002", "mun001", "mun002",
        "uf0001", "uf0002", "fone01", "fone02", "numte1", "numte2", "cmute1", "cmute2", "scmte1", "scmte2",
        "sgacod", "sgadsc", "pcacod", "pcadsc", "lateral", "acacod", "acadsc", "codcmu"};
    return c;
}

namespace {
// Joins catopc three times, once per option list, so each code finds its description within its
// own list. They are left joins: a communication whose codes are still empty keeps its row and
// just gets null descriptions. The main table must carry the alias c.
const char* kJuncoes = "left join catopc s on (s.codigo='SGA' and s.catcod=c.sgacod) "
                       "left join catopc p on (p.codigo='PCA' and p.catcod=c.pcacod) "
                       "left join catopc a on (a.codigo='ACA' and a.catcod=c.acacod) ";

// The hidden columns the editor carries: the registration date and the two witness values.
const RecordFields& ocultos() {
    static const RecordFields c = {dateField("dataem", ""), integerField("scmte1", "", 9),
                                   integerField("scmte2", "", 9)};
    return c;
}

// Copies by column name from the current row of q and stores under the widget name, in the text
// form the widgets show. An empty `so` means no restriction; otherwise it limits the copy to the
// named columns.
void copiar(const RecordFields& campos, const Dataset& q, RecordValues& v, const QStringList& so = {}) {
    for (const RecordField& f : campos) {
        if (!so.isEmpty() && !so.contains(f.column)) continue;
        // The two queries do not return the same columns: the one for the initial communication
        // has no nmacid or nomepais.
        if (q.columnIndex(f.column) < 0) continue;
        v.set(f.widgetName(), shownText(f, q.field(f.column)));
    }
}
} // namespace

// The country is joined on codeso, which is the value escolherpais keeps for catpais, not on the
// codigo of paises.
QString sqlcomunicacao() {
    return QString("select c.*, ") +
           "s.catdsc as sgadsc, p.catdsc as pcadsc, a.catdsc as acadsc, b.descricao as nmacid, d.nome as nomepais " +
           "from cat c " + kJuncoes +
           "left join cdat b on (b.codigo=c.tpacid) "
           "left join paises d on (d.codeso=c.catpais) "
           "where c.empreg=:emp and c.empcod=:cod and c.funcod=:fun and c.catcod=:cat and c.tipoco=:tpo ";
}

// Searches by catnum instead of catcod, because the caller knows the initial communication by the
// number it shares with the later one.
QString sqlcomunicacaoinicial() {
    return QString("select c.*, s.catdsc as sgadsc, p.catdsc as pcadsc, a.catdsc as acadsc from cat c ") + kJuncoes +
           "where c.empreg=:emp and empcod=:cod and funcod=:fun and catnum=:num and tipoco=:tpo ";
}

// Reads the row itself first, then decides whether the initial communication must be laid over it.
// Nothing is written to the database; the taken values reach the table when the user saves.
bool lercomunicacao(Connection& conexao, int empregador, int estabelecimento, int funcod, int catcod,
                    int tipoco, RecordValues& v) {
    Dataset q(conexao);
    q.setSql(sqlcomunicacao());
    q.setParam("emp", empregador);
    q.setParam("cod", estabelecimento);
    q.setParam("fun", funcod);
    q.setParam("cat", catcod);
    q.setParam("tpo", tipoco);
    q.open();
    // `v` is still untouched here, so a caller that gets false can keep its own defaults.
    if (q.isEmpty()) return false;
    copiar(camposdacomunicacao(), q, v);
    copiar(ocultos(), q, v);
    // catpais is in neither field list, so it is carried by hand here and bound by hand in
    // gravarcomunicacao.
    v.set("catpais", q.field("catpais").asString().trimmed());
    v.set("tipoco", QString::number(tipoco));
    // Either origin value is enough to stop the copy. Once a reopening has been saved with its
    // origin number, later reads end here and the user's own changes are not replaced by the
    // initial data again.
    if (tipoco == 0 || !limpardocumento(v.raw("dataor")).trimmed().isEmpty() || !v.text("catori").isEmpty())
        return true;
    Dataset i(conexao);
    i.setSql(sqlcomunicacaoinicial());
    i.setParam("emp", empregador);
    i.setParam("cod", estabelecimento);
    i.setParam("fun", funcod);
    // For example, a reopening with catnum 123 and no origin values looks for the kind 0 row with
    // catnum 123 of the same worker, and catori then becomes 123.
    i.setParam("num", q.field("catnum").asString().trimmed());
    i.setParam("tpo", 0);
    i.open();
    // A missing initial communication is not a failure: the row keeps its own values and the
    // origin stays empty.
    if (i.isEmpty()) return true;
    // The origin date is the registration date (dataem) of the initial communication, not its
    // accident date.
    v.set("dataor", shownText(dateField("dataem", ""), i.field("dataem")));
    v.set("catori", i.field("catnum").asString().trimmed());
    // Replaces the listed values even where the row already had some, and also with empty ones.
    // The second call is needed for the hidden columns, which the first field list does not
    // contain.
    copiar(camposdacomunicacao(), i, v, colunascopiadasdainicial());
    copiar(ocultos(), i, v, colunascopiadasdainicial());
    return true;
}

namespace {
// The option's description in its list; false when the list lacks the code.
bool opcao(Connection& conexao, const QString& lista, const QString& codigo, QString* descricao) {
    Dataset q(conexao);
    // The list name becomes part of the statement text, so callers must pass one of the fixed
    // names; the code is bound as a parameter.
    q.setSql("select catdsc from catopc where codigo='" + lista + "' and catcod=:cod ");
    q.setParam("cod", codigo);
    q.open();
    if (q.isEmpty()) return false;
    *descricao = q.field("catdsc").asString().trimmed();
    return true;
}
} // namespace

// Stops at the first failed check, so a result holds at most one refusal, with the message and the
// field to focus. An empty result means the values may be saved.
RecusaDaComunicacao verificarcomunicacao(Connection& conexao, RecordValues& v) {
    if (!v.date("dataac").isValid()) return {{{"Informe a Data do Acidente", "dataac"}}, {}};
    const QString municipio = v.text("codcmu");
    if (municipio.isEmpty()) return {{{"Informe o Código do Municipio", "codcmu"}}, {}};
    {
        Dataset q(conexao);
        q.setSql("select * from cmu where cmucod=:cod");
        // Text that is not a number converts to 0, so it is searched as municipality 0.
        q.setParam("cod", municipio.toLongLong());
        q.open();
        if (q.isEmpty()) return {{{"O Código do Municipio Informado É Inexistente", "codcmu"}}, {}};
    }
    struct Lista {
        const char *codigo, *descricao, *lista, *vazio, *ausente, *pesquisa;
    };
    // The row order is the order of the checks. The refusal names the description field because
    // the form disables the code boxes, and the last column is both the picker's name and the
    // prefix of the field names it fills.
    static const Lista listas[] = {
        {"pcacod", "pcadsc", "PCA", "informe a Parte do Corpo Atingida", "Informe a Parte do Corpo Atingida", "pca"},
        {"sgacod", "sgadsc", "SGA", "Informe a Descrição da Situação Geradora do Acidente",
         "Informe a Descrição da Situação Geradora do Acidente", "sga"},
        {"acacod", "acadsc", "ACA", "informe o Agente Causador do Acidente", "informe o Agente Causador do Acidente",
         "aca"},
    };
    for (const Lista& l : listas) {
        const QString codigo = v.text(l.codigo);
        QString descricao;
        if (codigo.isEmpty()) return {{{l.vazio, l.descricao}}, l.pesquisa};
        if (!opcao(conexao, l.lista, codigo, &descricao)) return {{{l.ausente, l.descricao}}, l.pesquisa};
        // Descriptions are refreshed as the loop advances, so when the second list is refused, `v`
        // already holds the new description of the first.
        v.set(l.descricao, descricao);
    }
    return {};
}

// Updates an existing row and does not insert one, so the communication must already be
// registered. It works on a copy of the values, leaving the caller's record as it was.
void gravarcomunicacao(Connection& conexao, int empregador, int estabelecimento, int funcod, int catcod,
                       int tipoco, const QString& funnom, const RecordValues& valores) {
    RecordValues v = valores;
    // Position 1 is "Sim". A date typed before the answer went back to "Não" is dropped here,
    // since disabling the box does not clear it.
    if (v.integer("houveo") != 1) v.set("comuni", QString());
    if (limpardocumento(v.raw("dataor")).trimmed().isEmpty()) v.set("dataor", QString());
    const RecordFields campos = camposdacomunicacao() + ocultos();
    // A position outside the list, such as -1 for no selection, yields an empty text.
    auto textodalista = [&](const QString& coluna, const QStringList& itens) {
        return itens.value(v.integer(coluna));
    };
    // These columns have no entry in the field lists. The two dates are selected from fun inside
    // the update, so they are those of the registry at the moment of saving; :cod and :fun serve
    // both the subselects and the key.
    const QStringList extras = {"ntipoc=:ntipoc", "narea=:narea", "ntipoa=:ntipoa", "napos=:napos", "nafas=:nafas",
                                "nreg=:nreg", "nobi=:nobi", "nemi=:nemi", "catpais=:catpais", "funnom=:funnom",
                                "datact=(select fundec from fun where funemp=:cod and funcod=:fun)",
                                "datarg=(select fundrg from fun where funemp=:cod and funcod=:fun)"};
    Dataset q(conexao);
    q.setSql(sqlUpdate("cat", campos,
                       "empreg=:emp and empcod=:cod and funcod=:fun and catcod=:cat and tipoco=:tpo ", extras));
    bindRecord(q, campos, v);
    q.setParam("ntipoc", tiposdecat().value(tipoco));
    // Position 3, for example, stores 3 in area and "Via pública" in narea.
    q.setParam("narea", v.integer("area") < 0 ? QString() : textodalista("area", tiposdolocal()));
    // The literal lists here and below repeat those of the fields in camposdacomunicacao; both
    // must keep the same order, or position and text would disagree in the row.
    q.setParam("ntipoa", textodalista("tipoac", {"Típico", "Doença", "Trajeto"}));
    q.setParam("napos", textodalista("aposen", {"Nao", "Sim"}));
    q.setParam("nafas", textodalista("afasta", kNaoSim));
    q.setParam("nreg", textodalista("houver", kNaoSim));
    q.setParam("nobi", textodalista("houveo", kNaoSim));
    q.setParam("nemi", textodalista("emiten", {"Empregador"}));
    q.setParam("catpais", v.text("catpais"));
    q.setParam("funnom", funnom);
    q.setParam("emp", empregador);
    q.setParam("cod", estabelecimento);
    q.setParam("fun", funcod);
    q.setParam("cat", catcod);
    q.setParam("tpo", tipoco);
    q.exec();
}
