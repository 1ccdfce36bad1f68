/*
 * Gives the events a shared vocabulary of plain value structs whose fields callers assign directly
 * and the XML writing later reads. The structs build up in two ways: identification blocks grow by
 * inheritance from small bases such as TInscricao and TIdeEvento, while the worker and the bond
 * are trees of members, with TTrabalhador and TVinculo at their tops. No setter stands between, so
 * nothing here keeps related fields in step. A sub-record exists even when nobody filled it, so
 * its absence can be read only from its content, such as an empty text or a null date.
 * IEventoeSocial is the exception, an abstract interface to a whole event.
 */
#pragma once
#include "esocial/writer/core/conversions.h"
#include "esocial/writer/records/colecao.h"
#include "esocial/writer/records/esocial_code_lists.h"

#include <QDate>
#include <QDateTime>
#include <QObject>
#include <QString>

// The records that more than one eSocial event carries: identification, the worker's personal data,
// the bond with its contract. They hold data only: a new record has empty texts, zero numbers, null
// dates (the empty date), false flags and every enumeration at its first value; sub-records and
// collections are members, created and freed with their holder. Lengths and formats are checked when
// the XML is written.

// ---- event root and identification ----

struct TeSocial {
    QString Id;
    int Sequencial = 0;
};

// The event's XML, its type and its parsed object (also given by the readers of the returned events).
class IEventoeSocial {
public:
    // Virtual so that deleting an implementation through an IEventoeSocial pointer runs the
    // derived destructor.
    virtual ~IEventoeSocial() = default;
    virtual QString GetXml() const = 0;
    virtual void SetXml(const QString& xml) = 0;
    virtual TTipoEvento GetTipoEvento() const = 0;
    // The interface does not itself derive from QObject, so this is the way from it to the
    // object's signals, properties and qobject_cast. It is not const: a holder of a const
    // reference can read the XML and type but cannot reach the object.
    virtual QObject* GetEvento() = 0;
};

struct TIdeEvento {
    // A new record already points at production, so code working against another environment must
    // assign this before writing.
    TpTpAmb TpAmb = TpTpAmb::taProducao;
    TpProcEmi ProcEmi = peAplicEmpregador;
    QString VerProc;
};
// Adds the rectification pair. The two fields go together: ireOriginal needs no receipt, while a
// rectification names in NrRecibo the receipt of the event it replaces.
struct TIdeEvento2 : TIdeEvento {
    tpIndRetificacao indRetif = ireOriginal;
    QString NrRecibo;
};
struct TIdeEvento3 : TIdeEvento2 {
    tpIndApuracao IndApuracao = iapuMensal;
    // Text because a period may have no day, as in 2024-05, which a QDate cannot hold.
    QString perApur;
};
// Has the fields of TIdeEvento3 without the rectification pair. It repeats them instead of
// deriving, so it does not convert to TIdeEvento, and a field added to that base does not arrive
// here.
struct TIdeEvento4 {
    TpTpAmb TpAmb = TpTpAmb::taProducao;
    TpProcEmi ProcEmi = peAplicEmpregador;
    QString VerProc;
    tpIndApuracao IndApuracao = iapuMensal;
    QString perApur;
};
struct TIdeEvento5 {
    QString nrRecArqBase;
    tpIndApuracao IndApuracao = iapuMensal;
    QString perApur;
};
struct TIdePeriodo {
    QString IniValid, FimValid;
};
struct TIdeFolhaPagto {
    tpIndApuracao indApuracao = iapuMensal;
    QString perApur;
};
// The type says how to read the number, so set both: a CPF stored while TpInsc keeps its initial
// tiCNPJ would be labelled a CNPJ.
struct TInscricao {
    tpTpInsc TpInsc = tiCNPJ;
    QString NrInsc;
};
struct TIdeEmpregador : TInscricao {
    bool OrgaoPublico = false;
};
struct TIdeTransmissor : TIdeEmpregador {};
struct TIdeEstabVinc : TInscricao {};
// Carries two registrations: the inherited TpInsc and NrInsc are its own, and ideEstabVinc has a
// separate pair under the same names.
struct TIdeTomadorServ : TInscricao {
    TIdeEstabVinc ideEstabVinc;
};
struct TAprend : TInscricao {};
struct TideTrabalhador {
    // Text, not a number: 01234567890 would lose its leading zero as an integer, and 98765432100
    // would overflow a 32-bit int.
    QString cpfTrab;
};
struct TideTrabalhador2 : TideTrabalhador {
    QString nisTrab;
};
struct TProcJudTrabCollectionItem {
    tpTpTributo tpTrib = tptIRRF;
    QString nrProcJud;
    int codSusp = 0;
};
using TProcJudTrabCollection = Colecao<TProcJudTrabCollectionItem>;
struct TideTrabalhador3 : TideTrabalhador {
    TProcJudTrabCollection procJudTrab;
};
struct TideTrabSemVinc : TideTrabalhador2 {
    int codCateg = 0;
};
struct TIdeVinculo {
    QString cpfTrab, nisTrab, matricula;
    int codCateg = 0;
};
struct TIdeRespInf {
    QString nmResp, cpfResp, telefone, email;
};
struct TIdeTrabSubstituidoCollectionItem {
    QString CpfTrabSubst;
};
using TIdeTrabSubstituidoCollection = Colecao<TIdeTrabSubstituidoCollectionItem>;
struct TContato {
    QString NmCtt, CpfCtt, FoneFixo, FoneCel, Email;
};

