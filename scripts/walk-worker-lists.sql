-- Rows for walking the worker histories' lists (salary by position, courses, contribution relation,
-- compositions, dependants, benefits, probation, positions by centre, photos) on the demonstration database,
-- after scripts/walk-demo-data.sql and with the program closed:
--   isql-fb -u SYSDBA -p SENHA build/remvo7400demo.fdb -i scripts/walk-worker-lists.sql
-- Made-up figures. The establishment moves to CURITIBA, its state kept as the index 18 (PR).
update emp set empcid='CURITIBA', empest='18', empend='RUA XV DE NOVEMBRO', empnum='100', empbai='CENTRO',
  empcep='80020310', empcgm='11.222.333/0001-81' where empcod=1;
-- A second position; JOAO and MARIA in 11/2026 (AUXILIAR, 3.000,00 and 2.500,00), MARIA a VENDEDOR in 12/2026.
update or insert into car (empreg, carcod, carnom, carcbo) values (1, 2, 'VENDEDOR', '521110') matching (empreg, carcod);
insert into dme (dmeemp, dmecod, dmemac, funnom, funadm, funmat, funcar, funcao, dmesca, funsal, functa, centro, funcon, funtfu, ativo)
  values (1, 1, '2026-11-01', 'JOAO TESTE', '2024-03-01', '0001', 1, 'AUXILIAR ADMINISTRATIVO', 2700, 2700, '1', 'ADMINISTRACAO', 0, 0, 1);
insert into dme (dmeemp, dmecod, dmemac, funnom, funadm, funmat, funcar, funcao, dmesca, funsal, functa, centro, funcon, funtfu, ativo)
  values (1, 2, '2026-11-01', 'MARIA SILVA', '2025-02-10', '0002', 1, 'AUXILIAR ADMINISTRATIVO', 2500, 2500, '1', 'ADMINISTRACAO', 0, 0, 1);
update dme set funcar=2, funcao='VENDEDOR' where dmeemp=1 and dmecod=2 and dmemac='2026-12-01';
-- A course JOAO completed.
insert into crs (crsemp, crscod, crsdsc) values (1, 10, 'PRIMEIROS SOCORROS');
insert into fcu (fcuemp, fcucod, fcumac, fcuseq, fcucrs, fcudco, fcucho) values (1, 1, '2026-05-01', 1, 10, '2026-05-10', 40);
-- JOAO's monthly payroll: the base 9011 in 10 and 11/2026, the INSS 5001 only in 11/2026; items 1 in both.
insert into cal (calemp, calcod, calmac, calesp, calpro, calval) values (1, 1, '2026-10-01', 1, 9011, 2700);
insert into cal (calemp, calcod, calmac, calesp, calpro, calval) values (1, 1, '2026-11-01', 1, 9011, 2700);
insert into cal (calemp, calcod, calmac, calesp, calpro, calval) values (1, 1, '2026-11-01', 1, 5001, 243.00);
insert into cal (calemp, calcod, calmac, calesp, calpro, calval) values (1, 1, '2026-10-01', 1, 1, 2700);
insert into cal (calemp, calcod, calmac, calesp, calpro, calval) values (1, 1, '2026-11-01', 1, 1, 2700);
-- JOAO's son, born 20/12/2010 (15 on 01/12/2026), and MARIA's alimony: beneficiaries in slots 1 and 3.
insert into fde (fdeemp, fdecod, fdenum, fdenom, fdenct, fdepar, fdeins, fdeirf, fdecpf, ativo) values (1, 1, 1, 'LUCAS TESTE', '2010-12-20', 1, 1, 1, '', 1);
insert into fpa (fpaemp, fpacod, funndp1, funpen1, funbpe1, funape1, funsit1, funndp3, funpen3, funbpe3, funape3, funsit3)
  values (1, 2, 'ANA SILVA', 30, 1, 0, 1, 'RUI SILVA', 10, 3, 1, 0);
