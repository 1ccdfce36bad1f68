/*
 * Gathers routines that several forms call: text casing, duplicate-account checks, opening a
 * registry from a search field, run-once adjustments, and multi-step database changes such as
 * undoing a termination or a vacation calculation. The database routines take their SQL mostly
 * from sqlrotinas, bind the parameters by name and work on dm->zco, so dm must exist before they
 * are called. Some write inside their own runWrite, while desfazerdesligamento and
 * apagarcalculodeferias only send statements and leave the transaction to the caller. The one
 * piece of state held here is the installed authorisation box.
 */
#include "frame/app/shared_routines.h"

#include "frame/app/main_data_module.h"
#include "frame/app/module_access.h"
#include "frame/app/module_registry.h"
#include "frame/core/current_values.h"
#include "frame/data/dataset.h"
#include "frame/data/write_transaction.h"
#include "frame/services/messages.h"
#include "frame/services/wait_window.h"

#include <exception>

// The flag inicio stays set until a lower-case letter turns up, so leading digits and signs are
// passed over. Only a blank starts a new word: "ANA-MARIA LIMA" gives "Ana-maria Lima".
void capitalizar(const QString& texto, QString& resultado) {
    resultado = texto.toLower();
    bool inicio = true;
    for (QChar& c : resultado) {
        if (c == u' ') {
            inicio = true;
        } else if (inicio && c.isLower()) {
            // Accented letters count as letters, so "ÉRICA" gives "Érica" and not "éRica".
            c = c.toUpper();
            inicio = false;
        }
    }
}

QString capitalizar(const QString& texto) {
    QString resultado;
    capitalizar(texto, resultado);
    return resultado;
}

bool contaduplicada(const QString& cpf, int banco, const QString& agencia, const QString& conta) {
    // Without a bank code there is no account to compare, so neither the query nor the question
    // runs.
    if (banco <= 0) return false;
    Dataset q(dm->zco);
    q.setSql(sqlrotinas::contaduplicada());
    q.setParam("cpf", cpf);
    q.setParam("bco", banco);
    q.setParam("cag", agencia);
    q.setParam("cco", conta);
    q.open();
    if (q.isEmpty()) return false;
    // The query may find several workers; the question names only the first row.
    const QString pergunta = q.field("funemp").asString() + "\n" +
                             "Funcionário: " + q.field("funnom").asString() + "\n" +
                             "Cadastrado Com o Mesmo Banco, Conta Corrente e Agencia Informados" + "\n\n" +
                             "Confirma Cadastrar Assim Mesmo???";
    // The answer is inverted: confirming means saving anyway, which the caller receives as false,
    // the same result as when no duplicate exists.
    return !confirmarpadraonao(atual().titulosistema, pergunta);
}

// The comparison is exact, including case. An unknown field gives two empty strings, and
// abrircadastrodocampo then opens nothing.
CadastroDoCampo cadastrodocampo(const QString& campo) {
    if (campo == "SINNOM") return {"cadastrodesindicatos", "cadastrodesindicatos"};
    if (campo == "CARNOM") return {"cadastrodecargos", "cadastrodecargos"};
    if (campo == "CC0NOM" || campo == "cadcentro0") return {"cadastrocentro", "cadastrocentro"};
    if (campo == "TURNOM") return {"cadastrodeturnos", "cadastrodeturnos"};
    if (campo == "BANNOM") return {"cadastrodebancos", "cadastrodebancos"};
    // The municipalities registry has no menu item of its own.
    if (campo == "CMUNOM") return {"Tfcadcmu", QString()};
    if (campo == "PRONOM") return {"provdescontos", "provdescontos"};
    if (campo == "OCODSC") return {"cadastroocorrencias", "cadastroocorrencias"};
    if (campo == "CRSDSC") return {"cadastrocursos", "cadastrocursos"};
    return {};
}

namespace {
// User 1 and users of type 2 pass without a look-up. Others need a number above 1, type 0 or 1,
// and a granted permission: user 5 of type 1 is looked up, while user 5 of type 3 is refused at
// once. An empty permission lets everyone through.
bool podeabrircadastro(const QString& permissao) {
    if (permissao.isEmpty()) return true;
    const ValoresAtuais& v = atual();
    if (v.usuarioatual == 1 || v.tipousuario == 2) return true;
    return v.usuarioatual > 1 && (v.tipousuario == 0 || v.tipousuario == 1) &&
           permissaousuario(permissao, v.usuarioatual);
}
} // namespace

