-- Calculation rules of the benefits and the union items: family allowance, transport voucher, benefits,
-- meals, basic food basket or breakfast, alimony, and the union dues and contributions.

SET TERM ^ ;

-- Family allowance (99): the quota per entitled child (dmesfa) when the remuneration of base 9030 is
-- within the table's limit, in proportion to the days from the admission (or the 1st) to the last day
-- worked, a whole month counting as dmeudi days: the last day of a termination (afa, from the walk) or
-- of a dismissal recorded for the month (resafa of a worker in condition 83). Nothing for a worker in
-- a complementary termination (95), nor in the month he returns from a leave of illness or accident
-- that began before it (condition 2 or 5). The monthly calculation and the termination both run it.
CREATE OR ALTER PROCEDURE calc_salariofamilia (emp INTEGER, cod INTEGER, mac DATE, esp INTEGER, grava INTEGER,
                                               afa DATE, per INTEGER = NULL, ipa DATE = NULL, con SMALLINT = NULL,
                                               cmp DATE = NULL)
AS
DECLARE pcc INTEGER;
DECLARE condicao SMALLINT;
DECLARE adm DATE;
DECLARE resafa DATE;
DECLARE achou SMALLINT;
DECLARE udi NUMERIC(18,4) = 30;
DECLARE filhos INTEGER = 0;
DECLARE sf1 NUMERIC(18,4) = 0;
DECLARE sf2 NUMERIC(18,4) = 0;
DECLARE qt1 NUMERIC(18,4) = 0;
DECLARE qt2 NUMERIC(18,4) = 0;
DECLARE rem NUMERIC(18,4);
DECLARE ini DATE;
DECLARE fim DATE;
DECLARE d NUMERIC(18,4);
DECLARE v NUMERIC(18,4) = 0;
DECLARE ult DATE;
BEGIN
  SELECT funpcc, funcon, funadm, resafa FROM fun WHERE funemp = :emp AND funcod = :cod
  INTO :pcc, :condicao, :adm, :resafa;
  condicao = COALESCE(con, condicao);
  IF (condicao = 95) THEN EXIT;
  achou = 0;
  IF (EXISTS (SELECT 1 FROM dig WHERE digemp = :emp AND digcod = :cod AND digmac = :mac AND digpro = 99)) THEN
    SELECT achou FROM calc_verbadigitada (:emp, :cod, :mac, :esp, :grava, 99, :per, :ipa, :con, :cmp) INTO :achou;
  IF (achou = 1) THEN EXIT;
  ult = DATEADD(-1 DAY TO DATEADD(1 MONTH TO mac));
  SELECT dmeudi, dmesfa FROM dme WHERE dmeemp = :emp AND dmecod = :cod AND dmemac = :mac INTO :udi, :filhos;
  IF (COALESCE(filhos, 0) <= 0) THEN EXIT;
  IF (udi IS NULL OR udi <= 0) THEN udi = 30;
  fim = ult;
  IF (esp = 4 AND afa IS NOT NULL) THEN fim = afa;
  ELSE IF ((esp = 4 OR condicao = 83) AND resafa IS NOT NULL) THEN fim = resafa;
  IF (fim < mac) THEN EXIT;
  IF (fim > ult) THEN fim = ult;
  ini = MAXVALUE(COALESCE(adm, mac), mac);
  IF (ini > fim) THEN EXIT;
  SELECT COALESCE(t.indsf1, 0), COALESCE(t.indsf2, 0), COALESCE(t.indqt1, 0), COALESCE(t.indqt2, 0)
  FROM calc_tabelasdomes (:mac) t INTO :sf1, :sf2, :qt1, :qt2;
  SELECT valor FROM calc_base (:emp, :cod, :mac, :esp, 9030, :per, :ipa, :con, :cmp) INTO :rem;
  IF (rem <= 0 OR rem > sf2) THEN EXIT;
  IF (condicao IN (2, 5) AND EXISTS (SELECT 1 FROM faf WHERE funemp = :emp AND funcod = :cod AND ativo = 1
                                 AND funret BETWEEN :mac AND :ult AND funafa < :mac)) THEN
    EXIT;
  v = filhos * IIF(ROUND(rem, 2) <= ROUND(sf1, 2), qt1, qt2);
  -- Days of a commercial month: the month's end counts as its day udi.
  d = IIF(fim = ult, udi, EXTRACT(DAY FROM fim)) - IIF(ini = mac, 1, MINVALUE(EXTRACT(DAY FROM ini), udi)) + 1;
  IF (d < udi) THEN v = v * d / udi;
  v = ROUND(v, 2);
  IF (v > 0) THEN
    EXECUTE PROCEDURE calc_gravaritem (:emp, :cod, :mac, :grava, 99, :pcc, :filhos, 'Q', :v, 0, 0, 0, 0, '', :per,
                                       :ipa, :con, :cmp, NULL, 5);
END^

-- Transport voucher (5020): the item's percentage (6 %) of base 9031, the base salary (for establishments
-- that count working days, only the share of the shift's working days the worker was present), but never
-- more than the vouchers bought for the worker in the month cost (Lei 7.418/1985 art. 4, Decreto
-- 10.854/2021): the value of each line, or its count at its fare when no value was written.
CREATE OR ALTER PROCEDURE calc_valetransporte (emp INTEGER, cod INTEGER, mac DATE, esp INTEGER, grava INTEGER,
                                               per INTEGER = NULL, ipa DATE = NULL,
                                               con SMALLINT = NULL, cmp DATE = NULL)
