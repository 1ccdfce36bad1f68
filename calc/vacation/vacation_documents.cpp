/*
 * Turns a calculated enjoyment into the texts and open datasets that the vacation notice, receipt,
 * allowance request and loss notice are printed from. The main routine reads the current rows of
 * the shared dm and dm2 datasets without locating them, so the caller must position worker,
 * acquisition period and enjoyment first. It stops if there is no matching calculation; otherwise
 * it opens the averages and items, writes the notice through the relafe table and fills an
 * ImpressaoDasFerias that points to those datasets. The same values also go to the shared
 * textosferias. The loss notice needs just the worker, company and acquisition rows.
 */
#include "calc/vacation/vacation_documents.h"

#include "calc/vacation/vacation_calculation.h"

#include "frame/app/main_data_module.h"
#include "frame/app/second_data_module.h"
#include "frame/core/current_values.h"
#include "frame/core/ini_document.h"
#include "frame/data/dataset.h"
#include "frame/data/write_transaction.h"
#include "frame/routines/date_routines.h"
#include "frame/routines/number_routines.h"
#include "frame/routines/state_codes.h"
#include "frame/services/messages.h"

// Shared texts of the enjoyment prepared last; each successful preparation replaces them as a
// whole.
TextosDasFerias textosferias;

namespace sqldocumentos {
// The delete has no condition: relafe holds the lines of one notice at a time, and preparing
// another discards the previous one.
QString limparaviso() {
    return "delete from relafe ";
}
QString inserirlinha() {
    return "insert into relafe (linha) values (:lin) ";
}
QString lerlinhas() {
    return "select * from relafe ";
}
// Receipt items, positive values only. Items 13 and 38 are left out because the allowance query
// lists them; 9003, 9004 and 9005 fit both conditions and can appear on both documents.
QString itensdorecibo() {
    return "select * from cal where calemp=:emp and calcod=:cod and calmac=:mac and (calpro<=9005 and "
           "calpro<>13 and "
           "calpro<>38) and calesp=3 and ferper=:per and feripa=:ipa and calval>0 order by calpro";
}
// The brackets around the item codes matter: AND binds tighter than OR, so without them the query
// would bring in other workers' and other months' items.
QString itensdoabono() {
    return "select * from cal where calemp=:emp and calcod=:cod and calmac=:mac and (calpro=13 or calpro=38 "
           "or "
           "calpro=9003 or calpro=9004 or calpro=9005) and calesp=3 and calval>0 and ferper=:per and "
           "feripa=:ipa "
           "order by calpro";
}
} // namespace sqldocumentos

namespace {
// An invalid date gives empty text, so a missing date leaves a blank in the documents instead of
// stopping them.
QString data(const QDate& d) {
    return d.isValid() ? d.toString("dd/MM/yyyy") : QString();
}
QString valor(Money v) {
    return v.format(",0.00");
}
// "%5.2n" without blanks, whole days without their decimals ("30,00" -> "30"; "12,50" and "20,05" stay:
// dropping the decimals whenever the tenths are zero would print 20,05 days as 20).
QString dias(Money d) {
    QString t = valor(d);
    if (t.endsWith(",00")) t.chop(3);
    return t;
}
} // namespace

// The closing full stop is part of the result, so callers put text before it but add no
// punctuation after it. The day has two digits, as in 05.
QString dataporextenso(const QDate& d) {
    return numerocomzeros(2, 0, d.day()) + " DE " + nomedomes(d).trimmed() + " DE " +
           QString::number(d.year()) + ".";
}

// Counts thirty days back and then settles on a working day. A start on 30/07/2024 gives
// 30/06/2024, a Sunday, from which diautilanterior looks for the working day.
QDate datadoaviso(const QDate& iniciogozo) {
    return diautilanterior(iniciogozo.addDays(-30));
}

