/*
 * Two dialogs over the functions of previous_months: a list of workers with the months of the
 * current one, and a form that corrects a range of those months. Focus drives the list: entering
 * the worker grid opens the query, going back to the selection box closes it, and a change of
 * current worker rereads the months. The form takes its starting values straight from the current
 * rows of the list's two datasets, so the list must stay open behind it. After a write the months
 * are read again and voltarpara puts the worker and month back in place.
 */
#include "controls/credits/previous_months_forms.h"

#include "controls/credits/previous_months.h"
#include "frame/app/main_data_module.h"
#include "frame/app/module_access.h"
#include "frame/core/current_values.h"
#include "frame/data/data_grid.h"
#include "frame/fields/typed_fields.h"
#include "frame/find/dataset_locate.h"
#include "frame/forms/form_commands.h"
#include "frame/forms/record_form.h"
#include "frame/routines/date_routines.h"
#include "frame/services/messages.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

// Both start as null and are handed to setGlobal by the constructors; RxDBGrid2DblClick opens the
// second dialog through its pointer.
Tfmensais* fmensais = nullptr;
Tfmensal2* fmensal2 = nullptr;

namespace {
const char* kUnidade = "umensais";

void avisar(const QString& texto) {
    mensagem(atual().titulosistema, texto);
}

// The box belongs to its parent widget, which deletes it. Items keep the order given, because
// callers read and set the choice by position.
QComboBox* novacaixa(QWidget* pai, const QString& nome, const QStringList& itens) {
    auto* c = new QComboBox(pai);
    c->setObjectName(nome);
    c->addItems(itens);
    return c;
}
} // namespace

Tfmensais::Tfmensais(QWidget* parent)
    : ModalForm("fmensais", "  SALÁRIO - CONDIÇÃO EM MESES ANTERIORES", parent), barra(this), funcionarios(dm->zco),
      dados(dm->zco) {
    setGlobal(fmensais);
    auto* opcoes = new QGridLayout;
    barra.build(opcoes,
                {workersSelectionOption(9, "SERVID. PÚBLICOS")},
                1);
    selecao = barra.widget<QComboBox>("selecao");
    RxDBGrid1 = new DataGrid(this);
    RxDBGrid1->setObjectName("RxDBGrid1");
    RxDBGrid1->setColumns({{"FUNNOM", "Funcionários", 240}, {"FUNCOD", "", 50}, {"FUNCON", "", 30},
                           {"FUNADM", "Admissão", 85}, {"RESAFA", "Deslig", 85}});
    RxDBGrid1->setDataset(&funcionarios);
    RxDBGrid2 = new DataGrid(this);
    RxDBGrid2->setObjectName("RxDBGrid2");
    RxDBGrid2->setColumns({{"DME_MAC", "Mês e Ano", 85}, {"FUN_SAL", "Salário", 90}, {"CONDICAO", "", 30},
                           {"FUN_CON", "Condição", 220}, {"DSC_AFP", "Status", 70}});
    RxDBGrid2->setDataset(&dados);
    // Moving through the workers rereads the months by this connection. mesesinexistentesClick
    // relies on it too: it moves the row and then reads dados for the new worker.
    connect(&funcionarios, &Dataset::currentRowChanged, this, &Tfmensais::abrirmeses);
    connect(RxDBGrid2, &QAbstractItemView::doubleClicked, this, &Tfmensais::RxDBGrid2DblClick);

    QMenu* mm = menudagrade(RxDBGrid2);
    alterardados = comandodagrade(RxDBGrid2, mm, "alterardados", "ALTERAR DADOS MÊS E ANO SELECIONADO", Qt::Key_F2);
    inserircompetencia = comandodagrade(RxDBGrid2, mm, "inserircompetencia", "INSERIR COMPETÊNCIAS INEXISTENTES", Qt::Key_F3);
    connect(alterardados, &QAction::triggered, this, &Tfmensais::RxDBGrid2DblClick);
    connect(inserircompetencia, &QAction::triggered, this, &Tfmensais::inserircompetenciaClick);
    QMenu* mf = menudagrade(RxDBGrid1);
    QAction* localizar = comandodagrade(RxDBGrid1, mf, "localizar", "LOCALIZAR", Qt::ALT | Qt::Key_L);
    mesesinexistentes = comandodagrade(RxDBGrid1, mf, "mesesinexistentes", "INSERIR COMPETÊNCIAS INEXISTENTES (TODOS)", Qt::Key_F2);
    atualizarativotodos = comandodagrade(RxDBGrid1, mf, "atualizarativotodos", "ATUALIZAR DE DESLIGADO PARA ATIVO", Qt::Key_F4);
    connect(localizar, &QAction::triggered, this, &Tfmensais::localizarClick);
    connect(mesesinexistentes, &QAction::triggered, this, &Tfmensais::mesesinexistentesClick);
    connect(atualizarativotodos, &QAction::triggered, this, &Tfmensais::atualizarativotodosClick);
    // The focus events of these widgets reach eventFilter only through this registration; without
    // it the worker query would not open when the grid is entered.
    for (QWidget* w : std::initializer_list<QWidget*>{selecao, RxDBGrid1, RxDBGrid2})
        w->installEventFilter(this);

    auto* topo = new QHBoxLayout;
    topo->addLayout(opcoes);
    topo->addStretch(1);
    auto* grades = new QHBoxLayout;
    grades->addWidget(RxDBGrid1, 1);
    grades->addWidget(RxDBGrid2, 1);
    auto* l = new QVBoxLayout(this);
    l->addLayout(topo);
    l->addLayout(grades);
    l->addWidget(new QLabel("Pressione [Insert] ou Duplo Clique no Mês e Ano Para Alterar", this));
    resize(1050, 560);
    // Esc goes back one step at a time: months, workers, selection, and only from the selection
    // does it close the dialog. Returning to the selection also closes both queries, through
    // eventFilter.
    setEsc([this] {
        if (selecao->hasFocus())
            reject();
        else if (RxDBGrid2->hasFocus())
            RxDBGrid1->setFocus();
        else
            selecao->setFocus();
    });
    closeOnDone(dados);
    closeOnDone(funcionarios);
}

