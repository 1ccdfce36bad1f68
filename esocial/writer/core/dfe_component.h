#pragma once
#include "esocial/writer/core/dfe_ssl.h"
#include "esocial/writer/core/esocial_configuration.h"
#include "frame/core/ini_document.h"
#include "frame/mail/vkt_mail.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <exception>
#include <functional>
#include <memory>

// The base of the document components: its signing and transport facade, its configuration and its
// services list (the web-service addresses in INI form); it saves files, logs, and raises its errors in
// one way (EVktDFeException after the log).
class TVktDFe : public QObject {
    Q_OBJECT
public:
    ~TVktDFe() override;

    TDFeSSL SSL;
    // The linked mail component; the link clears itself when that component is destroyed.
    QPointer<TVktMail> MAIL;
    // Receives every log line; setting Tratado to true keeps GerarException from raising.
    std::function<void(const QString& ALogLine, bool& Tratado)> OnGerarLog;
    // Sends an envelope in place of the facade: gives the answer and the HTTP and internal codes (a
    // non-zero internal code is a failed transmission).
    std::function<void(const QString& Envelope, const QString& URL, const QString& SoapAction,
                       const QString& MimeType, QString& Resposta, int& HTTPResultCode, int& InternalErrorCode)>
        OnTransmit;
    // Told of a failed transmission: may ask for another try (Retentar) or take the failure (Tratado).
    // Without it a failure is never tried again: a batch sent twice would be two batches.
    std::function<void(int HTTPResultCode, int InternalErrorCode, const QString& URL, const QString& Envelope,
                       const QString& SoapAction, bool& Retentar, bool& Tratado)>
        OnTransmitError;
    // Told of every change of the component's status.
    std::function<void(QObject* Sender)> OnStatusChange;

    virtual QString About() const { return QStringLiteral("VktDFe Ver: 0.1.0a"); }
    virtual QString GetNomeModeloDFe() const { return {}; }
    virtual QString GetNameSpaceURI() const { return {}; }

    TConfiguracoes& ConfiguracoesBase() { return *configuracoes_; }

    // The services list: WebServices.Params (read by LerParams when empty) as an INI text. With
    // somenteSeNaoCarregado, a list already loaded stays as it is.
    void LerParamsIni(bool somenteSeNaoCarregado = true);
    const IniDocument& Servicos() const { return servicos_; }

    // The URL of NomeServico in section NomeSessao, by the highest version key "NOME_x.xx" not above
    // Versao, else the plain key; Versao becomes the version found (0 for the plain key). A missing
    // section gives an empty URL.
    void LerServicoChaveDeParams(const QString& NomeSessao, const QString& NomeServico, double& Versao,
                                 QString& URL);

    // The general lookup: section ModeloDFe + "_" + UF + "_" + "H" or "P"; a section without the URL
    // names another in its key "Usar". The service name and SOAP action come from the sections named by
    // the keys "WSDL" and "SoapAction". Throws EVktDFeException on an empty model or state, a missing
    // section, an empty "Usar" and a circular redirection.
    void LerServicoDeParams(const QString& ModeloDFe, const QString& UF, TpcnTipoAmbiente TipoAmbiente,
                            const QString& NomeServico, double& Versao, QString& URL, QString& Servico,
                            QString& SoapAction);
    void LerServicoDeParams(const QString& ModeloDFe, const QString& UF, TpcnTipoAmbiente TipoAmbiente,
                            const QString& NomeServico, double& Versao, QString& URL);

    // The schema name of a service (empty in the base).
    virtual QString GetNomeSchema(const QString& NomeServico) const {
        Q_UNUSED(NomeServico);
        return {};
    }
    // The schema file of a base name and version in Arquivos.PathSchemas: base + "_v" + version with two
    // decimals + ".xsd", else the highest version of that base not above the one asked (base + ".xsd"
    // without a version). Versao becomes the version found (0 when none). Throws EVktDFeException
    // "Nenhum arquivo de Schema encontrado na pasta: " when the folder holds no schema.
    QString LocalizarSchema(const QString& NomeBase, double& Versao);

    // Writes the XML as UTF-8 with its declaration, all or nothing, into the folder of NomeArquivo, else
    // aPath, else Arquivos.PathSalvar (created when missing). A failure goes to GerarException; the
    // result is false when the log handler took it.
    bool Gravar(const QString& NomeArquivo, const QString& ConteudoXML, const QString& aPath = {},
                bool ConteudoEhUTF8 = true);

    // Sends a document by the linked mail component: sPara, the subject, the body's lines, the
    // document's bytes under NomeArq (when given), the files of Anexos, the copies and reply
    // addresses. Without a linked component, or when the mail does not go out, EVktDFeException.
    void EnviarEmail(const QString& sPara, const QString& sAssunto, const QStringList& sMensagem,
                     const QStringList& sCC = {}, const QStringList& Anexos = {},
                     const QByteArray* StreamNFe = nullptr, const QString& NomeArq = {},
                     const QStringList& sReplyTo = {});

    void FazerLog(const QString& Msg, bool& Tratado);
    // Logs "ERRO: " + the text (Msg, and the exception's message on a new line) and raises it as
    // EVktDFeException unless the log handler set Tratado.
    void GerarException(const QString& Msg, const std::exception* E = nullptr);

protected:
    using FabricaConfiguracoes = std::function<std::unique_ptr<TConfiguracoes>(TDFeSSL*)>;
    TVktDFe(QObject* owner, const FabricaConfiguracoes& fabrica);
    // Hands the configuration's signing and transport settings to the facade; called by the
    // constructors once the configuration exists.
    void passarConfiguracoesAoSSL();

private:
    std::unique_ptr<TConfiguracoes> configuracoes_;
    IniDocument servicos_;
    QStringList schemas_;
    QString pastaschemas_;
    bool servicoscarregados_ = false;
};
