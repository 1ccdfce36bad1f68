/*
 * Builds the worker list, checks and calculates workers singly or in runs, and deletes calculated
 * results, mostly by handing SQL text to a Dataset on dm->zco. A run reads the facts for its
 * checks once through verificacaodaexecucao; then calcularatual takes one worker at a time, lets
 * verificacoes decide whether he may be calculated and hands the rest to a stored procedure. Much
 * of the code takes the establishment and competence from the shared atual(), so these must be set
 * before a call. The global calculandotodos tells the checks that a run is under way.
 */
#include "calc/monthly/calculation_control.h"

#include "calc/engine/monthly_data.h"
#include "frame/app/current_establishment.h"
#include "frame/app/main_data_module.h"
#include "frame/app/module_registry.h"
#include "frame/core/current_values.h"
#include "frame/data/dataset.h"
#include "frame/data/write_transaction.h"
#include "frame/routines/date_routines.h"
#include "frame/routines/number_routines.h"
#include "frame/services/messages.h"

#include <QTime>

// True while a run over many workers is in progress. verificacoes reads it to hold back two of its
// messages and to leave the writing to the run's transaction, so a value left true would change
// how a later single check behaves.
bool calculandotodos = false;
int tipotrabalhadorselecionado = 0;

namespace {

// Puts calculandotodos back to false however a run ends.
struct FimDaExecucao {
    // A destructor also runs when an exception leaves the run, which a plain assignment at the end
    // of the function would miss.
    ~FimDaExecucao() { calculandotodos = false; }
};

// Kind 2 takes the second text; any other kind takes the first, so the deletions built on it treat
// an unexpected kind like the monthly one.
QString sufixo(int tipo, const QString& mensal, const QString& adiantamento) {
    return tipo == 2 ? adiantamento : mensal;
}

// Binds the current competence, not a month passed by the caller. Statements that also need esp,
// aca or mpr get those bound separately.
void ligar(Dataset& q, int funcionario) {
    q.setParam("emp", atual().empresaatual);
    q.setParam("cod", funcionario);
    q.setParam("mac", atual().competenciaatual);
}

void executar(const QString& sql, int funcionario) {
    Dataset q(dm->zco);
    q.setSql(sql);
    ligar(q, funcionario);
    q.exec();
}

// The name is joined into the text because a parameter cannot stand for an identifier;
// calculomensal and exclusaoindividual pass fixed names. The month is the caller's, unlike in
// ligar.
void executarprocedimento(const QString& nome, int funcionario, const QDate& mes, int esp) {
    Dataset q(dm->zco);
    q.setSql("execute procedure " + nome + " (:emp, :cod, :mac, :esp)");
    q.setParam("emp", atual().empresaatual);
    q.setParam("cod", funcionario);
    q.setParam("mac", mes);
    q.setParam("esp", esp);
    q.exec();
}

// Declared ahead because calcularatual calls it, while its definition comes after
// verificacaodaexecucao, which it needs in turn.
bool verificacoes(Dataset& funcionarios, const QDate& mes, int esp, const VerificacaoDaExecucao* execucao);

// Runs the checks and the calculation of the list's current worker (one step of the runs over all);
// `ultimo` becomes the worker whose monthly data was refreshed.
void calcularatual(Dataset& funcionarios, int esp, bool calcularadmitidos, const VerificacaoDaExecucao& execucao,
                   int& ultimo) {
    const QDate competencia = atual().competenciaatual;
    // An advance run passes over workers admitted in the competence or later unless
    // calcularadmitidos is set. With the competence 1 March, an admission on 1 or 15 March returns
    // here, while one on 28 February goes on, as does a worker without an admission date. A worker
    // passed over does not become `ultimo`.
    if (esp == 2 && !calcularadmitidos) {
        const QDate admissao = funcionarios.field("funadm").asDate();
        if (admissao.isValid() && admissao >= competencia) return;
    }
    const int cod = int(funcionarios.field("funcod").asInteger());
    // The checks come before the procedure because they may delete an earlier result and because
    // their answer is passed on as :calcular. A refused worker still goes through the procedure,
    // with 0, and still becomes `ultimo`.
    const bool calcular = verificacoes(funcionarios, competencia, esp, &execucao);
    ultimo = cod;
    // The monthly data refreshed and, when the checks let him, the worker calculated: one statement.
    Dataset q(dm->zco);
    q.setSql("execute procedure calc_passodaexecucao (:emp, :cod, :mac, :esp, :calcular)");
    q.setParam("emp", atual().empresaatual);
    q.setParam("cod", cod);
    q.setParam("mac", competencia);
    q.setParam("esp", esp);
    q.setParam("calcular", calcular ? 1 : 0);
    q.exec();
}

// The last visited worker's monthly data in dm2->dados, as the checks one by one leave it.
void abrirultimo(int ultimo) {
    // The runs start `ultimo` at -1, and it stays so when the list is empty or every worker was
    // passed over; there is then nothing to open.
    if (ultimo >= 0) abrirdadosmensais(atual().empresaatual, ultimo, atual().competenciaatual);
}

// Asked by calcularempresas alone. For another kind, such as 7, that run still loads each
// establishment and its list but calculates nobody, and its counter stays at 0.
bool calculadonobanco(int esp) {
    return esp == 1 || esp == 2 || esp == 5 || esp == 6;
}

} // namespace

