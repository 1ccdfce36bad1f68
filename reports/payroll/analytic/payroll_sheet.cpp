/*
 * Builds the queries behind the payroll sheet, runs them through a chain of linked lists and turns
 * a worker's calculated items into printable lines. The query builders only assemble text; the
 * DadosDaFolha methods repeat the same conditions to bind the parameters, so a branch changed in
 * one place has to change in the other. Opening the centres starts the chain: a row change there
 * reopens the workers, and a row change among the workers reopens their monthly data and items.
 * Options, month, establishment and plan must therefore be set before abrircentros. The item rows
 * are then copied into plain structures and paired without further database access.
 */
#include "reports/payroll/analytic/payroll_sheet.h"

#include "frame/routines/date_routines.h"

// An index outside its table adds nothing, which is how selecao 9 gets no suffix. Calculation 1
// with selecao 0 gives "Folha de Pagamento Analítica (Adiantamento Quinzenal) - Funcionários".
QString titulodafolha(int calculo, int selecao) {
    static const char* const calculos[] = {"Mensal",
                                           "Adiantamento Quinzenal",
                                           "Cálculos de Férias",
                                           "Rescisões",
                                           "1ª Parcela 13º Salário",
                                           "2ª Parcela 13º Salário",
                                           "Rescisões Complementares",
                                           "Mensal + Rescisões Complementares"};
    static const char* const tipos[] = {" - Funcionários", " - Diretores",   " - Domésticos",
                                        " - Avulsos",      " - Autônomos",   " - Transportadores",
                                        " - Estagiários",  " - Professores", " - Servidores Públicos"};
    QString t = "Folha de Pagamento Analítica";
    if (calculo >= 0 && calculo <= 7) t += QString(" (") + QString::fromUtf8(calculos[calculo]) + ")";
    if (selecao >= 0 && selecao <= 8) t += QString::fromUtf8(tipos[selecao]);
    return t;
}

namespace sqlfolha {

QString niveis() { return "select distinct pccniv as nivel from pcc where pccemp=:emp "; }

QString centros(const OpcoesDaFolha& o) {
    QString s = "select pccemp, pcccod, pccnom, pccniv, pcccta, tomtip, tomend, tommat, tomnum, tombai, "
                "tomcep, tomcid, tomest, tomcad from PCC p where pccemp=:pcc and pccniv=:niv ";
    // The match is by prefix, so a higher centre is also kept by items booked below it: pcccta
    // "01" accepts an item with calccc "01003". The parameters :emp, :mac, :esp and :tfu exist
    // only inside this branch.
    if (o.selecaocentro == 1) {
        s += "and exists (select first 1 c.calemp from cal c where c.calemp=:emp and ";
        s += o.calculo == 7 ? "c.calmac=:mac and c.calesp in (1, 7) " : "c.calmac=:mac and c.calesp=:esp ";
        if (o.selecao != 9) s += "and c.funtfu=:tfu ";
        s += "and c.calccc starting with p.pcccta) ";
    }
    return s + "order by pccnom";
}

// The distinct is needed because the join with CAL yields a row for each calculated item, and a
// worker has to be listed once.
QString funcionarios(int calculo, int selecao, bool ultimonivel) {
    QString s = "select distinct d.dmeemp, d.dmecod, d.funnom, d.funcpf, d.funcao, d.funadm, "
                "d.funsit, d.funcon, d.resafa, d.funmat, d.funtfu from DME d ";
    // Calculation 2 joins nothing, so its list can bring workers who have no calculated item, and
    // the conditions further down cannot use the alias c for it.
    if (calculo == 7)
        s += "inner join cal c on (c.calemp=d.dmeemp and c.calcod=d.dmecod and "
             "c.calmac=:mac and c.calesp in (1, 7)) ";
    else if (calculo != 2)
        s += "inner join cal c on (c.calemp=d.dmeemp and c.calcod=d.dmecod and c.calmac=:mac and c.calesp=:esp) ";
    s += "where d.dmeemp=:emp and d.dmemac=:mac and d.funadm<=:adm ";
    if (selecao != 9) s += "and d.funtfu=:tfu ";
    // By calccc, a worker whose items are booked to two accounts is listed under both centres.
    // Calculation 2 has no CAL row to test and falls back on the worker's own functa, as the upper
    // levels do.
    if (ultimonivel)
        s += QString("and d.funafp=1 and ") +
             (calculo == 2 ? "d.functa starting with :cta and " : "c.calccc starting with :cta and ");
    else
        s += "and d.funafp=1 and d.functa starting with :cta and ";
    // The date parameters differ by branch: calculation 6 uses :ini and :fin, 7 uses :dem as well,
    // and the others use :dem alone. abrirfuncionarios binds them by the same split.
    if (calculo == 6) {
        s += "d.funcon>=95 and d.resmrc is not null and d.resmrc>=:ini and d.resmrc<=:fin ";
    } else if (calculo == 7) {
        s += "((d.funcon<=83) or (d.funcon=99 and d.resafa>:dem) "
             "or (d.funcon=95 and d.resmrc is not null and d.resmrc>=:ini and d.resmrc<=:fin)) ";
    } else {
        s += "((d.funcon<=83) or (d.funcon=95 and d.resmrc>:dem) or (d.funcon=99 and d.resafa>:dem)) ";
        if (calculo == 2)
            s += "and exists (select cfrmac from fergozo f "
                 "where f.feremp=d.dmeemp and f.fercod=d.dmecod and (f.cfrmic=d.dmemac)) ";
    }
    return s + "order by d.funnom ";
}

QString dados() {
    return "select ncausa, dmesdm, funtfu, funcag, funmat, centro, funcao, dmesca, nbanco, funcco "
           "from dme "
           "where dmeemp=:emp and dmecod=:cod and dmemac=:mac";
}

// The second text is the one with :esp, so whoever binds it has to test the same condition. The
// order by calpro matters too: parearitens fills its columns in the order the rows arrive.
QString itens(int calculo, bool mensalapenas) {
    if ((calculo == 0 && !mensalapenas) || calculo == 7)
        return "select calemp, calcod, calmac, calpro, calesp, calnom, calref, calval, "
               "funcon, calncc from CAL where calemp=:emp and calcod=:cod and calmac=:mac and "
               "calpro>=1 and (calesp=1 or calesp=7) order by calpro";
    return "select calemp, calcod, calmac, calpro, calesp, calnom, calref, calval, funcon, calncc from CAL "
           "where calemp=:emp and calcod=:cod and calmac=:mac and calpro>=1 and calesp=:esp order by calpro";
}

QString temitens(int calculo, bool mensalapenas) {
    if ((calculo == 0 && !mensalapenas) || calculo == 7)
        return "select first (1) calpro from CAL where calemp=:emp and calcod=:cod and "
               "calmac=:mac and (calesp=1 or calesp=7) order by calpro";
    return "select first (1) calpro from CAL where calemp=:emp and calcod=:cod and calmac=:mac and calesp=:esp "
           "order by calpro";
}

} // namespace sqlfolha

