-- The monthly calculation of one worker (kinds 1 monthly payroll, 2 fortnightly advance, 5 and 6 the
-- 13th-salary instalments): CALCULONORMAL walks the employer's calculation sequence and hands each item
-- code to the procedure of its rule; the items land in cal, the contribution bases in basefgts and the
-- averages of the 13th salary in med.
-- Amounts are NUMERIC with four decimals; item values are rounded to cents (ROUND: halves away from zero).

SET TERM ^ ;

-- One worker's calculation of a month and kind (1 monthly, 2 fortnightly advance, 5 and 6 the 13th
-- salary instalments): the previous result of the kind is replaced; the kind's own items come first,
-- then the employer's sequence runs item by item, then FGTS and the totals. Items of the financial
-- record (type 4) are kept.
CREATE OR ALTER PROCEDURE calculonormal (emp INTEGER, cod INTEGER, mac DATE, esp INTEGER)
AS
DECLARE empreg INTEGER;
DECLARE tfu SMALLINT;
DECLARE con SMALLINT;
DECLARE diastrabalhados NUMERIC(18,4);
DECLARE diasdeferias NUMERIC(18,4);
DECLARE diasafastado NUMERIC(18,4);
DECLARE afastamentodomes NUMERIC(18,4);
DECLARE diasmaternidade NUMERIC(18,4);
DECLARE item INTEGER;
DECLARE achou SMALLINT;
DECLARE anu SMALLINT;
DECLARE bie SMALLINT;
DECLARE tri SMALLINT;
DECLARE qui SMALLINT;
DECLARE pva NUMERIC(18,4);
DECLARE hat SMALLINT;
BEGIN
  IF (esp NOT IN (1, 2, 5, 6)) THEN EXIT;
  mac = DATEADD(1 - EXTRACT(DAY FROM mac) DAY TO mac);
  SELECT empreg FROM emp WHERE empcod = :emp INTO :empreg;
  SELECT funtfu, funcon, funanu, funbie, funtri, funqui, funpva, funhat FROM fun
  WHERE funemp = :emp AND funcod = :cod
  INTO :tfu, :con, :anu, :bie, :tri, :qui, :pva, :hat;
  IF (tfu IS NULL) THEN EXIT;
  DELETE FROM cal WHERE calemp = :emp AND calcod = :cod AND calmac = :mac AND calesp = :esp AND caltip <> 4;
  DELETE FROM basefgts WHERE funemp = :emp AND funcod = :cod AND funmac = :mac AND funesp = :esp;
  DELETE FROM med WHERE funemp = :emp AND funcod = :cod AND funmac = :mac AND calesp = :esp;

  SELECT diastrabalhados, diasdeferias, diasafastado, afastamentodomes, diasmaternidade
  FROM calc_diasdomes (:emp, :cod, :mac)
  INTO :diastrabalhados, :diasdeferias, :diasafastado, :afastamentodomes, :diasmaternidade;

  IF (esp = 2) THEN
    EXECUTE PROCEDURE calc_adiantamento (:emp, :cod, :mac, :diastrabalhados);
  ELSE IF (esp IN (5, 6)) THEN
    EXECUTE PROCEDURE calc_decimoterceiro (:emp, :cod, :mac, :esp);

  FOR SELECT scmcod FROM scm WHERE empreg = :empreg AND scmcod IS NOT NULL ORDER BY scmseq INTO :item
  DO
  BEGIN
    IF (item = 12) THEN
      item = item;
    ELSE IF (item = 1) THEN
    BEGIN
      IF (esp = 1) THEN
        EXECUTE PROCEDURE calc_salario (:emp, :cod, :mac, :esp, :esp, :diastrabalhados, :diasdeferias,
                                        :diasafastado, :afastamentodomes, :diasmaternidade);
    END
    ELSE IF (item = 5001) THEN
    BEGIN
      IF (tfu <> 3 AND esp <> 2) THEN EXECUTE PROCEDURE calc_inss (:emp, :cod, :mac, :esp, :esp);
    END
    ELSE IF (item = 5004) THEN
    BEGIN
      IF (esp <> 2) THEN EXECUTE PROCEDURE calc_inssdecimo (:emp, :cod, :mac, :esp, :esp);
    END
    ELSE IF (item = 5002) THEN
    BEGIN
      IF (esp <> 2) THEN EXECUTE PROCEDURE calc_irf (:emp, :cod, :mac, :esp, :esp);
    END
    ELSE IF (item = 5022) THEN
    BEGIN
      IF (esp <> 2) THEN EXECUTE PROCEDURE calc_irfdecimo (:emp, :cod, :mac, :esp, :esp);
    END
    ELSE IF (item = 5023) THEN
    BEGIN
      IF (esp <> 2) THEN EXECUTE PROCEDURE calc_irfferiasindenizadas (:emp, :cod, :mac, :esp, :esp);
    END
    ELSE IF (item = 99) THEN
    BEGIN
      IF (esp = 1) THEN EXECUTE PROCEDURE calc_salariofamilia (:emp, :cod, :mac, :esp, :esp);
    END
    ELSE IF (item BETWEEN 500 AND 599) THEN
    BEGIN
      IF (esp <> 2) THEN EXECUTE PROCEDURE calc_horasextras (:emp, :cod, :mac, :esp, :esp, :item);
    END
    ELSE IF (item = 5007) THEN
    BEGIN
      IF (esp = 1 AND tfu IN (0, 3, 7)) THEN
        EXECUTE PROCEDURE calc_contribuicaosindical (:emp, :cod, :mac, :esp, :esp);
    END
    ELSE IF (item = 5036) THEN
    BEGIN
      IF (esp = 1) THEN EXECUTE PROCEDURE calc_mensalidadesindical (:emp, :cod, :mac, :esp, :esp);
    END
    ELSE IF (item = 5018) THEN
    BEGIN
      IF (esp = 1 AND tfu IN (0, 7, 8)) THEN
        EXECUTE PROCEDURE calc_reversaosalarial (:emp, :cod, :mac, :esp, :esp);
    END
    ELSE IF (item BETWEEN 14 AND 17) THEN
    BEGIN
      IF (esp <> 2 AND ((item = 14 AND anu = 1) OR (item = 15 AND bie = 1) OR (item = 16 AND tri = 1)
                        OR (item = 17 AND qui = 1))) THEN
        EXECUTE PROCEDURE calc_tempodeservico (:emp, :cod, :mac, :esp, :esp, :item);
    END
    ELSE IF (item = 18) THEN
    BEGIN
      IF (esp <> 2) THEN EXECUTE PROCEDURE calc_comissoes (:emp, :cod, :mac, :esp, :esp);
    END
    ELSE IF (item = 26) THEN
    BEGIN
      IF (esp <> 2) THEN EXECUTE PROCEDURE calc_diarias (:emp, :cod, :mac, :esp, :esp);
    END
    ELSE IF (item = 600) THEN
    BEGIN
      IF (esp <> 2) THEN
        EXECUTE PROCEDURE calc_adicionalnoturno (:emp, :cod, :mac, :esp, :esp, :diastrabalhados - :diasdeferias
                                                 - :diasafastado - :afastamentodomes - :diasmaternidade);
    END
    ELSE IF (item = 8) THEN
    BEGIN
      IF (esp <> 2) THEN EXECUTE PROCEDURE calc_periculosidade (:emp, :cod, :mac, :esp, :esp);
    END
    ELSE IF (item = 7) THEN
    BEGIN
      IF (esp <> 2) THEN
        EXECUTE PROCEDURE calc_insalubridade (:emp, :cod, :mac, :esp, :esp,
                                              :diastrabalhados + :diasmaternidade - :diasafastado - :diasdeferias);
    END
    ELSE IF (item = 31) THEN
    BEGIN
      IF (esp <> 2) THEN EXECUTE PROCEDURE calc_dsr (:emp, :cod, :mac, :esp, :esp);
    END
    ELSE IF (item = 32) THEN
    BEGIN
      IF (esp <> 2) THEN EXECUTE PROCEDURE calc_verbapercentual (:emp, :cod, :mac, :esp, :esp);
    END
    ELSE IF (item = 5020) THEN
    BEGIN
      IF (esp <> 2) THEN EXECUTE PROCEDURE calc_valetransporte (:emp, :cod, :mac, :esp, :esp);
    END
    ELSE IF (item IN (5034, 5040)) THEN
    BEGIN
      IF (esp <> 2) THEN EXECUTE PROCEDURE calc_beneficio (:emp, :cod, :mac, :esp, :esp, :item);
    END
    ELSE IF (item = 68) THEN
    BEGIN
      IF (esp <> 2 AND pva > 0) THEN EXECUTE PROCEDURE calc_verbaadicional (:emp, :cod, :mac, :esp, :esp);
    END
    ELSE IF (item = 5027) THEN
    BEGIN
      IF (esp <> 2) THEN EXECUTE PROCEDURE calc_refeicoes (:emp, :cod, :mac, :esp, :esp, :diastrabalhados);
    END
    ELSE IF (item IN (5029, 5030)) THEN
    BEGIN
      IF (esp <> 2) THEN
        EXECUTE PROCEDURE calc_cestaoucafe (:emp, :cod, :mac, :esp, :esp, :diastrabalhados, :item);
    END
    ELSE IF (item = 5003) THEN
    BEGIN
      IF (esp <> 2) THEN EXECUTE PROCEDURE calc_irfferias (:emp, :cod, :mac, :esp, :esp);
    END
    ELSE IF (item IN (5012, 5051)) THEN
    BEGIN
      IF (esp <> 2) THEN SELECT achou FROM calc_verbadigitada (:emp, :cod, :mac, :esp, :esp, :item) INTO :achou;
    END
    ELSE IF (item = 5017) THEN
    BEGIN
      IF (esp <> 2 AND tfu NOT IN (1, 4, 6)) THEN
        EXECUTE PROCEDURE calc_confederativa (:emp, :cod, :mac, :esp, :esp);
    END
    ELSE IF (item = 5010) THEN
    BEGIN
      IF (esp <> 2 AND tfu IN (0, 2, 7, 8)) THEN EXECUTE PROCEDURE calc_pensao (:emp, :cod, :mac, :esp, :esp);
    END
    ELSE IF (item = 67) THEN
    BEGIN
      IF (tfu = 7 AND hat = 1) THEN EXECUTE PROCEDURE calc_horaatividade (:emp, :cod, :mac, :esp, :esp);
    END
    ELSE
      EXECUTE PROCEDURE calc_outraverba (:emp, :cod, :mac, :esp, :esp, :item);
  END

  EXECUTE PROCEDURE calc_fgts (:emp, :cod, :mac, :esp);
  EXECUTE PROCEDURE calc_totais (:emp, :cod, :mac, :esp);
END^

SET TERM ; ^
