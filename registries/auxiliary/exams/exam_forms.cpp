/*
 * Lists medical exams and edits one, with check boxes for its uses and age ranges. The list sets
 * atual().codigoselecionado to 0 or 1 before opening the editor, which then takes a new sequence
 * or the selected one. The boxes lie outside the common field kit, so the editor moves their
 * values to and from an Exame by hand. That structure is what gets checked and written.
 */
#include "registries/auxiliary/exams/exam_forms.h"

#include "frame/app/main_data_module.h"
#include "frame/app/module_access.h"
#include "frame/core/current_values.h"
#include "frame/services/messages.h"
#include "registries/auxiliary/exams/exams.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QVBoxLayout>

Tfselexa* fselexa = nullptr;
Tfcadexa* fcadexa = nullptr;

Tfselexa::Tfselexa(QWidget* parent)
    : RegistryList("fselexa", "  CADASTRO DE EXAMES MÉDICOS", "uselexa", {{"DESCRICAO", "Descrição", 420}}, parent) {
    setGlobal(fselexa);
    lista.setKeyFields("sequencia");
    inserir = comando("inserir", "INSERIR NOVO CADASTRO", Qt::Key_Insert, [this] { inserirClick(); });
    alterar = comando("alterar", "ALTERAR CADASTRO SELECIONADO           ", {}, [this] { alterarClick(); });
    localizar = comando("localizar", "LOCALIZAR", Qt::ALT | Qt::Key_L,
                        [this] { RegistryList::localizar("descricao", "descricao"); });
    aoabrir([this] { alterarClick(); });
}

void Tfselexa::prepararlista() {
    lista.setSql(sqlexames());
}

void Tfselexa::inserirClick() {
    atual().codigoselecionado = 0;
    abrirmodulo(fcadexa, this);
    atualizar();
}

void Tfselexa::alterarClick() {
    if (!temlinha()) return;
    // Marks a change, not a code; the editor takes the sequence from the list's current row.
    atual().codigoselecionado = 1;
    abrirmodulo(fcadexa, this);
    atualizar();
}

namespace {
RecordFields camposexame() {
    return {textField("codigo", "Código (Não Obrigatório)", 12, "A1"), textField("descricao", "Descrição", 45, "A"),
            listField("periodo", "Periodicidade", periodosdeexame())};
}

// The group box passed as parent owns the check box, so the form's pointers need no deletion.
QCheckBox* caixa(QWidget* dono, const char* nome, const QString& legenda, QGridLayout* grade, int linha) {
    auto* c = new QCheckBox(legenda, dono);
    c->setObjectName(nome);
    grade->addWidget(c, linha, 0);
    return c;
}
} // namespace

Tfcadexa::Tfcadexa(QWidget* parent)
    : RegistryEditor("fcadexa", "  CADASTRO DE EXAMES MÉDICOS", "ucadexa", camposexame(), "[F4] Gravar", parent) {
    setGlobal(fcadexa);
    auto* utilizacao = new QGroupBox("  Utilização  ", this);
    auto* gu = new QGridLayout(utilizacao);
    admissao = caixa(utilizacao, "admissao", "Exame Pré-Admissional", gu, 0);
    demissao = caixa(utilizacao, "demissao", "Exame Pré-Demissional", gu, 1);
    periodico = caixa(utilizacao, "periodico", "Exame Periodico", gu, 2);
    mudanca = caixa(utilizacao, "mudanca", "Exame Para Mudança de Função", gu, 3);
    retorno = caixa(utilizacao, "retorno", "Exame de Retorno ao Trabalho", gu, 4);
    auto* aplicacao = new QGroupBox("  Aplicação  ", this);
    auto* ga = new QGridLayout(aplicacao);
    idade00 = caixa(aplicacao, "idade00", "Qualquer Idade", ga, 0);
    idade45 = caixa(aplicacao, "idade45", "Acima de 45 Anos", ga, 1);
    idade70 = caixa(aplicacao, "idade70", "Acima de 70 Anos", ga, 2);
    // Fixed as checked: the user cannot clear it, primeiraExibicao does not load it, and a save
    // therefore sends it as true.
    idade00->setChecked(true);
    idade00->setEnabled(false);
    // Taken once before either group is added, since adding the first raises the row count. Both
    // then share a row: the uses span columns 0 and 1, the ages take column 2.
    const int linha = grade_->rowCount();
    grade_->addWidget(utilizacao, linha, 0, 1, 2);
    grade_->addWidget(aplicacao, linha, 2);
    setHome(campo("codigo"));
}

void Tfcadexa::primeiraExibicao() {
    // The default comes before the reading, so a stored exam replaces it and a new one keeps 12.
    definir("periodo", "12");
    try {
        if (atual().codigoselecionado == 0 || !fselexa || !fselexa->temlinha())
            sequencia = nextCode(dm->zco, "GEN_EXAMES");
        else
            sequencia = int(fselexa->lista.field("sequencia").asInteger());
        Exame e;
        // Runs for a new number as well; when no exam is found the editors keep their defaults.
        // For one that is found, `lido_` also receives the record as read, which gravarexame needs
        // later.
        if (lerexame(dm->zco, sequencia, e, &lido_)) {
            definir("codigo", e.codigo);
            definir("descricao", e.descricao);
            definir("periodo", QString::number(e.periodo));
            admissao->setChecked(e.admissao);
            demissao->setChecked(e.demissao);
            periodico->setChecked(e.periodico);
            mudanca->setChecked(e.mudanca);
            retorno->setChecked(e.retorno);
            idade45->setChecked(e.idade45);
            idade70->setChecked(e.idade70);
        }
        dm->zco.endRead();
    } catch (const DatabaseError& x) {
        // The read is ended on this path too, before the message waits for the user.
        dm->zco.endRead();
        mostrarerro(x.message(), unidade(), this);
    }
    campo("codigo")->setFocus();
}

// Collects the whole exam, including the boxes, before any check, so the values checked are those
// written. A new box has to be added both here and in primeiraExibicao, or its value would be lost
// between openings.
void Tfcadexa::gravar() {
    Exame e;
    e.sequencia = sequencia;
    e.codigo = texto("codigo");
    e.descricao = texto("descricao");
    // The list holds its values as text: "12" becomes 12, while a text that is not a number
    // becomes 0.
    e.periodo = texto("periodo").toInt();
    e.admissao = admissao->isChecked();
    e.demissao = demissao->isChecked();
    e.periodico = periodico->isChecked();
    e.mudanca = mudanca->isChecked();
    e.retorno = retorno->isChecked();
    e.idade00 = idade00->isChecked();
    e.idade45 = idade45->isChecked();
    e.idade70 = idade70->isChecked();
    // The check takes just the structure and no connection, so there is no read to end before its
    // refusals are shown. The editor closes only after a successful write; otherwise it stays open
    // with what was typed.
    if (!mostrarrecusas(verificarexame(e))) return;
    if (gravarnobanco(dm->zco, unidade(), this, [&] { gravarexame(dm->zco, e, lido_); })) accept();
}
