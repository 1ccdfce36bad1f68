#include "esocial/generation/non_periodic_event_builders.h"

#include "esocial/generation/exclusion_event_builder.h"
#include "esocial/writer/events/admission_event.h"
#include "esocial/writer/events/intermittent_call_event.h"
#include "esocial/writer/events/notice_event.h"
#include "esocial/writer/events/preliminary_admission_event.h"
#include "esocial/writer/events/reinstatement_event.h"
#include "esocial/writer/events/temporary_leave_event.h"
#include "esocial/writer/events/termination_event.h"
#include "esocial/writer/events/worker_without_bond_end_event.h"
#include "esocial/writer/events/worker_without_bond_start_event.h"
#include "frame/data/dataset.h"
#include "frame/routines/state_codes.h"

#include <functional>
#include <vector>

namespace {

QString texto(const Dataset& q, const char* campo) {
    return q.field(campo).asString().trimmed();
}
int inteiro(const Dataset& q, const char* campo) {
    return int(q.field(campo).asInteger());
}
tpuf ufdo(const QString& sigla) {
    bool ok = false;
    return StrToTpuf(ok, sigla.trimmed());
}
tpTpInsc inscricaodo(const QString& numero) {
    return digitos(numero).size() == 11 ? tiCPF : tiCNPJ;
}
tpSimNao simnao(bool sim) {
    return sim ? tpSim : tpNao;
}
// A list's position kept in the registry, as the code list's value of that ordinal.
template <class T>
T posicao(int valor, int ultimo) {
    return T(qBound(0, valor, ultimo));
}

// The row's operation as the event's identification: a change is a rectification of the event sent.
void preencherretificacao(const QString& operacao, const QString& recibo, TIdeEvento2& ide) {
    if (operacao != QLatin1String("A")) return;
    ide.indRetif = ireRetificacao;
    ide.NrRecibo = recibo;
}

// The registry row a non-periodic event is built from: its table and the columns of its key, in the
// order the journal records them ("3/12"), and the message when the row is gone.
struct RegistroDoEvento {
    QString tabela;
    std::vector<const char*> chave;
    QString naolocalizado;
};

// The registry row of the worker the line names, found by the statement set up in q: the employer
// (:empreg), the establishment and the worker (:funemp and :funcod, or the table's own names for them).
// `naolocalizado` says what is gone, %1 the worker's code.
RegistroDoEvento registrodotrabalhador(Dataset& q, const LinhaDeEvento& linha, const QString& tabela,
                                       std::vector<const char*> chave, const QString& naolocalizado,
                                       const char* empresa = "funemp", const char* codigo = "funcod") {
    q.setParam("empreg", linha.emprega);
    q.setParam(empresa, linha.funemp);
    q.setParam(codigo, linha.interno.toInt());
    return {tabela, std::move(chave), naolocalizado.arg(linha.interno)};
}

// Whether a change of the row goes as the rectification of the event sent by its receipt, or the event has
// none (or its builder decides it).
enum class Retificacao { pelaoperacao, nenhuma };

// What every non-periodic event does around its own fields: opens the registry row set up in q (a row
// that is gone gives its message), names it for the journal, sets the identification and the
// rectification; then `preencher` maps the row and the event is signed and validated.
template <class Evento, Retificacao retificacao = Retificacao::pelaoperacao, class Preencher>
EventoMontado montardoregistro(TVkteSocial& componente, const LinhaDeEvento& linha, Dataset& q,
                               const RegistroDoEvento& registro, Preencher preencher) {
    EventoMontado montado;
    montado.tabela = registro.tabela;
    q.open();
    if (q.isEmpty()) {
        montado.erro = registro.naolocalizado;
        return montado;
    }
    QStringList chave;
    for (const char* coluna : registro.chave)
        chave << QString::number(inteiro(q, coluna));
    montado.chave = chave.join(u'/');
    Evento e(componente);
    preencheridentificacao(componente, linha, e);
    if constexpr (retificacao == Retificacao::pelaoperacao)
        preencherretificacao(linha.operacao, linha.recibo, e.IdeEvento);
    preencher(e);
    gerar(e, montado);
    return montado;
}

// The columns of a Brazilian address in a registry row.
struct ColunasDoEndereco {
    const char *tipo, *logradouro, *numero, *complemento, *bairro, *cep, *municipio;
};

// The address kept in the row's columns; the state (uf) apart, as each registry keeps it its own way.
void preencherendereco(const Dataset& q, const ColunasDoEndereco& colunas, const QString& uf, TBrasil& b) {
    b.TpLograd = texto(q, colunas.tipo);
    b.DscLograd = texto(q, colunas.logradouro);
    b.NrLograd = texto(q, colunas.numero);
    b.Complemento = texto(q, colunas.complemento);
    b.Bairro = texto(q, colunas.bairro);
    b.Cep = digitos(texto(q, colunas.cep));
    b.CodMunic = inteiro(q, colunas.municipio);
    b.UF = ufdo(uf);
}

// The worker's personal data, documents, address, disabilities and contact, from his fun row.
void preenchertrabalhador(const Dataset& q, TTrabalhador& t) {
    t.CpfTrab = digitos(texto(q, "funcpf"));
    t.NisTrab = digitos(texto(q, "funpis"));
    t.NmTrab = texto(q, "funnom");
    t.nmSoc = texto(q, "nmsoc");
    t.Sexo = inteiro(q, "funsex") == 1 ? QStringLiteral("F") : QStringLiteral("M");
    t.RacaCor = qBound(0, inteiro(q, "funcor"), 5) + 1;
    // Single, married, divorced, separated, widowed; the three kinds of marriage are married.
    const int civil = inteiro(q, "funciv");
    t.EstCiv = civil <= 4 ? civil + 1 : (civil >= 6 && civil <= 8 ? 2 : 0);
    t.GrauInstr = QStringLiteral("%1").arg(qBound(0, inteiro(q, "funesc"), 11) + 1, 2, 10, QChar(u'0'));
    t.IndPriEmpr = simnao(inteiro(q, "funpre") == 0);
    TNascimento& n = t.Nascimento;
    n.dtNascto = q.field("funnct").asDate();
    n.codMunic = digitos(texto(q, "funmun")).toInt();
    n.UF = texto(q, "funenc");
    n.PaisNascto = texto(q, "esopnct");
    n.PaisNac = texto(q, "esopnac");
    n.NmMae = texto(q, "funmae");
    n.NmPai = texto(q, "frepai");
    TDocumentos& d = t.Documentos;
    d.CTPS.NrCtps = digitos(texto(q, "functp"));
    d.CTPS.SerieCtps = texto(q, "funser");
    d.CTPS.UfCtps = siglauf(inteiro(q, "funufc"));
    d.RG.NrRg = texto(q, "funrge");
    d.RG.OrgaoEmissor = texto(q, "funssp");
    d.RG.DtExped = q.field("fundrg").asDate();
    // The worker's state is kept as its index.
    preencherendereco(q, {"tipolog", "funend", "funnum", "funcpm", "funbai", "funcep", "funcme"},
                      siglauf(inteiro(q, "funest")), t.Endereco.Brasil);
    TInfoDeficiencia& def = t.InfoDeficiencia;
    def.DefFisica = simnao(inteiro(q, "fundeff") != 0);
    def.DefVisual = simnao(inteiro(q, "fundefv") != 0);
    def.DefAuditiva = simnao(inteiro(q, "fundefa") != 0);
    def.DefMental = simnao(inteiro(q, "fundefm") != 0);
    def.DefIntelectual = simnao(inteiro(q, "fundefi") != 0);
    def.ReabReadap = simnao(inteiro(q, "fundefr") != 0);
    def.infoCota = simnao(inteiro(q, "infocota") != 0);
    t.Aposentadoria.TrabAposent = simnao(inteiro(q, "trabaposent") == 1);
    t.Contato.FonePrinc = digitos(texto(q, "funfon"));
    t.Contato.FoneAlternat = digitos(texto(q, "funcel"));
    t.Contato.EmailPrinc = texto(q, "funema");
}

// The worker's record the row names, the event's source, with his establishment's inscription and his
// union's CNPJ.
RegistroDoEvento lertrabalhador(Dataset& q, const LinhaDeEvento& linha) {
    q.sql()
        .add("select f.*, e.empcgc as estabelecimento, coalesce(s.sincgc, '') as sindicato ")
        .add("from fun f ")
        .add("  left join emp e on (e.empreg=f.empreg and e.empcod=f.funemp) ")
        .add("  left join sin s on (s.sinemp=f.funemp and s.sincod=f.funsin) ")
        .add("where f.empreg=:empreg and f.funcod=:funcod and (f.funemp=:funemp or :funemp=0) ");
    return registrodotrabalhador(q, linha, QStringLiteral("fun"), {"funemp", "funcod"},
                                 QStringLiteral("Trabalhador %1 Não Localizado No Cadastro"));
}

// S-2200 from fun: the worker's personal data, documents, address, disabilities and contact; the bond
// with its regime, the establishment where the work is done, the union of the category and the
// contract's salary, duration and hours.
EventoMontado montars2200(Connection& c, TVkteSocial& componente, const LinhaDeEvento& linha, bool) {
    Dataset q(c);
    const RegistroDoEvento trabalhador = lertrabalhador(q, linha);
    return montardoregistro<TEvtAdmissao>(componente, linha, q, trabalhador, [&](TEvtAdmissao& e) {
        preenchertrabalhador(q, e.Trabalhador);

        TVinculo& v = e.Vinculo;
        v.Matricula = texto(q, "funmat").isEmpty() ? texto(q, "funcod") : texto(q, "funmat");
        v.TpRegTrab = posicao<tpTpRegTrab>(inteiro(q, "esoregt"), 1);
        v.TpRegPrev = posicao<tpTpRegPrev>(inteiro(q, "tpregprev"), 2);
        v.NrRecInfPrelim = texto(q, "nrrecinfprelim");
        v.cadIni = tpNao;
        if (v.TpRegTrab == trCLT) {
            TInfoCeletista& cel = v.InfoRegimeTrab.InfoCeletista;
            cel.DtAdm = q.field("funadm").asDate();
            cel.TpAdmissao = posicao<tpTpAdmissao>(inteiro(q, "esotadm"), 4);
            cel.IndAdmissao = posicao<tpTpIndAdmissao>(inteiro(q, "esoiadm"), 2);
            cel.TpRegJor = posicao<tpTpRegJor>(inteiro(q, "esoreje"), 3);
            cel.NatAtividade = inteiro(q, "esourur") == 1 ? navRural : navUrbano;
            cel.cnpjSindCategProf = digitos(texto(q, "sindicato"));
            cel.FGTS.OpcFGTS = inteiro(q, "esoopcf") == 1 ? ofOptante : ofNaoOptante;
            cel.FGTS.DtOpcFGTS = q.field("esodofg").asDate();
        } else {
            TInfoEstatutario& est = v.InfoRegimeTrab.InfoEstatutario;
            est.IndProvim = posicao<tpIndProvim>(inteiro(q, "esoipro"), 1);
            est.TpProv = posicao<tpTpProv>(inteiro(q, "esotpro"), 6);
            est.DtNomeacao = q.field("esodnom").asDate();
            est.DtPosse = q.field("esodpos").asDate();
            est.DtExercicio = q.field("esodexe").asDate();
        }
        TInfoContrato& ct = v.InfoContrato;
        if (inteiro(q, "funcar") > 0) ct.CodCargo = texto(q, "funcar");
        ct.CodCateg = q.field("cateso").asString().trimmed().toInt();
        ct.Remuneracao.VrSalFx = DecimalExato(q.field("funsal").asMoney());
        ct.Remuneracao.UndSalFixo = inteiro(q, "funpag") == 1 ? sfPorHora : sfPorMes;
        ct.Remuneracao.DscSalVar = texto(q, "dscsalv");
        ct.Duracao.TpContr = inteiro(q, "funtct") == 1 ? PrazoDeterminado : PrazoIndeterminado;
        ct.Duracao.dtTerm = q.field("fundtco").asDate();
        ct.Duracao.clauAssec = simnao(inteiro(q, "clauasseg") == 1);
        const QString estabelecimento = digitos(texto(q, "estabelecimento"));
        ct.LocalTrabalho.LocalTrabGeral.TpInsc = inscricaodo(estabelecimento);
        ct.LocalTrabalho.LocalTrabGeral.NrInsc = estabelecimento;
        ct.HorContratual.QtdHrsSem = DecimalExato(q.field("funsem").asMoney());
        ct.HorContratual.TpJornada = posicao<tpTpJornada>(inteiro(q, "tpjornada"), 3);
        ct.HorContratual.DscTpJorn = texto(q, "dsctpjorn");
        ct.HorContratual.tmpParc = posicao<tpTmpParc>(inteiro(q, "tmpparc"), 3);
    });
}

// The termination's amounts: the items of the worker's newest termination calculation (calesp 4) that
// S-1010 declares (up to 9002), as one statement of the establishment and lotation, named as S-1210
// pays it; `novo` gives the statement's place for its identifier, and is called only when the
// calculation has items. The GRRF's values (the deposits and fines 4031 to 4045, the guide's 5026) go
// to the FGTS, not to the worker, and 5014 records the termination paid: none is an amount of the
// statement.
void preencherverbas(Connection& c, int emprega, int funemp, int funcod, const QString& estabelecimento,
                     const QString& lotacao, const std::function<TideEstabLotItem&(const QString&)>& novo) {
    Dataset q(c);
    q.sql()
        .add("select calpro, calqtd, calval from cal ")
        .add("where calemp=:funemp and calcod=:funcod and calesp=4 and calpro<=9002 and calval<>0 ")
        .add("  and not (calpro between 4031 and 4045 or calpro in (5014, 5026)) ")
        .add("  and calmac=(select max(calmac) from cal where calemp=:funemp and calcod=:funcod and calesp=4) ")
        .add("order by calpro ");
    q.setParam("funemp", funemp);
    q.setParam("funcod", funcod);
    q.open();
    if (q.isEmpty()) return;
    TideEstabLotItem& lugar = novo(identificacaododemonstrativo(4, funemp, funcod));
    lugar.tpInsc = inscricaodo(estabelecimento);
    lugar.nrInsc = estabelecimento;
    lugar.codLotacao = lotacao;
    for (q.first(); !q.eof(); q.next()) {
        TRubricaCollectionItem& item = lugar.detVerbas.Add();
        item.codRubr = texto(q, "calpro");
        item.ideTabRubr = tabeladerubricas(emprega);
        const Money quantidade = q.field("calqtd").asMoney();
        if (!quantidade.isZero()) item.qtdRubr = DecimalExato(quantidade);
        item.vrRubr = DecimalExato(q.field("calval").asMoney());
    }
}

// The end of a worker as registered: a termination (cres) or a transfer that ends the contract (ftr),
// with the worker's identification, his establishment's inscription and his lotation.
RegistroDoEvento lerdesligamento(Dataset& q, const LinhaDeEvento& linha, bool transferencia) {
    if (transferencia)
        q.sql()
            .add("select t.empreg, t.ftremp as funemp, t.ftrcod as funcod, t.cateso, t.resdes as mtvdeslig, ")
            .add("  t.ftrdtr as dtdeslig, 0 as indpagtoapi, cast(null as date) as dtprojfimapi, '' as nrcertobito, ")
            .add("  '' as nrproctrab, 0 as indcumprparc, '' as observacao, '' as cnpjsucessora, '' as cpfsubstituto, ")
            .add("  cast(null as date) as dtnascto, cast(null as date) as dtfimquar, ")
            .add("  f.funcpf as cpftrab, f.funpis as nistrab, f.funmat as matricula, ")
            .add("  f.funmat, f.lotacao, e.empcgc as estabelecimento ")
            .add("from ftr t ")
            .add("  join fun f on (f.funemp=t.ftremp and f.funcod=t.ftrcod) ")
            .add("  left join emp e on (e.empreg=t.empreg and e.empcod=t.ftremp) ")
            .add("where t.empreg=:empreg and t.ftremp=:funemp and t.ftrcod=:funcod and t.tipodes=0 and t.ativo=1 ");
    else
        q.sql()
            .add("select r.*, f.funmat, f.lotacao, e.empcgc as estabelecimento ")
            .add("from cres r ")
            .add("  left join fun f on (f.funemp=r.funemp and f.funcod=r.funcod) ")
            .add("  left join emp e on (e.empreg=r.empreg and e.empcod=r.funemp) ")
            .add("where r.empreg=:empreg and r.funcod=:funcod and (r.funemp=:funemp or :funemp=0) ");
    const QString naolocalizado = QStringLiteral("Desligamento do Trabalhador %1 Não Localizado No Cadastro");
    if (transferencia)
        return registrodotrabalhador(q, linha, QStringLiteral("ftr"), {"empreg", "funemp", "funcod"}, naolocalizado);
    return registrodotrabalhador(q, linha, QStringLiteral("cres"), {"empreg", "funcod"}, naolocalizado);
}

bool etransferencia(const LinhaDeEvento& linha) {
    return linha.regravar == 2 || linha.regravar == 4;
}

// S-2299 from cres (a termination registered for eSocial) or ftr (a transfer that ends the contract):
// the reason and date, the notice, the death certificate or court case, the successor, the holder
// named for reason 34, the quarantine; the amounts when they are sent.
EventoMontado montars2299(Connection& c, TVkteSocial& componente, const LinhaDeEvento& linha, bool valorespagos) {
    const bool transferencia = etransferencia(linha);
    Dataset q(c);
    const RegistroDoEvento desligamento = lerdesligamento(q, linha, transferencia);
    return montardoregistro<TEvtDeslig>(componente, linha, q, desligamento, [&](TEvtDeslig& e) {
        const int funemp = inteiro(q, "funemp");
        const int funcod = inteiro(q, "funcod");
        e.IdeVinculo.cpfTrab = digitos(texto(q, "cpftrab"));
        e.IdeVinculo.nisTrab = digitos(texto(q, "nistrab"));
        e.IdeVinculo.matricula = !texto(q, "matricula").isEmpty() ? texto(q, "matricula")
                                                                  : (texto(q, "funmat").isEmpty() ? QString::number(funcod)
                                                                                                  : texto(q, "funmat"));
        s2299::TInfoDeslig& d = e.InfoDeslig;
        d.mtvDeslig = QStringLiteral("%1").arg(texto(q, "mtvdeslig"), 2, QChar(u'0'));
        d.dtDeslig = q.field("dtdeslig").asDate();
        d.indPagtoAPI = simnao(inteiro(q, "indpagtoapi") == 1);
        if (d.indPagtoAPI == tpSim) d.dtProjFimAPI = q.field("dtprojfimapi").asDate();
        d.nrCertObito = texto(q, "nrcertobito");
        d.nrProcTrab = texto(q, "nrproctrab");
        d.indCumprParc = posicao<tpCumprParcialAviso>(inteiro(q, "indcumprparc"), 4);
        if (!texto(q, "observacao").isEmpty()) d.observacoes.Add().observacao = texto(q, "observacao");
        d.SucessaoVinc.CnpjEmpSucessora = digitos(texto(q, "cnpjsucessora"));
        d.Quarentena.dtFimQuar = q.field("dtfimquar").asDate();
        d.transfTit.cpfSubstituto = digitos(texto(q, "cpfsubstituto"));
        d.transfTit.dtNascto = q.field("dtnascto").asDate();
        const QString estabelecimento = digitos(texto(q, "estabelecimento"));
        const QString lotacao = texto(q, "lotacao");
        // The amounts are a reading of their own, after the termination's.
        if (valorespagos)
            preencherverbas(c, linha.emprega, funemp, funcod, estabelecimento, lotacao, [&d](const QString& ide) -> TideEstabLotItem& {
                s2299::TDMDevCollectionItem& demonstrativo = d.VerbasResc().dmDev.Add();
                demonstrativo.ideDmDev = ide;
                return demonstrativo.infoPerApur().ideEstabLot.Add();
            });
    });
}

// The worker of a leave or a vacation, as the event names him.
void preenchervinculo(const Dataset& q, TIdeVinculo& ide) {
    ide.cpfTrab = digitos(texto(q, "funcpf"));
    ide.nisTrab = digitos(texto(q, "funpis"));
    ide.matricula = texto(q, "funmat").isEmpty() ? texto(q, "funcod") : texto(q, "funmat");
}

// S-2230 from faf (a leave, cadastro 21) or efer (an enjoyment of vacation, cadastro 22, reason 15).
// A leave or vacation never sent goes whole: its start, and its end when it has one. Queued after it was
// sent, a return is the end alone; anything else rectifies the start sent.
EventoMontado montars2230(Connection& c, TVkteSocial& componente, const LinhaDeEvento& linha, bool) {
    const bool ferias = linha.cadastro == 22;
    Dataset q(c);
    if (ferias)
        q.sql()
            .add("select a.empreg, a.fercod as funcod, a.ferint, a.ferigo as inicio, a.ferfgo as fim, ")
            .add("  '15' as codmotafast, 0 as mesmomtv, '' as afaobs, '' as cnpjcess, 0 as onuscess, ")
            .add("  '' as cnpjsind, 0 as onussind, b.funemp, b.funcpf, b.funpis, b.funmat ")
            .add("from efer a join fun b on (b.empreg=a.empreg and b.funcod=a.fercod) ")
            .add("where a.empreg=:empreg and a.fercod=:funcod and a.ferint=:segunda and a.ativo=1 ");
    else
        q.sql()
            .add("select b.empreg, a.funcod, a.afaseq, a.funafa as inicio, a.funret as fim, a.codmotafast, ")
            .add("  a.mesmomtv, a.afaobs, a.cnpjcess, a.onuscess, a.cnpjsind, a.onussind, ")
            .add("  a.funemp, b.funcpf, b.funpis, b.funmat ")
            .add("from faf a join fun b on (b.funemp=a.funemp and b.funcod=a.funcod) ")
            .add("where b.empreg=:empreg and a.funcod=:funcod and a.afaseq=:segunda and a.ativo=1 ")
            .add("  and (a.funemp=:funemp or :funemp=0) ");
    q.setParam("empreg", linha.emprega);
    q.setParam("funcod", linha.interno.toInt());
    q.setParam("segunda", ferias ? linha.ferint : linha.afaseq);
    if (!ferias) q.setParam("funemp", linha.funemp);
    const RegistroDoEvento afastamento =
        ferias ? RegistroDoEvento{QStringLiteral("efer"), {"empreg", "funcod", "ferint"},
                                  QStringLiteral("Férias do Trabalhador %1 Não Localizadas No Cadastro").arg(linha.interno)}
               : RegistroDoEvento{QStringLiteral("faf"), {"funemp", "funcod", "afaseq"},
                                  QStringLiteral("Afastamento do Trabalhador %1 Não Localizado No Cadastro").arg(linha.interno)};
    return montardoregistro<TEvtAfastTemp, Retificacao::nenhuma>(componente, linha, q, afastamento, [&](TEvtAfastTemp& e) {
        preenchervinculo(q, e.IdeVinculo);
        const QDate fim = q.field("fim").asDate();
        const bool enviado = linha.sequencia > 0;
        if (enviado && fim.isValid()) {
            e.infoAfastamento.fimAfastamento.dtTermAfast = fim;
        } else {
            if (enviado) preencherretificacao(QStringLiteral("A"), linha.recibo, e.IdeEvento);
            TiniAfastamento& ini = e.infoAfastamento.iniAfastamento;
            ini.DtIniAfast = q.field("inicio").asDate();
            bool ok = false;
            ini.codMotAfast = StrToTpMotivosAfastamento(ok, QStringLiteral("%1").arg(texto(q, "codmotafast"), 2, QChar(u'0')));
            ini.infoMesmoMtv = simnao(inteiro(q, "mesmomtv") == 1);
            ini.Observacao = texto(q, "afaobs");
            ini.infoCessao.cnpjCess = digitos(texto(q, "cnpjcess"));
            ini.infoCessao.infOnus = posicao<tpInfOnus>(inteiro(q, "onuscess"), 2);
            ini.infoMandSind.cnpjSind = digitos(texto(q, "cnpjsind"));
            ini.infoMandSind.infOnusRemun = posicao<tpOnusRemun>(inteiro(q, "onussind"), 2);
            if (!enviado) e.infoAfastamento.fimAfastamento.dtTermAfast = fim;
        }
    });
}

// S-2300 from fun: the worker's personal data as in S-2200, the category and start, the position and the
// fixed pay.
EventoMontado montars2300(Connection& c, TVkteSocial& componente, const LinhaDeEvento& linha, bool) {
    Dataset q(c);
    const RegistroDoEvento trabalhador = lertrabalhador(q, linha);
    return montardoregistro<TEvtTSVInicio>(componente, linha, q, trabalhador, [&](TEvtTSVInicio& e) {
        preenchertrabalhador(q, e.Trabalhador);
        s2300::TinfoTSVInicio& i = e.infoTSVInicio;
        i.cadIni = tpNao;
        i.codCateg = q.field("cateso").asString().trimmed().toInt();
        i.dtInicio = q.field("funadm").asDate();
        i.natAtividade = inteiro(q, "esourur") == 1 ? navRural : navUrbano;
        if (inteiro(q, "funcar") > 0) i.infoComplementares.cargoFuncao.codCargo = texto(q, "funcar");
        i.infoComplementares.Remuneracao.VrSalFx = DecimalExato(q.field("funsal").asMoney());
        i.infoComplementares.Remuneracao.UndSalFixo = inteiro(q, "funpag") == 1 ? sfPorHora : sfPorMes;
    });
}

// S-2399 from cres or ftr: the end's date and reason, the quarantine, and the amounts when they are sent.
EventoMontado montars2399(Connection& c, TVkteSocial& componente, const LinhaDeEvento& linha, bool valorespagos) {
    const bool transferencia = etransferencia(linha);
    Dataset q(c);
    const RegistroDoEvento desligamento = lerdesligamento(q, linha, transferencia);
    return montardoregistro<TEvtTSVTermino>(componente, linha, q, desligamento, [&](TEvtTSVTermino& e) {
        e.IdeTrabSemVInc.cpfTrab = digitos(texto(q, "cpftrab"));
        e.IdeTrabSemVInc.nisTrab = digitos(texto(q, "nistrab"));
        e.IdeTrabSemVInc.codCateg = inteiro(q, "cateso");
        s2399::TInfoTSVTermino& t = e.InfoTSVTermino;
        t.dtTerm = q.field("dtdeslig").asDate();
        t.mtvDesligTSV = texto(q, "mtvdeslig");
        t.quarentena.dtFimQuar = q.field("dtfimquar").asDate();
        const int funemp = inteiro(q, "funemp");
        const int funcod = inteiro(q, "funcod");
        const QString estabelecimento = digitos(texto(q, "estabelecimento"));
        const QString lotacao = texto(q, "lotacao");
        // The amounts are a reading of their own, after the end's.
        if (valorespagos)
            preencherverbas(c, linha.emprega, funemp, funcod, estabelecimento, lotacao, [&t](const QString& ide) -> TideEstabLotItem& {
                s2399::TDmDevCollectionItem& demonstrativo = t.verbasResc.dmDev.Add();
                demonstrativo.ideDmDev = ide;
                return demonstrativo.ideEstabLot.Add();
            });
    });
}

// S-2190 from pre: the CPF, birth and admission dates of the worker registered before his admission.
EventoMontado montars2190(Connection& c, TVkteSocial& componente, const LinhaDeEvento& linha, bool) {
    Dataset q(c);
    q.setSql("select empreg, codigo, cpftrab, dtnascto, dtadm from pre where empreg=:empreg and codigo=:codigo ");
    q.setParam("empreg", linha.emprega);
    q.setParam("codigo", linha.interno.toInt());
    const RegistroDoEvento preliminar{QStringLiteral("pre"), {"empreg", "codigo"},
                                      QStringLiteral("Registro Preliminar %1 Não Localizado No Cadastro").arg(linha.interno)};
    return montardoregistro<TEvtAdmPrelim, Retificacao::nenhuma>(componente, linha, q, preliminar, [&](TEvtAdmPrelim& e) {
        e.InfoRegPrelim.cpfTrab = digitos(texto(q, "cpftrab"));
        e.InfoRegPrelim.dtNascto = q.field("dtnascto").asDate();
        e.InfoRegPrelim.dtAdm = q.field("dtadm").asDate();
    });
}

// S-2298 from rei: the kind of return (tpreint 1 to 6), the court case, the effective return and the date
// of effect, whether the pay was deposited in court.
EventoMontado montars2298(Connection& c, TVkteSocial& componente, const LinhaDeEvento& linha, bool) {
    Dataset q(c);
    q.sql()
        .add("select r.*, f.funcpf, f.funpis, f.funmat, f.funcod ")
        .add("from rei r join fun f on (f.funemp=r.reiemp and f.funcod=r.reicod) ")
        .add("where r.empreg=:empreg and r.reiemp=:reiemp and r.reicod=:reicod ");
    const RegistroDoEvento reintegracao =
        registrodotrabalhador(q, linha, QStringLiteral("rei"), {"empreg", "reiemp", "reicod"},
                              QStringLiteral("Reintegração do Trabalhador %1 Não Localizada No Cadastro"), "reiemp", "reicod");
    return montardoregistro<s2298::TEvtReintegr>(componente, linha, q, reintegracao, [&](s2298::TEvtReintegr& e) {
        preenchervinculo(q, e.IdeVinculo);
        s2298::TInfoReintegr& r = e.InfoReintegr;
        r.tpReint = posicao<tpTpReint>(inteiro(q, "tpreint") - 1, 5);
        r.nrProcJud = digitos(texto(q, "nrprocjud"));
        r.dtEfetRetorno = q.field("dtefetretorno").asDate();
        r.dtEfeito = q.field("dtefeito").asDate();
        r.indPagtoJuizo = simnao(texto(q, "indpagtojuizo") == QLatin1String("S"));
    });
}

// S-2260 from cpti and its call-up cti: the period, the planned payment, the hours and the place of work
// (indlocal as kept: 0 the establishment, 1 one place outside it with its address, 2 several).
EventoMontado montars2260(Connection& c, TVkteSocial& componente, const LinhaDeEvento& linha, bool) {
    Dataset q(c);
    q.sql()
        .add("select a.empreg, a.codconv, a.funcod, d.dtinicio, d.dtfim, d.dtprevpgto, d.codhorcontrat, d.dscjornada, ")
        .add("  d.indlocal, d.tplograd, d.dsclograd, d.nrlograd, d.complem, d.bairro, d.cep, d.codmunic, d.uf, ")
        .add("  b.funcpf, b.funpis, b.funmat ")
        .add("from cpti a ")
        .add("  join cti d on (d.empreg=a.empreg and d.meseano=a.meseano and d.codconv=a.codconv) ")
        .add("  join fun b on (b.empreg=a.empreg and b.funcod=a.funcod) ")
        .add("where a.empreg=:empreg and a.codconv=:codconv and a.funcod=:funcod and a.ativo=1 ");
    q.setParam("empreg", linha.emprega);
    q.setParam("codconv", linha.codconv);
    q.setParam("funcod", linha.interno.toInt());
    const RegistroDoEvento convocacao{
        QStringLiteral("cpti"), {"empreg", "codconv", "funcod"},
        QStringLiteral("Convocação %1 do Trabalhador %2 Não Localizada No Cadastro").arg(linha.codconv).arg(linha.interno)};
    return montardoregistro<TEvtConvInterm>(componente, linha, q, convocacao, [&](TEvtConvInterm& e) {
        preenchervinculo(q, e.IdeVinculo);
        TInfoConvInterm& i = e.InfoConvInterm;
        i.codConv = texto(q, "codconv");
        i.dtInicio = q.field("dtinicio").asDate();
        i.dtFim = q.field("dtfim").asDate();
        i.dtPrevPgto = q.field("dtprevpgto").asDate();
        if (inteiro(q, "codhorcontrat") > 0) i.jornada.codHorContrat = texto(q, "codhorcontrat");
        i.jornada.dscJornada = texto(q, "dscjornada");
        i.localTrab.indLocal = texto(q, "indlocal");
        if (inteiro(q, "indlocal") == 1)
            preencherendereco(q, {"tplograd", "dsclograd", "nrlograd", "complem", "bairro", "cep", "codmunic"},
                              texto(q, "uf"), i.localTrab.localTrabInterm);
    });
}

// S-2250 from the worker's notice in force not yet sent (avp) and the notice's kind and remarks kept with
// the worker (fun.restav, resobs).
EventoMontado montars2250(Connection& c, TVkteSocial& componente, const LinhaDeEvento& linha, bool) {
    Dataset q(c);
    q.sql()
        .add("select a.empreg, a.funemp, a.funcod, a.resavp, coalesce(a.resafa, b.resafa) as resafa, b.restav, ")
        .add("  b.resobs, b.funcpf, b.funpis, b.funmat ")
        .add("from avp a join fun b on (b.funemp=a.funemp and b.funcod=a.funcod) ")
        .add("where a.empreg=:empreg and a.funcod=:funcod and (a.funemp=:funemp or :funemp=0) ")
        .add("  and a.ativo=1 and a.enviado=0 ")
        .add("order by a.resavp desc rows 1 ");
    const RegistroDoEvento aviso = registrodotrabalhador(q, linha, QStringLiteral("avp"), {"empreg", "funemp", "funcod"},
                                                         QStringLiteral("Aviso Prévio do Trabalhador %1 Não Localizado No Cadastro"));
    return montardoregistro<TEvtAvPrevio>(componente, linha, q, aviso, [&](TEvtAvPrevio& e) {
        preenchervinculo(q, e.IdeVinculo);
        TDetAvPrevio& d = e.InfoAvPrevio.DetAvPrevio;
        d.dtAvPrv = q.field("resavp").asDate();
        d.dtPrevDeslig = q.field("resafa").asDate();
        d.tpAvPrevio = posicao<tpTpAvPrevio>(inteiro(q, "restav"), 4);
        d.observacao = texto(q, "resobs");
    });
}

// A record deleted after it was sent: its event, by the receipt the list carries for it. The queue row
// alone records the exclusion's answer (the journal names no registry row for it), so the row leaves
// the list once excluded.
EventoAExcluir eventodalinha(const LinhaDeEvento& linha) {
    EventoAExcluir e;
    e.tipo = linha.tabela;
    e.recibo = linha.recibo;
    e.cpf = linha.funcpf;
    e.pis = linha.funpis;
    return e;
}

using Montador = std::function<EventoMontado(Connection&, TVkteSocial&, const LinhaDeEvento&, bool)>;

struct MontadorNaoPeriodico {
    const char* tabela;
    Montador montar;
};

const MontadorNaoPeriodico montadoresnaoperiodicos[] = {
    {"S2190", montars2190},
    {"S2200", montars2200},
    {"S2230", montars2230},
    {"S2250", montars2250},
    {"S2260", montars2260},
    {"S2298", montars2298},
    {"S2299", montars2299},
    {"S2300", montars2300},
    {"S2399", montars2399},
};

const MontadorNaoPeriodico* montadordo(const QString& tabela) {
    for (const MontadorNaoPeriodico& m : montadoresnaoperiodicos)
        if (tabela == QLatin1String(m.tabela)) return &m;
    return nullptr;
}

} // namespace

bool temmontadornaoperiodico(const QString& tabela) {
    return montadordo(tabela) != nullptr;
}

EventoMontado montareventonaoperiodico(Connection& c, TVkteSocial& componente, const LinhaDeEvento& linha,
                                       bool valorespagos) {
    const MontadorNaoPeriodico* m = montadordo(linha.tabela);
    if (!m) {
        EventoMontado nenhum;
        nenhum.erro = QStringLiteral("Evento %1 Ainda Não Gerado Por Esta Lista").arg(linha.tabela);
        return nenhum;
    }
    if (linha.operacao == QLatin1String("E")) return montarexclusao(componente, linha, eventodalinha(linha));
    return m->montar(c, componente, linha, valorespagos);
}
