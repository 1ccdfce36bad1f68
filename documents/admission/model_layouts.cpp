/*
 * Builds the printed layouts of the admission documents, each constructor laying out bands and
 * sub-levels for the rows of its source. Positions are fixed while constructing, but cell values
 * are lambdas that run later, once per printed row, so they capture copies and not references to
 * constructor arguments. Layouts made from FonteDosDocumentos start a page per linha, and some add
 * sub-levels that query dependants or vouchers for the worker being printed. The connection is
 * held as a pointer and must stay alive until printing ends. Sub-levels are added in the order in
 * which they are to appear.
 */
#include "documents/admission/model_layouts.h"

#include "frame/report/report_data.h"
#include "frame/report/report_values.h"
#include "frame/routines/number_routines.h"
#include "frame/routines/state_codes.h"
#include "frame/routines/date_routines.h"
#include "frame/app/shared_routines.h"
#include "frame/data/money.h"

namespace {

const qreal largura = 718; // A4 less the margins

void celula(ReportBand& b, qreal x, qreal y, qreal w, const QString& legenda, RowText valor) {
    celuladocumento(b, x, y, w, legenda, std::move(valor));
}

// The name is captured by value because the returned function runs long after this call has ended.
RowText coluna(const QString& c) {
    return [c](const ReportRow& r) { return r.value(c); };
}

// Only the first ten characters are parsed, so a time after the date is ignored. A blank or
// unreadable value becomes an invalid date, which datadodocumento prints as nothing.
QString datadalinha(const QString& iso) {
    const QDate d = QDate::fromString(iso.left(10), "yyyy-MM-dd");
    return datadodocumento(d);
}

// Placed in the page header, so a document that runs over to a second page shows its title there
// too.
void titulo(ReportLayout& l, const QString& texto) {
    l.pageHeader.height = 34;
    l.pageHeader.label(QRectF(0, 4, largura, 24), texto).withFont(reportFont("Arial", 16, true)).aligned(Qt::AlignCenter);
}

// The block of the establishment and the worker; `y` is where the next row of cells goes.
void blocododocumento(ReportBand& b, const EmpresaDoDocumento& e, qreal& y) {
    // The two texts are copied because the cell functions outlive the reference e.
    const QString nome = e.empnom, inscricao = e.empcgm;
    celula(b, 0, y, 500, "EMPRESA", [nome](const ReportRow&) { return nome; });
    celula(b, 500, y, largura - 500, "CNPJ / CEI / CPF", [inscricao](const ReportRow&) { return inscricao; });
    // 36 is the step from one row of cells to the next; a caller that starts at 0 gets back 72.
    y += 36;
    celula(b, 0, y, 500, "FUNCIONÁRIO", coluna("funnom"));
    celula(b, 500, y, largura - 500, "CPF", coluna("funcpf"));
    y += 36;
}

// Adds one row below the block and moves y on, so it has to follow blocododocumento when both
// write to the same band.
void carteiraefuncao(ReportBand& b, int tipo, qreal& y) {
    celula(b, 0, y, 300, "CARTEIRA DE TRABALHO", [](const ReportRow& r) {
        return carteiradodocumento(r.value("functp"), r.value("funser"), r.value("funufc").toInt());
    });
    // The two dismissal notices name the job held now; the other kinds name the job of the
    // admission month.
    const QString funcao = tipo == 5 || tipo == 6 ? "funcaoatual" : "funcao";
    celula(b, 300, y, largura - 300, "FUNÇÃO", coluna(funcao));
    y += 36;
}

// The model's text of the worker, in a sub-detail of its own (one row: the worker's).
void textodomodelo(ReportLevel& nivel, const FonteDosDocumentos& f) {
    // The source is a one-row table made for each worker, so the text prints once for him and in a
    // band of its own. Called after any other sub-level is added, it places the text below the
    // dependants or vouchers.
    ReportLevel& texto = nivel.addSubLevel([](const ReportRow& r) {
        auto uma = std::make_shared<TableSource>(QStringList{"linha"});
        // The row carries linha because f.texto finds the worker by that number.
        uma->addRow({r.value("linha")});
        return std::static_pointer_cast<const ReportDataSource>(uma);
    });
    // Copied out of f, which is only a reference here, so that the lambda keeps its own callable.
    TextoDoTrabalhador t = f.texto;
    texto.detail.height = 20;
    // The rich text is asked for at print time, for each worker, instead of being prepared for the
    // whole list.
    texto.detail.richTextBox(QRectF(0, 10, largura, 10),
                             [t](const ReportRow& r) { return documentodotexto(t(r.value("linha").toInt())); });
}

// Common start of the per-worker layouts. Grouping by linha with a new page is what keeps two
// workers from sharing a sheet, so the source must carry that column.
void porfuncionario(ReportLayout& l, const FonteDosDocumentos& f) {
    l.setTitle("Impressão");
    l.setSource(f.linhas);
    l.data.addGroup("linha").newPage = true;
}

} // namespace

