-- The normal termination of one worker (kind 4): CALCULODARESCISAO writes the salary balance, the
-- notice, the 13th salary, the vacation owed, the indemnities, then walks the employer's calculation
-- sequence (CALCULARSEQUENCIA: typed items, premiums, INSS, income tax), values the FGTS deposits and
-- fines of the termination guide and writes the totals. Items land in cal under the kind given.
-- Amounts are NUMERIC with four decimals; item values are rounded to cents (ROUND: halves away from zero).
-- The complementary termination (calc/termination) runs the same items from the program: it passes the
-- engine's routing (per, ipa, con, cmp; calc/150_item_steps.sql) and, in condition 95, the items are
-- written to and read from rco at the competence cmp, whose monthly data (dme) carry the salary
-- difference the complement pays; the month mac stays the termination's (typed entries, absences).

SET TERM ^ ;

-- Months of a span counted as the vacation and 13th rules count them: steps of one calendar month from
-- the start (the k-th starts k months after ini), each counting when it holds at least 15 days; ultimo is
-- the day count of the last step. Every step before the last runs a whole month, 28 days or more, and
-- counts: only the last one is measured, without walking the steps.
CREATE OR ALTER PROCEDURE resc_contameses (ini DATE, fim DATE)
RETURNS (meses INTEGER, ultimo INTEGER)
AS
DECLARE k INTEGER;
DECLARE passo DATE;
DECLARE fimpasso DATE;
BEGIN
  meses = 0; ultimo = 0;
  IF (ini IS NOT NULL AND fim IS NOT NULL AND ini <= fim) THEN
  BEGIN
    k = DATEDIFF(MONTH FROM ini TO fim);
    IF (DATEADD(k MONTH TO ini) > fim) THEN k = k - 1;
    passo = DATEADD(k MONTH TO ini);
    fimpasso = MINVALUE(DATEADD(-1 DAY TO DATEADD(1 MONTH TO passo)), fim);
    ultimo = DATEDIFF(DAY FROM passo TO fimpasso) + 1;
    meses = k + IIF(ultimo >= 15, 1, 0);
  END
  SUSPEND;
END^

-- Remuneration the termination values days and months on: the typed calculation base when given,
-- else the salary of the month (dmesca, or the monthly salary) with the unhealthy-work premium (on the
-- minimum wage or the salary) and the dangerous-work premium where the establishment pays it.
CREATE OR ALTER PROCEDURE resc_remuneracao (emp INTEGER, cod INTEGER, mac DATE)
RETURNS (remuneracao NUMERIC(18,4), insalubridade NUMERIC(18,4), periculosidade NUMERIC(18,4))
AS
DECLARE sca NUMERIC(18,4) = 0;
DECLARE spm NUMERIC(18,4) = 0;
DECLARE pin NUMERIC(18,4) = 0;
DECLARE per NUMERIC(18,4) = 0;
DECLARE mob SMALLINT = 0;
DECLARE ppe SMALLINT = 0;
DECLARE minimo NUMERIC(18,4) = 0;
DECLARE indtab DATE;
BEGIN
  insalubridade = 0; periculosidade = 0;
  SELECT dmesca, dmespm FROM dme WHERE dmeemp = :emp AND dmecod = :cod AND dmemac = :mac INTO :sca, :spm;
  SELECT funpin, funper, funmob FROM fun WHERE funemp = :emp AND funcod = :cod INTO :pin, :per, :mob;
  SELECT COALESCE(empppe, 0) FROM emp WHERE empcod = :emp INTO :ppe;
  IF (pin > 0) THEN
  BEGIN
    IF (mob = 0) THEN
    BEGIN
      SELECT MAX(indmac) FROM ime WHERE indmac <= :mac INTO :indtab;
      SELECT indsal FROM ime WHERE indmac = :indtab INTO :minimo;
      insalubridade = ROUND(COALESCE(minimo, 0) * pin / 100, 2);
    END
    ELSE IF (mob = 1) THEN insalubridade = ROUND(spm * pin / 100, 2);
  END
  IF (per > 0 AND ppe = 1) THEN periculosidade = ROUND(spm * per / 100, 2);
  remuneracao = IIF(COALESCE(sca, 0) > 0, sca, COALESCE(spm, 0)) + insalubridade + periculosidade;
  SUSPEND;
END^

-- Average of the variable pay for the vacation (qual 1, over the acquisition period ipa..fpa), the
-- 13th salary (2) or the notice (3), for a worker whose monthly data asks for averages, as the
-- database's averages procedure gives it.
CREATE OR ALTER PROCEDURE resc_media (emp INTEGER, cod INTEGER, mac DATE, esp INTEGER, qual INTEGER, ipa DATE,
                                      fpa DATE, dmes DATE = NULL)
RETURNS (media NUMERIC(18,4))
AS
DECLARE med SMALLINT = 0;
DECLARE mme INTEGER = 0;
DECLARE sph NUMERIC(18,4) = 0;
DECLARE spm NUMERIC(18,4) = 0;
DECLARE adm DATE;
DECLARE ftr SMALLINT = 0;
DECLARE mf NUMERIC(18,4);
DECLARE md NUMERIC(18,4);
DECLARE ma NUMERIC(18,4);
BEGIN
  media = 0;
  SELECT dmemed, dmemme, dmesph, dmespm FROM dme WHERE dmeemp = :emp AND dmecod = :cod
    AND dmemac = COALESCE(:dmes, :mac)
  INTO :med, :mme, :sph, :spm;
  IF (med = 1) THEN
  BEGIN
    SELECT funadm, funftr FROM fun WHERE funemp = :emp AND funcod = :cod INTO :adm, :ftr;
    SELECT FIRST 1 valormediaferias, valormediadecimo, valormediaaviso
    FROM calcularmedias (:emp, :cod, :mac, :esp, IIF(:qual = 1, 1, 0), IIF(:qual = 2, 1, 0), IIF(:qual = 3, 1, 0),
                         :ipa, :fpa, :adm, :mme, 0, :ftr, :sph, :spm, 0, 1)
    INTO :mf, :md, :ma;
    media = COALESCE(DECODE(qual, 1, mf, 2, md, ma), 0);
  END
  SUSPEND;
END^

