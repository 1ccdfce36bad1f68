-- Rows for walking the report designer (IMPRESSÃO > "&GERADOR DE RELATORIOS", F10) on the demonstration
-- database, after scripts/walk-demo-data.sql and with the program closed:
--   isql-fb -u SYSDBA -p SENHA build/remvo7400demo.fdb -i scripts/walk-designer.sql
-- Two groups of the report store, and JOAO TESTE's salary item 1 of 11/2026 (3.000,00) and 12/2026
-- (3.150,00), so that a source on "CALCULOS" previews the month chosen. Made-up figures.
insert into reg (regcod, regnom) values (gen_id(GEN_REGCOD_ID, 1), 'PESSOAL');
insert into reg (regcod, regnom) values (gen_id(GEN_REGCOD_ID, 1), 'FOLHA');
insert into cal (calemp, calcod, calmac, calesp, calpro, calval, calnom) values (1, 1, '2026-11-01', 1, 1, 3000.00, 'SALARIO');
insert into cal (calemp, calcod, calmac, calesp, calpro, calval, calnom) values (1, 1, '2026-12-01', 1, 1, 3150.00, 'SALARIO');
commit;
