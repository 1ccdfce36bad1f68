-- Worker statistics (general, positions, salary ranges) and the salary, position, cost-centre,
-- position-salary and course histories of the worker reports.

SET TERM ^ ;

-- The employer whose establishments "all establishments" (establishment 0) means: that of the
-- establishment the session works on, so that one employer's statistics never show another's workers.
-- Null when the session has not told its establishment: then every establishment counts.
CREATE OR ALTER PROCEDURE sp_empregadordasessao
RETURNS (empreg INTEGER)
AS
DECLARE ctx VARCHAR(255);
BEGIN
  empreg = NULL;
  ctx = RDB$GET_CONTEXT('USER_SESSION', 'EMPRESA');
  IF (ctx IS NOT NULL AND TRIM(ctx) SIMILAR TO '[0-9]+') THEN
    SELECT e.empreg FROM emp e WHERE e.empcod = CAST(TRIM(:ctx) AS INTEGER) INTO :empreg;
  SUSPEND;
END^

-- The identification of a worker in the statistics spreadsheets. With a month, the cost centre,
-- position and condition are those of the month's snapshot when there is one; otherwise the registry's.
-- The sector is the first-level account above the worker's cost centre in the establishment's plan;
-- region, manager, supervisor and analyst come from the worker's region/band.
CREATE OR ALTER PROCEDURE sp_dadosestatistica (emp INTEGER, cod INTEGER, mac DATE)
RETURNS (matricula VARCHAR(10), ramal INTEGER, nome VARCHAR(50), cpf VARCHAR(11), funcao VARCHAR(40),
         nascimento DATE, admissao DATE, escolaridade VARCHAR(40), condicao VARCHAR(40), demissao DATE,
         setor VARCHAR(50), ccustos VARCHAR(60), regiao VARCHAR(100), filial VARCHAR(60), gerente VARCHAR(60),
         supervisor VARCHAR(60), analista VARCHAR(60))
AS
DECLARE cta VARCHAR(30);
DECLARE plano INTEGER;
DECLARE esc SMALLINT;
DECLARE rfa INTEGER;
BEGIN
  FOR SELECT f.funmat, f.funcod, f.funnom, f.funcpf, COALESCE(d.funcao, f.funcao), f.funnct, f.funadm, f.funesc,
             COALESCE(d.ncausa, f.ncausa), f.resafa, COALESCE(d.functa, f.functa), COALESCE(d.centro, f.centro),
             e.empnom, e.emppcc, f.funrfa
      FROM fun f
      JOIN emp e ON e.empcod = f.funemp
      LEFT JOIN dme d ON d.dmeemp = f.funemp AND d.dmecod = f.funcod AND d.dmemac = :mac
      WHERE f.funemp = :emp AND f.funcod = :cod
      INTO :matricula, :ramal, :nome, :cpf, :funcao, :nascimento, :admissao, :esc, :condicao, :demissao, :cta,
           :ccustos, :filial, :plano, :rfa
  DO
  BEGIN
    escolaridade = CASE esc
      WHEN 0 THEN 'Analfabeto' WHEN 1 THEN '5º Ano Incompleto' WHEN 2 THEN '5º Ano Completo'
      WHEN 3 THEN '6º ao 9º Ano Incompleto' WHEN 4 THEN 'Ensino Fundamental Completo'
      WHEN 5 THEN 'Ensino Médio Incompleto' WHEN 6 THEN 'Ensino Médio Completo'
      WHEN 7 THEN 'Educação Superior Incompleto' WHEN 8 THEN 'Educação Superior Completo'
      WHEN 9 THEN 'Pós Graduação Completa' WHEN 10 THEN 'Mestrado Completo' WHEN 11 THEN 'Doutorado Completo'
      ELSE '' END;
    setor = NULL;
    IF (cta IS NOT NULL AND TRIM(cta) <> '') THEN
      SELECT FIRST 1 p.pccnom FROM pcc p
      WHERE p.pccemp = :plano AND p.pccniv = 1 AND (:cta = p.pcccta OR :cta STARTING WITH TRIM(p.pcccta) || '.')
      INTO :setor;
    regiao = NULL; gerente = NULL; supervisor = NULL; analista = NULL;
    SELECT r.rfanom, r.rfager, r.rfasup, r.rfaana FROM rfa r WHERE r.rfacod = :rfa
    INTO :regiao, :gerente, :supervisor, :analista;
    SUSPEND;
  END
END^

-- Model 1: the workers of the month's snapshot (not dismissed) summed by cost centre, with their
-- share of the head count and of the salaries, and a closing total. Monthly salary for hourly workers
-- is the month's full salary; the commission counts for commissioned workers only.
CREATE OR ALTER PROCEDURE sp_estatistica (emp INTEGER, mac DATE, pcc INTEGER)
RETURNS (descricao VARCHAR(60), qtde INTEGER, comissao NUMERIC(18,4), salario NUMERIC(18,4),
         qtdpctl NUMERIC(18,4), vlrpctl NUMERIC(18,4))
