/*
 * Runs the two transport card screens from one form class, which a flag turns into URBS or
 * Metrocard. Entering the closed centre list calls abrirtabelas, which reads the database's
 * procedure and keeps the mark, quantity and value of the workers in the hash `linhas`, by worker
 * code. Moving along the centres reopens the worker list, whose mark, total and value columns are
 * painted from that hash, so edits need a repaint and no query. The file commands pass the marked
 * workers of the centre shown to gravardalista. Returning to the first option closes the lists and
 * empties the hash.
 */
#include "files/benefits/transport_card_forms.h"
#include "files/benefits/card_orders.h"

#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/core/file_output.h"
#include "frame/data/data_grid.h"
#include "frame/find/dataset_locate.h"
#include "frame/forms/form_commands.h"
#include "frame/records/record_writer.h"
#include "frame/routines/date_routines.h"
#include "frame/services/messages.h"

#include <QAction>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMenu>
#include <QMenuBar>
#include <QVBoxLayout>

Tfcadurbs* fcadurbs = nullptr;
Tfcadvtm* fcadvtm = nullptr;

namespace {
const char* const inverterunico = "INVERTER PARA CENTRO DE CUSTOS ÚNICO";
const char* const invertertodos = "INVERTER PARA TODOS OS C. DE CUSTOS";
} // namespace

