/*
 * Turns a work accident report into its evtCAT document and fills the same report from INI text.
 * GerarXML hands its whole body to gerarDocumento as a lambda, which writes straight from the
 * event's public fields, so a caller may set those fields by hand or let LerArqIni do it.
 * LerArqIni goes through the INI section by section and finishes by calling GerarXML, so reading
 * also writes. The two repeated lists are written item by item and then checked against a limit,
 * while the certificate and the earlier report come out when their dates are valid.
 */
#include "esocial/writer/events/work_accident_event.h"

#include "esocial/writer/core/esocial_component.h"

bool TEvtCAT::GerarXML() {
    return gerarDocumento(QStringLiteral("evtCAT"), schevtCAT, IdeEmpregador.NrInsc, [this] {
        // The integer codes go to campo as text. An unset code of 0 becomes the text "0", not an
        // empty one.
        auto numero = [](int valor) { return QString::number(valor); };
        GerarIdeEvento2(IdeEvento);
        Gerador.wGrupo(QStringLiteral("ideRegistrador"));
        campo(tcStr, QStringLiteral("tpRegistrador"), 1, 2, 1, TpTpRegistradorToStr(IdeRegistrador.tpRegistrador));
        campo(tcStr, QStringLiteral("tpInsc"), 1, 1, 1, TpTpInscToStr(IdeRegistrador.tpInsc));
        campo(tcStr, QStringLiteral("nrInsc"), 1, 15, 0, IdeRegistrador.nrInsc);
        Gerador.wGrupo(QStringLiteral("/ideRegistrador"));
        GerarIdeEmpregador(IdeEmpregador);
        Gerador.wGrupo(QStringLiteral("ideTrabalhador"));
        campo(tcStr, QStringLiteral("cpfTrab"), 11, 11, 1, IdeTrabalhador.cpfTrab);
        campo(tcStr, QStringLiteral("nisTrab"), 1, 11, 0, IdeTrabalhador.nisTrab);
        Gerador.wGrupo(QStringLiteral("/ideTrabalhador"));

        const TCat& c = Cat;
        Gerador.wGrupo(QStringLiteral("cat"));
        campo(tcDat, QStringLiteral("dtAcid"), 10, 10, 1, c.dtAcid);
        campo(tcStr, QStringLiteral("tpAcid"), 1, 6, 1, c.TpAcid);
        // Times are text of exactly four characters with no colon, so half past two in the
        // afternoon is "1430". The hours worked before the accident follow the same form.
        campo(tcStr, QStringLiteral("hrAcid"), 4, 4, 1, c.hrAcid);
        campo(tcStr, QStringLiteral("hrsTrabAntesAcid"), 4, 4, 1, c.hrsTrabAntesAcid);
        campo(tcStr, QStringLiteral("tpCat"), 1, 1, 1, TpTpCatToStr(c.tpCat));
        // The death mark and the date of death are separate fields and neither is derived from the
        // other here, so code that fills the event by hand has to set both.
        campo(tcStr, QStringLiteral("indCatObito"), 1, 1, 1, TpSimNaoToStr(c.indCatObito));
        campo(tcDat, QStringLiteral("dtObito"), 10, 10, 0, c.dtOBito);
        campo(tcStr, QStringLiteral("indComunPolicia"), 1, 1, 1, TpSimNaoToStr(c.indComunPolicia));
        campo(tcStr, QStringLiteral("codSitGeradora"), 1, 9, 0, numero(c.codSitGeradora));
        campo(tcStr, QStringLiteral("iniciatCAT"), 1, 1, 1, TpIniciatCATToStr(c.iniciatCAT));
        campo(tcStr, QStringLiteral("observacao"), 1, 255, 0, c.observacao);

        const TLocalAcidente& l = c.LocalAcidente;
        Gerador.wGrupo(QStringLiteral("localAcidente"));
        campo(tcStr, QStringLiteral("tpLocal"), 1, 1, 1, TpTpLocalToStr(l.tpLocal));
        campo(tcStr, QStringLiteral("dscLocal"), 1, 80, 0, l.dscLocal);
        campo(tcStr, QStringLiteral("dscLograd"), 1, 80, 0, l.dscLograd);
        campo(tcStr, QStringLiteral("nrLograd"), 1, 10, 0, l.nrLograd);
        campo(tcStr, QStringLiteral("codMunic"), 7, 7, 0, numero(l.codMunic));
        campo(tcStr, QStringLiteral("uf"), 2, 2, 0, TpufToStr(l.uf));
        campo(tcStr, QStringLiteral("cnpjLocalAcid"), 14, 14, 0, l.cnpjLocalAcid);
        campo(tcStr, QStringLiteral("pais"), 1, 3, 0, l.pais);
        campo(tcStr, QStringLiteral("codPostal"), 1, 12, 0, l.codPostal);
        Gerador.wGrupo(QStringLiteral("/localAcidente"));

        // An empty list writes no parteAtingida group at all, since the group is opened inside the
        // loop.
        for (int i = 0; i < c.ParteAtingida.Count(); ++i) {
            Gerador.wGrupo(QStringLiteral("parteAtingida"));
            campo(tcStr, QStringLiteral("codParteAting"), 1, 9, 1, numero(c.ParteAtingida.Items(i).codParteAting));
            campo(tcStr, QStringLiteral("lateralidade"), 1, 1, 1, TpLateralidadeToStr(c.ParteAtingida.Items(i).lateralidade));
            Gerador.wGrupo(QStringLiteral("/parteAtingida"));
        }
        // The check gets the full count after the loop has run, so it cuts nothing off: with 120
        // body parts, 120 groups have been written by the time alertaLista compares 120 with 99.
        alertaLista(QStringLiteral("parteAtingida"), c.ParteAtingida.Count(), 99, QStringLiteral("Lista de Partes Atingidas"));
        for (int i = 0; i < c.AgenteCausador.Count(); ++i) {
            Gerador.wGrupo(QStringLiteral("agenteCausador"));
            campo(tcStr, QStringLiteral("codAgntCausador"), 1, 9, 1, numero(c.AgenteCausador.Items(i).codAgntCausador));
            Gerador.wGrupo(QStringLiteral("/agenteCausador"));
        }
        alertaLista(QStringLiteral("agenteCausador"), c.AgenteCausador.Count(), 99,
                    QStringLiteral("Lista de Agentes Causadores"));

        const TAtestado& a = c.Atestado;
        // The attendance date decides whether there is a certificate. A default QDate is invalid,
        // so an untouched Atestado writes nothing, and a certificate with codCID filled but no
        // date is left out as a whole.
        if (a.dtAtendimento.isValid()) {
            Gerador.wGrupo(QStringLiteral("atestado"));
            campo(tcStr, QStringLiteral("codCNES"), 1, 7, 0, a.codCNES);
            campo(tcDat, QStringLiteral("dtAtendimento"), 10, 10, 1, a.dtAtendimento);
            campo(tcStr, QStringLiteral("hrAtendimento"), 4, 4, 1, a.hrAtendimento);
            campo(tcStr, QStringLiteral("indInternacao"), 1, 1, 1, TpSimNaoToStr(a.indInternacao));
            campo(tcStr, QStringLiteral("durTrat"), 1, 4, 1, numero(a.durTrat));
            campo(tcStr, QStringLiteral("indAfast"), 1, 1, 1, TpSimNaoToStr(a.indAfast));
            campo(tcStr, QStringLiteral("dscLesao"), 1, 9, 0, numero(a.dscLesao));
            campo(tcStr, QStringLiteral("dscCompLesao"), 1, 200, 0, a.dscCompLesao);
            campo(tcStr, QStringLiteral("diagProvavel"), 1, 100, 0, a.diagProvavel);
            campo(tcStr, QStringLiteral("codCID"), 1, 4, 1, a.codCID);
            campo(tcStr, QStringLiteral("observacao"), 1, 255, 0, a.observacao);
            // The issuer belongs inside the certificate, so it has to be written before the
            // closing /atestado.
            GerarEmitente(a.Emitente);
            Gerador.wGrupo(QStringLiteral("/atestado"));
        }
        // The earlier report follows the same rule as the certificate: its date opens the group.
        // The kind of report in tpCat is not consulted, so a number in nrCatOrig without a date is
        // not written.
        if (c.CatOrigem.dtCatOrig.isValid()) {
            Gerador.wGrupo(QStringLiteral("catOrigem"));
            campo(tcDat, QStringLiteral("dtCatOrig"), 10, 10, 1, c.CatOrigem.dtCatOrig);
            campo(tcStr, QStringLiteral("nrCatOrig"), 1, 40, 0, c.CatOrigem.nrCatOrig);
            Gerador.wGrupo(QStringLiteral("/catOrigem"));
        }
        Gerador.wGrupo(QStringLiteral("/cat"));
    });
}

