-- Every change of the schema, by any connection, advances GEN_ESQUEMA. The program keeps its prepared
-- statements past the end of their transaction and prepares them anew when the number has moved, so a
-- statement prepared before a table got a new trigger, or a procedure a new body, runs the new one.

SET TERM ^ ;

CREATE OR ALTER TRIGGER tr_mudancadeesquema ACTIVE AFTER ANY DDL STATEMENT POSITION 0
AS
DECLARE n BIGINT;
BEGIN
  n = GEN_ID(GEN_ESQUEMA, 1);
END^

SET TERM ; ^