void abrircadastrodocampo(const QString& campo, Dataset* dados) {
    const CadastroDoCampo cadastro = cadastrodocampo(campo);
    // The opener runs before the refresh below, so rows saved while a modal registry was open can
    // appear. The refresh happens even when nothing was opened.
    if (!cadastro.item.isEmpty() && podeabrircadastro(cadastro.permissao)) abrirModuloDoItem(cadastro.item);
    if (dados && dados->isOpen()) dados->refresh();
}

bool campoexiste(const QString& tabela, const QString& coluna) {
    // The names go as parameters: callers may pass names that come from elsewhere.
    Dataset q(dm->zco);
    // The column clause and its parameter depend on the same test, so the statement never holds a
    // parameter left unbound. Names are sent in upper case because Firebird stores unquoted
    // identifiers that way.
    q.setSql(sqlrotinas::campoexiste(!coluna.isEmpty()));
    q.setParam("tabela", tabela.toUpper());
    if (!coluna.isEmpty()) q.setParam("coluna", coluna.toUpper());
    q.open();
    return !q.isEmpty();
}

// Three statements that belong together: the worker's record, the month's calculated items and the
// month's pay item marks. The caller should hold them in one transaction, or a failure halfway
// leaves the worker restored with his termination items still stored.
void desfazerdesligamento(int empresa, int funcionario, int condicaoanterior, const QDate& mes) {
    Dataset q(dm->zco);
    q.setSql(sqlrotinas::desfazerdesligamento());
    q.setParam("res", 0);
    q.setParam("dem", QDate());
    q.setParam("ant", condicaoanterior);
    q.setParam("mcr", QDate());
    q.setParam("afa", QDate());
    q.setParam("avp", QDate());
    q.setParam("pag", QDate());
    q.setParam("c21", 0);
    q.setParam("dsr", 0);
    q.setParam("v21", QString(""));
    q.setParam("bcr", 0);
    q.setParam("emp", empresa);
    q.setParam("cod", funcionario);
    q.exec();

    // Only the given month is cleared, and there only the items with calesp 1 or 4; other kinds
    // and other months stay.
    q.setSql(sqlrotinas::excluircalculosdodesligamento());
    q.setParam("emp", empresa);
    q.setParam("cod", funcionario);
    q.setParam("mac", mes);
    q.exec();

    q.setSql(sqlrotinas::desmarcarprovento());
    q.setParam("emp", empresa);
    q.setParam("cod", funcionario);
    q.setParam("mac", mes);
    q.exec();
}

bool ajusteexistente(int numero) {
    mensagemdeespera("Verificando Ajuste Existente (" + QString::number(numero) + ")");
    Dataset q(dm->zco);
    q.setSql(sqlrotinas::ajusteexistente());
    q.setParam("cod", numero);
    q.open();
    return !q.isEmpty();
}

void registrarajuste(int numero) {
    // The test and the insert share one write transaction. When the number is already recorded,
    // the return leaves only the lambda, so a repeated call adds no second row and still ends
    // normally.
    runWrite(dm->zco, [numero] {
        Dataset q(dm->zco);
        q.setSql(sqlrotinas::ajusteexistente());
        q.setParam("cod", numero);
        q.open();
        if (!q.isEmpty()) return;
        q.setSql(sqlrotinas::registrarajuste());
        q.setParam("cod", numero);
        q.exec();
    });
}

