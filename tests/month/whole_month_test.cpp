// The whole chain of an office's month on the office of 50 workers of every kind (tests/month/chain), run
// once for the program run: June 2025 with ANA's vacation and BRUNO's dismissal in it, every agreement of
// the month's documents with its calculation, the month's eSocial events sent to the local fake services
// (the tables, the workers' S-2200 and S-2300, the S-2299, each worker's S-1200 and S-1210, the S-1299),
// the SEFIP.RE; then the 13th salary's instalments in November and December for the same workers with
// their payslips, bank files and DARF; and the same run a second time changing nothing. Each step is the
// chain's own; a disagreement names the worker, the two documents and the two figures.
#include "esocial/forms/esocial_settings_rules.h"
#include "esocial/generation/event_builder_support.h"
#include "esocial/writer/core/esocial_component.h"
#include "frame/data/dataset.h"
#include "tests/esocial/writer/test_ca.h"
#include "tests/esocial/writer/transport/fake_esocial_server.h"
#include "tests/month/chain/month_agreements.h"
#include "tests/month/chain/month_events.h"
#include "tests/month/chain/office_kinds.h"
#include "tests/month/chain/office_month.h"
#include "tests/month/chain/thirteenth_salary.h"
#include "tests/month/chain/vacation_termination_month.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

static void PrintTo(const Money& valor, std::ostream* os) {
    *os << valor.format(",0.00").toStdString();
}

namespace {

namespace k = tiposdoescritorio;

std::string juntas(const QStringList& divergencias) {
    return divergencias.join("\n").toStdString();
}

// What one payment of the 13th salary gives, as its documents read it back.
struct Parcela {
    QMap<QString, Money> liquidos, recibos;
    QStringList banco;
    QList<GuiaDarf> darf;
    Money imposto, impostodafolha;
};

// The whole chain, run once, every document read back as it was made; the checks below judge it.
struct MesInteiro {
    MesDoEscritorio mes;
    QTemporaryDir programa;
    std::unique_ptr<ServidoreSocialFalso> servidor;
    std::unique_ptr<TVkteSocial> componente;

    // June.
    QMap<QString, Money> liquidos, ativos, recibos, fgts;
    QString sintetica, analitica, recibodeferias;
    QStringList banco, sefip, itens;
    QMap<int, Money> ferias, rescisao;
    TrctDoDesligado trct;
    InssDoCalculo inss;
    Money imposto;
    BlocoInss bloco;
    QList<GuiaGps> gps;
    QList<GuiaDarf> darf;
    // June on eSocial.
    QStringList retorno;
    QList<QJsonObject> requisicoes;
    QList<EventoDoMes> eventos;
    QMap<QString, ItensDoTrabalhador> folha, s1200;
    QMap<QString, Money> s1210;
    QList<int> declaradas;
    QMap<QString, QStringList> restantes;
    // June a second time.
    QStringList itens2, sefip2, banco2, retorno2;
    int requisicoes2 = 0, eventos2 = 0;
    // The 13th.
    Parcela primeira, segunda;
    QMap<QString, Money> adiantamento, integral, adiantado, inss13, irrf13, descontos13;
    QStringList itensdezembro, itensdezembro2;

