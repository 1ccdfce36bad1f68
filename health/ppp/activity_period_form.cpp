/*
 * Edits one period of a worker's activities for the PPP. At first showing
 * atual().codigoselecionado decides the case: 0 fills a new period from the worker's current data,
 * another value is the number of the period to read. mostrar and periodo carry the record between
 * the struct and the fields, and three values with no field of their own travel in members. The
 * searches put codes into locked fields, and leaving the sector or CBO field reads the registry by
 * those codes. Saving checks the record, shows it as it came out of the check, writes it and
 * refreshes fprofisf.
 */
#include "health/ppp/activity_period_form.h"

#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/fields/entry_fields.h"
#include "frame/forms/form_commands.h"
#include "frame/search/registry_search.h"
#include "frame/search/search_dialog.h"
#include "frame/services/messages.h"
#include "health/ppp/ppp_worker.h"
#include "health/ppp/professiography_form.h"
#include "registries/workers/worker_tabs.h"

#include <QAction>
#include <QEvent>
#include <QScopeGuard>
#include <QGridLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QVBoxLayout>

Tfpppati* fpppati = nullptr;

namespace {
QDate datadotexto(const QString& t) {
    return QDate::fromString(t.trimmed(), "dd/MM/yyyy");
}
// Counterpart of datadotexto: an invalid date becomes an empty field and is read back as invalid,
// so a period with no end date survives loading and saving.
QString textodadata(const QDate& d) {
    return d.isValid() ? d.toString("dd/MM/yyyy") : QString();
}
} // namespace

Tfpppati::Tfpppati(QWidget* parent) : ModalForm("fpppati", "   DESCRIÇÃO DAS ATIVIDADES   (PPP)", parent) {
    setGlobal(fpppati);
    auto* g = new QGridLayout;
    // The calls below step the row by two (0, 2, 4, 6), which leaves room for a caption and its
    // field in each band.
    const auto colocar = [&](int linha, int coluna, const RecordField& campo, int largura = 1) {
        colocarcomlegenda(g, linha, coluna, campo.caption, kit_.create(campo, this), largura);
    };
    colocar(0, 0, dateField("lotdin", "Data de Início"));
    colocar(0, 1, dateField("lotdte", "Data de Término"));
    // This code and lotcar are locked because only the searches and loaded records set them. The
    // exit checks rely on them, not on the text shown beside them.
    colocar(2, 0, integerField("lotpcc", "Centro de Custos [Enter]", 6).locked());
    colocar(2, 1, lookupField("lotset", "", 60), 2);
    colocar(4, 0, lookupField("lotcbo", "Cbo [Enter]", 6));
    colocar(4, 1, integerField("lotcar", "", 6).locked());
    colocar(4, 2, textField("lotcan", "", 100).locked());
    colocar(6, 0, textField("lotfnc", "Função / No Caso de Chefia", 30));
    colocar(6, 1, listField("lotexp", "Exposição a Agentes Nocivos", ocorrenciasdaexposicao()), 2);
    // The sector and the CBO are chosen in their searches, never typed.
    kit_.widget<TQzComboEdit>("lotset")->setReadOnly(true);
    kit_.widget<TQzComboEdit>("lotcbo")->setReadOnly(true);
    atides = new QPlainTextEdit(this);
    atides->setObjectName("atides");
    gravar = new QPushButton("[F4]  &Gravar", this);
    gravar->setObjectName("gravar");
    auto* l = new QVBoxLayout(this);
    l->addLayout(g);
    l->addWidget(new QLabel("Descrição das Atividades   (Utilize o Lado Direito do Mouse no Corpo do Texto Para "
                            "Importar a Descrição das Atividades do Cadastro do Cargo)",
                            this));
    l->addWidget(atides, 1);
    l->addWidget(gravar);
    // Replaces the text editor's standard context menu with the one built here, whose import
    // command also answers to Insert.
    atides->setContextMenuPolicy(Qt::CustomContextMenu);
    auto* menu = new QMenu(atides);
    QAction* importar = comandodagrade(atides, menu, "importardescricao",
                                       "IMPORTAR DESCRIÇÃO DAS ATIVIDADES DO CADASTRO DO CARGO", Qt::Key_Insert);
    connect(importar, &QAction::triggered, this, &Tfpppati::importardescricao);
    // The signal gives the point in the widget's own coordinates, while exec expects screen
    // coordinates.
    connect(atides, &QWidget::customContextMenuRequested, menu,
            [menu, this](const QPoint& p) { menu->exec(atides->mapToGlobal(p)); });
    connect(kit_.widget<TQzComboEdit>("lotset"), &TQzComboEdit::buttonClicked, this, &Tfpppati::pesquisarcentro);
    connect(kit_.widget<TQzComboEdit>("lotcbo"), &TQzComboEdit::buttonClicked, this, &Tfpppati::pesquisarcargo);
    connect(gravar, &QPushButton::clicked, this, &Tfpppati::gravarClick);
    for (const char* c : {"lotdin", "lotdte", "lotset", "lotcbo"})
        kit_.widget(c)->installEventFilter(this);
    atides->installEventFilter(this);
    setSave([this] { gravarClick(); });
    setHome(kit_.widget("lotdin"));
    // From another field Esc returns to the start date, and from there it closes the form. The
    // flag goes up before the focus moves; without it, leaving an empty sector field would open
    // the cost centre search on the way out.
    setEsc([this] {
        teclaesc_ = true;
        if (focusWidget() == kit_.widget("lotdin")) reject();
        else kit_.widget("lotdin")->setFocus();
    });
    resize(820, 520);
}

