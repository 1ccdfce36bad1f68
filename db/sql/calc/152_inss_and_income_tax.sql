-- Calculation rules of the social-security contribution (INSS, with several employment links and on
-- the 13th salary) and of the income tax withheld (monthly, on vacation, on the 13th salary and on
-- indemnified vacation).

SET TERM ^ ;

-- A contribution or a tax is never calculated as zero for want of its table: a month with something to
-- contribute or to tax and no INSS or income-tax table in force stops the calculation with a message.
CREATE OR ALTER PROCEDURE calc_exigetabelainss (mac DATE)
AS
BEGIN
  IF (NOT EXISTS (SELECT 1 FROM ins WHERE insmac <= :mac)) THEN
    EXCEPTION ex_calculo_sem_dados 'Não há tabela de INSS em vigor na competência ' ||
      LPAD(EXTRACT(MONTH FROM :mac), 2, '0') || '/' || EXTRACT(YEAR FROM :mac) ||
      '. Cadastre a tabela antes de calcular.';
END^

CREATE OR ALTER PROCEDURE calc_exigetabelair (mac DATE)
AS
BEGIN
  IF (NOT EXISTS (SELECT 1 FROM irf WHERE irfmac <= :mac)) THEN
    EXCEPTION ex_calculo_sem_dados 'Não há tabela de imposto de renda em vigor na competência ' ||
      LPAD(EXTRACT(MONTH FROM :mac), 2, '0') || '/' || EXTRACT(YEAR FROM :mac) ||
      '. Cadastre a tabela antes de calcular.';
END^

-- INSS table in force in the month: the latest table that starts on or before it.
CREATE OR ALTER PROCEDURE calc_tabelainss (mac DATE)
RETURNS (teto NUMERIC(18,4), aliquotamaxima NUMERIC(18,4))
AS
BEGIN
  SELECT COALESCE(t.teto, 0), COALESCE(t.aliquotamaxima, 0) FROM calc_tabelasdomes (:mac) t INTO :teto, :aliquotamaxima;
  SUSPEND;
END^

-- Employee's contribution on a base, band by band (each band's rate on the part of the base inside it),
-- the base limited to the ceiling; the rate shown is the effective one. The rates have been progressive
-- since March 2020 (EC 103/2019 art. 28): one band's rate on the whole base would overcharge every base
-- above the first band. Before it (Lei 8.212/1991 art. 20 as it stood) the whole base, up to the ceiling,
-- paid the rate of the band it falls in. A caller that has read the month's tables already (lidas 1)
-- hands over the INSS table's start (instab).
CREATE OR ALTER PROCEDURE calc_contribuicaoinss (mac DATE, base NUMERIC(18,4), lidas SMALLINT = 0, tab DATE = NULL)
RETURNS (contribuicao NUMERIC(18,4), aliquota NUMERIC(18,4))
AS
DECLARE limite NUMERIC(18,4);
DECLARE taxa NUMERIC(18,4);
DECLARE anterior NUMERIC(18,4) = 0;
DECLARE parte NUMERIC(18,4);
BEGIN
  contribuicao = 0; aliquota = 0;
  IF (base > 0 AND lidas IS DISTINCT FROM 1) THEN
    SELECT t.instab FROM calc_tabelasdomes (:mac) t INTO :tab;
  IF (base > 0 AND mac < DATE '2020-03-01') THEN
  BEGIN
    SELECT FIRST 1 insper FROM ins WHERE insmac = :tab AND insval >= :base ORDER BY insfxa INTO :aliquota;
    IF (ROW_COUNT = 0) THEN
      SELECT FIRST 1 insval, insper FROM ins WHERE insmac = :tab ORDER BY insfxa DESC INTO :limite, :aliquota;
    ELSE limite = base;
    contribuicao = ROUND(MINVALUE(base, limite) * aliquota / 100, 2);
    IF (contribuicao <= 0) THEN aliquota = 0;
    SUSPEND;
    EXIT;
  END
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
-- elsewhere. The contribution salary here is what is left below the ceiling. Before March 2020 the
-- contribution salary here pays the single rate of the band the whole remuneration falls in. A caller
-- that has read the month's tables already (lidas 1) hands over the ceiling and the INSS table's start.
CREATE OR ALTER PROCEDURE calc_inssvinculos (emp INTEGER, cod INTEGER, mac DATE, esp INTEGER, base NUMERIC(18,4),
                                             lidas SMALLINT = 0, teto NUMERIC(18,4) = NULL, tab DATE = NULL)
RETURNS (contribuicao NUMERIC(18,4), aliquota NUMERIC(18,4), salario NUMERIC(18,4))
AS
DECLARE outros NUMERIC(18,4) = 0;
DECLARE limitado SMALLINT = 0;
DECLARE total NUMERIC(18,4);
DECLARE fora NUMERIC(18,4);
DECLARE taxa NUMERIC(18,4);
BEGIN
  contribuicao = 0; aliquota = 0; salario = 0;
  SELECT COALESCE(SUM(mvivlr), 0), MAX(IIF(indmv = 2, 1, 0)) FROM mvi
  WHERE mviemp = :emp AND mvimac = :mac AND mvicod = :cod AND mviesp = :esp
  INTO :outros, :limitado;
  IF (lidas IS DISTINCT FROM 1) THEN
    SELECT t.teto, t.instab FROM calc_tabelasdomes (:mac) t INTO :teto, :tab;
  teto = COALESCE(teto, 0);
  IF (COALESCE(limitado, 0) = 1 OR base <= 0) THEN
  BEGIN
    SUSPEND;
    EXIT;
  END
  salario = MINVALUE(base, MAXVALUE(teto - outros, 0));
  IF (mac < DATE '2020-03-01') THEN
  BEGIN
    SELECT aliquota FROM calc_contribuicaoinss (:mac, :base + :outros, 1, :tab) INTO :taxa;
    contribuicao = ROUND(salario * taxa / 100, 2);
    IF (contribuicao > 0) THEN aliquota = taxa;
    SUSPEND;
    EXIT;
  END
  SELECT contribuicao FROM calc_contribuicaoinss (:mac, :base + :outros, 1, :tab) INTO :total;
  fora = 0;
  IF (outros > 0) THEN
    SELECT contribuicao FROM calc_contribuicaoinss (:mac, :outros, 1, :tab) INTO :fora;
  contribuicao = total - fora;
  IF (contribuicao > 0 AND salario > 0) THEN aliquota = ROUND(contribuicao * 100 / salario, 2);
  SUSPEND;
END^

-- The vacation of a month: the base (9011, 9014, …) of the vacation calculations (kind 3) whose enjoyment
-- falls in the month mac, and, with item, what those calculations withheld of it (5001). The vacation is
-- remuneration of the months its days are enjoyed in (each month's payroll and eSocial report their own
-- days): an enjoyment that runs past its month's end gives each month its share of the calculation's
-- base and withholding by the enjoyment days in it, rounded so that the shares add up to the whole
-- (the share to the end of the month less the share before it). A vacation calculation is kept in the
-- month its enjoyment starts (cfrmac).
CREATE OR ALTER PROCEDURE calc_feriasdomes (emp INTEGER, cod INTEGER, mac DATE, base INTEGER, item INTEGER = NULL,
                                           con SMALLINT = NULL, cmp DATE = NULL)
