/*
 * Checks and corrects the values of the first tab, then writes them to fun, or to dme in
 * month-snapshot mode. verificardadosbasicos changes the typed values in place and reports whether
 * to go on, and its desfazerdesligamento flag is the counterpart of the desfazer argument of
 * gravardadosbasicos. The SQL, the bound parameters and the field list are all built from
 * colunasdadosbasicos, while valordacoluna turns each typed or loaded value into the one that is
 * bound. The checks must run first, because the write binds the values as it finds them.
 */
#include "registries/workers/worker_save.h"

#include "frame/app/shared_routines.h"
#include "frame/core/current_values.h"
#include "frame/data/dataset.h"
#include "frame/fields/registration_checks.h"
#include "frame/routines/state_codes.h"
#include "frame/routines/text_routines.h"
#include "frame/services/messages.h"
#include "registries/workers/worker_fields.h"
#include "registries/workers/worker_registration.h"
#include "registries/workers/worker_tabs.h"

#include <QMap>

#include <cmath>

namespace {

// Bound in place of an empty date by valordacoluna, so those columns receive a date and not null.
// The funcad column does not use it: without a loaded date it takes the month being worked on.
const QDate datavazia(1899, 12, 30);

// Shows the message at once and records the field for the focus. The constant false lets
// verificarsemperguntas return the call directly, while verificardadosbasicos ignores it and
// returns the filled result.
bool recusar(VerificacaoDaFicha& v, const QString& texto, const QString& campo) {
    mensagem(atual().titulosistema, texto);
    v.proximo = false;
    v.campo = campo;
    return false;
}

// A question answered No: the checks stop, the focus on the field.
VerificacaoDaFicha parar(VerificacaoDaFicha v, const QString& campo) {
    // The result came in by value, so the change is made to a copy and callers must return what
    // comes back. Unlike recusar, it shows no message of its own.
    v.proximo = false;
    v.campo = campo;
    return v;
}

// Emptiness of documents and of the two required dates is tested on this cleaned text and not on
// the raw one. The same cleaned form of the CPF or NIS is what the search for earlier jobs
// compares with the table.
QString semnumero(const QString& texto) {
    return limpardocumento(texto).trimmed();
}

// An empty document passes, so CPF and NIS stay optional on this tab and only a filled one must
// satisfy its validator.
bool documentovalido(const QString& texto, bool (*valida)(const QString&)) {
    const QString n = semnumero(texto);
    return n.isEmpty() || valida(n);
}

// The values of the checks that run while nothing has failed; false stops them.
bool verificarsemperguntas(Connection& connection, const FichaDoTrabalhador& ficha, RecordValues& v,
                           VerificacaoDaFicha& r) {
    // The first check that fails ends the function, so the order of these lines decides which
    // field takes the focus when several are wrong.
    if (v.text("funnom").isEmpty()) return recusar(r, "Nome do Trabalhador é Obrigatório", "funnom");
    if (semnumero(v.raw("funadm")).isEmpty())
        return recusar(r, "Data de Admissão do Trabalhador é Obrigatória", "funadm");
    if (!documentovalido(v.raw("funcpf"), validarcpf)) return recusar(r, "Nº de Cpf Incorreto", "funcpf");
    if (!documentovalido(v.raw("funpis"), validarpis)) return recusar(r, "Nº de Nis Incorreto", "funpis");
    // Skipped when the user left with Esc or the Up arrow, in snapshot mode and when the field is
    // empty.
    if (!v.text("funmat").isEmpty() && !ficha.teclaescape && !ficha.mensal) {
        const TesteDaMatricula t = testarmatricula(connection, ficha.empregador, ficha.empresa,
                                                   ficha.funcionario, v.text("funmat"));
        // The padded number goes back to the form's values before the duplicate test, so a refused
        // "7" is already "000007" when the focus returns to the field.
        v.set("funmat", t.matricula);
        if (!t.recusa.message.isEmpty()) mensagem(atual().titulosistema, t.recusa.message);
        if (t.duplicada) return recusar(r, "Matricula Cadastrada Para " + t.nome, "funmat");
    }
    if (v.text("lotacao").isEmpty())
        return recusar(r, "Lotacao Tributaria do Trabalhador é Obrigatória", "lotacao");
    if (v.text("cateso").isEmpty()) return recusar(r, "Categoria do Trabalhador é Obrigatória", "cateso");
    // This check and the next three read an integer code and take anything below 1 as nothing
    // chosen, while the focus goes to a companion field, such as nturno for funtur.
    if (v.integer("funcar") < 1) return recusar(r, "Cbo do Cargo do Trabalhador é Obrigatório", "funcbo");
    if (v.integer("funtur") < 1)
        return recusar(r, "Turno de Trabalho do Trabalhador é Obrigatório", "nturno");
    if (v.integer("funpcc") < 1) return recusar(r, "Centro de Custos do Trabalhador é Obrigatório", "centro");
    if (v.integer("funsin") < 1)
        return recusar(r, "Sindicato de Classe do Trabalhador é Obrigatório", "sindic");
    if (semnumero(v.raw("funnct")).isEmpty())
        return recusar(r, "Data de Nascimentodo Trabalhador é Obrigatória", "funnct");
    return true;
}

// Level, table and both names are cleared together, so no name is left without its code. The
// salary in funsal is not touched.
void limpartabela(RecordValues& v) {
    v.set("funniv", "0");
    v.set("nnivel", "");
    v.set("funtab", "0");
    v.set("nfaixa", "");
}

// The value of a first-tab column as the statements bind it.
QVariant valordacoluna(const FichaDoTrabalhador& ficha, const RecordValues& v, const QString& coluna) {
    // The derived columns must be answered before the field lookup below, because their value is
    // not simply the typed text of a field with the same name.
    if (coluna == "funufc") return indiceufouvazio(v.text("funufc"));
    // The form holds the negated option: fundefnao set gives fundef 0, and not set gives 1.
    if (coluna == "fundef") return v.integer("fundefnao") != 0 ? 0 : 1;
    if (coluna == "funtfu") return ficha.tipotrabalhador;
    if (coluna == "funcat") return categoriadasefip(v.text("cateso"), ficha.funcat);
    if (coluna == "funcad") return ficha.funcad.isValid() ? ficha.funcad : ficha.competencia;
    const RecordField* f = campodotrabalhador(camposdadosbasicos(), coluna);
    // A column absent from the tab's fields yields an invalid QVariant without any error, so a
    // misspelt name in colunasdadosbasicos would not be caught here.
    if (!f) return QVariant();
    switch (f->kind) {
    case FieldKind::Amount:
        return QVariant::fromValue(v.amount(coluna));
    case FieldKind::Integer:
    case FieldKind::List:
    case FieldKind::Check:
        return v.integer(coluna);
    case FieldKind::Date: {
        // On this tab an empty date is the empty date.
        const QDate d = v.date(coluna);
        return d.isValid() ? d : datavazia;
    }
    default:
        return v.text(coluna);
    }
}

} // namespace

