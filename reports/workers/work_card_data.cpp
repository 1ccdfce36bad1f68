/*
 * Gathers the history of workers from several tables and prints it as the back of the employee
 * record card. The form first lists the centres that have matching workers, then the workers of a
 * centre, both filtered by the same OpcoesDosDados. On printing, lerverso reads one worker at a
 * time into a VersoDoFuncionario with a table for each section. Tffrtfrv2 then lays these tables
 * out from memory, with a new page for each worker, so all reading is finished before the layout
 * is built.
 */
#include "reports/workers/work_card_data.h"

#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/data/dataset.h"
#include "frame/report/report_data.h"
#include "frame/routines/date_routines.h"

#include <QAction>

Tfdadosfr* fdadosfr = nullptr;

namespace {
const QString camposselecionados = "select funemp, funcod, funmat, funnom, funadm, funsin, funftr, sindic, funpag ";

// Builds the part of the filter that depends on the option, whose number is the position in the
// "Opção" list of the form. With a month of March, option 0 keeps a worker whose funtes is null or
// 1 April and drops one with 31 March. Option 6 needs an "or" across two dates and is written out
// by the callers instead.
QString condicao(int opcao) {
    QString c;
    switch (opcao) {
    case 0: c = "and funcon<=80 and (funtes is null or funtes>:fin) "; break;
    case 1: c = "and funcon<=80 and funsfe=1 "; break;
    case 2: c = "and funcon>=1 and funcon<=6 "; break;
    case 3: c = "and funcon>=81 and funcon<=83 "; break;
    case 4: c = "and funcon=99 "; break;
    default: break;
    }
    // Option 5 looks for admissions from the first day of the month on; the others take anyone
    // admitted up to its last day, which leaves out workers admitted later.
    return c + (opcao == 5 ? "and funadm>=:ini " : "and funadm<=:adm ");
}

// Binds the whole set of parameters whichever of them the chosen statement names, so a new
// condition can use them without a change here. A month given as any day in February 2024 yields 1
// February for ini and 29 February for adm and fin.
void parametros(Dataset& d, const OpcoesDosDados& o, int empresa) {
    d.setParam("emp", empresa);
    d.setParam("adm", ultimodiadomes(o.competencia));
    d.setParam("ini", primeirodiadomes(o.competencia));
    d.setParam("fin", ultimodiadomes(o.competencia));
    d.setParam("tfu", o.selecao);
}
} // namespace

// Lists only the centres of the chosen level with at least one matching worker in their own
// account or in one that starts with it. The plan (:pcc) and the company (:emp) are separate
// numbers: the first selects the centres, the second the workers.
void abrircentrosdosdados(Dataset& centros, const OpcoesDosDados& o, int plano, int empresa) {
    centros.close();
    // Selection 9 stands for all kinds of worker, so the test on funtfu is dropped. This piece
    // also closes the parenthesis of "exists" and has to stay last.
    const QString tipo = o.selecao == 9 ? ") order by pccnom " : "and funtfu=:tfu) order by pccnom ";
    // "And" binds tighter than "or" in SQL, so both resafa limits belong together and the
    // admission date stands alone. The outer parentheses keep the "or" from bypassing the company
    // and account tests.
    const QString quem = o.opcao == 6 ? "and (funadm>=:ini or resafa>=:ini and resafa<=:fin) " : condicao(o.opcao);
    centros.setSql("select pccemp, pcccod, pccnom, pcccta from PCC p where pccemp=:pcc and pccniv=:niv "
                   "and exists (select funemp from FUN where funemp=:emp and ativo=1 " +
                   quem + "and functa starting with p.pcccta " + tipo);
    centros.clearParams();
    parametros(centros, o, empresa);
    centros.setParam("pcc", plano);
    centros.setParam("niv", o.nivel);
    centros.open();
}

