/*
 * Prepares the eSocial component for the current employer. Settings come from the database into a
 * DadosESocialEmpregador, the environment is picked by group of events, and the result is written
 * to the component with fixed options and folders under the program's. configuraresocial runs
 * these steps in order and turns a failure into a message and false. senhadocertificadonasessao
 * reads the same settings beforehand and asks for a missing certificate password, which the next
 * reading then finds in the session. The password bytes read are wiped on the way out of both.
 */
#include "esocial/forms/employer_esocial_settings.h"

#include "esocial/forms/esocial_settings_rules.h"

#include "esocial/writer/core/dfe_exception.h"
#include "esocial/writer/core/esocial_component.h"
#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/core/ini_document.h"
#include "frame/core/ini_file.h"
#include "frame/data/dataset.h"
#include "frame/options/text_files.h"
#include "frame/services/messages.h"

#include <QComboBox>
#include <QDir>
#include <QMetaObject>
#include <QWidget>

#include <openssl/crypto.h>

namespace {

// The names must match the ones aplicardadosesocial builds for PathSalvar and PatheSocial; a name
// changed in one place only would leave the component pointing to a folder not created here.
const QStringList pastastrabalho{"Enviados", "ESocial", "Enviados_Testes", "ESocial_Testes"};

// Ends a folder with one "/" so that names can be appended: "/app" becomes "/app/", and "/app/"
// stays as it is, so applying it twice does no harm. An empty folder stays empty rather than
// becoming the root.
QString compasta(const QString& pasta) {
    QString p = pasta;
    if (!p.isEmpty() && !p.endsWith(u'/')) p += u'/';
    return p;
}

// Expects the folder already ended by "/". Existing folders are left alone, and the first one that
// cannot be created stops the loop by exception, keeping those made before it.
void criarpastasdetrabalho(const QString& pastaprograma) {
    for (const QString& nome : pastastrabalho) {
        const QString caminho = pastaprograma + nome;
        if (!QDir(caminho).exists() && !criarpasta(caminho))
            throw EVktDFeException("Não Foi Possível Criar a Pasta " + QDir::toNativeSeparators(caminho));
    }
}

// Overwrites the bytes before releasing them, because clear() alone would not erase the memory.
// Calling it again on an empty password does nothing, so every exit path may call it.
void limparsenha(DadosESocialEmpregador& dados) {
    if (!dados.senhacertificado.isEmpty())
        OPENSSL_cleanse(dados.senhacertificado.data(), size_t(dados.senhacertificado.size()));
    dados.senhacertificado.clear();
}

} // namespace

// The three tables are joined by equality, so a row comes back only when the settings, the
// employer and the establishment all exist; if one is lacking, the default structure is returned.
DadosESocialEmpregador lerdadosesocial(Connection& conexao, int empregador, int empresa) {
    Dataset q(conexao);
    q.sql().add("select a.localsalvar, a.localschemas, a.localcertificado, ");
    q.sql().add("       a.senhacertificado, tipocertificado, numerocertificado, ");
    q.sql().add("       a.iniciais, a.naoperiodicos, a.periodicos, a.grupodeenvio, ");
    q.sql().add(
        "       b.empcgc, b.tpinsc, iif (b.transmissor<>'', b.transmissor, b.empcgc) as transmissor, ");
    q.sql().add("       b.tipoempregador, ");
    q.sql().add("       c.empnuf ");
    q.sql().add("from dadosesocial a, empreg b, emp c ");
    q.sql().add("where a.empreg=:empreg and b.codigo=a.empreg and c.empreg=:empreg and c.empcod=:empcod ");
    q.setParam("empreg", empregador);
    q.setParam("empcod", empresa);
    q.open();

    DadosESocialEmpregador d;
    if (q.isEmpty()) return d;
    d.localsalvar = q.field("localsalvar").asString();
    d.localschemas = q.field("localschemas").asString();
    d.localcertificado = q.field("localcertificado").asString();
    // The password typed in the settings form this session; a row saved before passwords stopped being
    // stored still holds its own until the settings are saved again. In UTF-8, as the certificate reader
    // takes it: any character typed is kept.
    d.senhacertificado = senhacertificado(empregador);
    if (d.senhacertificado.isEmpty()) d.senhacertificado = q.field("senhacertificado").asString().toUtf8();
    d.tipocertificado = int(q.field("tipocertificado").asInteger());
    d.numerocertificado = q.field("numerocertificado").asString();
    d.iniciais = int(q.field("iniciais").asInteger());
    d.naoperiodicos = int(q.field("naoperiodicos").asInteger());
    d.periodicos = int(q.field("periodicos").asInteger());
    d.grupodeenvio = int(q.field("grupodeenvio").asInteger());
    d.empcgc = q.field("empcgc").asString();
    d.tpinsc = int(q.field("tpinsc").asInteger());
    d.transmissor = q.field("transmissor").asString();
    d.tipoempregador = int(q.field("tipoempregador").asInteger());
    d.empnuf = q.field("empnuf").asString();
    q.close();
    return d;
}

