-- The vacation calculation of one enjoyment period of one acquisition period of one worker (kind 3), in
-- one call per worker: the averages of variable pay, the vacation pay and its third, the sold days and
-- their third, the days owed in double, the paid leave of a collective vacation, the advance of half the
-- 13th salary, the union's vacation bonus, the worker's typed vacation entries and then the item rules of
-- the vacation (social security, union contribution, alimony, income tax). Every row it writes carries
-- kind 3, the calculation month, the period and the acquisition start. The program hands in what its
-- forms decided (days, dates, the averages typed, the paid leave) and its current values (employer,
-- competence, cost-centre plan, the worker's condition); nothing is committed here. A failure leaves the
-- deferred totals waiting in the transaction's context: the caller forgets them (mediasdeferias).
-- Amounts are NUMERIC with four decimals. Day values are multiplied first and rounded once to the cent,
-- halves away from zero; the rates and day values kept in fergozo are rounded half to even at four
-- decimals, as the program's money does.

SET TERM ^ ;

-- amount / days of month x days, multiplied first and rounded to cents once (halves away from zero).
CREATE OR ALTER FUNCTION fn_valordosdias (valor NUMERIC(18,4), diasdomes NUMERIC(18,4), dias NUMERIC(18,4))
RETURNS NUMERIC(18,4)
AS
DECLARE numerador BIGINT;
DECLARE denominador BIGINT;
DECLARE centavos BIGINT;
DECLARE resto BIGINT;
BEGIN
  IF (diasdomes IS NULL OR diasdomes = 0) THEN RETURN 0;
  numerador = CAST(valor * 10000 AS BIGINT) * CAST(dias * 10000 AS BIGINT);
  denominador = CAST(diasdomes * 10000 AS BIGINT) * 100;
  centavos = numerador / denominador;
  resto = MOD(numerador, denominador);
  IF (ABS(resto) * 2 >= ABS(denominador)) THEN
    centavos = centavos + SIGN(numerador) * SIGN(denominador);
  RETURN CAST(centavos AS NUMERIC(18,4)) / 100;
END^

-- a / b at four decimals, halves to even.
CREATE OR ALTER FUNCTION fn_dividirpar (a NUMERIC(18,4), b NUMERIC(18,4)) RETURNS NUMERIC(18,4)
AS
DECLARE numerador BIGINT;
DECLARE denominador BIGINT;
DECLARE q BIGINT;
DECLARE resto BIGINT;
BEGIN
  IF (b IS NULL OR b = 0) THEN RETURN 0;
  numerador = CAST(a * 10000 AS BIGINT) * 10000;
  denominador = CAST(b * 10000 AS BIGINT);
  q = numerador / denominador;
  resto = ABS(MOD(numerador, denominador)) * 2;
  IF (resto > ABS(denominador) OR (resto = ABS(denominador) AND MOD(q, 2) <> 0)) THEN
    q = q + SIGN(numerador) * SIGN(denominador);
  RETURN CAST(q AS NUMERIC(18,4)) / 10000;
END^

-- a x b at four decimals, halves to even.
CREATE OR ALTER FUNCTION fn_multiplicarpar (a NUMERIC(18,4), b NUMERIC(18,4)) RETURNS NUMERIC(18,4)
AS
DECLARE produto BIGINT;
DECLARE q BIGINT;
DECLARE resto BIGINT;
BEGIN
  IF (a IS NULL OR b IS NULL) THEN RETURN 0;
  produto = CAST(a * 10000 AS BIGINT) * CAST(b * 10000 AS BIGINT);
  q = produto / 10000;
  resto = ABS(MOD(produto, 10000)) * 2;
  IF (resto > 10000 OR (resto = 10000 AND MOD(q, 2) <> 0)) THEN q = q + SIGN(produto);
  RETURN CAST(q AS NUMERIC(18,4)) / 10000;
END^

-- The text of a number of days or of a rate on the payslip: two decimals, a decimal comma and thousands
-- points, "0,00" for none.
CREATE OR ALTER FUNCTION fn_textodias (valor NUMERIC(18,4)) RETURNS VARCHAR(30)
AS
BEGIN
  IF (valor IS NULL OR ROUND(valor, 2) = 0) THEN RETURN '0,00';
  -- Below a thousand (nearly every one) the text is the number's own with a comma, as fn_referencia
  -- writes it, without the call.
  IF (valor >= 0.005 AND valor < 999.995) THEN
    RETURN REPLACE(CAST(CAST(ROUND(valor, 2) AS NUMERIC(18,2)) AS VARCHAR(24)), '.', ',');
  RETURN fn_referencia(valor, 0);
END^

-- The day before the same day `meses` months after `inicio` (the first of the next month when that
-- month is shorter): the last day of a term that starts on `inicio`.
CREATE OR ALTER FUNCTION fn_fimdoprazo (inicio DATE, meses INTEGER) RETURNS DATE
AS
DECLARE mes DATE;
DECLARE vencimento DATE;
BEGIN
  IF (inicio IS NULL) THEN RETURN NULL;
  mes = DATEADD(meses MONTH TO DATEADD(1 - EXTRACT(DAY FROM inicio) DAY TO inicio));
  IF (EXTRACT(DAY FROM inicio) <= EXTRACT(DAY FROM DATEADD(-1 DAY TO DATEADD(1 MONTH TO mes)))) THEN
    vencimento = DATEADD(EXTRACT(DAY FROM inicio) - 1 DAY TO mes);
  ELSE
    vencimento = DATEADD(1 MONTH TO mes);
  RETURN DATEADD(-1 DAY TO vencimento);
END^

CREATE OR ALTER PROCEDURE calc_ferias (
  emp INTEGER, cod INTEGER, mes DATE, per INTEGER, ipa DATE, fpa DATE,
  adiantamentodecimo INTEGER, dmemed INTEGER, dmemme INTEGER, funftr INTEGER, diasdeabono NUMERIC(18,4),
  funpcc INTEGER, funcon INTEGER, funtfu INTEGER, tomtip INTEGER, pagamentoemdobro INTEGER, funpag INTEGER,
  dmeudi NUMERIC(18,4), licencaremunerada INTEGER, funsin INTEGER, funrfe INTEGER, admissao DATE,
  iniciogozo DATE, fimgozo DATE, pagamento DATE, fimgozoferiados DATE, funmac DATE,
  mediaferiasinformada NUMERIC(18,4), mediadecimoinformada NUMERIC(18,4), dmesph NUMERIC(18,4),
  dmespm NUMERIC(18,4), dmespd NUMERIC(18,4), diaslicenca NUMERIC(18,4), diasgozo NUMERIC(18,4),
  diasfaltas NUMERIC(18,4), diastotais NUMERIC(18,4), pisocategoria NUMERIC(18,4), functa VARCHAR(30),
  centro VARCHAR(60),
  empregador INTEGER, competencia DATE, planocentro INTEGER, con INTEGER)
RETURNS (naolocalizadas VARCHAR(200))
AS
DECLARE mediaferias NUMERIC(18,4) = 0;
DECLARE mediadecimo NUMERIC(18,4) = 0;
DECLARE vmf NUMERIC(18,4);
DECLARE vmd NUMERIC(18,4);
DECLARE proximo DATE;
DECLARE limite DATE;
DECLARE fim DATE;
DECLARE diasdobro NUMERIC(18,4) = 0;
DECLARE abonodobro NUMERIC(18,4) = 0;
DECLARE base NUMERIC(18,4);
DECLARE salario NUMERIC(18,4);
DECLARE insalubridade NUMERIC(18,4) = 0;
DECLARE periculosidade NUMERIC(18,4) = 0;
DECLARE empppe SMALLINT;
DECLARE funper NUMERIC(18,4);
DECLARE funpin NUMERIC(18,4);
DECLARE v69 NUMERIC(18,4) = 0;
DECLARE v20 NUMERIC(18,4) = 0;
DECLARE v09 NUMERIC(18,4) = 0;
DECLARE v13 NUMERIC(18,4) = 0;
DECLARE v75 NUMERIC(18,4) = 0;
DECLARE v77 NUMERIC(18,4) = 0;
DECLARE v37 NUMERIC(18,4) = 0;
DECLARE v38 NUMERIC(18,4) = 0;
DECLARE v76 NUMERIC(18,4) = 0;
DECLARE v78 NUMERIC(18,4) = 0;
DECLARE v45 NUMERIC(18,4) = 0;
DECLARE t510 NUMERIC(18,4);
DECLARE t517 NUMERIC(18,4);
DECLARE liquido NUMERIC(18,4);
DECLARE diasdomes NUMERIC(18,4);
DECLARE percentual NUMERIC(18,4);
DECLARE faixa NUMERIC(18,4);
DECLARE faixapct NUMERIC(18,4);
DECLARE item INTEGER;
DECLARE i INTEGER;
DECLARE nome VARCHAR(40);
DECLARE fonte NUMERIC(18,4);
DECLARE fixo NUMERIC(18,4);
DECLARE quantidade NUMERIC(18,4);
DECLARE horas NUMERIC(18,4);
DECLARE digitado NUMERIC(18,4);
DECLARE inteiras NUMERIC(18,4);
DECLARE referencia VARCHAR(30);
DECLARE sufixo VARCHAR(1);
DECLARE valor NUMERIC(18,4);
DECLARE dref VARCHAR(20);
DECLARE dnom VARCHAR(40);
DECLARE dpcc INTEGER;
DECLARE nacompetencia SMALLINT;
DECLARE r INTEGER;
DECLARE comdigitadas SMALLINT;

  -- The sum of an item of the period (at the competence, in rco, for a complementary termination).
  DECLARE FUNCTION total (emp INTEGER, cod INTEGER, mes DATE, per INTEGER, ipa DATE, con INTEGER,
                          competencia DATE, pro INTEGER) RETURNS NUMERIC(18,4)
  AS
  DECLARE t NUMERIC(18,4);
  BEGIN
    IF (con = 95) THEN
      SELECT COALESCE(SUM(calval), 0) FROM rco
      WHERE calemp = :emp AND calcod = :cod AND calmac = :competencia AND calpro = :pro AND calesp = 3
      INTO :t;
    ELSE
      SELECT COALESCE(SUM(calval), 0) FROM cal
      WHERE calemp = :emp AND calcod = :cod AND calmac = :mes AND calpro = :pro AND calesp = 3
        AND ferper = :per AND feripa = :ipa
      INTO :t;
    RETURN t;
  END

  -- A typed entry of the item for the period, valued by the shared step: 1 when there was one. A worker
  -- without any typed vacation entry in the month (comdigitadas 0) has none of any item.
  DECLARE FUNCTION digitada (emp INTEGER, cod INTEGER, mes DATE, per INTEGER, ipa DATE, con INTEGER,
                             competencia DATE, pro INTEGER, comdigitadas SMALLINT) RETURNS SMALLINT
  AS
  DECLARE achou SMALLINT = 0;
  BEGIN
    IF (comdigitadas = 0) THEN RETURN 0;
    IF (NOT EXISTS (SELECT 1 FROM dig WHERE digemp = :emp AND digcod = :cod AND digmac = :mes
                      AND digpro = :pro AND digesp = 3)) THEN
      RETURN 0;
    SELECT achou FROM calc_verbadigitada (:emp, :cod, :mes, 3, 3, :pro, :per, COALESCE(:ipa, :mes), :con,
                                          :competencia)
    INTO :achou;
    RETURN COALESCE(achou, 0);
  END
BEGIN
  naolocalizadas = '';
  diasdeabono = COALESCE(diasdeabono, 0);
  diaslicenca = COALESCE(diaslicenca, 0);
  mediaferiasinformada = COALESCE(mediaferiasinformada, 0);
  mediadecimoinformada = COALESCE(mediadecimoinformada, 0);
  pisocategoria = COALESCE(pisocategoria, 0);
  empppe = NULL;
  SELECT empppe FROM emp WHERE empcod = :emp INTO :empppe;
  comdigitadas = IIF(EXISTS (SELECT 1 FROM dig WHERE digemp = :emp AND digcod = :cod AND digmac = :mes
                                                 AND digesp = 3), 1, 0);

  -- 1 to 3: the averages of the period (those of a first enjoyment period deleted here, not again by
  -- calcularmedias).
  IF (per = 1) THEN
    DELETE FROM med WHERE funemp = :emp AND funcod = :cod AND iniper = :ipa;
  IF (dmemed = 1) THEN
  BEGIN
    IF (mediaferiasinformada > 0 AND mediadecimoinformada > 0) THEN
    BEGIN
      mediaferias = mediaferiasinformada;
      mediadecimo = IIF(adiantamentodecimo = 1, mediadecimoinformada, 0);
    END
    ELSE
    BEGIN
      vmf = NULL;
      SELECT FIRST 1 valormediaferias, valormediadecimo
      FROM calcularmedias (:emp, :cod, :mes, 3, IIF(:mediaferiasinformada > 0, 0, 1),
                           IIF(:adiantamentodecimo = 1 AND NOT (:mediadecimoinformada > 0), 1, 0), 0, :ipa, :fpa,
                           :admissao, :dmemme, 0, :funftr, :dmesph, :dmespm, :per, 1, IIF(:per = 1, 1, 0))
      INTO :vmf, :vmd;
      IF (ROW_COUNT > 0) THEN
      BEGIN
        mediaferias = IIF(mediaferiasinformada > 0, mediaferiasinformada, COALESCE(vmf, 0));
        mediadecimo = IIF(mediadecimoinformada > 0, mediadecimoinformada, COALESCE(vmd, 0));
      END
    END
  END
  -- The first enjoyment period has no averages of its acquisition period left (deleted above).
  ELSE IF (per IS DISTINCT FROM 1 AND diasdeabono > 0) THEN
    DELETE FROM med WHERE funemp = :emp AND funcod = :cod
                      AND funmac = DATEADD(1 - EXTRACT(DAY FROM :iniciogozo) DAY TO :iniciogozo)
                      AND funesp < 2 AND iniper = :ipa AND finper = :fpa;
  ELSE IF (per IS DISTINCT FROM 1) THEN
    DELETE FROM med WHERE funemp = :emp AND funcod = :cod
                      AND funmac = DATEADD(1 - EXTRACT(DAY FROM :iniciogozo) DAY TO :iniciogozo)
                      AND funesp = 1 AND iniper = :ipa AND finper = :fpa;

  -- 4 and 5.
  IF (diaslicenca > 0) THEN diasgozo = diasgozo - diaslicenca;
  DELETE FROM cal WHERE calemp = :emp AND calcod = :cod AND calmac = :mes AND calesp = 3
                    AND ferper = :per AND feripa = :ipa;
  -- 6: the total rows of the period. The period has no item left, so its totals are nought; they and the
  -- month's bases wait, as the items' do, for sp_totaisadiados, whose write of the total rows
  -- (sp_gravarlinhasdetotal) inserts them once, with the values sp_gravartotais would use when no item
  -- follows: the worker's values they carry wait in the transaction's context until then. A worker in
  -- complementary termination has them in rco, which the deletion above leaves as it is: there
  -- sp_gravartotais reckons them.
  IF (funcon = 95) THEN
    EXECUTE PROCEDURE sp_gravartotais (:emp, :cod, :mes, 3, :funpcc, 0, 0, :funcon, :funtfu, :tomtip, :functa,
                                       :centro, :per, :ipa);
  ELSE
  BEGIN
    EXECUTE PROCEDURE sp_adiartotais (:emp, :cod, :mes, 3, COALESCE(:per, 0), COALESCE(:ipa, :mes), 0, :funpcc,
                                      :functa, :funtfu, 0, :funcon, :tomtip);
    r = RDB$SET_CONTEXT('USER_TRANSACTION', 'TL_CCC', functa);
    r = RDB$SET_CONTEXT('USER_TRANSACTION', 'TL_NCC', centro);
    r = RDB$SET_CONTEXT('USER_TRANSACTION', 'TL_CON', COALESCE(funcon, 0));
    r = RDB$SET_CONTEXT('USER_TRANSACTION', 'TL_TFU', COALESCE(funtfu, 0));
    r = RDB$SET_CONTEXT('USER_TRANSACTION', 'TL_TOM', COALESCE(tomtip, 0));
    r = RDB$SET_CONTEXT('USER_TRANSACTION', 'TL_COD', cod);
  END
  -- The items below are written without their totals and bases, which are brought up to date once
  -- before the enjoyment row reads the net pay.
  r = RDB$SET_CONTEXT('USER_TRANSACTION', 'TOTAIS_ADIADOS', '1');

  -- 7: days owed in double, past the last day on which the vacation could be enjoyed.
  IF (pagamentoemdobro = 1) THEN
  BEGIN
    proximo = NULL;
    SELECT FIRST 1 feripa FROM fer
    WHERE feremp = :emp AND fercod = :cod AND feripa > :ipa AND fersta <> 9
    ORDER BY feremp, fercod, feripa
    INTO :proximo;
    limite = IIF(proximo IS NULL, fn_fimdoprazo(ipa, 24), fn_fimdoprazo(proximo, 12));
    fim = DATEADD(IIF(diasdeabono > 0, CAST(TRUNC(diasdeabono) AS INTEGER), 0) DAY TO fimgozo);
    IF (NOT (limite > fim)) THEN
    BEGIN
      IF (limite >= iniciogozo) THEN
      BEGIN
        diasdobro = IIF(limite < fimgozo, fimgozo - limite, 0);
        IF (fim > limite) THEN abonodobro = (fim - limite) - diasdobro;
      END
      ELSE
      BEGIN
        diasdobro = diasgozo;
        abonodobro = diasdeabono;
      END
    END
  END

  -- 8 to 10.
  base = IIF(funpag = 1, ROUND(dmeudi * dmespd, 2), dmespm);
  salario = dmespm;
  IF (comdigitadas = 1 AND digitada(emp, cod, mes, per, ipa, con, competencia, 69, comdigitadas) = 1) THEN
    v69 = total(emp, cod, mes, per, ipa, con, competencia, 69);
  ELSE IF (licencaremunerada = 1 AND diaslicenca > 0) THEN
  BEGIN
    v69 = fn_valordosdias(salario, dmeudi, diaslicenca);
    EXECUTE PROCEDURE calc_gravaritem (emp, cod, mes, 3, 69, funpcc, 0, 'D', v69, 0, 0, 0, 0, 'LICENCA REMUNERADA',
                                       per, ipa, con, competencia, fn_textodias(diaslicenca));
  END
  -- One reading of the registry row: the unhealthiness rate (no premium without it, so its rule is not
  -- called) and, only where the establishment pays hazard pay, the hazard rate.
  SELECT funpin, IIF(:empppe = 1, funper, NULL) FROM fun WHERE funemp = :emp AND funcod = :cod
  INTO :funpin, :funper;
  IF (funpin > 0) THEN
    SELECT FIRST 1 premio FROM calc_valorinsalubridade (:emp, :cod, :mes, 3, NULL, NULL, :con, :competencia)
    INTO :insalubridade;
  insalubridade = COALESCE(insalubridade, 0);
  IF (funper > 0) THEN
    periculosidade = ROUND(dmespm * ROUND(CAST(funper AS NUMERIC(18,8)) / 100, 4), 2);
  base = base + insalubridade + periculosidade;

  -- 11: the advance of the 13th salary.
  IF (adiantamentodecimo = 1) THEN
  BEGIN
    IF (comdigitadas = 1 AND digitada(emp, cod, mes, per, ipa, con, competencia, 20, comdigitadas) = 1) THEN
      v20 = total(emp, cod, mes, per, ipa, con, competencia, 20);
    ELSE
    BEGIN
      v20 = ROUND((salario + insalubridade + periculosidade + mediadecimo) * 0.5, 2);
      EXECUTE PROCEDURE calc_gravaritem (emp, cod, mes, 3, 20, funpcc, 0, '%', v20, 0, 0, 0, 0,
                                         'ANTECIPACAO 13-SALARIO', per, ipa, con, competencia, '50,00');
    END
    UPDATE OR INSERT INTO dte (dteemp, dtecod, dteano, dteman, dtevan)
    VALUES (:emp, :cod, EXTRACT(YEAR FROM :mes), :mes, :v20) MATCHING (dteemp, dtecod, dteano);
  END

  -- 12: the vacation pay.
  IF (comdigitadas = 1 AND digitada(emp, cod, mes, per, ipa, con, competencia, 9, comdigitadas) = 1) THEN
  BEGIN
    v09 = total(emp, cod, mes, per, ipa, con, competencia, 9);
    base = IIF(diasgozo = 0, base, fn_valordosdias(v09, diasgozo, dmeudi));
    IF (base < pisocategoria) THEN base = pisocategoria;
  END
  ELSE
  BEGIN
    base = base + mediaferias;
    IF (base < pisocategoria) THEN base = pisocategoria;
    v09 = fn_valordosdias(base, dmeudi, diasgozo);
    EXECUTE PROCEDURE calc_gravaritem (emp, cod, mes, 3, 9, funpcc, 0, 'D', v09, 0, 0, 0, 0, 'FERIAS', per, ipa,
                                       con, competencia, fn_textodias(diasgozo));
  END
  -- 13 and 14: sold days and the days in double.
  IF (comdigitadas = 1 AND digitada(emp, cod, mes, per, ipa, con, competencia, 13, comdigitadas) = 1) THEN
    v13 = total(emp, cod, mes, per, ipa, con, competencia, 13);
  ELSE IF (diasdeabono > 0) THEN
  BEGIN
    v13 = fn_valordosdias(base, dmeudi, diasdeabono);
    EXECUTE PROCEDURE calc_gravaritem (emp, cod, mes, 3, 13, funpcc, 0, 'D', v13, 0, 0, 0, 0, 'ABONO DE FERIAS',
                                       per, ipa, con, competencia, fn_textodias(diasdeabono));
  END
  IF (comdigitadas = 1 AND digitada(emp, cod, mes, per, ipa, con, competencia, 75, comdigitadas) = 1) THEN
    v75 = total(emp, cod, mes, per, ipa, con, competencia, 75);
  ELSE IF (diasdobro > 0) THEN
  BEGIN
    v75 = fn_valordosdias(base, dmeudi, diasdobro);
    EXECUTE PROCEDURE calc_gravaritem (emp, cod, mes, 3, 75, funpcc, 0, 'D', v75, 0, 0, 0, 0, 'FERIAS (EM DOBRO)',
                                       per, ipa, con, competencia, fn_textodias(diasdobro));
  END
  IF (comdigitadas = 1 AND digitada(emp, cod, mes, per, ipa, con, competencia, 77, comdigitadas) = 1) THEN
    v77 = total(emp, cod, mes, per, ipa, con, competencia, 77);
  ELSE IF (abonodobro > 0) THEN
  BEGIN
    v77 = fn_valordosdias(base, dmeudi, abonodobro);
    EXECUTE PROCEDURE calc_gravaritem (emp, cod, mes, 3, 77, funpcc, 0, 'D', v77, 0, 0, 0, 0,
                                       'ABONO DE FERIAS (DOBRO)', per, ipa, con, competencia,
                                       fn_textodias(abonodobro));
  END

  -- 15: the thirds (37 of 9, 38 of 13, 76 of 75, 78 of 77), at the pay item's rate; a source not
  -- calculated above is read back from what was written.
  i = 1;
  WHILE (i <= 4) DO
  BEGIN
    item = DECODE(i, 1, 37, 2, 38, 3, 76, 78);
    valor = 0;
    IF (comdigitadas = 1 AND digitada(emp, cod, mes, per, ipa, con, competencia, item, comdigitadas) = 1) THEN
      valor = total(emp, cod, mes, per, ipa, con, competencia, item);
    ELSE
    BEGIN
      fonte = DECODE(i, 1, v09, 2, v13, 3, v75, v77);
      -- Without a typed entry only this routine writes the period's items (their rows were deleted
      -- above), and none of a source it did not calculate; a complementary termination's rco keeps its own.
      IF (i > 1 AND fonte <= 0 AND (comdigitadas = 1 OR con = 95)) THEN
        fonte = total(emp, cod, mes, per, ipa, con, competencia, DECODE(i, 2, 13, 3, 75, 77));
      IF (fonte > 0) THEN
      BEGIN
        percentual = NULL;
        SELECT propct FROM pro WHERE empreg = :empregador AND procod = :item INTO :percentual;
        IF (ROW_COUNT = 0) THEN
          naolocalizadas = naolocalizadas || item || ',';
        percentual = COALESCE(percentual, 0);
        valor = fn_tercodeferias(fonte, percentual);
        referencia = fn_textodias(percentual);
        IF (i = 1) THEN nome = '1/3 DE FERIAS';
        ELSE IF (i = 2) THEN nome = '1/3 ABONO DE FERIAS';
        ELSE IF (i = 3) THEN nome = '1/3 FERIAS (EM DOBRO)';
        ELSE
        BEGIN
          nome = '1/3 FERIAS ABONO (DOBRO)';
          referencia = referencia || '%';
        END
        EXECUTE PROCEDURE calc_gravaritem (emp, cod, mes, 3, item, funpcc, 0, '%', valor, 0, 0, percentual, 0, nome,
                                           per, ipa, con, competencia, referencia);
      END
    END
    IF (i = 1) THEN v37 = valor;
    ELSE IF (i = 2) THEN v38 = valor;
    ELSE IF (i = 3) THEN v76 = valor;
    ELSE v78 = valor;
    i = i + 1;
    -- Without a typed entry and outside rco, a third whose source is nought is nought: it is passed over.
    IF (comdigitadas = 0 AND con IS DISTINCT FROM 95) THEN
      WHILE (i <= 4 AND DECODE(i, 2, v13, 3, v75, v77) <= 0) DO i = i + 1;
  END

  -- 16: the union's vacation bonus, by the absences of the period.
  IF (comdigitadas = 1 AND digitada(emp, cod, mes, per, ipa, con, competencia, 45, comdigitadas) = 1) THEN
    v45 = total(emp, cod, mes, per, ipa, con, competencia, 45);
  ELSE
  BEGIN
    percentual = 0;
    FOR SELECT tfeval, tfeper FROM tfe WHERE tfeemp = :emp AND tfesin = :funsin AND tfemac = :competencia
        INTO :faixa, :faixapct
    DO
      IF (NOT (faixa < diasfaltas)) THEN
      BEGIN
        percentual = faixapct;
        LEAVE;
      END
    IF (percentual > 0) THEN
    BEGIN
      v45 = ROUND(fn_multiplicarpar(salario, percentual) / 100, 2);
      EXECUTE PROCEDURE calc_gravaritem (emp, cod, mes, 3, 45, funpcc, 0, '%', v45, 0, 0, percentual, 0,
                                         'GRATIFICACAO NAS FERIAS', per, ipa, con, competencia,
                                         fn_textodias(percentual));
    END
  END

  -- 17: the worker's other typed vacation entries (none without any typed vacation entry in the month).
  IF (comdigitadas = 1) THEN
    FOR SELECT digpro, digpcc, digqtd, dighrs, digval, digref, dignom FROM dig
        WHERE digemp = :emp AND digcod = :cod AND digmac = :mes AND digesp = 3
          AND digpro NOT IN (9, 13, 20, 37, 38, 45, 69, 75, 76, 77, 78, 5001, 5002, 5003, 5004, 5010, 5017, 5022)
        ORDER BY digpro
        INTO :item, :dpcc, :quantidade, :horas, :digitado, :dref, :dnom
    DO
    BEGIN
      fixo = 0;
      percentual = 0;
      SELECT proval, propct FROM pro WHERE empreg = :empregador AND procod = :item INTO :fixo, :percentual;
      fixo = COALESCE(fixo, 0);
      percentual = COALESCE(percentual, 0);
      referencia = '';
      sufixo = '';
      valor = 0;
      IF (quantidade > 0) THEN
      BEGIN
        referencia = fn_textodias(quantidade);
        IF (fixo > 0) THEN
        BEGIN
          sufixo = 'Q';
          valor = ROUND(fixo * quantidade, 2);
        END
        ELSE
        BEGIN
          sufixo = 'D';
          valor = ROUND(dmespd * quantidade, 2);
        END
      END
      ELSE IF (horas > 0) THEN
      BEGIN
        -- hours and minutes: 7.75 hours read 7,45
        inteiras = TRUNC(horas);
        referencia = fn_textodias(inteiras + fn_dividirpar(fn_multiplicarpar(horas - inteiras, 60), 100));
        sufixo = 'H';
        valor = ROUND(horas * dmesph, 2);
      END
      ELSE IF (digitado > 0) THEN
      BEGIN
        referencia = '0,00';
        sufixo = '$';
        valor = ROUND(digitado, 2);
      END
      IF (TRIM(COALESCE(dref, '')) <> '') THEN
      BEGIN
        referencia = TRIM(dref);
        sufixo = '';
      END
      IF (valor > 0) THEN
        EXECUTE PROCEDURE calc_gravaritem (emp, cod, mes, 3, item, dpcc, 0, sufixo, valor, horas, quantidade,
                                           percentual, 1, dnom, per, ipa, con, competencia, referencia);
    END

  -- 18: contributions and taxes of the vacation.
  EXECUTE PROCEDURE calc_inss (:emp, :cod, :mes, 3, 3, :per, :ipa, :con, :competencia);
  EXECUTE PROCEDURE calc_inssdecimo (:emp, :cod, :mes, 3, 3, :per, :ipa, :con, :competencia);
  EXECUTE PROCEDURE calc_confederativa (:emp, :cod, :mes, 3, 3, :per, :ipa, :con, :competencia);
  EXECUTE PROCEDURE calc_pensao (:emp, :cod, :mes, 3, 3, :per, :ipa, :con, :competencia);
  EXECUTE PROCEDURE calc_irfferias (:emp, :cod, :mes, 3, 3, :per, :ipa, :con, :competencia);
  EXECUTE PROCEDURE calc_irfdecimo (:emp, :cod, :mes, 3, 3, :per, :ipa, :con, :competencia);

  r = RDB$SET_CONTEXT('USER_TRANSACTION', 'TOTAIS_ADIADOS', NULL);
  EXECUTE PROCEDURE sp_totaisadiados;
  r = RDB$SET_CONTEXT('USER_TRANSACTION', 'TL_COD', NULL);

  -- 19: the enjoyment row and its eSocial copy. (The items' range bounds the index scan, as in calc_inss.)
  IF (con = 95) THEN
    SELECT COALESCE(SUM(IIF(calpro = 5010, calval, 0)), 0), COALESCE(SUM(IIF(calpro = 5017, calval, 0)), 0),
           COALESCE(SUM(IIF(calpro = 9005, calval, 0)), 0)
    FROM rco
    WHERE calemp = :emp AND calcod = :cod AND calmac = :competencia AND calpro BETWEEN 5010 AND 9005
      AND calpro IN (5010, 5017, 9005) AND calesp = 3
    INTO :t510, :t517, :liquido;
  ELSE
    SELECT COALESCE(SUM(IIF(calpro = 5010, calval, 0)), 0), COALESCE(SUM(IIF(calpro = 5017, calval, 0)), 0),
           COALESCE(SUM(IIF(calpro = 9005, calval, 0)), 0)
    FROM cal
    WHERE calemp = :emp AND calcod = :cod AND calmac = :mes AND calpro BETWEEN 5010 AND 9005
      AND calpro IN (5010, 5017, 9005) AND calesp = 3 AND ferper = :per AND feripa = :ipa
    INTO :t510, :t517, :liquido;
  diasdomes = EXTRACT(DAY FROM DATEADD(-1 DAY TO DATEADD(1 MONTH TO
                DATEADD(1 - EXTRACT(DAY FROM iniciogozo) DAY TO iniciogozo))));
  UPDATE OR INSERT INTO fergozo (feremp, fercod, functa, feripa, ferfpa, ferigo, ferfgo, ferabo, ferdte,
    cfrfed, cfrpag, cfrmac, cfrd69, cfrv69, cfrv20, cfrd09, cfrv09, cfrd13, cfrv13, cfrd75, cfrv75, cfrd77,
    cfrv77, cfrv37, cfrv38, cfrv76, cfrv78, cfr510, cfr517, cfrvba, cfrdiv, cfrvdi, cfrvli, cfrvld, ferddd,
    ferefe, ferfgi, cfrgfe, mediaf, mediad, ferspm, ferper, funrfe)
  VALUES (:emp, :cod, :functa, :ipa, :fpa, :iniciogozo, :fimgozo, :diasdeabono, :adiantamentodecimo,
    :pagamentoemdobro, :pagamento, :mes, :diaslicenca, :v69, :v20, :diasgozo, :v09, :diasdeabono, :v13,
    :diasdobro, :v75, :abonodobro, :v77, :v37, :v38, :v76, :v78, :t510, :t517, :base, :diasdomes,
    fn_dividirpar(:base, :diasdomes), :liquido - :v20 - :v45,
    IIF(:diastotais = 0, 0, fn_dividirpar(:liquido - :v20, :diastotais)), :diasfaltas, :licencaremunerada,
    :fimgozoferiados, IIF(:per = 1, :v45, 0), :mediaferiasinformada, :mediadecimoinformada, :dmespm, :per,
    :funrfe)
  MATCHING (feremp, fercod, feripa, ferper);
  -- The period is part of the match: a second enjoyment period has its own row beside the first one's,
  -- which undoing the first period looks for.
  UPDATE OR INSERT INTO efer (empreg, fercod, feripa, ferfpa, ferper, ferigo, ferfgo, ferabo, ferdte, ferefe,
                              ativo)
  VALUES (:empregador, :cod, :ipa, :fpa, :per, :iniciogozo, :fimgozo, :diasdeabono, :adiantamentodecimo,
          :licencaremunerada, 1)
  MATCHING (empreg, fercod, feripa, ferper, ativo);

  -- 20: the worker on vacation in the registry and the monthly data. A recalculation finds them so: the
  -- registry's row is left alone, and its audit and forgetting triggers (some sixteen) do not run.
  nacompetencia = IIF(mes = competencia, 1, 0);
  IF (nacompetencia = 1 AND funmac IS NOT NULL AND mes = funmac) THEN
    UPDATE fun SET funtat = 2, funsfe = 1, funsit = 0
    WHERE funemp = :emp AND funcod = :cod
      AND (funtat IS DISTINCT FROM 2 OR funsfe IS DISTINCT FROM 1 OR funsit IS DISTINCT FROM 0);
  ELSE
    UPDATE fun SET funtat = 2, funsfe = 0
    WHERE funemp = :emp AND funcod = :cod AND (funtat IS DISTINCT FROM 2 OR funsfe IS DISTINCT FROM 0);
  UPDATE dme SET funsfe = :nacompetencia
  WHERE dmeemp = :emp AND dmecod = :cod AND dmemac = :mes AND funsfe IS DISTINCT FROM :nacompetencia;

  -- 21: the dependants' deduction the tax wrote without a period.
  UPDATE cal SET ferper = :per, feripa = :ipa
  WHERE calemp = :emp AND calcod = :cod AND calmac = :mes AND calpro = 9048 AND calesp = 3
    AND ferper = 0 AND feripa = :mes;

  -- 22: negative bases are dropped.
  DELETE FROM cal WHERE calemp = :emp AND calcod = :cod AND calmac = :mes AND calpro > 9005 AND calesp = 3
                    AND calval < 0 AND ferper = :per AND feripa = :ipa;
  SUSPEND;
END^

-- What a collective run reads of each worker of this connection's selection (calcfe) before it
-- calculates the first: the leave inside the enjoyment (inicio to fim), the absences of the acquisition
-- period and the window they were counted in, the months without right by long leaves, whether the
-- competence has his monthly data (asked only by a run that starts after the competence's month) and
-- whether the year of the enjoyment (ano) has a first 13th-salary instalment (asked only by a run that
-- gives the 13th's advance, adiantamento 1); what is not asked is null. No worker's calculation writes what
-- another's reads, so one call serves the run.
CREATE OR ALTER PROCEDURE calc_leiturasdacoletiva (inicio DATE, fim DATE, competencia DATE, ano INTEGER,
                                                   adiantamento SMALLINT)
RETURNS (funemp INTEGER, funcod INTEGER, afastado SMALLINT, faltas NUMERIC(18,4), janelaini DATE,
         janelafin DATE, mesessemdireito INTEGER, temdados SMALLINT, primeiraparcela SMALLINT)
AS
DECLARE ipa DATE;
DECLARE fpa DATE;
DECLARE anoini DATE;
DECLARE anofin DATE;
DECLARE depois SMALLINT;
BEGIN
  anoini = CAST(ano || '-01-01' AS DATE);
  anofin = CAST(ano || '-12-31' AS DATE);
  depois = IIF(inicio > DATEADD(-1 DAY TO DATEADD(1 MONTH TO
                 DATEADD(1 - EXTRACT(DAY FROM competencia) DAY TO competencia))), 1, 0);
  FOR SELECT funemp, funcod, feripa, ferfpa FROM calcfe INTO :funemp, :funcod, :ipa, :fpa
  DO
  BEGIN
    -- Most workers have no leave at all: one look spares them both readings of their leaves.
    afastado = 0;
    mesessemdireito = 0;
    IF (EXISTS (SELECT 1 FROM faf WHERE funemp = :funemp AND funcod = :funcod AND ativo = 1)) THEN
    BEGIN
      afastado = IIF(EXISTS (SELECT 1 FROM faf
                             WHERE funemp = :funemp AND funcod = :funcod AND ativo = 1
                               AND ((funret IS NULL AND funafa <= :fim)
                                 OR (funret IS NOT NULL AND funafa >= :inicio AND funafa <= :fim)
                                 OR (funret IS NOT NULL AND :inicio >= funafa AND :fim <= funret)
                                 OR (funret IS NOT NULL AND funret >= :inicio AND funret <= :fim))), 1, 0);
      EXECUTE PROCEDURE mesesdeafastamento (:funemp, :funcod, :ipa, :fpa) RETURNING_VALUES :mesessemdireito;
    END
    faltas = NULL;
    janelaini = NULL;
    janelafin = NULL;
    SELECT dias, ini, fin FROM calc_faltasdoperiodo (:funemp, :funcod, :ipa, :fpa)
    INTO :faltas, :janelaini, :janelafin;
    temdados = NULL;
    IF (depois = 1) THEN
      temdados = IIF(EXISTS (SELECT 1 FROM dme WHERE dmeemp = :funemp AND dmecod = :funcod
                                                 AND dmemac = :competencia), 1, 0);
    primeiraparcela = NULL;
    IF (adiantamento = 1) THEN
      primeiraparcela = IIF(EXISTS (SELECT 1 FROM cal WHERE calemp = :funemp AND calcod = :funcod
                                                        AND calmac >= :anoini AND calmac <= :anofin
                                                        AND calpro = 10 AND calesp = 5), 1, 0);
    SUSPEND;
  END
END^

-- The monthly data a vacation calculation takes from the worker's month (mac): brought up to date from
-- the registry first (sp_dadosdofuncionario) when atualizar is 1. No row when the month has none.
CREATE OR ALTER PROCEDURE calc_dadosdasferias (emp INTEGER, cod INTEGER, mac DATE, atualizar SMALLINT)
RETURNS (dmemed INTEGER, dmemme INTEGER, dmeudi NUMERIC(18,4), dmesph NUMERIC(18,4), dmespm NUMERIC(18,4),
         dmespd NUMERIC(18,4))
AS
BEGIN
  IF (atualizar = 1) THEN EXECUTE PROCEDURE sp_dadosdofuncionario (:emp, :cod, :mac);
  FOR SELECT dmemed, dmemme, dmeudi, dmesph, dmespm, dmespd FROM dme
      WHERE dmeemp = :emp AND dmecod = :cod AND dmemac = :mac
      INTO :dmemed, :dmemme, :dmeudi, :dmesph, :dmespm, :dmespd
  DO SUSPEND;
END^

-- A worker calculated by a collective run: his selected row keeps the enjoyment the run applied (decimo,
-- the grid's "50% 13º", tells the advance he was given; dte is the field's choice) and his options are
-- kept for the vacation documents, without an enjoyment period number.
CREATE OR ALTER PROCEDURE calc_gravarcoletiva (emp INTEGER, cod INTEGER, usu INTEGER, mac DATE, ipa DATE,
  fpa DATE, col SMALLINT, igo DATE, fgo DATE, fgi DATE, abo INTEGER, pag DATE, dte SMALLINT, fdo SMALLINT,
  iam SMALLINT, ida SMALLINT, cnp SMALLINT, mfe NUMERIC(18,4), mde NUMERIC(18,4), per INTEGER,
  decimo VARCHAR(3))
AS
BEGIN
  UPDATE calcfe SET ferigo = :igo, ferfgo = :fgo, ferfgi = :fgi, ferabo = :abo, cfrpag = :pag, ferdte = :dte,
                    ferfdo = :fdo, medfer = :mfe, meddec = :mde, periodof = :per, decimo = :decimo
  WHERE funemp = :emp AND funcod = :cod;
  INSERT INTO dff (dffusu, dffmac, dffseq, dffemp, dffcod, feripa, ferfpa, fercol, ferigo, ferabo, ferfgo, ferpgt,
                   ferdec, ferpfd, feriam, ferida, fercnp, ferfgi)
  VALUES (:usu, :mac, GEN_ID(GEN_DFFSEQ_ID, 1), :emp, :cod, :ipa, :fpa, :col, :igo, :abo, :fgo, :pag, :dte, :fdo,
          :iam, :ida, :cnp, :fgi);
END^

SET TERM ; ^
