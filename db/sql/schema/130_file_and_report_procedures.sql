-- Tables and columns for the procedures of reports/130_transport_and_provision_reports.sql:
-- Procedures behind the statutory, bank, benefit and accounting files and the vacation and termination
-- reports, with the tables and columns they read. Tables and columns that other procedure groups may also
-- need are asked for through sp_adicionartabela / sp_adicionarcoluna, which create them only once.

-- Establishment rates and benefit values.
EXECUTE PROCEDURE sp_adicionarcoluna ('EMP', 'EMPVPA', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMP', 'EMPPFP', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMP', 'EMPPTE', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMP', 'EMPPAT', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMP', 'EMPFAP', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMP', 'EMPPRP', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMP', 'EMPPEA', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMP', 'EMPSIM', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMP', 'EMPALM', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMP', 'EMPDAL', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMP', 'EMPCEB', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMP', 'EMPDCB', 'SMALLINT DEFAULT 0 NOT NULL');

-- Worker registry columns read by the files and reports.
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNCTA', 'VARCHAR(30)');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNVAT', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNQVT', 'INTEGER DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNSIC', 'VARCHAR(13)');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNMAE', 'VARCHAR(40)');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNSEX', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNRGE', 'VARCHAR(14)');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNFON', 'VARCHAR(13)');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNEND', 'VARCHAR(40)');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNNUM', 'VARCHAR(6)');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNBAI', 'VARCHAR(20)');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNCID', 'VARCHAR(30)');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNCEP', 'VARCHAR(8)');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNEMA', 'VARCHAR(60)');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNNCT', 'DATE');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNCAT', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNALM', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNCEB', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNCTP', 'VARCHAR(8)');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNSER', 'VARCHAR(5)');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNRPP', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'RESCAU', 'SMALLINT DEFAULT 0 NOT NULL');

-- Vacation acquisition periods: their end and whether they are still open.
EXECUTE PROCEDURE sp_adicionarcoluna ('FER', 'FERFPA', 'DATE');
EXECUTE PROCEDURE sp_adicionarcoluna ('FER', 'FERSTA', 'SMALLINT DEFAULT 0 NOT NULL');

-- The worker's monthly snapshot, as the statutory files read it.
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'FUNNOM', 'VARCHAR(50)');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'FUNTFU', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'FUNCTA', 'VARCHAR(30)');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'FUNCON', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'FUNCAT', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'FUNAFP', 'SMALLINT DEFAULT 1 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'FUNADM', 'DATE');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'RESAFA', 'DATE');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'RESMRC', 'DATE');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'RESCAU', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'RESFPD', 'SMALLINT DEFAULT 0 NOT NULL');

