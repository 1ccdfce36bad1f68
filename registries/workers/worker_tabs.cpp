/*
 * Defines the columns of four pages of a worker's record and takes a page from typed values to the
 * row in `fun`. verificarpagina comes first: it fills defaults into the caller's values, stops at
 * the first refusal with the column to return to, and tells whether a termination has to be
 * undone. gravarpagina then receives those same values, with that answer as `desfazer`, and writes
 * them through the list that camposdapagina gives for the page. It repeats none of the checks, so
 * the caller must save only when `proximo` came back true.
 */
#include "registries/workers/worker_tabs.h"

#include "frame/app/shared_routines.h"
#include "frame/core/current_values.h"
#include "frame/data/dataset.h"
#include "frame/fields/registration_checks.h"
#include "frame/routines/state_codes.h"
#include "frame/routines/text_routines.h"
#include "frame/services/messages.h"
#include "registries/workers/worker_fields.h"

namespace {

using namespace listastrabalhador;

// Works on its own copy and empties nothing but the caption. The column, its type, length and
// options stay, so the field remains in the page's list and still reaches updateRecord when the
// page is saved.
RecordField oculto(RecordField f) {
    f.caption.clear();
    return f;
}

// These two lists each serve two columns: esoregt and tpregprev on page 1, tpregtrabced and
// tpregprevced on page 3. A change of text or order here therefore changes both pages. They are
// built with this unit's other static objects, so the field lists must not be asked for before
// that, for instance from another unit's static initialiser.
const QStringList regimetrabalhista{"CLT", "Estatutário"};
const QStringList regimeprevidenciario{"RGPS-Regime Geral da Previdência Social",
                                       "RPPS-Regime Próprio de Prev. Social no Brasil",
                                       "RPPE-Regime Próprio de Prev. Social Exterior"};

} // namespace

// Each text starts with its own position in two digits: the entry at position 5 begins with "05".
// A text inserted in the middle would break that match for those after it and shift the meaning of
// values already stored in funvem.
const QStringList& ocorrenciasdaexposicao() {
    static const QStringList textos = {
        "00 Não Esteve Exposto (um vínculo empregatício)", "01 Não Exposto (um vínculo empregatício)",
        "02 Exposto - aposentadoria 15 anos de serviço",   "03 Exposto - aposentadoria 2O anos de serviço",
        "04 Exposto - aposentadoria 25 anos de serviço",   "05 Não Exposto - mais de um vínculo empregaticio",
        "06 Exposto - aposentadoria 15 anos de serviço",   "07 Exposto - aposentadoria 20 anos de serviço",
        "08 Exposto - aposentadoria 25 anos de serviço"};
    return textos;
}