// Notice text with words such as sferias and rferias standing where dates will go. Substitution
// works line by line, so a placeholder must stay whole within one line. The collective text has no
// fperiodo or iperiodo, since it does not speak of a completed acquisition period.
QStringList linhasdoaviso(bool coletiva, bool pedircarteira) {
    QStringList l;
    if (!coletiva)
        l << "Tendo Vossa Senhoria completado em fperiodo o período aquisitivo de férias iniciado em"
          << "iperiodo, vimos nos termos do artigo 135 da CLT(redação dada pelo Decreto-Lei"
          << "1.535/77), comunicar-lhe que deverá sair em férias do dia sferias ao dia fferias,"
          << "devendo retornar ao trabalho no dia rferias."
          << ""
          << "A importância correspondente ao Pagamento das Férias e, se for o caso,  ao Pagamento do"
          << "Abono Pecuniário de Férias encontra-se em nosso caixa e poderá ser recebida no dia"
          << "pferias.";
    else
        l << "Considerando-se a adoção do regime de férias coletivas, vimos  nos  termos do artigo 135"
          << "da CLT(redação dada pelo Decreto-Lei 1.535/77), comunicar-lhe que deverá sair em férias"
          << "do dia sferias ao dia fferias, devendo retornar ao trabalho no dia rferias."
          << ""
          << "A importância correspondente ao Pagamento das Férias encontra-se em nosso caixa e pode-"
          << "rá ser recebida no dia pferias.";
    l << " ";
    if (pedircarteira)
        l << "Solicitamos, outrossim, apresentar a sua Carteira de Trabalho ao nosso Departamento de"
          << "Recursos Humanos para as devidas anotações.";
    return l;
}

QStringList substituirdatasdoaviso(QStringList linhas, const QDate& fimaquisitivo,
                                   const QDate& inicioaquisitivo, const QDate& iniciogozo,
                                   const QDate& fimferiados, const QDate& pagamento) {
    // The words are replaced wherever they occur, even inside a longer word and in either case, so
    // new wording must avoid them. None is contained in another, so the order of the pairs is
    // free. The return is the day after the end: 30/07/2024 gives 31/07/2024. An invalid date
    // removes its word and leaves nothing in its place.
    const std::pair<const char*, QString> trocas[] = {{"fperiodo", data(fimaquisitivo)},
                                                      {"iperiodo", data(inicioaquisitivo)},
                                                      {"sferias", data(iniciogozo)},
                                                      {"fferias", data(fimferiados)},
                                                      {"rferias", data(fimferiados.addDays(1))},
                                                      {"pferias", data(pagamento)}};
    for (QString& linha : linhas)
        for (const auto& [palavra, texto] : trocas)
            linha.replace(QString::fromLatin1(palavra), texto, Qt::CaseInsensitive);
    return linhas;
}

QString linhaaquisitiva(const QDate& inicioaquisitivo, const QDate& fimaquisitivo, const QDate& iniciogozo,
                        bool coletiva) {
    // Under collective vacation the acquisition period is shown as ending on the eve of the
    // enjoyment: a start on 01/07/2024 prints 30/06/2024 whatever fimaquisitivo holds.
    return "PERIODO AQUISITIVO: " + data(inicioaquisitivo) + " A " +
           data(coletiva ? iniciogozo.addDays(-1) : fimaquisitivo);
}

QString textodosdias(Money diasferias, Money diaslicenca) {
    // With 20 and 10 days the text is "20 dias de ferias e 10 dias de licenca remunerada"; with no
    // leave days the second half is dropped.
    QString t = dias(diasferias) + " dias de ferias";
    if (diaslicenca > Money()) t += " e " + dias(diaslicenca) + " dias de licenca remunerada";
    return t;
}

