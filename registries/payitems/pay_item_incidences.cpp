#include "registries/payitems/pay_item_incidences.h"

#include "frame/app/current_establishment.h"
#include "frame/app/main_data_module.h"
#include "frame/app/main_window.h"
#include "frame/app/shared_routines.h"
#include "frame/core/colors.h"
#include "frame/core/current_values.h"
#include "frame/fields/entry_fields.h"
#include "frame/routines/keyboard_navigation.h"
#include "frame/search/registry_search.h"
#include "frame/search/search_dialog.h"
#include "frame/services/messages.h"
#include "registries/payitems/esocial_nature_search.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

Tfcadprov* fcadprov = nullptr;

namespace {

const QStringList rotulosdaslistas[5] = {
    {"Inss", "Inss 13º Salário", "Inss 13º Salário Rescisão"},
    {"Fgts Salário", "Fgts 1ª Parcela 13º Salário", "Fgts 2ª Parcela 13º Salário",
     "Fgts 13ª Salário Rescisão", "Fgts 13º Salário Indenizado", "Fgts Aviso Prévio Trabalhado"},
    {"IRF Salário", "IRF 13º Salário", "IRF 13º Rescisão", "IRF Férias Normais", "IRF Férias Indenizadas"},
    {"Base Salário Mensal", "Base Salário-Família", "Base DSR Variável", "Base DSR Professôres",
     "Base Hora Atividade", "Base Periculosidade", "Base Vale Transporte", "Base Horas Extras",
     "Base Adicional Noturno", "Base Adicional Insalubridade", "Base Contribuição Sindical",
     "Base Contribuição Confederativa", "Base Mensalidade Sindical", "Para Uso Futuro  (Não Usar)",
     "Base Verba Adicional", "Base Pagamento Percentual"},
    {"Base Anuênio", "Base Biênio", "Base Triênio", "Base Quinquênio", "Fatura de Tomadores (%)",
     "Ilustrativa (celetistas)", "Ilustrativa (servidor público)", "Relacionar Na Rais",
     "Ilustrativa (avulsos)"},
};

const char* rotulosdoscodigos[8] = {
    "Código de incidência tributária da rubrica para a Previdência Social",
    "Código de incidência tributária da rubrica para o IRRF",
    "Código de incidência da rubrica para o FGTS",
    "Código de incidência tributária da rubrica para a Contribuição Sindical Laboral",
    "Indicar se a rubrica repercute no cálculo do Descanso Semanal Remunerado",
    "Indicar se a rubrica repercute no cálculo do 13º Salário",
    "Indicar se a rubrica repercute no cálculo das Férias",
    "Indicar se a rubrica repercute no cálculo do Aviso Prévio"};

const char* nomesdosprocessos[4] = {"npjiap", "npjirf", "npjfgt", "npjcsi"};

const char* rotulosdosprocessos[4] = {"Nº Processo Contribuição Previdenciária",
                                      "Nº Processo Imposto de Renda", "Nº Processo Fgts",
                                      "Nº Processo Contribuição Sindical"};

QString valor(const Money& m) {
    return m.format(",0.0000");
}

Money lervalor(const QString& texto) {
    return Money::parse(texto, true).value_or(Money());
}

int inteiro(const QString& texto) {
    return texto.trimmed().toInt();
}

QString textocodigo(int codigo) {
    return codigo == 0 ? QString() : QString::number(codigo);
}

} // namespace