RETURNS (valor NUMERIC(18,4), retido NUMERIC(18,4))
AS
DECLARE ult DATE;
DECLARE ipa DATE;
DECLARE per INTEGER;
DECLARE igo DATE;
DECLARE fgo DATE;
DECLARE calculo DATE;
DECLARE dias INTEGER;
DECLARE antes INTEGER;
DECLARE ate INTEGER;
DECLARE b NUMERIC(18,4);
DECLARE r NUMERIC(18,4);
BEGIN
  ult = DATEADD(-1 DAY TO DATEADD(1 MONTH TO mac));
  valor = 0;
  retido = 0;
  -- Without a vacation calculation kept in the month (most workers) its base and withholding are nothing.
  IF (con = 95 OR EXISTS (SELECT 1 FROM cal WHERE calemp = :emp AND calcod = :cod AND calmac = :mac
                            AND calesp = 3)) THEN
  BEGIN
    SELECT valor FROM calc_base (:emp, :cod, :mac, 3, :base, NULL, NULL, :con, :cmp) INTO :valor;
    IF (item IS NOT NULL) THEN
      SELECT total FROM calc_totalitem (:emp, :cod, :mac, 3, :item, NULL, NULL, :con, :cmp) INTO :retido;
  END
  -- A complementary termination (con 95) keeps its items apart, at the competence.
  IF (con = 95) THEN
  BEGIN
    SUSPEND;
    EXIT;
  END
  FOR SELECT feripa, ferper, ferigo, ferfgo, cfrmac FROM fergozo
      WHERE feremp = :emp AND fercod = :cod AND ferigo IS NOT NULL AND ferfgo >= ferigo AND cfrmac IS NOT NULL
        AND ((cfrmac = :mac AND ferfgo > :ult) OR (cfrmac < :mac AND ferfgo >= :mac AND ferigo <= :ult))
      INTO :ipa, :per, :igo, :fgo, :calculo
  DO
  BEGIN
    dias = DATEDIFF(DAY FROM igo TO fgo) + 1;
    antes = IIF(igo < mac, DATEDIFF(DAY FROM igo TO mac), 0);
    ate = MINVALUE(dias, DATEDIFF(DAY FROM igo TO ult) + 1);
    SELECT valor FROM calc_base (:emp, :cod, :calculo, 3, :base, :per, :ipa) INTO :b;
    r = 0;
    IF (item IS NOT NULL) THEN
      SELECT total FROM calc_totalitem (:emp, :cod, :calculo, 3, :item, :per, :ipa) INTO :r;
    -- The calculation kept in this month counts whole above: only its share stays.
    IF (calculo = mac) THEN
    BEGIN
      valor = valor - b;
      retido = retido - r;
    END
    valor = valor + ROUND(b * ate / dias, 2) - ROUND(b * antes / dias, 2);
    retido = retido + ROUND(r * ate / dias, 2) - ROUND(r * antes / dias, 2);
  END
  SUSPEND;
END^

-- Social-security contribution of the month (5001, or 5042 under an own pension regime), with the
-- ceiling written as 9009 when the base exceeds it. Employees, domestic workers, teachers and public
-- servants pay by bands; directors, self-employed and carriers (and category 17) pay the individual
-- contributor's 11 % up to the ceiling; interns and casual workers pay nothing here.
CREATE OR ALTER PROCEDURE calc_inss (emp INTEGER, cod INTEGER, mac DATE, esp INTEGER, grava INTEGER,
                                     per INTEGER = NULL, ipa DATE = NULL, con SMALLINT = NULL, cmp DATE = NULL)