// The value of a list column is the position of its option, counted from 0, as the tests in
// verificarpagina show. Options may be reworded, but reordering or removing one changes what
// existing rows mean. A country appears here as a name marked notStored next to hidden code
// columns: paisnacionalidade with funnac and esopnac, paisnascimento with esopnct. Whoever sets
// the name must set the code too, since the code is what the row keeps.
const RecordFields& camposcomplementares() {
    // Built on the first call and kept until the program ends, so callers may hold the returned
    // reference. The other field lists below work the same way.
    static const RecordFields campos{
        listField("esoregt", "Regime Trabalhista", regimetrabalhista),
        listField("tpregprev", "Regime Previdenciário", regimeprevidenciario),
        textField("dscsalv", "Descrição Para Salário Variável", 90),
        oculto(listField("funrfe", "",
                         {"Regime de Tempo Normal", "Regime de Tempo Parcial (Média Anual)",
                          "Regime de Tempo Parcial Até   5 Horas", "Regime de Tempo Parcial Até 10 Horas",
                          "Regime de Tempo Parcial Até 15 Horas", "Regme de Tempo Parcial Até  20 Horas",
                          "Regime de Tempo Parcial até 22 Horas", "Regime de Tempo Parcial Até 25 Horas"})),
        listField("funvem", "Exposição Agentes Nocivos   (Sefip - Rais)", ocorrenciasdaexposicao()),
        listField("agenoc", "Exposição Agentes Nocivos   (ESocial)",
                  {"Não Exposto Agente Nocivo na atividade atual",
                   "Exposição Ag Nocivo Aposentadoria especial 15 anos de svço",
                   "Exposição Ag Nocivo Aposentadoria especial 20 anos de svço",
                   "Exposição Ag Nocivo Aposentadoria especial 25 anos de svço"}),
        listField("funvim", "Rais",
                  {"Trabalhador Urbano Vinculado PJ Contrato CLT Prazo Indeterminado",
                   "Trabalhador Urbano Vinculado PF Contrato CLT Prazo Indeterminado",
                   "Trabalhador Rural Vinculado PJ Lei 5889/73 Prazo Indeterminado",
                   "Trabalhador Rural Vinculado PF Lei 5889/73 Prazo Indeterminado",
                   "Servidor Regime Jurídico Único (Federal/Estad/Municipal) e Militar",
                   "Servidor Público Não Efetivo (Demissível ou Leg. Especial) Não CLT",
                   "Trabalhador Avulso (Administrado P/Sind. Categoria) C/Deposito Fgts",
                   "Trabalhador Temporário Lei 6019, de 03 de Janeiro de 1974", "Jovem Aprendiz",
                   "Trabalhador Urbano Vinculado PJ Contrato CLT Por Tempo Determinado",
                   "Trabalhador Urbano Vinculado PF Contrato CLT Por Tempo Determinado",
                   "Trabalhador Rural Vinculado PJ Contrato CLT Por Tempo Determinado",
                   "Trabalhador Rural Vinculado PF Contrato CLT Por Tempo Determinado",
                   "Diretor Sem Vínculo Empregatício Com Recolhimento de Fgts",
                   "Contrato de Trabalho Por Prazo Determinado Lei 9601, de 21/01/1998"}),
        lookupField("funcep", "Cep  [F2]", 8),
        lookupField("nomelogr", "Tipo de Logradouro", 40).notStored(),
        oculto(textField("tipolog", "", 4)),
        textField("funend", "Descrição do Logradouro", 40),
        textField("funnum", "Nº", 6),
        textField("funcpm", "Complemento", 40),
        textField("funbai", "Bairro", 20),
        lookupField("funcme", "Município [Ibge]", 7).numeric(),
        textField("funcid", "Cidade", 22),
        textField("funest", "UF", 2),
        textField("frepai", "Nome do Pai", 40),
        textField("frenap", "Nacionalidade do Pai", 30),
        textField("funmae", "Nome da Mãe", 40),
        textField("frenam", "Nacionalidade da Mãe", 30),
        lookupField("funmun", "Municipio Ncto", 7),
        textField("funcnc", "Cidade de Nascimento", 20),
        textField("funenc", "UF", 2).named("funenc"),
        textField("funfon", "Ddd+Fone Contato", 13, "1"),
        textField("funcel", "Ddd+Fone Alternativo", 13, "1"),
        textField("funema", "E-Mail", 60),
        textField("funrge", "Nº do RG", 14),
        textField("funssp", "Orgão Emissor", 20),
        textField("funoem", "UF", 2),
        dateField("fundrg", "Data de Emissão"),
        textField("funcre", "Nº Reservista", 20),
        textField("funccr", "Categ.", 4),
        textField("funnri", "Nº Reg. Ident. Civil", 14),
        textField("funoer", "Orgão-UF Emissão", 20),
        dateField("funder", "Data de Emissão"),
        textField("funocl", "Nº Reg. Orgão de Classe", 14),
        textField("funnoc", "Orgão Emissor", 20),
        textField("funuoc", "UF", 2),
        dateField("fundeoc", "Data de Emissão"),
        dateField("fundvoc", "Data de Validade"),
        textField("funtit", "Nº Titulo de Eleitor", 20),
        textField("funzon", "Zona", 6),
        textField("funsec", "Secção", 6),
        listField("funtce", "Tipo  (Certidão Civil)", {"Nascimento", "Casamento", "Nascimento Indigena", "Óbito"}),
        dateField("fundce", "Emissão"),
        textField("funmce", "Termo / Matricula", 32),
        lookupField("funmuc", "Municipio", 7),
        textField("funuec", "UF", 2),
        textField("funcce", "Cartório", 80),
        textField("funlce", "Livro", 8),
        textField("funfce", "Folha", 4),
        dateField("fundob", "Data do Óbito"),
        textField("funcmo", "Nº de Registro CNH", 12),
        textField("funccm", "Categoria", 2),
        textField("funufcm", "UF", 2),
        dateField("funphcm", "1ª Habilitação"),
        dateField("fundecm", "Data Expedição"),
        dateField("funvcm", "Data de Validade"),
        amountField("frealt", "Altura"),
        amountField("frepes", "Peso"),
        textField("frecab", "Cabelos", 10),
        textField("freolh", "Olhos", 10),
        textField("fresin", "Sinais", 20),
        lookupField("paisnacionalidade", "País de Nacionalidade", 60).notStored(),
        oculto(integerField("funnac", "", 5)),
        oculto(textField("esopnac", "", 5)),
        lookupField("paisnascimento", "País de Nascimento", 60).notStored(),
        oculto(textField("esopnct", "", 5)),
        listField("trabaposent", "Recebimento de Aposentadoria",
                  {"Não Recebe Benefício Previdenciário", "Já Recebe Benefício Previdenciário"}),
    };
    return campos;
}

