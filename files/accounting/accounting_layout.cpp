/*
 * Stores and checks how accounting entries are exported: the settings and field positions in lco,
 * and the debit and credit accounts in lcp. Both tables are keyed by an establishment number,
 * which empresadoleiaute resolves first so that establishments on a shared layout read and write
 * under number 0. A field passes through conferircampo before gravarcampo stores it, and the end
 * position stored there feeds the next proposal of posicaoproposta. Account rows are split into
 * kinds by pay item or provision and by establishment or cost centre, and the kind is derived from
 * the code. No function here opens a transaction, so the writes rely on the caller's.
 */
#include "files/accounting/accounting_layout.h"

#include "frame/data/dataset.h"

namespace {
// Binds each name and value pair and runs the statement. Nothing is returned, so an update or
// delete that matches no row looks the same to the caller as one that did.
void executar(Connection& conexao, const QString& sql, std::initializer_list<std::pair<const char*, QVariant>> p) {
    Dataset q(conexao);
    q.setSql(sql);
    for (const auto& [nome, valor] : p)
        q.setParam(nome, valor);
    q.exec();
}
} // namespace

// The order is part of the stored data: the third entry is provision 3 and is saved under code
// 10003. Reordering the list would change the meaning of saved rows, and a longer list also needs
// the upper limit in contabilizacaodocodigo raised.
const QStringList& provisoes() {
    static const QStringList lista = {"PROVISAO SALARIO DE FERIAS", "PROVISAO INSS DE FERIAS",
                                      "PROVISAO FGTS DE FERIAS",    "PROVISAO SALARIO DE DECIMO",
                                      "PROVISAO INSS DE DECIMO",    "PROVISAO FGTS DE DECIMO",
                                      "BAIXA FGTS PROV. FERIAS",    "BAIXA INSS PROV. FERIAS",
                                      "BAIXA INSS PROV. DECIMO",    "PROVISAO INSS DE SALARIO",
                                      "PIS SOBRE FOLHA",            "PROVISAO ABONO PECUNIÁRIO",
                                      "PROVISAO INSS ABONO",        "PROVISAO FGTS ABONO"};
    return lista;
}

// Selection 3 gives 10003 whatever procod holds; selection 0 or below gives procod unchanged.
int codigodacontabilizacao(int contabilizacao, int procod) {
    return contabilizacao <= 0 ? procod : 10000 + contabilizacao;
}

// Inverse of codigodacontabilizacao within the fourteen provisions: 10014 gives 14, while 10000
// and 10015 both give 0 and so show as pay items.
int contabilizacaodocodigo(int procod) { return procod > 10000 && procod <= 10014 ? procod - 10000 : 0; }

FormaContabil formacontabil(Connection& conexao, int empresa) {
    Dataset q(conexao);
    q.setSql("select empecl from emp where empcod=:emp ");
    q.setParam("emp", empresa);
    q.open();
    const int forma = q.isEmpty() ? 0 : int(q.field("empecl").asInteger());
    // A missing establishment, or a value outside 1 to 3, falls back to Normal, so the cast never
    // yields a value outside the enum.
    return forma >= 1 && forma <= 3 ? FormaContabil(forma) : FormaContabil::Normal;
}

// Only the shared form is diverted to 0; the fixed record and exempt forms keep the
// establishment's own number.
int empresadoleiaute(Connection& conexao, int empresa) {
    return formacontabil(conexao, empresa) == FormaContabil::LeiauteCompartilhado ? 0 : empresa;
}

ConfiguracaoDoLeiaute lerconfiguracao(Connection& conexao, int emp) {
    Dataset q(conexao);
    q.setSql("select * from lco where lcoemp=:emp and lcoseq=0");
    q.setParam("emp", emp);
    q.open();
    ConfiguracaoDoLeiaute c;
    // Without a row 0 the struct's defaults stand: existe false, kind 1 and no level.
    if (q.isEmpty()) return c;
    c.existe = true;
    // Tested on the raw columns because lcotip is a plain int and cannot show afterwards that it
    // was null. gravarconfiguracao relies on this flag to write even when the values look equal.
    c.vazia = q.field("lcotip").isNull() || q.field("lconiv").isNull();
    c.lcotip = int(q.field("lcotip").asInteger());
    if (!q.field("lconiv").isNull()) c.lconiv = int(q.field("lconiv").asInteger());
    c.lcosep = q.field("lcosep").asString();
    c.lcodel = q.field("lcodel").asString();
    c.lcoagr = int(q.field("lcoagr").asInteger());
    c.lcoarq = q.field("lcoarq").asString();
    return c;
}

