#pragma once

class TempDatabase;

// Employer 1 with its establishment 1 and the catalogue's pay items with their incidences; the legal
// tables are those the database was born with (the public lists, January 2020 to December 2026).
void cadastrarempregador(const TempDatabase& db);

// Employer 1 with its establishment 1, the catalogue's pay items with their incidences, and the 2025
// tables the calculation tests work their figures from: INSS bands 1,518.00 (7.5 %), 2,793.88 (9 %),
// 4,190.83 (12 %), 8,157.41 (14 %); income tax from May 2025: exempt up to 2,428.80, 7.5 % less 182.16
// up to 2,826.65, 15 % less 394.16 up to 3,751.05, 22.5 % less 675.49 up to 4,664.68, 27.5 % less
// 908.73 above; 189.59 per dependant, minimum tax 10.00; family allowance 65.00 per child up to 1,906.04.
// They are the only INSS, income-tax and index tables of the database (the loaded ones are removed), so
// that they hold for every later month.
void cadastrarempregadorcomtabelas2025(const TempDatabase& db);
