// The main menu's table, row by row, as the program's menu documentation gives it.
#include "frame/menu/main_menu_table.h"

#include <gtest/gtest.h>

#include <QSet>

namespace {

// One expected row, filled by position. The fields are all const char*, so two swapped columns
// still compile and show up only as failed comparisons. The texts are UTF-8 and go through
// QString::fromUtf8 before they are compared, which keeps the accents in a caption such as
// "CONTROLE DE FÉRIAS" intact.
struct Linha {
    // Key of the row: itemDoMenu() looks an item up by it, other rows refer to it through pai, and
    // SCOPED_TRACE prints it when a comparison fails.
    const char* nome;
    // Name of the menu that holds this entry, empty for an entry at the top level. The parent's
    // own row has to stand higher up: "financeiraautomatica" names "lancamentosficha", which names
    // "menuoutros", whose own pai is empty.
    const char* pai;
    // Compared character by character, so leading, doubled and trailing blanks count, and so does
    // each &. Trimming " CÁLCULOS " to "CÁLCULOS" on one side only would make that row fail. For a
    // "?" row the item's caption just has to contain something other than blanks.
    const char* legenda; // "?" : the caption is this program's own
    // Key text as the item stores it, such as "F2" or "Ctrl+F". Empty is an expectation too: an
    // item that gains a shortcut fails until its row names it.
    const char* atalho;
    // Only "yes" expects the item's guarda to be true. "no" and "" both expect false, so the
    // difference between them is there for the reader and does not change the result.
    const char* guarda;  // "yes", "no" or "" (menus and items without a stated guard)
    // Has to equal the string built by valoresDoItem(), order of the parts included:
    // "tipodecalculo=1,modulochamador=1" and the same two parts reversed are different strings.
    // Two forms are not a plain number: "separador=." comes from the item's regra, and
    // "documentoeditor=@antes_e_depois" leaves its number out. Empty means that the item assigns
    // nothing and does not have the separator rule.
    const char* valores; // "valor=n" (before the guard), "valor=n@depois" (after it), joined by ","
    // "menu" expects AcaoDoItem::Submenu and "item" expects any other action, so "calculadora" and
    // "sairdosistema" are "item" as well. Which of the other actions an item has is checked by
    // name in WhatTheItemsDoBeyondTheirModule.
    const char* tipo;    // "menu" or "item"
};

// clang-format off
const Linha menuEsperado[] = {
    {"lancamentos", "", " CÁLCULOS ", "", "", "", "menu"},
    {"menumensal", "lancamentos", "CÁLCULO MENSAL", "F2", "yes", "tipodecalculo=1,modulochamador=1", "item"},
    {"menuferias", "lancamentos", "CÁLCULO DE FÉRIAS  (INDIVIDUAIS)", "F3", "yes", "tipodecalculo=3,modulochamador=3", "item"},
    {"calculocoletivas", "lancamentos", "CÁLCULO DE FÉRIAS   (COLETIVAS)", "F11", "yes", "tipodecalculo=3,modulochamador=3", "item"},
    {"menuquinzenal", "lancamentos", "ADIANTAMENTO QUINZENAL", "F4", "yes", "tipodecalculo=2,modulochamador=2", "item"},
    {"menurescisaonormal", "lancamentos", "CÁLCULO DE RESCISÃO NORMAL", "F5", "yes", "tipodecalculo=4,modulochamador=4", "item"},
    {"menuprimeira", "lancamentos", "CÁLCULO DA 1ª PARCELA 13º SALÁRIO", "F6", "yes", "tipodecalculo=5,modulochamador=5", "item"},
    {"menusegunda", "lancamentos", "CÁLCULO DA 2ª PARCELA 13º SALÁRIO", "F8", "yes", "tipodecalculo=6,modulochamador=6", "item"},
    {"calculoplr", "lancamentos", "CÁLCULO DE PARTICIPAÇÃO NOS LUCROS (PLR)                   ", "F12", "yes", "", "item"},
    {"menurescisaocomplementar", "lancamentos", "CÁLCULO DE RESCISÃO COMPLEMENTAR", "F9", "yes", "tipodecalculo=7,modulochamador=7", "item"},
    {"menuoutros", "", " CONTROLE ", "", "", "", "menu"},
    {"lancamentosficha", "menuoutros", "&FICHA FINANCEIRA", "", "", "", "menu"},
    {"financeiraautomatica", "lancamentosficha", "COM CÁLCULO AUTOMÁTICO          ", "", "yes", "", "item"},
    {"financeiramanual", "lancamentosficha", "COM LANÇAMENTOS MANUAIS", "", "yes", "modulochamador=32", "item"},
    {"controledeferias", "menuoutros", "CONTROLE DE FÉRIAS", "", "", "", "menu"},
    {"limitedegozo", "controledeferias", "LIMITE DE GOZO", "", "yes", "", "item"},
    {"outroscontrolesdeferias", "controledeferias", "OUTROS CONTROLES", "", "yes", "", "item"},
    {"cadastrocontabil", "menuoutros", "&EXPORTAÇÃO CONTÁBIL", "", "", "", "menu"},
    {"arquivocontabil", "cadastrocontabil", "EXPORTAÇÃO", "", "yes", "", "item"},
    {"layoutcontabil", "cadastrocontabil", "MONTAGEM DO LEIAUTE", "", "yes", "", "item"},
    {"integracaoge", "cadastrocontabil", "INTEGRAÇÃO GE SUPORTE LÓGICO            ", "", "yes", "", "item"},
    {"menudeocorrencias", "menuoutros", "CURSOS E OCORRÊNCIAS", "", "", "", "menu"},
    {"menuocorrencias", "menudeocorrencias", "OCORRÊNCIAS FUNCIONAIS", "", "yes", "", "item"},
    {"menucursos", "menudeocorrencias", "CURSOS E APERFEIÇOAMENTOS", "", "yes", "", "item"},
    {"menucontrolecargos", "menuoutros", "DISPONIBILIDADE DE CARGOS", "", "", "", "menu"},
    {"cargosnormal", "menucontrolecargos", "NORMAL", "", "yes", "", "item"},
    {"cargoscentro", "menucontrolecargos", "POR CENTRO DE CUSTOS", "", "yes", "", "item"},
    {"importarcadastros", "menuoutros", "&IMPORTAÇÃO  DE  CADASTROS", "", "", "", "menu"},
    {"importacaofuncionario", "importarcadastros", "COLABORADORES", "", "yes", "", "item"},
    {"importacaodecadastros", "importarcadastros", "OUTROS CADASTROS", "", "yes", "", "item"},
    {"copiarexportacao", "importarcadastros", "EXPORTAÇÃO CONTÁBIL POR CENTRO", "", "yes", "", "item"},
    {"transferencia", "menuoutros", "TRANSFERÊNCIA DE TRABALHADORES", "", "", "", "menu"},
    {"transferenciamesmogrupo", "transferencia", "TRANSFERÊNCIA PARA MESMO GRUPO OU CONSÓRCIO                    ", "", "yes", "tipotransferencia=0", "item"},
    {"transferenciaestabelecimentos", "transferencia", "TRANSFERÊNCIA ENTRE ESTABELECIMENTOS   (MATRIZ E FILIAIS)", "", "yes", "tipotransferencia=1", "item"},
    {"producaorural", "menuoutros", "AQUISIÇÃO E COMERCIALIZAÇÃO PRODUÇÃO RURAL                         ", "", "", "", "menu"},
    {"aquisicaorural", "producaorural", "AQUISIÇÃO DE PRODUÇÃO RURAL", "", "yes", "", "item"},
    {"comercializacaopf", "producaorural", "COMERCIALIZAÇÃO DA PRODUÇÃO RURAL PESSOA FÍSICA            ", "", "yes", "", "item"},
    {"cspatronal", "menuoutros", "CONTRIBUIÇÃO SINDICAL \"PATRONAL\"", "", "yes", "", "item"},
    {"reintegracaodemitidos", "menuoutros", "REINTEGRAÇÃO TRABALHADORES DEMITIDOS", "", "yes", "", "item"},
    {"trabalhointermitente", "menuoutros", "CONVOCAÇÃO PARA TRABALHO INTERMITENTE", "", "yes", "", "item"},
    {"avulsosnaoportuarios", "menuoutros", "CONTRATAÇÃO DE AVULSOS NÃO PORTUÁRIOS", "", "yes", "", "item"},
    {"acidentedetrabalho", "menuoutros", "COMUNICAÇÃO DE ACIDENTE DE TRABALHO  (CAT)", "", "yes", "", "item"},
    {"cadastramentoppp", "menuoutros", "PERFIL PROFISSIOGRAFICO PREVIDENCIÁRIO (PPP)", "", "yes", "", "item"},
    {"desoneracao", "menuoutros", "INFORMAÇÕES COMPLEMENTARES  (DESONERAÇÃO)", "", "yes", "", "item"},
    {"valetransporte", "menuoutros", "&VALE TRANSPORTE", "", "yes", "", "item"},
    {"outroscreditos", "menuoutros", "OUTROS CRÉDITOS", "", "yes", "", "item"},
    {"aumentosalarios", "menuoutros", "&CORREÇÃO SALARIAL", "", "yes", "", "item"},
    {"controlarmedias", "menuoutros", "CONTROLE DE MÉDIAS", "", "yes", "", "item"},
    {"retencaoirfpj", "menuoutros", "RETENÇÃO DE IRF (PF - PJ)", "", "yes", "", "item"},
    {"notasfiscais", "menuoutros", "&NF TOMADORES (LEI 9711/98)", "", "yes", "", "item"},
    {"materiaisuniformes", "menuoutros", "MATERIAIS - UNIFORMES - EPI'S", "", "yes", "", "item"},
    {"salariocondicao", "menuoutros", "SALARIO E CONDIÇÃO ANTERIORES", "", "yes", "", "item"},
    {"frequenciaescolar", "menuoutros", "FREQ. ESCOLAR/VACINAÇÃO/ASS. MÉDICA", "", "yes", "", "item"},
    {"planodependentes", "menuoutros", "VALOR ANUAL PLANO PRIVADO (DEPENDENTES)", "", "yes", "", "item"},
    {"controlecentrocargosalario", "menuoutros", "CONTROLE DE SALÁRIO - CARGOS - C. DE CUSTOS", "", "yes", "codigoselecionado=0", "item"},
    {"fechamentodomes", "menuoutros", "ENCE&RRAMENTO DO MÊS EM CÁLCULO", "", "", "", "item"},
    {"relatorios", "", " IMPRESSÃO ", "", "", "", "menu"},
    {"relatoriosmensais", "relatorios", "&MENSAL", "", "", "", "menu"},
    {"relatoriofolha", "relatoriosmensais", "FOLHA DE PAGAMENTO ANALÍTICA", "", "yes", "", "item"},
    {"resumofolha", "relatoriosmensais", "FOLHA  DE  PAGAMENTO  SINTÉTICA          ", "", "yes", "", "item"},
    {"recibosdepagamento", "relatoriosmensais", "RECIBOS DE PAGAMENTO", "", "yes", "", "item"},
    {"recibopensao", "relatoriosmensais", "RECIBO DE PENSÃO ALIMENTÍCIA", "", "yes", "", "item"},
    {"resumocentro", "relatoriosmensais", "RESUMO GERAL DO CENTRO DE CUSTOS", "", "yes", "", "item"},
    {"relacaobancaria", "relatoriosmensais", "IMPRESSÃO  DE  CRÉDITOS  BANCÁRIOS", "", "yes", "", "item"},
    {"provisao", "relatoriosmensais", "PROVISÃO DE FÉRIAS E 13º SALÁRIO", "", "yes", "", "item"},
    {"reimpressaoferias", "relatoriosmensais", "REIMPRESSÃO DE FÉRIAS", "", "yes", "", "item"},
    {"liquidoetroco", "relatoriosmensais", "LÍQUIDOS - TRÔCO - CHEQUES", "", "yes", "", "item"},
    {"reimpressaorescisao", "relatoriosmensais", "REIMPRESSÃO DE CÁLCULOS RESCISÓRIOS", "", "yes", "", "item"},
    {"quinzenalcalculado", "relatoriosmensais", "COLABORADORES SEM QUINZENAL CALCULADO", "", "yes", "", "item"},
    {"relatoriofolhaselecionada", "relatoriosmensais", "FOLHA DE PAGAMENTO ANALÍTICA (SELECIONADA)", "", "yes", "", "item"},
    {"relatoriosinteticaperiodo", "relatoriosmensais", "FOLHA DE PAGAMENTO SINTÉTICA  (POR PERÍODO)", "", "yes", "", "item"},
    {"relatoriorecolhimentos", "relatorios", "&GUIAS/DARF'S", "", "", "", "menu"},
    {"guiadoinss", "relatoriorecolhimentos", "I.N.S.S.", "", "yes", "", "item"},
    {"guiadoimpostoderenda", "relatoriorecolhimentos", "DARF ' S", "", "yes", "", "item"},
    {"relatoriofuncionarios", "relatorios", "COLABORADORES", "", "", "", "menu"},
    {"condicaofuncionarios", "relatoriofuncionarios", "CONDIÇÃO", "", "", "", "menu"},
    {"condicaoselecionada", "condicaofuncionarios", "CONDIÇÃO SELECIONADA", "", "yes", "", "item"},
    {"condicaogeral", "condicaofuncionarios", "CONDIÇÃO GERAL", "", "yes", "", "item"},
    {"estabilidade", "relatoriofuncionarios", "ESTABILIDADE", "", "yes", "", "item"},
    {"relatorioajudadecusto", "relatoriofuncionarios", "AJUDA DE CUSTO", "", "yes", "", "item"},
    {"aniversariantes", "relatoriofuncionarios", "ANIVERSARIANTES", "", "yes", "", "item"},
    {"tempodeempresa", "relatoriofuncionarios", "TEMPO DE EMPRESA", "", "yes", "", "item"},
    {"evolucaosalarial", "relatoriofuncionarios", "EVOLUÇÃO SALARIAL", "", "yes", "", "item"},
    {"faltaseatrasos", "relatoriofuncionarios", "FALTAS  E  ATRASOS", "", "yes", "", "item"},
    {"estatisticogeral", "relatoriofuncionarios", "ESTATÍSTICO (GERAL)", "", "yes", "", "item"},
    {"evolucaodefuncao", "relatoriofuncionarios", "EVOLUÇÃO DE CARGOS", "", "yes", "", "item"},
    {"estatisticafuncao", "relatoriofuncionarios", "ESTATÍSTICO (FUNÇÃO)", "", "yes", "", "item"},
    {"funcionarioscomfoto", "relatoriofuncionarios", "COLABORADORES COM FOTO", "", "yes", "", "item"},
    {"evolucaocentro", "relatoriofuncionarios", "TRANSFERÊNCIA C. CUSTOS", "", "yes", "", "item"},
    {"relacaodesalarios", "relatoriofuncionarios", "RELAÇÃO DE SALÁRIOS (AAS)", "", "yes", "", "item"},
    {"vctoexperiencia", "relatoriofuncionarios", "VENCIMENTO DE EXPERIÊNCIA", "", "yes", "", "item"},
    {"estatisticasalario", "relatoriofuncionarios", "ESTATÍSTICO FAIXAS SALARIAIS", "", "yes", "", "item"},
    {"dadosatualizacao", "relatoriofuncionarios", "DADOS PARA ATUALIZAÇÃO CTPS", "", "yes", "", "item"},
    {"cargosporcentro", "relatoriofuncionarios", "CARGOS POR CENTRO DE CUSTOS", "", "yes", "", "item"},
    {"mapaextras", "relatoriofuncionarios", "MAPA DE FALTAS E HORAS EXTRAS", "", "yes", "", "item"},
    {"dadosbasicos", "relatoriofuncionarios", "COMPOSIÇÃO BÁSICA (CADASTRO)", "", "yes", "", "item"},
    {"composicaocalculada", "relatoriofuncionarios", "COMPOSIÇÃO BÁSICA (CALCULADA)", "", "yes", "", "item"},
    {"textocoletivo", "relatoriofuncionarios", "TEXTO COLETIVO PARA ASSINATURA", "", "yes", "", "item"},
    {"relatoriodependentes", "relatoriofuncionarios", "DEPENDENTES / PENSÃO DE ALIMENTOS", "", "yes", "", "item"},
    {"classificadotomador", "relatoriofuncionarios", "COLABORADORES POR  CENTRO  DE  CUSTOS", "", "yes", "", "item"},
    {"descontomedicoseguro", "relatoriofuncionarios", "ASS. MÉDICA/ODONTOLOGICA/SEGURO DE VIDA    ", "", "yes", "", "item"},
    {"exportarposmontado", "relatoriofuncionarios", "EXPORTAR DADOS SELECIONADOS (PÓS-MONTADOS)", "", "yes", "", "item"},
    {"camposselecionados", "relatoriofuncionarios", "IMPRIMIR DADOS SELECIONADOS (GERADOR DE RELATÓRIO)", "", "yes", "", "item"},
    {"relatorioproventos", "relatorios", "&VERBAS", "", "", "", "menu"},
    {"verbasescolhidas", "relatorioproventos", "VERBAS SELECIONADAS", "", "yes", "", "item"},
    {"valorverba", "relatorioproventos", "VALOR INFORMADO DAS VERBAS", "", "yes", "", "item"},
    {"verbasdigitadas", "relatorioproventos", "VERBAS DIGITADAS / PENDENTES", "", "yes", "", "item"},
    {"relatoriotomadores", "relatorios", "&TOMADORES", "", "", "", "menu"},
    {"faturatomadores", "relatoriotomadores", "FATURA", "", "yes", "", "item"},
    {"nftomadores", "relatoriotomadores", "NOTAS FISCAIS", "", "yes", "", "item"},
    {"conferenciasefip", "relatorios", "CONFERÊNCIA SEFIP", "", "", "", "menu"},
    {"calculossefip", "conferenciasefip", "CONFERÊNCIA PELOS CÁLCULOS", "", "yes", "", "item"},
    {"arquivodeenvio", "conferenciasefip", "CONFERÊNCIA PELO ARQUIVO DE ENVIO", "", "no", "", "item"},
    {"horario", "relatorios", "&QUADRO - ETIQUETAS - F. PONTO - CRACHÁS        ", "", "", "", "menu"},
    {"folhaponto", "horario", "FOLHA DE PONTO", "", "yes", "", "item"},
    {"quadrohorario", "horario", "QUADRO DE HORÁRIO", "", "yes", "", "item"},
    {"etiquetactps", "horario", "ETIQUETA PARA C.T.P.S.", "", "yes", "", "item"},
    {"etiquetas", "horario", "ETIQUETA CARTÃO PONTO", "", "yes", "", "item"},
    {"crachas", "horario", "CRACHÁS DE IDENTIFICAÇÃO", "", "yes", "", "item"},
    {"relatoriofinanceira", "relatorios", "F&ICHA FINANCEIRA", "", "yes", "", "item"},
    {"admissaodemissao", "relatorios", "&ADMISSÃO E DEMISSÃO", "", "yes", "", "item"},
    {"vencimentoexames", "relatorios", "VENCIMENTO DE EXAMES", "", "yes", "", "item"},
    {"contsindical", "relatorios", "RELAÇÃO POR SINDICATO", "", "yes", "", "item"},
    {"estatisticorescisoes", "relatorios", "ESTATISTICO DE RESCISÕES", "", "yes", "", "item"},
    {"personalizados", "relatorios", "IMP&RESSÃO PERSONALIZADA", "", "yes", "", "item"},
    {"evolucaocursos", "relatorios", "CURSOS  E  APERFEIÇOAMENTO", "", "yes", "", "item"},
    {"recibosdiversos", "relatorios", "R&ECIBOS (VT/REFEIÇÃO/C.BÁSICA)", "", "yes", "", "item"},
    {"evolucaoporcargos", "relatorios", "EVOLUÇÃO SALARIAL POR CARGOS", "", "yes", "", "item"},
    {"relempresas", "relatorios", "EMPRESAS CAMPOS SELECIONADOS", "", "yes", "", "item"},
    {"geradorrelatorios", "relatorios", "&GERADOR DE RELATORIOS", "F10", "yes", "", "item"},
    {"cadastros", "", " CADASTROS ", "", "", "", "menu"},
    {"menucolaboradores", "cadastros", "CADASTRO DE TRABALHADORES", "", "", "", "menu"},
    {"cadastrofuncionarios", "menucolaboradores", "COLABORADORES", "Ctrl+F", "yes", "tipotrabalhador=0", "item"},
    {"estagiarios", "menucolaboradores", "ESTAGIÁRIOS", "Ctrl+E", "yes", "tipotrabalhador=6", "item"},
    {"cadastroprofessores", "menucolaboradores", "&PROFESSORES", "Ctrl+P", "yes", "tipotrabalhador=7", "item"},
    {"avulsos", "menucolaboradores", "AVULSOS", "Ctrl+U", "yes", "tipotrabalhador=3", "item"},
    {"autonomos", "menucolaboradores", "AUTÔNOMOS", "Ctrl+A", "yes", "tipotrabalhador=4", "item"},
    {"domesticos", "menucolaboradores", "DOMÉSTICOS", "Ctrl+O", "yes", "tipotrabalhador=2", "item"},
    {"transportadores", "menucolaboradores", "TRANSPORTADORES", "Ctrl+T", "yes", "tipotrabalhador=5", "item"},
    {"cadastroservidor", "menucolaboradores", "&SERVIDORES PÚBLICOS", "Ctrl+S", "yes", "tipotrabalhador=8", "item"},
    {"cadastrodiretores", "menucolaboradores", "&DIRETORES - DIRIGENTES SINDICAIS", "Ctrl+D", "yes", "tipotrabalhador=1", "item"},
    {"cadastropreliminar", "menucolaboradores", "REGISTRO PRELIMINAR DE TRABALHADORES                    ", "", "yes", "", "item"},
    {"menuanuenio", "cadastros", "T&ABELAS POR TEMPO DE SERVIÇO", "", "", "", "menu"},
    {"tabelaanuenio", "menuanuenio", "TABELA DE ANUÊNIO", "", "yes", "", "item"},
    {"tabelabienio", "menuanuenio", "TABELA   DE   BIÊNIO", "", "yes", "", "item"},
    {"tabelatrienio", "menuanuenio", "TABELA  DE  TRIÊNIO", "", "yes", "", "item"},
    {"tabelaquinquenio", "menuanuenio", "TABELA DE QUINQUÊNIO                 ", "", "yes", "", "item"},
    {"cadastrodecursoseocorrencias", "cadastros", "CURSOS E OCORRÊNCIAS FUNCIONAIS", "", "", "", "menu"},
    {"cadastroocorrencias", "cadastrodecursoseocorrencias", "OCORRÊNCIAS FUNCIONAIS", "", "yes", "", "item"},
    {"cadastrocursos", "cadastrodecursoseocorrencias", "CURSOS E APERFEIÇOAMENTOS", "", "yes", "", "item"},
    {"cadastroppp", "cadastros", "CLÍNICAS - MÉDICOS - EXAMES MÉDICOS  (PPP)", "", "", "", "menu"},
    {"cadastroclinicas", "cadastroppp", "CLÍNICAS", "", "yes", "", "item"},
    {"cadastromedicos", "cadastroppp", "MÉDICOS", "", "yes", "", "item"},
    {"cadastroexamesmedicos", "cadastroppp", "EXAMES MÉDICOS                     ", "", "yes", "", "item"},
    {"cadastrodeindices", "cadastros", "ÍNDICES E TABELAS MENSAIS  (INSS - IRF - PLR)", "", "", "", "menu"},
    {"indices", "cadastrodeindices", "ÍNDICES  MENSAIS", "", "yes", "", "item"},
    {"cadastroinss", "cadastrodeindices", "TABELA DE I.N.S.S.", "", "no", "", "item"},
    {"cadastroimprenda", "cadastrodeindices", "TABELA   DE   I.R.F.", "", "no", "", "item"},
    {"cadastroreducaoirf", "cadastrodeindices", "REDUÇÃO DO I.R.F.  (LEI 15.270/2025)", "", "no", "", "item"},
    {"cadastroplr", "cadastrodeindices", "TABELA PARA P.L.R.                      ", "", "yes", "", "item"},
    {"cadastroatospessoais", "cadastros", "ATOS DE PESSOAL", "", "no", "", "item"},
    {"cadastrocentro", "cadastros", "C&ENTRO DE CUSTOS", "", "no", "", "item"},
    {"cadastrodebancos", "cadastros", "&BANCOS E AGÊNCIAS", "", "yes", "", "item"},
    {"cadastrorefeicao", "cadastros", "TABELA DE REFEIÇÃO", "", "yes", "", "item"},
    {"cadastrodeniveis", "cadastros", "TABE&LAS DE SALÁRIOS", "", "yes", "", "item"},
    {"cadastrodeturnos", "cadastros", "&TURNOS DE TRABALHO", "", "yes", "", "item"},
    {"cadastrodesindicatos", "cadastros", "SI&NDICATOS DE CLASSE", "", "yes", "", "item"},
    {"cadastrofatura", "cadastros", "FAT&URA DE TOMADORES", "", "yes", "", "item"},
    {"cadastroambientes", "cadastros", "AMBIENTE DE TRABALHO", "", "yes", "", "item"},
    {"cadastrolotacoes", "cadastros", "LOTAÇÕES TRIBUTÁRIAS", "", "yes", "", "item"},
    {"pessoajuridica", "cadastros", "FORNECEDORES  (PF E PJ)", "", "yes", "", "item"},
    {"cadastrodemateriais", "cadastros", "&MATERIAIS - UNIFORMES - EPI-S", "", "yes", "", "item"},
    {"operadoraplanomedico", "cadastros", "OPERADORAS DE PLANO PRIVADO", "", "yes", "", "item"},
    {"cadastroemptransporte", "cadastros", "EMPRESAS E LIN&HAS DE TRANSPORTE", "", "yes", "", "item"},
    {"provdescontos", "cadastros", "PR&OVENTOS E DESCONTOS (RUBRICAS)     ", "", "yes", "", "item"},
    {"ratfapopp", "cadastros", "OPERADORES PORTUÁRIOS  (RAT - FAP)", "", "yes", "", "item"},
    {"cadastroprocessos", "cadastros", "PROCESSOS ADMINISTRATIVOS E JUDICIAIS", "", "yes", "", "item"},
    {"cadastrodecargos", "cadastros", "&CARGOS - FUNÇÕES - CARREIRAS PÚBLICAS", "", "yes", "", "item"},
    {"cadastroempregadores", "cadastros", "EMPREGADORES - CONTRIBUINTE - ORGÃO PÚBLICO", "", "no", "", "item"},
    {"cadastroempresas", "cadastros", "ESTABELECIMENTOS - OBRAS - UNIDADES DE ORGÃOS PÚBLICOS              ", "", "no", "", "item"},
    {"arquivosmagneticos", "", " MAGNÉTICOS ", "", "", "", "menu"},
    {"gfip", "arquivosmagneticos", "&GUIA GFIP", "", "yes", "arquivocompetencia=1@depois", "item"},
    {"gfipcomplementar", "arquivosmagneticos", "GUIA GFIP  (RESC. COMPLEMENTAR C.C.T)       ", "", "yes", "arquivocompetencia=4@depois", "item"},
    {"grrf", "arquivosmagneticos", "GUIA G.R.R.F.", "", "yes", "", "item"},
    {"homolognet", "arquivosmagneticos", "HOMOLOGNET", "", "yes", "", "item"},
    {"cadastronispis", "arquivosmagneticos", "CADASTRO NIS-PIS", "", "yes", "", "item"},
    {"segurodesemprego", "arquivosmagneticos", "SEGURO DESEMPREGO", "", "yes", "arquivocompetencia=3@depois", "item"},
    {"cartaocaruama", "arquivosmagneticos", "CARTÃO DE CRÉDITO CARUANA", "", "yes", "", "item"},
    {"arquivodigital", "arquivosmagneticos", "AR&QUIVO DIGITAL  (MANAD INSS)", "", "yes", "", "item"},
    {"admitidosdemitidos", "arquivosmagneticos", "&ADMITIDOS E DEMITIDOS (CAGED)", "", "yes", "arquivocompetencia=2@depois", "item"},
    {"informerendimentos", "arquivosmagneticos", "DIRF - &INFORME DE RENDIMENTOS", "", "", "", "item"},
    {"creditosbancarios", "arquivosmagneticos", "G&ERAÇÃO DE CRÉDITOS BANCÁRIOS", "", "yes", "", "item"},
    {"relacaoanual", "arquivosmagneticos", "&RELAÇÃO ANUAL INF. SOCIAIS (RAIS)              ", "", "yes", "", "item"},
    {"pagartotem", "arquivosmagneticos", "INTEGRAÇÃO CONTAS A PAGAR TOTEM", "", "yes", "", "item"},
    {"sistemasirett", "arquivosmagneticos", "TRABALHO TEMPORÁRIO (SISTEMA SIRETT)", "", "yes", "", "item"},
    {"arquivoqualificacao", "arquivosmagneticos", "ARQUIVO DE QUALIFICAÇÃO (ESOCIAL)", "", "", "", "menu"},
    {"remessaqualificacao", "arquivoqualificacao", "ARQUIVO DE REMESSA", "", "yes", "", "item"},
    {"retornoqualificacao", "arquivoqualificacao", "ARQUIVO DE RETORNO", "", "yes", "", "item"},
    {"refeicaoealimentacao", "arquivosmagneticos", "REFEIÇÃO E ALIMENTAÇÃO", "", "", "", "menu"},
    {"sodexo", "refeicaoealimentacao", "REFEIÇÃO SODEXO", "", "yes", "", "item"},
    {"alimentacaoalelo", "refeicaoealimentacao", "ALIMENTAÇÃO ALELO", "", "yes", "", "item"},
    {"alimentacaoticket", "refeicaoealimentacao", "REFEIÇÃO E ALIMENTAÇÃO TICKET", "", "yes", "", "item"},
    {"visavale", "refeicaoealimentacao", "REFEIÇÃO E ALIMENTAÇÃO VISAVALE", "", "yes", "", "item"},
    {"cartaotransporte", "arquivosmagneticos", "&CARTÃO DE TRANSPORTES", "", "", "", "menu"},
    {"cartaourbs", "cartaotransporte", "?", "", "yes", "", "item"},
    {"metrocard", "cartaotransporte", "?", "", "yes", "", "item"},
    {"arquivossagres", "arquivosmagneticos", "EXPORTAÇÕES  (TCM - TCE)", "", "", "", "menu"},
    {"exportacaoaudesp", "arquivossagres", "AUDESP  (SP)", "", "yes", "", "item"},
    {"arquivotcm", "arquivossagres", "EXPORTAÇÃO SIGA  (BA)", "", "yes", "", "item"},
    {"exportacaoxmlal", "arquivossagres", "EXPORTAÇÃO TCE XML / PDF / SIOPE   (AL)                     ", "", "yes", "", "item"},
    {"sagrespi", "arquivossagres", "EXPORTAÇÃO XML-SAGRES  / SIOPE   (PI)", "", "yes", "", "item"},
    {"exportacaosagres", "arquivossagres", "EXPORTAÇÃO SAGRES  (PB)", "", "yes", "", "item"},
    {"menuesocial", "", " E-SOCIAL ", "", "", "", "menu"},
    {"eventosiniciais", "menuesocial", "EVENTOS INICIAIS E ATUALIZAÇÕES CADASTRAIS", "", "yes", "separador=.", "item"},
    {"eventosnaoperiodicos", "menuesocial", "EVENTOS NÃO PERIÓDICOS", "", "yes", "separador=.", "item"},
    {"eventosperiodicos", "menuesocial", "EVENTOS PERIÓDICOS", "", "yes", "separador=.", "item"},
    {"calendario", "menuesocial", "CALENDÁRIO DE PAGAMENTOS", "", "yes", "", "item"},
    {"reenvioeconsulta", "menuesocial", "REENVIAR XML E CONSULTAR PROTOCOLOS", "", "yes", "", "item"},
    {"totalizacaocontingencia", "menuesocial", "SOLICITAÇÃO DE TOTALIZAÇÃO EM CONTINGÊNCIA", "", "yes", "", "item"},
    {"fechamentoperiodicos", "menuesocial", "FECHAMENTO OU REABERTURA DOS EVENTOS PERIÓDICOS            ", "", "yes", "", "item"},
    {"esocialconfiguracoes", "menuesocial", "CONFIGURAÇÕES GERAIS                   ", "", "no", "", "item"},
    {"selecionarempresa", "", " SELECIONAR ESTABELECIMENTO ", "F7", "no", "", "item"},
    {"feriasexperiencia", "", " FÉRIAS-EXPERIÊNCIA ", "", "", "", "menu"},
    {"vctferias", "feriasexperiencia", "FÉRIAS", "", "yes", "", "item"},
    {"vctexperiencia", "feriasexperiencia", "EXPERIÊNCIA     ", "", "yes", "", "item"},
    {"menuferramentas", "", " FERRAMENTAS ", "", "", "", "menu"},
    {"backup_restore", "menuferramentas", "BACKUP E RESTAURAÇÃO DE DADOS", "", "", "", "menu"},
    {"copiabackup", "backup_restore", "&BACKUP / RESTORE  -  DADOS REMVARA", "", "", "", "item"},
    {"backupdasfotos", "backup_restore", "BACKUP / RESTORE - *ARQUIVO DE FOTOS*                ", "", "", "", "item"},
    {"atualizarversao", "menuferramentas", "ATUALIZAR ÚLTIMA VERSÃO DO SISTEMA", "", "", "", "menu"},
    {"atualizarfolhadepagamento", "atualizarversao", "?", "", "", "", "item"},
    {"atualizarremvara", "atualizarversao", "?", "", "", "", "item"},
    {"menucontroledeacesso", "menuferramentas", "CONTROLE DE ACESSO AOS MÓDULOS DO SISTEMA        ", "", "no", "", "item"},
    {"acessoempresas", "menuferramentas", "CONTROLE DE ACESSO AS EMPRESAS CADASTRADAS", "", "no", "", "item"},
    {"controleauditoria", "menuferramentas", "CONSULTA AUDITORIA", "", "no", "", "item"},
    {"sequenciacalculos", "menuferramentas", "SEQUENCIA DE CÁLCULOS", "", "no", "", "item"},
    {"consistirdme", "menuferramentas", "ATUALIZAR DADOS MENSAIS", "", "", "", "item"},
    {"reprocessarcnf", "menuferramentas", "REPROCESSAR CNF-S/GUIAS", "", "", "", "item"},
    {"atualizarrfp", "menuferramentas", "REGRAVAR DIFERENÇA  (RFP)", "", "", "", "item"},
    {"pesquisarfuncionarios", "menuferramentas", "&PESQUISAR COLABORADORES", "", "yes", "", "item"},
    {"editordetextos", "menuferramentas", "EDITOR DE TEXTOS VKT", "", "no", "documentoeditor=@antes_e_depois", "item"},
    {"atualizarfdb", "menuferramentas", "A&TUALIZAR O BANCO DE DADOS", "", "", "", "item"},
    {"coresemenudeacesso", "menuferramentas", "OPÇÃO PARA MENÚ DE ACESSO", "", "no", "", "item"},
    {"calculadora", "menuferramentas", "CALCULADORA", "Alt+F11", "no", "", "item"},
    {"blocodenotas", "menuferramentas", "BLOCO DE NOTAS           ", "Alt+F12", "no", "", "item"},
    {"sobreoprograma", "menuferramentas", "SOBRE A &REMVARA", "", "no", "", "item"},
    {"manualdeuso", "", " MANUAL DE USO ", "F1", "no", "", "item"},
    {"sairdosistema", "", " SAIR ", "", "no", "", "item"},};
// clang-format on

QString valoresDoItem(const ItemDoMenu& item) {
    // Writes an item's assignments in the notation of Linha::valores, so a whole list is compared
    // as one string and a failure prints both sides in readable form. The parts keep the order of
    // item.valores. For "menumensal" the two assignments give "tipodecalculo=1" and
    // "modulochamador=1", joined to "tipodecalculo=1,modulochamador=1".
    QStringList partes;
    for (const AtribuicaoDoItem& a : item.valores) {
        // Declared inside the loop, so no assignment can inherit the name of the one before it.
        QString nome;
        // There is no default branch: a value without a case leaves nome empty and yields a part
        // such as "=3", which matches no row. A new ValorDoItem therefore needs its word here,
        // spelled as in the table.
        switch (a.valor) {
        // In the table this comes first in its row and is followed by modulochamador with the same
        // number, for instance 7 and 7 in "menurescisaocomplementar".
        case ValorDoItem::TipoDeCalculo:
            nome = "tipodecalculo";
            break;
        // Also occurs without tipodecalculo: "financeiramanual" expects just "modulochamador=32".
        case ValorDoItem::ModuloChamador:
            nome = "modulochamador";
            break;
        // The rows under "menucolaboradores" use the numbers 0 to 8 once each, but not in menu
        // order: 0, 6, 7, 3, 4, 2, 5, 8, 1. "cadastropreliminar", the last row of that menu, sets
        // none.
        case ValorDoItem::TipoTrabalhador:
            nome = "tipotrabalhador";
            break;
        // Used by "controlecentrocargosalario" with the number 0. An assigned zero is written out
        // as "codigoselecionado=0" and so stays different from an item that assigns nothing, which
        // gives an empty string.
        case ValorDoItem::CodigoSelecionado:
            nome = "codigoselecionado";
            break;
        // Tells the two transfer items apart: 0 for "transferenciamesmogrupo", 1 for
        // "transferenciaestabelecimentos".
        case ValorDoItem::TipoTransferencia:
            nome = "tipotransferencia";
            break;
        // The rows that use this value all carry the "@depois" mark: 1 for "gfip", 4 for
        // "gfipcomplementar", 3 for "segurodesemprego" and 2 for "admitidosdemitidos". Moving one
        // of these assignments before the guard changes the string and fails the row.
        case ValorDoItem::ArquivoCompetencia:
            nome = "arquivocompetencia";
            break;
        // Belongs to "editordetextos" alone, whose row expects no number, only the mark added by
        // the switch below.
        case ValorDoItem::DocumentoEditor:
            nome = "documentoeditor";
            break;
        }
        // The moment is part of the notation, so a right number set at the wrong time also fails.
        // This switch has no default branch either: a moment without a case would drop the
        // assignment from the string, and the row would fail for a missing part.
        switch (a.momento) {
        case MomentoDoValor::AntesDaGuarda:
            // The plain form without a mark: "tipotrabalhador" and 6 give "tipotrabalhador=6" for
            // "estagiarios".
            partes << nome + "=" + QString::number(a.numero);
            break;
        case MomentoDoValor::DepoisDaGuarda:
            // Same form with the mark behind the number: "gfip" gives
            // "arquivocompetencia=1@depois".
            partes << nome + "=" + QString::number(a.numero) + "@depois";
            break;
        case MomentoDoValor::AntesEDepoisDoModulo:
            // The number is left out on purpose of the notation: applying this assignment empties
            // a text, as ValuesReachTheCurrentValues shows, so a.numero would tell the reader
            // nothing. The result is "documentoeditor=@antes_e_depois".
            partes << nome + "=@antes_e_depois";
            break;
        }
    }
    // The decimal separator is a rule of the item and not an entry in item.valores, yet the table
    // lists it in the same column. It is added after the loop and would therefore come last if an
    // item had assignments too. The other rules leave no trace in this string and are checked
    // separately.
    if (item.regra == RegraDoItem::SeparadorDecimalPonto) partes << "separador=.";
    // An item without assignments and without the separator rule gives an empty list, which joins
    // to "" and matches the empty column of its row.
    return partes.join(',');
}

} // namespace

