/*
 * Runs the INSS guide dialog, where a bar of options chooses a computed output and a second group
 * holds a guide typed by hand. Computed guides go from opcoes through guiasdagps or
 * guiasdomesticas to linhasdagps and Tffrtgps; the manual one fills a single GuiaGps from its
 * boxes and takes the same last steps. mesdaguia is the month that the computed output and the due
 * date share, and it is refreshed from the field before it is used. The manual group is filled by
 * the event filter when the focus enters it, not when the option is chosen.
 */
#include "reports/payslips/guides/gps_form.h"

#include "frame/app/main_data_module.h"
#include "frame/app/module_access.h"
#include "frame/core/current_values.h"
#include "frame/data/database_errors.h"
#include "frame/data/dataset.h"
#include "frame/fields/entry_fields.h"
#include "frame/fields/typed_fields.h"
#include "frame/pickers/establishment_picker.h"
#include "frame/report/report_preview.h"
#include "frame/routines/date_routines.h"
#include "frame/services/messages.h"
#include "reports/payroll/synthetic/payroll_summary.h"
#include "reports/payroll/synthetic/summary_preview.h"
#include "reports/payslips/guides/darf_guide.h"
#include "reports/payslips/guides/gps_listing.h"

#include <QAction>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

Tfrelgps* frelgps = nullptr;

namespace {
const char* const unidade = "urelgps";

// Climbs the parent chain, so a widget nested at any depth counts as inside, and so does the group
// itself. An object that is not a widget, or a null one, gives false.
bool dentrode(QObject* objeto, QWidget* grupo) {
    for (auto* w = qobject_cast<QWidget*>(objeto); w; w = w->parentWidget())
        if (w == grupo) return true;
    return false;
}
} // namespace

