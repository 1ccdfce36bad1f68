-- Calculation rules of the FGTS deposit and of the totals of the month (earnings, deductions, net).

SET TERM ^ ;

-- FGTS: the base of the month (9014), of the first 13th instalment (9015) or of the second (9016) and
-- the employer's deposit on it (9006, 9007, 9008) at 8 %, 2 % for apprentices (category 7). The payslips,
-- the payroll sheets and the GRRF part of a 13th run read each instalment under its own codes. The month's
-- base holds the vacation enjoyed in it (Lei 8.036/1990 art. 15 takes all the remuneration, the vacation
-- and its third included): the FGTS base of its vacation calculations, by the days of the month
-- (calc_feriasdomes), unless the payroll repeats the vacation items itself.
CREATE OR ALTER PROCEDURE calc_fgts (emp INTEGER, cod INTEGER, mac DATE, esp INTEGER)
AS
DECLARE pcc INTEGER;
DECLARE cat INTEGER;
DECLARE taxa NUMERIC(18,4);
DECLARE base NUMERIC(18,4);
DECLARE itembase INTEGER;
DECLARE itemdeposito INTEGER;
BEGIN
  IF (esp NOT IN (1, 5, 6)) THEN EXIT;
  SELECT funpcc, COALESCE(funcat, 0) FROM fun WHERE funemp = :emp AND funcod = :cod INTO :pcc, :cat;
  taxa = IIF(cat = 7, 2, 8);
  itembase = DECODE(esp, 1, 9014, 5, 9015, 9016);
  itemdeposito = DECODE(esp, 1, 9006, 5, 9007, 9008);
  SELECT valor FROM calc_base (:emp, :cod, :mac, :esp, :itembase) INTO :base;
  -- (The range bounds the index scan: the list alone is a scan and a bitmap per code.)
  IF (esp = 1 AND NOT EXISTS (SELECT 1 FROM cal WHERE calemp = :emp AND calcod = :cod AND calmac = :mac
                                AND calesp = 1 AND calpro BETWEEN 9 AND 37 AND calpro IN (9, 37))) THEN
    SELECT :base + MAXVALUE(valor, 0) FROM calc_feriasdomes (:emp, :cod, :mac, 9014) INTO :base;
  IF (base > 0) THEN
  BEGIN
    EXECUTE PROCEDURE calc_gravaritem (:emp, :cod, :mac, :esp, :itembase, :pcc, 0, '', :base, 0, 0, 0, 2, '');
    EXECUTE PROCEDURE calc_gravaritem (:emp, :cod, :mac, :esp, :itemdeposito, :pcc, :taxa, '%',
                                       ROUND(:base * :taxa / 100, 2), 0, 0, :taxa, 2, '');
  END
END^

