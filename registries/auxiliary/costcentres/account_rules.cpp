/*
 * Takes a cost-centre account from typed text to its row in table pcc. The code is checked against
 * the plan's mask, then against the stored accounts; the form's data travels as a Conta, filled
 * from RecordValues and turned back into them for the write. A Refusal with an empty message means
 * acceptance. prepararconta, limparconta and manterotipo change the Conta they are given, so
 * gravarconta has to come after them.
 */
#include "registries/auxiliary/costcentres/account_rules.h"

#include "frame/data/dataset.h"
#include "frame/fields/registration_checks.h"
#include "frame/routines/text_routines.h"
#include "registries/auxiliary/costcentres/cost_centres.h"

namespace {

const QString posicao = QStringLiteral("Favor Ajustar a Posição ");

// True for one to four zeros only. An empty code gives false, so the callers also test the length.
bool soZeros(const QString& codigo) {
    return codigo == "0" || codigo == "00" || codigo == "000" || codigo == "0000";
}

QString semespacos(QString texto) {
    return texto.remove(' ');
}

} // namespace

// Walks a cleaned copy beside the mask and collects the text before each dot as an ancestor. Under
// 9.999.999, 1.001.004 gives level 3 and the ancestors 1 and 1.001. On a refusal nivel stays 0 but
// ancestrais may be partly filled, so recusa must be read first.
ContaVerificada verificarformatodaconta(const QString& mascara, const QString& digitado) {
    ContaVerificada r;
    const QString conta = digitado.trimmed();
    if (conta.isEmpty()) {
        r.recusa = {"Informe a Conta Dentro do Padrão do Centro de Custos", "pcccta"};
        return r;
    }
    // The working copy: no blanks, no dots at the end, no doubled dots.
    QString copia = semespacos(conta);
    while (copia.endsWith('.'))
        copia.chop(1);
    while (copia.contains(".."))
        copia.replace("..", ".");
    if (!copia.contains('.') && copia != "1") {
        r.recusa = {copia.size() > 1 ? "A Primeira Conta de Nível 1 é Permitida Somente Para a Conta \"1\" "
                                     : "A Primeira Conta de Nível 1 é Permitida Somente Para a Conta \"1\"",
                    "pcccta"};
        return r;
    }
    const QString m = mascara.trimmed();
    if (conta.size() > m.size()) {
        r.recusa = {"Informe a Conta Com o Tamanho Máximo Dentro do Padrão do Centro de Custos", "pcccta"};
        return r;
    }
    int nivel = 1;
    for (int i = 0; i < copia.size(); ++i) {
        const QChar c = copia.at(i);
        // A misplaced dot is collected here but refused below: in 1.01.004 the second dot stands
        // where 9.999.999 has a digit, so the refusal names position 5.
        if (c == '.') {
            ++nivel;
            r.ancestrais << copia.left(i);
        }
        const QChar esperado = i < m.size() ? m.at(i) : QChar('9');
        if (esperado == '.' && c != '.') {
            r.recusa = {posicao + QString::number(i + 1) +
                            " Para \".\" de Acordo Com o Padrão do Centro de Custos",
                        "pcccta"};
            return r;
        }
        if (esperado == '9' && !c.isDigit()) {
            r.recusa = {posicao + QString::number(i + 1) +
                            " Para Conteúdo Numérico de Acordo Com o Padrão do Centro de Custos",
                        "pcccta"};
            return r;
        }
    }
    r.nivel = nivel;
    return r;
}

ContaVerificada verificarconta(Connection& conexao, int plano, const QString& mascara, const QString& digitado,
                               bool nova) {
    ContaVerificada r = verificarformatodaconta(mascara, digitado);
    if (!r.recusa.message.isEmpty()) return r;
    Dataset q(conexao);
    // From the top down, so the refusal names the highest ancestor missing: for 1.002.001 with
    // neither 1 nor 1.002 stored, that is 1.
    for (const QString& ancestral : r.ancestrais) {
        q.setSql("select pccemp from pcc where pccemp=:emp and pcccta=:cta ");
        q.setParam("emp", plano);
        q.setParam("cta", ancestral);
        q.open();
        if (q.isEmpty()) {
            r.recusa = {"Conta Anterior a Conta Informada (" + ancestral + ") é Inexistente, Informe Grupo Cadastrado",
                        "pcccta"};
            return r;
        }
    }
    // An existing account would find its own row here and be refused.
    if (nova) {
        q.setSql("select pccnom from pcc where pccemp=:emp and pcccta=:cta ");
        q.setParam("emp", plano);
        q.setParam("cta", digitado.trimmed());
        q.open();
        if (!q.isEmpty())
            r.recusa = {"Conta Informada Já Existe no Cadastro do Centro de Custos\n\n--> " +
                            q.field("pccnom").asString(),
                        "pcccta"};
    }
    return r;
}