void criarcentropadrao() {
    // The plan's code is taken at or above the highest existing plan: a generator that lags behind
    // the plans would otherwise hand out a code already in use.
    Dataset q(dm->zco);
    // The block hands back the new plan's code: the driver cannot run a block without output columns.
    q.sql().add("execute block");
    q.sql().add("returns (codigo integer)");
    q.sql().add("as");
    q.sql().add("  declare variable i integer;");
    q.sql().add("  declare variable cc0_cod integer;");
    q.sql().add("  declare variable ult_cc0 integer;");
    q.sql().add("  declare variable pcc_cod integer;");
    q.sql().add("  declare variable lot_seq integer;");
    q.sql().add("  declare variable tom_tip integer;");
    q.sql().add("  declare variable cc0_nom varchar(30) = 'PADRAO VKT';");
    q.sql().add("  declare variable cc0_msc varchar(20) = '9.999.999';");
    q.sql().add("  declare variable conta varchar(30);");
    q.sql().add("  declare variable lot_cod varchar(2);");
    q.sql().add("  declare variable cod_pcc varchar(10);");
    q.sql().add("  declare variable descricaodaconta varchar(50);");
    q.sql().add("begin");
    // The rest of the block works from this code: it is the plan's key, part of its generator's
    // name and the pccemp of its ten accounts.
    q.sql().add("  cc0_cod = gen_id(GEN_CC0COD_ID, 1);");
    q.sql().add("  select max(cc0cod) from cc0 into :ult_cc0;");
    // If the generator gives 3 while the highest plan is 7, the plan takes 8 and the generator is
    // moved forward as well. With no plans yet the maximum is null, and the generator's own value
    // stands.
    q.sql().add("  if (ult_cc0 is not null and cc0_cod <= ult_cc0) then");
    q.sql().add("  begin");
    q.sql().add("    cc0_cod = ult_cc0 + 1;");
    // A sequence cannot be altered directly inside a PSQL block, so the statement is run
    // dynamically.
    q.sql().add("    execute statement 'alter sequence GEN_CC0COD_ID restart with ' || cc0_cod;");
    q.sql().add("  end");
    q.sql().add("  insert into cc0 (cc0cod, cc0pco, cc0nom, cc0mcc) values (:cc0_cod, :cc0_cod, :cc0_nom, "
                ":cc0_msc);");
    // The code as text goes into the name of the plan's own generator: plan 8 gets GEN_CC08_ID.
    // The same text is used again in the loop, so both places must build the name alike.
    q.sql().add("  cod_pcc = vkt_trim(cc0_cod);");
    q.sql().add("  execute procedure sp_criargenerator ('GEN_CC0'||cod_pcc||'_ID');");
    q.sql().add("  i = 1;");
    q.sql().add("  while (i <= 10) do");
    q.sql().add("  begin");
    // Reset on each turn, as only accounts 8 and 10 set these values. Without it, account 9 would
    // inherit type 1 and lot code '04' from account 8.
    q.sql().add("    tom_tip = 0;");
    q.sql().add("    lot_cod = '';");
    q.sql().add("    lot_seq = 0;");
    // The accounts follow the mask 9.999.999, and each parent comes before its children: '1', then
    // '1.001', then '1.001.001'.
    q.sql().add("    if (i = 1) then begin conta = '1'; descricaodaconta = 'CENTRO DE CUSTOS'; end");
    q.sql().add("    if (i = 2) then begin conta = '1.001'; descricaodaconta = 'ADMINISTRAÇÃO'; end");
    q.sql().add("    if (i = 3) then begin conta = '1.001.001'; descricaodaconta = 'RECURSOS HUMANOS'; end");
    q.sql().add("    if (i = 4) then begin conta = '1.001.002'; descricaodaconta = 'CONTABILIDADE'; end");
    q.sql().add("    if (i = 5) then begin conta = '1.001.003'; descricaodaconta = 'FINANCEIRO'; end");
    q.sql().add(
        "    if (i = 6) then begin conta = '1.001.004'; descricaodaconta = 'CONTAS A PAGAR E RECEBER'; end");
    q.sql().add("    if (i = 7) then begin conta = '1.002'; descricaodaconta = 'TOMADORES DE SERVICOS'; end");
    q.sql().add("    if (i = 8) then");
    q.sql().add("    begin");
    q.sql().add("      conta = '1.002.001'; descricaodaconta = 'TOMADOR DE SERVICOS 001';");
    q.sql().add("      tom_tip = 1; lot_cod = '04';");
    q.sql().add("    end");
    q.sql().add("    if (i = 9) then begin conta = '1.003'; descricaodaconta = 'OBRAS PROPRIAS'; end");
    q.sql().add("    if (i = 10) then");
    q.sql().add("    begin");
    q.sql().add("      conta = '1.003.001'; descricaodaconta = 'OBRA PROPRIA 001';");
    q.sql().add("      tom_tip = 2; lot_cod = '01'; lot_seq = 3;");
    q.sql().add("    end");
    // The generator's name is known only at run time, so the next account code has to be fetched
    // by a dynamic statement. Counting is separate for each plan.
    q.sql().add("    execute statement 'select GEN_ID (GEN_CC0' || cod_pcc || '_ID, 1) from RDB$DATABASE' "
                "into :pcc_cod;");
    q.sql().add("    insert into pcc (pccemp, pcccod, pcccta, pccnom, tomtip, lotcod, lotseq)");
    q.sql().add("    values (:cc0_cod, :pcc_cod, :conta, :descricaodaconta, :tom_tip, :lot_cod, :lot_seq);");
    q.sql().add("    i = i + 1;");
    q.sql().add("  end");
    q.sql().add("  codigo = cc0_cod;");
    // Hands over the single output row; without it the block would return no row.
    q.sql().add("  suspend;");
    q.sql().add("end");
    // Opened rather than executed because the block returns a row, though its code is not read
    // here. Inside runWrite, the plan and its accounts are kept or dropped together.
    runWrite(dm->zco, [&q] { q.open(); });
}

