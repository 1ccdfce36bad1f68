-- The worker's monthly data: the snapshot dme and what builds it, the salary tables, the salary
-- correction, transport companies and vouchers, materials, monthly averages, the shift calendar and
-- the union contribution list.

SET TERM ^ ;

-- Rest days and calendar days of the month for the weekly rest: the shift calendar's rest days and
-- holidays when the shift has a calendar for the month; otherwise the Sundays and the national
-- holidays that fall on another day, which are the same for every worker of the month: counted once
-- per transaction and kept in its context (every worker's snapshot asks for them).
CREATE OR ALTER PROCEDURE sp_descansosdomes (empreg INTEGER, tur INTEGER, mac DATE)
RETURNS (descansos INTEGER, dias INTEGER)
AS
DECLARE fin DATE;
DECLARE dia DATE;
DECLARE chave VARCHAR(40);
DECLARE r INTEGER;
BEGIN
  fin = DATEADD(-1 DAY TO DATEADD(1 MONTH TO mac));
  dias = fin - mac + 1;
  descansos = 0;
  IF (EXISTS (SELECT 1 FROM tme WHERE empreg = :empreg AND tmecod = :tur AND tmemac = :mac)) THEN
    SELECT COUNT(*) FROM tme WHERE empreg = :empreg AND tmecod = :tur AND tmemac = :mac AND tmesit IN (1, 3)
    INTO :descansos;
  ELSE
  BEGIN
    chave = 'DESCANSOS_DO_MES_' || mac;
    descansos = CAST(RDB$GET_CONTEXT('USER_TRANSACTION', chave) AS INTEGER);
    IF (descansos IS NULL) THEN
    BEGIN
      descansos = 0;
      dia = mac;
      WHILE (dia <= fin) DO
      BEGIN
        IF (EXTRACT(WEEKDAY FROM dia) = 0 OR fn_feriadonacional(dia) = 1) THEN descansos = descansos + 1;
        dia = dia + 1;
      END
      r = RDB$SET_CONTEXT('USER_TRANSACTION', chave, descansos);
    END
  END
  SUSPEND;
END^

-- The figures of a snapshot that follow from its salary, shift, union and dependants, given the
-- snapshot's payment form, shift, union, salary and worker kind; each output is named after the
-- column of dme it fills. Months count as 30 days; the daily hours are the shift's monthly divisor
-- (220 when it has none) over 30, rounded up at the fourth decimal as the calculations expect
-- (7.3334); rest days are the shift's rest days and holidays of the month when its calendar is built,
-- else the Sundays; the paid-rest percentage is rest days over the other days unless the shift carries
-- one typed by hand.
CREATE OR ALTER PROCEDURE sp_figurasdodme (emp INTEGER, cod INTEGER, mac DATE, pag INTEGER, tur INTEGER,
                                           sin INTEGER, sal NUMERIC(18,4), tfu INTEGER)
RETURNS (
  empreg TYPE OF COLUMN dme.empreg, emppcc TYPE OF COLUMN dme.emppcc, empdpc TYPE OF COLUMN dme.empdpc,
  dmeudi TYPE OF COLUMN dme.dmeudi, dmecme TYPE OF COLUMN dme.dmecme, dmehpd TYPE OF COLUMN dme.dmehpd,
  dmehse TYPE OF COLUMN dme.dmehse, dmedsr TYPE OF COLUMN dme.dmedsr, dmehrs TYPE OF COLUMN dme.dmehrs,
  dmepds TYPE OF COLUMN dme.dmepds, dmesph TYPE OF COLUMN dme.dmesph, dmespd TYPE OF COLUMN dme.dmespd,
  dmesdm TYPE OF COLUMN dme.dmesdm, dmespm TYPE OF COLUMN dme.dmespm, dmesca TYPE OF COLUMN dme.dmesca,
  dmemed TYPE OF COLUMN dme.dmemed, dmemme TYPE OF COLUMN dme.dmemme, dmesfa TYPE OF COLUMN dme.dmesfa,
  dmeirf TYPE OF COLUMN dme.dmeirf, indirf TYPE OF COLUMN dme.indirf, dmedir TYPE OF COLUMN dme.dmedir,
  sindis TYPE OF COLUMN dme.sindis, sinprs TYPE OF COLUMN dme.sinprs, sinvrs TYPE OF COLUMN dme.sinvrs,
  sincfd TYPE OF COLUMN dme.sincfd, sinvcc TYPE OF COLUMN dme.sinvcc, sintrs TYPE OF COLUMN dme.sintrs,
  sintcc TYPE OF COLUMN dme.sintcc, sinpms TYPE OF COLUMN dme.sinpms, sinvms TYPE OF COLUMN dme.sinvms,
  sinmms TYPE OF COLUMN dme.sinmms, sinmam TYPE OF COLUMN dme.sinmam, sindr1 TYPE OF COLUMN dme.sindr1,
  sindr2 TYPE OF COLUMN dme.sindr2, sindr3 TYPE OF COLUMN dme.sindr3, sindr4 TYPE OF COLUMN dme.sindr4,
  sinmsi TYPE OF COLUMN dme.sinmsi, sinmrs TYPE OF COLUMN dme.sinmrs, sinmcc TYPE OF COLUMN dme.sinmcc,
  sinsmc TYPE OF COLUMN dme.sinsmc, sinsmc2 TYPE OF COLUMN dme.sinsmc2, sinsmc3 TYPE OF COLUMN dme.sinsmc3,
  sinsmc4 TYPE OF COLUMN dme.sinsmc4)
AS
DECLARE reg INTEGER;
DECLARE pcc INTEGER;
DECLARE dpc INTEGER;
DECLARE cme NUMERIC(18,4) = 220;
DECLARE hpd NUMERIC(18,4);
DECLARE turdsr NUMERIC(18,4) = 0;
DECLARE turtat INTEGER = 0;
DECLARE fin DATE;
DECLARE descansos INTEGER = 0;
DECLARE dias INTEGER;
DECLARE pds NUMERIC(18,4);
DECLARE dsr NUMERIC(18,4);
DECLARE sdm NUMERIC(18,4);
DECLARE sph NUMERIC(18,4);
DECLARE spd NUMERIC(18,4);
DECLARE med INTEGER = 1;
DECLARE mme INTEGER = 0;
DECLARE sfa INTEGER;
DECLARE irf INTEGER;
DECLARE vdep NUMERIC(18,4) = 0;
DECLARE s_dis TYPE OF COLUMN sin.sindis = 0;
DECLARE s_prs TYPE OF COLUMN sin.sinprs = 0;
DECLARE s_vrs TYPE OF COLUMN sin.sinvrs = 0;
DECLARE s_cfd TYPE OF COLUMN sin.sincfd = 0;
DECLARE s_vcc TYPE OF COLUMN sin.sinvcc = 0;
DECLARE s_trs TYPE OF COLUMN sin.sintrs = 0;
DECLARE s_tcc TYPE OF COLUMN sin.sintcc = 0;
DECLARE s_pms TYPE OF COLUMN sin.sinpms = 0;
DECLARE s_vms TYPE OF COLUMN sin.sinvms = 0;
DECLARE s_mms TYPE OF COLUMN sin.sinmms = 0;
DECLARE s_mam TYPE OF COLUMN sin.sinmam = 0;
DECLARE s_dr1 TYPE OF COLUMN sin.sindr1 = 0;
DECLARE s_dr2 TYPE OF COLUMN sin.sindr2 = 0;
DECLARE s_dr3 TYPE OF COLUMN sin.sindr3 = 0;
DECLARE s_dr4 TYPE OF COLUMN sin.sindr4 = 0;
DECLARE s_msi TYPE OF COLUMN sin.sinmsi = 0;
DECLARE s_mrs TYPE OF COLUMN sin.sinmrs = 0;
DECLARE s_mcc TYPE OF COLUMN sin.sinmcc = 0;
DECLARE s_smc TYPE OF COLUMN sin.sinsmc = 0;
DECLARE s_smc2 TYPE OF COLUMN sin.sinsmc2 = 0;
DECLARE s_smc3 TYPE OF COLUMN sin.sinsmc3 = 0;
DECLARE s_smc4 TYPE OF COLUMN sin.sinsmc4 = 0;
BEGIN
  -- A teacher without a registry salary earns the sum of his teaching contracts a month: each contract's
  -- weekly hours times its monthly coefficient at its value per hour, as the payroll pays them.
  IF (tfu = 7 AND sal = 0) THEN
  BEGIN
    SELECT COALESCE(SUM(ROUND(cdphse * cdpsal * cdpaul, 2)), 0) FROM cdp
    WHERE cdpemp = :emp AND cdpcod = :cod AND cdphse > 0 INTO :sal;
    pag = 0;
  END
  SELECT empreg, emppcc, empdpc FROM emp WHERE empcod = :emp INTO :reg, :pcc, :dpc;

  SELECT FIRST 1 t.turmen, t.turdsr, t.turtat FROM tur t
  WHERE t.empreg = :reg AND t.turcod = :tur AND t.turmac <= :mac
  ORDER BY t.turmac DESC
  INTO :cme, :turdsr, :turtat;
  IF (cme IS NULL OR cme <= 0) THEN cme = 220;
  hpd = CAST(CEILING(cme * 10000 / 30) AS NUMERIC(18,4)) / 10000;

  fin = DATEADD(-1 DAY TO DATEADD(1 MONTH TO mac));
  SELECT descansos, dias FROM sp_descansosdomes (:reg, :tur, :mac) INTO :descansos, :dias;
  IF (COALESCE(turtat, 0) = 1) THEN pds = turdsr;
  ELSE IF (dias > descansos) THEN pds = ROUND(CAST(descansos AS NUMERIC(18,8)) * 100 / (dias - descansos), 4);
  ELSE pds = 0;
  dsr = ROUND(descansos * hpd, 2);

  IF (pag <> 0) THEN
  BEGIN
    sph = sal;
    sdm = ROUND(sal * cme, 2);
    spd = ROUND(sal * hpd, 4);
  END
  ELSE
  BEGIN
    sdm = sal;
    sph = ROUND(CAST(sal AS NUMERIC(18,8)) / cme, 4);
    spd = ROUND(CAST(sal AS NUMERIC(18,8)) / 30, 4);
  END

  -- The union's figures, copied into the snapshot with its own (zero without a union).
  SELECT COALESCE(sinres, 1), COALESCE(sincom, 0),
         sindis, sinprs, sinvrs, sincfd, sinvcc, sintrs, sintcc, sinpms, sinvms, sinmms, sinmam, sindr1, sindr2,
         sindr3, sindr4, sinmsi, sinmrs, sinmcc, sinsmc, sinsmc2, sinsmc3, sinsmc4
  FROM sin WHERE sinemp = :emp AND sincod = :sin
  INTO :med, :mme,
       :s_dis, :s_prs, :s_vrs, :s_cfd, :s_vcc, :s_trs, :s_tcc, :s_pms, :s_vms, :s_mms, :s_mam,
       :s_dr1, :s_dr2, :s_dr3, :s_dr4, :s_msi, :s_mrs, :s_mcc, :s_smc, :s_smc2, :s_smc3, :s_smc4;

  -- Family allowance: children and stepchildren, or disabled ones at any age. The quota ceases from the
  -- month after the 14th birthday, so it is still due in the month of the birthday, the 1st included.
  -- The income-tax dependants are counted in the same reading of the dependants.
  SELECT COUNT(IIF(fdeins = 1
                   AND (fdenct IS NULL OR fdenct <= :fin)
                   AND (fdecon = 2 OR fdepar IN (1, 2) AND fdenct >= DATEADD(-14 YEAR TO :mac)), 1, NULL)),
         COUNT(IIF(fdeirf = 1, 1, NULL))
  FROM fde WHERE fdeemp = :emp AND fdecod = :cod AND ativo = 1
  INTO :sfa, :irf;
  SELECT indirf FROM calctabelas WHERE mac = :mac INTO :vdep;
  IF (ROW_COUNT = 0) THEN
    SELECT t.indirf FROM calc_tabelasdomes (:mac) t INTO :vdep;

  empreg = reg; emppcc = pcc; empdpc = dpc;
  dmeudi = 30; dmecme = cme; dmehpd = hpd; dmehse = ROUND(cme / 5, 2);
  dmedsr = dsr; dmehrs = cme - dsr; dmepds = pds;
  dmesph = sph; dmespd = spd; dmesdm = sdm; dmespm = sdm; dmesca = sal;
  dmemed = med; dmemme = mme; dmesfa = sfa; dmeirf = irf;
  indirf = COALESCE(vdep, 0); dmedir = irf * COALESCE(vdep, 0);
  sindis = s_dis; sinprs = s_prs; sinvrs = s_vrs; sincfd = s_cfd; sinvcc = s_vcc; sintrs = s_trs;
  sintcc = s_tcc; sinpms = s_pms; sinvms = s_vms; sinmms = s_mms; sinmam = s_mam; sindr1 = s_dr1;
  sindr2 = s_dr2; sindr3 = s_dr3; sindr4 = s_dr4; sinmsi = s_msi; sinmrs = s_mrs; sinmcc = s_mcc;
  sinsmc = s_smc; sinsmc2 = s_smc2; sinsmc3 = s_smc3; sinsmc4 = s_smc4;
  SUSPEND;
END^

-- Writes the procedures that copy into a worker's monthly snapshot (dme) and work out its figures as
-- plain statements, column by column, from the columns of fun and dme and the outputs of
-- sp_figurasdodme as they stand when it runs, so that the copies made for every worker of every
-- calculation read neither the catalogue nor a statement built on the fly. The database's creation
-- runs it once the tables are declared:
--   sp_dmedoregistro (emp, cod, mac): the worker's registry row into his snapshot of a month, every
--     column that fun and dme share but the snapshot's own (key, ATIVO, ENVIADO, PROVOK), and PROVOK
--     cleared (what the month's provision was worked out from may have changed), in the one write;
--   sp_dmedoregistrocalculado (emp, cod, mac): the same copy with the month's figures worked out from
--     the registry's payment form, shift, union, salary and kind, in one write of the wide row: what
--     the copy followed by sp_calculardme leaves, column by column; a snapshot that already holds
--     every one of those values (a recalculation with nothing changed) is not written again, since a
--     write of the wide row costs a new version of it, its old one kept and later cleared, and the
--     pages the commit writes;
--   sp_calculardme (emp, cod, mac): the figures of a snapshot that is there, from its own payment form,
--     shift, union, salary and kind;
--   sp_dmedomes (emp, cod, mac, origem): the snapshot of one month into another month that has none,
--     with ENVIADO and PROVOK cleared.
CREATE OR ALTER PROCEDURE sp_escrevercopiasdodme
AS
DECLARE nome VARCHAR(31);
DECLARE figura SMALLINT;
DECLARE lf CHAR(1);
DECLARE lista VARCHAR(12000) = '';
DECLARE valores VARCHAR(12000) = '';
DECLARE atribuicoes VARCHAR(16000) = '';
DECLARE copialista VARCHAR(12000) = '';
DECLARE copiavalores VARCHAR(12000) = '';
DECLARE copiaatribuicoes VARCHAR(16000) = '';
DECLARE figuras VARCHAR(2000) = '';
DECLARE variaveis VARCHAR(2000) = '';
DECLARE declaracoes VARCHAR(4000) = '';
DECLARE figatribuicoes VARCHAR(4000) = '';
DECLARE leitura VARCHAR(1000);
DECLARE cabecalho VARCHAR(6000);
DECLARE mescla VARCHAR(300);
DECLARE comprimento VARCHAR(12);
DECLARE diferencas BLOB SUB_TYPE TEXT = '';
BEGIN
  lf = ASCII_CHAR(10);
  -- The figures: one variable of the column's type for each output of sp_figurasdodme.
  -- A text compares equal to the same text with trailing blanks: a text column also compares lengths,
  -- so that a snapshot left as it is holds the very value the write would have given it. In a character
  -- set of one byte a character, as the registry's texts are, the length in bytes is the length, and it
  -- is read for less.
  FOR SELECT TRIM(p.rdb$parameter_name),
             (SELECT IIF(fd.rdb$field_type IN (14, 37),
                         IIF(cd.rdb$bytes_per_character = 1, 'OCTET_LENGTH', 'CHAR_LENGTH'), NULL)
              FROM rdb$relation_fields d
              JOIN rdb$fields fd ON fd.rdb$field_name = d.rdb$field_source
              LEFT JOIN rdb$character_sets cd ON cd.rdb$character_set_id = fd.rdb$character_set_id
              WHERE d.rdb$relation_name = 'DME' AND d.rdb$field_name = p.rdb$parameter_name)
      FROM rdb$procedure_parameters p
      WHERE p.rdb$procedure_name = 'SP_FIGURASDODME' AND p.rdb$package_name IS NULL AND p.rdb$parameter_type = 1
      ORDER BY p.rdb$parameter_number
      INTO :nome, :comprimento
  DO
  BEGIN
    figuras = figuras || IIF(figuras = '', '', ', ') || nome;
    variaveis = variaveis || IIF(variaveis = '', '', ', ') || ':v_' || nome;
    declaracoes = declaracoes || 'DECLARE v_' || nome || ' TYPE OF COLUMN dme.' || nome || ';' || lf;
    figatribuicoes = figatribuicoes || ',' || lf || '    ' || nome || ' = :v_' || nome;
    diferencas = diferencas || ' OR' || lf || '    d.' || nome || ' IS DISTINCT FROM :v_' || nome ||
                 COALESCE(' OR ' || comprimento || '(d.' || nome || ') <> ' || comprimento || '(:v_' || nome || ')', '');
  END
  FOR SELECT TRIM(d.rdb$field_name),
             IIF(EXISTS (SELECT 1 FROM rdb$procedure_parameters p
                         WHERE p.rdb$procedure_name = 'SP_FIGURASDODME' AND p.rdb$package_name IS NULL
                           AND p.rdb$parameter_type = 1 AND p.rdb$parameter_name = d.rdb$field_name), 1, 0),
             IIF(fd.rdb$field_type IN (14, 37) OR ff.rdb$field_type IN (14, 37),
                 IIF(fd.rdb$field_type IN (14, 37) AND ff.rdb$field_type IN (14, 37) AND
                     cd.rdb$bytes_per_character = 1 AND cf.rdb$bytes_per_character = 1,
                     'OCTET_LENGTH', 'CHAR_LENGTH'), NULL)
      FROM rdb$relation_fields d
      JOIN rdb$fields fd ON fd.rdb$field_name = d.rdb$field_source
      JOIN rdb$relation_fields f ON f.rdb$relation_name = 'FUN' AND f.rdb$field_name = d.rdb$field_name
      JOIN rdb$fields ff ON ff.rdb$field_name = f.rdb$field_source
      LEFT JOIN rdb$character_sets cd ON cd.rdb$character_set_id = fd.rdb$character_set_id
      LEFT JOIN rdb$character_sets cf ON cf.rdb$character_set_id = ff.rdb$character_set_id
      WHERE d.rdb$relation_name = 'DME' AND fd.rdb$computed_blr IS NULL AND ff.rdb$computed_blr IS NULL
        AND d.rdb$field_name NOT IN ('DMEEMP', 'DMECOD', 'DMEMAC', 'ATIVO', 'ENVIADO', 'PROVOK')
      ORDER BY d.rdb$field_position
      INTO :nome, :figura, :comprimento
  DO
  BEGIN
    lista = lista || ', ' || nome;
    valores = valores || ', f.' || nome;
    IF (atribuicoes <> '') THEN atribuicoes = atribuicoes || ',' || lf || '    ';
    atribuicoes = atribuicoes || nome || ' = f.' || nome;
    -- The copy with the figures leaves out the columns that the figures fill.
    IF (figura = 0) THEN
    BEGIN
      copialista = copialista || ', ' || nome;
      copiavalores = copiavalores || ', f.' || nome;
      IF (copiaatribuicoes <> '') THEN copiaatribuicoes = copiaatribuicoes || ',' || lf || '    ';
      copiaatribuicoes = copiaatribuicoes || nome || ' = f.' || nome;
      diferencas = diferencas || ' OR' || lf || '    d.' || nome || ' IS DISTINCT FROM f.' || nome ||
                   COALESCE(' OR ' || comprimento || '(d.' || nome || ') <> ' || comprimento || '(f.' || nome || ')', '');
    END
  END
  -- Both copies merge the registry row into the month's.
  mescla =
    '  MERGE INTO dme d USING (SELECT * FROM fun WHERE funemp = :emp AND funcod = :cod) f' || lf ||
    '  ON (d.dmeemp = f.funemp AND d.dmecod = f.funcod AND d.dmemac = :mac)' || lf;
  EXECUTE STATEMENT
    'CREATE OR ALTER PROCEDURE sp_dmedoregistro (emp INTEGER, cod INTEGER, mac DATE)' || lf ||
    'AS' || lf ||
    'BEGIN' || lf ||
    mescla ||
    '  WHEN MATCHED THEN UPDATE SET' || lf || '    ' || atribuicoes || ',' || lf || '    PROVOK = 0' || lf ||
    '  WHEN NOT MATCHED THEN INSERT (dmeemp, dmecod, dmemac, PROVOK' || lista || ')' || lf ||
    '  VALUES (f.funemp, f.funcod, :mac, 0' || valores || ');' || lf ||
    'END';

  leitura =
    '  SELECT ' || figuras || lf ||
    '  FROM sp_figurasdodme (:emp, :cod, :mac, :pag, :tur, :sin, :sal, :tfu)' || lf ||
    '  INTO ' || variaveis || ';' || lf;
  -- What both writers of the figures start with: the payment form, shift, union, salary and kind read
  -- from @ (the registry for a new copy, the month's row for a snapshot that is there), and the figures.
  cabecalho =
    'AS' || lf ||
    'DECLARE pag INTEGER;' || lf || 'DECLARE tur INTEGER;' || lf || 'DECLARE sin INTEGER;' || lf ||
    'DECLARE sal NUMERIC(18,4);' || lf || 'DECLARE tfu INTEGER;' || lf ||
    declaracoes ||
    'BEGIN' || lf ||
    '  SELECT COALESCE(funpag, 0), COALESCE(funtur, 0), COALESCE(funsin, 0), COALESCE(funsal, 0),' ||
    ' COALESCE(funtfu, 0)' || lf ||
    '  FROM @' || lf ||
    '  INTO :pag, :tur, :sin, :sal, :tfu;' || lf ||
    '  IF (ROW_COUNT = 0) THEN EXIT;' || lf ||
    leitura;
  EXECUTE STATEMENT
    'CREATE OR ALTER PROCEDURE sp_dmedoregistrocalculado (emp INTEGER, cod INTEGER, mac DATE)' || lf ||
    REPLACE(cabecalho, '@', 'fun WHERE funemp = :emp AND funcod = :cod') ||
    mescla ||
    '  WHEN MATCHED AND (d.PROVOK IS DISTINCT FROM 0' || diferencas || ') THEN UPDATE SET' || lf ||
    '    ' || copiaatribuicoes || ',' || lf || '    PROVOK = 0' || figatribuicoes || lf ||
    '  WHEN NOT MATCHED THEN INSERT (dmeemp, dmecod, dmemac, PROVOK' || copialista || ', ' || figuras || ')' || lf ||
    '  VALUES (f.funemp, f.funcod, :mac, 0' || copiavalores || ', ' || variaveis || ');' || lf ||
    'END';

  EXECUTE STATEMENT
    'CREATE OR ALTER PROCEDURE sp_calculardme (emp INTEGER, cod INTEGER, mac DATE)' || lf ||
    REPLACE(cabecalho, '@', 'dme WHERE dmeemp = :emp AND dmecod = :cod AND dmemac = :mac') ||
    '  UPDATE dme SET' || SUBSTRING(figatribuicoes FROM 2) || lf ||
    '  WHERE dmeemp = :emp AND dmecod = :cod AND dmemac = :mac;' || lf ||
    'END';

  lista = '';
  FOR SELECT TRIM(r.rdb$field_name)
      FROM rdb$relation_fields r
      JOIN rdb$fields f ON f.rdb$field_name = r.rdb$field_source
      WHERE r.rdb$relation_name = 'DME' AND f.rdb$computed_blr IS NULL AND r.rdb$field_name <> 'DMEMAC'
      ORDER BY r.rdb$field_position
      INTO :nome
  DO lista = lista || ', ' || nome;
  EXECUTE STATEMENT
    'CREATE OR ALTER PROCEDURE sp_dmedomes (emp INTEGER, cod INTEGER, mac DATE, origem DATE)' || lf ||
    'AS' || lf ||
    'BEGIN' || lf ||
    '  INSERT INTO dme (dmemac' || lista || ')' || lf ||
    '  SELECT :mac' || lista || lf ||
    '  FROM dme WHERE dmeemp = :emp AND dmecod = :cod AND dmemac = :origem;' || lf ||
    '  UPDATE dme SET provok = 0, enviado = 0 WHERE dmeemp = :emp AND dmecod = :cod AND dmemac = :mac;' || lf ||
    'END';
END^

SET TERM ; ^

EXECUTE PROCEDURE sp_escrevercopiasdodme;

SET TERM ^ ;

-- Refreshes the worker's snapshot of a month from the registry and works out its figures. A month
-- that already has its snapshot and is followed by a later one is closed: its registry copy (salary,
-- condition ... as they were then, or as corrected afterwards) is kept and only the figures are
-- worked out again.
CREATE OR ALTER PROCEDURE sp_dadosdofuncionario (emp INTEGER, cod INTEGER, mac DATE)
AS
BEGIN
  mac = DATEADD(1 - EXTRACT(DAY FROM mac) DAY TO mac);
  -- A worker who is not in the registry leaves nothing: the copy stops at his registry row. The later
  -- months are looked for first: without one (the month is the latest, as it mostly is) the month's own
  -- row need not be looked for.
  IF (NOT EXISTS (SELECT 1 FROM dme WHERE dmeemp = :emp AND dmecod = :cod AND dmemac > :mac) OR
      NOT EXISTS (SELECT 1 FROM dme WHERE dmeemp = :emp AND dmecod = :cod AND dmemac = :mac)) THEN
    -- the copy clears the month's provision mark: what it was worked out from may have changed; the
    -- wide row is written once, with its figures
    EXECUTE PROCEDURE sp_dmedoregistrocalculado (:emp, :cod, :mac);
  ELSE IF (EXISTS (SELECT 1 FROM fun WHERE funemp = :emp AND funcod = :cod)) THEN
    EXECUTE PROCEDURE sp_calculardme (:emp, :cod, :mac);
END^

-- Rewrites the worker's snapshot of a month with the values given. A month without a snapshot starts
-- as a copy of the worker's latest earlier month (or of the registry), so that the columns not given
-- here (admission, documents, termination ...) are there too.
CREATE OR ALTER PROCEDURE sp_tabeladme (
  emp_cod INTEGER, fun_cod INTEGER, meseano DATE, fun_nom VARCHAR(50), sin_cod INTEGER, fun_sal NUMERIC(18,4),
  fun_pag INTEGER, fun_tfu INTEGER, fun_tur INTEGER, fun_cbo VARCHAR(6), fun_pcc INTEGER, fun_niv INTEGER,
  fun_tab INTEGER, fun_com INTEGER, fun_cta VARCHAR(30), fun_pin NUMERIC(18,4), fun_mob INTEGER, fun_car INTEGER,
  fun_per NUMERIC(18,4), fun_pen NUMERIC(18,4), fun_vat INTEGER, fun_pva NUMERIC(18,4), fun_anu INTEGER,
  fun_bie INTEGER, fun_tri INTEGER, fun_qui INTEGER, fun_ipq DATE, fun_dms INTEGER, fun_adt INTEGER,
  fun_paq NUMERIC(18,4), fun_vaq NUMERIC(18,4), fun_not INTEGER, fun_bno INTEGER, fun_hat INTEGER,
  fun_rcr INTEGER, fun_cbc INTEGER, fun_cmc INTEGER, fun_ceb INTEGER, fun_cam INTEGER, fun_alm INTEGER,
  fun_svg INTEGER, fun_vsv NUMERIC(18,4), fun_ame INTEGER, fun_vam NUMERIC(18,4), fun_bpe INTEGER, fun_ape INTEGER,
  fun_fgd INTEGER, tom_tip INTEGER, cen_tro VARCHAR(60), fun_cao VARCHAR(40), nni_vel VARCHAR(40),
  nfa_ixa VARCHAR(40), fun_pdc INTEGER, fun_pfc INTEGER, fun_vco NUMERIC(18,4), fun_con INTEGER, funccc INTEGER,
  funbco INTEGER, nbanco VARCHAR(40), funcag VARCHAR(10), nagenc VARCHAR(40), funnbc VARCHAR(20),
  funcco VARCHAR(20), funcef VARCHAR(5))
AS
DECLARE anterior DATE;
BEGIN
  meseano = DATEADD(1 - EXTRACT(DAY FROM meseano) DAY TO meseano);
  IF (NOT EXISTS (SELECT 1 FROM dme WHERE dmeemp = :emp_cod AND dmecod = :fun_cod AND dmemac = :meseano)) THEN
  BEGIN
    SELECT MAX(dmemac) FROM dme WHERE dmeemp = :emp_cod AND dmecod = :fun_cod AND dmemac < :meseano INTO :anterior;
    IF (anterior IS NOT NULL) THEN
      EXECUTE PROCEDURE sp_dmedomes (:emp_cod, :fun_cod, :meseano, :anterior);
    ELSE
      EXECUTE PROCEDURE sp_dmedoregistro (:emp_cod, :fun_cod, :meseano);
    IF (NOT EXISTS (SELECT 1 FROM dme WHERE dmeemp = :emp_cod AND dmecod = :fun_cod AND dmemac = :meseano)) THEN
      INSERT INTO dme (dmeemp, dmecod, dmemac) VALUES (:emp_cod, :fun_cod, :meseano);
  END
  UPDATE dme SET
    funnom = :fun_nom, funsin = :sin_cod, funsal = :fun_sal, funpag = :fun_pag, funtfu = :fun_tfu,
    funtur = :fun_tur, funcbo = :fun_cbo, funpcc = :fun_pcc, funniv = :fun_niv, funtab = :fun_tab,
    funcom = :fun_com, functa = :fun_cta, funpin = :fun_pin, funmob = :fun_mob, funcar = :fun_car,
    funper = :fun_per, funpen = :fun_pen, funvat = :fun_vat, funpva = :fun_pva, funanu = :fun_anu,
    funbie = :fun_bie, funtri = :fun_tri, funqui = :fun_qui, funipq = :fun_ipq, fundms = :fun_dms,
    funadt = :fun_adt, funpaq = :fun_paq, funvaq = :fun_vaq, funnot = :fun_not, funbno = :fun_bno,
    funhat = :fun_hat, funrcr = :fun_rcr, funcbc = :fun_cbc, funcmc = :fun_cmc, funceb = :fun_ceb,
    funcam = :fun_cam, funalm = :fun_alm, funsvg = :fun_svg, funvsv = :fun_vsv, funame = :fun_ame,
    funvam = :fun_vam, funbpe = :fun_bpe, funape = :fun_ape, funfgd = :fun_fgd, tomtip = :tom_tip,
    centro = :cen_tro, funcao = :fun_cao, nnivel = :nni_vel, nfaixa = :nfa_ixa, funpdc = :fun_pdc,
    funpfc = :fun_pfc, funvco = :fun_vco, funcon = :fun_con, funccc = :funccc, funbco = :funbco,
    nbanco = :nbanco, funcag = :funcag, nagenc = :nagenc, funnbc = :funnbc, funcco = :funcco,
    funcef = :funcef, provok = 0
  WHERE dmeemp = :emp_cod AND dmecod = :fun_cod AND dmemac = :meseano;
  EXECUTE PROCEDURE sp_calculardme (:emp_cod, :fun_cod, :meseano);
END^

SET TERM ; ^
