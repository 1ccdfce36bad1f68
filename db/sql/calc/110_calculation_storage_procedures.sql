-- Storage of calculated items, their totals and contribution bases, and the deletions of a calculation.

CREATE EXCEPTION ex_calculo_incompleto 'Item de cálculo sem estabelecimento, funcionário, mês, verba ou espécie';

SET TERM ^ ;

-- Sign of an item in a calculation: earnings count up, deductions down, totals and bases not at all.
-- An item marked illustrative for the worker's kind only informs and never moves the net pay. The totals'
-- readings (sp_totalizarcalculo, sp_totalizarcomasbases) write this rule out, a call per item costing more
-- than the item's sums: a change here goes there too.
CREATE OR ALTER FUNCTION fn_sinaldoitem (pro INTEGER, tfu INTEGER, esp SMALLINT, csp SMALLINT, fav SMALLINT)
RETURNS INTEGER
AS
BEGIN
  IF (pro > 9002 OR pro < 1) THEN RETURN 0;
  IF ((tfu = 8 AND csp = 1) OR (tfu = 3 AND fav = 1) OR (tfu NOT IN (3, 8) AND esp = 1)) THEN RETURN 0;
  IF (pro <= 5000) THEN RETURN 1;
  RETURN -1;
END^

-- Writes the three total rows (9003 earnings, 9004 deductions, 9005 net) of one calculation with the sums
-- given: the rows there are updated, missing ones inserted. origem 0 keeps them in cal, 1 in rco; in cal
-- the rows there are updated as one pass over the three finds them (a look for each cost more), and each
-- found (achadas: 1 for 9003, 2 for 9004, 4 for 9005) is not inserted. A vacation period (calc_ferias)
-- deletes its rows and leaves their first write to this one, with the worker's values they carry in the
-- transaction's context (TL_COD, the worker, until they are written): the three are inserted without the
-- look, with those values; other rows inserted here carry none.
CREATE OR ALTER PROCEDURE sp_gravarlinhasdetotal (emp INTEGER, cod INTEGER, mac DATE, esp INTEGER, per INTEGER,
                                                  ipa DATE, origem INTEGER, empreg INTEGER,
                                                  proventos NUMERIC(18,4), descontos NUMERIC(18,4))
AS
DECLARE item INTEGER;
DECLARE valor NUMERIC(18,4);
DECLARE nome VARCHAR(50);
DECLARE achadas SMALLINT = 0;
DECLARE ccc VARCHAR(30) = '';
DECLARE ncc VARCHAR(60);
DECLARE con SMALLINT = 0;
DECLARE tfu SMALLINT = 0;
DECLARE tom SMALLINT = 0;
DECLARE r INTEGER;
BEGIN
  IF (origem = 0 AND esp = 3 AND RDB$GET_CONTEXT('USER_TRANSACTION', 'TL_COD') = cod) THEN
  BEGIN
    ccc = RDB$GET_CONTEXT('USER_TRANSACTION', 'TL_CCC');
    ncc = RDB$GET_CONTEXT('USER_TRANSACTION', 'TL_NCC');
    con = RDB$GET_CONTEXT('USER_TRANSACTION', 'TL_CON');
    tfu = RDB$GET_CONTEXT('USER_TRANSACTION', 'TL_TFU');
    tom = RDB$GET_CONTEXT('USER_TRANSACTION', 'TL_TOM');
    r = RDB$SET_CONTEXT('USER_TRANSACTION', 'TL_COD', NULL);
  END
  ELSE IF (origem = 0) THEN
    FOR SELECT calpro FROM cal
        WHERE calemp = :emp AND calcod = :cod AND calmac = :mac AND calesp = :esp AND calpro BETWEEN 9003 AND 9005
          AND ferper = :per AND COALESCE(feripa, calmac) = :ipa
        INTO :item AS CURSOR linha
    DO
    BEGIN
      UPDATE cal SET calval = DECODE(:item, 9003, :proventos, 9004, :descontos, :proventos - :descontos)
      WHERE CURRENT OF linha;
      achadas = BIN_OR(achadas, DECODE(item, 9003, 1, 9004, 2, 4));
    END
  item = 9003;
  WHILE (item <= 9005) DO
  BEGIN
    valor = DECODE(item, 9003, proventos, 9004, descontos, proventos - descontos);
    nome = DECODE(item, 9003, 'TOTAL DE PROVENTOS', 9004, 'TOTAL DE DESCONTOS', 'LIQUIDO A RECEBER');
    IF (origem = 1) THEN
    BEGIN
      UPDATE rco SET calval = :valor
      WHERE calemp = :emp AND calcod = :cod AND calmac = :mac AND calesp = :esp AND calpro = :item
        AND ferper = :per AND COALESCE(feripa, calmac) = :ipa;
      IF (ROW_COUNT = 0) THEN
        INSERT INTO rco (empreg, calemp, calcod, calmac, calesp, calpro, calpcc, calnom, calref, calsre, calval,
                         caltip, ferper, feripa, proemp, espclc)
        VALUES (:empreg, :emp, :cod, :mac, :esp, :item, 0, :nome, '', '', :valor, 2, :per, :ipa, :empreg, :esp);
    END
    ELSE IF (BIN_AND(achadas, DECODE(item, 9003, 1, 9004, 2, 4)) = 0) THEN
      INSERT INTO cal (empreg, calemp, calcod, calmac, calesp, calpro, calpcc, calnom, calref, calsre, calval,
                       caltip, ferper, feripa, proemp, espclc, calccc, calncc, funcon, funtfu, tomtip)
      VALUES (:empreg, :emp, :cod, :mac, :esp, :item, 0, :nome, '', '', :valor, 2, :per, :ipa, :empreg, :esp, :ccc,
              :ncc, :con, :tfu, :tom);
    item = item + 1;
  END
END^

