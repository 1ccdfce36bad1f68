-- Procedures behind the payroll sheets (basic data, item values), the overtime and absence map and the
-- terminations, turnover and absenteeism sheets of the cost centres.

SET TERM ^ ;

-- The registry's pay composition of the centre's workers on the month's payroll (:tfu 9 every kind).
-- fun_sal is the monthly salary (an hourly salary times the monthly hours), with the registered commission
-- added when :cms is 1; fun_vin the unhealthiness premium and fun_vpe the premium paid (the larger of
-- unhealthiness and danger, which do not add up); fun_van all four seniority additionals together, of which
-- fun_vbi, fun_vtr and fun_vqu are the two-, three- and five-year parts; fun_vto the total.
CREATE OR ALTER PROCEDURE sp_basico (emp INTEGER, pcc INTEGER, niv INTEGER, tfu INTEGER, mac DATE, fin DATE,
                                     smi NUMERIC(18,4), cta VARCHAR(30), cms INTEGER)
RETURNS (fun_cod INTEGER, fun_mat VARCHAR(10), fun_nom VARCHAR(50), fun_adm DATE, fun_cao VARCHAR(40),
         fun_nca VARCHAR(20), fun_sal NUMERIC(18,2), fun_vpe NUMERIC(18,2), fun_vin NUMERIC(18,2),
         fun_van NUMERIC(18,2), fun_vbi NUMERIC(18,2), fun_vtr NUMERIC(18,2), fun_vqu NUMERIC(18,2),
         fun_vto NUMERIC(18,2))
AS
DECLARE comissao NUMERIC(18,2);
DECLARE periculosidade NUMERIC(18,2);
DECLARE anuenio NUMERIC(18,2);
DECLARE ini DATE;
DECLARE minimo NUMERIC(18,4);
BEGIN
  ini = fn_primeirodiadomes(mac);
  minimo = COALESCE(smi, 0);
  FOR SELECT f.funcod, f.funmat, f.funnom, f.funadm, f.funcao, IIF(f.funpag = 1, 'HORISTA', 'MENSALISTA')
      FROM fun f
      WHERE f.funemp = :emp AND f.ativo = 1 AND f.functa STARTING WITH :cta AND (:tfu = 9 OR f.funtfu = :tfu)
        AND fn_empregadonomes(f.funcon, f.funadm, f.resafa, f.resmrc, f.fundtr, f.fundte, :ini, :fin) = 1
      ORDER BY f.funnom, f.funcod
      INTO :fun_cod, :fun_mat, :fun_nom, :fun_adm, :fun_cao, :fun_nca
  DO
  BEGIN
    SELECT salario, comissao, insalubridade, periculosidade, adicional, anuenio, bienio, trienio, quinquenio
    FROM sp_composicaocadastro (:emp, :fun_cod, :mac, :minimo)
    INTO :fun_sal, :comissao, :fun_vin, :periculosidade, :fun_vpe, :anuenio, :fun_vbi, :fun_vtr, :fun_vqu;
    IF (cms = 1) THEN fun_sal = fun_sal + comissao;
    fun_van = anuenio + fun_vbi + fun_vtr + fun_vqu;
    fun_vto = fun_sal + fun_vpe + fun_van;
    SUSPEND;
  END
END^

-- Value of one pay item of a worker in a month's payroll (kind 1). With the registry options set (1) the
-- salary (item 1 of a monthly, 2 of an hourly worker), the premiums (7 unhealthiness, 8 danger), the
-- commission (18) and the seniority additionals (14 to 17) come from the registry for a month in which
-- the worker was on the payroll, instead of the calculation.
CREATE OR ALTER PROCEDURE sp_valorverbafolha (emp INTEGER, cod INTEGER, mes DATE, pro INTEGER, sme INTEGER,
                                              ins INTEGER, com INTEGER, anu INTEGER, smi NUMERIC(18,4))