// Several columns here are tied to verificarpagina by name and by option position. "Optante" is
// position 1 of esoopcf and "Demais tipos de jornada" is position 3 of tpjornada, and both numbers
// are written out in the checks. Moving either option, or renaming a column that is checked, needs
// the same change there, because the compiler does not connect the two.
const RecordFields& camposcontrato() {
    // The document columns that verificarpagina checks on this page are sized for bare digits: 14
    // for a Cnpj such as cgcien, 11 for a Cpf such as cpfsup. A value with its punctuation would
    // not fit, as a formatted Cnpj takes 18 characters and a formatted Cpf 14.
    static const RecordFields campos{
        listField("funpre", "Tipo da Admissão  (Caged)",
                  {"Primeiro Emprego", "Reemprego", "Transferência Com Ônus", "Transferência Sem Ônus",
                   "Reintegração"}),
        listField("esourur", "Natureza da Atividade", {"Trabalho Urbano", "Trabalho Rural"}),
        listField("esoiadm", "Indicativo de Admissão",
                  {"Normal", "Decorrente de Ação Fiscal", "Decorrente de Decisão Judicial"}),
        listField("fun13d", "13º Diretor", naosim()),
        listField("segdes", "Seguro Desemprego", naosim()),
        listField("esoreje", "Regime de Jornada de Trabalho",
                  {"Submetidos a Horário de Trabalho (Cap. II da CLT)",
                   "Atividade Externa especificada no Inciso I do Art. 62 da CLT",
                   "Funções especificadas no Inciso II do Art. 62 da CLT;",
                   "Teletrabalho, previsto no Inciso III do Art. 62 da CLT"}),
        listField("esoopcf", "Fgts (Opção)", {"Não Optante", "Optante"}),
        dateField("esodofg", "Data Opção Fgts"),
        listField("funcip", "Cipa", naosim()),
        listField("funrai", "Rais", naosim()),
        oculto(listField("esotadm", "",
                         {"Admissão", "Transferência de Empresa do Mesmo Grupo Econômico",
                          "Transferência de Empresa Consorciada ou de Consorcio",
                          "Transferência por Sucessão, Inforporação, Cisão ou Fusão",
                          "Transferência do Empregado Doméstico Para Outro Representante da Mesma Unidade "
                          "Familiar"})),
        listField("funtct", "Tipo de Contrato", {"Prazo Indeterminado", "Prazo Determinado"}),
        dateField("fundtco", "Término Contrato"),
        listField("clauasseg", "Cláusula Assecuratória de Direito Recíproco",
                  {"Não- Contém Cláusula Asseguratória", "Sim - Contém Cláusula Asseguratória"}),
        listField("tmpparc", "Contrato de Trabalho em Regime de Tempo Parcial",
                  {"Não é contrato em tempo parcial", "Limitado a 25 horas semanais",
                   "Limitado a 30 horas semanais;", "Limitado a 26 horas semanais"}),
        amountField("funsem", "Horas Semanais"),
        listField("tpjornada", "Tipo da Jornada",
                  {"Jornada com horário diário e folga fixos",
                   "Jornada 12 x 36 (12 horas de trabalho seguidas de 36 horas ininterruptas de descanso)",
                   "Jornada com horário diário fixo e folga variável", "Demais tipos de jornada"}),
        textField("dsctpjorn", "Descrição do Tipo de Jornada", 100),
        dateField("funtpe", "Final do Estágio"),
        dateField("funtes", "Prorrogação"),
        listField("natest", "Natureza do Estágio", {"Não Obrigatório", "Obrigatório"}),
        listField("nivest", "Nível do Estágio",
                  {"Fundamental", "Médio", "Formação Profissional", "Superior", "Especial",
                   "Mãe Social (Lei 7644, de 1987)"}),
        textField("areaat", "Àrea de Atuação", 40),
        textField("aposeg", "Nº Apolice de Seguro", 30),
        textField("cgcien", "Cnpj Inst. de Ensino", 14, "1"),
        textField("nomien", "Nome /Razão Social Instiituição de Ensino", 70),
        lookupField("cepien", "Cep [F2]", 8),
        textField("endien", "Endereço + Complemento", 70),
        textField("numien", "Nº", 6),
        textField("baiien", "Bairro", 40),
        lookupField("cmuien", "Municipio", 7),
        textField("cidien", "Cidade", 30),
        textField("estien", "UF", 2),
        textField("cpfsup", "Cpf Resp. Supervisão", 11, "1"),
        textField("nomsup", "Nome Supervisor", 50),
        textField("cgcage", "Cnpj Ag. Integração", 14, "1"),
        textField("nomage", "Nome /Razão Social Agente de Integração", 70),
        lookupField("cepage", "Cep [F2]", 8),
        textField("endage", "Endereço + Complemento", 70),
        textField("numage", "Nº", 6),
        textField("baiage", "Bairro", 40),
        lookupField("cmuage", "Municipio", 7),
        textField("cidage", "Cidade", 30),
        textField("estage", "UF", 2),
        listField("ttemct", "Hipótese legal para contratação de trabalhador temporário",
                  {"Necessidade de Substituição Transitória de Pessoal Permanente",
                   "Demanda Complementar de Serviços"}),
        textField("ttecpf", "Cpf Trab. Substituído", 11, "1"),
        listField("tpinclcontr", "Tipo Inclusão de Contrato",
                  {"Locais Sem Filiais", "Estudo de Mercado", "Contratação Superior a 3 Meses"}),
        textField("justcontr",
                  "Descrição do Fato Determinado que Justifica a Hipotese Legal para a Contratação de "
                  "Trabalho Temporário.",
                  150),
        oculto(listField("ttetic", "", {"CNPJ", "CPF"})),
        oculto(textField("ttecgc", "", 14)),
        oculto(textField("ttemat", "", 30)),
        listField("aprtpinsc", "Tipo Inscrição", {"Cnpj", "Cpf"}),
        textField("aprnrinsc", "Nº Inscrição", 14, "1"),
    };
    return campos;
}

