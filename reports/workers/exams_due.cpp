/*
 * Prints the medical exams of the current establishment that fall between two dates, from a form
 * with optional centre, exam and clinic codes. The print button checks the period, repeats the
 * three code checks, gathers the choices into OpcoesDosExames, opens the query through abrirexames
 * and builds the layout from the resulting rows. Database reads started by the form run inside
 * lernobanco, and a false result from it ends the action. nomecentro is shared state: centroExit
 * sets it and the printed heading uses it, so the centre check has to run before the layout is
 * built.
 */
#include "reports/workers/exams_due.h"

#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/data/dataset.h"
#include "frame/fields/entry_fields.h"
#include "frame/fields/typed_fields.h"
#include "frame/report/report_data.h"
#include "frame/report/report_preview.h"
#include "frame/search/registry_search.h"
#include "frame/services/messages.h"
#include "reports/workers/worker_report_rules.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

Tfrelvcte* frelvcte = nullptr;

namespace {
const char* const unidade = "urelvcte";
} // namespace

// Both dates are known to be present before they are compared, so the dereferences in the third
// test depend on the first two. Equal dates pass: 01/03 to 01/03 is a period of one day. The
// second text of a refusal is the name of the form option at fault.
std::optional<Refusal> conferirperiododosexames(const std::optional<QDate>& inicio, const std::optional<QDate>& final) {
    if (!inicio || !inicio->isValid()) return Refusal{"Informe o Inicio do Período", "inicio"};
    if (!final || !final->isValid()) return Refusal{"Informe o Final do Período", "final"};
    if (*inicio > *final) return Refusal{"Informe o Período Corretamente", "inicio"};
    return std::nullopt;
}

// The centre is searched in the centre plan, not in the establishment, so the caller passes the
// plan's number. A centre above the last level is refused: with niveiscentro 3, one of pccniv 2 is
// turned down and one of 3 passes. Callers test recusa, not nome, so a centre with an empty name
// still counts as found.
CentroDosExames conferircentrodosexames(Connection& conexao, int plano, int codigo, int niveiscentro) {
    Dataset q(conexao);
    q.setSql("select pccnom, pccniv from pcc where pccemp=:emp and pcccod=:cod");
    q.setParam("emp", plano);
    q.setParam("cod", codigo);
    q.open();
    if (q.isEmpty()) return {{}, "Centro de Custos Informado Não Localizado"};
    if (q.field("pccniv").asInteger() < niveiscentro) return {{}, "Informe Centro de Último Nivel"};
    return {q.field("pccnom").asString(), {}};
}

namespace {
// The SQL handed in must have a :cod parameter and return the column named in coluna; no row gives
// the caller's refusal text.
CentroDosExames nomedocodigo(Connection& conexao, const QString& sql, int codigo, const QString& coluna,
                             const QString& recusa) {
    Dataset q(conexao);
    q.setSql(sql);
    q.setParam("cod", codigo);
    q.open();
    if (q.isEmpty()) return {{}, recusa};
    return {q.field(coluna).asString(), {}};
}
} // namespace

CentroDosExames conferirclinicadosexames(Connection& conexao, int codigo) {
    return nomedocodigo(conexao, "select * from clinicas where codigo=:cod ", codigo, "nome", "Clinica Inexistente");
}

CentroDosExames conferirexamedosexames(Connection& conexao, int codigo) {
    return nomedocodigo(conexao, "select * from exames where sequencia=:cod ", codigo, "descricao", "Exame Inexistente");
}