RETURNS (valor NUMERIC(18,2))
AS
DECLARE funpag INTEGER;
DECLARE empregado SMALLINT;
DECLARE salario NUMERIC(18,2);
DECLARE comissao NUMERIC(18,2);
DECLARE insalubridade NUMERIC(18,2);
DECLARE periculosidade NUMERIC(18,2);
DECLARE adicional NUMERIC(18,2);
DECLARE anuenio NUMERIC(18,2);
DECLARE bienio NUMERIC(18,2);
DECLARE trienio NUMERIC(18,2);
DECLARE quinquenio NUMERIC(18,2);
BEGIN
  valor = 0;
  IF (pro IS NULL) THEN
  BEGIN
    SUSPEND;
    EXIT;
  END
  IF ((sme = 1 AND pro IN (1, 2)) OR (ins = 1 AND pro IN (7, 8)) OR (com = 1 AND pro = 18) OR
      (anu = 1 AND pro BETWEEN 14 AND 17)) THEN
  BEGIN
    SELECT f.funpag, fn_empregadonomes(f.funcon, f.funadm, f.resafa, f.resmrc, f.fundtr, f.fundte, :mes,
                                       fn_ultimodiadomes(:mes))
    FROM fun f WHERE f.funemp = :emp AND f.funcod = :cod AND f.ativo = 1
    INTO :funpag, :empregado;
    IF (empregado = 1) THEN
    BEGIN
      SELECT salario, comissao, insalubridade, periculosidade, adicional, anuenio, bienio, trienio, quinquenio
      FROM sp_composicaocadastro (:emp, :cod, :mes, :smi)
      INTO :salario, :comissao, :insalubridade, :periculosidade, :adicional, :anuenio, :bienio, :trienio,
           :quinquenio;
      valor = CASE pro
                WHEN 1 THEN IIF(funpag = 1, 0, salario)
                WHEN 2 THEN IIF(funpag = 1, salario, 0)
                WHEN 7 THEN insalubridade
                WHEN 8 THEN periculosidade
                WHEN 18 THEN comissao
                WHEN 14 THEN anuenio
                WHEN 15 THEN bienio
                WHEN 16 THEN trienio
                ELSE quinquenio END;
    END
  END
  ELSE
    SELECT COALESCE(SUM(calval), 0) FROM cal
    WHERE calemp = :emp AND calcod = :cod AND calmac = :mes AND calesp = 1 AND calpro = :pro
    INTO :valor;
  SUSPEND;
END^

-- The calculated pay composition of the centre's workers over a period of months, in the establishment's
-- chosen items (rba, ascending code, at most nine): cal_001 ... cal_009, cal_010 always 0, cal_011 the
-- total, in which deductions (codes 5000 to 8999 and the total of deductions 9004) subtract.
-- :cnd 1 (synthetic) gives one line per worker with the period's sums (impressao 1); :cnd 0 (analytic) one
-- line per month with values (mes), the worker's first with impressao 1 and the others 2. A worker with no
-- value in the period has one line with impressao 0 (1 when the establishment chose no item). :est 0 to 27 picks the state of the worker's address,
-- 28 every state; :tfu 9 every kind.
CREATE OR ALTER PROCEDURE sp_basicofolha (emp INTEGER, pcc INTEGER, niv INTEGER, tfu INTEGER, mac DATE, fin DATE,
                                          cta VARCHAR(30), sme INTEGER, ins INTEGER, com INTEGER, anu INTEGER,
                                          smi NUMERIC(18,4), cnd INTEGER, maf DATE, est INTEGER)
RETURNS (fun_cod INTEGER, fun_mat VARCHAR(10), fun_nom VARCHAR(50), fun_nca VARCHAR(20), fun_cao VARCHAR(40),
         fun_adm DATE, mes DATE, cal_001 NUMERIC(18,2), cal_002 NUMERIC(18,2), cal_003 NUMERIC(18,2),
         cal_004 NUMERIC(18,2), cal_005 NUMERIC(18,2), cal_006 NUMERIC(18,2), cal_007 NUMERIC(18,2),
         cal_008 NUMERIC(18,2), cal_009 NUMERIC(18,2), cal_010 NUMERIC(18,2), cal_011 NUMERIC(18,2),
         impressao SMALLINT)
