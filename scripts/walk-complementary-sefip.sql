-- Rows for walking the SEFIP of complementary terminations (MAGNÉTICOS > "GUIA GFIP  (RESC. COMPLEMENTAR
-- C.C.T)") on the demonstration database, after scripts/walk-demo-data.sql and with the program closed:
--   isql-fb -u SYSDBA -p SENHA build/remvo7400demo.fdb -i scripts/walk-complementary-sefip.sql
-- It closes the open months and opens 01/2024, so that the program, started with its clock in that month
-- (faketime "2024-01-15 10:00:00" build/remvara), takes 01/2024 as its competence. Two workers of ACME
-- MATRIZ are in complementary termination in 01/2024 with their kind-7 bases (one without PIS, one base
-- row negative), and the single responsible is a company typed with its punctuation. OBRA CEI, an establishment
-- registered by its CEI (SELECIONAR ESTABELECIMENTO), shows the workbench's GPS code for a CEI. Made-up figures.
set term ^ ;
update mes set messit = 1 where messit = 0^
update or insert into mes (mesmac, messit) values ('2024-01-01', 0) matching (mesmac)^
update usuarios set empcod = 1, empregador = 1 where usu_login = 'SUPERVISOR'^
update emp set empcfp = '515', empddd = '21', empfon = '25551234', empnuf = 'SP', empend = 'RUA DIREITA', empnum = '10',
  empbai = 'CENTRO', empcep = '01002000', empcnf = '4711302', emppat = 2 where empcod = 1^
update or insert into emp (empreg, empcod, empnom, empcgc, emptip, empcid, empest, empcfp)
  values (1, 2, 'OBRA CEI', '123456789012', 1, 'SAO PAULO', 'SP', '515') matching (empcod)^
insert into fun (funemp, funcod, empreg, funnom, funtfu, funadm, funsal, funpag, funcat, funmat, funcpf, funpis, functp,
  funser, funcbo, funnct, resafa, rescau, funcon, funest, funufc)
  values (1, 10, 1, 'MARIA DA SILVA', 0, '2015-03-02', 2500.00, 0, 1, '0010', '52998224725', '12071234567', '12345',
  '123', '411005', '1990-05-10', '2023-12-10', 3, 95, 26, 26)^
insert into fun (funemp, funcod, empreg, funnom, funtfu, funadm, funsal, funpag, funcat, funmat, funcpf, funpis, funcbo,
  funnct, resafa, rescau, funcon, funest, funufc)
  values (1, 11, 1, 'JOSE SEM PIS', 0, '2016-04-01', 2000.00, 0, 1, '0011', '11144477735', '', '411005', '1985-01-20',
  '2023-12-15', 3, 95, 26, 26)^
insert into dme (dmeemp, dmecod, dmemac, funnom, funcat, funadm, funcbo, functp, funser, funnct, rescau, resfpd, funtfu,
  funafp, funrpp, resrcc, funcon)
  values (1, 10, '2024-01-01', 'MARIA DA SILVA', 1, '2015-03-02', '411005', '12345', '123', '1990-05-10', 3, 0, 0, 1, 0,
  1, 95)^
insert into dme (dmeemp, dmecod, dmemac, funnom, funcat, funadm, funcbo, funnct, rescau, resfpd, funtfu, funafp, funrpp,
  resrcc, funcon)
  values (1, 11, '2024-01-01', 'JOSE SEM PIS', 1, '2016-04-01', '411005', '1985-01-20', 3, 0, 0, 1, 0, 1, 95)^
insert into basefgts (funemp, funcod, funmac, funesp, binss, bfgts, vinss) values (1, 10, '2024-01-01', 7, 2500, 2500, 230.45)^
insert into basefgts (funemp, funcod, funmac, funesp, binss, bfgts, vinss) values (1, 11, '2024-01-01', 7, 2000, 2000, 160)^
insert into basefgts (funemp, funcod, funmac, funesp, binss, bfgts, vinss) values (1, 11, '2024-01-01', 7, -10, -20, 0)^
update or insert into rsp (codigo, empras, empctc, emptip, emprcp, empere, empnre, empbre, empcmr, empcre, empufr, empcer,
  empdra, empfra, empemr, empndr)
  values (0, 'CONTABIL EXEMPLO LTDA', 'JOANA', 0, '11.222.333/0001-81', 'RUA DAS FLORES', 120, 'CENTRO', '3550308',
  'SAO PAULO', 'SP', '01002000', '11', '25551234', 'contato@exemplo.com.br', '1970-03-15') matching (codigo)^
set term ; ^
commit;
