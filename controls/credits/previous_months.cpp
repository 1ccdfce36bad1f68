/*
 * Corrects a worker's past rows in dme, fills in months that lack one, and takes months out of
 * condition 99. The small functions at the top convert list positions to condition codes and back
 * and check a typed range; the writers below build on them, so the two lists and their conversions
 * have to change together. gravarmesesanteriores handles its whole range in one transaction, while
 * inserircompetencias and atualizardesligados go month by month and ask condicaodomes for the
 * condition. Ranges and copies work on the first day of the month, the form in which dmemac is
 * matched.
 */
#include "controls/credits/previous_months.h"

#include "frame/data/dataset.h"
#include "frame/data/write_transaction.h"
#include "frame/routines/date_routines.h"

// The order matters: gravarmesesanteriores turns the position into funcon through codigodacondicao
// and writes the text at the same position to ncausa. Position 7, for instance, is stored as code
// 82 with "EM DESLIGAMENTO (A CALCULAR)".
QStringList condicoesnovas() {
    return {"ATIVO",
            "AFASTADO (DIREITOS INTEGRAIS)",
            "AFASTADO (ACIDENTE DE TRABALHO)",
            "AFASTADO (SERVICO MILITAR)",
            "AFASTADA (AUXILIO MATERNIDADE)",
            "AFASTADO (AUXILIO-DOENCA)",
            "AFASTADO (SEM DIREITOS)",
            "EM DESLIGAMENTO (A CALCULAR)",
            "EM DESLIGAMENTO (CALCULADO)",
            "DESLIGADO"};
}

// The entries follow the order of condicoesnovas, so a position names the same condition in both
// lists. This wording is for display and is not what gravarmesesanteriores stores.
QStringList condicoesanteriores() {
    return {"FUNCIONÁRIO ATIVO",
            "AFASTADO COM DIREITOS INTEGRAIS",
            "AFASTADO POR ACIDENTE DE TRABALHO",
            "AFASTADO PRESTAÇÃO SERVIÇO MILITAR",
            "AFASTADO POR AUXILIO MATERNIDADE",
            "AFASTADO POR AUXILIO DOENÇA",
            "AFASTADO SEM DIREITOS",
            "EM DESLIGAMENTO (A CALCULAR)",
            "EM DESLIGAMENTO (CALCULADO)",
            "FUNCIONÁRIO DESLIGADO"};
}

// Callers are expected to pass a position of the list; whatever lies outside 0 to 8 falls through
// to 99.
int codigodacondicao(int posicao) {
    if (posicao >= 0 && posicao <= 6) return posicao;
    if (posicao == 7) return 82;
    if (posicao == 8) return 83;
    return 99;
}

// Undoes codigodacondicao: 7 becomes 82 there and 82 becomes 7 here. Codes that function does not
// produce show the last entry, so the result is a valid index for the ten-entry list.
int posicaoanterior(int codigo) {
    if (codigo >= 0 && codigo <= 6) return codigo;
    if (codigo == 82) return 7;
    if (codigo == 83) return 8;
    return 9;
}

// Code 83 gives 0 here but 8 in posicaoanterior, so the form shows the present condition on one
// side and proposes a return to active on the other.
int posicaonova(int codigo) {
    return codigo >= 0 && codigo <= 6 ? codigo : 0;
}

bool condicaoalteravel(int codigo) {
    return codigo != 8 && codigo != 9;
}

// For the other kinds gravarmesesanteriores leaves funafp out of its update, and the status
// carried in CorrecaoMeses has no effect.
bool statusalteravel(int funtfu) {
    return funtfu == 1 || (funtfu >= 3 && funtfu <= 6);
}

// The day within the month plays no part. With a competence of 10/05/2024, an initial date of
// 31/05/2024 passes because both become 01/05/2024, while 01/06/2024 is refused. Validity is
// tested first, so an empty date is refused before it is compared.
Refusals recusaperiodo(const QDate& inicial, const QDate& final, const QDate& competencia) {
    const QDate c = primeirodiadomes(competencia);
    if (!inicial.isValid() || primeirodiadomes(inicial) > c)
        return {{"Informe Inicio Anterior ou Igual ao Mês em Processamento", "mesinicial"}};
    if (!final.isValid() || primeirodiadomes(final) > c)
        return {{"Informe Final Anterior ou Igual ao Mês em Processamento", "mesfinal"}};
    if (primeirodiadomes(inicial) > primeirodiadomes(final)) return {{"Informe o Período Corretamente", "mesinicial"}};
    return {};
}

QString perguntaperiodo(const QDate& inicial, const QDate& final) {
    return "Confirma Alterar os Dados de " + primeirodiadomes(inicial).toString("MM/yyyy") + " a " +
           primeirodiadomes(final).toString("MM/yyyy");
}