AS
DECLARE pcc INTEGER;
DECLARE vat SMALLINT = 0;
DECLARE achou SMALLINT;
DECLARE pct NUMERIC(18,4) = 0;
DECLARE base NUMERIC(18,4);
DECLARE custo NUMERIC(18,4);
DECLARE v NUMERIC(18,4) = 0;
DECLARE empreg INTEGER;
DECLARE modo SMALLINT;
DECLARE tur INTEGER;
DECLARE udi NUMERIC(18,4);
DECLARE faltas NUMERIC(18,4);
DECLARE diasfalta NUMERIC(18,4);
DECLARE nabase NUMERIC(18,4);
DECLARE uteis INTEGER;
BEGIN
  achou = 0;
  IF (EXISTS (SELECT 1 FROM dig WHERE digemp = :emp AND digcod = :cod AND digmac = :mac AND digpro = 5020)) THEN
    SELECT achou FROM calc_verbadigitada (:emp, :cod, :mac, :esp, :grava, 5020, :per, :ipa, :con, :cmp) INTO :achou;
  IF (achou = 1) THEN EXIT;
  SELECT funpcc, funvat FROM fun WHERE funemp = :emp AND funcod = :cod INTO :pcc, :vat;
  IF (vat <> 1) THEN EXIT;
  SELECT p.propct FROM emp e JOIN pro p ON p.empreg = e.empreg WHERE e.empcod = :emp AND p.procod = 5020
  INTO :pct;
  SELECT valor FROM calc_base (:emp, :cod, :mac, :esp, 9031, :per, :ipa, :con, :cmp) INTO :base;
  SELECT e.empreg, COALESCE(e.empvtr, 0), f.funtur, d.dmeudi FROM fun f
  JOIN emp e ON e.empcod = f.funemp
  LEFT JOIN dme d ON d.dmeemp = f.funemp AND d.dmecod = f.funcod AND d.dmemac = :mac
  WHERE f.funemp = :emp AND f.funcod = :cod INTO :empreg, :modo, :tur, :udi;
  IF (modo = 1 AND udi > 0) THEN
  BEGIN
    -- Working days: the salary base less absences, per day of the month, for the shift's working days
    -- less the days absent.
    -- The absences are the calculation's own: of the enjoyment period when one is given, and in
    -- complementary termination those of rco at the competence.
    SELECT COALESCE(SUM(c.calval), 0), COALESCE(SUM(c.calqtd), 0), COALESCE(SUM(IIF(p.provtr = 1, c.calval, 0)), 0)
    FROM (SELECT calpro, calval, calqtd FROM cal
          WHERE COALESCE(:con, 0) <> 95 AND calemp = :emp AND calcod = :cod AND calmac = :mac AND calesp = :esp
            AND calpro BETWEEN 5012 AND 5051 AND calpro IN (5012, 5051)
            AND (:ipa IS NULL OR (ferper = COALESCE(:per, 0) AND COALESCE(feripa, calmac) = :ipa))
          UNION ALL
          SELECT calpro, calval, calqtd FROM rco
          WHERE :con = 95 AND calemp = :emp AND calcod = :cod AND calmac = COALESCE(:cmp, :mac) AND calesp = :esp
            AND calpro BETWEEN 5012 AND 5051 AND calpro IN (5012, 5051)) c
    LEFT JOIN pro p ON p.empreg = :empreg AND p.procod = c.calpro
    INTO :faltas, :diasfalta, :nabase;
    uteis = 0;
    SELECT turdme FROM tur WHERE empreg = :empreg AND turcod = :tur AND turmac = :mac INTO :uteis;
    -- Absences that already lowered the base are not taken off twice.
    base = (base + nabase - faltas) / udi;
    base = base * (COALESCE(uteis, 0) - IIF(faltas > 0, TRUNC(diasfalta), 0));
  END
  IF (base > 0) THEN v = base * pct / 100;
  SELECT COALESCE(SUM(IIF(vtrtot > 0, vtrtot, ROUND(vtrqtd * vtruni, 2))), 0) FROM vtr
  WHERE vtremp = :emp AND vtrcod = :cod AND vtrmac = :mac INTO :custo;
  IF (custo > 0 AND custo <= v) THEN v = custo;
  v = ROUND(v, 2);
  IF (v > 0) THEN
    EXECUTE PROCEDURE calc_gravaritem (:emp, :cod, :mac, :grava, 5020, :pcc, :pct, '%', :v, 0, 0, 0, 0, '',
                                       :per, :ipa, :con, :cmp);
END^

-- Health plan (5034) and life insurance (5040): the worker's own value, else the establishment's.
CREATE OR ALTER PROCEDURE calc_beneficio (emp INTEGER, cod INTEGER, mac DATE, esp INTEGER, grava INTEGER,
                                          pro INTEGER,
                                          per INTEGER = NULL, ipa DATE = NULL, con SMALLINT = NULL, cmp DATE = NULL)
AS
DECLARE pcc INTEGER;
DECLARE opta SMALLINT = 0;
DECLARE proprio NUMERIC(18,4) = 0;
DECLARE empresa NUMERIC(18,4) = 0;
DECLARE achou SMALLINT;
DECLARE v NUMERIC(18,4);
BEGIN
  IF (esp IN (5, 6)) THEN EXIT;
  achou = 0;
  IF (EXISTS (SELECT 1 FROM dig WHERE digemp = :emp AND digcod = :cod AND digmac = :mac AND digpro = :pro)) THEN
    SELECT achou FROM calc_verbadigitada (:emp, :cod, :mac, :esp, :grava, :pro, :per, :ipa, :con, :cmp) INTO :achou;
  IF (achou = 1) THEN EXIT;
  SELECT f.funpcc, IIF(:pro = 5034, f.funame, f.funsvg), IIF(:pro = 5034, f.funvam, f.funvsv),
         IIF(:pro = 5034, e.empvam, e.empsvg)
  FROM fun f JOIN emp e ON e.empcod = f.funemp
  WHERE f.funemp = :emp AND f.funcod = :cod INTO :pcc, :opta, :proprio, :empresa;
  IF (opta <> 1) THEN EXIT;
  v = IIF(proprio > 0, proprio, COALESCE(empresa, 0));
  v = ROUND(v, 2);
  IF (v > 0) THEN
    EXECUTE PROCEDURE calc_gravaritem (:emp, :cod, :mac, :grava, :pro, :pcc, 0, '', :v, 0, 0, 0, 0, '',
                                       :per, :ipa, :con, :cmp);
END^

-- Union monthly fee (5036): the union's percentage of base 9046 or its fixed value, within its
-- minimum and maximum, for workers who pay it.
CREATE OR ALTER PROCEDURE calc_mensalidadesindical (emp INTEGER, cod INTEGER, mac DATE, esp INTEGER,
                                                    grava INTEGER,
                                                    per INTEGER = NULL, ipa DATE = NULL,
                                                    con SMALLINT = NULL, cmp DATE = NULL)
AS
DECLARE pcc INTEGER;
DECLARE dms SMALLINT = 0;
DECLARE achou SMALLINT;
DECLARE pms NUMERIC(18,4) = 0;
DECLARE vms NUMERIC(18,4) = 0;
DECLARE mms NUMERIC(18,4) = 0;
DECLARE mam NUMERIC(18,4) = 0;
DECLARE base NUMERIC(18,4);
DECLARE v NUMERIC(18,4) = 0;
DECLARE r NUMERIC(18,4) = 0;
DECLARE s VARCHAR(1) = '';
BEGIN
  SELECT funpcc, fundms FROM fun WHERE funemp = :emp AND funcod = :cod INTO :pcc, :dms;
  IF (dms <> 1) THEN EXIT;
  achou = 0;
  IF (EXISTS (SELECT 1 FROM dig WHERE digemp = :emp AND digcod = :cod AND digmac = :mac AND digpro = 5036)) THEN
    SELECT achou FROM calc_verbadigitada (:emp, :cod, :mac, :esp, :grava, 5036, :per, :ipa, :con, :cmp) INTO :achou;
  IF (achou = 1) THEN EXIT;
  SELECT sinpms, sinvms, sinmms, sinmam FROM dme WHERE dmeemp = :emp AND dmecod = :cod AND dmemac = :mac
  INTO :pms, :vms, :mms, :mam;
  IF (NOT (pms > 0 OR vms > 0)) THEN EXIT;
  IF (pms > 0) THEN
  BEGIN
    SELECT valor FROM calc_base (:emp, :cod, :mac, :esp, 9046, :per, :ipa, :con, :cmp) INTO :base;
    IF (base > 0) THEN BEGIN r = pms; s = '%'; v = base * pms / 100; END
  END
  IF (vms > 0) THEN BEGIN r = 0; s = ''; v = vms; END
  v = ROUND(v, 2);
  IF (mms > 0 AND v < mms) THEN v = mms;
  IF (mam > 0 AND v > mam) THEN v = mam;
  IF (v > 0) THEN
    EXECUTE PROCEDURE calc_gravaritem (:emp, :cod, :mac, :grava, 5036, :pcc, :r, :s, :v, 0, 0, 0, 0, '',
                                       :per, :ipa, :con, :cmp);
