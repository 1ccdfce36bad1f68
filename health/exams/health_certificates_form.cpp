/*
 * Shows the certificates of the current PPP worker in a list and edits one of them in a second
 * form. The two forms share no direct call for the selection: the list puts the certificate
 * number, or 0 for a new one, in atual().codigoselecionado and opens Tfcadaso, which reads it on
 * its first showing. The edit form gathers its fields into an Atestado, has it checked, writes it
 * and then makes the list read again through the global fselaso. The worker comes from
 * trabalhadorppp(), the employer, establishment and competence from atual(), so these must be set
 * before either form opens.
 */
#include "health/exams/health_certificates_form.h"

#include "frame/app/main_data_module.h"
#include "frame/app/module_access.h"
#include "frame/core/current_values.h"
#include "frame/data/data_grid.h"
#include "frame/fields/entry_fields.h"
#include "frame/forms/form_commands.h"
#include "frame/services/messages.h"
#include "frame/users/form_look.h"
#include "health/ppp/ppp_worker.h"

#include <QAction>
#include <QEvent>
#include <QScopeGuard>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// The constructors hand these pointers to setGlobal. The edit form reaches the list through
// fselaso and tests it for null first, so it can also work without the list.
Tfselaso* fselaso = nullptr;
Tfcadaso* fcadaso = nullptr;

namespace {
// Text that is empty, incomplete or no real day, such as 31/02, gives an invalid QDate. For asodia
// this ends in a refusal by verificaratestado; the other dates are then saved as null.
QDate datadotexto(const QString& t) {
    return QDate::fromString(t.trimmed(), "dd/MM/yyyy");
}
// An invalid date becomes empty text, which datadotexto turns back into an invalid date, so a null
// date survives loading and saving.
QString textodadata(const QDate& d) {
    return d.isValid() ? d.toString("dd/MM/yyyy") : QString();
}
} // namespace

Tfselaso::Tfselaso(QWidget* parent)
    : ModalForm("fselaso", "   ATESTADO DE SAÚDE OCUPACIONAL (ASO)", parent, Keys::List), lista(dm->zco) {
    setGlobal(fselaso);
    grid = new DataGrid(this);
    grid->setObjectName("grid");
    // The column names are fields of sqlatestados; the last two are aliases built there, so
    // renaming an alias means changing it here as well.
    grid->setColumns({{"ASODIA", "Data Aso", 80}, {"TIPOATESTADO", "Tipo de Atestado", 360},
                      {"FINALIDADE", "Finalidade", 120}});
    aparenciaDaGrade(grid, "Tahoma", 13);
    auto* l = new QVBoxLayout(this);
    l->addWidget(grid);
    QMenu* menu = menudagrade(grid);
    inserir = comandodagrade(grid, menu, "inserir", "INSERIR", Qt::Key_Insert);
    alterar = comandodagrade(grid, menu, "alterar", "ALTERAR ASO SELECIONADO");
    excluir = comandodagrade(grid, menu, "excluir", "EXCLUIR ASO SELECIONADO", Qt::Key_Delete);
    connect(inserir, &QAction::triggered, this, &Tfselaso::inserirClick);
    connect(alterar, &QAction::triggered, this, &Tfselaso::alterarClick);
    connect(excluir, &QAction::triggered, this, &Tfselaso::excluirClick);
    // Lets eventFilter see the grid's keys before the grid handles them.
    grid->installEventFilter(this);
    setHome(grid);
    resize(640, 400);
}

// The grid is a child widget and is destroyed by the base class, after the member lista is already
// gone. The dataset is therefore closed here, while both still exist.
Tfselaso::~Tfselaso() {
    lista.close();
}

// The query waits for the first showing because its parameters come from the worker and company
// current at that moment.
void Tfselaso::primeiraExibicao() {
    setWindowTitle("  ASO   (" + trabalhadorppp().funnom + ")");
    lista.setKeyFields("asoseq");
    lista.setSql(sqlatestados());
    lista.setParam("emp", atual().empregadoratual);
    lista.setParam("cod", atual().empresaatual);
    lista.setParam("fun", trabalhadorppp().funcod);
    // The grid gets the dataset only when the read succeeded; after a failure it stays without
    // one, and the edit and delete commands return at their isOpen test.
    if (lernobanco(dm->zco, "uselaso", this, [&] { lista.open(); })) grid->setDataset(&lista);
    grid->setFocus();
}