-- What each calculated item carries of its worker at calculation time.
EXECUTE PROCEDURE sp_adicionarcoluna ('CAL', 'CALNOM', 'VARCHAR(30)');
EXECUTE PROCEDURE sp_adicionarcoluna ('CAL', 'CALPCC', 'INTEGER DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('CAL', 'CALCCC', 'VARCHAR(30)');
EXECUTE PROCEDURE sp_adicionarcoluna ('CAL', 'FUNTFU', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('CAL', 'FUNCON', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('CAL', 'CALCAT', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('CAL', 'FUNRPP', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('CAL', 'RESCAU', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('CAL', 'RESFPD', 'SMALLINT DEFAULT 0 NOT NULL');

-- Transport vouchers of a month, one row per company and line.
EXECUTE PROCEDURE sp_adicionarcoluna ('VTR', 'VTRMAC', 'DATE NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('VTR', 'VTRNET', 'VARCHAR(40)');
EXECUTE PROCEDURE sp_adicionarcoluna ('VTR', 'VTRITI', 'VARCHAR(60)');
EXECUTE PROCEDURE sp_adicionarcoluna ('VTR', 'VTRQDV', 'INTEGER DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('VTR', 'VTRQTD', 'INTEGER DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('VTR', 'VTRUNI', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('VTR', 'VTRTOT', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('VTR', 'VTRCTA', 'VARCHAR(30)');

SET TERM ^ ;

-- The rows of every month are kept: the month belongs to the key, or a worker's company and line could
-- be stored for one month only.

EXECUTE BLOCK AS
BEGIN
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_constraints r
                  JOIN rdb$index_segments s ON s.rdb$index_name = r.rdb$index_name
                  WHERE r.rdb$relation_name = 'VTR' AND r.rdb$constraint_type = 'PRIMARY KEY' AND
                        s.rdb$field_name = 'VTRMAC')) THEN
  BEGIN
    IF (EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'VTR' AND rdb$field_name = 'VTRMAC' AND
                                                        rdb$null_flag IS NULL)) THEN
      EXECUTE STATEMENT 'ALTER TABLE vtr ALTER vtrmac SET NOT NULL';
    EXECUTE STATEMENT 'ALTER TABLE vtr DROP CONSTRAINT pk_vtr';
    EXECUTE STATEMENT 'ALTER TABLE vtr ADD CONSTRAINT pk_vtr PRIMARY KEY (vtremp, vtrcod, vtrmac, vtretr, vtrlin)';
  END
END^

SET TERM ; ^

-- Accounts of the accounting export: per establishment (kinds 0 and 2) or cost centre (1 and 3).
EXECUTE PROCEDURE sp_adicionartabela ('LCP', 'LCPEMP INTEGER NOT NULL, LCPTIP INTEGER NOT NULL, LCPPCC INTEGER NOT NULL, LCPCTA VARCHAR(30) NOT NULL, PROCOD INTEGER NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('LCP', 'PRONOM', 'VARCHAR(40)');
EXECUTE PROCEDURE sp_adicionarcoluna ('LCP', 'PROCDE', 'VARCHAR(30)');
EXECUTE PROCEDURE sp_adicionarcoluna ('LCP', 'PROCCR', 'VARCHAR(30)');
EXECUTE PROCEDURE sp_adicionarcoluna ('LCP', 'PROHPD', 'INTEGER DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('LCP', 'PROHPC', 'INTEGER DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('LCP', 'PRODHD', 'VARCHAR(60)');
EXECUTE PROCEDURE sp_adicionarcoluna ('LCP', 'PRODHC', 'VARCHAR(60)');
EXECUTE PROCEDURE sp_adicionarcoluna ('LCP', 'PROTDE', 'INTEGER DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('LCP', 'PROTCR', 'INTEGER DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('LCP', 'PROCCD', 'VARCHAR(30)');
EXECUTE PROCEDURE sp_adicionarcoluna ('LCP', 'PROCCC', 'VARCHAR(30)');

-- Vacation and 13th-salary provision balances per worker and month.
EXECUTE PROCEDURE sp_adicionartabela ('SPR', 'SPREMP INTEGER NOT NULL, SPRCOD INTEGER NOT NULL, SPRMAC DATE NOT NULL, SPRPCC INTEGER NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('SPR', 'SPRCTA', 'VARCHAR(30)');
EXECUTE PROCEDURE sp_adicionarcoluna ('SPR', 'SPRSIT', 'SMALLINT DEFAULT 1 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('SPR', 'SFEPRV', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('SPR', 'IFEPRV', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('SPR', 'FFEPRV', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('SPR', 'SDEPRV', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('SPR', 'IDEPRV', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('SPR', 'FDEPRV', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('SPR', 'IFEATU', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('SPR', 'IFESAL', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('SPR', 'FFEATU', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('SPR', 'FFESAL', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('SPR', 'IDEATU', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('SPR', 'IDESAL', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');

-- The user's choice of pay items for the financial record.
EXECUTE PROCEDURE sp_adicionartabela ('PFF', 'CODIGO INTEGER NOT NULL, PROCOD INTEGER NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('PFF', 'EMPCOD', 'INTEGER');
EXECUTE PROCEDURE sp_adicionarcoluna ('PFF', 'PRONOM', 'VARCHAR(40)');

SET TERM ^ ;

-- The financial record rows. Kept per connection, so that two users building records at the same time
-- neither read nor delete each other's rows.

EXECUTE BLOCK AS
BEGIN
  IF (NOT EXISTS (SELECT 1 FROM rdb$relations WHERE rdb$relation_name = 'FICHAF')) THEN
    EXECUTE STATEMENT '
      CREATE GLOBAL TEMPORARY TABLE fichaf (
        emp_cod  INTEGER NOT NULL,
        fun_cod  INTEGER NOT NULL,
        cal_pro  INTEGER NOT NULL,
        cal_nom  VARCHAR(40),
        cal_ref  SMALLINT DEFAULT 0 NOT NULL,
        cal_jan  NUMERIC(18,4) DEFAULT 0 NOT NULL,
        cal_fev  NUMERIC(18,4) DEFAULT 0 NOT NULL,
        cal_mar  NUMERIC(18,4) DEFAULT 0 NOT NULL,
        cal_abr  NUMERIC(18,4) DEFAULT 0 NOT NULL,
        cal_mai  NUMERIC(18,4) DEFAULT 0 NOT NULL,
        cal_jun  NUMERIC(18,4) DEFAULT 0 NOT NULL,
        cal_jul  NUMERIC(18,4) DEFAULT 0 NOT NULL,
        cal_ago  NUMERIC(18,4) DEFAULT 0 NOT NULL,
        cal_set  NUMERIC(18,4) DEFAULT 0 NOT NULL,
        cal_out  NUMERIC(18,4) DEFAULT 0 NOT NULL,
        cal_nov  NUMERIC(18,4) DEFAULT 0 NOT NULL,
        cal_dez  NUMERIC(18,4) DEFAULT 0 NOT NULL,
        cal_tot  NUMERIC(18,4) DEFAULT 0 NOT NULL
      ) ON COMMIT PRESERVE ROWS';
END^

SET TERM ; ^
