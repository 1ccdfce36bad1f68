-- The SEFIP conference by the calculations of 12/2026, loaded after walk-demo-data.sql: JOAO and MARIA with
-- the INSS and FGTS of the conference's example (5001 220,00, 5004 80,00, 9006 240,00, 9008 16,00), PEDRO in
-- termination by mutual fault (cause 10) with his GRRF base, a service taker (kind 1, RAT 3 %) with one
-- worker, the establishment's RAT 2 % and a FAP of 1,2500 for the month, a month of 12/2009, and a month of
-- 06/2026 for the general summary's INSS settlement and vacation FGTS.
update usuarios set empcod = 1, empregador = 1 where usu_login = 'SUPERVISOR';
update emp set emppat=2, emppfp=20, emppte=5.8, empfap=1 where empcod=1;
insert into efm (empcod, empmac, empfap, empsim) values (1, '2026-12-01', 1.25, 0);
insert into pcc (pccemp, pcccod, pcccta, pccnom, pccniv, tomtip, tomrat, tomcad, tommat)
values (1, 2, '2', 'CLIENTE TOMADOR', 1, 1, 3, 0, '33444555000190');
update dme set functa='2', centro='CLIENTE TOMADOR' where dmeemp=1 and dmecod=2;
update dme set funcon=83, rescau=10, resafa='2026-12-15' where dmeemp=1 and dmecod=3;
update or insert into pro (empreg, procod, pronom, ativo) values (1, 12, 'HORAS EXTRAS 50%', 1) matching (empreg, procod);
commit;
delete from cal where calemp=1 and calmac='2026-12-01';
insert into cal (calemp, calcod, calmac, calesp, calpro, calval, calccc, funcon, calnom) values (1, 1, '2026-12-01', 1, 1, 3000, '1', 0, 'SALARIO');
insert into cal (calemp, calcod, calmac, calesp, calpro, calval, calccc, funcon, calnom) values (1, 1, '2026-12-01', 1, 12, 200, '1', 0, 'HORAS EXTRAS 50%');
insert into cal (calemp, calcod, calmac, calesp, calpro, calval, calccc, funcon, calnom) values (1, 1, '2026-12-01', 1, 5001, 220, '1', 0, 'INSS');
insert into cal (calemp, calcod, calmac, calesp, calpro, calval, calccc, funcon, calnom) values (1, 1, '2026-12-01', 1, 5004, 80, '1', 0, 'INSS 13-SALARIO');
insert into cal (calemp, calcod, calmac, calesp, calpro, calval, calccc, funcon, calnom) values (1, 1, '2026-12-01', 1, 9003, 3200, '1', 0, 'TOTAL DE VENCIMENTOS');
insert into cal (calemp, calcod, calmac, calesp, calpro, calval, calccc, funcon, calnom) values (1, 1, '2026-12-01', 1, 9006, 240, '1', 0, 'FGTS');
insert into cal (calemp, calcod, calmac, calesp, calpro, calval, calccc, funcon, calnom) values (1, 1, '2026-12-01', 1, 9008, 16, '1', 0, 'FGTS 13');
insert into cal (calemp, calcod, calmac, calesp, calpro, calval, calccc, funcon, calnom) values (1, 1, '2026-12-01', 1, 9011, 3200, '1', 0, 'BASE INSS');
insert into cal (calemp, calcod, calmac, calesp, calpro, calval, calccc, funcon, calnom) values (1, 1, '2026-12-01', 1, 9014, 3000, '1', 0, 'BASE FGTS');
insert into cal (calemp, calcod, calmac, calesp, calpro, calval, calccc, funcon, calnom) values (1, 2, '2026-12-01', 1, 1, 2500, '2', 0, 'SALARIO');
insert into cal (calemp, calcod, calmac, calesp, calpro, calval, calccc, funcon, calnom) values (1, 2, '2026-12-01', 1, 5001, 220, '2', 0, 'INSS');
insert into cal (calemp, calcod, calmac, calesp, calpro, calval, calccc, funcon, calnom) values (1, 2, '2026-12-01', 1, 5004, 80, '2', 0, 'INSS 13-SALARIO');
insert into cal (calemp, calcod, calmac, calesp, calpro, calval, calccc, funcon, calnom) values (1, 2, '2026-12-01', 1, 9006, 240, '2', 0, 'FGTS');
insert into cal (calemp, calcod, calmac, calesp, calpro, calval, calccc, funcon, calnom) values (1, 2, '2026-12-01', 1, 9008, 16, '2', 0, 'FGTS 13');
insert into cal (calemp, calcod, calmac, calesp, calpro, calval, calccc, funcon, calnom) values (1, 2, '2026-12-01', 1, 9011, 2000, '2', 0, 'BASE INSS');
insert into cal (calemp, calcod, calmac, calesp, calpro, calval, calccc, funcon, calnom) values (1, 3, '2026-12-01', 1, 9991, 1800, '1', 83, 'BASE FGTS RESCISAO');
insert into cal (calemp, calcod, calmac, calesp, calpro, calval, calccc, funcon, calnom) values (1, 3, '2026-12-01', 1, 5001, 150, '1', 83, 'INSS');
-- 12/2009: JOAO alone, at the plain RAT.
update or insert into dme (dmeemp, dmecod, dmemac, funnom, functa, centro, funadm, funcat, funcon)
values (1, 1, '2009-12-01', 'JOAO TESTE', '1', 'ADMINISTRACAO', '2009-01-02', 1, 0) matching (dmeemp, dmecod, dmemac);
insert into cal (calemp, calcod, calmac, calesp, calpro, calval, calccc, funcon, calnom) values (1, 1, '2009-12-01', 1, 1, 1000, '1', 0, 'SALARIO');
insert into cal (calemp, calcod, calmac, calesp, calpro, calval, calccc, funcon, calnom) values (1, 1, '2009-12-01', 1, 9011, 1000, '1', 0, 'BASE INSS');
commit;
-- 06/2026 (FAP 1,2500): the summary's settlement and vacation FGTS. Bases 9011 of 17.241,38 with 2.000,00
-- of vacation (items 9, 23, 37, 39 of JOAO, 1.500,00; item 9 of MARIA, apprentice, category 7, 500,00):
--   third parties 5,8 %: salary 15.241,38 -> 884,00, vacation 2.000,00 -> 116,00: 1.000,00;
--   employer 20 %: 3.048,28 + 400,00; RAT 2 x 1,2500 = 2,5000 %: 381,03 + 50,00: 3.879,31;
--   insured 5.120,69, so the INSS is 5.120,69 + 3.879,31 + 1.000,00 = 10.000,00;
--   a compensation of 9.500,00 (cnf) leaves 9.000,00 - 9.500,00: "TOTAL" 1.000,00 and "SALDO" 500,00.
-- FGTS: the vacation items of JOAO, 1.500,00 -> 120,00; his termination's 9996 of 300,00 -> 1.200,00 / 96,00;
-- MARIA's 500,00 at 2 % -> 1.700,00 / 106,00, taken off the salary base 6.000,00 and value 390,00.
insert into efm (empcod, empmac, empfap, empsim) values (1, '2026-06-01', 1.25, 0);
update or insert into dme (dmeemp, dmecod, dmemac, funnom, functa, centro, funadm, funcat, funcon)
values (1, 1, '2026-06-01', 'JOAO TESTE', '1', 'ADMINISTRACAO', '2024-03-01', 1, 0) matching (dmeemp, dmecod, dmemac);
update or insert into dme (dmeemp, dmecod, dmemac, funnom, functa, centro, funadm, funcat, funcon)
values (1, 2, '2026-06-01', 'MARIA SILVA', '1', 'ADMINISTRACAO', '2025-02-10', 7, 0) matching (dmeemp, dmecod, dmemac);
delete from cal where calemp=1 and calmac='2026-06-01';
insert into cal (calemp, calcod, calmac, calesp, calpro, calval, calccc, funcon, calcat, calnom) values (1, 1, '2026-06-01', 1, 1, 14741.38, '1', 0, 1, 'SALARIO');
insert into cal (calemp, calcod, calmac, calesp, calpro, calval, calccc, funcon, calcat, calnom) values (1, 1, '2026-06-01', 1, 9, 600, '1', 0, 1, 'FERIAS');
insert into cal (calemp, calcod, calmac, calesp, calpro, calval, calccc, funcon, calcat, calnom) values (1, 1, '2026-06-01', 1, 23, 400, '1', 0, 1, 'DIFERENCA DE FERIAS');
insert into cal (calemp, calcod, calmac, calesp, calpro, calval, calccc, funcon, calcat, calnom) values (1, 1, '2026-06-01', 1, 37, 300, '1', 0, 1, '1/3 DE FERIAS');
insert into cal (calemp, calcod, calmac, calesp, calpro, calval, calccc, funcon, calcat, calnom) values (1, 1, '2026-06-01', 1, 39, 200, '1', 0, 1, 'DIFERENCA 1/3 DE FERIAS');
insert into cal (calemp, calcod, calmac, calesp, calpro, calval, calccc, funcon, calcat, calnom) values (1, 1, '2026-06-01', 1, 5001, 5120.69, '1', 0, 1, 'INSS');
insert into cal (calemp, calcod, calmac, calesp, calpro, calval, calccc, funcon, calcat, calnom) values (1, 1, '2026-06-01', 1, 9006, 360, '1', 0, 1, 'FGTS');
insert into cal (calemp, calcod, calmac, calesp, calpro, calval, calccc, funcon, calcat, calnom) values (1, 1, '2026-06-01', 1, 9011, 16241.38, '1', 0, 1, 'BASE INSS');
insert into cal (calemp, calcod, calmac, calesp, calpro, calval, calccc, funcon, calcat, calnom) values (1, 1, '2026-06-01', 1, 9014, 4500, '1', 0, 1, 'BASE FGTS');
insert into cal (calemp, calcod, calmac, calesp, calpro, calval, calccc, funcon, calcat, calnom) values (1, 1, '2026-06-01', 1, 9996, 300, '1', 0, 1, 'BASE FGTS FERIAS RESCISAO');
insert into cal (calemp, calcod, calmac, calesp, calpro, calval, calccc, funcon, calcat, calnom) values (1, 2, '2026-06-01', 1, 1, 500, '1', 0, 7, 'SALARIO');
insert into cal (calemp, calcod, calmac, calesp, calpro, calval, calccc, funcon, calcat, calnom) values (1, 2, '2026-06-01', 1, 9, 500, '1', 0, 7, 'FERIAS');
insert into cal (calemp, calcod, calmac, calesp, calpro, calval, calccc, funcon, calcat, calnom) values (1, 2, '2026-06-01', 1, 9006, 30, '1', 0, 7, 'FGTS');
insert into cal (calemp, calcod, calmac, calesp, calpro, calval, calccc, funcon, calcat, calnom) values (1, 2, '2026-06-01', 1, 9011, 1000, '1', 0, 7, 'BASE INSS');
insert into cal (calemp, calcod, calmac, calesp, calpro, calval, calccc, funcon, calcat, calnom) values (1, 2, '2026-06-01', 1, 9014, 1500, '1', 0, 7, 'BASE FGTS');
update or insert into cnf (cnfemp, cnfmac, cnfcgc, pcccod, tomtip, cnfvco) values (1, '2026-06-01', '', 0, 0, 9500)
matching (cnfemp, cnfmac, cnfcgc, pcccod, tomtip);
commit;
