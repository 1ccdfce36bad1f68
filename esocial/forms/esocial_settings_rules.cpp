/*
 * Holds the rules and storage behind the eSocial settings, apart from any widget. A row is read,
 * or created with starting values, then compared with the user's choice to pick the question and
 * the values to write. Changes to production and to finished initial events go one way only, and
 * the merge step enforces this before the write. Certificate passwords live in a map in memory
 * keyed by employer, and their bytes are overwritten before release.
 */
#include "esocial/forms/esocial_settings_rules.h"

#include "esocial/writer/core/dfe_exception.h"
#include "esocial/writer/core/dfe_ssl.h"
#include "frame/data/dataset.h"
#include "frame/data/write_transaction.h"

#include <QHash>
#include <QRegularExpression>

#include <openssl/crypto.h>

namespace {

// One map for the whole program, created at the first call. It is returned by reference, so
// callers change the shared store itself.
QHash<int, QByteArray>& senhas() {
    static QHash<int, QByteArray> s;
    return s;
}

// Overwrites the bytes first, since clear() alone would release the memory with the password still
// in it.
void apagar(QByteArray& b) {
    if (!b.isEmpty()) OPENSSL_cleanse(b.data(), size_t(b.size()));
    b.clear();
}

// Returns false and leaves `c` untouched when there is no row, so the caller keeps the struct's
// initial values. Only the fields of the struct are copied from the selected columns.
bool lerlinha(Connection& conexao, int empregador, ConfiguracaoESocial& c) {
    Dataset q(conexao);
    q.sql().add("select localsalvar, localschemas, localsalvos, localcertificado,");
    q.sql().add("       numerocertificado, senhacertificado, tipocertificado, ");
    q.sql().add("       iniciais, naoperiodicos, periodicos, iniciaisfinalizado, grupodeenvio ");
    q.sql().add("from dadosesocial ");
    q.sql().add("where empreg=:empreg and estab=:estab ");
    q.setParam("empreg", empregador);
    q.setParam("estab", 0);
    q.open();
    if (q.isEmpty()) return false;
    c.localcertificado = q.field("localcertificado").asString();
    c.numerocertificado = q.field("numerocertificado").asString();
    c.tipocertificado = int(q.field("tipocertificado").asInteger());
    c.iniciais = int(q.field("iniciais").asInteger());
    c.naoperiodicos = int(q.field("naoperiodicos").asInteger());
    c.periodicos = int(q.field("periodicos").asInteger());
    c.iniciaisfinalizado = int(q.field("iniciaisfinalizado").asInteger());
    c.grupodeenvio = int(q.field("grupodeenvio").asInteger());
    return true;
}

// A group once stored as production (0) stays so.
int escolhervalor(int lido, int escolhido) { return lido == 0 ? 0 : escolhido; }

} // namespace

ConfiguracaoESocial lerconfiguracaoesocial(Connection& conexao, int empregador) {
    ConfiguracaoESocial c;
    if (lerlinha(conexao, empregador, c)) return c;
    // The row is created at the first read, so later saves find one to update. The second read
    // returns what the database now holds.
    runWrite(conexao, [&] {
        Dataset q(conexao);
        q.sql().add("update or insert into dadosesocial (empreg, estab, localsalvar, localsalvos, ");
        q.sql().add("    localcertificado, senhacertificado, numerocertificado, ");
        q.sql().add("    tipocertificado, ");
        q.sql().add("    iniciais, naoperiodicos, periodicos, iniciaisfinalizado, ");
        q.sql().add("    grupodeenvio) ");
        // In column order: tipocertificado 0, the three environments 1, iniciaisfinalizado 0 and
        // grupodeenvio 1. These equal the struct's initial values, so both places should change
        // together.
        q.sql().add("    values (:empreg, 0, '', '', '', '', '', 0, 1, 1, 1, 0, 1) matching (empreg, estab) ");
        q.setParam("empreg", empregador);
        q.exec();
    });
    lerlinha(conexao, empregador, c);
    return c;
}

// Returns at most one refusal, with the message first and the name of the field second. A value of
// spaces only counts as empty.
Refusals conferirconfiguracaoesocial(const ConfiguracaoESocial& e) {
    if (e.tipocertificado == 0 && e.localcertificado.trimmed().isEmpty())
        return {{"Informe a Localização e Nome do Certificado", "localcertificado"}};
    if (e.tipocertificado == 1 && e.numerocertificado.trimmed().isEmpty())
        return {{"Informe o Número do Certificado", "numerocertificado"}};
    return {};
}

QString perguntagravacaoesocial(const ConfiguracaoESocial& lida, const ConfiguracaoESocial& e, bool& aviso) {
    // Both tests look for a transition, not a state: stored 1 and chosen 0 warns, while stored 0
    // and chosen 0 does not, so an employer already in production gets the plain question. When
    // finishing and a move to production happen together, the text about finishing wins.
    const bool finalizando = lida.iniciaisfinalizado == 0 && e.iniciaisfinalizado == 1;
    aviso = (lida.iniciais == 1 && e.iniciais == 0) || (lida.naoperiodicos == 1 && e.naoperiodicos == 0) ||
            (lida.periodicos == 1 && e.periodicos == 0) || finalizando;
    if (!aviso) return "Confirma Atualizar os Dados Informados";
    if (finalizando)
        return "ATENÇÃO - A MUDANÇA PARA \"INICIAIS FINALIZADO\" NÃO TEM RETORNO\n\n"
               "Confirma Atualizar os Dados Informados Com a Finalização Atualizada?";
    return "ATENÇÃO - A MUDANÇA PARA AMBIENTE DE PRODUÇÃO NÃO TEM RETORNO\n\n"
           "Confirma Atualizar os Dados Informados Com a Troca Para Produção?";
}

