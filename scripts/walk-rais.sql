-- RAIS of base year 2025 for the walk: loaded after walk-demo-data.sql, with the program closed.
-- A second establishment, the responsible of the first, PIS numbers, MARIA's maternity leave, the 2025
-- monthly payroll (item 1 flagged for RAIS), JOAO's 13th (advance in July, second instalment in December)
-- and the item-9003 rows of the meal programme.
set term ^ ;
insert into emp (empreg, empcod, empnom, empcgc, emptip, empcid, empest) values (1, 2, 'ACME FILIAL', '11222333000262', 0, 'CAMPINAS', 'SP')^
update emp set empras='JOSE CONTADOR', empere='RUA B', empnre=100, empbre='VILA', empcer='01002000', empcmr='3550308',
  empcre='SAO PAULO', empufr='SP', empcpa='12345678909', empndr='1980-05-15', empnum='100', empend='RUA A',
  empcep='01001000', empmun='3550308', empnuf='SP' where empcod=1^
update fun set funpis='10000000001' where funemp=1 and funcod=1^
update fun set funpis='10000000002' where funemp=1 and funcod=2^
update pro set prorai=1 where procod=1^
insert into faf (funemp, funcod, funafa, funcau, funret) values (1, 2, '2025-03-01', 4, '2025-06-29')^
execute block as
declare m integer = 1;
declare mac date;
begin
  while (m <= 12) do
  begin
    mac = cast('2025-' || lpad(m, 2, '0') || '-01' as date);
    insert into cal (calemp, calcod, calmac, calesp, calpro, calval, funtfu) values (1, 1, :mac, 1, 1, 3000, 0);
    insert into cal (calemp, calcod, calmac, calesp, calpro, calval, funtfu) values (1, 1, :mac, 1, 9003, 3000, 0);
    if (m >= 2) then
    begin
      insert into cal (calemp, calcod, calmac, calesp, calpro, calval, funtfu) values (1, 2, :mac, 1, 1, 2500, 0);
      insert into cal (calemp, calcod, calmac, calesp, calpro, calval, funtfu) values (1, 2, :mac, 1, 9003, 2500, 0);
    end
    m = m + 1;
  end
end^
insert into cal (calemp, calcod, calmac, calesp, calpro, calval, funtfu) values (1, 1, '2025-07-01', 1, 20, 1500, 0)^
insert into cal (calemp, calcod, calmac, calesp, calpro, calval, funtfu) values (1, 1, '2025-12-01', 6, 9003, 3000, 0)^
set term ; ^
commit;
