-- Procedures behind the transport-voucher receipts and totals, the provisional termination, the
-- financial record and the vacation reports.

SET TERM ^ ;

-- 1 when an account belongs to a cost centre: the centre itself or one below it. With a mask that
-- separates the groups, "1.1" must not take in "1.10"; an empty centre takes every account.
CREATE OR ALTER FUNCTION fc_pertenceaocentro (conta VARCHAR(30), centro VARCHAR(30))
RETURNS SMALLINT
AS
DECLARE c VARCHAR(30);
DECLARE a VARCHAR(30);
DECLARE seguinte CHAR(1);
BEGIN
  c = TRIM(COALESCE(centro, ''));
  a = TRIM(COALESCE(conta, ''));
  IF (c = '') THEN RETURN 1;
  IF (a = c) THEN RETURN 1;
  IF (a NOT STARTING WITH c) THEN RETURN 0;
  IF (c SIMILAR TO '[0-9]*') THEN RETURN 1;
  seguinte = SUBSTRING(a FROM CHAR_LENGTH(c) + 1 FOR 1);
  IF (seguinte BETWEEN '0' AND '9') THEN RETURN 0;
  RETURN 1;
END^

-- Commercial days (months of 30 days) from ini to fin, both included; 0 when fin is before ini.
CREATE OR ALTER FUNCTION fc_diascomerciais (ini DATE, fin DATE)
RETURNS INTEGER
AS
DECLARE d1 INTEGER;
DECLARE d2 INTEGER;
DECLARE n INTEGER;
BEGIN
  IF (ini IS NULL OR fin IS NULL OR fin < ini) THEN RETURN 0;
  d1 = EXTRACT(DAY FROM ini);
  d2 = EXTRACT(DAY FROM fin);
  IF (d1 > 30) THEN d1 = 30;
  IF (d2 > 30 OR DATEADD(1 DAY TO fin) = DATEADD(1 MONTH TO DATEADD(1 - d2 DAY TO fin))) THEN d2 = 30;
  n = (EXTRACT(YEAR FROM fin) - EXTRACT(YEAR FROM ini)) * 360 + (EXTRACT(MONTH FROM fin) - EXTRACT(MONTH FROM ini)) * 30 +
      d2 - d1 + 1;
  IF (n < 0) THEN n = 0;
  RETURN n;
END^

-- Twelfths earned between ini and fin inside the months that start at inicio (one per month of up to
-- twelve): a month counts when at least 15 of its days were worked.
CREATE OR ALTER FUNCTION fc_avos (inicio DATE, ini DATE, fin DATE)
RETURNS INTEGER
AS
DECLARE k INTEGER = 0;
DECLARE n INTEGER = 0;
DECLARE ms DATE;
DECLARE me DATE;
DECLARE a DATE;
DECLARE b DATE;
BEGIN
  WHILE (k < 12) DO
  BEGIN
    ms = DATEADD(k MONTH TO inicio);
    me = DATEADD(-1 DAY TO DATEADD(k + 1 MONTH TO inicio));
    a = CASE WHEN ini > ms THEN ini ELSE ms END;
    b = CASE WHEN fin < me THEN fin ELSE me END;
    IF (b >= a AND DATEDIFF(DAY FROM a TO b) + 1 >= 15) THEN n = n + 1;
    k = k + 1;
  END
  RETURN n;
END^

-- Value of a transport-voucher row: the value typed for it, otherwise vouchers times fare.
CREATE OR ALTER FUNCTION fc_valorvtr (qtd INTEGER, uni NUMERIC(18,4), tot NUMERIC(18,4))
RETURNS NUMERIC(18,4)
AS
BEGIN
  IF (COALESCE(tot, 0) > 0) THEN RETURN tot;
  RETURN ROUND(COALESCE(qtd, 0) * COALESCE(uni, 0), 2);
END^

-- Monday-to-Friday days of the month that starts at mac.
CREATE OR ALTER FUNCTION fc_diasuteisdomes (mac DATE)
RETURNS INTEGER
AS
DECLARE d DATE;
DECLARE fim DATE;
DECLARE n INTEGER = 0;
BEGIN
  d = mac;
  fim = DATEADD(1 MONTH TO mac);
  WHILE (d < fim) DO
  BEGIN
    IF (EXTRACT(WEEKDAY FROM d) BETWEEN 1 AND 5) THEN n = n + 1;
    d = DATEADD(1 DAY TO d);
  END
  RETURN n;