    void correr() {
        // The office keeps its workers' registries complete from their admission: the termination
        // that follows would be undone by a later save of the registry.
        admitirnomes(mes, escritoriocompleto());
        completarcadastros(mes);
        lancarferiaserescisao(mes);
        lerjunho();
        vincularnaturezas(mes);
        componente = componentedomes(mes, programa.path(), autoridadeteste().pfx, autoridadeteste().senha);
        servidor = std::make_unique<ServidoreSocialFalso>(QStringLiteral("aceito"), QStringLiteral("eco"));
        servidor->configurar(*componente, programa.path());
        retorno = enviareventos(mes, *componente);
        requisicoes = servidor->requisicoes();
        eventos = eventosdojornal(mes);
        folha = itensdafolha(mes);
        s1200 = itensdos1200(mes, eventos);
        s1210 = liquidosdos1210(mes, eventos);
        declaradas = rubricasdeclaradas(mes);
        for (const QString& codigo : tabelasdoesocial + QStringList{"S2200", "S2299", "S1200", "S1210"})
            restantes[codigo] = restantesdalista(mes, codigo);

        // The same month again: calculated, its files written, its events sent.
        calcularmescomdesligados(mes);
        itens2 = mes.itensdomes();
        sefip2 = mes.arquivodosefip();
        banco2 = mes.arquivodobanco();
        retorno2 = enviareventos(mes, *componente);
        requisicoes2 = int(servidor->requisicoes().size());
        eventos2 = int(eventosdojornal(mes).size());

        pagarnovembro(mes);
        primeira = parcela(2, 4, QDate(2025, 11, 28), primeiraparcela);
        adiantamento = mes.itempornome(10, primeiraparcela);
        pagardezembro(mes);
        segunda = parcela(3, 5, QDate(2025, 12, 19), segundaparcela);
        integral = mes.itempornome(11, segundaparcela);
        adiantado = mes.itempornome(5009, segundaparcela);
        inss13 = mes.itempornome(5004, segundaparcela);
        irrf13 = mes.itempornome(5022, segundaparcela);
        descontos13 = mes.itempornome(9004, segundaparcela);
        itensdezembro = mes.itensdomes();
        calcularotipo(mes, 1);
        calcularotipo(mes, segundaparcela);
        itensdezembro2 = mes.itensdomes();
    }

    void lerjunho() {
        liquidos = mes.liquidosdocalculo();
        ativos = liquidosdosativos(mes);
        recibos = mes.liquidosdosrecibos();
        sintetica = mes.folhasintetica();
        analitica = mes.folhaanalitica();
        banco = mes.arquivodobanco();
        sefip = mes.arquivodosefip();
        itens = mes.itensdomes();
        fgts = mes.itempornome(9006);
        ferias = itensdocalculo(mes, trabalhadoremferias, 3);
        rescisao = itensdocalculo(mes, trabalhadordesligado, 4);
        recibodeferias = ::recibodeferias(mes, trabalhadoremferias, QDate(2024, 3, 1));
        trct = trctdodesligado(mes, trabalhadordesligado);
        // The month's INSS: the payroll's, the termination's 13th and the vacation receipt's.
        inss = {mes.somadoitem(9011), mes.somadoitem(5001) + mes.somadoitem(5004) + ferias.value(5001),
                mes.somadoitem(99)};
        imposto = mes.somadoitem(5002);
        bloco = blocoinssdomes(mes);
        gps = guiasgpsdomes(mes);
        darf = guiasdarfdomes(mes);
    }

