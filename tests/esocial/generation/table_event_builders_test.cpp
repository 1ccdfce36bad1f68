/*
 * Checks the eSocial table events by two routes. The parameterized suite takes each row of a table
 * of SQL and expected XML and carries it through the whole sending path: seed, include, change,
 * delete, against a fake server. The three sendings share one database and one server, so their
 * order matters: each starts from what the former left behind. The other fixture skips the list
 * and the server and calls the builders with a hand-filled row, which is how refusals and rarer
 * XML groups are reached. The last test checks the working day's minutes by arithmetic alone.
 */
#include "tests/esocial/generation/initial_events_fixture.h"

#include "esocial/generation/table_event_builders.h"
#include "frame/data/dataset.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

// One kind of event: the registry rows seeded, the part of the inclusion's XML that carries the row's
// data, a change of the row and the part of the alteration that shows it with the validity the
// inclusion was sent with, the deletion and the exclusion's identification.
struct Evento {
    // Also the name a failing case is printed with, besides being the kind chosen in SetUp.
    const char* codigo;
    // Compared with the element name the fake server reports for the event it received, not
    // searched for in the XML.
    const char* elemento;
    // One or more SQL statements. SetUp cuts the text at every semicolon, so no quoted value in it
    // may contain one.
    const char* semente;
    // The whole inclusion element, searched for as one unbroken piece: an extra, lacking or
    // reordered child makes the case fail. Several codes differ from the row by one, as with
    // emptip 0 giving tpInsc 1, tprubr 0 giving tpRubr 1 or pajtip 1 giving tpProc 2.
    const char* inclusao;
    // Run by a single exec without splitting, so it holds one statement. It must touch something
    // that shows in alteracao, or the case would prove nothing about the change.
    const char* mudanca;
    // Stops before the closing alteracao tag, so what the event carries after this piece is not
    // compared. Derived values must follow the change: in S1005, emppat going from 2 to 3 with a
    // fap of 1.25 moves aliqRatAjust from 2.5000 to 3.7500.
    const char* alteracao;
    // The row is marked with ativo=9 and stays in its table. That mark, not an SQL delete, is what
    // must bring the "E" operation to the list.
    const char* exclusao;
    // The key and the starting validity with no data group between them, and the closing tag, so
    // nothing more may be sent in an exclusion.
    const char* excluido;
};

// GoogleTest prints the parameter of a failing case through this operator. It has to live in the
// namespace of Evento to be found by argument-dependent lookup; without it the struct would be
// printed as raw bytes.
std::ostream& operator<<(std::ostream& os, const Evento& e) {
    return os << e.codigo;
}

