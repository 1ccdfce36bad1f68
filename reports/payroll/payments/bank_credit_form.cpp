/*
 * Lists the net pay credited to workers' bank accounts, lets the user mark who is included, prints
 * the list and writes a text file. Three datasets form a chain: the current centre decides the
 * banks, and the current bank decides the workers. The form copies its option fields into the
 * chain when focus enters a grid and closes the chain when focus returns to an option, so a
 * changed option takes effect at the next opening. The printed lines are gathered by moving
 * through those same datasets. A small dialog supplies the search period that some calculations
 * need.
 */
#include "reports/payroll/payments/bank_credit_form.h"

#include "frame/routines/text_routines.h"

#include "frame/app/main_data_module.h"
#include "frame/app/module_access.h"
#include "frame/core/current_values.h"
#include "frame/core/file_output.h"
#include "frame/core/ini_file.h"
#include "frame/data/data_grid.h"
#include "frame/data/database_errors.h"
#include "frame/fields/entry_fields.h"
#include "frame/find/dataset_locate.h"
#include "frame/forms/form_commands.h"
#include "frame/pickers/establishment_picker.h"
#include "frame/records/record_writer.h"
#include "frame/report/report_preview.h"
#include "frame/routines/date_routines.h"
#include "frame/routines/window_routines.h"
#include "frame/services/messages.h"
#include "reports/payroll/centre_list_forms.h"
#include "reports/payroll/directors_signature.h"
#include "reports/payroll/payments/bank_credit.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QVBoxLayout>

// Both start null; each form's constructor passes its own pointer to setGlobal.
Tfrelcred* frelcred = nullptr;
Tfperiodo* fperiodo = nullptr;

namespace {
const char* const unidade = "urelcred";
QString v(const Money& m) {
    return m.format(",0.00");
}
} // namespace

ListasDoCredito::ListasDoCredito(Connection& conexao, QObject* parent)
    : QObject(parent), centro(conexao), bancos(conexao), funcionarios(conexao), conexao_(conexao) {
    centro.setKeyFields("pcccod");
    funcionarios.setKeyFields("dme_cod");
    funcionarios.setDisplayFormat("cal_val", ",0.00");
    // These two links make the chain. Each callback reopens the level below, so callers open only
    // the centres, and linhasdocredito can reach each bank's workers just by setting rows.
    followMaster(centro, bancos, this, [this] { abrirbancos(); });
    followMaster(bancos, funcionarios, this, [this] { abrirfuncionarios(); });
}

QStringList ListasDoCredito::niveis() {
    return niveisdoplano(conexao_, plano);
}

// Needs empresa, plano, mes and opcoes filled in beforehand. A centre is listed when some
// calculation of the month has an account that starts with the centre's own, so a higher centre
// qualifies through the ones below it: "01" is kept by a calculation booked on "0102".
void ListasDoCredito::abrircentros() {
    centro.close();
    centro.clearParams();
    QString sql = "select distinct p.pccemp, p.pcccod, p.pccnom, p.pcccta from PCC p "
                  "where p.pccemp=:emp and p.pccniv=:niv "
                  "      and exists (select c.calemp from cal c where c.calemp=:cal_emp and c.calmac=:mac "
                  "      and c.calpro<=9005 and c.calesp=:esp and c.calccc starting with p.pcccta) ";
    if (opcoes.selecao != 9)
        sql += "and exists (select d.dmeemp from dme d where d.dmeemp=:cal_emp and d.funtfu=:tfu and "
               "            d.functa starting with p.pcccta) ";
    centro.setSql(sql + "order by p.pccnom ");
    // The chart of centres is looked up under plano, while calculations and workers are looked up
    // under empresa; the two numbers may differ, so they must not be merged into one parameter.
    centro.setParam("emp", plano);
    centro.setParam("cal_emp", empresa);
    centro.setParam("mac", mes);
    centro.setParam("esp", espdocredito(opcoes.calculo));
    // The option is a list index and the column counts from one: index 0 asks for pccniv 1.
    centro.setParam("niv", opcoes.nivel + 1);
    // Must stay under the same test that added the `dme` condition, because :tfu is in the text
    // only then.
    if (opcoes.selecao != 9) centro.setParam("tfu", opcoes.selecao);
    centro.open();
}

