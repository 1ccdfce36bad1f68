/*
 * Turns batch answers into lines of text, an XML document into a tree of names and texts, and
 * finds files by extension, by name or by what an XML document holds. The public functions keep no
 * shared state: each collects into a list, node or count that its private helpers fill,
 * recursively for folders and elements. The XML functions parse from memory without network access
 * and free the libxml document before they return.
 */
#include "esocial/forms/resend_listing.h"

#include "esocial/generation/event_sending.h"
#include "esocial/writer/transport/batch_replies.h"

#include <QDir>
#include <QFileInfo>

#include <libxml/parser.h>
#include <libxml/tree.h>

namespace {

QString datahora(const QDateTime& d) { return d.toString("dd/MM/yyyy hh:mm:ss"); }

bool sucesso(int codigo) { return codigo == 201 || codigo == 202; }

void cabecalho(QStringList& l, const TStatus& s) {
    l << QString() << "Código Retorno: " + QString::number(s.cdResposta) << "Mensagem: " + s.descResposta;
}

void ocorrencias(QStringList& l, const QList<TOcorrenciasCollectionItem>& lista) {
    l << linhasdasocorrencias(lista);
}

void inscricoes(QStringList& l, const TInscricao& empregador, const TInscricao& transmissor,
                const TDadosRecepcaoLote& r) {
    l << "ideEmpregador" << " - TpInsc: " + TpTpInscToStr(empregador.TpInsc) << " - NrInsc: " + empregador.NrInsc
      << "ideTransmissor" << " - TpInsc: " + TpTpInscToStr(transmissor.TpInsc)
      << " - NrInsc: " + transmissor.NrInsc << "dadosRecepcaoLote"
      << " - dhRecepcao..............: " + datahora(r.dhRecepcao)
      << " - versaoAplicativoRecepcao: " + r.versaoAplicRecepcao
      << " - protocoloEnvio..........: " + r.Protocolo;
}

// The Id and base receipt of the four totalizers that carry them.
template <class T> bool totalizador(QStringList& l, IEventoeSocial* evento, const auto& (T::*conteudo)() const) {
    // The cast is the type test. A totalizer of another class adds no line and gives false, which
    // lets the caller try the next class.
    auto* t = dynamic_cast<T*>(evento);
    if (!t) return false;
    const auto& e = (t->*conteudo)();
    l << "   Id...........: " + e.Id << "   nrRecArqBase.: " + e.IdeEvento.nrRecArqBase;
    return true;
}

} // namespace

QStringList linhasdoenvio(const TRetEnvioLote& r) {
    QStringList l;
    cabecalho(l, r.Status);
    if (sucesso(r.Status.cdResposta))
        inscricoes(l, r.IdeEmpregador, r.IdeTransmissor, r.DadosRecLote);
    else
        ocorrencias(l, r.Status.Ocorrencias);
    return l;
}

QStringList linhasdaconsulta(const TRetConsultaLote& r) {
    QStringList l;
    cabecalho(l, r.Status);
    // A failed query lists its occurrences and stops here, as the sender data, events and receipts
    // belong to the successful answer.
    if (!sucesso(r.Status.cdResposta)) {
        ocorrencias(l, r.Status.Ocorrencias);
        return l;
    }
    inscricoes(l, r.IdeEmpregador, r.IdeTransmissor, r.DadosRecLote);
    for (const TRetEventosCollectionItem& e : r.RetEventos) {
        const TProcessamento& p = e.Processamento;
        l << "Processamento" << " - cdResposta.........: " + QString::number(p.cdResposta)
          << " - descResposta.......: " + p.descResposta << " - versaoAplicProcLote: " + p.versaoAplicProcLote
          << " - dhProcessamento....: " + datahora(p.dhProcessamento);
        if (!p.Ocorrencias.isEmpty()) {
            l << "Ocorrencias do Processamento";
            ocorrencias(l, p.Ocorrencias);
        }
        for (int i = 0; i < e.tot.size(); ++i) {
            const TtotCollectionItem& t = e.tot[i];
            l << " Tot " + QString::number(i) << "   Tipo.........: " + t.tipo;
            // The answer may carry a totalizer without a parsed event; then its number and type
            // are the lines shown for it.
            IEventoeSocial* ev = t.Evento.get();
            if (ev) {
                // The || chain is used for its short circuit: it stops at the first class that
                // matches. A totalizer of none of the four adds nothing more.
                totalizador<TS5001>(l, ev, &TS5001::EvtBasesTrab) || totalizador<TS5002>(l, ev, &TS5002::EvtirrfBenef) ||
                    totalizador<TS5011>(l, ev, &TS5011::EvtCS) || totalizador<TS5012>(l, ev, &TS5012::EvtIrrf);
            }
        }
        l << "Recibo" << " - nrRecibo: " + e.Recibo.nrRecibo << " - hash....: " + e.Recibo.Hash;
    }
    return l;
}

