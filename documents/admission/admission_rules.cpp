/*
 * Turns the form's options into worker lists, and one worker's row into the variables that fill a
 * document model. The caller opens a list with one of the two abrir functions, stands on a row,
 * gives that row to lerdadoscontrato and passes the result to modelopreenchido. Both lists share
 * one select and its joins, so the aliases named there must agree with the columns
 * lerdadoscontrato reads. Document kinds travel as positions in tiposdedocumento. No worker data
 * is kept between calls: connection, options and dataset come in as arguments.
 */
#include "documents/admission/admission_rules.h"

#include "frame/data/connection.h"
#include "frame/data/dataset.h"
#include "frame/routines/date_routines.h"
#include "frame/routines/document_models.h"
#include "frame/routines/state_codes.h"
#include "frame/report/report_data.h"
#include "frame/routines/text_routines.h"
#include "frame/text/amount_in_words.h"
#include "frame/text/rtf_document.h"

#include <QFile>

namespace {

// The select list shared by both worker lists (f the worker, a his month of admission, p his country).
const QString camposfuncionario =
    "select funemp, funcod, f.funnom, f.funadm, f.funmat, f.funex1, f.funex2, f.functp, f.funser, f.funufc, "
    "a.dmesca as funsal, f.funnct, f.funrge, f.funend, f.funnum, f.funbai, f.funcid, f.funest, a.funpag, f.funmae, "
    "a.funcbo, f.funtit, f.funzon, f.funcnc, f.funenc, f.funsec, f.funddd, f.funfon, a.funsin, a.funpcc, a.funtur, "
    "f.funcmo, f.funccm, f.funche, f.funcre, f.funccr, f.funcrt, a.funper, f.funrel, a.funvem, a.funcat, "
    "a.funvim, f.funpre, f.funvat, f.funalm, f.funadt, f.fundef, a.funpin, f.funnot, "
    "case when f.funtfu=7 then 1 else 0 end as funpro, f.funhat, f.funsex, f.funoem, f.funvcm, a.funcao, "
    "a.centro, f.nturno, f.funnbc, f.funcef, f.funpen, f.funcag, f.funcco, f.funcfg, f.sindic, f.nbanco, "
    "f.nagenc, a.ncausa, f.resafa, f.frepai, f.frenap, f.frenam, f.frecam, f.freccb, "
    "case when f.fundna is not null and f.fundna>'1900-01-01' then 1 else 0 end as frenab, f.fretfb, f.frenrg, "
    "f.freqfb, f.frecab, f.frepes, f.frealt, f.freolh, f.fresin, f.funftr, f.funssp, f.fundrg, f.funcpm, "
    "f.funcel, f.funema, f.fundec, f.funtfu, p.nome as origem, p.nacion as funnac, f.funtce, f.funnex, f.fundce, "
    "f.funmce, f.funmuc, f.funuec, f.funcce, f.funlce, f.funfce, f.funpas, f.funupa, f.fundpa, f.funopa, "
    "f.funvpa, f.funppa, f.funpna, f.fundna, f.funnri, f.funoer, f.funufr, f.funder, f.funcxp, f.funccx, f.funcri, "
    "f.funmri, f.funrgc, f.funcao as funcaoatual, f.centro as centroatual, "
    "(select numero from sp_mascaras (4, f.funpis)) as funpis, "
    "(select numero from sp_mascaras (3, f.funcpf)) as funcpf, "
    "case when f.funcep <> '' then vkt_copy (f.funcep, 1, 5) || '-' || vkt_copy (f.funcep, 6, 3) "
    "else vkt_space (9) end as funcep, "
    "case a.funciv when 0 then 'SOLTEIRO' when 1 then 'CASADO' when 2 then 'DIVORCIADO' when 3 then 'SEP. JUDIC.' "
    "when 4 then 'VIÚVO' when 5 then 'UNIÃO EST.' when 6 then 'CASADO CTB' when 7 then 'CASADO SCB' "
    "when 8 then 'CASADO CPB' when 9 then 'OUTROS' end as funciv, "
    "case a.funesc when 0 then 'Analfabeto' when 1 then 'Até a 4ª série incompleta do ensino fundamental' "
    "when 2 then 'Com a 4ª série completa do ensino fundamental' "
    "when 3 then 'De a 5ª a 8ª série incompleta do ensino fundamental' when 4 then 'Ensino fundamental completo' "
    "when 5 then 'Ensino médio incompleto' when 6 then 'Ensino médio completo' when 7 then 'Superior incompleto' "
    "when 8 then 'Superior completo' when 9 then 'Pos-Graduacao completa' when 10 then 'Mestrado' "
    "when 11 then 'Doutorado' end as funesc, "
    "case a.funesc when 0 then 'ANALFABETO' when 1 then 'PRIMÁRIO INCOMPLETO' when 2 then 'PRIMÁRIO COMPLETO' "
    "when 3 then '1º GRAU INCOMPLETO' when 4 then '1º GRAU COMPLETO' when 5 then '2º GRAU INCOMPLETO' "
    "when 6 then '2º GRAU COMPLETO' when 7 then 'NÍVEL SUP. INCOMPLETO' when 8 then 'NÍVEL SUP. COMPLETO' "
    "when 9 then 'POS-GRADUACAO COMPLETO' when 10 then 'MESTRADO COMPLETO' when 11 then 'DOUTORADO COMPLETO' "
    "end as escolar, "
    "case f.funcor when 1 then 'Preta' when 2 then 'Parda' when 3 then 'Amarela' when 4 then 'Indigena' "
    "when 5 then 'Não Informado' else 'Branca' end as funcor, "
    "case when a.funsin > 0 then (select vkt_padl (cast (s.sindis as varchar(2)), '0', 2) from sin s "
    "where s.sinemp=f.funemp and s.sincod=a.funsin) else vkt_space (2) end as sindis, "
    "coalesce ((select first 1 d.fdenom from fde d where d.fdeemp=f.funemp and d.fdecod=f.funcod and d.ativo=1 "
    "and d.fdepar=0), vkt_space (50)) as fdenom, "
    "coalesce ((select first 1 cast (d.fdenct as varchar(10)) from fde d where d.fdeemp=f.funemp "
    "and d.fdecod=f.funcod and d.ativo=1 and d.fdepar=0), vkt_space (10)) as fdenct ";

// Left joins keep a worker in the list even when he has no country or no dme row; the p and a
// columns are then null. The dme row is the one dated the first of his admission month, so an
// admission on 17/03/2024 looks for dmemac 01/03/2024.
const QString juncoes = "from FUN f left join paises p on (p.codigo=f.funnac) "
                        "left join dme a on (a.dmeemp=f.funemp and a.dmecod=f.funcod "
                        "and a.dmemac=vkt_encdate (vkt_year (f.funadm), vkt_month (f.funadm), 1)) ";

QString corte(const QString& texto, int tamanho) { return texto.left(tamanho); }

QString texto(const Dataset& d, const char* coluna) { return d.field(QString::fromLatin1(coluna)).asString(); }

// The state code of a stored state index; none for a worker who has none.
QString estado(const Dataset& d, const char* coluna) {
    // Null is tested before the conversion, so a missing index never reaches siglauf as a number.
    const Field campo = d.field(QString::fromLatin1(coluna));
    return campo.isNull() ? QString() : siglauf(int(campo.asInteger()));
}

// The worker's texts that go to the document as the registry holds them, each cut to its place.
struct TextoDoRegistro {
    // The member of DadosContrato to fill, held as a pointer to member so that one loop in
    // lerdadoscontrato serves every row of the table.
    QString DadosContrato::*campo;
    // An alias of the shared select list; renaming it there means renaming it here.
    const char* coluna;
    // The most characters the member may receive; a shorter text is stored unpadded.
    int tamanho;
};
// Columns such as funcao and centro come from the admission month, while funcaoatual and
// centroatual come from the worker's present record, which is why both pairs appear. Each row
// writes a different member, so the order of the rows does not matter.
const TextoDoRegistro textosdoregistro[] = {
    {&DadosContrato::nfuncionario, "funnom", 50},
    {&DadosContrato::nctps, "functp", 14},
    {&DadosContrato::sctps, "funser", 5},
    {&DadosContrato::ncargo, "funcao", 40},
    {&DadosContrato::ncargoatu, "funcaoatual", 40},
    {&DadosContrato::nomecentro, "centro", 40},
    {&DadosContrato::ncentroatu, "centroatual", 60},
    {&DadosContrato::npis, "funpis", 14},
    {&DadosContrato::nmat, "funmat", 10},
    {&DadosContrato::nr_g, "funrge", 20},
    {&DadosContrato::ncpf, "funcpf", 14},
    {&DadosContrato::endfun, "funend", 40},
    {&DadosContrato::numerofun, "funnum", 11},
    {&DadosContrato::bairrofun, "funbai", 20},
    {&DadosContrato::cidadefun, "funcid", 22},
    {&DadosContrato::cepfun, "funcep", 9},
    {&DadosContrato::maefun, "funmae", 50},
    {&DadosContrato::vcbo, "funcbo", 6},
    {&DadosContrato::vpai, "frepai", 40},
    {&DadosContrato::vcnc, "funcnc", 20},
    {&DadosContrato::venc, "funenc", 2},
    {&DadosContrato::vciv, "funciv", 10},
    {&DadosContrato::vddd, "funddd", 2},
    {&DadosContrato::vfon, "funfon", 15},
    {&DadosContrato::fun_cfg, "funcfg", 15},
    {&DadosContrato::vcnh, "funcmo", 20},
    {&DadosContrato::vchc, "funccm", 4},
    {&DadosContrato::reservista, "funcre", 20},
    {&DadosContrato::catreservista, "funccr", 4},
    {&DadosContrato::bancofunc, "nbanco", 40},
    {&DadosContrato::agenciafunc, "nagenc", 30},
    {&DadosContrato::contafunc, "funcco", 20},
    {&DadosContrato::tipocontafunc, "funcef", 10},
    {&DadosContrato::vmdi, "sindis", 2},
};

// Covers both forms of a missing time: an empty text, and the lone colon that remains of "  :  "
// once the blanks are removed.
bool horariopreenchido(const QString& hora) { return retirarespacos(hora) != ":" && !retirarespacos(hora).isEmpty(); }

// "20 DE DEZEMBRO DE 2026".
QString datanoextenso(const QDate& data) {
    // An invalid date gives an empty text, so a caller that puts the city in front still prints
    // the city alone.
    if (!data.isValid()) return {};
    return data.toString("dd") + " DE " + nomedomes(data).trimmed() + " DE " + data.toString("yyyy");
}

} // namespace

