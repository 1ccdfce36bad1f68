/*
 * Builds three printed layouts of a worker's registration record (a landscape front, a portrait
 * complete record and a ruled sheet with the worker's name) and reads the database rows their
 * sections need. Each constructor takes a FonteDaFicha, lays cells down the detail band and
 * attaches functions that work out the values row by row during printing. Those functions outlive
 * the constructor, so they hold copies, and the connection they point to must stay usable until
 * printing ends. The constructors copy the company's data at once, so lerempresadaficha has to
 * fill it beforehand.
 */
#include "documents/admission/registration_record.h"

#include "frame/data/dataset.h"
#include "frame/data/money.h"
#include "frame/report/report_data.h"
#include "frame/routines/picture_routines.h"
#include "frame/routines/state_codes.h"

#include <QBuffer>
#include <QTextCursor>
#include <QTextImageFormat>

namespace {

// Only the first ten characters count, so "2020-03-17 00:00:00" and "2020-03-17" give the same
// day. Empty or malformed text gives an invalid date, which the callers test for.
QDate datadalinha(const QString& iso) { return QDate::fromString(iso.left(10), "yyyy-MM-dd"); }
QString datatexto(const QString& iso) { return datadodocumento(datadalinha(iso)); }
// The column name is captured by value because the returned function is called long after the
// argument is gone.
RowText coluna(const QString& c) {
    return [c](const ReportRow& r) { return r.value(c); };
}
// The column's number is the position in the list. With the dependants' conditions "1" prints
// "UNIVERSITÁRIO(A)", while "7", past the end, prints as "7". Empty text is no number and stays
// empty, so an unset code leaves a blank cell.
RowText comtabela(const QString& c, const QStringList& textos) {
    return [c, textos](const ReportRow& r) {
        bool ok = false;
        const int i = r.value(c).toInt(&ok);
        return ok && i >= 0 && i < textos.size() ? textos[i] : r.value(c);
    };
}
// Pads to at least two characters without cutting: "7" becomes "07" and "123" stays as it is.
QString dois(const QString& v) { return v.rightJustified(2, '0'); }
// A clock or card number of zero means none and prints blank instead of "00".
QString relogio(const QString& v) { return v.isEmpty() || v == "0" ? QString() : dois(v); }
// A weight, height or percentage: zero blank on the complete record, "0" on the front.
QString decimal(const QString& v, bool zeroembranco) {
    // Empty counts as zero and so follows the zero rule; text that is no number is printed as it
    // was stored. The danger percentage passes true on both records, so it is blank at zero on the
    // front as well.
    const auto m = Money::parse(v.isEmpty() ? QString("0") : v);
    if (!m) return v;
    if (*m == Money()) return zeroembranco ? QString() : QString("0");
    return m->format("#,##0.00");
}
// The arrival date decides whether the worker is treated as a foreigner. It has to be a valid date
// and also one that datadodocumento does not render as empty.
bool chegou(const ReportRow& r) { return datadalinha(r.value("funche")).isValid() && !datatexto(r.value("funche")).isEmpty(); }
// Without an arrival date the answer is left blank. A plain simnao would print "NÃO" in each
// foreigner's cell of a worker the questions do not concern.
QString estrangeiro(const ReportRow& r, const QString& c) { return chegou(r) ? simnao(r.value(c)) : QString(); }

const QStringList sexos = {"MASCULINO"};
const QStringList categorias(int n) {
    QStringList t(n);
    t[1] = "EMPREGADO";
    t[4] = "PRAZO DETERMINADO/INTERMITENTE";
    t[7] = "JOVEM APRENDIZ";
    return t;
}
// Looked up by position with the value of funvem, so the order is part of the data: entry 3 must
// stay the text beginning "03-". Inserting a line in the middle would shift the meaning of every
// later code.
const QStringList exposicoes = {"00- NÃO ESTEVE EXPOSTO C/UM VINCULO EMPREGATÍCIO",
                                "01- NÃO EXPOSTO COM UM VINCULO EMPREGATICIO",
                                "02- EXPOSTO APOSENTADORIA 15 ANOS DE SERVIÇO",
                                "03- EXPOSTO APOSENTADORIA 2O ANOS DE SERVIÇO",
                                "04- EXPOSTO APOSENTADORIA 25 ANOS DE SERVIÇO",
                                "05- NÃO EXPOSTO MAIS DE UM VINCULO EMPREGATÍCIO",
                                "06- EXPOSTO APOSENTADORIA 15 ANOS DE SERVIÇO",
                                "07- EXPOSTO APOSENTADORIA 20 ANOS DE SERVIÇO",
                                "08- EXPOSTO APOSENTADORIA 25 ANOS DE SERVIÇO"};
// The position is the code kept in funvim, from 0 to 14; code 8, for example, is "JOVEM APRENDIZ".
// New texts can only go at the end.
const QStringList vinculos = {
    "TRABALHADOR URBANO VINCULADO P.JURÍDICA CONTRATO CLT PRAZO INDETERMINADO",
    "TRABALHADOR URBANO VINCULADO P.FÍSICA CONTRATO CLT PRAZO INDETERMINADO",
    "TRABALHADOR RURAL VINCULADO P.JURÍDICA LEI 5889/73 PRAZO INDETERMINADO",
    "TRABALHADOR RURAL VINCULADO P.FÍSICA LEI 5889/73 PRAZO INDETERMINADO",
    "SERVIDOR REGIME JURÍDICO ÚNICO (FEDERAL/ESTADUAL/MUNICIPAL) E MILITAR",
    "SERVIDOR PÚBLICO NÃO EFETIVO (DEMISSÍVEL AD NUTUM OU LEG. ESPECIAL) NÃO CLT",
    "TRABALHADOR AVULSO (ADMINISTRADO P/SINDICATO CATEGORIA) C/DEPOSITO DE FGTS",
    "TRABALHADOR TEMPORÁRIO, REGIDO PELA LEI 6019, DE 03 DE JANEIRO DE 1974",
    "JOVEM APRENDIZ",
    "TRABALHADOR URBANO VINCULADO P.JURÍDICA CONTRATO CLT POR TEMPO DETERMINADO",
    "TRABALHADOR URBANO VINCULADO P.FÍSICA CONTRATO CLT POR TEMPO DETERMINADO",
    "TRABALHADOR RURAL VINCULADO P.JURÍDICA CONTRATO CLT POR TEMPO DETERMINADO",
    "TRABALHADOR RURAL VINCULADO P.FÍSICA CONTRATO CLT POR TEMPO DETERMINADO",
    "DIRETOR SEM VÍNCULO EMPREGATÍCIO COM RECOLHIMENTO DE FGTS",
    "CONTRATO DE TRABALHO POR PRAZO DETERMINADO/INTERMITENTE"};

// Unlike comtabela, an empty code is read as 0 and prints the first bond of the list. A code
// outside the list, such as "15", is printed as the bare number.
QString vinculo(const ReportRow& r) {
    const QString v = r.value("funvim").isEmpty() ? QString("0") : r.value("funvim");
    bool ok = false;
    const int i = v.toInt(&ok);
    return ok && i >= 0 && i < vinculos.size() ? vinculos[i] : v;
}
// Just these three codes have a text. Any other one, and also text that is no number (toInt gives
// 0), leaves the cell blank instead of showing the code.
QString categoria(const ReportRow& r) {
    const int i = r.value("funcat").toInt();
    return i == 1 ? "EMPREGADO" : i == 4 ? "PRAZO DETERMINADO/INTERMITENTE" : i == 7 ? "JOVEM APRENDIZ" : QString();
}
// "0" is the masculine code and any other value takes the feminine text. The short forms are for
// the narrow dependants' column of the complete record; the worker's own cell asks for the long
// ones.
QString sexo(const QString& v, bool curto) {
    return v == "0" ? (curto ? "MASC" : "MASCULINO") : (curto ? "FEM" : "FEMININO");
}
QString idade(const ReportRow& r) {
    const QDate n = datadalinha(r.value("funnct"));
    if (!n.isValid() || datatexto(r.value("funnct")).isEmpty()) return {};
    const QDate hoje = QDate::currentDate();
    int anos = hoje.year() - n.year();
    // The birthday is placed in the current year and the age drops by one while it is still ahead.
    // The day is capped at the month's length because 29 February does not exist in most years and
    // an invalid date would spoil the comparison. Someone born on 2000-02-29 is 22 on 2023-02-27
    // and turns 23 on 2023-02-28.
    if (QDate(hoje.year(), n.month(), std::min(n.day(), QDate(hoje.year(), n.month(), 1).daysInMonth())) > hoje) --anos;
    return dois(QString::number(anos));
}
QString telefone(const ReportRow& r, bool exigeddd) {
    // The number itself is required on both records. The complete record passes exigeddd, so there
    // a missing area code blanks the cell too.
    if (r.value("funfon").isEmpty() || (exigeddd && r.value("funddd").isEmpty())) return {};
    return "(" + r.value("funddd") + ") " + r.value("funfon");
}

// The worker's photo from table fot, as a picture in a rich-text box.
RowRichText foto(Connection* conexao, int empresa, qreal largura, qreal altura) {
    // Runs one query per printed worker. The connection is captured as a pointer, so it must
    // remain valid until the last page has been produced.
    return [=](const ReportRow& r) -> std::shared_ptr<QTextDocument> {
        Dataset fotos(*conexao);
        fotos.setSql("select * from fot where fotemp=:emp and fotcod=:cod ");
        fotos.setParam("emp", empresa);
        fotos.setParam("cod", r.value("funcod").toInt());
        fotos.open();
        QImage imagem;
        // The loader's outcome is judged by the image alone: no row, or a picture that could not
        // be loaded, leaves it null.
        if (!fotos.isEmpty()) carregarimagemrelatorio(fotos.field("imagem").value(), imagem);
        fotos.close();
        auto d = std::make_shared<QTextDocument>();
        // An empty document, not a null pointer, stands for "no photo", so the box prints with
        // nothing in it.
        if (imagem.isNull()) return d;
        // The image is stored inside the document under the same name the format below uses. If
        // the two names differed, the document would find no picture to draw.
        d->addResource(QTextDocument::ImageResource, QUrl("foto"), imagem);
        QTextImageFormat f;
        f.setName("foto");
        // The size is fixed by the caller and not taken from the picture, so a photo of other
        // proportions is stretched to fill the frame.
        f.setWidth(largura);
        f.setHeight(altura);
        QTextCursor(d.get()).insertImage(f);
        return d;
    };
}

// A source with exactly one row makes a sub-level print once per worker, whatever the other tables
// hold. The section titles and the closing block depend on this. It carries linha and funcod of
// the worker it was made for.
std::shared_ptr<TableSource> umarow(const ReportRow& r) {
    auto uma = std::make_shared<TableSource>(QStringList{"linha", "funcod"});
    uma->addRow({r.value("linha"), r.value("funcod")});
    return uma;
}

// Draws the closing block in whatever band it is given and sets that band's height. The front puts
// it in a sub-level after the dependants, the complete record in the page footer. Positions are
// relative to the band, so both uses share the same numbers.
void fechamento(ReportBand& b, qreal w) {
    b.height = 110;
    b.box(QRectF(0, 4, 90, 100));
    b.label(QRectF(0, 88, 90, 14), "Polegar Direito").withFont(reportFont("Arial", 9)).aligned(Qt::AlignCenter);
    b.label(QRectF(100, 6, 400, 16), "DATA DA DEMISSÃO ____/____/______");
    b.label(QRectF(100, 26, w - 100, 16), "Estou de pleno acordo com as declarações acima que exprimem a verdade.");
    // Two signature lines side by side in the room right of the thumb box.
    const qreal meio = 100 + (w - 100) / 2;
    // Each half keeps a margin of its own. With w = 700 the middle is 400, the employer's line
    // runs from 110 to 385 and the worker's from 415 to 690; the labels below have the same start
    // and width.
    b.line(QLineF(110, 80, meio - 15, 80));
    b.line(QLineF(meio + 15, 80, w - 10, 80));
    b.label(QRectF(110, 82, meio - 125, 14), "Carimbo e Visto do Empregador").aligned(Qt::AlignCenter);
    b.label(QRectF(meio + 15, 82, w - meio - 25, 14), "Assinatura do Empregado").aligned(Qt::AlignCenter);
}

// The legend for the company's registration number, picked by emptip 0, 1 or 2. The range test
// comes before the array is indexed, so any other value gets the neutral "Cadastro". The front's
// legend ends in a blank; "Cadastro" has none on either record.
QString caption(int emptip, bool frente) {
    const char* t[] = {"Cnpj", "Cei", "Cpf"};
    if (emptip < 0 || emptip > 2) return "Cadastro";
    return QString::fromLatin1(t[emptip]) + (frente ? " " : "");
}

// The district and the CEP come from separate fields of the source, which lerempresadaficha reads;
// the rest comes from the company record it stores beside them.
QString enderecodaempresa(const FonteDaFicha& f) {
    return f.empresa.empend + ", " + f.empresa.empnum + "   " + f.empbai.trimmed() + "   " + f.empcep + "   " +
           f.empresa.empcid.trimmed() + "/" + f.empresa.empnuf;
}

} // namespace

