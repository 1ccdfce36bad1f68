-- Procedures behind the payroll sheets, guides, bank lists and personnel controls, and the columns
-- and tables they read.

SET TERM ^ ;

-- Admissions, dismissals and transfers of an establishment between two dates, one row per worker and
-- movement, coded as the CAGED codes them. A worker who arrived by transfer starts on the transfer
-- date; one who left by transfer leaves on it.
CREATE OR ALTER PROCEDURE sp_movimentosdomes (emp INTEGER, ini DATE, fin DATE)
RETURNS (funcod INTEGER, movimento INTEGER, datamov DATE)
AS
DECLARE adm DATE;
DECLARE afa DATE;
DECLARE dtr DATE;
DECLARE ftr SMALLINT;
DECLARE pre SMALLINT;
DECLARE vim SMALLINT;
DECLARE cau SMALLINT;
BEGIN
  FOR SELECT f.funcod, f.funadm, f.resafa, f.fundtr, f.funftr, f.funpre, f.funvim, f.rescau
      FROM fun f
      WHERE f.funemp = :emp AND f.ativo = 1
      INTO :funcod, :adm, :afa, :dtr, :ftr, :pre, :vim, :cau
  DO
  BEGIN
    IF (ftr = 2) THEN
    BEGIN
      IF (dtr BETWEEN ini AND fin) THEN
      BEGIN
        movimento = 70;
        datamov = dtr;
        SUSPEND;
      END
    END
    ELSE IF (adm BETWEEN ini AND fin) THEN
    BEGIN
      movimento = CASE
                    WHEN pre = 4 THEN 35
                    WHEN pre IN (2, 3) THEN 70
                    WHEN vim = 14 THEN 25
                    WHEN pre = 0 THEN 10
                    ELSE 20
                  END;
      datamov = adm;
      SUSPEND;
    END
    IF (ftr = 1) THEN
    BEGIN
      IF (dtr BETWEEN ini AND fin) THEN
      BEGIN
        movimento = 80;
        datamov = dtr;
        SUSPEND;
      END
    END
    ELSE IF (afa BETWEEN ini AND fin) THEN
    BEGIN
      movimento = CASE
                    WHEN cau = 0 THEN 32
                    WHEN cau IN (3, 9) THEN 40
                    WHEN cau = 4 THEN 50
                    WHEN cau = 5 THEN 60
                    WHEN cau IN (6, 7) THEN 45
                    ELSE 31
                  END;
      datamov = afa;
      SUSPEND;
    END
  END
END^

-- Worker movements of the month for the summary's counts: one row per worker and movement (codes of
-- sp_movimentosdomes) plus one row with movement 100 per worker on the books at the end of the month
-- before, so that previous + admissions + transfers in - dismissals - transfers out is the month's end.
-- tfu 0 counts every kind but domestic workers, 1 only domestic workers; cta narrows to an account.
CREATE OR ALTER PROCEDURE sp_qtdefuncionarios (emp INTEGER, mac DATE, cta VARCHAR(31), tfu INTEGER,
                                               fme DATE, man DATE)
RETURNS (movimento INTEGER, fun_cod INTEGER, fun_nom VARCHAR(50))
AS
DECLARE ini DATE;
DECLARE fin DATE;
DECLARE antes DATE;
BEGIN
  ini = DATEADD(1 - EXTRACT(DAY FROM mac) DAY TO mac);
  fin = COALESCE(fme, DATEADD(-1 DAY TO DATEADD(1 MONTH TO ini)));
  antes = DATEADD(-1 DAY TO ini);
  IF (cta IS NULL OR TRIM(cta) = '') THEN cta = '%';
  FOR SELECT f.funcod, f.funnom
      FROM fun f
      WHERE f.funemp = :emp AND f.ativo = 1
        AND ((:tfu = 1 AND f.funtfu = 2) OR (:tfu <> 1 AND f.funtfu <> 2))
        AND COALESCE(f.functa, '') LIKE :cta
        AND (CASE WHEN f.funftr = 2 THEN f.fundtr ELSE f.funadm END) <= :antes
        AND NOT (f.funftr = 1 AND COALESCE(f.fundtr, :antes) <= :antes)
        AND NOT (f.funftr <> 1 AND COALESCE(f.resafa, :ini) <= :antes)
      INTO :fun_cod, :fun_nom
  DO
  BEGIN
    movimento = 100;
    SUSPEND;
  END
  FOR SELECT m.movimento, f.funcod, f.funnom
      FROM sp_movimentosdomes (:emp, :ini, :fin) m
      JOIN fun f ON f.funemp = :emp AND f.funcod = m.funcod
      WHERE ((:tfu = 1 AND f.funtfu = 2) OR (:tfu <> 1 AND f.funtfu <> 2))
        AND COALESCE(f.functa, '') LIKE :cta
      INTO :movimento, :fun_cod, :fun_nom
  DO SUSPEND;
END^

