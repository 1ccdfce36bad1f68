#include "esocial/generation/table_event_builders.h"

#include "esocial/writer/events/careers_event.h"
#include "esocial/writer/events/employer_information_event.h"
#include "esocial/writer/events/establishments_event.h"
#include "esocial/writer/events/functions_event.h"
#include "esocial/writer/events/pay_items_event.h"
#include "esocial/writer/events/port_operators_event.h"
#include "esocial/writer/events/positions_event.h"
#include "esocial/writer/events/processes_event.h"
#include "esocial/writer/events/work_environments_event.h"
#include "esocial/writer/events/working_hours_event.h"
#include "frame/data/dataset.h"

namespace {

QString texto(const Dataset& q, const char* campo) {
    return q.field(campo).asString().trimmed();
}

// A list position stored by the registry's combo, kept within the codes the event knows.
int posicao(const Dataset& q, const char* campo, int maior) {
    return qBound(0, int(q.field(campo).asInteger()), maior);
}

// The registries store "no" as 0 and "yes" as 1.
tpSimNao simnao(const Dataset& q, const char* campo) {
    return q.field(campo).asInteger() == 1 ? tpSim : tpNao;
}

QString doisdigitos(qint64 codigo) {
    return QStringLiteral("%1").arg(codigo, 2, 10, QLatin1Char('0'));
}

// "08:00" as the event's "0800"; ":" (an empty time) as nothing.
QString horario(const QString& hora) {
    return digitos(hora);
}

int minutos(const QString& hora) {
    const QString d = digitos(hora);
    if (d.size() != 4) return -1;
    return d.left(2).toInt() * 60 + d.mid(2).toInt();
}

int intervalo(int de, int ate) {
    if (de < 0 || ate < 0) return 0;
    return ate >= de ? ate - de : ate + 24 * 60 - de;
}

// A process of the employer named by its number in another registry (an establishment's RAT, a pay
// item's incidence): its kind, the extent of the decision and the suspension code.
struct ProcessoReferido {
    QString numero;
    tpTpProc tipo = tpAdministrativo;
    tpExtDecisao extensao = edContribPatronais;
    QString codsusp;
};

// Empty when no process is named; a number that paj does not hold goes to `ausentes`.
std::optional<ProcessoReferido> processoreferido(Connection& c, int emprega, const QString& numero, QStringList& ausentes) {
    if (numero.trimmed().isEmpty()) return std::nullopt;
    ProcessoReferido p;
    p.numero = digitos(numero);
    Dataset q(c);
    q.sql()
        .add("select first 1 pajtip, extdecisao, codsusp from paj ")
        .add("where empreg=:empreg and pajnum=:pajnum and ativo=1 order by pajcod desc ");
    q.setParam("empreg", emprega);
    q.setParam("pajnum", numero.trimmed());
    q.open();
    if (q.isEmpty()) {
        ausentes << numero.trimmed();
        return std::nullopt;
    }
    p.tipo = tpTpProc(posicao(q, "pajtip", tpFAP));
    p.extensao = tpExtDecisao(posicao(q, "extdecisao", edContribPatronaisSegurados));
    p.codsusp = digitos(q.field("codsusp").asString());
    return p;
}

// The message of the processes named and not registered; empty when every one is.
QString processosausentes(const QStringList& ausentes) {
    if (ausentes.isEmpty()) return QString();
    return QStringLiteral("Processo Não Localizado No Cadastro de Processos: %1").arg(ausentes.join(QStringLiteral(", ")));
}

template <class Processo>
void preencherprocesso(Processo& destino, const ProcessoReferido& p) {
    destino.tpProc = p.tipo;
    destino.nrProc = p.numero;
    destino.codSusp = p.codsusp;
}

// The RAT rate is 1, 2 or 3: a rate not given (0) is not sent as one of them.
QString aliquotaratinvalida(int rat) {
    return QStringLiteral("Alíquota RAT %1 Inválida: Informe 1, 2 ou 3").arg(rat);
}

TInfoSuspCollectionItem suspensaodoprocesso(const Dataset& q) {
    TInfoSuspCollectionItem s;
    s.codSusp = digitos(q.field("codsusp").asString());
    s.indSusp = tpIndSusp(posicao(q, "pajsus", siSemSuspensaoDaExigibilidade));
    s.dtDecisao = q.field("pajdec").asDate().startOfDay();
    s.indDeposito = simnao(q, "pajdep");
    return s;
}

} // namespace

