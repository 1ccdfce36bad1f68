-- The termination's walk of the employer's calculation sequence (CALCULARSEQUENCIA) and the termination
-- itself (CALCULODARESCISAO), which writes the termination items, walks the sequence and ends with the
-- FGTS and the totals.

SET TERM ^ ;

-- The employer's calculation sequence for one worker, month and kind, item by item as the monthly
-- calculation dispatches it. A termination (kind 4) writes its own salary and termination items
-- beforehand, so the sequence skips them there, and takes the termination's 13th-salary income tax
-- and family allowance.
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
DECLARE item INTEGER;
DECLARE achou SMALLINT;
BEGIN
  emp = emp_cod; cod = fun_cod; esp = esp_cal; grava = gravarpara;
  mac = DATEADD(1 - EXTRACT(DAY FROM meseano) DAY TO meseano);
  SELECT funtfu FROM fun WHERE funemp = :emp AND funcod = :cod INTO :tfu;
  IF (tfu IS NULL) THEN EXIT;
  FOR SELECT s.scmcod FROM scm s JOIN emp e ON e.empreg = s.empreg
      WHERE e.empcod = :emp AND s.scmcod IS NOT NULL ORDER BY s.scmseq INTO :item
  DO
  BEGIN
    IF (item IN (12, 67) OR item BETWEEN 4001 AND 4999) THEN
      item = item;
    ELSE IF (item = 1) THEN
    BEGIN
      IF (esp = 1) THEN
        EXECUTE PROCEDURE calc_salario (:emp, :cod, :mac, :esp, :grava, :diastrabalhados, :diasdeferias,
                                        :diasafastado, :afastamentodomes, :diasmaternidade);
    END
    ELSE IF (item = 5001) THEN
    BEGIN
      IF (tfu <> 3 AND esp <> 2) THEN EXECUTE PROCEDURE calc_inss (:emp, :cod, :mac, :esp, :grava);
    END
    ELSE IF (item = 5004) THEN
    BEGIN
      IF (esp <> 2) THEN EXECUTE PROCEDURE calc_inssdecimo (:emp, :cod, :mac, :esp, :grava);
    END
    ELSE IF (item = 5002) THEN
    BEGIN
      IF (esp <> 2) THEN EXECUTE PROCEDURE calc_irf (:emp, :cod, :mac, :esp, :grava);
    END
    ELSE IF (item = 5022) THEN
    BEGIN
      IF (esp = 4) THEN EXECUTE PROCEDURE resc_irfdecimo (:emp, :cod, :mac, :esp, :grava);
      ELSE IF (esp <> 2) THEN EXECUTE PROCEDURE calc_irfdecimo (:emp, :cod, :mac, :esp, :grava);
    END
    ELSE IF (item = 5023) THEN
    BEGIN
      IF (esp <> 2) THEN EXECUTE PROCEDURE calc_irfferiasindenizadas (:emp, :cod, :mac, :esp, :grava);
    END
    ELSE IF (item = 99) THEN
    BEGIN
      IF (esp = 4) THEN EXECUTE PROCEDURE resc_salariofamilia (:emp, :cod, :mac, :esp, :grava, :ultimodiatrabalhado);
      ELSE IF (esp = 1) THEN EXECUTE PROCEDURE calc_salariofamilia (:emp, :cod, :mac, :esp, :grava);
    END
    ELSE IF (item BETWEEN 500 AND 599) THEN
    BEGIN
      IF (esp NOT IN (2, 5, 6)) THEN EXECUTE PROCEDURE calc_horasextras (:emp, :cod, :mac, :esp, :grava, :item);
    END
    ELSE IF (item IN (5007, 5036, 5018)) THEN
    BEGIN
      IF (esp IN (1, 4) AND (item = 5036 OR (item = 5007 AND tfu IN (0, 3, 7)) OR (item = 5018 AND tfu IN (0, 7, 8))))
      THEN SELECT achou FROM calc_verbadigitada (:emp, :cod, :mac, :esp, :grava, :item) INTO :achou;
    END
    ELSE IF (item = 8) THEN
    BEGIN
      IF (esp <> 2) THEN EXECUTE PROCEDURE calc_periculosidade (:emp, :cod, :mac, :esp, :grava);
    END
    ELSE IF (item = 7) THEN
    BEGIN
      IF (esp <> 2) THEN
        EXECUTE PROCEDURE calc_insalubridade (:emp, :cod, :mac, :esp, :grava,
                                              :diastrabalhados + :diasmaternidade - :diasafastado - :diasdeferias);
    END
    ELSE IF (item = 31) THEN
    BEGIN
      IF (esp <> 2) THEN EXECUTE PROCEDURE calc_dsr (:emp, :cod, :mac, :esp, :grava);
    END
    ELSE IF (item = 32) THEN
    BEGIN
      IF (esp <> 2) THEN EXECUTE PROCEDURE calc_verbapercentual (:emp, :cod, :mac, :esp, :grava);
    END
    ELSE IF (item = 5020) THEN
      EXECUTE PROCEDURE calc_valetransporte (:emp, :cod, :mac, :esp, :grava);
    ELSE IF (item IN (5034, 5040)) THEN
    BEGIN
      IF (esp <> 2) THEN EXECUTE PROCEDURE calc_beneficio (:emp, :cod, :mac, :esp, :grava, :item);
    END
    ELSE IF (item IN (5012, 5051, 68, 14, 15, 16, 17, 600, 18, 26, 5003, 5027, 5029, 5030)) THEN
    BEGIN
      IF (esp <> 2) THEN SELECT achou FROM calc_verbadigitada (:emp, :cod, :mac, :esp, :grava, :item) INTO :achou;
    END
    ELSE IF (item = 5017) THEN
    BEGIN
      IF (esp <> 2 AND tfu NOT IN (1, 4, 6)) THEN
        SELECT achou FROM calc_verbadigitada (:emp, :cod, :mac, :esp, :grava, :item) INTO :achou;
    END
    ELSE IF (item = 5010) THEN
    BEGIN
      IF (esp <> 2 AND tfu IN (0, 2, 7, 8)) THEN
        SELECT achou FROM calc_verbadigitada (:emp, :cod, :mac, :esp, :grava, :item) INTO :achou;
    END
    ELSE IF (item IN (2, 3, 6, 19, 21, 25, 44, 48, 49, 79)) THEN
    BEGIN
      IF (esp <> 4) THEN EXECUTE PROCEDURE calc_outraverba (:emp, :cod, :mac, :esp, :grava, :item);
    END
    ELSE
      EXECUTE PROCEDURE calc_outraverba (:emp, :cod, :mac, :esp, :grava, :item);
  END
