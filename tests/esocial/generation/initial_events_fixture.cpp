/*
 * Reads the list's rows for the chosen event code and sends them to the fake server, each event
 * built with the validity the caller passes.
 */
#include "tests/esocial/generation/initial_events_fixture.h"

#include "frame/data/dataset.h"

QList<LinhaDeEvento> ListaDeEventosIniciais::lista() {
    Dataset q(conexao);
    q.setSql("select * from sp_esocialiniciais (1, :codigo) order by descricao ");
    q.setParam("codigo", codigo_);
    q.open();
    QList<LinhaDeEvento> linhas;
    for (q.first(); !q.eof(); q.next())
        linhas << linhadalista(q);
    // The rows are already in memory, so the next call begins a new read.
    conexao.endRead();
    return linhas;
}

RelatoDoEnvio ListaDeEventosIniciais::enviar(const ServidoreSocialFalso& servidor, const QString& validade) {
    auto c = componente(servidor);
    EnvioDeEventos envio(conexao, *c, 1, 1);
    return envio.gerareenviar(lista(), [&](const LinhaDeEvento& l) {
        return montareventoinicial(conexao, *c, l, validade);
    });
}
