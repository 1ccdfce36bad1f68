// The writes of the worker's sub-registers and of the banks over a row read before, as two stations on
// one database run them: only the field typed differently is written, and a row another station changed
// since it was read is refused with nothing written.
#include "registries/auxiliary/acts/personnel_acts.h"
#include "registries/auxiliary/banks/banks.h"
#include "registries/auxiliary/costcentres/cost_centres.h"
#include "registries/auxiliary/costcentres/takers.h"
#include "registries/auxiliary/exams/exams.h"
#include "registries/auxiliary/materials/materials.h"
#include "registries/auxiliary/municipalities/municipalities.h"
#include "registries/auxiliary/plr/plr_table.h"
#include "registries/auxiliary/positions/positions.h"
#include "registries/auxiliary/shifts/shifts.h"
#include "registries/auxiliary/unhealthy/unhealthy_conditions.h"
#include "registries/auxiliary/unions/unions.h"
#include "registries/workers/acts/worker_acts.h"
#include "registries/workers/alimony/alimony.h"
#include "registries/workers/contracts/contracts.h"
#include "registries/workers/history/worker_history.h"
#include "registries/workers/preliminary/preliminary_registration.h"
#include "registries/workers/dependents/dependents.h"
#include "registries/workers/leaves/leaves.h"
#include "registries/workers/vacations/vacations.h"

#include "frame/data/dataset.h"
#include "frame/data/write_transaction.h"
#include "tests/support/payroll_builders.h"
#include "tests/support/temp_database.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// One case of the table below: how to read a row, what each station changes in it and how it is
// saved. The cases are brace-initialised by position, so the order of the fields is part of the
// contract; a new field belongs at the end with a usable default, as cases that stop early rely on
// it.
struct Registro {
    QString nome;
    QString linha;                      // the row as the form reads it
    RecordFields campos;                // the form's fields
    // Two typed values are needed because the first round really saves `valor`. When the second
    // round reads the row again, typing `valor` once more would be no change, so `valor2` has to
    // differ from it.
    QString campo, valor, valor2;       // what station A types, in the first round and in the second
    // May be the same column as `campo`, as for fhihis and descricao; the checks allow for that.
    QString colunab;                    // a column of the row station B changes ("B" then)
    // `onde` has to pick out one single row, since B's update and the read-back both use it, and
    // the read-back takes a single value.
    QString tabela, onde;               // to read the row back
    // Calls the real save function with the row as read and the values as typed. It runs inside
    // runWrite, so it neither commits nor rolls back by itself.
    std::function<void(Connection&, const LoadedRecord&, const RecordValues&)> gravar;
    // The default suits text columns only. A case whose colunab is numeric gives a number here,
    // such as "41" for tipodoato, or the update could not convert it.
    QString debe = "B";                 // what station B writes in colunab
    // Left empty by the cases that read through `campos`; the reader tests it before calling, so
    // an empty function is a valid value.
    std::function<LoadedRecord(const Dataset&)> leitura; // how the form reads the row, when not by `campos`
};

// A beneficiary of group 1 as its form reads it from the typed values.
Beneficiario beneficiario1(const RecordValues& v) {
    // The fields that a case does not type come back just as they were read, so the save sees a
    // difference only in the one typed.
    Beneficiario b;
    b.grupo = 1;
    b.percentual = v.amount("funpen1");
    b.base = v.integer("funbpe1");
    b.abatimento = v.integer("funape1");
    b.nome = v.text("funndp1");
    b.processo = v.text("funprp1");
    b.banco = v.integer("funbap1");
    b.numerobanco = v.integer("funnba1");
    b.nomebanco = v.text("funnbp1");
    b.agencia = v.text("funagp1");
    b.nomeagencia = v.text("funnap1");
    b.conta = v.text("funccp1");
    b.cpf = v.text("funcpf1");
    b.nascimento = v.date("funnct1");
    // The key is the group digit followed by the dependent's number: d = 1 to 4 gives benef11,
    // benef12, benef13 and benef14. The list therefore has four entries, in that order.
    for (int d = 1; d <= 4; ++d)
        b.dependentes << v.text("benef1" + QString::number(d));
    return b;
}

