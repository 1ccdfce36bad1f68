#include "registries/employers/establishment_form.h"

#include "files/statutory/responsible_form.h"
#include "frame/app/main_data_module.h"
#include "frame/app/module_access.h"
#include "frame/core/current_values.h"
#include "frame/fields/entry_fields.h"
#include "frame/routines/keyboard_navigation.h"
#include "frame/routines/picture_routines.h"
#include "frame/routines/text_routines.h"
#include "frame/search/registry_search.h"
#include "frame/search/search_dialog.h"
#include "frame/services/messages.h"
#include "frame/users/form_look.h"
#include "registries/employers/default_pay_items.h"
#include "registries/employers/form_commands.h"
#include "registries/tables/fpas_picker.h"
#include "registries/tables/postal_code_lookup.h"

#include <QAbstractItemView>
#include <QFile>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

Tfcadestab* fcadestab = nullptr;

namespace {
const QString unidade = "ucadestab";
const QString semNada = " ";

QString titulo() {
    return atual().titulosistema;
}

// The field that each check sends the focus to.
QString colunaDoCampo(CampoEstab c) {
    switch (c) {
    case CampoEstab::Inscricao:
        return "empcgc";
    case CampoEstab::Nome:
        return "empnom";
    case CampoEstab::Cnae:
        return "empcnf";
    case CampoEstab::TipoCaepf:
        return "tpcaepf";
    case CampoEstab::ContribuicaoObra:
        return "indsubstpatrobra";
    case CampoEstab::InicioAtividades:
        return "empiat";
    case CampoEstab::DataRegistro:
        return "empdrj";
    case CampoEstab::Municipio:
        return "empmun";
    case CampoEstab::Sindicato:
        return "empsin";
    case CampoEstab::CodigoGps:
        return "empcpg";
    case CampoEstab::CodigoFpas:
        return "empcfp";
    case CampoEstab::NascimentoResponsavel:
        return "empndr";
    case CampoEstab::CpfSefip:
        return "emprcp";
    case CampoEstab::CpfRais:
        return "empcpa";
    case CampoEstab::CpfReceita:
        return "empcrr";
    case CampoEstab::CpfProprietario:
        return "cpfprop";
    case CampoEstab::PisResponsavel:
        return "emprpi";
    case CampoEstab::EmailResponsavel:
        return "empemr";
    }
    return "empnom";
}

const QStringList descontoItens = {"Não Descontar", "Valor Informado", "Dias Trabalhados"};
const QStringList creditoItens = {"Não Creditar", "Valor Informado", "Dias Trabalhados"};
const QStringList naoSim = {"Não", "Sim"};
} // namespace

Tfcadestab::Tfcadestab(QWidget* parent) : QDialog(parent), dados(dm->zco) {
    setObjectName("fcadestab");
    setWindowTitle("   CADASTRO DE ESTABELECIMENTOS - OBRAS - UNIDADES DE ORGÃOS PÚBLICOS");
    abas = new QTabWidget(this);
    const QStringList legendas = {"   &Informações do Estabelecimento - Obra - Unidade   ",
                                  "   &Dados Cadastrais e Dados Para Cálculos   ",
                                  "   Dados do &Responsável   "};
    QList<QPushButton*> botoes;
    for (int i = 0; i < 3; ++i) {
        auto* rolagem = new QScrollArea;
        rolagem->setWidgetResizable(true);
        auto* pagina = new QWidget;
        auto* vertical = new QVBoxLayout(pagina);
        auto* grade = new QGridLayout;
        vertical->addLayout(grade);
        colunas_.insert("atual", grade);
        auto* botao = new QPushButton("[F4] - Gravar", pagina);
        vertical->addWidget(botao, 0, Qt::AlignRight);
        vertical->addStretch();
        botoes << botao;
        rolagem->setWidget(pagina);
        abas->addTab(rolagem, legendas[i]);
        if (i == 0) montarAbaEstabelecimento(pagina);
        if (i == 1) montarAbaCalculo(pagina);
        if (i == 2) montarAbaResponsavel(pagina);
    }
    gravar1 = botoes[0];
    gravar2 = botoes[1];
    gravar3 = botoes[2];
    connect(gravar1, &QPushButton::clicked, this, [this] { gravarestabelecimentoClick(); });
    connect(gravar2, &QPushButton::clicked, this, [this] { gravarcalculoClick(); });
    connect(gravar3, &QPushButton::clicked, this, [this] { gravarresponsavelClick(); });
    connect(abas, &QTabWidget::currentChanged, this, [this](int aba) { abaMudou(aba); });

    connect(static_cast<QLineEdit*>(campo("empcgc")), &QLineEdit::editingFinished, this,
            [this] { sairdainscricao(); });
    for (const char* c : {"empnom", "empcep", "empcer"})
        campo(c)->installEventFilter(this);

    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(abas);
    teclagravar(this, [this] {
        switch (abas->currentIndex()) {
        case AbaEstabelecimento:
            gravarestabelecimentoClick();
            break;
        case AbaCalculo:
            gravarcalculoClick();
            break;
        default:
            gravarresponsavelClick();
            break;
        }
    });
    instalarnavegacao(this);
    resize(1000, 680);
}

Tfcadestab::~Tfcadestab() {
    // The fields outlive this part of the form while it is destroyed: they must not call back into it.
    for (QWidget* w : std::as_const(campos_)) {
        w->removeEventFilter(this);
        QObject::disconnect(w, nullptr, this, nullptr);
    }
    logotipo->removeEventFilter(this);
    QObject::disconnect(abas, nullptr, this, nullptr);
    if (fcadestab == this) fcadestab = nullptr;
}