// Pads to six digits without cutting longer numbers: "123" gives "000123". With no number the
// complete record leaves the cell blank, while the front prints "000000".
QString matriculadaficha(const QString& funmat, bool frente) {
    if (funmat.isEmpty() && !frente) return {};
    return funmat.rightJustified(6, '0');
}

// Both conditions are needed: type "7" in funtfu and activity hours that are neither empty nor
// "0". Hours recorded for another type still print "NÃO".
QString horaatividade(const QString& funtfu, const QString& funhat) {
    return funtfu == "7" && !funhat.isEmpty() && funhat != "0" ? "SIM" : "NÃO";
}

// The name registered for the item wins. The built-in texts cover the five codes
// lersindicaldaficha selects, for an item with no name or no row; any other code is shown as its
// number, so the cell is not left blank.
QString contribuicaodaficha(int codigo, const QString& cadastrado) {
    if (!cadastrado.trimmed().isEmpty()) return cadastrado.trimmed();
    switch (codigo) {
    case 5007: return "CONT. SINDICAL";
    case 5008: return "CONT. ASSISTENCIAL";
    case 5017: return "CONT. CONFEDERATIVA";
    case 5018: return "REVERSÃO SALARIAL";
    case 5036: return "MENSAL. SINDICAL";
    default: return QString::number(codigo);
    }
}