-- Rebuilds the CAGED lines of an establishment and month from the month's movements of its CLT
-- workers (employees and teachers). Lines that still stand keep the user's mark; new lines go into
-- the file; lines whose movement is gone are removed.
CREATE OR ALTER PROCEDURE sp_caged (emp INTEGER, mac DATE)
AS
DECLARE ini DATE;
DECLARE fin DATE;
DECLARE cod INTEGER;
DECLARE mov INTEGER;
DECLARE dia DATE;
DECLARE tip INTEGER;
DECLARE cgc VARCHAR(14);
DECLARE horas NUMERIC(18,4);
DECLARE pis VARCHAR(11);
DECLARE sex SMALLINT;
DECLARE nct DATE;
DECLARE esc SMALLINT;
DECLARE cat INTEGER;
DECLARE sal NUMERIC(18,4);
DECLARE pag SMALLINT;
DECLARE adm DATE;
DECLARE nom VARCHAR(50);
DECLARE ctp VARCHAR(15);
DECLARE ser VARCHAR(6);
DECLARE ufc VARCHAR(2);
DECLARE cor SMALLINT;
DECLARE def SMALLINT;
DECLARE cbo VARCHAR(6);
DECLARE tte SMALLINT;
DECLARE gra SMALLINT;
DECLARE par SMALLINT;
DECLARE tel SMALLINT;
DECLARE mfg SMALLINT;
DECLARE seg INTEGER;
BEGIN
  ini = DATEADD(1 - EXTRACT(DAY FROM mac) DAY TO mac);
  fin = DATEADD(-1 DAY TO DATEADD(1 MONTH TO ini));
  SELECT CASE WHEN e.emptip = 1 THEN 2 ELSE 1 END, e.empcgc FROM emp e WHERE e.empcod = :emp INTO :tip, :cgc;

  DELETE FROM cg2 c
  WHERE c.cg2emp = :emp AND c.cg2mac = :ini
    AND NOT EXISTS (SELECT 1 FROM sp_movimentosdomes (:emp, :ini, :fin) m
                    JOIN fun f ON f.funemp = :emp AND f.funcod = m.funcod AND f.funtfu IN (0, 7)
                    WHERE m.funcod = c.cg2cod AND m.movimento = c.cg2mov);

  FOR SELECT m.funcod, m.movimento, m.datamov, TRIM(f.funpis), f.funsex, f.funnct, f.funesc, f.funcat, f.funsal,
             f.funpag, f.funadm, f.funnom, f.functp, f.funser, u.nome, f.funcor, f.fundef, f.funcbo, f.funtte,
             f.aprgravida, f.trabparcial, f.teletrabalho, f.multafgts, f.segdes,
             (SELECT FIRST 1 t.turmen FROM tur t
              WHERE t.empreg = f.empreg AND t.turcod = f.funtur AND t.turmac <= :ini ORDER BY t.turmac DESC)
      FROM sp_movimentosdomes (:emp, :ini, :fin) m
      JOIN fun f ON f.funemp = :emp AND f.funcod = m.funcod AND f.funtfu IN (0, 7)
      LEFT JOIN uf u ON u.codigo = f.funufc
      INTO :cod, :mov, :dia, :pis, :sex, :nct, :esc, :cat, :sal, :pag, :adm, :nom, :ctp, :ser, :ufc, :cor, :def,
           :cbo, :tte, :gra, :par, :tel, :mfg, :seg, :horas
  DO
  BEGIN
    -- Weekly hours from the shift's monthly hours (220 without a shift): monthly / 30 * 6.
    IF (COALESCE(horas, 0) <= 0) THEN horas = 220;
    horas = ROUND(horas / 30 * 6, 2);
    IF (NOT EXISTS (SELECT 1 FROM cg2 WHERE cg2mac = :ini AND cg2emp = :emp AND cg2cod = :cod AND cg2mov = :mov)) THEN
      INSERT INTO cg2 (cg2mac, cg2emp, cg2cod, cg2mov, cg2son) VALUES (:ini, :emp, :cod, :mov, 1);
    UPDATE cg2 SET
      cg2tip = :tip, cg2cgc = :cgc, cg2pis = COALESCE(:pis, ''), cg2sex = :sex, cg2nct = :nct, cg2esc = :esc,
      cg2cat = :cat, cg2sal = ROUND(:sal, 2), cg2pag = :pag, cg2hse = :horas, cg2adm = :adm, cg2dtr = :dia,
      cg2dia = CASE WHEN :mov IN (31, 32, 40, 45, 50, 60) THEN EXTRACT(DAY FROM CAST(:dia AS DATE)) ELSE 0 END,
      cg2nom = LEFT(:nom, 40), cg2ctp = :ctp, cg2ser = :ser, cg2ufc = COALESCE(:ufc, ''), cg2cor = :cor,
      cg2def = :def, cg2cbo = :cbo, cg2apr = CASE WHEN :cat = 7 THEN 1 ELSE 0 END,
      cg2tde = CASE WHEN :tte <> 0 THEN 'S' ELSE 'N' END,
      -- An admission carries the registry's mark of a worker admitted while receiving the insurance.
      segdes = CASE WHEN :mov IN (10, 20, 25, 35) AND :seg = 1 THEN 1 ELSE 0 END,
      gravida = CASE WHEN :gra = 1 THEN 1 ELSE 0 END, parcial = CASE WHEN :par = 1 THEN 1 ELSE 0 END,
      teletrab = CASE WHEN :tel = 1 THEN 1 ELSE 0 END, intermit = 0, multafg = CASE WHEN :mfg = 1 THEN 1 ELSE 0 END
    WHERE cg2mac = :ini AND cg2emp = :emp AND cg2cod = :cod AND cg2mov = :mov;
  END
END^

-- Workers of an establishment dismissed within a period whose termination may give the right to
-- unemployment insurance, the same the screen marks all at once: dismissal without just cause, end of
-- contract, early end by dismissal, reciprocal fault or force majeure (causes 1, 6, 7, 8, 10), of
-- employees, teachers and public servants of the general regime and domestic workers with FGTS,
-- admitted by the end of the month. Without a period, the month of mac.
CREATE OR ALTER PROCEDURE sp_seguro (emp INTEGER, mac DATE, ini DATE, fin DATE)
RETURNS (fun_emp INTEGER, fun_cod INTEGER, fun_nom VARCHAR(50), fun_son VARCHAR(3), fun_afa DATE, fun_cau SMALLINT)
AS
BEGIN
  IF (ini IS NULL) THEN ini = DATEADD(1 - EXTRACT(DAY FROM mac) DAY TO mac);
  IF (fin IS NULL) THEN fin = DATEADD(-1 DAY TO DATEADD(1 MONTH TO DATEADD(1 - EXTRACT(DAY FROM mac) DAY TO mac)));
  FOR SELECT f.funemp, f.funcod, f.funnom, CASE WHEN f.funson = 1 THEN 'SIM' ELSE 'NAO' END, f.resafa, f.rescau
      FROM fun f
      WHERE f.funemp = :emp AND f.ativo = 1 AND f.funftr <> 1 AND f.funrpp = 0
        AND f.resafa BETWEEN :ini AND :fin
        AND f.rescau IN (1, 6, 7, 8, 10)
        AND f.funadm <= DATEADD(-1 DAY TO DATEADD(1 MONTH TO DATEADD(1 - EXTRACT(DAY FROM :mac) DAY TO :mac)))
        AND (f.funtfu IN (0, 7, 8) OR (f.funtfu = 2 AND f.funfgd = 1))
      ORDER BY f.funnom
      INTO :fun_emp, :fun_cod, :fun_nom, :fun_son, :fun_afa, :fun_cau
  DO SUSPEND;
END^

-- The registrations a worker held in the establishments he was transferred through, from the given
-- one back to the first: the establishment, the registration there and the day its period began (the
-- transfer into it, or the admission for the first). The chain is followed through the origin rows
-- that name the next registration, whatever the flag passed says.
CREATE OR ALTER PROCEDURE sp_transferencias (emp INTEGER, fun INTEGER, ftr INTEGER, adm DATE)
RETURNS (fun_etr INTEGER, fun_nco INTEGER, fun_dtr DATE)
AS
DECLARE oemp INTEGER;
DECLARE ocod INTEGER;
DECLARE odtr DATE;
DECLARE passos INTEGER = 0;
BEGIN
  fun_etr = emp;
  fun_nco = fun;
  WHILE (passos < 100) DO
  BEGIN
    oemp = NULL;
    SELECT FIRST 1 f.funemp, f.funcod, f.fundtr FROM fun f
    WHERE f.funetr = :fun_etr AND f.funnco = :fun_nco AND f.funftr = 1
    INTO :oemp, :ocod, :odtr;
    IF (oemp IS NOT NULL) THEN fun_dtr = odtr;
    ELSE IF (passos = 0 AND adm IS NOT NULL) THEN fun_dtr = adm;
    ELSE SELECT f.funadm FROM fun f WHERE f.funemp = :fun_etr AND f.funcod = :fun_nco INTO :fun_dtr;
    SUSPEND;
    IF (oemp IS NULL) THEN LEAVE;
    fun_etr = oemp;
    fun_nco = ocod;
    passos = passos + 1;
  END