-- A cost allowance for JOAO, a health plan for MARIA and 999,00 stored for PEDRO, who has no benefit.
update fun set funadc=350.00, nbanco='BANCO DO BRASIL', funcag='1234', nagenc='CENTRO', funcco='99887-6' where funemp=1 and funcod=1;
update fun set funame=1, funvam=180.00 where funemp=1 and funcod=2;
update fun set funame=0, funvam=999.00 where funemp=1 and funcod=3;
-- Probation: ANA 45 + 45 days and BRUNO 90 (funex1 0) + 30 days, both admitted on 02/02/2026.
insert into fun (funemp, funcod, empreg, funnom, funtfu, funadm, funsal, funpag, funcat, funmat, funcpf, funex1, funex2, funpcc, funccc, functa, centro, funest, funufc, ncausa)
  values (1, 5, 1, 'ANA EXPERIENCIA', 0, '2026-02-02', 1800.00, 0, 1, '0005', '', 45, 45, 1, 1, '1', 'ADMINISTRACAO', 26, 26, 'ATIVO');
insert into fun (funemp, funcod, empreg, funnom, funtfu, funadm, funsal, funpag, funcat, funmat, funcpf, funex1, funex2, funpcc, funccc, functa, centro, funest, funufc, ncausa)
  values (1, 6, 1, 'BRUNO EXPERIENCIA', 0, '2026-02-02', 1800.00, 0, 1, '0006', '', 0, 30, 1, 1, '1', 'ADMINISTRACAO', 26, 26, 'ATIVO');
-- Photos: JOAO's in fot; CARLOS in dismissal in 12/2026 with the cause code 12 and the empty last day.
insert into fot (fotemp, fotcod, imagem) values (1, 1, x'ffd8ffe000104a46494600010100000100010000ffdb0043000a07070807060a0808080b0a0a0b0e18100e0d0d0e1d15161118231f2524221f2221262b372f26293429212230413134393b3e3e3e252e4449433c48373d3e3bffdb0043010a0b0b0e0d0e1c10101c3b2822283b3b3b3b3b3b3b3b3b3b3b3b3b3b3b3b3b3b3b3b3b3b3b3b3b3b3b3b3b3b3b3b3b3b3b3b3b3b3b3b3b3b3b3b3b3b3b3b3b3bffc00011080050003c03012200021101031101ffc400160001010100000000000000000000000000000407ffc400161001010100000000000000000000000000001361ffc40017010101010100000000000000000000000000030406ffc400161101010100000000000000000000000000001112ffda000c03010002110311003f00caa2457c708e3b0d32d41122be38470d150448af8e11c34541122be38470d156c48af8914749541122be244d150448af89134541122be244d1574708e2e8e11c4749d431c238ba38470d150c708e2e8e11c345431c238ba38470d157448ae8e11c4749543122ba38470d150c48ae8e11c34543122ba38470d157448ae8e11c4749d43122ba38470d150c48ae8e11c34543122ba38470d15fffd9');
insert into fun (funemp, funcod, empreg, funnom, funtfu, funadm, funsal, funpag, funcat, funmat, funcpf, funpcc, funccc, functa, centro, funest, funufc, funcon)
  values (1, 7, 1, 'CARLOS DESLIGANDO', 0, '2023-06-01', 2200.00, 0, 1, '0007', '', 1, 1, '1', 'ADMINISTRACAO', 26, 26, 83);
insert into dme (dmeemp, dmecod, dmemac, funnom, funadm, funmat, funcar, funcao, dmesca, funsal, functa, centro, funcon, funtfu, ativo, resafa, funtes, rescau, resavp)
  values (1, 7, '2026-12-01', 'CARLOS DESLIGANDO', '2023-06-01', '0007', 1, 'AUXILIAR ADMINISTRATIVO', 2200, 2200, '1', 'ADMINISTRACAO', 83, 0, 1, '1899-12-30', '2026-12-05', 12, '2026-12-05');
commit;
