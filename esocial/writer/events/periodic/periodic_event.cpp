/*
 * Reads the INI parts that several periodic events have in common. An event's LerArqIni calls
 * LerIdentificacaoPeriodicaIni before its own lists, because that call clears the alerts of the
 * previous reading.
 */
#include "esocial/writer/events/periodic/periodic_event.h"

void TEventoPeriodico::LerIdentificacaoPeriodicaIni(const TLeitorIniEvento& ini, const QString& secaoevento,
                                                    TIdeEvento3& ideEvento, TIdeEmpregador& ideEmpregador) {
    limparAlertasLeitura();
    // The general reader knows the TIdeEvento2 base; the two period fields of TIdeEvento3 are
    // added after it.
    LerIdentificacaoEventoIni(ini, secaoevento, static_cast<TIdeEvento2&>(ideEvento), ideEmpregador);
    const QString s = QStringLiteral("ideEvento");
    ideEvento.IndApuracao = ini.codigo(StrToTpIndApuracao, s, QStringLiteral("indApuracao"), QStringLiteral("1"));
    ideEvento.perApur = ini.texto(s, QStringLiteral("perApur"));
}

void TEventoPeriodico::lerNotaIni(const TLeitorIniEvento& ini, const QString& secao, TNfsItem& nota) {
    nota.serie = ini.texto(secao, QStringLiteral("serie"));
    nota.nrDocto = ini.texto(secao, QStringLiteral("nrDocto"));
    // The INI holds a date alone, so the time is set to midnight.
    nota.dtEmisNF = QDateTime(ini.data(secao, QStringLiteral("dtEmisNF")), QTime(0, 0));
    nota.vlrBruto = ini.decimal(secao, QStringLiteral("vlrBruto"));
    nota.vrCPDescPR = ini.decimal(secao, QStringLiteral("vrCPDescPR"));
    nota.vrRatDescPR = ini.decimal(secao, QStringLiteral("vrRatDescPR"));
    nota.vrSenarDesc = ini.decimal(secao, QStringLiteral("vrSenarDesc"));
}

void TEventoPeriodico::lerResponsavelIni(const TLeitorIniEvento& ini, TIdeRespInf& responsavel) {
    const QString s = QStringLiteral("ideRespInf");
    // Without a name the whole section is skipped and responsavel keeps what it held, even if the
    // other keys are filled.
    if (ini.texto(s, QStringLiteral("nmResp")).isEmpty()) return;
    responsavel.nmResp = ini.texto(s, QStringLiteral("nmResp"));
    responsavel.cpfResp = ini.texto(s, QStringLiteral("cpfResp"));
    responsavel.telefone = ini.texto(s, QStringLiteral("telefone"));
    responsavel.email = ini.texto(s, QStringLiteral("email"));
}