void abrirexames(Dataset& exames, const OpcoesDosExames& o, int empresa) {
    exames.close();
    exames.setSql("select r.rmbemp, r.rmbfun, r.rmbcod, r.rmbdia, r.rmbdsc, f.funnom, ");
    // The codes become text inside the query, so the layout prints them as they come; a code
    // outside those listed gives null, there being no else. The left join keeps an exam whose
    // worker is not found, with a null name. Both ends of the period are included.
    for (const char* l :
         {"case r.rmbtip when 0 then 'ADMISSIONAL' ", "              when 1 then 'PERIODICO' ",
          "              when 2 then 'RETORNO AO TRABALHO' ", "              when 3 then 'MUDANCA FUNCAO' ",
          "              when 4 then 'DEMISSIONAL' end as tipo, ", "case r.rmbexa when 0 then 'REFERENCIAL' ",
          "              when 1 then 'SEQUENCIAL' end as exame, ", "case r.rmbre1 when 0 then 'NORMAL' ",
          "              when 1 then 'ALTERADO' end as resultado, ", "case r.rmbre2 when 0 then 'SEM EFEITO' ",
          "              when 1 then 'ESTAVEL' ", "              when 2 then 'AGRAVAMENTO' end as condicao, ",
          "case r.rmbre3 when 0 then 'SEM EFEITO' ", "              when 1 then 'OCUPACIONAL' ",
          "              when 2 then 'NAO OCUPACIONAL' end as caracteristica, ",
          "case r.situacao when 0 then 'AGENDADO' ", "                when 1 then 'REALIZADO' end as status ",
          "from RMB r ", "left join fun f on (f.funemp=r.rmbemp and f.funcod=r.rmbfun) ",
          "where r.rmbemp=:emp and r.rmbdia>=:ini and r.rmbdia<=:fin "})
        exames.sql().add(l);
    // A code of 0 adds no condition, and neither does selecao 2, which therefore brings scheduled
    // and done exams together. The centre is tested on the worker's row, so choosing one also
    // drops the exams the left join kept without a worker.
    if (o.clinica > 0) exames.sql().add("and r.clinica=:cli ");
    if (o.exame > 0) exames.sql().add("and r.rmbcex=:cex ");
    if (o.centro > 0) exames.sql().add("and f.funpcc=:pcc ");
    if (o.selecao == 0) exames.sql().add("and r.situacao = 0 ");
    if (o.selecao == 1) exames.sql().add("and r.situacao = 1 ");
    exames.sql().add("order by r.rmbdia ");
    // cli, cex and pcc are set even when their condition was left out above, so this relies on
    // setParam accepting a name the SQL does not contain.
    exames.clearParams();
    exames.setParam("emp", empresa);
    exames.setParam("ini", o.inicio);
    exames.setParam("fin", o.final);
    exames.setParam("cli", o.clinica);
    exames.setParam("cex", o.exame);
    exames.setParam("pcc", o.centro);
    exames.open();
}

Tffrtvcte::Tffrtvcte(const Dataset& exames, const QString& nomecentro)
    : Tffortes(OpcoesDoCabecalho{OrigemDoCabecalho::EstabelecimentoAtual}, &dm->zco) {
    caption = "  VENCIMENTO DE EXAMES";
    const qreal w = page.contentWidth();
    const QFont fonte = reportFont("Arial", 10), negrito = reportFont("Arial", 10, true);
    // The detail cells read their values by these names, so a column added to colunas below needs
    // its field here too.
    setSource(snapshotOf(exames, {"FUNNOM", "RMBDIA", "TIPO", "RMBDSC"}));
    // With a centre name the header holds two lines: the name from 1 to 19 and the titles from 21
    // to 35, inside the 38. Without one the titles move up to 1 and 18 is enough.
    columnHeader.height = nomecentro.isEmpty() ? 18 : 38;
    qreal y = 1;
    if (!nomecentro.isEmpty()) {
        columnHeader.label(QRectF(0, 1, w, 18), nomecentro).withFont(reportFont("Arial", 12, true));
        y = 21;
    }
    const struct {
        const char* titulo;
        const char* campo;
        qreal x, largura;
    } colunas[] = {{"Funcionário", "FUNNOM", 0, 260}, {"Data", "RMBDIA", 265, 75}, {"Tipo", "TIPO", 345, 150},
                   {"Nome do Exame", "RMBDSC", 500, 0}};
    data.detail.height = 15;
    for (const auto& c : colunas) {
        // A width of 0 means up to the right margin: the exam name starts at 500 and gets w - 500.
        const QRectF r(c.x, 0, c.largura > 0 ? c.largura : w - c.x, 14);
        columnHeader.label(r.translated(0, y), c.titulo).withFont(negrito);
        const QString campo = c.campo;
        // The date goes through datadorelatorio and is centred; the others are trimmed text. campo
        // is captured by value because it lives for a single turn of the loop.
        if (campo == "RMBDIA")
            data.detail.computed(r, [](const ReportRow& row) { return datadorelatorio(row.value("RMBDIA")); })
                .withFont(fonte)
                .aligned(Qt::AlignCenter);
        else // the kind's text comes padded to the longest one
            data.detail.computed(r, [campo](const ReportRow& row) { return row.value(campo).trimmed(); }).withFont(fonte);
    }
}

