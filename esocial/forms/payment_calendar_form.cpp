/*
 * Edits the payment calendar of the current employer through a few fields above a grid of the
 * stored rows. Data moves both ways: sugerirdata proposes a date from month, kind and option,
 * gravar writes the fields for one or all employers and reopens the list, and copiarlinha brings
 * the selected row back into the fields. Focus decides which of these runs, and ultimasugestao_
 * remembers the last proposed date, so that a date from the user or from a stored row is not
 * replaced merely by entering the date field.
 */
#include "esocial/forms/payment_calendar_form.h"

#include "esocial/forms/esocial_settings_form.h"
#include "esocial/forms/payment_calendar.h"
#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/data/data_grid.h"
#include "frame/fields/typed_fields.h"
#include "frame/forms/form_commands.h"
#include "frame/forms/option_form.h"
#include "frame/forms/record_form.h"
#include "frame/routines/text_routines.h"
#include "frame/services/messages.h"

#include <QAbstractButton>
#include <QEvent>
#include <QGridLayout>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

Tfcalendario* fcalendario = nullptr;

namespace {
const char* const unidade = "ucalendario";
}

Tfcalendario::Tfcalendario(QWidget* parent)
    : ModalForm("fcalendario", "   CALENDÁRIO DE PAGAMENTOS", parent), calend(dm->zco) {
    setGlobal(fcalendario);
    mesinformado = new CampoMes(this);
    mesinformado->setObjectName("mesinformado");
    calculo = new GrupoRadioESocial("calculo", "Cálculo", calculosdocalendario(), 0, this);
    opcao = new GrupoRadioESocial("opcao", "Opção", opcoesdocalendario(), 1, this);
    datapag = new CampoData(this);
    datapag->setObjectName("datapag");
    datapag->setTituloCalendario("Selecione a Data");
    botao1 = new QPushButton("&Gravar os Dados Para o Empregador Selecionado", this);
    botao1->setObjectName("botao1");
    botao2 = new QPushButton("G&ravar os Dados Para Todos os Empregadores", this);
    botao2->setObjectName("botao2");
    grid1 = new DataGrid(this);
    grid1->setObjectName("grid1");
    grid1->setColumns(
        {{"NMESEANO", "Mês e Ano", 130}, {"NCALCULO", "Cálculo", 190}, {"DATAPAG", "Pagamento", 90}});
    grid1->setDataset(&calend);

    auto* campos = new QGridLayout;
    colocarcomlegenda(campos, 0, 0, "Mês e Ano", mesinformado);
    colocarcomlegenda(campos, 0, 1, "Data do Pagamento", datapag);
    campos->addWidget(calculo, 2, 0);
    campos->addWidget(opcao, 2, 1);
    campos->addWidget(botao1, 3, 0, 1, 2);
    campos->addWidget(botao2, 4, 0, 1, 2);
    auto* l = new QVBoxLayout(this);
    l->addLayout(campos);
    l->addWidget(grid1, 1);

    QMenu* menu = menudagrade(grid1);
    inserirparatodos = comandodagrade(grid1, menu, "inserirparatodos",
                                      "INSERIR OS DADOS SELECIONADOS PARA TODOS OS EMPREGADORES",
                                      QKeySequence(Qt::CTRL | Qt::Key_Insert));
    connect(inserirparatodos, &QAction::triggered, this, &Tfcalendario::inserirselecionadosparatodos);
    connect(botao1, &QPushButton::clicked, this, [this] { gravar(false); });
    connect(botao2, &QPushButton::clicked, this, [this] { gravar(true); });
    // A click on a kind or an option asks for a new date outright, so it replaces even a typed
    // one.
    for (GrupoRadioESocial* g : {calculo, opcao})
        for (QAbstractButton* b : g->botoes())
            connect(b, &QAbstractButton::clicked, this, [this] { sugerirdata(true); });
    // The current row can also change when the list is opened or refreshed. Without the focus test
    // that would overwrite the fields while they are being filled.
    connect(&calend, &Dataset::currentRowChanged, this, [this] {
        if (grid1->hasFocus()) copiarlinha();
    });
    connect(grid1, &QAbstractItemView::doubleClicked, this, [this] { copiarlinha(); });
    // The fields in the order they are filled: month, kind, option, date, then the buttons and the grid.
    QWidget* anterior = mesinformado;
    // setTabOrder links two widgets at a time, so every widget is chained to the one before it,
    // radio buttons included.
    for (GrupoRadioESocial* g : {calculo, opcao})
        for (QAbstractButton* b : g->botoes()) {
            setTabOrder(anterior, b);
            anterior = b;
        }
    for (QWidget* w : std::initializer_list<QWidget*>{datapag, botao1, botao2, grid1}) {
        setTabOrder(anterior, w);
        anterior = w;
    }
    // The filter sees the focus entering these two widgets: the date field then gets a suggestion
    // and the grid copies its row.
    datapag->installEventFilter(this);
    grid1->installEventFilter(this);
    setHome(grid1);
    // F4 saves for the current employer, except from the grid.
    setSave([this] {
        if (!grid1->hasFocus()) gravar(false);
    });
    closeOnDone(calend);
    resize(560, 520);
}