END^

-- Salary reversion (5018) in the union's months: its percentage of the monthly salary or its fixed value,
-- within its minimum and ceiling.
CREATE OR ALTER PROCEDURE calc_reversaosalarial (emp INTEGER, cod INTEGER, mac DATE, esp INTEGER, grava INTEGER,
                                                 per INTEGER = NULL, ipa DATE = NULL,
                                                 con SMALLINT = NULL, cmp DATE = NULL)
AS
DECLARE pcc INTEGER;
DECLARE achou SMALLINT;
DECLARE mes INTEGER;
DECLARE dr1 INTEGER;
DECLARE dr2 INTEGER;
DECLARE dr3 INTEGER;
DECLARE dr4 INTEGER;
DECLARE prs NUMERIC(18,4) = 0;
DECLARE vrs NUMERIC(18,4) = 0;
DECLARE mrs NUMERIC(18,4) = 0;
DECLARE trs NUMERIC(18,4) = 0;
DECLARE spm NUMERIC(18,4) = 0;
DECLARE v NUMERIC(18,4) = 0;
DECLARE r NUMERIC(18,4) = 0;
DECLARE s VARCHAR(1) = '';
BEGIN
  achou = 0;
  IF (EXISTS (SELECT 1 FROM dig WHERE digemp = :emp AND digcod = :cod AND digmac = :mac AND digpro = 5018)) THEN
    SELECT achou FROM calc_verbadigitada (:emp, :cod, :mac, :esp, :grava, 5018, :per, :ipa, :con, :cmp) INTO :achou;
  IF (achou = 1) THEN EXIT;
  SELECT funpcc FROM fun WHERE funemp = :emp AND funcod = :cod INTO :pcc;
  SELECT sindr1, sindr2, sindr3, sindr4, sinprs, sinvrs, sinmrs, sintrs, dmespm FROM dme
  WHERE dmeemp = :emp AND dmecod = :cod AND dmemac = :mac
  INTO :dr1, :dr2, :dr3, :dr4, :prs, :vrs, :mrs, :trs, :spm;
  mes = EXTRACT(MONTH FROM mac);
  IF (mes NOT IN (dr1, dr2, dr3, dr4) OR NOT (prs > 0 OR vrs > 0)) THEN EXIT;
  IF (prs > 0) THEN BEGIN v = prs * spm / 100; r = prs; s = '%'; END
  IF (vrs > 0) THEN BEGIN v = vrs; r = 0; s = ''; END
  IF (v > 0) THEN
  BEGIN
    IF (mrs > 0 AND v < mrs) THEN BEGIN v = mrs; r = 0; s = ''; END
    IF (trs > 0 AND v > trs) THEN BEGIN v = trs; r = 0; s = ''; END
  END
  v = ROUND(v, 2);
  IF (v > 0) THEN
    EXECUTE PROCEDURE calc_gravaritem (:emp, :cod, :mac, :grava, 5018, :pcc, :r, :s, :v, 0, 0, 0, 0, '',
                                       :per, :ipa, :con, :cmp);
END^

-- Confederative or assistance contribution (5017): the union's percentage of base 9036 (the items that
-- carry the confederative switch procfd) or its fixed value, within its minimum and maximum.
CREATE OR ALTER PROCEDURE calc_confederativa (emp INTEGER, cod INTEGER, mac DATE, esp INTEGER, grava INTEGER,
                                              per INTEGER = NULL, ipa DATE = NULL, con SMALLINT = NULL,
                                              cmp DATE = NULL)
AS
DECLARE pcc INTEGER;
DECLARE achou SMALLINT;
DECLARE cfd NUMERIC(18,4) = 0;
DECLARE vcc NUMERIC(18,4) = 0;
DECLARE mcc NUMERIC(18,4) = 0;
DECLARE tcc NUMERIC(18,4) = 0;
DECLARE base NUMERIC(18,4);
DECLARE v NUMERIC(18,4) = 0;
DECLARE r NUMERIC(18,4) = 0;
DECLARE s VARCHAR(1) = '';
BEGIN
  achou = 0;
  IF (EXISTS (SELECT 1 FROM dig WHERE digemp = :emp AND digcod = :cod AND digmac = :mac AND digpro = 5017)) THEN
    SELECT achou FROM calc_verbadigitada (:emp, :cod, :mac, :esp, :grava, 5017, :per, :ipa, :con, :cmp) INTO :achou;
  IF (achou = 1) THEN EXIT;
  SELECT funpcc FROM fun WHERE funemp = :emp AND funcod = :cod INTO :pcc;
  SELECT sincfd, sinvcc, sinmcc, sintcc FROM dme WHERE dmeemp = :emp AND dmecod = :cod AND dmemac = :mac
  INTO :cfd, :vcc, :mcc, :tcc;
  IF (NOT (cfd > 0 OR vcc > 0)) THEN EXIT;
  IF (cfd > 0) THEN
  BEGIN
    SELECT valor FROM calc_base (:emp, :cod, :mac, :esp, 9036, :per, :ipa, :con, :cmp) INTO :base;
    IF (base > 0) THEN BEGIN v = base * cfd / 100; r = cfd; s = '%'; END
  END
  IF (vcc > 0) THEN BEGIN v = vcc; r = 0; s = ''; END
  v = ROUND(v, 2);
  IF (mcc > 0 AND v < mcc) THEN BEGIN v = mcc; r = 0; s = ''; END
  IF (tcc > 0 AND v > tcc) THEN BEGIN v = tcc; r = 0; s = ''; END
  IF (v > 0) THEN
    EXECUTE PROCEDURE calc_gravaritem (:emp, :cod, :mac, :grava, 5017, :pcc, :r, :s, :v, 0, 0, 0, 0, '', :per, :ipa,
                                       :con, :cmp);
END^

-- Union contribution (5007): one day of the union salary (or of base 9035 when the establishment says
-- so). Since the contribution became optional it is deducted only from workers marked to have it
-- deducted: in March, or in the month after an admission from April on.
CREATE OR ALTER PROCEDURE calc_contribuicaosindical (emp INTEGER, cod INTEGER, mac DATE, esp INTEGER,
                                                     grava INTEGER,
                                                     per INTEGER = NULL, ipa DATE = NULL,
                                                     con SMALLINT = NULL, cmp DATE = NULL)
