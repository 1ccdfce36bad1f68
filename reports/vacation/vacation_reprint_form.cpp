/*
 * Lets the user pick a worker and one of the stored enjoyments, then rebuilds its vacation
 * documents from the calculation already saved. The three grids form a chain: a new row in
 * funcionarios reopens ferias, which reopens cferias. On print, documentos has
 * prepararreimpressaodeferias fill an ImpressaoDasFerias and the shared textosferias, and
 * documentosdasferias turns them into one document for the preview. The preparation needs
 * referenciadoservidor, which primeiraExibicao reads before the lists open.
 */
#include "reports/vacation/vacation_reprint_form.h"

#include "calc/vacation/vacation_calculation.h"
#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/core/ini_file.h"
#include "frame/data/data_grid.h"
#include "frame/find/dataset_locate.h"
#include "frame/forms/form_commands.h"
#include "frame/report/report_preview.h"
#include "frame/routines/date_routines.h"
#include "frame/routines/number_routines.h"
#include "frame/services/messages.h"
#include "reports/vacation/vacation_documents_report.h"

#include <QAction>
#include <QHBoxLayout>
#include <QMenu>
#include <QVBoxLayout>

#include <memory>

Tfrelfer* frelfer = nullptr;

namespace {
const char* const unidade = "urelfer";

// An invalid date gives an empty string, so a caption built from it keeps its fixed words and
// leaves the date blank.
QString data(const QDate& d) {
    return d.isValid() ? d.toString("dd/MM/yyyy") : QString();
}
} // namespace

namespace sqlreimpressao {
// The exists clause keeps out workers without a row in fergozo, so a worker listed here has at
// least one enjoyment to show.
QString funcionarios() {
    return "select funcod, funmat, funnom, funmat, funpcc, centro, functp, funser, funufc, "
           "       funcat, funsex from fun "
           "where funemp=:emp and ativo=1 and (funcon<>8 and funcon<=80) and "
           "      funadm<=:adm and funtfu in (0, 2, 7, 8) and funcat<>17 and funafp=1 "
           "      and (exists (select feremp from fergozo where feremp=funemp and fercod=funcod)) "
           "order by funnom ";
}
// The left join keeps an enjoyment whose period has no row in fer; fersta is then null, no when
// matches and the else shows PENDENTE. The aliases ending in 1 are the names that
// prepararreimpressaodeferias and abrircalculos read, so renaming one here breaks them.
QString ferias() {
    return "select a.ferigo as ferig1, a.ferfgo as ferfg1, a.ferabo as ferab1, a.ferdte as ferdt1, "
           "       a.ferefe as feref1, a.cfrpag as cfrpag1, a.cfrfed as cfrfed1, a.cfrmac as cfrmac1, "
           "       a.cfrvba as cfrvba1, a.cfrd09 as cfrd091, a.cfrd69 as cfrd691, a.cfrd13 as cfrd131, "
           "       a.ferddd as ferdd1, a.ferfgi as ferfgi1, a.mediaf as mediaf1, a.mediad as mediad1, "
           "       a.ferspm as ferspm1, "
           "       a.ferper, a.feripa, a.ferfpa, b.ferdfa, a.ferdgo, b.fersta, b.ferhfa, "
           "       case when b.fersta=0 then 'PENDENTE' when b.fersta=1 then 'GOZADA' "
           "       when b.fersta=9 then 'PERDIDA' else 'PENDENTE' end as situacao, "
           "       case a.ferdte when 0 then 'NÃO' when 1 then 'SIM' end as decimo "
           "from fergozo a "
           "left join fer b on (b.feremp=a.feremp and b.fercod=a.fercod and b.feripa=a.feripa) "
           "where a.feremp=:emp and a.fercod=:cod order by a.feripa desc ";
}
// Used both for the items grid and for the printed receipt, so a change to the filter alters the
// two together. The upper limit of 9005 lets in the total rows 9003 to 9005.
QString itens() {
    return "select * from CAL where calemp=:emp and calcod=:cod and calmac=:mac and "
           "                        calpro<=9005 and calesp=3 order by calpro ";
}
// Takes only items 13 and 38 with the three total rows, and calval>0 drops a row of zero value,
// totals included.
QString abono() {
    return "select * from CAL where calemp=:emp and calcod=:cod and calmac=:mac and "
           "                       (calpro=13 or calpro=38 or calpro=9003 or calpro=9004 or "
           "                        calpro=9005) and calesp=3 and calval>0 order by calpro ";
}
} // namespace sqlreimpressao