namespace {
// Sets the ten parameters that both procedures share. The centres must be open on a row, since the
// account is read from the current one; both callers check their master first.
void parametrosdocredito(Dataset& q, const ListasDoCredito& l) {
    q.setParam("emp", l.empresa);
    q.setParam("mac", l.mes);
    q.setParam("adm", ultimodiadomes(l.mes));
    // When no period has been asked for, both ends go as this fixed date, so the procedures still
    // receive a real date and not a null.
    q.setParam("ini", l.iniciopesq.isValid() ? l.iniciopesq : QDate(1899, 12, 30));
    q.setParam("fin", l.finalpesq.isValid() ? l.finalpesq : QDate(1899, 12, 30));
    q.setParam("tfu", l.opcoes.selecao);
    q.setParam("esp", espdocredito(l.opcoes.calculo));
    q.setParam("bco", l.opcoes.agrupamento);
    q.setParam("slc", l.opcoes.selecao);
    // The account goes as a pattern, "01" becoming "01%", unlike the centres' query, which uses
    // `starting with` on the bare value.
    q.setParam("cta", l.centro.field("pcccta").asString() + "%");
}
} // namespace

// Closing comes first, so without a current centre the banks stay closed instead of showing the
// previous centre's rows. Code that walks the banks therefore tests isOpen() before counting.
void ListasDoCredito::abrirbancos() {
    bancos.close();
    bancos.clearParams();
    if (!centro.isOpen() || centro.isEmpty()) return;
    bancos.setSql(
        "select * from sp_bancoscredito (:emp, :mac, :adm, :ini, :fin, :tfu, :esp, :bco, :slc, :cta) ");
    parametrosdocredito(bancos, *this);
    bancos.open();
}

// Follows the same pattern as abrirbancos, one level down: the current bank row supplies the bank
// and branch numbers, and without one the workers stay closed.
void ListasDoCredito::abrirfuncionarios() {
    funcionarios.close();
    funcionarios.clearParams();
    if (!bancos.isOpen() || bancos.isEmpty()) return;
    funcionarios.setSql(
        "select * from sp_funcionarioscredito (:emp, :mac, :adm, :ini, :fin, :tfu, :esp, :bco, :slc, "
        ":nba, :age, :cta, :son) ");
    parametrosdocredito(funcionarios, *this);
    funcionarios.setParam("nba", bancos.field("ban_num").asString());
    funcionarios.setParam("age", bancos.field("age_num").asString());
    funcionarios.setParam("son", opcoes.sninicial);
    funcionarios.open();
}

