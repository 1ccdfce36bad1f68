// The office of 50 workers of the kinds an office keeps, and what their sub-registries and the month's
// controls bring them, each through the program's own routine.
#include "tests/month/chain/office_kinds.h"

#include "controls/transport/transport_companies.h"
#include "controls/transport/transport_vouchers.h"
#include "frame/data/dataset.h"
#include "frame/data/write_transaction.h"
#include "tests/support/registration_numbers.h"
#include "registries/auxiliary/healthplans/health_plan_operators.h"
#include "registries/workers/acts/worker_acts.h"
#include "registries/workers/alimony/alimony.h"
#include "registries/workers/contracts/contracts.h"

#include <stdexcept>

namespace {

// A step of the month the program refused ends it, naming the worker and the refusal.
void exigir(bool cumprida, const QString& quem, const QString& recusa) {
    // The text is built only on failure and reads "worker: refusal"; throwing leaves the steps
    // after the call undone, since they build on the record that was refused.
    if (!cumprida) throw std::runtime_error((quem + ": " + recusa).toStdString());
}

// Several refusals become one line, and an empty list gives an empty string, so callers can pass
// the result to exigir before knowing whether the check passed.
QString juntar(const Refusals& r) {
    return messagesOf(r).join(" | ");
}

// Text that does not parse becomes a default Money without any report, so a mistyped amount in the
// roster shows up only if the check that follows refuses it.
Money digitado(const QString& texto) {
    return Money::parseTyped(texto).value_or(Money());
}

// An amount in cents as a worker's field is typed: "2755,50".
QString typed(qint64 centavos) {
    // Expects an amount that is not negative. The remainder is padded to two digits: 275550 gives
    // "2755,50" and 5 gives "0,05".
    return QString("%1,%2").arg(centavos / 100).arg(centavos % 100, 2, 10, QChar('0'));
}

// The office's health-plan operator, registered by the operators' registry the first time a worker needs
// it; its code (read back).
int operadoradoescritorio(MesDoEscritorio& m) {
    Connection& c = m.tdm.zco;
    // An aggregate without matching rows still returns one row holding null, hence the null test.
    // An operator the employer already has is reused, the lowest code first.
    const QVariant lida = m.db.scalar(QString("select min(oppcod) from opp where empreg=%1").arg(m.empregador));
    if (!lida.isNull() && lida.toInt() > 0) return lida.toInt();
    RecordValues v;
    v.set("oppcgc", "11444777000161");
    v.set("oppnom", "SAUDE PLENA OPERADORA LTDA");
    v.set("oppans", "123456");
    v.set("opppro", "5034");
    v.set("oppprv", "0");
    v.set("opppvt", "0");
    const Refusals r = verificaroperadora(c, m.empregador, v);
    // The read ends before the refusal is tested, so it is closed both when exigir throws and when
    // runWrite starts.
    c.endRead();
    exigir(r.isEmpty(), "the health-plan operator", juntar(r));
    // The 1 given to the writer is the one returned below; it is free because the lookup found no
    // operator with a positive code for this employer.
    runWrite(c, [&] { gravaroperadora(c, m.empregador, 1, "11222333000181", true, LoadedRecord(), v); });
    return 1;
}

// The office's bus company and its one line (fare 5.50), registered by the transport companies'
// registry the first time a worker needs them; the line as the voucher control's table shows it.
LinhaDaTabela linhadoescritorio(MesDoEscritorio& m) {
    Connection& c = m.tdm.zco;
    Dataset q(c);
    // Rows whose etrlin is zero do not count as a line. The search is by establishment, while the
    // operator's is by employer.
    q.setSql("select etrcod, etrlin, etrnom, etriti, etrvpa from etr where etremp=:emp and etrlin>0 ");
    q.setParam("emp", m.empresa);
    q.open();
    LinhaDaTabela linha;
    if (!q.isEmpty()) {
        linha.empresa = int(q.field("etrcod").asInteger());
        linha.linha = int(q.field("etrlin").asInteger());
        linha.nome = q.field("etrnom").asString().trimmed();
        linha.itinerario = q.field("etriti").asString().trimmed();
        linha.tarifa = q.field("etrvpa").asMoney();
        c.endRead();
        return linha;
    }
    c.endRead();
    LinhaTransporte l;
    // The company comes first because the next line number is asked for under its code.
    l.empresa = inserirempresatransporte(c, m.empresa, m.competencia, "VIACAO CENTRAL", 0);
    l.linha = proximalinhatransporte(c, m.empresa, l.empresa);
    c.endRead();
    l.nome = "VIACAO CENTRAL";
    l.itinerario = "CENTRO - JARDIM";
    l.passagem = Money::fromCents(550);
    const std::optional<Refusal> r = recusalinhatransporte(l);
    // Both arguments are evaluated even when the line is accepted, so the message is taken only if
    // there is a refusal.
    exigir(!r, "the transport line", r ? r->message : QString());
    runWrite(c, [&] { gravarlinhatransporte(c, m.empresa, m.competencia, l); });
    // Filled from the record just written, with the same five fields the lookup above fills, so
    // the first worker and later ones get the same line.
    linha.empresa = l.empresa;
    linha.linha = l.linha;
    linha.nome = l.nome;
    linha.itinerario = l.itinerario;
    linha.tarifa = l.passagem;
    return linha;
}

QList<Trabalhador> montarescritoriocompleto() {
    // A copy, so the shared list of six stays as it is: 6 here, 37 from the names below and 7 of
    // particular kinds make the 50.
    QList<Trabalhador> todos = escritorio;
    // Monthly and hourly employees: salaries from the minimum wage up, every seventh one paid by the
    // hour; children for every fifth, overtime for every fourth, absences for every sixth.
    static const QStringList nomes = {
        "ADRIANO BATISTA", "BEATRIZ CAMPOS",  "CESAR DUARTE",    "DENISE ESTEVES",  "EDSON FREITAS",
        "FERNANDA GOMES",  "GILBERTO HORTA",  "HELOISA IGNACIO", "IVAN JARDIM",     "JOANA KLEIN",
        "LEANDRO LOPES",   "MIRIAM MACEDO",   "NELSON NOGUEIRA", "OLIVIA PASSOS",   "PAULO QUINTAO",
        "RAQUEL RAMOS",    "SERGIO SALES",    "TATIANA TEIXEIRA", "ULISSES VALE",   "VANESSA XAVIER",
        "WAGNER ZANETTI",  "ALICE BRANDAO",   "BERNARDO CUNHA",  "CLARA DANTAS",    "DIEGO ELIAS",
        "ELISA FONSECA",   "FELIPE GUERRA",   "GABRIELA HOLANDA", "HUGO IZIDORO",   "ISABEL JUNQUEIRA",
        "JORGE LACERDA",   "KARINA MOURA",    "LUIZ NASCIMENTO", "MONICA OLIVEIRA", "OTAVIO PEIXOTO",
        "PRISCILA QUEVEDO", "RENATO SIQUEIRA"};
    for (int i = 0; i < nomes.size(); ++i) {
        Trabalhador t;
        t.nome = nomes[i];
        // The names take numbers 1 to 37 and the kinds go on from 38 to 44, so no two of these
        // workers are given the same number for their documents.
        t.cpf = cpfdotrabalhador(i + 1);
        t.pis = pisdotrabalhador(i + 1);
        // The hourly ones are i = 3, 10, 17, 24 and 31, with rates from "11,25" (900 + 225 cents)
        // to "32,25". The monthly salaries run from "1518,00" at i = 0 to "10068,00" at i = 36.
        t.pagamento = i % 7 == 3 ? 1 : 0;
        t.salario = t.pagamento == 1 ? typed(900 + 75 * i) : typed(151800 + 23750 * i);
        // The day stays within 1 to 28, so the date exists in every month: i = 36 gives
        // "09/01/2016".
        t.admissao = QString("%1/%2/%3")
                         .arg(1 + i % 28, 2, 10, QChar('0'))
                         .arg(1 + i % 12, 2, 10, QChar('0'))
                         .arg(2010 + i % 15);
        if (i % 5 == 0) t.filhos = QStringList{"FILHO DE " + t.nome.section(' ', 0, 0)};
        // Overtime falls on odd i and absences on even i, so no worker here has both; children can
        // go with either, as at i = 5 (child and 7 hours) or i = 20 (child and absence).
        if (i % 4 == 1) t.horasextras = QString::number(2 + i % 9);
        if (i % 6 == 2) t.faltas = QString::number(1 + i % 2);
        todos << t;
    }
    const int n = int(nomes.size()) + 1;
    // Fields not passed here keep the defaults of Trabalhador; each kind then sets only what makes
    // it different.
    const auto pessoa = [](const QString& nome, int numero, const QString& salario, int pagamento,
                           const QString& admissao) {
        Trabalhador t;
        t.nome = nome;
        t.cpf = cpfdotrabalhador(numero);
        t.pis = pisdotrabalhador(numero);
        t.salario = salario;
        t.pagamento = pagamento;
        t.admissao = admissao;
        return t;
    };
    Trabalhador diretor = pessoa(tiposdoescritorio::diretor, n, "12000,00", 0, "02/01/2012");
    diretor.tipo = 1;
    diretor.categoria = "722";
    Trabalhador aprendiz = pessoa(tiposdoescritorio::aprendiz, n + 1, "1100,00", 0, "03/02/2025");
    aprendiz.categoria = "103";
    aprendiz.nascimento = "20/05/2006";
    Trabalhador estagiaria = pessoa(tiposdoescritorio::estagiaria, n + 2, "1200,00", 0, "10/03/2025");
    estagiaria.tipo = 6;
    estagiaria.categoria = "901";
    estagiaria.nascimento = "08/08/2003";
    Trabalhador professor = pessoa(tiposdoescritorio::professor, n + 3, "45,00", 1, "01/02/2020");
    professor.tipo = 7;
    professor.aulas = "20";
    Trabalhador pensao = pessoa(tiposdoescritorio::pensao, n + 4, "3000,00", 0, "15/08/2017");
    pensao.pensao = "20";
    Trabalhador vales = pessoa(tiposdoescritorio::vales, n + 5, "2500,00", 0, "04/04/2022");
    vales.vales = 2;
    Trabalhador plano = pessoa(tiposdoescritorio::planodesaude, n + 6, "3500,00", 0, "12/09/2019");
    plano.planodesaude = "180,00";
    // Names must stay unique across the whole list: MesDoEscritorio keeps the codes by name and
    // compares their number with the workers calculated, so a repeated name would make that
    // comparison fail.
    todos << diretor << aprendiz << estagiaria << professor << pensao << vales << plano;
    return todos;
}

} // namespace

