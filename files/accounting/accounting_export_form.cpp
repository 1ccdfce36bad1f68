/*
 * Lets the user pick a month and a calculation, shows the resulting accounting entries in a grid,
 * and then exports them to a file, posts them directly or prints a conference listing. The three
 * commands share the list in lancamentos, which carregar reads on demand and keeps until the
 * month, the calculation or the merge option changes. The first display decides which commands are
 * enabled from the establishment's accounting form, layout, accounts and integration. Focus events
 * drive part of the flow: entering the grid loads the entries, and the posting date is preset and
 * checked as the focus enters and leaves it.
 */
#include "files/accounting/accounting_export_form.h"

#include "files/accounting/accounting_plan.h"
#include "files/accounting/conference_listing.h"
#include "files/accounting/ge_export_form.h"
#include "files/accounting/layout_builder_form.h"
#include "frame/app/main_data_module.h"
#include "frame/app/main_window.h"
#include "frame/app/module_access.h"
#include "frame/app/module_registry.h"
#include "frame/core/current_values.h"
#include "frame/core/file_output.h"
#include "frame/core/ini_file.h"
#include "frame/data/database_errors.h"
#include "frame/data/dataset.h"
#include "frame/forms/form_commands.h"
#include "frame/menu/main_menu.h"
#include "frame/records/record_writer.h"
#include "frame/report/report_preview.h"
#include "frame/routines/date_routines.h"
#include "frame/services/messages.h"
#include "frame/services/wait_window.h"

#include <QAction>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QGridLayout>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

Tfarqcont* farqcont = nullptr;

namespace {
const QString unidade = "uarqcont";
QString titulo() { return atual().titulosistema; }
} // namespace

Tfarqcont::Tfarqcont(QWidget* parent) : ModalForm("farqcont", "  EXPORTAÇÃO CONTÁBIL", parent), barra(this) {
    setGlobal(farqcont);
    // The folder choice and the listing's display are held as callables and tested before use, so
    // they can be replaced, or emptied to switch that step off.
    escolherpasta = [this] {
        return QFileDialog::getExistingDirectory(this, "Selecione a Pasta de Destino", programFolder());
    };
    mostrarlistagem = [this](ReportDocument d) {
        ReportPreview p(std::move(d), this);
        p.exec();
    };
    auto* campos = new QGridLayout;
    barra.build(campos,
                {monthOption("mesinformado", "Mês e Ano"), listOption("calculo", "Cálculo", calculosdacontabilizacao()),
                 yesNoOption("unicontas", "Unificar Contas", 0), dateOption("datalancamento", "Data do Lçto"),
                 textOption("campofixo", "Campo Fixo (Comp. Histórico)", 30),
                 integerOption("valorinicial", "Inicio Auto", 4), amountOption("valorfixo", "Valor Fixo"),
                 textOption("localdoarquivo", "Local Para Salvar o Arquivo", 60),
                 textOption("nomedoarquivo", "Nome Arquivo", 30), textOption("nomedolote", "Nº ou Nome do Lote", 20)},
                7);
    // Every option is watched, although eventFilter reacts to the posting date alone among them;
    // the grid gets its own filter below.
    for (const OptionField& o : barra.fields())
        barra.widget(o.key)->installEventFilter(this);
    // The file system tells capitals apart: the folder and the name keep what is typed.
    barra.widget<TCampos>("localdoarquivo")->setKeepsCase(true);
    barra.widget<TCampos>("nomedoarquivo")->setKeepsCase(true);
    auto* pasta = new QPushButton("...", this);
    pasta->setObjectName("botaopasta");
    pasta->setMaximumWidth(30);
    campos->addWidget(pasta, 3, 3);
    connect(pasta, &QPushButton::clicked, this, [this] {
        const QString p = escolherpasta ? escolherpasta() : QString();
        if (!p.isEmpty()) barra.widget<TCampos>("localdoarquivo")->setText(p);
    });
    connect(&barra, &OptionForm::changed, this, [this](const QString& chave) {
        // These three options decide which entries are read and how they are merged, so a change
        // discards the loaded list. The other options are read when a command runs and need no
        // reload.
        if (chave == "mesinformado" || chave == "calculo" || chave == "unicontas") {
            fechar();
            presetcampofixo();
        }
    });

    grade = new QTableWidget(this);
    grade->setObjectName("grade");
    grade->setColumnCount(8);
    grade->setHorizontalHeaderLabels(
        {"Tipo", "Cód", "Descrição", "C/Débito", "Centro Débito", "C/Crédito", "Centro Crédito", "Valor"});
    grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    grade->verticalHeader()->hide();
    grade->installEventFilter(this);
    auto* l = new QVBoxLayout(this);
    l->addLayout(campos);
    l->addWidget(grade, 1);

    QMenu* menu = menudagrade(grade);
    gerar = comandodagrade(grade, menu, "gerar", "GERAR ARQUIVO DE EXPORTAÇÃO", Qt::Key_Insert);
    contabilizar = comandodagrade(grade, menu, "contabilizar", "CONTABILIZAR DIRETO", Qt::Key_F2);
    imprimir = comandodagrade(grade, menu, "imprimir", "IMPRIMIR", Qt::Key_F10);
    connect(gerar, &QAction::triggered, this, &Tfarqcont::gerararquivo);
    connect(contabilizar, &QAction::triggered, this, &Tfarqcont::contabilizardireto);
    connect(imprimir, &QAction::triggered, this, &Tfarqcont::imprimirconferencia);
    // The window closes when voltarnasgrades returns true; otherwise Esc leaves it open.
    setEsc([this] {
        if (voltarnasgrades(focusWidget(), barra.widget("mesinformado"), {grade})) reject();
    });
    resize(1000, 620);
}

