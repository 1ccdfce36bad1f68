/*
 * Lets the user pick workers from a queried list and lays out their labels on sheets.
 * abrirfuncionarios builds the query from the options, the picks collect in escolhidos, and
 * layoutdaimpressao matches each pick to its row in the list, spreads them over sheets and creates
 * the layout of the model. The two text models also print what RichEdit1 holds, loaded on the
 * first display and saved when the focus leaves the box after an edit. The flag mudou connects the
 * edit with that save, and modeloanterior_ tells modeloChange whether the number of labels per
 * sheet has changed.
 */
#include "documents/labels/ctps_labels_form.h"

#include "documents/admission/admission_rules.h"
#include "frame/core/file_output.h"
#include "frame/text/rtf_document.h"

#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/forms/form_commands.h"
#include "frame/report/report_data.h"
#include "frame/routines/date_routines.h"
#include "frame/services/messages.h"

#include <QAction>
#include <QBoxLayout>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QTextDocument>
#include <QTextEdit>

Tfrelctps* frelctps = nullptr;

namespace {
// The start positions, the description and the margin default all ask this one test, so they agree
// on which models have nine labels.
bool folhade9(int modelo) {
    return modelo == 1 || modelo == 3;
}
} // namespace

QStringList posicoesdomodelo(int modelo) {
    QStringList p;
    for (int i = 1; i <= (folhade9(modelo) ? 9 : 10); ++i)
        p << QString::number(i);
    return p;
}

QString descricaodomodelo(int modelo) {
    if (modelo == 0 || modelo == 2)
        return "                     para impressão a jato ou laser \r 02 etiq. p/linha - 10 eti p/folha - "
               "fabricante: pimaco \r medida: 46,56 X 77,79 - código da etiqueta 8099F ";
    if (folhade9(modelo))
        return "                     para impressão a jato ou laser \r 03 etiq. p/linha - 9 etiq p/folha - "
               "fabricante: pimaco \r medida: 69,85 X 69,85 - código da etiqueta 8296 ";
    return {};
}

// The first column list is what the selection holds, the second what its grid shows. FUNCOD is
// held without being shown because layoutdaimpressao finds each picked worker's row by it.
Tfrelctps::Tfrelctps(QWidget* parent)
    : WorkerReportForm("frelctps", "  ETIQUETAS CTPS", parent),
      escolhidos(*this,
                 {{"FUNCOD", ResultColumn::Kind::Integer},
                  {"FUNNOM", ResultColumn::Kind::Text},
                  {"FUNADM", ResultColumn::Kind::Date}},
                 {{"FUNNOM", "Funcionários Selecionados", 260}, {"FUNADM", "Admissão", 80}}, false) {
    QuadroDoRelatorio q;
    // The code reads these lists by position: selecao goes into :tfu, opcao picks the filter of
    // the query and modelo the layout. Reordering or inserting a text therefore changes what is
    // queried or printed.
    q.opcoes = {listOption("selecao", "Seleção",
                           {"FUNCIONÁRIOS", "DIRETORES", "DOMÉSTICOS", "AVULSOS", "AUTONOMOS",
                            "TRANSPORTADORES", "ESTAGIÁRIOS", "PROFESSORES", "SERVIDORES PÚBLICOS"}),
                listOption("nivel", "Nível", {}),
                listOption("opcao", "Opção",
                           {"ATIVOS", "FÉRIAS", "AFASTADOS", "EM DESLIGAMENTO", "DESLIGADOS", "ADMITIDOS",
                            "ADM. E DEMITIDOS", "TODOS"},
                           7),
                listOption("modelo", "Modelo da Etiqueta", modelosdeetiqueta),
                listOption("inicio", "Et.Inicial", posicoesdomodelo(0)),
                integerOption("margemesquerda", "M. Esq.", 3, 50),
                listOption("responsavel", "Responsável", {"NÃO IMPRIMIR", "IMPRIMIR"})};
    q.colunas = {{"FUNNOM", "Funcionário", 260}, {"FUNADM", "Admissão", 80}};
    q.primeirocampo = "selecao";
    q.selecionarempresa = "SELECIONAR OUTRA EMPRESA";
    q.porlinha = 7;
    // The grid can be handed over here because escolhidos is initialised before the constructor
    // body runs.
    q.gradesdofim = {escolhidos.RxDBGrid3};
    montar(q);
    setGlobal(frelctps);
    // One print, of the selection found in the centre on screen.
    escolhidos.ligar("IMPRIMIR ", "SELECIONAR O FUNCIONÁRIO                ");

    Label2 = new QLabel(this);
    Label2->setObjectName("Label2");
    Label2->setStyleSheet("background-color: #ffff80;");
    if (auto* l = qobject_cast<QBoxLayout*>(layout())) l->insertWidget(1, Label2);
    auto* dica = new QLabel("Selecione Arrastando Com o Mouse ou [Insert] ou Duplo Clique", this);
    if (auto* l = qobject_cast<QBoxLayout*>(layout())) l->insertWidget(2, dica);

    auto* dicadotexto = new QLabel("Utilize a Tecla [Tab] ou [Esc] para sair da edição", this);
    RichEdit1 = new QTextEdit(this);
    RichEdit1->setObjectName("RichEdit1");
    RichEdit1->setAcceptRichText(true);
    // Tab then moves the focus out instead of typing a tab, and the focus leaving is what saves
    // the text.
    RichEdit1->setTabChangesFocus(true);
    RichEdit1->setFocusPolicy(Qt::ClickFocus);
    RichEdit1->setMaximumHeight(110);
    RichEdit1->installEventFilter(this);
    // Fires for changes made by code as well as by typing, which is why carregartexto clears the
    // flag once it has loaded a document.
    connect(RichEdit1, &QTextEdit::textChanged, this, [this] { mudou = true; });
    if (auto* l = qobject_cast<QBoxLayout*>(layout())) {
        // Inserting at 2 and 3 pushes dica down: the order after Label2 becomes dicadotexto,
        // RichEdit1, dica.
        l->insertWidget(2, dicadotexto);
        l->insertWidget(3, RichEdit1);
    }

    connect(&barra, &OptionForm::changed, this, [this](const QString& chave) {
        // Only the model is acted on, so the values modeloChange itself sets in other options
        // cannot call it again.
        if (chave.compare("modelo", Qt::CaseInsensitive) == 0) modeloChange();
    });
    // Brings the description and the margin into line with the model selected at the start, before
    // the user has changed anything.
    modeloChange();
}

