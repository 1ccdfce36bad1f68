/*
 * Builds the worker list's SQL, decides from a row's codes which commands are open, and writes the
 * logical deletion and the rectification rows. The rules work on values the caller has already
 * read; the recusa functions return the message to show, and an empty string means go ahead.
 * Condition 83 is the shared boundary: the worker still belongs to the active list, yet already
 * counts as leaving for deletion, rectification and the termination data. The writes do not repeat
 * the refusals, so the caller must ask them first.
 */
#include "registries/workers/workers.h"

#include "frame/data/dataset.h"

#include <QStringList>

// The position in the list is the kind itself, so the order must not change: 7 gives the teachers'
// caption. QStringList::value returns an empty string for an index outside 0 to 8 instead of
// failing.
QString legendadotipo(int tipotrabalhador) {
    static const QStringList legendas = {
        "   CADASTRO DE TRABALHADORES",           "   CADASTRO DE DIRETORES",
        "   CADASTRO DE TRABALHADORES DOMÉSTICOS", "   CADASTRO DE TRABALHADORES AVULSOS",
        "   CADASTRO DE TRABALHADORES AUTONOMOS",  "   CADASTRO DE TRANSPORTADORES AUTONOMOS",
        "   CADASTRO DE ESTAGIÁRIOS",              "   CADASTRO DE PROFESSORES",
        "   CADASTRO DE SERVIDORES PÚBLICOS"};
    return legendas.value(tipotrabalhador);
}

// The sent marker is the character 128 of the database's code page; ascii_char gives it without one, which a
// UTF-8 connection cannot read, so it is named as a WIN1252 character.
QString sqltrabalhadores(ListaDeTrabalhadores lista) {
    QString s = "select empreg, funemp, funmac, funcod, funnom, funcpf, funpis, funsex, funmat, funadm, funcon, "
                "funrpp, bprpps, funcao, centro, funftr, enviado, protocolo, envio, id, cateso, arqdig, "
                "funadc, "
                "case when enviado=1 then cast (ascii_char (128) as varchar (1) character set win1252) else '' end "
                "as esocial, "
                "(select numero from sp_mascaras (3, funcpf)) as cpf, "
                "(select numero from sp_mascaras (4, funpis)) as pis "
                "from fun "
                "where empreg=:emp and funemp=:cod ";
    // Only the active branch names :mac and :tfu. Both branches split at 83, so a worker of the
    // establishment cannot appear in both lists: 83 falls in the first, 84 in the second.
    if (lista == ListaDeTrabalhadores::Ativos)
        s += "and funmac>=:mac and ativo=1 and funafp=1 and funtfu=:tfu and funcon<=83 ";
    else
        s += "and funcon>83 ";
    s += "order by funnom ";
    return s;
}

bool condicaoemvermelho(int funcon) {
    return funcon == 83 || funcon == 95 || funcon == 99;
}

// Uses the same limit as sqltrabalhadores. With no current row funcon is not considered, so an
// empty dismissed list leads back to the active one.
ListaDeTrabalhadores listaaoinverter(bool temlinha, int funcon) {
    return temlinha && funcon <= 83 ? ListaDeTrabalhadores::Desligados : ListaDeTrabalhadores::Ativos;
}

bool emdesligamento(int funcon) {
    return funcon == 83;
}

QString perguntadesligamento() {
    return "Trabalhador em Desligamento, Qualquer Atualização no Cadastro a Rescisão Será Descalculada\n\n"
           "Confirma Prosseguir com Acesso ao Cadastro?";
}

// The transfer checks come before the user's right, so a user without the right still reads the
// transfer message for a worker in transfer.
QString recusaalterar(int funcon, int funftr, bool podealterarfuncionario, const QString& loginusuario) {
    if (funcon == 7) return "Funcionario Com Processo de Transferencia (7-Origem), Acesso Negado";
    if (funftr == 1) return "Funcionario Com Processo de Transferencia (1-Origem), Acesso Negado";
    if (!podealterarfuncionario) return "Alteração Bloqueada Para " + loginusuario;
    return {};
}

// Refuses any transfer mark from 1 up, where recusaalterar refuses only mark 1: a worker with mark
// 2 can pass there and is still refused here.
QString recusaexcluir(int funcon, int funftr) {
    if (funcon >= 83) return "Trabalhador em Desligamento ou Desligado, Não Será Possível Excluir";
    if (funftr >= 1) return "Trabalhador tem Processo de Transferência, Não Será Possível Excluir";
    return {};
}

