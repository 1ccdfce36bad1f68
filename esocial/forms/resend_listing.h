#pragma once
#include <QList>
#include <QStringList>

class TRetConsultaLote;
class TRetEnvioLote;

// The lines the resend form writes into its status page for the answer of a batch sent and of a
// protocol queried. A code of 201 or 202 is success; any other lists the occurrences numbered from 0.
QStringList linhasdoenvio(const TRetEnvioLote& retorno);
QStringList linhasdaconsulta(const TRetConsultaLote& retorno);

// The tree of an XML file as the resend form shows it: one node per element, named by the element, or
// name + "=" + text for an element that holds only text; other nodes and attributes are not shown.
struct NoArvoreXml {
    QString texto;
    QList<NoArvoreXml> filhos;
};
// False (with the parser's message) for a text that is no XML document.
bool gerararvorexml(const QByteArray& conteudo, NoArvoreXml& raiz, QString& erro);

// The searches of the resend form, depth first in name order. A folder whose name holds a "." is not
// searched. listararquivos: every file whose extension is `extensao` (".xml", any case);
// localizararquivos: every file whose name contains `texto` (case-sensitive). Full paths.
QStringList listararquivos(const QString& pasta, const QString& extensao);
QStringList localizararquivos(const QString& pasta, const QString& texto);
// How many elements of the document hold only text equal to `valor` (any case); 0 for no XML.
int elementoscomconteudo(const QByteArray& conteudo, const QString& valor);
