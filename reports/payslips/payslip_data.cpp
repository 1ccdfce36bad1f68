/*
 * Reads the payroll tables into payslip records and supplies the option lists, titles and text
 * rules the layouts use. Control runs down a chain of datasets: opening the cost centres makes a
 * row change that opens the workers, whose row change in turn opens the monthly record and the
 * calculated items. The SQL builders add parameters according to the options, and the opening
 * methods must bind exactly that set. The caller fills in options, month, establishment and plan
 * before opening the centres; montarrecibos() then walks the same live datasets, copies each row
 * into a plain structure and puts the cursors back.
 */
#include "reports/payslips/payslip_data.h"

#include "frame/data/write_transaction.h"
#include "frame/routines/date_routines.h"
#include "frame/routines/picture_routines.h"
#include "reports/payroll/list_helpers.h"

// The result is compared with CAL.calesp in the queries and passed to sp_reciboduplo, so the combo
// index itself must not be bound there. Index 1 gives 1 + 1 = 2, index 2 gives 2 + 3 = 5.
int tipocalculorecibo(int calculo) { return calculo <= 1 ? calculo + 1 : calculo + 3; }

// Selection 3 drops only the last two entries, so an index means the same calculation in both
// lists, as tipocalculorecibo() needs.
QStringList calculosdaselecao(int selecao) {
    if (selecao == 3) return {"MENSAL", "QUINZENAL"};
    return {"MENSAL", "QUINZENAL", "1ª PARC 13º", "2ª PARC 13º"};
}

// The position in the list is the model number that modelopadrao(), paginasdomodelo() and
// modelocompagina() test, so inserting or reordering entries changes their meaning. Numbers are
// relative to the selection: 4 is the pró-labore receipt for selection 1 but the signature list
// for the others that reach the longer list.
QStringList modelosdaselecao(int selecao) {
    if (selecao == 3)
        return {"EST LAB-02 IMPRESSÃO WINDOWS", "EST LAB 02 IMPRESSÃO MS-DOS", "RECIBO C/ DESCRITIVO (MODELO I)",
                "RECIBO C/ DESCRITIVO (MODELO II)"};
    QStringList m = {"EST LAB 02 (MATRICIAL IMPRESSÃO WINDOWS)", "EST LAB 02 (MATRICIAL IMPRESSÃO RÁPIDA)",
                     "FORMULÁRIO CONTÍNUO BRANCO SEM LOGOTIPO", "FORMULÁRIO CONTÍNUO BRANCO COM LOGOTIPO"};
    if (selecao == 1) return m << "RECIBO DE PRÓ-LABORE";
    m << "LISTA DE LÍQUIDOS PARA ASSINATURA" << "RECIBO COM DESCRITIVO DE SERVIÇOS"
      << "LASER OU JATO FOLHA A4 SEM LOGOTIPO" << "LASER OU JATO FOLHA A4 COM LOGOTIPO"
      << "FORMULÁRIO CONTÍNUO BRANCO (1 POR PÁGINA)" << "LASER OU JATO FOLHA A4 MODELO PADRÃO VKT";
    // Appended last, so it takes number 10 and leaves 0 to 9 unchanged.
    if (selecao == 6) m << "RECIBO DE QUITAÇÃO ESTAGIÁRIO (RESCISÃO)";
    return m;
}

// 4 is the entry modelosdaselecao() adds after the four common ones for selection 1.
int modelopadrao(int selecao) { return selecao == 1 ? 4 : 0; }

// The same page index differs by model: index 1 is one worker per page for model 9, but the
// duplicated receipt for the others, where model 9 has that at index 2. A layout must read the
// page option together with the model.
QStringList paginasdomodelo(int modelo) {
    if (modelo == 9)
        return {"2 FUNCIONÁRIOS POR PÁGINA)", "1 FUNCIONÁRIO POR PÁGINA", "DUPLICADO (2 RECIBOS MESMO FUNCIONÁRIO)"};
    return {"INDIVIDUAL (2 FUNCIONÁRIOS MESMA PÁGINA)", "DUPLICADO (2 RECIBOS MESMO FUNCIONÁRIO)"};
}