// Seeds are written in the registry's form and the expected XML in the event's, so each pair fixes
// a conversion. Punctuation goes: natjurid 206-2 becomes 2062, and the hyphen leaves pajnum. The
// phone joins dddfone 11 and fonefixo 33334444 into 1133334444. Some codes are padded to two
// digits: codincsind 0 gives 00, and pajsus 0 and 3 give 01 and 04. In S1060 only risk factor
// 01.01.001 is expected, because the row of 02.01.001 has ativo=9. When a seed changes, change all
// the expected pieces of that case with it.
const Evento eventos[] = {
    {"S1000", "evtInfoEmpregador",
     "update empreg set classtrib='99', natjurid='206-2', nmctt='MARIA CONTATO', cpfctt='11144477735', "
     "dddfone='11', fonefixo='33334444', email='rh@exemplo.com.br' where codigo=1",
     "<inclusao><idePeriodo><iniValid>2026-05</iniValid></idePeriodo><infoCadastro><nmRazao>EMPRESA EXEMPLO</nmRazao>"
     "<classTrib>99</classTrib><natJurid>2062</natJurid><indCoop>0</indCoop><indConstr>0</indConstr>"
     "<indDesFolha>0</indDesFolha><indOptRegEletron>0</indOptRegEletron><indEntEd>N</indEntEd><indEtt>N</indEtt>"
     "<contato><nmCtt>MARIA CONTATO</nmCtt><cpfCtt>11144477735</cpfCtt><foneFixo>1133334444</foneFixo>"
     "<email>rh@exemplo.com.br</email></contato><infoComplementares><situacaoPJ><indSitPJ>0</indSitPJ></situacaoPJ>"
     "</infoComplementares></infoCadastro></inclusao>",
     "update empreg set nmrazao='EMPRESA EXEMPLO SA' where codigo=1",
     "<alteracao><idePeriodo><iniValid>2026-05</iniValid></idePeriodo><infoCadastro><nmRazao>EMPRESA EXEMPLO SA</nmRazao>",
     "update empreg set ativo=9 where codigo=1",
     "<exclusao><idePeriodo><iniValid>2026-05</iniValid></idePeriodo></exclusao>"},
    {"S1005", "evtTabEstab",
     "insert into emp (empreg, empcod, empnom, emptip, empcgc, empcnf, emppat, empfap, regpt, contapr, contented, "
     "contpcd) values (1, 10, 'MATRIZ', 0, '11444777000161', '2511000', 2, 1.25, 3, 2, 2, 3)",
     "<inclusao><ideEstab><tpInsc>1</tpInsc><nrInsc>11444777000161</nrInsc><iniValid>2026-05</iniValid></ideEstab>"
     "<dadosEstab><cnaePrep>2511000</cnaePrep><aliqGilrat><aliqRat>2</aliqRat><fap>1.2500</fap>"
     "<aliqRatAjust>2.5000</aliqRatAjust></aliqGilrat><infoTrab><regPt>3</regPt><infoApr><contApr>2</contApr>"
     "<contEntEd>N</contEntEd></infoApr><infoPCD><contPCD>9</contPCD></infoPCD></infoTrab></dadosEstab></inclusao>",
     "update emp set emppat=3 where empcod=10",
     "<alteracao><ideEstab><tpInsc>1</tpInsc><nrInsc>11444777000161</nrInsc><iniValid>2026-05</iniValid></ideEstab>"
     "<dadosEstab><cnaePrep>2511000</cnaePrep><aliqGilrat><aliqRat>3</aliqRat><fap>1.2500</fap>"
     "<aliqRatAjust>3.7500</aliqRatAjust></aliqGilrat>",
     "update emp set ativo=9 where empcod=10",
     "<exclusao><ideEstab><tpInsc>1</tpInsc><nrInsc>11444777000161</nrInsc><iniValid>2026-05</iniValid></ideEstab>"
     "</exclusao>"},
    {"S1010", "evtTabRubrica",
     "insert into pro (empreg, procod, pronom, codeso, tprubr, codinccp, codincirrf, codincfgts, codincsind) "
     "values (1, 1, 'SALARIO', 1000, 0, 11, 11, 11, 11)",
     "<inclusao><ideRubrica><codRubr>1</codRubr><ideTabRubr>1</ideTabRubr><iniValid>2026-05</iniValid></ideRubrica>"
     "<dadosRubrica><dscRubr>SALARIO</dscRubr><natRubr>1000</natRubr><tpRubr>1</tpRubr><codIncCP>11</codIncCP>"
     "<codIncIRRF>11</codIncIRRF><codIncFGTS>11</codIncFGTS><codIncSIND>11</codIncSIND></dadosRubrica></inclusao>",
     "update pro set pronom='SALARIO MENSAL', codincsind=0 where procod=1",
     "<alteracao><ideRubrica><codRubr>1</codRubr><ideTabRubr>1</ideTabRubr><iniValid>2026-05</iniValid></ideRubrica>"
     "<dadosRubrica><dscRubr>SALARIO MENSAL</dscRubr><natRubr>1000</natRubr><tpRubr>1</tpRubr><codIncCP>11</codIncCP>"
     "<codIncIRRF>11</codIncIRRF><codIncFGTS>11</codIncFGTS><codIncSIND>00</codIncSIND></dadosRubrica>",
     "update pro set ativo=9 where procod=1",
     "<exclusao><ideRubrica><codRubr>1</codRubr><ideTabRubr>1</ideTabRubr><iniValid>2026-05</iniValid></ideRubrica>"
     "</exclusao>"},
    {"S1030", "evtTabCargo",
     "insert into car (empreg, carcod, carnom, carcbo) values (1, 5, 'AUXILIAR ADMINISTRATIVO', '411010')",
     "<inclusao><ideCargo><codCargo>5</codCargo><iniValid>2026-05</iniValid></ideCargo><dadosCargo>"
     "<nmCargo>AUXILIAR ADMINISTRATIVO</nmCargo><codCBO>411010</codCBO></dadosCargo></inclusao>",
     "update car set carnom='ASSISTENTE ADMINISTRATIVO', carcbo='411005' where carcod=5",
     "<alteracao><ideCargo><codCargo>5</codCargo><iniValid>2026-05</iniValid></ideCargo><dadosCargo>"
     "<nmCargo>ASSISTENTE ADMINISTRATIVO</nmCargo><codCBO>411005</codCBO></dadosCargo>",
     "update car set ativo=9 where carcod=5",
     "<exclusao><ideCargo><codCargo>5</codCargo><iniValid>2026-05</iniValid></ideCargo></exclusao>"},
    {"S1035", "evtTabCarreira",
     "insert into cpub (empreg, codcarreira, dsccarreira, sitcarr, leicarreira, dtleicarreira) "
     "values (1, 3, 'MAGISTERIO', 0, '1234/2020', '2020-03-01')",
     "<inclusao><ideCarreira><codCarreira>3</codCarreira><iniValid>2026-05</iniValid></ideCarreira><dadosCarreira>"
     "<dscCarreira>MAGISTERIO</dscCarreira><leiCarr>1234/2020</leiCarr><dtLeiCarr>2020-03-01</dtLeiCarr>"
     "<sitCarr>1</sitCarr></dadosCarreira></inclusao>",
     "update cpub set sitcarr=2 where codcarreira=3",
     "<alteracao><ideCarreira><codCarreira>3</codCarreira><iniValid>2026-05</iniValid></ideCarreira><dadosCarreira>"
     "<dscCarreira>MAGISTERIO</dscCarreira><leiCarr>1234/2020</leiCarr><dtLeiCarr>2020-03-01</dtLeiCarr>"
     "<sitCarr>3</sitCarr></dadosCarreira>",
     "update cpub set ativo=9 where codcarreira=3",
     "<exclusao><ideCarreira><codCarreira>3</codCarreira><iniValid>2026-05</iniValid></ideCarreira></exclusao>"},
    {"S1040", "evtTabFuncao",
     "insert into fnc (empreg, fnccod, fncnom, fnccbo) values (1, 7, 'COORDENADOR', '142105')",
     "<inclusao><ideFuncao><codFuncao>7</codFuncao><iniValid>2026-05</iniValid></ideFuncao><dadosFuncao>"
     "<dscFuncao>COORDENADOR</dscFuncao><codCBO>142105</codCBO></dadosFuncao></inclusao>",
     "update fnc set fncnom='GERENTE' where fnccod=7",
     "<alteracao><ideFuncao><codFuncao>7</codFuncao><iniValid>2026-05</iniValid></ideFuncao><dadosFuncao>"
     "<dscFuncao>GERENTE</dscFuncao><codCBO>142105</codCBO></dadosFuncao>",
     "update fnc set ativo=9 where fnccod=7",
     "<exclusao><ideFuncao><codFuncao>7</codFuncao><iniValid>2026-05</iniValid></ideFuncao></exclusao>"},
    // 08:00-12:00 and 13:00-17:00: 240 + 240 = 480 minutes, a fixed break of 60 from 12:00 to 13:00.
    {"S1050", "evtTabHorTur",
     "insert into hra (empreg, hracod, hraman, hraalm, hratde, hrasda) values (1, 2, '08:00', '12:00', '13:00', '17:00')",
     "<inclusao><ideHorContratual><codHorContrat>2</codHorContrat><iniValid>2026-05</iniValid></ideHorContratual>"
     "<dadosHorContratual><hrEntr>0800</hrEntr><hrSaida>1700</hrSaida><durJornada>480</durJornada>"
     "<perHorFlexivel>N</perHorFlexivel><horarioIntervalo><tpInterv>1</tpInterv><durInterv>60</durInterv>"
     "<iniInterv>1200</iniInterv><termInterv>1300</termInterv></horarioIntervalo></dadosHorContratual></inclusao>",
     // 07:00-11:00 only: 240 minutes, no break.
     "update hra set hraman='07:00', hraalm='11:00', hratde=':', hrasda=':' where hracod=2",
     "<alteracao><ideHorContratual><codHorContrat>2</codHorContrat><iniValid>2026-05</iniValid></ideHorContratual>"
     "<dadosHorContratual><hrEntr>0700</hrEntr><hrSaida>1100</hrSaida><durJornada>240</durJornada>"
     "<perHorFlexivel>N</perHorFlexivel></dadosHorContratual>",
     "update hra set ativo=9 where hracod=2",
     "<exclusao><ideHorContratual><codHorContrat>2</codHorContrat><iniValid>2026-05</iniValid></ideHorContratual>"
     "</exclusao>"},
    {"S1060", "evtTabAmbiente",
     "insert into amb (empreg, codamb, dscamb, localamb, tpinsc, nrinsc) values (1, 4, 'LINHA DE PRODUCAO', 0, 0, "
     "'11444777000161'); "
     "insert into framb (empreg, codamb, seqamb, codfatris, ativo) values (1, 4, 40, '01.01.001', 1); "
     "insert into framb (empreg, codamb, seqamb, codfatris, ativo) values (1, 4, 41, '02.01.001', 9)",
     "<inclusao><ideAmbiente><codAmb>4</codAmb><iniValid>2026-05</iniValid></ideAmbiente><dadosAmbiente>"
     "<dscAmb>LINHA DE PRODUCAO</dscAmb><localAmb>1</localAmb><tpInsc>1</tpInsc><nrInsc>11444777000161</nrInsc>"
     "<fatorRisco><codFatRis>01.01.001</codFatRis></fatorRisco></dadosAmbiente></inclusao>",
     "update amb set localamb=1 where codamb=4",
     "<alteracao><ideAmbiente><codAmb>4</codAmb><iniValid>2026-05</iniValid></ideAmbiente><dadosAmbiente>"
     "<dscAmb>LINHA DE PRODUCAO</dscAmb><localAmb>2</localAmb>",
     "update amb set ativo=9 where codamb=4",
     "<exclusao><ideAmbiente><codAmb>4</codAmb><iniValid>2026-05</iniValid></ideAmbiente></exclusao>"},
    {"S1070", "evtTabProcesso",
     "insert into paj (empreg, pajcod, pajnum, pajtip, pajaut, indmatproc, codsusp, pajsus, pajmun, pajuf, pajvar, "
     "pajdec, pajdep) values (1, 6, '0001234-5620264036100', 1, 0, 0, '1', 0, '3550308', 'SP', '12', "
     "'2026-04-10', 1)",
     "<inclusao><ideProcesso><tpProc>2</tpProc><nrProc>00012345620264036100</nrProc><iniValid>2026-05</iniValid>"
     "</ideProcesso><dadosProc><indAutoria>1</indAutoria><indMatProc>1</indMatProc><dadosProcJud><ufVara>SP</ufVara>"
     "<codMunic>3550308</codMunic><idVara>12</idVara></dadosProcJud><infoSusp><codSusp>1</codSusp>"
     "<indSusp>01</indSusp><dtDecisao>2026-04-10</dtDecisao><indDeposito>S</indDeposito></infoSusp></dadosProc>"
     "</inclusao>",
     "update paj set pajsus=3 where pajcod=6",
     "<alteracao><ideProcesso><tpProc>2</tpProc><nrProc>00012345620264036100</nrProc><iniValid>2026-05</iniValid>"
     "</ideProcesso><dadosProc><indAutoria>1</indAutoria><indMatProc>1</indMatProc><dadosProcJud><ufVara>SP</ufVara>"
     "<codMunic>3550308</codMunic><idVara>12</idVara></dadosProcJud><infoSusp><codSusp>1</codSusp>"
     "<indSusp>04</indSusp>",
     "update paj set ativo=9 where pajcod=6",
     "<exclusao><ideProcesso><tpProc>2</tpProc><nrProc>00012345620264036100</nrProc><iniValid>2026-05</iniValid>"
     "</ideProcesso></exclusao>"},
    // The database adjusts the rate: 2 x 0.5000 = 1.0000; then 2 x 1.5000 = 3.0000.
    {"S1080", "evtTabOperPort",
     "insert into elot (empreg, codlotacao, nmrazao, tplotacao, tpinsc, nrinsc, fpas, codtercs) "
     "values (1, 'OP01', 'PORTO SUL OPERADORA', '08', 0, '11222333000181', '680', '0000'); "
     "insert into opfap (empreg, codigo, codlotacao, nrinsc, aliqrat, fap) "
     "values (1, 9, 'OP01', '11222333000181', 2, 0.5)",
     "<inclusao><ideOperPortuario><cnpjOpPortuario>11222333000181</cnpjOpPortuario><iniValid>2026-05</iniValid>"
     "</ideOperPortuario><dadosOperPortuario><aliqRat>2</aliqRat><fap>0.5000</fap><aliqRatAjust>1.0000</aliqRatAjust>"
     "</dadosOperPortuario></inclusao>",
     "update opfap set fap=1.5 where codigo=9",
     "<alteracao><ideOperPortuario><cnpjOpPortuario>11222333000181</cnpjOpPortuario><iniValid>2026-05</iniValid>"
     "</ideOperPortuario><dadosOperPortuario><aliqRat>2</aliqRat><fap>1.5000</fap><aliqRatAjust>3.0000</aliqRatAjust>",
     "update opfap set ativo=9 where codigo=9",
     "<exclusao><ideOperPortuario><cnpjOpPortuario>11222333000181</cnpjOpPortuario><iniValid>2026-05</iniValid>"
     "</ideOperPortuario></exclusao>"},
};

