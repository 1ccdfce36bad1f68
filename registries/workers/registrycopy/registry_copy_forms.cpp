/*
 * Runs two copy dialogs, one for registries between establishments and one for export accounts
 * between cost centres. Each shows an origin and a destination grid over its own Dataset, and its
 * button takes the current row of both, checks them, asks for confirmation and calls the copy
 * function inside gravarnobanco(). In Tfcopcad the ticked boxes also decide which establishments
 * are listed: verificar_ holds the rule the open lists were built with, and they are opened again
 * when a click changes it.
 */
#include "registries/workers/registrycopy/registry_copy_forms.h"

#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/data/data_grid.h"
#include "frame/services/messages.h"
#include "frame/users/form_look.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

Tfcopcad* fcopcad = nullptr;
Tfcoplcp* fcoplcp = nullptr;

namespace {
QString titulo() {
    return atual().titulosistema;
}

DataGrid* grade(QWidget* pai, const QString& nome, const QList<GridColumn>& colunas) {
    auto* g = new DataGrid(pai);
    g->setObjectName(nome);
    g->setColumns(colunas);
    aparenciaDaGrade(g, "Tahoma", 13);
    return g;
}
} // namespace

// Both datasets are built on dm->zco, so the data module has to exist before the form.
Tfcopcad::Tfcopcad(QWidget* parent)
    : ModalForm("fcopcad", "     CÓPIA DE CADASTROS", parent), origem(dm->zco), destino(dm->zco) {
    setGlobal(fcopcad);
    gridorigem = grade(this, "origem", {{"EMPNOM", "Empresa de Origem", 300}, {"EMPCOD", "", 50}});
    griddestino = grade(this, "destino", {{"EMPNOM", "Empresa de Destino", 300}, {"EMPCOD", "", 50}});

    auto* box = new QGroupBox(this);
    auto* l = new QGridLayout(box);
    int i = 0;
    for (const CadastroCopiavel& c : cadastroscopiaveis()) {
        auto* caixa = new QCheckBox(c.legenda, box);
        // The table's name for the box becomes its object name, which focar() searches for.
        caixa->setObjectName(c.caixa);
        caixa->setChecked(true);
        connect(caixa, &QCheckBox::clicked, this, &Tfcopcad::caixaClick);
        caixas.insert(c.cadastro, caixa);
        // Three boxes to a row: the eighth, with i 7, goes to row 2, column 1, counting from 0.
        l->addWidget(caixa, i / 3, i % 3);
        ++i;
    }
    todos = new QCheckBox("Marcar ou Desmarcar Todos os Cadastros a Serem Importados", this);
    todos->setObjectName("todos");
    todos->setChecked(true);
    connect(todos, &QCheckBox::clicked, this, &Tfcopcad::todosClick);
    importar = new QPushButton("&Importar os Cadastros", this);
    importar->setObjectName("importar");
    connect(importar, &QPushButton::clicked, this, &Tfcopcad::importarClick);
    auto* aviso = new QLabel("Atenção: As Empresas de Destino Não Podem Ter Colaboradores Vinculados", this);

    auto* listas = new QHBoxLayout;
    listas->addWidget(gridorigem);
    listas->addWidget(griddestino);
    auto* v = new QVBoxLayout(this);
    v->addLayout(listas, 1);
    v->addWidget(box);
    v->addWidget(todos);
    v->addWidget(aviso);
    v->addWidget(importar, 0, Qt::AlignRight);
    setHome(gridorigem);
    resize(820, 600);
}

Tfcopcad::~Tfcopcad() = default;

void Tfcopcad::primeiraExibicao() {
    // Set before the lists are opened, since abrirlistas() builds both queries from it.
    verificar_ = verificarfuncionario(marcados());
    abrirlistas();
    gridorigem->setFocus();
}

// Follows the order of the table, whatever order the boxes were ticked in.
QList<CadastroCopiado> Tfcopcad::marcados() const {
    QList<CadastroCopiado> m;
    for (const CadastroCopiavel& c : cadastroscopiaveis())
        if (caixas.value(c.cadastro)->isChecked()) m << c.cadastro;
    return m;
}

void Tfcopcad::abrirlistas() {
    origem.setSql(sqlorigens(verificar_));
    destino.setSql(sqldestinos(verificar_));
    origem.setKeyFields("empcod");
    destino.setKeyFields("empcod");
    // If the origin fails to open, the destination is not tried, and neither grid is given its
    // dataset in this call.
    if (!abrirconsulta(origem, "ucopcad", this) || !abrirconsulta(destino, "ucopcad", this)) return;
    gridorigem->setDataset(&origem);
    griddestino->setDataset(&destino);
}

// Reopens the lists only when the rule flips. Unticking Cargos while Bancos is still ticked
// changes nothing; once only Anuenios is left, the rule becomes false and the lists show
// establishments with and without workers.
void Tfcopcad::caixaClick() {
    const bool v = verificarfuncionario(marcados());
    if (v == verificar_) return;
    verificar_ = v;
    abrirlistas();
}

void Tfcopcad::todosClick() {
    for (QCheckBox* c : std::as_const(caixas))
        c->setChecked(todos->isChecked());
    // Called by hand because setChecked() emits no clicked. With all the boxes cleared the rule is
    // true, as it is with all of them ticked.
    caixaClick();
}

