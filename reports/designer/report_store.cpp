/*
 * Turns a design into bytes and back by way of a temporary file, and runs the SQL that keeps those
 * bytes, the report names and the groups. Saving builds the bytes first and writes them inside
 * runWrite; opening fetches the bytes, ends the read and only then fills the design. Expected
 * obstacles come back as a Refusal, which may name the input to correct, while other failures
 * travel as exceptions. New names are stored in upper case, which lets the lookups be plain
 * equality.
 */
#include "reports/designer/report_store.h"

#include "frame/data/connection.h"
#include "frame/data/dataset.h"
#include "frame/data/write_transaction.h"

#include <QDir>
#include <QFile>
#include <QTemporaryFile>

#include <algorithm>

namespace designer {

namespace {

// Texts shared by several operations: a name clash reads the same from a creation or a rename, and
// a missing report the same from an open or an overwrite.
const QString kRelatorioNaoLocalizado = "Nenhum Relatório Localizado Com Este Nome!";
const QString kRelatorioRepetido = "Já Existe Relatório Gravado Com Mesmo Nome. Favor alterar!";
const QString kGrupoRepetido = "Já Existe Grupo Cadastrado Com Mesmo Nome. Favor alterar!";
const QString kSemPaginas = "Não Há Relatório Aberto Para Salvar: Crie ou Abra um Relatório.";

// The sql must take the one parameter `parametro` and select an unaliased count(1), because the
// result is read from the column `count`. An aggregate gives one row even when nothing matches, so
// an unknown name yields 0. The read is not ended here; that is left to the caller.
qlonglong contar(Connection& conexao, const QString& sql, const QString& parametro, const QVariant& valor) {
    Dataset q(conexao);
    q.setSql(sql);
    q.setParam(parametro, valor);
    q.open();
    return q.field("count").asInteger();
}

// No value covers two cases: an empty name, answered without a query, and a name no group has. The
// match is exact, so callers pass the name already in upper case.
std::optional<int> codigodogrupo(Connection& conexao, const QString& nome) {
    if (nome.isEmpty()) return std::nullopt;
    Dataset q(conexao);
    q.setSql("select regcod from reg where regnom=:nome");
    q.setParam("nome", nome);
    q.open();
    if (q.isEmpty()) return std::nullopt;
    return int(q.field("regcod").asInteger());
}

// The design file's bytes, written through a temporary file of this process alone.
QByteArray bytesdodesenho(ReportDesign& design) {
    // Qt replaces XXXXXX to make the name unique and deletes the file when `arquivo` goes out of
    // scope, also on a throw.
    QTemporaryFile arquivo(QDir::tempPath() + "/vkt_report_XXXXXX.mkr2");
    if (!arquivo.open())
        throw ReportFileError("Não foi possível criar o arquivo temporário do relatório: " + arquivo.errorString());
    // Closing does not delete the file; from here on only its name is needed, since the design is
    // written by path.
    arquivo.close();
    gravararquivorelatorio(arquivo.fileName(), design);
    QFile gravado(arquivo.fileName());
    if (!gravado.open(QIODevice::ReadOnly))
        throw ReportFileError("Não foi possível ler o arquivo temporário do relatório: " + gravado.errorString());
    return gravado.readAll();
}

// Reads the bytes into the design through a temporary file of this process alone.
void lerbytes(const QByteArray& bytes, ReportDesign& design) {
    QTemporaryFile arquivo(QDir::tempPath() + "/vkt_report_XXXXXX.mkr2");
    if (!arquivo.open())
        throw ReportFileError("Não foi possível criar o arquivo temporário do relatório: " + arquivo.errorString());
    // write may only fill a buffer, so a full disk can first show up at flush; both are checked
    // before the file is parsed.
    if (arquivo.write(bytes) != bytes.size() || !arquivo.flush())
        throw ReportFileError("Não foi possível gravar o arquivo temporário do relatório: " + arquivo.errorString());
    arquivo.close();
    lerarquivorelatorio(arquivo.fileName(), design);
}

} // namespace

QList<GrupoDeRelatorios> arvorederelatorios(Connection& conexao) {
    QList<GrupoDeRelatorios> grupos;
    Dataset g(conexao);
    g.setSql("select regnom, regcod from reg order by regnom");
    g.open();
    for (g.first(); !g.eof(); g.next())
        grupos.append({int(g.field("regcod").asInteger()), g.field("regnom").asString(), {}});
    // One dataset serves the groups in turn: closed, given the next code, opened again.
    Dataset r(conexao);
    r.setSql("select relnom from rel where relreg=:grupo");
    for (GrupoDeRelatorios& grupo : grupos) {
        r.close();
        r.setParam("grupo", grupo.codigo);
        r.open();
        for (r.first(); !r.eof(); r.next())
            grupo.relatorios << r.field("relnom").asString().toUpper();
        // Sorted after the upper-casing, so the order fits the names as returned. It goes by
        // character code, which puts accented capitals after Z.
        std::sort(grupo.relatorios.begin(), grupo.relatorios.end());
    }
    r.close();
    g.close();
    conexao.endRead();
    return grupos;
}

// Built from the whole tree, so the list has the tree's order; the report queries run as well.
QStringList gruposderelatorios(Connection& conexao) {
    QStringList nomes;
    for (const GrupoDeRelatorios& g : arvorederelatorios(conexao))
        nomes << g.nome;
    return nomes;
}

std::optional<Refusal> abrirrelatorio(Connection& conexao, const QString& nome, ReportDesign& design,
                                      QString& nomerelatorio) {
    const QString chave = nome.toUpper();
    Dataset q(conexao);
    q.setSql("select relarq from rel where relnom=:nomerel");
    q.setParam("nomerel", chave);
    q.open();
    if (q.isEmpty()) return Refusal{kRelatorioNaoLocalizado, {}};
    // Taken out before the dataset closes. A NULL relarq becomes an empty array and meets the
    // refusal below.
    const QByteArray bytes = q.field("relarq").value().toByteArray();
    q.close();
    conexao.endRead();
    if (bytes.isEmpty()) return Refusal{"Não existe arquivo para este relatório.", {}};
    // Only ReportFileError becomes a refusal; other exceptions pass to the caller. `nomerelatorio`
    // is set after this block, so a failed load leaves it naming the report that was open.
    try {
        lerbytes(bytes, design);
    } catch (const ReportFileError& e) {
        return Refusal{e.message(), {}};
    }
    nomerelatorio = chave;
    design.arquivorelatorio = chave; // the temporary file is gone
    return std::nullopt;
}

std::optional<Refusal> salvarrelatorionovo(Connection& conexao, const QString& grupo, const QString& nome,
                                           ReportDesign& design, QString& nomerelatorio) {
    const QString nomedogrupo = grupo.toUpper();
    // Cut after the upper-casing, because that can lengthen a text (ß becomes SS); this way the
    // stored name has at most 40 characters.
    const QString nomedorelatorio = nome.toUpper().left(kTamanhoNomeRelatorio);
    if (nomedogrupo.isEmpty()) return Refusal{"Falta selecinar grupo que o relatório irá pertencer", "grupo"};
    if (nomedorelatorio.isEmpty()) return Refusal{"Falta informar nome do relatório", "nome"};
    if (design.pages.empty()) return Refusal{kSemPaginas, {}};
    // The design is written before anything is stored: a design that cannot be written stores nothing.
    const bool alterado = design.relatorioalterado;
    // `alterado` is taken before this call so that a later refusal or exception can put the flag
    // back: a design that reached no row keeps its former state.
    const QByteArray bytes = bytesdodesenho(design);
    try {
        const std::optional<Refusal> recusa = runWrite(conexao, [&]() -> std::optional<Refusal> {
            // Group and name are checked in the transaction that inserts, so a group deleted while
            // the dialog was open is noticed here. Both refusals leave before any statement has
            // changed data.
            const std::optional<int> codigo = codigodogrupo(conexao, nomedogrupo);
            if (!codigo) return Refusal{"Grupo Inexistente!", "grupo"};
            if (contar(conexao, "select count(1) from rel where relnom=:nome", "nome", nomedorelatorio) > 0)
                return Refusal{kRelatorioRepetido, "nome"};
            Dataset q(conexao);
            // gen_id advances the generator and returns the new code. Generators stand outside
            // transactions, so a rolled back insert leaves a gap in relcod.
            q.setSql("insert into rel (relcod, relreg, relnom, relarq) values "
                     "(gen_id(GEN_RELCOD_ID,1),:grupo, :nomerel, :arquivo)");
            q.setParam("grupo", *codigo);
            q.setParam("nomerel", nomedorelatorio);
            q.setParam("arquivo", QVariant(bytes));
            q.exec();
            return std::nullopt;
        });
        if (recusa) {
            design.relatorioalterado = alterado;
            return recusa;
        }
    } catch (...) {
        design.relatorioalterado = alterado;
        throw;
    }
    // Reached only when runWrite returned without a refusal, so the designer takes the new name
    // only for a stored design.
    nomerelatorio = nomedorelatorio;
    design.arquivorelatorio = nomedorelatorio;
    return std::nullopt;
}

GravacaoDoRelatorio salvarrelatorio(Connection& conexao, ReportDesign& design, const QString& nomerelatorio) {
    // Nothing to write: `gravado` is false and `recusa` empty, which differs from a refused save,
    // where `recusa` is set.
    if (!design.relatorioalterado) return {};
    if (design.pages.empty()) return {false, Refusal{kSemPaginas, {}}};
    const QByteArray bytes = bytesdodesenho(design);
    try {
        // The update's row count comes back through runWrite; 0 means the report was deleted or
        // renamed meanwhile.
        const int linhas = runWrite(conexao, [&] {
            Dataset q(conexao);
            q.setSql("update rel set relarq=:arquivo where relnom=:nomerel");
            q.setParam("nomerel", nomerelatorio);
            q.setParam("arquivo", QVariant(bytes));
            return q.exec();
        });
        if (linhas == 0) {
            // The flag was true on entry, so it can be set directly, without the saved copy that
            // salvarrelatorionovo needs.
            design.relatorioalterado = true;
            return {false, Refusal{kRelatorioNaoLocalizado, {}}};
        }
    } catch (...) {
        design.relatorioalterado = true;
        throw;
    }
    return {true, std::nullopt};
}

NovoGrupo novogrupo(Connection& conexao, const QString& digitado) {
    // Set before the check and returned on a refusal too, so the caller sees the name that was
    // tested rather than the typed text.
    NovoGrupo r{digitado.left(kTamanhoNomeGrupo).toUpper(), std::nullopt};
    r.recusa = runWrite(conexao, [&]() -> std::optional<Refusal> {
        if (contar(conexao, "select count(1) from reg where regnom=:nome", "nome", r.nome) > 0)
            return Refusal{kGrupoRepetido, {}};
        Dataset q(conexao);
        q.setSql("insert into reg (regcod, regnom) values (gen_id(GEN_REGCOD_ID,1), :nome)");
        q.setParam("nome", r.nome);
        q.exec();
        return std::nullopt;
    });
    return r;
}

namespace {
// Used both for the question before a delete and in the delete itself. An unknown group raises no
// objection. The read is not ended here, since excluirgrupo calls this inside its write
// transaction.
std::optional<Refusal> recusadependentes(Connection& conexao, const QString& chave) {
    const std::optional<int> codigo = codigodogrupo(conexao, chave);
    if (!codigo) return std::nullopt;
    const qlonglong dependentes = contar(conexao, "select count(1) from rel where relreg=:idGrupo", "idGrupo", *codigo);
    if (dependentes == 0) return std::nullopt;
    return Refusal{"Impossível. Localizado(s) " + QString::number(dependentes) +
                       " relatório(s) dependente(s) deste grupo.",
                   {}};
}
} // namespace

std::optional<Refusal> dependentesdogrupo(Connection& conexao, const QString& nome) {
    const std::optional<Refusal> r = recusadependentes(conexao, nome.toUpper());
    conexao.endRead();
    return r;
}

std::optional<Refusal> excluirgrupo(Connection& conexao, const QString& nome) {
    const QString chave = nome.toUpper();
    return runWrite(conexao, [&]() -> std::optional<Refusal> {
        // Counted again in the deleting transaction, so a report saved since dependentesdogrupo
        // answered stops the delete. A group already gone passes, and the delete then touches no
        // row.
        if (std::optional<Refusal> r = recusadependentes(conexao, chave)) return r;
        Dataset q(conexao);
        q.setSql("delete from reg where regnom=:nome");
        q.setParam("nome", chave);
        q.exec();
        return std::nullopt;
    });
}

void excluirrelatorio(Connection& conexao, const QString& nome) {
    runWrite(conexao, [&] {
        Dataset q(conexao);
        q.setSql("delete from rel where relnom=:nomerel");
        q.setParam("nomerel", nome.toUpper());
        q.exec();
    });
}

std::optional<Refusal> renomearrelatorio(Connection& conexao, const QString& antigo, const QString& novo) {
    const QString novonome = novo.toUpper().left(kTamanhoNomeRelatorio);
    // Must come before the count: renaming VENDAS to vendas gives the same stored name, and the
    // count would find the report itself and refuse.
    if (novonome == antigo.toUpper()) return std::nullopt;
    return runWrite(conexao, [&]() -> std::optional<Refusal> {
        // Here the parameter `nome_old` carries the new name; in the update below it carries the
        // old one.
        if (contar(conexao, "select count(1) from rel where relnom=:nome_old", "nome_old", novonome) > 0)
            return Refusal{kRelatorioRepetido, {}};
        Dataset q(conexao);
        q.setSql("update rel set relnom =:nome_new where relnom=:nome_old");
        q.setParam("nome_new", novonome);
        q.setParam("nome_old", antigo.toUpper());
        q.exec();
        return std::nullopt;
    });
}

std::optional<Refusal> renomeargrupo(Connection& conexao, const QString& antigo, const QString& novo) {
    const QString novonome = novo.toUpper().left(kTamanhoNomeGrupo);
    if (novonome == antigo.toUpper()) return std::nullopt;
    return runWrite(conexao, [&]() -> std::optional<Refusal> {
        if (contar(conexao, "select count(1) from reg where regnom=:nome_old", "nome_old", novonome) > 0)
            return Refusal{kGrupoRepetido, {}};
        Dataset q(conexao);
        // Only regnom changes. Reports point to their group by code, through relreg, so they stay
        // with it and `rel` needs no update.
        q.setSql("update reg set regnom =:nome_new where regnom=:nome_old");
        q.setParam("nome_new", novonome);
        q.setParam("nome_old", antigo.toUpper());
        q.exec();
        return std::nullopt;
    });
}

} // namespace designer