bool gravarconfiguracao(Connection& conexao, int emp, const QString& cod, const ConfiguracaoDoLeiaute& c) {
    // The comparison ignores blanks around the delimiter and separator and treats an absent level
    // as 0, so a change in those alone writes nothing. The file name is compared exactly.
    const ConfiguracaoDoLeiaute antes = lerconfiguracao(conexao, emp);
    if (antes.existe && !antes.vazia && antes.lcotip == c.lcotip && antes.lconiv.value_or(0) == c.lconiv.value_or(0) &&
        antes.lcodel.trimmed() == c.lcodel.trimmed() && antes.lcosep.trimmed() == c.lcosep.trimmed() &&
        antes.lcoagr == c.lcoagr && antes.lcoarq == c.lcoarq)
        return false;
    // There is no lcoseq in the condition, so the kind reaches the field rows too; posicaoproposta
    // filters them by it.
    executar(conexao,
             "update lco set lcocod=:cod, lcotip=:tip, lconiv=:niv, lcodel=:dlm, "
             "lcosep=:spr, lcoagr=:agr, lcoarq=:arq where lcoemp=:emp ",
             {{"cod", cod},
              {"tip", c.lcotip},
              {"niv", c.lconiv.value_or(0)},
              {"dlm", c.lcodel},
              {"spr", c.lcosep},
              {"agr", c.lcoagr},
              {"arq", c.lcoarq},
              {"emp", emp}});
    return true;
}

// Both ends are included: start 11 with size 4 ends at 14, not 15.
int posicaofinal(int pin, int tam) { return pin <= 0 ? 0 : pin + tam - 1; }

ConferenciaDoCampo conferircampo(CampoDoLeiaute campo, bool zeradoconfirmado) {
    ConferenciaDoCampo r;
    r.campo = campo;
    // Asks only when start and size are both unset. A confirmed call skips just this question and
    // still goes through the checks below.
    if (campo.pin <= 0 && campo.tam <= 0 && !zeradoconfirmado) {
        r.passo = ConferenciaDoCampo::ConfirmarZerado;
        r.mensagem = "Confirma o Preenchimento Zerado";
        return r;
    }
    // In fields 3 to 5 the separator takes up one position of the size, so two digits plus "/"
    // need 3. The returned field already carries that 3 as the corrected size.
    if (campo.seq >= 3 && campo.seq <= 5 && campo.dta != 0 && campo.tam <= 2) {
        r.passo = ConferenciaDoCampo::Recusar;
        r.mensagem = "Para Adicionar Separador de Data Informe Tamanho + 1";
        r.focotamanho = true;
        r.campo.tam = 3;
        return r;
    }
    // A larger size is cut without a message, so 5 becomes 1. The caller has to save the returned
    // field, not the one it passed in.
    if (campo.seq == 19 && campo.tam > 1) r.campo.tam = 1;
    // Exactly 14 is accepted. The refusal leaves focotamanho false, so focus goes to the grid.
    if (campo.seq == 22 && campo.tam != 14) {
        r.passo = ConferenciaDoCampo::Recusar;
        r.mensagem = "Tamanho Informado Para o Cnpj é Incorreto, Verifique";
        return r;
    }
    return r;
}

// Updates an existing row only. The end position is recomputed from start and size, which keeps
// lcopfi consistent for posicaoproposta whatever the caller holds.
void gravarcampo(Connection& conexao, int emp, const CampoDoLeiaute& c) {
    executar(conexao,
             "update lco set lcopin=:pin, lcotam=:tam, lcopfi=:pfi, lcopre=:pre, lcoctv=:ctv, "
             "lcodta=:dta, lcoopc=:opc where lcoemp=:emp and lcoseq=:seq ",
             {{"pin", c.pin},
              {"tam", c.tam},
              {"pfi", posicaofinal(c.pin, c.tam)},
              {"pre", c.pre},
              {"ctv", c.ctv},
              {"dta", c.dta},
              {"opc", c.opc},
              {"emp", emp},
              {"seq", c.seq}});
}

int posicaoproposta(Connection& conexao, int emp, int lcotip) {
    Dataset q(conexao);
    // The coalesce turns "no rows" into 0, so an empty layout proposes 1; with a highest end of 14
    // the proposal is 15.
    q.setSql("select coalesce (max (lcopfi), 0) as ultimo from lco where lcoemp=:emp and lcotip=:tip ");
    q.setParam("emp", emp);
    q.setParam("tip", lcotip);
    q.open();
    return 1 + int(q.field("ultimo").asInteger());
}