AS
DECLARE grupo INTEGER;
DECLARE totqtd INTEGER;
DECLARE totsal NUMERIC(18,4);
DECLARE totcom NUMERIC(18,4);
BEGIN
  mac = mac - EXTRACT(DAY FROM mac) + 1;
  SELECT empreg FROM sp_empregadordasessao INTO :grupo;
  SELECT COUNT(*), COALESCE(SUM(IIF(d.dmesdm > 0, d.dmesdm, d.dmesca)), 0),
         COALESCE(SUM(IIF(d.funcom = 1, d.funvco, 0)), 0)
  FROM dme d JOIN emp e ON e.empcod = d.dmeemp
  WHERE d.dmemac = :mac AND d.ativo = 1 AND d.funcon <= 83
    AND (d.dmeemp = :emp OR (:emp = 0 AND (:grupo IS NULL OR e.empreg = :grupo)))
  INTO :totqtd, :totsal, :totcom;
  IF (totqtd = 0) THEN EXIT;

  FOR SELECT x.descr, COUNT(*), SUM(x.com), SUM(x.sal)
      FROM (SELECT COALESCE((SELECT p.pccnom FROM pcc p
                             WHERE p.pccemp = IIF(:emp = 0, e.emppcc, :pcc) AND p.pcccod = d.funpcc),
                            NULLIF(TRIM(d.centro), ''), 'SEM CENTRO DE CUSTOS') AS descr,
                   IIF(d.funcom = 1, d.funvco, 0) AS com,
                   IIF(d.dmesdm > 0, d.dmesdm, d.dmesca) AS sal
            FROM dme d JOIN emp e ON e.empcod = d.dmeemp
            WHERE d.dmemac = :mac AND d.ativo = 1 AND d.funcon <= 83
              AND (d.dmeemp = :emp OR (:emp = 0 AND (:grupo IS NULL OR e.empreg = :grupo)))) x
      GROUP BY x.descr
      ORDER BY x.descr
      INTO :descricao, :qtde, :comissao, :salario
  DO
  BEGIN
    qtdpctl = ROUND(CAST(qtde AS NUMERIC(18,5)) * 100 / totqtd, 4);
    vlrpctl = IIF(totsal > 0, ROUND(CAST(salario AS NUMERIC(18,5)) * 100 / CAST(totsal AS NUMERIC(18,2)), 4), 0);
    SUSPEND;
  END
  descricao = 'TOTAL GERAL';
  qtde = totqtd;
  comissao = totcom;
  salario = totsal;
  qtdpctl = 100;
  vlrpctl = IIF(totsal > 0, 100, 0);
  SUSPEND;
END^

-- Model 2: per worker with items calculated in the month, what the worker cost, by kind of payment.
-- Salary: the salary items of the monthly payroll; premiums: the monthly items named as premiums
-- (their DSR and the intern premium apart); the rest of the monthly earnings below 4000 are the other
-- items, leaving out the FGTS base 96, the fortnightly advance 98 and the items kept for eSocial only.
-- Vacation, termination and 13th salary are the earnings of those calculations (the 13th's
-- advance deducted in the second instalment; the termination FGTS items 4031-4045 are FGTS, not pay).
-- FGTS: deposits 9006-9008 and termination guide values 4031-4045. INSS: base 9011 and contribution
-- 5001 of the monthly and termination calculations; 13th salary base 9010 and contribution 5004/5005.
CREATE OR ALTER PROCEDURE sp_estatisticacustos (emp INTEGER, mac DATE)
RETURNS (matricula VARCHAR(10), ramal INTEGER, nome VARCHAR(50), cpf VARCHAR(11), condicao VARCHAR(40),
         setor VARCHAR(50), ccustos VARCHAR(60), regiao VARCHAR(100), filial VARCHAR(60), gerente VARCHAR(60),
         supervisor VARCHAR(60), analista VARCHAR(60), salario NUMERIC(18,4), premio NUMERIC(18,4),
         dsrpremio NUMERIC(18,4), totalpremio NUMERIC(18,4), demaisverbas NUMERIC(18,4), ferias NUMERIC(18,4),
         rescisao NUMERIC(18,4), bolsaauxilio NUMERIC(18,4), premioestagio NUMERIC(18,4), decimo NUMERIC(18,4),
         maternidade NUMERIC(18,4), sfamilia NUMERIC(18,4), fgtsarecolher NUMERIC(18,4),
         recolhimentogrfc NUMERIC(18,4), totalfgts NUMERIC(18,4), baseinss NUMERIC(18,4), valorinss NUMERIC(18,4),
         baseinssdecimo NUMERIC(18,4), valorinssdecimo NUMERIC(18,4), totalinss NUMERIC(18,4),
         valetransporte NUMERIC(18,4), valerefeicao NUMERIC(18,4))
