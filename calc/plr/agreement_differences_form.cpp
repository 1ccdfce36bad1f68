/*
 * Drives the dialog that works out and posts the differences of a retroactive raise. The fields
 * hold the settings, linhas holds the workers, and the grid is only a picture of linhas, redrawn
 * after it changes. Calculation, posting and printing each begin with lerajuste, which turns the
 * fields into a fresh AjusteCct or stops with a message. Calculation writes amounts into linhas;
 * posting and printing take them from there without recalculating, so the calculation has to run
 * first and again after a setting changes. Database work and rule checks are delegated to the
 * functions of agreement_differences.h, and the reports are plugged in through two static
 * callbacks.
 */
#include "calc/plr/agreement_differences_form.h"
#include "frame/fields/typed_fields.h"

#include "frame/app/main_data_module.h"
#include "frame/app/second_data_module.h"
#include "frame/core/current_values.h"
#include "frame/data/dataset.h"
#include "frame/forms/form_commands.h"
#include "frame/search/registry_search.h"
#include "frame/search/search_dialog.h"
#include "frame/services/messages.h"

#include <QAction>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScopedValueRollback>
#include <QTableWidget>
#include <QVBoxLayout>

Tfdigiaum* fdigiaum = nullptr;
// Both callbacks start empty and are shared by all instances. They have to be assigned before the
// form is first shown, because primeiraExibicao decides there whether the print commands are
// enabled.
std::function<void(const ImpressaoDaCct&, QWidget*)> Tfdigiaum::imprimir;
std::function<void(const ImpressaoDaCct&, QWidget*)> Tfdigiaum::imprimiranalitico;

namespace {
const char* const unidade = "udigiaum";

// Reads an optional date. Text without a single digit, such as a blank field or one holding only
// the slashes, counts as "no date": ok is true and the result is a null QDate. Anything else must
// be a real day in dd/MM/yyyy, so "31/02/2024" gives ok false.
QDate datadocampo(const QLineEdit* campo, bool& ok) {
    const QString t = campo->text().trimmed();
    QString digitos = t;
    digitos.remove(QRegularExpression("[^0-9]"));
    if (digitos.isEmpty()) {
        ok = true;
        return {};
    }
    const QDate d = QDate::fromString(t, "dd/MM/yyyy");
    ok = d.isValid();
    return d;
}

// Gives the month in words for the report, so March 2024 becomes "MARÇO/2024". The date must be
// valid: a null QDate has month 0 and would index before the start of the table.
QString mesdocampo(const QDate& d) {
    static const char* const meses[] = {"JANEIRO", "FEVEREIRO", "MARÇO", "ABRIL", "MAIO", "JUNHO",
                                        "JULHO", "AGOSTO", "SETEMBRO", "OUTUBRO", "NOVEMBRO", "DEZEMBRO"};
    return QString::fromUtf8(meses[d.month() - 1]) + "/" + QString::number(d.year());
}
} // namespace