// Prints the worker's block, then his dependants, then the model's text. The kind is handed on to
// lerdependentes, which decides by it which dependants are read.
Tffrtdep::Tffrtdep(const FonteDosDocumentos& f) {
    porfuncionario(*this, f);
    titulo(*this, titulododocumento(f.tipo));
    qreal y = 0;
    blocododocumento(data.detail, f.empresa, y);
    // The height is taken from y once all rows are placed, plus 8 of space before the next band.
    data.detail.height = y + 8;
    // Copied to locals so that the sub-level's function holds plain values. The connection is the
    // exception: only its address is copied.
    Connection* conexao = f.conexao;
    const int empresa = f.empresaatual, tipo = f.tipo;
    const QDate competencia = f.competencia;
    // Runs one query for each worker printed. The admission date is always passed, but
    // lerdependentes uses it only for kind 18.
    ReportLevel& dependentes = data.addSubLevel([=](const ReportRow& r) {
        return std::static_pointer_cast<const ReportDataSource>(lerdependentes(
            *conexao, tipo, empresa, r.value("funcod").toInt(), competencia,
            QDate::fromString(r.value("funadm").left(10), "yyyy-MM-dd")));
    });
    dependentes.header.height = 22;
    dependentes.header.label(QRectF(0, 2, 400, 18), "DEPENDENTE").withFont(reportFont("Arial", 12, true));
    dependentes.header.label(QRectF(400, 2, 200, 18), "GRAU DE PARENTESCO").withFont(reportFont("Arial", 12, true));
    dependentes.header.label(QRectF(600, 2, largura - 600, 18), "DATA DE NASC.")
        .withFont(reportFont("Arial", 12, true))
        .aligned(Qt::AlignRight | Qt::AlignVCenter);
    dependentes.detail.height = 18;
    // In the declaration of dependants, those with fdeirf 0 are still read but their line is not
    // printed. The family-allowance term shows every row its query returns, having been limited by
    // age already.
    if (tipo == 2) dependentes.detail.visibleWhen = [](const ReportRow& r) { return r.value("fdeirf").toInt() != 0; };
    dependentes.detail.field(QRectF(0, 0, 400, 18), "fdenom");
    dependentes.detail.computed(QRectF(400, 0, 200, 18),
                                [](const ReportRow& r) { return parentescododependente(r.value("fdepar")); });
    dependentes.detail.computed(QRectF(600, 0, largura - 600, 18), [](const ReportRow& r) { return datadalinha(r.value("fdenct")); })
        .aligned(Qt::AlignRight | Qt::AlignVCenter);
    textodomodelo(data, f);
}

// The simplest of the model layouts: block, work card and job, then the text, with no list between
// them.
Tffrtctp::Tffrtctp(const FonteDosDocumentos& f) {
    porfuncionario(*this, f);
    titulo(*this, titulododocumento(f.tipo));
    qreal y = 0;
    blocododocumento(data.detail, f.empresa, y);
    carteiraefuncao(data.detail, f.tipo, y);
    data.detail.height = y + 8;
    textodomodelo(data, f);
}

// Serves the transport voucher papers. All of its kinds print the address, since the vouchers
// cover the way from home to work.
Tffrtvtr::Tffrtvtr(const FonteDosDocumentos& f) {
    porfuncionario(*this, f);
    titulo(*this, titulododocumento(f.tipo));
    qreal y = 0;
    blocododocumento(data.detail, f.empresa, y);
    carteiraefuncao(data.detail, f.tipo, y);
    // The four widths, 330, 150, 150 and the rest, add up to largura; changing one means moving
    // the cells to its right.
    celula(data.detail, 0, y, 330, "ENDEREÇO", [](const ReportRow& r) { return r.value("funend") + "," + r.value("funnum"); });
    celula(data.detail, 330, y, 150, "BAIRRO", coluna("funbai"));
    celula(data.detail, 480, y, 150, "CIDADE / UF", [](const ReportRow& r) {
        return r.value("funcid").trimmed() + "/" + siglauf(r.value("funest").toInt());
    });
    celula(data.detail, 630, y, largura - 630, "CEP", coluna("funcep"));
    y += 36;
    data.detail.height = y + 8;
    // Only the request for vouchers lists them. Any other kind goes straight from the address to
    // the model's text and makes no voucher query.
    if (f.tipo == 8) {
        Connection* conexao = f.conexao;
        const int empresa = f.empresaatual;
        const QDate competencia = f.competencia;
        // One query per worker, for the competence fixed when the layout was built.
        ReportLevel& vales = data.addSubLevel([=](const ReportRow& r) {
            return std::static_pointer_cast<const ReportDataSource>(
                lervales(*conexao, empresa, r.value("funcod").toInt(), competencia));
        });
        vales.header.height = 40;
        vales.header.label(QRectF(0, 0, largura, 18),
                           "TRANSPORTES UTILIZADOS DA RESIDÊNCIA PARA O TRABALHO E DO TRABALHO PARA A RESIDÊNCIA")
            .withFont(reportFont("Arial", 11, true))
            .aligned(Qt::AlignCenter);
        // The x of each caption repeats the x of its detail field below, so the two sets have to
        // be moved together.
        const std::pair<qreal, const char*> titulos[] = {{0, "ITINERÁRIO"}, {250, "LINHA"}, {310, "EMPRESA"},
                                                          {520, "QTDE"},    {570, "UNITÁRIO"}, {650, "TOTAL"}};
        for (const auto& [x, t] : titulos)
            vales.header.label(QRectF(x, 20, 80, 18), t).withFont(reportFont("Arial", 11, true));
        vales.detail.height = 18;
        vales.detail.field(QRectF(0, 0, 245, 18), "vtrnet");
        vales.detail.computed(QRectF(250, 0, 55, 18), [](const ReportRow& r) { return numerocomzeros(2, 0, r.value("vtrlin")); });
        vales.detail.field(QRectF(310, 0, 205, 18), "vtriti");
        vales.detail.computed(QRectF(520, 0, 45, 18), [](const ReportRow& r) { return numerocomzeros(2, 0, r.value("vtrqtd")); });
        vales.detail.field(QRectF(570, 0, 75, 18), "vtruni", "#,##0.00").aligned(Qt::AlignRight | Qt::AlignVCenter);
        vales.detail.field(QRectF(650, 0, largura - 650, 18), "vtrtot", "#,##0.00").aligned(Qt::AlignRight | Qt::AlignVCenter);
    }
    textodomodelo(data, f);
}

namespace {
QString datanis(const QString& iso) {
    const QDate d = QDate::fromString(iso.left(10), "yyyy-MM-dd");
    return datadodocumento(d);
}
} // namespace