AS
DECLARE p1 INTEGER; DECLARE p2 INTEGER; DECLARE p3 INTEGER; DECLARE p4 INTEGER; DECLARE p5 INTEGER;
DECLARE p6 INTEGER; DECLARE p7 INTEGER; DECLARE p8 INTEGER; DECLARE p9 INTEGER;
DECLARE v1 NUMERIC(18,2); DECLARE v2 NUMERIC(18,2); DECLARE v3 NUMERIC(18,2); DECLARE v4 NUMERIC(18,2);
DECLARE v5 NUMERIC(18,2); DECLARE v6 NUMERIC(18,2); DECLARE v7 NUMERIC(18,2); DECLARE v8 NUMERIC(18,2);
DECLARE v9 NUMERIC(18,2);
DECLARE n INTEGER;
DECLARE pro INTEGER;
DECLARE ini DATE;
DECLARE ultimo DATE;
DECLARE m DATE;
DECLARE linhas INTEGER;
DECLARE minimo NUMERIC(18,4);
BEGIN
  ini = fn_primeirodiadomes(mac);
  ultimo = fn_primeirodiadomes(COALESCE(maf, fin));
  minimo = COALESCE(smi, 0);
  n = 0;
  FOR SELECT FIRST 9 rbapro FROM rba WHERE rbaemp = :emp ORDER BY rbapro INTO :pro DO
  BEGIN
    n = n + 1;
    IF (n = 1) THEN p1 = pro; ELSE IF (n = 2) THEN p2 = pro; ELSE IF (n = 3) THEN p3 = pro;
    ELSE IF (n = 4) THEN p4 = pro; ELSE IF (n = 5) THEN p5 = pro; ELSE IF (n = 6) THEN p6 = pro;
    ELSE IF (n = 7) THEN p7 = pro; ELSE IF (n = 8) THEN p8 = pro; ELSE p9 = pro;
  END
  FOR SELECT f.funcod, f.funmat, f.funnom, IIF(f.funpag = 1, 'HORISTA', 'MENSALISTA'), f.funcao, f.funadm
      FROM fun f
      WHERE f.funemp = :emp AND f.ativo = 1 AND f.functa STARTING WITH :cta AND (:tfu = 9 OR f.funtfu = :tfu)
        AND (:est = 28 OR f.funest = :est)
        AND fn_empregadonomes(f.funcon, f.funadm, f.resafa, f.resmrc, f.fundtr, f.fundte, :ini, :fin) = 1
      ORDER BY f.funnom, f.funcod
      INTO :fun_cod, :fun_mat, :fun_nom, :fun_nca, :fun_cao, :fun_adm
  DO
  BEGIN
    linhas = 0;
    cal_001 = 0; cal_002 = 0; cal_003 = 0; cal_004 = 0; cal_005 = 0; cal_006 = 0; cal_007 = 0; cal_008 = 0;
    cal_009 = 0; cal_010 = 0; cal_011 = 0;
    m = ini;
    WHILE (m <= ultimo) DO
    BEGIN
      SELECT valor FROM sp_valorverbafolha (:emp, :fun_cod, :m, :p1, :sme, :ins, :com, :anu, :minimo) INTO :v1;
      SELECT valor FROM sp_valorverbafolha (:emp, :fun_cod, :m, :p2, :sme, :ins, :com, :anu, :minimo) INTO :v2;
      SELECT valor FROM sp_valorverbafolha (:emp, :fun_cod, :m, :p3, :sme, :ins, :com, :anu, :minimo) INTO :v3;
      SELECT valor FROM sp_valorverbafolha (:emp, :fun_cod, :m, :p4, :sme, :ins, :com, :anu, :minimo) INTO :v4;
      SELECT valor FROM sp_valorverbafolha (:emp, :fun_cod, :m, :p5, :sme, :ins, :com, :anu, :minimo) INTO :v5;
      SELECT valor FROM sp_valorverbafolha (:emp, :fun_cod, :m, :p6, :sme, :ins, :com, :anu, :minimo) INTO :v6;
      SELECT valor FROM sp_valorverbafolha (:emp, :fun_cod, :m, :p7, :sme, :ins, :com, :anu, :minimo) INTO :v7;
      SELECT valor FROM sp_valorverbafolha (:emp, :fun_cod, :m, :p8, :sme, :ins, :com, :anu, :minimo) INTO :v8;
      SELECT valor FROM sp_valorverbafolha (:emp, :fun_cod, :m, :p9, :sme, :ins, :com, :anu, :minimo) INTO :v9;
      IF (v1 <> 0 OR v2 <> 0 OR v3 <> 0 OR v4 <> 0 OR v5 <> 0 OR v6 <> 0 OR v7 <> 0 OR v8 <> 0 OR v9 <> 0) THEN
      BEGIN
        IF (cnd = 1) THEN
        BEGIN
          cal_001 = cal_001 + v1; cal_002 = cal_002 + v2; cal_003 = cal_003 + v3; cal_004 = cal_004 + v4;
          cal_005 = cal_005 + v5; cal_006 = cal_006 + v6; cal_007 = cal_007 + v7; cal_008 = cal_008 + v8;
          cal_009 = cal_009 + v9;
          linhas = 1;
        END
        ELSE
        BEGIN
          cal_001 = v1; cal_002 = v2; cal_003 = v3; cal_004 = v4; cal_005 = v5; cal_006 = v6; cal_007 = v7;
          cal_008 = v8; cal_009 = v9;
          cal_011 = 0;
          cal_011 = cal_011 + IIF(p1 BETWEEN 5000 AND 8999 OR p1 = 9004, -v1, v1);
          cal_011 = cal_011 + IIF(p2 BETWEEN 5000 AND 8999 OR p2 = 9004, -v2, v2);
          cal_011 = cal_011 + IIF(p3 BETWEEN 5000 AND 8999 OR p3 = 9004, -v3, v3);
          cal_011 = cal_011 + IIF(p4 BETWEEN 5000 AND 8999 OR p4 = 9004, -v4, v4);
          cal_011 = cal_011 + IIF(p5 BETWEEN 5000 AND 8999 OR p5 = 9004, -v5, v5);
          cal_011 = cal_011 + IIF(p6 BETWEEN 5000 AND 8999 OR p6 = 9004, -v6, v6);
          cal_011 = cal_011 + IIF(p7 BETWEEN 5000 AND 8999 OR p7 = 9004, -v7, v7);
          cal_011 = cal_011 + IIF(p8 BETWEEN 5000 AND 8999 OR p8 = 9004, -v8, v8);
          cal_011 = cal_011 + IIF(p9 BETWEEN 5000 AND 8999 OR p9 = 9004, -v9, v9);
          mes = m;
          impressao = IIF(linhas = 0, 1, 2);
          linhas = linhas + 1;
          SUSPEND;
        END
      END
      m = DATEADD(1 MONTH TO m);
    END
    IF (cnd = 1 OR linhas = 0) THEN
    BEGIN
      mes = NULL;
      IF (linhas = 0) THEN
      BEGIN
        -- With no item chosen there is no value to miss: the line shows its total (kind 1).
        impressao = IIF(n = 0, 1, 0);
        cal_001 = 0; cal_002 = 0; cal_003 = 0; cal_004 = 0; cal_005 = 0; cal_006 = 0; cal_007 = 0; cal_008 = 0;
        cal_009 = 0;
      END
      ELSE impressao = 1;
      cal_011 = IIF(p1 BETWEEN 5000 AND 8999 OR p1 = 9004, -cal_001, cal_001) +
                IIF(p2 BETWEEN 5000 AND 8999 OR p2 = 9004, -cal_002, cal_002) +
                IIF(p3 BETWEEN 5000 AND 8999 OR p3 = 9004, -cal_003, cal_003) +
                IIF(p4 BETWEEN 5000 AND 8999 OR p4 = 9004, -cal_004, cal_004) +
                IIF(p5 BETWEEN 5000 AND 8999 OR p5 = 9004, -cal_005, cal_005) +
                IIF(p6 BETWEEN 5000 AND 8999 OR p6 = 9004, -cal_006, cal_006) +
                IIF(p7 BETWEEN 5000 AND 8999 OR p7 = 9004, -cal_007, cal_007) +
                IIF(p8 BETWEEN 5000 AND 8999 OR p8 = 9004, -cal_008, cal_008) +
                IIF(p9 BETWEEN 5000 AND 8999 OR p9 = 9004, -cal_009, cal_009);
      SUSPEND;
    END
  END