void Tfpppati::primeiraExibicao() {
    const TrabalhadorPpp& t = trabalhadorppp();
    setWindowTitle("  DESCRIÇÃO DAS ATIVIDADES    (" + t.funnom + ")");
    novo_ = atual().codigoselecionado == 0;
    try {
        if (novo_) {
            numero_ = novonumerodaprofissiografia(dm->zco);
            PeriodoDeAtividade p;
            // A new period is proposed with the admission date as its start and the worker's
            // present centre, position and CBO; the end date stays empty.
            p.lotdin = t.funadm;
            p.lotpcc = t.funpcc;
            p.lotset = t.centro;
            p.lotcta = t.functa;
            p.lotcar = t.funcar;
            p.lotcbo = t.funcbo;
            p.lotcan = t.funcao;
            mostrar(p);
            // Must follow mostrar: the import reads the position code from the lotcar field, not
            // from p.
            importardescricao();
        } else {
            // Here codigoselecionado carries the period's number itself, not just a flag for an
            // existing record.
            numero_ = atual().codigoselecionado;
            // Kept as loaded, apart from what is edited, so that the save can pass gravarperiodo
            // both the old and the new version.
            anterior_ = periodolido(dm->zco, atual().empregadoratual, atual().empresaatual, t.funcod, numero_);
            // A lotcod of 0 is treated as no period found, and the fields are left as they are.
            if (anterior_.lotcod != 0) mostrar(anterior_);
        }
        dm->zco.endRead();
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), "upppati", this);
    }
    kit_.widget("lotdin")->setFocus();
}

// Besides the fields, this sets lotcta_, lotcgc_ and lottip_, which periodo() reads back. Code
// that loads a record field by field without them would save the account, registration and type of
// another centre.
void Tfpppati::mostrar(const PeriodoDeAtividade& p) {
    definir("lotdin", textodadata(p.lotdin));
    definir("lotdte", textodadata(p.lotdte));
    definir("lotpcc", p.lotpcc > 0 ? QString::number(p.lotpcc) : QString());
    definir("lotset", p.lotset);
    definir("lotcbo", p.lotcbo);
    definir("lotcar", p.lotcar > 0 ? QString::number(p.lotcar) : QString());
    definir("lotcan", p.lotcan);
    definir("lotfnc", p.lotfnc);
    definir("lotexp", QString::number(p.lotexp));
    lotcta_ = p.lotcta;
    lotcgc_ = p.lotcgc;
    lottip_ = p.lottip;
    atides->setPlainText(p.atides);
}

// Rebuilds the record from the screen. The number comes from numero_ and the centre's three extra
// values from the members, since no field shows them.
PeriodoDeAtividade Tfpppati::periodo() const {
    PeriodoDeAtividade p;
    p.lotcod = numero_;
    p.lotdin = datadotexto(texto("lotdin"));
    p.lotdte = datadotexto(texto("lotdte"));
    p.lotpcc = texto("lotpcc").toInt();
    p.lotset = texto("lotset");
    p.lotcta = lotcta_;
    p.lotcgc = lotcgc_;
    p.lottip = lottip_;
    p.lotcar = texto("lotcar").toInt();
    p.lotcbo = texto("lotcbo");
    p.lotcan = texto("lotcan");
    p.lotfnc = texto("lotfnc");
    p.lotexp = texto("lotexp").toInt();
    p.atides = atides->toPlainText();
    return p;
}