AS
DECLARE pcc INTEGER;
DECLARE csi SMALLINT = 0;
DECLARE pag SMALLINT = 0;
DECLARE tfu SMALLINT;
DECLARE adm DATE;
DECLARE achou SMALLINT;
DECLARE bcs SMALLINT = 0;
DECLARE sca NUMERIC(18,4) = 0;
DECLARE hpd NUMERIC(18,4) = 0;
DECLARE spm NUMERIC(18,4) = 0;
DECLARE base NUMERIC(18,4) = 0;
DECLARE v NUMERIC(18,4);
BEGIN
  achou = 0;
  IF (EXISTS (SELECT 1 FROM dig WHERE digemp = :emp AND digcod = :cod AND digmac = :mac AND digpro = 5007)) THEN
    SELECT achou FROM calc_verbadigitada (:emp, :cod, :mac, :esp, :grava, 5007, :per, :ipa, :con, :cmp) INTO :achou;
  IF (achou = 1) THEN EXIT;
  SELECT funpcc, funcsi, funpag, funtfu, funadm FROM fun WHERE funemp = :emp AND funcod = :cod
  INTO :pcc, :csi, :pag, :tfu, :adm;
  IF (csi <> 1) THEN EXIT;
  IF (NOT (EXTRACT(MONTH FROM mac) = 3 OR
           (EXTRACT(MONTH FROM mac) >= 4 AND adm IS NOT NULL AND
            DATEADD(1 MONTH TO DATEADD(1 - EXTRACT(DAY FROM adm) DAY TO adm)) = mac))) THEN
    EXIT;
  SELECT COALESCE(empbcs, 0) FROM emp WHERE empcod = :emp INTO :bcs;
  SELECT dmesca, dmehpd, dmespm FROM dme WHERE dmeemp = :emp AND dmecod = :cod AND dmemac = :mac
  INTO :sca, :hpd, :spm;
  IF (bcs <> 0) THEN SELECT valor FROM calc_base (:emp, :cod, :mac, :esp, 9035, :per, :ipa, :con, :cmp) INTO :base;
  ELSE IF (sca > 0) THEN base = IIF(pag <> 0 AND tfu <> 7, hpd * 30 * sca, sca);
  ELSE base = spm;
  IF (base <= 0) THEN EXIT;
  v = ROUND(base / 30, 2);
  IF (v > 0) THEN
    EXECUTE PROCEDURE calc_gravaritem (:emp, :cod, :mac, :grava, 5007, :pcc, 1, 'D', :v, 0, 0, 0, 0, '',
                                       :per, :ipa, :con, :cmp);
END^

-- The income tax withheld on a single base q (9020 in the month and the termination, 9023 in the
-- vacation, 9021 in the second 13th instalment) when a deduction a more (an alimony) comes off it, with
-- legais the legal deductions already in it: in the month the simplified discount when it is larger
-- than the legal deductions, then the reduction of the competence on the income before deductions; in
-- the vacation the reduction; in the 13th the table alone.
CREATE OR ALTER PROCEDURE calc_impostoretido (mac DATE, esp INTEGER, q NUMERIC(18,4), legais NUMERIC(18,4),
                                              a NUMERIC(18,4))
RETURNS (imposto NUMERIC(18,4))
AS
DECLARE simplificado NUMERIC(18,4) = 0;
DECLARE base NUMERIC(18,4);
BEGIN
  base = q - a;
  IF (esp IN (1, 4)) THEN
  BEGIN
    SELECT desconto FROM calc_descontosimplificado (:mac) INTO :simplificado;
    IF (simplificado > legais + a) THEN base = q + legais - simplificado;
  END
  SELECT imposto FROM calc_impostoderenda (:mac, :base) INTO :imposto;
  IF (esp IN (1, 3, 4)) THEN
    SELECT devido FROM calc_reducaoimposto (:mac, :q + :legais, :imposto) INTO :imposto;
  SUSPEND;
END^

