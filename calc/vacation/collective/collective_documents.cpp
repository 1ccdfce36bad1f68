/*
 * Turns one calculated collective enjoyment into the data the vacation layouts print. The month of
 * the open items in dm2->calculos decides which enjoyment of the acquisition period is meant, and
 * that number selects the matching columns of dm2->cferias. The item and average queries are then
 * opened for the current worker, the notice's lines are built, and the captions gathered in an
 * ImpressaoDasFerias. The worker, period and items datasets must already stand on the same worker.
 * Results also go to the shared dm2->medias and textosferias, so a second call replaces what the
 * first prepared.
 */
#include "calc/vacation/collective/collective_documents.h"

#include "frame/app/main_data_module.h"
#include "frame/app/second_data_module.h"
#include "frame/core/current_values.h"
#include "frame/data/dataset.h"
#include "frame/data/write_transaction.h"
#include "frame/routines/date_routines.h"
#include "frame/routines/number_routines.h"

namespace sqldocumentoscoletivos {
// Items 13 and 38 are left out here because the sold-days query below takes them. Items 9003 to
// 9005 satisfy both conditions and appear on both papers.
QString itensdorecibo() {
    return "select * from CAL where calemp=:emp and calcod=:cod and calmac=:mac and (calpro<=9005 and calpro<>13 "
           "and calpro<>38) and calesp=3 and calval>0 order by calpro ";
}
QString itensdoabono() {
    return "select * from CAL where calemp=:emp and calcod=:cod and calmac=:mac and (calpro=13 or calpro=38 or "
           "calpro=9003 or calpro=9004 or calpro=9005) and calesp=3 and calval>0 order by calpro ";
}
// With sold days the averages of funesp 0 come along with those of funesp 1. Both beginnings end
// in a space because the common tail starts with "and".
QString mediasdorecibo(bool abono) {
    return QString(abono ? "select * from med where funemp=:emp and funcod=:cod and funmac=:mac and funesp<2 "
                         : "select * from med where funemp=:emp and funcod=:cod and funmac=:mac and funesp=1 ") +
           "and iniper=:ini and finper=:fin and calesp=3 order by funemp, funcod, funmac, funesp, funseq ";
}
} // namespace sqldocumentoscoletivos

namespace {
QString data(const QDate& d) {
    return d.isValid() ? d.toString("dd/MM/yyyy") : QString();
}
// Pads to ten characters so amounts line up: an eight-character amount gets two leading spaces. A
// longer one is kept whole, since rightJustified does not cut by default.
QString valor(Money v) {
    return v.format(",0.00").rightJustified(10, ' ');
}
void abrir(Dataset& q, const QString& sql, int empresa, int funcionario, const QDate& mes) {
    q.close();
    q.clearParams();
    q.setSql(sql);
    q.setParam("emp", empresa);
    q.setParam("cod", funcionario);
    q.setParam("mac", mes);
    q.open();
}
} // namespace

int gozodacoletiva(const QDate& calmac, const QDate& cfrmac1, const QDate& cfrmac2) {
    // Two null dates compare equal in Qt, so without this test a missing month would match an
    // empty cfrmac2 and be taken for the second enjoyment.
    if (!calmac.isValid()) return 0;
    // The second enjoyment is tested first and wins when both fall in the same month. With months
    // 01/06 and 01/07, items of 01/07 give 2.
    if (calmac == cfrmac2) return 2;
    if (calmac == cfrmac1) return 1;
    return 0;
}