QString legendadocalculo(int tipo) {
    switch (tipo) {
    case 1: return "   CÁLCULO MENSAL ";
    case 2: return "   CÁLCULO DO ADIANTAMENTO QUINZENAL ";
    case 5: return "   CÁLCULO DA 1ª PARCELA 13º SALÁRIO ";
    case 6: return "   CÁLCULO DA 2ª PARCELA 13º SALÁRIO ";
    case 7: return "   CÁLCULO DE RESCISÃO (COMPLEMENTAR) ";
    default: return legendainicialdocalculo;
    }
}

// The first rule that matches wins. In kind 1 with funsit 1, condition 82 gives grey and condition
// 83 gives red, because the grey rule stops at 82. A valid resmrc colours the row in kind 7 and is
// ignored in the others.
CorDaLinha cordofuncionario(int tipo, int condicao, int funsit, const QDate& resmrc) {
    if (tipo == 7 && resmrc.isValid()) return CorDaLinha::Vermelho;
    if (tipo == 1 && funsit == 1 && condicao <= 82) return CorDaLinha::Cinza;
    if (condicao == 83) return CorDaLinha::Vermelho;
    return CorDaLinha::Normal;
}

CorDaLinha cordoitem(int calpro) {
    switch (calpro) {
    case 9003: return CorDaLinha::Verde;
    case 9004: return CorDaLinha::Vermelho;
    case 9005: return CorDaLinha::Marinho;
    default: return CorDaLinha::Normal;
    }
}

// Ends with a space and without a from clause, because sqlfuncionarios still appends two columns
// that depend on the kind.
QString camposfuncionarios() {
    return "select f.funemp, f.funcod, f.funnom, f.funadm, f.funadt, f.funafp, f.funalm, f.funame, f.funanu, "
           "f.funape, f.funapo, f.funbai, f.funbco, f.funbie, f.funbno, f.funbpe, f.funcag, f.funcam, f.funcar, "
           "f.funcat, f.funcbc, f.funcbo, f.funccc, f.funcco, f.funceb, f.funcef, f.funcep, f.funcid, f.funciv, "
           "f.funcmc, f.funcpf, f.funcom, f.funcon, f.funcsi, f.functa, f.functp, f.fundap, f.fundem, f.fundfe, "
           "f.fundms, f.fundte, f.fundtr, f.funend, f.funesc, f.funest, f.funex1, f.funex2, f.funfgd, f.funftr, "
           "f.funhat, f.funipq, f.funmae, f.funmat, f.funmob, f.funnbc, f.funnct, f.funniv, f.funnot, f.funnum, "
           "f.funpag, f.funpaq, f.funpcc, f.funpdc, f.funpen, f.funper, f.funpfc, f.funpin, f.funpis, f.funpva, "
           "f.funqui, f.funrcr, f.funsal, f.funsat, f.funser, f.funsfe, f.funsin, f.funsit, f.funsvg, f.funtab, "
           "f.funtcp, f.funtes, f.funtfu, f.funtri, f.funtur, f.funufc, f.funvam, f.funvaq, f.funvat, f.funvco, "
           "f.funvem, f.funvsv, f.centro, f.funcao, f.nbanco, f.ncausa, f.nfaixa, f.nnivel, f.res009, f.res479, "
           "f.resafa, f.resapi, f.resapt, f.resavp, f.resbrc, f.resc21, f.rescau, f.resfpd, f.resmcr, f.resmrc, "
           "f.respag, f.resprc, f.resv21, f.resbcr, f.resbcc, f.tomtip, f.fun13d, f.funrpp, f.resiba, f.reschi, "
           "f.resant, f.funcip, f.resfpa, f.funtct, f.resspa, f.resthq, f.rescfr, f.resrma, f.funcpm, f.resrcc, "
           "f.resdes, f.multafgts, f.ncausa||' '||f.fundfe as causa ";
}

