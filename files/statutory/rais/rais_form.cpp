/*
 * Runs the RAIS window, where companies are marked for a year and the file is generated, and the
 * PAT window opened from it for one company. The year drives the first window: its marks are
 * prepared, the companies are read with them, and each change of current company reloads the
 * responsible person's data and the workers. Commands that write to the database refresh the
 * company list afterwards, so the screen shows what was stored. The PAT window loads its company's
 * data in the constructor and writes either everything at once or just an accepted estimate.
 */
#include "files/statutory/rais/rais_form.h"

#include "files/statutory/rais/rais_reading.h"
#include "files/statutory/rais/rais_records.h"
#include "frame/app/main_data_module.h"
#include "frame/app/module_access.h"
#include "frame/core/current_values.h"
#include "frame/core/file_output.h"
#include "frame/core/ini_file.h"
#include "frame/data/data_grid.h"
#include "frame/data/database_errors.h"
#include "frame/fields/entry_fields.h"
#include "frame/fields/typed_fields.h"
#include "frame/find/dataset_locate.h"
#include "frame/forms/form_commands.h"
#include "frame/records/record_writer.h"
#include "frame/services/messages.h"
#include "frame/services/wait_window.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

Tfrelrais* frelrais = nullptr;
Tfpatrais* fpatrais = nullptr;

namespace {
const QString unidade = "urelrais";
const QString unidadepat = "upatrais";

QLabel* legenda(const QString& texto, QWidget* dono) {
    return new QLabel(texto, dono);
}
} // namespace

