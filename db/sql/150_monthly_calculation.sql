-- The monthly calculation of one worker (kinds 1 monthly payroll, 2 fortnightly advance, 5 and 6 the
-- 13th-salary instalments): CALCULONORMAL walks the employer's calculation sequence and hands each item
-- code to the procedure of its rule; the items land in cal, the contribution bases in basefgts and the
-- averages of the 13th salary in med.
-- Amounts are NUMERIC with four decimals; item values are rounded to cents (ROUND: halves away from zero).

-- Columns the calculation reads and writes.
EXECUTE PROCEDURE sp_adicionarcoluna ('CAL', 'CALPCC', 'INTEGER DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('CAL', 'CALSRE', 'VARCHAR(1) DEFAULT '''' NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('CAL', 'CALNOM', 'VARCHAR(40) DEFAULT '''' NOT NULL');

EXECUTE PROCEDURE sp_adicionarcoluna ('DIG', 'DIGESP', 'SMALLINT DEFAULT 1 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('DIG', 'DIGPCC', 'INTEGER DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('DIG', 'DIGREF', 'VARCHAR(20) DEFAULT '''' NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('DIG', 'DIGNOM', 'VARCHAR(40) DEFAULT '''' NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('DIG', 'DIGINC', 'INTEGER DEFAULT 0 NOT NULL');

EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'DMEUDI', 'NUMERIC(18,4) DEFAULT 30 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'DMESPD', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'DMESDM', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'DMEHPD', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'DMEHRS', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'DMESPH', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'DMEDSR', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'DMESPM', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'DMECME', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'DMEPDS', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'DMESFA', 'INTEGER DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'DMEIRF', 'INTEGER DEFAULT 0 NOT NULL');

EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNPAG', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNRPP', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNCAT', 'INTEGER DEFAULT 1 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNFGD', 'SMALLINT DEFAULT 1 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'RESAPT', 'INTEGER DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'RESCAU', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNPER', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNPIN', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNMOB', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNVAT', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNAME', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNVAM', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNSVG', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNVSV', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');

EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNIPQ', 'DATE');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNAPO', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNDAP', 'DATE');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNANU', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNBIE', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNTRI', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNQUI', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNCSI', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNDMS', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNNOT', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNBNO', 'SMALLINT DEFAULT 0 NOT NULL');

EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'DMESCA', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'SINPMS', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'SINVMS', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'SINMMS', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'SINMAM', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'SINDR1', 'INTEGER DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'SINDR2', 'INTEGER DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'SINDR3', 'INTEGER DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'SINDR4', 'INTEGER DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'SINPRS', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'SINVRS', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'SINMRS', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'SINTRS', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'SINCFD', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'SINVCC', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'SINMCC', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'SINTCC', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');