int duracaodajornada(const QString& manha, const QString& almoco, const QString& tarde, const QString& saida) {
    int total = intervalo(minutos(manha), minutos(almoco));
    if (minutos(tarde) >= 0) total += intervalo(minutos(tarde), minutos(saida));
    return total;
}

EventoMontado montars1000(Connection& c, TVkteSocial& componente, const LinhaDeEvento& linha, const QString& validade) {
    EventoMontado montado;
    montado.tabela = QStringLiteral("empreg");
    Dataset q(c);
    q.sql().add("select * from empreg where codigo=:codigo ");
    q.setParam("codigo", linha.emprega);
    if (!registrolocalizado(c, q, montado, QStringLiteral("Empregador %1 Não Localizado No Cadastro").arg(linha.emprega)))
        return montado;
    TevtInfoEmpregador e(componente);
    e.ModoLancamento = mododaoperacao(linha.operacao);
    preencheridentificacao(componente, linha, e.ideEvento, e.ideEmpregador);
    e.infoEmpregador.idePeriodo.IniValid = validadedalinha(c, linha, validade);
    if (e.ModoLancamento != mlExclusao) {
        bool ok = false;
        const QString classificacao = texto(q, "classtrib");
        TInfoCadastro& cad = e.infoEmpregador.infoCadastro();
        cad.ClassTrib = StrToTpClassTrib(ok, classificacao);
        if (!ok) {
            c.endRead();
            montado.erro = QStringLiteral("Classificação Tributária \"%1\" do Empregador Inválida").arg(classificacao);
            return montado;
        }
        cad.NmRazao = texto(q, "nmrazao");
        cad.NatJurid = digitos(q.field("natjurid").asString());
        cad.IndCoop = TpIndCoop(posicao(q, "indcoop", icOutrasCooperativas));
        cad.IndConstr = TpIndConstr(posicao(q, "indconstr", iconEmpresaConstrutora));
        cad.IndDesFolha = TpIndDesFolha(posicao(q, "inddesfolha", idfEmpresaenquadradanosArt7_9));
        cad.IndOptRegEletron = TpIndOptRegEletron(posicao(q, "indoptregeletron", iorOptoupeloregistro));
        cad.IndEntEd = simnao(q, "indented");
        cad.IndEtt = simnao(q, "indett");
        if (cad.IndEtt == tpSim) cad.nrRegEtt = texto(q, "nrregett");
        cad.Contato.NmCtt = texto(q, "nmctt");
        cad.Contato.CpfCtt = digitos(q.field("cpfctt").asString());
        const QString fixo = digitos(q.field("fonefixo").asString());
        if (!fixo.isEmpty()) cad.Contato.FoneFixo = digitos(q.field("dddfone").asString()) + fixo;
        const QString celular = digitos(q.field("fonecel").asString());
        if (!celular.isEmpty()) cad.Contato.FoneCel = digitos(q.field("dddcelular").asString()) + celular;
        cad.Contato.Email = texto(q, "email");

        TInfoOP& op = cad.InfoOp;
        op.nrSiafi = texto(q, "nrsiafi");
        op.infoEFR.ideEFR = simnao(q, "ideefr");
        op.infoEFR.cnpjEFR = digitos(q.field("cnpjefr").asString());
        op.infoEnte.nmEnte = texto(q, "nmente");
        op.infoEnte.uf = StrToTpuf(ok, texto(q, "uf"));
        op.infoEnte.codMunic = int(q.field("codmunic").asInteger());
        op.infoEnte.indRPPS = simnao(q, "indrpps");
        // The register lists the powers as executive, judiciary, legislative, all.
        static const tpIdeSubteto poderes[] = {isExecutivo, isExecutivo, isJudiciario, isLegislativo, isTodosPoderes};
        op.infoEnte.subteto = poderes[posicao(q, "subteto", 4)];
        op.infoEnte.vrSubteto = DecimalExato(q.field("vrsubteto").asMoney());
        if (q.field("indacordoisenmulta").asInteger() == 1)
            cad.InfoOrgInternacional().IndAcordoIsenMulta = iaiComacordo;
        if (e.ideEmpregador.TpInsc == tiCPF)
            cad.InfoComplementares.SituacaoPF().IndSitPF = tpIndSitPF(posicao(q, "indsitpf", isPFSaidaPaisCaraterPermanente));
        else
            cad.InfoComplementares.SituacaoPJ().IndSitPJ = tpIndSitPJ(posicao(q, "indsitpj", isPJIncorporacao));

        // The certificate in force: the newest live one, with its newest renewal protocol.
        Dataset certificado(c);
        certificado.sql()
            .add("select first 1 d.ideminlei, d.nrcertif, d.dtemiscertif, d.dtvenccertif, d.dtdou, d.pagdou, ")
            .add("  (select first 1 p.nrprotrenov from protisencao p where p.empreg=d.empreg and p.codigo=d.codigo ")
            .add("     and p.ativo=1 order by p.dtprotrenov desc, p.sequencia desc) as nrprotrenov, ")
            .add("  (select first 1 p.dtprotrenov from protisencao p where p.empreg=d.empreg and p.codigo=d.codigo ")
            .add("     and p.ativo=1 order by p.dtprotrenov desc, p.sequencia desc) as dtprotrenov ")
            .add("from dadosisencao d where d.empreg=:empreg and d.ativo=1 and d.codigo>0 ")
            .add("order by d.dtvenccertif desc, d.codigo desc ");
        certificado.setParam("empreg", linha.emprega);
        certificado.open();
        if (!certificado.isEmpty()) {
            TDadosIsencao& d = cad.DadosIsencao();
            d.IdeMinLei = texto(certificado, "ideminlei");
            d.NrCertif = texto(certificado, "nrcertif");
            d.DtEmisCertif = certificado.field("dtemiscertif").asDate();
            d.DtVencCertif = certificado.field("dtvenccertif").asDate();
            d.NrProtRenov = texto(certificado, "nrprotrenov");
            d.DtProtRenov = certificado.field("dtprotrenov").asDate();
            d.DtDou = certificado.field("dtdou").asDate();
            const qint64 pagina = certificado.field("pagdou").asInteger();
            if (pagina > 0) d.PagDou = QString::number(pagina);
        }
    }
    c.endRead();
    gerar(e, montado);
    return montado;
}

