/*
 * Two dialogs that produce a service taker's invoice. Tffattom lists the takers and collects the
 * month and the kind of calculation; its F10 action turns these and the selected row into a
 * ChaveDaFatura and runs Tfdadosfa with it. Tfdadosfa loads the row stored under that key, or
 * defaults, and lets the user edit it. It then calculates, stores, and reads the row back to
 * render the demonstrative. Each database step reports success, and the flow stops at the first
 * one that fails. The key stays fixed while Tfdadosfa lives, whereas Tffattom builds it anew for
 * each emission.
 */
#include "reports/takers/taker_invoice_form.h"

#include "frame/app/main_data_module.h"
#include "frame/app/module_access.h"
#include "frame/core/current_values.h"
#include "frame/data/data_grid.h"
#include "frame/fields/entry_fields.h"
#include "frame/find/dataset_locate.h"
#include "frame/forms/form_commands.h"
#include "frame/pickers/establishment_picker.h"
#include "frame/report/report_preview.h"
#include "frame/services/messages.h"
#include "registries/auxiliary/costcentres/billed_items_form.h"

#include <QAction>
#include <QGridLayout>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

Tffattom* ffattom = nullptr;
Tfdadosfa* fdadosfa = nullptr;

namespace {
const char* const unidadehub = "ufattom";
const char* const unidadedados = "udadosfa";
} // namespace

Tffattom::Tffattom(QWidget* parent) : ModalForm("ffattom", "  FATURA TOMADORES", parent), barra(this), centro(dm->zco) {
    setGlobal(ffattom);
    auto* grade = new QGridLayout;
    barra.build(grade,
                {monthOption("mesinformado", "Mês e Ano"),
                 listOption("calculo", "Cálculo", {"CÁLCULO MENSAL", "ADTO. QUINZENAL", "1ª PARCELA 13º", "2ª PARCELA 13º"})},
                2);
    mesinformado = barra.widget<CampoMes>("mesinformado");
    calculo = barra.widget<TQzComboBox>("calculo");
    RxDBGrid1 = new DataGrid(this);
    RxDBGrid1->setColumns({{"PCCNOM", "Centro de Custos", 320}});
    RxDBGrid1->setDataset(&centro);
    auto* l = new QVBoxLayout(this);
    l->addLayout(grade);
    l->addWidget(RxDBGrid1, 1);
    QMenu* menu = menudagrade(RxDBGrid1);
    cadastro = comandodagrade(RxDBGrid1, menu, "cadastro", "ACESSO AO CADASTRO DE VERBAS", Qt::Key_F2);
    connect(cadastro, &QAction::triggered, this, &Tffattom::cadastroClick);
    emissao = comandodagrade(RxDBGrid1, menu, "emissao", "EMISSÃO DA FATURA", Qt::Key_F10);
    connect(emissao, &QAction::triggered, this, &Tffattom::emissaoClick);
    // The list takes its plan and level from atual() at the moment it is opened, so it has to be
    // reopened after the establishment changes or it could keep showing the previous one's takers.
    outraempresa = comandooutraempresa(RxDBGrid1, menu, [this] {
        abrircentros();
        mesinformado->setFocus();
    });
    localizar = comandolocalizar(menu, {{RxDBGrid1, &centro, {"pccnom"}}});
    // Esc closes the dialog only when voltarnasgrades returns true for the widget that has the
    // focus.
    setEsc([this] {
        if (voltarnasgrades(focusWidget(), mesinformado, {RxDBGrid1})) reject();
    });
    closeOnDone(centro);
    resize(520, 460);
}

Tffattom::~Tffattom() = default;

void Tffattom::primeiraExibicao() {
    mesinformado->setDate(atual().competenciaatual);
    abrircentros();
    mesinformado->setFocus();
}

void Tffattom::abrircentros() {
    centro.close();
    centro.setSql(sqlfatura::tomadores());
    centro.setParam("emp", atual().planocentro);
    centro.setParam("niv", atual().niveiscentro);
    abrirconsulta(centro, unidadehub, this);
}

// Needs centro open and on a row, because the taker's code is read from the current record;
// emissaoClick tests this first. A negative index of the combo is raised to 0, so it counts as
// CÁLCULO MENSAL.
ChaveDaFatura Tffattom::chave() const {
    const OptionValues v = barra.values();
    return {atual().empresaatual, int(centro.field("pcccod").asInteger()), v.month("mesinformado"),
            especiedafatura(std::max(0, v.index("calculo")))};
}

void Tffattom::cadastroClick() {
    if (!centro.isOpen() || centro.isEmpty()) return;
    // The static member carries the selected taker into the registry form. It goes back to 0 as
    // soon as abrirmodulo returns, so that a later opening from elsewhere does not inherit this
    // taker.
    Tfcadfto::tomadorinicial = int(centro.field("pcccod").asInteger());
    abrirmodulo(fcadfto, this);
    Tfcadfto::tomadorinicial = 0;
    centro.refresh();
}

void Tffattom::emissaoClick() {
    if (!centro.isOpen() || centro.isEmpty()) return;
    if (!mostrarrecusas(barra.check())) return;
    Tfdadosfa dados(chave(), centro.field("pccnom").asString().trimmed(), mesinformado->text(), this);
    dados.exec();
}

