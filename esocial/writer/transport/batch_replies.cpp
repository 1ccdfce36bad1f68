/*
 * Turns the XML text of the two batch replies into the fields of TRetEnvioLote and
 * TRetConsultaLote. Each LerXml starts from Leitor.Arquivo and goes down through LeituraXml,
 * asking for a group by nesting level, name and, where it repeats, an index from 1. Helpers shared
 * by both replies read the registrations, the status and the receipt. The query reply then walks
 * its events and hands totalizer documents of the known types to their own readers. A missing
 * inner group leaves its target as it was.
 */
#include "esocial/writer/transport/batch_replies.h"

#include "esocial/writer/core/dfe_exception.h"
#include "esocial/writer/transport/xml_reading.h"

#include <exception>

namespace {

// The level depends on the caller: 2 for the reply itself, 6 inside an event's retornoEvento, 8
// inside a contract. Without the group, ide keeps what it held.
void lerinscricao(LeituraXml& r, int nivel, const QString& grupo, TInscricao& ide) {
    if (!r.grupo(nivel, grupo)) return;
    ide.TpInsc = r.codigo(StrToTpTpInsc, QStringLiteral("tpInsc"));
    ide.NrInsc = r.texto(QStringLiteral("nrInsc"));
}

// Items are sought one level below their container: 3 from the status gives items at level 4, 7
// from an event's processing gives level 8. The first index without a group ends the loop, so an
// empty container adds nothing.
void lerocorrencias(LeituraXml& r, int nivel, QList<TOcorrenciasCollectionItem>& lista) {
    if (!r.grupo(nivel, QStringLiteral("ocorrencias"))) return;
    for (int k = 1; r.grupo(nivel + 1, QStringLiteral("ocorrencia"), k); ++k)
        lista << TOcorrenciasCollectionItem{int(r.inteiro("codigo")), r.texto("descricao"), int(r.inteiro("tipo")),
                                            r.texto("localizacao")};
}

void lerstatus(LeituraXml& r, TStatus& s, bool tempo) {
    if (!r.grupo(2, QStringLiteral("status"))) return;
    s.cdResposta = int(r.inteiro("cdResposta"));
    s.descResposta = r.texto("descResposta");
    // The send receipt passes false, so the field is not looked up there and keeps its value.
    if (tempo) s.tempoEstimadoConclusao = int(r.inteiro("tempoEstimadoConclusao"));
    // Comes last because entering ocorrencias moves the reader's current group away from the
    // status fields.
    lerocorrencias(r, 3, s.Ocorrencias);
}

void lerrecepcaolote(LeituraXml& r, TDadosRecepcaoLote& d) {
    if (!r.grupo(2, QStringLiteral("dadosRecepcaoLote"))) return;
    d.dhRecepcao = r.datahora("dhRecepcao");
    d.versaoAplicRecepcao = r.texto("versaoAplicativoRecepcao");
    d.Protocolo = r.texto("protocoloEnvio");
}

void lercontrato(LeituraXml& r, TContrato& c) {
    if (!r.grupo(7, QStringLiteral("contrato"))) return;
    lerinscricao(r, 8, QStringLiteral("ideEmpregador"), c.IdeEmpregador);
    // The values are assigned by position, so their order must follow the members of
    // TTrabalhadorConsulta. All are QString: a swap would compile and store the wrong field. The
    // same holds for Cargo and Funcao below.
    if (r.grupo(8, QStringLiteral("trabalhador")))
        c.Trabalhador = {r.texto("cpfTrab"), r.texto("nisTrab"), r.texto("nmTrab")};
    if (r.grupo(8, QStringLiteral("infoDeficiencia"))) c.InfoCota = r.texto("infoCota");
    if (r.grupo(8, QStringLiteral("vinculo"))) c.Matricula = r.texto("matricula");
    if (r.grupo(8, QStringLiteral("infoCeletista"))) {
        c.InfoCeletista.DtAdm = r.data("dtAdm");
        c.InfoCeletista.TpRegJor = r.codigo(StrToTpTpRegJor, "tpRegJor");
        c.InfoCeletista.dtBase = int(r.inteiro("dtBase"));
        c.InfoCeletista.cnpjSindCategProf = r.texto("cnpjSindCategProf");
    }
    if (r.grupo(8, QStringLiteral("infoEstatutario"))) {
        c.InfoEstatutario.DtPosse = r.data("dtPosse");
        c.InfoEstatutario.DtExercicio = r.data("dtExercicio");
    }
    if (r.grupo(8, QStringLiteral("infoContrato"))) {
        c.InfoContrato.codCateg = r.texto("codCateg");
        // cargo and funcao both have a codCBO, so each is entered as its own group before its
        // fields are read. codCateg belongs to the outer group and is therefore read before
        // either.
        if (r.grupo(9, QStringLiteral("cargo")))
            c.InfoContrato.Cargo = {r.texto("codCargo"), r.texto("nmCargo"), r.texto("codCBO")};
        if (r.grupo(9, QStringLiteral("funcao")))
            c.InfoContrato.Funcao = {r.texto("codFuncao"), r.texto("nmFuncao"), r.texto("codCBO")};
    }
    if (r.grupo(8, QStringLiteral("remuneracao"))) {
        c.Remuneracao.VrSalFx = r.decimal("vrSalFx");
        c.Remuneracao.UndSalFixo = r.codigo(StrToTpUndSalFixo, "undSalFixo");
        c.Remuneracao.DscSalVar = r.texto("dscSalVar");
    }
    if (r.grupo(8, QStringLiteral("duracao"))) {
        c.Duracao.TpContr = r.codigo(StrToTpTpContr, "tpContr");
        c.Duracao.dtTerm = r.data("dtTerm");
        c.Duracao.clauAssec = r.codigo(StrToTpSimNao, "clauAssec");
    }
    if (r.grupo(8, QStringLiteral("localTrabGeral")))
        c.LocalTrabGeral = {r.codigo(StrToTpTpInsc, "tpInsc"), r.texto("nrInsc"), r.texto("cnae")};
    if (r.grupo(8, QStringLiteral("horContratual"))) {
        THorContratualConsulta& h = c.HorContratual;
        h.QtdHrsSem = int(r.inteiro("qtdHrsSem"));
        h.TpJornada = r.codigo(StrToTpTpJornada, "tpJornada");
        h.DscTpJorn = r.texto("dscTpJorn");
        h.tmpParc = r.codigo(StrToTpTmpParc, "tmpParc");
        for (int k = 1; r.grupo(9, QStringLiteral("horario"), k); ++k) {
            // The reference stays valid for the whole pass, because only the item's own
            // horarioIntervalo grows meanwhile; horario grows again on the next pass, when i is
            // bound anew.
            THorarioConsultaCollectionItem& i = h.horario.emplace_back();
            i.dia = r.codigo(StrToTpTpDia, "dia");
            i.codHorContrat = r.texto("codHorContrat");
            i.hrEntr = r.texto("hrEntr");
            i.hrSaida = r.texto("hrSaida");
            i.durJornada = int(r.inteiro("durJornada"));
            i.perHorFlexivel = r.texto("perHorFlexivel");
            // j restarts at 1 for each horario, so intervals land in the schedule just read.
            for (int j = 1; r.grupo(10, QStringLiteral("horarioIntervalo"), j); ++j) {
                THorarioIntervaloCollectionItem& v = i.horarioIntervalo.emplace_back();
                v.tpInterv = r.codigo(StrToTpTpIntervalo, "tpInterv");
                v.durInterv = int(r.inteiro("durInterv"));
                v.iniInterv = r.texto("iniInterv");
                v.termInterv = r.texto("termInterv");
            }
        }
    }
}

// The text of the k-th <tot> of the event: its type and its document (between its first ">" and
// "</tot"), read from the event's text.
bool lertot(const QString& evento, int k, QString& tipo, QString& documento) {
    qsizetype p = -1;
    for (int i = 0; i < k; ++i) {
        // Skips tags whose name merely begins with tot: after the four matched characters a space
        // or the closing bracket must follow, so a tag named total is passed over. When no match
        // is left, p is -1, which ends this loop and makes the function return false.
        do {
            p = evento.indexOf(QStringLiteral("<tot"), p + 1);
        } while (p >= 0 && evento.mid(p + 4, 1) != u" " && evento.mid(p + 4, 1) != u">");
        if (p < 0) return false;
    }
    // For a tag at p = 0 with the single attribute tipo="S5001", abre is 17: the first 18
    // characters form the opening tag and the document starts at 18.
    const qsizetype abre = evento.indexOf(u'>', p);
    const qsizetype fecha = evento.indexOf(QStringLiteral("</tot"), p);
    if (abre < 0 || fecha < 0 || fecha < abre) return false;
    // This reader sees the opening tag alone, so a tipo attribute inside the document cannot be
    // taken for this one.
    TLeitor l;
    l.Grupo = evento.mid(p, abre - p + 1);
    tipo = l.rAtributo(QStringLiteral("tipo=")).toString();
    documento = evento.mid(abre + 1, fecha - abre - 1);
    return true;
}

// Null means that the type has no reader; the caller still keeps its type and text.
std::shared_ptr<IEventoeSocial> leitordototalizador(const QString& tipo) {
    if (tipo == u"S5001") return std::make_shared<TS5001>();
    if (tipo == u"S5002") return std::make_shared<TS5002>();
    if (tipo == u"S5011") return std::make_shared<TS5011>();
    if (tipo == u"S5012") return std::make_shared<TS5012>();
    return nullptr;
}

// Must cover the same types as leitordototalizador: a type added there but not here would fall
// through to true, and its failed reading would pass as a success.
bool lido(const IEventoeSocial& e) {
    if (const auto* t = dynamic_cast<const TS5001*>(&e)) return t->Lido();
    if (const auto* t = dynamic_cast<const TS5002*>(&e)) return t->Lido();
    if (const auto* t = dynamic_cast<const TS5011*>(&e)) return t->Lido();
    if (const auto* t = dynamic_cast<const TS5012*>(&e)) return t->Lido();
    return true;
}

} // namespace