EventoMontado montars1005(Connection& c, TVkteSocial& componente, const LinhaDeEvento& linha, const QString& validade) {
    EventoMontado montado;
    montado.tabela = QStringLiteral("emp");
    Dataset q(c);
    q.sql()
        .add("select empcgc, emptip, empcnf, emppat, empfap, ratnrproc, fapnrproc, tpcaepf, indsubstpatrobra, ")
        .add("  regpt, contapr, contented, aprnrprocjud, eenrinsc, contpcd, pcdnrprocjud ")
        .add("from emp where empreg=:empreg and empcod=:empcod ");
    q.setParam("empreg", linha.emprega);
    q.setParam("empcod", linha.interno.toInt());
    if (!registrolocalizado(c, q, montado, QStringLiteral("Estabelecimento %1 Não Localizado No Cadastro").arg(linha.interno)))
        return montado;
    TEvtTabEstab e(componente);
    e.ModoLancamento = mododaoperacao(linha.operacao);
    preencheridentificacao(componente, linha, e.ideEvento, e.ideEmpregador);
    TIdeEstab& ide = e.infoEstab.IdeEstab;
    // The register's kinds: 0 CNPJ, 1 CNO, 2 CAEPF.
    static const tpTpInsc inscricoes[] = {tiCNPJ, tiCNO, tiCAEPF};
    const int tipo = posicao(q, "emptip", 2);
    ide.tpInsc = inscricoes[tipo];
    ide.nrInsc = digitos(q.field("empcgc").asString());
    ide.iniValid = validadedalinha(c, linha, validade);
    if (e.ModoLancamento != mlExclusao) {
        TDadosEstab& d = e.infoEstab.DadosEstab();
        d.cnaePrep = digitos(q.field("empcnf").asString());
        const int rat = posicao(q, "emppat", 3);
        bool ok = false;
        d.aliqGilrat.AliqRat = StrToTpAliqRat(ok, QString::number(rat));
        if (!ok) montado.erro = aliquotaratinvalida(rat);
        const Money fap = q.field("empfap").asMoney();
        d.aliqGilrat.Fap = DecimalExato(fap);
        d.aliqGilrat.AliqRatAjust = DecimalExato(fap * rat);
        QStringList ausentes;
        if (const auto p = processoreferido(c, linha.emprega, q.field("ratnrproc").asString(), ausentes))
            preencherprocesso(d.aliqGilrat.ProcAdmJudRat(), *p);
        if (const auto p = processoreferido(c, linha.emprega, q.field("fapnrproc").asString(), ausentes))
            preencherprocesso(d.aliqGilrat.ProcAdmJudFap(), *p);
        if (montado.erro.isEmpty()) montado.erro = processosausentes(ausentes);
        // The register's blank first item is "not given".
        if (tipo == 2 && q.field("tpcaepf").asInteger() > 0)
            d.infoCaepf().tpCaepf = ::tpCaepf(posicao(q, "tpcaepf", 3) - 1);
        if (tipo == 1 && q.field("indsubstpatrobra").asInteger() > 0)
            d.infoObra().indSubstPatrObra = tpIndSubstPatronalObra(posicao(q, "indsubstpatrobra", 2) - 1);
        TInfoTrab& t = d.infoTrab;
        t.regPt = tpRegPt(posicao(q, "regpt", rpEletronicoOutros));
        t.infoApr.contApr = tpContApr(posicao(q, "contapr", caObrigado));
        if (t.infoApr.contApr == caDispensadoParcialmente)
            t.infoApr.nrProcJud = digitos(q.field("aprnrprocjud").asString());
        t.infoApr.contEntEd = q.field("contented").asInteger() == 1 ? tpSim : tpNao;
        const QString entidade = digitos(q.field("eenrinsc").asString());
        if (!entidade.isEmpty()) t.infoApr.infoEntEduc.Add().nrInsc = entidade;
        t.infoPCD().contPCD = tpContPCD(posicao(q, "contpcd", cpcdObrigado));
        if (t.infoPCD().contPCD == cpcdDispensadoParcialmente)
            t.infoPCD().nrProcJud = digitos(q.field("pcdnrprocjud").asString());
    }
    c.endRead();
    if (montado.erro.isEmpty()) gerar(e, montado);
    return montado;
}

