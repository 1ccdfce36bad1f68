-- Calculation rules of the 13th salary and the averages of variable items that it includes. The monthly
-- instalments (kinds 5 and 6) and the termination count the 13th's months, the averages and what was
-- advanced with the same routines, so that both give the same figures for the same worker.

SET TERM ^ ;

-- Months of a period covered by the worker's leaves, per cause (2 accident, 3 military service,
-- 4 maternity, 5 sickness, 6 without rights). Sickness and accident leaves count from their 15th day,
-- when social security takes over. The first month counts when fewer than 14 of its days are outside
-- the leave (or, when the leave goes on, when 14 or more of its days are left and it began by the 15th);
-- the month of the return counts with 14 or more days on leave. With ultimos, only the worker's latest
-- active leaves are read (the complementary termination looks at the two latest).
CREATE OR ALTER PROCEDURE calc_mesesafastados (emp INTEGER, cod INTEGER, ini DATE, fim DATE,
                                               ultimos INTEGER = NULL)
RETURNS (acidente INTEGER, militar INTEGER, maternidade INTEGER, doenca INTEGER, semdireito INTEGER)
AS
DECLARE afa DATE;
DECLARE ret DATE;
DECLARE cau SMALLINT;
DECLARE s DATE;
DECLARE t DATE;
DECLARE pm DATE;
DECLARE um DATE;
DECLARE x DATE;
DECLARE n INTEGER;
BEGIN
  acidente = 0; militar = 0; maternidade = 0; doenca = 0; semdireito = 0;
  FOR SELECT FIRST (COALESCE(:ultimos, 2147483647)) funafa, funret, funcau FROM faf
      WHERE funemp = :emp AND funcod = :cod AND ativo = 1
      ORDER BY funafa DESC
      INTO :afa, :ret, :cau
  DO
  BEGIN
    IF (cau IS NULL OR cau NOT BETWEEN 2 AND 6) THEN CONTINUE;
    s = IIF(cau IN (2, 5), DATEADD(14 DAY TO afa), afa);
    t = COALESCE(ret, fim);
    IF (s <= fim AND t >= ini) THEN
    BEGIN
      s = MAXVALUE(s, ini);
      t = MINVALUE(t, fim);
      n = 0;
      pm = DATEADD(1 - EXTRACT(DAY FROM s) DAY TO s);
      um = DATEADD(-1 DAY TO DATEADD(1 MONTH TO pm));
      IF (t <= um) THEN
      BEGIN
        IF (DATEDIFF(DAY FROM pm TO s) + DATEDIFF(DAY FROM t TO um) < 14) THEN n = n + 1;
      END
      ELSE IF (DATEDIFF(DAY FROM s TO um) >= 14 AND DATEDIFF(DAY FROM pm TO s) <= 14) THEN n = n + 1;
      x = DATEADD(1 MONTH TO pm);
      WHILE (x <= t) DO
      BEGIN
        um = DATEADD(-1 DAY TO DATEADD(1 MONTH TO x));
        IF (um <= t) THEN n = n + 1;
        ELSE IF (DATEDIFF(DAY FROM x TO t) >= 14 AND DATEDIFF(DAY FROM t TO um) <= 14) THEN n = n + 1;
        x = DATEADD(1 MONTH TO x);
      END
      IF (cau = 2) THEN acidente = acidente + n;
      ELSE IF (cau = 3) THEN militar = militar + n;
      ELSE IF (cau = 4) THEN maternidade = maternidade + n;
      ELSE IF (cau = 5) THEN doenca = doenca + n;
      ELSE semdireito = semdireito + n;
    END
  END
  SUSPEND;
END^

-- Months of the 13th salary from ini (1 January, or the admission when later) to fim (the last day
-- counted), as the law counts them: a month counts when the worker was employed 15 days or more of it,
-- less the month's absences of the monthly payroll (items 5012 and 5051, in days: calc_quantidadeemdias); a month that fell
-- short by its absences alone is a lost month. The last month counts with 15 days, its absences being
-- the caller's to weigh. Months of sickness or accident benefit (from the leave's 16th day), military
-- service, maternity and leave without rights are then taken off (meses never below 0); maternity
-- months are the employer's to pay and are returned apart.
CREATE OR ALTER PROCEDURE calc_mesesdecimo (emp INTEGER, cod INTEGER, ini DATE, fim DATE)
RETURNS (meses INTEGER, perdidos INTEGER, acidente INTEGER, militar INTEGER, maternidade INTEGER,
         doenca INTEGER, semdireito INTEGER)
