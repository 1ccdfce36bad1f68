-- Salary tables, transport companies and vouchers, materials, the previous months' snapshots,
-- the shift calendar, the union contribution list and the salary correction.

SET TERM ^ ;

-- Each history row of a change gets its own number, whoever writes it, so that one change can be undone
-- alone.
CREATE OR ALTER TRIGGER tr_tce_seq FOR tce ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.tceseq IS NULL) THEN NEW.tceseq = GEN_ID(GEN_TCE_ID, 1);
END^

-- Levels and bands of a month. Each row (level or band) is taken as it stood in its latest month up to
-- the one asked, so that a table written in an earlier month carries forward and a band re-saved in a
-- later month replaces only itself. Bands follow their level, indented.
CREATE OR ALTER PROCEDURE sp_tabeladeniveis (emp INTEGER, mac DATE)
RETURNS (niv_cod INTEGER, cod_pri INTEGER, niv_pri VARCHAR(30), tab_cod INTEGER, tab_des VARCHAR(30),
         tab_sal NUMERIC(18,4), niv_des VARCHAR(40))
AS
BEGIN
  FOR SELECT n.nivcod, n.nivdes FROM niv n
      WHERE n.nivemp = :emp AND n.tabcod = 0
        AND n.nivmac = (SELECT MAX(x.nivmac) FROM niv x
                        WHERE x.nivemp = n.nivemp AND x.nivcod = n.nivcod AND x.tabcod = 0 AND x.nivmac <= :mac)
      ORDER BY n.nivcod
      INTO :cod_pri, :niv_pri
  DO
  BEGIN
    niv_cod = cod_pri;
    tab_cod = 0;
    tab_des = '';
    tab_sal = 0;
    niv_des = niv_pri;
    SUSPEND;
    FOR SELECT b.tabcod, b.tabdes, b.tabsal FROM niv b
        WHERE b.nivemp = :emp AND b.nivcod = :cod_pri AND b.tabcod > 0
          AND b.nivmac = (SELECT MAX(y.nivmac) FROM niv y
                          WHERE y.nivemp = b.nivemp AND y.nivcod = b.nivcod AND y.tabcod = b.tabcod AND y.nivmac <= :mac)
        ORDER BY b.tabcod
        INTO :tab_cod, :tab_des, :tab_sal
    DO
    BEGIN
      niv_des = '     ' || COALESCE(tab_des, '');
      SUSPEND;
    END
  END
END^

-- Transport companies and their lines of a month, each row as it stood in its latest month up to the
-- one asked; lines follow their company, shown with their number and itinerary.
CREATE OR ALTER PROCEDURE sp_tabeladeetr (emp INTEGER, mac DATE)
RETURNS (etr_cod INTEGER, cod_pri INTEGER, etr_lin INTEGER, etr_nom VARCHAR(60), nom_etr VARCHAR(30),
         etr_pri VARCHAR(30), etr_iti VARCHAR(25), etr_vpa NUMERIC(18,4), etr_sub INTEGER)
AS
BEGIN
  FOR SELECT e.etrcod, e.etrnom, e.etrsub FROM etr e
      WHERE e.etremp = :emp AND e.etrlin = 0
        AND e.etrmac = (SELECT MAX(x.etrmac) FROM etr x
                        WHERE x.etremp = e.etremp AND x.etrcod = e.etrcod AND x.etrlin = 0 AND x.etrmac <= :mac)
      ORDER BY e.etrnom, e.etrcod
      INTO :cod_pri, :etr_pri, :etr_sub
  DO
  BEGIN
    etr_cod = cod_pri;
    etr_lin = 0;
    etr_nom = etr_pri;
    nom_etr = etr_pri;
    etr_iti = '';
    etr_vpa = 0;
    SUSPEND;
    FOR SELECT l.etrlin, l.etriti, l.etrvpa FROM etr l
        WHERE l.etremp = :emp AND l.etrcod = :cod_pri AND l.etrlin > 0
          AND l.etrmac = (SELECT MAX(y.etrmac) FROM etr y
                          WHERE y.etremp = l.etremp AND y.etrcod = l.etrcod AND y.etrlin = l.etrlin AND y.etrmac <= :mac)
        ORDER BY l.etrlin
        INTO :etr_lin, :etr_iti, :etr_vpa
    DO
    BEGIN
      etr_nom = '     ' || LPAD(etr_lin, 3, '0') || ' - ' || COALESCE(TRIM(etr_iti), '');
      SUSPEND;
    END
  END
