-- Employers, establishments, cost-centre plans and pay items.

SET TERM ^ ;

-- An account saved without a level takes the number of its mask groups ("1.001.002" is level 3).

CREATE OR ALTER TRIGGER tr_pcc_nivel FOR pcc ACTIVE BEFORE INSERT OR UPDATE POSITION 0
AS
DECLARE i INTEGER = 1;
BEGIN
  IF (COALESCE(NEW.pccniv, 0) <> 0) THEN EXIT;
  NEW.pccniv = 0;
  IF (COALESCE(TRIM(NEW.pcccta), '') <> '') THEN
  BEGIN
    NEW.pccniv = 1;
    WHILE (i <= CHAR_LENGTH(NEW.pcccta)) DO
    BEGIN
      IF (SUBSTRING(NEW.pcccta FROM i FOR 1) = '.') THEN NEW.pccniv = NEW.pccniv + 1;
      i = i + 1;
    END
  END
END^

SET TERM ; ^