-- The income tax of the several bases of a calculation (9020 or the kind's own q, 9022, 9023, 9024) when
-- an alimony a comes off each of them: with retido 1 as each tax procedure withholds it (q by the rules
-- of the kind, the vacation with the reduction of the competence and never below the g its calculation
-- withheld, the 13th salary and the indemnified vacation by the table alone), with retido 0 by the table
-- alone, as the band walk of calc_pensao solves it.
CREATE OR ALTER PROCEDURE calc_impostosdasbases (mac DATE, esp INTEGER, q NUMERIC(18,4), legais NUMERIC(18,4),
                                                 q2 NUMERIC(18,4), q3 NUMERIC(18,4), legais3 NUMERIC(18,4),
                                                 g NUMERIC(18,4), q4 NUMERIC(18,4), a NUMERIC(18,4),
                                                 retido SMALLINT)
RETURNS (imposto NUMERIC(18,4))
AS
DECLARE t NUMERIC(18,4);
BEGIN
  imposto = 0;
  IF (q > 0) THEN
  BEGIN
    IF (retido = 1) THEN SELECT imposto FROM calc_impostoretido (:mac, :esp, :q, :legais, :a) INTO :t;
    ELSE SELECT imposto FROM calc_impostoderenda (:mac, :q - :a) INTO :t;
    imposto = imposto + t;
  END
  IF (q3 > 0 OR g > 0) THEN
  BEGIN
    t = 0;
    IF (q3 > 0 AND retido = 1) THEN SELECT imposto FROM calc_impostoretido (:mac, 3, :q3, :legais3, :a) INTO :t;
    ELSE IF (q3 > 0) THEN SELECT imposto FROM calc_impostoderenda (:mac, :q3 - :a) INTO :t;
    imposto = imposto + MAXVALUE(t, g);
  END
  IF (q2 > 0) THEN
  BEGIN
    SELECT imposto FROM calc_impostoderenda (:mac, :q2 - :a) INTO :t;
    imposto = imposto + t;
  END
  IF (q4 > 0) THEN
  BEGIN
    SELECT imposto FROM calc_impostoderenda (:mac, :q4 - :a) INTO :t;
    imposto = imposto + t;
  END
  SUSPEND;
END^

-- Court-ordered alimony of up to four beneficiaries (5010, 5044, 5045, 5046): the beneficiary's
-- percentage of the minimum wage, the monthly salary, the contribution bases or the items defined for
-- it, either as it is or of the pay left after INSS and income tax. Since the alimony itself lowers the
-- income tax, the share of the net pay is solved band by band of the income-tax table.
-- Worked here for a worker who has alimony (compensao 1) or a typed alimony entry in the month
-- (comdigitadas 1): calc_pensao opens it for those only.
CREATE OR ALTER PROCEDURE calc_pensaodosbeneficiarios (emp INTEGER, cod INTEGER, mac DATE, esp INTEGER,
                                                       grava INTEGER, per INTEGER, ipa DATE, con SMALLINT,
                                                       cmp DATE, compensao SMALLINT, comdigitadas SMALLINT)
AS
DECLARE pcc INTEGER;
DECLARE n INTEGER;
DECLARE item INTEGER;
DECLARE achou SMALLINT;
DECLARE pen NUMERIC(18,4);
DECLARE bpe SMALLINT;
DECLARE ape SMALLINT;
DECLARE sit SMALLINT;
DECLARE c NUMERIC(18,4);
DECLARE b NUMERIC(18,4);
DECLARE t NUMERIC(18,4);
DECLARE s NUMERIC(18,4);
DECLARE q NUMERIC(18,4);
DECLARE q2 NUMERIC(18,4);
DECLARE q3 NUMERIC(18,4);
DECLARE q4 NUMERIC(18,4);
DECLARE g NUMERIC(18,4);
DECLARE unica SMALLINT;
DECLARE indtab DATE;
DECLARE tab DATE;
DECLARE indsal NUMERIC(18,4) = 0;
DECLARE spm NUMERIC(18,4) = 0;
DECLARE f NUMERIC(18,4);
DECLARE r NUMERIC(18,4);
DECLARE d NUMERIC(18,4);
DECLARE lim NUMERIC(18,4);
DECLARE taxa NUMERIC(18,4);
DECLARE primeira DATE;
DECLARE legais NUMERIC(18,4);
DECLARE lo NUMERIC(18,4);
DECLARE hi NUMERIC(18,4);
DECLARE ret NUMERIC(18,4);
DECLARE tab9 NUMERIC(18,4);
DECLARE a NUMERIC(18,4);
DECLARE a1 NUMERIC(18,4);
DECLARE rr NUMERIC(18,4);
DECLARE num NUMERIC(18,4);
DECLARE den NUMERIC(18,4);
DECLARE liquidado SMALLINT;
DECLARE rq NUMERIC(18,4); DECLARE dq NUMERIC(18,4); DECLARE sq SMALLINT;
DECLARE r2 NUMERIC(18,4); DECLARE d2 NUMERIC(18,4); DECLARE s2 SMALLINT;
DECLARE r3 NUMERIC(18,4); DECLARE d3 NUMERIC(18,4); DECLARE s3 SMALLINT;
DECLARE r4 NUMERIC(18,4); DECLARE d4 NUMERIC(18,4); DECLARE s4 SMALLINT;
DECLARE familia NUMERIC(18,4);
DECLARE pro INTEGER;
DECLARE bq NUMERIC(18,4); DECLARE bq2 NUMERIC(18,4); DECLARE bq3 NUMERIC(18,4); DECLARE bq4 NUMERIC(18,4);
DECLARE bg NUMERIC(18,4);
DECLARE legais3 NUMERIC(18,4);
DECLARE lidos SMALLINT = 0;
BEGIN
  n = 1;
  WHILE (n <= 4) DO
  BEGIN
    item = DECODE(n, 1, 5010, 2, 5044, 3, 5045, 5046);
    pen = 0; bpe = NULL; ape = NULL; sit = 0;
    IF (compensao = 1) THEN
      SELECT DECODE(:n, 1, funpen1, 2, funpen2, 3, funpen3, funpen4), DECODE(:n, 1, funbpe1, 2, funbpe2, 3, funbpe3, funbpe4),
             DECODE(:n, 1, funape1, 2, funape2, 3, funape3, funape4), DECODE(:n, 1, funsit1, 2, funsit2, 3, funsit3, funsit4)
      FROM fpa WHERE fpaemp = :emp AND fpacod = :cod INTO :pen, :bpe, :ape, :sit;
    achou = 0;
    IF (comdigitadas = 1) THEN
      SELECT achou FROM calc_verbadigitada (:emp, :cod, :mac, :esp, :grava, :item, :per, :ipa, :con, :cmp) INTO :achou;
    IF (achou = 0 AND sit = 1 AND pen > 0) THEN
    BEGIN
      IF (lidos = 0) THEN
      BEGIN
        SELECT funpcc FROM fun WHERE funemp = :emp AND funcod = :cod INTO :pcc;
        SELECT MAX(indmac) FROM ime WHERE indmac <= :mac INTO :indtab;
        SELECT indsal FROM ime WHERE indmac = :indtab INTO :indsal;
        SELECT dmespm FROM dme WHERE dmeemp = :emp AND dmecod = :cod AND dmemac = :mac INTO :spm;
        SELECT MAX(irfmac) FROM irf WHERE irfmac <= :mac INTO :tab;
        lidos = 1;
      END
      c = pen / 100;
      b = 0;
      -- In the second 13th instalment the first instalment's alimony was already paid: its base comes
      -- off (the minimum wage's or the salary's share, or the advance 5009 from the contribution bases).
      IF (esp = 6 AND bpe IN (0, 1, 2)) THEN
      BEGIN
        primeira = NULL;
        SELECT dtempr FROM dte WHERE dteemp = :emp AND dtecod = :cod AND dteano = EXTRACT(YEAR FROM :mac)
        INTO :primeira;
        IF (primeira IS NOT NULL) THEN
        BEGIN
          primeira = DATEADD(1 - EXTRACT(DAY FROM primeira) DAY TO primeira);
          SELECT total FROM calc_totalitem (:emp, :cod, :primeira, 5, :item, NULL, NULL, :con, :cmp) INTO :t;
          IF (bpe = 2) THEN
          BEGIN
            IF (t > 0) THEN
            BEGIN
              SELECT total FROM calc_totalitem (:emp, :cod, :mac, 6, 5009, NULL, NULL, :con, :cmp) INTO :t;
              b = b - t;
            END
          END
          ELSE
            b = b - t * 100 / pen;
        END
      END
      IF (bpe = 0) THEN b = b + IIF(esp = 5, indsal / 2, indsal);
      ELSE IF (bpe = 1) THEN b = b + IIF(esp = 5, spm / 2, spm);
      ELSE IF (bpe = 2) THEN
      BEGIN
        SELECT valor FROM calc_base (:emp, :cod, :mac, :esp, 9011, :per, :ipa, :con, :cmp) INTO :t; b = b + t;
        SELECT valor FROM calc_base (:emp, :cod, :mac, :esp, 9012, :per, :ipa, :con, :cmp) INTO :t; b = b + t;
        SELECT valor FROM calc_base (:emp, :cod, :mac, :esp, 9013, :per, :ipa, :con, :cmp) INTO :t; b = b + t;
      END
      ELSE IF (bpe = 3) THEN
        -- Each beneficiary's base is made of the items defined for that beneficiary.
        FOR SELECT dpapro FROM dpa WHERE dpaemp = :emp AND dpacod = :cod AND dpaseq = :item
              AND dpapro NOT IN (5002, 5003, 5021, 5022, 5023, 99)
            INTO :pro
        DO
        BEGIN
          SELECT total FROM calc_totalitem (:emp, :cod, :mac, :esp, :pro, :per, :ipa, :con, :cmp) INTO :t;
          b = b + IIF(pro > 5000, -t, t);
        END
      IF (b > 0) THEN
      BEGIN
        IF (ape = 1) THEN a = b * c;
        ELSE
        BEGIN
          s = 0; q = 0; q2 = 0; q3 = 0; q4 = 0; g = 0;
          IF (esp IN (1, 3, 4)) THEN
          BEGIN
            SELECT total FROM calc_totalitem (:emp, :cod, :mac, :esp, 5001, :per, :ipa, :con, :cmp) INTO :t; s = t;
            SELECT total FROM calc_totalitem (:emp, :cod, :mac, :esp, 5004, :per, :ipa, :con, :cmp) INTO :t; s = s + t;
          END
          IF (esp = 3) THEN
            SELECT valor FROM calc_base (:emp, :cod, :mac, :esp, 9023, :per, :ipa, :con, :cmp) INTO :q;
          ELSE IF (esp = 4) THEN
          BEGIN
            SELECT valor FROM calc_base (:emp, :cod, :mac, :esp, 9020, :per, :ipa, :con, :cmp) INTO :q;
            SELECT valor FROM calc_base (:emp, :cod, :mac, :esp, 9022, :per, :ipa, :con, :cmp) INTO :q2;
            SELECT valor FROM calc_base (:emp, :cod, :mac, :esp, 9023, :per, :ipa, :con, :cmp) INTO :q3;
            SELECT total FROM calc_totalitem (:emp, :cod, :mac, 3, 5003, NULL, NULL, :con, :cmp) INTO :g;
            SELECT valor FROM calc_base (:emp, :cod, :mac, :esp, 9024, :per, :ipa, :con, :cmp) INTO :q4;
          END
          ELSE IF (esp = 1) THEN
          BEGIN
            SELECT valor FROM calc_base (:emp, :cod, :mac, :esp, 9020, :per, :ipa, :con, :cmp) INTO :q;
            SELECT valor FROM calc_base (:emp, :cod, :mac, :esp, 9023, :per, :ipa, :con, :cmp) INTO :q3;
            SELECT total FROM calc_totalitem (:emp, :cod, :mac, 3, 5003, NULL, NULL, :con, :cmp) INTO :g;
          END
          ELSE IF (esp = 6) THEN
          BEGIN
            SELECT total FROM calc_totalitem (:emp, :cod, :mac, :esp, 5004, :per, :ipa, :con, :cmp) INTO :s;
            SELECT valor FROM calc_base (:emp, :cod, :mac, :esp, 9021, :per, :ipa, :con, :cmp) INTO :q;
          END
          -- The bases as read, for the solution on the tax as withheld below.
          bq = MAXVALUE(q, 0); bq2 = MAXVALUE(q2, 0); bq3 = MAXVALUE(q3, 0); bq4 = MAXVALUE(q4, 0);
          bg = IIF(q3 < 0, 0, g);
          IF (q < 0) THEN q = 0;
          IF (q2 >= 0 AND q = 0) THEN BEGIN q = q2; q2 = 0; END
          IF (q2 < 0) THEN q2 = 0;
          IF (q3 >= 0 AND q = 0) THEN BEGIN q = q3; q3 = 0; END
          IF (q3 < 0) THEN BEGIN q3 = 0; g = 0; END
          IF (q4 >= 0 AND q = 0) THEN BEGIN q = q4; q4 = 0; END
          IF (q4 < 0) THEN q4 = 0;
          unica = IIF(esp IN (3, 6) OR (esp = 1 AND q3 = 0) OR (esp = 4 AND q3 = 0 AND q2 = 0 AND q4 = 0), 1, 0);
          f = 0; liquidado = 0; a = 0;
          rq = 0; dq = 0; sq = 0; r2 = 0; d2 = 0; s2 = 0; r3 = 0; d3 = 0; s3 = 0; r4 = 0; d4 = 0; s4 = 0;
          FOR SELECT irfval, irfper, irfded FROM irf WHERE irfmac = :tab ORDER BY irffxa INTO :lim, :taxa, :d
          DO
          BEGIN
            IF (taxa <= 0) THEN f = lim;
            ELSE
            BEGIN
              r = taxa / 100;
              IF (unica = 1) THEN
              BEGIN
                liquidado = 1;
                rr = 0;
                den = 1 - r * c;
                IF (g > 0) THEN
                BEGIN
                  num = d + (b - s - r * q);
                  num = num * c;
                  a1 = num / den;
                  rr = g - (r * (q - a1) - d);
                  IF (rr > 0) THEN rr = den * rr; ELSE rr = 0;
                END
                num = d + (b - s - r * q) - rr;
                num = num * c;
                a = num / den;
                IF (f >= q - a) THEN BEGIN a = (b - s) * c; LEAVE; END
                IF (q - a <= lim) THEN LEAVE;
              END
              ELSE
              BEGIN
                IF (sq = 0 AND q > f) THEN BEGIN rq = r; dq = d; END
                IF (s3 = 0 AND q3 > f) THEN BEGIN r3 = r; d3 = d; END
                IF (s2 = 0 AND q2 > f) THEN BEGIN r2 = r; d2 = d; END
                IF (s4 = 0 AND q4 > f) THEN BEGIN r4 = r; d4 = d; END
                den = 1 - (rq + r3 + r2 + r4) * c;
                num = (b - s) - q * rq + dq - q3 * r3 + d3 - q2 * r2 + d2 - q4 * r4 + d4;
                num = num * c;
                a = num / den;
                rr = g - ((q3 - a) * r3 - d3);
                IF (rr > 0) THEN rr = (1 - c * r3) * rr; ELSE rr = 0;
                IF (sq = 0 AND rq > 0 AND f >= q - a) THEN BEGIN rq = 0; dq = 0; END
                IF (s3 = 0 AND r3 > 0 AND f >= q3 - a) THEN BEGIN r3 = 0; d3 = 0; END
                IF (s2 = 0 AND r2 > 0 AND f >= q2 - a) THEN BEGIN r2 = 0; d2 = 0; END
                IF (s4 = 0 AND r4 > 0 AND f >= q4 - a) THEN BEGIN r4 = 0; d4 = 0; END
                den = 1 - (rq + r3 + r2 + r4) * c;
                num = (b - s) - q * rq + dq - q3 * r3 + d3 - rr - q2 * r2 + d2 - q4 * r4 + d4;
                num = num * c;
                a = num / den;
                IF (sq = 0 AND q - a <= lim) THEN sq = 1;
                IF (s3 = 0 AND q3 - a <= lim) THEN s3 = 1;
                IF (s2 = 0 AND q2 - a <= lim) THEN s2 = 1;
                IF (s4 = 0 AND q4 - a <= lim) THEN s4 = 1;
                IF (sq + s2 + s3 + s4 > 0) THEN liquidado = 1;
              END
            END
          END
          IF (liquidado = 0) THEN a = (b - s) * c;
          -- The walk solves on the table's tax. Where the tax withheld differs from it (the simplified
          -- discount, the reduction of the competence, the minimum), the share is solved again on the
          -- tax as withheld: A = c x (B - S - T(A)), T falling as A grows, so halving the interval finds it.
          IF (unica = 1 AND g = 0) THEN
          BEGIN
            SELECT valor FROM calc_deducoeslegais (:emp, :cod, :mac, :esp, IIF(:esp = 3, 9023, 9020), :per, :ipa,
                                                   :con, :cmp) INTO :legais;
            SELECT imposto FROM calc_impostoretido (:mac, :esp, :q, :legais, :a) INTO :ret;
            SELECT imposto FROM calc_impostoderenda (:mac, :q - :a) INTO :tab9;
            IF (ret <> tab9) THEN
            BEGIN
              lo = 0; hi = MAXVALUE((b - s) * c, 0);
              WHILE (hi - lo > 0.0001) DO
              BEGIN
                a = ROUND((lo + hi) / 2, 4);
                SELECT imposto FROM calc_impostoretido (:mac, :esp, :q, :legais, :a) INTO :ret;
                IF (a - c * (b - s - ret) < 0) THEN lo = a; ELSE hi = a;
              END
              a = hi;
            END
          END
          -- With several bases the same: the tax as withheld is the sum of the taxes that the month's, the
          -- vacation's, the 13th salary's and the indemnified vacation's procedures withhold on their bases.
          ELSE IF (unica = 0 AND esp IN (1, 4)) THEN
          BEGIN
            SELECT valor FROM calc_deducoeslegais (:emp, :cod, :mac, :esp, 9020, :per, :ipa, :con, :cmp) INTO :legais;
            SELECT valor FROM calc_deducoeslegais (:emp, :cod, :mac, :esp, 9023, :per, :ipa, :con, :cmp)
            INTO :legais3;
            SELECT imposto FROM calc_impostosdasbases (:mac, :esp, :bq, :legais, :bq2, :bq3, :legais3, :bg, :bq4,
                                                       :a, 1) INTO :ret;
            SELECT imposto FROM calc_impostosdasbases (:mac, :esp, :bq, :legais, :bq2, :bq3, :legais3, :bg, :bq4,
                                                       :a, 0) INTO :tab9;
            IF (ret <> tab9) THEN
            BEGIN
              lo = 0; hi = MAXVALUE((b - s) * c, 0);
              WHILE (hi - lo > 0.0001) DO
              BEGIN
                a = ROUND((lo + hi) / 2, 4);
                SELECT imposto FROM calc_impostosdasbases (:mac, :esp, :bq, :legais, :bq2, :bq3, :legais3, :bg,
                                                           :bq4, :a, 1) INTO :ret;
                IF (a - c * (b - s - ret) < 0) THEN lo = a; ELSE hi = a;
              END
              a = hi;
            END
          END
        END
        a = ROUND(a, 2);
        IF (EXISTS (SELECT 1 FROM dpa WHERE dpaemp = :emp AND dpacod = :cod AND dpaseq = :item AND dpapro = 99)) THEN
        BEGIN
          SELECT total FROM calc_totalitem (:emp, :cod, :mac, :esp, 99, :per, :ipa, :con, :cmp) INTO :familia;
          a = a + familia;
        END
        IF (a > 0) THEN
          EXECUTE PROCEDURE calc_gravaritem (:emp, :cod, :mac, :grava, :item, :pcc, :pen, '%', :a, 0, 0, 0, 0, '',
                                             :per, :ipa, :con, :cmp);
      END
    END
    n = n + 1;
  END