-- A teacher's contracts as the termination values them: the class pay of each contract (hours a week
-- x classes a month x the class's value), the weekly rest of one sixth of it for a contract whose item
-- pays the rest (prodsc), and the activity share of the contracts whose item carries it (prohat): the
-- class pay, with its rest when item 43 carries the activity too, at item 67's percentage. The notice
-- adds the class pay, the rest and the activity; the vacation and the 13th salary the rest and the
-- activity (complemento).
CREATE OR ALTER PROCEDURE resc_contratosprofessor (emp INTEGER, cod INTEGER)
RETURNS (aulas NUMERIC(18,4), complemento NUMERIC(18,4))
AS
DECLARE empreg INTEGER;
DECLARE cpro INTEGER;
DECLARE chse NUMERIC(18,4);
DECLARE caul NUMERIC(18,4);
DECLARE csal NUMERIC(18,4);
DECLARE aula NUMERIC(18,4);
DECLARE dsc SMALLINT;
DECLARE hat SMALLINT;
DECLARE hat43 SMALLINT = 0;
DECLARE pct67 NUMERIC(18,4) = 100;
DECLARE repousocontrato NUMERIC(18,4);
DECLARE repouso NUMERIC(18,4) = 0;
DECLARE atividade NUMERIC(18,4) = 0;
DECLARE baseatividade NUMERIC(18,4);
BEGIN
  aulas = 0;
  SELECT empreg FROM emp WHERE empcod = :emp INTO :empreg;
  SELECT prohat FROM pro WHERE empreg = :empreg AND procod = 43 INTO :hat43;
  SELECT propct FROM pro WHERE empreg = :empreg AND procod = 67 INTO :pct67;
  FOR SELECT cdppro, cdphse, cdpaul, cdpsal FROM cdp WHERE cdpemp = :emp AND cdpcod = :cod ORDER BY cdpctr
      INTO :cpro, :chse, :caul, :csal
  DO
  BEGIN
    aula = csal * chse;
    aula = aula * caul;
    IF (aula > 0) THEN
    BEGIN
      aulas = aulas + aula;
      dsc = 0; hat = 0;
      SELECT prodsc, prohat FROM pro WHERE empreg = :empreg AND procod = :cpro INTO :dsc, :hat;
      repousocontrato = IIF(dsc = 1, aula / 6, 0);
      repouso = repouso + repousocontrato;
      IF (hat = 1) THEN
      BEGIN
        baseatividade = aula + IIF(COALESCE(hat43, 0) = 1, repousocontrato, 0);
        IF (COALESCE(pct67, 100) <> 100) THEN atividade = atividade + pct67 * baseatividade / 100;
        ELSE atividade = baseatividade;
      END
    END
  END
  complemento = repouso + atividade;
  SUSPEND;
END^

-- Salary balance of the termination month: the days from the admission (or the 1st) to the last day
-- worked, less the vacation and leave days of the month and the worked notice, which goes to item 25;
-- leave days the employer pays go to items 21 (sickness, accident) and 6 (maternity).
CREATE OR ALTER PROCEDURE resc_saldodesalario (emp INTEGER, cod INTEGER, mac DATE, esp INTEGER, grava INTEGER,
                                               afa DATE, avp DATE, apt INTEGER,
                                               diasdeferias NUMERIC(18,4), diasafastado NUMERIC(18,4),
                                               afastamentodomes NUMERIC(18,4), diasmaternidade NUMERIC(18,4))
RETURNS (diassalario NUMERIC(18,4))
AS
DECLARE udi NUMERIC(18,4) = 30;
DECLARE spd NUMERIC(18,4) = 0;
DECLARE sdm NUMERIC(18,4) = 0;
DECLARE hpd NUMERIC(18,4) = 0;
DECLARE hrs NUMERIC(18,4) = 0;
DECLARE sph NUMERIC(18,4) = 0;
DECLARE tfu SMALLINT;
DECLARE pag SMALLINT;
DECLARE rpp SMALLINT;
DECLARE cat INTEGER;
DECLARE fgd SMALLINT;
DECLARE pcc INTEGER;
DECLARE adm DATE;
DECLARE ini DATE;
DECLARE ult DATE;
DECLARE diasmes INTEGER;
DECLARE dias NUMERIC(18,4) = 0;
DECLARE n NUMERIC(18,4) = 0;
DECLARE r NUMERIC(18,4);
DECLARE item INTEGER;
DECLARE achou SMALLINT;
DECLARE v NUMERIC(18,4);
DECLARE h NUMERIC(18,4);
DECLARE cpro INTEGER;
DECLARE chse NUMERIC(18,4);
DECLARE caul NUMERIC(18,4);
DECLARE csal NUMERIC(18,4);
DECLARE cdsc VARCHAR(40);
BEGIN
  SELECT dmeudi, dmespd, dmesdm, dmehpd, dmehrs, dmesph FROM dme
  WHERE dmeemp = :emp AND dmecod = :cod AND dmemac = :mac INTO :udi, :spd, :sdm, :hpd, :hrs, :sph;
  SELECT funtfu, funpag, funrpp, funcat, funfgd, funpcc, funadm FROM fun WHERE funemp = :emp AND funcod = :cod
  INTO :tfu, :pag, :rpp, :cat, :fgd, :pcc, :adm;
  ult = DATEADD(-1 DAY TO DATEADD(1 MONTH TO mac));
  diasmes = EXTRACT(DAY FROM ult);
  ini = MAXVALUE(COALESCE(adm, mac), mac);
  IF (afa >= ini) THEN dias = DATEDIFF(DAY FROM ini TO MINVALUE(afa, ult)) + 1;
  IF (ini = mac AND afa >= ult) THEN dias = udi;
  -- The notice runs from the day after it is given.
  IF (apt > 0 AND avp IS NOT NULL AND afa >= mac) THEN
    n = MAXVALUE(DATEDIFF(DAY FROM MAXVALUE(DATEADD(1 DAY TO avp), ini) TO afa) + 1, 0);
  IF (n > dias) THEN n = dias;
  r = dias - diasdeferias - diasafastado - afastamentodomes - diasmaternidade - n;
  IF (r < 0) THEN r = 0;
  diassalario = r;

  IF (tfu = 7) THEN
  BEGIN
    -- Teachers: each contract's weekly hours times the monthly coefficient, at its hourly value, in
    -- proportion to the salary days, as the monthly salary pays them (calc_salario); a contract whose
    -- item is typed is left to the entry.
    item = 0;
    IF (r > 0 AND udi > 0) THEN
      FOR SELECT cdppro, cdphse, cdpaul, cdpsal, cdpdsc FROM cdp WHERE cdpemp = :emp AND cdpcod = :cod
          ORDER BY cdpctr
          INTO :cpro, :chse, :caul, :csal, :cdsc
      DO
      BEGIN
        IF (chse > 0 AND csal > 0 AND NOT EXISTS (SELECT 1 FROM dig WHERE digemp = :emp AND digcod = :cod
                                                    AND digmac = :mac AND digesp = :esp AND digpro = :cpro)) THEN
        BEGIN
          h = ROUND(chse * caul, 2);
          v = h * r;
          v = v / udi;
          v = ROUND(v * csal, 2);
          IF (v > 0) THEN
            EXECUTE PROCEDURE calc_gravaritem (:emp, :cod, :mac, :grava, :cpro, :pcc, :chse, 'H', :v, :chse, 0, 0,
                                               0, :cdsc);
        END
      END
  END
  ELSE IF (tfu IN (0, 2, 8)) THEN
    item = IIF(rpp <> 0, 44, pag + 1);
  ELSE IF (tfu = 1) THEN
    item = IIF(cat = 26, 79, IIF(fgd <> 0, 49, 48));
  ELSE IF (tfu = 6) THEN
    item = 19;
  ELSE
    item = 0;
  IF (item > 0) THEN
  BEGIN
    SELECT achou FROM calc_verbadigitada (:emp, :cod, :mac, :esp, :grava, :item) INTO :achou;
    IF (achou = 0 AND r > 0) THEN
    BEGIN
      IF (item = 2) THEN
      BEGIN
        v = ROUND(IIF(r = udi, hrs * sph, r * hpd * sph), 2);
        IF (v > 0) THEN
          EXECUTE PROCEDURE calc_gravaritem (:emp, :cod, :mac, :grava, 2, :pcc, IIF(:r = :udi, :hrs, :r * :hpd), 'H',
                                             :v, IIF(:r = :udi, :hrs, :r * :hpd), :r, 0, 0, '');
      END
      ELSE
      BEGIN
        v = ROUND(IIF(r = udi OR r = diasmes, sdm, spd * r), 2);
        IF (v > 0) THEN
          EXECUTE PROCEDURE calc_gravaritem (:emp, :cod, :mac, :grava, :item, :pcc, :r, 'D', :v, ROUND(:hpd * :r, 2),
                                             :r, 0, 0, '');
      END
    END
  END

  IF (n > 0) THEN
  BEGIN
    SELECT achou FROM calc_verbadigitada (:emp, :cod, :mac, :esp, :grava, 25) INTO :achou;
    IF (achou = 0) THEN
    BEGIN
      IF (tfu = 7) THEN
      BEGIN
        SELECT COALESCE(SUM(ROUND(cdphse * cdpsal * cdpaul, 2)), 0) FROM cdp
        WHERE cdpemp = :emp AND cdpcod = :cod AND cdphse > 0 INTO :v;
        IF (n <> udi AND udi > 0) THEN
        BEGIN
          v = v * n;
          v = v / udi;
        END
        v = ROUND(v, 2);
      END
      ELSE IF (pag = 0) THEN
        v = ROUND(IIF(n = udi, sdm, spd * n), 2);
      ELSE
        v = ROUND(n * hpd * sph, 2);
      IF (v > 0) THEN
        EXECUTE PROCEDURE calc_gravaritem (:emp, :cod, :mac, :grava, 25, :pcc, :n, 'D', :v, ROUND(:hpd * :n, 2), :n,
                                           0, 0, '');
    END
  END

  -- The first 15 days of a sickness or accident leave are the employer's; maternity days are paid
  -- with the pay and recovered from social security.
  IF (tfu IN (0, 7, 8) AND afastamentodomes > 0) THEN
  BEGIN
    SELECT achou FROM calc_verbadigitada (:emp, :cod, :mac, :esp, :grava, 21) INTO :achou;
    v = ROUND(IIF(pag = 0, spd * afastamentodomes, afastamentodomes * hpd * sph), 2);
    IF (achou = 0 AND v > 0) THEN
      EXECUTE PROCEDURE calc_gravaritem (:emp, :cod, :mac, :grava, 21, :pcc, :afastamentodomes, 'D', :v,
                                         ROUND(:hpd * :afastamentodomes, 2), :afastamentodomes, 0, 0, '');
  END
  IF (diasmaternidade > 0 AND cat <> 6) THEN
  BEGIN
    SELECT achou FROM calc_verbadigitada (:emp, :cod, :mac, :esp, :grava, 6) INTO :achou;
    v = ROUND(IIF(pag = 0, spd * diasmaternidade, diasmaternidade * hpd * sph), 2);
    IF (achou = 0 AND v > 0) THEN
      EXECUTE PROCEDURE calc_gravaritem (:emp, :cod, :mac, :grava, 6, :pcc, :diasmaternidade, 'D', :v,
                                         ROUND(:hpd * :diasmaternidade, 2), :diasmaternidade, 0, 0, '');
  END
  SUSPEND;