END^

-- The normal termination of one worker: the month's previous result of the kind is replaced (typed
-- financial-record items, type 4, are kept); the termination items come first, then the employer's
-- sequence (premiums, typed items, INSS, income tax), then the typed entries the sequence does not
-- name, the FGTS of the guide and the totals. Nothing is committed here.
CREATE OR ALTER PROCEDURE calculodarescisao (emprega INTEGER, emp_cod INTEGER, fun_cod INTEGER, meseano DATE,
                                             condicao INTEGER, mesemcalculo DATE, datadoaviso DATE,
                                             ultimodiatrabalhado DATE, causarescisao INTEGER,
                                             pagarartigonono INTEGER, pagarartigo479 INTEGER,
                                             fgtsmesanterior INTEGER, recgrfcpedido INTEGER,
                                             aptrabalhado INTEGER, apindenizado INTEGER,
                                             saldofgts NUMERIC(18,4), esp_cal INTEGER, gravarpara INTEGER,
                                             calculoselecionado INTEGER, finalexperiencia1 INTEGER,
                                             finalexperiencia2 INTEGER, finalexp01 DATE, finalexp02 DATE,
                                             multafgts INTEGER, basecalculorescisao NUMERIC(18,4))
AS
DECLARE emp INTEGER;
DECLARE cod INTEGER;
DECLARE mac DATE;
DECLARE esp INTEGER;
DECLARE grava INTEGER;
DECLARE afa DATE;
DECLARE cau INTEGER;
DECLARE apt INTEGER;
DECLARE api INTEGER;
DECLARE bcr NUMERIC(18,4);
DECLARE tfu SMALLINT;
DECLARE diastrabalhados NUMERIC(18,4);
DECLARE diasdeferias NUMERIC(18,4);
DECLARE diasafastado NUMERIC(18,4);
DECLARE afastamentodomes NUMERIC(18,4);
DECLARE diasmaternidade NUMERIC(18,4);
DECLARE diassalario NUMERIC(18,4);
DECLARE item INTEGER;
DECLARE achou SMALLINT;
BEGIN
  emp = emp_cod; cod = fun_cod; esp = COALESCE(esp_cal, 4); grava = COALESCE(gravarpara, 4);
  afa = ultimodiatrabalhado;
  cau = COALESCE(causarescisao, 1);
  apt = COALESCE(aptrabalhado, 0);
  api = COALESCE(apindenizado, 0);
  bcr = COALESCE(basecalculorescisao, 0);
  IF (meseano IS NULL OR afa IS NULL) THEN EXIT;
  mac = DATEADD(1 - EXTRACT(DAY FROM meseano) DAY TO meseano);
  SELECT funtfu FROM fun WHERE funemp = :emp AND funcod = :cod INTO :tfu;
  IF (tfu IS NULL OR NOT EXISTS (SELECT 1 FROM dme WHERE dmeemp = :emp AND dmecod = :cod AND dmemac = :mac)) THEN
    EXIT;
  DELETE FROM cal WHERE calemp = :emp AND calcod = :cod AND calmac = :mac AND calesp = :grava AND caltip <> 4;
  DELETE FROM basefgts WHERE funemp = :emp AND funcod = :cod AND funmac = :mac AND funesp = :grava;

  SELECT diastrabalhados, diasdeferias, diasafastado, afastamentodomes, diasmaternidade
  FROM calc_diasdomes (:emp, :cod, :mac)
  INTO :diastrabalhados, :diasdeferias, :diasafastado, :afastamentodomes, :diasmaternidade;

  SELECT diassalario FROM resc_saldodesalario (:emp, :cod, :mac, :esp, :grava, :afa, :datadoaviso, :apt,
                                               :diasdeferias, :diasafastado, :afastamentodomes, :diasmaternidade)
  INTO :diassalario;
  EXECUTE PROCEDURE resc_aviso (:emp, :cod, :mac, :esp, :grava, :afa, :cau, :api, COALESCE(:pagarartigonono, 0),
                                COALESCE(:pagarartigo479, 0), COALESCE(:finalexperiencia1, 0),
                                COALESCE(:finalexperiencia2, 0), :finalexp01, :finalexp02, COALESCE(:multafgts, 0),
                                :bcr);
  EXECUTE PROCEDURE resc_decimoterceiro (:emp, :cod, :mac, :esp, :grava, :afa, :cau, :api, :bcr);
  EXECUTE PROCEDURE resc_ferias (:emp, :cod, :mac, :esp, :grava, :datadoaviso, :afa, :cau, :apt, :api, :bcr);

  EXECUTE PROCEDURE calcularsequencia (:emp, :esp, :grava, :cod, :mac, :afa, :diassalario, :diasdeferias,
                                       :diasafastado, :afastamentodomes, :diasmaternidade);

  -- Entries typed for the termination whose item the sequence does not name are not lost.
  FOR SELECT DISTINCT d.digpro FROM dig d
      WHERE d.digemp = :emp AND d.digcod = :cod AND d.digmac = :mac AND d.digesp = :esp
        AND d.digpro NOT IN (5001, 5002, 5004, 5022, 5023, 5026) AND d.digpro NOT BETWEEN 4031 AND 4046
        AND NOT EXISTS (SELECT 1 FROM cal c WHERE c.calemp = :emp AND c.calcod = :cod AND c.calmac = :mac
                          AND c.calesp = :grava AND c.calpro = d.digpro)
      ORDER BY d.digpro
      INTO :item
  DO
    SELECT achou FROM calc_verbadigitada (:emp, :cod, :mac, :esp, :grava, :item) INTO :achou;

  EXECUTE PROCEDURE resc_fgts (:emp, :cod, :mac, :esp, :grava, :cau, COALESCE(:fgtsmesanterior, 0),
                               COALESCE(:recgrfcpedido, 0), COALESCE(:saldofgts, 0), COALESCE(:multafgts, 0));
  SELECT achou FROM calc_verbadigitada (:emp, :cod, :mac, :esp, :grava, 4046) INTO :achou;
  EXECUTE PROCEDURE resc_totais (:emp, :cod, :mac, :grava);
END^

SET TERM ; ^