TEST(MainMenuTable, EveryRowAsDocumented) {
    // Bound by reference, since the loop below only reads the items and compares them in place.
    const auto& itens = itensDoMenuPrincipal();
    // Has to be an ASSERT: the loop runs over itens and uses the same index in menuEsperado, so a
    // longer menu would read past the end of the array. An added or removed item is reported here,
    // before any row is compared.
    ASSERT_EQ(itens.size(), std::size(menuEsperado));
    // Rows are paired by position and not by name, so the order of the menu is checked as well.
    // Two exchanged items fail in both of their rows, and a new item needs its row at the same
    // place in menuEsperado.
    for (size_t i = 0; i < itens.size(); ++i) {
        const ItemDoMenu& item = itens[i];
        const Linha& e = menuEsperado[i];
        // Adds the row's name to each failure inside this pass; without it a failed comparison of,
        // say, guarda would show true and false but not which item is meant.
        SCOPED_TRACE(e.nome);
        EXPECT_EQ(item.nome, QString::fromUtf8(e.nome));
        EXPECT_EQ(item.pai, QString::fromUtf8(e.pai));
        // A "?" row fixes no wording. "cartaourbs", "metrocard", "atualizarfolhadepagamento" and
        // "atualizarremvara" are such rows.
        if (QString::fromUtf8(e.legenda) != "?") {
            EXPECT_EQ(item.legenda, QString::fromUtf8(e.legenda));
        } else {
            // Trimmed first, so a caption made of blanks alone counts as missing.
            EXPECT_FALSE(item.legenda.trimmed().isEmpty());
        }
        EXPECT_EQ(item.atalho, QString::fromUtf8(e.atalho));
        // Compares two truth values: the item's flag and whether the column says "yes". For
        // "selecionarempresa" the column is "no", so guarda has to be false.
        EXPECT_EQ(item.guarda, QString::fromUtf8(e.guarda) == "yes");
        // One comparison covers names, numbers, moments, their order and the separator rule.
        EXPECT_EQ(valoresDoItem(item), QString::fromUtf8(e.valores));
        // Holds in both directions: a "menu" row must be a Submenu, and an "item" row must not be
        // one.
        EXPECT_EQ(item.acao == AcaoDoItem::Submenu, QString::fromUtf8(e.tipo) == "menu");
    }
}

