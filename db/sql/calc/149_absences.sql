-- Absences of a worker, as the vacation entitlement, the collective vacation, the terminations, the
-- vacation controls, the profit sharing and the discharge term count them. An entry of absence is written
-- with its days and the hours they stand for (or with hours only, or a value only): it counts once, by its
-- days, else by its hours over the daily hours of its month, else by its value over the daily salary.

SET TERM ^ ;

CREATE OR ALTER FUNCTION calc_diasdefalta (qtd NUMERIC(18,4), hrs NUMERIC(18,4), val NUMERIC(18,4),
                                           hpd NUMERIC(18,4), spd NUMERIC(18,4))
RETURNS NUMERIC(18,8)
AS
BEGIN
  IF (qtd > 0) THEN RETURN qtd;
  IF (hrs > 0 AND hpd > 0) THEN RETURN hrs / hpd;
  IF (val > 0 AND spd > 0) THEN RETURN val / spd;
  RETURN 0;
END^

-- How many days an item of one kind of calculation (the monthly payroll, kind 1, by default) of the month
-- stands for, each of its rows counted once.
CREATE OR ALTER PROCEDURE calc_quantidadeemdias (emp INTEGER, cod INTEGER, mac DATE, pro INTEGER,
                                                 esp INTEGER = 1)
RETURNS (dias NUMERIC(18,4))
AS
DECLARE hpd NUMERIC(18,4) = 0;
DECLARE spd NUMERIC(18,4) = 0;
BEGIN
  SELECT dmehpd, dmespd FROM dme WHERE dmeemp = :emp AND dmecod = :cod AND dmemac = :mac INTO :hpd, :spd;
  -- A month without its monthly data takes the daily hours of the worker's latest month that has them.
  IF (COALESCE(hpd, 0) <= 0) THEN
    SELECT FIRST 1 dmehpd FROM dme WHERE dmeemp = :emp AND dmecod = :cod AND dmehpd > 0 ORDER BY dmemac DESC
    INTO :hpd;
  SELECT COALESCE(SUM(calc_diasdefalta(calqtd, calhrs, calval, :hpd, :spd)), 0) FROM cal
  WHERE calemp = :emp AND calcod = :cod AND calmac = :mac AND calpro = :pro AND calesp = COALESCE(:esp, 1)
  INTO :dias;
  SUSPEND;
END^

-- The absences of the monthly payroll (items 5012 and 5051) in the months from ini to fin, in days.
CREATE OR ALTER PROCEDURE calc_faltasdosmeses (emp INTEGER, cod INTEGER, ini DATE, fin DATE)
RETURNS (dias NUMERIC(18,4))
AS
DECLARE mes DATE;
DECLARE soma NUMERIC(18,8) = 0;
BEGIN
  FOR SELECT DISTINCT calmac FROM cal
      WHERE calemp = :emp AND calcod = :cod AND calesp = 1 AND calpro IN (5012, 5051)
        AND calmac BETWEEN :ini AND :fin
      INTO :mes
  DO
    SELECT :soma + (SELECT dias FROM calc_quantidadeemdias (:emp, :cod, :mes, 5012))
                 + (SELECT dias FROM calc_quantidadeemdias (:emp, :cod, :mes, 5051))
    FROM rdb$database INTO :soma;
  dias = ROUND(soma, 2);
  SUSPEND;
END^

-- The absences of an acquisition period: those of the months from the period's first to the month
-- before its last, or to its last month when no other period starts in it (the month shared with the
-- next period belongs to that one); with ate, no month after it. Returns the days they count for, the
-- months read and the hours typed with them (what the worker's vacation periods show beside the days).
CREATE OR ALTER PROCEDURE calc_faltasdoperiodo (emp INTEGER, cod INTEGER, ipa DATE, fpa DATE, ate DATE = NULL)
RETURNS (dias NUMERIC(18,4), ini DATE, fin DATE, horas NUMERIC(18,4))
AS
BEGIN
  dias = 0;
  horas = 0;
  IF (ipa IS NULL) THEN BEGIN SUSPEND; EXIT; END
  IF (fpa IS NULL) THEN fpa = DATEADD(-1 DAY TO DATEADD(12 MONTH TO ipa));
  ini = DATEADD(1 - EXTRACT(DAY FROM ipa) DAY TO ipa);
  fin = DATEADD(1 - EXTRACT(DAY FROM fpa) DAY TO fpa);
  IF (EXTRACT(MONTH FROM ini) = EXTRACT(MONTH FROM fin)
      OR EXISTS (SELECT 1 FROM fer WHERE feremp = :emp AND fercod = :cod AND feripa > :ipa
                   AND feripa BETWEEN :fin AND DATEADD(-1 DAY TO DATEADD(1 MONTH TO :fin)))) THEN
    fin = DATEADD(-1 MONTH TO fin);
  IF (ate IS NOT NULL AND ate < fin) THEN fin = DATEADD(1 - EXTRACT(DAY FROM ate) DAY TO ate);
  -- Most periods have no absence at all: one look spares them both readings.
  IF (EXISTS (SELECT 1 FROM cal WHERE calemp = :emp AND calcod = :cod AND calesp = 1 AND calpro IN (5012, 5051)
                                  AND calmac BETWEEN :ini AND :fin)) THEN
  BEGIN
    SELECT dias FROM calc_faltasdosmeses (:emp, :cod, :ini, :fin) INTO :dias;
    SELECT COALESCE(SUM(calhrs), 0) FROM cal
    WHERE calemp = :emp AND calcod = :cod AND calesp = 1 AND calpro IN (5012, 5051) AND calmac BETWEEN :ini AND :fin
    INTO :horas;
  END
  SUSPEND;
END^

SET TERM ; ^