Tfcalendario::~Tfcalendario() {
    calend.close();
}

// The month is set before the list is opened, and the focus goes to the month field last, so
// filling starts there and not in the grid.
void Tfcalendario::primeiraExibicao() {
    mesinformado->setDate(atual().competenciaatual);
    abrir();
    mesinformado->setFocus();
}

// The employer is bound at the first opening; later calls just refresh that same statement. A
// database error is shown here and does not reach the caller.
void Tfcalendario::abrir() {
    try {
        if (calend.isOpen())
            calend.refresh();
        else
            abrircalendario(calend, atual().empregadoratual);
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, this);
    }
}

// With sempre false the date is replaced only if the field holds an invalid date or still holds
// the last suggestion. Example with option 1: March 2024 suggests 5 April; after changing the
// month to April, entering the field gives 3 May, since 5 May is a Sunday. Had 10 April been
// typed, it would stay. The 13th-salary kinds leave the field untouched.
void Tfcalendario::sugerirdata(bool sempre) {
    const std::optional<QDate> sugestao =
        datasugerida(calculo->itemIndex(), opcao->itemIndex(), mesinformado->date());
    if (!sugestao) return;
    const std::optional<QDate> naocampo = datapag->data();
    const bool livre = naocampo.has_value() && (!naocampo->isValid() || *naocampo == ultimasugestao_);
    if (!sempre && !livre) return;
    datapag->setData(*sugestao);
    ultimasugestao_ = *sugestao;
}

void Tfcalendario::copiarlinha() {
    if (!calend.isOpen() || calend.isEmpty()) return;
    mesinformado->setDate(calend.field("meseano").asDate());
    calculo->setItemIndex(int(calend.field("calculo").asInteger()));
    datapag->setData(calend.field("datapag").asDate());
    // A stored date is not a suggestion. With the memory cleared, entering the date field later
    // keeps the copied date.
    ultimasugestao_ = QDate();
}

// Returns true only after the write succeeded. A missing date, an invalid month, a refused
// confirmation or a failed write ends it early, and apart from the refusal the focus goes to the
// field to correct.
bool Tfcalendario::gravar(bool todos) {
    const QString titulo = atual().titulosistema;
    const std::optional<QDate> dia = datapag->data();
    if (limpardocumento(datapag->text()).isEmpty() || !dia || !dia->isValid()) {
        mensagem(titulo, "É Necessário Informar a Data do Pagamento");
        datapag->setFocus();
        return false;
    }
    const QDate mes = mesinformado->date();
    if (!mes.isValid()) {
        mensagem(titulo, "Informe o Mês e Ano Corretamente");
        mesinformado->setFocus();
        return false;
    }
    if (!confirmar(titulo, "Confirma Atualizar os Dados Informados?")) return false;
    // Month, kind and day are held in locals before the write, because reopening the list with the
    // grid focused can copy another row over the fields, and locate below still needs the saved
    // values.
    const int tipo = calculo->itemIndex();
    // The employers are read and their rows written in one gravarnobanco call, which supplies the
    // transaction that gravarcalendario expects.
    const bool gravou = gravarnobanco(dm->zco, unidade, this, [&] {
        gravarcalendario(dm->zco, empregadoresdocalendario(dm->zco, todos, atual().empregadoratual), mes,
                         tipo, *dia);
    });
    if (!gravou) {
        mesinformado->setFocus();
        return false;
    }
    abrir();
    // The key uses the first day of the month, as the row was stored. Focusing the grid afterwards
    // makes the event filter copy the located row into the fields.
    calend.locate("meseano,calculo", {QDate(mes.year(), mes.month(), 1), tipo});
    grid1->setFocus();
    return true;
}

// gravar takes its values from the fields, not from the grid, so the selected row has to be copied
// first. Its checks and its confirmation still apply.
void Tfcalendario::inserirselecionadosparatodos() {
    if (!calend.isOpen() || calend.isEmpty()) {
        mensagem(atual().titulosistema,
                 "É Necessário Cadastrar Competência, Cálculo e Data de Pagamento Para Exportar");
        return;
    }
    copiarlinha();
    gravar(true);
}

// The focus change is acted on but not consumed here: the event goes on to the base class, whose
// answer is returned.
bool Tfcalendario::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::FocusIn) {
        if (objeto == datapag)
            sugerirdata(false);
        else if (objeto == grid1)
            copiarlinha();
    }
    return ModalForm::eventFilter(objeto, evento);
}
