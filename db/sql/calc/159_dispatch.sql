-- The walk of the employer's calculation sequence (CALCULARSEQUENCIA), shared by the monthly calculation
-- and the termination, and the monthly calculation of one worker (CALCULONORMAL: kinds 1 monthly
-- payroll, 2 fortnightly advance, 5 and 6 the 13th-salary instalments). The walk hands each item code
-- to the procedures that the rules of the sequence's items (table scmregra, filled by
-- data/050_calculation_dispatch.sql) name for it: the walk is written from that table
-- (SP_ESCREVERDESPACHO) when the database is created and again whenever the table changes;
-- the items land in cal, the contribution bases in basefgts and the averages of the 13th salary in med.
-- Amounts are NUMERIC with four decimals; item values are rounded to cents (ROUND: halves away from zero).

CREATE EXCEPTION ex_regra_sem_procedimento 'A regra de um item da sequência de cálculo chama um procedimento que não existe';

SET TERM ^ ;

-- One line of scmregra whose procedure the database did not have when CALCULARSEQUENCIA was written:
-- the procedure is looked up now and called through a statement built from the line, or the
-- calculation stops with a message naming the item and the procedure. The procedure's name and
-- arguments come only from scmregra, whose checks admit plain names and the walk's own values.
CREATE OR ALTER PROCEDURE calc_regradinamica (emp INTEGER, cod INTEGER, mac DATE, esp INTEGER, grava INTEGER,
                                              item INTEGER, pro VARCHAR(63), arg VARCHAR(200),
                                              diastrabalhados NUMERIC(18,4), diasdeferias NUMERIC(18,4),
                                              diasafastado NUMERIC(18,4), afastamentodomes NUMERIC(18,4),
                                              diasmaternidade NUMERIC(18,4), ultimodiatrabalhado DATE)
AS
DECLARE idprocedimento SMALLINT;
DECLARE saidas SMALLINT;
DECLARE nome TYPE OF COLUMN rdb$procedures.rdb$procedure_name;
DECLARE chamada VARCHAR(400);
BEGIN
  nome = UPPER(pro);
  SELECT rdb$procedure_id, COALESCE(rdb$procedure_outputs, 0) FROM rdb$procedures
  WHERE rdb$package_name IS NULL AND rdb$procedure_name = :nome INTO :idprocedimento, :saidas;
  IF (idprocedimento IS NULL) THEN
    EXCEPTION ex_regra_sem_procedimento
      'O item ' || item || ' da sequência de cálculo chama o procedimento ' || pro || ', que não existe.';
  chamada = pro || ' (:emp, :cod, :mac, :esp, :grava' || IIF(arg = '', '', ', ' || arg) || ')';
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
END^