// Runs the same query again with the parameters set at the first showing. The edit form calls it
// after a save, and excluirClick after a deletion.
void Tfselaso::atualizar() {
    lernobanco(dm->zco, "uselaso", this, [&] { lista.refresh(); });
}

bool Tfselaso::eventFilter(QObject* objeto, QEvent* evento) {
    // Enter on the grid acts as the edit command; returning true stops the key there, so the grid
    // does not handle it as well.
    if (enternagrade(objeto, evento, grid, [this] { alterarClick(); })) return true;
    return ModalForm::eventFilter(objeto, evento);
}

void Tfselaso::inserirClick() {
    // Must be set before the form opens: 0 tells Tfcadaso to start empty, and a number left from
    // an earlier edit would load that certificate instead.
    atual().codigoselecionado = 0;
    abrirmodulo(fcadaso, this);
}

void Tfselaso::alterarClick() {
    // Without an open dataset and a current row there is no number to pass on.
    if (!lista.isOpen() || lista.isEmpty()) return;
    atual().codigoselecionado = int(lista.field("asoseq").asInteger());
    abrirmodulo(fcadaso, this);
}

void Tfselaso::excluirClick() {
    if (!lista.isOpen() || lista.isEmpty()) return;
    if (!confirmarpadraonao(atual().titulosistema, "Confirma Excluir o Atestado Selecionado? ")) return;
    // The key is copied out of the current row before the write. Establishment and worker come
    // from the row itself, while the employer comes from atual().
    const int emp = int(lista.field("asoemp").asInteger());
    const int fun = int(lista.field("asocod").asInteger());
    const int seq = int(lista.field("asoseq").asInteger());
    if (gravarnobanco(dm->zco, "uselaso", this,
                      [&] { excluiratestado(dm->zco, atual().empregadoratual, emp, fun, seq); }))
        atualizar();
}

// Builds the fields in four groups and wires their behaviour. The names given to the fields are
// the keys used by definir, texto and kit_.widget, so a renamed field must be renamed in
// primeiraExibicao and atestado() too.
Tfcadaso::Tfcadaso(QWidget* parent) : ModalForm("fcadaso", "   ATESTADO DE SAÚDE OCUPACIONAL", parent) {
    setGlobal(fcadaso);
    auto* topo = new QGridLayout;
    kit_.build(topo,
               {dateField("asodia", "Data Atestado"), listField("asotip", "Tipo Atestado", tiposdeatestado()),
                listField("asoesp", "Finalidade Resumida", finalidadesdoatestado()),
                listField("asores", "Resultado", resultadosdoatestado())},
               4);
    auto* exames = new QGroupBox("   Exames Complementares   (O não preenchimento indica a não realização de exames "
                                 "complementares)   ",
                                 this);
    kit_.build(new QGridLayout(exames),
               {dateField("asodte", "Data do Exame"), textField("procmed", "Códgo (TUSS)", 8, "1"),
                textField("asodsc", "Observação Sobre Procedimento Médico Terapêutico ou Diagnostico Realizado", 80,
                          "A1"),
                listField("asoexp", "Exposição Excessiva", exposicoesdoatestado()),
                listField("asoord", "Ordem do Exame", ordensdoatestado()), dateField("inimon", "Inicio Monitoração"),
                dateField("finmon", "Final Monitoração"),
                listField("asoire", "Indicação dos Resultados", indicacoesdoatestado())},
               4);
    auto* monitoracao = new QGroupBox("   Responsável pela Monitoração Biológica   ", this);
    kit_.build(new QGridLayout(monitoracao),
               {textField("asopis", "Nis", 11).registrationOf("PIS"),
                textField("asocrm", "Inscrição CRM/O.Classe", 15),
                textField("mednom", "Nome do Profissional Emitente do Atestado", 60, "A"),
                textField("ufcrm", "UF", 2), textField("medfon", "Fone", 15)},
               5);
    auto* servico = new QGroupBox("  Serviço de Saúde  Responsável    ", this);
    kit_.build(new QGridLayout(servico),
               {textField("cnes", "CNES", 7, "1"),
                textField("frmctt", "Forma de Contato (Fone - Endereço ou Outra Forma de Contato)", 100),
                textField("emailss", "E-Mail", 60), textField("crmss", "Inscrição CRM", 8, "1"),
                textField("medicoss", "Nome do Médico Responsável", 60, "A"), textField("ufss", "UF", 2)},
               3);
    // The state list is shared and constant, so a copy is extended. The empty entry in front lets
    // a UF field be left blank.
    QStringList ufs = ufsdoatestado();
    ufs.prepend(QString());
    for (const char* c : {"ufcrm", "ufss"})
        kit_.widget<TCampos>(c)->setValidacao(ufs);
    // The typed case stays visible in the field; gravaratestado turns the address to lower case
    // when it is stored.
    kit_.widget<TCampos>("emailss")->setKeepsCase(true);
    gravar = new QPushButton("[F4]  &Gravar", this);
    gravar->setObjectName("gravar");
    auto* l = new QVBoxLayout(this);
    l->addLayout(topo);
    l->addWidget(exames);
    l->addWidget(monitoracao);
    l->addWidget(servico);
    l->addWidget(gravar);
    connect(gravar, &QPushButton::clicked, this, &Tfcadaso::gravarClick);
    // Typing the certificate's date fills the complementary exam's.
    connect(kit_.widget<QLineEdit>("asodia"), &QLineEdit::textChanged, this,
            [this](const QString& t) { definir("asodte", t); });
    // Leaving either registration field starts a doctor lookup, which eventFilter passes to the
    // matching method.
    for (const char* c : {"asocrm", "crmss"})
        kit_.widget(c)->installEventFilter(this);
    // The form's save command and the button run the same method, so both go through the same
    // checks.
    setSave([this] { gravarClick(); });
    setHome(kit_.widget("asodia"));
    resize(900, 560);
}