// Builds the widgets, the layout, the grid's menu commands and the signal connections. No worker
// or database data is read here; that waits for primeiraExibicao.
Tfdigiaum::Tfdigiaum(QWidget* parent)
    : ModalForm("fdigiaum", "    CÁLCULO E DIGITAÇÃO PERCENTUAL CONVENÇÃO COLETIVA DE TRABALHO", parent), barra(this) {
    setGlobal(fdigiaum);
    // The object name matters beyond styling: lerajuste hands it to focar to send the user back to
    // the field that did not read.
    auto linha = [this](const QString& nome) {
        auto* e = new QLineEdit(this);
        e->setObjectName(nome);
        return e;
    };
    percentual = linha("percentual");
    aceitarvalor(percentual);
    // Slot n-1 holds the field for n months, named with two digits: slot 0 is "percentual01", slot
    // 10 is "percentual11". AjusteCct::proporcionais uses the same indexing, so the two arrays are
    // copied slot by slot.
    for (int n = 1; n <= 11; ++n)
        proporcionais[size_t(n - 1)] = linha(QString("percentual%1").arg(n, 2, 10, QChar('0')));
    pro_cod1 = linha("pro_cod1");
    pro_nom1 = linha("pro_nom1");
    pro_nom1->setReadOnly(true);
    pro_cod2 = linha("pro_cod2");
    pro_nom2 = linha("pro_nom2");
    pro_nom2->setReadOnly(true);
    dtacconv = linha("dtacconv");
    dtefacconv = linha("dtefacconv");
    dsc = linha("dsc");
    dsc->setMaxLength(100);
    tpacconv = new QComboBox(this);
    tpacconv->setObjectName("tpacconv");
    // The position in this list is the value kept in AjusteCct::tpacconv, and mesinicialExit
    // selects by it when settings are reloaded. Reordering or inserting items would change the
    // meaning of settings already recorded.
    tpacconv->addItems({"Acordo Coletivo de Trabalho", "Legislação Federal, estadual, municipal ou distrital",
                        "Convenção Coletiva de Trabalho", "Sentença Normativa - Dissídio",
                        "Conversão de Licença Saúde em Acidente de Trabalho",
                        "Outras Verbas de Natureza Salárial ou não Salarial Devidas Após o Desligamento"});
    remunsuc = new QComboBox(this);
    remunsuc->setObjectName("remunsuc");
    // Here too the index is the stored value: 0 for not owed, 1 for owed.
    remunsuc->addItems({"Não Devido Pela Sucedida", "Devido Pela Sucedida"});
    grade = new QTableWidget(0, 6, this);
    grade->setObjectName("grade");
    grade->setHorizontalHeaderLabels({"Nome do Funcionário", "Admissão", "Opc", "Dif. S/Média", "Dif. C/Média", "Total"});
    grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    grade->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);

    auto* campos = new QFormLayout;
    // The long captions go above their fields, and the long items of a list are not its width: the form
    // fits a 1366 x 768 screen.
    campos->setRowWrapPolicy(QFormLayout::WrapLongRows);
    for (QComboBox* c : {tpacconv, remunsuc}) {
        c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        c->setMinimumContentsLength(40);
    }
    campos->addRow("% de Reajuste", percentual);
    auto* prop = new QGridLayout;
    // Runs backwards so that the longest service comes first on screen: 11 months lands in column
    // 0 and 1 month in column 10.
    for (int n = 11; n >= 1; --n) {
        const int i = 11 - n;
        QLineEdit* e = proporcionais[size_t(n - 1)];
        // Every month's field shows a whole percentage ("10,0000"), the last one as the others.
        e->setMinimumWidth(e->fontMetrics().horizontalAdvance("10,0000") + 12);
        prop->addWidget(new QLabel(n == 1 ? "1 Mês" : QString("%1 Mêses").arg(n), this), 0, i);
        prop->addWidget(e, 1, i);
        prop->setColumnStretch(i, 1);
    }
    campos->addRow("  Percentual Proporcional  ", prop);
    barra.buildBeside(campos, {monthOption("mesinicial", "Mês e Ano")});
    // The month field is created by buildBeside, so it can only be fetched after that call; until
    // then mesinicial is null.
    mesinicial = barra.widget<CampoMes>("mesinicial");
    setTabOrder(proporcionais[10], mesinicial);
    auto* v1 = new QHBoxLayout;
    v1->addWidget(pro_cod1);
    v1->addWidget(pro_nom1, 1);
    campos->addRow("Verba Lançamento (SEM MÉDIA)  [Insert]", v1);
    auto* v2 = new QHBoxLayout;
    v2->addWidget(pro_cod2);
    v2->addWidget(pro_nom2, 1);
    campos->addRow("Verba Lançamento (COM MÉDIA)  [Insert]", v2);
    campos->addRow("Data de Assinatura Acordo, cct, sent. normativa ou conversão lic. saúde em ac. trabalho ou data da "
                   "lei....:",
                   dtacconv);
    campos->addRow("Tipo Instrumento/Situação Ensejadora da remun. relativa a período de apuração Anterior", tpacconv);
    campos->addRow("Data a partir da qual o instrumento ou legislação mencionada passa a produzir seus "
                   "efeitos...................:",
                   dtefacconv);
    campos->addRow("Descrição do instrumento ou Nº da Lei que originou o pagamento das verbas", dsc);
    campos->addRow("Remun. da Sucedida", remunsuc);
    auto* aviso = new QLabel("NÃO UTILIZE AS MESMAS VERBAS PARA MÊSES DIFERENTES DENTRO DA MESMA COMPETÊNCIA DE CÁLCULO",
                             this);
    aviso->setStyleSheet("color: red; font-weight: bold;");
    aviso->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(campos);
    layout->addWidget(aviso);
    layout->addWidget(grade, 1);
    setHome(grade);

    QMenu* menu = menudagrade(grade);
    // Creates one command and files it under its name, which is how comando() finds it later. The
    // helper captures locals by reference and so is only for use inside this constructor, while
    // the actions passed to it capture just the form.
    auto novo = [&](const QString& nome, const QString& legenda, const QKeySequence& atalho,
                    const std::function<void()>& acao) {
        QAction* a = comandodagrade(grade, menu, nome, legenda, atalho);
        connect(a, &QAction::triggered, this, acao);
        comandos_.insert(nome, a);
    };
    // Zeroes the eleven proportional fields but leaves the main percentage as it is, so they can
    // then be typed by hand. Editing the main percentage fills them again.
    novo("limparrelativo", "LIMPAR TODOS OS PERCENTUAIS PROPORCIONAIS", QKeySequence(Qt::Key_F2), [this] {
        for (QLineEdit* e : proporcionais)
            e->setText(Money().format("0.0000"));
    });
    novo("marcarselecionado", "MARCAR FUNCIONÁRIO SELECIONADO", QKeySequence(Qt::Key_Insert),
         [this] { marcar("marcarselecionado"); });
    novo("desmarcarselecionado", "DESMARCAR FUNCIONÁRIO SELECIONADO", QKeySequence(Qt::Key_Delete),
         [this] { marcar("desmarcarselecionado"); });
    novo("marcartodos", "MARCAR TODOS OS FUNCIONÁRIOS", QKeySequence(Qt::Key_F3), [this] { marcar("marcartodos"); });
    novo("desmarcartodos", "DESMARCAR TODOS OS FUNCIONÁRIOS", QKeySequence(Qt::Key_F4),
         [this] { marcar("desmarcartodos"); });
    novo("calculardiferenca", "CALCULAR A DIFERENÇA", QKeySequence(Qt::Key_F5), [this] { calculardiferencaClick(); });
    novo("efetuarlancamentos", "EFETIVAR OS LANÇAMENTOS NA DIGITAÇÃO MENSAL", QKeySequence(Qt::Key_F6),
         [this] { efetuarlancamentosClick(); });
    novo("imprimir", "IMPRIMIR  (SINTÉTICO)", QKeySequence(Qt::Key_F10), [this] { imprimirClick(false); });
    novo("imprimiranalitico", "IMPRIMIR   (ANALÍTICO)", QKeySequence(Qt::CTRL | Qt::Key_F10),
         [this] { imprimirClick(true); });

    // textEdited fires for typing only, not for setText, so loading stored settings or the initial
    // zero does not trigger the recalculation of the proportional fields.
    connect(percentual, &QLineEdit::textEdited, this, &Tfdigiaum::percentualChange);
    connect(mesinicial, &QLineEdit::editingFinished, this, &Tfdigiaum::mesinicialExit);
    connect(pro_cod1, &QLineEdit::editingFinished, this, [this] { verbaExit(1); });
    connect(pro_cod2, &QLineEdit::editingFinished, this, [this] { verbaExit(2); });
    // The filter sees Insert and double clicks before the line edits handle them; see eventFilter.
    pro_cod1->installEventFilter(this);
    pro_cod2->installEventFilter(this);
    resize(980, 680);
}

