#include "registries/employers/lotation_form.h"

#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/data/data_grid.h"
#include "frame/fields/entry_fields.h"
#include "frame/forms/form_commands.h"
#include "frame/forms/modal_form.h"
#include "frame/forms/record_form.h"
#include "frame/routines/keyboard_navigation.h"
#include "frame/search/registry_search.h"
#include "frame/search/search_dialog.h"
#include "frame/services/messages.h"
#include "frame/users/form_look.h"
#include "registries/employers/lotations.h"
#include "registries/tables/fpas_picker.h"
#include "registries/tables/postal_code_lookup.h"

#include <QAction>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

Tfcadlotacao* fcadlotacao = nullptr;

namespace {
const char* const unidade = "ucadlotacao";

TQzComboEdit* pesquisa(QWidget* dono, const char* nome, int tamanho, bool somenteleitura) {
    auto* c = new TQzComboEdit(dono);
    c->setObjectName(nome);
    c->setMaxLength(tamanho);
    c->setReadOnly(somenteleitura);
    return c;
}

QLineEdit* exibicao(QWidget* dono, const char* nome) {
    auto* c = new QLineEdit(dono);
    c->setObjectName(nome);
    c->setReadOnly(true);
    c->setFocusPolicy(Qt::NoFocus);
    return c;
}

} // namespace

