-- Procedures behind the statutory, bank, benefit and accounting files and the vacation and termination
-- reports, with the tables and columns they read. Tables and columns that other procedure groups may also
-- need are asked for through sp_adicionartabela / sp_adicionarcoluna, which create them only once.

-- Establishment rates and benefit values.
EXECUTE PROCEDURE sp_adicionarcoluna ('EMP', 'EMPVPA', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMP', 'EMPPFP', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMP', 'EMPPTE', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMP', 'EMPPAT', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMP', 'EMPFAP', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMP', 'EMPPRP', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMP', 'EMPPEA', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMP', 'EMPSIM', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMP', 'EMPALM', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMP', 'EMPDAL', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMP', 'EMPCEB', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMP', 'EMPDCB', 'SMALLINT DEFAULT 0 NOT NULL');

-- Worker registry columns read by the files and reports.
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNCTA', 'VARCHAR(30)');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNVAT', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNQVT', 'INTEGER DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNSIC', 'VARCHAR(13)');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNMAE', 'VARCHAR(40)');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNSEX', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNRGE', 'VARCHAR(14)');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNFON', 'VARCHAR(13)');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNEND', 'VARCHAR(40)');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNNUM', 'VARCHAR(6)');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNBAI', 'VARCHAR(20)');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNCID', 'VARCHAR(30)');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNCEP', 'VARCHAR(8)');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNEMA', 'VARCHAR(60)');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNNCT', 'DATE');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNCAT', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNALM', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNCEB', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNCTP', 'VARCHAR(8)');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNSER', 'VARCHAR(5)');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNRPP', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'RESCAU', 'SMALLINT DEFAULT 0 NOT NULL');

-- Vacation acquisition periods: their end and whether they are still open.
EXECUTE PROCEDURE sp_adicionarcoluna ('FER', 'FERFPA', 'DATE');
EXECUTE PROCEDURE sp_adicionarcoluna ('FER', 'FERSTA', 'SMALLINT DEFAULT 0 NOT NULL');

-- The worker's monthly snapshot, as the statutory files read it.
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'FUNNOM', 'VARCHAR(50)');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'FUNTFU', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'FUNCTA', 'VARCHAR(30)');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'FUNCON', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'FUNCAT', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'FUNAFP', 'SMALLINT DEFAULT 1 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'FUNADM', 'DATE');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'RESAFA', 'DATE');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'RESMRC', 'DATE');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'RESCAU', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'RESFPD', 'SMALLINT DEFAULT 0 NOT NULL');

