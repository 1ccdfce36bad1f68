-- Tables and columns for the procedures of reports/145_worker_register_reports.sql:
-- Procedures behind the worker reports: condition, stability, time in company, selected fields,
-- overtime and absence map, pay composition and the terminations, turnover and absenteeism sheets.

-- Worker columns these reports read (types as the worker registry keeps them).
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNCTA', 'VARCHAR(30)');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNAFP', 'SMALLINT DEFAULT 1 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNSIN', 'INTEGER DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'SINDIC', 'VARCHAR(60)');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNSEM', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNPAG', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNCOM', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNVCO', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNPER', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNPIN', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNMOB', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNNPS', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNANU', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNBIE', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNTRI', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNQUI', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNIPQ', 'DATE');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNAPO', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNDAP', 'DATE');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'RESCAU', 'SMALLINT');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'RESAPT', 'INTEGER DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'RESAPI', 'INTEGER DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'RESMRC', 'DATE');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNCIP', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNNCT', 'DATE');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'NNIVEL', 'VARCHAR(30)');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'NFAIXA', 'VARCHAR(40)');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNCTP', 'VARCHAR(8)');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNSER', 'VARCHAR(5)');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNADT', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNBAI', 'VARCHAR(20)');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNNBC', 'VARCHAR(5)');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNCRT', 'INTEGER DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNCCM', 'VARCHAR(2)');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNCEL', 'VARCHAR(13)');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNCEP', 'VARCHAR(8)');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNCID', 'VARCHAR(22)');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNCNC', 'VARCHAR(20)');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNCFG', 'VARCHAR(20)');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNHCO', 'VARCHAR(20)');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNDDD', 'VARCHAR(4)');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNEND', 'VARCHAR(40)');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNESC', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNCIV', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNVEM', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNFON', 'VARCHAR(13)');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNCMO', 'VARCHAR(12)');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNVCM', 'DATE');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNTUR', 'INTEGER DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'NTURNO', 'VARCHAR(50)');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNNAC', 'INTEGER DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'NAGENC', 'VARCHAR(40)');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'NBANCO', 'VARCHAR(40)');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNMAE', 'VARCHAR(40)');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FREPAI', 'VARCHAR(40)');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNNUM', 'VARCHAR(6)');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNCOR', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNALM', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNRGE', 'VARCHAR(14)');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNSSP', 'VARCHAR(20)');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNDRG', 'DATE');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNVIM', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNSEC', 'VARCHAR(6)');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNSEX', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNCEF', 'VARCHAR(5)');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNTIT', 'VARCHAR(20)');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNENC', 'VARCHAR(2)');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNVAT', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNZON', 'VARCHAR(6)');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNARM', 'VARCHAR(20)');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNNAR', 'VARCHAR(20)');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNNDC', 'VARCHAR(20)');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNNPA', 'VARCHAR(20)');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNRAM', 'VARCHAR(10)');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'RESPAG', 'DATE');

-- The month's snapshot keeps the worker's cost centre of that month.
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'FUNCTA', 'VARCHAR(30)');

-- Enjoyment dates of a vacation period.
EXECUTE PROCEDURE sp_adicionarcoluna ('FERGOZO', 'FERIGO', 'DATE');
EXECUTE PROCEDURE sp_adicionarcoluna ('FERGOZO', 'FERFGO', 'DATE');

-- Union: category floors and months of stability after leaves and vacation.
EXECUTE PROCEDURE sp_adicionarcoluna ('SIN', 'SINSMC', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('SIN', 'SINSMC2', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('SIN', 'SINSMC3', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('SIN', 'SINSMC4', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('SIN', 'SINEAT', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('SIN', 'SINEAD', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('SIN', 'SINEAM', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('SIN', 'SINECI', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('SIN', 'SINEFE', 'SMALLINT DEFAULT 0 NOT NULL');

-- Seniority bands: admission limit of a band.
EXECUTE PROCEDURE sp_adicionarcoluna ('ANU', 'ANULIM', 'DATE');
EXECUTE PROCEDURE sp_adicionarcoluna ('BIE', 'BIELIM', 'DATE');
EXECUTE PROCEDURE sp_adicionarcoluna ('TRI', 'TRILIM', 'DATE');
EXECUTE PROCEDURE sp_adicionarcoluna ('QUI', 'QUILIM', 'DATE');

-- Dependants (counted per purpose) and the pay items chosen for the calculated composition.
EXECUTE PROCEDURE sp_adicionartabela ('FDE', 'FDEEMP INTEGER NOT NULL, FDECOD INTEGER NOT NULL, FDENUM INTEGER NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FDE', 'FDENOM', 'VARCHAR(40)');
EXECUTE PROCEDURE sp_adicionarcoluna ('FDE', 'FDEIRF', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FDE', 'FDEINS', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FDE', 'FDEAME', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FDE', 'ATIVO', 'SMALLINT DEFAULT 1 NOT NULL');
EXECUTE PROCEDURE sp_adicionartabela ('RBA', 'RBAEMP INTEGER NOT NULL, RBAPRO INTEGER NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('RBA', 'RBANOM', 'VARCHAR(30)');
EXECUTE PROCEDURE sp_adicionarcoluna ('RBA', 'RBADSC', 'VARCHAR(11)');
