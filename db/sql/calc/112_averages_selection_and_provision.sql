-- Averages of variable pay (also those the averages control lists), the leave figures of a
-- complementary termination, the candidates of a collective vacation and the monthly provision of
-- vacation and 13th salary.

SET TERM ^ ;

-- The first month that counts for the 13th salary of a year: January, or the admission month when the
-- worker was employed 15 days or more of it, else the month after.
CREATE OR ALTER FUNCTION calc_iniciodecimo (adm DATE, ano INTEGER) RETURNS DATE
AS
DECLARE inicio DATE;
BEGIN
  inicio = CAST(ano || '-01-01' AS DATE);
  IF (adm IS NOT NULL AND adm > inicio) THEN
  BEGIN
    inicio = DATEADD(1 - EXTRACT(DAY FROM adm) DAY TO adm);
    IF (DATEDIFF(DAY FROM adm TO DATEADD(1 MONTH TO inicio)) < 15) THEN inicio = DATEADD(1 MONTH TO inicio);
  END
  RETURN inicio;
END^

-- The months whose payrolls make an average, from the first month ini to the last fin (first days; an
-- executed procedure, which costs its callers less than a selected one):
--   vacation (tipo 1): the acquisition period ipa to fpa, at most the n (else 12) months before meseano;
--   13th salary (tipo 2): the months of meseano's year before it, from the first that counts for the 13th;
--   notice (tipo 3): the n (else 12) months before meseano. Never months before the admission.
CREATE OR ALTER PROCEDURE calc_mesesdamedia (tipo INTEGER, meseano DATE, ipa DATE, fpa DATE, adm DATE, n INTEGER)
RETURNS (ini DATE, fin DATE)
AS
BEGIN
  meseano = DATEADD(1 - EXTRACT(DAY FROM meseano) DAY TO meseano);
  n = IIF(COALESCE(n, 0) > 0, n, 12);
  fin = DATEADD(-1 MONTH TO meseano);
  IF (tipo = 1) THEN
  BEGIN
    IF (fpa IS NOT NULL AND fpa < DATEADD(1 MONTH TO fin)) THEN fin = DATEADD(1 - EXTRACT(DAY FROM fpa) DAY TO fpa);
    ini = DATEADD(1 - n MONTH TO fin);
    IF (ipa IS NOT NULL AND DATEADD(1 - EXTRACT(DAY FROM ipa) DAY TO ipa) > ini) THEN
      ini = DATEADD(1 - EXTRACT(DAY FROM ipa) DAY TO ipa);
  END
  ELSE IF (tipo = 2) THEN
    ini = calc_iniciodecimo(adm, EXTRACT(YEAR FROM meseano));
  ELSE
    ini = DATEADD(1 - n MONTH TO fin);
  IF (adm IS NOT NULL AND DATEADD(1 - EXTRACT(DAY FROM adm) DAY TO adm) > ini) THEN
    ini = DATEADD(1 - EXTRACT(DAY FROM adm) DAY TO adm);
END^

-- Averages of variable pay over the monthly payrolls (kind 1) of the months ini to fin, one item at a
-- time: the items whose prodec is 1 (hours, valued at today's hourly salary sph and the item's
-- percentage), 2 (value) or 3 (last value). The weekly rest of an item (1000 + its code) without a pay
-- item of its own follows its item: its value joins the item's, and its hours too (in proportion to
-- the item's value when the rest was written without hours). For each item one row per month with
-- its figures (mac set) and then the item's average (mac null, horas the mean hours, valor the total
-- value, media the average with four decimals: it is not rounded to the cent here, but where the amount
-- it enters is paid, after it is halved or prorated). Every average of the database (13th salary,
-- vacation, notice) is made of these rows.
CREATE OR ALTER PROCEDURE calc_mediasitens (emp INTEGER, cod INTEGER, ini DATE, fin DATE, sph NUMERIC(18,4))
RETURNS (pro INTEGER, nom VARCHAR(30), modo INTEGER, pct NUMERIC(18,4), mac DATE, horas NUMERIC(18,4),
         valor NUMERIC(18,4), media NUMERIC(18,4))
