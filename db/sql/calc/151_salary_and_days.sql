-- Calculation rules of the salary and the days of the month: days worked, salary, overtime, premiums
-- (hazard, unhealthy work, night work, length of service), weekly rest, percentage and additional
-- items, commissions, travel allowances, activity hours and the fortnightly advance.

SET TERM ^ ;

-- Days of the month for the salary items: the days employed (from the admission when it falls in
-- the month), the days of the month spent on a calculated enjoyment, and the leave days split between
-- social security (diasafastado), the employer (afastamentodomes) and maternity (diasmaternidade).
-- The leaves are the worker's two latest active ones, the most recent first; a third is never read:
--   - a leave that starts after the month, and a leave with full rights (cause 1), adds nothing;
--   - an open leave lasts to the month after the competence (cmp, the month itself for the monthly
--     calculation);
--   - a sickness or accident leave (causes 5 and 2) that ended before the month still counts when it
--     ended less than 60 days before the competence; as the second row it only continues the first:
--     a new leave of the same kind within six months of its return is paid by social security from
--     the start, so the days the employer paid in the earlier one come off the employer's days;
--   - the employer pays the first 15 days of a sickness or accident leave (the part of them that falls
--     in the month, never less than none); maternity is paid apart;
--   - a whole month on leave counts the month's days (dmeudi).
-- The social-security days are then the leave days of the month less the employer's and maternity's.
CREATE OR ALTER PROCEDURE calc_diasdomes (emp INTEGER, cod INTEGER, mac DATE, cmp DATE = NULL)
RETURNS (diastrabalhados NUMERIC(18,4), diasdeferias NUMERIC(18,4), diasafastado NUMERIC(18,4),
         afastamentodomes NUMERIC(18,4), diasmaternidade NUMERIC(18,4))
AS
DECLARE udi NUMERIC(18,4) = 30;
DECLARE adm DATE;
DECLARE ult DATE;
DECLARE afa DATE;
DECLARE ret DATE;
DECLARE cau SMALLINT;
DECLARE r DATE;
DECLARE e DATE;
DECLARE d DATE;
DECLARE fimcontagem DATE;
DECLARE linha INTEGER = 0;
DECLARE iniciodoprimeiro DATE;
DECLARE dias INTEGER;
DECLARE tfu SMALLINT;
DECLARE nome VARCHAR(100);
DECLARE sdm NUMERIC(18,4);
DECLARE competencia VARCHAR(7);
BEGIN
  cmp = COALESCE(cmp, mac);
  ult = DATEADD(-1 DAY TO DATEADD(1 MONTH TO mac));
  SELECT funadm, funtfu, TRIM(funnom) FROM fun WHERE funemp = :emp AND funcod = :cod INTO :adm, :tfu, :nome;
  competencia = LPAD(EXTRACT(MONTH FROM mac), 2, '0') || '/' || EXTRACT(YEAR FROM mac);
  -- Nothing is calculated as zero in silence: without the month's data, or with no salary for a worker
  -- paid by salary, the calculation stops with the reason.
  SELECT dmeudi, dmesdm FROM dme WHERE dmeemp = :emp AND dmecod = :cod AND dmemac = :mac INTO :udi, :sdm;
  IF (ROW_COUNT = 0) THEN
    EXCEPTION ex_calculo_sem_dados 'O funcionário ' || cod || ' - ' || COALESCE(nome, '') ||
      ' não tem os dados do mês ' || competencia || '. Atualize os dados do funcionário antes de calcular.';
  IF (tfu IN (0, 1, 2, 6, 8) AND COALESCE(sdm, 0) <= 0) THEN
    EXCEPTION ex_calculo_sem_dados 'O funcionário ' || cod || ' - ' || COALESCE(nome, '') ||
      ' está sem salário (zero ou negativo) no mês ' || competencia || '. Informe o salário antes de calcular.';
  diastrabalhados = udi;
  -- A commercial month: its last day counts as its day udi, so a worker admitted on the 31st works
  -- the one day of one admitted on the 30th.
  IF (adm > ult) THEN diastrabalhados = 0;
  ELSE IF (adm > mac) THEN diastrabalhados = MAXVALUE(udi - MINVALUE(EXTRACT(DAY FROM adm), udi) + 1, 0);
  -- The calendar days of every enjoyment that fall in this month: an enjoyment paid in December that
  -- runs into January takes its December days off December's salary and the rest off January's.
  SELECT COALESCE(SUM(DATEDIFF(DAY FROM MAXVALUE(ferigo, :mac) TO MINVALUE(ferfgo, :ult)) + 1), 0)
  FROM fergozo
  WHERE feremp = :emp AND fercod = :cod AND ferigo <= :ult AND ferfgo >= :mac
  INTO :diasdeferias;
  diasafastado = 0; afastamentodomes = 0; diasmaternidade = 0;
  FOR SELECT FIRST 2 funafa, funret, funcau FROM faf
      WHERE funemp = :emp AND funcod = :cod AND ativo = 1
      ORDER BY funafa DESC
      INTO :afa, :ret, :cau
  DO
  BEGIN
    linha = linha + 1;
    IF (afa IS NULL OR afa > ult OR cau IS NULL OR cau NOT BETWEEN 2 AND 6) THEN CONTINUE;
    r = COALESCE(ret, DATEADD(1 MONTH TO cmp));
    e = IIF(cau IN (2, 5), DATEADD(15 DAY TO afa), afa);
    IF (e > r) THEN e = r;
    -- Ended before the month: only a recent sickness or accident leave is looked at further.
    IF (r < mac AND NOT (cau IN (2, 5) AND ret >= DATEADD(-60 DAY TO cmp))) THEN CONTINUE;
    IF (linha = 1) THEN iniciodoprimeiro = afa;
    IF (linha = 2 AND (ret IS NULL OR ret < mac)) THEN
    BEGIN
      IF (cau IN (2, 5) AND iniciodoprimeiro IS NOT NULL AND iniciodoprimeiro <= DATEADD(6 MONTH TO ret)) THEN
        afastamentodomes = MAXVALUE(afastamentodomes - (DATEDIFF(DAY FROM afa TO ret) + 1), 0);
      CONTINUE;
    END
    IF (afa < mac AND e < mac AND r > ult) THEN
    BEGIN
      diasafastado = udi;
      IF (cau = 4) THEN diasmaternidade = udi;
      CONTINUE;
    END
    IF (cau IN (2, 4, 5)) THEN
    BEGIN
      IF (afa >= mac) THEN
      BEGIN
        IF (cau = 4) THEN diasmaternidade = DATEDIFF(DAY FROM afa TO r);
        ELSE afastamentodomes = afastamentodomes + MINVALUE(DATEDIFF(DAY FROM afa TO r), 15);
      END
      ELSE IF (e <= ult) THEN
      BEGIN
        IF (cau = 4) THEN
        BEGIN
          IF (r <= ult) THEN diasmaternidade = EXTRACT(DAY FROM r);
        END
        ELSE
          afastamentodomes = afastamentodomes +
            MAXVALUE(DATEDIFF(DAY FROM afa TO e) - MINVALUE(DATEDIFF(DAY FROM afa TO mac), 30), 0);
      END
    END
    -- The leave's days among the month's first dmeudi days (never past its last day).
    dias = 0;
    d = mac;
    fimcontagem = DATEADD(CAST(MINVALUE(udi, EXTRACT(DAY FROM ult)) AS INTEGER) DAY TO mac);
    WHILE (d < fimcontagem) DO
    BEGIN
      IF (afa <= d AND d < r) THEN dias = dias + 1;
      d = DATEADD(1 DAY TO d);
    END
    diasafastado = diasafastado + dias;
  END
  diasafastado = MAXVALUE(diasafastado - afastamentodomes - diasmaternidade, 0);
  SUSPEND;
END^

-- Salary items of the month: the salary by the way the worker is paid (1 monthly, 2 hours, 44 own
-- pension regime, teachers' contracts, pro-labore 48/49/79, internship 19, public servants' commission
-- 18/4), worked notice (25), leave paid by the employer (21), maternity (6) and the weekly rest of
-- hourly workers (3, teachers 43). A typed entry of an item wins.
-- The worked notice days N of the month: in notice (81) or dismissed (82), for the termination (kind 4)
-- the day of the last day worked when the worker is dismissed without cause or resigns (rescau 1 or 3),
-- otherwise the days from the notice date to the month's end when the notice falls in the month; in
-- termination (83) or complementary termination (95), the days from the notice date (or the month's
-- first day) to the last day worked. The termination of 81 and 82 values a day at the month's salary
-- over the month's days.
CREATE OR ALTER PROCEDURE calc_salario (emp INTEGER, cod INTEGER, mac DATE, esp INTEGER, grava INTEGER,
                                        diastrabalhados NUMERIC(18,4), diasdeferias NUMERIC(18,4),
                                        diasafastado NUMERIC(18,4), afastamentodomes NUMERIC(18,4),
                                        diasmaternidade NUMERIC(18,4),
                                                                per INTEGER = NULL, ipa DATE = NULL,
                                                                con SMALLINT = NULL, cmp DATE = NULL)