QString sqlfuncionarios(int tipo, const FiltrosDaLista& filtros) {
    QString sql = camposfuncionarios();
    const bool faixa = !filtros.imatric.isEmpty() || !filtros.fmatric.isEmpty();
    QString filtro;
    // At most one filter applies, and the order decides which: the chosen centre's account, then
    // the registration range, then the record range 1 to 4. With a centre chosen and imatric
    // filled, only the account counts, and the list is then ordered by name.
    if (filtros.centroselecionado >= 1)
        filtro = tipo == 7 ? "and f.functa starting with :cta and f.funcon>=95 " : "and f.functa starting with :cta ";
    else if (faixa)
        filtro = "and (f.funmat >= :imat and f.funmat <= :fmat) ";
    else if (filtros.faixaderegistros == 1)
        filtro = "and f.funtfu=8 and f.funcom=0 ";
    else if (filtros.faixaderegistros == 2)
        filtro = "and f.funtfu=8 and f.funcom=1 ";
    else if (filtros.faixaderegistros == 3)
        filtro = "and f.funtfu=8 and f.funcom=2 ";
    else if (filtros.faixaderegistros == 4)
        filtro = "and f.funtfu=8 and f.funapo=1 ";
    if (tipo == 7) {
        // Kind 7 does not join dme. It gives funsal and a constant under the names dmesdm and
        // dmehpd, so that readers of the list find the same two columns for every kind.
        sql += ", funsal as dmesdm, 7.3334 as dmehpd from fun f ";
        sql += "where f.funemp=:emp and f.ativo=1 and f.funtfu in (0, 7) and f.funcat in (1, 4, 7) and f.resafa<:afa ";
        sql += filtro;
    } else {
        sql += ", d.dmesdm, d.dmehpd from fun f, dme d where f.funemp=:emp and f.ativo=1 and f.funafp=1 ";
        // A missing admission date does not shut a worker out. abrirfuncionarios binds :adm to the
        // last day of the month: for March, an admission on 31 March is listed and one on 1 April
        // is not.
        sql += "and (f.funcon<>8 and f.funcon<=89) and (f.funadm is null or f.funadm is not null and f.funadm<=:adm) ";
        if (tipo == 2) sql += "and f.funadt=1 and (f.funcat<>13 and f.funcat<>5) ";
        // The 13th salary is an employee's (Lei 4.090/1962): not an intern's, nor a director's who is not
        // an employee unless his registry grants it ("13º Diretor").
        if (tipo == 5 || tipo == 6) sql += "and f.funcat<>17 and f.funtfu<>6 and (f.funtfu<>1 or f.fun13d=1) ";
        sql += filtro;
        // This is an inner join, so a worker without a dme row for the competence does not appear.
        // The monthly data must therefore exist before the list is opened.
        sql += "and d.dmeemp=f.funemp and d.dmecod=f.funcod and d.dmemac=:mac ";
    }
    sql += faixa && filtros.centroselecionado < 1 ? "order by f.funmat " : "order by f.funnom ";
    return sql;
}

void abrirfuncionarios(Dataset& funcionarios, int tipo, const FiltrosDaLista& filtros, int empresa,
                       const QDate& competencia) {
    // The same dataset is reused for every kind, and the parameters change with the SQL: kind 7
    // has :afa, the others have :mac and :adm. The old ones are cleared so that none is carried
    // over into the new statement.
    funcionarios.close();
    funcionarios.clearParams();
    funcionarios.setSql(sqlfuncionarios(tipo, filtros));
    funcionarios.setKeyFields("funemp,funcod");
    funcionarios.setParam("emp", empresa);
    if (tipo == 7) {
        funcionarios.setParam("afa", competencia);
    } else {
        funcionarios.setParam("mac", competencia);
        funcionarios.setParam("adm", ultimodiadomes(competencia));
    }
    // These three are bound whichever filter sqlfuncionarios chose, although its text names :cta,
    // or :imat with :fmat, or none of them.
    funcionarios.setParam("cta", filtros.contaselecionada);
    funcionarios.setParam("imat", filtros.imatric);
    funcionarios.setParam("fmat", filtros.fmatric);
    funcionarios.open();
}

// The case has no else, so a caltip outside 0 to 4 comes back as null, while 2 comes back as an
// empty text.
QString sqlitensdocalculo() {
    return "select calemp, calcod, calpro, vkt_copy (calncc, 1, 30) as calncc, calnom, "
           "       calref||calsre as calref, calval, "
           "       case caltip when 0 then 'A' "
           "                   when 1 then 'I' "
           "                   when 2 then '' "
           "                   when 3 then 'C' "
           "                   when 4 then 'M' end as caltip "
           "from cal "
           "where calemp=:emp and calcod=:cod and calmac=:mac and calesp=:esp order by calpro ";
}

// Answers four questions in one query; the number in the first column tells which question a row
// answers. With umfuncionario each of the four parts is narrowed by :cod, which must then be bound
// as well. The group by reduces a worker with several matching rows to one row per question.
QString sqlverificacaodaexecucao(bool umfuncionario) {
    const auto so = [&](const char* coluna) {
        return umfuncionario ? QString("and %1=:cod ").arg(coluna) : QString();
    };
    return "select 1 as tipo, cdpcod as cod from cdp where cdpemp=:emp " + so("cdpcod") + "group by cdpcod "
           "union all "
           "select 2, funcod from faf where funemp=:emp " + so("funcod") + "and ativo=1 and funcau=4 and "
           "funret is null and vkt_incday (funafa, 120)<=:dfi group by funcod "
           "union all "
           "select 3, fercod from fergozo where feremp=:emp " + so("fercod") + "and cfrmic=:mac group by fercod "
           "union all "
           "select 4, g.fercod from fergozo g where g.feremp=:emp " + so("g.fercod") + "and g.cfrmic=:mac and "
           "exists (select 1 from cal c where c.calemp=g.feremp and c.calcod=g.fercod and c.calmac=:mac and "
           "c.calesp=3) group by g.fercod ";
}