TEST(MainMenuTable, NamesAreUniqueAndParentsComeFirst) {
    // Grows along with the loop and holds the names of the rows already passed, so a second use of
    // a name is found at its later row.
    QSet<QString> vistos;
    // Holds only the entries seen so far that are submenus. An ordinary item is never added, so it
    // cannot serve as a parent.
    QSet<QString> menus;
    // Collects the top-level names in table order, for the comparison after the loop.
    QStringList topo;
    // Iterates by reference, which the address comparison further down depends on: a copy of the
    // item would have an address of its own.
    for (const ItemDoMenu& item : itensDoMenuPrincipal()) {
        // Names have to be unique because itemDoMenu() returns a single item for a name; of two
        // items sharing one, the other could not be reached.
        EXPECT_FALSE(vistos.contains(item.nome)) << item.nome.toStdString();
        vistos.insert(item.nome);
        // An empty pai marks a top-level entry. Any other name has to be in menus already, so a
        // menu built in one pass from top to bottom finds each parent in place. "limitedegozo"
        // passes because "controledeferias" stands before it and is a submenu.
        if (item.pai.isEmpty())
            topo << item.nome;
        else
            EXPECT_TRUE(menus.contains(item.pai)) << item.nome.toStdString();
        // Comes after the parent check, so an entry that names itself as its parent fails instead
        // of finding itself in the set.
        if (item.acao == AcaoDoItem::Submenu) menus.insert(item.nome);
        // Compares addresses, not contents: the lookup has to return the very element of the
        // table, not an equal copy and not another item.
        EXPECT_EQ(itemDoMenu(item.nome), &item);
    }
    // The order counts here, being the order of the top level. Not all of these open a menu:
    // "selecionarempresa", "manualdeuso" and "sairdosistema" are items that act directly, which is
    // why they are collected by their empty pai and not by their action.
    EXPECT_EQ(topo, QStringList({"lancamentos", "menuoutros", "relatorios", "cadastros", "arquivosmagneticos",
                                 "menuesocial", "selecionarempresa", "feriasexperiencia", "menuferramentas",
                                 "manualdeuso", "sairdosistema"}));
    // An unknown name yields a null pointer, so callers that take a name from elsewhere have to
    // check the result before using it.
    EXPECT_EQ(itemDoMenu("naoexiste"), nullptr);
}