// The position in this list is the document kind used everywhere else: econtrato,
// titulododocumento, avisoprevio and lerdependentes all compare against it. A new entry in the
// middle would shift every later kind, for example turning 16, the resignation, into 17. The list
// is built on the first call and returned by reference.
const QStringList& tiposdedocumento() {
    static const QStringList tipos = {
        "CONTRATO DE EXPERIÊNCIA CLT",
        "CONTRATO DE EXPERIÊNCIA TEMPORÁRIO",
        "DECLARAÇÃO DE DEPENDENTES",
        "TERMO DE RESPONSABILIDADE SALÁRIO FAMILIA",
        "RECIBO DE ENTREGA DA CTPS",
        "DISPENSA COM AVISO PRÉVIO INDENIZADO",
        "DISPENSA COM AVISO PRÉVIO TRABALHADO",
        "PRORROGAÇÃO DE CONTRATO DE TRABALHO",
        "TERMO DE CONCESSÃO DE VALE TRANSPORTE",
        "TERMO PARA NÃO BENEF. DE VALE TRANSPORTE",
        "DCT - NIS",
        "DCT - PASEP",
        "ACORDO PARA COMPENSAÇÃO DE HORAS",
        "REGISTRO DE EMPREGADO FRENTE",
        "REGISTRO DE EMPREGADO VERSO",
        "ATUALIZAÇÃO DE DADOS CADASTRAIS",
        "PEDIDO DE DEMISSÃO",
        "IMPRESSÃO PERSONALIZADA MS-WORD",
        "FICHA DE SALÁRIO FAMILIA FRENTE",
        "FICHA DE SALÁRIO FAMILIA VERSO",
        "IMPRESSÃO PERSONALIZADA BR-OFFICE",
    };
    return tipos;
}