END^

-- The month's alimony (calc_pensaodosbeneficiarios).
CREATE OR ALTER PROCEDURE calc_pensao (emp INTEGER, cod INTEGER, mac DATE, esp INTEGER, grava INTEGER,
                                       per INTEGER = NULL, ipa DATE = NULL, con SMALLINT = NULL, cmp DATE = NULL)
AS
DECLARE compensao SMALLINT;
DECLARE comdigitadas SMALLINT;
BEGIN
  -- Most workers have no alimony nor any typed alimony entry: then none of the four items is written, and
  -- the beneficiaries' procedure (whose sixty variables are set up at each call) is not opened.
  compensao = IIF(EXISTS (SELECT 1 FROM fpa WHERE fpaemp = :emp AND fpacod = :cod), 1, 0);
  comdigitadas = IIF(EXISTS (SELECT 1 FROM dig WHERE digemp = :emp AND digcod = :cod AND digmac = :mac
                                               AND digpro IN (5010, 5044, 5045, 5046)), 1, 0);
  IF (compensao = 0 AND comdigitadas = 0) THEN EXIT;
  EXECUTE PROCEDURE calc_pensaodosbeneficiarios (:emp, :cod, :mac, :esp, :grava, :per, :ipa, :con, :cmp,
                                                 :compensao, :comdigitadas);