AS
DECLARE rpp SMALLINT;
DECLARE tfu SMALLINT;
DECLARE cat INTEGER;
DECLARE pcc INTEGER;
DECLARE srp NUMERIC(18,4) = 0;
DECLARE item INTEGER;
DECLARE achou SMALLINT;
DECLARE teto NUMERIC(18,4);
DECLARE base NUMERIC(18,4);
DECLARE salario NUMERIC(18,4);
DECLARE v NUMERIC(18,4) = 0;
DECLARE taxa NUMERIC(18,4) = 0;
DECLARE ferias NUMERIC(18,4) = 0;
DECLARE retidoferias NUMERIC(18,4) = 0;
DECLARE instab DATE;
DECLARE tetodomes NUMERIC(18,4);
BEGIN
  SELECT COALESCE(funrpp, 0), funtfu, COALESCE(funcat, 0), funpcc FROM fun WHERE funemp = :emp AND funcod = :cod
  INTO :rpp, :tfu, :cat, :pcc;
  item = IIF(rpp = 1, 5042, 5001);
  achou = 0;
  IF (EXISTS (SELECT 1 FROM dig WHERE digemp = :emp AND digcod = :cod AND digmac = :mac AND digpro = :item)) THEN
    SELECT achou FROM calc_verbadigitada (:emp, :cod, :mac, :esp, :grava, :item, :per, :ipa, :con, :cmp) INTO :achou;
  IF (achou = 1) THEN EXIT;
  -- The ceiling counts only for a contribution salary calc_inssvinculos did not give (the own regime's).
  IF (rpp = 1) THEN
  BEGIN
    teto = 999999.99;
    SELECT COALESCE(empsrp, 0) FROM emp WHERE empcod = :emp INTO :srp;
  END
  IF (tfu IN (2, 7, 8) OR (tfu = 0 AND cat <> 17)) THEN
  BEGIN
    SELECT valor FROM calc_base (:emp, :cod, :mac, :esp, IIF(:rpp = 1, 9049, 9011), :per, :ipa, :con, :cmp) INTO :base;
    IF (rpp = 1) THEN
    BEGIN
      v = base * srp / 100; taxa = srp;
    END
    ELSE
    BEGIN
      -- The month's INSS table read once, handed to the contributions (each would read it again); a
      -- month without one stops here when there is something to contribute.
      SELECT instab, teto FROM calctabelas WHERE mac = :mac INTO :instab, :tetodomes;
      IF (ROW_COUNT = 0) THEN
        SELECT t.instab, t.teto FROM calc_tabelasdomes (:mac) t INTO :instab, :tetodomes;
      IF (base > 0 AND instab IS NULL) THEN EXECUTE PROCEDURE calc_exigetabelainss (:mac);
      -- The vacation enjoyed in the month is remuneration of the same competence as the month's payroll
      -- or termination: the bands apply to both together, less what the vacation calculation withheld;
      -- of a vacation that runs into another month, the days of this one (calc_feriasdomes).
      -- (The range bounds the index scan: the list alone is a scan and a bitmap per code.)
      IF (esp IN (1, 4) AND NOT EXISTS (SELECT 1 FROM cal WHERE calemp = :emp AND calcod = :cod AND calmac = :mac
                            AND calesp = :esp AND calpro BETWEEN 9 AND 37 AND calpro IN (9, 37))) THEN
      BEGIN
        SELECT valor, retido FROM calc_feriasdomes (:emp, :cod, :mac, 9011, 5001, :con, :cmp)
        INTO :ferias, :retidoferias;
        IF (ferias <= 0) THEN
        BEGIN
          ferias = 0;
          retidoferias = 0;
        END
      END
      -- A complement's salary difference is remuneration of the termination's month (Lei 8.212/1991 art.
      -- 28 I): the bands apply to the termination's base and the difference together, less what the
      -- termination withheld, as with a vacation of the month.
      IF (con = 95) THEN
        SELECT :ferias + COALESCE((SELECT valor FROM calc_base (:emp, :cod, :mac, 4, 9011)), 0),
               :retidoferias + COALESCE((SELECT total FROM calc_totalitem (:emp, :cod, :mac, 4, 5001)), 0)
        FROM rdb$database INTO :ferias, :retidoferias;
      SELECT contribuicao, aliquota, salario
      FROM calc_inssvinculos (:emp, :cod, :mac, :esp, :base + :ferias, 1, :tetodomes, :instab)
      INTO :v, :taxa, :salario;
      IF (ferias > 0) THEN
      BEGIN
        v = MAXVALUE(v - retidoferias, 0);
        salario = MAXVALUE(MINVALUE(base, salario - ferias), 0);
        taxa = IIF(v > 0 AND salario > 0, ROUND(v * 100 / salario, 2), 0);
      END
    END
  END
  ELSE IF (tfu IN (1, 4, 5) OR (tfu = 0 AND cat = 17)) THEN
  BEGIN
    SELECT valor FROM calc_base (:emp, :cod, :mac, :esp, 9011, :per, :ipa, :con, :cmp) INTO :base;
    SELECT salario FROM calc_inssvinculos (:emp, :cod, :mac, :esp, :base) INTO :salario;
    IF (salario > 0) THEN
    BEGIN
      taxa = 11; v = salario * taxa / 100;
    END
  END
  ELSE EXIT;
  IF (salario IS NULL AND rpp IS DISTINCT FROM 1) THEN
    SELECT teto FROM calc_tabelainss (:mac) INTO :teto;
  IF (salario IS NULL) THEN salario = MINVALUE(base, teto);
  v = ROUND(v, 2);
  IF (v > 0) THEN
  BEGIN
    EXECUTE PROCEDURE calc_gravaritem (:emp, :cod, :mac, :grava, :item, :pcc, :taxa, '%', :v, 0, 0, 0, 0, '', :per,
                                       :ipa, :con, :cmp, NULL, 5);
    IF (base > salario) THEN
      EXECUTE PROCEDURE calc_gravaritem (:emp, :cod, :mac, :grava, 9009, :pcc, 0, '', :salario, 0, 0, 0, 2, '',
                                         :per, :ipa, :con, :cmp);
  END
END^

-- Social-security contribution on the 13th salary (5004) by bands, with the contribution salary 9010;
-- payments elsewhere count as in the month's contribution.
CREATE OR ALTER PROCEDURE calc_inssdecimo (emp INTEGER, cod INTEGER, mac DATE, esp INTEGER, grava INTEGER,
                                           per INTEGER = NULL, ipa DATE = NULL, con SMALLINT = NULL, cmp DATE = NULL)
AS
DECLARE pcc INTEGER;
DECLARE achou SMALLINT;
DECLARE base NUMERIC(18,4);
DECLARE b2 NUMERIC(18,4);
DECLARE salario NUMERIC(18,4);
DECLARE v NUMERIC(18,4) = 0;
DECLARE taxa NUMERIC(18,4) = 0;
DECLARE anterior NUMERIC(18,4) = 0;
DECLARE retido NUMERIC(18,4) = 0;
BEGIN
  -- An entry typed for the item is written as typed (calc_verbadigitada, opened only when there is one).
  IF (EXISTS (SELECT 1 FROM dig WHERE digemp = :emp AND digcod = :cod AND digmac = :mac AND digpro = 5004)) THEN
  BEGIN
    SELECT achou FROM calc_verbadigitada (:emp, :cod, :mac, :esp, :grava, 5004, :per, :ipa, :con, :cmp) INTO :achou;
    IF (achou = 1) THEN EXIT;
  END
  -- Both 13th-salary bases in one reading of the items.
  SELECT valor1, valor2 FROM calc_bases (:emp, :cod, :mac, :esp, 9012, 9013, NULL, NULL, NULL, :per, :ipa, :con, :cmp)
  INTO :base, :b2;
  base = base + b2;
  IF (base > 0) THEN EXECUTE PROCEDURE calc_exigetabelainss (:mac);
  -- A complement's 13th difference joins the termination's 13th: the bands on both, less what the
  -- termination withheld (Lei 8.212/1991 art. 28 I and § 7).
  IF (con = 95) THEN
    SELECT COALESCE((SELECT valor FROM calc_base (:emp, :cod, :mac, 4, 9012)), 0)
           + COALESCE((SELECT valor FROM calc_base (:emp, :cod, :mac, 4, 9013)), 0),
           COALESCE((SELECT total FROM calc_totalitem (:emp, :cod, :mac, 4, 5004)), 0)
    FROM rdb$database INTO :anterior, :retido;
  -- Nothing to contribute on no base (calc_inssvinculos gives nought for it).
  IF (NOT (base + anterior > 0)) THEN EXIT;
  SELECT contribuicao, aliquota, salario FROM calc_inssvinculos (:emp, :cod, :mac, :esp, :base + :anterior)
  INTO :v, :taxa, :salario;
  IF (anterior > 0) THEN
  BEGIN
    v = MAXVALUE(v - retido, 0);
    salario = MAXVALUE(MINVALUE(base, salario - anterior), 0);
    taxa = IIF(v > 0 AND salario > 0, ROUND(v * 100 / salario, 2), 0);
  END
  IF (v > 0) THEN
  BEGIN
    SELECT funpcc FROM fun WHERE funemp = :emp AND funcod = :cod INTO :pcc;
    EXECUTE PROCEDURE calc_gravaritem (:emp, :cod, :mac, :grava, 5004, :pcc, :taxa, '%', :v, 0, 0, 0, 0, '', :per,
                                       :ipa, :con, :cmp, NULL, 5);
    EXECUTE PROCEDURE calc_gravaritem (:emp, :cod, :mac, :grava, 9010, :pcc, 0, '', :salario, 0, 0, 0, 2, '', :per,
                                       :ipa, :con, :cmp);
  END
END^

-- Income tax of a base by the table in force in the month: the band's rate on the whole base less the
-- band's deduction; nothing up to the exempt limit, nor a tax at or below the minimum to withhold (a
-- tax equal to indmir is not withheld). A caller that has read the month's tables already (lidas 1) hands
-- over the table's start (irftab), its exempt limit and the minimum to withhold.
CREATE OR ALTER PROCEDURE calc_impostoderenda (mac DATE, base NUMERIC(18,4), lidas SMALLINT = 0, tab DATE = NULL,
                                               isento NUMERIC(18,4) = NULL, minimo NUMERIC(18,4) = NULL)
