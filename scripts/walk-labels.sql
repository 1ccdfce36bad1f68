-- Walk data of the work-card and time-card labels and of the badges, loaded after walk-demo-data.sql:
-- two namesakes ANA SOUZA (registrations 000987 and 000988), a registration with
-- a letter, an hourly worker (12,3456) with variable pay, an admission of 12/2026, six workers in all
-- besides JOAO, MARIA and PEDRO; everyone in account 1 ADMINISTRACAO with the snapshot of 12/2026.
update usuarios set empcod = 1, empregador = 1 where usu_login = 'SUPERVISOR';
commit;
set term ^ ;
insert into fun (funemp, funcod, empreg, funnom, funtfu, funadm, funsal, funpag, funcat, funmat, funcpf, funest, funufc, funcom) values (1, 11, 1, 'ANA SOUZA', 0, '2025-02-10', 2500.00, 0, 1, '000987', '52998224725', 26, 26, 1)^
insert into fun (funemp, funcod, empreg, funnom, funtfu, funadm, funsal, funpag, funcat, funmat, funcpf, funest, funufc) values (1, 12, 1, 'ANA SOUZA', 0, '2025-03-01', 2600.00, 0, 1, '000988', '11144477735', 26, 26)^
insert into fun (funemp, funcod, empreg, funnom, funtfu, funadm, funsal, funpag, funcat, funmat, funcpf, funest, funufc) values (1, 13, 1, 'CARLOS LETRA', 0, '2025-05-05', 1800.00, 0, 1, '00A12', '39053344705', 26, 26)^
insert into fun (funemp, funcod, empreg, funnom, funtfu, funadm, funsal, funpag, funcat, funmat, funcpf, funest, funufc, funcom) values (1, 14, 1, 'DORA HORISTA', 0, '2025-06-02', 12.3456, 1, 1, '000014', '52998224725', 26, 26, 1)^
insert into fun (funemp, funcod, empreg, funnom, funtfu, funadm, funsal, funpag, funcat, funmat, funcpf, funest, funufc) values (1, 15, 1, 'EDU DEZEMBRO', 0, '2026-12-05', 2000.00, 0, 1, '000015', '11144477735', 26, 26)^
insert into fun (funemp, funcod, empreg, funnom, funtfu, funadm, funsal, funpag, funcat, funmat, funcpf, funest, funufc) values (1, 16, 1, 'FABIO SEM MATRICULA', 0, '2024-01-15', 2100.00, 0, 1, '', '39053344705', 26, 26)^
execute procedure sp_dadosdofuncionario (1, 11, '2026-12-01')^
execute procedure sp_dadosdofuncionario (1, 12, '2026-12-01')^
execute procedure sp_dadosdofuncionario (1, 13, '2026-12-01')^
execute procedure sp_dadosdofuncionario (1, 14, '2026-12-01')^
execute procedure sp_dadosdofuncionario (1, 15, '2026-12-01')^
execute procedure sp_dadosdofuncionario (1, 16, '2026-12-01')^
set term ; ^
commit;
update fun set funmac='2026-12-01', funpcc=1, funccc=1, functa='1', centro='ADMINISTRACAO', funtur=1, funcar=1, funcbo='411010', funcao='AUXILIAR ADMINISTRATIVO', funrel=1, funcrt=funcod where funemp=1 and funcod>10;
update dme set funpcc=1, funccc=1, functa='1', centro='ADMINISTRACAO', funtur=1, funcbo='411010', funcao='AUXILIAR ADMINISTRATIVO' where dmeemp=1 and dmecod>10;
update emp set empend='RUA XV DE NOVEMBRO', empnum='100', empbai='CENTRO', empcep='01010000', emprsp='JOSE RESPONSAVEL' where empcod=1;
commit;
-- The text labels: ANA SOUZA (11) on 45 + 45 days of experience with a shift working Saturday morning;
-- the other ANA SOUZA on shift 1, which has no Saturday.
insert into tur (empreg, turcod, turmac, turnom, turman, turalm, turtde, tursda, sabman, sabalm, sabtde, sabsda)
values (1, 7, '2026-12-01', 'COMERCIAL C/ SABADO', '08:00', '12:00', '13:00', '17:00', '08:00', '', '', '12:00');
update fun set funex1=45, funex2=45 where funemp=1 and funcod in (11, 12);
update fun set funtur=7 where funemp=1 and funcod=11;
commit;
