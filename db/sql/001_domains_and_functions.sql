-- The vkt_* routines the program's statements call, as PSQL functions.
SET TERM ^ ;

CREATE OR ALTER FUNCTION vkt_len (s VARCHAR(32765) CHARACTER SET WIN1252) RETURNS INTEGER
AS
BEGIN
  RETURN CHAR_LENGTH(s);
END^

SET TERM ; ^
