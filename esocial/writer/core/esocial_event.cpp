/*
 * Builds, signs, validates and saves eSocial event documents, and reads their fields from INI
 * text. The Ler... methods fill event records through TLeitorIniEvento; gerarDocumento then makes
 * the Id, writes the header, the caller's groups and the footer into Gerador, and hands the text
 * to Assinar and Validar. setXML takes a ready document instead and joins the same path at
 * signing, unless the text already carries a signature. Signing must come before validation,
 * because Validar checks XMLAssinado, which Assinar sets. Settings and the signing facade belong
 * to the component, so events of one component share them.
 */
#include "esocial/writer/core/esocial_event.h"

#include "esocial/writer/core/dfe_exception.h"
#include "esocial/writer/core/esocial_component.h"
#include "esocial/writer/core/leitor.h"
#include "frame/core/file_output.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <exception>
#include <mutex>

namespace {

const QString crlf = QStringLiteral("\r\n");
const QString namespaceesocial = QStringLiteral("http://www.esocial.gov.br/schema/evt/");

// The sequence of the events whose Sequencial is 0: a counter that starts again at each second.
int sequencianosegundo(const QDateTime& emissao) {
    // These statics are shared by the whole process, so the lock covers events generated on
    // several threads and for several components. Three calls within one second return 1, 2 and 3;
    // the first call with another second returns 1 again. Whole seconds are enough as the key
    // because the Id carries its time to the second.
    static std::mutex trava;
    static qint64 segundo = -1;
    static int contador = 0;
    const std::lock_guard<std::mutex> guarda(trava);
    const qint64 agora = emissao.toSecsSinceEpoch();
    if (agora != segundo) {
        segundo = agora;
        contador = 0;
    }
    return ++contador;
}

// Takes the text directly from the two exception types that keep it as a QString. Anything else
// falls back to what(), which is read as UTF-8.
QString mensagemde(const std::exception& e) {
    if (const auto* d = dynamic_cast<const EVktDFeException*>(&e)) return d->mensagem();
    if (const auto* s = dynamic_cast<const EVkteSocialException*>(&e)) return s->mensagem();
    return QString::fromUtf8(e.what());
}

// The schema file in the folder, its name matched without regard to letter case.
QString arquivonapasta(const QString& pasta, const QString& nome) {
    // The exact name is tried first, so the folder is listed only when that fails. When nothing
    // matches, or the folder does not exist, the exact path is returned all the same, and it is
    // the validation that meets the absent file.
    const QString exato = QDir(pasta).filePath(nome);
    if (QFileInfo(exato).isFile()) return exato;
    const QStringList arquivos = QDir(pasta).entryList(QDir::Files);
    for (const QString& a : arquivos)
        if (a.compare(nome, Qt::CaseInsensitive) == 0) return QDir(pasta).filePath(a);
    return exato;
}

} // namespace

// ---- INI form --------------------------------------------------------------------------------------

TLeitorIniEvento::TLeitorIniEvento(const QString& AIniString) {
    // The argument may be a file name or the INI text itself. It counts as a file only when it is
    // a single line naming an existing file; a path that does not exist is therefore parsed as INI
    // text and raises no error here.
    const QString t = AIniString.trimmed();
    if (!t.isEmpty() && !t.contains(u'\n') && QFileInfo(t).isFile())
        ini_ = IniDocument(t);
    else
        ini_ = IniDocument::fromText(AIniString);
}

QString TLeitorIniEvento::texto(const QString& secao, const QString& chave, const QString& padrao) const {
    return ini_.text(secao, chave, padrao);
}

// An absent key, an empty value and text that is not a whole number all give the default: "12"
// gives 12, "12a" gives padrao.
int TLeitorIniEvento::inteiro(const QString& secao, const QString& chave, int padrao) const {
    bool ok = false;
    const int n = texto(secao, chave).trimmed().toInt(&ok);
    return ok ? n : padrao;
}

// Text that cannot be read gives a default DecimalExato, so the caller cannot tell a bad number
// from an absent one.
DecimalExato TLeitorIniEvento::decimal(const QString& secao, const QString& chave) const {
    return DecimalExato::ler(texto(secao, chave)).value_or(DecimalExato());
}

