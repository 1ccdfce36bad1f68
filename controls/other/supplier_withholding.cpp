/*
 * Holds the SQL for suppliers and their withheld invoices, the checks on a typed invoice, and the
 * calls that list, write and delete. A save is meant to pass through verificarnota first, because
 * gravarnota binds whatever it receives. Writing and deleting identify an invoice by the same five
 * columns: company, month, supplier, invoice number and revenue code. Those two statements must
 * therefore change together.
 */
#include "controls/other/supplier_withholding.h"

#include "frame/data/dataset.h"
#include "frame/routines/date_routines.h"

QString sqlretencao::fornecedores() {
    return "select * from pju where pjuemp=:emp order by pjunom";
}

QString sqlretencao::notas() {
    return "select * from vre where vreemp=:emp and vremac=:mac and vrecod=:cod";
}

// The matching columns decide between update and insert. Invoice 120 saved twice under 1708 stays
// one row with the latest date and values; saved again under 5952, it becomes a second row.
QString sqlretencao::gravar() {
    return "update or insert into vre (vreemp, vremac, vrecod, vrenfi, vredia, vreval, vreout, vrevre, vrecgc, "
           "vrecre, vrenre, vrecg1) values (:emp, :mac, :cod, :nfi, :dia, :val, :out, :vre, :cgc, :cre, :nre, :cg1) "
           "matching (vreemp, vremac, vrecod, vrenfi, vrecre)";
}

QString sqlretencao::excluir() {
    return "delete from vre where vreemp=:emp and vremac=:mac and vrecod=:cod and vrenfi=:nfi and vrecre=:cre";
}

const QStringList& receitasderetencao() {
    // Built on the first call and shared afterwards. The helpers below cut entries by position, so
    // a new one needs a four-character code, one space, then the description.
    static const QStringList r = {
        "0916 Premios obtidos em concursos e sorteios",
        "0924 Ficart e demais rendimentos do capital (day trade)",
        "1708 Remuneração de serviços profissionais prestados por pessoa juridica",
        "3208 Alugueis e royalties",
        "3223 Resgate de previdencia privada e FAPI - Beneficiario pessoa fisica",
        "3277 Rendimentos de partes beneficiarias ou de fundador",
        "3280 Remuneracao de serviços pessoais prestados por associados de coop. de trabalho",
        "3426 Rendimentos de capital, aplicacoes financeiras de renda fixa, exceto fundos de investimentos - pj",
        "3746 Cofins (IN SRF 594/2005)",
        "3770 Contribuição pis/pasep (IN SRF 594/2005)",
        "5204 Juros e indenizações por lucros cessantes",
        "5273 Operações swap",
        "5557 Ganhos líquidos em operações de bolsas e assemelhados",
        "5565 Plano de previdencia complementar - tributação exclusiva",
        "5706 Juros sobre o capital proprio",
        "5936 Rendimentos decorrentes de decisão da justiça do trabalho",
        "5944 Pagamento de pessoa juridica a pessoa juridica por servicos de factoring",
        "5952 Retencao de conttribuicao sobre pagamento de pessoa juridica a pessoa juridica de dir. privado - "
        "cssl, cofins e pis/pasep",
        "5960 Cofins - retencao sobre pagamentos de pessoa juridica a pessoa juridica de direito privado",
        "5979 Pis/Pasep - retencao sobre pagamentos de pessoa juridica a pessoa juridica de direito privado",
        "5987 Cssl - retencao sobre pagamentos de pessoa juridica a pessoa juridica de direito privado",
        "6891 Cobertura por sobrevivencia em seguro de vida (vgbl)",
        "6904 Indenização por danos morais",
        "8045 Comissoes e corretagens pagos a pj e servicos de propaganda prestados por pj (art 53 lei 7450/85)",
        "8053 Aplicacoes financeiras de renda fixa, exceto fundos de investimentos (pf)",
        "8468 Operações de day trade",
        "8673 Premios em sorteios dos jogos de bingo",
        "9385 Multas e vantagens",
    };
    return r;
}

// "1708 Remuneração..." gives "1708"; a text shorter than four characters comes back whole.
QString codigodareceita(const QString& entrada) {
    return entrada.left(4);
}