EXECUTE PROCEDURE sp_adicionarcoluna ('ANU', 'ANULIM', 'DATE');
EXECUTE PROCEDURE sp_adicionarcoluna ('ANU', 'ANUDES', 'VARCHAR(30) DEFAULT '''' NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('BIE', 'BIELIM', 'DATE');
EXECUTE PROCEDURE sp_adicionarcoluna ('BIE', 'BIEDES', 'VARCHAR(30) DEFAULT '''' NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('TRI', 'TRILIM', 'DATE');
EXECUTE PROCEDURE sp_adicionarcoluna ('TRI', 'TRIDES', 'VARCHAR(30) DEFAULT '''' NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('QUI', 'QUILIM', 'DATE');
EXECUTE PROCEDURE sp_adicionarcoluna ('QUI', 'QUIDES', 'VARCHAR(30) DEFAULT '''' NOT NULL');

EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNRCR', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNALM', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNCBC', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNCEB', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNCMC', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNCAM', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNHAT', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNTUR', 'INTEGER DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNPVA', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');

EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNCOM', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'FUNVCO', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('CDP', 'CDPPRO', 'INTEGER DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('CDP', 'CDPAUL', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('CDP', 'CDPDSC', 'VARCHAR(40) DEFAULT '''' NOT NULL');

EXECUTE PROCEDURE sp_adicionarcoluna ('FER', 'CFRMIC1', 'DATE');
EXECUTE PROCEDURE sp_adicionarcoluna ('FER', 'CFRMFC1', 'DATE');
EXECUTE PROCEDURE sp_adicionarcoluna ('FER', 'CFRMIC2', 'DATE');
EXECUTE PROCEDURE sp_adicionarcoluna ('FER', 'CFRMFC2', 'DATE');
EXECUTE PROCEDURE sp_adicionarcoluna ('FERGOZO', 'CFRMAC', 'DATE');

EXECUTE PROCEDURE sp_adicionarcoluna ('MVI', 'MVIESP', 'SMALLINT DEFAULT 1 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('MVI', 'INDMV', 'SMALLINT DEFAULT 0 NOT NULL');

EXECUTE PROCEDURE sp_adicionarcoluna ('TUR', 'TURDME', 'INTEGER DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'SINSMC', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('VTR', 'VTRMAC', 'DATE');
EXECUTE PROCEDURE sp_adicionarcoluna ('VTR', 'VTRTOT', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');

EXECUTE PROCEDURE sp_adicionarcoluna ('IME', 'INDLVA', 'DATE');

-- Averages kept with the calculation that used them.
EXECUTE PROCEDURE sp_adicionarcoluna ('MED', 'FUNMAC', 'DATE');
EXECUTE PROCEDURE sp_adicionarcoluna ('MED', 'CALESP', 'SMALLINT DEFAULT 0 NOT NULL');

-- The worker's alimony beneficiaries.
EXECUTE PROCEDURE sp_adicionartabela ('FPA', 'FPAEMP INTEGER NOT NULL, FPACOD INTEGER NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FPA', 'FUNPEN1', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FPA', 'FUNBPE1', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FPA', 'FUNAPE1', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FPA', 'FUNSIT1', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FPA', 'FUNPEN2', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FPA', 'FUNBPE2', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FPA', 'FUNAPE2', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FPA', 'FUNSIT2', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FPA', 'FUNPEN3', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FPA', 'FUNBPE3', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FPA', 'FUNAPE3', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FPA', 'FUNSIT3', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FPA', 'FUNPEN4', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FPA', 'FUNBPE4', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FPA', 'FUNAPE4', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FPA', 'FUNSIT4', 'SMALLINT DEFAULT 0 NOT NULL');

-- Contribution bases of a worker, month and kind of calculation.
EXECUTE PROCEDURE sp_adicionartabela ('BASEFGTS', 'FUNEMP INTEGER NOT NULL, FUNCOD INTEGER NOT NULL, FUNMAC DATE NOT NULL, FUNESP SMALLINT NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('BASEFGTS', 'FUNPCC', 'INTEGER DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('BASEFGTS', 'TOMTIP', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('BASEFGTS', 'FUNCTA', 'VARCHAR(30) DEFAULT '''' NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('BASEFGTS', 'FUNRPP', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('BASEFGTS', 'FUNTFU', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('BASEFGTS', 'BINSS', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('BASEFGTS', 'BFGTS', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('BASEFGTS', 'BINSS13', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('BASEFGTS', 'BFGTS13', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('BASEFGTS', 'VINSS', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('BASEFGTS', 'VINSS13', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('BASEFGTS', 'SALMAT', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('BASEFGTS', 'SALMAT13', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('BASEFGTS', 'SFAMILIA', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('BASEFGTS', 'BINSSSAT', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('BASEFGTS', 'BINSSTER', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('BASEFGTS', 'BINSSOUT', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('BASEFGTS', 'VCOMP13', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');

SET TERM ^ ;

-- The reference of a calculated item is text, as the payslip shows it: the number with two decimals,
-- a decimal comma and thousands points, at least six characters wide (" 30,00"); no reference is empty.
CREATE OR ALTER FUNCTION fn_referencia (valor NUMERIC(18,4)) RETURNS VARCHAR(30)
AS
DECLARE n NUMERIC(18,2);
DECLARE inteiro VARCHAR(20);
DECLARE milhares VARCHAR(30) = '';
DECLARE texto VARCHAR(30);
BEGIN
  IF (valor IS NULL OR valor = 0) THEN RETURN '';
  n = ROUND(ABS(valor), 2);
  inteiro = CAST(TRUNC(n) AS BIGINT);
  WHILE (CHAR_LENGTH(inteiro) > 3) DO
  BEGIN
    milhares = '.' || RIGHT(inteiro, 3) || milhares;
    inteiro = LEFT(inteiro, CHAR_LENGTH(inteiro) - 3);
  END
  texto = '';
  IF (valor < 0) THEN texto = '-';
  texto = texto || inteiro || milhares || ',' ||
          LPAD(CAST(CAST((n - TRUNC(n)) * 100 AS INTEGER) AS VARCHAR(2)), 2, '0');
  IF (CHAR_LENGTH(texto) < 6) THEN texto = LPAD(texto, 6);
  RETURN texto;
END^

-- One calculated item. An empty name takes the pay item's own name.
CREATE OR ALTER PROCEDURE calc_gravaritem (emp INTEGER, cod INTEGER, mac DATE, esp INTEGER, pro INTEGER,
                                           pcc INTEGER, ref NUMERIC(18,4), sre VARCHAR(1),
                                           val NUMERIC(18,4), hrs NUMERIC(18,4), qtd NUMERIC(18,4),
                                           pct NUMERIC(18,4), tip INTEGER, nom VARCHAR(40))
AS
BEGIN
  IF (COALESCE(TRIM(nom), '') = '') THEN
    SELECT p.pronom FROM emp e JOIN pro p ON p.empreg = e.empreg AND p.procod = :pro
    WHERE e.empcod = :emp INTO :nom;
  INSERT INTO cal (calemp, calcod, calmac, calesp, calpro, calpcc, calref, calsre, calval, calhrs, calqtd,
                   calpct, caltip, calnom)
  VALUES (:emp, :cod, :mac, :esp, :pro, COALESCE(:pcc, 0), fn_referencia(:ref), COALESCE(:sre, ''), :val,
          COALESCE(:hrs, 0), COALESCE(:qtd, 0), COALESCE(:pct, 0), :tip, COALESCE(:nom, ''));
END^

-- Sum of the calculated values of one item of the worker in the month and kind.
CREATE OR ALTER PROCEDURE calc_totalitem (emp INTEGER, cod INTEGER, mac DATE, esp INTEGER, pro INTEGER)
RETURNS (total NUMERIC(18,4))
AS
BEGIN
  SELECT COALESCE(SUM(calval), 0) FROM cal
  WHERE calemp = :emp AND calcod = :cod AND calmac = :mac AND calesp = :esp AND calpro = :pro
  INTO :total;
  SUSPEND;
END^

-- A base is the sum of the items written so far whose pay item carries the base's switch: earnings
-- (codes up to 5000) add, deductions (5001 to 8999) subtract. The weekly rest of an item (1000 + its
-- code) follows that item's switches unless it has a pay item of its own. The income-tax bases also
-- lose the dependants' deduction (item 9048).
CREATE OR ALTER PROCEDURE calc_base (emp INTEGER, cod INTEGER, mac DATE, esp INTEGER, base INTEGER)
RETURNS (valor NUMERIC(18,4))
AS
DECLARE dep NUMERIC(18,4) = 0;
BEGIN
  SELECT COALESCE(SUM(c.calval * IIF(c.calpro > 5000, -1, 1) *
           CASE :base
             WHEN 9011 THEN p.proiap WHEN 9049 THEN p.proiap WHEN 9012 THEN p.proidt
             WHEN 9013 THEN p.proidr WHEN 9014 THEN p.profgt
             WHEN 9015 THEN IIF(:esp = 5, p.profpp, p.profdt)
             WHEN 9020 THEN p.proirf WHEN 9021 THEN p.proird WHEN 9023 THEN p.proife
             WHEN 9024 THEN p.proifi WHEN 9025 THEN p.proper WHEN 9027 THEN p.prohat
             WHEN 9028 THEN p.prodsc WHEN 9030 THEN p.prosfa WHEN 9031 THEN p.provtr
             WHEN 9032 THEN p.probhe WHEN 9033 THEN p.proban WHEN 9034 THEN p.probin
             WHEN 9035 THEN p.probcs WHEN 9036 THEN p.procfd WHEN 9038 THEN p.provad
             WHEN 9039 THEN p.proptl WHEN 9040 THEN p.proanu WHEN 9041 THEN p.probie
             WHEN 9042 THEN p.protri WHEN 9043 THEN p.proqui WHEN 9046 THEN p.promsi
             ELSE 0 END), 0)
  FROM cal c
  JOIN emp e ON e.empcod = c.calemp
  JOIN pro p ON p.empreg = e.empreg
   AND p.procod = COALESCE((SELECT r.procod FROM pro r WHERE r.empreg = e.empreg AND r.procod = c.calpro),
                           IIF(c.calpro BETWEEN 1001 AND 1999, c.calpro - 1000, c.calpro))
  WHERE c.calemp = :emp AND c.calcod = :cod AND c.calmac = :mac AND c.calesp = :esp AND c.calpro < 9000
  INTO :valor;
  IF (base IN (9020, 9021)) THEN
  BEGIN
    SELECT total FROM calc_totalitem (:emp, :cod, :mac, :esp, 9048) INTO :dep;
    valor = valor - dep;
  END
  SUSPEND;
END^

-- A typed entry of the item wins over its formula: every entry of the worker, month, kind read and
-- item is written under the kind written. Quantities are valued at the item's unit value or the daily
-- salary, hours at the hourly salary, both reduced to the item's percentage.
CREATE OR ALTER PROCEDURE calc_verbadigitada (emp INTEGER, cod INTEGER, mac DATE, esp INTEGER,
                                              grava INTEGER, pro INTEGER)
RETURNS (achou SMALLINT)
AS
DECLARE dpcc INTEGER;
DECLARE dqtd NUMERIC(18,4);
DECLARE dhrs NUMERIC(18,4);
DECLARE dval NUMERIC(18,4);
DECLARE dref VARCHAR(20);
DECLARE dnom VARCHAR(40);
DECLARE unit NUMERIC(18,4);
DECLARE pct NUMERIC(18,4);
DECLARE hpd NUMERIC(18,4) = 0;
DECLARE spd NUMERIC(18,4) = 0;
DECLARE sph NUMERIC(18,4) = 0;
DECLARE cme NUMERIC(18,4) = 0;
DECLARE udi NUMERIC(18,4) = 0;
DECLARE sal NUMERIC(18,4) = 0;
DECLARE pag SMALLINT = 0;
DECLARE v NUMERIC(18,4);
DECLARE h NUMERIC(18,4);
DECLARE q NUMERIC(18,4);
DECLARE r NUMERIC(18,4);
DECLARE s VARCHAR(1);
BEGIN
  achou = 0;
  SELECT dmehpd, dmespd, dmesph, dmecme, dmeudi FROM dme
  WHERE dmeemp = :emp AND dmecod = :cod AND dmemac = :mac INTO :hpd, :spd, :sph, :cme, :udi;
  SELECT funsal, funpag FROM fun WHERE funemp = :emp AND funcod = :cod INTO :sal, :pag;
  unit = 0;
  pct = 0;
  SELECT IIF(p.proval > 0, p.proval, 0), p.propct FROM emp e JOIN pro p ON p.empreg = e.empreg
  WHERE e.empcod = :emp AND p.procod = :pro INTO :unit, :pct;
  FOR SELECT digpcc, digqtd, dighrs, digval, digref, dignom FROM dig
      WHERE digemp = :emp AND digcod = :cod AND digmac = :mac AND digesp = :esp AND digpro = :pro
      INTO :dpcc, :dqtd, :dhrs, :dval, :dref, :dnom
  DO
  BEGIN
    achou = 1;
    v = 0; h = 0; q = 0; r = 0; s = '';
    IF (dqtd > 0) THEN
    BEGIN
      r = dqtd; q = dqtd; h = ROUND(hpd * dqtd, 2);
      IF (unit <> 0) THEN BEGIN s = 'Q'; v = unit * dqtd; END
      ELSE BEGIN s = 'D'; v = spd * dqtd; END
      IF (pct <> 100) THEN v = v * pct / 100;
    END
    ELSE IF (dhrs > 0) THEN
    BEGIN
      r = dhrs; s = 'H'; h = dhrs; v = sph * dhrs;
      IF (pct <> 100) THEN v = v * pct / 100;
    END
    ELSE IF (dval > 0) THEN
    BEGIN
      s = ' '; v = dval;
      IF (sph > 0) THEN h = ROUND(v / sph, 2);
      ELSE IF (sal > 0) THEN
      BEGIN
        IF (pag <> 0 AND cme > 0) THEN h = ROUND(v / (sal / cme), 2);
        ELSE IF (pag = 0 AND udi > 0) THEN q = ROUND(v / (sal / udi), 2);
      END
    END
    IF (v > 0) THEN
    BEGIN
      v = ROUND(v, 2);
      IF (COALESCE(TRIM(dref), '') <> '') THEN s = '';
      EXECUTE PROCEDURE calc_gravaritem (:emp, :cod, :mac, :grava, :pro, :dpcc, :r, :s, :v, :h, :q, :pct, 1,
                                         :dnom);
    END
  END
  SUSPEND;
END^

-- Days of the month for the salary items: the days employed (from the admission when it falls in
-- the month), the vacation days already calculated for the month, and the leave days split between
-- social security, the employer (the first 15 days of a sickness or accident leave) and maternity.
CREATE OR ALTER PROCEDURE calc_diasdomes (emp INTEGER, cod INTEGER, mac DATE)
RETURNS (diastrabalhados NUMERIC(18,4), diasdeferias NUMERIC(18,4), diasafastado NUMERIC(18,4),
         afastamentodomes NUMERIC(18,4), diasmaternidade NUMERIC(18,4))
AS
DECLARE udi NUMERIC(18,4) = 30;
DECLARE adm DATE;
DECLARE ult DATE;
DECLARE afa DATE;
DECLARE ret DATE;
DECLARE cau SMALLINT;
DECLARE ini DATE;
DECLARE fim DATE;
DECLARE dias INTEGER;
DECLARE quinze INTEGER;
BEGIN
  ult = DATEADD(-1 DAY TO DATEADD(1 MONTH TO mac));
  SELECT dmeudi FROM dme WHERE dmeemp = :emp AND dmecod = :cod AND dmemac = :mac INTO :udi;
  SELECT funadm FROM fun WHERE funemp = :emp AND funcod = :cod INTO :adm;
  diastrabalhados = udi;
  IF (adm > ult) THEN diastrabalhados = 0;
  ELSE IF (adm > mac) THEN diastrabalhados = MAXVALUE(udi - EXTRACT(DAY FROM adm) + 1, 0);
  SELECT COALESCE(SUM(calqtd), 0) FROM cal
  WHERE calemp = :emp AND calcod = :cod AND calmac = :mac AND calesp = 3 AND calpro = 9
  INTO :diasdeferias;
  diasafastado = 0; afastamentodomes = 0; diasmaternidade = 0;
  FOR SELECT funafa, funret, funcau FROM faf
      WHERE funemp = :emp AND funcod = :cod AND ativo = 1 AND funcau BETWEEN 2 AND 6
        AND funafa <= :ult AND (funret IS NULL OR funret > :mac)
      INTO :afa, :ret, :cau
  DO
  BEGIN
    ini = MAXVALUE(afa, mac);
    fim = MINVALUE(COALESCE(DATEADD(-1 DAY TO ret), ult), ult);
    IF (fim >= ini) THEN
    BEGIN
      dias = DATEDIFF(DAY FROM ini TO fim) + 1;
      IF (ini = mac AND fim = ult) THEN dias = udi;
      IF (cau = 4) THEN diasmaternidade = diasmaternidade + dias;
      ELSE IF (cau IN (2, 5)) THEN
      BEGIN
        quinze = DATEDIFF(DAY FROM ini TO MINVALUE(fim, DATEADD(14 DAY TO afa))) + 1;
        IF (quinze < 0) THEN quinze = 0;
        IF (quinze > dias) THEN quinze = dias;
        afastamentodomes = afastamentodomes + quinze;
        diasafastado = diasafastado + dias - quinze;
      END
      ELSE diasafastado = diasafastado + dias;
    END
  END
  SUSPEND;
END^

-- Salary items of the month: the salary by the way the worker is paid (1 monthly, 2 hours, 44 own
-- pension regime, teachers' contracts, pro-labore 48/49/79, internship 19, public servants' commission
-- 18/4), worked notice (25), leave paid by the employer (21), maternity (6) and the weekly rest of
-- hourly workers (3, teachers 43). A typed entry of an item wins.
CREATE OR ALTER PROCEDURE calc_salario (emp INTEGER, cod INTEGER, mac DATE, esp INTEGER, grava INTEGER,
                                        diastrabalhados NUMERIC(18,4), diasdeferias NUMERIC(18,4),
                                        diasafastado NUMERIC(18,4), afastamentodomes NUMERIC(18,4),
                                        diasmaternidade NUMERIC(18,4))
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
DECLARE con SMALLINT;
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
BEGIN
  SELECT dmeudi, dmespd, dmesdm, dmehpd, dmehrs, dmesph, dmedsr, funvco FROM dme
  WHERE dmeemp = :emp AND dmecod = :cod AND dmemac = :mac INTO :udi, :spd, :sdm, :hpd, :hrs, :sph, :dsr, :vco;
  SELECT funtfu, COALESCE(funpag, 0), COALESCE(funrpp, 0), COALESCE(funcat, 0), COALESCE(funfgd, 0), funcon, funpcc,
         funadm, COALESCE(resapt, 0), resavp, resafa, resmcr, COALESCE(funcom, 0)
  FROM fun WHERE funemp = :emp AND funcod = :cod
  INTO :tfu, :pag, :rpp, :cat, :fgd, :con, :pcc, :adm, :apt, :avp, :afa, :mcr, :com;
  ult = DATEADD(-1 DAY TO DATEADD(1 MONTH TO mac));
  diasmes = EXTRACT(DAY FROM ult);

  -- Worked notice days of the month.
  IF (con IN (81, 82) AND apt > 0 AND avp BETWEEN mac AND ult) THEN
    n = diasmes - EXTRACT(DAY FROM avp) + 1;
  ELSE IF (con = 83 AND apt > 0 AND afa IS NOT NULL AND avp IS NOT NULL) THEN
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
                                               :cdsc);
        END
      END
  END
  ELSE IF (tfu IN (0, 2, 8)) THEN
  BEGIN
    item = IIF(rpp <> 0, 44, pag + 1);
    SELECT achou FROM calc_verbadigitada (:emp, :cod, :mac, :esp, :grava, :item) INTO :achou;
    IF (achou = 0 AND NOT (mcr IS NOT NULL AND ((con = 81 AND mcr <= mac) OR (con <> 95 AND mcr < mac)))
        AND r > 0) THEN
    BEGIN
      IF (item IN (1, 44)) THEN
      BEGIN
        q = r; h = ROUND(hpd * r, 2); rf = r; s = 'D';
        v = IIF(r = udi OR r = diasmes, sdm, spd * r);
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
        EXECUTE PROCEDURE calc_gravaritem (:emp, :cod, :mac, :grava, :item, :pcc, :rf, :s, :v, :h, :q, 0, 0, '');
    END
  END
  -- Commission of public servants, unless typed.
  IF (tfu = 8 AND com IN (1, 2) AND vco > 0) THEN
  BEGIN
    item = IIF(com = 1, 18, 4);
    IF (NOT EXISTS (SELECT 1 FROM dig WHERE digemp = :emp AND digcod = :cod AND digmac = :mac AND digesp = :grava
                      AND digpro = :item)) THEN
      EXECUTE PROCEDURE calc_gravaritem (:emp, :cod, :mac, :grava, :item, :pcc, 0, '', ROUND(:vco, 2), 0, 0, 0, 0, '');
  END

  IF (tfu IN (1, 6)) THEN
  BEGIN
    IF (tfu = 1) THEN
    BEGIN
      item = IIF(cat = 26, 79, IIF(fgd <> 0, 49, 48));
      r = diastrabalhados - diasafastado - afastamentodomes - diasmaternidade;
    END
    ELSE item = 19;
    SELECT achou FROM calc_verbadigitada (:emp, :cod, :mac, :esp, :grava, :item) INTO :achou;
    IF (achou = 0 AND r > 0) THEN
    BEGIN
      v = ROUND(IIF(r = udi, sdm, spd * r), 2);
      IF (v > 0) THEN
        EXECUTE PROCEDURE calc_gravaritem (:emp, :cod, :mac, :grava, :item, :pcc, :r, 'D', :v,
                                           ROUND(hpd * r, 2), :r, 0, 0, '');
    END
  END

  -- Worked notice.
  IF (n > 0) THEN
  BEGIN
    SELECT achou FROM calc_verbadigitada (:emp, :cod, :mac, :esp, :grava, 25) INTO :achou;
    IF (achou = 0) THEN
    BEGIN
      IF (pag = 0) THEN
        EXECUTE PROCEDURE calc_gravaritem (:emp, :cod, :mac, :grava, 25, :pcc, :n, 'D',
                                           ROUND(IIF(n = udi, sdm, spd * n), 2), 0, :n, 0, 0, '');
      ELSE IF (n = udi) THEN
        EXECUTE PROCEDURE calc_gravaritem (:emp, :cod, :mac, :grava, 25, :pcc, :hrs + :dsr, 'H',
                                           ROUND((:hrs + :dsr) * :sph, 2), :hrs + :dsr, 0, 0, 0, '');
      ELSE
        EXECUTE PROCEDURE calc_gravaritem (:emp, :cod, :mac, :grava, 25, :pcc, :n * :hpd, 'H',
                                           ROUND(:n * :hpd * :sph, 2), ROUND(:hpd * :n, 2), :n, 0, 0, '');
    END
  END

  -- Leave paid by the employer.
  IF (tfu IN (0, 7, 8) AND afastamentodomes > 0) THEN
  BEGIN
    SELECT achou FROM calc_verbadigitada (:emp, :cod, :mac, :esp, :grava, 21) INTO :achou;
    IF (achou = 0) THEN
    BEGIN
      IF (pag = 0) THEN
        v = ROUND(spd * afastamentodomes, 2);
      ELSE
        v = ROUND(afastamentodomes * hpd * sph, 2);
      IF (v > 0 AND pag = 0) THEN
        EXECUTE PROCEDURE calc_gravaritem (:emp, :cod, :mac, :grava, 21, :pcc, :afastamentodomes, 'D', :v, 0,
                                           :afastamentodomes, 0, 0, '');
      ELSE IF (v > 0) THEN
        EXECUTE PROCEDURE calc_gravaritem (:emp, :cod, :mac, :grava, 21, :pcc, :afastamentodomes * :hpd, 'H',
                                           :v, :afastamentodomes * :hpd, 0, 0, 0, '');
    END
  END

  -- Maternity pay.
  IF (diasmaternidade > 0 AND cat <> 6) THEN
  BEGIN
    SELECT achou FROM calc_verbadigitada (:emp, :cod, :mac, :esp, :grava, 6) INTO :achou;
    IF (achou = 0) THEN
    BEGIN
      IF (pag = 0) THEN
        EXECUTE PROCEDURE calc_gravaritem (:emp, :cod, :mac, :grava, 6, :pcc, :diasmaternidade, 'D',
                                           ROUND(:spd * :diasmaternidade, 2), ROUND(:hpd * :diasmaternidade, 2),
                                           :diasmaternidade, 0, 0, '');
      ELSE
        EXECUTE PROCEDURE calc_gravaritem (:emp, :cod, :mac, :grava, 6, :pcc, :diasmaternidade * :hpd, 'H',
                                           ROUND(:diasmaternidade * :hpd * :sph, 2), :diasmaternidade * :hpd, 0,
                                           0, 0, '');
    END
  END

  -- Weekly rest of hourly workers, paid for a whole month; for teachers a sixth of their rest base.
  IF (pag = 1 AND tfu = 7) THEN
  BEGIN
    SELECT achou FROM calc_verbadigitada (:emp, :cod, :mac, :esp, :grava, 43) INTO :achou;
    SELECT valor FROM calc_base (:emp, :cod, :mac, :esp, 9028) INTO :v;
    IF (achou = 0 AND v > 0) THEN
      EXECUTE PROCEDURE calc_gravaritem (:emp, :cod, :mac, :grava, 43, :pcc, 0, '', ROUND(:v / 6, 2), 0, 0, 0, 0, '');
  END
  ELSE IF (pag = 1 AND tfu IN (0, 2)) THEN
  BEGIN
    SELECT achou FROM calc_verbadigitada (:emp, :cod, :mac, :esp, :grava, 3) INTO :achou;
    IF (achou = 0 AND (adm IS NULL OR adm <= mac) AND diassalario = udi AND dsr > 0) THEN
      EXECUTE PROCEDURE calc_gravaritem (:emp, :cod, :mac, :grava, 3, :pcc, :dsr, 'H', ROUND(:dsr * :sph, 2),
                                         :dsr, 0, 0, 0, '');
  END
END^

-- Typed items without a rule of their own: quantities valued at the unit value or the daily salary,
-- hours at the hourly salary, both at the item's percentage; values as typed. Codes that a rule or the
-- database calculates, and percentage entries, are left to them so nothing is written twice.
CREATE OR ALTER PROCEDURE calc_outraverba (emp INTEGER, cod INTEGER, mac DATE, esp INTEGER, grava INTEGER,
                                           pro INTEGER)
AS
DECLARE dpcc INTEGER;
DECLARE dqtd NUMERIC(18,4);
DECLARE dhrs NUMERIC(18,4);
DECLARE dval NUMERIC(18,4);
DECLARE dnom VARCHAR(40);
DECLARE pct NUMERIC(18,4);
DECLARE unit NUMERIC(18,4);
DECLARE spd NUMERIC(18,4) = 0;
DECLARE sph NUMERIC(18,4) = 0;
DECLARE pds NUMERIC(18,4) = 0;
DECLARE v NUMERIC(18,4);
DECLARE r NUMERIC(18,4);
DECLARE s VARCHAR(1);
BEGIN
  IF (pro BETWEEN 1 AND 3 OR pro BETWEEN 6 AND 23 OR pro IN (28, 30, 31, 37, 39, 40, 42, 44, 61, 63, 65)
      OR pro BETWEEN 67 AND 69 OR pro BETWEEN 75 AND 79 OR pro IN (98, 99) OR pro BETWEEN 500 AND 600
      OR pro BETWEEN 1001 AND 1999 OR pro BETWEEN 3001 AND 3999 OR pro BETWEEN 4001 AND 4999
      OR pro BETWEEN 5001 AND 5004 OR pro IN (5006, 5007, 5009, 5010, 5012, 5013)
      OR pro BETWEEN 5015 AND 5018 OR pro BETWEEN 5020 AND 5023
      OR pro IN (5025, 5027, 5029, 5030, 5035, 5036, 5039) OR pro BETWEEN 5042 AND 5046 OR pro = 5051) THEN
    EXIT;
  SELECT dmespd, dmesph, dmepds FROM dme WHERE dmeemp = :emp AND dmecod = :cod AND dmemac = :mac
  INTO :spd, :sph, :pds;
  pct = 0;
  unit = 0;
  SELECT p.propct, IIF(p.proval > 0, p.proval, 0) FROM emp e JOIN pro p ON p.empreg = e.empreg
  WHERE e.empcod = :emp AND p.procod = :pro INTO :pct, :unit;
  FOR SELECT digpcc, digqtd, dighrs, digval, dignom FROM dig
      WHERE digemp = :emp AND digcod = :cod AND digmac = :mac AND digesp = :esp AND digpro = :pro
        AND digpct <= 0
      INTO :dpcc, :dqtd, :dhrs, :dval, :dnom
  DO
  BEGIN
    v = 0; r = 0; s = '';
    IF (dval > 0) THEN v = dval;
    ELSE
    BEGIN
      IF (dqtd > 0) THEN
      BEGIN
        r = dqtd;
        IF (unit > 0) THEN BEGIN s = 'Q'; v = dqtd * unit; END
        ELSE BEGIN s = 'D'; v = dqtd * spd; END
        IF (pct <> 100) THEN v = v * pct / 100;
      END
      IF (dhrs > 0) THEN
      BEGIN
        r = dhrs; s = 'H'; v = dhrs * sph;
        IF (pct <> 100) THEN v = v * pct / 100;
      END
    END
    v = ROUND(v, 2);
    IF (v > 0) THEN
      EXECUTE PROCEDURE calc_gravaritem (:emp, :cod, :mac, :grava, :pro, :dpcc, :r, :s, :v,
                                         IIF(:dhrs > 0, :dhrs, 0), IIF(:dqtd > 0, :dqtd, 0), :pds, 1, :dnom);
  END
END^

-- Overtime item: typed hours at the hourly salary plus the overtime base spread over the month's
-- hours, at the item's percentage; a typed value stands as typed.
CREATE OR ALTER PROCEDURE calc_horasextras (emp INTEGER, cod INTEGER, mac DATE, esp INTEGER, grava INTEGER,
                                            pro INTEGER)
AS
DECLARE base NUMERIC(18,4);
DECLARE sph NUMERIC(18,4) = 0;
DECLARE cme NUMERIC(18,4) = 0;
DECLARE taxa NUMERIC(18,4);
DECLARE pct NUMERIC(18,4) = 0;
DECLARE spm NUMERIC(18,4) = 0;
DECLARE per NUMERIC(18,4) = 0;
DECLARE pia SMALLINT;
DECLARE ppe SMALLINT;
DECLARE dpcc INTEGER;
DECLARE dhrs NUMERIC(18,4);
DECLARE dval NUMERIC(18,4);
DECLARE dnom VARCHAR(40);
DECLARE v NUMERIC(18,4);
DECLARE h NUMERIC(18,4);
DECLARE s VARCHAR(1);
BEGIN
  SELECT dmesph, dmecme, dmespm FROM dme WHERE dmeemp = :emp AND dmecod = :cod AND dmemac = :mac
  INTO :sph, :cme, :spm;
  SELECT valor FROM calc_base (:emp, :cod, :mac, :esp, 9032) INTO :base;
  -- Where the establishment averages the dangerous-work premium into overtime, it enters the rate.
  SELECT f.funper, e.emppia, e.empppe FROM fun f JOIN emp e ON e.empcod = f.funemp
  WHERE f.funemp = :emp AND f.funcod = :cod INTO :per, :pia, :ppe;
  IF (per > 0 AND pia = 1) THEN
  BEGIN
    IF (base > 0) THEN base = base + per * base / 100;
    IF (ppe = 1) THEN base = base + ROUND(per * spm / 100, 2);
  END
  taxa = sph + IIF(base > 0 AND cme > 0, base / cme, 0);
  SELECT p.propct FROM emp e JOIN pro p ON p.empreg = e.empreg WHERE e.empcod = :emp AND p.procod = :pro
  INTO :pct;
  FOR SELECT digpcc, dighrs, digval, dignom FROM dig
      WHERE digemp = :emp AND digcod = :cod AND digmac = :mac AND digesp = :esp AND digpro = :pro
      INTO :dpcc, :dhrs, :dval, :dnom
  DO
  BEGIN
    v = 0; h = 0; s = '';
    IF (dval > 0) THEN
    BEGIN
      v = dval;
      IF (pct > 0 AND sph > 0) THEN BEGIN h = ROUND(dval * 100 / (pct * sph), 2); s = 'H'; END
    END
    ELSE IF (dhrs > 0) THEN
    BEGIN
      h = dhrs; s = 'H'; v = dhrs * taxa; v = v * pct / 100;
    END
    v = ROUND(v, 2);
    IF (v > 0) THEN
      EXECUTE PROCEDURE calc_gravaritem (:emp, :cod, :mac, :grava, :pro, :dpcc, :h, :s, :v, :h, 0, :pct, 0, :dnom);
  END
END^

-- INSS table in force in the month: the latest table that starts on or before it.
CREATE OR ALTER PROCEDURE calc_tabelainss (mac DATE)
RETURNS (teto NUMERIC(18,4), aliquotamaxima NUMERIC(18,4))
AS
DECLARE tab DATE;
BEGIN
  teto = 0; aliquotamaxima = 0;
  SELECT MAX(insmac) FROM ins WHERE insmac <= :mac INTO :tab;
  SELECT FIRST 1 insval, insper FROM ins WHERE insmac = :tab ORDER BY insfxa DESC INTO :teto, :aliquotamaxima;
  SUSPEND;
END^

-- Employee's contribution on a base, band by band (each band's rate on the part of the base inside it),
-- the base limited to the ceiling; the rate shown is the effective one. The rates have been progressive
-- since 2020: one band's rate on the whole base would overcharge every base above the first band.
CREATE OR ALTER PROCEDURE calc_contribuicaoinss (mac DATE, base NUMERIC(18,4))
RETURNS (contribuicao NUMERIC(18,4), aliquota NUMERIC(18,4))
AS
DECLARE tab DATE;
DECLARE limite NUMERIC(18,4);
DECLARE taxa NUMERIC(18,4);
DECLARE anterior NUMERIC(18,4) = 0;
DECLARE parte NUMERIC(18,4);
BEGIN
  contribuicao = 0; aliquota = 0;
  SELECT MAX(insmac) FROM ins WHERE insmac <= :mac INTO :tab;
  IF (base > 0) THEN
    FOR SELECT insval, insper FROM ins WHERE insmac = :tab ORDER BY insfxa INTO :limite, :taxa
    DO
    BEGIN
      IF (base > anterior) THEN
      BEGIN
        parte = (MINVALUE(base, limite) - anterior) * taxa / 100;
        contribuicao = contribuicao + parte;
      END
      anterior = limite;
    END
  contribuicao = ROUND(contribuicao, 2);
  IF (contribuicao > 0) THEN aliquota = ROUND(contribuicao * 100 / MINVALUE(base, anterior), 2);
  SUSPEND;