Tfrelrais::Tfrelrais(QWidget* parent)
    : ModalForm("frelrais", "  R.A.I.S.", parent), opcoes(this), empresas(dm->zco), funcionarios(dm->zco) {
    setGlobal(frelrais);
    auto* topo = new QGridLayout;
    anorelatorio = new CampoInteiro(this, "0000");
    anorelatorio->setObjectName("anorelatorio");
    datageracao = new CampoData(this);
    retificacao = new TQzComboBox(this);
    // Index 0 is "SIM" in this box and in Encerramento, and both habilitardatas and
    // opcoesdoarquivo test for 0. The PAT window's box has the opposite order.
    retificacao->addItems({"SIM", "NÃO"});
    retificacao->setCurrentIndex(1);
    dataretificacao = new CampoData(this);
    Encerramento = new TQzComboBox(this);
    Encerramento->addItems({"SIM", "NÃO"});
    Encerramento->setCurrentIndex(1);
    dataencerramento = new CampoData(this);
    cnpjvinculado = new TCampos(this);
    cnpjvinculado->setMaxLength(14);
    cnpjvinculado->setToolTip("Preencher Somente Para Empresa Que Possui Cei Vinculado (Obra)");
    patronal = new CampoValor(this);
    // Two captions read "Data"; each belongs to the choice just before it, so the order of the
    // list carries meaning.
    const QList<std::pair<QString, QWidget*>> campos = {
        {"Ano", anorelatorio},
        {"Data Geração", datageracao},
        {"Retificação", retificacao},
        {"Data", dataretificacao},
        {"Encerramento", Encerramento},
        {"Data", dataencerramento},
        {"Cnpj\n(Cei Vinculado)", cnpjvinculado},
        {"Contribuição Patronal", patronal}};
    // Each pair takes one column, caption in row 0 and widget in row 1. The eight pairs use
    // columns 0 to 7, and the group added afterwards takes column 8 across both rows.
    for (int i = 0; i < campos.size(); ++i) {
        topo->addWidget(legenda(campos[i].first, this), 0, i);
        topo->addWidget(campos[i].second, 1, i);
    }
    auto* grupo = new QGroupBox("  Dados do Responsável  (Somente Cpf) ", this);
    auto* g = new QGridLayout(grupo);
    vempcgr = new TCampos(grupo);
    vempcgr->setMaxLength(11);
    nascimento = new CampoData(grupo);
    botaogravar = new QPushButton("Gravar Para\nEmpresa Selecionada", grupo);
    g->addWidget(legenda("Nº do Cpf", grupo), 0, 0);
    g->addWidget(vempcgr, 1, 0);
    g->addWidget(legenda("Nascimento", grupo), 0, 1);
    g->addWidget(nascimento, 1, 1);
    g->addWidget(botaogravar, 0, 2, 2, 1);
    topo->addWidget(grupo, 0, campos.size(), 2, 1);

    grid1 = new DataGrid(this);
    grid1->setObjectName("grid1");
    grid1->setColumns({{"EMPNOM", "Empresas", 300}, {"EMPCGM", "", 140}, {"RAISSON", "Opc", 50}});
    grid1->setDataset(&empresas);
    grid2 = new DataGrid(this);
    grid2->setObjectName("grid2");
    grid2->setColumns({{"FUNNOM", "Funcionários", 320}, {"FUNADM", "Admissão", 90}, {"FUN_PIS", "Nº Pis", 120}});
    grid2->setDataset(&funcionarios);

    auto* l = new QVBoxLayout(this);
    l->addLayout(topo);
    auto* listas = new QHBoxLayout;
    listas->addWidget(grid1, 1);
    listas->addWidget(grid2, 1);
    l->addLayout(listas, 1);

    QMenu* menuempresas = menudagrade(grid1);
    QMenu* menufuncionarios = menudagrade(grid2);
    // Captures by reference are enough here, since the helper is used only inside this
    // constructor; the handler itself is moved into the connection and outlives it.
    const auto comando = [&](DataGrid* grade, QMenu* m, const char* nome, const QString& texto,
                             const QKeySequence& tecla, std::function<void()> f) {
        connect(comandodagrade(grade, m, nome, texto, tecla), &QAction::triggered, this, std::move(f));
    };
    // F10 is given to a command in each grid. Both reach geraroarquivoClick, and the flag tells
    // whether the file is limited to the current worker.
    comando(grid1, menuempresas, "geraroarquivo", "GERAR O ARQUIVO", Qt::Key_F10,
            [this] { geraroarquivoClick(false); });
    comando(grid1, menuempresas, "mediapat", "MÉDIA PAT E CONTROLE DE PONTO ELETRÔNICO (EMPRESA SELECIONADA)",
            Qt::Key_F3, [this] { mediapatClick(); });
    comando(grid1, menuempresas, "marcardesmarcarempresa", "MARCAR OU DESMARCAR EMPRESA", Qt::Key_Delete,
            [this] { marcardesmarcarempresaClick(); });
    comando(grid1, menuempresas, "marcartodasempresas", "MARCAR TODAS AS EMPRESAS", Qt::CTRL | Qt::Key_Insert,
            [this] { marcartodasempresasClick(1); });
    comando(grid1, menuempresas, "desmarcartodasempresas", "DESMARCAR TODAS AS EMPRESAS",
            Qt::CTRL | Qt::Key_Delete, [this] { marcartodasempresasClick(0); });
    comando(grid1, menuempresas, "localizarempresa", "LOCALIZAR", Qt::ALT | Qt::Key_L,
            [this] { localizarregistro(this, empresas, {"empnom", "empcgc"}); });
    comando(grid2, menufuncionarios, "geraroarquivo2", "GERAR RAIS DO FUNCIONÁRIO SELECIONADO", Qt::Key_F10,
            [this] { geraroarquivoClick(true); });
    comando(grid2, menufuncionarios, "localizarfuncionario", "LOCALIZAR FUNCIONÁRIO", Qt::ALT | Qt::Key_L,
            [this] { localizarregistro(this, funcionarios, {"funnom", "funmat"}); });
    // Double-clicking a company does the same as the Delete key: it flips the mark.
    connect(grid1, &QAbstractItemView::doubleClicked, this, [this] { marcardesmarcarempresaClick(); });
    connect(&empresas, &Dataset::currentRowChanged, this, [this] { dsempDataChange(); });
    connect(retificacao, &QComboBox::currentIndexChanged, this, [this] { habilitardatas(); });
    connect(Encerramento, &QComboBox::currentIndexChanged, this, [this] { habilitardatas(); });
    connect(botaogravar, &QPushButton::clicked, this, [this] { botaogravarClick(); });
    // editingFinished comes on Enter and again on leaving the field. The modified flag is set by
    // typing and cleared here, so one edit reads the companies once and merely passing through the
    // field reads nothing.
    connect(anorelatorio, &QLineEdit::editingFinished, this, [this] {
        if (anorelatorio->isModified()) anorelatorioExit();
        anorelatorio->setModified(false);
    });

    empresas.setKeyFields("empcod");
    closeOnDone(empresas);
    closeOnDone(funcionarios);
    setHome(grid1);
    setEsc([this] { voltar(); });
    // Held as a function object so that the question can be replaced without touching the
    // generation. It answers 0 for "Atual", 1 for "Genérico" and -1 when the dialog is cancelled.
    escolherlayout = [this] {
        bool ok = false;
        const QString r = QInputDialog::getItem(this, atual().titulosistema, "Layout do Arquivo",
                                                {"Atual", "Genérico"}, 0, false, &ok);
        return ok ? (r == "Atual" ? 0 : 1) : -1;
    };
    // A cancelled dialog gives an empty string, which geraroarquivoClick takes as giving up.
    escolherpasta = [this](const QString& proposta) {
        return QFileDialog::getExistingDirectory(this, "Informe o Local Para Salvar o Arquivo", proposta,
                                                 QFileDialog::ShowDirsOnly);
    };
    // The boxes got their starting index before their signals were connected, so the date fields
    // have to be put in step by hand once.
    habilitardatas();
    resize(1100, 620);
}