// The first day of the month serves both as the procedure's month and as the lower bound of the
// posting date.
QDate Tfarqcont::mesescolhido() const { return primeirodiadomes(barra.widget<CampoMes>("mesinformado")->date()); }

// Applies to the shared layout alone and replaces whatever stands in the field: March 2024 gives
// "FOPAG REF 03/2024 - ".
void Tfarqcont::presetcampofixo() {
    if (forma != FormaContabil::LeiauteCompartilhado) return;
    const QDate m = mesescolhido();
    if (!m.isValid()) return;
    barra.widget<TCampos>("campofixo")
        ->setText("FOPAG REF " + m.toString("MM") + "/" + QString::number(m.year()) + " - ");
}

// Reads everything the form depends on in one database block and stops if that fails, leaving the
// commands and options untouched. The order inside the block counts: the layout's establishment is
// needed for the configuration, and the configuration's lcotip for the search of accounts. Layout
// and accounts are looked up under empresadolayout, while the employer's own data come from the
// current establishment.
void Tfarqcont::primeiraExibicao() {
    ValoresAtuais& v = atual();
    bool temcampo = false, temcontas = false;
    const bool ok = lernobanco(dm->zco, unidade, this, [&] {
        forma = formacontabil(dm->zco, v.empresaatual);
        empresadolayout = empresadoleiaute(dm->zco, v.empresaatual);
        configuracao = lerconfiguracao(dm->zco, empresadolayout);
        Dataset q(dm->zco);
        q.setSql("select first 1 * from lco where lcoemp=:emp and lcopin>0 ");
        q.setParam("emp", empresadolayout);
        q.open();
        temcampo = !q.isEmpty();
        q.setSql("select first 1 * from lcp where lcpemp=:emp and lcptip=:tip");
        q.setParam("emp", empresadolayout);
        q.setParam("tip", configuracao.lcotip);
        q.open();
        temcontas = !q.isEmpty();
        q.setSql("select empcgc, emphis from emp where empcod=:emp ");
        q.setParam("emp", v.empresaatual);
        q.open();
        numerobasecgc = q.field("empcgc").asString();
        if (v.usacontabilidade) {
            // These values go into the application's current values, not into the form: the
            // history establishment is the current one when emphis is not 0, and 0 otherwise.
            // contabilizardireto passes them on with the batch.
            v.empresahistorico = q.field("emphis").asInteger() != 0 ? v.empresaatual : 0;
            carregarplanodoano(dm->zco, v.empresaatual, v.anocompetencia, v);
        }
    });
    if (!ok) return;
    const bool dispensado = forma == FormaContabil::Dispensada || v.exportacaosemleiaute;
    if (!temcampo && !v.usacontabilidade && !dispensado)
        mensagem(titulo(), "Arquivo de Lay-Out Não Configurado, Não Será Possível Gerar Arquivo de Exportação");
    if (!temcontas && !v.usacontabilidade && forma != FormaContabil::Dispensada)
        mensagem(titulo(), "Contas Contábeis Não Cadastradas, Não Será Possível Gerar Arquivo de Exportação");
    // The fixed record needs no layout fields, but both ways of exporting need accounts. Direct
    // posting needs the accounts and the accounting integration.
    gerar->setEnabled((temcampo || forma == FormaContabil::RegistroFixo) && temcontas);
    contabilizar->setEnabled(temcontas && v.usacontabilidade);
    meseanodorelatorio = v.competenciaatual;
    barra.widget<CampoMes>("mesinformado")->setDate(v.competenciaatual);
    barra.widget<CampoDataCompleta>("datalancamento")->setDate(ultimodiadomes(v.competenciaatual));
    barra.widget<TCampos>("nomedoarquivo")->setText(configuracao.lcoarq);
    // Has to follow the setting of the month, because the text is built from it.
    presetcampofixo();
    // The focus goes to the month and not to the grid, whose focus would start the loading at
    // once.
    barra.widget("mesinformado")->setFocus();
}

