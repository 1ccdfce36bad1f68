/*
 * Maintains the salary levels and bands of the current establishment and month: the free functions
 * write table niv, and a dialog lists the rows and edits them. A handler takes its codes from the
 * current row of lista, asks or checks, calls a write function and refreshes the list. Level
 * descriptions are typed in a prompt, bands in the editor under the grid. inserirfaixaClick or
 * alterarClick must first load nivcod, nivdes and tabcod, which gravarClick combines with the
 * typed fields. Focus coming back to the grid clears and disables that editor.
 */
#include "controls/salary/salary_tables.h"
#include "frame/fields/typed_fields.h"

#include "frame/app/main_data_module.h"
#include "frame/app/module_access.h"
#include "frame/core/current_values.h"
#include "frame/data/data_grid.h"
#include "frame/data/write_transaction.h"
#include "frame/fields/entry_fields.h"
#include "frame/forms/form_commands.h"
#include "frame/pickers/establishment_picker.h"
#include "frame/routines/date_routines.h"
#include "frame/services/messages.h"

#include <QAction>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

Tfcadniv* fcadniv = nullptr;
std::function<void(Tfcadniv*)> Tfcadniv::imprimir;

namespace {
const char* const unidade = "ucadniv";
}

// Table code 0 marks the row as the level itself. Its code comes from GEN_NIVEIS_ID, which
// gravarfaixa uses for bands too, so both draw from one sequence: a level may get 41 and its first
// band 42.
int inserirnivel(Connection& conexao, int empresa, const QDate& mes, const QString& descricao) {
    return runWrite(conexao, [&] {
        Dataset q(conexao);
        q.setSql("insert into niv (nivemp, nivcod, tabcod, nivmac, nivdes) "
                 "values (:emp, gen_id (GEN_NIVEIS_ID, 1), :tab, :mac, :des) "
                 "returning (nivcod) ");
        q.setParam("emp", empresa);
        q.setParam("tab", 0);
        q.setParam("mac", mes);
        q.setParam("des", descricao);
        q.exec();
        return int(q.field("nivcod").asInteger());
    });
}

void renomearnivel(Connection& conexao, int empresa, int nivel, const QDate& mes, const QString& descricao) {
    runWrite(conexao, [&] {
        Dataset q(conexao);
        q.setSql("update niv set nivdes=:des where nivemp=:emp and nivcod=:cod and nivmac=:mac ");
        q.setParam("des", descricao);
        q.setParam("emp", empresa);
        q.setParam("cod", nivel);
        q.setParam("mac", mes);
        q.exec();
    });
}

// Checks run in this order and the first failure is returned, so a missing level is reported
// before empty fields. A description of spaces alone counts as empty, and an amount of zero or
// below is refused; 0.01 passes.
QString recusafaixa(const FaixaSalarial& faixa) {
    if (faixa.nivcod <= 0) return "Nível Inexistente, Use [Ctrl+Ins] Para Cadastrar Níveis";
    if (faixa.tabdes.trimmed().isEmpty()) return "Informe a Descrição da Tabela";
    if (faixa.tabsal <= Money()) return "Informe o Valor da Tabela";
    return {};
}

void gravarfaixa(Connection& conexao, int empresa, const QDate& mes, const FaixaSalarial& faixa) {
    runWrite(conexao, [&] {
        Dataset q(conexao);
        // A tabcod of 0 draws a new code, so the matching finds no row and a band is inserted.
        // With tabcod 15 the code stays 15: the row of that level and month is updated, or
        // inserted under the same code when the month has none. nivmac in the matching keeps the
        // rows of other months unchanged.
        q.setSql("update or insert into niv (nivemp, nivcod, tabcod, nivmac, nivdes, tabdes, tabsal) "
                 "values (:emp, :cod, case when :tab=0 then gen_id (GEN_NIVEIS_ID, 1) else :tab end, "
                 ":mac, :des, :nom, :sal) matching (nivemp, nivcod, tabcod, nivmac) ");
        q.setParam("emp", empresa);
        q.setParam("cod", faixa.nivcod);
        q.setParam("tab", faixa.tabcod);
        q.setParam("mac", mes);
        q.setParam("des", faixa.nivdes);
        q.setParam("nom", faixa.tabdes.trimmed());
        q.setParam("sal", faixa.tabsal);
        q.exec();
    });
}

void excluirnivel(Connection& conexao, int empresa, int nivel, int tabela, const QDate& mes) {
    runWrite(conexao, [&] {
        Dataset q(conexao);
        // tabela 0 drops tabcod from the condition, which takes the level's own row along with its
        // bands. :tab exists only in the first statement, so it is bound only there.
        if (tabela > 0) {
            q.setSql("delete from niv where nivemp=:emp and nivcod=:cod and tabcod=:tab "
                     "and nivmac=:mac ");
            q.setParam("tab", tabela);
        } else {
            q.setSql("delete from niv where nivemp=:emp and nivcod=:cod and nivmac=:mac");
        }
        q.setParam("emp", empresa);
        q.setParam("cod", nivel);
        q.setParam("mac", mes);
        q.exec();
    });
}

