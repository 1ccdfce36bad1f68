/*
 * Queries, checks and writes behind the personnel acts and their kinds. The checks return the
 * first refusal found, or an empty list when the save may go on, and the caller is expected to run
 * them before writing. Each save has two paths: a row read beforehand goes through updateRecord,
 * which compares it with the stored one, and anything else goes through an update-or-insert that
 * draws a new key when it receives 0. Descriptions and numbers lose their leading blanks and are
 * put in upper case before they are stored. Deleting only changes `ativo`, so the rows remain for
 * the joins and for later reuse.
 */
#include "registries/auxiliary/acts/personnel_acts.h"

#include "frame/data/dataset.h"
#include "frame/routines/text_routines.h"

namespace {
// Removes only the space character and only at the left: "  12 a " gives "12 a ". A text made of
// spaces gives an empty one, which the checks rely on.
QString semespacosaesquerda(const QString& texto) {
    int i = 0;
    while (i < texto.size() && texto.at(i) == QLatin1Char(' '))
        ++i;
    return texto.mid(i);
}
} // namespace

QString sqltiposdeatos() {
    return "select codigo, descricao from tipoatos where ativo=1 order by codigo ";
}

// The join does not look at the kind's `ativo`, so an act keeps showing the description of a kind
// deleted later. Being a left join, it also lists an act whose kind has no row, without a
// description.
QString sqlatos() {
    return "select empreg, sequencia, datadoato, tipodoato, numerodoato, a.ativo, t.descricao from atos a "
           "left join tipoatos t on (t.codigo=a.tipodoato) "
           "where empreg=:emp and a.ativo=1 order by datadoato ";
}

QString sqlpesquisatipos() {
    return "select codigo, descricao from tipoatos";
}

Refusals verificartiporeservado(int codigo) {
    if (codigo <= kUltimoTipoReservado) return {{"Faixa de Códigos Restritos do ESocial", ""}};
    return {};
}

Refusals verificartipo(const QString& descricao) {
    if (semespacosaesquerda(descricao).isEmpty())
        return {{"Informe a Descrição do Tipo de Ato de Pessoal", "descricao"}};
    return {};
}

const RecordFields& campostipo() {
    static const RecordFields campos{textField("descricao", "Tipo do Ato", 60)};
    return campos;
}

const RecordFields& camposato() {
    static const RecordFields campos{dateField("datadoato", "Data do Ato"), integerField("tipodoato", "Tipo do Ato", 4),
                                     textField("numerodoato", "Nº do Ato", 15)};
    return campos;
}

// A change needs both a positive code and a row read before; with either missing, the
// update-or-insert below does the work.
int gravartipo(Connection& conexao, int codigo, const QString& descricao, const LoadedRecord& lido) {
    if (codigo > 0 && !lido.isEmpty()) {
        // The order matters: blanks go first so they do not use up the 60 characters, and the cut
        // comes after the upper case because that can lengthen the text ("ß" becomes "SS").
        const QString texto = semespacosaesquerda(descricao).toUpper().left(60);
        RecordValues v;
        v.set("descricao", texto);
        // Only the leading blanks go, as a new kind's.
        updateRecord(conexao, "tipoatos", campostipo(), "codigo=:codigo and ativo=1", lido, v, [&](Dataset& q) {
            q.setParam("codigo", codigo);
            q.setParam("descricao", texto);
        });
        return codigo;
    }
    Dataset q(conexao);
    // Code 0 takes a number from the generator and so inserts a row; a positive code matches its
    // own row and updates it, setting `ativo` back to 1 as well.
    q.setSql("update or insert into tipoatos (codigo, descricao, ativo) "
             "values (case when cast(:codigo as integer)=0 then gen_id (GEN_TIPOATOS_ID, 1) else :codigo end, "
             ":descricao, :ativo) matching (codigo) returning codigo");
    q.setParam("codigo", codigo);
    q.setParam("descricao", semespacosaesquerda(descricao).toUpper().left(60));
    q.setParam("ativo", 1);
    // Opened rather than executed, because `returning` yields the code as a row to be read.
    q.open();
    return int(q.field("codigo").asInteger());
}

