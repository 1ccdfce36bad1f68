/*
 * Lets the user build the filter rows and the ordering of one data source and turns them into a
 * new SQL statement. preparar has to run first: it stores the table, the unfiltered statement and
 * the link condition that adicionarlinha and okClick read later. A row exists twice, as a line in
 * filtro_ and as widgets in linhas_, paired by index, so both lists must grow and empty together.
 * On OK, lerlinhas copies the widgets into the lines, and montarfiltro either refuses, which keeps
 * the dialog open, or yields the statement kept in sqlmontado_.
 */
#include "reports/designer/filter_dialog.h"

#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/data/dataset.h"
#include "frame/fields/entry_fields.h"
#include "frame/fields/typed_fields.h"
#include "frame/services/messages.h"
#include "reports/designer/data_sources.h"

#include <QComboBox>
#include <QDate>
#include <QDropEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QVBoxLayout>

Tffiltro* ffiltro = nullptr;

using namespace designer;

namespace {

constexpr int kDistanciaDasLinhas = 55;

QListWidget* lista(QWidget* pai, const QString& nome) {
    auto* l = new QListWidget(pai);
    l->setObjectName(nome);
    return l;
}

// The column's type as the database declares it: rdb$field_type, size and scale.
struct TipoDaColuna {
    int codtipo = 0, tamanho = 0, escala = 0;
};
// Asks the database procedure retornatipo for the column's type. Without a data module, or when no
// row comes back, the three values stay 0.
TipoDaColuna tipodacoluna(const QString& tabela, const QString& coluna) {
    TipoDaColuna t;
    if (!dm) return t;
    Dataset q(dm->zco);
    q.setSql("SELECT * FROM retornatipo(:tabela, :campo, 3)");
    q.setParam("tabela", tabela);
    q.setParam("campo", coluna);
    q.open();
    if (!q.isEmpty()) {
        t.codtipo = int(q.field("codtipo").asInteger());
        t.tamanho = int(q.field("tamanho").asInteger());
        t.escala = int(q.field("escala").asInteger());
    }
    q.close();
    dm->zco.endRead();
    return t;
}

} // namespace

Tffiltro::Tffiltro(QWidget* parent) : ModalForm("ffiltro", "Filtro - Montagem de Relatório", parent, Keys::Own) {
    setGlobal(ffiltro);
    camposfiltro = lista(this, "camposfiltro");
    camposordem = lista(this, "camposordem");
    ordemescolhida = lista(this, "ordemescolhida");
    asc = new QRadioButton("Asc", this);
    asc->setObjectName("asc");
    asc->setChecked(true);
    desc = new QRadioButton("Desc", this);
    desc->setObjectName("desc");
    filtros = new QScrollArea(this);
    filtros->setObjectName("filtros");
    area_ = new QWidget;
    area_->setObjectName("areafiltros");
    area_->resize(560, kDistanciaDasLinhas);
    filtros->setWidget(area_);
    okbotao = new QPushButton("OK", this);
    okbotao->setObjectName("okbotao");
    okbotao->setAutoDefault(false);
    excluircampos = new QPushButton("Excluir Campos", this);
    excluircampos->setObjectName("excluircampos");
    excluircampos->setAutoDefault(false);

    auto* esquerda = new QVBoxLayout;
    esquerda->addWidget(new QLabel("  Campos Para Filtro  ", this));
    esquerda->addWidget(camposfiltro);
    esquerda->addWidget(new QLabel("  Campos Para Ordenação  ", this));
    esquerda->addWidget(camposordem);
    auto* direcao = new QHBoxLayout;
    direcao->addWidget(asc);
    direcao->addWidget(desc);
    esquerda->addLayout(direcao);
    esquerda->addWidget(new QLabel("  Campos Selecionados Para Ordenação  ", this));
    esquerda->addWidget(ordemescolhida);
    auto* direita = new QVBoxLayout;
    direita->addWidget(new QLabel("Filtros", this));
    direita->addWidget(filtros, 1);
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(excluircampos);
    botoes->addStretch();
    botoes->addWidget(okbotao);
    direita->addLayout(botoes);
    auto* l = new QHBoxLayout(this);
    l->addLayout(esquerda);
    l->addLayout(direita, 1);
    resize(820, 520);

    // A field dragged from the filter list onto the dialog or its rows area adds its row.
    camposfiltro->setDragEnabled(true);
    camposfiltro->setDragDropMode(QAbstractItemView::DragOnly);
    // The viewport and area_ lie over the dialog, so all three take drops and send their events
    // through eventFilter.
    for (QWidget* alvo : {static_cast<QWidget*>(this), filtros->viewport(), area_}) {
        alvo->setAcceptDrops(true);
        alvo->installEventFilter(this);
    }
    connect(camposfiltro, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* i) { adicionarlinha(i->text()); });
    // takeItem gives up the item and addItem takes it over, so a field sits in one of the two
    // order lists at a time and cannot be chosen twice. The next handler moves it back, to the end
    // of camposordem.
    connect(camposordem, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* i) {
        ordemescolhida->addItem(camposordem->takeItem(camposordem->row(i)));
    });
    connect(ordemescolhida, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* i) {
        camposordem->addItem(ordemescolhida->takeItem(ordemescolhida->row(i)));
    });
    connect(okbotao, &QPushButton::clicked, this, &Tffiltro::okClick);
    connect(excluircampos, &QPushButton::clicked, this, &Tffiltro::excluirCampos);
    setEsc([this] { reject(); });
}