Tfmensais::~Tfmensais() = default;

void Tfmensais::primeiraExibicao() {
    selecao->setFocus();
}

// The worker query opens only when it is closed, so coming back from the months grid keeps the
// current worker. Focus on the selection closes it, which makes the next visit to the grid read
// with the new choice. The event is passed on to the base class in every case.
bool Tfmensais::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::FocusIn) {
        if (objeto == RxDBGrid1 && !funcionarios.isOpen())
            abrirfuncionarios();
        else if (objeto == selecao)
            fecharfuncionarios();
    }
    return ModalForm::eventFilter(objeto, evento);
}

void Tfmensais::abrirfuncionarios() {
    funcionarios.close();
    funcionarios.clearParams();
    funcionarios.setSql("select funcod, funmat, funnom, funadm, funtfu, funcon, resafa from fun where funemp=:emp and ativo=1 ");
    // The index itself is compared with funtfu, so the order of the options is tied to those
    // codes. Index 9 adds no filter and lists the active workers of every kind.
    if (selecao->currentIndex() != 9) {
        funcionarios.sql().add("and funtfu=:tfu ");
        funcionarios.setParam("tfu", selecao->currentIndex());
    }
    funcionarios.sql().add("order by funnom");
    funcionarios.setParam("emp", atual().empresaatual);
    abrirconsulta(funcionarios, kUnidade, this);
    // Reads the months of the row the query starts on, without counting on a row change being
    // signalled by the opening.
    abrirmeses();
}

// The months close first because they belong to the current worker.
void Tfmensais::fecharfuncionarios() {
    dados.close();
    funcionarios.close();
}

// Closing before the test leaves the months grid empty when there is no worker to show. The newest
// month comes first, an order mesesinexistentesClick depends on. A row with a null dme_mac is
// treated by the handlers as a month without a snapshot.
void Tfmensais::abrirmeses() {
    dados.close();
    if (!funcionarios.isOpen() || funcionarios.isEmpty()) return;
    dados.clearParams();
    dados.setSql("select * from sp_dadosanteriores (:emp, :cod) order by meseano desc ");
    dados.setParam("emp", atual().empresaatual);
    dados.setParam("cod", funcionarios.field("funcod").asInteger());
    dados.setDisplayFormat("fun_sal", ",0.00");
    abrirconsulta(dados, kUnidade, this);
}