EventoMontado montars1010(Connection& c, TVkteSocial& componente, const LinhaDeEvento& linha, const QString& validade) {
    EventoMontado montado;
    montado.tabela = QStringLiteral("pro");
    Dataset q(c);
    q.sql()
        .add("select procod, pronom, codeso, tprubr, codinccp, codincirrf, codincfgts, codincsind, ")
        .add("  npjiap, npjirf, npjfgt, npjcsi, observacao ")
        .add("from pro where empreg=:empreg and procod=:procod ");
    q.setParam("empreg", linha.emprega);
    q.setParam("procod", linha.interno.toInt());
    if (!registrolocalizado(c, q, montado, QStringLiteral("Rubrica %1 Não Localizada No Cadastro").arg(linha.interno)))
        return montado;
    TEvtTabRubrica e(componente);
    e.ModoLancamento = mododaoperacao(linha.operacao);
    preencheridentificacao(componente, linha, e.IdeEvento, e.IdeEmpregador);
    TIdeRubrica& ide = e.InfoRubrica.ideRubrica;
    ide.CodRubr = QString::number(q.field("procod").asInteger());
    ide.ideTabRubr = tabeladerubricas(linha.emprega);
    ide.iniValid = validadedalinha(c, linha, validade);
    if (e.ModoLancamento != mlExclusao) {
        TDadosRubrica& d = e.InfoRubrica.DadosRubrica();
        d.dscRubr = texto(q, "pronom");
        d.natRubr = int(q.field("codeso").asInteger());
        d.tpRubr = tpTpRubr(posicao(q, "tprubr", tpInformativaDedutora));
        d.observacao = texto(q, "observacao");
        if (d.natRubr <= 0) {
            c.endRead();
            montado.erro = QStringLiteral("Rubrica %1 Sem a Natureza do eSocial").arg(linha.interno);
            return montado;
        }
        QStringList invalidos;
        const auto incidencia = [&](const char* campo, const QString& nome, auto ler) {
            bool ok = false;
            const QString codigo = doisdigitos(q.field(campo).asInteger());
            const auto valor = ler(ok, codigo);
            if (!ok) invalidos << nome + u' ' + codigo;
            return valor;
        };
        d.codIncCP = incidencia("codinccp", QStringLiteral("Previdência Social"), StrToTpCodIncCP);
        d.codIncIRRF = incidencia("codincirrf", QStringLiteral("IRRF"), StrToTpCodIncIRRF);
        d.codIncFGTS = incidencia("codincfgts", QStringLiteral("FGTS"), StrToTpCodIncFGTS);
        d.codIncSIND = incidencia("codincsind", QStringLiteral("Contribuição Sindical"), StrToTpCodIncSIND);
        if (!invalidos.isEmpty()) {
            c.endRead();
            montado.erro = QStringLiteral("Rubrica %1 Com Código de Incidência Inválido: %2")
                               .arg(linha.interno, invalidos.join(QStringLiteral(", ")));
            return montado;
        }
        QStringList ausentes;
        if (const auto p = processoreferido(c, linha.emprega, q.field("npjiap").asString(), ausentes)) {
            TIdeProcessoCPCollectionItem& i = d.IdeProcessoCP().Add();
            preencherprocesso(i, *p);
            i.ExtDecisao = p->extensao;
        }
        // Only the income tax's process carries its suspension code.
        const struct {
            const char* campo;
            TProcessoCollection* lista;
            bool suspensao;
        } outros[] = {{"npjirf", &d.IdeProcessoIRRF(), true},
                      {"npjfgt", &d.IdeProcessoFGTS(), false},
                      {"npjcsi", &d.IdeProcessoSIND(), false}};
        for (const auto& o : outros)
            if (const auto p = processoreferido(c, linha.emprega, q.field(o.campo).asString(), ausentes)) {
                TProcesso& i = o.lista->Add();
                i.nrProc = p->numero;
                if (o.suspensao) i.codSusp = p->codsusp;
            }
        montado.erro = processosausentes(ausentes);
    }
    c.endRead();
    if (montado.erro.isEmpty()) gerar(e, montado);
    return montado;
}

