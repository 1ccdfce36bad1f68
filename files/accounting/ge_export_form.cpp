/*
 * Runs the GE export screen and the dialog that registers its layout. The main form calculates the
 * month's entries when the grid or a command needs them and holds them in `lancamentos`, with
 * `carregado` as the flag; the grid, the listing and the file use that one list. Entering an
 * option field discards it, so the entries match the options on screen. The kind and level come
 * from row 0 of lco, which the dialog writes and the main form reads again afterwards.
 */
#include "files/accounting/ge_export_form.h"

#include "files/accounting/ge_export.h"
#include "frame/app/main_data_module.h"
#include "frame/app/module_access.h"
#include "frame/core/current_values.h"
#include "frame/core/file_output.h"
#include "frame/core/ini_file.h"
#include "frame/data/database_errors.h"
#include "frame/data/dataset.h"
#include "frame/data/write_transaction.h"
#include "frame/forms/form_commands.h"
#include "frame/records/record_writer.h"
#include "frame/report/report_preview.h"
#include "frame/routines/date_routines.h"
#include "frame/routines/number_routines.h"
#include "frame/services/messages.h"
#include "frame/services/wait_window.h"

#include <QAction>
#include <QEvent>
#include <QFileDialog>
#include <QGridLayout>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

Tfexpge* fexpge = nullptr;
Tfarqge* farqge = nullptr;

namespace {
QString titulo() { return atual().titulosistema; }

QStringList niveisdoplano(int plano) {
    QStringList r;
    Dataset q(dm->zco);
    q.setSql("select distinct pccniv as nivel from pcc where pccemp=:emp ");
    q.setParam("emp", plano);
    q.open();
    for (q.first(); !q.eof(); q.next())
        r << numerocomzeros(3, 0, int(q.field("nivel").asInteger()));
    return r;
}
} // namespace

Tfexpge::Tfexpge(QWidget* parent) : ModalForm("fexpge", "  EXPORTAÇÃO CONTÁBIL", parent), barra(this) {
    setGlobal(fexpge);
    // Held in a member so that the way of asking for the folder can be replaced. An empty answer
    // means no choice was made, and the button then keeps the folder already in the field.
    escolherpasta = [this] {
        return QFileDialog::getExistingDirectory(this, "Selecione a Pasta de Destino", programFolder());
    };
    auto* campos = new QGridLayout;
    barra.build(campos,
                {monthOption("mesinformado", "Mês e Ano"), listOption("calculo", "Cálculo", calculosdacontabilizacao()),
                 dateOption("datalancamento", "Data do Lçto"), textOption("nomedoarquivo", "Nº ", 2, "01"),
                 textOption("localdoarquivo", "Local Para Salvar o Arquivo", 60)},
                6);
    // The form must see focus arriving at each option, since that is when eventFilter discards
    // entries calculated with the earlier values.
    for (const OptionField& o : barra.fields())
        barra.widget(o.key)->installEventFilter(this);
    // The file system tells capitals apart: the folder and the name keep what is typed.
    barra.widget<TCampos>("localdoarquivo")->setKeepsCase(true);
    auto* pasta = new QPushButton("...", this);
    pasta->setObjectName("botaopasta");
    pasta->setMaximumWidth(30);
    campos->addWidget(pasta, 1, 5);
    connect(pasta, &QPushButton::clicked, this, [this] {
        const QString p = escolherpasta ? escolherpasta() : QString();
        if (!p.isEmpty()) barra.widget<TCampos>("localdoarquivo")->setText(p);
    });
    grade = new QTableWidget(this);
    grade->setObjectName("grade");
    grade->setColumnCount(3);
    grade->setHorizontalHeaderLabels({"Cód", "Descrição", "Valor"});
    grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    grade->verticalHeader()->hide();
    grade->setColumnWidth(1, 320);
    grade->installEventFilter(this);
    auto* l = new QVBoxLayout(this);
    l->addLayout(campos);
    l->addWidget(grade, 1);
    QMenu* menu = menudagrade(grade);
    connect(comandodagrade(grade, menu, "gerar", "GERAR ARQUIVO DE EXPORTAÇÃO", Qt::Key_Insert), &QAction::triggered,
            this, &Tfexpge::gerararquivo);
    connect(comandodagrade(grade, menu, "cadastrar", "CADASTRAR CONTAS PARA EXPORTAÇÃO", Qt::Key_F3),
            &QAction::triggered, this, &Tfexpge::cadastrarcontas);
    connect(comandodagrade(grade, menu, "imprimir", "IMPRIMIR", Qt::Key_F10), &QAction::triggered, this,
            &Tfexpge::imprimir);
    setEsc([this] {
        if (voltarnasgrades(focusWidget(), barra.widget("mesinformado"), {grade})) reject();
    });
    resize(720, 560);
}