END^

-- Contribution of a base paid here when the worker is also paid elsewhere in the month (table mvi):
-- the bands apply to all the remuneration together, so what is due here is the contribution on the
-- total less the contribution on what was paid elsewhere; nothing when the ceiling was already withheld
-- elsewhere. The contribution salary here is what is left below the ceiling.
CREATE OR ALTER PROCEDURE calc_inssvinculos (emp INTEGER, cod INTEGER, mac DATE, esp INTEGER, base NUMERIC(18,4))
RETURNS (contribuicao NUMERIC(18,4), aliquota NUMERIC(18,4), salario NUMERIC(18,4))
AS
DECLARE outros NUMERIC(18,4) = 0;
DECLARE limitado SMALLINT = 0;
DECLARE teto NUMERIC(18,4) = 0;
DECLARE topo NUMERIC(18,4);
DECLARE total NUMERIC(18,4);
DECLARE fora NUMERIC(18,4);
DECLARE taxa NUMERIC(18,4);
BEGIN
  contribuicao = 0; aliquota = 0; salario = 0;
  SELECT COALESCE(SUM(mvivlr), 0), MAX(IIF(indmv = 2, 1, 0)) FROM mvi
  WHERE mviemp = :emp AND mvimac = :mac AND mvicod = :cod AND mviesp = :esp
  INTO :outros, :limitado;
  SELECT teto, aliquotamaxima FROM calc_tabelainss (:mac) INTO :teto, :topo;
  IF (COALESCE(limitado, 0) = 1 OR base <= 0) THEN
  BEGIN
    SUSPEND;
    EXIT;
  END
  salario = MINVALUE(base, MAXVALUE(teto - outros, 0));
  SELECT contribuicao FROM calc_contribuicaoinss (:mac, :base + :outros) INTO :total;
  SELECT contribuicao FROM calc_contribuicaoinss (:mac, :outros) INTO :fora;
  contribuicao = total - fora;
  IF (contribuicao > 0 AND salario > 0) THEN aliquota = ROUND(contribuicao * 100 / salario, 2);
  SUSPEND;
END^

-- Social-security contribution of the month (5001, or 5042 under an own pension regime), with the
-- ceiling written as 9009 when the base exceeds it. Employees, domestic workers, teachers and public
-- servants pay by bands; directors, self-employed and carriers (and category 17) pay the individual
-- contributor's 11 % up to the ceiling; interns and casual workers pay nothing here.
CREATE OR ALTER PROCEDURE calc_inss (emp INTEGER, cod INTEGER, mac DATE, esp INTEGER, grava INTEGER)
AS
DECLARE rpp SMALLINT;
DECLARE tfu SMALLINT;
DECLARE cat INTEGER;
DECLARE pcc INTEGER;
DECLARE srp NUMERIC(18,4) = 0;
DECLARE item INTEGER;
DECLARE achou SMALLINT;
DECLARE teto NUMERIC(18,4);
DECLARE topo NUMERIC(18,4);
DECLARE base NUMERIC(18,4);
DECLARE salario NUMERIC(18,4);
DECLARE v NUMERIC(18,4) = 0;
DECLARE taxa NUMERIC(18,4) = 0;
BEGIN
  SELECT COALESCE(funrpp, 0), funtfu, COALESCE(funcat, 0), funpcc FROM fun WHERE funemp = :emp AND funcod = :cod
  INTO :rpp, :tfu, :cat, :pcc;
  item = IIF(rpp = 1, 5042, 5001);
  SELECT achou FROM calc_verbadigitada (:emp, :cod, :mac, :esp, :grava, :item) INTO :achou;
  IF (achou = 1) THEN EXIT;
  SELECT teto, aliquotamaxima FROM calc_tabelainss (:mac) INTO :teto, :topo;
  IF (rpp = 1) THEN teto = 999999.99;
  SELECT COALESCE(empsrp, 0) FROM emp WHERE empcod = :emp INTO :srp;
  IF (tfu IN (2, 7, 8) OR (tfu = 0 AND cat <> 17)) THEN
  BEGIN
    SELECT valor FROM calc_base (:emp, :cod, :mac, :esp, IIF(:rpp = 1, 9049, 9011)) INTO :base;
    IF (rpp = 1) THEN
    BEGIN
      v = base * srp / 100; taxa = srp;
    END
    ELSE
      SELECT contribuicao, aliquota, salario FROM calc_inssvinculos (:emp, :cod, :mac, :esp, :base)
      INTO :v, :taxa, :salario;
  END
  ELSE IF (tfu IN (1, 4, 5) OR (tfu = 0 AND cat = 17)) THEN
  BEGIN
    SELECT valor FROM calc_base (:emp, :cod, :mac, :esp, 9011) INTO :base;
    SELECT salario FROM calc_inssvinculos (:emp, :cod, :mac, :esp, :base) INTO :salario;
    IF (salario > 0) THEN
    BEGIN
      taxa = 11; v = salario * taxa / 100;
    END
  END
  ELSE EXIT;
  IF (salario IS NULL) THEN salario = MINVALUE(base, teto);
  v = ROUND(v, 2);
  IF (v > 0) THEN
  BEGIN
    EXECUTE PROCEDURE calc_gravaritem (:emp, :cod, :mac, :grava, :item, :pcc, :taxa, '%', :v, 0, 0, 0, 0, '');
    IF (base > salario) THEN
      EXECUTE PROCEDURE calc_gravaritem (:emp, :cod, :mac, :grava, 9009, :pcc, 0, '', :salario, 0, 0, 0, 2, '');
  END
END^

-- Social-security contribution on the 13th salary (5004) by bands, with the contribution salary 9010;
-- payments elsewhere count as in the month's contribution.
CREATE OR ALTER PROCEDURE calc_inssdecimo (emp INTEGER, cod INTEGER, mac DATE, esp INTEGER, grava INTEGER)
AS
DECLARE pcc INTEGER;
DECLARE achou SMALLINT;
DECLARE teto NUMERIC(18,4);
DECLARE topo NUMERIC(18,4);
DECLARE base NUMERIC(18,4);
DECLARE b2 NUMERIC(18,4);
DECLARE salario NUMERIC(18,4);
DECLARE v NUMERIC(18,4) = 0;
DECLARE taxa NUMERIC(18,4) = 0;
BEGIN
  SELECT funpcc FROM fun WHERE funemp = :emp AND funcod = :cod INTO :pcc;
  SELECT achou FROM calc_verbadigitada (:emp, :cod, :mac, :esp, :grava, 5004) INTO :achou;
  IF (achou = 1) THEN EXIT;
  SELECT teto, aliquotamaxima FROM calc_tabelainss (:mac) INTO :teto, :topo;
  SELECT valor FROM calc_base (:emp, :cod, :mac, :esp, 9012) INTO :base;
  SELECT valor FROM calc_base (:emp, :cod, :mac, :esp, 9013) INTO :b2;
  base = base + b2;
  SELECT contribuicao, aliquota, salario FROM calc_inssvinculos (:emp, :cod, :mac, :esp, :base)
  INTO :v, :taxa, :salario;
  IF (v > 0) THEN
  BEGIN
    EXECUTE PROCEDURE calc_gravaritem (:emp, :cod, :mac, :grava, 5004, :pcc, :taxa, '%', :v, 0, 0, 0, 0, '');
    EXECUTE PROCEDURE calc_gravaritem (:emp, :cod, :mac, :grava, 9010, :pcc, 0, '', :salario, 0, 0, 0, 2, '');
  END
END^

-- Income tax of a base by the table in force in the month: the band's rate on the whole base less the
-- band's deduction; nothing up to the exempt limit, nor a tax at or below the minimum to withhold.
CREATE OR ALTER PROCEDURE calc_impostoderenda (mac DATE, base NUMERIC(18,4))
RETURNS (imposto NUMERIC(18,4), aliquota NUMERIC(18,4))
AS
DECLARE tab DATE;
DECLARE isento NUMERIC(18,4) = 0;
DECLARE minimo NUMERIC(18,4) = 0;
DECLARE indtab DATE;
BEGIN
  imposto = 0; aliquota = 0;
  SELECT MAX(irfmac) FROM irf WHERE irfmac <= :mac INTO :tab;
  SELECT FIRST 1 irfval FROM irf WHERE irfmac = :tab ORDER BY irffxa INTO :isento;
  SELECT MAX(indmac) FROM ime WHERE indmac <= :mac INTO :indtab;
  SELECT indmir FROM ime WHERE indmac = :indtab INTO :minimo;
  IF (base > 0 AND base > isento) THEN
    SELECT FIRST 1 :base * irfper / 100 - irfded, irfper FROM irf
    WHERE irfmac = :tab AND irfval >= :base ORDER BY irffxa INTO :imposto, :aliquota;
  IF (imposto > 0) THEN imposto = ROUND(imposto, 2);
  IF (imposto <= COALESCE(minimo, 0)) THEN
  BEGIN
    imposto = 0; aliquota = 0;
  END
  SUSPEND;
END^