// An invalid funcod leaves the worker as he is, and an invalid date leaves the month where the
// query opened. The months are reread even when the worker did not change, since their values may
// have; the month can be located only after that.
void Tfmensais::voltarpara(const QVariant& funcod, const QDate& meseano) {
    if (!funcionarios.isOpen()) return;
    if (funcod.isValid()) funcionarios.locate("funcod", {funcod});
    abrirmeses();
    if (meseano.isValid() && dados.isOpen()) dados.locate("meseano", {meseano});
}

void Tfmensais::RxDBGrid2DblClick() {
    if (!dados.isOpen() || dados.isEmpty()) return;
    const QDate meseano = dados.field("meseano").asDate();
    // The month under calculation is not corrected here, only the ones listed besides it. The
    // competence is brought to its first day because meseano is compared as a whole date.
    if (meseano == primeirodiadomes(atual().competenciaatual)) {
        avisar("Somente Para Mêses Anteriores ao Mês e Ano em Cálculo");
        return;
    }
    // A month without a snapshot has no row to update, so the form does not open for it.
    if (dados.field("dme_mac").isNull()) return;
    // Worker and month are noted before the form opens, because a save there rereads the months
    // and loses the current row.
    const QVariant funcod = funcionarios.field("funcod").value();
    abrirmodulo(fmensal2, this, this);
    voltarpara(funcod, meseano);
}

// The source is the month selected in the grid, which must have a snapshot, and not necessarily
// the latest one. Months are committed one by one, so after a database error the reread shows
// those already filled in.
void Tfmensais::inserircompetenciaClick() {
    if (!dados.isOpen() || dados.isEmpty() || dados.field("dme_mac").isNull()) return;
    const QDate origem = dados.field("meseano").asDate();
    if (!confirmar(atual().titulosistema, "Atenção - Os Dados a Serem Inseridos Serão Copiados do Mês de " +
                                              dados.field("dme_mac").asString() + "\n\nConfirma Prosseguir? "))
        return;
    const QVariant funcod = funcionarios.field("funcod").value();
    try {
        inserircompetencias(dm->zco, atual().empresaatual, funcod.toInt(), int(funcionarios.field("funcon").asInteger()),
                            funcionarios.field("resafa").asDate(), funcionarios.field("funadm").asDate(), origem,
                            atual().competenciaatual);
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), kUnidade, this);
    }
    voltarpara(funcod, origem);
}

// Repeats the filling for every listed worker, each from his own latest snapshot. The first
// database error ends the loop; workers and months already committed stay written.
void Tfmensais::mesesinexistentesClick() {
    if (!funcionarios.isOpen() || funcionarios.isEmpty()) return;
    const QString mes = dados.isOpen() && !dados.isEmpty() ? dados.field("dme_mac").asString() : QString();
    if (!confirmar(atual().titulosistema,
                   "Atenção - Os Dados a Serem Inseridos Serão Copiados do Mês de " + mes + "\n\nConfirma Prosseguir? "))
        return;
    const QVariant funcod = funcionarios.field("funcod").value();
    try {
        for (int i = 0; i < funcionarios.recordCount(); ++i) {
            // The row change runs abrirmeses, so from here on dados holds the months of worker i.
            // With the rows walked directly and no row change, every worker would get the source
            // month of the first.
            funcionarios.setRow(i);
            // The source is the worker's latest month with a snapshot.
            QDate origem;
            // The rows run from the newest month back, so the first filled dme_mac is the latest
            // snapshot. If May and April are null and March has one, March becomes the source.
            for (int m = 0; dados.isOpen() && m < dados.recordCount(); ++m) {
                const QVariant v = dados.value(m, dados.columnIndex("dme_mac"));
                if (!v.isNull() && v.toDate().isValid()) {
                    origem = v.toDate();
                    break;
                }
            }
            // Without any snapshot there is nothing to copy, and the worker is passed over.
            if (!origem.isValid()) continue;
            inserircompetencias(dm->zco, atual().empresaatual, int(funcionarios.field("funcod").asInteger()),
                                int(funcionarios.field("funcon").asInteger()), funcionarios.field("resafa").asDate(),
                                funcionarios.field("funadm").asDate(), origem, atual().competenciaatual);
        }
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), kUnidade, this);
    }
    voltarpara(funcod, {});
    avisar("Processo Concluído");
}