AS
DECLARE empreg INTEGER;
DECLARE meses INTEGER;
DECLARE descanso INTEGER;
DECLARE h NUMERIC(18,4);
DECLARE v NUMERIC(18,4);
DECLARE rh NUMERIC(18,4);
DECLARE rv NUMERIC(18,4);
DECLARE somahoras NUMERIC(18,4);
DECLARE somavalor NUMERIC(18,4);
DECLARE ultimo NUMERIC(18,4);
BEGIN
  ini = DATEADD(1 - EXTRACT(DAY FROM ini) DAY TO ini);
  fin = DATEADD(1 - EXTRACT(DAY FROM fin) DAY TO fin);
  meses = DATEDIFF(MONTH FROM ini TO fin) + 1;
  IF (meses <= 0) THEN EXIT;
  sph = COALESCE(sph, 0);
  SELECT empreg FROM emp WHERE empcod = :emp INTO :empreg;
  -- The items the window's rows name, read once: an item itself (direto 1), or an item whose weekly
  -- rest (1000 + its code) was paid (direto 0), which counts only when the rest has no pay item of its
  -- own. Each is then found in pro by its key.
  FOR SELECT p.procod, p.pronom, p.prodec, p.propct, x.descanso FROM (
        SELECT i.codigo, MAX(i.direto) AS direto,
               IIF(i.codigo < 1000 AND NOT EXISTS (SELECT 1 FROM pro r WHERE r.empreg = :empreg
                                                     AND r.procod = i.codigo + 1000), i.codigo + 1000, -1) AS descanso
        FROM (SELECT calpro AS codigo, 1 AS direto FROM cal
              WHERE calemp = :emp AND calcod = :cod AND calmac BETWEEN :ini AND :fin AND calesp = 1
                AND calpro <= 5000
              UNION ALL
              SELECT calpro - 1000, 0 FROM cal
              WHERE calemp = :emp AND calcod = :cod AND calmac BETWEEN :ini AND :fin AND calesp = 1
                AND calpro BETWEEN 1000 AND 1999) i
        GROUP BY i.codigo) x
      JOIN pro p ON p.empreg = :empreg AND p.procod = x.codigo
      WHERE p.prodec IN (1, 2, 3) AND (x.direto = 1 OR x.descanso <> -1)
      ORDER BY p.procod
      INTO :pro, :nom, :modo, :pct, :descanso
  DO
  BEGIN
    somahoras = 0; somavalor = 0; ultimo = 0; mac = NULL;
    FOR SELECT calmac, SUM(IIF(calpro = :pro, calhrs, 0)), SUM(IIF(calpro = :pro, calval, 0)),
               SUM(IIF(calpro = :pro, 0, calhrs)), SUM(IIF(calpro = :pro, 0, calval))
        FROM cal
        WHERE calemp = :emp AND calcod = :cod AND calmac BETWEEN :ini AND :fin AND calesp = 1
          AND calpro IN (:pro, :descanso)
        GROUP BY calmac ORDER BY calmac
        INTO :mac, :h, :v, :rh, :rv
    DO
    BEGIN
      IF (rh = 0 AND rv > 0 AND h > 0 AND v > 0) THEN rh = ROUND(CAST(h * rv AS NUMERIC(18,8)) / v, 4);
      horas = h + rh;
      valor = v + rv;
      somahoras = somahoras + horas;
      somavalor = somavalor + valor;
      IF (valor > 0) THEN ultimo = valor;
      media = valor;
      SUSPEND;
    END
    IF (mac IS NOT NULL) THEN
    BEGIN
      mac = NULL;
      horas = 0;
      IF (modo = 1) THEN
      BEGIN
        horas = ROUND(CAST(somahoras AS NUMERIC(18,8)) / meses, 4);
        media = CAST(horas * sph AS NUMERIC(18,4)) * pct / 100;
      END
      ELSE IF (modo = 2) THEN
        media = CAST(somavalor AS NUMERIC(18,8)) / meses;
      ELSE
        media = ultimo;
      valor = somavalor;
      SUSPEND;
    END
  END
END^

-- Averages of variable pay for vacation (esp 1, acquisition period ini..fin) and for the 13th salary
-- (esp 2), over the same months as the calculations take them (calc_mesesdamedia, mme the union's
-- months for averages), all before the competence (its own payroll is not closed yet). Each item is averaged by calc_mediasitens, as the calculations
-- do: items "in hours" valued at the current hourly salary times the item's percentage, items "in
-- value" by their amounts, "repeat" items at their last amount; the divisor is the months of the
-- window. The first call of a kind (exc 1) clears the worker's averages of that kind and competence, so that only the periods asked
-- for now remain. Items paid by an establishment the worker was transferred from are not averaged.
CREATE OR ALTER PROCEDURE mediamensal (emp INTEGER, cod INTEGER, mac DATE, adm DATE, mme INTEGER, ftr INTEGER,
                                       prv INTEGER, sph NUMERIC(18,4), ini DATE, fin DATE, esp INTEGER,
                                       exc INTEGER)
