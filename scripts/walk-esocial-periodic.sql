-- Rows for walking the sending of the periodic events of 05/2026, loaded after walk-demo-data.sql with the
-- program closed:
--   isql-fb -u SYSDBA -p SENHA build/remvo7400demo.fdb -i scripts/walk-esocial-periodic.sql
-- and the program opened in that month (faketime "2026-05-29 10:00:00" build/remvara). ANA PERIODICA
-- (category 101, registration 0005, lotation 01) has the monthly calculation of 05/2026 as the payroll
-- stores it: salary 2,000.00, INSS 150.00, net 1,850.00; the calendar pays it on 29/05/2026. The
-- employer's certificate and the services list are the walker's own (see the README).
update usuarios set empcod = 1, empregador = 1 where usu_login = 'SUPERVISOR';
update empreg set empcgc = '11222333000181', transmissor = '11222333000181' where codigo = 1;
update or insert into dadosesocial (empreg, estab, iniciais, naoperiodicos, periodicos) values (1, 0, 1, 1, 1) matching (empreg, estab);
delete from mes where mesmac > '2026-05-01';
update or insert into mes (mesmac) values ('2026-05-01') matching (mesmac);
insert into fun (funemp, funcod, empreg, funnom, funtfu, funadm, funsal, funpag, funcat, funmat, funcpf, funpis, funest, funufc, cateso, lotacao)
  values (1, 5, 1, 'ANA PERIODICA', 0, '2025-01-06', 2000.00, 0, 1, '0005', '47185396255', '17033259504', 26, 26, '101', '01');
insert into cal (calemp, calcod, calmac, calesp, calpro, calval, empreg) values (1, 5, '2026-05-01', 1, 1, 2000.00, 1);
insert into cal (calemp, calcod, calmac, calesp, calpro, calval, empreg) values (1, 5, '2026-05-01', 1, 5001, 150.00, 1);
insert into cal (calemp, calcod, calmac, calesp, calpro, calval, empreg) values (1, 5, '2026-05-01', 1, 9003, 2000.00, 1);
insert into cal (calemp, calcod, calmac, calesp, calpro, calval, empreg) values (1, 5, '2026-05-01', 1, 9004, 150.00, 1);
insert into cal (calemp, calcod, calmac, calesp, calpro, calval, empreg) values (1, 5, '2026-05-01', 1, 9005, 1850.00, 1);
update or insert into calend (empreg, meseano, calculo, datapag) values (1, '2026-05-01', 0, '2026-05-29') matching (empreg, meseano, calculo);
commit;
