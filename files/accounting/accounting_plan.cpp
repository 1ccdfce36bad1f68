/*
 * Reads the accounting chart's settings and applies them when the user leaves an account, history
 * or centre field. The loaders fill ValoresAtuais with plan codes, masks and level counts, and the
 * three "sair" functions depend on those values, so loading comes first. Each of these cleans or
 * looks up what was typed and returns a result struct instead of showing messages itself. Pickers
 * come in as callbacks, which keeps this code free of forms.
 */
#include "files/accounting/accounting_plan.h"

#include "frame/core/current_values.h"
#include "frame/data/dataset.h"
#include "frame/routines/text_routines.h"
#include "registries/auxiliary/costcentres/cost_centres.h"

// Only blanks and points go; other characters, such as a hyphen, stay in the code.
QString codigosemmascara(const QString& texto) {
    QString t = texto.trimmed();
    t.remove(u' ');
    t.remove(u'.');
    return t;
}

QString codigocommascara(const QString& texto, const QString& mascara) {
    const QString digitos = codigosemmascara(texto);
    if (digitos.isEmpty()) return {};
    QString r;
    int i = 0;
    for (const QChar m : mascara) {
        if (i >= digitos.size()) break;
        if (m == u'.')
            r += u'.';
        else
            r += digitos[i++];
    }
    r += digitos.mid(i);
    while (r.endsWith(u'.'))
        r.chop(1);
    while (r.contains(".."))
        r.replace("..", ".");
    return r;
}

bool carregarplanocontabil(Connection& conexao, int empresa, ValoresAtuais& v) {
    Dataset e(conexao);
    e.setSql("select empcod, empflc, emphis from emp where empcod=:emp ");
    e.setParam("emp", empresa);
    e.open();
    if (!e.isEmpty()) {
        // These two values come from the establishment's own row and are set whether or not chart
        // settings are found below.
        v.ordemcentrovinculado = int(e.field("empflc").asInteger());
        // Without its own histories the establishment uses owner 0, and textodohistorico then
        // searches under hisemp 0.
        v.empresahistorico = e.field("emphis").asInteger() != 0 ? empresa : 0;
    }
    Dataset m(conexao);
    m.setSql("select max (mscano) as ultimo from mscctb where mscemp=:emp ");
    m.setParam("emp", empresa);
    m.open();
    // An aggregate without "group by" returns one row even when nothing matches, so the test is
    // for null and not for an empty dataset.
    if (m.field("ultimo").isNull()) return false;
    carregarplanodoano(conexao, empresa, int(m.field("ultimo").asInteger()), v);
    return true;
}

void carregarplanodoano(Connection& conexao, int empresa, int ano, ValoresAtuais& v) {
    Dataset q(conexao);
    q.setSql("select * from mscctb where mscemp=:emp and mscano=:ano ");
    q.setParam("emp", empresa);
    q.setParam("ano", ano);
    q.open();
    // A year without settings clears the plan codes and masks, so values of a year loaded earlier
    // cannot linger.
    v.codigoplanocontas = q.isEmpty() ? 0 : int(q.field("msccod").asInteger());
    v.codigoplanocentros = q.isEmpty() ? 0 : int(q.field("mscccc").asInteger());
    v.mascaraconta = q.isEmpty() ? QString() : q.field("mscpco").asString().trimmed();
    v.mascaracentrocontabil = q.isEmpty() ? QString() : q.field("mscpcc").asString().trimmed();
    v.niveisconta = niveisdamascara(v.mascaraconta);
    v.niveiscentrocontabil = niveisdamascara(v.mascaracentrocontabil);
}

int niveldaconta(Connection& conexao, int plano, const QString& conta) {
    Dataset q(conexao);
    q.setSql("select pconiv from pco where pcoemp=:emp and pcocta=:cod ");
    q.setParam("emp", plano);
    q.setParam("cod", conta);
    q.open();
    return q.isEmpty() ? 0 : int(q.field("pconiv").asInteger());
}

bool contacomcentros(Connection& conexao, int planocentros, const QString& contasempontos, int nivel) {
    Dataset q(conexao);
    q.setSql("select first 1 pccemp from PCCCTB where pccemp=:emp and pcocta=:cta and pccniv=:niv ");
    q.setParam("emp", planocentros);
    q.setParam("cta", contasempontos);
    q.setParam("niv", nivel);
    q.open();
    // One row is enough to answer, hence "first 1" in the statement.
    return !q.isEmpty();
}

