/*
 * Modal workbench that prepares one month's SEFIP data and writes the export files. Three linked
 * lists drive it: moving in the companies list loads that company's options and its recolhimento
 * codes, the chosen code opens the r20 rows, and the current r20 row opens its r30 workers. Nearly
 * every query and write is keyed by emp_cod, competenciainformada, the folha index and fpa(), so
 * these must be current before a dataset opens. Flags set in the lists decide which companies the
 * batch commands take. The gerando and emp_anterior members keep signals from causing repeated
 * reloads.
 */
#include "files/statutory/sefip/monthly_sefip_form.h"

#include "files/statutory/statutory_grids.h"
#include "files/statutory/competence_prompt.h"
#include "files/statutory/responsible_form.h"
#include "files/statutory/sefip/monthly_records.h"
#include "files/statutory/sefip/sefip_file_form.h"
#include "files/statutory/sefip/fap_and_retained.h"
#include "files/statutory/retained_value_prompt.h"
#include "frame/core/file_output.h"
#include "frame/records/record_writer.h"
#include "frame/fields/typed_fields.h"
#include "files/statutory/responsible.h"
#include "frame/core/ini_file.h"
#include "frame/app/main_data_module.h"
#include "frame/app/module_access.h"
#include "frame/core/current_values.h"
#include "frame/data/data_grid.h"
#include "frame/data/database_errors.h"
#include "frame/data/write_transaction.h"
#include "frame/fields/entry_fields.h"
#include "frame/find/dataset_locate.h"
#include "frame/forms/form_commands.h"
#include "frame/routines/text_routines.h"
#include "frame/services/messages.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>
#include <QVBoxLayout>

Tfsefip* fsefip = nullptr;

namespace {
// Name handed to the error dialogs and to lernobanco, so a database failure is reported under this
// unit.
const QString unidade = "usefip";
const QString legenda = "  ARQUIVO VALIDAÇÃO DO RECOLHIMENTO DE FGTS/INSS (SEFIP VERSÃO 8.40)";
// The position matters: index 1, "EM ATRASO", is what enables the matching date field, and the
// index itself is stored in fgtspfg and fgtspgp.
const QStringList prazos{"NO PRAZO", "EM ATRASO"};

// Anything other than zero reads as "SIM", so a stored 2 would look the same as a 1. In the
// companies list that case does not arise, because its query leaves out sefip = 2.
QString simounao(const Field& f) {
    return f.asInteger() == 0 ? "NÃO" : "SIM";
}

// Runs a write of the workbench; a failure is shown with the unit's name and changes nothing.
bool escrever(QWidget* form, const std::function<void()>& escrita) {
    try {
        escrita();
        return true;
    } catch (const DatabaseError& e) {
        // The read is ended before the message opens, so it is not held while the user reads. Only
        // DatabaseError is handled here; any other exception passes on to the caller.
        dm->zco.endRead();
        mostrarerro(e.message(), unidade, form);
        return false;
    }
}
} // namespace