END^

-- The materials table: each group, then its items. Items are kept once per establishment (their save
-- matches without the month), so every group and item is offered whatever the month.
CREATE OR ALTER PROCEDURE sp_tabelademat (emp INTEGER, mac DATE)
RETURNS (mat_cod INTEGER, mat_cad INTEGER, mat_nom VARCHAR(40), mat_nca VARCHAR(25), mat_esp VARCHAR(20),
         mat_num INTEGER, mat_mod VARCHAR(20), mat_ref VARCHAR(20), mat_uni NUMERIC(18,4), mat_cam VARCHAR(20),
         mat_pri VARCHAR(40))
AS
BEGIN
  FOR SELECT g.matcod, g.matnom FROM mat g
      WHERE g.matemp = :emp AND g.matcad = 0
      ORDER BY g.matnom, g.matcod
      INTO :mat_cod, :mat_pri
  DO
  BEGIN
    mat_cad = 0;
    mat_nom = mat_pri;
    mat_nca = '';
    mat_esp = '';
    mat_num = 0;
    mat_mod = '';
    mat_ref = '';
    mat_uni = 0;
    mat_cam = '';
    SUSPEND;
    FOR SELECT i.matcad, i.matnom, COALESCE(i.matnca, ''), COALESCE(i.matesp, ''), i.matnum, COALESCE(i.matmod, ''),
               COALESCE(i.matref, ''), i.matuni, COALESCE(i.matcam, '')
        FROM mat i
        WHERE i.matemp = :emp AND i.matcod = :mat_cod AND i.matcad > 0
        ORDER BY i.matnom, i.matcad
        INTO :mat_cad, :mat_nom, :mat_nca, :mat_esp, :mat_num, :mat_mod, :mat_ref, :mat_uni, :mat_cam
    DO SUSPEND;
  END
END^

-- The days a worker commutes between two dates of a month: the normal days of the shift's calendar
-- when it is built for the month, else the weekdays on which the shift has an entry time, else Monday
-- to Friday.
CREATE OR ALTER PROCEDURE sp_diasdetrabalho (empreg INTEGER, tur INTEGER, mac DATE, ini DATE, fin DATE)
RETURNS (dia DATE)
AS
DECLARE seg VARCHAR(5);
DECLARE ter VARCHAR(5);
DECLARE qua VARCHAR(5);
DECLARE qui VARCHAR(5);
DECLARE sex VARCHAR(5);
DECLARE sab VARCHAR(5);
DECLARE dom VARCHAR(5);
DECLARE turno INTEGER = 0;
DECLARE hora VARCHAR(5);
BEGIN
  IF (EXISTS (SELECT 1 FROM tme WHERE empreg = :empreg AND tmecod = :tur AND tmemac = :mac)) THEN
  BEGIN
    FOR SELECT tmedia FROM tme
        WHERE empreg = :empreg AND tmecod = :tur AND tmemac = :mac AND tmedia BETWEEN :ini AND :fin AND tmesit = 0
        ORDER BY tmedia
        INTO :dia
    DO SUSPEND;
    EXIT;
  END
  SELECT FIRST 1 turman, terman, quaman, quiman, sexman, sabman, domman, 1 FROM tur
  WHERE empreg = :empreg AND turcod = :tur AND turmac <= :mac
  ORDER BY turmac DESC
  INTO :seg, :ter, :qua, :qui, :sex, :sab, :dom, :turno;
  dia = ini;
  WHILE (dia <= fin) DO
  BEGIN
    IF (turno = 1) THEN
    BEGIN
      hora = DECODE(EXTRACT(WEEKDAY FROM dia), 0, dom, 1, seg, 2, ter, 3, qua, 4, qui, 5, sex, 6, sab);
      IF (TRIM(REPLACE(COALESCE(hora, ''), ':', '')) <> '') THEN SUSPEND;
    END
    ELSE IF (EXTRACT(WEEKDAY FROM dia) BETWEEN 1 AND 5) THEN SUSPEND;
    dia = dia + 1;
  END
END^

