/*
 * Runs the payslip window: the user sets options, entering a grid reads them and opens the centre,
 * worker and item lists, and a command then prints or writes a file from those lists. Going back
 * to an option field closes the lists, so the next entry reads the options afresh. Print, text and
 * XML commands all pass through entrarnasgrades before they gather the payslips. Printing then
 * branches to the dot-matrix pages, a receipt layout or a numbered model's layout. The payslip
 * month is also kept in a global for the message dialog.
 */
#include "reports/payslips/payslip_form.h"

#include "frame/app/main_data_module.h"
#include "frame/app/module_access.h"
#include "frame/core/current_values.h"
#include "frame/core/file_output.h"
#include "frame/core/ini_file.h"
#include "frame/data/data_grid.h"
#include "frame/data/database_errors.h"
#include "frame/fields/entry_fields.h"
#include "frame/find/dataset_locate.h"
#include "frame/forms/date_prompt.h"
#include "frame/forms/form_commands.h"
#include "frame/pickers/establishment_picker.h"
#include "frame/report/report_preview.h"
#include "frame/routines/date_routines.h"
#include "frame/routines/window_routines.h"
#include "frame/services/messages.h"
#include "frame/services/wait_window.h"
#include "reports/payroll/centre_list_forms.h"
#include "reports/payslips/payslip_dot_matrix.h"
#include "reports/payslips/payslip_layouts.h"
#include "reports/payslips/payslip_message_dialog.h"
#include "reports/payslips/payslip_receipts.h"
#include "reports/payslips/payslip_text_file.h"
#include "reports/payslips/payslip_xml_file.h"

#include <QAction>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QVBoxLayout>

Tfrelrec* frelrec = nullptr;
// Set when the window first shows, when a grid is entered and before the message dialog opens; the
// destructor makes it null again.
QDate mesdorecibo;

namespace {
// The name handed to the error windows opened from here.
const char* const unidade = "urelrec";
}

