/*
 * Lets the user pick a spreadsheet and say how its workers are identified, then runs the import
 * and shows the outcome. The import button checks the path, reads the file, checks the header,
 * converts the rows and only then writes, stopping with a message at the first step that fails.
 * The current employer, establishment, chart of cost centres and competence come from the
 * program-wide values, not from the form. The file chooser is a replaceable function, reached from
 * both the button and F2.
 */
#include "calc/plr/spreadsheet_import_form.h"

#include "calc/plr/spreadsheet_import.h"
#include "frame/app/main_data_module.h"
#include "frame/app/module_registry.h"
#include "frame/core/current_values.h"
#include "frame/data/connection.h"
#include "frame/services/messages.h"
#include "frame/services/wait_window.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

Tfdigixls* fdigixls = nullptr;

// Starts in the program's own folder. Qt returns an empty string when the dialog is cancelled,
// which escolherarquivo takes as no choice.
std::function<QString(QWidget*)> Tfdigixls::dialogodoarquivo = [](QWidget* dono) {
    return QFileDialog::getOpenFileName(dono, "Arquivo XLS a Ser Importado", QCoreApplication::applicationDirPath(),
                                        "Arquivos Excel 2004 em diante (*.xlsx);;Arquivos Excel 97-2003 (*.xls)");
};

namespace {
const char* const unidade = "udigixls";
}

Tfdigixls::Tfdigixls(QWidget* parent) : ModalForm("fdigixls", "  IMPORTAR PLANILHA EXCEL", parent), opcoes(this) {
    setGlobal(fdigixls);
    filename = new QLineEdit(this);
    filename->setObjectName("filename");
    auto* campos = new QFormLayout;
    auto* linha = new QHBoxLayout;
    linha->addWidget(filename, 1);
    campos->addRow("Arquivo XLS a Ser Importado [F2]", linha);
    // The order of the options must follow ChaveDoTrabalhador, because the import casts the
    // combo's index straight to that enum: MATRICULA is index 1 in both.
    opcoes.buildBeside(campos, {listOption("utilizar", "Utilizar", {"PIS", "MATRICULA", "CPF"})});
    utilizar = opcoes.widget<QComboBox>("utilizar");
    importar = new QPushButton("&Importar Planilha", this);
    criarplanilha = new QPushButton("Criar Planilha &Excel", this);
    auto* arquivo = new QPushButton("...", this);
    linha->addWidget(arquivo);
    auto* texto = new QLabel(
        "DIA - MES - ANO - MATRICULA - VERBA - DESCRICAO - CENTRO - QTDMESES - REFERENCIA - PERCENTUAL - QUANTIDADE - "
        "HORAS - VALOR\n\n"
        "Atenção: O arquivo a ser importado deve ter o nome das colunas conforme descrito acima.\n"
        "A primeira linha será considerada cabeçalho e não será considerada para importação.\n"
        "Não  utilize  acentuação,  cedilha  ou  caracteres  especiais, somente letras de A a Z.\n"
        "É obrigatório a MATRICULA e a VERBA para informar funcionário e verba para cálculo\n"
        "e PERCENTUAL ou QUANTIDADE ou HORAS ou VALOR para resultado do cálculo.",
        this);
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(importar);
    botoes->addWidget(criarplanilha);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(campos);
    layout->addWidget(texto);
    layout->addLayout(botoes);
    setHome(filename);
    connect(importar, &QPushButton::clicked, this, &Tfdigixls::BitBtn1Click);
    connect(criarplanilha, &QPushButton::clicked, this, &Tfdigixls::criarplanilhaClick);
    connect(arquivo, &QPushButton::clicked, this, &Tfdigixls::escolherarquivo);
    auto* f2 = new QShortcut(QKeySequence(Qt::Key_F2), this);
    connect(f2, &QShortcut::activated, this, &Tfdigixls::escolherarquivo);
}

