-- The legal tables of the month as the calculations read them, once per transaction.

SET TERM ^ ;

-- The legal tables in force in the month, as one calculation run reads them: the start of the INSS
-- table, its ceiling and top rate; the start of the income-tax table and its exempt limit; the month's
-- indices (minimum wage, minimum to withhold, deduction per dependant, simplified discount and its
-- limit date, family-allowance limits and quotas); the income-tax reduction in force. A payroll asks
-- for them a dozen times per worker: they are read from the tables once per transaction and month and
-- kept in the transaction's context, which a change of ins, irf, ime or irr in the transaction makes
-- stale (the triggers below count a new generation). A value with no table row is NULL.
CREATE OR ALTER PROCEDURE calc_tabelasdomes (mac DATE)
RETURNS (instab DATE, teto NUMERIC(18,4), aliquotamaxima NUMERIC(18,4), irftab DATE, isento NUMERIC(18,4),
         imetab DATE, indsal NUMERIC(18,4), indmir NUMERIC(18,4), indirf NUMERIC(18,4), indvad NUMERIC(18,4),
         indlva DATE, indsf1 NUMERIC(18,4), indsf2 NUMERIC(18,4), indqt1 NUMERIC(18,4), indqt2 NUMERIC(18,4),
         irrtab DATE, irrisn NUMERIC(18,4), irrlim NUMERIC(18,4), irrcon NUMERIC(18,4), irrfat NUMERIC(18,6))
AS
DECLARE c VARCHAR(20) = 'USER_TRANSACTION';
DECLARE n INTEGER;
DECLARE g VARCHAR(20);
DECLARE marca VARCHAR(40);
DECLARE vaga INTEGER;
DECLARE k VARCHAR(40);
BEGIN
  -- Up to twelve months are kept at once (a termination reads several), each in a slot that names the
  -- month and the tables' generation it was read in.
  g = COALESCE(RDB$GET_CONTEXT(c, 'CALC_TABELAS.GERACAO'), '0');
  marca = CAST(mac AS VARCHAR(10)) || '/' || g;
  vaga = RDB$GET_CONTEXT(c, 'CALC_TABELAS.M.' || CAST(mac AS VARCHAR(10)));
  k = 'CALC_TABELAS.S' || COALESCE(vaga, 0) || '.';
  IF (vaga IS NOT NULL AND RDB$GET_CONTEXT(c, k || 'MES') = marca) THEN
  BEGIN
    instab = RDB$GET_CONTEXT(c, k || 'INSTAB'); teto = RDB$GET_CONTEXT(c, k || 'TETO');
    aliquotamaxima = RDB$GET_CONTEXT(c, k || 'ALIQUOTAMAXIMA');
    irftab = RDB$GET_CONTEXT(c, k || 'IRFTAB'); isento = RDB$GET_CONTEXT(c, k || 'ISENTO');
    imetab = RDB$GET_CONTEXT(c, k || 'IMETAB'); indsal = RDB$GET_CONTEXT(c, k || 'INDSAL');
    indmir = RDB$GET_CONTEXT(c, k || 'INDMIR'); indirf = RDB$GET_CONTEXT(c, k || 'INDIRF');
    indvad = RDB$GET_CONTEXT(c, k || 'INDVAD'); indlva = RDB$GET_CONTEXT(c, k || 'INDLVA');
    indsf1 = RDB$GET_CONTEXT(c, k || 'INDSF1'); indsf2 = RDB$GET_CONTEXT(c, k || 'INDSF2');
    indqt1 = RDB$GET_CONTEXT(c, k || 'INDQT1'); indqt2 = RDB$GET_CONTEXT(c, k || 'INDQT2');
    irrtab = RDB$GET_CONTEXT(c, k || 'IRRTAB'); irrisn = RDB$GET_CONTEXT(c, k || 'IRRISN');
    irrlim = RDB$GET_CONTEXT(c, k || 'IRRLIM'); irrcon = RDB$GET_CONTEXT(c, k || 'IRRCON');
    irrfat = RDB$GET_CONTEXT(c, k || 'IRRFAT');
    SUSPEND;
    EXIT;
  END
  vaga = MOD(COALESCE(CAST(RDB$GET_CONTEXT(c, 'CALC_TABELAS.PROXIMA') AS INTEGER), 0), 12);
  n = RDB$SET_CONTEXT(c, 'CALC_TABELAS.PROXIMA', vaga + 1);
  k = 'CALC_TABELAS.S' || vaga || '.';
  SELECT MAX(insmac) FROM ins WHERE insmac <= :mac INTO :instab;
  SELECT FIRST 1 insval, insper FROM ins WHERE insmac = :instab ORDER BY insfxa DESC INTO :teto, :aliquotamaxima;
  SELECT MAX(irfmac) FROM irf WHERE irfmac <= :mac INTO :irftab;
  SELECT FIRST 1 irfval FROM irf WHERE irfmac = :irftab ORDER BY irffxa INTO :isento;
  SELECT MAX(indmac) FROM ime WHERE indmac <= :mac INTO :imetab;
  SELECT indsal, indmir, indirf, indvad, indlva, indsf1, indsf2, indqt1, indqt2 FROM ime WHERE indmac = :imetab
  INTO :indsal, :indmir, :indirf, :indvad, :indlva, :indsf1, :indsf2, :indqt1, :indqt2;
  SELECT MAX(irrmac) FROM irr WHERE irrmac <= :mac INTO :irrtab;
  SELECT irrisn, irrlim, irrcon, irrfat FROM irr WHERE irrmac = :irrtab INTO :irrisn, :irrlim, :irrcon, :irrfat;
  n = RDB$SET_CONTEXT(c, k || 'INSTAB', instab); n = RDB$SET_CONTEXT(c, k || 'TETO', teto);
  n = RDB$SET_CONTEXT(c, k || 'ALIQUOTAMAXIMA', aliquotamaxima);
  n = RDB$SET_CONTEXT(c, k || 'IRFTAB', irftab); n = RDB$SET_CONTEXT(c, k || 'ISENTO', isento);
  n = RDB$SET_CONTEXT(c, k || 'IMETAB', imetab); n = RDB$SET_CONTEXT(c, k || 'INDSAL', indsal);
  n = RDB$SET_CONTEXT(c, k || 'INDMIR', indmir); n = RDB$SET_CONTEXT(c, k || 'INDIRF', indirf);
  n = RDB$SET_CONTEXT(c, k || 'INDVAD', indvad); n = RDB$SET_CONTEXT(c, k || 'INDLVA', indlva);
  n = RDB$SET_CONTEXT(c, k || 'INDSF1', indsf1); n = RDB$SET_CONTEXT(c, k || 'INDSF2', indsf2);
  n = RDB$SET_CONTEXT(c, k || 'INDQT1', indqt1); n = RDB$SET_CONTEXT(c, k || 'INDQT2', indqt2);
  n = RDB$SET_CONTEXT(c, k || 'IRRTAB', irrtab); n = RDB$SET_CONTEXT(c, k || 'IRRISN', irrisn);
  n = RDB$SET_CONTEXT(c, k || 'IRRLIM', irrlim); n = RDB$SET_CONTEXT(c, k || 'IRRCON', irrcon);
  n = RDB$SET_CONTEXT(c, k || 'IRRFAT', irrfat);
  n = RDB$SET_CONTEXT(c, k || 'MES', marca);
  n = RDB$SET_CONTEXT(c, 'CALC_TABELAS.M.' || CAST(mac AS VARCHAR(10)), vaga);
  SUSPEND;
