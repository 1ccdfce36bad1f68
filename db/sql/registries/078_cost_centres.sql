-- Cost-centre plans and accounts: the levels and the search form that the database keeps.

SET TERM ^ ;

-- A plan saved without its number of levels takes 1 + the number of "." of its mask ("9.999.999" has 3),
-- the rule of an account's level.
CREATE OR ALTER TRIGGER tr_cc0_nivel FOR cc0 ACTIVE BEFORE INSERT OR UPDATE POSITION 0
AS
DECLARE i INTEGER = 1;
BEGIN
  IF (COALESCE(NEW.cc0niv, 0) <> 0) THEN EXIT;
  NEW.cc0niv = 0;
  IF (COALESCE(TRIM(NEW.cc0mcc), '') <> '') THEN
  BEGIN
    NEW.cc0niv = 1;
    WHILE (i <= CHAR_LENGTH(NEW.cc0mcc)) DO
    BEGIN
      IF (SUBSTRING(NEW.cc0mcc FROM i FOR 1) = '.') THEN NEW.cc0niv = NEW.cc0niv + 1;
      i = i + 1;
    END
  END
END^

-- The account code without its dots and blanks, for the search by code ("1.001.002" is "1001002").
CREATE OR ALTER TRIGGER tr_pcc_pesquisa FOR pcc ACTIVE BEFORE INSERT OR UPDATE POSITION 1
AS
BEGIN
  NEW.pccpsp = REPLACE(REPLACE(COALESCE(NEW.pcccta, ''), '.', ''), ' ', '');
END^

SET TERM ; ^