AS
DECLARE de DATE;
DECLARE ate DATE;
DECLARE meses INTEGER;
DECLARE horas NUMERIC(18,4);
DECLARE valor NUMERIC(18,4);
DECLARE repete NUMERIC(18,4) = 0;
DECLARE modo INTEGER;
DECLARE v NUMERIC(18,4);
BEGIN
  mac = DATEADD(1 - EXTRACT(DAY FROM mac) DAY TO mac);
  IF (exc = 1) THEN
    DELETE FROM mme WHERE funemp = :emp AND funcod = :cod AND funmac = :mac AND funesp = :esp;
  -- The 13th-salary call comes after the vacation calls, and also for a worker without open periods: the
  -- vacation averages of his periods closed since go, so that a closed period's average is not shown.
  IF (esp = 2 AND exc = 1) THEN
    DELETE FROM mme m WHERE m.funemp = :emp AND m.funcod = :cod AND m.funmac = :mac AND m.funesp = 1
      AND EXISTS (SELECT 1 FROM fer f WHERE f.feremp = :emp AND f.fercod = :cod AND f.feripa = m.inicio
                                        AND f.fersta <> 0);
  EXECUTE PROCEDURE calc_mesesdamedia (IIF(:esp = 2, 2, 1), :mac, :ini, :fin, :adm, :mme)
  RETURNING_VALUES :de, :ate;
  meses = DATEDIFF(MONTH FROM de TO ate) + 1;
  IF (meses < 0) THEN meses = 0;
  horas = 0;
  valor = 0;
  IF (meses > 0) THEN
    -- Each item's average as the vacation and 13th calculations take it (calcularmedias): hours at the
    -- item's percentage of the hourly salary, values averaged, repeated items at their last amount.
    FOR SELECT modo, COALESCE(media, 0) FROM calc_mediasitens (:emp, :cod, :de, :ate, :sph)
        WHERE mac IS NULL
        INTO :modo, :v
    DO
    BEGIN
      IF (modo = 1) THEN horas = horas + v;
      ELSE IF (modo = 2) THEN valor = valor + v;
      ELSE repete = repete + v;
    END
  UPDATE OR INSERT INTO mme (funemp, funcod, funmac, funesp, inicio, final, divisor, horas, valor, repete, total)
  VALUES (:emp, :cod, :mac, :esp, :ini, :fin, :meses, :horas, :valor, :repete, :horas + :valor + :repete)
  MATCHING (funemp, funcod, funmac, funesp, inicio);
END^

-- Averages of variable pay (calc_mediasitens) over the monthly payrolls of the reference months
-- (calc_mesesdamedia, with dme_mme months at most).
-- With gravar 1 the composition is kept in med (funesp 1 vacation, 2 13th, 3 notice): one row per item
-- and month, then the item's average (calmed 'MEDIA'), in place of the rows of the kind, month and period
-- (apagadas 1: the caller has deleted every row of the period fer_ipa already). Only this establishment's
-- history is read, so provisao and fun_ftr change nothing.
CREATE OR ALTER PROCEDURE calcularmedias (emp_cod INTEGER, fun_cod INTEGER, meseano DATE, esp_cal INTEGER,
  mediaferias INTEGER, mediadecimo INTEGER, mediaaviso INTEGER, fer_ipa DATE, fer_fpa DATE, fun_adm DATE,
  dme_mme INTEGER, provisao INTEGER, fun_ftr INTEGER, dme_sph NUMERIC(18,4), dme_spm NUMERIC(18,4),
  fer_per INTEGER, gravar INTEGER, apagadas SMALLINT = 0)
RETURNS (valormediaferias NUMERIC(18,4), valormediadecimo NUMERIC(18,4), valormediaaviso NUMERIC(18,4))
AS
DECLARE tipo INTEGER;
DECLARE ini DATE;
DECLARE fin DATE;
DECLARE mac DATE;
DECLARE pro INTEGER;
DECLARE nom VARCHAR(30);
DECLARE modo INTEGER;
DECLARE pct NUMERIC(18,4);
DECLARE horas NUMERIC(18,4);
DECLARE valor NUMERIC(18,4);
DECLARE media NUMERIC(18,4);
DECLARE total NUMERIC(18,4);
DECLARE seq INTEGER;
DECLARE calmed VARCHAR(10);
BEGIN
  valormediaferias = 0;
  valormediadecimo = 0;
  valormediaaviso = 0;
  meseano = DATEADD(1 - EXTRACT(DAY FROM meseano) DAY TO meseano);
  dme_sph = COALESCE(dme_sph, 0);
  IF (fun_adm IS NULL) THEN
    SELECT funadm FROM fun WHERE funemp = :emp_cod AND funcod = :fun_cod INTO :fun_adm;
  tipo = 1;
  WHILE (tipo <= 3) DO
  BEGIN
    IF ((tipo = 1 AND mediaferias = 1) OR (tipo = 2 AND mediadecimo = 1) OR (tipo = 3 AND mediaaviso = 1)) THEN
    BEGIN
      EXECUTE PROCEDURE calc_mesesdamedia (:tipo, :meseano, :fer_ipa, :fer_fpa, :fun_adm, :dme_mme)
      RETURNING_VALUES :ini, :fin;
      total = 0;
      IF (gravar = 1 AND (apagadas IS DISTINCT FROM 1 OR fer_ipa IS NULL)) THEN
        DELETE FROM med WHERE funemp = :emp_cod AND funcod = :fun_cod AND funmac = :meseano AND calesp = :esp_cal
                          AND funesp = :tipo AND iniper = COALESCE(:fer_ipa, :meseano)
                          AND ferper = COALESCE(:fer_per, 0);
      seq = 0;
      -- A worker without a monthly payroll in the window (a new one) has no item to average: one look
      -- spares him the reading of the items (calc_mediasitens reads only rows of these).
      IF (EXISTS (SELECT 1 FROM cal WHERE calemp = :emp_cod AND calcod = :fun_cod AND calmac BETWEEN :ini AND :fin
                                    AND calesp = 1 AND calpro <= 5000)) THEN
        FOR SELECT pro, nom, pct, mac, horas, valor, media
            FROM calc_mediasitens (:emp_cod, :fun_cod, :ini, :fin, :dme_sph)
            INTO :pro, :nom, :pct, :mac, :horas, :valor, :media
        DO
        BEGIN
          IF (mac IS NULL) THEN total = total + media;
          IF (gravar = 1) THEN
          BEGIN
            seq = seq + 1;
            calmed = '';
            IF (mac IS NULL) THEN calmed = 'MEDIA';
            INSERT INTO med (funemp, funcod, iniper, finper, funmac, funesp, calesp, funseq, ferper, calpro,
                             pronom, calmac, calmed, calhrs, calpct, calval, caltot, funsdm2, funsph2)
            VALUES (:emp_cod, :fun_cod, COALESCE(:fer_ipa, :meseano), :fer_fpa, :meseano, :tipo, :esp_cal, :seq,
                    COALESCE(:fer_per, 0), :pro, :nom, :mac, :calmed, :horas, :pct, :valor,
                    :media, COALESCE(:dme_spm, 0), :dme_sph);
          END
        END
      IF (tipo = 1) THEN valormediaferias = total;
      ELSE IF (tipo = 2) THEN valormediadecimo = total;
      ELSE valormediaaviso = total;
    END
    tipo = tipo + 1;
  END
  SUSPEND;