// The lookups for job, public career and personnel act each sit beside a hidden integer column:
// fnccbo with fnccod, cpubcbo with funcpub, funnua with funato. The visible texts next to them are
// locked or shown fields, not free input. A change to one of these groups has to keep the visible
// column and its hidden number in step.
const RecordFields& camposestatutario() {
    // The empty first option of funfas and funcse takes position 0, so the real choices count from
    // 1: "Diretor" is 1 in funfas. Dropping the empty text would move each later choice down by
    // one and give stored rows a different meaning.
    static const RecordFields campos{
        dateField("esodnom", "Data Nomeação"),
        dateField("esodpos", "Data da Posse"),
        dateField("esodexe", "Entrada Exercício"),
        listField("esoipro", "Indicativo de Provimento", {"Normal", "Decorrente de Decisão Judicial"}),
        listField("esotpro", "Tipo de Provimento",
                  {"Nomeação em Cargo Efetivo", "Nomeação em Cargo em Comissão", "Incorporação (Militar)",
                   "Matricula (Militar)", "Reinclusão (Militar)", "Outros Não Relacionados Acima"}),
        listField("tpplanrp", "Tipo de Plano de Segregação da Massa", {"Plano Previdenciário ou Único", "Plano Financeiro"}),
        lookupField("fnccbo", "Cbo - (Função Exercida)", 6),
        textField("fncnom", "Função", 30).locked(),
        oculto(integerField("fnccod", "", 10)),
        lookupField("cpubcbo", "Cbo - (Carreira Pública)", 6),
        shownField("cpubnom", "Carreira Pública"),
        oculto(integerField("funcpub", "", 10)),
        dateField("dtingrcarr", "Data de Ingresso Carreira"),
        listField("funfas", "Função Atual",
                  {"", "Diretor", "Planejamento Escolar", "Inspeção Escolar", "Supervisão Escolar",
                   "Orientação Educacional", "Coordenação Pedagógica", "Professor", "Outra Função Ligada a Educação",
                   "Professor", "Profissional Ligado a Saúde", "Agente Político", "Outros Benefícios",
                   "Beneficiário de Aposentadoria", "Beneficiário de Pensão", "Guarda Municipal/Assist. Militar",
                   "Assistência Militar", "Conselho", "Demais Funcionários"}),
        listField("funcse", "Classe do Servidor",
                  {"", "Educação - Aplicação Direto 60% do Fundeb", "Educação - Aplicação Direto 40% do Fundeb",
                   "Educação - Pago Com Recurso Próprio", "Saúde - Ligado Diretamente a Saúde",
                   "Outros- Não Atende a Classificação Acima"}),
        lookupField("funnua", "Nº do Ato de Pessoal", 12),
        oculto(integerField("funato", "", 10)),
        dateField("fundat", "Data do Ato"),
        shownField("descricaoato", "Tipo de Ato Pessoal"),
        textField("funnuc", "Nº Concurso", 16),
        textField("funnca", "Nº Contrato Avulso", 30),
        textField("funiof", "Imprensa Oficial", 30),
        oculto(listField("funrpp", "", naosim())),
        dateField("funirp", "Inicio Regime Próprio"),
        listField("funcom", "Comissionado", naosim()),
        amountField("funvco", "Valor da Comissão"),
        listField("funapo", "Pensionista Aposentado", naosim()),
        dateField("fundap", "Data da Aposentadoria"),
        listField("bprpps", "Benefícios Previdenciários",
                  {"Não Recebe Benef. Previdenciários", "Recebe Benefícios Previdenciários"}),
        textField("cnpjempregant", "Cnpj Empregador Anterior", 14, "1"),
        textField("matricant", "Matricula Anterior", 30),
        dateField("dtinivinculo", "Data da Transferência"),
        textField("obsvinculo", "Observação", 100),
        dateField("dtiniafast", "Data Inicio do Afastamento"),
        lookupField("codmotafast", "Motivo do Afastamento  [F2]", 2),
        shownField("descricaoafastamento", "Descrição do Afastamento"),
        listField("funtcp", "Tipo Transporte", {"Cargas", "Passageiros"}),
        textField("funcpl", "Veículo - Placas", 30),
        lookupField("categorigds", "Categoria de Origem do Dirigente Sindical", 3),
        shownField("descricaocategds", "Descrição da Categoria"),
        textField("cnpjorigemds", "Cnpj de Origem", 14, "1"),
        dateField("dtadmorigds", "Admissão Origem"),
        textField("matricorigds", "Matricula Origem", 30),
        lookupField("categorigced", "Categoria de Origem do Trabalhador Cedido", 3),
        shownField("descricaocategced", "Descrição da Categoria"),
        textField("cnpjcednt", "Cnpj de Origem", 14, "1"),
        dateField("dtadmced", "Admissão Origem"),
        textField("matricced", "Matricula Origem", 30),
        listField("tpregtrabced", "Regime Trabalhista", regimetrabalhista),
        listField("tpregprevced", "Regime Previdenciário", regimeprevidenciario),
        oculto(listField("infonusced", "",
                         {"Ônus do Cedente", "Ônus do Cessionário", "Ônus do Cedente e Cessionário"})),
        textField("cpfsubstituto", "Cpf Substituto", 14, "1"),
        dateField("dtnascto", "Data Nascimento"),
    };
    return campos;
}

