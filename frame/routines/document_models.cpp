/*
 * Finds the rich-text model of a document kind and creates its file on first use. One table ties
 * each kind to a file name and a column of cto; an unlisted kind gives empty text, which the
 * callers test for. garantirmodelo works out the path, then looks on the disk, and turns to the
 * database only when the file is missing.
 */
#include "frame/routines/document_models.h"

#include "frame/core/current_values.h"
#include "frame/core/file_output.h"
#include "frame/data/dataset.h"

#include <QFileInfo>
#include <QStandardPaths>

#include <stdexcept>

namespace {
struct Modelo {
    int tipo;
    const char* arquivo;
    const char* coluna;
};
// Matched by tipo, not by position, since the numbers have gaps (10, 11 and 13 to 15). The coluna
// texts go into the SQL as they stand and must be plain column names.
constexpr Modelo modelos[] = {
    {0, "EXPERIENCIA.RTF", "ctrexp"},     {1, "TEMPORARIO.RTF", "ctrtmp"},   {2, "DEPENDENTES.RTF", "decdep"},
    {3, "RESPONSABILIDADE.RTF", "tersfa"}, {4, "CARTEIRA.RTF", "recctp"},     {5, "INDENIZADO.RTF", "aviind"},
    {6, "TRABALHADO.RTF", "avitra"},      {7, "PRORROGACAO.RTF", "proctr"},  {8, "TRANSPORTE.RTF", "convtr"},
    {9, "NAOBENEFICIARIO.RTF", "nbevtr"}, {12, "COMPENSACAO.RTF", "acocho"}, {16, "PEDIDO.RTF", "peddem"},
};

const Modelo* modelo(int tipo) {
    for (const Modelo& m : modelos)
        if (m.tipo == tipo) return &m;
    return nullptr;
}
} // namespace

QString arquivodomodelo(int tipo) {
    const Modelo* m = modelo(tipo);
    return m ? QString::fromLatin1(m->arquivo) : QString();
}

QString colunadomodelo(int tipo) {
    const Modelo* m = modelo(tipo);
    return m ? QString::fromLatin1(m->coluna) : QString();
}

QString pastadosmodelos(int empresa) {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/modelos/" +
           QString::number(empresa);
}

QString modelortf(int tipo, int empresa) {
    const QString arquivo = arquivodomodelo(tipo);
    return arquivo.isEmpty() ? QString() : pastadosmodelos(empresa) + "/" + arquivo;
}

QString modelortf(int tipo) { return modelortf(tipo, atual().empresaatual); }

QByteArray textopadraodomodelo(Connection& conexao, int tipo, int empresa) {
    const QString coluna = colunadomodelo(tipo);
    if (coluna.isEmpty()) return {};
    // The column is one of the table's own names above, never a text from outside.
    Dataset cto(conexao);
    // With a code above 0, descending order puts the establishment's own row before row 0, so the
    // loop can stop at the first text.
    cto.setSql("select ctremp, " + coluna + " as texto from cto where ctremp=:emp or ctremp=0 order by ctremp desc");
    cto.setParam("emp", empresa);
    cto.open();
    QByteArray texto;
    for (cto.first(); !cto.eof(); cto.next()) {
        const QString t = cto.field("texto").asString();
        // A blank text in the establishment's own row counts as none, and the search goes on to
        // row 0.
        if (!t.trimmed().isEmpty()) {
            // The texts are rich text in code page 1252, plain ASCII with their escapes.
            texto = t.toLatin1();
            break;
        }
    }
    cto.close();
    return texto;
}

QString garantirmodelo(Connection& conexao, int tipo, int empresa) {
    const QString caminho = modelortf(tipo, empresa);
    if (caminho.isEmpty()) throw std::runtime_error("Tipo de documento sem modelo");
    // An existing file is kept as it is: a later change of the standard text in cto does not reach
    // it.
    if (QFileInfo::exists(caminho)) return caminho;
    const QByteArray texto = textopadraodomodelo(conexao, tipo, empresa);
    if (texto.isEmpty())
        throw std::runtime_error(
            QString("Texto Padrão do Modelo %1 Não Encontrado").arg(arquivodomodelo(tipo)).toStdString());
    gravararquivo(caminho, texto);
    return caminho;
}