// Must filter as abrircentrosdosdados does; if the two drift apart, centres appear with no
// workers, or workers lose their centre.
void abrirfuncionariosdosdados(Dataset& linhas, const OpcoesDosDados& o, int empresa, const QString& pcccta) {
    linhas.close();
    const QString fim = o.selecao == 9 ? " order by funnom" : " and funtfu=:tfu order by funnom";
    if (o.opcao == 6)
        linhas.setSql(camposselecionados +
                      "from FUN where ((funemp=:emp and ativo=1 and funadm>=:ini) or (funemp=:emp and ativo=1 and "
                      "resafa>=:ini and resafa<=:fin)) and functa starting with :cta " + fim);
    else
        linhas.setSql(camposselecionados + "from FUN where funemp=:emp and ativo=1 " + condicao(o.opcao) +
                      "and functa starting with :cta " + fim);
    linhas.clearParams();
    parametros(linhas, o, empresa);
    linhas.setParam("cta", pcccta);
    linhas.open();
}

// The registered name wins if it is not blank. Otherwise a known code gets its fixed name, as 5036
// gives MENSALIDADE SINDICAL, and another code prints as its number.
QString nomedacontribuicao(int codigo, const QString& cadastrado) {
    if (!cadastrado.trimmed().isEmpty()) return cadastrado.trimmed();
    switch (codigo) {
    case 5007: return "CONTRIBUIÇÃO SINDICAL";
    case 5008: return "CONTRIBUIÇÃO ASSISTENCIAL";
    case 5017: return "CONTRIBUIÇÃO CONFEDERATIVA";
    case 5018: return "REVERSÃO SALARIAL";
    case 5036: return "MENSALIDADE SINDICAL";
    default: return QString::number(codigo);
    }
}

namespace {
// Codes 1 to 6 become text; the empty first entry lets the code serve as the index. Anything else,
// 0 and non-numeric text included, is returned unchanged.
QString causa(const QString& c) {
    static const QStringList textos = {"",
                                       "AF. DIR.INTEGRAIS",
                                       "ACID. DE TRABALHO",
                                       "SERVIÇO MILITAR",
                                       "AUX. MATERNIDADE",
                                       "AUXILIO DOENÇA",
                                       "AF. SEM DIREITOS"};
    bool ok = false;
    const int n = c.toInt(&ok);
    return ok && n >= 1 && n <= 6 ? textos[n] : c;
}

QString data(const QVariant& v) {
    return datadorelatorio(v.toDate());
}

// With duas the last two decimals are cut, not rounded: 12,3456 becomes 12,34. A null value prints
// blank rather than as zero.
QString quatrocasas(const QVariant& v, bool duas) {
    if (v.isNull()) return {};
    const QString t = v.value<Money>().format(",0.0000");
    return duas ? t.chopped(2) : t;
}
} // namespace