Tfcadprov::Tfcadprov(QWidget* parent) : ModalForm("fcadprov", "   INCIDÊNCIAS", parent), proeso(dm->zco) {
    setGlobal(fcadprov);
    setEsc([this] { voltar(); });
    resize(900, 620);
    operacao_ = operacaoverba;

    auto* raiz = new QVBoxLayout(this);
    paginas = new QTabWidget(this);
    raiz->addWidget(paginas);

    tab1 = new QWidget;
    auto* f1 = new QFormLayout(tab1);
    pro_cod = new QLineEdit(tab1);
    pro_cod->setObjectName("pro_cod");
    pro_cod->setReadOnly(true);
    f1->addRow("Código", pro_cod);
    pro_nom = new QLineEdit(tab1);
    pro_nom->setObjectName("pro_nom");
    pro_nom->setMaxLength(30);
    f1->addRow("Descrição da Verba", pro_nom);
    pro_pct = new QLineEdit(tab1);
    pro_pct->setObjectName("pro_pct");
    f1->addRow("Percentual", pro_pct);
    pro_val = new QLineEdit(tab1);
    pro_val->setObjectName("pro_val");
    f1->addRow("Valor Unitário", pro_val);
    tprubr = new QComboBox(tab1);
    tprubr->addItems({"VENCIMENTO, PROVENTO OU PENSÃO", "DESCONTO", "INFORMATIVA", "INFORMATIVA DEDUTORA"});
    f1->addRow("tipo de Rubrica  (ESocial)", tprubr);
    nomeso = new TQzComboEdit(tab1);
    nomeso->setObjectName("nomeso");
    nomeso->setReadOnly(true);
    codeso = new QLineEdit(tab1);
    codeso->hide();
    f1->addRow("Natureza da Rubrica (Esocial)    [F2]", nomeso);
    connect(nomeso, &TQzComboEdit::buttonClicked, this, [this] { escolhernatureza(); });
    ntplotacao = new QPlainTextEdit(tab1);
    ntplotacao->setReadOnly(true);
    ntplotacao->setMaximumHeight(60);
    f1->addRow(ntplotacao);
    for (int i = 0; i < 4; ++i) {
        npj[i] = new TQzComboEdit(tab1);
        npj[i]->setObjectName(nomesdosprocessos[i]);
        npj[i]->setReadOnly(true);
        npj[i]->setProperty("tag", i);
        f1->addRow(rotulosdosprocessos[i], npj[i]);
        connect(npj[i], &TQzComboEdit::buttonClicked, this, [this, i] { escolherprocesso(i); });
    }
    for (int i = 0; i < 8; ++i) {
        codigos[i] = new TQzComboEdit(tab1);
        codigos[i]->setReadOnly(true);
        codigos[i]->setProperty("tag", i + 1);
        descricoes[i] = new QLineEdit(tab1);
        descricoes[i]->setReadOnly(true);
        auto* linha = new QWidget(tab1);
        auto* h = new QHBoxLayout(linha);
        h->setContentsMargins(0, 0, 0, 0);
        h->addWidget(codigos[i], 1);
        h->addWidget(descricoes[i], 4);
        auto* rotulo = new QLabel(rotulosdoscodigos[i], tab1);
        f1->addRow(rotulo, linha);
        if (i >= 4) { // the repercussions are kept but not shown
            rotulo->hide();
            linha->hide();
        }
        connect(codigos[i], &TQzComboEdit::buttonClicked, this, [this, i] { escolhercodigo(i + 1); });
    }
    observacao = new QLineEdit(tab1);
    observacao->setMaxLength(100);
    f1->addRow("Observações", observacao);
    botao1 = new QPushButton("[F4] Gravar", tab1);
    f1->addRow(botao1);
    paginas->addTab(tab1, "   &Configuração da Verba  para o ESocial   ");

    tab2 = new QWidget;
    auto* g = new QGridLayout(tab2);
    for (int i = 0; i < 5; ++i) {
        lista[i] = new QListWidget(tab2);
        lista[i]->setObjectName(QString("lista%1").arg(i + 1));
        for (const QString& rotulo : rotulosdaslistas[i]) {
            auto* item = new QListWidgetItem(rotulo, lista[i]);
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
            item->setCheckState(Qt::Unchecked);
        }
        g->addWidget(lista[i], i < 3 ? 0 : 1, i < 3 ? i : (i - 3) * 2, i < 3 ? 1 : 1, i < 3 ? 1 : 2);
    }
    vpropft = new QLineEdit(tab2);
    g->addWidget(new QLabel("Fatura de Tomadores (%)", tab2), 2, 0);
    g->addWidget(vpropft, 2, 1);
    vprocdc = new QComboBox(tab2);
    vprocdc->addItems({"NÃO ACUMULAR", "EM SALÁRIOS", "PENSÃO DE ALIMENTOS", "ASSISTÊNCIA MÉDICA",
                       "IMPOSTO DE RENDA", "PREVIDÊNCIA PRIVADA", "INDENIZAÇÃO TRCT",
                       "DIÁRIAS/AJUDA DE CUSTO", "DECIMO TERCEIRO SALÁRIO", "CONT. PREVIDENCIÁRIA OFICIAL",
                       "FÉRIAS", "ABONO DE FÉRIAS", "PLR", "IMPOSTO DE RENDA PLR"});
    vprodec = new QComboBox(tab2);
    vprodec->addItems({"NÃO", "ACUMULAR EM HORAS", "ACUMULAR EM VALOR", "REPETIR ÚLTIMO VALOR"});
    vprodig = new QComboBox(tab2);
    vprodig->addItems({"QUALQUER TIPO", "EM VALOR", "EM HORAS", "EM DIAS OU QUANTIDADE", "EM PERCENTUAL"});
    g->addWidget(new QLabel("Informe de Rendimentos", tab2), 3, 0);
    g->addWidget(vprocdc, 3, 1);
    g->addWidget(new QLabel("Média Férias / 13º / Av. Prévio", tab2), 3, 2);
    g->addWidget(vprodec, 3, 3);
    g->addWidget(new QLabel("Digitação", tab2), 4, 0);
    g->addWidget(vprodig, 4, 1);
    botao2 = new QPushButton("[F4] Gravar", tab2);
    g->addWidget(botao2, 4, 3);
    paginas->addTab(tab2, "   &Incidências da Verba para Cálculos   ");

    connect(botao1, &QPushButton::clicked, this, [this] { gravarClick(); });
    connect(botao2, &QPushButton::clicked, this, [this] { gravarClick(); });
}

