-- Vacation, 13th-salary, averages, provision and collective-agreement procedures of the calculations.

SET TERM ^ ;

-- Months of an acquisition period (ini to fin) without vacation right: a worker who received accident or
-- sickness benefit (leave causes 2 and 5) for more than six months in the period loses the right acquired
-- up to his return, and his period starts again then. Within six months nothing is lost. A fraction of
-- 15 days or more counts as a month; never more than 12.
CREATE OR ALTER PROCEDURE mesesdeafastamento (emp INTEGER, cod INTEGER, ini DATE, fin DATE)
RETURNS (mesessemdireito INTEGER)
AS
DECLARE afa DATE;
DECLARE ret DATE;
DECLARE dias INTEGER = 0;
DECLARE ultimo DATE;
BEGIN
  mesessemdireito = 0;
  IF (ini IS NULL OR fin IS NULL OR fin < ini) THEN EXIT;
  FOR SELECT funafa, funret FROM faf
      WHERE funemp = :emp AND funcod = :cod AND ativo = 1 AND funcau IN (2, 5)
        AND funafa <= :fin AND (funret IS NULL OR funret > :ini)
      INTO :afa, :ret
  DO
  BEGIN
    -- funret is the day of return: the leave ends the day before
    IF (ret IS NULL OR ret - 1 > fin) THEN ret = fin + 1;
    IF (afa < ini) THEN afa = ini;
    dias = dias + (ret - afa);
    IF (ultimo IS NULL OR ret - 1 > ultimo) THEN ultimo = ret - 1;
  END
  IF (dias > 180) THEN
  BEGIN
    WHILE (mesessemdireito < 12 AND DATEADD(mesessemdireito + 1 MONTH TO ini) - 1 <= ultimo) DO
      mesessemdireito = mesessemdireito + 1;
    IF (mesessemdireito < 12 AND ultimo - DATEADD(mesessemdireito MONTH TO ini) + 1 >= 15) THEN
      mesessemdireito = mesessemdireito + 1;
  END
END^

-- Brings the worker's 13th-salary row of a year up to date from his calculations of that year: the
-- advance paid with the monthly payroll or a vacation (item 20), the earnings of the first and the
-- second instalment (kinds 5 and 6) and the 13th salary of a termination (kinds 4 and 7). A part with
-- no calculation in the year keeps what the row holds (values typed before the calculations existed).
-- Only this establishment's calculations are read, whatever ftr says.
CREATE OR ALTER PROCEDURE sp_atualizardecimo (emp INTEGER, cod INTEGER, ano INTEGER, ftr INTEGER, mac DATE)
AS
DECLARE ini DATE;
DECLARE fin DATE;
DECLARE van NUMERIC(18,4);
DECLARE man DATE;
DECLARE vpr NUMERIC(18,4);
DECLARE mpr DATE;
DECLARE vse NUMERIC(18,4);
DECLARE mse DATE;
DECLARE vco NUMERIC(18,4);
BEGIN
  IF (ano IS NULL) THEN ano = EXTRACT(YEAR FROM mac);
  ini = CAST(ano || '-01-01' AS DATE);
  fin = CAST(ano || '-12-31' AS DATE);
  SELECT SUM(calval), MAX(calmac) FROM cal
  WHERE calemp = :emp AND calcod = :cod AND calmac BETWEEN :ini AND :fin AND calpro = 20 AND calesp IN (1, 3)
  INTO :van, :man;
  SELECT SUM(calval), MAX(calmac) FROM cal
  WHERE calemp = :emp AND calcod = :cod AND calmac BETWEEN :ini AND :fin AND calpro = 9003 AND calesp = 5
  INTO :vpr, :mpr;
  SELECT SUM(calval), MAX(calmac) FROM cal
  WHERE calemp = :emp AND calcod = :cod AND calmac BETWEEN :ini AND :fin AND calpro = 9003 AND calesp = 6
  INTO :vse, :mse;
  SELECT SUM(calval) FROM cal
  WHERE calemp = :emp AND calcod = :cod AND calmac BETWEEN :ini AND :fin AND calesp IN (4, 7)
    AND calpro IN (4001, 4006, 4009, 4010, 4011)
  INTO :vco;
  IF (NOT EXISTS (SELECT 1 FROM dte WHERE dteemp = :emp AND dtecod = :cod AND dteano = :ano)) THEN
    INSERT INTO dte (dteemp, dtecod, dteano, dtemfi) VALUES (:emp, :cod, :ano, :fin);
  UPDATE dte SET dtemfi = COALESCE(dtemfi, :fin),
                 dtevan = COALESCE(:van, dtevan), dteman = IIF(:van IS NULL, dteman, :man),
                 dtevpr = COALESCE(:vpr, dtevpr), dtempr = IIF(:vpr IS NULL, dtempr, :mpr),
                 dtevse = COALESCE(:vse, dtevse), dtemse = IIF(:vse IS NULL, dtemse, :mse),
                 dtevco = COALESCE(:vco, dtevco)
  WHERE dteemp = :emp AND dtecod = :cod AND dteano = :ano;
