/*
 * Holds the main menu as data: one row per item, in the order of display, with its name, parent,
 * caption, shortcut, guard, values and rule. Small builder functions fill the rows for
 * montarItens, whose result is kept for the whole run and reached as a list through
 * itensDoMenuPrincipal or by name through itemDoMenu. aplicarvalor is the other half: it writes an
 * item's value into the shared record atual(). A row states what is to be set and when; the code
 * that runs the items picks the moment.
 */
#include "frame/menu/main_menu_table.h"

#include <QHash>

namespace {
using A = AcaoDoItem;
using R = RegraDoItem;
using V = ValorDoItem;
using M = MomentoDoValor;

// A number written before the access check, so it is in place while verificaracesso runs and stays
// in atual() when access is refused. menumensal uses it twice: choosing it sets tipodecalculo to 1
// and modulochamador to 1, then the check runs. Turned into depois, the check would run with the
// numbers of an item chosen earlier.
AtribuicaoDoItem antes(V valor, int numero) {
    return {valor, numero, M::AntesDaGuarda};
}
// A number written once access is granted and before the module opens. A refused item therefore
// leaves the earlier value standing: with arquivocompetencia at 2, a refused gfip keeps 2, and an
// allowed one changes it to 1 just before its module starts.
AtribuicaoDoItem depois(V valor, int numero) {
    return {valor, numero, M::DepoisDaGuarda};
}
// Written twice, before the guard and again when abrirModulo is left, whether the module returned,
// threw or was refused. It takes no number because DocumentoEditor, the value it is used with, is
// cleared and not set; the 0 merely fills the field. editordetextos thus opens with
// documentoeditor empty and leaves it empty.
AtribuicaoDoItem antesEDepois(V valor) {
    return {valor, 0, M::AntesEDepoisDoModulo};
}

// The base of the item builders: it fills name, parent and caption, and modulo builds on its
// result. An empty parent puts the item on the menu bar itself. Any other parent must be the name
// of a submenu whose row stands earlier in the table, since the bar is built in one pass. Fields
// not set here keep the defaults of ItemDoMenu.
ItemDoMenu sub(const char* nome, const char* pai, const char* legenda) {
    ItemDoMenu i;
    // Names are the keys that join the table to the rest: the module registry, the QAction object
    // names and itemDoMenu all use this same text, so renaming an item here means renaming it
    // there.
    i.nome = QString::fromUtf8(nome);
    i.pai = QString::fromUtf8(pai);
    // Captions hold accented letters and are taken as UTF-8; read as Latin-1, each such letter
    // would turn into two. An & marks the letter that works as the keyboard mnemonic.
    i.legenda = QString::fromUtf8(legenda);
    i.acao = A::Submenu;
    return i;
}

// Fills a row that opens a registered module; sim and nao call it with the guard fixed. What a row
// may ask of abrirModulo meets here: the values to set, the guard and one rule. As regra is a
// single field, an item cannot combine two rules; a second condition would need a rule value of
// its own or a check inside the module.
ItemDoMenu modulo(bool guarda, const char* nome, const char* pai, const char* legenda, const char* atalho,
                  std::vector<AtribuicaoDoItem> valores, R regra) {
    ItemDoMenu i = sub(nome, pai, legenda);
    // With this action the item depends on the registry: without a module under its name,
    // construirMenuPrincipal puts it in the disabled group and abrirModulo returns at once.
    i.acao = A::Modulo;
    // Shortcuts are plain ASCII in Qt's portable form, such as Ctrl+F or Alt+F11, so Latin-1 is
    // enough. An empty text means no shortcut, and construirMenuPrincipal then skips setShortcut.
    i.atalho = QString::fromLatin1(atalho);
    i.guarda = guarda;
    // The order of the list is kept, and values with the same moment are applied in that order.
    i.valores = std::move(valores);
    i.regra = regra;
    return i;
}

// A module opened after the guard.
ItemDoMenu sim(const char* nome, const char* pai, const char* legenda, const char* atalho = "",
               std::vector<AtribuicaoDoItem> valores = {}, R regra = R::Nenhuma) {
    // A refusal by verificaracesso ends the item, with an extra message under AvisarCadastros. The
    // shortcut comes before the values in the parameters, so a row with values or a rule but no
    // key passes "", and one with a rule but no values passes {} as well, as arquivocontabil does.
    return modulo(true, nome, pai, legenda, atalho, std::move(valores), regra);
}

// A module opened without the guard.
ItemDoMenu nao(const char* nome, const char* pai, const char* legenda, const char* atalho = "",
               std::vector<AtribuicaoDoItem> valores = {}, R regra = R::Nenhuma) {
    // verificaracesso is not called for these rows, but their rule still applies. cadastroempresas
    // is such a row: with empregadoratual at 0 it ends in a warning through ExigeEmpregador, and
    // from 1 up it goes on to its module. Values of the depois kind would work here too, because
    // that step is taken whether or not a guard ran.
    return modulo(false, nome, pai, legenda, atalho, std::move(valores), regra);
}

// For the rows that executaritem handles itself, without a registered module: calculator, notepad,
// manual and exit. Its switch returns for these actions before abrirModulo, so a guard, values or
// a rule on such a row would have no effect, and the signature offers none of them.
ItemDoMenu programa(const char* nome, const char* pai, const char* legenda, const char* atalho, A acao) {
    ItemDoMenu i = nao(nome, pai, legenda, atalho);
    // Replaces the Modulo action set by nao. Left as it was, the item would be looked up in the
    // registry and be disabled if nothing is registered under its name.
    i.acao = acao;
    return i;
}

// The item stays in the table and gets its QAction, name and handler; the action is merely hidden.
// executaritem called with the name atualizarfdb can therefore still run it, and code that finds
// the action by name could show it with setVisible.
ItemDoMenu invisivel(ItemDoMenu i) {
    i.visivel = false;
    return i;
}

// Gives the row a caption that follows the current values. legenda is a pointer to a member, not a
// text: it names the field, and atualizarLegendasDoMenu reads that field from atual() at each
// refresh. With nomeanuenio holding "ADICIONAL", tabelaanuenio shows ADICIONAL; with the field
// blank it shows TABELA DE ANUÊNIO, the caption already in the row.
ItemDoMenu anuenio(ItemDoMenu i, QString ValoresAtuais::*legenda) {
    i.legendaAtual = legenda;
    return i;
}

// Builds the whole menu in display order. Two rules hold the rows together: a submenu stands
// before its children, and a name may occur once. lancamentosficha, for example, names menuoutros
// as parent and comes right after it; placed higher, its parent would not exist yet when the bar
// is built. With a repeated name the bar would show both items while itemDoMenu would find the
// later one. Rows may share numbers: menuferias and calculocoletivas both set 3 and 3, and the
// name decides which module opens.
std::vector<ItemDoMenu> montarItens() {
    // The captions of the transport cards and of the update items are this program's own.
    return {
        sub("lancamentos", "", " CÁLCULOS "),
        sim("menumensal", "lancamentos", "CÁLCULO MENSAL", "F2",
            {antes(V::TipoDeCalculo, 1), antes(V::ModuloChamador, 1)}),
        sim("menuferias", "lancamentos", "CÁLCULO DE FÉRIAS  (INDIVIDUAIS)", "F3",
            {antes(V::TipoDeCalculo, 3), antes(V::ModuloChamador, 3)}),
        sim("calculocoletivas", "lancamentos", "CÁLCULO DE FÉRIAS   (COLETIVAS)", "F11",
            {antes(V::TipoDeCalculo, 3), antes(V::ModuloChamador, 3)}),
        sim("menuquinzenal", "lancamentos", "ADIANTAMENTO QUINZENAL", "F4",
            {antes(V::TipoDeCalculo, 2), antes(V::ModuloChamador, 2)}),
        sim("menurescisaonormal", "lancamentos", "CÁLCULO DE RESCISÃO NORMAL", "F5",
            {antes(V::TipoDeCalculo, 4), antes(V::ModuloChamador, 4)}),
        sim("menuprimeira", "lancamentos", "CÁLCULO DA 1ª PARCELA 13º SALÁRIO", "F6",
            {antes(V::TipoDeCalculo, 5), antes(V::ModuloChamador, 5)}),
        sim("menusegunda", "lancamentos", "CÁLCULO DA 2ª PARCELA 13º SALÁRIO", "F8",
            {antes(V::TipoDeCalculo, 6), antes(V::ModuloChamador, 6)}),
        sim("calculoplr", "lancamentos", "CÁLCULO DE PARTICIPAÇÃO NOS LUCROS (PLR)                   ", "F12",
            {}, R::ExigeTabelaPlr),
        sim("menurescisaocomplementar", "lancamentos", "CÁLCULO DE RESCISÃO COMPLEMENTAR", "F9",
            {antes(V::TipoDeCalculo, 7), antes(V::ModuloChamador, 7)}),
        sub("menuoutros", "", " CONTROLE "),
        sub("lancamentosficha", "menuoutros", "&FICHA FINANCEIRA"),
        sim("financeiraautomatica", "lancamentosficha", "COM CÁLCULO AUTOMÁTICO          ", "", {},
            R::RecarregarEmpresa),
        sim("financeiramanual", "lancamentosficha", "COM LANÇAMENTOS MANUAIS", "",
            {antes(V::ModuloChamador, 32)}, R::RecarregarEmpresa),
        sub("controledeferias", "menuoutros", "CONTROLE DE FÉRIAS"),
        sim("limitedegozo", "controledeferias", "LIMITE DE GOZO"),
        sim("outroscontrolesdeferias", "controledeferias", "OUTROS CONTROLES"),
        sub("cadastrocontabil", "menuoutros", "&EXPORTAÇÃO CONTÁBIL"),
        sim("arquivocontabil", "cadastrocontabil", "EXPORTAÇÃO", "", {}, R::ExigeLeiauteContabil),
        sim("layoutcontabil", "cadastrocontabil", "MONTAGEM DO LEIAUTE"),
        sim("integracaoge", "cadastrocontabil", "INTEGRAÇÃO GE SUPORTE LÓGICO            "),
        sub("menudeocorrencias", "menuoutros", "CURSOS E OCORRÊNCIAS"),
        sim("menuocorrencias", "menudeocorrencias", "OCORRÊNCIAS FUNCIONAIS"),
        sim("menucursos", "menudeocorrencias", "CURSOS E APERFEIÇOAMENTOS"),
        sub("menucontrolecargos", "menuoutros", "DISPONIBILIDADE DE CARGOS"),
        sim("cargosnormal", "menucontrolecargos", "NORMAL"),
        sim("cargoscentro", "menucontrolecargos", "POR CENTRO DE CUSTOS"),
        sub("importarcadastros", "menuoutros", "&IMPORTAÇÃO  DE  CADASTROS"),
        sim("importacaofuncionario", "importarcadastros", "COLABORADORES"),
        sim("importacaodecadastros", "importarcadastros", "OUTROS CADASTROS"),
        sim("copiarexportacao", "importarcadastros", "EXPORTAÇÃO CONTÁBIL POR CENTRO"),
        sub("transferencia", "menuoutros", "TRANSFERÊNCIA DE TRABALHADORES"),
        sim("transferenciamesmogrupo", "transferencia",
            "TRANSFERÊNCIA PARA MESMO GRUPO OU CONSÓRCIO                    ", "",
            {antes(V::TipoTransferencia, 0)}),
        sim("transferenciaestabelecimentos", "transferencia",
            "TRANSFERÊNCIA ENTRE ESTABELECIMENTOS   (MATRIZ E FILIAIS)", "",
            {antes(V::TipoTransferencia, 1)}),
        sub("producaorural", "menuoutros",
            "AQUISIÇÃO E COMERCIALIZAÇÃO PRODUÇÃO RURAL                         "),
        sim("aquisicaorural", "producaorural", "AQUISIÇÃO DE PRODUÇÃO RURAL"),
        sim("comercializacaopf", "producaorural",
            "COMERCIALIZAÇÃO DA PRODUÇÃO RURAL PESSOA FÍSICA            "),
        sim("cspatronal", "menuoutros", "CONTRIBUIÇÃO SINDICAL \"PATRONAL\""),
        sim("reintegracaodemitidos", "menuoutros", "REINTEGRAÇÃO TRABALHADORES DEMITIDOS"),
        sim("trabalhointermitente", "menuoutros", "CONVOCAÇÃO PARA TRABALHO INTERMITENTE"),
        sim("avulsosnaoportuarios", "menuoutros", "CONTRATAÇÃO DE AVULSOS NÃO PORTUÁRIOS"),
        sim("acidentedetrabalho", "menuoutros", "COMUNICAÇÃO DE ACIDENTE DE TRABALHO  (CAT)"),
        sim("cadastramentoppp", "menuoutros", "PERFIL PROFISSIOGRAFICO PREVIDENCIÁRIO (PPP)"),
        sim("desoneracao", "menuoutros", "INFORMAÇÕES COMPLEMENTARES  (DESONERAÇÃO)"),
        sim("valetransporte", "menuoutros", "&VALE TRANSPORTE"),
        sim("outroscreditos", "menuoutros", "OUTROS CRÉDITOS"),
        sim("aumentosalarios", "menuoutros", "&CORREÇÃO SALARIAL"),
        sim("controlarmedias", "menuoutros", "CONTROLE DE MÉDIAS"),
        sim("retencaoirfpj", "menuoutros", "RETENÇÃO DE IRF (PF - PJ)"),
        sim("notasfiscais", "menuoutros", "&NF TOMADORES (LEI 9711/98)"),
        sim("materiaisuniformes", "menuoutros", "MATERIAIS - UNIFORMES - EPI'S"),
        sim("salariocondicao", "menuoutros", "SALARIO E CONDIÇÃO ANTERIORES"),
        sim("frequenciaescolar", "menuoutros", "FREQ. ESCOLAR/VACINAÇÃO/ASS. MÉDICA"),
        sim("planodependentes", "menuoutros", "VALOR ANUAL PLANO PRIVADO (DEPENDENTES)"),
        sim("controlecentrocargosalario", "menuoutros", "CONTROLE DE SALÁRIO - CARGOS - C. DE CUSTOS", "",
            {antes(V::CodigoSelecionado, 0)}),
        nao("fechamentodomes", "menuoutros", "ENCE&RRAMENTO DO MÊS EM CÁLCULO"),
        sub("relatorios", "", " IMPRESSÃO "),
        sub("relatoriosmensais", "relatorios", "&MENSAL"),
        sim("relatoriofolha", "relatoriosmensais", "FOLHA DE PAGAMENTO ANALÍTICA"),
        sim("resumofolha", "relatoriosmensais", "FOLHA  DE  PAGAMENTO  SINTÉTICA          "),
        sim("recibosdepagamento", "relatoriosmensais", "RECIBOS DE PAGAMENTO"),
        sim("recibopensao", "relatoriosmensais", "RECIBO DE PENSÃO ALIMENTÍCIA"),
        sim("resumocentro", "relatoriosmensais", "RESUMO GERAL DO CENTRO DE CUSTOS"),
        sim("relacaobancaria", "relatoriosmensais", "IMPRESSÃO  DE  CRÉDITOS  BANCÁRIOS"),
        sim("provisao", "relatoriosmensais", "PROVISÃO DE FÉRIAS E 13º SALÁRIO"),
        sim("reimpressaoferias", "relatoriosmensais", "REIMPRESSÃO DE FÉRIAS"),
        sim("liquidoetroco", "relatoriosmensais", "LÍQUIDOS - TRÔCO - CHEQUES"),
        sim("reimpressaorescisao", "relatoriosmensais", "REIMPRESSÃO DE CÁLCULOS RESCISÓRIOS"),
        sim("quinzenalcalculado", "relatoriosmensais", "COLABORADORES SEM QUINZENAL CALCULADO"),
        sim("relatoriofolhaselecionada", "relatoriosmensais", "FOLHA DE PAGAMENTO ANALÍTICA (SELECIONADA)"),
        sim("relatoriosinteticaperiodo", "relatoriosmensais", "FOLHA DE PAGAMENTO SINTÉTICA  (POR PERÍODO)"),
        sub("relatoriorecolhimentos", "relatorios", "&GUIAS/DARF'S"),
        sim("guiadoinss", "relatoriorecolhimentos", "I.N.S.S."),
        sim("guiadoimpostoderenda", "relatoriorecolhimentos", "DARF ' S"),
        sub("relatoriofuncionarios", "relatorios", "COLABORADORES"),
        sub("condicaofuncionarios", "relatoriofuncionarios", "CONDIÇÃO"),
        sim("condicaoselecionada", "condicaofuncionarios", "CONDIÇÃO SELECIONADA"),
        sim("condicaogeral", "condicaofuncionarios", "CONDIÇÃO GERAL"),
        sim("estabilidade", "relatoriofuncionarios", "ESTABILIDADE"),
        sim("relatorioajudadecusto", "relatoriofuncionarios", "AJUDA DE CUSTO"),
        sim("aniversariantes", "relatoriofuncionarios", "ANIVERSARIANTES"),
        sim("tempodeempresa", "relatoriofuncionarios", "TEMPO DE EMPRESA"),
        sim("evolucaosalarial", "relatoriofuncionarios", "EVOLUÇÃO SALARIAL"),
        sim("faltaseatrasos", "relatoriofuncionarios", "FALTAS  E  ATRASOS"),
        sim("estatisticogeral", "relatoriofuncionarios", "ESTATÍSTICO (GERAL)"),
        sim("evolucaodefuncao", "relatoriofuncionarios", "EVOLUÇÃO DE CARGOS"),
        sim("estatisticafuncao", "relatoriofuncionarios", "ESTATÍSTICO (FUNÇÃO)"),
        sim("funcionarioscomfoto", "relatoriofuncionarios", "COLABORADORES COM FOTO"),
        sim("evolucaocentro", "relatoriofuncionarios", "TRANSFERÊNCIA C. CUSTOS"),
        sim("relacaodesalarios", "relatoriofuncionarios", "RELAÇÃO DE SALÁRIOS (AAS)"),
        sim("vctoexperiencia", "relatoriofuncionarios", "VENCIMENTO DE EXPERIÊNCIA"),
        sim("estatisticasalario", "relatoriofuncionarios", "ESTATÍSTICO FAIXAS SALARIAIS"),
        sim("dadosatualizacao", "relatoriofuncionarios", "DADOS PARA ATUALIZAÇÃO CTPS"),
        sim("cargosporcentro", "relatoriofuncionarios", "CARGOS POR CENTRO DE CUSTOS"),
        sim("mapaextras", "relatoriofuncionarios", "MAPA DE FALTAS E HORAS EXTRAS"),
        sim("dadosbasicos", "relatoriofuncionarios", "COMPOSIÇÃO BÁSICA (CADASTRO)"),
        sim("composicaocalculada", "relatoriofuncionarios", "COMPOSIÇÃO BÁSICA (CALCULADA)"),
        sim("textocoletivo", "relatoriofuncionarios", "TEXTO COLETIVO PARA ASSINATURA"),
        sim("relatoriodependentes", "relatoriofuncionarios", "DEPENDENTES / PENSÃO DE ALIMENTOS"),
        sim("classificadotomador", "relatoriofuncionarios", "COLABORADORES POR  CENTRO  DE  CUSTOS"),
        sim("descontomedicoseguro", "relatoriofuncionarios", "ASS. MÉDICA/ODONTOLOGICA/SEGURO DE VIDA    "),
        sim("exportarposmontado", "relatoriofuncionarios", "EXPORTAR DADOS SELECIONADOS (PÓS-MONTADOS)"),
        sim("camposselecionados", "relatoriofuncionarios",
            "IMPRIMIR DADOS SELECIONADOS (GERADOR DE RELATÓRIO)"),
        sub("relatorioproventos", "relatorios", "&VERBAS"),
        sim("verbasescolhidas", "relatorioproventos", "VERBAS SELECIONADAS"),
        sim("valorverba", "relatorioproventos", "VALOR INFORMADO DAS VERBAS"),
        sim("verbasdigitadas", "relatorioproventos", "VERBAS DIGITADAS / PENDENTES"),
        sub("relatoriotomadores", "relatorios", "&TOMADORES"),
        sim("faturatomadores", "relatoriotomadores", "FATURA"),
        sim("nftomadores", "relatoriotomadores", "NOTAS FISCAIS"),
        sub("conferenciasefip", "relatorios", "CONFERÊNCIA SEFIP"),
        sim("calculossefip", "conferenciasefip", "CONFERÊNCIA PELOS CÁLCULOS"),
        nao("arquivodeenvio", "conferenciasefip", "CONFERÊNCIA PELO ARQUIVO DE ENVIO"),
        sub("horario", "relatorios", "&QUADRO - ETIQUETAS - F. PONTO - CRACHÁS        "),
        sim("folhaponto", "horario", "FOLHA DE PONTO"),
        sim("quadrohorario", "horario", "QUADRO DE HORÁRIO"),
        sim("etiquetactps", "horario", "ETIQUETA PARA C.T.P.S."),
        sim("etiquetas", "horario", "ETIQUETA CARTÃO PONTO"),
        sim("crachas", "horario", "CRACHÁS DE IDENTIFICAÇÃO"),
        sim("relatoriofinanceira", "relatorios", "F&ICHA FINANCEIRA"),
        sim("admissaodemissao", "relatorios", "&ADMISSÃO E DEMISSÃO"),
        sim("vencimentoexames", "relatorios", "VENCIMENTO DE EXAMES"),
        sim("contsindical", "relatorios", "RELAÇÃO POR SINDICATO"),
        sim("estatisticorescisoes", "relatorios", "ESTATISTICO DE RESCISÕES"),
        sim("personalizados", "relatorios", "IMP&RESSÃO PERSONALIZADA"),
        sim("evolucaocursos", "relatorios", "CURSOS  E  APERFEIÇOAMENTO"),
        sim("recibosdiversos", "relatorios", "R&ECIBOS (VT/REFEIÇÃO/C.BÁSICA)"),
        sim("evolucaoporcargos", "relatorios", "EVOLUÇÃO SALARIAL POR CARGOS"),
        sim("relempresas", "relatorios", "EMPRESAS CAMPOS SELECIONADOS"),
        sim("geradorrelatorios", "relatorios", "&GERADOR DE RELATORIOS", "F10"),
        sub("cadastros", "", " CADASTROS "),
        sub("menucolaboradores", "cadastros", "CADASTRO DE TRABALHADORES"),
        sim("cadastrofuncionarios", "menucolaboradores", "COLABORADORES", "Ctrl+F",
            {antes(V::TipoTrabalhador, 0)}),
        sim("estagiarios", "menucolaboradores", "ESTAGIÁRIOS", "Ctrl+E", {antes(V::TipoTrabalhador, 6)}),
        sim("cadastroprofessores", "menucolaboradores", "&PROFESSORES", "Ctrl+P",
            {antes(V::TipoTrabalhador, 7)}),
        sim("avulsos", "menucolaboradores", "AVULSOS", "Ctrl+U", {antes(V::TipoTrabalhador, 3)}),
        sim("autonomos", "menucolaboradores", "AUTÔNOMOS", "Ctrl+A", {antes(V::TipoTrabalhador, 4)}),
        sim("domesticos", "menucolaboradores", "DOMÉSTICOS", "Ctrl+O", {antes(V::TipoTrabalhador, 2)}),
        sim("transportadores", "menucolaboradores", "TRANSPORTADORES", "Ctrl+T",
            {antes(V::TipoTrabalhador, 5)}),
        sim("cadastroservidor", "menucolaboradores", "&SERVIDORES PÚBLICOS", "Ctrl+S",
            {antes(V::TipoTrabalhador, 8)}),
        sim("cadastrodiretores", "menucolaboradores", "&DIRETORES - DIRIGENTES SINDICAIS", "Ctrl+D",
            {antes(V::TipoTrabalhador, 1)}),
        sim("cadastropreliminar", "menucolaboradores",
            "REGISTRO PRELIMINAR DE TRABALHADORES                    "),
        sub("menuanuenio", "cadastros", "T&ABELAS POR TEMPO DE SERVIÇO"),
        anuenio(sim("tabelaanuenio", "menuanuenio", "TABELA DE ANUÊNIO"), &ValoresAtuais::nomeanuenio),
        anuenio(sim("tabelabienio", "menuanuenio", "TABELA   DE   BIÊNIO"), &ValoresAtuais::nomebienio),
        anuenio(sim("tabelatrienio", "menuanuenio", "TABELA  DE  TRIÊNIO"), &ValoresAtuais::nometrienio),
        anuenio(sim("tabelaquinquenio", "menuanuenio", "TABELA DE QUINQUÊNIO                 "),
                &ValoresAtuais::nomequinquenio),
        sub("cadastrodecursoseocorrencias", "cadastros", "CURSOS E OCORRÊNCIAS FUNCIONAIS"),
        sim("cadastroocorrencias", "cadastrodecursoseocorrencias", "OCORRÊNCIAS FUNCIONAIS"),
        sim("cadastrocursos", "cadastrodecursoseocorrencias", "CURSOS E APERFEIÇOAMENTOS"),
        sub("cadastroppp", "cadastros", "CLÍNICAS - MÉDICOS - EXAMES MÉDICOS  (PPP)"),
        sim("cadastroclinicas", "cadastroppp", "CLÍNICAS"),
        sim("cadastromedicos", "cadastroppp", "MÉDICOS"),
        sim("cadastroexamesmedicos", "cadastroppp", "EXAMES MÉDICOS                     "),
        sub("cadastrodeindices", "cadastros", "ÍNDICES E TABELAS MENSAIS  (INSS - IRF - PLR)"),
        sim("indices", "cadastrodeindices", "ÍNDICES  MENSAIS"),
        nao("cadastroinss", "cadastrodeindices", "TABELA DE I.N.S.S."),
        nao("cadastroimprenda", "cadastrodeindices", "TABELA   DE   I.R.F."),
        nao("cadastroreducaoirf", "cadastrodeindices", "REDUÇÃO DO I.R.F.  (LEI 15.270/2025)"),
        sim("cadastroplr", "cadastrodeindices", "TABELA PARA P.L.R.                      "),
        nao("cadastroatospessoais", "cadastros", "ATOS DE PESSOAL"),
        nao("cadastrocentro", "cadastros", "C&ENTRO DE CUSTOS"),
        sim("cadastrodebancos", "cadastros", "&BANCOS E AGÊNCIAS"),
        sim("cadastrorefeicao", "cadastros", "TABELA DE REFEIÇÃO"),
        sim("cadastrodeniveis", "cadastros", "TABE&LAS DE SALÁRIOS"),
        sim("cadastrodeturnos", "cadastros", "&TURNOS DE TRABALHO"),
        sim("cadastrodesindicatos", "cadastros", "SI&NDICATOS DE CLASSE"),
        sim("cadastrofatura", "cadastros", "FAT&URA DE TOMADORES"),
        sim("cadastroambientes", "cadastros", "AMBIENTE DE TRABALHO"),
        sim("cadastrolotacoes", "cadastros", "LOTAÇÕES TRIBUTÁRIAS"),
        sim("pessoajuridica", "cadastros", "FORNECEDORES  (PF E PJ)"),
        sim("cadastrodemateriais", "cadastros", "&MATERIAIS - UNIFORMES - EPI-S"),
        sim("operadoraplanomedico", "cadastros", "OPERADORAS DE PLANO PRIVADO"),
        sim("cadastroemptransporte", "cadastros", "EMPRESAS E LIN&HAS DE TRANSPORTE"),
        sim("provdescontos", "cadastros", "PR&OVENTOS E DESCONTOS (RUBRICAS)     "),
        sim("ratfapopp", "cadastros", "OPERADORES PORTUÁRIOS  (RAT - FAP)"),
        sim("cadastroprocessos", "cadastros", "PROCESSOS ADMINISTRATIVOS E JUDICIAIS"),
        sim("cadastrodecargos", "cadastros", "&CARGOS - FUNÇÕES - CARREIRAS PÚBLICAS"),
        nao("cadastroempregadores", "cadastros", "EMPREGADORES - CONTRIBUINTE - ORGÃO PÚBLICO"),
        nao("cadastroempresas", "cadastros",
            "ESTABELECIMENTOS - OBRAS - UNIDADES DE ORGÃOS PÚBLICOS              ", "", {},
            R::ExigeEmpregador),
        sub("arquivosmagneticos", "", " MAGNÉTICOS "),
        sim("gfip", "arquivosmagneticos", "&GUIA GFIP", "", {depois(V::ArquivoCompetencia, 1)}),
        sim("gfipcomplementar", "arquivosmagneticos", "GUIA GFIP  (RESC. COMPLEMENTAR C.C.T)       ", "",
            {depois(V::ArquivoCompetencia, 4)}),
        sim("grrf", "arquivosmagneticos", "GUIA G.R.R.F."),
        sim("homolognet", "arquivosmagneticos", "HOMOLOGNET"),
        sim("cadastronispis", "arquivosmagneticos", "CADASTRO NIS-PIS"),
        sim("segurodesemprego", "arquivosmagneticos", "SEGURO DESEMPREGO", "",
            {depois(V::ArquivoCompetencia, 3)}),
        sim("cartaocaruama", "arquivosmagneticos", "CARTÃO DE CRÉDITO CARUANA"),
        sim("arquivodigital", "arquivosmagneticos", "AR&QUIVO DIGITAL  (MANAD INSS)"),
        sim("admitidosdemitidos", "arquivosmagneticos", "&ADMITIDOS E DEMITIDOS (CAGED)", "",
            {depois(V::ArquivoCompetencia, 2)}),
        nao("informerendimentos", "arquivosmagneticos", "DIRF - &INFORME DE RENDIMENTOS"),
        sim("creditosbancarios", "arquivosmagneticos", "G&ERAÇÃO DE CRÉDITOS BANCÁRIOS"),
        sim("relacaoanual", "arquivosmagneticos", "&RELAÇÃO ANUAL INF. SOCIAIS (RAIS)              "),
        sim("pagartotem", "arquivosmagneticos", "INTEGRAÇÃO CONTAS A PAGAR TOTEM"),
        sim("sistemasirett", "arquivosmagneticos", "TRABALHO TEMPORÁRIO (SISTEMA SIRETT)"),
        sub("arquivoqualificacao", "arquivosmagneticos", "ARQUIVO DE QUALIFICAÇÃO (ESOCIAL)"),
        sim("remessaqualificacao", "arquivoqualificacao", "ARQUIVO DE REMESSA"),
        sim("retornoqualificacao", "arquivoqualificacao", "ARQUIVO DE RETORNO"),
        sub("refeicaoealimentacao", "arquivosmagneticos", "REFEIÇÃO E ALIMENTAÇÃO"),
        sim("sodexo", "refeicaoealimentacao", "REFEIÇÃO SODEXO"),
        sim("alimentacaoalelo", "refeicaoealimentacao", "ALIMENTAÇÃO ALELO"),
        sim("alimentacaoticket", "refeicaoealimentacao", "REFEIÇÃO E ALIMENTAÇÃO TICKET"),
        sim("visavale", "refeicaoealimentacao", "REFEIÇÃO E ALIMENTAÇÃO VISAVALE"),
        sub("cartaotransporte", "arquivosmagneticos", "&CARTÃO DE TRANSPORTES"),
        sim("cartaourbs", "cartaotransporte", "CARTÃO URBS  (CURITIBA)"),
        sim("metrocard", "cartaotransporte", "CARTÃO METROCARD  (RECIFE)"),
        sub("arquivossagres", "arquivosmagneticos", "EXPORTAÇÕES  (TCM - TCE)"),
        sim("exportacaoaudesp", "arquivossagres", "AUDESP  (SP)"),
        sim("arquivotcm", "arquivossagres", "EXPORTAÇÃO SIGA  (BA)"),
        sim("exportacaoxmlal", "arquivossagres",
            "EXPORTAÇÃO TCE XML / PDF / SIOPE   (AL)                     "),
        sim("sagrespi", "arquivossagres", "EXPORTAÇÃO XML-SAGRES  / SIOPE   (PI)"),
        sim("exportacaosagres", "arquivossagres", "EXPORTAÇÃO SAGRES  (PB)"),
        sub("menuesocial", "", " E-SOCIAL "),
        sim("eventosiniciais", "menuesocial", "EVENTOS INICIAIS E ATUALIZAÇÕES CADASTRAIS", "", {},
            R::SeparadorDecimalPonto),
        sim("eventosnaoperiodicos", "menuesocial", "EVENTOS NÃO PERIÓDICOS", "", {},
            R::SeparadorDecimalPonto),
        sim("eventosperiodicos", "menuesocial", "EVENTOS PERIÓDICOS", "", {}, R::SeparadorDecimalPonto),
        sim("calendario", "menuesocial", "CALENDÁRIO DE PAGAMENTOS"),
        sim("reenvioeconsulta", "menuesocial", "REENVIAR XML E CONSULTAR PROTOCOLOS"),
        sim("totalizacaocontingencia", "menuesocial", "SOLICITAÇÃO DE TOTALIZAÇÃO EM CONTINGÊNCIA"),
        sim("fechamentoperiodicos", "menuesocial",
            "FECHAMENTO OU REABERTURA DOS EVENTOS PERIÓDICOS            "),
        nao("esocialconfiguracoes", "menuesocial", "CONFIGURAÇÕES GERAIS                   "),
        nao("selecionarempresa", "", " SELECIONAR ESTABELECIMENTO ", "F7"),
        sub("feriasexperiencia", "", " FÉRIAS-EXPERIÊNCIA "),
        sim("vctferias", "feriasexperiencia", "FÉRIAS", "", {}, R::AvisarCadastros),
        sim("vctexperiencia", "feriasexperiencia", "EXPERIÊNCIA     ", "", {}, R::AvisarCadastros),
        sub("menuferramentas", "", " FERRAMENTAS "),
        sub("backup_restore", "menuferramentas", "BACKUP E RESTAURAÇÃO DE DADOS"),
        nao("copiabackup", "backup_restore", "&BACKUP / RESTORE  -  DADOS REMVARA"),
        nao("backupdasfotos", "backup_restore", "BACKUP / RESTORE - *ARQUIVO DE FOTOS*                "),
        sub("atualizarversao", "menuferramentas", "ATUALIZAR ÚLTIMA VERSÃO DO SISTEMA"),
        nao("atualizarfolhadepagamento", "atualizarversao", "WWW.REMVARA.COM.BR"),
        nao("atualizarremvara", "atualizarversao", "WWW.REMVARA.COM.BR/ATUALIZACOES"),
        nao("menucontroledeacesso", "menuferramentas", "CONTROLE DE ACESSO AOS MÓDULOS DO SISTEMA        "),
        nao("acessoempresas", "menuferramentas", "CONTROLE DE ACESSO AS EMPRESAS CADASTRADAS"),
        nao("controleauditoria", "menuferramentas", "CONSULTA AUDITORIA"),
        nao("sequenciacalculos", "menuferramentas", "SEQUENCIA DE CÁLCULOS"),
        nao("consistirdme", "menuferramentas", "ATUALIZAR DADOS MENSAIS"),
        nao("reprocessarcnf", "menuferramentas", "REPROCESSAR CNF-S/GUIAS"),
        nao("atualizarrfp", "menuferramentas", "REGRAVAR DIFERENÇA  (RFP)"),
        sim("pesquisarfuncionarios", "menuferramentas", "&PESQUISAR COLABORADORES"),
        nao("editordetextos", "menuferramentas", "EDITOR DE TEXTOS VKT", "",
            {antesEDepois(V::DocumentoEditor)}),
        invisivel(nao("atualizarfdb", "menuferramentas", "A&TUALIZAR O BANCO DE DADOS")),
        nao("coresemenudeacesso", "menuferramentas", "OPÇÃO PARA MENÚ DE ACESSO", "", {}, R::ModeloDoMenu),
        programa("calculadora", "menuferramentas", "CALCULADORA", "Alt+F11", A::Calculadora),
        programa("blocodenotas", "menuferramentas", "BLOCO DE NOTAS           ", "Alt+F12", A::BlocoDeNotas),
        nao("sobreoprograma", "menuferramentas", "SOBRE A &REMVARA"),
        programa("manualdeuso", "", " MANUAL DE USO ", "F1", A::Manual),
        programa("sairdosistema", "", " SAIR ", "", A::Sair),
    };
}
} // namespace

