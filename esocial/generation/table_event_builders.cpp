/*
 * Turns rows of the employer's registries into the eSocial table events S-1000 to S-1080. Each
 * builder describes where its row lives and hands two lambdas to montareventodetabela, one that
 * names the row and one that maps its fields; that shared function finds the row, runs them in
 * order and generates the event. The lambdas read the builder's Dataset by reference, so its
 * fields can be read only after the shared function has found the row. A refusal travels as text
 * in montado.erro, and an event with such a text is not generated. Small readers at the top turn
 * registry columns into the codes, digits and times that the events take.
 */
#include "esocial/generation/table_event_builders.h"

#include "esocial/writer/events/careers_event.h"
#include "esocial/writer/events/employer_information_event.h"
#include "esocial/writer/events/establishments_event.h"
#include "esocial/writer/events/functions_event.h"
#include "esocial/writer/events/pay_items_event.h"
#include "esocial/writer/events/port_operators_event.h"
#include "esocial/writer/events/positions_event.h"
#include "esocial/writer/events/processes_event.h"
#include "esocial/writer/events/work_environments_event.h"
#include "esocial/writer/events/working_hours_event.h"
#include "frame/data/dataset.h"

namespace {

// Trims both ends, so a column holding only blanks reads as empty; the test on spulei in
// montars1030 depends on that.
QString texto(const Dataset& q, const char* campo) {
    return q.field(campo).asString().trimmed();
}

// A list position stored by the registry's combo, kept within the codes the event knows.
int posicao(const Dataset& q, const char* campo, int maior) {
    // A value outside the range is pulled to the nearest end: with maior 3, a stored 9 reads as 3
    // and a stored -1 as 0. Callers for which 0 means "not given" therefore have to handle 0
    // themselves.
    return qBound(0, int(q.field(campo).asInteger()), maior);
}

// The registries store "no" as 0 and "yes" as 1.
tpSimNao simnao(const Dataset& q, const char* campo) {
    // Only an exact 1 counts as yes; any other number reads as no.
    return q.field(campo).asInteger() == 1 ? tpSim : tpNao;
}

// Two is a minimum width, not a cut: 0 gives "00", 9 gives "09", 11 gives "11", and a code of
// three digits keeps all three.
QString doisdigitos(qint64 codigo) {
    return QStringLiteral("%1").arg(codigo, 2, 10, QLatin1Char('0'));
}

// "08:00" as the event's "0800"; ":" (an empty time) as nothing.
QString horario(const QString& hora) {
    return digitos(hora);
}

// Minutes since midnight: "08:30" becomes "0830", then 8 * 60 + 30 = 510. Anything that does not
// come down to four digits gives -1, which intervalo and the builders take as "no time".
int minutos(const QString& hora) {
    const QString d = digitos(hora);
    if (d.size() != 4) return -1;
    return d.left(2).toInt() * 60 + d.mid(2).toInt();
}

// Length in minutes from one time to the next, crossing midnight when the end is earlier: 22:00 to
// 05:00 is 300 + 1440 - 1320 = 420. Two equal times give 0, not a full day, and a missing time at
// either end gives 0.
int intervalo(int de, int ate) {
    if (de < 0 || ate < 0) return 0;
    return ate >= de ? ate - de : ate + 24 * 60 - de;
}

// A process of the employer named by its number in another registry (an establishment's RAT, a pay
// item's incidence): its kind, the extent of the decision and the suspension code.
struct ProcessoReferido {
    // Held as digits only, the form in which montars1070 also sends a process number, so that both
    // events name the process alike.
    QString numero;
    tpTpProc tipo = tpAdministrativo;
    tpExtDecisao extensao = edContribPatronais;
    QString codsusp;
};

// Empty when no process is named; a number that paj does not hold goes to `ausentes`.
std::optional<ProcessoReferido> processoreferido(Connection& c, int emprega, const QString& numero, QStringList& ausentes) {
    if (numero.trimmed().isEmpty()) return std::nullopt;
    ProcessoReferido p;
    // The event gets the digits only, while the search below compares the trimmed text as typed.
    // The number must therefore be written in the other registry with the same punctuation as in
    // paj.
    p.numero = digitos(numero);
    Dataset q(c);
    // Several live rows may share a number; the one with the highest pajcod wins. Without the
    // ordering, the row picked would be left to the database.
    q.sql()
        .add("select first 1 pajtip, extdecisao, codsusp from paj ")
        .add("where empreg=:empreg and pajnum=:pajnum and ativo=1 order by pajcod desc ");
    q.setParam("empreg", emprega);
    q.setParam("pajnum", numero.trimmed());
    q.open();
    if (q.isEmpty()) {
        // The number is reported as it was typed, so that the user can find it in the registry.
        // The caller gets nullopt, just as for a blank number, and only the list tells the two
        // cases apart.
        ausentes << numero.trimmed();
        return std::nullopt;
    }
    // The stored positions are cast straight to the enumerations, so the order of the enumerators
    // must stay the order of the registry's lists.
    p.tipo = tpTpProc(posicao(q, "pajtip", tpFAP));
    p.extensao = tpExtDecisao(posicao(q, "extdecisao", edContribPatronaisSegurados));
    p.codsusp = digitos(q.field("codsusp").asString());
    return p;
}

// The message of the processes named and not registered; empty when every one is.
QString processosausentes(const QStringList& ausentes) {
    if (ausentes.isEmpty()) return QString();
    return QStringLiteral("Processo Não Localizado No Cadastro de Processos: %1").arg(ausentes.join(QStringLiteral(", ")));
}

// Works for any target with the members tpProc, nrProc and codSusp. The extent of the decision is
// not copied, and montars1010 sets it separately for the social security process.
template <class Processo>
void preencherprocesso(Processo& destino, const ProcessoReferido& p) {
    destino.tpProc = p.tipo;
    destino.nrProc = p.numero;
    destino.codSusp = p.codsusp;
}

// The RAT rate is 1, 2 or 3: a rate not given (0) is not sent as one of them.
QString aliquotaratinvalida(int rat) {
    return QStringLiteral("Alíquota RAT %1 Inválida: Informe 1, 2 ou 3").arg(rat);
}

// Reads codsusp, pajsus, pajdec and pajdep from the current row, so the query behind q has to
// select all four.
TInfoSuspCollectionItem suspensaodoprocesso(const Dataset& q) {
    TInfoSuspCollectionItem s;
    s.codSusp = digitos(q.field("codsusp").asString());
    s.indSusp = tpIndSusp(posicao(q, "pajsus", siSemSuspensaoDaExigibilidade));
    // The target takes a date and time, so the decision's date goes in as the first moment of that
    // day.
    s.dtDecisao = q.field("pajdec").asDate().startOfDay();
    s.indDeposito = simnao(q, "pajdep");
    return s;
}

// The registry row a table event is built from: its table (as the journal names it), the query over
// it, set up and not yet opened, and the message when the row is gone.
struct RegistroDaTabela {
    QString tabela;
    // A reference to the builder's own Dataset, the same one its lambdas read. That Dataset must
    // outlive this struct, which is why each builder declares it first.
    Dataset& consulta;
    QString naolocalizado;
};

// The row of an employer's registry by the key column that holds the list's interno; the message names
// the row by its interno.
RegistroDaTabela registrodatabela(Dataset& q, const LinhaDeEvento& linha, const char* tabela, const char* colunas,
                                  const char* chave, const QString& naolocalizado) {
    // The table, column and key names are spliced into the SQL text, so they must be literals from
    // the code; the employer and the key value go in as parameters. The key column also names its
    // parameter: "empcod" gives "empcod=:empcod".
    const QString coluna = QString::fromLatin1(chave);
    q.sql()
        .add(QStringLiteral("select %1 from %2 ").arg(QLatin1String(colunas), QLatin1String(tabela)))
        .add(QStringLiteral("where empreg=:empreg and %1=:%1 ").arg(coluna));
    q.setParam("empreg", linha.emprega);
    // Qt's toInt gives 0 for text that is not a number, so such an interno searches for key 0.
    q.setParam(coluna, linha.interno.toInt());
    return {QString::fromLatin1(tabela), q, naolocalizado.arg(linha.interno)};
}

// What every table event does around its own fields: finds the registry row, sets the operation and the
// identification, lets `identificar` name the row with the validity start it goes under and, but for a
// deletion, `preencher` map the row's fields (a message it leaves in montado refuses the event); then
// ends the reading and signs and validates the event.
template <class Evento, class Identificar, class Preencher>
EventoMontado montareventodetabela(Connection& c, TVkteSocial& componente, const LinhaDeEvento& linha,
                                   const QString& validade, const RegistroDaTabela& registro, Identificar identificar,
                                   Preencher preencher) {
    EventoMontado montado;
    montado.tabela = registro.tabela;
    // Nothing below may run without a row, since both lambdas read the fields of the current one.
    // The caller still gets the table's name in montado.
    if (!registrolocalizado(registro.consulta, montado, registro.naolocalizado)) return montado;
    Evento e(componente);
    // The operation is set before the lambdas run, because the test for a deletion below reads it
    // back from the event.
    e.ModoLancamento = mododaoperacao(linha.operacao);
    // Has to come before preencher: montars1000 looks at the employer's inscription type, set in
    // this step, to choose between the situation of a person and that of a company.
    preencheridentificacao(componente, linha, e);
    // Runs for a deletion too, since a deletion must still say which row it removes. What a
    // deletion needs therefore belongs in identificar and not in preencher.
    identificar(e, validadedalinha(c, linha, validade));
    if (e.ModoLancamento != mlExclusao) preencher(e, montado);
    // A preencher may leave an error and go on filling; the half-filled event is dropped here, and
    // the caller receives montado with the message.
    if (montado.erro.isEmpty()) gerar(e, montado);
    return montado;
}

} // namespace