END^

-- Benefit receipts of a month for the workers of a cost centre: transport vouchers (the month's rows of
-- the transport-voucher control), meal vouchers and food basket (the establishment's values; per day
-- when the deduction is by days, times the days of the month's meal deduction item 5027 / basket item
-- 5029, or the weekdays of the month without that item). tre picks the receipt: 0 transport, 1 meal, 2 basket, 3 all three; only the flags of the chosen
-- receipt are set and only workers with one of them set come back. ant 1 (a past month) takes the
-- worker's cost centre from that month's snapshot; dmt 1 keeps the workers dismissed within the month;
-- opc 0 only those admitted within it. The centre is matched by its account, so pcc is not needed.
CREATE OR ALTER PROCEDURE sp_recibovt (emp INTEGER, pcc INTEGER, tfu INTEGER, mac DATE, cen VARCHAR(30),
                                      fin DATE, tre INTEGER, alm NUMERIC(18,4), dal INTEGER, ceb NUMERIC(18,4),
                                      dcb INTEGER, ant INTEGER, dmt INTEGER, opc INTEGER)
RETURNS (fun_cod INTEGER, fun_mat VARCHAR(10), fun_nom VARCHAR(50), centro VARCHAR(60), vlr_vtr NUMERIC(18,4),
         vlr_ref NUMERIC(18,4), vlr_ceb NUMERIC(18,4), fun_vat INTEGER, fun_alm INTEGER, fun_ceb INTEGER)
AS
DECLARE conta VARCHAR(30);
DECLARE vat INTEGER;
DECLARE falm INTEGER;
DECLARE fceb INTEGER;
DECLARE linhas INTEGER;
DECLARE dias NUMERIC(18,4);
BEGIN
  FOR SELECT f.funcod, f.funmat, f.funnom, f.centro, TRIM(COALESCE(f.functa, '')), f.funvat, f.funalm, f.funceb
      FROM fun f
      WHERE f.funemp = :emp AND f.ativo = 1 AND (:tfu = 99 OR f.funtfu = :tfu) AND f.funadm <= :fin AND
            (:opc = 1 OR f.funadm >= :mac) AND
            (f.funcon < 83 OR :dmt = 1 AND :opc = 1 AND f.resafa BETWEEN :mac AND :fin)
      ORDER BY f.funnom
      INTO :fun_cod, :fun_mat, :fun_nom, :centro, :conta, :vat, :falm, :fceb
  DO
  BEGIN
    IF (ant = 1) THEN
      SELECT TRIM(COALESCE(d.functa, :conta)) FROM dme d
      WHERE d.dmeemp = :emp AND d.dmecod = :fun_cod AND d.dmemac = :mac
      INTO :conta;
    IF (fc_pertenceaocentro(conta, cen) = 1) THEN
    BEGIN
      SELECT COUNT(*), COALESCE(SUM(fc_valorvtr(v.vtrqtd, v.vtruni, v.vtrtot)), 0) FROM vtr v
      WHERE v.vtremp = :emp AND v.vtrcod = :fun_cod AND v.vtrmac = :mac
      INTO :linhas, :vlr_vtr;
      fun_vat = CASE WHEN tre IN (0, 3) AND (vat = 1 OR linhas > 0) THEN 1 ELSE 0 END;

      vlr_ref = COALESCE(alm, 0);
      IF (dal IN (2, 3)) THEN
      BEGIN
        dias = NULL;
        SELECT SUM(c.calqtd) FROM cal c
        WHERE c.calemp = :emp AND c.calcod = :fun_cod AND c.calmac = :mac AND c.calesp = 1 AND c.calpro = 5027
        INTO :dias;
        vlr_ref = ROUND(vlr_ref * COALESCE(dias, fc_diasuteisdomes(:mac)), 2);
      END
      fun_alm = CASE WHEN tre IN (1, 3) AND falm = 1 THEN 1 ELSE 0 END;

      vlr_ceb = COALESCE(ceb, 0);
      IF (dcb = 2) THEN
      BEGIN
        dias = NULL;
        SELECT SUM(c.calqtd) FROM cal c
        WHERE c.calemp = :emp AND c.calcod = :fun_cod AND c.calmac = :mac AND c.calesp = 1 AND c.calpro = 5029
        INTO :dias;
        vlr_ceb = ROUND(vlr_ceb * COALESCE(dias, fc_diasuteisdomes(:mac)), 2);
      END
      fun_ceb = CASE WHEN tre IN (2, 3) AND fceb = 1 THEN 1 ELSE 0 END;

      IF (fun_vat = 1 OR fun_alm = 1 OR fun_ceb = 1) THEN SUSPEND;
    END
  END
