-- Employers registry: identification, classification and contact of an employer, the data that only
-- public bodies give, and the employer's certificates of exemption with their renewal protocols.

SET TERM ^ ;

CREATE OR ALTER TRIGGER tr_dadosisencao_codigo FOR dadosisencao ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
  IF (COALESCE(NEW.codigo, 0) < 1) THEN NEW.codigo = GEN_ID(GEN_DADOSISENCAO_ID, 1);
END^

CREATE OR ALTER TRIGGER tr_protisencao_sequencia FOR protisencao ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
  IF (COALESCE(NEW.sequencia, 0) < 1) THEN NEW.sequencia = GEN_ID(GEN_PROTISENCAO_ID, 1);
END^

SET TERM ; ^