// Worked minutes of a shift, the break left out: 08:00, 12:00, 13:00 and 17:00 give 240 + 240 =
// 480. When tarde holds no time, only the first stretch counts and saida is ignored. A stretch may
// cross midnight, as intervalo allows.
int duracaodajornada(const QString& manha, const QString& almoco, const QString& tarde, const QString& saida) {
    int total = intervalo(minutos(manha), minutos(almoco));
    if (minutos(tarde) >= 0) total += intervalo(minutos(tarde), minutos(saida));
    return total;
}

// The employer's row is found by its own code, linha.emprega, and linha.interno plays no part.
// registrodatabela does not fit here, because it filters on an empreg column plus a key taken from
// interno.
EventoMontado montars1000(Connection& c, TVkteSocial& componente, const LinhaDeEvento& linha, const QString& validade) {
    Dataset q(c);
    q.sql().add("select * from empreg where codigo=:codigo ");
    q.setParam("codigo", linha.emprega);
    const RegistroDaTabela empregador{QStringLiteral("empreg"), q,
                                      QStringLiteral("Empregador %1 Não Localizado No Cadastro").arg(linha.emprega)};
    return montareventodetabela<TevtInfoEmpregador>(
        c, componente, linha, validade, empregador,
        [](TevtInfoEmpregador& e, const QString& inicio) { e.infoEmpregador.idePeriodo.IniValid = inicio; },
        [&](TevtInfoEmpregador& e, EventoMontado& montado) {
            bool ok = false;
            const QString classificacao = texto(q, "classtrib");
            TInfoCadastro& cad = e.infoEmpregador.infoCadastro();
            // The tax classification is checked first, and an unknown one ends the mapping at
            // once, before the other fields are read and before the certificate is queried.
            cad.ClassTrib = StrToTpClassTrib(ok, classificacao);
            if (!ok) {
                montado.erro = QStringLiteral("Classificação Tributária \"%1\" do Empregador Inválida").arg(classificacao);
                return;
            }
            cad.NmRazao = texto(q, "nmrazao");
            cad.NatJurid = digitos(q.field("natjurid").asString());
            cad.IndCoop = TpIndCoop(posicao(q, "indcoop", icOutrasCooperativas));
            cad.IndConstr = TpIndConstr(posicao(q, "indconstr", iconEmpresaConstrutora));
            cad.IndDesFolha = TpIndDesFolha(posicao(q, "inddesfolha", idfEmpresaenquadradanosArt7_9));
            cad.IndOptRegEletron = TpIndOptRegEletron(posicao(q, "indoptregeletron", iorOptoupeloregistro));
            cad.IndEntEd = simnao(q, "indented");
            cad.IndEtt = simnao(q, "indett");
            // The registration number goes in only with a "yes" in indett; a number left in the
            // registry beside a "no" is not sent.
            if (cad.IndEtt == tpSim) cad.nrRegEtt = texto(q, "nrregett");
            cad.Contato.NmCtt = texto(q, "nmctt");
            cad.Contato.CpfCtt = digitos(q.field("cpfctt").asString());
            const QString fixo = digitos(q.field("fonefixo").asString());
            // The area code is joined in front of the number, and only when there is a number, so
            // that an area code alone is never sent as a telephone. The mobile below follows the
            // same rule.
            if (!fixo.isEmpty()) cad.Contato.FoneFixo = digitos(q.field("dddfone").asString()) + fixo;
            const QString celular = digitos(q.field("fonecel").asString());
            if (!celular.isEmpty()) cad.Contato.FoneCel = digitos(q.field("dddcelular").asString()) + celular;
            cad.Contato.Email = texto(q, "email");

            TInfoOP& op = cad.InfoOp;
            op.nrSiafi = texto(q, "nrsiafi");
            op.infoEFR.ideEFR = simnao(q, "ideefr");
            op.infoEFR.cnpjEFR = digitos(q.field("cnpjefr").asString());
            op.infoEnte.nmEnte = texto(q, "nmente");
            op.infoEnte.uf = StrToTpuf(ok, texto(q, "uf"));
            op.infoEnte.codMunic = int(q.field("codmunic").asInteger());
            op.infoEnte.indRPPS = simnao(q, "indrpps");
            // The register lists the powers as executive, judiciary, legislative, all.
            static const tpIdeSubteto poderes[] = {isExecutivo, isExecutivo, isJudiciario, isLegislativo, isTodosPoderes};
            // The table has five entries because position 0, nothing chosen, counts as executive
            // just like position 1; position 2 is the judiciary and position 4 all powers. The
            // bound of 4 must follow the table's size, or the index could run past its end.
            op.infoEnte.subteto = poderes[posicao(q, "subteto", 4)];
            op.infoEnte.vrSubteto = DecimalExato(q.field("vrsubteto").asMoney());
            if (q.field("indacordoisenmulta").asInteger() == 1)
                cad.InfoOrgInternacional().IndAcordoIsenMulta = iaiComacordo;
            // Only one of the two situations is filled, by the employer's inscription type: a CPF
            // means a natural person, anything else a company. Each side has its own column and
            // its own upper limit.
            if (e.ideEmpregador.TpInsc == tiCPF)
                cad.InfoComplementares.SituacaoPF().IndSitPF = tpIndSitPF(posicao(q, "indsitpf", isPFSaidaPaisCaraterPermanente));
            else
                cad.InfoComplementares.SituacaoPJ().IndSitPJ = tpIndSitPJ(posicao(q, "indsitpj", isPJIncorporacao));

            // The certificate in force: the newest live one, with its newest renewal protocol.
            Dataset certificado(c);
            // The two subqueries repeat the same filter and order, so the renewal's number and
            // date come from the same protisencao row. Change one and the other must change with
            // it. Rows with codigo 0 or less are left out.
            certificado.sql()
                .add("select first 1 d.ideminlei, d.nrcertif, d.dtemiscertif, d.dtvenccertif, d.dtdou, d.pagdou, ")
                .add("  (select first 1 p.nrprotrenov from protisencao p where p.empreg=d.empreg and p.codigo=d.codigo ")
                .add("     and p.ativo=1 order by p.dtprotrenov desc, p.sequencia desc) as nrprotrenov, ")
                .add("  (select first 1 p.dtprotrenov from protisencao p where p.empreg=d.empreg and p.codigo=d.codigo ")
                .add("     and p.ativo=1 order by p.dtprotrenov desc, p.sequencia desc) as dtprotrenov ")
                .add("from dadosisencao d where d.empreg=:empreg and d.ativo=1 and d.codigo>0 ")
                .add("order by d.dtvenccertif desc, d.codigo desc ");
            certificado.setParam("empreg", linha.emprega);
            certificado.open();
            // An employer without a live certificate is no error: the exemption data is simply not
            // filled.
            if (!certificado.isEmpty()) {
                TDadosIsencao& d = cad.DadosIsencao();
                d.IdeMinLei = texto(certificado, "ideminlei");
                d.NrCertif = texto(certificado, "nrcertif");
                d.DtEmisCertif = certificado.field("dtemiscertif").asDate();
                d.DtVencCertif = certificado.field("dtvenccertif").asDate();
                d.NrProtRenov = texto(certificado, "nrprotrenov");
                d.DtProtRenov = certificado.field("dtprotrenov").asDate();
                d.DtDou = certificado.field("dtdou").asDate();
                const qint64 pagina = certificado.field("pagdou").asInteger();
                // A page of 0 counts as not given, so the field stays untouched rather than
                // sending "0".
                if (pagina > 0) d.PagDou = QString::number(pagina);
            }
        });
}

