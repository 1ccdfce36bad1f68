#include "registries/legaltables/monthly_indices_form.h"

#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/data/data_grid.h"
#include "frame/routines/keyboard_navigation.h"
#include "frame/services/messages.h"
#include "registries/legaltables/legal_table_fields.h"
#include "registries/legaltables/monthly_indices.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

Tfcadime* fcadime = nullptr;
Tfirfins* firfins = nullptr;

Tfcadime::Tfcadime(QWidget* parent)
    : ModalForm("fcadime", "CADASTRO DE ÍNDICES MENSAIS (" + mesdacompetencia(atual().competenciaatual) + ")",
                parent) {
    setGlobal(fcadime);
    setSave([this] { gravarClick(); });
    auto* l = new QGridLayout(this);
    salariominimo = campo(this, l, 0, 0, "salariominimo", "Salário \nMínimo do Mês");
    minimopis = campo(this, l, 0, 1, "minimopis", "Valor Mínimo\nGuia   de   Pis");
    indptr = campo(this, l, 0, 2, "indptr", "% Transp.\nAutonomo");
    indado = campo(this, l, 0, 3, "indado", "Dias de\nAux.Doença", new CampoInteiro(this));
    horastrabalhadas = new CampoInteiro(this);
    horastrabalhadas->setObjectName("horastrabalhadas");
    horastrabalhadas->hide();
    descanso = new CampoInteiro(this);
    descanso->setObjectName("descanso");
    descanso->hide();
    mensagem1 = new TCampos(this);
    mensagem1->setObjectName("mensagem1");
    mensagem2 = new TCampos(this);
    mensagem2->setObjectName("mensagem2");
    for (TCampos* m : {mensagem1, mensagem2})
        m->setMaxLength(40);
    l->addWidget(new QLabel("Mensagem Recibo de Pagamento (linha 1)", this), 2, 0, 1, 4);
    l->addWidget(mensagem1, 3, 0, 1, 4);
    l->addWidget(new QLabel("(linha 2)", this), 4, 0, 1, 4);
    l->addWidget(mensagem2, 5, 0, 1, 4);
    ind_mtt = new TQzComboBox(this);
    ind_mtt->setObjectName("ind_mtt");
    ind_mtt->addItems(
        {"NÃO IMPRIMIR FELICITAÇÃO PELO TEMPO DE TRABALHO", "IMPRIMIR FELICITAÇÃO PELO TEMPO DE TRABALHO"});
    ind_mda = new TQzComboBox(this);
    ind_mda->setObjectName("ind_mda");
    ind_mda->addItems(
        {"NÃO IMPRIMIR FELICITAÇÃO NO MÊS DE ANIVERSÁRIO", "IMPRIMIR FELICITAÇÃO NO MÊS DE ANIVERSÁRIO"});
    ind_mtt->setCurrentIndex(1);
    ind_mda->setCurrentIndex(1);
    l->addWidget(ind_mtt, 6, 0, 1, 4);
    l->addWidget(ind_mda, 7, 0, 1, 4);
    pgtoaq = campo(this, l, 8, 0, "pgtoaq", "Pagamento\nAd. Quinzenal", new CampoData(this));
    pgtosm = campo(this, l, 8, 1, "pgtosm", "Pagamento\nSalário Mensal", new CampoData(this));
    BitBtn1 = new QPushButton("[F4] Gravar", this);
    BitBtn1->setObjectName("BitBtn1");
    l->addWidget(BitBtn1, 9, 3);
    connect(BitBtn1, &QPushButton::clicked, this, &Tfcadime::gravarClick);
}

void Tfcadime::showEvent(QShowEvent* evento) {
    ModalForm::showEvent(evento);
    if (mostrado_ || !dm) return;
    mostrado_ = true;
    try {
        if (const auto i = lerindicesmensais(dm->zco, atual().competenciaatual)) {
            salariominimo->setValor(i->indsal);
            horas_ = i->indhmt;
            descanso_ = i->inddsr;
            horastrabalhadas->setValor(int(i->indhmt.truncated(0).units() / Money::kUnit));
            descanso->setValor(int(i->inddsr.truncated(0).units() / Money::kUnit));
            minimopis->setValor(i->indmip);
            indptr->setValor(i->indptr);
            indado->setValor(i->indado);
            mensagem1->setText(i->indmea);
            mensagem2->setText(i->indmeb);
            ind_mtt->setCurrentIndex(i->indmtt);
            ind_mda->setCurrentIndex(i->indmda);
            pgtoaq->setData(i->pgtoaq);
            pgtosm->setData(i->pgtosm);
        }
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), "ucadime", this);
    }
    salariominimo->setFocus();
}