namespace {
// The worker's total of a pay item in a month, as the vacation calculation stored it (the items of a
// complementary termination, condition 95, are kept apart and counted in the competence).
Money totaldoitemnomes(int empresa, int funcionario, int especie, int item, const QDate& mes) {
    Dataset q(dm->zco);
    q.setSql("select funcon from fun where funemp=:emp and funcod=:cod ");
    q.setParam("emp", empresa);
    q.setParam("cod", funcionario);
    q.open();
    // A worker who is not found counts as not complementary, so his total is taken from CAL for
    // the given month.
    const bool complementar = !q.isEmpty() && q.field("funcon").asInteger() == 95;
    // Both ends of the range are the same month, so the total covers one month: the current
    // competence for a complementary termination, otherwise mes.
    const QDate inicio = complementar ? atual().competenciaatual : mes;
    const QDate fim = complementar ? atual().competenciaatual : mes;
    q.setSql(sqlrotinas::totaldoitem(complementar));
    q.setParam("emp", empresa);
    q.setParam("cod", funcionario);
    q.setParam("mei", inicio);
    q.setParam("mef", fim);
    q.setParam("pro", item);
    q.setParam("esp", especie);
    q.open();
    // The sum has no grouping and is coalesced, so one row comes back even without items, and its
    // total is then 0.
    return q.field("total").asMoney();
}

void excluirmedias(Dataset& q, int empresa, int funcionario, const QDate& inicioaquisitivo) {
    q.setSql(sqlrotinas::excluirmedias());
    q.setParam("emp", empresa);
    q.setParam("cod", funcionario);
    q.setParam("ipa", inicioaquisitivo);
    q.exec();
}

void atualizarseaberto(Dataset* visao) {
    if (visao && visao->isOpen()) visao->refresh();
}
} // namespace

