/*
 * Loads the establishment in use into the shared values of `atual()` and derives from them the
 * caption and status panels of the main window. `carregarempresa` leads: it can check the database
 * first, reads the establishment, saves the user's choice, reads the employer and then hands the
 * legend to the registered display. The order matters, as each step uses values left in `atual()`
 * by the one before. `definircontexto` passes the same values to the database separately, and the
 * SQL texts are gathered at the end.
 */
#include "frame/app/current_establishment.h"

#include "frame/app/main_data_module.h"
#include "frame/app/shared_routines.h"
#include "frame/core/current_values.h"
#include "frame/core/ini_file.h"
#include "frame/data/write_transaction.h"
#include "frame/routines/date_routines.h"
#include "frame/routines/number_routines.h"
#include "frame/routines/state_codes.h"
#include "frame/services/messages.h"

#include <QApplication>
#include <QRegularExpression>

namespace {

// Null until `definirVisorPrincipal` is called, so it is tested before use. The legend is kept as
// well, letting a window that registers later fetch it through `legendaAtual`.
void (*visor)(const LegendaPrincipal&) = nullptr;
LegendaPrincipal ultimaLegenda;

// Reports through `carregado` whether the establishment has a row. Without one it returns before
// changing any shared value.
void lerEstabelecimento(bool& carregado) {
    ValoresAtuais& v = atual();
    Dataset q(dm->zco);
    q.setSql(sqlestabelecimento::estabelecimento());
    q.setParam("emp", v.empresaatual);
    q.open();
    if (q.isEmpty()) {
        carregado = false;
        return;
    }
    carregado = true;
    v.empregadoratual = int(q.field("empreg").asInteger());
    v.nomeempresa = q.field("empnom").asString();
    v.tipoinscricao = int(q.field("emptip").asInteger());
    v.inscricaoformatada = q.field("empcgm").asString();
    v.inscricaoempresa = v.inscricaoempresa2 = q.field("empcgc").asString();
    v.raizcnpj = q.field("empcg1").asString();
    v.filialcnpj = q.field("empcg2").asString();
    v.digitocnpj = q.field("empcg3").asString();
    v.cidadeempresa = q.field("empcid").asString().trimmed();
    // The restriction by cost centre needs all three conditions: a user type other than 2, a login
    // other than SUPERVISOR, and `empgcc` equal to 1 in the establishment.
    v.restricaocentro =
        v.tipousuario != 2 && v.loginusuario != "SUPERVISOR" && q.field("empgcc").asInteger() == 1;

    // The column may hold a number or letters, and the first character decides: "35" is taken as
    // 35, while "SP" goes through `indiceuf`. An empty state gives 0.
    const QString estado = q.field("empest").asString().trimmed();
    if (estado.isEmpty())
        v.ufempresa = 0;
    else if (estado.front().isDigit())
        v.ufempresa = estado.toInt();
    else
        v.ufempresa = indiceuf(estado);
    v.modohoras = int(q.field("emphmr").asInteger());
    // The establishment exempt from the accounting layout's warnings (its particular accounting form 3).
    v.exportacaosemleiaute = q.field("empecl").asInteger() == 3;

    // Copied out before the dataset is closed, because the steps below still need these fields.
    const QString nomes[] = {q.field("nomean").asString(), q.field("nomebi").asString(),
                             q.field("nometr").asString(), q.field("nomequ").asString(),
                             q.field("nomeva").asString()};
    const int tipo = v.tipoinscricao;
    const QString cg1 = v.raizcnpj;
    const QString cg2 = v.filialcnpj;
    const int plano = int(q.field("emppcc").asInteger());
    q.close();

    // One empty name is enough to rewrite all five, in each establishment of the employer. If the
    // employer lacks one of the pay items its name becomes null, so the update runs again at the
    // next load.
    if (std::any_of(std::begin(nomes), std::end(nomes), [](const QString& n) { return n.isEmpty(); })) {
        // The names of the seniority items come from the employer's own pay items; only the
        // establishments of the current employer take them.
        runWrite(dm->zco, [&] {
            Dataset u(dm->zco);
            u.setSql(sqlestabelecimento::nomesdosadicionais());
            u.setParam("emp", v.empregadoratual);
            u.exec();
        });
    }

    // Finds the head office by the CNPJ rule that branch 0001 is the main one. An establishment of
    // type 0 with branch "0001" is its own head office; one with "0002" looks for the same root
    // with "0001". Other types, or no match, leave 0.
    v.empresamatriz = 0;
    if (tipo == 0) {
        if (cg2 == "0001") {
            v.empresamatriz = v.empresaatual;
        } else {
            Dataset m(dm->zco);
            m.setSql(sqlestabelecimento::mesmocnpj());
            m.setParam("cg1", cg1);
            m.setParam("cg2", QString("0001"));
            m.open();
            if (!m.isEmpty()) v.empresamatriz = int(m.field("empcod").asInteger());
        }
    }

    v.planocentro = plano;
    Dataset c(dm->zco);
    c.setSql(sqlestabelecimento::planodecentros());
    c.setParam("cod", plano);
    c.open();
    // A plan that is not registered gives an empty mask and no levels, so nothing of the previous
    // establishment's plan survives.
    v.mascaracentro = c.isEmpty() ? QString() : c.field("cc0mcc").asString();
    v.niveiscentro = c.isEmpty() ? 0 : int(c.field("cc0niv").asInteger());

    v.nomeanuenio = nomes[0];
    v.nomebienio = nomes[1];
    v.nometrienio = nomes[2];
    v.nomequinquenio = nomes[3];
    v.nomeitem68 = nomes[4];
}

// With no employer chosen it takes one from the table and adopts its code. With one chosen it
// reads that employer, and if the row is gone it clears the names but keeps the code.
void lerEmpregador() {
    ValoresAtuais& v = atual();
    Dataset q(dm->zco);
    if (v.empregadoratual < 1) {
        q.setSql(sqlestabelecimento::primeiroempregador());
    } else {
        q.setSql(sqlestabelecimento::empregador());
        q.setParam("cod", v.empregadoratual);
    }
    q.open();
    if (q.isEmpty()) {
        if (v.empregadoratual < 1) v.empregadoratual = 0;
        v.razaoempregador.clear();
        v.inscricaoempregador.clear();
        v.planocentroempregador = 0;
        v.nomeplanoempregador.clear();
        return;
    }
    if (v.empregadoratual < 1) v.empregadoratual = int(q.field("codigo").asInteger());
    v.razaoempregador = q.field("nmrazao").asString();
    v.inscricaoempregador = q.field("nrinsc").asString();
    v.planocentroempregador = int(q.field("emppcc").asInteger());
    v.nomeplanoempregador = q.field("cc0nom").asString();
}

} // namespace

