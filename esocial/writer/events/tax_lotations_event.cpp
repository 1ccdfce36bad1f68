/*
 * Writes the tax lotation event as XML and fills it from INI text. GerarXML writes the
 * identification and the lotation's key and leaves the details to GerarDadosLotacao; LerArqIni
 * fills the same records and ends by calling GerarXML, so a caller who reads needs no separate
 * call to write. ModoLancamento steers both: an exclusion carries the key alone, an inclusion adds
 * the details, and a change may also carry a new validity period.
 */
#include "esocial/writer/events/tax_lotations_event.h"

#include "esocial/writer/core/dfe_exception.h"
#include "esocial/writer/core/esocial_component.h"

bool TevtTabLotacao::GerarXML() {
    return gerarDocumento(QStringLiteral("evtTabLotacao"), schevtTabLotacao, ideEmpregador.NrInsc, [this] {
        GerarIdeEvento(IdeEvento);
        GerarIdeEmpregador(ideEmpregador);
        Gerador.wGrupo(QStringLiteral("infoLotacao"));
        GerarModoAbertura(ModoLancamento);
        const TIdeLotacao& ide = infoLotacao.ideLotacao;
        Gerador.wGrupo(QStringLiteral("ideLotacao"));
        campo(tcStr, QStringLiteral("codLotacao"), 1, 30, 1, ide.codLotacao);
        campo(tcStr, QStringLiteral("iniValid"), 7, 7, 1, ide.iniValid);
        campo(tcStr, QStringLiteral("fimValid"), 7, 7, 0, ide.fimValid);
        Gerador.wGrupo(QStringLiteral("/ideLotacao"));
        // An exclusion does not reach dadosLotacao(), so its details may stay unfilled. The new
        // period goes out only for a change whose novaValidade() was touched; on an inclusion it
        // is ignored even when filled.
        if (ModoLancamento != mlExclusao) {
            GerarDadosLotacao(infoLotacao.dadosLotacao());
            if (ModoLancamento == mlAlteracao && infoLotacao.novaValidadeInst())
                GerarIdePeriodo(infoLotacao.novaValidade(), QStringLiteral("novaValidade"));
        }
        GerarModoFechamento(ModoLancamento);
        Gerador.wGrupo(QStringLiteral("/infoLotacao"));
    });
}

void TevtTabLotacao::GerarDadosLotacao(TDadosLotacao& dados) {
    bool ok = false;
    // The kind is needed as a number for the range test below, so a text such as "A1" or an empty
    // one throws before the dadosLotacao group is opened. "05" becomes 5 and lets tpInsc be
    // written; "10" does not.
    const int tipo = dados.tpLotacao.trimmed().toInt(&ok);
    if (!ok) throw EVktDFeException("'" + dados.tpLotacao + "' não é um valor inteiro válido");

    Gerador.wGrupo(QStringLiteral("dadosLotacao"));
    campo(tcStr, QStringLiteral("tpLotacao"), 2, 2, 1, dados.tpLotacao);
    // Only the lotations of a third party's or a work's inscription name its kind.
    if (tipo >= 2 && tipo <= 9) campo(tcStr, QStringLiteral("tpInsc"), 1, 1, 0, QString::number(int(dados.tpInsc) + 1));
    campo(tcStr, QStringLiteral("nrInsc"), 1, 15, 0, dados.nrInsc);

    TFPasLotacao& fpas = dados.fPasLotacao;
    Gerador.wGrupo(QStringLiteral("fpasLotacao"));
    campo(tcStr, QStringLiteral("fpas"), 1, 3, 1, fpas.Fpas);
    campo(tcStr, QStringLiteral("codTercs"), 1, 4, 1, fpas.codTercs);
    campo(tcStr, QStringLiteral("codTercsSusp"), 1, 4, 0, fpas.codTercsSusp);
    // Both tests are needed: the record may exist with an empty list, and asking for its existence
    // first keeps this code from creating it merely by looking.
    if (fpas.infoProcJudTerceirosInst() && fpas.infoProcJudTerceiros().procJudTerceiro.Count() > 0) {
        const TProcJudTerceiroCollection& lista = fpas.infoProcJudTerceiros().procJudTerceiro;
        Gerador.wGrupo(QStringLiteral("infoProcJudTerceiros"));
        for (int i = 0; i < lista.Count(); ++i) {
            const TProcJudTerceiroCollectionItem& p = lista.Items(i);
            Gerador.wGrupo(QStringLiteral("procJudTerceiro"));
            campo(tcStr, QStringLiteral("codTerc"), 1, 4, 1, p.codTerc);
            campo(tcStr, QStringLiteral("nrProcJud"), 1, 20, 1, p.nrProc);
            // The schema's code is a whole number; a text that is none names no suspension at all, so
            // it is refused rather than written as 0.
            const QString codSusp = p.codSusp.trimmed();
            // A blank code is left out without an alert. "12a" or "-1" raises one, and the process
            // still goes out with its codTerc and nrProcJud; "007" is passed on as the number 7.
            if (!codSusp.isEmpty()) {
                bool numero = false;
                const qint64 valor = codSusp.toLongLong(&numero);
                if (numero && valor >= 0)
                    campo(tcInt, QStringLiteral("codSusp"), 1, 14, 1, valor);
                else
                    Gerador.wAlerta({}, QStringLiteral("codSusp"), {},
                                    QStringLiteral("Conteúdo inválido [") + p.codSusp + u']');
            }
            Gerador.wGrupo(QStringLiteral("/procJudTerceiro"));
        }
        // The list is already written whole when its count is handed over with the limit of 99;
        // nothing is cut.
        alertaLista(QStringLiteral("infoProcJudTerceiros"), lista.Count(), 99,
                    QStringLiteral("Lista de Processos Judic. Terceiros"));
        Gerador.wGrupo(QStringLiteral("/infoProcJudTerceiros"));
    }
    Gerador.wGrupo(QStringLiteral("/fpasLotacao"));

    const TInfoEmprParcial& parcial = dados.infoEmprParcial;
    // The contractor's number decides the whole group: an owner's number alone writes nothing.
    if (!parcial.NrInscContrat.isEmpty()) {
        Gerador.wGrupo(QStringLiteral("infoEmprParcial"));
        campo(tcStr, QStringLiteral("tpInscContrat"), 1, 1, 1, TptpInscContratanteToStr(parcial.tpInscContrat));
        campo(tcStr, QStringLiteral("nrInscContrat"), 1, 14, 1, parcial.NrInscContrat);
        campo(tcStr, QStringLiteral("tpInscProp"), 1, 1, 1, TpTpInscPropToStr(parcial.tpInscProp));
        campo(tcStr, QStringLiteral("nrInscProp"), 1, 14, 1, parcial.nrInscProp);
        Gerador.wGrupo(QStringLiteral("/infoEmprParcial"));
    }
    Gerador.wGrupo(QStringLiteral("/dadosLotacao"));
}