bool modelocompagina(int modelo) { return modelo == 2 || modelo == 3 || modelo == 9 || modelo == 10; }

bool modelodisponivel(int, int) { return true; }

// Index 0 and any unlisted value fall to the monthly title.
QString titulodorecibo(int calculo) {
    switch (calculo) {
    case 1: return "Adiantamento Quinzenal";
    case 2: return "1ª Parcela 13º Salário";
    case 3: return "2ª Parcela 13º Salário";
    default: return "Folha de Pagamento (Mensal)";
    }
}

// The month name is trimmed so that no padding comes between it and the slash.
QString mesextensodorecibo(const QDate& mes) { return nomedomes(mes).trimmed() + "/" + QString::number(mes.year()); }

namespace sqlrecibo {

// The plan (:emp) and the establishment (:cal_emp) are separate parameters because the centres
// belong to a plan and the payroll rows to an establishment. "starting with" matches by account
// prefix, so a centre at an upper level also qualifies through the accounts beneath it.
QString centros(bool existentes, bool todos) {
    if (!existentes)
        return "select distinct p.pccemp, p.pcccod, p.pcccta, p.pccnom from pcc p "
               "where p.pccemp=:emp and p.pccniv=:niv order by p.pccnom ";
    QString s = "select distinct p.pccemp, p.pcccod, p.pcccta, p.pccnom from pcc p where p.pccemp=:emp and p.pccniv=:niv "
                "and exists (select first 1 c.calemp from cal c where c.calemp=:cal_emp "
                "and c.calmac=:mac and c.calpro<=9005 and c.calesp=:esp "
                "and c.calccc starting with p.pcccta) ";
    // This test is independent of the CAL one, so a listed centre can still have an empty worker
    // list. :tfu is in the text only in this case.
    if (!todos)
        s += "and exists (select first 1 d.dmeemp from dme d where d.dmeemp=:cal_emp and "
             "d.funtfu=:tfu and d.functa starting with p.pcccta) ";
    return s + "order by p.pccnom ";
}

// Builds the worker list of one centre. The parameters vary: :esp exists only with existing data,
// :tfu only when the selection is not 9. Workers of kind 6 get a blank occupation code and
// function.
QString funcionarios(bool existentes, int selecao, int calculo, int emdesligamento, bool ultimonivel) {
    QString s = "select d.dmeemp, d.dmecod, d.funmat, d.functa, d.funnom, d.funccc, d.funsal, d.funcat, "
                "d.funnbc, d.nbanco, d.nagenc, d.funtfu, d.funpag, d.funsin, d.dmesfa, d.dmeirf, d.funtes, "
                "f.funmat, f.funnct, f.sindic, f.funend, f.funbai, f.funcid, f.funest, f.funcep, f.funcag, "
                "f.funrge, f.funpis, f.funcpf as cpffun, f.funadm, f.funnbc, f.funcco, f.funcpl, f.funtpe, "
                "case when d.relnom='' then d.centro else d.relnom end as centro, "
                "case when d.funtfu=6 then '' else d.funcbo end as funcbo, "
                "case when d.funtfu=6 then '' else d.funcao end as funcao ";
    // With existing data the inner join keeps only workers having item 9005 in the chosen
    // calculation, and a FUN row is required. The quick view looks at no calculated items and
    // keeps workers without a FUN row, whose f.* columns come back null.
    if (existentes)
        s += "from DME d "
             "inner join CAL c on (c.calemp=d.dmeemp and c.calcod=d.dmecod and c.calmac=:mac and c.calpro=9005 "
             "and c.calesp=:esp) "
             "inner join FUN f on (f.funemp=d.dmeemp and f.funcod=d.dmecod) "
             "where d.dmeemp=:emp and d.funadm<=:adm and d.dmemac=:mac ";
    else
        s += "from DME d "
             "left join FUN f on (f.funemp=d.dmeemp and f.funcod=d.dmecod) "
             "where d.dmeemp=:emp and d.funadm<=:adm and d.dmemac=:mac ";
    if (selecao != 9) s += "and d.funtfu=:tfu ";
    // The monthly list normally stops at funcon 82, while the other calculations accept 83. With
    // emdesligamento set, 83 is accepted too, and so are workers whose funtes, or funtpe when
    // funtes is null, falls between :mac and :adm, whatever their funafp and funcon. The outer
    // parentheses keep these alternatives from escaping the establishment and month filters.
    if (calculo != 0)
        s += "and d.funafp=1 and d.funcon<=83 ";
    else if (emdesligamento == 1)
        s += "and ((d.funafp=1 and d.funcon<=83) "
             "or (f.funtpe is not null and f.funtpe>=:mac and f.funtpe<=:adm and f.funtes is null) "
             "or (f.funtes is not null and f.funtes>=:mac and f.funtes<=:adm)) ";
    else
        s += "and d.funafp=1 and d.funcon<=82 ";
    // Must return before the calccc filter below, since alias c is joined only with existing data.
    if (!existentes) return s + "and d.functa starting with :cta order by d.funnom";
    // At the plan's last level the centre recorded on the calculated item decides; at upper levels
    // it is the account on the worker's monthly record.
    s += ultimonivel ? "and c.calccc starting with :cta " : "and d.functa starting with :cta ";
    return s + "order by d.funnom";
}

QString dados() {
    return "select dmeemp, dmecod, funmat, nbanco, funcco, funcag, nagenc, funnbc, dmesca, dmesdm, "
           "funbco, dmesfa, dmeirf, "
           "case when funtfu=6 then '' else funcbo end as funcbo, "
           "case when funtfu=6 then '' else funcao end as funcao, "
           "case when funtfu=6 then 0 else funcar end as funcar, "
           "case when relnom='' then centro else relnom end as centro "
           "from dme "
           "where dmeemp=:emp and dmecod=:cod and dmemac=:mac ";
}

// The order by is what puts ReciboDoTrabalhador::itens in code order; nothing sorts them later.
QString itens() {
    return "select calemp, calcod, calmac, calpro, calesp, calnom, calref, calval, caltip, calccc, "
           "calncc from CAL where calemp=:emp and calcod=:cod and calmac=:mac and calesp=:esp "
           "order by calpro";
}

QString mensagem() { return "select * from ime where indmac=:mac "; }

QString linhasduplo() { return "select * from sp_reciboduplo (:emp, :cod, :mac, :esp, :opc)"; }

} // namespace sqlrecibo