END^

-- Analytic transport-voucher lines of a cost centre: per worker a heading line (especie 1) with his total
-- vouchers and value, then one line per company and line (especie 2), and at the end the centre's total
-- (especie 3). The rows are those of month etr (the competence when the report month lies after it,
-- since later months have no rows yet) charged to the centre: a line's own account, or the worker's
-- when it has none, so that a worker whose lines go to two centres is counted once in each.
CREATE OR ALTER PROCEDURE sp_totalvt (emp INTEGER, mac DATE, etr DATE, cta VARCHAR(30), tfu INTEGER)
RETURNS (fun_cod INTEGER, fun_nom VARCHAR(110), fun_mat VARCHAR(10), vtr_qtd NUMERIC(18,4), vtr_uni NUMERIC(18,4),
         vtr_tot NUMERIC(18,4), especie INTEGER)
AS
DECLARE nome VARCHAR(50);
DECLARE mat VARCHAR(10);
DECLARE conta VARCHAR(30);
DECLARE qtdcentro NUMERIC(18,4) = 0;
DECLARE totcentro NUMERIC(18,4) = 0;
BEGIN
  FOR SELECT f.funcod, f.funnom, f.funmat, f.functa FROM fun f
      WHERE f.funemp = :emp AND (:tfu = 99 OR f.funtfu = :tfu) AND
            EXISTS (SELECT 1 FROM vtr v WHERE v.vtremp = f.funemp AND v.vtrcod = f.funcod AND v.vtrmac = :etr AND
                                              fc_pertenceaocentro(COALESCE(NULLIF(TRIM(v.vtrcta), ''), f.functa), :cta) = 1)
      ORDER BY f.funnom
      INTO :fun_cod, :nome, :mat, :conta
  DO
  BEGIN
    SELECT COALESCE(SUM(v.vtrqtd), 0), COALESCE(SUM(fc_valorvtr(v.vtrqtd, v.vtruni, v.vtrtot)), 0) FROM vtr v
    WHERE v.vtremp = :emp AND v.vtrcod = :fun_cod AND v.vtrmac = :etr AND
          fc_pertenceaocentro(COALESCE(NULLIF(TRIM(v.vtrcta), ''), :conta), :cta) = 1
    INTO :vtr_qtd, :vtr_tot;
    fun_nom = nome; fun_mat = mat; vtr_uni = 0; especie = 1;
    SUSPEND;
    qtdcentro = qtdcentro + vtr_qtd;
    totcentro = totcentro + vtr_tot;
    FOR SELECT TRIM(COALESCE(v.vtrnet, '')) || CASE WHEN TRIM(COALESCE(v.vtriti, '')) <> '' THEN ' - ' || TRIM(v.vtriti) ELSE '' END,
               v.vtrqtd, v.vtruni, fc_valorvtr(v.vtrqtd, v.vtruni, v.vtrtot)
        FROM vtr v
        WHERE v.vtremp = :emp AND v.vtrcod = :fun_cod AND v.vtrmac = :etr AND
              fc_pertenceaocentro(COALESCE(NULLIF(TRIM(v.vtrcta), ''), :conta), :cta) = 1
        ORDER BY v.vtretr, v.vtrlin
        INTO :fun_nom, :vtr_qtd, :vtr_uni, :vtr_tot
    DO
    BEGIN
      especie = 2;
      SUSPEND;
    END
  END
  IF (totcentro <> 0 OR qtdcentro <> 0) THEN
  BEGIN
    fun_cod = 0; fun_nom = 'TOTAL'; fun_mat = ''; vtr_qtd = qtdcentro; vtr_uni = 0; vtr_tot = totcentro; especie = 3;
    SUSPEND;
  END
END^