Tfcadprov::~Tfcadprov() {}

bool Tfcadprov::segundapaginavisivel() const {
    return paginas->isTabVisible(1);
}

void Tfcadprov::mostrarsegundapagina(bool mostrar) {
    paginas->setTabVisible(1, mostrar);
}

void Tfcadprov::primeiraExibicao() {
    QPalette p = palette();
    p.setColor(QPalette::Window,
               fprincip ? fprincip->palette().color(QPalette::Window) : colorFromBgr(corFormulario));
    setPalette(p);
    setAutoFillBackground(true);
    paginas->setCurrentIndex(0);
    mostrarsegundapagina(false);

    Verba v;
    if (operacao_ == 0 && dm->proventos.isOpen() && !dm->proventos.isEmpty()) {
        v = lerverba(dm->proventos);
        escreverformulario(v);
        const char* colunas[8] = {"ncodinccp", "ncodincirrf", "ncodincfgts", "ncodincsind",
                                  "nrepdsr",   "nrep13",      "nrepferias",  "nrepaviso"};
        for (int i = 0; i < 8; ++i)
            if (dm->proventos.hasField(colunas[i]))
                descricoes[i]->setText(dm->proventos.field(colunas[i]).asString());
        if (dm->proventos.hasField("nomeso")) nomeso->setText(dm->proventos.field("nomeso").asString());
        const ValoresAtuais& a = atual();
        lista[3]->item(14)->setText("Base " + capitalizar(a.nomeitem68));
        lista[4]->item(0)->setText("Base " + capitalizar(a.nomeanuenio));
        lista[4]->item(1)->setText("Base " + capitalizar(a.nomebienio));
        lista[4]->item(2)->setText("Base " + capitalizar(a.nometrienio));
        lista[4]->item(3)->setText("Base " + capitalizar(a.nomequinquenio));
        mostrarsegundapagina(true);
        selecionarproeso();
    } else {
        v = novaverba(operacao_ != 2);
        escreverformulario(v);
    }
    if (v.procod == 26) {
        pro_pct->setEnabled(false);
        pro_val->setEnabled(false);
        for (QListWidget* l : lista)
            l->setEnabled(false);
        for (QComboBox* c : {vprocdc, vprodec, vprodig})
            c->setEnabled(false);
    }
    pro_cod->setFocus();
}