MensagemDoRecibo lermensagemdorecibo(Connection& conexao, const QDate& mes) {
    Dataset q(conexao);
    q.setSql(sqlrecibo::mensagem());
    q.setParam("mac", mes);
    q.open();
    MensagemDoRecibo m;
    if (q.isEmpty()) return m;
    m.existe = true;
    m.mensagem1 = q.field("indmea").asString();
    m.mensagem2 = q.field("indmeb").asString();
    m.felicitartempo = int(q.field("indmtt").asInteger());
    m.felicitaraniversario = int(q.field("indmda").asInteger());
    return m;
}

void gravarmensagemdorecibo(Connection& conexao, const QDate& mes, const MensagemDoRecibo& m) {
    // The lookup runs inside the same write block as the insert or update, and decides between
    // them from the table itself; m.existe is not consulted.
    runWrite(conexao, [&] {
        Dataset existe(conexao);
        existe.setSql("select * from ime where indmac=:c01 ");
        existe.setParam("c01", mes);
        existe.open();
        Dataset q(conexao);
        // Both statements use the same parameter names, so one set of bindings serves either.
        q.setSql(existe.isEmpty()
                     ? "insert into ime (indmac, indmea, indmeb, indmtt, indmda) values (:mac, :mea, :meb, :mtt, :mda)"
                     : "update ime set indmea=:mea, indmeb=:meb, indmtt=:mtt, indmda=:mda where indmac=:mac");
        q.setParam("mac", mes);
        // Upper-casing comes before the cut because it can lengthen a text ("ß" becomes "SS"); the
        // stored line is therefore at most 40 characters.
        q.setParam("mea", m.mensagem1.toUpper().left(40));
        q.setParam("meb", m.mensagem2.toUpper().left(40));
        q.setParam("mtt", m.felicitartempo);
        q.setParam("mda", m.felicitaraniversario);
        q.exec();
    });
}