bool prepararcoletiva(ImpressaoDasFerias& imp, Dataset& linhas, Dataset& itens, Dataset& abono,
                      const EscolhasDosDocumentos& escolhas) {
    const Dataset& f = dm2->funcionarios;
    const Dataset& c = dm2->cferias;
    const Dataset& e = dm->empresas;
    const Dataset& k = dm2->calculos;
    // Both refusals, here and for an unmatched month, come before anything is written, so the
    // caller's structure and datasets stay as they were.
    if (!f.isOpen() || f.isEmpty() || !c.isOpen() || c.isEmpty() || !k.isOpen() || k.isEmpty()) return false;
    const QDate calmac = k.field("calmac").asDate();
    const int gozo = gozodacoletiva(calmac, c.field("cfrmac1").asDate(), c.field("cfrmac2").asDate());
    if (gozo == 0) return false;
    // The fields of the enjoyment printed carry its number.
    auto campo = [&](const QString& nome) { return c.field(nome + QString::number(gozo)); };
    const int empresa = atual().empresaatual;
    const int funcionario = int(f.field("funcod").asInteger());
    const QDate ipa = c.field("feripa").asDate(), fpa = c.field("ferfpa").asDate();
    const QDate igo = campo("ferig").asDate();
    // The ferfgi date of the enjoyment is preferred as its end on the papers; ferfg serves when it
    // is empty.
    const QDate fgi = campo("ferfgi").asDate().isValid() ? campo("ferfgi").asDate() : campo("ferfg").asDate();
    const QDate pagamento = campo("cfrpag").asDate();
    const int vendidos = int(campo("ferab").asInteger());

    abrir(itens, sqldocumentoscoletivos::itensdorecibo(), empresa, funcionario, calmac);
    {
        Dataset& m = dm2->medias;
        m.close();
        m.clearParams();
        m.setSql(sqldocumentoscoletivos::mediasdorecibo(vendidos > 0));
        m.setParam("emp", empresa);
        m.setParam("cod", funcionario);
        // The averages are looked up by the month in which the enjoyment starts, while the items
        // above use the month found in dm2->calculos.
        m.setParam("mac", primeirodiadomes(igo));
        m.setParam("ini", ipa);
        m.setParam("fin", fpa);
        m.open();
    }

    const bool coletiva = c.field("feref1").asInteger() != 0 || escolhas.novoperiodo == 1;
    const bool textolegal = escolhas.servidor && categoriadoservidor(int(f.field("funcat").asInteger()));
    abrirlinhasdoaviso(linhas,
                       substituirdatasdoaviso(linhasdoaviso(coletiva, !textolegal), fpa, ipa, igo, fgi, pagamento));

    const QString cidade = e.field("empcid").asString().trimmed();
    const QString localedata =
        escolhas.imprimirdata == 1 ? QString() : cidade + ", " + dataporextenso(datadoaviso(igo));
    // Starting from a blank structure keeps the sold-days dataset and captions of the previous
    // worker from staying when this one sold nothing.
    imp = ImpressaoDasFerias{};
    imp.matricula = f.field("funmat").asString();
    imp.nome = f.field("funnom").asString();
    imp.feminino = f.field("funsex").asInteger() != 0;
    imp.centro = f.field("centro").asString();
    imp.empresa = e.field("empnom").asString();
    imp.responsavel = e.field("emprsp").asString();
    imp.carteira = carteiradetrabalho(f.field("functp").asString(), f.field("funser").asString(),
                                      int(f.field("funufc").asInteger()));
    imp.localedataaviso = localedata;
    // The receipt is dated with the payment date of the selected row, whatever the choice of the date.
    imp.localedatarecibo = cidade + ", " + data(f.field("cfrpag").asDate());
    imp.localedataabono = imp.localedatarecibo;
    imp.coletiva = coletiva;
    imp.linhaaquisitiva = linhaaquisitiva(ipa, fpa, igo, coletiva);
    imp.linhagozo = "GOZO: " + data(igo) + " A " + data(fgi);
    // The second count of absences replaces the first when it is above zero: 0 and 3 print 3,
    // while 5 and 0 print 5.
    const Money faltas2 = c.field("ferdd2").asMoney();
    imp.faltas = "FALTAS NAO JUSTIFICADAS: " + valor(faltas2 > Money() ? faltas2 : c.field("ferdd1").asMoney());
    imp.salario = "SALÁRIO DO MÊS: " + valor(campo("ferspm").asMoney());
    imp.base = "BASE DE CALCULO: " + valor(campo("cfrvba").asMoney());
    imp.imprimirmedias = escolhas.imprimirmedias == 1;
    // These are pointers to the caller's datasets and the shared averages, so the datasets must
    // stay alive and open until the printing ends.
    imp.linhas = &linhas;
    imp.itens = &itens;
    imp.medias = &dm2->medias;

    TextosDasFerias& t = textosferias;
    // The net amount signed for also pays the leave days of a worker short of a year, so the receipt names them.
    t = textosdogozo(ipa, fpa, igo, fgi, pagamento, imp.empresa,
                     textodosdias(campo("cfrd09").asMoney(), campo("cfrd69").asMoney()), vendidos,
                     campo("cfrd13").asMoney());
    // The sold-days query is opened just for an enjoyment with days sold; otherwise `abono` keeps
    // whatever state the caller gave it.
    if (vendidos > 0) {
        abrir(abono, sqldocumentoscoletivos::itensdoabono(), empresa, funcionario, calmac);
        imp.abono = &abono;
        imp.para = "PARA: " + imp.empresa.trimmed();
        imp.localedatasolicitacao = localedata;
        imp.baseabono = "BASE DE CALCULO: " + valor(campo("cfrvba").asMoney());
        imp.textosolicitacao =
            "Solicito a Vossas Senhorias converter, em Abono Pecuniário de Férias, um terço das Férias "
            "correspondentes ao período aquisitivo de iperiodo a fperiodo nos termos do Artigo 143, Parágrafo 1º, "
            "da Consolidação das Leis do Trabalho (Redação dada pelo Decreto-Lei Nº 1.535/77).";
    }
    return true;
}