AS
DECLARE udi NUMERIC(18,4) = 0;
DECLARE spd NUMERIC(18,4) = 0;
DECLARE sdm NUMERIC(18,4) = 0;
DECLARE hpd NUMERIC(18,4) = 0;
DECLARE hrs NUMERIC(18,4) = 0;
DECLARE sph NUMERIC(18,4) = 0;
DECLARE dsr NUMERIC(18,4) = 0;
DECLARE tfu SMALLINT;
DECLARE pag SMALLINT;
DECLARE rpp SMALLINT;
DECLARE cat INTEGER;
DECLARE fgd SMALLINT;
DECLARE condicao SMALLINT;
DECLARE pcc INTEGER;
DECLARE adm DATE;
DECLARE apt INTEGER;
DECLARE avp DATE;
DECLARE afa DATE;
DECLARE mcr DATE;
DECLARE ult DATE;
DECLARE diasmes INTEGER;
DECLARE n NUMERIC(18,4) = 0;
DECLARE r NUMERIC(18,4);
DECLARE item INTEGER;
DECLARE achou SMALLINT;
DECLARE v NUMERIC(18,4);
DECLARE h NUMERIC(18,4);
DECLARE q NUMERIC(18,4);
DECLARE rf NUMERIC(18,4);
DECLARE s VARCHAR(1);
DECLARE diassalario NUMERIC(18,4);
DECLARE com SMALLINT;
DECLARE vco NUMERIC(18,4) = 0;
DECLARE cpro INTEGER;
DECLARE chse NUMERIC(18,4);
DECLARE caul NUMERIC(18,4);
DECLARE csal NUMERIC(18,4);
DECLARE cdsc VARCHAR(40);
DECLARE causa SMALLINT;
BEGIN
  -- A complementary termination (condition 95) pays the salary difference its competence's data carry.
  SELECT dmeudi, dmespd, dmesdm, dmehpd, dmehrs, dmesph, dmedsr, funvco FROM dme
  WHERE dmeemp = :emp AND dmecod = :cod AND dmemac = IIF(:con = 95, COALESCE(:cmp, :mac), :mac)
  INTO :udi, :spd, :sdm, :hpd, :hrs, :sph, :dsr, :vco;
  SELECT funtfu, COALESCE(funpag, 0), COALESCE(funrpp, 0), COALESCE(funcat, 0), COALESCE(funfgd, 0), funcon, funpcc,
         funadm, COALESCE(resapt, 0), resavp, resafa, resmcr, COALESCE(funcom, 0), rescau
  FROM fun WHERE funemp = :emp AND funcod = :cod
  INTO :tfu, :pag, :rpp, :cat, :fgd, :condicao, :pcc, :adm, :apt, :avp, :afa, :mcr, :com, :causa;
  condicao = COALESCE(con, condicao);
  ult = DATEADD(-1 DAY TO DATEADD(1 MONTH TO mac));
  diasmes = EXTRACT(DAY FROM ult);

  -- Worked notice days of the month.
  IF (condicao IN (81, 82) AND esp = 4) THEN
  BEGIN
    IF (apt > 0 AND causa IN (1, 3) AND afa IS NOT NULL) THEN n = EXTRACT(DAY FROM afa);
    IF (udi > 0) THEN spd = ROUND(sdm / udi, 4);
  END
  ELSE IF (condicao IN (81, 82) AND apt > 0 AND avp BETWEEN mac AND ult) THEN
    n = diasmes - EXTRACT(DAY FROM avp) + 1;
  ELSE IF (condicao IN (83, 95) AND apt > 0 AND afa IS NOT NULL AND avp IS NOT NULL) THEN
    n = DATEDIFF(DAY FROM MAXVALUE(avp, mac) TO afa) + 1;
  IF (n < 0) THEN n = 0;

  r = diastrabalhados - diasdeferias - diasafastado - afastamentodomes - diasmaternidade - n;
  diassalario = r;

  IF (tfu = 7) THEN
  BEGIN
    -- Teachers: each contract's weekly hours times the monthly coefficient, at its hourly value, in
    -- proportion to the salary days.
    IF (mcr IS NULL OR mcr >= mac) THEN
      FOR SELECT cdppro, cdphse, cdpaul, cdpsal, cdpdsc FROM cdp WHERE cdpemp = :emp AND cdpcod = :cod
          ORDER BY cdpctr
          INTO :cpro, :chse, :caul, :csal, :cdsc
      DO
      BEGIN
        IF (chse > 0 AND NOT EXISTS (SELECT 1 FROM dig WHERE digemp = :emp AND digcod = :cod AND digmac = :mac
                                       AND digesp = :esp AND digpro = :cpro)) THEN
        BEGIN
          h = ROUND(chse * caul, 2);
          -- One operation a step keeps the scale of NUMERIC products within range.
          v = 0;
          IF (csal > 0 AND udi > 0) THEN
          BEGIN
            v = h * r;
            v = v / udi;
            v = ROUND(v * csal, 2);
          END
          IF (v > 0) THEN
            EXECUTE PROCEDURE calc_gravaritem (:emp, :cod, :mac, :grava, :cpro, :pcc, :chse, 'H', :v, :chse, 0, 0, 0,
                                               :cdsc, :per, :ipa, :con, :cmp);
        END
      END
  END
  ELSE IF (tfu IN (0, 2, 8)) THEN
  BEGIN
    item = IIF(rpp <> 0, 44, pag + 1);
    achou = 0;
    IF (EXISTS (SELECT 1 FROM dig WHERE digemp = :emp AND digcod = :cod AND digmac = :mac AND digpro = :item)) THEN
      SELECT achou FROM calc_verbadigitada (:emp, :cod, :mac, :esp, :grava, :item, :per, :ipa, :con, :cmp) INTO :achou;
    IF (achou = 0 AND NOT (mcr IS NOT NULL AND ((condicao = 81 AND mcr <= mac) OR (condicao <> 95 AND mcr < mac)))
        AND r > 0) THEN
    BEGIN
      IF (item IN (1, 44)) THEN
      BEGIN
        q = r; h = ROUND(hpd * r, 2); rf = r; s = 'D';
        -- The month's salary times the days, divided once: 1,518.01 for 16 days is 809.61.
        v = IIF(r = udi OR r = diasmes, sdm, IIF(udi > 0, sdm * r / udi, spd * r));
      END
      ELSE IF (r = udi) THEN
      BEGIN
        q = 0; h = hrs; rf = hrs; s = 'H'; v = hrs * sph;
      END
      ELSE
      BEGIN
        q = r; h = r * hpd; rf = h; s = 'H'; v = r * hpd * sph;
      END
      v = ROUND(v, 2);
      IF (v > 0) THEN
        EXECUTE PROCEDURE calc_gravaritem (:emp, :cod, :mac, :grava, :item, :pcc, :rf, :s, :v, :h, :q, 0, 0, '',
                                           :per, :ipa, :con, :cmp);
    END
  END
  -- Commission of public servants, unless typed.
  IF (tfu = 8 AND com IN (1, 2) AND vco > 0) THEN
  BEGIN
    item = IIF(com = 1, 18, 4);
    IF (NOT EXISTS (SELECT 1 FROM dig WHERE digemp = :emp AND digcod = :cod AND digmac = :mac AND digesp = :grava
                      AND digpro = :item)) THEN
      EXECUTE PROCEDURE calc_gravaritem (:emp, :cod, :mac, :grava, :item, :pcc, 0, '', ROUND(:vco, 2), 0, 0, 0, 0, '',
                                         :per, :ipa, :con, :cmp);
  END

  IF (tfu IN (1, 6)) THEN
  BEGIN
    IF (tfu = 1) THEN
    BEGIN
      item = IIF(cat = 26, 79, IIF(fgd <> 0, 49, 48));
      r = diastrabalhados - diasafastado - afastamentodomes - diasmaternidade;
    END
    ELSE item = 19;
    achou = 0;
    IF (EXISTS (SELECT 1 FROM dig WHERE digemp = :emp AND digcod = :cod AND digmac = :mac AND digpro = :item)) THEN
      SELECT achou FROM calc_verbadigitada (:emp, :cod, :mac, :esp, :grava, :item, :per, :ipa, :con, :cmp) INTO :achou;
    IF (achou = 0 AND r > 0) THEN
    BEGIN
      v = ROUND(IIF(r = udi, sdm, spd * r), 2);
      IF (v > 0) THEN
        EXECUTE PROCEDURE calc_gravaritem (:emp, :cod, :mac, :grava, :item, :pcc, :r, 'D', :v,
                                           ROUND(hpd * r, 2), :r, 0, 0, '', :per, :ipa, :con, :cmp);
    END
  END

  -- Worked notice.
  IF (n > 0) THEN
  BEGIN
    achou = 0;
    IF (EXISTS (SELECT 1 FROM dig WHERE digemp = :emp AND digcod = :cod AND digmac = :mac AND digpro = 25)) THEN
      SELECT achou FROM calc_verbadigitada (:emp, :cod, :mac, :esp, :grava, 25, :per, :ipa, :con, :cmp) INTO :achou;
    IF (achou = 0) THEN
    BEGIN
      IF (pag = 0) THEN
        EXECUTE PROCEDURE calc_gravaritem (:emp, :cod, :mac, :grava, 25, :pcc, :n, 'D',
                                           ROUND(IIF(n = udi, sdm, spd * n), 2), 0, :n, 0, 0, '',
                                           :per, :ipa, :con, :cmp);
      ELSE IF (tfu = 7) THEN
      BEGIN
        -- Hourly teachers: the month of every contract, for the notice days.
        SELECT COALESCE(SUM(ROUND(cdphse * cdpsal * cdpaul, 2)), 0) FROM cdp
        WHERE cdpemp = :emp AND cdpcod = :cod AND cdphse > 0 INTO :v;
        IF (n <> udi AND udi > 0) THEN
        BEGIN
          v = v * n;
          v = v / udi;
        END
        v = ROUND(v, 2);
        IF (v > 0) THEN
          EXECUTE PROCEDURE calc_gravaritem (:emp, :cod, :mac, :grava, 25, :pcc, :n, 'D', :v, 0, :n, 0, 0, '',
                                             :per, :ipa, :con, :cmp);
      END
      ELSE IF (n = udi) THEN
        EXECUTE PROCEDURE calc_gravaritem (:emp, :cod, :mac, :grava, 25, :pcc, :hrs + :dsr, 'H',
                                           ROUND((:hrs + :dsr) * :sph, 2), :hrs + :dsr, 0, 0, 0, '',
                                           :per, :ipa, :con, :cmp);
      ELSE
        EXECUTE PROCEDURE calc_gravaritem (:emp, :cod, :mac, :grava, 25, :pcc, :n * :hpd, 'H',
                                           ROUND(:n * :hpd * :sph, 2), ROUND(:hpd * :n, 2), :n, 0, 0, '',
                                                 :per, :ipa, :con, :cmp);
    END
  END

  -- Leave paid by the employer.
  IF (tfu IN (0, 7, 8) AND afastamentodomes > 0) THEN
  BEGIN
    achou = 0;
    IF (EXISTS (SELECT 1 FROM dig WHERE digemp = :emp AND digcod = :cod AND digmac = :mac AND digpro = 21)) THEN
      SELECT achou FROM calc_verbadigitada (:emp, :cod, :mac, :esp, :grava, 21, :per, :ipa, :con, :cmp) INTO :achou;
    IF (achou = 0) THEN
    BEGIN
      IF (pag = 0) THEN
        v = ROUND(spd * afastamentodomes, 2);
      ELSE
        v = ROUND(afastamentodomes * hpd * sph, 2);
      IF (v > 0 AND pag = 0) THEN
        EXECUTE PROCEDURE calc_gravaritem (:emp, :cod, :mac, :grava, 21, :pcc, :afastamentodomes, 'D', :v, 0,
                                           :afastamentodomes, 0, 0, '', :per, :ipa, :con, :cmp);
      ELSE IF (v > 0) THEN
        EXECUTE PROCEDURE calc_gravaritem (:emp, :cod, :mac, :grava, 21, :pcc, :afastamentodomes * :hpd, 'H',
                                           :v, :afastamentodomes * :hpd, 0, 0, 0, '', :per, :ipa, :con, :cmp);
    END
  END

  -- Maternity pay.
  IF (diasmaternidade > 0 AND cat <> 6) THEN
  BEGIN
    achou = 0;
    IF (EXISTS (SELECT 1 FROM dig WHERE digemp = :emp AND digcod = :cod AND digmac = :mac AND digpro = 6)) THEN
      SELECT achou FROM calc_verbadigitada (:emp, :cod, :mac, :esp, :grava, 6, :per, :ipa, :con, :cmp) INTO :achou;
    IF (achou = 0) THEN
    BEGIN
      IF (pag = 0) THEN
        EXECUTE PROCEDURE calc_gravaritem (:emp, :cod, :mac, :grava, 6, :pcc, :diasmaternidade, 'D',
                                           ROUND(:spd * :diasmaternidade, 2), ROUND(:hpd * :diasmaternidade, 2),
                                           :diasmaternidade, 0, 0, '', :per, :ipa, :con, :cmp);
      ELSE
        EXECUTE PROCEDURE calc_gravaritem (:emp, :cod, :mac, :grava, 6, :pcc, :diasmaternidade * :hpd, 'H',
                                           ROUND(:diasmaternidade * :hpd * :sph, 2), :diasmaternidade * :hpd, 0,
                                           0, 0, '', :per, :ipa, :con, :cmp);
    END
  END

  -- Weekly rest of hourly workers, paid for a whole month; for teachers a sixth of their rest base.
  IF (pag = 1 AND tfu = 7) THEN
  BEGIN
    achou = 0;
    IF (EXISTS (SELECT 1 FROM dig WHERE digemp = :emp AND digcod = :cod AND digmac = :mac AND digpro = 43)) THEN
      SELECT achou FROM calc_verbadigitada (:emp, :cod, :mac, :esp, :grava, 43, :per, :ipa, :con, :cmp) INTO :achou;
    SELECT valor FROM calc_base (:emp, :cod, :mac, :esp, 9028, :per, :ipa, :con, :cmp) INTO :v;
    IF (achou = 0 AND v > 0) THEN
      EXECUTE PROCEDURE calc_gravaritem (:emp, :cod, :mac, :grava, 43, :pcc, 0, '', ROUND(:v / 6, 2), 0, 0, 0, 0, '',
                                         :per, :ipa, :con, :cmp);
  END
  ELSE IF (pag = 1 AND tfu IN (0, 2)) THEN
  BEGIN
    achou = 0;
    IF (EXISTS (SELECT 1 FROM dig WHERE digemp = :emp AND digcod = :cod AND digmac = :mac AND digpro = 3)) THEN
      SELECT achou FROM calc_verbadigitada (:emp, :cod, :mac, :esp, :grava, 3, :per, :ipa, :con, :cmp) INTO :achou;
    IF (achou = 0 AND (adm IS NULL OR adm <= mac) AND diassalario = udi AND dsr > 0) THEN
      EXECUTE PROCEDURE calc_gravaritem (:emp, :cod, :mac, :grava, 3, :pcc, :dsr, 'H', ROUND(:dsr * :sph, 2),
                                         :dsr, 0, 0, 0, '', :per, :ipa, :con, :cmp);
  END