// paisresidencia and paisemissor are names marked notStored, with their codes in the hidden
// columns esopres and funppa, the same pairing page 1 uses for its countries. verificarpagina has
// no branch for this page, so its columns are written without a field check of their own.
const RecordFields& camposestrangeiro() {
    static const RecordFields campos{
        listField("indresbr", "Residente Fiscal no Brasil",
                  {"Não é Residente Fiscal no Brasil", "É Residente Fiscal no Brasil"}),
        lookupField("paisresidencia", "País de Residência  (No Exterior)", 60).notStored(),
        oculto(textField("esopres", "", 5)),
        textField("esologr", "Endereço / Logradouro no Exterior  (Descrição)", 80),
        textField("esonrlo", "Nº", 10),
        textField("esocolo", "Complemento", 30),
        textField("esobalo", "Bairro", 60),
        textField("esocilo", "Cidade", 50),
        textField("esocplo", "Código Postal", 10),
        dateField("funche", "Data Chegada"),
        listField("frecam", "Carteira Modelo 19", naosim()),
        listField("freccb", "Casado(a) Com Brasileiro(a)", naosim()),
        listField("fretfb", "Tem Filhos Brasileiros", naosim()),
        integerField("freqfb", "Qtd Filhos Brasileiros", 2),
        listField("esoctes", "Classificação da Condição do Trabalhador Estrangeiro no Brasil",
                  {"Visto Permanente", "Visto Temporário", "Asilado", "Refugiado", "Solicitante de Refúgio",
                   "Residente Fora do Brasil", "Deficiente Físico e Com Mais de 51 Anos",
                   "Com Residencia Provisória e Anistiado em Situação Irregular",
                   "Permanência no Brasil em Razão de Filhos ou Cônjuge Brasileiros",
                   "Beneficiado Pelo Acôrdo Entre Países do Mercosul",
                   "Dependente de Agente Diplomático ou Consular Com Convênio Reciproco de Atividade "
                   "Remunerada no Brasil",
                   "Beneficiado Pelo Tratado de Amizade, Cooperação e Consulta entre o Brasil e a República "
                   "Portuguesa"}),
        textField("funpas", "Nº do Passaporte", 15),
        textField("funupa", "UF", 2),
        dateField("fundpa", "Data de Emissão"),
        textField("funopa", "Orgão Emissor", 6),
        dateField("funvpa", "Data de Validade"),
        lookupField("paisemissor", "País Emissor", 60).notStored(),
        oculto(textField("funppa", "", 5)),
        textField("funpna", "Portaria de Naturalização", 16),
        dateField("fundna", "Naturalizado Em"),
        textField("frenrg", "Número de Inscrição", 14),
        textField("esooedo", "Orgão Emissor do Documento", 20),
        dateField("esodedo", "Data de Emissão"),
        listField("indnif", "Número de Identificação Fiscal",
                  {"Beneficiário Com NIF", "Beneficiário Dispensado do NIF", "País Não Exige NIF"}),
        textField("numnif", "Nº NIF", 20),
        lookupField("npjalv", "Nº Processo Judicial em caso de contratação de menor", 20),
        lookupField("npjspu", "Nº Processo  Estatuário", 20),
        lookupField("npjcpr", "Nº Processo Contribuição Previdenciária", 20),
        lookupField("npjirf", "Nº Processo Imposto de Renda", 20),
        lookupField("npjfgts", "Nº Processo Fgts", 20),
        lookupField("npjcsi", "Nº Processo Contribuição Sindical", 20),
    };
    return campos;
}