QString legendaDoEstabelecimento() {
    const ValoresAtuais& v = atual();
    if (v.empresaatual > 0 && !v.nomeempresa.isEmpty())
        return "   " + v.competenciatexto + "   -   (" + numerocomzeros(5, 0, v.empresaatual) + ") - " +
               v.nomeempresa + "    (" + v.inscricaoformatada + ") - " + v.cidadeempresa + "/" +
               siglauf(v.ufempresa);
    // "No employers" needs both an empty name and a code below 1. If employer 3 is chosen but has
    // no row, the caption falls to the last line, with nothing after "DE".
    if (v.razaoempregador.isEmpty() && v.empregadoratual < 1) return "   AGUARDANDO CADASTRO DE EMPREGADORES";
    return "   AGUARDANDO CADASTRO DE ESTABELECIMENTOS DE " + v.razaoempregador;
}

QStringList paineisDeStatus(const QString& pastaPrograma) {
    const ValoresAtuais& v = atual();
    // The database the ini file opened, on its server when it names one.
    const ConnectionSettings banco = lerConexaoPrincipal(caminhoIni(pastaPrograma));
    // Builds the usual Firebird address. Server "srv", port 3050 and database "folha.fdb" give
    // "srv/3050:folha.fdb"; port 0 gives "srv:folha.fdb"; without a server only "folha.fdb" is
    // shown.
    const QString onde = banco.hostName.trimmed().isEmpty()
                             ? banco.database
                             : banco.hostName.trimmed() + (banco.port > 0 ? "/" + QString::number(banco.port) : QString()) +
                                   ":" + banco.database;
    return {"REMVARA7400",
            onde,
            "Versão " + v.versaosistema,
            v.competenciatexto,
            v.loginusuario.toLower(),
            QString()};
}