// The data module must exist before this window, since the payslip data take their connection from
// it in the initializer list. The body builds the options first, then the grids, then the commands
// that hang on the centres grid.
Tfrelrec::Tfrelrec(QWidget* parent)
    : ModalForm("frelrec", "  RECIBOS DE PAGAMENTO", parent), pastaopcoes(programFolder()), barra(this),
      recibos(dm->zco) {
    setGlobal(frelrec);
    // Held as a replaceable function, so the folder can come from elsewhere than the dialog. Qt's
    // dialog returns a null string when cancelled, which gerararquivoxml treats as giving up.
    escolherpasta = [this](const QString& proposta) {
        return QFileDialog::getExistingDirectory(this, "Informe o Local Para Salvar o Arquivo", proposta);
    };
    auto* opcoesl = new QGridLayout;
    const QStringList naosim = {"NÃO IMPRIMIR", "IMPRIMIR"};
    const auto funcionarios = [](const OptionValues& o) { return o.index("selecao") == 0; };
    // Selections 4 and 5, AUTONOMOS and TRANSPORTADOR, have neither a calculation nor a model to
    // choose.
    const auto comcalculo = [](const OptionValues& o) {
        const int s = o.index("selecao");
        return s != 4 && s != 5;
    };
    // The keys given here are the ones used to fetch the widgets, to read the values in opcoes and
    // to refill the lists, so a renamed key must change in all those places. The level list starts
    // empty and is filled by preencherniveis once the establishment is known.
    barra.build(opcoesl,
                {monthOption("mesinformado", "Mês e Ano").notKept(),
                 listOption("selecao", "Seleção",
                            {"FUNCIONÁRIOS", "DIRETORES", "DOMÉSTICOS", "AVULSOS", "AUTONOMOS", "TRANSPORTADOR",
                             "ESTAGIÁRIOS", "PROFESSORES", "SERV. PÚBLICOS", "TODOS"}),
                 listOption("calculo", "Cálculo", calculosdaselecao(0)).onlyWhen(comcalculo),
                 listOption("nivel", "Nível", {}),
                 yesNoOption("emdesligamento", "Func. Desligamento", 0, naosim)
                     .onlyWhen([](const OptionValues& o) { return o.index("calculo") == 0; }),
                 yesNoOption("liquidozerado", "Func. Líquido Zerado", 0, naosim),
                 yesNoOption("cpf_rge", "Cpf/Rg", 1, naosim),
                 yesNoOption("centrofuncionario", "C. Custos Func.", 1, naosim).onlyWhen(funcionarios, 1),
                 listOption("modelo", "Modelo", modelosdaselecao(0)).onlyWhen(comcalculo),
                 yesNoOption("descricaocentro", "C. Custos da Verba", 0, naosim).onlyWhen(funcionarios, 0),
                 listOption("visualizacao", "Visualização", {"SELEÇÃO RÁPIDA", "COM DADOS EXISTENTES"}, 1).notKept(),
                 listOption("pagina", "Página", paginasdomodelo(0))
                     .onlyWhen([](const OptionValues& o) { return modelocompagina(o.index("modelo")); })},
                6);
    // eventFilter depends on the focus events of the option fields to know when to close the
    // lists.
    barra.filterEvents(this);
    mesinformado = barra.widget<CampoMes>("mesinformado");
    selecao = barra.widget<TQzComboBox>("selecao");
    calculo = barra.widget<TQzComboBox>("calculo");
    nivel = barra.widget<TQzComboBox>("nivel");
    emdesligamento = barra.widget<TQzComboBox>("emdesligamento");
    liquidozerado = barra.widget<TQzComboBox>("liquidozerado");
    cpf_rge = barra.widget<TQzComboBox>("cpf_rge");
    centrofuncionario = barra.widget<TQzComboBox>("centrofuncionario");
    modelo = barra.widget<TQzComboBox>("modelo");
    descricaocentro = barra.widget<TQzComboBox>("descricaocentro");
    visualizacao = barra.widget<TQzComboBox>("visualizacao");
    pagina = barra.widget<TQzComboBox>("pagina");
    // Two options have lists that depend on them: the selection decides the calculations and
    // models, and the model decides the pages.
    connect(&barra, &OptionForm::changed, this, [this](const QString& chave) {
        if (chave == "selecao")
            selecaomudou();
        else if (chave == "modelo")
            modelomudou();
    });

    auto* l = new QVBoxLayout(this);
    l->addLayout(opcoesl);
    const GradesDosCentros grades =
        montargradesdoscentros(this, l, recibos.centro, recibos.funcionarios, recibos.cmensal, 240);
    RxDBGrid1 = grades.centros;
    RxDBGrid3 = grades.funcionarios;
    RxDBGrid2 = grades.itens;
    const auto comando = [&](const char* nome, const QString& legenda, const QKeySequence& tecla) {
        return comandodajanela(grades.centros, grades.menu, nome, legenda, tecla);
    };
    mensagemrecibo = comando("mensagemrecibo", "ATUALIZAR MENSAGEM DO RECIBO", Qt::Key_F2);
    localizar = comando("localizar", "LOCALIZAR ", Qt::ALT | Qt::Key_L);
    bancomatricula = comando("bancomatricula", "ORDENAR POR BANCO+MATRICULA", Qt::Key_F3);
    bancomaisnome = comando("bancomaisnome", "ORDENAR POR BANCO+NOME FUNCIONÁRIO", Qt::Key_F4);
    selecionarempresa = comandooutraempresa(RxDBGrid1, grades.menu, [this] { empresamudou(); });
    imprimircentro = comando("imprimircentro", "IMPRIMIR CENTRO SELECIONADO", Qt::CTRL | Qt::Key_F10);
    imprimirfuncionario = comando("imprimirfuncionario", "IMPRIMIR FUNCIONÁRIO SELECIONADO", Qt::ALT | Qt::Key_F10);
    imprimir = comando("imprimir", "IMPRIMIR TODOS", Qt::Key_F10);
    connect(mensagemrecibo, &QAction::triggered, this, &Tfrelrec::abrirmensagem);
    // The focus decides what is searched: the workers when their grid has it and is open,
    // otherwise the centres.
    connect(localizar, &QAction::triggered, this, [this] {
        if (RxDBGrid3->hasFocus() && recibos.funcionarios.isOpen())
            localizarregistro(this, recibos.funcionarios, {"funnom", "funmat"});
        else if (recibos.centro.isOpen())
            localizarregistro(this, recibos.centro, {"pccnom", "pccnom"});
    });
    // Sorts by bank first and leaves the second column to order workers of the same bank: F3
    // passes the registration, F4 the name. With the worker list closed it does nothing.
    const auto ordenar = [this](const QString& depois) {
        if (!recibos.funcionarios.isOpen()) return;
        recibos.funcionarios.sortBy(recibos.funcionarios.columnIndex("funnbc"), Qt::AscendingOrder, depois);
    };
    connect(bancomatricula, &QAction::triggered, this, [ordenar] { ordenar("funmat"); });
    connect(bancomaisnome, &QAction::triggered, this, [ordenar] { ordenar("funnom"); });
    // The numbers are the scopes montarrecibos receives: 0 for everyone, 1 for the selected
    // centre, 2 for the selected worker.
    connect(imprimir, &QAction::triggered, this, [this] { imprimirrecibos(0); });
    connect(imprimircentro, &QAction::triggered, this, [this] { imprimirrecibos(1); });
    connect(imprimirfuncionario, &QAction::triggered, this, [this] { imprimirrecibos(2); });
    setEsc([this] { voltar(); });
    closeOnDone(recibos.centro);
    // Comes after the commands are created, because it also enables or disables the three print
    // actions for the starting model.
    modelomudou();
    resize(1040, 640);
}

