/*
 * Keeps the occupational health certificates of a worker in table aso: the option texts, the list
 * query, the check before saving, and the read, write and logical delete of one record. An
 * Atestado carries the whole record between atestadolido and gravaratestado, and its asoseq
 * decides between insert and update, 0 meaning new. Option fields are stored as positions in the
 * lists below, so the order of those lists is part of the stored data. lermedico stands apart and
 * only looks up a doctor to fill in fields.
 */
#include "health/exams/health_certificates.h"

#include "frame/data/dataset.h"
#include "frame/routines/state_codes.h"

// The position is the stored asotip, so the order must not change. sqlatestados also puts these
// texts inside SQL literals, so a text with an apostrophe would break that query.
const QStringList& tiposdeatestado() {
    static const QStringList t = {"Admissional",
                                  "Períodico Conforme Planejamento do PCMSO",
                                  "Retorno ao Trabalho",
                                  "Mudança de Função",
                                  "Monitoração Pontual Não Enquadrado nos Casos Anteriores",
                                  "Demissional"};
    return t;
}
const QStringList& resultadosdoatestado() {
    static const QStringList t = {"Apto", "Inapto"};
    return t;
}
const QStringList& finalidadesdoatestado() {
    static const QStringList t = {"Períodico", "Admissional", "Demissional"};
    return t;
}
// The position is the stored asoexp: 0 for EE, 1 for SC, 2 for SC+.
const QStringList& exposicoesdoatestado() {
    static const QStringList t = {"EE", "SC", "SC+"};
    return t;
}
const QStringList& ordensdoatestado() {
    static const QStringList t = {"REFERENCIAL", "SEQUENCIAL"};
    return t;
}
const QStringList& indicacoesdoatestado() {
    static const QStringList t = {"NORMAL", "ALTERADO", "ESTÁVEL", "AGRAVAMENTO"};
    return t;
}
const QStringList& ufsdoatestado() {
    return siglasuf();
}

QString sqlatestados() {
    QString tipos = "trim(case a.asotip ";
    // Adds one branch for each kind, the first being "when 0 then 'Admissional'". A stored asotip
    // outside 0 to 5 matches no branch and gives a null text.
    for (int i = 0; i < tiposdeatestado().size(); ++i)
        tipos += "when " + QString::number(i) + " then '" + tiposdeatestado()[i] + "' ";
    tipos += "end) as tipoatestado, ";
    // The purpose texts are written out here and not taken from finalidadesdoatestado, so a change
    // of that list's order or wording has to be made here too. The number asoseq breaks ties
    // between certificates of the same day, the higher one first.
    return "select a.*, " + tipos +
           "trim(case a.asoesp when 0 then 'Periódico' when 1 then 'Admissional' when 2 then 'demissional' end) as finalidade "
           "from aso a where a.empreg=:emp and a.asoemp=:cod and a.asocod=:fun and a.ativo=1 "
           "order by a.asodia desc, a.asoseq desc ";
}

// A registration of blanks only counts as empty. The other fields, including the exam date, may be
// left out.
Refusals verificaratestado(const Atestado& a) {
    if (!a.asodia.isValid()) return {{"Informe a Data do Atestado", "asodia"}};
    if (a.asocrm.trimmed().isEmpty()) return {{"Informe o Crm do Encarregado do Exame ", "asocrm"}};
    return {};
}

void gravaratestado(Connection& conexao, int empregador, int estabelecimento, int funcod, const QDate& competencia,
                    const Atestado& a) {
    Dataset q(conexao);
    // With seq 0 the generator supplies the number, no row matches it and a certificate is
    // inserted; with seq 25 the active row 25 of that worker is updated. The new number is not
    // handed back, so the caller has to read the list again to get it. The establishment is not
    // among the matching columns, so an update writes it like an ordinary value.
    q.sql()
        .add("update or insert into aso (empreg, asoemp, asocod, asomac, asoseq, asodia, asotip, asores, asodte, ")
        .add("asodsc, asoexp, asoord, asoire, inimon, finmon, asopis, asocrm, ufcrm, mednom, medfon, asoesp, ")
        .add("procmed, cnes, frmctt, emailss, medicoss, crmss, ufss, ativo) ")
        .add("values (:empreg, :asoemp, :asocod, :asomac, ")
        .add("case when :seq=0 then GEN_ID (GEN_DIVERSOS_ID, 1) else :seq end, ")
        .add(":asodia, :asotip, :asores, :asodte, :asodsc, :asoexp, :asoord, :asoire, :inimon, :finmon, :asopis, ")
        .add(":asocrm, :ufcrm, :mednom, :medfon, :asoesp, :procmed, :cnes, :frmctt, :emailss, :medicoss, :crmss, ")
        .add(":ufss, 1) ")
        .add("matching (empreg, asocod, asoseq, ativo) ");
    q.setParam("empreg", empregador);
    q.setParam("asoemp", estabelecimento);
    q.setParam("asocod", funcod);
    // The competence is written on updates too, so a certificate edited later takes the competence
    // of that save.
    q.setParam("asomac", competencia);
    q.setParam("seq", a.asoseq);
    q.setParam("asodia", a.asodia);
    q.setParam("asotip", a.asotip);
    q.setParam("asores", a.asores);
    q.setParam("asodte", a.asodte);
    q.setParam("asodsc", a.asodsc.trimmed());
    q.setParam("asoexp", a.asoexp);
    q.setParam("asoord", a.asoord);
    q.setParam("asoire", a.asoire);
    q.setParam("inimon", a.inimon);
    q.setParam("finmon", a.finmon);
    q.setParam("asopis", a.asopis.trimmed());
    q.setParam("asocrm", a.asocrm.trimmed());
    q.setParam("ufcrm", a.ufcrm.trimmed());
    q.setParam("mednom", a.mednom.trimmed());
    q.setParam("medfon", a.medfon.trimmed());
    q.setParam("asoesp", a.asoesp);
    q.setParam("procmed", a.procmed.trimmed());
    q.setParam("cnes", a.cnes.trimmed());
    q.setParam("frmctt", a.frmctt.trimmed());
    // The e-mail is stored in lower case however it was typed.
    q.setParam("emailss", a.emailss.trimmed().toLower());
    q.setParam("medicoss", a.medicoss.trimmed());
    q.setParam("crmss", a.crmss.trimmed());
    q.setParam("ufss", a.ufss.trimmed());
    q.exec();
}

