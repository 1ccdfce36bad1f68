-- Procedures behind the worker reports: condition, stability, time in company, selected fields and pay
-- composition, with the small functions the worker reports share.

SET TERM ^ ;

-- A date column holds 30/12/1899 where the registry saved an empty date: that is no date.
CREATE OR ALTER FUNCTION fn_datainformada (d DATE) RETURNS DATE
AS
BEGIN
  IF (d IS NULL OR d <= DATE '1900-01-01') THEN RETURN NULL;
  RETURN d;
END^

CREATE OR ALTER FUNCTION fn_primeirodiadomes (d DATE) RETURNS DATE
AS
BEGIN
  RETURN DATEADD(1 - EXTRACT(DAY FROM d) DAY TO d);
END^

CREATE OR ALTER FUNCTION fn_ultimodiadomes (d DATE) RETURNS DATE
AS
BEGIN
  RETURN DATEADD(-1 DAY TO DATEADD(1 MONTH TO DATEADD(1 - EXTRACT(DAY FROM d) DAY TO d)));
END^

-- Monthly hours of a worker: weekly hours times five, 220 when the registry left them at 0 (44 a week).
CREATE OR ALTER FUNCTION fn_horasdomes (semanais NUMERIC(18,4)) RETURNS NUMERIC(18,4)
AS
BEGIN
  IF (semanais IS NULL OR semanais <= 0) THEN RETURN 220;
  RETURN semanais * 5;
END^

-- Two-letter code of a state index of the registry (0 AC ... 27 TO).
CREATE OR ALTER FUNCTION fn_siglauf (indice INTEGER) RETURNS VARCHAR(2)
AS
BEGIN
  IF (indice IS NULL OR indice < 0 OR indice > 27) THEN RETURN '';
  RETURN SUBSTRING('ACALAMAPBACEDFESFNGOMAMGMSMTPAPBPEPIPRRJRNRORRRSSCSESPTO' FROM indice * 2 + 1 FOR 2);
END^

-- 1 when the worker belongs to the month's payroll, the rule of the payroll sheets: admitted by the month's
-- end and active (condition up to 83), transferred out after the month, transferred in by its end, or
-- terminated, complemented or transferred during or after it.
CREATE OR ALTER FUNCTION fn_empregadonomes (funcon INTEGER, funadm DATE, resafa DATE, resmrc DATE, fundtr DATE,
                                            fundte DATE, ini DATE, fin DATE) RETURNS SMALLINT
AS
BEGIN
  IF (funadm IS NULL OR funadm > fin) THEN RETURN 0;
  IF (funcon = 8) THEN RETURN IIF(fundtr IS NULL OR fundtr > fin, 1, 0);
  IF (funcon = 9) THEN RETURN IIF(fundte IS NULL OR fundte <= fin, 1, 0);
  IF (funcon <= 83) THEN RETURN 1;
  IF (funcon = 90) THEN RETURN IIF(fundtr >= ini, 1, 0);
  IF (funcon = 95) THEN RETURN IIF(resmrc >= ini OR resafa >= ini, 1, 0);
  IF (funcon = 99) THEN RETURN IIF(resafa >= ini OR fundtr >= ini, 1, 0);
  RETURN 0;
END^

-- Texts of the termination cause and of a leave's kind, as the condition reports print them.
CREATE OR ALTER FUNCTION fn_causarescisao (causa INTEGER) RETURNS VARCHAR(40)
AS
BEGIN
  RETURN CASE causa
           WHEN 0 THEN 'DISPENSADO (POR JUSTA CAUSA)'
           WHEN 1 THEN 'DISPENSADO (SEM JUSTA CAUSA)'
           WHEN 2 THEN 'PEDIDO DEMISSAO (POR JUSTA CAUSA)'
           WHEN 3 THEN 'PEDIDO DEMISSAO (SEM JUSTA CAUSA)'
           WHEN 4 THEN 'APOSENTADORIA'
           WHEN 5 THEN 'FALECIMENTO'
           WHEN 6 THEN 'VENCIMENTO DE CONTRATO (DISPENSA)'
           WHEN 7 THEN 'VENCIMENTO DE CONTRATO (PEDIDO)'
           WHEN 8 THEN 'EXTINCAO ANTECIPADA (DISPENSA)'
           WHEN 9 THEN 'EXTINCAO ANTECIPADA (PEDIDO)'
           WHEN 10 THEN 'CULPA RECIPROCA OU FORCA MAIOR'
           WHEN 11 THEN 'SUSPENSAO TRAB. AVULSO MAIS DE 90 DIAS'
           ELSE '' END;
END^