// The steps run from the cheapest refusal to the texts: the items are opened first, and without
// them nothing else is read and imp is left as it came. On success imp holds pointers to linhas,
// itens, medias and perhaps abono, so the caller must keep those datasets alive and open until the
// document is built.
bool prepararreimpressaodeferias(ImpressaoDasFerias& imp, const Dataset& f, const Dataset& g, Dataset& linhas,
                                 Dataset& itens, Dataset& medias, Dataset& abono) {
    if (f.isEmpty() || g.isEmpty()) return false;
    const int empresa = atual().empresaatual;
    const int funcionario = int(f.field("funcod").asInteger());
    const QDate cfrmac = g.field("cfrmac1").asDate();
    const QDate ipa = g.field("feripa").asDate();
    const QDate fpa = g.field("ferfpa").asDate();
    const QDate igo = g.field("ferig1").asDate();
    // The end date in ferfgi1 wins when it is filled; otherwise ferfg1 is used. The notice lines,
    // the GOZO caption and the texts all take this one date.
    const QDate fgi =
        g.field("ferfgi1").asDate().isValid() ? g.field("ferfgi1").asDate() : g.field("ferfg1").asDate();
    const QDate pagamento = g.field("cfrpag1").asDate();
    const int abonodias = int(g.field("ferab1").asInteger());

    itens.close();
    itens.clearParams();
    itens.setSql(sqlreimpressao::itens());
    itens.setParam("emp", empresa);
    itens.setParam("cod", funcionario);
    itens.setParam("mac", cfrmac);
    itens.open();
    // An enjoyment never calculated (or calculated in another month) has nothing to print.
    if (!cfrmac.isValid() || itens.isEmpty() || itens.field("calmac").asDate() != cfrmac) return false;

    medias.close();
    medias.clearParams();
    // The averages query has two forms, chosen by whether ferdt1 is above zero. Its month is the
    // one in which the enjoyment starts, as a first day: a start on 10/05/2024 asks for
    // 01/05/2024.
    medias.setSql(sqlcalculoferias::mediasdoferias(g.field("ferdt1").asInteger() > 0));
    medias.setParam("emp", empresa);
    medias.setParam("cod", funcionario);
    medias.setParam("mac", primeirodiadomes(igo));
    medias.setParam("ini", ipa);
    medias.setParam("fin", fpa);
    medias.open();

    Dataset e(dm->zco);
    // A separate query on the employer; when it finds no row, the city, name and responsible
    // person stay empty and the preparation goes on.
    e.setSql("select empnom, empcid, emprsp from emp where empcod=:emp ");
    e.setParam("emp", empresa);
    e.open();
    const QString cidade = e.isEmpty() ? QString() : e.field("empcid").asString().trimmed();
    // The notice date is worked out from the first day of the enjoyment, not read from the stored
    // row.
    const QDate aviso = datadoaviso(igo);

    const bool coletiva = g.field("feref1").asInteger() != 0;
    abrirlinhasdoaviso(linhas,
                       substituirdatasdoaviso(linhasdoaviso(coletiva, true), fpa, ipa, igo, fgi, pagamento));

    // Starting from a fresh value clears whatever the caller's object held. It matters most for
    // imp.abono, which is set again only when there are sold days.
    imp = ImpressaoDasFerias{};
    imp.reimpressao = true;
    imp.matricula = f.field("funmat").asString();
    imp.nome = f.field("funnom").asString();
    imp.feminino = f.field("funsex").asInteger() != 0;
    imp.centro = f.field("centro").asString();
    imp.empresa = e.isEmpty() ? QString() : e.field("empnom").asString();
    imp.responsavel = e.isEmpty() ? QString() : e.field("emprsp").asString();
    imp.carteira = carteiradetrabalho(f.field("functp").asString(), f.field("funser").asString(),
                                      int(f.field("funufc").asInteger()));
    imp.localedataaviso = cidade + ", " + dataporextenso(aviso);
    imp.localedatarecibo = cidade + ", " + dataporextenso(pagamento);
    imp.localedataabono = imp.localedataaviso;
    imp.coletiva = coletiva;
    // Only for the categories that categoriadoservidor accepts; for others referencialegal keeps
    // its default.
    if (categoriadoservidor(int(f.field("funcat").asInteger())))
        imp.referencialegal = referenciadoservidor.linhas;
    imp.linhaaquisitiva = linhaaquisitiva(ipa, fpa, igo, coletiva);
    imp.linhagozo = "GOZO: " + data(igo) + " A " + data(fgi);
    // The amount is padded on the left to ten characters, so an eight-character amount gets two
    // spaces and captions with amounts of different sizes stay the same length. A longer amount is
    // not cut.
    imp.salario = "SALÁRIO DO MÊS: " + g.field("ferspm1").asMoney().format(",0.00").rightJustified(10, ' ');
    imp.base = "BASE DE CALCULO: " + g.field("cfrvba1").asMoney().format(",0.00").rightJustified(10, ' ');
    // The absences the calculation of this enjoyment counted (the period's own counter is never written).
    imp.faltas =
        "FALTAS NAO JUSTIFICADAS: " + g.field("ferdd1").asMoney().format(",0.00").rightJustified(5, ' ');
    imp.imprimirmedias = true;
    imp.linhas = &linhas;
    imp.itens = &itens;
    imp.medias = &medias;

    // The reference writes to the global textosferias, not to a copy. documentosdasferias looks at
    // its quantidadeabono to decide on the sold-days documents, so it must be replaced here for
    // each enjoyment or the previous one's texts would be printed.
    TextosDasFerias& t = textosferias;
    t = textosdogozo(ipa, fpa, igo, fgi, pagamento, imp.empresa,
                     textodosdias(g.field("cfrd091").asMoney(), g.field("cfrd691").asMoney()), abonodias,
                     g.field("cfrd131").asMoney());
    // With zero sold days the abono dataset is not touched and imp.abono is not set, which agrees
    // with the day count just given to the texts.
    if (abonodias > 0) {
        abono.close();
        abono.clearParams();
        abono.setSql(sqlreimpressao::abono());
        abono.setParam("emp", empresa);
        abono.setParam("cod", funcionario);
        abono.setParam("mac", cfrmac);
        abono.open();
        imp.abono = &abono;
        imp.para = "PARA: " + imp.empresa.trimmed();
        imp.localedatasolicitacao = cidade + ", " + t.datasolicitacaoabono;
        imp.baseabono = imp.base;
    }
    return true;
}

