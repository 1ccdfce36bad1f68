-- More walk rows for the per-worker documents, loaded after walk-demo-data.sql and then walk-documents.sql
-- (receipts) or walk-admission.sql (admission and dismissal documents), the program closed:
--   isql-fb -ch UTF8 -u SYSDBA -p SENHA build/remvo7400demo.fdb -i scripts/walk-documents-extra.sql
-- Workers of other kinds with transport vouchers in 12/2026, so that the receipts' "Seleção" shows which
-- kinds each item lists: an intern (kind 6), a director (kind 1) and a teacher (kind 7).
insert into fun (funemp, funcod, empreg, funnom, funtfu, funadm, funsal, funpag, funcat, funmat, funcpf, funest,
                 funufc, functa, funpcc, centro, funcao, funtur, funvat, ativo)
  values (1, 11, 1, 'ESTELA ESTAGIARIA', 6, '2026-03-02', 1200.00, 0, 1, '0011', '', 26, 26, '1', 1,
          'ADMINISTRACAO', 'ESTAGIARIA', 1, 1, 1);
insert into fun (funemp, funcod, empreg, funnom, funtfu, funadm, funsal, funpag, funcat, funmat, funcpf, funest,
                 funufc, functa, funpcc, centro, funcao, funtur, funvat, ativo)
  values (1, 12, 1, 'DIRCEU DIRETOR', 1, '2019-01-02', 9000.00, 0, 1, '0012', '', 26, 26, '1', 1,
          'ADMINISTRACAO', 'DIRETOR', 1, 1, 1);
insert into fun (funemp, funcod, empreg, funnom, funtfu, funadm, funsal, funpag, funcat, funmat, funcpf, funest,
                 funufc, functa, funpcc, centro, funcao, funtur, funvat, ativo)
  values (1, 13, 1, 'TEREZA PROFESSORA', 7, '2022-02-01', 3500.00, 0, 1, '0013', '', 26, 26, '1', 1,
          'ADMINISTRACAO', 'PROFESSORA', 1, 1, 1);
insert into vtr (vtremp, vtrcod, vtretr, vtrlin, vtrmac, vtrnet, vtriti, vtrqtd, vtruni)
  values (1, 11, 1, 1, '2026-12-01', 'VIACAO SUL', 'CENTRO', 40, 4.5);
insert into vtr (vtremp, vtrcod, vtretr, vtrlin, vtrmac, vtrnet, vtriti, vtrqtd, vtruni)
  values (1, 12, 1, 1, '2026-12-01', 'VIACAO SUL', 'BAIRRO', 20, 5);
insert into vtr (vtremp, vtrcod, vtretr, vtrlin, vtrmac, vtrnet, vtriti, vtrqtd, vtruni)
  values (1, 13, 1, 1, '2026-12-01', 'VIACAO NORTE', 'CENTRO', 30, 4.5);
-- For the notices: a worker with 25 full years of service in 12/2026 (30 + 3 x 25 days, at most 90).
insert into fun (funemp, funcod, empreg, funnom, funtfu, funadm, funsal, funpag, funcat, funmat, funcpf, funest,
                 funufc, functa, funpcc, centro, funcao, funtur, ativo)
  values (1, 14, 1, 'VALDIR VETERANO', 0, '2001-06-01', 4200.00, 0, 1, '0014', '', 26, 26, '1', 1,
          'ADMINISTRACAO', 'ENCARREGADO', 1, 1);
-- For the office merge: a name with the characters XML escapes.
insert into fun (funemp, funcod, empreg, funnom, funtfu, funadm, funsal, funpag, funcat, funmat, funcpf, funest,
                 funufc, functa, funpcc, centro, funcao, funtur, ativo)
  values (1, 15, 1, 'A & B <C>', 0, '2026-12-01', 2000.00, 0, 1, '0015', '', 26, 26, '1', 1,
          'ADMINISTRACAO', 'ASSISTENTE', 1, 1);
-- For the list's F6 and F7: a centre of the second level (the centre search lists those) holding VALDIR, and a
-- branch of the same employer with a worker of its own.
insert into pcc (pccemp, pcccod, pcccta, pccnom, pccniv) values (1, 21, '1.001', 'RECURSOS HUMANOS', 2);
update fun set functa='1.001', funpcc=21, centro='RECURSOS HUMANOS' where funemp=1 and funcod=14;
insert into emp (empreg, empcod, empnom, empcgc, emptip, empcid, empest, empnuf)
  values (1, 3, 'ACME FILIAL', '11222333000262', 0, 'CAMPINAS', 'SP', 'SP');
insert into fun (funemp, funcod, empreg, funnom, funtfu, funadm, funsal, funpag, funcat, funmat, funcpf, funest,
                 funufc, functa, funpcc, centro, funcao, funtur, ativo)
  values (3, 16, 1, 'FABIO FILIAL', 0, '2025-05-05', 2300.00, 0, 1, '0016', '', 26, 26, '1', 1,
          'ADMINISTRACAO', 'VENDEDOR', 1, 1);
commit;
