/*
 * Sets up employer 1, its establishment and its pay items in a test database, with an optional
 * small set of 2025 legal tables. The second function runs the first, then empties the legal
 * tables before inserting, so its rows are the only ones left there.
 */
#include "tests/support/payroll_fixtures.h"

#include "tests/support/payroll_builders.h"
#include "tests/support/temp_database.h"

#include <QStringList>

void cadastrarempregador(const TempDatabase& db) {
    Employer(1).name("ALFA INDUSTRIA LTDA").registration("11222333").insert(db);
    Establishment(1, 1).name("ALFA INDUSTRIA MATRIZ").cnpj("11222333000181").insert(db);
    QStringList cols;
    // Column names come from the database's own catalogue, so the copy follows the table's schema.
    // EMPREG is left out because the insert supplies 1 for it while copying employer 0's rows.
    for (const QString& c : db.scalar("select list (trim (rdb$field_name), ',') from rdb$relation_fields "
                                      "where rdb$relation_name='PRO'")
                                .split(','))
        if (c != "EMPREG") cols << c;
    db.exec(QString("insert into pro (empreg, %1) select 1, %1 from pro where empreg=0").arg(cols.join(',')));
}

void cadastrarempregadorcomtabelas2025(const TempDatabase& db) {
    cadastrarempregador(db);
    db.clearLegalTables();
    const char* ins[][3] = {
        {"1", "1518.00", "7.5"}, {"2", "2793.88", "9"}, {"3", "4190.83", "12"}, {"4", "8157.41", "14"}};
    for (auto& b : ins)
        db.exec(QString("insert into ins (insmac, insfxa, insval, insper) values ('2025-01-01', %1, %2, %3)")
                    .arg(b[0], b[1], b[2]));
    // The deductions keep the tax continuous between bands, to within a cent: 2428.80 x 7.5 % =
    // 182.16, then 182.16 + 2826.65 x (15 % - 7.5 %) = 394.16.
    const char* irf[][4] = {{"1", "2428.80", "0", "0"},
                            {"2", "2826.65", "7.5", "182.16"},
                            {"3", "3751.05", "15", "394.16"},
                            {"4", "4664.68", "22.5", "675.49"},
                            {"5", "999999999", "27.5", "908.73"}};
    for (auto& b : irf)
        db.exec(QString("insert into irf (irfmac, irffxa, irfval, irfper, irfded) "
                        "values ('2025-05-01', %1, %2, %3, %4)")
                    .arg(b[0], b[1], b[2], b[3]));
    db.exec("insert into ime (indmac, indsal, indmir, indirf, indsf1, indqt1, indsf2, indqt2) "
            "values ('2025-05-01', 1518, 10, 189.59, 1906.04, 65, 1906.04, 65)");
}