Atestado atestadolido(Connection& conexao, int estabelecimento, int funcod, int asoseq) {
    Dataset q(conexao);
    q.setSql("select a.* from aso a where asoemp=:emp and asocod=:cod and asoseq=:seq and ativo=1 ");
    q.setParam("emp", estabelecimento);
    q.setParam("cod", funcod);
    q.setParam("seq", asoseq);
    q.open();
    Atestado a;
    // A missing or deleted certificate comes back as a default Atestado with asoseq 0; callers
    // test that number, since no error is raised.
    if (q.isEmpty()) return a;
    a.asoseq = asoseq;
    a.asodia = q.field("asodia").asDate();
    a.asotip = int(q.field("asotip").asInteger());
    a.asores = int(q.field("asores").asInteger());
    a.asoesp = int(q.field("asoesp").asInteger());
    a.asodte = q.field("asodte").asDate();
    a.procmed = q.field("procmed").asString().trimmed();
    a.asodsc = q.field("asodsc").asString().trimmed();
    a.asoexp = int(q.field("asoexp").asInteger());
    a.asoord = int(q.field("asoord").asInteger());
    a.asoire = int(q.field("asoire").asInteger());
    a.inimon = q.field("inimon").asDate();
    a.finmon = q.field("finmon").asDate();
    a.asopis = q.field("asopis").asString().trimmed();
    a.asocrm = q.field("asocrm").asString().trimmed();
    a.ufcrm = q.field("ufcrm").asString().trimmed();
    a.mednom = q.field("mednom").asString().trimmed();
    a.medfon = q.field("medfon").asString().trimmed();
    a.cnes = q.field("cnes").asString().trimmed();
    a.frmctt = q.field("frmctt").asString().trimmed();
    a.emailss = q.field("emailss").asString().trimmed();
    a.crmss = q.field("crmss").asString().trimmed();
    a.medicoss = q.field("medicoss").asString().trimmed();
    a.ufss = q.field("ufss").asString().trimmed();
    return a;
}

void excluiratestado(Connection& conexao, int empregador, int estabelecimento, int funcod, int asoseq) {
    Dataset q(conexao);
    // Value 9 takes the row out of sqlatestados and atestadolido, which both ask for ativo=1,
    // while its data stays in the table.
    q.setSql("update aso set ativo=:ativo where empreg=:emp and asoemp=:cod and asocod=:fun and asoseq=:seq ");
    q.setParam("ativo", 9);
    q.setParam("emp", empregador);
    q.setParam("cod", estabelecimento);
    q.setParam("fun", funcod);
    q.setParam("seq", asoseq);
    q.exec();
}

// A blank registration and an unknown one give the same answer: achado false and empty texts. The
// blank case returns before any query is run.
MedicoDoAtestado lermedico(Connection& conexao, const QString& crm) {
    MedicoDoAtestado m;
    if (crm.trimmed().isEmpty()) return m;
    Dataset q(conexao);
    q.setSql("select * from medicos where crm=:cod ");
    q.setParam("cod", crm.trimmed());
    q.open();
    if (q.isEmpty()) return m;
    m.achado = true;
    m.nome = q.field("nome").asString().trimmed();
    // The registry holds the state as a number, while the certificate keeps the abbreviation, so
    // it is converted here.
    m.uf = siglauf(int(q.field("uf").asInteger()));
    // Area code and number are joined with a blank: 11 and 5555 give "11 5555".
    m.fone = q.field("ddd1").asString().trimmed() + " " + q.field("fone1").asString().trimmed();
    return m;
}