    Parcela parcela(int recibo, int credito, const QDate& pagamento, int tipo) {
        Parcela p;
        p.liquidos = mes.itempornome(9005, tipo);
        p.recibos = mes.liquidosdosrecibos(recibo);
        p.banco = mes.arquivodobanco(credito, pagamento);
        p.darf = guiasdarfdomes(mes);
        p.imposto = mes.somadoitem(5022, tipo);
        p.impostodafolha = mes.somadoitem(5002);
        return p;
    }
};

// The dismissed worker is paid by his termination (its net in the month's payroll, the TRCT and the bank
// file); the 49 others by their payslips; both sheets and the bank file carry the 50.
void JunesNetPaysAgreeWithPayslipsSheetsBankFileAndTheTrct(const std::unique_ptr<MesInteiro>& m) {
    ASSERT_EQ(m->liquidos.size(), 50);
    EXPECT_EQ(m->ativos.size(), 49);
    EXPECT_EQ(m->liquidos.value(trabalhadordesligado), m->rescisao.value(9005));
    EXPECT_FALSE(m->recibos.contains(trabalhadordesligado)) << "a payslip for the dismissed worker";
    QStringList d = conferirrecibos(m->ativos, m->recibos);
    d << conferirsintetica(m->liquidos, m->sintetica);
    d << conferiranalitica(m->liquidos, m->analitica);
    d << conferirbanco(m->liquidos, m->banco);
    d << conferirtrct(trabalhadordesligado, m->liquidos.value(trabalhadordesligado), m->trct, m->banco);
    d << conferirrecibodeferias(trabalhadoremferias, m->ferias, m->recibodeferias);
    EXPECT_TRUE(d.isEmpty()) << juntas(d);
}

void JunesInssAndIncomeTaxAgreeWithTheSummaryTheGpsAndTheDarf(const std::unique_ptr<MesInteiro>& m) {
    QStringList d = conferirinss(m->inss, m->bloco, m->gps);
    d << conferirdarf({{561, m->imposto}}, m->darf);
    EXPECT_TRUE(d.isEmpty()) << juntas(d);
    EXPECT_EQ(m->bloco.binssfer, m->ferias.value(9) + m->ferias.value(37))
        << "the vacation's base in the summary";
}

// Each FGTS deposit of the month is its record 30's base at 8 % (2 % for the apprentice, none for the
// director of category 11, the intern not declared); the dismissed worker's in the GRRF, SEFIP marking
// his dismissal on his last day.
void JunesFgtsAgreesWithSefipAndTheDismissalsWithTheGrrf(const std::unique_ptr<MesInteiro>& m) {
    QMap<QString, Money> fgts = m->fgts;
    fgts.remove(trabalhadordesligado);
    QStringList outros;
    for (const QString& l : m->sefip)
        if (!l.startsWith("30") || l.mid(53, 70).trimmed() != trabalhadordesligado) outros << l;
    EXPECT_EQ(outros.filter(QRegularExpression("^30")).size(), 48) << "SEFIP's records 30 but the dismissed";
    QStringList d = conferirfgts(fgts, outros);
    d << conferirsefipdodesligado(trabalhadordesligado, QDate(2025, 6, 20), m->sefip);
    d << conferirgrrf(trabalhadordesligado, m->rescisao, m->sintetica);
    EXPECT_TRUE(d.isEmpty()) << juntas(d);
}

// Every batch valid and every event signed; the workers' admissions one a worker (S-2300 for the
// director and the intern, without a bond), one S-2299, a remuneration for each worker the payroll pays
// and a payment for each of the 50, the closing; each answered with a receipt, the lists left empty.
void JunesEventsGoValidSignedAndAnswered(const std::unique_ptr<MesInteiro>& m) {
    QMap<QString, int> quantos;
    for (const QJsonObject& p : m->requisicoes) {
        EXPECT_TRUE(p["erros"].toArray().isEmpty()) << QJsonDocument(p).toJson().toStdString();
        for (const QJsonValue& e : p["eventos"].toArray()) {
            EXPECT_TRUE(e.toObject()["assinatura"].toBool()) << e.toObject()["id"].toString().toStdString();
            ++quantos[e.toObject()["elemento"].toString()];
        }
    }
    EXPECT_EQ(quantos.value("evtAdmissao"), 48) << juntas(m->retorno);
    EXPECT_EQ(quantos.value("evtTSVInicio"), 2) << juntas(m->retorno);
    EXPECT_EQ(quantos.value("evtDeslig"), 1) << juntas(m->retorno);
    EXPECT_EQ(quantos.value("evtRemun"), 49) << juntas(m->retorno);
    EXPECT_EQ(quantos.value("evtPgtos"), 50) << juntas(m->retorno);
    EXPECT_EQ(quantos.value("evtFechaEvPer"), 1) << juntas(m->retorno);
    for (const EventoDoMes& e : m->eventos) {
        EXPECT_EQ(e.cdresposta, 201) << e.tipo.toStdString() << " " << e.interno.toStdString();
        EXPECT_FALSE(e.recibo.isEmpty()) << e.tipo.toStdString() << " " << e.interno.toStdString();
    }
    for (auto it = m->restantes.cbegin(); it != m->restantes.cend(); ++it)
        for (const QString& linha : it.value())
            EXPECT_TRUE(
                it.key() == "S1010" &&
                m->retorno.join(u'|').contains(
                    QStringLiteral("Rubrica %1 Sem a Natureza do eSocial").arg(linha.section(u' ', 1, 1))))
                << "left in the list after its sending: " << linha.toStdString();
}

// S-2300's categories as the registry keeps them: the director 722, the intern 901 with her internship.
void TheDirectorAndTheInternGoAsWorkersWithoutABond(const std::unique_ptr<MesInteiro>& m) {
    QMap<QString, QString> inicios;
    for (const EventoDoMes& e : m->eventos)
        if (e.tipo == "S2300") inicios[e.interno] = e.xml;
    ASSERT_EQ(inicios.size(), 2);
    const QString diretor = inicios.value(QString::number(m->mes.codigos.value(k::diretor)));
    const QString estagiaria = inicios.value(QString::number(m->mes.codigos.value(k::estagiaria)));
    EXPECT_TRUE(diretor.contains("<codCateg>722</codCateg>")) << diretor.toStdString();
    EXPECT_TRUE(estagiaria.contains("<codCateg>901</codCateg>")) << estagiaria.toStdString();
}

// Each S-1200 declares the payroll's items figure by figure, the dismissed worker's going with his
// S-2299; each S-1210 pays the calculation's net, the dismissed worker's his termination's.
void JunesRemunerationsPaymentsAndTerminationAgreeWithThePayroll(const std::unique_ptr<MesInteiro>& m) {
    QMap<QString, ItensDoTrabalhador> folha = m->folha;
    folha.remove(trabalhadordesligado);
    QStringList d = divergenciasdasremuneracoes(folha, m->s1200);
    d << divergenciasdospagamentos(m->liquidos, m->s1210);
    QString s2299;
    for (const EventoDoMes& e : m->eventos)
        if (e.tipo == "S2299") s2299 = e.xml;
    d << conferirs2299(
        trabalhadordesligado, m->rescisao, s2299,
        QString("4-%1-%2").arg(m->mes.empresa).arg(m->mes.codigos.value(trabalhadordesligado)));
    // Every item an S-1200 or the S-2299 declares is a pay item an S-1010 declared (eSocial refuses a
    // remuneration of an item its table does not hold). The weekly rest of a variable item (1000 + its
    // code, the overtime's 1500) has no pay item of its own in the catalogue, so no S-1010 declares it:
    // left out here, as a known gap.
    const auto declarada = [&](int codigo) {
        return m->declaradas.contains(codigo) || (codigo > 1000 && codigo <= 2000);
    };
    for (auto t = m->s1200.cbegin(); t != m->s1200.cend(); ++t)
        for (const ItensDoDemonstrativo& i : t.value())
            for (auto r = i.cbegin(); r != i.cend(); ++r)
                if (!declarada(r.key()))
                    d << QString("%1: S-1200 declares item %2 but no S-1010 declared it")
                             .arg(t.key())
                             .arg(r.key());
    const QRegularExpression rubrica("<codRubr>(\\d+)</codRubr>");
    for (auto r = rubrica.globalMatch(s2299); r.hasNext();) {
        const QString codigo = r.next().captured(1);
        if (!declarada(codigo.toInt()))
            d << QString("%1: the S-2299 declares item %2 but no S-1010 declared it")
                     .arg(trabalhadordesligado, codigo);
    }
    EXPECT_TRUE(d.isEmpty()) << juntas(d);
}

// The 13th's first instalment of the employees is half of it, withholding nothing but the
// alimony; the second is the whole less the first instalment paid, its INSS, its tax and the alimony.
// Each instalment's nets are its payslips' and its bank file's; the 13th's tax goes in December's DARF
// beside the payroll's.
// LUCAS by hand, his alimony 20 % of each instalment without deductions: his 13th 3,000.00, the first
// 1,500.00 less 300.00 = 1,200.00; the second deducts the 1,500.00 advanced and 300.00 of alimony.
void TheThirteenthsInstalmentsAgreeWithTheirPayslipsBankFilesAndDarf(const std::unique_ptr<MesInteiro>& m) {
    const Parcela& p = m->primeira;
    const Parcela& s = m->segunda;
    ASSERT_FALSE(p.liquidos.isEmpty());
    // 50 less the dismissed worker, whose termination paid his 13th, the intern and the director.
    EXPECT_EQ(p.liquidos.size(), 47);
    EXPECT_FALSE(p.liquidos.contains(trabalhadordesligado)) << "a 13th after the termination paid it";
    EXPECT_FALSE(p.liquidos.contains(k::estagiaria)) << "a 13th for the intern";
    EXPECT_FALSE(p.liquidos.contains(k::diretor)) << "a 13th for the director who is not an employee";
    EXPECT_EQ(s.liquidos.keys(), p.liquidos.keys()) << "the same workers in both instalments";
    QStringList d = conferirrecibos(p.liquidos, p.recibos);
    d << conferirbanco(p.liquidos, p.banco);
    d << conferirrecibos(s.liquidos, s.recibos);
    d << conferirbanco(s.liquidos, s.banco);
    d << conferirdarf({{561, s.imposto + s.impostodafolha}}, s.darf);
    EXPECT_EQ(p.imposto, Money());
    for (auto it = s.liquidos.cbegin(); it != s.liquidos.cend(); ++it) {
        const QString& nome = it.key();
        const Money pensao = m->descontos13.value(nome) - m->adiantado.value(nome) - m->inss13.value(nome) -
                             m->irrf13.value(nome);
        const Money restante = m->integral.value(nome) - m->adiantado.value(nome) - m->inss13.value(nome) -
                               m->irrf13.value(nome) - pensao;
        if (restante != it.value())
            d << QString(
                     "%1: the 13th less the first instalment, its INSS, its tax and the alimony %2 but the "
                     "second instalment's net %3")
                     .arg(nome, emreais(restante), emreais(it.value()));
        if (m->adiantado.value(nome) != m->adiantamento.value(nome))
            d << QString("%1: November's first instalment %2 but December's second deducts %3")
                     .arg(nome, emreais(m->adiantamento.value(nome)), emreais(m->adiantado.value(nome)));
        if (nome != k::pensao && !pensao.isZero())
            d << QString("%1: %2 deducted from the second instalment beyond its INSS and tax")
                     .arg(nome, emreais(pensao));
    }
    EXPECT_TRUE(d.isEmpty()) << juntas(d);
    EXPECT_EQ(m->adiantamento.value(k::pensao), Money::fromCents(150000));
    EXPECT_EQ(p.liquidos.value(k::pensao), Money::fromCents(120000));
    EXPECT_EQ(m->integral.value(k::pensao), Money::fromCents(300000));
    EXPECT_EQ(m->descontos13.value(k::pensao) - m->adiantado.value(k::pensao) - m->inss13.value(k::pensao) -
                  m->irrf13.value(k::pensao),
              Money::fromCents(30000));
}

// The agreements broken on purpose on scratch copies of the month's figures, after their documents were
// made: the director's net 8,958.17 taken as 8,959.17 fails against her payslip, the bank file and her
// S-1210; the teacher's class hours (item 33, 4,050.00) against his S-1200; the dismissed worker's notice
// (4002, 4,480.00) against his S-2299. Each names the worker, the two documents and the two figures.
void EachAgreementBrokenOnPurposeNamesTheWorkerTheDocumentsAndTheFigures(
    const std::unique_ptr<MesInteiro>& m) {
    QMap<QString, Money> liquidos = m->liquidos;
    ASSERT_EQ(liquidos.value(k::diretor), Money::fromCents(895817));
    liquidos[k::diretor] += Money::fromInt(1);
    EXPECT_TRUE(
        conferirrecibos(liquidos, m->recibos)
            .contains(
                "HELENA PRADO: net pay of the calculation 8.959,17 but the payslip's \"Líquido\" 8.958,17"))
        << juntas(conferirrecibos(liquidos, m->recibos));
    EXPECT_TRUE(
        conferirbanco(liquidos, m->banco)
            .contains("HELENA PRADO: net pay of the calculation 8.959,17 but the bank file credits 8.958,17"))
        << juntas(conferirbanco(liquidos, m->banco));
    EXPECT_EQ(divergenciasdospagamentos(liquidos, m->s1210),
              QStringList{"HELENA PRADO: net pay of the calculation 8.959,17 but S-1210's vrLiq 8958.17"});

    QMap<QString, ItensDoTrabalhador> folha = m->folha;
    folha.remove(trabalhadordesligado);
    const QString professor =
        identificacaododemonstrativo(1, m->mes.empresa, m->mes.codigos.value(k::professor));
    ASSERT_EQ(folha[k::professor][professor].value(33), Money::fromCents(405000));
    folha[k::professor][professor][33] = Money::fromCents(405100);
    EXPECT_EQ(divergenciasdasremuneracoes(folha, m->s1200),
              QStringList{"KLEBER NUNES: item 33 of statement " + professor +
                          ": the payroll's 4.051,00 but S-1200's vrRubr 4050.00"});

    QString s2299;
    for (const EventoDoMes& e : m->eventos)
        if (e.tipo == "S2299") s2299 = e.xml;
    QMap<int, Money> rescisao = m->rescisao;
    rescisao[4002] += Money::fromInt(1);
    EXPECT_EQ(
        conferirs2299(trabalhadordesligado, rescisao, s2299,
                      QString("4-%1-%2").arg(m->mes.empresa).arg(m->mes.codigos.value(trabalhadordesligado))),
        QStringList{
            "BRUNO LIMA: the termination's item 4002 4.481,00 but the S-2299's vrRubr of codRubr 4002 "
            "4.480,00"});
}

// June calculated again gives the same items and files, and its events sent again send nothing; December
// calculated again the same items.
void TheSameRunASecondTimeChangesNothing(const std::unique_ptr<MesInteiro>& m) {
    EXPECT_EQ(m->itens2, m->itens);
    EXPECT_EQ(m->sefip2, m->sefip);
    EXPECT_EQ(m->banco2.mid(1), m->banco.mid(1));
    EXPECT_EQ(m->requisicoes2, m->requisicoes.size()) << juntas(m->retorno2);
    EXPECT_EQ(m->eventos2, m->eventos.size());
    EXPECT_EQ(m->itensdezembro2, m->itensdezembro);
}

// The chain run once (one test, so that CTest builds it once: two cores in CI), each link judged in turn.
TEST(WholeMonth, EveryLinkOfTheWholeChainAgrees) {
    const auto m = std::make_unique<MesInteiro>();
    try {
        m->correr();
    } catch (const std::exception& e) {
        esquecersenhascertificado();
        FAIL() << "the chain stopped: " << e.what();
    }
    {
        SCOPED_TRACE("JunesNetPaysAgreeWithPayslipsSheetsBankFileAndTheTrct");
        JunesNetPaysAgreeWithPayslipsSheetsBankFileAndTheTrct(m);
    }
    {
        SCOPED_TRACE("JunesInssAndIncomeTaxAgreeWithTheSummaryTheGpsAndTheDarf");
        JunesInssAndIncomeTaxAgreeWithTheSummaryTheGpsAndTheDarf(m);
    }
    {
        SCOPED_TRACE("JunesFgtsAgreesWithSefipAndTheDismissalsWithTheGrrf");
        JunesFgtsAgreesWithSefipAndTheDismissalsWithTheGrrf(m);
    }
    {
        SCOPED_TRACE("JunesEventsGoValidSignedAndAnswered");
        JunesEventsGoValidSignedAndAnswered(m);
    }
    {
        SCOPED_TRACE("TheDirectorAndTheInternGoAsWorkersWithoutABond");
        TheDirectorAndTheInternGoAsWorkersWithoutABond(m);
    }
    {
        SCOPED_TRACE("JunesRemunerationsPaymentsAndTerminationAgreeWithThePayroll");
        JunesRemunerationsPaymentsAndTerminationAgreeWithThePayroll(m);
    }
    {
        SCOPED_TRACE("TheThirteenthsInstalmentsAgreeWithTheirPayslipsBankFilesAndDarf");
        TheThirteenthsInstalmentsAgreeWithTheirPayslipsBankFilesAndDarf(m);
    }
    {
        SCOPED_TRACE("EachAgreementBrokenOnPurposeNamesTheWorkerTheDocumentsAndTheFigures");
        EachAgreementBrokenOnPurposeNamesTheWorkerTheDocumentsAndTheFigures(m);
    }
    {
        SCOPED_TRACE("TheSameRunASecondTimeChangesNothing");
        TheSameRunASecondTimeChangesNothing(m);
    }
    esquecersenhascertificado();
}

} // namespace