END^

CREATE OR ALTER TRIGGER calc_esquecertabelas_ins FOR ins ACTIVE AFTER INSERT OR UPDATE OR DELETE POSITION 0
AS DECLARE n INTEGER; BEGIN
  n = RDB$SET_CONTEXT('USER_TRANSACTION', 'CALC_TABELAS.GERACAO',
                      COALESCE(CAST(RDB$GET_CONTEXT('USER_TRANSACTION', 'CALC_TABELAS.GERACAO') AS INTEGER), 0) + 1);
END^
CREATE OR ALTER TRIGGER calc_esquecertabelas_irf FOR irf ACTIVE AFTER INSERT OR UPDATE OR DELETE POSITION 0
AS DECLARE n INTEGER; BEGIN
  n = RDB$SET_CONTEXT('USER_TRANSACTION', 'CALC_TABELAS.GERACAO',
                      COALESCE(CAST(RDB$GET_CONTEXT('USER_TRANSACTION', 'CALC_TABELAS.GERACAO') AS INTEGER), 0) + 1);
END^
CREATE OR ALTER TRIGGER calc_esquecertabelas_ime FOR ime ACTIVE AFTER INSERT OR UPDATE OR DELETE POSITION 0
AS DECLARE n INTEGER; BEGIN
  n = RDB$SET_CONTEXT('USER_TRANSACTION', 'CALC_TABELAS.GERACAO',
                      COALESCE(CAST(RDB$GET_CONTEXT('USER_TRANSACTION', 'CALC_TABELAS.GERACAO') AS INTEGER), 0) + 1);
END^
CREATE OR ALTER TRIGGER calc_esquecertabelas_irr FOR irr ACTIVE AFTER INSERT OR UPDATE OR DELETE POSITION 0
AS DECLARE n INTEGER; BEGIN
  n = RDB$SET_CONTEXT('USER_TRANSACTION', 'CALC_TABELAS.GERACAO',
                      COALESCE(CAST(RDB$GET_CONTEXT('USER_TRANSACTION', 'CALC_TABELAS.GERACAO') AS INTEGER), 0) + 1);
END^

SET TERM ; ^