void Tfcadprov::escreverformulario(const Verba& v) {
    pro_cod->setText(QString("%1").arg(v.procod, 4, 10, QChar('0')));
    pro_nom->setText(v.pronom);
    pro_pct->setText(valor(v.propct));
    pro_val->setText(valor(v.proval));
    tprubr->setCurrentIndex(v.tprubr);
    codeso->setText(QString::number(v.codeso));
    for (int i = 0; i < 5; ++i) {
        const QStringList& chaves = chavesdalista(i + 1);
        for (int j = 0; j < chaves.size(); ++j)
            lista[i]->item(j)->setCheckState(v.chave(chaves[j]) ? Qt::Checked : Qt::Unchecked);
    }
    vpropft->setText(v.propft.format(",0.00"));
    vprocdc->setCurrentIndex(v.procdc);
    vprodec->setCurrentIndex(v.prodec);
    vprodig->setCurrentIndex(v.prodig);
    const QString processos[4] = {v.npjiap, v.npjirf, v.npjfgt, v.npjcsi};
    for (int i = 0; i < 4; ++i)
        npj[i]->setText(processos[i]);
    const int cods[8] = {v.codinccp, v.codincirrf, v.codincfgts, v.codincsind,
                         v.repdsr,   v.rep13,      v.repferias,  v.repaviso};
    for (int i = 0; i < 8; ++i)
        codigos[i]->setText(textocodigo(cods[i]));
    observacao->setText(v.observacao);
}

Verba Tfcadprov::lerformulario() const {
    Verba v;
    v.procod = inteiro(pro_cod->text());
    v.pronom = pro_nom->text().trimmed().toUpper();
    v.propct = lervalor(pro_pct->text());
    v.proval = lervalor(pro_val->text());
    v.propft = lervalor(vpropft->text());
    v.tprubr = qMax(0, tprubr->currentIndex());
    v.codeso = inteiro(codeso->text());
    for (int i = 0; i < 5; ++i) {
        const QStringList& chaves = chavesdalista(i + 1);
        for (int j = 0; j < chaves.size(); ++j)
            v.marcar(chaves[j], lista[i]->item(j)->checkState() == Qt::Checked);
    }
    v.procdc = qMax(0, vprocdc->currentIndex());
    v.prodec = qMax(0, vprodec->currentIndex());
    v.prodig = qMax(0, vprodig->currentIndex());
    v.npjiap = npj[0]->text();
    v.npjirf = npj[1]->text();
    v.npjfgt = npj[2]->text();
    v.npjcsi = npj[3]->text();
    v.codinccp = inteiro(codigos[0]->text());
    v.codincirrf = inteiro(codigos[1]->text());
    v.codincfgts = inteiro(codigos[2]->text());
    v.codincsind = inteiro(codigos[3]->text());
    v.repdsr = inteiro(codigos[4]->text());
    v.rep13 = inteiro(codigos[5]->text());
    v.repferias = inteiro(codigos[6]->text());
    v.repaviso = inteiro(codigos[7]->text());
    v.observacao = observacao->text().trimmed().toUpper();
    return v;
}

void Tfcadprov::focar(const QString& nome) {
    // The incidence lists are on the second page, shown only once the item exists.
    if (!segundapaginavisivel() && tab2->findChild<QWidget*>(nome)) {
        paginas->setCurrentIndex(0);
        pro_cod->setFocus();
        return;
    }
    ModalForm::focar(nome);
}

void Tfcadprov::gravarClick() {
    const QString titulo = atual().titulosistema;
    const int empregador = atual().empregadoratual;
    const bool nova = operacao_ != 0 && !inserida_;
    Verba v = lerformulario();
    if (!mostrarrecusas(conferirverba(v))) return;
    if (perguntarsalariomensal(v) && !confirmarpadraonao(titulo, perguntasalariomensal)) {
        focar(campoverba::lista(4));
        return;
    }
    bool mediasconfirmadas = false;
    Refusals avisos;
    try {
        // The code the new item takes is shown only once it is written.
        if (!mostrarrecusas(numerarverba(dm->zco, v))) return;
        if (!confirmar(titulo, perguntagravarverba)) {
            focar(campoverba::nome);
            return;
        }
        mediasconfirmadas = perguntarmedias(v.procod, v) && confirmarpadraonao(titulo, perguntamedias63);
        avisos = conferirprocessos(dm->zco, empregador, v);
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), "ucadprov", this);
        return;
    }
    mostrarrecusas(avisos);
    const bool gravou = gravarnobanco(dm->zco, "ucadprov", this,
                                      [&] { gravarverba(dm->zco, v, nova, empregador, inserida_, mediasconfirmadas); });
    if (!gravou) {
        paginas->setCurrentIndex(0);
        pro_cod->setFocus();
        return;
    }
    escreverformulario(v);
    if (nova) {
        inserida_ = true;
        verbainserida = v.procod;
    }
    try {
        if (dm->proventos.isOpen()) dm->proventos.refresh();
        if ((v.procod >= 14 && v.procod <= 17) || v.procod == 68) carregarempresa();
        mostrarsegundapagina(true);
        selecionarproeso();
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), "ucadprov", this);
    }
    paginas->setCurrentIndex(0);
    if (!avisos.isEmpty())
        focar(avisos.last().field);
    else
        pro_cod->setFocus();
}