END^

-- Hours of absence of a worker in a month's payroll: items 5012 and 5051 in hours, or their days at the
-- worker's daily hours (monthly hours / 30) when only days were given.
CREATE OR ALTER FUNCTION fn_horasdefalta (emp INTEGER, cod INTEGER, mes DATE, horasmes NUMERIC(18,4))
RETURNS NUMERIC(18,4)
AS
DECLARE horas NUMERIC(18,4);
BEGIN
  SELECT COALESCE(SUM(IIF(calhrs <> 0, calhrs, calqtd * :horasmes / 30)), 0) FROM cal
  WHERE calemp = :emp AND calcod = :cod AND calmac = :mes AND calesp = 1 AND calpro IN (5012, 5051)
  INTO :horas;
  RETURN horas;
END^

-- Overtime and absence map of the month's payroll, per worker: hours of overtime (items 500 to 599; none
-- when below the typed minimum), hours of absence, the hours (or, lacking hours, the quantity) of the chosen
-- item of the month and of the chosen item of the previous month (code 0 for none), and their total; each
-- percentage relative to the worker's monthly hours.
CREATE OR ALTER PROCEDURE sp_mapahefaltas (emp INTEGER, mac DATE, adm DATE, pro INTEGER, ant INTEGER,
                                           mhe NUMERIC(18,4))
