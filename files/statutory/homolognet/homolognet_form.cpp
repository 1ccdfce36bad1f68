#include "files/statutory/homolognet/homolognet_form.h"

#include "files/statutory/homolognet/homolognet_reading.h"
#include "files/statutory/statutory_centres.h"
#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/data/data_grid.h"
#include "frame/fields/entry_fields.h"
#include "frame/fields/typed_fields.h"
#include "frame/find/dataset_locate.h"
#include "frame/forms/form_commands.h"
#include "frame/services/messages.h"

#include <QAction>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QVBoxLayout>

Tfhomolog* fhomolog = nullptr;

namespace {
const QString unidade = "uhomolog";
}

Tfhomolog::Tfhomolog(QWidget* parent)
    : ModalForm("fhomolog", "  ARQUIVO PARA VALIDAÇÃO NO HOMOLOGNET", parent), empresas(dm->zco), centro(dm->zco),
      funcionarios(dm->zco), rescisao(dm->zco) {
    setGlobal(fhomolog);
    inicio = new CampoData(this);
    inicio->setObjectName("inicio");
    final_ = new CampoData(this);
    final_->setObjectName("final");
    nivel = new TQzComboBox(this);
    nivel->setObjectName("nivel");
    auto* topo = new QGridLayout;
    const QList<std::pair<QString, QWidget*>> campos = {
        {"Data Saída Inicial", inicio}, {"Data Saída Final", final_}, {"Nível", nivel}};
    for (int i = 0; i < campos.size(); ++i) {
        topo->addWidget(new QLabel(campos[i].first, this), 0, i);
        topo->addWidget(campos[i].second, 1, i);
    }
    topo->setColumnStretch(int(campos.size()), 1);

    RxDBGrid1 = new DataGrid(this);
    RxDBGrid1->setObjectName("RxDBGrid1");
    RxDBGrid1->setColumns({{"PCCNOM", "Centro de Custos", 260}});
    RxDBGrid1->setDataset(&centro);
    RxDBGrid3 = new DataGrid(this);
    RxDBGrid3->setObjectName("RxDBGrid3");
    RxDBGrid3->setColumns({{"FUNNOM", "Funcionário", 280}, {"RESAFA", "Rescisão", 90}});
    RxDBGrid3->setDataset(&funcionarios);
    RxDBGrid2 = new DataGrid(this);
    RxDBGrid2->setObjectName("RxDBGrid2");
    RxDBGrid2->setColumns(
        {{"CALPRO", "Cód", 50}, {"CALNOM", "Descrição", 220}, {"CALREF", "Ref.", 60}, {"CALVAL", "Valor", 90}});
    RxDBGrid2->setDataset(&rescisao);
    RxDBGrid2->setEnabled(false);
    rescisao.setDisplayFormat("calval", ",0.00");
    auto* l = new QVBoxLayout(this);
    l->addLayout(topo);
    auto* grades = new QHBoxLayout;
    grades->addWidget(RxDBGrid1, 1);
    grades->addWidget(RxDBGrid3, 1);
    grades->addWidget(RxDBGrid2, 1);
    l->addLayout(grades, 1);

    QMenu* m1 = menudagrade(RxDBGrid1);
    QMenu* m3 = menudagrade(RxDBGrid3);
    const struct {
        const char* nome;
        const char* texto;
        QKeySequence tecla;
    } arquivo[] = {{"gerartodos", "GERAR (TODOS)", Qt::Key_F10},
                   {"gerarcentro", "GERAR CENTRO SELECIONADO", Qt::CTRL | Qt::Key_F10},
                   {"gerarfuncionario", "GERAR FUNCIONÁRIO SELECIONADO", Qt::ALT | Qt::Key_F10}};
    for (const auto& c : arquivo)
        for (auto [grade, menu] : {std::pair{RxDBGrid1, m1}, std::pair{RxDBGrid3, m3}}) {
            QAction* a = comandodagrade(grade, menu, c.nome, QString::fromUtf8(c.texto), c.tecla);
            a->setEnabled(false);
            comandosdoarquivo << a;
        }
    m3->addAction(
        comandolocalizar(m1, {{RxDBGrid1, &centro, {"pccnom"}}, {RxDBGrid3, &funcionarios, {"funnom", "funmat"}}}));

    connect(&centro, &Dataset::currentRowChanged, this, [this] { abrirfuncionarios(); });
    connect(&funcionarios, &Dataset::currentRowChanged, this, [this] { abrirverbas(); });
    for (QWidget* w : std::initializer_list<QWidget*>{RxDBGrid1, RxDBGrid3, inicio, final_, nivel})
        w->installEventFilter(this);
    setTabOrder(inicio, final_);
    setTabOrder(final_, nivel);
    setTabOrder(nivel, RxDBGrid1);
    setTabOrder(RxDBGrid1, RxDBGrid3);
    closeOnDone(rescisao);
    closeOnDone(funcionarios);
    closeOnDone(centro);
    closeOnDone(empresas);
    setHome(inicio);
    resize(1100, 560);
}

Tfhomolog::~Tfhomolog() = default;

void Tfhomolog::primeiraExibicao() {
    const QDate c = atual().competenciaatual;
    inicio->setData(QDate(c.year(), c.month(), 1));
    final_->setData(QDate(c.year(), c.month(), c.daysInMonth()));
    const bool lido = lernobanco(dm->zco, unidade, this, [&] {
        abrirempresadohomolognet(empresas, atual().empresaatual);
        if (empresas.isEmpty() || cepdaempresarecusado(empresas.field("empcep").asString())) return;
        nivel->clear();
        nivel->addItems(niveisdoplano(dm->zco, atual().planocentro));
        if (nivel->count() > 0) nivel->setCurrentIndex(0);
    });
    if (lido && !empresas.isEmpty() && cepdaempresarecusado(empresas.field("empcep").asString())) {
        mensagem(atual().titulosistema, QString::fromUtf8(cepgenericorecusado));
        empresas.close();
        QMetaObject::invokeMethod(this, &QDialog::reject, Qt::QueuedConnection);
        return;
    }
    inicio->setFocus();
}

void Tfhomolog::abrircentros() {
    if (centro.isOpen()) return;
    lernobanco(dm->zco, unidade, this, [&] { abrircentrosdonivel(centro, atual().planocentro, nivel->currentIndex() + 1); });
}

void Tfhomolog::fecharcentros() {
    centro.close();
}

void Tfhomolog::abrirfuncionarios() {
    funcionarios.close();
    if (!centro.isOpen() || centro.isEmpty()) return;
    const QDate ini = inicio->data().value_or(QDate()), fin = final_->data().value_or(QDate());
    lernobanco(dm->zco, unidade, this, [&] {
        abrirfuncionariosdohomolognet(funcionarios, atual().empresaatual, atual().planocentro,
                                      centro.field("pcccta").asString(), ini, fin);
    });
}

void Tfhomolog::abrirverbas() {
    rescisao.close();
    if (!funcionarios.isOpen() || funcionarios.isEmpty()) return;
    lernobanco(dm->zco, unidade, this, [&] {
        abrirverbasdarescisao(rescisao, atual().empresaatual, int(funcionarios.field("funcod").asInteger()),
                              funcionarios.field("resmcr").asDate());
    });
}

bool Tfhomolog::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::FocusIn) {
        if (objeto == RxDBGrid1) abrircentros();
        else if (objeto == inicio || objeto == final_ || objeto == nivel) fecharcentros();
    }
    return ModalForm::eventFilter(objeto, evento);
}
