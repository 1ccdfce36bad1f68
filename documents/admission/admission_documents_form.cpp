/*
 * Runs the window that prints admission and dismissal documents. The options decide which workers
 * the list holds; it is read when the grid or the list of kinds takes the focus, when a cost
 * centre is chosen, or when a print finds it closed. A change of row, kind or printing option goes
 * through preencher, which renews dadoscontrato and, for contracts, textodocontrato. imprimir
 * chooses the print method by kind, and where a document needs a worker's own data, a callback
 * first moves the list to his row and then reads what the refill left in those members.
 */
#include "documents/admission/admission_documents_form.h"

#include "documents/admission/admission_layouts.h"
#include "documents/admission/model_layouts.h"
#include "documents/admission/registration_record.h"
#include "documents/admission/office_merge.h"
#include "documents/admission/placeholder_list.h"
#include "documents/editor/model_editor.h"
#include "frame/app/main_data_module.h"
#include "frame/app/module_access.h"
#include "frame/core/current_values.h"
#include "frame/core/file_output.h"
#include "frame/core/ini_file.h"
#include "frame/data/data_grid.h"
#include "frame/data/database_errors.h"
#include "frame/find/dataset_locate.h"
#include "frame/forms/form_commands.h"
#include "frame/forms/option_widgets.h"
#include "frame/forms/record_form.h"
#include "frame/pickers/establishment_picker.h"
#include "frame/report/report_data.h"
#include "frame/report/report_preview.h"
#include "frame/routines/date_routines.h"
#include "frame/search/registry_search.h"
#include "frame/search/search_dialog.h"
#include "frame/services/messages.h"
#include "frame/text/rtf_document.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QUrl>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QMenu>
#include <QMenuBar>
#include <QSpinBox>
#include <QVBoxLayout>

Tfreladm* freladm = nullptr;

namespace {
const char* const unidade = "ureladm";
} // namespace