// Builds the whole screen and wires it, but opens no dataset. The four datasets share the dm->zco
// connection; the month is fixed in primeiraExibicao and the companies are read on the first entry
// into RxDBGrid1.
Tfsefip::Tfsefip(QWidget* parent)
    : ModalForm("fsefip", legenda, parent), opcoes(this), ocultos(this), empresas(dm->zco), guiafgts(dm->zco),
      r20(dm->zco), r30(dm->zco) {
    setGlobal(fsefip);
    auto* campos = new QGridLayout;
    // The keys given here are the names used everywhere else to fetch widgets and values. Renaming
    // one means changing the widget lookups below, parametros(), carregarempresa() and any
    // setItems call that uses it.
    opcoes.build(campos,
                 {monthOption("mesinformado", "Mês e Ano"),
                  listOption("folha", "Folha de Pagamento", textosdafolha()), listOption("vfpas", "Fpas", {}),
                  listOption("modalidaderec", "Modalidade do Recolhimento",
                             {"0 - RECOLHIMENTO FGTS / DECLARAÇÃO A PREVIDENCIA",
                              "1 - DECLARAÇÃO FGTS / DECLARAÇÃO A PREVIDENCIA",
                              "9 - CONF. INFORM. ANT. - REC./DEC. FGTS E DEC. PREVID."}),
                  listOption("pagamento", "Fgts Pagamento", prazos), dateOption("datapagamento", ""),
                  yesNoOption("respglobal", "Resp. Global", 0),
                  listOption("pagamentogps", "Gps Pagamento", prazos), dateOption("datapagamentogps", ""),
                  amountOption("prodruralfisica", "Comerc. Prod. Rural P.Física"),
                  amountOption("prodruraljuridica", "Comerc.   Prod. Rural P.Juridica"),
                  amountOption("cooperativas", "Valor Pago Coop.Trabalho"),
                  listOption("codigosgerados", "Códigos Gerados", {}),
                  listOption("complementares", "Complementares", {"NÃO INSERIR", "INSERIR"}, 1)},
                 7);
    // These options are hidden but still live: carregarempresa fills them from the fgts row and
    // parametros() reads them back, so salvarparametros writes the stored amounts again instead of
    // losing them.
    auto* escondidos = new QWidget(this);
    auto* camposocultos = new QGridLayout(escondidos);
    ocultos.build(camposocultos,
                  {amountOption("evento", "Receita Evento Desp."), amountOption("compensacao", "Compensação"),
                   textOption("compensacaoinicio", "Mes/Ano Inicial", 7),
                   textOption("compensacaofinal", "Mês/Ano Final", 7), amountOption("retencoes", "Retenções"),
                   yesNoOption("alteraend", "Altera Endereço", 0),
                   yesNoOption("alterarcnae", "Alterar Cnae", 0),
                   listOption("origemevento", "Origem", {"EVENTOS", "PATROCÍNIO", "EVENTO E PATROCÍNIO"})});
    escondidos->hide();
    mesinformado = opcoes.widget<CampoMes>("mesinformado");
    folha = opcoes.widget<TQzComboBox>("folha");
    vfpas = opcoes.widget<TQzComboBox>("vfpas");
    modalidaderec = opcoes.widget<TQzComboBox>("modalidaderec");
    pagamento = opcoes.widget<TQzComboBox>("pagamento");
    pagamentogps = opcoes.widget<TQzComboBox>("pagamentogps");
    codigosgerados = opcoes.widget<TQzComboBox>("codigosgerados");
    complementares = opcoes.widget<TQzComboBox>("complementares");
    datapagamento = opcoes.widget<CampoDataCompleta>("datapagamento");
    datapagamentogps = opcoes.widget<CampoDataCompleta>("datapagamentogps");
    // The month is display only; primeiraExibicao sets it. Both payment dates start disabled
    // because the first choice of each list is "NO PRAZO".
    mesinformado->setEnabled(false);
    datapagamento->setEnabled(false);
    datapagamentogps->setEnabled(false);
    connect(pagamento, &QComboBox::currentIndexChanged, this,
            [this](int i) { datapagamento->setEnabled(i == 1); });
    connect(pagamentogps, &QComboBox::currentIndexChanged, this,
            [this](int i) { datapagamentogps->setEnabled(i == 1); });
    // Refilling the list in abrirguia also fires this signal. The gerando test ignores that case,
    // since abrirguia positions guiafgts and opens the r20 rows itself once the refill is
    // finished.
    connect(codigosgerados, &QComboBox::currentIndexChanged, this, [this] {
        if (!gerando && guiafgts.isOpen()) {
            // guiafgts has to move before abrirtomadores runs, because codigo() takes the code
            // from its current row and not from the combo text.
            guiafgts.locate("codigo", {codigosgerados->currentText().toInt()});
            abrirtomadores();
        }
    });

    RxDBGrid1 =
        novagrade(this, "RxDBGrid1", &empresas,
                  {{"EMPNOM", "Empresas", 320}, {"EMPCGM", "Cnpj/Cpf/Cei", 140}, {"SEFIP", "Opc", 40}});
    RxDBGrid2 =
        novagrade(this, "RxDBGrid2", &r20,
                  {{"R20PCC", "", 50}, {"R20054", "C. Custos / Tomador", 300}, {"R20SON", "Opc", 40}});
    RxDBGrid3 = novagrade(this, "RxDBGrid3", &r30, {{"R30054", "Funcionários", 320}, {"R30SON", "Opc", 40}});
    empresas.setDisplayText("sefip", simounao);
    r20.setDisplayText("r20son", simounao);
    r30.setDisplayText("r30son", simounao);
    RxDBGrid3->setItemDelegate(
        new RowStyleDelegate(RxDBGrid3, [](const Dataset& d, int linha, QStyleOptionViewItem& o) {
            pintarsempis(d, linha, o, "r30033");
        }));
    barra = new QStatusBar(this);
    painel0 = new QLabel(barra);
    painel1 = new QLabel(barra);
    barra->addWidget(painel0, 1);
    barra->addWidget(painel1, 1);

    auto* l = new QVBoxLayout(this);
    l->addWidget(RxDBGrid1, 1);
    l->addLayout(campos);
    auto* baixo = new QHBoxLayout;
    baixo->addWidget(RxDBGrid2, 1);
    baixo->addWidget(RxDBGrid3, 1);
    l->addLayout(baixo, 1);
    l->addWidget(escondidos);
    l->addWidget(barra);

    QMenu* menuempresas = menudagrade(RxDBGrid1);
    QMenu* menutomadores = menudagrade(RxDBGrid2);
    QMenu* menutrabalhadores = menudagrade(RxDBGrid3);
    // The helper captures locals by reference, which is fine as it runs only inside the
    // constructor. The functions passed to it are kept by the connection and run later, so they
    // may capture this but no constructor local.
    const auto comando = [&](DataGrid* g, QMenu* m, const char* nome, const QString& texto,
                             const QKeySequence& tecla, std::function<void()> f) {
        QAction* a = comandodagrade(g, m, nome, texto, tecla);
        connect(a, &QAction::triggered, this, std::move(f));
        return a;
    };
    montaroarquivo = comando(RxDBGrid1, menuempresas, "montaroarquivo", "MONTAR ARQUIVO DE EXPORTAÇÃO",
                             Qt::Key_F10, [this] { montaroarquivoClick(); });
    // F3 and F2 share one method: false builds only the company under the cursor, marked or not,
    // while true builds those whose flag is 1.
    comando(RxDBGrid1, menuempresas, "montarempresaselecionada", "MONTAR CÓDIGO DA EMPRESA SELECIONADA",
            Qt::Key_F3, [this] { montarcodigosdaempresaClick(false); });
    comando(RxDBGrid1, menuempresas, "montarcodigosdaempresa", "&MONTAR CÓDIGO (EMPRESAS SELECIONADAS)",
            Qt::Key_F2, [this] { montarcodigosdaempresaClick(true); });
    montarfap = comando(RxDBGrid1, menuempresas, "montarfap", "MONTAR FAP (EMPRESAS SELECIONADAS)",
                        Qt::Key_F4, [this] { montarfapClick(); });
    comando(RxDBGrid1, menuempresas, "empselecionada", "MARCAR OU DESMARCAR EMPRESA", Qt::Key_Delete,
            [this] { empselecionadaClick(); });
    comando(RxDBGrid1, menuempresas, "marcartodas", "MARCAR TODAS AS EMPRESAS", Qt::CTRL | Qt::Key_Insert,
            [this] { marcartodasClick(true); });
    comando(RxDBGrid1, menuempresas, "desmarcartodas", "DESMARCAR TODAS AS EMPRESAS",
            Qt::CTRL | Qt::Key_Delete, [this] { marcartodasClick(false); });
    // F4 is the FAP list's: the responsible takes F5.
    comando(RxDBGrid1, menuempresas, "cadastroresponsavel", "CADASTRO DO RESPONSÁVEL", Qt::Key_F5,
            [this] { cadastroresponsavelClick(); });
    comando(RxDBGrid1, menuempresas, "trocarfolha", "TROCAR TIPO DE FOLHA DE PAGAMENTO", Qt::ALT | Qt::Key_F2,
            [this] { trocarfolhaClick(); });
    valorretidoempresa = comando(RxDBGrid1, menuempresas, "valorretidoempresa",
                                 "VALOR ANTERIOR RETIDO (DA EMPRESA)", Qt::CTRL | Qt::Key_D,
                                 [this] { valorretidoempresaClick(); });
    comando(RxDBGrid1, menuempresas, "localizarempresa", "LOCALIZAR EMPRESA", Qt::ALT | Qt::Key_L, [this] {
        localizarregistro(this, empresas, {"empnom", "empcgc"});
    });
    // Delete, Ctrl+Insert and Ctrl+Delete are used again here and in the workers' menu, each time
    // attached to a different grid, so the grid passed to comando must match the rows the method
    // changes.
    comando(RxDBGrid2, menutomadores, "centroselecionado", "MARCAR OU DESMARCAR C. CUSTOS", Qt::Key_Delete,
            [this] { centroselecionadoClick(); });
    comando(RxDBGrid2, menutomadores, "marcartodoscentros", "MARCAR TODOS OS CENTROS",
            Qt::CTRL | Qt::Key_Insert, [this] { marcartodososcentrosClick(true); });
    comando(RxDBGrid2, menutomadores, "desmarcartodoscentros", "DESMARCAR TODOS OS CENTROS",
            Qt::CTRL | Qt::Key_Delete, [this] { marcartodososcentrosClick(false); });
    valorretidotomador = comando(RxDBGrid2, menutomadores, "valorretidotomador",
                                 "VALOR ANTERIOR RETIDO (DO TOMADOR)", Qt::CTRL | Qt::Key_D,
                                 [this] { valorretidotomadorClick(); });
    comando(RxDBGrid2, menutomadores, "localizartomador", "LOCALIZAR", Qt::ALT | Qt::Key_L,
            [this] { localizarregistro(this, r20, {"r20054"}); });
    comando(RxDBGrid3, menutrabalhadores, "funselecionado", "MARCAR OU DESMARCAR FUNCIONÁRIO", Qt::Key_Delete,
            [this] { funselecionadoClick(); });
    // The argument is the como code of funmarcarClick: 1 marks, 0 unmarks and 2 unmarks only the
    // workers without PIS.
    comando(RxDBGrid3, menutrabalhadores, "funmarcar", "MARCAR TODOS OS FUNCIONÁRIOS",
            Qt::CTRL | Qt::Key_Insert, [this] { funmarcarClick(1); });
    comando(RxDBGrid3, menutrabalhadores, "fundesmarcar", "DESMARCAR TODOS OS FUNCIONÁRIOS",
            Qt::CTRL | Qt::Key_Delete, [this] { funmarcarClick(0); });
    comando(RxDBGrid3, menutrabalhadores, "funsempis", "DESMARCAR FUNCIONARIOS SEM PIS/PASEP",
            Qt::CTRL | Qt::Key_P, [this] { funmarcarClick(2); });
    comando(RxDBGrid3, menutrabalhadores, "marcarcomplementar",
            "MARCAR FUNCIONÁRIOS COM RESCISÃO COMPLEMENTAR", Qt::CTRL | Qt::Key_A,
            [this] { marcarcomplementarClick(true); });
    comando(RxDBGrid3, menutrabalhadores, "desmarcarcomplementar",
            "DESMARCAR FUNCIONÁRIOS COM RESCISÃO COMPLEMENTAR", Qt::CTRL | Qt::Key_B,
            [this] { marcarcomplementarClick(false); });
    comando(RxDBGrid3, menutrabalhadores, "localizarfuncionario", "LOCALIZAR FUNCIONÁRIO",
            Qt::ALT | Qt::Key_L, [this] { localizarregistro(this, r30, {"r30054"}); });
    // Stays off until abrirtrabalhadores finds a current r20 row whose code is 155.
    valorretidotomador->setEnabled(false);
    // The folder choice and the amount prompt are held as replaceable functions, so the commands
    // do not depend on these dialogs. An empty path means the user cancelled.
    escolherpasta = [this](const QString& proposta) {
        return QFileDialog::getExistingDirectory(this, "Informe o Local Para Salvar o Arquivo", proposta,
                                                 QFileDialog::ShowDirsOnly);
    };
    // Returns nullopt on cancel, which keeps a cancelled prompt distinct from a typed zero.
    pedirvalorretido = [this](Money anterior) -> std::optional<Money> {
        Tfretnfi prompt(this);
        prompt.valoranterior->setValor(anterior);
        if (prompt.exec() != QDialog::Accepted) return std::nullopt;
        return prompt.valoranterior->valor();
    };
    connect(RxDBGrid1, &QAbstractItemView::doubleClicked, this, [this] { empselecionadaClick(); });
    connect(RxDBGrid3, &QAbstractItemView::doubleClicked, this, [this] { funselecionadoClick(); });
    // First link of the chain: a new company row reloads options, codes, r20 and r30. The r20
    // connection that follows reloads only the workers.
    connect(&empresas, &Dataset::currentRowChanged, this, [this] { carregarempresa(); });
    connect(&r20, &Dataset::currentRowChanged, this, [this] { abrirtrabalhadores(); });
    ocultos.widget("compensacao")->installEventFilter(this);

    // Every visible option is watched so that eventFilter can disable the two lower grids while
    // the user is editing options.
    for (const OptionField& o : opcoes.fields())
        opcoes.widget(o.key)->installEventFilter(this);
    empresas.setKeyFields("empcod");
    r20.setKeyFields("r20cgc");
    r30.setKeyFields("r30cod");
    closeOnDone(empresas);
    closeOnDone(guiafgts);
    closeOnDone(r20);
    closeOnDone(r30);
    setHome(RxDBGrid1);
    setEsc([this] { voltar(); });
    resize(1100, 680);
}