CREATE OR ALTER FUNCTION fn_motivoafastamento (causa INTEGER) RETURNS VARCHAR(40)
AS
BEGIN
  RETURN CASE causa
           WHEN 1 THEN 'AFASTAMENTO COM DIREITOS INTEGRAIS'
           WHEN 2 THEN 'ACIDENTE DE TRABALHO'
           WHEN 3 THEN 'PRESTAÇÃO DE SERVIÇO MILITAR'
           WHEN 4 THEN 'AUXILIO MATERNIDADE'
           WHEN 5 THEN 'AUXILIO DOENÇA'
           WHEN 6 THEN 'AFASTAMENTO SEM DIREITOS'
           ELSE '' END;
END^

CREATE OR ALTER FUNCTION fn_tipoaviso (trabalhado INTEGER, indenizado INTEGER) RETURNS VARCHAR(30)
AS
BEGIN
  IF (trabalhado > 0 AND COALESCE(indenizado, 0) = 0) THEN RETURN 'AVISO PREVIO TRABALHADO';
  IF (COALESCE(trabalhado, 0) = 0 AND indenizado > 0) THEN RETURN 'AVISO PREVIO INDENIZADO';
  RETURN '';
END^

-- Name of the centre of a given level above (or at) an account of a cost-centre plan.
CREATE OR ALTER FUNCTION fn_nomedocentro (plano INTEGER, conta VARCHAR(30), nivel INTEGER) RETURNS VARCHAR(50)
AS
DECLARE nome VARCHAR(50);
BEGIN
  IF (conta IS NULL OR nivel IS NULL OR nivel < 1) THEN RETURN '';
  SELECT FIRST 1 pccnom FROM pcc
  WHERE pccemp = :plano AND pccniv = :nivel AND :conta STARTING WITH pcccta
  ORDER BY CHAR_LENGTH(pcccta) DESC
  INTO :nome;
  RETURN COALESCE(nome, '');
END^

-- Seniority additionals of a worker in a month on a base, by the establishment's band tables, as the
-- payroll computes items 14 to 17: months of service from the first day of the admission month (or of
-- the count start of employees and public servants, up to the retirement month of a pensioner); the first
-- band (in band order, admission limit respected) whose months reach them gives base x percentage plus
-- its additional value, rounded to the cent. Only the additionals the worker is entitled to count.
CREATE OR ALTER PROCEDURE sp_adicionaistempodeservico (emp INTEGER, cod INTEGER, mes DATE, base NUMERIC(18,4))
RETURNS (anuper NUMERIC(18,4), fun_van NUMERIC(18,2), bieper NUMERIC(18,4), fun_vbi NUMERIC(18,2),
         triper NUMERIC(18,4), fun_vtr NUMERIC(18,2), quiper NUMERIC(18,4), fun_vqu NUMERIC(18,2))
AS
DECLARE funadm DATE;
DECLARE funipq DATE;
DECLARE fundap DATE;
DECLARE funapo INTEGER;
DECLARE funtfu INTEGER;
DECLARE fanu INTEGER;
DECLARE fbie INTEGER;
DECLARE ftri INTEGER;
DECLARE fqui INTEGER;
DECLARE inicio DATE;
DECLARE fim DATE;
DECLARE meses INTEGER;
DECLARE tabela INTEGER;
DECLARE pct NUMERIC(18,4);
DECLARE adicional NUMERIC(18,4);
DECLARE valor NUMERIC(18,2);
BEGIN
  anuper = 0; fun_van = 0; bieper = 0; fun_vbi = 0; triper = 0; fun_vtr = 0; quiper = 0; fun_vqu = 0;
  SELECT funadm, fn_datainformada(funipq), fn_datainformada(fundap), funapo, funtfu, funanu, funbie, funtri, funqui
  FROM fun WHERE funemp = :emp AND funcod = :cod AND ativo = 1
  INTO :funadm, :funipq, :fundap, :funapo, :funtfu, :fanu, :fbie, :ftri, :fqui;
  IF (funadm IS NULL OR base IS NULL OR base <= 0) THEN
  BEGIN
    SUSPEND;
    EXIT;
  END
  inicio = fn_primeirodiadomes(funadm);
  fim = fn_primeirodiadomes(mes);
  IF (funtfu IN (0, 8)) THEN
  BEGIN
    IF (funipq IS NOT NULL) THEN inicio = fn_primeirodiadomes(funipq);
    IF (funapo <> 0 AND fundap IS NOT NULL) THEN fim = fn_primeirodiadomes(fundap);
  END
  meses = DATEDIFF(MONTH FROM inicio TO fim);
  IF (meses >= 0) THEN
  BEGIN
    tabela = 1;
    WHILE (tabela <= 4) DO
    BEGIN
      pct = NULL;
      adicional = NULL;
      IF (tabela = 1 AND fanu = 1) THEN
        SELECT FIRST 1 anuper, anuval FROM anu WHERE anuemp = :emp AND anuqtd >= :meses
          AND (anulim IS NULL OR anulim >= :funadm) ORDER BY anufai INTO :pct, :adicional;
      ELSE IF (tabela = 2 AND fbie = 1) THEN
        SELECT FIRST 1 bieper, bieval FROM bie WHERE bieemp = :emp AND bieqtd >= :meses
          AND (bielim IS NULL OR bielim >= :funadm) ORDER BY biefai INTO :pct, :adicional;
      ELSE IF (tabela = 3 AND ftri = 1) THEN
        SELECT FIRST 1 triper, trival FROM tri WHERE triemp = :emp AND triqtd >= :meses
          AND (trilim IS NULL OR trilim >= :funadm) ORDER BY trifai INTO :pct, :adicional;
      ELSE IF (tabela = 4 AND fqui = 1) THEN
        SELECT FIRST 1 quiper, quival FROM qui WHERE quiemp = :emp AND quiqtd >= :meses
          AND (quilim IS NULL OR quilim >= :funadm) ORDER BY quifai INTO :pct, :adicional;
      IF (pct IS NOT NULL) THEN
      BEGIN
        valor = ROUND(IIF(pct > 0, base * pct / 100, 0) + COALESCE(adicional, 0), 2);
        IF (tabela = 1) THEN BEGIN anuper = pct; fun_van = valor; END
        ELSE IF (tabela = 2) THEN BEGIN bieper = pct; fun_vbi = valor; END
        ELSE IF (tabela = 3) THEN BEGIN triper = pct; fun_vtr = valor; END
        ELSE BEGIN quiper = pct; fun_vqu = valor; END
      END
      tabela = tabela + 1;
    END
  END
  SUSPEND;