FormularioDeTransporte::FormularioDeTransporte(const QString& nome, const QString& legenda, bool metro,
                                               QWidget* parent)
    : ModalForm(nome, legenda, parent), metrocard(metro), opcoes(this), centros(dm->zco), funcionarios(dm->zco) {
    auto* l = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    l->addLayout(g);
    OptionFields campos{listOption("opcao", "Opção", {"TODOS ", "ADMITIDOS NO MÊS"})};
    if (!metrocard) campos << amountOption("unitario", "Unitário", "1,00");
    opcoes.build(g, campos, 4);
    for (const OptionField& o : opcoes.fields())
        opcoes.widget(o.key)->installEventFilter(this);

    gradecentros = new DataGrid(this);
    gradecentros->setObjectName("gradecentros");
    gradecentros->setColumns({{"pccnom", "Centro de Custos", 260}});
    gradecentros->setDataset(&centros);
    gradefuncionarios = new DataGrid(this);
    gradefuncionarios->setObjectName("gradefuncionarios");
    if (metrocard)
        gradefuncionarios->setColumns({{"fun_nom", "Nome do Funcionário", 280},
                                       {"fun_adm", "Admissão", 80},
                                       {"vtr_net", "Empresa de Transporte", 200},
                                       {"vtr_sub", "Sub", 40},
                                       {"valor", "Total", 80},
                                       {"simounao", "Opc", 40}});
    else
        gradefuncionarios->setColumns({{"fun_nom", "Nome do Funcionário", 280},
                                       {"fun_adm", "Admissão", 80},
                                       {"fun_qvt", "Diário", 50},
                                       {"total", "Total", 50},
                                       {"valor", "Valor", 80},
                                       {"simounao", "Opc", 40}});
    gradefuncionarios->setDataset(&funcionarios);
    funcionarios.setDisplayFormat("fun_qvt", "000");
    // The query repeats the worker's code as simounao, total and valor, so the field's own value
    // is the key into `linhas`. A code that is not there yields a default row, shown as an empty
    // mark, 000 and 0,00.
    const auto linha = [this](const Field& f) { return linhas.value(int(f.asInteger())); };
    funcionarios.setDisplayText("simounao", [linha](const Field& f) { return linha(f).simounao; });
    funcionarios.setDisplayText("total",
                                [linha](const Field& f) { return QString::number(linha(f).quantidade).rightJustified(3, u'0'); });
    funcionarios.setDisplayText("valor", [linha](const Field& f) { return linha(f).valor.format(",0.00"); });
    // A worker without a transport card in red.
    gradefuncionarios->setItemDelegate(new RowStyleDelegate(
        gradefuncionarios, [](const Dataset& d, int row, QStyleOptionViewItem& o) {
            // A card number of blanks alone counts as none, the same test by which abrirtabelas
            // starts a worker as "NÃO".
            if (d.value(row, d.columnIndex("fun_sic")).toString().trimmed().isEmpty()) {
                o.palette.setColor(QPalette::Text, Qt::red);
                // The selected row is painted with HighlightedText, so without this the red would
                // vanish under the cursor.
                o.palette.setColor(QPalette::HighlightedText, Qt::red);
            }
        }));
    auto* listas = new QHBoxLayout;
    listas->addWidget(gradecentros, 1);
    listas->addWidget(gradefuncionarios, 3);
    l->addLayout(listas, 1);
    for (DataGrid* d : {gradecentros, gradefuncionarios})
        d->installEventFilter(this);

    QMenu* mf = menudagrade(gradefuncionarios);
    QMenu* mc = menudagrade(gradecentros);
    const auto item = [&](QMenu* m, const char* n, const QString& t, const QKeySequence& k) {
        return comandodagrade(gradefuncionarios, m, n, t, k);
    };
    marcar = item(mf, "marcar", "MARCAR FUNCIONÁRIO SELECIONADO", Qt::Key_Insert);
    desmarcar = item(mf, "desmarcar", "DESMARCAR FUNCIONÁRIO SELECIONADO", Qt::Key_Delete);
    marcartodos = item(mf, "marcartodos", "MARCAR TODOS OS FUNCIONÁRIOS", Qt::Key_F2);
    desmarcartodos = item(mf, "desmarcartodos", "DESMARCAR TODOS OS FUNCIONÁRIOS", Qt::Key_F3);
    trocarquantidade = item(mf, "trocarquantidade", "TROCAR QUANTIDADE FUNC. SELECIONADO", Qt::Key_F4);
    inverter = item(mf, "inverter", inverterunico, Qt::Key_F5);
    gerarcredito = item(mf, "gerarcredito", "GERAR ARQUIVO DE CRÉDITO V. TRANSPORTE", Qt::Key_F6);
    gerarcadastro = item(mf, "gerarcadastro", "GERAR CADASTRO PARA CARTÃO", Qt::Key_F8);
    if (!metrocard) {
        importarquantidade =
            item(mf, "importarquantidade", "IMPORTAR QUANTIDADE DO CONTROLE DE VT", Qt::Key_F9);
        connect(importarquantidade, &QAction::triggered, this, &FormularioDeTransporte::importarquantidadeClick);
    }
    // The inversion and the two files work from both lists.
    for (QAction* a : {inverter, gerarcredito, gerarcadastro}) {
        mc->addAction(a);
        a->setShortcutContext(Qt::WindowShortcut);
        addAction(a);
    }
    comandolocalizar(mf, {{gradecentros, &centros, {"pccnom"}}, {gradefuncionarios, &funcionarios, {"fun_nom", "fun_mat"}}});
    connect(marcar, &QAction::triggered, this, [this] { marcacao("SIM", false); });
    connect(desmarcar, &QAction::triggered, this, [this] { marcacao("NÃO", false); });
    connect(marcartodos, &QAction::triggered, this, [this] { marcacao("SIM", true); });
    connect(desmarcartodos, &QAction::triggered, this, [this] { marcacao("NÃO", true); });
    connect(trocarquantidade, &QAction::triggered, this, &FormularioDeTransporte::trocarquantidadeClick);
    connect(inverter, &QAction::triggered, this, &FormularioDeTransporte::inverterClick);
    connect(gerarcredito, &QAction::triggered, this, &FormularioDeTransporte::gerarcreditoClick);
    connect(gerarcadastro, &QAction::triggered, this, &FormularioDeTransporte::gerarcadastroClick);
    connect(&centros, &Dataset::currentRowChanged, this, &FormularioDeTransporte::mostrarcentro);
    // The main menu: the same commands, enabled by the list that has the focus.
    auto* barra = new QMenuBar(this);
    QMenu* opcoesdisponiveis = barra->addMenu("     OPÇÕES DISPONÍVEIS     ");
    // habilitar picks these items by position, so a command added or moved here needs the same
    // change there.
    QList<QAction*> comandos{marcar, desmarcar, marcartodos, desmarcartodos, trocarquantidade, inverter, gerarcredito,
                             gerarcadastro};
    if (importarquantidade) comandos << importarquantidade;
    for (QAction* c : comandos) {
        QAction* a = opcoesdisponiveis->addAction(c->text());
        a->setObjectName("menu" + c->objectName());
        a->setShortcut(c->shortcut());
        a->setShortcutContext(Qt::WidgetShortcut); // the list's own command takes the key
        connect(a, &QAction::triggered, c, &QAction::trigger);
        connect(c, &QAction::changed, a, [a, c] { a->setText(c->text()); });
        menuprincipal << a;
    }
    l->setMenuBar(barra);
    habilitar(nullptr);
    escolherpasta = [this](const QString& proposta) {
        return QFileDialog::getExistingDirectory(this, "Informe o Local Para Salvar o Arquivo", proposta,
                                                 QFileDialog::ShowDirsOnly);
    };
    setEsc([this] { voltar(); });
    closeOnDone(centros);
    closeOnDone(funcionarios);
    resize(1000, 600);
}

