/*
 * Turns one accident communication into the printed CAT form in three steps. A dataset row is
 * first flattened to texts by column name; the texts of the communication, the establishment and
 * the worker are then mapped to the form's items; last, a layout draws the boxes on a single
 * detail band over a table of one row. The item name is the only link between the last two steps:
 * a box shows a value when the name given in the layout is also a key of the map. The steps share
 * no state, each working on the result of the one before.
 */
#include "health/accidents/accident_form_report.h"

#include "frame/data/dataset.h"
#include "frame/data/money.h"
#include "frame/report/report_data.h"
#include "frame/routines/state_codes.h"

#include <QDate>

// A closed or empty dataset gives an empty map instead of an error. Lookups in it return empty
// texts, so a form can still be built when one of its rows is absent.
LinhaDaCat linhaatualdacat(const Dataset& d) {
    LinhaDaCat l;
    if (!d.isOpen() || d.isEmpty()) return l;
    for (int i = 0; i < d.columnCount(); ++i) {
        const Field f(&d, i);
        const QVariant v = f.value();
        // The type tests want an exact match: a value holding a QDateTime is not a QDate and goes
        // to the last branch as plain trimmed text. The day 30/12/1899 stands for an empty date
        // and becomes an empty text, so it never reaches the paper.
        QString t;
        if (f.isNull())
            t.clear();
        else if (v.metaType() == QMetaType::fromType<Money>())
            t = v.value<Money>().format(",0.00");
        else if (v.metaType() == QMetaType::fromType<QDate>())
            t = v.toDate() == QDate(1899, 12, 30) ? QString() : v.toDate().toString("dd/MM/yyyy");
        else
            t = f.asString().trimmed();
        // The names are lowered because QHash keys are case-sensitive and itensdacat asks for them
        // in lower case. Of two columns with the same name, the later one stays.
        l.insert(d.columnName(i).toLower(), t);
    }
    return l;
}

namespace {

// Stored choices count from 0 and the printed codes from 1: "0" prints as "1" and "2" as "3". An
// empty or non-numeric text fails the conversion and leaves the box blank.
QString maisum(const QString& posicao) {
    bool ok = false;
    const int p = posicao.toInt(&ok);
    return ok ? QString::number(p + 1) : QString();
}

// An empty or non-numeric text converts to 0, so an unanswered question prints as "2", the form's
// code for no.
QString simounao(const QString& valor) {
    return valor.toInt() != 0 ? "1" : "2";
}

// A state column read as an index of the state table; nothing for an empty text, a text that is no number
// or an index outside the table.
QString uf(const QString& valor) {
    // The flag tells a real "0", which is a valid index, from an empty text, which also converts
    // to 0. Without it a missing state would print as the first one of the table.
    bool ok = false;
    const int i = valor.toInt(&ok);
    return ok ? siglauf(i) : QString();
}

// With both columns missing the result is a single space, which prints as a blank box.
QString codigoedescricao(const LinhaDaCat& cat, const QString& codigo, const QString& descricao) {
    return cat.value(codigo) + " " + cat.value(descricao);
}

} // namespace

