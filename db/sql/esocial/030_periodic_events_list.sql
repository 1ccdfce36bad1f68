-- The periodic events of a competence, for the list of those events: one row per worker (employer and
-- CPF; the first record by name names it) with the calculations of the month that the event carries,
-- marked "M" monthly, "Q" advance, "F" vacation, "R" termination, "1P" / "2P" the 13th salary's
-- instalments, "RC" complementary termination, and the net amount; foi is the sent mark (the euro sign
-- of WIN1252, as every eSocial list draws it) or "E" in the lists of sent events to exclude.
-- selecao is the employer (0 every employer); tipofunc the worker kind (funtfu), 9 every kind; calculo
-- the list's choice of calculation, which the lists do not use.
--
-- A worker's calculated items are found through its records (establishment and code) of the employer
-- with that CPF: each statement goes from fun by the employer and CPF (ix_fun_funcpf) to each record's
-- rows of cal by their key (ix_cal). A join of cal and fun would leave the planner free to start from
-- cal and read the month's rows of every worker for each one (a new database's indexes have no
-- statistics); the outer join keeps fun first, and the rows of cal it finds are the same.

SET TERM ^ ;

CREATE OR ALTER FUNCTION eso_marcaenviado RETURNS VARCHAR(1) CHARACTER SET WIN1252
AS
BEGIN
  RETURN CAST(ASCII_CHAR(128) AS VARCHAR(1) CHARACTER SET WIN1252);
END^

-- S-1200 (previdencia 0, the general regime) and S-1202 (previdencia 1, a public regime). calculado is
-- 1 when the worker has a monthly calculation, whose net (item 9005) is the row's value.
CREATE OR ALTER PROCEDURE sp_esocial1200 (selecao INTEGER, meseano DATE, previdencia INTEGER, calculo INTEGER,
                                          tipofunc INTEGER)
RETURNS (tabela VARCHAR(5), cnpj VARCHAR(14), tpinsc SMALLINT, classtrib VARCHAR(2), indsimples SMALLINT,
         emprega INTEGER, descricao VARCHAR(50), protocolo VARCHAR(60), recibo VARCHAR(40), enviado SMALLINT,
         evento SMALLINT, cateso INTEGER, funcpf VARCHAR(11), funpis VARCHAR(11), funnct DATE, funrpp INTEGER,
         funmac DATE, foi VARCHAR(2) CHARACTER SET WIN1252, mensal VARCHAR(2), quinzenal VARCHAR(2),
         ferias VARCHAR(2), rescisao VARCHAR(2), pparcela VARCHAR(2), sparcela VARCHAR(2), complementar VARCHAR(2),
         valor NUMERIC(18,2), calculado SMALLINT)
