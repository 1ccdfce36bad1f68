/*
 * Finds the establishment where a worker is registered. The upper grid lists the establishments
 * and the lower one the matching workers of the establishment under the cursor. A row change in
 * empresas rebuilds and opens the worker query; a row change in funcionarios updates the transfer
 * panel and the code. Focus drives the rest: entering the name field starts afresh, entering the
 * upper grid runs the search, and Esc walks back through the same steps.
 */
#include "frame/tools/worker_search.h"

#include "frame/app/main_data_module.h"
#include "frame/fields/entry_fields.h"
#include "frame/services/messages.h"

#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QSpinBox>

Tfpesqfun* fpesqfun = nullptr;

// Only prepares the query; the caller opens it. The values typed by the user go in as parameters
// and are not joined to the SQL text. When it returns false, a list that was already open keeps
// its rows.
bool montarconsultafuncionarios(Dataset& funcionarios, int empresa,
                                const CriteriosPesquisaFuncionario& criterios) {
    if (criterios.vazio()) return false;
    funcionarios.close();
    // The previous search may have set :pesquisa or :arq_dig, which the new text may not contain,
    // so old parameters are dropped before the SQL is rebuilt.
    funcionarios.clearParams();
    auto& s = funcionarios.sql();
    s.clear();
    s.add("select funcod, funmat, funnom, funadm, fundem, resavp, resafa, funpis, funftr, funnco, arqdig, ");
    // emp_nom is the other side of a transfer, as code and name joined by a dash. With funftr 0 it
    // is empty, and with 1 it is the establishment in funetr.
    s.add("case when funftr = 0 then '' ");
    s.add("     when funftr = 1 then cast (funetr as varchar (5))||'-'||(select empnom from emp where "
          "empcod=a.funetr) ");
    // For funftr 2 the origin is not in the worker's own row and is looked up backwards. For
    // worker 45 of establishment 3, the subquery seeks the row with funetr 3 and funnco 45, and
    // that row's funemp is the origin.
    s.add("     when funftr = 2 then (select cast (empcod as varchar (5))||'-'||empnom from emp where "
          "empcod=(select b.funemp ");
    s.add("from fun b where b.funetr=a.funemp and b.funnco=a.funcod)) end as emp_nom, ");
    // The result keeps the name fundtr, so the grid and the transfer text read one field, although
    // an incoming transfer takes its date from fundte.
    s.add("case when funftr = 0 then fundtr ");
    s.add("     when funftr = 1 then fundtr ");
    s.add("     when funftr = 2 then fundte end as fundtr, ");
    s.add("case funftr when 0 then ncausa ");
    s.add("            when 1 then 'Transf. Saída'  ");
    s.add("            when 2 then 'Transf. Entrada' end as ncausa, ");
    s.add("case funtfu when 0 then 'Funcionário'  ");
    s.add("when 1 then 'Diretor' ");
    s.add("when 2 then 'Doméstico' ");
    s.add("when 3 then 'Avulso' ");
    s.add("when 4 then 'Autônomo' ");
    s.add("when 5 then 'Transportador' ");
    s.add("when 6 then 'Estagiário' ");
    s.add("when 7 then 'Professor' ");
    s.add("            when 8 then 'Serv. Público' end as funtfu from fun a ");
    s.add("where funemp=:emp and a.ativo=1 ");
    // The name wins over the PIS, so the two can share one parameter. Typing ANA gives %ANA%,
    // which also finds MARIANA.
    if (!criterios.nome.isEmpty()) {
        s.add("and funnom like :pesquisa ");
        funcionarios.setParam("pesquisa", "%" + criterios.nome + "%");
    } else if (!criterios.pis.isEmpty()) {
        s.add("and funpis like :pesquisa ");
        funcionarios.setParam("pesquisa", "%" + criterios.pis + "%");
    }
    // Narrows a name or PIS search, or works alone. Zero means that no code was asked for.
    if (criterios.arqdig > 0) {
        s.add("and arqdig=:arq_dig ");
        funcionarios.setParam("arq_dig", criterios.arqdig);
    }
    s.add("order by funnom, funadm ");
    funcionarios.setParam("emp", empresa);
    return true;
}