EventoMontado montars1005(Connection& c, TVkteSocial& componente, const LinhaDeEvento& linha, const QString& validade) {
    Dataset q(c);
    const RegistroDaTabela estabelecimento = registrodatabela(
        q, linha, "emp",
        "empcgc, emptip, empcnf, emppat, empfap, ratnrproc, fapnrproc, tpcaepf, indsubstpatrobra, regpt, contapr, "
        "contented, aprnrprocjud, eenrinsc, contpcd, pcdnrprocjud",
        "empcod", QStringLiteral("Estabelecimento %1 Não Localizado No Cadastro"));
    // The register's kinds: 0 CNPJ, 1 CNO, 2 CAEPF.
    const auto tipo = [&q] { return posicao(q, "emptip", 2); };
    // The tipo lambda reads emptip each time it is called, not where it is defined. It may be used
    // only inside the lambdas below, which run once the row has been found.
    return montareventodetabela<TEvtTabEstab>(
        c, componente, linha, validade, estabelecimento,
        [&](TEvtTabEstab& e, const QString& inicio) {
            static const tpTpInsc inscricoes[] = {tiCNPJ, tiCNO, tiCAEPF};
            TIdeEstab& ide = e.infoEstab.IdeEstab;
            // The table is indexed by the registry's kind and must keep its order: 0 gives tiCNPJ,
            // 1 gives tiCNO and 2 gives tiCAEPF. posicao limits the index to 2, the last entry.
            ide.tpInsc = inscricoes[tipo()];
            ide.nrInsc = digitos(q.field("empcgc").asString());
            ide.iniValid = inicio;
        },
        [&](TEvtTabEstab& e, EventoMontado& montado) {
            TDadosEstab& d = e.infoEstab.DadosEstab();
            d.cnaePrep = digitos(q.field("empcnf").asString());
            // The rate is the stored number itself, not a position in a list; the same value is
            // used below as a multiplier.
            const int rat = posicao(q, "emppat", 3);
            bool ok = false;
            d.aliqGilrat.AliqRat = StrToTpAliqRat(ok, QString::number(rat));
            // The mapping goes on after this error, so the message is kept until the end, where
            // the missing processes may not overwrite it.
            if (!ok) montado.erro = aliquotaratinvalida(rat);
            const Money fap = q.field("empfap").asMoney();
            d.aliqGilrat.Fap = DecimalExato(fap);
            // The adjusted rate is computed here and not read from the registry: a factor of 1.5
            // with a rate of 2 gives 3.
            d.aliqGilrat.AliqRatAjust = DecimalExato(fap * rat);
            QStringList ausentes;
            // Both searches add to the same list, so one message can name a missing RAT process
            // and a missing FAP process together. A blank number adds nothing and leaves its group
            // unfilled.
            if (const auto p = processoreferido(c, linha.emprega, q.field("ratnrproc").asString(), ausentes))
                preencherprocesso(d.aliqGilrat.ProcAdmJudRat(), *p);
            if (const auto p = processoreferido(c, linha.emprega, q.field("fapnrproc").asString(), ausentes))
                preencherprocesso(d.aliqGilrat.ProcAdmJudFap(), *p);
            // An invalid rate takes precedence; the missing processes are reported only when no
            // earlier error stands.
            if (montado.erro.isEmpty()) montado.erro = processosausentes(ausentes);
            // The register's blank first item is "not given".
            if (tipo() == 2 && q.field("tpcaepf").asInteger() > 0)
                d.infoCaepf().tpCaepf = ::tpCaepf(posicao(q, "tpcaepf", 3) - 1);
            // The stored list starts with a blank item, so the code is one less than the position:
            // 1 gives 0 and 2 gives 1. A stored 0 leaves the group out, and so does any kind other
            // than a CNO.
            if (tipo() == 1 && q.field("indsubstpatrobra").asInteger() > 0)
                d.infoObra().indSubstPatrObra = tpIndSubstPatronalObra(posicao(q, "indsubstpatrobra", 2) - 1);
            TInfoTrab& t = d.infoTrab;
            t.regPt = tpRegPt(posicao(q, "regpt", rpEletronicoOutros));
            t.infoApr.contApr = tpContApr(posicao(q, "contapr", caObrigado));
            // The court case is sent only with a partial dispensation; with any other situation, a
            // number still in the registry is ignored. The contracting of disabled workers below
            // follows the same rule.
            if (t.infoApr.contApr == caDispensadoParcialmente)
                t.infoApr.nrProcJud = digitos(q.field("aprnrprocjud").asString());
            t.infoApr.contEntEd = q.field("contented").asInteger() == 1 ? tpSim : tpNao;
            const QString entidade = digitos(q.field("eenrinsc").asString());
            // The registry holds one teaching entity, so the event's list gets one item, or none
            // when the column has no digits.
            if (!entidade.isEmpty()) t.infoApr.infoEntEduc.Add().nrInsc = entidade;
            t.infoPCD().contPCD = tpContPCD(posicao(q, "contpcd", cpcdObrigado));
            if (t.infoPCD().contPCD == cpcdDispensadoParcialmente)
                t.infoPCD().nrProcJud = digitos(q.field("pcdnrprocjud").asString());
        });
}