Tfcadlotacao::Tfcadlotacao(QWidget* parent)
    : ModalForm("fcadlotacao", "   CADASTRO DE LOTAÇÕES TRIBUTÁRIAS", parent), processos(dm->zco) {
    setGlobal(fcadlotacao);
    setEsc([this] { voltar(); });
    paginas = new QTabWidget(this);
    paginas->setObjectName("paginas");
    dadoscadastrais = new QWidget(paginas);
    processosjudiciais = new QWidget(paginas);
    paginas->addTab(dadoscadastrais, "   &Dados Cadastrais   ");
    paginas->addTab(processosjudiciais, "   &Processos Judiciais (Terceiros)   ");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(paginas);

    QWidget* p1 = dadoscadastrais;
    codlotacao = exibicao(p1, "codlotacao");
    tplotacao = pesquisa(p1, "tplotacao", 2, true);
    nomelotacao = exibicao(p1, "nomelotacao");
    tpinsc = novalista(p1, "tpinsc",
                       {"C.N.P.J.", "C.P.F.", "CAEPF (Cadastro de Atividade Econômica de Pessoa Física)",
                        "CNO    (Cadastro Nacional de Obra)"});
    nrinsc = novocampo(p1, "nrinsc", 14, "1");
    nmrazao = novocampo(p1, "nmrazao", 50);
    fpas = pesquisa(p1, "fpas", 3, true);
    codtercs = novocampo(p1, "codtercs", 4);
    codtercs->setReadOnly(true);
    codtercssusp = novocampo(p1, "codtercssusp", 4);
    tpinsccontrat = novalista(p1, "tpinsccontrat", {"C.N.P.J.", "C.P.F."});
    nrinsccontrat = novocampo(p1, "nrinsccontrat", 14, "1");
    tpinscprop = novalista(p1, "tpinscprop", {"C.N.P.J.", "C.P.F."});
    nrinscprop = novocampo(p1, "nrinscprop", 14, "1");
    cep = pesquisa(p1, "cep", 8, false);
    tplograd = pesquisa(p1, "tplograd", 10, true);
    nomelogr = exibicao(p1, "nomelogr");
    dsclograd = novocampo(p1, "dsclograd", 40);
    nrlograd = novocampo(p1, "nrlograd", 6);
    complemento = novocampo(p1, "complemento", 40);
    bairro = novocampo(p1, "bairro", 20);
    codmunic = pesquisa(p1, "codmunic", 7, true);
    cidade = exibicao(p1, "cidade");
    uf = exibicao(p1, "uf");
    gravar1 = new QPushButton("[F4] - Gravar", p1);
    gravar1->setObjectName("gravar1");
    const QString regraendereco = "Preenchimento obrigatório quando informado o CEP";
    dsclograd->setTextoHelp({"Descrição do logradouro (eSocial)", regraendereco});
    nrlograd->setTextoHelp({"Número do logradouro. Se não houver número, informar \"S/N\"", regraendereco});
    bairro->setTextoHelp({"Nome do bairro/distrito (eSocial)"});

    auto* g = new QGridLayout(p1);
    int linha = 0;
    auto rotulo = [&](const QString& texto, QWidget* w, int coluna, int largura = 1) {
        colocarcomlegenda(g, linha, coluna, texto, w, largura);
    };
    rotulo("Código", codlotacao, 0);
    rotulo("Tipo de Lotação Tributária   [F2]", tplotacao, 1);
    g->addWidget(nomelotacao, linha + 1, 2, 1, 4);
    linha += 2;
    rotulo("Tipo de Inscrição", tpinsc, 0, 2);
    rotulo("Cnpj - Caepf - Cno", nrinsc, 2);
    rotulo("Nome - Razão Social", nmrazao, 3, 3);
    linha += 2;
    rotulo("Cód. Fpas", fpas, 0);
    rotulo("Cód. Terceiros", codtercs, 1);
    rotulo("Código Terceiros Suspenso\nEm Virtude Processo Judicial", codtercssusp, 2);
    linha += 2;
    rotulo("Cnpj - Cpf - Contratante", tpinsccontrat, 0);
    g->addWidget(nrinsccontrat, linha + 1, 1, 1, 2);
    rotulo("Cnpj - Cpf - Proprietário", tpinscprop, 3);
    g->addWidget(nrinscprop, linha + 1, 4, 1, 2);
    linha += 2;
    rotulo("Cep  [F2]", cep, 0);
    rotulo("Tipo de Logradouro  [F2]", tplograd, 1);
    g->addWidget(nomelogr, linha + 1, 2, 1, 2);
    linha += 2;
    rotulo("Endereço", dsclograd, 0, 3);
    rotulo("Nº", nrlograd, 3);
    rotulo("Complemento", complemento, 4, 2);
    linha += 2;
    rotulo("Bairro", bairro, 0, 2);
    rotulo("Município [Ibge]", codmunic, 2);
    rotulo("Cidade", cidade, 3, 2);
    rotulo("UF", uf, 5);
    linha += 2;
    g->addWidget(gravar1, linha, 5);

    QWidget* p2 = processosjudiciais;
    gridprocessos = new DataGrid(p2);
    gridprocessos->setObjectName("gridprocessos");
    gridprocessos->setColumns(
        {{"CODTERC", "Cód. Terceiros", 100}, {"NRPROCJUD", "Nº do Processo Judicial", 260}});
    aparenciaDaGrade(gridprocessos, "Tahoma", 13);
    painelprocesso = new QGroupBox(p2);
    painelprocesso->setObjectName("painelprocesso");
    codigoprocesso = new QLineEdit(painelprocesso);
    codigoprocesso->setObjectName("codigoprocesso");
    codigoprocesso->hide();
    codterc = novocampo(painelprocesso, "codterc", 4);
    nrprocjud = pesquisa(painelprocesso, "nrprocjud", 21, true);
    gravar2 = new QPushButton("[F4] - Gravar", painelprocesso);
    gravar2->setObjectName("gravar2");
    auto* gp = new QGridLayout(painelprocesso);
    gp->addWidget(new QLabel("Cód. Terceiros", painelprocesso), 0, 0);
    gp->addWidget(new QLabel("Nº do Processo Judicial ", painelprocesso), 0, 1);
    gp->addWidget(codterc, 1, 0);
    gp->addWidget(nrprocjud, 1, 1);
    gp->addWidget(gravar2, 1, 2);
    auto* l2 = new QVBoxLayout(p2);
    l2->addWidget(gridprocessos, 1);
    l2->addWidget(painelprocesso);
    painelprocesso->setEnabled(false);

    QMenu* menu = menudagrade(gridprocessos);
    inserirprocesso = comandodagrade(gridprocessos, menu, "inserirprocesso", "INSERIR", Qt::Key_Insert);
    alterarprocesso = comandodagrade(gridprocessos, menu, "alterarprocesso", "ALTERAR", Qt::Key_F2);
    excluirprocesso = comandodagrade(gridprocessos, menu, "excluirprocesso", "EXCLUIR", Qt::Key_Delete);
    connect(inserirprocesso, &QAction::triggered, this, &Tfcadlotacao::inserirprocessoClick);
    connect(alterarprocesso, &QAction::triggered, this, &Tfcadlotacao::alterarprocessoClick);
    connect(excluirprocesso, &QAction::triggered, this, &Tfcadlotacao::excluirprocessoClick);
    connect(gravar1, &QPushButton::clicked, this, &Tfcadlotacao::gravar1Click);
    connect(gravar2, &QPushButton::clicked, this, &Tfcadlotacao::gravar2Click);
    connect(tplotacao, &TQzComboEdit::buttonClicked, this, &Tfcadlotacao::pesquisartipo);
    connect(fpas, &TQzComboEdit::buttonClicked, this, &Tfcadlotacao::pesquisarfpas);
    connect(cep, &TQzComboEdit::buttonClicked, this, &Tfcadlotacao::pesquisarcep);
    connect(tplograd, &TQzComboEdit::buttonClicked, this, &Tfcadlotacao::pesquisarlogradouro);
    connect(codmunic, &TQzComboEdit::buttonClicked, this, &Tfcadlotacao::pesquisarmunicipio);
    connect(nrprocjud, &TQzComboEdit::buttonClicked, this, &Tfcadlotacao::pesquisarprocesso);
    connect(paginas, &QTabWidget::currentChanged, this, [this](int pagina) {
        if (pagina == 1 && codigo() > 0 && !processos.isOpen()) selecionarprocessos();
    });
    processos.setKeyFields("codigo");
    tplotacao->installEventFilter(this);
    gridprocessos->installEventFilter(this);
    setSave([this] {
        if (paginas->currentIndex() == 0)
            gravar1Click();
        else
            gravar2Click();
    });
    mostrarprocessos(false);
    resize(900, 520);
}