// ListaDeEventosIniciais already supplies the GoogleTest fixture, so the parameter comes in
// through WithParamInterface; deriving from TestWithParam as well would bring in a second Test
// base.
class EventosDeTabela : public ListaDeEventosIniciais, public ::testing::WithParamInterface<Evento> {
protected:
    // An override replaces the base SetUp, so it is called explicitly and first: the lines after
    // it already use the database and the list.
    void SetUp() override {
        ListaDeEventosIniciais::SetUp();
        // Chosen before the rows exist; the list is only read later, in enviarumalinha, when the
        // seed is in place.
        escolhercodigo(QString::fromLatin1(GetParam().codigo));
        // Statements run one at a time in the order written: S1060 yields three, S1080 two. The
        // blank left after each semicolon is trimmed off, and an empty piece is skipped instead of
        // being executed.
        for (const QString& sql : QString::fromUtf8(GetParam().semente).split(u';', Qt::SkipEmptyParts))
            db.exec(sql.trimmed());
    }
    // Sends the list's one row, checks the batch the server took (valid, its event signed) and the row
    // gone from the list; gives the event's signed XML.
    QString enviarumalinha(const ServidoreSocialFalso& servidor, const QString& operacao, const QString& validade) {
        // Read before sending, because the row is expected to be gone afterwards. One row is
        // required even where the seed fills more than one table, as S1060 and S1080 do.
        const QList<LinhaDeEvento> l = lista();
        EXPECT_EQ(l.size(), 1);
        // value(0) gives a default row when the list is empty, so the test reports a wrong
        // operation where operator[] would read out of range.
        EXPECT_EQ(l.value(0).operacao, operacao);
        // The server keeps the requests of earlier sendings, so the count taken here marks where
        // the new ones begin. Over the three sendings of a case it is 0, then 2, then 4.
        const int pedidos = servidor.requisicoes().size();
        // validade is what the user would type for this sending. It need not be the one the event
        // carries, which is what the change and the deletion verify.
        const RelatoDoEnvio r = enviar(servidor, validade);
        // The returned messages and the XML sent are printed on failure, since a bare false would
        // not tell what was refused.
        EXPECT_TRUE(r.processado) << r.retorno.join(u'|').toStdString() << r.xmlenvio.toStdString();
        const QList<QJsonObject> feitos = servidor.requisicoes();
        // A sending makes two requests: the batch first, at index pedidos, and one more after it
        // whose content is not examined here.
        EXPECT_EQ(feitos.size(), pedidos + 2);
        // EXPECT_EQ does not stop the test, so this guard keeps the index in range. It asks for
        // one new request, not two, so that the batch is still examined when the second request
        // failed to come.
        if (feitos.size() > pedidos) {
            const QJsonObject envio = feitos[pedidos];
            // The errors the fake server noted for this batch; the whole request is printed if
            // there are any.
            EXPECT_TRUE(envio["erros"].toArray().isEmpty()) << QJsonDocument(envio).toJson().toStdString();
            EXPECT_EQ(envio["grupo"].toString(), "1");
            const QJsonArray evs = envio["eventos"].toArray();
            EXPECT_EQ(evs.size(), 1);
            // evs is const, so evs[0] on an empty array gives an undefined value that turns into
            // an empty object. The comparison then fails and the test goes on.
            EXPECT_EQ(evs[0].toObject()["elemento"].toString(), QString::fromLatin1(GetParam().elemento));
            EXPECT_TRUE(evs[0].toObject()["assinatura"].toBool());
        }
        // This matters for the next step too: as the list is empty now, the single row the next
        // call finds can only come from the statement run in between.
        EXPECT_TRUE(lista().isEmpty());
        // Read after the sending, so it is the XML of this operation and not that of the one
        // before.
        return ultimoxml();
    }
};