// A positive `funcionario` reads the facts of that worker alone; otherwise the whole establishment
// is read, which spares a run one query per worker.
VerificacaoDaExecucao verificacaodaexecucao(int empresa, const QDate& competencia, int funcionario) {
    VerificacaoDaExecucao v;
    Dataset q(dm->zco);
    q.setSql(sqlverificacaodaexecucao(funcionario > 0));
    q.setParam("emp", empresa);
    if (funcionario > 0) q.setParam("cod", funcionario);
    q.setParam("mac", competencia);
    q.setParam("dfi", ultimodiadomes(competencia));
    q.open();
    // The order must follow the numbers in sqlverificacaodaexecucao: a row with tipo 3 goes to
    // index 2, feriasnomes. A new part in the query needs its set added here, or the index would
    // run past the array.
    QSet<int>* conjuntos[] = {&v.comcontrato, &v.maternidadesemretorno, &v.feriasnomes, &v.feriascalculadas};
    for (q.first(); !q.eof(); q.next())
        conjuntos[q.field("tipo").asInteger() - 1]->insert(int(q.field("cod").asInteger()));
    return v;
}

namespace {
// The checks 1 to 5 of verificacaoinicial, without the worker's monthly data.
bool verificacoes(Dataset& funcionarios, const QDate& mes, int esp, const VerificacaoDaExecucao* execucao) {
    const ValoresAtuais& v = atual();
    // It goes from true to false and not back, and no check returns early. A worker refused by
    // check 1 is still tested by the later ones and can still have results deleted or messages
    // shown.
    bool resultado = true;
    const int cod = int(funcionarios.field("funcod").asInteger());
    // Outside a run, what the checks read of this worker alone.
    const VerificacaoDaExecucao dofuncionario =
        execucao ? VerificacaoDaExecucao() : verificacaodaexecucao(v.empresaatual, v.competenciaatual, cod);
    // In a run dofuncionario is an empty value that is not consulted. Outside one it must be a
    // named local, because this reference points into it for the rest of the function.
    const VerificacaoDaExecucao& lidas = execucao ? *execucao : dofuncionario;
    const int condicao = int(funcionarios.field("funcon").asInteger());
    const QDate resafa = funcionarios.field("resafa").asDate();

    // 1. A condition that allows no calculation.
    if (condicao > 82 || (condicao == 82 && resafa.isValid() && primeirodiadomes(resafa) == mes)) {
        // Condition 82 refuses only when resafa falls in the month calculated. For 1 March, a
        // resafa of 20 March refuses and one of 20 February does not; a condition of 83 or more
        // refuses whatever the date.
        resultado = false;
        if (!calculandotodos) mensagem(v.titulosistema, "A Condição Atual do Funcionário Não Permite Cálculo");
    }
    // 2. Condition 8: the previous result goes, the worker is marked.
    if (condicao == 8) {
        // Only the rows of this kind and month go. Condition 8 does not touch `resultado`, so by
        // itself it does not stop the calculation that follows.
        for (const QString& sql :
             {QString("delete from CAL where calemp=:emp and calcod=:cod and calmac=:mac and calesp=:esp "),
              QString("delete from basefgts where funemp=:emp and funcod=:cod and funmac=:mac and funesp=:esp "),
              QString("delete from med where funemp=:emp and funcod=:cod and funmac=:mac and calesp=:esp ")}) {
            Dataset q(dm->zco);
            q.setSql(sql);
            q.setParam("emp", v.empresaatual);
            q.setParam("cod", cod);
            q.setParam("mac", mes);
            q.setParam("esp", esp);
            q.exec();
        }
        Dataset q(dm->zco);
        // Sets funsit to 1, where desmarcarcalculo sets it to 0. In kind 1, cordofuncionario shows
        // such a worker in grey.
        q.setSql("update fun set funtat=2, funsit=1 where funemp=:emp and funcod=:cod ");
        q.setParam("emp", v.empresaatual);
        q.setParam("cod", cod);
        q.exec();
    }
    // 3. A teacher needs his contracts.
    if (funcionarios.field("funtfu").asInteger() == 7 && !lidas.comcontrato.contains(cod)) {
        // Unlike the first check's message, this one and the next are shown during a run too.
        resultado = false;
        mensagem(v.titulosistema, "É Necessário Cadastrar Contrato(s) de Trabalho Para o Professor");
    }
    // 4. A maternity leave of 120 days ending in the competence without its return.
    if (lidas.maternidadesemretorno.contains(cod))
        mensagem(v.titulosistema, "FUNCIONÁRIO COM RETORNO DE AUXILIO MATERNIDADE DE 120 DIAS NA COMPETÊNCIA, "
                                  "SEM RETORNO INFORMADO");
    // 5. The monthly payroll of a vacation month needs the vacation calculation first.
    if (esp == 1 && lidas.feriasnomes.contains(cod) && !lidas.feriascalculadas.contains(cod)) {
        // Refuses the worker and also removes what was calculated for him, so that no payroll made
        // without the vacation remains.
        resultado = false;
        const auto limpar = [&] {
            exclusaoindividual(cod, v.competenciaatual, v.tipodecalculo);
            executar(sqlcalculo::desmarcarcalculo(), cod);
        };
        if (calculandotodos) {
            limpar(); // the run's write transaction commits it
        } else {
            // The month cleared is written before the user is told.
            runWrite(dm->zco, limpar);
            mensagem(v.titulosistema, "Não Localizado o Cálculo de Férias, Verifique e Recalcule Novamente");
        }
    }
    return resultado;
}
} // namespace