const QList<Trabalhador>& escritoriocompleto() {
    static const QList<Trabalhador> todos = montarescritoriocompleto();
    return todos;
}

// Called by admitir once the worker is saved, as each record hangs on his code, and before the
// month is calculated. Each block depends on its own field, so a worker with none of them set
// writes nothing.
void cadastrarcomplementos(MesDoEscritorio& m, int codigo, const Trabalhador& t) {
    Connection& c = m.tdm.zco;
    if (!t.pensao.isEmpty()) {
        // Beneficiary 1 of the alimony registry: the percentage of the month's salary ("SALÁRIO DO MÊS"),
        // "SEM DESCONTOS".
        Beneficiario b;
        b.grupo = 1;
        b.percentual = digitado(t.pensao);
        b.base = 1;
        b.abatimento = 1;
        b.nome = "BENEFICIARIA " + t.nome.section(' ', -1);
        b.nascimento = QDate(2013, 3, 3);
        const Refusals r = verificarbeneficiario(b);
        exigir(r.isEmpty(), t.nome, juntar(r));
        runWrite(c, [&] { gravarbeneficiario(c, m.empresa, codigo, m.competencia, b); });
    }
    if (!t.planodesaude.isEmpty()) {
        // The holder's medical assistance: "Descontar" the typed value of his cost.
        Assistencia a;
        a.medica.opcao = 1;
        a.medica.desconto = digitado(t.planodesaude);
        // The cost is twice the discount: "180,00" typed gives a cost of 360,00, half of it
        // charged to the worker.
        a.medica.custo = a.medica.desconto * 2;
        // The same 5034 the operator is registered with in opppro; change the two together.
        a.medica.verba = 5034;
        // May itself write the operator, so it is called before this block's own runWrite and not
        // inside it.
        a.medica.operadora = operadoradoescritorio(m);
        const Refusals r = verificarassistencia(a);
        exigir(r.isEmpty(), t.nome, juntar(r));
        runWrite(c, [&] { gravarassistencia(c, m.empregador, m.empresa, codigo, a); });
    }
    if (!t.aulas.isEmpty()) {
        Contrato k;
        k.descricao = "MATEMATICA";
        k.horas = digitado(t.aulas);
        // The salary text serves twice: admitir saves it as the worker's funsal, and here it is
        // the contract's value, 45,00 with 20 hours for the teacher.
        k.valor = digitado(t.salario);
        k.coeficiente = coeficientedocontrato(Money());
        const Refusals r = verificarcontrato(k);
        exigir(r.isEmpty(), t.nome, juntar(r));
        runWrite(c, [&] { gravarcontrato(c, m.empresa, codigo, k); });
    }
    if (t.vales > 0) {
        const LinhaDaTabela linha = linhadoescritorio(m);
        const std::optional<Refusal> r = recusavalemanual(linha);
        exigir(!r, t.nome, r ? r->message : QString());
        TrabalhadorVale v;
        v.codigo = codigo;
        v.nome = t.nome;
        // The same quantity admitir saved on the worker as funqvt; the 22 days are likewise given
        // both here and in the manual entry.
        v.qvt = t.vales;
        v.conta = "1";
        v.diasuteis = 22;
        ValeManual manual;
        manual.quantidade = t.vales;
        manual.dias = 22;
        gravarvalemanual(c, m.empresa, m.competencia, v, linha, manual);
    }
}