// The three operations follow each other on the same row. The change and the deletion need the
// accepted inclusion before them, because the validity they must repeat is the one it was sent
// with.
TEST_P(EventosDeTabela, AnInclusionAChangeWithTheValiditySentAndADeletionEachGoAndLeaveTheList) {
    const Evento& e = GetParam();
    // One server serves all three sendings; enviarumalinha relies on that when it counts requests
    // from where the previous call ended.
    ServidoreSocialFalso servidor(QStringLiteral("aceito"), QStringLiteral("eco"));
    // 2026-05 is the validity that all the expected pieces of the table hold, including those of
    // the change and the deletion.
    QString xml = enviarumalinha(servidor, QStringLiteral("I"), QStringLiteral("2026-05"));
    EXPECT_TRUE(xml.contains(QString::fromUtf8(e.inclusao))) << xml.toStdString();
    EXPECT_TRUE(xml.contains("<tpAmb>2</tpAmb>"));
    // The employer is identified by the first eight digits of its CNPJ: 11444777000161 gives
    // 11444777. An establishment, in S1005, goes with all fourteen.
    EXPECT_TRUE(xml.contains("<ideEmpregador><tpInsc>1</tpInsc><nrInsc>11444777</nrInsc></ideEmpregador>"))
        << xml.toStdString();

    // Changes the row after its inclusion was accepted, so the list must now offer it as "A" and
    // not as another "I".
    db.exec(QString::fromUtf8(e.mudanca));
    // A later validity typed does not move the change off the validity the row was sent with.
    xml = enviarumalinha(servidor, QStringLiteral("A"), QStringLiteral("2026-12"));
    // For S1050 this also shows a group disappearing: with the afternoon times blank, the working
    // day falls from 480 to 240 minutes and no horarioIntervalo follows perHorFlexivel.
    EXPECT_TRUE(xml.contains(QString::fromUtf8(e.alteracao))) << xml.toStdString();

    // The registry row is still there with its key, from which the exclusion's identification can
    // be built.
    db.exec(QString::fromUtf8(e.exclusao));
    // 2026-12 is typed again, and the expected exclusion still says 2026-05: a deletion too must
    // name the validity that was sent.
    xml = enviarumalinha(servidor, QStringLiteral("E"), QStringLiteral("2026-12"));
    EXPECT_TRUE(xml.contains(QString::fromUtf8(e.excluido))) << xml.toStdString();
    // Checked once at the end, so it covers the three operations together: none may stay recorded
    // as unsent. valor gives text, hence the quoted zero.
    EXPECT_EQ(valor("select count(*) from esocial where enviado=0"), "0");
    // Each of the events sent must have had its receipt stored, the inclusion's and the change's
    // as well as the last one's.
    EXPECT_EQ(valor("select count(*) from loteevento where recibo is null"), "0");
}

