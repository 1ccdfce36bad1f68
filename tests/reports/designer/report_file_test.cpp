// Design pages and the design file: the bytes of the header, a design read back whole with its bindings
// restored by name, the refusals of a damaged file (the open design stays), and a failed write that
// leaves the file it would replace as it was.
#include "frame/core/file_output.h"
#include "reports/designer/report_file.h"
#include "tests/support/full_disk.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Sets the names of a binding and leaves the references empty, so a reference found after reading
// was made by the reader. The element's kind is not set either, only the class name.
DesignControl control(const QString& className, const QString& source, const QString& field) {
    DesignControl c;
    c.className = className;
    c.name = className + field;
    c.element.rect = QRectF(10, 5, 120, 17);
    c.element.text = "Legenda";
    c.StrDataSource = source;
    c.StrDataField = field;
    return c;
}

// Takes the controls by value and moves them in, so a temporary list is not copied a second time.
DesignBand band(const QString& className, std::vector<DesignControl> controls = {}) {
    DesignBand b;
    b.className = className;
    b.name = className + "1";
    b.controls = std::move(controls);
    return b;
}

// Three pages and two data sources: workers, and their dependants linked to them.
ReportDesign threePages() {
    ReportDesign design;
    design.addQuery("FUNC", "SELECT FUNCOD, FUNNOM, FUNSAL FROM FUN WHERE FUNEMP = # ");
    design.addQuery("DEPE", "SELECT DEPNOM FROM DEP WHERE DEPFUN = :FUNCOD", "LNK_FUNC");
    DesignReport& first = criarpagina(design);
    first.StrDataSource = "LNK_FUNC";
    // Report2 does not exist yet. Chains are held by name, so the order in which the pages are
    // made does not matter.
    first.StrNextReport = "Report2";
    first.paperSize = QPageSize::A3;
    first.landscape = true;
    // Three cases of binding side by side: a label with no source, a text on a source that exists,
    // and a text on LNK_SUMIDA, which the design does not have.
    first.bands.push_back(band(designclass::band, {control(designclass::label, "", ""),
                                                   control(designclass::dataText, "LNK_FUNC", "FUNNOM"),
                                                   control(designclass::dataText, "LNK_SUMIDA", "FUNSAL")}));
    first.bands.push_back(band(designclass::group));
    first.bands.back().StrDataField = "FUNCOD";
    DesignControl angled = control(designclass::angleLabel, "", "");
    angled.element.text = "Legenda em Ângulo";
    angled.angle = 45;
    DesignControl picture = control(designclass::image, "", "");
    picture.element.image = QImage(3, 2, QImage::Format_ARGB32);
    picture.element.image.fill(QColor(200, 10, 10));
    DesignControl page = control(designclass::systemInfo, "", "");
    page.element.info = SystemInfoKind::LastPageNumber;
    page.element.text = "Pag # de #";
    first.bands.push_back(band(designclass::detailGrid, {angled, picture, page}));
    DesignReport& second = criarpagina(design);
    second.bands.push_back(band(designclass::subDetail, {control(designclass::dataMemo, "LNK_DEPE", "DEPNOM")}));
    second.bands.back().StrDataSource = "LNK_DEPE";
    // A page with no bands, so that an empty report is written and read between the pages and the
    // sources.
    criarpagina(design);
    return design;
}

// The file is closed, and its buffer written out, when it goes out of scope on return; the caller
// may read the path at once.
QString writeTo(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes) {
    const QString path = dir.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
}

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

