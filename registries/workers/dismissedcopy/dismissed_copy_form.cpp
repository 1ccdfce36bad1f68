/*
 * Lets the user choose an old registration in a grid, adjust its allocation and copy it as a new
 * worker of the current establishment. primeiraExibicao fills the scratch list and opens it; each
 * change of row loads the fields, and leaving a look-up field leads through eventFilter to
 * sairdocampo, which finds its name. copiarClick checks everything again with verificarcopia
 * before writing, because a code may not have been resolved on leaving. The position code, the
 * centre's account and the bank numbers live in members beside the fields and must change together
 * with them.
 */
#include "registries/workers/dismissedcopy/dismissed_copy_form.h"

#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/data/data_grid.h"
#include "frame/find/dataset_locate.h"
#include "frame/search/registry_search.h"
#include "frame/search/search_dialog.h"
#include "frame/services/messages.h"
#include "frame/services/wait_window.h"
#include "frame/users/form_look.h"
#include "registries/workers/salary_level_picker.h"

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

Tfcopfun* fcopfun = nullptr;

namespace {
const char* const unidade = "ucopfun";

QString titulo() {
    return atual().titulosistema;
}

// These names tie the form together: mostrarlinha, sairdocampo, dadosdaforma and the refusals of
// campocopia find the fields by them, so a renaming must reach them all. vfuntab is locked because
// a table makes sense just with its level, and both come from the source row or from the level
// picker.
RecordFields camposdacopia() {
    return {
        dateField("vfunadm", "Data Admissão"),
        textField("funmat", "Matricula", 10, "1"),
        lookupField("vfuntur", "Turno de Trabalho [Enter]", 3),
        shownField("nomedoturno", ""),
        lookupField("vfunniv", "Nível do Salário [F2]", 3),
        shownField("nomedonivel", ""),
        integerField("vfuntab", "Faixa", 3).formatted("000").locked(),
        shownField("nomedafaixa", ""),
        amountField("vfunsal", "Salário"),
        lookupField("vfunpcc", "Centro de Custos [Enter]", 4),
        shownField("nomedocentro", ""),
        lookupField("vfunsin", "Sindicato [Enter]", 2),
        shownField("nomedosindicato", ""),
        lookupField("vfuncbo", "Cbo [Enter]", 6),
        shownField("nomedocargo", ""),
        listField("funccc", "Créditar", {"NÃO", "SIM"}),
        lookupField("funbco", "Banco", 4),
        shownField("nbanco", ""),
        shownField("nagenc", "Agência"),
        textField("funcco", "C/Corrente", 20),
        textField("funcef", "Tipo ou\r\nRazão C/C", 5),
    };
}

// Empty or non-numeric text gives 0, which the callers take as no code: "004" is 4, "12a" is 0.
int inteiro(const QString& texto) {
    return texto.trimmed().toInt();
}
} // namespace

