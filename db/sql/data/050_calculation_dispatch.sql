-- The rules of the calculation sequence's items (table scmregra, declared in
-- schema/scmregra.sql): for each item code of an employer's sequence, the procedure
-- that calculates it, the calculation kinds it runs in and the workers it runs for. The monthly
-- calculation (kinds 1, 2, 5 and 6) and the termination (kind 4) reach the same procedures through it;
-- a new rule is one more line here. db/README.md lists these lines ("Itens da sequência"), and a test
-- keeps that list equal to this table.
-- In the termination (kinds 3, 4 and 7) the items whose rule belongs to the month (commissions, daily
-- allowances, night premium, meals, …) take only what was typed for them, and the termination items
-- 4001 to 4999, which the termination writes itself, are not recalculated. The vacation tax (5003) is a
-- rule of every kind: it taxes the vacation (kind 3) and settles it in the monthly payroll and the
-- termination (kinds 1 and 4); in the other kinds only what was typed for it is taken.

INSERT INTO scmregra (regord, regini, regfim, regesp, regtfu, regntf, regmar, regpro, regarg)
  VALUES (10, 12, 12, '1,2,3,4,5,6,7', '', '', '', '', '');
INSERT INTO scmregra (regord, regini, regfim, regesp, regtfu, regntf, regmar, regpro, regarg)
  VALUES (20, 1, 1, '1', '', '', '', 'calc_salario',
          ':diastrabalhados, :diasdeferias, :diasafastado, :afastamentodomes, :diasmaternidade');
INSERT INTO scmregra (regord, regini, regfim, regesp, regtfu, regntf, regmar, regpro, regarg)
  VALUES (30, 5001, 5001, '1,3,4,5,6,7', '', '3', '', 'calc_inss', '');
INSERT INTO scmregra (regord, regini, regfim, regesp, regtfu, regntf, regmar, regpro, regarg)
  VALUES (40, 5004, 5004, '1,3,4,5,6,7', '', '', '', 'calc_inssdecimo', '');
INSERT INTO scmregra (regord, regini, regfim, regesp, regtfu, regntf, regmar, regpro, regarg)
  VALUES (50, 5002, 5002, '1,3,4,5,6,7', '', '', '', 'calc_irf', '');
INSERT INTO scmregra (regord, regini, regfim, regesp, regtfu, regntf, regmar, regpro, regarg)
  VALUES (60, 5022, 5022, '1,3,4,5,6,7', '', '', '', 'calc_irfdecimo', '');
INSERT INTO scmregra (regord, regini, regfim, regesp, regtfu, regntf, regmar, regpro, regarg)
  VALUES (70, 5023, 5023, '1,3,4,5,6,7', '', '', '', 'calc_irfferiasindenizadas', '');
INSERT INTO scmregra (regord, regini, regfim, regesp, regtfu, regntf, regmar, regpro, regarg)
  VALUES (75, 5048, 5048, '1,4', '', '', '', 'calc_irfplr', '');
INSERT INTO scmregra (regord, regini, regfim, regesp, regtfu, regntf, regmar, regpro, regarg)
  VALUES (80, 99, 99, '1,4', '', '', '', 'calc_salariofamilia', ':ultimodiatrabalhado');
INSERT INTO scmregra (regord, regini, regfim, regesp, regtfu, regntf, regmar, regpro, regarg)
  VALUES (90, 500, 599, '1,3,4,5,6,7', '', '', '', 'calc_horasextras', ':item');
INSERT INTO scmregra (regord, regini, regfim, regesp, regtfu, regntf, regmar, regpro, regarg)
  VALUES (100, 5007, 5007, '1', '0,3,7', '', '', 'calc_contribuicaosindical', '');
INSERT INTO scmregra (regord, regini, regfim, regesp, regtfu, regntf, regmar, regpro, regarg)
  VALUES (101, 5007, 5007, '4', '0,3,7', '', '', 'calc_verbadigitada', ':item');
INSERT INTO scmregra (regord, regini, regfim, regesp, regtfu, regntf, regmar, regpro, regarg)
  VALUES (110, 5036, 5036, '1', '', '', '', 'calc_mensalidadesindical', '');
INSERT INTO scmregra (regord, regini, regfim, regesp, regtfu, regntf, regmar, regpro, regarg)
  VALUES (111, 5036, 5036, '4', '', '', '', 'calc_verbadigitada', ':item');
INSERT INTO scmregra (regord, regini, regfim, regesp, regtfu, regntf, regmar, regpro, regarg)
  VALUES (120, 5018, 5018, '1', '0,7,8', '', '', 'calc_reversaosalarial', '');
INSERT INTO scmregra (regord, regini, regfim, regesp, regtfu, regntf, regmar, regpro, regarg)
  VALUES (121, 5018, 5018, '4', '0,7,8', '', '', 'calc_verbadigitada', ':item');
INSERT INTO scmregra (regord, regini, regfim, regesp, regtfu, regntf, regmar, regpro, regarg)
  VALUES (130, 14, 14, '1,5,6', '', '', 'FUNANU', 'calc_tempodeservico', ':item');