void Tfcadestab::colocar(QWidget* pai, const QString& legenda, QWidget* campo) {
    Q_UNUSED(pai);
    auto* grade = static_cast<QGridLayout*>(colunas_.value("atual"));
    const int n = grade->property("n").toInt();
    grade->setProperty("n", n + 1);
    const int linha = (n / 3) * 2, coluna = n % 3;
    auto* rotulo = new QLabel(legenda);
    rotulo->setWordWrap(true);
    rotulo->setBuddy(campo);
    grade->addWidget(rotulo, linha + 1, coluna);
    grade->addWidget(campo, linha + 2, coluna);
}

TCampos* Tfcadestab::texto(QWidget* pai, const QString& coluna, const QString& legenda, int tamanho,
                           const QString& tipo) {
    auto* c = new TCampos;
    c->setObjectName(coluna);
    c->setMaxLength(tamanho);
    c->setTipo(tipo);
    campos_.insert(coluna, c);
    colocar(pai, legenda, c);
    return c;
}

TQzComboBox* Tfcadestab::lista(QWidget* pai, const QString& coluna, const QString& legenda,
                               const QStringList& itens) {
    auto* c = new TQzComboBox;
    c->setObjectName(coluna);
    c->addItems(itens);
    // Some items are whole sentences: sized by them, a list would widen its column past the editor.
    c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    c->setMinimumContentsLength(12);
    c->view()->setMinimumWidth(c->view()->sizeHintForColumn(0) + 24);
    campos_.insert(coluna, c);
    colocar(pai, legenda, c);
    return c;
}

TCampos* Tfcadestab::valor(QWidget* pai, const QString& coluna, const QString& legenda) {
    TCampos* c = texto(pai, coluna, legenda, 16);
    formatos_.insert(coluna, ",0.00");
    c->setAlignment(Qt::AlignRight);
    return c;
}

TCampos* Tfcadestab::data(QWidget* pai, const QString& coluna, const QString& legenda) {
    TCampos* c = texto(pai, coluna, legenda, 10);
    c->setInputMask("99/99/9999;_");
    return c;
}

TQzComboEdit* Tfcadestab::pesquisa(QWidget* pai, const QString& coluna, const QString& legenda, int tamanho) {
    auto* c = new TQzComboEdit;
    c->setObjectName(coluna);
    c->setMaxLength(tamanho);
    campos_.insert(coluna, c);
    colocar(pai, legenda, c);
    return c;
}

QLineEdit* Tfcadestab::leitura(QWidget* pai, const QString& coluna, const QString& legenda) {
    auto* c = new QLineEdit;
    c->setObjectName(coluna);
    c->setReadOnly(true);
    c->setFocusPolicy(Qt::NoFocus);
    campos_.insert(coluna, c);
    colocar(pai, legenda, c);
    return c;
}

void Tfcadestab::montarAbaEstabelecimento(QWidget* p) {
    empcod_ = leitura(p, "empcod", "Código");
    texto(p, "empcgc", "Cnpj - Caepf - Cno", 14, "1");
    lista(p, "emptip", "Tipo",
          {"CNPJ", "CNO (Cadastro Nacional de Obras)",
           "CAEPF (Cadastro de Atividade Econômica de Pessoa Física)"});
    texto(p, "empnom", "Nome - Razão Social", 115);
    leitura(p, "emppccempregador", "Centro de Custos   (Apenas Informativo)");
    leitura(p, "cc0nom", " ");
    TQzComboEdit* cnae = pesquisa(p, "empcnf", "Cnae Preponderante", 7);
    QLineEdit* cnanom = leitura(p, "cnanom", " ");
    ligarpesquisa(cnae, "cnae", "cnacod", cnanom, "cnanom");
    lista(p, "emppat", "Alíquota  Rat", {"0", "1", "2", "3"});
    TCampos* fap = valor(p, "empfap", "Fap");
    formatos_.insert("empfap", "0.0000");
    // Like every FAP field of the program, a factor beyond its bounds is brought back to the nearest one.
    connect(fap, &QLineEdit::editingFinished, this,
            [this] { definir("empfap", fapdoestabelecimento(texto("empfap")).format("0.0000")); });
    for (const auto& [coluna, legenda] :
         QList<QPair<QString, QString>>{{"ratnrproc", "Nº do Processo Judicial Alíquota RAT"},
                                        {"fapnrproc", "Nº do Processo Judicial Alíquota FAP"}})
        ligarpesquisa(pesquisa(p, coluna, legenda, 20), "paj", "pajnum");
    lista(p, "tpcaepf", "Tipo de CAEPF",
          {semNada, "Contribuinte Individual", "Produtor Rural", "Segurado Especial"});
    lista(p, "indsubstpatrobra", "Contribuição Patronal de Obra de Construção Civil",
          {semNada, "Contribuição Patronal Substituída", "Contribuição Patronal Não Substituída"});
    lista(p, "regpt", "Registro Eletrônico de Ponto",
          {"Não Utiliza", "Manual", "Mecânico", "Eletrônico  (Portaria MTE 1.510/2009)",
           "Não eletrônico alternativo (art. 1º da Portaria MTE 373/2011)",
           "Eletrônico alternativo (art. 2º da Portaria MTE 373/2011)", "Eletrônico - outros"});
    lista(p, "contapr", "Contratação de Aprendiz",
          {"Dispensado de acôrdo com a lei",
           "Dispensado, mesmo que parcialmente, em virtude de processo judicial", "Obrigado"});
    texto(p, "eenrinsc", "Cnpj Ent. Educativa/Desportiva", 14, "1");
    lista(p, "contented", "Contratação de Aprendiz por Entidade Educativa   (Artigo 430, inciso II, CLT)",
          {semNada, "Realiza Contratação por entidade educativa sem fins lucrativos",
           "Não realiza Contratação por entidade educativa sem fins lucrativos"});
    ligarpesquisa(pesquisa(p, "aprnrprocjud", "Nº do Processo Judicial  APRENDIZ", 20), "paj", "pajnum");
    lista(p, "contpcd", "Contratação de Pessoa Com Deficiência",
          {"Dispensado de acôrdo com a Lei",
           "Dispensado mesmo que parcialmente, em virtude de processo judicial",
           "Com exigibilidade suspensa, mesmo que parcialmente em virtude de Termo de Compromisso firmado "
           "com o "
           "Mtb",
           "Obrigado"});
    ligarpesquisa(pesquisa(p, "pcdnrprocjud", "Nº do Processo Judicial  Pessoa Com Deficiência", 20), "paj",
                  "pajnum");
    leitura(p, "empnat", "Natureza Juridica [F2]");
    leitura(p, "natureza", " ");
    lista(p, "empics", "Indicador de Contribuição Substituída",
          {semNada, "Contribuição Substituida Integralmente", "Contribuição Não Substituida",
           "Contribuição Não Substituída Concomitante com Contribuição Substituída"});

    logotipo = new QLabel("Largura do Logotipo = 716   Pixels\nLOGOTIPO\nAltura = 64 Pixels");
    logotipo->setObjectName("logotipo");
    logotipo->setAlignment(Qt::AlignCenter);
    logotipo->setFixedSize(716, 64);
    logotipo->setScaledContents(true);
    logotipo->setFrameShape(QFrame::Box);
    logotipo->installEventFilter(this);
    auto* grade = static_cast<QGridLayout*>(colunas_.value("atual"));
    grade->addWidget(logotipo, 100, 0, 1, 3);
}

