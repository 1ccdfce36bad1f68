-- The termination itself (CALCULODARESCISAO): it writes the termination items, walks the employer's
-- calculation sequence (CALCULARSEQUENCIA, calc/159_dispatch.sql, shared with the monthly calculation)
-- and ends with the FGTS and the totals.

SET TERM ^ ;

-- The normal termination of one worker: the month's previous result of the kind is replaced (typed
-- financial-record items, type 4, are kept); the termination items come first, then the employer's
-- sequence (premiums, typed items, INSS, income tax), then the typed entries the sequence does not
-- name, the FGTS of the guide and the totals, the automatic loan (30) when the deductions exceed the
-- earnings and the payment of the net pay (5014). Nothing is committed here.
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
DECLARE nome VARCHAR(100);
DECLARE diastrabalhados NUMERIC(18,4);
DECLARE diasdeferias NUMERIC(18,4);
DECLARE diasafastado NUMERIC(18,4);
DECLARE afastamentodomes NUMERIC(18,4);
DECLARE diasmaternidade NUMERIC(18,4);
DECLARE diassalario NUMERIC(18,4);
DECLARE item INTEGER;
DECLARE achou SMALLINT;
DECLARE saldo NUMERIC(18,4);
DECLARE gozo NUMERIC(18,4);
DECLARE digitados SMALLINT = 0;
BEGIN
  emp = emp_cod; cod = fun_cod; esp = COALESCE(esp_cal, 4); grava = COALESCE(gravarpara, 4);
  afa = ultimodiatrabalhado;
  cau = COALESCE(causarescisao, 1);
  apt = COALESCE(aptrabalhado, 0);
  api = COALESCE(apindenizado, 0);
  bcr = COALESCE(basecalculorescisao, 0);
  IF (meseano IS NULL OR afa IS NULL) THEN EXIT;
  mac = DATEADD(1 - EXTRACT(DAY FROM meseano) DAY TO meseano);
  SELECT funtfu, TRIM(funnom) FROM fun WHERE funemp = :emp AND funcod = :cod INTO :tfu, :nome;
  IF (tfu IS NULL) THEN EXIT;
  -- Nothing is calculated as zero in silence: without the month's data the termination stops with the
  -- reason, as the monthly calculation does.
  IF (NOT EXISTS (SELECT 1 FROM dme WHERE dmeemp = :emp AND dmecod = :cod AND dmemac = :mac)) THEN
    EXCEPTION ex_calculo_sem_dados 'O funcionário ' || cod || ' - ' || COALESCE(nome, '') ||
      ' não tem os dados do mês ' || LPAD(EXTRACT(MONTH FROM mac), 2, '0') || '/' || EXTRACT(YEAR FROM mac) ||
      '. Atualize os dados do funcionário antes de calcular.';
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
  EXECUTE PROCEDURE resc_ferias (:emp, :cod, :mac, :esp, :grava, :datadoaviso, :afa, :cau, :apt, :api, :bcr)
  RETURNING_VALUES :gozo;

  EXECUTE PROCEDURE calcularsequencia (:emp, :esp, :grava, :cod, :mac, :afa, :diassalario, :diasdeferias,
                                       :diasafastado, :afastamentodomes, :diasmaternidade);

  -- Entries typed for the termination whose item the sequence does not name are not lost.
  FOR SELECT DISTINCT d.digpro FROM dig d
      WHERE d.digemp = :emp AND d.digcod = :cod AND d.digmac = :mac AND d.digesp = :esp
        AND d.digpro NOT IN (5001, 5002, 5004, 5014, 5022, 5023, 5026) AND d.digpro NOT BETWEEN 4031 AND 4046
        AND NOT EXISTS (SELECT 1 FROM cal c WHERE c.calemp = :emp AND c.calcod = :cod AND c.calmac = :mac
                          AND c.calesp = :grava AND c.calpro = d.digpro)
      ORDER BY d.digpro
      INTO :item
  DO
    SELECT achou FROM calc_verbadigitada (:emp, :cod, :mac, :esp, :grava, :item) INTO :achou;

  EXECUTE PROCEDURE resc_fgts (:emp, :cod, :mac, :esp, :grava, :cau, COALESCE(:fgtsmesanterior, 0),
                               COALESCE(:recgrfcpedido, 0), COALESCE(:saldofgts, 0), COALESCE(:multafgts, 0));
  -- Items 4046 and 30 are seldom typed: one look at the month's entries spares asking calc_verbadigitada
  -- for each (it answers "not typed" when the item has no entry).
  IF (EXISTS (SELECT 1 FROM dig WHERE digemp = :emp AND digcod = :cod AND digmac = :mac AND digpro IN (4046, 30))) THEN
    digitados = 1;
  IF (digitados = 1) THEN
    SELECT achou FROM calc_verbadigitada (:emp, :cod, :mac, :esp, :grava, 4046) INTO :achou;
  EXECUTE PROCEDURE resc_totais (:emp, :cod, :mac, :grava);

  -- Earnings (without the family allowance) below the deductions: the difference is lent to the worker
  -- (item 30, unless typed) and the totals are taken again.
  achou = 0;
  IF (digitados = 1) THEN
    SELECT achou FROM calc_verbadigitada (:emp, :cod, :mac, :esp, :grava, 30) INTO :achou;
  IF (achou = 0) THEN
  BEGIN
    SELECT ROUND((SELECT total FROM calc_totalitem (:emp, :cod, :mac, :grava, 9003))
                 - (SELECT total FROM calc_totalitem (:emp, :cod, :mac, :grava, 9004))
                 - (SELECT total FROM calc_totalitem (:emp, :cod, :mac, :grava, 99)), 2)
    FROM rdb$database INTO :saldo;
    IF (saldo < 0) THEN
    BEGIN
      EXECUTE PROCEDURE calc_gravaritem (:emp, :cod, :mac, :grava, 30, 0, 0, '', -:saldo, 0, 0, 0, 0, '');
      DELETE FROM cal WHERE calemp = :emp AND calcod = :cod AND calmac = :mac AND calesp = :grava
                        AND calpro IN (9003, 9004, 9005);
      EXECUTE PROCEDURE resc_totais (:emp, :cod, :mac, :grava);
    END
  END
  -- The payment of the termination records its net pay (5014); it is never typed.
  SELECT total FROM calc_totalitem (:emp, :cod, :mac, :grava, 9005) INTO :saldo;
  IF (saldo > 0) THEN
    EXECUTE PROCEDURE calc_gravaritem (:emp, :cod, :mac, :grava, 5014, 0, 0, '', ROUND(:saldo, 2), 0, 0, 0, 0, '');
END^

SET TERM ; ^
