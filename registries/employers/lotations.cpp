/*
 * Holds the rules and the database access for tax lotations and their judicial processes, without
 * any window. camposlotacao() and camposprocessodalotacao() describe the editable fields once, and
 * the same lists create the widgets, read the typed values and build the inserts and updates. The
 * verificar functions return refusals and write nothing, while the gravar functions write without
 * checking, so callers must verify first. Exclusion sets ativo to 9 instead of deleting, and the
 * list queries take only ativo=1. Lotation codes are numbers in the code but are bound as text.
 */
#include "registries/employers/lotations.h"

#include "frame/data/dataset.h"
#include "frame/fields/registration_checks.h"

#include <utility>

namespace {

// Used both by textodotipodelotacao() and by the case expression of sqllotacoes(), so the two give
// the same text. The texts are pasted between single quotes into the SQL: one containing an
// apostrophe would break the query.
const std::pair<const char*, const char*> tiposdelotacao[] = {
    {"01", "Atividade Economica exercida para atribuicao Fpas inclusive obra propria"},
    {"02", "Obra de construcao civil - Empreitada parcial ou Sub-empreitada"},
    {"03", "PF tomadora de Servicos prestados mediante cessao de mao de obra"},
    {"04", "PJ Tomadora de Servicos prestados mediante cessao de mao de obra Lei 8212/91"},
    {"05", "PJ Tomadora de Servicos prestados por cooperados por intermedio de cooperativa"},
    {"06", "Entidade Beneficiente/Isenta Tomadora de Servicos por intermedio de cooperativa"},
    {"07", "PF Tomadora de Servicos prestados por cooperador por intermedio de Cooperativa"},
    {"08", "Operador Portuario tomador de servicos de trabalhadores avulsos"},
    {"09", "Contratante de trabalhadores avulsos nao portuarios por intermedio de sindicato"},
    {"10", "Embarcacao inscrita no Registro Especial Brasileiro"},
    {"21", "Classificacao de Atividade Economica ou obra propria de construcao civil Pessoa Fisica"},
    {"24", "Empregador Domestico"},
    {"90", "Atividades desenvolvidas no exterior com vinculo ao Regime Geral de Prev. Social (expatriados)"},
    {"91", "Atividades desenvolvidas por trabalhadores estrangeiro vinculado a Regime Previd. Estrangeiro"},
};

// Dots, slashes and hyphens are ignored by the registration-number validator.
QString semseparadores(QString numero) {
    // A mask with separators but no digits, such as "  .  /  -  ", comes out empty and so counts
    // as no number given.
    numero.remove('.').remove('/').remove('-');
    return numero.trimmed();
}

// The number the kind of lotation requires, when it requires one.
QString numeroexigido(const QString& tplotacao) {
    // Converting to a number makes "04" and "4" equal. A kind that is empty or not numeric
    // requires nothing here; verificarlotacao() refuses the empty one separately.
    bool ok = false;
    const int tipo = tplotacao.trimmed().toInt(&ok);
    if (!ok) return {};
    switch (tipo) {
    case 2:
        return "Informe o Nº do Cno da Obra";
    case 3:
    case 7:
        return "Informe o Nº do Cpf do Contratante";
    case 4:
    case 5:
    case 6:
        return "Informe o Nº do Cnpj do Estabelecimento Contratante";
    case 8:
        return "Informe o Nº do Cnpj do Operador Portuário";
    case 9:
        return "Informe o Nº do Cnpj ou Cpf do Contratante";
    // Kinds such as 01, 10, 21, 24, 90 and 91 need no number, and the empty result says so.
    default:
        return {};
    }
}

// The list ends with a comma, so a query built on it has to add at least one more column before
// its from.
QString colunasdalotacao() {
    return "select codlotacao, nmrazao, tplotacao, tpinsc, nrinsc, fpas, codtercs, codtercssusp, \n"
           "pjcodtercs, nrprocjud, tpinsccontrat, nrinsccontrat, tpinscprop, nrinscprop, \n";
}

} // namespace

