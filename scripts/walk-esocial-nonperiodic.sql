-- Rows for walking the sending of the non-periodic events (12/2026), loaded after walk-demo-data.sql
-- with the program closed:
--   isql-fb -u SYSDBA -p SENHA build/remvo7400demo.fdb -i scripts/walk-esocial-nonperiodic.sql
-- ANA ADMITIDA (category 101, admitted 01/12/2026) waits for her S-2200 with every datum the event
-- needs; BRUNO DESLIGADO (101) was dismissed on 15/12/2026 (reason 02) and his termination calculated
-- (the salary of 15 days, the indemnified notice, the INSS, and the base 9100, which S-1010 does not
-- declare). MARIA is on leave since 05/12/2026 (reason 03), JOAO enjoys a vacation from 10/12 to 29/12,
-- JOSE PRELIMINAR waits for his preliminary registration. The older workers count as sent. The employer's CNPJ is the walk certificate's; the
-- non-periodic events go to restricted production (the certificate's file is set in the settings form).
update usuarios set empcod = 1, empregador = 1 where usu_login = 'SUPERVISOR';
update empreg set empcgc = '11222333000181', transmissor = '11222333000181' where codigo = 1;
update or insert into dadosesocial (empreg, estab, iniciais, naoperiodicos, periodicos) values (1, 0, 1, 1, 1) matching (empreg, estab);
update fun set enviado = 1 where empreg = 1;
update or insert into sin (sinemp, sincod, sinnom, sincgc) values (1, 1, 'SINDICATO DOS METALURGICOS', '33000167000101') matching (sinemp, sincod);
insert into fun (funemp, funcod, empreg, funnom, funtfu, funadm, funsal, funpag, funcat, funmat, funcpf, funpis, cateso,
                 funsex, funcor, funciv, funesc, funnct, funmun, funenc, esopnct, esopnac, funmae, tipolog, funend, funnum,
                 funbai, funcep, funcme, funest, funsin, esoopcf, esodofg, funsem, lotacao, funufc)
  values (1, 10, 1, 'ANA ADMITIDA', 0, '2026-12-01', 2000.00, 0, 1, '0010', '12345678909', '12056789012', '101',
          1, 2, 1, 6, '1990-05-10', '3550308', 'SP', '105', '105', 'MARIA ADMITIDA', 'R', 'RUA DAS FLORES', '100',
          'CENTRO', '01001000', 3550308, 26, 1, 1, '2026-12-01', 44, '01', 26);
insert into fun (funemp, funcod, empreg, funnom, funtfu, funadm, fundem, funsal, funpag, funcat, funmat, funcpf, funpis,
                 cateso, funcon, enviado, lotacao, funest, funufc)
  values (1, 11, 1, 'BRUNO DESLIGADO', 0, '2020-03-02', '2026-12-15', 3000.00, 0, 1, '0011', '98765432100', '12056789020',
          '101', 90, 1, '01', 26, 26);
insert into cres (empreg, funemp, funcod, cateso, cpftrab, nistrab, matricula, mtvdeslig, dtdeslig, indpagtoapi, indcumprparc)
  values (1, 1, 11, 101, '98765432100', '12056789020', '0011', '02', '2026-12-15', 0, 0);
insert into cal (calemp, calcod, calmac, calesp, calpro, calqtd, calval, empreg) values (1, 11, '2026-12-01', 4, 1, 15, 1500.00, 1);
insert into cal (calemp, calcod, calmac, calesp, calpro, calqtd, calval, empreg) values (1, 11, '2026-12-01', 4, 20, 30, 3000.00, 1);
insert into cal (calemp, calcod, calmac, calesp, calpro, calqtd, calval, empreg) values (1, 11, '2026-12-01', 4, 5001, 0, 352.82, 1);
insert into cal (calemp, calcod, calmac, calesp, calpro, calqtd, calval, empreg) values (1, 11, '2026-12-01', 4, 9100, 0, 4500.00, 1);
-- MARIA's leave open since 05/12 (reason 03), JOAO's vacation 10/12 to 29/12 and a preliminary registration.
insert into faf (empreg, funemp, funcod, afaseq, funafa, funret, codmotafast, afaobs) values (1, 1, 2, 1, '2026-12-05', null, '03', 'CIRURGIA');
insert into efer (empreg, fercod, feripa, ferper, ferigo, ferfgo) values (1, 1, '2025-03-01', 1, '2026-12-10', '2026-12-29');
insert into pre (empreg, codigo, nome, cpftrab, dtnascto, dtadm) values (1, 7, 'JOSE PRELIMINAR', '52998224725', '1988-02-03', '2026-12-21');
commit;