RETURNS (fun_cod INTEGER, fun_mat VARCHAR(10), fun_nom VARCHAR(50), qtd_hex NUMERIC(18,2), pct_hex NUMERIC(18,4),
         qtd_fta NUMERIC(18,2), pct_fta NUMERIC(18,4), qtd_eve NUMERIC(18,2), pct_eve NUMERIC(18,4),
         qtd_ant NUMERIC(18,2), pct_ant NUMERIC(18,4), qtd_tot NUMERIC(18,2), pct_tot NUMERIC(18,4))
AS
DECLARE ini DATE;
DECLARE anterior DATE;
DECLARE horasmes NUMERIC(18,4);
DECLARE minimo NUMERIC(18,4);
BEGIN
  ini = fn_primeirodiadomes(mac);
  anterior = DATEADD(-1 MONTH TO ini);
  minimo = COALESCE(mhe, 0);
  FOR SELECT f.funcod, f.funmat, f.funnom, fn_horasdomes(f.funsem)
      FROM fun f
      WHERE f.funemp = :emp AND f.ativo = 1
        AND fn_empregadonomes(f.funcon, f.funadm, f.resafa, f.resmrc, f.fundtr, f.fundte, :ini, :adm) = 1
      ORDER BY f.funnom, f.funcod
      INTO :fun_cod, :fun_mat, :fun_nom, :horasmes
  DO
  BEGIN
    SELECT COALESCE(SUM(calhrs), 0) FROM cal
    WHERE calemp = :emp AND calcod = :fun_cod AND calmac = :ini AND calesp = 1 AND calpro BETWEEN 500 AND 599
    INTO :qtd_hex;
    IF (qtd_hex < minimo) THEN qtd_hex = 0;
    qtd_fta = ROUND(fn_horasdefalta(:emp, :fun_cod, :ini, :horasmes), 2);
    qtd_eve = 0;
    qtd_ant = 0;
    IF (pro > 0) THEN
      SELECT COALESCE(SUM(IIF(calhrs <> 0, calhrs, calqtd)), 0) FROM cal
      WHERE calemp = :emp AND calcod = :fun_cod AND calmac = :ini AND calesp = 1 AND calpro = :pro
      INTO :qtd_eve;
    IF (ant > 0) THEN
      SELECT COALESCE(SUM(IIF(calhrs <> 0, calhrs, calqtd)), 0) FROM cal
      WHERE calemp = :emp AND calcod = :fun_cod AND calmac = :anterior AND calesp = 1 AND calpro = :ant
      INTO :qtd_ant;
    qtd_tot = qtd_hex + qtd_fta + qtd_eve + qtd_ant;
    pct_hex = ROUND(qtd_hex * 100 / horasmes, 4);
    pct_fta = ROUND(qtd_fta * 100 / horasmes, 4);
    pct_eve = ROUND(qtd_eve * 100 / horasmes, 4);
    pct_ant = ROUND(qtd_ant * 100 / horasmes, 4);
    pct_tot = ROUND(qtd_tot * 100 / horasmes, 4);
    SUSPEND;
  END
END^

-- Terminations of a month (last day worked within it; transfers are not terminations), of one
-- establishment or, with :emp 0, of every establishment of the session's employer (as the other
-- statistics sheets take them, so that one employer's sheet never lists another's workers): the termination's gross (9003) and net (9005) amounts and its
-- FGTS deposits and fines (4031 to 4038, 4041 to 4045) from the termination calculation of its month; the
-- cost is gross plus FGTS. Columns in the order of the statistics sheet.
CREATE OR ALTER PROCEDURE sp_planilhadesligamentos (emp INTEGER, mac DATE)
RETURNS (matricula VARCHAR(10), ramal VARCHAR(10), nome VARCHAR(50), filial VARCHAR(60), setor VARCHAR(50),
         ccustos VARCHAR(60), regiao VARCHAR(50), supervisor VARCHAR(50), gerente VARCHAR(50),
         analista VARCHAR(50), admissao DATE, demissao DATE, mesdemissao VARCHAR(7), iniciativa VARCHAR(20),
         brutorescisao NUMERIC(18,2), fgtsarecolher NUMERIC(18,2), custototal NUMERIC(18,2),
         liquidorescisao NUMERIC(18,2), pagamentorescisao DATE, tiporescisao VARCHAR(40), observacao VARCHAR(30))