END^

-- The raise a worker gets: the full one, or, with proportional raises given, for a worker with fewer than
-- 12 months of service before the first month of the raise, the one of his months (15 days or more count
-- as a month), and none for a worker admitted from that month on.
CREATE OR ALTER PROCEDURE sp_percentualreajuste (ini DATE, adm DATE, pct NUMERIC(18,4), p01 NUMERIC(18,4),
  p02 NUMERIC(18,4), p03 NUMERIC(18,4), p04 NUMERIC(18,4), p05 NUMERIC(18,4), p06 NUMERIC(18,4),
  p07 NUMERIC(18,4), p08 NUMERIC(18,4), p09 NUMERIC(18,4), p10 NUMERIC(18,4), p11 NUMERIC(18,4))
RETURNS (reajuste NUMERIC(18,4))
AS
DECLARE meses INTEGER = 0;
BEGIN
  ini = DATEADD(1 - EXTRACT(DAY FROM ini) DAY TO ini);
  reajuste = COALESCE(pct, 0);
  IF (COALESCE(p01, 0) + COALESCE(p02, 0) + COALESCE(p03, 0) + COALESCE(p04, 0) + COALESCE(p05, 0) +
      COALESCE(p06, 0) + COALESCE(p07, 0) + COALESCE(p08, 0) + COALESCE(p09, 0) + COALESCE(p10, 0) +
      COALESCE(p11, 0) > 0 AND adm IS NOT NULL AND adm > DATEADD(-12 MONTH TO ini)) THEN
  BEGIN
    WHILE (meses < 12 AND DATEADD(meses + 1 MONTH TO adm) <= ini) DO
      meses = meses + 1;
    IF (ini - DATEADD(meses MONTH TO adm) >= 15) THEN meses = meses + 1;
    IF (meses < 12) THEN
      reajuste = COALESCE(DECODE(meses, 0, 0, 1, p01, 2, p02, 3, p03, 4, p04, 5, p05, 6, p06, 7, p07, 8, p08,
                                 9, p09, 10, p10, 11, p11), 0);
  END
  SUSPEND;
END^

-- Differences owed by a retroactive raise (ini to fin, months before the competence), one row per item
-- and month. The raise applies to the remuneration the worker received: earnings of the monthly payroll
-- and of vacations that bear INSS. Items that enter the averages of vacations, 13th salary and notice
-- give the difference "with averages", the others the one "without"; earlier differences (items 94 and
-- 95) are not raised again. Each difference is rounded to the cent.
CREATE OR ALTER PROCEDURE sp_reajustecctanalitico (emp INTEGER, cod INTEGER, ini DATE, fin DATE, adm DATE,
  pct NUMERIC(18,4), p01 NUMERIC(18,4), p02 NUMERIC(18,4), p03 NUMERIC(18,4), p04 NUMERIC(18,4),
  p05 NUMERIC(18,4), p06 NUMERIC(18,4), p07 NUMERIC(18,4), p08 NUMERIC(18,4), p09 NUMERIC(18,4),
  p10 NUMERIC(18,4), p11 NUMERIC(18,4))