// A cancelled dialog leaves the path already typed as it was. With no function installed, the call
// does nothing.
void Tfdigixls::escolherarquivo() {
    const QString caminho = dialogodoarquivo ? dialogodoarquivo(this) : QString();
    if (!caminho.isEmpty())
        filename->setText(caminho);
}

// Opened by its name in the module registry, so this unit needs no header of that form.
void Tfdigixls::criarplanilhaClick() {
    abrirModuloDoItem("criarplanilha");
}

// Each early return comes before the closing messages, so the summary appears only after
// importarlinhas has returned normally.
void Tfdigixls::BitBtn1Click() {
    const ValoresAtuais& v = atual();
    const QString caminho = filename->text().trimmed();
    // Its destructor puts the cursor back in the file field on every way out, early returns
    // included, after the last message has been closed.
    struct Foco {
        QLineEdit* campo;
        ~Foco() { campo->setFocus(); }
    } foco{filename};
    // After the message the chooser opens, but the import does not go on with the new path; the
    // user presses the button again.
    if (caminho.isEmpty() || !QFileInfo::exists(caminho)) {
        mensagem(v.titulosistema, "Informe o Nome do Arquivo Para a Importação");
        escolherarquivo();
        return;
    }
    Spreadsheet planilha;
    try {
        planilha = readSpreadsheet(caminho);
    } catch (const SpreadsheetError&) {
        mensagem(v.titulosistema, "Arquivo Não Reconhecido Como Planilha Excel (.xlsx ou .xls)");
        return;
    }
    const ColunasDaPlanilha colunas = colunasdaplanilha(planilha);
    const QStringList faltas = faltasnocabecalho(colunas);
    // All the header's refusals are shown, one after another, before any row is converted.
    if (!faltas.isEmpty()) {
        for (const QString& f : faltas)
            mensagem(v.titulosistema, f);
        return;
    }
    const ChaveDoTrabalhador chave = ChaveDoTrabalhador(utilizar->currentIndex());
    ResumoDaImportacao resumo;
    try {
        // Every cell converted before a line is written.
        const QVector<LinhaDaPlanilha> linhas = linhasdaplanilha(planilha, colunas, v.competenciaatual, chave);
        // Opened only once the conversion has succeeded, so a bad cell never brings up the wait
        // window.
        auto* espera = new Tfsplash(this);
        espera->show();
        // Closes the wait window when the try block is left, also by an exception. Unwinding runs
        // this before the catch body, so the error message does not appear behind the wait window.
        struct Fechar {
            ~Fechar() { fecharespera(); }
        } fechar;
        // The braces fill DestinoDaImportacao by position: employer, establishment, chart of cost
        // centres, key. The first three are plain integers, so a swap would compile unnoticed.
        resumo = importarlinhas(
            dm->zco, linhas, {v.empregadoratual, v.empresaatual, v.planocentro, chave},
            [&v](const QString& pergunta) { return confirmar(v.titulosistema, pergunta); },
            [](int linha) { mensagemdeespera(QString("PROCESSANDO A LINHA %1").arg(linha, 5, 10, QChar('0'))); });
    } catch (const ConteudoInvalido& e) {
        // Must stand before the std::exception handler, which would otherwise take it, since
        // ConteudoInvalido derives from runtime_error. Nothing has been written when it arrives
        // from the conversion.
        mostrarerro(e.message(), unidade, this);
        return;
    } catch (const std::exception& e) {
        // A database error during the import lands here. Lines before the failing one remain in
        // the database, and no summary is shown for them.
        mostrarerro(QString::fromUtf8(e.what()), unidade, this);
        return;
    }
    // Also reached when the user stopped the run with No; mensagemdofim then reports it as
    // incomplete.
    sinalsonoro(0);
    mensagem(v.titulosistema, mensagemdofim(resumo));
    mensagem(v.titulosistema, textodoresumo(resumo));
}
