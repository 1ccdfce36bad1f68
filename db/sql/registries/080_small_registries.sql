-- Triggers of the small registries: suppliers, the meal table.

SET TERM ^ ;

-- The registration number as the suppliers' list shows it, masked by its kind (0 CNPJ, 1 CEI, 2 CPF).
CREATE OR ALTER TRIGGER tr_pju_mascara FOR pju ACTIVE BEFORE INSERT OR UPDATE POSITION 0
AS
BEGIN
  new.pjucgm = (SELECT numero FROM sp_mascaras (CASE new.pjutip WHEN 0 THEN 1 WHEN 1 THEN 2 ELSE 3 END,
                                                new.pjucgc));
END^

-- The net value of a meal band: its value less the discount.
CREATE OR ALTER TRIGGER tr_drf_liquido FOR drf ACTIVE BEFORE INSERT OR UPDATE POSITION 0
AS
BEGIN
  new.drfliq = new.drfvre - new.drfdsc;
END^

SET TERM ; ^