RETURNS (imposto NUMERIC(18,4), aliquota NUMERIC(18,4))
AS
BEGIN
  imposto = 0; aliquota = 0;
  IF (lidas IS DISTINCT FROM 1) THEN
    SELECT t.irftab, t.isento, t.indmir FROM calc_tabelasdomes (:mac) t INTO :tab, :isento, :minimo;
  isento = COALESCE(isento, 0);
  minimo = COALESCE(minimo, 0);
  -- A base above the last band's limit is taxed at the last band: the table's top rate has no ceiling.
  IF (base > 0 AND base > isento) THEN
  BEGIN
    SELECT FIRST 1 :base * irfper / 100 - irfded, irfper FROM irf
    WHERE irfmac = :tab AND irfval >= :base ORDER BY irffxa INTO :imposto, :aliquota;
    IF (ROW_COUNT = 0) THEN
      SELECT FIRST 1 :base * irfper / 100 - irfded, irfper FROM irf
      WHERE irfmac = :tab ORDER BY irffxa DESC INTO :imposto, :aliquota;
  END
  IF (imposto > 0) THEN imposto = ROUND(imposto, 2);
  IF (imposto <= COALESCE(minimo, 0)) THEN
  BEGIN
    imposto = 0; aliquota = 0;
  END
  SUSPEND;
END^

-- Simplified monthly discount of the competence: the amount of the income-tax complements (indvad,
-- while indlva has not passed) when one is stored; with none stored, from May 2023 the law's 25 % of
-- the upper limit of the table's exempt band (607.20 on the table of May 2025). A caller that has read the
-- month's tables already (lidas 1) hands over indvad, indlva and the exempt limit.
CREATE OR ALTER PROCEDURE calc_descontosimplificado (mac DATE, lidas SMALLINT = 0, guardado NUMERIC(18,4) = NULL,
                                                     limite DATE = NULL, isento NUMERIC(18,4) = NULL)
RETURNS (desconto NUMERIC(18,4))
AS
BEGIN
  desconto = 0;
  IF (lidas IS DISTINCT FROM 1) THEN
    SELECT t.indvad, t.indlva, t.isento FROM calc_tabelasdomes (:mac) t INTO :guardado, :limite, :isento;
  IF (COALESCE(guardado, 0) > 0) THEN
  BEGIN
    IF (limite IS NULL OR limite >= mac) THEN desconto = guardado;
  END
  ELSE IF (mac >= DATE '2023-05-01' AND isento IS NOT NULL) THEN
    desconto = ROUND(isento * 25 / 100, 2);
  desconto = COALESCE(desconto, 0);
  SUSPEND;
END^

-- The tax after the reduction of the competence (table irr, Lei 15.270/2025) on the monthly taxable
-- income before deductions: cancelled up to irrisn, lowered by irrcon - irrfat x income up to irrlim,
-- never below zero; the reduction is rounded once. A caller that has read the month's tables already
-- (lidas 1) hands over the reduction's table (irrtab, irrisn, irrlim, irrcon, irrfat) and indmir.
CREATE OR ALTER PROCEDURE calc_reducaoimposto (mac DATE, renda NUMERIC(18,4), imposto NUMERIC(18,4),
                                               lidas SMALLINT = 0, tab DATE = NULL, isento NUMERIC(18,4) = NULL,
                                               limite NUMERIC(18,4) = NULL, constante NUMERIC(18,4) = NULL,
                                               fator NUMERIC(18,6) = NULL, minimo NUMERIC(18,4) = NULL)
RETURNS (devido NUMERIC(18,4))
AS
BEGIN
  devido = imposto;
  IF (lidas IS DISTINCT FROM 1) THEN
    SELECT t.irrtab, t.irrisn, t.irrlim, t.irrcon, t.irrfat, t.indmir FROM calc_tabelasdomes (:mac) t
    INTO :tab, :isento, :limite, :constante, :fator, :minimo;
  IF (tab IS NOT NULL AND imposto > 0) THEN
  BEGIN
    IF (renda <= isento) THEN devido = 0;
    ELSE IF (renda <= limite) THEN
      devido = MAXVALUE(imposto - MAXVALUE(ROUND(constante - fator * renda, 2), 0), 0);
    IF (devido <= COALESCE(minimo, 0)) THEN devido = 0;
  END
  SUSPEND;
END^

-- The dependants' deduction of the month (9048), written once per calculation (in the vacation
-- calculation once per enjoyment, whose receipt is taxed apart). A caller that has read the worker's
-- cost centre and the month's tables already (lidas 1) hands over funpcc and indirf.
CREATE OR ALTER PROCEDURE calc_deducaodependentes (emp INTEGER, cod INTEGER, mac DATE, esp INTEGER, grava INTEGER,
                                                   per INTEGER = NULL, ipa DATE = NULL, con SMALLINT = NULL,
                                                   cmp DATE = NULL, lidas SMALLINT = 0, pcc INTEGER = NULL,
                                                   pordep NUMERIC(18,4) = NULL)
AS
DECLARE dependentes INTEGER = 0;
DECLARE dep NUMERIC(18,4);
DECLARE escrito NUMERIC(18,4);
BEGIN
  IF (lidas IS DISTINCT FROM 1) THEN
  BEGIN
    SELECT funpcc FROM fun WHERE funemp = :emp AND funcod = :cod INTO :pcc;
    SELECT t.indirf FROM calc_tabelasdomes (:mac) t INTO :pordep;
  END
  SELECT dmeirf FROM dme WHERE dmeemp = :emp AND dmecod = :cod AND dmemac = :mac INTO :dependentes;
  dep = ROUND(COALESCE(dependentes, 0) * COALESCE(pordep, 0), 2);
  IF (dep <= 0) THEN EXIT;
  IF (con = 95) THEN
    escrito = IIF(EXISTS (SELECT 1 FROM rco WHERE calemp = :emp AND calcod = :cod AND calmac = COALESCE(:cmp, :mac)
                            AND calesp = :grava AND calpro = 9048), 1, 0);
  ELSE
    escrito = IIF(EXISTS (SELECT 1 FROM cal WHERE calemp = :emp AND calcod = :cod AND calmac = :mac
                            AND calesp = :grava AND calpro = 9048
                            AND (:grava <> 3 OR :ipa IS NULL
                                 OR (ferper = COALESCE(:per, 0) AND COALESCE(feripa, calmac) = :ipa))), 1, 0);
  IF (escrito = 0) THEN
    EXECUTE PROCEDURE calc_gravaritem (:emp, :cod, :mac, :grava, 9048, :pcc, :dependentes, 'Q', :dep, 0,
                                       :dependentes, 0, 2, '', :per, :ipa, :con, :cmp);
END^

-- Income tax of the month (5002) on base 9020. The dependants' deduction (9048) is written first. The
-- simplified monthly discount replaces the legal deductions (INSS, dependants, alimony, complementary
-- pension) when it is larger, as the law gives the more favourable; the reduction of the competence
-- then applies on the taxable income before any deduction.
-- Cash regime (the establishment's emprir 1): a worker whose termination is in progress (condition 83,
-- which the termination being calculated, kind 4, counts as before the run records it in fun, so that a
-- first calculation and a recalculation tax alike) and paid on or before the month's last day (the date
-- the termination's run gives in the transaction, '' for none, else the one a former run left in fun)
-- is taxed on the month together with the other payment of the month: the fortnightly advance's base and dependants' deduction (kind 2) when it has a base, else
-- the monthly payroll's of the previous month; what those withheld (5002 of the previous month's
-- payroll, 5021 of the month's advance) is deducted from the tax, and the amount added is written as a
-- 9020 row beside 5002.
CREATE OR ALTER PROCEDURE calc_irf (emp INTEGER, cod INTEGER, mac DATE, esp INTEGER, grava INTEGER,
                                    per INTEGER = NULL, ipa DATE = NULL, con SMALLINT = NULL, cmp DATE = NULL)