// Dates are day first: "05/03/2024" and "5/3/2024" both give 5 March 2024. Empty text, "0", and an
// impossible date such as "31/02/2024" give a null date instead of an error. The default is text
// too and goes through the same parsing.
QDate TLeitorIniEvento::data(const QString& secao, const QString& chave, const QString& padrao) const {
    const QString t = texto(secao, chave, padrao).trimmed();
    if (t.isEmpty() || t == u"0") return {};
    for (const char* formato : {"dd/MM/yyyy", "d/M/yyyy"}) {
        const QDate d = QDate::fromString(t, QString::fromLatin1(formato));
        if (d.isValid()) return d;
    }
    return {};
}

// Walks numbered sections, the number padded to digitos: "dependente" with 2 digits goes from
// dependente01 to dependente99. It stops at the first section without chavelista, so a gap hides
// what follows: with 01 and 03 present, only 01 is read. The result is false when the list ended
// that way and true when every number up to the limit was present.
bool TLeitorIniEvento::lista(const QString& grupo, const QString& chavelista, int digitos,
                             const std::function<void(const QString& secao)>& item) const {
    const int ultimo = digitos == 1 ? 9 : digitos == 2 ? 99 : digitos == 3 ? 999 : 9999;
    for (int i = 1; i <= ultimo; ++i) {
        const QString secao = grupo + QString::number(i).rightJustified(digitos, u'0');
        // An absent section or key takes the default "FIM", so it ends the list just as a section
        // that states FIM does.
        const QString chave = texto(secao, chavelista, QStringLiteral("FIM"));
        if (chave.isEmpty() || chave == u"FIM") return false;
        item(secao);
    }
    return true;
}

// ---- the event base ----------------------------------------------------------------------------------

TeSocialEvento::TeSocialEvento(TVkteSocial& AVkteSocial) : componente_(AVkteSocial) {
    Gerador.ArquivoFormatoXML.clear();
}

// Tells whether the employer is identified in the Id by the first 8 digits of its number;
// GerarChaveEsocial uses the whole number for the other kinds.
bool TeSocialEvento::empregadorPorRaiz() const {
    const TEmpregador tipo = componente_.Configuracoes.Geral().TipoEmpregador;
    return tipo == tePessoaJuridica || tipo == teOrgaoPublico;
}

// This flag comes from the component's settings and not from the INI text, so TipoEmpregador must
// be set before an event is read.
void TeSocialEvento::carregarComponenteDoIni(TIdeEmpregador& ide) const {
    ide.OrgaoPublico = componente_.Configuracoes.Geral().TipoEmpregador == teOrgaoPublico;
}

// Reads the shared identification and returns the launch mode, which is taken from the event's own
// section and counts as "inclusao" when absent.
TModoLancamento TeSocialEvento::LerIdentificacaoIni(const TLeitorIniEvento& ini, const QString& secaoevento,
                                                    TIdeEvento& ideEvento, TIdeEmpregador& ideEmpregador) {
    LerIdentificacaoEventoIni(ini, secaoevento, ideEvento, ideEmpregador);
    return ini.codigo(StrToTModoLancamento, secaoevento, QStringLiteral("ModoLancamento"), QStringLiteral("inclusao"));
}

// Id and Sequencial come from the event's own section, the rest from the two fixed sections. An Id
// of 36 characters is later kept as it is by GerarChaveEsocial, and a Sequencial of 0, also the
// result of an absent key, asks it for a number from the per-second counter.
void TeSocialEvento::LerIdentificacaoEventoIni(const TLeitorIniEvento& ini, const QString& secaoevento,
                                               TIdeEvento& ideEvento, TIdeEmpregador& ideEmpregador) {
    Id = ini.texto(secaoevento, QStringLiteral("Id"));
    Sequencial = ini.inteiro(secaoevento, QStringLiteral("Sequencial"), 0);

    QString s = QStringLiteral("ideEvento");
    ideEvento.TpAmb = ini.codigo(StrToTpTpAmb, s, QStringLiteral("tpAmb"), QStringLiteral("1"));
    ideEvento.ProcEmi = ini.codigo(StrToTpProcEmi, s, QStringLiteral("procEmi"), QStringLiteral("1"));
    ideEvento.VerProc = ini.texto(s, QStringLiteral("verProc"));

    s = QStringLiteral("ideEmpregador");
    carregarComponenteDoIni(ideEmpregador);
    ideEmpregador.TpInsc = ini.codigo(StrToTpTpInsc, s, QStringLiteral("tpInsc"), QStringLiteral("1"));
    ideEmpregador.NrInsc = ini.texto(s, QStringLiteral("nrInsc"));
}

