/*
 * Drives the screen that prepares and exports the code 650 records of the current establishment
 * and month. First display zeroes the negative bases and focuses the establishment grid; entering
 * that grid loads the establishment, then the guide row, the takers in r20 and the workers in r30,
 * each step opening the next. Building collects the typed process data, checks it, has
 * montarcodigo650 rewrite the stored records and walks the same chain again. Marking commands
 * write r30son directly and reread the worker list. Export takes its content from the stored
 * records, not from the grids, so building has to come first.
 */
#include "files/statutory/sefip/complementary_sefip_form.h"

#include "files/statutory/statutory_grids.h"
#include "files/statutory/competence_prompt.h"
#include "files/statutory/responsible_form.h"
#include "files/statutory/sefip/complementary_records.h"
#include "files/statutory/sefip/sefip_file_form.h"
#include "frame/app/main_data_module.h"
#include "frame/app/module_access.h"
#include "frame/core/current_values.h"
#include "frame/core/file_output.h"
#include "frame/core/ini_file.h"
#include "frame/data/data_grid.h"
#include "frame/data/database_errors.h"
#include "frame/fields/entry_fields.h"
#include "frame/find/dataset_locate.h"
#include "frame/forms/form_commands.h"
#include "frame/options/option_files.h"
#include "frame/records/record_writer.h"
#include "frame/routines/text_routines.h"
#include "frame/services/messages.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>
#include <QVBoxLayout>

Tfsefiprc* fsefiprc = nullptr;

namespace {
// Passed to the database helpers and to mostrarerro along with each operation of this form.
const QString unidade = "usefiprc";
const QString legenda =
    "  ARQUIVO VALIDAÇÃO DO RECOLHIMENTO DE FGTS/INSS (SEFIP VERSÃO 8.40 - RESCISÕES COMPLEMENTARES) ";

// Turns a numeric flag into grid text: 0 shows NÃO and any other value shows SIM.
QString simounao(const Field& f) {
    return f.asInteger() == 0 ? "NÃO" : "SIM";
}
} // namespace

