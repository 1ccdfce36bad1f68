/*
 * Writes and reads the start of a worker without an employment bond, with the position, pay and
 * internship groups kept in a shared base class. Reading moves INI sections into the record fields
 * and ends by writing; writing walks those fields in a fixed order, opening a group by its name
 * and closing it by the name with a slash. Optional groups hang on a key field, and the reader's
 * key can differ from the writer's, so a group may be read and still stay out of the XML. A
 * section whose key is empty leaves its fields as they were.
 */
#include "esocial/writer/events/worker_without_bond_start_event.h"

#include "esocial/writer/core/esocial_component.h"

// ---- the complementary groups ----

bool TEventoTSV::categoriasemnatureza(int codCateg) {
    // Single codes, not ranges: 721 and 722 answer true, 723 answers false. gerarInfoTSVInicio
    // uses the answer to leave natAtividade out even when the field holds a value.
    return codCateg == 305 || codCateg == 721 || codCateg == 722 || codCateg == 771 || codCateg == 901;
}

// The position code decides for the whole group: with codCargo empty or only spaces nothing is
// written, so a codFuncao given alone is dropped. gerarInfoTSVInicio repeats this test before it
// opens the enclosing group, and the two have to agree.
void TEventoTSV::gerarCargoFuncao(const TcargoFuncao& cargo) {
    if (cargo.codCargo.trimmed().isEmpty()) return;
    Gerador.wGrupo(QStringLiteral("cargoFuncao"));
    campo(tcStr, QStringLiteral("codCargo"), 1, 30, 1, cargo.codCargo);
    campo(tcStr, QStringLiteral("codFuncao"), 1, 30, 0, cargo.codFuncao);
    Gerador.wGrupo(QStringLiteral("/cargoFuncao"));
}

// Opens the group without a test of its own, so the caller has to settle first whether there is
// pay to state.
void TEventoTSV::gerarRemuneracao(const TRemuneracao& r) {
    Gerador.wGrupo(QStringLiteral("remuneracao"));
    campo(tcDe2, QStringLiteral("vrSalFx"), 1, 14, 1, r.VrSalFx);
    campo(tcStr, QStringLiteral("undSalFixo"), 1, 1, 1, TpUndSalFixoToStr(r.UndSalFixo));
    campo(tcStr, QStringLiteral("dscSalVar"), 1, 255, 0, r.DscSalVar);
    Gerador.wGrupo(QStringLiteral("/remuneracao"));
}