TEST(DesignPages, NewPagesAreNamedByPositionAndTheLastIsActive) {
    ReportDesign design;
    criarpagina(design);
    // Cleared so that the flag found below comes from making the second page.
    design.relatorioalterado = false;
    DesignReport& second = criarpagina(design);
    EXPECT_EQ(second.name, "Report2");
    EXPECT_EQ(design.arquivorelatorio, "Report2");
    EXPECT_EQ(design.activeReport(), &second);
    EXPECT_TRUE(design.relatorioalterado);
    EXPECT_TRUE(second.StrDataSource.isEmpty());
    EXPECT_TRUE(second.StrNextReport.isEmpty());

    criarpagina(design);
    // The reference to the second page is still good after a third was added, since the design
    // holds its pages by pointer. Making the third had activated it, so the second is activated
    // again and drops out of the list.
    ativarpagina(design, second);
    EXPECT_EQ(listarproximos(design), QStringList({"Nenhum", "Report1", "Report3"}));
    // The page behind the reference is gone from here on and it must not be used again. Numbering
    // restarts: the page made next is alone and active, so the list has no other page to offer.
    limparpaginas(design);
    EXPECT_TRUE(design.pages.empty());
    EXPECT_EQ(design.activeReport(), nullptr);
    criarpagina(design);
    EXPECT_EQ(listarproximos(design), QStringList({"Nenhum"}));
}

// Page 2 of four goes. Old Report3 becomes Report2 and old Report4 becomes Report3, and the chains
// are rewritten to match: the first page's "Report3" turns into "Report2". The last page pointed
// at the deleted one; its chain must be emptied, or the old name "Report2" would now lead to a
// different page.
TEST(DesignPages, FreeingAPageRenamesTheOthersToTheirPositionsAndTheChainsFollow) {
    ReportDesign design;
    for (int i = 0; i < 4; ++i)
        criarpagina(design);
    design.pages[0]->StrNextReport = "Report3";
    design.pages[2]->StrNextReport = "Report4";
    design.pages[3]->StrNextReport = "Report2"; // chained to the page that goes
    // Turns the names into live pointers once they are all set, so the deletion has real
    // references to correct and one to clear.
    for (const auto& page : design.pages)
        ligarfontes(design, *page);
    // Kept to show that the page itself moves up a place and is not replaced by a copy.
    const DesignReport* third = design.pages[2].get();
    design.relatorioalterado = false;

    // The page number counts from one: 2 is pages[1].
    excluirpagina(design, 2);
    ASSERT_EQ(design.pages.size(), 3u);
    EXPECT_EQ(design.pages[1].get(), third);
    EXPECT_EQ(third->name, "Report2");
    EXPECT_EQ(design.pages[2]->name, "Report3");
    EXPECT_EQ(design.pages[0]->StrNextReport, "Report2");
    EXPECT_EQ(design.pages[0]->nextReport, third);
    EXPECT_EQ(third->StrNextReport, "Report3");
    EXPECT_TRUE(design.pages[2]->StrNextReport.isEmpty());
    EXPECT_EQ(design.pages[2]->nextReport, nullptr);
    EXPECT_EQ(design.activeReport(), third);
    EXPECT_TRUE(design.relatorioalterado);
    // Three pages are left, so the new one is the fourth. This holds because the others were
    // renamed; with the old names kept, Report4 would exist twice.
    EXPECT_EQ(criarpagina(design).name, "Report4"); // no name repeated

    // Read back, the chains are the same.
    const ReportDesign read = designFromBytes(designBytes(design));
    EXPECT_EQ(read.pages[0]->nextReport, read.pages[1].get());
    EXPECT_EQ(read.pages[1]->nextReport, read.pages[2].get());
    EXPECT_EQ(read.pages[2]->nextReport, nullptr);

    excluirpagina(design, 4);
    // The index counts from zero: the fourth page was active and has gone, so the new last page,
    // index 2, takes over.
    EXPECT_EQ(design.activePage, 2);
}

