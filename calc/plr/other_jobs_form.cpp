#include "calc/plr/other_jobs_form.h"
#include "frame/fields/typed_fields.h"

#include "calc/plr/payments_form.h"
#include "frame/app/main_data_module.h"
#include "frame/app/second_data_module.h"
#include "frame/core/current_values.h"
#include "frame/data/data_grid.h"
#include "frame/data/dataset.h"
#include "frame/forms/form_commands.h"
#include "frame/services/messages.h"

#include <QAction>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

Tfpagmvi* fpagmvi = nullptr;

namespace {
const char* const unidade = "upagmvi";

QString descricaodacategoria(const QString& codigo) {
    Dataset q(dm->zco);
    q.setSql("select descricao from categ where codigo=:cod");
    q.setParam("cod", codigo);
    q.open();
    return q.isEmpty() ? QString() : q.field("descricao").asString();
}
} // namespace

std::function<QString(const QString&, QWidget*)> Tfpagmvi::pesquisarcategoria = [](const QString& sql, QWidget* dono) {
    Dataset q(dm->zco);
    q.setSql(sql);
    q.open();
    QStringList itens;
    for (q.first(); !q.eof(); q.next())
        itens << q.field("codigo").asString() + " - " + q.field("descricao").asString();
    bool ok = false;
    const QString escolha = QInputDialog::getItem(dono, "  Pesquisa Categorias", "Descrição da Categoria", itens, 0,
                                                  false, &ok);
    return ok ? escolha.section(" - ", 0, 0) : QString();
};

Tfpagmvi::Tfpagmvi(QWidget* parent)
    : ModalForm("fpagmvi", "  CONTROLE DE PAGAMENTO INSS (MULTIPLOS VÍNCULOS)", parent) {
    setGlobal(fpagmvi);
    grupo = new QGroupBox(this);
    auto campo = [this](const QString& nome) {
        auto* e = new QLineEdit(grupo);
        e->setObjectName(nome);
        return e;
    };
    mvidia = campo("mvidia");
    mvicgc = campo("mvicgc");
    mvicgc->setMaxLength(14);
    aceitarinteiro(mvicgc);
    mvinom = campo("mvinom");
    mvinom->setMaxLength(60);
    mvivlr = campo("mvivlr");
    aceitarvalor(mvivlr);
    cateso = campo("cateso");
    aceitarinteiro(cateso);
    tpinsc = new QComboBox(grupo);
    tpinsc->setObjectName("tpinsc");
    tpinsc->addItems({"Cnpj", "", "Cpf"});
    indmv = new QComboBox(grupo);
    indmv->setObjectName("indmv");
    indmv->addItems({"Contribuição descontada pelo primeiro empregador",
                     "Contribuição descontada por outra(s) empresa(s) sobre valor inferior ao limite máximo do salário "
                     "de contribuição",
                     "Contribuição sobre o limite máximo de salário de contribuição já descontada em outra(s) "
                     "empresa(s)"});
    descricaocategoria = new QLabel(grupo);
    botao = new QPushButton("[F4]  &Gravar", grupo);
    auto* campos = new QFormLayout(grupo);
    campos->addRow("Data da Emissão", mvidia);
    campos->addRow("Tipo Inscrição", tpinsc);
    campos->addRow("Cnpj/Cpf", mvicgc);
    campos->addRow("Razão Social", mvinom);
    campos->addRow("Tipo de Pagamento", indmv);
    campos->addRow("Valor Base", mvivlr);
    auto* categoria = new QHBoxLayout;
    categoria->addWidget(cateso);
    categoria->addWidget(descricaocategoria, 1);
    campos->addRow("Categoria", categoria);
    campos->addRow(botao);
    grade = new DataGrid(this);
    grade->setObjectName("grade");
    grade->setColumns({{"MVIDIA", "Data", 80},
                       {"CATESO", "Categ.", 50},
                       {"CNPJ", "Cnpj", 140},
                       {"MVINOM", "Razão Social", 260},
                       {"MVIVLR", "Valor", 100}});
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grupo);
    layout->addWidget(grade, 1);
    setHome(grade);
    setSave([this] {
        if (grupo->isEnabled())
            botaoClick();
    });
    QMenu* menu = menudagrade(grade);
    QAction* inserir = comandodagrade(grade, menu, "inserir", "INSERIR PAGAMENTO", QKeySequence(Qt::Key_Insert));
    QAction* excluir = comandodagrade(grade, menu, "excluir", "EXCLUIR LANÇAMENTO SELECIONADO",
                                      QKeySequence(Qt::Key_Delete));
    QAction* importar = comandodagrade(grade, menu, "importar", "IMPORTAR ÚLTIMOS LANÇAMENTOS  (Mês Anterior)",
                                       QKeySequence(Qt::Key_F2));
    comandos_ = {inserir, excluir, importar};
    connect(inserir, &QAction::triggered, this, &Tfpagmvi::inserirClick);
    connect(excluir, &QAction::triggered, this, &Tfpagmvi::excluirClick);
    connect(importar, &QAction::triggered, this, &Tfpagmvi::importarClick);
    connect(botao, &QPushButton::clicked, this, &Tfpagmvi::botaoClick);
    connect(mvicgc, &QLineEdit::editingFinished, this, &Tfpagmvi::mvicgcExit);
    auto* f2 = new QShortcut(QKeySequence(Qt::Key_F2), cateso, nullptr, nullptr, Qt::WidgetShortcut);
    connect(f2, &QShortcut::activated, this, &Tfpagmvi::catesoButtonClick);
    connect(cateso, &QLineEdit::editingFinished, this,
            [this] { descricaocategoria->setText(descricaodacategoria(cateso->text().trimmed())); });
    closeOnDone(dm->mvi);
    resize(760, 520);
}