void Tfdigiaum::focar(const QString& name) {
    ModalForm::focar(name);
}

// Sets the starting values and fills linhas from the open worker dataset. Rows are appended
// without clearing linhas first, so this is meant to run once per form.
void Tfdigiaum::primeiraExibicao() {
    const ValoresAtuais& v = atual();
    comando("imprimir")->setEnabled(bool(imprimir));
    comando("imprimiranalitico")->setEnabled(bool(imprimiranalitico));
    mesinicial->setDate(v.competenciaatual.addMonths(-1));
    for (QLineEdit* e : proporcionais)
        e->setText(Money().format("0.0000"));
    percentual->setText(Money().format(",0.0000"));
    Dataset& f = dm2->funcionarios;
    // The loop below moves the cursor of a dataset shared through dm2, so the current row is
    // remembered and put back afterwards.
    const int corrente = f.row();
    auto acrescentar = [this, &f] {
        LinhaCct l;
        l.funcod = int(f.field("funcod").asInteger());
        l.funnom = f.field("funnom").asString();
        // Optional columns are tested first because the list may come without them; a missing one
        // leaves a null date, 0 or an empty text.
        l.funadm = f.hasField("funadm") ? f.field("funadm").asDate() : QDate();
        l.funpcc = f.hasField("funpcc") ? int(f.field("funpcc").asInteger()) : 0;
        l.centro = f.hasField("centro") ? f.field("centro").asString() : QString();
        linhas.append(l);
    };
    if (f.isOpen() && !f.isEmpty()) {
        // In these two modes only the worker on the current row is taken, with no filter applied
        // and the cursor left where it is.
        if (v.modulochamador == 23 || v.modulochamador == 24) {
            acrescentar();
        } else {
            for (f.first(); !f.eof(); f.next()) {
                const int tfu = f.hasField("funtfu") ? int(f.field("funtfu").asInteger()) : 0;
                // Both conditions must hold: funtfu of 0, 7 or 8, where a missing column counts as
                // 0, and funcon up to and including 82. A row with funtfu 7 and funcon 83 is left
                // out.
                if ((tfu == 0 || tfu == 7 || tfu == 8) && f.field("funcon").asInteger() <= 82)
                    acrescentar();
            }
            f.setRow(corrente);
        }
    }
    mostrar();
    if (!linhas.isEmpty())
        grade->setCurrentCell(0, 0);
}