EventoMontado montars1030(Connection& c, TVkteSocial& componente, const LinhaDeEvento& linha, const QString& validade) {
    EventoMontado montado;
    montado.tabela = QStringLiteral("car");
    Dataset q(c);
    q.sql()
        .add("select carcod, carnom, carcbo, spuacu, spucnt, spuded, spusit, spulei, spudle from car ")
        .add("where empreg=:empreg and carcod=:carcod ");
    q.setParam("empreg", linha.emprega);
    q.setParam("carcod", linha.interno.toInt());
    if (!registrolocalizado(c, q, montado, QStringLiteral("Cargo %1 Não Localizado No Cadastro").arg(linha.interno)))
        return montado;
    TEvtTabCargo e(componente);
    e.ModoLancamento = mododaoperacao(linha.operacao);
    preencheridentificacao(componente, linha, e.IdeEvento, e.IdeEmpregador);
    e.InfoCargo.IdeCargo.CodCargo = QString::number(q.field("carcod").asInteger());
    e.InfoCargo.IdeCargo.iniValid = validadedalinha(c, linha, validade);
    if (e.ModoLancamento != mlExclusao) {
        TDadosCargo& d = e.InfoCargo.DadosCargo();
        d.nmCargo = texto(q, "carnom");
        d.codCBO = digitos(q.field("carcbo").asString());
        // A public post is the one created by a law.
        if (!texto(q, "spulei").isEmpty()) {
            TCargoPublico& p = d.cargoPublico();
            p.acumCargo = tpAcumCargo(posicao(q, "spuacu", acTecCientifico));
            p.contagemEsp = tpContagemEsp(posicao(q, "spucnt", ceAtividadedeRisco));
            p.dedicExcl = simnao(q, "spuded");
            p.leiCargo.nrLei = texto(q, "spulei");
            p.leiCargo.dtLei = q.field("spudle").asDate();
            p.leiCargo.sitCargo = tpSitCargo(posicao(q, "spusit", scReestruturacao));
        }
    }
    c.endRead();
    gerar(e, montado);
    return montado;
}