Tfrelrais::~Tfrelrais() = default;

int Tfrelrais::ano() const {
    return anorelatorio->valor();
}

// The year proposed is the one before the current competence: 2024 proposes 2023. The closing date
// is the last day of the competence's own month, so February 2024 gives the 29th.
void Tfrelrais::primeiraExibicao() {
    const QDate competencia = atual().competenciaatual;
    anorelatorio->setValor(competencia.year() - 1);
    const QDate hoje = QDate::currentDate();
    datageracao->setData(hoje);
    dataretificacao->setData(hoje);
    dataencerramento->setData(QDate(competencia.year(), competencia.month(), competencia.daysInMonth()));
    // Setting the value in code is not an edit by the user and does not fire editingFinished, so
    // the first reading is called directly.
    anorelatorioExit();
    grid1->setFocus();
}

// The marks must be prepared before the companies are opened, because that query takes each mark
// from son. If preparing fails, the list is not read again and keeps its previous rows.
void Tfrelrais::anorelatorioExit() {
    try {
        prepararmarcasrais(dm->zco, ano());
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, this);
        return;
    }
    abrirempresas();
}

void Tfrelrais::abrirempresas() {
    lernobanco(dm->zco, unidade, this, [&] {
        // The left join keeps a company that has no row in son for the year; its raisson is then
        // null instead of "SIM" or "NÃO".
        empresas.setSql("select e.*, case s.rais when 0 then 'NÃO' when 1 then 'SIM' end as raisson "
                        "from emp e left join son s on (s.empresa=e.empcod and s.meseano=:mac) where "
                        "empreg>0 and e.empafp=1 and e.empgam=1 order by e.empnom ");
        empresas.setParam("mac", mesdarais(ano()));
        empresas.open();
        empresas.locate("empcod", {atual().empresaatual});
        // Called outright so that the details are loaded even when locate leaves the current row
        // where it was.
        dsempDataChange();
    });
}

// Closing the workers first means that no one from the previous company stays on screen when there
// is no current one. The responsible person's fields are overwritten from the row, so anything
// typed there and not saved is lost when the company changes.
void Tfrelrais::dsempDataChange() {
    funcionarios.close();
    if (!empresas.isOpen() || empresas.isEmpty()) return;
    patronal->setValor(empresas.field("empvsi").asMoney());
    vempcgr->setText(empresas.field("empcpa").asString());
    vemptcr = tipodoresponsavel(vempcgr->text());
    nascimento->setData(empresas.field("empndr").asDate());
    // The formatted number is only for display as fun_pis; the order follows the stored funpis.
    funcionarios.setSql(
        "select empreg, funemp, funcod, funnom, funcat, funadm, funpis, funmat, "
        "(select numero from sp_mascaras (4, f.funpis)) as fun_pis from fun f where funemp=:emp and ativo=1 "
        "and funrai=1 and funcat in (1, 2, 4, 5, 7, 12, 19, 20, 21) order by funpis ");
    funcionarios.setParam("emp", empresas.field("empcod").asInteger());
    abrirconsulta(funcionarios, unidade, this);
    // This method is also reached straight from the row-change signal, with no lernobanco around
    // it, so it ends the read itself.
    dm->zco.endRead();
}

// Disabling a date does not clear it: opcoesdoarquivo still reads its value and passes it along
// with the yes-or-no flag.
void Tfrelrais::habilitardatas() {
    dataretificacao->setEnabled(retificacao->currentIndex() == 0);
    dataencerramento->setEnabled(Encerramento->currentIndex() == 0);
}

