/*
 * Registers transport companies and their lines for the current establishment and month. A
 * company's name and subsystem are typed in a small dialog, a line's itinerary and fare in the
 * fields under the grid. linhaatual copies the current row into those fields and into vetrcod and
 * vetrlin, the codes a save uses, and runs again on row changes and at the end of reler. Because
 * reler overwrites the codes, the insert, save and rename handlers keep them in locals and then
 * locate the row again.
 */
#include "controls/transport/transport_company_forms.h"

#include "controls/transport/transport_companies.h"
#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/data/data_grid.h"
#include "frame/data/write_transaction.h"
#include "frame/fields/typed_fields.h"
#include "frame/forms/form_commands.h"
#include "frame/forms/record_form.h"
#include "frame/services/messages.h"

#include <QAction>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

Tfcadetr* fcadetr = nullptr;

namespace {
const char* kUnidade = "ucadetr";

void avisar(const QString& texto) {
    mensagem(atual().titulosistema, texto);
}

} // namespace

// Only collects the two values: accept and reject decide what exec returns, and the caller reads
// the fields and does the writing.
Tfemptra::Tfemptra(QWidget* parent) : ModalForm("femptra", "  EMPRESAS DE TRANSPORTE", parent, Keys::Own) {
    descricao = new TCampos(this);
    descricao->setObjectName("descricao");
    descricao->setMaxLength(30);
    subsistema = new CampoInteiro(this);
    subsistema->setObjectName("subsistema");
    subsistema->setMaxLength(2);
    prosseguir = new QPushButton("&Prosseguir", this);
    prosseguir->setDefault(true);
    connect(prosseguir, &QPushButton::clicked, this, &QDialog::accept);
    auto* l = new QGridLayout(this);
    colocarcomlegenda(l, 0, 0, "Nome da Empresa de Transportes", descricao);
    colocarcomlegenda(l, 0, 1, "Sub\nSistema", subsistema);
    l->addWidget(prosseguir, 1, 2);
    l->setColumnStretch(0, 1);
    setEsc([this] { reject(); });
}

Tfcadetr::Tfcadetr(QWidget* parent)
    : ModalForm("fcadetr", "  CADASTRO DE EMPRESAS E LINHAS DE TRANSPORTE", parent), ClientDataSet1(dm->zco) {
    setGlobal(fcadetr);
    RXDBGrid1 = new DataGrid(this);
    RXDBGrid1->setObjectName("RXDBGrid1");
    RXDBGrid1->setColumns({{"ETR_NOM", "Empresa / Linha", 320}, {"ETR_SUB", "Subsistema", 80}, {"ETR_VPA", "Vlr Passagem", 100}});
    RXDBGrid1->setDataset(&ClientDataSet1);
    ClientDataSet1.setKeyFields("etr_cod,etr_lin,cod_pri");
    vetrnom = new TCampos(this);
    vetrnom->setObjectName("vetrnom");
    vetrnom->setReadOnly(true);
    vetrnom->setFocusPolicy(Qt::NoFocus);
    vetriti = new TCampos(this);
    vetriti->setObjectName("vetriti");
    vetriti->setMaxLength(25);
    vetrvpa = new CampoValor(this);
    vetrvpa->setObjectName("vetrvpa");
    etrsub = new CampoInteiro(this);
    etrsub->setObjectName("etrsub");
    etrsub->setReadOnly(true);
    etrsub->setFocusPolicy(Qt::NoFocus);
    gravar = new QPushButton("Gravar", this);
    gravar->setObjectName("gravar");
    connect(gravar, &QPushButton::clicked, this, &Tfcadetr::BitBtn1Click);

    QMenu* m = menudagrade(RXDBGrid1);
    inseriretr = comandodagrade(RXDBGrid1, m, "inseriretr", "INSERIR EMPRESA DE TRANSPORTE", Qt::CTRL | Qt::Key_Insert);
    inserirlinha = comandodagrade(RXDBGrid1, m, "inserirlinha", "INSERIR ITINERÁRIO E TARIFA", Qt::Key_Insert);
    alterar = comandodagrade(RXDBGrid1, m, "alterar", "ALTERAR CADASTRO SELECIONADO", Qt::ALT | Qt::Key_A);
    excluir = comandodagrade(RXDBGrid1, m, "excluir", "EXCLUIR CADASTRO SELECIONADO", Qt::Key_Delete);
    connect(inseriretr, &QAction::triggered, this, &Tfcadetr::inseriretrClick);
    connect(inserirlinha, &QAction::triggered, this, &Tfcadetr::inserirlinhaClick);
    connect(alterar, &QAction::triggered, this, &Tfcadetr::alterarClick);
    connect(excluir, &QAction::triggered, this, &Tfcadetr::excluirClick);
    connect(&ClientDataSet1, &Dataset::currentRowChanged, this, &Tfcadetr::linhaatual);
    connect(&ClientDataSet1, &Dataset::rowsReset, this, &Tfcadetr::linhaatual);

    auto* campos = new QGridLayout;
    colocarcomlegenda(campos, 0, 0, "Empresa de Transportes", vetrnom);
    colocarcomlegenda(campos, 0, 1, "Itinerário", vetriti);
    colocarcomlegenda(campos, 0, 2, "Passagem", vetrvpa);
    colocarcomlegenda(campos, 0, 3, "Subsistema", etrsub);
    campos->addWidget(gravar, 1, 4);
    campos->setColumnStretch(0, 2);
    campos->setColumnStretch(1, 2);
    campos->setColumnStretch(2, 1);
    auto* l = new QVBoxLayout(this);
    l->addWidget(RXDBGrid1, 1);
    l->addLayout(campos);
    resize(760, 480);
    setHome(RXDBGrid1);
    closeOnDone(ClientDataSet1);

    // Shared by inseriretrClick and alterarClick. nome and sub go in as initial values and are
    // replaced only when the dialog is accepted; false means cancelled. The name may come back
    // empty, which the callers check.
    pedirempresa = [this](QString& nome, int& sub) {
        Tfemptra d(this);
        d.descricao->setText(nome);
        d.subsistema->setValor(sub);
        if (d.exec() != QDialog::Accepted) return false;
        nome = d.descricao->text().trimmed();
        sub = d.subsistema->valor();
        return true;
    };
    // Has to stay last: reler ends in linhaatual, which writes to the fields and to gravar created
    // above.
    reler();
}