// The widgets are built first, then fetched by their keys, and the signals are connected last, so
// that the initial values set here do not reach slots that use fields still null.
Tfrelgps::Tfrelgps(QWidget* parent) : ModalForm("frelgps", "  GUIA DE INSS", parent), barra(this) {
    setGlobal(frelgps);
    auto* dados = new QGroupBox("   Gps - Folha de Pagamento   ", this);
    dados->setObjectName("dadosparagps");
    auto* opcoesl = new QGridLayout(dados);
    // The keys given here are the ones that widget(), opcoes and opcaomudou use, so they must stay
    // in step. nivel starts without items because they depend on the current establishment;
    // carregarniveis supplies them. The rule of nftomadores tests for 0 or less, since an empty
    // list has index -1 and must count as the first level.
    barra.build(opcoesl,
                {monthOption("mesinformado", "Mês e Ano Para a Guia").notKept(),
                 listOption("opcao", "Impressão", {"G.P.S.", "CONFERÊNCIA GPS", "GUIA MANUAL"}).notKept(),
                 listOption("impressao", "Opção", {"ANALÍTICO", "SINTÉTICO"})
                     .notKept()
                     .onlyWhen([](const OptionValues& o) { return o.index("opcao") == 1; }),
                 listOption("selecao", "Seleção", {"FUNCIONÁRIOS", "DOMÉSTICOS"}).notKept(),
                 listOption("calculo", "Cálculo", {"CÁLCULO MENSAL", "2ª PARCELA 13º SALÁRIO"}).notKept(),
                 listOption("vcentro", "Centro de Custos", {"NORMAL", "OBRA PRÓPRIA"}).notKept(),
                 listOption("nivel", "Nível", {})
                     .notKept()
                     .onlyWhen([](const OptionValues& o) { return o.index("vcentro") == 0 && o.index("selecao") == 0; }),
                 listOption("nftomadores", "NF Tomadores", {"SEM RETENÇÃO NF", "COM RETENÇÃO NF"})
                     .notKept()
                     .onlyWhen([](const OptionValues& o) { return o.index("nivel") <= 0; }),
                 amountOption("vjuromulta", "Valor At. Mon.\nMulta e Juros").notKept(),
                 listOption("opcaodegps", "Guia Para Cálculo", {"MENSAL", "MENSAL + COMPLEMENTAR", "SOMENTE COMPLEMENTAR"})
                     .notKept(),
                 dateOption("vctogps", "Vencimento").notKept()},
                6);
    mesinformado = barra.widget<CampoMes>("mesinformado");
    opcao = barra.widget<TQzComboBox>("opcao");
    impressao = barra.widget<TQzComboBox>("impressao");
    selecao = barra.widget<TQzComboBox>("selecao");
    calculo = barra.widget<TQzComboBox>("calculo");
    vcentro = barra.widget<TQzComboBox>("vcentro");
    nivel = barra.widget<TQzComboBox>("nivel");
    nftomadores = barra.widget<TQzComboBox>("nftomadores");
    vjuromulta = barra.widget<CampoValor>("vjuromulta");
    opcaodegps = barra.widget<TQzComboBox>("opcaodegps");
    vctogps = barra.widget<CampoData>("vctogps");
    if (auto* l = findChild<QLabel*>("lbl_vctogps")) l->setStyleSheet("color: red; font-weight: bold;");
    // The due date starts empty and stays so until mesmudou proposes one, on leaving the month or
    // on changing the calculation.
    vctogps->setData(QDate());
    BtnColor1 = new QPushButton("&Imprimir ", dados);
    BtnColor1->setObjectName("BtnColor1");
    opcoesl->addWidget(BtnColor1, opcoesl->rowCount(), 5);
    // The filter is needed on the options too: focus arriving at one of them clears nomanual_, and
    // focus leaving opcao leads into the manual group.
    for (const OptionField& o : barra.fields())
        barra.widget(o.key)->installEventFilter(this);

    gpsmanual = new QGroupBox("   Gps - Manual   ", this);
    gpsmanual->setObjectName("gpsmanual");
    auto* ml = new QGridLayout(gpsmanual);
    auto* aviso = new QLabel("ATENÇÃO - TODOS OS DADOS DA GUIA MANUAL SÃO DE RESPONSABILIDADE DO USUÁRIO - PREENCHA "
                             "DE ACÔRDO COM SEU OBJETIVO\nALGUNS DADOS INSERIDOS INICIALMENTE SERVEM APENAS PARA "
                             "AUXILIAR NA MONTAGEM E PODEM SER ALTERADOS",
                             gpsmanual);
    aviso->setStyleSheet("color: red;");
    ml->addWidget(aviso, 0, 0, 1, 4);
    manual_.build(ml,
                  {textField("nomedaempresa", "Nome/Razão Social", 65), textField("fonedaempresa", "DDD / Fone", 65),
                   textField("enderecodaempresa", "Endereço,  Nº ", 65),
                   textField("cepdaempresa", "Cep  - Cidade/UF", 65),
                   integerField("codigodagps", "3 - Código de Pagamento", 4),
                   textField("competencia", "4 - Competência (99/9999)", 7),
                   textField("vcnpjm", "5 - CNPJ / CEI da Empresa", 18), amountField("valordoinss", "6 - Valor do Inss"),
                   textField("codigosete", "7 - ", 20), amountField("valorsete", "Valor"),
                   textField("codigooito", "8 - ", 20), amountField("valoroito", "Valor"),
                   amountField("valornove", "9 - Valor Outras Entidades"), amountField("valordez", "10 - Atm/Multa e Juros"),
                   amountField("valortotal", "Total a Recolher"), textField("obs1", "Obs", 80), textField("obs2", "", 80)},
                  4);
    const auto t = [&](const char* n) { return manual_.widget<TCampos>(n); };
    const auto v = [&](const char* n) { return manual_.widget<CampoValor>(n); };
    nomedaempresa = t("nomedaempresa");
    fonedaempresa = t("fonedaempresa");
    enderecodaempresa = t("enderecodaempresa");
    cepdaempresa = t("cepdaempresa");
    competencia = t("competencia");
    vcnpjm = t("vcnpjm");
    codigosete = t("codigosete");
    codigooito = t("codigooito");
    obs1 = t("obs1");
    obs2 = t("obs2");
    codigodagps = manual_.widget<CampoInteiro>("codigodagps");
    valordoinss = v("valordoinss");
    valorsete = v("valorsete");
    valoroito = v("valoroito");
    valornove = v("valornove");
    valordez = v("valordez");
    valortotal = v("valortotal");
    // The total is the sum kept by somarmanual, so it is not open to typing.
    valortotal->setReadOnly(true);
    imprimirmanual = new QPushButton("Imprimir Gps\nManual", gpsmanual);
    imprimirmanual->setObjectName("imprimirmanual");
    ml->addWidget(imprimirmanual, ml->rowCount(), 3);
    // Runs after the boxes and the button exist, because findChildren returns just the children
    // present at this moment; a widget added later would not report its focus.
    for (QWidget* w : gpsmanual->findChildren<QWidget*>())
        w->installEventFilter(this);
    // opcaomudou opens the group when the third output is chosen.
    gpsmanual->setEnabled(false);

    auto* l = new QVBoxLayout(this);
    l->addWidget(dados);
    l->addWidget(gpsmanual);

    connect(&barra, &OptionForm::changed, this, &Tfrelgps::opcaomudou);
    connect(mesinformado, &QLineEdit::editingFinished, this, &Tfrelgps::mesmudou);
    connect(BtnColor1, &QPushButton::clicked, this, &Tfrelgps::imprimir);
    connect(imprimirmanual, &QPushButton::clicked, this,
            [this] { previsualizardocumento(this, unidade, [&] { return documentomanual(); }); });
    // valortotal is left out on purpose: somarmanual writes to it, and its own change must not
    // start another sum.
    for (CampoValor* c : {valordoinss, valorsete, valoroito, valornove, valordez})
        connect(c, &QLineEdit::textChanged, this, [this] { somarmanual(); });
    selecionarempresa = new QAction("SELECIONAR OUTRA EMPRESA", this);
    selecionarempresa->setObjectName("selecionarempresa");
    selecionarempresa->setShortcut(Qt::Key_F7);
    selecionarempresa->setShortcutContext(Qt::WindowShortcut);
    addAction(selecionarempresa);
    connect(selecionarempresa, &QAction::triggered, this, &Tfrelgps::outraempresa);
    setHome(mesinformado);
    resize(980, 640);
}