// The comparison is exact, so "1" or "01 " finds nothing; an unknown code gives an empty text.
QString textodotipodelotacao(const QString& tplotacao) {
    for (const auto& [codigo, texto] : tiposdelotacao)
        if (tplotacao == QLatin1String(codigo)) return QString::fromUtf8(texto);
    return {};
}

// Collects the refusals instead of stopping at the first; prosseguir only decides whether the
// number's validity is still worth testing. Kind "04" with number and name both empty gives two
// refusals, nrinsc then nmrazao. The order counts, because the editor puts the focus on the first.
Refusals verificarlotacao(const Lotacao& l) {
    Refusals falhas;
    bool prosseguir = true;
    if (l.tpinsc == LotacaoCaepf) {
        falhas.append(
            Refusal{"Informe Tipo de Inscrição Para Cnpj, Cpf ou Cno Somente", campolotacao::tpinsc});
        prosseguir = false;
    }
    const QString numero = semseparadores(l.nrinsc);
    if (numero.isEmpty()) {
        const QString exigido = numeroexigido(l.tplotacao);
        if (!exigido.isEmpty()) {
            falhas.append(Refusal{exigido, campolotacao::nrinsc});
            prosseguir = false;
        }
    }
    // An empty number was judged above: the kinds of lotation that need none accept it whatever the
    // kind of registration.
    if (prosseguir && !numero.isEmpty()) {
        // The number is tested without its separators, and the type of registration chooses the
        // validator: a CNO goes through the CEI check, the other two through their own.
        if (l.tpinsc == LotacaoCno) {
            if (!validarcei(numero)) falhas.append(Refusal{"Cei Incorreto", campolotacao::nrinsc});
        } else if (l.tpinsc == LotacaoCnpj || l.tpinsc == LotacaoCpf) {
            const bool valido = l.tpinsc == LotacaoCnpj ? validarcnpj(numero) : validarcpf(numero);
            if (!valido) falhas.append(Refusal{"Cnpj ou Cpf ou Caepf Incorreto", campolotacao::nrinsc});
        }
    }
    if (l.nmrazao.trimmed().isEmpty())
        falhas.append(Refusal{"Nome ou Razão Social é Obrigatório", campolotacao::nmrazao});
    if (l.tplotacao.trimmed().isEmpty())
        falhas.append(Refusal{"Tipo de Lotação Tributária é Obrigatório", campolotacao::tplotacao});
    if (l.fpas.trimmed().isEmpty())
        falhas.append(Refusal{"Código de Fpas é Obrigatório", campolotacao::fpas});
    return falhas;
}

// tpinsc holds the position in the list of camposlotacao(): 0 CNPJ, 1 CPF, 2 CAEPF, 3 CNO. The
// first case turns it into the mask kind, so a CPF stored as 1 asks for mask 3; reordering that
// list would select wrong masks. An empty or null number gives an empty text and skips the mask.
// The argument limits the list to port operators, kind 08.
QString sqllotacoes(bool somenteoperadoresportuarios) {
    QString sql = colunasdalotacao();
    // CPF, CAEPF and CNO numbers are masked by their own kinds (3 CPF, 2 CEI/CNO); a CAEPF shows its digits.
    sql += "case when coalesce(nrinsc, '')<>'' then (select numero from sp_mascaras(\n"
           "  case tpinsc when 0 then 1 when 1 then 3 when 3 then 2 else 0 end, nrinsc)) else '' end as "
           "cnpj, \n";
    // Trimmed: the literals of a case expression come back padded to the longest one.
    sql += "trim(case tplotacao\n";
    // Adds one line per kind, such as when '24' then 'Empregador Domestico'. There is no else, so
    // a code outside the table gives a null description.
    for (const auto& [codigo, texto] : tiposdelotacao)
        sql += QString("  when '%1' then '%2'\n").arg(QLatin1String(codigo), QString::fromUtf8(texto));
    sql += "end) as tipolotacao \n";
    sql += somenteoperadoresportuarios
               ? "from elot where empreg=:cod and tplotacao='08' and ativo=1 order by nmrazao "
               : "from elot where empreg=:cod and ativo=1 order by nmrazao ";
    return sql;
}