AS
DECLARE pcc INTEGER;
DECLARE achou SMALLINT;
DECLARE simplificado NUMERIC(18,4) = 0;
DECLARE base NUMERIC(18,4);
DECLARE legais NUMERIC(18,4);
DECLARE renda NUMERIC(18,4);
DECLARE imposto NUMERIC(18,4);
DECLARE taxa NUMERIC(18,4);
DECLARE regime SMALLINT = 0;
DECLARE condicao SMALLINT;
DECLARE pagamento DATE;
DECLARE pagamentodarescisao VARCHAR(255);
DECLARE caixa SMALLINT = 0;
DECLARE anterior DATE;
DECLARE somado NUMERIC(18,4) = 0;
DECLARE t NUMERIC(18,4);
DECLARE retido NUMERIC(18,4) = 0;
DECLARE irftab DATE;
DECLARE isento NUMERIC(18,4);
DECLARE indmir NUMERIC(18,4);
DECLARE indirf NUMERIC(18,4);
DECLARE indvad NUMERIC(18,4);
DECLARE indlva DATE;
DECLARE irrtab DATE;
DECLARE irrisn NUMERIC(18,4);
DECLARE irrlim NUMERIC(18,4);
DECLARE irrcon NUMERIC(18,4);
DECLARE irrfat NUMERIC(18,6);
BEGIN
  pagamentodarescisao = RDB$GET_CONTEXT('USER_TRANSACTION', 'PAGAMENTO_DA_RESCISAO_' || emp || '_' || cod);
  SELECT funpcc, funcon, IIF(:pagamentodarescisao IS NULL, respag, CAST(NULLIF(:pagamentodarescisao, '') AS DATE))
  FROM fun WHERE funemp = :emp AND funcod = :cod INTO :pcc, :condicao, :pagamento;
  achou = 0;
  IF (EXISTS (SELECT 1 FROM dig WHERE digemp = :emp AND digcod = :cod AND digmac = :mac AND digpro = 5002)) THEN
    SELECT achou FROM calc_verbadigitada (:emp, :cod, :mac, :esp, :grava, 5002, :per, :ipa, :con, :cmp) INTO :achou;
  IF (achou = 1) THEN EXIT;
  -- The month's tables read once, handed to the dependants' deduction, the simplified discount, the tax and
  -- its reduction (each would read them again).
  SELECT irftab, isento, indmir, indirf, indvad, indlva, irrtab, irrisn, irrlim, irrcon, irrfat
  FROM calctabelas WHERE mac = :mac
  INTO :irftab, :isento, :indmir, :indirf, :indvad, :indlva, :irrtab, :irrisn, :irrlim, :irrcon, :irrfat;
  IF (ROW_COUNT = 0) THEN
    SELECT m.irftab, m.isento, m.indmir, m.indirf, m.indvad, m.indlva, m.irrtab, m.irrisn, m.irrlim, m.irrcon,
           m.irrfat
    FROM calc_tabelasdomes (:mac) m
    INTO :irftab, :isento, :indmir, :indirf, :indvad, :indlva, :irrtab, :irrisn, :irrlim, :irrcon, :irrfat;
  EXECUTE PROCEDURE calc_deducaodependentes (:emp, :cod, :mac, :esp, :grava, :per, :ipa, :con, :cmp, 1, :pcc,
                                             :indirf);
  SELECT valor, legais FROM calc_baseededucoes (:emp, :cod, :mac, :esp, 9020, :per, :ipa, :con, :cmp)
  INTO :base, :legais;
  renda = base + legais;

  SELECT emprir FROM emp WHERE empcod = :emp INTO :regime;
  condicao = COALESCE(con, IIF(esp = 4 AND condicao < 83, 83, condicao));
  IF (regime = 1 AND condicao = 83 AND pagamento <= DATEADD(-1 DAY TO DATEADD(1 MONTH TO mac))) THEN
  BEGIN
    caixa = 1;
    anterior = DATEADD(-1 MONTH TO mac);
    SELECT total FROM calc_totalitem (:emp, :cod, :mac, 2, 9020, NULL, NULL, :con, :cmp) INTO :t;
    IF (t > 0) THEN
      SELECT :t + total FROM calc_totalitem (:emp, :cod, :mac, 2, 9048, NULL, NULL, :con, :cmp) INTO :somado;
    ELSE
      SELECT (SELECT total FROM calc_totalitem (:emp, :cod, :anterior, 1, 9020, NULL, NULL, :con, :cmp)) +
             (SELECT total FROM calc_totalitem (:emp, :cod, :anterior, 1, 9048, NULL, NULL, :con, :cmp))
      FROM rdb$database INTO :somado;
    SELECT (SELECT total FROM calc_totalitem (:emp, :cod, :anterior, 1, 5002, NULL, NULL, :con, :cmp)) +
           (SELECT total FROM calc_totalitem (:emp, :cod, :mac, 2, 5021, NULL, NULL, :con, :cmp))
    FROM rdb$database INTO :retido;
    base = base + somado;
    renda = renda + somado;
  END

  IF (renda > 0 AND irftab IS NULL) THEN EXECUTE PROCEDURE calc_exigetabelair (:mac);
  SELECT desconto FROM calc_descontosimplificado (:mac, 1, :indvad, :indlva, :isento) INTO :simplificado;
  IF (simplificado > legais) THEN base = renda - simplificado;
  SELECT imposto, aliquota FROM calc_impostoderenda (:mac, :base, 1, :irftab, :isento, :indmir) INTO :imposto, :taxa;
  SELECT devido FROM calc_reducaoimposto (:mac, :renda, :imposto, 1, :irrtab, :irrisn, :irrlim, :irrcon, :irrfat,
                                          :indmir)
  INTO :imposto;
  IF (caixa = 1) THEN imposto = imposto - retido;
  IF (imposto > 0) THEN
  BEGIN
    EXECUTE PROCEDURE calc_gravaritem (:emp, :cod, :mac, :grava, 5002, :pcc, :taxa, '%', :imposto, 0, 0, 0, 0,
                                       '', :per, :ipa, :con, :cmp, NULL, 5);
    IF (caixa = 1 AND somado <> 0) THEN
      EXECUTE PROCEDURE calc_gravaritem (:emp, :cod, :mac, :grava, 9020, :pcc, 0, '', :somado, 0, 0, 0, 2, '',
                                         :per, :ipa, :con, :cmp);
  END
END^

