/*
 * Finds web-service addresses and schema files by version, saves XML, sends mail and turns
 * failures into one kind of exception. The constructor builds the configuration and copies its
 * settings into the SSL facade. Address lookups parse the services list into an INI document on
 * first use and then share it; the general lookup calls the single-section one repeatedly while it
 * follows redirections, and then lets the schema found adjust the version. Saving reports its
 * failures through the log handler, which may absorb them, while the lookups and the mail throw
 * directly.
 */
#include "esocial/writer/core/dfe_component.h"

#include "esocial/writer/core/dfe_exception.h"
#include "frame/core/file_output.h"

#include <QDir>
#include <QFileInfo>

TVktDFe::TVktDFe(QObject* owner, const FabricaConfiguracoes& fabrica) : QObject(owner) {
    // The factory receives the address of SSL, which is declared before configuracoes_: it is
    // built earlier and destroyed later, so the pointer holds for the configuration's whole life.
    configuracoes_ = fabrica(&SSL);
    passarConfiguracoesAoSSL();
}

TVktDFe::~TVktDFe() = default;

// Copies values, not references. The facade keeps what the configuration held at the time of this
// call.
void TVktDFe::passarConfiguracoesAoSSL() {
    TConfiguracoes& c = *configuracoes_;
    SSL.ArquivoPFX = c.Certificados().ArquivoPFX();
    SSL.DadosPFX = c.Certificados().DadosPFX();
    SSL.NumeroSerie = c.Certificados().NumeroSerie();
    SSL.setSenha(c.Certificados().Senha());
    SSL.ProxyHost = c.WebServices().ProxyHost();
    SSL.ProxyPass = c.WebServices().ProxyPass();
    SSL.ProxyPort = c.WebServices().ProxyPort();
    SSL.ProxyUser = c.WebServices().ProxyUser();
    SSL.ArquivoCA = c.WebServices().ArquivoCA();
    SSL.TimeOut = c.WebServices().TimeOut();
    SSL.TimeOutPorThread = c.WebServices().TimeOutPorThread();
    SSL.SSLCryptLib = c.Geral().SSLCryptLib();
    SSL.SSLHttpLib = c.Geral().SSLHttpLib();
    SSL.SSLXmlSignLib = c.Geral().SSLXmlSignLib();
}

void TVktDFe::LerParamsIni(bool somenteSeNaoCarregado) {
    // Passing false parses Params again, but LerParams still runs only when Params is empty; clear
    // Params first to have the source read anew.
    if (somenteSeNaoCarregado && servicoscarregados_) return;
    TWebServicesConf& ws = configuracoes_->WebServices();
    if (ws.Params.isEmpty()) ws.LerParams();
    servicos_ = IniDocument::fromText(ws.Params.join(u'\n'));
    servicoscarregados_ = true;
}

void TVktDFe::LerServicoChaveDeParams(const QString& NomeSessao, const QString& NomeServico, double& Versao,
                                      QString& URL) {
    // An empty URL is the sign by which LerServicoDeParams knows to follow "Usar", so a value left
    // from an earlier call must not survive. With a missing section the method returns before
    // Versao is touched.
    URL.clear();
    LerParamsIni();
    if (!servicos_.hasSection(NomeSessao)) return;
    const QString prefixo = NomeServico.toUpper() + u'_';
    double encontrada = Versao;
    // Two decimals are part of the key: version 1 looks for the suffix "1.00".
    QString chave = prefixo + QString::number(Versao, 'f', 2);
    // A key with an empty value counts as absent and starts the search for a lower version. Asked
    // for 1.05 with keys for 1.00 and 1.10, the loop below rejects 1.10 as too high and settles on
    // 1.00.
    if (servicos_.text(NomeSessao, chave).isEmpty()) encontrada = 0;
    if (encontrada == 0) {
        for (const auto& [k, valor] : servicos_.section(NomeSessao)) {
            Q_UNUSED(valor);
            if (!k.toUpper().startsWith(prefixo)) continue;
            bool ok = false;
            double v = k.mid(prefixo.size()).toDouble(&ok);
            // A suffix that is no number becomes 0, which can never exceed encontrada, so such a
            // key is passed over.
            if (!ok) v = 0;
            if (v > encontrada && v <= Versao) {
                encontrada = v;
                chave = k;
            }
        }
    }
    Versao = encontrada;
    URL = encontrada > 0 ? servicos_.text(NomeSessao, chave) : servicos_.text(NomeSessao, NomeServico);
}

