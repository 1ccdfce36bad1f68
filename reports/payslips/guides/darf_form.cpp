/*
 * Generates, adjusts and prints the DARF guides of an establishment for a month, or prints one
 * typed by hand. The focus drives it: entering the guide box fills guias_, moving to another
 * filtered widget discards them, and entering the manual box fills in its starting values. The
 * table shows guias_ row for row, so its current row is the index that recording and printing
 * start from, and guiaatual checks it. The conference listings query the database again, but they
 * too need a current guide.
 */
#include "reports/payslips/guides/darf_form.h"

#include "frame/app/main_data_module.h"
#include "frame/app/module_access.h"
#include "frame/core/current_values.h"
#include "frame/data/database_errors.h"
#include "frame/data/dataset.h"
#include "frame/fields/entry_fields.h"
#include "frame/fields/typed_fields.h"
#include "frame/forms/form_commands.h"
#include "frame/forms/record_form.h"
#include "frame/pickers/establishment_picker.h"
#include "frame/report/report_preview.h"
#include "frame/routines/date_routines.h"
#include "frame/services/messages.h"
#include "reports/payroll/synthetic/payroll_summary.h"
#include "reports/payroll/synthetic/summary_preview.h"
#include "reports/payslips/guides/darf_listings.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

Tfrelirf* frelirf = nullptr;

namespace {
const char* const unidade = "urelirf";

// Walks up the parents, so a widget at any depth counts as inside, and so does the group itself.
// An object that is not a widget casts to null and counts as outside.
bool dentrode(QObject* objeto, QWidget* grupo) {
    for (auto* w = qobject_cast<QWidget*>(objeto); w; w = w->parentWidget())
        if (w == grupo) return true;
    return false;
}
} // namespace