END^

-- Schedules the periodic exams of a worker that fall due by the end of the competence: the periodic
-- exams of his position (car, or the worker's own position when car is 0) that apply at his age,
-- each due its periodicity after the last exam of that kind on record (or after admission). An exam
-- already overdue is scheduled on the first day of the competence. Only opc 1 schedules; nothing is
-- scheduled twice, since the new row becomes the last one on record.
CREATE OR ALTER PROCEDURE sp_vencimentoexames (emp INTEGER, mac DATE, cod INTEGER, car INTEGER, opc INTEGER)
AS
DECLARE ini DATE;
DECLARE fin DATE;
DECLARE nct DATE;
DECLARE adm DATE;
DECLARE idade INTEGER;
DECLARE exa INTEGER;
DECLARE dsc VARCHAR(100);
DECLARE meses INTEGER;
DECLARE ultimo DATE;
DECLARE vence DATE;
BEGIN
  IF (opc IS DISTINCT FROM 1) THEN EXIT;
  ini = DATEADD(1 - EXTRACT(DAY FROM mac) DAY TO mac);
  fin = DATEADD(-1 DAY TO DATEADD(1 MONTH TO ini));
  SELECT CASE WHEN COALESCE(:car, 0) > 0 THEN :car ELSE f.funcar END, f.funnct, f.funadm
  FROM fun f WHERE f.funemp = :emp AND f.funcod = :cod
  INTO :car, :nct, :adm;
  IF (car IS NULL) THEN EXIT;
  idade = NULL;
  IF (nct IS NOT NULL) THEN
    idade = EXTRACT(YEAR FROM fin) - EXTRACT(YEAR FROM nct) -
            CASE WHEN EXTRACT(MONTH FROM fin) * 100 + EXTRACT(DAY FROM fin) <
                      EXTRACT(MONTH FROM nct) * 100 + EXTRACT(DAY FROM nct) THEN 1 ELSE 0 END;
  FOR SELECT e.sequencia, e.descricao,
             CASE e.periodo WHEN 25 THEN 36 WHEN 26 THEN 48 WHEN 27 THEN 60 ELSE e.periodo END
      FROM efu u
      JOIN exames e ON e.sequencia = u.efucod
      WHERE u.efuemp = :emp AND u.efucar = :car AND e.periodico = 1 AND e.periodo > 0
        AND (e.idade00 = 1 OR (e.idade45 = 1 AND :idade > 45) OR (e.idade70 = 1 AND :idade > 70))
      INTO :exa, :dsc, :meses
  DO
  BEGIN
    ultimo = NULL;
    SELECT MAX(r.rmbdia) FROM rmb r WHERE r.rmbemp = :emp AND r.rmbfun = :cod AND r.rmbcex = :exa INTO :ultimo;
    ultimo = COALESCE(ultimo, adm);
    IF (ultimo IS NOT NULL) THEN
    BEGIN
      vence = DATEADD(meses MONTH TO ultimo);
      IF (vence <= fin) THEN
        INSERT INTO rmb (rmbemp, rmbfun, rmbcod, rmbcex, rmbdsc, rmbdia, rmbtip, rmbexa, situacao)
        VALUES (:emp, :cod, GEN_ID(GEN_EXAMEREALIZADO, 1), :exa, :dsc,
                CASE WHEN :vence < :ini THEN :ini ELSE :vence END, 1, 1, 0);
    END
  END
END^

-- The establishment's banks and agencies for the bank list, with each of its current accounts (a bank
-- without accounts comes once, with an empty account).
CREATE OR ALTER PROCEDURE sp_relbancos (emp INTEGER)
RETURNS (ban_cod INTEGER, ban_num VARCHAR(3), ban_nom VARCHAR(40), age_num VARCHAR(10), age_nom VARCHAR(40),
         age_cid VARCHAR(30), age_est VARCHAR(2), ban_cmp VARCHAR(3), ban_ide VARCHAR(15), ban_c_c VARCHAR(15))
AS
BEGIN
  FOR SELECT b.bancod, LPAD(b.bannum, 3, '0'), b.bannom, b.agenum, b.agenom, b.agecid, b.ageest, b.bancmp,
             COALESCE(NULLIF(TRIM(c.banide), ''), b.banide), COALESCE(c.banc_c, '')
      FROM ban b
      LEFT JOIN cco c ON c.ccoemp = b.banemp AND c.ccocod = b.bancod
      WHERE b.banemp = :emp
      ORDER BY b.bannom, b.agenum, c.banc_c
      INTO :ban_cod, :ban_num, :ban_nom, :age_num, :age_nom, :age_cid, :age_est, :ban_cmp, :ban_ide, :ban_c_c
  DO SUSPEND;
END^

-- The lines of one worker's payslip in printing order: the earnings and deductions, then the three
-- totals. With opc 0 the items of no value are left out (a negative one prints, as the totals hold it)
-- and a calculation whose net pay is zero prints nothing; with opc 1 (print payslips with a zero net
-- amount too) every item prints.
CREATE OR ALTER PROCEDURE sp_reciboduplo (emp INTEGER, cod INTEGER, mac DATE, esp INTEGER, opc INTEGER)
RETURNS (calpro INTEGER, calnom VARCHAR(50), calref VARCHAR(30), calval NUMERIC(18,4), calncc VARCHAR(60))
AS
DECLARE liquido NUMERIC(18,4);
BEGIN
  mac = DATEADD(1 - EXTRACT(DAY FROM mac) DAY TO mac);
  SELECT SUM(c.calval) FROM cal c
  WHERE c.calemp = :emp AND c.calcod = :cod AND c.calmac = :mac AND c.calesp = :esp AND c.calpro = 9005
  INTO :liquido;
  IF (COALESCE(liquido, 0) = 0 AND opc IS DISTINCT FROM 1) THEN EXIT;
  FOR SELECT c.calpro, COALESCE(NULLIF(TRIM(c.calnom), ''), p.pronom), c.calref, c.calval, c.calncc
      FROM cal c
      LEFT JOIN emp e ON e.empcod = c.calemp
      LEFT JOIN pro p ON p.empreg = e.empreg AND p.procod = c.calpro
      WHERE c.calemp = :emp AND c.calcod = :cod AND c.calmac = :mac AND c.calesp = :esp
        AND ((c.calpro <= 9002 AND (c.calval <> 0 OR :opc = 1)) OR c.calpro IN (9003, 9004, 9005))
      ORDER BY c.calpro, c.calccc
      INTO :calpro, :calnom, :calref, :calval, :calncc
  DO SUSPEND;