-- Income tax of the month (5002) on base 9020. The dependants' deduction (9048) is written first. The
-- simplified monthly discount of the month's indices (indvad, while indlva has not passed) replaces the
-- legal deductions (INSS, dependants, alimony) when it is larger, as the law gives the more favourable.
CREATE OR ALTER PROCEDURE calc_irf (emp INTEGER, cod INTEGER, mac DATE, esp INTEGER, grava INTEGER)
AS
DECLARE pcc INTEGER;
DECLARE achou SMALLINT;
DECLARE dependentes INTEGER = 0;
DECLARE indtab DATE;
DECLARE pordep NUMERIC(18,4) = 0;
DECLARE adicional NUMERIC(18,4) = 0;
DECLARE limitead DATE;
DECLARE dep NUMERIC(18,4);
DECLARE base NUMERIC(18,4);
DECLARE legais NUMERIC(18,4);
DECLARE imposto NUMERIC(18,4);
DECLARE taxa NUMERIC(18,4);
BEGIN
  SELECT funpcc FROM fun WHERE funemp = :emp AND funcod = :cod INTO :pcc;
  SELECT achou FROM calc_verbadigitada (:emp, :cod, :mac, :esp, :grava, 5002) INTO :achou;
  IF (achou = 1) THEN EXIT;
  SELECT dmeirf FROM dme WHERE dmeemp = :emp AND dmecod = :cod AND dmemac = :mac INTO :dependentes;
  SELECT MAX(indmac) FROM ime WHERE indmac <= :mac INTO :indtab;
  SELECT indirf, indvad, indlva FROM ime WHERE indmac = :indtab INTO :pordep, :adicional, :limitead;
  dep = ROUND(COALESCE(dependentes, 0) * COALESCE(pordep, 0), 2);
  IF (dep > 0 AND NOT EXISTS (SELECT 1 FROM cal WHERE calemp = :emp AND calcod = :cod AND calmac = :mac
                                AND calesp = :grava AND calpro = 9048)) THEN
    EXECUTE PROCEDURE calc_gravaritem (:emp, :cod, :mac, :grava, 9048, :pcc, :dependentes, 'Q', :dep, 0,
                                       :dependentes, 0, 2, '');
  SELECT valor FROM calc_base (:emp, :cod, :mac, :esp, 9020) INTO :base;
  IF (adicional > 0 AND (limitead IS NULL OR limitead >= mac)) THEN
  BEGIN
    SELECT -COALESCE(SUM(c.calval * IIF(c.calpro > 5000, -1, 1) * p.proirf), 0)
    FROM cal c JOIN emp e ON e.empcod = c.calemp JOIN pro p ON p.empreg = e.empreg AND p.procod = c.calpro
    WHERE c.calemp = :emp AND c.calcod = :cod AND c.calmac = :mac AND c.calesp = :esp AND c.calpro > 5000
      AND c.calpro < 9000
    INTO :legais;
    SELECT :legais + total FROM calc_totalitem (:emp, :cod, :mac, :esp, 9048) INTO :legais;
    IF (adicional > legais) THEN base = base + legais - adicional;
  END
  SELECT imposto, aliquota FROM calc_impostoderenda (:mac, :base) INTO :imposto, :taxa;
  IF (imposto > 0) THEN
    EXECUTE PROCEDURE calc_gravaritem (:emp, :cod, :mac, :grava, 5002, :pcc, :taxa, '%', :imposto, 0, 0, 0, 0,
                                       '');
END^

-- Income tax on vacation (5003) in the monthly payroll, settled in the month the vacation is paid or
-- ends: with vacation pay calculated this month and an enjoyment calculated in it, the larger of the
-- tax on this month's vacation base and what the vacation calculation withheld; otherwise, for an
-- enjoyment that ends this month, the tax on the vacation bases from its first month to this one less
-- what its first month withheld.
CREATE OR ALTER PROCEDURE calc_irfferias (emp INTEGER, cod INTEGER, mac DATE, esp INTEGER, grava INTEGER)
AS
DECLARE pcc INTEGER;
DECLARE con SMALLINT;
DECLARE achou SMALLINT;
DECLARE base NUMERIC(18,4);
DECLARE impostoa NUMERIC(18,4);
DECLARE taxaa NUMERIC(18,4);
DECLARE ferias NUMERIC(18,4);
DECLARE retido NUMERIC(18,4);
DECLARE inicio DATE;
DECLARE anteriores NUMERIC(18,4);
DECLARE impostob NUMERIC(18,4);
DECLARE taxab NUMERIC(18,4);
DECLARE v NUMERIC(18,4) = 0;
DECLARE taxa NUMERIC(18,4) = 0;
BEGIN
  SELECT achou FROM calc_verbadigitada (:emp, :cod, :mac, :esp, :grava, 5003) INTO :achou;
  IF (achou = 1) THEN EXIT;
  SELECT funpcc, funcon FROM fun WHERE funemp = :emp AND funcod = :cod INTO :pcc, :con;
  IF (con >= 84 OR esp <> 1) THEN EXIT;
  SELECT valor FROM calc_base (:emp, :cod, :mac, :esp, 9023) INTO :base;
  SELECT imposto, aliquota FROM calc_impostoderenda (:mac, :base) INTO :impostoa, :taxaa;
  SELECT total FROM calc_totalitem (:emp, :cod, :mac, 3, 9) INTO :ferias;
  IF (ferias > 0) THEN
  BEGIN
    IF (EXISTS (SELECT 1 FROM fergozo WHERE feremp = :emp AND fercod = :cod AND cfrmac = :mac)) THEN
    BEGIN
      SELECT total FROM calc_totalitem (:emp, :cod, :mac, 3, 5003) INTO :retido;
      v = MAXVALUE(impostoa, retido);
      taxa = taxaa;
    END
  END
  ELSE
  BEGIN
    SELECT FIRST 1 IIF(cfrmfc1 = :mac, cfrmic1, cfrmic2) FROM fer
    WHERE feremp = :emp AND fercod = :cod AND (cfrmfc1 = :mac OR cfrmfc2 = :mac) ORDER BY feripa
    INTO :inicio;
    IF (inicio IS NOT NULL) THEN
    BEGIN
      SELECT COALESCE(SUM(calval), 0) FROM cal
      WHERE calemp = :emp AND calcod = :cod AND calesp = 1 AND calpro = 9023 AND calmac >= :inicio AND calmac < :mac
      INTO :anteriores;
      base = IIF(base > 0, base, 0) + anteriores;
      SELECT COALESCE(SUM(calval), 0) FROM cal
      WHERE calemp = :emp AND calcod = :cod AND calesp = 1 AND calpro = 5003 AND calmac = :inicio AND :inicio < :mac
      INTO :retido;
      SELECT imposto, aliquota FROM calc_impostoderenda (:mac, :base) INTO :impostob, :taxab;
      IF (impostob > retido) THEN v = impostob - retido;
      taxa = taxab;
    END
  END
  IF (v > 0) THEN
    EXECUTE PROCEDURE calc_gravaritem (:emp, :cod, :mac, :grava, 5003, :pcc, :taxa, '%', :v, 0, 0, 0, 0, '');
END^

-- Income tax on the 13th salary (5022), only in the second instalment, on base 9021.
CREATE OR ALTER PROCEDURE calc_irfdecimo (emp INTEGER, cod INTEGER, mac DATE, esp INTEGER, grava INTEGER)
AS
DECLARE pcc INTEGER;
DECLARE achou SMALLINT;
DECLARE dependentes INTEGER = 0;
DECLARE indtab DATE;
DECLARE pordep NUMERIC(18,4) = 0;
DECLARE dep NUMERIC(18,4);
DECLARE base NUMERIC(18,4);
DECLARE imposto NUMERIC(18,4);
DECLARE taxa NUMERIC(18,4);
BEGIN
  SELECT funpcc FROM fun WHERE funemp = :emp AND funcod = :cod INTO :pcc;
  SELECT achou FROM calc_verbadigitada (:emp, :cod, :mac, :esp, :grava, 5022) INTO :achou;
  IF (achou = 1 OR esp <> 6) THEN EXIT;
  SELECT dmeirf FROM dme WHERE dmeemp = :emp AND dmecod = :cod AND dmemac = :mac INTO :dependentes;
  SELECT MAX(indmac) FROM ime WHERE indmac <= :mac INTO :indtab;
  SELECT indirf FROM ime WHERE indmac = :indtab INTO :pordep;
  dep = ROUND(COALESCE(dependentes, 0) * COALESCE(pordep, 0), 2);
  IF (dep > 0 AND NOT EXISTS (SELECT 1 FROM cal WHERE calemp = :emp AND calcod = :cod AND calmac = :mac
                                AND calesp = :grava AND calpro = 9048)) THEN
    EXECUTE PROCEDURE calc_gravaritem (:emp, :cod, :mac, :grava, 9048, :pcc, :dependentes, 'Q', :dep, 0,
                                       :dependentes, 0, 2, '');
  SELECT valor FROM calc_base (:emp, :cod, :mac, :esp, 9021) INTO :base;
  SELECT imposto, aliquota FROM calc_impostoderenda (:mac, :base) INTO :imposto, :taxa;
  IF (imposto > 0) THEN
    EXECUTE PROCEDURE calc_gravaritem (:emp, :cod, :mac, :grava, 5022, :pcc, :taxa, '%', :imposto, 0, 0, 0, 0,
                                       '');
END^

-- Income tax on indemnified vacation (5023) on base 9024.
CREATE OR ALTER PROCEDURE calc_irfferiasindenizadas (emp INTEGER, cod INTEGER, mac DATE, esp INTEGER,
                                                     grava INTEGER)
AS
DECLARE pcc INTEGER;
DECLARE achou SMALLINT;
DECLARE base NUMERIC(18,4);
DECLARE imposto NUMERIC(18,4);
DECLARE taxa NUMERIC(18,4);
BEGIN
  SELECT funpcc FROM fun WHERE funemp = :emp AND funcod = :cod INTO :pcc;
  SELECT achou FROM calc_verbadigitada (:emp, :cod, :mac, :esp, :grava, 5023) INTO :achou;
  IF (achou = 1) THEN EXIT;
  SELECT valor FROM calc_base (:emp, :cod, :mac, :esp, 9024) INTO :base;
  SELECT imposto, aliquota FROM calc_impostoderenda (:mac, :base) INTO :imposto, :taxa;
  IF (imposto > 0) THEN
    EXECUTE PROCEDURE calc_gravaritem (:emp, :cod, :mac, :grava, 5023, :pcc, :taxa, '%', :imposto, 0, 0, 0, 0,
                                       '');
END^

-- Family allowance (99): the quota per entitled child under the remuneration limits of the month,
-- in proportion to the days employed when admitted in the month; none for a leave that ends inside the
-- month after starting before it.
CREATE OR ALTER PROCEDURE calc_salariofamilia (emp INTEGER, cod INTEGER, mac DATE, esp INTEGER, grava INTEGER)
AS
DECLARE pcc INTEGER;
DECLARE con SMALLINT;
DECLARE adm DATE;
DECLARE afa DATE;
DECLARE achou SMALLINT;
DECLARE udi NUMERIC(18,4) = 30;
DECLARE filhos INTEGER = 0;
DECLARE indtab DATE;
DECLARE sf1 NUMERIC(18,4) = 0;
DECLARE sf2 NUMERIC(18,4) = 0;
DECLARE qt1 NUMERIC(18,4) = 0;
DECLARE qt2 NUMERIC(18,4) = 0;
DECLARE rem NUMERIC(18,4);
DECLARE d NUMERIC(18,4);
DECLARE v NUMERIC(18,4) = 0;
DECLARE ult DATE;
BEGIN
  SELECT funpcc, funcon, funadm, resafa FROM fun WHERE funemp = :emp AND funcod = :cod
  INTO :pcc, :con, :adm, :afa;
  IF (con = 95) THEN EXIT;
  SELECT achou FROM calc_verbadigitada (:emp, :cod, :mac, :esp, :grava, 99) INTO :achou;
  IF (achou = 1) THEN EXIT;
  ult = DATEADD(-1 DAY TO DATEADD(1 MONTH TO mac));
  SELECT dmeudi, dmesfa FROM dme WHERE dmeemp = :emp AND dmecod = :cod AND dmemac = :mac INTO :udi, :filhos;
  SELECT MAX(indmac) FROM ime WHERE indmac <= :mac INTO :indtab;
  SELECT indsf1, indsf2, indqt1, indqt2 FROM ime WHERE indmac = :indtab INTO :sf1, :sf2, :qt1, :qt2;
  d = udi;
  IF (filhos > 0) THEN
  BEGIN
    SELECT valor FROM calc_base (:emp, :cod, :mac, :esp, 9030) INTO :rem;
    IF (rem > 0 AND rem <= sf2) THEN
    BEGIN
      IF (ROUND(rem, 2) <= ROUND(sf1, 2)) THEN v = filhos * qt1;
      ELSE v = filhos * qt2;
      IF (adm > mac) THEN d = d - EXTRACT(DAY FROM adm) + 1;
    END
  END
  IF (v > 0) THEN
  BEGIN
    IF (con IN (2, 5) AND EXISTS (SELECT 1 FROM faf WHERE funemp = :emp AND funcod = :cod AND ativo = 1
                                   AND funret BETWEEN :mac AND :ult AND funafa < :mac)) THEN
      v = 0;
    ELSE IF ((esp = 4 OR con = 83) AND afa IS NOT NULL AND EXTRACT(DAY FROM afa) < udi) THEN
      d = d + EXTRACT(DAY FROM afa) - udi;
  END
  IF (d > 0) THEN
  BEGIN
    IF (d <> udi) THEN v = v / udi * d;
    v = ROUND(v, 2);
    IF (v > 0) THEN
      EXECUTE PROCEDURE calc_gravaritem (:emp, :cod, :mac, :grava, 99, :pcc, :filhos, 'Q', :v, 0, 0, 0, 0, '');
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

-- FGTS: the base of the month (9014) or of the 13th salary (9015) and the employer's deposit on it
-- (9006, 9008) at 8 %, 2 % for apprentices (category 7).
CREATE OR ALTER PROCEDURE calc_fgts (emp INTEGER, cod INTEGER, mac DATE, esp INTEGER)
AS
DECLARE pcc INTEGER;
DECLARE cat INTEGER;
DECLARE taxa NUMERIC(18,4);
DECLARE base NUMERIC(18,4);
DECLARE itembase INTEGER;
DECLARE itemdeposito INTEGER;
BEGIN
  IF (esp NOT IN (1, 5, 6)) THEN EXIT;
  SELECT funpcc, COALESCE(funcat, 0) FROM fun WHERE funemp = :emp AND funcod = :cod INTO :pcc, :cat;
  taxa = IIF(cat = 7, 2, 8);
  itembase = IIF(esp = 1, 9014, 9015);
  itemdeposito = IIF(esp = 1, 9006, 9008);
  SELECT valor FROM calc_base (:emp, :cod, :mac, :esp, :itembase) INTO :base;
  IF (base > 0) THEN
  BEGIN
    EXECUTE PROCEDURE calc_gravaritem (:emp, :cod, :mac, :esp, :itembase, :pcc, 0, '', :base, 0, 0, 0, 2, '');
    EXECUTE PROCEDURE calc_gravaritem (:emp, :cod, :mac, :esp, :itemdeposito, :pcc, :taxa, '%',
                                       ROUND(:base * :taxa / 100, 2), 0, 0, :taxa, 2, '');
  END
END^