// Makes one test per row of eventos, numbered by position: /0 is S1000 and /9 is S1080. A row put
// in the middle shifts the numbers after it, which matters to whoever filters by them. The copies
// of Evento that GoogleTest keeps hold pointers to string literals, which last as long as the
// program.
INSTANTIATE_TEST_SUITE_P(CadaEvento, EventosDeTabela, ::testing::ValuesIn(eventos));

// The builders called directly, without a sending.
class MontadoresDeTabela : public ListaDeEventosIniciais {
protected:
    // Fills by hand the row the list would give, so a builder can be called for a record that does
    // not exist or that holds bad data. interno is the record's own key as text, such as "77" for
    // establishment 77. The result has either a message in erro or the signed XML, and the tests
    // below look at both.
    EventoMontado montar(const QString& codigo, const QString& interno, const QString& operacao = QStringLiteral("I")) {
        auto c = componente();
        LinhaDeEvento l;
        l.tabela = codigo;
        l.emprega = 1;
        l.interno = interno;
        l.operacao = operacao;
        l.empcgc = QStringLiteral("11444777000161");
        // The same validity as in the table above, so expected XML reads alike in both suites.
        return montareventoinicial(conexao, *c, l, QStringLiteral("2026-05"));
    }
};

// The codes are written out here and not taken from eventos, so a builder dropped from the
// registry is noticed even if its case is dropped too.
TEST_F(MontadoresDeTabela, EveryKindOfTheListHasItsBuilder) {
    for (const char* codigo : {"S1000", "S1005", "S1010", "S1020", "S1030", "S1035", "S1040", "S1050", "S1060",
                               "S1070", "S1080"})
        EXPECT_TRUE(temmontadorinicial(QString::fromLatin1(codigo))) << codigo;
    // S1200 is payroll and not a table event: an unknown code must be answered with false, not
    // with some default builder.
    EXPECT_FALSE(temmontadorinicial(QStringLiteral("S1200")));
}

