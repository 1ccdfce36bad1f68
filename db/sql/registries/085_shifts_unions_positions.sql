-- Shifts: the minutes of their times, the days of a normal schedule and the values derived from the
-- times and the month's days.

SET TERM ^ ;

-- The minutes since midnight of a time "hh:mm"; null when empty (blanks, ":") or unreadable.
CREATE OR ALTER FUNCTION fn_minutosdahora (h VARCHAR(10)) RETURNS INTEGER
AS
DECLARE t VARCHAR(10);
BEGIN
  t = REPLACE(COALESCE(h, ''), ' ', '');
  IF (CHAR_LENGTH(t) <> 5 OR SUBSTRING(t FROM 3 FOR 1) <> ':') THEN RETURN NULL;
  IF (SUBSTRING(t FROM 1 FOR 2) NOT SIMILAR TO '[0-9]{2}' OR SUBSTRING(t FROM 4 FOR 2) NOT SIMILAR TO '[0-9]{2}') THEN
    RETURN NULL;
  RETURN CAST(SUBSTRING(t FROM 1 FOR 2) AS INTEGER) * 60 + CAST(SUBSTRING(t FROM 4 FOR 2) AS INTEGER);
END^

-- The minutes from an entry to an exit; an exit not later than the entry is on the next day. Null
-- when either is empty.
CREATE OR ALTER FUNCTION fn_minutosdopar (entrada VARCHAR(10), saida VARCHAR(10)) RETURNS INTEGER
AS
DECLARE e INTEGER;
DECLARE s INTEGER;
BEGIN
  e = fn_minutosdahora(entrada);
  s = fn_minutosdahora(saida);
  IF (e IS NULL OR s IS NULL) THEN RETURN NULL;
  IF (s <= e) THEN s = s + 1440;
  RETURN s - e;
END^

-- The minutes worked in one day of four times (first and second entry and exit).
CREATE OR ALTER FUNCTION fn_minutosdodia (man VARCHAR(10), alm VARCHAR(10), tde VARCHAR(10), sda VARCHAR(10))
RETURNS INTEGER
AS
BEGIN
  RETURN COALESCE(fn_minutosdopar(man, alm), 0) + COALESCE(fn_minutosdopar(tde, sda), 0);
END^

-- The first day of a shift's monthly period: the competence itself when the period starts on day 1,
-- otherwise day `turdin` of the month before.
CREATE OR ALTER FUNCTION fn_iniciodoperiodoturno (mac DATE, turdin INTEGER) RETURNS DATE
AS
BEGIN
  IF (COALESCE(turdin, 1) <= 1) THEN RETURN mac;
  RETURN DATEADD((turdin - 1) DAY TO DATEADD(-1 MONTH TO mac));
END^

-- The calendar of a shift between two dates from its weekday times (Monday tur..., Tuesday ter...,
-- Wednesday qua..., Thursday qui..., Friday sex..., Saturday sab..., Sunday dom...). A day without
-- an entry time is a rest day (condition 1) on Sunday and a compensated day (2) otherwise; the
-- national holidays of fixed date are holidays (3) without times. Existing days are rewritten.
CREATE OR ALTER PROCEDURE criaturnoperiodo (
  emp INTEGER, mac DATE, tur INTEGER, ini DATE, fin DATE,
  turman VARCHAR(5), turtde VARCHAR(5), sexman VARCHAR(5), sextde VARCHAR(5), sabman VARCHAR(5), sabtde VARCHAR(5),
  turalm VARCHAR(5), tursda VARCHAR(5), sexalm VARCHAR(5), sexsda VARCHAR(5), sabalm VARCHAR(5), sabsda VARCHAR(5),
  turman1 VARCHAR(5), turman2 VARCHAR(5), turtde1 VARCHAR(5), turtde2 VARCHAR(5),
  terman VARCHAR(5), teralm VARCHAR(5), tertde VARCHAR(5), tersda VARCHAR(5),
  quaman VARCHAR(5), quaalm VARCHAR(5), quatde VARCHAR(5), quasda VARCHAR(5),
  quiman VARCHAR(5), quialm VARCHAR(5), quitde VARCHAR(5), quisda VARCHAR(5),
  domman VARCHAR(5), domalm VARCHAR(5), domtde VARCHAR(5), domsda VARCHAR(5))