// The page numbers are the same ones verificarpagina and gravarpagina branch on, so a renumbering
// has to be made in all three functions at once. Otherwise the checks of one page would run
// against the columns of another.
const RecordFields& camposdapagina(int pagina) {
    switch (pagina) {
    case 1:
        return camposcomplementares();
    case 2:
        return camposcontrato();
    case 3:
        return camposestatutario();
    case 4:
        return camposestrangeiro();
    // Page 0 ends here, and so does a number outside 1 to 4: 7 or -1 gives the basic data list
    // instead of an error. A new page therefore needs its own case, or its save would be built
    // from the basic data columns.
    default:
        return camposdadosbasicos();
    }
}

namespace {

// Shows the message before returning, so the caller has only to move to `campo` and must not
// report the refusal again. Each refusal is returned at once, which means the user sees one
// message per attempt.
VerificacaoDaFicha recusa(const QString& texto, const QString& campo) {
    mensagem(atual().titulosistema, texto);
    VerificacaoDaFicha v;
    v.proximo = false;
    v.campo = campo;
    return v;
}

// The test is made on the cleaned text, so a column left with nothing but blanks after
// limpardocumento counts as not filled. The callers use it to let an optional document pass when
// blank and to validate it only when something was typed.
bool preenchido(const RecordValues& v, const QString& coluna) {
    return !limpardocumento(v.raw(coluna)).trimmed().isEmpty();
}

} // namespace