END^

-- Credits, debits and net pay of the month's calculation per account of the establishment's
-- cost-centre plan, each account with the items of its sub-accounts; cta narrows to the account and
-- the accounts below it (every account when empty). Accounts without items are left out.
CREATE OR ALTER PROCEDURE sp_resumocc (emp INTEGER, mac DATE, esp INTEGER, cta VARCHAR(30))
RETURNS (rfp_ccc VARCHAR(30), rfp_ncc VARCHAR(50), rfp_cre NUMERIC(18,4), rfp_deb NUMERIC(18,4),
         rfp_liq NUMERIC(18,4))
AS
DECLARE plano INTEGER;
BEGIN
  mac = DATEADD(1 - EXTRACT(DAY FROM mac) DAY TO mac);
  cta = COALESCE(TRIM(cta), '');
  SELECT e.emppcc FROM emp e WHERE e.empcod = :emp INTO :plano;
  FOR SELECT p.pcccta, p.pccnom,
             (SELECT COALESCE(SUM(c.calval), 0) FROM cal c
              WHERE c.calemp = :emp AND c.calmac = :mac AND c.calesp = :esp AND c.calpro BETWEEN 1 AND 5000
                AND c.calccc STARTING WITH p.pcccta),
             (SELECT COALESCE(SUM(c.calval), 0) FROM cal c
              WHERE c.calemp = :emp AND c.calmac = :mac AND c.calesp = :esp AND c.calpro BETWEEN 5001 AND 9002
                AND c.calccc STARTING WITH p.pcccta)
      FROM pcc p
      WHERE p.pccemp = :plano AND p.pcccta STARTING WITH :cta AND TRIM(COALESCE(p.pcccta, '')) <> ''
      ORDER BY p.pcccta
      INTO :rfp_ccc, :rfp_ncc, :rfp_cre, :rfp_deb
  DO
  BEGIN
    rfp_liq = rfp_cre - rfp_deb;
    IF (rfp_cre <> 0 OR rfp_deb <> 0) THEN SUSPEND;
  END
END^