// Returns a reference to the same vector on every call, so building the bar, refreshing captions
// and reading the state all walk the same rows in the same order. Callers may keep pointers to
// rows, as the menu actions do.
const std::vector<ItemDoMenu>& itensDoMenuPrincipal() {
    // Built on the first call and constant afterwards. A vector that is not changed does not move
    // its elements, which keeps the pointers in the menu actions and in itemDoMenu valid;
    // returning a fresh vector by value would leave them dangling.
    static const std::vector<ItemDoMenu> itens = montarItens();
    return itens;
}

// Finds a row by its exact name, upper and lower case being distinct, without walking the list.
// The result points into the shared table and belongs to it, so callers must not delete it. An
// unknown name gives nullptr, which executaritem by name turns into false.
const ItemDoMenu* itemDoMenu(const QString& nome) {
    // The index is filled once, on the first lookup, and calls itensDoMenuPrincipal, so the table
    // exists before a pointer into it is taken.
    static const QHash<QString, const ItemDoMenu*> porNome = [] {
        QHash<QString, const ItemDoMenu*> h;
        // The loop variable must be a reference: with a copy, &i would be the address of a
        // short-lived object and not of the row in the table.
        for (const ItemDoMenu& i : itensDoMenuPrincipal())
            h.insert(i.nome, &i);
        return h;
    }();
    return porNome.value(nome, nullptr);
}

