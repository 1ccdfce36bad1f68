-- Rows for walking the payments event (S-1210) of 05/2026 with every payment of the month, loaded after
-- walk-demo-data.sql and walk-esocial-periodic.sql with the program closed:
--   isql-fb -u SYSDBA -p SENHA build/remvo7400demo.fdb -i scripts/walk-esocial-payments.sql
-- and the program opened in that month (faketime "2026-05-29 10:00:00" build/remvara). ANA PERIODICA is
-- also paid the first instalment of her 13th salary on 20/05/2026 by the calendar: half her salary,
-- 2,000.00 / 2 = 1,000.00, nothing deducted. JOAO RESCISAO (category 101, salary 2,400.00) is dismissed
-- on 15/05/2026, his termination under way (funcon 83) paid on 22/05/2026: balance of salary of 15 days,
-- 2,400.00 / 30 x 15 = 1,200.00, INSS at 7.5 %, 90.00, net 1,110.00, recorded paid as item 5014; the
-- month's payroll copies the termination's items, as the monthly calculation does.
insert into cal (calemp, calcod, calmac, calesp, calpro, calval, empreg) values (1, 5, '2026-05-01', 5, 1, 1000.00, 1);
insert into cal (calemp, calcod, calmac, calesp, calpro, calval, empreg) values (1, 5, '2026-05-01', 5, 9005, 1000.00, 1);
update or insert into calend (empreg, meseano, calculo, datapag) values (1, '2026-05-01', 2, '2026-05-20') matching (empreg, meseano, calculo);
insert into fun (funemp, funcod, empreg, funnom, funtfu, funadm, funsal, funpag, funcat, funmat, funcpf, funpis, funest, funufc, cateso, lotacao,
                 funcon, resafa, respag)
  values (1, 6, 1, 'JOAO RESCISAO', 0, '2025-02-03', 2400.00, 0, 1, '0006', '39053344705', '12056789020', 26, 26, '101', '01',
          83, '2026-05-15', '2026-05-22');
insert into cal (calemp, calcod, calmac, calesp, calpro, calval, empreg) values (1, 6, '2026-05-01', 4, 1, 1200.00, 1);
insert into cal (calemp, calcod, calmac, calesp, calpro, calval, empreg) values (1, 6, '2026-05-01', 4, 5001, 90.00, 1);
insert into cal (calemp, calcod, calmac, calesp, calpro, calval, empreg) values (1, 6, '2026-05-01', 4, 9003, 1200.00, 1);
insert into cal (calemp, calcod, calmac, calesp, calpro, calval, empreg) values (1, 6, '2026-05-01', 4, 9004, 90.00, 1);
insert into cal (calemp, calcod, calmac, calesp, calpro, calval, empreg) values (1, 6, '2026-05-01', 4, 9005, 1110.00, 1);
insert into cal (calemp, calcod, calmac, calesp, calpro, calval, empreg) values (1, 6, '2026-05-01', 4, 5014, 1110.00, 1);
insert into cal (calemp, calcod, calmac, calesp, calpro, calval, empreg)
  select calemp, calcod, calmac, 1, calpro, calval, empreg from cal where calemp = 1 and calcod = 6 and calesp = 4;
commit;