// The answer is kept until the monthly data have been brought up, so these are handled for a
// refused worker too. A run calls verificacoes directly instead, because its stored procedure
// refreshes the data itself.
bool verificacaoinicial(Dataset& funcionarios, const QDate& mes, int esp, const VerificacaoDaExecucao* execucao) {
    const bool resultado = verificacoes(funcionarios, mes, esp, execucao);
    // 6. Always: the worker's monthly data.
    const int empresa = atual().empresaatual;
    const int cod = int(funcionarios.field("funcod").asInteger());
    if (execucao)
        atualizardadosmensais(empresa, cod, mes);
    else
        carregardadosmensais(empresa, cod, mes);
    return resultado;
}

// Makes no checks of its own; the answer of verificacaoinicial has to be heeded before the call.
void calculomensal(int funcionario, const QDate& mes, int esp) {
    executarprocedimento("CALCULONORMAL", funcionario, mes, esp);
}

void exclusaoindividual(int funcionario, const QDate& mes, int esp) {
    executarprocedimento("SP_EXCLUSAOINDIVIDUAL", funcionario, mes, esp);
}

Money funcionariosporsegundo(const ExecucaoDoCalculo& execucao) {
    const qint64 segundos = execucao.inicio.secsTo(execucao.fim);
    // A run shorter than a second would divide by zero, so the count itself is returned as the
    // speed. Otherwise 10 workers in 3 seconds give 3.3333 and 20 give 6.6667.
    if (segundos < 1) return Money::fromInt(execucao.contador);
    return Money::fromInt(execucao.contador).div(Money::fromInt(segundos), Rounding::HalfUp, 4);
}

QString resumodocalculo(const ExecucaoDoCalculo& execucao) {
    // The duration is turned into a time of day counted from midnight: 3725 seconds are shown as
    // 01:02:05.
    const qint64 segundos = execucao.inicio.secsTo(execucao.fim);
    const QString formato = "hh:mm:ss";
    return "Inicio dos Cálculos.....: " + execucao.inicio.time().toString(formato) + "\n\n" +
           "Final  dos Cálculos.....: " + execucao.fim.time().toString(formato) + "\n\n" +
           "Quantidade Funcionários.: " + numerocomzeros(5, 0, execucao.contador) + "\n\n" +
           "Tempo de Cálculo........: " + QTime(0, 0).addSecs(int(segundos)).toString(formato) + "\n\n" +
           "Funcionários Por Segundo: " + funcionariosporsegundo(execucao).toString();
}

namespace {
const QString avisodocalculo =
    "              NÃO EFETUE OUTROS PROCEDIMENTOS ATÉ O FINAL DOS CÁLCULOS.\n\n\n\n\n"
    "          A MEMORIA LIVRE FARÁ COM QUE CADA FUNCIONÁRIO SEJA CALCULADO MAIS\n"
    "          RAPIDAMENTE EVITANDO QUE O SISTEMA DEIXE DE RESPONDER E TENHA QUE\n"
    "          SER REINICIADO.";
}

QString textodoprogresso(const QString& funcionario) {
    return "\n\n\n              CALCULANDO: " + funcionario + "\n\n\n\n\n" + avisodocalculo;
}

QString textodoprogressoempresa(const QString& empresa, const QString& funcionario) {
    return "\n\n\n              EMPRESA: " + empresa + "\n              FUNCIONÁRIO: " + funcionario + "\n\n\n\n\n" +
           avisodocalculo;
}