END^

-- Meals: the credit (61) and the deduction (5027) of the establishment's meal value, each by its own
-- mode (1 the value, 2 the meal days of the worker's shift or the days worked, 3 the weekdays of the
-- month, 4 for the deduction the value as it is), reduced to the item's percentage. Typed entries of a
-- part replace its calculation.
CREATE OR ALTER PROCEDURE calc_refeicoes (emp INTEGER, cod INTEGER, mac DATE, esp INTEGER, grava INTEGER,
                                          dias NUMERIC(18,4),
                                                       per INTEGER = NULL, ipa DATE = NULL,
                                                       con SMALLINT = NULL, cmp DATE = NULL)
AS
DECLARE pcc INTEGER;
DECLARE empreg INTEGER;
DECLARE valor NUMERIC(18,4) = 0;
DECLARE modocredito SMALLINT = 0;
DECLARE mododesconto SMALLINT = 0;
DECLARE rcr SMALLINT = 0;
DECLARE alm SMALLINT = 0;
DECLARE tur INTEGER;
DECLARE passo INTEGER;
DECLARE item INTEGER;
DECLARE modo SMALLINT;
DECLARE elegivel SMALLINT;
DECLARE pct NUMERIC(18,4);
DECLARE digitado SMALLINT;
DECLARE dpcc INTEGER;
DECLARE dqtd NUMERIC(18,4);
DECLARE dval NUMERIC(18,4);
DECLARE dnom VARCHAR(40);
DECLARE n NUMERIC(18,4);
DECLARE d DATE;
DECLARE v NUMERIC(18,4);
DECLARE r NUMERIC(18,4);
DECLARE s VARCHAR(1);
DECLARE q NUMERIC(18,4);
BEGIN
  IF (esp IN (5, 6)) THEN EXIT;
  SELECT e.empreg, COALESCE(e.empalm, 0), COALESCE(e.empcrf, 0), COALESCE(e.empdal, 0), f.funpcc, f.funrcr,
         f.funalm, f.funtur
  FROM fun f JOIN emp e ON e.empcod = f.funemp WHERE f.funemp = :emp AND f.funcod = :cod
  INTO :empreg, :valor, :modocredito, :mododesconto, :pcc, :rcr, :alm, :tur;
  passo = 1;
  WHILE (passo <= 2) DO
  BEGIN
    item = IIF(passo = 1, 61, 5027);
    modo = IIF(passo = 1, modocredito, mododesconto);
    elegivel = IIF(IIF(passo = 1, rcr, alm) = 1 AND valor > 0 AND modo > 0, 1, 0);
    pct = 100;
    SELECT p.propct FROM pro p WHERE p.empreg = :empreg AND p.procod = :item INTO :pct;
    digitado = 0;
    FOR SELECT digpcc, digqtd, digval, dignom FROM dig
        WHERE digemp = :emp AND digcod = :cod AND digmac = :mac AND digesp = :esp AND digpro = :item
        INTO :dpcc, :dqtd, :dval, :dnom
    DO
    BEGIN
      digitado = 1;
      IF (elegivel = 1) THEN
      BEGIN
        v = valor; r = 0; s = '';
        IF (dval >= 0 AND dqtd = 0) THEN v = dval;
        ELSE IF (dqtd > 0) THEN
        BEGIN
          r = dqtd; s = 'D'; v = valor * dqtd;
          IF (pct <> 100) THEN v = v * pct / 100;
          v = ROUND(v, 2);
        END
        IF (v > 0) THEN
          EXECUTE PROCEDURE calc_gravaritem (:emp, :cod, :mac, :grava, :item, :dpcc, :r, :s, :v, 0, 0, 0, 1, :dnom,
                                             :per, :ipa, :con, :cmp);
      END
    END
    IF (digitado = 0 AND elegivel = 1) THEN
    BEGIN
      v = valor; r = 0; s = ''; q = 0;
      IF (modo = 1) THEN BEGIN r = pct; s = '%'; END
      ELSE IF (modo = 2) THEN
      BEGIN
        n = NULL;
        -- The meal table holds the open meal days of the shift; without any, the days worked stand in.
        SELECT COUNT(*) FROM tme WHERE empreg = :empreg AND tmecod = :tur AND tmemac = :mac
        HAVING COUNT(*) > 0 INTO :n;
        IF (n IS NULL) THEN n = dias;
        r = n; s = 'D'; v = valor * n; q = n;
      END
      ELSE IF (modo = 3) THEN
      BEGIN
        n = 0; d = mac;
        WHILE (d < DATEADD(1 MONTH TO mac)) DO
        BEGIN
          IF (EXTRACT(WEEKDAY FROM d) BETWEEN 1 AND 5) THEN n = n + 1;
          d = DATEADD(1 DAY TO d);
        END
        r = n; s = 'D'; v = valor * n;
      END
      IF (v > 0) THEN
      BEGIN
        IF (pct <> 100) THEN v = v * pct / 100;
        v = ROUND(v, 2);
        IF (v > 0) THEN
          EXECUTE PROCEDURE calc_gravaritem (:emp, :cod, :mac, :grava, :item, :pcc, :r, :s, :v, 0, :q, 0, 0, '',
                                             :per, :ipa, :con, :cmp);
      END
    END
    passo = passo + 1;
  END