void Tfrelrais::marcardesmarcarempresaClick() {
    if (!empresas.isOpen() || empresas.isEmpty()) return;
    // Only "NÃO" turns into 1. Any other text, an empty one included, turns into 0.
    const int marca = empresas.field("raisson").asString() == "NÃO" ? 1 : 0;
    try {
        marcarempresarais(dm->zco, int(empresas.field("empcod").asInteger()), ano(), marca);
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, this);
        return;
    }
    lernobanco(dm->zco, unidade, this, [&] { empresas.refresh(); });
    grid1->setFocus();
}

// Takes 1 to mark and 0 to unmark, the same values that the company query translates into "SIM"
// and "NÃO".
void Tfrelrais::marcartodasempresasClick(int marca) {
    try {
        marcartodasrais(dm->zco, ano(), marca);
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, this);
        return;
    }
    lernobanco(dm->zco, unidade, this, [&] { empresas.refresh(); });
}

void Tfrelrais::botaogravarClick() {
    if (!empresas.isOpen() || empresas.isEmpty()) return;
    const QString titulo = atual().titulosistema;
    // An empty date field becomes an invalid QDate, which is handed to the check below along with
    // the Cpf.
    const QDate data = nascimento->data().value_or(QDate());
    // The field to focus is chosen by looking for "Cpf" in the refusal text, so rewording those
    // messages can send the focus to the wrong field.
    if (const auto recusa = conferirresponsavelrais(vempcgr->text(), data)) {
        mensagem(titulo, *recusa);
        (recusa->contains("Cpf") ? static_cast<QWidget*>(vempcgr) : nascimento)->setFocus();
        return;
    }
    try {
        gravarresponsavelrais(dm->zco, int(empresas.field("empcod").asInteger()), vempcgr->text().trimmed(), data);
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, this);
        return;
    }
    lernobanco(dm->zco, unidade, this, [&] { empresas.refresh(); });
}

void Tfrelrais::mediapatClick() {
    if (!empresas.isOpen() || empresas.isEmpty()) return;
    // The code is copied before the window opens, so the call does not depend on the current row.
    // The list is refreshed afterwards whether or not anything was saved there.
    const int empcod = int(empresas.field("empcod").asInteger());
    abrirmodulo(fpatrais, empcod, ano(), this);
    lernobanco(dm->zco, unidade, this, [&] { empresas.refresh(); });
}

OpcoesRais Tfrelrais::opcoesdoarquivo() const {
    OpcoesRais o;
    o.ano = ano();
    o.datageracao = datageracao->data().value_or(QDate());
    o.retificacao = retificacao->currentIndex() == 0;
    o.dataretificacao = dataretificacao->data().value_or(QDate());
    o.encerramento = Encerramento->currentIndex() == 0;
    o.dataencerramento = dataencerramento->data().value_or(QDate());
    o.cnpjvinculado = cnpjvinculado->text().trimmed().toUpper();
    // The period is given by the first day of its first and last months: 2023 runs from 2023-01-01
    // to 2023-12-01.
    o.diainicial = QDate(o.ano, 1, 1);
    o.diafinal = QDate(o.ano, 12, 1);
    o.competenciaatual = atual().competenciaatual;
    return o;
}