// dm must exist before this form, since both datasets are built on its connection. The option
// signals are connected only after the widgets hold their first values, so setting those values
// starts no refill.
Tfreladm::Tfreladm(QWidget* parent)
    : ModalForm("freladm", "  IMPRESSÕES DE ADMISSÃO E DEMISSÃO", parent, Keys::Own), funcionarios(dm->zco),
      funcionarios2(dm->zco) {
    setGlobal(freladm);
    resize(980, 600);
    auto* raiz = new QVBoxLayout(this);
    MainMenu1 = new QMenuBar(this);
    raiz->setMenuBar(MainMenu1);

    auto* opcoesbox = new QGridLayout;
    raiz->addLayout(opcoesbox);
    selecao = novalistaopcao(this, "selecao",
                             {"FUNCIONÁRIOS", "DIRETORES", "DOMÉSTICOS", "AVULSOS", "AUTONOMOS", "TRANSPORTADOR",
                              "ESTAGIÁRIOS", "PROFESSORES", "SERVID. PÚBLICOS", "TODOS"});
    opcao = novalistaopcao(this, "opcao",
                           {"ATIVOS", "FÉRIAS", "AFASTADOS", "EM DESLIGAMENTO", "DESLIGADOS", "ADMITIDOS",
                            "ADM. E DEMITIDOS", "TODOS"},
                           7);
    impressao = novalistaopcao(this, "impressao", {"MODELO 1", "MODELO 2"});
    margemesquerda = new QSpinBox(this);
    margemesquerda->setObjectName("margemesquerda");
    margemesquerda->setRange(0, 99);
    margemesquerda->setValue(10);
    margemesquerda->setSuffix(" MM");
    avisoprevio = new QSpinBox(this);
    avisoprevio->setObjectName("avisoprevio");
    avisoprevio->setRange(0, 99);
    avisoprevio->setValue(30);
    avisoprevio->setSuffix(" D");
    avisofixo = new QCheckBox("Fixo", this);
    avisofixo->setObjectName("avisofixo");
    ccustos = novalistaopcao(this, "ccustos", {"NÃO IMPRIMIR", "IMPRIMIR"}, 1);
    ccustos->setEnabled(false);
    outrodia = novadataopcao(this, "outrodia");
    outradata = novadataopcao(this, "outradata");
    inicio = novadataopcao(this, "inicio");
    final = novadataopcao(this, "final");
    // Places the fields six to a line, each line taking two rows of the grid. The eighth field has
    // c = 7 and lands at row (7 / 6) * 2 = 2, column 7 % 6 = 1. The order of the calls below is
    // therefore the order on screen.
    int c = 0;
    auto colocar = [&](const QString& texto, QWidget* campo) {
        colocarcomlegenda(opcoesbox, (c / 6) * 2, c % 6, texto, campo);
        ++c;
    };
    colocar("Seleção", selecao);
    colocar("Opção", opcao);
    colocar("Modelo", impressao);
    colocar("Margem Esquerda", margemesquerda);
    colocar("Av.Prévio", avisoprevio);
    colocar("", avisofixo);
    colocar("Centro de Custos", ccustos);
    colocar("Outra Data Extenso (TRDIA)", outrodia);
    colocar("Outra Data Normal (TRODA)", outradata);
    colocar("Início Filtragem", inicio);
    colocar("Final Filtragem", final);

    auto* meio = new QHBoxLayout;
    raiz->addLayout(meio, 1);
    modelo = new QListWidget(this);
    modelo->setObjectName("modelo");
    modelo->addItems(tiposdedocumento());
    modelo->setCurrentRow(0);
    // The width is measured from the items, so they have to be added before this.
    modelo->setFixedWidth(modelo->sizeHintForColumn(0) + 24);
    meio->addWidget(modelo);
    RXDBGrid1 = new DataGrid(this);
    RXDBGrid1->setObjectName("RXDBGrid1");
    RXDBGrid1->setColumns({{"funmat", "Matric", 70}, {"funnom", "Funcionário", 300}, {"funadm", "Admissão", 90},
                           {"ncausa", "Condição", 160}});
    RXDBGrid1->setDataset(&funcionarios);
    meio->addWidget(RXDBGrid1, 1);

    popmenu = menudagrade(RXDBGrid1);
    modelo->setContextMenuPolicy(Qt::CustomContextMenu);
    // The kinds share the grid's popup menu. The position arrives in the coordinates of the list's
    // viewport, so it is the viewport that maps it to the screen.
    connect(modelo, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { popmenu->popup(modelo->viewport()->mapToGlobal(p)); });
    imprimirselecionado = comandodagrade(RXDBGrid1, popmenu, "imprimirselecionado", "IMPRIMIR FUNCIONÁRIO SELECIONADO",
                                         QKeySequence(Qt::Key_F9));
    imprimirtodos = comandodagrade(RXDBGrid1, popmenu, "imprimirtodos", "IMPRIMIR TODOS OS FUNCIONÁRIOS",
                                   QKeySequence(Qt::CTRL | Qt::Key_F9));
    editartexto = comandodagrade(RXDBGrid1, popmenu, "editartexto", "EDITAR TEXTO DO ITEM SELECIONADO",
                                 QKeySequence(Qt::Key_F2));
    connect(editartexto, &QAction::triggered, this,
            [this] { editarmodelo(dm->zco, modelo->currentRow(), atual().empresaatual); });
    // Only the kinds with a model of their own have a text to edit.
    connect(modelo, &QListWidget::currentRowChanged, this,
            [this](int tipo) { editartexto->setEnabled(!legendadomodelo(tipo).isEmpty()); });
    variaveis = comandodagrade(RXDBGrid1, popmenu, "variaveis", "VARIÁVEIS DISPONÍVEIS PARA IMPRESSÃO",
                               QKeySequence(Qt::Key_F3));
    selecionarcentro = comandodagrade(RXDBGrid1, popmenu, "selecionarcentro", "SELECIONAR CENTRO DE CUSTOS",
                                      QKeySequence(Qt::Key_F6));
    selecionarempresa = comandooutraempresa(RXDBGrid1, popmenu, [this] { empresamudou(); });
    localizar = comandolocalizar(popmenu, {{RXDBGrid1, &funcionarios, {"funnom", "funmat"}}});
    for (QAction* a : {imprimirselecionado, imprimirtodos, editartexto, variaveis, selecionarcentro})
        modelo->addAction(a);
    modelo->addAction(localizar);

    connect(imprimirselecionado, &QAction::triggered, this, [this] { imprimir(false); });
    connect(imprimirtodos, &QAction::triggered, this, [this] { imprimir(true); });
    connect(variaveis, &QAction::triggered, this, [this] { abrirmodulo(fvarctr, this); });
    connect(selecionarcentro, &QAction::triggered, this, &Tfreladm::centroClick);

    QMenu* principal = MainMenu1->addMenu("     OPÇÕES DISPONÍVEIS     ");
    // Copy i in the main menu stands for action i of the popup, and ativarmenu pairs them by that
    // index. An action added to the popup after this loop would have no copy, and one inserted in
    // the middle would shift the pairs.
    for (QAction* a : popmenu->actions()) {
        QAction* copia = principal->addAction(a->text());
        connect(copia, &QAction::triggered, a, &QAction::trigger);
        copia->setEnabled(false);
        opcoesdisponiveis << copia;
    }

    RXDBGrid1->installEventFilter(this);
    modelo->installEventFilter(this);
    opcao->installEventFilter(this);
    // The period counts only for items 5 (ADMITIDOS) and 6 (ADM. E DEMITIDOS). Whatever the item,
    // the list is closed, so that workers read for the old condition are not printed under the new
    // one; the next focus on the grid or on the kinds reads it again.
    connect(opcao, &QComboBox::currentIndexChanged, this, [this] {
        const bool periodo = opcao->currentIndex() == 5 || opcao->currentIndex() == 6;
        inicio->setEnabled(periodo);
        final->setEnabled(periodo);
        fecharfuncionarios();
    });
    inicio->setEnabled(false);
    final->setEnabled(false);
    // A change of worker kind only closes the list; the options connected below leave it open and
    // refill the current worker, because they change his document and not who is listed.
    connect(selecao, &QComboBox::currentIndexChanged, this, &Tfreladm::fecharfuncionarios);
    connect(modelo, &QListWidget::currentRowChanged, this, &Tfreladm::modeloClick);
    connect(impressao, &QComboBox::currentIndexChanged, this, &Tfreladm::preencher);
    connect(ccustos, &QComboBox::currentIndexChanged, this, &Tfreladm::preencher);
    connect(avisofixo, &QCheckBox::toggled, this, &Tfreladm::preencher);
    connect(avisoprevio, &QSpinBox::valueChanged, this, &Tfreladm::preencher);
    connect(margemesquerda, &QSpinBox::valueChanged, this, &Tfreladm::preencher);
    for (QDateEdit* d : {outrodia, outradata})
        connect(d, &QDateEdit::dateChanged, this, &Tfreladm::preencher);
    // Printing relies on this connection: the callbacks of the layouts move the row and expect
    // dadoscontrato and textodocontrato to be renewed when setRow returns.
    connect(&funcionarios, &Dataset::currentRowChanged, this, &Tfreladm::preencher);

    closeOnDone(funcionarios);
    closeOnDone(funcionarios2);
    setEsc([this] {
        if (voltarnasgrades(focusWidget(), selecao, {RXDBGrid1})) reject();
    });
    // The print methods pass layouts that end with the method, so a replacement must finish with
    // the layout before it returns and keep no reference to it.
    visualizar = [this](ReportLayout& l) { previewReport(l, this); };
    escolhermodelo = [this] {
        return QFileDialog::getOpenFileName(this, "Documento", {},
                                            "Documentos (*.docx *.odt *.rtf);;Todos os Arquivos (*)");
    };
    abrirdocumento = [](const QString& caminho) { QDesktopServices::openUrl(QUrl::fromLocalFile(caminho)); };
    // The first kind was selected before its signal was connected, so the state of the options
    // that depend on it is set by hand. The list is still closed and the refill returns at once.
    modeloClick();
}

