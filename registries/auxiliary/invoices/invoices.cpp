/*
 * Builds the queries, checks and writes for invoices issued to takers. A save passes through the
 * checks in a fixed order: taker and date, the question about the month, the amounts, then the
 * count of allocated workers, which needs a valid date. Only then does gravarnota write, computing
 * the retention itself when none was given. The functions keep no state, so the caller is
 * responsible for that order.
 */
#include "registries/auxiliary/invoices/invoices.h"

#include "frame/data/dataset.h"
#include "frame/routines/date_routines.h"

// The mask kind is tomcad + 1, since the stored kind counts from 0 and the masks from 1.
QString sqltomadores() {
    return "select pcccod, pccnom, tommat, tomtip, (select numero from sp_mascaras (tomcad+1, tommat)) as cnpj "
           "from pcc where pccemp=:emp and ativo=1 and pccniv=:niv and (tomtip=1 or tomtip=2 or tomtip=5) "
           "order by pccnom";
}

// A registration of any length other than 14, 12 or 11 matches no case, so nft_cgc comes back
// null.
QString sqlnotas() {
    return "select n.*, "
           "case cast (vkt_len (nftcgc) as varchar (2)) "
           "   when '14' then (select numero from sp_mascaras (1, nftcgc)) "
           "   when '12' then (select numero from sp_mascaras (2, nftcgc)) "
           "   when '11' then (select numero from sp_mascaras (3, nftcgc)) end as nft_cgc "
           "from nft n where nftemp=:emp and nftpcc=:pcc order by nftdia desc ";
}

// Example: 4.50 at 11 gives 49.50, then 0.495, which becomes 0.50.
Money retencaoproposta(Money base, Money percentual) {
    // Multiplied before divided, rounded once.
    return base.mul(percentual, Rounding::HalfUp, 4).div(Money::fromInt(100), Rounding::HalfUp, 2);
}

Refusal verificartomadoredata(const NotaFiscal& n) {
    if (n.pcccod <= 0) return {"É Necessário Cadastrar Tomadores/Obra Propria ou Cooperativa", "rxdbgrid1"};
    if (!n.nftdia.isValid()) return {"Informe a Data da Emissão da Nota Fiscal", "vnftdia"};
    return {};
}

// Both ends of the month are inside, and the day of competencia does not matter, as it is first
// taken back to the 1st.
bool foradacompetencia(const QDate& dia, const QDate& competencia) {
    const QDate inicio(competencia.year(), competencia.month(), 1);
    return dia < inicio || dia > ultimodiadomes(inicio);
}

Refusal verificarvalores(const NotaFiscal& n) {
    if (n.nftnum <= 0) return {"Informe o Nº da Nota Fiscal", "vnftnum"};
    if (n.nftval <= Money()) return {"Informe o Valor Base da Nota Fiscal", "vnftval"};
    if (n.nftpct <= Money()) return {"Informe o Percentual de Retenção da Nota Fiscal", "vnftpct"};
    return {};
}

// The whole month of dia counts, not the day: someone admitted on its last day or gone on its
// first is included. An aggregate without grouping returns one row even when nothing matches, so
// the field can be read without testing for an empty result.
int funcionariosalocados(Connection& conexao, int empresa, int pcccod, const QDate& dia) {
    const QDate mes(dia.year(), dia.month(), 1);
    Dataset q(conexao);
    q.sql().add("select coalesce (count (dmecod), 0) as quantidade from dme where dmeemp=:emp and dmemac=:mac ");
    q.sql().add("and funadm<=:adm and funtfu in (0, 1, 7, 8) and ((resafa is null) or (resafa>=:mac)) and ");
    q.sql().add("funpcc=:pcc ");
    q.setParam("emp", empresa);
    q.setParam("mac", mes);
    q.setParam("adm", ultimodiadomes(mes));
    q.setParam("pcc", pcccod);
    q.open();
    return int(q.field("quantidade").asInteger());
}

QString recusadaretencao(Money base, Money retido) {
    if (retido > base && base > Money()) return "Valor Retido Não Pode Ser Maior Que a Base de Cálculo.";
    return {};
}

// Takes the invoice by value, so filling in the retention leaves the caller's copy as it was; the
// result carries the amount written. A taker not found is written with an empty registration and
// kind 0.
Money gravarnota(Connection& conexao, int empresa, NotaFiscal n) {
    if (n.nftvre <= Money()) n.nftvre = retencaoproposta(n.nftval, n.nftpct);
    Dataset q(conexao);
    q.setSql("select tommat, tomtip from pcc p where pcccod=:pcc and pccemp=(select emppcc from emp where empcod=:emp)");
    q.setParam("pcc", n.pcccod);
    q.setParam("emp", empresa);
    q.open();
    const QString cgc = q.isEmpty() ? QString() : q.field("tommat").asString().trimmed();
    const int tipo = q.isEmpty() ? 0 : int(q.field("tomtip").asInteger());
    q.setSql("update or insert into nft (nftemp, nftmac, nftpcc, nftnum, nftdia, nftval, nftpct, "
             "nftvre, nftcgc, tomtip) values (:emp, :mac, :pcc, :num, :dia, :val, :pct, :vre, "
             ":cgc, :tom) "
             "matching (nftemp, nftmac, nftpcc, nftnum) ");
    // Month, taker and number form the key with the establishment, so saving the same number with
    // a date in another month writes a separate row and leaves the first in place.
    q.setParam("emp", empresa);
    q.setParam("mac", QDate(n.nftdia.year(), n.nftdia.month(), 1));
    q.setParam("pcc", n.pcccod);
    q.setParam("num", QString::number(n.nftnum));
    q.setParam("dia", n.nftdia);
    q.setParam("val", n.nftval);
    q.setParam("pct", n.nftpct);
    q.setParam("vre", n.nftvre);
    q.setParam("cgc", cgc);
    q.setParam("tom", tipo);
    q.exec();
    return n.nftvre;
}

// mes must be the stored nftmac, the first day of the month, not the issue date.
void excluirnota(Connection& conexao, int empresa, const QDate& mes, int pcccod, const QString& numero) {
    Dataset q(conexao);
    q.setSql("delete from nft where nftemp=:emp and nftmac=:mac and nftpcc=:pcc and nftnum=:num ");
    q.setParam("emp", empresa);
    q.setParam("mac", mes);
    q.setParam("pcc", pcccod);
    q.setParam("num", numero);
    q.exec();
}
