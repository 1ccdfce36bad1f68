-- The walk of the employer's calculation sequence (CALCULARSEQUENCIA), shared by the monthly calculation
-- and the termination, and the monthly calculation of one worker (CALCULONORMAL: kinds 1 monthly
-- payroll, 2 fortnightly advance, 5 and 6 the 13th-salary instalments). The walk hands each item code
-- to the procedure that the rules of the sequence's items (table scmregra, filled by
-- data/050_calculation_dispatch.sql) name for it; the items land in cal, the contribution bases in
-- basefgts and the averages of the 13th salary in med.
-- Amounts are NUMERIC with four decimals; item values are rounded to cents (ROUND: halves away from zero).

CREATE EXCEPTION ex_regra_sem_procedimento 'A regra de um item da sequência de cálculo chama um procedimento que não existe';

SET TERM ^ ;

-- The employer's calculation sequence for one worker, month and kind, item by item: every line of
-- scmregra that names the item code (or, when none names it, the line of every other code) and whose
-- kind, worker kind and worker field conditions hold runs its procedure with (emp, cod, mac, esp_cal,
-- gravarpara) and the line's further arguments. The procedure's name and arguments come only from
-- scmregra, whose checks admit plain names and the walk's own values. A procedure that returns values
-- is read to its end. The caller owns the transaction.
CREATE OR ALTER PROCEDURE calcularsequencia (emp_cod INTEGER, esp_cal INTEGER, gravarpara INTEGER, fun_cod INTEGER,
                                             meseano DATE, ultimodiatrabalhado DATE,
                                             diastrabalhados NUMERIC(18,4), diasdeferias NUMERIC(18,4),
                                             diasafastado NUMERIC(18,4), afastamentodomes NUMERIC(18,4),
                                             diasmaternidade NUMERIC(18,4))
AS
DECLARE emp INTEGER;
DECLARE cod INTEGER;
DECLARE mac DATE;
DECLARE esp INTEGER;
DECLARE grava INTEGER;
DECLARE tfu SMALLINT;
DECLARE anu INTEGER;
DECLARE bie INTEGER;
DECLARE tri INTEGER;
DECLARE qui INTEGER;
DECLARE hat INTEGER;
DECLARE pva NUMERIC(18,4);
DECLARE item INTEGER;
DECLARE pro VARCHAR(63);
DECLARE arg VARCHAR(200);
DECLARE idprocedimento SMALLINT;
DECLARE saidas SMALLINT;
DECLARE nomeado SMALLINT;
DECLARE nome TYPE OF COLUMN rdb$procedures.rdb$procedure_name;
DECLARE chamada VARCHAR(400);
DECLARE linhas INTEGER;
BEGIN
  emp = emp_cod; cod = fun_cod; esp = esp_cal; grava = gravarpara;
  mac = DATEADD(1 - EXTRACT(DAY FROM meseano) DAY TO meseano);
  SELECT funtfu, funanu, funbie, funtri, funqui, funhat, funpva FROM fun WHERE funemp = :emp AND funcod = :cod
  INTO :tfu, :anu, :bie, :tri, :qui, :hat, :pva;
  IF (tfu IS NULL) THEN EXIT;
  FOR SELECT s.scmcod FROM scm s JOIN emp e ON e.empreg = s.empreg
      WHERE e.empcod = :emp AND s.scmcod IS NOT NULL ORDER BY s.scmseq INTO :item
  DO
  BEGIN
    nomeado = IIF(EXISTS (SELECT 1 FROM scmregra WHERE :item BETWEEN regini AND regfim), 1, 0);
    FOR SELECT r.regpro, r.regarg FROM scmregra r
        WHERE ((:nomeado = 1 AND :item BETWEEN r.regini AND r.regfim) OR (:nomeado = 0 AND r.regini IS NULL))
          AND r.regpro <> '' AND POSITION(',' || :esp || ',' IN ',' || r.regesp || ',') > 0
          AND (r.regtfu = '' OR POSITION(',' || :tfu || ',' IN ',' || r.regtfu || ',') > 0)
          AND (r.regntf = '' OR POSITION(',' || :tfu || ',' IN ',' || r.regntf || ',') = 0)
          AND (r.regmar = '' OR (r.regmar = 'FUNANU' AND :anu = 1) OR (r.regmar = 'FUNBIE' AND :bie = 1)
               OR (r.regmar = 'FUNTRI' AND :tri = 1) OR (r.regmar = 'FUNQUI' AND :qui = 1)
               OR (r.regmar = 'FUNHAT' AND :hat = 1) OR (r.regmar = 'FUNPVA' AND :pva > 0))
        ORDER BY r.regord
        INTO :pro, :arg
    DO
    BEGIN
      idprocedimento = NULL;
      nome = UPPER(pro);
      SELECT rdb$procedure_id, COALESCE(rdb$procedure_outputs, 0) FROM rdb$procedures
      WHERE rdb$package_name IS NULL AND rdb$procedure_name = :nome INTO :idprocedimento, :saidas;
      IF (idprocedimento IS NULL) THEN
        EXCEPTION ex_regra_sem_procedimento
          'O item ' || item || ' da sequência de cálculo chama o procedimento ' || pro || ', que não existe.';
      chamada = pro || ' (:emp, :cod, :mac, :esp, :grava' || IIF(arg = '', '', ', ' || arg) || ')';
      -- The common calls go straight to the procedure; the others through a block that takes every
      -- value of the walk, so that the line's arguments may name any of them.
      IF (saidas = 0 AND arg = '') THEN
        EXECUTE STATEMENT ('EXECUTE PROCEDURE ' || chamada)
          (emp := :emp, cod := :cod, mac := :mac, esp := :esp, grava := :grava);
      ELSE IF (saidas = 0 AND arg = ':item') THEN
        EXECUTE STATEMENT ('EXECUTE PROCEDURE ' || chamada)
          (emp := :emp, cod := :cod, mac := :mac, esp := :esp, grava := :grava, item := :item);
      ELSE IF (arg = ':item') THEN
        EXECUTE STATEMENT ('SELECT COUNT(*) FROM ' || chamada)
          (emp := :emp, cod := :cod, mac := :mac, esp := :esp, grava := :grava, item := :item) INTO :linhas;
      ELSE
        EXECUTE STATEMENT (
          'EXECUTE BLOCK (emp INTEGER = :emp, cod INTEGER = :cod, mac DATE = :mac, esp INTEGER = :esp, '
          || 'grava INTEGER = :grava, item INTEGER = :item, diastrabalhados NUMERIC(18,4) = :diastrabalhados, '
          || 'diasdeferias NUMERIC(18,4) = :diasdeferias, diasafastado NUMERIC(18,4) = :diasafastado, '
          || 'afastamentodomes NUMERIC(18,4) = :afastamentodomes, diasmaternidade NUMERIC(18,4) = :diasmaternidade, '
          || 'ultimodiatrabalhado DATE = :ultimodiatrabalhado) AS DECLARE n INTEGER; BEGIN '
          || IIF(saidas = 0, 'EXECUTE PROCEDURE ' || chamada, 'SELECT COUNT(*) FROM ' || chamada || ' INTO :n')
          || '; END')
          (emp := :emp, cod := :cod, mac := :mac, esp := :esp, grava := :grava, item := :item,
           diastrabalhados := :diastrabalhados, diasdeferias := :diasdeferias, diasafastado := :diasafastado,
           afastamentodomes := :afastamentodomes, diasmaternidade := :diasmaternidade,
           ultimodiatrabalhado := :ultimodiatrabalhado);
    END
  END
