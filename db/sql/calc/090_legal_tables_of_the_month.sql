-- The legal tables of the month as the calculations read them, once per transaction.

SET TERM ^ ;

-- The legal tables in force in the month, as one calculation run reads them: the start of the INSS
-- table, its ceiling and top rate; the start of the income-tax table and its exempt limit; the month's
-- indices (minimum wage, minimum to withhold, deduction per dependant, simplified discount and its
-- limit date, family-allowance limits and quotas); the income-tax reduction in force. A payroll asks
-- for them a dozen times per worker: they are read from the tables once per transaction and month and
-- kept in the transaction's context, which a change of ins, irf, ime or irr in the transaction forgets
-- (the triggers below). A value with no table row is NULL.
CREATE OR ALTER PROCEDURE calc_tabelasdomes (mac DATE)
RETURNS (instab DATE, teto NUMERIC(18,4), aliquotamaxima NUMERIC(18,4), irftab DATE, isento NUMERIC(18,4),
         imetab DATE, indsal NUMERIC(18,4), indmir NUMERIC(18,4), indirf NUMERIC(18,4), indvad NUMERIC(18,4),
         indlva DATE, indsf1 NUMERIC(18,4), indsf2 NUMERIC(18,4), indqt1 NUMERIC(18,4), indqt2 NUMERIC(18,4),
         irrtab DATE, irrisn NUMERIC(18,4), irrlim NUMERIC(18,4), irrcon NUMERIC(18,4), irrfat NUMERIC(18,6))
AS
DECLARE c VARCHAR(20) = 'USER_TRANSACTION';
DECLARE n INTEGER;
BEGIN
  IF (RDB$GET_CONTEXT(c, 'CALC_TABELAS.MES') = CAST(mac AS VARCHAR(10))) THEN
  BEGIN
    instab = RDB$GET_CONTEXT(c, 'CALC_TABELAS.INSTAB'); teto = RDB$GET_CONTEXT(c, 'CALC_TABELAS.TETO');
    aliquotamaxima = RDB$GET_CONTEXT(c, 'CALC_TABELAS.ALIQUOTAMAXIMA');
    irftab = RDB$GET_CONTEXT(c, 'CALC_TABELAS.IRFTAB'); isento = RDB$GET_CONTEXT(c, 'CALC_TABELAS.ISENTO');
    imetab = RDB$GET_CONTEXT(c, 'CALC_TABELAS.IMETAB'); indsal = RDB$GET_CONTEXT(c, 'CALC_TABELAS.INDSAL');
    indmir = RDB$GET_CONTEXT(c, 'CALC_TABELAS.INDMIR'); indirf = RDB$GET_CONTEXT(c, 'CALC_TABELAS.INDIRF');
    indvad = RDB$GET_CONTEXT(c, 'CALC_TABELAS.INDVAD'); indlva = RDB$GET_CONTEXT(c, 'CALC_TABELAS.INDLVA');
    indsf1 = RDB$GET_CONTEXT(c, 'CALC_TABELAS.INDSF1'); indsf2 = RDB$GET_CONTEXT(c, 'CALC_TABELAS.INDSF2');
    indqt1 = RDB$GET_CONTEXT(c, 'CALC_TABELAS.INDQT1'); indqt2 = RDB$GET_CONTEXT(c, 'CALC_TABELAS.INDQT2');
    irrtab = RDB$GET_CONTEXT(c, 'CALC_TABELAS.IRRTAB'); irrisn = RDB$GET_CONTEXT(c, 'CALC_TABELAS.IRRISN');
    irrlim = RDB$GET_CONTEXT(c, 'CALC_TABELAS.IRRLIM'); irrcon = RDB$GET_CONTEXT(c, 'CALC_TABELAS.IRRCON');
    irrfat = RDB$GET_CONTEXT(c, 'CALC_TABELAS.IRRFAT');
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
  n = RDB$SET_CONTEXT(c, 'CALC_TABELAS.INSTAB', instab); n = RDB$SET_CONTEXT(c, 'CALC_TABELAS.TETO', teto);
  n = RDB$SET_CONTEXT(c, 'CALC_TABELAS.ALIQUOTAMAXIMA', aliquotamaxima);
  n = RDB$SET_CONTEXT(c, 'CALC_TABELAS.IRFTAB', irftab); n = RDB$SET_CONTEXT(c, 'CALC_TABELAS.ISENTO', isento);
  n = RDB$SET_CONTEXT(c, 'CALC_TABELAS.IMETAB', imetab); n = RDB$SET_CONTEXT(c, 'CALC_TABELAS.INDSAL', indsal);
  n = RDB$SET_CONTEXT(c, 'CALC_TABELAS.INDMIR', indmir); n = RDB$SET_CONTEXT(c, 'CALC_TABELAS.INDIRF', indirf);
  n = RDB$SET_CONTEXT(c, 'CALC_TABELAS.INDVAD', indvad); n = RDB$SET_CONTEXT(c, 'CALC_TABELAS.INDLVA', indlva);
  n = RDB$SET_CONTEXT(c, 'CALC_TABELAS.INDSF1', indsf1); n = RDB$SET_CONTEXT(c, 'CALC_TABELAS.INDSF2', indsf2);
  n = RDB$SET_CONTEXT(c, 'CALC_TABELAS.INDQT1', indqt1); n = RDB$SET_CONTEXT(c, 'CALC_TABELAS.INDQT2', indqt2);
  n = RDB$SET_CONTEXT(c, 'CALC_TABELAS.IRRTAB', irrtab); n = RDB$SET_CONTEXT(c, 'CALC_TABELAS.IRRISN', irrisn);
  n = RDB$SET_CONTEXT(c, 'CALC_TABELAS.IRRLIM', irrlim); n = RDB$SET_CONTEXT(c, 'CALC_TABELAS.IRRCON', irrcon);
  n = RDB$SET_CONTEXT(c, 'CALC_TABELAS.IRRFAT', irrfat);
  n = RDB$SET_CONTEXT(c, 'CALC_TABELAS.MES', mac);
  SUSPEND;
END^

CREATE OR ALTER TRIGGER calc_esquecertabelas_ins FOR ins ACTIVE AFTER INSERT OR UPDATE OR DELETE POSITION 0
AS DECLARE n INTEGER; BEGIN n = RDB$SET_CONTEXT('USER_TRANSACTION', 'CALC_TABELAS.MES', NULL); END^
CREATE OR ALTER TRIGGER calc_esquecertabelas_irf FOR irf ACTIVE AFTER INSERT OR UPDATE OR DELETE POSITION 0
AS DECLARE n INTEGER; BEGIN n = RDB$SET_CONTEXT('USER_TRANSACTION', 'CALC_TABELAS.MES', NULL); END^
CREATE OR ALTER TRIGGER calc_esquecertabelas_ime FOR ime ACTIVE AFTER INSERT OR UPDATE OR DELETE POSITION 0
AS DECLARE n INTEGER; BEGIN n = RDB$SET_CONTEXT('USER_TRANSACTION', 'CALC_TABELAS.MES', NULL); END^
CREATE OR ALTER TRIGGER calc_esquecertabelas_irr FOR irr ACTIVE AFTER INSERT OR UPDATE OR DELETE POSITION 0
AS DECLARE n INTEGER; BEGIN n = RDB$SET_CONTEXT('USER_TRANSACTION', 'CALC_TABELAS.MES', NULL); END^

SET TERM ; ^