Tfrelirf::Tfrelirf(QWidget* parent)
    : ModalForm("frelirf", "DARF - DOCUMENTO DE ARRECADAÇÃO DE RECEITAS FEDERAIS", parent), barra(this) {
    setGlobal(frelirf);
    auto* opcoesl = new QGridLayout;
    barra.build(opcoesl,
                {monthOption("mesinformado", "Mês e Ano Para a Guia").notKept(),
                 listOption("opcao", "Opção", {"DARF", "MANUAL"}).notKept(),
                 listOption("nivel", "Nível", {})
                     .notKept()
                     .onlyWhen([](const OptionValues& o) { return o.index("unificar") == 1; }),
                 listOption("unificar", "Matriz e Filiais", {"UNIFICAR", "NÃO UNIFICAR"}).notKept(),
                 listOption("ordenacao", "Impressão da\nConferência", {"TIPO DO IMPOSTO", "FUNCIONÁRIOS"}).notKept()},
                5);
    mesinformado = barra.widget<CampoMes>("mesinformado");
    opcao = barra.widget<TQzComboBox>("opcao");
    nivel = barra.widget<TQzComboBox>("nivel");
    unificar = barra.widget<TQzComboBox>("unificar");
    ordenacao = barra.widget<TQzComboBox>("ordenacao");
    // Hidden from the start: it carries the registration from carregarempresa, which writes it, to
    // parametros, which passes it to the query.
    cgcdaempresa = new QLineEdit(this);
    cgcdaempresa->setObjectName("cgcdaempresa");
    cgcdaempresa->setMaxLength(18);
    cgcdaempresa->hide();
    for (const OptionField& o : barra.fields())
        barra.widget(o.key)->installEventFilter(this);

    dadosdarf = new QGroupBox("  Dados Para Darf  ", this);
    dadosdarf->setObjectName("dadosdarf");
    auto* dl = new QGridLayout(dadosdarf);
    vencimento = new CampoData(dadosdarf);
    vencimento->setObjectName("vencimento");
    multadarf = new CampoValor(dadosdarf);
    multadarf->setObjectName("multadarf");
    jurosdarf = new CampoValor(dadosdarf);
    jurosdarf->setObjectName("jurosdarf");
    gravar = new QPushButton("Gravar", dadosdarf);
    gravar->setObjectName("gravar");
    colocarcomlegenda(dl, 0, 0, "Data de\nVencimento", vencimento);
    colocarcomlegenda(dl, 0, 1, "Valor da\nMulta", multadarf);
    colocarcomlegenda(dl, 0, 2, "Juros de Mora\nEncargos", jurosdarf);
    dl->addWidget(gravar, 1, 3);
    RxDBGrid1 = new QTableWidget(0, 3, dadosdarf);
    RxDBGrid1->setObjectName("RxDBGrid1");
    RxDBGrid1->setHorizontalHeaderLabels({"Centro", "Tipo", "Total"});
    RxDBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    RxDBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    RxDBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    RxDBGrid1->horizontalHeader()->setStretchLastSection(true);
    RxDBGrid1->setColumnWidth(0, 200);
    RxDBGrid1->setColumnWidth(1, 220);
    dl->addWidget(RxDBGrid1, 2, 0, 1, 4);
    // Qt sends focus events to the control that takes the focus and not to its group box, so the
    // controls are filtered one by one and dentrode maps them back to the box.
    for (QWidget* w : std::initializer_list<QWidget*>{vencimento, multadarf, jurosdarf, gravar, RxDBGrid1})
        w->installEventFilter(this);

    darfmanual = new QGroupBox("   Darf - Manual   ", this);
    darfmanual->setObjectName("darfmanual");
    auto* ml = new QGridLayout(darfmanual);
    RecordForm* manual = &manual_;
    manual->build(ml,
                  {textField("nomedaempresa", "Nome/Razão Social", 65), textField("fonedaempresa", "DDD / Fone", 65),
                   textField("periodoapuracao", "02 - Período de Apuração", 10),
                   textField("vcnpjm", "03 - Número do CNPJ", 18),
                   integerField("codigodadarf", "04 - Código da Receita", 4),
                   textField("referencia", "05 - Número de Referência", 18),
                   textField("dtvencimento", "06 - Data de Vencimento", 10),
                   amountField("vlrprincipal", "07 - Valor do Principal"),
                   amountField("vlrmulta", "08 - Valor da Multa"),
                   amountField("vlrjuros", "09 - Valor dos Juros e/ou\nEncargos DL - 1.025/69"),
                   amountField("valortotal", "Total a Recolher"), textField("obs1", "Observações", 80),
                   textField("obs2", "", 80)},
                  3);
    nomedaempresa = manual->widget<TCampos>("nomedaempresa");
    fonedaempresa = manual->widget<TCampos>("fonedaempresa");
    periodoapuracao = manual->widget<TCampos>("periodoapuracao");
    vcnpjm = manual->widget<TCampos>("vcnpjm");
    codigodadarf = manual->widget<CampoInteiro>("codigodadarf");
    referencia = manual->widget<TCampos>("referencia");
    dtvencimento = manual->widget<TCampos>("dtvencimento");
    vlrprincipal = manual->widget<CampoValor>("vlrprincipal");
    vlrmulta = manual->widget<CampoValor>("vlrmulta");
    vlrjuros = manual->widget<CampoValor>("vlrjuros");
    valortotal = manual->widget<CampoValor>("valortotal");
    valortotal->setReadOnly(true);
    obs1 = manual->widget<TCampos>("obs1");
    obs2 = manual->widget<TCampos>("obs2");
    BtnColor1 = new QPushButton("Imprimir Manual", darfmanual);
    BtnColor1->setObjectName("BtnColor1");
    ml->addWidget(BtnColor1, ml->rowCount(), 2);
    // Runs after the fields and the button have been created, because findChildren returns just
    // the children that exist at that moment.
    for (QWidget* w : darfmanual->findChildren<QWidget*>())
        w->installEventFilter(this);
    darfmanual->setEnabled(false);

    auto* l = new QVBoxLayout(this);
    l->addLayout(opcoesl);
    l->addWidget(dadosdarf, 1);
    l->addWidget(darfmanual);

    QMenu* menu = menudagrade(RxDBGrid1);
    const auto comando = [&](const char* nome, const QString& legenda, const QKeySequence& tecla) {
        QAction* a = comandodagrade(RxDBGrid1, menu, nome, legenda, tecla);
        // Window scope makes the keys work outside the table too; the handlers for printing check
        // guiaatual themselves, since there may be no guide then.
        a->setShortcutContext(Qt::WindowShortcut);
        return a;
    };
    imprimirdarf = comando("imprimirdarf", "IMPRIMIR DARF", Qt::Key_F10);
    imprimirconferencia = comando("imprimirconferencia", "IMPRIMIR CONFERÊNCIA - MODELO I", Qt::CTRL | Qt::Key_C);
    imprimirmodelo2 = comando("imprimirmodelo2", "IMPRIMIR CONFERÊNCIA - MODELO II", Qt::CTRL | Qt::Key_D);
    selecionarempresa = comando("selecionarempresa", "SELECIONAR OUTRA EMPRESA", Qt::Key_F7);
    connect(imprimirdarf, &QAction::triggered, this, &Tfrelirf::imprimirguias);
    connect(imprimirconferencia, &QAction::triggered, this, &Tfrelirf::imprimirmodeloi);
    connect(imprimirmodelo2, &QAction::triggered, this, &Tfrelirf::imprimirmodeloii);
    connect(selecionarempresa, &QAction::triggered, this, &Tfrelirf::outraempresa);
    connect(gravar, &QPushButton::clicked, this, &Tfrelirf::gravarguiaatual);
    connect(BtnColor1, &QPushButton::clicked, this, &Tfrelirf::imprimirmanual);
    // This signal can also fire while rows are being added or removed, which is why gerarguias and
    // fecharguias block the table's signals.
    connect(RxDBGrid1, &QTableWidget::currentCellChanged, this, [this] { mostrarguia(); });
    connect(&barra, &OptionForm::changed, this, [this](const QString& k) {
        if (k == "opcao" || k == "unificar") opcaomudou();
    });
    connect(mesinformado, &QLineEdit::editingFinished, this, &Tfrelirf::mesmudou);
    // valortotal is read-only and follows the three amounts as they are typed; the zeros set by
    // entrarnomanual pass through here as well.
    for (CampoValor* c : {vlrprincipal, vlrmulta, vlrjuros})
        connect(c, &QLineEdit::textChanged, this, [this] { somarmanual(); });
    setEsc([this] { voltar(); });
    resize(860, 620);
}