// Walks centre, bank and worker, giving each bank with marked workers a band "C", a heading "H",
// one "D" line per worker and a footer "T". If one bank has workers of 1000.00 and 500.00 and
// another has one of 250.00, the footers show 1500.00 and 250.00, and the closing line counts 3
// workers and 1750.00. The walk moves the current rows of the datasets, so it disturbs the grids
// until the rows are put back at the end.
QList<LinhaDoRelatorio> linhasdocredito(ListasDoCredito& l, bool agencia, bool selecionado,
                                        const AssinaturaDiretoria* assinatura) {
    QList<LinhaDoRelatorio> linhas;
    // Remembered before the walk moves them; -1 stands for banks that are not open.
    const int centroatual = l.centro.row(), bancoatual = l.bancos.isOpen() ? l.bancos.row() : -1;
    int quantidadegeral = 0;
    Money totalgeral;
    const auto linha = [](const QString& tipo, const QString& texto) {
        return linhadorelatorio(tipo, texto);
    };
    QList<int> centros;
    if (l.centro.isOpen())
        for (int r = 0; r < l.centro.recordCount(); ++r)
            if (!selecionado || r == centroatual) centros << r;
    for (int c : centros) {
        l.centro.setRow(c);
        QList<int> bancos;
        // Can be counted only after setRow above, because the banks open now are those of centre
        // c. With `selecionado` the only centre visited is the current one, so bancoatual refers
        // to a row of that same centre.
        for (int b = 0; l.bancos.isOpen() && b < l.bancos.recordCount(); ++b)
            if (!selecionado || b == bancoatual) bancos << b;
        for (int b : bancos) {
            l.bancos.setRow(b);
            const Dataset& f = l.funcionarios;
            QList<int> marcados;
            // Reads by row index without moving the current worker. Only an exact "S" counts as
            // marked.
            for (int i = 0; f.isOpen() && i < f.recordCount(); ++i)
                if (Field(&f, f.columnIndex("fun_crb"), i).asString() == "S") marcados << i;
            // A bank with nobody marked leaves no trace: no band, heading, footer or page of its
            // own.
            if (marcados.isEmpty()) continue;
            QString banda = "BANCO: " + l.bancos.field("ban_nom").asString();
            if (agencia) banda += "   AG: " + l.bancos.field("age_nom").asString();
            LinhaDoRelatorio bb = linha("C", banda);
            bb.valores[3] = l.centro.field("pccnom").asString();
            // Each bank printed starts on a new page, even within the same centre.
            bb.novapagina = true;
            LinhaDoRelatorio h = linha("H", "FUNCIONÁRIO");
            // These captions and the values of the "D" lines below share their positions. When
            // grouped by branch, the branch is already in the band, so the fifth caption is blank
            // and the fifth value is not set.
            h.valores = {"CPF", "VALOR", "MATRÍCULA", "C/CORRENTE", agencia ? QString() : "AGÊNCIA"};
            linhas << bb << h;
            int quantidade = 0;
            Money total;
            for (int i : marcados) {
                const auto campo = [&](const char* n) { return Field(&f, f.columnIndex(n), i); };
                LinhaDoRelatorio d = linha("D", campo("fun_nom").asString());
                d.valores[0] = cpfdocredito(campo("fun_cpf").asString());
                d.valores[1] = v(campo("cal_val").asMoney());
                d.valores[2] =
                    matriculadocredito(campo("fun_mat").asString(), int(campo("dme_cod").asInteger()));
                d.valores[3] = campo("fun_cco").asString();
                if (!agencia) d.valores[4] = agenciadocredito(campo("fun_cag").asString());
                linhas << d;
                ++quantidade;
                total += campo("cal_val").asMoney();
            }
            LinhaDoRelatorio rodape = linha("T", "QTDE. FUNCIONÁRIOS " + quantidadedocredito(quantidade));
            rodape.valores[0] = "TOTAL";
            rodape.valores[1] = v(total);
            linhas << rodape;
            quantidadegeral += quantidade;
            totalgeral += total;
        }
    }
    // Added even when no worker was marked, so the list then holds just this line with a zero
    // count and total.
    LinhaDoRelatorio geral = linha("T", "QTDE. FUNCIONÁRIOS GERAL " + quantidadedocredito(quantidadegeral));
    geral.valores[0] = "TOTAL À PAGAR";
    geral.valores[1] = v(totalgeral);
    linhas << geral;
    // A null pointer leaves the signature block out. Of the four places, those with a blank name
    // are skipped together with their rule and function.
    if (assinatura) {
        linhas << linha("D", "Data " + assinatura->dataassinatura.toString("dd/MM/yyyy"));
        for (int i = 0; i < 4; ++i) {
            if (assinatura->assinante[size_t(i)].trimmed().isEmpty()) continue;
            linhas << linha("D", "") << linha("D", "___________________________")
                   << linha("D", assinatura->assinante[size_t(i)])
                   << linha("D", assinatura->funcaoassinante[size_t(i)]);
        }
    }
    // The centre must be restored before the bank: setting the centre reopens the banks, which
    // would discard a bank row set earlier. The range checks cover lists that were closed or empty
    // at the start.
    if (l.centro.isOpen() && centroatual >= 0 && centroatual < l.centro.recordCount())
        l.centro.setRow(centroatual);
    if (l.bancos.isOpen() && bancoatual >= 0 && bancoatual < l.bancos.recordCount())
        l.bancos.setRow(bancoatual);
    return linhas;
}