void TeSocialEvento::LerIdentificacaoEventoIni(const TLeitorIniEvento& ini, const QString& secaoevento,
                                               TIdeEvento2& ideEvento, TIdeEmpregador& ideEmpregador) {
    const QString s = QStringLiteral("ideEvento");
    ideEvento.indRetif = ini.codigo(StrToTpIndRetificacao, s, QStringLiteral("indRetif"), QStringLiteral("1"));
    ideEvento.NrRecibo = ini.texto(s, QStringLiteral("nrRecibo"));
    // The cast selects the overload for the base type. Without it the call would resolve to this
    // same method and recurse without end.
    LerIdentificacaoEventoIni(ini, secaoevento, static_cast<TIdeEvento&>(ideEvento), ideEmpregador);
}

void TeSocialEvento::LerIdeVinculoIni(const TLeitorIniEvento& ini, TIdeVinculo& ideVinculo) {
    const QString s = QStringLiteral("ideVinculo");
    ideVinculo.cpfTrab = ini.texto(s, QStringLiteral("cpfTrab"));
    ideVinculo.nisTrab = ini.texto(s, QStringLiteral("nisTrab"));
    ideVinculo.matricula = ini.texto(s, QStringLiteral("matricula"));
}

// Reads the worker from the given section and from fixed ones. Only an admission reads cpfTrab and
// indPriEmpr; otherwise those two fields keep what the record held. Each optional document is read
// only when its number is present, and without it the record's earlier values stay, so a fresh
// record is expected.
void TeSocialEvento::LerTrabalhadorIni(const TLeitorIniEvento& ini, const QString& secao, TTrabalhador& tr,
                                       bool admissao) {
    auto t = [&ini](const QString& s, const char* k, const QString& padrao = {}) {
        return ini.texto(s, QString::fromLatin1(k), padrao);
    };
    auto d = [&ini](const QString& s, const char* k) { return ini.data(s, QString::fromLatin1(k)); };
    // An absent key counts as "S" unless the caller passes another default. Fields where absence
    // must mean no therefore need their own test before this is called.
    auto sn = [&ini](const QString& s, const char* k, const char* padrao = "S") {
        return ini.codigo(StrToTpSimNao, s, QString::fromLatin1(k), QString::fromLatin1(padrao));
    };
    const QString SP = QStringLiteral("SP");

    QString s = secao;
    if (admissao) tr.CpfTrab = t(s, "cpfTrab");
    tr.NisTrab = t(s, "nisTrab");
    tr.NmTrab = t(s, "nmTrab");
    tr.Sexo = t(s, "sexo");
    tr.RacaCor = ini.inteiro(s, QStringLiteral("racaCor"), 1);
    tr.EstCiv = ini.inteiro(s, QStringLiteral("estCiv"), 1);
    tr.GrauInstr = t(s, "grauInstr", QStringLiteral("01"));
    if (admissao) tr.IndPriEmpr = sn(s, "indPriEmpr");
    tr.nmSoc = t(s, "nmSoc");

    s = QStringLiteral("nascimento");
    tr.Nascimento.dtNascto = d(s, "dtNascto");
    tr.Nascimento.codMunic = ini.inteiro(s, QStringLiteral("codMunic"), 0);
    tr.Nascimento.UF = t(s, "uf", SP);
    tr.Nascimento.PaisNascto = t(s, "paisNascto");
    tr.Nascimento.PaisNac = t(s, "paisNac");
    tr.Nascimento.NmMae = t(s, "nmMae");
    tr.Nascimento.NmPai = t(s, "nmPai");

    TDocumentos& doc = tr.Documentos;
    s = QStringLiteral("CTPS");
    if (!t(s, "nrCtps").isEmpty()) {
        doc.CTPS.NrCtps = t(s, "nrCtps");
        doc.CTPS.SerieCtps = t(s, "serieCtps");
        doc.CTPS.UfCtps = t(s, "ufCtps", SP);
    }
    s = QStringLiteral("RIC");
    if (!t(s, "nrRic").isEmpty()) {
        doc.RIC.NrRic = t(s, "nrRic");
        doc.RIC.OrgaoEmissor = t(s, "orgaoEmissor");
        doc.RIC.DtExped = d(s, "dtExped");
    }
    s = QStringLiteral("RG");
    if (!t(s, "nrRg").isEmpty()) {
        doc.RG.NrRg = t(s, "nrRg");
        doc.RG.OrgaoEmissor = t(s, "orgaoEmissor");
        doc.RG.DtExped = d(s, "dtExped");
    }
    s = QStringLiteral("RNE");
    if (!t(s, "nrRne").isEmpty()) {
        doc.RNE.NrRne = t(s, "nrRne");
        doc.RNE.OrgaoEmissor = t(s, "orgaoEmissor");
        doc.RNE.DtExped = d(s, "dtExped");
    }
    s = QStringLiteral("OC");
    if (!t(s, "nrOc").isEmpty()) {
        doc.OC.NrOc = t(s, "nrOc");
        doc.OC.OrgaoEmissor = t(s, "orgaoEmissor");
        doc.OC.DtExped = d(s, "dtExped");
        doc.OC.DtValid = d(s, "dtValid");
    }
    s = QStringLiteral("CNH");
    if (!t(s, "nrRegCnh").isEmpty()) {
        doc.CNH.nrRegCnh = t(s, "nrRegCnh");
        doc.CNH.DtExped = d(s, "dtExped");
        doc.CNH.ufCnh = ini.codigo(StrToTpuf, s, QStringLiteral("ufCnh"), SP);
        doc.CNH.DtValid = d(s, "dtValid");
        doc.CNH.dtPriHab = d(s, "dtPriHab");
        doc.CNH.categoriaCnh = ini.codigo(StrToTpCnh, s, QStringLiteral("categoriaCnh"), QStringLiteral("A"));
    }

    // The address read is the one written.
    if (LerEnderecoIni(ini, tr.Endereco)) tr.ExtrangeiroSN = true;

    s = QStringLiteral("trabEstrangeiro");
    // The arrival date opens the whole group: without dtChegada the other keys of the section are
    // ignored.
    if (!t(s, "dtChegada").isEmpty()) {
        tr.TrabEstrangeiro.DtChegada = d(s, "dtChegada");
        tr.TrabEstrangeiro.ClassTrabEstrang =
            ini.codigo(StrToTpClassTrabEstrang, s, QStringLiteral("classTrabEstrang"), QStringLiteral("1"));
        tr.TrabEstrangeiro.CasadoBr = t(s, "casadoBr", QStringLiteral("S"));
        tr.TrabEstrangeiro.FilhosBr = t(s, "filhosBr", QStringLiteral("S"));
    }

    // Disabilities and retirement are declared only as the text states them: a record's defaults
    // would declare every disability and a retirement.
    s = QStringLiteral("infoDeficiencia");
    TInfoDeficiencia& def = tr.InfoDeficiencia;
    if (!t(s, "defFisica").isEmpty()) {
        def.DefFisica = sn(s, "defFisica");
        def.DefVisual = sn(s, "defVisual");
        def.DefAuditiva = sn(s, "defAuditiva");
        def.DefMental = sn(s, "defMental");
        def.DefIntelectual = sn(s, "defIntelectual");
        def.ReabReadap = sn(s, "reabReadap");
        def.infoCota = sn(s, "infoCota");
        def.Observacao = t(s, "observacao");
    } else {
        def.DefFisica = def.DefVisual = def.DefAuditiva = def.DefMental = def.DefIntelectual = def.ReabReadap =
            def.DefMotora = def.infoCota = tpNao;
    }

    // Sections dependente01 to dependente99 are tried, tpDep deciding whether there is another.
    // Items are added to the list without clearing it first, so reading twice into one record
    // would repeat the dependants. Inside the lambda, secao is the numbered section and hides the
    // method's parameter of the same name.
    ini.lista(QStringLiteral("dependente"), QStringLiteral("tpDep"), 2, [&](const QString& secao) {
        TDependenteCollectionItem& dep = tr.Dependente.Add();
        dep.tpDep = ini.codigo(StrToTpTpDep, secao, QStringLiteral("tpDep"));
        dep.nmDep = t(secao, "nmDep");
        dep.dtNascto = d(secao, "dtNascto");
        dep.cpfDep = t(secao, "cpfDep");
        dep.depIRRF = sn(secao, "depIRRF");
        dep.depSF = sn(secao, "depSF");
        dep.incTrab = sn(secao, "incTrab");
    });

    s = QStringLiteral("aposentadoria");
    // The empty case is tested apart because sn would turn an absent key into "S".
    tr.Aposentadoria.TrabAposent = t(s, "trabAposent").isEmpty() ? tpNao : sn(s, "trabAposent");

    s = QStringLiteral("contato");
    if (!t(s, "fonePrinc").isEmpty()) {
        tr.Contato.FonePrinc = t(s, "fonePrinc");
        tr.Contato.FoneAlternat = t(s, "foneAlternat");
        tr.Contato.EmailPrinc = t(s, "emailPrinc");
        tr.Contato.EmailAlternat = t(s, "emailAlternat");
    }
}

