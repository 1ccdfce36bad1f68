-- The vacation part of a complementary termination: what one enjoyment of an acquisition period adds
-- when a dismissed worker's salary changed after his termination (condition 95). The enjoyment row of
-- fergozo keeps what the vacation calculation paid; the monthly data of the competence (cmp) carry the
-- new base salary (resvrc) and the difference as the month's salaries. Items go through the shared
-- steps (calc/150_item_steps.sql) to rco at the competence; a typed entry of an item wins.

SET TERM ^ ;

-- The one-third bonus item of a vacation amount (37, 38, 39, 40, 76, 78, 91, 92): the amount at the
-- item's own percentage (fn_tercodeferias: one third exactly at the catalogue's rate), or the stored
-- bonus when one is given; not written when typed or 0.
CREATE OR ALTER PROCEDURE resc_tercodeferias (emp INTEGER, cod INTEGER, mac DATE, esp INTEGER, grava INTEGER,
                                              item INTEGER, pcc INTEGER, base NUMERIC(18,4),
                                              armazenado NUMERIC(18,4), con SMALLINT, cmp DATE)
AS
DECLARE achou SMALLINT;
DECLARE r NUMERIC(18,4) = 0;
DECLARE v NUMERIC(18,4);
BEGIN
  SELECT achou FROM calc_verbadigitada (:emp, :cod, :mac, :esp, :grava, :item, NULL, NULL, :con, :cmp) INTO :achou;
  IF (achou = 1 OR base <= 0) THEN EXIT;
  SELECT p.propct FROM emp e JOIN pro p ON p.empreg = e.empreg AND p.procod = :item WHERE e.empcod = :emp INTO :r;
  r = COALESCE(r, 0);
  v = COALESCE(armazenado, fn_tercodeferias(base, r));
  IF (v > 0) THEN
    EXECUTE PROCEDURE calc_gravaritem (:emp, :cod, :mac, :grava, :item, :pcc, :r, '%', :v, 0, 0, :r, 0, '', NULL, NULL,
                                       :con, :cmp, fn_referencia(:r, 5));
END^

-- One enjoyment (ferper) of the period ipa..fpa in the termination month mac: the paid-leave days (69),
-- the vacation, sold days and double vacation of the month with their differences to the new base
-- (23, 24, 89, 90) and the one-third bonus of each (37 to 40, 76, 78, 91, 92), and the 13th-salary
-- advance paid with the vacation (20) with its FGTS (9991, 4033). Only when the enjoyment's calculation
-- months (cfrmic..cfrmfc) hold mac. diasgozo is the enjoyment days of the month the caller has gathered
-- so far; dias returns the vacation days counted (0 when item 9 was typed).
-- What the vacation calculation stored (cfrv09, cfrv13, cfrv37, cfrv38, cfrv69, cfrv75, cfrv77) was paid
-- already: a complement pays only the difference. The paid-leave days and the double vacation are valued
-- on the month's salaries, which here are the difference; the vacation and the sold days are not paid
-- again, nor their thirds (37, 38), since 23 and 24 with their thirds (39, 40) are the difference over
-- what was paid: the stored value where the days match, the old base's share (cfrvba) elsewhere. A typed
-- 9 or 13 is paid as typed, with its third.
CREATE OR ALTER PROCEDURE resc_feriasrescisao (emp INTEGER, cod INTEGER, mac DATE, esp INTEGER, grava INTEGER,
                                               ferper INTEGER, feripa DATE, ferfpa DATE,
                                               diasgozo NUMERIC(18,4), diasabono NUMERIC(18,4),
                                               con SMALLINT = NULL, cmp DATE = NULL)
