-- Pay items: the columns of table pro that the registry, the incidence editor and the catalogue use,
-- the eSocial natures of rubrics, and the trigger that marks an item sent to eSocial as changed.

SET TERM ^ ;

-- An item already sent to eSocial whose eSocial data changes must be sent again: the change clears
-- its sent mark. The catalogue reset's own writes keep the mark, since renaming the system items of
-- every employer is not a change of any employer's rubric table: its connection sets the context
-- variable REGRAVANDO_CATALOGO while it runs. Other connections (workstations) are marked as always.
CREATE OR ALTER TRIGGER tr_proesocial FOR pro
ACTIVE BEFORE UPDATE POSITION 0
AS
BEGIN
  IF (rdb$get_context('USER_SESSION', 'REGRAVANDO_CATALOGO') IS DISTINCT FROM '1' AND OLD.enviado = 1 AND
      (NEW.pronom IS DISTINCT FROM OLD.pronom OR NEW.codeso IS DISTINCT FROM OLD.codeso OR
       NEW.tprubr IS DISTINCT FROM OLD.tprubr OR NEW.codinccp IS DISTINCT FROM OLD.codinccp OR
       NEW.codincirrf IS DISTINCT FROM OLD.codincirrf OR NEW.codincfgts IS DISTINCT FROM OLD.codincfgts OR
       NEW.codincsind IS DISTINCT FROM OLD.codincsind OR NEW.repdsr IS DISTINCT FROM OLD.repdsr OR
       NEW.rep13 IS DISTINCT FROM OLD.rep13 OR NEW.repferias IS DISTINCT FROM OLD.repferias OR
       NEW.repaviso IS DISTINCT FROM OLD.repaviso OR NEW.npjiap IS DISTINCT FROM OLD.npjiap OR
       NEW.npjirf IS DISTINCT FROM OLD.npjirf OR NEW.npjfgt IS DISTINCT FROM OLD.npjfgt OR
       NEW.npjcsi IS DISTINCT FROM OLD.npjcsi OR NEW.ativo IS DISTINCT FROM OLD.ativo) AND
      NEW.enviado IS NOT DISTINCT FROM OLD.enviado) THEN
    NEW.enviado = 0;
END^

SET TERM ; ^