Tfrelfer::Tfrelfer(QWidget* parent)
    : ModalForm("frelfer", "   REIMPRESSÃO DE FÉRIAS", parent, Keys::List), funcionarios(dm->zco),
      ferias(dm->zco), cferias(dm->zco), medias(dm->zco), abo(dm->zco), clientdataset1(dm->zco) {
    setGlobal(frelfer);
    RxDBGrid1 = new DataGrid(this);
    RxDBGrid1->setObjectName("RxDBGrid1");
    RxDBGrid1->setColumns({{"FUNNOM", "Colaborador", 260}});
    RxDBGrid1->setDataset(&funcionarios);
    RxDBGrid2 = new DataGrid(this);
    RxDBGrid2->setObjectName("RxDBGrid2");
    RxDBGrid2->setColumns(
        {{"FERPER", "Per.", 35}, {"FERIPA", "Início Período", 90}, {"FERFPA", "Final Período", 90}});
    RxDBGrid2->setDataset(&ferias);
    RxDBGrid3 = new DataGrid(this);
    RxDBGrid3->setObjectName("RxDBGrid3");
    RxDBGrid3->setColumns({{"CALPRO", "Cód", 40},
                           {"CALNOM", "Descrição", 200},
                           {"CALREF", "Ref.", 60},
                           {"CALVAL", "Valor", 90}});
    RxDBGrid3->setDataset(&cferias);
    // These two connections drive the chain of grids: moving in the workers reloads the
    // enjoyments, and moving in the enjoyments reloads the items.
    connect(&funcionarios, &Dataset::currentRowChanged, this, &Tfrelfer::abrirferias);
    connect(&ferias, &Dataset::currentRowChanged, this, &Tfrelfer::abrircalculos);

    // Each grid gets its own LOCALIZAR, with the object name added to keep the command names
    // apart, yet all three search the worker list. Printing is added to the enjoyments grid alone,
    // and only that command goes into comandos_.
    for (DataGrid* g : {RxDBGrid1, RxDBGrid2, RxDBGrid3}) {
        QMenu* m = menudagrade(g);
        const QString s = g->objectName();
        if (g == RxDBGrid2)
            comandos_.insert("imprimir",
                             comandodagrade(g, m, "imprimir", "IMPRIMIR AVISO / RECIBO", Qt::Key_F10));
        QAction* l = comandodagrade(g, m, "localizar" + s, "LOCALIZAR", Qt::ALT | Qt::Key_L);
        connect(l, &QAction::triggered, this, [this] {
            if (!funcionarios.isOpen()) return;
            TDataSetLocate localizar(&funcionarios, "funnom", "funmat", this);
            localizar.Execute();
        });
    }
    // Has to follow the loop, since comando returns null until "imprimir" has been inserted.
    connect(comando("imprimir"), &QAction::triggered, this, &Tfrelfer::imprimirClick);

    auto* grades = new QHBoxLayout;
    grades->addWidget(RxDBGrid1, 3);
    grades->addWidget(RxDBGrid2, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grades, 1);
    layout->addWidget(RxDBGrid3, 1);
    // Esc works in two steps: from another grid it goes back to the workers, and only from there
    // does it close the form.
    setEsc([this] {
        if (RxDBGrid1->hasFocus())
            reject();
        else
            RxDBGrid1->setFocus();
    });
    setHome(RxDBGrid1);
    // Registered from the detail up to the master: items, enjoyments, workers.
    closeOnDone(cferias);
    closeOnDone(ferias);
    closeOnDone(funcionarios);
    resize(900, 600);
}