AS
DECLARE grupo INTEGER;
DECLARE e INTEGER;
DECLARE c INTEGER;
BEGIN
  mac = mac - EXTRACT(DAY FROM mac) + 1;
  SELECT empreg FROM sp_empregadordasessao INTO :grupo;
  FOR SELECT x.calemp, x.calcod,
             SUM(IIF(x.calesp = 1 AND x.calpro IN (1, 2, 3, 4, 33, 34, 35, 36, 43, 44), x.calval, 0)),
             SUM(IIF(x.premio = 1 AND x.dsr = 0 AND x.estagio = 0, x.calval, 0)),
             SUM(IIF(x.premio = 1 AND x.dsr = 1 AND x.estagio = 0, x.calval, 0)),
             SUM(IIF(x.calesp = 1 AND x.calpro < 4000 AND x.premio = 0
                     AND x.calpro NOT IN (1, 2, 3, 4, 6, 19, 33, 34, 35, 36, 43, 44, 96, 98, 99)
                     AND x.calpro NOT IN (109, 113, 123, 124, 137, 138, 139, 140, 145, 175, 176, 177, 178, 189,
                                          190, 191, 192), x.calval, 0)),
             SUM(IIF(x.calesp = 3 AND x.calpro < 4000, x.calval, 0)),
             SUM(IIF(x.calesp IN (4, 7) AND x.calpro < 5000 AND x.calpro NOT BETWEEN 4031 AND 4045, x.calval, 0)),
             SUM(IIF(x.calesp = 1 AND x.calpro = 19, x.calval, 0)),
             SUM(IIF(x.premio = 1 AND x.estagio = 1, x.calval, 0)),
             SUM(IIF(x.calesp IN (5, 6) AND x.calpro < 4000, x.calval, 0)
                 - IIF(x.calesp = 6 AND x.calpro IN (5009, 5019), x.calval, 0)),
             SUM(IIF(x.calesp = 1 AND x.calpro = 6, x.calval, 0)),
             SUM(IIF(x.calpro = 99, x.calval, 0)),
             SUM(IIF(x.calpro IN (9006, 9007, 9008), x.calval, 0)),
             SUM(IIF(x.calpro BETWEEN 4031 AND 4045, x.calval, 0)),
             SUM(IIF(x.calpro = 9011 AND x.calesp IN (1, 4, 7), x.calval, 0)),
             SUM(IIF(x.calpro = 5001 AND x.calesp IN (1, 4, 7), x.calval, 0)),
             SUM(IIF(x.calpro = 9010, x.calval, 0)),
             SUM(IIF(x.calpro IN (5004, 5005), x.calval, 0)),
             SUM(IIF(x.calpro = 5020, x.calval, 0)),
             SUM(IIF(x.calpro = 5027, x.calval, 0))
      FROM (SELECT c.calemp, c.calcod, c.calesp, c.calpro, c.calval, f.funnom,
                   IIF(c.calesp = 1 AND c.calpro < 4000 AND c.calpro NOT IN (1, 2, 3, 4, 33, 34, 35, 36, 43, 44)
                       AND COALESCE(p.pronom, '') CONTAINING 'PREMIO', 1, 0) AS premio,
                   IIF(COALESCE(p.pronom, '') CONTAINING 'DSR', 1, 0) AS dsr,
                   IIF(COALESCE(p.pronom, '') CONTAINING 'ESTAGIO', 1, 0) AS estagio
            FROM cal c
            JOIN emp m ON m.empcod = c.calemp
            JOIN fun f ON f.funemp = c.calemp AND f.funcod = c.calcod
            LEFT JOIN pro p ON p.empreg = m.empreg AND p.procod = c.calpro
            WHERE c.calmac = :mac
              AND (c.calemp = :emp OR (:emp = 0 AND (:grupo IS NULL OR m.empreg = :grupo)))) x
      GROUP BY x.funnom, x.calemp, x.calcod
      ORDER BY x.funnom, x.calemp, x.calcod
      INTO :e, :c, :salario, :premio, :dsrpremio, :demaisverbas, :ferias, :rescisao, :bolsaauxilio,
           :premioestagio, :decimo, :maternidade, :sfamilia, :fgtsarecolher, :recolhimentogrfc, :baseinss,
           :valorinss, :baseinssdecimo, :valorinssdecimo, :valetransporte, :valerefeicao
  DO
  BEGIN
    SELECT matricula, ramal, nome, cpf, condicao, setor, ccustos, regiao, filial, gerente, supervisor, analista
    FROM sp_dadosestatistica (:e, :c, :mac)
    INTO :matricula, :ramal, :nome, :cpf, :condicao, :setor, :ccustos, :regiao, :filial, :gerente, :supervisor,
         :analista;
    totalpremio = premio + dsrpremio;
    totalfgts = fgtsarecolher + recolhimentogrfc;
    totalinss = valorinss + valorinssdecimo;
    SUSPEND;
  END
END^