// No test data creates a record 77, so each lookup comes back empty. That has to end in a message
// for the user, not in an event with blank fields.
TEST_F(MontadoresDeTabela, ARowWhoseRecordIsGoneGivesItsMessageAndNoEvent) {
    // Messages are written in full and not assembled, because the wording agrees in gender with
    // the record: "Localizado" for a Cargo, "Localizada" for a Rubrica.
    const struct {
        const char* codigo;
        const char* interno;
        const char* mensagem;
    } casos[] = {
        {"S1005", "77", "Estabelecimento 77 Não Localizado No Cadastro"},
        {"S1010", "77", "Rubrica 77 Não Localizada No Cadastro"},
        {"S1030", "77", "Cargo 77 Não Localizado No Cadastro"},
        {"S1035", "77", "Carreira Pública 77 Não Localizada No Cadastro"},
        {"S1040", "77", "Função 77 Não Localizada No Cadastro"},
        {"S1050", "77", "Horário 77 Não Localizado No Cadastro"},
        {"S1060", "77", "Ambiente de Trabalho 77 Não Localizado No Cadastro"},
        {"S1070", "77", "Processo 77 Não Localizado No Cadastro"},
        {"S1080", "77", "Operador Portuário 77 Não Localizado No Cadastro"},
    };
    // All the cases run even after one fails; the code printed with each check tells which one it
    // was.
    for (const auto& caso : casos) {
        const EventoMontado m = montar(QString::fromLatin1(caso.codigo), QString::fromLatin1(caso.interno));
        // The message has accents, so it is read as UTF-8, while the codes are plain ASCII and
        // Latin-1 is enough for them.
        EXPECT_EQ(m.erro, QString::fromUtf8(caso.mensagem)) << caso.codigo;
        // An error must come with no XML, otherwise a caller looking only at the XML could send
        // the event.
        EXPECT_TRUE(m.xmlassinado.isEmpty()) << caso.codigo;
    }
}

TEST_F(MontadoresDeTabela, APayItemWithoutItsNatureOrWithAnUnknownIncidenceIsRefused) {
    // Only the nature is bad here: codeso is 0, while codinccp 11 is a value that other cases
    // send.
    db.exec("insert into pro (empreg, procod, pronom, codeso, codinccp) values (1, 20, 'AJUDA', 0, 11)");
    // Now the nature is good and codinccp 47 is the only bad code; codincfgts 11 is accepted
    // elsewhere. The message has to name both the incidence and the value found.
    db.exec("insert into pro (empreg, procod, pronom, codeso, codinccp, codincfgts) values (1, 21, 'PREMIO', 1000, 47, 11)");
    EXPECT_EQ(montar("S1010", "20").erro, "Rubrica 20 Sem a Natureza do eSocial");
    EXPECT_EQ(montar("S1010", "21").erro, "Rubrica 21 Com Código de Incidência Inválido: Previdência Social 47");
}