-- Totals of the calculation: earnings (9003), deductions (9004, the month's advance 9002 included) and
-- net pay (9005), with the remaining bases written beside them; illustrative items count in neither.
-- The contribution bases of the worker go to basefgts.
CREATE OR ALTER PROCEDURE calc_totais (emp INTEGER, cod INTEGER, mac DATE, esp INTEGER)
AS
DECLARE pcc INTEGER;
DECLARE tfu SMALLINT;
DECLARE rpp SMALLINT;
DECLARE adiantamento NUMERIC(18,4) = 0;
DECLARE proventos NUMERIC(18,4);
DECLARE descontos NUMERIC(18,4);
DECLARE base INTEGER;
DECLARE valor NUMERIC(18,4);
DECLARE binss NUMERIC(18,4);
DECLARE binss13 NUMERIC(18,4);
DECLARE bfgts NUMERIC(18,4);
DECLARE bfgts13 NUMERIC(18,4);
BEGIN
  SELECT funpcc, funtfu, COALESCE(funrpp, 0) FROM fun WHERE funemp = :emp AND funcod = :cod INTO :pcc, :tfu, :rpp;
  IF (esp = 1) THEN
  BEGIN
    SELECT total FROM calc_totalitem (:emp, :cod, :mac, 2, 9005) INTO :adiantamento;
    IF (adiantamento > 0 AND NOT EXISTS (SELECT 1 FROM cal WHERE calemp = :emp AND calcod = :cod
                                           AND calmac = :mac AND calesp = 1 AND calpro = 9002)) THEN
      EXECUTE PROCEDURE calc_gravaritem (:emp, :cod, :mac, 1, 9002, :pcc, 0, '', :adiantamento, 0, 0, 0, 0, '');
  END
  SELECT COALESCE(SUM(IIF(c.calpro <= 5000, c.calval, 0)), 0),
         COALESCE(SUM(IIF(c.calpro > 5000, c.calval, 0)), 0)
  FROM cal c
  JOIN emp e ON e.empcod = c.calemp
  LEFT JOIN pro p ON p.empreg = e.empreg AND p.procod = c.calpro
  WHERE c.calemp = :emp AND c.calcod = :cod AND c.calmac = :mac AND c.calesp = :esp
    AND (c.calpro < 9000 OR c.calpro = 9002)
    AND COALESCE(CASE WHEN :tfu = 8 THEN p.procsp WHEN :tfu = 3 THEN p.profav ELSE p.proesp END, 0) = 0
  INTO :proventos, :descontos;
  EXECUTE PROCEDURE calc_gravaritem (:emp, :cod, :mac, :esp, 9003, 0, 0, '', :proventos, 0, 0, 0, 2,
                                     'TOTAL DE PROVENTOS');
  EXECUTE PROCEDURE calc_gravaritem (:emp, :cod, :mac, :esp, 9004, 0, 0, '', :descontos, 0, 0, 0, 2,
                                     'TOTAL DE DESCONTOS');
  EXECUTE PROCEDURE calc_gravaritem (:emp, :cod, :mac, :esp, 9005, 0, 0, '', :proventos - :descontos, 0, 0, 0, 2,
                                     'LIQUIDO A RECEBER');

  -- Bases the payslip and the other calculations read, unless a rule already wrote them.
  FOR SELECT b FROM (SELECT 9011 AS b FROM rdb$database UNION ALL SELECT 9012 FROM rdb$database
                     UNION ALL SELECT 9020 FROM rdb$database UNION ALL SELECT 9021 FROM rdb$database
                     UNION ALL SELECT 9023 FROM rdb$database UNION ALL SELECT 9030 FROM rdb$database)
      INTO :base
  DO
  BEGIN
    SELECT valor FROM calc_base (:emp, :cod, :mac, :esp, :base) INTO :valor;
    IF (valor > 0 AND NOT EXISTS (SELECT 1 FROM cal WHERE calemp = :emp AND calcod = :cod AND calmac = :mac
                                    AND calesp = :esp AND calpro = :base)) THEN
      EXECUTE PROCEDURE calc_gravaritem (:emp, :cod, :mac, :esp, :base, :pcc, 0, '', :valor, 0, 0, 0, 2, '');
  END

  SELECT valor FROM calc_base (:emp, :cod, :mac, :esp, 9011) INTO :binss;
  SELECT valor FROM calc_base (:emp, :cod, :mac, :esp, 9012) INTO :binss13;
  SELECT total FROM calc_totalitem (:emp, :cod, :mac, :esp, 9014) INTO :bfgts;
  SELECT total FROM calc_totalitem (:emp, :cod, :mac, :esp, 9015) INTO :bfgts13;
  UPDATE OR INSERT INTO basefgts (funemp, funcod, funmac, funesp, funpcc, funtfu, funrpp, binss, binss13, bfgts,
                                  bfgts13, vinss, vinss13, salmat, sfamilia)
  VALUES (:emp, :cod, :mac, :esp, :pcc, :tfu, :rpp, :binss, :binss13, :bfgts, :bfgts13,
          (SELECT total FROM calc_totalitem (:emp, :cod, :mac, :esp, 5001)),
          (SELECT total FROM calc_totalitem (:emp, :cod, :mac, :esp, 5004)),
          (SELECT total FROM calc_totalitem (:emp, :cod, :mac, :esp, 6)),
          (SELECT total FROM calc_totalitem (:emp, :cod, :mac, :esp, 99)))
  MATCHING (funemp, funcod, funmac, funesp);
END^

-- Dangerous-work premium (8): the worker's percentage of base 9025.
CREATE OR ALTER PROCEDURE calc_periculosidade (emp INTEGER, cod INTEGER, mac DATE, esp INTEGER, grava INTEGER)
AS
DECLARE pcc INTEGER;
DECLARE per NUMERIC(18,4) = 0;
DECLARE achou SMALLINT;
DECLARE base NUMERIC(18,4);
DECLARE v NUMERIC(18,4);
BEGIN
  IF (esp IN (5, 6)) THEN EXIT;
  SELECT achou FROM calc_verbadigitada (:emp, :cod, :mac, :esp, :grava, 8) INTO :achou;
  IF (achou = 1) THEN EXIT;
  SELECT funpcc, funper FROM fun WHERE funemp = :emp AND funcod = :cod INTO :pcc, :per;
  IF (per <= 0) THEN EXIT;
  SELECT valor FROM calc_base (:emp, :cod, :mac, :esp, 9025) INTO :base;
  IF (base <= 0) THEN EXIT;
  v = ROUND(base * per / 100, 2);
  IF (v > 0) THEN
    EXECUTE PROCEDURE calc_gravaritem (:emp, :cod, :mac, :grava, 8, :pcc, :per, '%', :v, 0, 0, :per, 0, '');
END^

-- Unhealthy-work premium (7): the worker's percentage of the minimum wage, the monthly salary, the
-- union's floor or base 9034, for the days worked in the month less the days of absence (items 5012
-- and 5051).
CREATE OR ALTER PROCEDURE calc_insalubridade (emp INTEGER, cod INTEGER, mac DATE, esp INTEGER, grava INTEGER,
                                              dias NUMERIC(18,4))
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
  SELECT achou FROM calc_verbadigitada (:emp, :cod, :mac, :esp, :grava, 7) INTO :achou;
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
  ELSE IF (mob = 3) THEN SELECT valor FROM calc_base (:emp, :cod, :mac, :esp, 9034) INTO :base;
  IF (COALESCE(base, 0) <= 0) THEN EXIT;
  v = base * pin / 100;
  IF (dias > udi) THEN dias = udi;
  SELECT COALESCE(SUM(calhrs), 0), COALESCE(SUM(calqtd), 0), COALESCE(SUM(calval), 0) FROM cal
  WHERE calemp = :emp AND calcod = :cod AND calmac = :mac AND calpro IN (5012, 5051) AND calesp = :esp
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
    EXECUTE PROCEDURE calc_gravaritem (:emp, :cod, :mac, :grava, 7, :pcc, :pin, '%', :v, :base, 0, :pin, 0, '');
END^

-- Paid weekly rest on variable items (1000 + the item's code): the month's rest percentage of every
-- earning already calculated whose pay item enters the rest base.
CREATE OR ALTER PROCEDURE calc_dsr (emp INTEGER, cod INTEGER, mac DATE, esp INTEGER, grava INTEGER)
AS
DECLARE pds NUMERIC(18,4) = 0;
DECLARE pro INTEGER;
DECLARE pcc INTEGER;
DECLARE val NUMERIC(18,4);
DECLARE achou SMALLINT;
DECLARE v NUMERIC(18,4);
BEGIN
  SELECT dmepds FROM dme WHERE dmeemp = :emp AND dmecod = :cod AND dmemac = :mac INTO :pds;
  FOR SELECT c.calpro, c.calpcc, c.calval FROM cal c
      JOIN emp e ON e.empcod = c.calemp
      JOIN pro p ON p.empreg = e.empreg AND p.procod = c.calpro
      WHERE c.calemp = :emp AND c.calcod = :cod AND c.calmac = :mac AND c.calesp = :esp AND c.calpro <= 5000
        AND c.calpro < 1000 AND p.prodsr = 1
      ORDER BY c.calpro
      INTO :pro, :pcc, :val
  DO
  BEGIN
    SELECT achou FROM calc_verbadigitada (:emp, :cod, :mac, :esp, :grava, :pro + 1000) INTO :achou;
    v = ROUND(val * COALESCE(pds, 0) / 100, 2);
    IF (achou = 0 AND v > 0) THEN
      EXECUTE PROCEDURE calc_gravaritem (:emp, :cod, :mac, :grava, :pro + 1000, :pcc, :pds, '%', :v, 0, 0, :pds, 0,
                                         '');
  END
END^

-- Percentage entries: the typed percentage of the item's unit value, or of base 9039 without one.
CREATE OR ALTER PROCEDURE calc_verbapercentual (emp INTEGER, cod INTEGER, mac DATE, esp INTEGER, grava INTEGER)
AS
DECLARE base NUMERIC(18,4);
DECLARE pro INTEGER;
DECLARE dpcc INTEGER;
DECLARE dpct NUMERIC(18,4);
DECLARE dnom VARCHAR(40);
DECLARE unit NUMERIC(18,4);
DECLARE v NUMERIC(18,4);
BEGIN
  SELECT valor FROM calc_base (:emp, :cod, :mac, :esp, 9039) INTO :base;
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
                                         :dnom);
  END
END^

-- Transport voucher (5020): the item's percentage of base 9031 (for establishments that count working
-- days, only the share of the shift's working days the worker was present), but never more than the
-- vouchers bought for the worker in the month cost.
CREATE OR ALTER PROCEDURE calc_valetransporte (emp INTEGER, cod INTEGER, mac DATE, esp INTEGER, grava INTEGER)
AS
DECLARE pcc INTEGER;
DECLARE vat SMALLINT = 0;
DECLARE achou SMALLINT;
DECLARE pct NUMERIC(18,4) = 0;
DECLARE base NUMERIC(18,4);
DECLARE custo NUMERIC(18,4);
DECLARE v NUMERIC(18,4) = 0;
DECLARE empreg INTEGER;
DECLARE modo SMALLINT;
DECLARE tur INTEGER;
DECLARE udi NUMERIC(18,4);
DECLARE faltas NUMERIC(18,4);
DECLARE diasfalta NUMERIC(18,4);
DECLARE nabase NUMERIC(18,4);
DECLARE uteis INTEGER;
BEGIN
  SELECT achou FROM calc_verbadigitada (:emp, :cod, :mac, :esp, :grava, 5020) INTO :achou;
  IF (achou = 1) THEN EXIT;
  SELECT funpcc, funvat FROM fun WHERE funemp = :emp AND funcod = :cod INTO :pcc, :vat;
  IF (vat <> 1) THEN EXIT;
  SELECT p.propct FROM emp e JOIN pro p ON p.empreg = e.empreg WHERE e.empcod = :emp AND p.procod = 5020
  INTO :pct;
  SELECT valor FROM calc_base (:emp, :cod, :mac, :esp, 9031) INTO :base;
  SELECT e.empreg, COALESCE(e.empvtr, 0), f.funtur, d.dmeudi FROM fun f
  JOIN emp e ON e.empcod = f.funemp
  LEFT JOIN dme d ON d.dmeemp = f.funemp AND d.dmecod = f.funcod AND d.dmemac = :mac
  WHERE f.funemp = :emp AND f.funcod = :cod INTO :empreg, :modo, :tur, :udi;
  IF (modo = 1 AND udi > 0) THEN
  BEGIN
    -- Working days: the salary base less absences, per day of the month, for the shift's working days
    -- less the days absent.
    SELECT COALESCE(SUM(c.calval), 0), COALESCE(SUM(c.calqtd), 0), COALESCE(SUM(IIF(p.provtr = 1, c.calval, 0)), 0)
    FROM cal c LEFT JOIN pro p ON p.empreg = :empreg AND p.procod = c.calpro
    WHERE c.calemp = :emp AND c.calcod = :cod AND c.calmac = :mac AND c.calesp = :esp AND c.calpro IN (5012, 5051)
    INTO :faltas, :diasfalta, :nabase;
    uteis = 0;
    SELECT turdme FROM tur WHERE empreg = :empreg AND turcod = :tur AND turmac = :mac INTO :uteis;
    -- Absences that already lowered the base are not taken off twice.
    base = (base + nabase - faltas) / udi;
    base = base * (COALESCE(uteis, 0) - IIF(faltas > 0, TRUNC(diasfalta), 0));
  END
  IF (base > 0) THEN v = base * pct / 100;
  SELECT COALESCE(SUM(vtrtot), 0) FROM vtr WHERE vtremp = :emp AND vtrcod = :cod AND vtrmac = :mac INTO :custo;
  IF (custo > 0 AND custo <= v) THEN v = custo;
  v = ROUND(v, 2);
  IF (v > 0) THEN
    EXECUTE PROCEDURE calc_gravaritem (:emp, :cod, :mac, :grava, 5020, :pcc, :pct, '%', :v, 0, 0, 0, 0, '');
END^

-- Health plan (5034) and life insurance (5040): the worker's own value, else the establishment's.
CREATE OR ALTER PROCEDURE calc_beneficio (emp INTEGER, cod INTEGER, mac DATE, esp INTEGER, grava INTEGER,
                                          pro INTEGER)
AS
DECLARE pcc INTEGER;
DECLARE opta SMALLINT = 0;
DECLARE proprio NUMERIC(18,4) = 0;
DECLARE empresa NUMERIC(18,4) = 0;
DECLARE achou SMALLINT;
DECLARE v NUMERIC(18,4);
BEGIN
  IF (esp IN (5, 6)) THEN EXIT;
  SELECT achou FROM calc_verbadigitada (:emp, :cod, :mac, :esp, :grava, :pro) INTO :achou;
  IF (achou = 1) THEN EXIT;
  SELECT f.funpcc, IIF(:pro = 5034, f.funame, f.funsvg), IIF(:pro = 5034, f.funvam, f.funvsv),
         IIF(:pro = 5034, e.empvam, e.empsvg)
  FROM fun f JOIN emp e ON e.empcod = f.funemp
  WHERE f.funemp = :emp AND f.funcod = :cod INTO :pcc, :opta, :proprio, :empresa;
  IF (opta <> 1) THEN EXIT;
  v = IIF(proprio > 0, proprio, COALESCE(empresa, 0));
  v = ROUND(v, 2);
  IF (v > 0) THEN
    EXECUTE PROCEDURE calc_gravaritem (:emp, :cod, :mac, :grava, :pro, :pcc, 0, '', :v, 0, 0, 0, 0, '');
END^