namespace {

QString nome(xmlNodePtr n) { return QString::fromUtf8(reinterpret_cast<const char*>(n->name)); }

// Fills the node for one element and recurses into its child elements. <a>1</a> gives "a=1", <a/>
// gives "a", and <a>x<b>1</b></a> gives "a" with the child "b=1", the loose x being dropped. A
// comment beside the text also makes the element count as not text only.
void gerarno(xmlNodePtr elemento, NoArvoreXml& no) {
    bool sotexto = elemento->children != nullptr;
    for (xmlNodePtr c = elemento->children; c; c = c->next)
        if (c->type != XML_TEXT_NODE && c->type != XML_CDATA_SECTION_NODE) sotexto = false;
    no.texto = nome(elemento);
    if (sotexto) {
        // xmlNodeGetContent returns a newly allocated string, so it has to go back through
        // xmlFree.
        xmlChar* t = xmlNodeGetContent(elemento);
        no.texto += "=" + QString::fromUtf8(reinterpret_cast<const char*>(t));
        xmlFree(t);
        return;
    }
    for (xmlNodePtr c = elemento->children; c; c = c->next) {
        if (c->type != XML_ELEMENT_NODE) continue;
        // The child is appended first and filled in place. The reference stays valid because the
        // recursion appends to the child's own list, not to this one.
        no.filhos.append(NoArvoreXml{});
        gerarno(c, no.filhos.last());
    }
}

} // namespace

bool gerararvorexml(const QByteArray& conteudo, NoArvoreXml& raiz, QString& erro) {
    xmlDocPtr doc = xmlReadMemory(conteudo.constData(), int(conteudo.size()), nullptr, nullptr,
                                  XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    // The parser can hand back a document without a root element, so the failure path may still
    // have one to free.
    if (!doc || !xmlDocGetRootElement(doc)) {
        const xmlError* e = xmlGetLastError();
        erro = "Arquivo XML Inválido" + (e && e->message ? ": " + QString::fromUtf8(e->message).trimmed() : QString());
        if (doc) xmlFreeDoc(doc);
        return false;
    }
    // Clears what an earlier call left in the caller's node; on failure the node is left
    // untouched.
    raiz = {};
    gerarno(xmlDocGetRootElement(doc), raiz);
    xmlFreeDoc(doc);
    return true;
}

namespace {

// Walks one folder in name order, entering each subfolder where its name falls. A link to a folder
// is not entered, which avoids endless loops, but it is offered to the filter like a file. The
// name rule for "." applies to subfolders, not to the starting folder.
template <class Aceita> void percorrer(const QString& pasta, const Aceita& aceita, QStringList& achados) {
    const QFileInfoList entradas =
        QDir(pasta).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
    for (const QFileInfo& e : entradas) {
        if (e.isDir() && !e.isSymLink()) {
            if (!e.fileName().contains(u'.')) percorrer(e.absoluteFilePath(), aceita, achados);
        } else if (aceita(e)) {
            achados << e.absoluteFilePath();
        }
    }
}

// Uses the same text-only test as gerarno. For valor "x", <a><b>X</b><c>x</c></a> counts 2: b and
// c match, a holds elements. The whole text is compared without trimming, and an empty element is
// not counted, even for an empty valor.
int contar(xmlNodePtr elemento, const QString& valor) {
    int n = 0;
    bool sotexto = elemento->children != nullptr;
    for (xmlNodePtr c = elemento->children; c; c = c->next) {
        if (c->type == XML_ELEMENT_NODE) {
            sotexto = false;
            n += contar(c, valor);
        } else if (c->type != XML_TEXT_NODE && c->type != XML_CDATA_SECTION_NODE) {
            sotexto = false;
        }
    }
    if (sotexto) {
        xmlChar* t = xmlNodeGetContent(elemento);
        if (QString::fromUtf8(reinterpret_cast<const char*>(t)).compare(valor, Qt::CaseInsensitive) == 0) ++n;
        xmlFree(t);
    }
    return n;
}

} // namespace

QStringList listararquivos(const QString& pasta, const QString& extensao) {
    QStringList r;
    // QFileInfo::suffix gives the part after the last dot without the dot, so ".xml" must become
    // "xml" before the comparison.
    const QString ext = extensao.startsWith(u'.') ? extensao.mid(1) : extensao;
    percorrer(pasta, [&](const QFileInfo& e) { return e.suffix().compare(ext, Qt::CaseInsensitive) == 0; }, r);
    return r;
}

QStringList localizararquivos(const QString& pasta, const QString& texto) {
    QStringList r;
    percorrer(pasta, [&](const QFileInfo& e) { return e.fileName().contains(texto, Qt::CaseSensitive); }, r);
    return r;
}

int elementoscomconteudo(const QByteArray& conteudo, const QString& valor) {
    xmlDocPtr doc = xmlReadMemory(conteudo.constData(), int(conteudo.size()), nullptr, nullptr,
                                  XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    if (!doc) return 0;
    const int n = xmlDocGetRootElement(doc) ? contar(xmlDocGetRootElement(doc), valor) : 0;
    xmlFreeDoc(doc);
    return n;
}