END^

-- One worker's calculation of a month and kind (1 monthly, 2 fortnightly advance, 5 and 6 the 13th
-- salary instalments): the previous result of the kind is replaced; the kind's own items come first
-- (the advance, the 13th salary), then the employer's sequence, then FGTS and the totals, and the CPMF
-- where the establishment has a rate. Items of the financial record (type 4) are kept.
CREATE OR ALTER PROCEDURE calculonormal (emp INTEGER, cod INTEGER, mac DATE, esp INTEGER)
AS
DECLARE tfu SMALLINT;
DECLARE diastrabalhados NUMERIC(18,4);
DECLARE diasdeferias NUMERIC(18,4);
DECLARE diasafastado NUMERIC(18,4);
DECLARE afastamentodomes NUMERIC(18,4);
DECLARE diasmaternidade NUMERIC(18,4);
BEGIN
  IF (esp NOT IN (1, 2, 5, 6)) THEN EXIT;
  mac = DATEADD(1 - EXTRACT(DAY FROM mac) DAY TO mac);
  SELECT funtfu FROM fun WHERE funemp = :emp AND funcod = :cod INTO :tfu;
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

  EXECUTE PROCEDURE calcularsequencia (:emp, :esp, :esp, :cod, :mac, NULL, :diastrabalhados, :diasdeferias,
                                       :diasafastado, :afastamentodomes, :diasmaternidade);

  EXECUTE PROCEDURE calc_fgts (:emp, :cod, :mac, :esp);
  EXECUTE PROCEDURE calc_totais (:emp, :cod, :mac, :esp);
  -- The CPMF of the net pay, after the sequence and its totals.
  IF (EXISTS (SELECT 1 FROM emp WHERE empcod = :emp AND empcpm > 0)) THEN
    EXECUTE PROCEDURE calc_cpmf (:emp, :cod, :mac, :esp, :esp);
END^

SET TERM ; ^