// A process number in a registry row is only a reference, and here paj has no row for it. The
// event is refused instead of going out without the process.
TEST_F(MontadoresDeTabela, AProcessNamedAndNotRegisteredIsRefused) {
    // Two of the three process fields are filled, npjiap with 999 and npjfgt with 888. Both must
    // appear in one message in that order, so the search cannot stop at the first one it fails to
    // find.
    db.exec("insert into pro (empreg, procod, pronom, codeso, codinccp, npjiap, npjfgt) "
            "values (1, 22, 'PREMIO', 1000, 11, '999', '888')");
    // The rest of the row is valid, with a rate of 1 and a factor of 1, so the process 777 of the
    // FAP is the only ground for refusal.
    db.exec("insert into emp (empreg, empcod, empnom, emptip, empcgc, empcnf, emppat, empfap, fapnrproc) "
            "values (1, 12, 'FILIAL', 0, '11444777000242', '2511000', 1, 1, '777')");
    const EventoMontado rubrica = montar("S1010", "22");
    EXPECT_EQ(rubrica.erro, "Processo Não Localizado No Cadastro de Processos: 999, 888");
    EXPECT_TRUE(rubrica.xmlassinado.isEmpty());
    EXPECT_EQ(montar("S1005", "12").erro, "Processo Não Localizado No Cadastro de Processos: 777");
}

// Zero stands for a rate nobody filled in. Replacing it with 1, 2 or 3 would declare a rate the
// employer never gave, so both builders that send aliqRat must stop with the same message.
TEST_F(MontadoresDeTabela, ARatRateNotGivenIsRefusedNotSentAsAnother) {
    db.exec("insert into emp (empreg, empcod, empnom, emptip, empcgc, empcnf, emppat, empfap) "
            "values (1, 13, 'FILIAL', 0, '11444777000242', '2511000', 0, 1)");
    // fap is 1 as in the establishment above, which leaves aliqrat as the only wrong value.
    db.exec("insert into opfap (empreg, codigo, codlotacao, nrinsc, aliqrat, fap) values (1, 8, 'OP01', '11222333000181', 0, 1)");
    EXPECT_EQ(montar("S1005", "13").erro, "Alíquota RAT 0 Inválida: Informe 1, 2 ou 3");
    EXPECT_EQ(montar("S1080", "8").erro, "Alíquota RAT 0 Inválida: Informe 1, 2 ou 3");
}

// Employer 1 comes with the fixture. The S1000 seed updates it with classtrib 99 before sending;
// this test leaves that update out.
TEST_F(MontadoresDeTabela, AnEmployerWithoutItsTaxClassificationIsRefused) {
    EXPECT_EQ(montar("S1000", "1").erro, "Classificação Tributária \"\" do Empregador Inválida");
}

// The process columns of emp hold process numbers, not the pajcod key. Each number is looked up in
// paj, which supplies the type and the suspension code: pajtip 1 with codsusp 7 for the RAT,
// pajtip 0 with codsusp 3 for the FAP. That is why both processes are registered before the
// establishment is built.
TEST_F(MontadoresDeTabela, AnEstablishmentCarriesTheProcessesOfItsRatesAndAWorkItsSubstitution) {
    // A CNO work, RAT under a judicial process with its suspension code, FAP under an administrative one.
    db.exec("insert into paj (empreg, pajcod, pajnum, pajtip, codsusp, extdecisao) "
            "values (1, 1, '00012345620264036100', 1, '7', 0)");
    db.exec("insert into paj (empreg, pajcod, pajnum, pajtip, codsusp) values (1, 2, '12345678901234567', 0, '3')");
    // emptip 1 gives tpInsc 4 and a twelve-digit number, where the head office of the table has
    // emptip 0 and tpInsc 1. contented 1 gives S and brings the group with eenrinsc, while
    // contented 2 gave N and no group. The adjusted rate is 3 x 1 = 3.0000. The judicial process
    // of the RAT serves the apprentices too, there by its number alone.
    db.exec("insert into emp (empreg, empcod, empnom, emptip, empcgc, empcnf, emppat, empfap, ratnrproc, fapnrproc, "
            "indsubstpatrobra, regpt, contapr, aprnrprocjud, contented, eenrinsc, contpcd) values (1, 11, 'OBRA CENTRO', "
            "1, '123456789012', '4120400', 3, 1, '00012345620264036100', '12345678901234567', 2, 0, 1, "
            "'00012345620264036100', 1, '11222333000181', 0)");
    const EventoMontado m = montar("S1005", "11");
    // ASSERT ends the test here, so a refusal shows its own message and not a long XML mismatch.
    ASSERT_TRUE(m.erro.isEmpty()) << m.erro.toStdString();
    // One unbroken piece down to the closing dadosEstab, so the order of the groups is checked as
    // well as their content; the schema's sequences do not accept another order.
    EXPECT_TRUE(m.xmlassinado.contains(
        "<ideEstab><tpInsc>4</tpInsc><nrInsc>123456789012</nrInsc><iniValid>2026-05</iniValid></ideEstab><dadosEstab>"
        "<cnaePrep>4120400</cnaePrep><aliqGilrat><aliqRat>3</aliqRat><fap>1.0000</fap><aliqRatAjust>3.0000</aliqRatAjust>"
        "<procAdmJudRat><tpProc>2</tpProc><nrProc>00012345620264036100</nrProc><codSusp>7</codSusp></procAdmJudRat>"
        "<procAdmJudFap><tpProc>1</tpProc><nrProc>12345678901234567</nrProc><codSusp>3</codSusp></procAdmJudFap>"
        "</aliqGilrat>"
        "<infoObra><indSubstPatrObra>2</indSubstPatrObra></infoObra><infoTrab><regPt>0</regPt><infoApr>"
        "<contApr>1</contApr><nrProcJud>00012345620264036100</nrProcJud><contEntEd>S</contEntEd><infoEntEduc>"
        "<nrInsc>11222333000181</nrInsc></infoEntEduc></infoApr><infoPCD><contPCD>0</contPCD></infoPCD></infoTrab>"
        "</dadosEstab>"))
        << m.xmlassinado.toStdString();
}