Tfcopfun::Tfcopfun(QWidget* parent)
    : ModalForm("fcopfun", "  INSERIR (COPIAR) DE CADASTRO DESLIGADO", parent), lista(dm->zco) {
    setGlobal(fcopfun);
    grid = new DataGrid(this);
    grid->setObjectName("grid");
    grid->setColumns({{"FUNNOM", "Funcionários", 300}, {"FUNADM", "Admissão", 90}, {"FUNCAO", "Cargo", 220}});
    aparenciaDaGrade(grid, "Tahoma", 13);
    // Dismissed workers in red.
    grid->setItemDelegate(new RowStyleDelegate(grid, [](const Dataset& rows, int row, QStyleOptionViewItem& o) {
        const int c = rows.columnIndex("funcon");
        if (c >= 0 && rows.value(row, c).toInt() == 99) o.palette.setColor(QPalette::Text, Qt::red);
    }));

    auto* box = new QGroupBox(this);
    auto* grade = new QGridLayout(box);
    kit_.build(grade, camposdacopia(), 4);
    copiar = new QPushButton("&COPIAR", box);
    copiar->setObjectName("copiar");
    grade->addWidget(copiar, grade->rowCount(), 3);

    auto* l = new QVBoxLayout(this);
    l->addWidget(grid, 1);
    l->addWidget(box);

    connect(copiar, &QPushButton::clicked, this, &Tfcopfun::copiarClick);
    // Moving to another row replaces the allocation typed so far with that of the new source.
    connect(&lista, &Dataset::currentRowChanged, this, [this] { mostrarlinha(); });
    for (const char* nome : {"vfuntur", "vfunpcc", "vfunsin", "vfuncbo", "funbco"}) {
        auto* c = kit_.widget<TQzComboEdit>(nome);
        const QString n = nome;
        // The name is captured by value because the slot runs long after the loop has ended. The
        // ":pesquisa" ending makes sairdocampo open the search even when the field already has a
        // valid code.
        connect(c, &TQzComboEdit::buttonClicked, this, [this, n] {
            if (n == "vfuntur")
                pesquisar("turno", "vfuntur", "turcod", "nomedoturno", "turnom");
            else
                sairdocampo(n + ":pesquisa");
        });
    }
    // The level has its own picker, as one choice must bring both the level and the table.
    connect(kit_.widget<TQzComboEdit>("vfunniv"), &TQzComboEdit::buttonClicked, this, [this] { escolhernivel(); });
    // The filter is on the application, so eventFilter receives the events of every object and has
    // to compare each with the fields of this form.
    qApp->installEventFilter(this);
    setHome(grid);
    setEsc([this] {
        if (grid->hasFocus()) {
            reject();
            return;
        }
        // Must be set before setFocus, which makes the field lose the focus at once; sairdocampo
        // would otherwise look the code up or open a search although the user is leaving with Esc.
        // A second Esc, now from the grid, closes the form.
        teclaesc_ = true;
        grid->setFocus();
    });
    closeOnDone(lista);
    resize(900, 640);
}

Tfcopfun::~Tfcopfun() {
    // lista is a member and is destroyed after this body, so a signal it sent while closing would
    // reach mostrarlinha on a form already partly gone.
    QObject::disconnect(&lista, nullptr, this, nullptr);
}

void Tfcopfun::primeiraExibicao() {
    teclaesc_ = false;
    kit_.setText("vfunadm", atual().competenciaatual.toString("dd/MM/yyyy"));
    if (!fsplash) new Tfsplash;
    mensagemdeespera("Um Momento, Selecionando Colaboradores Únicos");
    const bool preenchido = gravarnobanco(dm->zco, unidade, this, [] { preencherfuncop(dm->zco); });
    // Closed before the result is tested, so that the wait window also goes away after a failure.
    // The list then stays closed and copiarClick refuses to copy.
    fecharespera();
    if (!preenchido) return;
    lista.setSql(sqlfuncop());
    lista.setKeyFields("funemp,funcod");
    if (!abrirconsulta(lista, unidade, this)) return;
    grid->setDataset(&lista);
    mostrarlinha();
    grid->setFocus();
}

// The scratch list is emptied when the form closes.
void Tfcopfun::done(int result) {
    // The query reads funcop, so it is closed before the table is emptied.
    lista.close();
    gravarnobanco(dm->zco, unidade, this, [] { esvaziarfuncop(dm->zco); });
    ModalForm::done(result);
}

