-- Walk data for the time sheet, the schedule board and the benefit receipts, after walk-demo-data.sql
-- (competence 12/2026): the establishment in CURITIBA/PR with its meal voucher (10,00 a month) and food
-- basket (132,00); shift 1 starting its time-card period on day 16, with Wednesday 09/12/2026 a rest day
-- of its calendar; shift 2 a rotation schedule for MARIA; JOAO registered as 000000, with two lines of
-- transport vouchers in 12/2026 (44 x 4,50 and 22 x 5,00), the meal voucher and the basket.
update emp set empcid='CURITIBA', empest='18', empnuf='PR', empend='RUA XV DE NOVEMBRO', empnum='100',
               empbai='CENTRO', empcep='80020310', empcgm='11.222.333/0001-81', empins='123.456.789',
               empcnf='4711302', empeco='RUA XV DE NOVEMBRO, 100 - CENTRO', empalm=10, empdal=1, empceb=132,
               empdcb=1 where empcod=1;
update tur set turdin=16 where empreg=1 and turcod=1 and turmac='2026-12-01';
update tme set tmesit=1, tmeman='', tmealm='', tmetde='', tmesda=''
 where empreg=1 and tmecod=1 and tmemac='2026-12-01' and tmedia='2026-12-09';
insert into tur (empreg, turcod, turmac, turnom, turtip) values (1, 2, '2026-12-01', 'ESCALA 12X36', 1);
update fun set funtur=1, funafp=1, functp='1234567', funser='001', funcao='AUXILIAR ADMINISTRATIVO' where funemp=1;
update fun set funtur=2 where funemp=1 and funcod=2;
update fun set funmat='000000', funvat=1, funalm=1, funceb=1 where funemp=1 and funcod=1;
insert into vtr (vtremp, vtrcod, vtretr, vtrlin, vtrmac, vtrnet, vtriti, vtrqtd, vtruni)
values (1, 1, 1, 1, '2026-12-01', 'VIACAO SUL', 'CENTRO', 44, 4.5);
insert into vtr (vtremp, vtrcod, vtretr, vtrlin, vtrmac, vtrnet, vtriti, vtrqtd, vtruni)
values (1, 1, 1, 2, '2026-12-01', 'VIACAO SUL', 'BAIRRO', 22, 5);
commit;
