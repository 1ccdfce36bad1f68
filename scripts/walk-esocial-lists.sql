-- Rows for walking the eSocial lists of non-periodic and periodic events (12/2026), loaded after
-- walk-demo-data.sql with the program closed:
--   isql-fb -u SYSDBA -p SENHA build/remvo7400demo.fdb -i scripts/walk-esocial-lists.sql
-- JOAO (category 101) has two records under one CPF, a monthly calculation, the first 13th instalment,
-- a vacation paid on 10/12 and an S-1200 already sent; MARIA (701) only a fortnightly advance and an open
-- leave; PEDRO (301) is of a public regime; CARLOS is dismissed (funcon 95). The calendar pays November's
-- payroll on 04/12 and the first instalment on 18/12.
update usuarios set empcod = 1, empregador = 1 where usu_login = 'SUPERVISOR';
update or insert into dadosesocial (empreg, estab, iniciais, naoperiodicos, periodicos) values (1, 0, 1, 1, 1) matching (empreg, estab);
update fun set cateso='101' where funemp=1 and funcod=1;
update fun set cateso='701', funtfu=4 where funemp=1 and funcod=2;
update fun set cateso='301', funrpp=1 where funemp=1 and funcod=3;
insert into fun (funemp, funcod, empreg, funnom, funtfu, funadm, funsal, funpag, funcat, funmat, funcpf, funest, funufc, cateso, funcon) values (1, 4, 1, 'CARLOS DESLIGADO', 0, '2022-03-01', 2000.00, 0, 1, '0004', '86288366757', 26, 26, '101', 95);
insert into faf (empreg, funemp, funcod, afaseq, funafa, funret) values (1, 1, 1, 1, '2017-10-02', '2018-02-28');
insert into faf (empreg, funemp, funcod, afaseq, funafa, funret) values (1, 1, 2, 1, '2026-12-01', null);
insert into cal (calemp, calcod, calmac, calesp, calpro, calval, empreg) values (1, 1, '2026-12-01', 1, 9005, 2800.00, 1);
insert into cal (calemp, calcod, calmac, calesp, calpro, calval, empreg) values (1, 1, '2026-11-01', 1, 9005, 2700.00, 1);
insert into cal (calemp, calcod, calmac, calesp, calpro, calval, empreg) values (1, 1, '2026-12-01', 5, 9003, 1500.00, 1);
insert into cal (calemp, calcod, calmac, calesp, calpro, calval, empreg) values (1, 1, '2026-12-01', 5, 9005, 1500.00, 1);
insert into cal (calemp, calcod, calmac, calesp, calpro, calval, empreg) values (1, 2, '2026-12-01', 2, 9003, 1000.00, 1);
insert into cal (calemp, calcod, calmac, calesp, calpro, calval, empreg) values (1, 2, '2026-12-01', 2, 9005, 1000.00, 1);
insert into cal (calemp, calcod, calmac, calesp, calpro, calval, empreg) values (1, 3, '2026-12-01', 1, 9005, 1900.00, 1);
update or insert into calend (empreg, meseano, calculo, datapag) values (1, '2026-11-01', 0, '2026-12-04') matching (empreg, meseano, calculo);
update or insert into calend (empreg, meseano, calculo, datapag) values (1, '2026-12-01', 2, '2026-12-18') matching (empreg, meseano, calculo);
insert into fergozo (feremp, fercod, feripa, ferper, cfrpag) values (1, 1, '2025-03-01', 1, '2026-12-10');
insert into emp (empreg, empcod, empnom, empcgc, emptip, empcid, empest) values (1, 2, 'ACME FILIAL', '11222333000262', 0, 'SAO PAULO', 'SP');
insert into fun (funemp, funcod, empreg, funnom, funtfu, funadm, funsal, funpag, funcat, funmat, funcpf, funest, funufc, cateso) values (2, 1, 1, 'JOAO TESTE', 0, '2024-03-01', 1000.00, 0, 1, '0101', '52998224725', 26, 26, '101');
insert into cal (calemp, calcod, calmac, calesp, calpro, calval, empreg) values (2, 1, '2026-12-01', 1, 9005, 500.00, 1);
insert into e1200 (empreg, funcpf, funmac, enviado, protocolo, recibo) values (1, '52998224725', '2026-12-01', 1, '1.2.202612.0000000000000000001', '1.1.0000000000000000001');
commit;