// Puts the allocation of the selected row in the fields as a starting point. The admission date
// does not come from the source but returns to the current competence on every row, and funmat is
// left alone, since entrarnamatricula proposes a number for it.
void Tfcopfun::mostrarlinha() {
    kit_.setText("vfunadm", atual().competenciaatual.toString("dd/MM/yyyy"));
    if (!lista.isOpen() || lista.isEmpty()) return;
    const auto campo = [this](const char* c) { return lista.field(c).asString(); };
    kit_.setText("vfunniv", campo("funniv"));
    kit_.setText("nomedonivel", campo("nnivel"));
    kit_.setText("vfuntab", campo("funtab"));
    // funcop has no column for this name; it stays blank until a look-up or verificarcopia finds
    // it.
    kit_.setText("nomedafaixa", QString());
    kit_.setText("vfunsal", lista.field("funsal").asMoney().format(",0.00"));
    kit_.setText("vfuntur", campo("funtur"));
    kit_.setText("nomedoturno", campo("nturno"));
    kit_.setText("vfunpcc", campo("funpcc"));
    kit_.setText("nomedocentro", campo("centro"));
    kit_.setText("vfunsin", campo("funsin"));
    kit_.setText("nomedosindicato", campo("sindic"));
    // The position code has no field of its own. It is kept here because the CBO shown is checked
    // together with it.
    cargo = int(lista.field("funcar").asInteger());
    kit_.setText("vfuncbo", campo("funcbo"));
    kit_.setText("nomedocargo", campo("funcao"));
    kit_.setText("funccc", campo("funccc"));
    kit_.setText("funcco", campo("funcco"));
    kit_.setText("funcef", campo("funcef"));
    kit_.setText("funbco", campo("funbco"));
    kit_.setText("nbanco", campo("nbanco"));
    kit_.setText("nagenc", campo("nagenc"));
    numerobanco_ = campo("funnbc");
    numeroagencia_ = campo("funcag");
    // The scratch row lacks the account and tomtip of the centre, and values of the previous row
    // must not remain; verificarcopia reads both from the centre's code.
    conta_.clear();
    tomtip_ = 0;
    // Runs after the bank was loaded, since the old row may name a bank although its credit option
    // is "NÃO".
    if (lista.field("funccc").asInteger() == 0) limparbanco();
}

// Without credit in account, the bank goes; the account number and kind stay.
void Tfcopfun::limparbanco() {
    kit_.setText("funbco", QString());
    kit_.setText("nbanco", QString());
    kit_.setText("nagenc", QString());
    numerobanco_.clear();
    numeroagencia_.clear();
}

void Tfcopfun::focar(const QString& name) {
    // The grid is not one of the kit's fields and needs its own case; a name the kit does not find
    // moves no focus.
    if (name == campocopia::lista)
        grid->setFocus();
    else if (QWidget* w = kit_.widget(name))
        w->setFocus();
}

// False means that the search was closed without a choice, and the fields keep what they had.
// After true the chosen row is still in Pesquisa1().Dados, where callers read further columns
// before another search replaces it. An empty nome fills in the code alone.
bool Tfcopfun::pesquisar(const QString& palavra, const QString& codigo, const QString& colunacodigo,
                         const QString& nome, const QString& colunanome) {
    pesquisacadastro(palavra);
    Pesquisa1().Mostrar();
    if (!Pesquisa1().PesqOK) return false;
    kit_.setText(codigo, Pesquisa1().Dados.field(colunacodigo).asString());
    if (!nome.isEmpty()) kit_.setText(nome, Pesquisa1().Dados.field(colunanome).asString());
    return true;
}

void Tfcopfun::escolhernivel() {
    // The :: picks the free function; without it the name would mean this method, which takes no
    // argument.
    const EscolhaNivel n = ::escolhernivel(this);
    if (!n.escolhido) return;
    kit_.setText("vfunniv", QString::number(n.cod_pri));
    kit_.setText("nomedonivel", n.niv_pri);
    kit_.setText("vfuntab", QString::number(n.tab_cod));
    kit_.setText("nomedafaixa", n.tab_des);
    kit_.setText("vfunsal", n.tab_sal.format(",0.00"));
}

void Tfcopfun::entrarnamatricula() {
    // Proposes a number just for an empty field, so one typed by the user is not replaced on
    // coming back to it.
    if (!kit_.text("funmat").trimmed().isEmpty()) return;
    try {
        kit_.setText("funmat", proximamatricula(dm->zco, atual().empresaatual));
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, this);
    }
}

