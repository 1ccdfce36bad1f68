/*
 * Lists a cost centre's workers by their situation in a month and prints a block with a photo for
 * each. The form passes its options to abrirfuncionarioscomfoto, which composes the statement and
 * fills the dataset. For printing, layoutdaimpressao takes the rows already gathered for the first
 * centre, loads their photos keyed by FUNCOD, and hands both to Tffrtrcf, which does no reading of
 * workers or photos itself. Apart from that path, each move of the cursor reloads the single photo
 * kept in foto.
 */
#include "reports/workers/workers_with_photo.h"

#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/data/database_errors.h"
#include "frame/report/report_data.h"
#include "frame/routines/date_routines.h"
#include "frame/routines/picture_routines.h"
#include "registries/workers/worker_photo.h"

#include <QAction>

Tfrelrcf* frelrcf = nullptr;

namespace {
const QFont pequena = reportFont("Arial", 8);
const QFont fonte = reportFont("Arial", 9);
const QFont negrito = reportFont("Arial", 9, true);

// Indexed by the position in "Opção", so the order must match the form's list and the titles. Each
// text continues a where clause and therefore starts with "and". The entry for ADMITIDOS is empty
// because its condition on the admission date is added with the common part of the statement.
const char* partes[] = {
    // ATIVOS
    "and funcon<=82 and ((funtes is null or funtes>:fin) and (fundte is null or fundte is not null and fundte <= :fin)) ",
    // FÉRIAS
    "and funcon<=82 and funsfe=1 and (fundte is null or fundte is not null and fundte <= :fin) ",
    // AFASTADOS
    "and funcon>=1 and funcon<=6 and (fundte is null or fundte is not null and fundte <= :fin) ",
    // EM DESLIGAMENTO
    "and funcon=83 and ((funtes is null or funtes>=:ini and funtes<=:fin) and (fundte is null or fundte is not null and "
    "fundte <= :fin)) ",
    nullptr, // DESLIGADOS: from the registry
    // ADMITIDOS
    "",
    nullptr, // ADMITIDOS/DEMITIDOS: a statement of its own
    // TRANSFERIDOS
    "and (funcon=8 and (select fundtr from fun f where f.funemp=dmeemp and f.ativo=1 and f.funcod=dmecod)<=:fin or "
    "funcon=9 and fundte is null or fundte is not null and fundte<=:fin) and funtfu=:tfu and (fundte is null or fundte "
    "is not null and fundte<=:fin)",
    // GERAL (MÊS SELECIONADO)
    "and funcon<=83 and ((funtes is null or funtes>=:ini and funtes<=:fin) and (fundte is null or fundte is not null and "
    "fundte <= :fin)) ",
};
} // namespace