// Counting from 0 in tiposdedocumento, 7 is the contract extension, 12 the agreement on
// compensated hours and 16 the resignation.
bool econtrato(int tipo) { return tipo == 0 || tipo == 1 || tipo == 7 || tipo == 12 || tipo == 16; }

// A kind has a model exactly when arquivodomodelo gives it a non-empty file name.
bool temmodelo(int tipo) { return !arquivodomodelo(tipo).isEmpty(); }

QString titulododocumento(int tipo) {
    switch (tipo) {
    case 0: return "Contrato de Trabalho a Título de Experiência";
    case 1: return "Contrato de Trabalho Temporário";
    case 2: return "Declaração de Dependentes";
    case 3: return "Termo de Responsabilidade de Salário-Família";
    case 4: return "Recibo de Entrega da Ctps";
    case 5: return "Aviso Prévio Indenizado";
    case 6: return "Aviso Prévio Trabalhado";
    case 7: return "Prorrogação de Contrato";
    case 8: return "Pedido para Concessão do Vale Transporte";
    case 9: return "Declaração de não Beneficiário de Vale Transporte";
    case 12: return "Acordo para Compensação de Horas de Trabalho";
    case 16: return "P e d i d o    d e    D e m i s s ã o";
    // Kinds without a title here, such as 15 and 18, have layouts that write their own heading.
    default: return {};
    }
}

