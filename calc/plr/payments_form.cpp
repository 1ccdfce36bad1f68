#include "calc/plr/payments_form.h"
#include "frame/fields/typed_fields.h"

#include "frame/app/main_data_module.h"
#include "frame/app/second_data_module.h"
#include "frame/core/current_values.h"
#include "frame/data/data_grid.h"
#include "frame/fields/entry_fields.h"
#include "frame/forms/form_commands.h"
#include "frame/search/registry_search.h"
#include "frame/search/search_dialog.h"
#include "frame/services/messages.h"

#include <QAction>
#include <QFormLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

Tfpagauto* fpagauto = nullptr;
Tfpagtran* fpagtran = nullptr;
Tfpagavu* fpagavu = nullptr;

int funcionariodospagamentos() {
    const Dataset& f = dm2->funcionarios;
    return f.isOpen() && !f.isEmpty() ? int(f.field("funcod").asInteger()) : 0;
}

namespace {
QDate datadigitada(const QLineEdit* campo) {
    return QDate::fromString(campo->text().trimmed(), "dd/MM/yyyy");
}
Money valordigitado(const QLineEdit* campo) {
    return Money::parseTyped(campo->text()).value_or(Money());
}
QLineEdit* campo(QWidget* pai, const QString& nome) {
    auto* e = new QLineEdit(pai);
    e->setObjectName(nome);
    return e;
}
void atualizarlistas() {
    for (Dataset* d : {&dm2->funcionarios, &dm2->cmensal})
        if (d->isOpen())
            d->refresh();
}
} // namespace

Tfpagamentos::Tfpagamentos(const QString& nome, const QString& legenda, const TabelaDePagamento& tabela,
                           QWidget* parent)
    : ModalForm(nome, legenda, parent), consulta(dm->zco), tabela_(tabela) {
    const bool rpa = tabela.tabela == QLatin1String("pga");
    dia = campo(this, tabela.tabela + "dia");
    numero = campo(this, tabela.tabela + "num");
    valor = campo(this, tabela.tabela + "val");
    aceitarvalor(valor);
    referente = campo(this, tabela.tabela + "ref");
    referente->setMaxLength(60);
    gravar = new QPushButton("Gravar", this);
    grade = new DataGrid(this);
    grade->setObjectName("grade");
    const QString t = tabela.tabela.toUpper();
    grade->setColumns({{t + "DIA", "Data", 80},
                       {t + "NUM", rpa ? "Nº Rpa" : "Nº Frete", 70},
                       {t + "REF", "Referente", 300},
                       {t + "VAL", rpa ? "Valor Rpa" : "Valor do Frete", 100}});
    auto* campos = new QFormLayout;
    campos->addRow("Data Emissão", dia);
    campos->addRow(rpa ? "Nº RPA" : "Nº Frete", numero);
    campos->addRow(rpa ? "Valor RPA" : "Valor do Frete", valor);
    campos->addRow("Referente", referente);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(campos);
    layout->addWidget(gravar);
    layout->addWidget(grade, 1);
    setHome(grade);
    excluir = comandodagrade(grade, menudagrade(grade), "excluir",
                             rpa ? "EXCLUIR A NOTA FISCAL SELECIONADA" : "EXCLUIR O FRETE SELECIONADO",
                             QKeySequence(Qt::Key_Delete));
    connect(excluir, &QAction::triggered, this, &Tfpagamentos::excluirClick);
    connect(gravar, &QPushButton::clicked, this, &Tfpagamentos::gravarClick);
    closeOnDone(consulta);
    resize(640, 480);
}

void Tfpagamentos::primeiraExibicao() {
    const ValoresAtuais& v = atual();
    dia->setText(v.competenciaatual.toString("dd/MM/yyyy"));
    consulta.setSql(QString("select * from %1 where %2emp=:emp and %2mac=:mac and %2cod=:cod order by %2dia")
                        .arg(tabela_.tabela.toUpper(), tabela_.tabela));
    consulta.setParam("emp", v.empresaatual);
    consulta.setParam("mac", v.competenciaatual);
    consulta.setParam("cod", funcionariodospagamentos());
    consulta.setKeyFields(QString("%1emp,%1mac,%1cod,%1seq").arg(tabela_.tabela));
    consulta.setDisplayFormat(tabela_.tabela + "val", ",0.00");
    consulta.setDisplayFormat(tabela_.tabela + "num", "000000");
    if (abrirconsulta(consulta, tabela_.unidade, this))
        grade->setDataset(&consulta);
}