void Tfcadime::gravarClick() {
    if (!dm) return;
    const QDate competencia = atual().competenciaatual;
    // A date typed that is no date stops the save on its field.
    for (CampoData* d : {pgtoaq, pgtosm})
        if (!d->data()) {
            mensagem(atual().titulosistema, "Data Inválida");
            d->setFocus();
            return;
        }
    IndicesMensais i;
    i.indmac = competencia;
    i.indsal = salariominimo->valor();
    i.indhmt = horas_;
    i.inddsr = descanso_;
    i.indmip = minimopis->valor();
    i.indptr = indptr->valor();
    i.indado = diasauxiliodoenca(indado->valor());
    i.indmea = mensagem1->text();
    i.indmeb = mensagem2->text();
    i.indmtt = ind_mtt->currentIndex();
    i.indmda = ind_mda->currentIndex();
    i.pgtoaq = *pgtoaq->data();
    i.pgtosm = *pgtosm->data();
    indado->setValor(i.indado);
    const QString titulo = atual().titulosistema;
    if (!mostrarrecusas(conferiradiantamento(i, competencia))) return;
    if (semadiantamento(i) && !confirmar(titulo, perguntasemadiantamento)) {
        focar(campoindices::adiantamento);
        return;
    }
    if (!mostrarrecusas(conferirpagamentomensal(i))) return;
    if (pagamentotardio(i, competencia) && !confirmarpadraonao(titulo, perguntapagamentotardio)) {
        focar(campoindices::pagamentomensal);
        return;
    }
    // A failed write keeps the form open, so that the typed values are not lost.
    if (!gravarnobanco(dm->zco, "ucadime", this, [&] { gravarindicesmensais(dm->zco, i); })) return;
    close();
}

// ---- tax-table view -----------------------------------------------------------------------------

Tfirfins::Tfirfins(QWidget* parent)
    : ModalForm("firfins",
                "TABELAS DE IMPOSTO DE RENDA E INSS (" + mesdacompetencia(atual().competenciaatual) + ")",
                parent, Keys::List) {
    setGlobal(firfins);
    resize(900, 560);
    auto* l = new QGridLayout(this);
    auto grade = [&](const QString& nome, const QString& titulo, const QList<GridColumn>& colunas, int linha,
                     int coluna) {
        auto* g = new DataGrid(this);
        g->setObjectName(nome);
        g->setColumns(colunas);
        l->addWidget(new QLabel(titulo, this), linha, coluna);
        l->addWidget(g, linha + 1, coluna);
        return g;
    };
    gradeirf = grade(
        "gradeirf", "Tabela de Imposto de Renda Salários",
        {{"IRFVIN", "De", 100}, {"IRFVAL", "Até", 100}, {"IRFPER", "Pctl", 60}, {"IRFDED", "Dedução", 90}}, 0,
        0);
    gradeinss = grade("gradeinss", "Tabela de Inss",
                      {{"INSVIN", "De", 100}, {"INSVAL", "Até", 100}, {"INSPER", "Pctl", 60}}, 0, 1);
    gradeirp = grade(
        "gradeirp", "Tabela de Imposto de Renda PLR",
        {{"IRPVIN", "De", 100}, {"IRPVAL", "Até", 100}, {"IRPPER", "Pctl", 60}, {"IRPDED", "Dedução", 90}}, 2,
        0);
    complementosirf = new QGroupBox(this);
    auto* gi = new QGridLayout(complementosirf);
    camposcomplementoirf(complementosirf, gi, minimoirf, dependenteirf, adicional);
    complementosirf->setEnabled(false);
    l->addWidget(complementosirf, 4, 0);
    complementosinss = new QGroupBox(this);
    auto* gs = new QGridLayout(complementosinss);
    camposcomplementoinss(complementosinss, gs, false, tetosalariofamilia, quotasalariofamilia,
                          teto2salariofamilia, quota2salariofamilia, minimoinss);
    complementosinss->setEnabled(false);
    l->addWidget(complementosinss, 2, 1, 3, 1);
    if (dm) {
        gradeirf->setDataset(&dm->irf);
        gradeinss->setDataset(&dm->inss);
        gradeirp->setDataset(&dm->irp);
    }
}

Tfirfins::~Tfirfins() {
    if (dm) {
        dm->irf.close();
        dm->inss.close();
    }
}

void Tfirfins::showEvent(QShowEvent* evento) {
    ModalForm::showEvent(evento);
    if (mostrado_ || !dm) return;
    mostrado_ = true;
    const QDate c = atual().competenciaatual;
    try {
        if (const auto i = lerindicesmensais(dm->zco, c)) {
            mostrarcomplementoirf(*i, minimoirf, dependenteirf, adicional);
            mostrarcomplementoinss(*i, tetosalariofamilia, quotasalariofamilia, teto2salariofamilia,
                                   quota2salariofamilia, minimoinss);
        }
        auto abrir = [&](Dataset& d, const QString& sql) {
            d.close();
            d.setSql(sql);
            d.setParam("meseano", c);
            d.open();
        };
        abrir(dm->irf, "select * from irf where irfmac=:meseano order by irffxa");
        abrir(dm->irp, "select * from irp where irpmac=:meseano order by irpfxa");
        abrir(dm->inss, "select * from ins where insmac=:meseano order by insfxa");
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), "uirfins", this);
    }
}

void Tfirfins::closeEvent(QCloseEvent* evento) {
    if (dm) {
        dm->irf.close();
        dm->inss.close();
    }
    ModalForm::closeEvent(evento);
}
