#include "tests/esocial/generation/initial_events_fixture.h"

#include "esocial/forms/employer_esocial_settings.h"
#include "esocial/writer/core/dfe_ssl.h"
#include "frame/data/dataset.h"
#include "tests/esocial/writer/test_ca.h"
#include "tests/support/payroll_builders.h"

#include <QDirIterator>
#include <QFile>

void ListaDeEventosIniciais::SetUp() {
    TDFeSSL::setSomenteLocal(true);
    conexao.open(db.settings());
    Employer(1).name("EMPRESA EXEMPLO").registration("11444777").set("empcgc", "11444777000161").insert(db);
}

std::unique_ptr<TVkteSocial> ListaDeEventosIniciais::componente(const ServidoreSocialFalso& servidor) {
    auto c = componente();
    servidor.configurar(*c, programa.path());
    return c;
}

std::unique_ptr<TVkteSocial> ListaDeEventosIniciais::componente() {
    auto c = std::make_unique<TVkteSocial>(nullptr, programa.path());
    QFile::link(QStringLiteral(REMVARA_SHARED_DIR "/esocial-schemas"), programa.filePath(QStringLiteral("Schemas")));
    DadosESocialEmpregador d;
    d.localcertificado = autoridadeteste().pfx;
    d.senhacertificado = autoridadeteste().senha;
    d.empcgc = QStringLiteral("11444777000161");
    d.transmissor = QStringLiteral("11444777000161");
    d.empnuf = QStringLiteral("SP");
    aplicardadosesocial(d, 0, 1, programa.path(), *c);
    return c;
}

QList<LinhaDeEvento> ListaDeEventosIniciais::lista() {
    Dataset q(conexao);
    q.setSql("select * from sp_esocialiniciais (1, :codigo) order by descricao ");
    q.setParam("codigo", codigo_);
    q.open();
    QList<LinhaDeEvento> linhas;
    for (q.first(); !q.eof(); q.next())
        linhas << linhadalista(q);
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

QString ListaDeEventosIniciais::valor(const QString& sql) {
    conexao.endRead();
    return db.scalar(sql);
}

QString ListaDeEventosIniciais::ultimoxml() {
    Dataset q(conexao);
    q.setSql("select first 1 xmlassinado from loteevento order by lote desc, ordem desc ");
    q.open();
    const QString xml = QString::fromUtf8(q.field("xmlassinado").value().toByteArray());
    conexao.endRead();
    return xml;
}

QStringList ListaDeEventosIniciais::arquivos(const QString& pasta) {
    QStringList r;
    QDirIterator it(pasta, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) r << it.next();
    return r;
}