// Carries out one assignment on the current values. The moment is not looked at here:
// aplicarvalores picks the entries whose moment has come and calls this for each. Nothing is
// remembered or restored, so a number stays until something else changes it. calculoplr, which has
// no values, thus starts with the tipodecalculo left by whatever ran before.
void aplicarvalor(const AtribuicaoDoItem& atribuicao) {
    ValoresAtuais& v = atual();
    // There is no default branch: a new ValorDoItem needs its own case, or its assignments pass
    // through without effect.
    switch (atribuicao.valor) {
    // The numbers come from the calculation rows: 1 monthly, 2 fortnightly advance, 3 holidays,
    // both individual and collective, 4 normal termination, 5 and 6 the first and second
    // instalments of the 13th salary, 7 complementary termination.
    case V::TipoDeCalculo:
        v.tipodecalculo = atribuicao.numero;
        break;
    // In the calculation rows this equals tipodecalculo, but it is a value of its own:
    // financeiramanual sets it to 32 and leaves tipodecalculo as it was.
    case V::ModuloChamador:
        v.modulochamador = atribuicao.numero;
        break;
    // One number per kind of worker in the table: 0 COLABORADORES, 1 directors, 2 domestic
    // workers, 3 AVULSOS, 4 self-employed, 5 carriers, 6 trainees, 7 teachers, 8 public servants.
    // The rows stand in another order, so the position in the menu says nothing about the number.
    case V::TipoTrabalhador:
        v.tipotrabalhador = atribuicao.numero;
        break;
    // controlecentrocargosalario sets 0 here, so a code selected earlier does not carry over into
    // its module.
    case V::CodigoSelecionado:
        v.codigoselecionado = atribuicao.numero;
        break;
    // 0 is the transfer within the same group or consortium, 1 the one between establishments,
    // head office and branches.
    case V::TipoTransferencia:
        v.tipotransferencia = atribuicao.numero;
        break;
    // Four rows use it, all after the guard: gfip 1, admitidosdemitidos 2, segurodesemprego 3 and
    // gfipcomplementar 4.
    case V::ArquivoCompetencia:
        v.arquivocompetencia = atribuicao.numero;
        break;
    // numero is ignored: the field is emptied whatever number the entry carries. This runs both
    // before and after the module, and clearing can be repeated without a further effect.
    case V::DocumentoEditor:
        v.documentoeditor.clear();
        break;
    }
}