bool testartabela(Connection& connection, int empresa, RecordValues& v) {
    const bool comnome = !v.text("nfaixa").isEmpty();
    // Must come before the next test, which also matches this case and would wipe the typed name.
    // With a name but level 0 and table 0 the user is asked to choose; with level 3 and table 0
    // the incomplete choice is cleared and the result is false.
    if (comnome && v.integer("funniv") <= 0 && v.integer("funtab") <= 0) return true;
    if (!comnome || v.integer("funniv") <= 0 || v.integer("funtab") <= 0) {
        limpartabela(v);
        return false;
    }
    Dataset q(connection);
    q.setSql(sqltrabalhador::nivel());
    q.setParam("emp", empresa);
    q.setParam("cod", v.integer("funniv"));
    q.setParam("tab", v.integer("funtab"));
    q.open();
    if (q.isEmpty()) return true;
    // Values come from the first row, the one with the greatest nivmac, because nivel() sorts in
    // descending order. The salary of that row replaces whatever was typed in funsal.
    v.set("nnivel", q.field("nivdes").asString());
    v.set("nfaixa", q.field("tabdes").asString());
    v.setAmount("funsal", q.field("tabsal").asMoney(), ",0.00");
    return false;
}

bool verificardesligamento(const FichaDoTrabalhador& ficha) {
    if (ficha.mensal) return true;
    // Going on without a question does not by itself undo anything: verificardadosbasicos tests
    // the condition again before it sets the flag.
    if (ficha.funcon != 83) return true;
    return confirmarpadraonao(atual().titulosistema,
                              "Funcionário em Desligamento, A Rescisão Será Descalculada\r\r"
                              "CONFIRMA PROSSEGUIR COM A ATUALIZAÇÃO NO CADASTRO?");
}