TEST(DesignPages, The256thPageIsRefusedForTheFileCountsPagesInOneByte) {
    ReportDesign design;
    for (int i = 0; i < maximoPaginas; ++i)
        criarpagina(design);
    EXPECT_EQ(design.pages.back()->name, "Report255");
    // Byte 4, after the four of the signature, is the page count. The cast matters: where char is
    // signed the stored byte reads as -1 and would not equal the int 255.
    EXPECT_EQ(designBytes(design)[4], char(0xFF));
    // The refusal comes before anything is added, as the size below shows; a 256th page would make
    // the one-byte count wrap to 0.
    EXPECT_THROW(criarpagina(design), ReportFileError);
    EXPECT_EQ(design.pages.size(), 255u);
}

// The file stores sources and queries from last to first, so this order is also what a reader has
// to bring back.
TEST(DesignPages, ListsOfferTheSourcesAndQueriesInTheOrderTheyWereMade) {
    const ReportDesign design = threePages();
    EXPECT_EQ(listarfontes(design), QStringList({"Nenhum", "LNK_FUNC", "LNK_DEPE"}));
    EXPECT_EQ(listarconsultas(design), QStringList({"FUNC", "DEPE"}));
}

TEST(ReportFile, OnePageWithoutSourcesIsTheSignatureTheCountAndTheReport) {
    ReportDesign design;
    criarpagina(design);
    const QByteArray bytes = designBytes(design);
    // B5 07 00 00 = 1973; 01 page; then the report's stream, which names its class first.
    EXPECT_EQ(bytes.left(5), QByteArray::fromHex("b507000001"));
    // A class name is written as a length byte and its letters: 7 and "TReport", eight bytes from
    // offset 5 to 12.
    EXPECT_EQ(bytes.mid(5, 8), QByteArray("\x07TReport"));
    // The length of the report's settings, four bytes with the lowest first. quint8 stops a byte
    // of 0x80 or more from being extended with its sign, and the top byte is widened to quint32 so
    // that the shift by 24 cannot reach an int's sign bit.
    const quint32 settings = quint8(bytes[13]) | quint8(bytes[14]) << 8 | quint8(bytes[15]) << 16 |
                             quint32(quint8(bytes[16])) << 24;
    // 5 for the header, 8 for the class name and 4 for the length make 17. Without sources or
    // queries nothing follows, not even a zero count.
    EXPECT_EQ(bytes.size(), 17 + qsizetype(settings)); // nothing after the one report

    const ReportDesign read = designFromBytes(bytes);
    ASSERT_EQ(read.pages.size(), 1u);
    EXPECT_EQ(read.pages[0]->name, "Report1");
    EXPECT_EQ(read.activePage, 0);
    EXPECT_EQ(designBytes(read), bytes);
}