// Builds the where clause piece by piece and then binds the parameters under the same conditions.
// The two halves must change together: a condition added to the text needs its parameter bound
// under the same test.
void abrirfuncionariosdaadmissao(Dataset& funcionarios, const OpcoesDaAdmissao& o, int empresa,
                                 const QString& pcccta) {
    // The dataset belongs to the caller and may still be open from an earlier choice of options,
    // so it is closed before its SQL is replaced.
    funcionarios.close();
    QString sql = camposfuncionario + juncoes;
    // Option 6 joins two groups: active workers admitted in the period, and workers with resafa in
    // the period whether active or not. The outer parentheses are needed because "and" binds
    // tighter than "or"; without them the kind and cost-centre conditions added below would
    // restrict the second group only.
    if (o.opcao == 6)
        sql += "where ((funemp=:emp and f.ativo=1 and f.funadm>=:ini and f.funadm<=:fin) or "
               "(funemp=:emp and f.resafa>=:ini and f.resafa<=:fin)) ";
    else {
        sql += "where funemp=:emp and f.ativo=1 ";
        switch (o.opcao) {
        // A funtes that is null or 30/12/1899 counts as no date; any other must fall after :fin
        // for the worker to be listed. This is why option 0 needs the final date although it has
        // no initial one.
        case 0: sql += "and f.funcon<=80 and (f.funtes is null or f.funtes='1899/12/30' or f.funtes>:fin) "; break;
        case 1: sql += "and f.funcon<=80 and f.funsfe=1 "; break;
        case 2: sql += "and f.funcon>=1 and f.funcon<=6 "; break;
        case 3: sql += "and f.funcon>=81 and f.funcon<=83 "; break;
        case 4: sql += "and f.funcon=99 "; break;
        // Both ends of the period are included.
        case 5: sql += "and f.funadm>=:ini and f.funadm<=:fin "; break;
        default: break;
        }
    }
    // A selection outside 0 to 8, such as the form's 9, drops the condition on funtfu altogether,
    // and its parameter with it.
    const bool todos = o.selecao < 0 || o.selecao > 8;
    if (!todos) sql += "and f.funtfu=:tfu ";
    // A prefix match: an account "102" also brings the workers of "10201" and of every other
    // account that begins with it.
    if (!pcccta.isEmpty()) sql += "and f.functa starting with :pcc ";
    sql += "order by f.funnom";
    funcionarios.setSql(sql);
    funcionarios.clearParams();
    funcionarios.setParam("emp", empresa);
    // The binds repeat the tests that put each parameter in the text: :ini appears in options 5
    // and 6 only, :fin in 0, 5 and 6.
    if (o.opcao == 5 || o.opcao == 6) funcionarios.setParam("ini", o.inicio);
    if (o.opcao == 0 || o.opcao == 5 || o.opcao == 6) funcionarios.setParam("fin", o.final);
    if (!todos) funcionarios.setParam("tfu", o.selecao);
    if (!pcccta.isEmpty()) funcionarios.setParam("pcc", pcccta);
    funcionarios.open();
    funcionarios.first();
}