-- The profit sharing paid to the worker in the monthly payrolls and terminations of the calendar year
-- before the month (the items of income-report class 12) and the profit-sharing tax (5048) they withheld.
CREATE OR ALTER PROCEDURE calc_plrdoano (emp INTEGER, cod INTEGER, mac DATE)
RETURNS (pago NUMERIC(18,4), retido NUMERIC(18,4))
AS
BEGIN
  SELECT COALESCE(SUM(IIF(c.calpro = 5048, 0, c.calval)), 0), COALESCE(SUM(IIF(c.calpro = 5048, c.calval, 0)), 0)
  FROM cal c JOIN emp e ON e.empcod = c.calemp JOIN pro p ON p.empreg = e.empreg AND p.procod = c.calpro
  WHERE c.calemp = :emp AND c.calcod = :cod AND c.calesp IN (1, 4)
    AND c.calmac >= DATEADD(1 - EXTRACT(MONTH FROM :mac) MONTH TO :mac) AND c.calmac < :mac
    AND ((c.calpro < 5000 AND p.procdc = 12) OR c.calpro = 5048)
  INTO :pago, :retido;
  SUSPEND;
END^

-- Income tax on profit sharing (5048). The law taxes profit sharing apart from every other income, on
-- its own annual table (irp of the competence or of the latest month before it): on all the profit
-- sharing paid in the calendar year (the items of income-report class 12 of the monthly payrolls and
-- terminations of the year's earlier months and of this calculation), less the profit-sharing tax
-- withheld in those months. No dependants, INSS, simplified discount or monthly reduction enter it, and
-- the month's income-tax base leaves these items out (calc_base).
CREATE OR ALTER PROCEDURE calc_irfplr (emp INTEGER, cod INTEGER, mac DATE, esp INTEGER, grava INTEGER,
                                       per INTEGER = NULL, ipa DATE = NULL, con SMALLINT = NULL, cmp DATE = NULL)
AS
DECLARE pcc INTEGER;
DECLARE achou SMALLINT;
DECLARE mes DATE;
DECLARE plr NUMERIC(18,4) = 0;
DECLARE anterior NUMERIC(18,4) = 0;
DECLARE retido NUMERIC(18,4) = 0;
DECLARE base NUMERIC(18,4);
DECLARE tab DATE;
DECLARE isento NUMERIC(18,4);
DECLARE imposto NUMERIC(18,4) = 0;
DECLARE taxa NUMERIC(18,4) = 0;
BEGIN
  SELECT funpcc FROM fun WHERE funemp = :emp AND funcod = :cod INTO :pcc;
  achou = 0;
  IF (EXISTS (SELECT 1 FROM dig WHERE digemp = :emp AND digcod = :cod AND digmac = :mac AND digpro = 5048)) THEN
    SELECT achou FROM calc_verbadigitada (:emp, :cod, :mac, :esp, :grava, 5048, :per, :ipa, :con, :cmp) INTO :achou;
  IF (achou = 1) THEN EXIT;
  mes = IIF(con = 95, COALESCE(cmp, mac), mac);
  SELECT COALESCE(SUM(c.calval), 0)
  FROM (SELECT calemp, calpro, calval FROM cal
        WHERE COALESCE(:con, 0) <> 95 AND calemp = :emp AND calcod = :cod AND calmac = :mes AND calesp = :esp
          AND calpro < 5000
        UNION ALL
        SELECT calemp, calpro, calval FROM rco
        WHERE :con = 95 AND calemp = :emp AND calcod = :cod AND calmac = :mes AND calesp = :esp AND calpro < 5000) c
  JOIN emp e ON e.empcod = c.calemp JOIN pro p ON p.empreg = e.empreg AND p.procod = c.calpro
  WHERE p.procdc = 12
  INTO :plr;
  IF (plr <= 0) THEN EXIT;
  SELECT pago, retido FROM calc_plrdoano (:emp, :cod, :mes) INTO :anterior, :retido;
  SELECT MAX(irpmac) FROM irp WHERE irpmac <= :mac INTO :tab;
  IF (tab IS NULL) THEN
    EXCEPTION ex_calculo_sem_dados 'Não há tabela de imposto de renda sobre PLR em vigor na competência ' ||
      LPAD(EXTRACT(MONTH FROM :mac), 2, '0') || '/' || EXTRACT(YEAR FROM :mac) ||
      '. Cadastre a tabela antes de calcular.';
  base = plr + anterior;
  SELECT FIRST 1 irpval FROM irp WHERE irpmac = :tab ORDER BY irpfxa INTO :isento;
  IF (base > isento) THEN
  BEGIN
    SELECT FIRST 1 :base * irpper / 100 - irpded, irpper FROM irp
    WHERE irpmac = :tab AND irpval >= :base ORDER BY irpfxa INTO :imposto, :taxa;
    IF (ROW_COUNT = 0) THEN
      SELECT FIRST 1 :base * irpper / 100 - irpded, irpper FROM irp
      WHERE irpmac = :tab ORDER BY irpfxa DESC INTO :imposto, :taxa;
    imposto = ROUND(imposto, 2) - retido;
  END
  IF (imposto > 0) THEN
    EXECUTE PROCEDURE calc_gravaritem (:emp, :cod, :mac, :grava, 5048, :pcc, :taxa, '%', :imposto, 0, 0, 0, 0,
                                       '', :per, :ipa, :con, :cmp, NULL, 5);
END^

-- The income tax of a vacation base (income less its legal deductions): the more favourable of the legal
-- deductions and the simplified monthly discount, as the month's tax takes it (Lei 9.250/1995 art. 4 and
-- its paragraph 4), then the reduction of the competence on the income before any deduction. A caller
-- that has read the month's tables already (lidas 1) hands over what the discount, the tax and the
-- reduction take of them.
CREATE OR ALTER PROCEDURE calc_impostoferias (mac DATE, base NUMERIC(18,4), legais NUMERIC(18,4),
                                              lidas SMALLINT = 0, irftab DATE = NULL, isento NUMERIC(18,4) = NULL,
                                              indmir NUMERIC(18,4) = NULL, indvad NUMERIC(18,4) = NULL,
                                              indlva DATE = NULL, irrtab DATE = NULL, irrisn NUMERIC(18,4) = NULL,
                                              irrlim NUMERIC(18,4) = NULL, irrcon NUMERIC(18,4) = NULL,
                                              irrfat NUMERIC(18,6) = NULL)
RETURNS (imposto NUMERIC(18,4), aliquota NUMERIC(18,4))
AS
DECLARE renda NUMERIC(18,4);
DECLARE simplificado NUMERIC(18,4);
BEGIN
  renda = base + legais;
  SELECT desconto FROM calc_descontosimplificado (:mac, :lidas, :indvad, :indlva, :isento) INTO :simplificado;
  IF (simplificado > legais) THEN base = renda - simplificado;
  -- No base bears no tax, and no tax has nothing to reduce: the table and the reduction are not read.
  imposto = 0; aliquota = 0;
  IF (base > 0) THEN
    SELECT imposto, aliquota FROM calc_impostoderenda (:mac, :base, :lidas, :irftab, :isento, :indmir)
    INTO :imposto, :aliquota;
  IF (imposto > 0) THEN
    SELECT devido FROM calc_reducaoimposto (:mac, :renda, :imposto, :lidas, :irrtab, :irrisn, :irrlim, :irrcon,
                                            :irrfat, :indmir)
    INTO :imposto;
  IF (imposto <= 0) THEN aliquota = 0;
  SUSPEND;