// Removes what one enjoyment period left in several tables, in an order that matters: the advance
// is looked up among the stored items before those items are deleted. No transaction is opened
// here, so a caller needs one around the whole call to avoid a half-undone vacation.
void apagarcalculodeferias(int empresa, int funcionario, int periodo, const QDate& inicioaquisitivo,
                           const QDate& mes) {
    Dataset q(dm->zco);
    q.setSql(sqlrotinas::excluirgozo());
    q.setParam("emp", empresa);
    q.setParam("cod", funcionario);
    q.setParam("ipa", inicioaquisitivo);
    q.setParam("per", periodo);
    q.exec();

    // The event row is kept, its ativo going from 1 to 9. Rows that are not at 1 are left alone,
    // so repeating the step changes nothing.
    q.setSql(sqlrotinas::anulareventodeferias());
    q.setParam("ativo", 9);
    q.setParam("emp", atual().empregadoratual);
    q.setParam("cod", funcionario);
    q.setParam("ipa", inicioaquisitivo);
    q.setParam("per", periodo);
    q.exec();

    // The averages are stored by acquisition period, with no enjoyment number. Undoing period 2 or
    // 3 therefore leaves them in place here, since they serve the whole acquisition period.
    if (periodo == 1) excluirmedias(q, empresa, funcionario, inicioaquisitivo);

    // This must run before the deletion from cal below, which removes the very item summed here
    // for an ordinary worker. Read afterwards, the total would be 0 and the advance would stay in
    // dte.
    if (totaldoitemnomes(empresa, funcionario, 3, 20, mes) > Money()) {
        q.setSql(sqlrotinas::decimoterceirodoano());
        q.setParam("emp", empresa);
        q.setParam("cod", funcionario);
        // The record is yearly: a vacation in March 2024 clears the advance of 2024.
        q.setParam("ano", mes.year());
        q.open();
        if (!q.isEmpty()) {
            q.setSql(sqlrotinas::limparadiantamentodedecimoterceiro());
            q.setParam("man", QDate());
            q.setParam("van", 0);
            q.setParam("emp", empresa);
            q.setParam("cod", funcionario);
            q.setParam("ano", mes.year());
            q.exec();
        }
        // With an advance the averages go whatever the period number. For period 1 they are
        // already gone and this deletes nothing; for a later period this call is the one that
        // removes them.
        excluirmedias(q, empresa, funcionario, inicioaquisitivo);
    }

    // Period number and acquisition start both narrow the deletion, so another enjoyment period
    // calculated in the same month keeps its items. Items numbered above 9999 stay too.
    q.setSql(sqlrotinas::excluircalculodeferias());
    q.setParam("emp", empresa);
    q.setParam("cod", funcionario);
    q.setParam("mac", mes);
    q.setParam("esp", 3);
    q.setParam("per", periodo);
    q.setParam("ipa", inicioaquisitivo);
    q.exec();

    // Only the current competence touches the worker's present state. Undoing a vacation of an
    // earlier month ends with the deletions above and leaves his status as it is.
    if (mes == atual().competenciaatual) {
        // All items with calesp 1 go for that month, not just those tied to this vacation.
        q.setSql("delete from cal where calemp=:emp and calcod=:cod and calmac=:mac and calesp=1 ");
        q.setParam("emp", empresa);
        q.setParam("cod", funcionario);
        q.setParam("mac", mes);
        q.exec();

        q.setSql("select funmac from fun where funemp=:emp and funcod=:cod ");
        q.setParam("emp", empresa);
        q.setParam("cod", funcionario);
        q.open();
        // The worker's own record is reset only if its funmac is this month. The month's snapshot
        // in dme is reset below in either case.
        if (!q.isEmpty() && q.field("funmac").asDate() == mes) {
            q.setSql(sqlrotinas::voltardasferias());
            q.setParam("emp", empresa);
            q.setParam("cod", funcionario);
            q.exec();
        }

        q.setSql(sqlrotinas::voltardasferiasnomes());
        q.setParam("emp", empresa);
        q.setParam("cod", funcionario);
        q.setParam("mac", mes);
        q.exec();
    }
}

void descalcularferias(int empresa, int funcionario, int periodo, const QString& /*naousado*/,
                       const QDate& inicioaquisitivo, const QDate& mes, const VisoesDeFerias& visoes) {
    try {
        // The views are refreshed only after the write has returned. A failed deletion jumps to
        // the handlers and leaves them as they were.
        runWrite(dm->zco, [&] { apagarcalculodeferias(empresa, funcionario, periodo, inicioaquisitivo, mes); });

        atualizarseaberto(visoes.funcionarios);
        atualizarseaberto(visoes.calculos);
        if (visoes.cferias && visoes.cferias->isOpen()) {
            Dataset& ferias = *visoes.cferias;
            // Moves to the acquisition period just undone when another row is current, so the
            // refresh starts from the row concerned. The field test covers a result set whose
            // statement does not select feripa.
            if (ferias.hasField("feripa") && ferias.field("feripa").asDate() != inicioaquisitivo)
                ferias.locate("feripa", {inicioaquisitivo});
            ferias.refresh();
        }
    } catch (const DatabaseError& e) {
        // Errors end in a window and are not passed on, so the caller cannot tell success from
        // failure by the return. A failing refresh ends here as well, when the deletion is already
        // committed.
        mostrarerro(e.message(), "uselfer", nullptr);
    } catch (const std::exception& e) {
        mostrarerro(QString::fromLocal8Bit(e.what()), "uselfer", nullptr);
    }
}

namespace {
// A static inside a function is built on first use, so a box can be installed even during start-up
// of other static objects. Before that it is an empty function, which callers must test before
// calling.
AutorizacaoEventoExclusivo& autorizacaoinstalada() {
    static AutorizacaoEventoExclusivo autorizacao;
    return autorizacao;
}
} // namespace

void definirautorizacaoeventoexclusivo(AutorizacaoEventoExclusivo autorizacao) {
    autorizacaoinstalada() = std::move(autorizacao);
}

// The reference is to the shared object itself, so a box installed later shows through a reference
// taken earlier.
const AutorizacaoEventoExclusivo& autorizacaoeventoexclusivo() {
    return autorizacaoinstalada();
}