// Fields are set in place, section by section. If a code of a body part or agent is refused, the
// exception leaves the event partly filled and GerarXML is not reached, so such an event should
// not be used further.
bool TEvtCAT::LerArqIni(const QString& AIniString) {
    const TLeitorIniEvento ini(AIniString);
    // These short helpers bind the reader and convert the key, so the calls below can pass plain
    // literals. Without a third argument the fallback text is empty.
    auto t = [&ini](const QString& s, const char* k, const QString& padrao = {}) {
        return ini.texto(s, QString::fromLatin1(k), padrao);
    };
    auto d = [&ini](const QString& s, const char* k) { return ini.data(s, QString::fromLatin1(k)); };
    // The fallback is given at each call because it differs: "N" for the marks of the accident,
    // "S" for those of the certificate.
    auto sn = [&ini](const QString& s, const char* k, const char* padrao) {
        return ini.codigo(StrToTpSimNao, s, QString::fromLatin1(k), QString::fromLatin1(padrao));
    };
    // A code that is no whole number names no body part or agent: the reading stops, nothing is written.
    auto codigo = [&ini](const QString& s, const char* k) {
        // Trimming also keeps stray blanks out of the error text. " 753030000 " is accepted as
        // 753030000, while an empty text, "75a" and "9999999999", which does not fit an int, all
        // leave ok false.
        const QString texto = ini.texto(s, QString::fromLatin1(k)).trimmed();
        bool ok = false;
        const int valor = texto.toInt(&ok);
        if (!ok)
            throw EVkteSocialException(QStringLiteral("'%1' não é um número inteiro válido [%2/%3]")
                                           .arg(texto, s, QString::fromLatin1(k)));
        return valor;
    };

    LerIdentificacaoEventoIni(ini, QStringLiteral("evtCAT"), IdeEvento, IdeEmpregador);
    // The variable s holds the current section and is reused down to the end of the method. A new
    // read has to stand after the assignment that names its section, or it will look in the one
    // before.
    QString s = QStringLiteral("ideRegistrador");
    IdeRegistrador.tpRegistrador = ini.codigo(StrToTpTpRegistrador, s, QStringLiteral("tpRegistrador"), QStringLiteral("1"));
    IdeRegistrador.tpInsc = ini.codigo(StrToTpTpInsc, s, QStringLiteral("tpInsc"), QStringLiteral("1"));
    IdeRegistrador.nrInsc = t(s, "nrInsc");
    s = QStringLiteral("ideTrabalhador");
    IdeTrabalhador.cpfTrab = t(s, "cpfTrab");
    IdeTrabalhador.nisTrab = t(s, "nisTrab");

    TCat& c = Cat;
    s = QStringLiteral("cat");
    c.dtAcid = d(s, "dtAcid");
    c.TpAcid = t(s, "tpAcid");
    c.hrAcid = t(s, "hrAcid");
    c.hrsTrabAntesAcid = t(s, "hrsTrabAntesAcid");
    c.tpCat = ini.codigo(StrToTpTpCat, s, QStringLiteral("tpCat"), QStringLiteral("1"));
    // Absent, neither a death nor a police report is declared.
    c.indCatObito = sn(s, "indCatObito", "N");
    c.dtOBito = d(s, "dtObito");
    c.indComunPolicia = sn(s, "indComunPolicia", "N");
    // This code is read with 0 as its fallback and not through the strict helper above, so a
    // report without it can still be read and written.
    c.codSitGeradora = ini.inteiro(s, QStringLiteral("codSitGeradora"), 0);
    c.iniciatCAT = ini.codigo(StrToTpIniciatCAT, s, QStringLiteral("iniciatCAT"), QStringLiteral("1"));
    c.observacao = t(s, "observacao");

    TLocalAcidente& l = c.LocalAcidente;
    s = QStringLiteral("localAcidente");
    l.tpLocal = ini.codigo(StrToTpTpLocal, s, QStringLiteral("tpLocal"), QStringLiteral("1"));
    l.dscLocal = t(s, "dscLocal");
    l.dscLograd = t(s, "dscLograd");
    l.nrLograd = t(s, "nrLograd");
    l.codMunic = ini.inteiro(s, QStringLiteral("codMunic"), 0);
    l.uf = ini.codigo(StrToTpuf, s, QStringLiteral("uf"), QStringLiteral("SP"));
    l.cnpjLocalAcid = t(s, "cnpjLocalAcid");
    l.pais = t(s, "pais");
    l.codPostal = t(s, "codPostal");

    ini.lista(QStringLiteral("parteAtingida"), QStringLiteral("codParteAting"), 2, [&](const QString& secao) {
        // The item joins the list before its code is parsed. If the code is refused, an item with
        // code 0 stays behind in the list.
        TParteAtingidaItem& p = c.ParteAtingida.Add();
        p.codParteAting = codigo(secao, "codParteAting");
        p.lateralidade = ini.codigo(StrToTpLateralidade, secao, QStringLiteral("lateralidade"), QStringLiteral("1"));
    });
    ini.lista(QStringLiteral("agenteCausador"), QStringLiteral("codAgntCausador"), 2, [&](const QString& secao) {
        // The right side of an assignment is evaluated first since C++17, so here a refused code
        // throws before Add is called and no empty agent is left behind.
        c.AgenteCausador.Add().codAgntCausador = codigo(secao, "codAgntCausador");
    });

    s = QStringLiteral("atestado");
    // The test is on the text of the key, while GerarXML tests the parsed date. Both must hold for
    // the certificate to be written. With no text here, the fields of Atestado and its issuer keep
    // the values they had.
    if (!t(s, "dtAtendimento").isEmpty()) {
        TAtestado& a = c.Atestado;
        a.codCNES = t(s, "codCNES");
        a.dtAtendimento = d(s, "dtAtendimento");
        a.hrAtendimento = t(s, "hrAtendimento");
        // Once a certificate is given, a missing indInternacao or indAfast counts as "S". The
        // tpNao set in TAtestado holds when this block is skipped.
        a.indInternacao = sn(s, "indInternacao", "S");
        a.durTrat = ini.inteiro(s, QStringLiteral("durTrat"), 0);
        a.indAfast = sn(s, "indAfast", "S");
        a.dscLesao = ini.inteiro(s, QStringLiteral("dscLesao"), 0);
        a.dscCompLesao = t(s, "dscCompLesao");
        a.diagProvavel = t(s, "diagProvavel");
        a.codCID = t(s, "codCID");
        a.observacao = t(s, "observacao");
        // From here s names the issuer's section, so further keys of [atestado] must be read above
        // this line.
        s = QStringLiteral("emitente");
        a.Emitente.nmEmit = t(s, "nmEmit");
        a.Emitente.ideOC = ini.codigo(StrToTpIdeOC, s, QStringLiteral("ideOC"), QStringLiteral("1"));
        a.Emitente.nrOc = t(s, "nrOc");
        // The issuer's state is kept as text, unlike the state of the accident's place, which is
        // converted to tpuf. Both fall back to SP.
        a.Emitente.ufOC = t(s, "ufOC", QStringLiteral("SP"));
    }
    s = QStringLiteral("catOrigem");
    // Without a date the number of the earlier report is not read either, which matches the
    // condition in GerarXML.
    if (!t(s, "dtCatOrig").isEmpty()) {
        c.CatOrigem.dtCatOrig = d(s, "dtCatOrig");
        c.CatOrigem.nrCatOrig = t(s, "nrCatOrig");
    }

    // Writing comes last because it takes its values from the fields filled above. The true
    // returned below says that the reading came to its end; it does not carry the result of
    // GerarXML.
    GerarXML();
    return true;
}
