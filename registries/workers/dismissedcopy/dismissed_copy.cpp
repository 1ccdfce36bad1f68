/*
 * Turns an old registration into a new active one for the current establishment. preencherfuncop
 * collects the candidates in funcop, verificarcopia looks up each typed code at the destination
 * and refreshes the data, and copiarfuncionario duplicates the rows and overwrites the allocation.
 * The copy does no look-ups of its own for names, accounts or salary, so verificarcopia must have
 * accepted the same DadosDaCopia first. The writes leave the transaction to the caller.
 */
#include "registries/workers/dismissedcopy/dismissed_copy.h"

#include "frame/data/dataset.h"
#include "registries/workers/registrycopy/table_copy.h"

#include <QRegularExpression>

namespace {
// One list serves both sides of the insert and the query of the form, so the columns pair up by
// position. A column added here must exist in FUN and in funcop under the same name.
const char* const colunasfuncop =
    "funemp, funcod, funnom, funpis, funcpf, funadm, funniv, funtab, funsal, nnivel, funcon, funtur, nturno, "
    "funpcc, centro, funmat, funccc, funbco, funcco, funcef, nbanco, nagenc, funnbc, funcag, funsin, sindic, "
    "funcar, funcbo, funcao, funtfu, funcat";
} // namespace

void esvaziarfuncop(Connection& conexao) {
    Dataset q(conexao);
    q.setSql("delete from funcop ");
    q.exec();
}

void preencherfuncop(Connection& conexao) {
    // Without this a second fill would add its rows to those of the first.
    esvaziarfuncop(conexao);
    Dataset q(conexao);
    // distinct compares the whole column list, funemp and funcod included, so two registrations of
    // one person stay two rows. A null in a tested column leaves the row out, as a comparison with
    // null is not true in SQL.
    q.setSql(QString("insert into funcop (") + colunasfuncop + ") select distinct " + colunasfuncop +
             " from FUN where ativo=1 and funpis<>'' and funcon<>95 and funftr=0 ");
    q.exec();
}

QString sqlfuncop() {
    return QString("select ") + colunasfuncop + " from funcop order by funnom ";
}

// A source of kind 0 and category 4 keeps 4 when the current kind is 0, and gets 5 when it is 1.
int categoriadacopia(int tipotrabalhador, int tipoorigem, int categoriaorigem) {
    if (tipotrabalhador == tipoorigem) return categoriaorigem;
    switch (tipotrabalhador) {
    case 0: return 1;
    case 1: return 5;
    case 2: return 6;
    case 3: return 2;
    case 4: return 13;
    case 5: return 15;
    case 6: return 90;
    case 7: return 1;
    case 8: return 12;
    default: return 0;
    }
}

bool matriculadezeros(const QString& matricula) {
    // Empty text does not match, and neither do eleven zeros; spaces around the number are
    // ignored.
    static const QRegularExpression zeros("^0{1,10}$");
    return zeros.match(matricula.trimmed()).hasMatch();
}

QString matriculadacopia(const QString& matricula) {
    const QString m = matricula.trimmed();
    // " 45 " becomes "000045". Six characters or more are just trimmed, and empty text stays
    // empty, which means a copy without a number.
    if (m.length() >= 1 && m.length() <= 5 && !matriculadezeros(m)) return m.rightJustified(6, '0');
    return m;
}

QString proximamatricula(Connection& conexao, int estabelecimento) {
    Dataset q(conexao);
    // The cast makes the maximum numeric rather than alphabetical. There is no test of ativo, so
    // numbers of deleted registrations count too. With "000123" as the largest the result is
    // "124", which matriculadacopia pads when the copy is written; with no numbers at all coalesce
    // gives 0 and the result is "1".
    q.setSql("select coalesce (max (cast (vkt_copy (funmat, 1, 6) as integer)), 0) as maior from FUN "
             "where funemp=:emp and funmat<>'' ");
    q.setParam("emp", estabelecimento);
    q.open();
    return QString::number(q.field("maior").asInteger() + 1);
}

std::optional<QString> turnodacopia(Connection& conexao, int empregador, int turno, const QDate& competencia) {
    Dataset q(conexao);
    // turmac must equal the competence exactly: a shift registered just for another month is not
    // found.
    q.setSql("select turnom from tur where empreg=:emp and turcod=:cod and turmac=:mac");
    q.setParam("emp", empregador);
    q.setParam("cod", turno);
    q.setParam("mac", competencia);
    q.open();
    if (q.isEmpty()) return std::nullopt;
    return q.field("turnom").asString();
}