AS
DECLARE fim_mes DATE;
DECLARE tipo SMALLINT;
BEGIN
  fim_mes = vkt_monthend(vkt_year(meseano), vkt_month(meseano));
  tabela = IIF(previdencia = 0, 'S1200', 'S1202');
  FOR SELECT a.empreg, a.funcpf FROM fun a
      WHERE IIF(:selecao > 0, a.empreg = :selecao, a.empreg > 0) AND a.ativo = 1 AND a.funcpf <> '' AND
            a.funadm <= :fim_mes AND IIF(:tipofunc < 9, a.funtfu = :tipofunc, a.funtfu >= 0) AND
            a.funrpp = :previdencia AND a.funafp = 1 AND (a.funcon <= 82 OR a.funcon = 95)
      GROUP BY a.empreg, a.funcpf
      ORDER BY MIN(a.funnom), a.funcpf
      INTO :emprega, :funcpf
  DO
  BEGIN
    SELECT FIRST 1 a.funnom, a.funpis, a.funnct, eso_categoria(a.cateso), a.funrpp FROM fun a
    WHERE a.empreg = :emprega AND a.funcpf = :funcpf AND a.ativo = 1 AND a.funadm <= :fim_mes AND
          IIF(:tipofunc < 9, a.funtfu = :tipofunc, a.funtfu >= 0) AND a.funrpp = :previdencia AND a.funafp = 1 AND
          (a.funcon <= 82 OR a.funcon = 95)
    ORDER BY a.funnom, a.funemp, a.funcod
    INTO :descricao, :funpis, :funnct, :cateso, :funrpp;
    protocolo = NULL;
    recibo = NULL;
    enviado = 0;
    IF (previdencia = 0) THEN
      SELECT FIRST 1 protocolo, recibo, IIF(enviado = 1, 1, 0) FROM e1200
      WHERE empreg = :emprega AND funcpf = :funcpf AND funmac = :meseano AND ativo = 1 AND enviado IN (0, 1)
      INTO :protocolo, :recibo, :enviado;
    ELSE
      SELECT FIRST 1 protocolo, recibo, IIF(enviado = 1, 1, 0) FROM e1202
      WHERE empreg = :emprega AND funcpf = :funcpf AND funmac = :meseano AND ativo = 1 AND enviado IN (0, 1)
      INTO :protocolo, :recibo, :enviado;
    enviado = COALESCE(enviado, 0);
    foi = IIF(enviado = 1, eso_marcaenviado(), '');
    funmac = meseano;
    evento = 0;
    SELECT b.empcgc, CASE WHEN b.tpinsc = 0 THEN 0 ELSE 1 END, b.classtrib FROM empreg b WHERE b.codigo = :emprega
    INTO :cnpj, :tpinsc, :classtrib;
    indsimples = IIF(classtrib IN ('01', '02', '03'), CAST(classtrib AS SMALLINT), 0);
    mensal = '';
    quinzenal = '';
    ferias = '';
    rescisao = '';
    pparcela = '';
    sparcela = '';
    complementar = '';
    valor = 0;
    calculado = 0;
    FOR SELECT DISTINCT c.calesp FROM fun f
        LEFT JOIN cal c ON (c.calemp = f.funemp AND c.calcod = f.funcod AND c.calmac = :meseano AND c.calesp <= 7 AND
                            IIF(c.calesp = 1, c.calpro = 9005, c.calpro = 9003 AND c.calval > 0))
        WHERE f.empreg = :emprega AND f.funcpf = :funcpf AND c.calesp IS NOT NULL
        INTO :tipo
    DO
    BEGIN
      IF (tipo = 1) THEN
      BEGIN
        SELECT FIRST 1 c.calval FROM fun f
          LEFT JOIN cal c ON (c.calemp = f.funemp AND c.calcod = f.funcod AND c.calmac = :meseano AND c.calesp = 1 AND
                              c.calpro = 9005)
        WHERE f.empreg = :emprega AND f.funcpf = :funcpf AND c.calval IS NOT NULL
        ORDER BY f.funemp, f.funcod
        INTO :valor;
        mensal = 'M';
        calculado = 1;
      END
      ELSE IF (tipo = 2) THEN quinzenal = 'Q';
      ELSE IF (tipo = 3) THEN ferias = 'F';
      ELSE IF (tipo = 5) THEN pparcela = '1P';
      ELSE IF (tipo = 6) THEN sparcela = '2P';
      ELSE IF (tipo = 7) THEN complementar = 'RC';
    END
    SUSPEND;
  END
END^

-- S-1210, the payments of the competence. The payment calendar says which calculation was paid in the
-- month and of which competence it was (qualmes): the monthly payroll, the advance and the two 13th
-- salary instalments; a vacation whose payment date falls in the month marks "F" (its net is carried
-- by the monthly payroll, so the value gains nothing); a termination under way paid in the month adds
-- its payment (item 5014), and a complementary termination its net.
CREATE OR ALTER PROCEDURE sp_esocial1210 (selecao INTEGER, meseano DATE, calculo INTEGER, tipofunc INTEGER)
RETURNS (tabela VARCHAR(5), cnpj VARCHAR(14), tpinsc SMALLINT, emprega INTEGER, descricao VARCHAR(50),
         protocolo VARCHAR(60), recibo VARCHAR(40), enviado SMALLINT, evento SMALLINT, cateso INTEGER,
         funcpf VARCHAR(11), funpis VARCHAR(11), indrpps INTEGER, indresbr INTEGER, funcon INTEGER,
         fun_tfu INTEGER, funmac DATE, foi VARCHAR(2) CHARACTER SET WIN1252, mensal VARCHAR(2),
         quinzenal VARCHAR(2), ferias VARCHAR(2), rescisao VARCHAR(2), pparcela VARCHAR(2), sparcela VARCHAR(2),
         complementar VARCHAR(2), cal_men NUMERIC(18,2), cal_qui NUMERIC(18,2), cal_fer NUMERIC(18,2),
         cal_res NUMERIC(18,2), cal_1ap NUMERIC(18,2), cal_2ap NUMERIC(18,2), cal_rco NUMERIC(18,2),
         vrdeddep NUMERIC(18,2), calculo1 SMALLINT, calculo2 SMALLINT, calculo5 SMALLINT, calculo6 SMALLINT,
         calculom SMALLINT, calculoq SMALLINT, calculof SMALLINT, calculor SMALLINT, calculo1p SMALLINT,
         calculo2p SMALLINT, calculoc SMALLINT, qualmes1 DATE, qualmes2 DATE, qualmes5 DATE, qualmes6 DATE,
         datapag1 DATE, datapag2 DATE, datapag3 DATE, datapag4 DATE, datapag5 DATE, datapag6 DATE, datapag7 DATE,
         resafa DATE, respag DATE, resprc DATE, valor NUMERIC(18,2), calculado SMALLINT)