void TVktDFe::LerServicoDeParams(const QString& ModeloDFe, const QString& UF, TpcnTipoAmbiente TipoAmbiente,
                                 const QString& NomeServico, double& Versao, QString& URL) {
    QString servico, soapaction;
    LerServicoDeParams(ModeloDFe, UF, TipoAmbiente, NomeServico, Versao, URL, servico, soapaction);
}

void TVktDFe::LerServicoDeParams(const QString& ModeloDFe, const QString& UF, TpcnTipoAmbiente TipoAmbiente,
                                 const QString& NomeServico, double& Versao, QString& URL, QString& Servico,
                                 QString& SoapAction) {
    if (ModeloDFe.isEmpty()) throw EVktDFeException("ModeloDFe não pode ser vazio");
    if (UF.isEmpty()) throw EVktDFeException("UF não pode ser vazia");
    LerParamsIni();
    const QString recurso = configuracoes_->WebServices().ResourceName;
    QString secao = ModeloDFe + u'_' + UF + u'_' + (TipoAmbiente == taHomologacao ? u'H' : u'P');
    double versao = Versao;
    // Reads the three values for the current secao, captured by reference, so each redirection
    // needs only a new secao and another call. Every lookup gets its own copy of the requested
    // version because the lookup overwrites it; just the one found for the URL is kept.
    const auto ler = [&]() {
        versao = Versao;
        LerServicoChaveDeParams(secao, NomeServico, versao, URL);
        double v = Versao;
        LerServicoChaveDeParams(servicos_.text(secao, "WSDL"), NomeServico, v, Servico);
        v = Versao;
        LerServicoChaveDeParams(servicos_.text(secao, "SoapAction"), NomeServico, v, SoapAction);
    };
    ler();
    QStringList visitadas;
    // Each turn records the section before moving to the one named by "Usar", so a chain that
    // returns to a visited section throws instead of looping for ever. The name in "Usar" is taken
    // whole, without adding model, state or environment.
    while (URL.isEmpty()) {
        if (visitadas.contains(secao, Qt::CaseInsensitive))
            throw EVktDFeException("Redirecionamento circular detectado: Sessão \"" + secao + "\" no arquivo \"" +
                                   recurso + "\"");
        visitadas << secao;
        if (!servicos_.hasSection(secao))
            throw EVktDFeException("Sessão \"" + secao + "\", não encontrada no arquivo \"" + recurso + "\"");
        const QString usar = servicos_.text(secao, "Usar");
        if (usar.isEmpty())
            throw EVktDFeException("URL para o serviço \"" + NomeServico + "\" não encontrada na sessão \"" + secao +
                                   "\" no arquivo \"" + recurso + "\"");
        secao = usar;
        ler();
    }
    const QString schema = GetNomeSchema(NomeServico);
    if (!schema.isEmpty()) {
        // A URL found under the plain key has version 0; the schema is then sought by the version
        // the caller asked for.
        double v = versao > 0 ? versao : Versao;
        LocalizarSchema(schema, v);
        // LocalizarSchema sets v to 0 when no file fits, and in that case the version of the
        // service stands.
        if (v > 0) versao = v;
    }
    if (versao > 0) Versao = versao;
}

QString TVktDFe::LocalizarSchema(const QString& NomeBase, double& Versao) {
    const QString pasta = configuracoes_->Arquivos().PathSchemas();
    // The folder is listed again only when the path changes or the last listing was empty. Schemas
    // added later to the same folder are not noticed by this object.
    if (pasta != pastaschemas_ || schemas_.isEmpty()) {
        schemas_ = QDir(pasta).entryList({QStringLiteral("*.xsd")}, QDir::Files, QDir::Name);
        pastaschemas_ = pasta;
    }
    if (schemas_.isEmpty()) throw EVktDFeException("Nenhum arquivo de Schema encontrado na pasta: \r\n" + pasta);
    const QString exato = Versao > 0 ? NomeBase + "_v" + QString::number(Versao, 'f', 2) + ".xsd" : NomeBase + ".xsd";
    if (schemas_.contains(exato)) return pasta + exato;
    double melhor = 0;
    QString escolhido;
    if (Versao > 0)
        for (const QString& nome : schemas_) {
            if (!nome.startsWith(NomeBase + "_v") || !nome.endsWith(".xsd")) continue;
            bool ok = false;
            // Drops the base name with "_v" in front and the four characters of ".xsd" behind: for
            // base "evt", "evt_v1.02.xsd" leaves "1.02".
            const double v = nome.mid(NomeBase.size() + 2).chopped(4).toDouble(&ok);
            if (ok && v <= Versao && v > melhor) {
                melhor = v;
                escolhido = nome;
            }
        }
    Versao = melhor;
    return escolhido.isEmpty() ? QString() : pasta + escolhido;
}