Tfsefip::~Tfsefip() = default;

// The code falls back to "000" when the company has no Fpas in the list, so the fgts, guiafgts,
// r20 and r30 keys still receive a value.
QString Tfsefip::fpa() const {
    return vfpas->currentText().isEmpty() ? QString("000") : vfpas->currentText();
}

// Answers from the current guiafgts row, and gives 0 when the dataset is closed or empty. Callers
// use it as the r20 and r30 key, so guiafgts must be positioned on the chosen code first.
int Tfsefip::codigo() const {
    return guiafgts.isOpen() && !guiafgts.isEmpty() ? int(guiafgts.field("codigo").asInteger()) : 0;
}

// Takes a snapshot of the visible and hidden options together. Later edits on the screen do not
// reach the returned value, which lets a batch run work from one fixed set.
ParametrosDoMes Tfsefip::parametros() const {
    const OptionValues v = opcoes.values(), o = ocultos.values();
    ParametrosDoMes p;
    p.esp = folha->currentIndex();
    p.fpa = fpa();
    p.modalidade = modalidaderec->currentIndex();
    p.pagamento = pagamento->currentIndex();
    p.pagamentogps = pagamentogps->currentIndex();
    // The dates are copied whatever the payment choice is, so they are also saved with "NO PRAZO".
    // Whether a payment is late is told by the pagamento and pagamentogps indexes, not by the
    // dates.
    p.datapagamento = datapagamento->date();
    p.datapagamentogps = datapagamentogps->date();
    p.prodruralfisica = v.amount("prodruralfisica");
    p.prodruraljuridica = v.amount("prodruraljuridica");
    p.cooperativas = v.amount("cooperativas");
    p.evento = o.amount("evento");
    p.compensacao = o.amount("compensacao");
    p.compensacaoinicio = o.text("compensacaoinicio");
    p.compensacaofinal = o.text("compensacaofinal");
    p.retencoes = o.amount("retencoes");
    p.alteraend = o.index("alteraend");
    p.alterarcnae = o.index("alterarcnae");
    // A combo with nothing selected reports -1; the lower bound turns that into 0, the "EVENTOS"
    // choice.
    p.origemevento = std::max(0, o.index("origemevento"));
    p.complementares = complementares->currentIndex() == 1;
    return p;
}