END^

-- Typed items without a rule of their own: quantities valued at the unit value or the daily salary,
-- hours at the hourly salary (shown in clock form where the establishment counts hours so), both at the
-- item's percentage; values as typed, numbered as instalments ("02/10") when typed with 2 to 99 of them:
-- the instalment follows the run of consecutive earlier months in which the item was calculated with the
-- same value. A reference typed with the entry replaces the number. Codes that a rule or the database
-- calculates, and percentage entries, are left to them so nothing is written twice. A worker in
-- complementary termination (con 95) reads the entries of calc_especiedigitada.
CREATE OR ALTER PROCEDURE calc_outraverba (emp INTEGER, cod INTEGER, mac DATE, esp INTEGER, grava INTEGER,
                                           pro INTEGER,
                                           per INTEGER = NULL, ipa DATE = NULL, con SMALLINT = NULL, cmp DATE = NULL)
AS
DECLARE dpcc INTEGER;
DECLARE dqtd NUMERIC(18,4);
DECLARE dhrs NUMERIC(18,4);
DECLARE dval NUMERIC(18,4);
DECLARE dref VARCHAR(20);
DECLARE dinc INTEGER;
DECLARE dnom VARCHAR(40);
DECLARE pct NUMERIC(18,4);
DECLARE unit NUMERIC(18,4);
DECLARE spd NUMERIC(18,4) = 0;
DECLARE sph NUMERIC(18,4) = 0;
DECLARE pds NUMERIC(18,4) = 0;
DECLARE v NUMERIC(18,4);
DECLARE texto VARCHAR(30);
DECLARE s VARCHAR(1);
DECLARE parcelas INTEGER;
DECLARE esperado DATE;
DECLARE anterior DATE;
BEGIN
  IF (pro BETWEEN 1 AND 3 OR pro BETWEEN 6 AND 23 OR pro IN (28, 30, 31, 37, 39, 40, 42, 44, 61, 63, 65)
      OR pro BETWEEN 67 AND 69 OR pro BETWEEN 75 AND 79 OR pro IN (98, 99) OR pro BETWEEN 500 AND 600
      OR pro BETWEEN 1001 AND 1999 OR pro BETWEEN 3001 AND 3999 OR pro BETWEEN 4001 AND 4999
      OR pro BETWEEN 5001 AND 5004 OR pro IN (5006, 5007, 5009, 5010, 5012, 5013)
      OR pro BETWEEN 5015 AND 5018 OR pro BETWEEN 5020 AND 5023
      OR pro IN (5025, 5027, 5029, 5030, 5035, 5036, 5039) OR pro BETWEEN 5042 AND 5046 OR pro = 5051) THEN
    EXIT;
  SELECT especie FROM calc_especiedigitada (:emp, :cod, :mac, :esp, :pro, :ipa, :con) INTO :esp;
  SELECT dmespd, dmesph, dmepds FROM dme WHERE dmeemp = :emp AND dmecod = :cod AND dmemac = :mac
  INTO :spd, :sph, :pds;
  pct = 0;
  unit = 0;
  SELECT p.propct, IIF(p.proval > 0, p.proval, 0) FROM emp e JOIN pro p ON p.empreg = e.empreg
  WHERE e.empcod = :emp AND p.procod = :pro INTO :pct, :unit;
  FOR SELECT digpcc, digqtd, dighrs, digval, digref, COALESCE(diginc, 0), dignom FROM dig
      WHERE digemp = :emp AND digcod = :cod AND digmac = :mac AND digesp = :esp AND digpro = :pro
        AND COALESCE(digpct, 0) <= 0
      INTO :dpcc, :dqtd, :dhrs, :dval, :dref, :dinc, :dnom
  DO
  BEGIN
    v = 0; texto = ''; s = '';
    IF (dval > 0) THEN
    BEGIN
      v = dval;
      IF (COALESCE(TRIM(dref), '') = '' AND dinc BETWEEN 2 AND 99) THEN
      BEGIN
        parcelas = 0;
        esperado = NULL;
        FOR SELECT calmac FROM cal
            WHERE calemp = :emp AND calcod = :cod AND calmac < :mac AND calpro = :pro AND calval = :dval
            ORDER BY calmac DESC
            INTO :anterior
        DO
        BEGIN
          IF (esperado IS NOT NULL AND anterior <> esperado) THEN LEAVE;
          parcelas = parcelas + 1;
          esperado = DATEADD(-1 MONTH TO anterior);
        END
        texto = LPAD(parcelas + 1, 2, '0') || '/' || LPAD(dinc + parcelas, 2, '0');
      END
    END
    ELSE
    BEGIN
      IF (dqtd > 0) THEN
      BEGIN
        texto = fn_referencia(dqtd);
        IF (unit > 0) THEN BEGIN s = 'Q'; v = dqtd * unit; END
        ELSE BEGIN s = 'D'; v = dqtd * spd; END
        IF (pct <> 100) THEN v = v * pct / 100;
      END
      IF (dhrs > 0) THEN
      BEGIN
        texto = fn_referenciahoras(emp, dhrs); s = 'H'; v = dhrs * sph;
        IF (pct <> 100) THEN v = v * pct / 100;
      END
    END
    IF (COALESCE(TRIM(dref), '') <> '') THEN texto = dref;
    v = ROUND(v, 2);
    IF (v > 0) THEN
      EXECUTE PROCEDURE calc_gravaritem (:emp, :cod, :mac, :grava, :pro, :dpcc, 0, :s, :v,
                                         IIF(:dhrs > 0, :dhrs, 0), IIF(:dqtd > 0, :dqtd, 0), :pds, 1, :dnom,
                                         :per, :ipa, :con, :cmp, :texto);
  END
