#include "esocial/generation/periodic_event_builders.h"

#include "esocial/generation/periodic_send_state.h"
#include "esocial/generation/register_event_builders.h"
#include "esocial/writer/events/exclusion_event.h"
#include "esocial/writer/events/periodic/payments_event.h"
#include "esocial/writer/events/periodic/remuneration_event.h"
#include "esocial/writer/events/periodic/rpps_remuneration_event.h"
#include "frame/data/dataset.h"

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
    int previdencia = 0; // funrpp: 0 the general regime, 1 a proper one
};

// The worker's records of the employer and CPF that hold a calculation of the kind (calesp) in the
// month, of the regime (funrpp; -1 either), in the order of establishment and code.
QList<RegistroCalculado> registroscalculados(Connection& c, int emprega, const ChavePeriodica& chave,
                                             int calesp, int previdencia) {
    Dataset q(c);
    q.sql()
        .add("select a.funemp, a.funcod, eso_categoria(a.cateso) as categoria, a.lotacao, a.funpis, "
             "a.indresbr, a.funmat, a.funrpp, ")
        .add("  b.emptip, b.empcgc from fun a join emp b on (b.empcod=a.funemp) ")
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
        registros << r;
    }
    c.endRead();
    return registros;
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
    c.endRead();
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
    c.endRead();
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

// S-1200 from the monthly calculation: one statement per record of the worker, with its establishment,
// lotation, category and registration.
EventoMontado montars1200(Connection& c, TVkteSocial& componente, const LinhaDeEvento& linha,
                          const ChavePeriodica& chave) {
    EventoMontado montado;
    montado.tabela = tabeladoestadoperiodico(linha.tabela);
    const QList<RegistroCalculado> registros = registrosdaremuneracao(c, linha, chave, 0, montado.erro);
    if (registros.isEmpty()) return montado;
    TEvtRemun e(componente);
    preencheridentificacao(componente, linha, e.ideEvento, e.ideEmpregador);
    preencherperiodo(e.ideEvento, chave);
    e.ideTrabalhador.cpfTrab = chave.cpf;
    e.ideTrabalhador.nisTrab = registros.first().pis;
    for (const RegistroCalculado& r : registros) {
        s1200::TDMDevCollectionItem& dm = e.dmDev.Add();
        dm.ideDmDev = identificacaododemonstrativo(1, r.funemp, r.funcod);
        dm.codCateg = r.categoria;
        s1200::TIdeEstabLotCollectionItem& lotacao = dm.infoPerApur().ideEstabLot.Add();
        lotacao.tpInsc = r.tpinsc;
        lotacao.nrInsc = r.inscricao;
        lotacao.codLotacao = r.lotacao;
        s1200::TRemunPer1200CollectionItem& remuneracao = lotacao.remunPerApur.Add();
        remuneracao.matricula = r.matricula;
        if (!preencheritens(c, linha, chave, r, remuneracao.itensRemun, montado.erro)) return montado;
    }
    gerar(e, montado);
    return montado;
}

// S-1202 of a public servant (funrpp 1) from the monthly calculation: one statement per record, by its
// establishment, registration and category; a proper regime has no lotation.
EventoMontado montars1202(Connection& c, TVkteSocial& componente, const LinhaDeEvento& linha,
                          const ChavePeriodica& chave) {
    EventoMontado montado;
    montado.tabela = tabeladoestadoperiodico(linha.tabela);
    const QList<RegistroCalculado> registros = registrosdaremuneracao(c, linha, chave, 1, montado.erro);
    if (registros.isEmpty()) return montado;
    TEvtRemunRPPS e(componente);
    preencheridentificacao(componente, linha, e.ideEvento, e.ideEmpregador);
    preencherperiodo(e.ideEvento, chave);
    e.ideTrabalhador.cpfTrab = chave.cpf;
    e.ideTrabalhador.nisTrab = registros.first().pis;
    for (const RegistroCalculado& r : registros) {
        s1202::TDMDevCollectionItem& dm = e.dmDev.Add();
        dm.ideDmDev = identificacaododemonstrativo(1, r.funemp, r.funcod);
        s1202::TIdeEstabCollectionItem& estabelecimento = dm.infoPerApur().ideEstab.Add();
        estabelecimento.tpInsc = r.tpinsc;
        estabelecimento.nrInsc = r.inscricao;
        s1202::TRemunPer1202CollectionItem& remuneracao = estabelecimento.remunPerApur.Add();
        remuneracao.matricula = r.matricula;
        remuneracao.codCateg = r.categoria;
        if (!preencheritens(c, linha, chave, r, remuneracao.itensRemun, montado.erro)) return montado;
    }
    gerar(e, montado);
    return montado;
}

