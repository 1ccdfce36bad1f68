-- Rows for walking the benefit cards, the transport cards and the accounts-payable list of 12/2026, loaded
-- after walk-demo-data.sql (the program closed):
--   isql-fb -u SYSDBA -p SENHA build/remvo7400demo.fdb -i scripts/walk-benefits.sql
-- A three-level cost-centre plan (2) for the establishment: 01 GERAL, 01.02 PRODUCAO, 01.02.001 MONTAGEM,
-- 01.03 VENDAS, 01.03.001 LOJA. Workers besides JOAO, MARIA and PEDRO (moved to 01.02.001): a teacher, a
-- public servant in notice (81), a director (kind 1), one in dismissal (82), one in termination (83), one
-- with a vacation from 20/11/2026 to 10/12/2026 and one on a leave from November returning 10/12/2026. The
-- previous competence's Ticket settings, transport vouchers and the month's net pay.
insert into cc0 (cc0cod, cc0nom, cc0mcc, cc0niv) values (2, 'PLANO TRES NIVEIS', '99.99.999', 3);
update emp set emppcc=2 where empcod=1;
insert into pcc (pccemp, pcccod, pcccta, pccnom, pccniv) values (2, 1, '01', 'GERAL', 1);
insert into pcc (pccemp, pcccod, pcccta, pccnom, pccniv) values (2, 2, '01.02', 'PRODUCAO', 2);
insert into pcc (pccemp, pcccod, pcccta, pccnom, pccniv) values (2, 3, '01.02.001', 'MONTAGEM', 3);
insert into pcc (pccemp, pcccod, pcccta, pccnom, pccniv) values (2, 4, '01.03', 'VENDAS', 2);
insert into pcc (pccemp, pcccod, pcccta, pccnom, pccniv) values (2, 5, '01.03.001', 'LOJA', 3);
update fun set functa='01.02.001', funpcc=3, funvat=1, funqvt=2 where funemp=1;
update fun set funsic='1234567890' where funemp=1 and funcod=1;
insert into fun (funemp, funcod, empreg, funnom, funtfu, funcon, funadm, funsal, funmat, funcpf, functa, funpcc, funciv, funsex, funpis, funvat, funqvt) values (1, 4, 1, 'ANA PROFESSORA', 7, 0, '2023-02-01', 3200, '0004', '52998224725', '01.02.001', 3, 7, 1, '12345678919', 1, 2);
insert into fun (funemp, funcod, empreg, funnom, funtfu, funcon, funadm, funsal, funmat, funcpf, functa, funpcc, funciv, funsex) values (1, 5, 1, 'BRUNO SERVIDOR', 8, 81, '2022-05-01', 2800, '0005', '11144477735', '01.02.001', 3, 1, 0);
insert into fun (funemp, funcod, empreg, funnom, funtfu, funcon, funadm, funsal, funmat, functa, funpcc) values (1, 6, 1, 'CARLOS DIRETOR', 1, 0, '2020-01-01', 9000, '0006', '01.02.001', 3);
insert into fun (funemp, funcod, empreg, funnom, funtfu, funcon, funadm, funsal, funmat, functa, funpcc) values (1, 7, 1, 'DANIEL AVISO', 0, 82, '2021-01-01', 2100, '0007', '01.03.001', 5);
insert into fun (funemp, funcod, empreg, funnom, funtfu, funcon, funadm, funsal, funmat, functa, funpcc) values (1, 8, 1, 'EVA RESCISAO', 0, 83, '2021-03-01', 2300, '0008', '01.03.001', 5);
insert into fun (funemp, funcod, empreg, funnom, funtfu, funcon, funadm, funsal, funmat, functa, funpcc, funvat, funqvt) values (1, 9, 1, 'FABIO FERIAS', 0, 0, '2020-06-01', 2600, '0009', '01.03.001', 5, 1, 2);
insert into fun (funemp, funcod, empreg, funnom, funtfu, funcon, funadm, funsal, funmat, functa, funpcc, funnac, frepai, funciv) values (1, 10, 1, 'GISELE AFASTADA', 0, 1, '2019-06-01', 2700, '0010', '01.03.001', 5, 10, 'JOAQUIM AUGUSTO DE ALBUQUERQUE PEREIRA D', 12);
insert into fergozo (feremp, fercod, feripa, ferper, ferigo, ferfgo) values (1, 9, '2025-06-01', 1, '2026-11-20', '2026-12-10');
insert into faf (funemp, funcod, funafa, afaseq, funret, ativo) values (1, 10, '2026-11-16', 1, '2026-12-10', 1);
insert into tkt (tktemp, tktmac, tktmes, tktdge, tktdli, tktctr, empnom, undnom, lograd, endnom, numero, bairro, cidade, estado, endcep, respon, tktvlr) values (1, '2026-11-01', 11, '2026-11-05', '2026-11-10', '123456', 'ACME MATRIZ', 'RH', 7, 'PAULISTA', '1000', 'BELA VISTA', 'SAO PAULO', 'SP', '01310100', 'ROSA', 25.50);
insert into vtr (vtremp, vtrcod, vtrmac, vtretr, vtrlin, vtrnet, vtriti, vtrqtd, vtruni, vtrtot, vtrcta) values (1, 1, '2026-12-01', 1, 1, 'VIACAO SUL', 'CENTRO', 40, 3.85, 0, '01.02.001');
insert into cal (calemp, calcod, calmac, calesp, calpro, calval) values (1, 1, '2026-12-01', 1, 9005, 2751.40);
insert into cal (calemp, calcod, calmac, calesp, calpro, calval) values (1, 2, '2026-12-01', 1, 9005, 0);
insert into cal (calemp, calcod, calmac, calesp, calpro, calval) values (1, 5, '2026-12-01', 1, 9005, 2100);
insert into cal (calemp, calcod, calmac, calesp, calpro, calval) values (1, 7, '2026-12-01', 1, 9005, 1900);
insert into cal (calemp, calcod, calmac, calesp, calpro, calval) values (1, 8, '2026-12-01', 1, 9005, 3100);
insert into cal (calemp, calcod, calmac, calesp, calpro, calval) values (1, 1, '2026-12-01', 2, 9005, 1200);
commit;
