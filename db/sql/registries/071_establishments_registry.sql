-- The establishments registry: the columns of the establishment editor's three tabs and the display
-- form of the registration number kept by the database.

SET TERM ^ ;

-- empcgm shows the registration number with its mask (CNPJ 14 digits, CNO/CEI 12, CPF/CAEPF 11);
-- empcg1 to empcg3 split a CNPJ into root, branch and check digits.
CREATE OR ALTER TRIGGER tr_emp_inscricao FOR emp ACTIVE BEFORE INSERT OR UPDATE POSITION 0
AS
DECLARE d VARCHAR(14);
DECLARE tipo INTEGER;
BEGIN
  d = COALESCE(TRIM(NEW.empcgc), '');
  tipo = CHAR_LENGTH(d);
  IF (NEW.empcgm IS NULL OR NEW.empcgm = '' OR (UPDATING AND NEW.empcgc IS DISTINCT FROM OLD.empcgc)) THEN
  BEGIN
    NEW.empcgm = d;
    IF (tipo = 14) THEN
      NEW.empcgm = SUBSTRING(d FROM 1 FOR 2) || '.' || SUBSTRING(d FROM 3 FOR 3) || '.' || SUBSTRING(d FROM 6 FOR 3) ||
                   '/' || SUBSTRING(d FROM 9 FOR 4) || '-' || SUBSTRING(d FROM 13 FOR 2);
    ELSE IF (tipo = 12) THEN
      NEW.empcgm = SUBSTRING(d FROM 1 FOR 2) || '.' || SUBSTRING(d FROM 3 FOR 3) || '.' || SUBSTRING(d FROM 6 FOR 5) ||
                   '/' || SUBSTRING(d FROM 11 FOR 2);
    ELSE IF (tipo = 11) THEN
      NEW.empcgm = SUBSTRING(d FROM 1 FOR 3) || '.' || SUBSTRING(d FROM 4 FOR 3) || '.' || SUBSTRING(d FROM 7 FOR 3) ||
                   '-' || SUBSTRING(d FROM 10 FOR 2);
  END
  -- The parts always follow the number, also when the masked text came with it.
  IF (INSERTING OR NEW.empcgc IS DISTINCT FROM OLD.empcgc) THEN
  BEGIN
    NEW.empcg1 = '';
    NEW.empcg2 = '';
    NEW.empcg3 = '';
    IF (tipo = 14) THEN
    BEGIN
      NEW.empcg1 = SUBSTRING(d FROM 1 FOR 8);
      NEW.empcg2 = SUBSTRING(d FROM 9 FOR 4);
      NEW.empcg3 = SUBSTRING(d FROM 13 FOR 2);
    END
  END
END^

SET TERM ; ^
