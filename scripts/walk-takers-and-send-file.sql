-- The SEFIP conference by the send file and the service takers' billing of 12/2026, loaded after
-- walk-demo-data.sql: the taker CLIENTE TOMADOR (2) and the works OBRA NORTE (3, only GRRF workers), the
-- records of the month's preparation for FPAS "000" and the collection codes 115 and 150 (JOAO and MARIA
-- normal workers, PEDRO with a GRRF termination, a termination of another FGTS indicator), the taker's
-- calculated items 1, 1001 and 5001 with a fortnightly advance of 800,00, its invoices of 12/2026 and
-- 11/2026, the month's cnf figures of both takers and of the establishment, and an invoice of 11/2026
-- whose fee description a new month takes; a branch on the same plan (for F7 in the billed items) and a
-- billed item of a taker outside the list (code 9, which deleting for every taker also reaches).
update usuarios set empcod = 1, empregador = 1 where usu_login = 'SUPERVISOR';
update emp set empcfp = null where empcod = 1;
update or insert into pcc (pccemp, pcccod, pcccta, pccnom, pccniv, tomtip, tomcad, tommat)
values (1, 2, '2', 'CLIENTE TOMADOR', 1, 1, 0, '33444555000190') matching (pccemp, pcccod);
update or insert into pcc (pccemp, pcccod, pcccta, pccnom, pccniv, tomtip, tomcad, tommat)
values (1, 3, '3', 'OBRA NORTE', 1, 2, 1, '123456789012') matching (pccemp, pcccod);
update or insert into pro (empreg, procod, pronom, ativo) values (1, 1001, 'ADICIONAL DE FUNCAO', 1) matching (empreg, procod);
update or insert into pro (empreg, procod, pronom, ativo) values (1, 9047, 'CONTRIBUICAO SOCIAL', 1) matching (empreg, procod);
update or insert into emp (empreg, empcod, empnom, empcgc, emptip, empcid, empest, emppcc)
values (1, 2, 'ACME FILIAL', '11222333000262', 0, 'SAO PAULO', 'SP', 1) matching (empcod);
commit;
delete from guiafgts where guiaemp=1 and guiamac='2026-12-01';
delete from r00 where r00emp=1 and r00mac='2026-12-01';
delete from r10 where r10emp=1 and r10mac='2026-12-01';
delete from r20 where r20emp=1 and r20mac='2026-12-01';
delete from r30 where r30emp=1 and r30mac='2026-12-01';
delete from r32 where r32emp=1 and r32mac='2026-12-01';
insert into guiafgts (guiaemp, guiamac, guiaesp, guiafpa, codigo) values (1, '2026-12-01', 0, '000', 115);
insert into guiafgts (guiaemp, guiamac, guiaesp, guiafpa, codigo) values (1, '2026-12-01', 0, '000', 150);
insert into r00 (r00emp, r00mac, r00esp, r00fpa) values (1, '2026-12-01', 0, '000');
insert into r10 (r10emp, r10mac, r10esp, r10fpa, r10218, r10219, r10222, r10226)
values (1, '2026-12-01', 0, '000', '1', '515', '0115', '2100');
insert into r20 (r20emp, r20mac, r20esp, r20fpa, r20cgc, r20rec, r20pcc, r20003, r20004, r20018, r20019, r20054)
values (1, '2026-12-01', 0, '000', '33444555000190', 150, 2, '1', '33444555000190', '1', '33444555000190', 'CLIENTE TOMADOR');
insert into r20 (r20emp, r20mac, r20esp, r20fpa, r20cgc, r20rec, r20pcc, r20003, r20004, r20018, r20019, r20054)
values (1, '2026-12-01', 0, '000', '123456789012', 150, 3, '2', '123456789012', '2', '123456789012', 'OBRA NORTE');
insert into r30 (r30emp, r30mac, r30esp, r30fpa, r30cgc, r30rec, r30cod, r30033, r30044, r30052, r30054, r30163, r30168, r30183, r30232)
values (1, '2026-12-01', 0, '000', '33444555000190', 150, 1, '12345678901', '01032024', '01', 'JOAO TESTE', '04110', 3000, 0, 250);
insert into r30 (r30emp, r30mac, r30esp, r30fpa, r30cgc, r30rec, r30cod, r30033, r30044, r30052, r30054, r30163, r30168, r30183, r30232)
values (1, '2026-12-01', 0, '000', '33444555000190', 150, 2, '10987654321', '10022025', '01', 'MARIA SILVA', '04110', 2500, 0, 0);
insert into r30 (r30emp, r30mac, r30esp, r30fpa, r30cgc, r30rec, r30cod, r30033, r30044, r30052, r30054, r30163, r30168, r30183, r30232)
values (1, '2026-12-01', 0, '000', '123456789012', 150, 3, '', '20112026', '01', 'PEDRO NOVATO', '04110', 1800, 0, 0);
insert into r32 (r32emp, r32mac, r32esp, r32fpa, r32cgc, r32rec, r32cod, r32033, r32044, r32052, r32054, r32124, r32126, r32134)
values (1, '2026-12-01', 0, '000', '123456789012', 150, 3, '', '20112026', '01', 'PEDRO NOVATO', 'I2', '15122026', 'S');
-- MARIA's termination sends her FGTS elsewhere ("N"): in neither list.
insert into r32 (r32emp, r32mac, r32esp, r32fpa, r32cgc, r32rec, r32cod, r32033, r32044, r32052, r32054, r32124, r32126, r32134)
values (1, '2026-12-01', 0, '000', '33444555000190', 150, 2, '10987654321', '10022025', '01', 'MARIA SILVA', 'J', '20122026', 'N');
delete from cal where calemp=1 and calmac='2026-12-01';
insert into cal (calemp, calcod, calmac, calesp, calpro, calval, calccc, calpcc, funcon, calnom) values (1, 1, '2026-12-01', 1, 1, 3000, '2', 2, 0, 'SALARIO');
insert into cal (calemp, calcod, calmac, calesp, calpro, calval, calccc, calpcc, funcon, calnom) values (1, 1, '2026-12-01', 1, 1001, 250, '2', 2, 0, 'ADICIONAL DE FUNCAO');
insert into cal (calemp, calcod, calmac, calesp, calpro, calval, calccc, calpcc, funcon, calnom) values (1, 1, '2026-12-01', 1, 5001, 270, '2', 2, 0, 'INSS');
insert into cal (calemp, calcod, calmac, calesp, calpro, calval, calccc, calpcc, funcon, calnom) values (1, 1, '2026-12-01', 1, 5004, 80, '2', 2, 0, 'INSS 13-SALARIO');
insert into cal (calemp, calcod, calmac, calesp, calpro, calval, calccc, calpcc, funcon, calnom) values (1, 1, '2026-12-01', 1, 9006, 240, '2', 2, 0, 'FGTS');
insert into cal (calemp, calcod, calmac, calesp, calpro, calval, calccc, calpcc, funcon, calnom) values (1, 1, '2026-12-01', 1, 9008, 16, '2', 2, 0, 'FGTS 13');
insert into cal (calemp, calcod, calmac, calesp, calpro, calval, calccc, calpcc, funcon, calnom) values (1, 1, '2026-12-01', 2, 98, 800, '2', 2, 0, 'ADIANTAMENTO QUINZENAL');
insert into cal (calemp, calcod, calmac, calesp, calpro, calval, calccc, calpcc, funcon, calnom) values (1, 3, '2026-12-01', 1, 5001, 150, '3', 3, 83, 'INSS');
delete from nft where nftemp=1 and nftpcc in (2, 3);
insert into nft (nftemp, nftmac, nftpcc, nftnum, nftval, nftpct, nftvre, nftdia, tomtip) values (1, '2026-12-01', 2, '1001', 5000, 11, 550, '2026-12-10', 1);
insert into nft (nftemp, nftmac, nftpcc, nftnum, nftval, nftpct, nftvre, nftdia, tomtip) values (1, '2026-12-01', 2, '1002', 1000, 11, 110, '2026-12-20', 1);
insert into nft (nftemp, nftmac, nftpcc, nftnum, nftval, nftpct, nftvre, nftdia, tomtip) values (1, '2026-11-01', 2, '0990', 700, 11, 77, '2026-11-25', 1);
delete from cnf where cnfemp=1 and cnfmac='2026-12-01';
insert into cnf (cnfemp, cnfmac, cnfcgc, pcccod, tomtip, cnfvbn, cnfvrn, cnfvia, cnfvta, cnfvco) values (1, '2026-12-01', '33444555000190', 2, 1, 6000, 660, 30, 10, 50);
-- The establishment's own row (no listed taker): in the synthetic summary only.
insert into cnf (cnfemp, cnfmac, cnfcgc, pcccod, tomtip, cnfvbn, cnfvrn, cnfvia, cnfvta, cnfvco) values (1, '2026-12-01', '11222333000181', 1, 0, 0, 0, 100, 20, 0);
delete from dft where dftemp=1 and dfttom=2;
delete from fto where ftoemp=1;
insert into fto (ftoemp, ftotom, ftopro, ftonom) values (1, 9, 1, 'SALARIO MENSAL');
insert into dft (dftemp, dfttom, dftmac, dftesp, dfttxa, dftnom, dftpin) values (1, 2, '2026-11-01', 1, 12.5, 'TAXA DE ADMINISTRACAO', 11);
commit;