// The code is trimmed before the lookup, so " 103 " gives 7, while a code outside the map, such as
// "901", gives back the second argument. That parameter hides the function atual() inside this
// body.
int categoriadasefip(const QString& cateso, int atual) {
    static const QMap<QString, int> categorias{{"101", 1}, {"102", 1}, {"103", 7}, {"104", 6}, {"105", 4},
                                               {"106", 1}, {"107", 1}, {"108", 1}, {"111", 1}, {"201", 2}, {"202", 2},
                                               {"701", 13}, {"711", 15}, {"712", 15}, {"721", 5},
                                               {"722", 11}, {"723", 11}};
    return categorias.value(cateso.trimmed(), atual);
}

int mesesentre(const QDate& de, const QDate& ate) {
    if (!de.isValid() || !ate.isValid()) return 0;
    // The sign is dropped, so the order of the dates does not matter, and the fraction is cut: 31
    // days give 1.02, hence 1, while 30 days give 0.99, hence 0. An invalid date gives 0 above,
    // which the age check reads as under 14 years.
    return int(std::floor(std::abs(double(de.daysTo(ate))) / 30.4375));
}

VerificacaoDaFicha verificardadosbasicos(Connection& connection, const FichaDoTrabalhador& ficha,
                                         RecordValues& v) {
    VerificacaoDaFicha r;
    // The refusal, with its message already shown, is in the result by now. The questions below
    // are asked only once these checks have passed.
    if (!verificarsemperguntas(connection, ficha, v, r)) return r;

    if (v.amount("funper") > Money() && v.amount("funpin") > Money() &&
        !confirmarpadraonao(atual().titulosistema,
                            "Foi Informado \"Periculosidade\" e \"Insalubridade\" Simultaneamente\r\r"
                            "A Legislação Determina Pagamento Único Por Escolha do Trabalhador\r"
                            "Confirma Prosseguir Com o Duplo Benefício"))
        return parar(r, "funper");

    // The key test must stay on the left: testartabela also changes the values, clearing an
    // incomplete choice or refreshing names and salary, and after Esc none of that may happen.
    if (!ficha.teclaescape && testartabela(connection, ficha.empresa, v)) {
        recusar(r, "Selecione o Nivel e a Faixa Clicando Nos 3 Pontinhos", "nfaixa");
        return r;
    }
    // Directors are paid without salary tables.
    if (ficha.tipotrabalhador == 1 && (!v.text("nfaixa").isEmpty() || v.integer("funtab") > 0))
        limpartabela(v);
    // The fortnightly advance is either a percentage or an amount; with both above zero nothing
    // shows which one applies, so the save is refused.
    if (v.amount("funpaq") > Money() && v.amount("funvaq") > Money()) {
        recusar(r, "Informe Somente o Percentual ou Somente o Valor Para Adiantamento Quinzenal", "funpaq");
        return r;
    }
    // Matters only when Esc skipped testartabela, which otherwise leaves both codes above zero or
    // both cleared. It keeps a table from being stored without its level.
    if (v.integer("funniv") == 0) v.set("funtab", "0");
    const QString cpf = semnumero(v.raw("funcpf"));
    // The account is looked up only when CPF, bank and account number are all present; the branch
    // is passed on even if empty.
    if (!cpf.isEmpty() && v.integer("funbco") > 0 && !v.text("funcco").isEmpty() &&
        contaduplicada(cpf, v.integer("funbco"), v.text("funcag"), v.text("funcco")))
        return parar(r, "funcco");
    // A second trial period without a first moves into first place: 0 and 45 become 45 and 0.
    if (v.integer("funex1") == 0 && v.integer("funex2") > 0) {
        v.set("funex1", v.text("funex2"));
        v.set("funex2", "0");
    }
    if (!ficha.mensal) {
        const int meses = mesesentre(v.date("funnct"), v.date("funadm"));
        // The limits are in months: 216 is 18 years and 168 is 14 years. An age of 200 months gets
        // the question about 18 years, one of 150 months the question about 14.
        if (meses < 216) {
            const QString pergunta = meses >= 168
                                         ? "Atenção - A Idade É Inferior a 18 Anos, Prosseguir?"
                                         : "A Idade Informada é Inferior a 14 Anos, Confirma Prosseguir?";
            if (!confirmar(atual().titulosistema, pergunta)) return parar(r, "funnct");
        }
        const QString nis = semnumero(v.raw("funpis"));
        if (v.integer("funex1") + v.integer("funex2") > 0 && (!nis.isEmpty() || !cpf.isEmpty())) {
            Dataset q(connection);
            // The flag picks the column to compare, funpis or funcpf, and must follow the same
            // test as the value bound to piscpf below. The NIS comes first, and the CPF serves
            // only when there is no NIS.
            q.setSql(sqltrabalhador::empregoanterior(!nis.isEmpty()));
            q.setParam("emp", ficha.empregador);
            q.setParam("cod", ficha.empresa);
            q.setParam("piscpf", nis.isEmpty() ? cpf : nis);
            q.open();
            // Information only: the result is left as it is and the checks go on. When several
            // earlier jobs match, the message names the function of the first row returned.
            if (!q.isEmpty())
                mensagem(atual().titulosistema,
                         centralizar("ATENÇÃO", 100) + "\r\r" +
                             "O Funcionário Já Trabalhou em Período Anterior na Empresa Exercendo a Função de " +
                             q.field("funcao").asString() + "\r\r" +
                             "Observe Cuidadosamente a Exigência de Contrato de Experiência Para Função Já "
                             "Exercida Anteriormente");
        }
    }
    const QDate admissao = v.date("funadm");
    // Asked only for a new worker. An admission date that cannot be read skips the question
    // instead of being compared.
    if (ficha.selecionado == 0 && admissao.isValid() && admissao < ficha.competencia &&
        !confirmar(atual().titulosistema,
                   "Atenção - A Admissão Em Data Anterior ao Mês e Ano em Cálculo \r\r"
                   "Vai Alterar o Arquivo do Caged do Mês da Admissão. Confirma Efetuar o Cadastro?"))
        return parar(r, "funadm");
    // The typed date is compared with the loaded one, so a transferred worker can still be saved
    // as long as the admission date is unchanged.
    if (ficha.selecionado > 0 && admissao != ficha.funadm && ficha.funftr > 0) {
        recusar(r, "Funcionário Transferido - Não É Possível Alterar a Data de Admissão", "funadm");
        return r;
    }
    if (!ficha.mensal && ficha.selecionado > 0) {
        if (!verificardesligamento(ficha)) return parar(r, "funnom");
        // Set only after the user has agreed to go on, and true only for condition 83. In snapshot
        // mode it stays false, so no termination is undone from there.
        r.desfazerdesligamento = ficha.funcon == 83;
    }
    const QString categoria = v.text("cateso");
    // Both switches follow the category whatever they held before: 721 turns on funfgd, 106 turns
    // on funtte, and any other category turns both off.
    v.set("funfgd", categoria == "721" ? "1" : "0");
    v.set("funtte", categoria == "106" ? "1" : "0");
    v.set("funnom", limpartexto(v.text("funnom")).trimmed());
    return r;
}