void Tfcadestab::montarAbaCalculo(QWidget* p) {
    data(p, "empiat", "Inicio Atividades");
    data(p, "empdrj", "Data de Registro");
    connect(static_cast<TCampos*>(campo("empiat")), &QLineEdit::textEdited, this,
            [this](const QString& t) { definir("empdrj", t); });
    texto(p, "empins", "Nº Inscrição Estadual", 14);
    texto(p, "empddd", "DDD", 2, "1");
    texto(p, "empfon", "Fone", 9, "1");
    texto(p, "empddf", "DDD", 2, "1");
    texto(p, "empfax", "Fax", 9, "1");
    texto(p, "empqts", "Sócios", 3, "1");
    lista(p, "empcpr", "Provisões", {"Não Calcular", "Calcular"});
    lista(p, "contab", "Sistema Contábil", {"Empresa Não Liberada", "Empresa Liberada"});
    connect(pesquisa(p, "empcep", "Cep  [F2]", 8), &TQzComboEdit::buttonClicked, this,
            [this] { pesquisarcep(false); });
    ligarpesquisa(pesquisa(p, "emplog", "Tipo de Logradouro  [F2]", 4), "lograd", "codigo",
                  leitura(p, "nomeemplog", " "), "descricao");
    texto(p, "empend", "Descrição do Logradouro", 40);
    texto(p, "empnum", "Número", 6);
    texto(p, "empbai", "Bairro", 20, "A1");
    texto(p, "empcpl", "Complemento", 30);
    connect(pesquisa(p, "empmun", "Municipio (Ibge)", 7), &TQzComboEdit::buttonClicked, this,
            [this] { pesquisarmunicipio(false); });
    campo("empmun")->setProperty("somentepesquisa", true);
    static_cast<QLineEdit*>(campo("empmun"))->setReadOnly(true);
    leitura(p, "empcid", "Municipio");
    leitura(p, "empest", "UF");
    lista(p, "empcdf", "Recolhimento de Fgts", {"Não Centraliza", "Centralizadora", "Centralizada"});
    lista(p, "empdcs", "Contribuição Sindical", {"Não Descontar", "Descontar"});
    lista(p, "empbcs", "Cálculo Contrib. Sindical", {"Salário Base", "Verbas Indicadas"});
    lista(p, "empdht", "13º Salário Para Horistas", {"Pelo Salário Base", "Média Pelas Horas Trabalhadas"});
    lista(p, "emppia", "Média Insalubridade e Periculosidade",
          {"Não Calcular Automaticamente", "Calcular Automaticamente"});
    lista(p, "empppe", "Média Adic. Periculosidade", {"Média Pelo Valor Pago", "Percentual"});
    lista(p, "ftafer", "Faltas nas Férias", {"Mensagem Para Decisão", "Desconto Obrigatório"});
    lista(p, "emphmr", "Digitação e Display Para Cálculo de Horas",
          {"Digitar Máquina - Display Máquina", "Digitar Máquina - Display Relógio",
           "Digitar Relógio - Display Máquina", "Digitar Relógio - Display Relógio"});
    valor(p, "empadq", "% Adiant. Quinzenal");
    texto(p, "empdaq", "Dias Trab. Ad Quinzenal", 2, "1");
    lista(p, "empctt", "Cálculo Mensal / Dsr e Insalubridade na Admissão",
          {"Calcular Pelo Mês", "Calcular Pelo Turno"});
    lista(p, "empvtr", "Vale Transporte", {"Normal", "Dias Úteis"});
    lista(p, "empcso", "Contribuição Social na Grrf  (10%)",
          {"Recolher Contribuição Social Normalmente na Grrf", "Empresa Com Liminar Para Não Recolhimento"});
    lista(p, "emprir", "Cálculo do Imposto de Renda", {"Regime de Competência", "Regime de Caixa"})
        ->setEnabled(false);
    ligarpesquisa(pesquisa(p, "empsin", "Sindicato Patronal   [F2]", 6), "sindicato", "sincod",
                  leitura(p, "sinnom", " "), "sinnom");
    static_cast<QLineEdit*>(campo("empsin"))->setReadOnly(true);
    valor(p, "empvam", "Assistencia Médica: Titulares");
    valor(p, "fdevam", "Assistencia Médica: Dependentes");
    valor(p, "empvao", "Assistência Odontológica: Titulares");
    valor(p, "fdevao", "Assistência Odontológica: Dependentes");
    valor(p, "empceb", "Cesta Básica: Valor");
    lista(p, "empdcb", "Cesta Básica: Calculo do Desconto", descontoItens);
    lista(p, "empccb", "Cesta Básica: Creditar", creditoItens);
    valor(p, "empcam", "Café da Manha: Valor");
    lista(p, "empdcm", "Café da Manha: Calculo do Desconto", descontoItens);
    lista(p, "empccm", "Café da Manha: Creditar", creditoItens);
    valor(p, "empalm", "Refeição: Valor");
    lista(p, "empdre", "Refeição: Utilizar Tabela", {"Não Utilizar", "Utilizar Tabela"});
    lista(p, "empdal", "Refeição: Calculo do Desconto",
          {"Não Descontar", "Valor Informado", "Dias Trabalhados", "Dias Úteis", "% do Salário"});
    lista(p, "empcrf", "Refeição: Creditar",
          {"Não Creditar", "Valor Informado", "Dias Trabalhados", "Dias Úteis"});
    lista(p, "empafr", "Refeição: Faltas do Mês Anterior", {"Não Abater", "Abater as Faltas"});
    valor(p, "emparm", "Arredondamento: Mensalistas");
    valor(p, "emparh", "Arredondamento: Horistas");
    valor(p, "empaad", "Arredondamento: Quinzenal");
    lista(p, "empmem", "Micro Empresa", naoSim);
    lista(p, "empppo", "Peq. Porte", naoSim);
    ligarpesquisa(pesquisa(p, "empcpg", "Cód. Gps [F2]", 4), "cpg", "cpgcod");
    connect(pesquisa(p, "empcfp", "Código Fpas", 3), &TQzComboEdit::buttonClicked, this,
            [this] { pesquisarfpas(); });
    static_cast<QLineEdit*>(campo("empcfp"))->setReadOnly(true);
    leitura(p, "empcte", "Cód. Terc.");
    valor(p, "emppte", "% Terceiros")->setReadOnly(true);
    valor(p, "emppat2", "Alíq.  Rat")->setReadOnly(true);
    valor(p, "emppfp", "% Patronal");
    valor(p, "emppea", "% Pró-Labore e Autonômos");
    valor(p, "emppif", "% Isenção Filantropica");
    valor(p, "empvpa", "% Darf Pis");
    valor(p, "empprp", "Regime Próprio de Previdência: %Patronal");
    valor(p, "empsrp", "Regime Próprio de Previdência: %Segurados");
    valor(p, "empsvg", "Seg. de Vida");
    // Nothing in the establishment row keeps this choice: the list is shown but cannot be changed, so
    // that no choice is silently lost.
    lista(p, "sindicalizacao", "Sindicalização", {"Não Sindicalizada", "Empresa Sindicalizada"})
        ->setEnabled(false);
    // Hidden: the days of the month for the calculations, shown as loaded and never written.
    auto* dias = new TQzComboBox(p);
    dias->setObjectName("empdpc");
    dias->addItems({"30 (Sempre)"});
    dias->setVisible(false);
    auto* rotuloDias = new QLabel("Dias do Mês", p);
    rotuloDias->setBuddy(dias);
    rotuloDias->setVisible(false);
    campos_.insert("empdpc", dias);
}

