/*
 * Lists the current employer's suppliers and edits one at a time. The list passes its intent to
 * the editor through atual().codigoselecionado, 0 for a new record and 1 for the selected one, and
 * the editor then takes the code from the list's current row. Opening reads the record, saving
 * checks it, writes it and reads it again, and the list is refreshed once the editor closes. The
 * document field has its own check when the user leaves it, which teclaesc suspends after Esc.
 */
#include "registries/auxiliary/suppliers/supplier_forms.h"

#include "frame/app/main_data_module.h"
#include "frame/app/module_access.h"
#include "frame/core/current_values.h"
#include "frame/pickers/establishment_picker.h"
#include "frame/services/messages.h"
#include "registries/auxiliary/suppliers/suppliers.h"

#include <QFocusEvent>
#include <QGridLayout>
#include <QLineEdit>

Tfselpju* fselpju = nullptr;
Tfcadpju* fcadpju = nullptr;

namespace {
const char* const unidadelista = "uselpju";
const char* const unidadeeditor = "ucadpju";
} // namespace

Tfselpju::Tfselpju(QWidget* parent)
    : RegistryList("fselpju", "  CADASTRO DE FORNECEDORES E BENEFICIÁRIOS (PESSOA JURÍDICA)", unidadelista,
                   {{"PJUNOM", "   ", 360}, {"PJUCGM", "Cnpj / Cei / Cpf", 160}}, parent) {
    setGlobal(fselpju);
    lista.setKeyFields("pjucod");
    inserir = comando("inserir", "INSERIR NOVO CADASTRO", Qt::Key_Insert, [this] { inserirClick(); });
    alterar = comando("alterar", "ALTERAR CADASTRO SELECIONADO           ", {}, [this] { alterarClick(); });
    excluir = comando("excluir", "EXCLUIR CADASTRO SELECIONADO", Qt::Key_Delete, [this] { excluirClick(); });
    outraempresa = comando("outraempresa", "SELECIONAR OUTRA EMPRESA ", Qt::Key_F7, [this] { outraempresaClick(); });
    aoabrir([this] { alterarClick(); });
}

void Tfselpju::prepararlista() {
    lista.setSql(sqlfornecedores());
    lista.setParam("emp", atual().empresaatual);
}

void Tfselpju::inserirClick() {
    atual().codigoselecionado = 0;
    abrirmodulo(fcadpju, this);
    atualizar();
}

void Tfselpju::alterarClick() {
    if (!temlinha()) return;
    // Here 1 is a flag, not a supplier code: the editor finds the code in the list's current row,
    // so that row must not move before it opens.
    atual().codigoselecionado = 1;
    abrirmodulo(fcadpju, this);
    atualizar();
}

void Tfselpju::excluirClick() {
    if (!temlinha()) return;
    if (!confirmarpadraonao(atual().titulosistema, "Todos os Lançamentos Vinculados Serão Excluídos\n\n"
                                                   "Confirma Excluir o Cadastro Selecionado?"))
        return;
    const int codigo = int(lista.field("pjucod").asInteger());
    // The list is read again only after a successful write; a failed deletion leaves it as it was.
    if (gravarnobanco(dm->zco, unidadelista, this, [&] { excluirfornecedor(dm->zco, atual().empresaatual, codigo); }))
        atualizar();
}

void Tfselpju::outraempresaClick() {
    abrirmodulo(fselemp);
    // The employer may have changed in the picker, so the old rows are closed before the list is
    // read again.
    lista.close();
    atualizar();
}

Tfcadpju::Tfcadpju(QWidget* parent)
    : RegistryEditor("fcadpju", "  CADASTRO PJ", unidadeeditor, camposfornecedor(), "[F4] - Gravar", parent) {
    setGlobal(fcadpju);
    pjucod = new QLineEdit(this);
    pjucod->setObjectName("pjucod");
    pjucod->setReadOnly(true);
    pjucod->setFocusPolicy(Qt::NoFocus);
    colocarcomlegenda(grade_, grade_->rowCount(), 0, "Código", pjucod);
    campo("pjucgc")->installEventFilter(this);
    setHome(campo("pjunom"));
    // The first Esc returns to the name field and a second one, pressed there, closes the form.
    // teclaesc is set before the focus moves so that saircgc() lets the document field go
    // unchecked.
    setEsc([this] {
        teclaesc = true;
        if (campo("pjunom")->hasFocus())
            reject();
        else
            campo("pjunom")->setFocus();
    });
}