Tfrelctps::~Tfrelctps() = default;

void Tfrelctps::modeloChange() {
    // A negative index, no model selected, counts as the first model.
    const int modelo = std::max(0, barra.values().index("modelo"));
    const bool texto8099 = modelo == 2;
    barra.widget("margemesquerda")->setVisible(!texto8099);
    // The caption is a widget apart from the field, so it is found by its buddy or its text and
    // hidden together with it.
    for (QLabel* rotulo : findChildren<QLabel*>())
        if (rotulo->buddy() == barra.widget("margemesquerda") || rotulo->text() == "M. Esq.")
            rotulo->setVisible(!texto8099);
    // The descriptions separate their lines with a carriage return, which becomes a line feed for
    // the label.
    Label2->setText(descricaodomodelo(modelo).replace('\r', '\n'));
    Label2->setVisible(!Label2->text().isEmpty());
    // Choosing a nine-label model replaces whatever margin was entered, also when moving between
    // the two of them.
    if (folhade9(modelo)) barra.setValue("margemesquerda", "18");
    // Moving between models with the same number of labels keeps the list, and so the chosen
    // start, as it is. From ten labels to nine, start "10" (index 9) is limited to index 8, which
    // is "9".
    if (folhade9(modelo) != folhade9(modeloanterior_)) {
        const int inicio = std::max(0, barra.values().index("inicio"));
        const QStringList p = posicoesdomodelo(modelo);
        barra.setItems("inicio", p, std::min<int>(inicio, int(p.size()) - 1));
    }
    modeloanterior_ = modelo;
}

void Tfrelctps::primeiraExibicao() {
    WorkerReportForm::primeiraExibicao();
    // Until this runs arquivotexto_ is empty, and gravartexto writes nothing.
    carregartexto();
}