QString recusacontratos(int tipotrabalhador) {
    return tipotrabalhador == 7 ? QString() : QStringLiteral("Permitido Somente Para Professôres");
}

// The first message covers the wrong kind or regime; only a servant of an own regime reaches the
// second. Kind 8 with funrpp 1 and bprpps 0 is told to enable the option.
QString recusabeneficios(int tipotrabalhador, int funrpp, int bprpps) {
    if (tipotrabalhador != 8 || funrpp != 1) return "Permitido Somente Para Servidores Públicos Com Regime Próprio";
    if (bprpps != 1)
        return "Habilite a Opção de \"Recebimento de Benefício Previdenciário\" no Cadastro do Servidor";
    return {};
}

// The limit is the same as in recusaexcluir, seen from the other side: 83 opens the termination
// data and blocks the deletion, 82 does the reverse.
QString recusadesligamento(int funcon) {
    return funcon > 82 ? QString() : QStringLiteral("Trabalhador Não Encontra-se em Desligamento ou Desligado ou Transferido");
}

// The row test must stay first, since enviado and funcon describe a worker only when there is a
// row.
QString recusaretificar(bool temlinha, int enviado, int funcon) {
    if (!temlinha) return "É Necessário Cadastrar Trabalhadores";
    if (enviado == 0) return "O Trabalhador Ainda Não Foi Enviado ao Ambiente do ESocial OK!!!";
    if (funcon >= 83) return "A Condição do Trabalhador Não Permite Retificação";
    return {};
}

// The condition ativo=1 makes a repeated call harmless: the second one matches no row and changes
// nothing.
void excluirtrabalhador(Connection& conexao, int empregador, int empresa, int funcod) {
    Dataset q(conexao);
    q.setSql("update fun set funtat=1, ativo=:ativo where empreg=:emp and funemp=:cod and funcod=:fun "
             "and ativo=1 ");
    q.setParam("ativo", 9);
    q.setParam("emp", empregador);
    q.setParam("cod", empresa);
    q.setParam("fun", funcod);
    q.exec();
}

bool temretificacaoaberta(Connection& conexao, int empregador, int funcod) {
    Dataset q(conexao);
    q.setSql("select codigo from retif "
             "where empreg=:empreg and codigo=:codigo and ativo=:ativo ");
    q.setParam("empreg", empregador);
    q.setParam("codigo", funcod);
    q.setParam("ativo", 1);
    q.open();
    return !q.isEmpty();
}

// In this queue codigo1 holds the employer and codigo2 the worker. Both tables are searched, so
// the caller need not know which of the two events the worker was sent with.
bool retificacaonafila(Connection& conexao, int empregador, int funcod) {
    Dataset q(conexao);
    q.setSql("select codigo1 from esocial "
             "where codigo1=:empreg and codigo2=:codigo and enviado=0 and "
             "(tabela='S2200' or tabela='S2300') and cadastro=39 ");
    q.setParam("empreg", empregador);
    q.setParam("codigo", funcod);
    q.open();
    return !q.isEmpty();
}

// Marks the row instead of deleting it. With ativo 9 it is no longer found by temretificacaoaberta
// nor matched by gravarretificacao.
void cancelarretificacao(Connection& conexao, int empregador, int funcod) {
    Dataset q(conexao);
    q.setSql("update retif set ativo=9 "
             "where empreg=:empreg and codigo=:codigo and ativo=1 ");
    q.setParam("empreg", empregador);
    q.setParam("codigo", funcod);
    q.exec();
}

// The matching key includes ativo, which is written as 1. An open rectification of the worker is
// therefore updated with the new competence and cateso, while a cancelled one (ativo 9) does not
// match and stays beside the newly inserted row.
void gravarretificacao(Connection& conexao, int empregador, const QDate& competencia, int funcod,
                       const QString& cateso) {
    Dataset q(conexao);
    q.setSql("update or insert into retif (empreg, meseano, codigo, cateso, ativo) "
             "values (:empreg, :meseano, :codigo, :cateso, :ativo) "
             "matching (empreg, codigo, ativo) ");
    q.setParam("empreg", empregador);
    q.setParam("meseano", competencia);
    q.setParam("codigo", funcod);
    q.setParam("cateso", cateso);
    q.setParam("ativo", 1);
    q.exec();
}