// Counts on the bare digits, then puts the dots back at the mask's positions. A text without
// digits, such as an empty previous account, is no number and gives an empty proposal.
QString propostadeconta(const QString& contaanterior, const QString& mascara) {
    const QString digitos = retirarpontuacao(contaanterior);
    bool ok = false;
    const qlonglong numero = digitos.toLongLong(&ok);
    if (!ok) return {};
    QString texto = QString::number(numero + 1);
    // Each inserted dot shifts the text, so the mask has to be read left to right. Under
    // 9.999.999, 1001005 becomes 1.001005 and then 1.001.005. A shorter code gets its spare dots
    // at the end, where the loop below cuts them: 1002 becomes 1.002 with a dot after it, then
    // 1.002.
    for (int i = 0; i < mascara.size(); ++i)
        if (mascara.at(i) == '.') {
            if (i <= texto.size())
                texto.insert(i, '.');
            else
                texto.append('.');
        }
    while (texto.endsWith('.'))
        texto.chop(1);
    return texto;
}

// A plan not found gives an empty mask and one level; under that mask verificarformatodaconta
// refuses every code.
PlanoDaConta lerplano(Connection& conexao, int plano) {
    Dataset q(conexao);
    q.setSql("select cc0mcc, cc0niv from cc0 where cc0cod=:cod ");
    q.setParam("cod", plano);
    q.open();
    PlanoDaConta p;
    if (q.isEmpty()) return p;
    p.mascara = q.field("cc0mcc").asString().trimmed();
    p.niveis = int(q.field("cc0niv").asInteger());
    return p;
}

// GEN_ID works outside the transaction, so a number drawn for an account that is never written is
// not given back and leaves a gap.
int novaconta(Connection& conexao, int plano) {
    // The generator is created with the plan; an older plan may lack it.
    Dataset q(conexao);
    q.setSql("execute procedure sp_criargenerator (:nome)");
    q.setParam("nome", geradordoplano(plano));
    q.exec();
    // The generator's name is an identifier and cannot be a parameter, so it is joined into the
    // text. RDB$DATABASE has one row, so the generator steps once.
    q.setSql("select cast (GEN_ID (" + geradordoplano(plano) + ", 1) as integer) as ultimo from RDB$DATABASE");
    q.open();
    const int numero = int(q.field("ultimo").asInteger());
    // A generator behind the plan's accounts (accounts written without it) is moved past them.
    q.setSql("select coalesce (max (pcccod), 0) as maior from pcc where pccemp=:emp ");
    q.setParam("emp", plano);
    q.open();
    const int maior = int(q.field("maior").asInteger());
    if (numero > maior) return numero;
    // With 5 drawn and 12 the highest stored, the step is 12 - 5 + 1 = 8 and the result 13.
    q.setSql("select cast (GEN_ID (" + geradordoplano(plano) + ", " + QString::number(maior - numero + 1) +
             ") as integer) as ultimo from RDB$DATABASE");
    q.open();
    return int(q.field("ultimo").asInteger());
}