void Tfcadestab::montarAbaResponsavel(QWidget* p) {
    connect(pesquisa(p, "empras", "Nome do Responsável ", 40), &TQzComboEdit::buttonClicked, this,
            [this] { abrirresponsavel(); });
    data(p, "empndr", "Data Nascimento");
    texto(p, "emprcp", "Cpf Responsável Sefip", 14);
    texto(p, "empcpa", "Cpf Responsável Rais", 11);
    texto(p, "empcrr", "Cpf Resp. Rec. Federal", 11);
    texto(p, "cpfprop", "Cpf do Proprietário", 11);
    texto(p, "emprpi", "Nº Pis Resnponsável", 11);
    texto(p, "empdra", "DDD", 2, "1");
    texto(p, "empfra", "Fone", 9, "1");
    texto(p, "ddfeso", "DDD Fax", 2, "1");
    texto(p, "faxeso", "Fax", 9, "1");
    texto(p, "ddceso", "DDD Celular", 2, "1");
    texto(p, "fceeso", "Celular", 9, "1");
    texto(p, "empctc", "Contato  (Caso Empresa)", 40, "A1");
    texto(p, "empemr", "Email", 60);
    texto(p, "emprsp", "Nome Extenso Para Assinaturas", 30, "A1");
    texto(p, "empcra", "Cargo Responsável", 20, "A1");
    connect(pesquisa(p, "empcer", "Cep  [F2]", 8), &TQzComboEdit::buttonClicked, this,
            [this] { pesquisarcep(true); });
    texto(p, "empere", "Endereço", 40, "A1");
    texto(p, "empnre", "Nº", 9, "1");
    texto(p, "empbre", "Bairro", 19, "A1");
    connect(pesquisa(p, "empcmr", "Municipio (Ibge)", 7), &TQzComboEdit::buttonClicked, this,
            [this] { pesquisarmunicipio(true); });
    static_cast<QLineEdit*>(campo("empcmr"))->setReadOnly(true);
    leitura(p, "empcre", "Municipio");
    leitura(p, "empufr", "UF");
}

QString Tfcadestab::texto(const QString& coluna) const {
    QWidget* w = campo(coluna);
    if (auto* c = qobject_cast<QComboBox*>(w)) return QString::number(c->currentIndex());
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        if (!e->inputMask().isEmpty() && limpardocumento(e->text()).trimmed().isEmpty()) return QString();
        return e->text();
    }
    return QString();
}