-- Net amounts credited to workers' bank accounts for a month and kind of calculation: the net pay
-- (9005) of the kind, or the termination's net amount (5014) for terminations (4) and complementary
-- terminations (7). Terminations are those whose last day lies in the search period (in the month
-- when none was asked), complementary ones those of the month, vacations those whose enjoyment starts
-- in the search period when one was asked. tfu 9 takes every kind of worker; cta narrows to a cost
-- centre (the account of the net-pay row). Workers without a registered bank, or not paid by bank credit
-- ("Créditar" NÃO, funccc 0: paid in cash or by cheque, as the net-pay list's "COM CONTA" reads it), are
-- not credited here. A termination copies its items into the month's payroll (kind 1), its net amount
-- 5014 among them: the monthly list leaves out a worker whose payroll holds that copy, whose net amount the
-- termination's list pays.
CREATE OR ALTER PROCEDURE sp_creditosbancarios (emp INTEGER, mac DATE, adm DATE, ini DATE, fin DATE, tfu INTEGER,
                                                esp INTEGER, cta VARCHAR(40))
RETURNS (dme_cod INTEGER, fun_mat VARCHAR(10), fun_nom VARCHAR(50), fun_cpf VARCHAR(11), fun_cco VARCHAR(20),
         fun_cag VARCHAR(10), cal_val NUMERIC(18,4), ban_num VARCHAR(3), ban_nom VARCHAR(40), age_num VARCHAR(10),
         age_nom VARCHAR(40), fun_crb VARCHAR(1))
AS
DECLARE item INTEGER;
DECLARE periodo SMALLINT;
BEGIN
  mac = DATEADD(1 - EXTRACT(DAY FROM mac) DAY TO mac);
  IF (adm IS NULL) THEN adm = DATEADD(-1 DAY TO DATEADD(1 MONTH TO mac));
  IF (cta IS NULL OR TRIM(cta) = '') THEN cta = '%';
  item = CASE WHEN esp IN (4, 7) THEN 5014 ELSE 9005 END;
  periodo = CASE WHEN ini > DATE '1900-01-01' AND fin >= ini THEN 1 ELSE 0 END;
  FOR SELECT f.funcod, f.funmat, f.funnom, f.funcpf, f.funcco, f.funcag, SUM(c.calval),
             LPAD(b.bannum, 3, '0'), MAX(b.bannom), b.agenum, MAX(b.agenom),
             CASE WHEN f.funcrb = 'N' THEN 'N' ELSE 'S' END
      FROM cal c
      JOIN fun f ON f.funemp = c.calemp AND f.funcod = c.calcod
      JOIN ban b ON b.banemp = f.funemp AND b.bancod = f.funbco
      WHERE c.calemp = :emp AND c.calmac = :mac AND c.calesp = :esp AND c.calpro = :item AND c.calccc LIKE :cta
        AND f.ativo = 1 AND f.funafp = 1 AND f.funccc = 1 AND f.funadm <= :adm AND (:tfu >= 9 OR f.funtfu = :tfu)
        AND (:esp <> 4 OR (:periodo = 1 AND f.resafa BETWEEN :ini AND :fin)
                       OR (:periodo = 0 AND f.resafa BETWEEN :mac AND :adm))
        AND (:esp <> 7 OR f.resmrc = :mac)
        AND (:esp <> 1 OR NOT EXISTS (SELECT 1 FROM cal t
                                      WHERE t.calemp = c.calemp AND t.calcod = c.calcod AND t.calmac = c.calmac
                                        AND t.calesp = 1 AND t.calpro = 5014))
        AND (:esp <> 3 OR :periodo = 0
             OR EXISTS (SELECT 1 FROM fergozo g
                        WHERE g.feremp = c.calemp AND g.fercod = c.calcod AND g.feripa = c.feripa
                          AND g.ferper = c.ferper AND g.ferigo BETWEEN :ini AND :fin))
      GROUP BY f.funcod, f.funmat, f.funnom, f.funcpf, f.funcco, f.funcag, b.bannum, b.agenum, f.funcrb
      HAVING SUM(c.calval) > 0
      INTO :dme_cod, :fun_mat, :fun_nom, :fun_cpf, :fun_cco, :fun_cag, :cal_val, :ban_num, :ban_nom, :age_num,
           :age_nom, :fun_crb
  DO SUSPEND;
END^

-- The banks (bco 0), or banks and agencies (bco 1), that receive credits; see sp_creditosbancarios.
CREATE OR ALTER PROCEDURE sp_bancoscredito (emp INTEGER, mac DATE, adm DATE, ini DATE, fin DATE, tfu INTEGER,
                                            esp INTEGER, bco INTEGER, slc INTEGER, cta VARCHAR(40))
RETURNS (ban_num VARCHAR(3), ban_nom VARCHAR(40), age_num VARCHAR(10), age_nom VARCHAR(40), qtde INTEGER,
         total NUMERIC(18,4))
AS
BEGIN
  FOR SELECT r.ban_num, MAX(r.ban_nom), CASE WHEN :bco = 1 THEN r.age_num ELSE '' END,
             MAX(CASE WHEN :bco = 1 THEN r.age_nom ELSE '' END), COUNT(*), SUM(r.cal_val)
      FROM sp_creditosbancarios (:emp, :mac, :adm, :ini, :fin, COALESCE(:slc, :tfu), :esp, :cta) r
      GROUP BY 1, 3
      ORDER BY 2, 3
      INTO :ban_num, :ban_nom, :age_num, :age_nom, :qtde, :total
  DO SUSPEND;
END^

-- The workers credited at one bank (and agency with bco 1); see sp_creditosbancarios. son 0 or 1
-- gives the listed workers that mark ("N" or "S") once, the first time the list of that bank is read
-- with that choice, so the marks the user changes afterwards survive the list's refreshes; son 2
-- keeps the stored marks and ends the choice.
CREATE OR ALTER PROCEDURE sp_funcionarioscredito (emp INTEGER, mac DATE, adm DATE, ini DATE, fin DATE, tfu INTEGER,
                                                  esp INTEGER, bco INTEGER, slc INTEGER, nba VARCHAR(10),
                                                  age VARCHAR(10), cta VARCHAR(40), son INTEGER)
RETURNS (dme_cod INTEGER, fun_mat VARCHAR(10), fun_nom VARCHAR(50), fun_cpf VARCHAR(11), fun_cco VARCHAR(20),
         fun_cag VARCHAR(10), cal_val NUMERIC(18,4), fun_crb VARCHAR(1), ban_num VARCHAR(3), age_num VARCHAR(10))
AS
DECLARE chave VARCHAR(80);
DECLARE geracao VARCHAR(20);
DECLARE aplicar SMALLINT = 0;
DECLARE r INTEGER;
BEGIN
  geracao = COALESCE(RDB$GET_CONTEXT('USER_SESSION', 'CREDITO_SN'), '0');
  IF (son IN (0, 1)) THEN
  BEGIN
    chave = LEFT('CREDITO_SN_' || geracao || '_' || emp || '_' || mac || '_' || esp || '_' || TRIM(nba) || '_' ||
                 COALESCE(TRIM(age), '') || '_' || COALESCE(cta, ''), 80);
    IF (RDB$GET_CONTEXT('USER_SESSION', chave) IS DISTINCT FROM CAST(son AS VARCHAR(1))) THEN
    BEGIN
      aplicar = 1;
      r = RDB$SET_CONTEXT('USER_SESSION', chave, son);
    END
  END
  ELSE
    r = RDB$SET_CONTEXT('USER_SESSION', 'CREDITO_SN', CAST(geracao AS INTEGER) + 1);
  FOR SELECT r.dme_cod, r.fun_mat, r.fun_nom, r.fun_cpf, r.fun_cco, r.fun_cag, r.cal_val, r.fun_crb, r.ban_num,
             r.age_num
      FROM sp_creditosbancarios (:emp, :mac, :adm, :ini, :fin, COALESCE(:slc, :tfu), :esp, :cta) r
      WHERE r.ban_num = LPAD(TRIM(:nba), 3, '0') AND (:bco <> 1 OR r.age_num = TRIM(:age))
      ORDER BY r.fun_nom
      INTO :dme_cod, :fun_mat, :fun_nom, :fun_cpf, :fun_cco, :fun_cag, :cal_val, :fun_crb, :ban_num, :age_num
  DO
  BEGIN
    IF (aplicar = 1) THEN
    BEGIN
      fun_crb = CASE WHEN son = 1 THEN 'S' ELSE 'N' END;
      UPDATE fun SET funcrb = :fun_crb WHERE funemp = :emp AND funcod = :dme_cod;
    END
    SUSPEND;
  END
END^

-- Income tax withheld per worker and kind of tax in a month: 1 monthly payroll, 2 self-employed and
-- carriers, 3 fortnightly advance, 4 vacation, 5 termination and complementary termination, 6 13th
-- salary, 9 profit sharing (5048, taxed apart). unf 0 takes the head office and every branch of the CNPJ root cg1, otherwise only the
-- establishment cod; cta narrows to a cost-centre account. Under the cash regime (reg 1) the monthly
-- payroll is that of the month before, which is paid in this month. A termination copies its items into
-- the month's payroll, its net amount 5014 among them: that copy's tax is the termination's (5), not withheld
-- a second time by the monthly payroll.
CREATE OR ALTER PROCEDURE sp_darfretencoes (cod INTEGER, mac DATE, cg1 VARCHAR(8), unf INTEGER, reg INTEGER,
                                            cta VARCHAR(30))
RETURNS (funemp INTEGER, funcod INTEGER, imposto INTEGER, virf NUMERIC(18,4))
AS
DECLARE folha DATE;
BEGIN
  folha = CASE WHEN reg = 1 THEN DATEADD(-1 MONTH TO mac) ELSE mac END;
  cta = COALESCE(TRIM(cta), '');
  FOR SELECT c.calemp, c.calcod,
             CASE WHEN c.calpro = 5048 THEN 9
                  ELSE CASE c.calesp WHEN 1 THEN CASE WHEN c.funtfu IN (4, 5) THEN 2 ELSE 1 END
                                     WHEN 2 THEN 3 WHEN 3 THEN 4 WHEN 4 THEN 5 WHEN 7 THEN 5 ELSE 6 END END,
             SUM(c.calval)
      FROM cal c
      JOIN emp e ON e.empcod = c.calemp
      WHERE ((:unf = 0 AND e.empcg1 = :cg1 AND e.empreg > 0) OR (:unf <> 0 AND e.empcod = :cod))
        AND c.calpro IN (5002, 5003, 5021, 5022, 5023, 5048) AND c.calccc STARTING WITH :cta
        AND ((c.calesp = 1 AND c.calmac = :folha
              AND NOT EXISTS (SELECT 1 FROM cal t
                              WHERE t.calemp = c.calemp AND t.calcod = c.calcod AND t.calmac = c.calmac
                                AND t.calesp = 1 AND t.calpro = 5014))
             OR (c.calesp IN (2, 3, 4, 5, 6, 7) AND c.calmac = :mac))
      GROUP BY 1, 2, 3
      HAVING SUM(c.calval) <> 0
      INTO :funemp, :funcod, :imposto, :virf
  DO SUSPEND;
END^

-- The DARF guides of a month (opc 0), one per kind of tax and cost centre, or the worker lines behind
-- them (opc 1). Income tax on work is paid under revenue code 0561, on profit sharing under 3562 and on
-- self-employed work under 0588, by the 20th of the following month; the PIS on the payroll (pct percent
-- of the INSS bases of the monthly payroll, kind 8, and of the 13th salary, kind 7, plus the pending
-- amount pis brought in at the first level) under 8301 by the 25th; each due date moved back to the
-- business day before a weekend or national holiday (Lei 11.196/2005 art. 70 I d, MP 2.158-35/2001
-- art. 18). The income tax from 05/2023 and the PIS from 01/2024 are declared in the DCTFWeb and paid by
-- the DARF it numbers (IN RFB 2.005/2021 art. 19-A): those guides say so in observacao2 and serve as
-- conference copies. niv is the position of the level in the plan's list of levels (1 the first, no
-- split by centre); pcc picks one centre.
CREATE OR ALTER PROCEDURE sp_darf (cod INTEGER, mes DATE, cen INTEGER, niv INTEGER, reg INTEGER, pcc INTEGER,
                                   cg1 VARCHAR(8), unf INTEGER, opc INTEGER, nom VARCHAR(60), fon VARCHAR(40),
                                   cgm VARCHAR(18), pct NUMERIC(18,4), pis NUMERIC(18,4))