// The values and refusals name two fields differently: empcte for tomcte and empcfp for tomcfp.
// The rules below take tomtip as the position in its list, 0 for the plain cost centre to 5 for
// the cooperatives, so that order must stay.
const RecordFields& camposconta() {
    static const RecordFields campos = {
        textField("pcccta", "Conta", 30, "1."),
        textField("pccnom", "Nome ou Razão Social", 40),
        listField("tomtip", "Tipo (Sefip)",
                  {"CENTRO DE CUSTOS (SEFIP 115)", "TOMADOR SERVIÇOS (SEFIP 150)", "OBRA PRÓPRIA (SEFIP 155)",
                   "AVULSO PORTUÁRIO (SEFIP 130)", "AVULSO NÃO PORTUÁRIO (SEFIP 135)", "COOPERATIVAS (SEFIP 211)"}),
        listField("tomcad", "Cadastro", {"C.N.P.J.", "C.E.I."}),
        textField("tommat", "Cnpj/Cpf", 14, "1"),
        lookupField("tomgps", "Cód. Gps", 4),
        lookupField("tomcte", "Cód. 3ºs", 4).named("empcte"),
        amountField("tompte", "% 3ºs"),
        textField("tomcfp", "Fpas", 3, "1").named("empcfp"),
        amountField("tomrat", "Alíq. RAT"),
        amountField("tomfap", "Alíq. FAP").formatted(",0.0000"),
        lookupField("tomcnf", "Cnae", 7),
        lookupField("tomcep", "Cep  [F2]", 8),
        lookupField("tomcmu", "Cód. Municipio", 7).locked(),
        lookupField("tplograd", "Tipo de Logradouro  [F2]", 10).locked(),
        shownField("nomelogr", "Logradouro"),
        textField("tomend", "Endereço", 40),
        textField("tomnum", "Nº", 6),
        textField("tomcpl", "Complemento", 20),
        textField("tombai", "Bairro", 20),
        textField("tomcid", "Cidade", 22).locked(),
        textField("tomest", "UF", 2).locked(),
        textField("tomddd", "Ddd", 2, "1"),
        textField("tomfon", "Fone (Opção 1)", 9, "1"),
        textField("tomram", "Ramal", 2, "1"),
        textField("tomddd2", "Ddd", 2, "1"),
        textField("tomfon2", "Fone (Opção 2)", 9, "1"),
        textField("tomram2", "Ramal", 2, "1"),
        textField("sfpnom", "Nome Para Sefip (Opcional)", 40),
        textField("relnom", "Nome Para Impressões (Opcional)", 40),
    };
    return campos;
}

// Leaves plano and pcccod at 0; the caller has to set them, because the later queries use both as
// the key.
Conta contadosvalores(const RecordValues& v) {
    Conta c;
    c.pcccta = v.text("pcccta");
    c.pccnom = v.text("pccnom");
    c.tomtip = v.integer("tomtip");
    c.tomcad = v.integer("tomcad");
    c.tommat = v.text("tommat");
    c.tomgps = v.raw("tomgps");
    c.tomcte = v.raw("empcte");
    c.tompte = v.amount("tompte");
    c.tomcfp = v.raw("empcfp");
    c.tomrat = v.amount("tomrat");
    c.tomfap = v.amount("tomfap");
    c.tomcnf = v.text("tomcnf");
    c.tomcep = v.text("tomcep");
    c.tomcmu = v.text("tomcmu");
    c.tplograd = v.text("tplograd");
    c.tomend = v.text("tomend");
    c.tomnum = v.text("tomnum");
    c.tomcpl = v.text("tomcpl");
    c.tombai = v.text("tombai");
    c.tomcid = v.text("tomcid");
    c.tomest = v.text("tomest");
    c.tomddd = v.text("tomddd");
    c.tomfon = v.text("tomfon");
    c.tomram = v.text("tomram");
    c.tomddd2 = v.text("tomddd2");
    c.tomfon2 = v.text("tomfon2");
    c.tomram2 = v.text("tomram2");
    c.sfpnom = v.text("sfpnom");
    c.relnom = v.text("relnom");
    return c;
}