int Tfcadpju::codigo() const {
    return pjucod->text().toInt();
}

void Tfcadpju::primeiraExibicao() {
    teclaesc = false;
    novo_ = atual().codigoselecionado == 0;
    int cod = 0;
    try {
        // A new supplier's code comes from the generator on opening, before anything is typed, so
        // giving up leaves a gap in the numbering. If the read fails, the error is shown and the
        // code stays 0.
        if (novo_)
            cod = nextCode(dm->zco, "GEN_PJUCOD_ID");
        else if (fselpju && fselpju->temlinha())
            cod = int(fselpju->lista.field("pjucod").asInteger());
        dm->zco.endRead();
    } catch (const DatabaseError& e) {
        dm->zco.endRead();
        mostrarerro(e.message(), unidadeeditor, this);
    }
    pjucod->setText(QString::number(cod));
    // The default state goes in before ler(), which replaces it when the record exists; a new
    // supplier finds no row and keeps it.
    definir("pjuest", "18");
    ler();
    campo("pjunom")->setFocus();
}

void Tfcadpju::ler() {
    Dataset q(dm->zco);
    q.setSql(sqlfornecedor());
    q.setParam("emp", atual().empresaatual);
    q.setParam("cod", codigo());
    if (!abrirconsulta(q, unidadeeditor, this)) return;
    if (!q.isEmpty()) {
        kit_.load(q);
        // The database holds the state as text while the field holds its index in the list, so the
        // value kit_.load() put there has to be converted afterwards.
        definir("pjuest", QString::number(indiceestadofornecedor(q.field("pjuest").asString())));
        // Once the row exists the record is no longer new, so saving again after an insert goes
        // out as a change to it.
        novo_ = false;
    }
    dm->zco.endRead();
}

// Returns false when the user must stay in the field: empty, refused, or a repeated document not
// confirmed. A repeated document is a question, not a refusal.
bool Tfcadpju::saircgc() {
    if (teclaesc) return true;
    const QString numero = texto("pjucgc").trimmed();
    if (numero.isEmpty()) {
        campo("pjucgc")->setFocus();
        return false;
    }
    const int tipo = texto("pjutip").toInt();
    if (!mostrarrecusas(verificardocumentofornecedor(tipo, numero))) return false;
    QString outro;
    try {
        outro = outrofornecedorcomdocumento(dm->zco, atual().empresaatual, codigo(), numero);
        dm->zco.endRead();
    } catch (const DatabaseError& e) {
        dm->zco.endRead();
        mostrarerro(e.message(), unidadeeditor, this);
        // A failed lookup does not hold the user in the field; the error has been shown and
        // leaving is allowed.
        return true;
    }
    if (!outro.isEmpty() &&
        !confirmarpadraonao(atual().titulosistema, perguntadocumentorepetido(tipo, outro))) {
        campo("pjucgc")->setFocus();
        return false;
    }
    return true;
}

bool Tfcadpju::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == campo("pjucgc")) {
        // Coming back to the field ends the effect of an earlier Esc, so the next exit is checked
        // again.
        if (evento->type() == QEvent::FocusIn) teclaesc = false;
        if (evento->type() == QEvent::FocusOut && isVisible()) {
            // Only the user leaving the field checks it (not a message box, nor the form moving the focus).
            const auto razao = static_cast<QFocusEvent*>(evento)->reason();
            if ((razao == Qt::TabFocusReason || razao == Qt::BacktabFocusReason || razao == Qt::MouseFocusReason) &&
                !saircgc())
                campo("pjucgc")->setFocus();
        }
    }
    return RegistryEditor::eventFilter(objeto, evento);
}

void Tfcadpju::gravar() {
    // The values are taken once, so what was checked is exactly what is written, against the
    // record as loaded.
    const RecordValues digitado = valores();
    if (!mostrarrecusas(verificarfornecedor(digitado))) return;
    if (gravarnobanco(dm->zco, unidadeeditor, this, [&] {
            gravarfornecedor(dm->zco, atual().empresaatual, codigo(), novo_, kit_.loaded(), digitado,
                             atual().competenciaatual);
        }))
        ler();
    // Reached after success and after a failed write; in the latter case ler() is skipped and the
    // typed values stay on screen for another try.
    campo("pjunom")->setFocus();
}