QDate Tfexpge::mesescolhido() const { return primeirodiadomes(barra.widget<CampoMes>("mesinformado")->date()); }

// Without a row 0 both members keep what they had; on the first showing that is 0 and 0, the
// establishment as a whole and the first level.
void Tfexpge::dadoslco() {
    lernobanco(dm->zco, "uexpge", this, [&] {
        Dataset q(dm->zco);
        q.setSql("select lcotip, lconiv from lco where lcoemp=:emp and lcoseq=0 ");
        q.setParam("emp", atual().empresaatual);
        q.open();
        if (q.isEmpty()) return;
        lcotip = int(q.field("lcotip").asInteger());
        lconiv = int(q.field("lconiv").asInteger());
    });
}

void Tfexpge::primeiraExibicao() {
    dadoslco();
    barra.widget<CampoMes>("mesinformado")->setDate(atual().competenciaatual);
    barra.widget<CampoDataCompleta>("datalancamento")->setDate(ultimodiadomes(atual().competenciaatual));
    barra.widget("mesinformado")->setFocus();
}

// Clearing `carregado` makes the next abrirarquivo calculate again; the list and grid are emptied
// with it so that no old entries stay in view.
void Tfexpge::fechar() {
    carregado = false;
    lancamentos.clear();
    grade->setRowCount(0);
}

// Returns false if the options are refused or the read fails. True can still come with an empty
// list, which callers test themselves. A second call with the list still loaded returns at once
// without calculating.
bool Tfexpge::abrirarquivo() {
    if (!mostrarrecusas(barra.check())) return false;
    if (carregado) return true;
    const ValoresAtuais& v = atual();
    Tfsplash espera;
    espera.show();
    mensagemdeespera("AGUARDE ALGUNS INSTANTES, GERANDO CONTABILIZAÇÃO.");
    const bool ok = lernobanco(dm->zco, "uexpge", this, [&] {
        EntradasDaContabilizacao e;
        e.emp = v.empresaatual;
        e.mac = mesescolhido();
        e.tip = lcotip;
        // lconiv is a list position counted from 0, and the calculation takes the level itself:
        // position 0 is level 1.
        e.niv = lconiv + 1;
        e.esp = calculodaposicao(barra.values().index("calculo"));
        e.lct = 1;
        e.lcp = v.empresaatual;
        Dataset q(dm->zco);
        q.setSql("select empvpa from emp where empcod=:emp ");
        q.setParam("emp", v.empresaatual);
        q.open();
        e.pis = q.field("empvpa").asMoney();
        lancamentos = lancamentosdomes(dm->zco, e, false);
    });
    espera.hide();
    if (!ok) return false;
    // Set only after a successful read, so a failure leaves the list unloaded and the next call
    // tries again.
    carregado = true;
    grade->setRowCount(int(lancamentos.size()));
    for (int i = 0; i < lancamentos.size(); ++i) {
        const LancamentoContabil& l = lancamentos[i];
        grade->setItem(i, 0, new QTableWidgetItem(QString::number(l.pro_cod)));
        grade->setItem(i, 1, new QTableWidgetItem(l.pro_nom));
        auto* valor = new QTableWidgetItem(l.cal_val.format(",0.00"));
        valor->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grade->setItem(i, 2, valor);
    }
    if (!lancamentos.isEmpty()) grade->setCurrentCell(0, 0);
    return true;
}