// The list, the grid rows and the flag are reset together; the next carregar then reads the
// database again.
void Tfarqcont::fechar() {
    carregado = false;
    lancamentos.clear();
    grade->setRowCount(0);
}

// Makes sure the entries for the chosen options are in memory and returns false when the options
// are refused or the reading fails. The options are checked on each call, even when the list is
// already loaded, since the other fields may have changed meanwhile. All three commands and the
// grid's focus come through here.
bool Tfarqcont::carregar() {
    if (!mostrarrecusas(barra.check())) return false;
    meseanodorelatorio = mesescolhido();
    // fechar clears this flag whenever an option that shapes the list changes, so a loaded list
    // still matches the options.
    if (carregado) return true;
    const ValoresAtuais& v = atual();
    const OptionValues o = barra.values();
    Tfsplash espera;
    espera.show();
    if (!gerado && meseanodorelatorio == v.competenciaatual) {
        gerado = true;
        mensagemdeespera("AGUARDE ALGUNS INSTANTES, VERIFICANDO PROVISÃO");
    }
    mensagemdeespera("AGUARDE ALGUNS INSTANTES, GERANDO CONTABILIZAÇÃO.");
    const bool ok = lernobanco(dm->zco, unidade, this, [&] {
        EntradasDaContabilizacao e;
        e.emp = v.empresaatual;
        e.mac = meseanodorelatorio;
        e.tip = configuracao.lcotip;
        // The stored level counts from 0 and the procedure's from 1: a stored 2 is sent as 3, and
        // an unset level as 1. imprimirconferencia uses the same conversion for its centres.
        e.niv = configuracao.lconiv.value_or(0) + 1;
        e.esp = calculodaposicao(o.index("calculo"));
        // With the accounting integration the entries are asked for one side per line; otherwise
        // the D/C field of the layout decides.
        e.lct = lctdaexportacao(dm->zco, empresadolayout, v.usacontabilidade);
        e.lcp = empresadolayout;
        Dataset q(dm->zco);
        q.setSql("select empvpa from emp where empcod=:emp ");
        q.setParam("emp", v.empresaatual);
        q.open();
        e.pis = q.field("empvpa").asMoney();
        // Entries without any account are left out here, so grid, file, posting and listing all
        // work on the same set.
        lancamentos = lancamentosdomes(dm->zco, e, true);
    });
    espera.hide();
    if (!ok) return false;
    // The merge happens in memory after the reading, on the list the commands share, so a posting
    // or a listing also sees merged lines.
    if (o.index("unicontas") == 1) lancamentos = unificarcontas(lancamentos);
    // Set after the reading has succeeded; a failed attempt leaves it false and the next call
    // tries again.
    carregado = true;
    mostrarlinhas();
    return true;
}

void Tfarqcont::mostrarlinhas() {
    grade->setRowCount(int(lancamentos.size()));
    for (int i = 0; i < lancamentos.size(); ++i) {
        const LancamentoContabil& l = lancamentos[i];
        // A merged line shows an empty code, as it stands for several pay items and its pro_cod is
        // 0.
        const QStringList c = {tipodolancamento(l.tipolcto), l.unificado ? QString() : QString::number(l.pro_cod),
                               l.pro_nom, l.pro_cde, l.pro_ccd, l.pro_ccr, l.pro_ccc, l.cal_val.format(",0.00")};
        for (int j = 0; j < c.size(); ++j) {
            auto* item = new QTableWidgetItem(c[j]);
            if (j == 7 || j == 1) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // The table takes ownership of the item, and replacing a cell deletes the old one.
            grade->setItem(i, j, item);
        }
    }
    if (!lancamentos.isEmpty()) grade->setCurrentCell(0, 0);
}