std::unique_ptr<Tffrtlinhas> relacaodecredito(ListasDoCredito& listas, bool selecionado,
                                              const AssinaturaDiretoria* assinatura, Connection* conexao) {
    const bool agencia = listas.opcoes.agrupamento == 1;
    // The first title heads the line's text and the others head valores[0] onwards, so their order
    // must match the one used in linhasdocredito.
    QStringList titulos = {"FUNCIONÁRIO", "CPF", "VALOR", "MATRÍCULA", "C/CORRENTE"};
    if (!agencia) titulos << "AGÊNCIA";
    auto l = std::make_unique<Tffrtlinhas>("RELAÇÃO DE CRÉDITO BANCÁRIO", titulos, false, conexao);
    l->nomedorelatorio = "RELAÇÃO DE CRÉDITO BANCÁRIO - " + calculosdocredito().value(listas.opcoes.calculo);
    // The lines are built in full here, so showing the report later does not depend on where the
    // grids stand.
    l->linhas = linhasdocredito(listas, agencia, selecionado, assinatura);
    return l;
}

// The limits serve both as the initial dates and as the range for later corrections.
// `limiteinicial` must not be after `limitefinal`, because std::clamp has undefined behaviour with
// reversed bounds; the first and last day of a month satisfy this.
Tfperiodo::Tfperiodo(const QDate& limiteinicial, const QDate& limitefinal, const QString& pergunta,
                     QWidget* parent)
    : ModalForm("fperiodo", "   PERÍODO PARA PESQUISA", parent, Keys::Own), barra(this), limiteinicial_(limiteinicial),
      limitefinal_(limitefinal) {
    setGlobal(fperiodo);
    Label3 = new QLabel(pergunta.isEmpty() ? "Informe Data da Saída. Dentro da Competência" : pergunta, this);
    auto* g = new QGridLayout(this);
    g->addWidget(Label3, 0, 0, 1, 2);
    barra.build(g, {dateOption("inicio", "Início"), dateOption("final", "Final")}, 2);
    inicio = barra.widget<CampoDataCompleta>("inicio");
    final_ = barra.widget<CampoDataCompleta>("final");
    inicio->setDate(limiteinicial);
    final_->setDate(limitefinal);
    // The filter sees keys before the fields do, which lets Enter move from the start to the end
    // instead of being handled by the field.
    inicio->installEventFilter(this);
    final_->installEventFilter(this);
    setHome(inicio);
}

void Tfperiodo::inicioSaida() {
    if (!inicio->data()) return; // no date: refused on Enter in the end; an empty one takes the limit
    // With limits 01/06 and 30/06, 15/05 becomes 01/06 and 05/07 becomes 30/06. An invalid QDate
    // sorts before any valid one, so clamp turns it into the lower limit. The next line then
    // pushes the end forward if the start has passed it.
    inicio->setDate(std::clamp(inicio->date(), limiteinicial_, limitefinal_));
    if (final_->date().isValid() && inicio->date() > final_->date()) final_->setDate(inicio->date());
}

// Settles the end against a start that is already corrected: with the start at 10/06, an end of
// 05/06 becomes 10/06. This is why Enter in the end field runs inicioSaida first.
void Tfperiodo::finalSaida() {
    if (!final_->data()) return;
    final_->setDate(std::clamp(final_->date(), limiteinicial_, limitefinal_));
    if (final_->date() < inicio->date()) final_->setDate(inicio->date());
}

bool Tfperiodo::eventFilter(QObject* objeto, QEvent* evento) {
    // Only the start is corrected on losing focus; the end is corrected when Enter is pressed in
    // it.
    if (evento->type() == QEvent::FocusOut && objeto == inicio) inicioSaida();
    if (evento->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(evento)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            if (objeto == inicio) {
                inicioSaida();
                final_->setFocus();
            } else {
                inicioSaida();
                finalSaida();
                // Checked after both corrections, so what is accepted are the adjusted dates. A
                // refusal leaves the dialog open.
                if (mostrarrecusas(barra.check())) accept();
            }
            return true;
        }
        if (k == Qt::Key_Escape) {
            reject();
            return true;
        }
    }
    return ModalForm::eventFilter(objeto, evento);
}

// `mes` may be any day of the month, since both limits are derived from it. An empty question
// makes the dialog fall back on its wording for terminations.
void perguntarperiodo(const QDate& mes, bool ferias, QDate& inicio, QDate& fim, QWidget* dono) {
    const QString pergunta = ferias ? "Informe Início de Gozo. Dentro da Competência" : QString();
    Tfperiodo dialogo(primeirodiadomes(mes), ultimodiadomes(mes), pergunta, dono);
    aplicarperiodo(dialogo, dialogo.exec(), inicio, fim);
}

