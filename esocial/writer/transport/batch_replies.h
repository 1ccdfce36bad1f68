#pragma once
#include "esocial/writer/core/leitor.h"
#include "esocial/writer/events/totalizer_readers.h"
#include "esocial/writer/records/esocial_code_lists.h"
#include "esocial/writer/records/shared_records.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

#include <memory>

// The government's answers to a batch sent (its receipt) and to a batch queried (the processing of
// every event, with receipts and totalizers), read into values: a caller's copy stays as it was after
// the next call. Reading never throws: a document that cannot be read gives false, and what was read
// stays.

struct TOcorrenciasCollectionItem {
    int Codigo = 0;
    QString Descricao;
    int Tipo = 0;
    QString Localizacao;
};
using TOcorrenciasProcCollectionItem = TOcorrenciasCollectionItem;

struct TStatus {
    int cdResposta = 0;
    QString descResposta;
    int tempoEstimadoConclusao = 0;
    QList<TOcorrenciasCollectionItem> Ocorrencias;
};
struct TDadosRecepcaoLote {
    QDateTime dhRecepcao;
    QString versaoAplicRecepcao, Protocolo;
};
struct TdadosProcLote {
    QString versaoAplicProcLote;
};

struct TRecepcao {
    TpTpAmb tpAmb = TpTpAmb::taProducao;
    QDateTime dhRecepcao;
    QString versaoAplicRecepcao, Protocolo;
};
struct TProcessamento {
    int cdResposta = 0;
    QString descResposta, versaoAplicProcLote;
    QDateTime dhProcessamento;
    QList<TOcorrenciasProcCollectionItem> Ocorrencias;
};

// The summary of the worker's contract returned with the receipt of an admission.
struct TTrabalhadorConsulta {
    QString CpfTrab, NisTrab, NmTrab;
};
struct TInfoCeletistaConsulta {
    QDate DtAdm;
    tpTpRegJor TpRegJor = rjSubmetidosHorarioTrabalho;
    int dtBase = 0;
    QString cnpjSindCategProf;
};
struct TInfoEstatutarioConsulta {
    QDate DtPosse, DtExercicio;
};
struct TCargo {
    QString codCargo, nmCargo, codCBO;
};
struct TFuncao {
    QString codFuncao, nmFuncao, codCBO;
};
struct TinfoContratoConsulta {
    TCargo Cargo;
    TFuncao Funcao;
    QString codCateg;
};
struct TLocalTrabGeralConsulta {
    tpTpInsc TpInsc = tiCNPJ;
    QString NrInsc, Cnae;
};
struct THorarioConsultaCollectionItem {
    tpTpDia dia = diSegundaFeira;
    QString codHorContrat, hrEntr, hrSaida;
    int durJornada = 0;
    QString perHorFlexivel;
    QList<THorarioIntervaloCollectionItem> horarioIntervalo;
};
struct THorContratualConsulta {
    int QtdHrsSem = 0;
    tpTpJornada TpJornada = tjJornadaComHorarioDiarioFolgaFixos;
    QString DscTpJorn;
    tpTmpParc tmpParc = tpNaoeTempoParcial;
    QList<THorarioConsultaCollectionItem> horario;
};
struct TContrato {
    TInscricao IdeEmpregador;
    TTrabalhadorConsulta Trabalhador;
    QString InfoCota; // of infoDeficiencia
    QString Matricula; // of vinculo
    TInfoCeletistaConsulta InfoCeletista;
    TInfoEstatutarioConsulta InfoEstatutario;
    TinfoContratoConsulta InfoContrato;
    TRemuneracao Remuneracao;
    TDuracao Duracao;
    TLocalTrabGeralConsulta LocalTrabGeral;
    THorContratualConsulta HorContratual;
};
struct TRecibo {
    QString nrRecibo, Hash;
    TContrato Contrato;
};

struct TtotCollectionItem {
    QString tipo; // "S5001", "S5002", "S5011", "S5012", or another type kept without a reader
    QString XML;
    // The reader of the four totalizer types, empty for the others.
    std::shared_ptr<IEventoeSocial> Evento;
};

struct TRetEventosCollectionItem {
    QString Id;
    bool evtDupl = false;
    TInscricao IdeEmpregador;
    TRecepcao Recepcao;
    TProcessamento Processamento;
    TRecibo Recibo;
    QList<TtotCollectionItem> tot;
};

class TRetEnvioLote {
public:
    TLeitor Leitor;
    TIdeEmpregador IdeEmpregador;
    TIdeTransmissor IdeTransmissor;
    TStatus Status;
    TDadosRecepcaoLote DadosRecLote;
    // Reads Leitor.Arquivo; false without "retornoEnvioLoteEventos" or on a field that cannot be read.
    bool LerXml();
};

class TRetConsultaLote {
public:
    TLeitor Leitor;
    TInscricao IdeEmpregador;
    TInscricao IdeTransmissor;
    TStatus Status;
    TDadosRecepcaoLote DadosRecLote;
    TdadosProcLote DadosProcLote;
    QList<TRetEventosCollectionItem> RetEventos;
    // Reads Leitor.Arquivo; false without "retornoProcessamentoLoteEventos" or on a field that cannot
    // be read (a date, evtDupl, a totalizer).
    bool LerXml();
};