AS
DECLARE ini DATE;
DECLARE fin DATE;
DECLARE funemp INTEGER;
DECLARE funcod INTEGER;
DECLARE plano INTEGER;
DECLARE functa VARCHAR(30);
DECLARE nivel INTEGER;
DECLARE rescau INTEGER;
DECLARE mescalculo DATE;
DECLARE grupo INTEGER;
BEGIN
  ini = fn_primeirodiadomes(mac);
  fin = fn_ultimodiadomes(mac);
  SELECT empreg FROM sp_empregadordasessao INTO :grupo;
  FOR SELECT f.funemp, f.funcod, f.funmat, COALESCE(f.funram, ''), f.funnom, e.empnom, e.emppcc, f.functa,
             f.centro, f.funadm, f.resafa, f.rescau, fn_datainformada(f.respag),
             fn_tipoaviso(f.resapt, f.resapi), fn_primeirodiadomes(COALESCE(fn_datainformada(f.resmcr), f.resafa))
      FROM fun f JOIN emp e ON e.empcod = f.funemp
      WHERE (f.funemp = :emp OR (:emp = 0 AND (:grupo IS NULL OR e.empreg = :grupo))) AND f.ativo = 1
        AND f.funftr <> 1 AND f.resafa >= :ini AND f.resafa <= :fin
      ORDER BY e.empnom, f.funnom, f.funcod
      INTO :funemp, :funcod, :matricula, :ramal, :nome, :filial, :plano, :functa, :ccustos, :admissao, :demissao,
           :rescau, :pagamentorescisao, :observacao, :mescalculo
  DO
  BEGIN
    nivel = NULL;
    SELECT FIRST 1 pccniv FROM pcc WHERE pccemp = :plano AND pcccta = :functa INTO :nivel;
    IF (ccustos IS NULL OR ccustos = '') THEN ccustos = fn_nomedocentro(plano, functa, nivel);
    setor = fn_nomedocentro(plano, functa, nivel - 1);
    regiao = fn_nomedocentro(plano, functa, 1);
    supervisor = ''; gerente = ''; analista = '';
    mesdemissao = LPAD(EXTRACT(MONTH FROM demissao), 2, '0') || '/' || EXTRACT(YEAR FROM demissao);
    iniciativa = CASE WHEN rescau IN (0, 1, 6, 8, 11) THEN 'EMPREGADOR'
                      WHEN rescau IN (2, 3, 7, 9) THEN 'EMPREGADO'
                      WHEN rescau = 4 THEN 'APOSENTADORIA'
                      WHEN rescau = 5 THEN 'FALECIMENTO'
                      WHEN rescau = 10 THEN 'AMBAS AS PARTES'
                      ELSE '' END;
    tiporescisao = fn_causarescisao(rescau);
    SELECT COALESCE(SUM(IIF(calpro = 9003, calval, 0)), 0), COALESCE(SUM(IIF(calpro = 9005, calval, 0)), 0),
           COALESCE(SUM(IIF(calpro BETWEEN 4031 AND 4038 OR calpro BETWEEN 4041 AND 4045, calval, 0)), 0)
    FROM cal WHERE calemp = :funemp AND calcod = :funcod AND calmac = :mescalculo AND calesp = 4
    INTO :brutorescisao, :liquidorescisao, :fgtsarecolher;
    custototal = brutorescisao + fgtsarecolher;
    SUSPEND;
  END
END^