Tfrelrec::~Tfrelrec() { mesdorecibo = QDate(); }

// The model list must be refilled before modelomudou runs, as that reads the model now current to
// choose the pages and the state of the print commands.
void Tfrelrec::selecaomudou() {
    const int s = selecao->currentIndex();
    barra.setItems("calculo", calculosdaselecao(s), 0);
    barra.setItems("modelo", modelosdaselecao(s), modelopadrao(s));
    modelomudou();
}

// Disables printing for a pair of selection and model that is not available; imprimirrecibos makes
// the same test again before doing anything.
void Tfrelrec::modelomudou() {
    barra.setItems("pagina", paginasdomodelo(modelo->currentIndex()), 0);
    const bool disponivel = modelodisponivel(selecao->currentIndex(), modelo->currentIndex());
    // The null test allows a call before the constructor has created the actions.
    for (QAction* a : {imprimir, imprimircentro, imprimirfuncionario})
        if (a) a->setEnabled(disponivel);
}

// Takes a snapshot of the option fields. Calculation, level and page are raised to at least 0, so
// an index of -1 from a list with nothing chosen becomes the first entry; the others pass through
// unchanged.
OpcoesDoRecibo Tfrelrec::opcoes() const {
    const OptionValues v = barra.values();
    OpcoesDoRecibo o;
    o.selecao = v.index("selecao");
    o.calculo = std::max(0, v.index("calculo"));
    o.nivel = std::max(0, v.index("nivel"));
    o.emdesligamento = v.index("emdesligamento");
    o.liquidozerado = v.index("liquidozerado");
    o.cpf_rge = v.index("cpf_rge");
    o.centrofuncionario = v.index("centrofuncionario");
    o.modelo = v.index("modelo");
    o.descricaocentro = v.index("descricaocentro");
    o.visualizacao = v.index("visualizacao");
    o.pagina = std::max(0, v.index("pagina"));
    return o;
}

void Tfrelrec::preencherniveis() {
    // The current establishment must be taken first, because the levels are then read for it. The
    // leading :: below calls the free function; without it the name would mean this method.
    tomarempresaatual(recibos);
    ::preencherniveis(
        barra, [this] { return recibos.niveis(); }, unidade, this);
}

// The month comes from the current period and not from the option file, since its field is marked
// as not kept. The levels are filled before the options load, because a kept level can be selected
// only in a list that already has entries.
void Tfrelrec::primeiraExibicao() {
    recibos.mes = primeirodiadomes(atual().competenciaatual);
    mesdorecibo = recibos.mes;
    mesinformado->setDate(recibos.mes);
    preencherniveis();
    const QString login = atual().loginusuario;
    barra.save(login, 0, pastaopcoes);
    barra.load(login, pastaopcoes);
    mesinformado->setFocus();
}

