-- Rows for walking the workers' condition reports (RELATÓRIOS > "CONDIÇÃO SELECIONADA") on the demonstration
-- database, after scripts/walk-demo-data.sql and with the program closed:
--   isql-fb -u SYSDBA -p SENHA build/remvo7400demo.fdb -i scripts/walk-worker-reports.sql
-- LUCAS LICENCA (centre 1 ADMINISTRACAO) was on a leave from 05/10/2026 to 20/11/2026 (condition 1 in the
-- snapshots of 10/2026 and 11/2026) and enjoys his vacation from 01/12/2026 to 20/12/2026 (acquisition
-- 01/01/2025 to 31/12/2025, "EM FERIAS" in the snapshot of 12/2026). "AFASTADOS" 10/2026 to 12/2026 with
-- "MODELO 2" lists him with his leave; "FÉRIAS" 12/2026 to 12/2026 with his periods. Made-up figures.
insert into fun (funemp, funcod, empreg, funnom, funtfu, funadm, funsal, funpag, funcat, funmat, funcpf, funpis, funpcc, functa, centro, funsfe, funest, funufc) values (1, 4, 1, 'LUCAS LICENCA', 0, '2022-01-10', 2400.00, 0, 1, '0004', '39053344705', '10987654321', 1, '1', 'ADMINISTRACAO', 1, 26, 26);
insert into dme (dmeemp, dmecod, dmemac, funnom, funadm, funmat, funcpf, funpis, funpcc, functa, centro, funcon, ncausa, funsfe) values (1, 4, '2026-10-01', 'LUCAS LICENCA', '2022-01-10', '0004', '39053344705', '10987654321', 1, '1', 'ADMINISTRACAO', 1, 'AFASTADO', 0);
insert into dme (dmeemp, dmecod, dmemac, funnom, funadm, funmat, funcpf, funpis, funpcc, functa, centro, funcon, ncausa, funsfe) values (1, 4, '2026-11-01', 'LUCAS LICENCA', '2022-01-10', '0004', '39053344705', '10987654321', 1, '1', 'ADMINISTRACAO', 1, 'AFASTADO', 0);
insert into dme (dmeemp, dmecod, dmemac, funnom, funadm, funmat, funcpf, funpis, funpcc, functa, centro, funcon, ncausa, funsfe) values (1, 4, '2026-12-01', 'LUCAS LICENCA', '2022-01-10', '0004', '39053344705', '10987654321', 1, '1', 'ADMINISTRACAO', 0, 'ATIVO', 1);
insert into faf (empreg, funemp, funcod, afaseq, funmac, funafa, funcau, funret, ativo) values (1, 1, 4, 1, '2026-10-01', '2026-10-05', 5, '2026-11-20', 1);
insert into fergozo (feremp, fercod, feripa, ferper, ferigo, ferfgo, ferfpa) values (1, 4, '2025-01-01', 1, '2026-12-01', '2026-12-20', '2025-12-31');
commit;
