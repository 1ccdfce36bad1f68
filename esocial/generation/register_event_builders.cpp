#include "esocial/generation/register_event_builders.h"

#include "esocial/forms/periodic_data/periodic_register_lists.h"
#include "esocial/generation/esocial_journal.h"
#include "esocial/writer/events/periodic/casual_workers_event.h"
#include "esocial/writer/events/periodic/complementary_information_event.h"
#include "esocial/writer/events/periodic/rural_acquisition_event.h"
#include "esocial/writer/events/periodic/rural_commercialisation_event.h"
#include "esocial/writer/events/periodic/union_contribution_event.h"
#include "frame/data/dataset.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

// The register behind each event: its table and month column, the column of the establishment the event
// is of (none: the employer's month is one event), the list's columns of the month and of the key's
// inscription, and the columns that tell one live row of the event from another (none: the month has one).
struct CadastroDoEvento {
    const char* tipo;
    const char* tabela;
    const char* colunames;
    const char* colunainscricao;
    const char* listames;
    const char* listainscricao;
    QStringList colunasdalinha;
};

const CadastroDoEvento cadastros[] = {
    {"S1250", "apr", "aprmac", "numcgc", "aprmac", "nrcnpj", {"aprseq"}},
    {"S1260", "cpr", "cprmac", "numcgc", "cprmac", "nrcnpj", {"tipoaq", "cprseq"}},
    {"S1270", "anp", "anpmac", "", "anpmac", "cnpj", {"codigo", "codlotacao"}},
    {"S1280", "infcep", "meseano", "", "meseano", "cnpj", {}},
    {"S1300", "csp", "meseano", "", "meseano", "cnpj", {"cnpjsindic", "tpcontribsind"}},
};

const CadastroDoEvento* cadastrodo(const QString& tipo) {
    for (const CadastroDoEvento& c : cadastros)
        if (tipo == QLatin1String(c.tipo)) return &c;
    return nullptr;
}

QString mesdoevento(const QDate& mes) {
    return mes.toString(QStringLiteral("MM/yyyy"));
}

QString codigocomhifen(const QString& tipo) {
    return "S-" + tipo.mid(1);
}

// The live rows of the event's register: "where" over :emprega, :mes and :inscricao.
QString condicaodogrupo(const CadastroDoEvento& r, const QString& apelido = {}) {
    const QString p = apelido.isEmpty() ? QString() : apelido + ".";
    QString condicao =
        QStringLiteral("%1empreg=:emprega and %1%2=:mes and %1ativo=1 ").arg(p, QLatin1String(r.colunames));
    if (*r.colunainscricao)
        condicao += QStringLiteral("and trim(%1%2)=:inscricao ").arg(p, QLatin1String(r.colunainscricao));
    return condicao;
}

void parametrosdogrupo(Dataset& q, const CadastroDoEvento& r, int emprega, const ChavePeriodica& chave) {
    q.setParam("emprega", emprega);
    q.setParam("mes", chave.competencia);
    if (*r.colunainscricao) q.setParam("inscricao", chave.cpf);
}

// The register rows an event carries, by their key columns as read while it was built (the event's chave
// in the journal): its send state goes to them alone, not to a row added to the month after it was built.
class LinhasDoEvento {
public:
    explicit LinhasDoEvento(const CadastroDoEvento& r) : cadastro_(r) {}
    void carregar(const Dataset& q) {
        QJsonArray linha;
        for (const QString& coluna : cadastro_.colunasdalinha)
            linha.append(QJsonValue::fromVariant(q.field(coluna).value()));
        linhas_.append(linha);
    }
    void guardar(EventoMontado& montado) const {
        montado.chave = QString::fromUtf8(QJsonDocument(linhas_).toJson(QJsonDocument::Compact));
    }

private:
    const CadastroDoEvento& cadastro_;
    QJsonArray linhas_;
};