// Whichever source supplies the text, the result is a document that replaces the one in the box.
// If reading raises RtfError the message is shown, texto stays null and the box receives an empty
// document.
void Tfrelctps::carregartexto() {
    arquivotexto_ = arquivodotextodaetiqueta(atual().empresaatual);
    std::unique_ptr<QTextDocument> texto;
    try {
        if (QFileInfo::exists(arquivotexto_)) {
            texto = readRtfFile(arquivotexto_);
        } else {
            // Set before the query, so the default stands when cto returns no row.
            QString padrao = textopadraodaetiqueta();
            lernobanco(dm->zco, unidade(), this, [&] {
                // The establishment's own standard text, otherwise the system's (row 0).
                Dataset cto(dm->zco);
                // With establishment 5 the descending order puts row 5 before row 0, and only the
                // first row is read.
                cto.setSql(
                    "select ctremp, ctrctp from cto where ctremp=:emp or ctremp=0 order by ctremp desc");
                cto.setParam("emp", atual().empresaatual);
                cto.open();
                if (!cto.isEmpty()) padrao = cto.field("ctrctp").asString();
            });
            // The text may be rich or plain, and its first characters decide: one that does not
            // start with the RTF header goes in as plain text.
            if (padrao.trimmed().startsWith("{\\rtf")) {
                // The standard texts are rich text in code page 1252, plain ASCII with their escapes.
                texto = readRtf(padrao.toLatin1());
            } else {
                texto = std::make_unique<QTextDocument>();
                texto->setPlainText(padrao);
            }
        }
    } catch (const RtfError& e) {
        mostrarerro(QString::fromStdString(e.what()), unidade(), this);
    }
    QTextDocument* documento = texto ? texto.release() : new QTextDocument;
    // The parent makes the box the owner, and is also the mark by which the next call recognises a
    // document loaded here.
    documento->setParent(RichEdit1);
    // The box's own first document goes with the box; one loaded here before is freed here.
    QTextDocument* anterior = RichEdit1->document();
    const bool carregadoaqui = anterior && anterior->parent() == RichEdit1;
    RichEdit1->setDocument(documento);
    // Freed only after the box has its new document, so it never points to a deleted one.
    if (carregadoaqui) delete anterior;
    // Must come last: loading is not an edit, and a flag left set would write the file as soon as
    // the box lost the focus.
    mudou = false;
}

void Tfrelctps::gravartexto() {
    if (arquivotexto_.isEmpty()) return;
    try {
        gravararquivo(arquivotexto_, writeRtf(*RichEdit1->document()));
        // Reached only when the write succeeded; a FileOutputError leaves the flag set.
        mudou = false;
    } catch (const FileOutputError& e) {
        mostrarerro(e.message(), unidade(), this);
    }
}

// Watches the text box to save it on leaving and to give Esc and Enter their own meaning there.
// Other events, and those of other objects, go on to the base class.
bool Tfrelctps::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == RichEdit1) {
        switch (evento->type()) {
        case QEvent::FocusIn:
            // Counts edits from the moment the box is entered, so visiting it without typing
            // writes nothing.
            mudou = false;
            abrirlistas();
            break;
        case QEvent::FocusOut:
            if (mudou) gravartexto();
            break;
        case QEvent::KeyPress: {
            const int tecla = static_cast<QKeyEvent*>(evento)->key();
            if (tecla == Qt::Key_Escape) {
                // Moving the focus to the grid raises FocusOut on the box, so Esc saves an edited
                // text just as Tab does. Returning true keeps the key from going further.
                RxDBGrid2->setFocus();
                return true;
            }
            // Enter starts a new line in the box.
            if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) return false;
            break;
        }
        default:
            break;
        }
    }
    return WorkerReportForm::eventFilter(objeto, evento);
}