std::optional<NivelDaCopia> niveldacopia(Connection& conexao, int estabelecimento, int nivel, int tabela) {
    Dataset q(conexao);
    // Several months may hold the same level and table; the descending order puts the newest
    // first, and that first row is the one read.
    q.setSql("select nivdes, tabdes, tabsal from niv where nivemp=:emp and nivcod=:cod and tabcod=:tab "
             "order by nivmac desc ");
    q.setParam("emp", estabelecimento);
    q.setParam("cod", nivel);
    q.setParam("tab", tabela);
    q.open();
    if (q.isEmpty()) return std::nullopt;
    return NivelDaCopia{q.field("nivdes").asString(), q.field("tabdes").asString(), q.field("tabsal").asMoney()};
}

std::optional<CentroDaCopia> centrodacopia(Connection& conexao, int plano, int centro) {
    Dataset q(conexao);
    q.setSql("select * from pcc where pccemp=:emp and pcccod=:cod");
    q.setParam("emp", plano);
    q.setParam("cod", centro);
    q.open();
    if (q.isEmpty()) return std::nullopt;
    // pccniv goes along for sairdocampo in the form, which compares it with the last level of the
    // plan.
    return CentroDaCopia{q.field("pccnom").asString(), q.field("pcccta").asString(), int(q.field("tomtip").asInteger()),
                         int(q.field("pccniv").asInteger())};
}

std::optional<QString> sindicatodacopia(Connection& conexao, int estabelecimento, int sindicato) {
    Dataset q(conexao);
    q.setSql("select sincod, sinnom from sin where sinemp=:emp and sincod=:cod ");
    q.setParam("emp", estabelecimento);
    q.setParam("cod", sindicato);
    q.open();
    // A union with an empty name still returns a value, so callers must test the optional and not
    // the text.
    if (q.isEmpty()) return std::nullopt;
    return q.field("sinnom").asString();
}

std::optional<BancoDaCopia> bancodacopia(Connection& conexao, int estabelecimento, int banco) {
    Dataset q(conexao);
    q.setSql("select * from ban where banemp=:emp and bancod=:cod");
    q.setParam("emp", estabelecimento);
    q.setParam("cod", banco);
    q.open();
    if (q.isEmpty()) return std::nullopt;
    return BancoDaCopia{q.field("bannom").asString(), q.field("agenom").asString(), q.field("bannum").asString(),
                        q.field("agenum").asString()};
}

// Stops at the first refusal, leaving in d whatever the earlier steps refreshed; the form
// therefore passes its own copy and shows it after success. Bare names such as turno and nivel are
// the field names of campocopia, while d.turno and d.nivel are the codes typed.
std::optional<Refusal> verificarcopia(Connection& conexao, DadosDaCopia& d, const DestinoDaCopia& destino) {
    using namespace campocopia;
    if (!d.admissao.isValid()) return Refusal{"Informe a Data da Admissão do Funcionário no Cadastro Copiado", admissao};
    // The shift is optional: a code of 0 skips the look-up and leaves the name as the form had it.
    if (d.turno > 0) {
        const auto t = turnodacopia(conexao, destino.empregador, d.turno, destino.competencia);
        if (!t) return Refusal{"Turno Não Localizado na Empresa Atual [Pode Ser Necessário Cadastrar]", turno};
        d.nometurno = *t;
    }
    // Without a level the typed salary stands. With one, the salary of the table replaces it:
    // 1,800.00 typed over a table of 1,500.00 is copied as 1,500.00.
    if (d.nivel < 1) {
        d.nivel = 0;
        d.nomenivel.clear();
        d.tabela = 0;
        d.nomefaixa.clear();
    } else if (d.tabela < 1) {
        return Refusal{"Selecione o Nivel e a Faixa Pela Tecla [F2]", nivel};
    } else {
        const auto n = niveldacopia(conexao, destino.estabelecimento, d.nivel, d.tabela);
        if (!n) return Refusal{"Nível e Tabela Não Localizados na Empresa Atual [Pode Ser Necessário Cadastrar]", nivel};
        d.nomenivel = n->nivel;
        d.nomefaixa = n->faixa;
        d.salario = n->salario;
    }
    {
        // The cost centre is compulsory: a code of 0 gives nothing without a query and ends in the
        // same refusal as an unknown code.
        const auto c = d.centro > 0 ? centrodacopia(conexao, destino.planocentro, d.centro) : std::nullopt;
        if (!c)
            return Refusal{"Centro de Custos Não Localizado na Empresa Atual [Pode Ser Necessário Cadastrar]", centro};
        d.nomecentro = c->nome;
        d.contacentro = c->conta;
        d.tomtip = c->tomtip;
    }
    // The search for a duplicate needs both numbers; with either one empty it is skipped.
    // funcon<=98 leaves out 99, the dismissed, or a dismissed source of this same establishment
    // would block its own copy. For worker kinds 3 to 6 only rows with funafp 1 count as
    // duplicates.
    if (!d.pis.trimmed().isEmpty() && !d.cpf.trimmed().isEmpty()) {
        Dataset q(conexao);
        QString s = "select funcod from FUN where funemp=:emp and ativo=1 and funcon<=98 and funpis=:pis and "
                    "funcpf=:cpf ";
        if (destino.tipotrabalhador >= 3 && destino.tipotrabalhador <= 6) s += "and funafp = 1 ";
        q.setSql(s);
        q.setParam("emp", destino.estabelecimento);
        q.setParam("pis", d.pis.trimmed());
        q.setParam("cpf", d.cpf.trimmed());
        q.open();
        if (!q.isEmpty()) return Refusal{kCopiaCancelada, lista};
    }
    if (d.sindicato <= 0) return Refusal{"Informe o Sindicato", sindicato};
    const auto s = sindicatodacopia(conexao, destino.estabelecimento, d.sindicato);
    if (!s) return Refusal{"Sindicato Não Localizado", sindicato};
    d.nomesindicato = *s;
    if (d.cargo <= 0) return Refusal{"Informe a Função", cbo};
    {
        // The position code decides. The CBO and the name come from its row and replace the
        // form's, so the three agree in the new registration.
        Dataset q(conexao);
        q.setSql("select carcbo, carnom from car where empreg=:emp and carcod=:cod ");
        q.setParam("emp", destino.empregador);
        q.setParam("cod", d.cargo);
        q.open();
        if (q.isEmpty()) return Refusal{"Função Não Localizada", cbo};
        d.cbo = q.field("carcbo").asString();
        d.nomecargo = q.field("carnom").asString();
    }
    // The account number and kind go as well, since the copy would otherwise write them beside a
    // bank of 0.
    if (d.banco < 1) {
        d.banco = 0;
        d.contacorrente.clear();
        d.tipoconta.clear();
        d.nomebanco.clear();
        d.nomeagencia.clear();
        d.numerobanco.clear();
        d.numeroagencia.clear();
    } else {
        const auto b = bancodacopia(conexao, destino.estabelecimento, d.banco);
        if (!b) return Refusal{"Banco e Agência Não Localizados", banco};
        d.nomebanco = b->nome;
        d.nomeagencia = b->agencia;
        d.numerobanco = b->numero;
        d.numeroagencia = b->numeroagencia;
    }
    return std::nullopt;
}