// Builds one of three statements, binds its parameters and opens it. The dataset is closed and its
// old parameters are dropped first, because the statements do not share the same set of
// parameters. Column aliases give the results common names, so the grid and the layout can read
// rows from either table alike.
void abrirfuncionarioscomfoto(Dataset& linhas, int empresa, int opcao, int tipo, const QDate& mes, const QString& pcccta) {
    linhas.close();
    linhas.clearParams();
    // Keeps the position inside the nine entries of partes: -1 becomes 0 and 12 becomes 8.
    opcao = std::clamp(opcao, 0, 8);
    // The dismissed are read from fun, which has no month column here, so :mac is not bound. "and"
    // binds tighter than "or" in the bracket, giving three separate ways in: resafa before the
    // month, funtes before it with no fundte, or a fundte up to its end. For May 2024, a resafa of
    // 30/04/2024 is enough by itself.
    if (opcao == 4) {
        linhas.setSql("select funemp, funcod, funnom, funadm, fundfe, funcon, funmat, resavp, ncausa as nca_usa, funcao, "
                      "funsal, resafa as res_afa, rescau from fun where funemp=:emp and ativo=1 and funtfu=:tfu and "
                      "functa starting with :cta and (resafa<:ini or funtes<:ini and fundte is null or fundte is not "
                      "null and fundte<=:fin) order by funnom");
    } else if (opcao == 6) {
        // Both dates must fall within the month. For May 2024, someone admitted on the 2nd whose
        // resafa is the 20th is listed; with a resafa of 3 June the row is left out.
        linhas.setSql("select dmeemp as funemp, dmecod as funcod, funnom, funadm, funmat, resavp, case funsfe when 0 then "
                      "'' when 1 then 'EM FERIAS' end as fundfe, funcon, ncausa as nca_usa, funcao, funsal, resafa as "
                      "res_afa, rescau from dme where dmeemp=:emp and dmemac=:mac and (funadm>=:ini and funadm<=:fin) "
                      "and funtfu=:tfu and (fundte is null or fundte is not null and fundte<=:fin) and functa starting "
                      "with :cta and (resafa>=:ini and resafa<=:fin) order by funnom");
        linhas.setParam("mac", primeirodiadomes(mes));
    } else {
        // The month's rows in dme are picked by the first day of the month in :mac. In this
        // table's statements fundfe is a text made from funsfe, "EM FERIAS" or blank, and not the
        // stored column.
        linhas.setSql("select dmeemp as funemp, dmecod as funcod, funnom, funadm, funcao, funmat, resavp, case funsfe "
                      "when 0 then '' when 1 then 'EM FERIAS' end as fundfe, funcon, ncausa as nca_usa, resafa as "
                      "res_afa, rescau from dme where dmeemp=:emp and dmemac=:mac ");
        // ADMITIDOS needs both ends of the month; the other options only ask that the worker was
        // admitted by its last day. An admission on 10/03/2024 passes for May 2024 under ATIVOS
        // but not under ADMITIDOS.
        linhas.sql().add(opcao == 5 ? "and funadm>=:ini and funadm<=:fin and funtfu=:tfu "
                                    : "and funadm<=:fin and funtfu=:tfu ");
        linhas.sql().add("and (fundte is null or fundte is not null and fundte <= :fin) ");
        // The null entries, 4 and 6, cannot arrive here, since the branches above take those
        // options.
        linhas.sql().add(partes[opcao]);
        linhas.sql().add(" and functa starting with :cta order by funnom");
        linhas.setParam("mac", primeirodiadomes(mes));
    }
    // These are the options whose statements mention :ini. If a fragment gains or loses that
    // parameter, this list must change with it.
    if (opcao == 3 || opcao == 4 || opcao == 5 || opcao == 6 || opcao == 8) linhas.setParam("ini", primeirodiadomes(mes));
    linhas.setParam("emp", empresa);
    linhas.setParam("fin", ultimodiadomes(mes));
    linhas.setParam("tfu", tipo);
    linhas.setParam("cta", pcccta);
    linhas.open();
    // The last day worked: blank for none and for the empty date.
    linhas.setDisplayText("res_afa", [](const Field& f) { return datadorelatorio(f.asDate()); });
}

QString causadodesligamento(int funcon, int rescau) {
    if (funcon < 83) return {};
    static const char* causas[] = {"DISPENSADO (POR JUSTA CAUSA)",
                                   "DISPENSADO (SEM JUSTA CAUSA)",
                                   "PEDIDO DE DEMISSÃO (POR JUSTA CAUSA)",
                                   "PEDIDO DE DEMISSÃO (SEM JUSTA CAUSA)",
                                   "APOSENTADORIA",
                                   "FALECIMENTO",
                                   "VENCIMENTO DE CONTRATO",
                                   "VENCIMENTO DE CONTRATO (POR PEDIDO)",
                                   "EXTINÇÃO ANTECIPADA (POR DISPENSA)",
                                   "EXTINÇÃO ANTECIPADA (POR PEDIDO)",
                                   "CULPA RECIPROCA OU FORÇA MAIOR",
                                   "SUSP TRAB AVULSO MAIS DE 90 DIAS"};
    // The bounds match the twelve causes. With funcon 83, rescau 1 gives "DISPENSADO (SEM JUSTA
    // CAUSA)" and rescau 15 gives "15".
    if (rescau >= 0 && rescau <= 11) return causas[rescau];
    return QString::number(rescau);
}

// Same order as the options of the form. Positions 6 and 8 share one title, so ADMITIDOS/DEMITIDOS
// prints under the general heading.
QString titulodosfuncionarioscomfoto(int opcao) {
    static const char* titulos[] = {"Funcionários Ativos",       "Funcionários Em Férias",
                                    "Funcionários Afastados",    "Funcionários Em Desligamento",
                                    "Funcionários Desligados",   "Funcionários Admitidos",
                                    "Funcionários Com Foto (Geral)", "Funcionários Transferidos",
                                    "Funcionários Com Foto (Geral)"};
    return titulos[std::clamp(opcao, 0, 8)];
}

