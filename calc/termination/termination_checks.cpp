/*
 * Decides whether a worker's termination may be calculated, reading the tables through dm->zco and
 * putting each problem to the user as a message or question. A row loaded by lerficha feeds
 * conferirrescisao, which works on its own copy of the entered data and returns at the first check
 * that fails. The order matters: later date comparisons rely on the notice date having been found
 * valid, and the experience questions at the end may still change the cause. pendenciaesocial and
 * abreoficial depend only on their arguments and the tables, so they can run before any
 * termination data exist.
 */
#include "calc/termination/termination_checks.h"

#include "calc/termination/termination_rules.h"
#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/data/dataset.h"
#include "frame/routines/number_routines.h"
#include "frame/services/messages.h"

namespace {

const char* const titulo = "Cálculo de Rescisão";

// Runs a query just to learn whether it yields at least one row; the column values are ignored.
// Each pair is a parameter name without the colon and its value, so the names must match those in
// the SQL text.
bool achou(const QString& sql, const QList<QPair<QString, QVariant>>& parametros) {
    Dataset q(dm->zco);
    q.setSql(sql);
    for (const auto& p : parametros)
        q.setParam(p.first, p.second);
    q.open();
    return !q.isEmpty();
}

// Leap years come out right because the month length is taken from the date: 10/02/2024 gives
// 29/02/2024.
QDate ultimodiadomes(const QDate& d) {
    return QDate(d.year(), d.month(), d.daysInMonth());
}

QString texto(const QDate& d) {
    return d.toString("dd/MM/yyyy");
}

// A default result already has prosseguir false, so only the focus and the data need filling. The
// data carry whatever adjustments were made before the stop, such as trimmed texts.
ConferenciaDaRescisao parar(const RescisaoInformada& r, const QString& foco) {
    ConferenciaDaRescisao c;
    c.foco = foco;
    c.dados = r;
    return c;
}

} // namespace

// User 1 leaves before any query runs. For the others the order sets which message wins: unsent
// worker events first, then a notice already sent, then a termination event awaiting exclusion.
// The \r marks are line breaks inside the message.
QString pendenciaesocial(int usuario, int empregador, int empresa, int funcionario, int condicao) {
    if (usuario == 1)
        return {};
    if (achou("select codigo1 from esocial "
              "where codigo1=:empreg and codigo2=:funcod and enviado=0 "
              "      and (tabela='S2200' or tabela='S2300' or tabela='S2205' or "
              "           tabela='S2206' or tabela='S2306') ",
              {{"empreg", empregador}, {"funcod", funcionario}}))
        return "Trabalhador Com Evento a Ser Enviado Para o Ambiente do ESocial\r\rPARA CALCULAR A RESCISÃO SERÁ "
               "NECESSÁRIO ENVIAR O(S) EVENTO(S) PENDENTES";
    // The condition is tested first, so avp is queried only for workers in condition 83. It takes
    // an active row already sent (enviado=1), whereas the two esocial queries look for unsent
    // ones.
    if (condicao == 83 && achou("select funcod, enviado from avp "
                                "where empreg=:empreg and funemp=:funemp and funcod=:funcod and ativo=1 and "
                                "enviado=1 ",
                                {{"empreg", empregador}, {"funemp", empresa}, {"funcod", funcionario}}))
        return "Rescisão Já Comunicada ao ESocial, Não Será Possível Recalcular\r\rPARA RECALCULAR SERÁ "
               "NECESSÁRIO EXCLUIR O EVENTO DE ENVIO";
    if (achou("select enviado from esocial "
              "where codigo1=:codigo1 and codigo2=:codigo2  "
              "      and enviado=0 and cadastro=34 "
              "      and (tabela='S2299' or tabela='S2399') ",
              {{"codigo1", empregador}, {"codigo2", funcionario}}))
        return "Rescisão Pendente de Exclusão do Evento S-2299 ou S-2399 \r\rNÃO SERÁ PERMITIDO O RECALCULO ANTES "
               "DA EXCLUSÃO DO EVENTO JUNTO AO E-SOCIAL";
    return {};
}

bool abreoficial(int condicao) {
    return condicao >= 81 && condicao <= 83;
}

