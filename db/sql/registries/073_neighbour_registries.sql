-- Tables of the small registries that the employer registries open: the scratch table of the
-- postal-code look-up, the FPAS codes and the single person in charge of the statutory files.

SET TERM ^ ;

-- The copy of the person in charge into every establishment switches tr_emp off while it runs. The
-- establishment's own script may define the trigger's work; here it is only made to exist.

EXECUTE BLOCK
AS
BEGIN
  IF (NOT EXISTS (SELECT 1 FROM rdb$triggers WHERE rdb$trigger_name = 'TR_EMP')) THEN
    EXECUTE STATEMENT 'CREATE TRIGGER tr_emp FOR emp ACTIVE BEFORE UPDATE POSITION 0 AS BEGIN END';
END^

SET TERM ; ^
