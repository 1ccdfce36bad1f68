/*
 * Builds payslip XML in memory and checks it in two ways: a few raw bytes for what parsing would
 * hide, then the whole tree. arvore parses the document and percorrer flattens it into indented
 * lines, a leaf with its text and a parent by name alone, so order, nesting, absent elements and
 * empty ones are compared in one step. Smaller checks cover the file name, the folder, the number
 * format and the element names made from item names.
 */
#include "reports/payslips/payslip_xml_file.h"

#include <gtest/gtest.h>

#include <libxml/parser.h>
#include <libxml/tree.h>

// The payslip XML file on payslips built by hand, read back by the XML parser.

namespace {

ItemDaFolha item(int calpro, const QString& valor, const QString& nome) {
    ItemDaFolha i;
    i.calpro = calpro;
    i.calnom = nome;
    // The reference has a blank on either side and the tree expects 30,00, so the writer has to
    // trim it.
    i.calref = " 30,00 ";
    i.calval = *Money::parse(valor);
    return i;
}

// The text of every element in document order, as "name=text" for leaves and "name" for the others.
void percorrer(xmlNode* n, int nivel, QStringList& saida) {
    // The loop follows the siblings and the recursion the children. Text nodes are passed over,
    // which drops the line breaks between elements.
    for (; n; n = n->next) {
        if (n->type != XML_ELEMENT_NODE) continue;
        // An element counts as a leaf when none of its children is an element. An empty one is a
        // leaf too and gives its name and an equals sign, as verbaspagas does for the worker
        // without items.
        bool folha = true;
        for (xmlNode* c = n->children; c; c = c->next)
            if (c->type == XML_ELEMENT_NODE) folha = false;
        QString linha = QString(nivel * 2, u' ') + QString::fromUtf8(reinterpret_cast<const char*>(n->name));
        if (folha) {
            // libxml2 returns a copy of the text that the caller must release with xmlFree, once
            // QString has made its own.
            xmlChar* t = xmlNodeGetContent(n);
            linha += "=" + QString::fromUtf8(reinterpret_cast<const char*>(t));
            xmlFree(t);
        }
        saida << linha;
        percorrer(n->children, nivel + 1, saida);
    }
}

// libxml2 takes the encoding from the declaration and keeps names and text as UTF-8, which is why
// percorrer converts from UTF-8 although the file is ISO-8859-1. Input that does not parse gives a
// single line that no real tree can contain, so the comparison fails with a readable message.
QStringList arvore(const QByteArray& xml) {
    xmlDocPtr doc = xmlReadMemory(xml.constData(), int(xml.size()), nullptr, nullptr, XML_PARSE_NONET);
    if (!doc) return {"<inválido>"};
    QStringList saida;
    percorrer(xmlDocGetRootElement(doc), 0, saida);
    // The lines hold their own copies of the text, so the document can be freed before they are
    // returned.
    xmlFreeDoc(doc);
    return saida;
}

} // namespace

TEST(PayslipXmlFile, NameFolderAndNumbers) {
    // The name ends in month and year, the folder below in year and month: 12_2026 against
    // 2026_12.
    EXPECT_EQ(nomedoxmldorecibo(3, 7, QDate(2026, 12, 1)), "2PARCELA_PROFESSORES_12_2026.XML");
    EXPECT_EQ(nomedoxmldorecibo(2, 0, QDate(2018, 3, 1)), "1PARCELA_FUNCIONARIOS_03_2018.XML");
    EXPECT_EQ(nomedoxmldorecibo(0, 9, QDate(2026, 1, 1)), "MENSAL_TODOS_01_2026.XML");
    // The slash in the company's name becomes an underscore; if kept, it would split the name into
    // two folder levels.
    EXPECT_EQ(pastadoxmldorecibo("/opt/remvara/", "ESCOLA A/B", QDate(2026, 12, 1)),
              "/opt/remvara/arquivos/ESCOLA A_B/RECIBOS XML/2026_12");
    // Amounts take a decimal comma, no thousands separator and no trailing zeros: 1250.50 gives
    // 1250,5 and 2000.00 gives 2000. Four decimals survive, as 0,0375 shows.
    EXPECT_EQ(numeroxml(*Money::parse(u"1250.50")), "1250,5");
    EXPECT_EQ(numeroxml(*Money::parse(u"2000.00")), "2000");
    EXPECT_EQ(numeroxml(*Money::parse(u"0")), "0");
    EXPECT_EQ(numeroxml(*Money::parse(u"0.0375")), "0,0375");
    // Accented letters become plain ones, and blanks and signs are dropped. The prefix grupo also
    // makes an element of 13% ADICIONAL possible, since an XML name cannot begin with a digit.
    const struct {
        QString nome, elemento;
    } casos[] = {{"SALÁRIO BASE", "grupoSALARIOBASE"},
                 {"HORA-AULA (NOTURNA)", "grupoHORAAULANOTURNA"},
                 {"13% ADICIONAL", "grupo13ADICIONAL"},
                 {"D'AGUA & LUZ", "grupoDAGUALUZ"},
                 {"ADIC. 1/3 FÉRIAS", "grupoADIC13FERIAS"}};
    for (const auto& c : casos)
        EXPECT_EQ(elementodoitem(c.nome), c.elemento) << c.nome.toStdString();
}

