/*
 * Fills a worker's document from a model by replacing marker words with that worker's data. The
 * extension decides the route: RTF text goes to its own filler, while DOCX and ODT packages are
 * read whole into memory, their text parts are parsed and edited paragraph by paragraph, and all
 * entries are zipped again. Data passes along as byte arrays and the model itself is only read.
 * Failures surface as OfficeMergeError, mostly naming the model, and the worker's copy is written
 * only after the whole fill has succeeded.
 */
#include "documents/admission/office_merge.h"

#include "frame/core/file_output.h"

#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <zip.h>

#include <list>
#include <memory>
#include <vector>

namespace {

[[noreturn]] void naoabriu(const QString& caminho) {
    throw OfficeMergeError("Não Foi Possível Abrir o Documento \"" + QFileInfo(caminho).fileName() + "\".");
}

// A table word with no field behind it yields an empty string, so the word is simply erased from
// the document.
QString valordo(const MarcadorDocumento& m, const DadosContrato& d) { return m.campo ? d.*(m.campo) : QString(); }

// Pairs a node owned by the parsed tree with a working copy of its text; it is valid only while
// that tree lives, and edits reach the tree only through gravar.
struct Trecho {
    xmlNodePtr no;
    QString texto;
};

// The text nodes of a paragraph in document order.
void coletar(xmlNodePtr no, bool docx, bool dentrodetexto, std::vector<Trecho>& trechos) {
    for (xmlNodePtr c = no->children; c; c = c->next) {
        if (c->type == XML_TEXT_NODE) {
            if (dentrodetexto) trechos.push_back({c, QString::fromUtf8(reinterpret_cast<const char*>(c->content))});
        } else if (c->type == XML_ELEMENT_NODE) {
            // In DOCX only text directly inside a "t" element counts, so indentation and field
            // codes stay out; the flag is worked out anew for each element. In ODT all text below
            // the paragraph counts.
            const bool t = docx ? xmlStrEqual(c->name, BAD_CAST "t") : true;
            coletar(c, docx, docx ? t : dentrodetexto, trechos);
        }
    }
}

void gravar(Trecho& t) {
    const QByteArray utf8 = t.texto.toUtf8();
    // The target is a text node, so the value goes in literally; characters such as & and < are
    // escaped when the tree is written out.
    xmlNodeSetContent(t.no, BAD_CAST utf8.constData());
}

// One pass over the paragraph's text: at each place the first word of the table that stands there is
// replaced (a longer word comes before a shorter one it begins with), its value goes where the word
// begins and the word's letters leave every node they stood in; a value put in is never searched again.
void substituir(std::vector<Trecho>& trechos, const DadosContrato& dados) {
    const auto& marcadores = marcadoresdocumento();
    qsizetype procurar = 0;
    for (;;) {
        // The joined text is rebuilt on every turn because the last replacement changed the
        // lengths; joining is also what finds a word split over several nodes.
        QString todo;
        for (const Trecho& t : trechos)
            todo += t.texto;
        qsizetype s = -1;
        const MarcadorDocumento* achado = nullptr;
        for (const MarcadorDocumento& m : marcadores) {
            const qsizetype i = todo.indexOf(QLatin1String(m.palavra), procurar, Qt::CaseInsensitive);
            // The strict comparison keeps the earlier table entry when two words start at the same
            // place, so the order of the table matters.
            if (i >= 0 && (s < 0 || i < s)) {
                s = i;
                achado = &m;
            }
        }
        if (!achado) return;
        const QString valor = valordo(*achado, dados);
        qsizetype restante = qsizetype(qstrlen(achado->palavra));
        qsizetype base = 0;
        bool posto = false;
        // With nodes "AB" and "CDE", the word "BCD" and the value "xy", s is 1: the first node
        // loses "B" and becomes "Axy", the second loses "CD" and becomes "E". The search then
        // resumes at 3, on the "E".
        for (Trecho& t : trechos) {
            // Taken before the node is edited, so base and s stay in the coordinates of the joined
            // text even after the value changes the node's length.
            const qsizetype fim = base + t.texto.size();
            if (restante > 0 && fim > s) {
                const qsizetype de = std::max<qsizetype>(s - base, 0);
                const qsizetype quantos = std::min(restante, t.texto.size() - de);
                t.texto.remove(de, quantos);
                if (!posto) {
                    t.texto.insert(de, valor);
                    posto = true;
                    // A word processor's run keeps the blanks at the ends of the value.
                    if (t.no->parent && t.no->parent->type == XML_ELEMENT_NODE && xmlStrEqual(t.no->parent->name, BAD_CAST "t"))
                        xmlSetProp(t.no->parent, BAD_CAST "xml:space", BAD_CAST "preserve");
                }
                restante -= quantos;
                gravar(t);
            }
            base = fim;
        }
        procurar = s + valor.size();
    }
}

void paragrafos(xmlNodePtr no, bool docx, const DadosContrato& dados) {
    for (xmlNodePtr c = no->children; c; c = c->next) {
        if (c->type != XML_ELEMENT_NODE) continue;
        const bool paragrafo =
            docx ? xmlStrEqual(c->name, BAD_CAST "p") : (xmlStrEqual(c->name, BAD_CAST "p") || xmlStrEqual(c->name, BAD_CAST "h"));
        // Other elements, such as tables and sections, are searched for paragraphs inside them. A
        // paragraph is not descended into again, since coletar already takes everything below it
        // as one text.
        if (!paragrafo) {
            paragrafos(c, docx, dados);
            continue;
        }
        std::vector<Trecho> trechos;
        coletar(c, docx, !docx, trechos);
        if (trechos.empty()) continue;
        substituir(trechos, dados);
    }
}

struct Entrada {
    QString nome;
    QByteArray dados;
};

std::vector<Entrada> lerpacote(const QString& caminho) {
    int erro = 0;
    zip_t* z = zip_open(QFile::encodeName(caminho).constData(), ZIP_RDONLY, &erro);
    if (!z) naoabriu(caminho);
    // Closes the archive on every exit, including the throws below; each entry's handle is
    // declared later and so is closed first.
    std::unique_ptr<zip_t, void (*)(zip_t*)> pacote(z, [](zip_t* p) { zip_discard(p); });
    std::vector<Entrada> entradas;
    const zip_int64_t n = zip_get_num_entries(z, 0);
    for (zip_int64_t i = 0; i < n; ++i) {
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(z, zip_uint64_t(i), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE) || !(st.valid & ZIP_STAT_NAME))
            naoabriu(caminho);
        // Checked on the declared size before the buffer is allocated; an entry of exactly 64 MiB
        // still passes.
        if (st.size > 64u * 1024 * 1024) naoabriu(caminho);
        std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> f(zip_fopen_index(z, zip_uint64_t(i), 0), zip_fclose);
        if (!f) naoabriu(caminho);
        QByteArray bytes(qsizetype(st.size), Qt::Uninitialized);
        zip_uint64_t lidos = 0;
        // A read may return fewer bytes than asked, so it repeats until the declared size is
        // reached; an early end or an error rejects the model.
        while (lidos < st.size) {
            const zip_int64_t r = zip_fread(f.get(), bytes.data() + lidos, st.size - lidos);
            if (r <= 0) naoabriu(caminho);
            lidos += zip_uint64_t(r);
        }
        entradas.push_back({QString::fromUtf8(st.name), bytes});
    }
    return entradas;
}