// Whether the event may be built: its register has live rows and none of them was sent (a sent event
// of the period is changed only by its rectification, which this list does not make).
bool grupoaenviar(Connection& c, const LinhaDeEvento& linha, const ChavePeriodica& chave,
                  EventoMontado& montado) {
    const CadastroDoEvento& r = *cadastrodo(linha.tabela);
    montado.tabela = QLatin1String(r.tabela);
    Dataset q(c);
    q.sql()
        .add("select count(*) as linhas, max(iif(enviado=1, recibo, null)) as recibo, ")
        .add("  sum(iif(enviado=1, 1, 0)) as enviados ")
        .add(QStringLiteral("from %1 where ").arg(QLatin1String(r.tabela)) + condicaodogrupo(r));
    parametrosdogrupo(q, r, linha.emprega, chave);
    q.open();
    const int linhas = int(q.field("linhas").asInteger());
    const int enviados = int(q.field("enviados").asInteger());
    const QString recibo = q.field("recibo").asString().trimmed();
    if (linhas == 0)
        montado.erro = QStringLiteral("Cadastro do %1 de %2 Não Localizado")
                           .arg(codigocomhifen(linha.tabela), mesdoevento(chave.competencia));
    else if (enviados > 0)
        montado.erro = QStringLiteral("%1 de %2 Já Enviado (Recibo %3)")
                           .arg(codigocomhifen(linha.tabela), mesdoevento(chave.competencia), recibo);
    return montado.erro.isEmpty();
}

void preencherperiodo(TIdeEvento3& ide, const ChavePeriodica& chave) {
    ide.indRetif = ireOriginal;
    ide.IndApuracao = iapuMensal;
    ide.perApur = chave.competencia.toString(QStringLiteral("yyyy-MM"));
}

// The code of suspension of a process of the employer's registry (paj), by its number.
bool suspensaodoprocesso(Connection& c, int emprega, const QString& numero, int& codsusp, QString& erro) {
    Dataset q(c);
    q.sql()
        .add("select first 1 codsusp from paj where empreg=:emprega and trim(pajnum)=:numero and ativo=1 ")
        .add("order by pajcod ");
    q.setParam("emprega", emprega);
    q.setParam("numero", numero.trimmed());
    q.open();
    const bool achou = !q.isEmpty();
    codsusp = int(q.field("codsusp").asString().trimmed().toLongLong());
    if (!achou)
        erro = QStringLiteral("Processo %1 Não Cadastrado nos Processos Judiciais").arg(numero.trimmed());
    return achou;
}

DecimalExato valor(const Dataset& q, const char* campo) {
    return DecimalExato(q.field(campo).asMoney());
}

// An invoice of a producer (S-1250) or a buyer (S-1260).
void preenchernota(const Dataset& q, TNfsItem& nf) {
    nf.serie = q.field("serie").asString().trimmed();
    nf.nrDocto = q.field("numero").asString().trimmed();
    const QDate emissao = q.field("dataem").asDate();
    if (emissao.isValid()) nf.dtEmisNF = emissao.startOfDay();
    nf.vlrBruto = valor(q, "vtotal");
    nf.vrCPDescPR = valor(q, "vlrcpr");
    nf.vrRatDescPR = valor(q, "vlrrat");
    nf.vrSenarDesc = valor(q, "vlrsen");
}