// The reverse of contadosvalores: a field added to one must be added to the other, or its value is
// lost before the write. nomelogr is in neither, as it comes from table lograd.
RecordValues valoresdaconta(const Conta& c) {
    RecordValues v;
    v.set("pcccta", c.pcccta);
    v.set("pccnom", c.pccnom);
    v.set("tomtip", QString::number(c.tomtip));
    v.set("tomcad", QString::number(c.tomcad));
    v.set("tommat", c.tommat);
    v.set("tomgps", c.tomgps);
    v.set("empcte", c.tomcte);
    v.setAmount("tompte", c.tompte);
    v.set("empcfp", c.tomcfp);
    v.setAmount("tomrat", c.tomrat);
    v.setAmount("tomfap", c.tomfap);
    v.set("tomcnf", c.tomcnf);
    v.set("tomcep", c.tomcep);
    v.set("tomcmu", c.tomcmu);
    v.set("tplograd", c.tplograd);
    v.set("tomend", c.tomend);
    v.set("tomnum", c.tomnum);
    v.set("tomcpl", c.tomcpl);
    v.set("tombai", c.tombai);
    v.set("tomcid", c.tomcid);
    v.set("tomest", c.tomest);
    v.set("tomddd", c.tomddd);
    v.set("tomfon", c.tomfon);
    v.set("tomram", c.tomram);
    v.set("tomddd2", c.tomddd2);
    v.set("tomfon2", c.tomfon2);
    v.set("tomram2", c.tomram2);
    v.set("sfpnom", c.sfpnom);
    v.set("relnom", c.relnom);
    return v;
}

// Works on the caller's Conta, so what was trimmed or filled in before a refusal stays there. The
// taker's checks apply at the last level to a kind other than 0; the municipality is looked up for
// an account of any level.
Refusal prepararconta(Connection& conexao, Conta& c, int niveldomodelo, int empresa) {
    c.pcccta = c.pcccta.trimmed();
    if (c.pcccta.isEmpty()) return {"Informe a Conta Para Gravação", "pcccta"};
    if (c.pccnom.trimmed().isEmpty())
        return {"Informe a Razão Social / Descrição do Centro de Custos Para Gravação", "pccnom"};
    Dataset q(conexao);
    q.setSql("select pcccod from pcc where pccemp=:emp and pcccod<>:cod and pcccta=:cta ");
    q.setParam("emp", c.plano);
    q.setParam("cod", c.pcccod);
    q.setParam("cta", c.pcccta);
    q.open();
    if (!q.isEmpty()) return {"Conta Já Cadastrada Com o Código " + q.field("pcccod").asString(), "pcccta"};
    c.tomcfp = semespacos(c.tomcfp);
    c.tomgps = semespacos(c.tomgps);
    c.tomcte = semespacos(c.tomcte);
    const int nivel = 1 + int(c.pcccta.count('.'));
    if (nivel == niveldomodelo && c.tomtip != 0) {
        // No establishment row gives an empty text, which the length checks below refuse. The
        // column name comes from the literals in the three calls, as a name cannot be a parameter.
        const auto doestabelecimento = [&](const char* coluna) {
            q.setSql(QString("select %1 from emp where empcod=:cod ").arg(coluna));
            q.setParam("cod", empresa);
            q.open();
            return q.isEmpty() ? QString() : semespacos(q.field(coluna).asString());
        };
        if (c.tomcfp.isEmpty()) c.tomcfp = doestabelecimento("empcfp");
        if (c.tomgps.isEmpty()) c.tomgps = doestabelecimento("empcpg");
        if (c.tomcte.isEmpty()) c.tomcte = doestabelecimento("empcte");
        // Only an empty code was replaced above: a typed 0000 or 115 stays and is refused here,
        // one as zeros, the other as too short.
        if (soZeros(c.tomgps) || c.tomgps.size() < 4)
            return {"Pô Colega, Informe o Código da Gps Corretamente, Colabore Com Voce Mesmo no Futuro", "tomgps"};
        if (soZeros(c.tomcte) || c.tomcte.size() < 4)
            return {"Pô Colega, Informe o Código de Terceiros Corretamente. Faça Seus Cadastros Bem Feitos", "empcte"};
        if (soZeros(c.tomcfp) || c.tomcfp.size() < 3)
            return {"Caramba Colega, Faça Seu Trabalho Bem Feito. Informe o Código de Fpas Corretamente", "empcfp"};
        if (!c.tommat.isEmpty() && !validardocumento(c.tommat, c.tomcad))
            return {"Código Informado É Incorreto, Verifique", "tommat"};
        if ((c.tomtip == 1 || c.tomtip == 2 || c.tomtip == 5) && c.tommat.isEmpty())
            return {"Cnpj - Preenchimento Obrigatório Para o Tipo (Sefip) Informado", "tommat"};
        if (c.tomtip != 3 && c.tomtip != 4) c.tomfap = Money();
    }
    // City and state are overwritten from table cmu; without a municipality the account keeps
    // those it has.
    if (!c.tomcmu.isEmpty()) {
        q.setSql("select * from cmu where cmucod=:cod");
        q.setParam("cod", c.tomcmu.toLongLong());
        q.open();
        if (q.isEmpty()) return {"Municipio Informado É Inexistente", "tomcmu"};
        c.tomcid = q.field("cmunom").asString().left(20);
        c.tomest = q.field("cmuest").asString();
    }
    return {};
}