INSERT INTO scmregra (regord, regini, regfim, regesp, regtfu, regntf, regmar, regpro, regarg)
  VALUES (131, 15, 15, '1,5,6', '', '', 'FUNBIE', 'calc_tempodeservico', ':item');
INSERT INTO scmregra (regord, regini, regfim, regesp, regtfu, regntf, regmar, regpro, regarg)
  VALUES (132, 16, 16, '1,5,6', '', '', 'FUNTRI', 'calc_tempodeservico', ':item');
INSERT INTO scmregra (regord, regini, regfim, regesp, regtfu, regntf, regmar, regpro, regarg)
  VALUES (133, 17, 17, '1,5,6', '', '', 'FUNQUI', 'calc_tempodeservico', ':item');
INSERT INTO scmregra (regord, regini, regfim, regesp, regtfu, regntf, regmar, regpro, regarg)
  VALUES (134, 14, 17, '3,4,7', '', '', '', 'calc_verbadigitada', ':item');
INSERT INTO scmregra (regord, regini, regfim, regesp, regtfu, regntf, regmar, regpro, regarg)
  VALUES (140, 18, 18, '1,5,6', '', '', '', 'calc_comissoes', '');
INSERT INTO scmregra (regord, regini, regfim, regesp, regtfu, regntf, regmar, regpro, regarg)
  VALUES (141, 18, 18, '3,4,7', '', '', '', 'calc_verbadigitada', ':item');
INSERT INTO scmregra (regord, regini, regfim, regesp, regtfu, regntf, regmar, regpro, regarg)
  VALUES (150, 26, 26, '1,5,6', '', '', '', 'calc_diarias', '');
INSERT INTO scmregra (regord, regini, regfim, regesp, regtfu, regntf, regmar, regpro, regarg)
  VALUES (151, 26, 26, '3,4,7', '', '', '', 'calc_verbadigitada', ':item');
INSERT INTO scmregra (regord, regini, regfim, regesp, regtfu, regntf, regmar, regpro, regarg)
  VALUES (160, 600, 600, '1,5,6', '', '', '', 'calc_adicionalnoturno',
          ':diastrabalhados - :diasdeferias - :diasafastado - :afastamentodomes - :diasmaternidade');
INSERT INTO scmregra (regord, regini, regfim, regesp, regtfu, regntf, regmar, regpro, regarg)
  VALUES (161, 600, 600, '3,4,7', '', '', '', 'calc_verbadigitada', ':item');
INSERT INTO scmregra (regord, regini, regfim, regesp, regtfu, regntf, regmar, regpro, regarg)
  VALUES (170, 8, 8, '1,3,4,5,6,7', '', '', '', 'calc_periculosidade', '');
INSERT INTO scmregra (regord, regini, regfim, regesp, regtfu, regntf, regmar, regpro, regarg)
  VALUES (180, 7, 7, '1,3,4,5,6,7', '', '', '', 'calc_insalubridade',
          ':diastrabalhados + :diasmaternidade - :diasafastado - :diasdeferias');
INSERT INTO scmregra (regord, regini, regfim, regesp, regtfu, regntf, regmar, regpro, regarg)
  VALUES (190, 31, 31, '1,3,4,5,6,7', '', '', '', 'calc_dsr', '');
INSERT INTO scmregra (regord, regini, regfim, regesp, regtfu, regntf, regmar, regpro, regarg)
  VALUES (200, 32, 32, '1,3,4,5,6,7', '', '', '', 'calc_verbapercentual', '');
INSERT INTO scmregra (regord, regini, regfim, regesp, regtfu, regntf, regmar, regpro, regarg)
  VALUES (210, 5020, 5020, '1,3,4,5,6,7', '', '', '', 'calc_valetransporte', '');
INSERT INTO scmregra (regord, regini, regfim, regesp, regtfu, regntf, regmar, regpro, regarg)
  VALUES (220, 5034, 5034, '1,3,4,5,6,7', '', '', '', 'calc_beneficio', ':item');
INSERT INTO scmregra (regord, regini, regfim, regesp, regtfu, regntf, regmar, regpro, regarg)
  VALUES (221, 5040, 5040, '1,3,4,5,6,7', '', '', '', 'calc_beneficio', ':item');
INSERT INTO scmregra (regord, regini, regfim, regesp, regtfu, regntf, regmar, regpro, regarg)
  VALUES (230, 68, 68, '1,5,6', '', '', 'FUNPVA', 'calc_verbaadicional', '');
INSERT INTO scmregra (regord, regini, regfim, regesp, regtfu, regntf, regmar, regpro, regarg)
  VALUES (231, 68, 68, '3,4,7', '', '', '', 'calc_verbadigitada', ':item');
INSERT INTO scmregra (regord, regini, regfim, regesp, regtfu, regntf, regmar, regpro, regarg)
  VALUES (240, 5027, 5027, '1,5,6', '', '', '', 'calc_refeicoes', ':diastrabalhados');