END^

-- The registry's monthly pay of a worker: the salary (an hourly salary times the monthly hours), the
-- unhealthiness premium (percentage of the minimum wage, of the salary or of the union's category floor,
-- the minimum wage standing in for a missing floor), the danger premium (percentage of the salary) and the
-- seniority additionals. The two premiums are not cumulative: the larger one is the one paid.
CREATE OR ALTER PROCEDURE sp_composicaocadastro (emp INTEGER, cod INTEGER, mes DATE, sminimo NUMERIC(18,4))
RETURNS (salario NUMERIC(18,2), comissao NUMERIC(18,2), insalubridade NUMERIC(18,2),
         periculosidade NUMERIC(18,2), adicional NUMERIC(18,2), anuenio NUMERIC(18,2), bienio NUMERIC(18,2),
         trienio NUMERIC(18,2), quinquenio NUMERIC(18,2))
AS
DECLARE funsal NUMERIC(18,4);
DECLARE funpag INTEGER;
DECLARE funsem NUMERIC(18,4);
DECLARE funpin NUMERIC(18,4);
DECLARE funper NUMERIC(18,4);
DECLARE funmob INTEGER;
DECLARE funnps INTEGER;
DECLARE funcom INTEGER;
DECLARE funvco NUMERIC(18,4);
DECLARE funsin INTEGER;
DECLARE base NUMERIC(18,4);
DECLARE piso NUMERIC(18,4);
BEGIN
  salario = 0; comissao = 0; insalubridade = 0; periculosidade = 0; adicional = 0;
  anuenio = 0; bienio = 0; trienio = 0; quinquenio = 0;
  SELECT funsal, funpag, funsem, funpin, funper, funmob, funnps, funcom, funvco, funsin
  FROM fun WHERE funemp = :emp AND funcod = :cod AND ativo = 1
  INTO :funsal, :funpag, :funsem, :funpin, :funper, :funmob, :funnps, :funcom, :funvco, :funsin;
  IF (funsal IS NULL) THEN
  BEGIN
    SUSPEND;
    EXIT;
  END
  base = IIF(funpag = 1, funsal * fn_horasdomes(funsem), funsal);
  salario = ROUND(base, 2);
  IF (funcom > 0) THEN comissao = ROUND(funvco, 2);
  IF (funpin > 0) THEN
  BEGIN
    IF (funmob = 1) THEN piso = base;
    ELSE IF (funmob = 2) THEN
      SELECT CASE :funnps WHEN 1 THEN sinsmc2 WHEN 2 THEN sinsmc3 WHEN 3 THEN sinsmc4 ELSE sinsmc END
      FROM sin WHERE sinemp = :emp AND sincod = :funsin INTO :piso;
    IF (piso IS NULL OR piso <= 0) THEN piso = COALESCE(sminimo, 0);
    insalubridade = ROUND(piso * funpin / 100, 2);
  END
  IF (funper > 0) THEN periculosidade = ROUND(base * funper / 100, 2);
  adicional = MAXVALUE(insalubridade, periculosidade);
  SELECT fun_van, fun_vbi, fun_vtr, fun_vqu FROM sp_adicionaistempodeservico (:emp, :cod, :mes, :base)
  INTO :anuenio, :bienio, :trienio, :quinquenio;
  SUSPEND;
END^

