#include "esocial/generation/periodic_event_builders.h"

#include "esocial/generation/exclusion_event_builder.h"
#include "esocial/generation/periodic_send_state.h"
#include "esocial/generation/register_event_builders.h"
#include "esocial/writer/events/periodic/payments_event.h"
#include "esocial/writer/events/periodic/remuneration_event.h"
#include "esocial/writer/events/periodic/rpps_remuneration_event.h"
#include "frame/data/dataset.h"

#include <QMap>

#include <algorithm>
#include <functional>
#include <optional>

namespace {

const QString formatodacompetencia = QStringLiteral("yyyy-MM");

QString competenciadolote(const QDate& mes) {
    return mes.toString(QStringLiteral("MM/yyyy"));
}

// The establishment's inscription kind (emp.emptip: 0 CNPJ, 1 CNO, 2 CAEPF).
tpTpInsc inscricaodoestabelecimento(int emptip) {
    if (emptip == 1) return tiCNO;
    if (emptip == 2) return tiCAEPF;
    return tiCNPJ;
}

// One record (establishment and code) of the worker with the calculation of the kind in the month.
struct RegistroCalculado {
    int funemp = 0;
    int funcod = 0;
    int categoria = 0;
    QString matricula; // the registration number, else the code; none without a bond of employment
    QString lotacao;
    tpTpInsc tpinsc = tiCNPJ;
    QString inscricao;
    QString pis;
    int indresbr = 1;
    int previdencia = 0;         // funrpp: 0 the general regime, 1 a proper one
    int condicao = 0;            // funcon: 83 a termination under way
    QDate pagamentorescisao;     // respag, the termination's payment
    QDate pagamentocomplementar; // resprc, a complementary termination's
};

const char* const colunasdoregistro =
    "select a.funemp, a.funcod, eso_categoria(a.cateso) as categoria, a.lotacao, a.funpis, a.indresbr, "
    "a.funmat, a.funrpp, a.funcon, a.respag, a.resprc, b.emptip, b.empcgc ";

// The records of a query over colunasdoregistro.
QList<RegistroCalculado> lerregistros(Dataset& q) {
    q.open();
    QList<RegistroCalculado> registros;
    for (q.first(); !q.eof(); q.next()) {
        RegistroCalculado r;
        r.funemp = int(q.field("funemp").asInteger());
        r.funcod = int(q.field("funcod").asInteger());
        r.categoria = int(q.field("categoria").asInteger());
        r.lotacao = q.field("lotacao").asString().trimmed();
        // The registration S-2200 sent: only a bond of employment (101 to 199) has one.
        if (r.categoria >= 101 && r.categoria <= 199) {
            r.matricula = q.field("funmat").asString().trimmed();
            if (r.matricula.isEmpty()) r.matricula = QString::number(r.funcod);
        }
        r.tpinsc = inscricaodoestabelecimento(int(q.field("emptip").asInteger()));
        r.inscricao = digitos(q.field("empcgc").asString());
        r.pis = digitos(q.field("funpis").asString());
        r.indresbr = int(q.field("indresbr").asInteger());
        r.previdencia = int(q.field("funrpp").asInteger());
        r.condicao = int(q.field("funcon").asInteger());
        r.pagamentorescisao = q.field("respag").asDate();
        r.pagamentocomplementar = q.field("resprc").asDate();
        registros << r;
    }
    return registros;
}

// The worker's records of the employer and CPF that hold a calculation of the kind (calesp) in the
// month, of the regime (funrpp; -1 either), in the order of establishment and code.
QList<RegistroCalculado> registroscalculados(Connection& c, int emprega, const ChavePeriodica& chave,
                                             int calesp, int previdencia) {
    Dataset q(c);
    q.sql()
        .add(colunasdoregistro)
        .add("from fun a join emp b on (b.empcod=a.funemp) ")
        .add("where a.empreg=:emprega and a.funcpf=:funcpf and a.ativo=1 and (a.funrpp=:previdencia or "
             ":previdencia<0) ")
        .add("  and exists (select 1 from cal c where c.calemp=a.funemp and c.calcod=a.funcod ")
        .add("              and c.calmac=:meseano and c.calesp=:calesp) ")
        .add("order by a.funemp, a.funcod ");
    q.setParam("emprega", emprega);
    q.setParam("funcpf", chave.cpf);
    q.setParam("previdencia", previdencia);
    q.setParam("meseano", chave.competencia);
    q.setParam("calesp", calesp);
    return lerregistros(q);
}

// The message of a record that cannot be declared, empty when it can.
QString faltadoregistro(const RegistroCalculado& r, bool comlotacao) {
    const QString quem = QStringLiteral("%1/%2").arg(r.funemp).arg(r.funcod);
    if (r.categoria == 0) return QStringLiteral("Registro %1 Sem Categoria do eSocial").arg(quem);
    if (comlotacao && r.lotacao.isEmpty())
        return QStringLiteral("Registro %1 Sem Lotação Tributária").arg(quem);
    if (r.inscricao.isEmpty()) return QStringLiteral("Estabelecimento %1 Sem Inscrição").arg(r.funemp);
    return {};
}

// The sent event of the row's kind for the worker's month: its receipt (empty when the record holds
// none), nothing when none was sent.
std::optional<QString> recibodoenviado(Connection& c, const LinhaDeEvento& linha,
                                       const ChavePeriodica& chave) {
    const QString tabela = tabeladoestadoperiodico(linha.tabela);
    Dataset q(c);
    q.sql()
        .add(QStringLiteral("select recibo from %1 ").arg(tabela))
        .add("where empreg=:emprega and funcpf=:funcpf and funmac=:meseano and ativo=1 and enviado=1 ");
    q.setParam("emprega", linha.emprega);
    q.setParam("funcpf", chave.cpf);
    q.setParam("meseano", chave.competencia);
    q.open();
    std::optional<QString> recibo;
    if (!q.isEmpty()) recibo = q.field("recibo").asString().trimmed();
    return recibo;
}

void preencherperiodo(TIdeEvento3& ide, const ChavePeriodica& chave) {
    ide.indRetif = ireOriginal;
    ide.IndApuracao = iapuMensal;
    ide.perApur = chave.competencia.toString(formatodacompetencia);
}

// The items of the record's monthly calculation (calesp 1) as it stored them, those S-1010 declares (up
// to 9002), by their codes; false with the message when there is none.
bool preencheritens(Connection& c, const LinhaDeEvento& linha, const ChavePeriodica& chave,
                    const RegistroCalculado& r, TRubricaCollection& itens, QString& erro) {
    Dataset q(c);
    q.sql()
        .add("select calpro, sum(calval) as valor from cal ")
        .add("where calemp=:funemp and calcod=:funcod and calmac=:meseano and calesp=1 and calpro<=9002 ")
        .add("group by calpro having sum(calval)<>0 order by calpro ");
    q.setParam("funemp", r.funemp);
    q.setParam("funcod", r.funcod);
    q.setParam("meseano", chave.competencia);
    q.open();
    for (q.first(); !q.eof(); q.next()) {
        TRubricaCollectionItem& item = itens.Add();
        item.codRubr = QString::number(q.field("calpro").asInteger());
        item.ideTabRubr = tabeladerubricas(linha.emprega);
        item.vrRubr = DecimalExato(q.field("valor").asMoney());
    }
    if (itens.Count() > 0) return true;
    erro = QStringLiteral("Registro %1/%2 Sem Itens Calculados em %3")
               .arg(r.funemp)
               .arg(r.funcod)
               .arg(competenciadolote(chave.competencia));
    return false;
}

// The records of a remuneration (S-1200, S-1202) of the month, with the message of why there are none or
// of the first that cannot be declared.
QList<RegistroCalculado> registrosdaremuneracao(Connection& c, const LinhaDeEvento& linha,
                                                const ChavePeriodica& chave, int previdencia, QString& erro) {
    if (const std::optional<QString> enviado = recibodoenviado(c, linha, chave)) {
        erro = QStringLiteral("S-%1 de %2 Já Enviado (Recibo %3): Exclua-o Antes de Enviar de Novo")
                   .arg(linha.tabela.mid(1), competenciadolote(chave.competencia), *enviado);
        return {};
    }
    const QList<RegistroCalculado> registros = registroscalculados(c, linha.emprega, chave, 1, previdencia);
    if (registros.isEmpty())
        erro = QStringLiteral("Sem Cálculo Mensal de %1 Para Este Trabalhador")
                   .arg(competenciadolote(chave.competencia));
    for (const RegistroCalculado& r : registros) {
        erro = faltadoregistro(r, previdencia == 0);
        if (!erro.isEmpty()) return {};
    }
    return registros;
}

// A remuneration event (S-1200, S-1202) from the monthly calculation: the worker's records of the regime
// (rpps 0 the general, 1 a proper one), each a statement that `demonstrativo` lays out and whose items it
// returns to be filled.
template <typename Evento, typename Demonstrativo>
EventoMontado montarremuneracao(Connection& c, TVkteSocial& componente, const LinhaDeEvento& linha,
                                const ChavePeriodica& chave, int rpps, Demonstrativo demonstrativo) {
    EventoMontado montado;
    montado.tabela = tabeladoestadoperiodico(linha.tabela);
    const QList<RegistroCalculado> registros = registrosdaremuneracao(c, linha, chave, rpps, montado.erro);
    if (registros.isEmpty()) return montado;
    Evento e(componente);
    preencheridentificacao(componente, linha, e.ideEvento, e.ideEmpregador);
    preencherperiodo(e.ideEvento, chave);
    e.ideTrabalhador.cpfTrab = chave.cpf;
    e.ideTrabalhador.nisTrab = registros.first().pis;
    for (const RegistroCalculado& r : registros) {
        auto& itens = demonstrativo(e, r);
        if (!preencheritens(c, linha, chave, r, itens, montado.erro)) return montado;
    }
    gerar(e, montado);
    return montado;
}

// S-1200: one statement per record of the worker, with its establishment, lotation, category and
// registration.
EventoMontado montars1200(Connection& c, TVkteSocial& componente, const LinhaDeEvento& linha,
                          const ChavePeriodica& chave) {
    return montarremuneracao<TEvtRemun>(c, componente, linha, chave, 0,
                                        [](TEvtRemun& e, const RegistroCalculado& r) -> auto& {
        s1200::TDMDevCollectionItem& dm = e.dmDev.Add();
        dm.ideDmDev = identificacaododemonstrativo(1, r.funemp, r.funcod);
        dm.codCateg = r.categoria;
        s1200::TIdeEstabLotCollectionItem& lotacao = dm.infoPerApur().ideEstabLot.Add();
        lotacao.tpInsc = r.tpinsc;
        lotacao.nrInsc = r.inscricao;
        lotacao.codLotacao = r.lotacao;
        s1200::TRemunPer1200CollectionItem& remuneracao = lotacao.remunPerApur.Add();
        remuneracao.matricula = r.matricula;
        return remuneracao.itensRemun;
    });
}

// S-1202 of a public servant (funrpp 1): one statement per record, by its establishment, registration
// and category; a proper regime has no lotation.
EventoMontado montars1202(Connection& c, TVkteSocial& componente, const LinhaDeEvento& linha,
                          const ChavePeriodica& chave) {
    return montarremuneracao<TEvtRemunRPPS>(c, componente, linha, chave, 1,
                                            [](TEvtRemunRPPS& e, const RegistroCalculado& r) -> auto& {
        s1202::TDMDevCollectionItem& dm = e.dmDev.Add();
        dm.ideDmDev = identificacaododemonstrativo(1, r.funemp, r.funcod);
        s1202::TIdeEstabCollectionItem& estabelecimento = dm.infoPerApur().ideEstab.Add();
        estabelecimento.tpInsc = r.tpinsc;
        estabelecimento.nrInsc = r.inscricao;
        s1202::TRemunPer1202CollectionItem& remuneracao = estabelecimento.remunPerApur.Add();
        remuneracao.matricula = r.matricula;
        remuneracao.codCateg = r.categoria;
        return remuneracao.itensRemun;
    });
}

// The calendar's payment days (calend) that fall in the month, by the kind of calculation paid (0 the
// monthly payroll, 2 and 3 the 13th salary's instalments): the competence paid and the day; a later
// competence paid in the month replaces an earlier one.
struct DiaDePagamento {
    QDate competencia;
    QDate data;
};
QMap<int, DiaDePagamento> diasdopagamento(Connection& c, int emprega, const ChavePeriodica& chave) {
    Dataset q(c);
    q.sql()
        .add("select calculo, meseano, datapag from calend ")
        .add("where empreg=:emprega and calculo in (0, 2, 3) and datapag between :inicio and :fim ")
        .add("order by meseano ");
    q.setParam("emprega", emprega);
    q.setParam("inicio", chave.competencia);
    q.setParam("fim", chave.competencia.addMonths(1).addDays(-1));
    q.open();
    QMap<int, DiaDePagamento> dias;
    for (q.first(); !q.eof(); q.next()) {
        const QDate mes = q.field("meseano").asDate();
        dias[int(q.field("calculo").asInteger())] = {QDate(mes.year(), mes.month(), 1),
                                                     q.field("datapag").asDate()};
    }
    return dias;
}

// The sum of an item of the record's calculation of the kind in the month.
Money valorcalculado(Connection& c, const RegistroCalculado& r, const QDate& mes, int calesp, int item) {
    Dataset q(c);
    q.sql()
        .add("select coalesce(sum(calval), 0) as valor from cal ")
        .add("where calemp=:funemp and calcod=:funcod and calmac=:meseano and calesp=:calesp and "
             "calpro=:item ");
    q.setParam("funemp", r.funemp);
    q.setParam("funcod", r.funcod);
    q.setParam("meseano", mes);
    q.setParam("calesp", calesp);
    q.setParam("item", item);
    q.open();
    const Money valor = q.field("valor").asMoney();
    return valor;
}

// The deduction for dependants of the record's month (dme.dmedir).
Money deducaodedependentes(Connection& c, const RegistroCalculado& r, const QDate& mes) {
    Dataset q(c);
    q.setSql("select max(dmedir) as dependentes from dme where dmeemp=:funemp and dmecod=:funcod and "
             "dmemac=:meseano ");
    q.setParam("funemp", r.funemp);
    q.setParam("funcod", r.funcod);
    q.setParam("meseano", mes);
    q.open();
    const Money dependentes = q.field("dependentes").asMoney();
    return dependentes;
}

// The month of the record's newest termination calculation (calesp 4) up to the competence; invalid
// when it has none.
QDate mesdarescisao(Connection& c, const RegistroCalculado& r, const ChavePeriodica& chave) {
    Dataset q(c);
    q.sql()
        .add("select max(calmac) as mes from cal ")
        .add("where calemp=:funemp and calcod=:funcod and calesp=4 and calmac<=:meseano ");
    q.setParam("funemp", r.funemp);
    q.setParam("funcod", r.funcod);
    q.setParam("meseano", chave.competencia);
    q.open();
    const QDate mes = q.field("mes").asDate();
    return mes;
}

// The worker's live records whose termination under way (funcon 83) is paid in the month, or whose
// complementary termination is.
QList<RegistroCalculado> registrosderescisao(Connection& c, int emprega, const ChavePeriodica& chave) {
    Dataset q(c);
    q.sql()
        .add(colunasdoregistro)
        .add("from fun a join emp b on (b.empcod=a.funemp) ")
        .add("where a.empreg=:emprega and a.funcpf=:funcpf and a.ativo=1 ")
        .add("  and ((a.funcon=83 and a.respag between :inicio and :fim) or a.resprc between :inicio and "
             ":fim) ")
        .add("order by a.funemp, a.funcod ");
    q.setParam("emprega", emprega);
    q.setParam("funcpf", chave.cpf);
    q.setParam("inicio", chave.competencia);
    q.setParam("fim", chave.competencia.addMonths(1).addDays(-1));
    return lerregistros(q);
}

// One payment of the month: its day and kind, the statement paid (as the remuneration or the
// termination event declared it), its competence and the net.
struct PagamentoDoMes {
    QDate data;
    tpTpPgto tipo = tpPgtoRemun1200;
    int indresbr = 1;
    QString perref;
    QString idedmdev;
    Money liquido;
};

// The payment of a remuneration (S-1200, or S-1202 for a proper regime) of the record's calculation.
PagamentoDoMes pagamentoderemuneracao(const RegistroCalculado& r, const DiaDePagamento& dia, int calesp,
                                      const Money& liquido) {
    return {dia.data,
            r.previdencia == 1 ? tpPgtoRemun1202 : tpPgtoRemun1200,
            r.indresbr,
            dia.competencia.toString(formatodacompetencia),
            identificacaododemonstrativo(calesp, r.funemp, r.funcod),
            liquido};
}

// The payment of a termination: of S-2299 for a bond of employment (101 to 199), else of S-2399.
PagamentoDoMes pagamentoderescisao(const RegistroCalculado& r, const QDate& data, const QDate& mes,
                                   int calesp, const Money& liquido) {
    const bool vinculo = r.categoria >= 101 && r.categoria <= 199;
    return {data,
            vinculo ? tpPgtoResc2299 : tpPgtoResc2399,
            r.indresbr,
            mes.toString(formatodacompetencia),
            identificacaododemonstrativo(calesp, r.funemp, r.funcod),
            liquido};
}

// S-1210 of what the worker was paid in the month, each payment on its day: the monthly payroll and the
// 13th salary's instalments on the calendar's day (calend 0, 2, 3) with the net (item 9005) of the
// competence paid; a termination under way (funcon 83) paid on its payment day (respag) with the net its
// calculation recorded paid (item 5014), in place of the payroll of the termination's month, which
// copies its items; a complementary termination on its day (resprc) with its net (9005). Each detail
// names the statement the remuneration or the termination event declared; the payments of one day and
// kind go together. The dependants' deduction of income tax when the month has one.
EventoMontado montars1210(Connection& c, TVkteSocial& componente, const LinhaDeEvento& linha,
                          const ChavePeriodica& chave) {
    EventoMontado montado;
    montado.tabela = tabeladoestadoperiodico(linha.tabela);
    if (const std::optional<QString> enviado = recibodoenviado(c, linha, chave)) {
        montado.erro = QStringLiteral("S-1210 de %1 Já Enviado (Recibo %2): Exclua-o Antes de Enviar de Novo")
                           .arg(competenciadolote(chave.competencia), *enviado);
        return montado;
    }
    const QMap<int, DiaDePagamento> dias = diasdopagamento(c, linha.emprega, chave);
    QList<PagamentoDoMes> pagamentos;
    Money deducao;

    // The terminations under way paid in the month, by record, with the month of their calculation.
    QList<std::pair<RegistroCalculado, QDate>> rescisoes;
    QList<RegistroCalculado> complementares;
    const QDate fimdomes = chave.competencia.addMonths(1).addDays(-1);
    for (const RegistroCalculado& r : registrosderescisao(c, linha.emprega, chave)) {
        if (r.condicao == 83 && r.pagamentorescisao >= chave.competencia && r.pagamentorescisao <= fimdomes) {
            const QDate mes = mesdarescisao(c, r, chave);
            if (!mes.isValid()) {
                montado.erro = QStringLiteral("Registro %1/%2 Sem o Cálculo da Rescisão Paga em %3")
                                   .arg(r.funemp)
                                   .arg(r.funcod)
                                   .arg(r.pagamentorescisao.toString(QStringLiteral("dd/MM/yyyy")));
                return montado;
            }
            rescisoes << std::pair{r, mes};
        }
        if (r.pagamentocomplementar >= chave.competencia && r.pagamentocomplementar <= fimdomes)
            complementares << r;
    }
    // The payroll of the termination's month carries a copy of the termination's items: it is paid as
    // the termination, never twice.
    auto copiadarescisao = [&](const RegistroCalculado& r, const QDate& competencia) {
        return std::any_of(
            rescisoes.begin(), rescisoes.end(), [&](const std::pair<RegistroCalculado, QDate>& x) {
                return x.first.funemp == r.funemp && x.first.funcod == r.funcod && x.second == competencia;
            });
    };
    const bool mensal = dias.contains(0);
    const ChavePeriodica dopago{chave.cpf, mensal ? dias[0].competencia : QDate()};
    if (mensal)
        for (const RegistroCalculado& r : registroscalculados(c, linha.emprega, dopago, 1, -1)) {
            const Money dependentes = deducaodedependentes(c, r, chave.competencia);
            if (dependentes > deducao) deducao = dependentes;
            if (copiadarescisao(r, dopago.competencia)) continue;
            pagamentos << pagamentoderemuneracao(r, dias[0], 1,
                                                 valorcalculado(c, r, dopago.competencia, 1, 9005));
        }
    // The 13th salary's instalments: the first (calesp 5) and the second (calesp 6), each with a net.
    for (const auto& [calculo, calesp] : {std::pair{2, 5}, std::pair{3, 6}}) {
        if (!dias.contains(calculo)) continue;
        const DiaDePagamento dia = dias[calculo];
        for (const RegistroCalculado& r :
             registroscalculados(c, linha.emprega, {chave.cpf, dia.competencia}, calesp, -1)) {
            const Money liquido = valorcalculado(c, r, dia.competencia, calesp, 9005);
            if (liquido > Money()) pagamentos << pagamentoderemuneracao(r, dia, calesp, liquido);
        }
    }
    for (const auto& [r, mes] : rescisoes)
        pagamentos << pagamentoderescisao(r, r.pagamentorescisao, mes, 4, valorcalculado(c, r, mes, 4, 5014));
    for (const RegistroCalculado& r : complementares) {
        const Money liquido = valorcalculado(c, r, chave.competencia, 7, 9005);
        if (liquido > Money())
            pagamentos << pagamentoderescisao(r, r.pagamentocomplementar, chave.competencia, 7, liquido);
    }
    if (pagamentos.isEmpty()) {
        montado.erro = !mensal ? QStringLiteral("Calendário de Pagamentos Sem a Folha Mensal Paga em %1")
                                     .arg(competenciadolote(chave.competencia))
                               : QStringLiteral("Sem Cálculo Mensal de %1 Para Este Trabalhador")
                                     .arg(competenciadolote(dopago.competencia));
        return montado;
    }

    TEvtPgtos e(componente);
    preencheridentificacao(componente, linha, e.IdeEvento, e.IdeEmpregador);
    preencherperiodo(e.IdeEvento, chave);
    e.IdeBenef.CpfBenef = chave.cpf;
    QList<std::pair<const PagamentoDoMes*, s1210::TInfoPgtoItem*>> grupos;
    for (const PagamentoDoMes& p : pagamentos) {
        s1210::TInfoPgtoItem* grupo = nullptr;
        for (const auto& [primeiro, item] : grupos)
            if (primeiro->data == p.data && primeiro->tipo == p.tipo && primeiro->indresbr == p.indresbr)
                grupo = item;
        if (!grupo) {
            grupo = &e.IdeBenef.InfoPgto.Add();
            grupo->DtPgto = p.data;
            grupo->TpPgto = p.tipo;
            grupo->IndResBr = p.indresbr == 1 ? tpSim : tpNao;
            grupos << std::pair{&p, grupo};
        }
        s1210::TdetPgtoFlItem& detalhe = grupo->detPgtoFl().Add();
        detalhe.perRef = p.perref;
        detalhe.ideDmDev = p.idedmdev;
        detalhe.indPagtoTt = tpSim;
        detalhe.vrLiq = DecimalExato(p.liquido);
    }
    if (deducao > Money()) e.IdeBenef.deps().vrDedDep = DecimalExato(deducao);
    gerar(e, montado);
    return montado;
}

// S-3000 of the row's event sent in the month, by the receipt its record keeps.
EventoMontado montars3000(Connection& c, TVkteSocial& componente, const LinhaDeEvento& linha,
                          const ChavePeriodica& chave) {
    EventoAExcluir excluido;
    excluido.tipo = linha.tabela;
    excluido.recibo = recibodoenviado(c, linha, chave).value_or(QString());
    excluido.cpf = chave.cpf;
    excluido.competencia = chave.competencia;
    if (!excluido.recibo.isEmpty()) {
        Dataset q(c);
        q.sql()
            .add("select first 1 funpis from fun where empreg=:emprega and funcpf=:funcpf and ativo=1 ")
            .add("order by funemp, funcod ");
        q.setParam("emprega", linha.emprega);
        q.setParam("funcpf", chave.cpf);
        q.open();
        if (!q.isEmpty()) excluido.pis = q.field("funpis").asString();
    }
    EventoMontado montado = montarexclusao(componente, linha, excluido);
    montado.tabela = tabeladoestadoperiodico(linha.tabela);
    return montado;
}

using Montador =
    std::function<EventoMontado(Connection&, TVkteSocial&, const LinhaDeEvento&, const ChavePeriodica&)>;

struct MontadorPeriodico {
    const char* tabela;
    Montador montar;
};

const MontadorPeriodico montadoresperiodicos[] = {
    {"S1200", montars1200},
    {"S1202", montars1202},
    {"S1210", montars1210},
    {"S1250", montars1250},
    {"S1260", montars1260},
    {"S1270", montars1270},
    {"S1280", montars1280},
    {"S1300", montars1300},
};

const MontadorPeriodico* montadordo(const QString& tabela) {
    for (const MontadorPeriodico& m : montadoresperiodicos)
        if (tabela == QLatin1String(m.tabela)) return &m;
    return nullptr;
}

} // namespace