// One list serves both fun and dme, so a column added here must exist in both tables and be known
// to valordacoluna. The key columns and funtat stay out, because each statement adds them itself.
const QStringList& colunasdadosbasicos() {
    static const QStringList c{
        "funnom", "funadm", "funnct", "funpag", "funpis", "funcpf", "funmat", "funciv", "funesc", "funcor",
        "funalv", "functp", "funser", "funufc", "fundms", "cateso", "funniv", "funtab", "nnivel", "nfaixa",
        "funsal", "funpcc", "functa", "centro", "tomtip", "funcbo", "funcar", "funcao", "funtur", "nturno",
        "funsin", "sindic", "funame", "funvam", "funaod", "funvao", "funsvg", "funvsv", "funpva", "funvat",
        "funqvt", "funper", "funpin", "funmob", "funnot", "funbno", "funnps", "funrel", "funcrt", "funcpo",
        "funadt", "funpaq", "funvaq", "funapq", "funalm", "funceb", "funcam", "funrcr", "funcbc", "funcmc",
        "funex1", "funex2", "funcsi", "funanu", "funbie", "funtri", "funqui", "funipq", "funccc", "funbco",
        "nbanco", "funcag", "nagenc", "funnbc", "funcco", "funcef", "funhat", "fundec", "funfgd", "funsic",
        "funhco", "infocota", "funsex", "funval", "funtfu", "funcat", "fundef", "fundeff", "fundefv", "fundefa",
        "fundefm", "fundefi", "fundefr", "nmsoc", "funcad", "lotacao", "aprgravida", "trabparcial",
        "teletrabalho", "trabintermit", "nrrecinfprelim"};
    return c;
}

