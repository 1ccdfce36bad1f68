-- Rows for walking the program by hand on a new demonstration database (not loaded by any command):
--   isql-fb -u SYSDBA -p SENHA build/remvo7400demo.fdb -i scripts/walk-demo-data.sql
-- with the password of build/remvo7400demo.ini and the program closed. They are made-up figures; the legal
-- tables (INSS, income tax, minimum wage, family allowance) are those the new database was born with.
set term ^ ;
insert into empreg (codigo, nmrazao, tpinsc, nrinsc) values (1, 'ACME INDUSTRIA LTDA', 0, '11222333')^
insert into emp (empreg, empcod, empnom, empcgc, emptip, empcid, empest) values (1, 1, 'ACME MATRIZ', '11222333000181', 0, 'SAO PAULO', 'SP')^
execute block as
declare cols varchar(8000);
begin
  select list(trim(rdb$field_name), ',') from rdb$relation_fields where rdb$relation_name='PRO' and trim(rdb$field_name)<>'EMPREG' into :cols;
  execute statement 'insert into pro (empreg,' || cols || ') select 1,' || cols || ' from pro where empreg=0';
end^
execute block as
declare cod integer; declare nom varchar(50); declare seq integer;
begin
  for select p.procod, p.pronom, p.proscm from pro p where p.empreg=1 and p.proscm>0 order by p.proscm, p.procod into :cod, :nom, :seq do
  begin
    -- The demo database may already hold the sequence: an item entered twice is calculated twice.
    if (not exists (select 1 from scm where empreg=1 and scmcod=:cod)) then
    begin
      if (seq>=9999 or exists (select 1 from scm where empreg=1 and scmseq=:seq)) then
        select coalesce (max (scmseq), 0) + 1 from scm where empreg=1 and scmseq<9999 into :seq;
      insert into scm (empreg, scmseq, scmcod, scmnom) values (1, :seq, :cod, :nom);
    end
  end
end^
update or insert into mes (mesmac) values ('2026-12-01') matching (mesmac)^
-- The workers live and hold their CTPS in SP (26 in the list of state codes).
insert into fun (funemp, funcod, empreg, funnom, funtfu, funadm, funsal, funpag, funcat, funmat, funcpf, funest, funufc) values (1, 1, 1, 'JOAO TESTE', 0, '2024-03-01', 3000.00, 0, 1, '0001', '52998224725', 26, 26)^
insert into fun (funemp, funcod, empreg, funnom, funtfu, funadm, funsal, funpag, funcat, funmat, funcpf, funest, funufc) values (1, 2, 1, 'MARIA SILVA', 0, '2025-02-10', 2500.00, 0, 1, '0002', '11144477735', 26, 26)^
execute procedure sp_dadosdofuncionario (1, 1, '2026-12-01')^
execute procedure sp_dadosdofuncionario (1, 2, '2026-12-01')^
set term ; ^
commit;
-- A one-level cost-centre plan with the workers in its account 1.
insert into cc0 (cc0cod, cc0nom, cc0mcc, cc0niv) values (1, 'PLANO PADRAO', '9', 1);
update empreg set emppcc=1 where codigo=1;
update emp set emppcc=1 where empreg=1 and empcod=1;
insert into pcc (pccemp, pcccod, pcccta, pccnom, pccniv) values (1, 1, '1', 'ADMINISTRACAO', 1);
update fun set funmac='2026-12-01', funpcc=1, funccc=1, functa='1', centro='ADMINISTRACAO' where funemp=1;
update dme set funpcc=1, funccc=1, functa='1', centro='ADMINISTRACAO' where dmeemp=1;
commit;
-- A few eSocial leave reasons for the walks (a new database has none).
insert into maf (codigo, descricao) values ('01', 'ACIDENTE/DOENCA DO TRABALHO');
insert into maf (codigo, descricao) values ('03', 'ACIDENTE/DOENCA NAO RELACIONADA AO TRABALHO');
insert into maf (codigo, descricao) values ('15', 'GOZO DE FERIAS OU RECESSO');
insert into maf (codigo, descricao) values ('17', 'LICENCA MATERNIDADE');
commit;
set term ^ ;
insert into fun (funemp, funcod, empreg, funnom, funtfu, funadm, funsal, funpag, funcat, funmat, funcpf, funex1, funex2, funmac, funpcc, funccc, functa, centro, funest, funufc) values (1, 3, 1, 'PEDRO NOVATO', 0, '2026-11-20', 2000.00, 0, 1, '0003', '39053344705', 45, 45, '2026-12-01', 1, 1, '1', 'ADMINISTRACAO', 26, 26)^
execute procedure sp_dadosdofuncionario (1, 3, '2026-12-01')^
set term ; ^
commit;
-- The shift, the union and the lotation the workers point to.
insert into tur (empreg, turcod, turmac, turnom, turman, turalm, turtde, tursda, terman, teralm, tertde, tersda,
                 quaman, quaalm, quatde, quasda, quiman, quialm, quitde, quisda, sexman, sexalm, sextde, sexsda)