AS
DECLARE pm DATE;
DECLARE um DATE;
DECLARE x DATE;
DECLARE mesfim DATE;
DECLARE span INTEGER;
DECLARE faltas NUMERIC(18,4);
BEGIN
  meses = 0; perdidos = 0; acidente = 0; militar = 0; maternidade = 0; doenca = 0; semdireito = 0;
  IF (ini IS NULL OR fim IS NULL OR fim < ini) THEN
  BEGIN
    SUSPEND;
    EXIT;
  END
  pm = DATEADD(1 - EXTRACT(DAY FROM ini) DAY TO ini);
  mesfim = DATEADD(1 - EXTRACT(DAY FROM fim) DAY TO fim);
  IF (ini < fim) THEN
  BEGIN
    um = DATEADD(-1 DAY TO DATEADD(1 MONTH TO pm));
    span = DATEDIFF(DAY FROM ini TO MINVALUE(fim, um));
    SELECT (SELECT dias FROM calc_quantidadeemdias (:emp, :cod, :pm, 5012))
           + (SELECT dias FROM calc_quantidadeemdias (:emp, :cod, :pm, 5051)) FROM rdb$database INTO :faltas;
    IF (span - faltas >= 14) THEN meses = meses + 1;
    ELSE IF (span >= 14) THEN perdidos = perdidos + 1;
  END
  x = DATEADD(1 MONTH TO pm);
  WHILE (x < mesfim) DO
  BEGIN
    um = DATEADD(-1 DAY TO DATEADD(1 MONTH TO x));
    span = DATEDIFF(DAY FROM x TO um);
    SELECT (SELECT dias FROM calc_quantidadeemdias (:emp, :cod, :x, 5012))
           + (SELECT dias FROM calc_quantidadeemdias (:emp, :cod, :x, 5051)) FROM rdb$database INTO :faltas;
    IF (span - faltas >= 14) THEN meses = meses + 1;
    ELSE perdidos = perdidos + 1;
    x = DATEADD(1 MONTH TO x);
  END
  IF (mesfim > pm AND DATEDIFF(DAY FROM mesfim TO fim) >= 14) THEN meses = meses + 1;

  SELECT acidente, militar, maternidade, doenca, semdireito FROM calc_mesesafastados (:emp, :cod, :ini, :fim)
  INTO :acidente, :militar, :maternidade, :doenca, :semdireito;
  meses = meses - acidente - militar - maternidade - doenca - semdireito;
  IF (meses < 0) THEN meses = 0;
  SUSPEND;
END^

-- What the worker was advanced of the year's 13th salary up to the month: the first instalment with its
-- averages (kind 5, items 10 and 41) and the advance paid with a vacation or in a monthly payroll (kinds 3
-- and 1, item 20). The second instalment and the termination deduct it (5009).
CREATE OR ALTER PROCEDURE calc_decimoadiantado (emp INTEGER, cod INTEGER, mac DATE)
RETURNS (valor NUMERIC(18,4))
AS
BEGIN
  SELECT COALESCE(SUM(calval), 0) FROM cal
  WHERE calemp = :emp AND calcod = :cod
    AND calmac BETWEEN DATEADD(1 - EXTRACT(DAY FROM :mac) DAY TO DATEADD(1 - EXTRACT(MONTH FROM :mac) MONTH TO :mac))
                   AND :mac
    AND ((calesp = 5 AND calpro IN (10, 41)) OR (calesp IN (1, 3) AND calpro = 20))
  INTO :valor;
  SUSPEND;
END^

-- Averages of the variable items for the 13th salary (calc_mediasitens over the months of the year from
-- inicio to the month before, for a worker whose monthly data asks for them), one row each in med;
-- their sum, in the year's twelfths, is item 41 in the first instalment (half, like the salary) and
-- item 42 in the second.
CREATE OR ALTER PROCEDURE calc_mediasdecimo (emp INTEGER, cod INTEGER, mac DATE, esp INTEGER, inicio DATE,
                                             avos INTEGER)