// Loads the entries, checks name, list and layout, and writes the file last, so each refusal on
// the way leaves the disk untouched.
void Tfarqcont::gerararquivo() {
    if (!gerar->isEnabled() || !carregar()) return;
    const OptionValues o = barra.values();
    const QString nome = o.text("nomedoarquivo");
    // A bare file name is required: separators and the two dot names are refused, so the file
    // lands in the folder chosen and not in another one.
    if (nome.isEmpty() || nome.contains('/') || nome.contains('\\') || nome == "." || nome == "..") {
        mensagem(titulo(), "Informe o Nome do Arquivo");
        focar("nomedoarquivo");
        return;
    }
    const QString pasta = o.text("localdoarquivo").isEmpty() ? programFolder() : o.text("localdoarquivo");
    const QString caminho = QDir(pasta).filePath(nome);
    // This test must come before the look at lancamentos.first() below, which needs at least one
    // entry.
    if (lancamentos.isEmpty()) {
        mensagem(titulo(), "Sem Dados Filtrados Para Gerar o Arquivo");
        grade->setFocus();
        return;
    }
    OpcoesDaExportacao op;
    op.empresa = atual().empresaatual;
    op.lancamento = barra.widget<CampoDataCompleta>("datalancamento")->date();
    op.campofixo = barra.widget<TCampos>("campofixo")->text();
    op.valorinicial = o.integer("valorinicial");
    op.valorfixo = o.amount("valorfixo");
    op.lote = o.text("nomedolote");
    op.lcoagr = configuracao.lcoagr;
    op.numerobasecgc = numerobasecgc;
    op.registrofixo = forma == FormaContabil::RegistroFixo;
    QList<CampoDaExportacao> campos;
    // The fixed record skips the layout altogether; campos then stays empty and linhasdaexportacao
    // does not read it.
    if (!op.registrofixo) {
        if (!lernobanco(dm->zco, unidade, this, [&] { campos = camposdaexportacao(dm->zco, empresadolayout); })) return;
        if (const auto recusa = recusadoleiaute(campos)) {
            mensagem(titulo(), *recusa);
            grade->setFocus();
            return;
        }
        // Merged lines are written without gap filling, so each irregular position is put to the
        // user. A single No ends the export before anything is written.
        if (lancamentos.first().unificado)
            for (const QString& p : perguntasdasposicoes(campos))
                if (!confirmarpadraonao(titulo(), p)) return;
    }
    try {
        // The lines are an argument of the call and so are complete before the file is begun.
        gravararquivocontabil(caminho, linhasdaexportacao(lancamentos, campos, op));
    } catch (const FileOutputError& e) {
        mostrarerro(e.message(), unidade, this);
        return;
    } catch (const RecordError& e) {
        mostrarerro(e.message(), unidade, this);
        return;
    }
    mensagem(titulo(), "Arquivo Criado Com Sucesso");
    grade->setCurrentCell(0, 0);
    grade->setFocus();
}

// Posts the entries to the accounting in fixed steps: load, collect the batch data, check the
// preconditions, ask the user, check the period, post, and show the listing. Each step that
// refuses or fails returns before the posting.
void Tfarqcont::contabilizardireto() {
    const ValoresAtuais& v = atual();
    const OptionValues o = barra.values();
    if (v.usacontabilidade && !carregar()) return;
    LoteDaContabilizacao lote;
    lote.lancamento = barra.widget<CampoDataCompleta>("datalancamento")->date();
    lote.nomedolote = o.text("nomedolote");
    // carregar sets this month, which is why the batch is filled after it and not before.
    lote.mes = meseanodorelatorio;
    lote.competenciaatual = v.competenciaatual;
    lote.empresamatriz = v.empresamatriz;
    lote.raizcnpj = v.raizcnpj;
    lote.numerobasecgc = numerobasecgc;
    lote.codigoplanocontas = v.codigoplanocontas;
    lote.codigoplanocentros = v.codigoplanocentros;
    lote.empresahistorico = v.empresahistorico;
    std::optional<Refusal> recusa;
    if (!lernobanco(dm->zco, unidade, this, [&] {
            // The check receives whether there are entries to post, so an empty or unloaded list
            // can be refused there together with the missing integration.
            recusa = conferirantesdacontabilizacao(dm->zco, v.usacontabilidade, carregado && !lancamentos.isEmpty(),
                                                   lote);
        }))
        return;
    if (recusa) {
        mostrarrecusas({*recusa});
        return;
    }
    if (!confirmar(titulo(), "Confirma Contabilizar o Mês? (IMPRIMA ANTES DA EXPORTAÇÃO)")) return;
    std::optional<QString> fechada;
    // The period is checked after the confirmation, immediately before the posting; a text in
    // fechada is the reason to stop.
    if (!lernobanco(dm->zco, unidade, this, [&] { fechada = conferircompetencia(dm->zco, lote); })) return;
    if (fechada) {
        mensagem(titulo(), *fechada);
        return;
    }
    ResultadoDaContabilizacao r;
    try {
        // The leading "::" picks the free function; without it the name would mean this method,
        // which takes no arguments.
        r = ::contabilizardireto(dm->zco, lote, lancamentos);
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, this);
        grade->setFocus();
        return;
    }
    // The listing is built from the lines the posting returned, not from the grid's entries.
    if (mostrarlistagem)
        mostrarlistagem(listagemdacontabilizacao(v.nomeempresa, QDate::currentDate(), lote.nomedolote, r.linhas));
    grade->setFocus();
}

