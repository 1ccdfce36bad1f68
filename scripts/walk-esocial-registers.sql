-- Rows for walking the sending of the monthly registers' events of 05/2026 (S-1250, S-1260, S-1270,
-- S-1280, S-1300), loaded after walk-demo-data.sql and walk-esocial-periodic.sql with the program closed:
--   isql-fb -u SYSDBA -p SENHA build/remvo7400demo.fdb -i scripts/walk-esocial-registers.sql
-- and the program opened in that month (faketime "2026-05-29 10:00:00" build/remvara). The matrix
-- 11222333000181 acquired rural production under two kinds: from JOSE PRODUTOR (CPF 12345678909) invoices of
-- 1.000,00 and 500,50, from ANA PRODUTORA (CPF 98765432100) 833,33 with her contributions not withheld under a
-- process of the registry; two union contributions (123,45 and 50,00); a casual-workers row on lotation 01;
-- the complementary information of the month.
insert into apr (empreg, aprmac, aprseq, tipoaq, tipcgc, numcgc) values (1, '2026-05-01', 9001, 0, 0, '11222333000181');
insert into apr (empreg, aprmac, aprseq, tipoaq, tipcgc, numcgc) values (1, '2026-05-01', 9002, 1, 0, '11222333000181');
insert into aprdp (empreg, aprmac, tipoaq, aprseq, tipcgc, numcgc, nomepr) values (1, '2026-05-01', 0, 9001, 1, '12345678909', 'JOSE PRODUTOR');
insert into aprdp (empreg, aprmac, tipoaq, aprseq, tipcgc, numcgc, nomepr, npjapr, vcpret, ratret, senret)
  values (1, '2026-05-01', 1, 9002, 1, '98765432100', 'ANA PRODUTORA', '00012345620264010000', 10.00, 0.83, 1.67);
insert into aprnf (empreg, aprmac, aprseq, tipoaq, tipcgc, numcgc, dataem, numero, serie, vtotal, vlrcpr, vlrrat, vlrsen)
  values (1, '2026-05-01', 9001, 0, 1, '12345678909', '2026-05-10', '101', '1', 1000.00, 12.00, 1.00, 2.00);
insert into aprnf (empreg, aprmac, aprseq, tipoaq, tipcgc, numcgc, dataem, numero, serie, vtotal, vlrcpr, vlrrat, vlrsen)
  values (1, '2026-05-01', 9001, 0, 1, '12345678909', '2026-05-20', '102', '1', 500.50, 6.01, 0.50, 1.00);
insert into aprnf (empreg, aprmac, aprseq, tipoaq, tipcgc, numcgc, dataem, numero, serie, vtotal)
  values (1, '2026-05-01', 9002, 1, 1, '98765432100', '2026-05-15', '7', '', 833.33);
update or insert into paj (empreg, pajcod, pajnum, pajtip, codsusp) values (1, 9001, '00012345620264010000', 1, '1234567') matching (empreg, pajcod);
insert into csp (empreg, meseano, perapur, cnpjsindic, tpcontribsind, vlrcontribsind) values (1, '2026-05-01', '2026-05-01', '11444777000161', 0, 123.45);
insert into csp (empreg, meseano, perapur, cnpjsindic, tpcontribsind, vlrcontribsind) values (1, '2026-05-01', '2026-05-01', '33000167000101', 2, 50.00);
insert into anp (empreg, anpmac, codigo, codlotacao, vrbccp00, vrbccp13, vrbcfgts, vrdesccp) values (1, '2026-05-01', 1, '01', 3000.00, 250.00, 3000.00, 240.00);
insert into infcep (empreg, meseano, perapur, indsubstpatr, percredcontrib) values (1, '2026-05-01', '2026-05-01', 1, 25.50);
commit;