// Gathers the enjoyment as ready text. The end and the return both come from fgi, the end that
// takes the holiday compensation into account, so they cannot disagree.
TextosDasFerias textosdogozo(const QDate& ipa, const QDate& fpa, const QDate& igo, const QDate& fgi,
                             const QDate& pagamento, const QString& empresa, const QString& diasferias, int abono,
                             Money diasabono) {
    TextosDasFerias t;
    t.fimperiodoaquisitivo = data(fpa);
    t.inicioperiodoaquisitivo = data(ipa);
    t.iniciogozo = data(igo);
    t.fimgozo = data(fgi);
    t.retornoferias = data(fgi.addDays(1));
    t.pagamentoferias = data(pagamento);
    t.nomeempresaferias = empresa.trimmed();
    t.diasferias = diasferias;
    t.quantidadeabono = abono;
    // The allowance texts keep their initial values when no days are sold; readers go by
    // quantidadeabono. The request is dated fifteen days before the acquisition period ends:
    // 31/05/2024 gives 16/05/2024.
    if (abono > 0) {
        t.fimperiodoabono = data(fpa);
        t.inicioperiodoabono = data(ipa);
        t.datasolicitacaoabono = dataporextenso(fpa.addDays(-15));
        t.diasabono = numerocomzeros(2, 0, int(diasabono.units() / Money::kUnit));
    }
    return t;
}

QString carteiradetrabalho(const QString& numero, const QString& serie, int estado) {
    return "CTPS: " + numero.trimmed() + "-" + serie.trimmed() + "/" + siglauf(estado);
}

ReferenciaDoServidor referenciadoservidor;

bool ReferenciaDoServidor::valepara(const QString& empmun) const {
    // The empty test comes first because a company without a municipality would otherwise match a
    // reference that was never configured. The comparison is exact, capitals and accents included.
    return !municipio.isEmpty() && empmun.trimmed() == municipio;
}

ReferenciaDoServidor lerreferenciadoservidor(const QString& arquivoIni) {
    const IniDocument ini(arquivoIni);
    ReferenciaDoServidor r;
    r.municipio = ini.text("servidorpublico", "Municipio").trimmed();
    // Reads Linha1 to Linha4 and appends each one even if it is blank, so the list has four
    // entries and positions stay fixed.
    for (int i = 1; i <= 4; ++i)
        r.linhas << ini.text("servidorpublico", QString("Linha%1").arg(i));
    return r;
}

// Replaces the stored notice and opens it for printing. The delete and the inserts share one
// runWrite call, so they belong to the same write, and linhas is opened after that call has ended
// in order to see the new rows.
void abrirlinhasdoaviso(Dataset& linhas, const QStringList& texto) {
    runWrite(dm->zco, [&] {
        Dataset q(dm->zco);
        q.setSql(sqldocumentos::limparaviso());
        q.exec();
        q.setSql(sqldocumentos::inserirlinha());
        // The statement is set once and run again with a new value for each line; blank lines are
        // inserted too, as they space the paragraphs.
        for (const QString& l : texto) {
            q.setParam("lin", l);
            q.exec();
        }
    });
    linhas.close();
    linhas.setSql(sqldocumentos::lerlinhas());
    linhas.open();
}

bool categoriadoservidor(int funcat) {
    // Category 12 and those from 19 upward qualify; 18, for example, does not.
    return funcat == 12 || funcat >= 19;
}

