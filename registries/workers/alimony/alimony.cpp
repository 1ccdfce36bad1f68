/*
 * Stores a worker's alimony: the fpa row, whose columns repeat for each beneficiary with the group
 * number as suffix, and the dpa rows that list the pay items behind one beneficiary's pension. The
 * save statement and its parameters come from one generated column list, so the names bound by the
 * save must follow it. The writes do not validate what they receive: the checks are separate
 * functions to be called before them. A dpa row belongs to a beneficiary through dpaseq, which
 * holds that beneficiary's alimony pay item.
 */
#include "registries/workers/alimony/alimony.h"

#include "frame/data/dataset.h"

// Group 4 has no case of its own: it takes the default, and so does a number outside 1 to 4.
int verbadapensao(int grupo) {
    switch (grupo) {
    case 1: return 5010;
    case 2: return 5044;
    case 3: return 5045;
    default: return 5046;
    }
}

// Yields 18 names. For group 2 they run from funpen2 to funnct2, then benef21 to benef24, where
// the first digit is the group and the second the dependent.
QStringList colunasdogrupo(int grupo) {
    const QString g = QString::number(grupo);
    QStringList c;
    for (const char* base : {"funpen", "funbpe", "funape", "funndp", "funprp", "funbap", "funnba", "funnbp",
                             "funagp", "funnap", "funccp", "funsit", "funcpf", "funnct"})
        c << QString(base) + g;
    for (int d = 1; d <= 4; ++d)
        c << "benef" + g + QString::number(d);
    return c;
}

QString sqlpensao() {
    return "select * from fpa where fpaemp=:emp and fpacod=:cod ";
}

QString sqlgravarpensao(int grupo) {
    const QStringList colunas = colunasdogrupo(grupo);
    QStringList parametros;
    // Parameters keep the order of the columns, because the values clause pairs them by position.
    // The "fun" prefix is dropped, so funpen2 becomes :pen2, while benef21 stays whole as
    // :benef21. gravarbeneficiario() has to bind exactly these names.
    for (const QString& c : colunas)
        parametros << ":" + (c.startsWith("benef") ? c : c.mid(3));
    return "update or insert into fpa (fpaemp, fpacod, fpamac, " + colunas.join(", ") + ") " +
           "values (:emp, :cod, :mac, " + parametros.join(", ") + ") " + "matching (fpaemp, fpacod) ";
}

// Returns at the first check that fails, so at most one refusal comes back, with the field of the
// group it concerns.
Refusals verificarbeneficiario(const Beneficiario& b) {
    const QString g = QString::number(b.grupo);
    if (b.banco != 0 && b.conta.trimmed().isEmpty())
        return {{"Informe o Nº da Conta Corrente Para o Crédito", "funccp" + g}};
    // A name counts only when it has a letter or a digit. Blanks or punctuation alone, such as " -
    // ", do not make the birth date mandatory.
    bool temnome = false;
    for (const QChar c : b.nome)
        temnome = temnome || c.isLetterOrNumber();
    if (temnome && !b.nascimento.isValid())
        return {{"Informe a Data de Nascimento do Beneficiario da Pensao de Alimentos", "funnct" + g}};
    return {};
}

int situacaodapensao(const Money& percentual) {
    return percentual > Money() ? 1 : 0;
}

// Includes the bank code and number (funbap, funnba), which the form keeps outside its fields, so
// that they are read and compared too. funsit is left out because it is derived from the
// percentage and written as an extra assignment.
RecordFields camposdapensao(int grupo) {
    const QString g = QString::number(grupo);
    RecordFields c{amountField("funpen" + g, "%Pensão"),       integerField("funbpe" + g, "Base de Cálculo", 1),
                   integerField("funape" + g, "Abatimento", 1), textField("funndp" + g, "Nome do(a) Beneficiário(a)", 40),
                   textField("funprp" + g, "Nº do Processo", 20), integerField("funbap" + g, "Banco", 4),
                   integerField("funnba" + g, "Nº do Banco", 4), textField("funnbp" + g, "Banco Para Crédito", 40),
                   textField("funagp" + g, "Agência", 10),     textField("funnap" + g, "Nome da Agência", 40),
                   textField("funccp" + g, "Nº Conta Corrente", 10), textField("funcpf" + g, "Cpf", 11),
                   dateField("funnct" + g, "Nascimento")};
    for (int d = 1; d <= 4; ++d)
        c << textField("benef" + g + QString::number(d), "Nome do Dependente " + QString::number(d), 40);
    return c;
}