-- Seniority items (14 to 17, one band table each): the first band of the establishment whose months
-- reach the worker's months of service, skipping bands limited to earlier admissions; its percentage
-- of the item's base plus its additional value.
CREATE OR ALTER PROCEDURE calc_tempodeservico (emp INTEGER, cod INTEGER, mac DATE, esp INTEGER, grava INTEGER,
                                               item INTEGER)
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
DECLARE per NUMERIC(18,4);
DECLARE adicional NUMERIC(18,4);
DECLARE des VARCHAR(30);
DECLARE v NUMERIC(18,4) = 0;
DECLARE h NUMERIC(18,4) = 0;
DECLARE pct NUMERIC(18,4) = 0;
BEGIN
  IF (esp IN (5, 6)) THEN EXIT;
  SELECT achou FROM calc_verbadigitada (:emp, :cod, :mac, :esp, :grava, :item) INTO :achou;
  IF (achou = 1) THEN EXIT;
  SELECT valor FROM calc_base (:emp, :cod, :mac, :esp, :item - 14 + 9040) INTO :base;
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
  FOR SELECT qtd, lim, per, val, des FROM (
        SELECT 14 AS it, anuemp AS e, anufai AS fai, anuqtd AS qtd, anulim AS lim, anuper AS per, anuval AS val,
               anudes AS des FROM anu
        UNION ALL SELECT 15, bieemp, biefai, bieqtd, bielim, bieper, bieval, biedes FROM bie
        UNION ALL SELECT 16, triemp, trifai, triqtd, trilim, triper, trival, trides FROM tri
        UNION ALL SELECT 17, quiemp, quifai, quiqtd, quilim, quiper, quival, quides FROM qui)
      WHERE it = :item AND e = :emp AND (lim IS NULL OR lim >= :adm) AND qtd >= :meses
      ORDER BY fai
      INTO :qtd, :lim, :per, :adicional, :des
  DO
  BEGIN
    IF (per > 0) THEN
    BEGIN
      v = base * per / 100; h = base; pct = per;
    END
    v = v + adicional; h = h + adicional;
    LEAVE;
  END
  v = ROUND(v, 2);
  IF (v > 0) THEN
    EXECUTE PROCEDURE calc_gravaritem (:emp, :cod, :mac, :grava, :item, :pcc, :pct, '%', :v, :h, 0, :pct, 0, :des);
END^

-- Commissions (18): the value typed for the month.
CREATE OR ALTER PROCEDURE calc_comissoes (emp INTEGER, cod INTEGER, mac DATE, esp INTEGER, grava INTEGER)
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
                                       :dnom);
END^

-- Travel allowances: up to half the monthly salary as item 26, the excess as item 27.
CREATE OR ALTER PROCEDURE calc_diarias (emp INTEGER, cod INTEGER, mac DATE, esp INTEGER, grava INTEGER)
AS
DECLARE sdm NUMERIC(18,4) = 0;
DECLARE metade NUMERIC(18,4);
DECLARE dpcc INTEGER;
DECLARE dval NUMERIC(18,4);
DECLARE dnom VARCHAR(40);
DECLARE pct26 NUMERIC(18,4) = 0;
DECLARE pct27 NUMERIC(18,4) = 0;
DECLARE v NUMERIC(18,4);
DECLARE x NUMERIC(18,4);
DECLARE r NUMERIC(18,4);
DECLARE s VARCHAR(1);
BEGIN
  SELECT dmesdm FROM dme WHERE dmeemp = :emp AND dmecod = :cod AND dmemac = :mac INTO :sdm;
  metade = ROUND(sdm / 2, 2);
  SELECT p.propct FROM emp e JOIN pro p ON p.empreg = e.empreg WHERE e.empcod = :emp AND p.procod = 26 INTO :pct26;
  SELECT p.propct FROM emp e JOIN pro p ON p.empreg = e.empreg WHERE e.empcod = :emp AND p.procod = 27 INTO :pct27;
  FOR SELECT digpcc, digval, dignom FROM dig
      WHERE digemp = :emp AND digcod = :cod AND digmac = :mac AND digesp = :esp AND digpro = 26 AND digval > 0
      INTO :dpcc, :dval, :dnom
  DO
  BEGIN
    v = dval; x = 0;
    IF (v > metade) THEN BEGIN x = v - metade; v = metade; END
    v = ROUND(v, 2); x = ROUND(x, 2);
    s = ''; r = 0;
    IF (x > 0) THEN BEGIN s = '%'; r = 50; END
    IF (v > 0) THEN
      EXECUTE PROCEDURE calc_gravaritem (:emp, :cod, :mac, :grava, 26, :dpcc, :r, :s, :v, 0, 0, :pct26, 0, :dnom);
    IF (x > 0) THEN
      EXECUTE PROCEDURE calc_gravaritem (:emp, :cod, :mac, :grava, 27, :dpcc, 0, '', :x, 0, 0, :pct27, 0, '');
  END
END^

-- Union monthly fee (5036): the union's percentage of base 9046 or its fixed value, within its
-- minimum and maximum, for workers who pay it.
CREATE OR ALTER PROCEDURE calc_mensalidadesindical (emp INTEGER, cod INTEGER, mac DATE, esp INTEGER,
                                                    grava INTEGER)
AS
DECLARE pcc INTEGER;
DECLARE dms SMALLINT = 0;
DECLARE achou SMALLINT;
DECLARE pms NUMERIC(18,4) = 0;
DECLARE vms NUMERIC(18,4) = 0;
DECLARE mms NUMERIC(18,4) = 0;
DECLARE mam NUMERIC(18,4) = 0;
DECLARE base NUMERIC(18,4);
DECLARE v NUMERIC(18,4) = 0;
DECLARE r NUMERIC(18,4) = 0;
DECLARE s VARCHAR(1) = '';
BEGIN
  SELECT funpcc, fundms FROM fun WHERE funemp = :emp AND funcod = :cod INTO :pcc, :dms;
  IF (dms <> 1) THEN EXIT;
  SELECT achou FROM calc_verbadigitada (:emp, :cod, :mac, :esp, :grava, 5036) INTO :achou;
  IF (achou = 1) THEN EXIT;
  SELECT sinpms, sinvms, sinmms, sinmam FROM dme WHERE dmeemp = :emp AND dmecod = :cod AND dmemac = :mac
  INTO :pms, :vms, :mms, :mam;
  IF (NOT (pms > 0 OR vms > 0)) THEN EXIT;
  IF (pms > 0) THEN
  BEGIN
    SELECT valor FROM calc_base (:emp, :cod, :mac, :esp, 9046) INTO :base;
    IF (base > 0) THEN BEGIN r = pms; s = '%'; v = base * pms / 100; END
  END
  IF (vms > 0) THEN BEGIN r = 0; s = ''; v = vms; END
  v = ROUND(v, 2);
  IF (mms > 0 AND v < mms) THEN v = mms;
  IF (mam > 0 AND v > mam) THEN v = mam;
  IF (v > 0) THEN
    EXECUTE PROCEDURE calc_gravaritem (:emp, :cod, :mac, :grava, 5036, :pcc, :r, :s, :v, 0, 0, 0, 0, '');
END^

-- Salary reversion (5018) in the union's months: its percentage of the monthly salary or its fixed value,
-- within its minimum and ceiling.
CREATE OR ALTER PROCEDURE calc_reversaosalarial (emp INTEGER, cod INTEGER, mac DATE, esp INTEGER, grava INTEGER)
AS
DECLARE pcc INTEGER;
DECLARE achou SMALLINT;
DECLARE mes INTEGER;
DECLARE dr1 INTEGER;
DECLARE dr2 INTEGER;
DECLARE dr3 INTEGER;
DECLARE dr4 INTEGER;
DECLARE prs NUMERIC(18,4) = 0;
DECLARE vrs NUMERIC(18,4) = 0;
DECLARE mrs NUMERIC(18,4) = 0;
DECLARE trs NUMERIC(18,4) = 0;
DECLARE spm NUMERIC(18,4) = 0;
DECLARE v NUMERIC(18,4) = 0;
DECLARE r NUMERIC(18,4) = 0;
DECLARE s VARCHAR(1) = '';
BEGIN
  SELECT achou FROM calc_verbadigitada (:emp, :cod, :mac, :esp, :grava, 5018) INTO :achou;
  IF (achou = 1) THEN EXIT;
  SELECT funpcc FROM fun WHERE funemp = :emp AND funcod = :cod INTO :pcc;
  SELECT sindr1, sindr2, sindr3, sindr4, sinprs, sinvrs, sinmrs, sintrs, dmespm FROM dme
  WHERE dmeemp = :emp AND dmecod = :cod AND dmemac = :mac
  INTO :dr1, :dr2, :dr3, :dr4, :prs, :vrs, :mrs, :trs, :spm;
  mes = EXTRACT(MONTH FROM mac);
  IF (mes NOT IN (dr1, dr2, dr3, dr4) OR NOT (prs > 0 OR vrs > 0)) THEN EXIT;
  IF (prs > 0) THEN BEGIN v = prs * spm / 100; r = prs; s = '%'; END
  IF (vrs > 0) THEN BEGIN v = vrs; r = 0; s = ''; END
  IF (v > 0) THEN
  BEGIN
    IF (mrs > 0 AND v < mrs) THEN BEGIN v = mrs; r = 0; s = ''; END
    IF (trs > 0 AND v > trs) THEN BEGIN v = trs; r = 0; s = ''; END
  END
  v = ROUND(v, 2);
  IF (v > 0) THEN
    EXECUTE PROCEDURE calc_gravaritem (:emp, :cod, :mac, :grava, 5018, :pcc, :r, :s, :v, 0, 0, 0, 0, '');
END^

-- Confederative or assistance contribution (5017): the union's percentage of base 9036 or its fixed
-- value, within its minimum and maximum.
CREATE OR ALTER PROCEDURE calc_confederativa (emp INTEGER, cod INTEGER, mac DATE, esp INTEGER, grava INTEGER)
AS
DECLARE pcc INTEGER;
DECLARE achou SMALLINT;
DECLARE cfd NUMERIC(18,4) = 0;
DECLARE vcc NUMERIC(18,4) = 0;
DECLARE mcc NUMERIC(18,4) = 0;
DECLARE tcc NUMERIC(18,4) = 0;
DECLARE base NUMERIC(18,4);
DECLARE v NUMERIC(18,4) = 0;
DECLARE r NUMERIC(18,4) = 0;
DECLARE s VARCHAR(1) = '';
BEGIN
  SELECT achou FROM calc_verbadigitada (:emp, :cod, :mac, :esp, :grava, 5017) INTO :achou;
  IF (achou = 1) THEN EXIT;
  SELECT funpcc FROM fun WHERE funemp = :emp AND funcod = :cod INTO :pcc;
  SELECT sincfd, sinvcc, sinmcc, sintcc FROM dme WHERE dmeemp = :emp AND dmecod = :cod AND dmemac = :mac
  INTO :cfd, :vcc, :mcc, :tcc;
  IF (NOT (cfd > 0 OR vcc > 0)) THEN EXIT;
  IF (cfd > 0) THEN
  BEGIN
    SELECT valor FROM calc_base (:emp, :cod, :mac, :esp, 9036) INTO :base;
    IF (base > 0) THEN BEGIN v = base * cfd / 100; r = cfd; s = '%'; END
  END
  IF (vcc > 0) THEN BEGIN v = vcc; r = 0; s = ''; END
  v = ROUND(v, 2);
  IF (mcc > 0 AND v < mcc) THEN BEGIN v = mcc; r = 0; s = ''; END
  IF (tcc > 0 AND v > tcc) THEN BEGIN v = tcc; r = 0; s = ''; END
  IF (v > 0) THEN
    EXECUTE PROCEDURE calc_gravaritem (:emp, :cod, :mac, :grava, 5017, :pcc, :r, :s, :v, 0, 0, 0, 0, '');
END^

-- Union contribution (5007): one day of the union salary (or of base 9035 when the establishment says
-- so). Since the contribution became optional it is deducted only from workers marked to have it
-- deducted: in March, or in the month after an admission from April on.
CREATE OR ALTER PROCEDURE calc_contribuicaosindical (emp INTEGER, cod INTEGER, mac DATE, esp INTEGER,
                                                     grava INTEGER)
AS
DECLARE pcc INTEGER;
DECLARE csi SMALLINT = 0;
DECLARE pag SMALLINT = 0;
DECLARE tfu SMALLINT;
DECLARE adm DATE;
DECLARE achou SMALLINT;
DECLARE bcs SMALLINT = 0;
DECLARE sca NUMERIC(18,4) = 0;
DECLARE hpd NUMERIC(18,4) = 0;
DECLARE spm NUMERIC(18,4) = 0;
DECLARE base NUMERIC(18,4) = 0;
DECLARE v NUMERIC(18,4);
BEGIN
  SELECT achou FROM calc_verbadigitada (:emp, :cod, :mac, :esp, :grava, 5007) INTO :achou;
  IF (achou = 1) THEN EXIT;
  SELECT funpcc, funcsi, funpag, funtfu, funadm FROM fun WHERE funemp = :emp AND funcod = :cod
  INTO :pcc, :csi, :pag, :tfu, :adm;
  IF (csi <> 1) THEN EXIT;
  IF (NOT (EXTRACT(MONTH FROM mac) = 3 OR
           (EXTRACT(MONTH FROM mac) >= 4 AND adm IS NOT NULL AND
            DATEADD(1 MONTH TO DATEADD(1 - EXTRACT(DAY FROM adm) DAY TO adm)) = mac))) THEN
    EXIT;
  SELECT COALESCE(empbcs, 0) FROM emp WHERE empcod = :emp INTO :bcs;
  SELECT dmesca, dmehpd, dmespm FROM dme WHERE dmeemp = :emp AND dmecod = :cod AND dmemac = :mac
  INTO :sca, :hpd, :spm;
  IF (bcs <> 0) THEN SELECT valor FROM calc_base (:emp, :cod, :mac, :esp, 9035) INTO :base;
  ELSE IF (sca > 0) THEN base = IIF(pag <> 0 AND tfu <> 7, hpd * 30 * sca, sca);
  ELSE base = spm;
  IF (base <= 0) THEN EXIT;
  v = ROUND(base / 30, 2);
  IF (v > 0) THEN
    EXECUTE PROCEDURE calc_gravaritem (:emp, :cod, :mac, :grava, 5007, :pcc, 1, 'D', :v, 0, 0, 0, 0, '');
END^

-- Night work (600): eight hours a day worked (or the typed hours or days) at the hourly salary plus the
-- night base spread over the month's hours, at the item's percentage; a typed value stands as typed.
CREATE OR ALTER PROCEDURE calc_adicionalnoturno (emp INTEGER, cod INTEGER, mac DATE, esp INTEGER, grava INTEGER,
                                                 dias NUMERIC(18,4))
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
      SELECT achou FROM calc_verbadigitada (:emp, :cod, :mac, :esp, :grava, 600) INTO :achou;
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
  SELECT valor FROM calc_base (:emp, :cod, :mac, :esp, 9033) INTO :base;
  IF (base > 0 AND cme > 0) THEN acrescimo = base / cme;
  v = horas * (sph + acrescimo);
  v = v * pct / 100;
  IF (notur <> 0 AND bno <> 0 AND NOT (bno = 1 AND acrescimo > 0)) THEN v = 0;
  v = ROUND(v, 2);
  IF (v > 0) THEN
    EXECUTE PROCEDURE calc_gravaritem (:emp, :cod, :mac, :grava, 600, :pcc, :horas, 'H', :v, :horas, :dias, :pct, 0,
                                       '');
END^