void Tfpagamentos::gravarClick() {
    const QDate d = datadigitada(dia);
    const Money val = valordigitado(valor);
    if (!mostrarrecusas(recusasdopagamento(tabela_, d, val)))
        return;
    const ValoresAtuais& v = atual();
    if (gravarnobanco(dm->zco, tabela_.unidade, this, [&] {
            gravarpagamento(dm->zco, tabela_, v.empresaatual, v.competenciaatual, funcionariodospagamentos(), d,
                            numero->text().trimmed().toInt(), referente->text(), val);
        })) {
        consulta.refresh();
        atualizarlistas();
    }
    grade->setFocus();
}

void Tfpagamentos::excluirClick() {
    if (!consulta.isOpen() || consulta.isEmpty())
        return;
    if (!confirmarpadraonao(atual().titulosistema, tabela_.exclusao))
        return;
    const ValoresAtuais& v = atual();
    const int seq = int(consulta.field(tabela_.tabela + "seq").asInteger());
    if (gravarnobanco(dm->zco, tabela_.unidade, this, [&] {
            excluirpagamento(dm->zco, tabela_, v.empresaatual, v.competenciaatual, funcionariodospagamentos(), seq);
        })) {
        consulta.refresh();
        atualizarlistas();
    }
    grade->setFocus();
}

Tfpagauto::Tfpagauto(QWidget* parent)
    : Tfpagamentos("fpagauto", "  PAGAMENTO AUTÔNOMOS", pagamentoautonomo(), parent) {
    setGlobal(fpagauto);
}

Tfpagtran::Tfpagtran(QWidget* parent)
    : Tfpagamentos("fpagtran", "  PAGAMENTO TRANSPORTADORES AUTÔNOMOS", pagamentotransportador(), parent) {
    setGlobal(fpagtran);
}

Tfpagavu::Tfpagavu(QWidget* parent) : ModalForm("fpagavu", "  PAGAMENTO AVULSOS", parent), consulta(dm->zco) {
    setGlobal(fpagavu);
    pavdia = campo(this, "pavdia");
    pavqtd = campo(this, "pavqtd");
    pavval = campo(this, "pavval");
    aceitarvalor(pavqtd);
    aceitarvalor(pavval);
    pavref = campo(this, "pavref");
    pavref->setMaxLength(60);
    pcccod = campo(this, "pcccod");
    // The centre is chosen through the search (F2 or the field's button), never typed.
    auto* centrobotao = new TQzComboEdit(this);
    centrobotao->setObjectName("nomedocentro");
    centrobotao->setReadOnly(true);
    connect(centrobotao, &TQzComboEdit::buttonClicked, this, &Tfpagavu::nomedocentroButtonClick);
    nomedocentro = centrobotao;
    gravar = new QPushButton("Gravar", this);
    grade = new DataGrid(this);
    grade->setObjectName("grade");
    grade->setColumns({{"PAVDIA", "Data", 80},
                       {"PAVNPC", "Centro de Custos", 200},
                       {"PAVQTD", "Qtde", 80},
                       {"PAVREF", "Referente", 200},
                       {"PAVVAL", "Unitário", 80},
                       {"PAVTOT", "Total", 90}});
    auto* campos = new QFormLayout;
    campos->addRow("Data Emissão", pavdia);
    campos->addRow("Qtde", pavqtd);
    campos->addRow("Unitário", pavval);
    campos->addRow("Referente", pavref);
    auto* centro = new QHBoxLayout;
    centro->addWidget(pcccod);
    centro->addWidget(nomedocentro, 1);
    campos->addRow("Centro de Custos  [F3 - Centro Original]", centro);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(campos);
    layout->addWidget(gravar);
    layout->addWidget(grade, 1);
    setHome(grade);
    excluir = comandodagrade(grade, menudagrade(grade), "excluir", "EXCLUIR LANÇAMENTO SELECIONADO",
                             QKeySequence(Qt::Key_Delete));
    connect(excluir, &QAction::triggered, this, &Tfpagavu::excluirClick);
    connect(gravar, &QPushButton::clicked, this, &Tfpagavu::BtnColor1Click);
    auto* f3 = new QShortcut(QKeySequence(Qt::Key_F3), this);
    connect(f3, &QShortcut::activated, this, &Tfpagavu::centrooriginal);
    closeOnDone(consulta);
    resize(760, 480);
}