// Gives the dates their starting values, today for the document dates and the current period for
// the filter, and loads the company data that the layouts receive. If that read fails, the error
// is shown and the window still opens.
void Tfreladm::primeiraExibicao() {
    const QDate hoje = QDate::currentDate();
    outrodia->setDate(hoje);
    outradata->setDate(hoje);
    inicio->setDate(atual().competenciaatual);
    final->setDate(ultimodiadomes(atual().competenciaatual));
    try {
        empresa_ = lerempresadodocumento(dm->zco, atual().empresaatual);
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, this);
    }
    selecao->setFocus();
}

// Takes the options as they stand at the moment of the call. The choices travel as indexes and not
// as texts, so reordering the items in the constructor changes what they mean to the code that
// receives them.
OpcoesDaAdmissao Tfreladm::opcoes() const {
    OpcoesDaAdmissao o;
    o.selecao = selecao->currentIndex();
    o.opcao = opcao->currentIndex();
    o.modelo = modelo->currentRow();
    o.impressao = impressao->currentIndex();
    o.margem = margemesquerda->value();
    o.avisoprevio = avisoprevio->value();
    o.avisofixo = avisofixo->isChecked();
    o.imprimircentro = ccustos->currentIndex() == 1;
    o.outrodia = outrodia->date();
    o.outradata = outradata->date();
    o.inicio = inicio->date();
    o.final = final->date();
    o.competencia = atual().competenciaatual;
    return o;
}