void Tfmensais::atualizarativotodosClick() {
    if (!funcionarios.isOpen() || funcionarios.isEmpty()) return;
    if (!confirmar(atual().titulosistema, "Confirma Atualizar os Meses de Desligado Para Ativo?")) return;
    const QVariant funcod = funcionarios.field("funcod").value();
    try {
        for (int i = 0; i < funcionarios.recordCount(); ++i) {
            // Reads row i without making it current, so the grid does not move and the months are
            // not queried again for each worker. The dismissal months need nothing from dados.
            auto v = [&](const char* c) { return funcionarios.value(i, funcionarios.columnIndex(c)); };
            atualizardesligados(dm->zco, atual().empresaatual, v("funcod").toInt(), v("funcon").toInt(), v("resafa").toDate());
        }
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), kUnidade, this);
    }
    voltarpara(funcod, {});
    avisar("Processo Concluído");
}

void Tfmensais::localizarClick() {
    if (!funcionarios.isOpen()) return;
    TDataSetLocate l(&funcionarios, "funnom", "funmat", this);
    l.Execute();
}

// Builds the fields first and fills them afterwards from the current rows of the list. The boxes
// on the "Atual" side are disabled and show what is stored; those under "Para" hold what will be
// written.
Tfmensal2::Tfmensal2(Tfmensais* l, QWidget* parent)
    : ModalForm("fmensal2", "  DADOS FUNCIONÁRIO", parent), lista(l), meses(this) {
    setGlobal(fmensal2);
    Label1 = new QLabel(this);
    Label2 = new QLabel(this);
    salarioanterior = new CampoValor(this);
    salarioanterior->setObjectName("salarioanterior");
    salarioanterior->setReadOnly(true);
    salario = new CampoValor(this);
    salario->setObjectName("salario");
    condicaoanterior = novacaixa(this, "condicaoanterior", condicoesanteriores());
    condicaoanterior->setEnabled(false);
    condicao = novacaixa(this, "condicao", condicoesnovas());
    statusanterior = novacaixa(this, "statusanterior", {"INATIVO", "ATIVO"});
    statusanterior->setEnabled(false);
    statusatual = novacaixa(this, "statusatual", {"INATIVO", "ATIVO"});
    auto* g = new QGridLayout(this);
    g->addWidget(Label1, 0, 0, 1, 2);
    g->addWidget(Label2, 1, 0, 1, 2);
    const std::pair<const char*, QWidget*> campos[] = {
        {"Salário Atual", salarioanterior}, {"Para", salario},        {"Condição Atual", condicaoanterior},
        {"Para", condicao},                 {"Status Atual", statusanterior}, {"Para", statusatual}};
    int linha = 2;
    // Takes the fields in pairs, present value on the left and new value on the right. linha goes
    // 2, 4, 6 and ends at 8; the button then goes to row 10, which leaves room for the months.
    for (int i = 0; i < 6; i += 2, linha += 2) {
        colocarcomlegenda(g, linha, 0, QString::fromUtf8(campos[i].first), campos[i].second);
        colocarcomlegenda(g, linha, 1, QString::fromUtf8(campos[i + 1].first), campos[i + 1].second);
    }
    // The months of the change, under the fields, before the save button in the tab order.
    meses.build(g, {monthOption("mesinicial", "Do Mês e Ano Inicial"), monthOption("mesfinal", "Para o Mês e Ano Final")},
                2);
    mesinicial = meses.widget<CampoMes>("mesinicial");
    mesfinal = meses.widget<CampoMes>("mesfinal");
    linha += 2;
    gravar = new QPushButton("[F4] Gravar", this);
    connect(gravar, &QPushButton::clicked, this, &Tfmensal2::BitBtn1Click);
    setSave([this] { BitBtn1Click(); });
    setEsc([this] { reject(); });
    g->addWidget(gravar, linha, 1);

    // Without an open list that has a month selected, the form is built but its fields stay
    // unfilled.
    if (!lista || !lista->dados.isOpen() || lista->dados.isEmpty() || !lista->funcionarios.isOpen()) return;
    const Dataset& f = lista->funcionarios;
    const Dataset& d = lista->dados;
    const QString nome = f.field("funnom").asString().trimmed();
    setWindowTitle("  SALÁRIO/CONDIÇÃO (" + nome + ")");
    Label1->setText("FUNCIONÁRIO: (" + f.field("funcod").asString() + ") " + nome);
    Label2->setText("MÊS DO AJUSTE: " + d.field("dme_mac").asString());
    const QDate meseano = d.field("meseano").asDate();
    // Both ends start at the selected month, so saving without touching them corrects that month
    // alone.
    mesinicial->setDate(meseano);
    mesfinal->setDate(meseano);
    Money sal = d.field("fun_sal").asMoney();
    salarioanterior->setValor(sal);
    // A zero salary is replaced as a proposal by the one in the worker's latest snapshot, if that
    // is not older than the selected month. With 0 in March and 1500 in May, "Para" shows 1500
    // while the present salary stays 0, and saving records a change from 0 to 1500.
    if (sal == Money()) {
        Dataset ultimo(dm->zco);
        ultimo.setSql("select funsal, funafp from dme where dmeemp=:emp and dmecod=:cod and dmemac=(select max (dmemac) "
                      "from dme where dmeemp=:emp and dmecod=:cod and dmemac>=:mac) ");
        ultimo.setParam("emp", atual().empresaatual);
        ultimo.setParam("cod", f.field("funcod").asInteger());
        ultimo.setParam("mac", meseano);
        if (abrirconsulta(ultimo, kUnidade, this) && !ultimo.isEmpty()) sal = ultimo.field("funsal").asMoney();
        dm->zco.endRead();
    }
    salario->setValor(sal);
    const int codigo = int(d.field("condicao").asInteger());
    condicaoanterior->setCurrentIndex(posicaoanterior(codigo));
    condicao->setCurrentIndex(posicaonova(codigo));
    condicao->setEnabled(condicaoalteravel(codigo));
    // Any stored value other than 1 counts as INATIVO, which keeps the result a valid position of
    // the two-entry boxes.
    const int afp = int(d.field("fun_afp").asInteger()) == 1 ? 1 : 0;
    statusanterior->setCurrentIndex(afp);
    statusatual->setCurrentIndex(afp);
    statusatual->setEnabled(statusalteravel(int(f.field("funtfu").asInteger())));
}

