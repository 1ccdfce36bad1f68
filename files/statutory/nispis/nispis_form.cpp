/*
 * Serves two tasks with one grid, chosen by `opcaodoarquivo`: listing the workers still without a
 * PIS, or reading the return file and writing its numbers to the records. Entering the grid starts
 * either one through entrarnagrade. The first reads the database into `funcionarios`; the second
 * fills `retorno` from the file and shows its workers in `funcionarios2`. Printing takes the
 * errors of `retorno` and writing takes its workers. Leaving the grid drops the workers but keeps
 * the errors.
 */
#include "files/statutory/nispis/nispis_form.h"

#include "files/statutory/nispis/nis_errors_report.h"
#include "files/statutory/statutory_grids.h"
#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/data/data_grid.h"
#include "frame/data/database_errors.h"
#include "frame/fields/entry_fields.h"
#include "frame/forms/form_commands.h"
#include "frame/options/text_files.h"
#include "frame/report/report_preview.h"
#include "frame/services/messages.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QTimer>
#include <QVBoxLayout>

Tfcadpis* fcadpis = nullptr;

namespace {
const QString unidade = "ucadpis";
}

Tfcadpis::Tfcadpis(QWidget* parent)
    : ModalForm("fcadpis", "   CADASTRO NIS/PIS", parent), empresas(dm->zco), funcionarios(dm->zco),
      funcionarios2(dm->zco) {
    setGlobal(fcadpis);
    opcaodoarquivo = new TQzComboBox(this);
    opcaodoarquivo->setObjectName("opcaodoarquivo");
    opcaodoarquivo->addItems({"GERAÇÃO DO ARQUIVO PARA ENVIO", "LEITURA DO ARQUIVO DE RETORNO"});
    remessa = new TQzComboBox(this);
    remessa->setObjectName("remessa");
    remessa->addItems({"REMESSA ORIGINAL", "REMESSA RETIFICADORA"});
    sequencia = new TQzComboBox(this);
    sequencia->setObjectName("sequencia");
    sequencia->addItems({"1º ENVIO", "2º ENVIO", "3º ENVIO", "4º ENVIO", "5º ENVIO"});
    pastaorigem = new TQzComboEdit(this);
    pastaorigem->setObjectName("pastaorigem");
    pastaorigem->setReadOnly(true);
    pastaorigem->setKeepsCase(true);
    pastaorigem->setEnabled(false);
    auto* topo = new QGridLayout;
    const QList<std::pair<QString, QWidget*>> campos = {{"Opção de Geração", opcaodoarquivo},
                                                        {"Opção do Envio", remessa},
                                                        {"Sequência do Dia", sequencia},
                                                        {"Local de Origem do Arquivo Para Leitura do Retorno", pastaorigem}};
    for (int i = 0; i < campos.size(); ++i) {
        topo->addWidget(new QLabel(campos[i].first, this), 0, i);
        topo->addWidget(campos[i].second, 1, i);
    }
    topo->setColumnStretch(3, 1);
    // Any of the three lists runs the test, but only the reading option (index 1) enables the file
    // field.
    for (TQzComboBox* c : {opcaodoarquivo, remessa, sequencia})
        connect(c, &QComboBox::currentIndexChanged, this,
                [this] { pastaorigem->setEnabled(opcaodoarquivo->currentIndex() == 1); });
    RXDBGrid1 = new DataGrid(this);
    RXDBGrid1->setObjectName("RXDBGrid1");
    RXDBGrid1->setColumns(
        {{"FUNMAT", "Matricula", 80}, {"FUNNOM", "Funcionário", 320}, {"FUNADM", "Admissão", 90}, {"FUN_PIS", "Nis-Pis", 120}});
    RXDBGrid1->setDataset(&funcionarios);
    auto* l = new QVBoxLayout(this);
    l->addLayout(topo);
    l->addWidget(RXDBGrid1, 1);

    QMenu* m = menudagrade(RXDBGrid1);
    // One action serves both options: entrarnagrade changes its text and state, and gravarpisClick
    // checks the option again.
    geraroarquivo = comandodagrade(RXDBGrid1, m, "geraroarquivo", "GERAR O ARQUIVO", Qt::Key_Insert);
    geraroarquivo->setEnabled(false);
    imprimirerros = comandodagrade(RXDBGrid1, m, "imprimirerros", "IMPRIMIR RETORNO COM ERROS", Qt::Key_F10);
    connect(geraroarquivo, &QAction::triggered, this, [this] { gravarpisClick(); });
    connect(imprimirerros, &QAction::triggered, this, [this] { imprimirerrosClick(); });
    connect(pastaorigem, &TQzComboEdit::buttonClicked, this, [this] {
        const QString arquivo = escolherarquivo(this);
        // A cancelled dialog returns an empty name and leaves the former file in place.
        if (arquivo.isEmpty()) return;
        pastaorigem->setText(arquivo);
        // The grid may already hold the focus, or take it back only as the window is activated again: the
        // file is read here rather than left to its entering.
        if (opcaodoarquivo->currentIndex() == 1) entrarnagrade();
        // The focus is moved once control is back in the event loop. If that entry reads the file
        // a second time, the result is the same, because lerretorno starts from an empty
        // `retorno`.
        QTimer::singleShot(0, RXDBGrid1, [grade = RXDBGrid1] { grade->setFocus(); });
    });
    RXDBGrid1->installEventFilter(this);
    // Choosing the file and showing the report are held in function members, so either can be
    // replaced without touching the code that calls them. They are looked up at the moment of use,
    // which is why they can be set after the connections.
    escolherarquivo = [](QWidget* dono) {
        QFileDialog dialogo(dono, QString(), QCoreApplication::applicationDirPath());
        dialogo.setObjectName("arquivoretorno");
        dialogo.setOption(QFileDialog::DontUseNativeDialog);
        dialogo.setFileMode(QFileDialog::ExistingFile);
        dialogo.setNameFilter("Retorno Nis-Pis (*.TXT)");
        if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) return QString();
        return dialogo.selectedFiles().first();
    };
    visualizar = [this](ReportLayout& relatorio) { previewReport(relatorio, this); };
    closeOnDone(funcionarios2);
    closeOnDone(funcionarios);
    closeOnDone(empresas);
    setHome(RXDBGrid1);
    resize(900, 520);
}