Tfrelirf::~Tfrelirf() = default;

// Expects atual() to name the establishment already, so it comes after the choice has been made.
// The registration and the levels are read together with the record, because parametros combines
// all three.
void Tfrelirf::carregarempresa(bool digitos) {
    lernobanco(dm->zco, unidade, this, [&] {
        empresa = lerempresadadarf(dm->zco, atual().empresaatual);
        cgcdaempresa->setText(inscricaodadarf(dm->zco, empresa, digitos));
        barra.setItems("nivel", niveisdoresumo(dm->zco, atual().planocentro));
    });
    barra.applyRules();
    gravando_ = false;
}

void Tfrelirf::primeiraExibicao() {
    // Set before the reads, since the due date is worked out from it.
    mesdadarf = primeirodiadomes(atual().competenciaatual);
    mesinformado->setDate(mesdadarf);
    lernobanco(dm->zco, unidade, this, [&] { vencimento->setData(vencimentodadarf(dm->zco, mesdadarf)); });
    carregarempresa(false);
    opcaomudou();
    mesinformado->setFocus();
}

// An invalid month changes nothing: mesdadarf and the due date keep the values of the last valid
// one.
void Tfrelirf::mesmudou() {
    const QDate m = mesinformado->date();
    if (!m.isValid()) return;
    mesdadarf = primeirodiadomes(m);
    lernobanco(dm->zco, unidade, this, [&] { vencimento->setData(vencimentodadarf(dm->zco, mesdadarf)); });
}