// Rebuilds the whole grid from linhas. Grid row r must stay linhas[r], since marcar uses the
// current grid row as an index into linhas; sorting the grid on its own would mark the wrong
// worker.
void Tfdigiaum::mostrar() {
    const int corrente = grade->currentRow();
    grade->setRowCount(int(linhas.size()));
    for (int r = 0; r < linhas.size(); ++r) {
        const LinhaCct& l = linhas[r];
        const QStringList t = {l.funnom, l.funadm.toString("dd/MM/yyyy"), l.simounao, l.diferenca1.format(",0.00"),
                               l.diferenca2.format(",0.00"), l.total.format(",0.00")};
        for (int c = 0; c < t.size(); ++c)
            grade->setItem(r, c, new QTableWidgetItem(t[c]));
    }
    if (corrente >= 0 && corrente < linhas.size())
        grade->setCurrentCell(corrente, 0);
}

// The command's name selects both the mark and its reach: the prefix "desmarcar" gives NÃO instead
// of SIM, and the ending "selecionado" limits it to the current row. So "desmarcartodos" sets NÃO
// on every worker. Renaming a command changes what it does here.
void Tfdigiaum::marcar(const QString& nome) {
    const int r = grade->currentRow();
    const QString marca = nome.startsWith("desmarcar") ? QString::fromUtf8("NÃO") : QStringLiteral("SIM");
    if (nome.endsWith("selecionado")) {
        if (r >= 0 && r < linhas.size())
            linhas[r].simounao = marca;
    } else {
        for (LinhaCct& l : linhas)
            l.simounao = marca;
    }
    mostrar();
}

// Refills all eleven fields at each keystroke, overwriting values typed by hand. With 10 typed, 1
// month shows a twelfth, 0.8333, and 11 months 9.1667. Text that does not parse yet counts as 0,
// with no message while typing.
void Tfdigiaum::percentualChange() {
    const std::optional<Money> p = Money::parseTyped(percentual->text());
    const auto prop = proporcionaisdoreajuste(p.value_or(Money()));
    for (int n = 0; n < 11; ++n)
        proporcionais[size_t(n)]->setText(prop[size_t(n)].format("0.0000"));
}