void Tfcadestab::definir(const QString& coluna, const QString& valor) {
    QWidget* w = campo(coluna);
    if (auto* c = qobject_cast<QComboBox*>(w))
        c->setCurrentIndex(valor.toInt());
    else if (auto* e = qobject_cast<QLineEdit*>(w))
        e->setText(valor);
}

int Tfcadestab::codigo() const {
    return empcod_->text().toInt();
}

int Tfcadestab::posicao(const QString& coluna) const {
    return texto(coluna).toInt();
}

Money Tfcadestab::dinheiro(const QString& coluna) const {
    return Money::parse(texto(coluna)).value_or(Money());
}

void Tfcadestab::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    if (mostrado_) return;
    mostrado_ = true;
    corDaJanelaPrincipal(this);
    const ValoresAtuais& v = atual();
    abas->setCurrentIndex(AbaEstabelecimento);
    empcod_->setText(QString::number(v.codigoselecionado));
    estadosalvo(false);
    if (v.codigoselecionado < 1) {
        try {
            Dataset empregador(dm->zco);
            empregador.setSql("select tpinsc, nrinsc, nmrazao from empreg where codigo=:emp ");
            empregador.setParam("emp", v.empregadoratual);
            empregador.open();
            if (!empregador.isEmpty()) {
                definir("empcgc", inscricaoinicial(int(empregador.field("tpinsc").asInteger()),
                                                   empregador.field("nrinsc").asString()));
                definir("empnom", v.razaoempregador.isEmpty() ? empregador.field("nmrazao").asString()
                                                              : v.razaoempregador);
            }
        } catch (const std::exception& e) {
            falha(e, "empcgc");
        }
        definir("emppccempregador", QString::number(v.planocentroempregador));
        definir("cc0nom", v.nomeplanoempregador);
        definir("empfap", "1,0000");
        definir("contented", "2");
        definir("emppia", "1");
        auto* numero = static_cast<QLineEdit*>(campo("empcgc"));
        numero->setFocus();
        QTimer::singleShot(0, numero, [numero] {
            numero->deselect();
            numero->end(false);
        });
        return;
    }
    try {
        dadosdaempresa();
        mostrarlogotipo();
    } catch (const std::exception& e) {
        falha(e, "empnom");
        return;
    }
    focar("empnom");
}

void Tfcadestab::estadosalvo(bool salvo) {
    abas->setTabVisible(AbaCalculo, salvo);
    abas->setTabVisible(AbaResponsavel, salvo);
    static_cast<QLineEdit*>(campo("empcgc"))->setReadOnly(salvo);
    campo("emptip")->setEnabled(!salvo);
    static_cast<QLineEdit*>(campo("empnom"))->setReadOnly(salvo);
}

void Tfcadestab::dadosdaempresa() {
    abrirdadosdaempresa(dados, atual().empregadoratual, codigo());
    carregarcampos();
    estadosalvo(true);
}

void Tfcadestab::carregarcampos() {
    if (dados.isEmpty()) return;
    carregando_ = true;
    for (auto it = campos_.constBegin(); it != campos_.constEnd(); ++it) {
        const QString coluna = it.key() == "emppat2" ? QString("emppat") : it.key();
        if (!dados.hasField(coluna)) continue;
        const Field f = dados.field(coluna);
        if (qobject_cast<QComboBox*>(it.value())) {
            definir(it.key(), QString::number(f.asInteger()));
        } else if (formatos_.contains(it.key())) {
            definir(it.key(), f.asMoney().format(formatos_.value(it.key())));
        } else if (f.value().typeId() == QMetaType::QDate) {
            const QDate d = f.asDate();
            definir(it.key(), d.isValid() && d != QDate(1899, 12, 30) ? d.toString("dd/MM/yyyy") : QString());
        } else {
            definir(it.key(), f.asString());
        }
    }
    // The RAT of the first tab is a whole number, shown as its list position.
    definir("emppat", QString::number(dados.field("emppat").asMoney().units() / Money::kUnit));
    carregando_ = false;
}

void Tfcadestab::mostrarlogotipo() {
    dm->imagens.setSql("select * from img where imgcod=:cod ");
    dm->imagens.setParam("cod", codigo());
    dm->imagens.open();
    if (!dm->imagens.isEmpty()) carregarimagem(dm->imagens.field("imagem").value(), logotipo);
}

void Tfcadestab::abaMudou(int aba) {
    Q_UNUSED(aba);
    if (carregando_ || codigo() < 1 || !dados.isOpen()) return;
    try {
        carregando_ = true;
        dados.refresh();
        carregando_ = false;
        carregarcampos();
    } catch (const std::exception& e) {
        carregando_ = false;
        falha(e, "empnom");
    }
}

void Tfcadestab::focar(const QString& coluna) {
    if (QWidget* w = campo(coluna)) {
        for (int i = 0; i < abas->count(); ++i)
            if (abas->widget(i)->isAncestorOf(w) && abas->currentIndex() != i) {
                carregando_ = true;
                abas->setCurrentIndex(i);
                carregando_ = false;
            }
        w->setFocus();
    }
}

void Tfcadestab::focar(CampoEstab c) {
    focar(colunaDoCampo(c));
}

bool Tfcadestab::mostrarrecusas(const QList<Recusa>& recusas) {
    for (const Recusa& r : recusas) {
        mensagem(titulo(), r.mensagem);
        focar(r.campo);
    }
    return recusas.isEmpty();
}

void Tfcadestab::falha(const std::exception& erro, const QString& foco) {
    dm->zco.rollback();
    mostrarerro(QString::fromUtf8(erro.what()), unidade, this);
    focar(foco);
}