bool Tfpppati::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::FocusIn) {
        if (objeto == kit_.widget("lotdin")) teclaesc_ = false;
        if (objeto == atides) {
            // On entry the text is trimmed and given a single trailing space, with the cursor
            // after it, so typing continues as a new word. Trimming first keeps repeated visits
            // from piling up spaces: "abc " becomes "abc" and then "abc " again. An empty text
            // stays empty.
            QString t = atides->toPlainText().trimmed();
            if (!t.isEmpty()) t += " ";
            atides->setPlainText(t);
            atides->moveCursor(QTextCursor::End);
        }
    }
    // Only a field left while the form is visible is checked. The order of the tests does not
    // matter, as one event concerns one object.
    if (isVisible() && saidadocampo(evento)) {
        if (objeto == kit_.widget("lotdin")) sairdoinicio();
        else if (objeto == kit_.widget("lotdte")) sairdotermino();
        else if (objeto == kit_.widget("lotcbo")) sairdocargo();
        else if (objeto == kit_.widget("lotset")) sairdosetor();
    }
    return ModalForm::eventFilter(objeto, evento);
}

void Tfpppati::sairdoinicio() {
    if (verificando_) return;
    // A check shows its message and moves the focus: the fields it leaves meanwhile are not checked.
    verificando_ = true;
    const auto fim = qScopeGuard([this] { verificando_ = false; });
    mostrarrecusas(verificarinicio(datadotexto(texto("lotdin")), trabalhadorppp().funadm));
}

void Tfpppati::sairdotermino() {
    if (verificando_) return;
    // A check shows its message and moves the focus: the fields it leaves meanwhile are not checked.
    verificando_ = true;
    const auto fim = qScopeGuard([this] { verificando_ = false; });
    // Both dates are read from the fields at this moment, so the end is compared with the start as
    // typed, saved or not.
    mostrarrecusas(verificartermino(datadotexto(texto("lotdin")), datadotexto(texto("lotdte"))));
}

void Tfpppati::sairdocargo() {
    if (verificando_) return;
    // A check shows its message and moves the focus: the fields it leaves meanwhile are not checked.
    verificando_ = true;
    const auto fim = qScopeGuard([this] { verificando_ = false; });
    if (teclaesc_) return;
    // The position code decides, not the CBO text. At 0 no position has been chosen, so the name
    // is cleared and the focus goes back to the CBO field.
    const int car = texto("lotcar").toInt();
    if (car == 0) {
        definir("lotcan", "");
        focar("lotcbo");
        return;
    }
    try {
        const CargoDoPeriodo c = lercargodoperiodo(dm->zco, atual().empregadoratual, car);
        dm->zco.endRead();
        if (!c.achado) {
            mostrarrecusas({{"Cbo Informado É Inexistente", "lotcbo"}});
            return;
        }
        definir("lotcan", c.carnom);
        definir("lotcbo", c.carcbo);
        // A new period takes the position's description in place of whatever the editor holds. An
        // existing period keeps its own text unless the import command is used.
        if (novo_) {
            atides->setPlainText(c.atides);
            atides->moveCursor(QTextCursor::End);
        }
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), "upppati", this);
    }
}

// With a centre code present, its name and hidden values are refreshed from the registry; without
// one the search opens. Both ways then meet in the level check at the end.
void Tfpppati::sairdosetor() {
    if (verificando_) return;
    // A check shows its message and moves the focus: the fields it leaves meanwhile are not checked.
    verificando_ = true;
    const auto fim = qScopeGuard([this] { verificando_ = false; });
    if (teclaesc_) return;
    int pcc = texto("lotpcc").toInt();
    try {
        if (pcc > 0) {
            const CentroDoPeriodo c = lercentrodoperiodo(dm->zco, atual().planocentro, pcc);
            if (!c.achado) {
                dm->zco.endRead();
                mostrarrecusas({{"Centro de Custos Informado Não Localizado", "lotset"}});
                return;
            }
            definir("lotset", c.pccnom);
            lotcta_ = c.pcccta;
            lotcgc_ = c.tommat;
            lottip_ = c.tomcad;
        } else {
            pesquisarcentro();
            // Read again because the search writes its choice into the field. If it was cancelled
            // the code is still 0 and the next block applies.
            pcc = texto("lotpcc").toInt();
        }
        // The hidden members are cleared together with the name, so values of an earlier centre
        // cannot be saved with a period that has none.
        if (pcc <= 0) {
            definir("lotset", "");
            lotcta_.clear();
            lotcgc_.clear();
            lottip_ = 0;
            focar("lotset");
            return;
        }
        // A centre that came from the search has not been read from the registry yet, and its
        // level is needed here, so this read serves both routes.
        const CentroDoPeriodo c = lercentrodoperiodo(dm->zco, atual().planocentro, pcc);
        dm->zco.endRead();
        mostrarrecusas(verificarnivel(atual().niveiscentro, c.pccniv));
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), "upppati", this);
    }
}