Tfcadlotacao::~Tfcadlotacao() {
    processos.close();
}

int Tfcadlotacao::codigo() const {
    return codlotacao->text().toInt();
}

void Tfcadlotacao::mostrarprocessos(bool visivel) {
    paginas->setTabVisible(1, visivel);
}

void Tfcadlotacao::primeiraExibicao() {
    paginas->setCurrentIndex(0);
    codlotacao->setText(QString::number(atual().codigoselecionado));
    if (atual().codigoselecionado > 0) selecionardados();
    tplotacao->setFocus();
}

void Tfcadlotacao::selecionardados() {
    Dataset q(dm->zco);
    q.setSql(sqllotacao());
    q.setParam("cod", atual().empregadoratual);
    q.setParam("lot", codlotacao->text());
    if (!abrirconsulta(q, unidade, this)) return;
    if (q.isEmpty()) return;
    codlotacao->setText(q.field("codlotacao").asString());
    nmrazao->setText(q.field("nmrazao").asString());
    tplotacao->setText(q.field("tplotacao").asString());
    tpinsc->setCurrentIndex(int(q.field("tpinsc").asInteger()));
    nrinsc->setText(q.field("nrinsc").asString());
    fpas->setText(q.field("fpas").asString());
    codtercs->setText(q.field("codtercs").asString());
    codtercssusp->setText(q.field("codtercssusp").asString());
    tpinsccontrat->setCurrentIndex(int(q.field("tpinsccontrat").asInteger()));
    nrinsccontrat->setText(q.field("nrinsccontrat").asString());
    tpinscprop->setCurrentIndex(int(q.field("tpinscprop").asInteger()));
    nrinscprop->setText(q.field("nrinscprop").asString());
    cep->setText(q.field("cep").asString());
    tplograd->setText(q.field("tplograd").asString());
    nomelogr->setText(q.field("nomelogr").asString());
    dsclograd->setText(q.field("dsclograd").asString());
    nrlograd->setText(q.field("nrlograd").asString());
    complemento->setText(q.field("complemento").asString());
    bairro->setText(q.field("bairro").asString());
    codmunic->setText(q.field("codmunic").asString());
    cidade->setText(q.field("cmunom").asString());
    const QString estado = q.field("uf").asString().trimmed();
    uf->setText(estado.isEmpty() ? q.field("cmuest").asString() : estado);
    selecionarlotacao();
    mostrarprocessos(true);
}

void Tfcadlotacao::selecionarlotacao() {
    nomelotacao->clear();
    if (tplotacao->text().trimmed().isEmpty()) return;
    Dataset q(dm->zco);
    q.setSql("select lotnom from lotacoes where lotcod=:cod ");
    q.setParam("cod", tplotacao->text().trimmed());
    try {
        q.open();
        if (!q.isEmpty()) nomelotacao->setText(q.field("lotnom").asString());
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, this);
    }
}