-- Movement of a month per cost centre of a plan level (:emp 0 every establishment of the plan). A worker is
-- counted in the centre of his account at the month's end (the month's snapshot, else the registry) and at
-- the previous month's end; a transfer between establishments starts or ends employment there like a
-- hire or a termination but counts as received or transferred, as does a change of centre. Each centre
-- balances: current = previous + admitted + received - dismissed - transferred. Turnover (mean of admitted
-- and dismissed), internal movement (mean of received and transferred) and the dismissal rate are
-- percentages of the previous balance, empty (null) when it is 0.
CREATE OR ALTER PROCEDURE sp_movimentocentros (emp INTEGER, mac DATE, pcc INTEGER, niv INTEGER)
RETURNS (pcc_nom VARCHAR(50), pcc_cta VARCHAR(30), saldoanterior INTEGER, admitidos INTEGER, demitidos INTEGER,
         recebidos INTEGER, transferidos INTEGER, saldoatual INTEGER, empregados INTEGER,
         horasprevistas NUMERIC(18,4), horasfalta NUMERIC(18,4))
AS
DECLARE ini DATE;
DECLARE fin DATE;
DECLARE anterior DATE;
BEGIN
  ini = fn_primeirodiadomes(mac);
  fin = fn_ultimodiadomes(mac);
  anterior = DATEADD(-1 MONTH TO ini);
  FOR SELECT pccnom, pcccta FROM pcc
      WHERE pccemp = :pcc AND pccniv = :niv AND ativo = 1 AND pcccta IS NOT NULL
      ORDER BY pccnom, pcccta
      INTO :pcc_nom, :pcc_cta
  DO
  BEGIN
    SELECT COALESCE(SUM(IIF(w.noinicio = 1 AND w.containi STARTING WITH :pcc_cta, 1, 0)), 0),
           COALESCE(SUM(IIF(w.entrada = 1 AND w.transfentrada = 0 AND w.contafim STARTING WITH :pcc_cta, 1, 0)), 0),
           COALESCE(SUM(IIF(w.saiu = 1 AND w.transfsaida = 0 AND w.contasaida STARTING WITH :pcc_cta, 1, 0)), 0),
           COALESCE(SUM(IIF((w.entrada = 1 AND w.transfentrada = 1 AND w.contafim STARTING WITH :pcc_cta) OR
                            (w.noinicio = 1 AND w.nofim = 1 AND NOT w.containi STARTING WITH :pcc_cta AND
                             w.contafim STARTING WITH :pcc_cta), 1, 0)), 0),
           COALESCE(SUM(IIF((w.saiu = 1 AND w.transfsaida = 1 AND w.contasaida STARTING WITH :pcc_cta) OR
                            (w.noinicio = 1 AND w.nofim = 1 AND w.containi STARTING WITH :pcc_cta AND
                             NOT w.contafim STARTING WITH :pcc_cta), 1, 0)), 0),
           COALESCE(SUM(IIF(w.nofim = 1 AND w.contafim STARTING WITH :pcc_cta, 1, 0)), 0),
           COALESCE(SUM(IIF(w.nafolha = 1 AND w.contafim STARTING WITH :pcc_cta, 1, 0)), 0),
           COALESCE(SUM(IIF(w.nafolha = 1 AND w.contafim STARTING WITH :pcc_cta, w.horasmes, 0)), 0),
           COALESCE(SUM(IIF(w.nafolha = 1 AND w.contafim STARTING WITH :pcc_cta,
                            fn_horasdefalta(w.funemp, w.funcod, :ini, w.horasmes), 0)), 0)
    FROM (SELECT v.*,
                 IIF(v.inicio < :ini AND (v.saida IS NULL OR v.saida >= :ini), 1, 0) AS noinicio,
                 IIF(v.inicio <= :fin AND (v.saida IS NULL OR v.saida > :fin), 1, 0) AS nofim,
                 IIF(v.inicio >= :ini AND v.inicio <= :fin, 1, 0) AS entrada,
                 IIF(v.saida >= :ini AND v.saida <= :fin, 1, 0) AS saiu,
                 IIF(v.inicio < :ini AND (v.saida IS NULL OR v.saida >= :ini), v.containi, v.contafim) AS contasaida
          FROM (SELECT u.funemp, u.funcod, u.inicio, u.saida, u.transfentrada, u.transfsaida, u.horasmes,
                       u.nafolha, u.contafim,
                       COALESCE((SELECT d.functa FROM dme d WHERE d.dmeemp = u.funemp AND d.dmecod = u.funcod
                                   AND d.dmemac = :anterior), u.contafim) AS containi
                FROM (SELECT f.funemp, f.funcod,
                             IIF(f.funftr = 2 AND fn_datainformada(f.fundte) IS NOT NULL, f.fundte, f.funadm) AS inicio,
                             IIF(f.funftr = 1, fn_datainformada(f.fundtr), fn_datainformada(f.resafa)) AS saida,
                             IIF(f.funftr = 2 AND fn_datainformada(f.fundte) IS NOT NULL, 1, 0) AS transfentrada,
                             IIF(f.funftr = 1, 1, 0) AS transfsaida,
                             fn_horasdomes(f.funsem) AS horasmes,
                             fn_empregadonomes(f.funcon, f.funadm, f.resafa, f.resmrc, f.fundtr, f.fundte, :ini,
                                               :fin) AS nafolha,
                             COALESCE((SELECT d.functa FROM dme d WHERE d.dmeemp = f.funemp AND d.dmecod = f.funcod
                                         AND d.dmemac = :ini), f.functa) AS contafim
                      FROM fun f
                      WHERE f.ativo = 1 AND f.funadm IS NOT NULL
                        AND (f.funemp = :emp OR (:emp = 0 AND f.funemp IN (SELECT e.empcod FROM emp e
                                                                            WHERE e.emppcc = :pcc)))) u) v) w
    INTO :saldoanterior, :admitidos, :demitidos, :recebidos, :transferidos, :saldoatual, :empregados,
         :horasprevistas, :horasfalta;
    SUSPEND;
  END
