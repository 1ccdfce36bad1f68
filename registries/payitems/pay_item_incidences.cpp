/*
 * Edits one pay item: its eSocial settings on the first page and its calculation incidences on the
 * second, which stays hidden until the item exists. On first display the item goes from the list's
 * current row, or from a fresh Verba, into the widgets. Saving reads the widgets back into a
 * Verba, checks it, numbers it, asks the user, writes it and shows the stored result. The pickers
 * change only the widgets, so nothing they choose reaches the database before a save. The row as
 * last read is kept and handed to the next write.
 */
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

// Labels are matched to the keys of chavesdalista(i + 1) by position alone, so both must keep the
// same order, and no list may have more keys than labels. primeiraExibicao also renames some
// entries by index, so inserting or moving a label means adjusting those indexes.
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

} // namespace

// proeso is bound to dm->zco in the initialiser list, so the data module must exist before this
// form is created.
Tfcadprov::Tfcadprov(QWidget* parent) : ModalForm("fcadprov", "   INCIDÊNCIAS", parent), proeso(dm->zco) {
    setGlobal(fcadprov);
    setEsc([this] { voltar(); });
    resize(900, 620);
    // A private copy of the caller's request: a later change of the global does not alter what
    // this open editor is doing.
    operacao_ = operacaoverba;

    auto* raiz = new QVBoxLayout(this);
    paginas = new QTabWidget(this);
    raiz->addWidget(paginas);

    tab1 = new QWidget;
    auto* f1 = new QFormLayout(tab1);
    // A field of the item's table, built by the kit, on its row with its caption at the left.
    const auto campo = [this](const QString& coluna, QWidget* pagina) {
        // The column must exist in camposdaverba. With no match the result is null, and the calls
        // below use it at once.
        for (const RecordField& f : camposdaverba())
            if (f.column == coluna) return kit_.create(f, pagina);
        return static_cast<QWidget*>(nullptr);
    };
    const auto linha = [&](const QString& coluna) {
        QWidget* w = campo(coluna, tab1);
        // The field just created is the last one in the kit, so its caption has to be read before
        // another field is created.
        f1->addRow(kit_.fields().last().caption, w);
        return w;
    };
    pro_cod = new QLineEdit(tab1);
    pro_cod->setObjectName("pro_cod");
    pro_cod->setReadOnly(true);
    f1->addRow("Código", pro_cod);
    // These casts are unchecked: they rely on the kind of widget the kit builds for each column.
    // Changing a column's kind in camposdaverba means changing the cast and the member's type
    // here.
    pro_nom = static_cast<QLineEdit*>(linha("pronom"));
    pro_pct = static_cast<QLineEdit*>(linha("propct"));
    pro_val = static_cast<QLineEdit*>(linha("proval"));
    tprubr = static_cast<QComboBox*>(linha("tprubr"));
    nomeso = new TQzComboEdit(tab1);
    nomeso->setObjectName("nomeso");
    nomeso->setReadOnly(true);
    // The nature's code is a kit field kept hidden, and it is what gets saved; nomeso beside it
    // only displays the name and is not part of the kit.
    codeso = static_cast<QLineEdit*>(campo("codeso", tab1));
    codeso->hide();
    f1->addRow("Natureza da Rubrica (Esocial)    [F2]", nomeso);
    connect(nomeso, &TQzComboEdit::buttonClicked, this, [this] { escolhernatureza(); });
    ntplotacao = new QPlainTextEdit(tab1);
    ntplotacao->setReadOnly(true);
    ntplotacao->setMaximumHeight(60);
    f1->addRow(ntplotacao);
    const char* processos[4] = {"npjiap", "npjirf", "npjfgt", "npjcsi"};
    for (int i = 0; i < 4; ++i) {
        npj[i] = static_cast<TQzComboEdit*>(linha(processos[i]));
        npj[i]->setProperty("tag", i);
        connect(npj[i], &TQzComboEdit::buttonClicked, this, [this, i] { escolherprocesso(i); });
    }
    const char* codigosepro[8] = {"codinccp", "codincirrf", "codincfgts", "codincsind",
                                  "repdsr",   "rep13",      "repferias",  "repaviso"};
    for (int i = 0; i < 8; ++i) {
        codigos[i] = static_cast<TQzComboEdit*>(campo(codigosepro[i], tab1));
        // Tags here run from 1 to 8, one above the array index, and serve as the tributo in table
        // epro. For example codincfgts has index 2 and tag 3, so its description is looked up
        // under tributo 3. The process fields above use tags 0 to 3 instead.
        codigos[i]->setProperty("tag", i + 1);
        descricoes[i] = new QLineEdit(tab1);
        descricoes[i]->setReadOnly(true);
        auto* linhacodigo = new QWidget(tab1);
        auto* h = new QHBoxLayout(linhacodigo);
        h->setContentsMargins(0, 0, 0, 0);
        h->addWidget(codigos[i], 1);
        h->addWidget(descricoes[i], 4);
        auto* rotulo = new QLabel(kit_.fields().last().caption, tab1);
        f1->addRow(rotulo, linhacodigo);
        if (i >= 4) { // the repercussions are kept but not shown
            rotulo->hide();
            linhacodigo->hide();
        }
        connect(codigos[i], &TQzComboEdit::buttonClicked, this, [this, i] { escolhercodigo(i + 1); });
    }
    observacao = static_cast<QLineEdit*>(linha("observacao"));
    botao1 = new QPushButton("[F4] Gravar", tab1);
    f1->addRow(botao1);
    paginas->addTab(tab1, "   &Configuração da Verba  para o ESocial   ");

    tab2 = new QWidget;
    auto* g = new QGridLayout(tab2);
    for (int i = 0; i < 5; ++i) {
        lista[i] = new QListWidget(tab2);
        // The names run from lista1 to lista5. focar looks a field up by object name, so renaming
        // a list breaks the way to it.
        lista[i]->setObjectName(QString("lista%1").arg(i + 1));
        for (const QString& rotulo : rotulosdaslistas[i]) {
            auto* item = new QListWidgetItem(rotulo, lista[i]);
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
            item->setCheckState(Qt::Unchecked);
        }
        // The first three lists fill columns 0, 1 and 2 of row 0. The last two share row 1 and
        // span two columns each: index 3 starts at column 0 and index 4 at column (4 - 3) * 2 = 2.
        g->addWidget(lista[i], i < 3 ? 0 : 1, i < 3 ? i : (i - 3) * 2, i < 3 ? 1 : 1, i < 3 ? 1 : 2);
    }
    vpropft = static_cast<QLineEdit*>(campo("propft", tab2));
    vprocdc = static_cast<QComboBox*>(campo("procdc", tab2));
    vprodec = static_cast<QComboBox*>(campo("prodec", tab2));
    vprodig = static_cast<QComboBox*>(campo("prodig", tab2));
    // Searches only the fields the kit has already created, so it must be called after the campo
    // calls above; otherwise the label comes out empty.
    const auto legenda = [&](const QString& coluna) {
        for (const RecordField& f : kit_.fields())
            if (f.column == coluna) return new QLabel(f.caption, tab2);
        return new QLabel(tab2);
    };
    g->addWidget(legenda("propft"), 2, 0);
    g->addWidget(vpropft, 2, 1);
    g->addWidget(legenda("procdc"), 3, 0);
    g->addWidget(vprocdc, 3, 1);
    g->addWidget(legenda("prodec"), 3, 2);
    g->addWidget(vprodec, 3, 3);
    g->addWidget(legenda("prodig"), 4, 0);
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
    // An existing item is loaded only if the list has a current row; in every other case the form
    // starts with a fresh item and the second page stays hidden.
    if (operacao_ == 0 && dm->proventos.isOpen() && !dm->proventos.isEmpty()) {
        v = lerverba(dm->proventos);
        // Keeps the stored columns as they were read, for gravarverba to receive along with the
        // edited values.
        lido_ = loadedRecord(camposgravadosdaverba(), dm->proventos);
        escreverformulario(v);
        const char* colunas[8] = {"ncodinccp", "ncodincirrf", "ncodincfgts", "ncodincsind",
                                  "nrepdsr",   "nrep13",      "nrepferias",  "nrepaviso"};
        // The descriptions come ready from the list's query, which saves a lookup in epro for each
        // code. A column the query lacks leaves its description blank.
        for (int i = 0; i < 8; ++i)
            if (dm->proventos.hasField(colunas[i]))
                descricoes[i]->setText(dm->proventos.field(colunas[i]).asString());
        if (dm->proventos.hasField("nomeso")) nomeso->setText(dm->proventos.field("nomeso").asString());
        const ValoresAtuais& a = atual();
        // Replaces the fixed labels with the names held in the current values. Indexes count from
        // 0: item 14 of the fourth list is the one built as "Base Verba Adicional".
        lista[3]->item(14)->setText("Base " + capitalizar(a.nomeitem68));
        lista[4]->item(0)->setText("Base " + capitalizar(a.nomeanuenio));
        lista[4]->item(1)->setText("Base " + capitalizar(a.nomebienio));
        lista[4]->item(2)->setText("Base " + capitalizar(a.nometrienio));
        lista[4]->item(3)->setText("Base " + capitalizar(a.nomequinquenio));
        mostrarsegundapagina(true);
        // Reads the code from the codeso widget, so it has to follow escreverformulario.
        selecionarproeso();
    } else {
        // Only 2 starts a debit item; 1 gives true and starts a credit item.
        v = novaverba(operacao_ != 2);
        escreverformulario(v);
    }
    // Item 26 has its percentage, value, incidence lists and these three combos locked. Disabled
    // lists keep their check marks, so lerformulario still reads them as they were loaded.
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
    // Pads the code to four digits, so 26 shows as 0026; lerformulario turns it back into 26.
    pro_cod->setText(QString("%1").arg(v.procod, 4, 10, QChar('0')));
    kit_.show(valoresdaverba(v));
    for (int i = 0; i < 5; ++i) {
        const QStringList& chaves = chavesdalista(i + 1);
        // Every entry is set, checked or unchecked, so marks left from an earlier item or save do
        // not survive.
        for (int j = 0; j < chaves.size(); ++j)
            lista[i]->item(j)->setCheckState(v.chave(chaves[j]) ? Qt::Checked : Qt::Unchecked);
    }
}