values (1, 1, '2026-12-01', 'COMERCIAL 08-17', '08:00', '12:00', '13:00', '17:00', '08:00', '12:00', '13:00',
        '17:00', '08:00', '12:00', '13:00', '17:00', '08:00', '12:00', '13:00', '17:00', '08:00', '12:00', '13:00',
        '17:00');
insert into sin (sinemp, sincod, sinnom, sincgc, sincid, sinest) values (1, 1, 'SINDICATO DOS EMPREGADOS NO COMERCIO DE SAO PAULO', '', 'SAO PAULO', 'SP');
insert into elot (empreg, codlotacao, nmrazao, tplotacao, tpinsc, nrinsc, fpas, codtercs) values (1, '01', 'ACME MATRIZ', '01', 1, '11222333000181', '515', '0115');
commit;
update fun set lotacao='01', cateso='101', funcar=1, funtur=1, nturno='COMERCIAL 08-17', funsin=1, sindic='SINDICATO DOS EMPREGADOS NO COMERCIO DE SAO PAULO', funnct='1990-05-10' where funemp=1;
update dme set lotacao='01', cateso='101', funcar=1, funtur=1, nturno='COMERCIAL 08-17', funsin=1, sindic='SINDICATO DOS EMPREGADOS NO COMERCIO DE SAO PAULO', funnct='1990-05-10' where dmeemp=1;
commit;
-- A position with its CBO.
update or insert into car (empreg, carcod, carnom, carcbo) values (1, 1, 'AUXILIAR ADMINISTRATIVO', '411010') matching (empreg, carcod);
update fun set funcar=1, funcbo='411010', funcao='AUXILIAR ADMINISTRATIVO' where funemp=1;
update dme set funcar=1, funcbo='411010', funcao='AUXILIAR ADMINISTRATIVO' where dmeemp=1;
commit;
-- The rows above carry their own codes: the generators the registries number new rows by start past them,
-- so that a worker, position, shift, union, chart, employer or establishment registered afterwards in the
-- program gets a code of its own.
set term ^ ;
execute block as
declare n integer;
begin
  select coalesce(max(codigo), 0) from empreg into :n;
  if (n > gen_id(GEN_EMPREG_ID, 0)) then execute statement 'alter sequence GEN_EMPREG_ID restart with ' || n;
  select coalesce(max(empcod), 0) from emp into :n;
  if (n > gen_id(GEN_EMPCOD_ID, 0)) then execute statement 'alter sequence GEN_EMPCOD_ID restart with ' || n;
  select coalesce(max(funcod), 0) from fun into :n;
  if (n > gen_id(GEN_ULTIMOFUN_ID, 0)) then execute statement 'alter sequence GEN_ULTIMOFUN_ID restart with ' || n;
  select coalesce(max(turcod), 0) from tur into :n;
  if (n > gen_id(GEN_TURNOS_ID, 0)) then execute statement 'alter sequence GEN_TURNOS_ID restart with ' || n;
  select coalesce(max(sincod), 0) from sin into :n;
  if (n > gen_id(GEN_SIN0_ID, 0)) then execute statement 'alter sequence GEN_SIN0_ID restart with ' || n;
  select coalesce(max(carcod), 0) from car into :n;
  if (n > gen_id(GEN_CARGOS_ID, 0)) then execute statement 'alter sequence GEN_CARGOS_ID restart with ' || n;
  select coalesce(max(cc0cod), 0) from cc0 into :n;
  if (n > gen_id(GEN_CC0COD_ID, 0)) then execute statement 'alter sequence GEN_CC0COD_ID restart with ' || n;
end^
set term ; ^
commit;