bool Tfreladm::abrirfuncionarios() {
    return lernobanco(dm->zco, unidade, this, [this] {
        abrirfuncionariosdaadmissao(funcionarios, opcoes(), atual().empresaatual, contadocentro);
    });
}

void Tfreladm::fecharfuncionarios() { funcionarios.close(); }

// Opens the list as late as possible: the focus on the grid or on the kinds reads it only if it is
// closed, and a read that failed is tried again at the next focus. The focus on the condition
// closes it, so going back to the grid after looking at the conditions rereads the workers. The
// event is always passed on to the base class.
bool Tfreladm::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::FocusIn) {
        if (objeto == RXDBGrid1 || objeto == modelo) {
            if (!funcionarios.isOpen()) abrirfuncionarios();
            ativarmenu(true);
        } else if (objeto == opcao)
            fecharfuncionarios();
    } else if (evento->type() == QEvent::FocusOut && objeto == RXDBGrid1)
        ativarmenu(false);
    return ModalForm::eventFilter(objeto, evento);
}

// A copy is enabled only while the menu is active and its popup action is enabled too, so "EDITAR
// TEXTO" stays grey for a kind without a model. value(i) gives null past the end of the actions,
// which keeps such a copy disabled.
void Tfreladm::ativarmenu(bool ativo) {
    for (int i = 0; i < opcoesdisponiveis.size(); ++i)
        opcoesdisponiveis[i]->setEnabled(ativo && popmenu->actions().value(i) && popmenu->actions()[i]->isEnabled());
}

// The model and the margin are read only by the contract layouts, and the cost centre only matters
// to kind 13, so the other kinds have them disabled. The refill follows because the text depends
// on the kind.
void Tfreladm::modeloClick() {
    const int tipo = modelo->currentRow();
    impressao->setEnabled(econtrato(tipo));
    margemesquerda->setEnabled(econtrato(tipo));
    ccustos->setEnabled(tipo == 13);
    preencher();
}