Tfcadpis::~Tfcadpis() = default;

// The focus starts on the option rather than on the grid, whose entry would start a reading before
// the user has chosen.
void Tfcadpis::primeiraExibicao() {
    lernobanco(dm->zco, unidade, this, [&] {
        empresas.setSql("select empnom, emptip, empcgc, empcg1, empcg2, empcg3, emprpi, empcrr from emp where empcod=:emp");
        empresas.setParam("emp", atual().empresaatual);
        empresas.open();
    });
    opcaodoarquivo->setFocus();
}

void Tfcadpis::entrarnagrade() {
    // The list is read again at each entry, so it follows the current establishment and what has
    // been recorded since.
    if (opcaodoarquivo->currentIndex() == 0) {
        geraroarquivo->setText("GERAR O ARQUIVO");
        geraroarquivo->setEnabled(false);
        RXDBGrid1->setDataset(&funcionarios);
        lernobanco(dm->zco, unidade, this, [&] { abrirsempisdonis(funcionarios, atual().empresaatual); });
        return;
    }
    geraroarquivo->setText("GRAVAR Nº DO PIS NOS CADASTROS");
    geraroarquivo->setEnabled(true);
    // The list of the other option is closed before the grid changes dataset, so only the return's
    // workers can be on show.
    funcionarios.close();
    RXDBGrid1->setDataset(&funcionarios2);
    if (pastaorigem->text().trimmed().isEmpty()) {
        mensagem(atual().titulosistema, "Nenhum Arquivo Informado ou Localizado");
        pastaorigem->setFocus();
        return;
    }
    lerretorno();
}

