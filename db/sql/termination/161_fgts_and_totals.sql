-- The termination's FGTS deposits and fines of the termination guide, and its totals.

SET TERM ^ ;

-- FGTS of the termination. The month's deposit (base 9014, deposit 9006) covers every FGTS incidence
-- of the items. For the causes that release the account (dismissal without just cause, indirect
-- dismissal (2), end or early end of a fixed-term contract, reciprocal fault or force majeure (10), and
-- a resignation or retirement when asked) the termination guide gets its deposits by kind of base
-- (salary 4032/9991, vacation 4038/9996, 13th 4033/9997, indemnified 13th 4034/9998, notice 4035/9992,
-- previous month 4031/9990 when asked), and a dismissal by the employer's fault (causes 1, 2 and 8)
-- the fines on them and on the account balance (4041 to 4045, bases 9993): 40 %, 20 % in a dismissal
-- by agreement and for reciprocal fault or force majeure (Lei 8.036 art. 18 §2). 5026 carries the
-- guide's total. Items typed for the termination win. A complementary termination (condition 95, con
-- and cmp as in calc/150_item_steps.sql) takes its bases from its own items in rco at the competence, by
-- the same switches of their pay items, and the leave bases that concluirafastamento recorded for it
-- there; it has no monthly deposit of its own (9014, 9006).
CREATE OR ALTER PROCEDURE resc_fgts (emp INTEGER, cod INTEGER, mac DATE, esp INTEGER, grava INTEGER,
                                     cau INTEGER, mesanterior INTEGER, recolherpedido INTEGER,
                                     saldo NUMERIC(18,4), acordo INTEGER, per INTEGER = NULL, ipa DATE = NULL,
                                     con SMALLINT = NULL, cmp DATE = NULL)
