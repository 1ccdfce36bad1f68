/*
 * Converts an employer's complementary information for a period between INI text, members and the
 * evtInfoComplPer document. It has three independent optional parts: the substitution of the
 * employer's contribution, the port operators and the factors for concurrent activities. LerArqIni
 * asks for a part when the text holds a key that decides for it, and GerarXML writes the parts
 * whose Inst method says they exist. With none of them, the identification groups are still
 * written.
 */
#include "esocial/writer/events/periodic/complementary_information_event.h"

namespace s1280 {

bool TEvtInfoComplPer::GerarXML() {
    return gerarPeriodico(QStringLiteral("evtInfoComplPer"), schevtInfoComplPer, IdeEmpregador.NrInsc, [this] {
        GerarIdeEvento3(IdeEvento);
        GerarIdeEmpregador(IdeEmpregador);
        if (infoSubstPatrInst()) {
            const TInfoSubstPatr& s = InfoSubstPatr();
            Gerador.wGrupo(QStringLiteral("infoSubstPatr"));
            campo(tcStr, QStringLiteral("indSubstPatr"), 1, 1, 1, TpIndSubstPatrOpPortToStr(s.indSubstPatr));
            campo(tcDe2, QStringLiteral("percRedContrib"), 1, 5, 1, s.percRedContrib);
            Gerador.wGrupo(QStringLiteral("/infoSubstPatr"));
        }
        if (infoSubstPatrOpPortInst()) {
            const TInfoSubstPatrOpPortColecao& operadores = InfoSubstPatrOpPort();
            for (int i = 0; i < operadores.Count(); ++i) {
                Gerador.wGrupo(QStringLiteral("infoSubstPatrOpPort"));
                campo(tcStr, QStringLiteral("cnpjOpPortuario"), 14, 14, 1, operadores.Items(i).cnpjOpPortuario);
                Gerador.wGrupo(QStringLiteral("/infoSubstPatrOpPort"));
            }
            // Counts the operators after they are written: 10000 of them are all in the document
            // when the limit of 9999 is checked.
            alertaLista(QStringLiteral("infoSubstPatrOpPort"), operadores.Count(), 9999,
                        QStringLiteral("Lista de Operadores Portuarios"));
        }
        if (infoAtivConcomInst()) {
            // The layout's factors have four decimals: two would lose them.
            const TInfoAtivConcom& a = InfoAtivConcom();
            Gerador.wGrupo(QStringLiteral("infoAtivConcom"));
            campo(tcDe4, QStringLiteral("fatorMes"), 1, 5, 1, a.fatorMes);
            campo(tcDe4, QStringLiteral("fator13"), 1, 5, 1, a.fator13);
            Gerador.wGrupo(QStringLiteral("/infoAtivConcom"));
        }
    });
}

bool TEvtInfoComplPer::LerArqIni(const QString& AIniString) {
    const TLeitorIniEvento ini(AIniString);
    LerIdentificacaoPeriodicaIni(ini, QStringLiteral("evtInfoComplPer"), IdeEvento, IdeEmpregador);
    QString s = QStringLiteral("infoSubstPatr");
    // Tested before InfoSubstPatr() is called, so a text without the key leaves the part alone.
    // The key has text past this point, which is why codigo gets no default.
    if (!ini.texto(s, QStringLiteral("indSubstPatr")).isEmpty()) {
        TInfoSubstPatr& sp = InfoSubstPatr();
        sp.indSubstPatr = ini.codigo(StrToTpIndSubstPatrOpPort, s, QStringLiteral("indSubstPatr"));
        sp.percRedContrib = ini.decimal(s, QStringLiteral("percRedContrib"));
    }
    // Four digits number the sections, as in infoSubstPatrOpPort0001, to suit the limit of 9999.
    listaIni(ini, QStringLiteral("infoSubstPatrOpPort"), QStringLiteral("cnpjOpPortuario"), 4, [&](const QString& so) {
        InfoSubstPatrOpPort().Add().cnpjOpPortuario = ini.texto(so, QStringLiteral("cnpjOpPortuario"));
    });
    s = QStringLiteral("infoAtivConcom");
    // Either factor is enough: with fatorMes empty and fator13 at 0.5, the part is still asked for
    // and both values are read.
    if (!ini.texto(s, QStringLiteral("fatorMes")).isEmpty() || !ini.texto(s, QStringLiteral("fator13")).isEmpty()) {
        TInfoAtivConcom& a = InfoAtivConcom();
        a.fatorMes = ini.decimal(s, QStringLiteral("fatorMes"));
        a.fator13 = ini.decimal(s, QStringLiteral("fator13"));
    }
    GerarXML();
    return true;
}

} // namespace s1280