QByteArray escreverpacote(const std::vector<Entrada>& entradas, const QString& modelo) {
    QTemporaryDir pasta;
    if (!pasta.isValid()) naoabriu(modelo);
    const QString caminho = pasta.filePath("pacote.zip");
    int erro = 0;
    zip_t* z = zip_open(QFile::encodeName(caminho).constData(), ZIP_CREATE | ZIP_TRUNCATE, &erro);
    if (!z) naoabriu(modelo);
    for (const Entrada& e : entradas) {
        // The final 0 leaves the buffer with the caller: libzip reads it only at zip_close, so the
        // entries must stay alive and unchanged until then.
        zip_source_t* fonte = zip_source_buffer(z, e.dados.constData(), zip_uint64_t(e.dados.size()), 0);
        const zip_int64_t i = fonte ? zip_file_add(z, e.nome.toUtf8().constData(), fonte, ZIP_FL_ENC_UTF_8) : -1;
        if (i < 0) {
            // The archive takes over the source only when the add succeeds; after a failure it
            // must be freed here.
            if (fonte) zip_source_free(fonte);
            zip_discard(z);
            naoabriu(modelo);
        }
        // The office suite reads the package's kind from a first entry stored as it is.
        if (e.nome == "mimetype") zip_set_file_compression(z, zip_uint64_t(i), ZIP_CM_STORE, 0);
    }
    // A successful close frees the handle, a failed one leaves it open, hence the discard only in
    // this branch.
    if (zip_close(z) != 0) {
        zip_discard(z);
        naoabriu(modelo);
    }
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly)) naoabriu(modelo);
    return f.readAll();
}