// Starts at the deepest level, which agrees with the caption the inversion was created with.
// Nothing is read until the user enters the centre list.
void FormularioDeTransporte::primeiraExibicao() {
    centrofiltrado = atual().niveiscentro;
    opcoes.widget("opcao")->setFocus();
}

// Marks, quantities and values live only in `linhas` and are lost with it. alteroudados is left
// alone, because voltar still needs it after the lists are closed.
void FormularioDeTransporte::fechartabelas() {
    funcionarios.close();
    centros.close();
    linhas.clear();
}

// Prepares the centres' query, fills `linhas` from the procedure and opens the centres last. All
// reads share one lernobanco call, so when one fails the half-filled hash and the lists are
// dropped together. Earlier edits are cleared at the start in either case.
void FormularioDeTransporte::abrirtabelas() {
    const ValoresAtuais& v = atual();
    // For a competence in March, :fin is 31 March. The first option takes workers admitted up to
    // that day, the second just those admitted between `ini` and that day.
    const QDate ini = v.competenciaatual;
    const bool admitidos = opcoes.values().index("opcao") == 1;
    const Money unitario = metrocard ? Money() : opcoes.values().amount("unitario");
    fechartabelas();
    if (!lernobanco(dm->zco, unidade(), this, [&] {
            centros.setSql(sqltransporte::centros(admitidos));
            centros.clearParams();
            centros.setParam("emp", v.planocentro);
            centros.setParam("niv", centrofiltrado);
            centros.setParam("fun_emp", v.empresaatual);
            centros.setParam("fin", ultimodiadomes(ini));
            if (admitidos) centros.setParam("ini", ini);
            Dataset todos(dm->zco);
            todos.setSql(sqltransporte::todos(metrocard));
            todos.setParam("emp", v.empresaatual);
            todos.setParam("mac", ini);
            todos.setParam("niv", centrofiltrado);
            todos.setParam("opc", admitidos ? 1 : 0);
            // The account of the first centre listed, which the procedure is given.
            Dataset primeiro(dm->zco);
            // The centre query runs here in a dataset of its own, because a row change in
            // `centros` calls mostrarcentro, which is not ready yet. Its parameters must stay
            // equal to those set above.
            primeiro.setSql(centros.sql().text());
            primeiro.setParam("emp", v.planocentro);
            primeiro.setParam("niv", centrofiltrado);
            primeiro.setParam("fun_emp", v.empresaatual);
            primeiro.setParam("fin", ultimodiadomes(ini));
            if (admitidos) primeiro.setParam("ini", ini);
            primeiro.open();
            const QString cta = primeiro.isEmpty() ? QString() : primeiro.field("pcccta").asString();
            todos.setParam("cta", cta);
            todos.open();
            for (todos.first(); !todos.eof(); todos.next()) {
                LinhaTransporte t;
                // A worker with a card number starts marked; the user can still mark one without
                // it.
                t.simounao = todos.field("fun_sic").asString().trimmed().isEmpty() ? "NÃO" : "SIM";
                if (metrocard) {
                    t.valor = todos.field("vtr_tot").asMoney();
                } else {
                    t.quantidade = int(todos.field("quantidade").asInteger());
                    // 44 vouchers at 4,25 give 187,00. In Metrocard the value comes ready and the
                    // quantity stays 0.
                    t.valor = valorurbs(t.quantidade, unitario);
                }
                linhas.insert(int(todos.field("fun_cod").asInteger()), t);
            }
            funcionarios.setSql(sqltransporte::funcionarios(metrocard));
            funcionarios.clearParams();
            funcionarios.setParam("emp", v.empresaatual);
            funcionarios.setParam("mac", ini);
            funcionarios.setParam("cta", cta);
            funcionarios.setParam("niv", centrofiltrado);
            funcionarios.setParam("opc", admitidos ? 1 : 0);
            // Opened last: its row changes lead to mostrarcentro, which adds :centro to the worker
            // query prepared above and needs the hash already filled.
            centros.open();
        })) {
        fechartabelas();
        return;
    }
    alteroudados = false;
    // centros is open by now, so this focus event does not load again. After an inversion it
    // brings the user back from the workers.
    gradecentros->setFocus();
}