void Tfpagavu::primeiraExibicao() {
    const ValoresAtuais& v = atual();
    const Dataset& f = dm2->funcionarios;
    if (f.isOpen() && !f.isEmpty()) {
        proprio_.codigo = f.hasField("funpcc") ? int(f.field("funpcc").asInteger()) : 0;
        proprio_.nome = f.hasField("centro") ? f.field("centro").asString() : QString();
        proprio_.conta = f.hasField("functa") ? f.field("functa").asString() : QString();
    }
    pavdia->setText(v.competenciaatual.toString("dd/MM/yyyy"));
    centrooriginal();
    consulta.setSql("select * from PAV where pavemp=:emp and pavmac=:mac and pavcod=:cod order by pavdia");
    consulta.setParam("emp", v.empresaatual);
    consulta.setParam("mac", v.competenciaatual);
    consulta.setParam("cod", funcionariodospagamentos());
    consulta.setKeyFields("pavemp,pavmac,pavcod,pavseq");
    consulta.setDisplayFormat("pavqtd", ",0.0000");
    consulta.setDisplayFormat("pavval", ",0.0000");
    consulta.setDisplayFormat("pavtot", ",0.00");
    if (abrirconsulta(consulta, "upagavu", this))
        grade->setDataset(&consulta);
}

void Tfpagavu::centrooriginal() {
    pcccod->setText(QString::number(proprio_.codigo));
    nomedocentro->setText(proprio_.nome);
    conta_ = proprio_.conta;
}

void Tfpagavu::nomedocentroButtonClick() {
    if (!escolhernapesquisa("ultimocentro", "upagavu", this)) return;
    TPesquisaZ& pesquisa = Pesquisa1();
    const int centro = int(pesquisa.Dados.field("pcccod").asInteger());
    pcccod->setText(QString::number(centro));
    nomedocentro->setText(pesquisa.Dados.field("pccnom").asString());
    conta_ = pesquisa.Dados.field("pcccta").asString();
    pavqtd->clear();
    pavval->clear();
    // The line already recorded for that day and centre comes back for editing.
    const QDate dia = datadigitada(pavdia);
    if (!dia.isValid()) return;
    const ValoresAtuais& v = atual();
    try {
        if (const auto linha =
                producaododia(dm->zco, v.empresaatual, v.competenciaatual, funcionariodospagamentos(), centro, dia)) {
            pavref->setText(linha->referente);
            pavqtd->setText(linha->quantidade.format(",0.0000"));
            pavval->setText(linha->unitario.format(",0.0000"));
        }
    } catch (const DatabaseError& e) {
        dm->zco.endRead();
        mostrarerro(e.message(), "upagavu", this);
    }
}

void Tfpagavu::BtnColor1Click() {
    const ValoresAtuais& v = atual();
    ProducaoAvulso p;
    p.dia = datadigitada(pavdia);
    p.quantidade = valordigitado(pavqtd);
    p.unitario = valordigitado(pavval);
    p.referente = pavref->text();
    if (!mostrarrecusas(recusasdaproducao(p)))
        return;
    std::optional<CentroDaProducao> c;
    try {
        c = centrodaproducao(dm->zco, v.planocentro, pcccod->text().trimmed().toInt(), proprio_);
    } catch (const std::exception& e) {
        mostrarerro(QString::fromUtf8(e.what()), "upagavu", this);
        return;
    }
    if (!c) {
        mensagem(v.titulosistema, "Centro de Custos Informado Não Localizado");
        centrooriginal();
        pcccod->setFocus();
        return;
    }
    p.centro = c->codigo;
    p.nomedocentro = c->nome;
    p.conta = c->conta;
    if (gravarnobanco(dm->zco, "upagavu", this, [&] {
            gravarproducao(dm->zco, v.empresaatual, v.competenciaatual, funcionariodospagamentos(), v.tipodecalculo, p);
        })) {
        consulta.refresh();
        atualizarlistas();
    }
    grade->setFocus();
}

void Tfpagavu::excluirClick() {
    if (!consulta.isOpen() || consulta.isEmpty())
        return;
    if (!confirmarpadraonao(atual().titulosistema, "Confirma Excluir o Lançamento Selecionado?"))
        return;
    const ValoresAtuais& v = atual();
    const int seq = int(consulta.field("pavseq").asInteger());
    if (gravarnobanco(dm->zco, "upagavu", this, [&] {
            excluirproducao(dm->zco, v.empresaatual, v.competenciaatual, funcionariodospagamentos(), v.tipodecalculo,
                            seq);
        })) {
        consulta.refresh();
        atualizarlistas();
    }
    grade->setFocus();
}
