-- Tables and columns for the procedures of calc/112_averages_selection_and_provision.sql:
-- Averages of variable pay, the leave figures of a complementary termination, the candidates of a
-- collective vacation and the monthly provision of vacation and 13th salary.

-- Vacation periods as the selection and the provision read them.
EXECUTE PROCEDURE sp_adicionarcoluna ('FER', 'FERFPA', 'DATE');
EXECUTE PROCEDURE sp_adicionarcoluna ('FER', 'FERSTA', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FER', 'FERIG1', 'DATE');
EXECUTE PROCEDURE sp_adicionarcoluna ('FER', 'FERFG1', 'DATE');
EXECUTE PROCEDURE sp_adicionarcoluna ('FER', 'FERIG2', 'DATE');
EXECUTE PROCEDURE sp_adicionarcoluna ('FER', 'FERFG2', 'DATE');
EXECUTE PROCEDURE sp_adicionarcoluna ('FER', 'FERDG1', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FER', 'FERDG2', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FER', 'CFRMAC1', 'DATE');
EXECUTE PROCEDURE sp_adicionarcoluna ('FER', 'CFRMAC2', 'DATE');
EXECUTE PROCEDURE sp_adicionarcoluna ('FER', 'FUNCTA', 'VARCHAR(30)');
-- Worker, union and monthly values of the selection and the provision.
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNSAT', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNPER', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('SIN', 'SINSMC', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('SIN', 'SINSMC2', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('SIN', 'SINSMC3', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('SIN', 'SINSMC4', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'DMEHPD', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');

-- Provision balances per worker, month and cost centre, and the vacation provision per acquisition period.
EXECUTE PROCEDURE sp_adicionartabela ('SPR', 'SPREMP INTEGER NOT NULL, SPRCOD INTEGER NOT NULL, SPRMAC DATE NOT NULL, SPRPCC INTEGER NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('SPR', 'SPRCTA', 'VARCHAR(30)');
EXECUTE PROCEDURE sp_adicionarcoluna ('SPR', 'SPRSIT', 'SMALLINT DEFAULT 1 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('SPR', 'SFEANT', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('SPR', 'IFEANT', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('SPR', 'FFEANT', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('SPR', 'SFEPRV', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('SPR', 'IFEPRV', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('SPR', 'FFEPRV', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('SPR', 'SFEATU', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('SPR', 'IFEATU', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('SPR', 'FFEATU', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('SPR', 'SFESAL', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('SPR', 'IFESAL', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('SPR', 'FFESAL', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('SPR', 'SDEANT', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('SPR', 'IDEANT', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('SPR', 'FDEANT', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('SPR', 'SDEPRV', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('SPR', 'IDEPRV', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('SPR', 'FDEPRV', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('SPR', 'SDEATU', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('SPR', 'IDEATU', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('SPR', 'FDEATU', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('SPR', 'SDESAL', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('SPR', 'IDESAL', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('SPR', 'FDESAL', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('SPR', 'DECREF', 'VARCHAR(10)');
EXECUTE PROCEDURE sp_adicionarcoluna ('SPR', 'DECBAS', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('SPR', 'SDEDTE', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('SPR', 'SDEDTI', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('SPR', 'SDEDTF', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('SPR', 'SDEMDT', 'DATE');
EXECUTE PROCEDURE sp_adicionarcoluna ('SPR', 'SDEABA', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionartabela ('PFE', 'PFEEMP INTEGER NOT NULL, PFECOD INTEGER NOT NULL, PFEMAC DATE NOT NULL, PFEPCC INTEGER NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('PFE', 'PFEIPA', 'DATE');
EXECUTE PROCEDURE sp_adicionarcoluna ('PFE', 'PFEREF', 'VARCHAR(10)');
EXECUTE PROCEDURE sp_adicionarcoluna ('PFE', 'PFEBAS', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('PFE', 'PFESAL', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('PFE', 'PFEINS', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('PFE', 'PFEFGT', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
CREATE INDEX ix_spr ON spr (spremp, sprcod, sprmac, sprpcc);
CREATE INDEX ix_pfe ON pfe (pfeemp, pfecod, pfemac, pfepcc);
