-- Tables and columns for the procedures of reports/140_worker_statistics_procedures.sql:
-- Worker statistics (general, positions, salary ranges) and the salary, position, cost-centre,
-- position-salary and course histories of the worker reports.

-- Columns of the worker record and of its monthly snapshot that these reports read.
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNCTA', 'VARCHAR(30)');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNPAG', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNCOM', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNVCO', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNRFA', 'INTEGER DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNESC', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNNCT', 'DATE');

EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'EMPREG', 'INTEGER');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'FUNNOM', 'VARCHAR(50)');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'FUNTFU', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'FUNCON', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'NCAUSA', 'VARCHAR(40)');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'FUNSAL', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'FUNPAG', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'DMESCA', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'DMESDM', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'FUNCAR', 'INTEGER DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'FUNCAO', 'VARCHAR(40)');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'FUNCBO', 'VARCHAR(6)');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'FUNPCC', 'INTEGER DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'FUNCTA', 'VARCHAR(30)');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'CENTRO', 'VARCHAR(60)');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'FUNCOM', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'FUNVCO', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'ATIVO', 'SMALLINT DEFAULT 1 NOT NULL');

-- History of cost-centre, position and salary changes, and the courses each worker took.
EXECUTE PROCEDURE sp_adicionartabela ('TCE', 'TCEEMP INTEGER NOT NULL, TCECOD INTEGER NOT NULL, TCEMAC DATE NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('TCE', 'TCEOPC1', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('TCE', 'TCEOPC2', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('TCE', 'TCEOPC3', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('TCE', 'TCEMOT1', 'VARCHAR(60)');
EXECUTE PROCEDURE sp_adicionarcoluna ('TCE', 'TCEMOT2', 'VARCHAR(60)');
EXECUTE PROCEDURE sp_adicionarcoluna ('TCE', 'TCEMOT3', 'VARCHAR(60)');

EXECUTE PROCEDURE sp_adicionartabela ('FCU', 'FCUEMP INTEGER NOT NULL, FCUCOD INTEGER NOT NULL, FCUMAC DATE NOT NULL, FCUSEQ INTEGER NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FCU', 'FCUCRS', 'INTEGER DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FCU', 'FCUDSC', 'VARCHAR(50)');
EXECUTE PROCEDURE sp_adicionarcoluna ('FCU', 'FCUINS', 'VARCHAR(30)');
EXECUTE PROCEDURE sp_adicionarcoluna ('FCU', 'FCUDCO', 'DATE');
EXECUTE PROCEDURE sp_adicionarcoluna ('FCU', 'FCUCHO', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