// The lists are built from the parameter, not from conexao_, because conexao_ is declared after
// them and is not yet set at that point.
DadosDaFolha::DadosDaFolha(Connection& conexao, QObject* parent)
    : QObject(parent), centro(conexao), funcionarios(conexao), dados(conexao), cmensal(conexao), fun2(conexao),
      conexao_(conexao) {
    dados.setDisplayFormat("dmesca", ",0.00");
    cmensal.setDisplayFormat("calval", ",0.00");
    // Connected before anything is opened, so the first open already brings the workers. The test
    // on isOpen separates a move to another row from a closed list, where field values could not
    // be read.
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
            // With no worker list there is no current worker, so his three lists must not keep
            // showing the previous one.
            dados.close();
            cmensal.close();
            fun2.close();
        }
    });
}

QStringList DadosDaFolha::niveis() { return niveisdoplano(conexao_, plano); }

// The SQL is rebuilt on each call because its text depends on the options; clearing the parameters
// first drops those that the new text may no longer have.
void DadosDaFolha::abrircentros() {
    centro.close();
    centro.clearParams();
    centro.setSql(sqlfolha::centros(opcoes));
    centro.setParam("pcc", plano);
    centro.setParam("niv", opcoes.nivel + 1);
    if (opcoes.selecaocentro == 1) {
        centro.setParam("emp", empresa);
        centro.setParam("mac", mes);
        // calesp is the combo index plus one, so index 4 binds 5. Calculation 7 has its kinds
        // written into the SQL and takes no :esp.
        if (opcoes.calculo != 7) centro.setParam("esp", opcoes.calculo + 1);
        if (opcoes.selecao != 9) centro.setParam("tfu", opcoes.selecao);
    }
    centro.open();
}