-- Transport vouchers of a month per worker. Days counted run from the admission (or the first of the
-- month) to the dismissal (or the last day asked) over the worker's commuting days; days of vacation
-- enjoyment and then of leave are set apart; absences (calculated items 5012 and 5051 of the monthly
-- payroll, in days, hours turned into whole days) are those of the previous month when asked (fta 1),
-- plus the month's own when the month is already past (ant 1). The vouchers are the days left times
-- the worker's vouchers per day (his registry's, else those of his rows of the month).
-- Only workers flagged for vouchers are counted, unless one worker is asked for; the benefit values
-- (meal, food basket, breakfast) take no part in the count.
CREATE OR ALTER PROCEDURE sp_vtransporte (emp INTEGER, pcc INTEGER, tfu INTEGER, mac DATE, cen VARCHAR(30), fin DATE,
                                          tre INTEGER, alm NUMERIC(18,4), dal INTEGER, ceb NUMERIC(18,4),
                                          dcb INTEGER, cam NUMERIC(18,4), dcm INTEGER, pct NUMERIC(18,4),
                                          ant INTEGER, dmt INTEGER, cod INTEGER, fta INTEGER)
RETURNS (funcod INTEGER, funnom VARCHAR(50), qtdevtr INTEGER, qtdedia INTEGER, qtdefer INTEGER, qtdeafa INTEGER,
         qtdefta INTEGER)
AS
DECLARE empreg INTEGER;
DECLARE tur INTEGER;
DECLARE adm DATE;
DECLARE dem DATE;
DECLARE qvt INTEGER;
DECLARE ini DATE;
DECLARE ate DATE;
DECLARE dia DATE;
DECLARE hpd NUMERIC(18,4);
DECLARE faltas NUMERIC(18,8);
DECLARE qtd NUMERIC(18,4);
DECLARE hrs NUMERIC(18,4);
DECLARE mes DATE;
BEGIN
  mac = DATEADD(1 - EXTRACT(DAY FROM mac) DAY TO mac);
  IF (fin IS NULL OR fin < mac) THEN fin = DATEADD(-1 DAY TO DATEADD(1 MONTH TO mac));
  SELECT empreg FROM emp WHERE empcod = :emp INTO :empreg;
  FOR SELECT f.funcod, f.funnom, f.funtur, f.funadm, f.resafa, f.funqvt FROM fun f
      WHERE f.funemp = :emp AND f.ativo = 1
        AND (COALESCE(:cod, 0) > 0 AND f.funcod = :cod
             OR COALESCE(:cod, 0) <= 0 AND f.funvat = 1 AND (COALESCE(:tfu, 99) = 99 OR f.funtfu = :tfu)
                AND (COALESCE(TRIM(:cen), '') = '' OR f.functa STARTING WITH TRIM(:cen)))
      ORDER BY f.funnom
      INTO :funcod, :funnom, :tur, :adm, :dem, :qvt
  DO
  BEGIN
    qtdedia = 0;
    qtdefer = 0;
    qtdeafa = 0;
    qtdefta = 0;
    ini = mac;
    IF (adm IS NOT NULL AND adm > ini) THEN ini = adm;
    ate = fin;
    IF (dem IS NOT NULL AND dem < ate) THEN ate = dem;
    FOR SELECT dia FROM sp_diasdetrabalho (:empreg, :tur, :mac, :ini, :ate) INTO :dia DO
    BEGIN
      IF (EXISTS (SELECT 1 FROM fergozo g
                  WHERE g.feremp = :emp AND g.fercod = :funcod AND :dia BETWEEN g.ferigo AND g.ferfgo)) THEN
        qtdefer = qtdefer + 1;
      ELSE IF (EXISTS (SELECT 1 FROM faf a
                       WHERE a.funemp = :emp AND a.funcod = :funcod AND a.ativo = 1 AND a.funafa <= :dia
                         AND (a.funret IS NULL OR a.funret > :dia))) THEN
        qtdeafa = qtdeafa + 1;
      ELSE
        qtdedia = qtdedia + 1;
    END

    hpd = NULL;
    SELECT dmehpd FROM dme WHERE dmeemp = :emp AND dmecod = :funcod AND dmemac = :mac INTO :hpd;
    IF (hpd IS NULL OR hpd <= 0) THEN hpd = 7.3334;
    faltas = 0;
    FOR SELECT c.calmac, c.calqtd, c.calhrs FROM cal c
        WHERE c.calemp = :emp AND c.calcod = :funcod AND c.calesp = 1 AND c.calpro IN (5012, 5051)
          AND (COALESCE(:fta, 0) = 1 AND c.calmac = DATEADD(-1 MONTH TO :mac)
               OR COALESCE(:ant, 0) = 1 AND c.calmac = :mac)
        INTO :mes, :qtd, :hrs
    DO
    BEGIN
      IF (qtd > 0) THEN faltas = faltas + qtd;
      ELSE IF (hrs > 0) THEN faltas = faltas + hrs / hpd;
    END
    qtdefta = TRUNC(faltas);
    IF (qtdefta > qtdedia) THEN qtdefta = qtdedia;
    qtdedia = qtdedia - qtdefta;

    IF (COALESCE(qvt, 0) <= 0) THEN
      SELECT COALESCE(MAX(vtrqdv), 0) FROM vtr WHERE vtremp = :emp AND vtrcod = :funcod AND vtrmac = :mac INTO :qvt;
    qtdevtr = qtdedia * qvt;
    SUSPEND;
  END