void aplicarperiodo(const Tfperiodo& dialogo, int resultado, QDate& inicio, QDate& fim) {
    // Esc leaves the period that was asked for before.
    if (resultado != QDialog::Accepted) return;
    inicio = dialogo.inicio->date();
    fim = dialogo.final_->date();
}

// When no question is needed, only the label changes; `inicio` and `fim` keep their values.
void periododocalculo(bool pergunta, bool ferias, const QDate& mes, const PerguntaDoPeriodo& perguntar,
                      QDate& inicio, QDate& fim, QLabel* rotulo, QWidget* dono) {
    if (!pergunta) {
        rotulo->hide();
        return;
    }
    perguntar(primeirodiadomes(mes), ferias, inicio, fim, dono);
    rotulo->setText(textodoperiodo(inicio, fim));
    // Esc on the first question leaves both dates invalid, and the label stays hidden rather than
    // showing a text without dates. Esc after an earlier answer shows that earlier period again.
    rotulo->setVisible(inicio.isValid() && fim.isValid());
}

bool saidadocalculo(const QEvent* evento, const QWidget* formulario) {
    // Must come before the cast below, which is valid only for focus events.
    if (evento->type() != QEvent::FocusOut) return false;
    if (static_cast<const QFocusEvent*>(evento)->reason() == Qt::PopupFocusReason) return false;
    const QWidget* modal = QApplication::activeModalWidget();
    return !modal || modal == formulario->window();
}

QString textodoperiodo(const QDate& inicio, const QDate& fim) {
    return "De " + inicio.toString("dd/MM") + " à " + fim.toString("dd/MM");
}

