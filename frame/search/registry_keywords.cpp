/*
 * Holds the set-up of the search dialog for each registry keyword as one table in memory: a
 * keyword leads to its caption, grid columns, statement and the columns read back from the chosen
 * row. montar builds the rows, palavrasChaveCadastro keeps the single copy, and
 * palavraChaveCadastro looks a keyword up in it and hands out a pointer to the row. Nothing here
 * runs a statement or fills its parameters. A new search therefore starts with a new row, whose
 * statement may use just the parameters that the caller binds.
 */
#include "frame/search/registry_keywords.h"

namespace {

// The statement of the processes' look-up: kind and suspension written out in words.
const char* const sqlProcessos =
    "select p.*, case when pajtip= 0 then 'Administrativo'      when pajtip= 1 then 'Judicial' end as "
    "tipo, case when pajsus= 0 then 'Liminar em mandado de seguranca'      when pajsus= 1 then "
    "'Antecipacao de tutela'      when pajsus= 2 then 'Liminar em medida cautelar'      when pajsus= 3 "
    "then 'Sentenca em mandado de seguranca favoravel ao contribuinte'      when pajsus= 4 then "
    "'Sentenca em acao ordinaria favoravel ao contribuinte e confirmada pelo trf'      when pajsus= 5 "
    "then 'Acordao do trf favoravel ao contribuinte'      when pajsus= 6 then 'Acordao do stj em "
    "recurso especial favoravel ao contribuinte'      when pajsus= 7 then 'Acordao do stf em recurso "
    "extraordinario favoravel ao contribuinte'      when pajsus= 8 then 'Sentenca 1a instância nao "
    "transitada em julgado com efeito suspensivo'      when pajsus= 9 then 'Contestacao "
    "administrativa fap'      when pajsus=10 then 'Decisao definitiva a favor do contribuinte'      "
    "when pajsus=11 then 'Sem suspensao da exigibilidade' end as suspensao from paj p where "
    "empreg=:empregador";

// Rows are filled by position, in the order of the fields of PalavraChaveCadastro, so a field put
// in the middle of the struct would shift the values of the rows; a new one belongs at the end,
// with a default. Most rows stop after lidas and leave the mask and order fields empty. The row
// "ter" goes on to name ctepte and the mask "0.00", and "lotacoes" passes two empty values for the
// mask fields to reach the two order lists, both LOTCOD.
std::vector<PalavraChaveCadastro> montar() {
    // The rows "centro0" and "cadcentro0" share these columns and the same statement; they differ
    // in lidas, where the first names cc0cod and cc0nom and the second nothing. Each row gets its
    // own copy of the vector, so this local may go away when the function returns. The titles are
    // char literals that QString reads as UTF-8, so the file has to stay in that encoding for
    // "Código" and "Máscara" to show correctly.
    const std::vector<ColunaPesquisa> centro0 = {{"cc0cod", "Código", 42}, {"cc0mcc", "Máscara", 96},
                                                 {"cc0nom", "Descrição", 199}};
    // The columns in colunas and lidas have to come out of the row's statement. With "select *"
    // the table supplies them, but a written list must name them: "funcionario" selects funpcc and
    // centro, which the grid does not show, because lidas names them. Computed columns need an
    // alias for the same reason, such as tipo and suspensao in sqlProcessos or estado in "vara".
    // Keywords may share a table and differ in the filter: of the pcc rows with ativo=1 and
    // pccafp=1, "centro" takes the whole plan, "ultimocentro" the level :niveis, and
    // "centrocalculo" the levels above 1.
    return {
        {"sindicato", "  PESQUISA SINDICATOS", "SINNOM", {{"sinnom", "Nome do Sindicato", 500}},
         "select * from sin where sinemp=:empresa", {"sincod", "sinnom", "sincgc"}},
        {"cargo", "  PESQUISA CARGOS", "CARNOM",
         {{"carnom", "Descrição", 255}, {"carcbo", "Cbo", 47}, {"carcod", "Seq", 30}},
         "select carcod, carnom, carcbo from car where empreg=:empregador", {"carcod", "carnom", "carcbo"}},
        {"centro", "  PESQUISA CENTRO DE CUSTOS", "PCCNOM", {{"pcccta", "Conta", 93}, {"pccnom", "Descrição", 308}},
         "select * from pcc where pccemp=:plano and ativo=1 and pccafp=1", {"pcccta", "pccnom"}},
        {"ultimocentro", "  PESQUISA CENTRO DE CUSTOS", "PCCNOM",
         {{"pcccod", "Reduzido", 50}, {"pccnom", "Centro de Custos", 308}},
         "select * from pcc where pccemp=:plano and pccniv=:niveis and ativo=1 and pccafp=1",
         {"pcccod", "pccnom", "pcccta"}},
        {"centrocalculo", "  PESQUISA CENTRO DE CUSTOS", "PCCNOM",
         {{"pcccta", "Conta", 93}, {"pccnom", "Descrição", 308}},
         "select * from pcc where pccemp=:plano and pccniv>1 and ativo=1 and pccafp=1", {"pcccta", "pcccod"}},
        {"turno", "  PESQUISA TURNOS", "TURNOM",
         {{"turcod", "Cod", 30},
          {"turnom", "Descrição", 197},
          {"turman", "Entrada", 50},
          {"turalm", "Saída", 50},
          {"turtde", "Entrada", 50},
          {"tursda", "Saída", 50}},
         "select * from tur where empreg=:empregador and turmac=:competencia", {"turcod", "turnom"}},
        {"banco", "  PESQUISA BANCOS", "BANNOM",
         {{"bancod", "Código", 39},
          {"bannum", "Nº", 52},
          {"agenum", "Agência", 53},
          {"bannom", "Nome do Banco", 215},
          {"agenom", "Nome da Agência", 156}},
         "select * from ban where banemp=:empresa", {"bancod", "bannum", "bannom", "agenum", "agenom"}},
        {"centro0", "  PESQUISA MODELO C. DE CUSTOS", "CC0NOM", centro0, "select * from CC0", {"cc0cod", "cc0nom"}},
        {"cadcentro0", "  PESQUISA MODELO C. DE CUSTOS", "CC0NOM", centro0, "select * from CC0", {}},
        {"cnae", "  PESQUISA CNAE FISCAL", "CNANOM", {{"cnacod", "Código", 48}, {"cnanom", "Descrição", 509}},
         "select * from cna", {"cnacod", "cnanom"}},
        {"nju", "  PESQUISA NATUREZA JURÍDICAL", "DESCRICAO",
         {{"codigo", "Código", 39}, {"descricao", "Descrição", 500}}, "select * from nju", {"codigo", "descricao"}},
        {"cpg", "  PESQUISA CÓDIGO GPS", "CPGNOM", {{"cpgcod", "Código", 38}, {"cpgnom", "Descrição", 350}},
         "select * from CPG", {"cpgcod"}},
        {"ter", "  PESQUISA CÓDIGO TERCEIROS", "CTENOM",
         {{"ctecfp", "Fpas", 32}, {"ctecod", "Cód 3ºs", 42}, {"ctenom", "Convênio", 233}, {"ctepte", "%Terceiros", 60}},
         "select * from CTE", {"ctecod", "ctecfp"}, {"ctepte"}, "0.00"},
        {"funcionario", "  PESQUISA FUNCIONÁRIOS", "FUNNOM",
         {{"funnom", "Funcionário", 246},
          {"funcod", "Interno", 35},
          {"ncausa", "Condição", 180},
          {"funadm", "Admissão", 65},
          {"resafa", "Demissão", 65}},
         "select funemp, funcod, funnom, funadm, funpcc, ncausa, resafa, centro from fun where "
         "funemp=:empresa and ativo=1",
         {"funcod", "funnom", "funpcc", "centro"}},
        {"municipio", "  PESQUISA MUNICÍPIOS", "CMUNOM",
         {{"cmunom", "Municipio", 288}, {"cmucod", "Código", 50}, {"cmuest", "Uf", 28}}, "select * from cmu",
         {"cmucod", "cmunom", "cmuest"}},
        {"provento", "  PESQUISA PROVENTOS E DESCONTOS", "PRONOM", {{"procod", "Cód", 30}, {"pronom", "Descrição", 216}},
         "select * from pro where empreg=:empregador and ((procod<=8098) or (procod in (9003, 9004, 9005)))",
         {"procod", "pronom", "prosal"}},
        {"exames", "  PESQUISA EXAMES", "DESCRICAO", {{"descricao", "Descrição", 250}}, "select * from exames", {}},
        {"clinicas", "  PESQUISA CLINICAS", "NOME", {{"nome", "Clinicas", 250}}, "select * from clinicas", {}},
        {"layouts", "  PESQUISA LAYOUT", "CPONOM", {{"cponom", "Nome do Layout", 250}},
         "select * from cpo where cpoemp=:empresa", {}},
        {"empresa", "  PESQUISA EMPRESAS", "EMPNOM",
         {{"empcod", "      ", 60}, {"empnom", "Razão Social", 277}, {"empcgm", "Cnpj/Cpf/Cei", 109}},
         "select * from emp where empreg>0 and empafp=1", {}},
        {"ocorrencia", "  PESQUISA OCORRÊNCIAS", "OCODSC", {{"ocodsc", "Ocorrências", 300}},
         "select * from oco where ocoemp=:empresa", {"ococod", "ocodsc"}},
        {"regiaofaixa", "  REGIÃO / FAIXAS", "RFANOM",
         {{"rfanom", "Região / Faixa", 300},
          {"rfager", "Gerente", 180},
          {"rfasup", "Supervisor", 180},
          {"rfaana", "Analista", 180}},
         "select * from rfa", {}},
        {"areasetor", "  ÁREA / SETOR", "RFANOM", {{"rfanom", "Área / Setor", 300}, {"rfager", "Equipe/Encarregado", 180}},
         "select * from rfa", {}},
        {"cursos", "  CURSOS E APERFEIÇOAMENTOS", "CRSDSC", {{"crsdsc", "Cursos", 300}},
         "select * from crs where crsemp=:empresa", {"crscod", "crsdsc", "crsctd"}},
        {"nacional", "  PESQUISA PAÍSES", "NACION", {{"nacion", "Nacionalidades", 300}},
         "select * from paises where codigo>0", {}},
        {"vara", "  PESQUISA VARAS", "NOME", {{"nome", "Vara", 150}, {"cidade", "Cidade", 150}, {"estado", "UF", 30}},
         "select v.*, u.nome as estado from vara v left join uf u on (u.codigo=v.uf)", {}},
        {"classe", "  PESQUISA CLASSES", "DESCRICAO", {{"descricao", "Classe", 250}}, "select * from classert ", {}},
        {"advogado", "  PESQUISA ADVOGADOS", "NOME", {{"nome", "Advogados", 300}}, "select * from advoga ", {}},
        {"tiposit", "  PESQUISA OCORRÊNCIAS", "DESCRICAO", {{"descricao", "Ocorrências", 300}},
         "select * from tiposit ", {}},
        {"doctort", "  PESQUISA DOCUMENTOS RT", "NOME", {{"nome", "Documentos", 320}}, "select * from doctos ", {}},
        {"empctr", "  Pesquisa Classificação Tributária", "CODIGO",
         {{"codigo", "Cód", 30}, {"descricao", "Classificação Tributária", 800}}, "select * from cltrib ",
         {"codigo", "descricao"}},
        {"lotacoes", "  Pesquisa Tipos de Lotação Tributária", "LOTNOM", {{"lotcod", "  ", 20}, {"lotnom", "Descrição", 900}},
         "select * from lotacoes ", {"lotcod"}, {}, {}, {"LOTCOD"}, {"LOTCOD"}},
        {"funcionaobra", "  PESQUISA FUNCIONÁRIOS", "FUNNOM",
         {{"funpis", "Pis", 50},
          {"funnom", "Funcionário", 246},
          {"funadm", "Admissão", 65},
          {"resafa", "Demissão", 65},
          {"funcao", "Função", 150}},
         "select funcod, funnom, funcar, funcbo, funcao, funcon, funpis, funadm, resafa from fun where "
         "funemp=:empresa and funtfu=0 and ativo=1",
         {}},
        {"sga", "  SITUAÇÃO GERADORA DO ACIDENTE DE TRABALHO", "catdsc", {{"catdsc", "Situação", 700}},
         "select * from catopc where codigo='SGA' ", {"catcod", "catdsc"}},
        {"pca", "  PARTE DO CORPO ATINGIDA", "catdsc", {{"catdsc", "Parte do Corpo Atingida", 700}},
         "select * from catopc where codigo='PCA' ", {"catcod", "catdsc"}},
        {"aca", "  AGENTE CAUSADOR DO ACIDENTE", "catdsc", {{"catdsc", "Agente Causador", 700}},
         "select distinct c.* from catopc c where codigo='ACA' ", {"catcod", "catdsc"}},
        {"sgd", "  Situação Geradora de Doença Profissional", "catdsc", {{"catdsc", "Situação Geradora", 700}},
         "select * from catopc where codigo='SGD' ", {}},
        {"nle", "  NATUREZA DA LESÃO", "catdsc", {{"catdsc", "Situação", 700}},
         "select * from catopc where codigo='NLE' ", {"catcod", "catdsc"}},
        {"cid", "Código Internacional de Doenças", "ciddsc", {{"ciddsc", "Descrição", 900}}, "select * from cid ",
         {"cidcod", "ciddsc", "cidniv"}},
        {"cag", "  Agentes Nocivos", "cagdsc1",
         {{"cagdsc1", "", 70},
          {"cagdsc2", "", 195},
          {"cagdsc3", "", 175},
          {"cagdsc4", "", 150},
          {"cagdsc5", "", 180},
          {"cagdsc6", "", 180}},
         "select * from cag ", {}},
        {"caq", "  Monitoração Biológica", "caqdsc1",
         {{"caqdsc1", "Agente Químico", 210}, {"caqdsc2", "Mat. Biológico", 75}, {"caqdsc4", "Análise", 270}},
         "select * from caq ", {}},
        {"epi", "  Pesquisa Epc-s - Epi-s", "epi", {{"epinom", "Descrição", 210}, {"epinca", "Cert. Autorização", 100}},
         "select * from epi ", {}},
        {"fra", "  Fatores de Riscos Ambientais", "DESCRICAO",
         {{"conta", "Grupo", 70}, {"descricao", "Fator de Risco", 730}, {"nivel", "Nivel", 33}}, "select * from fra ",
         {"conta", "matriz", "nivel", "descricao"}},
        {"funcao", "  Pesquisa Funções", "FNCNOM",
         {{"fncnom", "Descrição", 255}, {"fnccbo", "Cbo", 47}, {"fnccod", "Seq", 30}},
         "select * from fnc where empreg=:empregador", {}},
        {"paj", "  Pesquisa Processos Administrativos e Judiciais", "PAJNUM",
         {{"pajnum", "Nº Processo", 100}, {"tipo", "Tipo", 100}, {"suspensao", "Suspensão", 500}}, sqlProcessos,
         {"pajnum"}},
        {"ipp", "  Pesquisa Fator de Riscos Insalubridade/Periculosidade/Penosidade", "CODFAT",
         {{"codfat", "Código", 55},
          {"descricao", "Fator de Risco", 280},
          {"grau", "Grau", 48},
          {"atividade", "Atividades ou Operações", 550}},
         "select * from ipp ", {}},
        {"aposesp", "  Pesquisa Insalubridade / Periculosidade e Aposentadoria Especial", "CODFAT",
         {{"codfat", "Código", 60}, {"descricao", "Fator de Risco", 400}, {"tempo", "Tempo", 40}, {"aliquota", "Alíquota", 40}},
         "select * from aposesp ", {}},
        {"lograd", "  Pesquisa Tipo de Logradouros", "DESCRICAO", {{"descricao", "Logradouro", 300}},
         "select * from lograd ", {"descricao", "resumo", "codigo"}},
        {"epro", "  Pesquisa Incidência Tributária das Verbas", "DESCRICAO",
         {{"codigo", "ESoc", 30}, {"descricao", "Descrição da Incidência Tributária", 600}},
         "select * from epro where tributo=:codigo", {"codigo"}},
        {"elot", "  Pesquisa Lotações", "nmrazao", {{"nmrazao", "Nome - Razão Social", 400}},
         "select * from elot where empreg=:empregador", {"codlotacao", "nmrazao"}},
    };
}

} // namespace

