/*
 * Builds the check sheet of a calculated termination: identification boxes on top and the
 * calculated items in two columns below. The constructor does the whole work: it reads the
 * remuneration and the CAL rows of the chosen month and kind, hands the rows to
 * linhasdaconferencia to be filtered, placed and totalled, and draws the returned lines into the
 * summary band. The order of the rows matters, because the totals are running sums taken when
 * their codes are reached. imprimirconferenciarescisao passes in the current worker and opens the
 * preview.
 */
#include "reports/termination/termination_check_list_report.h"

#include "frame/app/main_data_module.h"
#include "frame/app/second_data_module.h"
#include "frame/core/current_values.h"
#include "frame/data/dataset.h"
#include "frame/report/report_preview.h"
#include "frame/routines/number_routines.h"

namespace {
// Pads to ten characters with leading blanks; a longer amount is kept whole, not cut.
QString valor10(Money v) {
    return v.format(",0.00").rightJustified(10, ' ');
}
// A column absent from the dataset gives empty text, so boxes read through here print blank
// instead of failing.
QString texto(const Dataset& f, const char* coluna) {
    return f.hasField(coluna) ? f.field(coluna).asString() : QString();
}
// The bases a termination writes have no pay item of their own to name them.
QString nomedabase(int codigo) {
    // Consulted only when the stored item name is blank. A code outside the list gives an empty
    // name, and its line still prints with code and amount.
    switch (codigo) {
    case 9006: return "FGTS DO MES";
    case 9010: return "SAL. CONTRIB. 13-SAL.";
    case 9011: return "BASE INSS";
    case 9014: return "BASE FGTS";
    case 9020: return "BASE IRRF";
    case 9022: return "BASE IRF 13-SALARIO";
    case 9990: return "BASE FGTS MES ANTERIOR";
    case 9991: return "BASE FGTS SALARIO";
    case 9992: return "BASE FGTS AVISO PREVIO";
    case 9993: return "BASE MULTA FGTS";
    case 9994: return "BASE FGTS FERIAS ANT.";
    case 9995: return "BASE FGTS 13-SAL. ANT.";
    case 9996: return "BASE FGTS FERIAS";
    case 9997: return "BASE FGTS 13-SALARIO";
    case 9998: return "BASE FGTS 13-SAL. IND.";
    default: return QString();
    }
}
} // namespace

QList<LinhaDaConferencia> linhasdaconferencia(const QList<ItemDaConferencia>& itens) {
    QList<LinhaDaConferencia> linhas;
    // Both columns start level and step by 15 before a line is placed, so the first line of either
    // sits at 212, below the last identification box, which ends at 190.
    qreal esquerda = 197, direita = 197;
    Money proventos, descontos;
    for (const ItemDaConferencia& i : itens) {
        const int c = i.codigo;
        if (c == 4011 || (c >= 4031 && c <= 4045) || c == 5014 || c == 5026) continue;
        LinhaDaConferencia l;
        l.codigo = numerocomzeros(4, 0, c);
        // The totals ignore the stored value and use the sums gathered so far, so the items must
        // arrive in ascending code order. With earnings of 1000 and 200 and a deduction of 150,
        // 9003 prints 1200, 9004 prints 150 and 9005 prints 1050. They are handled before the test
        // for positive values, so a zero or negative net still shows.
        if (c >= 9003 && c <= 9005) {
            l.direita = true;
            l.nome = c == 9003 ? "TOTAL DE CRÉDITOS" : c == 9004 ? "TOTAL DE DÉBITOS" : "LÍQUIDO A RECEBER";
            l.valor = valor10(c == 9003 ? proventos : c == 9004 ? descontos : proventos - descontos);
            direita += 15;
            l.topo = direita;
            linhas << l;
            continue;
        }
        if (i.valor <= Money()) continue;
        // A name made only of blanks counts as missing.
        l.nome = (i.nome.trimmed().isEmpty() ? nomedabase(c) : i.nome).left(23);
        l.referencia = i.referencia;
        l.valor = valor10(i.valor);
        if (c <= 5000) {
            proventos = proventos + i.valor;
            esquerda += 15;
            l.topo = esquerda;
        } else {
            l.direita = true;
            // Codes above 9005 are listed on the right like deductions but are bases, so they must
            // not lower the net.
            if (c <= 9002) descontos = descontos + i.valor;
            direita += 15;
            l.topo = direita;
        }
        linhas << l;
    }
    return linhas;
}