Tfdadosfa::Tfdadosfa(const ChaveDaFatura& chave, const QString& pccnom, const QString& mesextenso, QWidget* parent)
    : ModalForm("fdadosfa", "  DADOS PARA FATURA", parent), chave_(chave), pccnom_(pccnom), mesextenso_(mesextenso) {
    setGlobal(fdadosfa);
    setWindowTitle("  FATURAMENTO  (" + pccnom + ")");
    codigotomador = chave.tomador;
    especiefatura = chave.especie;
    // The preview takes the document over by move, so whoever calls mostrar must not use the
    // document afterwards.
    mostrar = [this](ReportDocument& d) {
        ReportPreview preview(std::move(d), this);
        preview.exec();
    };
    auto* grade = new QGridLayout;
    campos.build(grade, camposdafatura(), 4);
    gerar = new QPushButton("Gerar a &Fatura", this);
    connect(gerar, &QPushButton::clicked, this, &Tfdadosfa::gerarfatura);
    auto* l = new QVBoxLayout(this);
    l->addLayout(grade);
    l->addWidget(gerar, 0, Qt::AlignRight);
    // The advance and the payroll's discounts belong to the monthly invoice.
    for (const char* c : {"adiantamento", "descontovt", "descontorefeicao"})
        campo(c)->setEnabled(chave.especie == 1);
    // Esc works in two steps: from another field it returns to taxaadm, and from taxaadm it closes
    // the dialog.
    setEsc([this] {
        if (focusWidget() == campo("taxaadm"))
            reject();
        else
            campo("taxaadm")->setFocus();
    });
}

Tfdadosfa::~Tfdadosfa() = default;

void Tfdadosfa::primeiraExibicao() {
    carregar();
    campo("taxaadm")->setFocus();
}

void Tfdadosfa::carregar() {
    lernobanco(dm->zco, unidadedados, this, [&] {
        Dataset q(dm->zco);
        q.setSql(sqlfatura::fatura());
        q.setParam("emp", chave_.empresa);
        q.setParam("tom", chave_.tomador);
        q.setParam("mac", chave_.mes);
        q.setParam("esp", chave_.especie);
        q.open();
        if (!q.isEmpty()) {
            campos.load(q);
        } else {
            // No row exists for this key yet. The fields are emptied first, then two of them start
            // at "1" and the name comes from descricaoanterior.
            campos.clear();
            campos.setText("pctladministrativo", "1");
            campos.setText("semvalores", "1");
            campos.setText("nome", descricaoanterior(dm->zco, chave_));
        }
        // The monthly invoice's advance is the month's, replacing what was stored, with the fee on it.
        if (chave_.especie == 1) {
            // The fee is read back from the fields, so this has to come after the load or the
            // defaults above; read earlier, it would not be the fee of this invoice.
            const Money taxa = campos.values(camposdafatura()).amount("taxaadm");
            campos.setText("adiantamento", adiantamentodafatura(dm->zco, chave_, taxa).format(",0.00"));
        }
    });
}

// The typed values are captured once in v, and the same copy is validated, used for the
// calculation and stored. Typing is checked before recusadafatura, which therefore only sees
// values that passed checkTyped.
void Tfdadosfa::gerarfatura() {
    const RecordValues v = campos.values(camposdafatura());
    if (!mostrarrecusas(checkTyped(camposdafatura(), v))) return;
    const QString recusa = recusadafatura(v);
    if (!recusa.isEmpty()) {
        mensagem(atual().titulosistema, recusa);
        campo("taxaadm")->setFocus();
        return;
    }
    // Declared outside the lambda because the result is needed twice later: to store the invoice
    // and to build its lines. The three option fields count as on only when their value is exactly
    // 1.
    CalculoDaFatura calculo;
    if (!lernobanco(dm->zco, unidadedados, this, [&] {
            calculo = calcularfatura(dm->zco, chave_, v.integer("descontovt") == 1, v.integer("descontorefeicao") == 1,
                                     v.integer("qtdeproduzida") == 1);
        }))
        return;
    // A failed store shows the error window and no demonstrative: the row the database still holds is
    // not the invoice asked for.
    if (!gravarnobanco(dm->zco, unidadedados, this, [&] { gravarfatura(dm->zco, chave_, v, calculo); })) return;
    // The lines combine the items calculated above with the row as the database now holds it. The
    // dataset lives only inside the lambda, so lines and rendering are finished there, and only
    // the document leaves it.
    ReportDocument documento;
    if (!lernobanco(dm->zco, unidadedados, this, [&] {
            Dataset q(dm->zco);
            q.setSql(sqlfatura::fatura());
            q.setParam("emp", chave_.empresa);
            q.setParam("tom", chave_.tomador);
            q.setParam("mac", chave_.mes);
            q.setParam("esp", chave_.especie);
            q.open();
            auto layout = layoutdafatura(chave_.especie, mesextenso_, pccnom_, chave_.mes, &dm->zco);
            layout->linhas = linhasdafatura(calculo.itens, q);
            documento = renderReport(*layout);
            documento.title = layout->title();
        }))
        return;
    // An empty std::function would throw when called, hence the test.
    if (mostrar) mostrar(documento);
    campo("taxaadm")->setFocus();
}
