/*
 * Seeds a database with the two ends of a transfer and runs the recording code on it. Call ana(),
 * and provisao() where balances matter, before transferir(), because linha() looks worker 7 up in
 * the list of establishment 21. transferir() hands that row and a destination, usually from
 * outrogrupo(), to gravartransferencia inside one write transaction. Tests then read the tables
 * back as text through s() and n().
 */
#pragma once
// Employer 3 with establishments 21 (the origin) and 22, employer 4 of the same group with establishment
// 41, their cost centres, and Ana, employee 7 of establishment 21, with a row in every table a transfer
// copies; the builders and checks of the transfer tests.
#include "frame/data/dataset.h"
#include "frame/data/write_transaction.h"
#include "registries/workers/transfer/transfer_recording.h"
#include "tests/registries/employers/registry_forms_fixture.h"
#include "tests/support/payroll_builders.h"

class TransferTest : public RegistryFormTest {
protected:
    // Passing this month to a check does not change atual().competenciaatual, which linha() and
    // transferir() use; a test in another month must set that itself.
    const QDate marco = QDate(2024, 3, 1);

    void SetUp() override {
        RegistryFormTest::SetUp();
        Employer(3).registration("11222333").insert(db);
        Employer(4).registration("44555666").insert(db);
        Establishment(3, 21).name("ORIGEM").cnpj("11222333000181").costCentres(3).insert(db);
        Establishment(3, 22).name("FILIAL").cnpj("11222333000262").costCentres(3).insert(db);
        Establishment(4, 41).name("OUTRO GRUPO").cnpj("44555666000199").costCentres(4).insert(db);
        // There is no where clause, so this must follow the three inserts. It gives 21 and 22 the
        // same root, 11222333, and 41 the root 44555666 that outrogrupo() repeats.
        db.exec("update emp set empcg1=substring(empcgc from 1 for 8)");
        db.exec("insert into pcc (pccemp, pcccod, pcccta, pccnom, pccniv) values (3, 5, '1.1.05', 'ADMINISTRACAO', 2)");
        db.exec("insert into pcc (pccemp, pcccod, pcccta, pccnom, pccniv) values (4, 10, '3.1.01', 'PRODUCAO', 2)");
        // rdb$database holds one row in Firebird, so the select inserts exactly one record.
        db.exec("insert into cre (codigo, descricao) select '99', 'OUTRO' from rdb$database");
    }

    // Ana, employee 7 of the origin since 2020, sent to eSocial, with her child rows.
    void ana(int tipo = 0) {
        // The list offers her only because enviado is 1 and the admission precedes the competence.
        // Receipt and arqdig are filled so tests can see the copy lose the receipt and, at another
        // employer, carry 123 in matricant with arqdig 0. Kind 7 arrives with funpag 1 and salary
        // zero.
        Worker(21, 7)
            .employer(3)
            .name("ANA")
            .kind(tipo)
            .admitted(QDate(2020, 1, 10))
            .salary("2500.00")
            .cpf("52998224725")
            .set("enviado", 1)
            .set("recibo", "1.1.0000000000000000001")
            .set("funpcc", 5)
            .set("functa", "1.1.05")
            .set("centro", "ADMINISTRACAO")
            .set("arqdig", 123)
            .set("funpag", 0)
            .set("funcon", 0)
            .insert(db);
        db.exec("insert into fde (fdeemp, fdecod, fdenum, empreg, fdenom, fdecpf, ativo) "
                "values (21, 7, 1, 3, 'FILHO', '11144477735', 1)");
        // Rows with ativo 9 must stay behind: the copy is expected to hold FILHO alone.
        db.exec("insert into fde (fdeemp, fdecod, fdenum, empreg, fdenom, ativo) values (21, 7, 2, 3, 'APAGADO', 9)");
        // The copy takes the destination's account and perdaf 0, while 1234.5678 must keep its
        // four decimals.
        db.exec("insert into fer (feremp, fercod, feripa, ferfpa, functa, perdaf, cfrv091) "
                "values (21, 7, '2023-01-10', '2024-01-09', '1.1.05', 1, 1234.5678)");
        db.exec("insert into fergozo (feremp, fercod, feripa, ferper, ferigo, ferfgo, functa, cfrv09) "
                "values (21, 7, '2022-01-10', 1, '2023-02-01', '2023-03-02', '1.1.05', 900)");
        db.exec("insert into faf (empreg, funemp, funcod, afaseq, funafa, funcau, funret, afaobs, ativo) "
                "values (3, 21, 7, 1, '2023-05-01', 1, '2023-05-20', 'GRIPE', 1)");
        db.exec("insert into faf (empreg, funemp, funcod, afaseq, funafa, funcau, ativo) "
                "values (3, 21, 7, 2, '2023-06-01', 1, 9)");
        db.exec("insert into fhi (fhiemp, fhicod, fhihis) values (21, 7, 'ADMITIDA COMO AUXILIAR')");
        db.exec("insert into fcu (fcuemp, fcucod, fcumac, fcuseq, fcucrs, fcudsc, fcunmr) "
                "values (21, 7, '2023-01-01', 1, 3, 'NR 35', 'R-1')");
        db.exec("insert into dpa (dpaemp, dpacod, dpaseq, dpapro, dpamac, dpanpr) "
                "values (21, 7, 5010, 1, '2024-01-01', 'SALARIO')");
        db.exec("insert into fpa (fpaemp, fpacod, fpamac, funpen1, funndp1, benef11) "
                "values (21, 7, '2024-01-01', 30, 'JOANA', 'PEDRO')");
        db.exec("insert into cdp (cdpemp, cdpcod, cdpctr, cdpdsc, cdpaul) values (21, 7, 1, 'MATEMATICA', 20)");
        db.exec("insert into dte (dteemp, dtecod, dteano, dtevan) values (21, 7, 2024, 1250)");
        db.exec("insert into dig (digemp, digcod, digmac, digpro, digval, digpcc) values (21, 7, '2024-02-01', 30, 100, 5)");
        // With a March competence this entry is copied and the February one is not; the origin
        // keeps both.
        db.exec("insert into dig (digemp, digcod, digmac, digpro, digval, digpcc) values (21, 7, '2024-03-01', 31, 200, 5)");
        db.exec("insert into cal (calemp, calcod, calmac, calesp, calpro, calval, calpcc, calccc) "
                "values (21, 7, '2024-02-01', 1, 1, 2500, 5, '1.1.05')");
        // Unlike dig entries, calculated items of the competence move: item 9 leaves the origin
        // and item 1 stays. A cancel brings it back under cost centre 5.
        db.exec("insert into cal (calemp, calcod, calmac, calesp, calpro, calval, calpcc, calccc, ferper, feripa) "
                "values (21, 7, '2024-03-01', 3, 9, 900, 5, '1.1.05', 1, '2023-01-10')");
        db.exec("insert into pfe (pfeemp, pfecod, pfemac, pfepcc, pfebas) values (21, 7, '2024-03-01', 5, 10)");
        db.exec("insert into dme (dmeemp, dmecod, dmemac, empreg, funadc) values (21, 7, '2024-03-01', 3, 50)");
    }