-- Workers on leave or dismissed in a period, one row per leave that overlaps the period (begun by its end
-- and not returned before its start) and one per dismissal (last day worked) within it, ordered by name.
CREATE OR ALTER PROCEDURE sp_afastadesliga (emp INTEGER, cta VARCHAR(30), ini DATE, fin DATE)
RETURNS (fun_cod INTEGER, fun_nom VARCHAR(50), fun_mat VARCHAR(10), fun_adm DATE, fun_pis VARCHAR(11),
         fun_sal NUMERIC(18,4), res_afa DATE, tipoap VARCHAR(30), fun_afa DATE, fun_ret DATE, motivo VARCHAR(40))
AS
DECLARE resafa DATE;
DECLARE rescau INTEGER;
DECLARE resapt INTEGER;
DECLARE resapi INTEGER;
DECLARE funcau INTEGER;
DECLARE tipo INTEGER;
BEGIN
  FOR SELECT x.cod, x.nom, x.mat, x.adm, x.pis, x.sal, x.tipo, x.afa, x.ret, x.cau, x.apt, x.api FROM (
        SELECT f.funcod AS cod, f.funnom AS nom, f.funmat AS mat, f.funadm AS adm, f.funpis AS pis,
               f.funsal AS sal, 0 AS tipo, a.funafa AS afa, a.funret AS ret, a.funcau AS cau,
               0 AS apt, 0 AS api
        FROM fun f JOIN faf a ON a.funemp = f.funemp AND a.funcod = f.funcod AND a.ativo = 1
        WHERE f.funemp = :emp AND f.ativo = 1 AND f.functa STARTING WITH :cta
          AND a.funafa <= :fin AND (fn_datainformada(a.funret) IS NULL OR a.funret >= :ini)
        UNION ALL
        SELECT f.funcod, f.funnom, f.funmat, f.funadm, f.funpis, f.funsal, 1, f.resafa, NULL, f.rescau,
               f.resapt, f.resapi
        FROM fun f
        WHERE f.funemp = :emp AND f.ativo = 1 AND f.functa STARTING WITH :cta
          AND f.resafa >= :ini AND f.resafa <= :fin AND f.resafa > DATE '1900-01-01') x
      ORDER BY x.nom, x.cod, x.afa
      INTO :fun_cod, :fun_nom, :fun_mat, :fun_adm, :fun_pis, :fun_sal, :tipo, :fun_afa, :fun_ret, :funcau,
           :resapt, :resapi
  DO
  BEGIN
    fun_pis = TRIM(fun_pis);
    IF (tipo = 1) THEN
    BEGIN
      res_afa = fun_afa;
      fun_afa = NULL;
      fun_ret = NULL;
      tipoap = fn_tipoaviso(resapt, resapi);
      motivo = fn_causarescisao(funcau);
    END
    ELSE
    BEGIN
      res_afa = NULL;
      tipoap = '';
      fun_ret = fn_datainformada(fun_ret);
      motivo = fn_motivoafastamento(funcau);
    END
    SUSPEND;
  END
END^

-- Job stability of the centre's workers in a month: 12 months (or the union's longer term) after the
-- return from a work accident; up to 5 months after childbirth (the start of the maternity leave) or the
-- union's term after the return; the union's terms after sick leave, military service and vacation; and
-- membership of the accident-prevention committee. A kind shows "ATÉ dd/mm/yyyy" when its stability
-- reaches into the month, "EM AFASTAMENTO" while such a leave is still running. Only workers with some
-- stability are returned.
CREATE OR ALTER PROCEDURE sp_estabilidades (emp INTEGER, mac DATE, cta VARCHAR(30))
RETURNS (fun_cod INTEGER, fun_nom VARCHAR(50), fun_mat VARCHAR(10), acidente VARCHAR(20), doenca VARCHAR(20),
         maternidade VARCHAR(20), militar VARCHAR(20), rferias VARCHAR(20), cipa VARCHAR(3))