// The registration, file number and folder are settled before the entries are calculated, and the
// file is opened only when there is at least one entry to write.
void Tfexpge::gerararquivo() {
    const ValoresAtuais& v = atual();
    bool temlinhas = false;
    if (!lernobanco(dm->zco, "uexpge", this, [&] { temlinhas = temleiautege(dm->zco, v.empresaatual, lcotip); }))
        return;
    // Without registered rows the command turns into the registration and ends there; the user has
    // to give it again to get the file.
    if (!temlinhas) {
        cadastrarcontas();
        return;
    }
    auto* numero = barra.widget<TCampos>("nomedoarquivo");
    // The completed number goes back into the field, so the screen shows what the file name will
    // carry: "5" becomes "05".
    numero->setText(numerodoarquivoge(numero->text()));
    const QString pasta = barra.values().text("localdoarquivo");
    if (pasta.isEmpty()) {
        mensagem(titulo(), "Informe o Local do Arquivo");
        focar("localdoarquivo");
        return;
    }
    if (!abrirarquivo()) return;
    if (lancamentos.isEmpty()) {
        mensagem(titulo(), "Sem Dados Selecionados Para Gerar o Arquivo");
        grade->setFocus();
        return;
    }
    QString cgc, nome;
    if (!lernobanco(dm->zco, "uexpge", this, [&] {
            Dataset q(dm->zco);
            q.setSql("select empcgc, empnom , empeco, empcgm, emptip, empvpa from emp where empcod=:emp ");
            q.setParam("emp", v.empresaatual);
            q.open();
            cgc = q.field("empcgc").asString().trimmed();
            nome = q.field("empnom").asString().trimmed();
        }))
        return;
    const QDate mes = mesescolhido();
    const QString caminho = nomedoarquivoge(pasta, cgc, numero->text(), mes);
    try {
        // The lines are written as windows-1252 with CR LF endings. The commit comes after the
        // last line, and an error while adding or committing is shown and skips the success
        // message.
        RecordFile arquivo(caminho, RecordEncoding{"windows-1252", "\r\n"});
        for (const QString& linha : linhasdoge(cgc, nome, barra.widget<CampoDataCompleta>("datalancamento")->date(),
                                               agora(), mes, lancamentos))
            arquivo.add(linha);
        arquivo.commit();
    } catch (const FileOutputError& e) {
        mostrarerro(e.message(), "uexpge", this);
        return;
    } catch (const RecordError& e) {
        mostrarerro(e.message(), "uexpge", this);
        return;
    }
    mensagem(titulo(), "Arquivo Criado Com Sucesso");
    grade->setCurrentCell(0, 0);
    grade->setFocus();
}

// The order matters: kind and level are read again, then fechar drops the old list. Without
// fechar, abrirarquivo would find `carregado` set and keep entries calculated for the former
// layout.
void Tfexpge::cadastrarcontas() {
    abrirmodulo(farqge, this);
    dadoslco();
    fechar();
    abrirarquivo();
    grade->setFocus();
}

void Tfexpge::imprimir() {
    if (!abrirarquivo()) return;
    QList<CentroDaListagem> centros;
    if (!lernobanco(dm->zco, "uexpge", this,
                    [&] { centros = centrosdalistagem(dm->zco, atual().planocentro, lconiv + 1); }))
        return;
    const QDate mes = mesescolhido();
    auto layout = Tffrtge(lancamentos, centros, lcotip == 1, nomedomes(mes).trimmed() + "/" + QString::number(mes.year()),
                          &dm->zco);
    // The layout was given the connection, so the read is ended only after the preview returns.
    previewReport(*layout, this);
    dm->zco.endRead();
    if (!lancamentos.isEmpty()) grade->setCurrentCell(0, 0);
}