// Names the entries whose text is filled; the others keep their content. In ODT, styles.xml is
// included because page headers and footers live there.
bool parteeditada(const QString& nome, bool docx) {
    if (docx)
        return nome == "word/document.xml" ||
               ((nome.startsWith("word/header") || nome.startsWith("word/footer")) && nome.endsWith(".xml"));
    return nome == "content.xml" || nome == "styles.xml";
}

} // namespace

QString tipodomodelooffice(const QString& caminho) {
    const QString ext = QFileInfo(caminho).suffix().toLower();
    if (ext == "doc") throw OfficeMergeError("Modelo .DOC Não Suportado, Grave-o Como .DOCX ou .ODT");
    if (ext == "docx" || ext == "odt" || ext == "rtf") return ext;
    throw OfficeMergeError("Modelo ." + ext.toUpper() + " Não Suportado, Use um Documento .DOCX, .ODT ou .RTF");
}

QByteArray preencherxmloffice(const QByteArray& xml, const DadosContrato& dados, bool docx) {
    xmlDocPtr doc = xmlReadMemory(xml.constData(), int(xml.size()), "parte.xml", nullptr,
                                  XML_PARSE_NONET);
    if (!doc) throw OfficeMergeError("Documento Inválido");
    std::unique_ptr<xmlDoc, void (*)(xmlDocPtr)> guarda(doc, xmlFreeDoc);
    if (xmlNodePtr raiz = xmlDocGetRootElement(doc)) paragrafos(raiz, docx, dados);
    xmlChar* saida = nullptr;
    int tamanho = 0;
    xmlDocDumpMemoryEnc(doc, &saida, &tamanho, "UTF-8");
    // The bytes are copied because the dumped buffer belongs to libxml2 and is freed next.
    QByteArray bytes(reinterpret_cast<const char*>(saida), tamanho);
    xmlFree(saida);
    return bytes;
}

QByteArray preencherdocumentooffice(const QString& modelo, const DadosContrato& dados) {
    const QString tipo = tipodomodelooffice(modelo);
    if (tipo == "rtf") {
        QFile f(modelo);
        if (!f.open(QIODevice::ReadOnly)) naoabriu(modelo);
        return preenchertextortf(f.readAll(), dados);
    }
    const bool docx = tipo == "docx";
    std::vector<Entrada> entradas = lerpacote(modelo);
    bool principal = false;
    for (Entrada& e : entradas)
        if (parteeditada(e.nome, docx)) {
            principal = principal || e.nome == (docx ? "word/document.xml" : "content.xml");
            try {
                e.dados = preencherxmloffice(e.dados, dados, docx);
            } catch (const OfficeMergeError&) {
                // The parser's general message is replaced by the one that names the model.
                naoabriu(modelo);
            }
        }
    // A zip without its main part is refused, even if headers or styles were filled.
    if (!principal) naoabriu(modelo);
    return escreverpacote(entradas, modelo);
}

// Model "contrato.v2.docx", company 3 and worker 45 give "documentos/3/contrato.v2_45.docx" under
// the application's data folder; the same three inputs lead to the same path again.
QString copiadotrabalhador(const QString& modelo, int empresa, int codigo) {
    const QFileInfo m(modelo);
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/documentos/" +
           QString::number(empresa) + "/" + m.completeBaseName() + "_" + QString::number(codigo) + "." + m.suffix();
}

QString gravarcopiadotrabalhador(const QString& modelo, int empresa, const DadosContrato& dados) {
    const QByteArray bytes = preencherdocumentooffice(modelo, dados);
    const QString copia = copiadotrabalhador(modelo, empresa, dados.codigo);
    gravararquivo(copia, bytes);
    return copia;
}