-- Totals of the calculation: earnings (9003), deductions (9004, the month's advance 9002 included) and
-- net pay (9005), with the remaining bases written beside them; illustrative items count in neither.
-- The contribution bases of the worker go to basefgts. Everything the totals read of the worker's items
-- comes from one pass over them, taken once the advance is written: the totals; the bases as calc_base
-- makes each of them (INSS 9011 and 9012, income tax 9020 and 9021, the vacation's income tax 9023,
-- family allowance 9030); which of those bases a rule already wrote; and the sums basefgts keeps. None of
-- the rows the totals write (9003 to 9005 and those bases) enters any of these sums.
CREATE OR ALTER PROCEDURE calc_totais (emp INTEGER, cod INTEGER, mac DATE, esp INTEGER)
AS
DECLARE pcc INTEGER;
DECLARE tfu SMALLINT;
DECLARE rpp SMALLINT;
DECLARE adiantamento NUMERIC(18,4) = 0;
DECLARE proventos NUMERIC(18,4);
DECLARE descontos NUMERIC(18,4);
DECLARE base INTEGER;
DECLARE valor NUMERIC(18,4);
DECLARE binss NUMERIC(18,4);
DECLARE binss13 NUMERIC(18,4);
DECLARE binssout NUMERIC(18,4);
DECLARE bfgts NUMERIC(18,4);
DECLARE bfgts13 NUMERIC(18,4);
DECLARE b9020 NUMERIC(18,4);
DECLARE b9021 NUMERIC(18,4);
DECLARE b9023 NUMERIC(18,4);
DECLARE b9030 NUMERIC(18,4);
DECLARE dep NUMERIC(18,4);
DECLARE e9011 SMALLINT;
DECLARE e9012 SMALLINT;
DECLARE e9020 SMALLINT;
DECLARE e9021 SMALLINT;
DECLARE e9023 SMALLINT;
DECLARE e9030 SMALLINT;
DECLARE vinss NUMERIC(18,4);
DECLARE vinss13 NUMERIC(18,4);
DECLARE salmat NUMERIC(18,4);
DECLARE sfamilia NUMERIC(18,4);
DECLARE i INTEGER;
DECLARE empreg INTEGER;
DECLARE tememp INTEGER;
BEGIN
  SELECT funpcc, funtfu, COALESCE(funrpp, 0) FROM fun WHERE funemp = :emp AND funcod = :cod INTO :pcc, :tfu, :rpp;
  IF (esp = 1) THEN
  BEGIN
    SELECT COALESCE(SUM(calval), 0) FROM cal
    WHERE calemp = :emp AND calcod = :cod AND calmac = :mac AND calesp = 2 AND calpro = 9005
    INTO :adiantamento;
    IF (adiantamento > 0 AND NOT EXISTS (SELECT 1 FROM cal WHERE calemp = :emp AND calcod = :cod
                                           AND calmac = :mac AND calesp = 1 AND calpro = 9002)) THEN
      EXECUTE PROCEDURE calc_gravaritem (:emp, :cod, :mac, 1, 9002, :pcc, 0, '', :adiantamento, 0, 0, 0, 0, '');
  END
  -- Each item with the pay item its bases follow (p: its own, whose illustrative switch leaves it out of
  -- the totals, or for a weekly rest without one, that of its item), looked up once per item by the
  -- establishment's catalogue read here.
  SELECT empreg FROM emp WHERE empcod = :emp INTO :empreg;
  tememp = ROW_COUNT;
  SELECT COALESCE(SUM(IIF(s.total = 1 AND s.calpro <= 5000, s.calval, 0)), 0),
         COALESCE(SUM(IIF(s.total = 1 AND s.calpro > 5000, s.calval, 0)), 0),
         COALESCE(SUM(IIF(s.base = 1, s.v * s.proiap, 0)), 0), COALESCE(SUM(IIF(s.base = 1, s.v * s.proidt, 0)), 0),
         COALESCE(SUM(IIF(s.base = 1, s.v * IIF(s.procdc = 12, 0, s.proirf), 0)), 0),
         COALESCE(SUM(IIF(s.base = 1, s.v * IIF(:esp = 4, s.prordr,
                                                IIF(:esp = 6 AND s.calpro IN (5010, 5044, 5045, 5046), 1, s.proird)),
                          0)), 0),
         COALESCE(SUM(IIF(s.base = 1, s.v * IIF(:esp = 3 AND s.calpro IN (5001, 5042), 1, s.proife), 0)), 0),
         COALESCE(SUM(IIF(s.base = 1, s.v * s.prosfa, 0)), 0),
         COALESCE(SUM(IIF(s.calpro = 9048, s.calval, 0)), 0),
         COALESCE(MAX(IIF(s.calpro = 9011, 1, 0)), 0), COALESCE(MAX(IIF(s.calpro = 9012, 1, 0)), 0),
         COALESCE(MAX(IIF(s.calpro = 9020, 1, 0)), 0), COALESCE(MAX(IIF(s.calpro = 9021, 1, 0)), 0),
         COALESCE(MAX(IIF(s.calpro = 9023, 1, 0)), 0), COALESCE(MAX(IIF(s.calpro = 9030, 1, 0)), 0),
         COALESCE(SUM(IIF(s.calpro = 9014, s.calval, 0)), 0),
         COALESCE(SUM(IIF(s.calpro = IIF(:esp = 6, 9016, 9015), s.calval, 0)), 0),
         COALESCE(SUM(IIF(s.calpro = 5001, s.calval, 0)), 0), COALESCE(SUM(IIF(s.calpro = 5004, s.calval, 0)), 0),
         COALESCE(SUM(IIF(s.calpro = 6, s.calval, 0)), 0), COALESCE(SUM(IIF(s.calpro = 99, s.calval, 0)), 0)
  FROM (SELECT c.calpro, c.calval, c.calval * IIF(c.calpro > 5000, -1, 1) AS v,
               IIF((c.calpro < 9000 OR c.calpro = 9002) AND
                   COALESCE(IIF(p.procod = c.calpro,
                                CASE WHEN :tfu = 8 THEN p.procsp WHEN :tfu = 3 THEN p.profav ELSE p.proesp END,
                                NULL), 0) = 0,
                   1, 0) AS total,
               IIF(c.calpro < 9000 AND p.procod IS NOT NULL, 1, 0) AS base,
               p.proiap, p.proidt, p.procdc, p.proirf, p.prordr, p.proird, p.proife, p.prosfa
        FROM cal c
        LEFT JOIN pro p ON p.empreg = :empreg
         AND p.procod = IIF(c.calpro BETWEEN 1001 AND 1999 AND NOT EXISTS (SELECT 1 FROM pro r
                                                                          WHERE r.empreg = :empreg
                                                                            AND r.procod = c.calpro),
                            c.calpro - 1000, c.calpro)
        WHERE c.calemp = :emp AND c.calcod = :cod AND c.calmac = :mac AND c.calesp = :esp AND :tememp = 1) s
  INTO :proventos, :descontos, :binss, :binss13, :b9020, :b9021, :b9023, :b9030, :dep,
       :e9011, :e9012, :e9020, :e9021, :e9023, :e9030, :bfgts, :bfgts13, :vinss, :vinss13, :salmat, :sfamilia;
  b9020 = b9020 - dep;
  b9021 = b9021 - dep;
  IF (esp = 3) THEN b9023 = b9023 - dep;
  EXECUTE PROCEDURE calc_gravaritem (:emp, :cod, :mac, :esp, 9003, 0, 0, '', :proventos, 0, 0, 0, 2,
                                     'TOTAL DE PROVENTOS');
  EXECUTE PROCEDURE calc_gravaritem (:emp, :cod, :mac, :esp, 9004, 0, 0, '', :descontos, 0, 0, 0, 2,
                                     'TOTAL DE DESCONTOS');
  EXECUTE PROCEDURE calc_gravaritem (:emp, :cod, :mac, :esp, 9005, 0, 0, '', :proventos - :descontos, 0, 0, 0, 2,
                                     'LIQUIDO A RECEBER');

  -- Bases the payslip and the other calculations read, unless a rule already wrote them.
  i = 1;
  WHILE (i <= 6) DO
  BEGIN
    base = DECODE(i, 1, 9011, 2, 9012, 3, 9020, 4, 9021, 5, 9023, 9030);
    valor = DECODE(i, 1, binss, 2, binss13, 3, b9020, 4, b9021, 5, b9023, b9030);
    IF (valor > 0 AND DECODE(i, 1, e9011, 2, e9012, 3, e9020, 4, e9021, 5, e9023, e9030) = 0) THEN
      EXECUTE PROCEDURE calc_gravaritem (:emp, :cod, :mac, :esp, :base, :pcc, 0, '', :valor, 0, 0, 0, 2, '');
    i = i + 1;
  END

  -- A director's, self-employed worker's or carrier's base is the other contributors' (binssout), which
  -- SEFIP declares for categories 05, 11, 13 and 15 and the summary keeps apart from the employees'.
  binssout = IIF(tfu IN (1, 4, 5), binss, 0);
  UPDATE OR INSERT INTO basefgts (funemp, funcod, funmac, funesp, funpcc, funtfu, funrpp, binss, binss13, bfgts,
                                  bfgts13, vinss, vinss13, salmat, sfamilia, binssout)
  VALUES (:emp, :cod, :mac, :esp, :pcc, :tfu, :rpp, :binss - :binssout, :binss13, :bfgts, :bfgts13, :vinss,
          :vinss13, :salmat, :sfamilia, :binssout)
  MATCHING (funemp, funcod, funmac, funesp);
END^

SET TERM ; ^