bool Tfexpge::eventFilter(QObject* objeto, QEvent* evento) {
    QWidget* data = barra.widget("datalancamento");
    if (evento->type() == QEvent::FocusIn) {
        if (objeto == grade) {
            abrirarquivo();
        } else if (objeto != barra.widget("botaopasta")) {
            fechar();
            // Entering the date field replaces its date with the last day of the chosen month: for
            // February 2024, 29/02/2024.
            if (objeto == data && mesescolhido().isValid())
                barra.widget<CampoDataCompleta>("datalancamento")->setDate(ultimodiadomes(mesescolhido()));
        }
    } else if (evento->type() == QEvent::FocusOut && objeto == data) {
        const QDate d = barra.widget<CampoDataCompleta>("datalancamento")->date();
        // Only a date before the month is refused. For March 2024, 29/02/2024 brings the message,
        // while 01/04/2024 is accepted.
        if (d.isValid() && mesescolhido().isValid() && d < mesescolhido()) {
            mensagem(titulo(), "Data do Lançamento Fora da Competência");
            data->setFocus();
        }
    }
    return ModalForm::eventFilter(objeto, evento);
}

Tfarqge::Tfarqge(QWidget* parent) : ModalForm("farqge", "   LEIAUTE GE SUPORTE LÓGICO", parent), barra(this) {
    setGlobal(farqge);
    auto* campos = new QGridLayout;
    // The level list starts empty because it depends on the current cost centre plan;
    // primeiraExibicao fills it.
    barra.build(campos,
                {listOption("contabilizacao", "Forma de Contabilização",
                            {"CONTABILIZAR PELA EMPRESA", "CONTABILIZAR POR CENTRO DE CUSTOS"}),
                 listOption("nivel", "Nível", {})},
                1);
    auto* botao = new QPushButton("&Gravar", this);
    botao->setObjectName("gravar");
    campos->addWidget(botao, 4, 0);
    connect(botao, &QPushButton::clicked, this, &Tfarqge::gravar);
    setSave([this] { gravar(); });
    auto* l = new QVBoxLayout(this);
    l->addLayout(campos);
    resize(380, 180);
}

void Tfarqge::primeiraExibicao() {
    lernobanco(dm->zco, "uarqge", this, [&] {
        const QStringList niveis = niveisdoplano(atual().planocentro);
        // The last level is preselected, then a stored layout replaces it. With three levels the
        // preselection is position 2; a stored 1 selects the second level, and a stored 3 lies
        // outside the list and leaves the preselection.
        barra.setItems("nivel", niveis, int(niveis.size()) - 1);
        Dataset q(dm->zco);
        q.setSql("select first 1 * from lco where lcoemp=:emp and lcoseq=0 ");
        q.setParam("emp", atual().empresaatual);
        q.open();
        if (q.isEmpty()) return;
        barra.setValue("contabilizacao", QString::number(q.field("lcotip").asInteger()));
        if (int(q.field("lconiv").asInteger()) < niveis.size())
            barra.setValue("nivel", QString::number(q.field("lconiv").asInteger()));
    });
}

// The whole registration runs in one gravarnobanco, as registrarleiautege expects to be inside its
// caller's write. If it fails, the dialog stays open with the choices as they were.
void Tfarqge::gravar() {
    const ValoresAtuais& v = atual();
    const OptionValues o = barra.values();
    Tfsplash espera;
    espera.show();
    const bool ok = gravarnobanco(dm->zco, "uarqge", this, [&] {
        // A level with nothing selected counts as position 0. The callback shows each centre's
        // name in the wait window before its rows are inserted.
        registrarleiautege(dm->zco, v.empresaatual, v.empregadoratual, v.planocentro, o.index("contabilizacao"),
                           std::max(0, o.index("nivel")), [](const QString& centro) { mensagemdeespera(centro); });
    });
    espera.hide();
    if (!ok) return;
    mensagem(titulo(), "Leiaute Criado Com Sucesso");
    accept();
}
