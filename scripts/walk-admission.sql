-- Rows for walking the admission and dismissal documents by hand, loaded after walk-demo-data.sql (the
-- program closed): isql-fb -ch UTF8 -u SYSDBA -p SENHA build/remvo7400demo.fdb -i scripts/walk-admission.sql
-- Each worker's month of admission carries his salary and position then; the current ones stay on fun.
insert into dme (dmeemp, dmecod, dmemac, dmesca, funpag, funcao, centro, funpcc, funtur, funciv)
  values (1, 1, '2024-03-01', 2500.00, 0, 'AUXILIAR DE ESCRITORIO', 'ADMINISTRACAO', 1, 1, 1);
insert into dme (dmeemp, dmecod, dmemac, dmesca, funpag, funcao, centro, funpcc, funtur, funciv)
  values (1, 2, '2025-02-01', 2500.00, 0, 'AUXILIAR ADMINISTRATIVO', 'ADMINISTRACAO', 1, 1, 0);
update fun set funcao='GERENTE ADMINISTRATIVO', functp='123456', funser='12' where funemp=1 and funcod=1;
-- A worker admitted on 10/06/2020 for the days of notice (36 on 09/06/2023, 39 on 10/06/2023).
insert into fun (funemp, funcod, empreg, funnom, funtfu, funadm, funsal, funpag, funcat, funmat, funcpf, funest,
                 funufc, functa, funpcc, centro, funcao, ativo)
  values (1, 4, 1, 'ANTONIO ANTIGO', 0, '2020-06-10', 2800.00, 0, 1, '0004', '', 26, 26, '1', 1, 'ADMINISTRACAO',
          'OPERADOR', 1);
insert into dme (dmeemp, dmecod, dmemac, dmesca, funpag, funcao, centro, funpcc, funtur)
  values (1, 4, '2020-06-01', 1800.00, 0, 'AJUDANTE', 'ADMINISTRACAO', 1, 1);
-- A teacher paid by the hour, registration 4567, with activity hours and no PIS.
insert into fun (funemp, funcod, empreg, funnom, funtfu, funadm, funsal, funpag, funcat, funmat, funcpf, funest,
                 funufc, functa, funpcc, centro, funcao, funhat, ativo)
  values (1, 5, 1, 'PROFESSORA HORISTA', 7, '2026-08-03', 45.1234, 1, 1, '4567', '', 26, 26, '1', 1,
          'ADMINISTRACAO', 'PROFESSORA', 1, 1);
insert into dme (dmeemp, dmecod, dmemac, dmesca, funpag, funcao, centro, funpcc, funtur)
  values (1, 5, '2026-08-01', 45.1234, 1, 'PROFESSORA', 'ADMINISTRACAO', 1, 1);
-- A name with braces and accents.
insert into fun (funemp, funcod, empreg, funnom, funtfu, funadm, funsal, funpag, funcat, funmat, funcpf, funest,
                 funufc, functa, funpcc, centro, funcao, ativo)
  values (1, 6, 1, 'JOÃO {D''ÁVILA}', 0, '2026-12-01', 2100.00, 0, 1, '0006', '', 26, 26, '1', 1, 'ADMINISTRACAO',
          'ASSISTENTE', 1);
insert into dme (dmeemp, dmecod, dmemac, dmesca, funpag, funcao, centro, funpcc, funtur)
  values (1, 6, '2026-12-01', 2100.00, 0, 'ASSISTENTE', 'ADMINISTRACAO', 1, 1);
-- MARIA's dependants: a child born on 01/12/2012 (under 14 in 12/2026), one born on 30/11/2012 (not), and a
-- dependant of kinship 9 declared for income tax.
insert into fde (fdeemp, fdecod, fdenum, fdenom, fdenct, fdepar, fdeirf, ativo) values (1, 2, 1, 'ANA SILVA', '2012-12-01', 1, 1, 1);
insert into fde (fdeemp, fdecod, fdenum, fdenom, fdenct, fdepar, fdeirf, ativo) values (1, 2, 2, 'BIA SILVA', '2012-11-30', 1, 1, 1);
insert into fde (fdeemp, fdecod, fdenum, fdenom, fdenct, fdepar, fdeirf, ativo) values (1, 2, 3, 'TIA SILVA', '1960-04-04', 9, 1, 1);
-- JOAO's vouchers of 12/2026: lines 7 and 123.
insert into vtr (vtremp, vtrcod, vtrmac, vtretr, vtrlin, vtrnet, vtriti, vtrqtd, vtruni, vtrtot)
  values (1, 1, '2026-12-01', 1, 7, 'CASA-EMPRESA', 'VIACAO CENTRAL', 22, 5.00, 110.00);
insert into vtr (vtremp, vtrcod, vtrmac, vtretr, vtrlin, vtrnet, vtriti, vtrqtd, vtruni, vtrtot)
  values (1, 1, '2026-12-01', 1, 123, 'EMPRESA-CASA', 'VIACAO NORTE', 22, 5.00, 110.00);
-- The teacher's union dues of 12/2026 under item 5036, which the employer's items do not hold.
delete from pro where empreg=1 and procod=5036;
insert into cal (calemp, calcod, calmac, calesp, calpro, calval) values (1, 5, '2026-12-01', 1, 5036, 35.00);
-- The centre's service taker.
update pcc set tomend='AV. PAULISTA, 1000', tomcid='SAO PAULO', tomest='SP', tommat='11222333000181' where pccemp=1 and pcccod=1;
commit;