-- Cost of dismissing without cause, on day dia with apr days of indemnified notice, each active employee
-- of the cost centre (or one worker, or the holders of one position). Salary: the days worked in the
-- month of dia (spe 1: every day since the start of the count, admission or opcd), salary / 30 a day;
-- notice: salary / 30 a day; 13th salary and vacation: twelfths (15 days or more make a month) up to the
-- end of the notice, the 13th's of the year of dia and of the next year's months the notice reaches, the current acquisition period's for the vacation, plus
-- a month's salary for every earlier period still open (overdue), the vacation with its one third; unhealthiness premium: the month's item 7 for the days of the balance.
-- Less the month's fortnightly advance and the 13th advanced in the year. Employer's INSS on the
-- salary, 13th and premium (notice and vacation are indemnities); FGTS (2% for apprentices, category 07,
-- 8% for the rest) also on the notice; the FGTS fine is 40% of the deposits made plus those of the
-- termination.
CREATE OR ALTER PROCEDURE sp_rescisaoprovisoria (emp INTEGER, mac DATE, dia DATE, fun INTEGER, car INTEGER,
                                                cta VARCHAR(30), apr INTEGER, spe INTEGER, opci INTEGER, opcd DATE)
RETURNS (fun_nom VARCHAR(50), fun_adm DATE, vlr_sal NUMERIC(18,4), vlr_avp NUMERIC(18,4), vlr_dec NUMERIC(18,4),
         vlr_fer NUMERIC(18,4), vlr_pin NUMERIC(18,4), vlr_qui NUMERIC(18,4), vlr_13a NUMERIC(18,4),
         vlr_liq NUMERIC(18,4), vlr_inss NUMERIC(18,4), vlr_fgts NUMERIC(18,4), vlr_mfgt NUMERIC(18,4),
         tencargo NUMERIC(18,4), totgeral NUMERIC(18,4), fun_cod INTEGER)