END^

-- Indemnified notice (4002; for a resignation the deduction 5016 of the notice not worked), half of it
-- in a dismissal by agreement; the early-termination indemnity of an experience contract (4007 when
-- the employer ends it, 5035 when the worker does): half the days left to its end; and the extra
-- month's salary of a dismissal in the 30 days before the union's date-base month (4008).
CREATE OR ALTER PROCEDURE resc_aviso (emp INTEGER, cod INTEGER, mac DATE, esp INTEGER, grava INTEGER,
                                      afa DATE, cau INTEGER, api INTEGER, artigonono INTEGER,
                                      artigo479 INTEGER, fimexp1 INTEGER, fimexp2 INTEGER, exp01 DATE,
                                      exp02 DATE, acordo INTEGER, basecalculo NUMERIC(18,4),
                                      per INTEGER = NULL, ipa DATE = NULL, con SMALLINT = NULL, cmp DATE = NULL)
AS
DECLARE dmes DATE;
DECLARE udi NUMERIC(18,4) = 30;
DECLARE spm NUMERIC(18,4) = 0;
DECLARE sph NUMERIC(18,4) = 0;
DECLARE cme NUMERIC(18,4) = 0;
DECLARE sindis SMALLINT = 0;
DECLARE pag SMALLINT;
DECLARE pcc INTEGER;
DECLARE tfu SMALLINT;
DECLARE remuneracao NUMERIC(18,4);
DECLARE insalubridade NUMERIC(18,4);
DECLARE periculosidade NUMERIC(18,4);
DECLARE horas NUMERIC(18,4) = 220;
DECLARE media NUMERIC(18,4) = 0;
DECLARE base NUMERIC(18,4);
DECLARE item INTEGER;
DECLARE achou SMALLINT;
DECLARE dias NUMERIC(18,4);
DECLARE v NUMERIC(18,4);
DECLARE d DATE;
DECLARE ultimo DATE;
DECLARE digitados SMALLINT = 0;
BEGIN
  dmes = IIF(con = 95, COALESCE(cmp, mac), mac);
  SELECT dmeudi, dmespm, dmesph, dmecme, sindis FROM dme WHERE dmeemp = :emp AND dmecod = :cod AND dmemac = :dmes
  INTO :udi, :spm, :sph, :cme, :sindis;
  SELECT funpag, funpcc, funtfu FROM fun WHERE funemp = :emp AND funcod = :cod INTO :pag, :pcc, :tfu;
  SELECT remuneracao, insalubridade, periculosidade FROM resc_remuneracao (:emp, :cod, :dmes)
  INTO :remuneracao, :insalubridade, :periculosidade;
  IF (pag <> 0 AND cme > 0) THEN horas = cme;
  IF (udi IS NULL OR udi <= 0) THEN udi = 30;

  -- The notice's items are seldom typed: one look at the month's entries spares asking calc_verbadigitada
  -- for each of them (it answers "not typed" when the item has no entry).
  IF (EXISTS (SELECT 1 FROM dig WHERE digemp = :emp AND digcod = :cod AND digmac = :mac
                AND digpro IN (4002, 5016, 4007, 5035, 4008))) THEN
    digitados = 1;
  item = IIF(cau = 3, 5016, 4002);
  achou = 0;
  IF (digitados = 1) THEN
    SELECT achou FROM calc_verbadigitada (:emp, :cod, :mac, :esp, :grava, :item, NULL, NULL, :con, :cmp) INTO :achou;
  IF (achou = 0 AND api > 0) THEN
  BEGIN
    IF (tfu = 7) THEN
    BEGIN
      -- A teacher: the contracts' class pay, rest and activity with the premiums and the notice average.
      SELECT media FROM resc_media (:emp, :cod, :mac, IIF(:con = 95, 7, :esp), 3, :mac, :mac, :dmes) INTO :media;
      SELECT aulas + complemento FROM resc_contratosprofessor (:emp, :cod) INTO :base;
      base = base + insalubridade + periculosidade + media;
    END
    -- A resignation or retirement values a whole notice at the salary alone; a typed base still values
    -- a notice of other than 30 days.
    ELSE IF (cau IN (3, 4) AND NOT (api <> 30 AND basecalculo <> 0)) THEN
      base = IIF(pag <> 0, sph * horas, spm);
    ELSE IF (basecalculo <> 0) THEN
      base = basecalculo;
    ELSE
    BEGIN
      SELECT media FROM resc_media (:emp, :cod, :mac, IIF(:con = 95, 7, :esp), 3, :mac, :mac, :dmes) INTO :media;
      base = IIF(pag <> 0, sph * horas + insalubridade + periculosidade, remuneracao) + media;
    END
    v = IIF(api = 30, base, base * api / udi);
    IF ((acordo = 1 AND cau <> 3) OR cau = 10) THEN v = v / 2;
    v = ROUND(v, 2);
    IF (v > 0) THEN
      EXECUTE PROCEDURE calc_gravaritem (:emp, :cod, :mac, :grava, :item, :pcc, :api, 'D', :v, 0, 0, 0, 0, '', NULL, NULL, :con,
                                         :cmp);
  END

  IF (cau IN (8, 9)) THEN
  BEGIN
    item = IIF(cau = 8, 4007, 5035);
    achou = 0;
    IF (digitados = 1) THEN
      SELECT achou FROM calc_verbadigitada (:emp, :cod, :mac, :esp, :grava, :item, NULL, NULL, :con, :cmp) INTO :achou;
    IF (achou = 0 AND artigo479 = 1) THEN
    BEGIN
      dias = 0;
      IF (fimexp1 = 0 AND exp01 > afa) THEN
        dias = CAST(DATEDIFF(DAY FROM afa TO exp01) AS NUMERIC(18,4)) / 2;
      ELSE IF (fimexp2 = 0 AND afa > exp01 AND afa < exp02) THEN
        dias = CAST(DATEDIFF(DAY FROM afa TO exp02) AS NUMERIC(18,4)) / 2;
      IF (dias > 0) THEN
      BEGIN
        v = ROUND(spm * dias / udi, 2);
        IF (v > 0) THEN
          EXECUTE PROCEDURE calc_gravaritem (:emp, :cod, :mac, :grava, :item, :pcc, :dias, 'D', :v, 0, 0, 0, 0, '', NULL, NULL, :con,
                                         :cmp);
      END
    END
  END

  achou = 0;
  IF (digitados = 1) THEN
    SELECT achou FROM calc_verbadigitada (:emp, :cod, :mac, :esp, :grava, 4008, NULL, NULL, :con, :cmp) INTO :achou;
  IF (achou = 0 AND cau IN (1, 2) AND artigonono = 1 AND sindis BETWEEN 1 AND 12) THEN
  BEGIN
    -- The 30 days that end on the eve of the next date-base month.
    IF (sindis = 12) THEN d = CAST((EXTRACT(YEAR FROM afa) + 1) || '-01-01' AS DATE);
    ELSE d = CAST(EXTRACT(YEAR FROM afa) || '-' || (sindis + 1) || '-01' AS DATE);
    d = DATEADD(-1 MONTH TO d);
    IF (d < afa) THEN d = DATEADD(12 MONTH TO d);
    d = DATEADD(-1 MONTH TO d);
    ultimo = DATEADD(-1 DAY TO DATEADD(1 MONTH TO d));
    d = DATEADD(api DAY TO afa);
    IF (d BETWEEN DATEADD(-29 DAY TO ultimo) AND ultimo AND spm > 0) THEN
      EXECUTE PROCEDURE calc_gravaritem (:emp, :cod, :mac, :grava, 4008, :pcc, :udi, 'D', ROUND(:spm, 2), 0, 0, 0, 0,
                                         '', NULL, NULL, :con, :cmp);
  END
