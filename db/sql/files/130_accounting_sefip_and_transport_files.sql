-- Procedures behind the accounting file, the SEFIP and GRRF selections and summary, and the transport
-- card files (URBS, Metrocard).

SET TERM ^ ;

-- 1 when a calculated item of kind calesp enters the SEFIP calculation choice idx (0 monthly with
-- complementary terminations, 1 and 2 monthly with the first or second 13th instalment, 3 and 4 the
-- instalments alone).
CREATE OR ALTER FUNCTION fc_calculosefip (idx INTEGER, calesp INTEGER)
RETURNS SMALLINT
AS
BEGIN
  IF (idx = 0 AND calesp IN (1, 7) OR idx = 1 AND calesp IN (1, 5) OR idx = 2 AND calesp IN (1, 6) OR
      idx = 3 AND calesp = 5 OR idx = 4 AND calesp = 6) THEN
    RETURN 1;
  RETURN 0;
END^

-- Accounting entries of a month's calculation. Each account row of lcp (per establishment, or per cost
-- centre of level niv when tip is 1) takes the sum of its pay item over the calculated items of that
-- scope; provisions take the month's provision balances (monthly calculation only), the employer's INSS
-- on the contribution bases and the PIS rate on the total earnings. With lct 2 (one side per line: the
-- D/C indicator is written, or the entries are posted) an entry with both accounts becomes a debit line
-- followed by a credit line; with lct 1 it stays one single line of both sides, and an account row without
-- accounts (the GE export's registration) still gives its amount, as a single line with both sides empty.
CREATE OR ALTER PROCEDURE sp_contabilizacao (emp INTEGER, mac DATE, tip INTEGER, niv INTEGER, esp INTEGER,
                                            lct INTEGER, lcp INTEGER, pis NUMERIC(18,4))
RETURNS (tipolcto INTEGER, lcp_pcc INTEGER, lcp_cta VARCHAR(30), pro_cod INTEGER, pro_nom VARCHAR(40),
         pro_cde VARCHAR(30), pro_ccd VARCHAR(30), pro_hpd INTEGER, pro_dhd VARCHAR(60), pro_ccr VARCHAR(30),
         pro_ccc VARCHAR(30), pro_hpc INTEGER, pro_dhc VARCHAR(60), cal_val NUMERIC(18,4))
AS
DECLARE plano INTEGER;
DECLARE taxainss NUMERIC(18,4);
DECLARE kitem INTEGER;
DECLARE ktipo INTEGER;
DECLARE cde VARCHAR(30);
DECLARE ccd VARCHAR(30);
DECLARE hpd INTEGER;
DECLARE dhd VARCHAR(60);
DECLARE ccr VARCHAR(30);
DECLARE ccc VARCHAR(30);
DECLARE hpc INTEGER;
DECLARE dhc VARCHAR(60);
DECLARE centro VARCHAR(30);
BEGIN
  plano = 0;
  taxainss = 0;
  SELECT COALESCE(emppcc, 0),
         CASE WHEN COALESCE(empsim, 0) = 1 THEN 0
              ELSE COALESCE(emppfp, 0) + COALESCE(emppte, 0) +
                   COALESCE(emppat, 0) * CASE WHEN COALESCE(empfap, 0) > 0 THEN empfap ELSE 1 END END
  FROM emp WHERE empcod = :emp
  INTO :plano, :taxainss;
  kitem = CASE WHEN tip = 1 THEN 1 ELSE 0 END;

  FOR SELECT l.lcptip, l.lcppcc, TRIM(COALESCE(l.lcpcta, '')), l.procod,
             COALESCE(NULLIF(TRIM(l.pronom), ''), (SELECT FIRST 1 pr.pronom FROM pro pr JOIN emp e ON e.empreg = pr.empreg
                                                   WHERE e.empcod = :emp AND pr.procod = l.procod)),
             TRIM(COALESCE(l.procde, '')), TRIM(COALESCE(l.proccd, '')), COALESCE(l.prohpd, 0), COALESCE(l.prodhd, ''),
             TRIM(COALESCE(l.proccr, '')), TRIM(COALESCE(l.proccc, '')), COALESCE(l.prohpc, 0), COALESCE(l.prodhc, '')
      FROM lcp l
      WHERE l.lcpemp = :lcp AND l.lcptip IN (:kitem, :kitem + 2) AND
            (:kitem = 0 OR EXISTS (SELECT 1 FROM pcc p WHERE p.pccemp = :plano AND p.pcccod = l.lcppcc AND p.pccniv = :niv))
      ORDER BY 3, 4
      INTO :ktipo, :lcp_pcc, :lcp_cta, :pro_cod, :pro_nom, :cde, :ccd, :hpd, :dhd, :ccr, :ccc, :hpc, :dhc
  DO
  BEGIN
    centro = CASE WHEN kitem = 1 THEN lcp_cta ELSE '' END;
    IF (kitem = 0) THEN
    BEGIN
      lcp_pcc = 0;
      lcp_cta = '';
    END
    cal_val = 0;
    IF (cde <> '' OR ccr <> '' OR lct = 1) THEN
    BEGIN
      IF (ktipo < 2) THEN
        SELECT COALESCE(SUM(c.calval), 0) FROM cal c
        WHERE c.calemp = :emp AND c.calmac = :mac AND c.calesp = :esp AND c.calpro = :pro_cod AND
              fc_pertenceaocentro(c.calccc, :centro) = 1
        INTO :cal_val;
      ELSE IF (pro_cod = 10010) THEN
        SELECT ROUND(COALESCE(SUM(c.calval), 0) * :taxainss / 100, 2) FROM cal c
        WHERE c.calemp = :emp AND c.calmac = :mac AND c.calesp = :esp AND c.calpro IN (9009, 9010) AND
              fc_pertenceaocentro(c.calccc, :centro) = 1
        INTO :cal_val;
      ELSE IF (pro_cod = 10011) THEN
        SELECT ROUND(COALESCE(SUM(c.calval), 0) * COALESCE(:pis, 0) / 100, 2) FROM cal c
        WHERE c.calemp = :emp AND c.calmac = :mac AND c.calesp = :esp AND c.calpro = 9003 AND
              fc_pertenceaocentro(c.calccc, :centro) = 1
        INTO :cal_val;
      ELSE IF (esp = 1 AND pro_cod BETWEEN 10001 AND 10009) THEN
        SELECT COALESCE(SUM(CASE :pro_cod WHEN 10001 THEN s.sfeprv WHEN 10002 THEN s.ifeprv WHEN 10003 THEN s.ffeprv
                                          WHEN 10004 THEN s.sdeprv WHEN 10005 THEN s.ideprv WHEN 10006 THEN s.fdeprv
                                          WHEN 10007 THEN s.ffeatu - s.ffesal WHEN 10008 THEN s.ifeatu - s.ifesal
                                          ELSE s.ideatu - s.idesal END), 0)
        FROM spr s
        WHERE s.spremp = :emp AND s.sprmac = :mac AND s.sprsit <> 0 AND fc_pertenceaocentro(s.sprcta, :centro) = 1
        INTO :cal_val;
    END
    IF (cal_val <> 0) THEN
    BEGIN
      IF (lct = 2 AND cde <> '' AND ccr <> '') THEN
      BEGIN
        tipolcto = 0;
        pro_cde = cde; pro_ccd = ccd; pro_hpd = hpd; pro_dhd = dhd;
        pro_ccr = ''; pro_ccc = ''; pro_hpc = 0; pro_dhc = '';
        SUSPEND;
        tipolcto = 1;
        pro_cde = ''; pro_ccd = ''; pro_hpd = 0; pro_dhd = '';
        pro_ccr = ccr; pro_ccc = ccc; pro_hpc = hpc; pro_dhc = dhc;
        SUSPEND;
      END
      ELSE
      BEGIN
        tipolcto = CASE WHEN cde <> '' AND ccr <> '' OR cde = '' AND ccr = '' THEN 2 WHEN cde <> '' THEN 0 ELSE 1 END;
        pro_cde = cde; pro_ccd = ccd; pro_hpd = hpd; pro_dhd = dhd;
        pro_ccr = ccr; pro_ccc = ccc; pro_hpc = hpc; pro_dhc = dhc;
        IF (tipolcto = 0) THEN BEGIN pro_ccr = ''; pro_ccc = ''; pro_hpc = 0; pro_dhc = ''; END
        IF (tipolcto = 1) THEN BEGIN pro_cde = ''; pro_ccd = ''; pro_hpd = 0; pro_dhd = ''; END
        SUSPEND;
      END
    END
  END
END^

-- Transport-card workers of a month (URBS): the active workers with transport vouchers of the kinds
-- that get them, admitted by the end of the month (opc 1: within it), one row each, under the cost centre
-- of level niv that the form lists for him: of the centres whose account his account starts with (the
-- form's own test), the longest, its account returned as stored so that the form's filter, which
-- compares the two, finds him. Every centre of the level comes back; cta is not needed for that. The quantity is the month's vouchers of the
-- transport-voucher control, or, without rows there, the registered daily vouchers times the weekdays.
CREATE OR ALTER PROCEDURE sp_urbs (emp INTEGER, mac DATE, cta VARCHAR(30), niv INTEGER, opc INTEGER)
RETURNS (fun_cod INTEGER, fun_mat VARCHAR(10), fun_nom VARCHAR(50), fun_adm DATE, fun_qvt INTEGER,
         quantidade INTEGER, fun_cta VARCHAR(30), fun_sic VARCHAR(20), fun_mae VARCHAR(40), fun_sex INTEGER,
         fun_cpf VARCHAR(20), fun_rge VARCHAR(20), fun_oem INTEGER, fun_ddd VARCHAR(20), fun_fon VARCHAR(20),
         fun_end VARCHAR(40), fun_bai VARCHAR(20), fun_cid VARCHAR(30), fun_est INTEGER, fun_cep VARCHAR(20),
         fun_ema VARCHAR(60), fun_nct DATE, fun_num INTEGER)
AS
DECLARE fin DATE;
DECLARE plano INTEGER;
DECLARE conta VARCHAR(30);
DECLARE fone VARCHAR(13);
DECLARE numero VARCHAR(6);
DECLARE linhas INTEGER;
BEGIN
  fin = DATEADD(-1 DAY TO DATEADD(1 MONTH TO mac));
  plano = 0;
  SELECT COALESCE(emppcc, 0) FROM emp WHERE empcod = :emp INTO :plano;
  FOR SELECT f.funcod, f.funmat, f.funnom, f.funadm, f.funqvt, f.functa,
             TRIM(COALESCE(f.funsic, '')), COALESCE(f.funmae, ''), f.funsex, f.funcpf, COALESCE(f.funrge, ''),
             f.funoem, COALESCE(f.funfon, ''), COALESCE(f.funend, ''), COALESCE(f.funbai, ''), COALESCE(f.funcid, ''),
             f.funest, COALESCE(f.funcep, ''), COALESCE(f.funema, ''), f.funnct, COALESCE(f.funnum, '')
      FROM fun f
      WHERE f.funemp = :emp AND f.ativo = 1 AND f.funtfu IN (0, 3, 7, 8) AND f.funvat = 1 AND f.funcon <= 82 AND
            f.funadm <= :fin AND (:opc = 0 OR f.funadm >= :mac)
      ORDER BY f.funnom
      INTO :fun_cod, :fun_mat, :fun_nom, :fun_adm, :fun_qvt, :conta, :fun_sic, :fun_mae, :fun_sex, :fun_cpf,
           :fun_rge, :fun_oem, :fone, :fun_end, :fun_bai, :fun_cid, :fun_est, :fun_cep, :fun_ema, :fun_nct, :numero
  DO
  BEGIN
    fun_cta = NULL;
    SELECT FIRST 1 p.pcccta FROM pcc p
    WHERE p.pccemp = :plano AND p.pccniv = :niv AND p.pcccta IS NOT NULL AND :conta STARTING WITH p.pcccta
    ORDER BY CHAR_LENGTH(p.pcccta) DESC
    INTO :fun_cta;
    IF (fun_cta IS NOT NULL) THEN
    BEGIN
      fone = TRIM(fone);
      fun_ddd = CASE WHEN CHAR_LENGTH(fone) >= 10 THEN SUBSTRING(fone FROM 1 FOR 2) ELSE '' END;
      fun_fon = CASE WHEN CHAR_LENGTH(fone) >= 10 THEN SUBSTRING(fone FROM 3) ELSE fone END;
      fun_num = CASE WHEN TRIM(numero) SIMILAR TO '[0-9]{1,6}' THEN CAST(TRIM(numero) AS INTEGER) ELSE 0 END;
      SELECT COUNT(*), COALESCE(SUM(v.vtrqtd), 0) FROM vtr v
      WHERE v.vtremp = :emp AND v.vtrcod = :fun_cod AND v.vtrmac = :mac
      INTO :linhas, :quantidade;
      IF (linhas = 0) THEN quantidade = COALESCE(fun_qvt, 0) * fc_diasuteisdomes(:mac);
      SUSPEND;
    END
  END
END^

-- Transport-card workers of a month (Metrocard): the same workers as sp_urbs, with the value of the
-- month's vouchers of the transport-voucher control (0 without rows) and the first company and line.
CREATE OR ALTER PROCEDURE sp_metrocardvt (emp INTEGER, mac DATE, cta VARCHAR(30), niv INTEGER, opc INTEGER)
RETURNS (fun_cod INTEGER, fun_mat VARCHAR(10), fun_nom VARCHAR(50), fun_adm DATE, vtr_net VARCHAR(40),
         vtr_sub INTEGER, vtr_tot NUMERIC(18,4), fun_cao VARCHAR(40), fun_cta VARCHAR(30), fun_sic VARCHAR(20),
         fun_mae VARCHAR(40), fun_sex INTEGER, fun_cpf VARCHAR(20), fun_rge VARCHAR(20), fun_oem INTEGER,
         fun_ddd VARCHAR(20), fun_fon VARCHAR(20), fun_end VARCHAR(40), fun_bai VARCHAR(20), fun_cid VARCHAR(30),
         fun_est INTEGER, fun_cep VARCHAR(20), fun_ema VARCHAR(60), fun_nct DATE, fun_num INTEGER)
AS
DECLARE qvt INTEGER;
DECLARE quantidade INTEGER;
BEGIN
  FOR SELECT u.fun_cod, u.fun_mat, u.fun_nom, u.fun_adm, u.fun_cta, u.fun_sic, u.fun_mae, u.fun_sex, u.fun_cpf,
             u.fun_rge, u.fun_oem, u.fun_ddd, u.fun_fon, u.fun_end, u.fun_bai, u.fun_cid, u.fun_est, u.fun_cep,
             u.fun_ema, u.fun_nct, u.fun_num, u.fun_qvt, u.quantidade
      FROM sp_urbs (:emp, :mac, :cta, :niv, :opc) u
      INTO :fun_cod, :fun_mat, :fun_nom, :fun_adm, :fun_cta, :fun_sic, :fun_mae, :fun_sex, :fun_cpf, :fun_rge,
           :fun_oem, :fun_ddd, :fun_fon, :fun_end, :fun_bai, :fun_cid, :fun_est, :fun_cep, :fun_ema, :fun_nct,
           :fun_num, :qvt, :quantidade
  DO
  BEGIN
    fun_cao = NULL;
    SELECT funcao FROM fun WHERE funemp = :emp AND funcod = :fun_cod INTO :fun_cao;
    SELECT COALESCE(SUM(fc_valorvtr(v.vtrqtd, v.vtruni, v.vtrtot)), 0) FROM vtr v
    WHERE v.vtremp = :emp AND v.vtrcod = :fun_cod AND v.vtrmac = :mac
    INTO :vtr_tot;
    vtr_net = '';
    vtr_sub = 0;
    SELECT FIRST 1 COALESCE(v.vtrnet, ''), v.vtrlin FROM vtr v
    WHERE v.vtremp = :emp AND v.vtrcod = :fun_cod AND v.vtrmac = :mac
    ORDER BY v.vtretr, v.vtrlin
    INTO :vtr_net, :vtr_sub;
    SUSPEND;
  END
END^

-- Workers of a cost centre in the SEFIP of a month, with their movement code: those whose monthly
-- snapshot keeps them in the month (the rule of the conference lists), ordered by name. rescisao 0 takes
-- the workers of the normal SEFIP: every one not in termination, and those in termination that have a
-- normal base in the month; rescisao 1 the workers in termination with GRRF bases (9990 to 9998).
CREATE OR ALTER PROCEDURE sp_selecaosefip (emp INTEGER, mac DATE, cal INTEGER, fme DATE, cta VARCHAR(30),
                                          rescisao INTEGER)
RETURNS (fun_cod INTEGER, fun_nom VARCHAR(50), fun_pis VARCHAR(20), fun_adm DATE, fun_cat VARCHAR(2),
         res_afa DATE, mot_res VARCHAR(2))
AS
DECLARE con INTEGER;
DECLARE cat INTEGER;
DECLARE cau INTEGER;
DECLARE fpd INTEGER;
DECLARE pis VARCHAR(11);
BEGIN
  FOR SELECT f.funcod, f.funnom, f.funpis, f.funadm, d.funcat, d.resafa, d.funcon, d.rescau, d.resfpd
      FROM fun f
      JOIN dme d ON d.dmeemp = f.funemp AND d.dmecod = f.funcod AND d.dmemac = :mac
      WHERE f.funemp = :emp AND f.ativo = 1 AND f.funadm <= :fme AND d.funafp = 1 AND d.funcat <> 17 AND
            (d.funcon NOT IN (8, 9) AND d.funcon <= 83 OR d.funcon = 95 AND d.resmrc = :mac OR
             d.funcon = 8 AND f.fundtr > :fme OR d.funcon = 9 AND f.fundtr <= :mac OR
             d.funcon = 99 AND d.resafa >= :mac) AND
            fc_pertenceaocentro(d.functa, :cta) = 1
      ORDER BY f.funnom
      INTO :fun_cod, :fun_nom, :pis, :fun_adm, :cat, :res_afa, :con, :cau, :fpd
  DO
  BEGIN
    IF (rescisao = 0 AND (con NOT IN (83, 95) OR
                          EXISTS (SELECT 1 FROM cal c WHERE c.calemp = :emp AND c.calcod = :fun_cod AND c.calmac = :mac AND
                                  c.calpro IN (9009, 9011, 9013, 9014, 9015, 9016) AND c.calval <> 0 AND
                                  fc_calculosefip(:cal, c.calesp) = 1)) OR
        rescisao = 1 AND con IN (83, 95) AND
        EXISTS (SELECT 1 FROM cal c WHERE c.calemp = :emp AND c.calcod = :fun_cod AND c.calmac = :mac AND
                c.calpro BETWEEN 9990 AND 9998 AND c.calval <> 0 AND fc_calculosefip(:cal, c.calesp) = 1)) THEN
    BEGIN
      SELECT numero FROM sp_mascaras (4, :pis) INTO :fun_pis;
      fun_cat = LPAD(CAST(cat AS VARCHAR(2)), 2, '0');
      mot_res = '';
      IF (con IN (83, 95)) THEN
        mot_res = CASE WHEN cat = 6 AND cau = 1 THEN 'I4'
                       WHEN cat <> 6 AND cau IN (1, 8) THEN 'I1'
                       WHEN cat <> 6 AND cau = 10 THEN 'I2'
                       WHEN cat <> 6 AND cau IN (6, 7) THEN 'I3'
                       WHEN cat <> 6 AND fpd = 1 THEN 'L'
                       ELSE '' END;
      SUSPEND;
    END
  END
END^

CREATE OR ALTER PROCEDURE sp_selecaosefipnormal (emp INTEGER, mac DATE, cal INTEGER, fme DATE, cta VARCHAR(30))
RETURNS (fun_cod INTEGER, fun_nom VARCHAR(50), fun_pis VARCHAR(20), fun_adm DATE, fun_cat VARCHAR(2),
         res_afa DATE, mot_res VARCHAR(2))
AS
BEGIN
  FOR SELECT fun_cod, fun_nom, fun_pis, fun_adm, fun_cat, res_afa, mot_res FROM sp_selecaosefip (:emp, :mac, :cal, :fme, :cta, 0)
      INTO :fun_cod, :fun_nom, :fun_pis, :fun_adm, :fun_cat, :res_afa, :mot_res
  DO SUSPEND;
END^

CREATE OR ALTER PROCEDURE sp_selecaosefipgrrf (emp INTEGER, mac DATE, cal INTEGER, fme DATE, cta VARCHAR(30))
RETURNS (fun_cod INTEGER, fun_nom VARCHAR(50), fun_pis VARCHAR(20), fun_adm DATE, fun_cat VARCHAR(2),
         res_afa DATE, mot_res VARCHAR(2))
AS
BEGIN
  FOR SELECT fun_cod, fun_nom, fun_pis, fun_adm, fun_cat, res_afa, mot_res FROM sp_selecaosefip (:emp, :mac, :cal, :fme, :cta, 1)
      INTO :fun_cod, :fun_nom, :fun_pis, :fun_adm, :fun_cat, :res_afa, :mot_res
  DO SUSPEND;
END^

-- Values of up to five chosen pay items per worker, for one month and kind of calculation: one row per
-- worker that has any of them, under the account of his cost centre at level niv of plan cpcc (his own
-- account at the deepest level univ, or when no centre of that level holds it). tfu 9 takes every kind of
-- worker; pco limits to one cost centre; vlr above 0 keeps only workers with one of the values equal to it.
CREATE OR ALTER PROCEDURE sp_verbasescolhidas (emp INTEGER, esp INTEGER, mac DATE, cod1 INTEGER, cod2 INTEGER,
                                              cod3 INTEGER, cod4 INTEGER, cod5 INTEGER, tfu INTEGER,
                                              vlr NUMERIC(18,4), pco VARCHAR(30), niv INTEGER, cpcc INTEGER,
                                              univ INTEGER)
RETURNS (fun_cod INTEGER, fun_nom VARCHAR(50), fun_cpf VARCHAR(11), fun_mat VARCHAR(10), fun_esp VARCHAR(30),
         pcc_cta VARCHAR(30), cal_val1 NUMERIC(18,4), cal_val2 NUMERIC(18,4), cal_val3 NUMERIC(18,4),
         cal_val4 NUMERIC(18,4), cal_val5 NUMERIC(18,4), cal_hrs1 NUMERIC(18,4), cal_hrs2 NUMERIC(18,4),
         cal_hrs3 NUMERIC(18,4))
AS
DECLARE conta VARCHAR(30);
DECLARE centro VARCHAR(30);
BEGIN
  pco = TRIM(COALESCE(pco, ''));
  FOR SELECT f.funcod, f.funnom, f.funcpf, f.funmat,
             TRIM(COALESCE((SELECT MAX(c.calccc) FROM cal c WHERE c.calemp = f.funemp AND c.calcod = f.funcod AND
                                                             c.calmac = :mac AND c.calesp = :esp), f.functa, '')),
             SUM(CASE WHEN c.calpro = :cod1 THEN c.calval ELSE 0 END),
             SUM(CASE WHEN c.calpro = :cod2 THEN c.calval ELSE 0 END),
             SUM(CASE WHEN c.calpro = :cod3 THEN c.calval ELSE 0 END),
             SUM(CASE WHEN c.calpro = :cod4 THEN c.calval ELSE 0 END),
             SUM(CASE WHEN c.calpro = :cod5 THEN c.calval ELSE 0 END),
             SUM(CASE WHEN c.calpro = :cod1 THEN c.calhrs ELSE 0 END),
             SUM(CASE WHEN c.calpro = :cod2 THEN c.calhrs ELSE 0 END),
             SUM(CASE WHEN c.calpro = :cod3 THEN c.calhrs ELSE 0 END)
      FROM cal c
      JOIN fun f ON f.funemp = c.calemp AND f.funcod = c.calcod
      WHERE c.calemp = :emp AND c.calmac = :mac AND c.calesp = :esp AND c.calpro > 0 AND
            c.calpro IN (:cod1, :cod2, :cod3, :cod4, :cod5) AND (:tfu = 9 OR f.funtfu = :tfu) AND
            fc_pertenceaocentro(COALESCE(NULLIF(TRIM(c.calccc), ''), f.functa), :pco) = 1
      GROUP BY f.funemp, f.funcod, f.funnom, f.funcpf, f.funmat, f.functa
      INTO :fun_cod, :fun_nom, :fun_cpf, :fun_mat, :conta, :cal_val1, :cal_val2, :cal_val3, :cal_val4, :cal_val5,
           :cal_hrs1, :cal_hrs2, :cal_hrs3
  DO
  BEGIN
    IF (COALESCE(vlr, 0) <= 0 OR vlr IN (cal_val1, cal_val2, cal_val3, cal_val4, cal_val5)) THEN
    BEGIN
      centro = NULL;
      IF (niv < univ) THEN
        SELECT FIRST 1 TRIM(p.pcccta) FROM pcc p
        WHERE p.pccemp = :cpcc AND p.pccniv = :niv AND TRIM(COALESCE(p.pcccta, '')) <> '' AND
              fc_pertenceaocentro(:conta, p.pcccta) = 1
        ORDER BY CHAR_LENGTH(TRIM(p.pcccta)) DESC
        INTO :centro;
      pcc_cta = COALESCE(centro, conta);
      fun_esp = pcc_cta;
      SUSPEND;
    END
  END
END^

-- Social-security (INSS) summary of one cost centre (all of the establishment with geral 'S') for the
-- SEFIP calculation choice cal_esp (0 the monthly payroll with the complementary terminations, 1 and 2
-- with the first or second 13th instalment, 3 and 4 the instalments alone). It is the payroll sheet's
-- summary, sp_resumodoinss, over the same kinds of calculation: one rule for the sheet, the guide and the
-- SEFIP conference (Lei 8.212/1991 art. 22: the employer's share on the whole remuneration, the RAT rate
-- as given, already multiplied by the FAP from 2010 by the caller, Decreto 6.957/2009). The totalinss
-- returned is net of the deductions (family allowance, maternity pay) and of the retentions on the
-- centre's service invoices, which never reduce the third parties' share; what they cannot absorb comes
-- back in reembolsofamilia and reembolso, for the caller to carry as a balance.
CREATE OR ALTER PROCEDURE sp_resumosefip (emp_cod INTEGER, meseano DATE, cal_esp INTEGER, pcc_cta VARCHAR(30),
                                         regime INTEGER, pcc_emp INTEGER, pct_pat NUMERIC(18,4),
                                         pct_pte NUMERIC(18,4), emp_sim INTEGER, emp_pfp NUMERIC(18,4),
                                         emp_prp NUMERIC(18,4), emp_pea NUMERIC(18,4), tomtip INTEGER,
                                         geral CHAR(1), nivel INTEGER, ultimo INTEGER, emp_dom INTEGER)
RETURNS (binsssal NUMERIC(18,4), insssalemp NUMERIC(18,4), insssaltc NUMERIC(18,4), insssalrat NUMERIC(18,4),
         binssfer NUMERIC(18,4), inssferemp NUMERIC(18,4), inssfertc NUMERIC(18,4), inssferrat NUMERIC(18,4),
         binss13 NUMERIC(18,4), inss13emp NUMERIC(18,4), inss13tc NUMERIC(18,4), inss13rat NUMERIC(18,4),
         empresa NUMERIC(18,4), segurados NUMERIC(18,4), terceiros NUMERIC(18,4), descontos NUMERIC(18,4),
         retencoes NUMERIC(18,4), reembolso NUMERIC(18,4), reembolsofamilia NUMERIC(18,4), totalinss NUMERIC(18,4))
AS
DECLARE folha INTEGER;
DECLARE segunda INTEGER;
BEGIN
  -- The sheet's index of the first kind (kind - 1; 7 the monthly payroll with the complementary
  -- terminations) and the second kind of the choice.
  folha = DECODE(cal_esp, 0, 7, 1, 0, 2, 0, 3, 4, 4, 5, 7);
  segunda = DECODE(cal_esp, 1, 5, 2, 6, NULL);
  SELECT binsssal, insssalemp, insssaltc, insssalrat, binssfer, inssferemp, inssfertc, inssferrat,
         binss13, inss13emp, inss13tc, inss13rat, empresa, segurados, terceiros, descontos,
         retencao, reembolso, reembolsofamilia, totalinss
  FROM sp_resumodoinss (:emp_cod, :meseano, :folha, :pcc_cta, :regime, :pcc_emp, :pct_pat, :pct_pte, :emp_sim,
                        :emp_pfp, :emp_prp, :emp_pea, :tomtip, :geral, :nivel, :ultimo, :emp_dom, :segunda)
  INTO :binsssal, :insssalemp, :insssaltc, :insssalrat, :binssfer, :inssferemp, :inssfertc, :inssferrat,
       :binss13, :inss13emp, :inss13tc, :inss13rat, :empresa, :segurados, :terceiros, :descontos,
       :retencoes, :reembolso, :reembolsofamilia, :totalinss;
  SUSPEND;
END^

SET TERM ; ^
