/*
 * Reads numbered INI lists, some nested in others, into the records of an establishment's pay. An
 * inner list is found by adding the numbers of its enclosing items to its own name. Warnings met
 * while reading are stored in the event and handed to the generator only when the document is
 * made, so reading has to come before generation. Groups that may be absent are reached through
 * callbacks, which are called only once there is something to put in them.
 */
#include "esocial/writer/events/ini_lists_event.h"

void TEventoListasIni::listaIni(const TLeitorIniEvento& ini, const QString& grupo, const QString& chavelista,
                                int digitos, const std::function<void(const QString& secao)>& item) {
    // A true result means the list filled its numbering. The items have been handed to the
    // callback either way, so the alert adds to the reading and undoes nothing.
    if (!ini.lista(grupo, chavelista, digitos, item)) return;
    // The list's name without the numbers of the enclosing items.
    QString nome = grupo;
    // For "detPlano0102" this leaves "detPlano". The test for empty comes first because back()
    // needs at least one character.
    while (!nome.isEmpty() && nome.back().isDigit())
        nome.chop(1);
    // The text names the last section that could be read: group "detPlano0102" with 2 digits gives
    // [detPlano010299].
    alertaLeitura(nome, QStringLiteral("Lista de ") + nome,
                  QStringLiteral("Leitura encerrada no último número da lista [") + grupo +
                      QString(digitos, u'9') + QStringLiteral("]: itens além dele não foram lidos"));
}

bool TEventoListasIni::temPrimeiroItem(const TLeitorIniEvento& ini, const QString& secao,
                                       const QString& chavelista) {
    // "FIM" as the default makes a missing key look like an explicit end mark, so one comparison
    // covers both. The comparison is case-sensitive.
    const QString chave = ini.texto(secao, chavelista, QStringLiteral("FIM"));
    return !chave.isEmpty() && chave != u"FIM";
}

void TEventoListasIni::alertaLeitura(const QString& tag, const QString& descricao, const QString& alerta) {
    alertasLeitura_.push_back({tag, descricao, alerta});
}

bool TEventoListasIni::gerarComAlertasLeitura(const QString& nomeevento, TeSocialSchema schemaevento,
                                              const QString& nrInsc, const std::function<void()>& grupos) {
    return gerarDocumento(nomeevento, schemaevento, nrInsc, [&] {
        // Issued inside the document callback, ahead of the groups. The stored alerts are not
        // removed here, so generating again without a new reading repeats them until
        // limparAlertasLeitura is called.
        for (const AlertaLeitura& a : alertasLeitura_)
            Gerador.wAlerta({}, a.tag, a.descricao, a.alerta);
        grupos();
    });
}

void TEventoListasIni::lerRubricaIni(const TLeitorIniEvento& ini, const QString& secao,
                                     TRubricaCollectionItem& item, bool matricula) {
    item.codRubr = ini.texto(secao, QStringLiteral("codRubr"));
    // Without the flag the item's registration is left as it was, not emptied.
    if (matricula) item.matricula = ini.texto(secao, QStringLiteral("matricula"));
    item.ideTabRubr = ini.texto(secao, QStringLiteral("ideTabRubr"));
    item.qtdRubr = ini.decimal(secao, QStringLiteral("qtdRubr"));
    item.fatorRubr = ini.decimal(secao, QStringLiteral("fatorRubr"));
    item.vrUnit = ini.decimal(secao, QStringLiteral("vrUnit"));
    item.vrRubr = ini.decimal(secao, QStringLiteral("vrRubr"));
}

void TEventoListasIni::lerProcJudTrabInfoMVIni(const TLeitorIniEvento& ini,
                                               const std::function<TVerbasResc&()>& verbas) {
    const QString tpInsc = QStringLiteral("tpInsc");
    listaIni(ini, QStringLiteral("procJudTrab"), QStringLiteral("tpTrib"), 2, [&](const QString& sp) {
        // verbas() is called inside the callback, so a text without court cases does not ask for
        // the amounts group here.
        TProcJudTrabCollectionItem& p = verbas().procJudTrab().Add();
        p.tpTrib = ini.codigo(StrToTpTpTributo, sp, QStringLiteral("tpTrib"));
        p.nrProcJud = ini.texto(sp, QStringLiteral("nrProcJud"));
        p.codSusp = ini.inteiro(sp, QStringLiteral("codSusp"), 0);
    });
    const QString s = QStringLiteral("infoMV");
    // This ends the method, so [remunOutrEmprNN] sections are ignored when indMV is empty. The
    // court cases above do not depend on it.
    if (ini.texto(s, QStringLiteral("indMV")).isEmpty()) return;
    TInfoMV& mv = verbas().infoMV();
    mv.indMV = ini.codigo(StrToTpIndMV, s, QStringLiteral("indMV"), QStringLiteral("1"));
    // tpInsc serves twice: it marks where the list ends and is then read as a value of each item.
    listaIni(ini, QStringLiteral("remunOutrEmpr"), tpInsc, 2, [&](const QString& so) {
        TRemunOutrEmprCollectionItem& r = mv.remunOutrEmpr.Add();
        r.tpInsc = ini.codigo(StrToTpTpInsc, so, tpInsc);
        r.nrInsc = ini.texto(so, QStringLiteral("nrInsc"));
        r.codCateg = ini.inteiro(so, QStringLiteral("codCateg"), 0);
        r.vlrRemunOE = ini.decimal(so, QStringLiteral("vlrRemunOE"));
    });
}

void TEventoListasIni::lerInfoSaudeColetIni(const TLeitorIniEvento& ini, const QString& numeros,
                                            const std::function<TInfoSaudeColet&()>& saude,
                                            const QString& chavedependente) {
    const QString lDetOper = QStringLiteral("detOper") + numeros;
    // saude() is asked for once per operator found; with no operator the group is never requested.
    listaIni(ini, lDetOper, QStringLiteral("cnpjOper"), 2, [&](const QString& so) {
        TDetOperCollectionItem& o = saude().detOper.Add();
        o.cnpjOper = ini.texto(so, QStringLiteral("cnpjOper"));
        o.regANS = ini.texto(so, QStringLiteral("regANS"));
        o.vrPgTit = ini.decimal(so, QStringLiteral("vrPgTit"));
        // "detOper" has 7 characters, so mid(7) keeps all the numbers. With numeros "0102" the
        // third operator is "detOper010203", and its first dependant lies in [detPlano01020301]. A
        // change to the prefix must change the 7 too.
        listaIni(ini, QStringLiteral("detPlano") + so.mid(7), chavedependente, 2, [&](const QString& sd) {
            TDetPlanoCollectionItem& p = o.detPlano.Add();
            p.cpfDep = ini.texto(sd, QStringLiteral("cpfDep"));
            // "00" is no dependant kind: a missing kind reads as the first.
            p.tpDep = ini.codigo(StrToTpTpDep, sd, QStringLiteral("tpDep"), QStringLiteral("00"));
            p.nmDep = ini.texto(sd, QStringLiteral("nmDep"));
            p.dtNascto = ini.data(sd, QStringLiteral("dtNascto"));
            p.vlrPgDep = ini.decimal(sd, QStringLiteral("vlrPgDep"));
        });
    });
}