END^

-- Leave figures of a complementary termination: FGTS stays due on the salary of the days of accident leave
-- paid by social security (after the 15 days the employer pays) and of military service in the month, and
-- on the 13th-salary twelfths of the accident and military months of the year. Both bases join the
-- month's FGTS bases of the kind; a second run replaces what the first recorded. The other worker values
-- of the call are not needed for this.
CREATE OR ALTER PROCEDURE concluirafastamento (emp_cod INTEGER, fun_cod INTEGER, meseano DATE, esp_cal INTEGER,
  diasafastado NUMERIC(18,4), emp_sim INTEGER, emp_pcc INTEGER, fun_pag INTEGER, fun_con INTEGER, fun_cat INTEGER,
  fun_pcc INTEGER, fun_per NUMERIC(18,4), fun_vat INTEGER, fun_pin NUMERIC(18,4), fun_mob INTEGER,
  fun_pen NUMERIC(18,4), fun_pva NUMERIC(18,4), fun_anu INTEGER, fun_bie INTEGER, fun_tri INTEGER, fun_qui INTEGER,
  fun_tfu INTEGER, fun_dms INTEGER, fun_apo INTEGER, fun_com INTEGER, fun_vem INTEGER, fun_tcp INTEGER,
  fun_cta VARCHAR(30), tom_tip INTEGER, res_cau INTEGER, res_fpd INTEGER, dme_sca NUMERIC(18,4),
  dme_cme NUMERIC(18,4), dme_spm NUMERIC(18,4), dme_sfa INTEGER, dme_irf INTEGER, dme_udi INTEGER,
  ins_per NUMERIC(18,4), fracaodecimo INTEGER, mesesacidente INTEGER, mesesmilitar INTEGER, fun_rpp INTEGER)