TEST(ReportFile, ThreePagesAndTwoSourcesReadBackWithTheirBindings) {
    QTemporaryDir dir;
    ReportDesign design = threePages();
    const QString path = dir.filePath("folha.mkr2");
    gravararquivorelatorio(path, design);
    // Making the pages had set the flag; a successful save clears it.
    EXPECT_FALSE(design.relatorioalterado);
    const QByteArray bytes = fileBytes(path);
    EXPECT_EQ(bytes.left(5), QByteArray::fromHex("b507000003"));
    // After the three reports, the sources then the queries, each from the last made to the first.
    const qsizetype lnkDepe = bytes.indexOf("\x0bTDataSource");
    ASSERT_GT(lnkDepe, 0);
    // Names are stored with two bytes to a letter, low byte first. The length 15 is given because
    // the literal holds zeros and would otherwise end after the "L": eight letters of two bytes,
    // less the final zero.
    EXPECT_LT(bytes.indexOf(QByteArray("L\0N\0K\0_\0D\0E\0P\0E", 15), lnkDepe),
              bytes.indexOf(QByteArray("L\0N\0K\0_\0F\0U\0N\0C", 15), lnkDepe));
    // The last source comes before the first query. The byte before each name is its length: 11
    // for TDataSource, 15 for TZReadOnlyQuery.
    EXPECT_LT(bytes.lastIndexOf("\x0bTDataSource"), bytes.indexOf("\x0fTZReadOnlyQuery"));

    ReportDesign read;
    criarpagina(read); // the design open before is replaced
    lerarquivorelatorio(path, read);
    EXPECT_EQ(read.arquivorelatorio, path);
    EXPECT_FALSE(read.relatorioalterado);
    ASSERT_EQ(read.pages.size(), 3u);
    for (int n = 1; n <= 3; ++n)
        EXPECT_EQ(read.pages[n - 1]->name, "Report" + QString::number(n));
    // The design was saved with its third page active; the active page is not kept and reading
    // starts at the first.
    EXPECT_EQ(read.activePage, 0);
    EXPECT_EQ(listarfontes(read), QStringList({"Nenhum", "LNK_FUNC", "LNK_DEPE"}));
    for (const auto& source : read.dataSources) {
        // The source must be tied again to its query even though the queries come later in the
        // file, so the links can be made only after both are read.
        ASSERT_NE(source->dataset, nullptr);
        EXPECT_EQ("LNK_" + source->dataset->name, source->name);
        EXPECT_FALSE(source->autoEdit);
    }
    // The SQL comes back exactly, down to the space after "#".
    EXPECT_EQ(read.queryNamed("FUNC")->sql, "SELECT FUNCOD, FUNNOM, FUNSAL FROM FUN WHERE FUNEMP = # ");
    EXPECT_EQ(read.queryNamed("FUNC")->masterSource, nullptr);
    // Compared with the source of the design that was read: the reference must lead to its own
    // objects, not to those of the design that was saved.
    EXPECT_EQ(read.queryNamed("DEPE")->masterSource, read.dataSourceNamed("LNK_FUNC"));

    const DesignReport& first = *read.pages[0];
    EXPECT_EQ(first.dataSource, read.dataSourceNamed("LNK_FUNC"));
    EXPECT_EQ(first.nextReport, read.pages[1].get());
    EXPECT_EQ(first.paperSize, QPageSize::A3);
    EXPECT_TRUE(first.landscape);
    const auto& controls = first.bands[0].controls;
    ASSERT_EQ(controls.size(), 3u);
    EXPECT_EQ(controls[0].className, designclass::label);
    EXPECT_EQ(controls[0].element.text, "Legenda");
    EXPECT_EQ(controls[0].element.rect, QRectF(10, 5, 120, 17));
    EXPECT_EQ(controls[1].dataSource, read.dataSourceNamed("LNK_FUNC"));
    EXPECT_EQ(controls[1].dataField, "FUNNOM");
    // Binding fills the element's column as well as dataField, both from the one stored name.
    EXPECT_EQ(controls[1].element.column, "FUNNOM");
    EXPECT_EQ(controls[2].StrDataSource, "LNK_SUMIDA"); // a source the design does not have: left unbound
    EXPECT_EQ(controls[2].dataSource, nullptr);
    EXPECT_TRUE(controls[2].dataField.isEmpty());
    EXPECT_EQ(first.bands[1].className, designclass::group);
    // The group's stored field name is carried over to dataFields, which the helper left unset.
    EXPECT_EQ(first.bands[1].dataFields, "FUNCOD");

    const auto& others = first.bands[2].controls;
    EXPECT_EQ(first.bands[2].className, designclass::detailGrid);
    EXPECT_EQ(others[0].element.text, "Legenda em Ângulo");
    EXPECT_EQ(others[0].angle, 45);
    // The last pixel of the 3 x 2 picture, so its size and the whole of its data must have
    // survived.
    EXPECT_EQ(others[1].element.image.pixelColor(2, 1), QColor(200, 10, 10));
    // The kind was not set before saving; reading gives it from the class name.
    EXPECT_EQ(others[2].element.kind, ElementKind::SystemInfo);
    EXPECT_EQ(others[2].element.info, SystemInfoKind::LastPageNumber);

    const DesignBand& subDetail = read.pages[1]->bands[0];
    EXPECT_EQ(subDetail.dataSource, read.dataSourceNamed("LNK_DEPE"));
    EXPECT_EQ(subDetail.controls[0].dataSource, nullptr); // a memo binds when its dialog opens
    EXPECT_EQ(subDetail.controls[0].StrDataField, "DEPNOM");
    EXPECT_EQ(read.pages[1]->nextReport, nullptr);

    // This also covers what could not be resolved: LNK_SUMIDA must be written back as it was, and
    // the sources must be reversed again into the same order.
    EXPECT_EQ(designBytes(read), bytes); // read and written again, byte for byte
}