// Compares the code's own level with the last one. With niveldomodelo 3, 1.001 is of level 2 and
// takes the first branch whatever its kind; 1.001.004 is touched only when new and of kind 0, so
// an existing last-level account passes unchanged.
void limparconta(Conta& c, int niveldomodelo, bool nova) {
    const int nivel = 1 + int(c.pcccta.trimmed().count('.'));
    if (nivel != niveldomodelo) {
        c.tomtip = 0;
        c.tomcad = 0;
        c.tomgps.clear();
        c.tomcte.clear();
        c.tomcfp.clear();
        c.tomrat = Money();
        c.tomfap = Money();
        c.tomend.clear();
        c.tomnum.clear();
        c.tombai.clear();
        c.tomcid.clear();
        c.tomest.clear();
        c.tomcep.clear();
        c.tomcmu.clear();
        c.tompte = Money();
        c.sfpnom.clear();
        c.relnom.clear();
    } else if (nova && c.tomtip == 0) {
        c.tomcad = 0;
        c.tommat.clear();
        c.tomgps.clear();
        c.tomcte.clear();
        c.tomcfp.clear();
        c.tomrat = Money();
        c.tomfap = Money();
        c.tomend.clear();
        c.tombai.clear();
        c.tomcid.clear();
        c.tomest.clear();
        c.tomcep.clear();
        c.tomcmu.clear();
        c.tompte = Money();
        c.sfpnom.clear();
    }
}

// A new account has no row yet and gives false. When the stored kind is kept it is put back into
// the Conta, so the write that follows has to use this same Conta.
bool manterotipo(Connection& conexao, Conta& c, int niveiscentro) {
    Dataset q(conexao);
    q.setSql("select tomtip, pccniv, lotcod, lotseq from pcc where pccemp=:emp and pcccod=:cod");
    q.setParam("emp", c.plano);
    q.setParam("cod", c.pcccod);
    q.open();
    if (q.isEmpty()) return false;
    const int armazenado = int(q.field("tomtip").asInteger());
    if (q.field("pccniv").asInteger() != niveiscentro || armazenado == c.tomtip) return false;
    q.setSql("select first 1 dmecod from dme where emppcc=:emp and funpcc=:pcc ");
    q.setParam("emp", c.plano);
    q.setParam("pcc", c.pcccod);
    q.open();
    if (q.isEmpty()) return false;
    c.tomtip = armazenado;
    return true;
}

// Converts a copy, so the caller's texts keep their accents. The conversion has to come before
// valoresdaconta, which copies the texts out.
void gravarconta(Connection& conexao, const Conta& conta, const LoadedRecord& lido) {
    Conta c = conta;
    for (QString* t : {&c.pccnom, &c.tomend, &c.tombai, &c.tomcid, &c.tomest, &c.sfpnom, &c.relnom})
        *t = converterascii(*t);
    const RecordValues v = valoresdaconta(c);
    // Serves both statements: the update's condition and the insert's two extra columns, since
    // camposconta lists neither the plan nor the number.
    const auto chave = [&](Dataset& q) {
        q.setParam("pccemp", c.plano);
        q.setParam("pcccod", c.pcccod);
    };
    if (!lido.isEmpty()) {
        updateRecord(conexao, "pcc", camposconta(), "pccemp=:pccemp and pcccod=:pcccod", lido, v, chave);
        return;
    }
    Dataset q(conexao);
    q.setSql(sqlInsert("pcc", camposconta(), {"pccemp", "pcccod"}));
    bindRecord(q, camposconta(), v);
    chave(q);
    q.exec();
}

// The left join keeps an account whose street type is empty or absent from lograd; nomelogr is
// then null.
QString sqlconta() {
    return "select p.*, l.descricao as nomelogr from pcc p "
           "left join lograd l on (l.resumo=p.tplograd) "
           "where pccemp=:emp and pcccod=:cod ";
}