// The result is used as the caption of the registration cell, so the box is marked in the caption
// and the number printed under it. A type other than 0 or 1 leaves both boxes open.
QString tipodoempregadornis(int emptip) {
    if (emptip == 0) return "01 - [ X ] CNPJ   [   ] CEI";
    if (emptip == 1) return "01 - [   ] CNPJ   [ X ] CEI";
    return "01 - [  ] CNPJ   [  ] CEI";
}

// Only the stored text "0" marks M; any other value marks F.
QString sexonis(const QString& funsex) { return funsex == "0" ? "[X] M   [  ] F" : "[  ] M   [X] F"; }

// Always returns two texts, because the layout prints entry 0 in one row and entry 1 in the next.
// Case and outer blanks are ignored, and either the nationality or the country name is accepted
// for Brazilian. Whatever matches neither test, a blank included, is marked as foreign.
QStringList nacionalidadenis(const QString& funnac) {
    const QString n = funnac.trimmed().toUpper();
    if (n == "BRASILEIRA" || n == "BRASIL")
        return {"[X] Brasileira          [  ] Brasileiro nascido no exterior", "[  ] Naturalizado    [  ] Estrangeira"};
    if (n == "NATURALIZADO BRASILEIRO")
        return {"[  ] Brasileira         [  ] Brasileiro nascido no exterior", "[X] Naturalizado     [  ] Estrangeira"};
    return {"[  ] Brasileira         [  ] Brasileiro nascido no exterior", "[  ] Naturalizado    [X] Estrangeira"};
}

QString certidaonis(const QString& funtce, const QString& fundce) {
    // Without a certificate date there is taken to be no certificate; otherwise a stored type of 0
    // would print as NASCIMENTO.
    if (fundce.isEmpty()) return {};
    static const QStringList t = {"NASCIMENTO", "CASAMENTO", "NASCIMENTO INDIGENA", "ÓBITO"};
    bool ok = false;
    const int i = funtce.toInt(&ok);
    // "1" gives CASAMENTO, while a code outside the list, or one that is not a number, prints as
    // stored.
    return ok && i >= 0 && i < t.size() ? t[i] : funtce;
}

// Removes inner blanks as well as outer ones and pads with zeros on the left: number "12345" and
// series "12" give "00012345 - 00012/" followed by the state. Padding never cuts, so a number
// longer than eight digits prints whole.
QString carteiradafichasalariofamilia(const QString& functp, const QString& funser, int funufc) {
    const QString numero = functp.trimmed().remove(' ');
    const QString serie = funser.trimmed().remove(' ');
    return (numero.isEmpty() ? QString("00000000") : numero.rightJustified(8, '0')) + " - " +
           (serie.isEmpty() ? QString("00000") : serie.rightJustified(5, '0')) + "/" + siglauf(funufc);
}