// The look-up of a field when it is left: found, its names; not found, the message and the focus back.
// An empty code opens the registry's search ("<field>:pesquisa" opens it whatever the code).
void Tfcopfun::sairdocampo(const QString& nomeepedido) {
    // The messages, searches and focus changes below can make a field lose the focus and call this
    // method again; verificando_ stops that second look-up, which would otherwise stack messages.
    if (teclaesc_ || verificando_) return;
    verificando_ = true;
    // "vfunpcc:pesquisa" gives the field vfunpcc with the search requested; plain "vfunpcc" gives
    // the same field and an ordinary look-up.
    const QString nome = nomeepedido.section(':', 0, 0);
    const bool pedido = nomeepedido.endsWith(":pesquisa");
    const auto recusar = [&](const QString& texto) {
        mensagem(titulo(), texto);
        focar(nome);
    };
    try {
        const int codigo = inteiro(kit_.text(nome));
        if (nome == "vfuntur") {
            if (codigo <= 0 || pedido) {
                // Closing the search without a choice holds the user in the field just when it has
                // no code; with a code there, the field stays as it was. The centre and union
                // branches follow the same rule.
                if (!pesquisar("turno", nome, "turcod", "nomedoturno", "turnom") && codigo <= 0) {
                    kit_.setText("nomedoturno", QString());
                    focar(nome);
                }
            } else if (const auto t = turnodacopia(dm->zco, atual().empregadoratual, codigo, atual().competenciaatual)) {
                kit_.setText("nomedoturno", *t);
            } else {
                recusar("Turno Informado Não Localizado na Empresa Atual [Pode Ser Necessário Cadastrar]");
            }
        } else if (nome == "vfunniv") {
            // A level typed by hand is looked up with the table already shown. When the pair
            // exists its salary replaces the one in the field; with no table the user is sent to
            // the picker.
            const int tabela = inteiro(kit_.text("vfuntab"));
            if (codigo <= 0) {
                for (const char* c : {"nomedonivel", "vfuntab", "nomedafaixa"})
                    kit_.setText(c, QString());
            } else if (tabela <= 0) {
                recusar("Selecione o Nivel e a Faixa Pela Tecla [F2]");
            } else if (const auto n = niveldacopia(dm->zco, atual().empresaatual, codigo, tabela)) {
                kit_.setText("nomedonivel", n->nivel);
                kit_.setText("nomedafaixa", n->faixa);
                kit_.setText("vfunsal", n->salario.format(",0.00"));
            } else {
                recusar("Nível e Tabela Informados Não Localizados {Pode Ser Necessário Cadastrar]");
            }
        } else if (nome == "vfunpcc") {
            if (codigo <= 0 || pedido) {
                if (pesquisar("ultimocentro", nome, "pcccod", "nomedocentro", "pccnom")) {
                    conta_ = Pesquisa1().Dados.field("pcccta").asString();
                } else if (codigo <= 0) {
                    kit_.setText("nomedocentro", QString());
                    focar(nome);
                }
            } else if (const auto c = centrodacopia(dm->zco, atual().planocentro, codigo)) {
                // A typed centre must be at the plan's last level. With 4 levels, a centre of
                // level 2 is refused with "04" and "02" in the message, and the name and account
                // of the earlier centre stay.
                if (c->nivel < atual().niveiscentro) {
                    recusar("Nivel da Conta Selecionada Inferior ao Último Nível\r\r         Último Nível: " +
                            QString::number(atual().niveiscentro).rightJustified(2, '0') + "  -  Nível da Conta: " +
                            QString::number(c->nivel).rightJustified(2, '0'));
                } else {
                    kit_.setText("nomedocentro", c->nome);
                    conta_ = c->conta;
                    tomtip_ = c->tomtip;
                }
            } else {
                recusar("Centro de Custos Informado Não Localizado [Pode Ser Necessário Cadastrar]");
            }
        } else if (nome == "vfunsin") {
            if (codigo <= 0 || pedido) {
                if (!pesquisar("sindicato", nome, "sincod", "nomedosindicato", "sinnom") && codigo <= 0) {
                    kit_.setText("nomedosindicato", QString());
                    focar(nome);
                }
            } else if (const auto s = sindicatodacopia(dm->zco, atual().empresaatual, codigo)) {
                kit_.setText("nomedosindicato", *s);
            } else {
                recusar("Sindicato Informado Não Localizado");
            }
        } else if (nome == "vfuncbo") {
            // Tested as text, not as a number. The query below wants the CBO and the position code
            // in cargo to belong together, so typing the CBO of another position is refused, and
            // changing position goes through the search, which sets both.
            const QString cbo = kit_.text(nome).trimmed();
            if (cbo.isEmpty() || pedido) {
                if (pesquisar("cargo", nome, "carcbo", "nomedocargo", "carnom")) {
                    cargo = int(Pesquisa1().Dados.field("carcod").asInteger());
                } else if (cbo.isEmpty()) {
                    cargo = 0;
                    kit_.setText("nomedocargo", QString());
                    focar(nome);
                }
            } else {
                Dataset q(dm->zco);
                q.setSql("select carnom from car where empreg=:emp and carcbo=:cbo and carcod=:cod ");
                q.setParam("emp", atual().empregadoratual);
                q.setParam("cbo", cbo);
                q.setParam("cod", cargo);
                q.open();
                if (q.isEmpty())
                    recusar("Cbo Informado É Inexistente");
                else
                    kit_.setText("nomedocargo", q.field("carnom").asString());
            }
        } else if (nome == "funbco") {
            std::optional<BancoDaCopia> b;
            if (codigo > 0 && !pedido) {
                b = bancodacopia(dm->zco, atual().empresaatual, codigo);
                if (!b) focar(nome);
            }
            // The search opens on request, or when credit is "SIM" and the code is empty or
            // unknown. With credit "NÃO" an empty code is accepted without a question.
            if (!b && (pedido || kit_.text("funccc") == "1") && pesquisar("banco", nome, "bancod")) {
                const Dataset& r = Pesquisa1().Dados;
                b = BancoDaCopia{r.field("bannom").asString(), r.field("agenom").asString(),
                                 r.field("bannum").asString(), r.field("agenum").asString()};
            }
            if (b) {
                kit_.setText("nbanco", b->nome);
                kit_.setText("nagenc", b->agencia);
                numerobanco_ = b->numero;
                numeroagencia_ = b->numeroagencia;
            }
            // Read again, because the search may have just filled the code in. If there is still
            // none, the account number and kind go together with the bank.
            if (inteiro(kit_.text(nome)) <= 0) {
                limparbanco();
                kit_.setText("funcco", QString());
                kit_.setText("funcef", QString());
            }
        }
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, this);
    }
    // Every branch has to come through here, the one with a database error included: a return
    // inside the try would leave the look-ups switched off while the form lives.
    verificando_ = false;
}

