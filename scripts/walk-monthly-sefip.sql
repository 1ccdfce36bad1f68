-- Rows for walking the month's SEFIP (MAGNÉTICOS > "&GUIA GFIP") on the demonstration database, after
-- scripts/walk-demo-data.sql and with the program closed:
--   isql-fb -u SYSDBA -p SENHA build/remvo7400demo.fdb -i scripts/walk-monthly-sefip.sql
-- It closes the open months and opens 05/2023, so that the program, started with its clock in that month
-- (faketime "2023-05-15 10:00:00" build/remvara), takes 05/2023 as its competence. ACME MATRIZ (FPAS 515,
-- RAT 3) has its own centre ADMINISTRACAO and the taker CLIENTE TOMADOR (44555666000199, code 150); ANA
-- PROPRIA earns 3.000,00 in her own centre (INSS 300,00, occurrence 5), BRUNO TOMADOR 2.000,00 under the
-- taker, CARLOS SEM PIS 1.000,00 under the taker without a PIS, DIANA COMPLEMENTAR is in complementary
-- termination under the taker, EVA OBRA 1.800,00 in the own work OBRA SUL (CEI 123456789012, code 155).
-- BETA FILIAL (FPAS "15") has no worker; GAMA FORA takes no part in the
-- statutory files. Made-up figures.
set term ^ ;
update mes set messit = 1 where messit = 0^
update or insert into mes (mesmac, messit) values ('2023-05-01', 0) matching (mesmac)^
update usuarios set empcod = 1, empregador = 1 where usu_login = 'SUPERVISOR'^
update emp set empcfp = '515', empcte = '0115', empcpg = '2100', emppat = 3, empsim = 0, empcdf = 1, emppif = 0,
  empddd = '11', empfon = '25551234', empend = 'RUA DIREITA', empnum = '10', empbai = 'CENTRO', empcep = '01002000',
  empcnf = '4711302', empnuf = 'SP', empcgm = '11.222.333/0001-81' where empcod = 1^
update or insert into emp (empreg, empcod, empnom, empcgc, empcgm, emptip, empcid, empest, empcfp, emppcc)
  values (1, 2, 'BETA FILIAL', '11222333000262', '11.222.333/0002-62', 0, 'SAO PAULO', 'SP', '15', 1) matching (empcod)^
update or insert into emp (empreg, empcod, empnom, empcgc, emptip, empcid, empest, empgam)
  values (1, 3, 'GAMA FORA', '11222333000343', 0, 'SAO PAULO', 'SP', 0) matching (empcod)^
update or insert into pcc (pccemp, pcccod, pcccta, pccnom, pccniv, tomtip, tommat, tomcad, tomend, tomnum, tombai,
  tomcep, tomcid, tomest)
  values (1, 20, '2', 'CLIENTE TOMADOR', 1, 1, '44555666000199', 0, 'AVENIDA PAULISTA', '1000', 'BELA VISTA',
  '01310100', 'SAO PAULO', 'SP') matching (pccemp, pcccod)^
update or insert into pcc (pccemp, pcccod, pcccta, pccnom, pccniv, tomtip, tommat, tomcad, tomend, tomnum, tombai,
  tomcep, tomcid, tomest)
  values (1, 30, '3', 'OBRA SUL', 1, 2, '123456789012', 1, 'RUA DO CANTEIRO', '50', 'IPIRANGA', '04201000',
  'SAO PAULO', 'SP') matching (pccemp, pcccod)^
insert into fun (funemp, funcod, empreg, funnom, funtfu, funadm, funsal, funpag, funcat, funmat, funcpf, funpis, functp,
  funser, funcbo, funnct, funvem, funcon, funest, funufc)
  values (1, 20, 1, 'ANA PROPRIA', 0, '2019-02-04', 3000.00, 0, 1, '0020', '52998224725', '12071234567', '12345', '123',
  '411005', '1990-05-10', 5, 0, 26, 26)^
insert into fun (funemp, funcod, empreg, funnom, funtfu, funadm, funsal, funpag, funcat, funmat, funcpf, funpis, funcbo,
  funnct, funcon, funest, funufc)
  values (1, 21, 1, 'BRUNO TOMADOR', 0, '2020-03-02', 2000.00, 0, 1, '0021', '11144477735', '12071234568', '411005',
  '1988-07-01', 0, 26, 26)^
