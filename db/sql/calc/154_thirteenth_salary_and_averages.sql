-- Calculation rules of the 13th salary and the averages of variable items that it includes.

SET TERM ^ ;

-- Averages of the variable items for the 13th salary: the kind-1 items of the months from the start of
-- the count to the month before, whose pay item enters the averages (hours at today's hourly salary and
-- the item's percentage, values, or the last value), one row each in med; their sum, in the year's
-- twelfths, is item 41 in the first instalment (half, like the salary) and item 42 in the second.
CREATE OR ALTER PROCEDURE calc_mediasdecimo (emp INTEGER, cod INTEGER, mac DATE, esp INTEGER, inicio DATE,
                                             avos INTEGER)
AS
DECLARE pcc INTEGER;
DECLARE fim DATE;
DECLARE meses INTEGER;
DECLARE sph NUMERIC(18,4) = 0;
DECLARE pro INTEGER;
DECLARE modo SMALLINT;
DECLARE pct NUMERIC(18,4);
DECLARE horas NUMERIC(18,4);
DECLARE valores NUMERIC(18,4);
DECLARE mediahoras NUMERIC(18,4);
DECLARE mediavalor NUMERIC(18,4);
DECLARE media NUMERIC(18,4);
DECLARE total NUMERIC(18,4) = 0;
DECLARE item INTEGER;
DECLARE achou SMALLINT;
DECLARE v NUMERIC(18,4);
BEGIN
  item = IIF(esp = 5, 41, 42);
  SELECT achou FROM calc_verbadigitada (:emp, :cod, :mac, :esp, :esp, :item) INTO :achou;
  IF (achou = 1) THEN EXIT;
  SELECT funpcc FROM fun WHERE funemp = :emp AND funcod = :cod INTO :pcc;
  SELECT dmesph FROM dme WHERE dmeemp = :emp AND dmecod = :cod AND dmemac = :mac INTO :sph;
  fim = DATEADD(-1 MONTH TO mac);
  meses = DATEDIFF(MONTH FROM inicio TO fim) + 1;
  IF (meses <= 0 OR avos <= 0) THEN EXIT;
  FOR SELECT c.calpro, p.prodec, p.propct, SUM(c.calhrs), SUM(c.calval)
      FROM cal c
      JOIN emp e ON e.empcod = c.calemp
      JOIN pro p ON p.empreg = e.empreg AND p.procod = c.calpro
      WHERE c.calemp = :emp AND c.calcod = :cod AND c.calesp = 1 AND c.calmac BETWEEN :inicio AND :fim
        AND c.calpro <= 5000 AND p.prodec IN (1, 2, 3)
      GROUP BY c.calpro, p.prodec, p.propct
      INTO :pro, :modo, :pct, :horas, :valores
  DO
  BEGIN
    mediahoras = horas / meses;
    mediavalor = valores / meses;
    IF (modo = 1 AND horas > 0) THEN
    BEGIN
      media = mediahoras * sph;
      media = media * pct / 100;
    END
    ELSE IF (modo = 3) THEN
      SELECT FIRST 1 SUM(calval) FROM cal
      WHERE calemp = :emp AND calcod = :cod AND calesp = 1 AND calpro = :pro AND calmac BETWEEN :inicio AND :fim
      GROUP BY calmac ORDER BY calmac DESC INTO :media;
    ELSE media = mediavalor;
    IF (media > 0) THEN
    BEGIN
      INSERT INTO med (funemp, funcod, iniper, calpro, calhrs, calpct, calval, caltot, funmac, calesp)
      VALUES (:emp, :cod, :inicio, :pro, :mediahoras, :pct, :mediavalor, :media, :mac, :esp);
      total = total + media;
    END
  END
  v = total * avos / 12;
  IF (esp = 5) THEN v = v / 2;
  v = ROUND(v, 2);
  IF (v > 0) THEN
    EXECUTE PROCEDURE calc_gravaritem (:emp, :cod, :mac, :esp, :item, :pcc, :avos, 'Q', :v, 0, :avos, 0, 0, '');
END^

-- 13th salary: one twelfth of the monthly salary for each month of the year employed for 15 days or
-- more, up to the final month (the 13th-salary control's month, else December). The first instalment
-- (10) is half of it; the second (11) is the whole, less what was advanced (5009: the first
-- instalment with its averages and the advance paid with a vacation, item 20).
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
DECLARE item INTEGER;
DECLARE v NUMERIC(18,4);
DECLARE adiantado NUMERIC(18,4);
BEGIN
  SELECT funpcc, funadm FROM fun WHERE funemp = :emp AND funcod = :cod INTO :pcc, :adm;
  SELECT dmespm FROM dme WHERE dmeemp = :emp AND dmecod = :cod AND dmemac = :mac INTO :spm;
  ano = EXTRACT(YEAR FROM mac);
  mesfinal = CAST(ano || '-12-01' AS DATE);
  IF (esp = 5) THEN
    SELECT COALESCE(dteman, :mesfinal) FROM dte WHERE dteemp = :emp AND dtecod = :cod AND dteano = :ano
    INTO :mesfinal;
  inicio = CAST(ano || '-01-01' AS DATE);
  IF (adm > inicio) THEN
  BEGIN
    inicio = DATEADD(1 - EXTRACT(DAY FROM adm) DAY TO adm);
    IF (DATEDIFF(DAY FROM adm TO DATEADD(1 MONTH TO inicio)) < 15) THEN inicio = DATEADD(1 MONTH TO inicio);
  END
  avos = DATEDIFF(MONTH FROM inicio TO mesfinal) + 1;
  IF (avos < 0) THEN avos = 0;
  IF (avos > 12) THEN avos = 12;
  item = IIF(esp = 5, 10, 11);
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
    SELECT achou FROM calc_verbadigitada (:emp, :cod, :mac, 6, 6, 5009) INTO :achou;
    IF (achou = 0) THEN
    BEGIN
      SELECT COALESCE(SUM(calval), 0) FROM cal
      WHERE calemp = :emp AND calcod = :cod AND calmac BETWEEN CAST(:ano || '-01-01' AS DATE) AND :mac
        AND ((calesp = 5 AND calpro IN (10, 41)) OR (calesp = 3 AND calpro = 20))
      INTO :adiantado;
      IF (adiantado > 0) THEN
        EXECUTE PROCEDURE calc_gravaritem (:emp, :cod, :mac, 6, 5009, :pcc, 0, '', :adiantado, 0, 0, 0, 0, '');
    END
  END
END^

SET TERM ; ^
