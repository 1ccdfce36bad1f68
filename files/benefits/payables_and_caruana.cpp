/*
 * Builds the SQL and the rows of two worker files, TOTEM and Caruana, with no knowledge of the
 * forms. For each file one function gives the statement of a selection; the caller binds the named
 * parameters and opens the dataset, and a second function walks it into a PedidoDeCartao, which
 * gravarpedido can then write. Titles and row fields are paired by position alone, so a new column
 * must go into both lists at the same place.
 */
#include "files/benefits/payables_and_caruana.h"

#include "frame/data/dataset.h"
#include "frame/routines/state_codes.h"
#include "frame/routines/text_routines.h"

// The array follows the order of the form's "Cálculo" list: position 2 gives 5, while -1 or 4
// falls back to 1.
int calculodototem(int posicao) {
    static const int esp[] = {1, 2, 5, 6};
    return posicao >= 0 && posicao < 4 ? esp[posicao] : 1;
}

// The inner join drops a worker who has no positive 9005 value in the calculation asked for. The
// selection is clamped before it picks a condition, so 7 acts as 2 and -1 as 0.
QString sqltotem(int selecao) {
    static const char* const condicao[] = {"f.funcon<=83 ", "f.funcon<=80 ", "f.funcon=83 "};
    return QString("select f.arqdig, f.funnom, f.funcpf, f.funrge, f.funnbc, f.funcag, f.funcco, f.funmat, c.calval "
                   "from fun f "
                   "inner join cal c on (c.calemp=f.funemp and c.calcod=f.funcod and "
                   "c.calmac=:mac and c.calpro=9005 and c.calesp=:esp and c.calval>0) "
                   "where f.funemp=:emp and f.ativo=1 and (f.funtfu=0 or f.funtfu=7 or f.funtfu=8) and ") +
           condicao[qBound(0, selecao, 2)] + "order by f.funnom ";
}

PedidoDeCartao pedidototem(Dataset& lista, const QDate& emissao) {
    PedidoDeCartao p;
    p.operadora = "TOTEM";
    p.titulo = {"DATA EMISSAO", "DIGITO", "NOME", "CPF", "IDENTIDADE", "BANCO", "AGENCIA", "CONTA", "VALOR"};
    // The loop moves the cursor of the same dataset the grid shows, so the row is kept here and
    // restored at the end.
    const int linha = lista.row();
    for (lista.first(); !lista.eof(); lista.next()) {
        // Reads the row the cursor is on at the moment of the call, so it follows the loop.
        const auto t = [&](const char* c) { return lista.field(c).asString().trimmed(); };
        p.linhas << QStringList{emissao.toString("dd/MM/yyyy"), t("arqdig"), t("funnom"), t("funcpf"), t("funrge"),
                                t("funnbc"),  t("funcag"), t("funcco"), lista.field("calval").asMoney().toString(2)};
    }
    lista.setRow(linha);
    return p;
}

// Selections 2 and 3 test different dates of the leave: one from 28 May to 3 June is found in June
// by 3, through funret, but not by 2, which looks at funafa. These two also put no condition on
// funtfu, unlike the other four.
QString sqlcaruana(int selecao) {
    static const char* const condicao[] = {
        "f.funcon<=83 and (f.funtfu=0 or f.funtfu=7 or f.funtfu=8) ",
        "f.funcon<=80 and (f.funtfu=0 or f.funtfu=7 or f.funtfu=8) ",
        "f.funcon between 1 and 6 and exists (select a.funcod from faf a where a.funemp=f.funemp and "
        "a.funcod=f.funcod and a.ativo=1 and a.funafa>=:ini and a.funafa<=:fin) ",
        "f.funcon between 1 and 6 and exists (select a.funcod from faf a where a.funemp=f.funemp and "
        "a.funcod=f.funcod and a.ativo=1 and a.funret>=:ini and a.funret<=:fin) ",
        "f.funcon=83 and (f.funtfu=0 or f.funtfu=7 or f.funtfu=8) ",
        "f.funcon=99 and (f.funftr=0 or f.funftr=2) and (f.funtfu=0 or f.funtfu=7 or f.funtfu=8) "};
    // The latest active leave of the worker that starts or ends in the month.
    const QString afastamento = "from faf a where a.funemp=f.funemp and a.funcod=f.funcod and a.ativo=1 "
                                "and ((a.funafa>=:ini and a.funafa<=:fin) or (a.funret>=:ini and a.funret<=:fin)) "
                                "order by a.funafa desc";
    // Both subqueries share the same filter and order, so diaafa and diaret come from the leave
    // with the latest start; without a leave in the month both are null. The worker code is
    // selected again as opcao to give the grid a column on which to show the mark.
    return "select f.funcod, f.funnom, e.empcgc, f.funcpf, f.funnct, f.funrge, f.funssp, f.funoem, f.fundrg, "
           "f.frepai, f.funmae, f.funciv, f.funnac, f.funsex, f.funend, f.funnum, f.funcpm, f.funbai, f.funcid, "
           "f.funest, f.funcep, f.funddd||f.funfon as funfon, f.funddd||f.funcel as funcel, f.funema, f.funcao, "
           "f.funsal, f.arqdig, f.funcon, f.funadm, f.resafa, f.funmat, f.funcod as opcao, "
           "(select first 1 a.funafa " +
           afastamento + ") as diaafa, (select first 1 a.funret " + afastamento +
           ") as diaret "
           "from fun f join emp e on (e.empcod=f.funemp) "
           "where f.funemp=:emp and f.ativo=1 and " +
           condicao[qBound(0, selecao, 5)] + "order by f.funnom ";
}