// Reads by row number, without moving the cursor of the worker list. One Dataset is reused for the
// main query of each section, so its rows must be copied into the section's table before the next
// abrir call.
VersoDoFuncionario lerverso(Connection& conexao, const Dataset& funcionarios, int linha, const QDate& competencia,
                            int empregador) {
    const auto campo = [&](const char* nome) { return funcionarios.value(linha, funcionarios.columnIndex(nome)); };
    const int emp = campo("funemp").toInt(), cod = campo("funcod").toInt(), ftr = campo("funftr").toInt();
    VersoDoFuncionario v;
    v.funnom = campo("funnom").toString();
    Dataset q(conexao);
    // Gives each statement the same five parameters. The period runs from the first day of the
    // admission month to the first day of the report month: an admission on 17 March 2020 starts
    // it on 1 March 2020.
    const auto abrir = [&](const QString& sql) {
        q.close();
        q.setSql(sql);
        q.clearParams();
        q.setParam("emp", emp);
        q.setParam("cod", cod);
        q.setParam("ftr", ftr);
        q.setParam("ini", primeirodiadomes(campo("funadm").toDate()));
        q.setParam("fin", primeirodiadomes(competencia));
        q.open();
    };
    v.ferias = std::make_shared<TableSource>(QStringList{"FERIPA", "FERFPA", "FERPER", "FERIGO", "FERFGO"});
    // The join keeps a period from fer that has no match in fergozo, with nulls in the last two
    // columns. The columns come in a different order from those of the table, hence the indexes
    // below.
    abrir("select b.ferper, a.feripa, a.ferfpa, b.ferigo, b.ferfgo from fer a full join fergozo b on "
          "(b.feremp=a.feremp and b.fercod=a.fercod and b.feripa=a.feripa) where a.feremp=:emp and a.fercod=:cod "
          "order by a.feripa");
    for (int i = 0; i < q.recordCount(); ++i)
        v.ferias->addRow({data(q.value(i, 1)), data(q.value(i, 2)), q.value(i, 0).toString(), data(q.value(i, 3)),
                          data(q.value(i, 4))});

    v.sindical = std::make_shared<TableSource>(QStringList{"PERIODO", "REFERENTE", "SINDICATO", "VALOR"});
    // One row for each year and contribution code, with the amounts of the year added up.
    abrir("select extract (year from calmac) as periodo, calpro as codigo, sum (calval) as valor from cal where "
          "calemp=:emp and calcod=:cod and (calpro=5007 or calpro=5008 or calpro=5017 or calpro=5018 or "
          "calpro=5036) and calesp=1 group by extract (year from calmac), calpro ");
    for (int i = 0; i < q.recordCount(); ++i) {
        const int codigo = q.value(i, 1).toInt();
        // The name is looked up under the employer's number, not the company's, and :cod is here
        // the contribution code, not the worker. If no row is found, the empty name makes
        // nomedacontribuicao use its own text.
        Dataset p(conexao);
        p.setSql("select pronom from pro where empreg=:emp and procod=:cod ");
        p.setParam("emp", empregador);
        p.setParam("cod", codigo);
        p.open();
        v.sindical->addRow({q.value(i, 0).toString(),
                            nomedacontribuicao(codigo, p.isEmpty() ? QString() : p.field("pronom").asString()),
                            campo("sindic").toString(), q.value(i, 2).value<Money>().format(",0.00")});
    }

    v.afastamentos = std::make_shared<TableSource>(QStringList{"FUNAFA", "MOTIVO", "LOCALA", "AGENTE", "FUNRET"});
    abrir("select funafa, funcau, funret from faf where funemp=:emp and funcod=:cod and ativo=1 order by funafa");
    for (int i = 0; i < q.recordCount(); ++i) {
        // The place and agent come from the accident record dated on the very day the leave began.
        // Without one, both columns stay blank and the leave still prints.
        Dataset c(conexao);
        c.setSql("select locala, acacod from cat where empcod=:emp and funcod=:cod and dataac=:dac and ativo=1 ");
        c.setParam("emp", emp);
        c.setParam("cod", cod);
        c.setParam("dac", q.value(i, 0).toDate());
        c.open();
        v.afastamentos->addRow({data(q.value(i, 0)), causa(q.value(i, 1).toString()),
                                c.isEmpty() ? QString() : c.field("locala").asString(),
                                c.isEmpty() ? QString() : c.field("acacod").asString(), data(q.value(i, 2))});
    }

    v.aumentos = std::make_shared<TableSource>(
        QStringList{"DME_MAC", "ASA_ANT", "ASA_PCT", "DME_SCA", "FUN_CAO", "FUN_CBO", "ASA_MOT"});
    abrir("select * from sp_evolucao (:emp, :cod, :ini, :fin, :ftr) order by dme_mac");
    for (int i = 0; i < q.recordCount(); ++i) {
        const auto col = [&](const char* n) { return q.value(i, q.columnIndex(n)); };
        Dataset m(conexao);
        m.setSql("select funpag from dme where dmeemp=:emp and dmecod=:cod and dmemac=:mac ");
        m.setParam("emp", atual().empresaatual);
        m.setParam("cod", cod);
        m.setParam("mac", col("dme_mac").toDate());
        m.open();
        // The pay row of the same month decides the decimals: funpag 0 gives two, any other value
        // or a missing row gives four. The percentage keeps four in either case.
        const bool duas = !m.isEmpty() && m.field("funpag").asInteger() == 0;
        v.aumentos->addRow({data(col("dme_mac")), quatrocasas(col("asa_ant"), duas),
                            col("asa_pct").value<Money>().format(",0.0000"), quatrocasas(col("dme_sca"), duas),
                            col("fun_cao").toString(), col("fun_cbo").toString(), col("asa_mot").toString()});
    }

    v.cargos = std::make_shared<TableSource>(QStringList{"DME_MAC", "CAR_NOM"});
    abrir("select * from sp_evolucaodecargos (:emp, :cod, :ftr) order by meseano ");
    for (int i = 0; i < q.recordCount(); ++i)
        v.cargos->addRow({data(q.value(i, q.columnIndex("dme_mac"))), q.value(i, q.columnIndex("car_nom")).toString()});

    // Read whether or not the histories will be printed; the layout decides that through its own
    // flag.
    v.historicos = std::make_shared<TableSource>(QStringList{"FHIHIS"});
    abrir("select * from FHI where fhiemp=:emp and fhicod=:cod ");
    for (int i = 0; i < q.recordCount(); ++i)
        v.historicos->addRow({q.value(i, q.columnIndex("fhihis")).toString()});
    return v;
}

