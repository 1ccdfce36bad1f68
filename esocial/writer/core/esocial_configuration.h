#pragma once
#include "esocial/writer/core/dfe_ssl.h"
#include "esocial/writer/records/esocial_code_lists.h"

#include "esocial/writer/core/conversions.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class IniDocument;
class TConfiguracoes;

// The INI storage of the settings (GravarIni / LerIni). Secrets are never written: not the password
// ("Senha", "FK"), not the certificate's data ("DadosPFX"), not the proxy password ("Proxy.Pass"); they
// live in memory only and come from the employer's settings each time.

// The settings of the eSocial component: a tree of small objects owned by the root configuration.
// Each keeps its values and passes those of signing and transport on to the component's facade
// (TDFeSSL), when the configuration has one.

class TGeralConf {
public:
    explicit TGeralConf(TConfiguracoes& configuracoes) : configuracoes_(configuracoes) {}
    virtual ~TGeralConf() = default;

    bool IdentarXML = false;
    TpcnTipoEmissao FormaEmissao = teNormal;
    bool Salvar = true;
    bool ExibirErroSchema = true;
    bool RetirarAcentos = true;
    bool RetirarEspacos = true;
    bool ValidarDigest = true;

    // Setting the combined choice sets the three libraries; setting one library recomputes it.
    TSSLLib SSLLib() const { return SSLLib_; }
    void setSSLLib(TSSLLib valor);
    TSSLCryptLib SSLCryptLib() const { return SSLCryptLib_; }
    void setSSLCryptLib(TSSLCryptLib valor);
    TSSLHttpLib SSLHttpLib() const { return SSLHttpLib_; }
    void setSSLHttpLib(TSSLHttpLib valor);
    TSSLXmlSignLib SSLXmlSignLib() const { return SSLXmlSignLib_; }
    void setSSLXmlSignLib(TSSLXmlSignLib valor);

    // The stored text when it holds a placeholder, else the default format.
    QString FormatoAlerta() const;
    void setFormatoAlerta(const QString& valor) { FormatoAlerta_ = valor; }
    static const QString formatoalertapadrao;

    int FormaEmissaoCodigo() const { return int(FormaEmissao) + 1; }

    virtual void GravarIni(IniDocument& ini) const;
    virtual void LerIni(const IniDocument& ini);
    // Copies every setting through the setters, so that the facade follows.
    virtual void Assign(const TGeralConf& origem);

protected:
    TConfiguracoes& configuracoes_;

private:
    void recalcularSSLLib();
    void passarCrypt(TSSLCryptLib valor);
    void passarHttp(TSSLHttpLib valor);
    void passarXmlSign(TSSLXmlSignLib valor);

    TSSLLib SSLLib_ = libNone;
    TSSLCryptLib SSLCryptLib_ = cryNone;
    TSSLHttpLib SSLHttpLib_ = httpNone;
    TSSLXmlSignLib SSLXmlSignLib_ = xsNone;
    QString FormatoAlerta_ = formatoalertapadrao;
};

class TGeralConfeSocial : public TGeralConf {
public:
    using TGeralConf::TGeralConf;
    TVersaoeSocial VersaoDF = ve02_04_01;
    QString IdTransmissor;
    QString IdEmpregador;
    TEmpregador TipoEmpregador = tePessoaJuridica;

    void GravarIni(IniDocument& ini) const override;
    void LerIni(const IniDocument& ini) override;
    void Assign(const TGeralConf& origem) override;
};

class TWebServicesConf {
public:
    TWebServicesConf(TConfiguracoes& configuracoes, QString resourceName)
        : ResourceName(std::move(resourceName)), configuracoes_(configuracoes) {}

    QString ResourceName;
    bool Visualizar = false;
    TpcnTipoAmbiente Ambiente = taHomologacao;
    int AguardarConsultaRet = 0;
    bool AjustaAguardaConsultaRet = false;
    bool Salvar = false;
    QString QuebradeLinha = "|";

    // Only the abbreviation of a state, in upper case; it sets the state's IBGE code too.
    QString UF() const { return UF_; }
    int UFCodigo() const { return UFCodigo_; }
    void setUF(const QString& valor);

    int Tentativas() const { return Tentativas_; }
    void setTentativas(int valor) { Tentativas_ = valor < 1 ? 5 : valor; }
    int IntervaloTentativas() const { return IntervaloTentativas_; }
    void setIntervaloTentativas(int valor) { IntervaloTentativas_ = valor <= 1000 ? 1000 : valor; }