AS
DECLARE ini DATE;
DECLARE fin DATE;
DECLARE funcip INTEGER;
DECLARE funsin INTEGER;
DECLARE m_acid INTEGER;
DECLARE m_doen INTEGER;
DECLARE m_mate INTEGER;
DECLARE m_mili INTEGER;
DECLARE m_feri INTEGER;
DECLARE funcau INTEGER;
DECLARE funafa DATE;
DECLARE funret DATE;
DECLARE limite DATE;
DECLARE texto VARCHAR(20);
DECLARE ultimogozo DATE;
BEGIN
  ini = fn_primeirodiadomes(mac);
  fin = fn_ultimodiadomes(mac);
  FOR SELECT f.funcod, f.funnom, f.funmat, f.funcip, f.funsin
      FROM fun f
      WHERE f.funemp = :emp AND f.ativo = 1 AND f.functa STARTING WITH :cta AND f.funcon <= 83
        AND f.funadm <= :fin
      ORDER BY f.funnom, f.funcod
      INTO :fun_cod, :fun_nom, :fun_mat, :funcip, :funsin
  DO
  BEGIN
    acidente = ''; doenca = ''; maternidade = ''; militar = ''; rferias = '';
    cipa = IIF(funcip = 1, 'SIM', 'NÃO');
    m_acid = 0; m_doen = 0; m_mate = 0; m_mili = 0; m_feri = 0;
    SELECT sineat, sinead, sineam, sineci, sinefe FROM sin WHERE sinemp = :emp AND sincod = :funsin
    INTO :m_acid, :m_doen, :m_mate, :m_mili, :m_feri;
    IF (m_acid < 12) THEN m_acid = 12;
    FOR SELECT funcau, funafa, fn_datainformada(funret) FROM faf
        WHERE funemp = :emp AND funcod = :fun_cod AND ativo = 1 AND funcau IN (2, 3, 4, 5) AND funafa <= :fin
        ORDER BY funafa
        INTO :funcau, :funafa, :funret
    DO
    BEGIN
      limite = NULL;
      texto = '';
      IF (funcau = 4) THEN
      BEGIN
        limite = DATEADD(5 MONTH TO funafa);
        IF (funret IS NOT NULL AND m_mate > 0 AND DATEADD(m_mate MONTH TO funret) > limite) THEN
          limite = DATEADD(m_mate MONTH TO funret);
      END
      ELSE IF (funret IS NULL OR funret > fin) THEN
      BEGIN
        IF ((funcau = 2) OR (funcau = 5 AND m_doen > 0) OR (funcau = 3 AND m_mili > 0)) THEN
          texto = 'EM AFASTAMENTO';
      END
      ELSE IF (funcau = 2) THEN limite = DATEADD(m_acid MONTH TO funret);
      ELSE IF (funcau = 5 AND m_doen > 0) THEN limite = DATEADD(m_doen MONTH TO funret);
      ELSE IF (funcau = 3 AND m_mili > 0) THEN limite = DATEADD(m_mili MONTH TO funret);
      IF (limite IS NOT NULL AND limite >= ini) THEN
        texto = 'ATÉ ' || LPAD(EXTRACT(DAY FROM limite), 2, '0') || '/' || LPAD(EXTRACT(MONTH FROM limite), 2, '0') ||
                '/' || EXTRACT(YEAR FROM limite);
      -- the latest leave of a kind decides
      IF (texto <> '') THEN
      BEGIN
        IF (funcau = 2) THEN acidente = texto;
        ELSE IF (funcau = 3) THEN militar = texto;
        ELSE IF (funcau = 4) THEN maternidade = texto;
        ELSE doenca = texto;
      END
    END
    IF (m_feri > 0) THEN
    BEGIN
      ultimogozo = NULL;
      SELECT MAX(ferfgo) FROM fergozo WHERE feremp = :emp AND fercod = :fun_cod AND ferfgo <= :fin
      INTO :ultimogozo;
      IF (ultimogozo IS NOT NULL) THEN
      BEGIN
        limite = DATEADD(m_feri MONTH TO ultimogozo);
        IF (limite >= ini) THEN
          rferias = 'ATÉ ' || LPAD(EXTRACT(DAY FROM limite), 2, '0') || '/' ||
                    LPAD(EXTRACT(MONTH FROM limite), 2, '0') || '/' || EXTRACT(YEAR FROM limite);
      END
    END
    IF (acidente <> '' OR doenca <> '' OR maternidade <> '' OR militar <> '' OR rferias <> '' OR cipa = 'SIM') THEN
      SUSPEND;
  END
END^

-- Length of service in years (completed months / 12, two decimals) at the end of the month, or at the
-- last day worked of one who left in it, of the workers on the month's payroll whose account matches the
-- pattern; only those with at least the typed number of years.
CREATE OR ALTER PROCEDURE sp_tempodeempresa (emp INTEGER, mac TIMESTAMP, cta VARCHAR(31), tmp DOUBLE PRECISION)
RETURNS (fun_cod INTEGER, fun_nom VARCHAR(50), fun_mat VARCHAR(10), fun_adm DATE, meses INTEGER,
         tempo NUMERIC(18,2))
AS
DECLARE ini DATE;
DECLARE fin DATE;
DECLARE minimo NUMERIC(18,2);
DECLARE referencia DATE;
BEGIN
  ini = fn_primeirodiadomes(CAST(mac AS DATE));
  fin = fn_ultimodiadomes(ini);
  minimo = CAST(COALESCE(tmp, 0) AS NUMERIC(18,2));
  FOR SELECT f.funcod, f.funnom, f.funmat, f.funadm,
             IIF(fn_datainformada(f.resafa) < :fin, f.resafa, :fin)
      FROM fun f
      WHERE f.funemp = :emp AND f.ativo = 1 AND f.functa LIKE :cta
        AND fn_empregadonomes(f.funcon, f.funadm, f.resafa, f.resmrc, f.fundtr, f.fundte, :ini, :fin) = 1
      ORDER BY f.funnom, f.funcod
      INTO :fun_cod, :fun_nom, :fun_mat, :fun_adm, :referencia
  DO
  BEGIN
    meses = DATEDIFF(MONTH FROM fun_adm TO referencia);
    IF (DATEADD(meses MONTH TO fun_adm) > referencia) THEN meses = meses - 1;
    -- a month is complete on the day before the admission day comes round again
    IF (DATEADD(-1 DAY TO DATEADD((meses + 1) MONTH TO fun_adm)) <= referencia) THEN meses = meses + 1;
    tempo = ROUND(meses / 12.0000, 2);
    IF (tempo >= minimo) THEN SUSPEND;
  END