END^

-- The months of a worker from his admission (or his earliest snapshot) up to the competence of the
-- session (or his latest snapshot), each with its snapshot's salary, condition and payroll status;
-- a month without a snapshot comes with an empty dme_mac.
CREATE OR ALTER PROCEDURE sp_dadosanteriores (emp INTEGER, cod INTEGER)
RETURNS (meseano DATE, dme_mac DATE, fun_sal NUMERIC(18,4), condicao INTEGER, fun_con VARCHAR(40),
         dsc_afp VARCHAR(10), fun_afp INTEGER, fun_adm DATE)
AS
DECLARE primeiro DATE;
DECLARE ultimo DATE;
DECLARE competencia DATE;
DECLARE ncausa VARCHAR(40);
BEGIN
  IF (NOT EXISTS (SELECT 1 FROM fun WHERE funemp = :emp AND funcod = :cod)) THEN EXIT;
  SELECT funadm FROM fun WHERE funemp = :emp AND funcod = :cod INTO :fun_adm;
  SELECT MIN(dmemac), MAX(dmemac) FROM dme WHERE dmeemp = :emp AND dmecod = :cod INTO :primeiro, :ultimo;
  competencia = CAST(RDB$GET_CONTEXT('USER_SESSION', 'COMPETENCIA') AS DATE);
  IF (competencia IS NULL) THEN competencia = COALESCE(ultimo, CURRENT_DATE);
  competencia = DATEADD(1 - EXTRACT(DAY FROM competencia) DAY TO competencia);
  IF (fun_adm IS NOT NULL) THEN
  BEGIN
    meseano = DATEADD(1 - EXTRACT(DAY FROM fun_adm) DAY TO fun_adm);
    IF (primeiro IS NOT NULL AND primeiro < meseano) THEN meseano = primeiro;
  END
  ELSE meseano = primeiro;
  IF (meseano IS NULL) THEN EXIT;
  WHILE (meseano <= competencia) DO
  BEGIN
    dme_mac = NULL;
    fun_sal = 0;
    condicao = NULL;
    ncausa = NULL;
    fun_afp = NULL;
    fun_con = '';
    dsc_afp = '';
    SELECT dmemac, COALESCE(funsal, 0), funcon, ncausa, funafp FROM dme
    WHERE dmeemp = :emp AND dmecod = :cod AND dmemac = :meseano
    INTO :dme_mac, :fun_sal, :condicao, :ncausa, :fun_afp;
    IF (dme_mac IS NOT NULL) THEN
    BEGIN
      fun_con = TRIM(COALESCE(NULLIF(TRIM(ncausa), ''),
                         DECODE(condicao, 0, 'FUNCIONÁRIO ATIVO', 1, 'AFASTADO COM DIREITOS INTEGRAIS',
                                2, 'AFASTADO POR ACIDENTE DE TRABALHO', 3, 'AFASTADO PRESTAÇÃO SERVIÇO MILITAR',
                                4, 'AFASTADO POR AUXILIO MATERNIDADE', 5, 'AFASTADO POR AUXILIO DOENÇA',
                                6, 'AFASTADO SEM DIREITOS', 82, 'EM DESLIGAMENTO (A CALCULAR)',
                                83, 'EM DESLIGAMENTO (CALCULADO)', 99, 'FUNCIONÁRIO DESLIGADO'), ''));
      dsc_afp = TRIM(IIF(fun_afp = 1, 'ATIVO', 'INATIVO'));
    END
    SUSPEND;
    meseano = DATEADD(1 MONTH TO meseano);
  END
END^

