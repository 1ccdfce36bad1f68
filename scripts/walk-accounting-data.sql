-- Rows for walking the accounting export by hand, after scripts/walk-demo-data.sql (not loaded by any command):
--   isql-fb -u SYSDBA -p SENHA build/remvo7400demo.fdb -i scripts/walk-accounting-data.sql
-- December 2026 of ACME MATRIZ: items 1 (2.000,00) and 20 (500,00) of JOAO TESTE, his INSS, total earnings
-- and a PIS rate of 1 %; accounts for the establishment; the integrated accounting system's chart (mask
-- 9.9.99.999), histories, the competence 12/2026 open and its generators. The integration itself stays off
-- (usactb): "update usactb set simnao=1" turns it on.
update emp set empcg1='11222333', empcg2='0001', empvpa=1 where empcod=1;
insert into cal (calemp, calcod, calmac, calesp, calpro, calval, calccc) values (1, 1, '2026-12-01', 1, 1, 2000, '1');
insert into cal (calemp, calcod, calmac, calesp, calpro, calval, calccc) values (1, 1, '2026-12-01', 1, 20, 500, '1');
insert into cal (calemp, calcod, calmac, calesp, calpro, calval, calccc) values (1, 1, '2026-12-01', 1, 5001, 220, '1');
insert into cal (calemp, calcod, calmac, calesp, calpro, calval, calccc) values (1, 1, '2026-12-01', 1, 9003, 2500, '1');
insert into lcp (lcpemp, lcptip, lcppcc, lcpcta, procod, pronom, procde, proccr, prohpd, prodhd, prohpc, prodhc)
  values (1, 0, 0, '', 1, 'SALARIO', '3.1.01.001', '2.1.01.001', 15, 'SALARIO', 15, 'SALARIO');
insert into lcp (lcpemp, lcptip, lcppcc, lcpcta, procod, pronom, procde, proccr, prohpd, prodhd, prohpc, prodhc)
  values (1, 0, 0, '', 20, 'DIARIAS', '3.1.01.001', '2.1.01.001', 15, 'SALARIO', 15, 'SALARIO');
insert into lcp (lcpemp, lcptip, lcppcc, lcpcta, procod, pronom, procde, proccr, prohpd, prodhd, prohpc, prodhc)
  values (1, 0, 0, '', 5001, 'INSS', '', '9.9.99.999', 0, '', 0, '');
insert into mscctb (mscemp, mscano, msccod, mscpco, mscccc, mscpcc) values (1, 2026, 7, '9.9.99.999', 8, '9');
insert into pco (pcoemp, pcocta, pcopsp, pcocod, pconom, pconiv) values (7, '3.1.01', '3101', 31, 'SALARIOS', 3);
insert into pco (pcoemp, pcocta, pcopsp, pcocod, pconom, pconiv) values (7, '3.1.01.001', '3101001', 311, 'SALARIOS ADM', 4);
insert into pco (pcoemp, pcocta, pcopsp, pcocod, pconom, pconiv) values (7, '2.1.01.001', '2101001', 211, 'SALARIOS A PAGAR', 4);
insert into his (hisemp, hiscod, hisnom) values (0, 15, 'FOLHA DE PAGAMENTO DO MES');
insert into ctr (ctrcg1, ctrdte, ctrsie) values ('11222333', '12/2026', 'ABERTO');
create sequence GEN_LCT2026COD_ID;
create sequence GEN_LOTE2026;
commit;