// A funpag other than empty or "0" marks pay that is not monthly and gets four decimals, since an
// hourly rate needs them; monthly pay gets two. An empty salary prints as zero, and text that
// cannot be parsed is returned untouched.
QString salariodaficha(const QString& valor, const QString& funpag) {
    const auto m = Money::parse(valor.isEmpty() ? QString("0") : valor);
    if (!m) return valor;
    return m->format(!funpag.isEmpty() && funpag != "0" ? "#,##0.0000" : "#,##0.00");
}

// Only empty and "0" mean no. The comparison is with the text, so any other stored value counts as
// yes.
QString simnao(const QString& valor) { return valor.isEmpty() || valor == "0" ? "NÃO" : "SIM"; }

// "45" and "45" give "45d + 45d"; "30" and "0" give "30d". The second period is an extension of
// the first, so without a first one the result is blank whatever funex2 holds.
QString experienciadaficha(const QString& funex1, const QString& funex2) {
    if (funex1.isEmpty() || funex1 == "0") return {};
    return funex1 + "d" + (funex2.toInt() > 0 ? " + " + funex2 + "d" : QString());
}

// Each part brings its own separator, so a missing one leaves no stray comma or gap: street "RUA
// A", number "10" and district "CENTRO" give "RUA A, 10 CENTRO". The state is added only together
// with the city.
QString enderecodaficha(const ReportRow& r) {
    QString t = r.value("funend");
    if (!r.value("funnum").isEmpty()) t += ", " + r.value("funnum");
    if (!r.value("funcpm").isEmpty()) t += " " + r.value("funcpm");
    if (!r.value("funcep").trimmed().isEmpty()) t += " CEP " + r.value("funcep");
    if (!r.value("funbai").isEmpty()) t += " " + r.value("funbai").trimmed();
    if (!r.value("funcid").isEmpty()) t += " " + r.value("funcid").trimmed() + "/" + siglauf(r.value("funest").toInt());
    return t;
}

// Causes count from 1; the empty entry 0 is there just to make the code the position. "5" gives
// "AUX. DOENÇA", while "0", unknown codes and text come back unchanged.
QString causadafastamento(const QString& funcau) {
    static const QStringList t = {"", "COM DIREITOS", "AC. TRABALHO", "SVÇO MILITAR", "MATERNIDADE", "AUX. DOENÇA",
                                  "SEM DIREITOS"};
    bool ok = false;
    const int i = funcau.toInt(&ok);
    return ok && i >= 1 && i < t.size() ? t[i] : funcau;
}

// Fills the source passed in as well as returning the company record. Call it before building a
// layout, because the layouts copy the address, the name and the legend in their constructors.
EmpresaDoDocumento lerempresadaficha(Connection& conexao, int empresa, FonteDaFicha& f) {
    Dataset emp(conexao);
    emp.setSql("select empbai, empcep, emptip from emp where empcod=:emp ");
    emp.setParam("emp", empresa);
    emp.open();
    // If the company has no row, the three fields keep what they held before the call.
    if (!emp.isEmpty()) {
        f.empbai = emp.field("empbai").asString();
        f.empcep = emp.field("empcep").asString();
        f.emptip = int(emp.field("emptip").asInteger());
    }
    emp.close();
    f.empresa = lerempresadodocumento(conexao, empresa);
    return f.empresa;
}

// Turns the joined rows, one per enjoyment, into one row per acquisition period with up to two
// enjoyments side by side. The result is all text, with the dates already formatted for printing.
std::shared_ptr<TableSource> lerferiasdaficha(Connection& conexao, int empresa, int codigo) {
    Dataset d(conexao);
    // Every acquisition period, with its enjoyments (first and second) beside it.
    d.setSql("select a.feripa, a.ferfpa, b.ferper, b.ferigo, b.ferfgo from fer a left join fergozo b on "
             "(b.feremp=a.feremp and b.fercod=a.fercod and b.feripa=a.feripa) where a.feremp=:emp and "
             "a.fercod=:cod order by a.feripa, b.ferper");
    d.setParam("emp", empresa);
    d.setParam("cod", codigo);
    d.open();
    auto linhas = std::make_shared<TableSource>(QStringList{"feripa", "ferfpa", "ferig1", "ferfg1", "ferig2", "ferfg2"});
    QStringList atual;
    QDate periodo;
    for (d.first(); !d.eof(); d.next()) {
        const QDate p = d.field("feripa").asDate();
        // A change of feripa closes one period and opens the next. This works because the query
        // sorts by feripa first, which keeps the rows of a period together; in another order a
        // period would be split over several lines.
        if (p != periodo) {
            // Before the first period there is nothing collected yet, so nothing is added.
            if (!atual.isEmpty()) linhas->addRow(atual);
            periodo = p;
            atual = {datadodocumento(p), datadodocumento(d.field("ferfpa").asDate()), "", "", "", ""};
        }
        const int gozo = int(d.field("ferper").asInteger());
        if (gozo == 1 || gozo == 2) {
            // The enjoyment number gives the columns: 1 fills positions 2 and 3 (ferig1, ferfg1),
            // 2 fills positions 4 and 5 (ferig2, ferfg2). Other numbers are passed over, as a row
            // has no cells for them, and unfilled cells stay blank.
            atual[2 * gozo] = datadodocumento(d.field("ferigo").asDate());
            atual[2 * gozo + 1] = datadodocumento(d.field("ferfgo").asDate());
        }
    }
    // The loop stores a period only when the next one begins, so the last one has to be added
    // here. With no rows at all the result stays empty.
    if (!atual.isEmpty()) linhas->addRow(atual);
    d.close();
    return linhas;
}

// Lists the active leaves in order of their start and looks up the place of the accident for each
// with a query of its own. The cause is returned as the raw code; the complete record translates
// it with causadafastamento.
std::shared_ptr<TableSource> lerafastamentosdaficha(Connection& conexao, int empresa, int codigo) {
    Dataset d(conexao);
    d.setSql("select funafa, funcau, funret from faf where funemp=:emp and funcod=:cod and ativo=1 order by funafa");
    d.setParam("emp", empresa);
    d.setParam("cod", codigo);
    d.open();
    auto linhas = std::make_shared<TableSource>(QStringList{"funafa", "funcau", "funret", "locala"});
    for (d.first(); !d.eof(); d.next()) {
        Dataset cat(conexao);
        // Only a live work-accident record: a deleted one (ativo 9) names no place.
        cat.setSql("select * from cat where empcod=:emp and funcod=:cod and dataac=:dac and ativo=1 ");
        cat.setParam("emp", empresa);
        cat.setParam("cod", codigo);
        // A leave is tied to an accident by date alone: the accident must have happened on the day
        // the leave starts. Otherwise the place stays blank and the leave is still listed.
        cat.setParam("dac", d.field("funafa").asDate());
        cat.open();
        linhas->addRow({datadodocumento(d.field("funafa").asDate()), d.field("funcau").asString(),
                        datadodocumento(d.field("funret").asDate()), cat.isEmpty() ? QString() : cat.field("locala").asString()});
    }
    d.close();
    return linhas;
}

