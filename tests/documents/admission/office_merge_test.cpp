// The office merge on packages built here: a .docx whose placeholder the word processor split over two
// runs, an .odt with spans, an .rtf; values with XML's special characters; the refused .doc.
#include "documents/admission/office_merge.h"
#include "tests/documents/office_packages.h"

#include <QFile>
#include <QTemporaryDir>

#include <libxml/parser.h>

#include <gtest/gtest.h>

namespace {

// Builds small packages in a temporary folder, fills them with values and reads single entries
// back, comparing the exact XML text. Each merged body is first parsed by libxml2, so a value
// written without escaping fails there before any text is compared. The other tests cover the
// errors thrown for a refused extension and an unreadable package, and the path given to each
// worker's copy.
bool bemformado(const QByteArray& xml) {
    xmlDocPtr d = xmlReadMemory(xml.constData(), int(xml.size()), "x.xml", nullptr, XML_PARSE_NONET);
    if (d) xmlFreeDoc(d);
    return d != nullptr;
}

// The first paragraph reads "Nome: trfun, cargo TRCARATU (trcar)*" over three runs: trfun starts
// in the plain run and ends in the bold one. TRCARATU begins with the letters of trcar, so
// replacing the shorter word first, whatever its case, would leave a stray "ATU" behind.
const QByteArray documentoxml =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
    "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"><w:body>"
    "<w:p><w:r><w:t>Nome: tr</w:t></w:r><w:r><w:rPr><w:b/></w:rPr><w:t>fun</w:t></w:r><w:r><w:t>, cargo "
    "TRCARATU (trcar)*</w:t></w:r></w:p>"
    "<w:p><w:r><w:t>Empresa tremp</w:t></w:r></w:p></w:body></w:document>";

TEST(OfficeMerge, ADocxPlaceholderSplitOverRunsIsFilledAndTheValueEscaped) {
    QTemporaryDir pasta;
    const QString modelo = pacote(pasta, "modelo.docx",
                                  {{"[Content_Types].xml", "<?xml version=\"1.0\"?><Types/>"},
                                   {"word/document.xml", documentoxml},
                                   {"word/header1.xml", "<?xml version=\"1.0\"?><w:hdr xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"><w:p><w:r><w:t>trfun</w:t></w:r></w:p></w:hdr>"}});
    DadosContrato d;
    d.nfuncionario = "ANA";
    // The two job titles differ so that a swap between TRCARATU and trcar shows up in the result.
    d.ncargoatu = "GERENTE";
    d.ncargo = "AUXILIAR";
    d.nempresa = "A & B <C>";
    const QByteArray saida = preencherdocumentooffice(modelo, d);
    const QByteArray xml = parte(saida, "word/document.xml");
    ASSERT_TRUE(bemformado(xml));
    // The whole value lands in the run where the placeholder began. The second form also accepts
    // attributes on the w:t tag.
    EXPECT_TRUE(xml.contains("<w:t>Nome: ANA</w:t>") || xml.contains("Nome: ANA</w:t>")) << xml.constData();
    // The asterisk that followed the closing bracket in the model is gone from the output.
    EXPECT_TRUE(xml.contains(", cargo GERENTE (AUXILIAR)</w:t>")) << xml.constData();
    EXPECT_TRUE(xml.contains("Empresa A &amp; B &lt;C&gt;</w:t>")) << xml.constData();
    // The second run held only the tail of trfun, which must be removed and not left after the
    // name.
    EXPECT_FALSE(xml.contains("fun</w:t>"));
    EXPECT_TRUE(parte(saida, "word/header1.xml").contains(">ANA</w:t>"));
    // An entry without placeholders must come back unchanged, byte for byte.
    EXPECT_EQ(parte(saida, "[Content_Types].xml"), "<?xml version=\"1.0\"?><Types/>");
}

TEST(OfficeMerge, AnOdtModelTheSame) {
    QTemporaryDir pasta;
    const QString modelo = pacote(
        pasta, "modelo.odt",
        {{"mimetype", "application/vnd.oasis.opendocument.text"},
         {"content.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><office:document-content "
                         "xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
                         "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\"><office:body><office:text>"
                         "<text:p>Eu, <text:span>tr</text:span>fun, da tremp</text:p></office:text></office:body>"
                         "</office:document-content>"}});
    DadosContrato d;
    d.nfuncionario = "JOÃO";
    d.nempresa = "A & B <C>";
    const QByteArray saida = preencherdocumentooffice(modelo, d);
    const QByteArray xml = parte(saida, "content.xml");
    ASSERT_TRUE(bemformado(xml));
    // The placeholder starts inside the span and ends in the paragraph's own text. The value stays
    // inside the span, the tail "fun" goes, and the text after it, ", da ", is kept.
    EXPECT_TRUE(xml.contains("Eu, <text:span>JOÃO</text:span>, da A &amp; B &lt;C&gt;</text:p>")) << xml.constData();
    EXPECT_EQ(parte(saida, "mimetype"), "application/vnd.oasis.opendocument.text");
}

TEST(OfficeMerge, ADocIsRefusedAndABrokenPackageNamed) {
    QTemporaryDir pasta;
    try {
        // The test creates no file at this path, so the refusal has to come from the name, here
        // with its extension in capitals.
        tipodomodelooffice("/x/CONTRATO.DOC");
        FAIL();
    } catch (const OfficeMergeError& e) {
        EXPECT_EQ(e.message(), "Modelo .DOC Não Suportado, Grave-o Como .DOCX ou .ODT");
    }
    QFile f(pasta.filePath("quebrado.docx"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("não é um pacote");
    // Closing flushes the bytes to disk before the merge opens the file.
    f.close();
    try {
        preencherdocumentooffice(f.fileName(), DadosContrato());
        FAIL();
    } catch (const OfficeMergeError& e) {
        // The message carries the file name without its folder.
        EXPECT_EQ(e.message(), "Não Foi Possível Abrir o Documento \"quebrado.docx\".");
    }
}

TEST(OfficeMerge, EachWorkerHasHisOwnCopy) {
    EXPECT_NE(copiadotrabalhador("/m/CONTRATO.docx", 1, 7), copiadotrabalhador("/m/CONTRATO.docx", 1, 8));
    // The second argument becomes the folder under documentos and the third the suffix of the file
    // name, so 1 and 7 give 1/CONTRATO_7.docx.
    EXPECT_TRUE(copiadotrabalhador("/m/CONTRATO.docx", 1, 7).endsWith("/documentos/1/CONTRATO_7.docx"));
}

} // namespace