// The datasets are built from the constructor's argument, not from conexao_, which is declared
// after them and so is still unbound at that point.
DadosDoRecibo::DadosDoRecibo(Connection& conexao, QObject* parent)
    : QObject(parent), centro(conexao), funcionarios(conexao), dados(conexao), cmensal(conexao), conexao_(conexao) {
    funcionarios.setDisplayFormat("funsal", ",0.00");
    dados.setDisplayFormat("dmesca", ",0.00");
    cmensal.setDisplayFormat("calval", ",0.00");
    // Null is tested first so that it shows as blank and is not read as a number. Codes other than
    // 0, 1, 3 and 4 also show blank.
    cmensal.setDisplayText("caltip", [](const Field& f) {
        if (f.isNull()) return QString();
        switch (f.asInteger()) {
        case 0: return QString("A");
        case 1: return QString("I");
        case 3: return QString("C");
        case 4: return QString("M");
        default: return QString();
        }
    });
    // Handles closing as well as moving: when the centre list closes, the workers close, and their
    // own handler below closes the record and the items.
    connect(&centro, &Dataset::currentRowChanged, this, [this] {
        if (centro.isOpen())
            abrirfuncionarios();
        else
            funcionarios.close();
    });
    connect(&funcionarios, &Dataset::currentRowChanged, this, [this] {
        if (funcionarios.isOpen())
            abrirdadosdofuncionario();
        else {
            dados.close();
            cmensal.close();
        }
    });
}

QStringList DadosDoRecibo::niveis() { return niveisdoplano(conexao_, plano); }

void DadosDoRecibo::abrircentros() {
    // Old parameters are cleared because the next text may not have them, for example :tfu after
    // changing to selection 9.
    centro.close();
    centro.clearParams();
    const bool todos = opcoes.selecao == 9;
    centro.setSql(sqlrecibo::centros(existentes(), todos));
    // :emp is the plan here, unlike in the worker queries, where it is the establishment.
    centro.setParam("emp", plano);
    centro.setParam("niv", opcoes.nivel + 1);
    if (existentes()) {
        centro.setParam("cal_emp", empresa);
        centro.setParam("mac", mes);
        centro.setParam("esp", tipocalculorecibo(opcoes.calculo));
        if (!todos) centro.setParam("tfu", opcoes.selecao);
    }
    centro.open();
}

// Closes first, so without a current centre the list stays closed and does not keep the previous
// centre's workers.
void DadosDoRecibo::abrirfuncionarios() {
    funcionarios.close();
    funcionarios.clearParams();
    if (!centro.isOpen() || centro.isEmpty()) return;
    funcionarios.setSql(sqlrecibo::funcionarios(existentes(), opcoes.selecao, opcoes.calculo, opcoes.emdesligamento,
                                                ultimonivel()));
    funcionarios.setParam("emp", empresa);
    funcionarios.setParam("mac", mes);
    // The last day of the month admits those hired during it and also ends the termination window:
    // for March 2018, up to 31/03/2018.
    funcionarios.setParam("adm", ultimodiadomes(mes));
    if (existentes()) funcionarios.setParam("esp", tipocalculorecibo(opcoes.calculo));
    if (opcoes.selecao != 9) funcionarios.setParam("tfu", opcoes.selecao);
    funcionarios.setParam("cta", centro.field("pcccta").asString());
    funcionarios.open();
}

// Both datasets are closed before the test below, so they never keep the previous worker's data
// when nothing is reopened.
void DadosDoRecibo::abrirdadosdofuncionario() {
    for (Dataset* d : {&dados, &cmensal}) {
        d->close();
        d->clearParams();
    }
    // In the quick view, moving through the workers runs no queries unless a print is under way;
    // montarrecibos() raises the flag for that.
    if (funcionarios.isEmpty() || !(existentes() || imprimindorelatorio)) return;
    const int cod = int(funcionarios.field("dmecod").asInteger());
    dados.setSql(sqlrecibo::dados());
    cmensal.setSql(sqlrecibo::itens());
    for (Dataset* d : {&dados, &cmensal}) {
        d->setParam("emp", empresa);
        d->setParam("cod", cod);
        d->setParam("mac", mes);
    }
    // Only the items depend on the calculation; the monthly record is found by establishment,
    // worker and month.
    cmensal.setParam("esp", tipocalculorecibo(opcoes.calculo));
    dados.open();
    cmensal.open();
}