-- Model 4: the workers on the books on the chosen date (admitted by then, not transferred away by
-- then), with those dismissed from the first day of the month on, so that the month's leavers show
-- with their dismissal date.
CREATE OR ALTER PROCEDURE sp_estatisticasimples (emp INTEGER, mac DATE, dia DATE)
RETURNS (matricula VARCHAR(10), ramal INTEGER, nome VARCHAR(50), cpf VARCHAR(11), funcao VARCHAR(40),
         nascimento DATE, admissao DATE, escolaridade VARCHAR(40), condicao VARCHAR(40), demissao DATE,
         setor VARCHAR(50), ccustos VARCHAR(60), regiao VARCHAR(100), filial VARCHAR(60), gerente VARCHAR(60),
         supervisor VARCHAR(60), analista VARCHAR(60))
AS
DECLARE grupo INTEGER;
DECLARE e INTEGER;
DECLARE c INTEGER;
BEGIN
  mac = mac - EXTRACT(DAY FROM mac) + 1;
  SELECT empreg FROM sp_empregadordasessao INTO :grupo;
  FOR SELECT f.funemp, f.funcod
      FROM fun f JOIN emp m ON m.empcod = f.funemp
      WHERE f.ativo = 1 AND f.funadm IS NOT NULL AND f.funadm <= :dia
        AND (f.resafa IS NULL OR f.resafa >= :mac)
        AND NOT (f.funftr = 1 AND f.fundtr IS NOT NULL AND f.fundtr <= :dia)
        AND (f.funemp = :emp OR (:emp = 0 AND (:grupo IS NULL OR m.empreg = :grupo)))
      ORDER BY f.funnom, f.funemp, f.funcod
      INTO :e, :c
  DO
  BEGIN
    SELECT matricula, ramal, nome, cpf, funcao, nascimento, admissao, escolaridade, condicao, demissao, setor,
           ccustos, regiao, filial, gerente, supervisor, analista
    FROM sp_dadosestatistica (:e, :c, NULL)
    INTO :matricula, :ramal, :nome, :cpf, :funcao, :nascimento, :admissao, :escolaridade, :condicao, :demissao,
         :setor, :ccustos, :regiao, :filial, :gerente, :supervisor, :analista;
    SUSPEND;
  END
END^

-- Model 7: per worker with a transport or meal voucher, or medical assistance, in the month, the
-- amounts of the month's calculations (voucher 5020, meals 5027, medical assistance 5034 and 5052).
-- The medical-assistance column stays empty for a worker without it.
CREATE OR ALTER PROCEDURE sp_estatisticatransporte (emp INTEGER, mac DATE)
RETURNS (matricula VARCHAR(10), ramal INTEGER, nome VARCHAR(50), condicao VARCHAR(40), setor VARCHAR(50),
         ccustos VARCHAR(60), regiao VARCHAR(100), filial VARCHAR(60), gerente VARCHAR(60), supervisor VARCHAR(60),
         analista VARCHAR(60), valetransporte NUMERIC(18,4), valerefeicao NUMERIC(18,4), ame_cem NUMERIC(18,4))
AS
DECLARE grupo INTEGER;
DECLARE e INTEGER;
DECLARE c INTEGER;
BEGIN
  mac = mac - EXTRACT(DAY FROM mac) + 1;
  SELECT empreg FROM sp_empregadordasessao INTO :grupo;
  FOR SELECT c.calemp, c.calcod,
             SUM(IIF(c.calpro = 5020, c.calval, 0)), SUM(IIF(c.calpro = 5027, c.calval, 0)),
             SUM(IIF(c.calpro IN (5034, 5052), c.calval, NULL))
      FROM cal c
      JOIN emp m ON m.empcod = c.calemp
      JOIN fun f ON f.funemp = c.calemp AND f.funcod = c.calcod
      WHERE c.calmac = :mac AND c.calpro IN (5020, 5027, 5034, 5052)
        AND (c.calemp = :emp OR (:emp = 0 AND (:grupo IS NULL OR m.empreg = :grupo)))
      GROUP BY f.funnom, c.calemp, c.calcod
      ORDER BY f.funnom, c.calemp, c.calcod
      INTO :e, :c, :valetransporte, :valerefeicao, :ame_cem
  DO
  BEGIN
    SELECT matricula, ramal, nome, condicao, setor, ccustos, regiao, filial, gerente, supervisor, analista
    FROM sp_dadosestatistica (:e, :c, :mac)
    INTO :matricula, :ramal, :nome, :condicao, :setor, :ccustos, :regiao, :filial, :gerente, :supervisor,
         :analista;
    SUSPEND;
  END
END^

-- Model 8: per worker, the social-security charges of the month. The base is the contribution base of
-- the monthly and termination calculations (9011) plus that of the 13th salary (9010); the employer's
-- part, the other entities and the accident insurance (RAT adjusted by the FAP) are the establishment's
-- rates on that base, each rounded to the cent; the insured's part is what was withheld (5001, 5004,
-- 5005); maternity pay (6) and family allowance (99) are what the employer deducts from the charges.
CREATE OR ALTER PROCEDURE sp_estatisticaoito (emp INTEGER, mac DATE)
RETURNS (matricula VARCHAR(10), nome VARCHAR(50), ccustos VARCHAR(60), baseinss NUMERIC(18,4),
         valorinss NUMERIC(18,4), terceiros NUMERIC(18,4), segurorat NUMERIC(18,4), segurados NUMERIC(18,4),
         maternidade NUMERIC(18,4), sfamilia NUMERIC(18,4))