// One of the two boxes is enabled at a time. A disabled box can't take the focus, so its branch of
// the event filter is not entered by accident.
void Tfrelirf::opcaomudou() {
    const bool manual = opcao->currentIndex() == 1;
    dadosdarf->setEnabled(!manual);
    darfmanual->setEnabled(manual);
    barra.applyRules();
}

// Collects what the guides (opc 0) and the first conference listing (opc 1) have in common. The
// callers add the rest: gerarguias sets pct and pis, documentomodeloi sets pcc.
ParametrosDaDarf Tfrelirf::parametros(int opc) const {
    ParametrosDaDarf p;
    p.cod = atual().empresaatual;
    p.mes = mesdadarf;
    p.cen = atual().planocentro;
    // The combo counts from 0 and the levels from 1; with nothing chosen the index is -1 and level
    // 1 is used.
    p.niv = std::max(0, nivel->currentIndex()) + 1;
    p.reg = empresa.emprir;
    p.cg1 = empresa.empcg1;
    p.unf = unificar->currentIndex();
    p.opc = opc;
    p.nom = empresa.empnom;
    p.fon = fonedadarf(empresa);
    p.cgm = cgcdaempresa->text();
    return p;
}

bool Tfrelirf::gerarguias() {
    // Each FocusIn inside the guide box leads here. Without this return, moving between its fields
    // would generate the guides again and lose what gravarguiaatual recorded in guias_.
    if (aberta_) return true;
    if (mesinformado->date().isValid()) mesdadarf = primeirodiadomes(mesinformado->date());
    // A registration that isn't the head office can't be unified. The option is switched to NÃO
    // UNIFICAR before parametros reads it, so the query already gets unf = 1.
    if (!ehmatriz(empresa.empcgc) && unificar->currentIndex() == 0) {
        unificar->setCurrentIndex(1);
        barra.applyRules();
        mensagem(atual().titulosistema, "Cnpj/Cei/Cpf Não Permite Unificar Matriz e Filiais.\r\r"
                                        "Para Unificar, Selecione a Empresa Matriz (Tecla [F7]).\r\r"
                                        "Para Prosseguir, a Opção de Unificação Foi Atualizada.");
    }
    Money pendente;
    // The reads share one lernobanco call, so a failure in any of them makes ok false and the
    // guides are dropped as a whole.
    const bool ok = lernobanco(dm->zco, unidade, this, [&] {
        pendente = pispendentedadarf(dm->zco, empresa, mesdadarf, atual().competenciaatual);
        ParametrosDaDarf p = parametros(0);
        p.pct = empresa.empvpa;
        p.pis = pendente;
        Dataset q(dm->zco);
        abrirdarf(q, p);
        // The rows are taken over here because q is destroyed at the end of the lambda.
        guias_ = guiasdadarf(q);
    });
    if (!ok) {
        fecharguias();
        return false;
    }
    aberta_ = true;
    {
        // Keeps currentCellChanged from calling mostrarguia on a half-filled table. The inner
        // block ends the blocking before the first row is selected below.
        const QSignalBlocker b(RxDBGrid1);
        RxDBGrid1->setRowCount(int(guias_.size()));
        for (int i = 0; i < guias_.size(); ++i) {
            const GuiaDarf& g = guias_[i];
            RxDBGrid1->setItem(i, 0, new QTableWidgetItem(g.centro));
            RxDBGrid1->setItem(i, 1, new QTableWidgetItem(g.observacao1));
            auto* t = new QTableWidgetItem(g.total.format(",0.00"));
            t->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            RxDBGrid1->setItem(i, 2, t);
        }
    }
    if (!guias_.isEmpty()) RxDBGrid1->setCurrentCell(0, 0);
    // Called directly too, because setCurrentCell sends no signal when that cell is already the
    // current one.
    mostrarguia();
    // Index 0 is level 1, where the text below says the amount is included, so the notice is
    // limited to the deeper levels.
    if (nivel->currentIndex() > 0 && pendente > Money())
        mensagem(atual().titulosistema, "Existe Pendente de Meses Anteriores o Valor de " + pendente.format(",0.00") +
                                            "\r\r  Para Que Esse Valor Entre na DARF Deve Gerar Escolhendo Nível 1."
                                            "\r\r  Ou Então Utilize a Opção Manual Para o Centro Desejado.");
    return true;
}