insert into fun (funemp, funcod, empreg, funnom, funtfu, funadm, funsal, funpag, funcat, funmat, funcpf, funpis, funcbo,
  funnct, funcon, funest, funufc)
  values (1, 22, 1, 'CARLOS SEM PIS', 0, '2021-04-05', 1000.00, 0, 1, '0022', '39053344705', '', '411005',
  '1995-01-20', 0, 26, 26)^
insert into fun (funemp, funcod, empreg, funnom, funtfu, funadm, funsal, funpag, funcat, funmat, funcpf, funpis, funcbo,
  funnct, resafa, rescau, funcon, funest, funufc)
  values (1, 23, 1, 'DIANA COMPLEMENTAR', 0, '2018-06-01', 1500.00, 0, 1, '0023', '15350946056', '12071234569',
  '411005', '1992-11-11', '2023-03-31', 2, 95, 26, 26)^
insert into dme (dmeemp, dmecod, dmemac, funnom, funcat, funadm, funcbo, functp, funser, funnct, funtfu, funafp, funrpp,
  resrcc, funcon, funpcc, functa) values (1, 20, '2023-05-01', 'ANA PROPRIA', 1, '2019-02-04', '411005', '12345', '123',
  '1990-05-10', 0, 1, 0, 0, 0, 1, '1')^
insert into dme (dmeemp, dmecod, dmemac, funnom, funcat, funadm, funcbo, funnct, funtfu, funafp, funrpp, resrcc, funcon,
  funpcc, functa) values (1, 21, '2023-05-01', 'BRUNO TOMADOR', 1, '2020-03-02', '411005', '1988-07-01', 0, 1, 0, 0, 0,
  20, '2')^
insert into dme (dmeemp, dmecod, dmemac, funnom, funcat, funadm, funcbo, funnct, funtfu, funafp, funrpp, resrcc, funcon,
  funpcc, functa) values (1, 22, '2023-05-01', 'CARLOS SEM PIS', 1, '2021-04-05', '411005', '1995-01-20', 0, 1, 0, 0, 0,
  20, '2')^
insert into dme (dmeemp, dmecod, dmemac, funnom, funcat, funadm, funcbo, funnct, funtfu, funafp, funrpp, resrcc, funcon,
  funpcc, functa, rescau) values (1, 23, '2023-05-01', 'DIANA COMPLEMENTAR', 1, '2018-06-01', '411005', '1992-11-11', 0,
  1, 0, 0, 95, 20, '2', 2)^
insert into fun (funemp, funcod, empreg, funnom, funtfu, funadm, funsal, funpag, funcat, funmat, funcpf, funpis, funcbo,
  funnct, funcon, funest, funufc)
  values (1, 24, 1, 'EVA OBRA', 0, '2022-08-01', 1800.00, 0, 1, '0024', '71428793860', '12071234570', '411005',
  '1991-09-09', 0, 26, 26)^
insert into dme (dmeemp, dmecod, dmemac, funnom, funcat, funadm, funcbo, funnct, funtfu, funafp, funrpp, resrcc, funcon,
  funpcc, functa) values (1, 24, '2023-05-01', 'EVA OBRA', 1, '2022-08-01', '411005', '1991-09-09', 0, 1, 0, 0, 0,
  30, '3')^
insert into basefgts (funemp, funcod, funmac, funesp, funpcc, tomtip, binss, bfgts, vinss)
  values (1, 24, '2023-05-01', 1, 30, 2, 1800, 1800, 135)^
insert into basefgts (funemp, funcod, funmac, funesp, funpcc, binss, bfgts, vinss, sfamilia)
  values (1, 20, '2023-05-01', 1, 1, 3000, 3000, 300, 59.82)^
insert into basefgts (funemp, funcod, funmac, funesp, funpcc, tomtip, binss, bfgts, vinss)
  values (1, 21, '2023-05-01', 1, 20, 1, 2000, 2000, 165)^
insert into basefgts (funemp, funcod, funmac, funesp, funpcc, tomtip, binss, bfgts, vinss)
  values (1, 22, '2023-05-01', 1, 20, 1, 1000, 1000, 75)^
insert into basefgts (funemp, funcod, funmac, funesp, funpcc, tomtip, binss, bfgts, vinss)
  values (1, 23, '2023-05-01', 7, 20, 1, 500, 500, 37.50)^
insert into cal (calemp, calcod, calmac, calesp, calpro, calval) values (1, 20, '2023-05-01', 1, 9014, 3000)^
set term ; ^
commit;