Tffiltro::~Tffiltro() = default;

// Qt delivers a drop only where the drag was accepted before, so DragEnter and DragMove are
// answered too; both event classes derive from QDropEvent, which makes the cast valid. Only drags
// started by camposfiltro are taken, and the field is read from that list's current item, not from
// the dragged data.
bool Tffiltro::eventFilter(QObject* alvo, QEvent* evento) {
    if (evento->type() == QEvent::DragEnter || evento->type() == QEvent::DragMove) {
        auto* e = static_cast<QDropEvent*>(evento);
        if (e->source() == camposfiltro) {
            e->acceptProposedAction();
            return true;
        }
    } else if (evento->type() == QEvent::Drop) {
        auto* e = static_cast<QDropEvent*>(evento);
        if (e->source() == camposfiltro && camposfiltro->currentItem()) {
            e->acceptProposedAction();
            adicionarlinha(camposfiltro->currentItem()->text());
            return true;
        }
    }
    return ModalForm::eventFilter(alvo, evento);
}

// Rows survive when the same table is prepared again but are dropped for another one, whose
// columns they would not fit. The chosen ordering and the last built statement are cleared in both
// cases.
void Tffiltro::preparar(const QString& tableCaption, const QString& sqlPadrao, const QString& ligacao) {
    if (tableCaption != tabela_) limparlinhas();
    tabela_ = tableCaption;
    sqlpadrao_ = sqlPadrao;
    ligacao_ = ligacao;
    sqlmontado_.clear();
    camposfiltro->clear();
    camposordem->clear();
    ordemescolhida->clear();
    const QList<DictionaryField> campos = camposdatabela(tableCaption);
    for (const DictionaryField& f : campos)
        camposfiltro->addItem(f.caption);
    // CamposDisponiveis returns positions in campos, so it must be given the same list that is
    // indexed here.
    for (const int i : CamposDisponiveis(sqlPadrao, campos))
        camposordem->addItem(campos[i].caption);
}

// Offers the row to filtro_ first and creates widgets only once it is accepted, so a refusal shows
// its message and leaves linhas_ as it was. The kind of value control follows the valor that
// filtro_ gave the new line.
void Tffiltro::adicionarlinha(const QString& caption) {
    const QDate hoje = QDate::currentDate();
    const TipoDaColuna tipo = tipodacoluna(tabeladainstrucao(sqlpadrao_), colunadeordenacao(tabela_, caption));
    if (const std::optional<Refusal> r =
            filtro_.adicionar(tabela_, caption, tipo.codtipo, tipo.escala, tipo.tamanho, hoje)) {
        mensagem(atual().titulosistema, r->message);
        return;
    }
    const LinhaDoFiltro& l = filtro_.linhas().last();
    // With two rows already present, topo is 55 + 55 * 2 = 165, the new widgets are label3 and
    // combo3, and area_ grows to 165 + 55 = 220 so that scrolling reaches the row.
    const int topo = kDistanciaDasLinhas + kDistanciaDasLinhas * int(linhas_.size());
    Linha linha;
    auto* rotulo = new QLabel(caption, area_);
    rotulo->setObjectName("label" + QString::number(linhas_.size() + 1));
    rotulo->setGeometry(8, topo, 140, 22);
    linha.rotulo = rotulo;
    linha.operador = new QComboBox(area_);
    linha.operador->setObjectName("combo" + QString::number(linhas_.size() + 1));
    linha.operador->addItems(operadoresdofiltro(l.valor));
    linha.operador->setCurrentIndex(0);
    linha.operador->setGeometry(150, topo, 130, 22);
    switch (l.valor) {
    case ValorDoFiltro::TipoFuncionario: {
        auto* tipos = new QComboBox(area_);
        tipos->addItems(tiposdefuncionario());
        tipos->setMaxVisibleItems(10);
        // Nothing is chosen at first, and lerlinhas passes on -1 if it stays so. The disabled
        // operator remains at its first entry.
        tipos->setCurrentIndex(-1);
        tipos->setGeometry(290, topo, 250, 22);
        linha.operador->setEnabled(false);
        linha.valores << tipos;
        break;
    }
    case ValorDoFiltro::Quantia: {
        auto* valor = new CampoValor(area_, ",0.00");
        valor->setGeometry(290, topo, 130, 22);
        linha.valores << valor;
        break;
    }
    case ValorDoFiltro::Data: {
        auto* de = new CampoData(area_);
        de->setData(hoje);
        de->setGeometry(290, topo, 110, 22);
        auto* ate = new QLabel("até", area_);
        ate->setGeometry(405, topo, 25, 22);
        auto* fim = new CampoData(area_);
        fim->setData(hoje);
        fim->setGeometry(430, topo, 110, 22);
        linha.valores << de << fim;
        break;
    }
    case ValorDoFiltro::Texto:
    case ValorDoFiltro::Numero: {
        auto* texto = new TCampos(area_);
        // The length stays 0 when tipodacoluna finds nothing; no limit is set then.
        if (l.tamanho > 0) texto->setMaxLength(l.tamanho);
        texto->setGeometry(290, topo, 250, 22);
        linha.valores << texto;
        break;
    }
    }
    // okClick finds the control to focus by this name, comparing it with the field of the refusal.
    linha.valores.first()->setObjectName(l.coluna);
    area_->resize(area_->width(), topo + kDistanciaDasLinhas);
    rotulo->show();
    linha.operador->show();
    for (QWidget* w : linha.valores)
        w->show();
    linhas_.append(linha);
}