// The checks run from the fields to the range, and a refusal returns with the form still open.
// Once the question is answered the form closes: a "no" writes nothing, and a database error is
// shown before closing.
void Tfmensal2::BitBtn1Click() {
    if (!conferirvalores()) return;
    if (!mostrarrecusas(meses.check())) return;
    const QDate ini = primeirodiadomes(mesinicial->date()), fin = primeirodiadomes(mesfinal->date());
    if (!mostrarrecusas(recusaperiodo(ini, fin, atual().competenciaatual))) return;
    const bool sim = confirmar(atual().titulosistema, perguntaperiodo(ini, fin));
    if (sim && lista && lista->funcionarios.isOpen() && !lista->funcionarios.isEmpty()) {
        CorrecaoMeses c;
        c.empresa = atual().empresaatual;
        c.codigo = int(lista->funcionarios.field("funcod").asInteger());
        c.funtfu = int(lista->funcionarios.field("funtfu").asInteger());
        c.inicial = ini;
        c.final = fin;
        c.salarioanterior = salarioanterior->valor();
        c.salario = salario->valor();
        // Positions are passed on, not codes; gravarmesesanteriores converts the condition, and
        // for the status the position is itself the stored value.
        c.condicao = condicao->currentIndex();
        c.status = statusatual->currentIndex();
        c.login = atual().loginusuario;
        try {
            gravarmesesanteriores(dm->zco, c);
        } catch (const DatabaseError& e) {
            mostrarerro(e.message(), kUnidade, this);
        }
        // Shows the new values behind the form; RxDBGrid2DblClick then selects the corrected month
        // again.
        lista->abrirmeses();
    }
    accept();
}