AS
DECLARE fim_mes DATE;
DECLARE tipo SMALLINT;
DECLARE mesdocalculo DATE;
DECLARE datadopagamento DATE;
DECLARE registro INTEGER;
DECLARE estabelecimento INTEGER;
DECLARE condicao INTEGER;
DECLARE parcela NUMERIC(18,2);
DECLARE dependentes NUMERIC(18,2);
DECLARE vazia DATE;
BEGIN
  fim_mes = vkt_monthend(vkt_year(meseano), vkt_month(meseano));
  vazia = vkt_encdate(1899, 12, 30);
  tabela = 'S1210';
  fun_tfu = tipofunc;
  FOR SELECT a.empreg, a.funcpf FROM fun a
      WHERE IIF(:selecao > 0, a.empreg = :selecao, a.empreg > 0) AND a.ativo = 1 AND a.funcpf <> '' AND
            a.funadm <= :fim_mes AND IIF(:tipofunc < 9, a.funtfu = :tipofunc, a.funtfu >= 0) AND a.funafp = 1 AND
            a.funcon <= 95
      GROUP BY a.empreg, a.funcpf
      ORDER BY MIN(a.funnom), a.funcpf
      INTO :emprega, :funcpf
  DO
  BEGIN
    calculo1 = 0; calculo2 = 0; calculo5 = 0; calculo6 = 0;
    qualmes1 = NULL; qualmes2 = NULL; qualmes5 = NULL; qualmes6 = NULL;
    datapag1 = NULL; datapag2 = NULL; datapag3 = NULL; datapag4 = NULL; datapag5 = NULL; datapag6 = NULL;
    datapag7 = NULL;
    FOR SELECT meseano, datapag, CASE calculo WHEN 0 THEN 1 WHEN 1 THEN 2 WHEN 2 THEN 5 ELSE 6 END FROM calend
        WHERE empreg = :emprega AND datapag BETWEEN :meseano AND :fim_mes
        ORDER BY meseano, calculo
        INTO :mesdocalculo, :datadopagamento, :tipo
    DO
    BEGIN
      IF (tipo = 1) THEN BEGIN calculo1 = 1; qualmes1 = mesdocalculo; datapag1 = datadopagamento; END
      ELSE IF (tipo = 2) THEN BEGIN calculo2 = 1; qualmes2 = mesdocalculo; datapag2 = datadopagamento; END
      ELSE IF (tipo = 5) THEN BEGIN calculo5 = 1; qualmes5 = mesdocalculo; datapag5 = datadopagamento; END
      ELSE BEGIN calculo6 = 1; qualmes6 = mesdocalculo; datapag6 = datadopagamento; END
    END

    SELECT FIRST 1 a.funnom, eso_categoria(a.cateso), a.funpis, a.tpregprev, a.indresbr, a.funcon,
           NULLIF(a.resafa, :vazia), NULLIF(a.respag, :vazia), NULLIF(a.resprc, :vazia)
    FROM fun a
    WHERE a.empreg = :emprega AND a.funcpf = :funcpf AND a.ativo = 1 AND a.funadm <= :fim_mes AND
          IIF(:tipofunc < 9, a.funtfu = :tipofunc, a.funtfu >= 0) AND a.funafp = 1 AND a.funcon <= 95
    ORDER BY a.funnom, a.funemp, a.funcod
    INTO :descricao, :cateso, :funpis, :indrpps, :indresbr, :funcon, :resafa, :respag, :resprc;
    protocolo = NULL;
    recibo = NULL;
    enviado = 0;
    SELECT FIRST 1 protocolo, recibo, IIF(enviado = 1, 1, 0) FROM e1210
    WHERE empreg = :emprega AND funcpf = :funcpf AND funmac = :meseano AND ativo = 1 AND enviado <= 1
    INTO :protocolo, :recibo, :enviado;
    enviado = COALESCE(enviado, 0);
    foi = IIF(enviado = 1, eso_marcaenviado(), '');
    funmac = meseano;
    evento = 0;
    SELECT b.empcgc, CASE WHEN b.tpinsc = 0 THEN 0 ELSE 1 END FROM empreg b WHERE b.codigo = :emprega
    INTO :cnpj, :tpinsc;
    mensal = ''; quinzenal = ''; ferias = ''; rescisao = ''; pparcela = ''; sparcela = ''; complementar = '';
    cal_men = 0; cal_qui = 0; cal_fer = 0; cal_res = 0; cal_1ap = 0; cal_2ap = 0; cal_rco = 0;
    calculom = 0; calculoq = 0; calculof = 0; calculor = 0; calculo1p = 0; calculo2p = 0; calculoc = 0;
    vrdeddep = 0;
    valor = 0;
    calculado = 0;

    IF (calculo2 = 1) THEN
    BEGIN
      SELECT COALESCE(SUM(c.calval), 0) FROM fun f
        LEFT JOIN cal c ON (c.calemp = f.funemp AND c.calcod = f.funcod AND c.calmac = :qualmes2 AND c.calesp = 2 AND
                            c.calpro = 9005 AND c.calval > 0)
      WHERE f.empreg = :emprega AND f.funcpf = :funcpf
      INTO :cal_qui;
      IF (cal_qui > 0) THEN
      BEGIN
        calculoq = 2;
        quinzenal = 'Q';
        valor = valor + cal_qui;
      END
    END

    FOR SELECT a.funemp, a.funcod, a.funcon FROM fun a
        WHERE a.empreg = :emprega AND a.funcpf = :funcpf AND a.ativo = 1 AND a.funadm <= :fim_mes AND
              IIF(:tipofunc < 9, a.funtfu = :tipofunc, a.funtfu >= 0) AND a.funafp = 1 AND a.funcon <= 83
        INTO :estabelecimento, :registro, :condicao
    DO
    BEGIN
      dependentes = NULL;
      SELECT MAX(dmedir) FROM dme WHERE dmeemp = :estabelecimento AND dmecod = :registro AND dmemac = :meseano
      INTO :dependentes;
      IF (COALESCE(dependentes, 0) > vrdeddep) THEN vrdeddep = dependentes;
      IF (calculo1 = 1 AND condicao <> 83) THEN
      BEGIN
        SELECT COALESCE(SUM(calval), 0) FROM cal
        WHERE calemp = :estabelecimento AND calcod = :registro AND calmac = :qualmes1 AND calesp = 1 AND
              calpro = 9005
        INTO :parcela;
        cal_men = cal_men + parcela;
        mensal = 'M';
        calculom = 1;
        valor = valor + parcela;
      END
      IF (EXISTS (SELECT 1 FROM fergozo WHERE feremp = :estabelecimento AND fercod = :registro AND
                                           cfrpag BETWEEN :meseano AND :fim_mes)) THEN
      BEGIN
        ferias = 'F';
        calculof = 3;
      END
    END

    FOR SELECT a.funemp, a.funcod, a.respag FROM fun a
        WHERE a.empreg = :emprega AND a.funcpf = :funcpf AND a.ativo = 1 AND a.funadm <= :fim_mes AND
              IIF(:tipofunc < 9, a.funtfu = :tipofunc, a.funtfu >= 0) AND a.funafp = 1 AND a.funcon = 83 AND
              a.respag BETWEEN :meseano AND :fim_mes
        INTO :estabelecimento, :registro, :datapag4
    DO
    BEGIN
      SELECT COALESCE(SUM(calval), 0) FROM cal
      WHERE calemp = :estabelecimento AND calcod = :registro AND calmac = :meseano AND calesp = 1 AND
            calpro = 5014
      INTO :parcela;
      cal_res = cal_res + parcela;
      rescisao = 'R';
      calculor = 4;
      valor = valor + parcela;
    END

    IF (calculo5 = 1) THEN
    BEGIN
      SELECT COALESCE(SUM(c.calval), 0) FROM fun f
        LEFT JOIN cal c ON (c.calemp = f.funemp AND c.calcod = f.funcod AND c.calmac = :qualmes5 AND c.calesp = 5 AND
                            c.calpro = 9005 AND c.calval > 0)
      WHERE f.empreg = :emprega AND f.funcpf = :funcpf
      INTO :cal_1ap;
      calculo1p = 5;
      pparcela = '1P';
      valor = valor + cal_1ap;
    END
    IF (calculo6 = 1) THEN
    BEGIN
      SELECT COALESCE(SUM(c.calval), 0) FROM fun f
        LEFT JOIN cal c ON (c.calemp = f.funemp AND c.calcod = f.funcod AND c.calmac = :qualmes6 AND c.calesp = 6 AND
                            c.calpro = 9005 AND c.calval > 0)
      WHERE f.empreg = :emprega AND f.funcpf = :funcpf
      INTO :cal_2ap;
      calculo2p = 6;
      sparcela = '2P';
      valor = valor + cal_2ap;
    END
    IF (resprc BETWEEN :meseano AND :fim_mes) THEN
    BEGIN
      SELECT COALESCE(SUM(c.calval), 0) FROM fun f
        LEFT JOIN cal c ON (c.calemp = f.funemp AND c.calcod = f.funcod AND c.calmac = :meseano AND c.calesp = 7 AND
                            c.calpro = 9005 AND c.calval > 0)
      WHERE f.empreg = :emprega AND f.funcpf = :funcpf
      INTO :cal_rco;
      calculoc = 7;
      datapag7 = resprc;
      complementar = 'RC';
      valor = valor + cal_rco;
    END
    SUSPEND;
  END
