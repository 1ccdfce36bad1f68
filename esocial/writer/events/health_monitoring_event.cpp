/*
 * Writes the health certificate of a worker as XML and reads it from INI text. Both directions go
 * through the same Aso record: the certificate's own fields, then the exams with their responsible
 * professionals, then the health service with its physician. The INI form is flat where the XML is
 * nested, so reading joins sections by their number or by a shared section name. Generation comes
 * last in the reading, once the fields are filled.
 */
#include "esocial/writer/events/health_monitoring_event.h"

#include "esocial/writer/core/esocial_component.h"

// The employer's number is handed to gerarDocumento along with the lambda, so IdeEmpregador must
// be filled before the call. The lambda writes the groups in a fixed order, each opening name
// matched by the same name with a slash.
bool TevtMonit::GerarXML() {
    return gerarDocumento(QStringLiteral("evtMonit"), schevtMonit, IdeEmpregador.NrInsc, [this] {
        GerarIdeEvento2(IdeEvento);
        GerarIdeEmpregador(IdeEmpregador);
        GerarIdeVinculo(IdeVinculo);
        Gerador.wGrupo(QStringLiteral("aso"));
        campo(tcDat, QStringLiteral("dtAso"), 10, 10, 1, Aso.DtAso);
        campo(tcStr, QStringLiteral("tpAso"), 1, 1, 1, TpTpAsoToStr(Aso.tpAso));
        campo(tcStr, QStringLiteral("resAso"), 1, 1, 1, TpResAsoToStr(Aso.ResAso));
        // Exams go out in the order they were added. The loop has no limit of its own; the count
        // is judged after it.
        for (int i = 0; i < Aso.Exame.Count(); ++i) {
            const TExameColecaoItem& exame = Aso.Exame.Items(i);
            Gerador.wGrupo(QStringLiteral("exame"));
            campo(tcDat, QStringLiteral("dtExm"), 10, 10, 1, exame.DtExm);
            campo(tcStr, QStringLiteral("procRealizado"), 1, 8, 0, QString::number(exame.ProcRealizado));
            campo(tcStr, QStringLiteral("obsProc"), 1, 200, 0, exame.obsProc);
            campo(tcInt, QStringLiteral("interprExm"), 1, 1, 1, TpInterprExmToStr(exame.interprExm));
            campo(tcInt, QStringLiteral("ordExame"), 1, 1, 1, TpOrdExameToStr(exame.ordExame));
            campo(tcDat, QStringLiteral("dtIniMonit"), 10, 10, 1, exame.dtIniMonit);
            campo(tcDat, QStringLiteral("dtFimMonit"), 10, 10, 0, exame.dtFimMonit);
            campo(tcInt, QStringLiteral("indResult"), 1, 1, 0, TpIndResultToStr(exame.indResult));
            // Written for every exam without a test, so an exam whose professional was not filled
            // still has the group.
            Gerador.wGrupo(QStringLiteral("respMonit"));
            campo(tcStr, QStringLiteral("nisResp"), 1, 11, 1, exame.respMonit.NisResp);
            campo(tcStr, QStringLiteral("nrConsClasse"), 1, 8, 1, exame.respMonit.NrConsClasse);
            campo(tcStr, QStringLiteral("ufConsClasse"), 2, 2, 0, TpufToStr(exame.respMonit.UfConsClasse));
            Gerador.wGrupo(QStringLiteral("/respMonit"));
            Gerador.wGrupo(QStringLiteral("/exame"));
        }
        // Called once with the total rather than per exam. With 100 exams all 100 have been
        // written by now, and the call receives 100 against the limit of 99.
        alertaLista(QStringLiteral("exame"), Aso.Exame.Count(), 99, QStringLiteral("Lista de Exames"));

        const TIdeServSaude& servico = Aso.IdeServSaude;
        Gerador.wGrupo(QStringLiteral("ideServSaude"));
        campo(tcStr, QStringLiteral("codCNES"), 1, 7, 0, servico.CodCNES);
        campo(tcStr, QStringLiteral("frmCtt"), 1, 100, 1, servico.FrmCtt);
        campo(tcStr, QStringLiteral("email"), 1, 60, 0, servico.Email);
        Gerador.wGrupo(QStringLiteral("medico"));
        campo(tcStr, QStringLiteral("nmMed"), 1, 70, 1, servico.Medico.NmMed);
        // The registration is a group of its own inside medico, while LerArqIni takes its two
        // values straight from [medico].
        Gerador.wGrupo(QStringLiteral("crm"));
        campo(tcStr, QStringLiteral("nrCRM"), 1, 8, 1, servico.Medico.CRM.NrCRM);
        campo(tcStr, QStringLiteral("ufCRM"), 2, 2, 1, TpufToStr(servico.Medico.CRM.UfCRM));
        Gerador.wGrupo(QStringLiteral("/crm"));
        Gerador.wGrupo(QStringLiteral("/medico"));
        Gerador.wGrupo(QStringLiteral("/ideServSaude"));
        Gerador.wGrupo(QStringLiteral("/aso"));
    });
}

