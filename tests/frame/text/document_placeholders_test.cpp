/*
 * Checks how the placeholder words of a contract model are replaced by the fields of a
 * DadosContrato, in plain lines through preenchertexto and in rich text through preenchertextortf.
 * The words come from marcadoresdocumento, whose order matters because one word can be the
 * beginning of another. A record with a different text in each field shows when a word is tied to
 * the wrong one. The rich-text result is compared byte by byte and then read back with readRtf, to
 * see that it prints as typed.
 */
#include "frame/text/document_placeholders.h"
#include "frame/text/rtf_document.h"
#include "tests/support/qt_printers.h"

#include <gtest/gtest.h>

#include <QTextDocument>

#include <ostream>

namespace {

// Since preenchertexto changes a list of lines in place, the model is split and joined again
// around it. An empty model becomes one empty line here, not an empty list, so that case has a
// check of its own further down.
QString preenchido(const QString& modelo, const DadosContrato& d) {
    QStringList linhas = modelo.split(u'\n');
    preenchertexto(linhas, d);
    return linhas.join(u'\n');
}

// Every field distinct and easy to recognise: its own name in capitals between brackets.
DadosContrato dadosdistintos() {
    // A new field needs its own text here. Left unset it would be empty, and its word could not be
    // told from "*" and "vdom", which give nothing.
    DadosContrato d;
    d.nempresa = "<NEMPRESA>";
    d.ncidade = "<NCIDADE>";
    d.endereco = "<ENDERECO>";
    d.ncgc = "<NCGC>";
    d.nomecentro = "<NOMECENTRO>";
    d.ncentroatu = "<NCENTROATU>";
    d.endcentro = "<ENDCENTRO>";
    d.cidcentro = "<CIDCENTRO>";
    d.cnpjcentro = "<CNPJCENTRO>";
    d.nfuncionario = "<NFUNCIONARIO>";
    d.nctps = "<NCTPS>";
    d.sctps = "<SCTPS>";
    d.uctps = "<UCTPS>";
    d.ncargoatu = "<NCARGOATU>";
    d.ncargo = "<NCARGO>";
    d.smensal = "<SMENSAL>";
    d.extenso = "<EXTENSO>";
    d.tsalario = "<TSALARIO>";
    d.turno = "<TURNO>";
    d.prazoexperiencia1 = "<PRAZO1>";
    d.prazoexperiencia2 = "<PRAZO2>";
    d.vctoexperiencia = "<VCTO1>";
    d.vctoexperiencia2 = "<VCTO2>";
    d.dadmissao = "<DADMISSAO>";
    d.outrodia = "<OUTRODIA>";
    d.outradata = "<OUTRADATA>";
    d.turnosex = "<TURNOSEX>";
    d.turnosab = "<TURNOSAB>";
    d.nmat = "<NMAT>";
    d.npis = "<NPIS>";
    d.nr_g = "<NR_G>";
    d.ncpf = "<NCPF>";
    d.ncto = "<NCTO>";
    d.endfun = "<ENDFUN>";
    d.numerofun = "<NUMEROFUN>";
    d.bairrofun = "<BAIRROFUN>";
    d.cidadefun = "<CIDADEFUN>";
    d.uffun = "<UFFUN>";
    d.cepfun = "<CEPFUN>";
    d.demfun = "<DEMFUN>";
    d.maefun = "<MAEFUN>";
    d.vcbo = "<VCBO>";
    d.vtit = "<VTIT>";
    d.vpai = "<VPAI>";
    d.vcnc = "<VCNC>";
    d.venc = "<VENC>";
    d.vciv = "<VCIV>";
    d.vddd = "<VDDD>";
    d.vfon = "<VFON>";
    d.fun_cfg = "<FUN_CFG>";
    d.vmdi = "<VMDI>";
    d.vdma = "<VDMA>";
    d.vcnh = "<VCNH>";
    d.vchc = "<VCHC>";
    d.vchv = "<VCHV>";
    d.reservista = "<RESERVISTA>";
    d.catreservista = "<CATRESERVISTA>";
    d.conjugenome = "<CONJUGENOME>";
    d.conjugenct = "<CONJUGENCT>";
    d.bancofunc = "<BANCOFUNC>";
    d.agenciafunc = "<AGENCIAFUNC>";
    d.contafunc = "<CONTAFUNC>";
    d.tipocontafunc = "<TIPOCONTAFUNC>";
    d.textoaviso = "<TEXTOAVISO>";
    return d;
}

TEST(PreencherTexto, EveryPlaceholderGivesItsField) {
    const DadosContrato d = dadosdistintos();
    // The four words from "vseg" to "vqui" share one field, while "vsex" and "vsab" each have
    // their own.
    struct {
        const char* palavra;
        const char* valor;
    } tabela[] = {
        {"tremp", "<NEMPRESA>"},
        {"trcid", "<NCIDADE>"},
        {"trend", "<ENDERECO>"},
        {"trcgc", "<NCGC>"},
        {"trtom", "<NOMECENTRO>"},
        {"trcdc", "<NCENTROATU>"},
        {"treto", "<ENDCENTRO>"},
        {"trcto", "<CIDCENTRO>"},
        {"trcgt", "<CNPJCENTRO>"},
        {"trfun", "<NFUNCIONARIO>"},
        {"trctp", "<NCTPS>"},
        {"trser", "<SCTPS>"},
        {"truct", "<UCTPS>"},
        {"trcaratu", "<NCARGOATU>"},
        {"trcar", "<NCARGO>"},
        {"trsal", "<SMENSAL>"},
        {"trex1", "<EXTENSO>"},
        {"trtsa", "<TSALARIO>"},
        {"trtur", "<TURNO>"},
        {"trprz", "<PRAZO1>"},
        {"trpr2", "<PRAZO2>"},
        {"trven", "<VCTO1>"},
        {"trve2", "<VCTO2>"},
        {"tradm", "<DADMISSAO>"},
        {"trdia", "<OUTRODIA>"},
        {"troda", "<OUTRADATA>"},
        {"*", ""},
        {"vseg", "<TURNO>"},
        {"vter", "<TURNO>"},
        {"vqua", "<TURNO>"},
        {"vqui", "<TURNO>"},
        {"vsex", "<TURNOSEX>"},
        {"vsab", "<TURNOSAB>"},
        {"vdom", ""},
        {"trmat", "<NMAT>"},
        {"trpis", "<NPIS>"},
        {"trr_g", "<NR_G>"},
        {"trcpf", "<NCPF>"},
        {"trnct", "<NCTO>"},
        {"tredf", "<ENDFUN>"},
        {"trndf", "<NUMEROFUN>"},
        {"trnbdf", "<BAIRROFUN>"},
        {"trcdf", "<CIDADEFUN>"},
        {"truff", "<UFFUN>"},
        {"trcfu", "<CEPFUN>"},
        {"trdem", "<DEMFUN>"},
        {"trmae", "<MAEFUN>"},
        {"trcbo", "<VCBO>"},
        {"trtit", "<VTIT>"},
        {"trpai", "<VPAI>"},
        {"trcnc", "<VCNC>"},
        {"trenc", "<VENC>"},
        {"trciv", "<VCIV>"},
        {"trddd", "<VDDD>"},
        {"trfon", "<VFON>"},
        {"trcfg", "<FUN_CFG>"},
        {"trmdi", "<VMDI>"},
        {"trdma", "<VDMA>"},
        {"trcnh", "<VCNH>"},
        {"trchc", "<VCHC>"},
        {"trchv", "<VCHV>"},
        {"trcre", "<RESERVISTA>"},
        {"trccr", "<CATRESERVISTA>"},
        {"trc_nom", "<CONJUGENOME>"},
        {"trc_nct", "<CONJUGENCT>"},
        {"trbco", "<BANCOFUNC>"},
        {"trage", "<AGENCIAFUNC>"},
        {"trcco", "<CONTAFUNC>"},
        {"trtcc", "<TIPOCONTAFUNC>"},
        {"travp", "<TEXTOAVISO>"},
    };
    // Ties the table to the program's list: a word added there without a row here stops the test
    // before the loop.
    ASSERT_EQ(std::size(tabela), marcadoresdocumento().size());
    for (const auto& c : tabela) {
        // The letters and blanks on both sides show whether anything around the word is lost. For
        // "*" the result keeps both blanks, "A  B".
        const QString modelo = QString("A ") + c.palavra + " B";
        EXPECT_EQ(preenchido(modelo, d), QString("A ") + c.valor + " B") << c.palavra;
    }
}

// For example, "trcaratu" has to come before "trcar". The other way round, "trcar" would be
// replaced inside it and leave "atu" behind the value.
TEST(PreencherTexto, OrderOfTheTableIsKept) {
    std::vector<QString> palavras;
    for (const MarcadorDocumento& m : marcadoresdocumento())
        palavras.push_back(m.palavra);
    // A word replaced later must never begin with one replaced earlier, or it could not be reached.
    for (size_t i = 0; i < palavras.size(); ++i)
        for (size_t j = i + 1; j < palavras.size(); ++j)
            EXPECT_FALSE(palavras[j].startsWith(palavras[i]) && palavras[j] != palavras[i])
                << palavras[j].toStdString() << " after " << palavras[i].toStdString();
}

TEST(PreencherTexto, EdgeCasesOfTheModels) {
    DadosContrato d;
    d.nfuncionario = "JOSE DA SILVA";
    d.ncargo = "SERVENTE";
    d.ncargoatu = "PEDREIRO";
    d.turno = "07:00 AS 17:00";
    d.turnosex = "07:00 AS 16:00";
    // This value contains the letters of "truct", and the address below has an asterisk. If
    // inserted values were searched again, the company would come out as "CONSSP ENGENHARIA LTDA"
    // and the address would lose its asterisk.
    d.nempresa = "CONSTRUCT ENGENHARIA LTDA";
    d.endereco = "RUA A * 12";
    d.uctps = "SP";
    // Upper and lower case count as the same. In "CONSTRUCT" the last five letters are the word
    // "truct", so "CONS" is followed by the value "SP". The two cases with an asterisk inside a
    // word show the order: "trcar" is replaced before the asterisks go, the weekday words after.
    // The field turnosab is left unset, which is why the weekday line ends in a blank.
    struct {
        const char* modelo;
        const char* texto;
    } casos[] = {
        {"Empregado: TRFUN.", "Empregado: JOSE DA SILVA."},
        {"Trfun e tRfUn", "JOSE DA SILVA e JOSE DA SILVA"},
        {"Cargo atual: trcaratu; cargo: trcar", "Cargo atual: PEDREIRO; cargo: SERVENTE"},
        {"DOMINGO: vdom.", "DOMINGO: ."},
        {"*trfun*, **", "JOSE DA SILVA, "},
        // A word of the model holding a placeholder is changed too.
        {"CONSTRUCT", "CONSSP"},
        // An asterisk of the model separates a placeholder from the letters after it.
        {"trcar*atu", "SERVENTEatu"},
        // The asterisk goes first, so it can join the letters of a later placeholder.
        {"v*sex", "07:00 AS 16:00"},
        {"SEG vseg TER vter QUA vqua QUI vqui SEX vsex SAB vsab",
         "SEG 07:00 AS 17:00 TER 07:00 AS 17:00 QUA "
         "07:00 AS 17:00 QUI 07:00 AS 17:00 SEX 07:00 "
         "AS 16:00 SAB "},
        // Values are put in as they are: no placeholder or asterisk inside them is touched.
        {"tremp, trend", "CONSTRUCT ENGENHARIA LTDA, RUA A * 12"},
        {"", ""},
    };
    for (const auto& c : casos)
        EXPECT_EQ(preenchido(QString::fromUtf8(c.modelo), d), QString::fromUtf8(c.texto)) << c.modelo;
}

TEST(PreencherTexto, WorksOnTheWholeTextOfTheLines) {
    DadosContrato d;
    d.nfuncionario = "MARIA";
    d.ncidade = "SANTOS";
    // The braces and the control word are plain text to preenchertexto. The empty line must keep
    // its place, and "trdia", whose field is unset, disappears.
    QStringList linhas{"{\\rtf1 trfun,", "", "trcid, trdia}"};
    preenchertexto(linhas, d);
    EXPECT_EQ(linhas, (QStringList{"{\\rtf1 MARIA,", "", "SANTOS, }"}));
    // A list with no lines must stay so. Joining and splitting it again would give one empty line.
    QStringList vazia;
    preenchertexto(vazia, d);
    EXPECT_TRUE(vazia.isEmpty());
}

TEST(PreencherTexto, AnEmptyRecordEmptiesEveryWord) {
    QStringList linhas{"Eu, trfun, portador da CTPS trctp serie trser, residente em tredf."};
    // Words without a value are taken out, not left standing, and the blanks around them stay:
    // hence the two blanks after "CTPS".
    preenchertexto(linhas, DadosContrato{});
    EXPECT_EQ(linhas, QStringList{"Eu, , portador da CTPS  serie , residente em ."});
}

// In a rich-text model the values are escaped for RTF and the markup stays: the optional destination's
// "\*" survives while the text's asterisk goes, a value after a control word gets its delimiter, and a
// placeholder whose letters carry different formats is not a placeholder.
TEST(PreencherTextoRtf, ValuesPrintAsTypedAndTheModelStaysIntact) {
    // The values are chosen to clash with RTF: braces and a backslash are its syntax, the accented
    // letters are outside ASCII, and the asterisk is one that must not be removed.
    DadosContrato d;
    d.nfuncionario = "JOÃO {D'ÁVILA}";
    d.ncargoatu = "GERENTE";
    d.ncargo = "AUXILIAR";
    d.nmat = "A*B\\C";
    // The model has a word right after a control word with a number, one split by a formatting
    // group, and asterisks both in the markup and in the text.
    const QByteArray modelo = "{\\rtf1\\ansi{\\*\\generator x;}\\pard\\b TRFUN\\b0 , cargo trcaratu/trcar *\\par "
                              "\\fs24trfun tr{\\b fun} trmat}";
    const QByteArray preenchido = preenchertextortf(modelo, d);
    // The accented letters are written by their codes, 195 and 193, each followed by a question
    // mark for readers without Unicode. After the first bold control word the model's own blank is
    // the delimiter and no second one is added; after the font size there was none, so one is put
    // in.
    EXPECT_EQ(preenchido, QByteArray("{\\rtf1\\ansi{\\*\\generator x;}\\pard\\b JO\\u195?O \\{D'\\u193?VILA\\}\\b0 , "
                                     "cargo GERENTE/AUXILIAR \\par \\fs24 JO\\u195?O \\{D'\\u193?VILA\\} "
                                     "tr{\\b fun} A*B\\\\C}"));
    // Reading it back undoes the escapes: delimiters are not printed, the paragraph mark becomes a
    // line break, and the split word shows as "trfun", unreplaced.
    const auto documento = readRtf(preenchido);
    EXPECT_EQ(documento->toPlainText(),
              QString::fromUtf8("JOÃO {D'ÁVILA}, cargo GERENTE/AUXILIAR \nJOÃO {D'ÁVILA} trfun A*B\\C"));
}

} // namespace