// Prepares the complete vacation print. It returns false before touching imp or the datasets
// passed in when there is no calculation to print. On success those datasets and dm2->medias are
// left open, because the print reads them afterwards.
bool prepararimpressaodasferias(ImpressaoDasFerias& imp, Dataset& linhas, Dataset& itens, Dataset& abono,
                                bool servidor) {
    const Dataset& f = dm2->funcionarios;
    const Dataset& c = dm2->cferias;
    const Dataset& g = dm2->fergozo;
    const Dataset& e = dm->empresas;
    const int empresa = atual().empresaatual;
    const int funcionario = int(f.field("funcod").asInteger());
    const QDate cfrmac = g.field("cfrmac").asDate();
    const int periodo = int(g.field("ferper").asInteger());
    const QDate ipa = g.field("feripa").asDate();
    const QDate fpa = c.field("ferfpa").asDate();
    const QDate igo = g.field("ferigo").asDate();
    // The end adjusted for holidays takes precedence; the plain end serves when ferfgi holds no
    // valid date.
    const QDate fgi =
        g.field("ferfgi").asDate().isValid() ? g.field("ferfgi").asDate() : g.field("ferfgo").asDate();
    const QDate pagamento = g.field("cfrpag").asDate();

    // The enjoyment's items.
    Dataset& calculos = dm2->calculos;
    if (!calculos.isOpen() || calculos.isEmpty()) {
        mensagem("Férias", "Sem Cálculo no Período Selecionado");
        return false;
    }
    // The shared items may belong to another month than the enjoyment on the current row. Printing
    // them would mix two calculations, so this stops, without a message.
    if (calculos.field("calmac").asDate() != cfrmac) return false;

    {
        Dataset& m = dm2->medias;
        m.close();
        m.clearParams();
        // The query depends on whether the thirteenth-salary advance was taken. Its month comes
        // from the start of the enjoyment, while the receipt items below use the stored cfrmac.
        m.setSql(sqlcalculoferias::mediasdoferias(g.field("ferdte").asInteger() > 0));
        m.setParam("emp", empresa);
        m.setParam("cod", funcionario);
        m.setParam("mac", primeirodiadomes(igo));
        m.setParam("ini", ipa);
        m.setParam("fin", fpa);
        m.open();
    }
    itens.close();
    itens.clearParams();
    itens.setSql(sqldocumentos::itensdorecibo());
    itens.setParam("emp", empresa);
    itens.setParam("cod", funcionario);
    itens.setParam("mac", cfrmac);
    itens.setParam("per", periodo);
    itens.setParam("ipa", ipa);
    itens.open();

    // Either mark is enough: one on the enjoyment, the other on the acquisition period. The result
    // chooses the notice text and the end shown for the acquisition period.
    const bool coletiva = g.field("ferefe").asInteger() != 0 || c.field("fercnp").asInteger() == 1;
    // Both the caller's flag and the worker's category are required. Such a worker gets the legal
    // reference lines and is not asked to present the work card.
    const bool doservidor = servidor && categoriadoservidor(int(f.field("funcat").asInteger()));
    const bool pedircarteira = !doservidor;
    abrirlinhasdoaviso(linhas,
                       substituirdatasdoaviso(linhasdoaviso(coletiva, pedircarteira), fpa, ipa, igo, fgi, pagamento));

    const bool comdata = c.field("ferida").asInteger() == 0;
    const QString cidade = e.field("empcid").asString().trimmed();
    // With ferida other than 0 the whole place-and-date text is empty, city included, on the
    // notice, the receipt and the allowance.
    auto localedata = [&](const QDate& d) { return comdata ? cidade + ", " + dataporextenso(d) : QString(); };

    // Starting from a fresh value matters because credito, abono and the legal reference are
    // filled under conditions; leftovers from the previous worker would be printed otherwise.
    imp = ImpressaoDasFerias{};
    imp.matricula = f.field("funmat").asString();
    imp.nome = f.field("funnom").asString();
    imp.feminino = f.field("funsex").asInteger() != 0;
    imp.centro = f.field("centro").asString();
    imp.empresa = e.field("empnom").asString();
    imp.responsavel = e.field("emprsp").asString();
    imp.carteira = carteiradetrabalho(f.field("functp").asString(), f.field("funser").asString(),
                                      int(f.field("funufc").asInteger()));
    // The notice carries its own earlier date, while the receipt and the allowance carry the
    // payment date.
    imp.localedataaviso = localedata(datadoaviso(igo));
    imp.localedatarecibo = localedata(pagamento);
    imp.localedataabono = imp.localedatarecibo;
    imp.coletiva = coletiva;
    if (doservidor) imp.referencialegal = referenciadoservidor.linhas;
    imp.linhaaquisitiva = linhaaquisitiva(ipa, fpa, igo, coletiva);
    if (f.field("funccc").asInteger() == 1)
        imp.credito = "CRÉDITO C/C: BANCO " + f.field("funnbc").asString() + " " +
                      "AGÊNCIA: " + f.field("funcag").asString() + " " +
                      "C/C: " + f.field("funcco").asString();
    imp.linhagozo = "GOZO: " + data(igo) + " A " + data(fgi);
    imp.salario = "SALÁRIO DO MÊS: " + valor(g.field("ferspm").asMoney());
    imp.base = "BASE DE CALCULO: " + valor(g.field("cfrvba").asMoney());
    // The absences the calculation counted for the enjoyment (the period's own counters are not kept).
    imp.faltas = "FALTAS INJUSTIFICADAS: " + valor(g.field("ferddd").asMoney()).rightJustified(5, ' ');
    // A null preference counts as yes, matching how the calculation screen shows it.
    imp.imprimirmedias = c.field("feriam").isNull() || c.field("feriam").asInteger() == 1;
    // These are pointers, not copies: the three datasets must stay alive and open until printing
    // ends.
    imp.linhas = &linhas;
    imp.itens = &itens;
    imp.medias = &dm2->medias;

    TextosDasFerias& t = textosferias;
    t = textosdogozo(ipa, fpa, igo, fgi, pagamento, imp.empresa,
                     textodosdias(g.field("cfrd09").asMoney(), g.field("cfrd69").asMoney()),
                     int(g.field("ferabo").asMoney().units() / Money::kUnit), g.field("cfrd13").asMoney());

    // Relies on the texts filled just above. With no days sold the abono dataset is left as it
    // came and imp.abono keeps its initial value.
    if (t.quantidadeabono > 0) {
        abono.close();
        abono.clearParams();
        abono.setSql(sqldocumentos::itensdoabono());
        abono.setParam("emp", empresa);
        abono.setParam("cod", funcionario);
        abono.setParam("mac", cfrmac);
        abono.setParam("per", periodo);
        abono.setParam("ipa", ipa);
        abono.open();
        imp.abono = &abono;
        imp.para = "PARA: " + imp.empresa.trimmed();
        imp.localedatasolicitacao = comdata ? cidade + ", " + t.datasolicitacaoabono : QString();
        // Padded on the left to ten characters so the amounts line up: 500,00 gets four blanks in
        // front.
        imp.baseabono =
            "BASE DE CALCULO: " + g.field("cfrvba").asMoney().format(",0.00").rightJustified(10, ' ');
    }
    return true;
}