bool TRetEnvioLote::LerXml() {
    try {
        // Reading groups changes Leitor.Grupo, so the search is set back to the whole text before
        // the first lookup.
        Leitor.Grupo = Leitor.Arquivo;
        LeituraXml r{Leitor};
        if (!r.grupo(1, QStringLiteral("retornoEnvioLoteEventos"))) return false;
        lerinscricao(r, 2, QStringLiteral("ideEmpregador"), IdeEmpregador);
        lerinscricao(r, 2, QStringLiteral("ideTransmissor"), IdeTransmissor);
        lerstatus(r, Status, false);
        lerrecepcaolote(r, DadosRecLote);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool TRetConsultaLote::LerXml() {
    try {
        Leitor.Grupo = Leitor.Arquivo;
        LeituraXml r{Leitor};
        if (!r.grupo(1, QStringLiteral("retornoProcessamentoLoteEventos"))) return false;
        lerinscricao(r, 2, QStringLiteral("ideEmpregador"), IdeEmpregador);
        lerinscricao(r, 2, QStringLiteral("ideTransmissor"), IdeTransmissor);
        lerstatus(r, Status, true);
        lerrecepcaolote(r, DadosRecLote);
        if (r.grupo(2, QStringLiteral("dadosProcessamentoLote")))
            DadosProcLote.versaoAplicProcLote = r.texto("versaoAplicativoProcessamentoLote");
        // A reply without retornoEventos is still a successful read, with its status and receipt
        // filled and no events added.
        if (!r.grupo(2, QStringLiteral("retornoEventos"))) return true;
        for (int k = 1; r.grupo(3, QStringLiteral("evento"), k); ++k) {
            // Added before it is filled, so a failure further on leaves this event in the list
            // with what was read so far.
            TRetEventosCollectionItem& e = RetEventos.emplace_back();
            // Copied now because the deeper lookups below replace Leitor.Grupo, while the
            // totalizers are searched for in the whole event afterwards.
            const QString textoevento = Leitor.Grupo;
            // The attributes of the evento element only, not those of the documents inside it.
            TLeitor abertura;
            abertura.Grupo = textoevento.left(textoevento.indexOf(u'>') + 1);
            e.Id = abertura.rAtributo(QStringLiteral("Id=")).toString();
            const QString duplicado = abertura.rAtributo(QStringLiteral("evtDupl=")).toString().trimmed();
            // A missing or blank attribute keeps the default false. Case is ignored, so TRUE sets
            // the flag, but a value such as 1 throws and ends the whole read with false.
            if (!duplicado.isEmpty()) {
                if (duplicado.compare(u"true", Qt::CaseInsensitive) == 0)
                    e.evtDupl = true;
                else if (duplicado.compare(u"false", Qt::CaseInsensitive) != 0)
                    throw EVktDFeException("Atributo evtDupl com conteúdo inválido: " + duplicado);
            }
            // Level 5 is looked up only once eSocial is found. Without either group the event
            // still keeps its Id and its totalizers, which come from textoevento.
            if (r.grupo(4, QStringLiteral("eSocial")) && r.grupo(5, QStringLiteral("retornoEvento"))) {
                lerinscricao(r, 6, QStringLiteral("ideEmpregador"), e.IdeEmpregador);
                if (r.grupo(6, QStringLiteral("recepcao"))) {
                    e.Recepcao.tpAmb = r.codigo(StrToTpTpAmb, "tpAmb");
                    e.Recepcao.dhRecepcao = r.datahora("dhRecepcao");
                    e.Recepcao.versaoAplicRecepcao = r.texto("versaoAppRecepcao");
                    e.Recepcao.Protocolo = r.texto("protocoloEnvioLote");
                }
                if (r.grupo(6, QStringLiteral("processamento"))) {
                    e.Processamento.cdResposta = int(r.inteiro("cdResposta"));
                    e.Processamento.descResposta = r.texto("descResposta");
                    e.Processamento.versaoAplicProcLote = r.texto("versaoAppProcessamento");
                    e.Processamento.dhProcessamento = r.datahora("dhProcessamento");
                    lerocorrencias(r, 7, e.Processamento.Ocorrencias);
                }
                if (r.grupo(6, QStringLiteral("recibo"))) {
                    e.Recibo.nrRecibo = r.texto("nrRecibo");
                    e.Recibo.Hash = r.texto("hash");
                    lercontrato(r, e.Recibo.Contrato);
                }
            }
            QString tipo, documento;
            for (int t = 1; lertot(textoevento, t, tipo, documento); ++t) {
                TtotCollectionItem item{tipo, documento, leitordototalizador(tipo)};
                if (item.Evento) {
                    // The list receives a copy of item, but the copy shares the same reader
                    // through the shared_ptr, so what lido checks below is the object the caller
                    // gets.
                    item.Evento->SetXml(documento);
                    e.tot << item;
                    // The failed totalizer is already in the list and stays there; the remaining
                    // totalizers and events are not read.
                    if (!lido(*item.Evento)) return false;
                } else {
                    e.tot << item;
                }
            }
        }
        return true;
    } catch (const std::exception&) {
        return false;
    }
}