AS
DECLARE salario NUMERIC(18,4);
DECLARE cat INTEGER;
DECLARE inicio DATE;
DECLARE contagem DATE;
DECLARE projecao DATE;
DECLARE aniversario DATE;
DECLARE diassaldo INTEGER;
DECLARE avos INTEGER;
DECLARE vencidas INTEGER;
DECLARE ferias NUMERIC(18,4);
DECLARE insalub NUMERIC(18,4);
DECLARE depositos NUMERIC(18,4);
DECLARE taxainss NUMERIC(18,4);
BEGIN
  taxainss = 0;
  SELECT CASE WHEN COALESCE(empsim, 0) = 1 THEN 0
              ELSE COALESCE(emppfp, 0) + COALESCE(emppte, 0) +
                   COALESCE(emppat, 0) * CASE WHEN COALESCE(empfap, 0) > 0 THEN empfap ELSE 1 END END
  FROM emp WHERE empcod = :emp INTO :taxainss;
  IF (apr IS NULL OR apr < 0) THEN apr = 0;
  projecao = DATEADD(apr DAY TO dia);

  FOR SELECT f.funcod, f.funnom, f.funadm, f.funsal, f.funcat FROM fun f
      WHERE f.funemp = :emp AND f.ativo = 1 AND f.funtfu IN (0, 2, 7, 8) AND f.funcon < 83 AND f.funadm <= :dia AND
            (f.resafa IS NULL OR f.resafa > :dia) AND (COALESCE(:fun, 0) = 0 OR f.funcod = :fun) AND
            (COALESCE(:car, 0) = 0 OR f.funcar = :car) AND fc_pertenceaocentro(f.functa, :cta) = 1
      ORDER BY f.funnom
      INTO :fun_cod, :fun_nom, :fun_adm, :salario, :cat
  DO
  BEGIN
    contagem = CASE WHEN opci = 1 AND opcd IS NOT NULL THEN opcd ELSE fun_adm END;
    inicio = DATEADD(1 - EXTRACT(DAY FROM dia) DAY TO dia);
    IF (spe = 1 OR contagem > inicio) THEN inicio = contagem;
    diassaldo = fc_diascomerciais(inicio, dia);
    vlr_sal = ROUND(salario * diassaldo / 30, 2);
    vlr_avp = ROUND(salario * apr / 30, 2);

    -- The twelfths of the year of dia, and those of the next year the notice reaches into.
    inicio = CAST(EXTRACT(YEAR FROM dia) || '-01-01' AS DATE);
    avos = fc_avos(inicio, CASE WHEN contagem > inicio THEN contagem ELSE inicio END, projecao);
    IF (projecao >= DATEADD(1 YEAR TO inicio)) THEN
      avos = avos + fc_avos(DATEADD(1 YEAR TO inicio), MAXVALUE(contagem, DATEADD(1 YEAR TO inicio)), projecao);
    vlr_dec = ROUND(salario * avos / 12, 2);

    aniversario = contagem;
    WHILE (DATEADD(1 YEAR TO aniversario) <= projecao) DO aniversario = DATEADD(1 YEAR TO aniversario);
    avos = fc_avos(aniversario, aniversario, projecao);
    SELECT COUNT(*) FROM fer WHERE feremp = :emp AND fercod = :fun_cod AND fersta = 0 AND ferfpa < :aniversario
    INTO :vencidas;
    ferias = salario * vencidas + ROUND(salario * avos / 12, 2);
    vlr_fer = ferias + ROUND(ferias / 3, 2);

    SELECT COALESCE(SUM(c.calval), 0) FROM cal c
    WHERE c.calemp = :emp AND c.calcod = :fun_cod AND c.calmac = :mac AND c.calesp = 1 AND c.calpro = 7
    INTO :insalub;
    vlr_pin = ROUND(insalub * fc_diascomerciais(CASE WHEN contagem > DATEADD(1 - EXTRACT(DAY FROM dia) DAY TO dia)
                                                     THEN contagem ELSE DATEADD(1 - EXTRACT(DAY FROM dia) DAY TO dia) END,
                                                dia) / 30, 2);

    SELECT COALESCE(SUM(c.calval), 0) FROM cal c
    WHERE c.calemp = :emp AND c.calcod = :fun_cod AND c.calmac = :mac AND c.calesp = 2 AND c.calpro = 9005
    INTO :vlr_qui;
    SELECT COALESCE(SUM(c.calval), 0) FROM cal c
    WHERE c.calemp = :emp AND c.calcod = :fun_cod AND c.calesp = 5 AND c.calpro = 9005 AND
          c.calmac BETWEEN CAST(EXTRACT(YEAR FROM :dia) || '-01-01' AS DATE) AND :dia
    INTO :vlr_13a;

    vlr_liq = vlr_sal + vlr_avp + vlr_dec + vlr_fer + vlr_pin - vlr_qui - vlr_13a;
    vlr_inss = ROUND((vlr_sal + vlr_dec + vlr_pin) * taxainss / 100, 2);
    vlr_fgts = ROUND((vlr_sal + vlr_avp + vlr_dec + vlr_pin) * CASE WHEN cat = 7 THEN 2 ELSE 8 END / 100, 2);
    SELECT COALESCE(SUM(c.calval), 0) FROM cal c
    WHERE c.calemp = :emp AND c.calcod = :fun_cod AND c.calpro IN (9006, 9007, 9008) AND c.calmac <= :dia
    INTO :depositos;
    vlr_mfgt = ROUND((depositos + vlr_fgts) * 40 / 100, 2);
    tencargo = vlr_inss + vlr_fgts + vlr_mfgt;
    totgeral = vlr_liq + tencargo;
    SUSPEND;
  END
END^

-- Builds one worker's financial record in fichaf: per pay item of kind of calculation clc, its value in
-- each calendar month of the period ini..fin (at most twelve months) and the total. Bases and figures
-- above 9005 enter only with base 1; pro 1 keeps the items user tff chose (pff); hrs 1 adds under each
-- item a line "REF. " with its reference (hours, days or quantity) month by month. The names come from
-- the pay items of the employer of establishment prv, or the name the calculation stored. The worker's
-- earlier rows are replaced. The other inputs select workers in the caller's list and change nothing here.
CREATE OR ALTER PROCEDURE sp_fichafinanceira (emp INTEGER, cod INTEGER, tfu INTEGER, ini DATE, fin DATE,
                                             base INTEGER, prv INTEGER, adm DATE, dem DATE, pro INTEGER,
                                             con INTEGER, clc INTEGER, hrs INTEGER, tff INTEGER, opc INTEGER)