// What the property dialogs set travels in the file: borders, backgrounds, the report's title and
// numbering, the grid's columns, a title band, the ten system-information kinds and the averages.
TEST(ReportFile, ThePropertyDialogsSettingsReadBack) {
    ReportDesign design = threePages();
    DesignReport& first = *design.pages[0];
    first.title = "FICHA";
    first.showProgress = false;
    first.firstPageNumber = 7;
    // The four sides alternate between on and off, so two neighbouring sides exchanged in the file
    // would be noticed.
    first.borders = {true, false, true, false, QColor(10, 20, 30), 4};
    first.background.picture = QImage(4, 4, QImage::Format_ARGB32);
    first.background.picture.fill(Qt::blue);
    first.background.arrange = ArranjoDoFundo::SideBySide;
    first.background.direction = DirecaoDoDegrade::Vertical;
    // A reference into the vector of bands: adding a band after this would leave it dangling, so
    // the bands are all in place before.
    DesignBand& grid = first.bands[2];
    // A new band has one column and no spacing; values other than these are needed, as a lost
    // setting would read back as the default.
    grid.colCount = 3;
    // 2.5, like the angle 22.5 below, is exact in binary, which is why the results can be compared
    // with plain equality.
    grid.colSpacing = 2.5;
    grid.inRows = true;
    grid.pageBreakBefore = true;
    grid.background.granularity = 40;
    first.bands[0].kind = BandKind::Title;
    DesignControl& angled = grid.controls[0];
    angled.angle = 22.5;
    angled.angleBorders = true;
    angled.transparent = false;
    angled.background = QColor(200, 200, 0);
    grid.controls[2].element.info = SystemInfoKind::PageOfPages;
    first.bands[0].controls[1].element.aggregate = Aggregate::Maximum;

    const ReportDesign read = designFromBytes(designBytes(design));
    const DesignReport& r = *read.pages[0];
    EXPECT_EQ(r.title, "FICHA");
    EXPECT_FALSE(r.showProgress);
    EXPECT_EQ(r.firstPageNumber, 7);
    // Compares the sides, the colour and the width in one step.
    EXPECT_EQ(r.borders, first.borders);
    EXPECT_EQ(r.background.picture.size(), QSize(4, 4));
    EXPECT_EQ(r.background.arrange, ArranjoDoFundo::SideBySide);
    EXPECT_EQ(r.background.direction, DirecaoDoDegrade::Vertical);
    EXPECT_EQ(r.bands[0].kind, BandKind::Title);
    const DesignBand& g = r.bands[2];
    EXPECT_EQ(g.colCount, 3);
    EXPECT_EQ(g.colSpacing, 2.5);
    EXPECT_TRUE(g.inRows);
    EXPECT_TRUE(g.pageBreakBefore);
    EXPECT_EQ(g.background.granularity, 40);
    EXPECT_EQ(g.controls[0].angle, 22.5);
    EXPECT_TRUE(g.controls[0].angleBorders);
    EXPECT_FALSE(g.controls[0].transparent);
    EXPECT_EQ(g.controls[0].background, QColor(200, 200, 0));
    EXPECT_EQ(g.controls[2].element.info, SystemInfoKind::PageOfPages);
    EXPECT_EQ(r.bands[0].controls[1].element.aggregate, Aggregate::Maximum);
}

