/*
 * Builds the editor of one union, loads its row into the fields and writes it back. The
 * constructor lays out the boxes from the field list of campossindicato and puts the starting
 * values in; primeiraExibicao then takes the chosen code from atual(), shows it in sincod and
 * loads the row if there is one. From then on sincod holds the code that carregar and gravarClick
 * work with, zero meaning a union not yet written. A save reloads the row, so the next save starts
 * from what the database holds. The look-up by CNPJ fills fields on the form and writes nothing to
 * the database.
 */
#include "registries/auxiliary/unions/union_form.h"

#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/fields/entry_fields.h"
#include "frame/app/shared_routines.h"
#include "frame/services/messages.h"
#include "registries/auxiliary/unions/company_lookup.h"
#include "registries/auxiliary/unions/unions.h"

#include <QGridLayout>
#include <QFrame>
#include <QVBoxLayout>
#include <QScreen>
#include <QScrollBar>
#include <QScrollArea>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

Tfcadsin* fcadsin = nullptr;

namespace {
// Passed with the database calls and error messages of this form.
const char* const unidade = "ucadsin";

// The boxes of the editor and the columns each holds.
struct Caixa {
    const char* titulo;
    // Chooses which fields go in the box; their order inside it is that of campossindicato, not of
    // this list.
    QStringList colunas;
};
} // namespace

Tfcadsin::Tfcadsin(QWidget* parent) : ModalForm("fcadsin", "   CADASTRO DE SINDICATOS", parent) {
    setGlobal(fcadsin);
    // The union's many boxes are taller than a laptop screen: they scroll inside the window.
    auto* conteudo = new QWidget;
    auto* raiz = new QGridLayout(conteudo);
    sincod = new QLabel("000", this);
    sincod->setObjectName("sincod");
    raiz->addWidget(sincod, 0, 0);
    const Caixa caixas[] = {
        {"", {"sinnom", "sincgc", "sinces", "sinend", "sinnum", "sinbai", "sincid", "sinest", "sincep", "sinfon",
              "sindis", "sinmen", "sinpan"}},
        {" Reversão Salarial ", {"sinprs", "sinvrs", "sinmrs", "sintrs"}},
        {" Mêses Desconto Rev. Salarial ", {"sindr1", "sindr2", "sindr3", "sindr4"}},
        {" Contribuição Confederativa / Assistêncial  ", {"sincfd", "sinvcc", "sinmcc", "sintcc"}},
        {" Mensalidade Sindical ", {"sinpms", "sinvms", "sinmms", "sinmam"}},
        {" Piso Minimo da Categoria ", {"sinsmc", "sinsmc2", "sinsmc3", "sinsmc4"}},
        {" Estabilidade ", {"sineat", "sinead", "sineam", "sineci", "sinefe", "sinesm"}},
        {"", {"sinres", "sincom", "med1ap", "med2ap", "sinfer"}},
        {"    Rescisão   ", {"sinmre", "sinmmt"}},
    };
    int linha = 1;
    // The nine boxes take rows 1 to 9 below the code, which leaves linha at 10 for the two
    // buttons.
    for (const Caixa& c : caixas) {
        auto* box = new QGroupBox(QString::fromUtf8(c.titulo), this);
        auto* g = new QGridLayout(box);
        RecordFields campos;
        for (const RecordField& f : campossindicato())
            if (c.colunas.contains(f.column)) campos << f;
        kit.build(g, campos, 4);
        raiz->addWidget(box, linha++, 0, 1, 2);
        // The two boxes that primeiraExibicao renames are found by their exact titles, spaces
        // included. A title changed in the table above and not here would leave the pointer null
        // when setTitle is called on it.
        if (QString::fromUtf8(c.titulo) == " Reversão Salarial ") reversao = box;
        if (QString::fromUtf8(c.titulo) == " Mêses Desconto Rev. Salarial ") mesesreversao = box;
        // The box is built and then hidden, so sinmre and sinmmt still have widgets for kit to set
        // and read.
        if (QString::fromUtf8(c.titulo) == "    Rescisão   ") box->hide();
    }
    // The CIPA member's stability and the vacation months are kept but not shown.
    for (const char* oculto : {"sinesm", "sinfer"})
        kit.widget(oculto)->hide();
    sinnom = kit.widget<TCampos>("sinnom");
    sincgc = kit.widget<TCampos>("sincgc");
    // Starting values for a new union. A list field holds the position of its item, so "1" is the
    // second one, "CALCULAR MÉDIAS", and "12" in sinfer is "12 (CLT)". Loading an existing row
    // comes later and replaces them.
    for (const char* c : {"sinres", "med1ap", "med2ap"})
        kit.setText(c, "1");
    kit.setText("sinfer", "12");
    buscarnareceita = new QPushButton("Buscar Dados Rec. Federal", this);
    buscarnareceita->setObjectName("buscarnareceita");
    buscarnareceita->setToolTip("Buscar os Dados na Receita Federal");
    buscarnareceita->setAutoDefault(false);
    BitBtn1 = new QPushButton("[F4] - Gravar", this);
    BitBtn1->setObjectName("BitBtn1");
    BitBtn1->setAutoDefault(false);
    raiz->addWidget(buscarnareceita, linha, 0);
    raiz->addWidget(BitBtn1, linha, 1);
    auto* rolagem = new QScrollArea(this);
    rolagem->setWidgetResizable(true);
    rolagem->setFrameShape(QFrame::NoFrame);
    rolagem->setWidget(conteudo);
    auto* janela = new QVBoxLayout(this);
    janela->setContentsMargins(0, 0, 0, 0);
    janela->addWidget(rolagem);
    // Measured after the boxes and buttons are in place. The scroll bar's width is added so that
    // it doesn't cover the fields' width, and the height stops 40 pixels short of the usable
    // screen: with 728 available the window gets at most 688.
    const QSize natural = conteudo->sizeHint();
    const int alturadisponivel = screen()->availableGeometry().height() - 40;
    resize(natural.width() + rolagem->verticalScrollBar()->sizeHint().width(), qMin(natural.height(), alturadisponivel));
    connect(BitBtn1, &QPushButton::clicked, this, &Tfcadsin::gravarClick);
    connect(buscarnareceita, &QPushButton::clicked, this, &Tfcadsin::buscarnareceitaClick);
    mostrarconsulta = [](Tfcadcnpj& d) { return d.exec(); };
    setSave([this] { gravarClick(); });
    setHome(sincgc);
}