QString chaveperiodica(const QString& cpf, const QDate& competencia) {
    return cpf.trimmed() + u'/' + competencia.toString(formatodacompetencia);
}

ChavePeriodica lerchaveperiodica(const QString& interno) {
    ChavePeriodica chave;
    const qsizetype barra = interno.indexOf(u'/');
    if (barra <= 0) return chave;
    chave.cpf = interno.left(barra);
    const QDate mes = QDate::fromString(interno.mid(barra + 1), formatodacompetencia);
    if (mes.isValid()) chave.competencia = QDate(mes.year(), mes.month(), 1);
    return chave;
}

LinhaDeEvento linhaperiodica(const Dataset& eventos) {
    LinhaDeEvento l;
    l.tabela = eventos.field("tabela").asString().trimmed();
    l.emprega = int(eventos.field("emprega").asInteger());
    // The workers' lists carry their competence; the registers' rows are read by their own builders.
    const QDate competencia = eventos.hasField("funmac") ? eventos.field("funmac").asDate() : QDate();
    l.interno = chaveperiodica(eventos.field("funcpf").asString(), competencia);
    l.descricao = eventos.field("descricao").asString();
    l.operacao = eventos.field("evento").asInteger() == 2 ? QStringLiteral("E") : QStringLiteral("I");
    l.reciboenvio = eventos.field("recibo").asString().trimmed();
    l.empcgc = eventos.field("cnpj").asString();
    return l;
}

int grupodaslinhasperiodicas(bool exclusao) {
    return exclusao ? 2 : 3;
}

bool temmontadorperiodico(const QString& tabela) {
    return montadordo(tabela) != nullptr;
}

EventoMontado montareventoperiodico(Connection& c, TVkteSocial& componente, const LinhaDeEvento& linha) {
    const MontadorPeriodico* m = montadordo(linha.tabela);
    if (!m) {
        EventoMontado nenhum;
        nenhum.erro = QStringLiteral("Evento %1 Ainda Não Gerado Por Esta Lista").arg(linha.tabela);
        return nenhum;
    }
    const ChavePeriodica chave = lerchaveperiodica(linha.interno);
    if (chave.cpf.isEmpty() || !chave.competencia.isValid()) {
        EventoMontado nenhum;
        nenhum.erro = QStringLiteral("Linha Sem CPF ou Competência");
        return nenhum;
    }
    if (linha.operacao == QLatin1String("E")) return montars3000(c, componente, linha, chave);
    return m->montar(c, componente, linha, chave);
}