EventoMontado montars1010(Connection& c, TVkteSocial& componente, const LinhaDeEvento& linha, const QString& validade) {
    Dataset q(c);
    const RegistroDaTabela rubrica = registrodatabela(
        q, linha, "pro",
        "procod, pronom, codeso, tprubr, codinccp, codincirrf, codincfgts, codincsind, npjiap, npjirf, npjfgt, "
        "npjcsi, observacao",
        "procod", QStringLiteral("Rubrica %1 Não Localizada No Cadastro"));
    return montareventodetabela<TEvtTabRubrica>(
        c, componente, linha, validade, rubrica,
        [&](TEvtTabRubrica& e, const QString& inicio) {
            TIdeRubrica& ide = e.InfoRubrica.ideRubrica;
            ide.CodRubr = QString::number(q.field("procod").asInteger());
            // The code of a pay item is qualified by a table identifier derived from the employer
            // alone, so all items of one employer share it.
            ide.ideTabRubr = tabeladerubricas(linha.emprega);
            ide.iniValid = inicio;
        },
        [&](TEvtTabRubrica& e, EventoMontado& montado) {
            TDadosRubrica& d = e.InfoRubrica.DadosRubrica();
            d.dscRubr = texto(q, "pronom");
            d.natRubr = int(q.field("codeso").asInteger());
            d.tpRubr = tpTpRubr(posicao(q, "tprubr", tpInformativaDedutora));
            d.observacao = texto(q, "observacao");
            // A nature of 0 or less means the item was never classified for eSocial; the event is
            // refused before the incidences are read.
            if (d.natRubr <= 0) {
                montado.erro = QStringLiteral("Rubrica %1 Sem a Natureza do eSocial").arg(linha.interno);
                return;
            }
            QStringList invalidos;
            // Reads one incidence column, pads it to two digits and passes it to the converter
            // given in ler: a stored 0 is looked up as "00". A code the converter rejects is added
            // to invalidos with the tax's name, so the user sees all the wrong ones in one
            // message.
            const auto incidencia = [&](const char* campo, const QString& nome, auto ler) {
                bool ok = false;
                const QString codigo = doisdigitos(q.field(campo).asInteger());
                const auto valor = ler(ok, codigo);
                if (!ok) invalidos << nome + u' ' + codigo;
                return valor;
            };
            d.codIncCP = incidencia("codinccp", QStringLiteral("Previdência Social"), StrToTpCodIncCP);
            d.codIncIRRF = incidencia("codincirrf", QStringLiteral("IRRF"), StrToTpCodIncIRRF);
            d.codIncFGTS = incidencia("codincfgts", QStringLiteral("FGTS"), StrToTpCodIncFGTS);
            d.codIncSIND = incidencia("codincsind", QStringLiteral("Contribuição Sindical"), StrToTpCodIncSIND);
            // Leaves before the processes are searched, so a message about incidences never mixes
            // with one about missing processes.
            if (!invalidos.isEmpty()) {
                montado.erro = QStringLiteral("Rubrica %1 Com Código de Incidência Inválido: %2")
                                   .arg(linha.interno, invalidos.join(QStringLiteral(", ")));
                return;
            }
            QStringList ausentes;
            if (const auto p = processoreferido(c, linha.emprega, q.field("npjiap").asString(), ausentes)) {
                // The social security process is handled apart from the other three because it
                // also carries its kind and the extent of the decision.
                TIdeProcessoCPCollectionItem& i = d.IdeProcessoCP().Add();
                preencherprocesso(i, *p);
                i.ExtDecisao = p->extensao;
            }
            // Only the income tax's process carries its suspension code.
            const struct {
                // Each entry ties a registry column to the event list its process goes to. The
                // pointers refer to lists inside d, so the table is of use only while this event
                // is being filled.
                const char* campo;
                TProcessoCollection* lista;
                bool suspensao;
            } outros[] = {{"npjirf", &d.IdeProcessoIRRF(), true},
                          {"npjfgt", &d.IdeProcessoFGTS(), false},
                          {"npjcsi", &d.IdeProcessoSIND(), false}};
            // The order of the table is also the order in which missing numbers appear in the
            // message, after the one from npjiap.
            for (const auto& o : outros)
                if (const auto p = processoreferido(c, linha.emprega, q.field(o.campo).asString(), ausentes)) {
                    TProcesso& i = o.lista->Add();
                    i.nrProc = p->numero;
                    if (o.suspensao) i.codSusp = p->codsusp;
                }
            // A plain assignment loses nothing here, since each earlier error in this lambda has
            // already returned; with no process missing it leaves the text empty.
            montado.erro = processosausentes(ausentes);
        });
}