END^

-- Overtime item: typed hours at the hourly salary plus the overtime base spread over the month's
-- hours, at the item's percentage; a typed value stands as typed, showing the hours it stands for (or
-- 0,00 without a percentage). Hours are shown in clock form where the establishment counts hours so; a
-- reference typed with the entry replaces them. A worker in complementary termination (con 95) reads
-- the entries of calc_especiedigitada.
CREATE OR ALTER PROCEDURE calc_horasextras (emp INTEGER, cod INTEGER, mac DATE, esp INTEGER, grava INTEGER,
                                            pro INTEGER,
                                            per INTEGER = NULL, ipa DATE = NULL, con SMALLINT = NULL, cmp DATE = NULL)
AS
DECLARE base NUMERIC(18,4);
DECLARE sph NUMERIC(18,4) = 0;
DECLARE cme NUMERIC(18,4) = 0;
DECLARE taxa NUMERIC(18,4);
DECLARE pct NUMERIC(18,4) = 0;
DECLARE spm NUMERIC(18,4) = 0;
DECLARE pctitem NUMERIC(18,4) = 0;
DECLARE pia SMALLINT;
DECLARE ppe SMALLINT;
DECLARE dpcc INTEGER;
DECLARE dhrs NUMERIC(18,4);
DECLARE dval NUMERIC(18,4);
DECLARE dnom VARCHAR(40);
DECLARE dref VARCHAR(20);
DECLARE v NUMERIC(18,4);
DECLARE h NUMERIC(18,4);
DECLARE s VARCHAR(1);
DECLARE texto VARCHAR(30);
DECLARE espdig INTEGER;
BEGIN
  -- Overtime is only what was typed: an item without any entry of the month reads nothing more (a
  -- sequence walks some ten overtime items, most of them typed for nobody).
  IF (NOT EXISTS (SELECT 1 FROM dig WHERE digemp = :emp AND digcod = :cod AND digmac = :mac AND digpro = :pro)) THEN
    EXIT;
  SELECT dmesph, dmecme, dmespm FROM dme WHERE dmeemp = :emp AND dmecod = :cod AND dmemac = :mac
  INTO :sph, :cme, :spm;
  SELECT valor FROM calc_base (:emp, :cod, :mac, :esp, 9032, :per, :ipa, :con, :cmp) INTO :base;
  -- Where the establishment averages the dangerous-work premium into overtime, it enters the rate.
  SELECT f.funper, e.emppia, e.empppe FROM fun f JOIN emp e ON e.empcod = f.funemp
  WHERE f.funemp = :emp AND f.funcod = :cod INTO :pctitem, :pia, :ppe;
  IF (pctitem > 0 AND pia = 1) THEN
  BEGIN
    IF (base > 0) THEN base = base + pctitem * base / 100;
    IF (ppe = 1) THEN base = base + ROUND(pctitem * spm / 100, 2);
  END
  taxa = sph + IIF(base > 0 AND cme > 0, base / cme, 0);
  SELECT p.propct FROM emp e JOIN pro p ON p.empreg = e.empreg WHERE e.empcod = :emp AND p.procod = :pro
  INTO :pct;
  SELECT especie FROM calc_especiedigitada (:emp, :cod, :mac, :esp, :pro, :ipa, :con) INTO :espdig;
  FOR SELECT digpcc, dighrs, digval, dignom, digref FROM dig
      WHERE digemp = :emp AND digcod = :cod AND digmac = :mac AND digesp = :espdig AND digpro = :pro
      INTO :dpcc, :dhrs, :dval, :dnom, :dref
  DO
  BEGIN
    v = 0; h = 0; s = ''; texto = '';
    IF (dval > 0) THEN
    BEGIN
      v = dval;
      IF (pct > 0 AND sph > 0) THEN
      BEGIN
        h = ROUND(dval * 100 / (pct * sph), 2); s = 'H'; texto = fn_referenciahoras(:emp, :h);
      END
      ELSE texto = LPAD('0,00', 6);
    END
    ELSE IF (dhrs > 0) THEN
    BEGIN
      h = dhrs; s = 'H'; texto = fn_referenciahoras(:emp, :dhrs); v = dhrs * taxa; v = v * pct / 100;
    END
    IF (COALESCE(TRIM(dref), '') <> '') THEN texto = dref;
    v = ROUND(v, 2);
    IF (v > 0) THEN
      EXECUTE PROCEDURE calc_gravaritem (:emp, :cod, :mac, :grava, :pro, :dpcc, 0, :s, :v, :h, 0, :pct, 0, :dnom,
                                         :per, :ipa, :con, :cmp, :texto);
  END
