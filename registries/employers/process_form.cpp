/*
 * Edits one administrative or judicial process of the employer, new or saved. The widgets come
 * from the list in camposprocesso, and the same list gives the values to write. On first display
 * the selected code decides whether a saved process is loaded. Saving runs in a fixed order: field
 * checks, decision date, municipality lookup, confirmation, write. A step that fails or is
 * declined leaves the form open with what was typed, and only a successful write closes it.
 */
#include "registries/employers/process_form.h"

#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/fields/entry_fields.h"
#include "frame/forms/form_commands.h"
#include "frame/forms/record_form.h"
#include "frame/routines/keyboard_navigation.h"
#include "frame/routines/state_codes.h"
#include "frame/search/registry_search.h"
#include "frame/search/search_dialog.h"
#include "frame/services/messages.h"
#include "frame/users/form_look.h"
#include "registries/employers/processes.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

Tfcadpaj* fcadpaj = nullptr;

namespace {
const char* const unidade = "ucadpaj";
} // namespace

Tfcadpaj::Tfcadpaj(QWidget* parent)
    : ModalForm("fcadpaj", "   PROCESSOS ADMINISTRATIVOS E JUDICIAIS", parent) {
    setGlobal(fcadpaj);

    // The hidden field carries the process code from the first display to the save.
    pajcod = new QLineEdit(this);
    pajcod->setObjectName("pajcod");
    pajcod->hide();
    // The widgets are created without a place in the layout; they must exist before the lookups
    // below, and the grid receives them further down.
    for (const RecordField& f : camposprocesso())
        kit_.create(f, this);
    pajnum = kit_.widget<TCampos>("pajnum");
    pajtip = kit_.widget<TQzComboBox>("pajtip");
    pajaut = kit_.widget<TQzComboBox>("pajaut");
    pajsus = kit_.widget<TQzComboBox>("pajsus");
    indmatproc = kit_.widget<TQzComboBox>("indmatproc");
    codsusp = kit_.widget<TCampos>("codsusp");
    pajmun = kit_.widget<TQzComboEdit>("pajmun");
    cmunom = kit_.widget<QLineEdit>("cmunom");
    pajuf = kit_.widget<TCampos>("pajuf");
    pajuf->setReadOnly(true);
    // The state is filled from the municipality, not typed; the empty entry covers a process that
    // has none yet.
    pajuf->setValidacao(QStringList{QString()} + siglasuf() + QStringList{"FN"});
    pajvar = kit_.widget<TCampos>("pajvar");
    pajdec = kit_.widget<QLineEdit>("pajdec");
    pajdep = kit_.widget<TQzComboBox>("pajdep");
    extdecisao = kit_.widget<TQzComboBox>("extdecisao");
    tributo1 = kit_.widget<TQzComboBox>("tributo1");
    tributo2 = kit_.widget<TQzComboBox>("tributo2");
    tributo3 = kit_.widget<TQzComboBox>("tributo3");
    tributo4 = kit_.widget<TQzComboBox>("tributo4");
    observacao = kit_.widget<TCampos>("observacao");
    gravar = new QPushButton("[F4]   Gravar", this);
    gravar->setObjectName("gravar");

    auto* g = new QGridLayout(this);
    int linha = 0;
    // Finds the field by column to reuse its caption, and places nothing for a column not in the
    // list. It captures linha by reference, so each call uses the current row; every band of
    // captioned fields takes two.
    auto rotulo = [&](const QString& coluna, int posicao = 0, int largura = 1) {
        for (const RecordField& f : kit_.fields())
            if (f.column == coluna) colocarcomlegenda(g, linha, posicao, f.caption, kit_.widget(coluna), largura);
    };
    rotulo("pajnum", 0);
    rotulo("pajtip", 1);
    rotulo("pajaut", 2, 2);
    linha += 2;
    rotulo("pajsus", 0, 2);
    rotulo("codsusp", 2, 2);
    linha += 2;
    rotulo("indmatproc", 0, 4);
    linha += 2;
    rotulo("pajmun", 0);
    rotulo("cmunom", 1);
    rotulo("pajuf", 2);
    rotulo("pajvar", 3);
    linha += 2;
    rotulo("pajdec", 0);
    rotulo("pajdep", 1);
    rotulo("extdecisao", 2, 2);
    linha += 2;
    g->addWidget(
        new QLabel("Informações sobre a existência de processos judiciais do trabalhador com decisão "
                   "favorável quanto à não incidência ou alterações na incidência \n"
                   "de contribuições sociais ou Imposto de Renda sobre as rubricas apresentadas nos "
                   "recibos de pagamentos.",
                   this),
        linha++, 0, 1, 4);
    g->addWidget(new QLabel("Abrangência da Decisão", this), linha++, 0, 1, 4);
    g->addWidget(tributo1, linha, 0);
    g->addWidget(tributo2, linha, 1);
    g->addWidget(tributo3, linha, 2);
    g->addWidget(tributo4, linha++, 3);
    rotulo("observacao", 0, 2);
    // linha hasn't moved since observacao was placed, so the button falls on the second row of
    // that band.
    g->addWidget(gravar, linha + 1, 3);

    // The ninth entry, counting from 0, is the starting choice for a new process; loading a saved
    // one comes later and replaces it.
    indmatproc->setCurrentIndex(8);
    connect(gravar, &QPushButton::clicked, this, &Tfcadpaj::gravarClick);
    connect(pajmun, &TQzComboEdit::buttonClicked, this, &Tfcadpaj::pesquisarmunicipio);
    setSave([this] { gravarClick(); });
    setHome(pajnum);
    resize(820, 480);
}