AS
DECLARE grupo INTEGER;
DECLARE e INTEGER;
DECLARE c INTEGER;
DECLARE patronal NUMERIC(18,4);
DECLARE outras NUMERIC(18,4);
DECLARE rat NUMERIC(18,4);
DECLARE fap NUMERIC(18,4);
BEGIN
  mac = mac - EXTRACT(DAY FROM mac) + 1;
  SELECT empreg FROM sp_empregadordasessao INTO :grupo;
  FOR SELECT c.calemp, c.calcod,
             SUM(IIF((c.calpro = 9011 AND c.calesp IN (1, 4, 7)) OR c.calpro = 9010, c.calval, 0)),
             SUM(IIF((c.calpro = 5001 AND c.calesp IN (1, 4, 7)) OR c.calpro IN (5004, 5005), c.calval, 0)),
             SUM(IIF(c.calpro = 6 AND c.calesp = 1, c.calval, 0)), SUM(IIF(c.calpro = 99, c.calval, 0)),
             COALESCE(m.emppfp, 0), COALESCE(m.emppte, 0), COALESCE(m.emppat, 0), COALESCE(NULLIF(m.empfap, 0), 1)
      FROM cal c
      JOIN emp m ON m.empcod = c.calemp
      JOIN fun f ON f.funemp = c.calemp AND f.funcod = c.calcod
      WHERE c.calmac = :mac AND c.calpro IN (9011, 9010, 5001, 5004, 5005, 6, 99)
        AND (c.calemp = :emp OR (:emp = 0 AND (:grupo IS NULL OR m.empreg = :grupo)))
      GROUP BY f.funnom, c.calemp, c.calcod, m.emppfp, m.emppte, m.emppat, m.empfap
      ORDER BY f.funnom, c.calemp, c.calcod
      INTO :e, :c, :baseinss, :segurados, :maternidade, :sfamilia, :patronal, :outras, :rat, :fap
  DO
  BEGIN
    SELECT matricula, nome, ccustos FROM sp_dadosestatistica (:e, :c, :mac) INTO :matricula, :nome, :ccustos;
    valorinss = ROUND(baseinss * patronal / 100, 2);
    terceiros = ROUND(baseinss * outras / 100, 2);
    segurorat = ROUND(baseinss * CAST(rat * fap AS NUMERIC(18,4)) / 100, 2);
    SUSPEND;
  END
END^

-- Positions of a cost centre in the month's snapshot. Summary (:aos 0): one row per position with its
-- head count, salaries and commissions; detail (:aos 1): the position broken down by admission date and
-- salary. :sel is the kind of worker (9 all), :opc 1 keeps only the active (condition below 83).
-- Salaries and commissions are the row's totals.
CREATE OR ALTER PROCEDURE sp_funcoes (emp INTEGER, cta VARCHAR(30), sel INTEGER, mac DATE, opc INTEGER, aos INTEGER)
RETURNS (fun_cbo VARCHAR(6), descricao VARCHAR(100), admissao DATE, qtde INTEGER, salario NUMERIC(18,4),
         comissao NUMERIC(18,4))
AS
BEGIN
  mac = mac - EXTRACT(DAY FROM mac) + 1;
  FOR SELECT x.cbo, x.cargo, x.adm, COUNT(*), SUM(x.sal), SUM(x.com)
      FROM (SELECT COALESCE(d.funcbo, '') AS cbo, COALESCE(NULLIF(TRIM(d.funcao), ''), 'SEM CARGO') AS cargo,
                   IIF(:aos = 1, f.funadm, NULL) AS adm, IIF(d.dmesdm > 0, d.dmesdm, d.dmesca) AS sal,
                   IIF(:aos = 1, IIF(d.dmesdm > 0, d.dmesdm, d.dmesca), NULL) AS faixa,
                   IIF(d.funcom = 1, d.funvco, 0) AS com
            FROM dme d JOIN fun f ON f.funemp = d.dmeemp AND f.funcod = d.dmecod
            WHERE d.dmeemp = :emp AND d.dmemac = :mac AND d.ativo = 1
              AND COALESCE(d.functa, '') STARTING WITH COALESCE(:cta, '')
              AND (:sel = 9 OR d.funtfu = :sel) AND (:opc = 0 OR d.funcon < 83)) x
      GROUP BY x.cargo, x.cbo, x.adm, x.faixa
      ORDER BY x.cargo, x.cbo, x.adm, x.faixa
      INTO :fun_cbo, :descricao, :admissao, :qtde, :salario, :comissao
  DO
    SUSPEND;
END^