// Uses the same select list and joins as abrirfuncionariosdaadmissao, so a row from either list
// offers the same columns. The filter names f.funpis, the stored number, and not the masked column
// that the select also calls funpis.
void abrirfuncionariossempis(Dataset& funcionarios, int empresa) {
    funcionarios.close();
    funcionarios.setSql(camposfuncionario + juncoes +
                        "where f.funemp=:emp and f.ativo=1 and f.funtfu in (0, 1, 2, 3, 7) and f.funpis=:pis "
                        "order by f.funnom");
    funcionarios.clearParams();
    funcionarios.setParam("emp", empresa);
    funcionarios.setParam("pis", QString());
    funcionarios.open();
    funcionarios.first();
}

// Counts anniversaries one by one instead of dividing days, so leap years cannot shift the result.
// With admission on 10/03/2020, a notice on 09/03/2023 has passed two anniversaries and gives 36
// days; one day later the third is reached and it gives 39.
int diasdeavisoprevio(const QDate& admissao, const QDate& data) {
    // Missing dates take the same 30 days as a date before the admission.
    if (!admissao.isValid() || !data.isValid() || data < admissao) return 30;
    int anos = 0;
    // The limit of 20 years is what holds the result at 30 + 3 * 20 = 90 days.
    while (anos < 20 && vencimentoemmeses(admissao, 12 * (anos + 1)) <= data)
        ++anos;
    return 30 + 3 * anos;
}

// With five full years, kind 5 and no "fixo" give 45 for both values. With "fixo" set and 40
// typed, the edit stays at 40 and the record gets 30.
AvisoPrevio avisoprevio(int tipo, bool fixo, int digitado, const QDate& admissao, const QDate& data) {
    if ((tipo == 5 || tipo == 6 || tipo == 16) && !fixo) {
        const int dias = diasdeavisoprevio(admissao, data);
        return {dias, dias};
    }
    return {digitado, 30};
}

// 5 gives "05" and 120 gives "120"; a second term of 0 days prints as "00".
QString prazoexperiencia(int dias) { return QString::number(dias).rightJustified(dias > 99 ? 3 : 2, '0'); }

// Only bare digits are masked. A number stored with its punctuation has another length, 18
// characters for a CNPJ, and comes back merely trimmed.
QString mascaradotomador(const QString& numero) {
    const QString n = numero.trimmed();
    // The length alone is not enough: a text of 14 characters holding letters or marks must not be
    // cut up as a CNPJ.
    if (n.size() == 14 && enumerico(n))
        return n.mid(0, 2) + "." + n.mid(2, 3) + "." + n.mid(5, 3) + "/" + n.mid(8, 4) + "-" + n.mid(12, 2);
    if (n.size() == 12 && enumerico(n)) return n.mid(0, 2) + "." + n.mid(2, 3) + "." + n.mid(5, 5) + "/" + n.mid(10, 2);
    return n;
}

QString datadodocumento(const QDate& data) {
    if (!data.isValid() || data == QDate(1899, 12, 30)) return {};
    return data.toString("dd/MM/yyyy");
}

// Joins only the times that are filled, putting the connecting words between them. The entry time
// is written untested; for Friday and Saturday lerdadoscontrato checks it before calling.
QString horariodocontrato(const QString& entrada, const QString& almoco, const QString& tarde, const QString& saida) {
    QString t = "DAS " + entrada + " AS ";
    if (horariopreenchido(almoco)) {
        t += almoco;
        // The second period is announced only if an afternoon time follows, so a shift that ends
        // at lunch reads "DAS 08:00 AS 12:00".
        if (horariopreenchido(tarde)) t += " E DAS ";
    }
    if (horariopreenchido(tarde)) t += tarde + " AS ";
    if (horariopreenchido(saida)) t += saida;
    return t;
}