QString Tfcadprov::descricaoepro(int tributo, const QString& codigo) {
    if (codigo.trimmed().isEmpty()) return {};
    Dataset q(dm->zco);
    q.setSql("select descricao from epro where tributo=:trb and codigo=:cod ");
    q.setParam("trb", tributo);
    q.setParam("cod", codigo.trimmed());
    q.open();
    return q.isEmpty() ? QString() : q.field("descricao").asString();
}

void Tfcadprov::selecionarproeso() {
    const int codigo = inteiro(codeso->text());
    if (codigo > 0) {
        proeso.setSql("select descricao from proeso where codigo=:cod ");
        proeso.setParam("cod", codigo);
        proeso.open();
        ntplotacao->setPlainText(proeso.isEmpty() ? QString() : proeso.field("descricao").asString());
    } else {
        proeso.close();
        ntplotacao->clear();
    }
}

void Tfcadprov::escolhernatureza() {
    bool escolhida = false;
    int codigo = 0;
    QString nome;
    try {
        Tfpesqeso picker(this);
        escolhida = picker.exec() == QDialog::Accepted && !picker.proeso.isEmpty();
        if (escolhida) {
            codigo = int(picker.proeso.field("codigo").asInteger());
            nome = picker.proeso.field("nome").asString();
        }
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), "upesqeso", this);
        return;
    }
    aplicarnatureza(escolhida, codigo, nome);
}

void Tfcadprov::aplicarnatureza(bool escolhida, int codigo, const QString& nome) {
    if (escolhida) {
        codeso->setText(QString::number(codigo));
        nomeso->setText(nome);
    } else if (inteiro(codeso->text()) > 0 &&
               confirmarpadraonao(atual().titulosistema, "Deseja Excluir a Natureza Vinculada?")) {
        codeso->setText("0");
        nomeso->clear();
    }
    selecionarproeso();
}

void Tfcadprov::escolhercodigo(int tag) {
    if (tag < 1 || tag > 8) return;
    atual().codigoselecionado = tag;
    pesquisacadastro("epro");
    Pesquisa1().Mostrar();
    if (!Pesquisa1().PesqOK) return;
    const QString codigo = Pesquisa1().Dados.field("codigo").asString().trimmed();
    codigos[tag - 1]->setText(codigo);
    descricoes[tag - 1]->setText(descricaoepro(tag, codigo));
}

void Tfcadprov::escolherprocesso(int tag) {
    if (tag < 0 || tag > 3) return;
    pesquisacadastro("paj");
    Pesquisa1().Mostrar();
    if (!Pesquisa1().PesqOK) return;
    npj[tag]->setText(Pesquisa1().Dados.field("pajnum").asString().trimmed());
}

void Tfcadprov::keyPressEvent(QKeyEvent* evento) {
    if (evento->key() == Qt::Key_F4) {
        gravarClick();
        return;
    }
    if (evento->key() == Qt::Key_F2) {
        QWidget* foco = focusWidget();
        if (foco == nomeso) return escolhernatureza();
        for (int i = 0; i < 4; ++i)
            if (foco == npj[i]) return escolherprocesso(i);
        for (int i = 0; i < 8; ++i)
            if (foco == codigos[i]) return escolhercodigo(i + 1);
    }
    if (tratarteclas(this, evento)) return;
    ModalForm::keyPressEvent(evento);
}

void Tfcadprov::voltar() {
    if (pro_cod->hasFocus()) {
        close();
    } else {
        paginas->setCurrentIndex(0);
        pro_cod->setFocus();
    }
}
