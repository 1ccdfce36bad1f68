-- Tables and columns for the procedures of reports/120_payroll_summary_procedures.sql:
-- Procedures behind the payroll sheets, guides, bank lists and personnel controls, and the columns
-- and tables they read.

-- Worker attributes copied into every calculated item, so that the reports filter items without a join.
EXECUTE PROCEDURE sp_adicionarcoluna ('CAL', 'CALPCC', 'INTEGER DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('CAL', 'CALNOM', 'VARCHAR(40)');
EXECUTE PROCEDURE sp_adicionarcoluna ('CAL', 'CALCCC', 'VARCHAR(30) DEFAULT '''' NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('CAL', 'CALNCC', 'VARCHAR(60)');
EXECUTE PROCEDURE sp_adicionarcoluna ('CAL', 'CALFGT', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('CAL', 'CALIRF', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('CAL', 'CALCAT', 'INTEGER DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('CAL', 'FUNTFU', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('CAL', 'FUNCON', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('CAL', 'FUNRPP', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('CAL', 'TOMTIP', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('CAL', 'RESCAU', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('CAL', 'RESFPD', 'SMALLINT DEFAULT 0 NOT NULL');

-- Worker columns read by the controls and statutory lines.
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNAFP', 'SMALLINT DEFAULT 1 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNRPP', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNCAT', 'INTEGER DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNSEX', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNNCT', 'DATE');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNESC', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNCOR', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNDEF', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNPRE', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNVIM', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNPAG', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNTUR', 'INTEGER DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNCTP', 'VARCHAR(15)');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNSER', 'VARCHAR(6)');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNTTE', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNFGD', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNCRB', 'VARCHAR(1)');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNTES', 'DATE');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNCTA', 'VARCHAR(30)');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'RESCAU', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'RESMRC', 'DATE');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'RESPRC', 'DATE');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'MULTAFGTS', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'APRGRAVIDA', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'TRABPARCIAL', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'TELETRABALHO', 'SMALLINT DEFAULT 0 NOT NULL');

EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'FUNTFU', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'FUNCTA', 'VARCHAR(30)');

-- Establishment rates of the INSS guide and the PIS on the payroll.
EXECUTE PROCEDURE sp_adicionarcoluna ('EMP', 'EMPPAT', 'NUMERIC(18,4)');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMP', 'EMPPTE', 'NUMERIC(18,4)');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMP', 'EMPPFP', 'NUMERIC(18,4)');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMP', 'EMPPRP', 'NUMERIC(18,4) DEFAULT 0');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMP', 'EMPPEA', 'NUMERIC(18,4)');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMP', 'EMPVPA', 'NUMERIC(18,4) DEFAULT 0');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMP', 'EMPAFP', 'SMALLINT DEFAULT 1 NOT NULL');

-- Banks, agencies and the establishment's own current accounts.
EXECUTE PROCEDURE sp_adicionarcoluna ('BAN', 'BANCMP', 'VARCHAR(3)');
EXECUTE PROCEDURE sp_adicionarcoluna ('BAN', 'AGECID', 'VARCHAR(30)');
EXECUTE PROCEDURE sp_adicionarcoluna ('BAN', 'AGEEST', 'VARCHAR(2)');
EXECUTE PROCEDURE sp_adicionarcoluna ('BAN', 'BANIDE', 'VARCHAR(15)');
EXECUTE PROCEDURE sp_adicionarcoluna ('BAN', 'BANRAZ', 'VARCHAR(5)');
EXECUTE PROCEDURE sp_adicionarcoluna ('CCO', 'BANC_C', 'VARCHAR(15)');
EXECUTE PROCEDURE sp_adicionarcoluna ('CCO', 'BANNUM', 'VARCHAR(3)');
EXECUTE PROCEDURE sp_adicionarcoluna ('CCO', 'BANNOM', 'VARCHAR(40)');
EXECUTE PROCEDURE sp_adicionarcoluna ('CCO', 'BANCMP', 'VARCHAR(3)');
EXECUTE PROCEDURE sp_adicionarcoluna ('CCO', 'AGENUM', 'VARCHAR(5)');
EXECUTE PROCEDURE sp_adicionarcoluna ('CCO', 'AGENOM', 'VARCHAR(30)');
EXECUTE PROCEDURE sp_adicionarcoluna ('CCO', 'AGECID', 'VARCHAR(30)');
EXECUTE PROCEDURE sp_adicionarcoluna ('CCO', 'AGEEST', 'VARCHAR(2)');
EXECUTE PROCEDURE sp_adicionarcoluna ('CCO', 'BANIDE', 'VARCHAR(12)');

-- Enjoyment periods of a vacation: start and the vacation's value.
EXECUTE PROCEDURE sp_adicionarcoluna ('FERGOZO', 'FERIGO', 'DATE');
EXECUTE PROCEDURE sp_adicionarcoluna ('FERGOZO', 'CFRVLI', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');

-- Compensations and amounts of earlier competences per establishment, month and cost centre.
EXECUTE PROCEDURE sp_adicionartabela ('CNF', 'CNFEMP INTEGER NOT NULL, CNFMAC DATE NOT NULL, CNFCGC VARCHAR(14) NOT NULL, PCCCOD INTEGER NOT NULL, TOMTIP SMALLINT NOT NULL, CONSTRAINT PK_CNF PRIMARY KEY (CNFEMP, CNFMAC, CNFCGC, PCCCOD, TOMTIP)');
-- (a script that made the table first may have keyed it otherwise: the columns read here are asked for)
EXECUTE PROCEDURE sp_adicionarcoluna ('CNF', 'CNFCGC', 'VARCHAR(14)');
EXECUTE PROCEDURE sp_adicionarcoluna ('CNF', 'PCCCOD', 'INTEGER DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('CNF', 'TOMTIP', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('CNF', 'CNFPIS', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('CNF', 'CNFVCO', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('CNF', 'CNFVIA', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('CNF', 'CNFVTA', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');

-- CAGED lines of an establishment and month.
EXECUTE PROCEDURE sp_adicionartabela ('CG2', 'CG2MAC DATE NOT NULL, CG2EMP INTEGER NOT NULL, CG2COD INTEGER NOT NULL, CG2MOV INTEGER NOT NULL, CONSTRAINT PK_CG2 PRIMARY KEY (CG2MAC, CG2EMP, CG2COD, CG2MOV)');
EXECUTE PROCEDURE sp_adicionarcoluna ('CG2', 'CG2MOV', 'INTEGER DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('CG2', 'CG2TIP', 'INTEGER DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('CG2', 'CG2CGC', 'VARCHAR(14)');
EXECUTE PROCEDURE sp_adicionarcoluna ('CG2', 'CG2PIS', 'VARCHAR(11)');
EXECUTE PROCEDURE sp_adicionarcoluna ('CG2', 'CG2SEX', 'INTEGER DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('CG2', 'CG2NCT', 'DATE');
EXECUTE PROCEDURE sp_adicionarcoluna ('CG2', 'CG2ESC', 'INTEGER DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('CG2', 'CG2CAT', 'INTEGER DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('CG2', 'CG2SAL', 'NUMERIC(10,2) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('CG2', 'CG2PAG', 'INTEGER DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('CG2', 'CG2HSE', 'NUMERIC(10,2) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('CG2', 'CG2ADM', 'DATE');
EXECUTE PROCEDURE sp_adicionarcoluna ('CG2', 'CG2DTR', 'DATE');
EXECUTE PROCEDURE sp_adicionarcoluna ('CG2', 'CG2DIA', 'INTEGER DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('CG2', 'CG2NOM', 'VARCHAR(40)');
EXECUTE PROCEDURE sp_adicionarcoluna ('CG2', 'CG2CTP', 'VARCHAR(15)');
EXECUTE PROCEDURE sp_adicionarcoluna ('CG2', 'CG2SER', 'VARCHAR(6)');
EXECUTE PROCEDURE sp_adicionarcoluna ('CG2', 'CG2UFC', 'VARCHAR(2)');
EXECUTE PROCEDURE sp_adicionarcoluna ('CG2', 'CG2COR', 'INTEGER DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('CG2', 'CG2DEF', 'INTEGER DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('CG2', 'CG2CBO', 'VARCHAR(6)');
EXECUTE PROCEDURE sp_adicionarcoluna ('CG2', 'CG2APR', 'INTEGER DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('CG2', 'CG2TDE', 'CHAR(1)');
EXECUTE PROCEDURE sp_adicionarcoluna ('CG2', 'CG2SON', 'INTEGER DEFAULT 1 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('CG2', 'SEGDES', 'INTEGER DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('CG2', 'GRAVIDA', 'INTEGER DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('CG2', 'PARCIAL', 'INTEGER DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('CG2', 'TELETRAB', 'INTEGER DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('CG2', 'INTERMIT', 'INTEGER DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('CG2', 'MULTAFG', 'INTEGER DEFAULT 0 NOT NULL');

-- Occupational exams: the registry's occasions and periodicity, the exams of each position and the
-- exams of each worker.
EXECUTE PROCEDURE sp_adicionarcoluna ('EXAMES', 'SEQUENCIA', 'INTEGER');
EXECUTE PROCEDURE sp_adicionarcoluna ('EXAMES', 'PERIODICO', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('EXAMES', 'PERIODO', 'SMALLINT DEFAULT 12 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('EXAMES', 'IDADE00', 'SMALLINT DEFAULT 1 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('EXAMES', 'IDADE45', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('EXAMES', 'IDADE70', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionartabela ('EFU', 'EFUEMP INTEGER NOT NULL, EFUCAR INTEGER NOT NULL, EFUCOD INTEGER NOT NULL, CONSTRAINT PK_EFU PRIMARY KEY (EFUEMP, EFUCAR, EFUCOD)');
EXECUTE PROCEDURE sp_adicionarcoluna ('EFU', 'EFUDSC', 'VARCHAR(100)');
EXECUTE PROCEDURE sp_adicionartabela ('RMB', 'RMBEMP INTEGER NOT NULL, RMBFUN INTEGER NOT NULL, RMBCOD INTEGER NOT NULL, CONSTRAINT PK_RMB PRIMARY KEY (RMBEMP, RMBFUN, RMBCOD)');
EXECUTE PROCEDURE sp_adicionarcoluna ('RMB', 'RMBCEX', 'INTEGER DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('RMB', 'RMBDSC', 'VARCHAR(100)');
EXECUTE PROCEDURE sp_adicionarcoluna ('RMB', 'RMBDIA', 'DATE');
EXECUTE PROCEDURE sp_adicionarcoluna ('RMB', 'RMBTIP', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('RMB', 'RMBEXA', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('RMB', 'RMBRE1', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('RMB', 'RMBRE2', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('RMB', 'RMBRE3', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('RMB', 'RMBNAT', 'VARCHAR(4000)');
EXECUTE PROCEDURE sp_adicionarcoluna ('RMB', 'SITUACAO', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('RMB', 'CLINICA', 'INTEGER DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('RMB', 'RMBNCL', 'VARCHAR(100)');
CREATE SEQUENCE GEN_EXAMEREALIZADO;