QPair<QString, QString> causadaconferencia(int causa, int categoria) {
    // Category 2 decides alone, whatever the cause, even one outside the table.
    if (categoria == 2) return {"SUSP TRAB AVULSO MAIS DE 90 DIAS", " 06"};
    static const char* const textos[][2] = {{"DISPENSADO POR JUSTA CAUSA", "NAO"},
                                            {"DISPENSADO SEM JUSTA CAUSA", " 01"},
                                            {"PEDIDO DE DEMISSAO P/JUSTA CAUSA", "NAO"},
                                            {"PEDIDO DE DEMISSAO S/JUSTA CAUSA", "NAO"},
                                            {"APOSENTADORIA", " 05"},
                                            {"FALECIMENTO", " 23"},
                                            {"VENCIMENTO DE CONTRATO", " 04"},
                                            {"VENCIMENTO DE CONTRATO", " 04"},
                                            {"EXTINÇÃO ANTECIPADA (P/DISPENSA)", " 01"},
                                            {"EXTINÇÃO ANTECIPADA (P/PEDIDO)", "NAO"},
                                            {"CULPA RECIPROCA OU FORÇA MAIOR", " 02"},
                                            {"SUSP TRAB AVULSO MAIS DE 90 DIAS", " 06"}};
    // Guards the table index; an unknown cause prints as its bare number with no code.
    if (causa < 0 || causa > 11) return {QString::number(causa), QString()};
    return {QString::fromUtf8(textos[causa][0]), QString::fromUtf8(textos[causa][1])};
}

