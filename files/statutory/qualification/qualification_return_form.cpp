#include "files/statutory/qualification/qualification_return_form.h"

#include "files/statutory/qualification/qualification_return_report.h"
#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/core/file_output.h"
#include "frame/data/data_grid.h"
#include "frame/fields/entry_fields.h"
#include "frame/fields/field_colors.h"
#include "frame/find/dataset_locate.h"
#include "frame/forms/form_commands.h"
#include "frame/options/text_files.h"
#include "frame/report/report_preview.h"
#include "frame/services/messages.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QFileDialog>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QTimer>
#include <QVBoxLayout>

Tfarqqret* farqqret = nullptr;

namespace {
const QString unidade = "uarqqret";
const QStringList campos = {"NOME", "NIS", "CPF", "DN", "COD_NIS_INV", "COD_CPF_INV", "COD_NOME_INV", "COD_DN_INV",
                            "COD_CNIS_NIS", "COD_CNIS_DN", "COD_CNIS_OBITO", "COD_CNIS_CPF", "COD_CNIS_CPF_NAO_INF",
                            "COD_CPF_NAO_CONSTA", "COD_CPF_NULO", "COD_CPF_CANCELADO", "COD_CPF_SUSPENSO",
                            "COD_CPF_DN", "COD_CPF_NOME", "COD_ORIENTACAO_CPF", "COD_ORIENTACAO_NIS"};
} // namespace

Tfarqqret::Tfarqqret(QWidget* parent)
    : ModalForm("farqqret", "  ARQUIVO DE QUALIFICAÇÃO (RETORNO)", parent), funcionarios(dm->zco) {
    setGlobal(farqqret);
    extensao = new TCampos(this);
    extensao->setObjectName("extensao");
    extensao->setMaxLength(3);
    extensao->setText("TXT");
    pastaorigem = new TQzComboEdit(this);
    pastaorigem->setObjectName("pastaorigem");
    pastaorigem->setReadOnly(true);
    pastaorigem->setKeepsCase(true);
    auto* topo = new QGridLayout;
    topo->addWidget(new QLabel("Extensão", this), 0, 0);
    topo->addWidget(extensao, 1, 0);
    topo->addWidget(new QLabel("Local de Origem do  Arquivo  [F2]", this), 0, 1);
    topo->addWidget(pastaorigem, 1, 1);
    topo->setColumnStretch(1, 1);
    RxDBGrid1 = new DataGrid(this);
    RxDBGrid1->setObjectName("RxDBGrid1");
    QList<GridColumn> colunas;
    const QStringList& titulos = titulosdaqualificacao();
    for (int i = 0; i < campos.size(); ++i)
        colunas.append({campos[i], titulos[i], i == 0 ? 260 : 130});
    RxDBGrid1->setColumns(colunas);
    RxDBGrid1->setDataset(&funcionarios);
    auto* l = new QVBoxLayout(this);
    l->addLayout(topo);
    l->addWidget(RxDBGrid1, 1);

    QMenu* m = menudagrade(RxDBGrid1);
    connect(comandodagrade(RxDBGrid1, m, "imprimir", "IMPRIMIR", Qt::Key_F10), &QAction::triggered, this,
            [this] { imprimirClick(); });
    connect(comandodagrade(RxDBGrid1, m, "gerarplanilha", "GERAR PLANILHA (EXCEL)", Qt::Key_F2), &QAction::triggered,
            this, [this] { gerarplanilhaClick(); });
    comandolocalizar(m, {{RxDBGrid1, &funcionarios, {"nome"}}});
    connect(pastaorigem, &TQzComboEdit::buttonClicked, this, [this] { lerarquivo(); });
    pastaorigem->installEventFilter(this);

    escolherarquivo = [](QWidget* dono, const QString& filtro) {
        QFileDialog dialogo(dono, QString(), QCoreApplication::applicationDirPath());
        dialogo.setObjectName("arquivoretorno");
        dialogo.setOption(QFileDialog::DontUseNativeDialog);
        dialogo.setFileMode(QFileDialog::ExistingFile);
        dialogo.setNameFilter(filtro);
        if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) return QString();
        return dialogo.selectedFiles().first();
    };
    destinodaplanilha = [](QWidget* dono) {
        return QFileDialog::getSaveFileName(dono, "GERAR PLANILHA (EXCEL)", QString(), "Arquivos Excel (*.xlsx)");
    };
    visualizar = [this](ReportLayout& relatorio) { previewReport(relatorio, this); };
    closeOnDone(funcionarios);
    setEsc([this] { voltar(); });
    resize(1100, 560);
}