Tfrelgps::~Tfrelgps() = default;

// The level names come from the current plan of cost centres, so this runs again after a change of
// establishment. The rules are applied afterwards because the one of nftomadores reads the index
// of nivel, which new items may have moved.
void Tfrelgps::carregarniveis() {
    lernobanco(dm->zco, unidade, this,
               [&] { barra.setItems("nivel", niveisdoresumo(dm->zco, atual().planocentro)); });
    barra.applyRules();
}

// Takes the month from the current values and brings it to its first day, the form in which the
// queries compare it.
void Tfrelgps::primeiraExibicao() {
    mesdaguia = primeirodiadomes(atual().competenciaatual);
    mesinformado->setDate(mesdaguia);
    competencia->setText(mesdaguia.toString("MM/yyyy"));
    carregarniveis();
    mesinformado->setFocus();
}

// An unreadable month changes nothing, so mesdaguia keeps its last valid value. Otherwise the
// proposed due date replaces whatever vctogps holds, a date typed by the user included; it depends
// on the calculation as well as on the month.
void Tfrelgps::mesmudou() {
    const QDate m = mesinformado->date();
    if (!m.isValid()) return;
    mesdaguia = primeirodiadomes(m);
    competencia->setText(mesdaguia.toString("MM/yyyy"));
    lernobanco(dm->zco, unidade, this,
               [&] { vctogps->setData(vencimentodagps(dm->zco, mesdaguia, calculo->currentIndex() == 1)); });
}

void Tfrelgps::opcaomudou(const QString& chave) {
    // The indexes set below would otherwise come back here through the bar's changed signal. The
    // blocker silences the bar until the method returns.
    const QSignalBlocker b(&barra);
    if (chave == "selecao") {
        if (selecao->currentIndex() == 0) {
            calculo->setCurrentIndex(0);
        } else {
            // documentodaimpressao tests opcao before selecao, so a listing left chosen here would
            // win over the domestic guides.
            opcao->setCurrentIndex(0);
            vcentro->setCurrentIndex(0);
        }
    }
    // The second instalment of the 13th salary is due in December, so the due date has to be
    // proposed anew.
    if (chave == "calculo") mesmudou();
    // guiasdagps reads nftomadores for the single guide alone; a deeper level puts it back to its
    // first item.
    if (chave == "nivel" && nivel->currentIndex() > 0) nftomadores->setCurrentIndex(0);
    gpsmanual->setEnabled(opcao->currentIndex() == 2);
    // Comes last so that the rules see the indexes forced above.
    barra.applyRules(chave);
}