// Stops at the first field that does not read, shows the message and focuses it. On false the
// struct may be partly filled, so callers must discard it. Only readability is checked here; the
// business rules are in recusasdocalculo and recusasdolancamento.
bool Tfdigiaum::lerajuste(AjusteCct& a) {
    const ValoresAtuais& v = atual();
    auto valor = [&](QLineEdit* e, Money& destino) {
        const QString t = e->text().trimmed();
        // An empty field is accepted as zero; only text that is present and does not parse is
        // refused.
        const std::optional<Money> m = t.isEmpty() ? std::optional<Money>(Money()) : Money::parseTyped(t);
        if (!m) {
            mensagem(v.titulosistema, QString::fromUtf8("Valor Inválido: ") + t);
            focar(e->objectName());
            return false;
        }
        destino = *m;
        return true;
    };
    if (!mostrarrecusas(barra.check()))
        return false;
    if (!valor(percentual, a.percentual))
        return false;
    for (int n = 0; n < 11; ++n)
        if (!valor(proporcionais[size_t(n)], a.proporcionais[size_t(n)]))
            return false;
    a.mesinicial = QDate(mesinicial->date().year(), mesinicial->date().month(), 1);
    // The period always ends in the month before the competence: with May 2024 in hand, it runs up
    // to April 2024.
    a.mesfinal = v.competenciaatual.addMonths(-1);
    // toInt gives 0 for a blank or non-numeric code, so no message comes from here for a bad item.
    a.codigo1 = pro_cod1->text().trimmed().toInt();
    a.codigo2 = pro_cod2->text().trimmed().toInt();
    a.nome1 = pro_nom1->text();
    a.nome2 = pro_nom2->text();
    a.sal1 = sal1_;
    a.sal2 = sal2_;
    for (auto [campo, destino] : {std::pair{dtacconv, &a.dtacconv}, std::pair{dtefacconv, &a.dtefacconv}}) {
        bool ok = false;
        *destino = datadocampo(campo, ok);
        if (!ok) {
            mensagem(v.titulosistema, QString::fromUtf8("Data Inválida: ") + campo->text());
            focar(campo->objectName());
            return false;
        }
    }
    a.tpacconv = tpacconv->currentIndex();
    a.dsc = dsc->text().trimmed().toUpper();
    a.remunsuc = remunsuc->currentIndex();
    return true;
}

// Checks the first month and, when settings were recorded for it in this competence, loads them
// over whatever is in the fields. With none recorded, the typed values stay.
void Tfdigiaum::mesinicialExit() {
    const ValoresAtuais& v = atual();
    if (!mostrarrecusas(barra.check()))
        return;
    const QDate mes(mesinicial->date().year(), mesinicial->date().month(), 1);
    // The month is normalised to its first day so that it compares with the competence by month.
    // With May 2024 in hand, May is refused and April is the latest accepted, giving a period of
    // one month.
    if (mes >= v.competenciaatual) {
        mensagem(v.titulosistema, "Informe Mês e Ano Anterior ao Mês e Ano em Cálculo");
        mesinicial->setFocus();
        return;
    }
    const std::optional<AjusteCct> a = ajustegravado(dm->zco, v.empregadoratual, v.empresaatual, v.competenciaatual, mes);
    if (!a)
        return;
    percentual->setText(a->percentual.format(",0.0000"));
    for (int n = 0; n < 11; ++n)
        proporcionais[size_t(n)]->setText(a->proporcionais[size_t(n)].format("0.0000"));
    // Codes are shown with at least three digits: 94 becomes "094", while 2001 stays as it is.
    pro_cod1->setText(QString("%1").arg(a->codigo1, 3, 10, QChar('0')));
    pro_cod2->setText(QString("%1").arg(a->codigo2, 3, 10, QChar('0')));
    pro_nom1->setText(a->nome1);
    pro_nom2->setText(a->nome2);
    // A null date formats as empty text, which datadocampo reads back as "no date", so an absent
    // date survives the round trip.
    dtacconv->setText(a->dtacconv.toString("dd/MM/yyyy"));
    tpacconv->setCurrentIndex(a->tpacconv);
    dtefacconv->setText(a->dtefacconv.toString("dd/MM/yyyy"));
    dsc->setText(a->dsc);
    remunsuc->setCurrentIndex(a->remunsuc);
}

// Validates the code in one item field and, once accepted, fills the name beside it and the flag
// that lerajuste will pick up. On refusal the name and flag keep their earlier values and the
// focus returns to the code.
bool Tfdigiaum::verbaExit(int campo) {
    if (recusandoverba_)
        return false;
    QLineEdit* codigo = campo == 1 ? pro_cod1 : pro_cod2;
    QLineEdit* nome = campo == 1 ? pro_nom1 : pro_nom2;
    int& sal = campo == 1 ? sal1_ : sal2_;
    const int cod = codigo->text().trimmed().toInt();
    const VerbaCct v = verificarverbacct(dm->zco, atual().empregadoratual, cod);
    if (!v.recusa.isEmpty()) {
        // The flag must be raised before the message opens, since the message and setFocus both
        // move the focus and can set off another editingFinished. The rollback lowers it again on
        // leaving the block, even through an exception.
        const QScopedValueRollback<bool> recusando(recusandoverba_, true);
        mensagem(atual().titulosistema, v.recusa);
        codigo->setFocus();
        return false;
    }
    nome->setText(v.pronom);
    sal = v.prosal;
    return true;
}