// Takes two company numbers because the tables are keyed differently: the calculated values belong
// to the establishment (calemp), the item names to the employer (empreg). Swapping them would find
// the wrong rows or none.
std::shared_ptr<TableSource> lersindicaldaficha(Connection& conexao, int empresa, int empregador, int codigo) {
    Dataset d(conexao);
    // The sum is per year and item: twelve monthly values of 10.00 for item 5036 in one year come
    // out as a single row of 120.00. The five codes are the ones contribuicaodaficha has names
    // for, so a new one needs adding in both places.
    d.setSql("select extract (year from calmac) as periodo, calpro as codigo, sum (calval) as valor from cal where "
             "calemp=:emp and calcod=:cod and (calpro=5007 or calpro=5008 or calpro=5017 or calpro=5018 or "
             "calpro=5036) and calesp=1 group by extract (year from calmac), calpro ");
    d.setParam("emp", empresa);
    d.setParam("cod", codigo);
    d.open();
    auto linhas = std::make_shared<TableSource>(QStringList{"periodo", "codigo", "referente", "valor"});
    for (d.first(); !d.eof(); d.next()) {
        const int item = int(d.field("codigo").asInteger());
        Dataset pro(conexao);
        pro.setSql("select pronom from pro where empreg=:emp and procod=:cod ");
        pro.setParam("emp", empregador);
        pro.setParam("cod", item);
        pro.open();
        // The item's code stays in the row although the complete record prints only the year, the
        // name and the value.
        linhas->addRow({d.field("periodo").asString(), QString::number(item),
                        contribuicaodaficha(item, pro.isEmpty() ? QString() : pro.field("pronom").asString()),
                        d.field("valor").asMoney().format("#,##0.00")});
    }
    d.close();
    return linhas;
}

namespace {

using Grade = GradeDeCelulas;

// The nine yes/no flags in one row; the first job reads the other way round and the activity hours
// count for teachers only.
void bandeiras(Grade& g, qreal w) {
    // Eight cells have a ninth of the width and the last takes what is left, so the row ends
    // exactly at w whatever the rounding.
    const qreal fw = w / 9;
    const std::pair<const char*, const char*> flags[] = {{"1º Emprego:", "funpre"},   {"Vale Transporte:", "funvat"},
                                                         {"Refeição:", "funalm"},     {"Ad. Quinzenal:", "funadt"},
                                                         {"Def. Físico:", "fundef"},  {"Insalubridade:", "funpin"},
                                                         {"Ad. Noturno:", "funnot"},  {"Professor:", "funpro"}};
    for (int i = 0; i < 8; ++i) {
        // The name is copied into a string for each turn, because the function made below keeps it
        // and runs after the loop has ended.
        const QString c = QString::fromLatin1(flags[i].second);
        celuladocumento(g.banda, i * fw, g.y, fw, QString::fromUtf8(flags[i].first), [c](const ReportRow& r) {
            // For funpre, empty or "0" prints "SIM" and anything else "NÃO", the reverse of the
            // other flags.
            return c == "funpre" ? (simnao(r.value(c)) == "NÃO" ? QString("SIM") : QString("NÃO")) : simnao(r.value(c));
        }, g.altura);
    }
    celuladocumento(g.banda, 8 * fw, g.y, w - 8 * fw, "Hora Atividade:",
                    [](const ReportRow& r) { return horaatividade(r.value("funtfu"), r.value("funhat")); }, g.altura);
    // These cells are placed directly and not through linha, so the grid's position must be moved
    // by hand; otherwise the next row, or the band height taken from it, would land on top of the
    // flags.
    g.y += g.altura;
}

void dependentesdaficha(ReportLevel& nivel, const FonteDaFicha& f, qreal w, bool completo) {
    // Single values are copied out of the source, so the functions below do not depend on the
    // source object still existing when the report prints.
    Connection* conexao = f.conexao;
    const int empresa = f.empresaatual;
    const QDate competencia = f.competencia;
    // The complete record titles the section also without dependants.
    ReportBand* cabecalho = nullptr;
    if (completo) {
        // The titles go into a one-row level of their own, which prints even when the dependants'
        // level after it has no rows.
        ReportLevel& t = nivel.addSubLevel([](const ReportRow& r) { return std::static_pointer_cast<const ReportDataSource>(umarow(r)); });
        cabecalho = &t.detail;
    }
    ReportLevel& d = nivel.addSubLevel([=](const ReportRow& r) {
        return std::static_pointer_cast<const ReportDataSource>(
            lerdependentes(*conexao, 13, empresa, r.value("funcod").toInt(), competencia, QDate()));
    });
    // On the front the titles are the header of the dependants' level itself, so they belong to
    // its rows.
    if (!cabecalho) cabecalho = &d.header;
    const QStringList titulos = completo ? QStringList{"Beneficiário", "Nascimento", "Sexo", "Parentesco"}
                                         : QStringList{"Beneficiário", "Nascimento", "Sexo", "Condição",
                                                       "Sal. Família", "Imp. Renda", "Parentesco"};
    // The name takes a fixed share and the other columns divide the rest evenly. On the front 0.34
    // leaves 0.66 for six columns, 0.11 of the width each; on the complete record 0.45 leaves 0.55
    // for three.
    const qreal nome = completo ? w * 0.45 : w * 0.34;
    const qreal resto = (w - nome) / (titulos.size() - 1);
    // The complete record has an extra line for the section title, so its band is 40 high with the
    // column titles on the second line; the front's is 20.
    const qreal topo = completo ? 20 : 0;
    cabecalho->height = topo + 20;
    if (completo) cabecalho->label(QRectF(0, 2, w, 16), "DEPENDENTES").withFont(reportFont("Arial", 10, true));
    cabecalho->label(QRectF(0, topo + 2, nome, 16), titulos[0]).withFont(reportFont("Arial", 10, true));
    for (int i = 1; i < titulos.size(); ++i)
        cabecalho->label(QRectF(nome + (i - 1) * resto, topo + 2, resto, 16), titulos[i]).withFont(reportFont("Arial", 10, true));
    d.detail.height = 16;
    d.detail.field(QRectF(0, 0, nome, 16), "fdenom");
    const QStringList condicoes = {"NORMAL", "UNIVERSITÁRIO(A)", "INVÁLIDO", "OUTROS"};
    const QStringList parentescos = completo
                                        ? QStringList{"CONJUGE", "DESCENDENTE", "ENTREDO(A)", "ASCENDENTE", "SOGRO/SOGRA", "OUTROS"}
                                        : QStringList{"CONJUGE", "DESCENDENTE (FILHO(A))", "ENTEADO(A))",
                                                      "ASCENDENTE (PAIS/AVÓS)", "SOGRO/SOGRA", "OUTROS"};
    // Must follow the order of titulos after the name, since value i is printed under title i + 1.
    // The complete record ends with three values for its four titles, the front with six for
    // seven.
    std::vector<RowText> valores = {[](const ReportRow& r) { return datatexto(r.value("fdenct")); },
                                    [completo](const ReportRow& r) { return sexo(r.value("fdesex"), completo); }};
    if (!completo) {
        valores.push_back(comtabela("fdecon", condicoes));
        valores.push_back([](const ReportRow& r) { return simnao(r.value("fdeins")); });
        valores.push_back([](const ReportRow& r) { return simnao(r.value("fdeirf")); });
    }
    valores.push_back(comtabela("fdepar", parentescos));
    for (size_t i = 0; i < valores.size(); ++i)
        d.detail.computed(QRectF(nome + qreal(i) * resto, 0, resto, 16), valores[i]);
}

// Added as the last sub-level, so the closing block follows the dependants once per worker.
void fechamentodafolha(ReportLevel& nivel, qreal w) {
    ReportLevel& fim = nivel.addSubLevel([](const ReportRow& r) { return std::static_pointer_cast<const ReportDataSource>(umarow(r)); });
    fechamento(fim.detail, w);
}

} // namespace