// The result is false when the establishment has no row or the requested check of the database
// fails. In the second case the application is also told to leave with code 1, and nothing has
// been loaded or saved.
bool carregarempresa(bool verificar) {
    ValoresAtuais& v = atual();
    if (verificar && !verificarbanco()) {
        QApplication::exit(1);
        return false;
    }
    // Reset before the read, so that values of the previous establishment do not remain when the
    // new one supplies none.
    v.alertarescisao = false;
    v.exportacaosemleiaute = false;
    bool resultado = true;
    if (v.empresaatual != 0) {
        v.restricaocentro = false;
        try {
            lerEstabelecimento(resultado);
        } catch (const std::exception& e) {
            mostrarerro(QString::fromUtf8(e.what()), "uprincip", nullptr);
        }
    } else {
        // With no establishment chosen nothing is read, so what the former one left is cleared by
        // hand. The employer's code stays, because the reading of the employer below starts from
        // it.
        v.planocentro = 0;
        v.nomeempresa.clear();
        v.mascaracentro.clear();
        v.inscricaoempresa.clear();
        v.inscricaoempresa2.clear();
        v.raizcnpj.clear();
        v.filialcnpj.clear();
        v.digitocnpj.clear();
    }

    Dataset q(dm->zco);
    // Comes after the read because `lerEstabelecimento` sets the employer from the establishment's
    // row; saved earlier, the user's record could pair the new establishment with the old
    // employer.
    runWrite(dm->zco, [&] {
        q.setSql(sqlestabelecimento::gravarescolhadousuario());
        q.setParam("emp", v.empregadoratual);
        q.setParam("cod", v.empresaatual);
        q.setParam("usu", v.usuarioatual);
        q.exec();
    });

    q.setSql(sqlestabelecimento::contabilizacao());
    q.open();
    v.usacontabilidade = !q.isEmpty() && q.field("simnao").asInteger() == 1;
    q.close();

    // The competence text, the employer and the version must all be set before the legend is
    // built, since caption and panels read them from `atual()`.
    v.competenciatexto =
        nomedomes(v.competenciaatual).trimmed() + "/" + QString::number(v.competenciaatual.year());
    lerEmpregador();

    v.versaosistema = "6.0.0.0";
    ultimaLegenda.caption = legendaDoEstabelecimento();
    ultimaLegenda.painel = paineisDeStatus(programFolder());
    if (visor) visor(ultimaLegenda);
    return resultado;
}

// Reactivates inactive triggers, then looks for signs of an outdated database. Too few triggers or
// procedures only bring a warning; the size of the municipality name is what makes the result
// false.
bool verificarbanco() {
    const QString titulo = atual().titulosistema;
    Dataset q(dm->zco);
    q.setSql(sqlestabelecimento::triggersinativas());
    q.open();
    QStringList inativos;
    // The catalogue pads names with spaces, which are no part of them; any other character is.
    static const QRegularExpression espacosfinais(QStringLiteral(" +$"));
    // The names are gathered and the query closed before any trigger is altered, so the catalogue
    // is not being read while it changes.
    for (q.first(); !q.eof(); q.next())
        inativos << q.field("nome").asString().remove(espacosfinais);
    q.close();
    runWrite(dm->zco, [&] {
        for (const QString& nome : inativos) {
            Dataset a(dm->zco);
            // An object name cannot be a bound parameter in this statement, so it is joined to the
            // text after passing through `identificadorsql`.
            a.setSql("alter trigger " + identificadorsql(nome) + " active ");
            a.exec();
        }
    });

    const QString linha1 = "ATENÇÃO - BANCO DE DADOS INCONSISTENTE - ATUALIZE O BANCO DE DADOS NO MENU DE";
    const QString linha2 = "UTILITARIOS - NÃO PROSSIGA SEM A ATUALIZAÇÃO SOB PENA DE DANIFICAR TODOS OS ";
    const QString linha3 = "CÁLCULOS E A FICHA FINANCEIRA DOS FUNCIONÁRIOS";
    const QString quebra = "\n\n";
    q.setSql(sqlestabelecimento::quantidadedetriggers());
    q.open();
    const qlonglong triggers = q.field("qtde").asInteger();
    q.close();
    // 50 triggers still warn and 51 do not. The procedures are counted only when the triggers
    // pass, so the user sees at most one of the two warnings.
    if (triggers <= 50) {
        mensagem(titulo, linha1 + quebra + linha2 + quebra + linha3 + quebra +
                             "EM CASO DE ERRO NA ATUALIZAÇÃO, SAIA DO SISTEMA E CONTATE NOSSO SUPORTE");
    } else {
        q.setSql(sqlestabelecimento::quantidadedeprocedures());
        q.open();
        const qlonglong procedures = q.field("qtde").asInteger();
        q.close();
        if (procedures <= 100)
            mensagem(titulo, linha1 + quebra + linha2 + quebra + linha3 + quebra +
                                 "EM CASO DE DUVIDA CONTATE NOSSO SUPORTE");
    }

    // With adjustment 659 present the size is not looked at. Otherwise it must be exactly 60, and
    // a query without rows counts as 0 and is refused.
    if (!ajusteexistente(659)) {
        q.setSql(sqlestabelecimento::tamanhodonomedomunicipio());
        q.open();
        const qlonglong tamanho = q.isEmpty() ? 0 : q.field("tamanho").asInteger();
        q.close();
        if (tamanho != 60) {
            mensagem(titulo,
                     "ATENÇÃO - ENTRE EM CONTATO COM O SUPORTE E SOLICITE O APLICATIVO QUE EFETUA O CADASTRO"
                     "\nDE MUNICIPIOS BRASILEIROS ATUALIZADOS DE ACORDO COM AS EXIGENCIAS DO E-SOCIAL");
            return false;
        }
    }
    return true;
}

