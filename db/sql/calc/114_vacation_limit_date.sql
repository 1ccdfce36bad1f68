-- The limit date of an acquisition period (fer.ferdfi), which the enjoyment-limit and due-date lists read:
-- the last day on which thirty days of enjoyment can still start and end inside the concession period,
-- eleven months after the period's end. A date written by the program stays as written.

SET TERM ^ ;

CREATE OR ALTER TRIGGER tr_fer_limite FOR fer ACTIVE BEFORE INSERT OR UPDATE POSITION 1 AS
BEGIN
  IF (NEW.ferdfi IS NULL AND NEW.ferfpa IS NOT NULL) THEN
    NEW.ferdfi = DATEADD(11 MONTH TO NEW.ferfpa);
  ELSE IF (NEW.ferdfi IS NULL AND NEW.feripa IS NOT NULL) THEN
    NEW.ferdfi = DATEADD(-1 DAY TO DATEADD(23 MONTH TO NEW.feripa));
END^

SET TERM ; ^