// The order matters: the code is needed by every later step, the row of fun must exist before the
// update can change it, and the related rows take the same new key. A database error on the way
// leaves the undoing to the caller's transaction.
ResultadoDaCopia copiarfuncionario(Connection& conexao, const DadosDaCopia& d, const DestinoDaCopia& destino) {
    ResultadoDaCopia r;
    {
        Dataset g(conexao);
        // RDB$DATABASE has a single row, so the generator advances once. Generators stand outside
        // transactions: two users get different codes, and a copy rolled back leaves a gap in the
        // numbering.
        g.setSql("select cast (GEN_ID (GEN_ULTIMOFUN_ID, 1) as integer) as ultimo from RDB$DATABASE");
        g.open();
        r.codigo = int(g.field("ultimo").asInteger());
    }
    // A number of zeros only (one to ten) is written as it stands, without the search.
    r.matricula = matriculadacopia(d.matricula);
    // If "123" is typed and another active registration has "000123", the copy goes on without a
    // number and matricularecusada keeps "000123" for the message.
    if (!r.matricula.isEmpty() && !matriculadezeros(r.matricula)) {
        Dataset q(conexao);
        q.setSql("select funnom from FUN where funemp=:emp and ativo=1 and funcod<>:cod and funmat=:mat ");
        q.setParam("emp", destino.estabelecimento);
        q.setParam("cod", r.codigo);
        q.setParam("mat", r.matricula);
        q.open();
        if (!q.isEmpty()) {
            r.matricularecusada = r.matricula;
            r.matricula.clear();
        }
    }

    // Binds the new key (emp2, cod2) and the source key (emp, cod) for every copy below, so their
    // SQL must use these four names. It reads r.codigo by reference and must run after the
    // generator.
    const auto origem = [&](Dataset& q) {
        q.setParam("emp2", destino.estabelecimento);
        q.setParam("cod2", r.codigo);
        q.setParam("emp", d.origememp);
        q.setParam("cod", d.origemcod);
    };
    copiarlinhas(conexao, "fun", {"FUNEMP", "FUNCOD"}, ":emp2, :cod2", "funemp=:emp and funcod=:cod ", origem);

    Dataset u(conexao);
    // The inserted row still carries the source's data, so whatever must not pass to the new
    // registration is overwritten or reset here; a column left out of this list keeps the source's
    // value. funmac and funadm are each bound once and fill two columns.
    u.setSql("update fun set "
             "funmac=:funmac, funcad=:funmac, funmat=:funmat, funcar=:funcar, funcbo=:funcbo, "
             "funcao=:funcao, funsin=:funsin, sindic=:sindic, funpcc=:funpcc, functa=:functa, "
             "tomtip=:tomtip, centro=:centro, funtur=:funtur, nturno=:nturno, funtab=:funtab, "
             "funniv=:funniv, nnivel=:nnivel, nfaixa=:nfaixa, funsal=:funsal, funadm=:funadm, "
             "funsit=:funsit, funftr=:funftr, funcon=:funcon, funccc=:funccc, funbco=:funbco, "
             "nbanco=:nbanco, funnbc=:funnbc, funcag=:funcag, nagenc=:nagenc, funcco=:funcco, "
             "funcef=:funcef, funtat=2, funres=0, fundem=null, resmcr=null, resfma=0, "
             "resfpd=0, resafa=null, resavp=null, respag=null, resc21=0, resdsr=0, resv21='', "
             "resbcr=0, resiba=1, reschi='', resthq=0, rescfr=0, resrma=0, resdca=null, "
             "resmca=0, resobs='', funipq=:funadm, funtfu=:funtfu, funcat=:funcat, empreg=:empreg "
             "where funemp=:emp and funcod=:cod ");
    u.setParam("funmac", destino.competencia);
    u.setParam("funmat", r.matricula);
    u.setParam("funcar", d.cargo);
    u.setParam("funcbo", d.cbo);
    u.setParam("funcao", d.nomecargo);
    u.setParam("funsin", d.sindicato);
    u.setParam("sindic", d.nomesindicato);
    u.setParam("funpcc", d.centro);
    u.setParam("functa", d.contacentro);
    u.setParam("tomtip", d.tomtip);
    u.setParam("centro", d.nomecentro);
    u.setParam("funtur", d.turno);
    u.setParam("nturno", d.nometurno);
    u.setParam("funtab", d.tabela);
    u.setParam("funniv", d.nivel);
    u.setParam("nnivel", d.nomenivel);
    u.setParam("nfaixa", d.nomefaixa);
    u.setParam("funsal", d.salario);
    u.setParam("funadm", d.admissao);
    // These zeros take away the state of the source, such as a funcon of 99. ativo is not touched,
    // as preencherfuncop lists just rows that have it at 1.
    u.setParam("funsit", 0);
    u.setParam("funftr", 0);
    u.setParam("funcon", 0);
    u.setParam("funccc", d.credito);
    u.setParam("funbco", d.banco);
    u.setParam("nbanco", d.nomebanco);
    u.setParam("funnbc", d.numerobanco);
    u.setParam("funcag", d.numeroagencia);
    u.setParam("nagenc", d.nomeagencia);
    u.setParam("funcco", d.contacorrente);
    u.setParam("funcef", d.tipoconta);
    u.setParam("funtfu", destino.tipotrabalhador);
    u.setParam("funcat", categoriadacopia(destino.tipotrabalhador, d.tipoorigem, d.categoriaorigem));
    u.setParam("empreg", destino.empregador);
    u.setParam("emp", destino.estabelecimento);
    u.setParam("cod", r.codigo);
    u.exec();

    copiarlinhas(conexao, "tsv", {"FUNEMP", "FUNCOD"}, ":emp2, :cod2", "funemp=:emp and funcod=:cod ", origem);
    // The key of fde also holds the employer, so this copy binds empreg on top of the four shared
    // parameters; the dependents would otherwise stay under the employer of the source.
    copiarlinhas(conexao, "fde", {"FDEEMP", "FDECOD", "EMPREG"}, ":emp2, :cod2, :empreg",
                 "fdeemp=:emp and fdecod=:cod ", [&](Dataset& q) {
                     origem(q);
                     q.setParam("empreg", destino.empregador);
                 });
    copiarlinhas(conexao, "dpa", {"DPAEMP", "DPACOD"}, ":emp2, :cod2", "dpaemp=:emp and dpacod=:cod ", origem);
    copiarlinhas(conexao, "fpa", {"FPAEMP", "FPACOD"}, ":emp2, :cod2", "fpaemp=:emp and fpacod=:cod ", origem);
    return r;
}

QString mensagemdacopia(const ResultadoDaCopia& r) {
    QString m = "Cadastro Desligado Copiado Para o Novo Cadastro Ativo";
    // Empty both when the number was accepted and when none was typed; in either case the first
    // sentence stands alone.
    if (!r.matricularecusada.isEmpty())
        m += "\r\rA Matrícula " + r.matricularecusada +
             " Já Pertence a Outro Cadastro Ativo da Empresa: o Novo Cadastro Ficou Sem Matrícula";
    return m;
}
