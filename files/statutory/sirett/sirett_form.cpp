/*
 * Lists the temporary-work contracts of one month in a grid and lets the user turn each one's
 * selection over. The list lives only while the grid is in use: focus entering the grid runs the
 * query with the month and option then chosen, and focus leaving it closes the dataset. So a
 * changed month or option takes effect on the next entry into the grid. The selection is written
 * to the database at once and the list is then read again, so no marks are held in the form.
 */
#include "files/statutory/sirett/sirett_form.h"

#include "files/statutory/sirett/sirett_reading.h"
#include "files/statutory/statutory_grids.h"
#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/data/data_grid.h"
#include "frame/data/database_errors.h"
#include "frame/fields/entry_fields.h"
#include "frame/find/dataset_locate.h"
#include "frame/forms/form_commands.h"
#include "frame/forms/option_form.h"
#include "frame/services/messages.h"

#include <QAction>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QVBoxLayout>

Tfarqsire* farqsire = nullptr;

namespace {
const QString unidade = "uarqsire";
}

Tfarqsire::Tfarqsire(QWidget* parent)
    : ModalForm("farqsire", "   TRABALHO TEMPORÁRIO  (ARQUIVO SIRETT)", parent), empresas(dm->zco), contratos(dm->zco) {
    setGlobal(farqsire);
    mesinformado = new CampoMes(this);
    mesinformado->setObjectName("mesinformado");
    opcao = new TQzComboBox(this);
    opcao->setObjectName("opcao");
    // The position of each item is the option code handed to the query: 0 lists by start date, 1
    // by the end of the extension.
    opcao->addItems({"CONTRATOS", "PRORROGAÇÕES"});
    auto* topo = new QGridLayout;
    topo->addWidget(new QLabel("Mês e Ano", this), 0, 0);
    topo->addWidget(mesinformado, 1, 0);
    topo->addWidget(new QLabel("Opção", this), 0, 1);
    topo->addWidget(opcao, 1, 1);
    topo->setColumnStretch(2, 1);
    RxDBGrid1 = new DataGrid(this);
    RxDBGrid1->setObjectName("RxDBGrid1");
    RxDBGrid1->setColumns({{"FUNNOM", "Nome", 360}, {"SIMNAO", "Opc", 50}});
    RxDBGrid1->setDataset(&contratos);
    auto* l = new QVBoxLayout(this);
    l->addLayout(topo);
    l->addWidget(RxDBGrid1, 1);

    QMenu* m = menudagrade(RxDBGrid1);
    gerararquivoxml = comandodagrade(RxDBGrid1, m, "gerararquivoxml", "GERAR ARQUIVO XML", Qt::Key_Insert);
    gerararquivoxml->setEnabled(false);
    connect(comandodagrade(RxDBGrid1, m, "selecionarfuncionario", "SELECIONAR FUNCIONÁRIO", Qt::Key_F2),
            &QAction::triggered, this, [this] { selecionarfuncionarioClick(); });
    comandolocalizar(m, {{RxDBGrid1, &contratos, {"funnom", "funmat"}}});
    // The grid's focus events reach eventFilter through this; nothing else in the class opens the
    // list.
    RxDBGrid1->installEventFilter(this);
    contratos.setKeyFields("dctseq");
    closeOnDone(contratos);
    closeOnDone(empresas);
    setEsc([this] { reject(); });
    resize(700, 520);
}

Tfarqsire::~Tfarqsire() = default;

void Tfarqsire::primeiraExibicao() {
    meseanodorelatorio = atual().competenciaatual;
    mesinformado->setDate(meseanodorelatorio);
    // Read after the month is set, through the same error-reporting wrapper as the other reads of
    // the form.
    lernobanco(dm->zco, unidade, this, [&] {
        empresas.setSql("select empnom, empcgc from emp where empcod=:emp");
        empresas.setParam("emp", atual().empresaatual);
        empresas.open();
    });
    mesinformado->setFocus();
}

void Tfarqsire::abrircontratos() {
    // An invalid month leaves the last valid one in force, which at first is the current
    // competence.
    if (mesinformado->date().isValid()) meseanodorelatorio = mesinformado->date();
    lernobanco(dm->zco, unidade, this, [&] {
        abrircontratosdosirett(contratos, atual().empresaatual, atual().planocentro, meseanodorelatorio,
                               opcao->currentIndex());
    });
}

void Tfarqsire::selecionarfuncionarioClick() {
    // Without a current row there is no dctcod and dctseq to identify the contract by.
    if (!contratos.isOpen() || contratos.isEmpty()) return;
    try {
        selecionarcontratosirett(dm->zco, atual().empresaatual, int(contratos.field("dctcod").asInteger()),
                                 int(contratos.field("dctseq").asInteger()));
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, this);
        // After a failed write the list is not read again, so the grid keeps the rows it had.
        return;
    }
    // The SIM/NÃO column is computed by the query from dctson, so only a new read shows the
    // change.
    lernobanco(dm->zco, unidade, this, [&] { contratos.refresh(); });
}

bool Tfarqsire::eventFilter(QObject* objeto, QEvent* evento) {
    // A return from a message or pop-up menu does not count as an entry, so the list and the
    // user's row survive it. The event is passed on in every case, so the grid still handles its
    // own focus.
    if (objeto == RxDBGrid1 && entradanagrade(evento)) abrircontratos();
    else if (objeto == RxDBGrid1 && evento->type() == QEvent::FocusOut && saidadocampo(evento)) contratos.close();
    return ModalForm::eventFilter(objeto, evento);
}