bool TevtTabLotacao::LerArqIni(const QString& AIniString) {
    const TLeitorIniEvento ini(AIniString);
    ModoLancamento = LerIdentificacaoIni(ini, QStringLiteral("evtTabLotacao"), IdeEvento, ideEmpregador);
    QString s = QStringLiteral("ideLotacao");
    TIdeLotacao& ide = infoLotacao.ideLotacao;
    ide.codLotacao = ini.texto(s, QStringLiteral("codLotacao"));
    ide.iniValid = ini.texto(s, QStringLiteral("iniValid"));
    ide.fimValid = ini.texto(s, QStringLiteral("fimValid"));

    if (ModoLancamento != mlExclusao) {
        TDadosLotacao& d = infoLotacao.dadosLotacao();
        s = QStringLiteral("dadosLotacao");
        d.tpLotacao = ini.texto(s, QStringLiteral("tpLotacao"));
        d.tpInsc = ini.codigo(StrToTpTpInsc, s, QStringLiteral("tpInsc"), QStringLiteral("1"));
        d.nrInsc = ini.texto(s, QStringLiteral("nrInsc"));

        s = QStringLiteral("fpasLotacao");
        d.fPasLotacao.Fpas = ini.texto(s, QStringLiteral("fpas"));
        d.fPasLotacao.codTercs = ini.texto(s, QStringLiteral("codTercs"));
        d.fPasLotacao.codTercsSusp = ini.texto(s, QStringLiteral("codTercsSusp"));
        // Each section found adds one process. Reaching infoProcJudTerceiros() is what creates the
        // record, so in a new event a text without such sections leaves the group unwritten.
        ini.lista(QStringLiteral("procJudTerceiro"), QStringLiteral("codTerc"), 2, [&](const QString& secao) {
            TProcJudTerceiroCollectionItem& p = d.fPasLotacao.infoProcJudTerceiros().procJudTerceiro.Add();
            p.codTerc = ini.texto(secao, QStringLiteral("codTerc"));
            p.nrProc = ini.texto(secao, QStringLiteral("nrProcJud"));
            p.codSusp = ini.texto(secao, QStringLiteral("codSusp"));
        });

        s = QStringLiteral("infoEmprParcial");
        // The contractor's kind opens this section for reading, but the writer goes by the
        // contractor's number, so a section that gives the kind without the number is read and not
        // written.
        if (!ini.texto(s, QStringLiteral("tpInscContrat")).isEmpty()) {
            TInfoEmprParcial& p = d.infoEmprParcial;
            p.tpInscContrat = ini.codigo(StrToTptpInscContratante, s, QStringLiteral("tpInscContrat"), QStringLiteral("1"));
            p.NrInscContrat = ini.texto(s, QStringLiteral("nrInscContrat"));
            p.tpInscProp = ini.codigo(StrToTpTpInscProp, s, QStringLiteral("tpInscProp"), QStringLiteral("1"));
            p.nrInscProp = ini.texto(s, QStringLiteral("nrInscProp"));
        }

        // The period is passed as a function, so novaValidade() is touched only if the helper
        // calls it; GerarXML relies on that through novaValidadeInst().
        LerNovaValidadeIni(ini, ModoLancamento, [&]() -> TIdePeriodo& { return infoLotacao.novaValidade(); });
    }
    GerarXML();
    return true;
}