// Names the two salary-reversal boxes after item 5018 of the employer's pro table, then loads the
// union. Without that item, or after a database error, the titles from the constructor stay and
// the form goes on.
void Tfcadsin::primeiraExibicao() {
    try {
        Dataset q(dm->zco);
        q.setSql("select pronom from pro where empreg=:emp and procod=:cod ");
        q.setParam("emp", atual().empregadoratual);
        q.setParam("cod", 5018);
        q.open();
        if (!q.isEmpty()) {
            const QString nome = capitalizar(q.field("pronom").asString().trimmed());
            reversao->setTitle(" " + nome + " ");
            mesesreversao->setTitle(" Meses P/ Desconto " + nome + " ");
        }
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, this);
    }
    // Padded to three digits, so 7 shows as "007". This must come before carregar, which reads the
    // code back from the label.
    sincod->setText(QString("%1").arg(atual().codigoselecionado, 3, 10, QChar('0')));
    if (atual().codigoselecionado > 0) carregar();
    sinnom->setFocus();
}

void Tfcadsin::carregar() {
    Dataset q(dm->zco);
    q.setSql(sqlsindicato());
    q.setParam("emp", atual().empresaatual);
    q.setParam("cod", sincod->text().toInt());
    // A failed query or a union that no longer exists leaves the fields as they are.
    if (!abrirconsulta(q, unidade, this) || q.isEmpty()) return;
    kit.load(q);
    kit.setText("sinmre", "0");
    kit.setText("sinmmt", "0");
}

// Checks, writes and reloads. A refusal leaves at once, before the focus is moved to the name.
void Tfcadsin::gravarClick() {
    const RecordValues digitado = kit.values(campossindicato());
    if (!mostrarrecusas(verificarsindicato(digitado))) return;
    // Corrects the form only: digitado was read earlier, and gravarsindicato applies the same rule
    // to its own copy.
    if (kit.text("sindis").toInt() <= 0) kit.setText("sindis", "1");
    int codigo = sincod->text().toInt();
    // codigo comes back unchanged from an update and with the new number from an insert. It
    // reaches the label only if the write succeeded, so after a failed insert the form still
    // counts as a new union.
    if (gravarnobanco(dm->zco, unidade, this, [&] {
            codigo = gravarsindicato(dm->zco, atual().empresaatual, codigo, kit.loaded(), digitado);
        })) {
        sincod->setText(QString("%1").arg(codigo, 3, 10, QChar('0')));
        carregar();
    }
    sinnom->setFocus();
}

// The dialog lives on the stack, so its results are copied out before the method ends. The values
// pass through aplicarcnpj, which cuts them to the columns' widths, and stay on the form until the
// user saves.
void Tfcadsin::buscarnareceitaClick() {
    Tfcadcnpj consulta(this);
    consulta.EditCNPJ->setText(sincgc->text());
    const int resultado = mostrarconsulta(consulta);
    if (resultado == QDialog::Accepted) {
        DadosDoCnpj d;
        d.cnpj = consulta.EditCNPJ->text();
        d.razaosocial = consulta.EditRazaoSocial->text();
        d.endereco = consulta.EditEndereco->text();
        d.numero = consulta.EditNumero->text();
        d.bairro = consulta.EditBairro->text();
        d.cidade = consulta.EditCidade->text();
        d.uf = consulta.EditUF->text();
        d.cep = consulta.EditCEP->text();
        RecordValues v;
        aplicarcnpj(d, v);
        kit.show(v);
    }
    sincgc->setFocus();
}