// The landscape front. Fixed cells fill the detail band, then the dependants and the closing block
// are added as sub-levels. In each cell the numbers are the left edge and the width, so within a
// row a cell's left edge plus its width must equal the next left edge.
Tffrtfre::Tffrtfre(const FonteDaFicha& f) {
    setTitle("Impressão");
    page.landscape = true;
    const qreal w = page.contentWidth();
    setSource(f.linhas);
    // linha identifies the worker's row, so each worker starts on a fresh page.
    data.addGroup("linha").newPage = true;
    ReportBand& b = data.detail;
    b.label(QRectF(0, 0, w, 22), "FICHA DE REGISTRO DE EMPREGADO ELETRÔNICA")
        .withFont(reportFont("Arial", 15, true))
        .aligned(Qt::AlignCenter);
    const QString endereco = enderecodaempresa(f), nome = f.empresa.empnom, cgm = f.empresa.empcgm;
    const QString legenda = caption(f.emptip, true);
    // The grid starts at 24, just below the title of height 22, and every linha call places one
    // row and moves down. The order of the calls is therefore the order on paper.
    Grade g{b, 24};
    g.linha({{0, w - 300, "Empresa", [nome](const ReportRow&) { return nome; }},
             {w - 300, 300, legenda, [cgm](const ReportRow&) { return cgm; }}});
    g.linha({{0, w, "Endereço", [endereco](const ReportRow&) { return endereco; }}});
    // The five rows from the registration number to the CTPS stop at this edge to leave room for
    // the photo; the two company rows above and the rows from "Quando Estrangeiro" on use the full
    // width.
    const qreal fx = w - 130; // the photo's column
    g.linha({{0, 110, "Matrícula:", [](const ReportRow& r) { return matriculadaficha(r.value("funmat"), true); }},
             {110, fx - 110, "Nome:", coluna("funnom")}});
    g.linha({{0, fx * 0.6, "Filiação  Pai:", coluna("frepai")}, {fx * 0.6, fx * 0.4, "Nacionalidade:", coluna("frenap")}});
    g.linha({{0, fx * 0.6, "Mãe:", coluna("funmae")}, {fx * 0.6, fx * 0.4, "Nacionalidade:", coluna("frenam")}});
    g.linha({{0, 110, "Data Nascimento", [](const ReportRow& r) { return datatexto(r.value("funnct")); }},
             {110, 50, "Idade", idade},
             {160, 140, "Nacionalidade", coluna("funnac")},
             {300, 120, "Estado Civil", coluna("funciv")},
             {420, 200, "Local Nascimento", coluna("funcnc")},
             {620, 40, "Uf", coluna("funenc")},
             {660, fx - 660, "Cédula Identidade",
              [](const ReportRow& r) { return r.value("funrge") + "/" + siglauf(r.value("funoem").toInt()); }}});
    g.linha({{0, 110, "CTPS", coluna("functp")},
             {110, 90, "Série/Uf", [](const ReportRow& r) { return r.value("funser") + "/" + siglauf(r.value("funufc").toInt()); }},
             {200, 130, "Nº do PIS", coluna("funpis")},
             {330, 120, "Cart. Motorista", coluna("funcmo")},
             {450, 40, "Cat.", coluna("funccm")},
             {490, 120, "Nº do CPF", coluna("funcpf")},
             {610, 120, "Nº Título Eleitor", coluna("funtit")},
             {730, 50, "Zona", coluna("funzon")},
             {780, fx - 780, "Secção", coluna("funsec")}});
    g.titulo("Quando Estrangeiro", w);
    // The yes/no answers and the number of children depend on the arrival date, but the foreign RG
    // and the spouse are printed regardless of it. The spouse's name comes with the worker's own
    // row here, while the complete record queries it.
    g.linha({{0, 150, "Data que chegou ao Brasil", [](const ReportRow& r) { return datatexto(r.value("funche")); }},
             {150, 110, "Cart. Mod. 19", [](const ReportRow& r) { return estrangeiro(r, "frecam"); }},
             {260, 130, "Casado C/Brasileira", [](const ReportRow& r) { return estrangeiro(r, "freccb"); }},
             {390, 100, "Naturalizado", [](const ReportRow& r) { return estrangeiro(r, "frenab"); }},
             {490, 120, "Filhos Brasileiros", [](const ReportRow& r) { return estrangeiro(r, "fretfb"); }},
             {610, 70, "Quantos",
              [](const ReportRow& r) { return chegou(r) && r.value("freqfb") != "0" ? r.value("freqfb") : QString(); }},
             {680, 140, "Nº RG", coluna("frenrg")},
             {820, w - 820, "Conjuge", [](const ReportRow& r) { return r.value("fdenom").trimmed(); }}});
    g.linha({{0, 200, "Carteira Reservista", coluna("funcre")},
             {200, 80, "Categoria", coluna("funccr")},
             {280, w - 480, "Endereço:", enderecodaficha},
             {w - 200, 200, "Fone", [](const ReportRow& r) { return telefone(r, false); }}});
    g.linha({{0, w, "Mudança de Endereço:", [](const ReportRow&) { return QString(); }}});
    g.titulo("Caracteristicas Físicas", w);
    g.linha({{0, 130, "Cor:", coluna("funcor")},
             {130, 130, "Cabelos:", coluna("frecab")},
             {260, 80, "Peso:", [](const ReportRow& r) { return decimal(r.value("frepes"), false); }},
             {340, 80, "Altura:", [](const ReportRow& r) { return decimal(r.value("frealt"), false); }},
             {420, 130, "Olhos:", coluna("freolh")},
             {550, w - 550, "Sinais:", coluna("fresin")}});
    g.linha({{0, 120, "Sexo:", [](const ReportRow& r) { return sexo(r.value("funsex"), false); }},
             {120, 220, "Escolaridade:", coluna("escolar")},
             {340, 120, "Experiência:", [](const ReportRow& r) { return experienciadaficha(r.value("funex1"), r.value("funex2")); }},
             {460, 120, "Nº Cartão Ponto:", [](const ReportRow& r) { return relogio(r.value("funcrt")); }},
             {580, 120, "% Periculosidade:", [](const ReportRow& r) { return decimal(r.value("funper"), true); }},
             {700, w - 700, "Nº Rel. Ponto:", [](const ReportRow& r) { return relogio(r.value("funrel")); }}});
    g.linha({{0, 380, "Exposição a Agentes Nocivos", comtabela("funvem", exposicoes)},
             {380, 220, "Categoria", categoria},
             {600, w - 600, "Vínculo Empregatício", vinculo}});
    // When cost centres are not to be printed, both legend and value are empty, yet the cell keeps
    // its place and the salary stays at 650.
    const bool centro = f.imprimircentro;
    g.linha({{0, 130, "Admissão/Registro:", [](const ReportRow& r) { return datatexto(r.value("funadm")); }},
             {130, 260, "Cargo:", coluna("funcao")},
             {390, 260, centro ? "Depart:" : "", [centro](const ReportRow& r) { return centro ? r.value("centro") : QString(); }},
             {650, 150, "Salário:", [](const ReportRow& r) { return salariodaficha(r.value("funsal"), r.value("funpag")); }},
             {800, w - 800, "Pgto:", [](const ReportRow& r) { return r.value("funpag") == "1" ? "P/HORA" : r.value("funpag") == "0" || r.value("funpag").isEmpty() ? "MENSAL" : r.value("funpag"); }}});
    g.titulo("Situação Perante ao Fundo de Garantia por Tempo de Serviço", w);
    // The function is copied out of the source and called at print time with the row's linha, once
    // for the working hours and once for the weekly rest.
    auto dados = f.dados;
    // The option date is the admission date; no other column is read for it.
    g.linha({{0, 150, "Data da Opção:", [](const ReportRow& r) { return datatexto(r.value("funadm")); }},
             {150, 250, "Banco Depositário:", [](const ReportRow&) { return QString(); }},
             {400, 400, "Horário de Trabalho", [dados](const ReportRow& r) { return dados(r.value("linha").toInt()).turno; }},
             {800, w - 800, "Descanso Semanal", [dados](const ReportRow& r) { return dados(r.value("linha").toInt()).descanso; }}});
    bandeiras(g, w);
    g.linha({{0, w, "Email:", coluna("funema")}});
    // Taken from the grid after the last row, so a row added above enlarges the band by itself;
    // one added after this point would fall outside it.
    b.height = g.y + 6;
    // Starts below the two company rows: 24 plus two rows of 30 plus a gap of 2 gives 86. The
    // picture is 118 by 150, as tall as the five shortened rows beside it.
    b.richTextBox(QRectF(fx + 4, 24 + 2 * 30 + 2, 122, 10), foto(f.conexao, f.empresaatual, 118, 150));
    dependentesdaficha(data, f, w, false);
    fechamentodafolha(data, w);
}