Tfcadniv::Tfcadniv(QWidget* parent)
    : ModalForm("fcadniv", "  CADASTRO DE NÍVEIS E TABELAS", parent, Keys::Fields), lista(dm->zco) {
    setGlobal(fcadniv);
    grid1 = new DataGrid(this);
    grid1->setObjectName("grid1");
    grid1->setColumns({{"NIV_DES", "Descrição", 360}, {"TAB_SAL", "Salário", 110}});
    grid1->installEventFilter(this);
    QMenu* menu = menudagrade(grid1);
    connect(comandodagrade(grid1, menu, "inserirnivel", "INSERIR NÍVEL", Qt::CTRL | Qt::Key_Insert),
            &QAction::triggered, this, &Tfcadniv::inserirnivelClick);
    connect(comandodagrade(grid1, menu, "inserirfaixa", "INSERIR FAIXA", Qt::Key_Insert), &QAction::triggered,
            this, &Tfcadniv::inserirfaixaClick);
    connect(comandodagrade(grid1, menu, "alterar", "ALTERAR CADASTRO SELECIONADO", Qt::Key_F2),
            &QAction::triggered, this, &Tfcadniv::alterarClick);
    connect(comandodagrade(grid1, menu, "excluir", "EXCLUIR CADASTRO SELECIONADO               ",
                           Qt::Key_Delete),
            &QAction::triggered, this, &Tfcadniv::excluirClick);
    comandooutraempresa(grid1, menu, [this] { abrirlista(); });
    connect(comandodagrade(grid1, menu, "imprimir", "IMPRIMIR", Qt::Key_F10), &QAction::triggered, this,
            &Tfcadniv::imprimirClick);

    box = new QGroupBox(this);
    box->setObjectName("box");
    auto* campos = new QGridLayout(box);
    tabdes = new TCampos(box);
    tabdes->setObjectName("tabdes");
    tabdes->setMaxLength(25);
    tabsal = new TCampos(box);
    tabsal->setObjectName("tabsal");
    aceitarvalor(tabsal);
    gravar = new QPushButton("&Gravar", box);
    gravar->setObjectName("gravar");
    campos->addWidget(new QLabel("Descrição da Faixa", box), 0, 0);
    campos->addWidget(new QLabel("Valor", box), 0, 1);
    campos->addWidget(tabdes, 1, 0);
    campos->addWidget(tabsal, 1, 1);
    campos->addWidget(gravar, 1, 2);
    connect(gravar, &QPushButton::clicked, this, &Tfcadniv::gravarClick);
    // The editor stays disabled until inserirfaixaClick or alterarClick has set the codes that
    // gravarClick writes.
    box->setEnabled(false);

    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(grid1, 1);
    raiz->addWidget(box);
    setHome(grid1);
    closeOnDone(lista);
    resize(560, 480);
}

Tfcadniv::~Tfcadniv() = default;

void Tfcadniv::primeiraExibicao() {
    const QDate mac = atual().competenciaatual;
    setWindowTitle("   CADASTRO DE NÍVEIS E TABELAS DE SALÁRIOS (" + nomedomes(mac).trimmed() + "/" +
                   QString::number(mac.year()) + ")");
    abrirlista();
    grid1->setFocus();
}

void Tfcadniv::abrirlista() {
    lista.close();
    lista.setSql("select * from sp_tabeladeniveis (:emp, :mac)");
    lista.setParam("emp", atual().empresaatual);
    lista.setParam("mac", atual().competenciaatual);
    lista.setKeyFields("niv_cod,cod_pri,tab_cod");
    if (!abrirconsulta(lista, unidade, this)) return;
    lista.setDisplayFormat("tab_sal", ",0.00");
    grid1->setDataset(&lista);
}

// nivcod, nivdes and tabcod keep their old values here; the disabled box stops gravar from being
// clicked with them.
void Tfcadniv::fechareditor() {
    tabdes->clear();
    tabsal->clear();
    box->setEnabled(false);
}

bool Tfcadniv::eventFilter(QObject* objeto, QEvent* evento) {
    // gravarClick relies on this too: its final setFocus on the grid is what closes the editor.
    // The event is still passed on, so the grid handles its focus as usual.
    if (objeto == grid1 && evento->type() == QEvent::FocusIn) fechareditor();
    return ModalForm::eventFilter(objeto, evento);
}

// Trims before cutting to 30 characters, so leading spaces use up none of them. An empty text
// still returns true, as it is not a cancel; the callers test for it.
bool Tfcadniv::pedirdescricao(QString& descricao) {
    if (!entradadetexto("  FAIXA SALARIAL", "Descrição", descricao)) return false;
    descricao = descricao.trimmed().toUpper().left(30);
    return true;
}