EventoMontado montars1030(Connection& c, TVkteSocial& componente, const LinhaDeEvento& linha, const QString& validade) {
    Dataset q(c);
    const RegistroDaTabela cargo =
        registrodatabela(q, linha, "car", "carcod, carnom, carcbo, spuacu, spucnt, spuded, spusit, spulei, spudle", "carcod",
                         QStringLiteral("Cargo %1 Não Localizado No Cadastro"));
    return montareventodetabela<TEvtTabCargo>(
        c, componente, linha, validade, cargo,
        [&](TEvtTabCargo& e, const QString& inicio) {
            // The event names the position by its registry code as plain digits, without padding.
            // A change of format here would make later alterations and deletions name a different
            // position.
            e.InfoCargo.IdeCargo.CodCargo = QString::number(q.field("carcod").asInteger());
            e.InfoCargo.IdeCargo.iniValid = inicio;
        },
        [&](TEvtTabCargo& e, EventoMontado&) {
            TDadosCargo& d = e.InfoCargo.DadosCargo();
            d.nmCargo = texto(q, "carnom");
            d.codCBO = digitos(q.field("carcbo").asString());
            // A public post is the one created by a law.
            if (!texto(q, "spulei").isEmpty()) {
                // The whole group depends on the law's number: with spulei blank, the values in
                // the other spu columns are not sent.
                TCargoPublico& p = d.cargoPublico();
                p.acumCargo = tpAcumCargo(posicao(q, "spuacu", acTecCientifico));
                p.contagemEsp = tpContagemEsp(posicao(q, "spucnt", ceAtividadedeRisco));
                p.dedicExcl = simnao(q, "spuded");
                p.leiCargo.nrLei = texto(q, "spulei");
                p.leiCargo.dtLei = q.field("spudle").asDate();
                p.leiCargo.sitCargo = tpSitCargo(posicao(q, "spusit", scReestruturacao));
            }
        });
}