DadosEstabelecimento Tfcadestab::dadosEstabelecimento() const {
    DadosEstabelecimento d;
    d.empreg = atual().empregadoratual;
    d.empcod = codigo();
    d.empcgc = numerodainscricao(texto("empcgc"));
    d.empnom = texto("empnom").trimmed();
    d.emptip = posicao("emptip");
    d.empcnf = texto("empcnf").trimmed();
    d.emppat = posicao("emppat");
    d.empfap = fapdoestabelecimento(texto("empfap"));
    d.ratnrproc = texto("ratnrproc").trimmed();
    d.fapnrproc = texto("fapnrproc").trimmed();
    d.tpcaepf = posicao("tpcaepf");
    d.indsubstpatrobra = posicao("indsubstpatrobra");
    d.regpt = posicao("regpt");
    d.contapr = posicao("contapr");
    d.eenrinsc = numerodainscricao(texto("eenrinsc"));
    d.contented = posicao("contented");
    d.aprnrprocjud = texto("aprnrprocjud").trimmed();
    d.contpcd = posicao("contpcd");
    d.pcdnrprocjud = texto("pcdnrprocjud").trimmed();
    d.empnat = texto("empnat");
    d.empics = posicao("empics");
    d.empmes = atual().competenciaatual;
    return d;
}

void Tfcadestab::sairdainscricao() {
    if (saindo_ || carregando_) return;
    saindo_ = true;
    auto* numero = static_cast<QLineEdit*>(campo("empcgc"));
    numero->setText(numero->text().trimmed());
    if (numero->text().isEmpty()) {
        numero->setFocus();
    } else if (codigo() == 0) {
        try {
            const auto achado = localizarinscricao(dm->zco, numero->text());
            if (achado && achado->empreg == atual().empregadoratual) {
                empcod_->setText(QString::number(achado->empcod));
                dadosdaempresa();
                mostrarlogotipo();
                focar("empnom");
            } else if (achado) {
                mensagem(titulo(), "Nº de Inscrição Cadastrado em Estabelecimento de Outro Empregador");
                numero->setFocus();
            }
        } catch (const std::exception& e) {
            falha(e, "empcgc");
        }
    }
    saindo_ = false;
}

void Tfcadestab::gravarestabelecimentoClick() {
    const DadosEstabelecimento d = dadosEstabelecimento();
    if (!mostrarrecusas(verificarestabelecimento(d))) return;
    const bool novo = d.empcod == 0;
    try {
        // A number of another employer's establishment never becomes a row of this employer.
        if (const auto achado = localizarinscricao(dm->zco, d.empcgc);
            achado && achado->empreg != d.empreg && (novo || achado->empcod == d.empcod)) {
            mensagem(titulo(), "Nº de Inscrição Cadastrado em Estabelecimento de Outro Empregador");
            focar("empcgc");
            return;
        }
    } catch (const std::exception& e) {
        falha(e, "empnom");
        return;
    }
    if (!confirmar(titulo(), "Confirma Atualizar os Dados do Estabelecimento?")) return;
    try {
        const int cod = gravarestabelecimento(dm->zco, d);
        empcod_->setText(QString::number(cod));
        criarproventospadrao(atual().empregadoratual, cod);
        dadosdaempresa();
    } catch (const std::exception& e) {
        falha(e, "empnom");
        if (codigo() > 0) {
            try {
                dadosdaempresa();
            } catch (const std::exception&) {
                dm->zco.rollback();
            }
        }
        return;
    }
    if (novo) {
        focar("empiat");
        mensagem(titulo(), "Complemente e Grave as Informações Abaixo, Necessárias Para os Cálculos");
    } else {
        focar("empnom");
    }
}

DadosCalculo Tfcadestab::dadosCalculo() const {
    DadosCalculo d;
    d.empiat = texto("empiat");
    d.empdrj = texto("empdrj");
    for (auto [membro, coluna] : std::initializer_list<std::pair<QString DadosCalculo::*, const char*>>{
             {&DadosCalculo::empins, "empins"},
             {&DadosCalculo::empddd, "empddd"},
             {&DadosCalculo::empfon, "empfon"},
             {&DadosCalculo::empddf, "empddf"},
             {&DadosCalculo::empfax, "empfax"},
             {&DadosCalculo::empqts, "empqts"},
             {&DadosCalculo::empcep, "empcep"},
             {&DadosCalculo::emplog, "emplog"},
             {&DadosCalculo::empend, "empend"},
             {&DadosCalculo::empnum, "empnum"},
             {&DadosCalculo::empbai, "empbai"},
             {&DadosCalculo::empcpl, "empcpl"},
             {&DadosCalculo::empmun, "empmun"},
             {&DadosCalculo::empcid, "empcid"},
             {&DadosCalculo::empest, "empest"},
             {&DadosCalculo::empcpg, "empcpg"},
             {&DadosCalculo::empcfp, "empcfp"},
             {&DadosCalculo::empcte, "empcte"}})
        d.*membro = texto(coluna).trimmed();
    for (auto [membro, coluna] : std::initializer_list<std::pair<int DadosCalculo::*, const char*>>{
             {&DadosCalculo::empcpr, "empcpr"}, {&DadosCalculo::contab, "contab"},
             {&DadosCalculo::empcdf, "empcdf"}, {&DadosCalculo::empdcs, "empdcs"},
             {&DadosCalculo::empbcs, "empbcs"}, {&DadosCalculo::empdht, "empdht"},
             {&DadosCalculo::emppia, "emppia"}, {&DadosCalculo::empppe, "empppe"},
             {&DadosCalculo::ftafer, "ftafer"}, {&DadosCalculo::emphmr, "emphmr"},
             {&DadosCalculo::empdaq, "empdaq"}, {&DadosCalculo::empctt, "empctt"},
             {&DadosCalculo::empvtr, "empvtr"}, {&DadosCalculo::empcso, "empcso"},
             {&DadosCalculo::emprir, "emprir"}, {&DadosCalculo::empsin, "empsin"},
             {&DadosCalculo::empdcb, "empdcb"}, {&DadosCalculo::empccb, "empccb"},
             {&DadosCalculo::empdcm, "empdcm"}, {&DadosCalculo::empccm, "empccm"},
             {&DadosCalculo::empdre, "empdre"}, {&DadosCalculo::empdal, "empdal"},
             {&DadosCalculo::empcrf, "empcrf"}, {&DadosCalculo::empafr, "empafr"},
             {&DadosCalculo::empmem, "empmem"}, {&DadosCalculo::empppo, "empppo"}})
        d.*membro = posicao(coluna);
    for (auto [membro, coluna] : std::initializer_list<std::pair<Money DadosCalculo::*, const char*>>{
             {&DadosCalculo::empadq, "empadq"},  {&DadosCalculo::empvam, "empvam"},
             {&DadosCalculo::fdevam, "fdevam"},  {&DadosCalculo::empvao, "empvao"},
             {&DadosCalculo::fdevao, "fdevao"},  {&DadosCalculo::empceb, "empceb"},
             {&DadosCalculo::empcam, "empcam"},  {&DadosCalculo::empalm, "empalm"},
             {&DadosCalculo::emparm, "emparm"},  {&DadosCalculo::emparh, "emparh"},
             {&DadosCalculo::empaad, "empaad"},  {&DadosCalculo::emppte, "emppte"},
             {&DadosCalculo::emppat, "emppat2"}, {&DadosCalculo::emppfp, "emppfp"},
             {&DadosCalculo::emppea, "emppea"},  {&DadosCalculo::emppif, "emppif"},
             {&DadosCalculo::empvpa, "empvpa"},  {&DadosCalculo::empprp, "empprp"},
             {&DadosCalculo::empsrp, "empsrp"},  {&DadosCalculo::empsvg, "empsvg"}})
        d.*membro = dinheiro(coluna);
    d.emptip =
        dados.isOpen() && !dados.isEmpty() ? int(dados.field("emptip").asInteger()) : posicao("emptip");
    return d;
}