// The payments of the month the payments event does not carry yet: a 13th-salary instalment with a net
// whose calendar day falls in the month, a termination or a complementary termination paid in it. An
// S-1210 without them would declare the month's payments short.
QString pagamentosnaogerados(Connection& c, const LinhaDeEvento& linha, const ChavePeriodica& chave) {
    Dataset q(c);
    q.sql()
        .add("select (select count(*) from cal a join fun f on (f.funemp=a.calemp and f.funcod=a.calcod) ")
        .add("          join calend k on (k.empreg=f.empreg and k.meseano=a.calmac and ")
        .add("                            k.calculo=iif(a.calesp=5, 2, 3)) ")
        .add("        where f.empreg=:emprega and f.funcpf=:funcpf and a.calesp in (5, 6) and a.calpro=9005 ")
        .add("          and a.calval>0 and k.datapag between :inicio and :fim) as decimoterceiro, ")
        .add("  (select count(*) from fun f where f.empreg=:emprega and f.funcpf=:funcpf and f.ativo=1 ")
        .add("     and ((f.funcon=83 and f.respag between :inicio and :fim) or f.resprc between :inicio and "
             ":fim)) ")
        .add("    as rescisao ")
        .add("from rdb$database ");
    q.setParam("emprega", linha.emprega);
    q.setParam("funcpf", chave.cpf);
    q.setParam("inicio", chave.competencia);
    q.setParam("fim", chave.competencia.addMonths(1).addDays(-1));
    q.open();
    const bool decimoterceiro = q.field("decimoterceiro").asInteger() > 0;
    const bool rescisao = q.field("rescisao").asInteger() > 0;
    c.endRead();
    const QString mes = competenciadolote(chave.competencia);
    if (decimoterceiro)
        return QStringLiteral("Pagamento do 13º Salário em %1 Ainda Não Gerado Por Esta Lista").arg(mes);
    if (rescisao)
        return QStringLiteral("Pagamento de Rescisão em %1 Ainda Não Gerado Por Esta Lista").arg(mes);
    return {};
}