// A missing column reads as an empty text, so plain boxes stay blank, but some coded boxes fall
// back to a default. With an empty worker row, item 13 gives "1", item 14 "6", item 17pagamento
// "MENSAL" and item 27 "1".
QMap<QString, QString> itensdacat(const LinhaDaCat& cat, const LinhaDaCat& empresa, const LinhaDaCat& fun) {
    QMap<QString, QString> i;
    i["1"] = maisum(cat.value("emiten"));
    i["2"] = maisum(cat.value("tipoco"));
    // A date mask with nothing typed, once trimmed, leaves "/  /". It counts as empty here, or the
    // bare slashes would be printed.
    const QString obito = cat.value("comuni").trimmed();
    i["2data"] = obito.isEmpty() || obito == "/  /" ? QString() : obito;
    i["3"] = empresa.value("empnom");
    i["3inscricao"] = empresa.value("empcgm");
    i["4"] = maisum(empresa.value("emptip"));
    i["5"] = empresa.value("empcnf");
    i["6"] = empresa.value("empend");
    i["complemento"] = "Nº " + empresa.value("empnum");
    i["bairro"] = empresa.value("empbai");
    i["cep"] = empresa.value("empcep");
    i["7"] = empresa.value("empcid");
    i["8"] = empresa.value("empnuf");
    i["9"] = empresa.value("empfon");
    i["10"] = fun.value("funnom");
    i["11"] = fun.value("funmae");
    i["12"] = fun.value("funnct");
    // The legend has only the codes 1 and 3, so adding one to the stored value would not do: 0
    // prints "1" and any other number "3".
    i["13"] = fun.value("funsex").toInt() == 0 ? "1" : "3";
    // Values 0 to 4 print as 1 to 5, so 3 becomes "4". A missing, non-numeric or out-of-range
    // value prints "6", the legend's code for unknown.
    bool civil = false;
    const int estadocivil = fun.value("funciv").toInt(&civil);
    i["14"] = civil && estadocivil >= 0 && estadocivil <= 4 ? QString::number(estadocivil + 1) : QString("6");
    i["15"] = fun.value("functp");
    i["15serie"] = fun.value("funser");
    i["15emissao"] = cat.value("datact");
    i["16"] = uf(fun.value("funufc"));
    i["17"] = fun.value("funsal");
    i["17pagamento"] = fun.value("funpag").toInt() != 0 ? "P/HORA" : "MENSAL";
    i["18"] = fun.value("funrge");
    i["18emissao"] = cat.value("datarg");
    i["19"] = uf(fun.value("funoem"));
    i["20"] = fun.value("funpis");
    // The number is joined only when there is a street, so that a worker without an address does
    // not print as a comma and a number.
    i["21"] = fun.value("funend").isEmpty() ? QString() : fun.value("funend") + ", " + fun.value("funnum");
    i["21bairro"] = fun.value("funbai");
    i["21cep"] = fun.value("funcep");
    i["22"] = fun.value("funcid");
    i["23"] = uf(fun.value("funest"));
    i["24"] = fun.value("funfon");
    i["25"] = fun.value("funcao");
    i["26"] = fun.value("funcbo");
    // Only the type 3 prints as "2"; other values, a missing one included, print as "1".
    i["27"] = fun.value("funtfu").toInt() == 3 ? "2" : "1";
    // Only the value 1 means yes here, unlike simounao, which takes any number other than 0.
    i["28"] = cat.value("aposen").toInt() == 1 ? "1" : "2";
    // The place of the accident (area, seven kinds) read as urban or rural: "Área rural" is rural, every
    // other kind urban; nothing while no kind is chosen.
    bool local = false;
    // The flag keeps an empty text apart from kind 0: empty or negative prints nothing, 0 prints
    // "1" and 4 prints "2".
    const int area = cat.value("area").toInt(&local);
    i["29"] = !local || area < 0 ? QString() : area == 4 ? QString("2") : QString("1");
    i["30"] = cat.value("dataac");
    i["31"] = cat.value("horaac");
    i["32"] = cat.value("horatr");
    i["33"] = maisum(cat.value("tipoac"));
    i["34"] = simounao(cat.value("afasta"));
    i["35"] = cat.value("ultdia");
    i["36"] = cat.value("locala");
    i["37"] = cat.value("esploc");
    i["38"] = cat.value("cnpjac");
    i["39"] = cat.value("ufmuni");
    i["40"] = cat.value("munici");
    i["41"] = codigoedescricao(cat, "pcacod", "pcadsc");
    i["42"] = codigoedescricao(cat, "acacod", "acadsc");
    i["43"] = codigoedescricao(cat, "sgacod", "sgadsc");
    i["44"] = simounao(cat.value("houver"));
    i["45"] = simounao(cat.value("houveo"));
    // The two witnesses fill the same boxes four items apart. For the second, nome02 goes to "50",
    // ende02 to "51", bair02 to "51bairro", mun002 to "52" and uf0002 to "53". The column names
    // pad the witness number with a varying count of zeros, to six characters in all for most of
    // them.
    for (const auto& [nome, primeiro] : {std::pair{"1", 46}, std::pair{"2", 50}}) {
        const QString n = nome;
        const QString item = QString::number(primeiro);
        i[item] = cat.value("nome0" + n);
        i[QString::number(primeiro + 1)] = cat.value("ende0" + n);
        i[QString::number(primeiro + 1) + "bairro"] = cat.value("bair0" + n);
        i[QString::number(primeiro + 1) + "cep"] = cat.value("cep00" + n);
        i[QString::number(primeiro + 2)] = cat.value("mun00" + n);
        i[QString::number(primeiro + 3)] = cat.value("uf000" + n);
        i[QString::number(primeiro + 1) + "fone"] = cat.value("fone0" + n);
    }
    // Reads as city/state, date, with the registration date of the communication and not the day
    // of printing.
    i["localedata"] = empresa.value("empcid") + "/" + empresa.value("empnuf") + ", " + cat.value("dataem");
    return i;
}