// Builds the select in pieces: worker columns, formatted documents, values at admission, then the
// filter of the chosen option. Each piece must end in a space or comma that lets the next one
// follow.
void Tfrelctps::abrirfuncionarios(Dataset& linhas, const QString& pcccta) {
    const int opcao = barra.values().index("opcao");
    linhas.close();
    linhas.sql().clear();
    linhas.sql().add("select f.funemp, f.funcod, f.funnom, f.funadm, f.funmat, f.funcom, ");
    // What the document variables of the text labels read.
    linhas.sql().add(
        "f.funex1, f.funex2, f.functp, f.funser, f.funufc, f.funnct, f.funrge, f.funend, f.funnum, "
        "f.funbai, f.funcid, f.funest, f.funmae, f.funtit, f.funzon, f.funcnc, f.funenc, f.funsec, "
        "f.funddd, f.funfon, f.funcmo, f.funccm, f.funvcm, f.funcre, f.funccr, f.funcef, f.funcco, "
        "f.funcfg, f.nbanco, f.nagenc, f.resafa, f.frepai, f.funtur, f.funcao as funcaoatual, "
        "'' as centroatual, ");
    // Eleven digits such as 12345678901 become 12.34567.890-1, which is 14 characters; an empty
    // number gives 14 blanks, so the width stays the same.
    linhas.sql().add(
        "case when f.funpis <> '' then vkt_copy (f.funpis, 1, 2) || '.' || vkt_copy (f.funpis, 3, 5) "
        "|| '.' || vkt_copy (f.funpis, 8, 3) || '-' || vkt_copy (f.funpis, 11, 1) "
        "else vkt_space (14) end as funpis, ");
    linhas.sql().add(
        "case when f.funcpf <> '' then vkt_copy (f.funcpf, 1, 3) || '.' || vkt_copy (f.funcpf, 4, 3) "
        "|| '.' || vkt_copy (f.funcpf, 7, 3) || '-' || vkt_copy (f.funcpf, 10, 2) "
        "else vkt_space (14) end as funcpf, ");
    linhas.sql().add(
        "case when f.funcep <> '' then vkt_copy (f.funcep, 1, 5) || '-' || vkt_copy (f.funcep, 6, 3) "
        "else vkt_space (9) end as funcep, ");
    linhas.sql().add("case f.funciv when 0 then 'Solteiro' when 1 then 'Casado' when 2 then 'Divorciado' "
                     "when 3 then 'Sep. Judic.' when 4 then 'Viúvo' when 5 then 'União Est.' "
                     "when 6 then 'Casado CTB' when 7 then 'Casado SCB' when 8 then 'Casado CPB' "
                     "when 9 then 'Outros' end as funciv, ");
    linhas.sql().add(
        "case when f.funsin > 0 then (select vkt_padl (cast (s.sindis as varchar(2)), '0', 2) "
        "from sin s where s.sinemp=f.funemp and s.sincod=f.funsin) else vkt_space (2) end as sindis, ");
    // A scalar subquery may return one row at most, hence "first 1"; a worker with no matching fde
    // row gets blanks instead of null.
    linhas.sql().add(
        "coalesce ((select first 1 c.fdenom from fde c where c.fdeemp=f.funemp and c.fdecod=f.funcod "
        "and c.ativo=1 and c.fdepar=0), vkt_space (50)) as fdenom, ");
    linhas.sql().add("coalesce ((select first 1 cast (c.fdenct as varchar(10)) from fde c where "
                     "c.fdeemp=f.funemp and c.fdecod=f.funcod and c.ativo=1 and c.fdepar=0), vkt_space (10)) "
                     "as fdenct, ");
    // The values of the admission month's snapshot; without one (a registry older than the snapshots), the
    // registry's own.
    const auto admissao = [&](const char* registro, const char* foto, const char* nome, bool fim) {
        // The call for "funsal" adds "case when ... then f.funsal else d.dmesca end as funsal, ".
        // The last column passes fim as true, because a comma before "from" would break the
        // statement.
        linhas.sql().add(
            QString("case when f.funadm > f.funmac or d.dmecod is null then f.%1 else d.%2 end as %3%4")
                .arg(registro, foto, nome, fim ? " " : ", "));
    };
    admissao("funsal", "dmesca", "funsal", false);
    admissao("funpag", "funpag", "funpag", false);
    admissao("funcbo", "funcbo", "funcbo", false);
    admissao("funpcc", "funpcc", "funpcc", false);
    admissao("funcao", "funcao", "funcao", false);
    admissao("centro", "centro", "centro", true);
    linhas.sql().add("from FUN f ");
    // A left join keeps the worker who has no dme row; d.dmecod is then null, which the case
    // expressions above test to fall back on f.
    linhas.sql().add("left join dme d on (d.dmeemp=f.funemp and d.dmecod=f.funcod and "
                     "d.dmemac=vkt_monthstart (vkt_year (f.funadm), vkt_month (f.funadm))) ");
    static const char* const filtros[7][2] = {
        {"where f.funemp=:emp and f.ativo=1 ", "and f.funcon<=80 and (f.funtes is null or f.funtes>:fin) "},
        {"where f.funemp=:emp and f.ativo=1 ", "and f.funcon<=80 and f.funsfe=1 "},
        {"where f.funemp=:emp and f.ativo=1 ", "and f.funcon>=1 and f.funcon<=6 "},
        {"where f.funemp=:emp and f.ativo=1 ", "and f.funcon>=81 and f.funcon<=83 "},
        {"where f.funemp=:emp and f.ativo=1 ", "and f.funcon=99 "},
        {"where f.funemp=:emp and f.ativo=1 and f.funadm>=:ini ", ""},
        {"where f.funemp=:emp and f.ativo=1 ", ""}};
    if (opcao == 6) {
        // Each side of the "or" repeats the establishment, :tfu and :cta, since a condition
        // written once would bind to one side only. The second side selects by resafa from :ini to
        // :fin and does not ask for ativo=1.
        linhas.sql().add(
            "where (f.funemp=:emp and f.ativo=1 and f.funadm>=:ini and f.funtfu=:tfu and f.functa "
            "starting with :cta) or ");
        linhas.sql().add(
            "(f.funemp=:emp and f.resafa>=:ini and f.resafa<=:fin and f.funtfu=:tfu and f.functa "
            "starting with :cta) order by f.funnom ");
    } else {
        // Option 7 and a negative index, nothing selected, both take the unrestricted row 6.
        const int i = opcao == 7 || opcao < 0 ? 6 : opcao;
        linhas.sql().add(filtros[i][0]);
        if (*filtros[i][1]) linhas.sql().add(filtros[i][1]);
        linhas.sql().add(" and f.funtfu=:tfu and f.functa starting with :cta order by f.funnom ");
    }
    linhas.clearParams();
    linhas.setParam("emp", atual().empresaatual);
    linhas.setParam("tfu", std::max(0, barra.values().index("selecao")));
    linhas.setParam("cta", pcccta);
    // These two tests mirror the filter texts: :ini occurs in options 5 and 6, :fin in 0 and 6. A
    // filter that gains or loses one of them needs the same change here.
    if (opcao == 5 || opcao == 6) linhas.setParam("ini", atual().competenciaatual);
    if (opcao == 0 || opcao == 6) linhas.setParam("fin", ultimodiadomes(atual().competenciaatual));
    linhas.open();
}