// Lays out the NIS registration form from its own rows, without a model text and without the page
// group of the other layouts. It measures itself by the page's content width instead of largura.
// Employer data come from the two structures and are the same for all workers; the rest is read
// from the row.
Tffrtpis::Tffrtpis(std::shared_ptr<TableSource> linhas, const EmpresaDoDocumento& empresa, const DadosDoNis& nis) {
    setTitle("Impressão");
    setSource(std::move(linhas));
    const qreal w = page.contentWidth();
    pageHeader.height = 110;
    // Without a logo the space stays empty; the title keeps its place at x 100 either way.
    if (!nis.logo.isNull()) pageHeader.image(QRectF(0, 0, 90, 40), nis.logo);
    pageHeader.label(QRectF(100, 0, w - 100, 22), "DCN - Documento de Cadastramento do NIS")
        .withFont(reportFont("Arial", 15, true))
        .aligned(Qt::AlignCenter);
    // Local copies for the header functions, which run after the constructor's arguments may be
    // gone.
    const QString cgm = empresa.empcgm, nome = empresa.empnom, tipo = tipodoempregadornis(nis.emptip);
    celuladocumento(pageHeader, 0, 44, 460, tipo, [cgm](const ReportRow&) { return cgm; }, 30);
    pageHeader.label(QRectF(470, 44, w - 470, 30), "Grau de sigilo  #00");
    celuladocumento(pageHeader, 0, 74, 560, "02 - Nome do Empregador", [nome](const ReportRow&) { return nome; }, 30);
    // Although it stands in the page header, this cell reads the worker's row and so changes from
    // worker to worker.
    celuladocumento(pageHeader, 560, 74, w - 560, "03 Data de Vínculo", [](const ReportRow& r) { return datanis(r.value("funadm")); }, 30);
    ReportBand& b = data.detail;
    // The grid starts at y 4 and keeps the position of the next row, 28 further down each time;
    // g.y is read at the end for the band's height.
    GradeDeCelulas g{b, 4, 28};
    // These three helpers make a cell function from a column name: plain text, date, and state
    // code from an index. They capture the bare pointer, which is valid because the names passed
    // are string literals that live as long as the program.
    auto c = [](const char* col) { return [col](const ReportRow& r) { return r.value(QString::fromLatin1(col)); }; };
    auto d = [](const char* col) { return [col](const ReportRow& r) { return datanis(r.value(QString::fromLatin1(col))); }; };
    auto uf = [](const char* col) { return [col](const ReportRow& r) { return siglauf(r.value(QString::fromLatin1(col)).toInt()); }; };
    b.label(QRectF(0, 0, w, 4), "");
    g.linha({{0, w, "04 Nome", c("funnom")}});
    g.linha({{0, 200, "05 Data de Nascimento", d("funnct")},
             {200, 200, "06 Sexo", [](const ReportRow& r) { return sexonis(r.value("funsex")); }},
             {400, w - 400, "04 Nome - continuação", [](const ReportRow&) { return QString(); }}});
    g.linha({{0, w, "07 - Nome do Pai", c("frepai")}});
    g.linha({{0, w, "08 - Nome da Mãe", c("funmae")}});
    // The nationality boxes take two rows: the first text goes here and the second in the row with
    // an empty caption just below.
    g.linha({{0, 360, "09 Nacionalidade", [](const ReportRow& r) { return nacionalidadenis(r.value("funnac"))[0]; }},
             {360, 180, "10 País de Origem", c("origem")},
             {540, w - 540, "11 UF e Municipio de Nascimento", [](const ReportRow& r) { return r.value("funenc") + " " + r.value("funcnc"); }}});
    g.linha({{0, 360, "", [](const ReportRow& r) { return nacionalidadenis(r.value("funnac"))[1]; }}});
    g.linha({{0, 120, "12 Cor", c("funcor")}, {120, 120, "13 Estado Civil", c("funciv")},
             {240, 320, "14 Nível de Instrução", c("funesc")},
             {560, w - 560, "15 Data de Chegada ao Brasil", [](const ReportRow& r) {
                  // An empty arrival date leaves slashes with gaps, so the date can be written in
                  // by hand.
                  const QString t = datanis(r.value("funche"));
                  return t.isEmpty() ? QString("   /        /    ") : t;
              }}});
    g.linha({{0, 130, "16 CPF", c("funcpf")}, {130, 140, "17.1 Número", c("funrge")}, {270, 100, "17.2 Complemento", c("funrgc")},
             {370, 100, "17.3 UF", [](const ReportRow& r) { return siglauf(r.value("funoem").toInt()) + " " + r.value("funssp"); }},
             {470, 120, "17.4 Emissor", c("fundrg")}, {590, w - 590, "17.4 Data Emissão", [](const ReportRow&) { return QString(); }}});
    g.linha({{0, 180, "18.1 Número", c("functp")}, {180, 120, "18.2 Série", c("funser")}, {300, 100, "18.3 UF", uf("funufc")},
             {400, w - 400, "18.4 Data Emissão", d("fundec")}});
    // The type depends on the issue date beside it: if that is empty, certidaonis leaves this cell
    // empty too.
    g.linha({{0, 200, "19.1 Tipo", [](const ReportRow& r) { return certidaonis(r.value("funtce"), r.value("fundce")); }},
             {200, 160, "19.2 Data de Emissão", d("fundce")}, {360, w - 360, "19.2 Termo/Matricula", c("funmce")}});
    // The certificate's state follows the same rule as its type and is printed only when there is
    // an issue date.
    g.linha({{0, 100, "19.3 Livro", c("funlce")}, {100, 100, "19.4 Folha", c("funfce")}, {200, 220, "19.5 Cartório", c("funcce")},
             {420, 80, "19.6 UF", [](const ReportRow& r) { return r.value("fundce").isEmpty() ? QString() : r.value("funuec"); }},
             {500, w - 500, "19.7 Municipio", c("funmuc")}});
    // The passport's state is printed only with a passport number, so a stored state alone does
    // not suggest that a passport exists.
    g.linha({{0, 130, "20.1 Número", c("funpas")}, {130, 110, "20.2 Emissor", c("funopa")},
             {240, 70, "20.3 UF", [](const ReportRow& r) { return r.value("funpas").isEmpty() ? QString() : r.value("funupa"); }},
             {310, 130, "20.4 Data de Emissão", d("fundpa")}, {440, 130, "20.5 Data Validade", d("funvpa")},
             {570, w - 570, "20.6 Pais de emissão", c("funppa")}});
    g.linha({{0, 200, "21.1 Número", c("funtit")}, {200, 80, "21.2 Zona", c("funzon")}, {280, 80, "21.3 Seção", c("funsec")},
             {360, 180, "22.1 Número", c("funpna")}, {540, w - 540, "22.2 Data naturalização", d("fundna")}});
    g.linha({{0, 150, "23.1 Número", c("funnri")}, {150, 100, "23.2 CEP", c("funcri")}, {250, 150, "23.3 Orgão Emissor", c("funoer")},
             {400, 170, "23.4 Municipio", c("funmri")}, {570, w - 570, "23.5 Data Expedição", d("funder")}});
    // The address type is fixed text with the residential box marked; it does not depend on the
    // row.
    g.linha({{0, 250, "24.1 Tipo", [](const ReportRow&) { return QString("[  ] - Comercial     [X] Residencial"); }},
             {250, 100, "24.2 CEP", c("funcep")}, {350, 60, "24.3 UF", uf("funest")}, {410, w - 410, "24.4 Municipio", c("funcid")}});
    g.linha({{0, 160, "24.6 Bairro", c("funbai")}, {160, 300, "24.7 Logradouro", c("funend")}, {460, 80, "24.8 Nº", c("funnum")},
             {540, w - 540, "24.9 Complemento", c("funcpm")}});
    // The registry has one area code for both telephones, so it is repeated for the mobile only
    // when a mobile number is stored.
    g.linha({{0, 120, "25.1 Número", c("funcxp")}, {120, 100, "25.2 CEP", c("funccx")}, {220, 60, "26.1 DDD", c("funddd")},
             {280, 140, "26.2 Fixo", c("funfon")},
             {420, 60, "26.3 DDD", [](const ReportRow& r) { return r.value("funcel").isEmpty() ? QString() : r.value("funddd"); }},
             {480, w - 480, "26.4 Celular", c("funcel")}});
    g.linha({{0, w, "27 E-mail", c("funema")}});
    // City and date are copied from nis, since the signature row's function runs at print time.
    const QString cidade = nis.cidade;
    const QDate dia = nis.data;
    g.linha({{0, w / 2, "Local / Data", [cidade, dia](const ReportRow&) {
                  return cidade + ", " + dia.toString("dd") + " de " + capitalizar(nomedomes(dia).trimmed()) + " de " +
                         dia.toString("yyyy");
              }},
             {w / 2, w / 4, "Assinatura do Solicitante", [](const ReportRow&) { return QString(); }},
             {3 * w / 4, w / 4, "Assinatura Empregado CAIXA - Sob carimbo", [](const ReportRow&) { return QString(); }}});
    // Taken after the last row is placed; a row added below this line would fall outside the band.
    b.height = g.y + 12;
}