QString FormularioDeTransporte::unidade() const { return metrocard ? "ucadvtm" : "ucadurbs"; }

// Reopens the workers for the centre under the cursor. `linhas` is not touched, so changes made in
// other centres are still there on return. With no centre, or after a failed read, the worker list
// is closed.
void FormularioDeTransporte::mostrarcentro() {
    if (!centros.isOpen() || centros.isEmpty()) {
        funcionarios.close();
        return;
    }
    if (!lernobanco(dm->zco, unidade(), this, [&] {
            funcionarios.setParam("centro", centros.field("pcccta").asString());
            funcionarios.open();
        }))
        funcionarios.close();
}

// Changes the mark in the hash, for the current worker or for those listed under the current
// centre; workers of other centres keep theirs. It counts as a change even if the mark was already
// the same.
void FormularioDeTransporte::marcacao(const QString& valor, bool todos) {
    if (!funcionarios.isOpen() || funcionarios.isEmpty()) return;
    const int coluna = funcionarios.columnIndex("fun_cod");
    if (todos) {
        for (int r = 0; r < funcionarios.recordCount(); ++r)
            linhas[funcionarios.value(r, coluna).toInt()].simounao = valor;
    } else {
        linhas[int(funcionarios.field("fun_cod").asInteger())].simounao = valor;
    }
    alteroudados = true;
    // The dataset itself has not changed, so the grid has to be told to paint the new marks.
    gradefuncionarios->viewport()->update();
}

// Stores what is typed only if it is present, valid and different. An empty text, like a cancelled
// prompt, leaves the worker as he was and shows no message.
void FormularioDeTransporte::trocarquantidadeClick() {
    if (!funcionarios.isOpen() || funcionarios.isEmpty()) return;
    // A reference into the hash, so the assignments below change it directly. Nothing may insert
    // into or clear `linhas` while it is in use.
    LinhaTransporte& l = linhas[int(funcionarios.field("fun_cod").asInteger())];
    const QString titulo = atual().titulosistema;
    if (metrocard) {
        QString texto = l.valor.format("0.00");
        if (!entradadetexto(titulo, "Informe o Novo Valor", texto)) return;
        bool invalido = false;
        const auto v = valordigitado(texto, invalido);
        if (invalido) {
            mensagem(titulo, "O Valor Informado é Inválido");
            return;
        }
        if (v && *v != l.valor) {
            l.valor = *v;
            alteroudados = true;
        }
    } else {
        QString texto = QString::number(l.quantidade);
        if (!entradadetexto(titulo, "Informe a Nova Quantidade", texto)) return;
        bool invalida = false;
        const auto q = quantidadedigitada(texto, invalida);
        if (invalida) {
            mensagem(titulo, "A Quantidade Informada é Inválida");
            return;
        }
        if (q && *q != l.quantidade) {
            l.quantidade = *q;
            // The value follows the quantity at the price now in the option field: 40 at 4,25
            // become 170,00.
            l.valor = valorurbs(*q, opcoes.values().amount("unitario"));
            alteroudados = true;
        }
    }
    gradefuncionarios->viewport()->update();
}

