-- CAGED and unemployment insurance of 05/2019 (after walk-demo-data.sql): in ACME MATRIZ, ANA admitted on
-- the 6th in her first job with PIS, BRUNO without PIS at the end of his contract on the 20th (he may have
-- the unemployment insurance) and CARLOS transferred out on the 10th.
set term ^;
insert into fun (funemp, funcod, empreg, funnom, funtfu, funadm, funsal, funpag, funcat, funmat, funcpf, funest, funufc, funpis) values (1, 11, 1, 'ANA ADMITIDA', 0, '2019-05-06', 1800.00, 0, 1, '0011', '52998224725', 26, 26, '10000000011')^
insert into fun (funemp, funcod, empreg, funnom, funtfu, funadm, funsal, funpag, funcat, funmat, funcpf, funest, funufc, funpis, resafa, rescau) values (1, 12, 1, 'BRUNO SEM PIS', 0, '2018-11-05', 1600.00, 0, 1, '0012', '11144477735', 26, 26, '', '2019-05-20', 6)^
insert into fun (funemp, funcod, empreg, funnom, funtfu, funadm, funsal, funpag, funcat, funmat, funcpf, funest, funufc, funpis, funftr, fundtr) values (1, 13, 1, 'CARLOS TRANSFERIDO', 0, '2012-02-01', 2200.00, 0, 1, '0013', '39053344705', 26, 26, '10000000013', 1, '2019-05-10')^
set term ;^
commit;