END^

-- 13th salary of the termination: one twelfth of the remuneration for each month of the year that
-- counts (calc_mesesdecimo, as the instalments count them) (4001), for each month the indemnified
-- notice projects (4006) and for the maternity, accident and sickness months (4010, 4009, 4011); a
-- teacher's base adds the contracts' rest and activity; none for a dismissal for just cause, and
-- half of each for reciprocal fault or force majeure (cause 10; Súmula 14 TST). What was advanced in
-- the year (calc_decimoadiantado: the first instalment with its averages, the advance paid with a
-- vacation) is deducted (5009).
CREATE OR ALTER PROCEDURE resc_decimoterceiro (emp INTEGER, cod INTEGER, mac DATE, esp INTEGER, grava INTEGER,
                                               afa DATE, cau INTEGER, api INTEGER, basecalculo NUMERIC(18,4),
                                               per INTEGER = NULL, ipa DATE = NULL, con SMALLINT = NULL,
                                               cmp DATE = NULL)
AS
DECLARE dmes DATE;
DECLARE adm DATE;
DECLARE pcc INTEGER;
DECLARE tfu SMALLINT;
DECLARE hpd NUMERIC(18,4) = 0;
DECLARE spd NUMERIC(18,4) = 0;
DECLARE remuneracao NUMERIC(18,4);
DECLARE base NUMERIC(18,4);
DECLARE ini DATE;
DECLARE faltas NUMERIC(18,4);
DECLARE meses INTEGER = 0;
DECLARE perdidos INTEGER = 0;
DECLARE acidente INTEGER = 0;
DECLARE militar INTEGER = 0;
DECLARE maternidade INTEGER = 0;
DECLARE doenca INTEGER = 0;
DECLARE semdireito INTEGER = 0;
DECLARE aviso INTEGER = 0;
DECLARE d DATE;
DECLARE longo SMALLINT;
DECLARE dias NUMERIC(18,4);
DECLARE achou SMALLINT;
DECLARE v NUMERIC(18,4);
DECLARE ano INTEGER;
DECLARE i INTEGER;
DECLARE item INTEGER;
DECLARE afastados INTEGER;
DECLARE digitados SMALLINT = 0;
BEGIN
  SELECT funadm, funpcc, funtfu FROM fun WHERE funemp = :emp AND funcod = :cod INTO :adm, :pcc, :tfu;
  dmes = IIF(con = 95, COALESCE(cmp, mac), mac);
  SELECT dmehpd, dmespd FROM dme WHERE dmeemp = :emp AND dmecod = :cod AND dmemac = :dmes INTO :hpd, :spd;
  SELECT remuneracao FROM resc_remuneracao (:emp, :cod, :dmes) INTO :remuneracao;
  IF (basecalculo <> 0) THEN base = basecalculo;
  ELSE
  BEGIN
    SELECT :remuneracao + media FROM resc_media (:emp, :cod, :mac, IIF(:con = 95, 7, :esp), 2, :mac, :mac, :dmes)
    INTO :base;
    IF (tfu = 7) THEN SELECT :base + complemento FROM resc_contratosprofessor (:emp, :cod) INTO :base;
  END
  ano = EXTRACT(YEAR FROM afa);
  ini = MAXVALUE(COALESCE(adm, afa), CAST(ano || '-01-01' AS DATE));

  IF (cau <> 0) THEN
    SELECT meses, perdidos, acidente, militar, maternidade, doenca, semdireito
    FROM calc_mesesdecimo (:emp, :cod, :ini, :afa)
    INTO :meses, :perdidos, :acidente, :militar, :maternidade, :doenca, :semdireito;

  -- Months the indemnified notice projects beyond those already counted.
  IF (api > 0 AND cau NOT IN (0, 3, 8)) THEN
  BEGIN
    d = DATEADD(api DAY TO afa);
    IF (COALESCE(adm, DATE '1900-01-01') < CAST(EXTRACT(YEAR FROM mac) || '-01-01' AS DATE)) THEN
    BEGIN
      aviso = EXTRACT(MONTH FROM d) - IIF(EXTRACT(DAY FROM d) > 14, 0, 1);
      IF (EXTRACT(YEAR FROM d) > ano) THEN aviso = aviso + 12;
    END
    ELSE
    BEGIN
      longo = IIF(DATEDIFF(DAY FROM adm TO DATEADD(1 MONTH TO DATEADD(1 - EXTRACT(DAY FROM adm) DAY TO adm)))
                  > 14, 1, 0);
      IF (EXTRACT(MONTH FROM adm) = EXTRACT(MONTH FROM afa) AND EXTRACT(MONTH FROM adm) = EXTRACT(MONTH FROM d))
      THEN
        aviso = IIF(EXTRACT(DAY FROM d) - EXTRACT(DAY FROM adm) < 14, 0, 1);
      ELSE IF (EXTRACT(MONTH FROM adm) = EXTRACT(MONTH FROM afa)) THEN
        aviso = IIF(EXTRACT(DAY FROM d) < 15, 0, 1) + longo;
      ELSE
        aviso = EXTRACT(MONTH FROM d) + IIF(EXTRACT(YEAR FROM d) > ano, 12, 0) - EXTRACT(MONTH FROM adm) - 1 + longo
                + IIF(EXTRACT(DAY FROM d) >= 15, 1, 0);
    END
    aviso = aviso - meses - acidente - militar - maternidade - doenca - semdireito - perdidos;
  END

  -- Absences typed for the termination month may take the month off again.
  IF (meses > 0 AND EXTRACT(DAY FROM afa) > 14) THEN
  BEGIN
    SELECT COALESCE(SUM(calc_diasdefalta(digqtd, dighrs, digval, :hpd, :spd)), 0)
    FROM dig WHERE digemp = :emp AND digcod = :cod AND digmac = :mac AND digesp = :esp AND digpro IN (5012, 5051)
    INTO :faltas;
    IF (faltas > 0) THEN
    BEGIN
      faltas = ROUND(faltas, 0);
      dias = IIF(adm > mac, DATEDIFF(DAY FROM adm TO afa) + 1, EXTRACT(DAY FROM afa));
      IF (dias - faltas < 15 AND dias >= 15) THEN meses = meses - 1;
      IF (meses < 0) THEN meses = 0;
    END
  END

  -- The 13th salary's items are seldom typed: one look at the month's entries spares asking
  -- calc_verbadigitada for each of them (it answers "not typed" when the item has no entry).
  IF (EXISTS (SELECT 1 FROM dig WHERE digemp = :emp AND digcod = :cod AND digmac = :mac
                AND digpro IN (4001, 4006, 4009, 4010, 4011, 5009))) THEN
    digitados = 1;
  achou = 0;
  IF (digitados = 1) THEN
    SELECT achou FROM calc_verbadigitada (:emp, :cod, :mac, :esp, :grava, 4001, NULL, NULL, :con, :cmp) INTO :achou;
  IF (achou = 0 AND meses > 0) THEN
  BEGIN
    v = ROUND(base * meses / IIF(cau = 10, 24, 12), 2);
    IF (v > 0) THEN
      EXECUTE PROCEDURE calc_gravaritem (:emp, :cod, :mac, :grava, 4001, :pcc, :meses, 'M', :v, 0, :meses, 0, 0, '',
                                         NULL, NULL, :con, :cmp, LPAD(:meses, 2, '0') || '/12');
  END
  achou = 0;
  IF (digitados = 1) THEN
    SELECT achou FROM calc_verbadigitada (:emp, :cod, :mac, :esp, :grava, 4006, NULL, NULL, :con, :cmp) INTO :achou;
  IF (achou = 0 AND aviso > 0) THEN
  BEGIN
    v = ROUND(base * aviso / IIF(cau = 10, 24, 12), 2);
    IF (v > 0) THEN
      EXECUTE PROCEDURE calc_gravaritem (:emp, :cod, :mac, :grava, 4006, :pcc, :aviso, 'M', :v, 0, :aviso, 0, 0, '',
                                         NULL, NULL, :con, :cmp, LPAD(:aviso, 2, '0') || '/12');
  END
  -- The twelfths of the maternity (4010), accident (4009) and sickness (4011) months the count took off,
  -- valued alike; 4011 is paid by social security and counts in no total (resc_totais).
  i = 0;
  WHILE (i < 3) DO
  BEGIN
    i = i + 1;
    item = DECODE(i, 1, 4010, 2, 4009, 4011);
    afastados = DECODE(i, 1, maternidade, 2, acidente, doenca);
    achou = 0;
    IF (digitados = 1) THEN
      SELECT achou FROM calc_verbadigitada (:emp, :cod, :mac, :esp, :grava, :item, NULL, NULL, :con, :cmp) INTO :achou;
    IF (achou = 0 AND afastados > 0) THEN
    BEGIN
      v = ROUND(base * afastados / IIF(cau = 10, 24, 12), 2);
      IF (v > 0) THEN
        EXECUTE PROCEDURE calc_gravaritem (:emp, :cod, :mac, :grava, :item, :pcc, :afastados, 'M', :v, 0,
                                           :afastados, 0, 0, '', NULL, NULL, :con, :cmp,
                                           LPAD(:afastados, 2, '0') || '/12');
    END
  END

  -- A complement deducts no advance: the termination it completes deducted it.
  IF (con = 95) THEN EXIT;
  achou = 0;
  IF (digitados = 1) THEN
    SELECT achou FROM calc_verbadigitada (:emp, :cod, :mac, :esp, :grava, 5009) INTO :achou;
  IF (achou = 0 AND EXISTS (SELECT 1 FROM cal WHERE calemp = :emp AND calcod = :cod AND calmac = :mac
                              AND calesp = :grava AND calpro IN (4001, 4006, 4009, 4010))) THEN
  BEGIN
    SELECT valor FROM calc_decimoadiantado (:emp, :cod, :mac) INTO :v;
    IF (v > 0) THEN
      EXECUTE PROCEDURE calc_gravaritem (:emp, :cod, :mac, :grava, 5009, :pcc, 0, '', :v, 0, 0, 0, 0, '');
  END