END^

-- Fortnightly advance (98): the establishment's percentage of the monthly salary, in proportion to
-- the days employed when admitted in the month.
CREATE OR ALTER PROCEDURE calc_adiantamento (emp INTEGER, cod INTEGER, mac DATE, diastrabalhados NUMERIC(18,4))
AS
DECLARE pcc INTEGER;
DECLARE achou SMALLINT;
DECLARE pct NUMERIC(18,4) = 0;
DECLARE spm NUMERIC(18,4) = 0;
DECLARE udi NUMERIC(18,4) = 30;
DECLARE v NUMERIC(18,4);
BEGIN
  SELECT funpcc FROM fun WHERE funemp = :emp AND funcod = :cod INTO :pcc;
  achou = 0;
  IF (EXISTS (SELECT 1 FROM dig WHERE digemp = :emp AND digcod = :cod AND digmac = :mac AND digpro = 98)) THEN
    SELECT achou FROM calc_verbadigitada (:emp, :cod, :mac, 2, 2, 98) INTO :achou;
  IF (achou = 1) THEN EXIT;
  SELECT COALESCE(empadq, 0) FROM emp WHERE empcod = :emp INTO :pct;
  SELECT dmespm, dmeudi FROM dme WHERE dmeemp = :emp AND dmecod = :cod AND dmemac = :mac INTO :spm, :udi;
  v = spm * pct / 100;
  IF (diastrabalhados < udi AND udi > 0) THEN v = v * diastrabalhados / udi;
  v = ROUND(v, 2);
  IF (v > 0) THEN
    EXECUTE PROCEDURE calc_gravaritem (:emp, :cod, :mac, 2, 98, :pcc, :pct, '%', :v, 0, 0, :pct, 0, '');
END^

-- Dangerous-work premium (8): the worker's percentage of base 9025.
CREATE OR ALTER PROCEDURE calc_periculosidade (emp INTEGER, cod INTEGER, mac DATE, esp INTEGER, grava INTEGER,
                                               per INTEGER = NULL, ipa DATE = NULL,
                                               con SMALLINT = NULL, cmp DATE = NULL)
AS
DECLARE pcc INTEGER;
DECLARE pctitem NUMERIC(18,4) = 0;
DECLARE achou SMALLINT;
DECLARE base NUMERIC(18,4);
DECLARE v NUMERIC(18,4);
BEGIN
  IF (esp IN (5, 6)) THEN EXIT;
  achou = 0;
  IF (EXISTS (SELECT 1 FROM dig WHERE digemp = :emp AND digcod = :cod AND digmac = :mac AND digpro = 8)) THEN
    SELECT achou FROM calc_verbadigitada (:emp, :cod, :mac, :esp, :grava, 8, :per, :ipa, :con, :cmp) INTO :achou;
  IF (achou = 1) THEN EXIT;
  SELECT funpcc, funper FROM fun WHERE funemp = :emp AND funcod = :cod INTO :pcc, :pctitem;
  IF (pctitem <= 0) THEN EXIT;
  SELECT valor FROM calc_base (:emp, :cod, :mac, :esp, 9025, :per, :ipa, :con, :cmp) INTO :base;
  IF (base <= 0) THEN EXIT;
  v = ROUND(base * pctitem / 100, 2);
  IF (v > 0) THEN
    EXECUTE PROCEDURE calc_gravaritem (:emp, :cod, :mac, :grava, 8, :pcc, :pctitem, '%', :v, 0, 0, :pctitem, 0, '',
                                       :per, :ipa, :con, :cmp);
END^

-- Unhealthy-work premium (7): the worker's percentage of the minimum wage, the monthly salary, the
-- union's floor or base 9034, for the days worked in the month less the days of absence (items 5012
-- and 5051).
CREATE OR ALTER PROCEDURE calc_insalubridade (emp INTEGER, cod INTEGER, mac DATE, esp INTEGER, grava INTEGER,
                                              dias NUMERIC(18,4),
                                                           per INTEGER = NULL, ipa DATE = NULL,
                                                           con SMALLINT = NULL, cmp DATE = NULL)
AS
DECLARE pcc INTEGER;
DECLARE pin NUMERIC(18,4) = 0;
DECLARE mob SMALLINT = 0;
DECLARE achou SMALLINT;
DECLARE udi NUMERIC(18,4) = 30;
DECLARE spm NUMERIC(18,4) = 0;
DECLARE sph NUMERIC(18,4) = 0;
DECLARE cme NUMERIC(18,4) = 0;
DECLARE smc NUMERIC(18,4) = 0;
DECLARE indtab DATE;
DECLARE base NUMERIC(18,4) = 0;
DECLARE fhrs NUMERIC(18,4);
DECLARE fqtd NUMERIC(18,4);
DECLARE fval NUMERIC(18,4);
DECLARE v NUMERIC(18,4);
BEGIN
  IF (esp IN (5, 6)) THEN EXIT;
  achou = 0;
  IF (EXISTS (SELECT 1 FROM dig WHERE digemp = :emp AND digcod = :cod AND digmac = :mac AND digpro = 7)) THEN
    SELECT achou FROM calc_verbadigitada (:emp, :cod, :mac, :esp, :grava, 7, :per, :ipa, :con, :cmp) INTO :achou;
  IF (achou = 1) THEN EXIT;
  SELECT funpcc, funpin, funmob FROM fun WHERE funemp = :emp AND funcod = :cod INTO :pcc, :pin, :mob;
  IF (pin <= 0) THEN EXIT;
  SELECT dmeudi, dmespm, dmesph, dmecme, sinsmc FROM dme WHERE dmeemp = :emp AND dmecod = :cod AND dmemac = :mac
  INTO :udi, :spm, :sph, :cme, :smc;
  IF (mob = 0) THEN
  BEGIN
    SELECT MAX(indmac) FROM ime WHERE indmac <= :mac INTO :indtab;
    SELECT indsal FROM ime WHERE indmac = :indtab INTO :base;
  END
  ELSE IF (mob = 1) THEN base = spm;
  ELSE IF (mob = 2) THEN base = smc;
  ELSE IF (mob = 3) THEN SELECT valor FROM calc_base (:emp, :cod, :mac, :esp, 9034, :per, :ipa, :con, :cmp) INTO :base;
  IF (COALESCE(base, 0) <= 0) THEN EXIT;
  v = base * pin / 100;
  IF (dias > udi) THEN dias = udi;
  -- The absences of the calculation: of the enjoyment period when one is given, and in complementary
  -- termination those of rco at the competence.
  SELECT COALESCE(SUM(f.calhrs), 0), COALESCE(SUM(f.calqtd), 0), COALESCE(SUM(f.calval), 0)
  FROM (SELECT calhrs, calqtd, calval FROM cal
        WHERE COALESCE(:con, 0) <> 95 AND calemp = :emp AND calcod = :cod AND calmac = :mac AND calesp = :esp
          AND calpro BETWEEN 5012 AND 5051 AND calpro IN (5012, 5051)
          AND (:ipa IS NULL OR (ferper = COALESCE(:per, 0) AND COALESCE(feripa, calmac) = :ipa))
        UNION ALL
        SELECT calhrs, calqtd, calval FROM rco
        WHERE :con = 95 AND calemp = :emp AND calcod = :cod AND calmac = COALESCE(:cmp, :mac) AND calesp = :esp
          AND calpro BETWEEN 5012 AND 5051 AND calpro IN (5012, 5051)) f
  INTO :fhrs, :fqtd, :fval;
  IF (fqtd > 0) THEN dias = dias - fqtd;
  ELSE IF (fhrs > 0 AND cme > 0) THEN dias = dias * (cme - fhrs) / cme;
  ELSE IF (fval > 0 AND cme > 0 AND sph > 0) THEN
  BEGIN
    fval = fval / sph;
    dias = (cme - fval) * udi;
    dias = dias / cme;
  END
  IF (dias <> udi AND udi > 0) THEN v = v * dias / udi;
  v = ROUND(v, 2);
  IF (v > 0) THEN
    EXECUTE PROCEDURE calc_gravaritem (:emp, :cod, :mac, :grava, 7, :pcc, :pin, '%', :v, :base, 0, :pin, 0, '',
                                       :per, :ipa, :con, :cmp);