bool Tfcopfun::eventFilter(QObject* objeto, QEvent* evento) {
    // Back in the grid the Esc has done its work, and the look-ups count again for the next field.
    if (objeto == grid && evento->type() == QEvent::FocusIn) teclaesc_ = false;
    if (objeto == kit_.widget("funmat") && evento->type() == QEvent::FocusIn) entrarnamatricula();
    // Leaving a field for another window (a search, a message) is not leaving it.
    if (evento->type() == QEvent::FocusOut && isVisible() &&
        static_cast<QFocusEvent*>(evento)->reason() != Qt::ActiveWindowFocusReason &&
        static_cast<QFocusEvent*>(evento)->reason() != Qt::PopupFocusReason) {
        // The same six fields that sairdocampo handles; a new look-up field has to be added in
        // both places.
        for (const char* nome : {"vfuntur", "vfunniv", "vfunpcc", "vfunsin", "vfuncbo", "funbco"})
            if (objeto == kit_.widget(nome)) sairdocampo(nome);
    }
    // The filter just watches: the event goes on to its object even after a look-up.
    return ModalForm::eventFilter(objeto, evento);
}

void Tfcopfun::keyPressEvent(QKeyEvent* evento) {
    // The modifier must be Alt alone, and the list open, as the locator works on its rows by name
    // or registration number.
    if (evento->key() == Qt::Key_L && evento->modifiers() == Qt::AltModifier && lista.isOpen()) {
        TDataSetLocate localizador(&lista, "funnom", "funmat", this);
        localizador.Execute();
        return;
    }
    ModalForm::keyPressEvent(evento);
}

DestinoDaCopia Tfcopfun::destino() const {
    // The values follow the order of the members of DestinoDaCopia. Four of them are plain
    // integers, so a change of order there would compile and mix them up silently.
    return {atual().empregadoratual, atual().empresaatual, atual().competenciaatual, atual().tipotrabalhador,
            atual().planocentro};
}