std::optional<QString> textodohistorico(Connection& conexao, int empresahistorico, int codigo) {
    Dataset q(conexao);
    q.setSql("select * from his where hisemp=:c01 and hiscod=:c02 ");
    q.setParam("c01", empresahistorico);
    q.setParam("c02", codigo);
    q.open();
    // A missing history gives no value, which the caller can tell from a history whose text is
    // blank.
    if (q.isEmpty()) return std::nullopt;
    return q.field("hisnom").asString();
}

std::optional<int> niveldocentro(Connection& conexao, int planocentros, const QString& contasempontos,
                                 const QString& centro) {
    Dataset q(conexao);
    q.setSql("select pccniv from pccctb where pccemp=:emp and pcocta=:pco and pcccta=:cod ");
    q.setParam("emp", planocentros);
    q.setParam("pco", contasempontos);
    q.setParam("cod", centro);
    q.open();
    if (q.isEmpty()) return std::nullopt;
    return int(q.field("pccniv").asInteger());
}

SaidaDaConta sairdaconta(Connection& conexao, const ValoresAtuais& v, const QString& texto,
                         const PesquisaDeConta& pesquisar) {
    SaidaDaConta r;
    r.conta = codigocommascara(texto, v.mascaraconta);
    int nivel = 0;
    if (!r.conta.isEmpty()) {
        nivel = niveldaconta(conexao, v.codigoplanocontas, r.conta);
        // The picker opens only when the chart lacks the account. One that exists at too high a
        // level goes straight to the refusal below, and so does a cancelled picker, whose level
        // stays 0.
        if (nivel == 0 && pesquisar) {
            if (const auto escolhida = pesquisar()) {
                r.conta = escolhida->first;
                nivel = escolhida->second;
            }
        }
    }
    if (r.conta.isEmpty()) return r;
    // Entries go only to the deepest level: with `niveisconta` 4, an account of level 3 is
    // refused.
    if (nivel < v.niveisconta) {
        r.recusa = "Conta Informada Não é de Lançamento";
        return r;
    }
    // The linked-centre table is searched by the account without punctuation, so the mask's points
    // are taken out first.
    r.exigecentro =
        contacomcentros(conexao, v.codigoplanocentros, retirarpontuacao(r.conta), v.niveiscentrocontabil);
    return r;
}

SaidaDoHistorico sairdohistorico(Connection& conexao, const ValoresAtuais& v, int codigo) {
    // No code is a valid answer: text and refusal both stay empty.
    if (codigo <= 0) return {};
    const auto texto = textodohistorico(conexao, v.empresahistorico, codigo);
    if (!texto) return {QString(), "Historico Não Localizado"};
    return {*texto, QString()};
}

SaidaDoCentro sairdocentro(Connection& conexao, const ValoresAtuais& v, const QString& texto, const QString& conta,
                           bool exigecentro, const PesquisaDeCentro& pesquisar) {
    SaidaDoCentro r;
    const QString vinculada = retirarpontuacao(conta);
    r.centro = codigocommascara(texto, v.mascaracentrocontabil);
    int nivel = 0;
    if (!r.centro.isEmpty()) {
        const auto n = niveldocentro(conexao, v.codigoplanocentros, vinculada, r.centro);
        // A typed centre must be linked to this very account; being in the plan of centres is not
        // enough, and no picker is offered.
        if (!n) {
            r.recusa = "Centro Informado Não é Vinculado ao Plano Informado";
            r.voltar = true;
            return r;
        }
        nivel = *n;
    } else if (exigecentro && contacomcentros(conexao, v.codigoplanocentros, vinculada, v.niveiscentrocontabil) &&
               pesquisar) {
        if (const auto escolhido = pesquisar()) {
            r.centro = escolhido->first;
            nivel = escolhido->second;
        }
    }
    // The level rule covers a typed and a picked centre alike, because both set `nivel` above.
    if (!r.centro.isEmpty() && nivel < v.niveiscentrocontabil) {
        r.recusa = "Conta Informada Não é de Lançamento";
        r.voltar = true;
    } else if (r.centro.isEmpty() && exigecentro) {
        // Reached when the picker was cancelled or not opened: the focus goes back without a
        // message.
        r.voltar = true;
    }
    return r;
}