// One kind of acquisition of the acquirer: its producers (aprdp) with their invoices (aprnf) and the
// process under which a producer's contributions were not withheld.
bool preencherprodutores(Connection& c, int emprega, const QDate& mes, int aprseq,
                         s1250::TTpAquisItem& aquisicao, QString& erro) {
    Dataset p(c);
    p.sql()
        .add("select tipcgc, numcgc, npjapr, vtotal, vlrcpr, vlrrat, vlrsen, vcpret, ratret, senret from "
             "aprdp ")
        .add("where empreg=:emprega and aprmac=:mes and aprseq=:aprseq and ativo=1 order by numcgc ");
    p.setParam("emprega", emprega);
    p.setParam("mes", mes);
    p.setParam("aprseq", aprseq);
    p.open();
    struct Produtor {
        s1250::TIdeProdutorItem* item;
        QString inscricao;
    };
    QList<Produtor> produtores;
    for (p.first(); !p.eof(); p.next()) {
        s1250::TIdeProdutorItem& d = aquisicao.IdeProdutor.Add();
        d.tpInscProd = p.field("tipcgc").asInteger() == 0 ? tiCNPJ : tiCPF;
        const QString inscricao = p.field("numcgc").asString().trimmed();
        d.nrInscProd = digitos(inscricao);
        d.vlrBruto = valor(p, "vtotal");
        d.vrCPDescPR = valor(p, "vlrcpr");
        d.vrRatDescPR = valor(p, "vlrrat");
        d.vrSenarDesc = valor(p, "vlrsen");
        produtores << Produtor{&d, inscricao};
        const QString processo = p.field("npjapr").asString().trimmed();
        if (!processo.isEmpty()) {
            TInfoProcJudItem& j = d.InfoProcJud.Add();
            j.tpProc = tpJudicial;
            j.nrProcJud = processo;
            j.vrCPNRet = valor(p, "vcpret");
            j.vrRatNRet = valor(p, "ratret");
            j.vrSenarNRet = valor(p, "senret");
        }
    }
    Dataset n(c);
    n.sql()
        .add("select serie, numero, dataem, vtotal, vlrcpr, vlrrat, vlrsen from aprnf ")
        .add("where empreg=:emprega and aprmac=:mes and aprseq=:aprseq and trim(numcgc)=:numcgc and ativo=1 ")
        .add("order by dataem, numero, serie ");
    for (const Produtor& d : produtores) {
        n.setParam("emprega", emprega);
        n.setParam("mes", mes);
        n.setParam("aprseq", aprseq);
        n.setParam("numcgc", d.inscricao);
        n.open();
        for (n.first(); !n.eof(); n.next())
            preenchernota(n, d.item->Nfs.Add());
        n.close();
        for (int i = 0; i < d.item->InfoProcJud.Count(); ++i) {
            TInfoProcJudItem& j = d.item->InfoProcJud.Items(i);
            if (!suspensaodoprocesso(c, emprega, j.nrProcJud, j.codSusp, erro)) return false;
        }
    }
    return true;
}

// The kinds of a register row (tipoaq): out of range is no kind of the event.
template <class Enum> bool tipodoregistro(qlonglong tipoaq, int tipos, Enum& tipo) {
    if (tipoaq < 0 || tipoaq >= tipos) return false;
    tipo = static_cast<Enum>(tipoaq);
    return true;
}

} // namespace

bool ecadastroperiodico(const QString& tabela) {
    return cadastrodo(tabela) != nullptr;
}

LinhaDeEvento linhadecadastroperiodico(const Dataset& eventos) {
    LinhaDeEvento l;
    l.tabela = eventos.field("tabela").asString().trimmed();
    const CadastroDoEvento* r = cadastrodo(l.tabela);
    l.emprega = int(eventos.field("emprega").asInteger());
    const QString inscricao = r ? eventos.field(r->listainscricao).asString().trimmed() : QString();
    const QDate mes = r ? eventos.field(r->listames).asDate() : QDate();
    l.interno = chaveperiodica(r && *r->colunainscricao ? inscricao : digitos(inscricao), mes);
    // The rows of one event read as one row: the register's caption, not the row's own text.
    for (const ListaDeCadastroPeriodico& lista : listasdoscadastrosperiodicos())
        if (l.tabela == QLatin1String(lista.codigo))
            l.descricao = QString::fromUtf8(lista.legenda).section(QStringLiteral(" - "), 1).trimmed();
    l.operacao = QStringLiteral("I");
    l.empcgc = eventos.field("cnpj").asString();
    return l;
}

LinhaDeEvento linhadalistaperiodica(const Dataset& eventos) {
    if (ecadastroperiodico(eventos.field("tabela").asString().trimmed()))
        return linhadecadastroperiodico(eventos);
    return linhaperiodica(eventos);
}

// The frame of every register event: the group to send (or why not), the event with its identification
// and period, the builder's fill from the register's rows (an error it sets leaves the event unsigned), the
// keys of the rows read kept for the answer, and the event signed.
template <class Evento, class Preencher>
EventoMontado montareventodocadastro(Connection& c, TVkteSocial& componente, const LinhaDeEvento& linha,
                                     const ChavePeriodica& chave, const char* codigo, Preencher preencher) {
    EventoMontado montado;
    if (!grupoaenviar(c, linha, chave, montado)) return montado;
    Evento e(componente);
    preencheridentificacao(componente, linha, e.IdeEvento, e.IdeEmpregador);
    preencherperiodo(e.IdeEvento, chave);
    LinhasDoEvento carregadas(*cadastrodo(codigo));
    preencher(e, carregadas, montado);
    if (!montado.erro.isEmpty()) return montado;
    carregadas.guardar(montado);
    gerar(e, montado);
    return montado;
}

