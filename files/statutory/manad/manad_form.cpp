/*
 * Builds the screen with the options of the digital inspection file and proposes a period for
 * them. The constructor creates the fields, lays them out in one grid and adds the command that
 * switches establishment; primeiraExibicao then fills in the two months. No option is read back
 * here, and the generating button is created disabled.
 */
#include "files/statutory/manad/manad_form.h"

#include "frame/core/current_values.h"
#include "frame/fields/entry_fields.h"
#include "frame/forms/option_form.h"
#include "frame/pickers/establishment_picker.h"

#include <QAction>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

Tfarqdig* farqdig = nullptr;

Tfarqdig::Tfarqdig(QWidget* parent) : ModalForm("farqdig", "  ARQUIVO DIGITAL (FISCALIZAÇÃO)", parent) {
    setGlobal(farqdig);
    mesinicial = new CampoMes(this);
    mesinicial->setObjectName("mesinicial");
    mesfinal = new CampoMes(this);
    mesfinal->setObjectName("mesfinal");
    // Gives the three lists the same set-up. The items go in before the index, since an empty
    // combo box has no row to select.
    const auto lista = [this](const char* nome, const QStringList& itens, int padrao) {
        auto* c = new TQzComboBox(this);
        c->setObjectName(nome);
        c->addItems(itens);
        c->setCurrentIndex(padrao);
        return c;
    };
    agrupamento = lista("agrupamento", {"Empresa Selecionada", "Empresa Selecionada + Filiais"}, 0);
    // The only list that does not start on its first row: index 1 proposes "5º Dia Útil".
    diapadrao = lista("diapadrao", {"Final do Mês", "5º Dia Útil"}, 1);
    inserirdiretores = lista("inserirdiretores",
                             {"Não Inserir os Diretores  (Padrão do Arquivo)",
                              "Inserir os Diretores  (Excessão na Geração do Arquivo)"},
                             0);
    BtnColor1 = new QPushButton("&Gerar Arquivo", this);
    BtnColor1->setObjectName("BtnColor1");
    BtnColor1->setEnabled(false);
    StatusBar1 = new QStatusBar(this);
    auto* g = new QGridLayout;
    const QList<std::pair<QString, QWidget*>> campos = {{"Mês e Ano Inicial", mesinicial},
                                                        {"Mês e Ano Final", mesfinal},
                                                        {"Geração do Arquivo", agrupamento},
                                                        {"Data Pagamento", diapadrao},
                                                        {"Excessão na Geração   (Inserção de Diretores)", inserirdiretores}};
    // The position in `campos` is the grid row, so moving a pair in the list moves its label and
    // field together.
    for (int i = 0; i < campos.size(); ++i) {
        g->addWidget(new QLabel(campos[i].first, this), i, 0);
        g->addWidget(campos[i].second, i, 1);
    }
    auto* l = new QVBoxLayout(this);
    l->addLayout(g);
    l->addWidget(BtnColor1);
    l->addStretch();
    l->addWidget(StatusBar1);
    // F7 changes the establishment and leaves the options as they are.
    selecionarempresa = comandooutraempresa(this, new QMenu(this), [this] { mesinicial->setFocus(); });
    setHome(mesinicial);
    resize(560, 300);
}

Tfarqdig::~Tfarqdig() = default;

void Tfarqdig::primeiraExibicao() {
    // The proposal covers the whole year whatever the current month is: a competence of May 2024
    // gives January to December 2024.
    const int ano = atual().competenciaatual.year();
    mesinicial->setDate(QDate(ano, 1, 1));
    mesfinal->setDate(QDate(ano, 12, 31));
    mesinicial->setFocus();
}