// Runs from the centre's row change and reads the account of the current centre, so the centre
// list has to be on the wanted row. Without a centre the worker list stays closed, which differs
// from open and empty.
void DadosDaFolha::abrirfuncionarios() {
    funcionarios.close();
    funcionarios.clearParams();
    if (!centro.isOpen() || centro.isEmpty()) return;
    const int c = opcoes.calculo;
    funcionarios.setSql(sqlfolha::funcionarios(c, opcoes.selecao, ultimonivel()));
    funcionarios.setParam("emp", empresa);
    funcionarios.setParam("mac", mes);
    // Workers admitted up to the last day of the month are included, while :dem and :ini take its
    // first day. For a March sheet :adm is the 31st and :dem the 1st.
    funcionarios.setParam("adm", ultimodiadomes(mes));
    if (c != 2 && c != 7) funcionarios.setParam("esp", c + 1);
    if (c != 6) funcionarios.setParam("dem", mes);
    if (c == 6 || c == 7) {
        funcionarios.setParam("ini", mes);
        funcionarios.setParam("fin", ultimodiadomes(mes));
    }
    if (opcoes.selecao != 9) funcionarios.setParam("tfu", opcoes.selecao);
    funcionarios.setParam("cta", centro.field("pcccta").asString());
    funcionarios.open();
}

// Closes all three lists before looking for a worker, so an empty worker list leaves them closed
// rather than filled with someone else's rows.
void DadosDaFolha::abrirdadosdofuncionario() {
    for (Dataset* d : {&dados, &cmensal, &fun2}) {
        d->close();
        d->clearParams();
    }
    if (funcionarios.isEmpty()) return;
    const int cod = int(funcionarios.field("dmecod").asInteger());
    dados.setSql(sqlfolha::dados());
    cmensal.setSql(sqlfolha::itens(opcoes.calculo, mensalapenas));
    fun2.setSql(sqlfolha::temitens(opcoes.calculo, mensalapenas));
    for (Dataset* d : {&dados, &cmensal, &fun2}) {
        d->setParam("emp", empresa);
        d->setParam("cod", cod);
        d->setParam("mac", mes);
    }
    // The exact negation of the condition in itens and temitens. Calculation 0 binds no :esp in
    // the normal sheet but binds 1 with mensalapenas; calculation 3 binds 4.
    if ((opcoes.calculo != 0 || mensalapenas) && opcoes.calculo != 7) {
        cmensal.setParam("esp", opcoes.calculo + 1);
        fun2.setParam("esp", opcoes.calculo + 1);
    }
    dados.open();
    cmensal.open();
    fun2.open();
}

// Reads by row number instead of moving the cursor, so the list's current row is left as it was. A
// closed list gives an empty result.
QList<ItemDaFolha> itensdafolha(const Dataset& cmensal) {
    QList<ItemDaFolha> itens;
    if (!cmensal.isOpen()) return itens;
    const int pro = cmensal.columnIndex("calpro"), nom = cmensal.columnIndex("calnom"),
              ref = cmensal.columnIndex("calref"), val = cmensal.columnIndex("calval"),
              con = cmensal.columnIndex("funcon"), ncc = cmensal.columnIndex("calncc");
    for (int r = 0; r < cmensal.recordCount(); ++r) {
        ItemDaFolha i;
        i.calpro = int(Field(&cmensal, pro, r).asInteger());
        i.calnom = Field(&cmensal, nom, r).asString();
        i.calref = Field(&cmensal, ref, r).asString();
        i.calval = Field(&cmensal, val, r).asMoney();
        i.funcon = int(Field(&cmensal, con, r).asInteger());
        // calncc is optional: a query without that column leaves the text empty, while the other
        // columns are taken as present.
        if (ncc >= 0) i.calncc = Field(&cmensal, ncc, r).asString();
        itens << i;
    }
    return itens;
}

// The position of a label is the index that posicaodabase returns for its value: code 9014 gives
// 2, "Base Fgts:". Moving a label alone would put it beside another amount.
const std::array<QString, 20>& rotulosdasbases() {
    static const std::array<QString, 20> r = {
        "Sal. Cont. Inss:", "Sal. Base Inss:",  "Base Fgts:",      "Fgts:",        "Base I. Renda:",
        "Base Inss 13º:",   "Sal. Cont. 13º:",  "Base Fgts 13º:",  "Fgts 13º:",    "Base I.R.Férias:",
        "Base Inss 13ºR:",  "Base Fgts 13R:",   "Base Fgts 1 P:",  "Fgts 1ª P:",   "Base Fgts 13º Ind:",
        "Base Fgts Api:",   "Base Irf 13º:",    "Base Irf 13ºR:",  "Base Irf FI:", "Ded. Depend. Irf:"};
    return r;
}