AS
DECLARE pcc INTEGER;
DECLARE med SMALLINT = 0;
DECLARE sph NUMERIC(18,4) = 0;
DECLARE pro INTEGER;
DECLARE pct NUMERIC(18,4);
DECLARE horas NUMERIC(18,4);
DECLARE valores NUMERIC(18,4);
DECLARE meses INTEGER;
DECLARE m DATE;
DECLARE media NUMERIC(18,4);
DECLARE total NUMERIC(18,4) = 0;
DECLARE item INTEGER;
DECLARE achou SMALLINT;
DECLARE v NUMERIC(18,4);
BEGIN
  item = IIF(esp = 5, 41, 42);
  achou = 0;
  IF (EXISTS (SELECT 1 FROM dig WHERE digemp = :emp AND digcod = :cod AND digmac = :mac AND digpro = :item)) THEN
    SELECT achou FROM calc_verbadigitada (:emp, :cod, :mac, :esp, :esp, :item) INTO :achou;
  IF (achou = 1) THEN EXIT;
  SELECT funpcc FROM fun WHERE funemp = :emp AND funcod = :cod INTO :pcc;
  SELECT dmemed, dmesph FROM dme WHERE dmeemp = :emp AND dmecod = :cod AND dmemac = :mac INTO :med, :sph;
  meses = DATEDIFF(MONTH FROM inicio TO DATEADD(-1 MONTH TO mac)) + 1;
  IF (med <> 1 OR meses <= 0 OR avos <= 0) THEN EXIT;
  FOR SELECT pro, pct, mac, horas, valor, media
      FROM calc_mediasitens (:emp, :cod, :inicio, DATEADD(-1 MONTH TO :mac), :sph)
      INTO :pro, :pct, :m, :horas, :valores, :media
  DO
    IF (m IS NULL AND media > 0) THEN
    BEGIN
      INSERT INTO med (funemp, funcod, iniper, calpro, calhrs, calpct, calval, caltot, funmac, calesp)
      VALUES (:emp, :cod, :inicio, :pro, :horas, :pct, :valores / :meses, :media, :mac, :esp);
      total = total + media;
    END
  v = total * avos / 12;
  IF (esp = 5) THEN v = v / 2;
  v = ROUND(v, 2);
  IF (v > 0) THEN
    EXECUTE PROCEDURE calc_gravaritem (:emp, :cod, :mac, :esp, :item, :pcc, :avos, 'Q', :v, 0, :avos, 0, 0, '');
END^

