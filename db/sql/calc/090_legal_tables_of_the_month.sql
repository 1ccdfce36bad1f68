-- The legal tables of the month as the calculations read them, once per transaction.

SET TERM ^ ;

-- The legal tables in force in the month, as one calculation run reads them: the start of the INSS
-- table, its ceiling and top rate; the start of the income-tax table and its exempt limit; the month's
-- indices (minimum wage, minimum to withhold, deduction per dependant, simplified discount and its
-- limit date, family-allowance limits and quotas); the income-tax reduction in force. A payroll asks
-- for them a dozen times per worker: they are read from the tables once per transaction and month and
-- kept in calctabelas, which a change of ins, irf, ime or irr in the transaction empties (the triggers
-- below). A value with no table row is NULL. The kept row is one indexed read, where the month's values
-- kept as context variables took some twenty look-ups and conversions per call. Opening this procedure
-- costs some four times that read: the rules a payroll runs for every worker read the kept row of the
-- month themselves and open the procedure only when it is not there yet.
CREATE OR ALTER PROCEDURE calc_tabelasdomes (mac DATE)
RETURNS (instab DATE, teto NUMERIC(18,4), aliquotamaxima NUMERIC(18,4), irftab DATE, isento NUMERIC(18,4),
         imetab DATE, indsal NUMERIC(18,4), indmir NUMERIC(18,4), indirf NUMERIC(18,4), indvad NUMERIC(18,4),
         indlva DATE, indsf1 NUMERIC(18,4), indsf2 NUMERIC(18,4), indqt1 NUMERIC(18,4), indqt2 NUMERIC(18,4),
         irrtab DATE, irrisn NUMERIC(18,4), irrlim NUMERIC(18,4), irrcon NUMERIC(18,4), irrfat NUMERIC(18,6))
AS
BEGIN
  SELECT instab, teto, aliquotamaxima, irftab, isento, imetab, indsal, indmir, indirf, indvad, indlva, indsf1,
         indsf2, indqt1, indqt2, irrtab, irrisn, irrlim, irrcon, irrfat
  FROM calctabelas WHERE mac = :mac
  INTO :instab, :teto, :aliquotamaxima, :irftab, :isento, :imetab, :indsal, :indmir, :indirf, :indvad, :indlva,
       :indsf1, :indsf2, :indqt1, :indqt2, :irrtab, :irrisn, :irrlim, :irrcon, :irrfat;
  IF (ROW_COUNT = 1) THEN
  BEGIN
    SUSPEND;
    EXIT;
  END
  SELECT MAX(insmac) FROM ins WHERE insmac <= :mac INTO :instab;
  SELECT FIRST 1 insval, insper FROM ins WHERE insmac = :instab ORDER BY insfxa DESC INTO :teto, :aliquotamaxima;
  SELECT MAX(irfmac) FROM irf WHERE irfmac <= :mac INTO :irftab;
  SELECT FIRST 1 irfval FROM irf WHERE irfmac = :irftab ORDER BY irffxa INTO :isento;
  SELECT MAX(indmac) FROM ime WHERE indmac <= :mac INTO :imetab;
  SELECT indsal, indmir, indirf, indvad, indlva, indsf1, indsf2, indqt1, indqt2 FROM ime WHERE indmac = :imetab
  INTO :indsal, :indmir, :indirf, :indvad, :indlva, :indsf1, :indsf2, :indqt1, :indqt2;
  SELECT MAX(irrmac) FROM irr WHERE irrmac <= :mac INTO :irrtab;
  SELECT irrisn, irrlim, irrcon, irrfat FROM irr WHERE irrmac = :irrtab INTO :irrisn, :irrlim, :irrcon, :irrfat;
  INSERT INTO calctabelas (mac, instab, teto, aliquotamaxima, irftab, isento, imetab, indsal, indmir, indirf, indvad,
                           indlva, indsf1, indsf2, indqt1, indqt2, irrtab, irrisn, irrlim, irrcon, irrfat)
  VALUES (:mac, :instab, :teto, :aliquotamaxima, :irftab, :isento, :imetab, :indsal, :indmir, :indirf, :indvad,
          :indlva, :indsf1, :indsf2, :indqt1, :indqt2, :irrtab, :irrisn, :irrlim, :irrcon, :irrfat);
  SUSPEND;
END^

CREATE OR ALTER TRIGGER calc_esquecertabelas_ins FOR ins ACTIVE AFTER INSERT OR UPDATE OR DELETE POSITION 0
AS BEGIN DELETE FROM calctabelas; END^
CREATE OR ALTER TRIGGER calc_esquecertabelas_irf FOR irf ACTIVE AFTER INSERT OR UPDATE OR DELETE POSITION 0
AS BEGIN DELETE FROM calctabelas; END^
CREATE OR ALTER TRIGGER calc_esquecertabelas_ime FOR ime ACTIVE AFTER INSERT OR UPDATE OR DELETE POSITION 0
AS BEGIN DELETE FROM calctabelas; END^
CREATE OR ALTER TRIGGER calc_esquecertabelas_irr FOR irr ACTIVE AFTER INSERT OR UPDATE OR DELETE POSITION 0
AS BEGIN DELETE FROM calctabelas; END^

SET TERM ; ^