END^

-- Turnover sheet: columns in the order of the statistics sheet; only centres with someone in them or
-- moving through them in the month.
CREATE OR ALTER PROCEDURE sp_planilhaturnover (emp INTEGER, mac DATE, pcc INTEGER, niv INTEGER)
RETURNS (pcc_nom VARCHAR(50), saldoanterior INTEGER, admitidos INTEGER, demitidos INTEGER,
         turnover NUMERIC(18,2), recebidos INTEGER, transferidos INTEGER, movinterna NUMERIC(18,2),
         taxadeslig NUMERIC(18,2), saldoatual INTEGER)
AS
BEGIN
  FOR SELECT pcc_nom, saldoanterior, admitidos, demitidos, recebidos, transferidos, saldoatual
      FROM sp_movimentocentros (:emp, :mac, :pcc, :niv)
      WHERE saldoanterior + admitidos + demitidos + recebidos + transferidos + saldoatual > 0
      INTO :pcc_nom, :saldoanterior, :admitidos, :demitidos, :recebidos, :transferidos, :saldoatual
  DO
  BEGIN
    turnover = NULL;
    movinterna = NULL;
    taxadeslig = NULL;
    IF (saldoanterior > 0) THEN
    BEGIN
      turnover = ROUND((admitidos + demitidos) * 100.0000 / 2 / saldoanterior, 2);
      movinterna = ROUND((recebidos + transferidos) * 100.0000 / 2 / saldoanterior, 2);
      taxadeslig = ROUND(demitidos * 100.0000 / saldoanterior, 2);
    END
    SUSPEND;
  END
END^

-- Absenteeism sheet per cost centre: the month's closing balance of workers, the hours of absence of the
-- centre's workers on the month's payroll as whole hours and minutes, and those hours as a percentage of
-- their monthly hours (empty when there are none).
CREATE OR ALTER PROCEDURE sp_planilhaabsenteismo (emp INTEGER, mac DATE, pcc INTEGER, niv INTEGER)
RETURNS (pcc_nom VARCHAR(50), saldoatual INTEGER, horas INTEGER, minutos INTEGER, absenteismo NUMERIC(18,2))
AS
DECLARE empregados INTEGER;
DECLARE previstas NUMERIC(18,4);
DECLARE faltas NUMERIC(18,4);
DECLARE totalminutos INTEGER;
BEGIN
  FOR SELECT pcc_nom, saldoatual, empregados, horasprevistas, horasfalta
      FROM sp_movimentocentros (:emp, :mac, :pcc, :niv)
      WHERE saldoatual > 0 OR empregados > 0
      INTO :pcc_nom, :saldoatual, :empregados, :previstas, :faltas
  DO
  BEGIN
    totalminutos = ROUND(faltas * 60, 0);
    horas = totalminutos / 60;
    minutos = MOD(totalminutos, 60);
    absenteismo = IIF(previstas > 0, ROUND(faltas * 100 / previstas, 2), NULL);
    SUSPEND;
  END
END^

SET TERM ; ^