-- What each calculated item carries of its worker at calculation time.
EXECUTE PROCEDURE sp_adicionarcoluna ('CAL', 'CALNOM', 'VARCHAR(30)');
EXECUTE PROCEDURE sp_adicionarcoluna ('CAL', 'CALPCC', 'INTEGER DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('CAL', 'CALCCC', 'VARCHAR(30)');
EXECUTE PROCEDURE sp_adicionarcoluna ('CAL', 'FUNTFU', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('CAL', 'FUNCON', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('CAL', 'CALCAT', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('CAL', 'FUNRPP', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('CAL', 'RESCAU', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('CAL', 'RESFPD', 'SMALLINT DEFAULT 0 NOT NULL');

-- Transport vouchers of a month, one row per company and line.
EXECUTE PROCEDURE sp_adicionarcoluna ('VTR', 'VTRMAC', 'DATE NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('VTR', 'VTRNET', 'VARCHAR(40)');
EXECUTE PROCEDURE sp_adicionarcoluna ('VTR', 'VTRITI', 'VARCHAR(60)');
EXECUTE PROCEDURE sp_adicionarcoluna ('VTR', 'VTRQDV', 'INTEGER DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('VTR', 'VTRQTD', 'INTEGER DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('VTR', 'VTRUNI', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('VTR', 'VTRTOT', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('VTR', 'VTRCTA', 'VARCHAR(30)');

-- The rows of every month are kept: the month belongs to the key, or a worker's company and line could
-- be stored for one month only.
SET TERM ^ ;
EXECUTE BLOCK AS
BEGIN
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_constraints r
                  JOIN rdb$index_segments s ON s.rdb$index_name = r.rdb$index_name
                  WHERE r.rdb$relation_name = 'VTR' AND r.rdb$constraint_type = 'PRIMARY KEY' AND
                        s.rdb$field_name = 'VTRMAC')) THEN
  BEGIN
    IF (EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'VTR' AND rdb$field_name = 'VTRMAC' AND
                                                        rdb$null_flag IS NULL)) THEN
      EXECUTE STATEMENT 'ALTER TABLE vtr ALTER vtrmac SET NOT NULL';
    EXECUTE STATEMENT 'ALTER TABLE vtr DROP CONSTRAINT pk_vtr';
    EXECUTE STATEMENT 'ALTER TABLE vtr ADD CONSTRAINT pk_vtr PRIMARY KEY (vtremp, vtrcod, vtrmac, vtretr, vtrlin)';
  END
END^
SET TERM ; ^

-- Accounts of the accounting export: per establishment (kinds 0 and 2) or cost centre (1 and 3).
EXECUTE PROCEDURE sp_adicionartabela ('LCP', 'LCPEMP INTEGER NOT NULL, LCPTIP INTEGER NOT NULL, LCPPCC INTEGER NOT NULL, LCPCTA VARCHAR(30) NOT NULL, PROCOD INTEGER NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('LCP', 'PRONOM', 'VARCHAR(40)');
EXECUTE PROCEDURE sp_adicionarcoluna ('LCP', 'PROCDE', 'VARCHAR(30)');
EXECUTE PROCEDURE sp_adicionarcoluna ('LCP', 'PROCCR', 'VARCHAR(30)');
EXECUTE PROCEDURE sp_adicionarcoluna ('LCP', 'PROHPD', 'INTEGER DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('LCP', 'PROHPC', 'INTEGER DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('LCP', 'PRODHD', 'VARCHAR(60)');
EXECUTE PROCEDURE sp_adicionarcoluna ('LCP', 'PRODHC', 'VARCHAR(60)');
EXECUTE PROCEDURE sp_adicionarcoluna ('LCP', 'PROTDE', 'INTEGER DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('LCP', 'PROTCR', 'INTEGER DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('LCP', 'PROCCD', 'VARCHAR(30)');
EXECUTE PROCEDURE sp_adicionarcoluna ('LCP', 'PROCCC', 'VARCHAR(30)');

-- Vacation and 13th-salary provision balances per worker and month.
EXECUTE PROCEDURE sp_adicionartabela ('SPR', 'SPREMP INTEGER NOT NULL, SPRCOD INTEGER NOT NULL, SPRMAC DATE NOT NULL, SPRPCC INTEGER NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('SPR', 'SPRCTA', 'VARCHAR(30)');
EXECUTE PROCEDURE sp_adicionarcoluna ('SPR', 'SPRSIT', 'SMALLINT DEFAULT 1 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('SPR', 'SFEPRV', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('SPR', 'IFEPRV', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('SPR', 'FFEPRV', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('SPR', 'SDEPRV', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('SPR', 'IDEPRV', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('SPR', 'FDEPRV', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('SPR', 'IFEATU', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('SPR', 'IFESAL', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('SPR', 'FFEATU', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('SPR', 'FFESAL', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('SPR', 'IDEATU', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('SPR', 'IDESAL', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');

-- The user's choice of pay items for the financial record.
EXECUTE PROCEDURE sp_adicionartabela ('PFF', 'CODIGO INTEGER NOT NULL, PROCOD INTEGER NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('PFF', 'EMPCOD', 'INTEGER');
EXECUTE PROCEDURE sp_adicionarcoluna ('PFF', 'PRONOM', 'VARCHAR(40)');

-- The financial record rows. Kept per connection, so that two users building records at the same time
-- neither read nor delete each other's rows.
SET TERM ^ ;
EXECUTE BLOCK AS
BEGIN
  IF (NOT EXISTS (SELECT 1 FROM rdb$relations WHERE rdb$relation_name = 'FICHAF')) THEN
    EXECUTE STATEMENT '
      CREATE GLOBAL TEMPORARY TABLE fichaf (
        emp_cod  INTEGER NOT NULL,
        fun_cod  INTEGER NOT NULL,
        cal_pro  INTEGER NOT NULL,
        cal_nom  VARCHAR(40),
        cal_ref  SMALLINT DEFAULT 0 NOT NULL,
        cal_jan  NUMERIC(18,4) DEFAULT 0 NOT NULL,
        cal_fev  NUMERIC(18,4) DEFAULT 0 NOT NULL,
        cal_mar  NUMERIC(18,4) DEFAULT 0 NOT NULL,
        cal_abr  NUMERIC(18,4) DEFAULT 0 NOT NULL,
        cal_mai  NUMERIC(18,4) DEFAULT 0 NOT NULL,
        cal_jun  NUMERIC(18,4) DEFAULT 0 NOT NULL,
        cal_jul  NUMERIC(18,4) DEFAULT 0 NOT NULL,
        cal_ago  NUMERIC(18,4) DEFAULT 0 NOT NULL,
        cal_set  NUMERIC(18,4) DEFAULT 0 NOT NULL,
        cal_out  NUMERIC(18,4) DEFAULT 0 NOT NULL,
        cal_nov  NUMERIC(18,4) DEFAULT 0 NOT NULL,
        cal_dez  NUMERIC(18,4) DEFAULT 0 NOT NULL,
        cal_tot  NUMERIC(18,4) DEFAULT 0 NOT NULL
      ) ON COMMIT PRESERVE ROWS';
END^
SET TERM ; ^

EXECUTE PROCEDURE sp_recriarauditoria;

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

-- 1 when a calculated item of kind calesp enters the SEFIP calculation choice idx (0 monthly with
-- complementary terminations, 1 and 2 monthly with the first or second 13th instalment, 3 and 4 the
-- instalments alone).
CREATE OR ALTER FUNCTION fc_calculosefip (idx INTEGER, calesp INTEGER)
RETURNS SMALLINT
AS
BEGIN
  IF (idx = 0 AND calesp IN (1, 7) OR idx = 1 AND calesp IN (1, 5) OR idx = 2 AND calesp IN (1, 6) OR
      idx = 3 AND calesp = 5 OR idx = 4 AND calesp = 6) THEN
    RETURN 1;
  RETURN 0;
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

-- Accounting entries of a month's calculation. Each account row of lcp (per establishment, or per cost
-- centre of level niv when tip is 1) takes the sum of its pay item over the calculated items of that
-- scope; provisions take the month's provision balances (monthly calculation only), the employer's INSS
-- on the contribution bases and the PIS rate on the total earnings. With lct 2 (one side per line: the
-- D/C indicator is written, or the entries are posted) an entry with both accounts becomes a debit line
-- followed by a credit line; with lct 1 it stays one single line of both sides.
CREATE OR ALTER PROCEDURE sp_contabilizacao (emp INTEGER, mac DATE, tip INTEGER, niv INTEGER, esp INTEGER,
                                            lct INTEGER, lcp INTEGER, pis NUMERIC(18,4))
RETURNS (tipolcto INTEGER, lcp_pcc INTEGER, lcp_cta VARCHAR(30), pro_cod INTEGER, pro_nom VARCHAR(40),
         pro_cde VARCHAR(30), pro_ccd VARCHAR(30), pro_hpd INTEGER, pro_dhd VARCHAR(60), pro_ccr VARCHAR(30),
         pro_ccc VARCHAR(30), pro_hpc INTEGER, pro_dhc VARCHAR(60), cal_val NUMERIC(18,4))
AS
DECLARE plano INTEGER;
DECLARE taxainss NUMERIC(18,4);
DECLARE kitem INTEGER;
DECLARE ktipo INTEGER;
DECLARE cde VARCHAR(30);
DECLARE ccd VARCHAR(30);
DECLARE hpd INTEGER;
DECLARE dhd VARCHAR(60);
DECLARE ccr VARCHAR(30);
DECLARE ccc VARCHAR(30);
DECLARE hpc INTEGER;
DECLARE dhc VARCHAR(60);
DECLARE centro VARCHAR(30);
BEGIN
  plano = 0;
  taxainss = 0;
  SELECT COALESCE(emppcc, 0),
         CASE WHEN COALESCE(empsim, 0) = 1 THEN 0
              ELSE COALESCE(emppfp, 0) + COALESCE(emppte, 0) +
                   COALESCE(emppat, 0) * CASE WHEN COALESCE(empfap, 0) > 0 THEN empfap ELSE 1 END END
  FROM emp WHERE empcod = :emp
  INTO :plano, :taxainss;
  kitem = CASE WHEN tip = 1 THEN 1 ELSE 0 END;

  FOR SELECT l.lcptip, l.lcppcc, TRIM(COALESCE(l.lcpcta, '')), l.procod,
             COALESCE(NULLIF(TRIM(l.pronom), ''), (SELECT FIRST 1 pr.pronom FROM pro pr JOIN emp e ON e.empreg = pr.empreg
                                                   WHERE e.empcod = :emp AND pr.procod = l.procod)),
             TRIM(COALESCE(l.procde, '')), TRIM(COALESCE(l.proccd, '')), COALESCE(l.prohpd, 0), COALESCE(l.prodhd, ''),
             TRIM(COALESCE(l.proccr, '')), TRIM(COALESCE(l.proccc, '')), COALESCE(l.prohpc, 0), COALESCE(l.prodhc, '')
      FROM lcp l
      WHERE l.lcpemp = :lcp AND l.lcptip IN (:kitem, :kitem + 2) AND
            (:kitem = 0 OR EXISTS (SELECT 1 FROM pcc p WHERE p.pccemp = :plano AND p.pcccod = l.lcppcc AND p.pccniv = :niv))
      ORDER BY 3, 4
      INTO :ktipo, :lcp_pcc, :lcp_cta, :pro_cod, :pro_nom, :cde, :ccd, :hpd, :dhd, :ccr, :ccc, :hpc, :dhc
  DO
  BEGIN
    centro = CASE WHEN kitem = 1 THEN lcp_cta ELSE '' END;
    IF (kitem = 0) THEN
    BEGIN
      lcp_pcc = 0;
      lcp_cta = '';
    END
    cal_val = 0;
    IF (cde <> '' OR ccr <> '') THEN
    BEGIN
      IF (ktipo < 2) THEN
        SELECT COALESCE(SUM(c.calval), 0) FROM cal c
        WHERE c.calemp = :emp AND c.calmac = :mac AND c.calesp = :esp AND c.calpro = :pro_cod AND
              fc_pertenceaocentro(c.calccc, :centro) = 1
        INTO :cal_val;
      ELSE IF (pro_cod = 10010) THEN
        SELECT ROUND(COALESCE(SUM(c.calval), 0) * :taxainss / 100, 2) FROM cal c
        WHERE c.calemp = :emp AND c.calmac = :mac AND c.calesp = :esp AND c.calpro IN (9009, 9010) AND
              fc_pertenceaocentro(c.calccc, :centro) = 1
        INTO :cal_val;
      ELSE IF (pro_cod = 10011) THEN
        SELECT ROUND(COALESCE(SUM(c.calval), 0) * COALESCE(:pis, 0) / 100, 2) FROM cal c
        WHERE c.calemp = :emp AND c.calmac = :mac AND c.calesp = :esp AND c.calpro = 9003 AND
              fc_pertenceaocentro(c.calccc, :centro) = 1
        INTO :cal_val;
      ELSE IF (esp = 1 AND pro_cod BETWEEN 10001 AND 10009) THEN
        SELECT COALESCE(SUM(CASE :pro_cod WHEN 10001 THEN s.sfeprv WHEN 10002 THEN s.ifeprv WHEN 10003 THEN s.ffeprv
                                          WHEN 10004 THEN s.sdeprv WHEN 10005 THEN s.ideprv WHEN 10006 THEN s.fdeprv
                                          WHEN 10007 THEN s.ffeatu - s.ffesal WHEN 10008 THEN s.ifeatu - s.ifesal
                                          ELSE s.ideatu - s.idesal END), 0)
        FROM spr s
        WHERE s.spremp = :emp AND s.sprmac = :mac AND s.sprsit <> 0 AND fc_pertenceaocentro(s.sprcta, :centro) = 1
        INTO :cal_val;
    END
    IF (cal_val <> 0) THEN
    BEGIN
      IF (lct = 2 AND cde <> '' AND ccr <> '') THEN
      BEGIN
        tipolcto = 0;
        pro_cde = cde; pro_ccd = ccd; pro_hpd = hpd; pro_dhd = dhd;
        pro_ccr = ''; pro_ccc = ''; pro_hpc = 0; pro_dhc = '';
        SUSPEND;
        tipolcto = 1;
        pro_cde = ''; pro_ccd = ''; pro_hpd = 0; pro_dhd = '';
        pro_ccr = ccr; pro_ccc = ccc; pro_hpc = hpc; pro_dhc = dhc;
        SUSPEND;
      END
      ELSE
      BEGIN
        tipolcto = CASE WHEN cde <> '' AND ccr <> '' THEN 2 WHEN cde <> '' THEN 0 ELSE 1 END;
        pro_cde = cde; pro_ccd = ccd; pro_hpd = hpd; pro_dhd = dhd;
        pro_ccr = ccr; pro_ccc = ccc; pro_hpc = hpc; pro_dhc = dhc;
        IF (tipolcto = 0) THEN BEGIN pro_ccr = ''; pro_ccc = ''; pro_hpc = 0; pro_dhc = ''; END
        IF (tipolcto = 1) THEN BEGIN pro_cde = ''; pro_ccd = ''; pro_hpd = 0; pro_dhd = ''; END
        SUSPEND;
      END
    END
  END
END^

SET TERM ; ^

SET TERM ^ ;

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

-- Transport-card workers of a month (URBS): the active workers with transport vouchers of the kinds
-- that get them, admitted by the end of the month (opc 1: within it), each under the cost centre of
-- level niv that holds his account. Every centre of the level comes back, so that the form's filter finds
-- each centre's workers; cta is not needed for that. The quantity is the month's vouchers of the
-- transport-voucher control, or, without rows there, the registered daily vouchers times the weekdays.
CREATE OR ALTER PROCEDURE sp_urbs (emp INTEGER, mac DATE, cta VARCHAR(30), niv INTEGER, opc INTEGER)
RETURNS (fun_cod INTEGER, fun_mat VARCHAR(10), fun_nom VARCHAR(50), fun_adm DATE, fun_qvt INTEGER,
         quantidade INTEGER, fun_cta VARCHAR(30), fun_sic VARCHAR(20), fun_mae VARCHAR(40), fun_sex INTEGER,
         fun_cpf VARCHAR(20), fun_rge VARCHAR(20), fun_oem INTEGER, fun_ddd VARCHAR(20), fun_fon VARCHAR(20),
         fun_end VARCHAR(40), fun_bai VARCHAR(20), fun_cid VARCHAR(30), fun_est INTEGER, fun_cep VARCHAR(20),
         fun_ema VARCHAR(60), fun_nct DATE, fun_num INTEGER)
AS
DECLARE fin DATE;
DECLARE plano INTEGER;
DECLARE conta VARCHAR(30);
DECLARE fone VARCHAR(13);
DECLARE numero VARCHAR(6);
DECLARE linhas INTEGER;
BEGIN
  fin = DATEADD(-1 DAY TO DATEADD(1 MONTH TO mac));
  plano = 0;
  SELECT COALESCE(emppcc, 0) FROM emp WHERE empcod = :emp INTO :plano;
  FOR SELECT f.funcod, f.funmat, f.funnom, f.funadm, f.funqvt, TRIM(COALESCE(f.functa, '')),
             TRIM(COALESCE(f.funsic, '')), COALESCE(f.funmae, ''), f.funsex, f.funcpf, COALESCE(f.funrge, ''),
             f.funoem, COALESCE(f.funfon, ''), COALESCE(f.funend, ''), COALESCE(f.funbai, ''), COALESCE(f.funcid, ''),
             f.funest, COALESCE(f.funcep, ''), COALESCE(f.funema, ''), f.funnct, COALESCE(f.funnum, '')
      FROM fun f
      WHERE f.funemp = :emp AND f.ativo = 1 AND f.funtfu IN (0, 3, 7, 8) AND f.funvat = 1 AND f.funcon <= 82 AND
            f.funadm <= :fin AND (:opc = 0 OR f.funadm >= :mac)
      ORDER BY f.funnom
      INTO :fun_cod, :fun_mat, :fun_nom, :fun_adm, :fun_qvt, :conta, :fun_sic, :fun_mae, :fun_sex, :fun_cpf,
           :fun_rge, :fun_oem, :fone, :fun_end, :fun_bai, :fun_cid, :fun_est, :fun_cep, :fun_ema, :fun_nct, :numero
  DO
  BEGIN
    fun_cta = NULL;
    SELECT FIRST 1 TRIM(p.pcccta) FROM pcc p
    WHERE p.pccemp = :plano AND p.pccniv = :niv AND TRIM(COALESCE(p.pcccta, '')) <> '' AND
          fc_pertenceaocentro(:conta, p.pcccta) = 1
    ORDER BY CHAR_LENGTH(TRIM(p.pcccta)) DESC
    INTO :fun_cta;
    IF (fun_cta IS NOT NULL) THEN
    BEGIN
      fone = TRIM(fone);
      fun_ddd = CASE WHEN CHAR_LENGTH(fone) >= 10 THEN SUBSTRING(fone FROM 1 FOR 2) ELSE '' END;
      fun_fon = CASE WHEN CHAR_LENGTH(fone) >= 10 THEN SUBSTRING(fone FROM 3) ELSE fone END;
      fun_num = CASE WHEN TRIM(numero) SIMILAR TO '[0-9]{1,6}' THEN CAST(TRIM(numero) AS INTEGER) ELSE 0 END;
      SELECT COUNT(*), COALESCE(SUM(v.vtrqtd), 0) FROM vtr v
      WHERE v.vtremp = :emp AND v.vtrcod = :fun_cod AND v.vtrmac = :mac
      INTO :linhas, :quantidade;
      IF (linhas = 0) THEN quantidade = COALESCE(fun_qvt, 0) * fc_diasuteisdomes(:mac);
      SUSPEND;
    END
  END
END^

-- Transport-card workers of a month (Metrocard): the same workers as sp_urbs, with the value of the
-- month's vouchers of the transport-voucher control (0 without rows) and the first company and line.
CREATE OR ALTER PROCEDURE sp_metrocardvt (emp INTEGER, mac DATE, cta VARCHAR(30), niv INTEGER, opc INTEGER)
RETURNS (fun_cod INTEGER, fun_mat VARCHAR(10), fun_nom VARCHAR(50), fun_adm DATE, vtr_net VARCHAR(40),
         vtr_sub INTEGER, vtr_tot NUMERIC(18,4), fun_cao VARCHAR(40), fun_cta VARCHAR(30), fun_sic VARCHAR(20),
         fun_mae VARCHAR(40), fun_sex INTEGER, fun_cpf VARCHAR(20), fun_rge VARCHAR(20), fun_oem INTEGER,
         fun_ddd VARCHAR(20), fun_fon VARCHAR(20), fun_end VARCHAR(40), fun_bai VARCHAR(20), fun_cid VARCHAR(30),
         fun_est INTEGER, fun_cep VARCHAR(20), fun_ema VARCHAR(60), fun_nct DATE, fun_num INTEGER)
AS
DECLARE qvt INTEGER;
DECLARE quantidade INTEGER;
BEGIN
  FOR SELECT u.fun_cod, u.fun_mat, u.fun_nom, u.fun_adm, u.fun_cta, u.fun_sic, u.fun_mae, u.fun_sex, u.fun_cpf,
             u.fun_rge, u.fun_oem, u.fun_ddd, u.fun_fon, u.fun_end, u.fun_bai, u.fun_cid, u.fun_est, u.fun_cep,
             u.fun_ema, u.fun_nct, u.fun_num, u.fun_qvt, u.quantidade
      FROM sp_urbs (:emp, :mac, :cta, :niv, :opc) u
      INTO :fun_cod, :fun_mat, :fun_nom, :fun_adm, :fun_cta, :fun_sic, :fun_mae, :fun_sex, :fun_cpf, :fun_rge,
           :fun_oem, :fun_ddd, :fun_fon, :fun_end, :fun_bai, :fun_cid, :fun_est, :fun_cep, :fun_ema, :fun_nct,
           :fun_num, :qvt, :quantidade
  DO
  BEGIN
    fun_cao = NULL;
    SELECT funcao FROM fun WHERE funemp = :emp AND funcod = :fun_cod INTO :fun_cao;
    SELECT COALESCE(SUM(fc_valorvtr(v.vtrqtd, v.vtruni, v.vtrtot)), 0) FROM vtr v
    WHERE v.vtremp = :emp AND v.vtrcod = :fun_cod AND v.vtrmac = :mac
    INTO :vtr_tot;
    vtr_net = '';
    vtr_sub = 0;
    SELECT FIRST 1 COALESCE(v.vtrnet, ''), v.vtrlin FROM vtr v
    WHERE v.vtremp = :emp AND v.vtrcod = :fun_cod AND v.vtrmac = :mac
    ORDER BY v.vtretr, v.vtrlin
    INTO :vtr_net, :vtr_sub;
    SUSPEND;
  END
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
-- since later months have no rows yet).
CREATE OR ALTER PROCEDURE sp_totalvt (emp INTEGER, mac DATE, etr DATE, cta VARCHAR(30), tfu INTEGER)
RETURNS (fun_cod INTEGER, fun_nom VARCHAR(110), fun_mat VARCHAR(10), vtr_qtd NUMERIC(18,4), vtr_uni NUMERIC(18,4),
         vtr_tot NUMERIC(18,4), especie INTEGER)
AS
DECLARE nome VARCHAR(50);
DECLARE mat VARCHAR(10);
DECLARE qtdcentro NUMERIC(18,4) = 0;
DECLARE totcentro NUMERIC(18,4) = 0;
BEGIN
  FOR SELECT f.funcod, f.funnom, f.funmat FROM fun f
      WHERE f.funemp = :emp AND (:tfu = 99 OR f.funtfu = :tfu) AND
            EXISTS (SELECT 1 FROM vtr v WHERE v.vtremp = f.funemp AND v.vtrcod = f.funcod AND v.vtrmac = :etr AND
                                              fc_pertenceaocentro(COALESCE(NULLIF(TRIM(v.vtrcta), ''), f.functa), :cta) = 1)
      ORDER BY f.funnom
      INTO :fun_cod, :nome, :mat
  DO
  BEGIN
    SELECT COALESCE(SUM(v.vtrqtd), 0), COALESCE(SUM(fc_valorvtr(v.vtrqtd, v.vtruni, v.vtrtot)), 0) FROM vtr v
    WHERE v.vtremp = :emp AND v.vtrcod = :fun_cod AND v.vtrmac = :etr
    INTO :vtr_qtd, :vtr_tot;
    fun_nom = nome; fun_mat = mat; vtr_uni = 0; especie = 1;
    SUSPEND;
    qtdcentro = qtdcentro + vtr_qtd;
    totcentro = totcentro + vtr_tot;
    FOR SELECT TRIM(COALESCE(v.vtrnet, '')) || CASE WHEN TRIM(COALESCE(v.vtriti, '')) <> '' THEN ' - ' || TRIM(v.vtriti) ELSE '' END,
               v.vtrqtd, v.vtruni, fc_valorvtr(v.vtrqtd, v.vtruni, v.vtrtot)
        FROM vtr v
        WHERE v.vtremp = :emp AND v.vtrcod = :fun_cod AND v.vtrmac = :etr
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

SET TERM ; ^

SET TERM ^ ;

-- Workers of a cost centre in the SEFIP of a month, with their movement code: those whose monthly
-- snapshot keeps them in the month (the rule of the conference lists), ordered by name. rescisao 0 takes
-- the workers of the normal SEFIP: every one not in termination, and those in termination that have a
-- normal base in the month; rescisao 1 the workers in termination with GRRF bases (9990 to 9998).
CREATE OR ALTER PROCEDURE sp_selecaosefip (emp INTEGER, mac DATE, cal INTEGER, fme DATE, cta VARCHAR(30),
                                          rescisao INTEGER)
RETURNS (fun_cod INTEGER, fun_nom VARCHAR(50), fun_pis VARCHAR(20), fun_adm DATE, fun_cat VARCHAR(2),
         res_afa DATE, mot_res VARCHAR(2))
AS
DECLARE con INTEGER;
DECLARE cat INTEGER;
DECLARE cau INTEGER;
DECLARE fpd INTEGER;
DECLARE pis VARCHAR(11);
BEGIN
  FOR SELECT f.funcod, f.funnom, f.funpis, f.funadm, d.funcat, d.resafa, d.funcon, d.rescau, d.resfpd
      FROM fun f
      JOIN dme d ON d.dmeemp = f.funemp AND d.dmecod = f.funcod AND d.dmemac = :mac
      WHERE f.funemp = :emp AND f.ativo = 1 AND f.funadm <= :fme AND d.funafp = 1 AND d.funcat <> 17 AND
            (d.funcon NOT IN (8, 9) AND d.funcon <= 83 OR d.funcon = 95 AND d.resmrc = :mac OR
             d.funcon = 8 AND f.fundtr > :fme OR d.funcon = 9 AND f.fundtr <= :mac OR
             d.funcon = 99 AND d.resafa >= :mac) AND
            fc_pertenceaocentro(d.functa, :cta) = 1
      ORDER BY f.funnom
      INTO :fun_cod, :fun_nom, :pis, :fun_adm, :cat, :res_afa, :con, :cau, :fpd
  DO
  BEGIN
    IF (rescisao = 0 AND (con NOT IN (83, 95) OR
                          EXISTS (SELECT 1 FROM cal c WHERE c.calemp = :emp AND c.calcod = :fun_cod AND c.calmac = :mac AND
                                  c.calpro IN (9009, 9011, 9013, 9014, 9015, 9016) AND c.calval <> 0 AND
                                  fc_calculosefip(:cal, c.calesp) = 1)) OR
        rescisao = 1 AND con IN (83, 95) AND
        EXISTS (SELECT 1 FROM cal c WHERE c.calemp = :emp AND c.calcod = :fun_cod AND c.calmac = :mac AND
                c.calpro BETWEEN 9990 AND 9998 AND c.calval <> 0 AND fc_calculosefip(:cal, c.calesp) = 1)) THEN
    BEGIN
      SELECT numero FROM sp_mascaras (4, :pis) INTO :fun_pis;
      fun_cat = LPAD(CAST(cat AS VARCHAR(2)), 2, '0');
      mot_res = '';
      IF (con IN (83, 95)) THEN
        mot_res = CASE WHEN cat = 6 AND cau = 1 THEN 'I4'
                       WHEN cat <> 6 AND cau IN (1, 8) THEN 'I1'
                       WHEN cat <> 6 AND cau = 10 THEN 'I2'
                       WHEN cat <> 6 AND cau IN (6, 7) THEN 'I3'
                       WHEN cat <> 6 AND fpd = 1 THEN 'L'
                       ELSE '' END;
      SUSPEND;
    END
  END
END^

CREATE OR ALTER PROCEDURE sp_selecaosefipnormal (emp INTEGER, mac DATE, cal INTEGER, fme DATE, cta VARCHAR(30))
RETURNS (fun_cod INTEGER, fun_nom VARCHAR(50), fun_pis VARCHAR(20), fun_adm DATE, fun_cat VARCHAR(2),
         res_afa DATE, mot_res VARCHAR(2))
AS
BEGIN
  FOR SELECT fun_cod, fun_nom, fun_pis, fun_adm, fun_cat, res_afa, mot_res FROM sp_selecaosefip (:emp, :mac, :cal, :fme, :cta, 0)
      INTO :fun_cod, :fun_nom, :fun_pis, :fun_adm, :fun_cat, :res_afa, :mot_res
  DO SUSPEND;
END^

CREATE OR ALTER PROCEDURE sp_selecaosefipgrrf (emp INTEGER, mac DATE, cal INTEGER, fme DATE, cta VARCHAR(30))
RETURNS (fun_cod INTEGER, fun_nom VARCHAR(50), fun_pis VARCHAR(20), fun_adm DATE, fun_cat VARCHAR(2),
         res_afa DATE, mot_res VARCHAR(2))
AS
BEGIN
  FOR SELECT fun_cod, fun_nom, fun_pis, fun_adm, fun_cat, res_afa, mot_res FROM sp_selecaosefip (:emp, :mac, :cal, :fme, :cta, 1)
      INTO :fun_cod, :fun_nom, :fun_pis, :fun_adm, :fun_cat, :res_afa, :mot_res
  DO SUSPEND;
END^

-- Values of up to five chosen pay items per worker, for one month and kind of calculation: one row per
-- worker that has any of them, under the account of his cost centre at level niv of plan cpcc (his own
-- account at the deepest level univ, or when no centre of that level holds it). tfu 9 takes every kind of
-- worker; pco limits to one cost centre; vlr above 0 keeps only workers with one of the values equal to it.
CREATE OR ALTER PROCEDURE sp_verbasescolhidas (emp INTEGER, esp INTEGER, mac DATE, cod1 INTEGER, cod2 INTEGER,
                                              cod3 INTEGER, cod4 INTEGER, cod5 INTEGER, tfu INTEGER,
                                              vlr NUMERIC(18,4), pco VARCHAR(30), niv INTEGER, cpcc INTEGER,
                                              univ INTEGER)
RETURNS (fun_cod INTEGER, fun_nom VARCHAR(50), fun_cpf VARCHAR(11), fun_mat VARCHAR(10), fun_esp VARCHAR(30),
         pcc_cta VARCHAR(30), cal_val1 NUMERIC(18,4), cal_val2 NUMERIC(18,4), cal_val3 NUMERIC(18,4),
         cal_val4 NUMERIC(18,4), cal_val5 NUMERIC(18,4), cal_hrs1 NUMERIC(18,4), cal_hrs2 NUMERIC(18,4),
         cal_hrs3 NUMERIC(18,4))
AS
DECLARE conta VARCHAR(30);
DECLARE centro VARCHAR(30);
BEGIN
  pco = TRIM(COALESCE(pco, ''));
  FOR SELECT f.funcod, f.funnom, f.funcpf, f.funmat,
             TRIM(COALESCE((SELECT MAX(c.calccc) FROM cal c WHERE c.calemp = f.funemp AND c.calcod = f.funcod AND
                                                             c.calmac = :mac AND c.calesp = :esp), f.functa, '')),
             SUM(CASE WHEN c.calpro = :cod1 THEN c.calval ELSE 0 END),
             SUM(CASE WHEN c.calpro = :cod2 THEN c.calval ELSE 0 END),
             SUM(CASE WHEN c.calpro = :cod3 THEN c.calval ELSE 0 END),
             SUM(CASE WHEN c.calpro = :cod4 THEN c.calval ELSE 0 END),
             SUM(CASE WHEN c.calpro = :cod5 THEN c.calval ELSE 0 END),
             SUM(CASE WHEN c.calpro = :cod1 THEN c.calhrs ELSE 0 END),
             SUM(CASE WHEN c.calpro = :cod2 THEN c.calhrs ELSE 0 END),
             SUM(CASE WHEN c.calpro = :cod3 THEN c.calhrs ELSE 0 END)
      FROM cal c
      JOIN fun f ON f.funemp = c.calemp AND f.funcod = c.calcod
      WHERE c.calemp = :emp AND c.calmac = :mac AND c.calesp = :esp AND c.calpro > 0 AND
            c.calpro IN (:cod1, :cod2, :cod3, :cod4, :cod5) AND (:tfu = 9 OR f.funtfu = :tfu) AND
            fc_pertenceaocentro(COALESCE(NULLIF(TRIM(c.calccc), ''), f.functa), :pco) = 1
      GROUP BY f.funemp, f.funcod, f.funnom, f.funcpf, f.funmat, f.functa
      INTO :fun_cod, :fun_nom, :fun_cpf, :fun_mat, :conta, :cal_val1, :cal_val2, :cal_val3, :cal_val4, :cal_val5,
           :cal_hrs1, :cal_hrs2, :cal_hrs3
  DO
  BEGIN
    IF (COALESCE(vlr, 0) <= 0 OR vlr IN (cal_val1, cal_val2, cal_val3, cal_val4, cal_val5)) THEN
    BEGIN
      centro = NULL;
      IF (niv < univ) THEN
        SELECT FIRST 1 TRIM(p.pcccta) FROM pcc p
        WHERE p.pccemp = :cpcc AND p.pccniv = :niv AND TRIM(COALESCE(p.pcccta, '')) <> '' AND
              fc_pertenceaocentro(:conta, p.pcccta) = 1
        ORDER BY CHAR_LENGTH(TRIM(p.pcccta)) DESC
        INTO :centro;
      pcc_cta = COALESCE(centro, conta);
      fun_esp = pcc_cta;
      SUSPEND;
    END
  END
END^

SET TERM ; ^

SET TERM ^ ;

-- Social-security (INSS) summary of one cost centre (all of the establishment with geral 'S') for the
-- SEFIP calculation choice cal_esp, from the calculated items of the workers of the pension regime
-- `regime` (only the domestic workers when emp_dom is 1). Bases: 13th salary item 9010,
-- vacation items 9, 23, 37 and 39, salary the rest of the contribution base 9009. Employees give the
-- employer's (emp_pfp; emp_prp in an own regime), third parties' (pct_pte) and RAT (pct_pat) shares
-- of each base; directors and self-employed (kinds 1, 4, 5) only the employer's share emp_pea on their
-- base; the simplified tax regime (emp_sim 1) owes none of them. The worker's INSS (5001, 5004) is the
-- insured's share; the maternity pay (6) and family allowance (99) the employer advanced are refunds,
-- applied by the caller; retentions are those of the centre's service invoices, which never reduce the
-- third parties' share. Rates are percentages; every share is rounded to the cent. nivel, ultimo and
-- tomtip change nothing: the centre's account already takes in the centres below it.
CREATE OR ALTER PROCEDURE sp_resumosefip (emp_cod INTEGER, meseano DATE, cal_esp INTEGER, pcc_cta VARCHAR(30),
                                         regime INTEGER, pcc_emp INTEGER, pct_pat NUMERIC(18,4),
                                         pct_pte NUMERIC(18,4), emp_sim INTEGER, emp_pfp NUMERIC(18,4),
                                         emp_prp NUMERIC(18,4), emp_pea NUMERIC(18,4), tomtip INTEGER,
                                         geral CHAR(1), nivel INTEGER, ultimo INTEGER, emp_dom INTEGER)
RETURNS (binsssal NUMERIC(18,4), insssalemp NUMERIC(18,4), insssaltc NUMERIC(18,4), insssalrat NUMERIC(18,4),
         binssfer NUMERIC(18,4), inssferemp NUMERIC(18,4), inssfertc NUMERIC(18,4), inssferrat NUMERIC(18,4),
         binss13 NUMERIC(18,4), inss13emp NUMERIC(18,4), inss13tc NUMERIC(18,4), inss13rat NUMERIC(18,4),
         empresa NUMERIC(18,4), segurados NUMERIC(18,4), terceiros NUMERIC(18,4), descontos NUMERIC(18,4),
         retencoes NUMERIC(18,4), reembolso NUMERIC(18,4), reembolsofamilia NUMERIC(18,4), totalinss NUMERIC(18,4))
AS
DECLARE centro VARCHAR(30);
DECLARE bcontrib NUMERIC(18,4);
DECLARE bind NUMERIC(18,4);
DECLARE taxaemp NUMERIC(18,4);
DECLARE taxatc NUMERIC(18,4);
DECLARE taxarat NUMERIC(18,4);
DECLARE devido NUMERIC(18,4);
BEGIN
  centro = CASE WHEN UPPER(COALESCE(geral, 'N')) = 'S' THEN '' ELSE TRIM(COALESCE(pcc_cta, '')) END;
  taxaemp = CASE WHEN regime = 1 THEN COALESCE(emp_prp, 0) ELSE COALESCE(emp_pfp, 0) END;
  taxatc = CASE WHEN regime = 1 THEN 0 ELSE COALESCE(pct_pte, 0) END;
  taxarat = CASE WHEN regime = 1 THEN 0 ELSE COALESCE(pct_pat, 0) END;
  IF (emp_sim = 1) THEN
  BEGIN
    taxaemp = 0; taxatc = 0; taxarat = 0;
  END

  SELECT COALESCE(SUM(CASE WHEN c.calpro = 9009 AND c.funtfu NOT IN (1, 4, 5) THEN c.calval ELSE 0 END), 0),
         COALESCE(SUM(CASE WHEN c.calpro IN (9, 23, 37, 39) AND c.funtfu NOT IN (1, 4, 5) THEN c.calval ELSE 0 END), 0),
         COALESCE(SUM(CASE WHEN c.calpro = 9010 AND c.funtfu NOT IN (1, 4, 5) THEN c.calval ELSE 0 END), 0),
         COALESCE(SUM(CASE WHEN c.calpro = 9009 AND c.funtfu IN (1, 4, 5) THEN c.calval ELSE 0 END), 0),
         COALESCE(SUM(CASE WHEN c.calpro IN (5001, 5004) THEN c.calval ELSE 0 END), 0),
         COALESCE(SUM(CASE WHEN c.calpro = 6 THEN c.calval ELSE 0 END), 0),
         COALESCE(SUM(CASE WHEN c.calpro = 99 THEN c.calval ELSE 0 END), 0)
  FROM cal c
  WHERE c.calemp = :emp_cod AND c.calmac = :meseano AND fc_calculosefip(:cal_esp, c.calesp) = 1 AND
        c.funrpp = :regime AND (COALESCE(:emp_dom, 0) <> 1 OR c.funtfu = 2) AND
        c.calpro IN (6, 9, 23, 37, 39, 99, 5001, 5004, 9009, 9010) AND
        fc_pertenceaocentro(c.calccc, :centro) = 1
  INTO :bcontrib, :binssfer, :binss13, :bind, :segurados, :reembolso, :reembolsofamilia;

  IF (binssfer > bcontrib) THEN binssfer = bcontrib;
  binsssal = bcontrib - binssfer + bind;
  insssalemp = ROUND((bcontrib - binssfer) * taxaemp / 100, 2) +
               ROUND(bind * CASE WHEN emp_sim = 1 THEN 0 ELSE COALESCE(emp_pea, 0) END / 100, 2);
  insssaltc = ROUND((bcontrib - binssfer) * taxatc / 100, 2);
  insssalrat = ROUND((bcontrib - binssfer) * taxarat / 100, 2);
  inssferemp = ROUND(binssfer * taxaemp / 100, 2);
  inssfertc = ROUND(binssfer * taxatc / 100, 2);
  inssferrat = ROUND(binssfer * taxarat / 100, 2);
  inss13emp = ROUND(binss13 * taxaemp / 100, 2);
  inss13tc = ROUND(binss13 * taxatc / 100, 2);
  inss13rat = ROUND(binss13 * taxarat / 100, 2);

  empresa = insssalemp + insssalrat + inssferemp + inssferrat + inss13emp + inss13rat;
  terceiros = insssaltc + inssfertc + inss13tc;
  descontos = reembolso + reembolsofamilia;

  retencoes = 0;
  IF (centro <> '') THEN
    SELECT COALESCE(SUM(n.nftvre), 0) FROM nft n
    WHERE n.nftemp = :emp_cod AND n.nftmac = :meseano AND
          EXISTS (SELECT 1 FROM pcc p WHERE p.pccemp = :pcc_emp AND p.pcccod = n.nftpcc AND
                                            fc_pertenceaocentro(p.pcccta, :centro) = 1)
    INTO :retencoes;
  ELSE
    SELECT COALESCE(SUM(n.nftvre), 0) FROM nft n WHERE n.nftemp = :emp_cod AND n.nftmac = :meseano INTO :retencoes;

  devido = segurados + empresa;
  IF (retencoes > devido) THEN retencoes = devido;
  totalinss = devido - retencoes + terceiros;
  SUSPEND;
END^

SET TERM ; ^

SET TERM ^ ;

-- Cost of dismissing without cause, on day dia with apr days of indemnified notice, each active employee
-- of the cost centre (or one worker, or the holders of one position). Salary: the days worked in the
-- month of dia (spe 1: every day since the start of the count, admission or opcd), salary / 30 a day;
-- notice: salary / 30 a day; 13th salary and vacation: twelfths (15 days or more make a month) up to the
-- end of the notice, the year's for the 13th and the current acquisition period's for the vacation, plus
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

    inicio = CAST(EXTRACT(YEAR FROM projecao) || '-01-01' AS DATE);
    avos = fc_avos(inicio, CASE WHEN contagem > inicio THEN contagem ELSE inicio END, projecao);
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

SET TERM ; ^

SET TERM ^ ;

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