// Runs each case twice on the same row. In the first round only station A writes and its save must
// pass; in the second B changes the row between A's read and A's save, which must throw
// RowChanged. The rows stay in one database throughout, so the second round starts from what the
// first one saved.
TEST(SubregisterWrites, OnlyTheChangeIsWrittenAndNeverOverAnotherStationsChange) {
    TempDatabase db;
    // Employer 3, establishment 21 and worker 7 are the keys that the worker's rows below share,
    // and the save lambdas repeat them as literals. Changing one here means changing it in the
    // inserts, the where clauses and the lambdas too.
    Worker(21, 7).employer(3).name("ANA").admitted(QDate(2023, 1, 2)).salary("3000.00").insert(db);
    db.exec("insert into fde (empreg, fdeemp, fdecod, fdenum, fdenom, fdecpf) values (3, 21, 7, 1, 'LUCAS', '')");
    db.exec("insert into faf (empreg, funemp, funcod, afaseq, funafa, funcau, medico, afaobs) "
            "values (3, 21, 7, 1, '2024-02-01', 5, 'DR JOSE', '')");
    // ferfg1 is not given a value here; station B fills it with a date in the second round.
    db.exec("insert into fer (feremp, fercod, feripa, ferfpa, ferab1) values (21, 7, '2023-01-02', '2024-01-01', 0)");
    db.exec("insert into ban (banemp, bancod, bannum, bannom, agenum, agenom, banraz) "
            "values (21, 1, 1, 'BANCO DO BRASIL', '12345', 'CENTRO', '')");
    db.exec("insert into fhi (fhiemp, fhicod, fhihis) values (21, 7, 'ADMITIDA')");
    db.exec("insert into fpa (fpaemp, fpacod, funpen1, funndp1, funnct1) values (21, 7, 20, 'MARIA', '2010-05-01')");
    db.exec("insert into cdp (cdpemp, cdpcod, cdpctr, cdpdsc, cdphse, cdpsal, cdppro, cdpaul) "
            "values (21, 7, 1, 'AULAS', 10, 20, 33, 4.5)");
    db.exec("insert into bprp (empreg, funemp, funcod, sequencia, opcao, tpbenef, nrbenefic, databenef, vrbenef, "
            "idquota, ativo) values (3, 21, 7, 1, 2, 1, '111', '2024-01-01', 100, '', 1)");
    db.exec("insert into ccfgts (empreg, funcod, codigo, nrcontr, insconsig, ativo) values (3, 7, 1, 'C1', 'I1', 1)");
    db.exec("insert into pre (empreg, codigo, nome, cpftrab, nistrab, dtnascto, dtadm, ativo) "
            "values (3, 1, 'JOAO', '52998224725', '12056412547', '1990-01-01', '2024-03-01', 1)");
    db.exec("insert into tipoatos (codigo, descricao, ativo) values (40, 'PORTARIA', 1)");
    db.exec("insert into atos (empreg, sequencia, datadoato, tipodoato, numerodoato, ativo) "
            "values (3, 1, '2024-01-10', 40, 'P1', 1)");
    db.exec("insert into pccend (pccemp, pcccod, pccseq, tomend, tomnum, tombai) values (1, 5, 1, 'RUA A', '1', 'CENTRO')");
    db.exec("insert into mat (matemp, matcod, matcad, matnom, matnca, matesp, matref) "
            "values (21, 1, 2, 'LUVA', 'LUVA', 'COURO', 'R1')");
    // Matching on cmucod lets this work whether or not the database already holds the
    // municipality: an existing row is updated and a missing one is inserted, with no duplicate
    // key.
    db.exec("update or insert into cmu (cmucod, cmunom, cmuest) values (3550308, 'SAO PAULO', 'SP') matching (cmucod)");
    db.exec("insert into cc0 (cc0cod, cc0pco, cc0nom, cc0mcc, cc0niv) values (9, 9, 'PLANO', '9.99', 0)");
    db.exec("insert into exames (sequencia, codigo, descricao) values (5, 'E1', 'AUDIOMETRIA')");
    db.exec("insert into tabplr (plremp, plrmac, plrfxa, plrqmi, plrqmf, plrfta, plrpct) "
            "values (21, '2024-03-01', 1, 1, 6, 0, 50)");
    db.exec("insert into tfe (tfeemp, tfesin, tfemac, tfefxa, tfevin, tfeval, tfeper, tfeini, tfefin) "
            "values (21, 6, '2024-03-01', 1, 0, 5, 100, 0, 12)");
    db.exec("insert into ipap (empreg, funemp, funcod, sequencia, meseano, tipo, opcao, ipdata, codamb, fator, ativo) "
            "values (3, 21, 7, 1, '2024-03-01', 0, 2, '2024-01-01', 1, '01.01.001', 1)");
    db.exec("insert into tur (empreg, turcod, turmac, turnom, turmen, turman, tursda) "
            "values (3, 4, '2024-03-01', 'COMERCIAL', 220, '08:00', '17:00')");
    db.exec("insert into cco (ccoemp, ccocod, banc_c, banide, banedo, bancgc) values (21, 1, '123', 'ID1', '', '')");
    db.exec("insert into carppp (empreg, carcod, carseq, codfat, descr1, descr3, tecmed, rfrtip) "
            "values (3, 5, 1, '01.01.001', 'FISICO', 'RUIDO', 'NA', 1)");
    db.exec("insert into car (empreg, carcod, carcbo, carnom, carqcd) values (3, 5, '252105', 'ANALISTA', 1)");
    // The month handed to the saves that take one. It equals the month in the tabplr, tfe, ipap
    // and tur rows above, so those saves address the row that was read.
    const QDate mes(2024, 3, 1);
    // The lambdas capture by reference, which is sound because the table and `mes` live in the
    // same test body. Each lambda must pass on the typed column, or the first round would find it
    // unchanged.
    const Registro registros[] = {
        {"dependente", "select * from fde where fdeemp=21 and fdecod=7 and fdenum=1",
         camposdependente() + camposplanodependente(), "fdecpf", "52998224725", "11144477735", "fdenom", "fde",
         "fdeemp=21 and fdecod=7 and fdenum=1",
         [&](Connection& c, const LoadedRecord& lido, const RecordValues& v) {
             gravardependente(c, {3, 21, 7, 1}, mes, "", QDate(2023, 1, 2), v, lido);
         }},
        {"afastamento", "select * from faf where funcod=7 and afaseq=1", camposafastamento(), "afaobs", "RETORNO", "ALTA",
         "medico", "faf", "funcod=7 and afaseq=1",
         [&](Connection& c, const LoadedRecord& lido, const RecordValues& v) {
             gravarafastamento(c, {3, 21, 7, 1}, mes, v, lido);
         }},
        {"ferias", "select * from fer where feremp=21 and fercod=7", camposferias(), "ferab1", "10", "05", "ferfg1", "fer",
         "feremp=21 and fercod=7",
         [&](Connection& c, const LoadedRecord& lido, const RecordValues& v) {
             gravarferias(c, 21, 7, "", mes, v, lido);
         }},
        {"banco", "select * from ban where banemp=21 and bancod=1", camposbanco(), "agenom", "PRACA", "ESTACAO", "banraz",
         "ban", "banemp=21 and bancod=1",
         [&](Connection& c, const LoadedRecord& lido, const RecordValues& v) {
             // The code is the row's key and is set apart from the typed values, so that the save
             // addresses the row that was read.
             Banco b = bancodosvalores(v);
             b.bancod = 1;
             gravarbanco(c, 21, b, lido);
         }},
        {"historico", "select * from fhi where fhiemp=21 and fhicod=7", camposhistorico(), "fhihis",
         "ADMITIDA\n01/03/2024 - PROMOVIDA", "ADMITIDA\n01/03/2024 - TRANSFERIDA", "fhihis", "fhi",
         "fhiemp=21 and fhicod=7",
         [&](Connection& c, const LoadedRecord& lido, const RecordValues& v) {
             // Both stations write fhihis here. In the second round the column must keep B's "B"
             // and not take A's text about the transfer, which is why the value to compare is read
             // after B's write.
             gravarhistorico(c, 21, 7, v.raw("fhihis"), lido);
         }},
        // B changing another group does not refuse A's save of group 1 (group 1's columns are checked).
        {"pensao", "select * from fpa where fpaemp=21 and fpacod=7", camposdapensao(1), "funprp1", "123", "456",
         "funccp1", "fpa", "fpaemp=21 and fpacod=7",
         [&](Connection& c, const LoadedRecord& lido, const RecordValues& v) {
             // B changes funccp1, which belongs to group 1, so this save is refused. The opposite
             // result, with a change in group 2, is covered by the test after this one.
             gravarbeneficiario(c, 21, 7, mes, beneficiario1(v), lido);
         }},
        {"contrato", "select * from cdp where cdpemp=21 and cdpcod=7 and cdpctr=1", camposdocontrato(), "cdphse", "12,00",
         "14,00", "cdpdsc", "cdp", "cdpemp=21 and cdpcod=7 and cdpctr=1",
         [&](Connection& c, const LoadedRecord& lido, const RecordValues& v) {
             // The hours are typed with a decimal comma and converted by v.amount. The row goes
             // from 10 to 12 in the first round; the 14 of the second is refused and 12 stays.
             gravarcontrato(c, 21, 7, {1, v.text("cdpdsc"), v.amount("cdphse"), v.amount("cdpsal"), v.amount("cdpaul")},
                            lido);
         }},
        {"beneficio", "select * from bprp where funcod=7 and sequencia=1", camposbeneficio(), "nrbenefic", "222", "333",
         "idquota", "bprp", "funcod=7 and sequencia=1",
         [&](Connection& c, const LoadedRecord& lido, const RecordValues& v) {
             // The whole record is rebuilt from the typed values, though only nrbenefic differs. A
             // field forgotten here would reach the save with its default value and could count as
             // a change to be written.
             Beneficio b;
             b.sequencia = 1;
             b.opcao = v.integer("opcao");
             b.plano = v.integer("tpplanrp");
             b.tipo = v.integer("tpbenef");
             b.numero = v.text("nrbenefic");
             b.data = v.date("databenef");
             b.valor = v.amount("vrbenef");
             b.quota = v.text("idquota");
             b.cpf = v.text("cpfinst");
             b.motivo = v.integer("mtvfim");
             gravarbeneficio(c, 3, 21, 7, mes, b, lido);
         }},
        {"consignado", "select * from ccfgts where funcod=7 and codigo=1", camposconsignado(), "nrcontr", "C2", "C3",
         "insconsig", "ccfgts", "funcod=7 and codigo=1",
         [&](Connection& c, const LoadedRecord& lido, const RecordValues& v) {
             // The members are filled by position, insconsig before nrcontr. Both are texts, so
             // swapping them would still compile and would save each in the other's place.
             gravarconsignado(c, 3, 7, mes, {1, v.text("insconsig"), v.text("nrcontr")}, lido);
         }},
        {"preliminar", "select * from pre where empreg=3 and codigo=1", campospreliminar(), "nome", "JOAO SILVA",
         "JOAO SOUZA", "nistrab", "pre", "empreg=3 and codigo=1",
         [&](Connection& c, const LoadedRecord& lido, const RecordValues& v) {
             RegistroPreliminar r;
             r.codigo = 1;
             r.nome = v.text("nome");
             r.cpftrab = v.text("cpftrab");
             r.nistrab = v.text("nistrab");
             r.dtnascto = v.date("dtnascto");
             r.dtadm = v.date("dtadm");
             gravarpreliminar(c, 3, mes, r, lido);
         }},
        {"tipo de ato", "select * from tipoatos where codigo=40", campostipo(), "descricao", "PORTARIA INTERNA",
         "RESOLUCAO", "descricao", "tipoatos", "codigo=40",
         [&](Connection& c, const LoadedRecord& lido, const RecordValues& v) {
             // As with the history, A and B change the same column, descricao, so the check that
             // B's column stayed as it was is skipped in the first round.
             gravartipo(c, 40, v.text("descricao"), lido);
         }},
        {"ato", "select * from atos where empreg=3 and sequencia=1", camposato(), "numerodoato", "P2", "P3", "tipodoato",
         "atos", "empreg=3 and sequencia=1",
         [&](Connection& c, const LoadedRecord& lido, const RecordValues& v) {
             // The act's date goes in twice, once converted and once as the text typed. Both come
             // from the same field, so they agree here.
             gravarato(c, 3, {1, v.date("datadoato"), v.text("datadoato"), v.integer("tipodoato"), v.text("numerodoato")},
                       lido);
         },
         "41"},
        {"endereco do tomador", "select * from pccend where pccemp=1 and pcccod=5 and pccseq=1", camposendereco(),
         "tomnum", "20", "30", "tombai", "pccend", "pccemp=1 and pcccod=5 and pccseq=1",
         [&](Connection& c, const LoadedRecord& lido, const RecordValues& v) { gravarendereco(c, 1, 5, 1, v, lido); }},
        {"material", "select * from mat where matemp=21 and matcod=1 and matcad=2", camposmaterial(), "matref", "R2", "R3",
         "matesp", "mat", "matemp=21 and matcod=1 and matcad=2",
         [&](Connection& c, const LoadedRecord& lido, const RecordValues& v) {
             // "LUVA" is passed apart from `v` and equals the name already in the row, so matref
             // remains the only difference.
             gravaritem(c, 21, 1, 2, mes, "LUVA", v, lido);
         }},
        {"municipio", "select * from cmu where cmucod=3550308", camposmunicipio(), "cmunom", "SAO PAULO CAPITAL",
         "SAMPA", "cmuest", "cmu", "cmucod=3550308",
         [&](Connection& c, const LoadedRecord& lido, const RecordValues& v) {
             gravarmunicipio(c, 3550308, v.text("cmunom"), v.text("cmuest"), lido);
         },
         "RJ"},
        {"plano de centros de custo", "select * from cc0 where cc0cod=9", camposplano(), "cc0nom", "PLANO NOVO",
         "PLANO VELHO", "cc0mcc", "cc0", "cc0cod=9",
         [&](Connection& c, const LoadedRecord& lido, const RecordValues& v) {
             gravarplano(c, 9, v.text("cc0nom"), v.text("cc0mcc"), lido);
         },
         "99.9"},
        {"exame", "select * from exames where sequencia=5", camposdoexame(), "descricao", "AUDIOMETRIA TONAL",
         "ACUIDADE", "codigo", "exames", "sequencia=5",
         [&](Connection& c, const LoadedRecord& lido, const RecordValues& v) {
             // The exam's yes/no columns become booleans by comparison with 1, so any other number
             // counts as no.
             Exame e;
             e.sequencia = 5;
             e.codigo = v.text("codigo");
             e.descricao = v.text("descricao");
             e.admissao = v.integer("admissao") == 1;
             e.demissao = v.integer("demissao") == 1;
             e.periodico = v.integer("periodico") == 1;
             e.mudanca = v.integer("mudanca") == 1;
             e.retorno = v.integer("retorno") == 1;
             e.periodo = v.integer("periodo");
             e.idade00 = v.integer("idade00") == 1;
             e.idade45 = v.integer("idade45") == 1;
             e.idade70 = v.integer("idade70") == 1;
             gravarexame(c, e, lido);
         }},
        {"condicao especial", "select * from ipap where funcod=7 and sequencia=1", camposcondicao(), "ipdata",
         "02/01/2024", "03/01/2024", "codamb", "ipap", "funcod=7 and sequencia=1",
         [&](Connection& c, const LoadedRecord& lido, const RecordValues& v) {
             // The date is typed day first: 02/01/2024 is 2 January, one day after the stored
             // 2024-01-01. It is passed both converted and as typed.
             gravarcondicao(c, 3, 21, 7, mes,
                            {1, v.integer("tipo"), v.integer("opcao"), v.date("ipdata"), v.text("ipdata"),
                             v.integer("codamb"), v.text("fator")},
                            lido);
         },
         "2"},
        {"turno", "select * from tur where empreg=3 and turcod=4", camposgravadosturno(), "tursda", "18:00", "19:00",
         "turpav", "tur", "empreg=3 and turcod=4",
         [&](Connection& c, const LoadedRecord& lido, const RecordValues& v) {
             Turno t;
             t.turcod = 4;
             t.turnom = v.text("turnom");
             t.turdin = v.integer("turdin");
             // The clock times are copied by column name from horariosdoturno(). The typed column,
             // tursda, reaches the save only through this loop, since no other line here reads it.
             for (const QString& h : horariosdoturno())
                 t.horarios[h] = v.raw(h);
             t.turmen = v.amount("turmen");
             t.turpav = v.amount("turpav");
             t.turhmt = v.integer("turhmt");
             t.turflx = v.integer("turflx");
             t.turtdi = v.integer("turtdi");
             gravarturno(c, 3, mes, t, lido);
         },
         "5"},
        {"conta corrente", "select * from cco where ccoemp=21 and banc_c='123'", camposcontacorrente(), "banide", "ID2",
         "ID3", "banedo", "cco", "ccoemp=21 and banc_c='123'",
         [&](Connection& c, const LoadedRecord& lido, const RecordValues& v) {
             // The save is given code 1, the ccocod of the row, while the row is read and checked
             // by its banc_c of '123'. Both point to the single account inserted above.
             gravarcontacorrente(c, 21, 1, {v.text("banc_c"), v.text("banide"), v.text("banedo"), v.text("bancgc")}, lido);
         }},
        {"fator de risco do cargo", "select * from carppp where carcod=5 and carseq=1", camposfatordocargo(), "descr3",
         "RUIDO CONTINUO", "RUIDO DE IMPACTO", "tecmed", "carppp", "carcod=5 and carseq=1",
         [&](Connection& c, const LoadedRecord& lido, const RecordValues& v) {
             // The factor is rebuilt in full for the same reason as the benefit above: the save
             // receives a complete record, and only descr3 may differ from what was read.
             FatorDeRisco f;
             f.carseq = 1;
             f.codfat = v.text("codfat");
             f.rfrtip = v.integer("rfrtip");
             f.descr1 = v.text("descr1");
             f.descr2 = v.text("descr2");
             f.descr3 = v.text("descr3");
             f.descr4 = v.text("descr4");
             f.rfrico = v.text("rfrico");
             f.tecmed = v.text("tecmed");
             f.criava = v.integer("criava");
             f.utiepi = v.integer("utiepi");
             f.rfrcep = v.text("rfrcep");
             f.rfrepi = v.integer("rfrepi");
             f.tomepc = v.integer("tomepc");
             f.rfrepc = v.integer("rfrepc");
             f.medpro = v.integer("medpro");
             f.cndfun = v.integer("cndfun");
             f.przval = v.integer("przval");
             f.pertrc = v.integer("pertrc");
             f.higien = v.integer("higien");
             f.rfrtut = v.text("rfrtut");
             gravarfatordocargo(c, 3, 5, f, lido);
         }},
        {"cargo", sqlcargos(TipoDoCargo::Cargo).replace(":emp", "3"), {}, "carnom", "ANALISTA PLENO",
         "ANALISTA SENIOR", "carqcd", "car", "empreg=3 and carcod=5",
         [&](Connection& c, const LoadedRecord& lido, const RecordValues& v) {
             // This case has no field list: its select comes from sqlcargos and its row is read by
             // cargolido, given as the last member. The select is not narrowed here to code 5, so
             // a second position inserted for employer 3 could put another row first. The same
             // TipoDoCargo has to be used in the select, the read and the save.
             Cargo g;
             g.codigo = 5;
             g.cbo = v.text("carcbo");
             g.nome = v.text("carnom");
             g.quantidade = v.integer("carqcd");
             g.spuacu = v.integer("spuacu");
             g.spucnt = v.integer("spucnt");
             g.spuded = v.integer("spuded");
             g.spusit = v.integer("spusit");
             g.spulei = v.text("spulei");
             g.spudle = v.date("spudle");
             gravarcargo(c, 3, TipoDoCargo::Cargo, g, lido);
         },
         "2", [](const Dataset& q) { return cargolido(TipoDoCargo::Cargo, q); }},
        {"faixa de plr", "select * from tabplr where plremp=21 and plrfxa=1", camposfaixaplr(), "plrqmf", "7", "8",
         "plrfta", "tabplr", "plremp=21 and plrfxa=1",
         [&](Connection& c, const LoadedRecord& lido, const RecordValues& v) {
             gravarfaixaplr(c, 21, mes, {1, v.integer("plrqmi"), v.integer("plrqmf"), v.integer("plrfta"), v.amount("plrpct")},
                            lido);
         },
         "3"},
        {"faixa de ferias do sindicato", "select * from tfe where tfeemp=21 and tfefxa=1", camposfaixa(), "tfefin", "11",
         "10", "tfeper", "tfe", "tfeemp=21 and tfefxa=1",
         [&](Connection& c, const LoadedRecord& lido, const RecordValues& v) {
             // The order by position is start, end, then the three amounts, unlike the insert
             // above, where the amounts come before the start and the end. The typed tfefin goes
             // from 12 to 11, and the later 10 is refused.
             gravarfaixa(c, 21, 6, mes,
                         {1, v.integer("tfeini"), v.integer("tfefin"), v.amount("tfevin"), v.amount("tfeval"), v.amount("tfeper")},
                         lido);
         },
         "90"},
    };
    // Each station has its own connection, under its own name, to the same database, so their
    // transactions are separate. The results are read back through `db`, not through the
    // connection that wrote them.
    Connection a("zco-estacao-a"), b("zco-estacao-b");
    a.open(db.settings());
    b.open(db.settings());
    // Reads a row as a form does when it opens, through station A.
    const auto ler = [&](const Registro& r) {
        Dataset q(a);
        q.setSql(r.linha);
        q.open();
        const LoadedRecord lido = r.leitura ? r.leitura(q) : loadedRecord(r.campos, q);
        // The values are already copied into `lido`, so the read can end before any write begins.
        // A then holds no read while B writes, and that gap is where another station's change
        // slips in.
        a.endRead();
        return lido;
    };
    // Casting to text lets one comparison serve dates, numbers and texts, and 'null' stands for a
    // null so that it can be told apart from a value: ferfg1 goes from 'null' to '2024-05-01'.
    const auto coluna = [&](const Registro& r, const QString& c) {
        return db.scalar("select coalesce(cast(" + c + " as varchar(200)), 'null') from " + r.tabela + " where " + r.onde);
    };
    for (const Registro& r : registros) {
        SCOPED_TRACE(r.nome.toStdString());
        // The order matters: the quiet round comes first and leaves `valor` in the row. For the
        // bank, agenom goes from CENTRO to PRACA, then ESTACAO is refused and PRACA must remain.
        for (const bool outramudou : {false, true}) {
            SCOPED_TRACE(outramudou ? "B changed the row" : "B changed nothing");
            // Read anew in each round, because the record of the first round no longer matches the
            // row once A has saved.
            const LoadedRecord lido = ler(r);
            // A failure here ends the whole test, the remaining cases included; without a row that
            // was read, the checks below would prove nothing.
            ASSERT_FALSE(lido.isEmpty());
            const QString antesdeb = coluna(r, r.colunab);
            // ferfg1 takes a date, so the default "B" would not convert; its case leaves debe at
            // the default and the value is replaced here.
            const QString debe = r.colunab == "ferfg1" ? "2024-05-01" : r.debe;
            if (outramudou)
                runWrite(b, [&] {
                    Dataset u(b);
                    // The value is quoted whatever the column's type and the database converts it,
                    // as in `update atos set tipodoato='41' where empreg=3 and sequencia=1`.
                    u.setSql("update " + r.tabela + " set " + r.colunab + "='" + debe + "' where " + r.onde);
                    u.exec();
                });
            const QString antesdea = coluna(r, r.campo); // B's value when B changed that very column
            // Starts from what the form showed and alters one field, as a user would who edits a
            // single box.
            RecordValues digitado = lido.shown;
            digitado.set(r.campo, outramudou ? r.valor2 : r.valor);
            if (outramudou) {
                // The exception has to come out of runWrite, so that the caller learns of the
                // refusal; the next two checks show what the row holds afterwards.
                EXPECT_THROW(runWrite(a, [&] { r.gravar(a, lido, digitado); }), RowChanged);
                EXPECT_EQ(coluna(r, r.campo), antesdea);
                // Also proves that B's update took effect. Had debe been equal to the stored
                // value, there would have been no change for A's save to detect.
                EXPECT_NE(coluna(r, r.colunab), antesdeb);
            } else {
                runWrite(a, [&] { r.gravar(a, lido, digitado); });
                if (r.colunab != r.campo) EXPECT_EQ(coluna(r, r.colunab), antesdeb); // a row of one column
                // Only a difference is asked for, not equality with the typed text, because the
                // stored form can differ from it: 02/01/2024 is read back as 2024-01-02.
                EXPECT_NE(coluna(r, r.campo), antesdea);
            }
            // Holds after a refusal as well as after a save. A transaction left open on A would
            // carry over into the next round or the next case.
            EXPECT_FALSE(a.inTransaction());
        }
    }
}