-- The same selection for public servants, counted by position; the detail (:aos 1) follows each
-- position's row with one row per servant.
CREATE OR ALTER PROCEDURE sp_funcoes2 (emp INTEGER, cta VARCHAR(30), sel INTEGER, mac DATE, opc INTEGER, aos INTEGER)
RETURNS (descricao VARCHAR(100), qtde INTEGER)
AS
DECLARE cargo VARCHAR(40);
DECLARE nome VARCHAR(50);
BEGIN
  mac = mac - EXTRACT(DAY FROM mac) + 1;
  FOR SELECT x.cargo, COUNT(*)
      FROM (SELECT COALESCE(NULLIF(TRIM(d.funcao), ''), 'SEM CARGO') AS cargo
            FROM dme d
            WHERE d.dmeemp = :emp AND d.dmemac = :mac AND d.ativo = 1
              AND COALESCE(d.functa, '') STARTING WITH COALESCE(:cta, '')
              AND (:sel = 9 OR d.funtfu = :sel) AND (:opc = 0 OR d.funcon < 83)) x
      GROUP BY x.cargo
      ORDER BY x.cargo
      INTO :cargo, :qtde
  DO
  BEGIN
    descricao = cargo;
    SUSPEND;
    IF (aos = 1) THEN
      FOR SELECT COALESCE(d.funnom, f.funnom)
          FROM dme d JOIN fun f ON f.funemp = d.dmeemp AND f.funcod = d.dmecod
          WHERE d.dmeemp = :emp AND d.dmemac = :mac AND d.ativo = 1
            AND COALESCE(d.functa, '') STARTING WITH COALESCE(:cta, '')
            AND (:sel = 9 OR d.funtfu = :sel) AND (:opc = 0 OR d.funcon < 83)
            AND COALESCE(NULLIF(TRIM(d.funcao), ''), 'SEM CARGO') = :cargo
          ORDER BY 1
          INTO :nome
      DO
      BEGIN
        descricao = '    ' || nome;
        qtde = 1;
        SUSPEND;
      END
  END
END^

-- Salary ranges of the given width over the workers of the cost centre (account pattern) in the
-- month's snapshot, not dismissed and with a salary: range k holds the salaries from k x width to
-- (k + 1) x width less one cent, the salary taken to the cent (the month's full salary for hourly
-- workers). Only ranges with workers are returned; a width of zero or less returns nothing.
CREATE OR ALTER PROCEDURE sp_estatisticasalarios (emp INTEGER, mac DATE, cta VARCHAR(31), vlr NUMERIC(18,2))
RETURNS (descritivo VARCHAR(20), faixa1 NUMERIC(18,2), faixa2 NUMERIC(18,2), quantidade INTEGER)
AS
DECLARE k INTEGER;
BEGIN
  IF (vlr IS NULL OR vlr <= 0) THEN EXIT;
  mac = mac - EXTRACT(DAY FROM mac) + 1;
  FOR SELECT x.k, COUNT(*)
      FROM (SELECT CAST(FLOOR(ROUND(IIF(d.dmesdm > 0, d.dmesdm, d.dmesca), 2) / :vlr) AS INTEGER) AS k
            FROM dme d
            WHERE d.dmeemp = :emp AND d.dmemac = :mac AND d.ativo = 1 AND d.funcon <= 83
              AND COALESCE(d.functa, '') LIKE COALESCE(:cta, '%')
              AND IIF(d.dmesdm > 0, d.dmesdm, d.dmesca) > 0) x
      GROUP BY x.k
      ORDER BY x.k
      INTO :k, :quantidade
  DO
  BEGIN
    faixa1 = k * vlr;
    faixa2 = (k + 1) * vlr - 0.01;
    descritivo = 'FAIXA ' || LPAD(k + 1, 3, '0');
    SUSPEND;
  END
END^

-- A worker's monthly snapshots, oldest first, with those of the registrations he came from when he
-- arrived by transfer (:ftr 2), so that a history goes on across transfers. A month present in two
-- registrations (the month of the transfer) comes once, from the newer one (lower :nivel).
CREATE OR ALTER PROCEDURE sp_mesesdofuncionario (emp INTEGER, cod INTEGER, ftr INTEGER)
RETURNS (dmeemp INTEGER, dmecod INTEGER, dmemac DATE, salario NUMERIC(18,4), funcao VARCHAR(40),
         funcbo VARCHAR(6), functa VARCHAR(30), centro VARCHAR(60), funcar INTEGER)
AS
DECLARE ultimo DATE;
DECLARE nivel INTEGER;
BEGIN
  ultimo = NULL;
  FOR WITH RECURSIVE cadeia (e, c, n) AS (
        SELECT :emp, :cod, 0 FROM rdb$database
        UNION ALL
        SELECT f.funemp, f.funcod, k.n + 1 FROM cadeia k
        JOIN fun f ON f.funetr = k.e AND f.funnco = k.c AND f.funftr = 1
        WHERE :ftr = 2 AND k.n < 10)
      SELECT d.dmeemp, d.dmecod, d.dmemac, IIF(d.dmesca > 0, d.dmesca, d.funsal), d.funcao, d.funcbo, d.functa,
             d.centro, d.funcar, k.n
      FROM cadeia k JOIN dme d ON d.dmeemp = k.e AND d.dmecod = k.c
      WHERE d.ativo = 1
      ORDER BY d.dmemac, k.n
      INTO :dmeemp, :dmecod, :dmemac, :salario, :funcao, :funcbo, :functa, :centro, :funcar, :nivel
  DO
  BEGIN
    IF (ultimo IS NULL OR dmemac > ultimo) THEN
    BEGIN
      ultimo = dmemac;
      SUSPEND;
    END
  END