RETURNS (empresa VARCHAR(60), fone VARCHAR(40), periodoinicial DATE, cnpj VARCHAR(18), codreceita INTEGER,
         vencimento DATE, valorprincipal NUMERIC(18,4), valormulta NUMERIC(18,4), valorjuros NUMERIC(18,4),
         valortotal NUMERIC(18,4), observacao1 VARCHAR(40), observacao2 VARCHAR(60), centro VARCHAR(50),
         imposto INTEGER, fun_nom VARCHAR(50), virf NUMERIC(18,4), tipo VARCHAR(40))
AS
DECLARE mac DATE;
DECLARE nivel INTEGER;
DECLARE cta VARCHAR(30);
DECLARE porcentro SMALLINT;
DECLARE pendente NUMERIC(18,4);
DECLARE base NUMERIC(18,4);
DECLARE dctfweb VARCHAR(60) = 'CONFERÊNCIA - RECOLHER PELA DCTFWEB';
BEGIN
  mac = DATEADD(1 - EXTRACT(DAY FROM mes) DAY TO mes);
  empresa = nom;
  fone = fon;
  cnpj = cgm;
  periodoinicial = DATEADD(-1 DAY TO DATEADD(1 MONTH TO mac));
  valormulta = 0;
  valorjuros = 0;
  observacao2 = '';
  pct = COALESCE(pct, 0);
  niv = COALESCE(niv, 1);
  pcc = COALESCE(pcc, 0);
  porcentro = CASE WHEN niv > 1 OR pcc > 0 THEN 1 ELSE 0 END;
  nivel = NULL;
  IF (niv > 1 AND pcc <= 0) THEN
    SELECT DISTINCT p.pccniv FROM pcc p WHERE p.pccemp = :cen ORDER BY p.pccniv ROWS :niv TO :niv INTO :nivel;

  FOR SELECT '', '' FROM rdb$database WHERE :porcentro = 0
      UNION ALL
      SELECT p.pcccta, p.pccnom FROM pcc p
      WHERE :porcentro = 1 AND p.pccemp = :cen AND ((:pcc > 0 AND p.pcccod = :pcc) OR (:pcc <= 0 AND p.pccniv = :nivel))
      INTO :cta, :centro
  DO
  BEGIN
    IF (opc = 1) THEN
    BEGIN
      FOR SELECT f.funnom, r.imposto, r.virf
          FROM sp_darfretencoes (:cod, :mac, :cg1, :unf, :reg, :cta) r
          JOIN fun f ON f.funemp = r.funemp AND f.funcod = r.funcod
          INTO :fun_nom, :imposto, :virf
      DO
      BEGIN
        tipo = DECODE(imposto, 1, 'FOLHA DE PAGAMENTO', 2, 'AUTONOMOS/TRANSPORTADORES', 3, 'ADIANTAMENTO QUINZENAL',
                      4, 'FERIAS', 5, 'RESCISAO', 6, '13 SALARIO', 9, 'PLR');
        SUSPEND;
      END
    END
    ELSE
    BEGIN
      fun_nom = NULL;
      virf = NULL;
      tipo = NULL;
      vencimento = fn_diautilanterior(DATEADD(19 DAY TO DATEADD(1 MONTH TO mac)));
      observacao2 = CASE WHEN mac >= DATE '2023-05-01' THEN :dctfweb ELSE '' END;
      FOR SELECT r.imposto, SUM(r.virf) FROM sp_darfretencoes (:cod, :mac, :cg1, :unf, :reg, :cta) r
          GROUP BY r.imposto HAVING SUM(r.virf) > 0
          INTO :imposto, :valorprincipal
      DO
      BEGIN
        codreceita = CASE imposto WHEN 2 THEN 588 WHEN 9 THEN 3562 ELSE 561 END;
        valortotal = valorprincipal;
        observacao1 = 'IRRF - ' || DECODE(imposto, 1, 'FOLHA DE PAGAMENTO', 2, 'AUTONOMOS/TRANSPORTADORES',
                                          3, 'ADIANTAMENTO QUINZENAL', 4, 'FERIAS', 5, 'RESCISAO', 6, '13 SALARIO',
                                          9, 'PARTICIPACAO NOS LUCROS');
        SUSPEND;
      END

      IF (pct > 0 OR (porcentro = 0 AND COALESCE(pis, 0) > 0)) THEN
      BEGIN
        codreceita = 8301;
        vencimento = fn_diautilanterior(DATEADD(24 DAY TO DATEADD(1 MONTH TO mac)));
        observacao2 = CASE WHEN mac >= DATE '2024-01-01' THEN :dctfweb ELSE '' END;
        -- kind 8 on the monthly payroll, with the pending amount; kind 7 on the 13th salary
        base = 0;
        SELECT COALESCE(SUM(c.calval), 0) FROM cal c JOIN emp e ON e.empcod = c.calemp
        WHERE ((:unf = 0 AND e.empcg1 = :cg1 AND e.empreg > 0) OR (:unf <> 0 AND e.empcod = :cod))
          AND c.calmac = :mac AND c.calesp = 1 AND c.calpro = 9011 AND c.funtfu <> 2 AND c.calccc STARTING WITH :cta
        INTO :base;
        pendente = CASE WHEN porcentro = 0 THEN COALESCE(pis, 0) ELSE 0 END;
        valorprincipal = ROUND(base * pct / 100, 2) + pendente;
        IF (valorprincipal > 0) THEN
        BEGIN
          imposto = 8;
          valortotal = valorprincipal;
          observacao1 = 'PIS SOBRE FOLHA';
          SUSPEND;
        END
        base = 0;
        SELECT COALESCE(SUM(c.calval), 0) FROM cal c JOIN emp e ON e.empcod = c.calemp
        WHERE ((:unf = 0 AND e.empcg1 = :cg1 AND e.empreg > 0) OR (:unf <> 0 AND e.empcod = :cod))
          AND c.calmac = :mac AND c.calesp = 6 AND c.calpro = 9012 AND c.funtfu <> 2 AND c.calccc STARTING WITH :cta
        INTO :base;
        valorprincipal = ROUND(base * pct / 100, 2);
        IF (valorprincipal > 0) THEN
        BEGIN
          imposto = 7;
          valortotal = valorprincipal;
          observacao1 = 'PIS SOBRE 13 SALARIO';
          SUSPEND;
        END
      END
    END
  END