-- 13th salary: one twelfth of the monthly salary for each month of the year that counts (calc_mesesdecimo,
-- maternity months included) up to the final month (for the first instalment the final month of the
-- 13th-salary control, dtemfi, else December). The first instalment (10) is half of it, and is not due
-- when the 13th was advanced with a vacation or a monthly payroll (item 20) in the year or a first
-- instalment was calculated in an earlier month of the year; the
-- second (11) is the whole, less what was advanced (5009).
CREATE OR ALTER PROCEDURE calc_decimoterceiro (emp INTEGER, cod INTEGER, mac DATE, esp INTEGER)
AS
DECLARE pcc INTEGER;
DECLARE adm DATE;
DECLARE achou SMALLINT;
DECLARE spm NUMERIC(18,4) = 0;
DECLARE ano INTEGER;
DECLARE mesfinal DATE;
DECLARE inicio DATE;
DECLARE avos INTEGER;
DECLARE maternidade INTEGER;
DECLARE item INTEGER;
DECLARE v NUMERIC(18,4);
DECLARE adiantado NUMERIC(18,4);
BEGIN
  SELECT funpcc, funadm FROM fun WHERE funemp = :emp AND funcod = :cod INTO :pcc, :adm;
  SELECT dmespm FROM dme WHERE dmeemp = :emp AND dmecod = :cod AND dmemac = :mac INTO :spm;
  ano = EXTRACT(YEAR FROM mac);
  IF (esp = 5 AND EXISTS (SELECT 1 FROM cal WHERE calemp = :emp AND calcod = :cod AND calesp IN (1, 3)
                            AND calpro = 20 AND calval > 0
                            AND calmac BETWEEN CAST(:ano || '-01-01' AS DATE) AND CAST(:ano || '-12-01' AS DATE))) THEN
    EXIT;
  -- The advance is paid once in the year: a first instalment of an earlier month stands.
  IF (esp = 5 AND EXISTS (SELECT 1 FROM cal WHERE calemp = :emp AND calcod = :cod AND calesp = 5
                            AND calpro IN (10, 41) AND calval > 0
                            AND calmac BETWEEN CAST(:ano || '-01-01' AS DATE) AND DATEADD(-1 MONTH TO :mac))) THEN
    EXIT;
  mesfinal = CAST(ano || '-12-01' AS DATE);
  -- The final month chosen for the first instalment's count (dtemfi, the last day of that month).
  IF (esp = 5) THEN
    SELECT COALESCE(DATEADD(1 - EXTRACT(DAY FROM dtemfi) DAY TO dtemfi), :mesfinal) FROM dte
    WHERE dteemp = :emp AND dtecod = :cod AND dteano = :ano
    INTO :mesfinal;
  inicio = calc_iniciodecimo(adm, ano);
  SELECT meses, maternidade
  FROM calc_mesesdecimo (:emp, :cod, MAXVALUE(COALESCE(:adm, CAST(:ano || '-01-01' AS DATE)),
                                               CAST(:ano || '-01-01' AS DATE)),
                         DATEADD(-1 DAY TO DATEADD(1 MONTH TO :mesfinal)))
  INTO :avos, :maternidade;
  avos = avos + maternidade;
  IF (avos > 12) THEN avos = 12;
  item = IIF(esp = 5, 10, 11);
  achou = 0;
  IF (EXISTS (SELECT 1 FROM dig WHERE digemp = :emp AND digcod = :cod AND digmac = :mac AND digpro = :item)) THEN
    SELECT achou FROM calc_verbadigitada (:emp, :cod, :mac, :esp, :esp, :item) INTO :achou;
  IF (achou = 0) THEN
  BEGIN
    v = spm * avos / 12;
    IF (esp = 5) THEN v = v / 2;
    v = ROUND(v, 2);
    IF (v > 0) THEN
      EXECUTE PROCEDURE calc_gravaritem (:emp, :cod, :mac, :esp, :item, :pcc, :avos, 'Q', :v, 0, :avos, 0, 0, '');
  END
  EXECUTE PROCEDURE calc_mediasdecimo (:emp, :cod, :mac, :esp, :inicio, :avos);
  IF (esp = 6) THEN
  BEGIN
    achou = 0;
    IF (EXISTS (SELECT 1 FROM dig WHERE digemp = :emp AND digcod = :cod AND digmac = :mac AND digpro = 5009)) THEN
      SELECT achou FROM calc_verbadigitada (:emp, :cod, :mac, 6, 6, 5009) INTO :achou;
    IF (achou = 0) THEN
    BEGIN
      SELECT valor FROM calc_decimoadiantado (:emp, :cod, :mac) INTO :adiantado;
      IF (adiantado > 0) THEN
        EXECUTE PROCEDURE calc_gravaritem (:emp, :cod, :mac, 6, 5009, :pcc, 0, '', :adiantado, 0, 0, 0, 0, '');
    END
  END
END^

-- The year's 13th-salary control (dte) records an instalment the calculation pays: its month and its
-- "TOTAL DE PROVENTOS" (9003), as the financial record's save records a typed one; a missing row is made
-- with the year's last day as the final month. The second instalment's alimony reads the first's month
-- from it, the deletions and SEFIP the month of each. An instalment with nothing to pay (a first one
-- calculated again after its month) leaves the record as it is.
CREATE OR ALTER PROCEDURE calc_controledodecimo (emp INTEGER, cod INTEGER, mac DATE, esp INTEGER)
AS
DECLARE total NUMERIC(18,4);
DECLARE ano INTEGER;
BEGIN
  IF (esp NOT IN (5, 6)) THEN EXIT;
  SELECT COALESCE(SUM(calval), 0) FROM cal
  WHERE calemp = :emp AND calcod = :cod AND calmac = :mac AND calesp = :esp AND calpro = 9003
  INTO :total;
  IF (total <= 0) THEN EXIT;
  ano = EXTRACT(YEAR FROM mac);
  IF (NOT EXISTS (SELECT 1 FROM dte WHERE dteemp = :emp AND dtecod = :cod AND dteano = :ano)) THEN
    INSERT INTO dte (dteemp, dtecod, dteano, dtemfi) VALUES (:emp, :cod, :ano, CAST(:ano || '-12-31' AS DATE));
  IF (esp = 5) THEN
    UPDATE dte SET dtempr = :mac, dtevpr = :total WHERE dteemp = :emp AND dtecod = :cod AND dteano = :ano;
  ELSE
    UPDATE dte SET dtemse = :mac, dtevse = :total WHERE dteemp = :emp AND dtecod = :cod AND dteano = :ano;
END^

SET TERM ; ^