END^

-- Food basket (63 credit, 5029 deduction) and breakfast (65 credit, 5030 deduction): the establishment's
-- value once (mode 1) or per day worked (mode 2), reduced to the item's percentage; a typed entry of a
-- part replaces it.
CREATE OR ALTER PROCEDURE calc_cestaoucafe (emp INTEGER, cod INTEGER, mac DATE, esp INTEGER, grava INTEGER,
                                            dias NUMERIC(18,4), desconto INTEGER,
                                                         per INTEGER = NULL, ipa DATE = NULL,
                                                         con SMALLINT = NULL, cmp DATE = NULL)
AS
DECLARE pcc INTEGER;
DECLARE empreg INTEGER;
DECLARE valor NUMERIC(18,4) = 0;
DECLARE modocredito SMALLINT = 0;
DECLARE mododesconto SMALLINT = 0;
DECLARE credita SMALLINT = 0;
DECLARE desconta SMALLINT = 0;
DECLARE passo INTEGER;
DECLARE item INTEGER;
DECLARE modo SMALLINT;
DECLARE pct NUMERIC(18,4);
DECLARE achou SMALLINT;
DECLARE v NUMERIC(18,4);
DECLARE r NUMERIC(18,4);
DECLARE s VARCHAR(1);
BEGIN
  IF (esp IN (5, 6)) THEN EXIT;
  IF (desconto = 5029) THEN
    SELECT e.empreg, COALESCE(e.empceb, 0), e.empccb, e.empdcb, f.funpcc, f.funcbc, f.funceb
    FROM fun f JOIN emp e ON e.empcod = f.funemp WHERE f.funemp = :emp AND f.funcod = :cod
    INTO :empreg, :valor, :modocredito, :mododesconto, :pcc, :credita, :desconta;
  ELSE
    SELECT e.empreg, COALESCE(e.empcam, 0), e.empccm, e.empdcm, f.funpcc, f.funcmc, f.funcam
    FROM fun f JOIN emp e ON e.empcod = f.funemp WHERE f.funemp = :emp AND f.funcod = :cod
    INTO :empreg, :valor, :modocredito, :mododesconto, :pcc, :credita, :desconta;
  passo = 1;
  WHILE (passo <= 2) DO
  BEGIN
    item = IIF(passo = 1, IIF(desconto = 5029, 63, 65), desconto);
    modo = IIF(passo = 1, modocredito, mododesconto);
    achou = 0;
    IF (EXISTS (SELECT 1 FROM dig WHERE digemp = :emp AND digcod = :cod AND digmac = :mac AND digpro = :item)) THEN
      SELECT achou FROM calc_verbadigitada (:emp, :cod, :mac, :esp, :grava, :item, :per, :ipa, :con, :cmp) INTO :achou;
    IF (achou = 0 AND IIF(passo = 1, credita, desconta) = 1 AND valor > 0 AND modo > 0) THEN
    BEGIN
      pct = 100;
      SELECT p.propct FROM pro p WHERE p.empreg = :empreg AND p.procod = :item INTO :pct;
      v = valor; r = 0; s = '';
      IF (modo = 1) THEN BEGIN r = pct; s = '%'; END
      ELSE IF (modo = 2) THEN BEGIN r = dias; s = 'D'; v = valor * dias; END
      IF (pct <> 100) THEN v = v * pct / 100;
      v = ROUND(v, 2);
      IF (v > 0) THEN
        EXECUTE PROCEDURE calc_gravaritem (:emp, :cod, :mac, :grava, :item, :pcc, :r, :s, :v, 0, :dias, 0, 0, '',
                                           :per, :ipa, :con, :cmp);
    END
    passo = passo + 1;
  END
END^

-- CPMF (93), run once after the sequence where the establishment has a rate (empcpm): the rate of the
-- net pay of the calculation (9005), kept with four decimals as the bank charged it; a typed entry
-- replaces it.
CREATE OR ALTER PROCEDURE calc_cpmf (emp INTEGER, cod INTEGER, mac DATE, esp INTEGER, grava INTEGER,
                                     per INTEGER = NULL, ipa DATE = NULL, con SMALLINT = NULL, cmp DATE = NULL)
AS
DECLARE pcc INTEGER;
DECLARE taxa NUMERIC(18,4) = 0;
DECLARE achou SMALLINT;
DECLARE liquido NUMERIC(18,4);
DECLARE v NUMERIC(18,4) = 0;
BEGIN
  SELECT COALESCE(empcpm, 0) FROM emp WHERE empcod = :emp INTO :taxa;
  IF (taxa <= 0) THEN EXIT;
  achou = 0;
  IF (EXISTS (SELECT 1 FROM dig WHERE digemp = :emp AND digcod = :cod AND digmac = :mac AND digpro = 93)) THEN
    SELECT achou FROM calc_verbadigitada (:emp, :cod, :mac, :esp, :grava, 93, :per, :ipa, :con, :cmp) INTO :achou;
  IF (achou = 1) THEN EXIT;
  SELECT funpcc FROM fun WHERE funemp = :emp AND funcod = :cod INTO :pcc;
  SELECT total FROM calc_totalitem (:emp, :cod, :mac, :esp, 9005, :per, :ipa, :con, :cmp) INTO :liquido;
  IF (liquido > 0) THEN v = liquido * taxa / 100;
  IF (v > 0) THEN
    EXECUTE PROCEDURE calc_gravaritem (:emp, :cod, :mac, :grava, 93, :pcc, :taxa, '%', :v, 0, 0, :taxa, 0, '',
                                       :per, :ipa, :con, :cmp);
END^

SET TERM ; ^