-- Unions of a cost centre (account prefix; a trailing % is accepted) that have a worker whose
-- contribution item of the option (0 5007, 1 5036, 2 5017, 3 5018, 4 5008) was calculated in the month
-- and kind: the same workers the contribution list shows.
CREATE OR ALTER PROCEDURE sp_relacaosindicatos (emp INTEGER, mac DATE, fin DATE, opc INTEGER, cta VARCHAR(31),
                                                esp INTEGER)
RETURNS (sin_cod INTEGER, sin_nom VARCHAR(65), sin_cgc VARCHAR(14), sin_ces VARCHAR(15))
AS
DECLARE pro INTEGER;
BEGIN
  pro = DECODE(opc, 0, 5007, 1, 5036, 2, 5017, 3, 5018, 4, 5008);
  cta = TRIM(COALESCE(cta, ''));
  WHILE (cta <> '' AND RIGHT(cta, 1) = '%') DO cta = LEFT(cta, CHAR_LENGTH(cta) - 1);
  FOR SELECT s.sincod, s.sinnom, s.sincgc, s.sinces FROM sin s
      WHERE s.sinemp = :emp
        AND EXISTS (SELECT 1 FROM fun f
                    JOIN dme d ON d.dmeemp = f.funemp AND d.dmecod = f.funcod AND d.dmemac = :mac
                    JOIN cal c ON c.calemp = f.funemp AND c.calcod = f.funcod AND c.calmac = :mac
                              AND c.calesp = :esp AND c.calpro = :pro
                    WHERE f.funemp = :emp AND f.ativo = 1 AND f.funsin = s.sincod AND d.functa STARTING WITH :cta)
      ORDER BY s.sinnom
      INTO :sin_cod, :sin_nom, :sin_cgc, :sin_ces
  DO SUSPEND;
END^

-- Collective salary correction. Option 1 raises the registry salary of the selected workers of the
-- establishment (active or on leave, admitted by the end of the month; filters: kind, monthly/hourly,
-- cost-centre account prefix, position, union, level and band, a given registry salary, one worker);
-- option 0 raises the band amounts of the month's salary tables (filters: level, band) and, with each
-- band, the salary of the workers bound to it who still earn its old amount. A worker admitted less
-- than 12 months before the competence gets the proportional percentage of his months of service
-- when one is given (prp 1). Salaries are rounded to the cent (hourly rates to four places) and then,
-- with a rounding amount, up to its next multiple. sim 0 only lists; sim 1 writes the new amounts, one
-- history row per worker and what it changed; sim 2 puts back what the corrections of that percentage
-- in the month changed, where the amount was not changed again since.
CREATE OR ALTER PROCEDURE sp_correcao (
  emp INTEGER, cta VARCHAR(30), cbo INTEGER, tfu INTEGER, niv INTEGER, tab INTEGER, pct NUMERIC(18,4),
  arr NUMERIC(18,4), opc INTEGER, pag INTEGER, sim INTEGER, mac DATE, mot VARCHAR(30),
  p01 NUMERIC(18,4), p02 NUMERIC(18,4), p03 NUMERIC(18,4), p04 NUMERIC(18,4), p05 NUMERIC(18,4),
  p06 NUMERIC(18,4), p07 NUMERIC(18,4), p08 NUMERIC(18,4), p09 NUMERIC(18,4), p10 NUMERIC(18,4),
  p11 NUMERIC(18,4), prp INTEGER, sca NUMERIC(18,4), sin INTEGER, cod INTEGER)
RETURNS (fun_cod INTEGER, fun_nom VARCHAR(60), cen_tro VARCHAR(60), fun_adm DATE, fun_cao VARCHAR(40),
         fun_sal NUMERIC(18,4), salario NUMERIC(18,4))