-- Recomputes the three total rows (9003 earnings, 9004 deductions, 9005 net) of one calculation: a
-- worker, month and kind, and for a vacation its enjoyment period. origem 0 keeps them in cal, 1 in rco.
CREATE OR ALTER PROCEDURE sp_totalizarcalculo (emp INTEGER, cod INTEGER, mac DATE, esp INTEGER,
                                               per INTEGER, ipa DATE, origem INTEGER)
AS
DECLARE proventos NUMERIC(18,4);
DECLARE descontos NUMERIC(18,4);
DECLARE tfu INTEGER;
DECLARE empreg INTEGER;
BEGIN
  per = COALESCE(per, 0);
  ipa = COALESCE(ipa, mac);
  SELECT empreg FROM emp WHERE empcod = :emp INTO :empreg;
  tfu = NULL;
  SELECT funtfu FROM fun WHERE funemp = :emp AND funcod = :cod INTO :tfu;
  tfu = COALESCE(tfu, 0);
  -- Each item's sign by fn_sinaldoitem's rule, written out: the call per item cost more than the sums.
  IF (origem = 1) THEN
    SELECT COALESCE(SUM(IIF(s.sinal > 0, s.calval, 0)), 0), COALESCE(SUM(IIF(s.sinal < 0, s.calval, 0)), 0)
    FROM (SELECT c.calval, IIF(c.calpro > 9002 OR c.calpro < 1, 0,
                                IIF(COALESCE(DECODE(:tfu, 8, p.procsp, 3, p.profav, p.proesp), 0) = 1, 0,
                                    IIF(c.calpro <= 5000, 1, -1))) AS sinal
          FROM rco c LEFT JOIN pro p ON p.empreg = :empreg AND p.procod = c.calpro
          WHERE c.calemp = :emp AND c.calcod = :cod AND c.calmac = :mac AND c.calesp = :esp
            AND c.ferper = :per AND COALESCE(c.feripa, c.calmac) = :ipa
            -- A complementary termination's guide (deposits, fines, 5026) goes to the worker's FGTS
            -- account and its payment (5014) records the net pay: none counts, as in the termination.
            AND c.calpro NOT BETWEEN 4031 AND 4045 AND c.calpro NOT IN (4011, 5014, 5026)) s
    INTO :proventos, :descontos;
  ELSE
    SELECT COALESCE(SUM(IIF(s.sinal > 0, s.calval, 0)), 0), COALESCE(SUM(IIF(s.sinal < 0, s.calval, 0)), 0)
    FROM (SELECT c.calval, IIF(c.calpro > 9002 OR c.calpro < 1, 0,
                                IIF(COALESCE(DECODE(:tfu, 8, p.procsp, 3, p.profav, p.proesp), 0) = 1, 0,
                                    IIF(c.calpro <= 5000, 1, -1))) AS sinal
          FROM cal c LEFT JOIN pro p ON p.empreg = :empreg AND p.procod = c.calpro
          WHERE c.calemp = :emp AND c.calcod = :cod AND c.calmac = :mac AND c.calesp = :esp
            AND c.ferper = :per AND COALESCE(c.feripa, c.calmac) = :ipa) s
    INTO :proventos, :descontos;

  EXECUTE PROCEDURE sp_gravarlinhasdetotal (:emp, :cod, :mac, :esp, :per, :ipa, :origem, :empreg, :proventos,
                                             :descontos);
END^

-- sp_totalizarcalculo followed by sp_atualizarbases for a calculation kept in cal (origem 0), with one
-- reading of the kind's items and their pay items for both: the period's totals count the items of the
-- period, the bases every item of the kind. Neither counts the total rows, so reckoning both before
-- the totals are written is what the two calls came to. The totals' sign takes the worker's kind from
-- the registry, the bases' the kind handed in, as the two procedures do. With comtotais 0, the bases
-- alone (sp_atualizarbases).
CREATE OR ALTER PROCEDURE sp_totalizarcomasbases (emp INTEGER, cod INTEGER, mac DATE, esp INTEGER, per INTEGER,
                                                  ipa DATE, pcc INTEGER, cta VARCHAR(30), tfu INTEGER,
                                                  cat INTEGER, con INTEGER, tom INTEGER, comtotais SMALLINT = 1)