// Qt sends accept and reject through here, so either way of closing saves the options and closes
// the lists before the window goes.
void Tfrelrec::done(int resultado) {
    barra.save(atual().loginusuario, 1, pastaopcoes);
    recibos.fechar();
    ModalForm::done(resultado);
}

// The gate before the grids, printing and the files: refused options stop it, then the month is
// taken from its field.
bool Tfrelrec::entrarnasgrades() {
    if (!mostrarrecusas(barra.check())) return false;
    recibos.mes = primeirodiadomes(mesinformado->date());
    mesdorecibo = recibos.mes;
    recibos.imprimindorelatorio = false;
    // With the lists open the options are not read again. That holds because focus on an option
    // field closes them: after a change of level, the next entry finds them closed, reads the new
    // level and lists again.
    if (recibos.centro.isOpen()) return true;
    recibos.opcoes = opcoes();
    return abrircentrosdaempresa(recibos, unidade, this);
}

// Acts on the focus and then passes the event on, so the field still receives it. Looking the
// object up by its own name and comparing the result tells an option field from other widgets.
bool Tfrelrec::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::FocusIn) {
        if (objeto == RxDBGrid1 || objeto == RxDBGrid3 || objeto == RxDBGrid2)
            entrarnasgrades();
        else if (barra.widget(objeto->objectName()) == objeto)
            recibos.fechar();
    }
    return ModalForm::eventFilter(objeto, evento);
}

// F5 works with any modifier, while F6 needs Ctrl and nothing else; both return before the base
// class sees the key.
void Tfrelrec::keyPressEvent(QKeyEvent* evento) {
    if (evento->key() == Qt::Key_F5) {
        gerararquivotexto();
        return;
    }
    if (evento->key() == Qt::Key_F6 && evento->modifiers() == Qt::ControlModifier) {
        gerararquivoxml();
        return;
    }
    ModalForm::keyPressEvent(evento);
}

void Tfrelrec::gerararquivotexto() {
    if (!entrarnasgrades()) return;
    const QString nome =
        nomedoarquivodorecibo(recibos.opcoes.calculo, recibos.opcoes.selecao, atual().empresaatual, recibos.mes);
    // The payslips are gathered inside the function passed on, so reading happens when
    // gravararquivonapasta calls it. Scope 0 takes every listed worker, whatever row is selected.
    gravararquivonapasta(
        nome,
        [&] {
            const EmpresaDoRecibo empresa = lerempresadorecibo(dm->zco, atual().empresaatual);
            return linhasdoarquivodorecibo(empresa, recibos.mes, montarrecibos(recibos, 0));
        },
        unidade, this, true);
}

void Tfrelrec::gerararquivoxml() {
    if (!entrarnasgrades()) return;
    const int empresa = atual().empresaatual;
    QString proposta;
    // This first read serves just the proposed folder. It is ended before the dialog opens, so it
    // does not stay open while the user chooses.
    try {
        proposta = pastadoxmldorecibo(programFolder(), lerempresadorecibo(dm->zco, empresa).empnom, recibos.mes);
        dm->zco.endRead();
    } catch (const DatabaseError& e) {
        dm->zco.endRead();
        mostrarerro(e.message(), unidade, this);
        return;
    }
    // The folder is created before the dialog so that it can be proposed, and it remains if the
    // user cancels. If it can't be created, the program's folder is proposed instead.
    if (!QDir().mkpath(proposta)) proposta = programFolder();
    QString pasta = escolherpasta(proposta);
    if (pasta.isEmpty()) {
        RxDBGrid1->setFocus();
        return;
    }
    // The name is appended directly to the folder, so a separator is needed; a root such as "C:/"
    // already ends with one.
    if (!pasta.endsWith('/')) pasta += '/';
    const QString nome = nomedoxmldorecibo(recibos.opcoes.calculo, recibos.opcoes.selecao, recibos.mes);
    if (!fsplash) new Tfsplash;
    mensagemdeespera("AGUARDE ALGUNS INSTANTES, GERANDO ARQUIVO.");
    // Failures are kept here and shown after the wait window has closed, so the error window does
    // not compete with it.
    QString erro;
    try {
        const EmpresaDoRecibo dados = lerempresadorecibo(dm->zco, empresa);
        const QByteArray xml = xmldorecibo(dados, recibos.mes, montarrecibos(recibos, 0));
        dm->zco.endRead();
        // The read has ended by now, so a failure in writing has no read left to end.
        writeFileAtomically(pasta + nome, xml);
    } catch (const DatabaseError& e) {
        dm->zco.endRead();
        erro = e.message();
    } catch (const FileOutputError& e) {
        erro = e.message();
    } catch (const std::runtime_error& e) {
        erro = QString::fromUtf8(e.what());
    }
    fecharespera();
    if (!erro.isEmpty()) {
        mostrarerro(erro, unidade, this);
        RxDBGrid3->setFocus();
        return;
    }
    mensagem(atual().titulosistema, pasta + nome + " Foi Gerado Com Sucesso!");
}