// The flag is cleared first, so guiaatual answers -1 from here on. The fine and interest go back
// to zero because they belonged to a guide; the due date stays, as it belongs to the month.
void Tfrelirf::fecharguias() {
    aberta_ = false;
    guias_.clear();
    const QSignalBlocker b(RxDBGrid1);
    RxDBGrid1->setRowCount(0);
    multadarf->setValor(Money());
    jurosdarf->setValor(Money());
}

// Gives -1 when the guides are closed, no row is current or the row lies beyond guias_. Callers
// take -1 as nothing to do, which keeps their access to the list within range.
int Tfrelirf::guiaatual() const {
    const int r = RxDBGrid1->currentRow();
    return aberta_ && r >= 0 && r < guias_.size() ? r : -1;
}

void Tfrelirf::mostrarguia() {
    const int r = guiaatual();
    // During recording the fields hold what the user typed, and reloading them from the guide
    // would overwrite it. A row without a revenue code leaves them unchanged.
    if (r < 0 || gravando_ || !guias_[r].codreceita) return;
    vencimento->setData(guias_[r].vencimento);
    multadarf->setValor(guias_[r].multa);
    jurosdarf->setValor(guias_[r].juros);
}

void Tfrelirf::gravarguiaatual() {
    const int r = guiaatual();
    if (r < 0 || !guias_[r].codreceita) return;
    const std::optional<QDate> d = vencimento->data();
    // An empty or invalid date returns before gravando_ is set, so the flag can't stay on and
    // block later display and printing.
    if (!d || !d->isValid()) {
        mensagem(atual().titulosistema, "Data de Vencimento Inválida");
        vencimento->setFocus();
        return;
    }
    // While this is set, mostrarguia and imprimirguias return at once, so neither works on a guide
    // that is being changed.
    gravando_ = true;
    gravarguia(guias_[r], *d, multadarf->valor(), jurosdarf->valor());
    // Taken from guias_ after gravarguia has run, so that the table and the list show the same
    // total.
    RxDBGrid1->item(r, 2)->setText(guias_[r].total.format(",0.00"));
    gravando_ = false;
    RxDBGrid1->setFocus();
}

ReportDocument Tfrelirf::documentodadarf() const {
    Tffrtdar guia(linhasdadarf(guias_));
    return renderReport(guia);
}

// The current row only decides whether printing may start; the document itself is built from the
// whole of guias_.
void Tfrelirf::imprimirguias() {
    const int r = guiaatual();
    if (r < 0 || gravando_ || !guias_[r].codreceita) return;
    previsualizardocumento(this, unidade, [&] { return documentodadarf(); });
}

// Runs each time the focus comes into the manual box from outside, and so replaces whatever was
// typed there before. Name, phone and registration come from the loaded establishment.
void Tfrelirf::entrarnomanual() {
    nomedaempresa->setText(empresa.empnom);
    fonedaempresa->setText(fonedadarf(empresa));
    vcnpjm->setText(empresa.empcgm);
    codigodadarf->clear();
    // An invalid month field falls back on the last valid month. The period is its last day, so
    // February of a leap year gives day 29.
    const QDate m = mesinformado->date().isValid() ? mesinformado->date() : mesdadarf;
    periodoapuracao->setText(ultimodiadomes(m).toString("dd/MM/yyyy"));
    dtvencimento->setText(vencimento->text());
    for (CampoValor* c : {vlrprincipal, vlrmulta, vlrjuros, valortotal})
        c->setValor(Money());
    referencia->clear();
    obs1->clear();
    obs2->clear();
}

void Tfrelirf::somarmanual() { valortotal->setValor(vlrprincipal->valor() + vlrmulta->valor() + vlrjuros->valor()); }