// The expected end date is the key: without a valid dtPrevTerm nothing of the internship is
// written, even if nature, level and school are filled in.
void TEventoTSV::gerarInfoEstagiario(const TinfoEstagiario& e) {
    if (!e.dtPrevTerm.isValid()) return;
    Gerador.wGrupo(QStringLiteral("infoEstagiario"));
    campo(tcStr, QStringLiteral("natEstagio"), 1, 1, 1, TpNatEstagioToStr(e.natEstagio));
    campo(tcStr, QStringLiteral("nivEstagio"), 1, 1, 1, TpNivelEstagioToStr(e.nivEstagio));
    campo(tcStr, QStringLiteral("areaAtuacao"), 1, 50, 0, e.areaAtuacao);
    campo(tcStr, QStringLiteral("nrApol"), 1, 30, 0, e.nrApol);
    campo(tcDe2, QStringLiteral("vlrBolsa"), 1, 14, 0, e.vlrBolsa);
    campo(tcDat, QStringLiteral("dtPrevTerm"), 10, 10, 1, e.dtPrevTerm);

    // The school group is opened for every internship written, while the agency and the supervisor
    // below depend on their CNPJ and CPF.
    const TinstEnsino& inst = e.instEnsino;
    Gerador.wGrupo(QStringLiteral("instEnsino"));
    campo(tcStr, QStringLiteral("cnpjInstEnsino"), 14, 14, 0, inst.cnpjInstEnsino);
    campo(tcStr, QStringLiteral("nmRazao"), 1, 100, 1, inst.nmRazao);
    campo(tcStr, QStringLiteral("dscLograd"), 1, 80, 0, inst.dscLograd);
    campo(tcStr, QStringLiteral("nrLograd"), 1, 10, 0, inst.nrLograd);
    campo(tcStr, QStringLiteral("bairro"), 1, 60, 0, inst.bairro);
    campo(tcStr, QStringLiteral("cep"), 1, 8, 0, inst.Cep);
    // 0 stands for no municipality, the value the reader passes as its default, and is kept out of
    // the XML.
    if (inst.codMunic != 0) campo(tcInt, QStringLiteral("codMunic"), 7, 7, 0, qint64(inst.codMunic));
    campo(tcStr, QStringLiteral("uf"), 2, 2, 0, inst.Uf);
    Gerador.wGrupo(QStringLiteral("/instEnsino"));

    const TageIntegracao& age = e.ageIntegracao;
    if (!age.cnpjAgntInteg.trimmed().isEmpty()) {
        Gerador.wGrupo(QStringLiteral("ageIntegracao"));
        campo(tcStr, QStringLiteral("cnpjAgntInteg"), 14, 14, 1, age.cnpjAgntInteg);
        campo(tcStr, QStringLiteral("nmRazao"), 1, 100, 1, age.nmRazao);
        campo(tcStr, QStringLiteral("dscLograd"), 1, 80, 1, age.dscLograd);
        campo(tcStr, QStringLiteral("nrLograd"), 1, 10, 1, age.nrLograd);
        campo(tcStr, QStringLiteral("bairro"), 1, 60, 0, age.bairro);
        campo(tcStr, QStringLiteral("cep"), 1, 8, 1, age.Cep);
        if (age.codMunic != 0)
            campo(tcStr, QStringLiteral("codMunic"), 7, 7, 0, QString::number(age.codMunic));
        // The agency holds its state as an enumerated value and needs the code table; the school
        // holds the text itself, written as it was read.
        campo(tcStr, QStringLiteral("uf"), 2, 2, 1, TpufToStr(age.Uf));
        Gerador.wGrupo(QStringLiteral("/ageIntegracao"));
    }
    const TsupervisorEstagio& sup = e.supervisorEstagio;
    if (!sup.cpfSupervisor.trimmed().isEmpty()) {
        Gerador.wGrupo(QStringLiteral("supervisorEstagio"));
        campo(tcStr, QStringLiteral("cpfSupervisor"), 11, 11, 1, sup.cpfSupervisor);
        campo(tcStr, QStringLiteral("nmSuperv"), 1, 70, 1, sup.nmSuperv);
        Gerador.wGrupo(QStringLiteral("/supervisorEstagio"));
    }
    Gerador.wGrupo(QStringLiteral("/infoEstagiario"));
}

// An empty vrSalFx returns early and leaves r as it was, unit included. Pay with the unit
// sfNaoaplicavel therefore needs a stated value: with vrSalFx=0 the text is not empty, the unit is
// read, and the writer accepts the group by its unit although the value is not above zero.
void TEventoTSV::lerRemuneracaoIni(const TLeitorIniEvento& ini, TRemuneracao& r) {
    const QString s = QStringLiteral("remuneracao");
    if (ini.texto(s, QStringLiteral("vrSalFx")).isEmpty()) return;
    r.VrSalFx = ini.decimal(s, QStringLiteral("vrSalFx"));
    r.UndSalFixo = ini.codigo(StrToTpUndSalFixo, s, QStringLiteral("undSalFixo"));
    r.DscSalVar = ini.texto(s, QStringLiteral("dscSalVar"));
}