END^

-- Income tax on vacation (5003), for a worker whose condition is below 84. In the vacation calculation
-- (kind 3) the tax of the period's vacation base. In the monthly payroll and the termination (kinds 1
-- and 4) it is settled in the month the vacation is paid or ends: with vacation pay calculated this
-- month and an enjoyment calculated in it, the larger of the tax on this month's vacation base and what
-- the vacation calculation withheld when this calculation repeats the vacation (items 9 and 37), else
-- what this calculation's own vacation items add to the tax of the vacation bases (nothing without such
-- items, however many enjoyments the month has); otherwise, for an enjoyment that ends this month, the tax on the
-- vacation bases from its first month to this one less what its first month withheld. The vacation
-- calculation deducts the worker's dependants (9048) from its base, as the month's tax does. Every
-- tax here is worked by calc_impostoferias: the simplified discount when it is larger than the legal
-- deductions, and the reduction of the competence on the income before them, as the month's tax does.
CREATE OR ALTER PROCEDURE calc_irfferias (emp INTEGER, cod INTEGER, mac DATE, esp INTEGER, grava INTEGER,
                                          per INTEGER = NULL, ipa DATE = NULL, con SMALLINT = NULL,
                                          cmp DATE = NULL)
AS
DECLARE pcc INTEGER;
DECLARE condicao SMALLINT;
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
DECLARE legais NUMERIC(18,4);
DECLARE base3 NUMERIC(18,4);
DECLARE legais3 NUMERIC(18,4);
DECLARE impostoc NUMERIC(18,4);
DECLARE irftab DATE;
DECLARE isento NUMERIC(18,4);
DECLARE indmir NUMERIC(18,4);
DECLARE indirf NUMERIC(18,4);
DECLARE indvad NUMERIC(18,4);
DECLARE indlva DATE;
DECLARE irrtab DATE;
DECLARE irrisn NUMERIC(18,4);
DECLARE irrlim NUMERIC(18,4);
DECLARE irrcon NUMERIC(18,4);
DECLARE irrfat NUMERIC(18,6);
BEGIN
  -- An entry typed for the item is written as typed (calc_verbadigitada, opened only when there is one).
  IF (EXISTS (SELECT 1 FROM dig WHERE digemp = :emp AND digcod = :cod AND digmac = :mac AND digpro = 5003)) THEN
  BEGIN
    SELECT achou FROM calc_verbadigitada (:emp, :cod, :mac, :esp, :grava, 5003, :per, :ipa, :con, :cmp) INTO :achou;
    IF (achou = 1) THEN EXIT;
  END
  SELECT funpcc, funcon FROM fun WHERE funemp = :emp AND funcod = :cod INTO :pcc, :condicao;
  condicao = COALESCE(con, condicao);
  IF (condicao >= 84 OR esp NOT IN (1, 3, 4)) THEN EXIT;
  IF (esp = 3) THEN
  BEGIN
    -- The month's tables read once, handed to the dependants' deduction and to the tax of the base (the
    -- discount, the table and the reduction would read them again).
    SELECT m.irftab, m.isento, m.indmir, m.indirf, m.indvad, m.indlva, m.irrtab, m.irrisn, m.irrlim, m.irrcon,
           m.irrfat
    FROM calc_tabelasdomes (:mac) m
    INTO :irftab, :isento, :indmir, :indirf, :indvad, :indlva, :irrtab, :irrisn, :irrlim, :irrcon, :irrfat;
    EXECUTE PROCEDURE calc_deducaodependentes (:emp, :cod, :mac, :esp, :grava, :per, :ipa, :con, :cmp, 1, :pcc,
                                               :indirf);
    SELECT valor, legais FROM calc_baseededucoes (:emp, :cod, :mac, :esp, 9023, :per, :ipa, :con, :cmp)
    INTO :base, :legais;
    SELECT imposto, aliquota
    FROM calc_impostoferias (:mac, :base, :legais, 1, :irftab, :isento, :indmir, :indvad, :indlva, :irrtab, :irrisn,
                             :irrlim, :irrcon, :irrfat)
    INTO :v, :taxa;
  END
  ELSE
  BEGIN
    -- The month's vacation base and its tax are worked only for a month that settles a vacation: most
    -- workers have none, and the tax is then nothing.
    SELECT total FROM calc_totalitem (:emp, :cod, :mac, 3, 9, NULL, NULL, :con, :cmp) INTO :ferias;
    IF (ferias > 0) THEN
    BEGIN
      IF (EXISTS (SELECT 1 FROM fergozo WHERE feremp = :emp AND fercod = :cod AND cfrmac = :mac)) THEN
      BEGIN
        SELECT valor, legais FROM calc_baseededucoes (:emp, :cod, :mac, :esp, 9023, :per, :ipa, :con, :cmp)
        INTO :base, :legais;
        SELECT total FROM calc_totalitem (:emp, :cod, :mac, 3, 5003, NULL, NULL, :con, :cmp) INTO :retido;
        -- (The range bounds the index scan, as in calc_inss.)
        IF (EXISTS (SELECT 1 FROM cal WHERE calemp = :emp AND calcod = :cod AND calmac = :mac AND calesp = :esp
                      AND calpro BETWEEN 9 AND 37 AND calpro IN (9, 37))) THEN
        BEGIN
          SELECT imposto, aliquota FROM calc_impostoferias (:mac, :base, :legais) INTO :impostoa, :taxaa;
          v = MAXVALUE(impostoa, retido);
          taxa = taxaa;
        END
        ELSE
        BEGIN
          -- The vacation is not repeated in this calculation: its tax was withheld on the vacation receipt,
          -- so only what this calculation's own vacation items add to it is due here.
          SELECT valor, legais FROM calc_baseededucoes (:emp, :cod, :mac, 3, 9023, NULL, NULL, :con, :cmp)
          INTO :base3, :legais3;
          IF (base <= 0) THEN
          BEGIN
            base = 0;
            legais = 0;
          END
          SELECT imposto, aliquota FROM calc_impostoferias (:mac, :base + :base3, :legais + :legais3)
          INTO :impostob, :taxab;
          -- What the vacation bases alone bear stays out, also when the month's enjoyments were taxed
          -- each on its own receipt (each paid on its own date) and together would bear more.
          SELECT imposto FROM calc_impostoferias (:mac, :base3, :legais3) INTO :impostoc;
          IF (impostob > MAXVALUE(retido, impostoc)) THEN v = impostob - MAXVALUE(retido, impostoc);
          taxa = taxab;
        END
      END
    END
    ELSE
    BEGIN
      SELECT FIRST 1 IIF(cfrmfc1 = :mac, cfrmic1, cfrmic2) FROM fer
      WHERE feremp = :emp AND fercod = :cod AND (cfrmfc1 = :mac OR cfrmfc2 = :mac) ORDER BY feripa
      INTO :inicio;
      IF (inicio IS NOT NULL) THEN
      BEGIN
        SELECT valor, legais FROM calc_baseededucoes (:emp, :cod, :mac, :esp, 9023, :per, :ipa, :con, :cmp)
        INTO :base, :legais;
        SELECT COALESCE(SUM(calval), 0) FROM cal
        WHERE calemp = :emp AND calcod = :cod AND calesp = 1 AND calpro = 9023 AND calmac >= :inicio
          AND calmac < :mac
        INTO :anteriores;
        base = IIF(base > 0, base, 0) + anteriores;
        SELECT COALESCE(SUM(calval), 0) FROM cal
        WHERE calemp = :emp AND calcod = :cod AND calesp = 1 AND calpro = 5003 AND calmac = :inicio
          AND :inicio < :mac
        INTO :retido;
        SELECT imposto, aliquota FROM calc_impostoferias (:mac, :base, :legais) INTO :impostob, :taxab;
        IF (impostob > retido) THEN v = impostob - retido;
        taxa = taxab;
      END
    END
  END
  IF (v > 0) THEN
    EXECUTE PROCEDURE calc_gravaritem (:emp, :cod, :mac, :grava, 5003, :pcc, :taxa, '%', :v, 0, 0, 0, 0, '', :per,
                                       :ipa, :con, :cmp, NULL, 5);