// ---- the worker ----

struct TNascimento {
    QDate dtNascto;
    int codMunic = 0;
    // UF is text here, so it can stay empty; the tpuf fields of other records cannot, and read
    // ufAC until assigned.
    QString UF, PaisNascto, PaisNac, NmMae, NmPai;
};
struct TCTPS {
    QString NrCtps, SerieCtps, UfCtps;
};
struct TRIC {
    QString NrRic, OrgaoEmissor;
    QDate DtExped;
};
struct TRG {
    QString NrRg, OrgaoEmissor;
    QDate DtExped;
};
struct TRNE {
    QString NrRne, OrgaoEmissor;
    QDate DtExped;
};
struct TOC {
    QString NrOc, OrgaoEmissor;
    QDate DtExped, DtValid;
};
// An unfilled licence still shows ufAC and cnA, so judge its presence by nrRegCnh or the dates,
// not by the enumerations.
struct TCNH {
    QString nrRegCnh;
    QDate DtExped;
    tpuf ufCnh = ufAC;
    QDate DtValid, dtPriHab;
    tpCnh categoriaCnh = cnA;
};
struct TDocumentos {
    TCTPS CTPS;
    TRIC RIC;
    TRG RG;
    TRNE RNE;
    TOC OC;
    TCNH CNH;
};
struct TBrasil {
    QString TpLograd, DscLograd, NrLograd, Complemento, Bairro, Cep;
    int CodMunic = 0;
    tpuf UF = ufAC;
};
struct TExterior {
    QString PaisResid, DscLograd, NrLograd, Complemento, Bairro, NmCid, CodPostal;
};
// Both forms exist side by side and nothing in this struct tells which one counts. The choice is
// ExtrangeiroSN in TTrabalhador, so code handed only a TEndereco needs that flag too.
struct TEndereco {
    TBrasil Brasil;
    TExterior Exterior;
};
struct TTrabEstrangeiro {
    QDate DtChegada;
    tpClassTrabEstrang ClassTrabEstrang = ctVistoPermanente;
    // Text where similar answers use tpSimNao, so an unanswered question stays empty instead of
    // reading as tpSim.
    QString CasadoBr, FilhosBr;
};
// Each flag starts at tpSim, so a worker without a disability needs every one set to tpNao
// explicitly; leaving the record untouched declares them all.
struct TInfoDeficiencia {
    tpSimNao DefFisica = tpSim, DefMental = tpSim, DefIntelectual = tpSim, DefMotora = tpSim, DefVisual = tpSim,
             DefAuditiva = tpSim, ReabReadap = tpSim, infoCota = tpSim;
    QString Observacao;
};
struct TDependenteCollectionItem {
    tpTpDep tpDep = tdConjuge;
    QString nmDep;
    QDate dtNascto;
    QString cpfDep;
    // An item added with just a name and a date counts as yes on all three; assign each one for
    // every dependant.
    tpSimNao depIRRF = tpSim, depSF = tpSim, incTrab = tpSim;
};
using TDependenteCollection = Colecao<TDependenteCollectionItem>;
struct TAposentadoria {
    tpSimNao TrabAposent = tpSim;
};
struct TContatoTrabalhador {
    QString FonePrinc, FoneAlternat, EmailPrinc, EmailAlternat;
};
struct TTrabalhador {
    QString CpfTrab, NisTrab, NmTrab, Sexo;
    int RacaCor = 0;
    int EstCiv = 0;
    QString GrauInstr, nmSoc;
    tpSimNao IndPriEmpr = tpSim;
    TNascimento Nascimento;
    TDocumentos Documentos;
    TEndereco Endereco;
    TTrabEstrangeiro TrabEstrangeiro;
    TInfoDeficiencia InfoDeficiencia;
    TDependenteCollection Dependente;
    TAposentadoria Aposentadoria;
    TContatoTrabalhador Contato;
    bool ExtrangeiroSN = false; // the address is abroad: the writer uses Endereco.Exterior
};