void TEventoTSV::lerInfoEstagiarioIni(const TLeitorIniEvento& ini, TinfoEstagiario& e) {
    auto t = [&ini](const QString& s, const char* k, const QString& padrao = {}) {
        return ini.texto(s, QString::fromLatin1(k), padrao);
    };
    QString s = QStringLiteral("infoEstagiario");
    // Returning here also skips the school, agency and supervisor sections, so they count only
    // together with a stated natEstagio.
    if (t(s, "natEstagio").isEmpty()) return;
    e.natEstagio = ini.codigo(StrToTpNatEstagio, s, QStringLiteral("natEstagio"), QStringLiteral("O"));
    e.nivEstagio = ini.codigo(StrToTpNivelEstagio, s, QStringLiteral("nivEstagio"), QStringLiteral("1"));
    e.areaAtuacao = t(s, "areaAtuacao");
    e.nrApol = t(s, "nrApol");
    e.vlrBolsa = ini.decimal(s, QStringLiteral("vlrBolsa"));
    // This date is not checked here, but gerarInfoEstagiario writes nothing without it.
    e.dtPrevTerm = ini.data(s, QStringLiteral("dtPrevTerm"));

    s = QStringLiteral("instEnsino");
    TinstEnsino& inst = e.instEnsino;
    inst.cnpjInstEnsino = t(s, "cnpjInstEnsino");
    inst.nmRazao = t(s, "nmRazao");
    inst.dscLograd = t(s, "dscLograd");
    inst.nrLograd = t(s, "nrLograd");
    inst.bairro = t(s, "bairro");
    inst.Cep = t(s, "cep");
    inst.codMunic = ini.inteiro(s, QStringLiteral("codMunic"), 0);
    inst.Uf = t(s, "uf");

    s = QStringLiteral("ageIntegracao");
    // The same key as in the writer; with no CNPJ the agency fields keep their earlier values.
    if (!t(s, "cnpjAgntInteg").isEmpty()) {
        TageIntegracao& age = e.ageIntegracao;
        age.cnpjAgntInteg = t(s, "cnpjAgntInteg");
        age.nmRazao = t(s, "nmRazao");
        age.dscLograd = t(s, "dscLograd");
        age.nrLograd = t(s, "nrLograd");
        age.bairro = t(s, "bairro");
        age.Cep = t(s, "cep");
        age.codMunic = ini.inteiro(s, QStringLiteral("codMunic"), 0);
        age.Uf = ini.codigo(StrToTpuf, s, QStringLiteral("uf"), QStringLiteral("SP"));
    }
    s = QStringLiteral("supervisorEstagio");
    if (!t(s, "cpfSupervisor").isEmpty()) {
        e.supervisorEstagio.cpfSupervisor = t(s, "cpfSupervisor");
        e.supervisorEstagio.nmSuperv = t(s, "nmSuperv");
    }
}

// ---- S-2300 ----