// Returns plain copies of the columns, which remain usable after the dataset is closed. When no
// row has this code, every text stays empty and nothing is thrown for it.
EmpresaDoDocumento lerempresadodocumento(Connection& conexao, int empresa) {
    Dataset emp(conexao);
    emp.setSql("select empnom, empcid, empnuf, empend, empnum, empcgm from emp where empcod=:emp ");
    emp.setParam("emp", empresa);
    emp.open();
    EmpresaDoDocumento e;
    if (!emp.isEmpty()) {
        e.empnom = texto(emp, "empnom");
        e.empcid = texto(emp, "empcid");
        e.empnuf = texto(emp, "empnuf");
        e.empend = texto(emp, "empend");
        e.empnum = texto(emp, "empnum");
        e.empcgm = texto(emp, "empcgm");
    }
    emp.close();
    return e;
}

// Reads the current row without moving the list, then makes two lookups with one dataset, the cost
// centre and the shift, and ends with the notice. The three company numbers are not
// interchangeable: empresaatual is stored in the result, plano is the key of the centre and
// empregador the key of the shift. A lookup that finds no row leaves its fields as they were.
DadosContrato lerdadoscontrato(Connection& conexao, const Dataset& f, const EmpresaDoDocumento& empresa,
                               const OpcoesDaAdmissao& o, int empresaatual, int empregador, int plano,
                               AvisoPrevio& aviso) {
    DadosContrato d;
    d.empresa = empresaatual;
    d.codigo = int(f.field("funcod").asInteger());
    d.nempresa = corte(empresa.empnom, 50);
    // The establishment's state may be stored as an index or already as letters; only the numeric
    // form is translated.
    const QString uf = enumerico(empresa.empnuf) ? siglauf(empresa.empnuf.toInt()) : empresa.empnuf;
    d.ncidade = corte(empresa.empcid.trimmed() + "/" + uf, 55);
    d.endereco = corte(empresa.empend.trimmed() + ", " + empresa.empnum, 55);
    d.ncgc = corte(empresa.empcgm, 18);
    // Copies the plain texts in one pass; the members that need a conversion or come from other
    // tables are set by hand below.
    for (const TextoDoRegistro& t : textosdoregistro) d.*t.campo = corte(texto(f, t.coluna), t.tamanho);
    d.uctps = estado(f, "funufc");
    const QDate admissao = f.field("funadm").asDate();
    d.dadmissao = datadodocumento(admissao);
    const Money salario = f.field("funsal").asMoney();
    // A non-zero funpag means pay by the hour, which is written with four decimals instead of two
    // because hourly rates need the extra places.
    const bool porhora = f.field("funpag").asInteger() != 0;
    d.smensal = corte(salario.format(porhora ? ",0.0000" : ",0.00").trimmed(), 15);
    d.tsalario = porhora ? "por hora" : "por mês";
    d.extenso = corte(extensoplus(salario), 200);
    d.ncto = datadodocumento(f.field("funnct").asDate());
    d.uffun = estado(f, "funest");
    const int ex1 = int(f.field("funex1").asInteger());
    const int ex2 = int(f.field("funex2").asInteger());
    // The day of admission counts as the first day of the term, hence the minus one. Admitted on
    // 01/03/2024 with 45 + 45 days, the worker's first term ends on 14/04/2024 (44 days later) and
    // the second on 29/05/2024 (89 days later).
    if (admissao.isValid()) {
        d.vctoexperiencia = datadodocumento(admissao.addDays(ex1 - 1));
        d.vctoexperiencia2 = datadodocumento(admissao.addDays(ex1 + ex2 - 1));
    }
    d.prazoexperiencia1 = prazoexperiencia(ex1);
    d.prazoexperiencia2 = prazoexperiencia(ex2);
    d.demfun = datadodocumento(f.field("resafa").asDate());
    d.vtit = corte(texto(f, "funtit") + " Zona " + texto(f, "funzon") + " Seccao " + texto(f, "funsec"), 50);
    // The chosen day in words without the city; outrodia below holds the same day with the city in
    // front, and so has a longer limit.
    d.vdma = corte(datanoextenso(o.outrodia), 30);
    d.vchv = datadodocumento(f.field("funvcm").asDate());
    // The contract is dated by the end of the first term, the same day as vctoexperiencia, and not
    // by the admission.
    const QDate vencimento = admissao.isValid() ? admissao.addDays(ex1 - 1) : QDate();
    d.diacontrato = corte(d.ncidade + " " + datanoextenso(vencimento), 90);
    d.outradata = o.outradata.isValid() ? o.outradata.toString("dd/MM/yyyy") : QString();
    d.outrodia = corte(d.ncidade + " " + datanoextenso(o.outrodia), 90);
    // The select yields the first active dependant of kinship 0, or a run of blanks when there is
    // none; trimming turns those blanks into an empty name.
    d.conjugenome = corte(texto(f, "fdenom").trimmed(), 40);
    // The select casts this date to text, so it is parsed back here; the blanks of a worker
    // without a spouse fail to parse and leave the field empty.
    const QDate conjuge = QDate::fromString(texto(f, "fdenct").trimmed(), "yyyy-MM-dd");
    d.conjugenct = conjuge.isValid() ? datadodocumento(conjuge) : QString();

    Dataset consulta(conexao);
    // The city gets its slash and state only when both are stored; a city without a state prints
    // alone, with no trailing slash.
    consulta.setSql("select tomend, tomcad, tommat, case when tomcid <> '' and tomest <> '' then tomcid||'/'||tomest "
                    "when tomcid <> '' and tomest = '' then tomcid else '' end as tomcid "
                    "from pcc where pccemp=:emp and pcccod=:cod ");
    consulta.setParam("emp", plano);
    // The centre is the one of the admission month, since funpcc comes from the dme row.
    consulta.setParam("cod", int(f.field("funpcc").asInteger()));
    consulta.open();
    if (!consulta.isEmpty()) {
        d.cidcentro = corte(texto(consulta, "tomcid").trimmed(), 30);
        d.endcentro = corte(texto(consulta, "tomend"), 40);
        d.cnpjcentro = corte(mascaradotomador(texto(consulta, "tommat")), 18);
    }
    consulta.close();

    // Set before the lookup so that a worker whose shift is not found still has a rest day; only
    // turtip 1 replaces it.
    d.descanso = "DOMINGO";
    consulta.setSql("select turtip, turman, turalm, turtde, tursda, sexman, sexalm, sextde, sexsda, sabman, "
                    "sabalm, sabtde, sabsda from tur where empreg=:emp and turcod=:cod and turmac=:mac");
    // The dataset is reused, so the plan and centre bound for the previous query are dropped
    // first.
    consulta.clearParams();
    consulta.setParam("emp", empregador);
    consulta.setParam("cod", int(f.field("funtur").asInteger()));
    // The shift number belongs to the admission month, but its hours are those in force in the
    // form's competence.
    consulta.setParam("mac", o.competencia);
    consulta.open();
    if (!consulta.isEmpty()) {
        if (consulta.field("turtip").asInteger() == 1) d.descanso = "C/ESCALA";
        // A day's hours from its four columns: the shift's own (tur), Friday's (sex), Saturday's (sab).
        const auto horario = [&consulta](const QByteArray& dia) {
            // Builds the column name from day and part, "sex" + "alm" giving sexalm. The temporary
            // lives until the call to texto returns, so the pointer stays valid for the read.
            const auto hora = [&](const char* parte) { return texto(consulta, (dia + parte).constData()); };
            return corte(horariodocontrato(hora("man"), hora("alm"), hora("tde"), hora("sda")), 50);
        };
        d.turno = horario("tur");
        // Friday and Saturday get a text only when their entry time is filled; the main shift is
        // written whenever the row exists.
        if (horariopreenchido(texto(consulta, "sexman"))) d.turnosex = horario("sex");
        if (horariopreenchido(texto(consulta, "sabman"))) d.turnosab = horario("sab");
    }
    consulta.close();

    // Length of service is measured up to outrodia, the day chosen on the form, and not up to
    // today.
    aviso = avisoprevio(o.modelo, o.avisofixo, o.avisoprevio, admissao, o.outrodia);
    d.avisoprevio = aviso.registro;
    // The amount is passed as days times 100, so 33 days go in as 3300. Only the first line of the
    // result is kept, and fewer than one day leaves the text empty.
    if (aviso.edicao >= 1)
        d.textoaviso = corte(valorextenso("", 4, "", 50, 1, "", qint64(aviso.edicao) * 100).value(0).trimmed(), 30);
    return d;
}