// Hands the session's values to the database as they stand at the call. A later change of
// establishment, user or competence in `atual()` does not reach that context until this runs
// again. `bancoesocial` is worked out first because it is one of the parameters.
void definircontexto() {
    ValoresAtuais& v = atual();
    v.bancoesocial = caminhoBancoEsocial(bancoDaFolha(caminhoIni(programFolder())));
    runWrite(dm->zco, [&] {
        Dataset q(dm->zco);
        q.setSql(sqlestabelecimento::definircontexto());
        q.setParam("emp", v.empresaatual);
        q.setParam("cod", v.usuarioatual);
        q.setParam("usu", v.loginusuario);
        q.setParam("mac", v.competenciaatual);
        q.setParam("host", QString());
        q.setParam("base", v.bancoesocial);
        q.exec();
    });
}

// Only stores the function: it is first called by the next `carregarempresa`, not here.
void definirVisorPrincipal(void (*mostrar)(const LegendaPrincipal&)) {
    visor = mostrar;
}

const LegendaPrincipal& legendaAtual() {
    return ultimaLegenda;
}

namespace sqlestabelecimento {
// The left join keeps an establishment whose employer has no row; an inner join would make it look
// unregistered.
QString estabelecimento() {
    return "select e.empcod, e.empnom, e.empcgc, e.empcgm, e.emphmr, e.nomean, e.nomebi, e.nometr, "
           "       e.emptip, e.empgcc, e.nomequ, e.nomeva, e.empcid, e.empest, e.empcg1, e.empcg2, "
           "       e.empcg3, e.empmes, e.esofun, e.empdpc, e.empreg, e.emppcc, e.nomean, e.nomebi, "
           "       e.nometr, e.nomequ, e.nomeva, e.empecl, p.nrinsc "
           "from emp e left join empreg p on (p.codigo=e.empreg) where e.empcod=:emp ";
}
// Each subquery yields null when the employer lacks that pay item, and the null overwrites any
// name already there.
QString nomesdosadicionais() {
    return "update emp set "
           "  nomean = (select pronom from pro where empreg=:emp and procod=14), "
           "  nomebi = (select pronom from pro where empreg=:emp and procod=15), "
           "  nometr = (select pronom from pro where empreg=:emp and procod=16), "
           "  nomequ = (select pronom from pro where empreg=:emp and procod=17), "
           "  nomeva = (select pronom from pro where empreg=:emp and procod=68) "
           "where empreg=:emp ";
}
// Can match more than one establishment, and the caller uses the first row returned. Those without
// an employer are left out.
QString mesmocnpj() {
    return "select empreg, empcod from emp where empreg>0 and empcg1=:cg1 and empcg2=:cg2 ";
}
QString planodecentros() {
    return "select cc0mcc, cc0niv from cc0 where cc0cod=:cod ";
}
// There is no ordering, so "first" means whichever row the database returns first, not the lowest
// code.
QString primeiroempregador() {
    return "select first 1 codigo, nmrazao, nrinsc, emppcc, c.cc0nom from empreg e "
           "left join cc0 c on (c.cc0cod=e.emppcc) ";
}
QString empregador() {
    return "select nmrazao, nrinsc, emppcc, c.cc0nom from empreg e left join cc0 c on (c.cc0cod=e.emppcc) "
           "where codigo=:cod ";
}
QString gravarescolhadousuario() {
    return "update usuarios set empregador=:emp, empcod=:cod where usu_id=:usu";
}
QString contabilizacao() {
    return "select simnao from usactb ";
}
QString triggersinativas() {
    return "select rdb$trigger_name as nome from rdb$triggers where rdb$flags=1 and rdb$trigger_inactive=1 ";
}
QString quantidadedetriggers() {
    return "select count (rdb$trigger_name) as qtde from rdb$triggers ";
}
QString quantidadedeprocedures() {
    return "select count (rdb$procedure_name) as qtde from rdb$procedures ";
}
// The caller reads the column `tamanho` of this result by name, so the procedure must go on
// returning it.
QString tamanhodonomedomunicipio() {
    return "select * from retornatipo ('CMU', 'CMUNOM', 3) ";
}
// The procedure takes its arguments by position; their order here must follow its declaration,
// whatever the parameter names.
QString definircontexto() {
    return "execute procedure set_contexto (:emp, :cod, :usu, :mac, :host, :base) ";
}
} // namespace sqlestabelecimento