END^

-- The worker's acquisition periods for a termination on afa: those recorded in fer, then, from the day
-- after the last of them (or from the admission when none was recorded), the periods not yet
-- recorded up to the one running on afa, still open.
CREATE OR ALTER PROCEDURE resc_periodosaquisitivos (emp INTEGER, cod INTEGER, afa DATE)
RETURNS (ipa DATE, fpa DATE, sta SMALLINT)
AS
DECLARE ultimo DATE;
BEGIN
  FOR SELECT feripa, COALESCE(ferfpa, DATEADD(-1 DAY TO DATEADD(12 MONTH TO feripa))), fersta
      FROM fer WHERE feremp = :emp AND fercod = :cod ORDER BY feripa
      INTO :ipa, :fpa, :sta
  DO
  BEGIN
    ultimo = MAXVALUE(COALESCE(ultimo, fpa), fpa);
    SUSPEND;
  END
  IF (ultimo IS NULL) THEN
    SELECT DATEADD(-1 DAY TO funadm) FROM fun WHERE funemp = :emp AND funcod = :cod INTO :ultimo;
  sta = 0;
  WHILE (ultimo < afa) DO
  BEGIN
    ipa = DATEADD(1 DAY TO ultimo);
    fpa = DATEADD(-1 DAY TO DATEADD(12 MONTH TO ipa));
    ultimo = fpa;
    SUSPEND;
  END