END^

-- Salary history: the first month on file (the starting salary, previous 0 and no percentage) and each
-- month whose salary differs from the month before, between :ini and :fin. The percentage is the change
-- over the previous salary, to four places; asa_sal is the amount of the change. The reason is the one
-- recorded with the salary change of that month.
CREATE OR ALTER PROCEDURE sp_evolucao (emp INTEGER, cod INTEGER, ini DATE, fin DATE, ftr INTEGER)
RETURNS (dme_mac DATE, asa_ant NUMERIC(18,4), asa_pct NUMERIC(18,4), asa_sal NUMERIC(18,4), dme_sca NUMERIC(18,4),
         fun_cao VARCHAR(40), fun_cbo VARCHAR(6), asa_mot VARCHAR(60), asa_mes VARCHAR(2), asa_ano VARCHAR(4))
AS
DECLARE e INTEGER;
DECLARE c INTEGER;
DECLARE anterior NUMERIC(18,4);
DECLARE primeiro SMALLINT = 1;
DECLARE mudou SMALLINT;
BEGIN
  ini = ini - EXTRACT(DAY FROM ini) + 1;
  fin = fin - EXTRACT(DAY FROM fin) + 1;
  FOR SELECT dmeemp, dmecod, dmemac, salario, funcao, funcbo FROM sp_mesesdofuncionario (:emp, :cod, :ftr)
      INTO :e, :c, :dme_mac, :dme_sca, :fun_cao, :fun_cbo
  DO
  BEGIN
    IF (fin IS NOT NULL AND dme_mac > fin) THEN LEAVE;
    mudou = IIF(primeiro = 1 OR dme_sca IS DISTINCT FROM anterior, 1, 0);
    IF (mudou = 1 AND (ini IS NULL OR dme_mac >= ini)) THEN
    BEGIN
      IF (primeiro = 1) THEN
      BEGIN
        asa_ant = 0;
        asa_sal = 0;
        asa_pct = 0;
      END
      ELSE
      BEGIN
        asa_ant = anterior;
        asa_sal = dme_sca - anterior;
        asa_pct = IIF(anterior > 0, ROUND(CAST(asa_sal AS NUMERIC(18,5)) * 100 / anterior, 4), 0);
      END
      asa_mot = NULL;
      SELECT FIRST 1 TRIM(t.tcemot3) FROM tce t
      WHERE t.tceemp = :e AND t.tcecod = :c AND t.tcemac = :dme_mac AND t.tceopc3 = 1
        AND COALESCE(TRIM(t.tcemot3), '') <> ''
      INTO :asa_mot;
      asa_mot = COALESCE(asa_mot, '');
      asa_mes = LPAD(EXTRACT(MONTH FROM dme_mac), 2, '0');
      asa_ano = EXTRACT(YEAR FROM dme_mac);
      SUSPEND;
    END
    anterior = dme_sca;
    primeiro = 0;
  END
END^

-- Position history: the first month on file and each month whose position differs from the month
-- before (compared by name, so that a transfer to another employer's position list with the same
-- position is no change). meseano is the month, for ordering.
CREATE OR ALTER PROCEDURE sp_evolucaodecargos (emp INTEGER, cod INTEGER, ftr INTEGER)
RETURNS (meseano DATE, dme_mac DATE, car_nom VARCHAR(100))
AS
DECLARE e INTEGER;
DECLARE nome VARCHAR(40);
DECLARE car INTEGER;
DECLARE anterior VARCHAR(100);
DECLARE primeiro SMALLINT = 1;
BEGIN
  FOR SELECT dmeemp, dmemac, funcao, funcar FROM sp_mesesdofuncionario (:emp, :cod, :ftr)
      INTO :e, :dme_mac, :nome, :car
  DO
  BEGIN
    car_nom = NULLIF(TRIM(nome), '');
    IF (car_nom IS NULL) THEN
      SELECT r.carnom FROM car r JOIN emp m ON m.empreg = r.empreg WHERE m.empcod = :e AND r.carcod = :car
      INTO :car_nom;
    car_nom = COALESCE(TRIM(car_nom), '');
    IF (primeiro = 1 OR UPPER(car_nom) <> UPPER(anterior)) THEN
    BEGIN
      meseano = dme_mac;
      SUSPEND;
    END
    anterior = car_nom;
    primeiro = 0;
  END
END^