// The reference goes to a vector that stays until the program ends, so callers may keep it, or a
// pointer to one of its rows, without owning or freeing anything. The table is const; a caller
// that needs another width or statement works on a copy.
const std::vector<PalavraChaveCadastro>& palavrasChaveCadastro() {
    // Built on the first call and kept, so the many literals in montar are converted to QString
    // once instead of at each look-up. The language also makes the first call complete the table
    // before another thread can read it. As a local static it does not depend on the start-up
    // order of other globals.
    static const std::vector<PalavraChaveCadastro> palavras = montar();
    return palavras;
}

// Walks the table from the start and returns the first row whose keyword is equal, so a second row
// with the same keyword would never be found; the keywords have to stay unique. The comparison is
// exact, with case and blanks counted: "cargo" finds its row, "Cargo" does not.
const PalavraChaveCadastro* palavraChaveCadastro(const QString& palavra) {
    // The element is taken by reference because its address is returned: with a plain auto, &p
    // would point to a copy that is gone after the loop step. The address stays good because the
    // vector is static and does not grow after it is built.
    for (const auto& p : palavrasChaveCadastro())
        if (p.palavra == palavra) return &p;
    // An unknown keyword is an ordinary result here, with no message or exception, so the caller
    // has to test the pointer before it reads caption, colunas or sql through it.
    return nullptr;
}