INSERT INTO scmregra (regord, regini, regfim, regesp, regtfu, regntf, regmar, regpro, regarg)
  VALUES (241, 5027, 5027, '3,4,7', '', '', '', 'calc_verbadigitada', ':item');
INSERT INTO scmregra (regord, regini, regfim, regesp, regtfu, regntf, regmar, regpro, regarg)
  VALUES (250, 5029, 5030, '1,5,6', '', '', '', 'calc_cestaoucafe', ':diastrabalhados, :item');
INSERT INTO scmregra (regord, regini, regfim, regesp, regtfu, regntf, regmar, regpro, regarg)
  VALUES (251, 5029, 5030, '3,4,7', '', '', '', 'calc_verbadigitada', ':item');
INSERT INTO scmregra (regord, regini, regfim, regesp, regtfu, regntf, regmar, regpro, regarg)
  VALUES (260, 5003, 5003, '1,3,4,5,6,7', '', '', '', 'calc_irfferias', '');
INSERT INTO scmregra (regord, regini, regfim, regesp, regtfu, regntf, regmar, regpro, regarg)
  VALUES (270, 5012, 5012, '1,3,4,5,6,7', '', '', '', 'calc_verbadigitada', ':item');
INSERT INTO scmregra (regord, regini, regfim, regesp, regtfu, regntf, regmar, regpro, regarg)
  VALUES (271, 5051, 5051, '1,3,4,5,6,7', '', '', '', 'calc_verbadigitada', ':item');
INSERT INTO scmregra (regord, regini, regfim, regesp, regtfu, regntf, regmar, regpro, regarg)
  VALUES (280, 5017, 5017, '1,5,6', '', '1,4,6', '', 'calc_confederativa', '');
INSERT INTO scmregra (regord, regini, regfim, regesp, regtfu, regntf, regmar, regpro, regarg)
  VALUES (281, 5017, 5017, '3,4,7', '', '1,4,6', '', 'calc_verbadigitada', ':item');
INSERT INTO scmregra (regord, regini, regfim, regesp, regtfu, regntf, regmar, regpro, regarg)
  VALUES (290, 5010, 5010, '1,5,6', '0,2,7,8', '', '', 'calc_pensao', '');
INSERT INTO scmregra (regord, regini, regfim, regesp, regtfu, regntf, regmar, regpro, regarg)
  VALUES (291, 5010, 5010, '3,4,7', '0,2,7,8', '', '', 'calc_verbadigitada', ':item');
INSERT INTO scmregra (regord, regini, regfim, regesp, regtfu, regntf, regmar, regpro, regarg)
  VALUES (300, 67, 67, '1,2,5,6', '7', '', 'FUNHAT', 'calc_horaatividade', '');
INSERT INTO scmregra (regord, regini, regfim, regesp, regtfu, regntf, regmar, regpro, regarg)
  VALUES (310, 4001, 4999, '1,2,5,6', '', '', '', 'calc_outraverba', ':item');
INSERT INTO scmregra (regord, regini, regfim, regesp, regtfu, regntf, regmar, regpro, regarg)
  VALUES (320, 2, 3, '1,2,3,5,6,7', '', '', '', 'calc_outraverba', ':item');
INSERT INTO scmregra (regord, regini, regfim, regesp, regtfu, regntf, regmar, regpro, regarg)
  VALUES (321, 6, 6, '1,2,3,5,6,7', '', '', '', 'calc_outraverba', ':item');
INSERT INTO scmregra (regord, regini, regfim, regesp, regtfu, regntf, regmar, regpro, regarg)
  VALUES (322, 19, 19, '1,2,3,5,6,7', '', '', '', 'calc_outraverba', ':item');
INSERT INTO scmregra (regord, regini, regfim, regesp, regtfu, regntf, regmar, regpro, regarg)
  VALUES (323, 21, 21, '1,2,3,5,6,7', '', '', '', 'calc_outraverba', ':item');
INSERT INTO scmregra (regord, regini, regfim, regesp, regtfu, regntf, regmar, regpro, regarg)
  VALUES (324, 25, 25, '1,2,3,5,6,7', '', '', '', 'calc_outraverba', ':item');
INSERT INTO scmregra (regord, regini, regfim, regesp, regtfu, regntf, regmar, regpro, regarg)
  VALUES (325, 44, 44, '1,2,3,5,6,7', '', '', '', 'calc_outraverba', ':item');
INSERT INTO scmregra (regord, regini, regfim, regesp, regtfu, regntf, regmar, regpro, regarg)
  VALUES (326, 48, 49, '1,2,3,5,6,7', '', '', '', 'calc_outraverba', ':item');
INSERT INTO scmregra (regord, regini, regfim, regesp, regtfu, regntf, regmar, regpro, regarg)
  VALUES (327, 79, 79, '1,2,3,5,6,7', '', '', '', 'calc_outraverba', ':item');
INSERT INTO scmregra (regord, regini, regfim, regesp, regtfu, regntf, regmar, regpro, regarg)
  VALUES (1000, NULL, NULL, '1,2,3,4,5,6,7', '', '', '', 'calc_outraverba', ':item');