ReportDocument Tfrelirf::documentomanual() const {
    GuiaDarf g;
    g.empresa = nomedaempresa->text();
    g.fone = fonedaempresa->text();
    g.cnpj = vcnpjm->text();
    g.referencia = referencia->text();
    g.principal = vlrprincipal->valor();
    g.multa = vlrmulta->valor();
    g.juros = vlrjuros->valor();
    g.total = valortotal->valor();
    g.observacao1 = obs1->text();
    g.observacao2 = obs2->text();
    // Goes through linhasdadarf to get the same columns as the generated guides. The period, code
    // and due date are not set in g, because their typed texts are put into the row below.
    auto linhas = linhasdadarf({g});
    // The manual guide prints the period and due date as typed and the code with four digits.
    auto t = std::make_shared<TableSource>(linhas->columns());
    QStringList row;
    for (const QString& c : linhas->columns())
        row << linhas->value(0, c);
    // Cells 2, 4 and 6 are the period, the code and the due date. They are addressed by position,
    // so a change in the column order of linhasdadarf has to be followed here.
    row[2] = periodoapuracao->text();
    // The code is padded on the left, 588 becoming 0588. An empty field stays empty instead of
    // printing 0000.
    row[4] = codigodadarf->text().trimmed().isEmpty() ? QString()
                                                      : QString::number(codigodadarf->valor()).rightJustified(4, '0');
    row[6] = dtvencimento->text();
    t->addRow(row);
    Tffrtdar guia(t);
    return renderReport(guia);
}

void Tfrelirf::imprimirmanual() {
    previsualizardocumento(this, unidade, [&] { return documentomanual(); });
}

ReportDocument Tfrelirf::documentomodeloi() {
    const int r = guiaatual();
    if (r < 0 || guias_[r].empresa.isEmpty()) return {};
    // The listing needs at least one guide that isn't PIS; with nothing but PIS guides the user is
    // sent to another report.
    const bool alemdopis = std::any_of(guias_.begin(), guias_.end(), [](const GuiaDarf& g) { return !g.pis(); });
    if (!alemdopis) {
        mensagem(atual().titulosistema,
                 "Para Conferir a DARF do PIS, Utilize o Relatório Sintético da Folha de Pagamento.");
        return {};
    }
    QList<LinhaDoModeloI> linhas;
    Dataset centro(dm->zco), funcionarios(dm->zco);
    // Selects the centres of the same level as parametros, ordered by account, which sets the
    // order of the blocks in the listing.
    centro.setSql("select * from pcc where pccemp=:emp and pccniv=:niv order by pccemp, pcccta ");
    centro.setParam("emp", atual().planocentro);
    centro.setParam("niv", std::max(0, nivel->currentIndex()) + 1);
    centro.open();
    // Both orders sort the workers within one centre, since the query runs once per centre. With
    // FUNCIONÁRIOS (index 1) the name alone counts; otherwise the tax comes first.
    const QString ordem = ordenacao->currentIndex() == 1 ? "order by fun_nom " : "order by imposto, fun_nom ";
    for (centro.first(); !centro.eof(); centro.next()) {
        ParametrosDaDarf p = parametros(1);
        p.pcc = int(centro.field("pcccod").asInteger());
        // The same dataset is opened again for each centre with its pcc, and the rows are copied
        // to linhas before the next round replaces them.
        abrirdarf(funcionarios, p, ordem);
        for (funcionarios.first(); !funcionarios.eof(); funcionarios.next())
            linhas << LinhaDoModeloI{centro.field("pccnom").asString(), p.pcc,
                                     funcionarios.field("fun_nom").asString(), funcionarios.field("tipo").asString(),
                                     funcionarios.field("virf").asMoney(),
                                     int(funcionarios.field("imposto").asInteger())};
    }
    // Two empty columns after "TIPO" give its texts the room to run on.
    Tffrtlinhas listagem("LISTAGEM IRF PARA CONFERÊNCIA", {"Colaborador", "VALOR IRF", "TIPO", "", ""}, false, &dm->zco);
    listagem.nomedorelatorio = "LISTAGEM IRF PARA CONFERÊNCIA";
    listagem.mesextenso = mesextensodoresumo(mesdadarf);
    // The level is passed here counting from 0, unlike the niv of the queries above.
    listagem.linhas = linhasdomodeloi(linhas, std::max(0, nivel->currentIndex()));
    return renderReport(listagem);
}