std::optional<Refusal> conferircontasdaempresa(const ContaDoItem& conta) {
    // One account is enough, and an account made only of blanks counts as empty.
    if (conta.procde.trimmed().isEmpty() && conta.proccr.trimmed().isEmpty())
        return Refusal{"Informe Conta Débito ou Conta Crédito", "contadebito"};
    return std::nullopt;
}

namespace {
// Binds the parameters common to the insert and update of both account writers. The cost centre
// columns proccc and proccd are bound by gravarcontasdocentro, as the establishment's statements
// have no such markers.
void ligarconta(Dataset& q, const ContaDoItem& c) {
    q.setParam("ccr", c.proccr);
    q.setParam("cde", c.procde);
    q.setParam("hpc", c.prohpc);
    q.setParam("dhc", c.prodhc);
    q.setParam("hpd", c.prohpd);
    q.setParam("dhd", c.prodhd);
    q.setParam("tcr", c.protcr);
    q.setParam("tde", c.protde);
}
// Pay item 120 gives kind 0, or 1 for a centre; provision 10003 gives 2, or 3 for a centre.
int tipodaconta(int procod, bool centro) { return (procod > 10000 ? 2 : 0) + (centro ? 1 : 0); }
} // namespace

void gravarcontasdaempresa(Connection& conexao, int emp, const ContaDoItem& c) {
    const int tip = tipodaconta(c.procod, false);
    Dataset existe(conexao);
    // The lookup accepts either establishment kind, while the update names the one derived from
    // the code. They meet on the same row as long as every row keeps that pairing of code and
    // kind.
    existe.setSql("select * from lcp where lcpemp=:emp and procod=:cod and lcptip in (0, 2) ");
    existe.setParam("emp", emp);
    existe.setParam("cod", c.procod);
    existe.open();
    Dataset q(conexao);
    if (!existe.isEmpty()) {
        q.setSql("update lcp set proccr=:ccr, procde=:cde, prohpc=:hpc, prodhc=:dhc, prohpd=:hpd, prodhd=:dhd, "
                 "protcr=:tcr, protde=:tde where lcpemp=:emp and lcptip=:tip and procod=:cod ");
    } else {
        q.setSql("insert into lcp (lcpemp, lcptip, lcppcc, lcpcta, procod, pronom, proccr, procde, prohpc, "
                 "prodhc, prohpd, prodhd, protcr, protde) values (:emp, :tip, :pcc, :cta, :cod, :nom, :ccr, "
                 ":cde, :hpc, :dhc, :hpd, :dhd, :tcr, :tde) ");
        // Bound only in this branch because the update has no markers for them. An existing row
        // therefore keeps its stored name, and establishment rows carry cost centre 0.
        q.setParam("pcc", 0);
        q.setParam("cta", QString(""));
        q.setParam("nom", c.pronom);
    }
    q.setParam("emp", emp);
    q.setParam("tip", tip);
    q.setParam("cod", c.procod);
    ligarconta(q, c);
    q.exec();
}

// A row is identified by establishment, kind, pcc and code. cta is not part of that key and is
// written only on insert, so a different cta leaves an existing row's value as it was.
void gravarcontasdocentro(Connection& conexao, int emp, int pcc, const QString& cta, const ContaDoItem& c) {
    const int tip = tipodaconta(c.procod, true);
    Dataset existe(conexao);
    existe.setSql("select * from lcp where lcpemp=:emp and (lcptip=1 or lcptip=3) and lcppcc=:pcc and procod=:cod ");
    existe.setParam("emp", emp);
    existe.setParam("pcc", pcc);
    existe.setParam("cod", c.procod);
    existe.open();
    Dataset q(conexao);
    if (!existe.isEmpty()) {
        q.setSql("update lcp set proccr=:ccr, procde=:cde, prohpc=:hpc, prodhc=:dhc, prohpd=:hpd, prodhd=:dhd, "
                 "protcr=:tcr, protde=:tde, proccc=:ccc, proccd=:ccd where lcpemp=:emp and lcptip=:tip and "
                 "lcppcc=:pcc and procod=:cod ");
    } else {
        q.setSql("insert into lcp (lcpemp, lcptip, lcppcc, lcpcta, procod, pronom, proccr, procde, prohpc, "
                 "prodhc, prohpd, prodhd, protcr, protde, proccc, proccd) values (:emp, :tip, :pcc, :cta, "
                 ":cod, :nom, :ccr, :cde, :hpc, :dhc, :hpd, :dhd, :tcr, :tde, :ccc, :ccd) ");
        q.setParam("cta", cta);
        q.setParam("nom", c.pronom);
    }
    q.setParam("emp", emp);
    q.setParam("tip", tip);
    q.setParam("pcc", pcc);
    q.setParam("cod", c.procod);
    q.setParam("ccc", c.proccc);
    q.setParam("ccd", c.proccd);
    ligarconta(q, c);
    q.exec();
}

