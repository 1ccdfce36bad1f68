#include "registries/auxiliary/shifts/day_dialogs.h"

#include "frame/app/main_data_module.h"
#include "frame/app/second_data_module.h"
#include "frame/core/current_values.h"
#include "frame/data/data_grid.h"
#include "frame/fields/entry_fields.h"
#include "frame/forms/form_commands.h"
#include "frame/services/messages.h"
#include "registries/auxiliary/shifts/shifts.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

Tfturopc* fturopc = nullptr;
Tfturalt* fturalt = nullptr;
Tfnovoper* fnovoper = nullptr;
Tfexcltme* fexcltme = nullptr;
Tfnovadta* fnovadta = nullptr;
Tftrocadt* ftrocadt = nullptr;
Tfhedesc* fhedesc = nullptr;

QStringList textosdacondicao() {
    return {"NORMAL", "DESCANSO", "COMPENSAÇÃO", "FERIADO", "INTERVALO", "DESC. SIMPLES"};
}

namespace {

QString textodadata(const QDate& d) {
    return d.toString("dd/MM/yyyy");
}

QDate datadocampo(const TCampos* campo) {
    return QDate::fromString(campo->text().trimmed(), "dd/MM/yyyy");
}

void atualizarlistas() {
    try {
        if (dm2->turnos.isOpen()) dm2->turnos.refresh();
        if (dm2->jornadamensal.isOpen()) dm2->jornadamensal.refresh();
    } catch (const DatabaseError&) {
        // The lists show what they had; the next refresh reads them again.
    }
}

TCampos* campodedata(QWidget* pai, const QString& nome) {
    TCampos* c = novocampo(pai, nome, 10);
    c->setInputMask("99/99/9999;_");
    return c;
}

} // namespace

Tfturopc::Tfturopc(QWidget* parent) : ModalForm("fturopc", "  CONDIÇÃO DA DATA", parent) {
    setGlobal(fturopc);
    auto* l = new QVBoxLayout(this);
    condicaododia = new QButtonGroup(this);
    int i = 0;
    for (const char* t : {"Jornada Normal", "Descanso (Extra Normal)", "Compensação", "Feriado",
                          "Intervalo Entre Jornadas", "Descanso (Extra Simples)"}) {
        auto* r = new QRadioButton(QString::fromUtf8(t), this);
        condicaododia->addButton(r, i++);
        l->addWidget(r);
    }
    gravartodos = new QPushButton("[F3]  Gravar Para Todos os Turnos", this);
    gravartodos->setObjectName("gravartodos");
    gravar = new QPushButton("[F4]   Gravar Para o Turno Selecionado", this);
    gravar->setObjectName("gravar");
    l->addWidget(gravartodos);
    l->addWidget(gravar);
    connect(gravartodos, &QPushButton::clicked, this, [this] { gravarClick(true); });
    connect(gravar, &QPushButton::clicked, this, [this] { gravarClick(false); });
    auto* f3 = new QAction(this);
    f3->setShortcut(Qt::Key_F3);
    addAction(f3);
    connect(f3, &QAction::triggered, this, [this] { gravarClick(true); });
    setSave([this] { gravarClick(false); });
}

void Tfturopc::primeiraExibicao() {
    const QDate dia = dm2->jornadamensal.field("tmedia").asDate();
    setWindowTitle("   CONDIÇÃO DO DIA - (" + textodadata(dia) + ")");
    if (auto* b = condicaododia->button(int(dm2->jornadamensal.field("tmesit").asInteger()))) b->setChecked(true);
}

void Tfturopc::gravarClick(bool todos) {
    const QDate dia = dm2->jornadamensal.field("tmedia").asDate();
    const int turno = int(dm2->jornadamensal.field("tmecod").asInteger());
    const QDate mes = dm2->jornadamensal.field("tmemac").asDate();
    const QString alvo =
        todos ? QString(" Para Todos os Turnos") : " Para o Turno " + dm2->turnos.field("turnom").asString();
    if (confirmarpadraonao(atual().titulosistema, "A Opção Selecionada Foi Para Alterar o Dia " + textodadata(dia) +
                                                      alvo + "\n\nConfirma Efetuar a Alteração?")) {
        const int condicao = qMax(0, condicaododia->checkedId());
        if (gravarnobanco(dm->zco, "uturopc", this, [&] {
                gravarcondicao(dm->zco, atual().empregadoratual, todos ? 0 : turno, mes, dia, condicao);
            }))
            atualizarlistas();
    }
    accept();
}