// The portrait complete record: the fixed cells first, then the dependants and five history
// sections, each a sub-level that reads its rows for the worker being printed. The sections come
// out in the order they are added here.
Tffrtfreg::Tffrtfreg(const FonteDaFicha& f) {
    setTitle("Impressão");
    const qreal w = page.contentWidth();
    setSource(f.linhas);
    data.addGroup("linha").newPage = true;
    // As the page footer, the thumb box and the signatures come on each page a long history runs
    // to, and the footer's height of 110 is kept free of rows.
    fechamento(pageFooter, w);
    ReportBand& b = data.detail;
    b.label(QRectF(0, 0, w, 22), "FICHA DE REGISTRO DE EMPREGADO ELETRÔNICA")
        .withFont(reportFont("Arial", 15, true))
        .aligned(Qt::AlignCenter);
    const QString endereco = enderecodaempresa(f), nome = f.empresa.empnom, cgm = f.empresa.empcgm;
    const QString legenda = caption(f.emptip, false);
    // The photo's column. Its picture starts at the first row and is 140 high, so the first five
    // rows, down to the birth data, end at this edge.
    const qreal fx = w - 120;
    Grade g{b, 24};
    g.linha({{0, fx - 160, "Empregador", [nome](const ReportRow&) { return nome; }},
             {fx - 160, 160, legenda, [cgm](const ReportRow&) { return cgm; }}});
    g.linha({{0, fx, "Endereço", [endereco](const ReportRow&) { return endereco; }}});
    g.linha({{0, fx - 160, "Colaborador", coluna("funnom")},
             {fx - 160, 160, "Matrícula", [](const ReportRow& r) { return matriculadaficha(r.value("funmat"), false); }}});
    g.linha({{0, fx - 160, "Endereço Residencial", enderecodaficha},
             {fx - 160, 160, "Fone", [](const ReportRow& r) { return telefone(r, true); }}});
    g.linha({{0, 110, "Data de Nascimento", [](const ReportRow& r) { return datatexto(r.value("funnct")); }},
             {110, 50, "Idade", idade},
             {160, 130, "Nacionalidade", coluna("funnac")},
             {290, 110, "Estado Civil", coluna("funciv")},
             {400, fx - 400, "Local Nascimento", [](const ReportRow& r) {
                  return r.value("funcnc").isEmpty() ? QString() : r.value("funcnc").trimmed() + "/" + r.value("funenc");
              }}});
    g.linha({{0, 150, "Nº do PIS", coluna("funpis")}, {150, 150, "Nº do CPF", coluna("funcpf")},
             {300, 150, "Cédula de Identidade", coluna("funrge")}, {450, 100, "Orgão Emissor", coluna("funssp")},
             {550, w - 550, "UF", [](const ReportRow& r) { return siglauf(r.value("funoem").toInt()); }}});
    g.linha({{0, w / 2, "Filiação  Pai", coluna("frepai")}, {w / 2, w / 2, "Mãe", coluna("funmae")}});
    g.linha({{0, 120, "CTPS", coluna("functp")},
             {120, 90, "Série/Uf", [](const ReportRow& r) { return r.value("funser") + "/" + siglauf(r.value("funufc").toInt()); }},
             {210, 140, "Carteira de  Motorista", coluna("funcmo")}, {350, 70, "Categoria.", coluna("funccm")},
             {420, 130, "Título de Eleitor", coluna("funtit")}, {550, 60, "Zona", coluna("funzon")},
             {610, w - 610, "Secção", coluna("funsec")}});
    // The number of children shares a cell with its answer here: a foreigner with funds for "SIM"
    // and three children prints "SIM  3". Without an arrival date both parts are empty.
    g.linha({{0, 100, "Data Chegada", [](const ReportRow& r) { return datatexto(r.value("funche")); }},
             {100, 110, "Carteira Modelo 19", [](const ReportRow& r) { return estrangeiro(r, "frecam"); }},
             {210, 110, "Nº RG Estrangeiro", coluna("frenrg")},
             {320, 140, "Casado Com Brasileiro(a)", [](const ReportRow& r) { return estrangeiro(r, "freccb"); }},
             {460, 140, "Naturalizado Brasileiro", [](const ReportRow& r) { return estrangeiro(r, "frenab"); }},
             {600, w - 600, "Filhos Brasileiros  Quantos", [](const ReportRow& r) {
                  const QString quantos = chegou(r) && r.value("freqfb") != "0" ? r.value("freqfb") : QString();
                  return estrangeiro(r, "fretfb") + (quantos.isEmpty() ? QString() : "  " + quantos);
              }}});
    Connection* conexao = f.conexao;
    const int empresa = f.empresaatual;
    // Looked up during printing for each worker. The relationship 0 is the one the dependants'
    // table shows as "CONJUGE", and only active records count. The first row found is used; with
    // none the cell is blank.
    g.linha({{0, 400, "Nome do Conjuge", [conexao, empresa](const ReportRow& r) {
                  Dataset c(*conexao);
                  c.setSql("select fdenom from fde where fdeemp=:emp and fdecod=:cod and ativo=1 and fdepar=0 ");
                  c.setParam("emp", empresa);
                  c.setParam("cod", r.value("funcod").toInt());
                  c.open();
                  return c.isEmpty() ? QString() : c.field("fdenom").asString();
              }},
             {400, 200, "Certificado de Reservista", coluna("funcre")}, {600, w - 600, "Categoria", coluna("funccr")}});
    g.linha({{0, 100, "Cor", coluna("funcor")}, {100, 100, "Cabelos", coluna("frecab")},
             {200, 70, "Peso", [](const ReportRow& r) { return decimal(r.value("frepes"), true); }},
             {270, 70, "Altura", [](const ReportRow& r) { return decimal(r.value("frealt"), true); }},
             {340, 100, "Olhos", coluna("freolh")}, {440, 140, "Sinais", coluna("fresin")},
             {580, 60, "Sexo", [](const ReportRow& r) { return sexo(r.value("funsex"), false); }},
             {640, w - 640, "Escolaridade", coluna("escolar")}});
    g.linha({{0, 120, "Experiência:", [](const ReportRow& r) { return experienciadaficha(r.value("funex1"), r.value("funex2")); }},
             {120, 110, "Nº Relógio Ponto", [](const ReportRow& r) { return relogio(r.value("funrel")); }},
             {230, 90, "Nº Cartão", [](const ReportRow& r) { return relogio(r.value("funcrt")); }},
             {320, 110, "% Periculosidade", [](const ReportRow& r) { return decimal(r.value("funper"), true); }},
             {430, w - 430, "Exposição a Agentes Nocivos", comtabela("funvem", exposicoes)}});
    g.linha({{0, 220, "Categoria", categoria}, {220, w - 220, "Vínculo Empregatício", vinculo}});
    const bool centro = f.imprimircentro;
    g.linha({{0, 110, "Data de Admissão", [](const ReportRow& r) { return datatexto(r.value("funadm")); }},
             {110, 110, "Data Opção Fgts", [](const ReportRow& r) { return datatexto(r.value("funadm")); }},
             {220, 200, "Cargo", coluna("funcao")},
             {420, w - 420, "Departamento / Centro de Custos",
              [centro](const ReportRow& r) { return centro ? r.value("centro") : QString(); }}});
    auto dados = f.dados;
    // "Tipo" makes the same test on funpag as salariodaficha, so "Hora" goes together with four
    // decimals and "Mensal" with two.
    g.linha({{0, 130, "Salário", [](const ReportRow& r) { return salariodaficha(r.value("funsal"), r.value("funpag")); }},
             {130, 70, "Tipo", [](const ReportRow& r) { return !r.value("funpag").isEmpty() && r.value("funpag") != "0" ? "Hora" : "Mensal"; }},
             {200, 150, "Banco Depositário Fgts", [](const ReportRow&) { return QString(); }},
             {350, 250, "Horário de Trabalho", [dados](const ReportRow& r) { return dados(r.value("linha").toInt()).turno; }},
             {600, w - 600, "Descanso Semanal", [dados](const ReportRow& r) { return dados(r.value("linha").toInt()).descanso; }}});
    g.linha({{0, w, "Email:", coluna("funema")}});
    bandeiras(g, w);
    b.height = g.y + 6;
    b.richTextBox(QRectF(fx + 2, 24, 116, 10), foto(f.conexao, f.empresaatual, 112, 140));

    dependentesdaficha(data, f, w, true);
    const int empregador = f.empregador;
    const QDate competencia = f.competencia;
    // Adds one titled table. It captures the constructor's variables by reference, which is fine
    // only because it is called right here; the functions it leaves in the report copy ler and the
    // column name instead.
    auto secao = [&](const QString& titulo, std::function<std::shared_ptr<TableSource>(const ReportRow&)> ler,
                     const QList<std::tuple<QString, QString, qreal>>& colunas, bool somentecomlinhas) {
        // The leaves and the contributions print only when there are some; the other sections print their
        // titles over no rows too, in a band of their own.
        ReportBand* cabecalho = nullptr;
        // With false, a one-row level carries the titles, so they print over an empty history too.
        // With true they become the header of the rows' own level.
        if (!somentecomlinhas) {
            ReportLevel& t = data.addSubLevel([](const ReportRow& r) { return std::static_pointer_cast<const ReportDataSource>(umarow(r)); });
            cabecalho = &t.detail;
        }
        ReportLevel& s = data.addSubLevel([ler](const ReportRow& r) { return std::static_pointer_cast<const ReportDataSource>(ler(r)); });
        if (!cabecalho) cabecalho = &s.header;
        cabecalho->height = 38;
        cabecalho->label(QRectF(0, 2, w, 16), titulo).withFont(reportFont("Arial", 10, true));
        qreal x = 0;
        // Each width is a share of the page and x adds them up, so the shares of a section should
        // total 1. With w = 700, the shares 0.2 and 0.8 give columns at 0 and 140, the second
        // ending at 700. The column names must exist in the source that ler returns.
        for (const auto& [legenda, c, largura] : colunas) {
            cabecalho->label(QRectF(x, 20, largura * w, 16), legenda).withFont(reportFont("Arial", 9, true));
            s.detail.computed(QRectF(x, 0, largura * w, 16), [c](const ReportRow& r) { return r.value(c); });
            x += largura * w;
        }
        s.detail.height = 16;
        // Half a unit above the bottom of the 16-high band, so the rule stays inside the row and
        // is repeated under each one.
        s.detail.line(QLineF(0, 15.5, w, 15.5), 0.5);
    };
    const int emp = empresa;
    secao("ALTERAÇÕES DE SALÁRIO", [=](const ReportRow& r) {
        Dataset q(*conexao);
        q.setSql("select * from sp_evolucao (:emp, :cod, :ini, :fin, :ftr) order by dme_mac");
        q.setParam("emp", emp);
        q.setParam("cod", r.value("funcod").toInt());
        // Both limits are moved to the first of their month: an admission on 2020-03-17 starts the
        // history at 2020-03-01. The end is the month of the competence, so later changes are not
        // asked for.
        q.setParam("ini", QDate(datadalinha(r.value("funadm")).year(), datadalinha(r.value("funadm")).month(), 1));
        q.setParam("fin", QDate(competencia.year(), competencia.month(), 1));
        q.setParam("ftr", r.value("funftr").toInt());
        q.open();
        // The values are formatted to text as they are read, because the section prints its
        // columns without any conversion.
        auto t = std::make_shared<TableSource>(QStringList{"dme_mac", "asa_ant", "asa_pct", "dme_sca", "asa_mot"});
        for (q.first(); !q.eof(); q.next())
            t->addRow({datadodocumento(q.field("dme_mac").asDate()), q.field("asa_ant").asMoney().format(",0.0000"),
                       q.field("asa_pct").asMoney().format(",0.0000"), q.field("dme_sca").asMoney().format(",0.0000"),
                       q.field("asa_mot").asString()});
        return t;
    }, {{"DATA", "dme_mac", 0.15}, {"ANTERIOR", "asa_ant", 0.18}, {"PCTL", "asa_pct", 0.14}, {"ATUAL", "dme_sca", 0.18},
        {"MOTIVO", "asa_mot", 0.35}}, false);
    secao("CONTROLE DE FÉRIAS", [=](const ReportRow& r) {
        auto v = lerferiasdaficha(*conexao, emp, r.value("funcod").toInt());
        auto t = std::make_shared<TableSource>(QStringList{"aquisitivo", "gozo1", "gozo2"});
        for (int i = 0; i < v->rowCount(); ++i) {
            // Joins start and end as "start A end". A blank start means there was no such
            // enjoyment, and the whole cell stays blank instead of showing a lone " A ".
            auto par = [&](const char* a, const char* b) {
                return v->value(i, a).isEmpty() ? QString() : v->value(i, a) + " A " + v->value(i, b);
            };
            t->addRow({par("feripa", "ferfpa"), par("ferig1", "ferfg1"), par("ferig2", "ferfg2")});
        }
        return t;
    }, {{"PERÍODO AQUISITIVO", "aquisitivo", 0.34}, {"PERÍODO DE GOZO (1)", "gozo1", 0.33}, {"PERÍODO DE GOZO (2)", "gozo2", 0.33}},
       false);
    // The query sorts by its own meseano column, since the printed "MM/yyyy" text would sort by
    // month before year.
    secao("ALTERAÇÕES DE CARGOS / FUNÇÕES", [=](const ReportRow& r) {
        Dataset q(*conexao);
        q.setSql("select * from sp_evolucaodecargos (:emp, :cod, :ftr) order by meseano ");
        q.setParam("emp", emp);
        q.setParam("cod", r.value("funcod").toInt());
        q.setParam("ftr", r.value("funftr").toInt());
        q.open();
        auto t = std::make_shared<TableSource>(QStringList{"dme_mac", "car_nom"});
        for (q.first(); !q.eof(); q.next())
            t->addRow({q.field("dme_mac").asDate().toString("MM/yyyy"), q.field("car_nom").asString()});
        return t;
    }, {{"MÊS / ANO", "dme_mac", 0.2}, {"CARGO / FUNÇÃO", "car_nom", 0.8}}, false);
    secao("ACIDENTE DE TRABALHO - SERV. MILITAR - AUX. MATERNIDADE - AUX. DOENÇA - AF. C/ DIREITOS - AF. S/ DIREITOS",
          [=](const ReportRow& r) {
              // Only four columns are passed on, with the cause code already turned into its text.
              // No leaves means no rows, and the section then prints nothing, not even its title.
              auto v = lerafastamentosdaficha(*conexao, emp, r.value("funcod").toInt());
              auto t = std::make_shared<TableSource>(QStringList{"funafa", "motivo", "locala", "funret"});
              for (int i = 0; i < v->rowCount(); ++i)
                  t->addRow({v->value(i, "funafa"), causadafastamento(v->value(i, "funcau")), v->value(i, "locala"),
                             v->value(i, "funret")});
              return t;
          },
          {{"DATA", "funafa", 0.2}, {"MOTIVO", "motivo", 0.25}, {"LOCAL", "locala", 0.35}, {"RETORNO", "funret", 0.2}}, true);
    secao("CONTRIBUIÇÃO SINDICAL - ASSISTENCIAL - CONFEDERATIVA - REVERSÃO SALARIAL - MENSALIDADE SINDICAL",
          [=](const ReportRow& r) { return lersindicaldaficha(*conexao, emp, empregador, r.value("funcod").toInt()); },
          {{"PERÍODO", "periodo", 0.2}, {"REFERENTE", "referente", 0.55}, {"VALOR", "valor", 0.25}}, true);
}