// The left joins keep the lotation when its kind of street or municipality is empty or unknown;
// inner joins would return no row and the editor could not load it. cmucod is cast because
// codmunic holds text. There is no filter on ativo here: the row is found by its key alone.
QString sqllotacao() {
    return colunasdalotacao() + "cep, tplograd, dsclograd, nrlograd, complemento, bairro, codmunic, uf, \n"
                                "n.descricao as nomelogr, c.cmunom, c.cmuest \n"
                                "from elot e left join lograd n on (n.resumo=e.tplograd) \n"
                                "left join cmu c on (cast(c.cmucod as varchar(11))=e.codmunic) \n"
                                "where empreg=:cod and codlotacao=:lot ";
}

QString sqlprocessosdalotacao() {
    return "select * from elotpj where empreg=:cod and codlotacao=:lot and ativo=1 order by codigo ";
}

// The order of the choices in a listField matters, because the position is what gets stored.
// nomelogr and cmunom come from the tables joined in sqllotacao(), not from elot. A new stored
// field needs a column in elot and a place in the select of sqllotacao(), or the editor cannot
// load it.
const RecordFields& camposlotacao() {
    static const RecordFields campos = {
        lookupField("tplotacao", "Tipo de Lotação Tributária   [F2]", 2).locked(),
        listField("tpinsc", "Tipo de Inscrição",
                  {"C.N.P.J.", "C.P.F.", "CAEPF (Cadastro de Atividade Econômica de Pessoa Física)",
                   "CNO    (Cadastro Nacional de Obra)"}),
        textField("nrinsc", "Cnpj - Caepf - Cno", 14, "1"),
        textField("nmrazao", "Nome - Razão Social", 50),
        lookupField("fpas", "Cód. Fpas", 3).locked(),
        textField("codtercs", "Cód. Terceiros", 4).locked(),
        textField("codtercssusp", "Código Terceiros Suspenso\nEm Virtude Processo Judicial", 4),
        listField("tpinsccontrat", "Cnpj - Cpf - Contratante", {"C.N.P.J.", "C.P.F."}),
        textField("nrinsccontrat", "Nº de Inscrição do Contratante", 14, "1"),
        listField("tpinscprop", "Cnpj - Cpf - Proprietário", {"C.N.P.J.", "C.P.F."}),
        textField("nrinscprop", "Nº de Inscrição do Proprietário", 14, "1"),
        lookupField("cep", "Cep  [F2]", 8),
        lookupField("tplograd", "Tipo de Logradouro  [F2]", 10).locked(),
        shownField("nomelogr", "Logradouro"),
        textField("dsclograd", "Endereço", 40),
        textField("nrlograd", "Nº", 6),
        textField("complemento", "Complemento", 40),
        textField("bairro", "Bairro", 20),
        lookupField("codmunic", "Município [Ibge]", 7).locked(),
        shownField("cmunom", "Cidade").named("cidade"),
        textField("uf", "UF", 2).locked(),
    };
    return campos;
}

const RecordFields& camposprocessodalotacao() {
    static const RecordFields campos = {
        textField("codterc", "Cód. Terceiros", 4),
        lookupField("nrprocjud", "Nº do Processo Judicial ", 21).locked(),
    };
    return campos;
}