void Tfcadniv::inserirnivelClick() {
    QString descricao;
    if (!pedirdescricao(descricao)) return;
    if (descricao.isEmpty()) {
        mensagem(atual().titulosistema, "Informe a Descrição do Nível Para Prosseguir");
        grid1->setFocus();
        return;
    }
    try {
        nivcod = inserirnivel(dm->zco, atual().empresaatual, atual().competenciaatual, descricao);
        lista.refresh();
        // Puts the cursor on the new level's own row (table code 0), the position
        // inserirfaixaClick requires, so a band can be added straight away.
        lista.locate("cod_pri;tab_cod", {nivcod, 0});
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, this);
    }
}

void Tfcadniv::inserirfaixaClick() {
    // A band's row has tab_cod above 0 and is turned away. isOpen and isEmpty are tested first so
    // that no field is read without a current row.
    if (!lista.isOpen() || lista.isEmpty() || lista.field("cod_pri").asInteger() <= 0 ||
        lista.field("tab_cod").asInteger() != 0) {
        mensagem(atual().titulosistema, "Insira Primeiramente Um Nível, Use [CTRL+INS]\r\r"
                                        "Ou Posicione o Cursor no Nível Para Inserir a Tabela");
        grid1->setFocus();
        return;
    }
    nivcod = int(lista.field("cod_pri").asInteger());
    nivdes = lista.field("niv_pri").asString();
    // 0 makes gravarfaixa draw a new code; a value left from an earlier alterarClick would aim the
    // save at that band instead.
    tabcod = 0;
    tabdes->clear();
    tabsal->clear();
    // Enabled before setFocus, since Qt does not give focus to a disabled widget.
    box->setEnabled(true);
    tabdes->setFocus();
}

void Tfcadniv::alterarClick() {
    if (!lista.isOpen() || lista.isEmpty() || lista.field("cod_pri").asInteger() <= 0) return;
    // A band is only loaded into the editor here and written later by gravarClick; a level goes on
    // to the prompt below and is written at once.
    if (lista.field("tab_cod").asInteger() > 0) {
        nivcod = int(lista.field("cod_pri").asInteger());
        nivdes = lista.field("niv_pri").asString();
        tabcod = int(lista.field("tab_cod").asInteger());
        tabdes->setText(lista.field("tab_des").asString());
        tabsal->setText(lista.field("tab_sal").asMoney().format(",0.00"));
        box->setEnabled(true);
        tabdes->setFocus();
        return;
    }
    const QString anterior = lista.field("niv_pri").asString();
    QString descricao = anterior;
    // The answer is compared after trimming and upper-casing, so retyping NIVEL A as nivel a
    // writes nothing.
    if (!pedirdescricao(descricao) || descricao == anterior) return;
    if (descricao.isEmpty()) {
        mensagem(atual().titulosistema, "Informe a Descrição do Nível Para Prosseguir");
        return;
    }
    try {
        const int cod = int(lista.field("cod_pri").asInteger());
        renomearnivel(dm->zco, atual().empresaatual, cod, atual().competenciaatual, descricao);
        lista.refresh();
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, this);
    }
}

void Tfcadniv::gravarClick() {
    FaixaSalarial faixa;
    // The current row only tells whether a level exists at all; the code written is the one stored
    // when the editor was opened. With cod_pri 7 on the row and nivcod 5, the band goes to level
    // 5; with an empty list the code stays 0 and recusafaixa refuses it.
    faixa.nivcod = lista.isOpen() && !lista.isEmpty() ? int(lista.field("cod_pri").asInteger()) : 0;
    faixa.nivdes = nivdes;
    faixa.tabcod = tabcod;
    faixa.tabdes = tabdes->text().toUpper();
    // Text that cannot be read as an amount becomes zero, which recusafaixa refuses.
    faixa.tabsal = Money::parseTyped(tabsal->text()).value_or(Money());
    if (faixa.nivcod > 0) faixa.nivcod = nivcod;
    const QString recusa = recusafaixa(faixa);
    if (!recusa.isEmpty()) {
        mensagem(atual().titulosistema, recusa);
        (faixa.tabdes.trimmed().isEmpty() ? tabdes : tabsal)->setFocus();
        return;
    }
    try {
        gravarfaixa(dm->zco, atual().empresaatual, atual().competenciaatual, faixa);
        lista.refresh();
        sinalsonoro(0);
        grid1->setFocus();
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, this);
    }
}

void Tfcadniv::excluirClick() {
    if (!lista.isOpen() || lista.isEmpty() || lista.field("cod_pri").asInteger() <= 0) return;
    // Copied before the question, so the delete acts on the row the user was asked about.
    const int cod = int(lista.field("cod_pri").asInteger());
    const int tab = int(lista.field("tab_cod").asInteger());
    const QString pergunta = tab > 0 ? "Confirme Excluir a Tabela Selecionada"
                                     : "Confirme Excluir o Nível Selecionado (E Todas as Tabelas Vinculadas)?";
    if (!confirmar(atual().titulosistema, pergunta)) return;
    try {
        excluirnivel(dm->zco, atual().empresaatual, cod, tab, atual().competenciaatual);
        lista.refresh();
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, this);
    }
}

void Tfcadniv::imprimirClick() {
    // imprimir may be empty, and calling an empty std::function would throw.
    if (imprimir) imprimir(this);
}