// The month comes from mesdaguia and not from the field, so a caller has to refresh mesdaguia
// first. A nivel without selection, index -1, becomes 0, the single guide. The due date travels as
// the text shown, so an empty one prints empty.
OpcoesDaGps Tfrelgps::opcoes() const {
    OpcoesDaGps o;
    o.opcao = opcao->currentIndex();
    o.impressao = impressao->currentIndex();
    o.selecao = selecao->currentIndex();
    o.calculo = calculo->currentIndex();
    o.vcentro = vcentro->currentIndex();
    o.nivel = std::max(0, nivel->currentIndex());
    o.nftomadores = nftomadores->currentIndex();
    o.opcaodegps = opcaodegps->currentIndex();
    o.mes = mesdaguia;
    o.vencimento = vctogps->text();
    o.juromulta = vjuromulta->valor();
    return o;
}

ReportDocument Tfrelgps::documentodaimpressao() {
    // Reads the field again instead of relying on mesmudou having run; an invalid month falls back
    // to the last valid one.
    if (mesinformado->date().isValid()) mesdaguia = primeirodiadomes(mesinformado->date());
    const OpcoesDaGps o = opcoes();
    const ValoresAtuais& a = atual();
    // The listing has a document of its own and returns before any guide is computed.
    if (o.opcao == 1) return documentodalistagem(dm->zco, a.empresaatual, a.planocentro, a.niveiscentro, o);
    QList<GuiaGps> guias;
    if (o.selecao == 1) {
        // guiasdomesticas would return an empty list for these months too; the test is repeated
        // here so that the user is told why nothing prints.
        if (domesticonodae(o.mes)) {
            mensagem(a.titulosistema, "Doméstico a Partir de 10/2015: Recolher Pelo DAE do eSocial");
            return {};
        }
        guias = guiasdomesticas(dm->zco, a.empresaatual, o);
    } else {
        guias = guiasdagps(dm->zco, a.empresaatual, a.planocentro, a.niveiscentro, o);
    }
    // An empty document has no pages, which imprimir takes as nothing to preview.
    if (guias.isEmpty()) return {};
    Tffrtgps guia(linhasdagps(guias));
    return renderReport(guia);
}

void Tfrelgps::imprimir() {
    if (mesinformado->date().isValid()) mesdaguia = primeirodiadomes(mesinformado->date());
    // The question is for the computed guide split by a level of cost centres; neither the single
    // guide, nor own works, nor the listing asks it. Refusing leaves before anything is read.
    if (opcao->currentIndex() == 0 && vcentro->currentIndex() == 0 && nivel->currentIndex() > 0 &&
        !confirmar(atual().titulosistema, "Caso Exista Retenção ou Compensação Não Será Abatida.\n\n" +
                                              QString(28, ' ') +
                                              "Atenção\n\nEste Abatimento Só Será Feito na Guia Única. (Nível 001)"
                                              "\n\nDeseja Continuar Assim Mesmo?"))
        return;
    if (opcao->currentIndex() == 2) {
        // The focus change itself reaches eventFilter, which fills the boxes through
        // entrarnomanual when the group was not already in use.
        nomedaempresa->setFocus();
        return;
    }
    try {
        ReportDocument d = documentodaimpressao();
        // The read ends as soon as the document is complete, so it is not held open while the
        // modal preview waits for the user.
        dm->zco.endRead();
        if (d.pageCount() > 0) {
            ReportPreview preview(std::move(d), this);
            preview.exec();
        }
    } catch (const DatabaseError& e) {
        dm->zco.endRead();
        mostrarerro(e.message(), unidade, this);
    }
    mesinformado->setFocus();
}