EventoMontado montars1035(Connection& c, TVkteSocial& componente, const LinhaDeEvento& linha, const QString& validade) {
    Dataset q(c);
    const RegistroDaTabela carreira =
        registrodatabela(q, linha, "cpub", "codcarreira, dsccarreira, sitcarr, leicarreira, dtleicarreira", "codcarreira",
                         QStringLiteral("Carreira Pública %1 Não Localizada No Cadastro"));
    return montareventodetabela<TEvtTabCarreira>(
        c, componente, linha, validade, carreira,
        [&](TEvtTabCarreira& e, const QString& inicio) {
            e.InfoCarreira.ideCarreira.codCarreira = QString::number(q.field("codcarreira").asInteger());
            e.InfoCarreira.ideCarreira.iniValid = inicio;
        },
        [&](TEvtTabCarreira& e, EventoMontado&) {
            TDadosCarreira& d = e.InfoCarreira.dadosCarreira;
            d.dscCarreira = texto(q, "dsccarreira");
            d.leiCarr = texto(q, "leicarreira");
            d.dtLeiCarr = q.field("dtleicarreira").asDate();
            // The career's situation uses the same enumeration and upper limit as the law of a
            // position in montars1030, so a change to that list touches both builders.
            d.sitCarr = tpSitCargo(posicao(q, "sitcarr", scReestruturacao));
        });
}

