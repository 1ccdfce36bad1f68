-- Rows for walking the accounting export by hand, after scripts/walk-demo-data.sql (not loaded by any command):
--   isql-fb -u SYSDBA -p SENHA build/remvo7400demo.fdb -i scripts/walk-accounting-data.sql
-- December 2026 of ACME MATRIZ: items 1 (2.000,00) and 20 (500,00) of JOAO TESTE, his INSS, total earnings
-- and a PIS rate of 1 %; accounts for the establishment; the integrated accounting system's chart (mask
-- 9.9.99.999), histories, the competence 12/2026 open and its generators. The integration itself stays off
-- (usactb): "update usactb set simnao=1" turns it on. A new database has no usactb row at all, so that an update
-- alone would change nothing: the row is made here, switched off.
insert into usactb (simnao) select 0 from rdb$database where not exists (select 1 from usactb);
-- The 23 layout rows the establishment registry makes when the establishment is saved.
insert into lco (lcoemp, lcoseq, lcocod, lcodsc) values (1, 0, '1', 'DADOS PRINCIPAIS');
insert into lco (lcoemp, lcoseq, lcocod, lcodsc) values (1, 1, '1', 'CODIGO DA EMPRESA');
insert into lco (lcoemp, lcoseq, lcocod, lcodsc) values (1, 2, '1', 'CODIGO C. DE CUSTOS');
insert into lco (lcoemp, lcoseq, lcocod, lcodsc) values (1, 3, '1', 'DIA');
insert into lco (lcoemp, lcoseq, lcocod, lcodsc) values (1, 4, '1', 'MES');
insert into lco (lcoemp, lcoseq, lcocod, lcodsc) values (1, 5, '1', 'ANO');
insert into lco (lcoemp, lcoseq, lcocod, lcodsc) values (1, 6, '1', 'CONTA DEBITO');
insert into lco (lcoemp, lcoseq, lcocod, lcodsc) values (1, 7, '1', 'CONTA CREDITO');
insert into lco (lcoemp, lcoseq, lcocod, lcodsc) values (1, 8, '1', 'VALOR');
insert into lco (lcoemp, lcoseq, lcocod, lcodsc) values (1, 9, '1', 'CODIGO DA VERBA');
insert into lco (lcoemp, lcoseq, lcocod, lcodsc) values (1, 10, '1', 'DESCRICAO DA VERBA');
insert into lco (lcoemp, lcoseq, lcocod, lcodsc) values (1, 11, '1', 'CODIGO DO HISTORICO (DEBITO)');
insert into lco (lcoemp, lcoseq, lcocod, lcodsc) values (1, 12, '1', 'DESCRICAO DO HISTORICO (DEBITO)');
insert into lco (lcoemp, lcoseq, lcocod, lcodsc) values (1, 13, '1', 'CODIGO DO HISTORICO (CREDITO)');
insert into lco (lcoemp, lcoseq, lcocod, lcodsc) values (1, 14, '1', 'DESCRICAO DO HISTORICO (CREDITO)');
insert into lco (lcoemp, lcoseq, lcocod, lcodsc) values (1, 15, '1', 'CAMPO AUTO INCREMENTO');
insert into lco (lcoemp, lcoseq, lcocod, lcodsc) values (1, 16, '1', 'CAMPO FIXO');
insert into lco (lcoemp, lcoseq, lcocod, lcodsc) values (1, 17, '1', 'VALOR INICIAL');
insert into lco (lcoemp, lcoseq, lcocod, lcodsc) values (1, 18, '1', 'VALOR FIXO');
insert into lco (lcoemp, lcoseq, lcocod, lcodsc) values (1, 19, '1', 'INDICATIVO CREDITO/DEBITO (D/C)');
insert into lco (lcoemp, lcoseq, lcocod, lcodsc) values (1, 20, '1', 'CENTRO DEBITO');
insert into lco (lcoemp, lcoseq, lcocod, lcodsc) values (1, 21, '1', 'CENTRO CREDITO');
insert into lco (lcoemp, lcoseq, lcocod, lcodsc) values (1, 22, '1', 'CNPJ DA EMPRESA');
update emp set empcg1='11222333', empcg2='0001', empvpa=1 where empcod=1;
insert into cal (calemp, calcod, calmac, calesp, calpro, calval, calccc) values (1, 1, '2026-12-01', 1, 1, 2000, '1');
insert into cal (calemp, calcod, calmac, calesp, calpro, calval, calccc) values (1, 1, '2026-12-01', 1, 20, 500, '1');
insert into cal (calemp, calcod, calmac, calesp, calpro, calval, calccc) values (1, 1, '2026-12-01', 1, 5001, 220, '1');
insert into cal (calemp, calcod, calmac, calesp, calpro, calval, calccc) values (1, 1, '2026-12-01', 1, 9003, 2500, '1');
insert into lcp (lcpemp, lcptip, lcppcc, lcpcta, procod, pronom, procde, proccr, prohpd, prodhd, prohpc, prodhc)
  values (1, 0, 0, '', 1, 'SALARIO', '3.1.01.001', '2.1.01.001', 15, 'SALARIO', 15, 'SALARIO');
insert into lcp (lcpemp, lcptip, lcppcc, lcpcta, procod, pronom, procde, proccr, prohpd, prodhd, prohpc, prodhc)
  values (1, 0, 0, '', 20, 'DIARIAS', '3.1.01.001', '2.1.01.001', 15, 'SALARIO', 15, 'SALARIO');
insert into lcp (lcpemp, lcptip, lcppcc, lcpcta, procod, pronom, procde, proccr, prohpd, prodhd, prohpc, prodhc)
  values (1, 0, 0, '', 5001, 'INSS', '', '9.9.99.999', 0, '', 0, '');
insert into mscctb (mscemp, mscano, msccod, mscpco, mscccc, mscpcc) values (1, 2026, 7, '9.9.99.999', 8, '9');
insert into pco (pcoemp, pcocta, pcopsp, pcocod, pconom, pconiv) values (7, '3.1.01', '3101', 31, 'SALARIOS', 3);
insert into pco (pcoemp, pcocta, pcopsp, pcocod, pconom, pconiv) values (7, '3.1.01.001', '3101001', 311, 'SALARIOS ADM', 4);
insert into pco (pcoemp, pcocta, pcopsp, pcocod, pconom, pconiv) values (7, '2.1.01.001', '2101001', 211, 'SALARIOS A PAGAR', 4);
insert into his (hisemp, hiscod, hisnom) values (0, 15, 'FOLHA DE PAGAMENTO DO MES');
insert into ctr (ctrcg1, ctrdte, ctrsie) values ('11222333', '12/2026', 'ABERTO');
create sequence GEN_LCT2026COD_ID;
create sequence GEN_LOTE2026;
commit;