EventoMontado montars1035(Connection& c, TVkteSocial& componente, const LinhaDeEvento& linha, const QString& validade) {
    EventoMontado montado;
    montado.tabela = QStringLiteral("cpub");
    Dataset q(c);
    q.sql()
        .add("select codcarreira, dsccarreira, sitcarr, leicarreira, dtleicarreira from cpub ")
        .add("where empreg=:empreg and codcarreira=:codcarreira ");
    q.setParam("empreg", linha.emprega);
    q.setParam("codcarreira", linha.interno.toInt());
    if (!registrolocalizado(c, q, montado, QStringLiteral("Carreira Pública %1 Não Localizada No Cadastro").arg(linha.interno)))
        return montado;
    TEvtTabCarreira e(componente);
    e.ModoLancamento = mododaoperacao(linha.operacao);
    preencheridentificacao(componente, linha, e.IdeEvento, e.IdeEmpregador);
    e.InfoCarreira.ideCarreira.codCarreira = QString::number(q.field("codcarreira").asInteger());
    e.InfoCarreira.ideCarreira.iniValid = validadedalinha(c, linha, validade);
    TDadosCarreira& d = e.InfoCarreira.dadosCarreira;
    d.dscCarreira = texto(q, "dsccarreira");
    d.leiCarr = texto(q, "leicarreira");
    d.dtLeiCarr = q.field("dtleicarreira").asDate();
    d.sitCarr = tpSitCargo(posicao(q, "sitcarr", scReestruturacao));
    c.endRead();
    gerar(e, montado);
    return montado;
}

EventoMontado montars1040(Connection& c, TVkteSocial& componente, const LinhaDeEvento& linha, const QString& validade) {
    EventoMontado montado;
    montado.tabela = QStringLiteral("fnc");
    Dataset q(c);
    q.sql().add("select fnccod, fncnom, fnccbo from fnc where empreg=:empreg and fnccod=:fnccod ");
    q.setParam("empreg", linha.emprega);
    q.setParam("fnccod", linha.interno.toInt());
    if (!registrolocalizado(c, q, montado, QStringLiteral("Função %1 Não Localizada No Cadastro").arg(linha.interno)))
        return montado;
    TEvtTabFuncao e(componente);
    e.ModoLancamento = mododaoperacao(linha.operacao);
    preencheridentificacao(componente, linha, e.IdeEvento, e.IdeEmpregador);
    e.InfoFuncao.IdeFuncao.codFuncao = QString::number(q.field("fnccod").asInteger());
    e.InfoFuncao.IdeFuncao.iniValid = validadedalinha(c, linha, validade);
    if (e.ModoLancamento != mlExclusao) {
        e.InfoFuncao.DadosFuncao().dscFuncao = texto(q, "fncnom");
        e.InfoFuncao.DadosFuncao().codCBO = digitos(q.field("fnccbo").asString());
    }
    c.endRead();
    gerar(e, montado);
    return montado;
}