    void provisao(const QDate& mes) {
        // In March each "ant" balance is reversed, so sfeant 1234.5678 gives sfeprv -1234.5678,
        // and sfeatu, sdeatu and sprsit become 0. In January the sde, ide and fde balances are
        // zeroed instead. Without this row the transfer creates no spr row.
        db.exec("insert into spr (spremp, sprcod, sprmac, sprpcc, sprcta, sfeant, ifeant, ffeant, sdeant, ideant, "
                "fdeant, sfeatu, sdeatu, sprsit) values (21, 7, '" +
                mes.toString("yyyy-MM-dd") +
                "', 5, '1.1.05', 1234.5678, 98.7654, 65.4321, 833.3333, 66.6667, 44.4444, 10, 20, 1)");
    }

    TrabalhadorTransferido linha() {
        Dataset l(dm->zco);
        l.setSql(sqllistatransferencia());
        l.setParam("emp", 21);
        l.setParam("adm", atual().competenciaatual);
        l.open();
        // A fatal ASSERT needs a void function, so a miss is only reported and the code below
        // still runs.
        EXPECT_TRUE(l.locate("funcod", {7}));
        return trabalhadordalinha(l);
    }

    // Establishment 41 of the other employer, its cost centre 10, a full allocation.
    static DestinoDaTransferencia outrogrupo() {
        // Returned by value, so a test can alter its own copy, for instance to establishment 22
        // with tipodes 1.
        DestinoDaTransferencia d;
        d.empreg = 4;
        d.empcod = 41;
        d.empcg1 = "44555666";
        d.pcccod = 10;
        d.pcccta = "3.1.01";
        d.pccnom = "PRODUCAO";
        d.pccemp = 4;
        d.funtur = 2;
        d.nturno = "COMERCIAL";
        d.funsal = Money::parse(u"2800,00").value();
        d.funsin = 6;
        d.sindic = "COMERCIARIOS";
        d.funcar = 8;
        d.funcbo = "411010";
        d.funcao = "ASSISTENTE";
        d.lotacao = "L01";
        d.funccc = 1;
        d.funbco = 3;
        d.nbanco = "BANCO DO BRASIL";
        d.funnbc = "001";
        d.funcag = "1234";
        d.funcco = "55555-5";
        d.funcef = "CC";
        d.resdes = "11";
        d.tipodes = 0;
        return d;
    }

    int transferir(const DestinoDaTransferencia& d) {
        const TrabalhadorTransferido t = linha();
        // Calls the recording directly, without verificartransferencia first, and returns the
        // worker's new code. A DatabaseError reaches the caller after the rollback. The literal is
        // the origin's CNPJ, expected in cnpjempregant.
        return runWrite(dm->zco, [&] { return gravartransferencia(dm->zco, t, d, atual().competenciaatual,
                                                                  "11222333000181"); });
    }

    // Joining columns with || yields null if one is null, hence the coalesce in the tests'
    // queries.
    QString s(const QString& sql) const { return db.scalar(sql); }
    // Text that is not a number also gives 0.
    int n(const QString& sql) const { return s(sql).toInt(); }
};