namespace sqlrotinas {
// There is no employer filter, so workers of other companies count as well. The condition on
// funcpf leaves out the same person's other registrations, and rows with a null CPF, for which the
// comparison is not true.
QString contaduplicada() {
    return "select funemp, funnom from fun "
           "where ativo=1 and funcpf<>:cpf and funbco=:bco and funcag=:cag and funcco=:cco ";
}
// The blank after :tabela separates it from the optional clause; both ends must keep it when the
// text changes.
QString campoexiste(bool comcoluna) {
    return QString("select rdb$relation_name from rdb$relation_fields where rdb$relation_name = :tabela ") +
           (comcoluna ? "and rdb$field_name = :coluna " : "");
}
// Besides the bound values, the text itself fixes funtat at 2 and sets resfma, resfpd and funsit
// to 0.
QString desfazerdesligamento() {
    return "update fun set funtat=2, funres=:res, fundem=:dem, funcon=:ant, resmcr=:mcr, resfma=0, "
           "               resfpd=0, resafa=:afa, resavp=:avp, respag=:pag, resc21=:c21, resdsr=:dsr, "
           "               resv21=:v21, resbcr=:bcr, funsit=0 "
           "where funemp=:emp and funcod=:cod ";
}
QString excluircalculosdodesligamento() {
    return "delete from cal where calemp=:emp and calcod=:cod and calmac=:mac and (calesp=1 or calesp=4) ";
}
QString desmarcarprovento() {
    return "update dme set provok=0 where dmeemp=:emp and dmecod=:cod and dmemac=:mac ";
}
QString ajusteexistente() {
    return "select codigo from ajustes where codigo=:cod ";
}
QString registrarajuste() {
    return "insert into ajustes (codigo) values (:cod) ";
}
QString excluirgozo() {
    return "delete from fergozo where feremp=:emp and fercod=:cod and feripa=:ipa and ferper=:per ";
}
QString anulareventodeferias() {
    return "update efer set ativo=:ativo "
           "where empreg=:emp and fercod=:cod and feripa=:ipa and ferper=:per and ativo=1 ";
}
QString excluirmedias() {
    return "delete from med where funemp=:emp and funcod=:cod and iniper=:ipa ";
}
QString decimoterceirodoano() {
    return "select dteemp from dte where dteemp=:emp and dtecod=:cod and dteano=:ano";
}
QString limparadiantamentodedecimoterceiro() {
    return "update dte set dteman=:man, dtevan=:van where dteemp=:emp and dtecod=:cod and dteano=:ano";
}
QString excluircalculodeferias() {
    return "delete from cal where calemp=:emp and calcod=:cod and calmac=:mac and calpro<=9999 and "
           "calesp=:esp and ferper=:per and feripa=:ipa ";
}
QString voltardasferias() {
    return "update fun set funtat=2, funsit=0, funsfe=0 where funemp=:emp and funcod=:cod ";
}
QString voltardasferiasnomes() {
    return "update dme set funsfe=0 where dmeemp=:emp and dmecod=:cod and dmemac=:mac ";
}
// RCO and CAL are read through the same column names, so only the table changes. Both month limits
// are inclusive.
QString totaldoitem(bool complementar) {
    return QString("select coalesce (sum (calval), 0) as total from ") + (complementar ? "RCO " : "CAL ") +
           "where calemp=:emp and calcod=:cod and calmac>=:mei and calmac<=:mef and calpro=:pro and "
           "calesp=:esp ";
}
} // namespace sqlrotinas

QStringList niveisdoplano(Connection& conexao, int plano) {
    Dataset q(conexao);
    q.setSql("select distinct pccniv as nivel from pcc where pccemp=:emp ");
    q.setParam("emp", plano);
    q.open();
    QStringList lista;
    // Levels are padded to three digits: 2 becomes "002" and 10 becomes "010".
    for (q.first(); !q.eof(); q.next())
        lista << QString("%1").arg(q.field("nivel").asInteger(), 3, 10, QChar('0'));
    // The text order matches the numeric order only because of the padding: unpadded, "10" would
    // come before "2". This holds for levels up to 999.
    lista.sort();
    return lista;
}

// The dataset belongs to the caller and is left open on the accounts of that level, ordered by
// name; whatever it showed before is closed first.
void abrircentrosdonivel(Dataset& centro, int plano, int nivel) {
    centro.close();
    centro.setSql("select * from PCC where pccemp=:emp and pccniv=:niv order by pccnom");
    centro.setParam("emp", plano);
    centro.setParam("niv", nivel);
    centro.open();
}