// The design is made from the data: one sub-level is added per worker, so the layout fits only the
// rows it was built with.
Tffrtrcf::Tffrtrcf(const TableSource& funcionarios, const FotosDosFuncionarios& fotos, bool umporpagina)
    : Tffortes(OpcoesDoCabecalho{OrigemDoCabecalho::EstabelecimentoAtual}, &dm->zco) {
    caption = "  FUNCIONÁRIOS COM FOTO";
    const qreal w = page.contentWidth();
    // The main source has a single dummy row and a detail of no height. It takes up no space and
    // only gives the workers' sub-levels one row to hang from.
    auto um = std::make_shared<TableSource>(QStringList{"UM"});
    um->addRow({"1"});
    setSource(um);
    data.detail.height = 0;
    // Each worker's block is a level of its own: the photo is a picture of the block's design.
    for (int i = 0; i < funcionarios.rowCount(); ++i) {
        // A one-row copy of the worker's data, with the same columns. The sub-level's callback
        // shares ownership of it, so the row is still there when the report runs after this
        // constructor has returned.
        auto linha = std::make_shared<TableSource>(funcionarios.columns());
        QStringList valores;
        for (const QString& c : funcionarios.columns())
            valores << funcionarios.value(i, c);
        linha->addRow(valores);
        ReportLevel& bloco = data.addSubLevel([linha](const ReportRow&) { return linha; });
        // The group's key is constant, so each one-row block forms exactly one group, and newPage
        // is what separates the workers.
        if (umporpagina) bloco.addGroup([](const ReportRow&) { return QString("1"); }).newPage = true;
        ReportBand& b = bloco.detail;
        b.height = 168;
        // Draws a framed field: the caption starts 2 below the top of the frame and the value 15
        // below it. With a height of 34, the value's line ends at 30, inside the frame.
        const auto painel = [&](const QRectF& r, const QString& legenda, RowText texto) {
            b.box(r);
            b.label(QRectF(r.x() + 4, r.y() + 2, r.width() - 8, 12), legenda).withFont(pequena);
            b.computed(QRectF(r.x() + 4, r.y() + 15, r.width() - 8, 15), std::move(texto)).withFont(negrito);
        };
        // These helpers return functions that hold the column name by value, because they are
        // called when the band prints, long after the name passed in is gone.
        const auto campo = [](const QString& c) { return [c](const ReportRow& r) { return r.value(c); }; };
        const auto data_ = [](const QString& c) { return [c](const ReportRow& r) { return datadorelatorio(r.value(c)); }; };
        // The photo frame ends at 120 (4 + 116), which leaves a gap of 8. The second column starts
        // at 272 (128 + 144) and takes the rest of the width: 428 for a content width of 700.
        const qreal x = 128;
        painel(QRectF(x, 4, 140, 34), "Matrícula:", campo("FUNMAT"));
        painel(QRectF(x + 144, 4, w - x - 144, 34), "Nome:", campo("FUNNOM"));
        painel(QRectF(x, 42, 140, 34), "Data de Admissão:", data_("FUNADM"));
        painel(QRectF(x + 144, 42, w - x - 144, 34), "Função:", campo("FUNCAO"));
        painel(QRectF(x, 80, 140, 34), "Aviso Prévio", data_("RESAVP"));
        painel(QRectF(x + 144, 80, w - x - 144, 34), "Motivo do Desligamento", [](const ReportRow& r) {
            return causadodesligamento(r.value("FUNCON").toInt(), r.value("RESCAU").toInt());
        });
        painel(QRectF(x, 118, 140, 34), "Último Dia Trabalhado", data_("RES_AFA"));
        const QRectF moldura(4, 4, 116, 148);
        b.box(moldura);
        // A code without a photo yields a null image, and the frame prints empty. The picture is
        // stretched to 116 by 148 without keeping its proportions, and drawn one unit inside the
        // frame so that the border stays visible.
        const QImage foto = fotos.value(funcionarios.value(i, "FUNCOD"));
        if (!foto.isNull()) b.image(moldura.adjusted(1, 1, -1, -1), foto.scaled(116, 148));
        b.line(QLineF(0, 162, w, 162));
    }
}

