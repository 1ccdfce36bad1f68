-- Rows for walking the bank credit files (MAGNÉTICOS > "GERAÇÃO DE CRÉDITOS BANCÁRIOS") on the demonstration
-- database, after scripts/walk-demo-data.sql and with the program closed:
--   isql-fb -u SYSDBA -p SENHA build/remvo7400demo.fdb -i scripts/walk-bank.sql
-- December 2026 of ACME MATRIZ: the establishment's address, one company account for each of Caixa (104),
-- Banestes (021), HSBC (399), Banese (047) and Oboé Card (086), the Banco do Brasil payslip counter at 4, the
-- cost centre and the three workers marked for credit, paid by Caixa, and the month calculated (net 2.751,40,
-- 2.299,31 and 1.844,31). The workers' bank is the one of the layout chosen; to walk another bank, with the
-- program closed: update fun set funnbc='021', funcag='0101', funcco='98765-4' where funemp=1 (Banestes),
-- '399' and '0987' (HSBC), '047', '0033', '9876-5' (Banese), '086', '0001', '1234.5678' (Oboé). Made-up figures.
update emp set empend='RUA DAS FLORES', empnum='100', empbai='CENTRO', empcid='SAO PAULO', empcep='01001000',
  empnuf='SP', empcpl='SALA 2' where empcod=1;
update usuarios set empcod = 1, empregador = 1 where usu_login = 'SUPERVISOR';
insert into cco (ccoemp, ccocod, banc_c, bannum, bannom, bancmp, agenum, agenom, agecid, ageest, banide)
  values (1, 1, '12.345.678-9', '104', 'CAIXA ECONOMICA FEDERAL', '104', '0612', 'SE', 'SAO PAULO', 'SP', '12345');
insert into cco (ccoemp, ccocod, banc_c, bannum, bannom, bancmp, agenum, agenom, agecid, ageest, banide)
  values (1, 4, '1234567-8', '021', 'BANESTES', '021', '0101', 'VITORIA', 'VITORIA', 'ES', '321');
insert into cco (ccoemp, ccocod, banc_c, bannum, bannom, bancmp, agenum, agenom, agecid, ageest, banide)
  values (1, 5, '0123456-7', '399', 'BANCO HSBC', '399', '0987', 'CENTRO', 'SAO PAULO', 'SP', '55');
insert into cco (ccoemp, ccocod, banc_c, bannum, bannom, bancmp, agenum, agenom, agecid, ageest, banide)
  values (1, 6, '9876-5', '047', 'BANCO BANESE', '047', '0033', 'ARACAJU', 'ARACAJU', 'SE', '7');
insert into cco (ccoemp, ccocod, banc_c, bannum, bannom, bancmp, agenum, agenom, agecid, ageest, banide)
  values (1, 7, '4444-1', '086', 'OBOE CARD', '086', '0001', 'FORTALEZA', 'FORTALEZA', 'CE', '9');
update or insert into seq (empresa, brasilrecibo) values (1, 4) matching (empresa);
update pcc set pccson=1 where pccemp=1;
update fun set funccc=1, funson=1, funcag='0612', funcef='013', funcco='00012345-6', funnbc='104' where funemp=1;
set term ^ ;
execute block as
declare c integer;
begin
  for select funcod from fun where funemp=1 into :c do
  begin
    execute procedure sp_dadosdofuncionario (1, :c, '2026-12-01');
    execute procedure sp_exclusaoindividual (1, :c, '2026-12-01', 1);
    execute procedure calculonormal (1, :c, '2026-12-01', 1);
  end
end^
set term ; ^
commit;