void gravarmesesanteriores(Connection& conexao, const CorrecaoMeses& c) {
    const QDate ini = primeirodiadomes(c.inicial), fin = primeirodiadomes(c.final);
    const Money diferenca = (c.salario - c.salarioanterior).rounded(4, Rounding::HalfEven);
    const int codigo = codigodacondicao(c.condicao);
    const QString texto = condicoesnovas().value(c.condicao);
    runWrite(conexao, [&] {
        Dataset n(conexao);
        // The level and table are needed for the tce row only. When the first month has no
        // snapshot they go there as 0 and empty texts, and the update still covers the later
        // months of the range.
        n.setSql("select funniv, funtab, nnivel, nfaixa from dme where dmeemp=:emp and dmecod=:cod and dmemac=:mac ");
        n.setParam("emp", c.empresa);
        n.setParam("cod", c.codigo);
        n.setParam("mac", ini);
        n.open();
        const bool tem = !n.isEmpty();
        const int funniv = tem ? int(n.field("funniv").asInteger()) : 0;
        const int funtab = tem ? int(n.field("funtab").asInteger()) : 0;
        const QString nnivel = tem ? n.field("nnivel").asString() : QString();
        const QString nfaixa = tem ? n.field("nfaixa").asString() : QString();
        Dataset u(conexao);
        // dmesca and funsal take the same parameter, so the two salary columns agree in every
        // month the update reaches.
        u.setSql("update dme set dmesca=:sca, funsal=:sca, funcon=:cnd, ncausa=:nca ");
        if (statusalteravel(c.funtfu)) {
            u.sql().add(", funafp=:afp ");
            u.setParam("afp", c.status);
        }
        u.sql().add("where dmeemp=:emp and dmecod=:cod and dmemac>=:ini and dmemac<=:fin ");
        u.setParam("sca", c.salario);
        u.setParam("cnd", codigo);
        u.setParam("nca", texto);
        u.setParam("emp", c.empresa);
        u.setParam("cod", c.codigo);
        u.setParam("ini", ini);
        u.setParam("fin", fin);
        u.exec();
        // This leaves the lambda, not the transaction: the update above still stands when only the
        // condition or status changed. The difference was rounded to four places, so a smaller one
        // leaves no tce row.
        if (diferenca == Money()) return;
        Dataset h(conexao);
        h.setSql("insert into tce (tceemp, tcecod, tcemac, tcepcc1, tcecta1, tcecen1, tcepcc2, tcecta2, tcecen2, "
                 "tcecar1, tcenca1, tcecar2, tcenca2, tcetab1, tceniv1, tcenfa1, tcenni1, tcesal1, tcetab2, tceniv2, "
                 "tcenfa2, tcenni2, tcesal2, tcemot1, tcemot2, tcemot3, tceope, tceopc1, tceopc2, tceopc3) values "
                 "(:emp, :cod, :mac, :pcc1, :cta1, :cen1, :pcc2, :cta2, :cen2, :car1, :nca1, :car2, :nca2, :tab1, :niv1, "
                 ":nfa1, :nni1, :sal1, :tab2, :niv2, :nfa2, :nni2, :sal2, :mot1, :mot2, :mot3, :ope, :opc1, :opc2, 1)");
        h.setParam("emp", c.empresa);
        h.setParam("cod", c.codigo);
        h.setParam("mac", ini);
        for (const char* vazio : {"pcc1", "cta1", "cen1", "pcc2", "cta2", "cen2", "car1", "nca1", "car2", "nca2", "mot1",
                                  "mot2", "opc1", "opc2"})
            h.setParam(vazio, QVariant());
        // Both sides of the tce row get the same table, level and range, because the correction
        // changes the salary alone; the salaries below are what differs.
        h.setParam("tab1", funtab);
        h.setParam("tab2", funtab);
        h.setParam("niv1", funniv);
        h.setParam("niv2", funniv);
        h.setParam("nfa1", nfaixa);
        h.setParam("nfa2", nfaixa);
        h.setParam("nni1", nnivel);
        h.setParam("nni2", nnivel);
        h.setParam("sal1", c.salarioanterior);
        h.setParam("sal2", c.salario);
        h.setParam("mot3", QString("MANUALMENTE SALARIOS ANTERIORES"));
        h.setParam("ope", c.login);
        h.exec();
    });
}

// With a dismissal on 15/03/2024 and funcon 99, March starts on the 1st, before that date, and
// stays active; April starts after it and gets 99. Without a valid dismissal date the month is
// active whatever funcon says.
CondicaoDoMes condicaodomes(int funcon, const QDate& resafa, const QDate& mes) {
    if (funcon > 82 && resafa.isValid() && primeirodiadomes(mes) > resafa) return {99, "DESLIGADO"};
    return {0, "ATIVO"};
}