// A landscape sheet of empty ruled tables under the worker's name, which is the only value taken
// from the row. It reads no history; the same groups are printed filled in on the complete record.
Tffrtfrv::Tffrtfrv(const FonteDaFicha& f) {
    setTitle("Impressão");
    page.landscape = true;
    const qreal w = page.contentWidth();
    setSource(f.linhas);
    data.addGroup("linha").newPage = true;
    ReportBand& b = data.detail;
    b.field(QRectF(0, 0, w, 22), "funnom").withFont(reportFont("Arial", 14, true)).aligned(Qt::AlignCenter);
    qreal y = 28;
    const std::pair<const char*, QStringList> secoes[] = {
        {"FÉRIAS ", {"REFERENTE AO PERÍODO", "GOZADAS DE", "A"}},
        {"CONTRIBUIÇÃO SINDICAL", {"PERÍODO", "SINDICATO", "IMPORTÃNCIA"}},
        {"ACIDENTE DE TRABALHO", {"DATA", "LOCAL", "CAUSA", "DATA ALTA", "RESULTADO", "OBSERVAÇÕES"}},
        {"ALTERAÇÕES DE CARGO E SALÁRIO", {"DATA", "SALÁRIO", "CARGO OU FUNÇÃO", "ASSINATURA DO EMPREGADO"}}};
    for (const auto& [titulo, colunas] : secoes) {
        // One line of column titles and five empty lines of 18 make 108. With the gap of 8 each
        // section takes 116, so the four end at 28 + 4 * 116 = 492, which becomes the band's
        // height.
        const qreal altura = 5 * 18 + 18;
        b.box(QRectF(0, y, 24, altura));
        // The section title is turned by 90 degrees to fit the strip of 24 at the left; the
        // columns share what remains of the width.
        b.label(QRectF(0, y, 24, altura), QString::fromUtf8(titulo)).withFont(reportFont("Arial", 8, true)).rotated(90).aligned(Qt::AlignCenter);
        const qreal cw = (w - 24) / colunas.size();
        for (int c = 0; c < colunas.size(); ++c) {
            b.box(QRectF(24 + c * cw, y, cw, 18));
            b.label(QRectF(26 + c * cw, y, cw - 4, 18), colunas[c]).withFont(reportFont("Arial", 9, true)).aligned(Qt::AlignCenter);
            for (int l = 1; l <= 5; ++l)
                b.box(QRectF(24 + c * cw, y + l * 18, cw, 18));
        }
        y += altura + 8;
    }
    b.height = y;
}