AS
DECLARE item INTEGER;
DECLARE nome VARCHAR(40);
DECLARE mes INTEGER;
DECLARE valor NUMERIC(18,4);
DECLARE referencia NUMERIC(18,4);
DECLARE temref SMALLINT;
DECLARE fim DATE;
BEGIN
  DELETE FROM fichaf WHERE emp_cod = :emp AND fun_cod = :cod;
  fim = DATEADD(-1 DAY TO DATEADD(1 MONTH TO fin));
  IF (fim >= DATEADD(12 MONTH TO ini)) THEN fim = DATEADD(-1 DAY TO DATEADD(12 MONTH TO ini));
  FOR SELECT c.calpro, EXTRACT(MONTH FROM c.calmac), SUM(c.calval),
             SUM(CASE WHEN c.calhrs <> 0 THEN c.calhrs ELSE c.calqtd END)
      FROM cal c
      WHERE c.calemp = :emp AND c.calcod = :cod AND c.calesp = :clc AND c.calmac BETWEEN :ini AND :fim AND
            c.calpro > 0 AND (COALESCE(:base, 0) = 1 OR c.calpro <= 9005) AND
            (COALESCE(:pro, 0) = 0 OR EXISTS (SELECT 1 FROM pff s WHERE s.codigo = :tff AND s.procod = c.calpro))
      GROUP BY c.calpro, EXTRACT(MONTH FROM c.calmac)
      INTO :item, :mes, :valor, :referencia
  DO
  BEGIN
    IF (NOT EXISTS (SELECT 1 FROM fichaf WHERE emp_cod = :emp AND fun_cod = :cod AND cal_pro = :item)) THEN
    BEGIN
      nome = NULL;
      SELECT FIRST 1 p.pronom FROM pro p JOIN emp e ON e.empreg = p.empreg WHERE e.empcod = :prv AND p.procod = :item
      INTO :nome;
      IF (nome IS NULL) THEN
        SELECT FIRST 1 c.calnom FROM cal c WHERE c.calemp = :emp AND c.calcod = :cod AND c.calpro = :item AND c.calnom IS NOT NULL
        INTO :nome;
      INSERT INTO fichaf (emp_cod, fun_cod, cal_pro, cal_nom) VALUES (:emp, :cod, :item, COALESCE(:nome, ''));
      IF (hrs = 1) THEN
        INSERT INTO fichaf (emp_cod, fun_cod, cal_pro, cal_nom, cal_ref) VALUES (:emp, :cod, :item, 'REF. ' || COALESCE(:nome, ''), 1);
    END
    UPDATE fichaf SET
      cal_jan = cal_jan + CASE WHEN :mes = 1 THEN :valor ELSE 0 END,
      cal_fev = cal_fev + CASE WHEN :mes = 2 THEN :valor ELSE 0 END,
      cal_mar = cal_mar + CASE WHEN :mes = 3 THEN :valor ELSE 0 END,
      cal_abr = cal_abr + CASE WHEN :mes = 4 THEN :valor ELSE 0 END,
      cal_mai = cal_mai + CASE WHEN :mes = 5 THEN :valor ELSE 0 END,
      cal_jun = cal_jun + CASE WHEN :mes = 6 THEN :valor ELSE 0 END,
      cal_jul = cal_jul + CASE WHEN :mes = 7 THEN :valor ELSE 0 END,
      cal_ago = cal_ago + CASE WHEN :mes = 8 THEN :valor ELSE 0 END,
      cal_set = cal_set + CASE WHEN :mes = 9 THEN :valor ELSE 0 END,
      cal_out = cal_out + CASE WHEN :mes = 10 THEN :valor ELSE 0 END,
      cal_nov = cal_nov + CASE WHEN :mes = 11 THEN :valor ELSE 0 END,
      cal_dez = cal_dez + CASE WHEN :mes = 12 THEN :valor ELSE 0 END,
      cal_tot = cal_tot + :valor
    WHERE emp_cod = :emp AND fun_cod = :cod AND cal_pro = :item AND cal_ref = 0;
    IF (hrs = 1) THEN
      UPDATE fichaf SET
        cal_jan = cal_jan + CASE WHEN :mes = 1 THEN :referencia ELSE 0 END,
        cal_fev = cal_fev + CASE WHEN :mes = 2 THEN :referencia ELSE 0 END,
        cal_mar = cal_mar + CASE WHEN :mes = 3 THEN :referencia ELSE 0 END,
        cal_abr = cal_abr + CASE WHEN :mes = 4 THEN :referencia ELSE 0 END,
        cal_mai = cal_mai + CASE WHEN :mes = 5 THEN :referencia ELSE 0 END,
        cal_jun = cal_jun + CASE WHEN :mes = 6 THEN :referencia ELSE 0 END,
        cal_jul = cal_jul + CASE WHEN :mes = 7 THEN :referencia ELSE 0 END,
        cal_ago = cal_ago + CASE WHEN :mes = 8 THEN :referencia ELSE 0 END,
        cal_set = cal_set + CASE WHEN :mes = 9 THEN :referencia ELSE 0 END,
        cal_out = cal_out + CASE WHEN :mes = 10 THEN :referencia ELSE 0 END,
        cal_nov = cal_nov + CASE WHEN :mes = 11 THEN :referencia ELSE 0 END,
        cal_dez = cal_dez + CASE WHEN :mes = 12 THEN :referencia ELSE 0 END,
        cal_tot = cal_tot + :referencia
      WHERE emp_cod = :emp AND fun_cod = :cod AND cal_pro = :item AND cal_ref = 1;
  END
  -- A reference line that stayed at zero tells nothing.
  DELETE FROM fichaf WHERE emp_cod = :emp AND fun_cod = :cod AND cal_ref = 1 AND
                           cal_jan = 0 AND cal_fev = 0 AND cal_mar = 0 AND cal_abr = 0 AND cal_mai = 0 AND
                           cal_jun = 0 AND cal_jul = 0 AND cal_ago = 0 AND cal_set = 0 AND cal_out = 0 AND
                           cal_nov = 0 AND cal_dez = 0;