RETURNS (admissao DATE, reajuste NUMERIC(18,4), cal_mac DATE, cal_pro INTEGER, cal_nom VARCHAR(50),
         cal_val NUMERIC(18,4), diferenca1 NUMERIC(18,4), diferenca2 NUMERIC(18,4), total NUMERIC(18,4))
AS
DECLARE empreg INTEGER;
DECLARE media SMALLINT;
BEGIN
  admissao = adm;
  IF (admissao IS NULL) THEN
    SELECT funadm FROM fun WHERE funemp = :emp AND funcod = :cod INTO :admissao;
  SELECT reajuste FROM sp_percentualreajuste (:ini, :admissao, :pct, :p01, :p02, :p03, :p04, :p05, :p06, :p07,
                                              :p08, :p09, :p10, :p11)
  INTO :reajuste;
  SELECT empreg FROM emp WHERE empcod = :emp INTO :empreg;
  FOR SELECT c.calmac, c.calpro, MAX(COALESCE(p.pronom, c.calnom)), SUM(c.calval), MAX(COALESCE(p.prodec, 0))
      FROM cal c JOIN pro p ON p.empreg = :empreg AND p.procod = c.calpro
      WHERE c.calemp = :emp AND c.calcod = :cod AND c.calmac BETWEEN :ini AND :fin AND c.calesp IN (1, 3)
        AND c.calpro <= 5000 AND c.calpro NOT IN (94, 95) AND p.proiap = 1
      GROUP BY c.calmac, c.calpro
      HAVING SUM(c.calval) > 0
      ORDER BY c.calmac, c.calpro
      INTO :cal_mac, :cal_pro, :cal_nom, :cal_val, :media
  DO
  BEGIN
    total = ROUND(cal_val * reajuste / 100, 2);
    diferenca1 = IIF(media = 0, total, 0);
    diferenca2 = IIF(media = 0, 0, total);
    SUSPEND;
  END
END^

-- The worker's differences of a retroactive raise in total (the sum of the analytic rows); a worker
-- without remuneration in the period gets his percentage and nothing owed.
CREATE OR ALTER PROCEDURE sp_reajustecct (emp INTEGER, cod INTEGER, ini DATE, fin DATE, adm DATE,
  pct NUMERIC(18,4), p01 NUMERIC(18,4), p02 NUMERIC(18,4), p03 NUMERIC(18,4), p04 NUMERIC(18,4),
  p05 NUMERIC(18,4), p06 NUMERIC(18,4), p07 NUMERIC(18,4), p08 NUMERIC(18,4), p09 NUMERIC(18,4),
  p10 NUMERIC(18,4), p11 NUMERIC(18,4))
RETURNS (admissao DATE, reajuste NUMERIC(18,4), diferenca1 NUMERIC(18,4), diferenca2 NUMERIC(18,4),
         total NUMERIC(18,4))
AS
BEGIN
  admissao = adm;
  IF (admissao IS NULL) THEN
    SELECT funadm FROM fun WHERE funemp = :emp AND funcod = :cod INTO :admissao;
  SELECT reajuste FROM sp_percentualreajuste (:ini, :admissao, :pct, :p01, :p02, :p03, :p04, :p05, :p06, :p07,
                                              :p08, :p09, :p10, :p11)
  INTO :reajuste;
  SELECT COALESCE(SUM(diferenca1), 0), COALESCE(SUM(diferenca2), 0), COALESCE(SUM(total), 0)
  FROM sp_reajustecctanalitico (:emp, :cod, :ini, :fin, :admissao, :pct, :p01, :p02, :p03, :p04, :p05, :p06,
                                :p07, :p08, :p09, :p10, :p11)
  INTO :diferenca1, :diferenca2, :total;
  SUSPEND;
END^

SET TERM ; ^