namespace {
// Describes one section of the card. The lists colunas and campos run in parallel, so a title and
// its field share an index; an empty colunas marks a section of free text.
struct Secao {
    QString titulo;
    QStringList colunas, campos;
    // A pointer to a member, so that one description serves every worker and the table is picked
    // from the worker being printed.
    std::shared_ptr<TableSource> VersoDoFuncionario::*linhas;
    QList<qreal> pesos = {}; // the columns' shares of the width; empty: equal
};
} // namespace

// Turns the list of sections into nested levels: the worker, then a title row for the section,
// then the section's own rows.
Tffrtfrv2::Tffrtfrv2(const QList<VersoDoFuncionario>& funcionarios, bool historicos)
    : Tffortes(OpcoesDoCabecalho{OrigemDoCabecalho::EstabelecimentoAtual}, &dm->zco) {
    caption = "FICHA REGISTRO DE EMPREGADO (VERSO)";
    nomedorelatorio = "FICHA REGISTRO DE EMPREGADO (VERSO)";
    const qreal w = page.contentWidth();
    const QFont fonte = reportFont("Arial", 9), negrito = reportFont("Arial", 9, true);
    // INDICE is the position in the list. It serves as the group key, so two workers with the same
    // name still get separate pages, and it leads back to the worker's tables.
    auto nomes = std::make_shared<TableSource>(QStringList{"FUNNOM", "INDICE"});
    for (int i = 0; i < funcionarios.size(); ++i)
        nomes->addRow({funcionarios[i].funnom, QString::number(i)});
    setSource(nomes);
    ReportGroup& cada = data.addGroup("INDICE");
    cada.newPage = true;
    data.detail.height = 24;
    data.detail.field(QRectF(0, 2, w, 18), "FUNNOM").withFont(reportFont("Arial", 12, true)).aligned(Qt::AlignCenter);
    QList<Secao> secoes = {
        {"FERIAS - PERÍODO AQUISITIVO / GOZADAS",
         {"PERÍODO AQUISITIVO", "", "PERIODO", "DE", "A"},
         {"FERIPA", "FERFPA", "FERPER", "FERIGO", "FERFGO"},
         &VersoDoFuncionario::ferias},
        {"CONTRIBUIÇÃO SINDICAL - ASSISTENCIAL - CONFEDERATIVA - REVERSÃO SALARIAL - MENSALIDADE SINDICAL",
         {"PERÍODO", "REFERENTE", "SINDICATO", "VALOR"},
         {"PERIODO", "REFERENTE", "SINDICATO", "VALOR"},
         &VersoDoFuncionario::sindical},
        {"ACIDENTE DE TRABALHO - SERV. MILITAR - AUX. MATERNIDADE - AUX. DOENÇA - AF. C/ DIREITOS - AF. S/ DIREITOS",
         {"DATA", "MOTIVO", "LOCAL", "CAUSA", "RETORNO"},
         {"FUNAFA", "MOTIVO", "LOCALA", "AGENTE", "FUNRET"},
         &VersoDoFuncionario::afastamentos},
        {"ALTERAÇÕES SALARIAIS",
         {"DATA", "ANTERIOR", "PCTL", "ATUAL", "CARGO / FUNÇÃO", "CBO", "MOTIVO"},
         {"DME_MAC", "ASA_ANT", "ASA_PCT", "DME_SCA", "FUN_CAO", "FUN_CBO", "ASA_MOT"},
         &VersoDoFuncionario::aumentos,
         {0.8, 0.9, 0.7, 0.9, 2.0, 0.6, 1.6}},
        {"ALTERAÇÕES DE CARGOS / FUNÇÕES", {"MÊS / ANO", "CARGO / FUNÇÃO"}, {"DME_MAC", "CAR_NOM"},
         &VersoDoFuncionario::cargos}};
    if (historicos) secoes << Secao{"HISTÓRICO FUNCIONAL", {}, {"FHIHIS"}, &VersoDoFuncionario::historicos};
    // The layout's callbacks run after this constructor has returned, so they share ownership of a
    // copy instead of referring to the parameter.
    auto lista = std::make_shared<QList<VersoDoFuncionario>>(funcionarios);
    for (const Secao& s : secoes) {
        // The section is one row of its own, so that its titles print also when it has no rows.
        auto titulo = std::make_shared<TableSource>(QStringList{"TITULO"});
        titulo->addRow({s.titulo});
        // Capturing titulo by value keeps the one-row source alive after this turn of the loop
        // ends.
        ReportLevel& secao = data.addSubLevel([titulo](const ReportRow&) { return titulo; });
        const bool comcolunas = !s.colunas.isEmpty();
        secao.detail.height = comcolunas ? 34 : 18;
        secao.detail.field(QRectF(0, 2, w, 14), "TITULO").withFont(negrito).aligned(Qt::AlignCenter).clipped();
        QList<qreal> pesos = s.pesos;
        // Missing weights count as 1, so a section without weights gets equal columns: five fields
        // take a fifth of the width each.
        while (pesos.size() < s.campos.size())
            pesos << 1;
        qreal total = 0;
        for (qreal p : pesos)
            total += p;
        QList<QRectF> caixas;
        qreal x = 0;
        for (int k = 0; k < s.campos.size(); ++k) {
            // The salary section's weights add up to 7.5, so the job title with 2.0 gets about 27%
            // of the width and the CBO with 0.6 gets 8%.
            const qreal largura = w * pesos[k] / total;
            caixas << QRectF(x, 0, largura, 13);
            x += largura;
        }
        // Moves the same boxes 18 down, below the section title, which keeps the headings exactly
        // over the fields.
        for (int k = 0; comcolunas && k < s.colunas.size(); ++k)
            secao.detail.label(caixas[k].translated(0, 18), s.colunas[k]).withFont(negrito).aligned(Qt::AlignCenter);
        secao.detail.line(QLineF(0, secao.detail.height - 1, w, secao.detail.height - 1));
        auto membro = s.linhas;
        // Finds the worker through INDICE and returns the table of this section. An index outside
        // the list gives a null source.
        ReportLevel& linhas = secao.addSubLevel([lista, membro](const ReportRow& r) -> std::shared_ptr<const ReportDataSource> {
            const int i = r.value("INDICE").toInt();
            return i >= 0 && i < lista->size() ? (*lista)[i].*membro : nullptr;
        });
        if (comcolunas) {
            linhas.detail.height = 14;
            for (int k = 0; k < s.campos.size(); ++k)
                linhas.detail.field(caixas[k], s.campos[k])
                    .withFont(fonte)
                    .aligned(s.campos[k] == "VALOR" ? (Qt::AlignRight | Qt::AlignVCenter) : Qt::AlignCenter)
                    .clipped();
        } else {
            // The free text takes the full width in a taller row, without using the column boxes.
            linhas.detail.height = 40;
            linhas.detail.memoField(QRectF(0, 0, w, 40), "FHIHIS").withFont(fonte);
        }
        secao.footer.height = 4;
        secao.footer.line(QLineF(0, 2, w, 2));
    }
}