AS
DECLARE empreg INTEGER;
DECLARE tfutotais INTEGER;
DECLARE rpp INTEGER = 0;
DECLARE nom VARCHAR(50);
DECLARE proventos NUMERIC(18,4);
DECLARE descontos NUMERIC(18,4);
DECLARE binss NUMERIC(18,4);
DECLARE binss13 NUMERIC(18,4);
DECLARE bfgts NUMERIC(18,4);
DECLARE bfgts13 NUMERIC(18,4);
DECLARE vinss NUMERIC(18,4);
DECLARE vinss13 NUMERIC(18,4);
DECLARE sfamilia NUMERIC(18,4);
DECLARE tipobases INTEGER;
DECLARE binssout NUMERIC(18,4);
DECLARE taxa NUMERIC(18,4);
BEGIN
  per = COALESCE(per, 0);
  ipa = COALESCE(ipa, mac);
  SELECT empreg FROM emp WHERE empcod = :emp INTO :empreg;
  tfutotais = NULL;
  SELECT funtfu, funrpp, funnom, COALESCE(:tfu, funtfu), COALESCE(:cat, funcat), COALESCE(:pcc, funpcc),
         COALESCE(:cta, functa), COALESCE(:con, funcon), COALESCE(:tom, tomtip)
  FROM fun WHERE funemp = :emp AND funcod = :cod
  INTO :tfutotais, :rpp, :nom, :tfu, :cat, :pcc, :cta, :con, :tom;
  tfutotais = COALESCE(tfutotais, 0);
  -- One aggregate over the items, each sum tested on the item's row itself (a column of a derived table is
  -- worked again at each use, and a loop pays a statement for each sum). Each item's sign is
  -- fn_sinaldoitem's rule written out, as a call per item cost more than the item's sums: in the totals
  -- by the worker's kind in the registry, in the bases by the kind handed in (tipobases). A missing pay item
  -- (p null) has every switch off. The total lines and the bases (above 9002) have no sign and enter no
  -- sum: the index leaves them out, with their pay items' reads.
  tipobases = COALESCE(tfu, 0);
  SELECT COALESCE(SUM(IIF(c.calpro <= 5000 AND :comtotais = 1 AND c.ferper = :per
                            AND COALESCE(c.feripa, c.calmac) = :ipa
                            AND DECODE(:tfutotais, 8, p.procsp, 3, p.profav, p.proesp) IS DISTINCT FROM 1,
                          c.calval, 0)), 0),
         COALESCE(SUM(IIF(c.calpro > 5000 AND :comtotais = 1 AND c.ferper = :per
                            AND COALESCE(c.feripa, c.calmac) = :ipa
                            AND DECODE(:tfutotais, 8, p.procsp, 3, p.profav, p.proesp) IS DISTINCT FROM 1,
                          c.calval, 0)), 0),
         COALESCE(SUM(IIF(p.proiap = 1,
                          IIF(DECODE(:tipobases, 8, p.procsp, 3, p.profav, p.proesp) = 1, 0,
                              IIF(c.calpro <= 5000, c.calval, -c.calval)), 0)), 0),
         COALESCE(SUM(IIF(p.proiap = 0 AND (p.proidt = 1 OR p.proidr = 1),
                          IIF(DECODE(:tipobases, 8, p.procsp, 3, p.profav, p.proesp) = 1, 0,
                              IIF(c.calpro <= 5000, c.calval, -c.calval)), 0)), 0),
         COALESCE(SUM(IIF(p.profgt = 1 OR p.profap = 1,
                          IIF(DECODE(:tipobases, 8, p.procsp, 3, p.profav, p.proesp) = 1, 0,
                              IIF(c.calpro <= 5000, c.calval, -c.calval)), 0)), 0),
         COALESCE(SUM(IIF(p.profgt = 0 AND p.profap = 0 AND
                            (p.profpp = 1 OR p.profdt = 1 OR p.profdr = 1 OR p.profdi = 1),
                          IIF(DECODE(:tipobases, 8, p.procsp, 3, p.profav, p.proesp) = 1, 0,
                              IIF(c.calpro <= 5000, c.calval, -c.calval)), 0)), 0),
         COALESCE(SUM(IIF(c.calpro IN (5001, 5042), c.calval, 0)), 0),
         COALESCE(SUM(IIF(c.calpro IN (5004, 5005, 5043), c.calval, 0)), 0),
         COALESCE(SUM(IIF(c.calpro = 99, c.calval, 0)), 0)
  FROM cal c LEFT JOIN pro p ON p.empreg = :empreg AND p.procod = c.calpro
  WHERE c.calemp = :emp AND c.calcod = :cod AND c.calmac = :mac AND c.calesp = :esp
    AND c.calpro >= 1 AND c.calpro <= 9002
  INTO :proventos, :descontos, :binss, :binss13, :bfgts, :bfgts13, :vinss, :vinss13, :sfamilia;

  IF (comtotais = 1) THEN
    EXECUTE PROCEDURE sp_gravarlinhasdetotal (:emp, :cod, :mac, :esp, :per, :ipa, 0, :empreg, :proventos, :descontos);
  -- The month's contribution bases (basefgts): a base never goes below zero; FGTS is 8 % (2 % for
  -- apprentices, category 7; none under an own pension regime), and the FGTS owed on a leave (bfgtsafa,
  -- bfgts13afa) stays in the bases. (Written here, not in a procedure of their own: the call of nineteen
  -- arguments cost more than the statements.)
  taxa = IIF(COALESCE(rpp, 0) <> 0, 0, IIF(cat = 7, 2, 8));
  binss = MAXVALUE(binss, 0);
  binss13 = MAXVALUE(binss13, 0);
  bfgts = MAXVALUE(bfgts, 0);
  bfgts13 = MAXVALUE(bfgts13, 0);
  -- The other contributors' base (directors, self-employed, carriers) apart from the employees', as the
  -- month's totals write it.
  binssout = IIF(COALESCE(tfu, 0) IN (1, 4, 5), binss, 0);
  -- The leave's FGTS is read from the row being updated (none in a new row).
  UPDATE basefgts SET funpcc = COALESCE(:pcc, 0), functa = :cta, funnom = :nom, funtfu = COALESCE(:tfu, 0),
                      funcat = COALESCE(:cat, 0), funcon = COALESCE(:con, 0), funrpp = COALESCE(:rpp, 0),
                      tomtip = COALESCE(:tom, 0), bfgts = :bfgts + COALESCE(bfgtsafa, 0),
                      bfgts13 = :bfgts13 + COALESCE(bfgts13afa, 0),
                      vfgts = ROUND((:bfgts + COALESCE(bfgtsafa, 0)) * :taxa / 100, 2),
                      vfgts13 = ROUND((:bfgts13 + COALESCE(bfgts13afa, 0)) * :taxa / 100, 2),
                      binss = :binss - :binssout, binss13 = :binss13, vinss = :vinss, vinss13 = :vinss13,
                      sfamilia = :sfamilia, binssout = :binssout
  WHERE funemp = :emp AND funcod = :cod AND funmac = :mac AND funesp = :esp;
  IF (ROW_COUNT = 0) THEN
    INSERT INTO basefgts (funemp, funcod, funmac, funesp, funpcc, functa, funnom, funtfu, funcat, funcon, funrpp,
                          tomtip, bfgts, bfgts13, vfgts, vfgts13, binss, binss13, vinss, vinss13, sfamilia, binssout)
    VALUES (:emp, :cod, :mac, :esp, COALESCE(:pcc, 0), :cta, :nom, COALESCE(:tfu, 0), COALESCE(:cat, 0),
            COALESCE(:con, 0), COALESCE(:rpp, 0), COALESCE(:tom, 0), :bfgts, :bfgts13,
            ROUND(:bfgts * :taxa / 100, 2), ROUND(:bfgts13 * :taxa / 100, 2), :binss - :binssout, :binss13, :vinss,
            :vinss13, :sfamilia, :binssout);