// A positive code updates that row, and lido gives the update the record as it was loaded; any
// other code inserts and ignores lido. The code of the written row is returned in both cases, so
// the caller can read it again.
int gravarlotacao(Connection& conexao, int empregador, int codlotacao, const LoadedRecord& lido,
                  const RecordValues& digitado) {
    if (codlotacao > 0) {
        updateRecord(conexao, "elot", camposlotacao(), "empreg=:empreg and codlotacao=:codlotacao", lido,
                     digitado, [&](Dataset& q) {
                         q.setParam("empreg", empregador);
                         q.setParam("codlotacao", QString::number(codlotacao));
                     });
        return codlotacao;
    }
    const int novo = nextCode(conexao, "GEN_ELOT_ID");
    Dataset q(conexao);
    // empreg and codlotacao are not form fields, so they are added to the insert by name and bound
    // by hand after bindRecord().
    q.setSql(sqlInsert("elot", camposlotacao(), {"empreg", "codlotacao"}));
    bindRecord(q, camposlotacao(), digitado);
    q.setParam("empreg", empregador);
    q.setParam("codlotacao", QString::number(novo));
    q.exec();
    return novo;
}

// One row is enough to answer, hence first 1. There is no filter on the worker's situation, so any
// worker recorded with this lotation counts.
bool lotacaocomtrabalhador(Connection& conexao, int empregador, int codlotacao) {
    Dataset q(conexao);
    q.setSql("select first 1 funcod from fun where empreg=:cod and lotacao=:lot ");
    q.setParam("cod", empregador);
    q.setParam("lot", QString::number(codlotacao));
    q.open();
    return !q.isEmpty();
}

// The row stays in the table with ativo 9 and leaves the list, which takes only ativo=1. Its
// processes in elotpj are not touched.
void excluirlotacao(Connection& conexao, int empregador, int codlotacao) {
    Dataset q(conexao);
    q.setSql("update elot set ativo=:afp where empreg=:cod and codlotacao=:lot ");
    q.setParam("afp", 9);
    q.setParam("cod", empregador);
    q.setParam("lot", QString::number(codlotacao));
    q.exec();
}

Refusals verificarprocessodalotacao(const ProcessoDaLotacao& p) {
    Refusals falhas;
    if (p.codterc.trimmed().isEmpty())
        falhas.append(Refusal{"Código de Terceiros é Obrigatório", campolotacao::codterc});
    if (p.nrprocjud.trimmed().isEmpty())
        falhas.append(Refusal{"Número do Processo Judicial é Obrigatório", campolotacao::nrprocjud});
    return falhas;
}

// Works like gravarlotacao(), but a process is identified by employer, lotation and its own code
// together. ligar binds the first two for both branches; codigo is bound apart, since it is the
// given code in an update and the generated one in an insert.
int gravarprocessodalotacao(Connection& conexao, int empregador, int codlotacao, int codigo,
                            const LoadedRecord& lido, const RecordValues& digitado) {
    auto ligar = [&](Dataset& q) {
        q.setParam("empreg", empregador);
        q.setParam("codlotacao", QString::number(codlotacao));
    };
    if (codigo > 0) {
        updateRecord(conexao, "elotpj", camposprocessodalotacao(),
                     "empreg=:empreg and codlotacao=:codlotacao and codigo=:codigo", lido, digitado,
                     [&](Dataset& q) {
                         ligar(q);
                         q.setParam("codigo", codigo);
                     });
        return codigo;
    }
    const int novo = nextCode(conexao, "GEN_ELOTPJ_ID");
    Dataset q(conexao);
    q.setSql(sqlInsert("elotpj", camposprocessodalotacao(), {"empreg", "codlotacao", "codigo"}));
    bindRecord(q, camposprocessodalotacao(), digitado);
    ligar(q);
    q.setParam("codigo", novo);
    q.exec();
    return novo;
}

// Marks the process with ativo 9, so sqlprocessosdalotacao() no longer returns it while the row
// remains. The three keys together confine the update to this lotation's process.
void excluirprocessodalotacao(Connection& conexao, int empregador, int codlotacao, int codigo) {
    Dataset q(conexao);
    q.sql()
        .add("update elotpj set ativo=:ativo where empreg=:empreg and codlotacao=:codlotacao and ")
        .add("codigo=:codigo ");
    q.setParam("ativo", 9);
    q.setParam("empreg", empregador);
    q.setParam("codlotacao", QString::number(codlotacao));
    q.setParam("codigo", codigo);
    q.exec();
}
