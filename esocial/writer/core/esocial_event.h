#pragma once
#include "esocial/writer/core/gerador.h"
#include "esocial/writer/records/shared_records.h"
#include "esocial/writer/records/table_records.h"
#include "frame/core/ini_document.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <stdexcept>

class TVkteSocial;

// Failure of an event's signature or schema validation, with the text the user is shown.
class EVkteSocialException : public std::runtime_error {
public:
    explicit EVkteSocialException(const QString& mensagem) : std::runtime_error(mensagem.toStdString()) {}
    QString mensagem() const { return QString::fromStdString(what()); }
};

// The INI form of an event: sections named after the XML groups, keys after the fields, both found
// without regard to letter case. Lists lie in numbered sections ("dependente01").
class TLeitorIniEvento {
public:
    // The content of the file the text names when it is one line naming an existing file, else the text.
    explicit TLeitorIniEvento(const QString& AIniString);

    bool existe(const QString& secao) const { return ini_.hasSection(secao); }
    QString texto(const QString& secao, const QString& chave, const QString& padrao = {}) const;
    // A text that is no whole number gives the default.
    int inteiro(const QString& secao, const QString& chave, int padrao = 0) const;
    // "." or "," as separator; empty or invalid text gives 0.
    DecimalExato decimal(const QString& secao, const QString& chave) const;
    // Day/month/year; "0", an empty text or a text that is no date gives the empty date.
    QDate data(const QString& secao, const QString& chave, const QString& padrao = QStringLiteral("0")) const;
    // Through the code list: a code not in it (or empty) gives its first value.
    template <class E>
    E codigo(E (*conversao)(bool&, const QString&), const QString& secao, const QString& chave,
             const QString& padrao = {}) const {
        bool ok = false;
        return conversao(ok, texto(secao, chave, padrao));
    }
    // The numbered sections of a list: grupo + the number with `digitos` digits (1 to 4), from 1, while
    // the list key is neither missing nor empty; each number found is handed to `item`. Reading stops at
    // the last number the width holds (a longer number would name an earlier section again); true when
    // it got there with that section read, so that the caller can say the list may hold more.
    bool lista(const QString& grupo, const QString& chavelista, int digitos,
               const std::function<void(const QString& secao)>& item) const;

private:
    IniDocument ini_;
};

// The base of every eSocial event: the event identifier, the document frame with its namespace, the
// signature with the employer's certificate, the schema validation, a ready XML loaded, the XML saved,
// and the writers of the groups that several events share. Each event writes its groups inside
// gerarDocumento, which starts every generation from an empty text.
class TeSocialEvento : public TeSocial {
public:
    explicit TeSocialEvento(TVkteSocial& AVkteSocial);
    virtual ~TeSocialEvento() = default;
    TeSocialEvento(const TeSocialEvento&) = delete;
    TeSocialEvento& operator=(const TeSocialEvento&) = delete;

    QString XMLAssinado;
    QString XMLOriginal;
    // The writer's alert lines of the last generation, CR LF between them.
    QString Alertas;
    QString ErroValidacao;
    QString ErroValidacaoCompleto;
    TVersaoeSocial VersaoDF = ve02_04_01;
    TGerador Gerador;
    TeSocialSchema schema = schErro;

    virtual bool GerarXML() = 0;

    // The 36-character identifier: "ID", the inscription kind ("1" CNPJ, "2" CPF), 14 characters of
    // inscription (the CNPJ root for legal persons and public bodies), the date and time, 5 digits of
    // sequence. An Id that already has 36 characters is kept. Sequence 0 takes the next number of a
    // counter kept per second, so that events made in the same second never share an Id.
    QString GerarChaveEsocial(const QDateTime& emissao, const QString& CNPJF, int sequencial);
    // Signs the event's document (SHA-256) and gives the signed text.
    QString Assinar(const QString& XMLEvento, const QString& NomeEvento);
    // Validates XMLAssinado against the schema of the configured layout version; throws
    // EVkteSocialException with the texts of ErroValidacao / ErroValidacaoCompleto.
    void Validar(TeSocialSchema Schema);