END^

-- Recomputes the contribution bases of a worker, month and kind from the items stored in cal (all
-- enjoyment periods together), by the incidences of each pay item: earnings add, deductions subtract,
-- and a base never goes below zero. FGTS is 8 % (2 % for apprentices, category 7; none under an own
-- pension regime). FGTS owed on a leave (bfgtsafa, bfgts13afa) stays in the bases. The worker's values
-- not handed in are taken from the registry. The same reading as the totals, without them.
CREATE OR ALTER PROCEDURE sp_atualizarbases (emp INTEGER, cod INTEGER, mac DATE, esp INTEGER, pcc INTEGER,
                                             cta VARCHAR(30), tfu INTEGER, cat INTEGER, con INTEGER, tom INTEGER)
AS
BEGIN
  EXECUTE PROCEDURE sp_totalizarcomasbases (:emp, :cod, :mac, :esp, NULL, NULL, :pcc, :cta, :tfu, :cat, :con, :tom, 0);
END^

-- The totals and bases that follow every write of an item can wait while a calculation writes the items
-- of one period and reads neither (the vacation, calc_ferias): sp_adiartotais keeps in the transaction's
-- context what the last write would have brought up to date, sp_totaisadiados does it once, with the
-- last write's values, as the writes one by one would have left it. A write of another calculation while
-- one waits brings that one up to date first.
CREATE OR ALTER PROCEDURE sp_totaisadiados
AS
DECLARE origem INTEGER;
DECLARE r INTEGER;
BEGIN
  origem = CAST(RDB$GET_CONTEXT('USER_TRANSACTION', 'TA_ORIGEM') AS INTEGER);
  IF (origem IS NULL) THEN EXIT;
  r = RDB$SET_CONTEXT('USER_TRANSACTION', 'TA_ORIGEM', NULL);
  IF (origem = 0) THEN
    EXECUTE PROCEDURE sp_totalizarcomasbases (
      CAST(RDB$GET_CONTEXT('USER_TRANSACTION', 'TA_EMP') AS INTEGER),
      CAST(RDB$GET_CONTEXT('USER_TRANSACTION', 'TA_COD') AS INTEGER),
      CAST(RDB$GET_CONTEXT('USER_TRANSACTION', 'TA_MAC') AS DATE),
      CAST(RDB$GET_CONTEXT('USER_TRANSACTION', 'TA_ESP') AS INTEGER),
      CAST(RDB$GET_CONTEXT('USER_TRANSACTION', 'TA_PER') AS INTEGER),
      CAST(RDB$GET_CONTEXT('USER_TRANSACTION', 'TA_IPA') AS DATE),
      CAST(RDB$GET_CONTEXT('USER_TRANSACTION', 'TA_PCC') AS INTEGER),
      RDB$GET_CONTEXT('USER_TRANSACTION', 'TA_CTA'),
      CAST(RDB$GET_CONTEXT('USER_TRANSACTION', 'TA_TFU') AS INTEGER),
      CAST(RDB$GET_CONTEXT('USER_TRANSACTION', 'TA_CAT') AS INTEGER),
      CAST(RDB$GET_CONTEXT('USER_TRANSACTION', 'TA_CON') AS INTEGER),
      CAST(RDB$GET_CONTEXT('USER_TRANSACTION', 'TA_TOM') AS INTEGER));
  ELSE
    EXECUTE PROCEDURE sp_totalizarcalculo (
      CAST(RDB$GET_CONTEXT('USER_TRANSACTION', 'TA_EMP') AS INTEGER),
      CAST(RDB$GET_CONTEXT('USER_TRANSACTION', 'TA_COD') AS INTEGER),
      CAST(RDB$GET_CONTEXT('USER_TRANSACTION', 'TA_MAC') AS DATE),
      CAST(RDB$GET_CONTEXT('USER_TRANSACTION', 'TA_ESP') AS INTEGER),
      CAST(RDB$GET_CONTEXT('USER_TRANSACTION', 'TA_PER') AS INTEGER),
      CAST(RDB$GET_CONTEXT('USER_TRANSACTION', 'TA_IPA') AS DATE), :origem);
END^

-- Forgets the calculation whose totals wait, and the worker's values the vacation's total rows wait with:
-- after a failure, which neither the statement's undoing nor a savepoint's takes out of the transaction's
-- context.
CREATE OR ALTER PROCEDURE sp_esquecertotaisadiados
AS
DECLARE r INTEGER;
BEGIN
  r = RDB$SET_CONTEXT('USER_TRANSACTION', 'TOTAIS_ADIADOS', NULL);
  r = RDB$SET_CONTEXT('USER_TRANSACTION', 'TA_ORIGEM', NULL);
  r = RDB$SET_CONTEXT('USER_TRANSACTION', 'TL_COD', NULL);
END^

CREATE OR ALTER PROCEDURE sp_adiartotais (emp INTEGER, cod INTEGER, mac DATE, esp INTEGER, per INTEGER, ipa DATE,
                                          origem INTEGER, pcc INTEGER, cta VARCHAR(30), tfu INTEGER, cat INTEGER,
                                          con INTEGER, tom INTEGER)