// The FGTS process has no suspension code in the event: only the social security's and the income tax's.
TEST_F(MontadoresDeTabela, APayItemCarriesTheProcessesOfItsIncidences) {
    // extdecisao 1 must come out as extDecisao 2, by the same step of one that turns pajtip 1 into
    // tpProc 2.
    db.exec("insert into paj (empreg, pajcod, pajnum, pajtip, codsusp, extdecisao) "
            "values (1, 1, '00012345620264036100', 1, '7', 1)");
    // The three incidences name the same process, so any difference between their groups comes
    // from the event's layout and not from the data.
    db.exec("insert into pro (empreg, procod, pronom, codeso, tprubr, codinccp, codincirrf, codincfgts, codincsind, "
            "npjiap, npjirf, npjfgt) values (1, 30, 'ABONO', 1000, 0, 91, 11, 91, 0, '00012345620264036100', "
            "'00012345620264036100', '00012345620264036100')");
    const EventoMontado m = montar("S1010", "30");
    ASSERT_TRUE(m.erro.isEmpty()) << m.erro.toStdString();
    // The CP group has the type, the number, the decision's extent and the suspension code; the
    // IRRF group only the number and the suspension code; the FGTS group only the number. The
    // closing dadosRubrica at the end shows that no further process group follows.
    EXPECT_TRUE(m.xmlassinado.contains(
        "<codIncCP>91</codIncCP><codIncIRRF>11</codIncIRRF><codIncFGTS>91</codIncFGTS><codIncSIND>00</codIncSIND>"
        "<ideProcessoCP><tpProc>2</tpProc><nrProc>00012345620264036100</nrProc><extDecisao>2</extDecisao>"
        "<codSusp>7</codSusp></ideProcessoCP><ideProcessoIRRF><nrProc>00012345620264036100</nrProc><codSusp>7</codSusp>"
        "</ideProcessoIRRF><ideProcessoFGTS><nrProc>00012345620264036100</nrProc></ideProcessoFGTS></dadosRubrica>"))
        << m.xmlassinado.toStdString();
}

// The result is the sum of two stretches, morning and afternoon, so the break is never counted. A
// stretch that ends before it starts has crossed midnight: 02:00 less 22:00 is 120 - 1320 = -1200,
// and with the 1440 minutes of a day it is 240. A lone ":" is a blank time, as the hra table
// stores it, and a blank afternoon adds nothing.
TEST(DuracaoDaJornada, TheMorningPlusTheAfternoonAndANightShiftPastMidnight) {
    const struct {
        const char *manha, *almoco, *tarde, *saida;
        int minutos;
    } casos[] = {
        {"08:00", "12:00", "13:00", "17:00", 480}, // 4h + 4h
        {"07:30", "11:45", ":", ":", 255},         // 4h15, no afternoon
        {"22:00", "02:00", "03:00", "06:00", 420}, // 22:00 to 02:00 is 4h over midnight, plus 3h
        {"08:00", "12:00", "13:30", "18:00", 510}, // 4h + 4h30
    };
    // The break's length only shows through its end: returning at 13:30 and leaving at 18:00 gives
    // 270 minutes, which with the 240 of the morning makes 510.
    for (const auto& c : casos)
        EXPECT_EQ(duracaodajornada(c.manha, c.almoco, c.tarde, c.saida), c.minutos) << c.manha << " " << c.tarde;
}

} // namespace