// The whole list shares one write transaction, committed after the last worker. An exception on
// the way leaves before the commit, so the workers already calculated are not committed either.
ExecucaoDoCalculo calculartodos(Dataset& funcionarios, int esp, bool calcularadmitidos,
                                const ProgressoDoCalculo& progresso) {
    // Declared before the transaction and therefore destroyed after it: the flag stays true until
    // the transaction object is gone.
    FimDaExecucao fim;
    calculandotodos = true;
    ExecucaoDoCalculo execucao;
    execucao.inicio = QDateTime::currentDateTime();
    WriteTransaction t(dm->zco);
    // Read once before the loop, so a worker's checks do not see what the run itself has changed
    // since, such as a vacation calculation deleted on the way.
    const VerificacaoDaExecucao verificacao = verificacaodaexecucao(atual().empresaatual, atual().competenciaatual);
    int ultimo = -1;
    for (funcionarios.first(); !funcionarios.eof(); funcionarios.next()) {
        if (progresso) progresso(textodoprogresso(funcionarios.field("funnom").asString()));
        // Counted before the worker is looked at, so those passed over or refused also enter the
        // quantity and the speed shown by resumodocalculo.
        ++execucao.contador;
        calcularatual(funcionarios, esp, calcularadmitidos, verificacao, ultimo);
    }
    abrirultimo(ultimo);
    t.commit();
    execucao.fim = QDateTime::currentDateTime();
    return execucao;
}

// Each establishment has its own transaction, so a failure in the third leaves the first two
// committed. `abrirlista` has to fill `funcionarios` for the establishment just made current;
// without it, the same list is used as it stands.
ExecucaoDoCalculo calcularempresas(Dataset& empresas, Dataset& funcionarios, int esp, bool calcularadmitidos,
                                   const std::function<void()>& abrirlista, const ProgressoDoCalculo& progresso) {
    FimDaExecucao fim;
    // Must be read before the loop, which moves the cursor of `empresas` away from the row the
    // user was on.
    const int lembrada = int(empresas.field("empcod").asInteger());
    // However the run ends, the remembered establishment is the current one again.
    struct Volta {
        Dataset& empresas;
        int lembrada;
        ~Volta() {
            calculandotodos = false;
            // The row and the current code are set before carregarempresa, which takes no argument
            // and so depends on the current values.
            empresas.locate("empcod", {lembrada});
            atual().empresaatual = lembrada;
            // An exception that left a destructor would end the program, so a failed reload is
            // swallowed here and the run's own error, if there is one, goes on to the caller.
            try {
                carregarempresa();
            } catch (...) {
            }
        }
    } volta{empresas, lembrada};
    ExecucaoDoCalculo execucao;
    execucao.inicio = QDateTime::currentDateTime();
    for (empresas.first(); !empresas.eof(); empresas.next()) {
        // The code is set first because neither carregarempresa nor `abrirlista` is told which
        // establishment to work on.
        atual().empresaatual = int(empresas.field("empcod").asInteger());
        carregarempresa();
        // Lowered while the list is opened, so that whatever `abrirlista` sets off does not take
        // itself to be inside a run. It goes up again once there are workers.
        calculandotodos = false;
        if (abrirlista) abrirlista();
        // Tested before the transaction is created, so an establishment without workers starts
        // none.
        if (!funcionarios.isOpen() || funcionarios.isEmpty()) continue;
        calculandotodos = true;
        if (!calculadonobanco(esp)) continue;
        const QString nomeempresa = empresas.field("empnom").asString();
        WriteTransaction t(dm->zco);
        const VerificacaoDaExecucao verificacao =
            verificacaodaexecucao(atual().empresaatual, atual().competenciaatual);
        int ultimo = -1;
        for (funcionarios.first(); !funcionarios.eof(); funcionarios.next()) {
            if (progresso)
                progresso(textodoprogressoempresa(nomeempresa, funcionarios.field("funnom").asString()));
            ++execucao.contador;
            calcularatual(funcionarios, esp, calcularadmitidos, verificacao, ultimo);
        }
        abrirultimo(ultimo);
        t.commit();
    }
    // This is not the final position: after the return value is built, the destructor of `volta`
    // moves the cursor to the remembered establishment.
    empresas.first();
    execucao.fim = QDateTime::currentDateTime();
    return execucao;
}

// The parameters vary with the kind: kind 1 names :cal but has no finper condition, kind 4 has
// finper but no :cal, kind 7 has neither and the other kinds have both. Whoever binds them must
// follow the same cases.
QString sqlmediasdocalculo(int tipo) {
    QString sql = "select * from med where funemp=:emp and funcod=:cod and funmac=:mac ";
    if (tipo != 4 && tipo != 7) sql += "and funesp=:cal ";
    if (tipo != 1 && tipo != 7) sql += "and finper=:mac ";
    return sql + "and calesp=:esp order by funemp, funcod, funmac, funesp, iniper, funseq ";
}

// Only kind 1 in December gives 2; kind 1 in November and kind 5 in December both give 1.
int especiedamediadocalculo(int tipo, const QDate& competencia) {
    return tipo == 1 && competencia.month() == 12 ? 2 : 1;
}

// For the competence 1 March and condition 82, a resafa of 31 March or earlier blocks the
// deletion, while one of 5 April or a missing one does not. A condition above 82 blocks it without
// looking at the date.
bool condicaoimpedeexclusao(int condicao, const QDate& resafa, const QDate& competencia) {
    return condicao > 82 || (condicao == 82 && resafa.isValid() && primeirodiadomes(resafa) <= ultimodiadomes(competencia));
}