Tfcadetr::~Tfcadetr() = default;

// linhaatual is called at the end whatever abrirconsulta did, so a list that is not open leaves
// blank, disabled fields rather than the values of the old row.
void Tfcadetr::reler() {
    ClientDataSet1.close();
    ClientDataSet1.clearParams();
    ClientDataSet1.setSql(sqltransporte::tabela());
    ClientDataSet1.setParam("emp", atual().empresaatual);
    ClientDataSet1.setParam("mac", atual().competenciaatual);
    ClientDataSet1.setDisplayFormat("etr_vpa", ",0.00");
    abrirconsulta(ClientDataSet1, kUnidade, this);
    linhaatual();
}

// cod_pri holds the company's code on its own row and on its lines alike, so the result serves
// both. 0 means there is no current row.
int Tfcadetr::empresadatabela() const {
    if (!ClientDataSet1.isOpen() || ClientDataSet1.isEmpty()) return 0;
    return int(ClientDataSet1.field("cod_pri").asInteger());
}

// 0 is returned both for a company's own row and when there is no row, so the click handlers test
// empresadatabela first.
int Tfcadetr::linhadatabela() const {
    if (!ClientDataSet1.isOpen() || ClientDataSet1.isEmpty()) return 0;
    return int(ClientDataSet1.field("etr_lin").asInteger());
}

void Tfcadetr::linhaatual() {
    const bool temlinha = ClientDataSet1.isOpen() && !ClientDataSet1.isEmpty();
    vetrcod = empresadatabela();
    vetrlin = linhadatabela();
    // A company's row has its name in etr_nom; a line's row gives it in nom_etr. BitBtn1Click
    // later saves this text as the company name on the line.
    vetrnom->setText(!temlinha ? QString()
                     : vetrlin <= 0 ? ClientDataSet1.field("etr_nom").asString().trimmed()
                                    : ClientDataSet1.field("nom_etr").asString().trimmed());
    vetriti->setText(temlinha ? ClientDataSet1.field("etr_iti").asString().trimmed() : QString());
    vetrvpa->setValor(temlinha ? ClientDataSet1.field("etr_vpa").asMoney() : Money());
    etrsub->setValor(temlinha ? int(ClientDataSet1.field("etr_sub").asInteger()) : 0);
    const bool editavel = vetrlin > 0;
    vetriti->setEnabled(editavel);
    vetrvpa->setEnabled(editavel);
    gravar->setEnabled(editavel);
}

