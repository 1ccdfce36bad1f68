-- The steps every calculation rule shares: the reference text of an item, writing an item to cal, the
-- total of an item, a calculation base, and a typed entry that wins over the formula. The monthly
-- calculation (kinds 1, 2, 5 and 6) and the termination (kind 4) both use them.
-- Amounts are NUMERIC with four decimals; item values are rounded to cents (ROUND: halves away from zero).

-- Raised, with the reason in Portuguese, when the calculation lacks what it needs (a legal table of the
-- month, the worker's data of the month, a salary): nothing is calculated as zero in silence.
CREATE EXCEPTION ex_calculo_sem_dados 'Faltam dados para o cálculo';

SET TERM ^ ;

-- The reference of a calculated item is text, as the payslip shows it: the number with two decimals,
-- a decimal comma and thousands points, at least six characters wide (" 30,00"), or as wide as asked
-- (a rate is five wide: " 8,45"); no reference is empty.
CREATE OR ALTER FUNCTION fn_referencia (valor NUMERIC(18,4), largura INTEGER = 6) RETURNS VARCHAR(30)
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
  IF (CHAR_LENGTH(texto) < largura) THEN texto = LPAD(texto, largura);
  RETURN texto;
END^

-- The one-third bonus of a vacation amount (CF art. 7 XVII) at the item's percentage: one third is the
-- amount divided by three, rounded once to the cent; the catalogue shows that rate as 33.334 %, and any
-- rate that reads 33,33 % on the payslip is that third. A percentage a user typed in the item (50 %, say)
-- is applied as it stands.
CREATE OR ALTER FUNCTION fn_tercodeferias (base NUMERIC(18,4), percentual NUMERIC(18,4)) RETURNS NUMERIC(18,4)
AS
BEGIN
  IF (base IS NULL OR percentual IS NULL) THEN RETURN 0;
  IF (ROUND(percentual, 2) = 33.33) THEN RETURN ROUND(base / 3, 2);
  RETURN ROUND(base * percentual / 100, 2);
END^

-- Where an item of a calculation is written and read. The monthly calculation calls the steps below
-- with their first arguments only: the items go to cal in the month, every enjoyment period together.
-- The program's engine (the vacation, the complementary termination) adds the routing arguments:
--   per, ipa  the enjoyment period and the start of its acquisition period: items are written with
--             them and, when ipa is given, the totals and bases read only that period (kind 3);
--   con       the worker's condition: given, the item is written as sp_gravarcalculos writes it, so the
--             totals and bases of the calculation follow every write; in condition 95 (complementary
--             termination) the items are written to and read from rco, at the competence;
--   cmp       the competence (the current month of the program) that condition 95 writes and reads at.
-- The typed entries are always read in the month of the calculation (mac).

-- One calculated item. An empty name takes the pay item's own name. The reference is the number ref as
-- the payslip shows it (fn_referencia, as wide as largura: a rate is five wide), or the text reftexto
-- when one is given.
CREATE OR ALTER PROCEDURE calc_gravaritem (emp INTEGER, cod INTEGER, mac DATE, esp INTEGER, pro INTEGER,
                                           pcc INTEGER, ref NUMERIC(18,4), sre VARCHAR(1),
                                           val NUMERIC(18,4), hrs NUMERIC(18,4), qtd NUMERIC(18,4),
                                           pct NUMERIC(18,4), tip INTEGER, nom VARCHAR(40),
                                           per INTEGER = NULL, ipa DATE = NULL, con SMALLINT = NULL,
                                           cmp DATE = NULL, reftexto VARCHAR(30) = NULL, largura INTEGER = 6)
AS
DECLARE texto VARCHAR(30);
DECLARE tfu INTEGER;
DECLARE cat INTEGER;
DECLARE vem INTEGER;
DECLARE tom INTEGER;
DECLARE cau INTEGER;
DECLARE fpd INTEGER;
DECLARE fpcc INTEGER;
DECLARE cta VARCHAR(30);
DECLARE ncc VARCHAR(60);
DECLARE planocentro INTEGER;
DECLARE empreg INTEGER;
DECLARE pnom VARCHAR(50);
DECLARE fcon INTEGER;
DECLARE dcon INTEGER;
DECLARE iap SMALLINT;
DECLARE irf SMALLINT;
DECLARE fgt SMALLINT;
DECLARE sal SMALLINT;
DECLARE dsr SMALLINT;
DECLARE med SMALLINT;
DECLARE fat SMALLINT;
BEGIN
  -- A zero reference is empty: most items written (totals, bases, deposits) need no call for it. A positive
  -- one that rounds under a thousand (days, hours, rates: nearly all the others) is the number's own text
  -- with a comma, as fn_referencia writes it, without the call; thousands points and signs take the call.
  IF (reftexto IS NOT NULL) THEN texto = reftexto;
  ELSE IF (ref IS NULL OR ref = 0) THEN texto = '';
  ELSE IF (ref >= 0.005 AND ref < 999.995) THEN
  BEGIN
    texto = REPLACE(CAST(CAST(ROUND(ref, 2) AS NUMERIC(18,2)) AS VARCHAR(24)), '.', ',');
    IF (CHAR_LENGTH(texto) < largura) THEN texto = LPAD(texto, largura);
  END
  ELSE texto = fn_referencia(:ref, :largura);
  IF (con = 95) THEN mac = COALESCE(cmp, mac);
  -- The worker, the establishment, the item's cost centre and the month's condition, in one read for the
  -- first item of a worker, month and centre in the transaction, kept in calcitemfun for the others: an
  -- item is written some fifteen times per worker. A cost centre or a month's row that is not there
  -- leaves the worker's own account and condition.
  SELECT tfu, cat, vem, tom, cau, fpd, fpcc, cta, ncc, fcon, dcon, planocentro, empreg FROM calcitemfun
  WHERE emp = :emp AND cod = :cod AND mac = :mac AND pcc = COALESCE(:pcc, 0)
  INTO :tfu, :cat, :vem, :tom, :cau, :fpd, :fpcc, :cta, :ncc, :fcon, :dcon, :planocentro, :empreg;
  IF (ROW_COUNT = 0) THEN
  BEGIN
    SELECT f.funtfu, f.funcat, f.funvem, f.tomtip, f.rescau, f.resfpd, f.funpcc,
           IIF(c.pccemp IS NULL, f.functa, c.pcccta), c.pccnom, f.funcon, IIF(d.dmeemp IS NULL, f.funcon, d.funcon),
           e.emppcc, e.empreg
    FROM fun f
    JOIN emp e ON e.empcod = f.funemp
    LEFT JOIN pcc c ON c.pccemp = e.emppcc AND c.pcccod = COALESCE(:pcc, 0)
    LEFT JOIN dme d ON d.dmeemp = f.funemp AND d.dmecod = f.funcod AND d.dmemac = :mac
    WHERE f.funemp = :emp AND f.funcod = :cod
    INTO :tfu, :cat, :vem, :tom, :cau, :fpd, :fpcc, :cta, :ncc, :fcon, :dcon, :planocentro, :empreg;
    IF (ROW_COUNT > 0) THEN
      INSERT INTO calcitemfun (emp, cod, mac, pcc, tfu, cat, vem, tom, cau, fpd, fpcc, cta, ncc, fcon, dcon,
                               planocentro, empreg)
      VALUES (:emp, :cod, :mac, COALESCE(:pcc, 0), :tfu, :cat, :vem, :tom, :cau, :fpd, :fpcc, :cta, :ncc, :fcon,
              :dcon, :planocentro, :empreg);
  END
  IF (con IS NULL) THEN
  BEGIN
    -- Written directly, without the totals, but with the worker's values that the reports select and
    -- group by (account and cost-centre name, kind, category, the month's condition, service taker) and
    -- the pay item's name and switches, as sp_gravarcalculos writes them.
    fcon = dcon;
    SELECT pronom, proiap, proirf, profgt, prosal, prodsr, prodec, profat FROM pro
    WHERE empreg = :empreg AND procod = :pro
    INTO :pnom, :iap, :irf, :fgt, :sal, :dsr, :med, :fat;
    IF (COALESCE(TRIM(nom), '') = '') THEN nom = pnom;
    INSERT INTO cal (calemp, calcod, calmac, calesp, calpro, calpcc, calref, calsre, calval, calhrs, calqtd,
                     calpct, caltip, calnom, ferper, feripa, empreg, calccc, calncc, caliap, calirf, calfgt,
                     calsal, caldsr, calmed, calfat, calcat, emppcc, proemp, funtfu, funvem, espclc, tomtip,
                     funcon, rescau, resfpd)
    VALUES (:emp, :cod, :mac, :esp, :pro, COALESCE(:pcc, 0), :texto, COALESCE(:sre, ''), :val,
            COALESCE(:hrs, 0), COALESCE(:qtd, 0), COALESCE(:pct, 0), :tip, COALESCE(:nom, ''), COALESCE(:per, 0),
            :ipa, :empreg, COALESCE(:cta, ''), :ncc, COALESCE(:iap, 0), COALESCE(:irf, 0), COALESCE(:fgt, 0),
            COALESCE(:sal, 0), COALESCE(:dsr, 0), COALESCE(:med, 0), COALESCE(:fat, 0), COALESCE(:cat, 0),
            COALESCE(:planocentro, 0), :empreg, COALESCE(:tfu, 0), COALESCE(:vem, 0), :esp, COALESCE(:tom, 0),
            COALESCE(:fcon, 0), COALESCE(:cau, 0), COALESCE(:fpd, 0));
    EXIT;
  END
  -- Condition 95 keeps its items in rco, through sp_gravarcalculos.
  IF (con = 95) THEN
  BEGIN
    EXECUTE PROCEDURE sp_gravarcalculos (:emp, :cod, :mac, :pro, :esp, COALESCE(:pcc, 0), :texto,
                                         COALESCE(:sre, ''), :val, COALESCE(:hrs, 0), COALESCE(:qtd, 0),
                                         COALESCE(:pct, 0), :tip, 0, :emp, :nom, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, :tfu,
                                         0, :fpcc, :cat, 0, :con, :planocentro, 0, 0, :cau, :fpd, 0, 0, :vem, :tom,
                                         0, :cta, :ncc, COALESCE(:per, 0), COALESCE(:ipa, :mac), :empreg);
    EXIT;
  END
  -- Otherwise the item is written here as sp_gravarcalculos writes it, without passing its forty-seven
  -- arguments for every item: a second write of the item adds to its row, and the totals and bases of
  -- the calculation follow (or wait, sp_adiartotais).
  IF (emp IS NULL OR cod IS NULL OR mac IS NULL OR pro IS NULL OR esp IS NULL) THEN
    EXCEPTION ex_calculo_incompleto;
  pcc = COALESCE(pcc, 0);
  per = COALESCE(per, 0);
  ipa = COALESCE(ipa, mac);
  IF (empreg IS NULL) THEN
    SELECT empreg FROM emp WHERE empcod = :emp INTO :empreg;
  SELECT pronom, proiap, proirf, profgt, prosal, prodsr, prodec, profat FROM pro
  WHERE empreg = :empreg AND procod = :pro
  INTO :pnom, :iap, :irf, :fgt, :sal, :dsr, :med, :fat;
  IF (COALESCE(TRIM(nom), '') = '') THEN nom = pnom;
  UPDATE cal SET calval = calval + COALESCE(:val, 0), calhrs = calhrs + COALESCE(:hrs, 0),
                 calqtd = calqtd + COALESCE(:qtd, 0), calpct = COALESCE(:pct, 0), calref = COALESCE(:texto, ''),
                 calsre = COALESCE(:sre, ''), caltip = COALESCE(:tip, 0), calnom = :nom
  WHERE calemp = :emp AND calcod = :cod AND calmac = :mac AND calesp = :esp AND calpro = :pro AND calpcc = :pcc
    AND ferper = :per AND COALESCE(feripa, calmac) = :ipa;
  IF (ROW_COUNT = 0) THEN
    INSERT INTO cal (empreg, calemp, calcod, calmac, calesp, calpro, calpcc, calnom, calccc, calncc, calref,
                     calsre, calhrs, calqtd, calpct, calval, caltip, caliap, calirf, calfgt, calsal, caldsr,
                     calmed, calfat, calcat, emppcc, proemp, funtfu, funvem, espclc, tomtip, funcon, rescau,
                     resfpd, ferper, feripa)
    VALUES (:empreg, :emp, :cod, :mac, :esp, :pro, :pcc, :nom, :cta, :ncc, COALESCE(:texto, ''),
            COALESCE(:sre, ''), COALESCE(:hrs, 0), COALESCE(:qtd, 0), COALESCE(:pct, 0), COALESCE(:val, 0),
            COALESCE(:tip, 0), COALESCE(:iap, 0), COALESCE(:irf, 0), COALESCE(:fgt, 0), COALESCE(:sal, 0),
            COALESCE(:dsr, 0), COALESCE(:med, 0), COALESCE(:fat, 0), COALESCE(:cat, 0), COALESCE(:planocentro, 0),
            :empreg, COALESCE(:tfu, 0), COALESCE(:vem, 0), :esp, COALESCE(:tom, 0), :con, COALESCE(:cau, 0),
            COALESCE(:fpd, 0), :per, :ipa);
  IF (pro <= 9002) THEN
  BEGIN
    IF (RDB$GET_CONTEXT('USER_TRANSACTION', 'TOTAIS_ADIADOS') IS NOT NULL) THEN
      EXECUTE PROCEDURE sp_adiartotais (:emp, :cod, :mac, :esp, :per, :ipa, 0, :fpcc, :cta, :tfu, :cat, :con, :tom);
    ELSE
    BEGIN
      EXECUTE PROCEDURE sp_totalizarcalculo (:emp, :cod, :mac, :esp, :per, :ipa, 0);
      EXECUTE PROCEDURE sp_atualizarbases (:emp, :cod, :mac, :esp, :fpcc, :cta, :tfu, :cat, :con, :tom);
    END
  END
END^

-- What calc_gravaritem keeps of a worker is forgotten when the transaction changes where it came from: his
-- registry or month rows by their key (a delete of every row would walk the rows a payroll run left), his
-- establishment's, and a cost centre's change forgets everything.
CREATE OR ALTER TRIGGER calc_esqueceritem_fun FOR fun ACTIVE AFTER INSERT OR UPDATE OR DELETE POSITION 0
AS BEGIN
  DELETE FROM calcitemfun WHERE emp = COALESCE(NEW.funemp, OLD.funemp) AND cod = COALESCE(NEW.funcod, OLD.funcod);
  IF (UPDATING AND (NEW.funemp <> OLD.funemp OR NEW.funcod <> OLD.funcod)) THEN
    DELETE FROM calcitemfun WHERE emp = OLD.funemp AND cod = OLD.funcod;
END^
CREATE OR ALTER TRIGGER calc_esqueceritem_dme FOR dme ACTIVE AFTER INSERT OR UPDATE OR DELETE POSITION 0
AS BEGIN
  DELETE FROM calcitemfun WHERE emp = COALESCE(NEW.dmeemp, OLD.dmeemp) AND cod = COALESCE(NEW.dmecod, OLD.dmecod);
  IF (UPDATING AND (NEW.dmeemp <> OLD.dmeemp OR NEW.dmecod <> OLD.dmecod)) THEN
    DELETE FROM calcitemfun WHERE emp = OLD.dmeemp AND cod = OLD.dmecod;
END^
CREATE OR ALTER TRIGGER calc_esqueceritem_emp FOR emp ACTIVE AFTER INSERT OR UPDATE OR DELETE POSITION 0
AS BEGIN
  DELETE FROM calcitemfun WHERE emp = COALESCE(NEW.empcod, OLD.empcod);
  IF (UPDATING AND NEW.empcod <> OLD.empcod) THEN DELETE FROM calcitemfun WHERE emp = OLD.empcod;
END^
CREATE OR ALTER TRIGGER calc_esqueceritem_pcc FOR pcc ACTIVE AFTER INSERT OR UPDATE OR DELETE POSITION 0
AS BEGIN DELETE FROM calcitemfun; END^

-- A base is the sum of the items written so far whose pay item carries the base's switch: earnings
-- (codes up to 5000) add, deductions (5001 to 8999) subtract. The weekly rest of an item (1000 + its
-- code) follows that item's switches unless it has a pay item of its own. The income-tax bases also
-- lose the dependants' deduction (item 9048). Profit sharing (income-report class 12) stays out of the
-- month's base 9020: it is taxed apart (calc_irfplr). 9021 is the 13th salary's income-tax base of the
-- instalments, 9022 that of a termination (kinds 4 and 7); in the second instalment (kind 6) 9021 loses
-- the alimony withheld on the 13th salary, which the law deducts from it as the monthly base loses the
-- month's (the catalogue marks alimony for the monthly base only). In the vacation calculation (kind 3) the
-- vacation's income-tax base 9023 loses the vacation's own social security (5001, 5042), which the law
-- deducts from the vacation pay it was withheld on, and the dependants' deduction the vacation's tax wrote.
-- The deductions the law allows from the taxable income of base 9020 (the month) or 9023 (the
-- vacation), as they stand in the calculation so far and enter that base: the official social security
-- (5001, 5042; in the vacation calculation always for 9023), alimony (5010, 5044 to 5046), private and
-- public complementary pension (the items whose income-tax code says so: 46, 61, 63) and, for the month
-- and the vacation calculation, the dependants' deduction (9048). Absences, lost rest and lateness are
-- not deductions: they lower the income itself.
-- Which switch each base sums and which items a deduction takes are written once, in the text below, and
-- the database's creation writes the procedures that sum from it: calc_base, one base; calc_bases, up to
-- five bases over one pass of the items (the termination's totals ask for five; each pass reads the items
-- and their pay items); calc_deducoeslegais, the deductions of a base; and calc_baseededucoes, a base and
-- its deductions over one pass (the income taxes ask for both at the same point).
CREATE OR ALTER PROCEDURE sp_escreverbases
AS
DECLARE lf CHAR(1);
DECLARE chave VARCHAR(2000);
DECLARE itens VARCHAR(2000);
DECLARE doscal VARCHAR(1000);
DECLARE dorco VARCHAR(1000);
DECLARE leitura VARCHAR(4000);
DECLARE deduz VARCHAR(200);
DECLARE dependentes VARCHAR(1000);
DECLARE inicio VARCHAR(1000);
DECLARE somas VARCHAR(16000) = '';
DECLARE saidas VARCHAR(1000) = '';
DECLARE destinos VARCHAR(1000) = '';
DECLARE argumentos VARCHAR(1000) = '';
DECLARE algumadeduz VARCHAR(1000) = '';
DECLARE deducoes VARCHAR(2000) = '';
DECLARE legal VARCHAR(1000);
DECLARE legaldeduz VARCHAR(200);
DECLARE i INTEGER = 1;
BEGIN
  lf = ASCII_CHAR(10);
  -- The switch, 1 or 0, of the pay item p of an item c for the base @.
  chave =
    'CASE @' || lf ||
    '             WHEN 9011 THEN p.proiap WHEN 9049 THEN p.proiap WHEN 9012 THEN p.proidt' || lf ||
    '             WHEN 9013 THEN p.proidr WHEN 9014 THEN p.profgt' || lf ||
    '             WHEN 9015 THEN IIF(:esp = 5, p.profpp, p.profdt) WHEN 9016 THEN p.profdt' || lf ||
    '             WHEN 9020 THEN IIF(p.procdc = 12, 0, p.proirf)' || lf ||
    '             WHEN 9021 THEN IIF(:esp = 4, p.prordr,' || lf ||
    '                                IIF(:esp = 6 AND c.calpro IN (5010, 5044, 5045, 5046), 1, p.proird))' || lf ||
    '             WHEN 9022 THEN p.prordr' || lf ||
    '             WHEN 9023 THEN IIF(:esp = 3 AND c.calpro IN (5001, 5042), 1, p.proife)' || lf ||
    '             WHEN 9024 THEN p.proifi WHEN 9025 THEN p.proper WHEN 9027 THEN p.prohat' || lf ||
    '             WHEN 9028 THEN p.prodsc WHEN 9030 THEN p.prosfa WHEN 9031 THEN p.provtr' || lf ||
    '             WHEN 9032 THEN p.probhe WHEN 9033 THEN p.proban WHEN 9034 THEN p.probin' || lf ||
    '             WHEN 9035 THEN p.probcs WHEN 9036 THEN p.procfd WHEN 9038 THEN p.provad' || lf ||
    '             WHEN 9039 THEN p.proptl WHEN 9040 THEN p.proanu WHEN 9041 THEN p.probie' || lf ||
    '             WHEN 9042 THEN p.protri WHEN 9043 THEN p.proqui WHEN 9046 THEN p.promsi' || lf ||
    '             ELSE 0 END';
  -- The items written so far (c, from @) with their pay items (p), looked up by their key from each item (an
  -- item without one adds nothing): an inner join let the engine read the whole catalogue first. Only a
  -- weekly rest without a pay item of its own looks for its item's. The items are those of cal (doscal),
  -- or in condition 95 those of rco (dorco): one statement for each, so that neither reads the other table.
  itens =
    '  FROM (@) c' || lf ||
    '  LEFT JOIN pro p ON p.empreg = :empreg' || lf ||
    '   AND p.procod = IIF(c.calpro BETWEEN 1001 AND 1999 AND NOT EXISTS (SELECT 1 FROM pro r WHERE r.empreg = :empreg' || lf ||
    '                                                                      AND r.procod = c.calpro),' || lf ||
    '                      c.calpro - 1000, c.calpro)' || lf;
  doscal =
    'SELECT calemp, calpro, calval FROM cal' || lf ||
    '        WHERE calemp = :emp AND calcod = :cod AND calmac = :mes AND calesp = :esp AND calpro < 9000' || lf ||
    '          AND (:ipa IS NULL OR (ferper = COALESCE(:per, 0) AND COALESCE(feripa, calmac) = :ipa))';
  dorco =
    'SELECT calemp, calpro, calval FROM rco' || lf ||
    '        WHERE calemp = :emp AND calcod = :cod AND calmac = :mes AND calesp = :esp AND calpro < 9000';
  -- The legal deductions of the base @ among the items c (with a pay item p of their own: above 5000 no
  -- item takes another's).
  legal =
    'COALESCE(SUM(IIF(c.calpro > 5000 AND p.procod IS NOT NULL AND' || lf ||
    '                      (c.calpro IN (5001, 5042, 5010, 5044, 5045, 5046) OR p.codincirrf IN (46, 61, 63)),' || lf ||
    '                  c.calval * IIF(@ = 9023, IIF(:esp = 3 AND c.calpro IN (5001, 5042), 1, p.proife), p.proirf), 0)), 0)';
  -- The bases @ that lose the dependants' deduction, and the deduction (dep); the bases whose legal
  -- deductions count it.
  deduz = '(@ IN (9020, 9021, 9022) OR (@ = 9023 AND esp = 3))';
  legaldeduz = '(@ = 9020 OR (@ = 9023 AND esp = 3))';
  dependentes =
    '    SELECT COALESCE(SUM(calval), 0) FROM cal' || lf ||
    '    WHERE :rco95 = 0 AND calemp = :emp AND calcod = :cod AND calmac = :mes AND calesp = :esp AND calpro = 9048' || lf ||
    '      AND (:ipa IS NULL OR (ferper = COALESCE(:per, 0) AND COALESCE(feripa, calmac) = :ipa))' || lf ||
    '    INTO :dep;' || lf ||
    '    IF (rco95 = 1) THEN' || lf ||
    '      SELECT COALESCE(SUM(calval), 0) FROM rco' || lf ||
    '      WHERE calemp = :emp AND calcod = :cod AND calmac = :mes AND calesp = :esp AND calpro = 9048 INTO :dep;' || lf;
  inicio =
    'AS' || lf ||
    'DECLARE dep NUMERIC(18,4) = 0;' || lf ||
    'DECLARE rco95 SMALLINT;' || lf ||
    'DECLARE mes DATE;' || lf ||
    'DECLARE empreg INTEGER;' || lf ||
    'BEGIN' || lf ||
    '  rco95 = IIF(con = 95, 1, 0);' || lf ||
    '  mes = IIF(con = 95, COALESCE(cmp, mac), mac);' || lf ||
    '  SELECT empreg FROM emp WHERE empcod = :emp INTO :empreg;' || lf;

  -- The sums (#) of the items of cal or of rco into the outputs ($).
  leitura =
    '  IF (rco95 = 0) THEN' || lf || '#' || REPLACE(itens, '@', doscal) || '  INTO $;' || lf ||
    '  ELSE' || lf || '#' || REPLACE(itens, '@', dorco) || '  INTO $;' || lf;
  EXECUTE STATEMENT
    'CREATE OR ALTER PROCEDURE calc_base (emp INTEGER, cod INTEGER, mac DATE, esp INTEGER, base INTEGER,' || lf ||
    '                                     per INTEGER = NULL, ipa DATE = NULL, con SMALLINT = NULL, cmp DATE = NULL)' || lf ||
    'RETURNS (valor NUMERIC(18,4))' || lf ||
    inicio ||
    REPLACE(REPLACE(leitura, '#', '  SELECT COALESCE(SUM(c.calval * IIF(c.calpro > 5000, -1, 1) *' || lf ||
                                  '           ' || REPLACE(chave, '@', ':base') || '), 0)' || lf),
            '$', ':valor') ||
    '  IF ' || REPLACE(deduz, '@', 'base') || ' THEN' || lf ||
    '  BEGIN' || lf ||
    dependentes ||
    '    valor = valor - dep;' || lf ||
    '  END' || lf ||
    '  SUSPEND;' || lf ||
    'END';

  WHILE (i <= 5) DO
  BEGIN
    somas = somas || IIF(i > 1, ',' || lf, '') ||
            '         COALESCE(SUM(c.calval * IIF(c.calpro > 5000, -1, 1) *' || lf ||
            '           ' || REPLACE(chave, '@', ':base' || i) || '), 0)';
    argumentos = argumentos || ' base' || i || ' INTEGER,';
    saidas = saidas || IIF(i > 1, ', ', '') || 'valor' || i || ' NUMERIC(18,4)';
    destinos = destinos || IIF(i > 1, ', ', '') || ':valor' || i;
    algumadeduz = algumadeduz || IIF(i > 1, ' OR ', '') || REPLACE(deduz, '@', 'base' || i);
    deducoes = deducoes || '    IF ' || REPLACE(deduz, '@', 'base' || i) || ' THEN valor' || i || ' = valor' || i ||
               ' - dep;' || lf;
    i = i + 1;
  END
  -- A base not asked (null) sums to 0.
  EXECUTE STATEMENT
    'CREATE OR ALTER PROCEDURE calc_bases (emp INTEGER, cod INTEGER, mac DATE, esp INTEGER,' || argumentos || lf ||
    '                                      per INTEGER = NULL, ipa DATE = NULL, con SMALLINT = NULL, cmp DATE = NULL)' || lf ||
    'RETURNS (' || saidas || ')' || lf ||
    inicio ||
    REPLACE(REPLACE(leitura, '#', '  SELECT' || lf || somas || lf), '$', destinos) ||
    '  IF (' || algumadeduz || ') THEN' || lf ||
    '  BEGIN' || lf ||
    dependentes ||
    deducoes ||
    '  END' || lf ||
    '  SUSPEND;' || lf ||
    'END';

  EXECUTE STATEMENT
    'CREATE OR ALTER PROCEDURE calc_baseededucoes (emp INTEGER, cod INTEGER, mac DATE, esp INTEGER, base INTEGER,' || lf ||
    '                                              per INTEGER = NULL, ipa DATE = NULL, con SMALLINT = NULL,' || lf ||
    '                                              cmp DATE = NULL)' || lf ||
    'RETURNS (valor NUMERIC(18,4), legais NUMERIC(18,4))' || lf ||
    inicio ||
    REPLACE(REPLACE(leitura, '#', '  SELECT COALESCE(SUM(c.calval * IIF(c.calpro > 5000, -1, 1) *' || lf ||
                                  '           ' || REPLACE(chave, '@', ':base') || '), 0),' || lf ||
                                  '         ' || REPLACE(legal, '@', ':base') || lf),
            '$', ':valor, :legais') ||
    '  IF ' || REPLACE(deduz, '@', 'base') || ' THEN' || lf ||
    '  BEGIN' || lf ||
    dependentes ||
    '    valor = valor - dep;' || lf ||
    '    IF ' || REPLACE(legaldeduz, '@', 'base') || ' THEN legais = legais + dep;' || lf ||
    '  END' || lf ||
    '  SUSPEND;' || lf ||
    'END';

  -- The deductions alone read only the items above 5000.
  EXECUTE STATEMENT
    'CREATE OR ALTER PROCEDURE calc_deducoeslegais (emp INTEGER, cod INTEGER, mac DATE, esp INTEGER, base INTEGER,' || lf ||
    '                                               per INTEGER = NULL, ipa DATE = NULL, con SMALLINT = NULL,' || lf ||
    '                                               cmp DATE = NULL)' || lf ||
    'RETURNS (valor NUMERIC(18,4))' || lf ||
    inicio ||
    REPLACE(REPLACE(REPLACE(leitura, 'calpro < 9000', 'calpro > 5000 AND calpro < 9000'),
                    '#', '  SELECT ' || REPLACE(legal, '@', ':base') || lf),
            '$', ':valor') ||
    '  IF ' || REPLACE(legaldeduz, '@', 'base') || ' THEN' || lf ||
    '  BEGIN' || lf ||
    dependentes ||
    '    valor = valor + dep;' || lf ||
    '  END' || lf ||
    '  SUSPEND;' || lf ||
    'END';
END^

SET TERM ; ^

EXECUTE PROCEDURE sp_escreverbases;

SET TERM ^ ;

-- Sum of the calculated values of one item of the worker in the month and kind (of one enjoyment period
-- when ipa is given; in rco at the competence in condition 95). Asked by the engine (con given) for a
-- base (9011 to 9049, the dependants' deduction 9048 apart), it answers with the base as calc_base
-- makes it from the items, since the bases are written only when the calculation ends.
CREATE OR ALTER PROCEDURE calc_totalitem (emp INTEGER, cod INTEGER, mac DATE, esp INTEGER, pro INTEGER,
                                          per INTEGER = NULL, ipa DATE = NULL, con SMALLINT = NULL,
                                          cmp DATE = NULL)
RETURNS (total NUMERIC(18,4))
AS
BEGIN
  IF (con IS NOT NULL AND pro BETWEEN 9011 AND 9049 AND pro <> 9048) THEN
    SELECT valor FROM calc_base (:emp, :cod, :mac, :esp, :pro, :per, :ipa, :con, :cmp) INTO :total;
  ELSE IF (con = 95) THEN
    SELECT COALESCE(SUM(calval), 0) FROM rco
    WHERE calemp = :emp AND calcod = :cod AND calmac = COALESCE(:cmp, :mac) AND calesp = :esp AND calpro = :pro
    INTO :total;
  ELSE
    SELECT COALESCE(SUM(calval), 0) FROM cal
    WHERE calemp = :emp AND calcod = :cod AND calmac = :mac AND calesp = :esp AND calpro = :pro
      AND (:ipa IS NULL OR (ferper = COALESCE(:per, 0) AND COALESCE(feripa, calmac) = :ipa))
    INTO :total;
  SUSPEND;
END^

-- The reference of an entry typed in hours: the hours with two decimals, in clock form (whole hours and
-- the minutes, 7.75 hours as 7,45) when the establishment counts hours so (emphmr 1).
CREATE OR ALTER FUNCTION fn_referenciahoras (emp INTEGER, horas NUMERIC(18,4)) RETURNS VARCHAR(30)
AS
DECLARE modo SMALLINT;
BEGIN
  SELECT emphmr FROM emp WHERE empcod = :emp INTO :modo;
  IF (COALESCE(modo, 0) = 1) THEN
    horas = TRUNC(horas) + ROUND((horas - TRUNC(horas)) * 60, 2) / 100;
  RETURN fn_referencia(horas);
END^

-- The kind of the typed entries of an item that a calculation reads: the kind read, except for a worker
-- in complementary termination (con 95) outside a vacation period, who takes his own entries (kind 7),
-- or the termination's (kind 4) typed as quantity, hours or days but never a value typed for the
-- termination (kind 0 then: no entry is found).
CREATE OR ALTER PROCEDURE calc_especiedigitada (emp INTEGER, cod INTEGER, mac DATE, esp INTEGER, pro INTEGER,
                                                ipa DATE = NULL, con SMALLINT = NULL)
RETURNS (especie INTEGER)
AS
DECLARE termo NUMERIC(18,4);
BEGIN
  especie = esp;
  IF (con = 95 AND ipa IS NULL) THEN
  BEGIN
    IF (EXISTS (SELECT 1 FROM dig WHERE digemp = :emp AND digcod = :cod AND digmac = :mac AND digpro = :pro
                  AND digesp = 7)) THEN
      especie = 7;
    ELSE
    BEGIN
      termo = NULL;
      SELECT FIRST 1 COALESCE(digval, 0) FROM dig
      WHERE digemp = :emp AND digcod = :cod AND digmac = :mac AND digpro = :pro AND digesp = 4 INTO :termo;
      especie = IIF(termo = 0, 4, 0);
    END
  END
  SUSPEND;
END^

-- A typed entry of the item wins over its formula: every entry of the worker, month, kind read and
-- item is written under the kind written. Quantities are valued at the item's unit value or the daily
-- salary, hours at the hourly salary, both reduced to the item's percentage. A typed reference (digref)
-- replaces the number and leaves no suffix. A worker in complementary termination (con 95) takes his
-- own entries (kind 7), or the termination's (kind 4) typed as quantity, hours or days but never a value
-- typed for the termination; for one enjoyment period (ipa given) the entries of the kind read are
-- taken as they are.
CREATE OR ALTER PROCEDURE calc_verbadigitada (emp INTEGER, cod INTEGER, mac DATE, esp INTEGER,
                                              grava INTEGER, pro INTEGER, per INTEGER = NULL, ipa DATE = NULL,
                                              con SMALLINT = NULL, cmp DATE = NULL)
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
DECLARE s VARCHAR(1);
DECLARE texto VARCHAR(30);
BEGIN
  achou = 0;
  -- Most items have no entry at all: nothing more is read for them.
  IF (NOT EXISTS (SELECT 1 FROM dig WHERE digemp = :emp AND digcod = :cod AND digmac = :mac AND digpro = :pro)) THEN
  BEGIN
    SUSPEND;
    EXIT;
  END
  SELECT especie FROM calc_especiedigitada (:emp, :cod, :mac, :esp, :pro, :ipa, :con) INTO :esp;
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
    v = 0; h = 0; q = 0; s = ''; texto = '';
    IF (dqtd > 0) THEN
    BEGIN
      texto = fn_referencia(dqtd); q = dqtd; h = ROUND(hpd * dqtd, 2);
      IF (unit <> 0) THEN BEGIN s = 'Q'; v = unit * dqtd; END
      ELSE BEGIN s = 'D'; v = spd * dqtd; END
      IF (pct <> 100) THEN v = v * pct / 100;
    END
    ELSE IF (dhrs > 0) THEN
    BEGIN
      texto = fn_referenciahoras(emp, dhrs); s = 'H'; h = dhrs; v = sph * dhrs;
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
      IF (COALESCE(TRIM(dref), '') <> '') THEN
      BEGIN
        texto = dref; s = '';
      END
      EXECUTE PROCEDURE calc_gravaritem (:emp, :cod, :mac, :grava, :pro, :dpcc, 0, :s, :v, :h, :q, :pct, 1,
                                         :dnom, :per, :ipa, :con, :cmp, :texto);
    END
  END
  SUSPEND;
END^

SET TERM ; ^