// S-1250 of the acquiring establishment (apr.tipcgc 0 CNPJ, 1 CAEPF; numcgc): one kind of acquisition per
// apr row of the month (tipoaq 0-5 the codes 1-6) with its total, its producers (aprdp: 0 CNPJ, 1 CPF)
// with the gross value and the contributions withheld summed from their invoices (aprnf), each invoice,
// and the process under which a producer's contributions were not withheld (npjapr with vcpret, ratret,
// senret; its suspension code from the process registry).
EventoMontado montars1250(Connection& c, TVkteSocial& componente, const LinhaDeEvento& linha,
                          const ChavePeriodica& chave) {
    return montareventodocadastro<TEvtAqProd>(
        c, componente, linha, chave, "S1250",
        [&](auto& e, LinhasDoEvento& carregadas, EventoMontado& montado) {
            s1250::TIdeEstabAdquir& estabelecimento = e.InfoAquisProd.IdeEstabAdquir;
            estabelecimento.nrInscAdq = digitos(chave.cpf);
            Dataset q(c);
            q.sql()
                .add("select aprseq, tipoaq, tipcgc, vtotal from apr where " +
                     condicaodogrupo(*cadastrodo("S1250")))
                .add("order by tipoaq, aprseq ");
            parametrosdogrupo(q, *cadastrodo("S1250"), linha.emprega, chave);
            q.open();
            QList<std::pair<int, s1250::TTpAquisItem*>> aquisicoes;
            QList<int> tipos;
            for (q.first(); !q.eof(); q.next()) {
                carregadas.carregar(q);
                estabelecimento.tpInscAdq = q.field("tipcgc").asInteger() == 0 ? tiCNPJ : tiCAEPF;
                const qlonglong tipoaq = q.field("tipoaq").asInteger();
                s1250::TTpAquisItem& a = estabelecimento.TpAquis.Add();
                if (!tipodoregistro(tipoaq, 6, a.indAquis))
                    montado.erro = QStringLiteral("Indicativo de Aquisição %1 Inválido").arg(tipoaq);
                else if (tipos.contains(int(tipoaq)))
                    montado.erro =
                        QStringLiteral("Indicativo de Aquisição %1 Informado Duas Vezes no Mês").arg(tipoaq);
                tipos << int(tipoaq);
                a.vlrTotAquis = valor(q, "vtotal");
                aquisicoes << std::pair{int(q.field("aprseq").asInteger()), &a};
            }
            if (!montado.erro.isEmpty()) return;
            for (auto& [aprseq, aquisicao] : aquisicoes)
                if (!preencherprodutores(c, linha.emprega, chave.competencia, aprseq, *aquisicao,
                                         montado.erro))
                    return;
        });
}