    const QString& XML() const { return XML_; }
    // A ready XML: one without a signature is signed and validated, its Id read from it.
    void setXML(const QString& valor);
    // Writes XML to the path with the extension ".xml", UTF-8 as its declaration says, all or nothing.
    void SaveToFile(const QString& CaminhoArquivo) const;

protected:
    TVkteSocial& componente() const { return componente_; }
    bool empregadorPorRaiz() const; // the employer kind writes the CNPJ root
    void carregarComponenteDoIni(TIdeEmpregador& ide) const;
    // The sections a table event's INI form starts with: the event's own (Id, Sequencial, ModoLancamento),
    // ideEvento and ideEmpregador. Gives the operation read.
    TModoLancamento LerIdentificacaoIni(const TLeitorIniEvento& ini, const QString& secaoevento, TIdeEvento& ideEvento,
                                        TIdeEmpregador& ideEmpregador);
    // The same sections for an event without operations (its own: Id and Sequencial); the second also
    // reads the rectification, indRetif ("1") and nrRecibo.
    void LerIdentificacaoEventoIni(const TLeitorIniEvento& ini, const QString& secaoevento, TIdeEvento& ideEvento,
                                   TIdeEmpregador& ideEmpregador);
    void LerIdentificacaoEventoIni(const TLeitorIniEvento& ini, const QString& secaoevento, TIdeEvento2& ideEvento,
                                   TIdeEmpregador& ideEmpregador);
    // [ideVinculo]: the CPF, NIS and registration number of the bond (its category is not read).
    void LerIdeVinculoIni(const TLeitorIniEvento& ini, TIdeVinculo& ideVinculo);
    // [ideTrabSemVinculo]: the CPF, NIS and category of a worker without an employment bond.
    static void LerIdeTrabSemVinculoIni(const TLeitorIniEvento& ini, TideTrabSemVinc& ide);
    // [enderecoBrasil] and [enderecoExterior], each when its first key holds a text; true when the
    // foreign address was read.
    static bool LerEnderecoIni(const TLeitorIniEvento& ini, TEndereco& endereco);
    // The worker's personal data, from the section `secao` (its keys) through [contato]: documents, address
    // ([enderecoExterior] makes the foreign one the address written), foreigner, disability, dependants,
    // retirement, contact. Only an admission reads the CPF and the first-job flag there. Disabilities and
    // retirement are declared only as the text states them.
    void LerTrabalhadorIni(const TLeitorIniEvento& ini, const QString& secao, TTrabalhador& tr, bool admissao);
    // The contract from [infoContrato] through [observacoesNN]: pay, duration, workplace, hours, unions,
    // court permit, notes. A contract change reads no clauAssec and keys [horContratual] on qtdHrsSem.
    void LerInfoContratoIni(const TLeitorIniEvento& ini, TInfoContrato& ct, bool admissao);
    // The new validity of an alteration, only when the text gives its start: an empty group would be
    // refused by the schema. `novaValidade` creates the record.
    template <class Obter>
    static void LerNovaValidadeIni(const TLeitorIniEvento& ini, TModoLancamento modo, Obter&& novaValidade) {
        const QString s = QStringLiteral("novaValidade");
        if (modo != mlAlteracao || ini.texto(s, QStringLiteral("iniValid")).isEmpty()) return;
        TIdePeriodo& periodo = novaValidade();
        periodo.IniValid = ini.texto(s, QStringLiteral("iniValid"));
        periodo.FimValid = ini.texto(s, QStringLiteral("fimValid"));
    }

    // The writing template: layout version, Id, header, the event element, grupos(), closing, signature,
    // validation; every failure raised again as "ID: " + Id + CR LF + " " + its message.
    bool gerarDocumento(const QString& nomeevento, TeSocialSchema schemaevento, const QString& nrInsc,
                        const std::function<void()>& grupos);
    void GerarCabecalho(const QString& nomeevento);
    void GerarRodape();

    // Fields with empty ID and description.
    void campo(TpcnTipoCampo tipo, const QString& tag, int min, int max, int ocorrencias, const ValorCampo& valor);
    void alertaLista(const QString& tag, int quantidade, int limite, const QString& descricao);