Refusals Tfcadprov::conferirdigitado() const {
    return checkTyped(camposdaverba(), kit_.values(camposdaverba()));
}

// Builds the item from the widgets alone, starting from an empty Verba. Name and note are put in
// upper case here, before the checks and the write, so what is checked is also what is stored.
Verba Tfcadprov::lerformulario() const {
    Verba v;
    v.procod = pro_cod->text().trimmed().toInt();
    lervalores(v, kit_.values(camposdaverba()));
    v.pronom = v.pronom.toUpper();
    v.observacao = v.observacao.toUpper();
    for (int i = 0; i < 5; ++i) {
        const QStringList& chaves = chavesdalista(i + 1);
        for (int j = 0; j < chaves.size(); ++j)
            v.marcar(chaves[j], lista[i]->item(j)->checkState() == Qt::Checked);
    }
    return v;
}

void Tfcadprov::focar(const QString& nome) {
    // The incidence lists are on the second page, shown only once the item exists.
    if (!segundapaginavisivel() && tab2->findChild<QWidget*>(nome)) {
        // A widget on the hidden page cannot take the focus, so the code field on the first page
        // gets it instead.
        paginas->setCurrentIndex(0);
        pro_cod->setFocus();
        return;
    }
    ModalForm::focar(nome);
}