namespace s2300 {

// The groups are written inside the function handed to gerarDocumento, in the order of the calls
// below. The worker's group takes codCateg from infoTSVInicio, so the category has to be set
// before writing, although its own element comes later.
bool TEvtTSVInicio::GerarXML() {
    return gerarDocumento(QStringLiteral("evtTSVInicio"), schevtTSVInicio, IdeEmpregador.NrInsc, [this] {
        GerarIdeEvento2(IdeEvento);
        GerarIdeEmpregador(IdeEmpregador);
        GerarTrabalhador(Trabalhador, QStringLiteral("trabalhador"), 3, infoTSVInicio.codCateg);
        gerarInfoTSVInicio();
    });
}

// Writes the contract data in element order: the plain fields, the complementary groups, then
// leave and end. The i and c references only shorten the paths; nothing in the event is changed.
void TEvtTSVInicio::gerarInfoTSVInicio() {
    const TinfoTSVInicio& i = infoTSVInicio;
    Gerador.wGrupo(QStringLiteral("infoTSVInicio"));
    campo(tcStr, QStringLiteral("cadIni"), 1, 1, 1, TpSimNaoToStr(i.cadIni));
    campo(tcStr, QStringLiteral("codCateg"), 0, 3, 1, QString::number(i.codCateg));
    campo(tcDat, QStringLiteral("dtInicio"), 10, 10, 1, i.dtInicio);
    // Two conditions must hold: with category 721 the nature is dropped whatever it is, and with
    // 701 it is written unless it is navNaoInformar.
    if (!categoriasemnatureza(i.codCateg) && i.natAtividade != navNaoInformar)
        campo(tcStr, QStringLiteral("natAtividade"), 1, 1, 0, TpNatAtividadeToStr(i.natAtividade));

    const TinfoComplementares& c = i.infoComplementares;
    // Pay counts as given by a value above zero or by the unit sfNaoaplicavel, which goes with a
    // value of zero.
    const bool comremuneracao =
        acimadezero(c.Remuneracao.VrSalFx) || c.Remuneracao.UndSalFixo == sfNaoaplicavel;
    // Joins the keys of the groups inside, so that infoComplementares is not opened with nothing
    // to hold. If only dtAdmCed is valid, the group opens and contains infoTrabCedido alone. A new
    // inner group needs its key added here, or it is lost whenever it is the only one filled.
    if (!c.cargoFuncao.codCargo.trimmed().isEmpty() || comremuneracao || c.Fgts.DtOpcFGTS.isValid() ||
        c.infoDirSind.dtAdmOrig.isValid() || c.infoTrabCedido.dtAdmCed.isValid() ||
        c.infoEstagiario.dtPrevTerm.isValid()) {
        Gerador.wGrupo(QStringLiteral("infoComplementares"));
        gerarCargoFuncao(c.cargoFuncao);
        // Tested here because gerarRemuneracao has no test, unlike the position and internship
        // methods, which return by themselves when their key is missing.
        if (comremuneracao) gerarRemuneracao(c.Remuneracao);
        // The option is written only along with its date; OpcFGTS alone opens nothing.
        if (c.Fgts.DtOpcFGTS.isValid()) {
            Gerador.wGrupo(QStringLiteral("fgts"));
            campo(tcStr, QStringLiteral("opcFGTS"), 1, 1, 1, TpOpcFGTSToStr(c.Fgts.OpcFGTS));
            campo(tcDat, QStringLiteral("dtOpcFGTS"), 10, 10, 0, c.Fgts.DtOpcFGTS);
            Gerador.wGrupo(QStringLiteral("/fgts"));
        }
        const TinfoDirSind& dir = c.infoDirSind;
        // The admission date is the key here, whereas LerArqIni looks at categOrig: a section with
        // a category but no valid date is read and not written.
        if (dir.dtAdmOrig.isValid()) {
            Gerador.wGrupo(QStringLiteral("infoDirigenteSindical"));
            campo(tcStr, QStringLiteral("categOrig"), 1, 3, 1, QString::number(dir.categOrig));
            campo(tcStr, QStringLiteral("cnpjOrigem"), 14, 14, 0, dir.cnpjOrigem);
            campo(tcDat, QStringLiteral("dtAdmOrig"), 10, 10, 0, dir.dtAdmOrig);
            campo(tcStr, QStringLiteral("matricOrig"), 1, 30, 0, dir.matricOrig);
            Gerador.wGrupo(QStringLiteral("/infoDirigenteSindical"));
        }
        const TinfoTrabCedido& ced = c.infoTrabCedido;
        // As with the union officer, the writer goes by the date and the reader by categOrig.
        if (ced.dtAdmCed.isValid()) {
            Gerador.wGrupo(QStringLiteral("infoTrabCedido"));
            campo(tcStr, QStringLiteral("categOrig"), 1, 3, 1, QString::number(ced.categOrig));
            campo(tcStr, QStringLiteral("cnpjCednt"), 14, 14, 1, ced.cnpjCednt);
            campo(tcStr, QStringLiteral("matricCed"), 1, 30, 1, ced.matricCed);
            campo(tcDat, QStringLiteral("dtAdmCed"), 10, 10, 1, ced.dtAdmCed);
            campo(tcInt, QStringLiteral("tpRegTrab"), 1, 1, 1, TpTpRegTrabToStr(ced.tpRegTrab));
            campo(tcInt, QStringLiteral("tpRegPrev"), 1, 1, 1, TpTpRegPrevToStr(ced.tpRegPrev));
            campo(tcStr, QStringLiteral("infOnus"), 1, 1, 1, TpInfOnusToStr(ced.infOnus));
            Gerador.wGrupo(QStringLiteral("/infoTrabCedido"));
        }
        gerarInfoEstagiario(c.infoEstagiario);
        Gerador.wGrupo(QStringLiteral("/infoComplementares"));
    }
    GerarAfastamento(i.afastamento);
    if (i.termino.dtTerm.isValid()) {
        Gerador.wGrupo(QStringLiteral("termino"));
        campo(tcDat, QStringLiteral("dtTerm"), 10, 10, 1, i.termino.dtTerm);
        Gerador.wGrupo(QStringLiteral("/termino"));
    }
    Gerador.wGrupo(QStringLiteral("/infoTSVInicio"));
}

// Reads section by section into the fields already held, then writes. Sections with a key are
// skipped when it is empty, so on an event used before their old values remain and are written
// again.
bool TEvtTSVInicio::LerArqIni(const QString& AIniString) {
    const TLeitorIniEvento ini(AIniString);
    auto t = [&ini](const QString& s, const char* k, const QString& padrao = {}) {
        return ini.texto(s, QString::fromLatin1(k), padrao);
    };
    LerIdentificacaoEventoIni(ini, QStringLiteral("evtTSVInicio"), IdeEvento, IdeEmpregador);
    // The personal data as the other events of the worker read them: a disability or a contact only as
    // the text states it, a foreign address written when it is the one given.
    LerTrabalhadorIni(ini, QStringLiteral("trabalhador"), Trabalhador, false);
    // Set after the shared reader so that the cpfTrab text of this section is what remains in the
    // field.
    Trabalhador.CpfTrab = t(QStringLiteral("trabalhador"), "cpfTrab");

    QString s = QStringLiteral("infoTSVInicio");
    TinfoTSVInicio& i = infoTSVInicio;
    i.cadIni = ini.codigo(StrToTpSimNao, s, QStringLiteral("cadIni"), QStringLiteral("S"));
    i.codCateg = ini.inteiro(s, QStringLiteral("codCateg"), 0);
    i.dtInicio = ini.data(s, QStringLiteral("dtInicio"));
    // Passes "1" as the default, not the field's initial navNaoInformar. A category such as 901
    // still leaves the element out, since the writer tests the category too.
    i.natAtividade = ini.codigo(StrToTpNatAtividade, s, QStringLiteral("natAtividade"), QStringLiteral("1"));

    TinfoComplementares& c = i.infoComplementares;
    s = QStringLiteral("cargoFuncao");
    if (!t(s, "codCargo").isEmpty()) {
        c.cargoFuncao.codCargo = t(s, "codCargo");
        c.cargoFuncao.codFuncao = t(s, "codFuncao");
    }
    lerRemuneracaoIni(ini, c.Remuneracao);
    // The section is named in capitals while the element written is fgts; the key is the option,
    // but the writer asks for the date.
    s = QStringLiteral("FGTS");
    if (!t(s, "opcFGTS").isEmpty()) {
        c.Fgts.OpcFGTS = ini.codigo(StrToTpOpcFGTS, s, QStringLiteral("opcFGTS"), QStringLiteral("1"));
        c.Fgts.DtOpcFGTS = ini.data(s, QStringLiteral("dtOpcFGTS"));
    }
    s = QStringLiteral("infoDirigenteSindical");
    if (!t(s, "categOrig").isEmpty()) {
        c.infoDirSind.categOrig = ini.inteiro(s, QStringLiteral("categOrig"), 1);
        c.infoDirSind.cnpjOrigem = t(s, "cnpjOrigem");
        c.infoDirSind.dtAdmOrig = ini.data(s, QStringLiteral("dtAdmOrig"));
        c.infoDirSind.matricOrig = t(s, "matricOrig");
    }
    s = QStringLiteral("infoTrabCedido");
    if (!t(s, "categOrig").isEmpty()) {
        TinfoTrabCedido& ced = c.infoTrabCedido;
        ced.categOrig = ini.inteiro(s, QStringLiteral("categOrig"), 1);
        ced.cnpjCednt = t(s, "cnpjCednt");
        ced.matricCed = t(s, "matricCed");
        ced.dtAdmCed = ini.data(s, QStringLiteral("dtAdmCed"));
        ced.tpRegTrab = ini.codigo(StrToTpTpRegTrab, s, QStringLiteral("tpRegTrab"), QStringLiteral("1"));
        ced.tpRegPrev = ini.codigo(StrToTpTpRegPrev, s, QStringLiteral("tpRegPrev"), QStringLiteral("1"));
        ced.infOnus = ini.codigo(StrToTpInfOnus, s, QStringLiteral("infOnus"), QStringLiteral("1"));
    }
    lerInfoEstagiarioIni(ini, c.infoEstagiario);
    s = QStringLiteral("afastamento");
    if (!t(s, "dtIniAfast").isEmpty()) {
        i.afastamento.DtIniAfast = ini.data(s, QStringLiteral("dtIniAfast"));
        i.afastamento.codMotAfast = ini.codigo(StrToTpMotivosAfastamento, s, QStringLiteral("codMotAfast"));
    }
    s = QStringLiteral("termino");
    // The date is the only field of the group and its key on both sides.
    if (!t(s, "dtTerm").isEmpty()) i.termino.dtTerm = ini.data(s, QStringLiteral("dtTerm"));

    // Writing comes last because the choice of groups rests on the fields filled above.
    GerarXML();
    return true;
}

} // namespace s2300