namespace sqltrabalhador {
namespace {
// Gives ":funnom, :funadm, ..." in the order of the column list. SQL pairs columns and values by
// position, so both sides must come from the same list.
QString parametros() {
    QStringList p;
    for (const QString& c : colunasdadosbasicos())
        p << ":" + c;
    return p.join(", ");
}
} // namespace

// Both tables get the alias f, which lets the column list and the joins serve the two modes. The
// dme key columns are renamed to funemp, funcod and funmac, so the reader finds the same names
// either way. The joins are left joins, so a code without a match leaves its name null and does
// not lose the worker.
QString ficha(bool mensal) {
    QStringList colunas;
    for (int pagina = 0; pagina < 5; ++pagina)
        for (const RecordField& f : camposdapagina(pagina))
            if (f.stored) colunas << "f." + f.column;
    colunas << "f.fundef" << "f.funcon" << "f.funftr" << "f.funtfu" << "f.funcad" << "f.resant"
            << "f.funpen" << "f.funbpe" << "f.funape" << "f.funpdc" << "f.funpfc" << "f.tipoato"
            << "f.funtte" << "f.enviado" << "f.funcat";
    return QString(mensal ? "select f.empreg, dmeemp as funemp, dmecod as funcod, dmemac as funmac, "
                          : "select f.empreg, funemp, funcod, funmac, ") +
           colunas.join(", ") + ", " +
           "a.nome as paisnacionalidade, b.nome as paisnascimento, c.nome as paisresidencia, g.descricao as "
           "descricaocateg, d.nome as paisemissor, l.descricao as nomelogr, cp.dsccarreira as cpubnom, "
           "h.descricao as descricaocategds, i.descricao as descricaocategced, t.nmrazao as nomelotacao, "
           "m.descricao as descricaoato " +
           (mensal ? "from dme f " : "from fun f ") +
           "left join paises a on (a.codeso=f.esopnac) "
           "left join paises b on (b.codeso=f.esopnct) "
           "left join paises c on (c.codeso=f.esopres) "
           "left join paises d on (d.codeso=f.funppa) "
           "left join categ g on (g.codigo=f.cateso) "
           "left join categ h on (h.codigo=f.categorigds) "
           "left join categ i on (i.codigo=f.categorigced) "
           "left join lograd l on (l.resumo=f.tipolog) "
           "left join cpub cp on (cp.empreg=:emp and cp.codcarreira=f.funcpub) "
           "left join elot t on (t.empreg=:emp and t.codlotacao=f.lotacao) "
           "left join atos j on (j.empreg=:emp and j.sequencia=f.funato) "
           "left join tipoatos m on (m.codigo=f.tipoato) " +
           (mensal ? "where f.empreg=:emp and dmeemp=:cod and dmecod=:fun and dmemac=:mac and f.ativo=1 "
                   : "where f.empreg=:emp and funemp=:cod and funcod=:fun and f.ativo=1 ");
}

QString gravardadosbasicos() {
    // A code of 0 takes the next generator number, which matches no row and so inserts; a code
    // such as 57 is kept and updates that worker's row if it exists. The code is returned because
    // a new one is not known to the caller. Generator numbers are not given back on rollback, so
    // gaps can appear.
    return "update or insert into fun (funcod, empreg, funemp, funmac, " + colunasdadosbasicos().join(", ") +
           ", funtat) "
           "values ( case when :funcod=0 then gen_id (GEN_ULTIMOFUN_ID, 1) else :funcod end, :empreg, "
           ":funemp, :funmac, " +
           parametros() +
           ", :funtat) "
           "matching (empreg, funemp, funcod) returning (funcod) ";
}

QString gravarinstantaneo() {
    // The month is part of the matching key, so saving one month leaves the worker's other
    // snapshots as they are. No code is generated here: the worker must already have one.
    return "update or insert into dme (empreg, dmeemp, dmecod, dmemac, " + colunasdadosbasicos().join(", ") +
           ", funtat) "
           "values (:empreg, :dmeemp, :dmecod, :dmemac, " +
           parametros() +
           ", :funtat) "
           "matching (empreg, dmeemp, dmecod, dmemac) ";
}

QString tabeladme() {
    // The procedure takes its arguments by position, so the order of the placeholders is what
    // counts. Their names differ from most column names, which is why gravardadosbasicos keeps a
    // list of pairs to bind them.
    return "execute procedure sp_tabeladme (:emp_cod, :fun_cod, :meseano, :fun_nom, :sin_cod, :fun_sal, "
           ":fun_pag, :fun_tfu, :fun_tur, :fun_cbo, :fun_pcc, :fun_niv, :fun_tab, :fun_com, :fun_cta, "
           ":fun_pin, :fun_mob, :fun_car, :fun_per, :fun_pen, :fun_vat, :fun_pva, :fun_anu, :fun_bie, "
           ":fun_tri, :fun_qui, :fun_ipq, :fun_dms, :fun_adt, :fun_paq, :fun_vaq, :fun_not, :fun_bno, "
           ":fun_hat, :fun_rcr, :fun_cbc, :fun_cmc, :fun_ceb, :fun_cam, :fun_alm, :fun_svg, :fun_vsv, "
           ":fun_ame, :fun_vam, :fun_bpe, :fun_ape, :fun_fgd, :tom_tip, :cen_tro, :fun_cao, :nni_vel, "
           ":nfa_ixa, :fun_pdc, :fun_pfc, :fun_vco, :fun_con, :funccc, :funbco, :nbanco, :funcag, "
           ":nagenc, :funnbc, :funcco, :funcef) ";
}

QString empregoanterior(bool pornis) {
    // Only rows with condition 99 count, so a current record of the same person under another
    // condition is not reported as earlier work.
    return QString("select funcod, funnom, funcao from fun where empreg=:emp and funemp=:cod ") +
           (pornis ? "and funpis=:piscpf and funcon=99 " : "and funcpf=:piscpf and funcon=99 ");
}

QString nivel() {
    // Several rows can share a level and table with different nivmac values; the descending order
    // puts the latest first, and testartabela reads only that one.
    return "select * from niv where nivemp=:emp and nivcod=:cod and tabcod=:tab order by nivmac desc ";
}
} // namespace sqltrabalhador