QString sqlestabelecimentosdapesquisa() {
    return "select empreg, empcod, empnom, empcgm from emp where empreg>0 order by empnom";
}

// empnom is expected as the query builds it, code included. An incoming transfer does not use
// funnco, and any other funftr gives an empty text.
QString textotransferencia(int funftr, const QString& fundtr, const QString& funnco, const QString& empnom) {
    if (funftr == 1) return "TRANSFERIDO " + fundtr + " P/ " + funnco + " " + empnom;
    if (funftr == 2) return "TRANSFERÊNCIA " + fundtr + " DA " + empnom;
    return {};
}

namespace {

// Whole numbers shown with at least three digits ("007").
class CampoCodigo : public QSpinBox {
public:
    // The range starts at 0 because the search reads 0 as no code and the form shows 0 when no
    // worker is selected.
    explicit CampoCodigo(QWidget* pai) : QSpinBox(pai) {
        setRange(0, 999999);
        setButtonSymbols(QAbstractSpinBox::NoButtons);
    }

protected:
    QString textFromValue(int valor) const override { return QString("%1").arg(valor, 3, 10, QChar('0')); }
};

} // namespace

// Both datasets are bound to dm->zco while the members are built, so dm must exist before the form
// is created.
Tfpesqfun::Tfpesqfun(QWidget* parent)
    : ModalForm("fpesqfun", "  PESQUISAR FUNCIONÁRIOS", parent), empresas(dm->zco), funcionarios(dm->zco) {
    setGlobal(fpesqfun);
    setEsc([this] { voltar(); });
    closeOnDone(empresas);
    resize(1000, 600);

    auto* l = new QGridLayout(this);
    nomedofuncionario = new TCampos(this);
    nomedofuncionario->setObjectName("nomedofuncionario");
    nomedofuncionario->setMaxLength(40);
    numerodopis = new TCampos(this);
    numerodopis->setObjectName("numerodopis");
    numerodopis->setMaxLength(40);
    arqdig = new CampoCodigo(this);
    arqdig->setObjectName("arqdig");
    l->addWidget(new QLabel("Nome Para Pesquisa"), 0, 0);
    l->addWidget(nomedofuncionario, 1, 0);
    l->addWidget(new QLabel("Nº Pis Para Pesquisa"), 0, 1);
    l->addWidget(numerodopis, 1, 1);
    l->addWidget(new QLabel("Cod. Manad"), 0, 2);
    l->addWidget(arqdig, 1, 2);

    RxDBGrid1 = new DataGrid(this);
    RxDBGrid1->setObjectName("RxDBGrid1");
    RxDBGrid1->setColumns({{"EMPCOD", "Interno", 60}, {"EMPNOM", "Empresas", 400}, {"EMPCGM", "Cnpj", 150}});
    RxDBGrid1->setDataset(&empresas);
    l->addWidget(RxDBGrid1, 2, 0, 1, 4);

    RxDBGrid2 = new DataGrid(this);
    RxDBGrid2->setObjectName("RxDBGrid2");
    RxDBGrid2->setColumns({{"FUNMAT", "Matricula", 70},
                           {"ARQDIG", "Manad", 50},
                           {"FUNNOM", "Nome", 250},
                           {"FUNTFU", "Tipo Cadastro", 100},
                           {"FUNADM", "Admissão", 80},
                           {"RESAVP", "Data Av.Pr.", 80},
                           {"RESAFA", "Último dia", 80},
                           {"FUNDTR", "Transfer.", 80},
                           {"FUNPIS", "Nº do Pis", 100},
                           {"NCAUSA", "Condição", 150}});
    RxDBGrid2->setDataset(&funcionarios);
    l->addWidget(RxDBGrid2, 3, 0, 1, 4);

    paineltransferencia = new QWidget(this);
    paineltransferencia->setObjectName("paineltransferencia");
    auto* lp = new QGridLayout(paineltransferencia);
    empresadetransferencia = new QLabel(paineltransferencia);
    empresadetransferencia->setObjectName("empresadetransferencia");
    lp->addWidget(empresadetransferencia, 0, 0);
    paineltransferencia->hide();
    l->addWidget(paineltransferencia, 4, 0, 1, 3);
    fun_cod = new CampoCodigo(this);
    fun_cod->setObjectName("fun_cod");
    fun_cod->setEnabled(false);
    l->addWidget(fun_cod, 4, 3);
    l->setColumnStretch(3, 1);

    // Name and PIS exclude each other: typing in one empties the other. textEdited fires for
    // typing but not for clear(), so the two handlers do not set each other off.
    connect(nomedofuncionario, &QLineEdit::textEdited, this, [this] {
        if (!limpando_) numerodopis->clear();
    });
    connect(numerodopis, &QLineEdit::textEdited, this, [this] {
        if (!limpando_) nomedofuncionario->clear();
    });
    connect(&empresas, &Dataset::currentRowChanged, this, [this] { atualizarfuncionarios(); });
    connect(&funcionarios, &Dataset::currentRowChanged, this, [this] { funcionarioselecionado(); });
    nomedofuncionario->installEventFilter(this);
    RxDBGrid1->installEventFilter(this);
}