void Tfcadprov::gravarClick() {
    const QString titulo = atual().titulosistema;
    const int empregador = atual().empregadoratual;
    // Only the first successful save of a new item inserts. With operacao_ 1, inserida_ is false
    // at first and nova is true; after that save inserida_ is true, and saving again in the same
    // window updates the item.
    const bool nova = operacao_ != 0 && !inserida_;
    // An amount typed that is no number is refused on its field, never saved as 0.
    if (!mostrarrecusas(conferirdigitado())) return;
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
        // Must follow numerarverba, because the test uses the item's code. The question appears
        // only when perguntarmedias asks for it; otherwise the flag stays false.
        mediasconfirmadas = perguntarmedias(v.procod, v) && confirmarpadraonao(titulo, perguntamedias63);
        avisos = conferirprocessos(dm->zco, empregador, v);
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), "ucadprov", this);
        return;
    }
    // The result is ignored on purpose here: unlike the refusals above, these notices do not stop
    // the save. They only decide which field gets the focus at the end.
    mostrarrecusas(avisos);
    const bool gravou = gravarnobanco(dm->zco, "ucadprov", this,
                                      [&] { gravarverba(dm->zco, v, nova, empregador, inserida_, mediasconfirmadas, lido_); });
    // Leaves before inserida_ is set, so a new item that failed to be written is still treated as
    // new on the next attempt. The widgets keep what was typed.
    if (!gravou) {
        paginas->setCurrentIndex(0);
        pro_cod->setFocus();
        return;
    }
    // Brings the widgets in line with what was written: the code a new item received and the texts
    // in upper case.
    escreverformulario(v);
    if (nova) {
        inserida_ = true;
        // novaverbaClick reads this after the editor closes, to place the list on the new item.
        verbainserida = v.procod;
    }
    // The item is already written at this point. A failure here concerns only reading it back, so
    // it is shown and the form stays usable.
    try {
        // The next save is checked against the row as this one left it.
        lido_ = lerregistrodaverba(dm->zco, empregador, v.procod);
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

// A blank code returns an empty text without a query, and a code not found in epro gives an empty
// text too.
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
    const int codigo = codeso->text().trimmed().toInt();
    if (codigo > 0) {
        proeso.setSql("select descricao from proeso where codigo=:cod ");
        proeso.setParam("cod", codigo);
        proeso.open();
        ntplotacao->setPlainText(proeso.isEmpty() ? QString() : proeso.field("descricao").asString());
    } else {
        // With no nature linked, the query of a previous one is closed and its description
        // cleared, so the old text does not stay on display.
        proeso.close();
        ntplotacao->clear();
    }
}