void Tfcadaso::primeiraExibicao() {
    const TrabalhadorPpp& t = trabalhadorppp();
    funcod_ = t.funcod;
    setWindowTitle("  ATESTADO DE SAÚDE OCUPACIONAL  (" + t.funnom + ")");
    // Zero stands for a new certificate and is replaced only when a record was really loaded, so a
    // failed read cannot leave an old number behind.
    numero_ = 0;
    if (atual().codigoselecionado > 0) {
        try {
            const Atestado a = atestadolido(dm->zco, atual().empresaatual, funcod_, atual().codigoselecionado);
            // The certificate is already a plain copy, so the read can be ended before the fields
            // are filled.
            dm->zco.endRead();
            // When the number is no longer active the fields stay empty and numero_ stays 0, so a
            // save from here inserts a new certificate.
            if (a.asoseq > 0) {
                numero_ = a.asoseq;
                // The date must be filled before asodte. Setting it fires textChanged, which
                // copies it into the exam date; with a certificate of the 10th and an exam of the
                // 5th, asodte first holds the 10th and then gets its stored 5th below. In the
                // opposite order the stored exam date would be lost.
                definir("asodia", textodadata(a.asodia));
                // List fields are filled with the position as text, the same form atestado() turns
                // back into a number.
                definir("asotip", QString::number(a.asotip));
                definir("asoesp", QString::number(a.asoesp));
                definir("asores", QString::number(a.asores));
                definir("asodte", textodadata(a.asodte));
                definir("procmed", a.procmed);
                definir("asodsc", a.asodsc);
                definir("asoexp", QString::number(a.asoexp));
                definir("asoord", QString::number(a.asoord));
                definir("inimon", textodadata(a.inimon));
                definir("finmon", textodadata(a.finmon));
                definir("asoire", QString::number(a.asoire));
                definir("asopis", a.asopis);
                definir("asocrm", a.asocrm);
                definir("mednom", a.mednom);
                definir("ufcrm", a.ufcrm);
                definir("medfon", a.medfon);
                definir("cnes", a.cnes);
                definir("frmctt", a.frmctt);
                definir("emailss", a.emailss);
                definir("crmss", a.crmss);
                definir("medicoss", a.medicoss);
                definir("ufss", a.ufss);
            }
        } catch (const DatabaseError& e) {
            mostrarerro(e.message(), "ucadaso", this);
        }
    }
    kit_.widget("asodia")->setFocus();
}