// Deleting the advance (kind 2) takes the monthly items of the same competence with it, while
// deleting the monthly payroll leaves the advance. The form for all workers is also limited to
// calpro 1 to 9999.
QString sqlcalculo::excluircal(int tipo, bool todos) {
    return (todos ? "delete from cal where calemp=:emp and calcod=:cod and calmac=:mac and (calpro>=1 and calpro<=9999) and "
                  : "delete from CAL where calemp=:emp and calcod=:cod and calmac=:mac and ") +
           sufixo(tipo, "calesp=1 ", "calesp in (1, 2) ");
}

QString sqlcalculo::excluirbases(int tipo, bool todos) {
    return QString(todos ? "delete from basefgts" : "delete from BASEFGTS") +
           " where funemp=:emp and funcod=:cod and funmac=:mac and " + sufixo(tipo, "funesp=1 ", "funesp in (1, 2) ");
}

// The averages are kept by the kind of the calculation that wrote them (calesp); funesp tells vacation
// averages from 13th-salary ones, which a payroll deletion must leave alone.
QString sqlcalculo::excluirmedias(int tipo) {
    return "delete from med where funemp=:emp and funcod=:cod and funmac=:mac " +
           sufixo(tipo, "and calesp=1 ", "and calesp in (1, 2) ");
}

QString sqlcalculo::desmarcarcalculo() {
    return "update fun set funtat=2, funsit=0 where funemp=:emp and funcod=:cod ";
}

// Finds an instalment whose month lies before the current competence. With the competence 1
// December, a dtempr of 1 November matches and one of 1 December does not, so an instalment of the
// current month can still be deleted.
QString sqlcalculo::decimopagoantes(int tipo) {
    return QString("select dtevpr, dtevse from dte where dteemp=:emp and dtecod=:cod and dteano=:aca ") +
           (tipo == 5 ? "and (dtempr is not null and dtempr<:mpr) " : "and (dtemse is not null and dtemse<:mpr) ");
}

// excluirdecimo asks only whether this row exists; the value in it is not used.
QString sqlcalculo::totaldodecimo(int tipo) {
    return QString("select calval from cal where calemp=:emp and calcod=:cod and calmac=:mac and calpro=9003 ") +
           (tipo == 5 ? "and calesp=5 " : "and calesp=6 ");
}

// Kind 5 takes kind 6 of the same competence with it, while kind 6 leaves the first instalment in
// place. The statements for the bases and the averages keep the same rule and must change together
// with this one.
QString sqlcalculo::excluircaldecimo(int tipo) {
    return QString("delete from CAL where calemp=:emp and calcod=:cod and calmac=:mac ") +
           (tipo == 5 ? "and calesp in (5, 6) " : "and calesp=6 ");
}

QString sqlcalculo::excluirbasesdecimo(int tipo) {
    return QString("delete from BASEFGTS where funemp=:emp and funcod=:cod and funmac=:mac ") +
           (tipo == 5 ? "and funesp in (5, 6) " : "and funesp=6 ");
}

QString sqlcalculo::excluirmediasdecimo(int tipo) {
    return QString("delete from med where funemp=:emp and funcod=:cod and funmac=:mac ") +
           (tipo == 5 ? "and calesp in (5, 6) " : "and calesp=6 ");
}

// The form for kind 6 reuses :mac and :vpa for dtemse and dtevse, so the caller can bind the same
// names for either kind. Only kind 5 for all workers clears both instalments and needs :mse and
// :vse too.
QString sqlcalculo::limpardecimo(int tipo, bool todos) {
    if (tipo == 5 && todos)
        return "update dte set dtempr=:mac, dtevpr=:vpa, dtemse=:mse, dtevse=:vse where dteemp=:emp and dtecod=:cod "
               "and dteano=:aca";
    if (tipo == 5) return "update dte set dtempr=:mac, dtevpr=:vpa where dteemp=:emp and dtecod=:cod and dteano=:aca";
    return "update dte set dtemse=:mac, dtevse=:vpa where dteemp=:emp and dtecod=:cod and dteano=:aca";
}

QString sqlcalculo::excluirdigitacao() {
    return "delete from dig where digemp=:emp and digmac=:mac and digesp=:esp ";
}

// Neither commits nor looks at the worker's condition; excluirtodososcalculos makes that test
// itself before it deletes.
void excluircalculo(int funcionario, int tipo) {
    executar(sqlcalculo::excluircal(tipo, false), funcionario);
    executar(sqlcalculo::excluirbases(tipo, false), funcionario);
    executar(sqlcalculo::excluirmedias(tipo), funcionario);
    Dataset q(dm->zco);
    q.setSql(sqlcalculo::desmarcarcalculo());
    q.setParam("emp", atual().empresaatual);
    q.setParam("cod", funcionario);
    q.exec();
}