// `v` is changed in place, and a default filled in before a later refusal stays there. On page 1,
// for example, the nationality may be completed and the call still refused for a missing funcme.
// The order of the tests is also the order in which the user meets the messages. Pages other than
// 1, 2 and 3 go straight to the termination question.
VerificacaoDaFicha verificarpagina(int pagina, const FichaDoTrabalhador& ficha, RecordValues& v,
                                   const QDate& admissao) {
    if (pagina == 1) {
        if (v.text("funmae").isEmpty()) return recusa("Nome da Mãe do Trabalhador é Obrigatório", "funmae");
        // A nationality code below 1 counts as not chosen, and nationality and birth country both
        // become Brazil, even if a birth country was already there. With funnac 0 the values end
        // as funnac 10, esopnac 105 and esopnct 105. Names and codes are set together so that the
        // screen and the stored columns agree.
        if (v.integer("funnac") < 1) {
            v.set("funnac", "10");
            v.set("esopnac", "105");
            v.set("paisnacionalidade", "BRASIL");
            v.set("funche", "");
            v.set("esopnct", "105");
            v.set("paisnascimento", "BRASIL");
        }
        // Reached with an empty code only when the nationality was already chosen: the branch
        // above fills esopnct itself. Here the birth country alone gets the default and the
        // nationality stays as it is.
        if (v.text("esopnct").isEmpty()) {
            v.set("esopnct", "105");
            v.set("paisnascimento", "BRASIL");
        }
        // Emptiness is tested apart from the number test below, because toInt fails on an empty
        // text too and the user would be told the code is invalid instead of missing.
        if (v.text("funcme").isEmpty())
            return recusa("Código Ibge do Municipio do Endereço Trabalhador é Obrigatório", "funcme");
        // The code is kept as a number: one that is not would be written as 0.
        bool numero = false;
        // Only the success flag matters and the converted number is dropped. "1234567" passes,
        // while "12A4567" is refused, as is a number too large for an int.
        v.text("funcme").toInt(&numero);
        if (!numero) return recusa("Código Ibge do Municipio do Endereço Trabalhador Inválido", "funcme");
        if (v.text("funmun").isEmpty())
            return recusa("Código Ibge do Municipio de Nascimento do Trabalhador é Obrigatório", "funmun");
    } else if (pagina == 2) {
        // Position 1 is "Optante". The option date is then replaced by the admission date on each
        // check, whatever was typed; for position 0 it is left alone. An invalid `admissao`
        // formats to an empty text in Qt, so the column would end up empty.
        if (v.integer("esoopcf") == 1) v.set("esodofg", admissao.toString("dd/MM/yyyy"));
        // Zero or negative weekly hours become 44, so this column never causes a refusal. A typed
        // 30 stays 30.
        if (v.amount("funsem") <= Money()) v.setAmount("funsem", Money::fromInt(44), ",0.00");
        // Position 3 is the fourth option, "Demais tipos de jornada", the one choice that says
        // nothing about the schedule by itself. For positions 0 to 2 the description may stay
        // empty.
        if (v.integer("tpjornada") == 3 && v.text("dsctpjorn").isEmpty())
            return recusa("Descrição do Tipo de Jornada é Obrigatório para \"Demais Tipos de Jornada\"",
                          "dsctpjorn");
        // The documents are tried in this order and the first wrong one is returned as the column
        // to go to. With cgcien blank and cgcage wrong, cgcien is passed over and cgcage is
        // reported.
        for (const QString& c : QStringList{"cgcien", "cgcage", "ttecgc"})
            if (preenchido(v, c) && !validarcnpj(limpardocumento(v.raw(c))))
                return recusa("Nº de Cnpj Incorreto", c);
        for (const QString& c : QStringList{"cpfsup", "ttecpf"})
            if (preenchido(v, c) && !validarcpf(limpardocumento(v.raw(c))))
                return recusa("Nº de Cpf Incorreto", c);
    } else if (pagina == 3) {
        // The previous employer is optional: a blank Cnpj passes, a filled one must be valid.
        if (preenchido(v, "cnpjempregant") && !validarcnpj(limpardocumento(v.raw("cnpjempregant"))))
            return recusa("Nº de Cnpj Incorreto", "cnpjempregant");
    }
    VerificacaoDaFicha r;
    // The termination question comes after the field checks, so the user is not asked to confirm a
    // change that would then be refused for a missing or wrong value. It is skipped when
    // selecionado is 0 or less.
    if (ficha.selecionado > 0) {
        if (!verificardesligamento(ficha)) {
            r.proximo = false;
            // funnom belongs to none of the four lists built in this unit, so the caller must be
            // able to go to a column outside the page being saved.
            r.campo = "funnom";
            return r;
        }
        // Nothing is undone yet: this answer has to be carried to gravarpagina as `desfazer`. It
        // is true only for condition 83 when `mensal` is not set, so with `mensal` set the
        // question may have been passed and the termination still stays.
        r.desfazerdesligamento = !ficha.mensal && ficha.funcon == 83;
    }
    // Done last, so that a refusal or a No to the question leaves these texts as the user typed
    // them. Because `v` is the caller's object, the cleaned texts are the ones gravarpagina later
    // writes.
    if (pagina == 1)
        for (const QString& c : QStringList{"funrge", "funnri", "funocl", "funtit", "funzon", "funsec"})
            v.set(c, limpartexto(v.text(c)).trimmed());
    return r;
}