    // ---- shared group writers ----
    void GerarIdeEvento(const TIdeEvento& ide, bool grupo = true);
    void GerarIdeEvento2(const TIdeEvento2& ide, bool grupo = true, bool retificacao = true);
    void GerarIdeEvento3(const TIdeEvento3& ide, bool retificacao = true);
    void GerarIdeEvento4(const TIdeEvento4& ide);
    void GerarIdeEmpregador(const TIdeEmpregador& ide);
    void GerarIdeTrabalhador(const TideTrabalhador& ide, bool grupo = true);
    void GerarIdeTrabalhador2(const TideTrabalhador2& ide, bool grupo = true);
    void GerarIdeVinculo(const TIdeVinculo& ide);
    // ideTrabSemVinculo: the CPF, the NIS when given, the category.
    void GerarIdeTrabSemVinculo(const TideTrabSemVinc& ide);
    void GerarIdeFolhaPagto(const TIdeFolhaPagto& ide);
    void GerarIdeRespInf(const TIdeRespInf& ide);
    void GerarIdePeriodo(const TIdePeriodo& periodo, const QString& tag = QStringLiteral("idePeriodo"));
    void GerarModoAbertura(TModoLancamento modo);
    void GerarModoFechamento(TModoLancamento modo);
    void GerarProcesso(const TProcesso& processo, const QString& tag);
    void GerarAliqGilRat(const TIdeEmpregador& empregador, TAliqGilRat& aliq, const QString& tag);
    void GerarProcAdmJudRat(const TProcAdmJudRat& proc);
    void GerarProcAdmJudFap(const TProcAdmJudFap& proc);

    // variant: 1 change of personal data, 2 admission, 3 worker without bond.
    void GerarTrabalhador(const TTrabalhador& trab, const QString& tag, int variante, int codCateg = 0);
    void GerarNascimento(const TNascimento& nasc, const QString& tag = QStringLiteral("nascimento"));
    void GerarDocumentos(const TDocumentos& doc);
    void GerarEndereco(const TEndereco& endereco, bool exterior);
    void GerarEnderecoBrasil(const TBrasil& brasil, const QString& tag = QStringLiteral("brasil"));
    void GerarEnderecoExterior(const TExterior& exterior);
    void GerarTrabEstrangeiro(const TTrabEstrangeiro& estrangeiro);
    void GerarInfoDeficiencia(const TInfoDeficiencia& def, int variante);
    void GerarDependente(const TDependenteCollection& dependentes);
    void GerarAposentadoria(const TAposentadoria& apos);
    void GerarContatoTrabalhador(const TContatoTrabalhador& contato);

    // variant: 2 admission, 3 contract change.
    void GerarVinculo(const TVinculo& vinculo, int variante);
    void GerarInfoRegimeTrab(const TInfoRegimeTrab& regime);
    void GerarInfoCeletista(const TInfoCeletista& celetista);
    void GerarAprend(const TAprend& aprend);
    void GerarInfoEstatutario(const TInfoEstatutario& estatutario);
    // `gruposfinais` writes an event's own groups at the end of infoContrato.
    void GerarInfoContrato(const TInfoContrato& contrato, int variante, const TInfoRegimeTrab& regime,
                           const std::function<void()>& gruposfinais = {});
    void GerarSucessaoVinc(const TSucessaoVinc& sucessao);
    void GerarTransfDom(const TtransfDom& transf);
    void GerarAfastamento(const TAfastamento& afast);
    void GerarDesligamento(const TDesligamento& deslig);
    void GerarLocalTrabInterm(const TBrasil& local);
    void GerarQuarentena(const TQuarentena& quarentena);

    // ---- health, issuers and payments ----
    void GerarEmitente(const TEmitente& emitente);
    void GerarInfoAgNocivo(const TInfoAgNocivo& agente);
    void GerarIdePais(const TIdePais& pais);
    void GerarEndExt(const TEndExt& endereco);
    // tag: "detVerbas", "itensRemun", "infoPgtoParc", "retPgtoTot".
    void GerarItensRemun(const TRubricaCollection& itens, const QString& tag);
    // The fields of one pay item, codRubr to vrRubr (the registration is not written).
    void GerarCamposRubrica(const TRubricaCollectionItem& r);
    void GerarIdeEstabLot(TideEstabLotCollection& lotacoes);
    void GerarInfoSaudeColet(const TInfoSaudeColet& saude);
    void GerarInfoSimples(const TinfoSimples& simples);
    void GerarInfoMV(const TInfoMV& mv);
    void GerarProcJudTrab(const TProcJudTrabCollection& processos, bool tributo = true);
    void GerarPensaoAlim(const TPensaoAlimCollection& pensoes, const QString& tag = QStringLiteral("penAlim"));
    void GerarNfs(const TNfsColecao& notas);

private:
    TVkteSocial& componente_;
    QString XML_;
};