// An unknown establishment is not an error: the texts stay empty and emptip stays -1, the value
// also used for a null type so that it differs from a real 0.
EmpresaDoRecibo lerempresadorecibo(Connection& conexao, int empresa) {
    EmpresaDoRecibo e;
    Dataset q(conexao);
    q.setSql("select empnom, empcgm, empend, empcid, empnuf, empeco, emptip, empnum, empcep from emp where empcod=:emp ");
    q.setParam("emp", empresa);
    q.open();
    if (!q.isEmpty()) {
        e.empnom = q.field("empnom").asString();
        e.empcgm = q.field("empcgm").asString();
        e.empend = q.field("empend").asString();
        e.empcid = q.field("empcid").asString();
        e.empnuf = q.field("empnuf").asString();
        e.empeco = q.field("empeco").asString();
        e.emptip = q.field("emptip").isNull() ? -1 : int(q.field("emptip").asInteger());
        e.empnum = q.field("empnum").asString();
        e.empcep = q.field("empcep").asString();
    }
    Dataset img(conexao);
    img.setSql("select * from img where imgcod=:cod ");
    img.setParam("cod", empresa);
    img.open();
    if (!img.isEmpty()) carregarimagemrelatorio(img.field("imagem").value(), e.logo);
    return e;
}

namespace {

// True only if the union has sinmen equal to 1 and the worker's items 5008, 5017 and 5036 add up
// to more than zero in this calculation. The first test returns early and spares the second query.
bool filiadoaosindicato(Connection& conexao, const DadosDoRecibo& d, int cod, int funsin) {
    Dataset sin(conexao);
    sin.setSql("select sinmen from SIN where sinemp=:emp and sincod=:cod ");
    sin.setParam("emp", d.empresa);
    sin.setParam("cod", funsin);
    sin.open();
    if (sin.isEmpty() || sin.field("sinmen").asInteger() != 1) return false;
    Dataset soma(conexao);
    // An aggregate without group by returns one row even when no item matches, and coalesce makes
    // it 0, so the total is read without an empty check.
    soma.setSql("select coalesce (sum (calval), 0) as total from CAL where "
                "calemp=:emp and calcod=:cod and calmac=:mac and calesp=:esp "
                "and calpro in (5008, 5017, 5036) ");
    soma.setParam("emp", d.empresa);
    soma.setParam("cod", cod);
    soma.setParam("mac", d.mes);
    soma.setParam("esp", tipocalculorecibo(d.opcoes.calculo));
    soma.open();
    return soma.field("total").asMoney() > Money();
}

// Reads by row number instead of moving the cursor, so a dataset shown on the form keeps its
// current row. It serves both the CAL items and the sp_reciboduplo lines; calncc stays empty if
// the result has no such column.
QList<ItemDaFolha> itensdodataset(Dataset& q) {
    QList<ItemDaFolha> itens;
    const int ncc = q.columnIndex("calncc");
    for (int r = 0; r < q.recordCount(); ++r) {
        ItemDaFolha i;
        i.calpro = int(Field(&q, q.columnIndex("calpro"), r).asInteger());
        i.calnom = Field(&q, q.columnIndex("calnom"), r).asString();
        i.calref = Field(&q, q.columnIndex("calref"), r).asString();
        i.calval = Field(&q, q.columnIndex("calval"), r).asMoney();
        if (ncc >= 0) i.calncc = Field(&q, ncc, r).asString();
        itens << i;
    }
    return itens;
}

// Copies the current row of each list, so the centre, worker, record and items must already be in
// step. Parts whose dataset is closed or empty keep their defaults.
ReciboDoTrabalhador recibodoatual(Connection& conexao, DadosDoRecibo& d, bool duplo) {
    const Dataset& f = d.funcionarios;
    ReciboDoTrabalhador t;
    t.dmecod = int(f.field("dmecod").asInteger());
    t.funnom = f.field("funnom").asString();
    t.cpffun = f.field("cpffun").asString();
    t.funpis = f.field("funpis").asString();
    t.funcbo = f.field("funcbo").asString();
    t.sindic = f.field("sindic").asString();
    t.funadm = f.field("funadm").asDate();
    t.funnct = f.field("funnct").asDate();
    t.funtes = f.field("funtes").asDate();
    t.funcpl = f.field("funcpl").asString().trimmed();
    t.funtfu = int(f.field("funtfu").asInteger());
    t.funsal = f.field("funsal").asMoney();
    t.funccc = int(f.field("funccc").asInteger());
    t.funcat = int(f.field("funcat").asInteger());
    t.funrge = f.field("funrge").asString().trimmed();
    if (d.centro.isOpen() && !d.centro.isEmpty()) {
        t.pcccod = int(d.centro.field("pcccod").asInteger());
        t.pccnom = d.centro.field("pccnom").asString();
    }
    if (d.dados.isOpen() && !d.dados.isEmpty()) {
        t.funmat = d.dados.field("funmat").asString();
        t.nbanco = d.dados.field("nbanco").asString().trimmed();
        t.funnbc = d.dados.field("funnbc").asString().trimmed();
        t.nagenc = d.dados.field("nagenc").asString().trimmed();
        t.dmesfa = int(d.dados.field("dmesfa").asInteger());
        t.dmeirf = int(d.dados.field("dmeirf").asInteger());
        t.funcag = d.dados.field("funcag").asString().trimmed();
        t.funcco = d.dados.field("funcco").asString().trimmed();
        t.centro = d.dados.field("centro").asString().trimmed();
        t.funcao = d.dados.field("funcao").asString().trimmed();
        t.dmesdm = d.dados.field("dmesdm").asMoney();
    }
    if (d.cmensal.isOpen()) t.itens = itensdodataset(d.cmensal);
    // Takes the greatest contract salary for kind 7: contracts of 1800.00 and 2400.00 give
    // 2400.00. With no contract, or a maximum of 0, the optional stays unset and
    // salariobasedorecibo() uses the month's salary.
    if (t.funtfu == 7) {
        Dataset q(conexao);
        q.setSql("select coalesce (max (cdpsal), 0) as salario from cdp where cdpemp=:emp and cdpcod=:cod ");
        q.setParam("emp", d.empresa);
        q.setParam("cod", t.dmecod);
        q.open();
        if (!q.isEmpty() && q.field("salario").asMoney() > Money()) t.salariocontrato = q.field("salario").asMoney();
    }
    if (duplo) {
        Dataset q(conexao);
        q.setSql(sqlrecibo::linhasduplo());
        q.setParam("emp", d.empresa);
        q.setParam("cod", t.dmecod);
        q.setParam("mac", d.mes);
        q.setParam("esp", tipocalculorecibo(d.opcoes.calculo));
        // The option on zero net pay is applied by the procedure, so it affects only these lines
        // and not t.itens.
        q.setParam("opc", d.opcoes.liquidozerado);
        q.open();
        t.linhas = itensdodataset(q);
    }
    t.filiado = filiadoaosindicato(conexao, d, t.dmecod, int(f.field("funsin").asInteger()));
    return t;
}

} // namespace

