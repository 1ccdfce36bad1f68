-- The enjoyment rows of an acquisition period (fergozo) keep the period's row (fer) in step.

SET TERM ^ ;

-- An enjoyment row with its dates counts its days (enjoyment plus sold days) and the months of its
-- start and end, which the income tax of the month reads.
CREATE OR ALTER TRIGGER tr_fergozo_dias FOR fergozo ACTIVE BEFORE INSERT OR UPDATE POSITION 1 AS
BEGIN
  IF (NEW.ferigo IS NOT NULL AND NEW.ferigo > DATE '1899-12-30' AND NEW.ferfgo IS NOT NULL
      AND NEW.ferfgo >= NEW.ferigo) THEN
  BEGIN
    NEW.ferdgo = (NEW.ferfgo - NEW.ferigo + 1) + COALESCE(NEW.ferabo, 0);
    NEW.cfrmic = DATEADD(1 - EXTRACT(DAY FROM NEW.ferigo) DAY TO NEW.ferigo);
    NEW.cfrmfc = DATEADD(1 - EXTRACT(DAY FROM NEW.ferfgo) DAY TO NEW.ferfgo);
  END
END^

-- The acquisition period as its enjoyment rows leave it: the days enjoyed and sold, the dates, days and
-- months of the first and second enjoyments, and the state: enjoyed (1) once the days reach 30, pending
-- (0) below; a lost period (9) stays lost.
CREATE OR ALTER PROCEDURE sp_atualizarperiodoferias (emp INTEGER, cod INTEGER, ipa DATE)
AS
DECLARE dias NUMERIC(18,4);
DECLARE ig1 DATE; DECLARE fg1 DATE; DECLARE dg1 NUMERIC(18,4); DECLARE mac1 DATE;
DECLARE mic1 DATE; DECLARE mfc1 DATE;
DECLARE ig2 DATE; DECLARE fg2 DATE; DECLARE dg2 NUMERIC(18,4); DECLARE mac2 DATE;
DECLARE mic2 DATE; DECLARE mfc2 DATE;
DECLARE per INTEGER; DECLARE ig DATE; DECLARE fg DATE; DECLARE dg NUMERIC(18,4); DECLARE mac DATE;
DECLARE mic DATE; DECLARE mfc DATE;
BEGIN
  -- One pass over the period's enjoyment rows (one per enjoyment period, the key's last column).
  dias = 0;
  FOR SELECT ferper, ferigo, ferfgo, ferdgo, cfrmac, cfrmic, cfrmfc FROM fergozo
      WHERE feremp = :emp AND fercod = :cod AND feripa = :ipa
      INTO :per, :ig, :fg, :dg, :mac, :mic, :mfc
  DO
  BEGIN
    dias = dias + COALESCE(dg, 0);
    IF (per = 1) THEN
    BEGIN
      ig1 = ig; fg1 = fg; dg1 = dg; mac1 = mac; mic1 = mic; mfc1 = mfc;
    END
    ELSE IF (per = 2) THEN
    BEGIN
      ig2 = ig; fg2 = fg; dg2 = dg; mac2 = mac; mic2 = mic; mfc2 = mfc;
    END
  END
  UPDATE fer SET ferdgo = :dias,
                 ferig1 = :ig1, ferfg1 = :fg1, ferdg1 = COALESCE(:dg1, 0), cfrmac1 = :mac1,
                 cfrmic1 = :mic1, cfrmfc1 = :mfc1,
                 ferig2 = :ig2, ferfg2 = :fg2, ferdg2 = COALESCE(:dg2, 0), cfrmac2 = :mac2,
                 cfrmic2 = :mic2, cfrmfc2 = :mfc2,
                 fersta = IIF(fersta = 9, 9, IIF(:dias >= 30, 1, 0))
  WHERE feremp = :emp AND fercod = :cod AND feripa = :ipa;
END^

-- The enjoyment row's own audit lines say the change: the period's columns rewritten here leave none
-- (AUDITORIA_NA_ORIGEM, read by the audit triggers), and the mark is taken back even when the rewrite
-- fails, so that the user's own changes of fer later in the transaction are recorded.
CREATE OR ALTER TRIGGER tr_fergozo_periodo FOR fergozo ACTIVE AFTER INSERT OR UPDATE OR DELETE POSITION 1 AS
DECLARE anterior VARCHAR(255);
DECLARE r INTEGER;
BEGIN
  anterior = RDB$GET_CONTEXT('USER_TRANSACTION', 'AUDITORIA_NA_ORIGEM');
  r = RDB$SET_CONTEXT('USER_TRANSACTION', 'AUDITORIA_NA_ORIGEM', 'FER');
  IF (NOT INSERTING) THEN
    EXECUTE PROCEDURE sp_atualizarperiodoferias (OLD.feremp, OLD.fercod, OLD.feripa);
  IF (INSERTING OR (UPDATING AND (OLD.feremp <> NEW.feremp OR OLD.fercod <> NEW.fercod
                                  OR OLD.feripa <> NEW.feripa))) THEN
    EXECUTE PROCEDURE sp_atualizarperiodoferias (NEW.feremp, NEW.fercod, NEW.feripa);
  r = RDB$SET_CONTEXT('USER_TRANSACTION', 'AUDITORIA_NA_ORIGEM', anterior);
  WHEN ANY DO
  BEGIN
    r = RDB$SET_CONTEXT('USER_TRANSACTION', 'AUDITORIA_NA_ORIGEM', anterior);
    EXCEPTION;
  END
END^

SET TERM ; ^