// All questions are asked before the wait window appears, so giving up at any of them just
// returns, with nothing to close. The worker command also needs a current worker, while the
// company command leaves selecao as it was built.
void Tfrelrais::geraroarquivoClick(bool dotrabalhador) {
    if (!empresas.isOpen() || empresas.isEmpty()) return;
    if (dotrabalhador && (!funcionarios.isOpen() || funcionarios.isEmpty())) return;
    const QString titulo = atual().titulosistema;
    if (ano() >= primeiroanodaraisnoesocial && !confirmar(titulo, perguntaraisnoesocial)) return;
    // With no function set the answer is -1, the same as a cancelled dialog.
    const int layout = escolherlayout ? escolherlayout() : -1;
    if (layout < 0) return;
    const QString proposta = pastadarais(programFolder(), empresas.field("empnom").asString(), ano());
    QDir().mkpath(proposta); // a level that cannot be made is passed over: the dialog still opens
    const QString pasta = escolherpasta ? escolherpasta(proposta) : QString();
    if (pasta.isEmpty()) return;
    // The name is fixed, so the file of a single worker and the file of the companies have the
    // same path when the same folder is chosen.
    const QString caminho = QDir(pasta).filePath("RAIS.TXT");
    SelecaoRais selecao;
    if (dotrabalhador) {
        selecao.funemp = int(funcionarios.field("funemp").asInteger());
        selecao.funcod = int(funcionarios.field("funcod").asInteger());
    }
    // No pointer is kept to the wait window. From here on each way out has to call fecharespera,
    // which is why every catch below does so before showing its error.
    new Tfsplash(this);
    mensagemdeespera("Aguarde, Gerando o Arquivo da Rais...");
    try {
        const OpcoesRais o = opcoesdoarquivo();
        const QList<EmpresaRais> lista = lerempresasrais(dm->zco, o, selecao);
        // This pass only shows the names in the wait window; the data has already been read and
        // the file does not depend on it.
        for (const EmpresaRais& e : lista)
            for (const TrabalhadorRais& t : e.trabalhadores)
                mensagemdeespera(e.empnom.trimmed() + " -> " + t.funnom.trimmed());
        // The records are built completely before gravararquivorais is entered, so an error raised
        // while building them leaves before that call begins.
        gravararquivorais(caminho, layout == 0 ? registrosraisatual(lista, o) : registrosraisgenerica(lista, o));
    } catch (const RaisError& e) {
        fecharespera();
        mostrarerro(e.message(), unidade, this);
        return;
    } catch (const DatabaseError& e) {
        // The read is ended before the error is shown, so it does not stay open while the user
        // reads the message.
        dm->zco.endRead();
        fecharespera();
        mostrarerro(e.message(), unidade, this);
        return;
    } catch (const FileOutputError& e) {
        fecharespera();
        mostrarerro(e.message(), unidade, this);
        return;
    } catch (const RecordError& e) {
        fecharespera();
        mostrarerro(e.message(), unidade, this);
        return;
    }
    fecharespera();
    mensagem(titulo, "Arquivo \"RAIS.TXT\" Gerado Com Sucesso");
}

// Esc first returns to the companies from wherever the focus is, and closes the window only from
// there.
void Tfrelrais::voltar() {
    if (focusWidget() == grid1) reject();
    else grid1->setFocus();
}

// ---- PAT ----