bool Tfdigiaum::eventFilter(QObject* objeto, QEvent* evento) {
    const int campo = objeto == pro_cod1 ? 1 : objeto == pro_cod2 ? 2 : 0;
    if (campo > 0) {
        // Only a bare Insert opens the search, so combinations such as Shift+Insert, a usual paste
        // key, still reach the field. Returning true keeps the handled event from the line edit.
        const bool insert = evento->type() == QEvent::KeyPress &&
                            static_cast<QKeyEvent*>(evento)->key() == Qt::Key_Insert &&
                            static_cast<QKeyEvent*>(evento)->modifiers() == Qt::NoModifier;
        if (insert || evento->type() == QEvent::MouseButtonDblClick) {
            pesquisarverba(campo);
            return true;
        }
    }
    return ModalForm::eventFilter(objeto, evento);
}

void Tfdigiaum::pesquisarverba(int campo) {
    QLineEdit* codigo = campo == 1 ? pro_cod1 : pro_cod2;
    QLineEdit* nome = campo == 1 ? pro_nom1 : pro_nom2;
    int& sal = campo == 1 ? sal1_ : sal2_;
    // A cancelled search leaves code, name and flag untouched.
    if (!escolhernapesquisa("provento", unidade, this)) return;
    TPesquisaZ& pesquisa = Pesquisa1();
    codigo->setText(QString("%1").arg(pesquisa.Dados.field("procod").asInteger(), 3, 10, QChar('0')));
    nome->setText(pesquisa.Dados.field("pronom").asString());
    sal = int(pesquisa.Dados.field("prosal").asInteger());
    // The choice passes the same check as a typed code.
    verbaExit(campo);
}

void Tfdigiaum::calculardiferencaClick() {
    AjusteCct a;
    // The order matters: the rules are evaluated only on settings that were read completely.
    if (!lerajuste(a) || !mostrarrecusas(recusasdocalculo(a, atual().competenciaatual)))
        return;
    const int corrente = grade->currentRow();
    try {
        calculardiferencascct(dm->zco, atual().empresaatual, a, linhas);
    } catch (const std::exception& e) {
        // The rows are updated in place, so the grid is redrawn on failure too and shows what
        // linhas really holds by then.
        mostrar();
        mostrarerro(QString::fromUtf8(e.what()), unidade, this);
        return;
    }
    mostrar();
    if (corrente >= 0)
        grade->setCurrentCell(corrente, 0);
}

// Posts the amounts currently in linhas together with the settings read afresh from the fields.
// Nothing is written until the settings are accepted and the user has confirmed that existing
// entries of these items will be replaced.
void Tfdigiaum::efetuarlancamentosClick() {
    AjusteCct a;
    if (!lerajuste(a) || !mostrarrecusas(recusasdolancamento(a)))
        return;
    const ValoresAtuais& v = atual();
    if (!confirmar(v.titulosistema, "Lançamentos na Digitação Mensal\n\nEventual Digitação do Código Informado Será "
                                    "Excluido\n\nConfirma Prosseguir Com os Lançamentos?"))
        return;
    const int corrente = grade->currentRow();
    // The worker dataset is reloaded only when the write reports success.
    if (gravarnobanco(dm->zco, unidade, this, [&] {
            lancardiferencascct(dm->zco, v.empregadoratual, v.empresaatual, v.competenciaatual, v.tipodecalculo, a,
                                linhas);
        })) {
        if (dm2->funcionarios.isOpen())
            dm2->funcionarios.refresh();
    }
    if (corrente >= 0)
        grade->setCurrentCell(corrente, 0);
}

// Hands the report its own copy of the settings and of all the workers, unmarked ones included,
// each still carrying its mark. Amounts are printed as they stand in linhas.
void Tfdigiaum::imprimirClick(bool analitico) {
    const auto& impressora = analitico ? imprimiranalitico : imprimir;
    AjusteCct a;
    if (!impressora || !lerajuste(a))
        return;
    ImpressaoDaCct p;
    p.ajuste = a;
    p.linhas = linhas;
    p.analitico = analitico;
    p.mesextenso = mesdocampo(atual().competenciaatual);
    // For a period from January to April 2024 the synthetic title reads "Diferença C.C.T. Entre
    // 01/2024 e 04/2024 (Sintético)".
    p.nomedorelatorio = "Diferença C.C.T. Entre " + a.mesinicial.toString("MM/yyyy") + " e " +
                        a.mesfinal.toString("MM/yyyy") + (analitico ? " (Analítico)" : " (Sintético)");
    impressora(p, this);
}