void Tfreladm::preencher() {
    // There is nothing to fill without a current row. The flag stops a refill that a signal would
    // start from inside this one.
    if (preenchendo_ || !funcionarios.isOpen() || funcionarios.isEmpty() || funcionarios.row() < 0) return;
    preenchendo_ = true;
    // Lowers the flag on every way out, exceptions included; left raised, it would block every
    // later refill.
    struct Fim {
        bool& b;
        ~Fim() { b = false; }
    } fim{preenchendo_};
    const OpcoesDaAdmissao o = opcoes();
    // Cleared before reading, so that a refill that fails leaves an empty contract and not the
    // text of the previous worker.
    textodocontrato.clear();
    try {
        AvisoPrevio aviso;
        dadoscontrato = lerdadoscontrato(dm->zco, funcionarios, empresa_, o, atual().empresaatual,
                                         atual().empregadoratual, atual().planocentro, aviso);
        {
            // The notice days go in through the options and come back adjusted in aviso.edicao,
            // which is what the field then shows. Without the blocker, setting the field would
            // announce a change made by the user.
            const QSignalBlocker bloqueio(avisoprevio);
            avisoprevio->setValue(aviso.edicao);
        }
        // The other kinds with a model are filled at print time by imprimirmodelo, so moving
        // through the list does not pay for them.
        if (econtrato(o.modelo))
            textodocontrato = modelopreenchido(dm->zco, o.modelo, atual().empresaatual, dadoscontrato);
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, this);
    } catch (const std::exception& e) {
        mostrarerro(QString::fromStdString(e.what()), unidade, this);
    }
}

// A cancelled search, or a row whose code is not above zero, keeps the centre chosen before. The
// list is reopened here explicitly because the focus that follows only reads a closed list.
void Tfreladm::centroClick() {
    if (!escolhernapesquisa("centrocalculo", unidade, this)) return;
    if (Pesquisa1().Dados.field("pcccod").asInteger() <= 0) return;
    contadocentro = Pesquisa1().Dados.field("pcccta").asString();
    abrirfuncionarios();
    RXDBGrid1->setFocus();
}

void Tfreladm::empresamudou() {
    try {
        empresa_ = lerempresadodocumento(dm->zco, atual().empresaatual);
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, this);
    }
    // The account was chosen for the company before; kept, it would go on filtering the list of
    // the new one.
    contadocentro.clear();
    opcao->setFocus();
    // The focus on the condition already closes the list through the event filter, but no focus
    // event comes if the field had the focus before, so it is closed here as well.
    fecharfuncionarios();
}

// Prints the text that preencher left for each row. The layout asks for a worker by his row in the
// list, and a row that is already current is not set again, since its text is in place.
void Tfreladm::imprimircontrato(bool todos) {
    const OpcoesDaAdmissao o = opcoes();
    // The rows are copied before the layout moves the list: to print one worker, the copy needs
    // the row that is current now.
    auto linhas = linhasdaimpressao(funcionarios, !todos);
    TextoDoTrabalhador texto = [this](int linha) {
        if (funcionarios.row() != linha) funcionarios.setRow(linha); // the refill follows the row
        return textodocontrato;
    };
    if (o.impressao == 0) {
        Tfqrpadm layout(linhas, texto, o.margem);
        visualizar(layout);
    } else {
        Tffrtctr layout(linhas, texto, o.margem, titulododocumento(o.modelo));
        visualizar(layout);
    }
}

// The personalised documents: the chosen model filled for each worker into a copy of his own, handed to
// the desktop's program for the kind.
void Tfreladm::imprimiroffice(bool todos) {
    // This local path hides the list of kinds of the same name; the widget is only reachable as
    // this->modelo in this method.
    const QString modelo = escolhermodelo();
    if (modelo.isEmpty()) {
        mensagem(atual().titulosistema, "Nenhum Arquivo Selecionado. Processo Cancelado.");
        return;
    }
    const int primeira = funcionarios.row();
    // One loop serves both cases. For the selected worker at row 4 it runs from 4 to below 5; for
    // all of 10 workers it runs from 0 to below 10.
    for (int linha = todos ? 0 : primeira; linha < (todos ? funcionarios.recordCount() : primeira + 1); ++linha) {
        if (funcionarios.row() != linha) funcionarios.setRow(linha);
        try {
            abrirdocumento(gravarcopiadotrabalhador(modelo, atual().empresaatual, dadoscontrato));
        } catch (const OfficeMergeError& e) {
            mostrarerro(e.message(), unidade, this);
            // The first failure ends the run; copies already handed to the desktop stay open.
            return;
        } catch (const FileOutputError& e) {
            mostrarerro(e.message(), unidade, this);
            return;
        }
    }
}