TEST(MainMenuTable, WhatTheItemsDoBeyondTheirModule) {
    // Items with an action or a rule worth naming. Some rows expect Nenhuma on purpose:
    // "reenvioeconsulta" sits in the same menu as the three event items but must not get their
    // separator rule, and "selecionarempresa" is an ordinary module although it stands at the top
    // level.
    const struct {
        const char* nome;
        // What choosing the item starts. Most rows here expect Modulo; "calculadora",
        // "blocodenotas", "manualdeuso" and "sairdosistema" each expect an action of their own.
        AcaoDoItem acao;
        // The item's extra rule. The field holds a single value, so an item has one rule or
        // Nenhuma.
        RegraDoItem regra;
    } casos[] = {
        {"financeiraautomatica", AcaoDoItem::Modulo, RegraDoItem::RecarregarEmpresa},
        {"financeiramanual", AcaoDoItem::Modulo, RegraDoItem::RecarregarEmpresa},
        {"eventosiniciais", AcaoDoItem::Modulo, RegraDoItem::SeparadorDecimalPonto},
        {"eventosnaoperiodicos", AcaoDoItem::Modulo, RegraDoItem::SeparadorDecimalPonto},
        {"eventosperiodicos", AcaoDoItem::Modulo, RegraDoItem::SeparadorDecimalPonto},
        {"reenvioeconsulta", AcaoDoItem::Modulo, RegraDoItem::Nenhuma},
        {"calculoplr", AcaoDoItem::Modulo, RegraDoItem::ExigeTabelaPlr},
        {"arquivocontabil", AcaoDoItem::Modulo, RegraDoItem::ExigeLeiauteContabil},
        {"cadastroempresas", AcaoDoItem::Modulo, RegraDoItem::ExigeEmpregador},
        {"vctferias", AcaoDoItem::Modulo, RegraDoItem::AvisarCadastros},
        {"vctexperiencia", AcaoDoItem::Modulo, RegraDoItem::AvisarCadastros},
        {"coresemenudeacesso", AcaoDoItem::Modulo, RegraDoItem::ModeloDoMenu},
        {"calculadora", AcaoDoItem::Calculadora, RegraDoItem::Nenhuma},
        {"blocodenotas", AcaoDoItem::BlocoDeNotas, RegraDoItem::Nenhuma},
        {"manualdeuso", AcaoDoItem::Manual, RegraDoItem::Nenhuma},
        {"sairdosistema", AcaoDoItem::Sair, RegraDoItem::Nenhuma},
        {"selecionarempresa", AcaoDoItem::Modulo, RegraDoItem::Nenhuma},
    };
    // Counts over the whole menu, because the list above can only vouch for the names it contains.
    int comRegra = 0;
    for (const ItemDoMenu& item : itensDoMenuPrincipal())
        if (item.regra != RegraDoItem::Nenhuma) ++comRegra;
    // Eleven is the number of rows in casos whose rule is not Nenhuma. Together the count and the
    // loop below leave no room for a rule on an unlisted item: it would raise the count to 12. A
    // new rule therefore needs a row above and a higher number here.
    EXPECT_EQ(comRegra, 11);
    for (const auto& c : casos) {
        // Looked up by name, so the rows of casos may stand in any order.
        const ItemDoMenu* item = itemDoMenu(c.nome);
        // ASSERT, because the next lines dereference the pointer; a renamed item ends the test
        // here with its name instead of crashing it.
        ASSERT_NE(item, nullptr) << c.nome;
        EXPECT_EQ(item->acao, c.acao) << c.nome;
        EXPECT_EQ(item->regra, c.regra) << c.nome;
    }
    // "atualizarfdb" is the one item that has to be hidden. It keeps its row in the table all the
    // same, so the checks of names, parents and order include it.
    for (const ItemDoMenu& item : itensDoMenuPrincipal())
        EXPECT_EQ(item.visivel, item.nome != "atualizarfdb") << item.nome.toStdString();

    // Items whose caption also has a source in the current values. Their fixed captions, such as
    // "TABELA DE ANUÊNIO", remain in legenda and are compared in EveryRowAsDocumented.
    const struct {
        const char* nome;
        // A pointer to a member names the field and not a text: it says which QString of
        // ValoresAtuais to read, and needs an object such as atual() to give a value. Comparing
        // two of them therefore checks the choice of field, whatever the field contains at the
        // time.
        QString ValoresAtuais::*legenda;
    } anuenios[] = {{"tabelaanuenio", &ValoresAtuais::nomeanuenio},
                    {"tabelabienio", &ValoresAtuais::nomebienio},
                    {"tabelatrienio", &ValoresAtuais::nometrienio},
                    {"tabelaquinquenio", &ValoresAtuais::nomequinquenio}};
    // Counted over all items for the same reason as the rules: the four names alone would not
    // reveal a fifth item with such a source.
    int comLegendaAtual = 0;
    for (const ItemDoMenu& item : itensDoMenuPrincipal())
        if (item.legendaAtual) ++comLegendaAtual;
    // A null member pointer tests as false, so only items with a source are counted. The number
    // has to follow the length of anuenios.
    EXPECT_EQ(comLegendaAtual, 4);
    // Catches two exchanged sources, for example nomebienio on "tabelatrienio", which the count
    // above would let through.
    for (const auto& a : anuenios)
        EXPECT_EQ(itemDoMenu(a.nome)->legendaAtual, a.legenda) << a.nome;
}