    int TimeOut() const { return TimeOut_; }
    void setTimeOut(int valor);
    bool TimeOutPorThread() const { return TimeOutPorThread_; }
    void setTimeOutPorThread(bool valor);
    TSSLType SSLType() const { return SSLType_; }
    void setSSLType(TSSLType valor);
    QString ProxyHost() const { return ProxyHost_; }
    void setProxyHost(const QString& valor);
    QString ProxyPort() const { return ProxyPort_; }
    void setProxyPort(const QString& valor);
    QString ProxyUser() const { return ProxyUser_; }
    void setProxyUser(const QString& valor);
    QString ProxyPass() const { return ProxyPass_; }
    void setProxyPass(const QString& valor);
    // The PEM file of the authorities the services' certificates are checked against (the system's when
    // empty).
    QString ArquivoCA() const { return ArquivoCA_; }
    void setArquivoCA(const QString& valor);

    int AmbienteCodigo() const { return Ambiente == taProducao ? 1 : 2; }

    TTimeZoneConf TimeZoneConf;
    // The services list in INI form, one line an entry.
    QStringList Params;
    // Params from the file Arquivos.IniServicos when it exists, else from the built-in list named
    // ResourceName (letter case aside).
    void LerParams();

    void GravarIni(IniDocument& ini) const;
    void LerIni(const IniDocument& ini);
    void Assign(const TWebServicesConf& origem);

private:
    TConfiguracoes& configuracoes_;
    QString UF_ = "SP";
    int UFCodigo_ = 35;
    int Tentativas_ = 5;
    int IntervaloTentativas_ = 1000;
    int TimeOut_ = 5000;
    bool TimeOutPorThread_ = false;
    TSSLType SSLType_ = LT_all;
    QString ProxyHost_, ProxyPort_, ProxyUser_, ProxyPass_, ArquivoCA_;
};

// The certificate settings. The password is held scrambled and handed in clear only to the facade.
class TCertificadosConf {
public:
    explicit TCertificadosConf(TConfiguracoes& configuracoes) : configuracoes_(configuracoes) {}
    ~TCertificadosConf();

    QString ArquivoPFX() const { return ArquivoPFX_; }
    void setArquivoPFX(const QString& valor);
    QByteArray DadosPFX() const { return DadosPFX_; }
    void setDadosPFX(const QByteArray& valor);
    // Blanks removed, upper case.
    QString NumeroSerie() const { return NumeroSerie_; }
    void setNumeroSerie(const QString& valor);
    QByteArray Senha() const;
    void setSenha(const QByteArray& valor);

    bool VerificarValidade = true;

    void GravarIni(IniDocument& ini) const;
    void LerIni(const IniDocument& ini);
    void Assign(const TCertificadosConf& origem);

private:
    TConfiguracoes& configuracoes_;
    QByteArray DadosPFX_;
    QByteArray senhaembaralhada_;
    QByteArray chave_;
    QString NumeroSerie_;
    QString ArquivoPFX_;
};

enum TTagOrdenacaoPath { opNenhum, opCNPJ, opModelo, opData, opLiteral };
// The name a list of folder levels shows for an item: "(nenhum)", "CNPJ", "Modelo", "Data", "Literal".
QString DisplayName(TTagOrdenacaoPath item);

class TArquivosConf {
public:
    explicit TArquivosConf(TConfiguracoes& configuracoes) : configuracoes_(configuracoes) {}
    virtual ~TArquivosConf() = default;

    bool Salvar = true;
    bool AdicionarLiteral = false;
    bool SepararPorCNPJ = false;
    bool SepararPorModelo = false;
    bool SepararPorAno = false;

    // When empty: the program's folder + "Docs" / "Schemas"; always trimmed and ending in "/".
    QString PathSalvar() const;
    void setPathSalvar(const QString& valor) { PathSalvar_ = valor; }
    QString PathSchemas() const;
    void setPathSchemas(const QString& valor) { PathSchemas_ = valor; }
    // When empty: the program's folder + the services resource name + ".ini".
    QString IniServicos() const;
    void setIniServicos(const QString& valor) { IniServicos_ = valor; }

    // Splitting by day implies splitting by month; no month split means no day split either.
    bool SepararPorMes() const { return SepararPorMes_; }
    void setSepararPorMes(bool valor);
    bool SepararPorDia() const { return SepararPorDia_; }
    void setSepararPorDia(bool valor);

    // The order of the folder levels of GetPath; filled once from the flags when empty.
    QList<TTagOrdenacaoPath> OrdenacaoPath;