-- Court-ordered alimony of up to four beneficiaries (5010, 5044, 5045, 5046): the beneficiary's
-- percentage of the minimum wage, the monthly salary, the contribution bases or the items defined for
-- it, either as it is or of the pay left after INSS and income tax. Since the alimony itself lowers the
-- income tax, the share of the net pay is solved band by band of the income-tax table.
CREATE OR ALTER PROCEDURE calc_pensao (emp INTEGER, cod INTEGER, mac DATE, esp INTEGER, grava INTEGER)
AS
DECLARE pcc INTEGER;
DECLARE n INTEGER;
DECLARE item INTEGER;
DECLARE achou SMALLINT;
DECLARE pen NUMERIC(18,4);
DECLARE bpe SMALLINT;
DECLARE ape SMALLINT;
DECLARE sit SMALLINT;
DECLARE c NUMERIC(18,4);
DECLARE b NUMERIC(18,4);
DECLARE t NUMERIC(18,4);
DECLARE s NUMERIC(18,4);
DECLARE q NUMERIC(18,4);
DECLARE q2 NUMERIC(18,4);
DECLARE q3 NUMERIC(18,4);
DECLARE q4 NUMERIC(18,4);
DECLARE g NUMERIC(18,4);
DECLARE unica SMALLINT;
DECLARE indtab DATE;
DECLARE tab DATE;
DECLARE indsal NUMERIC(18,4) = 0;
DECLARE spm NUMERIC(18,4) = 0;
DECLARE f NUMERIC(18,4);
DECLARE r NUMERIC(18,4);
DECLARE d NUMERIC(18,4);
DECLARE lim NUMERIC(18,4);
DECLARE per NUMERIC(18,4);
DECLARE a NUMERIC(18,4);
DECLARE a1 NUMERIC(18,4);
DECLARE rr NUMERIC(18,4);
DECLARE num NUMERIC(18,4);
DECLARE den NUMERIC(18,4);
DECLARE liquidado SMALLINT;
DECLARE rq NUMERIC(18,4); DECLARE dq NUMERIC(18,4); DECLARE sq SMALLINT;
DECLARE r2 NUMERIC(18,4); DECLARE d2 NUMERIC(18,4); DECLARE s2 SMALLINT;
DECLARE r3 NUMERIC(18,4); DECLARE d3 NUMERIC(18,4); DECLARE s3 SMALLINT;
DECLARE r4 NUMERIC(18,4); DECLARE d4 NUMERIC(18,4); DECLARE s4 SMALLINT;
DECLARE familia NUMERIC(18,4);
DECLARE pro INTEGER;
BEGIN
  SELECT funpcc FROM fun WHERE funemp = :emp AND funcod = :cod INTO :pcc;
  SELECT MAX(indmac) FROM ime WHERE indmac <= :mac INTO :indtab;
  SELECT indsal FROM ime WHERE indmac = :indtab INTO :indsal;
  SELECT dmespm FROM dme WHERE dmeemp = :emp AND dmecod = :cod AND dmemac = :mac INTO :spm;
  SELECT MAX(irfmac) FROM irf WHERE irfmac <= :mac INTO :tab;
  n = 1;
  WHILE (n <= 4) DO
  BEGIN
    item = DECODE(n, 1, 5010, 2, 5044, 3, 5045, 5046);
    pen = 0; bpe = NULL; ape = NULL; sit = 0;
    SELECT DECODE(:n, 1, funpen1, 2, funpen2, 3, funpen3, funpen4), DECODE(:n, 1, funbpe1, 2, funbpe2, 3, funbpe3, funbpe4),
           DECODE(:n, 1, funape1, 2, funape2, 3, funape3, funape4), DECODE(:n, 1, funsit1, 2, funsit2, 3, funsit3, funsit4)
    FROM fpa WHERE fpaemp = :emp AND fpacod = :cod INTO :pen, :bpe, :ape, :sit;
    SELECT achou FROM calc_verbadigitada (:emp, :cod, :mac, :esp, :grava, :item) INTO :achou;
    IF (achou = 0 AND sit = 1 AND pen > 0) THEN
    BEGIN
      c = pen / 100;
      b = 0;
      IF (bpe = 0) THEN b = IIF(esp = 5, indsal / 2, indsal);
      ELSE IF (bpe = 1) THEN b = IIF(esp = 5, spm / 2, spm);
      ELSE IF (bpe = 2) THEN
      BEGIN
        SELECT valor FROM calc_base (:emp, :cod, :mac, :esp, 9011) INTO :t; b = b + t;
        SELECT valor FROM calc_base (:emp, :cod, :mac, :esp, 9012) INTO :t; b = b + t;
        SELECT valor FROM calc_base (:emp, :cod, :mac, :esp, 9013) INTO :t; b = b + t;
      END
      ELSE IF (bpe = 3) THEN
        -- Each beneficiary's base is made of the items defined for that beneficiary.
        FOR SELECT dpapro FROM dpa WHERE dpaemp = :emp AND dpacod = :cod AND dpaseq = :item
              AND dpapro NOT IN (5002, 5003, 5021, 5022, 5023, 99)
            INTO :pro
        DO
        BEGIN
          SELECT total FROM calc_totalitem (:emp, :cod, :mac, :esp, :pro) INTO :t;
          b = b + IIF(pro > 5000, -t, t);
        END
      IF (b > 0) THEN
      BEGIN
        IF (ape = 1) THEN a = b * c;
        ELSE
        BEGIN
          s = 0; q = 0; q2 = 0; q3 = 0; q4 = 0; g = 0;
          IF (esp = 1) THEN
          BEGIN
            SELECT total FROM calc_totalitem (:emp, :cod, :mac, :esp, 5001) INTO :t; s = t;
            SELECT total FROM calc_totalitem (:emp, :cod, :mac, :esp, 5004) INTO :t; s = s + t;
            SELECT valor FROM calc_base (:emp, :cod, :mac, :esp, 9020) INTO :q;
            SELECT valor FROM calc_base (:emp, :cod, :mac, :esp, 9023) INTO :q3;
            SELECT total FROM calc_totalitem (:emp, :cod, :mac, 3, 5003) INTO :g;
          END
          ELSE IF (esp = 6) THEN
          BEGIN
            SELECT total FROM calc_totalitem (:emp, :cod, :mac, :esp, 5004) INTO :s;
            SELECT valor FROM calc_base (:emp, :cod, :mac, :esp, 9021) INTO :q;
          END
          IF (q < 0) THEN q = 0;
          IF (q2 >= 0 AND q = 0) THEN BEGIN q = q2; q2 = 0; END
          IF (q2 < 0) THEN q2 = 0;
          IF (q3 >= 0 AND q = 0) THEN BEGIN q = q3; q3 = 0; END
          IF (q3 < 0) THEN BEGIN q3 = 0; g = 0; END
          IF (q4 >= 0 AND q = 0) THEN BEGIN q = q4; q4 = 0; END
          IF (q4 < 0) THEN q4 = 0;
          unica = IIF(esp = 6 OR (esp = 1 AND q3 = 0), 1, 0);
          f = 0; liquidado = 0; a = 0;
          rq = 0; dq = 0; sq = 0; r2 = 0; d2 = 0; s2 = 0; r3 = 0; d3 = 0; s3 = 0; r4 = 0; d4 = 0; s4 = 0;
          FOR SELECT irfval, irfper, irfded FROM irf WHERE irfmac = :tab ORDER BY irffxa INTO :lim, :per, :d
          DO
          BEGIN
            IF (per <= 0) THEN f = lim;
            ELSE
            BEGIN
              r = per / 100;
              IF (unica = 1) THEN
              BEGIN
                liquidado = 1;
                rr = 0;
                den = 1 - r * c;
                IF (g > 0) THEN
                BEGIN
                  num = d + (b - s - r * q);
                  num = num * c;
                  a1 = num / den;
                  rr = g - (r * (q - a1) - d);
                  IF (rr > 0) THEN rr = den * rr; ELSE rr = 0;
                END
                num = d + (b - s - r * q) - rr;
                num = num * c;
                a = num / den;
                IF (f >= q - a) THEN BEGIN a = (b - s) * c; LEAVE; END
                IF (q - a <= lim) THEN LEAVE;
              END
              ELSE
              BEGIN
                IF (sq = 0 AND q > f) THEN BEGIN rq = r; dq = d; END
                IF (s3 = 0 AND q3 > f) THEN BEGIN r3 = r; d3 = d; END
                IF (s2 = 0 AND q2 > f) THEN BEGIN r2 = r; d2 = d; END
                IF (s4 = 0 AND q4 > f) THEN BEGIN r4 = r; d4 = d; END
                den = 1 - (rq + r3 + r2 + r4) * c;
                num = (b - s) - q * rq + dq - q3 * r3 + d3 - q2 * r2 + d2 - q4 * r4 + d4;
                num = num * c;
                a = num / den;
                rr = g - ((q3 - a) * r3 - d3);
                IF (rr > 0) THEN rr = (1 - c * r3) * rr; ELSE rr = 0;
                IF (sq = 0 AND rq > 0 AND f >= q - a) THEN BEGIN rq = 0; dq = 0; END
                IF (s3 = 0 AND r3 > 0 AND f >= q3 - a) THEN BEGIN r3 = 0; d3 = 0; END
                IF (s2 = 0 AND r2 > 0 AND f >= q2 - a) THEN BEGIN r2 = 0; d2 = 0; END
                IF (s4 = 0 AND r4 > 0 AND f >= q4 - a) THEN BEGIN r4 = 0; d4 = 0; END
                den = 1 - (rq + r3 + r2 + r4) * c;
                num = (b - s) - q * rq + dq - q3 * r3 + d3 - rr - q2 * r2 + d2 - q4 * r4 + d4;
                num = num * c;
                a = num / den;
                IF (sq = 0 AND q - a <= lim) THEN sq = 1;
                IF (s3 = 0 AND q3 - a <= lim) THEN s3 = 1;
                IF (s2 = 0 AND q2 - a <= lim) THEN s2 = 1;
                IF (s4 = 0 AND q4 - a <= lim) THEN s4 = 1;
                IF (sq + s2 + s3 + s4 > 0) THEN liquidado = 1;
              END
            END
          END
          IF (liquidado = 0) THEN a = (b - s) * c;
        END
        a = ROUND(a, 2);
        IF (EXISTS (SELECT 1 FROM dpa WHERE dpaemp = :emp AND dpacod = :cod AND dpaseq = :item AND dpapro = 99)) THEN
        BEGIN
          SELECT total FROM calc_totalitem (:emp, :cod, :mac, :esp, 99) INTO :familia;
          a = a + familia;
        END
        IF (a > 0) THEN
          EXECUTE PROCEDURE calc_gravaritem (:emp, :cod, :mac, :grava, :item, :pcc, :pen, '%', :a, 0, 0, 0, 0, '');
      END
    END
    n = n + 1;
  END
END^

-- Additional item (68): the worker's percentage of base 9038.
CREATE OR ALTER PROCEDURE calc_verbaadicional (emp INTEGER, cod INTEGER, mac DATE, esp INTEGER, grava INTEGER)
AS
DECLARE pcc INTEGER;
DECLARE pva NUMERIC(18,4) = 0;
DECLARE achou SMALLINT;
DECLARE base NUMERIC(18,4);
DECLARE v NUMERIC(18,4);
BEGIN
  SELECT achou FROM calc_verbadigitada (:emp, :cod, :mac, :esp, :grava, 68) INTO :achou;
  IF (achou = 1) THEN EXIT;
  SELECT funpcc, funpva FROM fun WHERE funemp = :emp AND funcod = :cod INTO :pcc, :pva;
  SELECT valor FROM calc_base (:emp, :cod, :mac, :esp, 9038) INTO :base;
  IF (pva <= 0 OR base <= 0) THEN EXIT;
  v = ROUND(base * pva / 100, 2);
  IF (v > 0) THEN
    EXECUTE PROCEDURE calc_gravaritem (:emp, :cod, :mac, :grava, 68, :pcc, :pva, '%', :v, :base, 0, :pva, 0, '');
END^

-- Teachers' activity hours (67): the item's percentage of base 9027.
CREATE OR ALTER PROCEDURE calc_horaatividade (emp INTEGER, cod INTEGER, mac DATE, esp INTEGER, grava INTEGER)
AS
DECLARE pcc INTEGER;
DECLARE pct NUMERIC(18,4) = 0;
DECLARE achou SMALLINT;
DECLARE base NUMERIC(18,4);
DECLARE v NUMERIC(18,4);
BEGIN
  SELECT achou FROM calc_verbadigitada (:emp, :cod, :mac, :esp, :grava, 67) INTO :achou;
  IF (achou = 1) THEN EXIT;
  SELECT funpcc FROM fun WHERE funemp = :emp AND funcod = :cod INTO :pcc;
  SELECT p.propct FROM emp e JOIN pro p ON p.empreg = e.empreg WHERE e.empcod = :emp AND p.procod = 67 INTO :pct;
  SELECT valor FROM calc_base (:emp, :cod, :mac, :esp, 9027) INTO :base;
  IF (base <= 0) THEN EXIT;
  v = ROUND(base * pct / 100, 2);
  IF (v > 0) THEN
    EXECUTE PROCEDURE calc_gravaritem (:emp, :cod, :mac, :grava, 67, :pcc, :pct, '%', :v, :base, 0, :pct, 0, '');
END^

-- Meals: the credit (61) and the deduction (5027) of the establishment's meal value, each by its own
-- mode (1 the value, 2 the meal days of the worker's shift or the days worked, 3 the weekdays of the
-- month, 4 for the deduction the value as it is), reduced to the item's percentage. Typed entries of a
-- part replace its calculation.
CREATE OR ALTER PROCEDURE calc_refeicoes (emp INTEGER, cod INTEGER, mac DATE, esp INTEGER, grava INTEGER,
                                          dias NUMERIC(18,4))