END^

-- Income tax on the 13th salary (5022): in the second instalment (kind 6) on base 9021, in a termination
-- and a complementary termination (kinds 4 and 7) on base 9022, whose items are those that carry the
-- termination 13th's switch and which is written beside the tax; both lose the dependants' deduction
-- (9048). Other kinds have no 13th-salary base. The complementary termination runs its sequence under
-- kind 1 for a worker in condition 95: its 13th is the difference of the termination's, so the tax is
-- worked on the termination's base 9022 (kind 4 of the termination month, resmcr) together with the
-- difference, less the 5022 the termination withheld; the dependants were deducted there already.
CREATE OR ALTER PROCEDURE calc_irfdecimo (emp INTEGER, cod INTEGER, mac DATE, esp INTEGER, grava INTEGER,
                                          per INTEGER = NULL, ipa DATE = NULL, con SMALLINT = NULL,
                                          cmp DATE = NULL)
AS
DECLARE pcc INTEGER;
DECLARE achou SMALLINT;
DECLARE itembase INTEGER;
DECLARE base NUMERIC(18,4);
DECLARE imposto NUMERIC(18,4);
DECLARE taxa NUMERIC(18,4);
DECLARE condicao SMALLINT;
DECLARE complemento SMALLINT = 0;
DECLARE mesrescisao DATE;
DECLARE dep NUMERIC(18,4) = 0;
DECLARE anterior NUMERIC(18,4) = 0;
DECLARE retido NUMERIC(18,4) = 0;
BEGIN
  achou = 0;
  IF (EXISTS (SELECT 1 FROM dig WHERE digemp = :emp AND digcod = :cod AND digmac = :mac AND digpro = 5022)) THEN
    SELECT achou FROM calc_verbadigitada (:emp, :cod, :mac, :esp, :grava, 5022, :per, :ipa, :con, :cmp) INTO :achou;
  -- The other kinds bear no tax on the 13th salary: they leave before the worker is read.
  IF (achou = 1 OR esp NOT IN (1, 4, 6, 7)) THEN EXIT;
  SELECT funpcc, funcon, resmcr FROM fun WHERE funemp = :emp AND funcod = :cod INTO :pcc, :condicao, :mesrescisao;
  IF (esp = 1 AND COALESCE(con, condicao) = 95) THEN complemento = 1;
  IF (esp = 1 AND complemento = 0) THEN EXIT;
  itembase = IIF(esp = 6, 9021, 9022);
  IF (complemento = 0) THEN
    EXECUTE PROCEDURE calc_deducaodependentes (:emp, :cod, :mac, :esp, :grava, :per, :ipa, :con, :cmp);
  SELECT valor FROM calc_base (:emp, :cod, :mac, :esp, :itembase, :per, :ipa, :con, :cmp) INTO :base;
  IF (complemento = 1) THEN
  BEGIN
    SELECT total FROM calc_totalitem (:emp, :cod, :mac, :esp, 9048, :per, :ipa, :con, :cmp) INTO :dep;
    base = base + COALESCE(dep, 0);
    -- (The range bounds the index scan, as in calc_inss.)
    SELECT COALESCE(SUM(IIF(calpro = 9022, calval, 0)), 0), COALESCE(SUM(IIF(calpro = 5022, calval, 0)), 0)
    FROM cal
    WHERE calemp = :emp AND calcod = :cod AND calmac = :mesrescisao AND calesp = 4 AND calpro BETWEEN 5022 AND 9022
      AND calpro IN (9022, 5022)
    INTO :anterior, :retido;
  END
  IF (itembase = 9022 AND base > 0) THEN
    EXECUTE PROCEDURE calc_gravaritem (:emp, :cod, :mac, :grava, 9022, :pcc, 0, '', :base, 0, 0, 0, 2, '', :per,
                                       :ipa, :con, :cmp);
  SELECT imposto, aliquota FROM calc_impostoderenda (:mac, :base + :anterior) INTO :imposto, :taxa;
  imposto = imposto - retido;
  IF (imposto > 0) THEN
    EXECUTE PROCEDURE calc_gravaritem (:emp, :cod, :mac, :grava, 5022, :pcc, :taxa, '%', :imposto, 0, 0, 0, 0,
                                       '', :per, :ipa, :con, :cmp, NULL, 5);
END^

-- Income tax on indemnified vacation (5023) on base 9024.
CREATE OR ALTER PROCEDURE calc_irfferiasindenizadas (emp INTEGER, cod INTEGER, mac DATE, esp INTEGER,
                                                     grava INTEGER, per INTEGER = NULL, ipa DATE = NULL,
                                                     con SMALLINT = NULL, cmp DATE = NULL)
AS
DECLARE pcc INTEGER;
DECLARE achou SMALLINT;
DECLARE base NUMERIC(18,4);
DECLARE imposto NUMERIC(18,4);
DECLARE taxa NUMERIC(18,4);
BEGIN
  SELECT funpcc FROM fun WHERE funemp = :emp AND funcod = :cod INTO :pcc;
  achou = 0;
  IF (EXISTS (SELECT 1 FROM dig WHERE digemp = :emp AND digcod = :cod AND digmac = :mac AND digpro = 5023)) THEN
    SELECT achou FROM calc_verbadigitada (:emp, :cod, :mac, :esp, :grava, 5023, :per, :ipa, :con, :cmp) INTO :achou;
  IF (achou = 1) THEN EXIT;
  SELECT valor FROM calc_base (:emp, :cod, :mac, :esp, 9024, :per, :ipa, :con, :cmp) INTO :base;
  SELECT imposto, aliquota FROM calc_impostoderenda (:mac, :base) INTO :imposto, :taxa;
  IF (imposto > 0) THEN
    EXECUTE PROCEDURE calc_gravaritem (:emp, :cod, :mac, :grava, 5023, :pcc, :taxa, '%', :imposto, 0, 0, 0, 0,
                                       '', :per, :ipa, :con, :cmp, NULL, 5);
END^

SET TERM ; ^