bool Tfcadaso::eventFilter(QObject* objeto, QEvent* evento) {
    // Focus changes while the form is hidden start no lookup. The event is still passed on to the
    // base class, so leaving the field works as usual.
    if (isVisible() && saidadocampo(evento)) {
        if (objeto == kit_.widget("asocrm")) sairdocrm();
        else if (objeto == kit_.widget("crmss")) sairdocrmdoservico();
    }
    return ModalForm::eventFilter(objeto, evento);
}

// Fills in name, state and phone of the doctor in charge from the registry. An unknown
// registration leaves these fields alone, so a doctor who is not registered can be typed by hand.
void Tfcadaso::sairdocrm() {
    if (verificando_) return;
    // A check shows its message and moves the focus: the fields it leaves meanwhile are not checked.
    verificando_ = true;
    // The guard clears the flag on each way out, including the early returns and a caught database
    // error; a flag left set would switch off both lookups for good.
    const auto fim = qScopeGuard([this] { verificando_ = false; });
    if (texto("asocrm").trimmed().isEmpty()) return;
    try {
        const MedicoDoAtestado m = lermedico(dm->zco, texto("asocrm"));
        dm->zco.endRead();
        if (!m.achado) return;
        definir("mednom", m.nome);
        definir("ufcrm", m.uf);
        definir("medfon", m.fone);
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), "ucadaso", this);
    }
}

// Works like sairdocrm for the health service's doctor, but fills only name and state and treats
// an unknown registration differently.
void Tfcadaso::sairdocrmdoservico() {
    if (verificando_) return;
    // A check shows its message and moves the focus: the fields it leaves meanwhile are not checked.
    verificando_ = true;
    const auto fim = qScopeGuard([this] { verificando_ = false; });
    if (texto("crmss").trimmed().isEmpty()) return;
    try {
        const MedicoDoAtestado m = lermedico(dm->zco, texto("crmss"));
        dm->zco.endRead();
        // An unknown registration empties name and state, so they cannot remain from the doctor
        // found before. A blank registration returned earlier and leaves both as they are.
        definir("medicoss", m.achado ? m.nome : QString());
        definir("ufss", m.achado ? m.uf : QString());
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), "ucadaso", this);
    }
}

// Collects the fields as typed; trimming is left to gravaratestado. An empty or non-numeric list
// field becomes 0 through toInt, which is the first option of its list.
Atestado Tfcadaso::atestado() const {
    Atestado a;
    // This number decides the save: 0 inserts, anything else updates the loaded certificate.
    a.asoseq = numero_;
    a.asodia = datadotexto(texto("asodia"));
    a.asotip = texto("asotip").toInt();
    a.asoesp = texto("asoesp").toInt();
    a.asores = texto("asores").toInt();
    a.asodte = datadotexto(texto("asodte"));
    a.procmed = texto("procmed");
    a.asodsc = texto("asodsc");
    a.asoexp = texto("asoexp").toInt();
    a.asoord = texto("asoord").toInt();
    a.inimon = datadotexto(texto("inimon"));
    a.finmon = datadotexto(texto("finmon"));
    a.asoire = texto("asoire").toInt();
    a.asopis = texto("asopis");
    a.asocrm = texto("asocrm");
    a.mednom = texto("mednom");
    a.ufcrm = texto("ufcrm");
    a.medfon = texto("medfon");
    a.cnes = texto("cnes");
    a.frmctt = texto("frmctt");
    a.emailss = texto("emailss");
    a.crmss = texto("crmss");
    a.medicoss = texto("medicoss");
    a.ufss = texto("ufss");
    return a;
}

void Tfcadaso::gravarClick() {
    const Atestado a = atestado();
    if (!mostrarrecusas(verificaratestado(a))) return;
    // The write uses the worker number kept at the first showing, not the one current now. If it
    // fails, the form stays open with its contents and the focus goes back to the date.
    if (!gravarnobanco(dm->zco, "ucadaso", this, [&] {
            gravaratestado(dm->zco, atual().empregadoratual, atual().empresaatual, funcod_, atual().competenciaatual,
                           a);
        })) {
        focar("asodia");
        return;
    }
    // The list is read again before this form closes, so the saved certificate is already there
    // when the list is back in front.
    if (fselaso) fselaso->atualizar();
    accept();
}