QList<ReciboDoTrabalhador> montarrecibos(DadosDoRecibo& d, int abrangencia, bool duplo) {
    QList<ReciboDoTrabalhador> recibos;
    if (!d.centro.isOpen() || d.centro.isEmpty()) return recibos;
    Connection& conexao = d.conexao();
    // Positions are kept as row numbers, with -1 for a closed worker list, because the walk moves
    // the form's own datasets.
    const int centroatual = d.centro.row();
    const int trabalhadoratual = d.funcionarios.isOpen() ? d.funcionarios.row() : -1;
    const bool antes = d.imprimindorelatorio;
    // Must be set before any move; otherwise the quick view would leave the record and items
    // closed and the receipts would lack them.
    d.imprimindorelatorio = true;
    const auto trabalhadores = [&] {
        if (!d.funcionarios.isOpen()) return;
        for (d.funcionarios.first(); !d.funcionarios.eof(); d.funcionarios.next())
            recibos << recibodoatual(conexao, d, duplo);
    };
    if (abrangencia == 2) {
        // The current worker: his record and items are loaded again while printing.
        if (trabalhadoratual >= 0) {
            // The cursor does not move in this case, so no row-change handler runs and the load
            // has to be called directly.
            d.abrirdadosdofuncionario();
            recibos << recibodoatual(conexao, d, duplo);
        }
    } else if (abrangencia == 1) {
        trabalhadores();
    } else {
        // Each move to another centre rebuilds the worker list through the handler, and that new
        // list is then walked.
        for (d.centro.first(); !d.centro.eof(); d.centro.next())
            trabalhadores();
    }
    // The centre goes back first, since moving it rebuilds the worker list and would undo a worker
    // position set earlier. The bounds check covers a rebuilt list that is now shorter.
    d.centro.setRow(centroatual);
    if (trabalhadoratual >= 0 && d.funcionarios.isOpen() && trabalhadoratual < d.funcionarios.recordCount())
        d.funcionarios.setRow(trabalhadoratual);
    d.imprimindorelatorio = antes;
    // With the flag already restored, this call only closes the record and items in the quick
    // view, returning them to their state outside printing.
    if (!antes && !d.existentes()) d.abrirdadosdofuncionario();
    return recibos;
}