TEST(ReportFile, ANextReportChainsToThePageItNames) {
    ReportDesign design;
    for (int i = 0; i < 12; ++i)
        criarpagina(design);
    // A name of two digits: it must be matched whole, as its first seven characters are "Report1",
    // the name of another page.
    design.pages[0]->StrNextReport = "Report12";
    design.pages[1]->StrNextReport = "Report13"; // no such page
    const ReportDesign read = designFromBytes(designBytes(design));
    EXPECT_EQ(read.pages[0]->nextReport, read.pages[11].get());
    EXPECT_EQ(read.pages[1]->nextReport, nullptr);
}

TEST(ReportFile, TheSignatureIsNotExamined) {
    ReportDesign design;
    criarpagina(design);
    QByteArray bytes = designBytes(design);
    // Replaces the four signature bytes and leaves the page count in byte 4, so the rest reads as
    // before.
    bytes.replace(0, 4, "ABCD");
    EXPECT_EQ(designFromBytes(bytes).pages.size(), 1u);
}

TEST(ReportFile, AFileWithoutPagesGivesAnEmptyDesign) {
    // The signature and a count of zero are a complete file; five bytes are enough.
    const ReportDesign read = designFromBytes(QByteArray::fromHex("b507000000"));
    EXPECT_TRUE(read.pages.empty());
    EXPECT_EQ(read.activeReport(), nullptr);
}

// Changes the first occurrence, in a copy of the bytes. The names passed in carry their length
// byte, so the altered stream is still well formed and the reader fails on the class, not on a
// wrong length: "\x0bTDataSource" may become the shorter "\x08TRLLabel".
QByteArray withClassRenamed(QByteArray bytes, const QByteArray& from, const QByteArray& to) {
    const qsizetype at = bytes.indexOf(from);
    EXPECT_GE(at, 0);
    return bytes.replace(at, from.size(), to);
}

TEST(ReportFile, ADamagedFileIsRefusedAndTheOpenDesignStays) {
    ReportDesign saved = threePages();
    const QByteArray good = designBytes(saved);
    // Where the pages end and the sources begin. The cut 20 bytes further on falls past the 12
    // bytes of the class name, inside the source itself.
    const qsizetype firstSource = good.indexOf("\x0bTDataSource");
    struct Case {
        const char* what;
        QByteArray bytes;
        QString why;
    };
    // As the signature is not examined, a file of another kind is caught by its contents. In the
    // PDF case byte 4, "-", is taken as 45 pages and the next, "1", as a class name of 49 letters;
    // 29 bytes are left, so the end comes too soon. With the count raised to 4, the reader meets a
    // source where the fourth report should be.
    const std::vector<Case> cases{
        {"empty", {}, "fim inesperado"},
        {"header only in part", good.left(4), "fim inesperado"},
        {"a page short", good.left(5).replace(4, 1, "\x04") + good.mid(5), "a página 4 não traz um relatório"},
        {"cut inside the first report", good.left(30), "fim inesperado"},
        {"cut inside a source", good.left(firstSource + 20), "fim inesperado"},
        {"cut one byte short", good.left(good.size() - 1), "fim inesperado"},
        {"a byte too many", good + QByteArray(1, '\0'), "fim inesperado"},
        {"unregistered class", withClassRenamed(good, "\x07TReport", "\x07TPessoa"), "classe desconhecida \"TPessoa\""},
        {"a band where a report goes", withClassRenamed(good, "\x07TReport", "\x07TRLBand"), "a página 1 não traz um relatório"},
        {"a report among the sources", withClassRenamed(good, "\x0bTDataSource", "\x08TRLLabel"), "componente \"TRLLabel\" fora de lugar"},
        {"a file of another kind", QByteArray("%PDF-1.4\n%\xe2\xe3\xcf\xd3\n1 0 obj\n<<>>\nendobj\n"), "fim inesperado"},
    };
    QTemporaryDir dir;
    for (const Case& c : cases) {
        // Names the case in a failure, since they all run through the same lines.
        SCOPED_TRACE(c.what);
        ReportDesign open;
        // The open design gets a source name, a query and a set flag of its own, so that a partial
        // replacement would show in one of the checks after the refusal.
        criarpagina(open).StrDataSource = "LNK_ABERTO";
        open.addQuery("ABERTO", "SELECT 1 FROM RDB$DATABASE");
        open.relatorioalterado = true;
        const QString path = writeTo(dir, "danificado.mkr2", c.bytes);
        try {
            lerarquivorelatorio(path, open);
            // Records the failure without leaving the loop, so the state of the open design is
            // still checked.
            ADD_FAILURE() << "read";
        } catch (const ReportFileError& e) {
            EXPECT_EQ(e.message(),
                      "O arquivo de relatório está danificado ou não é um relatório (" + c.why + ").");
        }
        // Nothing of the open design may change until the whole file has been accepted. The file
        // cut one byte short fails at its very end, with three pages already read, and still
        // leaves this one page.
        ASSERT_EQ(open.pages.size(), 1u);
        EXPECT_EQ(open.pages[0]->StrDataSource, "LNK_ABERTO");
        EXPECT_EQ(listarconsultas(open), QStringList({"ABERTO"}));
        EXPECT_EQ(open.arquivorelatorio, "Report1");
        EXPECT_TRUE(open.relatorioalterado);
    }
}