Tfturalt::Tfturalt(QWidget* parent) : ModalForm("fturalt", "  ALTERAR HORÁRIO", parent) {
    setGlobal(fturalt);
    auto* g = new QGridLayout(this);
    int coluna = 0;
    for (auto [campo, nome, legenda] :
         {std::tuple{&entrada1, "entrada1", "Entrada"}, std::tuple{&saida1, "saida1", "Saída\nIntervalo"},
          std::tuple{&entrada2, "entrada2", "Retorno\nIntervalo"}, std::tuple{&saida2, "saida2", "Saída"}}) {
        *campo = novocampo(this, nome, 5);
        (*campo)->setInputMask("99:99");
        g->addWidget(new QLabel(QString::fromUtf8(legenda), this), 0, coluna);
        g->addWidget(*campo, 1, coluna++);
    }
    condicao = novalista(this, "condicao", textosdacondicao());
    g->addWidget(new QLabel("Condição", this), 0, coluna);
    g->addWidget(condicao, 1, coluna);
    RxDBGrid1 = new DataGrid(this);
    RxDBGrid1->setObjectName("RxDBGrid1");
    RxDBGrid1->setColumns({{"TMEDIA", "Dia", 90},
                           {"TMEEXT", "", 40},
                           {"TMEMAN", "Ent", 50},
                           {"TMEALM", "Sda", 50},
                           {"TMETDE", "Ent", 50},
                           {"TMESDA", "Sda", 50},
                           {"TMESEX", "Condição", 120}});
    g->addWidget(RxDBGrid1, 2, 0, 1, 5);
    gravarturno = new QPushButton("&Gravar Para o Turno Selecionado", this);
    gravarturno->setObjectName("gravarturno");
    gravartodos = new QPushButton("Gravar Para &Todos os Turnos", this);
    gravartodos->setObjectName("gravartodos");
    g->addWidget(gravarturno, 3, 0, 1, 2);
    g->addWidget(gravartodos, 3, 2, 1, 2);
    connect(gravarturno, &QPushButton::clicked, this, [this] { gravarClick(false); });
    connect(gravartodos, &QPushButton::clicked, this, [this] { gravarClick(true); });
    setSave([this] { gravarClick(false); });
    setHome(entrada1);
}

void Tfturalt::primeiraExibicao() {
    const Dataset& j = dm2->jornadamensal;
    entrada1->setText(j.field("tmeman").asString());
    saida1->setText(j.field("tmealm").asString());
    entrada2->setText(j.field("tmetde").asString());
    saida2->setText(j.field("tmesda").asString());
    condicao->setCurrentIndex(int(j.field("tmesit").asInteger()));
    setWindowTitle("  ALTERAÇÃO DO HORÁRIO (" + textodadata(j.field("tmedia").asDate()) + ")");
    RxDBGrid1->setDataset(&dm2->jornadamensal);
    // Another day chosen in the dialog's own list shows only its condition.
    connect(&dm2->jornadamensal, &Dataset::currentRowChanged, this, [this] {
        if (dm2->jornadamensal.isOpen() && !dm2->jornadamensal.isEmpty())
            condicao->setCurrentIndex(int(dm2->jornadamensal.field("tmesit").asInteger()));
    });
    entrada1->setFocus();
}

void Tfturalt::gravarClick(bool todos) {
    Dataset& j = dm2->jornadamensal;
    if (!j.isOpen() || j.isEmpty()) return;
    const QDate dia = j.field("tmedia").asDate();
    const int turno = int(j.field("tmecod").asInteger());
    const QDate mes = j.field("tmemac").asDate();
    HorarioDoDia h;
    h.man = entrada1->text();
    h.alm = saida1->text();
    h.tde = entrada2->text();
    h.sda = saida2->text();
    h.sit = condicao->currentIndex();
    if (gravarnobanco(dm->zco, "uturalt", this, [&] {
            gravarhorariododia(dm->zco, atual().empregadoratual, todos ? 0 : turno, mes, dia, h);
        })) {
        atualizarlistas();
        j.locate("tmedia", {dia});
    }
    RxDBGrid1->setFocus();
}

