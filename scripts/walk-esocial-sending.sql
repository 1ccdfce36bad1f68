-- Rows for walking the eSocial sending against the local fake server (the closing, reopening and
-- contingency screens, and the initial list's S-1020), loaded after walk-demo-data.sql with the program
-- closed:
--   isql-fb -u SYSDBA -p SENHA build/remvo7400demo.fdb -i scripts/walk-esocial-sending.sql
-- The employer's inscription goes in the batch; its contact is the person responsible of S-1299 and
-- S-1295. Every group in restricted production. The certificate (a PKCS#12 of the CNPJ 11222333000181)
-- is chosen in the settings form, or set with
--   update dadosesocial set localcertificado='/caminho/empresa.pfx' where empreg=1;
update usuarios set empcod = 1, empregador = 1 where usu_login = 'SUPERVISOR';
update empreg set empcgc='11222333000181', transmissor='11222333000181', nmctt='MARIA SILVA', cpfctt='11144477735',
  dddfone='11', fonefixo='32345678', email='rh@acme.com.br' where codigo=1;
update or insert into dadosesocial (empreg, estab, iniciais, naoperiodicos, periodicos, tipocertificado) values (1, 0, 1, 1, 1, 0) matching (empreg, estab);
insert into elot (empreg, codlotacao, nmrazao, tplotacao, tpinsc, nrinsc, fpas, codtercs) values (1, 'OBRA1', 'OBRA NORTE', '01', 1, '11222333000181', '515', '0115');
commit;
