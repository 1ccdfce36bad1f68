#include "registries/legaltables/monthly_indices.h"

#include "frame/data/dataset.h"
#include "frame/data/write_transaction.h"
#include "frame/routines/date_routines.h"

#include <algorithm>

std::optional<IndicesMensais> lerindicesmensais(Connection& conexao, const QDate& competencia) {
    Dataset q(conexao);
    q.setSql("select * from ime where indmac=:meseano");
    q.setParam("meseano", competencia);
    q.open();
    if (q.isEmpty()) return std::nullopt;
    IndicesMensais i;
    i.indmac = q.field("indmac").asDate();
    i.indsal = q.field("indsal").asMoney();
    i.indhmt = q.field("indhmt").asMoney();
    i.inddsr = q.field("inddsr").asMoney();
    i.indmip = q.field("indmip").asMoney();
    i.indptr = q.field("indptr").asMoney();
    i.indado = int(q.field("indado").asInteger());
    i.indmea = q.field("indmea").asString();
    i.indmeb = q.field("indmeb").asString();
    i.indmtt = int(q.field("indmtt").asInteger());
    i.indmda = int(q.field("indmda").asInteger());
    i.pgtoaq = q.field("pgtoaq").asDate();
    i.pgtosm = q.field("pgtosm").asDate();
    i.indsf1 = q.field("indsf1").asMoney();
    i.indqt1 = q.field("indqt1").asMoney();
    i.indsf2 = q.field("indsf2").asMoney();
    i.indqt2 = q.field("indqt2").asMoney();
    i.indmin = q.field("indmin").asMoney();
    i.indmir = q.field("indmir").asMoney();
    i.indirf = q.field("indirf").asMoney();
    i.indvad = q.field("indvad").asMoney();
    return i;
}

int diasauxiliodoenca(int dias) {
    return std::max(dias, 15);
}

QDate limitepagamentomensal(const QDate& competencia) {
    const QDate seguinte = primeirodiadomes(competencia).addMonths(1);
    return seguinte.addDays(seguinte.dayOfWeek() == Qt::Monday ? 4 : 5);
}

Refusals conferiradiantamento(const IndicesMensais& indices, const QDate& competencia) {
    if (indices.pgtoaq.isValid() &&
        (indices.pgtoaq < primeirodiadomes(competencia) || indices.pgtoaq > ultimodiadomes(competencia)))
        return {{"Informe a Data do Adiantamento Quinzenal Dentro da Competência", campoindices::adiantamento}};
    return {};
}

Refusals conferirpagamentomensal(const IndicesMensais& indices) {
    if (!indices.pgtosm.isValid()) return {{"Informe a Data do Pagamento Mensal", campoindices::pagamentomensal}};
    return {};
}

bool semadiantamento(const IndicesMensais& indices) {
    return !indices.pgtoaq.isValid();
}

bool pagamentotardio(const IndicesMensais& indices, const QDate& competencia) {
    return indices.pgtosm.isValid() && indices.pgtosm > limitepagamentomensal(competencia);
}

void gravarindicesmensais(Connection& conexao, const IndicesMensais& i) {
    WriteTransaction t(conexao);
    Dataset q(conexao);
    q.sql().add("update or insert into ime (indmac, indsal, indhmt, inddsr, indmip, indmea, indmeb, ");
    q.sql().add("indptr, indmtt, indmda, indado, pgtoaq, pgtosm)");
    q.sql().add("values (:mac, :sal, :hmt, :dsr, :mip, :mea, :meb, :ptr, :mtt, :mda, :ado, :adq, :sme) ");
    q.sql().add("matching (indmac) ");
    q.setParam("mac", i.indmac);
    q.setParam("sal", i.indsal);
    q.setParam("hmt", i.indhmt);
    q.setParam("dsr", i.inddsr);
    q.setParam("mip", i.indmip);
    q.setParam("mea", i.indmea.toUpper().left(40));
    q.setParam("meb", i.indmeb.toUpper().left(40));
    q.setParam("ptr", i.indptr);
    q.setParam("mtt", i.indmtt);
    q.setParam("mda", i.indmda);
    q.setParam("ado", i.indado);
    q.setParam("adq", i.pgtoaq); // an invalid date binds null
    q.setParam("sme", i.pgtosm);
    q.exec();
    t.commit();
}