EventoMontado montars1040(Connection& c, TVkteSocial& componente, const LinhaDeEvento& linha, const QString& validade) {
    Dataset q(c);
    const RegistroDaTabela funcao = registrodatabela(q, linha, "fnc", "fnccod, fncnom, fnccbo", "fnccod",
                                                     QStringLiteral("Função %1 Não Localizada No Cadastro"));
    return montareventodetabela<TEvtTabFuncao>(
        c, componente, linha, validade, funcao,
        [&](TEvtTabFuncao& e, const QString& inicio) {
            e.InfoFuncao.IdeFuncao.codFuncao = QString::number(q.field("fnccod").asInteger());
            e.InfoFuncao.IdeFuncao.iniValid = inicio;
        },
        [&](TEvtTabFuncao& e, EventoMontado&) {
            // The function's name and occupation code are the only data sent besides its
            // identification, and neither is checked here before the event is generated.
            e.InfoFuncao.DadosFuncao().dscFuncao = texto(q, "fncnom");
            e.InfoFuncao.DadosFuncao().codCBO = digitos(q.field("fnccbo").asString());
        });
}

EventoMontado montars1050(Connection& c, TVkteSocial& componente, const LinhaDeEvento& linha, const QString& validade) {
    Dataset q(c);
    const RegistroDaTabela turno = registrodatabela(q, linha, "hra", "hracod, hraman, hraalm, hratde, hrasda", "hracod",
                                                    QStringLiteral("Horário %1 Não Localizado No Cadastro"));
    return montareventodetabela<TEvtTabHorTur>(
        c, componente, linha, validade, turno,
        [&](TEvtTabHorTur& e, const QString& inicio) {
            e.InfoHorContratual.ideHorContratual.codHorContrat = QString::number(q.field("hracod").asInteger());
            e.InfoHorContratual.ideHorContratual.iniValid = inicio;
        },
        [&](TEvtTabHorTur& e, EventoMontado&) {
            const QString manha = texto(q, "hraman"), almoco = texto(q, "hraalm");
            const QString tarde = texto(q, "hratde"), saida = texto(q, "hrasda");
            // An afternoon start that reads as a time decides both the exit and the break. 08:00,
            // 12:00, 13:00 and 17:00 give exit "1700", 480 minutes and one break of 60; with tarde
            // empty, the exit is "1200", the duration 240 and no break is added.
            const bool comtarde = minutos(tarde) >= 0;
            TDadosHorContratual& d = e.InfoHorContratual.dadosHorContratual();
            d.hrEntr = horario(manha);
            d.hrSaida = horario(comtarde ? saida : almoco);
            // Goes through the shared calculation, which leaves the break out, so the duration is
            // shorter than the span from entry to exit whenever there is one.
            d.durJornada = duracaodajornada(manha, almoco, tarde, saida);
            d.perHorFlexivel = tpNao;
            if (comtarde) {
                THorarioIntervaloCollectionItem& i = d.horarioIntervalo.Add();
                i.tpInterv = tinHorarioFixo;
                // The break runs from the end of the morning to the start of the afternoon; at
                // night it may cross midnight, so 23:30 to 00:30 still gives 60.
                i.durInterv = intervalo(minutos(almoco), minutos(tarde));
                i.iniInterv = horario(almoco);
                i.termInterv = horario(tarde);
            }
        });
}