void Tfcadestab::gravarcalculoClick() {
    DadosCalculo d = dadosCalculo();
    const int plano = dados.isOpen() && !dados.isEmpty() ? int(dados.field("emppccempregador").asInteger())
                                                         : atual().planocentroempregador;
    if (!mostrarrecusas(verificarcalculo(d, texto("empcgc"), plano))) return;
    aplicarcodigogps(d);
    if (d.empsim == 1)
        for (const char* c : {"emppte", "emppat2", "emppfp", "empvpa"})
            definir(c, Money().format(",0.00"));
    if (!confirmar(titulo(), "Confirma Atualizar os Dados Cadastrais e de Cálculos do Estabelecimento?"))
        return;
    try {
        gravarcalculo(dm->zco, atual().empregadoratual, codigo(), d);
        dadosdaempresa();
    } catch (const std::exception& e) {
        falha(e, "empiat");
        return;
    }
    focar("empiat");
}

DadosResponsavelEstab Tfcadestab::dadosResponsavel() const {
    DadosResponsavelEstab d;
    for (auto [membro, coluna] :
         std::initializer_list<std::pair<QString DadosResponsavelEstab::*, const char*>>{
             {&DadosResponsavelEstab::empras, "empras"}, {&DadosResponsavelEstab::empndr, "empndr"},
             {&DadosResponsavelEstab::emprcp, "emprcp"}, {&DadosResponsavelEstab::empcpa, "empcpa"},
             {&DadosResponsavelEstab::empcrr, "empcrr"}, {&DadosResponsavelEstab::cpfprop, "cpfprop"},
             {&DadosResponsavelEstab::emprpi, "emprpi"}, {&DadosResponsavelEstab::empdra, "empdra"},
             {&DadosResponsavelEstab::empfra, "empfra"}, {&DadosResponsavelEstab::ddfeso, "ddfeso"},
             {&DadosResponsavelEstab::faxeso, "faxeso"}, {&DadosResponsavelEstab::ddceso, "ddceso"},
             {&DadosResponsavelEstab::fceeso, "fceeso"}, {&DadosResponsavelEstab::empctc, "empctc"},
             {&DadosResponsavelEstab::empemr, "empemr"}, {&DadosResponsavelEstab::emprsp, "emprsp"},
             {&DadosResponsavelEstab::empcra, "empcra"}, {&DadosResponsavelEstab::empcer, "empcer"},
             {&DadosResponsavelEstab::empere, "empere"}, {&DadosResponsavelEstab::empnre, "empnre"},
             {&DadosResponsavelEstab::empbre, "empbre"}, {&DadosResponsavelEstab::empcmr, "empcmr"},
             {&DadosResponsavelEstab::empcre, "empcre"}, {&DadosResponsavelEstab::empufr, "empufr"}})
        d.*membro = texto(coluna).trimmed();
    return d;
}

void Tfcadestab::gravarresponsavelClick() {
    const DadosResponsavelEstab d = dadosResponsavel();
    for (const Recusa& r : avisosresponsavel(d)) {
        mensagem(titulo(), r.mensagem);
        focar(r.campo);
    }
    if (!confirmar(titulo(), "Confirma Atualizar os Dados do Responsável?")) return;
    try {
        gravardadosresponsavel(dm->zco, atual().empregadoratual, codigo(), d);
        dadosdaempresa();
    } catch (const std::exception& e) {
        falha(e, "empras");
        return;
    }
    focar("empras");
}