// garantirmodelo has to run first, because it supplies the path that is then opened. The file is
// opened for reading only and the variables are filled in memory, so the model itself stays
// unchanged for the next worker.
QByteArray modelopreenchido(Connection& conexao, int tipo, int empresa, const DadosContrato& dados) {
    const QString caminho = garantirmodelo(conexao, tipo, empresa);
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly)) throw RtfError("Não Foi Possível Abrir o Documento " + caminho);
    return preenchertextortf(arquivo.readAll(), dados);
}

// The birth limit is added to the SQL for kinds 3 and 18 only, and :nct is bound for the same two.
// With competence 01/06/2024, kind 3 accepts births from 01/06/2010 onwards. Kind 18 ignores the
// competence: an admission on 17/03/2024 goes back to the first of that month and accepts births
// from 01/03/2010. The other kinds use neither date.
std::shared_ptr<TableSource> lerdependentes(Connection& conexao, int tipo, int empresa, int codigo,
                                            const QDate& competencia, const QDate& admissao) {
    Dataset d(conexao);
    QString sql = "select fdenom, fdenct, fdepar, fdesex, fdecon, fdeins, fdeirf from FDE where fdeemp=:emp and "
                  "ativo=1 and fdecod=:cod ";
    if (tipo == 3 || tipo == 18) sql += "and fdepar in (1, 2) and fdenct>=:nct ";
    // Kind 18 lists each kinship from the oldest child to the youngest; the others go by name.
    sql += tipo == 18 ? "order by fdepar, fdenct " : "order by fdepar, fdenom ";
    d.setSql(sql);
    d.setParam("emp", empresa);
    d.setParam("cod", codigo);
    if (tipo == 3) d.setParam("nct", competencia.addMonths(-168));
    if (tipo == 18) d.setParam("nct", primeirodiadomes(admissao).addMonths(-168));
    d.open();
    // The rows are taken into a table before the close, since the local dataset does not outlive
    // this function and the report reads the rows later.
    auto linhas = snapshotOf(d, {"fdenom", "fdenct", "fdepar", "fdesex", "fdecon", "fdeins", "fdeirf"});
    d.close();
    return linhas;
}