EventoMontado montars1050(Connection& c, TVkteSocial& componente, const LinhaDeEvento& linha, const QString& validade) {
    EventoMontado montado;
    montado.tabela = QStringLiteral("hra");
    Dataset q(c);
    q.sql().add("select hracod, hraman, hraalm, hratde, hrasda from hra where empreg=:empreg and hracod=:hracod ");
    q.setParam("empreg", linha.emprega);
    q.setParam("hracod", linha.interno.toInt());
    if (!registrolocalizado(c, q, montado, QStringLiteral("Horário %1 Não Localizado No Cadastro").arg(linha.interno)))
        return montado;
    TEvtTabHorTur e(componente);
    e.ModoLancamento = mododaoperacao(linha.operacao);
    preencheridentificacao(componente, linha, e.IdeEvento, e.IdeEmpregador);
    e.InfoHorContratual.ideHorContratual.codHorContrat = QString::number(q.field("hracod").asInteger());
    e.InfoHorContratual.ideHorContratual.iniValid = validadedalinha(c, linha, validade);
    if (e.ModoLancamento != mlExclusao) {
        const QString manha = texto(q, "hraman"), almoco = texto(q, "hraalm");
        const QString tarde = texto(q, "hratde"), saida = texto(q, "hrasda");
        const bool comtarde = minutos(tarde) >= 0;
        TDadosHorContratual& d = e.InfoHorContratual.dadosHorContratual();
        d.hrEntr = horario(manha);
        d.hrSaida = horario(comtarde ? saida : almoco);
        d.durJornada = duracaodajornada(manha, almoco, tarde, saida);
        d.perHorFlexivel = tpNao;
        if (comtarde) {
            THorarioIntervaloCollectionItem& i = d.horarioIntervalo.Add();
            i.tpInterv = tinHorarioFixo;
            i.durInterv = intervalo(minutos(almoco), minutos(tarde));
            i.iniInterv = horario(almoco);
            i.termInterv = horario(tarde);
        }
    }
    c.endRead();
    gerar(e, montado);
    return montado;
}

EventoMontado montars1060(Connection& c, TVkteSocial& componente, const LinhaDeEvento& linha, const QString& validade) {
    EventoMontado montado;
    montado.tabela = QStringLiteral("amb");
    Dataset q(c);
    q.sql().add("select codamb, dscamb, localamb, tpinsc, nrinsc from amb where empreg=:empreg and codamb=:codamb ");
    q.setParam("empreg", linha.emprega);
    q.setParam("codamb", linha.interno.toInt());
    if (!registrolocalizado(c, q, montado, QStringLiteral("Ambiente de Trabalho %1 Não Localizado No Cadastro").arg(linha.interno)))
        return montado;
    TEvtTabAmbiente e(componente);
    e.ModoLancamento = mododaoperacao(linha.operacao);
    preencheridentificacao(componente, linha, e.ideEvento, e.ideEmpregador);
    e.infoAmbiente.ideAmbiente.codAmb = QString::number(q.field("codamb").asInteger());
    e.infoAmbiente.ideAmbiente.iniValid = validadedalinha(c, linha, validade);
    if (e.ModoLancamento != mlExclusao) {
        TDadosAmbiente& d = e.infoAmbiente.dadosAmbiente();
        d.dscAmb = texto(q, "dscamb");
        d.localAmb = tpLocalAmb(posicao(q, "localamb", laEstabTerceiro));
        d.tpInsc = tpTpInscAmbTab(posicao(q, "tpinsc", atCAEPF));
        d.nrInsc = digitos(q.field("nrinsc").asString());
        Dataset fatores(c);
        fatores.sql()
            .add("select codfatris from framb where empreg=:empreg and codamb=:codamb and ativo=1 ")
            .add("order by seqamb ");
        fatores.setParam("empreg", linha.emprega);
        fatores.setParam("codamb", linha.interno.toInt());
        fatores.open();
        for (fatores.first(); !fatores.eof(); fatores.next())
            d.fatorRisco.Add().codFatRis = texto(fatores, "codfatris");
    }
    c.endRead();
    gerar(e, montado);
    return montado;
}