// Only composes the path and creates nothing. For March 2024 and code 115 it gives
// arquivos/<company>/2024_03/SEFIP/<folha>/115 under the program folder; the company and folha
// texts pass through nomedearquivo first because they become folder names.
QString Tfsefip::pastaproposta() const {
    const QString nome =
        empresas.isOpen() && !empresas.isEmpty() ? empresas.field("empnom").asString() : QString();
    return QDir(programFolder())
        .filePath("arquivos/" + nomedearquivo(nome) + "/" + competenciainformada.toString("yyyy_MM") +
                  "/SEFIP/" + nomedearquivo(folha->currentText().trimmed()) + "/" + codigosgerados->currentText());
}

// Needs codes already built for the selected company and a month accepted by competenciadosefip.
// The records themselves come from every company flagged 1, not just from the selected one.
void Tfsefip::montaroarquivoClick() {
    if (codigosgerados->count() == 0) {
        mensagem(atual().titulosistema, "Código(s) de Recolhimento Não Disponível");
        RxDBGrid1->setFocus();
        return;
    }
    if (!competenciadosefip(competenciainformada)) {
        mensagem(atual().titulosistema, mensagemFgtsDigital);
        RxDBGrid1->setFocus();
        return;
    }
    // Code and folha are copied once, so the name handed to gerarsefipre and the records read in
    // the callback refer to the same selection.
    const QString codigotexto = codigosgerados->currentText();
    const int esp = folha->currentIndex();
    // The callback captures this method's locals by reference, so it has to run before the method
    // returns.
    gerarsefipre(this, unidade, modalidaderec->currentText(), codigotexto, pastaproposta(), escolherpasta, [&] {
        int emptip = 0;
        QString empnuf;
        // The header comes from the program's current company, which may differ from the row
        // selected in the list.
        const int propria = atual().empresaatual;
        // emptip and empnuf are filled through the pointers in this call and used in the header
        // below, so it must come before cabecalhodosefip.
        const DadosResponsavel daempresa = responsaveldaempresa(dm->zco, propria, &emptip, &empnuf);
        const EmpresaDaSefip doprograma = lerempresadasefip(dm->zco, propria);
        const QString empcgc = limpardocumento(doprograma.empcgc);
        ArquivoSefip arquivo;
        arquivo.domes = true;
        // The header's document is padded on the left to 14 characters. One with 11 characters
        // after limpardocumento gets 14 - 11 = 3 zeros, and one with 14 gets none.
        arquivo.cabecalho =
            cabecalhodosefip(opcoes.values().index("respglobal") == 1, lerresponsavel(dm->zco), daempresa, emptip,
                             empnuf, replicar("0", 14 - int(empcgc.size())) + empcgc);
        arquivo.cabecalho.competencia = competenciainformada;
        arquivo.cabecalho.domes = registro00domes(doprograma, parametros(),
                                                  competenciainformada);
        for (const EmpresaDaLista& e : empresasdosefip(dm->zco, competenciainformada)) {
            // Only flag 1 goes into the file; 0 and 2 are both skipped.
            if (e.sefip != 1) continue;
            // An empty result means there is no establishment for this folha, Fpas and code; the
            // company is then left out and the loop goes on.
            if (auto r = lerestabelecimentosefip(dm->zco, e.empcod, competenciainformada, esp, fpa(),
                                                 codigotexto.toInt()))
                arquivo.estabelecimentos << *r;
        }
        return arquivo;
    });
    RxDBGrid1->setFocus();
}

void Tfsefip::montarfapClick() {
    // The folder is created first so that the dialog can open in it, and it remains even if the
    // user cancels. If it could not be created, the proposal falls back to the program folder.
    QDir().mkpath(pastaproposta());
    const QString proposta = QDir(pastaproposta()).exists() ? pastaproposta() : programFolder();
    const QString pasta = escolherpasta ? escolherpasta(proposta) : QString();
    if (pasta.isEmpty()) {
        RxDBGrid1->setFocus();
        return;
    }
    try {
        // All lines are collected and the read is ended before the file is written, so a database
        // failure while collecting never reaches gravarfap.
        const QStringList linhas = linhasdofap(dm->zco, competenciainformada, atual().competenciaatual);
        dm->zco.endRead();
        gravarfap(QDir(pasta).filePath("FAP_EMPRESAS.TXT"), linhas);
        mensagem(atual().titulosistema, "Arquivo \"FAP_EMPRESAS.TXT\" Gerado Com Sucesso");
    } catch (const DatabaseError& e) {
        dm->zco.endRead();
        mostrarerro(e.message(), unidade, this);
    } catch (const FileOutputError& e) {
        mostrarerro(e.message(), unidade, this);
    } catch (const RecordError& e) {
        mostrarerro(e.message(), unidade, this);
    }
    RxDBGrid1->setFocus();
}