// Prints the sheet on which a worker confirms his registry data: a grid of cells, his dependants,
// and a closing part with remarks, statement and signature. It draws its own heading and uses no
// model text. The shift's hours are not among the row's columns, so the caller supplies turno,
// which returns them by the worker's linha.
Tffrtadt::Tffrtadt(const FonteDosDocumentos& f, std::function<QString(int linha)> turno) {
    porfuncionario(*this, f);
    const qreal w = largura;
    ReportBand& b = data.detail;
    b.label(QRectF(0, 0, w, 22), "ATUALIZAÇÃO DE DADOS CADASTRAIS").withFont(reportFont("Arial", 15, true)).aligned(Qt::AlignCenter);
    const QString nome = f.empresa.empnom;
    b.label(QRectF(0, 22, w, 18), nome).withFont(reportFont("Arial", 12, true)).aligned(Qt::AlignCenter);
    // Starts at 44, below the two heading lines, with rows 30 high.
    GradeDeCelulas g{b, 44, 30};
    auto c = [](const char* col) { return [col](const ReportRow& r) { return r.value(QString::fromLatin1(col)); }; };
    // For codes where zero means none: blank and "0" leave the cell empty, so a worker without a
    // clock or card number shows no false 00.
    auto nz = [](const char* col) {
        return [col](const ReportRow& r) {
            const QString v = r.value(QString::fromLatin1(col));
            return v.isEmpty() || v == "0" ? QString() : numerocomzeros(2, 0, v);
        };
    };
    // A blank is parsed as zero, and zero prints as nothing, as does a text that is not a number.
    // A percentage therefore appears, with two decimals, only when there is one.
    auto pct = [](const char* col) {
        return [col](const ReportRow& r) {
            const auto m = Money::parse(r.value(QString::fromLatin1(col)).isEmpty() ? QString("0") : r.value(QString::fromLatin1(col)));
            return !m || *m == Money() ? QString() : m->format("#,##0.00");
        };
    };
    // Blank counts as "0", so a flag that was never filled in reads NÃO.
    auto sn = [](const char* col) {
        return [col](const ReportRow& r) {
            const QString v = r.value(QString::fromLatin1(col));
            return v.isEmpty() || v == "0" ? QString("NÃO") : QString("SIM");
        };
    };
    // A registration number of "0" is printed as it is, not widened to six places.
    g.linha({{0, 100, "Matrícula", [](const ReportRow& r) { return r.value("funmat") == "0" ? r.value("funmat") : numerocomzeros(6, 0, r.value("funmat")); }},
             {100, w - 100, "Nome", c("funnom")}});
    g.linha({{0, 330, "Endereço", c("funend")}, {330, 60, "Nº", c("funnum")}, {390, 150, "Complemento", c("funcpm")},
             {540, w - 540, "Bairro", c("funbai")}});
    g.linha({{0, 100, "CEP", c("funcep")}, {100, 250, "Cidade", c("funcid")},
             {350, 50, "UF", [](const ReportRow& r) { return siglauf(r.value("funest").toInt()); }},
             {400, w - 400, "Fone", [](const ReportRow& r) { return "(" + r.value("funddd") + ") " + r.value("funfon"); }}});
    g.linha({{0, 180, "Identidade", [](const ReportRow& r) { return r.value("funrge") + "/" + siglauf(r.value("funoem").toInt()); }},
             {180, 140, "CPF", c("funcpf")}, {320, 160, "Título de Eleitor", c("funtit")}, {480, 60, "Zona", c("funzon")},
             {540, w - 540, "Secção", c("funsec")}});
    g.linha({{0, 200, "Carteira de Motorista", c("funcmo")}, {200, 60, "Categ.", c("funccm")},
             {260, 120, "Vencimento", [](const ReportRow& r) { return datanis(r.value("funvcm")); }},
             {380, 140, "PIS", c("funpis")},
             {520, w - 520, "Carteira de Trbalho", [](const ReportRow& r) {
                  return carteiradodocumento(r.value("functp"), r.value("funser"), r.value("funufc").toInt());
              }}});
    g.linha({{0, 360, "Centro de Custos / Tomador", c("centro")}, {360, w - 360, "Cargo / Função", c("funcao")}});
    // Unlike the percentages, a salary of zero is printed, and a value that cannot be parsed
    // appears as stored instead of vanishing.
    g.linha({{0, 300, "Sindicato", c("sindic")}, {300, 130, "Salário", [](const ReportRow& r) {
                  const auto m = Money::parse(r.value("funsal").isEmpty() ? QString("0") : r.value("funsal"));
                  return m ? m->format("#,##0.00") : r.value("funsal");
              }},
             {430, 160, "Escolaridade", c("funesc")}, {590, w - 590, "Estado Civil", c("funciv")}});
    // The row's linha is the key handed to turno, so the callback must number workers as the
    // source does.
    g.linha({{0, 360, "Turno", [turno](const ReportRow& r) { return turno(r.value("linha").toInt()); }},
             {360, 120, "Relógio", nz("funrel")}, {480, w - 480, "Cartão", nz("funcrt")}});
    // Code and name are dropped together when the code is blank or zero, which avoids printing a
    // dash with nothing before it. Branch and account follow the same rule.
    g.linha({{0, 240, "Banco Para Salário", [](const ReportRow& r) {
                  return r.value("funnbc").isEmpty() || r.value("funnbc") == "0" ? QString() : numerocomzeros(3, 0, r.value("funnbc")) + " - " + r.value("nbanco");
              }},
             {240, 240, "Agência Para Salário", [](const ReportRow& r) {
                  return r.value("funcag").isEmpty() || r.value("funcag") == "0" ? QString() : numerocomzeros(3, 0, r.value("funcag")) + " - " + r.value("nagenc");
              }},
             {480, w - 480, "C/Corrente Para Salário", [](const ReportRow& r) {
                  return r.value("funcco").isEmpty() || r.value("funcco") == "0" ? QString() : r.value("funcco") + "  " + r.value("funcef");
              }}});
    g.linha({{0, 240, "Conta do FGTS", c("funcfg")}, {240, 240, "% Pensão de Alimentos", pct("funpen")},
             {480, w - 480, "% de Periculosidade", pct("funper")}});
    // Caption first, column second. The first-job flag must remain in front, because the loop
    // treats position 0 differently.
    const std::pair<const char*, const char*> flags[] = {{"1º Emprego", "funpre"},   {"V. Transporte", "funvat"},
                                                         {"Refeição", "funalm"},     {"Ad. Quinzenal", "funadt"},
                                                         {"Def. Físico", "fundef"},  {"Insalub.", "funpin"},
                                                         {"Ad. Noturno", "funnot"}};
    // The divisor and the loop limit both stand for the number of flags above; another flag means
    // changing the two.
    const qreal fw = w / 7;
    for (int i = 0; i < 7; ++i) {
        const char* col = flags[i].second;
        // funpre reads the other way round from the rest: blank or "0" prints SIM and any other
        // value NÃO. The remaining flags go through sn.
        RowText v = i == 0 ? RowText([](const ReportRow& r) {
                                 const QString t = r.value("funpre");
                                 return t.isEmpty() || t == "0" ? QString("SIM") : QString("NÃO");
                             })
                           : RowText(sn(col));
        celuladocumento(b, i * fw, g.y, fw, QString::fromUtf8(flags[i].first), v, 30);
    }
    // The flags were placed directly at g.y and not through linha, so the grid has to be moved
    // down by hand before the e-mail row.
    g.y += 30;
    g.linha({{0, w, "Email", c("funema")}});
    b.height = g.y + 8;
    Connection* conexao = f.conexao;
    const int empresa = f.empresaatual;
    const QDate competencia = f.competencia;
    ReportLevel& dep = data.addSubLevel([=](const ReportRow& r) {
        // Kind 15 has no birth limit, so lerdependentes uses neither the competence nor the
        // admission date; an empty date is enough.
        return std::static_pointer_cast<const ReportDataSource>(lerdependentes(*conexao, 15, empresa, r.value("funcod").toInt(), competencia, QDate()));
    });
    const QStringList titulos = {"Beneficiário", "Nascimento", "Sexo", "Condição", "Sal.Fam.", "I. Renda", "Parentesco"};
    // The six columns after the name share what is left: (718 - 250) / 6 = 78 each.
    const qreal nomew = 250, rw = (w - nomew) / 6;
    dep.header.height = 20;
    // Column 0 has its own width, so the others count from i - 1: the caption Sexo, i = 2, stands
    // at 250 + 78 = 328.
    for (int i = 0; i < titulos.size(); ++i)
        dep.header.label(QRectF(i == 0 ? 0 : nomew + (i - 1) * rw, 2, i == 0 ? nomew : rw, 16), titulos[i]).withFont(reportFont("Arial", 10, true));
    dep.detail.height = 16;
    dep.detail.field(QRectF(0, 0, nomew, 16), "fdenom");
    // Each text stands at the position of its stored code, so the order of this list and the next
    // must not change.
    const QStringList condicoes = {"NORMAL", "UNIVERSITÁRIO", "INVÁLIDO", "OUTROS"};
    const QStringList parentescos = {"CONJUGE", "FILHO(A)", "ENTEADO(A)", "PAIS/AVÓS", "SOGRO/SOGRA", "OUTROS"};
    // Makes a cell function that looks a code up in a list. The list is captured by value, as the
    // function outlives this constructor, and a code outside it prints as stored.
    auto tabela = [](const QString& col, const QStringList& t) {
        return [col, t](const ReportRow& r) {
            bool ok = false;
            const int i = r.value(col).toInt(&ok);
            return ok && i >= 0 && i < t.size() ? t[i] : r.value(col);
        };
    };
    // In the order of the captions from Nascimento to Parentesco. The name is missing here because
    // it has a field of its own, so value i stands under caption i + 1.
    const std::vector<RowText> valores = {
        [](const ReportRow& r) { return datanis(r.value("fdenct")); },
        [](const ReportRow& r) { return r.value("fdesex") == "0" ? QString("M") : QString("F"); },
        tabela("fdecon", condicoes),
        [](const ReportRow& r) { return r.value("fdeins") == "0" ? QString("NÃO") : QString("SIM"); },
        [](const ReportRow& r) { return r.value("fdeirf") == "0" ? QString("NÃO") : QString("SIM"); },
        tabela("fdepar", parentescos)};
    for (size_t i = 0; i < valores.size(); ++i)
        dep.detail.computed(QRectF(nomew + qreal(i) * rw, 0, rw, 16), valores[i]);
    // A one-row source, so the closing part prints once per worker after his dependants, however
    // many there are. Its row has to carry funnom for the name under the signature; the outer
    // row's columns are not in it.
    ReportLevel& fim = data.addSubLevel([](const ReportRow& r) {
        auto uma = std::make_shared<TableSource>(QStringList{"funnom"});
        uma->addRow({r.value("funnom")});
        return std::static_pointer_cast<const ReportDataSource>(uma);
    });
    ReportBand& rodape = fim.detail;
    rodape.height = 190;
    rodape.label(QRectF(0, 6, w, 16), "Observações").withFont(reportFont("Arial", 11, true));
    // Three ruled lines for handwriting, at y 40, 60 and 80.
    for (int i = 0; i < 3; ++i)
        rodape.line(QLineF(0, 40 + i * 20, w, 40 + i * 20));
    rodape.label(QRectF(0, 104, w, 16), "Declaro que os dados acima informados estão atualizados até a presente data.");
    rodape.label(QRectF(0, 134, w, 16), "Data: ______________, ___ de ____________ de ____.                  __________________________________________");
    rodape.field(QRectF(w - 320, 152, 320, 16), "funnom").aligned(Qt::AlignCenter);
}

