-- The start ("De") of an INSS or income-tax band follows the limit of the band below it: the forms write
-- 0 for a new band and never touch it again, so the database keeps it right on every write.

SET TERM ^ ;

CREATE OR ALTER TRIGGER tr_ins_inicio FOR ins ACTIVE BEFORE INSERT POSITION 0 AS
  DECLARE VARIABLE anterior NUMERIC(18,4);
BEGIN
  anterior = NULL;
  SELECT insval FROM ins WHERE insmac = NEW.insmac AND insfxa = NEW.insfxa - 1 INTO :anterior;
  IF (anterior IS NOT NULL) THEN NEW.insvin = anterior + 0.01;
  ELSE IF (NEW.insfxa <= 1) THEN NEW.insvin = 0;
END^

CREATE OR ALTER TRIGGER tr_ins_seguinte FOR ins ACTIVE AFTER INSERT OR UPDATE POSITION 0 AS
BEGIN
  IF (INSERTING OR NEW.insval IS DISTINCT FROM OLD.insval) THEN
    UPDATE ins SET insvin = NEW.insval + 0.01
     WHERE insmac = NEW.insmac AND insfxa = NEW.insfxa + 1 AND insvin IS DISTINCT FROM NEW.insval + 0.01;
END^

CREATE OR ALTER TRIGGER tr_irf_inicio FOR irf ACTIVE BEFORE INSERT POSITION 0 AS
  DECLARE VARIABLE anterior NUMERIC(18,4);
BEGIN
  anterior = NULL;
  SELECT irfval FROM irf WHERE irfmac = NEW.irfmac AND irffxa = NEW.irffxa - 1 INTO :anterior;
  IF (anterior IS NOT NULL) THEN NEW.irfvin = anterior + 0.01;
  ELSE IF (NEW.irffxa <= 1) THEN NEW.irfvin = 0;
END^

CREATE OR ALTER TRIGGER tr_irf_seguinte FOR irf ACTIVE AFTER INSERT OR UPDATE POSITION 0 AS
BEGIN
  IF (INSERTING OR NEW.irfval IS DISTINCT FROM OLD.irfval) THEN
    UPDATE irf SET irfvin = NEW.irfval + 0.01
     WHERE irfmac = NEW.irfmac AND irffxa = NEW.irffxa + 1 AND irfvin IS DISTINCT FROM NEW.irfval + 0.01;
END^

SET TERM ; ^
