-- Tables and columns for the procedures of calc/110_calculation_storage_procedures.sql:
-- Storage of calculated items, their totals and contribution bases, and the deletions of a calculation.

SET TERM ^ ;

-- The reference of an item is text ("30,00", "50,00" or a typed text), shown beside its unit sign.

EXECUTE BLOCK AS
DECLARE tabela VARCHAR(31);
BEGIN
  FOR SELECT TRIM(r.rdb$relation_name) FROM rdb$relation_fields r
      JOIN rdb$fields f ON f.rdb$field_name = r.rdb$field_source
      WHERE r.rdb$relation_name IN ('CAL', 'RCO') AND r.rdb$field_name = 'CALREF' AND f.rdb$field_type <> 37
      INTO :tabela
  DO
  BEGIN
    EXECUTE STATEMENT 'ALTER TABLE ' || tabela || ' ALTER COLUMN calref TYPE VARCHAR(30)';
    EXECUTE STATEMENT 'ALTER TABLE ' || tabela || ' ALTER COLUMN calref SET DEFAULT ''''';
  END
END^

SET TERM ; ^

-- Columns of a calculated item (cal, and rco in the same layout).
EXECUTE PROCEDURE sp_adicionarcoluna ('CAL', 'EMPREG', 'INTEGER');
EXECUTE PROCEDURE sp_adicionarcoluna ('CAL', 'CALPCC', 'INTEGER DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('CAL', 'CALNOM', 'VARCHAR(50)');
EXECUTE PROCEDURE sp_adicionarcoluna ('CAL', 'CALSRE', 'VARCHAR(2) DEFAULT '''' NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('CAL', 'CALCCC', 'VARCHAR(30)');
EXECUTE PROCEDURE sp_adicionarcoluna ('CAL', 'CALNCC', 'VARCHAR(60)');
EXECUTE PROCEDURE sp_adicionarcoluna ('CAL', 'CALINC', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('CAL', 'CALMED', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('CAL', 'CALDSR', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('CAL', 'CALSAL', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('CAL', 'CALEXC', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('CAL', 'CALIAP', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('CAL', 'CALFGT', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('CAL', 'CALIRF', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('CAL', 'CALCAT', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('CAL', 'CALFAT', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('CAL', 'EMPPCC', 'INTEGER DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('CAL', 'CALTRG', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('CAL', 'PROEMP', 'INTEGER');
EXECUTE PROCEDURE sp_adicionarcoluna ('CAL', 'FUNTFU', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('CAL', 'FUNVEM', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('CAL', 'ESPCLC', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('CAL', 'TOMTIP', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('CAL', 'FUNCON', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('CAL', 'RESCAU', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('CAL', 'RESFPD', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('CAL', 'CALNUM', 'INTEGER DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('CAL', 'CALCPF', 'VARCHAR(11)');

EXECUTE PROCEDURE sp_adicionarcoluna ('RCO', 'EMPREG', 'INTEGER');
EXECUTE PROCEDURE sp_adicionarcoluna ('RCO', 'CALPCC', 'INTEGER DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('RCO', 'CALNOM', 'VARCHAR(50)');
EXECUTE PROCEDURE sp_adicionarcoluna ('RCO', 'CALSRE', 'VARCHAR(2) DEFAULT '''' NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('RCO', 'CALCCC', 'VARCHAR(30)');
EXECUTE PROCEDURE sp_adicionarcoluna ('RCO', 'CALNCC', 'VARCHAR(60)');
EXECUTE PROCEDURE sp_adicionarcoluna ('RCO', 'CALINC', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('RCO', 'CALMED', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('RCO', 'CALDSR', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('RCO', 'CALSAL', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('RCO', 'CALEXC', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('RCO', 'CALIAP', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('RCO', 'CALFGT', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('RCO', 'CALIRF', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('RCO', 'CALCAT', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('RCO', 'CALFAT', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('RCO', 'EMPPCC', 'INTEGER DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('RCO', 'CALTRG', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('RCO', 'PROEMP', 'INTEGER');
EXECUTE PROCEDURE sp_adicionarcoluna ('RCO', 'FUNTFU', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('RCO', 'FUNVEM', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('RCO', 'ESPCLC', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('RCO', 'TOMTIP', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('RCO', 'FUNCON', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('RCO', 'RESCAU', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('RCO', 'RESFPD', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('RCO', 'CALNUM', 'INTEGER DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('RCO', 'CALCPF', 'VARCHAR(11)');
EXECUTE PROCEDURE sp_adicionarcoluna ('RCO', 'FERPER', 'INTEGER DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('RCO', 'FERIPA', 'DATE');

-- Contribution bases of a worker, month and kind of calculation.
EXECUTE PROCEDURE sp_adicionartabela ('BASEFGTS', 'FUNEMP INTEGER NOT NULL, FUNCOD INTEGER NOT NULL, FUNMAC DATE NOT NULL, FUNESP SMALLINT NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('BASEFGTS', 'FUNPCC', 'INTEGER DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('BASEFGTS', 'FUNCTA', 'VARCHAR(30)');
EXECUTE PROCEDURE sp_adicionarcoluna ('BASEFGTS', 'FUNNOM', 'VARCHAR(50)');
EXECUTE PROCEDURE sp_adicionarcoluna ('BASEFGTS', 'FUNTFU', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('BASEFGTS', 'FUNCAT', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('BASEFGTS', 'FUNCON', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('BASEFGTS', 'FUNRPP', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('BASEFGTS', 'TOMTIP', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('BASEFGTS', 'BFGTS', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('BASEFGTS', 'BFGTS13', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('BASEFGTS', 'VFGTS', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('BASEFGTS', 'VFGTS13', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('BASEFGTS', 'BINSS', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('BASEFGTS', 'BINSS13', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('BASEFGTS', 'BINSSOUT', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('BASEFGTS', 'BINSSSAT', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('BASEFGTS', 'BINSSTER', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('BASEFGTS', 'VINSS', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('BASEFGTS', 'VINSS13', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('BASEFGTS', 'SALMAT', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('BASEFGTS', 'SALMAT13', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('BASEFGTS', 'SFAMILIA', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
-- FGTS due on the leave of a complementary termination, kept apart so that recomputing the items'
-- bases does not lose it.
EXECUTE PROCEDURE sp_adicionarcoluna ('BASEFGTS', 'BFGTSAFA', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('BASEFGTS', 'BFGTS13AFA', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');

CREATE INDEX ix_basefgts ON basefgts (funemp, funmac, funcod, funesp);

-- Worker columns the bases and the vacation selection read.
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNCTA', 'VARCHAR(30)');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNCAT', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNRPP', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'TOMTIP', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNAFP', 'SMALLINT DEFAULT 1 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNPAG', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNSIN', 'INTEGER DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNRFE', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNNPS', 'VARCHAR(20)');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'RESRCC', 'INTEGER DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'RESAFA', 'DATE');

-- 13th-salary year control: advance, first and second instalments and the termination's 13th salary.
EXECUTE PROCEDURE sp_adicionarcoluna ('DTE', 'DTEMFI', 'DATE');
EXECUTE PROCEDURE sp_adicionarcoluna ('DTE', 'DTEMPR', 'DATE');
EXECUTE PROCEDURE sp_adicionarcoluna ('DTE', 'DTEVPR', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('DTE', 'DTEMSE', 'DATE');
EXECUTE PROCEDURE sp_adicionarcoluna ('DTE', 'DTEVSE', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('DTE', 'DTEVCO', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');

-- Averages: one row per averaged item and month, and one closing row per item with the average.
EXECUTE PROCEDURE sp_adicionarcoluna ('MED', 'FUNMAC', 'DATE');
EXECUTE PROCEDURE sp_adicionarcoluna ('MED', 'FUNESP', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('MED', 'CALESP', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('MED', 'FINPER', 'DATE');
EXECUTE PROCEDURE sp_adicionarcoluna ('MED', 'FUNSEQ', 'INTEGER DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('MED', 'FERPER', 'INTEGER DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('MED', 'PRONOM', 'VARCHAR(30)');
EXECUTE PROCEDURE sp_adicionarcoluna ('MED', 'CALMAC', 'DATE');
EXECUTE PROCEDURE sp_adicionarcoluna ('MED', 'CALMED', 'VARCHAR(10)');
