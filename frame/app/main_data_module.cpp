/*
 * Sets up the shared datasets of the main data module and keeps the user permission rows in step
 * with the user list. The constructor gives the datasets their key fields and display formats but
 * opens none of them; the forms do that later with their own statements. A change of row in
 * `usuarios` runs dsusuDataChange, which reads `loginfol` again for that user. zscript runs a
 * script on the same `zco` connection that most of these datasets share.
 */
#include "frame/app/main_data_module.h"

#include "db/creator/script_splitter.h"

Tdm* dm = nullptr;

namespace {
void formats(Dataset& q, const QString& format, const QStringList& columns) {
    for (const QString& c : columns) q.setDisplayFormat(c, format);
}
} // namespace

Tdm::Tdm() {
    empresas.setKeyFields("empcod");
    imagens.setKeyFields("imgcod");
    bancos.setKeyFields("banemp,bancod");
    bancos.setDisplayFormat("bancod", "000");

    // Holds a reference, so the loop below configures the member datasets themselves. The tag is
    // the column prefix: "anu" gives the keys "anuemp,anufai,anumac".
    struct Seniority {
        Dataset& q;
        QString tag;
    };
    for (const Seniority& s : {Seniority{anuenios, "anu"}, Seniority{bienios, "bie"}, Seniority{trienios, "tri"},
                               Seniority{quinquenios, "qui"}}) {
        s.q.setKeyFields(s.tag + "emp," + s.tag + "fai," + s.tag + "mac");
        formats(s.q, "000", {s.tag + "fai", s.tag + "qtd"});
        formats(s.q, ",0.00", {s.tag + "per", s.tag + "val"});
    }

    inss.setKeyFields("insmac,insfxa");
    inss.setDisplayFormat("insfxa", "00");
    formats(inss, ",0.00", {"insvin", "insval", "insper"});
    irf.setKeyFields("irfmac,irffxa");
    irf.setDisplayFormat("irffxa", "00");
    formats(irf, ",0.00", {"irfvin", "irfval", "irfper", "irfded"});
    irp.setKeyFields("irpmac,irpfxa");
    irp.setDisplayFormat("irpfxa", "00");
    formats(irp, ",0.00", {"irpvin", "irpval", "irpper", "irpded"});
    drf.setKeyFields("drfemp, drfmac, drffxa");
    drf.setDisplayFormat("drffxa", "00");
    formats(drf, ",0.00", {"drfvin", "drfval", "drfvre", "drfdsc", "drfliq"});

    indices.setKeyFields("indmac");
    sindicatos.setKeyFields("sinemp,sincod");
    funcionarios.setKeyFields("funemp,funcod");
    proventos.setKeyFields("empreg,procod");
    sequencia.setKeyFields("empreg,scmseq");
    valetrans.setKeyFields("vtremp,vtrcod,vtretr,vtrlin");
    contratos.setKeyFields("cdpemp,cdpcod,cdpctr");
    formats(contratos, ",0.00", {"cdphse", "cdpsal"});
    nfiscais.setKeyFields("nftemp,nftmac,nftpcc,nftnum");
    formats(nfiscais, ",0.00", {"nftval", "nftpct", "nftvre"});
    ccorrente.setKeyFields("ccoemp,ccocod");
    mvi.setKeyFields("mviemp, mvimac, mvicod, mviseq");
    mvi.setDisplayFormat("mvivlr", ",0.00");
    vretido.setKeyFields("vreseq");
    formats(vretido, ",0.00", {"vreval", "vreout", "vrevre"});
    usuarios.setKeyFields("usu_id");
    loginfol.setKeyFields("usu_id");
    afastamentos.setKeyFields("funemp,funcod,funmac,funafa");
    afastamentos.setDisplayText("funcau", [](const Field& f) { return tipoafastamento(f.value()); });
    fotos.setKeyFields("fotemp,fotcod");

    // The permissions follow the current row of the user list.
    QObject::connect(&usuarios, &Dataset::currentRowChanged, [this] { dsusuDataChange(); });
}

// Clears the global only when it still points here, so destroying another instance leaves the
// current one reachable.
Tdm::~Tdm() {
    if (dm == this) dm = nullptr;
}

// Closing comes first, so a closed or empty user list leaves no permissions of the previous user
// on show.
void Tdm::dsusuDataChange() {
    loginfol.close();
    if (!usuarios.isOpen() || usuarios.isEmpty()) return;
    loginfol.setSql("select * from usuariofol where usu_id=:cod");
    loginfol.setParam("cod", usuarios.field("usu_id").asInteger());
    loginfol.open();
}

// The statements run in script order, and an exception from one stops those after it. Nothing is
// committed here, so the caller decides what becomes of the ones already run.
void Tdm::zscript(const QString& script) {
    Dataset q(zco);
    for (const QString& statement : splitSqlScript(script)) {
        q.setSql(statement);
        q.exec();
    }
}

// Null is tested before the conversion because it could turn into 0 and read as "ATIVO". Text that
// is not a number, and numbers outside 0 to 6, give an empty string: 5 gives "AUXILIO DOENÇA", 7
// gives nothing.
QString Tdm::tipoafastamento(const QVariant& funcau) {
    if (funcau.isNull() || !funcau.isValid()) return {};
    bool ok = false;
    const int value = funcau.toInt(&ok);
    if (!ok) return {};
    switch (value) {
    case 0: return "ATIVO";
    case 1: return "AFASTADO COM DIREITOS INTEGRAIS";
    case 2: return "AFASTADO POR ACIDENTE DE TRABALHO";
    case 3: return "PRESTAÇÃO DE SERVIÇO MILITAR";
    case 4: return "AUXILIO MATERNIDADE";
    case 5: return "AUXILIO DOENÇA";
    case 6: return "AFASTADO SEM DIREITOS";
    default: return {};
    }
}