// Builds the whole screen but reads no data: the four datasets share the dm->zco connection and
// stay closed until the establishment grid is entered.
Tfsefiprc::Tfsefiprc(QWidget* parent)
    : ModalForm("fsefiprc", legenda, parent), opcoes(this), empresas(dm->zco), guiafgts(dm->zco),
      r20(dm->zco), r30(dm->zco) {
    setGlobal(fsefiprc);
    auto* campos = new QGridLayout;
    opcoes.build(campos,
                 {monthOption("mesinformado", "Mês e Ano"), listOption("codigofpas", "Fpas", {}),
                  listOption("codigosgerados", "Código", {"650"}),
                  listOption("modalidaderec", "Modalidade do Recolhimento",
                             {"0 - RECOLHIMENTO FGTS / DECLARAÇÃO A PREVIDENCIA",
                              "1 - DECLARAÇÃO FGTS / DECLARAÇÃO A PREVIDENCIA"},
                             1),
                  yesNoOption("respglobal", "Resp. Global", 0), textOption("empcgc", "Cnpj", 14),
                  textOption("codigogps", "Cód Gps", 4), textOption("processo", "Nº Processo", 11),
                  textOption("anoprocesso", "Ano", 4), textOption("varajcj", "Vara/Jcj", 5),
                  textOption("inicioprocesso", "Inicio (MMAAAA)", 6),
                  textOption("finalprocesso", "Final (MMAAAA)", 6)},
                 6);
    // The keys must equal the names given to build above, and the widget type must suit the kind
    // of option (month, list or text), because the rest of the form works through these pointers.
    mesinformado = opcoes.widget<CampoMes>("mesinformado");
    codigofpas = opcoes.widget<TQzComboBox>("codigofpas");
    codigosgerados = opcoes.widget<TQzComboBox>("codigosgerados");
    modalidaderec = opcoes.widget<TQzComboBox>("modalidaderec");
    respglobal = opcoes.widget<TQzComboBox>("respglobal");
    empcgc = opcoes.widget<TCampos>("empcgc");
    codigogps = opcoes.widget<TCampos>("codigogps");
    processo = opcoes.widget<TCampos>("processo");
    anoprocesso = opcoes.widget<TCampos>("anoprocesso");
    varajcj = opcoes.widget<TCampos>("varajcj");
    inicioprocesso = opcoes.widget<TCampos>("inicioprocesso");
    finalprocesso = opcoes.widget<TCampos>("finalprocesso");
    for (TCampos* c : {empcgc, codigogps, processo, anoprocesso, varajcj, inicioprocesso, finalprocesso})
        c->setTipo("1");
    // These three are shown but not editable: the month is set in primeiraExibicao, the FPAS comes
    // from the establishment's row and the code list holds only 650. Queries depend on the FPAS
    // shown here matching the establishment.
    mesinformado->setEnabled(false);
    codigofpas->setEnabled(false);
    codigosgerados->setEnabled(false);
    // Both palette roles are set because a style may draw a combo box's text with either of them.
    QPalette vermelho = respglobal->palette();
    vermelho.setColor(QPalette::Text, Qt::red);
    vermelho.setColor(QPalette::ButtonText, Qt::red);
    respglobal->setPalette(vermelho);

    RxDBGrid1 = novagrade(this, "RxDBGrid1", &empresas,
                          {{"EMPNOM", "Empresas", 320}, {"EMPCGM", "Cnpj/Cpf/Cei", 140}});
    RxDBGrid2 = novagrade(this, "RxDBGrid2", &r20, {{"R20054", "C. Custos / Tomador", 320}});
    RxDBGrid3 = novagrade(this, "RxDBGrid3", &r30, {{"R30054", "Funcionários", 320}, {"R30XXX", "Opc", 40}});
    // r20xxx and r30xxx are aliases of r20son and r30son made in the selects, so the SIM/NÃO text
    // applies to the alias while the real column keeps its number.
    r20.setDisplayText("r20xxx", simounao);
    r30.setDisplayText("r30xxx", simounao);
    // A worker without PIS is drawn in red.
    RxDBGrid3->setItemDelegate(
        new RowStyleDelegate(RxDBGrid3, [](const Dataset& d, int linha, QStyleOptionViewItem& o) {
            pintarsempis(d, linha, o, "r30033");
        }));
    barra = new QStatusBar(this);
    painel0 = new QLabel(barra);
    painel1 = new QLabel(barra);
    barra->addWidget(painel0, 1);
    barra->addWidget(painel1, 1);

    auto* l = new QVBoxLayout(this);
    l->addLayout(campos);
    l->addWidget(RxDBGrid1);
    auto* baixo = new QHBoxLayout;
    baixo->addWidget(RxDBGrid2, 1);
    baixo->addWidget(RxDBGrid3, 1);
    l->addLayout(baixo, 1);
    l->addWidget(barra);

    QMenu* menuempresas = menudagrade(RxDBGrid1);
    QMenu* menutomadores = menudagrade(RxDBGrid2);
    QMenu* menutrabalhadores = menudagrade(RxDBGrid3);
    // Adds one command to a grid and its menu and connects it to its handler. The lambda captures
    // by reference, so it must not outlive the constructor; the handler itself is moved into the
    // connection and capturing only this is enough.
    const auto comando = [&](DataGrid* g, QMenu* m, const char* nome, const QString& texto,
                             const QKeySequence& tecla, std::function<void()> f) {
        connect(comandodagrade(g, m, nome, texto, tecla), &QAction::triggered, this, std::move(f));
    };
    comando(RxDBGrid1, menuempresas, "montaroarquivo", "MONTAR ARQUIVO DE EXPORTAÇÃO", Qt::Key_F10,
            [this] { montaroarquivoClick(); });
    comando(RxDBGrid1, menuempresas, "montarempresaselecionada", "MONTAR CÓDIGO DA EMPRESA SELECIONADA",
            Qt::Key_F3, [this] { montarempresaselecionadaClick(); });
    comando(RxDBGrid1, menuempresas, "cadastroresponsavel", "CADASTRO DO RESPONSÁVEL", Qt::Key_F4,
            [this] { cadastroresponsavelClick(); });
    comando(RxDBGrid1, menuempresas, "localizarempresa", "LOCALIZAR EMPRESA", Qt::ALT | Qt::Key_L, [this] {
        localizarregistro(this, empresas, {"empnom", "empcgc"});
    });
    comando(RxDBGrid2, menutomadores, "localizartomador", "LOCALIZAR", Qt::ALT | Qt::Key_L,
            [this] { localizarregistro(this, r20, {"r20054"}); });
    comando(RxDBGrid3, menutrabalhadores, "funselecionado", "MARCAR OU DESMARCAR FUNCIONÁRIO", Qt::Key_Delete,
            [this] { funselecionadoClick(); });
    comando(RxDBGrid3, menutrabalhadores, "funmarcar", "MARCAR TODOS OS FUNCIONÁRIOS",
            Qt::CTRL | Qt::Key_Insert, [this] { funmarcarClick(1); });
    comando(RxDBGrid3, menutrabalhadores, "fundesmarcar", "DESMARCAR TODOS OS FUNCIONÁRIOS",
            Qt::CTRL | Qt::Key_Delete, [this] { funmarcarClick(0); });
    comando(RxDBGrid3, menutrabalhadores, "funsempis", "DESMARCAR FUNCIONARIOS SEM PIS/PASEP",
            Qt::CTRL | Qt::Key_P, [this] { funmarcarClick(2); });
    comando(RxDBGrid3, menutrabalhadores, "marcarcomplementar",
            "MARCAR FUNCIONÁRIOS COM RESCISÃO COMPLEMENTAR", Qt::CTRL | Qt::Key_A,
            [this] { marcarcomplementarClick(1); });
    comando(RxDBGrid3, menutrabalhadores, "desmarcarcomplementar",
            "DESMARCAR FUNCIONÁRIOS COM RESCISÃO COMPLEMENTAR", Qt::CTRL | Qt::Key_B,
            [this] { marcarcomplementarClick(0); });
    comando(RxDBGrid3, menutrabalhadores, "localizarfuncionario", "LOCALIZAR FUNCIONÁRIO",
            Qt::ALT | Qt::Key_L, [this] { localizarregistro(this, r30, {"r30054"}); });
    // A double click does the same as the Delete key: it flips the mark of the current worker.
    connect(RxDBGrid3, &QAbstractItemView::doubleClicked, this, [this] { funselecionadoClick(); });
    // Keeps the worker list in step with the taker grid: moving to another taker row reopens r30
    // for that row.
    connect(&r20, &Dataset::currentRowChanged, this, [this] { abrirtrabalhadores(); });

    // Option fields are watched so that eventFilter can lock the lower grids while a field has the
    // focus and check empcgc when it is left.
    for (const OptionField& o : opcoes.fields())
        opcoes.widget(o.key)->installEventFilter(this);
    empresas.setKeyFields("empcod");
    r30.setKeyFields("r30cod");
    closeOnDone(empresas);
    closeOnDone(guiafgts);
    closeOnDone(r20);
    closeOnDone(r30);
    setHome(RxDBGrid1);
    setEsc([this] { voltar(); });
    // montaroarquivoClick hands this function to gerarsefipre as the folder question.
    // getExistingDirectory returns an empty string when the user cancels.
    escolherpasta = [this](const QString& proposta) {
        return QFileDialog::getExistingDirectory(this, "Informe o Local Para Salvar o Arquivo", proposta,
                                                 QFileDialog::ShowDirsOnly);
    };
    resize(980, 620);
}