void Tfcadpis::lerretorno() {
    // Cleared first, so nothing of a former file is left to be printed or written if this reading
    // brings no result.
    retorno = RetornoNis{};
    // `lido` is handed to the reader apart from its result. When an exception cuts the reading
    // short, the handlers put into `retorno` whatever `lido` had received by then, and those
    // workers and errors can still be shown. An empty result without an exception leaves `retorno`
    // empty.
    RetornoNis lido;
    try {
        if (const auto r = lerretornonis(pastaorigem->text(), textosdeerrosnis(dm->zco), &lido)) retorno = *r;
    } catch (const ErroArquivoTexto& e) {
        retorno = lido;
        mostrarerro(e.mensagem(), unidade, this);
    } catch (const DatabaseError& e) {
        retorno = lido;
        mostrarerro(e.message(), unidade, this);
    } catch (const std::exception& e) {
        retorno = lido;
        mostrarerro(QString::fromStdString(e.what()), unidade, this);
    }
    // The error texts are read from the database outside lernobanco, so the reading is ended here,
    // after success and failure alike.
    dm->zco.endRead();
    mostrarretornados();
}

void Tfcadpis::mostrarretornados() {
    using K = ResultColumn::Kind;
    QVector<QVector<QVariant>> linhas;
    // The registration is left blank, and the values follow the order of the columns declared
    // below. `FUN_PIS` is the number shown in the grid; `FUNPIS` goes along without a grid column.
    for (const TrabalhadorDoRetornoNis& t : retorno.funcionarios)
        linhas.append({QString(), t.funnom, t.funadm, t.fun_pis, t.funpis});
    funcionarios2.openRows(
        {{"FUNMAT", K::Text}, {"FUNNOM", K::Text}, {"FUNADM", K::Date}, {"FUN_PIS", K::Text}, {"FUNPIS", K::Text}}, linhas);
}

void Tfcadpis::imprimirerrosClick() {
    // The errors are those of the last reading and stay available after the grid has lost the
    // focus.
    if (retorno.erros.isEmpty()) {
        mensagem(atual().titulosistema, QString::fromUtf8("Sem Dados Para Impressão"));
        return;
    }
    Tffrtnis relatorio(retorno.erros, atual().competenciaatual, &dm->zco);
    // The report lives only during this call, so the viewer must be done with it on returning.
    if (visualizar) visualizar(relatorio);
}

void Tfcadpis::gravarpisClick() {
    if (opcaodoarquivo->currentIndex() != 1) return;
    // The list is also empty once the grid has been left, so writing needs the return still loaded
    // on screen.
    if (retorno.funcionarios.isEmpty()) {
        mensagem(atual().titulosistema, "Sem Dados Para Gravar");
        return;
    }
    if (!confirmar(atual().titulosistema, QString::fromUtf8("CONFIRMA GRAVAR O Nº DO PIS NOS CADASTROS? "))) return;
    GravacaoDosPisNis g;
    try {
        g = gravarpisdoretorno(dm->zco, atual().empresaatual, retorno.funcionarios);
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, this);
        // A database error ends the command here, and no count of written records is shown.
        return;
    }
    QString texto = QString::fromUtf8("Nº do PIS Gravado em %1 Cadastro(s)").arg(g.gravados);
    // Refused numbers do not stop the command: with two of five refused, the message gives the
    // count written and then one line each for the two, with the reason.
    if (!g.naogravados.isEmpty()) {
        texto += QString::fromUtf8("\n\nNão Gravados:");
        for (const PisNaoGravado& n : g.naogravados)
            texto += "\n" + n.funnom + " - " + n.fun_pis + " - " + n.motivo;
    }
    mensagem(atual().titulosistema, texto);
}

bool Tfcadpis::eventFilter(QObject* objeto, QEvent* evento) {
    // Entry and exit each pass through a helper that judges the event, so a change of focus alone
    // is not enough to read or to clear.
    if (objeto == RXDBGrid1 && entradanagrade(evento)) {
        entrarnagrade();
    } else if (objeto == RXDBGrid1 && evento->type() == QEvent::FocusOut && saidadocampo(evento)) {
        funcionarios.close();
        funcionarios2.close();
        // Only the workers are cleared. `retorno.erros` stays, so the refused records can still be
        // printed from the menu.
        retorno.funcionarios.clear();
    }
    return ModalForm::eventFilter(objeto, evento);
}