// Requires the main data module to exist already, because the lists are bound to its connection.
// The option bar has to be built before its widgets are fetched by name, and the grids before the
// menu and commands that hang on them.
Tfrelcred::Tfrelcred(QWidget* parent)
    : ModalForm("frelcred", "  RELAÇÃO DE CRÉDITOS BANCÁRIOS", parent), barra(this), listas(dm->zco) {
    setGlobal(frelcred);
    escolherpasta = [this](const QString& proposta) {
        return QFileDialog::getExistingDirectory(this, "Informe o Local Para Salvar o Arquivo", proposta);
    };
    perguntar = perguntarperiodo;
    auto* campos = new QGridLayout;
    barra.build(campos,
                {monthOption("mesinformado", "Mês e Ano"),
                 // Only the kinds of worker paid by more than the monthly payroll choose the calculation.
                 listOption("calculo", "Cálculo", calculosdocredito()).onlyWhen([](const OptionValues& o) {
                     const int s = o.index("selecao");
                     return s == 0 || s == 2 || s == 6 || s == 7 || s == 8;
                 }),
                 listOption("selecao", "Seleção",
                            {"FUNCIONÁRIOS", "DIRETORES", "DOMÉSTICOS", "AVULSOS", "AUTONOMOS", "TRANSPORTADORES",
                             "ESTAGIÁRIOS", "PROFESSORES", "SERVIDORES PÚBLICOS", "TODOS"},
                            9),
                 listOption("nivel", "Nível", {}),
                 listOption("opcaobanco", "Agrupamento", {"BANCO", "BANCO E AGÊNCIA"}, 1),
                 yesNoOption("diretoria", "Diretoria", 0)
                     .onlyWhen([](const OptionValues& o) { return o.index("nivel") <= 0; }),
                 listOption("sninicial", "Opção S/N Inicial", {"NÃO", "SIM", "NÃO MUDAR"}, 2)},
                7);
    // Sends the option fields' events through eventFilter, where gaining focus closes the lists.
    barra.filterEvents(this);
    mesinformado = barra.widget<CampoMes>("mesinformado");
    calculo = barra.widget<TQzComboBox>("calculo");
    selecao = barra.widget<TQzComboBox>("selecao");
    nivel = barra.widget<TQzComboBox>("nivel");
    opcaobanco = barra.widget<TQzComboBox>("opcaobanco");
    diretoria = barra.widget<TQzComboBox>("diretoria");
    sninicial = barra.widget<TQzComboBox>("sninicial");
    periodo = new QLabel(this);
    periodo->hide();
    campos->addWidget(periodo, 2, 0, 1, 3);

    RxDBGrid1 = novagrade(this, "RxDBGrid1", &listas.centro, {{"PCCNOM", "Centro de Custos", 200}});
    RxDBGrid2 = novagrade(this, "RxDBGrid2", &listas.bancos,
                          {{"BAN_NUM", "Nº", 40},
                           {"BAN_NOM", "Nome do Banco", 150},
                           {"AGE_NUM", "Agência", 60},
                           {"AGE_NOM", "Nome da Agência", 150}});
    RxDBGrid3 = novagrade(this, "RxDBGrid3", &listas.funcionarios,
                          {{"FUN_MAT", "Matric", 60},
                           {"FUN_NOM", "Funcionário", 220},
                           {"CAL_VAL", "Líquido", 90},
                           {"FUN_CRB", "S/N", 30}});
    auto* l = new QVBoxLayout(this);
    l->addLayout(campos);
    colocarladoalado(l, {RxDBGrid1, RxDBGrid2});
    l->addWidget(RxDBGrid3, 1);

    // The three grids share one menu, so each command exists once and acts on the form, whichever
    // grid it was called from.
    QMenu* menu = menudagrade(RxDBGrid1);
    for (DataGrid* g : {RxDBGrid2, RxDBGrid3})
        menususpenso(g, menu);
    const auto comando = [&](const char* nome, const QString& texto, const QKeySequence& tecla) {
        return comandodajanela(RxDBGrid1, menu, nome, texto, tecla);
    };
    imprimirtodos = comando("imprimirtodos", "IMPRIMIR TODOS", Qt::Key_F10);
    imprimircentro = comando("imprimircentro", "IMPRIMIR CENTRO SELECIONADO", Qt::CTRL | Qt::Key_F10);
    gerartexto = comando("gerartexto", "GERAR TEXTO (CPF + VALOR)", Qt::Key_F2);
    marcarum = comando("marcarum", "MARCAR FUNCIONÁRIO SELECIONADO", Qt::Key_Insert);
    marcartodos = comando("marcartodos", "MARCAR TODOS OS FUNCIONÁRIOS", Qt::CTRL | Qt::Key_Insert);
    selecionarempresa = comandooutraempresa(RxDBGrid1, menu, [this] { empresamudou(); });
    localizar = comando("localizar", " LOCALIZAR", Qt::ALT | Qt::Key_L);
    connect(imprimirtodos, &QAction::triggered, this, [this] { imprimir(false); });
    connect(imprimircentro, &QAction::triggered, this, [this] { imprimir(true); });
    connect(gerartexto, &QAction::triggered, this, &Tfrelcred::gerararquivo);
    connect(marcarum, &QAction::triggered, this, [this] { marcar(false); });
    connect(marcartodos, &QAction::triggered, this, [this] { marcar(true); });
    // The focused grid decides what is searched: workers by name or number, centres by name.
    // Elsewhere, as in the banks, the command does nothing.
    connect(localizar, &QAction::triggered, this, [this] {
        if (RxDBGrid3->hasFocus() && listas.funcionarios.isOpen())
            localizarregistro(this, listas.funcionarios, {"fun_nom", "fun_mat"});
        else if (RxDBGrid1->hasFocus() && listas.centro.isOpen())
            localizarregistro(this, listas.centro, {"pccnom", "pccnom"});
    });
    // Keeps the mark commands in step with the worker under the cursor.
    connect(&listas.funcionarios, &Dataset::currentRowChanged, this, &Tfrelcred::atualizarmarcas);
    setEsc([this] { voltar(); });
    closeOnDone(listas.centro);
    resize(900, 600);
}

Tfrelcred::~Tfrelcred() = default;

void Tfrelcred::primeiraExibicao() {
    listas.mes = atual().competenciaatual;
    mesinformado->setDate(listas.mes);
    niveisdaempresaatual(listas, barra, nivel, unidade, this);
    mesinformado->setFocus();
}