TEST(PayslipXmlFile, DocumentHoldsEachWorkersDataItemsAndBases) {
    EmpresaDoRecibo e;
    e.empnom = "ESCOLA SÃO JOÃO";
    e.empcgm = "12.345.678/0001-90";
    ReciboDoTrabalhador t;
    t.funnom = "JOSÉ";
    t.cpffun = "12345678901";
    t.funmat = "15";
    t.funcao = "PROFESSOR";
    t.funadm = QDate(2010, 2, 1);
    t.funsal = *Money::parse(u"2000.00");
    t.funccc = 1;
    t.funnbc = "341";
    t.funcag = "123";
    t.funcco = "45678";
    // Longer than 25 characters, so departamento shows the full name and centrodecustos the cut
    // one, ending in MEDI.
    t.pccnom = "ENSINO FUNDAMENTAL E MEDIO NOTURNO";
    // Listed: 7 and the two names that no element name could hold; 9003 to 9005 nowhere; bases from
    // 9009, 9014 + 9016 = 1.000,00 + 250,50, 9006 + 9008, 9020 + 9021.
    t.itens = {item(7, "1500.00", "HORA-AULA (NOTURNA)"), item(15, "10.00", "13% ADICIONAL"),
               item(5020, "12.34", "D'AGUA"),             item(9003, "1510.00", "TOTAL DE PROVENTOS"),
               item(9004, "12.34", "TOTAL DE DESCONTOS"), item(9005, "1497.66", "LIQUIDO"),
               item(9006, "100.00", "FGTS"),              item(9008, "0.50", "FGTS 13"),
               item(9009, "1510.00", "BASE INSS"),        item(9014, "1000.00", "BASE FGTS"),
               item(9016, "250.50", "BASE FGTS 13"),      item(9020, "1300.00", "BASE IR"),
               item(9021, "10.00", "BASE IR 13")};
    // The copy has to be made before t receives its PIS below, because ANA's part of the tree
    // expects no pis element. Her empty CPF and registration leave out their elements as well,
    // while the bases are still written, as 0.
    ReciboDoTrabalhador sempis = t;
    sempis.funnom = "ANA";
    sempis.cpffun.clear();
    sempis.funmat.clear();
    sempis.funccc = 0;
    sempis.itens.clear();
    t.funpis = "12345678900";
    const QByteArray xml = xmldorecibo(e, QDate(2026, 12, 1), {t, sempis});
    EXPECT_TRUE(xml.startsWith("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<holerite>\n")) << xml.left(80).data();
    // The parsed tree is UTF-8 whatever the file's encoding, so the single byte of the accented
    // letter is looked for in the raw output.
    EXPECT_TRUE(xml.contains("<nomefuncionario>JOS\xc9</nomefuncionario>")) << "ISO-8859-1 bytes";
    // Item codes are filled to three digits and longer ones kept, 007 beside 5020. The deduction
    // 5020 stands in the same list as the earnings, with a positive value. Account and month come
    // without the padding blanks that the text file gives them.
    const QStringList esperado = {"holerite",
                                  "  trabalhador",
                                  "    empresacompleto=ESCOLA SÃO JOÃO",
                                  "    cnpj=12.345.678/0001-90",
                                  "    departamento=ENSINO FUNDAMENTAL E MEDIO NOTURNO",
                                  "    nomefuncionario=JOSÉ",
                                  "    cpf=12345678901",
                                  "    matricula=15",
                                  "    pis=12345678900",
                                  "    centrodecustos=ENSINO FUNDAMENTAL E MEDI",
                                  "    cargo=PROFESSOR",
                                  "    datadeadmissao=01/02/2010",
                                  "    contacorrente=341/000123/0000000045678",
                                  "    mesdopagamento=DEZEMBRO/26",
                                  "    salariobase=2000",
                                  "    verbaspagas",
                                  "      grupoHORAAULANOTURNA",
                                  "        codigodaverba=007",
                                  "        descricaodaverba=HORA-AULA (NOTURNA)",
                                  "        referencia=30,00",
                                  "        valorpago=1500",
                                  "      grupo13ADICIONAL",
                                  "        codigodaverba=015",
                                  "        descricaodaverba=13% ADICIONAL",
                                  "        referencia=30,00",
                                  "        valorpago=10",
                                  "      grupoDAGUA",
                                  "        codigodaverba=5020",
                                  "        descricaodaverba=D'AGUA",
                                  "        referencia=30,00",
                                  "        valorpago=12,34",
                                  "    basesverbaspagas",
                                  "      baseinss=1510",
                                  "      basefgts=1250,5",
                                  "      fgtsdomes=100,5",
                                  "      baseirrf=1310",
                                  "    recebi=Recebi o valor liquido constante deste recibo, com os descontos acima por "
                                  "mim autorizado....../...../..... Ass......................................",
                                  "  trabalhador",
                                  "    empresacompleto=ESCOLA SÃO JOÃO",
                                  "    cnpj=12.345.678/0001-90",
                                  "    departamento=ENSINO FUNDAMENTAL E MEDIO NOTURNO",
                                  "    nomefuncionario=ANA",
                                  "    centrodecustos=ENSINO FUNDAMENTAL E MEDI",
                                  "    cargo=PROFESSOR",
                                  "    datadeadmissao=01/02/2010",
                                  "    contacorrente=CHEQUE-SALARIO",
                                  "    mesdopagamento=DEZEMBRO/26",
                                  "    salariobase=2000",
                                  "    verbaspagas=",
                                  "    basesverbaspagas",
                                  "      baseinss=0",
                                  "      basefgts=0",
                                  "      fgtsdomes=0",
                                  "      baseirrf=0",
                                  "    recebi=Recebi o valor liquido constante deste recibo, com os descontos acima por "
                                  "mim autorizado....../...../..... Ass......................................"};
    // Joined into one text on each side, so a failure shows both trees line by line.
    EXPECT_EQ(arvore(xml).join("\n").toStdString(), esperado.join("\n").toStdString());
}