// Returns true only when a different amount was entered and confirmed. On cancel, on an unchanged
// amount or on a refusal it returns false and leaves *novo untouched. With 150,00 stored, typing
// 150,00 again ends without a question or a write.
bool Tfsefip::confirmarvalorretido(Money anterior, Money* novo) {
    const std::optional<Money> v = pedirvalorretido ? pedirvalorretido(anterior) : std::nullopt;
    if (!v || *v == anterior) return false;
    if (!confirmar(atual().titulosistema, perguntadovalorretido(*v))) return false;
    *novo = *v;
    return true;
}

// Company, document and month are copied from the screen before the prompt opens, so the amount
// read and the amount written belong to the same key.
void Tfsefip::valorretidoempresaClick() {
    if (!empresas.isOpen() || empresas.isEmpty()) return;
    const int empresa = int(empresas.field("empcod").asInteger());
    const QString empcgc = empresas.field("empcgc").asString().trimmed();
    const QDate mes = mesinformado->date();
    Money anterior;
    // A failed read stops here, before the prompt could offer a zero that was never read from the
    // database.
    if (!lernobanco(dm->zco, unidade, this, [&] { anterior = valorretidodaempresa(dm->zco, empresa, empcgc, mes); }))
        return;
    Money novo;
    if (confirmarvalorretido(anterior, &novo))
        escrever(this, [&] { gravarvalorretidodaempresa(dm->zco, empresa, empcgc, mes, novo); });
    RxDBGrid1->setFocus();
}

void Tfsefip::valorretidotomadorClick() {
    if (!r20.isOpen() || r20.isEmpty()) return;
    const int pcccod = int(r20.field("r20pcc").asInteger());
    // An r20 row without a cost centre code has nothing to attach the amount to; the message tells
    // the user to build the codes again.
    if (pcccod <= 0) {
        mensagem(atual().titulosistema, "Obra Propria Não Localizada no Cadastro de Centro de Custos\n\n"
                                          "É Necessário Efetuar a Montagem dos Códigos Novamente");
        RxDBGrid2->setFocus();
        return;
    }
    const QDate mes = mesinformado->date();
    QString inscricao;
    Money anterior;
    if (!lernobanco(dm->zco, unidade, this, [&] {
            // The registration is read together with the old amount and kept for the write. When
            // none is found it becomes an empty string and the command still goes on.
            inscricao = inscricaodaobra(dm->zco, atual().planocentro, pcccod).value_or(QString());
            anterior = valorretidodaobra(dm->zco, emp_cod, pcccod, mes);
        }))
        return;
    Money novo;
    if (confirmarvalorretido(anterior, &novo))
        escrever(this, [&] { gravarvalorretidodaobra(dm->zco, emp_cod, inscricao, pcccod, mes, novo); });
    RxDBGrid2->setFocus();
}

// Sets the shared month before focus goes to the companies grid, because that focus runs
// RxDBGrid1Enter, which opens the list using competenciainformada.
void Tfsefip::primeiraExibicao() {
    gerando = false;
    // Zero stands for no company loaded, so the first row is not mistaken for one already shown.
    emp_anterior = 0;
    // The month comes from the competence prompt when that form exists. A missing or invalid date
    // falls back to the value already in competenciainformada, which is then written back so that
    // screen and queries agree.
    const QDate mes = fcompete ? fcompete->mesinformado->date() : competenciainformada;
    mesinformado->setDate(mes.isValid() ? mes : competenciainformada);
    competenciainformada = mesinformado->date();
    datapagamento->setDate(atual().competenciaatual);
    datapagamentogps->setDate(atual().competenciaatual);
    escrever(this, [&] { abrirsefipdomes(dm->zco, competenciainformada); });
    RxDBGrid1->setFocus();
}

// While options are being edited, the lower grids may still show rows of the previous folha or
// Fpas. They stay disabled until RxDBGrid1Enter has compared the keys again.
void Tfsefip::habilitargrades(bool sim) {
    RxDBGrid2->setEnabled(sim);
    RxDBGrid3->setEnabled(sim);
}

// The first entry opens the companies list; later entries act as the commit point for the options,
// reloading the codes if needed and then saving.
void Tfsefip::RxDBGrid1Enter() {
    habilitargrades(true);
    if (empresas.isOpen()) {
        // guiaesp and guiafpa hold the key with which the codes were last opened. A difference
        // means folha or Fpas was changed, so codes, r20 and r30 are read again.
        if (guiaesp != folha->currentIndex() || guiafpa != fpa()) abrirguia();
        salvarparametros();
        return;
    }
    // Applied only when the list is being opened, so a modality the user picks afterwards is kept.
    if (folha->currentIndex() == 5) modalidaderec->setCurrentIndex(1);
    lernobanco(dm->zco, unidade, this, [&] {
        // The inner join limits the list to companies that have a son row for the month. The flag
        // is selected twice: simounao serves the locate below, and sefip feeds the "Opc" column.
        empresas.setSql(
            "select e.empcod, e.empnom, e.emptip, e.empcgc, e.empcfp, e.empcgm, e.empcdf, e.empcpg, "
            "s.sefip as simounao, s.sefip from emp e join son s on s.empresa = e.empcod and s.meseano "
            "= :mac where e.empreg > 0 and e.empgam = 1 and e.empafp = 1 and s.sefip <> 2 order by "
            "e.empnom");
        empresas.setParam("mac", competenciainformada);
        empresas.open();
        // Starts on the program's current company; if it is not listed, on the first one flagged
        // 1.
        if (!empresas.locate("empcod", {atual().empresaatual})) empresas.locate("simounao", {1});
        // Called directly in case opening and locating did not signal a row change. If the row was
        // already loaded, the emp_anterior test makes this call return at once.
        carregarempresa();
    });
}

