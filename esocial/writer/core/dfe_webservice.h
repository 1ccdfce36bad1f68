#pragma once
#include <QString>

#include <exception>

class TVktDFe;
class TConfiguracoes;

// The base of every SOAP call of the document components: Executar runs the fixed sequence (address,
// service and action, data message, envelope, request files, send, answer, answer files) and the call
// classes override the steps particular to them.
class TDFeWebService {
public:
    explicit TDFeWebService(TVktDFe& AOwner);
    virtual ~TDFeWebService() = default;
    TDFeWebService(const TDFeWebService&) = delete;
    TDFeWebService& operator=(const TDFeWebService&) = delete;

    QString SoapVersion = QStringLiteral("soap12");
    QString SoapEnvelopeAtributtes;
    QString HeaderElement = QStringLiteral("nfeCabecMsg");
    QString BodyElement = QStringLiteral("nfeDadosMsg");
    QString CabMsg, DadosMsg, EnvelopeSoap, RetornoWS, RetWS, Msg;
    QString URL, VersaoServico;
    // Stems of the request and answer files; empty: nothing saved.
    QString ArqEnv, ArqResp;
    QString Servico, SoapAction, MimeType;
    // Whether a call's files take "-1", "-2"… after the prefix rather than replace files of the same
    // prefix.
    bool PreservarArquivos = true;

    virtual void Clear();
    // The result of TratarResposta; false when the call failed and the log handler took the failure.
    bool Executar();

protected:
    TVktDFe& componente() const { return owner_; }
    TConfiguracoes& configuracoes() const;

    virtual void FazerLog(const QString& Msg, bool Exibir);
    virtual void GerarException(const QString& Msg, const std::exception* E = nullptr);
    virtual void InicializarServico();
    virtual void DefinirServicoEAction();
    virtual void DefinirURL();
    virtual void DefinirDadosMsg();
    virtual void DefinirEnvelopeSoap();
    virtual void SalvarEnvio();
    virtual void EnviarDados();
    virtual bool TratarResposta();
    virtual void SalvarResposta();
    virtual void FinalizarServico() {}
    // "Erro ao obter resposta do webservice." (with the raw answer) when no answer was extracted.
    virtual void VerificarSemResposta();
    virtual QString GerarMsgLog() { return {}; }
    virtual QString GerarMsgErro(const std::exception& E) {
        (void)E;
        return {};
    }
    virtual QString GerarCabecalhoSoap();
    virtual QString GerarVersaoDadosSoap();
    virtual QString GerarUFSoap();
    // Now as "yyyymmddhhnnss".
    virtual QString GerarPrefixoArquivo();
    // The folder of the request and answer files: PathSalvar with the folder separation.
    virtual QString PastaArquivos();
    // The prefix of a pair of files: GerarPrefixoArquivo, with "-1", "-2"… added while a file of that
    // prefix and one of the stems exists, so that no call writes over another's files.
    QString PrefixoLivre(const QString& pasta, const QString& stem);
    virtual QString nomeClasse() const { return QStringLiteral("TDFeWebService"); }

private:
    TVktDFe& owner_;
};