void TeSocialEvento::LerIdeTrabSemVinculoIni(const TLeitorIniEvento& ini, TideTrabSemVinc& ide) {
    const QString s = QStringLiteral("ideTrabSemVinculo");
    ide.cpfTrab = ini.texto(s, QStringLiteral("cpfTrab"));
    ide.nisTrab = ini.texto(s, QStringLiteral("nisTrab"));
    ide.codCateg = ini.inteiro(s, QStringLiteral("codCateg"), 0);
}

// The two addresses are independent: tpLograd opens the Brazilian one and paisResid the foreign
// one, and both may be filled from one text. The result speaks of the foreign address alone, so
// text with only a Brazilian address returns false although it was read.
bool TeSocialEvento::LerEnderecoIni(const TLeitorIniEvento& ini, TEndereco& endereco) {
    auto t = [&ini](const QString& s, const char* k) { return ini.texto(s, QString::fromLatin1(k)); };
    QString s = QStringLiteral("enderecoBrasil");
    if (!t(s, "tpLograd").isEmpty()) {
        TBrasil& b = endereco.Brasil;
        b.TpLograd = t(s, "tpLograd");
        b.DscLograd = t(s, "dscLograd");
        b.NrLograd = t(s, "nrLograd");
        b.Complemento = t(s, "complemento");
        b.Bairro = t(s, "bairro");
        b.Cep = t(s, "cep");
        b.CodMunic = ini.inteiro(s, QStringLiteral("codMunic"), 0);
        b.UF = ini.codigo(StrToTpuf, s, QStringLiteral("uf"), QStringLiteral("SP"));
    }
    s = QStringLiteral("enderecoExterior");
    if (t(s, "paisResid").isEmpty()) return false;
    TExterior& e = endereco.Exterior;
    e.PaisResid = t(s, "paisResid");
    e.DscLograd = t(s, "dscLograd");
    e.NrLograd = t(s, "nrLograd");
    e.Complemento = t(s, "complemento");
    e.Bairro = t(s, "bairro");
    e.NmCid = t(s, "nmCid");
    e.CodPostal = t(s, "codPostal");
    return true;
}