// Loads everything that depends on the selected company. With no company it closes guiafgts, and
// abrirtomadores then closes r20 and r30, so no rows of an earlier company stay visible.
void Tfsefip::carregarempresa() {
    if (!empresas.isOpen() || empresas.isEmpty()) {
        guiafgts.close();
        abrirtomadores();
        return;
    }
    // emp_cod is updated before the test, so it follows the cursor even when the reload is
    // skipped. The marking commands rely on it.
    emp_cod = int(empresas.field("empcod").asInteger());
    if (emp_cod == emp_anterior || gerando) return;
    emp_anterior = emp_cod;
    painel0->setText("  " + empresas.field("empnom").asString());
    const QStringList codigos = fpasdaempresa(dm->zco, emp_cod, atual().competenciaatual);
    // The Fpas list must be replaced before the fgts query, because fpa() reads its current entry
    // as part of the key.
    opcoes.setItems("vfpas", codigos);
    Dataset f(dm->zco);
    f.setSql(
        "select * from fgts where fgtsemp = :emp and fgtsmac = :mac and fgtsesp = :esp and fgtsfpa = :fpa");
    f.setParam("emp", emp_cod);
    f.setParam("mac", competenciainformada);
    f.setParam("esp", folha->currentIndex());
    f.setParam("fpa", fpa());
    f.open();
    if (!f.eof()) {
        // Amounts are turned into formatted text because the option fields are set by text.
        const auto valor = [&](const char* c) { return f.field(c).asMoney().format("#,##0.00"); };
        opcoes.setValue("prodruralfisica", valor("fgtscprpf"));
        opcoes.setValue("prodruraljuridica", valor("fgtscprpj"));
        opcoes.setValue("cooperativas", valor("fgtsvpct"));
        ocultos.setValue("evento", valor("fgtsred"));
        ocultos.setValue("compensacao", valor("fgtscomp"));
        ocultos.setValue("retencoes", valor("fgtsrnd"));
        ocultos.setValue("compensacaoinicio", f.field("fgtsmai").asString());
        ocultos.setValue("compensacaofinal", f.field("fgtsmaf").asString());
        ocultos.setValue("alteraend", QString::number(f.field("fgtsaee").asInteger()));
        ocultos.setValue("alterarcnae", QString::number(f.field("fgtsacf").asInteger()));
        ocultos.setValue("origemevento", QString::number(f.field("fgtsoed").asInteger()));
    }
    // The direct read is finished before abrirguia starts its own through lernobanco.
    dm->zco.endRead();
    abrirguia();
}

// Saves the screen options into the fgts row of the current key. It is a plain UPDATE: when no row
// exists for the key, nothing is stored and no error appears.
void Tfsefip::salvarparametros() {
    if (emp_cod == 0) return;
    const ParametrosDoMes p = parametros();
    // runWrite carries the update as one write, and escrever around it shows a database failure
    // instead of letting it escape from a focus event.
    escrever(this, [&] {
        runWrite(dm->zco, [&] {
            Dataset q(dm->zco);
            q.setSql(
                "update fgts set fgtscprpf = :cprpf, fgtscprpj = :cprpj, fgtsred = :red, fgtsvpct = :vpct, "
                "fgtscomp = :comp, fgtsmai = :mai, fgtsmaf = :maf, fgtsrnd = :rnd, fgtsaee = :aee, fgtsacf = "
                ":acf, fgtspfg = :pfg, fgtsdpf = :dpf, fgtspgp = :pgp, fgtsdpg = :dpg, fgtsoed = :oed, "
                "fgtsfpgt = :fpgt where fgtsemp = :emp and fgtsmac = :mac and fgtsesp = :esp and fgtsfpa = "
                ":fpa");
            q.setParam("cprpf", p.prodruralfisica);
            q.setParam("cprpj", p.prodruraljuridica);
            q.setParam("red", p.evento);
            q.setParam("vpct", p.cooperativas);
            q.setParam("comp", p.compensacao);
            q.setParam("mai", p.compensacaoinicio);
            q.setParam("maf", p.compensacaofinal);
            q.setParam("rnd", p.retencoes);
            q.setParam("aee", p.alteraend);
            q.setParam("acf", p.alterarcnae);
            q.setParam("pfg", p.pagamento);
            q.setParam("dpf", p.datapagamento);
            q.setParam("pgp", p.pagamentogps);
            q.setParam("dpg", p.datapagamentogps);
            q.setParam("oed", p.origemevento);
            q.setParam("fpgt", p.esp);
            q.setParam("emp", emp_cod);
            q.setParam("mac", competenciainformada);
            q.setParam("esp", p.esp);
            q.setParam("fpa", p.fpa);
            q.exec();
        });
    });
}

// Reads the codes of the current key, rebuilds the combo and opens the r20 rows of the selected
// code.
void Tfsefip::abrirguia() {
    // Must be read before setItems replaces the entries, otherwise the user's choice would be lost
    // on every reload.
    const QString escolhido = codigosgerados->currentText();
    guiaesp = folha->currentIndex();
    guiafpa = fpa();
    lernobanco(dm->zco, unidade, this, [&] {
        guiafgts.setSql(
            "select * from guiafgts where guiaemp = :emp and guiamac = :mac and guiaesp = :esp and "
            "guiafpa = :fpa order by codigo");
        guiafgts.setParam("emp", emp_cod);
        guiafgts.setParam("mac", competenciainformada);
        guiafgts.setParam("esp", folha->currentIndex());
        guiafgts.setParam("fpa", fpa());
        guiafgts.open();
    });
    QStringList codigos;
    for (int i = 0; i < guiafgts.recordCount(); ++i)
        codigos << guiafgts.value(i, guiafgts.columnIndex("codigo")).toString();
    // The previous value is restored instead of false, so a caller that had already set gerando
    // keeps its protection.
    const bool antes = gerando;
    gerando = true;
    // Keeps the earlier code when it is still present. With 115, 150 and 155 listed, a former 150
    // gives index 1; a code no longer listed gives -1, raised to 0, the first entry.
    opcoes.setItems("codigosgerados", codigos, std::max(0, int(codigos.indexOf(escolhido))));
    gerando = antes;
    // Brings guiafgts to the code shown in the combo, so codigo() and the screen agree before r20
    // is opened.
    if (!codigos.isEmpty()) guiafgts.locate("codigo", {codigosgerados->currentText().toInt()});
    abrirtomadores();
}