namespace {

// The form drawn as rows of bordered boxes across the page: each box with its caption (and legend) in small
// type at the top and its value under it.
class Formulario {
public:
    // Keeps a reference to the band, so the band must outlive this object.
    Formulario(ReportBand& banda, qreal largura) : b_(banda), largura_(largura) {}

    // Top of the next free strip. titulo, linha and texto draw at y and then move it down by their
    // height, so the order of the calls is the order on the page.
    qreal y = 0;

    void titulo(const QString& texto, qreal altura = 14) {
        b_.box(QRectF(0, y, largura_, altura), 0.8);
        b_.label(QRectF(3, y, largura_ - 6, altura), texto)
            .withFont(reportFont("Arial", 9, true))
            .aligned(Qt::AlignCenter);
        y += altura;
    }
    // Boxes side by side over the row: their widths in parts of the page's width (summing to 1).
    struct Caixa {
        QString legenda;
        QString item; // the value's item; empty for a box printed empty
        qreal parte;
        QString codigos; // the legend of the codes, after the caption
    };
    // Widths are laid from left to right without a check, so parts that sum to more than 1 run
    // past the right edge. At the default height of 27 the caption takes the strip from 1 to 11
    // and the value the one from 11 to 26, just inside the border.
    void linha(const std::initializer_list<Caixa>& caixas, qreal altura = 27) {
        qreal x = 0;
        for (const Caixa& c : caixas) {
            const qreal w = c.parte * largura_;
            b_.box(QRectF(x, y, w, altura), 0.6);
            QString legenda = c.legenda;
            if (!c.codigos.isEmpty()) legenda += "   " + c.codigos;
            b_.label(QRectF(x + 2, y + 1, w - 4, 10), legenda).withFont(reportFont("Arial", 7));
            if (!c.item.isEmpty())
                b_.field(QRectF(x + 3, y + 11, w - 6, altura - 12), c.item)
                    .withFont(reportFont("Arial", 10))
                    .aligned(Qt::AlignLeft | Qt::AlignVCenter);
            x += w;
        }
        y += altura;
    }
    // A line across the whole width without a border, used for the subheadings.
    void texto(const QString& t, qreal altura, int tamanho = 8, bool negrito = false,
               Qt::Alignment alinhamento = Qt::AlignLeft | Qt::AlignVCenter) {
        b_.label(QRectF(0, y, largura_, altura), t).withFont(reportFont("Arial", tamanho, negrito)).aligned(alinhamento);
        y += altura;
    }
    // For drawing at free positions. Whatever is drawn this way does not move y, so the caller has
    // to set it afterwards.
    ReportBand& banda() { return b_; }

private:
    ReportBand& b_;
    qreal largura_;
};

} // namespace

