-- HomologNet, GRRF, the qualification, SIRETT and NIS-PIS of 12/2026 (after walk-demo-data.sql): a second
-- level of the plan ("1.001" PRODUCAO, "1.002" ESCRITORIO); under PRODUCAO ANA dismissed without just cause
-- on 05/12 (paid 10/12, with her termination's FGTS items), BRUNO, an apprentice (category 7), dismissed
-- without just cause and CARLA, an apprentice, at the end of her contract (cause 6), and DIEGO who resigned
-- (cause 3); EDU self-employed and, under ESCRITORIO, FABIO a carrier; temporary-work contracts of JOAO,
-- MARIA, PEDRO and ANA begun in December (races 0, 1, 2 and 5); a few texts of the NIS-PIS return codes.
-- JOAO gets a PIS, so that the NIS-PIS list shows the others.
insert into pcc (pccemp, pcccod, pcccta, pccnom, pccniv) values (1, 2, '1.001', 'PRODUCAO', 2);
insert into pcc (pccemp, pcccod, pcccta, pccnom, pccniv) values (1, 3, '1.002', 'ESCRITORIO', 2);
update emp set empcep='01310100' where empcod=1;
update fun set funpis='10000000001', funcor=0 where funemp=1 and funcod=1;
update fun set funcor=1 where funemp=1 and funcod=2;
update fun set funcor=2 where funemp=1 and funcod=3;
set term ^ ;
insert into fun (funemp, funcod, empreg, funnom, funtfu, funadm, funsal, funpag, funcat, funmat, funcpf, funest, funufc, funcor, funpcc, functa, resafa, respag, resmcr, rescau) values (1, 21, 1, 'ANA RESCINDIDA', 0, '2022-03-01', 2400.00, 0, 1, '0021', '39053344705', 26, 26, 5, 2, '1.001.01', '2026-12-05', '2026-12-10', '2026-12-01', 1)^
insert into fun (funemp, funcod, empreg, funnom, funtfu, funadm, funsal, funpag, funcat, funmat, funcpf, funest, funufc, funpcc, functa, resafa, respag, resmcr, rescau) values (1, 22, 1, 'BRUNO APRENDIZ', 0, '2025-01-10', 1200.00, 0, 7, '0022', '', 26, 26, 2, '1.001.02', '2026-12-08', '2026-12-12', '2026-12-01', 1)^
insert into fun (funemp, funcod, empreg, funnom, funtfu, funadm, funsal, funpag, funcat, funmat, funcpf, funest, funufc, funpcc, functa, resafa, respag, resmcr, rescau) values (1, 23, 1, 'CARLA CONTRATO', 0, '2025-06-02', 1200.00, 0, 7, '0023', '', 26, 26, 2, '1.001.03', '2026-12-15', '2026-12-18', '2026-12-01', 6)^
insert into fun (funemp, funcod, empreg, funnom, funtfu, funadm, funsal, funpag, funcat, funmat, funcpf, funest, funufc, funpcc, functa, resafa, respag, resmcr, rescau) values (1, 24, 1, 'DIEGO PEDIU', 0, '2024-08-01', 2000.00, 0, 1, '0024', '', 26, 26, 2, '1.001.04', '2026-12-11', '2026-12-16', '2026-12-01', 3)^
insert into fun (funemp, funcod, empreg, funnom, funtfu, funadm, funsal, funpag, funcat, funmat, funcpf, funest, funufc, funpcc, functa, funpis) values (1, 25, 1, 'EDU AUTONOMO', 4, '2026-12-01', 0, 0, 1, '0025', '52998224725', 26, 26, 2, '1.001.05', '10000000025')^
insert into fun (funemp, funcod, empreg, funnom, funtfu, funadm, funsal, funpag, funcat, funmat, funcpf, funest, funufc, funpcc, functa, funpis) values (1, 26, 1, 'FABIO TRANSPORTADOR', 5, '2026-12-02', 0, 0, 1, '0026', '11144477735', 26, 26, 3, '1.002.01', '10000000026')^
execute procedure sp_dadosdofuncionario (1, 25, '2026-12-01')^
execute procedure sp_dadosdofuncionario (1, 26, '2026-12-01')^
set term ; ^
update dme set functa=(select f.functa from fun f where f.funemp=dme.dmeemp and f.funcod=dme.dmecod), funtfu=(select f.funtfu from fun f where f.funemp=dme.dmeemp and f.funcod=dme.dmecod) where dmeemp=1 and dmemac='2026-12-01';
insert into cal (calemp, calcod, calmac, calesp, calpro, calnom, calval) values (1, 21, '2026-12-01', 1, 1, 'SALARIO', 400.00);
insert into cal (calemp, calcod, calmac, calesp, calpro, calnom, calval) values (1, 21, '2026-12-01', 1, 4032, 'FGTS S/QUITACAO SAL', 240.00);
insert into cal (calemp, calcod, calmac, calesp, calpro, calnom, calval) values (1, 21, '2026-12-01', 1, 4041, 'MULTA FGTS S/QUITACAO', 96.00);
insert into pccend (pccemp, pcccod, pccseq, tomcid, tomest) values (1, 2, 1, 'CAMPINAS', 'SP');
insert into dct (dctemp, dctcod, dctseq, dctini, dcttic, dcthlc, dctpcc, dctedt) values (1, 1, 1, '2026-12-01', 2, 0, 2, 1);
insert into dct (dctemp, dctcod, dctseq, dctini, dcttic, dcthlc, dctpcc, dctedt) values (1, 2, 2, '2026-12-03', 0, 1, 2, 0);
insert into dct (dctemp, dctcod, dctseq, dctini, dcttic, dcthlc, dctpcc, dctedt) values (1, 3, 3, '2026-12-07', 1, 0, 3, 0);
insert into dct (dctemp, dctcod, dctseq, dctini, dcttic, dcthlc, dctpcc, dctedt) values (1, 21, 4, '2026-12-31', 3, 1, 2, 0);
insert into errosnis (codigo, descricao, acao) values ('0123', 'DATA DE NASCIMENTO INVALIDA', 'CORRIGIR A DATA E REENVIAR');
insert into errosnis (codigo, descricao, acao) values ('010300', 'NOME DA MAE', '');
commit;
