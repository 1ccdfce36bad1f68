/*
 * Checks the rules behind the employer windows by calling the registry functions directly, with no
 * form in between. Typed data goes first through the check functions, which return refusals and
 * write nothing, and then through the save functions, which write on the given connection and
 * throw DatabaseError when they fail. The tests also look at the transaction state after saves,
 * failed saves and deletions, because none of these may leave a transaction open for the caller.
 * Deletion changes only the ativo mark from 1 to 9, so rows stay in the tables and the later
 * look-ups have to pass over them.
 */
#include "registries/employers/employers_registry.h"

#include "frame/data/dataset.h"
#include "tests/registries/employers/employers_fixture.h"
#include "tests/support/payroll_builders.h"

using namespace empregadores;

namespace {

// Adds nothing to the shared fixture; it gives these tests a suite name of their own.
class EmployersRegistry : public EmployersTest {};

// The position of an entry in these lists is the number kept in the database, so adding an entry
// in the middle or sorting a list would change the meaning of rows already stored. For example, a
// tipoempregador of 1 means the entry at index 1, Orgao Publico.
TEST_F(EmployersRegistry, ValueListsKeepTheirStoredOrder) {
    EXPECT_EQ(itenstpinsc(), QStringList({"C.N.P.J", "C.P.F"}));
    EXPECT_EQ(itenstipoempregador().size(), 7);
    EXPECT_EQ(itenstipoempregador().at(1), "Orgao Publico");
    EXPECT_EQ(itensemprir().at(1), "Regime de Caixa");
    // The first entry is blank, so a subteto of 0 shows as no choice; the real choices start at 1.
    EXPECT_EQ(itenssubteto().first(), "");
    EXPECT_EQ(itenssubteto().at(4), "Todos os Poderes");
    EXPECT_EQ(tipoempregadorpara(InscricaoCnpj), PessoaJuridica);
    EXPECT_EQ(tipoempregadorpara(InscricaoCpf), PessoaFisica);
}

// A CNPJ has 14 digits: 8 of root, 4 of branch and 2 check digits, with branch 0001 for the head
// office. So 11222333000181 reads as root 11222333, branch 0001, digits 81, while 11222333000262
// is branch 0002. A CPF has 11 digits, the last 2 being check digits: for 529982247 the weights 10
// down to 2 give 295, whose remainder by 11 is 9, and 11 - 9 = 2 is the first of the digits 25.
TEST_F(EmployersRegistry, RegistrationNumberChecks) {
    struct Caso {
        QString numero;
        int tpinsc;
        QStringList esperado;
    };
    const QList<Caso> casos = {
        {"11222333000181", InscricaoCnpj, {}},
        {"  ", InscricaoCnpj, {"Cnpj ou Cpf Obrigatório"}},
        {"11222333", InscricaoCnpj, {"Informe o Cnpj Completo da Empresa Matriz"}},
        // A valid branch is still refused: the employer is registered by its head office.
        {"11222333000262", InscricaoCnpj, {"Informe o Cnpj da Empresa Matriz"}},
        // A branch with wrong check digits gets both messages.
        {"11222333000263", InscricaoCnpj, {"Informe o Cnpj da Empresa Matriz", "Cnpj ou Cpf Incorreto"}},
        {"11222333000182", InscricaoCnpj, {"Cnpj ou Cpf Incorreto"}},
        {"52998224725", InscricaoCpf, {}},
        {"52998224726", InscricaoCpf, {"Cnpj ou Cpf Incorreto"}},
        // Numbers of no known length, or of the other kind, are neither a CNPJ nor a CPF.
        {"1122233300", InscricaoCnpj, {"Cnpj ou Cpf Incorreto"}},
        {"52998224725", InscricaoCnpj, {"Cnpj ou Cpf Incorreto"}},
        {"11222333000181", InscricaoCpf, {"Cnpj ou Cpf Incorreto"}},
    };
    // Each case changes only the number and its kind on an otherwise valid employer, so the
    // messages can come from nothing else. The order of the messages counts too, as whole lists
    // are compared.
    for (const Caso& c : casos) {
        DadosEmpregador d = empregadorValido();
        d.inscricao = c.numero;
        d.tpinsc = c.tpinsc;
        EXPECT_EQ(messagesOf(verificarempregador(d)), c.esperado) << c.numero.toStdString();
    }
}

TEST_F(EmployersRegistry, RequiredFieldsAreRefusedWhenEmptyAndAcceptedWhenFilled) {
    EXPECT_TRUE(verificarempregador(empregadorValido()).isEmpty());

    // The registration number stays valid, so its own messages do not mix with those of the
    // required fields. A name of blanks counts as empty, and so does a cost centre chart of 0.
    DadosEmpregador d = empregadorValido();
    d.emppcc = 0;
    d.nmrazao = " ";
    d.natjurid.clear();
    d.classtrib.clear();
    d.nmctt.clear();
    d.cpfctt.clear();
    d.dddfone.clear();
    d.fonefixo.clear();
    d.email.clear();
    const Refusals f = verificarempregador(d);
    EXPECT_EQ(
        messagesOf(f),
        QStringList(
            {"O Nome ou Razão Social é Obrigatório", "Centro de Custos, Preenchimento Obrigatorio",
             "A Natureza Jurídica Obrigatória", "A Classificação Tributária é Obrigatória",
             "Nome do Contato na Empresa é Obrigatório", "Nº do Cpd do Contato na Empresa é Obrigatório",
             "DDD do Fone de Contato na Empresa é Obrigatório", "Fone de Contato na Empresa é Obrigatório",
             "Email de Contato na Empresa é Obrigatório"}));
    // A refusal names its field besides carrying the text, and both must belong together: the
    // second message is the one about the chart, so its field is emppcc.
    EXPECT_EQ(f.at(1).field, "emppcc");
}

TEST_F(EmployersRegistry, ConditionalChecks) {
    DadosEmpregador d = empregadorValido();
    // The registration number of a temporary-work company is required only when indett is set; the
    // valid employer leaves both out and passes.
    d.indett = 1;
    EXPECT_EQ(messagesOf(verificarempregador(d)),
              QStringList({"O Nº de Registro da Empresa Temporária é Obrigatório"}));
    d.nrregett = "123";
    EXPECT_TRUE(verificarempregador(d).isEmpty());

    // Starts again from a valid employer, so the changes of the previous case cannot add messages
    // to this one.
    d = empregadorValido();
    d.cpfctt = "52998224700";
    EXPECT_EQ(messagesOf(verificarempregador(d)), QStringList({"Cpf Incorreto"}));

    // Direct federal administration needs the complete number; a CPF is shorter.
    d = empregadorValido();
    d.natjurid = "104-0";
    EXPECT_TRUE(verificarempregador(d).isEmpty());
    // Number and kind change together, so the CPF passes the number check and the only refusal
    // left is the one that depends on the legal nature.
    d.inscricao = "52998224725";
    d.tpinsc = InscricaoCpf;
    const Refusals f = verificarempregador(d);
    EXPECT_EQ(
        messagesOf(f),
        QStringList({"Para a Natureza Juridica Informada, é Necessário Preencher o Cnpj Integralmente"}));
    EXPECT_EQ(f.first().field, "natjurid");

    d = empregadorValido();
    // The transmitter is optional, as the valid employer has none, but once filled its check
    // digits must be right: this number ends in 82 where 81 is due.
    d.transmissor = "11222333000182";
    EXPECT_EQ(messagesOf(verificarempregador(d)), QStringList({"Cnpj do Transmissor Incorreto"}));
    d.transmissor = "34567890000130";
    EXPECT_TRUE(verificarempregador(d).isEmpty());
}

TEST_F(EmployersRegistry, HeadOfficeIsStoredByItsRootAndTheOwnTransmitterEmpty) {
    DadosEmpregador d = empregadorValido();
    d.transmissor = d.inscricao;
    // The employer has no code yet, so the save gives it one and returns it. From 11222333000181,
    // nrinsc keeps the root 11222333 and empcgc all 14 digits; the transmitter is the employer's
    // own number and is stored empty.
    const int codigo = gravarempregador(tdm.zco, d);
    EXPECT_GT(codigo, 0);
    EXPECT_FALSE(tdm.zco.inTransaction());
    const QString onde = " from empreg where codigo=" + QString::number(codigo);
    EXPECT_EQ(db.scalar("select nrinsc" + onde), "11222333");
    EXPECT_EQ(db.scalar("select empcgc" + onde), "11222333000181");
    EXPECT_EQ(db.scalar("select transmissor" + onde), "");
    EXPECT_EQ(db.scalar("select cadastro" + onde), "1");
    // The test never sets emprir, so 1 is the default: Regime de Caixa in the value list.
    EXPECT_EQ(db.scalar("select emprir" + onde), "1");
    EXPECT_EQ(db.scalar("select emppcc" + onde), "4");

    // The list shows the root masked as a CNPJ root.
    Dataset lista(tdm.zco);
    lista.setSql(sqllistaempregadores());
    lista.open();
    ASSERT_TRUE(lista.locate("codigo", {codigo}));
    EXPECT_EQ(lista.field("cnpj").asString(), "11.222.333");

    // A CPF employer keeps the 11 digits; another transmitter is kept.
    DadosEmpregador p = empregadorValido();
    p.inscricao = "52998224725";
    p.tpinsc = InscricaoCpf;
    p.tipoempregador = PessoaFisica;
    p.transmissor = "34567890000130";
    const int pessoa = gravarempregador(tdm.zco, p);
    EXPECT_EQ(db.scalar("select nrinsc from empreg where codigo=" + QString::number(pessoa)), "52998224725");
    EXPECT_EQ(db.scalar("select transmissor from empreg where codigo=" + QString::number(pessoa)),
              "34567890000130");
    // The list was opened before this second save and holds the rows read then; without the
    // refresh the new employer would not be found.
    lista.refresh();
    ASSERT_TRUE(lista.locate("codigo", {pessoa}));
    EXPECT_EQ(lista.field("cnpj").asString(), "529.982.247-25");
}

TEST_F(EmployersRegistry, AnExistingEmployerKeepsItsCode) {
    Employer(5)
        .name("ANTIGA")
        .registration("11222333")
        .set("empcgc", "11222333000181")
        .active(true)
        .insert(db);
    // Establishment 50 points to employer 5 by code. The join further down still finds it only if
    // the save has kept that code.
    Establishment(5, 50).name("LOJA").insert(db);
    // A new employer typed with the same head office updates employer 5 without renumbering it.
    DadosEmpregador d = empregadorValido();
    // The code is still 0 here, so employer 5 can only be found through the number: the typed 14
    // digits are matched by their root, 11222333.
    d.nmrazao = "NOVA RAZAO";
    EXPECT_EQ(gravarempregador(tdm.zco, d), 5);
    EXPECT_EQ(db.scalar("select count(*) from empreg"), "1");
    EXPECT_EQ(db.scalar("select nmrazao from empreg where codigo=5"), "NOVA RAZAO");
    EXPECT_EQ(db.scalar("select count(*) from emp e join empreg r on r.codigo=e.empreg"), "1");

    // Saving another employer by its code with employer 5's number is refused (one active employer
    // per number) and changes neither.
    Employer(6).name("GEMEA").registration("44555666").active(true).insert(db);
    // The number in d is still the one of employer 5; only the code now points to employer 6.
    d.codigo = 6;
    d.nmrazao = "GEMEA ALTERADA";
    // A try block is used instead of EXPECT_THROW because the text of the error is checked as
    // well. The failure line is reached only when the save goes through.
    try {
        gravarempregador(tdm.zco, d);
        ADD_FAILURE() << "two active employers with one number";
    } catch (const DatabaseError& e) {
        EXPECT_EQ(e.message(), "Cnpj ou Cpf Já Cadastrado Para Outro Empregador Ativo");
    }
    EXPECT_EQ(db.scalar("select nmrazao from empreg where codigo=5"), "NOVA RAZAO");
    EXPECT_EQ(db.scalar("select nmrazao from empreg where codigo=6"), "GEMEA");

    // A deleted employer is not matched: a new registration under its number is a new employer.
    db.exec("update empreg set ativo=9 where codigo in (5, 6)");
    // With code 0 the save looks for an active employer with this number and finds none, as 5 is
    // now deleted. The count of 3 is the two deleted rows plus the new one.
    d.codigo = 0;
    const int novo = gravarempregador(tdm.zco, d);
    EXPECT_NE(novo, 5);
    EXPECT_NE(novo, 6);
    EXPECT_EQ(db.scalar("select count(*) from empreg"), "3");
}

// The typed number is first brought to its stored form: blanks are trimmed, a complete CNPJ is cut
// to its 8-digit root, and a CPF keeps its 11 digits. So 34567890000130 is looked up as 34567890,
// which nobody has, and the answer is 0.
TEST_F(EmployersRegistry, LookUpOfATypedNumberUsesTheRootOfACnpj) {
    Employer(5).name("A").registration("11222333").active(true).insert(db);
    Employer(7).name("B").registration("52998224725", 1).active(true).insert(db);
    EXPECT_EQ(empregadorativo(tdm.zco, inscricaoparapesquisa("11222333000181")), 5);
    EXPECT_EQ(empregadorativo(tdm.zco, inscricaoparapesquisa(" 11222333 ")), 5);
    EXPECT_EQ(empregadorativo(tdm.zco, inscricaoparapesquisa("52998224725")), 7);
    EXPECT_EQ(empregadorativo(tdm.zco, inscricaoparapesquisa("34567890000130")), 0);
}

TEST_F(EmployersRegistry, AFailedSaveIsRolledBackAndLeavesNothing) {
    DadosEmpregador d = empregadorValido();
    d.nmrazao = QString(101, 'X'); // longer than the column
    // The error must reach the caller with the transaction already ended; otherwise the next save
    // on this connection would start inside the failed one.
    EXPECT_THROW(gravarempregador(tdm.zco, d), DatabaseError);
    EXPECT_FALSE(tdm.zco.inTransaction());
    EXPECT_EQ(db.scalar("select count(*) from empreg"), "0");
    // The generator may have moved, but the next save works on the same connection.
    d.nmrazao = "BOA";
    EXPECT_GT(gravarempregador(tdm.zco, d), 0);
    EXPECT_EQ(db.scalar("select count(*) from empreg"), "1");
}

TEST_F(EmployersRegistry, DeletionOnlyMarksTheEmployer) {
    Employer(5).name("A").registration("11222333").active(true).insert(db);
    Establishment(5, 50).name("LOJA").insert(db);
    excluirempregador(tdm.zco, 5);
    EXPECT_FALSE(tdm.zco.inTransaction());
    EXPECT_EQ(db.scalar("select ativo from empreg where codigo=5"), "9");
    // The establishment keeps its own mark of 1: deleting an employer does not cascade to the rows
    // that point to it.
    EXPECT_EQ(db.scalar("select ativo from emp where empcod=50"), "1");
    Dataset lista(tdm.zco);
    lista.setSql(sqllistaempregadores());
    lista.open();
    EXPECT_TRUE(lista.isEmpty());
}

TEST_F(EmployersRegistry, WorkersOfAnEmployer) {
    Employer(5).name("A").insert(db);
    // Asked once before the worker exists, so the later answer can come only from the inserted
    // row.
    EXPECT_FALSE(temfuncionario(tdm.zco, 5));
    Worker(50, 1).employer(5).name("JOSE").insert(db);
    tdm.zco.rollback(); // a new read sees the worker
    EXPECT_TRUE(temfuncionario(tdm.zco, 5));
}

// ---- certificates -------------------------------------------------------------------------------

Certificado certificadoValido() {
    // The code is left at its default, so saving this certificate creates a new one; a test that
    // means to alter a stored certificate sets the code itself.
    Certificado c;
    c.ideminlei = "MEC";
    c.nrcertif = "CERT-1";
    c.dtemiscertif = QDate(2023, 1, 10);
    c.dtvenccertif = QDate(2026, 1, 10);
    c.dtdou = QDate(2023, 1, 20);
    c.pagdou = "12";
    return c;
}

TEST_F(EmployersRegistry, CertificateAndProtocolChecks) {
    EXPECT_TRUE(verificarcertificado("11222333000181", certificadoValido()).isEmpty());
    // The certificate itself is valid here, so the refusal is about the employer's blank number
    // alone.
    EXPECT_EQ(messagesOf(verificarcertificado(" ", certificadoValido())),
              QStringList({"Informe o Nº de Cnpj ou Cpf Para Vincular Certificados"}));
    // The certificate number is not among the required fields: an empty certificate gets five
    // messages and none is about it. For the protocol below, its own number is required.
    EXPECT_EQ(messagesOf(verificarcertificado("11222333000181", Certificado{})),
              QStringList({"Sigla do Ministério que Concedeu o Certificado é Obrigatório",
                           "Data de Emissão do Certificado é Obrigatória",
                           "Data de Vencimento do Certificado é Obrigatória",
                           "Data de Publicação no Diário Oficial da União é Obrigatória",
                           "Página de Publicação no Diário Oficial da União é Obrigatória"}));
    EXPECT_EQ(messagesOf(verificarprotocolo("11222333000181", Protocolo{})),
              QStringList({"Nº do Protocolo de Renovação é Obrigatório",
                           "Data do Protocolo de Renovação é Obrigatória",
                           "Data de Publicação no Diário Oficial da União é Obrigatória",
                           "Página de Publicação no Diário Oficial da União é Obrigatória"}));
}

TEST_F(EmployersRegistry, CertificatesBelongToTheEmployerTheyAreSavedFor) {
    Employer(5).name("A").set("nrinsc", "11222333").set("empcgc", "11222333000181").insert(db);
    Employer(6).name("B").set("nrinsc", "34567890").set("empcgc", "34567890000130").insert(db);
    // Both employers get a certificate with the same number, CERT-1, so the employer and the
    // returned code must tell them apart, not the number.
    const int c5 = gravarcertificado(tdm.zco, 5, "11222333000181", certificadoValido());
    const int c6 = gravarcertificado(tdm.zco, 6, "34567890000130", certificadoValido());
    EXPECT_GE(c5, 1);
    EXPECT_NE(c5, c6);
    EXPECT_FALSE(tdm.zco.inTransaction());

    // Correcting the certificate number updates the certificate rather than copying it.
    Certificado alterado = certificadoValido();
    // The code decides which row is saved. If the number did, CERT-1A would count as another
    // certificate and employer 5 would end up with two.
    alterado.codigo = c5;
    alterado.nrcertif = "CERT-1A";
    EXPECT_EQ(gravarcertificado(tdm.zco, 5, "11222333000181", alterado), c5);
    EXPECT_EQ(db.scalar("select count(*) from dadosisencao where empreg=5"), "1");
    EXPECT_EQ(db.scalar("select nrcertif from dadosisencao where empreg=5"), "CERT-1A");

    Protocolo p;
    // A protocol hangs on its certificate by this code; the certificate number is passed apart and
    // copied into the row. The save returns the sequence, which tells the protocols of one
    // certificate from each other.
    p.codigo = c5;
    p.nrprotrenov = "PROT-9";
    p.dtprotrenov = QDate(2025, 11, 3);
    p.dtdou = QDate(2025, 11, 10);
    p.pagdou = "4";
    const int s = gravarprotocolo(tdm.zco, 5, "11222333000181", "CERT-1A", p);
    EXPECT_GE(s, 1);
    Dataset q(tdm.zco);
    q.setSql(sqlprotocolos());
    q.setParam("empreg", 5);
    q.setParam("codigo", c5);
    // The query filters by the mark it is given, so 1 asks for the protocols not deleted.
    q.setParam("ativo", 1);
    q.open();
    ASSERT_EQ(q.recordCount(), 1);
    EXPECT_EQ(q.field("nrprotrenov").asString(), "PROT-9");
    EXPECT_EQ(q.field("nrcertif").asString(), "CERT-1A");
    EXPECT_EQ(q.field("sequencia").asInteger(), s);

    // Deleting employer 5's certificate leaves employer 6's and the protocol rows as they are.
    excluircertificado(tdm.zco, 5, c5);
    EXPECT_EQ(db.scalar("select ativo from dadosisencao where empreg=5"), "9");
    EXPECT_EQ(db.scalar("select ativo from dadosisencao where empreg=6"), "1");
    EXPECT_EQ(db.scalar("select ativo from protisencao where empreg=5"), "1");
    // Certificate and protocol are deleted separately; employer, certificate code and sequence
    // together pick the protocol row.
    excluirprotocolo(tdm.zco, 5, c5, s);
    EXPECT_EQ(db.scalar("select ativo from protisencao where empreg=5"), "9");
}

// ---- public-body data ---------------------------------------------------------------------------

TEST_F(EmployersRegistry, PublicBodyDataReachesTheEmployerStoredByItsRoot) {
    // The check looks the municipality up in this table, so the row must exist before it; matching
    // on the code leaves a single row even if the database already has one.
    db.exec("update or insert into cmu (cmucod, cmunom, cmuest) values (3550308, 'SAO PAULO', 'SP') matching (cmucod)");
    Employer(5).name("A").registration("11222333").set("empcgc", "11222333000181").insert(db);
    // The tab's fields as typed; the checks read them as the form does.
    RecordValues v;
    v.set("nrsiafi", "123456");
    v.set("ideefr", "1");
    v.set("cnpjefr", "34567890000130");
    v.set("nmente", "ESTADO");
    v.set("codmunic", "3550308");
    v.set("subteto", "4");
    v.set("vrsubteto", "12.345,67");
    v.set("indacordoisenmulta", "1");
    DadosOrgaoPublico d = orgaodigitado(v);
    // Typed amounts use a point for thousands and a comma for decimals: 12.345,67 is read as an
    // exact amount and comes back from the column as 12345.67.
    EXPECT_EQ(d.vrsubteto, Money::parse(u"12.345,67").value());
    // This check also fills its argument: the municipality's name and state are put into d from
    // the table.
    EXPECT_TRUE(verificarorgaopublico(tdm.zco, "11222333000181", d).isEmpty());
    EXPECT_EQ(d.nomemunic, "SAO PAULO");
    EXPECT_EQ(d.uf, "SP");
    // The save takes the typed values in v, not d, so the state found by the check has to be
    // copied over or it would not be stored.
    v.set("uf", d.uf);
    gravarorgaopublico(tdm.zco, 5, v, LoadedRecord());
    EXPECT_FALSE(tdm.zco.inTransaction());
    EXPECT_EQ(db.scalar("select nrsiafi from empreg where codigo=5"), "123456");
    EXPECT_EQ(db.scalar("select codmunic from empreg where codigo=5"), "3550308");
    EXPECT_EQ(db.scalar("select uf from empreg where codigo=5"), "SP");
    EXPECT_EQ(db.scalar("select vrsubteto from empreg where codigo=5"), "12345.67");
    EXPECT_EQ(db.scalar("select subteto from empreg where codigo=5"), "4");

    // An unknown municipality is refused and its name and state emptied; a wrong CNPJ too.
    d.codmunic = "9999999";
    // Only the last digit differs from the valid number used above, which is enough to break the
    // check digits.
    d.cnpjefr = "34567890000131";
    EXPECT_EQ(messagesOf(verificarorgaopublico(tdm.zco, "11222333000181", d)),
              QStringList({"O Código do Municipio Informado é Inexistente", "Cnpj Incorreto"}));
    EXPECT_TRUE(d.nomemunic.isEmpty());
    EXPECT_TRUE(d.uf.isEmpty());
    // Here d still holds the unknown municipality and the wrong CNPJ, yet only one message comes
    // back: without the employer's number the check stops before the other fields.
    EXPECT_EQ(messagesOf(verificarorgaopublico(tdm.zco, "", d)),
              QStringList({"Informe o Nº de Cnpj ou Cpf Para Vincular Certificados"}));

    // No municipality is stored as 0.
    v.set("codmunic", "");
    v.set("cnpjefr", "");
    d = orgaodigitado(v);
    EXPECT_TRUE(verificarorgaopublico(tdm.zco, "11222333000181", d).isEmpty());
    v.set("uf", d.uf);
    gravarorgaopublico(tdm.zco, 5, v, LoadedRecord());
    EXPECT_EQ(db.scalar("select codmunic from empreg where codigo=5"), "0");

    // No employer has code 99. The save must throw instead of ending quietly with no row written,
    // and must still close its transaction.
    EXPECT_THROW(gravarorgaopublico(tdm.zco, 99, v, LoadedRecord()), DatabaseError);
    EXPECT_FALSE(tdm.zco.inTransaction());
}

} // namespace
