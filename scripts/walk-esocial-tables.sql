-- Rows for walking the employer's and the table events of the initial list (S-1000, S-1005, S-1010), loaded
-- after walk-demo-data.sql with the program closed:
--   isql-fb -u SYSDBA -p SENHA build/remvo7400demo.fdb -i scripts/walk-esocial-tables.sql
-- ACME gets its tax classification, legal nature and contact, its head office the activity (CNAE) and the
-- RAT 2 % with the FAP 1,2500; the salary and the INSS
-- get their eSocial natures and incidences (the other items of the catalogue have none, and their
-- rows say so when the list sends them).
update usuarios set empcod = 1, empregador = 1 where usu_login = 'SUPERVISOR';
update or insert into dadosesocial (empreg, estab, iniciais, naoperiodicos, periodicos) values (1, 0, 1, 1, 1) matching (empreg, estab);
update empreg set empcgc = '11222333000181', classtrib = '99', natjurid = '206-2', nmctt = 'ANA RESPONSAVEL',
  cpfctt = '11144477735', dddfone = '11', fonefixo = '33334444', email = 'rh@acme.com.br' where codigo = 1;
update emp set empcnf = '2511000', emppat = 2, empfap = 1.25 where empreg = 1 and empcod = 1;
update pro set codeso = 1000, tprubr = 0, codinccp = 11, codincirrf = 11, codincfgts = 11, codincsind = 11 where empreg = 1 and procod = 1;
update pro set codeso = 9201, tprubr = 1, codinccp = 31, codincirrf = 41, codincfgts = 0, codincsind = 0 where empreg = 1 and procod = 5001;
commit;