void Tfarqcont::imprimirconferencia() {
    if (!carregar()) return;
    const ValoresAtuais& v = atual();
    QList<CentroDaListagem> centros;
    if (!lernobanco(dm->zco, unidade, this, [&] {
            centros = centrosdalistagem(dm->zco, v.planocentro, configuracao.lconiv.value_or(0) + 1);
        }))
        return;
    auto layout = Tffrtctb(lancamentos, centros, configuracao.lcotip == 1,
                           nomedomes(meseanodorelatorio).trimmed() + "/" + QString::number(meseanodorelatorio.year()),
                           &dm->zco);
    previewReport(*layout, this);
    // The read ends after the preview has returned, because the report was given the connection
    // and may use it while it is shown.
    dm->zco.endRead();
    if (!lancamentos.isEmpty()) grade->setCurrentCell(0, 0);
}

// Links the loading and the date rules to the focus, and hands every event on to the base class,
// so the widgets still get their normal handling.
bool Tfarqcont::eventFilter(QObject* objeto, QEvent* evento) {
    QWidget* data = barra.widget("datalancamento");
    if (evento->type() == QEvent::FocusIn) {
        // The result is not needed here: after a refusal or an error the grid stays empty, and the
        // commands call carregar again themselves.
        if (objeto == grade)
            carregar();
        else if (objeto == data && mesescolhido().isValid())
            barra.widget<CampoDataCompleta>("datalancamento")->setDate(ultimodiadomes(mesescolhido()));
    } else if (evento->type() == QEvent::FocusOut && objeto == data) {
        const QDate d = barra.widget<CampoDataCompleta>("datalancamento")->date();
        // Compared with the first day of the month alone: for 03/2024 the date 29/02/2024 is
        // refused, while 01/04/2024 passes. Giving the focus back runs the branch above, which
        // puts in the month's last day again.
        if (d.isValid() && mesescolhido().isValid() && d < mesescolhido()) {
            mensagem(titulo(), "Data do Lançamento Fora da Competência");
            data->setFocus();
        }
    }
    return ModalForm::eventFilter(objeto, evento);
}

void registrarmoduloscontabeis() {
    // The establishments that share one layout keep it under code 0, which the menu's layout check reads.
    definirLeiauteContabilUnico([] {
        // The read is ended on both paths, so the check leaves no read open on the shared
        // connection. When the database fails the answer is false, the layout counting as not
        // shared.
        try {
            const bool unico = formacontabil(dm->zco, atual().empresaatual) == FormaContabil::LeiauteCompartilhado;
            dm->zco.endRead();
            return unico;
        } catch (const DatabaseError&) {
            dm->zco.endRead();
            return false;
        }
    });
    // The lambdas read the global form pointers when the menu item is opened, so the forms need
    // not exist at registration.
    registrarModulo("arquivocontabil", [] { abrirmodulo(farqcont, fprincip); }, Guarda::Acesso);
    registrarModulo("layoutcontabil", [] { abrirmodulo(fexpcont, fprincip); }, Guarda::Acesso);
    registrarModulo("integracaoge", [] { abrirmodulo(fexpge, fprincip); }, Guarda::Acesso);
}