AS
DECLARE fin DATE;
DECLARE seq INTEGER = 0;
DECLARE taxa NUMERIC(18,4);
DECLARE meses INTEGER;
DECLARE funpag INTEGER;
DECLARE tab_cod INTEGER;
DECLARE nov NUMERIC(18,4);
DECLARE usuario VARCHAR(20);
DECLARE nat CHAR(1);
DECLARE hcod INTEGER;
DECLARE htab INTEGER;
DECLARE hant NUMERIC(18,4);
DECLARE hnov NUMERIC(18,4);
DECLARE hcri SMALLINT;
DECLARE hmot VARCHAR(30);
DECLARE wcod INTEGER;
DECLARE wsal NUMERIC(18,4);
DECLARE wpag INTEGER;
DECLARE wnov NUMERIC(18,4);
DECLARE niv1 INTEGER;
DECLARE tab1 INTEGER;
DECLARE nni1 VARCHAR(40);
DECLARE nfa1 VARCHAR(40);
BEGIN
  mac = DATEADD(1 - EXTRACT(DAY FROM mac) DAY TO mac);
  fin = DATEADD(-1 DAY TO DATEADD(1 MONTH TO mac));
  usuario = COALESCE(RDB$GET_CONTEXT('USER_SESSION', 'USUARIO'), '');
  arr = COALESCE(arr, 0);
  DELETE FROM tmp_correcao;

  IF (sim = 2) THEN
  BEGIN
    FOR SELECT h.hisnat, h.hiscod, h.histab, h.hisant, h.hisnov, h.hiscri, h.hismot FROM aumhis h
        WHERE h.aumemp = :emp AND h.aummac = :mac AND h.aumpct = :pct
          AND (COALESCE(:cod, 0) <= 0 OR h.hisnat = 'F' AND h.hiscod = :cod)
        ORDER BY h.hisnat DESC, h.hiscod, h.histab
        INTO :nat, :hcod, :htab, :hant, :hnov, :hcri, :hmot
    DO
    BEGIN
      IF (nat = 'N') THEN
      BEGIN
        SELECT FIRST 1 niv_pri, tab_des FROM sp_tabeladeniveis (:emp, :mac) WHERE cod_pri = :hcod AND tab_cod = :htab
        INTO :fun_nom, :cen_tro;
        IF (hcri = 1) THEN
          DELETE FROM niv WHERE nivemp = :emp AND nivcod = :hcod AND tabcod = :htab AND nivmac = :mac AND tabsal = :hnov;
        ELSE
          UPDATE niv SET tabsal = :hant
          WHERE nivemp = :emp AND nivcod = :hcod AND tabcod = :htab AND nivmac = :mac AND tabsal = :hnov;
        IF (ROW_COUNT > 0) THEN
        BEGIN
          seq = seq + 1;
          INSERT INTO tmp_correcao (seq, fun_cod, tab_cod, fun_nom, cen_tro, fun_sal, salario)
          VALUES (:seq, :hcod, :htab, :fun_nom, :cen_tro, :hnov, :hant);
        END
      END
      ELSE
      BEGIN
        UPDATE fun SET funsal = :hant, funtat = 1 WHERE funemp = :emp AND funcod = :hcod AND funsal = :hnov;
        IF (ROW_COUNT > 0) THEN
        BEGIN
          DELETE FROM tce
          WHERE tceemp = :emp AND tcecod = :hcod AND tcemac = :mac AND tceopc3 = 1
            AND tcemot3 IS NOT DISTINCT FROM :hmot AND COALESCE(tceopc1, 0) = 0 AND COALESCE(tceopc2, 0) = 0;
          seq = seq + 1;
          INSERT INTO tmp_correcao (seq, fun_cod, tab_cod, fun_nom, cen_tro, fun_adm, fun_cao, fun_sal, salario)
          SELECT :seq, funcod, 0, funnom, centro, funadm, funcao, :hnov, :hant FROM fun
          WHERE funemp = :emp AND funcod = :hcod;
        END
      END
      DELETE FROM aumhis
      WHERE aumemp = :emp AND aummac = :mac AND aumpct = :pct AND hisnat = :nat AND hiscod = :hcod AND histab = :htab;
    END
  END
  ELSE IF (opc = 1) THEN
  BEGIN
    FOR SELECT f.funcod, f.funnom, f.centro, f.funadm, f.funcao, f.funsal, f.funpag FROM fun f
        WHERE f.funemp = :emp AND f.ativo = 1 AND f.funcon <> 8 AND f.funcon < 82 AND f.funsal > 0
          AND (f.funadm IS NULL OR f.funadm <= :fin)
          AND (COALESCE(:tfu, 9) > 8 OR f.funtfu = :tfu)
          AND (COALESCE(:pag, 2) NOT IN (0, 1) OR f.funpag = :pag)
          AND (COALESCE(TRIM(:cta), '') = '' OR f.functa STARTING WITH TRIM(:cta))
          AND (COALESCE(:cbo, 0) <= 0 OR f.funcar = :cbo)
          AND (COALESCE(:sin, 0) <= 0 OR f.funsin = :sin)
          AND (COALESCE(:niv, 0) <= 0 OR f.funniv = :niv)
          AND (COALESCE(:tab, 0) <= 0 OR f.funtab = :tab)
          AND (COALESCE(:sca, 0) <= 0 OR f.funsal = :sca)
          AND (COALESCE(:cod, 0) <= 0 OR f.funcod = :cod)
        ORDER BY f.funnom, f.funcod
        INTO :fun_cod, :fun_nom, :cen_tro, :fun_adm, :fun_cao, :fun_sal, :funpag
    DO
    BEGIN
      taxa = pct;
      IF (COALESCE(prp, 0) = 1 AND fun_adm IS NOT NULL) THEN
      BEGIN
        meses = DATEDIFF(MONTH FROM DATEADD(1 - EXTRACT(DAY FROM fun_adm) DAY TO fun_adm) TO mac);
        IF (meses < 12) THEN
          taxa = COALESCE(DECODE(meses, 1, p01, 2, p02, 3, p03, 4, p04, 5, p05, 6, p06, 7, p07, 8, p08, 9, p09,
                                 10, p10, 11, p11), 0);
      END
      nov = fun_sal + fun_sal * taxa / 100;
      IF (funpag = 1) THEN nov = ROUND(nov, 4); ELSE nov = ROUND(nov, 2);
      IF (arr > 0) THEN nov = CEILING(nov / arr) * arr;
      seq = seq + 1;
      INSERT INTO tmp_correcao (seq, fun_cod, tab_cod, fun_nom, cen_tro, fun_adm, fun_cao, fun_sal, salario, fun_pag)
      VALUES (:seq, :fun_cod, 0, :fun_nom, :cen_tro, :fun_adm, :fun_cao, :fun_sal, :nov, :funpag);
    END
  END
  ELSE
  BEGIN
    FOR SELECT cod_pri, niv_pri, tab_cod, tab_des, tab_sal FROM sp_tabeladeniveis (:emp, :mac)
        WHERE tab_cod > 0 AND (COALESCE(:niv, 0) <= 0 OR cod_pri = :niv) AND (COALESCE(:tab, 0) <= 0 OR tab_cod = :tab)
        INTO :fun_cod, :fun_nom, :tab_cod, :cen_tro, :fun_sal
    DO
    BEGIN
      nov = ROUND(fun_sal + fun_sal * pct / 100, 2);
      IF (arr > 0) THEN nov = CEILING(nov / arr) * arr;
      seq = seq + 1;
      INSERT INTO tmp_correcao (seq, fun_cod, tab_cod, fun_nom, cen_tro, fun_sal, salario)
      VALUES (:seq, :fun_cod, :tab_cod, :fun_nom, :cen_tro, :fun_sal, :nov);
    END
  END

  IF (sim = 1) THEN
  BEGIN
    FOR SELECT fun_cod, tab_cod, fun_nom, cen_tro, fun_sal, salario FROM tmp_correcao
        WHERE salario <> fun_sal ORDER BY seq
        INTO :hcod, :htab, :fun_nom, :cen_tro, :hant, :hnov
    DO
    BEGIN
      IF (opc = 1) THEN
      BEGIN
        wcod = hcod;
        wsal = hant;
        wnov = hnov;
      END
      ELSE
      BEGIN
        hcri = IIF(EXISTS (SELECT 1 FROM niv WHERE nivemp = :emp AND nivcod = :hcod AND tabcod = :htab AND nivmac = :mac),
                   0, 1);
        UPDATE OR INSERT INTO niv (nivemp, nivcod, tabcod, nivmac, nivdes, tabdes, tabsal)
        VALUES (:emp, :hcod, :htab, :mac, :fun_nom, :cen_tro, :hnov)
        MATCHING (nivemp, nivcod, tabcod, nivmac);
        UPDATE OR INSERT INTO aumhis (aumemp, aummac, aumpct, hisnat, hiscod, histab, aumopc, hisant, hisnov, hiscri, hismot)
        VALUES (:emp, :mac, :pct, 'N', :hcod, :htab, :opc,
                COALESCE((SELECT hisant FROM aumhis WHERE aumemp = :emp AND aummac = :mac AND aumpct = :pct
                          AND hisnat = 'N' AND hiscod = :hcod AND histab = :htab), :hant),
                :hnov,
                COALESCE((SELECT hiscri FROM aumhis WHERE aumemp = :emp AND aummac = :mac AND aumpct = :pct
                          AND hisnat = 'N' AND hiscod = :hcod AND histab = :htab), :hcri),
                :mot)
        MATCHING (aumemp, aummac, aumpct, hisnat, hiscod, histab);
        wcod = NULL;
      END
      -- The workers whose salary changes: the one listed, or those bound to the band.
      FOR SELECT f.funcod, f.funsal, f.funpag, f.funniv, f.funtab, f.nnivel, f.nfaixa FROM fun f
          WHERE f.funemp = :emp AND f.ativo = 1
            AND (:opc = 1 AND f.funcod = :wcod
                 OR :opc <> 1 AND f.funniv = :hcod AND f.funtab = :htab AND f.funsal = :hant
                    AND f.funcon <> 8 AND f.funcon < 82)
          INTO :wcod, :wsal, :wpag, :niv1, :tab1, :nni1, :nfa1
      DO
      BEGIN
        IF (opc <> 1) THEN wnov = hnov;
        UPDATE fun SET funsal = :wnov, funtat = 1 WHERE funemp = :emp AND funcod = :wcod;
        INSERT INTO tce (tceemp, tcecod, tcemac, tcetab1, tceniv1, tcenfa1, tcenni1, tcesal1,
                         tcetab2, tceniv2, tcenfa2, tcenni2, tcesal2, tcemot3, tceope, tceopc1, tceopc2, tceopc3)
        VALUES (:emp, :wcod, :mac, :tab1, :niv1, :nfa1, :nni1, :wsal, :tab1, :niv1, :nfa1, :nni1, :wnov, :mot,
                :usuario, 0, 0, 1);
        UPDATE OR INSERT INTO aumhis (aumemp, aummac, aumpct, hisnat, hiscod, histab, aumopc, hisant, hisnov, hiscri, hismot)
        VALUES (:emp, :mac, :pct, 'F', :wcod, 0, :opc,
                COALESCE((SELECT hisant FROM aumhis WHERE aumemp = :emp AND aummac = :mac AND aumpct = :pct
                          AND hisnat = 'F' AND hiscod = :wcod AND histab = 0), :wsal),
                :wnov, 0, :mot)
        MATCHING (aumemp, aummac, aumpct, hisnat, hiscod, histab);
      END
    END
  END

  FOR SELECT fun_cod, fun_nom, cen_tro, fun_adm, fun_cao, fun_sal, salario FROM tmp_correcao ORDER BY seq
      INTO :fun_cod, :fun_nom, :cen_tro, :fun_adm, :fun_cao, :fun_sal, :salario
  DO SUSPEND;