// The alimony groups share one row: a group's save checks only its own columns, so another station's
// change of another group neither refuses it nor is written over.
TEST(SubregisterWrites, AnAlimonyGroupIsRefusedOnlyByAChangeOfItsOwnColumns) {
    TempDatabase db;
    // Two groups are filled in the one row: MARIA in group 1, which A saves, and JOSE in group 2,
    // which B changes.
    db.exec("insert into fpa (fpaemp, fpacod, funpen1, funndp1, funnct1, funndp2) "
            "values (21, 7, 20, 'MARIA', '2010-05-01', 'JOSE')");
    Connection a("zco-estacao-a"), b("zco-estacao-b");
    a.open(db.settings());
    b.open(db.settings());
    Dataset q(a);
    q.setSql("select * from fpa where fpaemp=21 and fpacod=7");
    q.open();
    // Only group 1's fields are recorded, so the save has no earlier value of funndp2 to compare.
    const LoadedRecord lido = loadedRecord(camposdapensao(1), q);
    a.endRead();
    runWrite(b, [&] {
        Dataset u(b);
        // Falls between A's read and A's save, and touches group 2 alone.
        u.setSql("update fpa set funndp2='JOAO' where fpaemp=21");
        u.exec();
    });
    RecordValues v = lido.shown;
    v.set("funprp1", "777");
    runWrite(a, [&] { gravarbeneficiario(a, 21, 7, QDate(2024, 3, 1), beneficiario1(v), lido); });
    // 777 is A's change, MARIA is untouched and JOAO is B's. JOSE in the last place would mean
    // that A had written an old value over B's change.
    EXPECT_EQ(db.scalar("select funprp1 || '/' || funndp1 || '/' || funndp2 from fpa"), "777/MARIA/JOAO");
    // A reads the row again, then B changes group 1: A's save over that read is refused, nothing written.
    q.refresh();
    // The earlier record cannot serve again: A's own save turned funprp1 into 777, so a second
    // save over it would be compared with an outdated value.
    const LoadedRecord relido = loadedRecord(camposdapensao(1), q);
    a.endRead();
    v = relido.shown;
    runWrite(b, [&] {
        Dataset u(b);
        // This time the column belongs to group 1. A does not type in it, yet a change to it is
        // enough for the refusal.
        u.setSql("update fpa set funccp1='999' where fpaemp=21");
        u.exec();
    });
    v.set("funprp1", "888");
    EXPECT_THROW(runWrite(a, [&] { gravarbeneficiario(a, 21, 7, QDate(2024, 3, 1), beneficiario1(v), relido); }),
                 RowChanged);
    // 777 comes from A's first save, so 888 was not written, and B's 999 is still there.
    EXPECT_EQ(db.scalar("select funprp1 || '/' || funccp1 from fpa"), "777/999");
}

} // namespace
