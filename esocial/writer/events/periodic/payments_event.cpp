/*
 * Turns the payments of one beneficiary into the evtPgtos XML and reads the same data from INI
 * text. Writing goes from GerarXML to gerarPagamento for each payment, and on to
 * gerarRubricasComPensao for pay items that may carry alimony; reading mirrors this through
 * LerArqIni, lerPagamento and lerRubricasComPensao. In the INI form the nesting lies in the digits
 * that end a section name: a nested list adds its own number to that of its parent, so the widths
 * given to listaIni are part of the format. Optional groups come into being when their accessor is
 * called, so presence is tested first.
 */
#include "esocial/writer/events/periodic/payments_event.h"

namespace s1210 {

namespace {
// Both names serve as XML tags and as INI section prefixes, for the payroll details and for the
// benefit detail alike. The digits keep the sections apart: the benefit of payment 01 has
// retPgtoTot0101, while payroll detail 001 of the same payment has retPgtoTot0100101.
const QString lRetPgtoTot = QStringLiteral("retPgtoTot");
const QString lInfoPgtoParc = QStringLiteral("infoPgtoParc");

// Cuts the list name off a section name and leaves the number: infoPgto01 less infoPgto gives 01,
// and detPgtoFl01002 less detPgtoFl01 gives 002. The section must begin with the list name, which
// is not checked here.
QString numerosde(const QString& secao, const QString& lista) { return secao.mid(lista.size()); }

// Payroll, terminations and the proper regime's remuneration: the kinds whose payments detail statements.
bool pagamentodefolha(tpTpPgto tipo) {
    return tipo == tpPgtoRemun1200 || tipo == tpPgtoResc2299 || tipo == tpPgtoResc2399 || tipo == tpPgtoRemun1202;
}
} // namespace

bool TEvtPgtos::GerarXML() {
    return gerarPeriodico(QStringLiteral("evtPgtos"), schevtPgtos, IdeEmpregador.NrInsc, [this] {
        GerarIdeEvento3(IdeEvento);
        GerarIdeEmpregador(IdeEmpregador);
        Gerador.wGrupo(QStringLiteral("ideBenef"));
        campo(tcStr, QStringLiteral("cpfBenef"), 11, 11, 1, IdeBenef.CpfBenef);
        if (IdeBenef.depsInst()) {
            Gerador.wGrupo(QStringLiteral("deps"));
            campo(tcDe2, QStringLiteral("vrDedDep"), 1, 14, 1, IdeBenef.deps().vrDedDep);
            Gerador.wGrupo(QStringLiteral("/deps"));
        }
        // The loop does not cap the list: the payments are all written, and the count then goes to
        // alertaLista with the limit of 60. The other lists of this event work the same way.
        for (int i = 0; i < IdeBenef.InfoPgto.Count(); ++i) gerarPagamento(IdeBenef.InfoPgto.Items(i));
        alertaLista(QStringLiteral("infoPgto"), IdeBenef.InfoPgto.Count(), 60,
                    QStringLiteral("Lista de Informações de Pagamento"));
        Gerador.wGrupo(QStringLiteral("/ideBenef"));
    });
}

// The calls run in the order of the elements in the XML, so moving one moves its element. The
// payment is not const because an accessor that reaches an optional group can also create it; each
// Inst test therefore has to come before its accessor, or an empty group would appear.
void TEvtPgtos::gerarPagamento(TInfoPgtoItem& pgto) {
    Gerador.wGrupo(QStringLiteral("infoPgto"));
    campo(tcDat, QStringLiteral("dtPgto"), 10, 10, 1, pgto.DtPgto);
    campo(tcStr, QStringLiteral("tpPgto"), 1, 2, 1, TpTpPgtoToStr(pgto.TpPgto));
    campo(tcStr, QStringLiteral("indResBr"), 1, 1, 1, TpSimNaoToStr(pgto.IndResBr));
    // Payroll details need both a fitting kind and data: under tpPgtoRemun1200 they are written,
    // under a kind outside the four they are left out even when the collection is filled. The
    // benefit, vacation and earlier-year groups below depend on presence alone.
    if (pagamentodefolha(pgto.TpPgto) && pgto.detPgtoFlInst()) {
        TdetPgtoFlCollection& folhas = pgto.detPgtoFl();
        for (int i = 0; i < folhas.Count(); ++i) {
            TdetPgtoFlItem& f = folhas.Items(i);
            Gerador.wGrupo(QStringLiteral("detPgtoFl"));
            campo(tcStr, QStringLiteral("perRef"), 7, 7, 0, f.perRef);
            campo(tcStr, QStringLiteral("ideDmDev"), 1, 30, 1, f.ideDmDev);
            campo(tcStr, QStringLiteral("indPgtoTt"), 1, 1, 1, TpSimNaoToStr(f.indPagtoTt));
            campo(tcDe2, QStringLiteral("vrLiq"), 1, 14, 1, f.vrLiq);
            campo(tcStr, QStringLiteral("nrRecArq"), 1, 40, 0, f.nrRecArq);
            if (f.retPagtoToInst()) gerarRubricasComPensao(f.retPagtoTot(), lRetPgtoTot);
            if (f.infoPgtoFlInst()) GerarItensRemun(f.infoPgtoParc(), lInfoPgtoParc);
            Gerador.wGrupo(QStringLiteral("/detPgtoFl"));
        }
        alertaLista(QStringLiteral("detPgtoFl"), folhas.Count(), 200, QStringLiteral("Lista de Detalhamento de Pagamento"));
    }
    if (pgto.detPgtoBenPrInst()) {
        TDetPgtoBenPr& b = pgto.detPgtoBenPr();
        Gerador.wGrupo(QStringLiteral("detPgtoBenPr"));
        campo(tcStr, QStringLiteral("perRef"), 7, 7, 1, b.perRef);
        campo(tcStr, QStringLiteral("ideDmDev"), 1, 30, 1, b.ideDmDev);
        campo(tcStr, QStringLiteral("indPgtoTt"), 1, 1, 1, TpSimNaoToStr(b.indPgtoTt));
        campo(tcDe2, QStringLiteral("vrLiq"), 1, 14, 1, b.vrLiq);
        if (b.retPgtoTotInst()) GerarItensRemun(b.retPgtoTot(), lRetPgtoTot);
        if (b.infoPgtoParcInst()) GerarItensRemun(b.infoPgtoParc(), lInfoPgtoParc);
        Gerador.wGrupo(QStringLiteral("/detPgtoBenPr"));
    }
    if (pgto.detPgtoFerInst()) {
        TDetPgtoFerCollection& ferias = pgto.detPgtoFer();
        for (int i = 0; i < ferias.Count(); ++i) {
            TDetPgtoFerItem& f = ferias.Items(i);
            Gerador.wGrupo(QStringLiteral("detPgtoFer"));
            campo(tcInt, QStringLiteral("codCateg"), 1, 3, 1, qint64(f.codCateg));
            // The registration is written from layout ve02_04_02 on; under an earlier layout a
            // filled matricula stays out of the XML.
            if (VersaoDF >= ve02_04_02) campo(tcStr, QStringLiteral("matricula"), 1, 30, 0, f.matricula);
            campo(tcDat, QStringLiteral("dtIniGoz"), 10, 10, 1, f.dtIniGoz);
            campo(tcInt, QStringLiteral("qtDias"), 1, 2, 1, qint64(f.qtDias));
            campo(tcDe2, QStringLiteral("vrLiq"), 1, 14, 1, f.vrLiq);
            gerarRubricasComPensao(f.detRubrFer, QStringLiteral("detRubrFer"));
            Gerador.wGrupo(QStringLiteral("/detPgtoFer"));
        }
        alertaLista(QStringLiteral("detPgtoFer"), ferias.Count(), 5, QStringLiteral("Lista de Detalhamento de Pagamento"));
    }
    if (pgto.detPgtoAntInst()) {
        TDetPgtoAntCollection& anteriores = pgto.detPgtoAnt();
        for (int i = 0; i < anteriores.Count(); ++i) {
            const TDetPgtoAntItem& a = anteriores.Items(i);
            Gerador.wGrupo(QStringLiteral("detPgtoAnt"));
            campo(tcInt, QStringLiteral("codCateg"), 1, 3, 1, qint64(a.codCateg));
            for (int j = 0; j < a.infoPgtoAnt.Count(); ++j) {
                const TInfoPgtoAntItem& b = a.infoPgtoAnt.Items(j);
                Gerador.wGrupo(QStringLiteral("infoPgtoAnt"));
                campo(tcStr, QStringLiteral("tpBcIRRF"), 2, 2, 1, TpCodIncIRRFToStr(b.tpBcIRRF));
                campo(tcDe2, QStringLiteral("vrBcIRRF"), 1, 14, 1, b.vrBcIRRF);
                Gerador.wGrupo(QStringLiteral("/infoPgtoAnt"));
            }
            alertaLista(QStringLiteral("infoPgtoAnt"), a.infoPgtoAnt.Count(), 99, QStringLiteral("Lista de Detalhamento de Pagamento"));
            Gerador.wGrupo(QStringLiteral("/detPgtoAnt"));
        }
        alertaLista(QStringLiteral("detPgtoAnt"), anteriores.Count(), 99,
                    QStringLiteral("Lista de Detalhamento de Pagamento Anterior"));
    }
    // The group for payments abroad also needs IndResBr to be tpNao. That field starts as tpSim,
    // so filling IdePgtoExt alone writes nothing.
    if (pgto.IndResBr == tpNao && pgto.detidePgtoExtInst()) {
        const TPgtoExt& ext = pgto.IdePgtoExt();
        Gerador.wGrupo(QStringLiteral("idePgtoExt"));
        GerarIdePais(ext.idePais);
        GerarEndExt(ext.endExt);
        Gerador.wGrupo(QStringLiteral("/idePgtoExt"));
    }
    Gerador.wGrupo(QStringLiteral("/infoPgto"));
}

// Serves retPgtoTot and detRubrFer, which differ here only by tag. An empty collection writes no
// group. The alimony is nested in the group of its pay item, after the item's own fields.
void TEvtPgtos::gerarRubricasComPensao(TRubricasComPensaoCollection& itens, const QString& tag) {
    for (int i = 0; i < itens.Count(); ++i) {
        TRubricasComPensaoItem& r = itens.Items(i);
        Gerador.wGrupo(tag);
        // The layout's groups of whole and vacation payments carry no registration: the schema would
        // refuse one.
        GerarCamposRubrica(r);
        if (r.pensaoAlimInst()) GerarPensaoAlim(r.penAlim());
        Gerador.wGrupo(u'/' + tag);
    }
    alertaLista(tag, itens.Count(), 99, QStringLiteral("Lista de ") + tag);
}

// The writing comes last because it needs the whole event filled. Payments are added to those
// IdeBenef already holds. The result is a constant true, so a reading that fails shows itself by
// an exception and not by the return value.
bool TEvtPgtos::LerArqIni(const QString& AIniString) {
    const TLeitorIniEvento ini(AIniString);
    LerIdentificacaoPeriodicaIni(ini, QStringLiteral("evtPgtos"), IdeEvento, IdeEmpregador);
    IdeBenef.CpfBenef = ini.texto(QStringLiteral("ideBenef"), QStringLiteral("cpfBenef"));
    const QString deps = QStringLiteral("deps");
    // Testing the text and not the value keeps a given zero apart from a missing entry: vrDedDep=0
    // creates the group, no entry leaves it out.
    if (!ini.texto(deps, QStringLiteral("vrDedDep")).isEmpty())
        IdeBenef.deps().vrDedDep = ini.decimal(deps, QStringLiteral("vrDedDep"));
    const QString lInfoPgto = QStringLiteral("infoPgto");
    // Payment numbers have two digits. Section infoPgto01 hands 01 to lerPagamento, which builds
    // the names of the detail sections from it.
    listaIni(ini, lInfoPgto, QStringLiteral("dtPgto"), 2,
             [&](const QString& secao) { lerPagamento(ini, secao, numerosde(secao, lInfoPgto)); });
    GerarXML();
    return true;
}

// Reads one payment and its details. The number ni stays text, leading zero included, because it
// is pasted into section names: turned into a number, 01 would no longer lead to detPgtoBenPr01.
void TEvtPgtos::lerPagamento(const TLeitorIniEvento& ini, const QString& secao, const QString& ni) {
    auto t = [&ini](const QString& s, const char* k) { return ini.texto(s, QString::fromLatin1(k)); };
    // S is the fallback for a yes-or-no entry, in line with the tpSim defaults of the fields
    // filled through it.
    auto sn = [&ini](const QString& s, const char* k) {
        return ini.codigo(StrToTpSimNao, s, QString::fromLatin1(k), QStringLiteral("S"));
    };
    // The category is a whole number; another text stops the reading.
    auto categoria = [&ini](const QString& s) {
        // toInt turns down empty text, trailing letters and values too large for an int: 101 with
        // blanks around it passes, 10x throws.
        const QString texto = ini.texto(s, QStringLiteral("codCateg")).trimmed();
        bool ok = false;
        const int valor = texto.toInt(&ok);
        if (!ok)
            throw EVkteSocialException(QStringLiteral("'%1' não é um número inteiro válido [%2/codCateg]").arg(texto, s));
        return valor;
    };

    TInfoPgtoItem& pgto = IdeBenef.InfoPgto.Add();
    pgto.DtPgto = ini.data(secao, QStringLiteral("dtPgto"));
    pgto.TpPgto = ini.codigo(StrToTpTpPgto, secao, QStringLiteral("tpPgto"), QStringLiteral("1"));
    pgto.IndResBr = sn(secao, "indResBr");

    const QString lDetPgtoFl = QStringLiteral("detPgtoFl");
    // Three digits, as the writer's limit for this list is 200. Detail 002 of payment 01 is
    // section detPgtoFl01002, and nf becomes 01002, the start of the numbers of its pay items.
    listaIni(ini, lDetPgtoFl + ni, QStringLiteral("perRef"), 3, [&](const QString& sf) {
        const QString nf = ni + numerosde(sf, lDetPgtoFl + ni);
        TdetPgtoFlItem& f = pgto.detPgtoFl().Add();
        f.perRef = t(sf, "perRef");
        f.ideDmDev = t(sf, "ideDmDev");
        f.indPagtoTt = sn(sf, "indPagtoTt");
        f.vrLiq = ini.decimal(sf, QStringLiteral("vrLiq"));
        f.nrRecArq = t(sf, "nrRecArq");
        // Passing f.retPagtoTot() as an argument would create the group even with no items to
        // read, so its first section, such as retPgtoTot0100201, is looked up beforehand. The 01
        // must keep the two-digit width that lerRubricasComPensao uses.
        if (temPrimeiroItem(ini, lRetPgtoTot + nf + QStringLiteral("01"), QStringLiteral("codRubr")))
            lerRubricasComPensao(ini, lRetPgtoTot, nf, f.retPagtoTot());
        // Here the accessor sits inside the callback, so the group arises with its first item and
        // needs no test beforehand.
        listaIni(ini, lInfoPgtoParc + nf, QStringLiteral("codRubr"), 2,
                 [&](const QString& sp) { lerRubricaIni(ini, sp, f.infoPgtoParc().Add(), true); });
    });

    // A payment has at most one benefit detail, so the section carries the payment's number alone,
    // as in detPgtoBenPr01, and a filled perRef tells that it is there.
    const QString benef = QStringLiteral("detPgtoBenPr") + ni;
    if (!t(benef, "perRef").isEmpty()) {
        TDetPgtoBenPr& b = pgto.detPgtoBenPr();
        b.perRef = t(benef, "perRef");
        b.ideDmDev = t(benef, "ideDmDev");
        b.indPgtoTt = sn(benef, "indPgtoTt");
        b.vrLiq = ini.decimal(benef, QStringLiteral("vrLiq"));
    }
    listaIni(ini, lRetPgtoTot + ni, QStringLiteral("codRubr"), 2,
             [&](const QString& s) { lerRubricaIni(ini, s, pgto.detPgtoBenPr().retPgtoTot().Add(), false); });
    listaIni(ini, lInfoPgtoParc + ni, QStringLiteral("codRubr"), 2,
             [&](const QString& s) { lerRubricaIni(ini, s, pgto.detPgtoBenPr().infoPgtoParc().Add(), false); });

    const QString lDetPgtoFer = QStringLiteral("detPgtoFer");
    // One digit is enough for the limit of five vacations: detPgtoFer012 is the second of payment
    // 01, and its pay items start at detRubrFer01201.
    listaIni(ini, lDetPgtoFer + ni, QStringLiteral("codCateg"), 1, [&](const QString& sv) {
        const QString nv = ni + numerosde(sv, lDetPgtoFer + ni);
        // Read before Add, so a bad category throws without leaving a half-filled vacation in the
        // list. The earlier years below keep the same order.
        const int codCateg = categoria(sv);
        TDetPgtoFerItem& f = pgto.detPgtoFer().Add();
        f.codCateg = codCateg;
        f.matricula = t(sv, "matricula");
        f.dtIniGoz = ini.data(sv, QStringLiteral("dtIniGoz"));
        f.qtDias = ini.inteiro(sv, QStringLiteral("qtDias"), 0);
        f.vrLiq = ini.decimal(sv, QStringLiteral("vrLiq"));
        lerRubricasComPensao(ini, QStringLiteral("detRubrFer"), nv, f.detRubrFer);
    });

    const QString lDetPgtoAnt = QStringLiteral("detPgtoAnt");
    // Two digits at each level: detPgtoAnt0103 is the third entry of payment 01, and
    // infoPgtoAnt010302 is the second base of that entry.
    listaIni(ini, lDetPgtoAnt + ni, QStringLiteral("codCateg"), 2, [&](const QString& sa) {
        const QString na = ni + numerosde(sa, lDetPgtoAnt + ni);
        const int codCateg = categoria(sa);
        TDetPgtoAntItem& a = pgto.detPgtoAnt().Add();
        a.codCateg = codCateg;
        listaIni(ini, QStringLiteral("infoPgtoAnt") + na, QStringLiteral("tpBcIRRF"), 2, [&](const QString& sb) {
            TInfoPgtoAntItem& b = a.infoPgtoAnt.Add();
            const QString codigo = t(sb, "tpBcIRRF");
            bool ok = false;
            b.tpBcIRRF = StrToTpCodIncIRRF(ok, codigo);
            // A code outside the list is no base: it reads as "00", and the user is told.
            if (!ok)
                alertaLeitura(QStringLiteral("tpBcIRRF"), QStringLiteral("Tipo de Base de Cálculo do IRRF"),
                              QStringLiteral("Conteúdo inválido [") + codigo + QStringLiteral("], lido como 00 [") +
                                  sb + u']');
            b.vrBcIRRF = ini.decimal(sb, QStringLiteral("vrBcIRRF"));
        });
    });

    // One section per payment, recognised by its codPais. It is read whatever IndResBr says;
    // gerarPagamento decides later whether it is written.
    const QString ext = QStringLiteral("idePgtoExt") + ni;
    if (!t(ext, "codPais").isEmpty()) {
        TPgtoExt& e = pgto.IdePgtoExt();
        e.idePais.codPais = t(ext, "codPais");
        e.idePais.indNIF = ini.codigo(StrToTpIndNIF, ext, QStringLiteral("indNIF"), QStringLiteral("1"));
        e.idePais.nifBenef = t(ext, "nifBenef");
        e.endExt.dscLograd = t(ext, "dscLograd");
        e.endExt.nrLograd = t(ext, "nrLograd");
        e.endExt.complem = t(ext, "complem");
        e.endExt.bairro = t(ext, "bairro");
        e.endExt.nmCid = t(ext, "nmCid");
        e.endExt.codPostal = t(ext, "codPostal");
    }
}

// The section prefix is grupo followed by numeros, the digits of the parent detail. Callers with
// an optional collection must check that there are items first, since the reference they pass
// already creates it.
void TEvtPgtos::lerRubricasComPensao(const TLeitorIniEvento& ini, const QString& grupo, const QString& numeros,
                                     TRubricasComPensaoCollection& itens) {
    listaIni(ini, grupo + numeros, QStringLiteral("codRubr"), 2, [&](const QString& sr) {
        TRubricasComPensaoItem& r = itens.Add();
        lerRubricaIni(ini, sr, r, false);
        // Both callers share the penAlim prefix, and the length of the number tells their sections
        // apart: payroll item 0100101 leads to penAlim010010101, vacation item 01101 to
        // penAlim0110101.
        const QString nr = numeros + numerosde(sr, grupo + numeros);
        listaIni(ini, QStringLiteral("penAlim") + nr, QStringLiteral("cpfBenef"), 2, [&](const QString& sp) {
            TPensaoAlimCollectionItem& p = r.penAlim().Add();
            p.cpfBenef = ini.texto(sp, QStringLiteral("cpfBenef"));
            p.dtNasctoBenef = ini.data(sp, QStringLiteral("dtNasctoBenef"));
            p.nmBenefic = ini.texto(sp, QStringLiteral("nmBenefic"));
            p.vlrPensao = ini.decimal(sp, QStringLiteral("vlrPensao"));
        });
    });
}

} // namespace s1210