// Builds the notice of lost vacation from the current worker and acquisition rows; no enjoyment
// row is read. The day given is used just for the place-and-date line, which stays empty when
// ferida is not 0.
ImpressaoDaPerda prepararimpressaodaperda(const QDate& dia) {
    const Dataset& f = dm2->funcionarios;
    const Dataset& c = dm2->cferias;
    const Dataset& e = dm->empresas;
    ImpressaoDaPerda p;
    p.enderecado =
        QString(f.field("funsex").asInteger() != 0 ? "SRA. " : "SR. ") + f.field("funnom").asString();
    p.matricula = f.field("funmat").asString();
    p.centro = f.field("centro").asString();
    p.empresa = e.field("empnom").asString();
    p.responsavel = e.field("emprsp").asString();
    p.localedata = c.field("ferida").asInteger() == 0
                       ? e.field("empcid").asString().trimmed() + ", " + dataporextenso(dia)
                       : QString();
    p.carteira = carteiradetrabalho(f.field("functp").asString(), f.field("funser").asString(),
                                    int(f.field("funufc").asInteger()));
    // Built on the text above, so the result reads "Nº CTPS: " followed by number, series and
    // state.
    p.numeroctps = "Nº " + p.carteira;
    p.numeropis = "Nº PIS: " + f.field("funpis").asString();
    p.funcao = f.field("funcao").asString();
    p.admissao = "ADMISSÃO: " + data(f.field("funadm").asDate());
    p.periodoaquisitivo =
        "PERÍODO AQUISITIVO: " + data(c.field("feripa").asDate()) + " A " + data(c.field("ferfpa").asDate());
    // The absences are counted again for the whole acquisition period instead of being taken from
    // a stored calculation. A count of 33 prints as "FALTAS: 33,00D", as the decimals are kept
    // here.
    const Money faltas = faltasdoperiodo(atual().empresaatual, int(f.field("funcod").asInteger()),
                                         c.field("feripa").asDate(), c.field("ferfpa").asDate());
    p.faltas = "FALTAS: " + valor(faltas) + "D";
    p.faltasdoperiodo = &dm2->faltas;
    return p;
}