Tfrelvcte::Tfrelvcte(QWidget* parent) : ModalForm("frelvcte", "VENCIMENTO DE EXAMES", parent), barra(this) {
    setGlobal(frelvcte);
    // What happens to the finished layout can be replaced through this member. imprimirClick
    // passes a layout that lives on its own stack, so a replacement must not keep the reference
    // after it returns.
    visualizar = [](ReportLayout& layout, QWidget* dono) { previewReport(layout, dono); };
    auto* grade = new QGridLayout;
    // The first text of an option is the key by which values(), widget() and the refusals find it.
    barra.buildBeside(grade,
                      {dateOption("inicio", "Inicio"), dateOption("final", "Final"),
                       lookupOption("centro", "Centro de Custos   [F2]", 6), lookupOption("exame", "Exame   [F2]", 6),
                       lookupOption("clinica", "Clinica   [F2]", 6),
                       listOption("selecao", "   Exames Médicos   ",
                                  {"A Realizar no Período", "Realizados no Período", "Todos no Período"})});
    auto* imprimir = new QPushButton("&Imprimir", this);
    imprimir->setObjectName("imprimir");
    connect(imprimir, &QPushButton::clicked, this, &Tfrelvcte::imprimirClick);
    // Each code with its name beside it, [F2] choosing it from its registry.
    const auto nome = [&](const char* objeto, int linha) {
        auto* e = new QLineEdit(this);
        e->setObjectName(objeto);
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
        grade->addWidget(e, linha, 2);
        return e;
    };
    // Rows 2, 3 and 4 follow the places of centro, exame and clinica in the option list, counted
    // from 0; reordering the options means changing these rows as well.
    nomecentroedit = nome("nomecentro", 2);
    nomeexame = nome("nomeexame", 3);
    nomeclinica = nome("nomeclinica", 4);
    ligarpesquisa(barra.widget<TQzComboEdit>("centro"), "ultimocentro", "pcccod", nomecentroedit, "pccnom");
    ligarpesquisa(barra.widget<TQzComboEdit>("exame"), "exames", "sequencia", nomeexame, "descricao");
    ligarpesquisa(barra.widget<TQzComboEdit>("clinica"), "clinicas", "codigo", nomeclinica, "nome");
    if (auto* c = barra.widget<QLineEdit>("centro")) connect(c, &QLineEdit::editingFinished, this, &Tfrelvcte::centroExit);
    if (auto* c = barra.widget<QLineEdit>("exame")) connect(c, &QLineEdit::editingFinished, this, &Tfrelvcte::exameExit);
    if (auto* c = barra.widget<QLineEdit>("clinica"))
        connect(c, &QLineEdit::editingFinished, this, &Tfrelvcte::clinicaExit);
    auto* l = new QVBoxLayout(this);
    l->addLayout(grade);
    l->addWidget(imprimir, 0, Qt::AlignRight);
    setHome(barra.widget("inicio"));
}

Tfrelvcte::~Tfrelvcte() = default;