// S-1260 of the rural establishment (the seller's CAEPF, cpr.numcgc): one kind of commercialisation per
// cpr row of the month (tipoaq 0-4 the codes 2, 3, 7, 8, 9) with its total, its buyers (cprdp: 0 CNPJ,
// 1 CPF) with the value sold and their invoices (cprnf), and its judicial processes (cprpj) with the
// contributions suspended.
EventoMontado montars1260(Connection& c, TVkteSocial& componente, const LinhaDeEvento& linha,
                          const ChavePeriodica& chave) {
    return montareventodocadastro<TEvtComProd>(
        c, componente, linha, chave, "S1260",
        [&](auto& e, LinhasDoEvento& carregadas, EventoMontado& montado) {
            e.InfoComProd.IdeEstabel.nrInscEstabRural = digitos(chave.cpf);
            Dataset q(c);
            q.sql()
                .add("select cprseq, tipoaq, vtotal from cpr where " + condicaodogrupo(*cadastrodo("S1260")))
                .add("order by tipoaq, cprseq ");
            parametrosdogrupo(q, *cadastrodo("S1260"), linha.emprega, chave);
            q.open();
            struct Comercializacao {
                int cprseq;
                int tipoaq;
                s1260::TTpComercItem* item;
            };
            QList<Comercializacao> comercializacoes;
            QList<int> tipos;
            for (q.first(); !q.eof(); q.next()) {
                carregadas.carregar(q);
                const qlonglong tipoaq = q.field("tipoaq").asInteger();
                s1260::TTpComercItem& t = e.InfoComProd.IdeEstabel.TpComerc.Add();
                if (!tipodoregistro(tipoaq, 5, t.indComerc))
                    montado.erro = QStringLiteral("Indicativo de Comercialização %1 Inválido").arg(tipoaq);
                else if (tipos.contains(int(tipoaq)))
                    montado.erro =
                        QStringLiteral("Indicativo de Comercialização %1 Informado Duas Vezes no Mês")
                            .arg(tipoaq);
                tipos << int(tipoaq);
                t.vrTotCom = valor(q, "vtotal");
                comercializacoes << Comercializacao{int(q.field("cprseq").asInteger()), int(tipoaq), &t};
            }
            if (!montado.erro.isEmpty()) return;

            Dataset a(c);
            a.sql()
                .add("select tipcgc, numcgc, vtotal from cprdp ")
                .add("where empreg=:emprega and cprmac=:mes and cprseq=:cprseq and tipoaq=:tipoaq and "
                     "ativo=1 ")
                .add("order by numcgc ");
            Dataset n(c);
            n.sql()
                .add("select serie, numero, dataem, vtotal, vlrcpr, vlrrat, vlrsen from cprnf ")
                .add("where empreg=:emprega and cprmac=:mes and cprseq=:cprseq and tipoaq=:tipoaq and "
                     "trim(numcgc)=:numcgc ")
                .add("  and ativo=1 order by dataem, numero, serie ");
            Dataset j(c);
            j.sql()
                .add("select nrprocjud, vrcpnret, vrratnret, vrsenarnret from cprpj ")
                .add("where empreg=:emprega and cprmac=:mes and cprseq=:cprseq and tipoaq=:tipoaq and "
                     "ativo=1 ")
                .add("order by nrprocjud ");
            for (const Comercializacao& cm : comercializacoes) {
                for (Dataset* d : {&a, &j}) {
                    d->setParam("emprega", linha.emprega);
                    d->setParam("mes", chave.competencia);
                    d->setParam("cprseq", cm.cprseq);
                    d->setParam("tipoaq", cm.tipoaq);
                }
                a.open();
                QList<std::pair<s1260::TIdeAdquirItem*, QString>> adquirentes;
                for (a.first(); !a.eof(); a.next()) {
                    s1260::TIdeAdquirItem& ad = cm.item->IdeAdquir.Add();
                    ad.tpInsc = a.field("tipcgc").asInteger() == 0 ? tiCNPJ : tiCPF;
                    const QString inscricao = a.field("numcgc").asString().trimmed();
                    ad.nrInsc = digitos(inscricao);
                    ad.vrComerc = valor(a, "vtotal");
                    adquirentes << std::pair{&ad, inscricao};
                }
                a.close();
                for (auto& [adquirente, inscricao] : adquirentes) {
                    n.setParam("emprega", linha.emprega);
                    n.setParam("mes", chave.competencia);
                    n.setParam("cprseq", cm.cprseq);
                    n.setParam("tipoaq", cm.tipoaq);
                    n.setParam("numcgc", inscricao);
                    n.open();
                    for (n.first(); !n.eof(); n.next())
                        preenchernota(n, adquirente->nfs().Add());
                    n.close();
                }
                j.open();
                for (j.first(); !j.eof(); j.next()) {
                    TInfoProcJudItem& p = cm.item->InfoProcJud.Add();
                    p.tpProc = tpJudicial;
                    p.nrProcJud = j.field("nrprocjud").asString().trimmed();
                    p.vrCPSusp = valor(j, "vrcpnret");
                    p.vrRatSusp = valor(j, "vrratnret");
                    p.vrSenarSusp = valor(j, "vrsenarnret");
                }
                j.close();
                for (int i = 0; i < cm.item->InfoProcJud.Count(); ++i) {
                    TInfoProcJudItem& p = cm.item->InfoProcJud.Items(i);
                    if (!suspensaodoprocesso(c, linha.emprega, p.nrProcJud, p.codSusp, montado.erro)) return;
                }
            }
        });
}