namespace {
// copiardme uses this text both as the insert list and, after replacements, as the select list,
// which keeps the columns paired. The replacements search for exact pieces, so the three key
// columns must stay first and in this spacing, and funcon and ncausa must keep a space before and
// a comma after.
const char* kColunasDme =
    "dmeemp, dmecod, dmemac, funmat, dmeudi, dmeirf, dmedir, indirf, dmesfa, dmemed, dmemme, dmepds, dmehpd, dmesph, "
    "dmespd, dmespm, dmesca, dmesdm, dmecme, dmehrs, dmehse, dmedsr, funnom, funtfu, tomtip, funcat, funapo, funcom, "
    "funvco, funpag, funcpf, funcbo, emppcc, empdpc, funpcc, funtur, funsin, funciv, funesc, funccc, funbco, funnbc, "
    "funcag, funcco, fundcc, funcef, funniv, funtab, funsal, funcon, funadm, functa, funsat, funpin, funmob, funcar, "
    "funsfe, funafp, funvem, funftr, funper, funpen, funvat, funpva, funanu, funbie, funtri, funqui, funipq, fundms, "
    "funtcp, fundte, funadt, funpaq, funvaq, funfgd, funcsi, fundem, fundap, funnot, funbno, funhat, funrcr, funcbc, "
    "funcmc, funceb, funcam, funalm, funsvg, funvsv, funame, funvam, funaod, funvao, funbpe, funape, funpfc, funpdc, "
    "funtes, funrpp, rescau, resfpd, resapt, resavp, respag, resmcr, resafa, resmrc, resbcr, resbcc, ncausa, centro, "
    "funcao, nnivel, nfaixa, nbanco, nagenc, sindis, sinprs, sinvrs, sincfd, sinvcc, sintrs, sintcc, sinpms, sinvms, "
    "sinmms, sinmam, sindr1, sindr2, sindr3, sindr4, sinmsi, sinmrs, sinmcc, sinsmc, fun13d, funsit, provok, resrcc";

// The copy of the source month's snapshot into a month that has none: the same columns, with the month,
// the condition and its text of the month written.
QString copiardme() {
    // The "not exists" test at the end makes a repeated run harmless: a month that already has a
    // row inserts nothing and adds nothing to the count.
    QString origem = QString(kColunasDme);
    origem.replace("dmeemp, dmecod, dmemac,", ":emp, :cod, :mes,");
    origem.replace(" funcon,", " :cnd,");
    origem.replace(" ncausa,", " :nca,");
    return QString("insert into dme (") + kColunasDme + ") select " + origem +
           " from dme where dmeemp=:emp and dmecod=:cod and dmemac=:ori and not exists (select 1 from dme x where "
           "x.dmeemp=:emp and x.dmecod=:cod and x.dmemac=:mes)";
}
} // namespace

int inserircompetencias(Connection& conexao, int emp, int cod, int funcon, const QDate& resafa, const QDate& admissao,
                        const QDate& origem, const QDate& competencia) {
    int escritos = 0;
    const QString sql = copiardme();
    // An admission on 10/01/2024 and a competence in March give January, February and March, both
    // ends included. Every filled month gets the salary of the source month, not one of its own
    // time.
    for (QDate mes = primeirodiadomes(admissao); mes <= primeirodiadomes(competencia); mes = mes.addMonths(1)) {
        const CondicaoDoMes c = condicaodomes(funcon, resafa, mes);
        // One transaction per month means that a failure in March leaves January and February
        // written; running again resumes with the months still lacking a row.
        escritos += runWrite(conexao, [&] {
            Dataset q(conexao);
            q.setSql(sql);
            q.setParam("emp", emp);
            q.setParam("cod", cod);
            q.setParam("mes", mes);
            q.setParam("cnd", c.codigo);
            q.setParam("nca", c.texto);
            q.setParam("ori", primeirodiadomes(origem));
            return q.exec();
        });
    }
    return escritos;
}

int atualizardesligados(Connection& conexao, int emp, int cod, int funcon, const QDate& resafa) {
    Dataset meses(conexao);
    meses.setSql("select dmemac from dme where dmeemp=:emp and dmecod=:cod and funcon=99 order by dmemac");
    meses.setParam("emp", emp);
    meses.setParam("cod", cod);
    meses.open();
    QList<QDate> lista;
    for (meses.first(); !meses.eof(); meses.next())
        lista << meses.field("dmemac").asDate();
    // The months are already in the list, so the read can end before the write transactions start,
    // and the updates cannot disturb the rows being walked.
    conexao.endRead();
    for (const QDate& mes : lista) {
        const CondicaoDoMes c = condicaodomes(funcon, resafa, mes);
        runWrite(conexao, [&] {
            Dataset u(conexao);
            u.setSql("update dme set funcon=:cnd, ncausa=:nca where dmeemp=:emp and dmecod=:cod and dmemac=:mac ");
            u.setParam("cnd", c.codigo);
            u.setParam("nca", c.texto);
            u.setParam("emp", emp);
            u.setParam("cod", cod);
            u.setParam("mac", mes);
            u.exec();
        });
    }
    // Counts the months visited, not those that became active. With a dismissal on 15/03/2024 and
    // March and April at 99, March turns active, April is written as 99 again, and the result is
    // 2.
    return int(lista.size());
}