Tfrelrcf::Tfrelrcf(QWidget* parent) : WorkerReportForm("frelrcf", "  FUNCIONÁRIOS COM FOTO", parent) {
    setGlobal(frelrcf);
    QuadroDoRelatorio q;
    q.opcoes = {monthOption("mesinformado", "Mês e Ano"),
                listOption("opcao", "Opção",
                           {"ATIVOS", "FÉRIAS", "AFASTADOS", "EM DESLIGAMENTO", "DESLIGADOS", "ADMITIDOS",
                            "ADMITIDOS/DEMITIDOS", "TRANSFERIDOS", "GERAL (MÊS SELECIONADO)"}),
                listOption("selecao", "Seleção",
                           {"FUNCIONÁRIOS", "DIRETORES", "DOMÉSTICOS", "AVULSOS", "AUTONOMOS", "TRANSPORTADORES",
                            "ESTAGIÁRIOS", "PROFESSORES", "SERVIDORES PÚBLICOS"}),
                listOption("nivel", "Nível", {}), listOption("impressao", "Impressão", {"UM POR PAGINA", "SEQUENCIAL"}, 1)};
    q.colunas = {{"FUNNOM", "Nome", 300}};
    q.mes = "mesinformado";
    q.primeirocampo = "mesinformado";
    q.selecionarempresa = "SELECIONAR OUTRA EMPRESA";
    q.imprimirfuncionario = true;
    montar(q);
    // The layout walks the current centre's workers: "IMPRIMIR TODOS" prints them all, "IMPRIMIR CENTRO
    // SELECIONADO" the one under the cursor.
    disconnect(imprimir, nullptr, this, nullptr);
    // Both actions lose their connections to this form before the new ones are made; an action
    // runs every slot connected to it, so an old handler left in place would run as well.
    disconnect(imprimirselecionado, nullptr, this, nullptr);
    connect(imprimir, &QAction::triggered, this, [this] { imprimirClick(true); });
    connect(imprimirselecionado, &QAction::triggered, this, &WorkerReportForm::imprimirfuncionarioClick);
    // Printing one worker now hangs on imprimirselecionado. The separate action is disabled as
    // well as hidden, so it cannot be triggered.
    imprimirfuncionario->setVisible(false);
    imprimirfuncionario->setEnabled(false);
    imprimirselecionado->setObjectName("N1");
    connect(&funcionarios, &Dataset::currentRowChanged, this, &Tfrelrcf::funcionarioMudou);
}
// The dataset belongs to the base class and outlives this part of the object. Cutting its signals
// here keeps a late row change from calling funcionarioMudou once foto is gone.
Tfrelrcf::~Tfrelrcf() {
    disconnect(&funcionarios, nullptr, this, nullptr);
}

// The position in "Seleção" is passed on as the value compared with funtfu, so the order of that
// list matters to the query.
void Tfrelrcf::abrirfuncionarios(Dataset& linhas, const QString& pcccta) {
    const OptionValues v = barra.values();
    abrirfuncionarioscomfoto(linhas, atual().empresaatual, std::max(0, v.index("opcao")),
                             std::max(0, v.index("selecao")), mesdorelatorio, pcccta);
}

// The photo is cleared before anything else, so an empty list, or a read that brings nothing, does
// not leave the previous worker's picture behind.
void Tfrelrcf::funcionarioMudou() {
    foto = QImage();
    if (!funcionarios.isOpen() || funcionarios.isEmpty()) return;
    const int cod = int(funcionarios.field("funcod").asInteger());
    lernobanco(dm->zco, unidade(), this, [&] {
        foto = imagemdocampo(QVariant(fotodotrabalhador(dm->zco, atual().empresaatual, cod)));
    });
}

// Only the first centre is used, and the flag for the current centre is ignored. With no centre,
// or a centre without a table of workers, the result is null and callers get no layout.
std::unique_ptr<ReportLayout> Tfrelrcf::layoutdaimpressao(const QList<CentroImpresso>& centros, bool) {
    if (centros.isEmpty() || !centros.first().funcionarios) return nullptr;
    const TableSource& linhas = *centros.first().funcionarios;
    FotosDosFuncionarios fotos;
    // One photo read per row, so the time grows with the number of workers. Only usable images are
    // stored, under the same FUNCOD text that the layout looks up.
    for (int i = 0; i < linhas.rowCount(); ++i) {
        const QString cod = linhas.value(i, "FUNCOD");
        const QImage f = imagemdocampo(QVariant(fotodotrabalhador(dm->zco, atual().empresaatual, cod.toInt())));
        if (!f.isNull()) fotos.insert(cod, f);
    }
    const OptionValues v = barra.values();
    // Position 0 of "Impressão" is "UM POR PAGINA"; any other value prints the blocks one after
    // another.
    auto l = std::make_unique<Tffrtrcf>(linhas, fotos, v.index("impressao") == 0);
    l->nomedorelatorio = titulodosfuncionarioscomfoto(std::max(0, v.index("opcao")));
    l->mesextenso = mesextensodorelatorio(mesdorelatorio);
    return l;
}