void gravarbeneficiario(Connection& conexao, int empresa, int funcod, const QDate& competencia,
                        const Beneficiario& b, const LoadedRecord& lido) {
    const QString g = QString::number(b.grupo);
    // With values read earlier, the save goes through updateRecord(), which compares against them;
    // every value is therefore given as text under its column name. Without them, the update or
    // insert below writes the whole group.
    if (!lido.isEmpty()) {
        RecordValues v;
        v.setAmount("funpen" + g, b.percentual);
        v.set("funbpe" + g, QString::number(b.base));
        v.set("funape" + g, QString::number(b.abatimento));
        v.set("funndp" + g, b.nome.trimmed());
        v.set("funprp" + g, b.processo.trimmed());
        v.set("funbap" + g, QString::number(b.banco));
        v.set("funnba" + g, QString::number(b.numerobanco));
        v.set("funnbp" + g, b.nomebanco.trimmed());
        v.set("funagp" + g, b.agencia.trimmed());
        v.set("funnap" + g, b.nomeagencia.trimmed());
        v.set("funccp" + g, b.conta.trimmed());
        v.set("funcpf" + g, b.cpf.trimmed());
        v.set("funnct" + g, b.nascimento.toString("dd/MM/yyyy"));
        // QStringList::value() gives an empty string past the end of the list, so fewer than four
        // dependents is valid input and blanks the remaining columns.
        for (int d = 1; d <= 4; ++d)
            v.set("benef" + g + QString::number(d), b.dependentes.value(d - 1).trimmed());
        // The callback binds the key and the two extra assignments. Here the situation parameter
        // is plain :sit for any group, unlike :sit1 or :sit2 in the insert below.
        updateRecord(conexao, "fpa", camposdapensao(b.grupo), "fpaemp=:emp and fpacod=:cod", lido, v,
                     [&](Dataset& q) {
                         q.setParam("emp", empresa);
                         q.setParam("cod", funcod);
                         q.setParam("mac", competencia);
                         q.setParam("sit", situacaodapensao(b.percentual));
                     },
                     {"fpamac=:mac", "funsit" + g + "=:sit"});
        return;
    }
    Dataset q(conexao);
    q.setSql(sqlgravarpensao(b.grupo));
    q.setParam("emp", empresa);
    q.setParam("cod", funcod);
    q.setParam("mac", competencia);
    q.setParam("pen" + g, b.percentual);
    q.setParam("bpe" + g, b.base);
    q.setParam("ape" + g, b.abatimento);
    q.setParam("ndp" + g, b.nome.trimmed());
    q.setParam("prp" + g, b.processo.trimmed());
    q.setParam("bap" + g, b.banco);
    q.setParam("nba" + g, b.numerobanco);
    q.setParam("nbp" + g, b.nomebanco.trimmed());
    q.setParam("agp" + g, b.agencia.trimmed());
    q.setParam("nap" + g, b.nomeagencia.trimmed());
    q.setParam("ccp" + g, b.conta.trimmed());
    q.setParam("sit" + g, situacaodapensao(b.percentual));
    q.setParam("cpf" + g, b.cpf.trimmed());
    q.setParam("nct" + g, b.nascimento);
    for (int d = 1; d <= 4; ++d)
        q.setParam("benef" + g + QString::number(d), b.dependentes.value(d - 1).trimmed());
    q.exec();
}