void Tfcadpaj::primeiraExibicao() {
    // Must come before abrirprocessos, which takes the code to query from this field.
    pajcod->setText(QString::number(atual().codigoselecionado));
    if (atual().codigoselecionado > 0) abrirprocessos();
    pajnum->setFocus();
}

void Tfcadpaj::abrirprocessos() {
    // The number and type of a saved process are locked before the query, so they stay locked even
    // if it fails or finds no row.
    pajnum->setReadOnly(true);
    pajtip->setEnabled(false);
    Dataset q(dm->zco);
    q.setSql(sqlprocesso());
    q.setParam("emp", atual().empregadoratual);
    q.setParam("cod", pajcod->text().toInt());
    if (!abrirconsulta(q, unidade, this)) return;
    if (q.isEmpty()) return;
    kit_.load(q);
}

void Tfcadpaj::pesquisarmunicipio() {
    escolhermunicipio(pajmun, cmunom, pajuf);
}

void Tfcadpaj::gravarClick() {
    // This record serves the checks only; what is written is read from the fields by kit_.values.
    Processo p;
    p.pajnum = pajnum->text().trimmed().toUpper();
    p.pajvar = pajvar->text();
    p.pajmun = pajmun->text();
    const auto falhas = verificarprocesso(p);
    // Every refusal is shown, one message after another, but the focus goes to the field of the
    // first; a field other than the number and pajvar leads to the municipality.
    for (const Refusal& f : falhas)
        mensagem(atual().titulosistema, f.message);
    if (!falhas.isEmpty()) {
        const QString& primeiro = falhas.first().field;
        if (primeiro == campoprocesso::pajnum)
            pajnum->setFocus();
        else if (primeiro == campoprocesso::pajvar)
            pajvar->setFocus();
        else
            pajmun->setFocus();
        return;
    }

    if (!datadadecisaovalida(pajdec->text())) {
        mostrarerro("'" + pajdec->text() + "' não é uma data válida", unidade, this);
        pajdec->setFocus();
        return;
    }

    Municipio m;
    try {
        // Looked up again at each save, since the code may have been typed without using the
        // search.
        m = buscarmunicipio(dm->zco, pajmun->text());
    } catch (const DatabaseError& e) {
        // The read is ended before the message, so it doesn't stay open while the user answers.
        dm->zco.endRead();
        mostrarerro(e.message(), unidade, this);
        return;
    }
    // The fields take the lookup's result before the existence test, so a name and state from an
    // earlier code don't remain beside an unknown one. It must also precede the write, which reads
    // the municipality from the field.
    pajmun->setText(m.codigo);
    cmunom->setText(m.nome);
    pajuf->setText(m.uf);
    if (!m.existe) {
        mensagem(atual().titulosistema, "O Código do Municipio Informado É Inexistente");
        pajmun->setFocus();
        return;
    }
    if (!confirmar(atual().titulosistema, "Confirma Atualizar o Processo Judicial?")) {
        pajnum->setFocus();
        return;
    }
    int codigo = 0;
    // The fields as loaded go along with those typed, and the code comes back through the captured
    // variable.
    if (!gravarnobanco(dm->zco, unidade, this, [&] {
            codigo = gravarprocesso(dm->zco, atual().empregadoratual, atual().empresaatual,
                                    pajcod->text().toInt(), kit_.loaded(), kit_.values(camposprocesso()));
        })) {
        pajnum->setFocus();
        return;
    }
    // Set before closing, so the code of a new process can still be read from the form afterwards.
    pajcod->setText(QString::number(codigo));
    accept();
}