AS
DECLARE pcc INTEGER;
DECLARE empreg INTEGER;
DECLARE valor NUMERIC(18,4) = 0;
DECLARE modocredito SMALLINT = 0;
DECLARE mododesconto SMALLINT = 0;
DECLARE rcr SMALLINT = 0;
DECLARE alm SMALLINT = 0;
DECLARE tur INTEGER;
DECLARE passo INTEGER;
DECLARE item INTEGER;
DECLARE modo SMALLINT;
DECLARE elegivel SMALLINT;
DECLARE pct NUMERIC(18,4);
DECLARE digitado SMALLINT;
DECLARE dpcc INTEGER;
DECLARE dqtd NUMERIC(18,4);
DECLARE dval NUMERIC(18,4);
DECLARE dnom VARCHAR(40);
DECLARE n NUMERIC(18,4);
DECLARE d DATE;
DECLARE v NUMERIC(18,4);
DECLARE r NUMERIC(18,4);
DECLARE s VARCHAR(1);
DECLARE q NUMERIC(18,4);
BEGIN
  IF (esp IN (5, 6)) THEN EXIT;
  SELECT e.empreg, COALESCE(e.empalm, 0), COALESCE(e.empcrf, 0), COALESCE(e.empdal, 0), f.funpcc, f.funrcr,
         f.funalm, f.funtur
  FROM fun f JOIN emp e ON e.empcod = f.funemp WHERE f.funemp = :emp AND f.funcod = :cod
  INTO :empreg, :valor, :modocredito, :mododesconto, :pcc, :rcr, :alm, :tur;
  passo = 1;
  WHILE (passo <= 2) DO
  BEGIN
    item = IIF(passo = 1, 61, 5027);
    modo = IIF(passo = 1, modocredito, mododesconto);
    elegivel = IIF(IIF(passo = 1, rcr, alm) = 1 AND valor > 0 AND modo > 0, 1, 0);
    pct = 100;
    SELECT p.propct FROM pro p WHERE p.empreg = :empreg AND p.procod = :item INTO :pct;
    digitado = 0;
    FOR SELECT digpcc, digqtd, digval, dignom FROM dig
        WHERE digemp = :emp AND digcod = :cod AND digmac = :mac AND digesp = :esp AND digpro = :item
        INTO :dpcc, :dqtd, :dval, :dnom
    DO
    BEGIN
      digitado = 1;
      IF (elegivel = 1) THEN
      BEGIN
        v = valor; r = 0; s = '';
        IF (dval >= 0 AND dqtd = 0) THEN v = dval;
        ELSE IF (dqtd > 0) THEN
        BEGIN
          r = dqtd; s = 'D'; v = valor * dqtd;
          IF (pct <> 100) THEN v = v * pct / 100;
          v = ROUND(v, 2);
        END
        IF (v > 0) THEN
          EXECUTE PROCEDURE calc_gravaritem (:emp, :cod, :mac, :grava, :item, :dpcc, :r, :s, :v, 0, 0, 0, 1, :dnom);
      END
    END
    IF (digitado = 0 AND elegivel = 1) THEN
    BEGIN
      v = valor; r = 0; s = ''; q = 0;
      IF (modo = 1) THEN BEGIN r = pct; s = '%'; END
      ELSE IF (modo = 2) THEN
      BEGIN
        n = NULL;
        -- The meal table holds the open meal days of the shift; without any, the days worked stand in.
        SELECT COUNT(*) FROM tme WHERE empreg = :empreg AND tmecod = :tur AND tmemac = :mac
        HAVING COUNT(*) > 0 INTO :n;
        IF (n IS NULL) THEN n = dias;
        r = n; s = 'D'; v = valor * n; q = n;
      END
      ELSE IF (modo = 3) THEN
      BEGIN
        n = 0; d = mac;
        WHILE (d < DATEADD(1 MONTH TO mac)) DO
        BEGIN
          IF (EXTRACT(WEEKDAY FROM d) BETWEEN 1 AND 5) THEN n = n + 1;
          d = DATEADD(1 DAY TO d);
        END
        r = n; s = 'D'; v = valor * n;
      END
      IF (v > 0) THEN
      BEGIN
        IF (pct <> 100) THEN v = v * pct / 100;
        v = ROUND(v, 2);
        IF (v > 0) THEN
          EXECUTE PROCEDURE calc_gravaritem (:emp, :cod, :mac, :grava, :item, :pcc, :r, :s, :v, 0, :q, 0, 0, '');
      END
    END
    passo = passo + 1;
  END
END^

-- Food basket (63 credit, 5029 deduction) and breakfast (65 credit, 5030 deduction): the establishment's
-- value once (mode 1) or per day worked (mode 2), reduced to the item's percentage; a typed entry of a
-- part replaces it.
CREATE OR ALTER PROCEDURE calc_cestaoucafe (emp INTEGER, cod INTEGER, mac DATE, esp INTEGER, grava INTEGER,
                                            dias NUMERIC(18,4), desconto INTEGER)
AS
DECLARE pcc INTEGER;
DECLARE empreg INTEGER;
DECLARE valor NUMERIC(18,4) = 0;
DECLARE modocredito SMALLINT = 0;
DECLARE mododesconto SMALLINT = 0;
DECLARE credita SMALLINT = 0;
DECLARE desconta SMALLINT = 0;
DECLARE passo INTEGER;
DECLARE item INTEGER;
DECLARE modo SMALLINT;
DECLARE pct NUMERIC(18,4);
DECLARE achou SMALLINT;
DECLARE v NUMERIC(18,4);
DECLARE r NUMERIC(18,4);
DECLARE s VARCHAR(1);
BEGIN
  IF (esp IN (5, 6)) THEN EXIT;
  IF (desconto = 5029) THEN
    SELECT e.empreg, COALESCE(e.empceb, 0), e.empccb, e.empdcb, f.funpcc, f.funcbc, f.funceb
    FROM fun f JOIN emp e ON e.empcod = f.funemp WHERE f.funemp = :emp AND f.funcod = :cod
    INTO :empreg, :valor, :modocredito, :mododesconto, :pcc, :credita, :desconta;
  ELSE
    SELECT e.empreg, COALESCE(e.empcam, 0), e.empccm, e.empdcm, f.funpcc, f.funcmc, f.funcam
    FROM fun f JOIN emp e ON e.empcod = f.funemp WHERE f.funemp = :emp AND f.funcod = :cod
    INTO :empreg, :valor, :modocredito, :mododesconto, :pcc, :credita, :desconta;
  passo = 1;
  WHILE (passo <= 2) DO
  BEGIN
    item = IIF(passo = 1, IIF(desconto = 5029, 63, 65), desconto);
    modo = IIF(passo = 1, modocredito, mododesconto);
    SELECT achou FROM calc_verbadigitada (:emp, :cod, :mac, :esp, :grava, :item) INTO :achou;
    IF (achou = 0 AND IIF(passo = 1, credita, desconta) = 1 AND valor > 0 AND modo > 0) THEN
    BEGIN
      pct = 100;
      SELECT p.propct FROM pro p WHERE p.empreg = :empreg AND p.procod = :item INTO :pct;
      v = valor; r = 0; s = '';
      IF (modo = 1) THEN BEGIN r = pct; s = '%'; END
      ELSE IF (modo = 2) THEN BEGIN r = dias; s = 'D'; v = valor * dias; END
      IF (pct <> 100) THEN v = v * pct / 100;
      v = ROUND(v, 2);
      IF (v > 0) THEN
        EXECUTE PROCEDURE calc_gravaritem (:emp, :cod, :mac, :grava, :item, :pcc, :r, :s, :v, 0, :dias, 0, 0, '');
    END
    passo = passo + 1;
  END
END^

-- One worker's calculation of a month and kind (1 monthly, 2 fortnightly advance, 5 and 6 the 13th
-- salary instalments): the previous result of the kind is replaced; the kind's own items come first,
-- then the employer's sequence runs item by item, then FGTS and the totals. Items of the financial
-- record (type 4) are kept.
CREATE OR ALTER PROCEDURE calculonormal (emp INTEGER, cod INTEGER, mac DATE, esp INTEGER)
AS
DECLARE empreg INTEGER;
DECLARE tfu SMALLINT;
DECLARE con SMALLINT;
DECLARE diastrabalhados NUMERIC(18,4);
DECLARE diasdeferias NUMERIC(18,4);
DECLARE diasafastado NUMERIC(18,4);
DECLARE afastamentodomes NUMERIC(18,4);
DECLARE diasmaternidade NUMERIC(18,4);
DECLARE item INTEGER;
DECLARE achou SMALLINT;
DECLARE anu SMALLINT;
DECLARE bie SMALLINT;
DECLARE tri SMALLINT;
DECLARE qui SMALLINT;
DECLARE pva NUMERIC(18,4);
DECLARE hat SMALLINT;
BEGIN
  IF (esp NOT IN (1, 2, 5, 6)) THEN EXIT;
  mac = DATEADD(1 - EXTRACT(DAY FROM mac) DAY TO mac);
  SELECT empreg FROM emp WHERE empcod = :emp INTO :empreg;
  SELECT funtfu, funcon, funanu, funbie, funtri, funqui, funpva, funhat FROM fun
  WHERE funemp = :emp AND funcod = :cod
  INTO :tfu, :con, :anu, :bie, :tri, :qui, :pva, :hat;
  IF (tfu IS NULL) THEN EXIT;
  DELETE FROM cal WHERE calemp = :emp AND calcod = :cod AND calmac = :mac AND calesp = :esp AND caltip <> 4;
  DELETE FROM basefgts WHERE funemp = :emp AND funcod = :cod AND funmac = :mac AND funesp = :esp;
  DELETE FROM med WHERE funemp = :emp AND funcod = :cod AND funmac = :mac AND calesp = :esp;

  SELECT diastrabalhados, diasdeferias, diasafastado, afastamentodomes, diasmaternidade
  FROM calc_diasdomes (:emp, :cod, :mac)
  INTO :diastrabalhados, :diasdeferias, :diasafastado, :afastamentodomes, :diasmaternidade;

  IF (esp = 2) THEN
    EXECUTE PROCEDURE calc_adiantamento (:emp, :cod, :mac, :diastrabalhados);
  ELSE IF (esp IN (5, 6)) THEN
    EXECUTE PROCEDURE calc_decimoterceiro (:emp, :cod, :mac, :esp);

  FOR SELECT scmcod FROM scm WHERE empreg = :empreg AND scmcod IS NOT NULL ORDER BY scmseq INTO :item
  DO
  BEGIN
    IF (item = 12) THEN
      item = item;
    ELSE IF (item = 1) THEN
    BEGIN
      IF (esp = 1) THEN
        EXECUTE PROCEDURE calc_salario (:emp, :cod, :mac, :esp, :esp, :diastrabalhados, :diasdeferias,
                                        :diasafastado, :afastamentodomes, :diasmaternidade);
    END
    ELSE IF (item = 5001) THEN
    BEGIN
      IF (tfu <> 3 AND esp <> 2) THEN EXECUTE PROCEDURE calc_inss (:emp, :cod, :mac, :esp, :esp);
    END
    ELSE IF (item = 5004) THEN
    BEGIN
      IF (esp <> 2) THEN EXECUTE PROCEDURE calc_inssdecimo (:emp, :cod, :mac, :esp, :esp);
    END
    ELSE IF (item = 5002) THEN
    BEGIN
      IF (esp <> 2) THEN EXECUTE PROCEDURE calc_irf (:emp, :cod, :mac, :esp, :esp);
    END
    ELSE IF (item = 5022) THEN
    BEGIN
      IF (esp <> 2) THEN EXECUTE PROCEDURE calc_irfdecimo (:emp, :cod, :mac, :esp, :esp);
    END
    ELSE IF (item = 5023) THEN
    BEGIN
      IF (esp <> 2) THEN EXECUTE PROCEDURE calc_irfferiasindenizadas (:emp, :cod, :mac, :esp, :esp);
    END
    ELSE IF (item = 99) THEN
    BEGIN
      IF (esp = 1) THEN EXECUTE PROCEDURE calc_salariofamilia (:emp, :cod, :mac, :esp, :esp);
    END
    ELSE IF (item BETWEEN 500 AND 599) THEN
    BEGIN
      IF (esp <> 2) THEN EXECUTE PROCEDURE calc_horasextras (:emp, :cod, :mac, :esp, :esp, :item);
    END
    ELSE IF (item = 5007) THEN
    BEGIN
      IF (esp = 1 AND tfu IN (0, 3, 7)) THEN
        EXECUTE PROCEDURE calc_contribuicaosindical (:emp, :cod, :mac, :esp, :esp);
    END
    ELSE IF (item = 5036) THEN
    BEGIN
      IF (esp = 1) THEN EXECUTE PROCEDURE calc_mensalidadesindical (:emp, :cod, :mac, :esp, :esp);
    END
    ELSE IF (item = 5018) THEN
    BEGIN
      IF (esp = 1 AND tfu IN (0, 7, 8)) THEN
        EXECUTE PROCEDURE calc_reversaosalarial (:emp, :cod, :mac, :esp, :esp);
    END
    ELSE IF (item BETWEEN 14 AND 17) THEN
    BEGIN
      IF (esp <> 2 AND ((item = 14 AND anu = 1) OR (item = 15 AND bie = 1) OR (item = 16 AND tri = 1)
                        OR (item = 17 AND qui = 1))) THEN
        EXECUTE PROCEDURE calc_tempodeservico (:emp, :cod, :mac, :esp, :esp, :item);
    END
    ELSE IF (item = 18) THEN
    BEGIN
      IF (esp <> 2) THEN EXECUTE PROCEDURE calc_comissoes (:emp, :cod, :mac, :esp, :esp);
    END
    ELSE IF (item = 26) THEN
    BEGIN
      IF (esp <> 2) THEN EXECUTE PROCEDURE calc_diarias (:emp, :cod, :mac, :esp, :esp);
    END
    ELSE IF (item = 600) THEN
    BEGIN
      IF (esp <> 2) THEN
        EXECUTE PROCEDURE calc_adicionalnoturno (:emp, :cod, :mac, :esp, :esp, :diastrabalhados - :diasdeferias
                                                 - :diasafastado - :afastamentodomes - :diasmaternidade);
    END
    ELSE IF (item = 8) THEN
    BEGIN
      IF (esp <> 2) THEN EXECUTE PROCEDURE calc_periculosidade (:emp, :cod, :mac, :esp, :esp);
    END
    ELSE IF (item = 7) THEN
    BEGIN
      IF (esp <> 2) THEN
        EXECUTE PROCEDURE calc_insalubridade (:emp, :cod, :mac, :esp, :esp,
                                              :diastrabalhados + :diasmaternidade - :diasafastado - :diasdeferias);
    END
    ELSE IF (item = 31) THEN
    BEGIN
      IF (esp <> 2) THEN EXECUTE PROCEDURE calc_dsr (:emp, :cod, :mac, :esp, :esp);
    END
    ELSE IF (item = 32) THEN
    BEGIN
      IF (esp <> 2) THEN EXECUTE PROCEDURE calc_verbapercentual (:emp, :cod, :mac, :esp, :esp);
    END
    ELSE IF (item = 5020) THEN
    BEGIN
      IF (esp <> 2) THEN EXECUTE PROCEDURE calc_valetransporte (:emp, :cod, :mac, :esp, :esp);
    END
    ELSE IF (item IN (5034, 5040)) THEN
    BEGIN
      IF (esp <> 2) THEN EXECUTE PROCEDURE calc_beneficio (:emp, :cod, :mac, :esp, :esp, :item);
    END
    ELSE IF (item = 68) THEN
    BEGIN
      IF (esp <> 2 AND pva > 0) THEN EXECUTE PROCEDURE calc_verbaadicional (:emp, :cod, :mac, :esp, :esp);
    END
    ELSE IF (item = 5027) THEN
    BEGIN
      IF (esp <> 2) THEN EXECUTE PROCEDURE calc_refeicoes (:emp, :cod, :mac, :esp, :esp, :diastrabalhados);
    END
    ELSE IF (item IN (5029, 5030)) THEN
    BEGIN
      IF (esp <> 2) THEN
        EXECUTE PROCEDURE calc_cestaoucafe (:emp, :cod, :mac, :esp, :esp, :diastrabalhados, :item);
    END
    ELSE IF (item = 5003) THEN
    BEGIN
      IF (esp <> 2) THEN EXECUTE PROCEDURE calc_irfferias (:emp, :cod, :mac, :esp, :esp);
    END
    ELSE IF (item IN (5012, 5051)) THEN
    BEGIN
      IF (esp <> 2) THEN SELECT achou FROM calc_verbadigitada (:emp, :cod, :mac, :esp, :esp, :item) INTO :achou;
    END
    ELSE IF (item = 5017) THEN
    BEGIN
      IF (esp <> 2 AND tfu NOT IN (1, 4, 6)) THEN
        EXECUTE PROCEDURE calc_confederativa (:emp, :cod, :mac, :esp, :esp);
    END
    ELSE IF (item = 5010) THEN
    BEGIN
      IF (esp <> 2 AND tfu IN (0, 2, 7, 8)) THEN EXECUTE PROCEDURE calc_pensao (:emp, :cod, :mac, :esp, :esp);
    END
    ELSE IF (item = 67) THEN
    BEGIN
      IF (tfu = 7 AND hat = 1) THEN EXECUTE PROCEDURE calc_horaatividade (:emp, :cod, :mac, :esp, :esp);
    END
    ELSE
      EXECUTE PROCEDURE calc_outraverba (:emp, :cod, :mac, :esp, :esp, :item);
  END

  EXECUTE PROCEDURE calc_fgts (:emp, :cod, :mac, :esp);
  EXECUTE PROCEDURE calc_totais (:emp, :cod, :mac, :esp);
END^

SET TERM ; ^

EXECUTE PROCEDURE sp_recriarauditoria;