TEST(ReportFile, AMissingFileIsRefusedWithItsName) {
    QTemporaryDir dir;
    ReportDesign design;
    try {
        lerarquivorelatorio(dir.filePath("nenhum.mkr2"), design);
        FAIL() << "no error";
    } catch (const ReportFileError& e) {
        // The message carries the path, which lies in a temporary folder and differs from run to
        // run, so its start and the file name are compared instead of the whole.
        EXPECT_TRUE(e.message().startsWith("Não foi possível abrir o arquivo de relatório "));
        EXPECT_TRUE(e.message().contains("nenhum.mkr2"));
    }
}

TEST(ReportFile, AFailedWriteLeavesTheFileItWouldReplace) {
    QTemporaryDir dir;
    ReportDesign design = threePages();
    const QString path = writeTo(dir, "folha.mkr2", "anterior");
    {
        // The block ends the full disk before the folder is examined below.
        FullDisk disk(64);
        EXPECT_THROW(gravararquivorelatorio(path, design), FileOutputError);
    }
    EXPECT_EQ(fileBytes(path), "anterior");
    // The old file is the only one in the folder: the failed write leaves no partial file beside
    // it.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"folha.mkr2"}));
    // The flag stays set, as the changes were not saved.
    EXPECT_TRUE(design.relatorioalterado);
}

// Descriptions are turned into papers and back. What is not known becomes A4 in both directions,
// so Letter does not survive the trip. A10 is tried because a match on the first two characters
// would take it for A1.
TEST(ReportFile, PaperDescriptions) {
    EXPECT_EQ(papelparaindice("A0 841 x 1189 mm"), QPageSize::A0);
    EXPECT_EQ(papelparaindice("A10 26 x 37 mm"), QPageSize::A10);
    EXPECT_EQ(papelparaindice("B2 500 x 707 mm"), QPageSize::B2);
    EXPECT_EQ(papelparaindice("Letter"), QPageSize::A4);
    EXPECT_EQ(indiceparapapel(QPageSize::B0), "B0 1000 x 1414 mm");
    EXPECT_EQ(indiceparapapel(QPageSize::A5), "A5 148 x 210 mm");
    EXPECT_EQ(indiceparapapel(QPageSize::Letter), "A4 210 x 297 mm");
}

} // namespace