// Esc closes the window only when voltarnasgrades says so; otherwise that function has dealt with
// the key.
void Tfrelrec::voltar() {
    if (voltarnasgrades(focusWidget(), mesinformado, {RxDBGrid1, RxDBGrid3, RxDBGrid2})) reject();
}

void Tfrelrec::abrirmensagem() {
    // If the month field does not hold a valid date, the last month used by the lists takes its
    // place.
    mesdorecibo = primeirodiadomes(mesinformado->date().isValid() ? mesinformado->date() : recibos.mes);
    abrirmodulo(fmensrec, this);
}

// The lists are closed first, as they belong to the previous establishment; the next grid entry
// opens them for the new one.
void Tfrelrec::empresamudou() {
    recibos.fechar();
    preencherniveis();
    mesinformado->setFocus();
}

// Null means there is nothing to preview from here. Models 1 and 8 fall there too, since
// imprimirrecibos sends them to the dot-matrix pages before it gets this far.
std::unique_ptr<ReportLayout> Tfrelrec::layoutdomodelo(const ContextoDoRecibo& c, QList<ReciboDoTrabalhador> lista) const {
    const int m = c.opcoes.modelo;
    if (!modelodisponivel(c.opcoes.selecao, m)) return nullptr;
    switch (m) {
    // The last argument is true whenever the centre list holds any number of records but one.
    case 0: return std::make_unique<Tffrtlab>(c, std::move(lista), recibos.centro.recordCount() != 1);
    case 2: return std::make_unique<Tffrtrec1>(c, std::move(lista));
    case 3: return std::make_unique<Tffrtrec2>(c, std::move(lista));
    case 4: return std::make_unique<Tffrtla>(c, std::move(lista), modelodalista == 1, datapagamentorecibo);
    case 6: return std::make_unique<Tffrtcrm>(c, std::move(lista));
    case 7: return std::make_unique<Tffrtcrml>(c, std::move(lista));
    case 9: return std::make_unique<Tffrtsvc2>(c, std::move(lista));
    case 10: return std::make_unique<Tffrtetgq>(c, std::move(lista));
    default: return nullptr;
    }
}