END^

-- The worker list of the selected-fields report, with the coded columns turned into their texts.
-- :opc 0 active in the month (its dates decide; the current condition "termination in progress" only in
-- the competence itself), 1 termination in progress, 2 both, 3 dismissed in the month, 4 admitted in the
-- month, 5 every worker admitted by the month's end. :tfu 9 takes every kind of worker. simounao is 1 for
-- a worker active in the month, 0 for the others.
CREATE OR ALTER PROCEDURE sp_camposselecionados (emp INTEGER, mac DATE, mes DATE, opc INTEGER, ini DATE, fin DATE,
                                                 adm DATE, cta VARCHAR(30), tfu INTEGER)
RETURNS (funnom VARCHAR(50), fun_cpf VARCHAR(14), fun_pis VARCHAR(14), arqdig INTEGER, funadm DATE,
         nnivel VARCHAR(30), nfaixa VARCHAR(40), funsal NUMERIC(18,4), fun_ctps VARCHAR(20), funnct DATE,
         funadt VARCHAR(3), funcag VARCHAR(10), fun_anu VARCHAR(3), funipq DATE, funbai VARCHAR(20),
         funnbc VARCHAR(5), fun_bie VARCHAR(3), funcrt INTEGER, res_cau VARCHAR(40), funccm VARCHAR(2),
         funcbo VARCHAR(6), funcel VARCHAR(13), centro VARCHAR(60), functa VARCHAR(30), funcep VARCHAR(8),
         funcid VARCHAR(22), funcnc VARCHAR(20), funcip VARCHAR(3), fun_com VARCHAR(3), fun_cond VARCHAR(40),
         funcco VARCHAR(20), funcfg VARCHAR(20), funhco VARCHAR(20), funddd VARCHAR(4), res_afa DATE,
         funend VARCHAR(40), fun_esc VARCHAR(30), fun_civ VARCHAR(30), fun_vem VARCHAR(2), funcao VARCHAR(40),
         funfon VARCHAR(13), funcmo VARCHAR(12), funvcm DATE, idade INTEGER, fun_tur VARCHAR(30),
         fun_mat VARCHAR(10), fun_nac VARCHAR(60), nagenc VARCHAR(40), funmae VARCHAR(40), frepai VARCHAR(40),
         nbanco VARCHAR(40), funnum VARCHAR(6), fun_pag VARCHAR(10), fun_qui VARCHAR(3), funcor VARCHAR(15),
         fun_alm VARCHAR(3), funrge VARCHAR(14), fun_oem VARCHAR(2), funssp VARCHAR(20), fundrg DATE,
         fun_vim VARCHAR(80), funsec VARCHAR(6), fun_sex VARCHAR(9), sin_nom VARCHAR(65), funcef VARCHAR(5),
         funtit VARCHAR(20), fun_tri VARCHAR(3), nturno VARCHAR(50), fun_est VARCHAR(2), funenc VARCHAR(2),
         fun_vat VARCHAR(3), funzon VARCHAR(6), funarm VARCHAR(20), funnar VARCHAR(20), funndc VARCHAR(20),
         funnpa VARCHAR(20), anuper NUMERIC(18,2), fun_van NUMERIC(18,2), bieper NUMERIC(18,2),
         fun_vbi NUMERIC(18,2), triper NUMERIC(18,2), fun_vtr NUMERIC(18,2), quiper NUMERIC(18,2),
         fun_vqu NUMERIC(18,2), fun_ram VARCHAR(10), depsfa INTEGER, depirf INTEGER, depame INTEGER,
         funcod INTEGER, simounao SMALLINT)