AS
DECLARE r INTEGER;
DECLARE esperando VARCHAR(255);
BEGIN
  -- The calculation waiting is told by its key as it was kept, part by part (the worker's code first: it
  -- is the part that changes): the items of a period, written one after the other, keep the
  -- calculation's own. Each part read back compares as the value it was kept from (a number, a date).
  -- Another calculation waiting is brought up to date, and this one's key is kept in its place.
  esperando = RDB$GET_CONTEXT('USER_TRANSACTION', 'TA_ORIGEM');
  IF (esperando IS NULL OR
      RDB$GET_CONTEXT('USER_TRANSACTION', 'TA_COD') IS DISTINCT FROM cod OR
      RDB$GET_CONTEXT('USER_TRANSACTION', 'TA_EMP') IS DISTINCT FROM emp OR
      RDB$GET_CONTEXT('USER_TRANSACTION', 'TA_MAC') IS DISTINCT FROM mac OR
      RDB$GET_CONTEXT('USER_TRANSACTION', 'TA_ESP') IS DISTINCT FROM esp OR
      RDB$GET_CONTEXT('USER_TRANSACTION', 'TA_PER') IS DISTINCT FROM per OR
      RDB$GET_CONTEXT('USER_TRANSACTION', 'TA_IPA') IS DISTINCT FROM ipa OR
      esperando IS DISTINCT FROM origem) THEN
  BEGIN
    IF (esperando IS NOT NULL) THEN
      EXECUTE PROCEDURE sp_totaisadiados;
    r = RDB$SET_CONTEXT('USER_TRANSACTION', 'TA_EMP', emp);
    r = RDB$SET_CONTEXT('USER_TRANSACTION', 'TA_COD', cod);
    r = RDB$SET_CONTEXT('USER_TRANSACTION', 'TA_MAC', mac);
    r = RDB$SET_CONTEXT('USER_TRANSACTION', 'TA_ESP', esp);
    r = RDB$SET_CONTEXT('USER_TRANSACTION', 'TA_PER', per);
    r = RDB$SET_CONTEXT('USER_TRANSACTION', 'TA_IPA', ipa);
    r = RDB$SET_CONTEXT('USER_TRANSACTION', 'TA_ORIGEM', origem);
  END
  r = RDB$SET_CONTEXT('USER_TRANSACTION', 'TA_PCC', pcc);
  r = RDB$SET_CONTEXT('USER_TRANSACTION', 'TA_CTA', cta);
  r = RDB$SET_CONTEXT('USER_TRANSACTION', 'TA_TFU', tfu);
  r = RDB$SET_CONTEXT('USER_TRANSACTION', 'TA_CAT', cat);
  r = RDB$SET_CONTEXT('USER_TRANSACTION', 'TA_CON', con);
  r = RDB$SET_CONTEXT('USER_TRANSACTION', 'TA_TOM', tom);
END^

-- Stores one calculated item. A second write of the same item, cost centre and enjoyment period adds
-- to the stored row (the financial record reverses an item by writing its negative), so nothing is
-- counted twice. A worker in complementary termination (condition 95) keeps his items in rco. The
-- totals and bases of the calculation follow every write. cal_org tells who wrote: 0 the calculation,
-- 4 the financial record. Of the worker's values the item keeps those the reports read (category, kind,
-- condition, service taker, termination cause, account and cost-centre name); the others are not needed.
-- emp_reg, when the caller already holds it, is the employer of cal_emp: the item is written without
-- reading the establishment again (calc_gravaritem keeps it per worker).
CREATE OR ALTER PROCEDURE sp_gravarcalculos (
  cal_emp INTEGER, cal_cod INTEGER, cal_mac DATE, cal_pro INTEGER, cal_esp INTEGER, cal_pcc INTEGER,
  cal_ref VARCHAR(30), cal_sre VARCHAR(2), cal_val NUMERIC(18,4), cal_hrs NUMERIC(18,4), cal_qtd NUMERIC(18,4),
  cal_pct NUMERIC(18,4), cal_tip INTEGER, cal_org INTEGER, pro_emp INTEGER, pro_nom VARCHAR(50),
  fun_per NUMERIC(18,4), fun_vat INTEGER, fun_pin NUMERIC(18,4), fun_mob INTEGER, fun_pen NUMERIC(18,4),
  fun_pva NUMERIC(18,4), fun_anu INTEGER, fun_bie INTEGER, fun_tri INTEGER, fun_qui INTEGER, fun_tfu INTEGER,
  fun_dms INTEGER, fun_pcc INTEGER, fun_cat INTEGER, emp_sim INTEGER, fun_con INTEGER, emp_pcc INTEGER,
  fun_sfa INTEGER, fun_irf INTEGER, res_cau INTEGER, res_fpd INTEGER, fun_apo INTEGER, fun_com INTEGER,
  fun_vem INTEGER, tom_tip INTEGER, fun_tcp INTEGER, fun_cta VARCHAR(30), cen_tro VARCHAR(60), fer_per INTEGER,
  fer_ipa DATE, emp_reg INTEGER = NULL)