AS
DECLARE dmes DATE;
DECLARE pcc INTEGER;
DECLARE cat INTEGER;
DECLARE rpp SMALLINT;
DECLARE taxa NUMERIC(18,4);
DECLARE multa NUMERIC(18,4);
DECLARE salario NUMERIC(18,4) = 0;
DECLARE ferias NUMERIC(18,4) = 0;
DECLARE decimo NUMERIC(18,4) = 0;
DECLARE indenizado NUMERIC(18,4) = 0;
DECLARE aviso NUMERIC(18,4) = 0;
DECLARE anterior NUMERIC(18,4) = 0;
DECLARE feriasanterior NUMERIC(18,4) = 0;
DECLARE decimoanterior NUMERIC(18,4) = 0;
DECLARE b NUMERIC(18,4);
DECLARE i INTEGER;
DECLARE deposito INTEGER;
DECLARE itembase INTEGER;
DECLARE achou SMALLINT;
DECLARE v NUMERIC(18,4);
DECLARE total NUMERIC(18,4) = 0;
DECLARE empreg INTEGER;
DECLARE digitados SMALLINT = 0;
BEGIN
  SELECT funpcc, funcat, funrpp FROM fun WHERE funemp = :emp AND funcod = :cod INTO :pcc, :cat, :rpp;
  SELECT empreg FROM emp WHERE empcod = :emp INTO :empreg;
  taxa = IIF(rpp <> 0, 0, IIF(cat = 7, 2, 8));
  multa = IIF(acordo = 1 OR cau = 10, 20, 40);

  dmes = IIF(con = 95, COALESCE(cmp, mac), mac);
  -- The bases by the pay items' switches, for the termination from its items in cal, for a complement
  -- from its own items in rco at the competence (the rows' calfgt is the item's plain FGTS switch, which
  -- tells no 13th or notice incidence apart).
  SELECT COALESCE(SUM(IIF(p.profgt = 1 AND p.proife = 0 AND p.proifi = 0, v, 0)), 0),
         COALESCE(SUM(IIF(p.profgt = 1 AND (p.proife = 1 OR p.proifi = 1), v, 0)), 0),
         COALESCE(SUM(IIF(p.profdr = 1, v, 0)), 0),
         COALESCE(SUM(IIF(p.profdi = 1, v, 0)), 0),
         COALESCE(SUM(IIF(p.profap = 1, v, 0)), 0)
  FROM (SELECT c.calpro AS pro, c.calval * IIF(c.calpro > 5000, -1, 1) AS v FROM cal c
        WHERE :con IS DISTINCT FROM 95 AND c.calemp = :emp AND c.calcod = :cod AND c.calmac = :mac
          AND c.calesp = :grava AND c.calpro < 9000
        UNION ALL
        SELECT r.calpro, r.calval * IIF(r.calpro > 5000, -1, 1) FROM rco r
        WHERE :con = 95 AND r.calemp = :emp AND r.calcod = :cod AND r.calmac = :dmes AND r.calesp = :grava
          AND r.calpro < 9000) x
  -- Each item's pay item by its key (one without a pay item adds nothing), as calc_base looks them up.
  LEFT JOIN pro p ON p.empreg = :empreg
   AND p.procod = IIF(x.pro BETWEEN 1001 AND 1999 AND NOT EXISTS (SELECT 1 FROM pro r WHERE r.empreg = :empreg
                                                                   AND r.procod = x.pro),
                      x.pro - 1000, x.pro)
  INTO :salario, :ferias, :decimo, :indenizado, :aviso;
  IF (con = 95) THEN
    SELECT :salario + COALESCE(SUM(bfgtsafa), 0), :decimo + COALESCE(SUM(bfgts13afa), 0) FROM basefgts
    WHERE funemp = :emp AND funcod = :cod AND funmac = :dmes AND funesp = :esp
    INTO :salario, :decimo;
  IF (salario < 0) THEN salario = 0;
  IF (ferias < 0) THEN ferias = 0;
  IF (decimo < 0) THEN decimo = 0;
  IF (indenizado < 0) THEN indenizado = 0;
  IF (aviso < 0) THEN aviso = 0;

  b = salario + ferias + decimo + indenizado + aviso;
  IF (b > 0 AND con IS DISTINCT FROM 95) THEN
  BEGIN
    EXECUTE PROCEDURE calc_gravaritem (:emp, :cod, :mac, :grava, 9014, :pcc, 0, '', :b, 0, 0, 0, 2, '');
    v = ROUND(b * taxa / 100, 2);
    IF (v > 0) THEN
      EXECUTE PROCEDURE calc_gravaritem (:emp, :cod, :mac, :grava, 9006, :pcc, :taxa, '%', :v, 0, 0, :taxa, 2, '');
  END

  IF (NOT (cau IN (1, 2, 6, 7, 8, 10) OR (cau IN (3, 4) AND recolherpedido = 1))) THEN EXIT;

  -- A second 13th-salary instalment calculated in this month joins the guide's 13th base (its own
  -- deposit of the month stays with that calculation).
  SELECT :decimo + COALESCE(SUM(bfgts13), 0) FROM basefgts
  WHERE funemp = :emp AND funcod = :cod AND funmac = :dmes AND funesp = 6 INTO :decimo;

  -- The guide's deposits and fines are seldom typed: one look at the month's entries spares asking
  -- calc_verbadigitada for each of the thirteen items (it answers "not typed" when the item has no entry).
  IF (EXISTS (SELECT 1 FROM dig WHERE digemp = :emp AND digcod = :cod AND digmac = :mac
                AND digpro BETWEEN 4031 AND 4045)) THEN
    digitados = 1;

  IF (mesanterior = 1) THEN
    SELECT COALESCE(SUM(calval), 0) FROM cal WHERE calemp = :emp AND calcod = :cod
      AND calmac = DATEADD(-1 MONTH TO :mac) AND calesp = 1 AND calpro = 9014 INTO :anterior;

  i = 0;
  WHILE (i < 8) DO
  BEGIN
    i = i + 1;
    deposito = DECODE(i, 1, 4031, 2, 4036, 3, 4037, 4, 4032, 5, 4038, 6, 4033, 7, 4034, 4035);
    itembase = DECODE(i, 1, 9990, 2, 9994, 3, 9995, 4, 9991, 5, 9996, 6, 9997, 7, 9998, 9992);
    b = DECODE(i, 1, anterior, 2, feriasanterior, 3, decimoanterior, 4, salario, 5, ferias, 6, decimo, 7, indenizado,
               aviso);
    achou = 0;
    IF (digitados = 1) THEN
      SELECT achou FROM calc_verbadigitada (:emp, :cod, :mac, :esp, :grava, :deposito, NULL, NULL, :con, :cmp)
      INTO :achou;
    IF (achou = 1) THEN
      SELECT total FROM calc_totalitem (:emp, :cod, :mac, :grava, :deposito, NULL, NULL, :con, :cmp) INTO :v;
    ELSE
    BEGIN
      v = 0;
      IF (b > 0) THEN
      BEGIN
        EXECUTE PROCEDURE calc_gravaritem (:emp, :cod, :mac, :grava, :itembase, :pcc, :taxa, '%', :b, 0, 0, 0, 2, '',
                                           NULL, NULL, :con, :cmp);
        v = ROUND(b * taxa / 100, 2);
        IF (v > 0) THEN
          EXECUTE PROCEDURE calc_gravaritem (:emp, :cod, :mac, :grava, :deposito, :pcc, :taxa, '%', :v, 0, 0, :taxa,
                                             0, '', NULL, NULL, :con, :cmp);
      END
    END
    IF (i = 1) THEN anterior = v;
    ELSE IF (i = 2) THEN feriasanterior = v;
    ELSE IF (i = 3) THEN decimoanterior = v;
    ELSE IF (i = 4) THEN salario = v;
    ELSE IF (i = 5) THEN ferias = v;
    ELSE IF (i = 6) THEN decimo = v;
    ELSE IF (i = 7) THEN indenizado = v;
    ELSE aviso = v;
    total = total + v;
  END

  IF (cau IN (1, 2, 8, 10) AND cat <> 7) THEN
  BEGIN
    i = 0;
    WHILE (i < 5) DO
    BEGIN
      i = i + 1;
      deposito = 4040 + i;
      b = DECODE(i, 1, salario + ferias, 2, ROUND(saldo + anterior + feriasanterior + decimoanterior, 2), 3, decimo,
                 4, indenizado, aviso);
      achou = 0;
      IF (digitados = 1) THEN
        SELECT achou FROM calc_verbadigitada (:emp, :cod, :mac, :esp, :grava, :deposito, NULL, NULL, :con, :cmp)
        INTO :achou;
      IF (achou = 1) THEN
      BEGIN
        SELECT total FROM calc_totalitem (:emp, :cod, :mac, :grava, :deposito, NULL, NULL, :con, :cmp) INTO :v;
        total = total + v;
      END
      ELSE IF (b > 0) THEN
      BEGIN
        EXECUTE PROCEDURE calc_gravaritem (:emp, :cod, :mac, :grava, 9993, :pcc, :multa, '%', :b, 0, 0, 0, 2, '', NULL,
                                           NULL, :con, :cmp);
        v = ROUND(b * multa / 100, 2);
        IF (v > 0) THEN
        BEGIN
          total = total + v;
          EXECUTE PROCEDURE calc_gravaritem (:emp, :cod, :mac, :grava, :deposito, :pcc, :multa, '%', :v, 0, 0, :multa,
                                             0, '', NULL, NULL, :con, :cmp);
        END
      END
    END
  END
  total = ROUND(total, 2);
  IF (total > 0) THEN
    EXECUTE PROCEDURE calc_gravaritem (:emp, :cod, :mac, :grava, 5026, :pcc, 0, '', :total, 0, 0, 0, 0, '', NULL,
                                       NULL, :con, :cmp);
