-- More walk rows for the time-card labels and the badges, loaded after walk-demo-data.sql and walk-labels.sql,
-- the program closed:
--   isql-fb -u SYSDBA -p SENHA build/remvo7400demo.fdb -i scripts/walk-labels-extra.sql
-- A second centre, 2 PRODUCAO, after the nine workers of 1 ADMINISTRACAO, so that four labels a row give
-- 4, 4 and 1 and the next centre starts a row of its own: IGOR admitted on 30/11/2026 and KELLY on
-- 31/12/2026, the edges of "ADMITIDOS NO MÊS" in 12/2026 (only KELLY, with EDU of ADMINISTRACAO, is of
-- the month). A branch, ACME FILIAL, without a geometry row in ETQ (F7 keeps the geometry on screen), and
-- the state of ACME MATRIZ, so that the labels' city reads SAO PAULO/SP.
insert into pcc (pccemp, pcccod, pcccta, pccnom, pccniv) values (1, 2, '2', 'PRODUCAO', 1);
set term ^ ;
insert into fun (funemp, funcod, empreg, funnom, funtfu, funadm, funsal, funpag, funcat, funmat, funcpf, funest, funufc) values (1, 17, 1, 'IGOR NOVEMBRO', 0, '2026-11-30', 1900.00, 0, 1, '000017', '52998224725', 26, 26)^
insert into fun (funemp, funcod, empreg, funnom, funtfu, funadm, funsal, funpag, funcat, funmat, funcpf, funest, funufc) values (1, 18, 1, 'KELLY FIM DE MES', 0, '2026-12-31', 1950.00, 0, 1, '000018', '11144477735', 26, 26)^
execute procedure sp_dadosdofuncionario (1, 17, '2026-12-01')^
execute procedure sp_dadosdofuncionario (1, 18, '2026-12-01')^
set term ; ^
commit;
update fun set funmac='2026-12-01', funpcc=2, funccc=2, functa='2', centro='PRODUCAO', funtur=1, funcar=1, funcbo='784205', funcao='ALIMENTADOR DE LINHA', funrel=2, funcrt=funcod where funemp=1 and funcod in (17, 18);
update dme set funpcc=2, funccc=2, functa='2', centro='PRODUCAO', funtur=1, funcbo='784205', funcao='ALIMENTADOR DE LINHA' where dmeemp=1 and dmecod in (17, 18);
insert into emp (empreg, empcod, empnom, empcgc, empcgm, emptip, empcid, empest, empnuf, emppcc)
  values (1, 3, 'ACME FILIAL', '11222333000262', '11.222.333/0002-62', 0, 'CAMPINAS', 'SP', 'SP', 1);
update emp set empnuf='SP' where empcod=1;
commit;
