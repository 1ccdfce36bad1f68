-- Tax lotations with their judicial processes on third-party contributions, the port operators' RAT
-- and FAP rates, the employer's administrative and judicial processes, and the work environments with
-- their risk factors.

SET TERM ^ ;

-- The adjusted RAT rate is the RAT rate times the FAP factor; the program only shows it.
CREATE OR ALTER TRIGGER opfap_aliqratajust FOR opfap ACTIVE BEFORE INSERT OR UPDATE POSITION 0 AS
BEGIN
  new.aliqratajust = COALESCE(new.aliqrat, 0) * COALESCE(new.fap, 0);
END^

-- The question before deleting an environment promises that its factors go with it.
CREATE OR ALTER TRIGGER amb_excluirfatores FOR amb ACTIVE AFTER UPDATE POSITION 0 AS
BEGIN
  IF (new.ativo = 9 AND old.ativo IS DISTINCT FROM 9) THEN
    UPDATE framb SET ativo = 9 WHERE empreg = new.empreg AND codamb = new.codamb AND ativo <> 9;
END^

SET TERM ; ^