// The datasets are members and are destroyed after this body. Cutting the connections first keeps
// their last signals from reaching a form that is being taken down.
Tfpesqfun::~Tfpesqfun() {
    disconnect(&empresas, nullptr, this, nullptr);
    disconnect(&funcionarios, nullptr, this, nullptr);
}

void Tfpesqfun::primeiraExibicao() {
    empresas.setSql(sqlestabelecimentosdapesquisa());
    abrirconsulta(empresas, "upesqfun", this);
    // The focus event passes through eventFilter to novapesquisa, so the form starts with empty
    // criteria.
    nomedofuncionario->setFocus();
}

void Tfpesqfun::atualizarfuncionarios() {
    // The signal can arrive with no establishment to search in. With a row but no criteria, the
    // worker list is left as it is.
    if (!empresas.isOpen() || empresas.isEmpty()) return;
    CriteriosPesquisaFuncionario c;
    c.nome = nomedofuncionario->text();
    c.pis = numerodopis->text();
    c.arqdig = arqdig->value();
    try {
        if (!montarconsultafuncionarios(funcionarios, int(empresas.field("empcod").asInteger()), c)) return;
        funcionarios.open();
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), "upesqfun", this);
    }
}

// Also called with the query closed, and then hides the panel, empties the text and sets the code
// to 0.
void Tfpesqfun::funcionarioselecionado() {
    const bool temlinha = funcionarios.isOpen() && !funcionarios.isEmpty();
    const int funftr = temlinha ? int(funcionarios.field("funftr").asInteger()) : 0;
    paineltransferencia->setVisible(temlinha && funftr > 0);
    empresadetransferencia->setText(temlinha
                                        ? textotransferencia(funftr, funcionarios.field("fundtr").asString(),
                                                             funcionarios.field("funnco").asString(),
                                                             funcionarios.field("emp_nom").asString())
                                        : QString());
    fun_cod->setValue(temlinha ? int(funcionarios.field("funcod").asInteger()) : 0);
}

// The order matters. The criteria are emptied before the cursor goes to the first establishment,
// because that move can call atualizarfuncionarios, which would otherwise run the old search
// again.
void Tfpesqfun::novapesquisa() {
    limpando_ = true;
    nomedofuncionario->clear();
    numerodopis->clear();
    arqdig->setValue(0);
    limpando_ = false;
    funcionarios.close();
    if (empresas.isOpen()) empresas.first();
    // Called directly so that the panel is cleared even if closing the query sends no row change.
    funcionarioselecionado();
}

// Acts on the focus and then passes the event on, so the widget still receives it. Going back to
// the name with Esc also comes through here and clears the search.
bool Tfpesqfun::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        if (watched == nomedofuncionario) novapesquisa();
        if (watched == RxDBGrid1) atualizarfuncionarios();
    }
    return ModalForm::eventFilter(watched, event);
}

// With the focus in another field, such as the PIS, Esc does nothing; with no focused widget it
// closes the form.
void Tfpesqfun::voltar() {
    QWidget* foco = QApplication::focusWidget();
    if (foco == RxDBGrid2)
        RxDBGrid1->setFocus();
    else if (foco == RxDBGrid1)
        nomedofuncionario->setFocus();
    else if (foco == nomedofuncionario || !foco)
        reject();
}