Tffrtcres::Tffrtcres(const Dataset& f, bool complementar) {
    setTitle("  RESCISÃO");
    const int emp = atual().empresaatual;
    const int cod = int(f.field("funcod").asInteger());
    // The month column and the calesp value bound further down follow the same flag: resmrc goes
    // with 7, resmcr with 4. Change one without the other and the sheet finds the wrong items or
    // none.
    const QDate mac = f.field(complementar ? "resmrc" : "resmcr").asDate();
    Dataset q(dm->zco);
    q.setSql("select dmesdm, dmehrs from dme where dmeemp=:emp and dmecod=:cod and dmemac=:mac ");
    q.setParam("emp", emp);
    q.setParam("cod", cod);
    q.setParam("mac", mac);
    q.open();
    QString remuneracao;
    if (!q.isEmpty()) {
        // The remuneration is looked for in steps: dmesdm of the month, then funsal if that is
        // zero, and sinsmc of the worker's union when the month has no dme row. Failing that too,
        // the text stays empty.
        const Money sdm = q.field("dmesdm").asMoney();
        remuneracao = valor10(sdm != Money() ? sdm : f.field("funsal").asMoney());
    } else {
        // The dataset is reused for a statement with other parameters, so the old bindings, :mac
        // among them, are dropped first.
        q.close();
        q.clearParams();
        q.setSql("select sinsmc from sin where sinemp=:emp and sincod=:cod ");
        q.setParam("emp", emp);
        q.setParam("cod", int(f.field("funsin").asInteger()));
        q.open();
        if (!q.isEmpty()) remuneracao = valor10(q.field("sinsmc").asMoney());
    }
    // The suffix is added only to an amount that was found, so an empty box does not print a lone
    // "Mensal".
    if (!remuneracao.isEmpty())
        remuneracao += f.field("funpag").asInteger() != 0 && f.field("funtfu").asInteger() != 7 ? " Por Hora"
                                                                                                : " Mensal";

    Dataset c(dm->zco);
    // The ordering by calpro is a requirement of linhasdaconferencia, not a matter of looks.
    c.setSql("select * from CAL where calemp=:emp and calcod=:cod and calmac=:mac and calesp=:esp order by "
             "calpro ");
    c.setParam("emp", emp);
    c.setParam("cod", cod);
    c.setParam("mac", mac);
    c.setParam("esp", complementar ? 7 : 4);
    c.open();
    QList<ItemDaConferencia> itens;
    // Reference and suffix are trimmed and joined without a blank: "30" and "D" would give "30D".
    for (c.first(); !c.eof(); c.next())
        itens << ItemDaConferencia{int(c.field("calpro").asInteger()), c.field("calnom").asString(),
                                   c.field("calref").asString().trimmed() +
                                       c.field("calsre").asString().trimmed(),
                                   c.field("calval").asMoney()};

    const QFont fonte = reportFont("Arial", 11);
    summary.height = 1000;
    summary
        .label(QRectF(0, 0, 718, 22),
               complementar ? "CONFERÊNCIA DE RESCISÃO (COMPLEMENTAR)" : "CONFERÊNCIA DE RESCISÃO (NORMAL)")
        .withFont(reportFont("Arial", 15, true))
        .aligned(Qt::AlignCenter);
    const QString nome = (texto(f, "funmat").isEmpty() ? numerocomzeros(6, 0, cod) : texto(f, "funmat")) +
                         " " + texto(f, "funnom");
    // Taken as eleven bare digits and cut by position below: 12345678901 prints as 123.456.789-01.
    const QString cpf = texto(f, "funcpf");
    const auto causa =
        causadaconferencia(int(f.field("rescau").asInteger()), int(f.field("funcat").asInteger()));
    // A null date leaves only the caption in its box.
    auto data = [&f](const char* c) {
        return f.field(c).isNull() ? QString() : f.field(c).asDate().toString("dd/MM/yyyy");
    };
    const QStringList caixas = {
        "Cnpj/Cei: " + (dm->empresas.isOpen() && !dm->empresas.isEmpty()
                            ? dm->empresas.field("empcgm").asString()
                            : QString()),
        "Razão Social/Nome: " + (dm->empresas.isOpen() && !dm->empresas.isEmpty()
                                     ? dm->empresas.field("empnom").asString()
                                     : QString()),
        "Pis/Pasep: " + texto(f, "funpis"),
        "Nome: " + nome,
        "C.P.F.: " + (cpf.isEmpty()
                          ? QString()
                          : cpf.mid(0, 3) + "." + cpf.mid(3, 3) + "." + cpf.mid(6, 3) + "-" + cpf.mid(9, 2)),
        "Remuneração P/Fins Rescisórios: " + remuneracao,
        "Data de Admissão: " + data("funadm") + "   Data Aviso Prévio: " + data("resavp") +
            "   Data Afastamento: " + data("resafa") + "   Data Pagamento: " + data("respag"),
        "25  Causa do Afastamento: " + causa.first + "   26 Cód. Afastamento: " + causa.second,
        "27 %Pensão Alimentícia: " +
            valor10(f.field("resfpa").asInteger() != 0 ? f.field("funpen").asMoney() : Money()) +
            "   28 Categ. Trabalhador: " + numerocomzeros(2, 0, f.field("funcat").asInteger()),
    };
    // Nine boxes, 18 apart from 30 on, so the last begins at 174. One more would end at 208 and
    // still clear the item lines; two more would overlap them.
    for (int i = 0; i < caixas.size(); ++i)
        summary.label(QRectF(0, 30 + i * 18, 718, 16), caixas[i]).withFont(fonte);
    for (const LinhaDaConferencia& l : linhasdaconferencia(itens)) {
        // A line is 336 wide: the left column ends at 341 and the right one at 712, inside the 718
        // of the page.
        const qreal x0 = l.direita ? 376 : 5;
        // The name has the room of its 23 characters ("AVISO PREVIO INDENIZADO") before the reference.
        summary.label(QRectF(x0, l.topo, 30, 14), l.codigo).withFont(fonte).aligned(Qt::AlignRight);
        summary.label(QRectF(x0 + 34, l.topo, 166, 14), l.nome).withFont(fonte);
        summary.label(QRectF(x0 + 200, l.topo, 50, 14), l.referencia).withFont(fonte).aligned(Qt::AlignRight);
        summary.label(QRectF(x0 + 250, l.topo, 86, 14), l.valor).withFont(fonte).aligned(Qt::AlignRight);
    }
    // The sheet is drawn entirely in the summary band, so the source carries one dummy row.
    auto linha = std::make_shared<TableSource>(QStringList{"X"});
    linha->addRow({""});
    setSource(linha);
}

// The data is read while the object is built, so the dataset must already stand on the wanted
// worker when this is called.
void imprimirconferenciarescisao(bool complementar, QWidget* dono) {
    Tffrtcres conferencia(dm2->funcionarios, complementar);
    previewReport(conferencia, dono);
}