// When the worker is not found the result keeps its defaults: zero codes and an invalid admission
// date. Nothing signals this to the caller, so code using the admission date has to allow for an
// invalid one.
FichaDaRescisao lerficha(int empresa, int funcionario) {
    Dataset q(dm->zco);
    q.setSql("select funcon, funtfu, funcat, funsin, funcip, funvim, funex1, funex2, funadc, funadm from fun "
             "where funemp=:emp and funcod=:cod");
    q.setParam("emp", empresa);
    q.setParam("cod", funcionario);
    q.open();
    FichaDaRescisao f;
    if (q.isEmpty())
        return f;
    f.condicao = int(q.field("funcon").asInteger());
    f.tipo = int(q.field("funtfu").asInteger());
    f.categoria = int(q.field("funcat").asInteger());
    f.sindicato = int(q.field("funsin").asInteger());
    f.cipa = int(q.field("funcip").asInteger());
    f.vinculo = int(q.field("funvim").asInteger());
    f.experiencia1 = int(q.field("funex1").asInteger());
    f.experiencia2 = int(q.field("funex2").asInteger());
    f.ajudadecusto = q.field("funadc").asMoney();
    f.admissao = q.field("funadm").asDate();
    return f;
}

// r is taken by value, so the adjustments reach the caller only through the dados of the result.
// Questions let the user go on to the next check, while plain messages followed by parar cannot be
// overridden.
ConferenciaDaRescisao conferirrescisao(const FichaDaRescisao& f, RescisaoInformada r, int funcionario,
                                       bool simulada, int usuario, const QDate& competencia) {
    const int emp = atual().empresaatual;
    const QDate afa = r.ultimodia;
    // A range test on the cause codes, so it depends on the experience causes being numbered
    // together between these two constants. It is computed once, from the cause as entered.
    const bool causaexperiencia = r.causa >= vencimentodispensa && r.causa <= extincaopedido;
    // 1. A dismissed worker is calculated again only by user 1.
    if (f.condicao == 99) {
        // User 1 is only told that the block was lifted; every later check still applies.
        if (usuario != 1)
            return parar(r, {});
        mensagem(titulo, "Supervisor Liberado OK!!!");
    }
    // 2. The eSocial reason.
    r.motivo = r.motivo.trimmed();
    // The text was trimmed just before, so a reason made of blanks counts as missing. A simulation
    // may go without one.
    if (!simulada && r.motivo.isEmpty()) {
        mensagem(titulo, "Informe o Motivo do Desligamento ESocial");
        return parar(r, "resdes");
    }
    // 3. Official only: the next-month limit, union stability, the accident prevention committee.
    if (!simulada) {
        // With competencia 01/03/2024 the limit is 30/04/2024, so a notice on 01/05/2024 stops
        // here. An empty notice date passes for now and is refused further down.
        if (r.aviso.isValid() && r.aviso > ultimodiadomes(competencia.addMonths(1))) {
            mensagem(titulo, "Tenha Calma, Cálculo Permitido Somente Até o Final do Mês Que Vem OK!!");
            return parar(r, "grade");
        }
        Dataset s(dm->zco);
        s.setSql("select sineat, sinead, sineam, sineci, sinesm, sinefe from sin where sinemp=:emp and sincod=:cod ");
        s.setParam("emp", emp);
        s.setParam("cod", f.sindicato);
        s.open();
        // Without a union row none of the stability rules can be evaluated, so they are skipped;
        // the cipa test below does not depend on the union and still runs.
        if (!s.isEmpty()) {
            struct Estabilidade {
                const char* coluna;
                int causa;
                bool sodispensa;
                const char* texto;
            };
            // Each row ties a union column, holding a number of months, to the leave cause
            // (funcau) it protects. sodispensa restricts the rule to the causes justacausa and
            // semjustacausa; the other rows apply whatever the termination cause.
            static const Estabilidade estabilidades[] = {
                {"sineat", 2, false, "Funcionário Com Estabilidade Por Acidente de Trabalho no Período de \r"},
                {"sinesm", 3, false, "Funcionário Com Estabilidade Por Serviço Militar no Período de \r"},
                {"sineam", 4, false, "Funcionário Com Estabilidade Por Auxilio Maternidade no Período de \r"},
                {"sinead", 5, true, "Funcionário Com Estabilidade Por Auxilio Doença no Período de \r"},
            };
            for (const Estabilidade& e : estabilidades) {
                const int meses = int(s.field(e.coluna).asInteger());
                if (meses <= 0 || (e.sodispensa && r.causa != justacausa && r.causa != semjustacausa))
                    continue;
                // The window starts on the first day of a month: a last day of 20/08/2024 with 3
                // months gives 01/05/2024, and a leave that ended on or after that date raises the
                // question. A leave with no return date never satisfies the comparison and is
                // dealt with by a later check.
                const QDate inicio = QDate(afa.year(), afa.month(), 1).addMonths(-meses);
                Dataset l(dm->zco);
                l.setSql("select first 1 funafa, funret from faf where funemp=:emp and funcod=:cod and ativo=1 and "
                         "funcau=:cau and funret>=:fin ");
                l.setParam("emp", emp);
                l.setParam("cod", funcionario);
                l.setParam("cau", e.causa);
                l.setParam("fin", inicio);
                l.open();
                // Agreeing only settles this kind of leave; the loop goes on, so one worker can
                // raise several questions.
                if (!l.isEmpty() &&
                    !confirmarpadraonao(titulo, QString::fromUtf8(e.texto) + texto(l.field("funafa").asDate()) +
                                                    " a " + texto(l.field("funret").asDate()) + "\r" + "\r" +
                                                    "Confirma Prosseguir o Cálculo da Rescisão?"))
                    return parar(r, "grade");
            }
            const int mesesferias = int(s.field("sinefe").asInteger());
            if (mesesferias > 0) {
                // Months count as 30 days here, unlike the calendar months used for leaves: 2
                // months give 60 days, and a latest vacation end of 10/06 moves to 09/08.
                const int dias = mesesferias * 30;
                Dataset v(dm->zco);
                v.setSql("select vkt_incday (max (ferfgo), :qtd) as ferias "
                         "from fergozo where feremp=:emp and fercod=:cod ");
                v.setParam("qtd", dias);
                v.setParam("emp", emp);
                v.setParam("cod", funcionario);
                v.open();
                // An aggregate without grouping returns one row even when the worker has no
                // vacations, so an empty result is not the only sign of that; the date itself must
                // be valid too.
                const QDate ferias = v.isEmpty() ? QDate() : v.field("ferias").asDate();
                if (ferias.isValid() && afa <= ferias) {
                    sinalsonoro(3);
                    if (!confirmarpadraonao(titulo, "Funcionário Com Estabilidade de " + QString::number(dias) +
                                                        " Dias Após Retorno de Férias" + "\r" +
                                                        "E Só Pode Ser Dispensado a Partir de " + texto(ferias) +
                                                        "\r" + "\r" + "Confirma Prosseguir o Cálculo da Rescisão?"))
                        return parar(r, "grade");
                }
            }
        }
        if (f.cipa == 1) {
            mensagem(titulo, "Funcionário Membro da Cipa, Verifique");
            return parar(r, "grade");
        }
    }
    // 4 to 7. Vacation and leave.
    if (achou("select first 1 feripa from fergozo "
              "where feremp=:emp and fercod=:cod and ((ferigo>=:dem) or (ferfgo>=:dem) or "
              "                                       (ferigo>=:afa) or (ferfgo>=:afa)) ",
              {{"emp", emp}, {"cod", funcionario}, {"dem", afa}, {"afa", r.aviso}})) {
        // The query above matches a vacation that starts or ends on or after either the last day
        // worked or the notice date. A notice on 10/05 with a vacation ending on 15/05 therefore
        // stops, in a simulation as well.
        mensagem(titulo, "Funcionário Em Gozo de Férias");
        return parar(r, "grade");
    }
    if (achou("select first 1 feripa from fergozo "
              "where feremp=:emp and fercod=:cod and ferigo>=:dem ",
              {{"emp", emp}, {"cod", funcionario}, {"dem", afa}})) {
        mensagem(titulo, "Funcionário Com Férias Em Data Posterior ao Desligamento");
        return parar(r, "grade");
    }
    {
        // Only the active leave with the latest start is compared. A notice given on the return
        // date itself passes, and a leave without a return date is left to the next check.
        Dataset l(dm->zco);
        l.setSql("select first 1 funret from faf "
                 "where funemp=:emp and funcod=:cod and ativo=1 order by funafa desc ");
        l.setParam("emp", emp);
        l.setParam("cod", funcionario);
        l.open();
        if (!l.isEmpty() && r.aviso.isValid() && !l.field("funret").isNull() &&
            r.aviso < l.field("funret").asDate()) {
            mensagem(titulo, "Verifique Afastamento Com Retorno Dentro do Aviso Prévio");
            return parar(r, "resavp");
        }
    }
    // Looks at every active leave, not just the latest, so an old one left open also blocks the
    // calculation.
    if (achou("select first 1 funemp from faf where funemp=:emp and funcod=:cod and ativo=1 and funret is null ",
              {{"emp", emp}, {"cod", funcionario}})) {
        mensagem(titulo, "Detectado Afastamento Sem Informação de Retorno, Verifique.. ");
        return parar(r, "grade");
    }
    // 8 to 13. The dates.
    if (!r.aviso.isValid()) {
        // From here on r.aviso is a valid date, which the comparisons below take for granted. The
        // checks above that compare it directly test its validity themselves.
        mensagem(titulo, "Informe a Data do Aviso-Prévio");
        return parar(r, "resavp");
    }
    if (f.tipo == 3) {
        // Workers of type 3 always stop here: their termination is printed from a form model
        // without being calculated.
        mensagem(titulo, "Clique No Modelo Desejado Para Imprimir a Rescisão (Sem Cálculo)");
        return parar(r, "grade");
    }
    if (f.admissao.isValid() && r.aviso < f.admissao) {
        mensagem(titulo, "Sem Chance, a Data do Aviso (" + texto(r.aviso) + ") É Anterior a Data de Admissão (" +
                             texto(f.admissao) + ")");
        return parar(r, "resavp");
    }
    if (afa < competencia) {
        mensagem(titulo, "Cálculo Não Permitido. A Data Final é Anterior ao Mês em Cálculo");
        return parar(r, "resavp");
    }
    // A simulation may leave the payment date empty, but a date that is given must pass the next
    // check in both modes.
    if (!simulada && !r.pagamento.isValid()) {
        mensagem(titulo, "Informe a Data do Pagamento da Rescisão");
        return parar(r, "respag");
    }
    if (r.pagamento.isValid() && r.pagamento < competencia) {
        mensagem(titulo, "Cálculo Permitido Somente Para o Mês Corrente e Meses Posteriores");
        return parar(r, "resavp");
    }
    // 14, 15. Notice days and the experience contract.
    if (r.trabalhados > 0 || r.indenizados > 0) {
        // Any notice days, worked or indemnified, contradict a cause from the experience range.
        if (causaexperiencia) {
            mensagem(titulo, "Causa da Rescisão Não Permite Aviso Prévio");
            return parar(r, "resavp");
        }
        // Worked notice is held to the month of competencia, tighter than the next-month limit of
        // the official mode. With competencia 01/03/2024, a notice on 05/04/2024 is refused if it
        // has worked days but can go on if it is wholly indemnified.
        if (r.trabalhados > 0 && r.aviso > ultimodiadomes(competencia)) {
            mensagem(titulo, "Disponível Somente no Mês de Inicio do Aviso Prévio Trabalhado");
            return parar(r, "grade");
        }
    }
    // The admission day is day one, hence the minus 1. Admission on 01/03/2024 with 45 + 45 days
    // gives 14/04/2024 and 29/05/2024. With no second period both dates coincide, and with no
    // first period e1 falls on the day before admission, which is why the tests below also require
    // experiencia1 above zero.
    const QDate e1 = f.admissao.addDays(f.experiencia1 - 1);
    const QDate e2 = f.admissao.addDays(f.experiencia1 + f.experiencia2 - 1);
    if (causaexperiencia && f.experiencia1 > 0 && r.aviso > e2 &&
        !confirmarpadraonao(titulo, "Motivo de Desligamento Inválido\r\rDeseja Prosseguir Com o Cálculo Assim Mesmo?"))
        return parar(r, "rescau");
    // 16, 17. The vacation control.
    if (!achou("select feremp from fer where feremp=:emp and fercod=:cod order by feripa desc ",
               {{"emp", emp}, {"cod", funcionario}})) {
        mensagem(titulo, "Verifique Período(s) Inexistente(s) no Controle de Férias do Funcionário");
        return parar(r, {});
    }
    {
        Dataset g(dm->zco);
        g.setSql("select cfrmac, ferfgo from fergozo where feremp=:emp and fercod=:cod order by feripa desc ");
        g.setParam("emp", emp);
        g.setParam("cod", funcionario);
        g.open();
        for (g.first(); !g.eof(); g.next())
            if (!g.field("cfrmac").isNull() && g.field("cfrmac").asDate() >= competencia &&
                r.aviso <= g.field("ferfgo").asDate()) {
                mensagem(titulo, "Aviso Prévio Permitido Somente Após o Retorno das Férias");
                return parar(r, "resavp");
            }
    }
    // 18. The legal notice.
    const int legal = avisolegal(f.admissao, r.aviso, r.causa);
    // Only the sum is compared with the legal days: for 33 days, 10 worked plus 23 indemnified
    // pass, while 30 plus 0 raises the question. A result of zero from avisolegal turns the check
    // off. On refusal the focus goes to the indemnified days when none were worked, otherwise to
    // the worked days.
    if (legal > 0 && r.trabalhados + r.indenizados != legal &&
        !confirmar(titulo, perguntaavisolegal(r.trabalhados + r.indenizados, legal)))
        return parar(r, r.trabalhados == 0 ? "resapi" : "resapt");
    // 19. A vacation calculated in a later month.
    if (achou("select first 1 calemp from cal where calemp=:emp and calcod=:cod and calmac>:mac and calesp=3 ",
              {{"emp", emp}, {"cod", funcionario}, {"mac", competencia}})) {
        // Only a month strictly after competencia blocks; a vacation calculated in the same month
        // does not.
        mensagem(titulo, "Encontrado Cálculo de Férias Subsequente ao Mês em Cálculo\r\rNÃO SERÁ POSSÍVEL EFETUAR O "
                         "CÁLCULO DA RESCISÃO");
        return parar(r, "grade");
    }
    // 20. Death certificate.
    r.processo = r.processo.trimmed();
    r.certidao = r.certidao.trimmed();
    if (!simulada && r.causa == falecimento && r.certidao.isEmpty()) {
        mensagem(titulo, "Obrigatorio o Preenchimento do Nº da Certidão de Óbito");
        return parar(r, "resnco");
    }
    // 21. The establishment's extra warning on the cost allowance.
    if (atual().alertarescisao && f.ajudadecusto > Money())
        mensagem(titulo, "FUNCIONÁRIO TEM AJUDA DE CUSTOS NO VALOR DE R$ " +
                             f.ajudadecusto.format(",0.00").rightJustified(10, ' '));
    // 22. Causes without the FGTS balance or the previous month's FGTS.
    if (r.causa == vencimentodispensa || r.causa == vencimentopedido || r.causa == extincaopedido)
        r.saldofgts = Money();
    // The two lists differ on purpose of cause: vencimentodispensa loses only the balance,
    // justacausa only the previous month, and extincaopedido both. This precedes the question
    // about a missing balance, which reads the value left here.
    if (r.causa == justacausa || r.causa == pedidojustacausa || r.causa == falecimento || r.causa == extincaopedido)
        r.fgtsmesanterior = 0;
    // 26, 27. The month's data of the last day worked (a month without them is loaded by the run):
    // the article 9 indemnity when the projected notice ends in the 30 days before the union's
    // date-base month, and a worker without any salary.
    {
        Dataset d(dm->zco);
        d.setSql("select dmesca, dmespm, dmesdm, sindis from dme where dmeemp=:emp and dmecod=:cod and dmemac=:mac ");
        d.setParam("emp", emp);
        d.setParam("cod", funcionario);
        d.setParam("mac", QDate(afa.year(), afa.month(), 1));
        d.open();
        if (!d.isEmpty()) {
            const int base = int(d.field("sindis").asInteger());
            // The 1 to 12 range keeps the date construction below valid, so a union with no
            // date-base month skips the question.
            if (r.causa == semjustacausa && r.artigo9 == 1 && base >= 1 && base <= 12) {
                // Finds the first day of the next date-base month, then steps back one month. For
                // base 5 and a last day of 20/03/2024, limite becomes 01/05/2024, then 01/04/2024,
                // and fim is 30/04/2024. Thirty indemnified days project to 19/04/2024, inside the
                // window, so the question appears.
                QDate limite = base == 12 ? QDate(afa.year() + 1, 1, 1) : QDate(afa.year(), base + 1, 1);
                limite = limite.addMonths(-1);
                // Once the date-base month has begun, the next one is a year away: base 5 with a
                // last day of 10/06/2024 uses 01/05/2025. The first day of that month itself still
                // counts for the current year.
                if (afa > limite)
                    limite = limite.addMonths(12);
                limite = limite.addMonths(-1);
                const QDate fim = ultimodiadomes(limite);
                const QDate projetado = afa.addDays(r.indenizados);
                // Both ends are included, making exactly 30 days; in a month of 31 days the window
                // begins on day 2.
                if (projetado >= fim.addDays(-29) && projetado <= fim &&
                    !confirmarpadraonao(titulo, "Confirma o Pagamento da Indenização do Artigo 9º?"))
                    return parar(r, {});
            }
            // One positive amount among the three is enough to go on. A simulation is stopped as
            // well.
            if (d.field("dmesca").asMoney() <= Money() && d.field("dmespm").asMoney() <= Money() &&
                d.field("dmesdm").asMoney() <= Money()) {
                mensagem(titulo, "Não Foram Localizados Quaisquer Valores Salariais do Trabalhador");
                return parar(r, "resavp");
            }
        }
    }
    // 28. The FGTS balance for the guide.
    if (!simulada && f.condicao != 95 && r.saldofgts == Money() &&
        ((r.causa == semjustacausa && f.categoria != 7) || r.causa == extincaodispensa) &&
        f.admissao < QDate(afa.year(), afa.month(), 1) &&
        !confirmar(titulo, "Saldo do Fgts Não Informado - A Grrf Não Será Gerada Corretamente.\r\rConfirma Prosseguir "
                           "Assim Mesmo?"))
        return parar(r, "ressfg");
    // 29. Experience contracts.
    if (!simulada && causaexperiencia) {
        // Both the admission day and the last day count: 01/03/2024 to 29/05/2024 is 90 days and
        // passes, and one day more asks.
        const qint64 dias = f.admissao.daysTo(afa) + 1;
        if (dias > 90 && !confirmar(titulo, "Funcionário Com + de 90 Dias de Trabalho, Prosseguir Assim Mesmo?"))
            return parar(r, "rescau");
        if (f.experiencia1 > 0) {
            const bool temporario = f.vinculo == 7;
            // Leaving exactly on the end of either period means the contract ran its term, so an
            // early-ending cause (extincao) is questioned here. The opposite mismatch is handled
            // in the branches for other dates.
            if (afa == e1 || afa == e2) {
                if (temporario) {
                    if (!confirmarpadraonao(titulo, "O Trabalhador É Temporário - Término da Experiência Incorreto\r\r"
                                                    "Deseja Prosseguir Com Cálculo Definido Como TÉRMINO DE "
                                                    "EXPERIÊNCIA?"))
                        return parar(r, "resavp");
                } else if (r.causa == extincaodispensa || r.causa == extincaopedido) {
                    // Subtracting 2 relies on each extincao code lying two above its vencimento
                    // counterpart, so renumbering the causes would break it. Declining keeps the
                    // cause as entered; the second question then decides whether to go on at all.
                    if (confirmar(titulo, "Motivo do Desligamento Incorreto - Deseja Atualização do Motivo?"))
                        r.causa -= 2;
                    if (!confirmar(titulo, "Confirma Prosseguir o Cálculo Com os Dados Informados?"))
                        return parar(r, "resavp");
                }
                r.finalexperiencia1 = afa == e1;
                // With no second period e2 equals e1, so the test on experiencia2 keeps that case
                // marked as the end of the first period.
                if (f.experiencia2 > 0 && afa == e2) {
                    r.finalexperiencia2 = true;
                    r.finalexperiencia1 = false;
                }
            } else if (temporario) {
                // For a temporary worker who leaves on another date, agreeing changes neither the
                // cause nor the experience flags.
                if (!confirmarpadraonao(titulo, "Término da Experiência Incorreto, Prosseguir o Cálculo Assim Mesmo?"))
                    return parar(r, "resavp");
            } else if (r.causa == vencimentodispensa || r.causa == vencimentopedido) {
                // The reverse move: a cause claiming the term was completed, with a last day on
                // neither end date, goes up by 2 to its early-ending counterpart if the user
                // agrees.
                if (confirmar(titulo, "Motivo do Desligamento Incorreto - Deseja Atualização do Motivo?"))
                    r.causa += 2;
                if (!confirmar(titulo, "Confirma Prosseguir o Cálculo Com os Dados Informados?"))
                    return parar(r, "resavp");
            }
        }
    }
    // Filled in for every cause that gets this far, not only the experience ones, so the flags and
    // not these dates tell whether the contract ended on its term.
    r.fimexperiencia1 = e1;
    r.fimexperiencia2 = e2;
    // The only exit with prosseguir true; foco stays empty because no control needs attention.
    ConferenciaDaRescisao c;
    c.prosseguir = true;
    c.dados = r;
    return c;
}