// Prompts come first, then the database reads, then the preview. A model known to modeloderecibo
// goes to the receipt layout even when its index equals that of a numbered model, because the
// branches test for that result.
void Tfrelrec::imprimirrecibos(int abrangencia) {
    if (!modelodisponivel(selecao->currentIndex(), modelo->currentIndex())) return;
    if (!entrarnasgrades()) return;
    abrangenciaimpressao = abrangencia;
    // Cleared on each run, so a list model chosen in an earlier print does not carry over when
    // this one asks nothing.
    modelodalista = 0;
    if (pedeopcoesdorecibo(selecao->currentIndex(), modelo->currentIndex(), modelo->currentText())) {
        Tfopcrpa opcoesdorecibo(textosdorecibo, this);
        opcoesdorecibo.setWindowTitle("   RECIBO DE PAGAMENTO");
        const int s = selecao->currentIndex();
        opcoesdorecibo.setOpcaomodeloEnabled(s != 4 && s != 5);
        const int resultado = opcoesdorecibo.exec();
        // The date is taken before the result is tested, so a cancelled dialog also replaces the
        // stored date; no date becomes a null one.
        datapagamentorecibo = opcoesdorecibo.data().value_or(QDate());
        if (resultado != 1) {
            RxDBGrid3->setFocus();
            return;
        }
        if (s != 4 && s != 5) modelodalista = opcoesdorecibo.opcaomodelo();
    }
    // The model goes in as text because its list changes with the selection. An empty result means
    // one of the numbered models.
    const std::optional<ModeloDeRecibo> recibo =
        modeloderecibo(selecao->currentIndex(), calculo->currentIndex(), modelo->currentText());
    if (recibo == ModeloDeRecibo::ProLabore) {
        Tfdatainf data(this);
        data.setWindowTitle("   DATA PAGAMENTO PRÓ-LABORE");
        data.proporData(QDate::currentDate());
        data.opcaocorrespondencia->setVisible(true);
        data.opcaocorrespondencia->setChecked(correspondencia);
        // Leaving this prompt does not stop the print: the date is still taken, and the check box
        // keeps its previous value.
        const bool prosseguiu = data.exec() == QDialog::Accepted;
        datapagamentorecibo = data.data().value_or(QDate());
        if (prosseguiu) correspondencia = data.opcaocorrespondencia->isChecked();
    }
    try {
        ContextoDoRecibo c;
        c.opcoes = recibos.opcoes;
        c.mes = recibos.mes;
        c.mensagem = lermensagemdorecibo(dm->zco, recibos.mes);
        c.titulo = titulodorecibo(c.opcoes.calculo);
        c.empresa = lerempresadorecibo(dm->zco, atual().empresaatual);
        // Set for models 2 and 3 alone, and never for a receipt.
        const bool duplo = !recibo && (c.opcoes.modelo == 2 || c.opcoes.modelo == 3);
        QList<ReciboDoTrabalhador> lista = montarrecibos(recibos, abrangencia, duplo);
        // Ends the read before a preview opens, as that may stay on screen for long.
        dm->zco.endRead();
        if (!recibo && (c.opcoes.modelo == 1 || c.opcoes.modelo == 8)) {
            PaginasDoRecibo paginas =
                c.opcoes.modelo == 1 ? recibomatricialrapido(c, lista) : recibomatricialcaixa(c, lista);
            // One message covers any number of refused texts, and the preview still opens with the
            // rest.
            if (paginas.recusados > 0) mensagem(atual().titulosistema, textoforadapagina);
            ReportPreview preview(std::move(paginas.documento), this);
            preview.exec();
        } else if (recibo) {
            DadosDosRecibos dados;
            dados.textos = textosdorecibo;
            dados.datapagamento = datapagamentorecibo;
            dados.mesdigitado = mesinformado->text();
            dados.correspondencia = correspondencia;
            // The self-employed receipt reads its entries by the chosen selection, 4 or 5 for
            // instance; the other receipts use 3.
            const int tabela = *recibo == ModeloDeRecibo::Autonomo ? c.opcoes.selecao : 3;
            // Entries are read per worker and keyed by the worker's code, for the layout to find
            // them. The pro-labore receipt has none read.
            if (*recibo != ModeloDeRecibo::ProLabore)
                for (const ReciboDoTrabalhador& t : std::as_const(lista))
                    dados.entradas[t.dmecod] = lerentradasdorecibo(dm->zco, tabela, atual().empresaatual, c.mes, t.dmecod);
            if (*recibo == ModeloDeRecibo::Avulso2)
                dados.nomeservico = nomedoitemdocatalogo(dm->zco, atual().empregadoratual, 28);
            // The receipt branch reads again after the earlier end of read, so it needs its own
            // before the preview.
            dm->zco.endRead();
            LayoutDeRecibo layout(c, std::move(lista), *recibo, std::move(dados));
            previewReport(layout, this);
        } else if (std::unique_ptr<ReportLayout> layout = layoutdomodelo(c, std::move(lista))) {
            previewReport(*layout, this);
        }
    } catch (const DatabaseError& e) {
        dm->zco.endRead();
        mostrarerro(e.message(), unidade, this);
    }
    // Reached after a preview, after an error and when no layout was built, so the keyboard
    // returns to the workers grid in each case.
    RxDBGrid3->setFocus();
}