END^

-- The INSS of a month for one cost centre (and the centres below it; geral 'S' takes the whole
-- establishment), from the bases and contributions the calculation wrote into cal:
-- - the kind of calculation is the sheets' option index (0 to 6 the kinds 1 to 7, 7 the monthly payroll
--   with the complementary terminations); regime 0 takes the workers of the general regime, 1 those of
--   the establishment's own regime; emp_dom 1 only domestic workers, otherwise every other worker;
-- - bases: 9011 (salary, its vacation items 9, 23, 37 and 39 shown apart; everything of a vacation
--   calculation is vacation; the monthly payroll adds the vacation enjoyed in the month, its base shown
--   apart and its withholding with the insured's) and 9012 + 9013 (13th salary); the salary base holds that of directors,
--   self-employed and carriers too, which binssout shows apart; on the employees' bases the employer
--   pays emp_pfp percent (emp_prp under the own regime), pct_pat percent of RAT and pct_pte percent to
--   third parties, on the others' only emp_pea percent;
-- - under the simplified regime (emp_sim 1) the employer's contributions are paid with the single tax
--   and the bases come back in the _s columns;
-- - the insured's contributions are 5001, 5004 and 5042; family allowance (99) and maternity pay (6, 83)
--   are deducted, then the retention on the centres' service invoices, from the insured's and the
--   employer's part only; what they cannot absorb comes back in reembolsofamilia and reembolso;
-- - compensations and amounts of earlier months (cnf) are returned for the callers, which settle them;
-- - esp2, when given, is a second kind of calculation taken with the first (the SEFIP's choices of the
--   monthly payroll with one 13th instalment).
CREATE OR ALTER PROCEDURE sp_resumodoinss (emp_cod INTEGER, meseano DATE, cal_esp INTEGER, pcc_cta VARCHAR(30),
                                           regime INTEGER, pcc_emp INTEGER, pct_pat NUMERIC(18,4),
                                           pct_pte NUMERIC(18,4), emp_sim INTEGER, emp_pfp NUMERIC(18,4),
                                           emp_prp NUMERIC(18,4), emp_pea NUMERIC(18,4), tomtip INTEGER,
                                           geral VARCHAR(1), nivel INTEGER, ultimo INTEGER, emp_dom INTEGER,
                                           esp2 INTEGER = NULL)
RETURNS (binsssal NUMERIC(18,4), binssfer NUMERIC(18,4), binss13 NUMERIC(18,4), binssout NUMERIC(18,4),
         binsssal_s NUMERIC(18,4), binssfer_s NUMERIC(18,4), binss13_s NUMERIC(18,4), binssout_s NUMERIC(18,4),
         baseterceiros NUMERIC(18,4),
         insssalemp NUMERIC(18,4), inssferemp NUMERIC(18,4), inss13emp NUMERIC(18,4),
         insssalrat NUMERIC(18,4), inssferrat NUMERIC(18,4), inss13rat NUMERIC(18,4),
         insssaltc NUMERIC(18,4), inssfertc NUMERIC(18,4), inss13tc NUMERIC(18,4),
         empresa NUMERIC(18,4), segurados NUMERIC(18,4), terceiros NUMERIC(18,4),
         tfamilia NUMERIC(18,4), tmaternidade NUMERIC(18,4), descontos NUMERIC(18,4),
         retencao NUMERIC(18,4), retencoes NUMERIC(18,4), reembolso NUMERIC(18,4), reembolsofamilia NUMERIC(18,4),
         totalinss NUMERIC(18,4), abatersegurados NUMERIC(18,4), abaterempresa NUMERIC(18,4),
         abaterdescontos NUMERIC(18,4), compensacao NUMERIC(18,4), compensacoes NUMERIC(18,4),
         compensacaoanterior NUMERIC(18,4), inssanterior NUMERIC(18,4), tercanterior NUMERIC(18,4),
         cooperativa NUMERIC(18,4))
AS
DECLARE k1 INTEGER;
DECLARE k2 INTEGER;
DECLARE cta VARCHAR(30);
DECLARE bempregados NUMERIC(18,4);
DECLARE bferias NUMERIC(18,4);
DECLARE taxa NUMERIC(18,4);
DECLARE outros NUMERIC(18,4);
DECLARE redutivel NUMERIC(18,4);
DECLARE a1 NUMERIC(18,4);
DECLARE a2 NUMERIC(18,4);
DECLARE obra INTEGER;
DECLARE trabalhador INTEGER;
DECLARE rpp SMALLINT;
DECLARE feriasdomes NUMERIC(18,4);
DECLARE retidonasferias NUMERIC(18,4);
BEGIN
  meseano = DATEADD(1 - EXTRACT(DAY FROM meseano) DAY TO meseano);
  k1 = CASE WHEN cal_esp BETWEEN 0 AND 6 THEN cal_esp + 1 ELSE 1 END;
  k2 = CASE WHEN cal_esp = 7 THEN 7 ELSE k1 END;
  IF (esp2 IS NOT NULL) THEN k2 = esp2;
  cta = CASE WHEN UPPER(COALESCE(geral, 'N')) = 'S' THEN '' ELSE COALESCE(TRIM(pcc_cta), '') END;
  regime = COALESCE(regime, 0);
  -- An own construction work (taker kind 2) is paid by its own guide: its items, invoices and compensations
  -- count in a call for a work and in no other, whatever account holds them.
  obra = CASE WHEN COALESCE(tomtip, 0) = 2 THEN 1 ELSE 0 END;

  SELECT COALESCE(SUM(CASE WHEN c.calpro = 9011 AND c.funtfu IN (0, 2, 3, 7, 8) THEN c.calval END), 0),
         COALESCE(SUM(CASE WHEN c.calpro IN (9, 23, 37, 39) AND c.funtfu IN (0, 2, 3, 7, 8) THEN c.calval END), 0),
         COALESCE(SUM(CASE WHEN c.calpro IN (9012, 9013) AND c.funtfu IN (0, 2, 3, 7, 8) THEN c.calval END), 0),
         COALESCE(SUM(CASE WHEN c.calpro = 9011 AND c.funtfu IN (1, 4, 5) THEN c.calval END), 0),
         COALESCE(SUM(CASE WHEN c.calpro IN (5001, 5004, 5042) THEN c.calval END), 0),
         COALESCE(SUM(CASE WHEN c.calpro = 99 THEN c.calval END), 0),
         COALESCE(SUM(CASE WHEN c.calpro IN (6, 83) THEN c.calval END), 0)
  FROM cal c
  WHERE c.calemp = :emp_cod AND c.calmac = :meseano AND c.calesp IN (:k1, :k2) AND c.calccc STARTING WITH :cta
    AND (:regime NOT IN (0, 1) OR c.funrpp = :regime)
    AND ((:emp_dom = 1 AND c.funtfu = 2) OR (:emp_dom IS DISTINCT FROM 1 AND c.funtfu <> 2))
    AND (CASE WHEN c.tomtip = 2 THEN 1 ELSE 0 END) = :obra
  INTO :bempregados, :bferias, :binss13, :binssout, :segurados, :tfamilia, :tmaternidade;

  -- The monthly payroll's INSS holds the vacation enjoyed in the month: its base (the month's share of
  -- each vacation calculation, as the month's own contribution reckons it) and what its receipt
  -- withheld, which stay on the vacation calculation (kind 3).
  IF (k1 = 1) THEN
    FOR SELECT DISTINCT c.calcod, c.funrpp FROM cal c
        WHERE c.calemp = :emp_cod AND c.calmac = :meseano AND c.calesp IN (:k1, :k2) AND c.calpro = 9005
          AND c.calccc STARTING WITH :cta AND c.funtfu IN (0, 2, 3, 7, 8)
          AND (:regime NOT IN (0, 1) OR c.funrpp = :regime)
          AND ((:emp_dom = 1 AND c.funtfu = 2) OR (:emp_dom IS DISTINCT FROM 1 AND c.funtfu <> 2))
          AND (CASE WHEN c.tomtip = 2 THEN 1 ELSE 0 END) = :obra
        INTO :trabalhador, :rpp
    DO
    BEGIN
      SELECT valor, retido FROM calc_feriasdomes (:emp_cod, :trabalhador, :meseano, IIF(:rpp = 1, 9049, 9011),
                                                  IIF(:rpp = 1, 5042, 5001))
      INTO :feriasdomes, :retidonasferias;
      bempregados = bempregados + COALESCE(feriasdomes, 0);
      bferias = bferias + COALESCE(feriasdomes, 0);
      segurados = segurados + COALESCE(retidonasferias, 0);
    END

  IF (k1 = 3) THEN bferias = bempregados;
  IF (bferias > bempregados) THEN bferias = bempregados;
  binssfer = bferias;
  binsssal = bempregados - bferias + binssout;

  IF (emp_sim = 1) THEN
  BEGIN
    binsssal_s = binsssal; binssfer_s = binssfer; binss13_s = binss13; binssout_s = binssout;
    pct_pat = 0; pct_pte = 0; taxa = 0; emp_pea = 0;
  END
  ELSE
  BEGIN
    binsssal_s = 0; binssfer_s = 0; binss13_s = 0; binssout_s = 0;
    taxa = CASE WHEN regime = 1 THEN COALESCE(emp_prp, 0) ELSE COALESCE(emp_pfp, 0) END;
    IF (regime = 1) THEN
    BEGIN
      pct_pat = 0; pct_pte = 0;
    END
  END
  pct_pat = COALESCE(pct_pat, 0);
  pct_pte = COALESCE(pct_pte, 0);

  outros = ROUND(binssout * COALESCE(emp_pea, 0) / 100, 2);
  insssalemp = ROUND((binsssal - binssout) * taxa / 100, 2) + outros;
  inssferemp = ROUND(binssfer * taxa / 100, 2);
  inss13emp = ROUND(binss13 * taxa / 100, 2);
  insssalrat = ROUND((binsssal - binssout) * pct_pat / 100, 2);
  inssferrat = ROUND(binssfer * pct_pat / 100, 2);
  inss13rat = ROUND(binss13 * pct_pat / 100, 2);
  insssaltc = ROUND((binsssal - binssout) * pct_pte / 100, 2);
  inssfertc = ROUND(binssfer * pct_pte / 100, 2);
  inss13tc = ROUND(binss13 * pct_pte / 100, 2);
  baseterceiros = CASE WHEN pct_pte > 0 THEN binsssal - binssout + binssfer + binss13 ELSE 0 END;
  empresa = insssalemp + inssferemp + inss13emp + insssalrat + inssferrat + inss13rat;
  terceiros = insssaltc + inssfertc + inss13tc;
  descontos = tfamilia + tmaternidade;

  SELECT COALESCE(SUM(n.nftvre), 0) FROM nft n
  WHERE n.nftemp = :emp_cod AND n.nftmac = :meseano
    AND (:cta = '' OR EXISTS (SELECT 1 FROM pcc p WHERE p.pccemp = :pcc_emp AND p.pcccod = n.nftpcc
                                                   AND p.pcccta STARTING WITH :cta))
    AND (CASE WHEN n.tomtip = 2 THEN 1 ELSE 0 END) = :obra
  INTO :retencao;
  retencoes = retencao;

  SELECT COALESCE(SUM(f.cnfvco), 0), COALESCE(SUM(f.cnfvia), 0), COALESCE(SUM(f.cnfvta), 0) FROM cnf f
  WHERE f.cnfemp = :emp_cod AND f.cnfmac = :meseano
    AND (:cta = '' OR EXISTS (SELECT 1 FROM pcc p WHERE p.pccemp = :pcc_emp AND p.pcccod = f.pcccod
                                                   AND p.pcccta STARTING WITH :cta))
    AND (CASE WHEN f.tomtip = 2 THEN 1 ELSE 0 END) = :obra
  INTO :compensacao, :inssanterior, :tercanterior;
  compensacoes = compensacao;
  compensacaoanterior = 0;
  cooperativa = 0;

  -- Deductions and retentions reduce what the insured and the employer owe, never the third parties.
  redutivel = segurados + empresa;
  a1 = MINVALUE(redutivel, descontos);
  IF (a1 < 0) THEN a1 = 0;
  a2 = MINVALUE(redutivel - a1, retencao);
  IF (a2 < 0) THEN a2 = 0;
  reembolsofamilia = descontos - a1;
  reembolso = retencao - a2;
  totalinss = segurados + empresa + terceiros - a1 - a2;
  abaterdescontos = a1 + a2;
  abatersegurados = MINVALUE(segurados, abaterdescontos);
  IF (abatersegurados < 0) THEN abatersegurados = 0;
  abaterempresa = abaterdescontos - abatersegurados;
  SUSPEND;
END^

SET TERM ; ^