AS
DECLARE fim DATE;
DECLARE afa DATE;
DECLARE ret DATE;
DECLARE cau INTEGER;
DECLARE ini DATE;
DECLARE dias INTEGER = 0;
DECLARE divisor INTEGER;
DECLARE remuneracao NUMERIC(18,4);
DECLARE base NUMERIC(18,4) = 0;
DECLARE base13 NUMERIC(18,4) = 0;
DECLARE taxa NUMERIC(18,4);
BEGIN
  meseano = DATEADD(1 - EXTRACT(DAY FROM meseano) DAY TO meseano);
  fim = DATEADD(-1 DAY TO DATEADD(1 MONTH TO meseano));
  FOR SELECT funafa, funret, funcau FROM faf
      WHERE funemp = :emp_cod AND funcod = :fun_cod AND ativo = 1 AND funcau IN (2, 3)
        AND funafa <= :fim AND (funret IS NULL OR funret > :meseano)
      INTO :afa, :ret, :cau
  DO
  BEGIN
    ini = IIF(cau = 2, afa + 15, afa);
    IF (ini < meseano) THEN ini = meseano;
    IF (ret IS NULL OR ret > fim) THEN ret = fim + 1;
    IF (ret > ini) THEN dias = dias + (ret - ini);
  END
  divisor = IIF(COALESCE(dme_udi, 0) > 0, dme_udi, 30);
  IF (dias > divisor) THEN dias = divisor;
  remuneracao = COALESCE(dme_sca, 0) + COALESCE(ins_per, 0);
  IF (COALESCE(fun_rpp, 0) = 0) THEN
  BEGIN
    base = ROUND(remuneracao * dias / divisor, 2);
    base13 = ROUND(remuneracao * (COALESCE(mesesacidente, 0) + COALESCE(mesesmilitar, 0)) / 12, 2);
  END
  taxa = IIF(COALESCE(fun_rpp, 0) <> 0, 0, IIF(fun_cat = 7, 2, 8));
  UPDATE basefgts SET bfgts = bfgts - bfgtsafa + :base, bfgts13 = bfgts13 - bfgts13afa + :base13,
                      bfgtsafa = :base, bfgts13afa = :base13
  WHERE funemp = :emp_cod AND funcod = :fun_cod AND funmac = :meseano AND funesp = :esp_cal;
  IF (ROW_COUNT = 0) THEN
    INSERT INTO basefgts (funemp, funcod, funmac, funesp, funpcc, functa, funtfu, funcat, funcon, funrpp, tomtip,
                          bfgts, bfgts13, bfgtsafa, bfgts13afa)
    VALUES (:emp_cod, :fun_cod, :meseano, :esp_cal, COALESCE(:fun_pcc, 0), :fun_cta, COALESCE(:fun_tfu, 0),
            COALESCE(:fun_cat, 0), COALESCE(:fun_con, 0), COALESCE(:fun_rpp, 0), COALESCE(:tom_tip, 0), :base,
            :base13, :base, :base13);
  UPDATE basefgts SET vfgts = ROUND(bfgts * :taxa / 100, 2), vfgts13 = ROUND(bfgts13 * :taxa / 100, 2)
  WHERE funemp = :emp_cod AND funcod = :fun_cod AND funmac = :meseano AND funesp = :esp_cal;
END^

-- Candidates of a collective vacation: the establishment's employees (kinds 0, 2, 7, 8) admitted by adm,
-- not past dismissal (conditions up to 83; those in dismissal are listed for the form to refuse), whose
-- account starts with cta, one row per pending acquisition period already started. fer_sta: 1 overdue
-- (the period for granting it ended: owed in double), 2 acquired, 3 still being acquired; periodof is
-- the enjoyment to calculate next.
CREATE OR ALTER PROCEDURE sp_selecaoferias (emp INTEGER, mac DATE, adm DATE, cta VARCHAR(30))
RETURNS (empcod INTEGER, funcod INTEGER, funmat VARCHAR(10), funnom VARCHAR(50), nomefu VARCHAR(70),
         funcon INTEGER, feripa DATE, ferfpa DATE, periodo VARCHAR(30), situacao VARCHAR(20), fer_sta INTEGER,
         fersta INTEGER, ferdgo NUMERIC(18,4), ferig1 DATE, ferig2 DATE, cfrmac1 DATE, cfrmac2 DATE,
         periodof INTEGER, ferhfa NUMERIC(18,4), ferdfa NUMERIC(18,4), funpcc INTEGER, sinsmc NUMERIC(18,4),
         sinsmc2 NUMERIC(18,4), sinsmc3 NUMERIC(18,4), sinsmc4 NUMERIC(18,4), funnps VARCHAR(20), resrcc INTEGER,
         funcao VARCHAR(40), dmehpd NUMERIC(18,4), funrfe INTEGER, centro VARCHAR(60), ferigo DATE, ferfgo DATE,
         ferfgi DATE, ferabo INTEGER, cfrpag DATE, ferdte INTEGER, ferfdo INTEGER, medfer NUMERIC(18,4),
         meddec NUMERIC(18,4), decimo VARCHAR(3))