void Tfrelvcte::primeiraExibicao() {
    // The blocker keeps barra from emitting signals while the dates are emptied. The period starts
    // blank, so it has to be filled in before printing.
    const QSignalBlocker b(&barra);
    barra.setValue("inicio", "");
    barra.setValue("final", "");
    barra.widget("inicio")->setFocus();
}

bool Tfrelvcte::centroExit() {
    const int codigo = barra.values().integer("centro");
    // The old name goes before anything is looked up, so a refusal or a failed read never leaves
    // the previous centre's name on screen or in the heading. A code below 1 means no centre and
    // is accepted.
    nomecentro.clear();
    nomecentroedit->clear();
    if (codigo < 1) return true;
    CentroDosExames c;
    if (!lernobanco(dm->zco, unidade, this, [&] {
            c = conferircentrodosexames(dm->zco, atual().planocentro, codigo, atual().niveiscentro);
        }))
        return false;
    if (!c.recusa.isEmpty()) {
        mensagem(atual().titulosistema, c.recusa);
        barra.widget("centro")->setFocus();
        return false;
    }
    nomecentro = c.nome;
    nomecentroedit->setText(c.nome);
    return true;
}

namespace {
// The steps of centroExit for a check that needs just the code. The centre keeps its own method
// because it also passes the plan and levels and stores nomecentro for the report.
bool conferircodigo(Tfrelvcte& f, const QString& chave, QLineEdit* nome,
                    CentroDosExames (*conferir)(Connection&, int)) {
    const int codigo = f.barra.values().integer(chave);
    nome->clear();
    if (codigo < 1) return true;
    CentroDosExames c;
    if (!lernobanco(dm->zco, unidade, &f, [&] { c = conferir(dm->zco, codigo); })) return false;
    if (!c.recusa.isEmpty()) {
        mensagem(atual().titulosistema, c.recusa);
        f.barra.widget(chave)->setFocus();
        return false;
    }
    nome->setText(c.nome);
    return true;
}
} // namespace

bool Tfrelvcte::clinicaExit() {
    return conferircodigo(*this, "clinica", nomeclinica, conferirclinicadosexames);
}

bool Tfrelvcte::exameExit() {
    return conferircodigo(*this, "exame", nomeexame, conferirexamedosexames);
}

void Tfrelvcte::imprimirClick() {
    const OptionValues v = barra.values();
    // An empty or unreadable date becomes no value, which the period check reports as missing.
    const auto data = [&](const QString& chave) -> std::optional<QDate> {
        const QDate d = v.date(chave);
        return d.isValid() ? std::optional<QDate>(d) : std::nullopt;
    };
    if (const auto r = conferirperiododosexames(data("inicio"), data("final"))) {
        mostrarrecusas({*r});
        return;
    }
    // The codes are checked again here, since printing may start without their fields having been
    // left. The chain stops at the first refusal, so one message is shown, and centroExit leaves
    // nomecentro ready for the layout.
    if (!centroExit() || !exameExit() || !clinicaExit()) return;
    OpcoesDosExames o;
    o.inicio = v.date("inicio");
    o.final = v.date("final");
    o.centro = v.integer("centro");
    o.exame = v.integer("exame");
    o.clinica = v.integer("clinica");
    // A negative index, as when nothing is selected, counts as 0, the exams still to be done.
    o.selecao = std::max(0, v.index("selecao"));
    Dataset exames(dm->zco);
    if (!lernobanco(dm->zco, unidade, this, [&] { abrirexames(exames, o, atual().empresaatual); })) return;
    Tffrtvcte l(exames, nomecentro);
    l.mesextenso = mesextensodorelatorio(atual().competenciaatual);
    l.nomedorelatorio = "VENCIMENTO DE EXAMES ENTRE " + o.inicio.toString("dd/MM/yyyy") + " E " +
                        o.final.toString("dd/MM/yyyy");
    visualizar(l, this);
    barra.widget("inicio")->setFocus();
}