AS
DECLARE dia DATE;
DECLARE w INTEGER;
DECLARE man VARCHAR(5);
DECLARE alm VARCHAR(5);
DECLARE tde VARCHAR(5);
DECLARE sda VARCHAR(5);
DECLARE sit INTEGER;
DECLARE estabelecimento INTEGER;
BEGIN
  estabelecimento = COALESCE(CAST(RDB$GET_CONTEXT('USER_SESSION', 'EMPRESA') AS INTEGER), 0);
  dia = ini;
  WHILE (dia <= fin) DO
  BEGIN
    w = EXTRACT(WEEKDAY FROM dia);
    man = DECODE(w, 0, domman, 1, turman, 2, terman, 3, quaman, 4, quiman, 5, sexman, 6, sabman);
    alm = DECODE(w, 0, domalm, 1, turalm, 2, teralm, 3, quaalm, 4, quialm, 5, sexalm, 6, sabalm);
    tde = DECODE(w, 0, domtde, 1, turtde, 2, tertde, 3, quatde, 4, quitde, 5, sextde, 6, sabtde);
    sda = DECODE(w, 0, domsda, 1, tursda, 2, tersda, 3, quasda, 4, quisda, 5, sexsda, 6, sabsda);
    IF (fn_feriadonacional(dia) = 1) THEN
    BEGIN
      sit = 3;
      man = '';
      alm = '';
      tde = '';
      sda = '';
    END
    ELSE IF (TRIM(REPLACE(COALESCE(man, ''), ':', '')) <> '') THEN sit = 0;
    ELSE IF (w = 0) THEN sit = 1;
    ELSE sit = 2;
    UPDATE OR INSERT INTO tme (empreg, tmeemp, tmecod, tmemac, tmedia, tmeman, tmealm, tmetde, tmesda, tmesit, tmethe)
    VALUES (:emp, :estabelecimento, :tur, :mac, :dia, COALESCE(:man, ''), COALESCE(:alm, ''), COALESCE(:tde, ''),
            COALESCE(:sda, ''), :sit, 0)
    MATCHING (empreg, tmecod, tmemac, tmedia);
    dia = dia + 1;
  END
END^