void Tfcadestab::logotipoClick(const QString& arquivoDado) {
    if (codigo() < 1) {
        mensagem(titulo(), "É Necessário Gravar os Dados do Estabalecimento");
        return;
    }
    QString arquivo = arquivoDado;
    if (arquivo.isEmpty())
        arquivo = QFileDialog::getOpenFileName(this, QString(), QString(), "JPEG Image File (*.jpg *.jpeg)");
    if (arquivo.isEmpty()) return;
    QByteArray bytes;
    if (extensaojpeg(arquivo)) {
        QFile f(arquivo);
        if (!f.open(QIODevice::ReadOnly)) {
            mensagem(titulo(), "Não Foi Possível Ler o Arquivo " + arquivo);
            return;
        }
        bytes = f.readAll();
    }
    // Only a real JPEG reaches the panel and the database: the reports read the logo as one.
    if (!extensaojpeg(arquivo) || !conteudojpeg(bytes)) {
        mensagem(titulo(), "Permitido Somente Arquivos JPG ou JPEG");
        focar("empnom");
        return;
    }
    carregarimagem(QVariant(bytes), logotipo);
    try {
        if (!confirmar(titulo(), "Confirma Gravar a Imagem Selecionada?")) {
            // The stored logo stays; the panel shows it again.
            logotipo->clear();
            mostrarlogotipo();
            return;
        }
        gravarlogotipo(dm->zco, codigo(), bytes);
        dm->imagens.close();
    } catch (const std::exception& e) {
        falha(e, "empnom");
    }
}

void Tfcadestab::pesquisarcep(bool responsavel) {
    const EscolhaCep e = escolhercep(this);
    if (!e.escolhido) return;
    if (responsavel) {
        definir("empcer", e.cep);
        definir("empere", e.endereco.logradouro.left(30));
        definir("empcre", e.endereco.municipio.left(22));
        definir("empbre", e.endereco.bairro.left(19));
        definir("empufr", e.endereco.uf);
        definir("empcmr", e.ibgemunicipio);
    } else {
        definir("empcep", e.cep);
        definir("empend", e.endereco.logradouro.left(30));
        definir("empcpl", e.endereco.complemento);
        definir("empcid", e.endereco.municipio.left(22));
        definir("empbai", e.endereco.bairro.left(20));
        definir("empest", e.endereco.uf);
        definir("empmun", e.ibgemunicipio);
    }
}

void Tfcadestab::pesquisarfpas() {
    const EscolhaFpas e = escolherfpas(this);
    if (!e.escolhido) return;
    definir("empcfp", e.codigo);
    definir("empcte", e.terc);
    definir("emppte", e.aliq.format(",0.00"));
}

void Tfcadestab::pesquisarmunicipio(bool responsavel) {
    auto linha = [this](const char* coluna) { return qobject_cast<QLineEdit*>(campo(coluna)); };
    escolhermunicipio(linha(responsavel ? "empcmr" : "empmun"), linha(responsavel ? "empcre" : "empcid"),
                      linha(responsavel ? "empufr" : "empest"));
}

void Tfcadestab::abrirresponsavel() {
    try {
        abrirmodulo(fcadresp, this);
        const auto r = lerresponsavel(dm->zco);
        if (!r) return;
        definir("empras", r->empras);
        definir("empdra", r->empdra);
        definir("empfra", r->empfra);
        definir("emprcp", r->emprcp);
        definir("empcra", r->empcra);
        definir("empndr", r->empndr.isValid() && r->empndr != QDate(1899, 12, 30)
                              ? r->empndr.toString("dd/MM/yyyy")
                              : QString());
        definir("empere", r->empere);
        definir("empnre", r->empnre);
        definir("empbre", r->empbre);
        definir("empcmr", r->empcmr);
        definir("empcre", r->empcre);
        definir("empufr", r->empufr);
        definir("empcer", r->empcer);
        definir("empemr", r->empemr);
        definir("empctc", r->empctc);
    } catch (const std::exception& e) {
        falha(e, "empras");
    }
}

void Tfcadestab::done(int resultado) {
    if (codigo() > 0 && dados.isOpen()) {
        bool semEstado = true;
        try {
            Dataset q(dm->zco);
            q.setSql("select empest from emp where empreg=:emp and empcod=:cod ");
            q.setParam("emp", atual().empregadoratual);
            q.setParam("cod", codigo());
            q.open();
            semEstado = q.isEmpty() ? false : q.field("empest").asString().trimmed().isEmpty();
        } catch (const std::exception&) {
            dm->zco.rollback();
            semEstado = false;
        }
        if (semEstado) {
            focar("empiat");
            mensagem(
                titulo(),
                "Por Gentileza, Evite Graves Erros Futuros Preenchendo Todos os Dados Solicitados Abaixo");
            focar("empiat");
            return;
        }
    }
    dados.close();
    QDialog::done(resultado);
}

void Tfcadestab::keyPressEvent(QKeyEvent* evento) {
    if (evento->key() == Qt::Key_Escape) {
        QWidget* foco = focusWidget();
        if (foco == campo("empcgc")) {
            reject();
        } else if (abas->currentIndex() == AbaEstabelecimento) {
            focar(foco == campo("empnom") ? "empcgc" : "empnom");
        } else if (abas->currentIndex() == AbaCalculo) {
            if (foco == campo("empiat")) {
                abas->setCurrentIndex(AbaEstabelecimento);
                focar("empnom");
            } else {
                focar("empiat");
            }
        } else {
            if (foco == campo("empras")) {
                abas->setCurrentIndex(AbaEstabelecimento);
                focar("empnom");
            } else {
                focar("empras");
            }
        }
        return;
    }
    QDialog::keyPressEvent(evento);
}

bool Tfcadestab::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == logotipo && evento->type() == QEvent::MouseButtonRelease) {
        logotipoClick();
        return true;
    }
    if (evento->type() == QEvent::FocusIn &&
        (objeto == campo("empnom") || objeto == campo("empcep") || objeto == campo("empcer"))) {
        // The caret goes after the last character, with nothing selected.
        auto* e = static_cast<QLineEdit*>(objeto);
        QTimer::singleShot(0, e, [e] {
            e->deselect();
            e->end(false);
        });
    }
    return QDialog::eventFilter(objeto, evento);
}