// ---- the bond and its contract ----

struct TFGTS {
    tpOpcFGTS OpcFGTS = ofOptante;
    QDate DtOpcFGTS;
};
struct TTrabTemporario {
    int hipLeg = 0;
    QString justContr;
    // Member and type differ only in the case of one letter, so keep the spelling exact.
    tpInclContr tpinclContr = icLocaisSemFiliais;
    QString justProrr;
    TIdeTomadorServ IdeTomadorServ;
    TIdeTrabSubstituidoCollection IdeTrabSubstituido;
};
struct TInfoCeletista {
    QDate DtAdm;
    tpTpAdmissao TpAdmissao = taAdmissao;
    tpTpIndAdmissao IndAdmissao = iaNormal;
    tpTpRegJor TpRegJor = rjSubmetidosHorarioTrabalho;
    tpNatAtividade NatAtividade = navNaoInformar;
    int dtBase = 0;
    QString cnpjSindCategProf;
    TFGTS FGTS;
    TTrabTemporario TrabTemporario;
    TAprend aprend;
};
struct TInfoDecJud {
    QString nrProcJud;
};
struct TInfoEstatutario {
    tpIndProvim IndProvim = ipNormal;
    tpTpProv TpProv = tpNomeacaoCargoEfetivo;
    QDate DtNomeacao, DtPosse, DtExercicio;
    tpPlanRP tpPlanRP_ = prpPlanoPrevidenciarioOuUnico; // the layout's tpPlanRP (the type has its name)
    TInfoDecJud infoDecJud;
};
// Holds both regimes at once. TpRegTrab, which states the regime, sits in TVinculo, so change it
// together with the branch being filled.
struct TInfoRegimeTrab {
    TInfoCeletista InfoCeletista;
    TInfoEstatutario InfoEstatutario;
};
struct TRemuneracao {
    // A double could not hold an amount such as 1234.56 exactly. There is no initializer, so the
    // starting zero depends on the default constructor of DecimalExato.
    DecimalExato VrSalFx;
    tpUndSalFixo UndSalFixo = sfPorHora;
    QString DscSalVar;
};
struct TDuracao {
    tpTpContr TpContr = PrazoIndeterminado;
    // Null while the contract has no end date, which matches the initial PrazoIndeterminado; test
    // isValid() before formatting it.
    QDate dtTerm;
    tpSimNao clauAssec = tpSim;
};
struct TLocalTrabGeral {
    tpTpInsc TpInsc = tiCNPJ;
    QString NrInsc, DescComp;
};
struct TLocalTrabDom {
    QString TpLograd, DscLograd, NrLograd, Complemento, Bairro, Cep;
    int CodMunic = 0;
    tpuf Uf = ufAC;
};
struct TLocalTrabalho {
    TLocalTrabGeral LocalTrabGeral;
    TLocalTrabDom LocalTrabDom;
};
struct THorarioCollectionItem {
    // Set the day on each item: five items added without it would all say Monday.
    tpTpDia Dia = diSegundaFeira;
    QString CodHorContrat;
};
using THorarioCollection = Colecao<THorarioCollectionItem>;
struct THorarioIntervaloCollectionItem {
    tpTpIntervalo tpInterv = tinHorarioFixo;
    int durInterv = 0;
    QString iniInterv, termInterv;
};
using THorarioIntervaloCollection = Colecao<THorarioIntervaloCollectionItem>;
struct THorContratual {
    DecimalExato QtdHrsSem;
    tpTpJornada TpJornada = tjJornadaComHorarioDiarioFolgaFixos;
    QString DscTpJorn;
    tpTmpParc tmpParc = tpNaoeTempoParcial;
    THorarioCollection horario;
};
struct TDescAtividadeCollectionItem {
    QString descAtivDesemp;
};
using TDescAtividadeCollection = Colecao<TDescAtividadeCollectionItem>;
struct TInfoAtivDesemp {
    TDescAtividadeCollection DescAtividade;
};
struct TFiliacaoSindicalItem {
    QString CnpjSindTrab;
};
using TFiliacaoSindical = Colecao<TFiliacaoSindicalItem>;
struct TAlvaraJudicial {
    QString NrProcJud;
};
struct TObservacoesCollectionItem {
    QString observacao;
};
using TObservacoesCollection = Colecao<TObservacoesCollectionItem>;
struct TInfoContrato {
    QString CodCargo, CodFuncao;
    int CodCateg = 0;
    QString codCarreira;
    QDate dtIngrCarr;
    TRemuneracao Remuneracao;
    TDuracao Duracao;
    TLocalTrabalho LocalTrabalho;
    THorContratual HorContratual;
    TInfoAtivDesemp InfoAtivDesemp;
    TFiliacaoSindical FiliacaoSindical;
    TAlvaraJudicial AlvaraJudicial;
    TObservacoesCollection observacoes;
};
struct TSucessaoVinc {
    QString cnpjEmpregAnt, CnpjEmpSucessora, MatricAnt;
    QDate dtTransf;
    QString Observacao;
};
struct TtransfDom {
    QString cpfSubstituido, matricAnt;
    QDate dtTransf;
};
struct TAfastamento {
    QDate DtIniAfast;
    // Has a value even when there is no leave, so a valid DtIniAfast, not this reason, shows that
    // one was recorded.
    tpMotivosAfastamento codMotAfast = mtvAcidenteDoencaTrabalho;
};
struct TDesligamento {
    QDate DtDeslig;
};
struct TInfoASO {
    QDate DtAso;
    QString NrCRM;
    tpuf UfCRM = ufAC;
};
struct TVinculo {
    QString Matricula;
    tpTpRegTrab TpRegTrab = trCLT;
    tpTpRegPrev TpRegPrev = rpRGPS;
    QString NrRecInfPrelim;
    tpSimNao cadIni = tpSim;
    // TpRegTrab above starts at trCLT, so for a statutory bond change it as well as filling
    // InfoEstatutario.
    TInfoRegimeTrab InfoRegimeTrab;
    TInfoContrato InfoContrato;
    TSucessaoVinc SucessaoVinc;
    TtransfDom transfDom;
    TAfastamento Afastamento;
    TDesligamento Desligamento;
    TInfoASO InfoASO;
};
struct TcargoFuncao {
    QString codCargo, codFuncao;
};
struct TinstEnsino {
    QString cnpjInstEnsino, nmRazao, dscLograd, nrLograd, bairro, Cep;
    int codMunic = 0;
    QString Uf;
};
struct TageIntegracao {
    QString cnpjAgntInteg, nmRazao, dscLograd, nrLograd, bairro, Cep;
    int codMunic = 0;
    // An enumeration here but text in TinstEnsino, so copying an address between the two needs a
    // conversion, and an empty text has no counterpart in tpuf.
    tpuf Uf = ufAC;
};
struct TsupervisorEstagio {
    QString cpfSupervisor, nmSuperv;
};
struct TinfoEstagiario {
    tpNatEstagio natEstagio = neObrigatiorio;
    tpNivelEstagio nivEstagio = nvFundamental;
    QString areaAtuacao, nrApol;
    DecimalExato vlrBolsa;
    QDate dtPrevTerm;
    TinstEnsino instEnsino;
    TageIntegracao ageIntegracao;
    TsupervisorEstagio supervisorEstagio;
};
struct TQuarentena {
    // A null date is the initial state and the only sign that no end was given.
    QDate dtFimQuar;
};