Tfperiodofinal::Tfperiodofinal(bool excluir, QWidget* parent)
    : ModalForm(excluir ? "fexcltme" : "fnovoper", excluir ? "  EXCLUIR PERÍODO" : "  INSERIR PERÍODO", parent),
      excluir_(excluir) {
    auto* g = new QGridLayout(this);
    inicio = campodedata(this, "inicio");
    final = campodedata(this, "final");
    inicio1 = campodedata(this, "inicio1");
    final1 = campodedata(this, "final1");
    inicio1->setEnabled(false);
    final1->setEnabled(false);
    g->addWidget(new QLabel(excluir ? "Início p/ Excluir" : "Início p/ Inserir", this), 0, 0);
    g->addWidget(new QLabel(excluir ? "Final p/ Excluir" : "Final p/ Inserir", this), 0, 1);
    g->addWidget(new QLabel("Início do Período", this), 0, 2);
    g->addWidget(new QLabel("Final do Período", this), 0, 3);
    g->addWidget(inicio, 1, 0);
    g->addWidget(final, 1, 1);
    g->addWidget(inicio1, 1, 2);
    g->addWidget(final1, 1, 3);
    opcao = novalista(this, "opcao",
                      excluir ? QStringList{"EXCLUIR PERÍODO SOMENTE DO TURNO SELECIONADO",
                                            "EXCLUIR PERÍODO DE TODOS OS TURNOS"}
                              : QStringList{"INSERIR PERÍODO SOMENTE NO TURNO SELECIONADO",
                                            "INSERIR PERÍODO EM TODOS OS TURNOS"});
    g->addWidget(new QLabel("Opção Para Exclusão", this), 2, 0, 1, 4);
    g->addWidget(opcao, 3, 0, 1, 4);
    gravar = new QPushButton(excluir ? "&Excluir" : "Gravar", this);
    gravar->setObjectName("gravar");
    g->addWidget(gravar, 4, 3);
    connect(gravar, &QPushButton::clicked, this, &Tfperiodofinal::gravarClick);
    setHome(inicio);
}

Tfnovoper::Tfnovoper(QWidget* parent) : Tfperiodofinal(false, parent) {
    setGlobal(fnovoper);
}

Tfexcltme::Tfexcltme(QWidget* parent) : Tfperiodofinal(true, parent) {
    setGlobal(fexcltme);
}

void Tfperiodofinal::primeiraExibicao() {
    const PeriodoDoTurno p =
        periododoturno(atual().competenciaatual, int(dm2->turnos.field("turdin").asInteger()));
    inicio1->setText(textodadata(p.inicio));
    final1->setText(textodadata(p.fim));
    minimo_ = p.minimo;
    maximo_ = p.maximo;
    inicio->setText(textodadata(p.minimo));
    final->setText(textodadata(p.maximo));
    inicio->setFocus();
}

void Tfperiodofinal::gravarClick() {
    const QDate competencia = atual().competenciaatual;
    PeriodoDoTurno p = periododoturno(competencia, int(dm2->turnos.field("turdin").asInteger()));
    const QDate de = datadocampo(inicio), ate = datadocampo(final);
    const Refusals recusas = verificarperiodofinal(competencia, p, de, ate);
    if (!mostrarrecusas(recusas)) return;
    const QString pergunta = (excluir_ ? "Confirma Excluir o Período de " : "Confirme Inserir o Período de ") +
                             inicio->text() + " a " + final->text();
    if (confirmarpadraonao(atual().titulosistema, pergunta)) {
        Dataset& turnos = dm2->turnos;
        const int selecionado = int(turnos.field("turcod").asInteger());
        const bool todos = opcao->currentIndex() == 1;
        QList<int> codigos;
        if (todos) {
            for (int r = 0; r < turnos.recordCount(); ++r)
                codigos << turnos.value(r, turnos.columnIndex("turcod")).toInt();
        } else {
            codigos << selecionado;
        }
        if (gravarnobanco(dm->zco, excluir_ ? "uexcltme" : "unovoper", this, [&] {
                if (excluir_)
                    excluirperiodo(dm->zco, atual().empregadoratual, todos ? 0 : selecionado, competencia, de, ate);
                else
                    for (int c : codigos)
                        inserirperiodo(dm->zco, atual().empregadoratual, c, competencia, de, ate);
            })) {
            atualizarlistas();
            turnos.locate("turcod", {selecionado});
        }
    }
    accept();
}

Tfdatadodia::Tfdatadodia(bool trocar, QWidget* parent)
    : ModalForm(trocar ? "ftrocadt" : "fnovadta", trocar ? "  TROCAR DATA" : "  INSERIR NOVA DATA", parent),
      trocar_(trocar) {
    auto* g = new QGridLayout(this);
    inicio = campodedata(this, "inicio");
    inicio1 = campodedata(this, "inicio1");
    final1 = campodedata(this, "final1");
    inicio1->setEnabled(false);
    final1->setEnabled(false);
    g->addWidget(new QLabel(trocar ? "Nova Data" : "Data p/ Inserir", this), 0, 0);
    g->addWidget(new QLabel(trocar ? "Data Atual" : "Início do Período", this), 0, 1);
    g->addWidget(inicio, 1, 0);
    g->addWidget(inicio1, 1, 1);
    if (trocar) {
        final1->hide();
    } else {
        g->addWidget(new QLabel("Final do Período", this), 0, 2);
        g->addWidget(final1, 1, 2);
    }
    gravar = new QPushButton("Gravar", this);
    gravar->setObjectName("gravar");
    g->addWidget(gravar, 2, 2);
    connect(gravar, &QPushButton::clicked, this, &Tfdatadodia::gravarClick);
    setHome(inicio);
}