Tffrtcat::Tffrtcat(const QMap<QString, QString>& itens) {
    setTitle("  ACIDENTE DE TRABALHO");
    page.leftMargin = page.rightMargin = 24;
    page.topMargin = page.bottomMargin = 24;
    const qreal w = page.contentWidth();
    // QMap returns keys and values in the same key order, so each column name lines up with its
    // value in the single row added below.
    auto linhas = std::make_shared<TableSource>(QStringList(itens.keys()));
    linhas->addRow(QStringList(itens.values()));
    // Set before anything is drawn, since assigning a new band later would discard the boxes. The
    // height of 0 holds only until the last row is placed.
    data.detail = ReportBand(BandKind::Detail, 0);
    Formulario f(data.detail, w);
    ReportBand& b = f.banda();

    // Heading: no emblem image is at hand, so a plain box names the institution.
    b.box(QRectF(0, 0, 150, 56), 0.8);
    b.label(QRectF(2, 0, 146, 56), "Previdência Social").withFont(reportFont("Arial", 12, true)).aligned(Qt::AlignCenter);
    b.label(QRectF(160, 4, w - 160, 22), "INSTITUTO NACIONAL DO SEGURO SOCIAL")
        .withFont(reportFont("Arial", 13, true))
        .aligned(Qt::AlignCenter);
    b.label(QRectF(160, 28, w - 160, 22), "COMUNICAÇÃO DE ACID. DE TRABALHO - CAT")
        .withFont(reportFont("Arial", 13, true))
        .aligned(Qt::AlignCenter);
    // The heading was drawn straight on the band and ends at 56, so the rows are told to start
    // below it, with a gap of 6.
    f.y = 62;
    // The box without a caption carries on from the legend before it: it holds the date that
    // follows "Óbito Em:".
    f.linha({{"1- Emitente", "1", 0.3, "1- Empregador  2- Sindicato"},
             {"2- Tipo de CAT", "2", 0.45, "1Início 2-Reabertura  3-Comunicação de Óbito Em:"},
             {"", "2data", 0.25, ""}});
    f.titulo("I - EMITENTE");
    f.texto("Empregador", 12, 8, true);
    f.linha({{"3- Razão Social/Nome", "3", 0.5, ""},
             {"Cnpj/Cei/Cpf", "3inscricao", 0.22, ""},
             {"4- Tipo", "4", 0.16, "1-Cnpj  2-Cei  3-Cpf  4-Nit"},
             {"5- CNAE", "5", 0.12, ""}});
    f.linha({{"6- Endereço", "6", 0.7, ""}, {"Complemento", "complemento", 0.3, ""}});
    f.linha({{"Bairro", "bairro", 0.25, ""},
             {"Cep", "cep", 0.13, ""},
             {"7- Municipio", "7", 0.32, ""},
             {"8-Uf", "8", 0.08, ""},
             {"9-Fone", "9", 0.22, ""}});
    f.texto("Acidentado", 12, 8, true);
    f.linha({{"10- Nome", "10", 0.5, ""}, {"11- Nome da Mãe", "11", 0.5, ""}});
    // The two boxes without a caption share the one of item 15, which names number, series and
    // issue date together.
    f.linha({{"12- Data Nascimento", "12", 0.14, ""},
             {"13 - Sexo", "13", 0.12, "1-Masc 3-Fem"},
             {"14- Estado Civil", "14", 0.24, "1Solt 2Cas 3Viú 4Sep 5Out 6Ign"},
             {"15- Nº Ctps Série Emissão", "15", 0.12, ""},
             {"", "15serie", 0.07, ""},
             {"", "15emissao", 0.11, ""},
             {"16 - Uf", "16", 0.06, ""},
             {"17-Remuneração Mensal", "17", 0.14, ""}});
    // The first box belongs to item 17 at the end of the row above and tells whether that pay is
    // by the hour or by the month.
    f.linha({{"", "17pagamento", 0.12, ""},
             {"18- Cart. Identidade", "18", 0.2, ""},
             {"Emissão", "18emissao", 0.12, ""},
             {"Orgão Expedidor: SSP", "", 0.14, ""},
             {"19- Uf", "19", 0.06, ""},
             {"20- Pis/Pasep", "20", 0.36, ""}});
    f.linha({{"21- Endereço", "21", 0.46, ""},
             {"Bairro", "21bairro", 0.2, ""},
             {"Cep", "21cep", 0.12, ""},
             {"22- Municipio", "22", 0.22, ""}});
    f.linha({{"23- Uf", "23", 0.08, ""},
             {"24- Telefone", "24", 0.2, ""},
             {"25- Nome da Ocupação", "25", 0.52, ""},
             {"26- Cbo", "26", 0.2, ""}});
    f.linha({{"27- Filiação a Previdência Social", "27", 0.5,
              "1-Empregado 2-Trab. Avulso 7-Seg. Especial 8-Méd. Residente"},
             {"28- Aposentado", "28", 0.22, "1-Sim  2-Não"},
             {"29- Área", "29", 0.28, "1-Urbana 2-Rural"}});
    f.texto("Acidente ou Doença", 12, 8, true);
    f.linha({{"30- Data Acidente", "30", 0.14, ""},
             {"31- Hora Acidente", "31", 0.13, ""},
             {"32- Após Quantas Horas de Trabalho", "32", 0.2, ""},
             {"33- Tipo", "33", 0.2, "1-Típico 2-Doença 3-Trajeto"},
             {"34- Houve Afastamento?", "34", 0.18, "1-Sim   2-Não"},
             {"35- Últ. Dia Trabalhado", "35", 0.15, ""}});
    f.linha({{"36- Local do Acidente", "36", 0.45, ""}, {"37- Especificação do Local do Acidente", "37", 0.55, ""}});
    f.linha({{"38- Cnpj", "38", 0.3, ""}, {"39- Uf", "39", 0.1, ""}, {"40- Municipio do Local do Acidente", "40", 0.6, ""}});
    f.linha({{"41- Parte(s) do Corpo Atingida(s)", "41", 1, ""}});
    f.linha({{"42- Agente Causador", "42", 1, ""}});
    f.linha({{"43- Descrição da Situação Geradora do Acidente ou Doença", "43", 1, ""}});
    f.linha({{"44- Houve Reg. Policial", "44", 0.5, "1-Sim  2- Não"}, {"45- Houve Morte?", "45", 0.5, "1-Sim  2- Não"}});
    f.texto("Testemunhas", 12, 8, true);
    // The item names of both witnesses are put together in the loop of itensdacat. A name changed
    // here must change there too, or its box loses its value.
    f.linha({{"46- Nome", "46", 1, ""}});
    f.linha({{"47- Endereço", "47", 0.34, ""},
             {"Bairro", "47bairro", 0.16, ""},
             {"Cep", "47cep", 0.11, ""},
             {"48- Municipio", "48", 0.2, ""},
             {"49- Uf", "49", 0.06, ""},
             {"Telefone", "47fone", 0.13, ""}});
    f.linha({{"50 - Nome", "50", 1, ""}});
    f.linha({{"51- Endereço", "51", 0.34, ""},
             {"Bairro", "51bairro", 0.16, ""},
             {"Cep", "51cep", 0.11, ""},
             {"52- Municipio", "52", 0.2, ""},
             {"53- Uf", "53", 0.06, ""},
             {"Telefone", "51fone", 0.13, ""}});
    // Taller than the other rows, to leave room for a signature and a stamp.
    f.linha({{"Local e Data", "localedata", 0.4, ""}, {"Assinatura e Carimbo do Emitente", "", 0.6, ""}}, 34);
    // From here on no box has an item: these parts are printed blank, to be filled in by the
    // physician and by the INSS.
    f.titulo("II - ATESTADO MÉDICO");
    f.texto("Deve Ser Preenchido Por Profissional Médico", 12, 8, true, Qt::AlignCenter);
    f.linha({{"54- Unidade de Atendimento Médico", "", 0.5, ""},
             {"55- Data", "", 0.15, ""},
             {"56- Hora", "", 0.12, ""},
             {"57- Houve Internação?", "", 0.23, "1-Sim  2- Não"}});
    f.linha({{"58- Duração Provável do Tratamento", "", 0.35, "Dias"},
             {"59- O Acidentado Deverá Afastar-se do trabalho Durante Tratamento?", "", 0.65, "1-Sim  2- Não"}});
    f.texto("Lesão", 12, 8, true);
    f.linha({{"60- Descrição e Natureza da Lesão", "", 1, ""}});
    f.texto("Diagnóstico", 12, 8, true);
    f.linha({{"61- Diagnóstico Provável", "", 0.8, ""}, {"62- CID-10", "", 0.2, ""}});
    f.linha({{"63- Observações", "", 1, ""}});
    f.linha({{"Local e Data", "", 0.4, ""}, {"Assinatura e Carimbo do Médico com CRM", "", 0.6, ""}}, 34);
    f.titulo("III - INSS");
    f.linha({{"64- Recebida Em", "", 0.16, ""},
             {"65- Código da Unidade", "", 0.18, ""},
             {"66- Número do CAT", "", 0.22, ""},
             {"67- Matricula do Servidor", "", 0.2, ""},
             {"Assinatura do Servidor", "", 0.24, ""}});
    // The notes are broken into lines by hand, one label each. Six lines of 10 starting 1 below
    // the top end at 61, inside the box of 62; another line needs a taller box and a larger step
    // after it.
    const qreal notas = f.y;
    b.box(QRectF(0, notas, w, 62), 0.6);
    const char* linhasdasnotas[] = {"Notas",
                                    "1 - A inexatidão das declarações desta comunicação implicará nas ",
                                    "sanções previstas nos artigos 171 e 299 do Código Penal.",
                                    "2 - A comunicação de  acidente do trabalho deverá ser  feita até o ",
                                    "1º dia útil após o acidente, sob pena de multa, na forma prevista no ",
                                    "artigo 22 da Lei Nº 8.213/91."};
    qreal yn = notas + 1;
    for (const char* l : linhasdasnotas) {
        b.label(QRectF(4, yn, w - 8, 10), l).withFont(reportFont("Arial", 8));
        yn += 10;
    }
    f.y = notas + 64;
    f.texto("A COMUNICAÇÃO DO ACIDENTE É OBRIGATÓRIA MESMO NO CASO EM QUE NÃO HAJA AFASTAMENTO DO TRABALHO", 16, 9,
            true, Qt::AlignCenter);
    // Read only after the last row, when y is the full height. The present rows bring it to 1065;
    // one more default row would make it 1092, and the form is meant to stay on one page.
    data.detail.height = f.y;
    setSource(std::move(linhas));
}