// The first two print actions are given other meanings here: one prints the worker under the
// cursor and the other the whole list. This is done after montar, once the frame's actions exist.
Tfdadosfr::Tfdadosfr(QWidget* parent) : WorkerReportForm("fdadosfr", "DADOS PARA ATUALIZAÇÃO", parent) {
    setGlobal(fdadosfr);
    QuadroDoRelatorio q;
    q.opcoes = {workersSelectionOption(9, "SERVID. PÚBLICOS"),
                listOption("opcao", "Opção",
                           {"ATIVOS", "FÉRIAS", "AFASTADOS", "EM DESLIGAMENTO", "DESLIGADOS", "ADMITIDOS",
                            "ADM. E DEMITIDOS", "TODOS"},
                           7),
                listOption("imprimirhistoricos", "Históricos", {"NÃO IMPRIMIR", "IMPRIMIR"}, 1),
                listOption("nivel", "Nível", {})};
    // Renames the sixth kind of worker for this form only. It must happen before montar receives
    // the options, and it needs the list to have at least six items.
    q.opcoes[0].items[5] = "TRANSPORTADOR";
    q.colunas = {{"FUNMAT", "Matricula", 70}, {"FUNNOM", "Funcionário", 300}};
    q.primeirocampo = "selecao";
    q.selecionarempresa = "SELECIONAR OUTRA EMPRESA";
    q.naofecham = {"opcao", "imprimirhistoricos", "nivel"};
    montar(q);
    localizar->setText("LOCALIZAR FUNCIONÁRIO");
    imprimir->setText("IMPRIMIR FUNCIONÁRIO SELECIONADO");
    imprimirselecionado->setText("IMPRIMIR TODOS OS FUNCIONÁRIOS");
    // F10 the worker under the cursor, Ctrl+F10 the whole list.
    disconnect(imprimir, &QAction::triggered, this, nullptr);
    // Drops what was connected to this form for the action; otherwise one keystroke could run the
    // earlier handler as well as the new one.
    disconnect(imprimirselecionado, &QAction::triggered, this, nullptr);
    connect(imprimir, &QAction::triggered, this, [this] { imprimirdados(false); });
    connect(imprimirselecionado, &QAction::triggered, this, [this] { imprimirdados(true); });
}