// Sets the fields and the hidden members in one place, because the code, name, account,
// registration and type describe the same centre and must change together.
void Tfpppati::escolhercentro(int pcccod, const QString& pccnom, const QString& pcccta, const QString& tommat,
                              int tomcad) {
    definir("lotpcc", QString::number(pcccod));
    definir("lotset", pccnom.trimmed());
    lotcta_ = pcccta.trimmed();
    lotcgc_ = tommat.trimmed();
    lottip_ = tomcad;
}

// Leaves the activities text alone; for a new period sairdocargo brings in the new position's
// description when the CBO field is left.
void Tfpppati::escolhercargo(int carcod, const QString& carcbo, const QString& carnom) {
    definir("lotcar", QString::number(carcod));
    definir("lotcbo", carcbo.trimmed());
    definir("lotcan", carnom.trimmed());
}

void Tfpppati::pesquisarcentro() {
    if (!escolhernapesquisa("ultimocentro", "upppati", this)) return;
    const Dataset& d = Pesquisa1().Dados;
    // The search result may come without tommat and tomcad. They then count as empty and 0,
    // instead of being read from fields that are not there.
    escolhercentro(int(d.field("pcccod").asInteger()), d.field("pccnom").asString(), d.field("pcccta").asString(),
                   d.hasField("tommat") ? d.field("tommat").asString() : QString(),
                   d.hasField("tomcad") ? int(d.field("tomcad").asInteger()) : 0);
}

void Tfpppati::pesquisarcargo() {
    if (!escolhernapesquisa("cargo", "upppati", this)) return;
    const Dataset& d = Pesquisa1().Dados;
    escolhercargo(int(d.field("carcod").asInteger()), d.field("carcbo").asString(), d.field("carnom").asString());
}

// Replaces the whole text, but only when the position exists and its description is not blank;
// otherwise what is in the editor stays. Used by the menu command and by the first showing of a
// new period.
void Tfpppati::importardescricao() {
    try {
        const CargoDoPeriodo c = lercargodoperiodo(dm->zco, atual().empregadoratual, texto("lotcar").toInt());
        dm->zco.endRead();
        if (c.achado && !c.atides.trimmed().isEmpty()) atides->setPlainText(c.atides);
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), "upppati", this);
    }
}

void Tfpppati::gravarClick() {
    PeriodoDeAtividade p = periodo();
    Refusals recusas;
    try {
        // The record is passed as a local copy that the check may complete, which is why values of
        // p are put back on the form afterwards.
        recusas = verificarperiodo(dm->zco, atual().empregadoratual, atual().planocentro, atual().inscricaoempresa, p);
        dm->zco.endRead();
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), "upppati", this);
        return;
    }
    // Shown even when the record is refused, so the user corrects the same function text that was
    // checked.
    definir("lotfnc", p.lotfnc);
    if (!recusas.isEmpty()) {
        // A first refusal with no message is a silent one: the position name is cleared and the
        // focus goes to the field it names. Refusals with a text go through mostrarrecusas.
        if (recusas.first().message.isEmpty()) {
            definir("lotcan", "");
            focar(recusas.first().field);
        } else {
            mostrarrecusas(recusas);
        }
        return;
    }
    // Brings the fields and hidden members in line with the checked record before the write, so a
    // failed save leaves the form holding exactly what was attempted.
    mostrar(p);
    const TrabalhadorPpp& t = trabalhadorppp();
    if (!gravarnobanco(dm->zco, "upppati", this, [&] {
            gravarperiodo(dm->zco, atual().empregadoratual, atual().empresaatual, t.funcod, p,
                          novo_ ? nullptr : &anterior_);
        }))
        return;
    // Refreshed only after the write has succeeded, and skipped when that form does not exist.
    if (fprofisf) fprofisf->atualizar();
    accept();
}
