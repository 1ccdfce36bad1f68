-- The SEFIP conference by the calculations of 12/2026, loaded after walk-demo-data.sql: JOAO and MARIA with
-- the INSS and FGTS of the conference's example (5001 220,00, 5004 80,00, 9006 240,00, 9008 16,00), PEDRO in
-- termination by mutual fault (cause 10) with his GRRF base, a service taker (kind 1, RAT 3 %) with one
-- worker, the establishment's RAT 2 % and a FAP of 1,2500 for the month, and a month of 12/2009.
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