// Calculations 4 and 5 ask for a period, with 5 treated as the vacation. The month must be valid
// first, because it sets the limits of the question.
void Tfrelcred::calculoSaida() {
    if (!mesinformado->date().isValid()) return; // refused when the lists open
    const int c = calculo->currentIndex();
    periododocalculo(c == 4 || c == 5, c == 5, mesinformado->date(), perguntar, listas.iniciopesq,
                     listas.finalpesq, periodo, this);
}

// The gate to the lists, used by the grids and by printing: it validates the fields, opens the
// lists if needed and tells whether they can be used.
bool Tfrelcred::entrarnasgrades() {
    if (!mostrarrecusas(barra.check())) return false;
    listas.mes = primeirodiadomes(mesinformado->date());
    // Lists already open are kept, so moving between grids does not query again or lose the
    // current rows.
    if (listas.centro.isOpen()) return true;
    // Trainees (selection 6) accept only calculations 0 and 1; with anything above, focus goes
    // back to the calculation.
    if (selecao->currentIndex() == 6 && calculo->currentIndex() > 1) {
        mensagem(atual().titulosistema, "Cálculo Inexistente Para Estagiários");
        calculo->setFocus();
        return false;
    }
    const OptionValues o = barra.values();
    // The values fill OpcoesDoCredito by position, and all of them are int, so swapping two would
    // compile and silently change the query. A level with no choice, index -1, becomes 0.
    listas.opcoes = {o.index("calculo"), o.index("selecao"), std::max(0, o.index("nivel")), o.index("opcaobanco"),
                     o.index("sninicial")};
    return abrircentrosdaempresa(listas, unidade, this);
}

bool Tfrelcred::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::FocusIn) {
        if (objeto == RxDBGrid1 || objeto == RxDBGrid2 || objeto == RxDBGrid3)
            entrarnasgrades();
        else if (qobject_cast<QComboBox*>(objeto) || objeto == mesinformado) {
            // Entering an option field closes the lists, which forces entrarnasgrades to take the
            // options afresh. Entering any option but "sninicial" also puts that one back to 2, so
            // it has to be the last one chosen before going to a grid.
            listas.fechar();
            // The initial mark reaches the procedure once, at the next opening of the lists.
            if (objeto != sninicial) sninicial->setCurrentIndex(2);
        }
    } else if (objeto == calculo && saidadocalculo(evento, this)) {
        calculoSaida();
    }
    // The event is only observed and still passes on, so the fields and the base form react as
    // usual.
    return ModalForm::eventFilter(objeto, evento);
}

void Tfrelcred::voltar() {
    if (voltarnasgrades(focusWidget(), mesinformado, {RxDBGrid1, RxDBGrid2, RxDBGrid3})) reject();
}

// The commands swap wording and keys with the current worker: Insert and Ctrl+Insert to mark,
// Delete and Ctrl+Delete to unmark. With no worker shown they return to the marking form.
void Tfrelcred::atualizarmarcas() {
    const bool marcado = listas.funcionarios.isOpen() && !listas.funcionarios.isEmpty() &&
                         listas.funcionarios.field("fun_crb").asString() != "N";
    marcarum->setText(marcado ? "DESMARCAR FUNCIONÁRIO SELECIONADO" : "MARCAR FUNCIONÁRIO SELECIONADO");
    marcartodos->setText(marcado ? "DESMARCAR TODOS OS FUNCIONÁRIOS" : "MARCAR TODOS OS FUNCIONÁRIOS");
    marcarum->setShortcut(marcado ? QKeySequence(Qt::Key_Delete) : QKeySequence(Qt::Key_Insert));
    marcartodos->setShortcut(marcado ? QKeySequence(Qt::CTRL | Qt::Key_Delete)
                                     : QKeySequence(Qt::CTRL | Qt::Key_Insert));
}

