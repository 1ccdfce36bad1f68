#pragma once
// What every event builder shares: the list's row it builds from, the event it gives back, the
// identification of the event and of the employer, and the signing and validating of the event built.
#include "esocial/writer/core/esocial_component.h"
#include "esocial/writer/core/esocial_event.h"
#include "frame/core/current_values.h"

#include <QString>

class Connection;
class Dataset;

// One row of an eSocial list, as the generation needs it.
struct LinhaDeEvento {
    QString tabela; // the event code without hyphen ("S1020")
    int emprega = 0;
    QString interno; // the registry row's key within the employer
    QString descricao;
    QString operacao; // "I", "A", "E"
    int sequencia = 0; // the queue row, 0 for a row never sent
    QString reciboenvio;
    QString empcgc;
    // The lists of the worker's events: the establishment, the source (cadastro and regravar as the
    // list gives them), the registry row's receipt and the second key of a leave, a vacation or a call-up.
    int funemp = 0;
    int cadastro = 0;
    int regravar = 0;
    QString recibo;
    int afaseq = 0;
    int ferint = 0;
    int codconv = 0;
    QString funcpf; // the worker's CPF and PIS, as the worker's lists carry them
    QString funpis;

    // Rows alike in every column are one event of the sending.
    bool operator==(const LinhaDeEvento&) const = default;
};

// The current row of a list open over the lists' columns.
LinhaDeEvento linhadalista(const Dataset& eventos);

// An event built, signed and validated, or the message of why it was not.
struct EventoMontado {
    QString idevento;
    QString xmlassinado;
    QString alertas;  // the writer's alerts, kept even when the event validates
    QString erro;     // empty when the event may be sent
    QString tabela;   // the registry table it was built from
    // The registry row's key values in the journal's order for its table ("3/12"), for the tables
    // whose row the employer and interno alone do not name; for a monthly register's event, the keys of
    // the rows it carried.
    QString chave;
};

// The digits of an inscription or a process number.
QString digitos(QString t);
// The validity start ("AAAA-MM") of the row's event: an inclusion's the one given; a change or a deletion
// takes the one its inclusion was sent with (from the journal), the given one only when none was sent.
QString validadedalinha(Connection& c, const LinhaDeEvento& linha, const QString& validade);
// Opens the registry row's query; when the row is gone, the message goes to the event and nothing is built.
bool registrolocalizado(Dataset& registro, EventoMontado& montado, const QString& naolocalizado);
// The identifier of the employer's pay-item table: S-1010 declares each item under it and the
// remuneration events name the items by it.
QString tabeladerubricas(int emprega);
// The identification of one statement of values: the calculation kind (cal.calesp), the establishment
// and the code of the worker's record. S-1200 and S-2299 declare it and S-1210 pays it by the same text.
QString identificacaododemonstrativo(int calesp, int funemp, int funcod);
// "I", "A", "E" as the writer's modes.
TModoLancamento mododaoperacao(const QString& operacao);

// The event's environment, process and version; the employer's inscription (CPF or CNPJ by its length).
template <class IdeEv, class Ide>
void preencheridentificacao(TVkteSocial& componente, const LinhaDeEvento& linha, IdeEv& ideEvento, Ide& ideEmpregador) {
    ideEvento.TpAmb = componente.Configuracoes.WebServices().Ambiente == taProducao ? TpTpAmb::taProducao
                                                                                    : TpTpAmb::taProducaoRestrita;
    ideEvento.ProcEmi = peAplicEmpregador;
    ideEvento.VerProc = QStringLiteral("Remvara ") + atual().versaosistema;
    const QString inscricao = digitos(linha.empcgc);
    ideEmpregador.TpInsc = inscricao.size() == 11 ? tiCPF : tiCNPJ;
    ideEmpregador.NrInsc = inscricao;
}

// The same over an event's own groups, which the writer names ideEvento and ideEmpregador in some
// events and IdeEvento and IdeEmpregador in others.
template <class Evento>
void preencheridentificacao(TVkteSocial& componente, const LinhaDeEvento& linha, Evento& evento) {
    if constexpr (requires { evento.ideEvento; })
        preencheridentificacao(componente, linha, evento.ideEvento, evento.ideEmpregador);
    else
        preencheridentificacao(componente, linha, evento.IdeEvento, evento.IdeEmpregador);
}

// Signs and validates the event; its failure's message (with the event's Id) for the list.
void gerar(TeSocialEvento& evento, EventoMontado& montado);