// S-1270 of the employer's month: one group per anp row (establishment and tax lotation, whose lotation
// is live), the establishment's inscription (emp.emptip 0 CNPJ, 1 CNO, 2 CAEPF), the bases and the
// contribution withheld as registered.
EventoMontado montars1270(Connection& c, TVkteSocial& componente, const LinhaDeEvento& linha,
                          const ChavePeriodica& chave) {
    return montareventodocadastro<TEvtContratAvNP>(
        c, componente, linha, chave, "S1270",
        [&](auto& e, LinhasDoEvento& carregadas, EventoMontado& montado) {
            Dataset q(c);
            q.sql()
                .add("select a.codigo, a.codlotacao, a.vrbccp00, a.vrbccp15, a.vrbccp20, a.vrbccp25, "
                     "a.vrbccp13, ")
                .add("  a.vrbcfgts, a.vrdesccp, b.emptip, b.empcgc ")
                .add("from anp a join elot l on (l.empreg=a.empreg and l.codlotacao=a.codlotacao and "
                     "l.ativo=1) ")
                .add("  left join emp b on (b.empcod=a.codigo) ")
                .add("where " + condicaodogrupo(*cadastrodo("S1270"), QStringLiteral("a")))
                .add("order by a.codigo, a.codlotacao ");
            parametrosdogrupo(q, *cadastrodo("S1270"), linha.emprega, chave);
            q.open();
            for (q.first(); !q.eof(); q.next()) {
                carregadas.carregar(q);
                s1270::TRemunAvNPItem& r = e.remunAvNp.Add();
                const qlonglong emptip = q.field("emptip").asInteger();
                r.tpInsc = emptip == 1 ? tiCNO : emptip == 2 ? tiCAEPF : tiCNPJ;
                r.nrInsc = digitos(q.field("empcgc").asString());
                r.codLotacao = q.field("codlotacao").asString().trimmed();
                r.vrBcCp00 = valor(q, "vrbccp00");
                r.vrBcCp15 = valor(q, "vrbccp15");
                r.vrBcCp20 = valor(q, "vrbccp20");
                r.vrBcCp25 = valor(q, "vrbccp25");
                r.vrBcCp13 = valor(q, "vrbccp13");
                r.vrBcFgts = valor(q, "vrbcfgts");
                r.vrDescCP = valor(q, "vrdesccp");
                if (r.nrInsc.isEmpty())
                    montado.erro =
                        QStringLiteral("Estabelecimento %1 Sem Inscrição").arg(q.field("codigo").asInteger());
            }
            if (e.remunAvNp.Count() == 0)
                montado.erro = QStringLiteral("Nenhuma Lotação Ativa nos Avulsos Não Portuários de %1")
                                   .arg(mesdoevento(chave.competencia));
        });
}

// S-1280 of the employer's month: the substitution of the employer's contribution (indsubstpatr 0 and 1
// the codes 1 and 2, with the percentage of reduction), the month's port operators (icop), and the factors
// of concurrent activities when the register has either.
EventoMontado montars1280(Connection& c, TVkteSocial& componente, const LinhaDeEvento& linha,
                          const ChavePeriodica& chave) {
    return montareventodocadastro<TEvtInfoComplPer>(
        c, componente, linha, chave, "S1280",
        [&](auto& e, LinhasDoEvento& carregadas, EventoMontado& montado) {
            Dataset q(c);
            q.sql()
                .add("select first 1 indsubstpatr, percredcontrib, cast(fatormes as varchar(20)) as "
                     "fatormes, ")
                .add("  cast(fator13 as varchar(20)) as fator13 from infcep where " +
                     condicaodogrupo(*cadastrodo("S1280")));
            parametrosdogrupo(q, *cadastrodo("S1280"), linha.emprega, chave);
            q.open();
            carregadas.carregar(q);
            s1280::TInfoSubstPatr& substituicao = e.InfoSubstPatr();
            substituicao.indSubstPatr = q.field("indsubstpatr").asInteger() == 1 ? spParcialmenteSubstituida
                                                                                 : spIntegralmenteSubstituida;
            substituicao.percRedContrib = valor(q, "percredcontrib");
            const DecimalExato fatormes =
                DecimalExato::ler(q.field("fatormes").asString()).value_or(DecimalExato());
            const DecimalExato fator13 =
                DecimalExato::ler(q.field("fator13").asString()).value_or(DecimalExato());
            if (!fatormes.zero() || !fator13.zero()) {
                e.InfoAtivConcom().fatorMes = fatormes;
                e.InfoAtivConcom().fator13 = fator13;
            }
            Dataset p(c);
            p.sql()
                .add("select cnpjopportuario from icop where empreg=:emprega and meseano=:mes and ativo=1 ")
                .add("order by codlotacao ");
            p.setParam("emprega", linha.emprega);
            p.setParam("mes", chave.competencia);
            p.open();
            for (p.first(); !p.eof(); p.next())
                e.InfoSubstPatrOpPort().Add().cnpjOpPortuario =
                    digitos(p.field("cnpjopportuario").asString());
        });
}

