/*
 * Builds three ready-made searches and runs any of them in one modal picker. A search is a set of
 * statement pieces: the base gets either its plain order or the filter of the current key, and
 * each filter carries its own "order by". Typing reruns the query at once, while a change of key
 * clears the text first. The chosen row is not copied anywhere: accepting the dialog leaves
 * `dados` positioned for the caller to read.
 */
#include "files/accounting/accounting_pickers.h"

#include "frame/app/main_data_module.h"
#include "frame/data/data_grid.h"

#include <QAction>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QVBoxLayout>

BuscaDoSeletor buscadecontas() {
    // The three filters follow the order of the first three columns, because one index serves F3
    // to F5, the title clicks and the filter list. The code is cast to text so that "12" finds 12,
    // 120 and 1234.
    return {"   PESQUISAR PLANO DE CONTAS",
            "select * from PCO where pcoemp=:emp and pconiv>=:niv",
            " order by pcocta",
            {{"PCOCOD", "Código", 70}, {"PCOCTA", "Conta", 140}, {"PCONOM", "Descrição", 300}},
            {" and cast (pcocod as varchar (20)) like :cta order by pcocod",
             " and upper (pcopsp) like :cta order by pcocta", " and upper (pconom) like :cta order by pconom"},
            {false, false, false}};
}

BuscaDoSeletor buscadehistoricos() {
    // The three keys share one filter and match anywhere in the description. With `destacachave`
    // false no title is marked, so key 2 (F5) never reaches a grid that has only two columns.
    return {"   PESQUISA HISTÓRICO PADRÃO",
            "select * from HIS where hisemp=:emp",
            " order by hiscod",
            {{"HISCOD", "Código", 70}, {"HISNOM", "Descrição", 360}},
            {" and hisnom like :cta order by hiscod", " and hisnom like :cta order by hiscod",
             " and hisnom like :cta order by hiscod"},
            {true, true, true},
            false};
}

BuscaDoSeletor buscadecentrosvinculados() {
    return {"   PESQUISAR CENTRO DE CUSTOS VINCULADOS",
            "select * from PCCCTB where pccemp=:emp and pcocta=:pco",
            " order by pcccta",
            {{"PCCCOD", "Código", 70}, {"PCCCTA", "Conta", 120}, {"PCCNOM", "Descrição", 260},
             {"PCOCTA", "Plano de Contas", 120}},
            {" and cast (pcccod as varchar (20)) like :cta order by pcccod",
             " and upper (pccpsp) like :cta order by pcccta", " and upper (pccnom) like :cta order by pccnom"},
            {false, false, true}};
}

Tfpesqcontabil::Tfpesqcontabil(const BuscaDoSeletor& busca, const QVariantMap& parametros, int chave_,
                               QWidget* parent)
    : ModalForm("fpesqcontabil", busca.caption, parent, Keys::List), dados(dm->zco), chave(chave_), busca_(busca),
      parametros_(parametros) {
    pesquisa = new QLineEdit(this);
    pesquisa->setObjectName("pesquisa");
    grade = new DataGrid(this);
    grade->setObjectName("grade");
    grade->setColumns(busca.colunas);
    grade->setDataset(&dados);
    grade->installEventFilter(this);
    pesquisa->installEventFilter(this);
    auto* l = new QVBoxLayout(this);
    l->addWidget(pesquisa);
    l->addWidget(grade, 1);
    connect(pesquisa, &QLineEdit::textChanged, this, &Tfpesqcontabil::pesquisar);
    connect(grade, &QAbstractItemView::doubleClicked, this, [this] {
        if (!dados.isEmpty()) accept();
    });
    connect(grade->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) { ordenar(c); });
    const Qt::Key teclas[] = {Qt::Key_F3, Qt::Key_F4, Qt::Key_F5};
    // The loop index is the search key: F3 gives 0, F4 gives 1 and F5 gives 2.
    for (int i = 0; i < 3; ++i) {
        auto* a = new QAction(this);
        a->setShortcut(teclas[i]);
        a->setShortcutContext(Qt::WindowShortcut);
        addAction(a);
        connect(a, &QAction::triggered, this, [this, i] { ordenar(i); });
    }
    closeOnDone(dados);
    resize(620, 420);
    // The search must come first: destacarchave sorts only an open dataset that has rows.
    pesquisar();
    destacarchave();
}

void Tfpesqcontabil::ordenar(int novachave) {
    // A title click may pass a column without a filter: in the linked-centre picker, column 3
    // becomes key 2.
    chave = std::clamp(novachave, 0, int(busca_.filtros.size()) - 1);
    pesquisa->clear();
    // Clearing a field that is already empty emits no textChanged, so the search is also run here.
    pesquisar();
    destacarchave();
    pesquisa->setFocus();
}

void Tfpesqcontabil::destacarchave() {
    if (!busca_.destacachave) return;
    grade->setRedTitle(chave);
    if (dados.isOpen() && !dados.isEmpty()) grade->datasetModel()->sort(chave);
}

void Tfpesqcontabil::pesquisar() {
    const QString texto = pesquisa->text().trimmed().toUpper();
    dados.close();
    dados.setSql(busca_.base + (texto.isEmpty() ? busca_.ordem : busca_.filtros.value(chave)));
    for (auto it = parametros_.cbegin(); it != parametros_.cend(); ++it)
        dados.setParam(it.key(), it.value());
    // The parameter exists only in the filters, so it is bound only when there is text. On the
    // linked centres, "adm" becomes "ADM%" under key 1 and "%ADM%" under key 2.
    if (!texto.isEmpty()) dados.setParam("cta", (busca_.contendo.value(chave) ? "%" : "") + texto + "%");
    abrirconsulta(dados, "upesqpco", this);
    dm->zco.endRead();
}

bool Tfpesqcontabil::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        if (objeto == grade && (tecla == Qt::Key_Return || tecla == Qt::Key_Enter)) {
            if (!dados.isEmpty()) accept();
            // Enter is consumed even when the grid is empty, so it cannot go on to the base form's
            // handling.
            return true;
        }
        if (objeto == pesquisa && tecla == Qt::Key_Down) {
            grade->setFocus();
            return true;
        }
    }
    return ModalForm::eventFilter(objeto, evento);
}