Tfsefiprc::~Tfsefiprc() = default;

// The FPAS part of the key used by every guide, taker and worker query. It is empty until
// RxDBGrid1Enter fills the combo box.
QString Tfsefiprc::fpa() const {
    return codigofpas->currentText();
}

// The collection code stored in the open guide row, or 0 when there is no such row. It serves as
// the r20rec and r30rec key and tells montaroarquivoClick whether there is anything to export.
int Tfsefiprc::codigo() const {
    return guiafgts.isOpen() && !guiafgts.isEmpty() ? int(guiafgts.field("codigo").asInteger()) : 0;
}

// Sets the starting values once the form is shown. The displayed month comes from the fcompete
// form when it exists and holds a valid date, otherwise from competenciainformada; the process
// year starts as that month's year, so 03/2020 proposes 2020.
void Tfsefiprc::primeiraExibicao() {
    const QDate mes = fcompete ? fcompete->mesinformado->date() : competenciainformada;
    mesinformado->setDate(mes.isValid() ? mes : competenciainformada);
    anoprocesso->setText(QString::number(mesinformado->date().year()));
    const QString login = atual().loginusuario;
    opcoes.save(login, 0);
    // The choice is read from the user's section for this form, with 0 when absent. Only 1 selects
    // the second entry, the one montaroarquivoClick takes as a global responsible.
    const int resp = lersecaoopcoes(login, objectName()).inteiro("respglobal", 0);
    respglobal->setCurrentIndex(resp == 1 ? 1 : 0);
    // Only the current establishment's bases: this workbench prepares no other.
    gravarnobanco(dm->zco, unidade, this,
                  [&] { zerarbasesnegativas(dm->zco, atual().empresaatual, competenciainformada); });
    // Giving the grid the focus is what starts the loading, through eventFilter and
    // RxDBGrid1Enter, so it comes after the bases have been dealt with.
    RxDBGrid1->setFocus();
}