QAction* Tfpagmvi::comando(const QString& nome) const {
    for (QAction* a : comandos_)
        if (a->objectName() == nome)
            return a;
    return nullptr;
}

void Tfpagmvi::primeiraExibicao() {
    limpar();
    mvidia->setText(atual().competenciaatual.toString("dd/MM/yyyy"));
    abrirlista();
}

void Tfpagmvi::abrirlista() {
    const ValoresAtuais& v = atual();
    Dataset& q = dm->mvi;
    q.close();
    q.setSql("select m.*, case when tpinsc=0 then (select numero from sp_mascaras (1, mvicgc)) when tpinsc=2 then "
             "(select numero from sp_mascaras (3, mvicgc)) end as cnpj from mvi m where mviemp=:emp and mvimac=:mac "
             "and mvicod=:cod and mviesp=:esp order by mvidia");
    q.setParam("emp", v.empresaatual);
    q.setParam("mac", v.competenciaatual);
    q.setParam("cod", funcionariodospagamentos());
    q.setParam("esp", v.tipodecalculo);
    q.setKeyFields("mviemp,mvimac,mvicod,mviseq");
    q.setDisplayFormat("mvivlr", ",0.00");
    if (abrirconsulta(q, unidade, this))
        grade->setDataset(&q);
}

void Tfpagmvi::limpar() {
    grupo->setEnabled(false);
    mvidia->clear();
    tpinsc->setCurrentIndex(0);
    mvicgc->clear();
    mvinom->clear();
    indmv->setCurrentIndex(0);
    mvivlr->setText("0,00");
    cateso->clear();
    descricaocategoria->clear();
}

void Tfpagmvi::inserirClick() {
    grupo->setEnabled(true);
    mvidia->setText(QDate::currentDate().toString("dd/MM/yyyy"));
    mvidia->setFocus();
}

void Tfpagmvi::mvicgcExit() {
    if (mvicgc->text().trimmed().isEmpty() || !mvinom->text().trimmed().isEmpty())
        return;
    mvinom->setText(nomepropostomvi(dm->zco, atual().empresaatual, mvicgc->text().trimmed()));
}

void Tfpagmvi::catesoButtonClick() {
    if (!pesquisarcategoria)
        return;
    const QString codigo = pesquisarcategoria(sqlcategoriasmvi(atual().tipotrabalhador), this);
    if (codigo.isEmpty())
        return;
    cateso->setText(codigo);
    descricaocategoria->setText(descricaodacategoria(codigo));
}

void Tfpagmvi::botaoClick() {
    PagamentoMvi p;
    p.dia = QDate::fromString(mvidia->text().trimmed(), "dd/MM/yyyy");
    p.tpinsc = tpinsc->currentIndex();
    p.cgc = mvicgc->text();
    p.nome = mvinom->text();
    p.indmv = indmv->currentIndex();
    p.valor = Money::parseTyped(mvivlr->text()).value_or(Money());
    p.cateso = cateso->text();
    if (!mostrarrecusas(recusasdomvi(p)))
        return;
    const ValoresAtuais& v = atual();
    if (confirmar(v.titulosistema, "Confirma Atualizar o Pagamento?") &&
        gravarnobanco(dm->zco, unidade, this, [&] {
            gravarmvi(dm->zco, v.empresaatual, v.competenciaatual, funcionariodospagamentos(), v.tipodecalculo, p);
        }))
        dm->mvi.refresh();
    limpar();
    grade->setFocus();
}

void Tfpagmvi::excluirClick() {
    Dataset& q = dm->mvi;
    if (!q.isOpen() || q.isEmpty())
        return;
    if (!confirmarpadraonao(atual().titulosistema, "Confirma Excluir o Lançamento Selecionado?"))
        return;
    const ValoresAtuais& v = atual();
    const int seq = int(q.field("mviseq").asInteger());
    if (gravarnobanco(dm->zco, unidade, this, [&] {
            excluirmvi(dm->zco, v.empresaatual, v.competenciaatual, funcionariodospagamentos(), v.tipodecalculo, seq);
        }))
        q.refresh();
    grade->setFocus();
}

void Tfpagmvi::importarClick() {
    const ValoresAtuais& v = atual();
    bool copiou = false;
    const bool gravou = gravarnobanco(dm->zco, unidade, this, [&] {
        copiou = copiarmvi(dm->zco, v.empresaatual, v.competenciaatual, funcionariodospagamentos(), v.tipodecalculo);
    });
    if (gravou && !copiou) {
        mensagem(v.titulosistema, "Lançamentos Anteriores Não Localizados");
        return;
    }
    if (gravou)
        abrirlista();
}