// Reads the contract for both an admission and a change. The flag matters in two places: clauAssec
// is read only for an admission, and the key that opens the working hours differs. Groups whose
// key is absent leave the record as it was.
void TeSocialEvento::LerInfoContratoIni(const TLeitorIniEvento& ini, TInfoContrato& ct, bool admissao) {
    auto t = [&ini](const QString& s, const char* k, const QString& padrao = {}) {
        return ini.texto(s, QString::fromLatin1(k), padrao);
    };
    auto d = [&ini](const QString& s, const char* k) { return ini.data(s, QString::fromLatin1(k)); };
    auto sn = [&ini](const QString& s, const char* k, const char* padrao = "S") {
        return ini.codigo(StrToTpSimNao, s, QString::fromLatin1(k), QString::fromLatin1(padrao));
    };
    const QString SP = QStringLiteral("SP");

    QString s = QStringLiteral("infoContrato");
    ct.CodCargo = t(s, "codCargo");
    ct.CodFuncao = t(s, "codFuncao");
    ct.CodCateg = ini.inteiro(s, QStringLiteral("codCateg"), 0);
    ct.codCarreira = t(s, "codCarreira");
    ct.dtIngrCarr = d(s, "dtIngrCarr");
    s = QStringLiteral("remuneracao");
    ct.Remuneracao.VrSalFx = ini.decimal(s, QStringLiteral("vrSalFx"));
    ct.Remuneracao.UndSalFixo = ini.codigo(StrToTpUndSalFixo, s, QStringLiteral("undSalFixo"));
    ct.Remuneracao.DscSalVar = t(s, "dscSalVar");
    s = QStringLiteral("duracao");
    ct.Duracao.TpContr = ini.codigo(StrToTpTpContr, s, QStringLiteral("tpContr"), QStringLiteral("1"));
    ct.Duracao.dtTerm = d(s, "dtTerm");
    if (admissao) ct.Duracao.clauAssec = sn(s, "clauAssec");
    s = QStringLiteral("localTrabGeral");
    if (!t(s, "tpInsc").isEmpty()) {
        ct.LocalTrabalho.LocalTrabGeral.TpInsc = ini.codigo(StrToTpTpInsc, s, QStringLiteral("tpInsc"), QStringLiteral("1"));
        ct.LocalTrabalho.LocalTrabGeral.NrInsc = t(s, "nrInsc");
        ct.LocalTrabalho.LocalTrabGeral.DescComp = t(s, "descComp");
    }
    s = QStringLiteral("localTrabDom");
    if (!t(s, "tpLograd").isEmpty()) {
        TLocalTrabDom& dom = ct.LocalTrabalho.LocalTrabDom;
        dom.TpLograd = t(s, "tpLograd");
        dom.DscLograd = t(s, "dscLograd");
        dom.NrLograd = t(s, "nrLograd");
        dom.Complemento = t(s, "complemento");
        dom.Bairro = t(s, "bairro");
        dom.Cep = t(s, "cep");
        dom.CodMunic = ini.inteiro(s, QStringLiteral("CodMunic"), 0);
        dom.Uf = ini.codigo(StrToTpuf, s, QStringLiteral("uf"), SP);
    }
    // A change keys the hours on the weekly hours, an admission on the kind of working day.
    s = QStringLiteral("horContratual");
    if (!t(s, admissao ? "tpJornada" : "qtdHrsSem").isEmpty()) {
        THorContratual& h = ct.HorContratual;
        h.QtdHrsSem = DecimalExato(qint64(ini.inteiro(s, QStringLiteral("qtdHrsSem"), 0)));
        h.TpJornada = ini.codigo(StrToTpTpJornada, s, QStringLiteral("tpJornada"), QStringLiteral("1"));
        h.DscTpJorn = t(s, "dscTpJorn");
        h.tmpParc = ini.codigo(StrToTpTmpParc, s, QStringLiteral("tmpParc"), QStringLiteral("0"));
        // The daily timetables are read only inside this branch, so horario sections without the
        // key that opens horContratual are ignored.
        ini.lista(QStringLiteral("horario"), QStringLiteral("dia"), 2, [&](const QString& secao) {
            THorarioCollectionItem& item = h.horario.Add();
            item.Dia = ini.codigo(StrToTpTpDia, secao, QStringLiteral("dia"));
            item.CodHorContrat = t(secao, "codHorContrat");
        });
    }
    // One digit here, so the sections run from filiacaoSindical1 to filiacaoSindical9, without a
    // leading zero.
    ini.lista(QStringLiteral("filiacaoSindical"), QStringLiteral("cnpjSindTrab"), 1, [&](const QString& secao) {
        ct.FiliacaoSindical.Add().CnpjSindTrab = t(secao, "cnpjSindTrab");
    });
    s = QStringLiteral("alvaraJudicial");
    if (!t(s, "nrProcJud").isEmpty()) ct.AlvaraJudicial.NrProcJud = t(s, "nrProcJud");
    ini.lista(QStringLiteral("observacoes"), QStringLiteral("observacao"), 2, [&](const QString& secao) {
        ct.observacoes.Add().observacao = t(secao, "observacao");
    });
}