// Leaving through voltar ends here too, since reject() calls done(); the options are therefore
// saved before the base class closes the form.
void Tfsefiprc::done(int resultado) {
    opcoes.save(atual().loginusuario, 1);
    ModalForm::done(resultado);
}

void Tfsefiprc::habilitargrades(bool sim) {
    RxDBGrid2->setEnabled(sim);
    RxDBGrid3->setEnabled(sim);
}

// Runs each time the establishment grid gains the focus. It always unlocks the lower grids, but
// loads only while empresas is closed, so a registration or GPS code typed by the user survives
// later visits.
void Tfsefiprc::RxDBGrid1Enter() {
    habilitargrades(true);
    if (empresas.isOpen()) return;
    lernobanco(dm->zco, unidade, this, [&] {
        empresas.setSql(
            "select empreg, empcod, empnom, emptip, empcgc, empcfp, empcgm, empcdf, empcpg, emppcc "
            "from emp where empcod = :emp");
        empresas.setParam("emp", atual().empresaatual);
        empresas.open();
        if (empresas.isEmpty()) return;
        const QString cgc = empresas.field("empcgc").asString().trimmed();
        // Pads the registration with zeros on the left to the 14 digits written into the records:
        // an 11-digit number gets three zeros in front.
        empcgc->setText(replicar("0", 14 - int(cgc.size())) + cgc);
        const int tipo = int(empresas.field("emptip").asInteger());
        // Only types 0 and 1 propose a GPS code; for other types the field keeps what it had.
        if (tipo == 0) codigogps->setText("2950");
        if (tipo == 1) codigogps->setText("2852");
        // The FPAS key has three digits: "79" becomes "079", and a blank one becomes "000". The
        // combo box must be filled before abrirguia below, because fpa() reads its text.
        const QString fpas = retirarespacos(empresas.field("empcfp").asString());
        opcoes.setItems("codigofpas",
                        {fpas.isEmpty() ? QString("000") : replicar("0", 3 - int(fpas.size())) + fpas});
        painel0->setText("  " + empresas.field("empnom").asString());
        abrirguia();
    });
}