void Tfrelcred::marcar(bool todos) {
    Dataset& f = listas.funcionarios;
    if (!f.isOpen() || f.isEmpty()) return;
    const QString marca = f.field("fun_crb").asString() == "S" ? "N" : "S";
    // Kept because reopening the workers loses the current row; the code is used at the end to
    // find the same worker again.
    const QVariant atualcod = f.field("dme_cod").value();
    QList<int> codigos;
    if (todos)
        for (int i = 0; i < f.recordCount(); ++i)
            codigos << int(Field(&f, f.columnIndex("dme_cod"), i).asInteger());
    else
        codigos << atualcod.toInt();
    try {
        marcarcredito(dm->zco, listas.empresa, codigos, marca);
        // Reloads from the database, so the grid shows the marks as stored.
        listas.abrirfuncionarios();
        dm->zco.endRead();
    } catch (const DatabaseError& e) {
        dm->zco.endRead();
        mostrarerro(e.message(), unidade, this);
        return;
    }
    f.locate("dme_cod", {atualcod});
}

void Tfrelcred::imprimir(bool selecionado) {
    // F10 can be pressed while still in the option fields; this opens the lists in that case and
    // stops when an option is refused.
    if (!entrarnasgrades()) return;
    const AssinaturaDiretoria* assinatura = nullptr;
    if (diretoria->currentIndex() == 1) {
        // The signatures are asked for before the report is built, because linhasdocredito reads
        // them through this pointer.
        abrirmodulo(fassdir, this);
        assinatura = &assinaturadiretoria;
    }
    lernobanco(dm->zco, unidade, this, [&] {
        auto layout = relacaodecredito(listas, selecionado, assinatura, &dm->zco);
        layout->mesextenso = mesdacompetencia(listas.mes);
        // The lines are already gathered, so the read ends here instead of staying open while the
        // user looks at the preview.
        dm->zco.endRead();
        previewReport(*layout, this);
    });
}

// Works from the fields themselves and not from the lists, so the grids need not be open. The
// search period is the exception: it comes from the last answer kept in `listas`.
void Tfrelcred::gerararquivo() {
    if (!mostrarrecusas(barra.check())) return;
    const ValoresAtuais& v = atual();
    const QDate mes = primeirodiadomes(mesinformado->date());
    // The proposed folder: arquivos/<establishment>/<MMyyyy> under the program's folder, made when missing;
    // the establishment's name as one folder name, never a path out of arquivos/.
    QString estabelecimento = nomedearquivo(v.nomeempresa);
    // A name that yields no usable folder name is replaced by the establishment's number.
    if (estabelecimento.isEmpty()) estabelecimento = QString::number(v.empresaatual);
    QString proposta =
        QDir(programFolder()).filePath("arquivos/" + estabelecimento + "/" + mes.toString("MMyyyy"));
    // mkpath also succeeds when the folder already exists, so the fallback to the program's folder
    // is reached only when it cannot be made.
    if (!QDir().mkpath(proposta)) {
        proposta = programFolder();
        mensagem(v.titulosistema, "O Arquivo Será Criado Em " + proposta);
    }
    const QString pasta = escolherpasta ? escolherpasta(proposta) : proposta;
    if (pasta.isEmpty()) {
        RxDBGrid1->setFocus();
        return;
    }
    ImportacaoDoCredito o{v.empresaatual,          mes,
                          calculo->currentIndex(), selecao->currentIndex(),
                          listas.iniciopesq,       listas.finalpesq};
    QString caminho;
    try {
        // All lines are read before the file is written, so a database error leaves no partial
        // file.
        const QStringList linhas = linhasdeimportacao(dm->zco, o);
        dm->zco.endRead();
        caminho = gravarimportacao(pasta, linhas);
    } catch (const DatabaseError&) {
        // The error may have come before the endRead above, so the read is ended here too.
        dm->zco.endRead();
        mensagem(v.titulosistema, "Não Foi Possível Criar o Arquivo");
        return;
    } catch (const FileOutputError&) {
        mensagem(v.titulosistema, "Não Foi Possível Criar o Arquivo");
        return;
    } catch (const RecordError&) {
        mensagem(v.titulosistema, "Não Foi Possível Criar o Arquivo");
        return;
    }
    mensagem(v.titulosistema, "Arquivo " + caminho + " Salvo Com Sucesso");
}

void Tfrelcred::empresamudou() {
    // The rows shown belong to the previous establishment; the next entry into a grid opens the
    // lists for the new one.
    listas.fechar();
    niveisdaempresaatual(listas, barra, nivel, unidade, this);
    mesinformado->setFocus();
}