// Joins the identity, kind and category from the source row with the allocation from the fields.
// It needs the list open and on a row, which copiarClick tests beforehand.
DadosDaCopia Tfcopfun::dadosdaforma() const {
    DadosDaCopia d;
    d.origememp = int(lista.field("funemp").asInteger());
    d.origemcod = int(lista.field("funcod").asInteger());
    d.nome = lista.field("funnom").asString();
    d.pis = lista.field("funpis").asString();
    d.cpf = lista.field("funcpf").asString();
    d.tipoorigem = int(lista.field("funtfu").asInteger());
    d.categoriaorigem = int(lista.field("funcat").asInteger());
    const RecordValues v = kit_.values(kit_.fields());
    d.admissao = v.date("vfunadm");
    d.matricula = v.text("funmat");
    d.turno = v.integer("vfuntur");
    d.nometurno = v.text("nomedoturno");
    d.nivel = v.integer("vfunniv");
    d.nomenivel = v.text("nomedonivel");
    d.tabela = v.integer("vfuntab");
    d.nomefaixa = v.text("nomedafaixa");
    d.salario = v.amount("vfunsal");
    d.centro = v.integer("vfunpcc");
    d.nomecentro = v.text("nomedocentro");
    // These members and the bank numbers below are not on screen; verificarcopia replaces them
    // with what it finds for the codes.
    d.contacentro = conta_;
    d.tomtip = tomtip_;
    d.sindicato = v.integer("vfunsin");
    d.nomesindicato = v.text("nomedosindicato");
    d.cargo = cargo;
    d.cbo = v.text("vfuncbo");
    d.nomecargo = v.text("nomedocargo");
    d.credito = v.integer("funccc");
    d.banco = v.integer("funbco");
    d.nomebanco = v.text("nbanco");
    d.nomeagencia = v.text("nagenc");
    d.numerobanco = numerobanco_;
    d.numeroagencia = numeroagencia_;
    d.contacorrente = v.text("funcco");
    d.tipoconta = v.text("funcef");
    return d;
}

void Tfcopfun::copiarClick() {
    if (!lista.isOpen() || lista.isEmpty()) {
        mensagem(titulo(), "Não Há Funcionário de Origem Selecionado Para Copiar");
        grid->setFocus();
        return;
    }
    // Checks each field as typed first, so that verificarcopia works on values that could be read.
    if (!mostrarrecusas(checkTyped(kit_.fields(), kit_.values(kit_.fields())))) return;
    DadosDaCopia d = dadosdaforma();
    const DestinoDaCopia para = destino();
    std::optional<Refusal> recusa;
    try {
        // Runs outside the write transaction and changes the local d; after a refusal the fields
        // still show what the user typed.
        recusa = verificarcopia(dm->zco, d, para);
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, this);
        return;
    }
    if (recusa) {
        mostrarrecusas({*recusa});
        return;
    }
    // The names and amounts the checks refreshed are shown.
    kit_.setText("nomedoturno", d.nometurno);
    // verificarcopia sets level and table to 0 when there is no level; the fields show that as
    // blank.
    kit_.setText("vfunniv", d.nivel > 0 ? QString::number(d.nivel) : QString());
    kit_.setText("nomedonivel", d.nomenivel);
    kit_.setText("vfuntab", d.tabela > 0 ? QString::number(d.tabela) : QString());
    kit_.setText("nomedafaixa", d.nomefaixa);
    kit_.setText("vfunsal", d.salario.format(",0.00"));
    kit_.setText("nomedocentro", d.nomecentro);
    kit_.setText("nomedosindicato", d.nomesindicato);
    kit_.setText("vfuncbo", d.cbo);
    kit_.setText("nomedocargo", d.nomecargo);
    // Asked after the fields were refreshed, so the user confirms the data about to be written. A
    // refusal here leaves the form open for another choice.
    if (!confirmar(titulo(), "Confirma Copiar " + d.nome)) {
        grid->setFocus();
        return;
    }
    // Declared outside the lambda because the code and the message are needed after the
    // transaction has ended.
    ResultadoDaCopia r;
    const bool gravou = gravarnobanco(dm->zco, unidade, this, [&] { r = copiarfuncionario(dm->zco, d, para); });
    if (gravou) {
        // Set just after a successful write, so a failed copy does not leave the program pointing
        // at a worker that does not exist.
        codfuncionario = r.codigo;
        mensagem(titulo(), mensagemdacopia(r));
    }
    close();
}