void excluirtodososcalculos(Dataset& funcionarios, int tipo) {
    const QDate competencia = atual().competenciaatual;
    for (funcionarios.first(); !funcionarios.eof(); funcionarios.next()) {
        // A worker blocked here keeps both his results and his marks in fun, and the loop goes on
        // with the next one.
        if (condicaoimpedeexclusao(int(funcionarios.field("funcon").asInteger()), funcionarios.field("resafa").asDate(),
                                   competencia))
            continue;
        const int cod = int(funcionarios.field("funcod").asInteger());
        executar(sqlcalculo::excluircal(tipo, true), cod);
        executar(sqlcalculo::excluirbases(tipo, true), cod);
        executar(sqlcalculo::excluirmedias(tipo), cod);
        Dataset q(dm->zco);
        q.setSql(sqlcalculo::desmarcarcalculo());
        q.setParam("emp", atual().empresaatual);
        q.setParam("cod", cod);
        q.exec();
    }
}

namespace {
void limpardecimo(int funcionario, int tipo, bool todos) {
    Dataset q(dm->zco);
    q.setSql(sqlcalculo::limpardecimo(tipo, todos));
    q.setParam("emp", atual().empresaatual);
    q.setParam("cod", funcionario);
    q.setParam("aca", atual().competenciaatual.year());
    q.setParam("mac", QDate());
    q.setParam("vpa", 0);
    // Must stay the same test as in sqlcalculo::limpardecimo, since that is the one form whose
    // text names these two parameters.
    if (tipo == 5 && todos) {
        q.setParam("mse", QDate());
        q.setParam("vse", 0);
    }
    q.exec();
}

void excluirosdecimos(int funcionario, int tipo, bool todos) {
    executar(sqlcalculo::excluircaldecimo(tipo), funcionario);
    executar(sqlcalculo::excluirbasesdecimo(tipo), funcionario);
    executar(sqlcalculo::excluirmediasdecimo(tipo), funcionario);
    limpardecimo(funcionario, tipo, todos);
}
} // namespace

// Both reasons to refuse are tested before anything is deleted, so a refusal leaves the data as
// they were. The earlier payment is asked first and therefore wins when there is no total either.
// Each query lives in its own block and is gone before the next step begins.
ExclusaoDoDecimo excluirdecimo(int funcionario, int tipo) {
    {
        Dataset q(dm->zco);
        q.setSql(sqlcalculo::decimopagoantes(tipo));
        q.setParam("emp", atual().empresaatual);
        q.setParam("cod", funcionario);
        q.setParam("aca", atual().competenciaatual.year());
        q.setParam("mpr", atual().competenciaatual);
        q.open();
        if (!q.isEmpty()) return ExclusaoDoDecimo::PagoAntes;
    }
    {
        Dataset q(dm->zco);
        q.setSql(sqlcalculo::totaldodecimo(tipo));
        ligar(q, funcionario);
        q.open();
        if (q.isEmpty()) return ExclusaoDoDecimo::SemTotal;
    }
    excluirosdecimos(funcionario, tipo, false);
    return ExclusaoDoDecimo::Excluido;
}

void excluirtodososdecimos(Dataset& funcionarios, int tipo) {
    const QDate competencia = atual().competenciaatual;
    for (funcionarios.first(); !funcionarios.eof(); funcionarios.next()) {
        const int cod = int(funcionarios.field("funcod").asInteger());
        const int condicao = int(funcionarios.field("funcon").asInteger());
        const QDate resafa = funcionarios.field("resafa").asDate();
        if (condicao > 82) continue;
        if (condicao == 82 && resafa.isValid() && primeirodiadomes(resafa) >= competencia) continue;
        Dataset itens(dm->zco);
        // One row is enough, because only its existence matters. Any item of the kind counts here,
        // not just calpro 9003, and a worker without one keeps his dte row unchanged.
        itens.setSql("select first 1 calpro from cal where calemp=:emp and calcod=:cod and calmac=:mac and calesp=:esp");
        ligar(itens, cod);
        itens.setParam("esp", tipo);
        itens.open();
        if (itens.isEmpty()) continue;
        excluirosdecimos(cod, tipo, true);
    }
}

// No worker is named in the condition, so the rows of the whole establishment for the current
// competence and this kind go at once.
void excluirdigitacao(int tipo) {
    Dataset q(dm->zco);
    q.setSql(sqlcalculo::excluirdigitacao());
    q.setParam("emp", atual().empresaatual);
    q.setParam("mac", atual().competenciaatual);
    q.setParam("esp", tipo);
    q.exec();
}

bool abrircontrolececasa(const Dataset& funcionarios) {
    if (!funcionarios.isOpen() || funcionarios.isEmpty()) return false;
    const int tipo = int(funcionarios.field("funtfu").asInteger());
    // Only funtfu 0, 7 and 8 go on; for the others the selected code stays as it was.
    if (tipo != 0 && tipo != 7 && tipo != 8) return false;
    // Set before the module is opened, because abrirModuloDoItem is given the item's name and not
    // the worker.
    atual().codigoselecionado = int(funcionarios.field("funcod").asInteger());
    return abrirModuloDoItem("controlececasa");
}