void excluirconta(Connection& conexao, int emp, int lcptip, int pcc, int procod) {
    // The same code can exist once per centre, so these kinds need pcc; without it the delete
    // would remove the code from every centre. For the other kinds pcc is ignored.
    if (lcptip == 1 || lcptip == 3)
        executar(conexao, "delete from lcp where lcpemp=:emp and lcptip=:tip and lcppcc=:pcc and procod=:cod ",
                 {{"emp", emp}, {"tip", lcptip}, {"pcc", pcc}, {"cod", procod}});
    else
        executar(conexao, "delete from lcp where lcpemp=:emp and lcptip=:tip and procod=:cod ",
                 {{"emp", emp}, {"tip", lcptip}, {"cod", procod}});
}

QList<int> outrosestabelecimentos(Connection& conexao, int empregador, int empresa) {
    Dataset q(conexao);
    // Leaving out the establishment itself matters to copiarcontas, which empties its target
    // first.
    q.setSql("select empcod from emp where empreg=:reg and empcod<>:emp order by empcod ");
    q.setParam("reg", empregador);
    q.setParam("emp", empresa);
    q.open();
    QList<int> r;
    for (q.first(); !q.eof(); q.next())
        r << int(q.field("empcod").asInteger());
    return r;
}

// Rows are paired by lcoseq, settings row included. Target rows whose lcoseq is absent from the
// source stay untouched. The target number is bound under two names, one for the match and one for
// the insert.
void copiarleiaute(Connection& conexao, int origem, int destino) {
    executar(conexao,
             "merge into lco d using (select * from lco where lcoemp=:origem) l "
             "on d.lcoemp=:destino and d.lcoseq=l.lcoseq "
             "when matched then update set lcoopc=l.lcoopc, lcotip=l.lcotip, lconiv=l.lconiv, lcoarq=l.lcoarq, "
             "lcodsc=l.lcodsc, lcopin=l.lcopin, lcotam=l.lcotam, lcopfi=l.lcopfi, lcopre=l.lcopre, "
             "lcopde=l.lcopde, lcodel=l.lcodel, lcosep=l.lcosep, lcoagr=l.lcoagr, lcoctv=l.lcoctv, "
             "lcodta=l.lcodta, lcovin=l.lcovin, lcovfi=l.lcovfi "
             "when not matched then insert (lcoemp, lcoseq, lcoopc, lcotip, lconiv, lcoarq, lcodsc, lcopin, "
             "lcotam, lcopfi, lcopre, lcopde, lcodel, lcosep, lcoagr, lcoctv, lcodta, lcovin, lcovfi) "
             "values (:destino2, l.lcoseq, l.lcoopc, l.lcotip, l.lconiv, l.lcoarq, l.lcodsc, l.lcopin, "
             "l.lcotam, l.lcopfi, l.lcopre, l.lcopde, l.lcodel, l.lcosep, l.lcoagr, l.lcoctv, l.lcodta, "
             "l.lcovin, l.lcovfi) ",
             {{"origem", origem}, {"destino", destino}, {"destino2", destino}});
}

void copiarcontas(Connection& conexao, int origem, int destino) {
    // The delete must come first, or the target's old rows would remain beside the copies. origem
    // and destino must differ, since otherwise nothing would be left to copy. Both statements
    // belong in one transaction so that a failed insert does not leave the target without
    // accounts.
    executar(conexao, "delete from lcp where lcpemp=:emp ", {{"emp", destino}});
    executar(conexao,
             "insert into lcp (lcpemp, lcptip, lcppcc, lcpcta, procod, pronom, proccr, procde, prohpc, prodhc, "
             "prohpd, prodhd, proccc, proccd, protcr, protde) "
             "select :emp, l.lcptip, l.lcppcc, l.lcpcta, l.procod, l.pronom, l.proccr, l.procde, l.prohpc, "
             "l.prodhc, l.prohpd, l.prodhd, l.proccc, l.proccd, l.protcr, l.protde from lcp l where l.lcpemp=:emp2 ",
             {{"emp", destino}, {"emp2", origem}});
}