void Tfcadetr::inseriretrClick() {
    QString nome;
    int sub = 0;
    if (!pedirempresa(nome, sub)) return;
    if (nome.trimmed().isEmpty()) {
        avisar("Informe o Nome da Empresa de Transporte Para Prosseguir");
        RXDBGrid1->setFocus();
        return;
    }
    try {
        vetrcod = inserirempresatransporte(dm->zco, atual().empresaatual, atual().competenciaatual, nome.trimmed(), sub);
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), kUnidade, this);
        return;
    }
    // reler sets vetrcod from whatever row becomes current, so the new code is kept aside for
    // locate.
    const int codigo = vetrcod;
    reler();
    ClientDataSet1.locate("cod_pri;etr_lin", {codigo, 0});
    RXDBGrid1->setFocus();
}

void Tfcadetr::inserirlinhaClick() {
    if (empresadatabela() <= 0 || linhadatabela() != 0) {
        avisar("Insira Primeiramente Uma Empresa de Transporte, Use [CTRL+INS]\n\n"
               "Ou Posicione o Cursor na Empresa de Transporte Para Inserir a Tabela");
        RXDBGrid1->setFocus();
        return;
    }
    try {
        // Only the number is taken here: with 3 as the company's greatest line, vetrlin becomes 4,
        // and nothing is written until BitBtn1Click. vetrcod still holds the company from
        // linhaatual. Moving to another row first drops the number, because linhaatual sets
        // vetrlin again.
        vetrlin = proximalinhatransporte(dm->zco, atual().empresaatual, empresadatabela());
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), kUnidade, this);
        return;
    }
    vetriti->clear();
    vetrvpa->setValor(Money());
    // linhaatual turned these off for the company's row; they must be on before setFocus can work.
    vetriti->setEnabled(true);
    vetrvpa->setEnabled(true);
    gravar->setEnabled(true);
    vetriti->setFocus();
}

void Tfcadetr::BitBtn1Click() {
    if (!conferirvalores()) return;
    LinhaTransporte l;
    // Codes and texts are copied into l first, as reler replaces vetrcod and vetrlin before locate
    // needs them.
    l.empresa = vetrcod;
    l.linha = vetrlin;
    l.nome = vetrnom->text().trimmed();
    l.itinerario = vetriti->text().trimmed();
    l.passagem = vetrvpa->valor();
    // A refusal stops the save with the typed values still in the fields. The names carried by the
    // refusals equal the object names set in the constructor, so rename both together.
    if (const auto r = recusalinhatransporte(l)) {
        mostrarrecusas({*r});
        return;
    }
    const int linha = l.linha;
    try {
        gravarlinhatransporte(dm->zco, atual().empresaatual, atual().competenciaatual, l);
        reler();
        ClientDataSet1.locate("cod_pri;etr_lin", {l.empresa, linha});
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), kUnidade, this);
    }
    sinalsonoro(0);
    RXDBGrid1->setFocus();
}

void Tfcadetr::alterarClick() {
    if (empresadatabela() < 1) {
        RXDBGrid1->setFocus();
        return;
    }
    // A line is edited in place: linhaatual already loaded and enabled its fields, so focus is
    // enough and gravar saves it under the same vetrlin.
    if (linhadatabela() > 0) {
        vetriti->setFocus();
        return;
    }
    QString nome = ClientDataSet1.field("etr_nom").asString().trimmed();
    int sub = int(ClientDataSet1.field("etr_sub").asInteger());
    if (!pedirempresa(nome, sub)) return;
    if (nome.trimmed().isEmpty()) {
        avisar("Informe o Nome da Empresa Para Prosseguir");
        RXDBGrid1->setFocus();
        return;
    }
    const int codigo = empresadatabela();
    try {
        alterarempresatransporte(dm->zco, atual().empresaatual, codigo, atual().competenciaatual, nome.trimmed(), sub);
        reler();
        ClientDataSet1.locate("cod_pri;etr_lin", {codigo, 0});
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), kUnidade, this);
    }
}

void Tfcadetr::excluirClick() {
    const int codigo = empresadatabela();
    if (codigo <= 0) return;
    const int linha = linhadatabela();
    try {
        if (transporteemuso(dm->zco, atual().empresaatual, codigo, linha)) {
            avisar("Cadastro Com Funcionário(s) Vinculado(s)");
            return;
        }
        const QString pergunta = linha > 0 ? "Confirme Excluir a Linha Selecionada?"
                                           : "Confirme Excluir a Empresa Selecionada (E Todas as Linhas Vinculadas)?";
        if (!confirmar(atual().titulosistema, pergunta)) return;
        excluirtransporte(dm->zco, atual().empresaatual, codigo, linha, atual().competenciaatual);
        reler();
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), kUnidade, this);
    }
}