// Everything runs inside the try block, so a missing name, a folder that cannot be created and a
// write error all end in GerarException.
bool TVktDFe::Gravar(const QString& NomeArquivo, const QString& ConteudoXML, const QString& aPath,
                     bool ConteudoEhUTF8) {
    Q_UNUSED(ConteudoEhUTF8); // the text is Unicode here: it is always written as UTF-8
    try {
        const QFileInfo nome(NomeArquivo);
        if (nome.fileName().isEmpty()) throw EVktDFeException("Nome de arquivo não informado");
        QString pasta = NomeArquivo.contains(u'/') ? nome.path() : QString();
        if (pasta.isEmpty()) pasta = aPath;
        if (pasta.isEmpty()) pasta = configuracoes_->Arquivos().PathSalvar();
        if (!pasta.endsWith(u'/')) pasta += u'/';

        QString xml = ConteudoXML;
        // Removed before the declaration is tested, since this text at the very start would hide
        // an existing "<?xml".
        xml.remove(QStringLiteral("<-><->"));
        static const QString declaracao = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
        if (xml.startsWith(QStringLiteral("<?xml"))) {
            // The bytes written below are UTF-8, so a declaration that names another encoding, or
            // none, is cut off up to "?>" and replaced.
            if (!xml.left(50).contains(QStringLiteral("encoding=\"utf-8\""), Qt::CaseInsensitive)) {
                const qsizetype fim = xml.indexOf(QStringLiteral("?>"));
                xml = declaracao + (fim >= 0 ? xml.mid(fim + 2) : xml);
            }
        } else {
            xml.prepend(declaracao);
        }

        if (!QDir().mkpath(pasta)) throw EVktDFeException("Não foi possível criar a pasta " + pasta);
        FileOutput saida(pasta + nome.fileName());
        saida.write(xml.toUtf8());
        saida.commit();
        return true;
    } catch (const std::exception& e) {
        // This throws from inside the handler unless the log callback took the error; the return
        // below is reached only in that case.
        GerarException(QStringLiteral("Erro ao salvar."), &e);
        return false;
    }
}

void TVktDFe::EnviarEmail(const QString& sPara, const QString& sAssunto, const QStringList& sMensagem,
                          const QStringList& sCC, const QStringList& Anexos, const QByteArray* StreamNFe,
                          const QString& NomeArq, const QStringList& sReplyTo) {
    if (!MAIL) throw EVktDFeException(QStringLiteral("Componente VktMail não associado"));
    try {
        MAIL->Clear();
        MAIL->AddAddress(sPara);
        MAIL->Subject = sAssunto;
        MAIL->Body = sMensagem;
        if (StreamNFe) MAIL->AddAttachment(*StreamNFe, NomeArq);
        for (const QString& anexo : Anexos) MAIL->AddAttachmentFile(anexo);
        for (const QString& copia : sCC) MAIL->AddCC(copia);
        for (const QString& resposta : sReplyTo) MAIL->AddReplyTo(resposta);
        MAIL->Send();
    } catch (const std::runtime_error& e) {
        throw EVktDFeException(QString::fromUtf8(e.what()));
    }
}

void TVktDFe::FazerLog(const QString& Msg, bool& Tratado) {
    // Reset before the callback, so a true left by the caller cannot pass for a handled error when
    // there is no callback or no message.
    Tratado = false;
    if (!Msg.isEmpty() && OnGerarLog) OnGerarLog(Msg, Tratado);
}

void TVktDFe::GerarException(const QString& Msg, const std::exception* E) {
    QString texto = Msg;
    if (E) texto += "\r\n" + QString::fromUtf8(E->what());
    bool tratado = false;
    FazerLog("ERRO: " + texto, tratado);
    if (!tratado) throw EVktDFeException(texto);
}
