-- The lines of production (pav), of self-employed and carrier payments (pga, pta) and of the INSS paid in
-- other jobs (mvi) arrive with the number 0 or none: the database gives each new line its own number, and
-- an "update or insert" that replaces a line keeps the number the line had.

SET TERM ^ ;

CREATE OR ALTER TRIGGER tr_pav_sequencia FOR pav ACTIVE BEFORE INSERT OR UPDATE POSITION 0
AS
BEGIN
  IF (COALESCE(NEW.pavseq, 0) < 1) THEN
    NEW.pavseq = IIF(UPDATING, OLD.pavseq, GEN_ID(GEN_PAV_ID, 1));
END^

CREATE OR ALTER TRIGGER tr_pga_sequencia FOR pga ACTIVE BEFORE INSERT OR UPDATE POSITION 0
AS
BEGIN
  IF (COALESCE(NEW.pgaseq, 0) < 1) THEN
    NEW.pgaseq = IIF(UPDATING, OLD.pgaseq, GEN_ID(GEN_PGA_ID, 1));
END^

CREATE OR ALTER TRIGGER tr_pta_sequencia FOR pta ACTIVE BEFORE INSERT OR UPDATE POSITION 0
AS
BEGIN
  IF (COALESCE(NEW.ptaseq, 0) < 1) THEN
    NEW.ptaseq = IIF(UPDATING, OLD.ptaseq, GEN_ID(GEN_PTA_ID, 1));
END^

CREATE OR ALTER TRIGGER tr_mvi_sequencia FOR mvi ACTIVE BEFORE INSERT OR UPDATE POSITION 0
AS
BEGIN
  IF (COALESCE(NEW.mviseq, 0) < 1) THEN
    NEW.mviseq = IIF(UPDATING, OLD.mviseq, GEN_ID(GEN_MVI_ID, 1));
END^

SET TERM ; ^