TEST(MainMenuTable, ValuesReachTheCurrentValues) {
    // atual() is shared by the whole process, so the test first clears what others may have set.
    // This has to come before the next line, or it would wipe the text put there.
    limparValoresAtuais();
    // A text has to be present beforehand; otherwise the check for an empty documentoeditor could
    // pass without any assignment having been applied.
    atual().documentoeditor = "modelo.rtf";
    // Applies the assignments straight from the table, without opening a module and without a
    // guard, so only the step from table entry to current value is under test. The moment of each
    // assignment plays no part in this loop.
    for (const AtribuicaoDoItem& a : itemDoMenu("editordetextos")->valores)
        aplicarvalor(a);
    // The assignment of "editordetextos" clears the file name, so a document chosen earlier does
    // not remain.
    EXPECT_TRUE(atual().documentoeditor.isEmpty());
    // Goes from the item's name to the stored field: the table entry tipotransferencia=1 has to
    // arrive as 1 in atual().tipotransferencia.
    for (const AtribuicaoDoItem& a : itemDoMenu("transferenciaestabelecimentos")->valores)
        aplicarvalor(a);
    EXPECT_EQ(atual().tipotransferencia, 1);
    // A second numeric value with a field of its own, so an assignment that lands in the wrong
    // field is noticed: 6 has to reach tipotrabalhador.
    for (const AtribuicaoDoItem& a : itemDoMenu("estagiarios")->valores)
        aplicarvalor(a);
    EXPECT_EQ(atual().tipotrabalhador, 6);
    // Leaves no values behind for tests that run later in the same process. The checks above are
    // EXPECTs, so this line is reached even when one of them fails; an ASSERT would return before
    // it.
    limparValoresAtuais();
}