Tfdadosfr::~Tfdadosfr() = default;

// An option with nothing selected gives a negative index, which is raised to 0 and so means the
// first item.
OpcoesDosDados Tfdadosfr::opcoes() const {
    const OptionValues v = barra.values();
    OpcoesDosDados o;
    o.selecao = std::max(0, v.index("selecao"));
    o.opcao = std::max(0, v.index("opcao"));
    o.nivel = nivelescolhido();
    o.historicos = v.index("imprimirhistoricos") == 1;
    o.competencia = primeirodiadomes(atual().competenciaatual);
    return o;
}

// Replaces the centre list so that it follows the worker filter and hides centres without a match.
void Tfdadosfr::abrircentros(Dataset& centros) {
    abrircentrosdosdados(centros, opcoes(), atual().planocentro, atual().empresaatual);
}

void Tfdadosfr::abrirfuncionarios(Dataset& linhas, const QString& pcccta) {
    abrirfuncionariosdosdados(linhas, opcoes(), atual().empresaatual, pcccta);
}

// Does nothing when the list is closed or empty, since there would be no current worker to read.
void Tfdadosfr::imprimirdados(bool todos) {
    if (!funcionarios.isOpen() || funcionarios.isEmpty()) return;
    const QVariant atualcod = funcionarios.field("funcod").value();
    QList<VersoDoFuncionario> versos;
    const OpcoesDosDados o = opcoes();
    const bool lido = lernobanco(dm->zco, unidade(), this, [&] {
        // For one worker the range covers a single row: with the cursor on row 4 it runs from 4 up
        // to, but not including, 5.
        const int inicio = todos ? 0 : funcionarios.row();
        const int fim = todos ? funcionarios.recordCount() : funcionarios.row() + 1;
        for (int i = inicio; i < fim; ++i)
            versos << lerverso(dm->zco, funcionarios, i, o.competencia, atual().empregadoratual);
    });
    // The preview opens only after every chosen worker has been read, so a failed read does not
    // show a partial card.
    if (lido) {
        Tffrtfrv2 l(versos, o.historicos);
        visualizar(l, this);
    }
    // Puts the cursor back on the worker it was on before printing, also when the read failed.
    funcionarios.locate("funcod", {atualcod});
}