// Runs the procedure again and copies its quantities into the loaded rows, over those typed by
// hand where they differ. Marks stay as they are.
void FormularioDeTransporte::importarquantidadeClick() {
    if (metrocard || !centros.isOpen()) return;
    const ValoresAtuais& v = atual();
    const Money unitario = opcoes.values().amount("unitario");
    lernobanco(dm->zco, unidade(), this, [&] {
        Dataset todos(dm->zco);
        todos.setSql(sqltransporte::todos(false));
        todos.setParam("emp", v.empresaatual);
        todos.setParam("mac", v.competenciaatual);
        todos.setParam("cta", funcionarios.isOpen() ? centros.field("pcccta").asString() : QString());
        todos.setParam("niv", centrofiltrado);
        todos.setParam("opc", opcoes.values().index("opcao") == 1 ? 1 : 0);
        todos.open();
        for (todos.first(); !todos.eof(); todos.next()) {
            auto it = linhas.find(int(todos.field("fun_cod").asInteger()));
            const int q = int(todos.field("quantidade").asInteger());
            // A code that was not loaded is passed over, not added. An equal quantity keeps its
            // value and does not count as a change.
            if (it == linhas.end() || it->quantidade == q) continue;
            it->quantidade = q;
            it->valor = valorurbs(q, unitario);
            alteroudados = true;
        }
    });
    gradefuncionarios->viewport()->update();
}

// Splits the items between the lists: with the workers in focus 0 to 4 are enabled, plus 8 in
// URBS; with the centres the test is negated, which leaves 5, 6 and 7. Any other focus disables
// them all.
void FormularioDeTransporte::habilitar(QWidget* lista) {
    for (int i = 0; i < menuprincipal.size(); ++i) {
        const bool dolista = i < 5 || (importarquantidade && i == 8);
        menuprincipal[i]->setEnabled(lista == gradefuncionarios ? dolista : lista == gradecentros ? !dolista : false);
    }
}

void FormularioDeTransporte::inverterClick() {
    const int maisfundo = atual().niveiscentro;
    // With 4 as the deepest level the filter goes 4, 1, 4; where the deepest is 1 it stays 1. The
    // caption set next names the level the following F5 leads to.
    centrofiltrado = centrofiltrado == 1 && maisfundo != 1 ? maisfundo : 1;
    inverter->setText(centrofiltrado == 1 ? invertertodos : inverterunico);
    // The reload fills `linhas` anew, so marks and quantities changed before the inversion are not
    // carried over.
    abrirtabelas();
}

namespace {
// Last step of both file commands. An empty order is refused before a folder is asked for, a
// cancelled choice ends without a message, and record and file failures are shown with their own
// text.
void gravardalista(const std::function<QString(const QString&)>& escolherpasta, const PedidoDeCartao& p) {
    if (p.linhas.isEmpty()) {
        mensagem(atual().titulosistema, "Nenhum Funcionário Marcado");
        return;
    }
    const QString pasta = escolherpasta(programFolder());
    if (pasta.isEmpty()) return;
    try {
        const QString caminho = gravarpedido(pasta, atual().competenciaatual, p);
        mensagem(atual().titulosistema, "Arquivo \"" + QFileInfo(caminho).fileName() +
                                            "\" Gerado Com Sucesso\n\nRelação dos funcionários marcados, campos "
                                            "separados por \";\": não é o leiaute da operadora.");
    } catch (const RecordError& e) {
        mensagem(atual().titulosistema, "O Arquivo Não Foi Gerado: " + e.message());
    } catch (const FileOutputError& e) {
        mensagem(atual().titulosistema, "O Arquivo Não Foi Gerado: " + e.message());
    }
}
} // namespace

// Builds one row for each marked worker of the centre shown. Other centres are not included, since
// `funcionarios` holds one centre at a time.
void FormularioDeTransporte::gerarcreditoClick() {
    if (!funcionarios.isOpen()) return;
    PedidoDeCartao p;
    p.operadora = metrocard ? "METROCARD_CREDITO" : "URBS_CREDITO";
    p.titulo = {"MATRICULA", "NOME", "CPF", "CARTAO", "QUANTIDADE", "VALOR"};
    // The loop moves the cursor of the list on the screen, so its row is kept here and restored
    // afterwards.
    const int linha = funcionarios.row();
    for (funcionarios.first(); !funcionarios.eof(); funcionarios.next()) {
        const LinhaTransporte t = linhas.value(int(funcionarios.field("fun_cod").asInteger()));
        if (t.simounao != "SIM") continue;
        // Metrocard has no quantity, so that column is written empty to keep the value in sixth
        // place.
        p.linhas << QStringList{funcionarios.field("fun_mat").asString(), funcionarios.field("fun_nom").asString(),
                                funcionarios.field("fun_cpf").asString(), funcionarios.field("fun_sic").asString(),
                                metrocard ? QString() : QString::number(t.quantidade), t.valor.toString(2)};
    }
    funcionarios.setRow(linha);
    gravardalista(escolherpasta, p);
}