RETURNS (dias NUMERIC(18,4))
AS
DECLARE dmes DATE;
DECLARE mi DATE;
DECLARE mf DATE;
DECLARE vba NUMERIC(18,4);
DECLARE v09 NUMERIC(18,4);
DECLARE d09 NUMERIC(18,4);
DECLARE d69 NUMERIC(18,4);
DECLARE v69 NUMERIC(18,4);
DECLARE d13 NUMERIC(18,4);
DECLARE v13 NUMERIC(18,4);
DECLARE v37 NUMERIC(18,4);
DECLARE v38 NUMERIC(18,4);
DECLARE v20 NUMERIC(18,4);
DECLARE d75 NUMERIC(18,4);
DECLARE v75 NUMERIC(18,4);
DECLARE d77 NUMERIC(18,4);
DECLARE v77 NUMERIC(18,4);
DECLARE gi DATE;
DECLARE gf DATE;
DECLARE ai DATE;
DECLARE af DATE;
DECLARE abo NUMERIC(18,4);
DECLARE medf NUMERIC(18,4);
DECLARE medd NUMERIC(18,4);
DECLARE ult DATE;
DECLARE l NUMERIC(18,4) = 0;
DECLARE o NUMERIC(18,4) = 0;
DECLARE u NUMERIC(18,4) = 0;
DECLARE j NUMERIC(18,4) = 0;
DECLARE w NUMERIC(18,4) = 0;
DECLARE inicio DATE;
DECLARE pag SMALLINT = 0;
DECLARE pcc INTEGER;
DECLARE adm DATE;
DECLARE ftr SMALLINT;
DECLARE pin NUMERIC(18,4) = 0;
DECLARE mob SMALLINT = 0;
DECLARE cat INTEGER = 0;
DECLARE udi NUMERIC(18,4) = 0;
DECLARE spd NUMERIC(18,4) = 0;
DECLARE spm NUMERIC(18,4) = 0;
DECLARE sdm NUMERIC(18,4) = 0;
DECLARE sph NUMERIC(18,4) = 0;
DECLARE hpd NUMERIC(18,4) = 0;
DECLARE cme NUMERIC(18,4) = 0;
DECLARE med SMALLINT = 0;
DECLARE mme INTEGER = 0;
DECLARE dper NUMERIC(18,4) = 0;
DECLARE vrc NUMERIC(18,4) = 0;
DECLARE minimo NUMERIC(18,4) = 0;
DECLARE s NUMERIC(18,4) = 0;
DECLARE a NUMERIC(18,4) = 0;
DECLARE p NUMERIC(18,4) = 0;
DECLARE h NUMERIC(18,4) = 0;
DECLARE b NUMERIC(18,4) = 0;
DECLARE b2 NUMERIC(18,4) = 0;
DECLARE d NUMERIC(18,4) = 30;
DECLARE udiini NUMERIC(18,4);
DECLARE mf0 NUMERIC(18,4);
DECLARE x NUMERIC(18,4);
DECLARE vv NUMERIC(18,4) = 0;
DECLARE dd NUMERIC(18,4) = 0;
DECLARE ww NUMERIC(18,4) = 0;
DECLARE ee NUMERIC(18,4) = 0;
DECLARE v2 NUMERIC(18,4) = 0;
DECLARE d2 NUMERIC(18,4) = 0;
DECLARE w2 NUMERIC(18,4) = 0;
DECLARE e2 NUMERIC(18,4) = 0;
DECLARE achou SMALLINT;
DECLARE digitada9 SMALLINT = 0;
DECLARE digitada13 SMALLINT = 0;
DECLARE i INTEGER;
DECLARE item INTEGER;
DECLARE base INTEGER;
DECLARE qtd NUMERIC(18,4);
DECLARE ref NUMERIC(18,4);
DECLARE v NUMERIC(18,4);
DECLARE taxa NUMERIC(18,4);
BEGIN
  dias = 0;
  dmes = IIF(con = 95, COALESCE(cmp, mac), mac);
  SELECT FIRST 1 a.cfrmic, a.cfrmfc, a.cfrvba, a.cfrv09, a.cfrd09, a.cfrd69, a.cfrd13, a.cfrv13, a.cfrv37,
         a.cfrv38, a.cfrv20, a.cfrd75, a.cfrv75, a.cfrd77, a.cfrv77, a.cfrv69, a.ferigo, a.ferfgo, a.feriab,
         a.ferfab, a.ferabo, a.mediaf, a.mediad
  FROM fergozo a
  WHERE a.feremp = :emp AND a.fercod = :cod AND a.feripa = :feripa AND a.ferper = :ferper
  INTO :mi, :mf, :vba, :v09, :d09, :d69, :d13, :v13, :v37, :v38, :v20, :d75, :v75, :d77, :v77, :v69, :gi, :gf,
       :ai, :af, :abo, :medf, :medd;
  IF (mi IS NULL OR mf IS NULL OR mac < mi OR mac > mf) THEN
  BEGIN
    SUSPEND;
    EXIT;
  END
  vba = COALESCE(vba, 0); v09 = COALESCE(v09, 0); d09 = COALESCE(d09, 0); d69 = COALESCE(d69, 0);
  v69 = COALESCE(v69, 0); d13 = COALESCE(d13, 0); v13 = COALESCE(v13, 0); v37 = COALESCE(v37, 0);
  v38 = COALESCE(v38, 0); v20 = COALESCE(v20, 0); d75 = COALESCE(d75, 0); v75 = COALESCE(v75, 0);
  d77 = COALESCE(d77, 0); v77 = COALESCE(v77, 0); abo = COALESCE(abo, 0); medf = COALESCE(medf, 0);
  medd = COALESCE(medd, 0); diasgozo = COALESCE(diasgozo, 0);
  ult = DATEADD(-1 DAY TO DATEADD(1 MONTH TO mac));

  -- Days of the enjoyment from the month on; the paid-leave days come out of them.
  IF (gi IS NOT NULL AND gf IS NOT NULL AND MAXVALUE(mac, gi) <= gf) THEN
    l = DATEDIFF(DAY FROM MAXVALUE(mac, gi) TO gf) + 1;
  IF (d69 > 0) THEN
  BEGIN
    IF (mac = mi AND mac >= mf) THEN o = d69;
    ELSE IF (mac >= mi AND mac < mf) THEN o = MAXVALUE(l - d09, 0);
    ELSE IF (mac > mi AND mac <= mf) THEN o = MINVALUE(l, d69);
  END
  l = l - o;
  diasgozo = diasgozo - o;
  IF (d75 > 0 AND gi IS NOT NULL) THEN
  BEGIN
    IF (gi >= mac) THEN u = MINVALUE(d75, DATEDIFF(DAY FROM gi TO MINVALUE(ult, gf)) + 1);
    ELSE u = d75 - DATEDIFF(DAY FROM gi TO mac);
    IF (u < 0) THEN u = 0;
  END
  IF (abo > 0 AND ai IS NOT NULL AND af IS NOT NULL) THEN
  BEGIN
    IF (ai BETWEEN mac AND ult) THEN inicio = ai;
    ELSE IF (ai > ult) THEN inicio = DATEADD(1 DAY TO ult);
    ELSE inicio = mac;
    j = DATEDIFF(DAY FROM inicio TO af) + 1;
  END
  IF (d77 > 0 AND ai IS NOT NULL) THEN
  BEGIN
    IF (ai >= mac) THEN w = MINVALUE(d77, DATEDIFF(DAY FROM ai TO MINVALUE(ult, af)) + 1);
    ELSE w = d77 - DATEDIFF(DAY FROM ai TO mac);
    IF (w < 0) THEN w = 0;
  END

  SELECT funpag, funpcc, funadm, funftr, funpin, funmob, funcat FROM fun WHERE funemp = :emp AND funcod = :cod
  INTO :pag, :pcc, :adm, :ftr, :pin, :mob, :cat;
  SELECT dmeudi, dmespd, dmespm, dmesdm, dmesph, dmehpd, dmecme, dmemed, dmemme, funper, resvrc FROM dme
  WHERE dmeemp = :emp AND dmecod = :cod AND dmemac = :dmes
  INTO :udi, :spd, :spm, :sdm, :sph, :hpd, :cme, :med, :mme, :dper, :vrc;
  IF (COALESCE(udi, 0) <= 0) THEN
    EXCEPTION ex_calculo_sem_dados 'Dados Mensais da Competência Sem Dias, Verifique';
  udi = COALESCE(udi, 0); spd = COALESCE(spd, 0); spm = COALESCE(spm, 0); sdm = COALESCE(sdm, 0);
  sph = COALESCE(sph, 0); hpd = COALESCE(hpd, 0); cme = COALESCE(cme, 0); dper = COALESCE(dper, 0);
  vrc = COALESCE(vrc, 0); pin = COALESCE(pin, 0);
  s = IIF(pag = 1, spd, spm / udi);

  IF (med = 1) THEN
  BEGIN
    IF (medf > 0 AND medd > 0) THEN a = medf;
    ELSE
    BEGIN
      mf0 = NULL;
      SELECT FIRST 1 valormediaferias
      FROM calcularmedias (:emp, :cod, :mac, 7, IIF(:medf > 0, 0, 1), IIF(:v20 = 0 OR :medd > 0, 0, 1), 0, :feripa,
                           :ferfpa, :adm, :mme, 0, :ftr, :sph, :spm, :ferper, 1)
      INTO :mf0;
      a = IIF(medf > 0, medf, COALESCE(mf0, 0));
    END
    IF (pin > 0) THEN
    BEGIN
      IF (mob = 0) THEN
      BEGIN
        SELECT FIRST 1 COALESCE(indsal, 0) FROM ime WHERE indmac <= :dmes ORDER BY indmac DESC INTO :minimo;
        p = minimo * pin / 100;
      END
      ELSE IF (mob = 1) THEN p = spm * pin / 100;
      IF (p > 0) THEN p = ROUND(p, 2);
    END
  END

  -- The new base of the vacation: the new salary (an hourly rate made a month of 30 days) with the
  -- average and the premiums; the dangerous-work premium is a percentage of that salary.
  IF (pag = 1) THEN
  BEGIN
    b = IIF(cme > 0, ROUND(vrc * hpd * 30 / cme, 2), 0);
    d = 30;
  END
  ELSE
  BEGIN
    b = vrc;
    d = udi;
  END
  h = b * dper / 100;
  b = b + a + p + h;

  -- 69: the paid-leave days of the enjoyment.
  SELECT achou FROM calc_verbadigitada (:emp, :cod, :mac, :esp, :grava, 69, NULL, NULL, :con, :cmp) INTO :achou;
  IF (achou = 0 AND o > 0) THEN
  BEGIN
    v = ROUND(IIF(pag = 1, o * spm / 30, o * sdm / udi), 2);
    IF (v > 0) THEN
      EXECUTE PROCEDURE calc_gravaritem (:emp, :cod, :mac, :grava, 69, :pcc, :o, 'D', :v, 0, :o, 0, 0, '', NULL, NULL,
                                         :con, :cmp);
  END

  -- 9 and 23: the vacation of the month (kept, not written again) and its difference to the new base.
  SELECT achou FROM calc_verbadigitada (:emp, :cod, :mac, :esp, :grava, 9, NULL, NULL, :con, :cmp) INTO :achou;
  IF (achou = 1) THEN
  BEGIN
    digitada9 = 1;
    SELECT total FROM calc_totalitem (:emp, :cod, :mac, :grava, 9, NULL, NULL, :con, :cmp) INTO :vv;
  END
  ELSE IF (l > 0) THEN dias = l;
  udiini = NULL;
  SELECT FIRST 1 dmeudi FROM dme WHERE dmeemp = :emp AND dmecod = :cod AND dmemac >= :mi ORDER BY dmemac
  INTO :udiini;
  SELECT achou FROM calc_verbadigitada (:emp, :cod, :mac, :esp, :grava, 23, NULL, NULL, :con, :cmp) INTO :achou;
  IF (achou = 1) THEN SELECT total FROM calc_totalitem (:emp, :cod, :mac, :grava, 23, NULL, NULL, :con, :cmp) INTO :dd;
  ELSE IF (l > 0) THEN
  BEGIN
    -- X is the new base's share of the month's enjoyment days. In a month of 31 days an X of no more
    -- than the month's day's pay (for a complement, the difference's) plus one pays no 23; otherwise 23
    -- is X less the old base's share of the same days.
    x = ROUND(b * l / d, 2);
    IF (EXTRACT(DAY FROM ult) = 31 AND x <= spd + 1) THEN x = 0;
    ELSE x = ROUND(x - IIF(COALESCE(udiini, 0) > 0, vba * l / udiini, 0), 2);
    dd = x;
    IF (x > 0) THEN
      EXECUTE PROCEDURE calc_gravaritem (:emp, :cod, :mac, :grava, 23, :pcc, :diasgozo, 'D', :x, 0, :l, 0, 0, '',
                                         NULL, NULL, :con, :cmp);
  END

  -- 13 and 24: the sold days and their difference.
  SELECT achou FROM calc_verbadigitada (:emp, :cod, :mac, :esp, :grava, 13, NULL, NULL, :con, :cmp) INTO :achou;
  IF (achou = 1) THEN
  BEGIN
    digitada13 = 1;
    SELECT total FROM calc_totalitem (:emp, :cod, :mac, :grava, 13, NULL, NULL, :con, :cmp) INTO :ww;
  END
  ELSE IF (j > 0) THEN
    ww = IIF(j = d13 AND mac = mi, v13, ROUND(IIF(COALESCE(udiini, 0) > 0, vba * j / udiini, 0), 2));
  SELECT achou FROM calc_verbadigitada (:emp, :cod, :mac, :esp, :grava, 24, NULL, NULL, :con, :cmp) INTO :achou;
  IF (achou = 1) THEN SELECT total FROM calc_totalitem (:emp, :cod, :mac, :grava, 24, NULL, NULL, :con, :cmp) INTO :ee;
  ELSE IF (j > 0) THEN
  BEGIN
    ee = ROUND(b * j / d, 2) - ww;
    IF (ee > 0) THEN
      EXECUTE PROCEDURE calc_gravaritem (:emp, :cod, :mac, :grava, 24, :pcc, :j, 'D', :ee, 0, :j, 0, 0, '', NULL, NULL,
                                         :con, :cmp);
  END

  -- The one-third bonus of the vacation, of its difference, of the sold days and of their difference.
  EXECUTE PROCEDURE resc_tercodeferias (:emp, :cod, :mac, :esp, :grava, 37, :pcc, IIF(:digitada9 = 1, :vv, 0), NULL,
                                        :con, :cmp);
  EXECUTE PROCEDURE resc_tercodeferias (:emp, :cod, :mac, :esp, :grava, 39, :pcc, :dd, NULL, :con, :cmp);
  EXECUTE PROCEDURE resc_tercodeferias (:emp, :cod, :mac, :esp, :grava, 38, :pcc, IIF(:digitada13 = 1, :ww, 0), NULL,
                                        :con, :cmp);
  EXECUTE PROCEDURE resc_tercodeferias (:emp, :cod, :mac, :esp, :grava, 40, :pcc, :ee, NULL, :con, :cmp);

  -- The double vacation (75, its third 76) and its difference (89, its third 91); the double sold days
  -- (77, 78) and their difference (90, 92), valued on the second base.
  b2 = IIF(pag = 1, ROUND(sph * hpd * 30, 2), spm) + a + p + h;
  i = 0;
  WHILE (i < 2) DO
  BEGIN
    i = i + 1;
    item = IIF(i = 1, 75, 77);
    qtd = IIF(i = 1, u, w);
    SELECT achou FROM calc_verbadigitada (:emp, :cod, :mac, :esp, :grava, :item, NULL, NULL, :con, :cmp) INTO :achou;
    v = 0;
    IF (achou = 1) THEN
      SELECT total FROM calc_totalitem (:emp, :cod, :mac, :grava, :item, NULL, NULL, :con, :cmp) INTO :v;
    ELSE IF (qtd > 0) THEN
    BEGIN
      v = ROUND(s * qtd, 2);
      IF (v > 0) THEN
        EXECUTE PROCEDURE calc_gravaritem (:emp, :cod, :mac, :grava, :item, :pcc, :qtd, 'D', :v, 0, :qtd, 0, 0, '',
                                           NULL, NULL, :con, :cmp);
    END
    IF (i = 1) THEN v2 = v; ELSE w2 = v;
    EXECUTE PROCEDURE resc_tercodeferias (:emp, :cod, :mac, :esp, :grava, IIF(:i = 1, 76, 78), :pcc, :v, NULL, :con,
                                          :cmp);
    -- Its difference.
    item = IIF(i = 1, 89, 90);
    SELECT achou FROM calc_verbadigitada (:emp, :cod, :mac, :esp, :grava, :item, NULL, NULL, :con, :cmp) INTO :achou;
    x = 0;
    IF (achou = 1) THEN
      SELECT total FROM calc_totalitem (:emp, :cod, :mac, :grava, :item, NULL, NULL, :con, :cmp) INTO :x;
    ELSE IF (qtd > 0) THEN
    BEGIN
      x = ROUND(b2 * qtd / d, 2) - v;
      IF (x > 0) THEN
        EXECUTE PROCEDURE calc_gravaritem (:emp, :cod, :mac, :grava, :item, :pcc, :qtd, 'D', :x, 0, :qtd, 0, 0, '',
                                           NULL, NULL, :con, :cmp);
    END
    EXECUTE PROCEDURE resc_tercodeferias (:emp, :cod, :mac, :esp, :grava, IIF(:i = 1, 91, 92), :pcc, :x, NULL, :con,
                                          :cmp);
  END

  -- The 13th-salary advance paid with a vacation that began in this month, with its FGTS.
  IF (v20 > 0 AND DATEADD(1 - EXTRACT(DAY FROM mi) DAY TO mi) = mac) THEN
  BEGIN
    SELECT achou FROM calc_verbadigitada (:emp, :cod, :mac, :esp, :grava, 20, NULL, NULL, :con, :cmp) INTO :achou;
    IF (achou = 0) THEN
    BEGIN
      EXECUTE PROCEDURE calc_gravaritem (:emp, :cod, :mac, :grava, 20, :pcc, 50, '%', :v20, 0, 0, 50, 0, '', NULL,
                                         NULL, :con, :cmp, fn_referencia(50, 5));
      UPDATE OR INSERT INTO dte (dteemp, dtecod, dteano, dteman, dtevan)
      VALUES (:emp, :cod, EXTRACT(YEAR FROM :mac), :mac, :v20) MATCHING (dteemp, dtecod, dteano);
      EXECUTE PROCEDURE calc_gravaritem (:emp, :cod, :mac, :grava, 9991, :pcc, 50, '%', :v20, 0, 0, 50, 2, '', NULL,
                                         NULL, :con, :cmp, fn_referencia(50, 5));
      -- The apprentice's deposit is 2 %, everyone else's 8 %.
      taxa = IIF(cat = 7, 2, 8);
      v = ROUND(taxa * v20 / 100, 2);
      EXECUTE PROCEDURE calc_gravaritem (:emp, :cod, :mac, :grava, 4033, :pcc, 0, '', :v, 0, 0, 0, 2, '', NULL, NULL,
                                         :con, :cmp);
    END
  END
  SUSPEND;
END^

SET TERM ; ^