// The stored value doubles as the list position. With naoperiodicos 1, group 1 gives position 1,
// which aplicardadosesocial takes as restricted production.
int ambientedogrupo(const DadosESocialEmpregador& dados, int grupo, int posicaoatual) {
    switch (grupo) {
    case 0:
        return dados.iniciais;
    case 1:
        return dados.naoperiodicos;
    case 2:
        return dados.periodicos;
    default:
        return posicaoatual;
    }
}

// The three checks come before the first change to the component, so a refused setting leaves its
// configuration as it was. The first two also guard the casts to enumerations further down, which
// would accept any integer.
void aplicardadosesocial(const DadosESocialEmpregador& dados, int formaemissao, int posicaoambiente,
                         const QString& pastaprograma, TVkteSocial& componente) {
    if (formaemissao < teNormal || formaemissao > teOffLine)
        throw EVktDFeException(QString("Forma de Emissão Inválida: %1").arg(formaemissao));
    if (dados.tipoempregador < tePessoaJuridica || dados.tipoempregador > teOrgaoPublicoAutonomoFederal)
        throw EVktDFeException(QString("Tipo do Empregador Inválido: %1").arg(dados.tipoempregador));
    // The system's certificate store does not exist here: only certificate files can sign.
    if (dados.tipocertificado != 0) throw EVktDFeException(mensagenscertificado::repositorio);

    TConfiguracoeseSocial& c = componente.Configuracoes;
    const QString pasta = compasta(pastaprograma);

    c.Geral().setSSLLib(libOpenSSL);
    c.Geral().setSSLHttpLib(httpIndy);
    c.Certificados().setArquivoPFX(dados.localcertificado);
    c.Certificados().setNumeroSerie(QString());
    c.Certificados().setSenha(dados.senhacertificado);

    c.Geral().FormaEmissao = TpcnTipoEmissao(formaemissao);
    c.Geral().ExibirErroSchema = true;
    c.Geral().RetirarAcentos = true;
    c.Geral().RetirarEspacos = true;
    c.Geral().setFormatoAlerta(TGeralConf::formatoalertapadrao);
    c.Geral().VersaoDF = ve02_04_02;
    c.Geral().Salvar = true;
    c.Geral().IdEmpregador = dados.empcgc;
    c.Geral().IdTransmissor = dados.transmissor;
    c.Geral().TipoEmpregador = TEmpregador(dados.tipoempregador);

    // One flag drives both the environment and the folders, keeping test files apart from real
    // ones: position 0 gives taProducao with "Enviados" and "ESocial", while 1, or -1 for no
    // selection, gives taHomologacao with the "_Testes" folders.
    const bool producao = posicaoambiente == 0;
    c.WebServices().Ambiente = producao ? taProducao : taHomologacao;
    c.WebServices().Visualizar = false;
    c.WebServices().Salvar = true;
    c.WebServices().AjustaAguardaConsultaRet = true;
    c.WebServices().AguardarConsultaRet = 5000;
    c.WebServices().setTentativas(10);
    c.WebServices().setIntervaloTentativas(3000);
    c.WebServices().setTimeOut(5000);

    c.Arquivos().Salvar = true;
    c.Arquivos().SepararPorModelo = true;
    c.Arquivos().SepararPorAno = true;
    c.Arquivos().setSepararPorMes(true);
    c.Arquivos().setSepararPorDia(true);
    c.Arquivos().AdicionarLiteral = false;
    c.Arquivos().EmissaoPatheSocial = false;
    c.Arquivos().SepararPorCNPJ = true;
    c.Arquivos().setPathSchemas(pasta + "Schemas");
    c.Arquivos().setPathSalvar(pasta + (producao ? "Enviados" : "Enviados_Testes"));
    c.Arquivos().PatheSocial = pasta + (producao ? "ESocial" : "ESocial_Testes");

    c.WebServices().setUF(dados.empnuf);
    c.Certificados().VerificarValidade = true;
    // The authority the eSocial servers are checked against, when the workstation names its own
    // ([eSocial] ArquivoCA of the program's ini); otherwise the system's.
    const QString ca = IniDocument(caminhoIni(pasta)).text("eSocial", "ArquivoCA").trimmed();
    if (!ca.isEmpty()) c.WebServices().setArquivoCA(ca);
}