// The layouts around a model (declarations, receipt, notices, vouchers): each worker's model filled at
// his page from his own refill.
void Tfreladm::imprimirmodelo(bool todos) {
    FonteDosDocumentos f;
    f.linhas = linhasdaimpressao(funcionarios, !todos);
    f.tipo = modelo->currentRow();
    // The kind is captured by value, so every page uses the one the print began with. The row has
    // to be moved first, because the model is filled from the dadoscontrato that the move renews.
    f.texto = [this, tipo = f.tipo](int linha) {
        if (funcionarios.row() != linha) funcionarios.setRow(linha);
        return modelopreenchido(dm->zco, tipo, atual().empresaatual, dadoscontrato);
    };
    f.empresa = empresa_;
    f.conexao = &dm->zco;
    f.empresaatual = atual().empresaatual;
    f.competencia = atual().competenciaatual;
    // The three layouts take the same source and only the kind decides between them; the last
    // branch receives every kind with a model that is not named above it.
    std::unique_ptr<ReportLayout> layout;
    if (f.tipo == 2 || f.tipo == 3)
        layout = std::make_unique<Tffrtdep>(f);
    else if (f.tipo == 8 || f.tipo == 9)
        layout = std::make_unique<Tffrtvtr>(f);
    else
        layout = std::make_unique<Tffrtctp>(f);
    visualizar(*layout);
}

// The registration record: the front asks for the page ("Retrato" the complete record, "Paisagem" the
// front); "Cancelar" or closing the question prints nothing.
void Tfreladm::imprimirficha(bool todos, int tipo) {
    // Only kind 13 asks. Kind 14 has a layout of its own, chosen below before escolha is looked
    // at.
    int escolha = 1;
    if (tipo == 13) {
        const int botao = dialogocombotoes("Modelo Para Impressão", QMessageBox::Question,
                                           QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                                           {"Retrato", "Paisagem", "Cancelar"});
        if (botao == QMessageBox::Yes) escolha = 0;
        else if (botao == QMessageBox::No) escolha = 1;
        else return;
    }
    FonteDaFicha f;
    f.linhas = linhasdaimpressao(funcionarios, !todos);
    // The record needs the variables and no filled model, so moving the row is enough to have them
    // renewed.
    f.dados = [this](int linha) {
        if (funcionarios.row() != linha) funcionarios.setRow(linha);
        return dadoscontrato;
    };
    lerempresadaficha(dm->zco, atual().empresaatual, f);
    f.conexao = &dm->zco;
    f.empresaatual = atual().empresaatual;
    f.empregador = atual().empregadoratual;
    f.competencia = atual().competenciaatual;
    f.imprimircentro = ccustos->currentIndex() == 1;
    if (tipo == 14) {
        Tffrtfrv layout(f);
        visualizar(layout);
    } else if (escolha == 0) {
        Tffrtfreg layout(f);
        visualizar(layout);
    } else {
        Tffrtfre layout(f);
        visualizar(layout);
    }
}

