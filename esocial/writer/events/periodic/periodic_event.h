#pragma once
#include "esocial/writer/events/ini_lists_event.h"
#include "esocial/writer/records/table_records.h"

#include <QString>

#include <functional>

// What the periodic events share: the identification of the period in their INI form, besides the
// numbered lists with their warnings (TEventoListasIni).
class TEventoPeriodico : public TEventoListasIni {
public:
    using TEventoListasIni::TEventoListasIni;

protected:
    // The event's own section (Id, Sequencial), [ideEvento] with the rectification and the period
    // (indRetif "1", nrRecibo, indApuracao "1", perApur, tpAmb "1", procEmi "1", verProc) and
    // [ideEmpregador]. Clears the alerts of an earlier reading.
    void LerIdentificacaoPeriodicaIni(const TLeitorIniEvento& ini, const QString& secaoevento,
                                      TIdeEvento3& ideEvento, TIdeEmpregador& ideEmpregador);
    // An invoice of rural production: serie, nrDocto, dtEmisNF and its four values.
    // [ideRespInf]: nmResp, cpfResp, telefone and email, read only when nmResp holds a text.
    static void lerResponsavelIni(const TLeitorIniEvento& ini, TIdeRespInf& responsavel);
    static void lerNotaIni(const TLeitorIniEvento& ini, const QString& secao, TNfsItem& nota);

    // The generation frame, with the alerts of the reading first.
    bool gerarPeriodico(const QString& nomeevento, TeSocialSchema schemaevento, const QString& nrInsc,
                        const std::function<void()>& grupos) {
        return gerarComAlertasLeitura(nomeevento, schemaevento, nrInsc, grupos);
    }
};