// Opens the guide row for establishment, month, kind 7 and FPAS, then the takers. It catches
// nothing itself, so callers run it inside lernobanco.
void Tfsefiprc::abrirguia() {
    guiafgts.setSql(
        "select * from guiafgts where guiaemp=:emp and guiamac=:mac and guiaesp=:esp and guiafpa=:fpa ");
    guiafgts.setParam("emp", atual().empresaatual);
    guiafgts.setParam("mac", competenciainformada);
    guiafgts.setParam("esp", esp650);
    guiafgts.setParam("fpa", fpa());
    guiafgts.open();
    abrirtomadores();
}

// Both lists are closed first, so that without a guide row the grids end up empty instead of
// showing rows of an earlier state.
void Tfsefiprc::abrirtomadores() {
    r20.close();
    r30.close();
    if (!guiafgts.isOpen() || guiafgts.isEmpty()) return;
    // The takers are reached through the establishment's records 10 and 12: a CPF establishment has none.
    r20.sql().clear();
    r20.sql()
        .add("select r.*, r.r20son as r20xxx from r20 r where r.r20emp = :emp and r.r20mac = :mac and ")
        .add("r.r20esp = :esp and r.r20fpa = :fpa and r.r20rec = :rec and ")
        .add("exists (select 1 from r10 where r10emp = r.r20emp and r10mac = r.r20mac and r10esp = r.r20esp "
             "and ")
        .add("r10fpa = r.r20fpa) and exists (select 1 from r12 where r12emp = r.r20emp and r12mac = r.r20mac "
             "and ")
        .add("r12esp = r.r20esp and r12fpa = r.r20fpa) order by r.r20003, r.r20004, r.r20018, r.r20019");
    r20.setParam("emp", atual().empresaatual);
    r20.setParam("mac", competenciainformada);
    r20.setParam("esp", esp650);
    r20.setParam("fpa", fpa());
    // Only rows stored under the guide row's own code are listed, which is why guiafgts has to be
    // open before this query.
    r20.setParam("rec", codigo());
    r20.open();
    // Called explicitly as well as from the row-change signal, so the worker list is also cleared
    // when no taker was found. Running twice does no harm, as r30 is closed and reopened each
    // time.
    abrirtrabalhadores();
}

// Lists the workers of the current taker row, tied to it by r20cgc. Without a guide or a taker row
// it leaves r30 closed, a state the marking commands test for.
void Tfsefiprc::abrirtrabalhadores() {
    r30.close();
    if (!guiafgts.isOpen() || !r20.isOpen() || r20.isEmpty()) return;
    // Only workers with a monthly record of the competence are listed (and written).
    r30.sql().clear();
    r30.sql()
        .add("select r.*, r.r30son as r30xxx, d.funadm from r30 r join dme d on d.dmeemp = r.r30emp and ")
        .add("d.dmecod = r.r30cod and d.dmemac = r.r30mac where r.r30emp = :emp and r.r30mac = :mac and ")
        .add("r.r30esp = :esp and r.r30fpa = :fpa and r.r30cgc = :cgc and r.r30rec = :rec and exists (select "
             "1 ")
        .add("from r21 where r21emp = r.r30emp and r21mac = r.r30mac and r21esp = r.r30esp and r21fpa = "
             "r.r30fpa and ")
        .add("r21cgc = r.r30cgc and r21rec = r.r30rec) ")
        .add("order by r.r30003, r.r30004, r.r30018, r.r30019, r.r30033, r.r30052 desc, d.funadm");
    r30.setParam("emp", atual().empresaatual);
    r30.setParam("mac", competenciainformada);
    r30.setParam("esp", esp650);
    r30.setParam("fpa", fpa());
    r30.setParam("cgc", r20.field("r20cgc").asString());
    r30.setParam("rec", codigo());
    // Errors are caught and the read is ended here because this method also runs straight from the
    // row-change signal and after the marking commands, outside any lernobanco call.
    try {
        r30.open();
        dm->zco.endRead();
    } catch (const DatabaseError& e) {
        dm->zco.endRead();
        mostrarerro(e.message(), unidade, this);
    }
}