// Prints the front of the family-allowance card: employer and worker at the top, the children in
// the middle, and blanks for amounts and signature at the end. District and postal code come as
// separate arguments because EmpresaDoDocumento does not hold them.
Tffrtfsf::Tffrtfsf(const FonteDosDocumentos& f, const QString& empbai, const QString& empcep) {
    porfuncionario(*this, f);
    const qreal w = largura;
    ReportBand& b = data.detail;
    b.label(QRectF(0, 0, w, 22), "   FICHA DE SALÁRIO FAMÍLIA").withFont(reportFont("Arial", 15, true)).aligned(Qt::AlignCenter);
    // One copy of the establishment, captured again by each of the cell functions that print from
    // it.
    const EmpresaDoDocumento e = f.empresa;
    const QString cep = empcep;
    // The postal code is cut as eight bare digits, so "01310100" prints as 01.310-100. The whole
    // line is composed once, since it is the same for every worker.
    const QString endereco = e.empend + ", " + e.empnum + "   " + empbai.trimmed() + "   CEP:" + cep.mid(0, 2) + "." +
                             cep.mid(2, 3) + "-" + cep.mid(5, 3) + "   " + e.empcid.trimmed() + "/" + e.empnuf;
    celuladocumento(b, 0, 26, 500, "Empregador:", [e](const ReportRow&) { return e.empnom; });
    celuladocumento(b, 500, 26, w - 500, "CNPJ:", [e](const ReportRow&) { return e.empcgm; });
    celuladocumento(b, 0, 62, w, "Endereço:", [endereco](const ReportRow&) { return endereco; });
    celuladocumento(b, 0, 98, 400, "Nome do Empregado:", [](const ReportRow& r) { return r.value("funnom"); });
    celuladocumento(b, 400, 98, 200, "CTPS - Série / UF", [](const ReportRow& r) {
        return carteiradafichasalariofamilia(r.value("functp"), r.value("funser"), r.value("funufc").toInt());
    });
    celuladocumento(b, 600, 98, w - 600, "Data da Admissão:", [](const ReportRow& r) { return datanis(r.value("funadm")); });
    b.label(QRectF(0, 138, w, 16), "Data da Cessação da Relação de Emprego: _____/ _____/ _________");
    b.label(QRectF(0, 158, w, 16), "FILHOS MENORES DE 14 ANOS").withFont(reportFont("Arial", 11, true));
    // The two lists are the upper and lower line of the same captions and must keep equal length;
    // the loop runs over the first and indexes both.
    const QStringList altos = {"Nome do Filho", "Data", "Local", "Cartório", "Nº", "Nº", "Nº", "Data Entrega", "Data", "Visto da"};
    const QStringList baixos = {"", "Nascimento", "Nascimento", "", "Registro", "Livro", "Folha", "da Certidão", "da Baixa", "Fiscalização"};
    // Nine columns share the width left by the name, (718 - 190) / 9, or about 58.7 each.
    const qreal nomew = 190, cw = (w - nomew) / 9;
    for (int i = 0; i < altos.size(); ++i) {
        // The name column starts at 0 with its own width; the rest follow it in steps of cw.
        const qreal x = i == 0 ? 0 : nomew + (i - 1) * cw, lw = i == 0 ? nomew : cw;
        b.box(QRectF(x, 176, lw, 30));
        b.label(QRectF(x + 1, 177, lw - 2, 14), altos[i]).withFont(reportFont("Arial", 9, true)).aligned(Qt::AlignCenter);
        b.label(QRectF(x + 1, 191, lw - 2, 14), baixos[i]).withFont(reportFont("Arial", 9, true)).aligned(Qt::AlignCenter);
    }
    b.height = 206;
    Connection* conexao = f.conexao;
    const int empresa = f.empresaatual;
    const QDate competencia = f.competencia;
    // Kind 18 limits the list to children under 14 at the admission month, so here the admission
    // date is really used and the competence is not.
    ReportLevel& filhos = data.addSubLevel([=](const ReportRow& r) {
        return std::static_pointer_cast<const ReportDataSource>(lerdependentes(
            *conexao, 18, empresa, r.value("funcod").toInt(), competencia, QDate::fromString(r.value("funadm").left(10), "yyyy-MM-dd")));
    });
    filhos.detail.height = 18;
    filhos.detail.field(QRectF(2, 0, nomew - 4, 18), "fdenom");
    filhos.detail.computed(QRectF(nomew, 0, cw, 18), [](const ReportRow& r) { return datanis(r.value("fdenct")); }).aligned(Qt::AlignCenter);
    filhos.detail.label(QRectF(nomew + 7 * cw, 0, cw, 18), "__/___/____").aligned(Qt::AlignCenter);
    filhos.detail.label(QRectF(nomew + 8 * cw, 0, cw, 18), "__/___/____").aligned(Qt::AlignCenter);
    // Drawn half a unit above the bottom of the 18-high row, so every child gets a rule inside his
    // own line.
    filhos.detail.line(QLineF(0, 17.5, w, 17.5), 0.5);
    // Gives the closing part a single row per worker, so it prints below the children and also for
    // a worker who has none.
    ReportLevel& fim = data.addSubLevel([](const ReportRow& r) {
        auto uma = std::make_shared<TableSource>(QStringList{"funnom"});
        uma->addRow({r.value("funnom")});
        return std::static_pointer_cast<const ReportDataSource>(uma);
    });
    ReportBand& rodape = fim.detail;
    qreal y = 8;
    // Writes one line and moves y down by 18. Capturing by reference is right here because it runs
    // only while the constructor does, unlike the cell functions.
    auto texto = [&](const QString& t, bool negrito = false) {
        rodape.label(QRectF(0, y, w, 16), t).withFont(reportFont("Arial", 11, negrito));
        y += 18;
    };
    texto("VALOR DE UM SALÁRIO FAMÍLIA", true);
    texto("EM                ___ de ________________________ de _________ R$ _________");
    for (int i = 0; i < 4; ++i)
        texto("Alterado em  ___ de ________________________ de _________ R$ _________");
    // The signature line is drawn 20 below the current y; y then moves 22, which puts its caption
    // right under the line.
    rodape.line(QLineF(w - 380, y + 20, w, y + 20));
    y += 22;
    rodape.label(QRectF(w - 380, y, 380, 16), "Assinatura do Empregado").aligned(Qt::AlignCenter);
    y += 20;
    texto("DATA DA DEMISSÃO ____/____/______");
    texto("ATESTADO DE VACINAÇÃO ANOTAR NO VERSO");
    texto("VALOR TOTAL DOS SALÁRIOS-FAMÍLIA Á PAGAR", true);
    for (int i = 0; i < 5; ++i)
        texto("A partir   de   ___ de ________________________ de _________ R$ _________");
    texto("RECEBI OS DOCUMENTOS ACIMA", true);
    // Set after the last line is written, since y holds the height used so far.
    rodape.height = y + 8;
}