// The NIS forms: every active worker of kinds 0, 1, 2, 3 and 7 without PIS, whichever print item.
void Tfreladm::imprimirnis() {
    // Uses a dataset of its own, so the worker list keeps its row and its variables during the
    // print.
    abrirfuncionariossempis(funcionarios2, atual().empresaatual);
    DadosDoNis nis;
    Dataset emp(dm->zco);
    emp.setSql("select emptip from emp where empcod=:emp ");
    emp.setParam("emp", atual().empresaatual);
    emp.open();
    // A company that is not found counts as type 0.
    nis.emptip = emp.isEmpty() ? 0 : int(emp.field("emptip").asInteger());
    emp.close();
    // The city comes from the variables of the worker current in the main list, not from the
    // workers being printed.
    nis.cidade = dadoscontrato.ncidade;
    nis.data = outrodia->date();
    const QString logo = programFolder() + "c.bmp";
    // The logo is optional: without the file in the program's folder the image is left unloaded.
    if (QFileInfo::exists(logo)) nis.logo.load(logo);
    Tffrtpis layout(linhasdaimpressao(funcionarios2, false), empresa_, nis);
    visualizar(layout);
    funcionarios2.close();
}

// The data-update form, the family-allowance record and its vaccination back.
void Tfreladm::imprimirformulario(bool todos, int tipo) {
    FonteDosDocumentos f;
    f.linhas = linhasdaimpressao(funcionarios, !todos);
    f.tipo = tipo;
    f.empresa = empresa_;
    f.conexao = &dm->zco;
    f.empresaatual = atual().empresaatual;
    f.competencia = atual().competenciaatual;
    if (tipo == 15) {
        // Only this form needs something from the refill, the worker's shift; the other two are
        // built without a callback.
        Tffrtadt layout(f, [this](int linha) {
            if (funcionarios.row() != linha) funcionarios.setRow(linha);
            return dadoscontrato.turno;
        });
        visualizar(layout);
    } else if (tipo == 18) {
        // Read only for the district and postal code fields, empbai and empcep, which the layout
        // takes separately.
        FonteDaFicha ficha;
        lerempresadaficha(dm->zco, atual().empresaatual, ficha);
        Tffrtfsf layout(f, ficha.empbai, ficha.empcep);
        visualizar(layout);
    } else {
        Tffrtvac layout(f);
        visualizar(layout);
    }
}

// Entry of every print. It makes sure the list is open, runs the method of the kind and shows any
// error that reaches it, then returns to the worker who was selected.
void Tfreladm::imprimir(bool todos) {
    const int tipo = modelo->currentRow();
    if (tipo == 20 && todos) {
        mensagem(atual().titulosistema, "Permitida Somente Geração de Arquivo Individual Para BrOffice OK");
        return;
    }
    if (!funcionarios.isOpen() && !abrirfuncionarios()) return;
    // An empty list ends the print for every kind, the NIS forms included, which take their city
    // from the current worker.
    if (funcionarios.isEmpty()) return;
    // Kept by code, because the callbacks leave the list at the last row they printed.
    const qlonglong funcselecionado = funcionarios.field("funcod").asInteger();
    if (todos) funcionarios.first();
    try {
        // The order of the tests matters: 17 and 20 go to the office documents before temmodelo is
        // asked, so they never reach the model layouts. A kind that no branch takes ends in the
        // message.
        if (econtrato(tipo))
            imprimircontrato(todos);
        else if (tipo == 17 || tipo == 20)
            imprimiroffice(todos);
        else if (temmodelo(tipo))
            imprimirmodelo(todos);
        else if (tipo == 13 || tipo == 14)
            imprimirficha(todos, tipo);
        else if (tipo == 10 || tipo == 11)
            imprimirnis();
        else if (tipo == 15 || tipo == 18 || tipo == 19)
            imprimirformulario(todos, tipo);
        else
            mensagem(atual().titulosistema, "O Documento " + tiposdedocumento().value(tipo) +
                                                " Ainda Não Está Disponível Nesta Versão");
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, this);
    } catch (const std::exception& e) {
        mostrarerro(QString::fromStdString(e.what()), unidade, this);
    }
    // Reached after an error too, since both handlers above fall through. Finding the worker again
    // also brings back his variables when the row changes.
    funcionarios.locate("funcod", {funcselecionado});
}