// The dots and spaces keep the labels of a print column equally wide (16, 16, 15, 13 and 15
// characters), so the amounts line up over the four lines. A changed label has to keep its width.
const std::array<QString, 20>& rotulosdasbasesmatricial() {
    static const std::array<QString, 20> r = {
        "Sal. Cont Inss: ", "Sal. Base Inss: ", "Base Fgts....: ", "Fgts.......: ", "Base IRF.....: ",
        "Base Inss 13S.: ", "Sal. Cont. 13S: ", "Base Fgts 13S: ", "Fgts 13S...: ", "Base IR Fer..: ",
        "Base Inss 13R.: ", "Base Fgts 13R.: ", "Base Fgts 1aP: ", "Fgts 1aP...: ", "Base Fgts 13I: ",
        "Fgts A.P.Inden: ", "Base IRF 13S..: ", "Base IRF 13R.: ", "Base IR F.I: ",  "Ded. Dep. IRF: "};
    return r;
}

bool FolhaDoTrabalhador::basesvazias() const {
    return std::all_of(bases.begin(), bases.end(), [](Money m) { return m.cents() == 0; });
}

namespace {
// The position in the bases block of a base code; -1 for the codes the block does not show.
int posicaodabase(int codigo) {
    // These numbers index both label arrays and the bases array, so they must stay within 0 to 19.
    switch (codigo) {
    case 9009: return 0;
    case 9011: return 1;
    case 9014: return 2;
    case 9006: case 9047: return 3;
    case 9020: return 4;
    case 9012: return 5;
    case 9010: return 6;
    case 9016: return 7;
    case 9008: return 8;
    case 9023: return 9;
    case 9013: return 10;
    case 9017: return 11;
    case 9015: return 12;
    case 9007: return 13;
    case 9018: return 14;
    case 9019: return 15;
    case 9021: return 16;
    case 9022: return 17;
    case 9024: return 18;
    case 9048: return 19;
    default: return -1;
    }
}
} // namespace

// The two columns fill independently. Items 1, 2, 5001 and 9003 give two lines: 1 beside 5001,
// then 2 beside 9003. The result has as many lines as the longer column, and none when nothing but
// bases came in.
FolhaDoTrabalhador parearitens(const QList<ItemDaFolha>& itens, bool somarbases) {
    FolhaDoTrabalhador f;
    // Finds the first line whose side still has code 0, or appends one. The caller must store the
    // code before the next search, or the same line would be handed out again.
    const auto livre = [&](bool credito) {
        for (qsizetype i = 0; i < f.linhas.size(); ++i)
            if ((credito ? f.linhas[i].cpro : f.linhas[i].dpro) == 0) return i;
        f.linhas.append(LinhaPareada{});
        return f.linhas.size() - 1;
    };
    const Money zero;
    for (const ItemDaFolha& i : itens) {
        // The totals 9003 to 9005 and the bases pass even at zero or below; only ordinary items
        // are dropped here.
        if (i.calval <= zero && i.calpro <= 9002) continue;
        if (i.calpro >= 1 && i.calpro <= 5000) {
            LinhaPareada& l = f.linhas[livre(true)];
            l.cpro = i.calpro;
            l.ncpr = i.calnom;
            l.cref = i.calref;
            l.cncc = i.calncc;
            l.cval = i.calval > zero ? i.calval : zero;
        } else if (i.calpro >= 5001 && i.calpro <= 9005) {
            LinhaPareada& l = f.linhas[livre(false)];
            l.dpro = i.calpro;
            l.ndpr = i.calnom;
            l.dref = i.calref;
            l.dncc = i.calncc;
            l.dval = i.calval;
        } else if (i.calpro > 9005) {
            const int p = posicaodabase(i.calpro);
            if (p < 0) continue;
            // A code can arrive twice when kinds 1 and 7 are read together. Two 9011 rows of
            // 1.000,00 and 500,00 give 1.500,00 with somarbases and 500,00 without.
            if (i.calpro == 9006 || (somarbases && (i.calpro == 9011 || i.calpro == 9014)))
                f.bases[size_t(p)] += i.calval;
            else if (i.calpro == 9047) {
                if (i.funcon <= 82) f.bases[size_t(p)] += i.calval;
            } else
                f.bases[size_t(p)] = i.calval;
        }
    }
    return f;
}

int linhasdotrabalhador(int linhas, int qtdeimpressa, bool bases, bool assinatura) {
    return linhas + qtdeimpressa + 3 + (bases ? 4 : 0) + (assinatura ? 2 : 0);
}

// With bases and signature, 10 rows after 36 counted lines make 10 + 36 + 3 + 4 + 2 = 55 and
// break; after 35 the sum is 54 and the worker stays on the page.
bool quebraantesdotrabalhador(int linhas, int qtdeimpressa, bool bases, bool assinatura) {
    return linhasdotrabalhador(linhas, qtdeimpressa, bases, assinatura) >= 55;
}

// The width is a minimum: a longer amount is kept whole and pushes what follows to the right, so
// digits are not lost.
QString valorn(Money valor, int largura) { return valor.format(",0.00").rightJustified(largura, ' '); }