void excluirtipo(Connection& conexao, int codigo) {
    Dataset q(conexao);
    q.setSql("update tipoatos set ativo=:ativo where codigo=:codigo ");
    q.setParam("ativo", 9);
    q.setParam("codigo", codigo);
    q.exec();
}

// The number is compared in the form gravarato stores it, so " 10/a" is found as "10/A".
Refusals verificarato(Connection& conexao, int empregador, const AtoDePessoal& ato) {
    if (limpardocumento(ato.datadigitada).trimmed().isEmpty() || !ato.data.isValid())
        return {{"Informe a Data do Ato", "datadoato"}};
    if (ato.tipo == 0) return {{"Informe o Tipo do Ato de Pessoal", "descricao"}};
    const QString numero = semespacosaesquerda(ato.numero).toUpper();
    if (numero.isEmpty()) return {{"Informe o Numero do Ato de Pessoal", "numerodoato"}};
    Dataset q(conexao);
    q.setSql("select sequencia from atos where empreg=:emp and numerodoato=:numerodoato and ativo=1 "
             "and sequencia<>:seq ");
    q.setParam("emp", empregador);
    q.setParam("numerodoato", numero);
    q.setParam("seq", ato.sequencia);
    q.open();
    if (!q.isEmpty()) return {{"Ato de Pessoal Nº " + numero.trimmed() + " Já Cadastrado, Verifique", "numerodoato"}};
    return {};
}

int gravarato(Connection& conexao, int empregador, const AtoDePessoal& ato, const LoadedRecord& lido) {
    const QString numero = semespacosaesquerda(ato.numero).toUpper();
    int sequencia = ato.sequencia;
    if (sequencia > 0 && !lido.isEmpty()) {
        RecordValues v;
        v.set("datadoato", ato.data.toString("dd/MM/yyyy"));
        v.set("tipodoato", QString::number(ato.tipo));
        v.set("numerodoato", numero);
        updateRecord(conexao, "atos", camposato(), "empreg=:empreg and sequencia=:sequencia and ativo=1", lido, v,
                     [&](Dataset& q) {
                         q.setParam("empreg", empregador);
                         q.setParam("sequencia", sequencia);
                         q.setParam("numerodoato", numero);
                     });
        return sequencia;
    }
    Dataset q(conexao);
    // Only a new act looks for its number, and here without regard to `ativo`. verificarato has
    // already refused a live act with it, so what is found is a deleted one: if that is sequence
    // 7, the statement below updates row 7 and sets it active instead of drawing a new sequence.
    if (sequencia == 0) {
        q.setSql("select sequencia from atos where empreg=:emp and numerodoato=:numerodoato ");
        q.setParam("emp", empregador);
        q.setParam("numerodoato", numero);
        q.open();
        if (!q.isEmpty()) sequencia = int(q.field("sequencia").asInteger());
    }
    // The employer is part of the match, so a sequence is updated only within its own employer.
    q.setSql("update or insert into atos (empreg, sequencia, datadoato, tipodoato, numerodoato, ativo) "
             "values (:empreg, case when cast(:sequencia as integer)=0 then gen_id (GEN_ATOS_ID, 1) else :sequencia end, "
             ":datadoato, :tipodoato, :numerodoato, :ativo) matching (empreg, sequencia) returning sequencia");
    q.setParam("empreg", empregador);
    q.setParam("sequencia", sequencia);
    q.setParam("datadoato", ato.data);
    q.setParam("tipodoato", ato.tipo);
    q.setParam("numerodoato", numero);
    q.setParam("ativo", 1);
    q.open();
    return int(q.field("sequencia").asInteger());
}

void excluirato(Connection& conexao, int empregador, int sequencia) {
    Dataset q(conexao);
    q.setSql("update atos set ativo=:ativo where empreg=:empreg and sequencia=:sequencia ");
    q.setParam("ativo", 9);
    q.setParam("empreg", empregador);
    q.setParam("sequencia", sequencia);
    q.exec();
}