void Tfcadlotacao::selecionarprocessos() {
    processos.setSql(sqlprocessosdalotacao());
    processos.setParam("cod", atual().empregadoratual);
    processos.setParam("lot", codlotacao->text());
    try {
        processos.open();
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, this);
    }
    gridprocessos->setDataset(&processos);
}

void Tfcadlotacao::focarcampo(const QString& nome) {
    if (nome == campolotacao::tpinsc)
        tpinsc->setFocus();
    else if (nome == campolotacao::nrinsc)
        nrinsc->setFocus();
    else if (nome == campolotacao::nmrazao)
        nmrazao->setFocus();
    else if (nome == campolotacao::tplotacao)
        tplotacao->setFocus();
    else if (nome == campolotacao::fpas)
        fpas->setFocus();
    else if (nome == campolotacao::codterc)
        codterc->setFocus();
    else if (nome == campolotacao::nrprocjud)
        nrprocjud->setFocus();
}

void Tfcadlotacao::gravar1Click() {
    Lotacao l;
    l.codlotacao = codigo();
    l.nmrazao = nmrazao->text();
    l.tplotacao = tplotacao->text();
    l.tpinsc = tpinsc->currentIndex();
    l.nrinsc = nrinsc->text();
    l.fpas = fpas->text();
    l.codtercs = codtercs->text();
    l.codtercssusp = codtercssusp->text();
    l.tpinsccontrat = tpinsccontrat->currentIndex();
    l.nrinsccontrat = nrinsccontrat->text();
    l.tpinscprop = tpinscprop->currentIndex();
    l.nrinscprop = nrinscprop->text();
    l.cep = cep->text();
    l.tplograd = tplograd->text();
    l.dsclograd = dsclograd->text();
    l.nrlograd = nrlograd->text();
    l.complemento = complemento->text();
    l.bairro = bairro->text();
    l.codmunic = codmunic->text();
    l.uf = uf->text();
    const auto falhas = verificarlotacao(l);
    for (const Refusal& f : falhas)
        mensagem(atual().titulosistema, f.message);
    if (!falhas.isEmpty()) {
        focarcampo(falhas.first().field);
        return;
    }
    if (!confirmar(atual().titulosistema, "Confirma Atualizar os Dados da Lotação Tributária?")) return;
    int gravado = 0;
    if (gravarnobanco(dm->zco, unidade, this,
                      [&] { gravado = gravarlotacao(dm->zco, atual().empregadoratual, l); })) {
        codlotacao->setText(QString::number(gravado));
        mostrarprocessos(true);
    }
    tplotacao->setFocus();
}

void Tfcadlotacao::entrarnalista() {
    painelprocesso->setEnabled(false);
}

void Tfcadlotacao::inserirprocessoClick() {
    if (codigo() <= 0) return;
    codigoprocesso->setText("0");
    codterc->clear();
    nrprocjud->clear();
    painelprocesso->setEnabled(true);
    codterc->setFocus();
}

void Tfcadlotacao::alterarprocessoClick() {
    if (!processos.isOpen() || processos.isEmpty()) {
        mensagem(atual().titulosistema, "Necessário Cadastrar Processos Jurídicos");
        return;
    }
    codigoprocesso->setText(processos.field("codigo").asString());
    codterc->setText(processos.field("codterc").asString());
    nrprocjud->setText(processos.field("nrprocjud").asString());
    painelprocesso->setEnabled(true);
    codterc->setFocus();
}

void Tfcadlotacao::excluirprocessoClick() {
    if (!processos.isOpen() || processos.isEmpty()) {
        mensagem(atual().titulosistema, "Necessário Cadastrar Processos Jurídicos");
        return;
    }
    if (!confirmarpadraonao(atual().titulosistema,
                            "Atenção - Não Será Possível Recuperar os Dados do Processo\n\n"
                            "Confirma Prosseguir a Exclusão do Processo Selecionado?"))
        return;
    const int processo = int(processos.field("codigo").asInteger());
    if (!gravarnobanco(dm->zco, unidade, this, [&] {
            ::excluirprocessodalotacao(dm->zco, atual().empregadoratual, codigo(), processo);
        })) {
        gridprocessos->setFocus();
        return;
    }
    processos.refresh();
    mensagem(atual().titulosistema, "Processo Jurídico Excluído Com Sucesso");
}