AS
DECLARE empreg INTEGER;
DECLARE proemp INTEGER;
DECLARE nome VARCHAR(50);
DECLARE iap SMALLINT = 0;
DECLARE irf SMALLINT = 0;
DECLARE fgt SMALLINT = 0;
DECLARE sal SMALLINT = 0;
DECLARE dsr SMALLINT = 0;
DECLARE med SMALLINT = 0;
DECLARE fat SMALLINT = 0;
BEGIN
  IF (cal_emp IS NULL OR cal_cod IS NULL OR cal_mac IS NULL OR cal_pro IS NULL OR cal_esp IS NULL) THEN
    EXCEPTION ex_calculo_incompleto;
  cal_pcc = COALESCE(cal_pcc, 0);
  fer_per = COALESCE(fer_per, 0);
  fer_ipa = COALESCE(fer_ipa, cal_mac);
  empreg = emp_reg;
  IF (empreg IS NULL) THEN
    SELECT empreg FROM emp WHERE empcod = :cal_emp INTO :empreg;
  proemp = empreg;
  IF (pro_emp IS NOT NULL AND pro_emp <> cal_emp) THEN
    SELECT empreg FROM emp WHERE empcod = :pro_emp INTO :proemp;
  SELECT pronom, proiap, proirf, profgt, prosal, prodsr, prodec, profat FROM pro
  WHERE empreg = :proemp AND procod = :cal_pro
  INTO :nome, :iap, :irf, :fgt, :sal, :dsr, :med, :fat;
  IF (TRIM(COALESCE(pro_nom, '')) <> '') THEN nome = pro_nom;

  IF (fun_con = 95) THEN
  BEGIN
    UPDATE rco SET calval = calval + COALESCE(:cal_val, 0), calhrs = calhrs + COALESCE(:cal_hrs, 0),
                   calqtd = calqtd + COALESCE(:cal_qtd, 0), calpct = COALESCE(:cal_pct, 0),
                   calref = COALESCE(:cal_ref, ''), calsre = COALESCE(:cal_sre, ''), caltip = COALESCE(:cal_tip, 0),
                   calnom = :nome
    WHERE calemp = :cal_emp AND calcod = :cal_cod AND calmac = :cal_mac AND calesp = :cal_esp
      AND calpro = :cal_pro AND calpcc = :cal_pcc AND ferper = :fer_per AND COALESCE(feripa, calmac) = :fer_ipa;
    IF (ROW_COUNT = 0) THEN
      INSERT INTO rco (empreg, calemp, calcod, calmac, calesp, calpro, calpcc, calnom, calccc, calncc, calref,
                       calsre, calhrs, calqtd, calpct, calval, caltip, caliap, calirf, calfgt, calsal, caldsr,
                       calmed, calfat, calcat, emppcc, proemp, funtfu, funvem, espclc, tomtip, funcon, rescau,
                       resfpd, ferper, feripa)
      VALUES (:empreg, :cal_emp, :cal_cod, :cal_mac, :cal_esp, :cal_pro, :cal_pcc, :nome, :fun_cta, :cen_tro,
              COALESCE(:cal_ref, ''), COALESCE(:cal_sre, ''), COALESCE(:cal_hrs, 0), COALESCE(:cal_qtd, 0),
              COALESCE(:cal_pct, 0), COALESCE(:cal_val, 0), COALESCE(:cal_tip, 0), COALESCE(:iap, 0),
              COALESCE(:irf, 0), COALESCE(:fgt, 0), COALESCE(:sal, 0), COALESCE(:dsr, 0), COALESCE(:med, 0),
              COALESCE(:fat, 0), COALESCE(:fun_cat, 0), COALESCE(:emp_pcc, 0), :proemp, COALESCE(:fun_tfu, 0),
              COALESCE(:fun_vem, 0), :cal_esp, COALESCE(:tom_tip, 0), 95, COALESCE(:res_cau, 0),
              COALESCE(:res_fpd, 0), :fer_per, :fer_ipa);
    IF (cal_pro <= 9002) THEN
    BEGIN
      IF (RDB$GET_CONTEXT('USER_TRANSACTION', 'TOTAIS_ADIADOS') IS NOT NULL) THEN
        EXECUTE PROCEDURE sp_adiartotais (:cal_emp, :cal_cod, :cal_mac, :cal_esp, :fer_per, :fer_ipa, 1, NULL, NULL,
                                          NULL, NULL, NULL, NULL);
      ELSE
        EXECUTE PROCEDURE sp_totalizarcalculo (:cal_emp, :cal_cod, :cal_mac, :cal_esp, :fer_per, :fer_ipa, 1);
    END
  END
  ELSE
  BEGIN
    UPDATE cal SET calval = calval + COALESCE(:cal_val, 0), calhrs = calhrs + COALESCE(:cal_hrs, 0),
                   calqtd = calqtd + COALESCE(:cal_qtd, 0), calpct = COALESCE(:cal_pct, 0),
                   calref = COALESCE(:cal_ref, ''), calsre = COALESCE(:cal_sre, ''), caltip = COALESCE(:cal_tip, 0),
                   calnom = :nome
    WHERE calemp = :cal_emp AND calcod = :cal_cod AND calmac = :cal_mac AND calesp = :cal_esp
      AND calpro = :cal_pro AND calpcc = :cal_pcc AND ferper = :fer_per AND COALESCE(feripa, calmac) = :fer_ipa;
    IF (ROW_COUNT = 0) THEN
      INSERT INTO cal (empreg, calemp, calcod, calmac, calesp, calpro, calpcc, calnom, calccc, calncc, calref,
                       calsre, calhrs, calqtd, calpct, calval, caltip, caliap, calirf, calfgt, calsal, caldsr,
                       calmed, calfat, calcat, emppcc, proemp, funtfu, funvem, espclc, tomtip, funcon, rescau,
                       resfpd, ferper, feripa)
      VALUES (:empreg, :cal_emp, :cal_cod, :cal_mac, :cal_esp, :cal_pro, :cal_pcc, :nome, :fun_cta, :cen_tro,
              COALESCE(:cal_ref, ''), COALESCE(:cal_sre, ''), COALESCE(:cal_hrs, 0), COALESCE(:cal_qtd, 0),
              COALESCE(:cal_pct, 0), COALESCE(:cal_val, 0), COALESCE(:cal_tip, 0), COALESCE(:iap, 0),
              COALESCE(:irf, 0), COALESCE(:fgt, 0), COALESCE(:sal, 0), COALESCE(:dsr, 0), COALESCE(:med, 0),
              COALESCE(:fat, 0), COALESCE(:fun_cat, 0), COALESCE(:emp_pcc, 0), :proemp, COALESCE(:fun_tfu, 0),
              COALESCE(:fun_vem, 0), :cal_esp, COALESCE(:tom_tip, 0), COALESCE(:fun_con, 0), COALESCE(:res_cau, 0),
              COALESCE(:res_fpd, 0), :fer_per, :fer_ipa);
    IF (cal_pro <= 9002) THEN
    BEGIN
      IF (RDB$GET_CONTEXT('USER_TRANSACTION', 'TOTAIS_ADIADOS') IS NOT NULL) THEN
        EXECUTE PROCEDURE sp_adiartotais (:cal_emp, :cal_cod, :cal_mac, :cal_esp, :fer_per, :fer_ipa, 0, :fun_pcc,
                                          :fun_cta, :fun_tfu, :fun_cat, :fun_con, :tom_tip);
      ELSE
      BEGIN
        EXECUTE PROCEDURE sp_totalizarcalculo (:cal_emp, :cal_cod, :cal_mac, :cal_esp, :fer_per, :fer_ipa, 0);
        EXECUTE PROCEDURE sp_atualizarbases (:cal_emp, :cal_cod, :cal_mac, :cal_esp, :fun_pcc, :fun_cta, :fun_tfu,
                                             :fun_cat, :fun_con, :tom_tip);
      END
    END
  END