// S-1300 of the employer's month: one contribution per csp row (the union's CNPJ, tpcontribsind 0-3 the
// codes 1-4, the amount).
EventoMontado montars1300(Connection& c, TVkteSocial& componente, const LinhaDeEvento& linha,
                          const ChavePeriodica& chave) {
    return montareventodocadastro<TEvtContrSindPatr>(
        c, componente, linha, chave, "S1300",
        [&](auto& e, LinhasDoEvento& carregadas, EventoMontado& montado) {
            Dataset q(c);
            q.sql()
                .add("select cnpjsindic, tpcontribsind, vlrcontribsind from csp where " +
                     condicaodogrupo(*cadastrodo("S1300")))
                .add("order by tpcontribsind, cnpjsindic ");
            parametrosdogrupo(q, *cadastrodo("S1300"), linha.emprega, chave);
            q.open();
            for (q.first(); !q.eof(); q.next()) {
                carregadas.carregar(q);
                s1300::TContribSindItem& s = e.ContribSind.Add();
                s.cnpjSindic = digitos(q.field("cnpjsindic").asString());
                const qlonglong tipo = q.field("tpcontribsind").asInteger();
                if (!tipodoregistro(tipo, 4, s.tpContribSind))
                    montado.erro = QStringLiteral("Tipo de Contribuição %1 Inválido do Sindicato %2")
                                       .arg(tipo)
                                       .arg(s.cnpjSindic);
                s.vlrContribSind = valor(q, "vlrcontribsind");
            }
        });
}

namespace {

// The rows of the journalled event in its register: those it carried (its chave) still live and not sent.
bool gravarnogrupo(Connection& c, const EventoDoJournal& e, const QString& colunas, const QString& protocolo,
                   const QString& recibo) {
    const CadastroDoEvento* r = cadastrodo(e.tipo);
    if (!r) return false;
    const ChavePeriodica chave = lerchaveperiodica(e.interno);
    QString condicao = condicaodogrupo(*r) + "and enviado=0 ";
    for (const QString& coluna : r->colunasdalinha)
        condicao += QStringLiteral("and %1=:%1 ").arg(coluna);
    Dataset q(c);
    q.sql()
        .add(QStringLiteral("update %1 set %2 ").arg(QLatin1String(r->tabela), colunas))
        .add("where " + condicao);
    for (const QJsonValue& carregada : QJsonDocument::fromJson(e.chave.toUtf8()).array()) {
        const QJsonArray valores = carregada.toArray();
        if (valores.size() != r->colunasdalinha.size()) continue;
        parametrosdogrupo(q, *r, e.emprega, chave);
        for (int i = 0; i < valores.size(); ++i)
            q.setParam(r->colunasdalinha[i], valores[i].isString()
                                                 ? QVariant(valores[i].toString())
                                                 : QVariant(qlonglong(valores[i].toDouble())));
        q.setParam("protocolo", protocolo);
        if (colunas.contains(QLatin1String(":recibo"))) q.setParam("recibo", recibo);
        q.exec();
    }
    return true;
}

} // namespace

bool gravarrecebimentodecadastro(Connection& c, const EventoDoJournal& e, const QString& protocolo) {
    return gravarnogrupo(c, e, QStringLiteral("protocolo=:protocolo"), protocolo, {});
}

bool gravaraceitedecadastro(Connection& c, const EventoDoJournal& e, const QString& protocolo,
                            const QString& recibo) {
    return gravarnogrupo(
        c, e, QStringLiteral("enviado=1, protocolo=:protocolo, recibo=:recibo, envio=current_timestamp"),
        protocolo, recibo);
}