// The establishment's data are a starting point that the user may overwrite. The clearing at the
// end stands outside the try, so amounts and free texts are emptied even when the read fails and
// the boxes above keep their former contents.
void Tfrelgps::entrarnomanual() {
    try {
        Dataset e(dm->zco);
        e.setSql("select empnom, empddd, empfon, empend, empnum, empcep, empcid, empnuf, empcpg, empcgm from emp "
                 "where empcod=:emp ");
        e.setParam("emp", atual().empresaatual);
        e.open();
        const auto t = [&](const char* c) { return e.field(c).asString(); };
        nomedaempresa->setText(t("empnom"));
        fonedaempresa->setText("FONE: (" + t("empddd") + ") " + t("empfon"));
        enderecodaempresa->setText(t("empend").trimmed() + ", " + t("empnum"));
        const QString cep = t("empcep");
        cepdaempresa->setText("CEP: " + cep.mid(0, 2) + "." + cep.mid(2, 3) + "-" + cep.mid(5, 3) + "   " +
                              t("empcid").trimmed() + "/" + t("empnuf"));
        codigodagps->setValor(int(e.field("empcpg").asInteger()));
        vcnpjm->setText(t("empcgm"));
        dm->zco.endRead();
    } catch (const DatabaseError& e) {
        dm->zco.endRead();
        mostrarerro(e.message(), unidade, this);
    }
    // Prefers the month in the field but does not store it in mesdaguia; that is left to mesmudou
    // and to the printing.
    const QDate m = mesinformado->date().isValid() ? mesinformado->date() : mesdaguia;
    competencia->setText(m.toString("MM/yyyy"));
    for (CampoValor* c : {valordoinss, valorsete, valoroito, valornove, valordez, valortotal})
        c->setValor(Money());
    for (TCampos* c : {codigosete, codigooito, obs1, obs2})
        c->clear();
}

// Adds the five boxes afresh on each change, so correcting one leaves nothing of its former value:
// 100, 20, 0, 30 and 5 give 155, and changing the 20 to 10 gives 145.
void Tfrelgps::somarmanual() {
    valortotal->setValor(valordoinss->valor() + valorsete->valor() + valoroito->valor() + valornove->valor() +
                         valordez->valor());
}

// Takes the boxes as they stand, without touching the database. The payment code is filled with
// zeros to four digits, so 210 prints as 0210. The titles of boxes 7 and 8 are the typed code
// after the box number.
ReportDocument Tfrelgps::documentomanual() const {
    GuiaGps g;
    g.caixa1 = {nomedaempresa->text(), fonedaempresa->text(), enderecodaempresa->text(), cepdaempresa->text()};
    g.vencimento = vctogps->text();
    g.codigo = QString::number(codigodagps->valor()).rightJustified(4, '0');
    g.competencia = competencia->text();
    g.identificador = vcnpjm->text();
    g.inss = valordoinss->valor();
    g.caixa7 = " 7 - " + codigosete->text();
    g.caixa8 = " 8 - " + codigooito->text();
    g.valor7 = valorsete->valor();
    g.valor8 = valoroito->valor();
    g.terceiros = valornove->valor();
    g.juromulta = valordez->valor();
    g.total = valortotal->valor();
    g.obs1 = obs1->text();
    g.obs2 = obs2->text();
    auto linhas = linhasdagps({g});
    // Box 6 of the manual guide prints empty when zero, as every amount the user types.
    auto t = std::make_shared<TableSource>(linhas->columns());
    // addRow is positional, so the row is rebuilt in the order of the columns, copying every value
    // except box 6.
    QStringList row;
    for (const QString& c : linhas->columns())
        row << (c == "inss" ? campodadarf(g.inss) : linhas->value(0, c));
    t->addRow(row);
    Tffrtgps guia(t);
    return renderReport(guia);
}

// The choice is detected by comparing the establishment before and after the module; the same one
// leaves the form untouched. The manual boxes are not refilled here: moving the focus to the month
// clears nomanual_, so the next entry into the group reads the new establishment.
void Tfrelgps::outraempresa() {
    const int antes = atual().empresaatual;
    abrirmodulo(fselemp, this);
    if (atual().empresaatual == antes) return;
    competencia->setText(mesdaguia.toString("MM/yyyy"));
    carregarniveis();
    mesinformado->setFocus();
}

// Watches the focus without consuming the event, which goes on to ModalForm in every case.
bool Tfrelgps::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::FocusIn) {
        const bool nomanual = dentrode(objeto, gpsmanual);
        // Fills the boxes on the way in only. Moving from box to box keeps what was typed, whereas
        // going to an option and back loads the establishment again and zeroes the amounts.
        if (nomanual && !nomanual_) entrarnomanual();
        nomanual_ = nomanual;
    } else if (evento->type() == QEvent::FocusOut && objeto == opcao && opcao->currentIndex() == 2 &&
               impressao->currentIndex() != 1) {
        // Queued because the focus is still on its way to another widget while this event is
        // handled; setting it at once would be overtaken by that move.
        QMetaObject::invokeMethod(nomedaempresa, qOverload<>(&QWidget::setFocus), Qt::QueuedConnection);
    }
    return ModalForm::eventFilter(objeto, evento);
}