// Four is a minimum width: 12345 would print in full.
QString codigodoitem(int calpro) { return calpro == 0 ? QString() : QString("%1").arg(calpro, 4, 10, QChar('0')); }

// Punctuation is dropped before counting, so a number stored with or without its mask gives the
// same result; one that lost a leading zero has 10 digits and gives an empty text.
QString cpfdorecibo(const QString& cpf) {
    QString n;
    for (QChar c : cpf)
        if (c.isDigit()) n += c;
    if (n.size() != 11) return {};
    return n.mid(0, 3) + "." + n.mid(3, 3) + "." + n.mid(6, 3) + "-" + n.mid(9, 2);
}

// The months are equal past the first test, so subtracting the years is enough and the day is
// ignored. Admission in 03/2015 seen from 03/2018 gives 3, printed "03"; the admission year itself
// gives 0 and no greeting.
QString felicitacaotempo(const QDate& admissao, const QDate& mes, int ligado, const QString& prefixo) {
    if (ligado != 1 || !admissao.isValid() || admissao.month() != mes.month()) return {};
    const int anos = mes.year() - admissao.year();
    if (anos == 1) return "PARABÉNS PELO PRIMEIRO ANO NA EMPRESA";
    if (anos > 1) return prefixo + QString("%1").arg(anos, 2, 10, QChar('0')) + " ANOS NA EMPRESA";
    return {};
}

// The day and month come from the birth date and the year from the payroll month. The date is
// joined as text, so someone born on 29/02 is greeted in a 28-day February too.
QString felicitacaoaniversario(const QDate& nascimento, const QDate& mes, int ligado) {
    if (ligado != 1 || !nascimento.isValid() || nascimento.month() != mes.month()) return {};
    return "EM " + nascimento.toString("dd/MM/") + QString::number(mes.year()) +
           ", DESEJAMOS PARABÉNS PELO SEU ANIVERSÁRIO.";
}

QString titulodotrabalhador(int calculo, int funtfu, const QString& titulo) {
    if (calculo != 0) return titulo;
    return funtfu == 6 ? "Folha de Pagamento (Bolsa Estágio)" : "Folha de Pagamento (Mensal)";
}

QString valor10(Money valor) { return valorn(valor, 10); }

Money salariobasedorecibo(const ReciboDoTrabalhador& t) {
    return t.funtfu == 7 && t.salariocontrato ? *t.salariocontrato : t.dmesdm;
}