// Needs a stored percentage above zero and a stored base of kVerbasDefinidas; a choice made on
// screen but not yet saved is still refused.
QString recusaverbasdapensao(Connection& conexao, int empresa, int funcod, int grupo) {
    Dataset q(conexao);
    q.setSql(sqlpensao());
    q.setParam("emp", empresa);
    q.setParam("cod", funcod);
    q.open();
    // Tfpensao::verbasClick() recognises this case by the words "Necessário Definir Pensão no", so
    // a change of the text must be made there as well.
    if (q.isEmpty()) return "Necessário Definir Pensão no Cadastro do Funcionário";
    const QString g = QString::number(grupo);
    if (q.field("funpen" + g).asMoney() > Money() && q.field("funbpe" + g).asInteger() == kVerbasDefinidas) return {};
    return "Necessário Definir Pensão e Gravar a Opção (Verbas Definidas) no Cadastro do Funcionário";
}

QString sqlverbasdapensao() {
    return "select * from dpa where dpaemp=:emp and dpacod=:cod and dpaseq=:seq order by dpapro ";
}

// The limit itself is accepted: 9000 passes and 9001 is refused.
QString recusacodigodaverba(int procod) {
    return procod > 9000 ? QStringLiteral("Código Interno do Sistema") : QString();
}

// When the code is not found, nome keeps whatever the caller had in it; the return value is what
// tells.
bool nomedaverba(Connection& conexao, int empregador, int procod, QString& nome) {
    Dataset q(conexao);
    q.setSql("select * from pro where empreg=:emp and procod=:cod");
    q.setParam("emp", empregador);
    q.setParam("cod", procod);
    q.open();
    if (q.isEmpty()) return false;
    nome = q.field("pronom").asString();
    return true;
}

namespace {
// Expects q to hold the gravaritem statement already, so that one prepared Dataset can serve many
// rows.
void gravar(Dataset& q, int empresa, int funcod, int verba, const QDate& competencia, int procod,
            const QString& nome) {
    q.setParam("emp", empresa);
    q.setParam("cod", funcod);
    q.setParam("seq", verba);
    q.setParam("mac", competencia);
    q.setParam("pro", procod);
    q.setParam("npr", nome);
    q.exec();
}
// The match covers the pay item as well as the worker and the beneficiary: saving a code already
// listed refreshes its competence and name instead of adding a second row.
const char* const gravaritem = "update or insert into dpa (dpaemp, dpacod, dpaseq, dpamac, dpapro, dpanpr) "
                               "values (:emp, :cod, :seq, :mac, :pro, :npr) matching (dpaemp, dpacod, dpapro, dpaseq) ";
} // namespace

void gravarverbadapensao(Connection& conexao, int empresa, int funcod, int verba, const QDate& competencia,
                         int procod, const QString& nome) {
    Dataset q(conexao);
    q.setSql(gravaritem);
    gravar(q, empresa, funcod, verba, competencia, procod, nome);
}

// Deletes by the full key, so the same pay item stays in the lists of the worker's other
// beneficiaries.
void excluirverbadapensao(Connection& conexao, int empresa, int funcod, int verba, int procod) {
    Dataset q(conexao);
    q.setSql("delete from dpa where dpaemp=:emp and dpacod=:cod and dpapro=:pro and dpaseq=:seq ");
    q.setParam("emp", empresa);
    q.setParam("cod", funcod);
    q.setParam("pro", procod);
    q.setParam("seq", verba);
    q.exec();
}

int inserirtodascominss(Connection& conexao, int empregador, int empresa, int funcod, int verba,
                        const QDate& competencia) {
    Dataset itens(conexao);
    itens.setSql("select * from pro where empreg=:emp and procod<=9002 order by procod");
    itens.setParam("emp", empregador);
    itens.open();
    // A second Dataset does the writing while itens is still being walked; its statement is set
    // once and only the parameters change per row.
    Dataset q(conexao);
    q.setSql(gravaritem);
    int n = 0;
    for (itens.first(); !itens.eof(); itens.next()) {
        // One flag equal to 1 is enough; an item is skipped when none of the three is.
        if (itens.field("proiap").asInteger() != 1 && itens.field("proidt").asInteger() != 1 &&
            itens.field("proidr").asInteger() != 1)
            continue;
        gravar(q, empresa, funcod, verba, competencia, int(itens.field("procod").asInteger()),
               itens.field("pronom").asString());
        ++n;
    }
    return n;
}