END^

-- The S-1200 (previdencia 0) or S-1202 (1) events sent in the competence, which an exclusion (S-3000)
-- can take back.
CREATE OR ALTER PROCEDURE sp_esocialexcluir1200 (selecao INTEGER, meseano DATE, previdencia INTEGER,
                                                 calculo INTEGER)
RETURNS (tabela VARCHAR(5), cnpj VARCHAR(14), tpinsc SMALLINT, emprega INTEGER, descricao VARCHAR(50),
         protocolo VARCHAR(60), recibo VARCHAR(40), enviado SMALLINT, evento SMALLINT, cateso INTEGER,
         funcpf VARCHAR(11), funpis VARCHAR(11), funrpp INTEGER, funmac DATE, foi VARCHAR(2) CHARACTER SET WIN1252,
         mensal VARCHAR(2), quinzenal VARCHAR(2), ferias VARCHAR(2), rescisao VARCHAR(2), pparcela VARCHAR(2),
         sparcela VARCHAR(2), complementar VARCHAR(2), valor NUMERIC(18,2), calculado SMALLINT)
AS
BEGIN
  tabela = IIF(previdencia = 0, 'S1200', 'S1202');
  FOR SELECT a.empreg, a.funcpf, a.funmac, a.protocoloexc, a.recibo, a.enviado,
             (SELECT FIRST 1 b.funnom FROM fun b
              WHERE b.empreg = a.empreg AND b.funcpf = a.funcpf AND b.ativo = 1 AND b.funrpp = :previdencia AND
                    b.funcon <= 95
              ORDER BY b.funnom, b.funemp, b.funcod) AS nome
      FROM e1200 a
      WHERE :previdencia = 0 AND IIF(:selecao > 0, a.empreg = :selecao, a.empreg > 0) AND a.funmac = :meseano AND
            a.ativo = 1 AND a.enviado = 1
      UNION ALL
      SELECT a.empreg, a.funcpf, a.funmac, a.protocoloexc, a.recibo, a.enviado,
             (SELECT FIRST 1 b.funnom FROM fun b
              WHERE b.empreg = a.empreg AND b.funcpf = a.funcpf AND b.ativo = 1 AND b.funrpp = :previdencia AND
                    b.funcon <= 95
              ORDER BY b.funnom, b.funemp, b.funcod)
      FROM e1202 a
      WHERE :previdencia = 1 AND IIF(:selecao > 0, a.empreg = :selecao, a.empreg > 0) AND a.funmac = :meseano AND
            a.ativo = 1 AND a.enviado = 1
      ORDER BY 7
      INTO :emprega, :funcpf, :funmac, :protocolo, :recibo, :enviado, :descricao
  DO
  BEGIN
    SELECT FIRST 1 eso_categoria(b.cateso), b.funpis, b.funrpp FROM fun b
    WHERE b.empreg = :emprega AND b.funcpf = :funcpf AND b.ativo = 1 AND b.funrpp = :previdencia AND b.funcon <= 95
    ORDER BY b.funnom, b.funemp, b.funcod
    INTO :cateso, :funpis, :funrpp;
    SELECT b.empcgc, CASE WHEN b.tpinsc = 0 THEN 0 ELSE 1 END FROM empreg b WHERE b.codigo = :emprega
    INTO :cnpj, :tpinsc;
    evento = 2;
    foi = 'E';
    mensal = ''; quinzenal = ''; ferias = ''; rescisao = ''; pparcela = ''; sparcela = ''; complementar = '';
    valor = 0;
    calculado = 1;
    SUSPEND;
  END