// The competence is compared by equality, so it must be the very date stored in vtrmac. The rows
// are copied out in the same way as in lerdependentes.
std::shared_ptr<TableSource> lervales(Connection& conexao, int empresa, int codigo, const QDate& competencia) {
    Dataset d(conexao);
    d.setSql("select vtrnet, vtrlin, vtriti, vtrqtd, vtruni, vtrtot from VTR where vtremp=:emp and vtrcod=:cod "
             "and vtrmac=:mac ");
    d.setParam("emp", empresa);
    d.setParam("cod", codigo);
    d.setParam("mac", competencia);
    d.open();
    auto linhas = snapshotOf(d, {"vtrnet", "vtrlin", "vtriti", "vtrqtd", "vtruni", "vtrtot"});
    d.close();
    return linhas;
}

// The stored code is used as a position in the list: "1" prints the descendant text, while "9"
// prints as "9".
QString parentescododependente(const QString& fdepar) {
    static const QStringList textos = {"CONJUGE",          "DESCENDENTE (FILHO(A))", "ENTEADO(A))",
                                       "ASCENDENTE (PAIS/AVÓS)", "SOGRO/SOGRA",       "OUTROS"};
    // toInt returns 0 on failure, so without this flag a blank or non-numeric code would print as
    // CONJUGE.
    bool ok = false;
    const int i = fdepar.toInt(&ok);
    return ok && i >= 0 && i < textos.size() ? textos[i] : fdepar;
}

// The pieces are joined as stored, without trimming or padding; the family-allowance card has its
// own version that pads them.
QString carteiradodocumento(const QString& functp, const QString& funser, int funufc) {
    return functp + "-" + funser + "/" + siglauf(funufc);
}