Tfnovadta::Tfnovadta(QWidget* parent) : Tfdatadodia(false, parent) {
    setGlobal(fnovadta);
}

Tftrocadt::Tftrocadt(QWidget* parent) : Tfdatadodia(true, parent) {
    setGlobal(ftrocadt);
}

void Tfdatadodia::primeiraExibicao() {
    const int turno = int(dm2->turnos.field("turcod").asInteger());
    DiasPresentes d;
    try {
        d = diaspresentes(dm->zco, atual().empregadoratual, turno, atual().competenciaatual);
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), trocar_ ? "utrocadt" : "unovadta", this);
    }
    if (trocar_) {
        const QDate dia = dm2->jornadamensal.field("tmedia").asDate();
        inicio1->setText(textodadata(dia));
        inicio->setText(textodadata(dia));
    } else {
        inicio1->setText(textodadata(d.minimo));
        final1->setText(textodadata(d.maximo));
        inicio->setText(textodadata(d.minimo));
    }
    inicio->setFocus();
}

void Tfdatadodia::gravarClick() {
    const int turno = int(dm2->turnos.field("turcod").asInteger());
    const QDate competencia = atual().competenciaatual;
    const QDate dia = datadocampo(inicio);
    DiasPresentes d;
    try {
        d = diaspresentes(dm->zco, atual().empregadoratual, turno, competencia);
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), trocar_ ? "utrocadt" : "unovadta", this);
        return;
    }
    const Refusals recusas =
        verificardatadodia(dia, d, trocar_ ? QString("Informe a Data Dentro do Mês e Ano em Cálculo")
                                           : QString("Informe Período Inicial Dentro do Mês e Ano em Cálculo"));
    if (!mostrarrecusas(recusas)) return;
    if (trocar_) {
        const QDate atualdia = dm2->jornadamensal.field("tmedia").asDate();
        if (dia != atualdia &&
            confirmarpadraonao(atual().titulosistema, "Confirma Trocar a Data Para " + inicio->text())) {
            if (gravarnobanco(dm->zco, "utrocadt", this, [&] {
                    trocardata(dm->zco, atual().empregadoratual, turno, competencia, atualdia, dia);
                }))
                atualizarlistas();
        }
    } else if (confirmarpadraonao(atual().titulosistema, "Confirme Inserir a Data de " + inicio->text())) {
        if (gravarnobanco(dm->zco, "unovadta", this, [&] {
                inserirdata(dm->zco, atual().empregadoratual, atual().empresaatual, turno, competencia, dia);
            }))
            atualizarlistas();
    }
    accept();
}

Tfhedesc::Tfhedesc(QWidget* parent) : ModalForm("fhedesc", "  HORA EXTRA PARA DESCANSO", parent) {
    setGlobal(fhedesc);
    auto* l = new QVBoxLayout(this);
    fap_dia = campodedata(this, "fap_dia");
    fap_dia->setEnabled(false);
    l->addWidget(new QLabel("Data Selecionada", this));
    l->addWidget(fap_dia);
    tipodahoraextra = new QButtonGroup(this);
    int i = 0;
    for (const char* t : {"Hora Extra de Domingos e Feriados", "Hora Extra de Dia de Semana"}) {
        auto* r = new QRadioButton(QString::fromUtf8(t), this);
        tipodahoraextra->addButton(r, i++);
        l->addWidget(r);
    }
    gravar = new QPushButton("&Gravar", this);
    gravar->setObjectName("gravar");
    l->addWidget(gravar);
    connect(gravar, &QPushButton::clicked, this, &Tfhedesc::gravarClick);
    setSave([this] { gravarClick(); });
}

void Tfhedesc::primeiraExibicao() {
    fap_dia->setText(textodadata(dm2->jornadamensal.field("tmedia").asDate()));
    if (auto* b = tipodahoraextra->button(int(dm2->jornadamensal.field("tmethe").asInteger()))) b->setChecked(true);
}

void Tfhedesc::gravarClick() {
    const Dataset& j = dm2->jornadamensal;
    const QDate dia = j.field("tmedia").asDate();
    const int turno = int(j.field("tmecod").asInteger());
    const QDate mes = j.field("tmemac").asDate();
    if (confirmar(atual().titulosistema, "Confirma Atualizar Para o Tipo de HE Informado?")) {
        const int tipo = qMax(0, tipodahoraextra->checkedId());
        if (gravarnobanco(dm->zco, "uhedesc", this,
                          [&] { gravarhoraextra(dm->zco, atual().empregadoratual, turno, mes, dia, tipo); }))
            atualizarlistas();
    }
    accept();
}