const RecordFields& camposgravadosdadosbasicos() {
    static const RecordFields campos = [] {
        RecordFields r;
        for (const QString& c : colunasdadosbasicos()) {
            // These columns hold derived codes, so they are declared as integers here and not
            // taken from the tab's own fields.
            if (c == "funufc" || c == "fundef" || c == "funtfu" || c == "funcat")
                r << integerField(c, "", 2);
            else if (c == "funcad")
                r << dateField(c, "");
            else if (const RecordField* f = campodotrabalhador(camposdadosbasicos(), c))
                r << *f;
        }
        return r;
    }();
    return campos;
}

namespace {
// The typed values of the first tab as the save's fields hold them (see camposgravadosdadosbasicos).
RecordValues valoresgravados(const FichaDoTrabalhador& ficha, const RecordValues& v) {
    // Works on a copy in which the derived columns are replaced by the values that will be bound.
    // The comparison with the loaded row then sees the final fundef or funcat, and not a typed
    // value that does not exist.
    RecordValues g = v;
    for (const QString& c : QStringList{"funufc", "fundef", "funtfu", "funcat"})
        g.set(c, valordacoluna(ficha, v, c).toString());
    g.set("funcad", valordacoluna(ficha, v, "funcad").toDate().toString("dd/MM/yyyy"));
    return g;
}
} // namespace