EventoMontado montars1070(Connection& c, TVkteSocial& componente, const LinhaDeEvento& linha, const QString& validade) {
    EventoMontado montado;
    montado.tabela = QStringLiteral("paj");
    Dataset q(c);
    q.sql()
        .add("select pajnum, pajtip, pajaut, indmatproc, observacao, pajuf, pajmun, pajvar, codsusp, pajsus, ")
        .add("  pajdec, pajdep from paj where empreg=:empreg and pajcod=:pajcod ");
    q.setParam("empreg", linha.emprega);
    q.setParam("pajcod", linha.interno.toInt());
    if (!registrolocalizado(c, q, montado, QStringLiteral("Processo %1 Não Localizado No Cadastro").arg(linha.interno)))
        return montado;
    TEvtTabProcesso e(componente);
    e.ModoLancamento = mododaoperacao(linha.operacao);
    preencheridentificacao(componente, linha, e.IdeEvento, e.IdeEmpregador);
    TIdeProcesso& ide = e.InfoProcesso.ideProcesso;
    ide.tpProc = tpTpProc(posicao(q, "pajtip", tpFAP));
    // As the establishments and pay items name it.
    ide.nrProc = digitos(q.field("pajnum").asString());
    ide.iniValid = validadedalinha(c, linha, validade);
    if (e.ModoLancamento != mlExclusao) {
        TDadosProc& d = e.InfoProcesso.dadosProc();
        d.indAutoria = tpindAutoria(posicao(q, "pajaut", iaOutraEntidade));
        d.indMatProc = tpIndMatProc(posicao(q, "indmatproc", impOutros));
        d.observacao = texto(q, "observacao");
        if (ide.tpProc == tpJudicial) {
            TDadosProcJud& j = d.DadosProcJud();
            j.UfVara = texto(q, "pajuf");
            j.codMunic = digitos(q.field("pajmun").asString()).toInt();
            j.idVara = digitos(q.field("pajvar").asString());
        }
        if (!digitos(q.field("codsusp").asString()).isEmpty()) d.infoSusp().Add() = suspensaodoprocesso(q);
    }
    c.endRead();
    gerar(e, montado);
    return montado;
}

EventoMontado montars1080(Connection& c, TVkteSocial& componente, const LinhaDeEvento& linha, const QString& validade) {
    EventoMontado montado;
    montado.tabela = QStringLiteral("opfap");
    Dataset q(c);
    q.sql().add("select nrinsc, aliqrat, fap, aliqratajust from opfap where empreg=:empreg and codigo=:codigo ");
    q.setParam("empreg", linha.emprega);
    q.setParam("codigo", linha.interno.toInt());
    if (!registrolocalizado(c, q, montado, QStringLiteral("Operador Portuário %1 Não Localizado No Cadastro").arg(linha.interno)))
        return montado;
    TEvtTabOperPort e(componente);
    e.ModoLancamento = mododaoperacao(linha.operacao);
    preencheridentificacao(componente, linha, e.IdeEvento, e.IdeEmpregador);
    e.InfoOperPortuario.ideOperPortuario.cnpjOpPortuario = digitos(q.field("nrinsc").asString());
    e.InfoOperPortuario.ideOperPortuario.iniValid = validadedalinha(c, linha, validade);
    if (e.ModoLancamento != mlExclusao) {
        TDadosOperPortuario& d = e.InfoOperPortuario.dadosOperPortuario();
        bool ok = false;
        const int rat = posicao(q, "aliqrat", 3);
        d.aliqRat = StrToTpAliqRat(ok, QString::number(rat));
        if (!ok) montado.erro = aliquotaratinvalida(rat);
        d.fap = DecimalExato(q.field("fap").asMoney());
        d.aliqRatAjust = DecimalExato(q.field("aliqratajust").asMoney());
    }
    c.endRead();
    if (montado.erro.isEmpty()) gerar(e, montado);
    return montado;
}