ReportDocument Tfrelirf::documentomodeloii() {
    if (guiaatual() < 0) return {};
    const QDate m = mesinformado->date().isValid() ? mesinformado->date() : mesdadarf;
    Dataset conferir(dm->zco);
    // Depends on the month and empcg1 alone; the level, unification and order options have no part
    // in this listing.
    abrirconferenciamodeloii(conferir, m, empresa.empcg1);
    Tffrtlinhas listagem("LISTAGEM IRF PARA CONFERÊNCIA", titulosdomodeloii(), true, &dm->zco);
    listagem.nomedorelatorio = "LISTAGEM IRF PARA CONFERÊNCIA";
    listagem.mesextenso = mesextensodoresumo(mesdadarf);
    listagem.linhas = linhasdomodeloii(conferir);
    return renderReport(listagem);
}

void Tfrelirf::imprimirmodeloi() {
    // Checked before the preview as well as in the document method, so that no window opens on an
    // empty document.
    if (guiaatual() < 0) return;
    previsualizardocumento(this, unidade, [&] { return documentomodeloi(); });
}

void Tfrelirf::imprimirmodeloii() {
    if (guiaatual() < 0) return;
    previsualizardocumento(this, unidade, [&] { return documentomodeloii(); });
}

void Tfrelirf::outraempresa() {
    const int antes = atual().empresaatual;
    abrirmodulo(fselemp, this);
    // Compares before and after instead of asking the picker for a result: cancelling or choosing
    // the same establishment leaves the guides as they are.
    if (atual().empresaatual == antes) return;
    // The guides belong to the former establishment, so they are dropped before the new one is
    // loaded.
    fecharguias();
    carregarempresa(true);
    mesinformado->setFocus();
}

bool Tfrelirf::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::FocusIn) {
        // Brings mesdadarf up to date as soon as the focus is outside the month, before gerarguias
        // below uses it.
        if (objeto != mesinformado && mesinformado->date().isValid())
            mesdadarf = primeirodiadomes(mesinformado->date());
        if (dentrode(objeto, dadosdarf))
            gerarguias();
        else if (aberta_)
            fecharguias();
        const bool nomanual = dentrode(objeto, darfmanual);
        // nomanual_ holds where the last FocusIn was, so just the step into the box fills it in;
        // moving between its fields keeps what was typed.
        if (nomanual && !nomanual_) entrarnomanual();
        nomanual_ = nomanual;
    } else if (evento->type() == QEvent::FocusOut && (objeto == opcao || objeto == unificar) &&
               opcao->currentIndex() == 1) {
        // Queued, so that it runs after Qt has finished the focus change in progress; set directly
        // here, the focus would still go to the widget it was heading for.
        QMetaObject::invokeMethod(nomedaempresa, qOverload<>(&QWidget::setFocus), Qt::QueuedConnection);
    }
    return ModalForm::eventFilter(objeto, evento);
}

// Esc in the month closes the form, and in the table it returns to the month. With DARF chosen,
// other places lead to the table, which generates the guides through the event filter.
void Tfrelirf::voltar() {
    QWidget* foco = focusWidget();
    if (foco == mesinformado) {
        reject();
        return;
    }
    if (foco == RxDBGrid1) {
        mesinformado->setFocus();
        return;
    }
    // With MANUAL chosen the guide box is disabled and its table can't take the focus, so Esc goes
    // to the first manual field instead, and from there to the month.
    if (opcao->currentIndex() == 1) {
        if (foco == nomedaempresa)
            mesinformado->setFocus();
        else
            nomedaempresa->setFocus();
        return;
    }
    RxDBGrid1->setFocus();
}