// Takes the names given by the refusals of verificarcopiadecadastros(): "destino" is the grid and
// "vanu" a check box. A name that matches no widget leaves the focus where it is.
void Tfcopcad::focar(const QString& name) {
    if (name == "destino")
        griddestino->setFocus();
    else if (QWidget* w = findChild<QWidget*>(name))
        w->setFocus();
}

// Copies the current row into plain values, so the check, the question and the write all work on
// the same establishment even if the grid moves.
EstabelecimentoDaCopia Tfcopcad::linha(const Dataset& q) const {
    return {int(q.field("empreg").asInteger()), int(q.field("empcod").asInteger()), q.field("empnom").asString()};
}

void Tfcopcad::importarClick() {
    // Without an open list and a row on each side there is nothing to read, so the click has no
    // effect.
    if (!destino.isOpen() || destino.isEmpty()) return;
    if (!origem.isOpen() || origem.isEmpty()) return;
    const QList<CadastroCopiado> m = marcados();
    const EstabelecimentoDaCopia de = linha(origem), para = linha(destino);
    std::optional<Refusal> recusa;
    // This check reads the database outside gravarnobanco(), so its errors are caught and shown
    // here.
    try {
        recusa = verificarcopiadecadastros(dm->zco, m, de, para);
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), "ucopcad", this);
        return;
    }
    if (recusa) {
        mostrarrecusas({*recusa});
        return;
    }
    if (!confirmar(titulo(), perguntadacopia(de, para))) {
        griddestino->setFocus();
        return;
    }
    if (gravarnobanco(dm->zco, "ucopcad", this,
                      [&] { copiarcadastros(dm->zco, m, de, para, atual().competenciaatual); }))
        mensagem(titulo(), "Copia Efetuada Com Sucesso.");
    griddestino->setFocus();
}

Tfcoplcp::Tfcoplcp(QWidget* parent)
    : ModalForm("fcoplcp", "   CÓPIA DE CONTAS PARA EXPORTAÇÃO CONTÁBIL", parent), origem(dm->zco),
      destino(dm->zco) {
    setGlobal(fcoplcp);
    gridorigem = grade(this, "origem", {{"PCCNOM", "Centro de Custos Origem", 300}});
    griddestino = grade(this, "destino", {{"PCCNOM", "Centro de Custos Destino", 300}});
    copiar = new QPushButton("&Copiar", this);
    copiar->setObjectName("copiar");
    connect(copiar, &QPushButton::clicked, this, &Tfcoplcp::copiarClick);
    auto* listas = new QHBoxLayout;
    listas->addWidget(gridorigem);
    listas->addWidget(griddestino);
    auto* v = new QVBoxLayout(this);
    v->addLayout(listas, 1);
    v->addWidget(copiar, 0, Qt::AlignRight);
    setHome(gridorigem);
    resize(700, 500);
}

Tfcoplcp::~Tfcoplcp() = default;

// Finds the cost-centre level first, because both lists are limited to it. If that query fails,
// the error is shown and neither list is opened.
void Tfcoplcp::primeiraExibicao() {
    int nivel = atual().niveiscentro;
    try {
        nivel = niveldaexportacao(dm->zco, atual().empresaatual, atual().niveiscentro);
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), "ucoplcp", this);
        return;
    }
    origem.setSql(sqlcentrosdeorigem());
    origem.setParam("pcc", atual().planocentro);
    origem.setParam("niv", nivel);
    // Only the origin needs the establishment, to test which centres have accounts; the
    // destination lists the whole level.
    origem.setParam("emp", atual().empresaatual);
    destino.setSql(sqlcentrosdedestino());
    destino.setParam("pcc", atual().planocentro);
    destino.setParam("niv", nivel);
    if (!abrirconsulta(origem, "ucoplcp", this) || !abrirconsulta(destino, "ucoplcp", this)) return;
    gridorigem->setDataset(&origem);
    griddestino->setDataset(&destino);
    gridorigem->setFocus();
}

void Tfcoplcp::copiarClick() {
    if (!destino.isOpen() || destino.isEmpty() || !origem.isOpen() || origem.isEmpty()) return;
    const int de = int(origem.field("pcccod").asInteger());
    const int para = int(destino.field("pcccod").asInteger());
    // The copy empties the destination first, so choosing centre 12 on both sides would erase its
    // accounts.
    if (de == para) {
        mensagem(titulo(), "Selecione Centros Diferentes.");
        griddestino->setFocus();
        return;
    }
    const QString nomede = origem.field("pccnom").asString(), nomepara = destino.field("pccnom").asString();
    if (!confirmar(titulo(), "Todas as Contas do Centro " + nomepara + "." + "\r" + "Serão Apagadas Para Nova Inserção." +
                                 "\r" + "\r" + "Confirma Importar Contas do Centro " + "\r" + nomede + "\r" +
                                 "Para o Centro " + nomepara + " ?")) {
        griddestino->setFocus();
        return;
    }
    // The copied rows get the destination centre's own account, not the origin's.
    const QString conta = destino.field("pcccta").asString();
    if (gravarnobanco(dm->zco, "ucoplcp", this,
                      [&] { copiarcontasdocentro(dm->zco, atual().empresaatual, de, para, conta); })) {
        mensagem(titulo(), "Copia Efetuada Com Sucesso.");
        // The destination centre may have had no accounts until now and so be absent from the
        // origin list. The destination list does not depend on accounts and needs no refresh.
        origem.refresh();
    }
    griddestino->setFocus();
}
