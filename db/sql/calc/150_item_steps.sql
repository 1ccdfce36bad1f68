-- The steps every calculation rule shares: the reference text of an item, writing an item to cal, the
-- total of an item, a calculation base, and a typed entry that wins over the formula. The monthly
-- calculation (kinds 1, 2, 5 and 6) and the termination (kind 4) both use them.
-- Amounts are NUMERIC with four decimals; item values are rounded to cents (ROUND: halves away from zero).

-- Raised, with the reason in Portuguese, when the calculation lacks what it needs (a legal table of the
-- month, the worker's data of the month, a salary): nothing is calculated as zero in silence.
CREATE EXCEPTION ex_calculo_sem_dados 'Faltam dados para o cálculo';

SET TERM ^ ;

-- The reference of a calculated item is text, as the payslip shows it: the number with two decimals,
-- a decimal comma and thousands points, at least six characters wide (" 30,00"); no reference is empty.
CREATE OR ALTER FUNCTION fn_referencia (valor NUMERIC(18,4)) RETURNS VARCHAR(30)
AS
DECLARE n NUMERIC(18,2);
DECLARE inteiro VARCHAR(20);
DECLARE milhares VARCHAR(30) = '';
DECLARE texto VARCHAR(30);
BEGIN
  IF (valor IS NULL OR valor = 0) THEN RETURN '';
  n = ROUND(ABS(valor), 2);
  inteiro = CAST(TRUNC(n) AS BIGINT);
  WHILE (CHAR_LENGTH(inteiro) > 3) DO
  BEGIN
    milhares = '.' || RIGHT(inteiro, 3) || milhares;
    inteiro = LEFT(inteiro, CHAR_LENGTH(inteiro) - 3);
  END
  texto = '';
  IF (valor < 0) THEN texto = '-';
  texto = texto || inteiro || milhares || ',' ||
          LPAD(CAST(CAST((n - TRUNC(n)) * 100 AS INTEGER) AS VARCHAR(2)), 2, '0');
  IF (CHAR_LENGTH(texto) < 6) THEN texto = LPAD(texto, 6);
  RETURN texto;
END^

-- One calculated item. An empty name takes the pay item's own name.
CREATE OR ALTER PROCEDURE calc_gravaritem (emp INTEGER, cod INTEGER, mac DATE, esp INTEGER, pro INTEGER,
                                           pcc INTEGER, ref NUMERIC(18,4), sre VARCHAR(1),
                                           val NUMERIC(18,4), hrs NUMERIC(18,4), qtd NUMERIC(18,4),
                                           pct NUMERIC(18,4), tip INTEGER, nom VARCHAR(40))
AS
BEGIN
  IF (COALESCE(TRIM(nom), '') = '') THEN
    SELECT p.pronom FROM emp e JOIN pro p ON p.empreg = e.empreg AND p.procod = :pro
    WHERE e.empcod = :emp INTO :nom;
  INSERT INTO cal (calemp, calcod, calmac, calesp, calpro, calpcc, calref, calsre, calval, calhrs, calqtd,
                   calpct, caltip, calnom)
  VALUES (:emp, :cod, :mac, :esp, :pro, COALESCE(:pcc, 0), fn_referencia(:ref), COALESCE(:sre, ''), :val,
          COALESCE(:hrs, 0), COALESCE(:qtd, 0), COALESCE(:pct, 0), :tip, COALESCE(:nom, ''));
END^

-- Sum of the calculated values of one item of the worker in the month and kind.
CREATE OR ALTER PROCEDURE calc_totalitem (emp INTEGER, cod INTEGER, mac DATE, esp INTEGER, pro INTEGER)
RETURNS (total NUMERIC(18,4))
AS
BEGIN
  SELECT COALESCE(SUM(calval), 0) FROM cal
  WHERE calemp = :emp AND calcod = :cod AND calmac = :mac AND calesp = :esp AND calpro = :pro
  INTO :total;
  SUSPEND;
END^

-- A base is the sum of the items written so far whose pay item carries the base's switch: earnings
-- (codes up to 5000) add, deductions (5001 to 8999) subtract. The weekly rest of an item (1000 + its
-- code) follows that item's switches unless it has a pay item of its own. The income-tax bases also
-- lose the dependants' deduction (item 9048).
CREATE OR ALTER PROCEDURE calc_base (emp INTEGER, cod INTEGER, mac DATE, esp INTEGER, base INTEGER)
RETURNS (valor NUMERIC(18,4))
AS
DECLARE dep NUMERIC(18,4) = 0;
BEGIN
  SELECT COALESCE(SUM(c.calval * IIF(c.calpro > 5000, -1, 1) *
           CASE :base
             WHEN 9011 THEN p.proiap WHEN 9049 THEN p.proiap WHEN 9012 THEN p.proidt
             WHEN 9013 THEN p.proidr WHEN 9014 THEN p.profgt
             WHEN 9015 THEN IIF(:esp = 5, p.profpp, p.profdt)
             WHEN 9020 THEN p.proirf WHEN 9021 THEN IIF(:esp = 4, p.prordr, p.proird) WHEN 9023 THEN p.proife
             WHEN 9024 THEN p.proifi WHEN 9025 THEN p.proper WHEN 9027 THEN p.prohat
             WHEN 9028 THEN p.prodsc WHEN 9030 THEN p.prosfa WHEN 9031 THEN p.provtr
             WHEN 9032 THEN p.probhe WHEN 9033 THEN p.proban WHEN 9034 THEN p.probin
             WHEN 9035 THEN p.probcs WHEN 9036 THEN p.procfd WHEN 9038 THEN p.provad
             WHEN 9039 THEN p.proptl WHEN 9040 THEN p.proanu WHEN 9041 THEN p.probie
             WHEN 9042 THEN p.protri WHEN 9043 THEN p.proqui WHEN 9046 THEN p.promsi
             ELSE 0 END), 0)
  FROM cal c
  JOIN emp e ON e.empcod = c.calemp
  JOIN pro p ON p.empreg = e.empreg
   AND p.procod = COALESCE((SELECT r.procod FROM pro r WHERE r.empreg = e.empreg AND r.procod = c.calpro),
                           IIF(c.calpro BETWEEN 1001 AND 1999, c.calpro - 1000, c.calpro))
  WHERE c.calemp = :emp AND c.calcod = :cod AND c.calmac = :mac AND c.calesp = :esp AND c.calpro < 9000
  INTO :valor;
  IF (base IN (9020, 9021)) THEN
  BEGIN
    SELECT total FROM calc_totalitem (:emp, :cod, :mac, :esp, 9048) INTO :dep;
    valor = valor - dep;
  END
  SUSPEND;
END^

-- A typed entry of the item wins over its formula: every entry of the worker, month, kind read and
-- item is written under the kind written. Quantities are valued at the item's unit value or the daily
-- salary, hours at the hourly salary, both reduced to the item's percentage.
CREATE OR ALTER PROCEDURE calc_verbadigitada (emp INTEGER, cod INTEGER, mac DATE, esp INTEGER,
                                              grava INTEGER, pro INTEGER)
RETURNS (achou SMALLINT)
AS
DECLARE dpcc INTEGER;
DECLARE dqtd NUMERIC(18,4);
DECLARE dhrs NUMERIC(18,4);
DECLARE dval NUMERIC(18,4);
DECLARE dref VARCHAR(20);
DECLARE dnom VARCHAR(40);
DECLARE unit NUMERIC(18,4);
DECLARE pct NUMERIC(18,4);
DECLARE hpd NUMERIC(18,4) = 0;
DECLARE spd NUMERIC(18,4) = 0;
DECLARE sph NUMERIC(18,4) = 0;
DECLARE cme NUMERIC(18,4) = 0;
DECLARE udi NUMERIC(18,4) = 0;
DECLARE sal NUMERIC(18,4) = 0;
DECLARE pag SMALLINT = 0;
DECLARE v NUMERIC(18,4);
DECLARE h NUMERIC(18,4);
DECLARE q NUMERIC(18,4);
DECLARE r NUMERIC(18,4);
DECLARE s VARCHAR(1);
BEGIN
  achou = 0;
  SELECT dmehpd, dmespd, dmesph, dmecme, dmeudi FROM dme
  WHERE dmeemp = :emp AND dmecod = :cod AND dmemac = :mac INTO :hpd, :spd, :sph, :cme, :udi;
  SELECT funsal, funpag FROM fun WHERE funemp = :emp AND funcod = :cod INTO :sal, :pag;
  unit = 0;
  pct = 0;
  SELECT IIF(p.proval > 0, p.proval, 0), p.propct FROM emp e JOIN pro p ON p.empreg = e.empreg
  WHERE e.empcod = :emp AND p.procod = :pro INTO :unit, :pct;
  FOR SELECT digpcc, digqtd, dighrs, digval, digref, dignom FROM dig
      WHERE digemp = :emp AND digcod = :cod AND digmac = :mac AND digesp = :esp AND digpro = :pro
      INTO :dpcc, :dqtd, :dhrs, :dval, :dref, :dnom
  DO
  BEGIN
    achou = 1;
    v = 0; h = 0; q = 0; r = 0; s = '';
    IF (dqtd > 0) THEN
    BEGIN
      r = dqtd; q = dqtd; h = ROUND(hpd * dqtd, 2);
      IF (unit <> 0) THEN BEGIN s = 'Q'; v = unit * dqtd; END
      ELSE BEGIN s = 'D'; v = spd * dqtd; END
      IF (pct <> 100) THEN v = v * pct / 100;
    END
    ELSE IF (dhrs > 0) THEN
    BEGIN
      r = dhrs; s = 'H'; h = dhrs; v = sph * dhrs;
      IF (pct <> 100) THEN v = v * pct / 100;
    END
    ELSE IF (dval > 0) THEN
    BEGIN
      s = ' '; v = dval;
      IF (sph > 0) THEN h = ROUND(v / sph, 2);
      ELSE IF (sal > 0) THEN
      BEGIN
        IF (pag <> 0 AND cme > 0) THEN h = ROUND(v / (sal / cme), 2);
        ELSE IF (pag = 0 AND udi > 0) THEN q = ROUND(v / (sal / udi), 2);
      END
    END
    IF (v > 0) THEN
    BEGIN
      v = ROUND(v, 2);
      IF (COALESCE(TRIM(dref), '') <> '') THEN s = '';
      EXECUTE PROCEDURE calc_gravaritem (:emp, :cod, :mac, :grava, :pro, :dpcc, :r, :s, :v, :h, :q, :pct, 1,
                                         :dnom);
    END
  END
  SUSPEND;
END^

SET TERM ; ^