bool configuraresocial(int grupo, int formaemissao, QComboBox* ambiente, TVkteSocial& componente,
                       QWidget* formulario, const QString& pastaprograma) {
    // Declared outside the try so that both handlers can still wipe the password.
    DadosESocialEmpregador dados;
    try {
        const QString pasta = compasta(pastaprograma);
        criarpastasdetrabalho(pasta);
        componente.SSL.DescarregarCertificado();
        if (!dm) throw EVktDFeException("Banco de Dados Não Conectado");
        dados = lerdadosesocial(dm->zco, atual().empregadoratual, atual().empresaatual);
        int posicao = ambiente ? ambiente->currentIndex() : 0;
        posicao = ambientedogrupo(dados, grupo, posicao);
        if (ambiente) {
            ambiente->setCurrentIndex(posicao);
            // Read back because the list has the last word: a stored 5 in a list of two items
            // leaves no selection, -1, which then counts as restricted production.
            posicao = ambiente->currentIndex();
        }
        aplicardadosesocial(dados, formaemissao, posicao, pasta, componente);
        limparsenha(dados);
        return true;
    } catch (const EVktDFeException& e) {
        limparsenha(dados);
        mensagem(atual().titulosistema, mensagemfalhaesocial + "\n\n" + e.mensagem());
    } catch (const DatabaseError& e) {
        limparsenha(dados);
        if (dm) dm->zco.endRead();
        mensagem(atual().titulosistema, mensagemfalhaesocial + "\n\n" + e.message());
    }
    // The program goes on; only the eSocial form, which cannot work without its settings, closes.
    if (formulario) QMetaObject::invokeMethod(formulario, "close", Qt::QueuedConnection);
    // The close is only queued, so the form is still open when the caller receives this false.
    return false;
}

// True means there is nothing to ask, not that a password exists: it is also the answer without a
// database, after a failed reading, or when no certificate file is set.
bool senhadocertificadonasessao() {
    if (!dm) return true;
    DadosESocialEmpregador dados;
    try {
        dados = lerdadosesocial(dm->zco, atual().empregadoratual, atual().empresaatual);
        dm->zco.endRead();
    } catch (const DatabaseError&) {
        dm->zco.endRead();
        return true; // the settings' own reading shows the failure
    }
    const bool falta = dados.tipocertificado == 0 && !dados.localcertificado.trimmed().isEmpty() &&
                       dados.senhacertificado.isEmpty();
    // Must follow the test above, which looks at the password this call empties.
    limparsenha(dados);
    if (!falta) return true;
    QString senha;
    // Cancelling and confirming an empty text end alike: nothing is kept, so the next call asks
    // again.
    if (!entradadesenha(atual().titulosistema, "Senha do Certificado Digital", senha) || senha.isEmpty()) return false;
    QByteArray bytes = senha.toUtf8();
    // Kept under the same employer code that lerdadosesocial looks it up by, and ahead of any
    // password stored in the row.
    guardarsenhacertificado(atual().empregadoratual, bytes);
    OPENSSL_cleanse(bytes.data(), size_t(bytes.size()));
    senha.fill(u' ');
    return true;
}