-- Cost-centre history: the first month on file and each month whose cost-centre account, or
-- establishment, differs from the month before.
CREATE OR ALTER PROCEDURE sp_evolucaocentros (emp INTEGER, cod INTEGER, ftr INTEGER)
RETURNS (dme_mac DATE, fun_cta VARCHAR(30), cen_tro VARCHAR(60))
AS
DECLARE e INTEGER;
DECLARE ea INTEGER;
DECLARE anterior VARCHAR(30);
DECLARE primeiro SMALLINT = 1;
BEGIN
  FOR SELECT dmeemp, dmemac, COALESCE(TRIM(functa), ''), COALESCE(TRIM(centro), '')
      FROM sp_mesesdofuncionario (:emp, :cod, :ftr)
      INTO :e, :dme_mac, :fun_cta, :cen_tro
  DO
  BEGIN
    IF (primeiro = 1 OR fun_cta <> anterior OR e <> ea) THEN SUSPEND;
    anterior = fun_cta;
    ea = e;
    primeiro = 0;
  END
END^

-- Salaries paid in a position, month by month from :ini to :fin, from the establishment's monthly
-- snapshots. Summary (:opc 0): one row per salary with the number of workers earning it; detail
-- (:opc 1): one row per worker. :cnd 0 active (condition below 83), 1 also in dismissal (up to 83),
-- 2 all. A month nobody held the position gives one row without salary, so that the months line up;
-- a position nobody held in the whole period gives no row at all.
CREATE OR ALTER PROCEDURE sp_evolucaocargos (emp INTEGER, cod INTEGER, ini DATE, fin DATE, opc INTEGER, cnd INTEGER)
RETURNS (mes_ano DATE, dme_mac VARCHAR(7), dme_sca NUMERIC(18,4), fun_nom VARCHAR(50))
AS
DECLARE achou SMALLINT;
DECLARE qtde INTEGER;
BEGIN
  ini = ini - EXTRACT(DAY FROM ini) + 1;
  fin = fin - EXTRACT(DAY FROM fin) + 1;
  IF (ini IS NULL OR fin IS NULL OR ini > fin) THEN EXIT;
  IF (NOT EXISTS (SELECT 1 FROM dme d
                  WHERE d.dmeemp = :emp AND d.funcar = :cod AND d.dmemac BETWEEN :ini AND :fin AND d.ativo = 1
                    AND (:cnd = 2 OR (:cnd = 1 AND d.funcon <= 83) OR d.funcon < 83))) THEN EXIT;
  mes_ano = ini;
  WHILE (mes_ano <= fin) DO
  BEGIN
    dme_mac = LPAD(EXTRACT(MONTH FROM mes_ano), 2, '0') || '/' || EXTRACT(YEAR FROM mes_ano);
    achou = 0;
    IF (opc = 1) THEN
      FOR SELECT d.dmesca, COALESCE(d.funnom, f.funnom)
          FROM dme d JOIN fun f ON f.funemp = d.dmeemp AND f.funcod = d.dmecod
          WHERE d.dmeemp = :emp AND d.funcar = :cod AND d.dmemac = :mes_ano AND d.ativo = 1
            AND (:cnd = 2 OR (:cnd = 1 AND d.funcon <= 83) OR d.funcon < 83)
          ORDER BY 1, 2
          INTO :dme_sca, :fun_nom
      DO
      BEGIN
        achou = 1;
        SUSPEND;
      END
    ELSE
      FOR SELECT d.dmesca, COUNT(*)
          FROM dme d
          WHERE d.dmeemp = :emp AND d.funcar = :cod AND d.dmemac = :mes_ano AND d.ativo = 1
            AND (:cnd = 2 OR (:cnd = 1 AND d.funcon <= 83) OR d.funcon < 83)
          GROUP BY d.dmesca
          ORDER BY d.dmesca
          INTO :dme_sca, :qtde
      DO
      BEGIN
        achou = 1;
        fun_nom = IIF(qtde = 1, '1 FUNCIONÁRIO', qtde || ' FUNCIONÁRIOS');
        SUSPEND;
      END
    IF (achou = 0) THEN
    BEGIN
      dme_sca = NULL;
      fun_nom = NULL;
      SUSPEND;
    END
    mes_ano = DATEADD(1 MONTH TO mes_ano);
  END
END^

-- The workers of the establishment who took a course, one row per completion; a registration
-- transferred away is left out, since the course went with the worker to the new registration.
CREATE OR ALTER PROCEDURE sp_evolucaocursos (emp INTEGER, cod INTEGER)
RETURNS (fun_nom VARCHAR(50), fun_mat VARCHAR(10), fcu_dco DATE, fcu_cho NUMERIC(18,4))
AS
BEGIN
  FOR SELECT f.funnom, f.funmat, c.fcudco, c.fcucho
      FROM fcu c JOIN fun f ON f.funemp = c.fcuemp AND f.funcod = c.fcucod
      WHERE c.fcuemp = :emp AND c.fcucrs = :cod AND f.ativo = 1 AND f.funftr <> 1
      ORDER BY f.funnom, c.fcudco
      INTO :fun_nom, :fun_mat, :fcu_dco, :fcu_cho
  DO
    SUSPEND;
END^

SET TERM ; ^