// Selects workers as gerarcreditoClick does, but writes their personal data: the inner loop
// supplies the first 14 titles and the birth date the fifteenth.
void FormularioDeTransporte::gerarcadastroClick() {
    if (!funcionarios.isOpen()) return;
    PedidoDeCartao p;
    p.operadora = metrocard ? "METROCARD_CADASTRO" : "URBS_CADASTRO";
    p.titulo = {"MATRICULA", "NOME", "MAE", "SEXO", "CPF", "IDENTIDADE", "DDD", "FONE", "ENDERECO", "NUMERO",
                "BAIRRO", "CIDADE", "CEP", "EMAIL", "NASCIMENTO"};
    const int linha = funcionarios.row();
    for (funcionarios.first(); !funcionarios.eof(); funcionarios.next()) {
        if (linhas.value(int(funcionarios.field("fun_cod").asInteger())).simounao != "SIM") continue;
        QStringList l;
        for (const char* c : {"fun_mat", "fun_nom", "fun_mae", "fun_sex", "fun_cpf", "fun_rge", "fun_ddd", "fun_fon",
                              "fun_end", "fun_num", "fun_bai", "fun_cid", "fun_cep", "fun_ema"})
            l << funcionarios.field(c).asString().trimmed();
        // Without a valid date an empty text is added, so the row still has 15 columns. 5 March
        // 1990 is written 05/03/1990.
        const QDate n = funcionarios.field("fun_nct").asDate();
        l << (n.isValid() ? n.toString("dd/MM/yyyy") : QString());
        p.linhas << l;
    }
    funcionarios.setRow(linha);
    gravardalista(escolherpasta, p);
}

// Goes back one step at a time: workers, centres, first option, out. The price field also leads to
// the first option.
void FormularioDeTransporte::voltar() {
    QWidget* f = focusWidget();
    if (f == gradefuncionarios) {
        gradecentros->setFocus();
    } else if (f == gradecentros) {
        opcoes.widget("opcao")->setFocus();
    } else if (f == opcoes.widget("opcao")) {
        // Focusing the first option has already closed the lists, so the question rests on
        // alteroudados, which only a successful load resets.
        if (!alteroudados ||
            confirmar(atual().titulosistema, "As Alterações Efetuadas Serão Desfeitas\n\nConfirma Sair do Módulo? "))
            reject();
    } else {
        opcoes.widget("opcao")->setFocus();
    }
}

// Acts on the focus and still passes the event on. The centres are loaded only while closed, so
// coming back from the workers keeps the edits. Closing the lists at the first option makes the
// next entry load with the choice made there.
bool FormularioDeTransporte::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::FocusIn) {
        if (objeto == gradecentros && !centros.isOpen())
            abrirtabelas();
        else if (objeto == opcoes.widget("opcao"))
            fechartabelas();
        habilitar(objeto == gradecentros || objeto == gradefuncionarios ? static_cast<QWidget*>(objeto) : nullptr);
    }
    return ModalForm::eventFilter(objeto, evento);
}

Tfcadurbs::Tfcadurbs(QWidget* parent)
    : FormularioDeTransporte("fcadurbs", "  GERAÇÃO DE ARQUIVO TRANSPORTE (URBS)", false, parent) {
    setGlobal(fcadurbs);
}

Tfcadvtm::Tfcadvtm(QWidget* parent)
    : FormularioDeTransporte("fcadvtm", "  GERAÇÃO DE ARQUIVO TRANSPORTE (METROCARD)", true, parent) {
    setGlobal(fcadvtm);
}