    // APath (PathSalvar when empty), then a level for each item of OrdenacaoPath, with "/" between:
    // the CNPJ's digits (the certificate's when empty), the model, the date (YYYY, MM or YYYYMM, DD;
    // today when null), the literal. The folder is created; throws EVktDFeException when it cannot be.
    QString GetPath(const QString& APath, const QString& ALiteral, const QString& CNPJ = {}, QDate Data = {},
                    const QString& ModeloDescr = {});

    virtual void GravarIni(IniDocument& ini) const;
    virtual void LerIni(const IniDocument& ini);
    virtual void Assign(const TArquivosConf& origem);

protected:
    TConfiguracoes& configuracoes_;

private:
    QString PathSalvar_, PathSchemas_, IniServicos_;
    bool SepararPorMes_ = false;
    bool SepararPorDia_ = false;
};

class TArquivosConfeSocial : public TArquivosConf {
public:
    using TArquivosConf::TArquivosConf;
    bool EmissaoPatheSocial = false;
    QString PatheSocial; // folder of the event files

    // GetPath(PatheSocial, "eSocial", CNPJ, Data, "eSocial").
    QString GetPatheSocial(QDate Data, const QString& CNPJ);

    void GravarIni(IniDocument& ini) const override;
    void LerIni(const IniDocument& ini) override;
    void Assign(const TArquivosConf& origem) override;
};

// The root: owns the four setting objects, created in the order general, web services,
// certificates, files.
class TConfiguracoes {
public:
    // ssl: the owning component's facade (may be null: the settings are then only kept).
    // pastaprograma: the folder the path defaults are made from (the program's, when empty).
    explicit TConfiguracoes(TDFeSSL* ssl, QString pastaprograma = {});
    virtual ~TConfiguracoes();
    TConfiguracoes(const TConfiguracoes&) = delete;
    TConfiguracoes& operator=(const TConfiguracoes&) = delete;

    TGeralConf& Geral() { return *geral_; }
    TWebServicesConf& WebServices() { return *webservices_; }
    TCertificadosConf& Certificados() { return *certificados_; }
    TArquivosConf& Arquivos() { return *arquivos_; }
    const TGeralConf& Geral() const { return *geral_; }
    const TWebServicesConf& WebServices() const { return *webservices_; }
    const TCertificadosConf& Certificados() const { return *certificados_; }
    const TArquivosConf& Arquivos() const { return *arquivos_; }

    virtual QString SessaoIni() const { return {}; }
    // The model level of the file paths ("eSocial"); empty in the base.
    virtual QString NomeModelo() const { return {}; }

    // Root order: general, web services, certificates, files.
    void GravarIni(IniDocument& ini) const;
    void LerIni(const IniDocument& ini);
    void Assign(const TConfiguracoes& origem);
    // Loads the given services file into WebServices.Params; throws EVktDFeException
    // "Arquivo de Parâmetro não encontrado: " + name when it does not exist.
    void LerParams(const QString& NomeArqParams);

    TDFeSSL* SSL() const { return ssl_; }
    // With a trailing "/".
    QString PastaPrograma() const;

protected:
    using FabricaGeral = std::function<std::unique_ptr<TGeralConf>(TConfiguracoes&)>;
    using FabricaArquivos = std::function<std::unique_ptr<TArquivosConf>(TConfiguracoes&)>;
    TConfiguracoes(TDFeSSL* ssl, QString pastaprograma, const FabricaGeral& geral,
                   const QString& resourceName, const FabricaArquivos& arquivos);

private:
    TDFeSSL* ssl_;
    QString pastaprograma_;
    std::unique_ptr<TGeralConf> geral_;
    std::unique_ptr<TWebServicesConf> webservices_;
    std::unique_ptr<TCertificadosConf> certificados_;
    std::unique_ptr<TArquivosConf> arquivos_;
};

class TConfiguracoeseSocial : public TConfiguracoes {
public:
    explicit TConfiguracoeseSocial(TDFeSSL* ssl, QString pastaprograma = {});

    TGeralConfeSocial& Geral() { return static_cast<TGeralConfeSocial&>(TConfiguracoes::Geral()); }
    TArquivosConfeSocial& Arquivos() {
        return static_cast<TArquivosConfeSocial&>(TConfiguracoes::Arquivos());
    }

    QString SessaoIni() const override { return QStringLiteral("eSocial"); }
    QString NomeModelo() const override { return QStringLiteral("eSocial"); }
};