Tfarqqret::~Tfarqqret() = default;

void Tfarqqret::lerarquivo() {
    // "Retorno Qualificação|*.TXT": the dialog's own form of the filter.
    const QString arquivo = escolherarquivo(this, QString::fromUtf8("Retorno Qualificação (*.") + extensao->text() + ")");
    if (arquivo.isEmpty()) {
        RxDBGrid1->setFocus();
        return;
    }
    pastaorigem->setText(arquivo);
    QList<RetornoDaQualificacao> lido;
    try {
        if (const auto lista = lerretornodaqualificacao(arquivo, &lido)) retorno = *lista;
        else return; // a file that cannot be opened leaves the list as it was
    } catch (const ErroArquivoTexto& e) {
        retorno = lido; // the workers read before the error stay
        mostrarerro(e.mensagem(), unidade, this);
    }
    mostrarlista();
    // After the dialog has given the focus back to the field it came from.
    QTimer::singleShot(0, RxDBGrid1, [grade = RxDBGrid1] { grade->setFocus(); });
}

void Tfarqqret::mostrarlista() {
    using K = ResultColumn::Kind;
    QVector<ResultColumn> colunas;
    for (const QString& c : campos)
        colunas.append({c, K::Text});
    QVector<QVector<QVariant>> linhas;
    for (const RetornoDaQualificacao& r : retorno) {
        QVector<QVariant> v = {r.nome, r.nis, r.cpf, r.dn};
        for (const QString& c : r.codigos)
            v.append(c);
        linhas.append(v);
    }
    funcionarios.openRows(colunas, linhas);
}

void Tfarqqret::imprimirClick() {
    if (retorno.isEmpty()) {
        mensagem(atual().titulosistema, QString::fromUtf8("Sem Dados Para Impressão"));
        return;
    }
    Tffrtqret relatorio(retorno, atual().competenciaatual, &dm->zco);
    if (visualizar) visualizar(relatorio);
}

void Tfarqqret::gerarplanilhaClick() {
    if (retorno.isEmpty()) {
        mensagem(atual().titulosistema, QString::fromUtf8("Sem Dados Para Impressão"));
        return;
    }
    QString arquivo = destinodaplanilha(this);
    if (arquivo.isEmpty()) return;
    if (!arquivo.endsWith(".xlsx", Qt::CaseInsensitive)) arquivo += ".xlsx";
    try {
        gravarplanilhadaqualificacao(arquivo, retorno);
    } catch (const FileOutputError& e) {
        mostrarerro(e.message(), unidade, this);
        return;
    }
    mensagem(atual().titulosistema, "Planilha Gerada Com Sucesso");
}

bool Tfarqqret::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == pastaorigem && evento->type() == QEvent::FocusOut && saidadocampo(evento) &&
        pastaorigem->text().isEmpty())
        QMetaObject::invokeMethod(this, [this] { lerarquivo(); }, Qt::QueuedConnection);
    return ModalForm::eventFilter(objeto, evento);
}

void Tfarqqret::keyPressEvent(QKeyEvent* evento) {
    if (evento->key() == Qt::Key_F2 && evento->modifiers() == Qt::NoModifier && focusWidget() != RxDBGrid1) {
        lerarquivo();
        return;
    }
    ModalForm::keyPressEvent(evento);
}

void Tfarqqret::voltar() {
    QWidget* foco = focusWidget();
    if (foco == extensao) reject();
    else if (foco == RxDBGrid1) extensao->setFocus();
    else RxDBGrid1->setFocus();
}