END^

-- Proportional vacation of the casual workers of an establishment over the months ini..fin (at most
-- twelve): each month, one twelfth of the month's total earnings (item 9003 of the monthly calculation),
-- rounded to the cent, and one third of that twelfth. Per worker a row for the vacation, a row for the
-- third and a row "TOTAL" with both; workers with nothing to receive are left out.
CREATE OR ALTER PROCEDURE sp_feriasavulso (emp INTEGER, ini DATE, fin DATE)
RETURNS (fun_cod INTEGER, fun_nom VARCHAR(50), fun_ctp VARCHAR(8), fun_ser VARCHAR(5), fun_rge VARCHAR(14),
         cal_pro INTEGER, cal_nom VARCHAR(40), cal_jan NUMERIC(18,4), cal_fev NUMERIC(18,4), cal_mar NUMERIC(18,4),
         cal_abr NUMERIC(18,4), cal_mai NUMERIC(18,4), cal_jun NUMERIC(18,4), cal_jul NUMERIC(18,4),
         cal_ago NUMERIC(18,4), cal_set NUMERIC(18,4), cal_out NUMERIC(18,4), cal_nov NUMERIC(18,4),
         cal_dez NUMERIC(18,4), cal_tot NUMERIC(18,4))
AS
DECLARE fim DATE;
DECLARE mes INTEGER;
DECLARE ganho NUMERIC(18,4);
DECLARE f1 NUMERIC(18,4); DECLARE f2 NUMERIC(18,4); DECLARE f3 NUMERIC(18,4); DECLARE f4 NUMERIC(18,4);
DECLARE f5 NUMERIC(18,4); DECLARE f6 NUMERIC(18,4); DECLARE f7 NUMERIC(18,4); DECLARE f8 NUMERIC(18,4);
DECLARE f9 NUMERIC(18,4); DECLARE f10 NUMERIC(18,4); DECLARE f11 NUMERIC(18,4); DECLARE f12 NUMERIC(18,4);
DECLARE t1 NUMERIC(18,4); DECLARE t2 NUMERIC(18,4); DECLARE t3 NUMERIC(18,4); DECLARE t4 NUMERIC(18,4);
DECLARE t5 NUMERIC(18,4); DECLARE t6 NUMERIC(18,4); DECLARE t7 NUMERIC(18,4); DECLARE t8 NUMERIC(18,4);
DECLARE t9 NUMERIC(18,4); DECLARE t10 NUMERIC(18,4); DECLARE t11 NUMERIC(18,4); DECLARE t12 NUMERIC(18,4);
DECLARE v NUMERIC(18,4);
BEGIN
  fim = DATEADD(-1 DAY TO DATEADD(1 MONTH TO fin));
  IF (fim >= DATEADD(12 MONTH TO ini)) THEN fim = DATEADD(-1 DAY TO DATEADD(12 MONTH TO ini));
  FOR SELECT f.funcod, f.funnom, COALESCE(f.functp, ''), COALESCE(f.funser, ''), COALESCE(f.funrge, '')
      FROM fun f
      WHERE f.funemp = :emp AND f.funtfu = 3 AND
            EXISTS (SELECT 1 FROM cal c WHERE c.calemp = f.funemp AND c.calcod = f.funcod AND c.calesp = 1 AND
                                              c.calpro = 9003 AND c.calmac BETWEEN :ini AND :fim)
      ORDER BY f.funnom
      INTO :fun_cod, :fun_nom, :fun_ctp, :fun_ser, :fun_rge
  DO
  BEGIN
    f1 = 0; f2 = 0; f3 = 0; f4 = 0; f5 = 0; f6 = 0; f7 = 0; f8 = 0; f9 = 0; f10 = 0; f11 = 0; f12 = 0;
    t1 = 0; t2 = 0; t3 = 0; t4 = 0; t5 = 0; t6 = 0; t7 = 0; t8 = 0; t9 = 0; t10 = 0; t11 = 0; t12 = 0;
    FOR SELECT EXTRACT(MONTH FROM c.calmac), SUM(c.calval) FROM cal c
        WHERE c.calemp = :emp AND c.calcod = :fun_cod AND c.calesp = 1 AND c.calpro = 9003 AND
              c.calmac BETWEEN :ini AND :fim
        GROUP BY EXTRACT(MONTH FROM c.calmac)
        INTO :mes, :ganho
    DO
    BEGIN
      v = ROUND(ganho / 12, 2);
      IF (mes = 1) THEN f1 = v; IF (mes = 2) THEN f2 = v; IF (mes = 3) THEN f3 = v; IF (mes = 4) THEN f4 = v;
      IF (mes = 5) THEN f5 = v; IF (mes = 6) THEN f6 = v; IF (mes = 7) THEN f7 = v; IF (mes = 8) THEN f8 = v;
      IF (mes = 9) THEN f9 = v; IF (mes = 10) THEN f10 = v; IF (mes = 11) THEN f11 = v; IF (mes = 12) THEN f12 = v;
      v = ROUND(v / 3, 2);
      IF (mes = 1) THEN t1 = v; IF (mes = 2) THEN t2 = v; IF (mes = 3) THEN t3 = v; IF (mes = 4) THEN t4 = v;
      IF (mes = 5) THEN t5 = v; IF (mes = 6) THEN t6 = v; IF (mes = 7) THEN t7 = v; IF (mes = 8) THEN t8 = v;
      IF (mes = 9) THEN t9 = v; IF (mes = 10) THEN t10 = v; IF (mes = 11) THEN t11 = v; IF (mes = 12) THEN t12 = v;
    END
    IF (f1 + f2 + f3 + f4 + f5 + f6 + f7 + f8 + f9 + f10 + f11 + f12 > 0) THEN
    BEGIN
      cal_pro = 1; cal_nom = 'FÉRIAS PROPORCIONAIS';
      cal_jan = f1; cal_fev = f2; cal_mar = f3; cal_abr = f4; cal_mai = f5; cal_jun = f6;
      cal_jul = f7; cal_ago = f8; cal_set = f9; cal_out = f10; cal_nov = f11; cal_dez = f12;
      cal_tot = f1 + f2 + f3 + f4 + f5 + f6 + f7 + f8 + f9 + f10 + f11 + f12;
      SUSPEND;
      cal_pro = 2; cal_nom = '1/3 FÉRIAS PROPORCIONAIS';
      cal_jan = t1; cal_fev = t2; cal_mar = t3; cal_abr = t4; cal_mai = t5; cal_jun = t6;
      cal_jul = t7; cal_ago = t8; cal_set = t9; cal_out = t10; cal_nov = t11; cal_dez = t12;
      cal_tot = t1 + t2 + t3 + t4 + t5 + t6 + t7 + t8 + t9 + t10 + t11 + t12;
      SUSPEND;
      cal_pro = 3; cal_nom = 'TOTAL';
      cal_jan = f1 + t1; cal_fev = f2 + t2; cal_mar = f3 + t3; cal_abr = f4 + t4; cal_mai = f5 + t5;
      cal_jun = f6 + t6; cal_jul = f7 + t7; cal_ago = f8 + t8; cal_set = f9 + t9; cal_out = f10 + t10;
      cal_nov = f11 + t11; cal_dez = f12 + t12;
      cal_tot = cal_jan + cal_fev + cal_mar + cal_abr + cal_mai + cal_jun + cal_jul + cal_ago + cal_set +
                cal_out + cal_nov + cal_dez;
      SUSPEND;
    END
  END
END^

SET TERM ; ^
