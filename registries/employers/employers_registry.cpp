/*
 * Holds the rules and the SQL for employers, their exemption certificates with renewal protocols,
 * and the public-body data kept in the employer's own row. Typed values are read into a structure,
 * checked by a function that returns refusals, and written inside runWrite. The writes do not
 * repeat those checks, so a caller has to run them first. The names given in the field lists must
 * agree with those used by the functions that read or fill RecordValues. Deletions only set ativo
 * to 9, which the queries for active rows then pass over.
 */
#include "registries/employers/employers_registry.h"

#include "frame/data/dataset.h"
#include "frame/data/write_transaction.h"
#include "frame/fields/registration_checks.h"

namespace empregadores {

namespace {

// Text bound as such, never as NULL (the text columns are NOT NULL).
QString texto(const QString& s) {
    return s.isNull() ? QStringLiteral("") : s;
}

// An empty string passes, as no character fails the test; the callers check the length or
// emptiness as well.
bool sodigitos(const QString& s) {
    for (QChar ch : s)
        if (!ch.isDigit()) return false;
    return true;
}

// Text made of blanks counts as empty. The refusal is appended and nothing is interrupted, so one
// save can report several fields at once.
void obrigatorio(Refusals& falhas, const QString& valor, const QString& mensagem, const QString& campo) {
    if (valor.trimmed().isEmpty()) falhas.append(Refusal{mensagem, campo});
}

} // namespace

// The position of an entry is the number kept in the row: sqllistaempregadores() formats tpinsc 0
// as a CNPJ and 1 as a CPF. Reordering the list would give existing rows another meaning.
QStringList itenstpinsc() {
    return {"C.N.P.J", "C.P.F"};
}
QStringList itenstipoempregador() {
    return {"Pessoa Juridica",
            "Orgao Publico",
            "Pessoa Fisica",
            "Orgao Publico Executivo Federal",
            "Orgao Publico Legislativo Federal",
            "Orgao Publico Judiciario Federal",
            "Orgao Publico Autonomo Federal"};
}
QStringList itensindsitpj() {
    return {"Situação Normal", "Extinção", "Fusão", "Cisão", "Incorporação"};
}
QStringList itensindsitpf() {
    return {"Situação Normal", "Encerramento de Espólio", "Saída do País (Permanente)"};
}
QStringList itensindcoop() {
    return {"Não é Cooperativa", "Cooperativa de Trabalho", "Cooperativa de Produção", "Outras Cooperativas"};
}
QStringList itensindconstr() {
    return {"Não é Construtora", "Empresa Construtora"};
}
QStringList itensinddesfolha() {
    return {"Nao Aplicavel", "Empresa enquadrada nos artigos 7º a 9º da Lei 12.546/2011"};
}
QStringList itensindoptregeletron() {
    return {"Nao Optou Pelo Registro Eletrônico de Empregados",
            "Optou Pelo Registro Eletrônico de Empregados"};
}
QStringList itensindented() {
    return {"Não é Entidade Educativa Sem fins Lucrativos", "É Entidade Educativa Sem fins Lucrativos"};
}
// Position 1, the temporary-work company, is the value that makes nrregett mandatory in
// verificarempregador().
QStringList itensindett() {
    return {"Não é Empresa de Trabalho Temporário", "Empresa de Trabalho Temporário"};
}
QStringList itensdpagto() {
    return {"Último Dia do Mês", "5º Dia Útil"};
}
QStringList itensemprir() {
    return {"Regime de Competência", "Regime de Caixa"};
}
QStringList itensideefr() {
    return {"Não é Ente Federativo Responsável", "Ente Federativo Responsável"};
}
QStringList itensindrpps() {
    return {"Não Possui Regime Próprio de Previdência", "Possui Regime Próprio de Previdência"};
}
QStringList itenssubteto() {
    return {"", "Poder Executivo", "Poder Judiciário", "Poder Legislativo", "Todos os Poderes"};
}
QStringList itensindacordoisenmulta() {
    return {"SEM Acôrdo Internacional para Isenção de Multa",
            "COM Acôrdo Internacional para Isenção de Multa"};
}

// Anything but a CPF gives PessoaJuridica; the public-body types are never the answer here.
int tipoempregadorpara(int tpinsc) {
    return tpinsc == InscricaoCpf ? PessoaFisica : PessoaJuridica;
}

// ---- employer -----------------------------------------------------------------------------------

Refusals verificarempregador(const DadosEmpregador& d) {
    // The checks go on after a failure, and the refusals keep the order of the code, from the
    // registration to the transmitter. Each one carries the name of the field it concerns.
    Refusals f;
    const QString numero = d.inscricao.trimmed();
    const QString incorreto = "Cnpj ou Cpf Incorreto";
    if (numero.isEmpty()) {
        f.append(Refusal{"Cnpj ou Cpf Obrigatório", "nrinsc"});
    } else if (numero.size() == 8) {
        // Eight characters are the length of a CNPJ root alone. The full number is wanted, since
        // inscricoesagravar() cuts the root from it and the check digits can only be tested on the
        // whole.
        f.append(Refusal{"Informe o Cnpj Completo da Empresa Matriz", "nrinsc"});
    } else {
        // Each && stops at the first failure, so validarcnpj and validarcpf are called with digits
        // alone. The type chosen has to match the length too: a good 11-digit CPF under the CNPJ
        // type is refused.
        bool valido = sodigitos(numero);
        if (numero.size() == 14) {
            // Digits 9 to 12 of a CNPJ number the establishment, 0001 being the head office:
            // 12345678000276 has 0002 there and is refused, whatever its check digits.
            if (numero.mid(8, 4) != "0001") f.append(Refusal{"Informe o Cnpj da Empresa Matriz", "nrinsc"});
            valido = valido && validarcnpj(numero) && d.tpinsc == InscricaoCnpj;
        } else if (numero.size() == 11) {
            valido = valido && validarcpf(numero) && d.tpinsc == InscricaoCpf;
        } else {
            // A number of any other length is neither a CNPJ nor a CPF.
            valido = false;
        }
        if (!valido) f.append(Refusal{incorreto, "nrinsc"});
    }
    obrigatorio(f, d.nmrazao, "O Nome ou Razão Social é Obrigatório", "nmrazao");
    if (d.emppcc < 1) f.append(Refusal{"Centro de Custos, Preenchimento Obrigatorio", "emppcc"});
    obrigatorio(f, d.natjurid, "A Natureza Jurídica Obrigatória", "natjurid");
    obrigatorio(f, d.classtrib, "A Classificação Tributária é Obrigatória", "classtrib");
    if (d.indett == 1)
        obrigatorio(f, d.nrregett, "O Nº de Registro da Empresa Temporária é Obrigatório", "nrregett");
    obrigatorio(f, d.nmctt, "Nome do Contato na Empresa é Obrigatório", "nmctt");
    obrigatorio(f, d.cpfctt, "Nº do Cpd do Contato na Empresa é Obrigatório", "cpfctt");
    if (!validarcpf(d.cpfctt.trimmed())) f.append(Refusal{"Cpf Incorreto", "cpfctt"});
    obrigatorio(f, d.dddfone, "DDD do Fone de Contato na Empresa é Obrigatório", "dddfone");
    obrigatorio(f, d.fonefixo, "Fone de Contato na Empresa é Obrigatório", "fonefixo");
    obrigatorio(f, d.email, "Email de Contato na Empresa é Obrigatório", "email");
    // These legal natures demand the 14 digits of a CNPJ: an 11-digit CPF that passed the checks
    // above is still refused here, and the refusal points to natjurid instead of nrinsc.
    static const QStringList administracaodireta = {"101-5", "104-0", "107-4", "116-3"};
    if (administracaodireta.contains(d.natjurid.trimmed()) && numero.size() < 14)
        f.append(Refusal{"Para a Natureza Juridica Informada, é Necessário Preencher o Cnpj Integralmente",
                         "natjurid"});
    // The transmitter is optional: blank passes, anything else has to be a valid CNPJ of 14
    // digits.
    const QString transmissor = d.transmissor.trimmed();
    if (!transmissor.isEmpty() &&
        (transmissor.size() != 14 || !sodigitos(transmissor) || !validarcnpj(transmissor)))
        f.append(Refusal{"Cnpj do Transmissor Incorreto", "transmissor"});
    return f;
}

Inscricoes inscricoesagravar(const DadosEmpregador& d) {
    // Splits the one number typed into the two that are stored: the CNPJ 12345678000195 gives that
    // same empcgc and the nrinsc 12345678, while a CPF gives its 11 digits for both.
    Inscricoes i;
    i.empcgc = texto(d.inscricao.trimmed());
    i.transmissor = texto(d.transmissor.trimmed());
    // Only a transmitter different from the employer is kept. Both numbers are trimmed by now, so
    // blanks around one of them do not hide that they are equal.
    if (i.transmissor == i.empcgc) i.transmissor = QStringLiteral("");
    i.nrinsc = d.tpinsc == InscricaoCnpj ? i.empcgc.left(8) : i.empcgc;
    return i;
}

QString inscricaoparapesquisa(const QString& digitado) {
    // Brings a typed number to the form kept in nrinsc: 14 digits are cut to the 8 of the root,
    // while an 11-digit CPF or a bare root stays whole. The result suits empregadorativo(), which
    // compares that column exactly.
    const QString numero = digitado.trimmed();
    return numero.size() == 14 ? numero.left(8) : numero;
}

int empregadorativo(Connection& c, const QString& nrinsc) {
    // Answers 0 when no active employer has the number, so 0 cannot serve as a real code. If
    // several rows match, the ordering makes the lowest code the answer. Rows marked 9 do not
    // count.
    Dataset q(c);
    q.setSql("select codigo from empreg where nrinsc=:nrinsc and ativo=:ativo order by codigo ");
    q.setParam("nrinsc", texto(nrinsc));
    q.setParam("ativo", 1);
    q.open();
    return q.isEmpty() ? 0 : int(q.field("codigo").asInteger());
}

const RecordFields& camposempregador() {
    // Built once, on the first call, and shared by reference from then on. named() gives the name
    // a value goes by where it differs from the column: the column empcgc is read and filled as
    // nrinsc. A new stored field also needs its line in empregadordigitado() and in
    // valoresdoempregador().
    static const RecordFields campos = {
        shownField("codigo", "Código"),
        // The registration field shows the number as typed; the save derives the root (nrinsc) from it.
        textField("empcgc", "Cnpj ou Cpf", 14, "1").named("nrinsc"),
        listField("tpinsc", "Tipo de Inscrição", itenstpinsc()),
        textField("transmissor", "Cnpj do Transmissor\n(Procuração Eletrônica)", 14).registrationOf("CGC"),
        listField("tipoempregador", "Tipo do Empregador", itenstipoempregador()),
        textField("nmrazao", "Nome ou Razão Social", 100, "A"),
        lookupField("natjurid", "Natureza Jurídica", 5),
        shownField("nomenatjurid", " "),
        listField("indsitpj", "Situação  (Pessoa Jurídica)", itensindsitpj()),
        listField("indsitpf", "Situação  (Pessoa Física)", itensindsitpf()),
        // The chart of cost centres and the tax classification are only chosen with [F2].
        lookupField("cc0nom", "Centro de Custos  [F2]", 0).named("nomeplano").locked().notStored(),
        integerField("emppcc", " ", 6).locked(),
        lookupField("nomeclasstrib", "Classificação Tributária", 0).locked().notStored(),
        textField("classtrib", " ", 2).locked(),
        listField("emprir", "Cálculo do Imposto de Renda", itensemprir()),
        listField("dpagto", "Pagamento", itensdpagto()),
        listField("indcoop", "Cooperativa de Trabalho", itensindcoop()),
        listField("indconstr", "Construtora", itensindconstr()),
        listField("inddesfolha", "Indicativo de Desoneração da Folha", itensinddesfolha()),
        listField("indoptregeletron", "Registro Eletrônico de Ponto", itensindoptregeletron()),
        listField("indented", "Entidade Educativa Sem Fins Lucrativos  (Art. 430 Inciso II da CLT)",
                  itensindented()),
        listField("indett", "Empresa de Trabalho Temporário (Lei 6019/1974)", itensindett()),
        textField("nrregett", "Nº de Registro da Empresa de Trabalho Temporário", 30),
        textField("nmctt", "Responsável / Contato na Empresa", 70),
        textField("cpfctt", "Cpf  (Contato)", 11, "1"),
        textField("dddfone", "DDD", 2, "1"),
        textField("fonefixo", "Fone  (Contato)", 9, "1"),
        textField("dddcelular", "DDD", 2, "1"),
        textField("fonecel", "Celular  (Contato)", 9, "1"),
        // Kept as typed (the form puts it in lower case), not in the upper case of the other texts.
        textField("email", "Endereço Eletrônico  (Contato)", 60),
    };
    return campos;
}

DadosEmpregador empregadordigitado(const RecordValues& v) {
    // The descriptions shown beside the codes, such as nomenatjurid, are left out:
    // sqlselecionarempregador() brings them back through its joins. Nothing is judged here; that
    // is left to verificarempregador().
    DadosEmpregador d;
    d.codigo = v.integer("codigo");
    d.inscricao = v.raw("nrinsc");
    d.tpinsc = v.integer("tpinsc");
    d.transmissor = v.raw("transmissor");
    d.tipoempregador = v.integer("tipoempregador");
    d.nmrazao = v.raw("nmrazao");
    d.natjurid = v.raw("natjurid");
    d.indsitpj = v.integer("indsitpj");
    d.indsitpf = v.integer("indsitpf");
    d.classtrib = v.raw("classtrib");
    d.emprir = v.integer("emprir");
    d.dpagto = v.integer("dpagto");
    d.indcoop = v.integer("indcoop");
    d.indconstr = v.integer("indconstr");
    d.inddesfolha = v.integer("inddesfolha");
    d.indoptregeletron = v.integer("indoptregeletron");
    d.indented = v.integer("indented");
    d.indett = v.integer("indett");
    d.nrregett = v.raw("nrregett");
    d.nmctt = v.raw("nmctt");
    d.cpfctt = v.raw("cpfctt");
    d.dddfone = v.raw("dddfone");
    d.fonefixo = v.raw("fonefixo");
    d.dddcelular = v.raw("dddcelular");
    d.fonecel = v.raw("fonecel");
    d.email = v.raw("email");
    d.emppcc = v.integer("emppcc");
    return d;
}

RecordValues valoresdoempregador(const DadosEmpregador& d) {
    // Not a plain inverse of empregadordigitado(): the registration comes back trimmed, and a
    // transmitter equal to it comes back blank. The value named nrinsc is the full number and not
    // the root, which both forms of gravarempregador() bind apart.
    const Inscricoes i = inscricoesagravar(d);
    RecordValues v;
    auto n = [](int x) { return QString::number(x); };
    v.set("codigo", n(d.codigo));
    v.set("nrinsc", i.empcgc);
    v.set("tpinsc", n(d.tpinsc));
    v.set("transmissor", i.transmissor);
    v.set("tipoempregador", n(d.tipoempregador));
    v.set("nmrazao", texto(d.nmrazao));
    v.set("natjurid", texto(d.natjurid));
    v.set("indsitpj", n(d.indsitpj));
    v.set("indsitpf", n(d.indsitpf));
    v.set("emppcc", n(d.emppcc));
    v.set("classtrib", texto(d.classtrib));
    v.set("emprir", n(d.emprir));
    v.set("dpagto", n(d.dpagto));
    v.set("indcoop", n(d.indcoop));
    v.set("indconstr", n(d.indconstr));
    v.set("inddesfolha", n(d.inddesfolha));
    v.set("indoptregeletron", n(d.indoptregeletron));
    v.set("indented", n(d.indented));
    v.set("indett", n(d.indett));
    v.set("nrregett", texto(d.nrregett));
    v.set("nmctt", texto(d.nmctt));
    v.set("cpfctt", texto(d.cpfctt));
    v.set("dddfone", texto(d.dddfone));
    v.set("fonefixo", texto(d.fonefixo));
    v.set("dddcelular", texto(d.dddcelular));
    v.set("fonecel", texto(d.fonecel));
    v.set("email", texto(d.email));
    return v;
}

int gravarempregador(Connection& c, const DadosEmpregador& d) {
    const Inscricoes i = inscricoesagravar(d);
    return runWrite(c, [&] {
        // An employer already registered keeps its code: a new registration under its number
        // updates it by that code instead of giving it a new one.
        int codigo = d.codigo;
        // Code 0 means a new employer. If the root 12345678 is already active under code 7, the
        // save takes 7 and updates that row; only when nothing is found does a new number come
        // from the generator. The search is by the stored root, so the digits after it make no
        // difference.
        if (codigo == 0) codigo = empregadorativo(c, i.nrinsc);
        if (codigo == 0) codigo = nextCode(c, "GEN_EMPREG_ID");
        Dataset q(c);
        q.setSql("update or " +
                 sqlInsert("empreg", camposempregador(), {"codigo", "nrinsc", "ativo", "cadastro"}) +
                 "matching (codigo) returning (codigo) ");
        // The record carries the full number for the column empcgc, so the column nrinsc needs its
        // own parameter below, set to the root.
        bindRecord(q, camposempregador(), valoresdoempregador(d));
        q.setParam("codigo", codigo);
        q.setParam("nrinsc", i.nrinsc);
        q.setParam("ativo", 1);
        q.setParam("cadastro", 1);
        q.exec();
        // Taken from the returning clause, so the caller learns the code also when it was found or
        // drawn just above.
        return int(q.field("codigo").asInteger());
    });
}

void gravarempregador(Connection& c, const DadosEmpregador& d, const LoadedRecord& lido) {
    // There is no search by number here: the row is found by d.codigo, so a corrected registration
    // stays with the same employer.
    runWrite(c, [&] {
        // An employer removed meanwhile (ativo 9) is not brought back: the save is refused. The root
        // follows the number it is derived from.
        updateRecord(
            c, "empreg", camposempregador(), "codigo=:codigo and ativo=1", lido, valoresdoempregador(d),
            [&](Dataset& q) {
                q.setParam("codigo", d.codigo);
                q.setParam("raiz", inscricoesagravar(d).nrinsc);
            },
            {"nrinsc=:raiz"});
    });
}

void excluirempregador(Connection& c, int codigo) {
    // Nothing is erased: the row stays with ativo 9 and drops out of empregadorativo() and of the
    // list. A later registration under the same number therefore gets a new code and leaves this
    // row as it is.
    runWrite(c, [&] {
        Dataset q(c);
        q.setSql("update empreg set ativo=9 where codigo=:cod ");
        q.setParam("cod", codigo);
        q.exec();
    });
}

bool temfuncionario(Connection& c, int codigo) {
    Dataset q(c);
    // One row is enough for a yes, so the query stops at the first. The employer's code is the
    // only condition, so a row of fun counts whatever its other columns say.
    q.setSql("select first 1 funcod from fun where empreg=:emp ");
    q.setParam("emp", codigo);
    q.open();
    return !q.isEmpty();
}

// The formatted number depends on type and length together: tpinsc 0 with 8 or 14 characters,
// tpinsc 1 with 11. Another pair falls through the case and gives NULL, so the employer is still
// listed but without a number. The alias cnpj is the column the picker's grid asks for.
QString sqllistaempregadores() {
    // nrinsc is listed too: the find command searches it after the name.
    return "select codigo, nmrazao, nrinsc, "
           "case when tpinsc=0 and vkt_len (nrinsc)=8 then (select numero from sp_mascaras (5, nrinsc)) "
           "     when tpinsc=0 and vkt_len (nrinsc)=14 then (select numero from sp_mascaras (1, nrinsc)) "
           "     when tpinsc=1 and vkt_len (nrinsc)=11 then (select numero from sp_mascaras (3, nrinsc)) end "
           "as cnpj "
           "from empreg where ativo=1 order by nmrazao ";
}

// Left joins keep the employer when one of its codes has no row in a look-up table; an inner join
// would then return nothing at all. The aliases are the names that camposempregador() and
// camposorgaopublico() use. Inactive employers are returned too, as only the code is tested.
QString sqlselecionarempregador() {
    return "select e.*, "
           "nj.descricao as nomenatjurid, ct.descricao as nomeclasstrib, c.cmunom as nomemunic, p.cc0nom "
           "from empreg e "
           "left join nju nj on (nj.codigo=e.natjurid) "
           "left join cltrib ct on (ct.codigo=e.classtrib) "
           "left join cmu c on (c.cmucod=e.codmunic) "
           "left join cc0 p on (p.cc0cod=e.emppcc) "
           "where e.codigo=:codigo ";
}

// ---- certificates -------------------------------------------------------------------------------

Refusals verificarvinculo(const QString& inscricao) {
    // The first test for certificates, protocols and public-body data alike, since all of them
    // hang on the employer's registration.
    if (inscricao.trimmed().isEmpty())
        return {Refusal{"Informe o Nº de Cnpj ou Cpf Para Vincular Certificados", "nrinsc"}};
    return {};
}

Refusals verificarcertificado(const QString& inscricao, const Certificado& c) {
    // Unlike the checks of the employer, these end at once when the registration is missing, so
    // the user gets that single refusal instead of a list. A blank nrcertif is accepted.
    Refusals f = verificarvinculo(inscricao);
    if (!f.isEmpty()) return f;
    if (c.ideminlei.isEmpty())
        f.append(Refusal{"Sigla do Ministério que Concedeu o Certificado é Obrigatório", "ideminlei"});
    if (!c.dtemiscertif.isValid())
        f.append(Refusal{"Data de Emissão do Certificado é Obrigatória", "dtemiscertif"});
    if (!c.dtvenccertif.isValid())
        f.append(Refusal{"Data de Vencimento do Certificado é Obrigatória", "dtvenccertif"});
    if (!c.dtdou.isValid())
        f.append(Refusal{"Data de Publicação no Diário Oficial da União é Obrigatória", "dtdou"});
    obrigatorio(f, c.pagdou, "Página de Publicação no Diário Oficial da União é Obrigatória", "pagdou");
    return f;
}

Refusals verificarprotocolo(const QString& inscricao, const Protocolo& p) {
    Refusals f = verificarvinculo(inscricao);
    if (!f.isEmpty()) return f;
    obrigatorio(f, p.nrprotrenov, "Nº do Protocolo de Renovação é Obrigatório", "nrprotrenov");
    if (!p.dtprotrenov.isValid())
        f.append(Refusal{"Data do Protocolo de Renovação é Obrigatória", "dtprotrenov"});
    if (!p.dtdou.isValid())
        f.append(Refusal{"Data de Publicação no Diário Oficial da União é Obrigatória", "dtdou"});
    obrigatorio(f, p.pagdou, "Página de Publicação no Diário Oficial da União é Obrigatória", "pagdou");
    return f;
}

// Both this table and that of the protocols have dtdou and pagdou, and both panels sit on one
// form, so each list gives them names of its own. certificadodigitado() reads by those names.
// gravarcertificado() spells out its SQL, so a new column has to be added there as well.
const RecordFields& camposcertificado() {
    static const RecordFields campos = {
        textField("ideminlei", "Sigla do Ministério que Concedeu o Certificado", 70),
        textField("nrcertif", "Nº Certificado ou Nº da Portaria ou Nº da Lei", 40),
        dateField("dtemiscertif", "Data de Emissão"),
        dateField("dtvenccertif", "Data Vencimento"),
        dateField("dtdou", "Data D.O.U.").named("dtdoucertificado"),
        textField("pagdou", "Pág. D.O.U.", 6, "1").named("pagdoucertificado"),
    };
    return campos;
}

const RecordFields& camposprotocolo() {
    static const RecordFields campos = {
        textField("nrprotrenov", "Nº Protocolo de Renovação", 40),
        dateField("dtprotrenov", "Data Protocolo"),
        dateField("dtdou", "Data D.O.U.").named("dtdouprotocolo"),
        textField("pagdou", "Pág. D.O.U.", 6, "1").named("pagdouprotocolo"),
    };
    return campos;
}

Certificado certificadodigitado(const RecordValues& v) {
    // codigo is not filled here: the caller has to set it before gravarcertificado(), which finds
    // the row by it.
    Certificado c;
    c.ideminlei = v.raw("ideminlei");
    c.nrcertif = v.raw("nrcertif");
    c.dtemiscertif = v.date("dtemiscertif");
    c.dtvenccertif = v.date("dtvenccertif");
    c.dtdou = v.date("dtdoucertificado");
    c.pagdou = v.raw("pagdoucertificado");
    return c;
}

Protocolo protocolodigitado(const RecordValues& v) {
    // Neither codigo, which is the certificate's, nor sequencia is filled here; gravarprotocolo()
    // needs both to find the row.
    Protocolo p;
    p.nrprotrenov = v.raw("nrprotrenov");
    p.dtprotrenov = v.date("dtprotrenov");
    p.dtdou = v.date("dtdouprotocolo");
    p.pagdou = v.raw("pagdouprotocolo");
    return p;
}

// nrinsc is compared with the number as gravarcertificado() stored it, trimmed but not cut to a
// root. The caller has to bind the same form of the number, or the certificates are not found.
QString sqlcertificados() {
    return "select * from dadosisencao where empreg=:empreg and nrinsc=:nrinsc and ativo=:ativo ";
}

// Tied to the certificate by its code and not by nrcertif, so the protocols stay with it when the
// certificate's number is corrected.
QString sqlprotocolos() {
    return "select * from protisencao where empreg=:empreg and codigo=:codigo and ativo=:ativo ";
}

int gravarcertificado(Connection& c, int empreg, const QString& inscricao, const Certificado& cert) {
    return runWrite(c, [&] {
        // Matched by the certificate's key alone, so that a corrected certificate number updates the
        // certificate instead of adding a copy of it.
        Dataset q(c);
        q.sql().add("update or insert into dadosisencao (empreg, codigo, nrinsc, ideminlei, nrcertif, "
                    "dtemiscertif, ");
        q.sql().add("dtvenccertif, dtdou, pagdou, ativo) ");
        q.sql().add("values (:empreg, :codigo, :nrinsc, :ideminlei, :nrcertif, :dtemiscertif, :dtvenccertif, "
                    ":dtdou, ");
        q.sql().add(":pagdou, :ativo) ");
        q.sql().add("matching (empreg, codigo) returning (codigo) ");
        q.setParam("empreg", empreg);
        q.setParam("codigo", cert.codigo);
        q.setParam("nrinsc", texto(inscricao.trimmed()));
        q.setParam("ideminlei", texto(cert.ideminlei.trimmed()));
        q.setParam("nrcertif", texto(cert.nrcertif.trimmed()));
        q.setParam("dtemiscertif", cert.dtemiscertif);
        q.setParam("dtvenccertif", cert.dtvenccertif);
        q.setParam("dtdou", cert.dtdou);
        // The page is stored as a number: 012 becomes 12, and text that toInt() cannot read
        // becomes 0.
        q.setParam("pagdou", cert.pagdou.trimmed().toInt());
        // Set on updates too, so saving over a certificate marked 9 makes it active again.
        q.setParam("ativo", 1);
        q.exec();
        return int(q.field("codigo").asInteger());
    });
}

// Marks the certificate alone; its protocols keep their own ativo. The employer is part of the
// condition because the save matches on the pair empreg and codigo.
void excluircertificado(Connection& c, int empreg, int codigo) {
    runWrite(c, [&] {
        Dataset q(c);
        q.setSql("update dadosisencao set ativo=:ativo where empreg=:empreg and codigo=:codigo ");
        q.setParam("ativo", 9);
        q.setParam("empreg", empreg);
        q.setParam("codigo", codigo);
        q.exec();
    });
}

// The row is found by employer, certificate code and sequence, while nrinsc and nrcertif are
// stored as plain data. If sequence 2 of certificate 4 exists, saving it again rewrites that
// protocol; another sequence adds one beside it. The sequence of the row written is returned.
int gravarprotocolo(Connection& c, int empreg, const QString& inscricao, const QString& nrcertif,
                    const Protocolo& p) {
    return runWrite(c, [&] {
        Dataset q(c);
        q.sql().add(
            "update or insert into protisencao (empreg, codigo, nrinsc, nrcertif, sequencia, nrprotrenov, ");
        q.sql().add("dtprotrenov, dtdou, pagdou, ativo) ");
        q.sql().add(
            "values (:empreg, :codigo, :nrinsc, :nrcertif, :sequencia, :nrprotrenov, :dtprotrenov, :dtdou, ");
        q.sql().add(":pagdou, :ativo) ");
        q.sql().add("matching (empreg, codigo, sequencia) returning (sequencia) ");
        q.setParam("empreg", empreg);
        q.setParam("codigo", p.codigo);
        q.setParam("nrinsc", texto(inscricao.trimmed()));
        q.setParam("nrcertif", texto(nrcertif.trimmed()));
        q.setParam("sequencia", p.sequencia);
        q.setParam("nrprotrenov", texto(p.nrprotrenov.trimmed()));
        q.setParam("dtprotrenov", p.dtprotrenov);
        q.setParam("dtdou", p.dtdou);
        q.setParam("pagdou", p.pagdou.trimmed().toInt());
        q.setParam("ativo", 1);
        q.exec();
        return int(q.field("sequencia").asInteger());
    });
}

// The whole key is needed: without sequencia the update would mark every renewal protocol of the
// certificate.
void excluirprotocolo(Connection& c, int empreg, int codigo, int sequencia) {
    runWrite(c, [&] {
        Dataset q(c);
        q.setSql("update protisencao set ativo=:ativo where empreg=:empreg and codigo=:codigo and "
                 "sequencia=:sequencia ");
        q.setParam("ativo", 9);
        q.setParam("empreg", empreg);
        q.setParam("codigo", codigo);
        q.setParam("sequencia", sequencia);
        q.exec();
    });
}

// ---- public-body data ---------------------------------------------------------------------------

Refusals verificarorgaopublico(Connection& c, const QString& inscricao, DadosOrgaoPublico& d) {
    // Changes d besides checking it: the municipality's code, name and state come back as the
    // table cmu holds them, or blank when the code is refused. An empty code is accepted and
    // leaves the name and state as they came.
    Refusals f = verificarvinculo(inscricao);
    if (!f.isEmpty()) return f;
    d.codmunic = d.codmunic.trimmed();
    if (!d.codmunic.isEmpty()) {
        bool numero = false;
        const int cmucod = d.codmunic.toInt(&numero);
        Dataset q(c);
        // Text that is no number, such as 35A, is refused without a query: q stays closed, and the
        // || below then keeps isEmpty() from being asked of it.
        if (numero) {
            q.setSql("select cmucod, cmunom, cmuest from cmu where cmucod=:cmucod ");
            q.setParam("cmucod", cmucod);
            q.open();
        }
        if (!numero || q.isEmpty()) {
            f.append(Refusal{"O Código do Municipio Informado é Inexistente", "codmunic"});
            d.codmunic.clear();
            d.nomemunic.clear();
            d.uf.clear();
        } else {
            d.codmunic = q.field("cmucod").asString();
            d.nomemunic = q.field("cmunom").asString();
            d.uf = q.field("cmuest").asString();
        }
    }
    const QString cnpj = d.cnpjefr.trimmed();
    // Optional like the transmitter. The length and the digits are tested first, so validarcnpj is
    // only called with 14 digits.
    if (!cnpj.isEmpty() && (cnpj.size() != 14 || !sodigitos(cnpj) || !validarcnpj(cnpj)))
        f.append(Refusal{"Cnpj Incorreto", "cnpjefr"});
    return f;
}

// These columns live in the same empreg row as those of camposempregador(), but are saved apart. A
// column put in both lists would be written by both saves.
const RecordFields& camposorgaopublico() {
    static const RecordFields campos = {
        textField("nrsiafi", "Nº Siafi", 6),
        listField("ideefr", "Ente Federativo Responsável", itensideefr()),
        textField("cnpjefr", "Cnpj Ente Federativo Responsável", 14, "1"),
        textField("nmente", "Nome do Ente Federativo Responsável ao Qual o Orgão Está Vinculado", 100),
        lookupField("codmunic", "Municipio  (Ibge)", 7).locked().numeric(),
        shownField("nomemunic", "Municipio  (Nome)"),
        textField("uf", "uf", 2).locked(),
        listField("indrpps", "Regime Próprio de Previdência", itensindrpps()),
        listField("subteto", "Poder a Que se Refere o Subteto", itenssubteto()),
        amountField("vrsubteto", "Valor do Subteto").refusedAs("Valor do Subteto Inválido"),
        listField("indacordoisenmulta", "Existência de Acôrdo Internacional Para Isenção de Multa",
                  itensindacordoisenmulta()),
    };
    return campos;
}

DadosOrgaoPublico orgaodigitado(const RecordValues& v) {
    // Gives verificarorgaopublico() its input. The save takes RecordValues instead of this
    // structure, so what the check corrects here reaches the row only if the caller carries it
    // back to the typed values.
    DadosOrgaoPublico d;
    d.nrsiafi = v.text("nrsiafi");
    d.ideefr = v.integer("ideefr");
    d.cnpjefr = v.text("cnpjefr");
    d.nmente = v.text("nmente");
    d.codmunic = v.text("codmunic");
    d.nomemunic = v.text("nomemunic");
    d.uf = v.text("uf");
    d.indrpps = v.integer("indrpps");
    d.subteto = v.integer("subteto");
    d.vrsubteto = v.amount("vrsubteto");
    d.indacordoisenmulta = v.integer("indacordoisenmulta");
    return d;
}

void gravarorgaopublico(Connection& c, int codigo, const RecordValues& digitado, const LoadedRecord& lido) {
    // By the employer's code alone: the registration field holds the full CNPJ while the row keeps
    // its root, so matching on both would update nothing.
    try {
        runWrite(c, [&] {
            updateRecord(c, "empreg", camposorgaopublico(), "codigo=:codigo", lido, digitado,
                         [&](Dataset& q) { q.setParam("codigo", codigo); });
        });
    } catch (const RowChanged&) {
        // A conflict on a row that had been read goes on as the same RowChanged, so the caller can
        // tell it from an employer that does not exist.
        if (!lido.isEmpty()) throw;
        // Nothing read, nothing checked: no row has that code.
        throw DatabaseError("Empregador não encontrado: " + QString::number(codigo));
    }
}

} // namespace empregadores