END^

-- The worker's unhealthy-work premium of a month (as the complementary termination values it): funpin %
-- of the minimum wage (funmob 0), of the month's salary dmespm (1), of the union floor of the worker's
-- level funnps (2: sinsmc to sinsmc4; the minimum wage for any other level or without the month's row)
-- or of base 9034 of the kind (3); rounded to cents. Zero without a percentage.
CREATE OR ALTER PROCEDURE calc_valorinsalubridade (emp INTEGER, cod INTEGER, mac DATE, esp INTEGER,
                                                   per INTEGER = NULL, ipa DATE = NULL, con SMALLINT = NULL,
                                                   cmp DATE = NULL)
RETURNS (premio NUMERIC(18,4))
AS
DECLARE pin NUMERIC(18,4) = 0;
DECLARE mob SMALLINT = 0;
DECLARE minimo NUMERIC(18,4) = 0;
DECLARE base NUMERIC(18,4) = 0;
DECLARE smc1 NUMERIC(18,4);
DECLARE smc2 NUMERIC(18,4);
DECLARE smc3 NUMERIC(18,4);
DECLARE smc4 NUMERIC(18,4);
DECLARE nps INTEGER;
BEGIN
  premio = 0;
  SELECT funpin, funmob FROM fun WHERE funemp = :emp AND funcod = :cod INTO :pin, :mob;
  IF (COALESCE(pin, 0) > 0) THEN
  BEGIN
    SELECT FIRST 1 COALESCE(indsal, 0) FROM ime WHERE indmac <= :mac ORDER BY indmac DESC INTO :minimo;
    IF (mob = 0) THEN base = minimo;
    ELSE IF (mob = 1) THEN
      SELECT COALESCE(dmespm, 0) FROM dme WHERE dmeemp = :emp AND dmecod = :cod AND dmemac = :mac INTO :base;
    ELSE IF (mob = 2) THEN
    BEGIN
      nps = NULL;
      SELECT COALESCE(sinsmc, 0), COALESCE(sinsmc2, 0), COALESCE(sinsmc3, 0), COALESCE(sinsmc4, 0),
             COALESCE(funnps, 0)
      FROM dme WHERE dmeemp = :emp AND dmecod = :cod AND dmemac = :mac INTO :smc1, :smc2, :smc3, :smc4, :nps;
      base = CASE nps WHEN 0 THEN smc1 WHEN 1 THEN smc2 WHEN 2 THEN smc3 WHEN 3 THEN smc4 ELSE minimo END;
    END
    ELSE IF (mob = 3) THEN
      SELECT total FROM calc_totalitem (:emp, :cod, :mac, :esp, 9034, :per, :ipa, :con, :cmp) INTO :base;
    IF (base > 0) THEN premio = ROUND(base * pin / 100, 2);
  END
  SUSPEND;
END^

-- Paid weekly rest on variable items (1000 + the item's code): the month's rest percentage of every
-- earning already calculated whose pay item enters the rest base. A termination (kind 4) takes the
-- percentage of the termination when one is set: the "% Dsr" of the open termination form (pct, from
-- the program), or the one stored with the worker (resdsr) when the database calculates it. A worker
-- in complementary termination (con 95) has his items in rco, at the competence. The sequence's walk
-- runs calc_dsr, which leaves the percentage to the rule; the program's engine passes the form's. The
-- month's rest days are counted only when an item enters the rest base.
CREATE OR ALTER PROCEDURE calc_dsrcompercentual (emp INTEGER, cod INTEGER, mac DATE, esp INTEGER, grava INTEGER,
                                                 pct NUMERIC(18,4),
                                                 per INTEGER = NULL, ipa DATE = NULL, con SMALLINT = NULL,
                                                 cmp DATE = NULL)
AS
DECLARE pds NUMERIC(18,4) = 0;
DECLARE empreg INTEGER;
DECLARE tur INTEGER;
DECLARE descansos INTEGER;
DECLARE uteis INTEGER;
DECLARE exato SMALLINT = 0;
DECLARE contar SMALLINT = 1;
DECLARE pro INTEGER;
DECLARE pcc INTEGER;
DECLARE val NUMERIC(18,4);
DECLARE achou SMALLINT;
DECLARE v NUMERIC(18,4);
DECLARE mes DATE;
BEGIN
  SELECT dmepds, empreg, funtur FROM dme WHERE dmeemp = :emp AND dmecod = :cod AND dmemac = :mac
  INTO :pds, :empreg, :tur;
  IF (esp = 4 AND pct IS NULL) THEN
    SELECT resdsr FROM fun WHERE funemp = :emp AND funcod = :cod INTO :pct;
  IF (esp = 4 AND pct > 0) THEN
  BEGIN
    pds = pct;
    contar = 0;
  END
  mes = IIF(con = 95, COALESCE(cmp, mac), mac);
  FOR SELECT c.calpro, c.calpcc, c.calval
      FROM (SELECT calemp, calpro, calpcc, calval FROM cal
            WHERE COALESCE(:con, 0) <> 95 AND calemp = :emp AND calcod = :cod AND calmac = :mes AND calesp = :esp
            UNION ALL
            SELECT calemp, calpro, calpcc, calval FROM rco
            WHERE :con = 95 AND calemp = :emp AND calcod = :cod AND calmac = :mes AND calesp = :esp) c
      JOIN emp e ON e.empcod = c.calemp
      JOIN pro p ON p.empreg = e.empreg AND p.procod = c.calpro
      WHERE c.calpro <= 5000 AND c.calpro < 1000 AND p.prodsr = 1
      ORDER BY c.calpro
      INTO :pro, :pcc, :val
  DO
  BEGIN
    IF (contar = 1) THEN
    BEGIN
      -- When the rate is the month's rest days over its working days, the amount is the item times the
      -- rest days divided by the working days, rounded once (300.00 x 7 / 23 = 91.30).
      SELECT descansos, dias - descansos FROM sp_descansosdomes (:empreg, :tur, :mac) INTO :descansos, :uteis;
      IF (uteis > 0 AND pds > 0 AND pds = ROUND(CAST(descansos AS NUMERIC(18,8)) * 100 / uteis, 4)) THEN
        exato = 1;
      contar = 0;
    END
    achou = 0;
    IF (EXISTS (SELECT 1 FROM dig WHERE digemp = :emp AND digcod = :cod AND digmac = :mac AND digpro = :pro + 1000)) THEN
      SELECT achou FROM calc_verbadigitada (:emp, :cod, :mac, :esp, :grava, :pro + 1000,
                                            :per, :ipa, :con, :cmp) INTO :achou;
    v = IIF(exato = 1, ROUND(val * descansos / uteis, 2), ROUND(val * COALESCE(pds, 0) / 100, 2));
    IF (achou = 0 AND v > 0) THEN
      EXECUTE PROCEDURE calc_gravaritem (:emp, :cod, :mac, :grava, :pro + 1000, :pcc, :pds, '%', :v, 0, 0, :pds, 0,
                                         '', :per, :ipa, :con, :cmp);
  END
END^

CREATE OR ALTER PROCEDURE calc_dsr (emp INTEGER, cod INTEGER, mac DATE, esp INTEGER, grava INTEGER,
                                    per INTEGER = NULL, ipa DATE = NULL, con SMALLINT = NULL, cmp DATE = NULL)
AS
BEGIN
  EXECUTE PROCEDURE calc_dsrcompercentual (:emp, :cod, :mac, :esp, :grava, NULL, :per, :ipa, :con, :cmp);
END^

-- Percentage entries: the typed percentage of the item's unit value, or of base 9039 without one.
CREATE OR ALTER PROCEDURE calc_verbapercentual (emp INTEGER, cod INTEGER, mac DATE, esp INTEGER, grava INTEGER,
                                                per INTEGER = NULL, ipa DATE = NULL,
                                                con SMALLINT = NULL, cmp DATE = NULL)
AS
DECLARE base NUMERIC(18,4);
DECLARE pro INTEGER;
DECLARE dpcc INTEGER;
DECLARE dpct NUMERIC(18,4);
DECLARE dnom VARCHAR(40);
DECLARE unit NUMERIC(18,4);
DECLARE v NUMERIC(18,4);
BEGIN
  SELECT valor FROM calc_base (:emp, :cod, :mac, :esp, 9039, :per, :ipa, :con, :cmp) INTO :base;
  FOR SELECT d.digpro, d.digpcc, d.digpct, d.dignom, COALESCE(p.proval, 0) FROM dig d
      JOIN emp e ON e.empcod = d.digemp
      LEFT JOIN pro p ON p.empreg = e.empreg AND p.procod = d.digpro
      WHERE d.digemp = :emp AND d.digcod = :cod AND d.digmac = :mac AND d.digesp = :esp AND d.digpct > 0
      ORDER BY d.digpro
      INTO :pro, :dpcc, :dpct, :dnom, :unit
  DO
  BEGIN
    v = 0;
    IF (unit <> 0) THEN v = dpct * unit / 100;
    ELSE IF (base > 0) THEN v = dpct * base / 100;
    v = ROUND(v, 2);
    IF (v > 0) THEN
      EXECUTE PROCEDURE calc_gravaritem (:emp, :cod, :mac, :grava, :pro, :dpcc, :dpct, '%', :v, 0, 0, :dpct, 1,
                                         :dnom, :per, :ipa, :con, :cmp);
  END
END^

-- Seniority items (14 to 17, one band table each): the first band of the establishment whose months
-- reach the worker's months of service, skipping bands limited to earlier admissions; its percentage
-- of the item's base plus its additional value.
CREATE OR ALTER PROCEDURE calc_tempodeservico (emp INTEGER, cod INTEGER, mac DATE, esp INTEGER, grava INTEGER,
                                               item INTEGER,
                                               per INTEGER = NULL, ipa DATE = NULL,
                                               con SMALLINT = NULL, cmp DATE = NULL)
AS
DECLARE pcc INTEGER;
DECLARE tfu SMALLINT;
DECLARE adm DATE;
DECLARE ipq DATE;
DECLARE apo SMALLINT;
DECLARE dap DATE;
DECLARE achou SMALLINT;
DECLARE base NUMERIC(18,4);
DECLARE inicio DATE;
DECLARE fim DATE;
DECLARE meses INTEGER;
DECLARE qtd INTEGER;
DECLARE lim DATE;
DECLARE pctitem NUMERIC(18,4);
DECLARE adicional NUMERIC(18,4);
DECLARE des VARCHAR(30);
DECLARE v NUMERIC(18,4) = 0;
DECLARE h NUMERIC(18,4) = 0;
DECLARE pct NUMERIC(18,4) = 0;
BEGIN
  IF (esp IN (5, 6)) THEN EXIT;
  achou = 0;
  IF (EXISTS (SELECT 1 FROM dig WHERE digemp = :emp AND digcod = :cod AND digmac = :mac AND digpro = :item)) THEN
    SELECT achou FROM calc_verbadigitada (:emp, :cod, :mac, :esp, :grava, :item, :per, :ipa, :con, :cmp) INTO :achou;
  IF (achou = 1) THEN EXIT;
  SELECT valor FROM calc_base (:emp, :cod, :mac, :esp, :item - 14 + 9040, :per, :ipa, :con, :cmp) INTO :base;
  IF (base <= 0) THEN EXIT;
  SELECT funpcc, funtfu, funadm, funipq, funapo, fundap FROM fun WHERE funemp = :emp AND funcod = :cod
  INTO :pcc, :tfu, :adm, :ipq, :apo, :dap;
  IF (adm IS NULL) THEN EXIT;
  inicio = DATEADD(1 - EXTRACT(DAY FROM adm) DAY TO adm);
  fim = mac;
  IF (tfu IN (0, 8)) THEN
  BEGIN
    IF (ipq IS NOT NULL) THEN inicio = DATEADD(1 - EXTRACT(DAY FROM ipq) DAY TO ipq);
    IF (apo <> 0 AND dap IS NOT NULL) THEN fim = DATEADD(1 - EXTRACT(DAY FROM dap) DAY TO dap);
  END
  meses = DATEDIFF(MONTH FROM inicio TO fim);
  FOR SELECT qtd, lim, pctitem, val, des FROM (
        SELECT 14 AS it, anuemp AS e, anufai AS fai, anuqtd AS qtd, anulim AS lim, anuper AS pctitem, anuval AS val,
               anudes AS des FROM anu
        UNION ALL SELECT 15, bieemp, biefai, bieqtd, bielim, bieper, bieval, biedes FROM bie
        UNION ALL SELECT 16, triemp, trifai, triqtd, trilim, triper, trival, trides FROM tri
        UNION ALL SELECT 17, quiemp, quifai, quiqtd, quilim, quiper, quival, quides FROM qui)
      WHERE it = :item AND e = :emp AND (lim IS NULL OR lim >= :adm) AND qtd >= :meses
      ORDER BY fai
      INTO :qtd, :lim, :pctitem, :adicional, :des
  DO
  BEGIN
    IF (pctitem > 0) THEN
    BEGIN
      v = base * pctitem / 100; h = base; pct = pctitem;
    END
    v = v + adicional; h = h + adicional;
    LEAVE;
  END
  v = ROUND(v, 2);
  IF (v > 0) THEN
    EXECUTE PROCEDURE calc_gravaritem (:emp, :cod, :mac, :grava, :item, :pcc, :pct, '%', :v, :h, 0, :pct, 0, :des,
                                       :per, :ipa, :con, :cmp);
END^

-- Commissions (18): the value typed for the month.
CREATE OR ALTER PROCEDURE calc_comissoes (emp INTEGER, cod INTEGER, mac DATE, esp INTEGER, grava INTEGER,
                                          per INTEGER = NULL, ipa DATE = NULL, con SMALLINT = NULL, cmp DATE = NULL)
AS
DECLARE dpcc INTEGER;
DECLARE dval NUMERIC(18,4);
DECLARE dnom VARCHAR(40);
DECLARE pct NUMERIC(18,4) = 0;
BEGIN
  SELECT FIRST 1 digpcc, digval, dignom FROM dig
  WHERE digemp = :emp AND digcod = :cod AND digmac = :mac AND digesp = :esp AND digpro = 18
  INTO :dpcc, :dval, :dnom;
  SELECT p.propct FROM emp e JOIN pro p ON p.empreg = e.empreg WHERE e.empcod = :emp AND p.procod = 18 INTO :pct;
  IF (dval > 0) THEN
    EXECUTE PROCEDURE calc_gravaritem (:emp, :cod, :mac, :grava, 18, :dpcc, 0, '', ROUND(:dval, 2), 0, 0, :pct, 0,
                                       :dnom, :per, :ipa, :con, :cmp);
END^

-- Travel allowances: item 26, which no INSS, FGTS or income-tax base takes, with the reference typed with
-- the entry. Before the competence of November 2017 an allowance above half the monthly salary was
-- remuneration at its whole amount (Lei 8.212/1991 art. 28 § 8 "a", CLT art. 457 § 2 as they stood then):
-- the whole is item 27. From November 2017 travel allowances are no remuneration at any amount (CLT art.
-- 457 § 2 and Lei 8.212/1991 art. 28 § 9 "h" as Lei 13.467/2017 wrote them): always item 26.
CREATE OR ALTER PROCEDURE calc_diarias (emp INTEGER, cod INTEGER, mac DATE, esp INTEGER, grava INTEGER,
                                        per INTEGER = NULL, ipa DATE = NULL, con SMALLINT = NULL, cmp DATE = NULL)
AS
DECLARE sdm NUMERIC(18,4) = 0;
DECLARE metade NUMERIC(18,4);
DECLARE dpcc INTEGER;
DECLARE dval NUMERIC(18,4);
DECLARE dref VARCHAR(20);
DECLARE dnom VARCHAR(40);
DECLARE pct26 NUMERIC(18,4) = 0;
DECLARE pct27 NUMERIC(18,4) = 0;
DECLARE v NUMERIC(18,4);
DECLARE x NUMERIC(18,4);
DECLARE texto VARCHAR(30);
BEGIN
  SELECT dmesdm FROM dme WHERE dmeemp = :emp AND dmecod = :cod AND dmemac = :mac INTO :sdm;
  metade = ROUND(sdm / 2, 2);
  IF (COALESCE(cmp, mac) >= DATE '2017-11-01') THEN metade = NULL;
  SELECT p.propct FROM emp e JOIN pro p ON p.empreg = e.empreg WHERE e.empcod = :emp AND p.procod = 26 INTO :pct26;
  SELECT p.propct FROM emp e JOIN pro p ON p.empreg = e.empreg WHERE e.empcod = :emp AND p.procod = 27 INTO :pct27;
  FOR SELECT digpcc, digval, digref, dignom FROM dig
      WHERE digemp = :emp AND digcod = :cod AND digmac = :mac AND digesp = :esp AND digpro = 26 AND digval > 0
      INTO :dpcc, :dval, :dref, :dnom
  DO
  BEGIN
    v = dval; x = 0;
    IF (metade IS NOT NULL AND v > metade) THEN BEGIN x = v; v = 0; END
    v = ROUND(v, 2); x = ROUND(x, 2);
    texto = COALESCE(TRIM(dref), '');
    IF (v > 0) THEN
      EXECUTE PROCEDURE calc_gravaritem (:emp, :cod, :mac, :grava, 26, :dpcc, 0, '', :v, 0, 0, :pct26, 0, :dnom,
                                         :per, :ipa, :con, :cmp, :texto);
    IF (x > 0) THEN
      EXECUTE PROCEDURE calc_gravaritem (:emp, :cod, :mac, :grava, 27, :dpcc, 0, '', :x, 0, 0, :pct27, 0, '',
                                         :per, :ipa, :con, :cmp);
  END
END^

-- Night work (600): eight hours a day worked (or the typed hours or days) at the hourly salary plus the
-- night base spread over the month's hours, at the item's percentage; a typed value stands as typed.
CREATE OR ALTER PROCEDURE calc_adicionalnoturno (emp INTEGER, cod INTEGER, mac DATE, esp INTEGER, grava INTEGER,
                                                 dias NUMERIC(18,4),
                                                              per INTEGER = NULL, ipa DATE = NULL,
                                                              con SMALLINT = NULL, cmp DATE = NULL)
AS
DECLARE pcc INTEGER;
DECLARE notur SMALLINT = 0;
DECLARE bno SMALLINT = 0;
DECLARE achou SMALLINT;
DECLARE dval NUMERIC(18,4);
DECLARE dhrs NUMERIC(18,4);
DECLARE dqtd NUMERIC(18,4);
DECLARE existe SMALLINT = 0;
DECLARE horas NUMERIC(18,4) = 0;
DECLARE pct NUMERIC(18,4) = 0;
DECLARE sph NUMERIC(18,4) = 0;
DECLARE cme NUMERIC(18,4) = 0;
DECLARE base NUMERIC(18,4);
DECLARE acrescimo NUMERIC(18,4) = 0;
DECLARE v NUMERIC(18,4);
BEGIN
  IF (esp IN (5, 6)) THEN EXIT;
  SELECT funpcc, funnot, funbno FROM fun WHERE funemp = :emp AND funcod = :cod INTO :pcc, :notur, :bno;
  SELECT FIRST 1 1, digval, dighrs, digqtd FROM dig
  WHERE digemp = :emp AND digcod = :cod AND digmac = :mac AND digesp = :esp AND digpro = 600
  INTO :existe, :dval, :dhrs, :dqtd;
  IF (existe = 1) THEN
  BEGIN
    IF (dval > 0) THEN
    BEGIN
      achou = 0;
      IF (EXISTS (SELECT 1 FROM dig WHERE digemp = :emp AND digcod = :cod AND digmac = :mac AND digpro = 600)) THEN
        SELECT achou FROM calc_verbadigitada (:emp, :cod, :mac, :esp, :grava, 600, :per, :ipa, :con, :cmp) INTO :achou;
      EXIT;
    END
    IF (dhrs > 0) THEN horas = dhrs;
    ELSE IF (dqtd > 0) THEN horas = dqtd * 8;
    ELSE EXIT;
  END
  ELSE IF (notur = 1) THEN horas = dias * 8;
  ELSE EXIT;
  SELECT p.propct FROM emp e JOIN pro p ON p.empreg = e.empreg WHERE e.empcod = :emp AND p.procod = 600 INTO :pct;
  SELECT dmesph, dmecme FROM dme WHERE dmeemp = :emp AND dmecod = :cod AND dmemac = :mac INTO :sph, :cme;
  SELECT valor FROM calc_base (:emp, :cod, :mac, :esp, 9033, :per, :ipa, :con, :cmp) INTO :base;
  IF (base > 0 AND cme > 0) THEN acrescimo = base / cme;
  v = horas * (sph + acrescimo);
  v = v * pct / 100;
  IF (notur <> 0 AND bno <> 0 AND NOT (bno = 1 AND acrescimo > 0)) THEN v = 0;
  v = ROUND(v, 2);
  IF (v > 0) THEN
    EXECUTE PROCEDURE calc_gravaritem (:emp, :cod, :mac, :grava, 600, :pcc, :horas, 'H', :v, :horas, :dias, :pct, 0,
                                       '', :per, :ipa, :con, :cmp);
END^

-- Additional item (68): the worker's percentage of base 9038.
CREATE OR ALTER PROCEDURE calc_verbaadicional (emp INTEGER, cod INTEGER, mac DATE, esp INTEGER, grava INTEGER,
                                               per INTEGER = NULL, ipa DATE = NULL,
                                               con SMALLINT = NULL, cmp DATE = NULL)
AS
DECLARE pcc INTEGER;
DECLARE pva NUMERIC(18,4) = 0;
DECLARE achou SMALLINT;
DECLARE base NUMERIC(18,4);
DECLARE v NUMERIC(18,4);
BEGIN
  achou = 0;
  IF (EXISTS (SELECT 1 FROM dig WHERE digemp = :emp AND digcod = :cod AND digmac = :mac AND digpro = 68)) THEN
    SELECT achou FROM calc_verbadigitada (:emp, :cod, :mac, :esp, :grava, 68, :per, :ipa, :con, :cmp) INTO :achou;
  IF (achou = 1) THEN EXIT;
  SELECT funpcc, funpva FROM fun WHERE funemp = :emp AND funcod = :cod INTO :pcc, :pva;
  SELECT valor FROM calc_base (:emp, :cod, :mac, :esp, 9038, :per, :ipa, :con, :cmp) INTO :base;
  IF (pva <= 0 OR base <= 0) THEN EXIT;
  v = ROUND(base * pva / 100, 2);
  IF (v > 0) THEN
    EXECUTE PROCEDURE calc_gravaritem (:emp, :cod, :mac, :grava, 68, :pcc, :pva, '%', :v, :base, 0, :pva, 0, '',
                                       :per, :ipa, :con, :cmp);
END^

-- Teachers' activity hours (67): the item's percentage of base 9027.
CREATE OR ALTER PROCEDURE calc_horaatividade (emp INTEGER, cod INTEGER, mac DATE, esp INTEGER, grava INTEGER,
                                              per INTEGER = NULL, ipa DATE = NULL,
                                              con SMALLINT = NULL, cmp DATE = NULL)
AS
DECLARE pcc INTEGER;
DECLARE pct NUMERIC(18,4) = 0;
DECLARE achou SMALLINT;
DECLARE base NUMERIC(18,4);
DECLARE v NUMERIC(18,4);
BEGIN
  achou = 0;
  IF (EXISTS (SELECT 1 FROM dig WHERE digemp = :emp AND digcod = :cod AND digmac = :mac AND digpro = 67)) THEN
    SELECT achou FROM calc_verbadigitada (:emp, :cod, :mac, :esp, :grava, 67, :per, :ipa, :con, :cmp) INTO :achou;
  IF (achou = 1) THEN EXIT;
  SELECT funpcc FROM fun WHERE funemp = :emp AND funcod = :cod INTO :pcc;
  SELECT p.propct FROM emp e JOIN pro p ON p.empreg = e.empreg WHERE e.empcod = :emp AND p.procod = 67 INTO :pct;
  SELECT valor FROM calc_base (:emp, :cod, :mac, :esp, 9027, :per, :ipa, :con, :cmp) INTO :base;
  IF (base <= 0) THEN EXIT;
  v = ROUND(base * pct / 100, 2);
  IF (v > 0) THEN
    EXECUTE PROCEDURE calc_gravaritem (:emp, :cod, :mac, :grava, 67, :pcc, :pct, '%', :v, :base, 0, :pct, 0, '',
                                       :per, :ipa, :con, :cmp);
END^

SET TERM ; ^