EventoMontado montars1060(Connection& c, TVkteSocial& componente, const LinhaDeEvento& linha, const QString& validade) {
    Dataset q(c);
    const RegistroDaTabela ambiente =
        registrodatabela(q, linha, "amb", "codamb, dscamb, localamb, tpinsc, nrinsc", "codamb",
                         QStringLiteral("Ambiente de Trabalho %1 Não Localizado No Cadastro"));
    return montareventodetabela<TEvtTabAmbiente>(
        c, componente, linha, validade, ambiente,
        [&](TEvtTabAmbiente& e, const QString& inicio) {
            e.infoAmbiente.ideAmbiente.codAmb = QString::number(q.field("codamb").asInteger());
            e.infoAmbiente.ideAmbiente.iniValid = inicio;
        },
        [&](TEvtTabAmbiente& e, EventoMontado&) {
            TDadosAmbiente& d = e.infoAmbiente.dadosAmbiente();
            d.dscAmb = texto(q, "dscamb");
            d.localAmb = tpLocalAmb(posicao(q, "localamb", laEstabTerceiro));
            d.tpInsc = tpTpInscAmbTab(posicao(q, "tpinsc", atCAEPF));
            d.nrInsc = digitos(q.field("nrinsc").asString());
            // A second Dataset is needed because q stays open on the environment's row. The risk
            // factors are read only when fields are mapped, so a deletion does not query them.
            Dataset fatores(c);
            fatores.sql()
                .add("select codfatris from framb where empreg=:empreg and codamb=:codamb and ativo=1 ")
                .add("order by seqamb ");
            fatores.setParam("empreg", linha.emprega);
            fatores.setParam("codamb", linha.interno.toInt());
            fatores.open();
            // One item for each live factor, in the order of seqamb; an environment without
            // factors leaves the list empty.
            for (fatores.first(); !fatores.eof(); fatores.next())
                d.fatorRisco.Add().codFatRis = texto(fatores, "codfatris");
        });
}

EventoMontado montars1070(Connection& c, TVkteSocial& componente, const LinhaDeEvento& linha, const QString& validade) {
    Dataset q(c);
    const RegistroDaTabela processo = registrodatabela(
        q, linha, "paj",
        "pajnum, pajtip, pajaut, indmatproc, observacao, pajuf, pajmun, pajvar, codsusp, pajsus, pajdec, pajdep",
        "pajcod", QStringLiteral("Processo %1 Não Localizado No Cadastro"));
    return montareventodetabela<TEvtTabProcesso>(
        c, componente, linha, validade, processo,
        [&](TEvtTabProcesso& e, const QString& inicio) {
            TIdeProcesso& ide = e.InfoProcesso.ideProcesso;
            // Set among the identification because a process is named by its kind as well as its
            // number, also in a deletion. The mapping below reads this value back to decide on the
            // court's data.
            ide.tpProc = tpTpProc(posicao(q, "pajtip", tpFAP));
            // As the establishments and pay items name it.
            ide.nrProc = digitos(q.field("pajnum").asString());
            ide.iniValid = inicio;
        },
        [&](TEvtTabProcesso& e, EventoMontado&) {
            TDadosProc& d = e.InfoProcesso.dadosProc();
            d.indAutoria = tpindAutoria(posicao(q, "pajaut", iaOutraEntidade));
            d.indMatProc = tpIndMatProc(posicao(q, "indmatproc", impOutros));
            d.observacao = texto(q, "observacao");
            // The court's state, city and number belong to judicial processes only; for the other
            // kinds those columns are ignored.
            if (e.InfoProcesso.ideProcesso.tpProc == tpJudicial) {
                TDadosProcJud& j = d.DadosProcJud();
                j.UfVara = texto(q, "pajuf");
                // A city column without digits becomes 0, as toInt gives for empty text.
                j.codMunic = digitos(q.field("pajmun").asString()).toInt();
                j.idVara = digitos(q.field("pajvar").asString());
            }
            // A registry row holds a single suspension, so the list gets at most one item. A
            // codsusp without digits means there is none, and pajsus, pajdec and pajdep are then
            // not sent.
            if (!digitos(q.field("codsusp").asString()).isEmpty()) d.infoSusp().Add() = suspensaodoprocesso(q);
        });
}

EventoMontado montars1080(Connection& c, TVkteSocial& componente, const LinhaDeEvento& linha, const QString& validade) {
    Dataset q(c);
    // The key column codigo serves only to find the row; the event names the operator by its
    // inscription, so that is what nrinsc is selected for.
    const RegistroDaTabela operador = registrodatabela(q, linha, "opfap", "nrinsc, aliqrat, fap, aliqratajust", "codigo",
                                                       QStringLiteral("Operador Portuário %1 Não Localizado No Cadastro"));
    return montareventodetabela<TEvtTabOperPort>(
        c, componente, linha, validade, operador,
        [&](TEvtTabOperPort& e, const QString& inicio) {
            e.InfoOperPortuario.ideOperPortuario.cnpjOpPortuario = digitos(q.field("nrinsc").asString());
            e.InfoOperPortuario.ideOperPortuario.iniValid = inicio;
        },
        [&](TEvtTabOperPort& e, EventoMontado& montado) {
            TDadosOperPortuario& d = e.InfoOperPortuario.dadosOperPortuario();
            bool ok = false;
            const int rat = posicao(q, "aliqrat", 3);
            d.aliqRat = StrToTpAliqRat(ok, QString::number(rat));
            // The remaining fields are still filled after this error, but the message keeps the
            // event from being generated.
            if (!ok) montado.erro = aliquotaratinvalida(rat);
            d.fap = DecimalExato(q.field("fap").asMoney());
            // Unlike montars1005, which multiplies factor and rate, this one sends the adjusted
            // rate as the registry stores it. A change to fap or aliqrat alone does not alter it.
            d.aliqRatAjust = DecimalExato(q.field("aliqratajust").asMoney());
        });
}