-- A shift row as it is written:
-- - a normal shift (turtip 0) with times and without days in its month gets the days of its period
--   from its weekday times (criaturnoperiodo); a shift that has days keeps them, whatever changed;
-- - the derived values: weekly hours from the weekday times, daily hours from the monthly divisor
--   (as the monthly snapshot reads them); and, when the month has days, the normal days (turdme), rest
--   days and holidays (turdde), compensated days (turcmp), interval days (turint), the normal hours
--   of the days (turhme), the rest hours (turhde = rest days x daily hours) and, unless typed by hand
--   (turtat 1), the DSR percentage: rest days over the other days.
CREATE OR ALTER TRIGGER tur_derivados FOR tur
ACTIVE BEFORE INSERT OR UPDATE POSITION 10
AS
DECLARE ini DATE;
DECLARE fin DATE;
DECLARE dias INTEGER;
DECLARE normais INTEGER;
DECLARE descansos INTEGER;
DECLARE compensados INTEGER;
DECLARE intervalos INTEGER;
DECLARE minutos INTEGER;
DECLARE divisor NUMERIC(18,4);
BEGIN
  IF (NEW.turtip = 0
      AND NOT EXISTS (SELECT 1 FROM tme WHERE empreg = NEW.empreg AND tmecod = NEW.turcod AND tmemac = NEW.turmac)
      AND (fn_minutosdahora(NEW.turman) IS NOT NULL OR fn_minutosdahora(NEW.terman) IS NOT NULL
           OR fn_minutosdahora(NEW.quaman) IS NOT NULL OR fn_minutosdahora(NEW.quiman) IS NOT NULL
           OR fn_minutosdahora(NEW.sexman) IS NOT NULL OR fn_minutosdahora(NEW.sabman) IS NOT NULL
           OR fn_minutosdahora(NEW.domman) IS NOT NULL)) THEN
  BEGIN
    ini = fn_iniciodoperiodoturno(NEW.turmac, NEW.turdin);
    fin = DATEADD(-1 DAY TO DATEADD(1 MONTH TO ini));
    EXECUTE PROCEDURE criaturnoperiodo (NEW.empreg, NEW.turmac, NEW.turcod, ini, fin,
      NEW.turman, NEW.turtde, NEW.sexman, NEW.sextde, NEW.sabman, NEW.sabtde,
      NEW.turalm, NEW.tursda, NEW.sexalm, NEW.sexsda, NEW.sabalm, NEW.sabsda,
      NEW.turman1, NEW.turman2, NEW.turtde1, NEW.turtde2,
      NEW.terman, NEW.teralm, NEW.tertde, NEW.tersda,
      NEW.quaman, NEW.quaalm, NEW.quatde, NEW.quasda,
      NEW.quiman, NEW.quialm, NEW.quitde, NEW.quisda,
      NEW.domman, NEW.domalm, NEW.domtde, NEW.domsda);
  END

  NEW.turhse = ROUND(CAST(fn_minutosdodia(NEW.turman, NEW.turalm, NEW.turtde, NEW.tursda)
                        + fn_minutosdodia(NEW.terman, NEW.teralm, NEW.tertde, NEW.tersda)
                        + fn_minutosdodia(NEW.quaman, NEW.quaalm, NEW.quatde, NEW.quasda)
                        + fn_minutosdodia(NEW.quiman, NEW.quialm, NEW.quitde, NEW.quisda)
                        + fn_minutosdodia(NEW.sexman, NEW.sexalm, NEW.sextde, NEW.sexsda)
                        + fn_minutosdodia(NEW.sabman, NEW.sabalm, NEW.sabtde, NEW.sabsda)
                        + fn_minutosdodia(NEW.domman, NEW.domalm, NEW.domtde, NEW.domsda) AS NUMERIC(18,4)) / 60, 2);
  divisor = IIF(COALESCE(NEW.turmen, 0) > 0, NEW.turmen, 220);
  NEW.turhdi = CAST(CEILING(divisor * 10000 / 30) AS NUMERIC(18,4)) / 10000;

  SELECT COUNT(*), COALESCE(SUM(IIF(tmesit = 0, 1, 0)), 0), COALESCE(SUM(IIF(tmesit IN (1, 3), 1, 0)), 0),
         COALESCE(SUM(IIF(tmesit = 2, 1, 0)), 0), COALESCE(SUM(IIF(tmesit = 4, 1, 0)), 0),
         COALESCE(SUM(IIF(tmesit = 0, fn_minutosdodia(tmeman, tmealm, tmetde, tmesda), 0)), 0)
  FROM tme WHERE empreg = NEW.empreg AND tmecod = NEW.turcod AND tmemac = NEW.turmac
  INTO :dias, :normais, :descansos, :compensados, :intervalos, :minutos;
  IF (dias > 0) THEN
  BEGIN
    NEW.turdme = normais;
    NEW.turdde = descansos;
    NEW.turcmp = compensados;
    NEW.turint = intervalos;
    NEW.turhme = ROUND(CAST(minutos AS NUMERIC(18,4)) / 60, 2);
    NEW.turhde = ROUND(descansos * NEW.turhdi, 2);
    IF (COALESCE(NEW.turtat, 0) = 0) THEN
      NEW.turdsr = IIF(dias > descansos, ROUND(CAST(descansos AS NUMERIC(18,8)) * 100 / (dias - descansos), 2), 0);
  END
END^

-- The weekday and the condition of a day in words.
CREATE OR ALTER TRIGGER tme_textos FOR tme
ACTIVE BEFORE INSERT OR UPDATE POSITION 10
AS
BEGIN
  NEW.tmeext = DECODE(EXTRACT(WEEKDAY FROM NEW.tmedia), 0, 'DOM', 1, 'SEG', 2, 'TER', 3, 'QUA', 4, 'QUI', 5, 'SEX',
                      6, 'SAB');
  NEW.tmesex = DECODE(NEW.tmesit, 0, 'NORMAL', 1, 'DESCANSO', 2, 'COMPENSAÇÃO', 3, 'FERIADO', 4, 'INTERVALO',
                      5, 'DESC. SIMPLES', '');
END^

SET TERM ; ^