AS
DECLARE funcon INTEGER;
DECLARE empregado SMALLINT;
DECLARE saida DATE;
DECLARE ativo SMALLINT;
DECLARE listar SMALLINT;
DECLARE base NUMERIC(18,4);
DECLARE resafa DATE;
BEGIN
  FOR SELECT f.funcod, f.funnom, (SELECT numero FROM sp_mascaras (3, f.funcpf)),
             (SELECT numero FROM sp_mascaras (4, f.funpis)), f.arqdig, f.funadm, f.nnivel, f.nfaixa,
             f.funsal, TRIM(COALESCE(f.functp, '') || IIF(COALESCE(f.funser, '') <> '', '/' || f.funser, '') ||
                           IIF(COALESCE(f.functp, '') <> '', '-' || fn_siglauf(f.funufc), '')),
             fn_datainformada(f.funnct), IIF(f.funadt = 1, 'SIM', 'NÃO'), f.funcag, IIF(f.funanu = 1, 'SIM', 'NÃO'),
             fn_datainformada(f.funipq), f.funbai, f.funnbc, IIF(f.funbie = 1, 'SIM', 'NÃO'), f.funcrt,
             IIF(fn_datainformada(f.resafa) IS NULL, '', fn_causarescisao(f.rescau)), f.funccm, f.funcbo, f.funcel,
             f.centro, f.functa, f.funcep, f.funcid, f.funcnc, IIF(f.funcip = 1, 'SIM', 'NÃO'),
             IIF(f.funcom > 0, 'SIM', 'NÃO'), f.ncausa, f.funcco, f.funcfg, f.funhco, f.funddd,
             fn_datainformada(f.resafa), f.funend,
             CASE f.funesc WHEN 0 THEN 'Analfabeto' WHEN 1 THEN '5º Ano Incompleto' WHEN 2 THEN '5º Ano Completo'
               WHEN 3 THEN '6º ao 9º Ano Incompleto' WHEN 4 THEN 'Ensino Fundamental Completo'
               WHEN 5 THEN 'Ensino Médio Incompleto' WHEN 6 THEN 'Ensino Médio Completo'
               WHEN 7 THEN 'Educação Superior Incompleto' WHEN 8 THEN 'Educação Superior Completo'
               WHEN 9 THEN 'Pós Graduação Completa' WHEN 10 THEN 'Mestrado Completo'
               WHEN 11 THEN 'Doutorado Completo' ELSE '' END,
             CASE f.funciv WHEN 0 THEN 'Solteiro' WHEN 1 THEN 'Casado' WHEN 2 THEN 'Divorciado'
               WHEN 3 THEN 'Separado Judicialmente' WHEN 4 THEN 'Viúvo' WHEN 5 THEN 'União Estável'
               WHEN 6 THEN 'Casado (Comunhão Total)' WHEN 7 THEN 'Casado (Separação)'
               WHEN 8 THEN 'Casado (Comunhão Parcial)' WHEN 9 THEN 'Outros' ELSE '' END,
             LPAD(f.funvem, 2, '0'), f.funcao, f.funfon, f.funcmo, fn_datainformada(f.funvcm),
             (SELECT FIRST 1 TRIM(COALESCE(t.turman, '') || ' ' || COALESCE(t.turalm, '') || ' ' ||
                                  COALESCE(t.turtde, '') || ' ' || COALESCE(t.tursda, ''))
              FROM tur t WHERE t.empreg = f.empreg AND t.turcod = f.funtur AND t.turmac <= :fin
              ORDER BY t.turmac DESC),
             f.funmat, (SELECT p.nacion FROM paises p WHERE p.codigo = f.funnac), f.nagenc, f.funmae, f.frepai,
             f.nbanco, f.funnum, IIF(f.funpag = 1, 'HORISTA', 'MENSALISTA'), IIF(f.funqui = 1, 'SIM', 'NÃO'),
             CASE f.funcor WHEN 0 THEN 'Branca' WHEN 1 THEN 'Preta' WHEN 2 THEN 'Parda' WHEN 3 THEN 'Amarela'
               WHEN 4 THEN 'Indigena' WHEN 5 THEN 'Não Informado' ELSE '' END,
             IIF(f.funalm = 1, 'SIM', 'NÃO'), f.funrge, fn_siglauf(f.funoem), f.funssp, fn_datainformada(f.fundrg),
             CASE f.funvim
               WHEN 0 THEN 'Trabalhador Urbano Vinculado PJ Contrato CLT Prazo Indeterminado'
               WHEN 1 THEN 'Trabalhador Urbano Vinculado PF Contrato CLT Prazo Indeterminado'
               WHEN 2 THEN 'Trabalhador Rural Vinculado PJ Lei 5889/73 Prazo Indeterminado'
               WHEN 3 THEN 'Trabalhador Rural Vinculado PF Lei 5889/73 Prazo Indeterminado'
               WHEN 4 THEN 'Servidor Regime Jurídico Único (Federal/Estad/Municipal) e Militar'
               WHEN 5 THEN 'Servidor Público Não Efetivo (Demissível ou Leg. Especial) Não CLT'
               WHEN 6 THEN 'Trabalhador Avulso (Administrado P/Sind. Categoria) C/Deposito Fgts'
               WHEN 7 THEN 'Trabalhador Temporário Lei 6019, de 03 de Janeiro de 1974'
               WHEN 8 THEN 'Jovem Aprendiz'
               WHEN 9 THEN 'Trabalhador Urbano Vinculado PJ Contrato CLT Por Tempo Determinado'
               WHEN 10 THEN 'Trabalhador Urbano Vinculado PF Contrato CLT Por Tempo Determinado'
               WHEN 11 THEN 'Trabalhador Rural Vinculado PJ Contrato CLT Por Tempo Determinado'
               WHEN 12 THEN 'Trabalhador Rural Vinculado PF Contrato CLT Por Tempo Determinado'
               WHEN 13 THEN 'Diretor Sem Vínculo Empregatício Com Recolhimento de Fgts'
               WHEN 14 THEN 'Contrato de Trabalho Por Prazo Determinado Lei 9601, de 21/01/1998' ELSE '' END,
             f.funsec, IIF(f.funsex = 1, 'FEMININO', 'MASCULINO'),
             COALESCE((SELECT s.sinnom FROM sin s WHERE s.sinemp = f.funemp AND s.sincod = f.funsin), f.sindic),
             f.funcef, f.funtit, IIF(f.funtri = 1, 'SIM', 'NÃO'), f.nturno, fn_siglauf(f.funest), f.funenc,
             IIF(f.funvat = 1, 'SIM', 'NÃO'), f.funzon, f.funarm, f.funnar, f.funndc, f.funnpa, f.funram,
             (SELECT COUNT(*) FROM fde d WHERE d.fdeemp = f.funemp AND d.fdecod = f.funcod AND d.ativo = 1
                AND d.fdeins = 1),
             (SELECT COUNT(*) FROM fde d WHERE d.fdeemp = f.funemp AND d.fdecod = f.funcod AND d.ativo = 1
                AND d.fdeirf = 1),
             (SELECT COUNT(*) FROM fde d WHERE d.fdeemp = f.funemp AND d.fdecod = f.funcod AND d.ativo = 1
                AND d.fdeame = 1),
             f.funcon, fn_empregadonomes(f.funcon, f.funadm, f.resafa, f.resmrc, f.fundtr, f.fundte, :ini, :fin),
             COALESCE(fn_datainformada(f.resafa),
                      IIF(f.funftr = 1 OR f.funcon IN (8, 90), fn_datainformada(f.fundtr), NULL)),
             IIF(f.funpag = 1, f.funsal * fn_horasdomes(f.funsem), f.funsal), fn_datainformada(f.resafa)
      FROM fun f
      WHERE f.funemp = :emp AND f.ativo = 1 AND f.funadm <= :adm AND f.functa STARTING WITH :cta
        AND (:tfu = 9 OR f.funtfu = :tfu)
      ORDER BY f.funnom, f.funcod
      INTO :funcod, :funnom, :fun_cpf, :fun_pis, :arqdig, :funadm, :nnivel, :nfaixa, :funsal, :fun_ctps, :funnct,
           :funadt, :funcag, :fun_anu, :funipq, :funbai, :funnbc, :fun_bie, :funcrt, :res_cau, :funccm, :funcbo,
           :funcel, :centro, :functa, :funcep, :funcid, :funcnc, :funcip, :fun_com, :fun_cond, :funcco, :funcfg,
           :funhco, :funddd, :res_afa, :funend, :fun_esc, :fun_civ, :fun_vem, :funcao, :funfon, :funcmo, :funvcm,
           :fun_tur, :fun_mat, :fun_nac, :nagenc, :funmae, :frepai, :nbanco, :funnum, :fun_pag, :fun_qui, :funcor,
           :fun_alm, :funrge, :fun_oem, :funssp, :fundrg, :fun_vim, :funsec, :fun_sex, :sin_nom, :funcef, :funtit,
           :fun_tri, :nturno, :fun_est, :funenc, :fun_vat, :funzon, :funarm, :funnar, :funndc, :funnpa, :fun_ram,
           :depsfa, :depirf, :depame, :funcon, :empregado, :saida, :base, :resafa
  DO
  BEGIN
    ativo = IIF(empregado = 1 AND (saida IS NULL OR saida > fin) AND (funcon <> 83 OR mac < mes), 1, 0);
    listar = CASE opc
               WHEN 0 THEN ativo
               WHEN 1 THEN IIF(funcon = 83 AND empregado = 1, 1, 0)
               WHEN 2 THEN IIF(ativo = 1 OR (funcon = 83 AND empregado = 1), 1, 0)
               WHEN 3 THEN IIF(funcon > 83 AND resafa >= ini AND resafa <= fin, 1, 0)
               WHEN 4 THEN IIF(funadm >= ini AND funadm <= fin, 1, 0)
               WHEN 5 THEN 1
               ELSE 0 END;
    IF (listar = 1) THEN
    BEGIN
      simounao = ativo;
      idade = NULL;
      IF (funnct IS NOT NULL) THEN
      BEGIN
        idade = DATEDIFF(YEAR FROM funnct TO fin);
        IF (DATEADD(idade YEAR TO funnct) > fin) THEN idade = idade - 1;
      END
      SELECT anuper, fun_van, bieper, fun_vbi, triper, fun_vtr, quiper, fun_vqu
      FROM sp_adicionaistempodeservico (:emp, :funcod, :mac, :base)
      INTO :anuper, :fun_van, :bieper, :fun_vbi, :triper, :fun_vtr, :quiper, :fun_vqu;
      SUSPEND;
    END
  END
END^

SET TERM ; ^