END^

-- Records the total rows of a calculation (9003, 9004, 9005, as the caller names them) and brings them
-- and the contribution bases up to date with the items already stored; the value handed in is only a
-- placeholder, the totals always come from the items.
CREATE OR ALTER PROCEDURE sp_gravacaodasbases (
  cal_emp INTEGER, cal_cod INTEGER, cal_mac DATE, cal_pro INTEGER, cal_esp INTEGER, cal_pcc INTEGER,
  cal_ref VARCHAR(30), cal_sre VARCHAR(2), cal_val NUMERIC(18,4), cal_tip INTEGER, pro_ccc VARCHAR(30),
  especie INTEGER, fun_pcc INTEGER, pro_dec INTEGER, cal_hrs NUMERIC(18,4), cal_qtd NUMERIC(18,4),
  cal_pct NUMERIC(18,4), cal_exc INTEGER, pro_dsr INTEGER, pro_nom VARCHAR(50), cal_org INTEGER, pro_emp INTEGER,
  pro_fgt INTEGER, fun_cat INTEGER, fun_con INTEGER, fun_emp INTEGER, pro_iap INTEGER, pro_irf INTEGER,
  pro_fat INTEGER, fun_tfu INTEGER, fun_irf INTEGER, fun_com INTEGER, fun_vem INTEGER, tom_tip INTEGER,
  res_cau INTEGER, res_fpd INTEGER, fun_cta VARCHAR(30), cen_tro VARCHAR(60), fer_per INTEGER, fer_ipa DATE)
AS
DECLARE origem INTEGER;
BEGIN
  IF (cal_emp IS NULL OR cal_cod IS NULL OR cal_mac IS NULL OR cal_pro IS NULL OR cal_esp IS NULL) THEN
    EXCEPTION ex_calculo_incompleto;
  origem = IIF(fun_con = 95, 1, 0);
  fer_per = COALESCE(fer_per, 0);
  fer_ipa = COALESCE(fer_ipa, cal_mac);
  EXECUTE PROCEDURE sp_totalizarcalculo (:cal_emp, :cal_cod, :cal_mac, :cal_esp, :fer_per, :fer_ipa, :origem);
  IF (origem = 1) THEN
    UPDATE rco SET calnom = COALESCE(NULLIF(TRIM(:pro_nom), ''), calnom), calccc = :fun_cta, calncc = :cen_tro,
                   funcon = 95, funtfu = COALESCE(:fun_tfu, 0), tomtip = COALESCE(:tom_tip, 0),
                   calexc = COALESCE(:cal_exc, 0)
    WHERE calemp = :cal_emp AND calcod = :cal_cod AND calmac = :cal_mac AND calesp = :cal_esp AND calpro = :cal_pro
      AND ferper = :fer_per AND COALESCE(feripa, calmac) = :fer_ipa;
  ELSE
  BEGIN
    UPDATE cal SET calnom = COALESCE(NULLIF(TRIM(:pro_nom), ''), calnom), calccc = :fun_cta, calncc = :cen_tro,
                   funcon = COALESCE(:fun_con, 0), funtfu = COALESCE(:fun_tfu, 0), tomtip = COALESCE(:tom_tip, 0),
                   calexc = COALESCE(:cal_exc, 0)
    WHERE calemp = :cal_emp AND calcod = :cal_cod AND calmac = :cal_mac AND calesp = :cal_esp AND calpro = :cal_pro
      AND ferper = :fer_per AND COALESCE(feripa, calmac) = :fer_ipa;
    EXECUTE PROCEDURE sp_atualizarbases (:cal_emp, :cal_cod, :cal_mac, :cal_esp, :fun_pcc, :fun_cta, :fun_tfu,
                                         :fun_cat, :fun_con, :tom_tip);
  END
END^

-- The three total rows of a calculation (9003, 9004, 9005) recorded at once, as three calls of
-- sp_gravacaodasbases leave them: the totals of the items stored, the worker's values on the three rows
-- and the contribution bases. Neither the totals nor the bases count the total rows, so one reckoning
-- of each is what the three calls came to.
CREATE OR ALTER PROCEDURE sp_gravartotais (cal_emp INTEGER, cal_cod INTEGER, cal_mac DATE, cal_esp INTEGER,
                                           fun_pcc INTEGER, cal_exc INTEGER, fun_cat INTEGER, fun_con INTEGER,
                                           fun_tfu INTEGER, tom_tip INTEGER, fun_cta VARCHAR(30),
                                           cen_tro VARCHAR(60), fer_per INTEGER, fer_ipa DATE)
