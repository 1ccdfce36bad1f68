/*
 * Reads one establishment's row of emp into a plain struct, so that the code building SEFIP
 * records works on values and not on an open query. The two helpers join stored columns into the
 * address and phone text; they take the filled struct and touch no database.
 */
#include "files/statutory/sefip/sefip_establishment.h"

#include "files/statutory/sefip/sefip_values.h"
#include "frame/data/dataset.h"
#include "frame/routines/text_routines.h"

EmpresaDaSefip lerempresadasefip(Connection& conexao, int empresa) {
    Dataset q(conexao);
    q.setSql(
        "select empcod, emptip, empcgc, empnom, empras, empend, empnum, empbai, empcep, empcid, empnuf, "
        "empddd, empfon, empema, empcnf, empcfp, empcte, empcpg, emppat, emppif, empsim, empcdf from emp "
        "where empcod = :emp");
    q.setParam("emp", empresa);
    q.open();
    EmpresaDaSefip e;
    const auto t = [&](const char* c) { return q.field(c).asString(); };
    e.empcod = empresa;
    e.emptip = int(q.field("emptip").asInteger());
    e.empsim = int(q.field("empsim").asInteger());
    e.empcdf = int(q.field("empcdf").asInteger());
    // Only this column is cleaned on reading; the others keep their stored spacing, which is why
    // enderecodaempresa trims.
    e.empcgc = retirarpontuacao(t("empcgc")).trimmed();
    e.empnom = t("empnom");
    e.empras = t("empras");
    e.empend = t("empend");
    e.empnum = t("empnum");
    e.empbai = t("empbai");
    e.empcep = t("empcep");
    e.empcid = t("empcid");
    e.empnuf = t("empnuf");
    e.empddd = t("empddd");
    e.empfon = t("empfon");
    e.empema = t("empema");
    e.empcnf = t("empcnf");
    e.empcfp = t("empcfp");
    e.empcte = t("empcte");
    e.empcpg = t("empcpg");
    e.emppat = q.field("emppat").asMoney();
    e.emppif = q.field("emppif").asMoney();
    return e;
}

QString enderecodaempresa(const EmpresaDaSefip& e) {
    // An empty number leaves one blank after the street: "RUA A" and "" give "RUA A ".
    return e.empend.trimmed() + " " + e.empnum.trimmed();
}

QString telefonedaempresa(const EmpresaDaSefip& e) {
    return sefip::telefone(e.empddd, e.empfon);
}