Tfpatrais::Tfpatrais(int empcod, int ano, QWidget* parent)
    : ModalForm("fpatrais", "   PROGRAMA DE ALIMENTAÇÃO AO TRABALHADOR", parent), empcod_(empcod), ano_(ano) {
    // Builds the fields and then fills them from the company's stored data. When that reading
    // fails the error is shown and the window still opens, with its fields not fully loaded.
    setGlobal(fpatrais);
    auto* grupo = new QGroupBox("   Programa de Alimentação do Trabalhador   (Rais)   ", this);
    auto* g = new QGridLayout(grupo);
    empepa = new TQzComboBox(grupo);
    empepa->setObjectName("empepa");
    // "NÃO" comes first so that the index equals the stored value, 0 or 1, and can be saved as it
    // is.
    empepa->addItems({"NÃO", "SIM"});
    const auto numero = [&](const char* nome, const QString& formato) {
        auto* c = new CampoInteiro(grupo, formato);
        c->setObjectName(nome);
        return c;
    };
    empva5 = numero("empva5", "0000");
    empvd5 = numero("empvd5", "0000");
    emppsp = numero("emppsp", "000");
    emppac = numero("emppac", "000");
    empprc = numero("empprc", "000");
    empprt = numero("empprt", "000");
    emppca = numero("emppca", "000");
    emppal = numero("emppal", "000");
    const QList<std::pair<QString, QWidget*>> campos = {
        {"Empresa Participante do Pat", empepa},
        {"Vinculos Pat até 5 Salários Mínimos", empva5},
        {"Vinculos Pat acima 5 Salários Mínimos", empvd5},
        {"Porcentagem de Serviço Próprio", emppsp},
        {"Porcentagem Adm. de Cozinha", emppac},
        {"Porcentagem de Refeição Convênio", empprc},
        {"Porcentagem Ref. Transportadora", empprt},
        {"Porcentagem de Cesta Alimento", emppca},
        {"Porcentagem de Alimentação Convênio", emppal}};
    for (int i = 0; i < campos.size(); ++i) {
        g->addWidget(new QLabel(campos[i].first, grupo), i, 0);
        g->addWidget(campos[i].second, i, 1);
    }
    W7SpeedButton1 = new QPushButton("Pesquisar Vínculos Automaticamente (Clique Aqui)", grupo);
    g->addWidget(W7SpeedButton1, campos.size(), 0, 1, 2);
    auto* ponto = new QGroupBox("  Sistema de Controle de Ponto  ", this);
    auto* p = new QVBoxLayout(ponto);
    // The order of these texts is the stored code: the button's position, 0 to 6, is read from and
    // written to empscp. A new option belongs at the end, or the codes already saved would point
    // to other texts.
    for (const char* s : {"Empresa Sem Vínculos", "Não Adotou Sistema de Controle de Ponto",
                          "Sistema de Controle Manual", "Sistema de Controle Mecânico",
                          "Registro Eletrônico de Ponto (Port. 1510/2009)",
                          "Registro Não Eletrônico Alternativo (Port. 373/2011)",
                          "Registro Eletrônico Alternativo (Port. 373/2011)"}) {
        auto* r = new QRadioButton(QString::fromUtf8(s), ponto);
        empscp << r;
        p->addWidget(r);
    }
    BtnColor1 = new QPushButton("[F4] - &Gravar", this);
    auto* l = new QVBoxLayout(this);
    auto* meio = new QHBoxLayout;
    meio->addWidget(grupo);
    meio->addWidget(ponto);
    l->addLayout(meio);
    l->addWidget(BtnColor1);
    connect(W7SpeedButton1, &QPushButton::clicked, this, [this] { W7SpeedButton1Click(); });
    connect(BtnColor1, &QPushButton::clicked, this, [this] { BtnColor1Click(); });

    try {
        const DadosPat d = lerpat(dm->zco, empcod_);
        // Any stored value other than 1 is shown as "NÃO".
        empepa->setCurrentIndex(d.empepa == 1 ? 1 : 0);
        empva5->setValor(d.empva5);
        empvd5->setValor(d.empvd5);
        emppsp->setValor(d.emppsp);
        emppac->setValor(d.emppac);
        empprc->setValor(d.empprc);
        empprt->setValor(d.empprt);
        emppca->setValor(d.emppca);
        emppal->setValor(d.emppal);
        // A code outside 0 to 6 selects no button, which also keeps the list from being indexed
        // out of range. Saving in that state writes 0.
        if (d.empscp >= 0 && d.empscp < empscp.size()) empscp[d.empscp]->setChecked(true);
        dm->zco.endRead();
    } catch (const DatabaseError& e) {
        dm->zco.endRead();
        mostrarerro(e.message(), unidadepat, this);
    }
    setHome(empepa);
}

Tfpatrais::~Tfpatrais() = default;

// An accepted estimate is written at once, without waiting for the save button, so closing the
// window afterwards does not undo it. Refusing it changes neither the database nor the fields.
void Tfpatrais::W7SpeedButton1Click() {
    const QString titulo = atual().titulosistema;
    try {
        const EstimativaPat e = calcularestimativapat(dm->zco, empcod_, ano_);
        if (!confirmar(titulo, perguntadaestimativapat(e))) return;
        gravarestimativapat(dm->zco, empcod_, e);
        // Set right after the write, so it stays true even if the window is then closed without
        // the full save.
        gravou = true;
        // The fields follow the database only once the write has succeeded. Without this, a later
        // full save would put the old counts back over the estimate.
        empva5->setValor(e.ate5);
        empvd5->setValor(e.acima5);
    } catch (const DatabaseError& e) {
        dm->zco.endRead();
        mostrarerro(e.message(), unidadepat, this);
    }
}

// Writes every field of the window in one go, changed or not, using what is on screen at that
// moment.
void Tfpatrais::BtnColor1Click() {
    DadosPat d;
    d.empepa = empepa->currentIndex();
    d.empva5 = empva5->valor();
    d.empvd5 = empvd5->valor();
    d.emppsp = emppsp->valor();
    d.emppac = emppac->valor();
    d.empprc = empprc->valor();
    d.empprt = empprt->valor();
    d.emppca = emppca->valor();
    d.emppal = emppal->valor();
    // 0 stands when no button is checked; otherwise the loop takes the checked position, so the
    // third option gives 2.
    d.empscp = 0;
    for (int i = 0; i < empscp.size(); ++i)
        if (empscp[i]->isChecked()) d.empscp = i;
    try {
        gravarpat(dm->zco, empcod_, d);
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidadepat, this);
        // Leaving here keeps the window open with everything typed, so the save can be tried
        // again.
        return;
    }
    gravou = true;
    accept();
}