// The registry counts from 0 and the file from 1: 0 becomes "01", 8 becomes "09", and 9 or -1
// falls back to "01".
QString estadocivilcaruana(int funciv) {
    return funciv >= 0 && funciv <= 8 ? QString::number(funciv + 1).rightJustified(2, u'0') : QString("01");
}

// Only code 10 yields "01"; an unfilled 0 goes out as "02".
QString nacionalidadecaruana(int funnac) { return funnac == 10 ? "01" : "02"; }

namespace {
// 30/12/1899 is day zero of Delphi dates and counts as no date. 5 March 2026 becomes "05/03/2026"
// and then "05032026".
QString ddmmyyyy(const QDate& d) {
    return d.isValid() && d != QDate(1899, 12, 30) ? retirarpontuacao(d.toString("dd/MM/yyyy")) : QString();
}
} // namespace

// Converts the row under the cursor without moving it, so the caller controls the walk.
CartaoCaruana cartaocaruana(const Dataset& l) {
    // Longer text is cut without notice and shorter text is not padded: a 40-letter name in frepai
    // loses its last ten letters.
    const auto t = [&](const char* c, int n) { return l.field(c).asString().left(n); };
    CartaoCaruana c;
    c.FUNCOD = int(l.field("funcod").asInteger());
    c.FUNNOM = t("funnom", 60);
    c.EMPCGC = t("empcgc", 14);
    c.FUNCPF = t("funcpf", 11);
    c.FUNNCT = ddmmyyyy(l.field("funnct").asDate());
    c.FUNRGE = t("funrge", 20);
    c.FUNSSP = t("funssp", 10);
    c.FUNOEM = siglauf(int(l.field("funoem").asInteger())).left(3); // the registry keeps the state's index
    c.FUNDRG = ddmmyyyy(l.field("fundrg").asDate());
    c.FREPAI = t("frepai", 30);
    c.FUNMAE = t("funmae", 30);
    c.FUNCIV = estadocivilcaruana(int(l.field("funciv").asInteger()));
    c.FUNNAC = nacionalidadecaruana(int(l.field("funnac").asInteger()));
    c.FUNSEX = l.field("funsex").asInteger() == 0 ? "M" : "F";
    c.FUNEND = t("funend", 30);
    c.FUNNUM = t("funnum", 5);
    c.FUNCPM = t("funcpm", 60);
    c.FUNBAI = t("funbai", 20);
    c.FUNCID = t("funcid", 20);
    c.FUNEST = siglauf(int(l.field("funest").asInteger())).left(3);
    c.FUNCEP = t("funcep", 8);
    c.FUNFON = t("funfon", 15);
    c.FUNCEL = t("funcel", 15);
    c.FUNEMA = t("funema", 80);
    c.FUNCAO = t("funcao", 16);
    c.FUNSAL = l.field("funsal").asMoney();
    c.ARQDIG = int(l.field("arqdig").asInteger());
    c.FUNCON = int(l.field("funcon").asInteger());
    c.FUNADM = ddmmyyyy(l.field("funadm").asDate());
    c.RESAFA = ddmmyyyy(l.field("resafa").asDate());
    c.DIAAFA = ddmmyyyy(l.field("diaafa").asDate());
    c.DIARET = ddmmyyyy(l.field("diaret").asDate());
    c.FUNMAT = t("funmat", 10);
    return c;
}

// The set holds the exceptions, so an empty one sends the whole list. When it covers every worker
// the result has titles but no rows, which the form reports instead of writing a file.
PedidoDeCartao pedidocaruana(Dataset& lista, const QSet<int>& desmarcados, const QString& opcaoarquivo) {
    PedidoDeCartao p;
    p.operadora = "CARUANA";
    p.titulo = {"OPCAO",  "CNPJ",     "CPF",      "NOME",      "NASCIMENTO", "IDENTIDADE", "ORGAO",   "UF ORGAO",
                "EMISSAO", "PAI",     "MAE",      "ESTADO CIVIL", "NACIONALIDADE", "SEXO", "ENDERECO", "NUMERO",
                "CIDADE NASC", "COMPLEMENTO", "BAIRRO", "CIDADE", "UF", "CEP", "FONE", "CELULAR", "EMAIL", "FUNCAO",
                "SALARIO", "DIGITO", "CONDICAO", "ADMISSAO", "DESLIGAMENTO", "AFASTAMENTO", "RETORNO", "MATRICULA"};
    const int linha = lista.row();
    for (lista.first(); !lista.eof(); lista.next()) {
        const CartaoCaruana c = cartaocaruana(lista);
        // The mark is looked up by worker code, not by row number, so it does not depend on the
        // order of the list.
        if (desmarcados.contains(c.FUNCOD)) continue;
        p.linhas << QStringList{opcaoarquivo, c.EMPCGC, c.FUNCPF, c.FUNNOM, c.FUNNCT, c.FUNRGE, c.FUNSSP, c.FUNOEM,
                                c.FUNDRG, c.FREPAI, c.FUNMAE, c.FUNCIV, c.FUNNAC, c.FUNSEX, c.FUNEND, c.FUNNUM,
                                c.FUNCNC, c.FUNCPM, c.FUNBAI, c.FUNCID, c.FUNEST, c.FUNCEP, c.FUNFON, c.FUNCEL,
                                c.FUNEMA, c.FUNCAO, c.FUNSAL.toString(2), QString::number(c.ARQDIG),
                                QString::number(c.FUNCON), c.FUNADM, c.RESAFA, c.DIAAFA, c.DIARET, c.FUNMAT};
    }
    lista.setRow(linha);
    return p;
}