END^

-- The S-1210 events sent in the competence, with the calculations they carried.
CREATE OR ALTER PROCEDURE sp_esocialexcluir1210 (selecao INTEGER, meseano DATE, calculo INTEGER)
RETURNS (tabela VARCHAR(5), cnpj VARCHAR(14), tpinsc SMALLINT, emprega INTEGER, descricao VARCHAR(50),
         protocolo VARCHAR(60), recibo VARCHAR(40), enviado SMALLINT, evento SMALLINT, cateso INTEGER,
         funcpf VARCHAR(11), funpis VARCHAR(11), funrpp INTEGER, funmac DATE, foi VARCHAR(2) CHARACTER SET WIN1252,
         mensal VARCHAR(2), quinzenal VARCHAR(2), ferias VARCHAR(2), rescisao VARCHAR(2), pparcela VARCHAR(2),
         sparcela VARCHAR(2), complementar VARCHAR(2), cgc VARCHAR(30), cpf VARCHAR(30), valor NUMERIC(18,2),
         calculado SMALLINT)
AS
BEGIN
  tabela = 'S1210';
  FOR SELECT a.empreg, a.funcpf, a.funmac, a.protocoloexc, a.recibo, a.enviado, a.mensal, a.quinzenal, a.ferias,
             a.rescisao, a.pparcela, a.sparcela, a.complementar,
             (SELECT FIRST 1 b.funnom FROM fun b
              WHERE b.empreg = a.empreg AND b.funcpf = a.funcpf AND b.ativo = 1 AND (b.funcon <= 82 OR b.funcon = 95)
              ORDER BY b.funnom, b.funemp, b.funcod) AS nome
      FROM e1210 a
      WHERE IIF(:selecao > 0, a.empreg = :selecao, a.empreg > 0) AND a.funmac = :meseano AND a.ativo = 1 AND
            a.enviado = 1
      ORDER BY 14
      INTO :emprega, :funcpf, :funmac, :protocolo, :recibo, :enviado, :mensal, :quinzenal, :ferias, :rescisao,
           :pparcela, :sparcela, :complementar, :descricao
  DO
  BEGIN
    SELECT FIRST 1 eso_categoria(b.cateso), b.funpis, b.funrpp FROM fun b
    WHERE b.empreg = :emprega AND b.funcpf = :funcpf AND b.ativo = 1 AND (b.funcon <= 82 OR b.funcon = 95)
    ORDER BY b.funnom, b.funemp, b.funcod
    INTO :cateso, :funpis, :funrpp;
    SELECT b.empcgc, CASE WHEN b.tpinsc = 0 THEN 0 ELSE 1 END FROM empreg b WHERE b.codigo = :emprega
    INTO :cnpj, :tpinsc;
    SELECT numero FROM sp_mascaras(5, :cnpj) INTO :cgc;
    SELECT numero FROM sp_mascaras(3, :funcpf) INTO :cpf;
    evento = 2;
    foi = 'E';
    valor = 0;
    calculado = IIF(mensal = 'M', 1, 0);
    SUSPEND;
  END
END^

SET TERM ; ^