// S-1210 of the monthly payroll paid in the month: the payment day of the calendar (calend, calculo 0)
// that falls in it and the competence paid; one payment detail per record with its net (item 9005),
// naming the statement S-1200 declared. The dependants' deduction of income tax when the month has one.
EventoMontado montars1210(Connection& c, TVkteSocial& componente, const LinhaDeEvento& linha,
                          const ChavePeriodica& chave) {
    EventoMontado montado;
    montado.tabela = tabeladoestadoperiodico(linha.tabela);
    if (const std::optional<QString> enviado = recibodoenviado(c, linha, chave)) {
        montado.erro = QStringLiteral("S-1210 de %1 Já Enviado (Recibo %2): Exclua-o Antes de Enviar de Novo")
                           .arg(competenciadolote(chave.competencia), *enviado);
        return montado;
    }
    const QDate fimdomes = chave.competencia.addMonths(1).addDays(-1);
    Dataset calendario(c);
    calendario.sql()
        .add("select first 1 meseano, datapag from calend ")
        .add("where empreg=:emprega and calculo=0 and datapag between :inicio and :fim ")
        .add("order by meseano desc ");
    calendario.setParam("emprega", linha.emprega);
    calendario.setParam("inicio", chave.competencia);
    calendario.setParam("fim", fimdomes);
    calendario.open();
    const QDate pago = calendario.isEmpty() ? QDate() : calendario.field("meseano").asDate();
    const QDate datapagamento = calendario.isEmpty() ? QDate() : calendario.field("datapag").asDate();
    c.endRead();
    if (!pago.isValid()) {
        montado.erro = QStringLiteral("Calendário de Pagamentos Sem a Folha Mensal Paga em %1")
                           .arg(competenciadolote(chave.competencia));
        return montado;
    }
    const QString outros = pagamentosnaogerados(c, linha, chave);
    if (!outros.isEmpty()) {
        montado.erro = outros;
        return montado;
    }
    const ChavePeriodica dopago{chave.cpf, QDate(pago.year(), pago.month(), 1)};
    const QList<RegistroCalculado> registros = registroscalculados(c, linha.emprega, dopago, 1, -1);
    if (registros.isEmpty()) {
        montado.erro = QStringLiteral("Sem Cálculo Mensal de %1 Para Este Trabalhador")
                           .arg(competenciadolote(dopago.competencia));
        return montado;
    }

    TEvtPgtos e(componente);
    preencheridentificacao(componente, linha, e.IdeEvento, e.IdeEmpregador);
    preencherperiodo(e.IdeEvento, chave);
    e.IdeBenef.CpfBenef = chave.cpf;
    // One payment per regime: of the remuneration of S-1200, or of S-1202.
    s1210::TInfoPgtoItem* pagamentos[2] = {nullptr, nullptr};
    auto pagamentodo = [&](const RegistroCalculado& r) -> s1210::TInfoPgtoItem& {
        s1210::TInfoPgtoItem*& p = pagamentos[r.previdencia == 1 ? 1 : 0];
        if (!p) {
            p = &e.IdeBenef.InfoPgto.Add();
            p->DtPgto = datapagamento;
            p->TpPgto = r.previdencia == 1 ? tpPgtoRemun1202 : tpPgtoRemun1200;
            p->IndResBr = r.indresbr == 1 ? tpSim : tpNao;
        }
        return *p;
    };

    Dataset q(c);
    q.sql()
        .add("select coalesce(sum(a.calval), 0) as liquido, ")
        .add("  (select max(d.dmedir) from dme d where d.dmeemp=:funemp and d.dmecod=:funcod and "
             "d.dmemac=:meseano) ")
        .add("    as dependentes ")
        .add("from cal a where a.calemp=:funemp and a.calcod=:funcod and a.calmac=:pago and a.calesp=1 ")
        .add("  and a.calpro=9005 ");
    Money deducao;
    for (const RegistroCalculado& r : registros) {
        q.setParam("funemp", r.funemp);
        q.setParam("funcod", r.funcod);
        q.setParam("meseano", chave.competencia);
        q.setParam("pago", dopago.competencia);
        q.open();
        const Money liquido = q.field("liquido").asMoney();
        const Money dependentes = q.field("dependentes").asMoney();
        q.close();
        c.endRead();
        if (dependentes > deducao) deducao = dependentes;
        s1210::TdetPgtoFlItem& detalhe = pagamentodo(r).detPgtoFl().Add();
        detalhe.perRef = dopago.competencia.toString(formatodacompetencia);
        detalhe.ideDmDev = identificacaododemonstrativo(1, r.funemp, r.funcod);
        detalhe.indPagtoTt = tpSim;
        detalhe.vrLiq = DecimalExato(liquido);
    }
    if (deducao > Money()) e.IdeBenef.deps().vrDedDep = DecimalExato(deducao);
    gerar(e, montado);
    return montado;
}

// S-3000 of the row's event sent in the month, by the receipt its record keeps.
EventoMontado montars3000(Connection& c, TVkteSocial& componente, const LinhaDeEvento& linha,
                          const ChavePeriodica& chave) {
    EventoMontado montado;
    montado.tabela = tabeladoestadoperiodico(linha.tabela);
    const QString recibo = recibodoenviado(c, linha, chave).value_or(QString());
    if (recibo.isEmpty()) {
        montado.erro = QStringLiteral("Evento %1 de %2 Sem Recibo de Envio: Nada a Excluir")
                           .arg(linha.tabela, competenciadolote(chave.competencia));
        return montado;
    }
    Dataset q(c);
    q.sql()
        .add("select first 1 funpis from fun where empreg=:emprega and funcpf=:funcpf and ativo=1 ")
        .add("order by funemp, funcod ");
    q.setParam("emprega", linha.emprega);
    q.setParam("funcpf", chave.cpf);
    q.open();
    const QString pis = q.isEmpty() ? QString() : digitos(q.field("funpis").asString());
    c.endRead();

    TEvtExclusao e(componente);
    preencheridentificacao(componente, linha, e.IdeEvento, e.IdeEmpregador);
    s3000::TInfoExclusao& info = e.InfoExclusao;
    info.tpEvento = linha.tabela == QLatin1String("S1210")   ? teS1210
                    : linha.tabela == QLatin1String("S1202") ? teS1202
                                                             : teS1200;
    info.nrRecEvt = recibo;
    info.IdeTrabalhador.cpfTrab = chave.cpf;
    info.IdeTrabalhador.nisTrab = pis;
    info.IdeFolhaPagto.indApuracao = iapuMensal;
    info.IdeFolhaPagto.perApur = chave.competencia.toString(formatodacompetencia);
    gerar(e, montado);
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
    // The registers' lists carry no competence: their codes have no builder here.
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

QString identificacaododemonstrativo(int calesp, int funemp, int funcod) {
    return QStringLiteral("%1-%2-%3").arg(calesp).arg(funemp).arg(funcod);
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