AS
DECLARE origem INTEGER;
BEGIN
  IF (cal_emp IS NULL OR cal_cod IS NULL OR cal_mac IS NULL OR cal_esp IS NULL) THEN
    EXCEPTION ex_calculo_incompleto;
  origem = IIF(fun_con = 95, 1, 0);
  fer_per = COALESCE(fer_per, 0);
  fer_ipa = COALESCE(fer_ipa, cal_mac);
  EXECUTE PROCEDURE sp_totalizarcalculo (:cal_emp, :cal_cod, :cal_mac, :cal_esp, :fer_per, :fer_ipa, :origem);
  IF (origem = 1) THEN
    UPDATE rco SET calnom = DECODE(calpro, 9003, 'TOTAL DE PROVENTOS', 9004, 'TOTAL DE DESCONTOS',
                                   'LIQUIDO A RECEBER'),
                   calccc = :fun_cta, calncc = :cen_tro, funcon = 95, funtfu = COALESCE(:fun_tfu, 0),
                   tomtip = COALESCE(:tom_tip, 0), calexc = COALESCE(:cal_exc, 0)
    WHERE calemp = :cal_emp AND calcod = :cal_cod AND calmac = :cal_mac AND calesp = :cal_esp
      AND calpro IN (9003, 9004, 9005) AND ferper = :fer_per AND COALESCE(feripa, calmac) = :fer_ipa;
  ELSE
  BEGIN
    UPDATE cal SET calnom = DECODE(calpro, 9003, 'TOTAL DE PROVENTOS', 9004, 'TOTAL DE DESCONTOS',
                                   'LIQUIDO A RECEBER'),
                   calccc = :fun_cta, calncc = :cen_tro, funcon = COALESCE(:fun_con, 0),
                   funtfu = COALESCE(:fun_tfu, 0), tomtip = COALESCE(:tom_tip, 0), calexc = COALESCE(:cal_exc, 0)
    WHERE calemp = :cal_emp AND calcod = :cal_cod AND calmac = :cal_mac AND calesp = :cal_esp
      AND calpro IN (9003, 9004, 9005) AND ferper = :fer_per AND COALESCE(feripa, calmac) = :fer_ipa;
    EXECUTE PROCEDURE sp_atualizarbases (:cal_emp, :cal_cod, :cal_mac, :cal_esp, :fun_pcc, :fun_cta, :fun_tfu,
                                         :fun_cat, :fun_con, :tom_tip);
  END
END^

-- Run after the items of a worker's calculation were written or changed by hand: every calculation of
-- that month and kind (each enjoyment period of a vacation) gets its totals again, and the month its bases.
CREATE OR ALTER PROCEDURE sp_gravarrelatorio (emp INTEGER, mac DATE, cod INTEGER, esp INTEGER, cnd INTEGER)
AS
DECLARE per INTEGER;
DECLARE ipa DATE;
BEGIN
  IF (cnd = 95) THEN
  BEGIN
    FOR SELECT DISTINCT ferper, COALESCE(feripa, calmac) FROM rco
        WHERE calemp = :emp AND calcod = :cod AND calmac = :mac AND calesp = :esp
        INTO :per, :ipa
    DO EXECUTE PROCEDURE sp_totalizarcalculo (:emp, :cod, :mac, :esp, :per, :ipa, 1);
  END
  ELSE
  BEGIN
    FOR SELECT DISTINCT ferper, COALESCE(feripa, calmac) FROM cal
        WHERE calemp = :emp AND calcod = :cod AND calmac = :mac AND calesp = :esp
        INTO :per, :ipa
    DO EXECUTE PROCEDURE sp_totalizarcalculo (:emp, :cod, :mac, :esp, :per, :ipa, 0);
    IF (EXISTS (SELECT 1 FROM cal WHERE calemp = :emp AND calcod = :cod AND calmac = :mac AND calesp = :esp)) THEN
      EXECUTE PROCEDURE sp_atualizarbases (:emp, :cod, :mac, :esp, NULL, NULL, NULL, NULL, NULL, NULL);
    ELSE
      DELETE FROM basefgts WHERE funemp = :emp AND funcod = :cod AND funmac = :mac AND funesp = :esp;
  END
END^

-- Removes a worker's result of one month and kind: items, bases and the averages kept for it.
CREATE OR ALTER PROCEDURE sp_exclusaoindividual (emp INTEGER, cod INTEGER, mac DATE, esp INTEGER)
AS
BEGIN
  DELETE FROM cal WHERE calemp = :emp AND calcod = :cod AND calmac = :mac AND calesp = :esp;
  DELETE FROM basefgts WHERE funemp = :emp AND funcod = :cod AND funmac = :mac AND funesp = :esp;
  DELETE FROM med WHERE funemp = :emp AND funcod = :cod AND funmac = :mac AND calesp = :esp;
END^

-- Clears an establishment's results of one month and kind before everybody is calculated again; with a
-- cost centre chosen (pcc above 0) only the workers whose account starts with cta (a trailing "%" is
-- the caller's wildcard) lose theirs.
CREATE OR ALTER PROCEDURE apagarcalculos (emp INTEGER, mac DATE, esp INTEGER, pcc INTEGER, cta VARCHAR(40))
AS
DECLARE cod INTEGER;
BEGIN
  cta = TRIM(COALESCE(cta, ''));
  WHILE (cta <> '' AND RIGHT(cta, 1) = '%') DO
    cta = LEFT(cta, CHAR_LENGTH(cta) - 1);
  IF (COALESCE(pcc, 0) <= 0) THEN cta = '';
  FOR SELECT DISTINCT c.calcod FROM cal c
      WHERE c.calemp = :emp AND c.calmac = :mac AND c.calesp = :esp
        AND (:cta = '' OR EXISTS (SELECT 1 FROM fun f WHERE f.funemp = c.calemp AND f.funcod = c.calcod
                                                         AND f.functa STARTING WITH :cta))
      INTO :cod
  DO
    EXECUTE PROCEDURE sp_exclusaoindividual (:emp, :cod, :mac, :esp);
  DELETE FROM basefgts b
  WHERE b.funemp = :emp AND b.funmac = :mac AND b.funesp = :esp
    AND (:cta = '' OR EXISTS (SELECT 1 FROM fun f WHERE f.funemp = b.funemp AND f.funcod = b.funcod
                                                     AND f.functa STARTING WITH :cta));
END^

SET TERM ; ^