// Copies the fields into the structure that verificarprocesso checks and montarcodigo650 uses.
// toInt gives 0 for a blank or non-numeric year or court number.
ProcessoDo650 Tfsefiprc::processodigitado() const {
    ProcessoDo650 p;
    p.empcgc = empcgc->text().trimmed();
    p.processo = processo->text().trimmed();
    p.ano = anoprocesso->text().trimmed().toInt();
    p.vara = varajcj->text().trimmed().toInt();
    p.inicio = inicioprocesso->text().trimmed();
    p.final = finalprocesso->text().trimmed();
    p.codigogps = codigogps->text().trimmed();
    // The list position is the value itself: entry 1 is the text starting with "1 -". Reordering
    // the entries in the constructor would change what is written.
    p.modalidade = modalidaderec->currentIndex();
    p.fpa = fpa();
    return p;
}

// Receives the progress texts of montarcodigo650. The preparation runs on the interface thread, so
// events are processed here to repaint the label; user input is held back so that no command can
// start during the preparation.
void Tfsefiprc::situacao(const QString& texto) {
    painel1->setText(texto);
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// Guards building and exporting only. For a month that competenciadosefip turns down the form
// still opens and lists records, but these two commands stop with a message.
bool Tfsefiprc::competenciadisponivel() {
    if (competenciadosefip(competenciainformada)) return true;
    mensagem(atual().titulosistema, mensagemFgtsDigital);
    RxDBGrid1->setFocus();
    return false;
}

// Builds the records of the current establishment. The month and the typed data are checked before
// anything is written, and a refusal ends the command with the first failing field shown.
void Tfsefiprc::montarempresaselecionadaClick() {
    if (!empresas.isOpen() || empresas.isEmpty()) return;
    if (!competenciadisponivel()) return;
    const ProcessoDo650 p = processodigitado();
    if (const std::optional<Refusal> r = verificarprocesso(p)) {
        mostrarrecusas({*r});
        return;
    }
    const int selecionado = codigosgerados->currentIndex();
    bool gerado = false;
    try {
        montarcodigo650(dm->zco, atual().empresaatual, p, competenciainformada, atual().competenciaatual,
                        [this](const QString& t) { situacao(t); });
        // Reached only when montarcodigo650 returned without throwing, so the reload and the
        // success message below are skipped after either kind of error.
        gerado = true;
    } catch (const SefipError& e) {
        dm->zco.endRead();
        mostrarerro(e.message(), unidade, this);
    } catch (const DatabaseError& e) {
        dm->zco.endRead();
        mostrarerro(e.message(), unidade, this);
    }
    painel1->clear();
    if (gerado) {
        // The rebuilt tables are read again from the guide row down, because the code the lists
        // filter on is taken from that row.
        lernobanco(dm->zco, unidade, this, [&] {
            abrirguia();
            empresas.refresh();
        });
        mensagem(atual().titulosistema,
                 "Código 650 Gerado de Acôrdo Com o Fpas e Cálculo Complementar Existente");
    }
    // Restores the code chosen before the build; a list without a selection gives -1, which
    // becomes the first entry.
    codigosgerados->setCurrentIndex(selecionado >= 0 ? selecionado : 0);
    RxDBGrid1->setFocus();
}

// Proposes the export folder under the program folder. For March 2020 and code 650 the path ends
// in 2020_03/SEFIP/RESCISAO COMPLEMENTAR/650, below a folder named after the establishment.
QString Tfsefiprc::pastaproposta() const {
    const QString nome =
        empresas.isOpen() && !empresas.isEmpty() ? empresas.field("empnom").asString() : QString();
    return QDir(programFolder())
        .filePath("arquivos/" + nomedearquivo(nome) + "/" + competenciainformada.toString("yyyy_MM") +
                  "/SEFIP/RESCISAO COMPLEMENTAR/" + codigosgerados->currentText());
}

void Tfsefiprc::montaroarquivoClick() {
    if (codigosgerados->count() == 0) {
        mensagem(atual().titulosistema, "Código(s) de Recolhimento Não Disponível");
        RxDBGrid1->setFocus();
        return;
    }
    if (!competenciadisponivel()) return;
    const QString codigotexto = codigosgerados->currentText();
    // gerarsefipre gets the proposed folder, the folder question and a function that builds the
    // content. That function captures local variables by reference, so it may only run before this
    // method returns.
    gerarsefipre(this, unidade, modalidaderec->currentText(), codigotexto, pastaproposta(), escolherpasta, [&] {
        int emptip = 0;
        QString empnuf;
        // Besides returning the establishment's responsible person, the call fills emptip and
        // empnuf, which the header needs next.
        const DadosResponsavel daempresa = responsaveldaempresa(dm->zco, atual().empresaatual, &emptip, &empnuf);
        ArquivoSefip arquivo;
        arquivo.cabecalho = cabecalhodosefip(respglobal->currentIndex() == 1, lerresponsavel(dm->zco),
                                             daempresa, emptip, empnuf, empcgc->text());
        arquivo.cabecalho.competencia = competenciainformada;
        arquivo.cabecalho.modalidade = modalidaderec->currentIndex();
        // The establishment is added only if its guide row carries the selected code. Without a
        // guide row codigo() is 0, which differs from 650, and the list of establishments stays
        // empty.
        if (codigo() == codigotexto.toInt()) {
            if (auto e = lerestabelecimentosefip(dm->zco, atual().empresaatual, competenciainformada, esp650,
                                                 fpa(), codigotexto.toInt()))
                arquivo.estabelecimentos << *e;
        }
        return arquivo;
    });
    RxDBGrid1->setFocus();
}

void Tfsefiprc::cadastroresponsavelClick() {
    abrirmodulo(fcadresp, this);
}

// Flips the mark of the current worker in the database. The code is kept in a local variable
// because reloading closes r30, and it is then used to put the cursor back on the same worker.
void Tfsefiprc::funselecionadoClick() {
    if (!r30.isOpen() || r30.isEmpty() || !r20.isOpen() || r20.isEmpty()) return;
    const qlonglong cod = r30.field("r30cod").asInteger();
    const bool gravou = gravarnobanco(dm->zco, unidade, this, [&] {
        Dataset q(dm->zco);
        // The flip is done in SQL on the stored value, so it does not depend on what the grid
        // shows: 0 becomes 1 and anything else not null becomes 0.
        q.setSql("update r30 set r30son = case when r30son = 0 then 1 else 0 end where r30emp = :emp and "
                 "r30mac = :mac and r30cgc = :cgc and r30rec = :rec and r30cod = :cod and r30esp = :esp and "
                 "r30fpa = :fpa");
        // The taker's part of the key comes from the current r20 row, so the update touches the
        // worker under this taker only.
        q.setParam("emp", r20.field("r20emp").asInteger());
        q.setParam("mac", r20.field("r20mac").asDate());
        q.setParam("cgc", r20.field("r20cgc").asString());
        q.setParam("rec", r20.field("r20rec").asInteger());
        q.setParam("cod", cod);
        q.setParam("esp", esp650);
        q.setParam("fpa", fpa());
        q.exec();
    });
    if (!gravou) return;
    abrirtrabalhadores();
    r30.locate("r30cod", {cod});
    RxDBGrid3->setFocus();
}

// Sets the mark for the workers of the current taker: como 1 marks them, 0 unmarks them, and 2
// unmarks only those whose r30033 is blank, leaving the others as they are.
void Tfsefiprc::funmarcarClick(int como) {
    if (!r30.isOpen() || r30.isEmpty()) return;
    const qlonglong cod = r30.field("r30cod").asInteger();
    const bool gravou = gravarnobanco(dm->zco, unidade, this, [&] {
        Dataset q(dm->zco);
        q.setSql("update r30 set r30son = :son where r30emp = :emp and r30mac = :mac and r30cgc = :cgc and "
                 "r30rec = :rec and r30esp = :esp and r30fpa = :fpa" +
                 QString(como == 2 ? " and trim(r30033) = ''" : ""));
        q.setParam("son", como == 1 ? 1 : 0);
        // An open, non-empty r30 implies a current r20 row, since abrirtrabalhadores opens the
        // workers only from one; that is why r20 is not tested above.
        q.setParam("emp", r20.field("r20emp").asInteger());
        q.setParam("mac", r20.field("r20mac").asDate());
        q.setParam("cgc", r20.field("r20cgc").asString());
        q.setParam("rec", r20.field("r20rec").asInteger());
        q.setParam("esp", esp650);
        q.setParam("fpa", fpa());
        q.exec();
    });
    if (!gravou) return;
    abrirtrabalhadores();
    r30.locate("r30cod", {cod});
}

// Marks (1) or unmarks (0) workers by their monthly record, taking those with funcon 95. It is not
// tied to the current taker, so it needs only the establishment to be loaded and not a worker
// list.
void Tfsefiprc::marcarcomplementarClick(int son) {
    if (!empresas.isOpen() || empresas.isEmpty()) return;
    const bool gravou = gravarnobanco(dm->zco, unidade, this, [&] {
        Dataset q(dm->zco);
        q.setSql(
            "update r30 r set r30son=:son where r30emp=:emp and r30mac=:mac and exists (select 1 from dme d "
            "where d.dmeemp = r.r30emp and d.dmecod = r.r30cod and d.dmemac = r.r30mac and d.funcon = 95)");
        q.setParam("son", son);
        q.setParam("emp", empresas.field("empcod").asInteger());
        q.setParam("mac", competenciainformada);
        q.exec();
    });
    if (gravou) abrirtrabalhadores();
}

// Sends the user back to the registration while it has fewer than 14 characters. The call arrives
// queued, so the form may have been hidden in the meantime; then nothing is asked.
void Tfsefiprc::empcgcSaida() {
    if (!isVisible() || empcgc->text().trimmed().size() >= 14) return;
    mensagem(atual().titulosistema, "Informe o Nº do Cei ou Cnpj");
    empcgc->setFocus();
}

// Esc steps back one level at a time: workers to takers, then takers or any field to the
// establishment grid. Only from there does it ask for confirmation and close the form.
void Tfsefiprc::voltar() {
    QWidget* foco = focusWidget();
    if (foco == RxDBGrid1) {
        if (confirmar(atual().titulosistema, "Confirma Saída do Gfip?")) reject();
        return;
    }
    if (foco == RxDBGrid3)
        RxDBGrid2->setFocus();
    else
        RxDBGrid1->setFocus();
}

bool Tfsefiprc::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::FocusIn) {
        if (objeto == RxDBGrid1) {
            RxDBGrid1Enter();
        } else if (objeto == RxDBGrid2 || objeto == RxDBGrid3) {
            // With click-only focus the two combo boxes drop out of the Tab order while a lower
            // grid is in use; they return to it once an option field gains the focus.
            modalidaderec->setFocusPolicy(Qt::ClickFocus);
            codigofpas->setFocusPolicy(Qt::ClickFocus);
        } else if (qobject_cast<QWidget*>(objeto) && opcoes.widget(objeto->objectName()) == objeto) {
            // The lower grids stay locked from here until the establishment grid is entered again,
            // which also gives the data its chance to load before they can be used.
            habilitargrades(false);
            modalidaderec->setFocusPolicy(Qt::StrongFocus);
            codigofpas->setFocusPolicy(Qt::StrongFocus);
        }
    } else if (objeto == empcgc && evento->type() == QEvent::FocusOut) {
        const auto razao = static_cast<QFocusEvent*>(evento)->reason();
        // Only leaving by Tab, Shift+Tab or mouse triggers the check; switching windows or opening
        // a popup does not. It is queued so that the message and the return of the focus happen
        // after the current focus change has finished.
        if (razao == Qt::TabFocusReason || razao == Qt::BacktabFocusReason || razao == Qt::MouseFocusReason)
            QMetaObject::invokeMethod(
                this, [this] { empcgcSaida(); }, Qt::QueuedConnection);
    }
    // Nothing is consumed above, so each event still goes on to the base class.
    return ModalForm::eventFilter(objeto, evento);
}
