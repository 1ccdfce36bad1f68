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

    pajcod = new QLineEdit(this);
    pajcod->setObjectName("pajcod");
    pajcod->hide();
    pajnum = novocampo(this, "pajnum", 21);
    pajtip = novalista(this, "pajtip", textosdotipodeprocesso());
    pajaut = novalista(this, "pajaut", textosdoautor());
    pajsus = novalista(this, "pajsus", textosdasuspensao());
    indmatproc = novalista(this, "indmatproc", textosdamateria());
    codsusp = novocampo(this, "codsusp", 14, "1");
    pajmun = new TQzComboEdit(this);
    pajmun->setObjectName("pajmun");
    pajmun->setMaxLength(7);
    cmunom = new QLineEdit(this);
    cmunom->setObjectName("cmunom");
    cmunom->setReadOnly(true);
    pajuf = novocampo(this, "pajuf", 2);
    pajuf->setReadOnly(true);
    pajuf->setValidacao(QStringList{QString()} + siglasuf() + QStringList{"FN"});
    pajvar = novocampo(this, "pajvar", 4, "1");
    pajdec = new QLineEdit(this);
    pajdec->setObjectName("pajdec");
    pajdec->setInputMask("99/99/9999;_");
    pajdep = novalista(this, "pajdep", textosdodeposito());
    extdecisao = novalista(this, "extdecisao", textosdaextensao());
    tributo1 = novalista(this, "tributo1", textosdaabrangencia());
    tributo2 = novalista(this, "tributo2", textosdaabrangencia());
    tributo3 = novalista(this, "tributo3", textosdaabrangencia());
    tributo4 = novalista(this, "tributo4", textosdaabrangencia());
    observacao = novocampo(this, "observacao", 14, "1");
    gravar = new QPushButton("[F4]   Gravar", this);
    gravar->setObjectName("gravar");

    auto* g = new QGridLayout(this);
    int linha = 0;
    auto rotulo = [&](const QString& texto, QWidget* w, int coluna = 0, int largura = 1) {
        colocarcomlegenda(g, linha, coluna, texto, w, largura);
    };
    rotulo("Nº Processo ou Nº  Benefício", pajnum, 0);
    rotulo("Tipo do Processo", pajtip, 1);
    rotulo("Autor da Ação", pajaut, 2, 2);
    linha += 2;
    rotulo("Indicativo de Suspensão da Exigibilidade", pajsus, 0, 2);
    rotulo("Código do Indicativo da Suspensão", codsusp, 2, 2);
    linha += 2;
    rotulo("Indicativo da Matéria do Processo ou Alvará Judicial", indmatproc, 0, 4);
    linha += 2;
    rotulo(" Municipio da\nSeção Judiciária", pajmun, 0);
    rotulo("Cidade", cmunom, 1);
    rotulo("UF", pajuf, 2);
    rotulo("Vara", pajvar, 3);
    linha += 2;
    rotulo("Data Decisão", pajdec, 0);
    rotulo("Depósito do Montante Integeral", pajdep, 1);
    rotulo("Extensão da Decisão / Sentença", extdecisao, 2, 2);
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
    rotulo("Observações Relacionadas ao Processo", observacao, 0, 2);
    g->addWidget(gravar, linha + 1, 3);

    indmatproc->setCurrentIndex(8);
    connect(gravar, &QPushButton::clicked, this, &Tfcadpaj::gravarClick);
    connect(pajmun, &TQzComboEdit::buttonClicked, this, &Tfcadpaj::pesquisarmunicipio);
    setSave([this] { gravarClick(); });
    setHome(pajnum);
    resize(820, 480);
}

void Tfcadpaj::primeiraExibicao() {
    pajcod->setText(QString::number(atual().codigoselecionado));
    if (atual().codigoselecionado > 0) abrirprocessos();
    pajnum->setFocus();
}

void Tfcadpaj::abrirprocessos() {
    pajnum->setReadOnly(true);
    pajtip->setEnabled(false);
    Dataset q(dm->zco);
    q.setSql(sqlprocesso());
    q.setParam("emp", atual().empregadoratual);
    q.setParam("cod", pajcod->text().toInt());
    if (!abrirconsulta(q, unidade, this)) return;
    if (q.isEmpty()) return;
    pajnum->setText(q.field("pajnum").asString());
    pajtip->setCurrentIndex(int(q.field("pajtip").asInteger()));
    pajaut->setCurrentIndex(int(q.field("pajaut").asInteger()));
    pajsus->setCurrentIndex(int(q.field("pajsus").asInteger()));
    indmatproc->setCurrentIndex(int(q.field("indmatproc").asInteger()));
    codsusp->setText(q.field("codsusp").asString());
    pajmun->setText(q.field("pajmun").asString());
    cmunom->setText(q.field("cmunom").asString());
    pajuf->setText(q.field("pajuf").asString());
    pajvar->setText(q.field("pajvar").asString());
    pajdec->setText(q.field("pajdec").isNull() ? QString()
                                               : q.field("pajdec").asDate().toString("dd/MM/yyyy"));
    pajdep->setCurrentIndex(int(q.field("pajdep").asInteger()));
    extdecisao->setCurrentIndex(int(q.field("extdecisao").asInteger()));
    tributo1->setCurrentIndex(int(q.field("tributo1").asInteger()));
    tributo2->setCurrentIndex(int(q.field("tributo2").asInteger()));
    tributo3->setCurrentIndex(int(q.field("tributo3").asInteger()));
    tributo4->setCurrentIndex(int(q.field("tributo4").asInteger()));
    observacao->setText(q.field("observacao").asString());
}

void Tfcadpaj::pesquisarmunicipio() {
    escolhermunicipio(pajmun, cmunom, pajuf);
}

void Tfcadpaj::gravarClick() {
    Processo p;
    p.pajcod = pajcod->text().toInt();
    p.pajnum = pajnum->text().trimmed().toUpper();
    p.pajvar = pajvar->text();
    p.pajmun = pajmun->text();
    const auto falhas = verificarprocesso(p);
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
        m = buscarmunicipio(dm->zco, pajmun->text());
    } catch (const DatabaseError& e) {
        dm->zco.rollback();
        mostrarerro(e.message(), unidade, this);
        return;
    }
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
    p.pajtip = pajtip->currentIndex();
    p.pajaut = pajaut->currentIndex();
    p.pajsus = pajsus->currentIndex();
    p.indmatproc = indmatproc->currentIndex();
    p.codsusp = codsusp->text();
    p.pajmun = m.codigo;
    p.pajuf = m.uf;
    p.pajdec = datadadecisao(pajdec->text());
    p.pajdep = pajdep->currentIndex();
    p.extdecisao = extdecisao->currentIndex();
    p.tributo1 = tributo1->currentIndex();
    p.tributo2 = tributo2->currentIndex();
    p.tributo3 = tributo3->currentIndex();
    p.tributo4 = tributo4->currentIndex();
    p.observacao = observacao->text();
    int codigo = 0;
    if (!gravarnobanco(dm->zco, unidade, this, [&] {
            codigo = gravarprocesso(dm->zco, atual().empregadoratual, atual().empresaatual, p);
        })) {
        pajnum->setFocus();
        return;
    }
    pajcod->setText(QString::number(codigo));
    accept();
}