END^

-- Vacation owed at termination, walking the acquisition periods from the newest: 2.5 days per month
-- acquired (less military and no-right leave months; none after more than six months of accident or
-- sickness leave; fewer by the absences), paid as due vacation (4003, doubled past the concession
-- deadline), proportional vacation (4004, not for a dismissal for just cause, half for reciprocal
-- fault) or vacation on the indemnified-notice projection (4012), with the one-third bonus on them
-- (4005). Periods not yet recorded count from the last recorded one, or from the admission
-- (resc_periodosaquisitivos).
CREATE OR ALTER PROCEDURE resc_ferias (emp INTEGER, cod INTEGER, mac DATE, esp INTEGER, grava INTEGER,
                                       avp DATE, afa DATE, cau INTEGER, apt INTEGER, api INTEGER,
                                       basecalculo NUMERIC(18,4), per INTEGER = NULL, ipa0 DATE = NULL,
                                       con SMALLINT = NULL, cmp DATE = NULL)
RETURNS (diasdegozo NUMERIC(18,4))
AS
DECLARE dmes DATE;
DECLARE gper INTEGER;
DECLARE gmic DATE;
DECLARE gmfc DATE;
DECLARE gigo DATE;
DECLARE gfgo DATE;
DECLARE giab DATE;
DECLARE gfab DATE;
DECLARE diasdeabono NUMERIC(18,4) = 0;
DECLARE processado SMALLINT;
DECLARE pcc INTEGER;
DECLARE tfu SMALLINT;
DECLARE professor NUMERIC(18,4) = 0;
DECLARE hpd NUMERIC(18,4) = 0;
DECLARE salario NUMERIC(18,4);
DECLARE remuneracao NUMERIC(18,4);
DECLARE ult DATE;
DECLARE limite DATE;
DECLARE fimaviso DATE;
DECLARE ipa DATE;
DECLARE fpa DATE;
DECLARE spd NUMERIC(18,4) = 0;
DECLARE sta SMALLINT;
DECLARE fimcontagem DATE;
DECLARE meses INTEGER;
DECLARE ultimo INTEGER;
DECLARE mesesaviso INTEGER;
DECLARE mesesdentro INTEGER;
DECLARE acidente INTEGER;
DECLARE militar INTEGER;
DECLARE maternidade INTEGER;
DECLARE doenca INTEGER;
DECLARE semdireito INTEGER;
DECLARE dias NUMERIC(18,4);
DECLARE diasaviso NUMERIC(18,4);
DECLARE faltas NUMERIC(18,4);
DECLARE perdidos NUMERIC(18,4);
DECLARE cheio SMALLINT;
DECLARE prazo DATE;
DECLARE igo DATE;
DECLARE dgo NUMERIC(18,4);
DECLARE dobro NUMERIC(18,4);
DECLARE gozados NUMERIC(18,4);
DECLARE excesso NUMERIC(18,4);
DECLARE vencidosdias NUMERIC(18,4) = 0;
DECLARE vencidos NUMERIC(18,4) = 0;
DECLARE proporcionaisdias NUMERIC(18,4) = 0;
DECLARE proporcionais NUMERIC(18,4) = 0;
DECLARE projecaodias NUMERIC(18,4) = 0;
DECLARE projecao NUMERIC(18,4) = 0;
DECLARE achou SMALLINT;
DECLARE pct NUMERIC(18,4);
DECLARE soma NUMERIC(18,4);
DECLARE v NUMERIC(18,4);
DECLARE digitados SMALLINT = 0;
DECLARE afastamentos SMALLINT = 0;
DECLARE faltasnasfolhas SMALLINT = 0;
BEGIN
  SELECT funpcc, funtfu FROM fun WHERE funemp = :emp AND funcod = :cod INTO :pcc, :tfu;
  diasdegozo = 0;
  dmes = IIF(con = 95, COALESCE(cmp, mac), mac);
  SELECT dmehpd, dmespd FROM dme WHERE dmeemp = :emp AND dmecod = :cod AND dmemac = :dmes INTO :hpd, :spd;
  SELECT remuneracao FROM resc_remuneracao (:emp, :cod, :dmes) INTO :salario;
  IF (tfu = 7) THEN SELECT complemento FROM resc_contratosprofessor (:emp, :cod) INTO :professor;
  IF (basecalculo <> 0) THEN salario = basecalculo;
  ult = DATEADD(-1 DAY TO DATEADD(1 MONTH TO mac));
  limite = IIF(cau IN (3, 4), afa, DATEADD(api DAY TO afa));
  fimaviso = DATEADD(apt + IIF(cau IN (3, 4), 0, api) DAY TO COALESCE(avp, afa));
  -- Most workers have no leave and no absence in the monthly payrolls before the month: one look at each
  -- spares counting them period by period (calc_mesesafastados, calc_faltasdoperiodo), which gives 0.
  IF (EXISTS (SELECT 1 FROM faf WHERE funemp = :emp AND funcod = :cod AND ativo = 1)) THEN afastamentos = 1;
  IF (EXISTS (SELECT 1 FROM cal WHERE calemp = :emp AND calcod = :cod AND calmac < :mac AND calesp = 1
                AND calpro IN (5012, 5051))) THEN
    faltasnasfolhas = 1;

  FOR SELECT ipa, fpa, sta FROM resc_periodosaquisitivos (:emp, :cod, :afa)
      ORDER BY ipa DESC
      INTO :ipa, :fpa, :sta
  DO
  BEGIN
    fimcontagem = IIF(fpa > ult, limite, MINVALUE(fpa, limite));
    SELECT meses, ultimo FROM resc_contameses (:ipa, :fimcontagem) INTO :meses, :ultimo;
    mesesaviso = 0; mesesdentro = 0;
    -- Only the period running on the last day worked reaches into the notice. The notice's months are
    -- those the count reaches beyond the last day worked (the month's fraction up to it stays
    -- proportional vacation): within the count, then after the period's end up to the notice's end.
    IF (api > 0 AND cau IN (1, 2, 10) AND projecao = 0 AND fpa >= afa) THEN
    BEGIN
      SELECT :meses - meses FROM resc_contameses (:ipa, MINVALUE(:afa, :fimcontagem)) INTO :mesesdentro;
      IF (mesesdentro < 0) THEN mesesdentro = 0;
      mesesaviso = mesesdentro;
      IF (DATEADD(api DAY TO afa) > fimcontagem) THEN
        SELECT :mesesaviso + meses FROM resc_contameses (DATEADD(1 DAY TO :fimcontagem), DATEADD(:api DAY TO :afa))
        INTO :mesesaviso;
    END
    processado = 0;
    IF (DATEDIFF(DAY FROM ipa TO fimcontagem) >= 14 OR mesesaviso > 0) THEN
    BEGIN
      processado = 1;
      acidente = 0; militar = 0; maternidade = 0; doenca = 0; semdireito = 0;
      IF (afastamentos = 1) THEN
        SELECT acidente, militar, maternidade, doenca, semdireito FROM calc_mesesafastados (:emp, :cod, :ipa, :fpa)
        INTO :acidente, :militar, :maternidade, :doenca, :semdireito;
      meses = meses - militar - semdireito;
      IF ((acidente = 6 OR doenca = 6) AND ultimo > 0) THEN meses = 0;
      IF (acidente > 6 OR doenca > 6) THEN meses = 0;
      dias = 0; diasaviso = 0; perdidos = 0;
      IF (meses > 0) THEN dias = (meses - mesesdentro) * 2.5;
      IF (mesesaviso > 0 AND projecao = 0) THEN diasaviso = mesesaviso * 2.5;
      IF (dias < 0) THEN dias = 0;
      IF (dias > 0 OR diasaviso > 0) THEN
      BEGIN
        -- The period's absences typed in the monthly payrolls before the termination's month (that month's
        -- payroll is the termination's own copy), and those typed for the termination when the period
        -- reaches its month; each entry once (calc_faltasdoperiodo, as the vacation counts them).
        faltas = 0;
        IF (faltasnasfolhas = 1) THEN
          SELECT dias FROM calc_faltasdoperiodo (:emp, :cod, :ipa, :fpa, DATEADD(-1 MONTH TO :mac)) INTO :faltas;
        IF (DATEADD(-1 MONTH TO DATEADD(1 - EXTRACT(DAY FROM fpa) DAY TO fpa)) >= mac) THEN
          SELECT :faltas + ROUND(COALESCE(SUM(calc_diasdefalta(digqtd, dighrs, digval, :hpd, :spd)), 0), 2) FROM dig
          WHERE digemp = :emp AND digcod = :cod AND digmac = :mac AND digesp = IIF(:con = 95, 4, :esp)
            AND digpro IN (5012, 5051)
          INTO :faltas;
        cheio = IIF(meses <= 0 OR meses >= 12, 1, 0);
        IF (faltas >= 33) THEN BEGIN dias = 0; perdidos = 30; END
        ELSE IF (faltas >= 24) THEN
        BEGIN
          perdidos = IIF(cheio = 1, 18, meses * 1.5); dias = dias - perdidos;
        END
        ELSE IF (faltas >= 15) THEN
        BEGIN
          perdidos = IIF(cheio = 1, 12, meses * 1); dias = dias - perdidos;
        END
        ELSE IF (faltas >= 6) THEN
        BEGIN
          perdidos = IIF(cheio = 1, 6, meses * 0.5); dias = dias - perdidos;
        END
        IF (dias < 0) THEN dias = 0;
      END
      IF ((dias > 0 OR diasaviso > 0) AND sta = 0) THEN
      BEGIN
        -- The period's own vacation average joins the salary, unless a base was typed.
        remuneracao = salario;
        IF (basecalculo = 0) THEN
          SELECT :salario + media + :professor FROM resc_media (:emp, :cod, :mac, IIF(:con = 95, 7, :esp), 1, :ipa, :fpa, :dmes)
          INTO :remuneracao;
        -- Concession deadline: twelve months after the period ends, or the next period's own end.
        prazo = NULL;
        SELECT FIRST 1 DATEADD(-1 DAY TO DATEADD(12 MONTH TO feripa)) FROM fer
        WHERE feremp = :emp AND fercod = :cod AND feripa > :ipa AND fersta <> 9 ORDER BY feripa INTO :prazo;
        IF (prazo IS NULL) THEN prazo = DATEADD(-1 DAY TO DATEADD(24 MONTH TO ipa));
        igo = NULL; dgo = 0;
        SELECT FIRST 1 ferigo, ferdgo FROM fergozo WHERE feremp = :emp AND fercod = :cod AND feripa = :ipa
        ORDER BY ferper INTO :igo, :dgo;
        dgo = COALESCE(dgo, 0);
        dobro = 0; gozados = 0;
        IF (prazo <= fimaviso) THEN
        BEGIN
          IF (igo IS NOT NULL AND dgo > 0) THEN
          BEGIN
            IF (igo > prazo) THEN dobro = dias;
            ELSE IF (prazo < DATEADD(dgo - 1 DAY TO igo)) THEN dobro = DATEDIFF(DAY FROM prazo TO DATEADD(dgo - 1 DAY TO igo));
            ELSE gozados = dgo;
            dobro = dobro + dias - dgo;
          END
          IF (dobro = 0 AND prazo < fimaviso) THEN dobro = dias - gozados;
          IF (dobro < 0) THEN dobro = 0;
        END
        IF (DATEADD(12 MONTH TO ipa) > afa) THEN
        BEGIN
          IF (dias > dgo) THEN
          BEGIN
            -- Twelve counted months make a period due only when it has ended by the count limit: the
            -- 15-day fraction of an unfinished period rounds it to 12/12, yet it stays proportional
            -- (CLT art. 146 sole paragraph), which a dismissal for just cause does not pay.
            IF (dias + perdidos >= 30 AND fpa <= limite) THEN
            BEGIN
              vencidosdias = vencidosdias + dias - dgo; vencidos = vencidos + (dias - dgo) * remuneracao / 30;
            END
            ELSE
            BEGIN
              proporcionaisdias = proporcionaisdias + dias - dgo;
              proporcionais = proporcionais + (dias - dgo) * remuneracao / 30;
            END
          END
        END
        ELSE
        BEGIN
          dias = dias + dobro - dgo;
          IF (dias > 30 AND dobro = 0) THEN
          BEGIN
            excesso = dias - IIF(dias >= 60, 60, 30);
            proporcionaisdias = proporcionaisdias + excesso;
            proporcionais = proporcionais + excesso * remuneracao / 30;
            dias = IIF(dias >= 60, 60, 30);
          END
          IF (dias > 0) THEN
          BEGIN
            vencidosdias = vencidosdias + dias;
            vencidos = vencidos + IIF(dias = 30, remuneracao, dias * remuneracao / 30);
          END
        END
        IF (diasaviso > 0 AND projecao = 0) THEN
        BEGIN
          projecaodias = diasaviso; projecao = diasaviso * remuneracao / 30;
        END
      END
    END
    -- A complement values again the enjoyments of each period it counted (resc_feriasrescisao), with the
    -- enjoyment and sold days of the month gathered so far.
    IF (con = 95 AND processado = 1) THEN
      FOR SELECT ferper, cfrmic, cfrmfc, ferigo, ferfgo, feriab, ferfab FROM fergozo
          WHERE feremp = :emp AND fercod = :cod AND feripa = :ipa
          INTO :gper, :gmic, :gmfc, :gigo, :gfgo, :giab, :gfab
      DO
      BEGIN
        IF (gmic <= mac AND gmfc >= mac AND gigo IS NOT NULL AND gfgo IS NOT NULL AND MAXVALUE(gigo, mac) <= gfgo) THEN
          diasdegozo = diasdegozo + DATEDIFF(DAY FROM MAXVALUE(gigo, mac) TO gfgo) + 1;
        IF (giab IS NOT NULL AND gfab IS NOT NULL
            AND DATEADD(1 - EXTRACT(DAY FROM giab) DAY TO giab) <= mac
            AND DATEADD(1 - EXTRACT(DAY FROM gfab) DAY TO gfab) >= mac
            AND MAXVALUE(giab, mac) <= MINVALUE(gfab, ult)) THEN
          diasdeabono = diasdeabono + DATEDIFF(DAY FROM MAXVALUE(giab, mac) TO MINVALUE(gfab, ult)) + 1;
        SELECT dias FROM resc_feriasrescisao (:emp, :cod, :mac, :esp, :grava, :gper, :ipa, :fpa, :diasdegozo,
                                              :diasdeabono, :con, :cmp)
        INTO :v;
      END
  END

  IF (cau = 0) THEN BEGIN proporcionaisdias = 0; proporcionais = 0; END
  -- Reciprocal fault: half the proportional vacation, the notice's share included.
  IF (cau = 10) THEN
  BEGIN
    proporcionaisdias = proporcionaisdias / 2; proporcionais = proporcionais / 2;
    projecaodias = projecaodias / 2; projecao = projecao / 2;
  END

  -- The vacation items are seldom typed: one look at the month's entries spares asking calc_verbadigitada
  -- for each of the four (it answers "not typed" when the item has no entry).
  IF (EXISTS (SELECT 1 FROM dig WHERE digemp = :emp AND digcod = :cod AND digmac = :mac
                AND digpro IN (4003, 4004, 4005, 4012))) THEN
    digitados = 1;
  achou = 0;
  IF (digitados = 1) THEN
    SELECT achou FROM calc_verbadigitada (:emp, :cod, :mac, :esp, :grava, 4012, NULL, NULL, :con, :cmp) INTO :achou;
  IF (achou = 1) THEN SELECT ROUND(total, 2) FROM calc_totalitem (:emp, :cod, :mac, :grava, 4012, NULL, NULL, :con, :cmp) INTO :projecao;
  ELSE
  BEGIN
    projecao = ROUND(projecao, 2);
    IF (projecao > 0) THEN
      EXECUTE PROCEDURE calc_gravaritem (:emp, :cod, :mac, :grava, 4012, :pcc, :projecaodias, 'D', :projecao, 0,
                                         :projecaodias, 0, 0, '', NULL, NULL, :con, :cmp);
  END
  achou = 0;
  IF (digitados = 1) THEN
    SELECT achou FROM calc_verbadigitada (:emp, :cod, :mac, :esp, :grava, 4004, NULL, NULL, :con, :cmp) INTO :achou;
  IF (achou = 1) THEN SELECT ROUND(total, 2) FROM calc_totalitem (:emp, :cod, :mac, :grava, 4004, NULL, NULL, :con, :cmp) INTO :proporcionais;
  ELSE
  BEGIN
    proporcionais = ROUND(proporcionais, 2);
    IF (proporcionais > 0) THEN
      EXECUTE PROCEDURE calc_gravaritem (:emp, :cod, :mac, :grava, 4004, :pcc, :proporcionaisdias, 'D',
                                         :proporcionais, 0, :proporcionaisdias, 0, 0, '', NULL, NULL, :con, :cmp);
  END
  achou = 0;
  IF (digitados = 1) THEN
    SELECT achou FROM calc_verbadigitada (:emp, :cod, :mac, :esp, :grava, 4003, NULL, NULL, :con, :cmp) INTO :achou;
  IF (achou = 1) THEN SELECT ROUND(total, 2) FROM calc_totalitem (:emp, :cod, :mac, :grava, 4003, NULL, NULL, :con, :cmp) INTO :vencidos;
  ELSE
  BEGIN
    vencidos = ROUND(vencidos, 2);
    IF (vencidos > 0) THEN
      EXECUTE PROCEDURE calc_gravaritem (:emp, :cod, :mac, :grava, 4003, :pcc, :vencidosdias, 'D', :vencidos, 0,
                                         :vencidosdias, 0, 0, '', NULL, NULL, :con, :cmp);
  END
  achou = 0;
  IF (digitados = 1) THEN
    SELECT achou FROM calc_verbadigitada (:emp, :cod, :mac, :esp, :grava, 4005, NULL, NULL, :con, :cmp) INTO :achou;
  IF (achou = 0) THEN
  BEGIN
    soma = vencidos + proporcionais + projecao;
    pct = 0;
    SELECT p.propct FROM emp e JOIN pro p ON p.empreg = e.empreg AND p.procod = 4005 WHERE e.empcod = :emp
    INTO :pct;
    -- The bonus at the item's own percentage: one third exactly at the catalogue's 33.334 %.
    soma = ROUND(soma, 2);
    v = fn_tercodeferias(soma, COALESCE(pct, 0));
    IF (soma > 0 AND v > 0) THEN
      EXECUTE PROCEDURE calc_gravaritem (:emp, :cod, :mac, :grava, 4005, :pcc, :pct, '%', :v, 0, 0, :pct, 0, '', NULL,
                                         NULL, :con, :cmp);
  END
END^

SET TERM ; ^