// Uses only the first centre of the list. Returns null, with the message already shown, when the
// text of a label cannot be read; otherwise the caller owns the layout.
std::unique_ptr<ReportLayout> Tfrelctps::layoutdaimpressao(const QList<CentroImpresso>& centros, bool) {
    const OptionValues v = barra.values();
    const int modelo = std::max(0, v.index("modelo"));
    const bool detexto = modelo == 2 || modelo == 3;
    Dataset e(dm->zco);
    e.setSql("select empnom, empbai, empcid, empnuf, empend, empnum, empcgm, emptip, empcep, emprsp "
             "from emp where empcod=:emp ");
    e.setParam("emp", atual().empresaatual);
    e.open();
    // Filled by position, so this order has to follow EmpresaDaEtiqueta and not the select above.
    const EmpresaDaEtiqueta empresa{
        e.field("empnom").asString(), e.field("empcgm").asString(), e.field("empend").asString(),
        e.field("empnum").asString(), e.field("empbai").asString(), e.field("empcep").asString(),
        e.field("empcid").asString(), e.field("empnuf").asString(), e.field("emprsp").asString()};
    // Null without a centre; every pick then gets -1 below, so the later reads through lista are
    // not reached.
    const ReportDataSource* lista = centros.isEmpty() ? nullptr : centros.first().funcionarios.get();
    // Each selected worker's row in the centre on screen (-1: none, he gets no label).
    QList<int> linhas;
    for (int e = 0; e < escolhidos.count(); ++e) {
        const QString funcod = escolhidos.value(e, "FUNCOD").toString();
        int achado = -1;
        for (int i = 0; lista && i < lista->rowCount() && achado < 0; ++i)
            if (lista->value(i, "FUNCOD") == funcod) achado = i;
        // Added even when it is -1, so that an index in linhas stays the index of the pick and the
        // labels come out in the order picked.
        linhas << achado;
    }
    // Follows the order of modelosdeetiqueta; the last branch takes the blank form, index 4.
    const ModeloCtps m = modelo == 0   ? ModeloCtps::Etiqueta8099F
                         : modelo == 1 ? ModeloCtps::Etiqueta8296
                         : modelo == 2 ? ModeloCtps::Texto8099F
                         : modelo == 3 ? ModeloCtps::Texto8296
                                       : ModeloCtps::FormularioBranco;
    // The text models: the label text as the box holds it (and the file, once edited), filled for each
    // worker with his document variables, read with the worker's row current in the list.
    QByteArray modelodotexto;
    EmpresaDoDocumento empresadodocumento;
    OpcoesDaAdmissao opcoes;
    if (detexto) {
        modelodotexto = writeRtf(*RichEdit1->document());
        empresadodocumento = lerempresadodocumento(dm->zco, atual().empresaatual);
        opcoes.competencia = atual().competenciaatual;
        opcoes.outrodia = opcoes.outradata = QDate::currentDate();
        // No notice text: the labels carry none.
        opcoes.avisofixo = true;
        opcoes.avisoprevio = 0;
    }
    const auto textodotrabalhador = [&](int funcod) -> std::shared_ptr<QTextDocument> {
        // locate also moves funcionarios to the worker, and lerdadoscontrato reads from that
        // current row. If he is not found the label keeps its other fields and has no text.
        if (!funcionarios.locate("funcod", {funcod})) return nullptr;
        AvisoPrevio aviso;
        const DadosContrato dados =
            lerdadoscontrato(dm->zco, funcionarios, empresadodocumento, opcoes, atual().empresaatual,
                             atual().empregadoratual, atual().planocentro, aviso);
        return readRtf(preenchertextortf(modelodotexto, dados));
    };
    // The index counts from zero: start "3" is 2, the number of positions passed over on the first
    // sheet.
    const int inicio = m == ModeloCtps::FormularioBranco ? 0 : std::max(0, v.index("inicio"));
    QList<FolhaDeEtiquetas> folhas;
    // The condition leaves out picks with no row in the list, so they take up no position on a
    // sheet.
    for (const QVector<int>& f : percorrerfolhas(
             int(linhas.size()), [&](int i) { return linhas[i] >= 0; }, inicio,
             LayoutDeEtiquetasCtps::porfolha(m))) {
        FolhaDeEtiquetas folha(f.size());
        for (int p = 0; p < f.size(); ++p) {
            // An empty position keeps its default entry, so the labels after it stay in their
            // places.
            if (f[p] < 0) continue;
            // Two steps: f[p] is the index of a pick, and linhas turns that into a row. With
            // linhas {4, 0}, an f[p] of 1 reads row 0.
            const int r = linhas[f[p]];
            TrabalhadorDaEtiqueta t;
            t.funcod = lista->value(r, "FUNCOD");
            t.funnom = lista->value(r, "FUNNOM");
            t.funmat = lista->value(r, "FUNMAT");
            t.funcao = lista->value(r, "FUNCAO");
            t.funcbo = lista->value(r, "FUNCBO");
            t.funadm = QDate::fromString(lista->value(r, "FUNADM"), Qt::ISODate);
            t.funpag = lista->value(r, "FUNPAG").toInt();
            // A salary that cannot be parsed becomes a default Money instead of stopping the
            // print.
            t.funsal = Money::parse(lista->value(r, "FUNSAL")).value_or(Money());
            t.funcom = lista->value(r, "FUNCOM").toInt();
            if (detexto) {
                try {
                    t.texto = textodotrabalhador(t.funcod.toInt());
                } catch (const RtfError& e) {
                    mostrarerro(QString::fromStdString(e.what()), unidade(), this);
                    // Gives up the whole print, so no sheets come out with one worker's text left
                    // blank.
                    return nullptr;
                }
            }
            folha[p] = t;
        }
        folhas << folha;
    }
    const int margem = v.integer("margemesquerda");
    const bool responsavel = v.index("responsavel") == 1;
    if (m == ModeloCtps::Etiqueta8099F)
        return std::make_unique<Tffrtetct>(empresa, folhas, margem, responsavel);
    if (m == ModeloCtps::Etiqueta8296)
        return std::make_unique<Tffrtetc2>(empresa, folhas, margem, responsavel);
    if (m == ModeloCtps::Texto8099F) return std::make_unique<Tffrtctp2>(empresa, folhas, margem, responsavel);
    if (m == ModeloCtps::Texto8296) return std::make_unique<Tffrtetc3>(empresa, folhas, margem, responsavel);
    // Only the blank form is left here; the four other models have returned above.
    return std::make_unique<Tffrtctps>(empresa, folhas, margem, responsavel);
}