bool TevtMonit::LerArqIni(const QString& AIniString) {
    const TLeitorIniEvento ini(AIniString);
    // Shorthands that let the keys below be plain literals; they are converted as Latin-1, so a
    // key must stay within that set.
    auto t = [&ini](const QString& s, const char* k, const QString& padrao = {}) {
        return ini.texto(s, QString::fromLatin1(k), padrao);
    };
    auto d = [&ini](const QString& s, const char* k) { return ini.data(s, QString::fromLatin1(k)); };
    // The fallback state for both professional registrations, in line with the ufSP that the
    // records start with.
    const QString SP = QStringLiteral("SP");

    LerIdentificacaoEventoIni(ini, QStringLiteral("evtMonit"), IdeEvento, IdeEmpregador);
    LerIdeVinculoIni(ini, IdeVinculo);
    QString s;

    s = QStringLiteral("aso");
    Aso.DtAso = d(s, "dtAso");
    // The last argument is the code used when the key gives none: "0" for the kind of certificate,
    // "1" for its result.
    Aso.tpAso = ini.codigo(StrToTpTpAso, s, QStringLiteral("tpAso"), QStringLiteral("0"));
    Aso.ResAso = ini.codigo(StrToTpResAso, s, QStringLiteral("resAso"), QStringLiteral("1"));

    // The width of 2 gives section numbers up to 99, the same limit that GerarXML passes for the
    // exams. Each section found adds one exam, so the order of the numbers becomes the order in
    // the XML.
    ini.lista(QStringLiteral("exame"), QStringLiteral("dtExm"), 2, [&](const QString& secao) {
        TExameColecaoItem& exame = Aso.Exame.Add();
        exame.DtExm = d(secao, "dtExm");
        exame.ProcRealizado = ini.inteiro(secao, QStringLiteral("procRealizado"), 0);
        exame.obsProc = t(secao, "obsProc");
        exame.interprExm = ini.codigo(StrToTpInterprExm, secao, QStringLiteral("interprExm"), QStringLiteral("1"));
        exame.ordExame = ini.codigo(StrToTpOrdExame, secao, QStringLiteral("ordExame"), QStringLiteral("1"));
        exame.dtIniMonit = d(secao, "dtIniMonit");
        exame.dtFimMonit = d(secao, "dtFimMonit");
        exame.indResult = ini.codigo(StrToTpIndResult, secao, QStringLiteral("indResult"), QStringLiteral("1"));
        // The last two characters are the exam's number: for "exame07" they are "07", which leads
        // to [respMonit07]. This depends on the list width of 2 above; another width would need
        // the same change here.
        const QString resp = QStringLiteral("respMonit") + secao.right(2);
        exame.respMonit.NisResp = t(resp, "nisResp");
        exame.respMonit.NrConsClasse = t(resp, "nrConsClasse");
        exame.respMonit.UfConsClasse = ini.codigo(StrToTpuf, resp, QStringLiteral("ufConsClasse"), SP);
    });

    TIdeServSaude& servico = Aso.IdeServSaude;
    s = QStringLiteral("ideServSaude");
    servico.CodCNES = t(s, "codCNES");
    servico.FrmCtt = t(s, "frmCtt");
    servico.Email = t(s, "email");
    s = QStringLiteral("medico");
    servico.Medico.NmMed = t(s, "nmMed");
    servico.Medico.CRM.NrCRM = t(s, "nrCRM");
    // Still the [medico] section: the physician's name and registration share it.
    servico.Medico.CRM.UfCRM = ini.codigo(StrToTpuf, s, QStringLiteral("ufCRM"), SP);

    GerarXML();
    return true;
}