AS
DECLARE vazio DATE = '1899-12-30';
BEGIN
  cta = TRIM(COALESCE(cta, ''));
  mac = DATEADD(1 - EXTRACT(DAY FROM mac) DAY TO mac);
  FOR SELECT f.funemp, f.funcod, f.funmat, f.funnom, f.funcon, r.feripa,
             COALESCE(r.ferfpa, DATEADD(-1 DAY TO DATEADD(1 YEAR TO r.feripa))), r.fersta,
             r.ferdg1 + r.ferdg2, NULLIF(r.ferig1, :vazio), NULLIF(r.ferig2, :vazio), r.cfrmac1, r.cfrmac2,
             r.ferhfa, r.ferdfa, f.funpcc, COALESCE(s.sinsmc, 0), COALESCE(s.sinsmc2, 0), COALESCE(s.sinsmc3, 0),
             COALESCE(s.sinsmc4, 0), f.funnps, f.resrcc, f.funcao, COALESCE(d.dmehpd, 0), f.funrfe, f.centro
      FROM fun f
      JOIN fer r ON r.feremp = f.funemp AND r.fercod = f.funcod
      LEFT JOIN sin s ON s.sinemp = f.funemp AND s.sincod = f.funsin
      LEFT JOIN dme d ON d.dmeemp = f.funemp AND d.dmecod = f.funcod AND d.dmemac = :mac
      WHERE f.funemp = :emp AND f.ativo = 1 AND f.funtfu IN (0, 2, 7, 8) AND f.funcon <= 83
        AND (f.funadm IS NULL OR f.funadm <= :adm) AND (:cta = '' OR f.functa STARTING WITH :cta)
        AND r.fersta = 0 AND r.feripa <= :adm
      ORDER BY f.funnom, r.feripa
      INTO :empcod, :funcod, :funmat, :funnom, :funcon, :feripa, :ferfpa, :fersta, :ferdgo, :ferig1, :ferig2,
           :cfrmac1, :cfrmac2, :ferhfa, :ferdfa, :funpcc, :sinsmc, :sinsmc2, :sinsmc3, :sinsmc4, :funnps, :resrcc,
           :funcao, :dmehpd, :funrfe, :centro
  DO
  BEGIN
    nomefu = TRIM(funmat) || ' - ' || funnom;
    periodo = LPAD(EXTRACT(DAY FROM feripa), 2, '0') || '/' || LPAD(EXTRACT(MONTH FROM feripa), 2, '0') || '/' ||
              EXTRACT(YEAR FROM feripa) || ' A ' || LPAD(EXTRACT(DAY FROM ferfpa), 2, '0') || '/' ||
              LPAD(EXTRACT(MONTH FROM ferfpa), 2, '0') || '/' || EXTRACT(YEAR FROM ferfpa);
    IF (DATEADD(1 YEAR TO ferfpa) < mac) THEN
    BEGIN
      fer_sta = 1;
      situacao = 'VENCIDA EM DOBRO';
    END
    ELSE IF (ferfpa < adm) THEN
    BEGIN
      fer_sta = 2;
      situacao = 'VENCIDA';
    END
    ELSE
    BEGIN
      fer_sta = 3;
      situacao = 'A VENCER';
    END
    periodof = IIF(ferig1 IS NULL, 1, IIF(ferig2 IS NULL, 2, 3));
    ferigo = NULL;
    ferfgo = NULL;
    ferfgi = NULL;
    cfrpag = NULL;
    ferabo = 0;
    ferdte = 0;
    ferfdo = IIF(fer_sta = 1, 1, 0);
    medfer = 0;
    meddec = 0;
    decimo = 'NÃO';
    SUSPEND;
  END
END^

-- Provision of vacation and 13th salary of one worker and month, as running balances in spr: the
-- previous month's balance left (or, without one, the balance brought forward typed into this month),
-- the provision of the month, the balance after it and the balance left after what was paid in the month.
--   The month is provisioned when the worker served 15 days or more of it: one twelfth of the
--   remuneration plus a third for the vacation, one twelfth for the 13th salary. The remuneration is the
--   monthly salary (hourly salary x 220), plus the hazard premium when ppe is 1 and the averages of
--   variable pay of the last 12 months when pvs is 1. The charges are INSS at pfp + pte + the
--   establishment's RAT (emppat) + the worker's funsat, and FGTS at 8 % (2 % for apprentices, none under
--   an own pension regime), each rounded to the cent.
--   Paid in the month: the vacation items of a vacation or termination, and the 13th salary paid as an
--   advance, as instalments or in a termination (advances deducted again are not paid twice). The 13th
--   balance starts again each January; in the month the worker leaves, everything is paid out.
--   Months before jan are not provisioned; the month is marked done in dme (provok 1).
CREATE OR ALTER PROCEDURE sp_gerarprovisao (emp INTEGER, cod INTEGER, mac DATE, pfp NUMERIC(18,4),
                                            pte NUMERIC(18,4), pvs INTEGER, ppe INTEGER, ant DATE, jan DATE)
