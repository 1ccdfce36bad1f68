-- Rows for walking the PPP (CONTROLE > "PERFIL PROFISSIOGRAFICO PREVIDENCIÁRIO (PPP)") on the demonstration
-- database, after scripts/walk-demo-data.sql and with the program closed:
--   isql-fb -u SYSDBA -p SENHA build/remvo7400demo.fdb -i scripts/walk-ppp.sql
-- It closes the open months and opens 01/2026. Started with its clock in that month (faketime "2026-01-15
-- 10:00:00" build/remvara), F8 schedules no periodic exam for MARIA SILVA (admitted 10/02/2025, AUDIOMETRIA
-- every 12 months in her position); started again in February (faketime "2026-02-15 10:00:00", the start-up
-- moves the open month to 02/2026), F8 schedules hers on 10/02/2026, once however often it runs. A three-level
-- cost-centre plan, the positions SOLDADOR and MONTADOR with their risk factors, ANA SOLDADORA's five months
-- for the automatic filling (three periods, the last one open), a clinic, a doctor, a dismissed worker (F2)
-- and one outside the payroll, and the few rows of the risk-factor table (eSocial table 23) that the factors
-- of the positions need. Made-up figures.
update cc0 set cc0niv=3 where cc0cod=1;
insert into pcc (pccemp, pcccod, pcccta, pccnom, pccniv) values (1, 2, '1.01', 'PRODUCAO', 2);
insert into pcc (pccemp, pcccod, pcccta, pccnom, pccniv, tommat, tomcad) values (1, 10, '1.01.001', 'SOLDAGEM', 3, '11222333000262', 0);
insert into pcc (pccemp, pcccod, pcccta, pccnom, pccniv) values (1, 11, '1.01.002', 'MONTAGEM', 3);
insert into car (empreg, carcod, carnom, carcbo, atides) values (1, 2, 'SOLDADOR', '724315', 'SOLDA PECAS METALICAS COM ELETRODO');
insert into car (empreg, carcod, carnom, carcbo, atides) values (1, 3, 'MONTADOR', '725105', 'MONTA CONJUNTOS MECANICOS');
insert into carppp (empreg, carcod, carseq, codfat, rfrtip, descr1, descr2, rfrfat, rfrcep, rfrepi) values (1, 2, 1, '01.01.001', 0, 'FISICO', 'RUIDO', 'RUIDO CONTINUO', '12345', 1);
insert into carppp (empreg, carcod, carseq, codfat, rfrtip, descr1, descr2, rfrfat, rfrcep, rfrepi) values (1, 2, 2, '02.01.001', 1, 'QUIMICO', 'POEIRAS', 'FUMOS METALICOS', '23456', 1);
insert into carppp (empreg, carcod, carseq, codfat, rfrtip, descr1, descr2, rfrfat, rfrcep, rfrepi) values (1, 3, 1, '01.01.001', 0, 'FISICO', 'RUIDO', 'RUIDO CONTINUO', '34567', 1);
insert into exames (sequencia, descricao, periodico, periodo, idade00, admissao) values (1, 'AUDIOMETRIA', 1, 12, 1, 1);
insert into efu (efuemp, efucar, efucod, efudsc) values (1, 1, 1, 'AUDIOMETRIA');
insert into clinicas (codigo, nome) values (1, 'CLINICA SAUDE OCUPACIONAL');
insert into ecl (eclcli, eclcod, eclnom) values (1, 1, 'AUDIOMETRIA');
insert into medicos (crm, nome, uf, ddd1, fone1) values ('12345', 'DR JOSE MEDICO', 26, '11', '55550000');
insert into fun (funemp, funcod, empreg, funnom, funtfu, funadm, funsal, funpag, funcat, funmat, funcpf, funpcc, functa, centro, funcar, funcbo, funcao, funest, funufc) values (1, 4, 1, 'ANA SOLDADORA', 0, '2025-01-01', 2800.00, 0, 1, '0004', '52998224725', 11, '1.01.002', 'MONTAGEM', 3, '725105', 'MONTADOR', 26, 26);
insert into dme (dmeemp, dmecod, dmemac, funnom, funcar, funcbo, funcao, funpcc, functa, centro, funvem, funadm) values (1, 4, '2025-01-01', 'ANA SOLDADORA', 2, '724315', 'SOLDADOR I', 10, '1.01.001', 'SOLDAGEM', 0, '2025-01-01');
insert into dme (dmeemp, dmecod, dmemac, funnom, funcar, funcbo, funcao, funpcc, functa, centro, funvem, funadm) values (1, 4, '2025-02-01', 'ANA SOLDADORA', 2, '724315', 'SOLDADOR I', 10, '1.01.009', 'SOLDAGEM', 0, '2025-01-01');
insert into dme (dmeemp, dmecod, dmemac, funnom, funcar, funcbo, funcao, funpcc, functa, centro, funvem, funadm) values (1, 4, '2025-03-01', 'ANA SOLDADORA', 2, '724315', 'SOLDADOR I', 10, '1.01.001', 'SOLDAGEM', 2, '2025-01-01');
insert into dme (dmeemp, dmecod, dmemac, funnom, funcar, funcbo, funcao, funpcc, functa, centro, funvem, funadm) values (1, 4, '2025-04-01', 'ANA SOLDADORA', 3, '725105', 'MONTADOR', 10, '1.01.001', 'SOLDAGEM', 0, '2025-01-01');
insert into dme (dmeemp, dmecod, dmemac, funnom, funcar, funcbo, funcao, funpcc, functa, centro, funvem, funadm) values (1, 4, '2025-05-01', 'ANA SOLDADORA', 3, '725105', 'MONTADOR', 10, '1.01.001', 'SOLDAGEM', 0, '2025-01-01');
insert into fun (funemp, funcod, empreg, funnom, funtfu, funadm, funsal, funpag, funcat, funmat, funcpf, funcon, funest, funufc) values (1, 5, 1, 'CARLOS DEMITIDO', 0, '2020-01-01', 2000.00, 0, 1, '0005', '39053344705', 99, 26, 26);
insert into fun (funemp, funcod, empreg, funnom, funtfu, funadm, funsal, funpag, funcat, funmat, funcpf, funcon, funafp, funest, funufc) values (1, 6, 1, 'BRUNA AFASTADA', 0, '2021-01-01', 2000.00, 0, 1, '0006', '39053344705', 10, 0, 26, 26);
insert into fra (codigo, conta, matriz, nivel, descricao) values (1, '01', '01', 1, 'FISICO');
insert into fra (codigo, conta, matriz, nivel, descricao) values (2, '01.01', '01.01', 2, 'RUIDO');
insert into fra (codigo, conta, matriz, nivel, descricao) values (3, '01.01.001', '01.01.001', 3, 'RUIDO CONTINUO OU INTERMITENTE');
insert into fra (codigo, conta, matriz, nivel, descricao) values (4, '02', '02', 1, 'QUIMICO');
insert into fra (codigo, conta, matriz, nivel, descricao) values (5, '02.01', '02.01', 2, 'POEIRAS E FUMOS');
insert into fra (codigo, conta, matriz, nivel, descricao) values (6, '02.01.001', '02.01.001', 3, 'FUMOS METALICOS');
update mes set messit = 1 where messit = 0;
update or insert into mes (mesmac, messit) values ('2026-01-01', 0) matching (mesmac);
update usuarios set empcod = 1, empregador = 1 where usu_login = 'SUPERVISOR';
-- JOAO TESTE's PPP typed by hand: a period on the service taker's CEI "123456789012" (kind 1) and two factor
-- lines, the first with a factor of 160 characters and a technique of 40 (a line 118 high), the second with a
-- factor of 230 (148 high). The intensity holds 15 characters, too few for its own rule to win.
insert into lte (empreg, lotemp, lotfun, lotcod, lotcar, opcaoc, lotdin, lottip, lotset, lotcgc, lotpcc, lotcta, lotfnc, lotcbo, lotcan, lotexp, ativo) values (1, 1, 1, gen_id(GEN_PROFISSIOGRAFIA, 1), 2, 0, '2024-03-01', 1, 'SOLDAGEM', '123456789012', 10, '1.01.001', 'SOLDADOR', '724315', 'SOLDADOR', 4, 1);
insert into lte (empreg, lotemp, lotfun, lotcod, lotcar, opcaoc, lotdin, lottip, lotset, lotcgc, lotpcc, lotcta, lotfnc, lotcbo, lotcan, lotexp, codfat, rfrtip, rfrfat, rfrico, rfrtut, rfrepi, rfrcep, ativo) values (1, 1, 1, gen_id(GEN_PROFISSIOGRAFIA, 1), 2, 1, '2024-03-01', 1, 'SOLDAGEM', '123456789012', 10, '1.01.001', 'SOLDADOR', '724315', 'SOLDADOR', 4, '01.01.001', 0, 'RUIDO CONTINUO OU INTERMITENTE ACIMA DO LIMITE DE TOLERANCIA NA CABINE DE SOLDAGEM E NO CORREDOR DAS PRENSAS RUIDO CONTINUO OU INTERMITENTE ACIMA DO LIMITE DE T', '85,30 DB(A) TWA', 'DOSIMETRIA NHO 01 FUNDACENTRO DOSIMETRIA', 1, '12345', 1);
insert into lte (empreg, lotemp, lotfun, lotcod, lotcar, opcaoc, lotdin, lottip, lotset, lotcgc, lotpcc, lotcta, lotfnc, lotcbo, lotcan, lotexp, codfat, rfrtip, rfrfat, rfrico, rfrtut, rfrepi, rfrcep, ativo) values (1, 1, 1, gen_id(GEN_PROFISSIOGRAFIA, 1), 2, 1, '2024-03-01', 1, 'SOLDAGEM', '123456789012', 10, '1.01.001', 'SOLDADOR', '724315', 'SOLDADOR', 4, '02.01.001', 1, 'POEIRAS E FUMOS METALICOS DE SOLDAGEM COM MANGANES E CROMO HEXAVALENTE NA AREA DE SOLDA A ARCO ELETRICO SEM EXAUSTAO LOCAL POEIRAS E FUMOS METALICOS DE SOLDAGEM COM MANGANES E CROMO HEXAVALENTE NA AREA DE SOLDA A ARCO ELETRICO SEM', '85,30 DB(A) TWA', 'DOSIMETRIA NHO 01 FUNDACENTRO DOSIMETRIA', 1, '23456', 1);
-- A worker of condition 95, listed with CARLOS DEMITIDO by F2 of the accident list.
insert into fun (funemp, funcod, empreg, funnom, funtfu, funadm, funsal, funpag, funcat, funmat, funcpf, funcon, funest, funufc) values (1, 7, 1, 'DIEGO CONDICAO 95', 0, '2019-01-01', 2000.00, 0, 1, '0007', '11144477735', 95, 26, 26);
commit;