QList<QWidget*> Tffiltro::controlesdalinha(int k) const {
    return k >= 0 && k < linhas_.size() ? linhas_[k].valores : QList<QWidget*>{};
}

QComboBox* Tffiltro::operadordalinha(int k) const {
    return k >= 0 && k < linhas_.size() ? linhas_[k].operador : nullptr;
}

void Tffiltro::excluirCampos() {
    for (const Linha& l : linhas_) {
        delete l.rotulo;
        delete l.operador;
        for (QWidget* w : l.valores)
            delete w;
    }
    // The "até" labels are not kept in Linha, so they are collected as the labels still left in
    // area_. This has to follow the loop above: run first, it would delete the row labels too and
    // leave l.rotulo dangling.
    for (QLabel* ate : area_->findChildren<QLabel*>())
        delete ate;
    linhas_.clear();
    filtro_.limpar();
    area_->resize(area_->width(), kDistanciaDasLinhas);
}

void Tffiltro::limparlinhas() {
    excluirCampos();
    ordemescolhida->clear();
}

// Copies what the widgets show into the line of the same index. The casts rely on adicionarlinha
// having created exactly these controls for each valor, so a change to one switch must be made in
// the other. An amount or date control without a value yields Money() or an invalid QDate.
void Tffiltro::lerlinhas() {
    for (int k = 0; k < linhas_.size(); ++k) {
        LinhaDoFiltro& l = filtro_.linhas()[k];
        const Linha& w = linhas_[k];
        l.operador = w.operador->currentText();
        switch (l.valor) {
        case ValorDoFiltro::TipoFuncionario:
            l.tipofuncionario = static_cast<QComboBox*>(w.valores[0])->currentIndex();
            break;
        case ValorDoFiltro::Quantia:
            l.quantia = static_cast<CampoValor*>(w.valores[0])->valorDigitado().value_or(Money());
            break;
        case ValorDoFiltro::Data:
            l.de = static_cast<CampoData*>(w.valores[0])->data().value_or(QDate());
            l.ate = static_cast<CampoData*>(w.valores[1])->data().value_or(QDate());
            break;
        case ValorDoFiltro::Texto:
        case ValorDoFiltro::Numero:
            l.texto = static_cast<TCampos*>(w.valores[0])->text();
            break;
        }
    }
}

// conferirvalores must pass before anything is read. The item order of ordemescolhida becomes the
// caption order handed to montarfiltro, with one direction for them all. sqlmontado_ is set only
// when nothing was refused, just before the dialog accepts.
void Tffiltro::okClick() {
    if (!conferirvalores()) return;
    lerlinhas();
    Ordenacao ordem;
    for (int i = 0; i < ordemescolhida->count(); ++i)
        ordem.captions << ordemescolhida->item(i)->text();
    ordem.descendente = desc->isChecked();
    const FiltroMontado m = montarfiltro(sqlpadrao_, tabela_, ligacao_, filtro_.linhas(), ordem);
    if (m.recusa) {
        mensagem(atual().titulosistema, m.recusa->message);
        for (const Linha& l : linhas_)
            if (l.valores.first()->objectName() == m.recusa->field) l.valores.first()->setFocus();
        return;
    }
    sqlmontado_ = m.sql;
    accept();
}