// Starts from the user's choice and overrides only what the rules fix. With iniciais stored as 0
// and chosen as 1 the result is 0; stored as 1 and chosen as 0, it is 0 as well, which is the
// permitted change.
ConfiguracaoESocial configuracaoagravar(const ConfiguracaoESocial& lida, const ConfiguracaoESocial& e) {
    ConfiguracaoESocial g = e;
    if (g.tipocertificado == 1) g.localcertificado.clear();
    g.numerocertificado = g.numerocertificado.toUpper();
    g.iniciais = escolhervalor(lida.iniciais, e.iniciais);
    g.naoperiodicos = escolhervalor(lida.naoperiodicos, e.naoperiodicos);
    g.periodicos = escolhervalor(lida.periodicos, e.periodicos);
    // The lock runs the other way here: 1 is the final value, so a stored 1 wins over a chosen 0.
    if (lida.iniciaisfinalizado == 1) g.iniciaisfinalizado = 1;
    return g;
}

// Columns absent from the list, such as localsalvar, keep their values when the row already
// exists.
void gravarconfiguracaoesocial(Connection& conexao, int empregador, const ConfiguracaoESocial& v) {
    runWrite(conexao, [&] {
        Dataset q(conexao);
        q.sql().add("update or insert into dadosesocial (empreg, estab, ");
        q.sql().add("localcertificado, senhacertificado, numerocertificado, ");
        q.sql().add("tipocertificado, grupodeenvio, ");
        q.sql().add("iniciais, naoperiodicos, periodicos, iniciaisfinalizado) ");
        q.sql().add("values (:empreg, :estab, :localcertificado, ");
        q.sql().add("'', :numerocertificado, :tipocertificado, :grupodeenvio, ");
        q.sql().add(":iniciais, :naoperiodicos, :periodicos, :iniciaisfinalizado) ");
        q.sql().add("matching (empreg, estab) ");
        q.setParam("empreg", empregador);
        q.setParam("estab", 0);
        q.setParam("localcertificado", v.localcertificado);
        q.setParam("numerocertificado", v.numerocertificado);
        q.setParam("tipocertificado", v.tipocertificado);
        q.setParam("grupodeenvio", v.grupodeenvio);
        q.setParam("iniciais", v.iniciais);
        q.setParam("naoperiodicos", v.naoperiodicos);
        q.setParam("periodicos", v.periodicos);
        q.setParam("iniciaisfinalizado", v.iniciaisfinalizado);
        q.exec();
    });
}

void guardarsenhacertificado(int empregador, const QByteArray& senha) {
    // operator[] adds an empty entry for a new employer. An older password is wiped before the new
    // one takes its place.
    QByteArray& s = senhas()[empregador];
    apagar(s);
    s = senha;
}

// An employer without a password gives an empty array, and value() adds no entry to the map.
QByteArray senhacertificado(int empregador) { return senhas().value(empregador); }

void esquecersenhascertificado() {
    // Iterates by reference, so the stored bytes are wiped and not copies; clearing the map first
    // would release them unwiped.
    for (QByteArray& s : senhas())
        apagar(s);
    senhas().clear();
}

Refusals conferircertificado(const QString& arquivo, const QByteArray& senha, const QString& cnpjempregador,
                             CertificadoConferido& certificado) {
    TDFeSSL ssl;
    ssl.ArquivoPFX = arquivo;
    ssl.setSenha(senha);
    try {
        ssl.CarregarCertificado();
    } catch (const EVktDFeException& e) {
        // The message text is the only thing that tells a wrong password from other failures, so
        // the comparison must use the same constant that the exception carries. The result picks
        // the field named in the refusal.
        const bool senhaerrada = e.mensagem() == mensagenscertificado::senhainvalida;
        return {{e.mensagem(), senhaerrada ? "senhacertificado" : "localcertificado"}};
    }
    // Filled in before the CNPJ comparison, so the caller can show the holder even when the
    // certificate is refused.
    certificado.titular = ssl.CertRazaoSocial();
    certificado.cnpj = ssl.CertCNPJ();
    certificado.validade = ssl.CertDataVenc().date();
    QString raiz = cnpjempregador;
    // "12.345.678/0001-90" becomes "12345678000190" with root 12345678, so a certificate of
    // another branch of the same company passes. The size test refuses an employer with fewer than
    // 8 digits; without it, two empty roots would compare as equal.
    raiz.remove(QRegularExpression("[^0-9]"));
    if (certificado.cnpj.left(8) != raiz.left(8) || raiz.size() < 8)
        return {{mensagemcertificadooutroempregador, "localcertificado"}};
    return {};
}