// `v` must be the object that verificarpagina accepted, since the defaults and cleaned texts exist
// only there. The row is found by employer, establishment and worker taken from `ficha`, not from
// the typed values, so editing a page cannot redirect the write to another worker.
void gravarpagina(Connection& connection, int pagina, const FichaDoTrabalhador& ficha, const RecordValues& v,
                  bool desfazer) {
    // The state codes of these two columns are kept as their index.
    RecordValues digitado = v;
    // The conversion is made on the copy, so `v` keeps the letters for the screen, and a second
    // save after a failed one does not convert an index again. Other UF columns of page 1, such as
    // funenc and funuec, are not in this list and go on as typed.
    if (pagina == 1)
        for (const QString& c : QStringList{"funest", "funoem"})
            digitado.set(c, QString::number(indiceufouvazio(v.text(c))));
    updateRecord(connection, "fun", camposdapagina(pagina), "empreg=:empreg and funemp=:funemp and funcod=:funcod",
                 ficha.lido, digitado,
                 [&](Dataset& q) {
                     // These names must match the placeholders in the condition above and in the
                     // extra assignment below. A placeholder added to either text needs its value
                     // bound here.
                     q.setParam("empreg", ficha.empregador);
                     q.setParam("funemp", ficha.empresa);
                     q.setParam("funcod", ficha.funcionario);
                     // funtat is in none of the four lists here, so it is passed as an extra
                     // assignment and set on each save of a page. Condition 83 gives 2 and
                     // condition 82 gives 0. The value comes from funcon as held in `ficha`, that
                     // is, the condition before any undoing.
                     q.setParam("funtat", ficha.funcon > 82 ? 2 : 0);
                 },
                 {"funtat=:funtat"});
    // Runs after the update, so if updateRecord throws, the undoing is not reached. It takes the
    // worker back to the condition in resant, and the test on funcionario keeps it from being
    // called without a worker code.
    if (desfazer && ficha.funcionario > 0)
        desfazerdesligamento(ficha.empresa, ficha.funcionario, ficha.resant, ficha.competencia);
}
