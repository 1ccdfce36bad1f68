-- The periodic data registers and the period control screens of 12/2026, after walk-demo-data.sql: the
-- employer's contact without an e-mail, two more unions (one whose registry CNPJ is invalid), a port
-- operator's lotation of kind 08 and an inactive one, an unsent contingency request and an unsent closing
-- of the month.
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
