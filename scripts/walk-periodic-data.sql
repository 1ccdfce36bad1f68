-- The periodic data registers and the period control screens of 12/2026, after walk-demo-data.sql: the
-- employer's contact without an e-mail, two more unions (one whose registry CNPJ is invalid), a port
-- operator's lotation of kind 08 and an inactive one, an unsent contingency request and an unsent closing
-- of the month; and for the periodic events list's register buttons a row or more of each register:
-- two acquisitions of kind 0 (the employer's CNPJ and another inscription) and one of kind 3, with the same
-- producer under kinds 0 and 3 of 12/2026 and kind 0 of 11/2026 (deleting him from one leaves the others), a
-- commercialisation, two union contributions, the complementary information and two casual-worker rows,
-- one of them of an inactive lotation (not listed).
update empreg set empcgc='11222333000181', nmctt='MARIA DA SILVA', cpfctt='52998224725', dddfone='11',
  fonefixo='32345678', email='' where codigo=1;
insert into sin (sinemp, sincod, sinnom, sincgc, sincid, sinest) values (1, 2, 'SINDICATO RURAL DE CAMPINAS', '04252011000110', 'CAMPINAS', 'SP');
insert into sin (sinemp, sincod, sinnom, sincgc, sincid, sinest) values (1, 3, 'SINDICATO COM CNPJ ERRADO', '04252011000111', 'CAMPINAS', 'SP');
insert into elot (empreg, codlotacao, nmrazao, tplotacao, tpinsc, nrinsc) values (1, '08A', 'OPERADOR PORTO DE SANTOS', '08', 0, '11444777000161');
insert into elot (empreg, codlotacao, nmrazao, tplotacao, tpinsc, nrinsc, ativo) values (1, '08B', 'OPERADOR ANTIGO', '08', 0, '04252011000110', 9);
insert into elot (empreg, codlotacao, nmrazao, tplotacao, tpinsc, nrinsc) values (1, '02', 'OBRA DO PORTO', '01', 0, '11444777000161');
insert into s1295 (empreg, meseano, indapuracao, protocolo, enviado) values (1, '2026-12-01', 0, '1.2.202612.0000000000000000123', 0);
insert into s1299 (empreg, meseano, indapuracao, evtremun, evtpgtos, evtaqprod, evtcomprod, evtcontratavnp,
  evtinfocomplper, protocolo, enviado) values (1, '2026-12-01', 0, 1, 1, 0, 0, 1, 0, '1.2.202612.0000000000000000456', 0);
commit;
insert into elot (empreg, codlotacao, nmrazao, tplotacao, tpinsc, nrinsc, ativo) values (1, '03', 'OBRA ENCERRADA', '01', 0, '11444777000161', 9);
insert into apr (empreg, aprmac, aprseq, tipoaq, tipcgc, numcgc) values (1, '2026-12-01', 1, 0, 0, '11222333000181');
insert into apr (empreg, aprmac, aprseq, tipoaq, tipcgc, numcgc) values (1, '2026-12-01', 2, 0, 0, '11444777000161');
insert into apr (empreg, aprmac, aprseq, tipoaq, tipcgc, numcgc) values (1, '2026-12-01', 3, 3, 0, '11222333000181');
insert into apr (empreg, aprmac, aprseq, tipoaq, tipcgc, numcgc) values (1, '2026-11-01', 4, 0, 0, '11222333000181');
insert into aprdp (empreg, aprmac, tipoaq, aprseq, tipcgc, numcgc, nomepr) values (1, '2026-12-01', 0, 1, 1, '39053344705', 'ANTONIO PRODUTOR');
insert into aprdp (empreg, aprmac, tipoaq, aprseq, tipcgc, numcgc, nomepr) values (1, '2026-12-01', 0, 1, 1, '11144477735', 'JOANA PRODUTORA');
insert into aprdp (empreg, aprmac, tipoaq, aprseq, tipcgc, numcgc, nomepr) values (1, '2026-12-01', 0, 2, 1, '11144477735', 'JOANA PRODUTORA');
insert into aprdp (empreg, aprmac, tipoaq, aprseq, tipcgc, numcgc, nomepr) values (1, '2026-12-01', 3, 3, 1, '39053344705', 'ANTONIO PRODUTOR');
insert into aprdp (empreg, aprmac, tipoaq, aprseq, tipcgc, numcgc, nomepr) values (1, '2026-11-01', 0, 4, 1, '39053344705', 'ANTONIO PRODUTOR');
insert into aprnf (empreg, aprmac, aprseq, tipoaq, tipcgc, numcgc, dataem, numero, serie, vtotal, vlrcpr, vlrrat, vlrsen) values (1, '2026-12-01', 1, 0, 1, '39053344705', '2026-12-05', '101', '1', 1000, 12, 1, 2);
insert into aprnf (empreg, aprmac, aprseq, tipoaq, tipcgc, numcgc, dataem, numero, serie, vtotal, vlrcpr, vlrrat, vlrsen) values (1, '2026-12-01', 1, 0, 1, '11144477735', '2026-12-06', '7', '1', 500, 6, 0.5, 1);
insert into aprnf (empreg, aprmac, aprseq, tipoaq, tipcgc, numcgc, dataem, numero, serie, vtotal, vlrcpr, vlrrat, vlrsen) values (1, '2026-12-01', 2, 0, 1, '11144477735', '2026-12-07', '8', '1', 300, 3.6, 0.3, 0.6);
insert into aprnf (empreg, aprmac, aprseq, tipoaq, tipcgc, numcgc, dataem, numero, serie, vtotal) values (1, '2026-12-01', 3, 3, 1, '39053344705', '2026-12-10', '102', '1', 2000);
insert into aprnf (empreg, aprmac, aprseq, tipoaq, tipcgc, numcgc, dataem, numero, serie, vtotal, vlrcpr, vlrrat, vlrsen) values (1, '2026-11-01', 4, 0, 1, '39053344705', '2026-11-20', '95', '1', 800, 9.6, 0.8, 1.6);
alter sequence GEN_APRSEQ_ID restart with 4;
insert into cpr (empreg, cprmac, tipoaq, cprseq, tipcgc, numcgc) values (1, '2026-12-01', 1, 1, 1, '52998224700125');
insert into cprdp (empreg, cprmac, tipoaq, cprseq, tipcgc, numcgc, nomepr) values (1, '2026-12-01', 1, 1, 0, '11444777000161', 'COOPERATIVA AGRICOLA');
insert into cprnf (empreg, cprmac, cprseq, tipoaq, tipcgc, numcgc, dataem, numero, serie, vtotal, vlrcpr, vlrrat, vlrsen) values (1, '2026-12-01', 1, 1, 0, '11444777000161', '2026-12-12', '55', '1', 4000, 48, 4, 8);
alter sequence GEN_CPRSEQ_ID restart with 1;
insert into csp (empreg, meseano, perapur, cnpjsindic, tpcontribsind, vlrcontribsind) values (1, '2026-12-01', '2026-12-01', '04252011000110', 0, 150);
insert into csp (empreg, meseano, perapur, cnpjsindic, tpcontribsind, vlrcontribsind) values (1, '2026-12-01', '2026-12-01', '04252011000110', 1, 80);
insert into infcep (empreg, meseano, perapur, indsubstpatr, percredcontrib, fatormes, fator13) values (1, '2026-12-01', '2026-12-01', 1, 0, 0.1234, 0);
insert into anp (empreg, anpmac, codigo, codlotacao, vrbccp00, vrbcfgts, vrdesccp) values (1, '2026-12-01', 1, '02', 1200, 1200, 96);
insert into anp (empreg, anpmac, codigo, codlotacao, vrbccp00, vrbcfgts, vrdesccp) values (1, '2026-12-01', 2, '03', 700, 700, 56);
commit;