// Builds the 36 characters of the Id: "ID", one digit for the kind of number, 14 for the employer,
// 14 for date and time, 5 for the sequence. For a legal entity with 12.345.678/0001-95 on 5 March
// 2024 at 14:07:09, sequence 1, the parts are ID, 1, 12345678000000, 20240305140709 and 00001.
QString TeSocialEvento::GerarChaveEsocial(const QDateTime& emissao, const QString& CNPJF, int sequencial) {
    // A complete Id is kept, so generating the same event again does not rename it. It also means
    // that a later change of employer number or sequence has no effect until Id is cleared.
    if (Id.size() == 36) return Id;
    // The digits are taken before the root is cut, so that a CNPJ typed with its punctuation still
    // gives its whole root.
    const QString numero = OnlyNumber(CNPJF);
    // The number drawn stays in this local parameter; the event's Sequencial remains 0.
    if (sequencial == 0) sequencial = sequencianosegundo(emissao);
    QString inscricao = empregadorPorRaiz() ? numero.left(8) : numero;
    // Zeros are added on the right and the result cut to 14, so a root 12345678 becomes
    // 12345678000000 and an 11-digit number gains three zeros.
    inscricao = (inscricao + QStringLiteral("00000000000000")).left(14);
    // The kind is judged from the full count of digits and not from the cut root: 11 digits give
    // 2, any other length gives 1.
    return QStringLiteral("ID") + (numero.size() == 11 ? u'2' : u'1') + inscricao +
           emissao.toString(QStringLiteral("yyyyMMddHHmmss")) + Poem_Zeros(qint64(sequencial), 5);
}