// Both lower datasets are closed first, so when there is no code the grids end up empty instead of
// showing rows of the previous one.
void Tfsefip::abrirtomadores() {
    r20.close();
    r30.close();
    if (!guiafgts.isOpen() || guiafgts.isEmpty()) return;
    lernobanco(dm->zco, unidade, this, [&] {
        r20.setSql(
            "select * from r20 where r20emp = :emp and r20mac = :mac and r20rec = :rec and r20esp = :esp and "
            "r20fpa = :fpa order by r20003, r20004, r20018, r20019");
        r20.setParam("emp", emp_cod);
        r20.setParam("mac", competenciainformada);
        r20.setParam("rec", codigo());
        r20.setParam("esp", folha->currentIndex());
        r20.setParam("fpa", fpa());
        r20.open();
    });
    // Called even when the query returns no rows, since abrirtrabalhadores also closes r30 and
    // switches off the retained value command.
    abrirtrabalhadores();
}

void Tfsefip::abrirtrabalhadores() {
    r30.close();
    valorretidotomador->setEnabled(false);
    if (!r20.isOpen() || r20.isEmpty()) return;
    // The tomador's retained value is offered only for code 155, taken from the row itself.
    valorretidotomador->setEnabled(r20.field("r20rec").asInteger() == 155);
    lernobanco(dm->zco, unidade, this, [&] {
        // The text is assembled by appending, so the statement of the previous call has to be
        // cleared first.
        r30.sql().clear();
        r30.sql()
            .add("select r.*, d.funadm from r30 r left join dme d on d.dmeemp = r.r30emp and d.dmecod = "
                 "r.r30cod ")
            .add("and d.dmemac = r.r30mac where r.r30emp = :emp and r.r30mac = :mac and r.r30cgc = :cgc and ")
            .add("r.r30rec = :rec and r.r30esp = :esp and r.r30fpa = :fpa ")
            .add("order by r.r30003, r.r30004, r.r30018, r.r30019, r.r30033, r.r30052 desc, d.funadm");
        r30.setParam("emp", emp_cod);
        r30.setParam("mac", competenciainformada);
        r30.setParam("cgc", r20.field("r20cgc").asString());
        r30.setParam("rec", codigo());
        r30.setParam("esp", folha->currentIndex());
        r30.setParam("fpa", fpa());
        r30.open();
    });
}