END^

-- Totals of the termination: earnings (9003), deductions (9004, with the fortnightly advance of the
-- month) and net pay (9005). The FGTS deposits and fines of the guide (4031 to 4045) and its total
-- (5026) are paid into the worker's account, not to the worker, so they count in neither; nor do the
-- 13th salary of the sickness months (4011), which social security pays, and the payment of the
-- termination (5014), which records the net pay itself.
CREATE OR ALTER PROCEDURE resc_totais (emp INTEGER, cod INTEGER, mac DATE, esp INTEGER)
AS
DECLARE pcc INTEGER;
DECLARE tfu SMALLINT;
DECLARE rpp SMALLINT;
DECLARE adiantamento NUMERIC(18,4) = 0;
DECLARE proventos NUMERIC(18,4);
DECLARE descontos NUMERIC(18,4);
DECLARE base INTEGER;
DECLARE valor NUMERIC(18,4);
DECLARE i INTEGER = 1;
DECLARE b9011 NUMERIC(18,4);
DECLARE b9012 NUMERIC(18,4);
DECLARE b9013 NUMERIC(18,4);
DECLARE b9020 NUMERIC(18,4);
DECLARE b9030 NUMERIC(18,4);
BEGIN
  SELECT funpcc, funtfu, funrpp FROM fun WHERE funemp = :emp AND funcod = :cod INTO :pcc, :tfu, :rpp;
  SELECT total FROM calc_totalitem (:emp, :cod, :mac, 2, 9005) INTO :adiantamento;
  IF (adiantamento > 0 AND NOT EXISTS (SELECT 1 FROM cal WHERE calemp = :emp AND calcod = :cod AND calmac = :mac
                                         AND calesp = :esp AND calpro = 9002)) THEN
    EXECUTE PROCEDURE calc_gravaritem (:emp, :cod, :mac, :esp, 9002, :pcc, 0, '', :adiantamento, 0, 0, 0, 0, '');
  SELECT COALESCE(SUM(IIF(c.calpro <= 5000, c.calval, 0)), 0),
         COALESCE(SUM(IIF(c.calpro > 5000, c.calval, 0)), 0)
  FROM cal c
  JOIN emp e ON e.empcod = c.calemp
  LEFT JOIN pro p ON p.empreg = e.empreg AND p.procod = c.calpro
  WHERE c.calemp = :emp AND c.calcod = :cod AND c.calmac = :mac AND c.calesp = :esp
    AND (c.calpro < 9000 OR c.calpro = 9002) AND c.calpro NOT BETWEEN 4031 AND 4045
    AND c.calpro NOT IN (4011, 5014, 5026)
    AND COALESCE(CASE WHEN :tfu = 8 THEN p.procsp WHEN :tfu = 3 THEN p.profav ELSE p.proesp END, 0) = 0
  INTO :proventos, :descontos;
  EXECUTE PROCEDURE calc_gravaritem (:emp, :cod, :mac, :esp, 9003, 0, 0, '', :proventos, 0, 0, 0, 2,
                                     'TOTAL DE PROVENTOS');
  EXECUTE PROCEDURE calc_gravaritem (:emp, :cod, :mac, :esp, 9004, 0, 0, '', :descontos, 0, 0, 0, 2,
                                     'TOTAL DE DESCONTOS');
  EXECUTE PROCEDURE calc_gravaritem (:emp, :cod, :mac, :esp, 9005, 0, 0, '', :proventos - :descontos, 0, 0, 0, 2,
                                     'LIQUIDO A RECEBER');
  -- The five bases in one pass over the items: the base rows written after it are no items of any base.
  SELECT valor1, valor2, valor3, valor4, valor5 FROM calc_bases (:emp, :cod, :mac, :esp, 9011, 9012, 9013, 9020, 9030)
  INTO :b9011, :b9012, :b9013, :b9020, :b9030;
  WHILE (i <= 5) DO
  BEGIN
    base = DECODE(i, 1, 9011, 2, 9012, 3, 9013, 4, 9020, 9030);
    valor = DECODE(i, 1, b9011, 2, b9012, 3, b9013, 4, b9020, b9030);
    IF (valor > 0 AND NOT EXISTS (SELECT 1 FROM cal WHERE calemp = :emp AND calcod = :cod AND calmac = :mac
                                    AND calesp = :esp AND calpro = :base)) THEN
      EXECUTE PROCEDURE calc_gravaritem (:emp, :cod, :mac, :esp, :base, :pcc, 0, '', :valor, 0, 0, 0, 2, '');
    i = i + 1;
  END
  UPDATE OR INSERT INTO basefgts (funemp, funcod, funmac, funesp, funpcc, funtfu, funrpp, binss, binss13, bfgts,
                                  vinss, vinss13, sfamilia)
  VALUES (:emp, :cod, :mac, :esp, :pcc, :tfu, :rpp,
          :b9011, :b9012 + :b9013,
          (SELECT total FROM calc_totalitem (:emp, :cod, :mac, :esp, 9014)),
          (SELECT total FROM calc_totalitem (:emp, :cod, :mac, :esp, 5001)),
          (SELECT total FROM calc_totalitem (:emp, :cod, :mac, :esp, 5004)),
          (SELECT total FROM calc_totalitem (:emp, :cod, :mac, :esp, 99)))
  MATCHING (funemp, funcod, funmac, funesp);
END^

SET TERM ; ^
