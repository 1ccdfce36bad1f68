#pragma once
#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <memory>

// Library choices of the signing and transport facade.
enum TSSLLib { libNone, libOpenSSL, libCapicom, libCapicomDelphiSoap, libWinCrypt, libCustom };
enum TSSLCryptLib { cryNone, cryOpenSSL, cryCapicom, cryWinCrypt };
enum TSSLHttpLib { httpNone, httpWinINet, httpWinHttp, httpOpenSSL, httpIndy };
enum TSSLXmlSignLib { xsNone, xsXmlSec, xsMsXml, xsMsXmlCapicom, xsLibXml2 };
enum TSSLType { LT_all, LT_SSLv2, LT_SSLv3, LT_TLSv1, LT_TLSv1_1, LT_TLSv1_2, LT_SSHv2 };
// The digest of the XML signatures (the RSA signature takes the same one).
enum TSSLDgst { dgstMD2, dgstMD4, dgstMD5, dgstRMD160, dgstSHA, dgstSHA1, dgstSHA256, dgstSHA512 };

// The signing and transport facade of the eSocial component: it receives the library, certificate,
// proxy and time-out settings from the configuration and holds the employer's certificate.
//
// Only certificate files (PKCS#12, "A1") are read here, with OpenSSL. The Windows certificate store
// ("A3", a serial number) does not exist on this system: loading one is refused with a message.
// The certificate password is never part of a message.
class TDFeSSL {
public:
    TDFeSSL();
    ~TDFeSSL();
    TDFeSSL(const TDFeSSL&) = delete;
    TDFeSSL& operator=(const TDFeSSL&) = delete;

    TSSLCryptLib SSLCryptLib = cryNone;
    TSSLHttpLib SSLHttpLib = httpNone;
    TSSLXmlSignLib SSLXmlSignLib = xsNone;
    TSSLType SSLType = LT_all;
    // The lowest protocol the HTTPS calls accept: TLS 1.2, whatever SSLType says. SSL 2 and 3, TLS 1.0
    // and 1.1 are broken, and LT_all would allow them.
    int VersaoMinimaTLS() const;
    int TimeOut = 5000;
    bool TimeOutPorThread = false;
    QString ProxyHost, ProxyPort, ProxyUser, ProxyPass;
    TSSLDgst SSLDgst = dgstSHA1;
    // The namespace of the document being signed (set by the event before it signs).
    QString NameSpaceURI;

    QString ArquivoPFX;
    QByteArray DadosPFX;
    QString NumeroSerie;
    // The password in UTF-8.
    void setSenha(const QByteArray& senha);

    // Reads the certificate (the bytes of DadosPFX, else the file ArquivoPFX) with the password.
    // The password is taken as UTF-8. Throws EVktDFeException: no certificate given, file missing or
    // unreadable, wrong password, a certificate file that is damaged (cut short or changed: the password
    // opens it but its content does not hold together), a file that is no PKCS#12 certificate with its
    // key, a store certificate.
    void CarregarCertificado();
    // Forgets the loaded certificate and its key.
    void DescarregarCertificado();
    bool CertificadoCarregado() const;

    // Of the loaded certificate (empty or invalid when none is loaded).
    QDateTime CertDataVenc() const; // end of validity, UTC
    QString CertCNPJ() const;       // the holder's CNPJ (or CPF), digits only
    QString CertRazaoSocial() const;
    QString CertNumeroSerie() const; // hexadecimal, upper case
    QString CertSubjectName() const;

    // Signs ConteudoXML with the loaded certificate (loaded first when it is not): an enveloped XML
    // signature appended as the last child of the document element docElement, with canonical XML 1.0,
    // RSA and the digest SSLDgst (SHA-1, SHA-256 or SHA-512), one reference to "#" + the identifier
    // attribute IdAttr (any letter case) of the element infElement, and the certificate in
    // KeyInfo/X509Data. SignatureNode and SelectionNamespaces are for documents whose signature goes
    // elsewhere; the eSocial events leave them empty. Returns the whole signed document, UTF-8 with its
    // declaration, on one line. Throws EVktDFeException (certificate failures, a text that is no XML,
    // a missing element or identifier, a failed signature).
    QString Assinar(const QString& ConteudoXML, const QString& docElement, const QString& infElement,
                    const QString& SignatureNode = {}, const QString& SelectionNamespaces = {},
                    const QString& IdSignature = {}, const QString& IdAttr = QStringLiteral("Id"));
    // Validates ConteudoXML against the XSD file ArqSchema (files it includes or imports are read from
    // beside it; nothing is fetched from the network). False with the validator's messages, one a line,
    // in MsgErro; a missing or broken schema is a failure too.
    bool Validar(const QString& ConteudoXML, const QString& ArqSchema, QString& MsgErro);

    // The certifying authorities the HTTPS servers are checked against (a PEM file); the system's when
    // empty.
    QString ArquivoCA;
    // Posts ConteudoXML (as UTF-8) to the https address URL with the SOAP action and the MIME type, and
    // gives the answer's body. The loaded certificate (loaded first when it is not) and its key go to the
    // TLS library in memory only; the server's certificate is checked against ArquivoCA and its name
    // against the host; TLS 1.2 or later; TimeOut milliseconds for the whole exchange; no redirection.
    // Throws EVktDFeException with the transport's message (a status other than 2xx included);
    // HTTPResultCode and InternalErrorCode tell afterwards what happened.
    QString Enviar(const QString& ConteudoXML, const QString& URL, const QString& SoapAction,
                   const QString& MimeType);
    int HTTPResultCode = 0;
    int InternalErrorCode = 0;
    // While set (the tests set it), any host but 127.0.0.1 is refused before a connection is tried.
    static void setSomenteLocal(bool valor);
    static bool SomenteLocal();

private:
    struct Certificado;
    std::unique_ptr<Certificado> certificado_;
    QByteArray senha_;
};

// The texts of the certificate failures.
namespace mensagenscertificado {
inline const QString repositorio = "Certificado do Repositório do Windows (A3) Não Disponível Neste Sistema. "
                                   "Informe o Arquivo do Certificado (A1) nas Configurações do eSocial";
inline const QString naoinformado = "Certificado Digital Não Informado";
inline const QString senhainvalida = "Senha do Certificado Digital Inválida";
inline const QString arquivoinvalido =
    "Arquivo Não Contém um Certificado Digital Válido (PFX) Com Sua Chave: ";
inline const QString arquivonaoencontrado = "Arquivo do Certificado Digital Não Encontrado: ";
inline const QString arquivodanificado =
    "Arquivo do Certificado Digital Danificado, Obtenha uma Nova Cópia do Certificado: ";
} // namespace mensagenscertificado