-- Writes the walk, CALCULARSEQUENCIA (emp, kind read, kind written, worker, month, last day worked and the
-- days of the month), from the lines of scmregra as they stand: the employer's sequence (scm) item by
-- item, and for each item code every line that names it (or, when none names it, the line of every
-- other code) whose kind, worker kind and worker field conditions hold runs its procedure with (emp,
-- cod, mac, esp, grava) and the line's further arguments, in the order of the lines; a procedure that
-- returns values is read to its end. The worker's kind and the fields the conditions read are read once
-- per walk. Each line is a plain call inside the walk, so the walk neither reads the table nor builds a
-- statement per item, nor opens a procedure per item only to choose the rules (that cost as much as a
-- rule that finds nothing to do); a line whose procedure is missing (or whose arguments are not the
-- walk's values) goes through CALC_REGRADINAMICA. The caller owns the transaction.
-- The named codes fall into blocks of codes that touch or overlap (1-3, 14-19, 500-600, ...): an item
-- is tested against the groups of blocks and then the blocks of its group, and only the lines of its
-- block are tested further, so an item meets a handful of comparisons instead of every line of the
-- table (an item is calculated some twelve times per worker). A code in no block runs the lines of
-- every other code. Within a block the lines keep their order and no two blocks share a code, so each
-- item runs its lines in the table's order.
-- The database's creation runs it once the rules' procedures exist, and the table's trigger after
-- each change of the rules.
CREATE OR ALTER PROCEDURE sp_escreverdespacho
AS
DECLARE lf CHAR(1);
DECLARE ini INTEGER;
DECLARE fim INTEGER;
DECLARE inibloco INTEGER;
DECLARE fimbloco INTEGER;
DECLARE blocos VARCHAR(8000) = '';
DECLARE posicao INTEGER;
DECLARE nogrupo INTEGER = 0;
DECLARE regesp VARCHAR(20);
DECLARE regtfu VARCHAR(20);
DECLARE regntf VARCHAR(20);
DECLARE regmar VARCHAR(6);
DECLARE pro VARCHAR(63);
DECLARE arg VARCHAR(200);
DECLARE saidas SMALLINT;
DECLARE resto VARCHAR(220);
DECLARE condicao VARCHAR(400);
DECLARE chamada VARCHAR(600);
DECLARE bloco VARCHAR(30000);
DECLARE grupo VARCHAR(30000) = '';
DECLARE outros VARCHAR(30000) = '';
DECLARE corpo VARCHAR(30000) = '';
BEGIN
  lf = ASCII_CHAR(10);
  -- The blocks, each as 20 digits (its first and last code), in the order of their codes.
  FOR SELECT regini, regfim FROM scmregra WHERE regini IS NOT NULL ORDER BY regini, regfim INTO :ini, :fim
  DO
  BEGIN
    IF (inibloco IS NULL) THEN
    BEGIN
      inibloco = ini;
      fimbloco = fim;
    END
    ELSE IF (ini <= fimbloco + 1) THEN
      fimbloco = MAXVALUE(fimbloco, fim);
    ELSE
    BEGIN
      blocos = blocos || LPAD(inibloco, 10, '0') || LPAD(fimbloco, 10, '0');
      inibloco = ini;
      fimbloco = fim;
    END
  END
  IF (inibloco IS NOT NULL) THEN blocos = blocos || LPAD(inibloco, 10, '0') || LPAD(fimbloco, 10, '0');

  -- Each block's lines; last, the lines of every other code.
  posicao = 1;
  WHILE (posicao <= CHAR_LENGTH(blocos) + 1) DO
  BEGIN
    IF (posicao <= CHAR_LENGTH(blocos)) THEN
    BEGIN
      inibloco = CAST(SUBSTRING(blocos FROM posicao FOR 10) AS INTEGER);
      fimbloco = CAST(SUBSTRING(blocos FROM posicao + 10 FOR 10) AS INTEGER);
    END
    bloco = '';
    FOR SELECT r.regini, r.regfim, r.regesp, r.regtfu, r.regntf, r.regmar, TRIM(r.regpro), r.regarg,
               (SELECT COALESCE(p.rdb$procedure_outputs, 0) FROM rdb$procedures p
                WHERE p.rdb$package_name IS NULL AND p.rdb$procedure_name = UPPER(TRIM(r.regpro)))
        FROM scmregra r
        WHERE r.regpro <> '' AND
              IIF(:posicao > CHAR_LENGTH(:blocos), IIF(r.regini IS NULL, 1, 0),
                  IIF(r.regini BETWEEN :inibloco AND :fimbloco, 1, 0)) = 1
        ORDER BY r.regord
        INTO :ini, :fim, :regesp, :regtfu, :regntf, :regmar, :pro, :arg, :saidas
    DO
    BEGIN
      condicao = IIF(ini IS NULL OR (ini = inibloco AND fim = fimbloco), '',
                     'item BETWEEN ' || ini || ' AND ' || fim || ' AND ') ||
                 'esp IN (' || regesp || ')' ||
                 IIF(regtfu = '', '', ' AND tfu IN (' || regtfu || ')') ||
                 IIF(regntf = '', '', ' AND tfu NOT IN (' || regntf || ')') ||
                 DECODE(regmar, 'FUNANU', ' AND anu = 1', 'FUNBIE', ' AND bie = 1', 'FUNTRI', ' AND tri = 1',
                                'FUNQUI', ' AND qui = 1', 'FUNHAT', ' AND hat = 1', 'FUNPVA', ' AND pva > 0', '') ||
                 -- A line that only takes what was typed opens nothing for an item typed for nobody.
                 IIF(LOWER(pro) = 'calc_verbadigitada' AND TRIM(arg) = ':item',
                     ' AND EXISTS (SELECT 1 FROM dig WHERE digemp = :emp AND digcod = :cod AND digmac = :mac' ||
                     ' AND digpro = :item)', '');
      -- What is left of the arguments once the walk's values and their joints are taken out.
      resto = REPLACE(' ' || arg || ' ', ',', ' , ');
      resto = REPLACE(REPLACE(REPLACE(REPLACE(resto, ':item ', ''), ':ultimodiatrabalhado ', ''),
                              ':diastrabalhados ', ''), ':diasdeferias ', '');
      resto = REPLACE(REPLACE(REPLACE(resto, ':diasafastado ', ''), ':afastamentodomes ', ''),
                      ':diasmaternidade ', '');
      resto = REPLACE(REPLACE(REPLACE(REPLACE(resto, ',', ''), '+', ''), '-', ''), ' ', '');
      IF (saidas IS NULL OR resto <> '') THEN
        chamada = 'EXECUTE PROCEDURE calc_regradinamica (:emp, :cod, :mac, :esp, :grava, :item, ''' || pro ||
                  ''', ''' || arg || ''', :diastrabalhados, :diasdeferias, :diasafastado, :afastamentodomes, ' ||
                  ':diasmaternidade, :ultimodiatrabalhado)';
      ELSE
      BEGIN
        chamada = pro || ' (:emp, :cod, :mac, :esp, :grava' || IIF(arg = '', '', ', ' || arg) || ')';
        chamada = IIF(saidas = 0, 'EXECUTE PROCEDURE ' || chamada, 'SELECT COUNT(*) FROM ' || chamada || ' INTO :linhas');
      END
      bloco = bloco || '      IF (' || condicao || ') THEN' || lf || '        ' || chamada || ';' || lf;
    END

    IF (posicao > CHAR_LENGTH(blocos)) THEN
      outros = bloco;
    ELSE
    BEGIN
      grupo = grupo || '    IF (item BETWEEN ' || inibloco || ' AND ' || fimbloco || ') THEN' || lf ||
              '    BEGIN' || lf || '      nomeado = 1;' || lf || bloco || '    END' || lf || '    ELSE' || lf;
      nogrupo = nogrupo + 1;
      -- Six blocks a group; the last group takes what is left.
      IF (nogrupo = 6 OR posicao + 20 > CHAR_LENGTH(blocos)) THEN
      BEGIN
        corpo = corpo || '  IF (item <= ' || fimbloco || ') THEN' || lf || '  BEGIN' || lf || grupo ||
                '      nomeado = 0;' || lf || '  END' || lf || '  ELSE' || lf;
        grupo = '';
        nogrupo = 0;
      END
    END
    posicao = posicao + 20;
  END
  corpo = corpo || '    nomeado = 0;' || lf;
  IF (outros <> '') THEN
    corpo = corpo || '  IF (nomeado = 0) THEN' || lf || '  BEGIN' || lf || outros || '  END' || lf;

  EXECUTE STATEMENT
    'CREATE OR ALTER PROCEDURE calcularsequencia (emp_cod INTEGER, esp_cal INTEGER, gravarpara INTEGER, ' ||
    'fun_cod INTEGER, meseano DATE, ultimodiatrabalhado DATE, diastrabalhados NUMERIC(18,4), ' ||
    'diasdeferias NUMERIC(18,4), diasafastado NUMERIC(18,4), afastamentodomes NUMERIC(18,4), ' ||
    'diasmaternidade NUMERIC(18,4))' || lf ||
    'AS' || lf ||
    'DECLARE emp INTEGER;' || lf ||
    'DECLARE cod INTEGER;' || lf ||
    'DECLARE esp INTEGER;' || lf ||
    'DECLARE grava INTEGER;' || lf ||
    'DECLARE mac DATE;' || lf ||
    'DECLARE tfu SMALLINT;' || lf ||
    'DECLARE anu INTEGER;' || lf ||
    'DECLARE bie INTEGER;' || lf ||
    'DECLARE tri INTEGER;' || lf ||
    'DECLARE qui INTEGER;' || lf ||
    'DECLARE hat INTEGER;' || lf ||
    'DECLARE pva NUMERIC(18,4);' || lf ||
    'DECLARE item INTEGER;' || lf ||
    'DECLARE nomeado SMALLINT;' || lf ||
    'DECLARE linhas INTEGER;' || lf ||
    'BEGIN' || lf ||
    '  emp = emp_cod;' || lf ||
    '  cod = fun_cod;' || lf ||
    '  esp = esp_cal;' || lf ||
    '  grava = gravarpara;' || lf ||
    '  mac = DATEADD(1 - EXTRACT(DAY FROM meseano) DAY TO meseano);' || lf ||
    '  SELECT funtfu, funanu, funbie, funtri, funqui, funhat, funpva FROM fun WHERE funemp = :emp AND funcod = :cod' || lf ||
    '  INTO :tfu, :anu, :bie, :tri, :qui, :hat, :pva;' || lf ||
    '  IF (tfu IS NULL) THEN EXIT;' || lf ||
    '  FOR SELECT s.scmcod FROM scm s JOIN emp e ON e.empreg = s.empreg' || lf ||
    '      WHERE e.empcod = :emp AND s.scmcod IS NOT NULL ORDER BY s.scmseq INTO :item' || lf ||
    '  DO' || lf ||
    '  BEGIN' || lf ||
    corpo ||
    '  END' || lf ||
    'END';
END^

SET TERM ; ^

EXECUTE PROCEDURE sp_escreverdespacho;

SET TERM ^ ;

-- A change of the rules rewrites the procedure that follows them.
CREATE OR ALTER TRIGGER scmregra_despacho FOR scmregra ACTIVE AFTER INSERT OR UPDATE OR DELETE POSITION 0
AS
BEGIN
  EXECUTE PROCEDURE sp_escreverdespacho;
END^

-- One worker's calculation of a month and kind (1 monthly, 2 fortnightly advance, 5 and 6 the 13th
-- salary instalments): the previous result of the kind is replaced; the kind's own items come first
-- (the advance, the 13th salary), then the employer's sequence, then FGTS and the totals (an instalment
-- recorded in the year's 13th-salary control), and the CPMF where the establishment has a rate. Items of
-- the financial record (type 4) are kept; with excluido 1 the caller has just removed the whole result of
-- the month and kind (SP_EXCLUSAOINDIVIDUAL), and nothing is left to look for.
CREATE OR ALTER PROCEDURE calculonormal (emp INTEGER, cod INTEGER, mac DATE, esp INTEGER, excluido SMALLINT = 0)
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
  IF (excluido IS DISTINCT FROM 1) THEN
  BEGIN
    DELETE FROM cal WHERE calemp = :emp AND calcod = :cod AND calmac = :mac AND calesp = :esp AND caltip <> 4;
    DELETE FROM basefgts WHERE funemp = :emp AND funcod = :cod AND funmac = :mac AND funesp = :esp;
    DELETE FROM med WHERE funemp = :emp AND funcod = :cod AND funmac = :mac AND calesp = :esp;
  END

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
  IF (esp IN (5, 6)) THEN EXECUTE PROCEDURE calc_controledodecimo (:emp, :cod, :mac, :esp);
  -- The CPMF of the net pay, after the sequence and its totals.
  IF (EXISTS (SELECT 1 FROM emp WHERE empcod = :emp AND empcpm > 0)) THEN
    EXECUTE PROCEDURE calc_cpmf (:emp, :cod, :mac, :esp, :esp);
END^

-- One worker's step of a run over many (the calculation form's "calculate all"), in one statement: his
-- monthly data refreshed from the registry (SP_DADOSDOFUNCIONARIO) and, when the run's checks let him be
-- calculated (calcular 1), his result of the month and kind removed (SP_EXCLUSAOINDIVIDUAL) and
-- calculated again (CALCULONORMAL). The caller owns the transaction.
CREATE OR ALTER PROCEDURE calc_passodaexecucao (emp INTEGER, cod INTEGER, mac DATE, esp INTEGER, calcular SMALLINT)
AS
BEGIN
  EXECUTE PROCEDURE sp_dadosdofuncionario (:emp, :cod, :mac);
  IF (calcular = 1) THEN
  BEGIN
    EXECUTE PROCEDURE sp_exclusaoindividual (:emp, :cod, :mac, :esp);
    EXECUTE PROCEDURE calculonormal (:emp, :cod, :mac, :esp, 1);
  END
END^

SET TERM ; ^
