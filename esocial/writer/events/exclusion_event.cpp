/*
 * Builds the document that excludes an event sent earlier, and fills it from INI text. Reading
 * takes the identification first, then the kind and receipt, then the optional worker and pay
 * period, and ends by generating the XML from those same fields. The kind decides which of the two
 * optional groups the document carries, so it shapes the layout as well as naming the event.
 */
#include "esocial/writer/events/exclusion_event.h"

#include "esocial/writer/core/esocial_component.h"

namespace s3000 {

bool TEvtExclusao::GerarXML() {
    return gerarDocumento(QStringLiteral("evtExclusao"), schevtExclusao, IdeEmpregador.NrInsc, [this] {
        GerarIdeEvento(IdeEvento);
        GerarIdeEmpregador(IdeEmpregador);
        Gerador.wGrupo(QStringLiteral("infoExclusao"));
        const TInfoExclusao& info = InfoExclusao;
        campo(tcStr, QStringLiteral("tpEvento"), 1, 6, 1, TTipoEventoToStr(info.tpEvento));
        campo(tcStr, QStringLiteral("nrRecEvt"), 1, 40, 1, info.nrRecEvt);
        // The events of one worker's pay name the worker and, when given, the period; the others the
        // period, or the worker without one.
        const bool dotrabalhador = info.tpEvento == teS1200 || info.tpEvento == teS1202 ||
                                   info.tpEvento == teS1210 || info.tpEvento == teS2299;
        // Only perApur is tested, not indApuracao. For teS1000 with a perApur the period alone is
        // written; with perApur empty, the worker alone.
        const bool comperiodo = !info.IdeFolhaPagto.perApur.isEmpty();
        if (dotrabalhador) {
            GerarIdeTrabalhador2(info.IdeTrabalhador);
            GerarIdeFolhaPagto(info.IdeFolhaPagto);
        } else if (comperiodo) {
            GerarIdeFolhaPagto(info.IdeFolhaPagto);
        } else {
            GerarIdeTrabalhador2(info.IdeTrabalhador);
        }
        Gerador.wGrupo(QStringLiteral("/infoExclusao"));
    });
}

bool TEvtExclusao::LerArqIni(const QString& AIniString) {
    const TLeitorIniEvento ini(AIniString);
    LerIdentificacaoEventoIni(ini, QStringLiteral("evtExclusao"), IdeEvento, IdeEmpregador);

    QString s = QStringLiteral("infoExclusao");
    const QString codigo = ini.texto(s, QStringLiteral("tpEvento"));
    bool ok = false;
    // Converted here rather than through ini.codigo with a default, so that ok can tell an unknown
    // code from a real one. Blanks around the code are ignored.
    const TTipoEvento tipo = StrToTTipoEvento(ok, codigo.trimmed());
    if (!ok) {
        // The Id is made before the throw so that the message can name the event. InfoExclusao is
        // still unchanged at this point.
        Id = GerarChaveEsocial(QDateTime::currentDateTime(), IdeEmpregador.NrInsc, Sequencial);
        throw std::runtime_error(("ID: " + Id +
                                  "\r\n Tipo do evento a excluir inválido em [infoExclusao] tpEvento: \"" +
                                  codigo + "\"")
                                     .toStdString());
    }
    InfoExclusao.tpEvento = tipo;
    InfoExclusao.nrRecEvt = ini.texto(s, QStringLiteral("nrRecEvt"));

    s = QStringLiteral("ideTrabalhador");
    if (!ini.texto(s, QStringLiteral("cpfTrab")).isEmpty()) {
        InfoExclusao.IdeTrabalhador.cpfTrab = ini.texto(s, QStringLiteral("cpfTrab"));
        InfoExclusao.IdeTrabalhador.nisTrab = ini.texto(s, QStringLiteral("nisTrab"));
    }
    s = QStringLiteral("ideFolhaPagto");
    // indApuracao marks the section as present: a perApur given without it is not read, and the
    // field keeps its earlier value.
    if (!ini.texto(s, QStringLiteral("indApuracao")).isEmpty()) {
        InfoExclusao.IdeFolhaPagto.indApuracao =
            ini.codigo(StrToTpIndApuracao, s, QStringLiteral("indApuracao"), QStringLiteral("1"));
        InfoExclusao.IdeFolhaPagto.perApur = ini.texto(s, QStringLiteral("perApur"));
    }

    GerarXML();
    return true;
}

} // namespace s3000