// Besides writing the opening tags, this sets the namespace on the component's shared facade. It
// is built from the event name and the configured version, so it must be set again for each event,
// before signing.
void TeSocialEvento::GerarCabecalho(const QString& nomeevento) {
    const QString ns = namespaceesocial + nomeevento + QStringLiteral("/v") +
                       TVersaoeSocialToStr(componente_.Configuracoes.Geral().VersaoDF);
    componente_.SSL.NameSpaceURI = ns;
    Gerador.wGrupo(QStringLiteral("?xml version=\"1.0\" encoding=\"UTF-8\"?"), {}, false);
    Gerador.wGrupo(QStringLiteral("eSocial xmlns=\"") + ns + u'"');
}

void TeSocialEvento::GerarRodape() { Gerador.wGrupo(QStringLiteral("/eSocial")); }

// Runs one whole generation; the caller supplies only the inner groups through the callback. The
// event name serves as opening tag, closing tag and the name handed to the signature, so all three
// agree. The result is true when some text was produced, and failures arrive as exceptions.
bool TeSocialEvento::gerarDocumento(const QString& nomeevento, TeSocialSchema schemaevento, const QString& nrInsc,
                                    const std::function<void()>& grupos) {
    try {
        // Each generation starts from an empty text and no alerts.
        Gerador.ArquivoFormatoXML.clear();
        Gerador.ListaDeAlertas.clear();
        // A generation that threw halfway through its groups can leave these two mid-document, so
        // they are reset too.
        Gerador.TagNivel.clear();
        Gerador.Opcoes.NivelIdentacao = 0;
        Alertas.clear();
        VersaoDF = componente_.Configuracoes.Geral().VersaoDF;
        // The Id has to exist before the event's tag is opened, since it is written there as an
        // attribute; the error message below quotes it as well.
        Id = GerarChaveEsocial(QDateTime::currentDateTime(), nrInsc, Sequencial);
        GerarCabecalho(nomeevento);
        Gerador.wGrupo(nomeevento + QStringLiteral(" Id=\"") + Id + u'"');
        grupos();
        Gerador.wGrupo(u'/' + nomeevento);
        GerarRodape();
        // Joined before signing because Validar puts Alertas into its error text.
        Alertas = Gerador.ListaDeAlertas.join(crlf);
        // XML_ is set before the validation, so after a schema failure the event still holds the
        // signed text that was rejected.
        XML_ = Assinar(Gerador.ArquivoFormatoXML, nomeevento);
        Validar(schemaevento);
    } catch (const std::exception& e) {
        // Whatever was thrown leaves here as a std::runtime_error, in UTF-8, with "ID: ", the Id
        // and a line break before the message. Callers therefore cannot catch the component's own
        // exception types from this method.
        throw std::runtime_error(("ID: " + Id + crlf + u' ' + mensagemde(e)).toStdString());
    }
    return !Gerador.ArquivoFormatoXML.isEmpty();
}