// "3208 Alugueis e royalties" gives "ALUGUEIS E ROYALTIES". The cut comes after the upper-casing,
// so the limit applies to the final text; the 5952 description is longer than 100 and ends at "-
// CSS".
QString descricaodareceita(const QString& entrada) {
    return entrada.mid(5).toUpper().left(100);
}

// Each refusal pairs its message with the name of the field concerned. The order matters: the date
// test relies on the month having been found valid.
Refusals verificarnota(const NotaRetida& n, const QDate& competencia) {
    if (n.fornecedor <= 0) return {{"É Necessário Cadastrar Beneficiários - Fornecedores (PJ)", "rxdbgrid1"}};
    if (!n.mes.isValid() || n.mes > competencia) return {{"Informe Nf Até a Competência Atual Somente", "mesinformado"}};
    // Only an empty date stops here; one that was typed but cannot be read falls through to the
    // next test and gets its message.
    if (!n.emissao.isValid() && !n.emissaoilegivel)
        return {{"Informe a Data da Emissão da Nota Fiscal", "vvredia"}};
    // Both ends of the month are accepted: for March 2024, the 1st and the 31st pass.
    if (n.emissaoilegivel || n.emissao < primeirodiadomes(n.mes) || n.emissao > ultimodiadomes(n.mes))
        return {{"Informe a Data da Nf Dentro do Mês Selecionado (" + n.mesdigitado + ")", "vvredia"}};
    if (n.numero <= 0) return {{"Informe o Nº da Nota Fiscal", "vvrenfi"}};
    if (n.base <= Money()) return {{"Informe o Valor Base da Nota Fiscal", "vvreval"}};
    // Withholding the whole base is allowed: 100 on 100 passes, 100.01 does not.
    if (n.retido > n.base) return {{"Valor Retido Não Pode Ser Maior Que a Base de Cálculo.", "vvrevre"}};
    return {};
}

// A base still at zero is not reported, so the withheld value can be typed first: 0 and 15 give
// false, 100 and 150 give true. verificarnota refuses the zero base at the save.
bool retidomaiorquebase(Money base, Money retido) {
    return base > Money() && retido > base;
}

// Code and description are both cut from n.entrada, so the stored pair always comes from the same
// entry.
void gravarnota(Connection& c, const NotaRetida& n, int empresa, const QString& raizcnpj) {
    Dataset q(c);
    q.setSql(sqlretencao::gravar());
    q.setParam("emp", empresa);
    q.setParam("mac", n.mes);
    q.setParam("cod", n.fornecedor);
    q.setParam("nfi", n.numero);
    q.setParam("dia", n.emissao);
    q.setParam("val", n.base);
    q.setParam("out", n.outros);
    q.setParam("vre", n.retido);
    q.setParam("cgc", n.pjucgc);
    q.setParam("cre", codigodareceita(n.entrada));
    q.setParam("nre", descricaodareceita(n.entrada));
    q.setParam("cg1", raizcnpj);
    q.exec();
}

// The month is compared for equality, so pass the date as stored in vremac. The code is the bare
// one, not the full list entry.
void excluirnota(Connection& c, int empresa, const QDate& mes, int fornecedor, int numero, const QString& codigo) {
    Dataset q(c);
    q.setSql(sqlretencao::excluir());
    q.setParam("emp", empresa);
    q.setParam("mac", mes);
    q.setParam("cod", fornecedor);
    q.setParam("nfi", numero);
    q.setParam("cre", codigo);
    q.exec();
}

// Closing and clearing first lets the same dataset be opened again, for instance after a change of
// company.
void abrirfornecedores(Dataset& q, int empresa) {
    q.close();
    q.clearParams();
    q.setSql(sqlretencao::fornecedores());
    q.setParam("emp", empresa);
    q.open();
}

// Runs again on the same dataset for each supplier selected, hence the same reset.
void abrirnotas(Dataset& q, int empresa, const QDate& mes, int fornecedor) {
    q.close();
    q.clearParams();
    q.setSql(sqlretencao::notas());
    q.setParam("emp", empresa);
    q.setParam("mac", mes);
    q.setParam("cod", fornecedor);
    q.open();
}