AS
DECLARE fim DATE;
DECLARE adm DATE;
DECLARE afa DATE;
DECLARE sal NUMERIC(18,4);
DECLARE pag INTEGER;
DECLARE cat INTEGER;
DECLARE sat NUMERIC(18,4);
DECLARE per NUMERIC(18,4);
DECLARE pcc INTEGER;
DECLARE cta VARCHAR(30);
DECLARE rpp INTEGER;
DECLARE pat NUMERIC(18,4);
DECLARE base NUMERIC(18,4);
DECLARE mferias NUMERIC(18,4);
DECLARE mdecimo NUMERIC(18,4);
DECLARE maviso NUMERIC(18,4);
DECLARE pins NUMERIC(18,4);
DECLARE pfgt NUMERIC(18,4);
DECLARE dias INTEGER;
DECLARE conta SMALLINT;
DECLARE sfeant NUMERIC(18,4) = 0;
DECLARE ifeant NUMERIC(18,4) = 0;
DECLARE ffeant NUMERIC(18,4) = 0;
DECLARE sdeant NUMERIC(18,4) = 0;
DECLARE ideant NUMERIC(18,4) = 0;
DECLARE fdeant NUMERIC(18,4) = 0;
DECLARE sfeprv NUMERIC(18,4) = 0;
DECLARE ifeprv NUMERIC(18,4) = 0;
DECLARE ffeprv NUMERIC(18,4) = 0;
DECLARE sdeprv NUMERIC(18,4) = 0;
DECLARE ideprv NUMERIC(18,4) = 0;
DECLARE fdeprv NUMERIC(18,4) = 0;
DECLARE pagofe NUMERIC(18,4);
DECLARE pagode NUMERIC(18,4);
DECLARE anteriores INTEGER;
DECLARE avos INTEGER;
DECLARE ipa DATE;
BEGIN
  mac = DATEADD(1 - EXTRACT(DAY FROM mac) DAY TO mac);
  fim = DATEADD(-1 DAY TO DATEADD(1 MONTH TO mac));
  UPDATE dme SET provok = 1 WHERE dmeemp = :emp AND dmecod = :cod AND dmemac = :mac;
  SELECT funadm, resafa, funsal, funpag, funcat, funsat, funper, funpcc, functa, funrpp FROM fun
  WHERE funemp = :emp AND funcod = :cod
  INTO :adm, :afa, :sal, :pag, :cat, :sat, :per, :pcc, :cta, :rpp;
  IF (NOT EXISTS (SELECT 1 FROM fun WHERE funemp = :emp AND funcod = :cod) OR (jan IS NOT NULL AND mac < jan) OR
      (adm IS NOT NULL AND adm > fim) OR (afa IS NOT NULL AND afa < mac)) THEN
  BEGIN
    DELETE FROM spr WHERE spremp = :emp AND sprcod = :cod AND sprmac = :mac;
    EXIT;
  END
  pcc = COALESCE(pcc, 0);
  IF (ant IS NULL) THEN ant = DATEADD(-1 MONTH TO mac);

  dias = IIF(afa IS NOT NULL AND afa < fim, afa, fim) - IIF(adm IS NOT NULL AND adm > mac, adm, mac) + 1;
  conta = IIF(dias >= 15, 1, 0);
  base = COALESCE(sal, 0) * IIF(pag = 1, 220, 1);
  IF (ppe = 1 AND COALESCE(per, 0) > 0) THEN base = base + ROUND(base * per / 100, 2);
  IF (pvs = 1) THEN
  BEGIN
    SELECT valormediaferias, valormediadecimo, valormediaaviso
    FROM calcularmedias (:emp, :cod, :mac, 0, 1, 1, 0, NULL, NULL, :adm, 12, 1, 0,
                         IIF(:pag = 1, :sal, ROUND(CAST(:sal AS NUMERIC(18,8)) / 220, 4)), :base, 0, 0)
    INTO :mferias, :mdecimo, :maviso;
  END
  SELECT COALESCE(emppat, 0) FROM emp WHERE empcod = :emp INTO :pat;
  pins = COALESCE(pfp, 0) + COALESCE(pte, 0) + COALESCE(pat, 0) + COALESCE(sat, 0);
  pfgt = IIF(COALESCE(rpp, 0) <> 0, 0, IIF(cat = 7, 2, 8));

  IF (conta = 1) THEN
  BEGIN
    sfeprv = ROUND((base + COALESCE(mferias, 0)) * 4 / 36, 2);
    sdeprv = ROUND((base + COALESCE(mdecimo, 0)) / 12, 2);
    ifeprv = ROUND(sfeprv * pins / 100, 2);
    ffeprv = ROUND(sfeprv * pfgt / 100, 2);
    ideprv = ROUND(sdeprv * pins / 100, 2);
    fdeprv = ROUND(sdeprv * pfgt / 100, 2);
  END

  SELECT COUNT(*), COALESCE(SUM(sfesal), 0), COALESCE(SUM(ifesal), 0), COALESCE(SUM(ffesal), 0),
         COALESCE(SUM(sdesal), 0), COALESCE(SUM(idesal), 0), COALESCE(SUM(fdesal), 0)
  FROM spr WHERE spremp = :emp AND sprcod = :cod AND sprmac = :ant AND sprsit = 1
  INTO :anteriores, :sfeant, :ifeant, :ffeant, :sdeant, :ideant, :fdeant;
  IF (anteriores = 0) THEN
    SELECT sfeant, ifeant, ffeant, sdeant, ideant, fdeant FROM spr
    WHERE spremp = :emp AND sprcod = :cod AND sprmac = :mac AND sprpcc = :pcc
    INTO :sfeant, :ifeant, :ffeant, :sdeant, :ideant, :fdeant;
  ELSE IF (EXTRACT(MONTH FROM mac) = 1) THEN
  BEGIN
    sdeant = 0;
    ideant = 0;
    fdeant = 0;
  END

  SELECT COALESCE(SUM(calval), 0) FROM cal
  WHERE calemp = :emp AND calcod = :cod AND calmac = :mac
    AND ((calesp = 3 AND calpro IN (9, 13, 37, 38, 75, 76, 77, 78)) OR
         (calesp IN (4, 7) AND calpro IN (4003, 4004, 4005, 4012)))
  INTO :pagofe;
  SELECT COALESCE(SUM(IIF(calpro IN (5009, 5019), -calval, calval)), 0) FROM cal
  WHERE calemp = :emp AND calcod = :cod AND calmac = :mac
    AND ((calesp IN (1, 3) AND calpro = 20) OR (calesp IN (5, 6) AND calpro = 9003) OR
         (calesp IN (4, 7) AND calpro IN (4001, 4006, 4009, 4010, 4011)) OR
         (calesp IN (4, 6, 7) AND calpro IN (5009, 5019)))
  INTO :pagode;
  pagode = MAXVALUE(pagode, 0);

  SELECT COUNT(*) FROM spr WHERE spremp = :emp AND sprcod = :cod AND sprsit = 1 AND sdeprv > 0
                             AND sprmac >= DATEADD(1 - EXTRACT(MONTH FROM :mac) MONTH TO :mac) AND sprmac < :mac
  INTO :avos;
  avos = MINVALUE(avos + conta, 12);

  UPDATE OR INSERT INTO spr (spremp, sprcod, sprmac, sprpcc, sprcta, sprsit,
                             sfeant, ifeant, ffeant, sfeprv, ifeprv, ffeprv, sfeatu, ifeatu, ffeatu,
                             sfesal, ifesal, ffesal,
                             sdeant, ideant, fdeant, sdeprv, ideprv, fdeprv, sdeatu, ideatu, fdeatu,
                             sdesal, idesal, fdesal, decref, decbas, sdedte, sdedti, sdedtf)
  VALUES (:emp, :cod, :mac, :pcc, :cta, 1,
          :sfeant, :ifeant, :ffeant, :sfeprv, :ifeprv, :ffeprv,
          :sfeant + :sfeprv, :ifeant + :ifeprv, :ffeant + :ffeprv,
          IIF(:afa IS NOT NULL AND :afa <= :fim, 0, MAXVALUE(:sfeant + :sfeprv - :pagofe, 0)),
          IIF(:afa IS NOT NULL AND :afa <= :fim, 0, MAXVALUE(:ifeant + :ifeprv - ROUND(:pagofe * :pins / 100, 2), 0)),
          IIF(:afa IS NOT NULL AND :afa <= :fim, 0, MAXVALUE(:ffeant + :ffeprv - ROUND(:pagofe * :pfgt / 100, 2), 0)),
          :sdeant, :ideant, :fdeant, :sdeprv, :ideprv, :fdeprv,
          :sdeant + :sdeprv, :ideant + :ideprv, :fdeant + :fdeprv,
          IIF(:afa IS NOT NULL AND :afa <= :fim, 0, MAXVALUE(:sdeant + :sdeprv - :pagode, 0)),
          IIF(:afa IS NOT NULL AND :afa <= :fim, 0, MAXVALUE(:ideant + :ideprv - ROUND(:pagode * :pins / 100, 2), 0)),
          IIF(:afa IS NOT NULL AND :afa <= :fim, 0, MAXVALUE(:fdeant + :fdeprv - ROUND(:pagode * :pfgt / 100, 2), 0)),
          LPAD(:avos, 2, '0') || '/12', ROUND(:base + COALESCE(:mdecimo, 0), 2), :pagode, ROUND(:pagode * :pins / 100, 2),
          ROUND(:pagode * :pfgt / 100, 2))
  MATCHING (spremp, sprcod, sprmac, sprpcc);
  -- an earlier row of another cost centre for the month stays for consultation only
  UPDATE spr SET sprsit = 0 WHERE spremp = :emp AND sprcod = :cod AND sprmac = :mac AND sprpcc <> :pcc;

  ipa = NULL;
  SELECT MAX(feripa) FROM fer WHERE feremp = :emp AND fercod = :cod AND feripa <= :fim AND fersta <> 9 INTO :ipa;
  UPDATE OR INSERT INTO pfe (pfeemp, pfecod, pfemac, pfepcc, pfeipa, pferef, pfebas, pfesal, pfeins, pfefgt)
  VALUES (:emp, :cod, :mac, :pcc, :ipa,
          LPAD(IIF(:ipa IS NULL, 0, MINVALUE(DATEDIFF(MONTH FROM :ipa TO :fim + 1), 12)), 2, '0') || '/12',
          ROUND(:base + COALESCE(:mferias, 0), 2), :sfeant + :sfeprv, :ifeant + :ifeprv, :ffeant + :ffeprv)
  MATCHING (pfeemp, pfecod, pfemac, pfepcc);
END^

SET TERM ; ^