// Signs the text and returns it without its XML declaration, while XMLAssinado keeps the
// signature's full output for Validar. The declaration is looked for in the first 50 characters,
// which is room enough for the 38 of the one added here.
QString TeSocialEvento::Assinar(const QString& XMLEvento, const QString& NomeEvento) {
    QString texto = XMLEvento;
    if (!XMLEvento.left(50).contains(QStringLiteral("encoding=\"utf-8\""), Qt::CaseInsensitive))
        texto = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>") + XMLEvento;
    // Holds the unsigned text for now and is replaced by the signed one below, so after a failed
    // signature it shows what was to be signed.
    XMLOriginal = texto;
    TDFeSSL& ssl = componente_.SSL;
    // Both libraries are checked on the facade before signing, so an unsuitable choice ends in a
    // message naming the property to change.
    if (ssl.SSLCryptLib != cryOpenSSL && ssl.SSLCryptLib != cryWinCrypt)
        throw EVkteSocialException(QStringLiteral(
            "Necessário DigestMethod Algorithm SHA256. use cryOpenSSL ou cryWinCrypt na propriedade SSLCryptLib."));
    if (ssl.SSLXmlSignLib != xsXmlSec && ssl.SSLXmlSignLib != xsLibXml2)
        throw EVkteSocialException(QStringLiteral(
            "Necessário DigestMethod Algorithm SHA256. use xsXmlSec ou xsLibXml2 na propriedade SSLXmlSignLib."));
    QString assinado = ssl.Assinar(texto, QStringLiteral("eSocial"), NomeEvento, {}, {}, {}, QStringLiteral("ID"));
    XMLAssinado = assinado;
    XMLOriginal = assinado;
    // Only these two exact spellings are removed; a declaration written in another way stays in
    // the returned text.
    assinado.remove(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>"));
    assinado.remove(QStringLiteral("<?xml version=\"1.0\"?>"));
    return assinado;
}

// Checks XMLAssinado, not XML_, so Assinar must have run for the same document. The schema file is
// named after the schema, "-v" and the configured version, and is sought in PathSchemas. Success
// leaves the two error texts untouched.
void TeSocialEvento::Validar(TeSocialSchema Schema) {
    const TGeralConfeSocial& geral = componente_.Configuracoes.Geral();
    const QString nome =
        TeSocialSchemaToStr(Schema) + QStringLiteral("-v") + TVersaoeSocialToStr(geral.VersaoDF);
    const QString arquivo = arquivonapasta(componente_.Configuracoes.Arquivos().PathSchemas(), nome + ".xsd");
    QString erro;
    if (componente_.SSL.Validar(XMLAssinado, arquivo, erro)) return;
    ErroValidacao = "Falha na validação dos dados do evento: " + nome + crlf + Alertas;
    ErroValidacaoCompleto = ErroValidacao + crlf + erro;
    // The setting decides only how much the exception says; ErroValidacaoCompleto keeps the
    // schema's own message either way.
    throw EVkteSocialException(geral.ExibirErroSchema ? ErroValidacaoCompleto : ErroValidacao);
}

// Takes a finished document from outside. Unsigned text has its event type recognised from its
// content, and that type gives both the name to sign and the schema to check. Exceptions leave
// here as they are, without the Id prefix that gerarDocumento adds.
void TeSocialEvento::setXML(const QString& valor) {
    XML_ = valor;
    if (valor.contains(QStringLiteral("<signature"), Qt::CaseInsensitive)) {
        // Stored as it came, neither signed again nor validated; its Id is read all the same, so that
        // the file saved from it is named after it.
        TLeitor leitor;
        leitor.Grupo = valor;
        Id = leitor.rAtributo(QStringLiteral("Id=")).toString();
        return;
    }
    bool ok = false;
    const TTipoEvento tipo = StrXmlToTTipoEvento(ok, valor);
    const TeSocialSchema esquema = TTipoEventoToTeSocialSchema(tipo);
    const QString nome = TeSocialSchemaToStr(esquema);
    XML_ = Assinar(valor, nome);
    TLeitor leitor;
    leitor.Arquivo = XML_;
    leitor.Grupo = XML_;
    // Read from the signed text and before the validation, so the Id is known even when Validar
    // throws.
    Id = leitor.rAtributo(QStringLiteral("Id=")).toString();
    Validar(esquema);
}

// The last suffix of the given name is replaced by .xml: "evento.1.txt" becomes "evento.1.xml",
// and "evento" becomes "evento.xml". A name whose final part after a dot is not an extension loses
// that part.
void TeSocialEvento::SaveToFile(const QString& CaminhoArquivo) const {
    const QFileInfo info(CaminhoArquivo);
    FileOutput saida(QDir(info.path()).filePath(info.completeBaseName() + QStringLiteral(".xml")));
    saida.write(XML_.toUtf8());
    saida.commit();
}

// Shortens the calls that write a field by passing an empty first argument to the generator.
void TeSocialEvento::campo(TpcnTipoCampo tipo, const QString& tag, int min, int max, int ocorrencias,
                           const ValorCampo& valor) {
    Gerador.wCampo(tipo, {}, tag, min, max, ocorrencias, valor);
}

// The limit itself is allowed: with a limit of 99, 99 items pass and 100 raise the alert. It only
// warns; nothing is cut from the list and the generation goes on.
void TeSocialEvento::alertaLista(const QString& tag, int quantidade, int limite, const QString& descricao) {
    if (quantidade > limite)
        Gerador.wAlerta({}, tag, descricao,
                        QStringLiteral("Número de ocorrências maior que o máximo permitido - Máximo ") +
                            QString::number(limite));
}