END^

-- The rows of supplier invoices, occurrences, courses and health-plan amounts are numbered by the database: a program writes
-- none (null) or 0 as the sequence of a new row.
CREATE OR ALTER TRIGGER tr_vre_seq FOR vre ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.vreseq IS NULL OR NEW.vreseq = 0) THEN NEW.vreseq = GEN_ID(GEN_VRESEQ_ID, 1);
END^

CREATE OR ALTER TRIGGER tr_foc_seq FOR foc ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.focseq IS NULL OR NEW.focseq = 0) THEN NEW.focseq = GEN_ID(GEN_FOCSEQ_ID, 1);
END^

CREATE OR ALTER TRIGGER tr_fcu_seq FOR fcu ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.fcuseq IS NULL OR NEW.fcuseq = 0) THEN NEW.fcuseq = GEN_ID(GEN_FCUSEQ_ID, 1);
END^

CREATE OR ALTER TRIGGER tr_ppc_seq FOR ppc ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.oppseq IS NULL OR NEW.oppseq = 0) THEN NEW.oppseq = GEN_ID(GEN_PPCSEQ_ID, 1);
END^

-- An issued item is numbered by the database and is returned (matsit 1) exactly while it has a return date.
CREATE OR ALTER TRIGGER tr_fmu_seq FOR fmu ACTIVE BEFORE INSERT OR UPDATE POSITION 0 AS
BEGIN
  IF (INSERTING AND (NEW.fmuseq IS NULL OR NEW.fmuseq = 0)) THEN NEW.fmuseq = GEN_ID(GEN_FMUSEQ_ID, 1);
  NEW.matsit = IIF(NEW.matdev IS NULL, 0, 1);
END^

SET TERM ; ^