int gravardadosbasicos(Connection& connection, const FichaDoTrabalhador& ficha, const RecordValues& v,
                       bool desfazer) {
    // Taken from the condition as loaded: 82 gives 0, while 83 and 99 give 2.
    const int funtat = ficha.funcon > 82 ? 2 : 0;
    // Shared by every write of the row, so an insert and an update of changed columns bind the
    // same values. funtat is not in the column list and is bound apart.
    auto colunas = [&](Dataset& q) {
        for (const QString& c : colunasdadosbasicos())
            q.setParam(c, valordacoluna(ficha, v, c));
        q.setParam("funtat", funtat);
    };
    // Only a worker with a code and a loaded row can be compared with what was read; the rest goes
    // through the update or insert statements.
    const bool lido = ficha.funcionario > 0 && !ficha.lido.isEmpty();
    if (!ficha.mensal) {
        if (lido) {
            updateRecord(connection, "fun", camposgravadosdadosbasicos(),
                         "empreg=:empreg and funemp=:funemp and funcod=:funcod", ficha.lido,
                         valoresgravados(ficha, v),
                         [&](Dataset& q) {
                             colunas(q);
                             q.setParam("empreg", ficha.empregador);
                             q.setParam("funemp", ficha.empresa);
                             q.setParam("funcod", ficha.funcionario);
                         },
                         {"funtat=:funtat"});
            if (desfazer)
                desfazerdesligamento(ficha.empresa, ficha.funcionario, ficha.resant, ficha.competencia);
            return ficha.funcionario;
        }
        if (desfazer && ficha.funcionario > 0)
            desfazerdesligamento(ficha.empresa, ficha.funcionario, ficha.resant, ficha.competencia);
        Dataset q(connection);
        q.setSql(sqltrabalhador::gravardadosbasicos());
        colunas(q);
        q.setParam("funcod", ficha.funcionario);
        q.setParam("empreg", ficha.empregador);
        q.setParam("funemp", ficha.empresa);
        // An existing worker keeps the loaded funmac; a new one, or one without a valid date,
        // takes the month being worked on.
        q.setParam("funmac", ficha.funcionario > 0 && ficha.funmac.isValid() ? ficha.funmac : ficha.competencia);
        q.exec();
        // For a new worker this is the generated number, otherwise the same code that was sent.
        return int(q.field("funcod").asInteger());
    }

    // The snapshot key, bound the same way for the update and for the insert. Unlike the key of
    // fun it includes the month.
    auto chave = [&](Dataset& q) {
        q.setParam("empreg", ficha.empregador);
        q.setParam("dmeemp", ficha.empresa);
        q.setParam("dmecod", ficha.funcionario);
        q.setParam("dmemac", ficha.competencia);
    };
    if (lido) {
        updateRecord(connection, "dme", camposgravadosdadosbasicos(),
                     "empreg=:empreg and dmeemp=:dmeemp and dmecod=:dmecod and dmemac=:dmemac", ficha.lido,
                     valoresgravados(ficha, v),
                     [&](Dataset& q) {
                         colunas(q);
                         chave(q);
                     },
                     {"funtat=:funtat"});
    } else {
        Dataset q(connection);
        q.setSql(sqltrabalhador::gravarinstantaneo());
        colunas(q);
        chave(q);
        q.exec();
    }

    // Runs after either way of writing the snapshot, and only in this mode, since the branch for
    // fun has already returned.
    Dataset p(connection);
    p.setSql(sqltrabalhador::tabeladme());
    auto valor = [&](const QString& c) { return valordacoluna(ficha, v, c); };
    p.setParam("emp_cod", ficha.empresa);
    p.setParam("fun_cod", ficha.funcionario);
    p.setParam("meseano", ficha.competencia);
    // These 51 pairs, the three key values above and the ten values bound below make up the 64
    // arguments. A new placeholder in tabeladme needs a binding in one of these places.
    const QList<QPair<QString, QString>> pares{
        {"fun_nom", "funnom"}, {"fun_cbo", "funcbo"}, {"fun_cta", "functa"}, {"cen_tro", "centro"},
        {"fun_cao", "funcao"}, {"nni_vel", "nnivel"}, {"nfa_ixa", "nfaixa"}, {"sin_cod", "funsin"},
        {"fun_tur", "funtur"}, {"fun_pcc", "funpcc"}, {"fun_niv", "funniv"}, {"fun_tab", "funtab"},
        {"fun_car", "funcar"}, {"tom_tip", "tomtip"}, {"funbco", "funbco"}, {"fun_sal", "funsal"},
        {"fun_pin", "funpin"}, {"fun_per", "funper"}, {"fun_pva", "funpva"}, {"fun_paq", "funpaq"},
        {"fun_vaq", "funvaq"}, {"fun_vsv", "funvsv"}, {"fun_vam", "funvam"}, {"fun_pag", "funpag"},
        {"fun_mob", "funmob"}, {"fun_vat", "funvat"}, {"fun_anu", "funanu"}, {"fun_bie", "funbie"},
        {"fun_tri", "funtri"}, {"fun_qui", "funqui"}, {"fun_dms", "fundms"}, {"fun_adt", "funadt"},
        {"fun_not", "funnot"}, {"fun_bno", "funbno"}, {"fun_hat", "funhat"}, {"fun_rcr", "funrcr"},
        {"fun_cbc", "funcbc"}, {"fun_cmc", "funcmc"}, {"fun_ceb", "funceb"}, {"fun_cam", "funcam"},
        {"fun_alm", "funalm"}, {"fun_svg", "funsvg"}, {"fun_ame", "funame"}, {"fun_fgd", "funfgd"},
        {"funccc", "funccc"}, {"nbanco", "nbanco"}, {"funcag", "funcag"}, {"nagenc", "nagenc"},
        {"funnbc", "funnbc"}, {"funcco", "funcco"}, {"funcef", "funcef"}};
    for (const auto& [parametro, coluna] : pares)
        p.setParam(parametro, valor(coluna));
    // Most of the remaining values come from the loaded record and not from the typed ones, so the
    // procedure receives them as they were read.
    p.setParam("fun_com", ficha.funcom);
    p.setParam("fun_vco", ficha.funvco);
    p.setParam("fun_tfu", ficha.tipotrabalhador);
    const QDate inicio = v.date("funipq");
    // Without a valid funipq the admission date is sent. It is bound apart from the pairs because
    // valordacoluna has no such fallback.
    p.setParam("fun_ipq", inicio.isValid() ? inicio : v.date("funadm"));
    p.setParam("fun_pen", ficha.funpen);
    p.setParam("fun_bpe", ficha.funbpe);
    p.setParam("fun_ape", ficha.funape);
    p.setParam("fun_pdc", ficha.funpdc);
    p.setParam("fun_pfc", ficha.funpfc);
    p.setParam("fun_con", ficha.funcon);
    p.exec();
    return ficha.funcionario;
}