// Prints the back of the family-allowance card, a vaccination form to be filled in by hand.
// Nothing of the worker appears on it; the rows serve only to give one page for each.
Tffrtvac::Tffrtvac(const FonteDosDocumentos& f) {
    porfuncionario(*this, f);
    const qreal w = largura;
    ReportBand& b = data.detail;
    b.label(QRectF(0, 0, w, 22), "ATESTADOS DE VACINAÇÃO").withFont(reportFont("Arial", 15, true)).aligned(Qt::AlignCenter);
    qreal y = 30;
    // Each dose takes a box 90 high and a gap of 4, so the rows start at y 30, 124, 218 and 312,
    // and the table of vaccines begins after 406.
    for (const char* dose : {"1ª", "2ª", "3ª", "REFORÇO"}) {
        b.box(QRectF(0, y, 30, 90));
        // Turned by 90 degrees so that the word fits a column only 30 wide.
        b.label(QRectF(0, y, 30, 90), QString::fromUtf8(dose)).rotated(90).aligned(Qt::AlignCenter).withFont(reportFont("Arial", 9, true));
        const qreal cw = (w - 30) / 3;
        int i = 0;
        for (const char* t : {"DATA", "POSTO", "VACINAÇÃO"}) {
            b.box(QRectF(30 + i * cw, y, cw, 90));
            b.label(QRectF(32 + i * cw, y + 2, cw - 4, 14), t).withFont(reportFont("Arial", 9, true));
            ++i;
        }
        y += 94;
    }
    b.label(QRectF(0, y, w, 18), "VACINAS OBRIGATÓRIAS NO 1º ANO DE VIDA").withFont(reportFont("Arial", 11, true)).aligned(Qt::AlignCenter);
    y += 20;
    const QStringList colunas = {"DATA", "DPT", "BCG", "DATA", "ANTI SARAMPO", "TOXOÍDE TETÂNICO", "DUPLA", "OUTRAS"};
    // The first 60 units are kept for the row captions; the eight columns share the rest, 82.25
    // each. This cw is separate from the one inside the dose loop.
    const qreal cw = (w - 60) / colunas.size();
    b.label(QRectF(0, y, 60, 20), "VACINAS").withFont(reportFont("Arial", 9, true));
    for (int i = 0; i < colunas.size(); ++i) {
        b.box(QRectF(60 + i * cw, y, cw, 20));
        b.label(QRectF(60 + i * cw, y, cw, 20), colunas[i]).withFont(reportFont("Arial", 8, true)).aligned(Qt::AlignCenter);
    }
    y += 20;
    b.label(QRectF(0, y, 60, 20), "DOSES").withFont(reportFont("Arial", 9, true));
    // Four empty rows of boxes under the captions, 80 high in all; the step of 84 below leaves a
    // gap of 4.
    for (int l = 0; l < 4; ++l)
        for (int i = 0; i < colunas.size(); ++i)
            b.box(QRectF(60 + i * cw, y + l * 20, cw, 20));
    y += 84;
    b.label(QRectF(0, y, 30, 60), "__________").rotated(90);
    b.height = y + 64;
    // The column only gives the sub-level a row to print; its value is not shown. One row means
    // one box for remarks per worker, below the tables.
    ReportLevel& obs = data.addSubLevel([](const ReportRow& r) {
        auto uma = std::make_shared<TableSource>(QStringList{"linha"});
        uma->addRow({r.value("linha")});
        return std::static_pointer_cast<const ReportDataSource>(uma);
    });
    obs.detail.height = 120;
    obs.detail.box(QRectF(0, 0, w, 116));
    obs.detail.label(QRectF(4, 2, w - 8, 16), "OBSERVAÇÕES").withFont(reportFont("Arial", 11, true));
}