void Tfsefip::situacao(const QString& texto) {
    painel1->setText(texto);
    // Lets the label repaint during a long run. User input is held back, so a click or key cannot
    // start another command in the middle of it.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// Builds the codes for one company or for all those flagged 1, stopping at the first failure or
// refusal, and then reloads the screen from the database.
void Tfsefip::montarcodigosdaempresaClick(bool todas) {
    const QString titulo = atual().titulosistema;
    if (!competenciadosefip(competenciainformada)) {
        mensagem(titulo, mensagemFgtsDigital);
        RxDBGrid1->setFocus();
        return;
    }
    if (!empresas.isOpen()) return;
    // Taken before the loop, so the whole run uses the options as they were when the command was
    // started.
    const ParametrosDoMes p = parametros();
    QList<int> lista;
    if (todas) {
        if (!escrever(this, [&] {
                runWrite(dm->zco, [&] {
                    Dataset q(dm->zco);
                    // Companies at 2 are returned to 1 before the list is read; otherwise the
                    // sefip == 1 test below would leave them out.
                    q.setSql("update son set sefip = 1 where sefip = 2 and meseano = :mac");
                    q.setParam("mac", competenciainformada);
                    q.exec();
                });
            }))
            return;
        for (const EmpresaDaLista& e : empresasdosefip(dm->zco, competenciainformada))
            if (e.sefip == 1) lista << e.empcod;
        dm->zco.endRead();
    } else if (!empresas.isEmpty()) {
        lista << emp_cod;
    }
    // From here to the end of the loop, row and combo signals do not reload the screen, even
    // though situacao lets events be processed.
    gerando = true;
    bool falhou = false;
    for (int empresa : lista) {
        Dataset n(dm->zco);
        n.setSql("select empnom from emp where empcod = :emp");
        n.setParam("emp", empresa);
        n.open();
        painel0->setText("  " + n.field("empnom").asString());
        // The company on screen uses the options as displayed. For any other, parametrosdaempresa
        // works out its own set, receiving the screen's as an argument.
        const ParametrosDoMes daempresa =
            empresa == emp_cod
                ? p
                : parametrosdaempresa(dm->zco, empresa, p, competenciainformada, atual().competenciaatual);
        dm->zco.endRead();
        bool recusado = false;
        try {
            // Warnings come back through the first callback, where the user decides whether to go
            // on, and progress through the second. recusado reports that the work was not
            // completed, without an exception being thrown.
            montarempresadomes(
                dm->zco, empresa, daempresa, competenciainformada, atual().competenciaatual,
                [&](const QString& aviso) {
                    mensagem(titulo, aviso);
                    return confirmarpadraonao(titulo,
                                              "DESEJA PROSSEGUIR COM A MONTAGEM DOS CÓDIGOS ASSIM MESMO?");
                },
                [this](const QString& t) { situacao(t); }, &recusado);
        } catch (const SefipError& e) {
            dm->zco.endRead();
            mostrarerro(e.message(), unidade, this);
            falhou = true;
            // Leaving the loop means companies further down the list are not processed in this
            // run.
            break;
        } catch (const DatabaseError& e) {
            dm->zco.endRead();
            mostrarerro(e.message(), unidade, this);
            falhou = true;
            break;
        }
        if (recusado) {
            mensagem(titulo, "Os Dados Não Foram Gerados Corretamente");
            falhou = true;
            break;
        }
    }
    painel0->clear();
    painel1->clear();
    gerando = false;
    // Clearing this makes carregarempresa reload even the company that was already selected, whose
    // codes have just been rebuilt.
    emp_anterior = 0;
    // Copied because refreshing may move the current row, and carregarempresa would then change
    // emp_cod. If the company is no longer listed, the first row is used.
    const int atualcod = emp_cod;
    lernobanco(dm->zco, unidade, this, [&] {
        empresas.refresh();
        if (!empresas.locate("empcod", {atualcod})) empresas.first();
    });
    carregarempresa();
    if (!falhou)
        mensagem(titulo,
                 "Códigos de Recolhimento Gerados de Acôrdo Com o Fpas da Empresa e Cálculo Existente");
    RxDBGrid1->setFocus();
}

// Acts on emp_cod, which carregarempresa keeps equal to the current row. The list is refreshed
// only after a successful write, so a failure leaves the display as it was.
void Tfsefip::empselecionadaClick() {
    if (!empresas.isOpen() || empresas.isEmpty()) return;
    if (!escrever(this, [&] { marcarempresa(dm->zco, emp_cod, competenciainformada); })) return;
    lernobanco(dm->zco, unidade, this, [&] { empresas.refresh(); });
}

void Tfsefip::marcartodasClick(bool marcar) {
    if (!empresas.isOpen()) return;
    if (!escrever(this, [&] { marcartodasasempresas(dm->zco, competenciainformada, marcar); })) return;
    lernobanco(dm->zco, unidade, this, [&] { empresas.refresh(); });
}

void Tfsefip::cadastroresponsavelClick() {
    abrirmodulo(fcadresp, this);
}

// Steps to the next folha and wraps round: with six texts, index 5 gives (5 + 1) % 6 = 0. Nothing
// is reloaded here; RxDBGrid1Enter notices the new index the next time the grid receives focus.
void Tfsefip::trocarfolhaClick() {
    folha->setCurrentIndex((folha->currentIndex() + 1) % int(textosdafolha().size()));
}

// A positive compensation is accepted only with code 115. Otherwise the amount and both months are
// cleared together, so no period remains without an amount. With no code loaded codigo() is 0,
// which also clears them.
void Tfsefip::compensacaoSaida() {
    const OptionValues o = ocultos.values();
    if (o.amount("compensacao") > Money() && codigo() != 115) {
        mensagem(atual().titulosistema,
                 "Compensação Aceita Apenas Para o Código 115\n   Os demais códigos Serão "
                 "Controlados Automaticamente Pelo Sistema");
        ocultos.setValue("compensacao", "0,00");
        ocultos.setValue("compensacaoinicio", "");
        ocultos.setValue("compensacaofinal", "");
    }
}

void Tfsefip::centroselecionadoClick() {
    if (!r20.isOpen() || r20.isEmpty()) return;
    // The key carries company, month, folha and Fpas; the recolhimento code travels separately
    // through codigo().
    const ChaveDoMes k{emp_cod, competenciainformada, folha->currentIndex(), fpa()};
    const QString cgc = r20.field("r20cgc").asString();
    if (!escrever(this, [&] { marcarcentro(dm->zco, k, codigo(), cgc); })) return;
    lernobanco(dm->zco, unidade, this, [&] { r20.refresh(); });
    // The workers are read again so that RxDBGrid3 shows their flags as they stand after the
    // centre was changed.
    abrirtrabalhadores();
    RxDBGrid2->setFocus();
}

void Tfsefip::marcartodososcentrosClick(bool marcar) {
    if (!r20.isOpen() || r20.isEmpty()) return;
    const ChaveDoMes k{emp_cod, competenciainformada, folha->currentIndex(), fpa()};
    if (!escrever(this, [&] { marcartodososcentros(dm->zco, k, codigo(), marcar); })) return;
    lernobanco(dm->zco, unidade, this, [&] { r20.refresh(); });
    abrirtrabalhadores();
}

// A worker is identified within a tomador, so both r20 and r30 need a current row; the r20cgc of
// the first and the r30cod of the second complete the key.
void Tfsefip::funselecionadoClick() {
    if (!r30.isOpen() || r30.isEmpty() || !r20.isOpen() || r20.isEmpty()) return;
    const ChaveDoMes k{emp_cod, competenciainformada, folha->currentIndex(), fpa()};
    const int cod = int(r30.field("r30cod").asInteger());
    if (!escrever(this,
                  [&] { marcartrabalhador(dm->zco, k, codigo(), r20.field("r20cgc").asString(), cod); }))
        return;
    lernobanco(dm->zco, unidade, this, [&] { r30.refresh(); });
    RxDBGrid3->setFocus();
}

// como = 2 goes to desmarcarsempis. Any other value goes to the general routine, where 1 marks and
// everything else unmarks. The change covers the current tomador only.
void Tfsefip::funmarcarClick(int como) {
    if (!r30.isOpen() || r30.isEmpty() || !r20.isOpen() || r20.isEmpty()) return;
    const ChaveDoMes k{emp_cod, competenciainformada, folha->currentIndex(), fpa()};
    const QString cgc = r20.field("r20cgc").asString();
    if (!escrever(this, [&] {
            if (como == 2)
                desmarcarsempis(dm->zco, k, codigo(), cgc);
            else
                marcartrabalhadoresdocentro(dm->zco, k, codigo(), cgc, como == 1);
        }))
        return;
    lernobanco(dm->zco, unidade, this, [&] { r30.refresh(); });
}

// Works on the company and month alone, without folha, Fpas or code, so it may change workers
// beyond those listed. That is also why it does not require r30 to be open.
void Tfsefip::marcarcomplementarClick(bool marcar) {
    if (!empresas.isOpen() || empresas.isEmpty()) return;
    if (!escrever(this, [&] { marcarcomplementares(dm->zco, emp_cod, competenciainformada, marcar); }))
        return;
    abrirtrabalhadores();
}

// Esc walks back one level at a time: workers, tomadores, companies, then the folha field, where
// leaving has to be confirmed. From any other option it returns to the companies, which also saves
// the options through RxDBGrid1Enter.
void Tfsefip::voltar() {
    QWidget* foco = focusWidget();
    if (foco == folha) {
        if (confirmar(atual().titulosistema, "Confirma Saída do Gfip?")) reject();
    } else if (foco == RxDBGrid3) {
        RxDBGrid2->setFocus();
    } else if (foco == RxDBGrid1) {
        folha->setFocus();
    } else {
        RxDBGrid1->setFocus();
    }
}

// Turns focus changes into the screen's load and save steps. The event always continues to the
// base class, so the widgets keep their normal behaviour.
bool Tfsefip::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::FocusIn) {
        // An option field is recognised by looking up its object name and comparing the pointers,
        // so an unrelated widget that takes focus does not disable the lower grids.
        if (objeto == RxDBGrid1)
            RxDBGrid1Enter();
        else if (objeto != RxDBGrid2 && objeto != RxDBGrid3 && qobject_cast<QWidget*>(objeto) &&
                 opcoes.widget(objeto->objectName()) == objeto)
            habilitargrades(false);
    } else if (evento->type() == QEvent::FocusOut && objeto == ocultos.widget("compensacao")) {
        compensacaoSaida();
    }
    return ModalForm::eventFilter(objeto, evento);
}