Tfrelfer::~Tfrelfer() = default;

void Tfrelfer::primeiraExibicao() {
    try {
        referenciadoservidor = lerreferenciadoservidor(caminhoIni(programFolder()));
        abrirlista();
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, this);
    }
}

// The limit on admission is the last day of the current month, so someone admitted during that
// month is included. The closing call to abrirferias brings the other two grids into line even
// when the list comes back empty.
void Tfrelfer::abrirlista() {
    funcionarios.close();
    funcionarios.clearParams();
    funcionarios.setSql(sqlreimpressao::funcionarios());
    funcionarios.setParam("emp", atual().empresaatual);
    funcionarios.setParam("adm", ultimodiadomes(atual().competenciaatual));
    funcionarios.open();
    abrirferias();
}

// Closes before testing, so with no worker the old enjoyments do not stay on screen. abrircalculos
// is called in both cases, because the items must be cleared as well.
void Tfrelfer::abrirferias() {
    ferias.close();
    if (funcionarios.isOpen() && !funcionarios.isEmpty()) {
        ferias.clearParams();
        ferias.setSql(sqlreimpressao::ferias());
        ferias.setParam("emp", atual().empresaatual);
        ferias.setParam("cod", int(funcionarios.field("funcod").asInteger()));
        ferias.open();
    }
    abrircalculos();
}

// The month comes from cfrmac1 of the selected enjoyment, the same key the print uses, so the grid
// shows the items that the receipt will carry.
void Tfrelfer::abrircalculos() {
    cferias.close();
    if (!ferias.isOpen() || ferias.isEmpty()) return;
    cferias.clearParams();
    cferias.setSql(sqlreimpressao::itens());
    cferias.setParam("emp", atual().empresaatual);
    cferias.setParam("cod", int(funcionarios.field("funcod").asInteger()));
    cferias.setParam("mac", ferias.field("cfrmac1").asDate());
    for (const char* c : {"calhrs", "calpct", "calval"})
        cferias.setDisplayFormat(c, ",0.00");
    cferias.open();
}

// The items are read through a dataset of their own, leaving cferias and its grid undisturbed.
// Both imp and itens end with this method, so the document has to be complete when
// documentosdasferias returns.
bool Tfrelfer::documentos(ReportDocument& documento) {
    ImpressaoDasFerias imp;
    Dataset itens(dm->zco);
    if (!prepararreimpressaodeferias(imp, funcionarios, ferias, clientdataset1, itens, medias, abo))
        return false;
    documento = documentosdasferias(imp);
    return true;
}

void Tfrelfer::imprimirClick() {
    if (!funcionarios.isOpen() || funcionarios.isEmpty() || !ferias.isOpen() || ferias.isEmpty()) return;
    // The keys are copied now because the refresh after the preview may leave the datasets on
    // another row.
    const int cod = int(funcionarios.field("funcod").asInteger());
    const QDate ipa = ferias.field("feripa").asDate();
    const int per = int(ferias.field("ferper").asInteger());
    ReportDocument documento;
    bool imprimir = false;
    // If a query fails, the error is shown and imprimir stays false, so no preview opens, but the
    // datasets are still closed and the position restored.
    try {
        imprimir = documentos(documento);
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, this);
    }
    // The document is already built at this point, so the working datasets can be closed before
    // the preview starts.
    medias.close();
    abo.close();
    clientdataset1.close();
    if (imprimir) {
        ReportPreview preview(std::move(documento), this);
        preview.exec();
    }
    // Back on the worker and the enjoyment printed.
    try {
        // The worker must be located before the enjoyment, since ferias holds only the rows of the
        // current worker. The period's start and ferper together identify the row.
        funcionarios.refresh();
        funcionarios.locate("funcod", {cod});
        ferias.locate("feripa;ferper", {ipa, per});
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, this);
    }
    RxDBGrid2->setFocus();
}
