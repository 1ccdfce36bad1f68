/*
 * Writes the S-1080 table event as XML and fills it from INI text. ModoLancamento steers both
 * directions: an exclusion carries only the operator's identification, an inclusion adds the
 * rates, and an alteration may also bring a new validity period. LerArqIni therefore settles the
 * mode before it reads the rest, and finishes by calling GerarXML.
 */
#include "esocial/writer/events/port_operators_event.h"

#include "esocial/writer/core/esocial_component.h"

bool TEvtTabOperPort::GerarXML() {
    return gerarDocumento(QStringLiteral("evtTabOperPort"), schevtTabOperPort, IdeEmpregador.NrInsc, [this] {
        GerarIdeEvento(IdeEvento);
        GerarIdeEmpregador(IdeEmpregador);
        Gerador.wGrupo(QStringLiteral("infoOperPortuario"));
        // Opens the group that belongs to the mode; GerarModoFechamento below must get the same
        // mode to close it.
        GerarModoAbertura(ModoLancamento);
        const TIdeOperPortuario& ide = InfoOperPortuario.ideOperPortuario;
        Gerador.wGrupo(QStringLiteral("ideOperPortuario"));
        campo(tcStr, QStringLiteral("cnpjOpPortuario"), 14, 14, 1, ide.cnpjOpPortuario);
        campo(tcStr, QStringLiteral("iniValid"), 7, 7, 1, ide.iniValid);
        // Optional, so a validity without an end can be written; the start is required.
        campo(tcStr, QStringLiteral("fimValid"), 7, 7, 0, ide.fimValid);
        Gerador.wGrupo(QStringLiteral("/ideOperPortuario"));
        // To exclude an entry, its number and validity are enough, so the rates are left out.
        if (ModoLancamento != mlExclusao) {
            // Unlike an establishment's, the operator's factor and adjusted rate are required for
            // every employer.
            const TDadosOperPortuario& d = InfoOperPortuario.dadosOperPortuario();
            // Written for inclusion and alteration alike, without asking dadosOperPortuarioInst,
            // because the group is expected in both.
            Gerador.wGrupo(QStringLiteral("dadosOperPortuario"));
            campo(tcStr, QStringLiteral("aliqRat"), 1, 1, 1, TpAliqRatToStr(d.aliqRat));
            campo(tcDe4, QStringLiteral("fap"), 1, 5, 1, d.fap);
            campo(tcDe4, QStringLiteral("aliqRatAjust"), 1, 5, 1, d.aliqRatAjust);
            Gerador.wGrupo(QStringLiteral("/dadosOperPortuario"));
            // A new validity makes sense only for an entry that already exists, hence the test of
            // the mode in addition to the presence of the group.
            if (ModoLancamento == mlAlteracao && InfoOperPortuario.novaValidadeInst())
                GerarIdePeriodo(InfoOperPortuario.novaValidade(), QStringLiteral("novaValidade"));
        }
        GerarModoFechamento(ModoLancamento);
        Gerador.wGrupo(QStringLiteral("/infoOperPortuario"));
    });
}

bool TEvtTabOperPort::LerArqIni(const QString& AIniString) {
    const TLeitorIniEvento ini(AIniString);
    // The mode comes from the identification part and must be known before the test below decides
    // whether rates are read.
    ModoLancamento = LerIdentificacaoIni(ini, QStringLiteral("evtTabOperPort"), IdeEvento, IdeEmpregador);
    QString s = QStringLiteral("ideOperPortuario");
    TIdeOperPortuario& ide = InfoOperPortuario.ideOperPortuario;
    ide.cnpjOpPortuario = ini.texto(s, QStringLiteral("cnpjOpPortuario"));
    ide.iniValid = ini.texto(s, QStringLiteral("iniValid"));
    ide.fimValid = ini.texto(s, QStringLiteral("fimValid"));

    if (ModoLancamento != mlExclusao) {
        TDadosOperPortuario& d = InfoOperPortuario.dadosOperPortuario();
        s = QStringLiteral("dadosOperPortuario");
        d.aliqRat = ini.codigo(StrToTpAliqRat, s, QStringLiteral("aliqRat"), QStringLiteral("1"));
        d.fap = ini.decimal(s, QStringLiteral("fap"));
        d.aliqRatAjust = ini.decimal(s, QStringLiteral("aliqRatAjust"));
        // The period is passed as a function, so that novaValidade is reached only if the reader
        // asks for it and novaValidadeInst can still tell whether one was given.
        LerNovaValidadeIni(ini, ModoLancamento, [&]() -> TIdePeriodo& { return InfoOperPortuario.novaValidade(); });
    }
    GerarXML();
    return true;
}