void Tfcadprov::escolhernatureza() {
    bool escolhida = false;
    int codigo = 0;
    QString nome;
    try {
        // The picker is destroyed when the try block ends, before aplicarnatureza may ask its
        // question, so code and name are copied out first. The try also covers database errors
        // raised while the picker is open.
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
        // Leaving the picker without a choice is also the way to remove a link: if a nature is
        // linked, the user is asked, and yes sets the code to 0. With no nature linked, nothing is
        // asked. Either way the change takes effect only on the next save.
        nomeso->setText(nome);
    } else if (codeso->text().trimmed().toInt() > 0 &&
               confirmarpadraonao(atual().titulosistema, "Deseja Excluir a Natureza Vinculada?")) {
        codeso->setText("0");
        nomeso->clear();
    }
    selecionarproeso();
}

void Tfcadprov::escolhercodigo(int tag) {
    if (tag < 1 || tag > 8) return;
    // Set before the search is prepared, because pesquisacadastro receives just the table name and
    // not the tag.
    atual().codigoselecionado = tag;
    pesquisacadastro("epro");
    Pesquisa1().Mostrar();
    if (!Pesquisa1().PesqOK) return;
    const QString codigo = Pesquisa1().Dados.field("codigo").asString().trimmed();
    codigos[tag - 1]->setText(codigo);
    // The tag is also the tributo, so the description comes from the same group as the field; the
    // same code under another tributo is a different entry.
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
        // F2 acts on the field that has the focus, passing the index for processes and index + 1
        // for codes, as the buttons do. On any other widget the key goes on to the general
        // handling below.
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

// Esc works in two steps: from any other field it goes back to the code field on the first page,
// and only from there does it close the form.
void Tfcadprov::voltar() {
    if (pro_cod->hasFocus()) {
        close();
    } else {
        paginas->setCurrentIndex(0);
        pro_cod->setFocus();
    }
}