void Tfcadlotacao::gravar2Click() {
    if (!painelprocesso->isEnabled() || codigo() <= 0) return;
    const ProcessoDaLotacao p{codigoprocesso->text().toInt(), codterc->text(), nrprocjud->text()};
    const auto falhas = verificarprocessodalotacao(p);
    for (const Refusal& f : falhas)
        mensagem(atual().titulosistema, f.message);
    if (!falhas.isEmpty()) {
        focarcampo(falhas.first().field);
        return;
    }
    if (!confirmar(atual().titulosistema, "Confirma Atualizar os Dados do Processo Judicial?")) return;
    int gravado = 0;
    if (gravarnobanco(dm->zco, unidade, this, [&] {
            gravado = gravarprocessodalotacao(dm->zco, atual().empregadoratual, codigo(), p);
        })) {
        if (processos.isOpen())
            processos.refresh();
        else
            selecionarprocessos();
        processos.locate("codigo", {gravado});
    }
    gridprocessos->setFocus();
    entrarnalista();
}

void Tfcadlotacao::pesquisartipo() {
    tplotacao->clear();
    nomelotacao->clear();
    pesquisacadastro("lotacoes");
    Pesquisa1().Mostrar();
    if (Pesquisa1().PesqOK) tplotacao->setText(Pesquisa1().Dados.field("lotcod").asString());
    selecionarlotacao();
}

void Tfcadlotacao::pesquisarfpas() {
    fpas->clear();
    codtercs->clear();
    aplicarfpas(escolherfpas(this));
}

void Tfcadlotacao::aplicarfpas(const EscolhaFpas& escolha) {
    if (!escolha.escolhido) return;
    fpas->setText(escolha.codigo);
    codtercs->setText(escolha.terc);
}

void Tfcadlotacao::pesquisarcep() {
    aplicarcep(escolhercep(this));
}

void Tfcadlotacao::aplicarcep(const EscolhaCep& escolha) {
    if (!escolha.escolhido || escolha.endereco.logradouro.isEmpty()) return;
    cep->setText(escolha.cep.left(8));
    dsclograd->setText(escolha.endereco.logradouro.left(30));
    complemento->setText(escolha.endereco.complemento.left(40));
    cidade->setText(escolha.endereco.municipio.left(22));
    bairro->setText(escolha.endereco.bairro.left(20));
    uf->setText(escolha.endereco.uf);
    codmunic->setText(escolha.ibgemunicipio);
}

void Tfcadlotacao::pesquisarlogradouro() {
    tplograd->clear();
    nomelogr->clear();
    pesquisacadastro("lograd");
    Pesquisa1().Mostrar();
    if (!Pesquisa1().PesqOK) return;
    tplograd->setText(Pesquisa1().Dados.field("resumo").asString());
    nomelogr->setText(Pesquisa1().Dados.field("descricao").asString());
}

void Tfcadlotacao::pesquisarmunicipio() {
    escolhermunicipio(codmunic, cidade, uf);
}

void Tfcadlotacao::pesquisarprocesso() {
    nrprocjud->clear();
    pesquisacadastro("paj");
    Pesquisa1().Mostrar();
    if (Pesquisa1().PesqOK) nrprocjud->setText(Pesquisa1().Dados.field("pajnum").asString());
}

bool Tfcadlotacao::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == gridprocessos && evento->type() == QEvent::FocusIn) entrarnalista();
    if (objeto == tplotacao && evento->type() == QEvent::FocusOut) {
        const auto razao = static_cast<QFocusEvent*>(evento)->reason();
        // Moving on by keys with no kind of lotation brings the focus back to it.
        if ((razao == Qt::TabFocusReason || razao == Qt::BacktabFocusReason) &&
            tplotacao->text().trimmed().isEmpty() && isVisible() && paginas->currentIndex() == 0)
            QTimer::singleShot(0, tplotacao, [this] {
                if (isVisible() && paginas->currentIndex() == 0) tplotacao->setFocus();
            });
    }
    return ModalForm::eventFilter(objeto, evento);
}

void Tfcadlotacao::voltar() {
    if (paginas->currentIndex() == 0) {
        if (tplotacao->hasFocus())
            reject();
        else
            tplotacao->setFocus();
    } else if (gridprocessos->hasFocus()) {
        paginas->setCurrentIndex(0);
        tplotacao->setFocus();
    } else {
        gridprocessos->setFocus();
    }
}
