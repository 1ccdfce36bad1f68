-- The worker's monthly data: the snapshot dme and what builds it, the salary tables, the salary
-- correction, transport companies and vouchers, materials, monthly averages, the shift calendar and
-- the union contribution list.

-- Registry columns that the monthly snapshot copies.
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNMAT', 'VARCHAR(10)');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNCAG', 'VARCHAR(10)');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNNOM', 'VARCHAR(50)');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNCPF', 'VARCHAR(11)');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNPIS', 'VARCHAR(11)');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNCBO', 'VARCHAR(6)');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNCTA', 'VARCHAR(30)');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'CENTRO', 'VARCHAR(60)');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'SINDIC', 'VARCHAR(60)');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNCAO', 'VARCHAR(40)');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'NNIVEL', 'VARCHAR(40)');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'NFAIXA', 'VARCHAR(40)');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'NBANCO', 'VARCHAR(40)');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'NAGENC', 'VARCHAR(40)');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'NCAUSA', 'VARCHAR(40)');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'NTURNO', 'VARCHAR(50)');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNCCO', 'VARCHAR(20)');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNNBC', 'VARCHAR(20)');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNDCC', 'VARCHAR(20)');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNCEF', 'VARCHAR(5)');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNADM', 'DATE');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNDEM', 'DATE');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNIPQ', 'DATE');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNDTE', 'DATE');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNDAP', 'DATE');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'RESAVP', 'DATE');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'RESPAG', 'DATE');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'RESMCR', 'DATE');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'RESAFA', 'DATE');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'RESMRC', 'DATE');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNTES', 'DATE');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNSAL', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNPIN', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNPER', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNPEN', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNPVA', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNPAQ', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNVAQ', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNVSV', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNVAM', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNVCO', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNVAO', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'RESBCR', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'RESBCC', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'RESRCC', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNSAT', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUN13D', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'RESVRC', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNMOB', 'INTEGER DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNTFU', 'INTEGER DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'TOMTIP', 'INTEGER DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNCAT', 'INTEGER DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNAPO', 'INTEGER DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNCOM', 'INTEGER DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNPAG', 'INTEGER DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNPCC', 'INTEGER DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNTUR', 'INTEGER DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNSIN', 'INTEGER DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNCIV', 'INTEGER DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNESC', 'INTEGER DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNCCC', 'INTEGER DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNBCO', 'INTEGER DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNNIV', 'INTEGER DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNTAB', 'INTEGER DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNCON', 'INTEGER DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNCAR', 'INTEGER DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNSFE', 'INTEGER DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNVEM', 'INTEGER DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNFTR', 'INTEGER DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNVAT', 'INTEGER DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNANU', 'INTEGER DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNBIE', 'INTEGER DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNTRI', 'INTEGER DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNQUI', 'INTEGER DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNDMS', 'INTEGER DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNTCP', 'INTEGER DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNADT', 'INTEGER DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNFGD', 'INTEGER DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNCSI', 'INTEGER DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNNOT', 'INTEGER DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNBNO', 'INTEGER DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNRCR', 'INTEGER DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNCBC', 'INTEGER DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNCMC', 'INTEGER DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNCEB', 'INTEGER DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNCAM', 'INTEGER DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNALM', 'INTEGER DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNSVG', 'INTEGER DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNAME', 'INTEGER DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNAOD', 'INTEGER DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNBPE', 'INTEGER DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNAPE', 'INTEGER DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNPFC', 'INTEGER DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNPDC', 'INTEGER DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNRPP', 'INTEGER DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'RESCAU', 'INTEGER DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'RESFPD', 'INTEGER DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNSIT', 'INTEGER DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNQVT', 'INTEGER DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNRFE', 'INTEGER DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNNPS', 'INTEGER DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNTAT', 'INTEGER DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'RESAPT', 'INTEGER DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNHAT', 'INTEGER DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNAFP', 'SMALLINT DEFAULT 1 NOT NULL');

-- The snapshot: the same registry columns, the figures of the month and copies of the union and establishment.
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'FUNMAT', 'VARCHAR(10)');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'FUNCAG', 'VARCHAR(10)');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'FUNNOM', 'VARCHAR(50)');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'FUNCPF', 'VARCHAR(11)');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'FUNPIS', 'VARCHAR(11)');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'FUNCBO', 'VARCHAR(6)');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'FUNCTA', 'VARCHAR(30)');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'CENTRO', 'VARCHAR(60)');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'SINDIC', 'VARCHAR(60)');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'FUNCAO', 'VARCHAR(40)');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'NNIVEL', 'VARCHAR(40)');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'NFAIXA', 'VARCHAR(40)');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'NBANCO', 'VARCHAR(40)');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'NAGENC', 'VARCHAR(40)');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'NCAUSA', 'VARCHAR(40)');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'NTURNO', 'VARCHAR(50)');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'FUNCCO', 'VARCHAR(20)');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'FUNNBC', 'VARCHAR(20)');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'FUNDCC', 'VARCHAR(20)');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'FUNCEF', 'VARCHAR(5)');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'FUNADM', 'DATE');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'FUNDEM', 'DATE');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'FUNIPQ', 'DATE');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'FUNDTE', 'DATE');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'FUNDAP', 'DATE');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'RESAVP', 'DATE');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'RESPAG', 'DATE');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'RESMCR', 'DATE');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'RESAFA', 'DATE');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'RESMRC', 'DATE');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'FUNTES', 'DATE');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'FUNSAL', 'NUMERIC(18,4) DEFAULT 0');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'FUNPIN', 'NUMERIC(18,4) DEFAULT 0');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'FUNPER', 'NUMERIC(18,4) DEFAULT 0');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'FUNPEN', 'NUMERIC(18,4) DEFAULT 0');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'FUNPVA', 'NUMERIC(18,4) DEFAULT 0');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'FUNPAQ', 'NUMERIC(18,4) DEFAULT 0');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'FUNVAQ', 'NUMERIC(18,4) DEFAULT 0');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'FUNVSV', 'NUMERIC(18,4) DEFAULT 0');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'FUNVAM', 'NUMERIC(18,4) DEFAULT 0');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'FUNVCO', 'NUMERIC(18,4) DEFAULT 0');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'FUNVAO', 'NUMERIC(18,4) DEFAULT 0');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'RESBCR', 'NUMERIC(18,4) DEFAULT 0');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'RESBCC', 'NUMERIC(18,4) DEFAULT 0');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'RESRCC', 'NUMERIC(18,4) DEFAULT 0');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'FUNSAT', 'NUMERIC(18,4) DEFAULT 0');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'FUN13D', 'NUMERIC(18,4) DEFAULT 0');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'RESVRC', 'NUMERIC(18,4) DEFAULT 0');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'FUNMOB', 'INTEGER DEFAULT 0');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'FUNTFU', 'INTEGER DEFAULT 0');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'TOMTIP', 'INTEGER DEFAULT 0');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'FUNCAT', 'INTEGER DEFAULT 0');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'FUNAPO', 'INTEGER DEFAULT 0');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'FUNCOM', 'INTEGER DEFAULT 0');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'FUNPAG', 'INTEGER DEFAULT 0');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'FUNPCC', 'INTEGER DEFAULT 0');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'FUNTUR', 'INTEGER DEFAULT 0');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'FUNSIN', 'INTEGER DEFAULT 0');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'FUNCIV', 'INTEGER DEFAULT 0');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'FUNESC', 'INTEGER DEFAULT 0');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'FUNCCC', 'INTEGER DEFAULT 0');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'FUNBCO', 'INTEGER DEFAULT 0');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'FUNNIV', 'INTEGER DEFAULT 0');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'FUNTAB', 'INTEGER DEFAULT 0');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'FUNCON', 'INTEGER DEFAULT 0');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'FUNCAR', 'INTEGER DEFAULT 0');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'FUNSFE', 'INTEGER DEFAULT 0');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'FUNVEM', 'INTEGER DEFAULT 0');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'FUNFTR', 'INTEGER DEFAULT 0');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'FUNVAT', 'INTEGER DEFAULT 0');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'FUNANU', 'INTEGER DEFAULT 0');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'FUNBIE', 'INTEGER DEFAULT 0');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'FUNTRI', 'INTEGER DEFAULT 0');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'FUNQUI', 'INTEGER DEFAULT 0');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'FUNDMS', 'INTEGER DEFAULT 0');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'FUNTCP', 'INTEGER DEFAULT 0');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'FUNADT', 'INTEGER DEFAULT 0');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'FUNFGD', 'INTEGER DEFAULT 0');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'FUNCSI', 'INTEGER DEFAULT 0');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'FUNNOT', 'INTEGER DEFAULT 0');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'FUNBNO', 'INTEGER DEFAULT 0');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'FUNRCR', 'INTEGER DEFAULT 0');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'FUNCBC', 'INTEGER DEFAULT 0');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'FUNCMC', 'INTEGER DEFAULT 0');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'FUNCEB', 'INTEGER DEFAULT 0');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'FUNCAM', 'INTEGER DEFAULT 0');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'FUNALM', 'INTEGER DEFAULT 0');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'FUNSVG', 'INTEGER DEFAULT 0');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'FUNAME', 'INTEGER DEFAULT 0');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'FUNAOD', 'INTEGER DEFAULT 0');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'FUNBPE', 'INTEGER DEFAULT 0');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'FUNAPE', 'INTEGER DEFAULT 0');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'FUNPFC', 'INTEGER DEFAULT 0');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'FUNPDC', 'INTEGER DEFAULT 0');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'FUNRPP', 'INTEGER DEFAULT 0');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'RESCAU', 'INTEGER DEFAULT 0');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'RESFPD', 'INTEGER DEFAULT 0');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'FUNSIT', 'INTEGER DEFAULT 0');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'FUNQVT', 'INTEGER DEFAULT 0');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'FUNRFE', 'INTEGER DEFAULT 0');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'FUNNPS', 'INTEGER DEFAULT 0');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'FUNTAT', 'INTEGER DEFAULT 0');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'RESAPT', 'INTEGER DEFAULT 0');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'FUNHAT', 'INTEGER DEFAULT 0');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'FUNAFP', 'SMALLINT DEFAULT 1');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'EMPREG', 'INTEGER');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'DMEUDI', 'NUMERIC(18,4) DEFAULT 30');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'ATIVO', 'SMALLINT DEFAULT 1 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'ENVIADO', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'DMEIRF', 'INTEGER DEFAULT 0');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'DMESFA', 'INTEGER DEFAULT 0');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'DMEMED', 'INTEGER DEFAULT 0');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'DMEMME', 'INTEGER DEFAULT 0');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'EMPPCC', 'INTEGER DEFAULT 0');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'EMPDPC', 'INTEGER DEFAULT 0');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'SINDIS', 'INTEGER DEFAULT 0');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'SINDR1', 'INTEGER DEFAULT 0');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'SINDR2', 'INTEGER DEFAULT 0');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'SINDR3', 'INTEGER DEFAULT 0');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'SINDR4', 'INTEGER DEFAULT 0');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'DMEDIR', 'NUMERIC(18,4) DEFAULT 0');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'INDIRF', 'NUMERIC(18,4) DEFAULT 0');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'DMEPDS', 'NUMERIC(18,4) DEFAULT 0');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'DMEHPD', 'NUMERIC(18,4) DEFAULT 0');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'DMESPH', 'NUMERIC(18,4) DEFAULT 0');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'DMESPD', 'NUMERIC(18,4) DEFAULT 0');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'DMESPM', 'NUMERIC(18,4) DEFAULT 0');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'DMESCA', 'NUMERIC(18,4) DEFAULT 0');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'DMESDM', 'NUMERIC(18,4) DEFAULT 0');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'DMECME', 'NUMERIC(18,4) DEFAULT 0');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'DMEHRS', 'NUMERIC(18,4) DEFAULT 0');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'DMEHSE', 'NUMERIC(18,4) DEFAULT 0');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'DMEDSR', 'NUMERIC(18,4) DEFAULT 0');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'SINPRS', 'NUMERIC(18,4) DEFAULT 0');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'SINVRS', 'NUMERIC(18,4) DEFAULT 0');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'SINCFD', 'NUMERIC(18,4) DEFAULT 0');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'SINVCC', 'NUMERIC(18,4) DEFAULT 0');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'SINTRS', 'NUMERIC(18,4) DEFAULT 0');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'SINTCC', 'NUMERIC(18,4) DEFAULT 0');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'SINPMS', 'NUMERIC(18,4) DEFAULT 0');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'SINVMS', 'NUMERIC(18,4) DEFAULT 0');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'SINMMS', 'NUMERIC(18,4) DEFAULT 0');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'SINMAM', 'NUMERIC(18,4) DEFAULT 0');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'SINMSI', 'NUMERIC(18,4) DEFAULT 0');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'SINMRS', 'NUMERIC(18,4) DEFAULT 0');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'SINMCC', 'NUMERIC(18,4) DEFAULT 0');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'SINSMC', 'NUMERIC(18,4) DEFAULT 0');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'SINSMC2', 'NUMERIC(18,4) DEFAULT 0');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'SINSMC3', 'NUMERIC(18,4) DEFAULT 0');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'SINSMC4', 'NUMERIC(18,4) DEFAULT 0');

-- Union settings the snapshot copies and the averages read.
EXECUTE PROCEDURE sp_adicionarcoluna ('SIN', 'SINCES', 'VARCHAR(15)');
EXECUTE PROCEDURE sp_adicionarcoluna ('SIN', 'SINDIS', 'INTEGER DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('SIN', 'SINRES', 'SMALLINT DEFAULT 1 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('SIN', 'SINCOM', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('SIN', 'SINDR1', 'INTEGER DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('SIN', 'SINDR2', 'INTEGER DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('SIN', 'SINDR3', 'INTEGER DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('SIN', 'SINDR4', 'INTEGER DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('SIN', 'SINPRS', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('SIN', 'SINVRS', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('SIN', 'SINCFD', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('SIN', 'SINVCC', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('SIN', 'SINTRS', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('SIN', 'SINTCC', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('SIN', 'SINPMS', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('SIN', 'SINVMS', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('SIN', 'SINMMS', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('SIN', 'SINMAM', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('SIN', 'SINMSI', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('SIN', 'SINMRS', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('SIN', 'SINMCC', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('SIN', 'SINSMC', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('SIN', 'SINSMC2', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('SIN', 'SINSMC3', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('SIN', 'SINSMC4', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');

-- Further registry columns that the worker registry writes into the snapshot of a past month.
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'FUNNCT', 'DATE');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'FUNCOR', 'INTEGER DEFAULT 0');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'FUNALV', 'INTEGER DEFAULT 0');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'FUNCTP', 'VARCHAR(8)');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'FUNSER', 'VARCHAR(5)');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'FUNUFC', 'INTEGER DEFAULT 0');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'CATESO', 'VARCHAR(10)');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'FUNREL', 'INTEGER DEFAULT 0');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'FUNCRT', 'INTEGER DEFAULT 0');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'FUNCPO', 'INTEGER DEFAULT 0');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'FUNAPQ', 'INTEGER DEFAULT 0');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'FUNEX1', 'INTEGER DEFAULT 0');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'FUNEX2', 'INTEGER DEFAULT 0');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'FUNDEC', 'DATE');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'FUNSIC', 'VARCHAR(13)');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'FUNHCO', 'VARCHAR(20)');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'INFOCOTA', 'INTEGER DEFAULT 0');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'FUNSEX', 'INTEGER DEFAULT 0');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'FUNVAL', 'NUMERIC(18,4) DEFAULT 0');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'FUNDEF', 'INTEGER DEFAULT 0');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'FUNDEFF', 'INTEGER DEFAULT 0');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'FUNDEFV', 'INTEGER DEFAULT 0');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'FUNDEFA', 'INTEGER DEFAULT 0');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'FUNDEFM', 'INTEGER DEFAULT 0');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'FUNDEFI', 'INTEGER DEFAULT 0');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'FUNDEFR', 'INTEGER DEFAULT 0');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'NMSOC', 'VARCHAR(50)');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'FUNCAD', 'DATE');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'LOTACAO', 'VARCHAR(30)');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'APRGRAVIDA', 'INTEGER DEFAULT 0');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'TRABPARCIAL', 'INTEGER DEFAULT 0');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'TELETRABALHO', 'INTEGER DEFAULT 0');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'TRABINTERMIT', 'INTEGER DEFAULT 0');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'NRRECINFPRELIM', 'VARCHAR(40)');

-- Shift columns the monthly figures and the calendar read.
EXECUTE PROCEDURE sp_adicionarcoluna ('TUR', 'TURDIN', 'INTEGER DEFAULT 1 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('TUR', 'TURMEN', 'NUMERIC(18,4) DEFAULT 220 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('TUR', 'TURTAT', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('TUR', 'TURTIP', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('TUR', 'TURDME', 'INTEGER DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('TUR', 'TERMAN', 'VARCHAR(5)');
EXECUTE PROCEDURE sp_adicionarcoluna ('TUR', 'QUAMAN', 'VARCHAR(5)');
EXECUTE PROCEDURE sp_adicionarcoluna ('TUR', 'QUIMAN', 'VARCHAR(5)');
EXECUTE PROCEDURE sp_adicionarcoluna ('TUR', 'SEXMAN', 'VARCHAR(5)');
EXECUTE PROCEDURE sp_adicionarcoluna ('TUR', 'SABMAN', 'VARCHAR(5)');
EXECUTE PROCEDURE sp_adicionarcoluna ('TUR', 'DOMMAN', 'VARCHAR(5)');
EXECUTE PROCEDURE sp_adicionarcoluna ('TME', 'TMEEMP', 'INTEGER DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('TME', 'TMEMAN', 'VARCHAR(5)');
EXECUTE PROCEDURE sp_adicionarcoluna ('TME', 'TMEALM', 'VARCHAR(5)');
EXECUTE PROCEDURE sp_adicionarcoluna ('TME', 'TMETDE', 'VARCHAR(5)');
EXECUTE PROCEDURE sp_adicionarcoluna ('TME', 'TMESDA', 'VARCHAR(5)');
EXECUTE PROCEDURE sp_adicionarcoluna ('TME', 'TMESIT', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('TME', 'TMETHE', 'SMALLINT DEFAULT 0 NOT NULL');

-- Vacation periods, enjoyments and leaves as the voucher count and the averages read them.
EXECUTE PROCEDURE sp_adicionarcoluna ('FER', 'FERFPA', 'DATE');
EXECUTE PROCEDURE sp_adicionarcoluna ('FER', 'FERSTA', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FERGOZO', 'FERIGO', 'DATE');
EXECUTE PROCEDURE sp_adicionarcoluna ('FERGOZO', 'FERFGO', 'DATE');

-- Dependants: income-tax and family-allowance counts of the month.
EXECUTE PROCEDURE sp_adicionartabela ('FDE', 'FDEEMP INTEGER NOT NULL, FDECOD INTEGER NOT NULL, FDENUM INTEGER NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FDE', 'EMPREG', 'INTEGER');
EXECUTE PROCEDURE sp_adicionarcoluna ('FDE', 'FDENOM', 'VARCHAR(40)');
EXECUTE PROCEDURE sp_adicionarcoluna ('FDE', 'FDENCT', 'DATE');
EXECUTE PROCEDURE sp_adicionarcoluna ('FDE', 'FDEPAR', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FDE', 'FDECON', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FDE', 'FDEIRF', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FDE', 'FDEINS', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FDE', 'ATIVO', 'SMALLINT DEFAULT 1 NOT NULL');

-- Calculated items as the averages and the union list read them.
EXECUTE PROCEDURE sp_adicionarcoluna ('PRO', 'PRODEC', 'SMALLINT DEFAULT 0 NOT NULL');

-- Salary levels and bands per establishment and month.
EXECUTE PROCEDURE sp_adicionartabela ('NIV', 'NIVEMP INTEGER NOT NULL, NIVCOD INTEGER NOT NULL, TABCOD INTEGER NOT NULL, NIVMAC DATE NOT NULL, CONSTRAINT PK_NIV PRIMARY KEY (NIVEMP, NIVCOD, TABCOD, NIVMAC)');
EXECUTE PROCEDURE sp_adicionarcoluna ('NIV', 'NIVDES', 'VARCHAR(30)');
EXECUTE PROCEDURE sp_adicionarcoluna ('NIV', 'TABDES', 'VARCHAR(30)');
EXECUTE PROCEDURE sp_adicionarcoluna ('NIV', 'TABSAL', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_criargenerator ('GEN_NIVEIS_ID');

-- History of cost-centre, position and salary changes.
EXECUTE PROCEDURE sp_adicionartabela ('TCE', 'TCEEMP INTEGER NOT NULL, TCECOD INTEGER NOT NULL, TCEMAC DATE NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('TCE', 'TCEPCC1', 'INTEGER DEFAULT 0');
EXECUTE PROCEDURE sp_adicionarcoluna ('TCE', 'TCECTA1', 'VARCHAR(30)');
EXECUTE PROCEDURE sp_adicionarcoluna ('TCE', 'TCECEN1', 'VARCHAR(60)');
EXECUTE PROCEDURE sp_adicionarcoluna ('TCE', 'TCEPCC2', 'INTEGER DEFAULT 0');
EXECUTE PROCEDURE sp_adicionarcoluna ('TCE', 'TCECTA2', 'VARCHAR(30)');
EXECUTE PROCEDURE sp_adicionarcoluna ('TCE', 'TCECEN2', 'VARCHAR(60)');
EXECUTE PROCEDURE sp_adicionarcoluna ('TCE', 'TCECAR1', 'INTEGER DEFAULT 0');
EXECUTE PROCEDURE sp_adicionarcoluna ('TCE', 'TCENCA1', 'VARCHAR(100)');
EXECUTE PROCEDURE sp_adicionarcoluna ('TCE', 'TCECAR2', 'INTEGER DEFAULT 0');
EXECUTE PROCEDURE sp_adicionarcoluna ('TCE', 'TCENCA2', 'VARCHAR(100)');
EXECUTE PROCEDURE sp_adicionarcoluna ('TCE', 'TCETAB1', 'INTEGER DEFAULT 0');
EXECUTE PROCEDURE sp_adicionarcoluna ('TCE', 'TCENIV1', 'INTEGER DEFAULT 0');
EXECUTE PROCEDURE sp_adicionarcoluna ('TCE', 'TCENFA1', 'VARCHAR(40)');
EXECUTE PROCEDURE sp_adicionarcoluna ('TCE', 'TCENNI1', 'VARCHAR(40)');
EXECUTE PROCEDURE sp_adicionarcoluna ('TCE', 'TCESAL1', 'NUMERIC(18,4) DEFAULT 0');
EXECUTE PROCEDURE sp_adicionarcoluna ('TCE', 'TCETAB2', 'INTEGER DEFAULT 0');
EXECUTE PROCEDURE sp_adicionarcoluna ('TCE', 'TCENIV2', 'INTEGER DEFAULT 0');
EXECUTE PROCEDURE sp_adicionarcoluna ('TCE', 'TCENFA2', 'VARCHAR(40)');
EXECUTE PROCEDURE sp_adicionarcoluna ('TCE', 'TCENNI2', 'VARCHAR(40)');
EXECUTE PROCEDURE sp_adicionarcoluna ('TCE', 'TCESAL2', 'NUMERIC(18,4) DEFAULT 0');
EXECUTE PROCEDURE sp_adicionarcoluna ('TCE', 'TCEMOT1', 'VARCHAR(60)');
EXECUTE PROCEDURE sp_adicionarcoluna ('TCE', 'TCEMOT2', 'VARCHAR(60)');
EXECUTE PROCEDURE sp_adicionarcoluna ('TCE', 'TCEMOT3', 'VARCHAR(60)');
EXECUTE PROCEDURE sp_adicionarcoluna ('TCE', 'TCEOPE', 'VARCHAR(20)');
EXECUTE PROCEDURE sp_adicionarcoluna ('TCE', 'TCEOPC1', 'SMALLINT DEFAULT 0');
EXECUTE PROCEDURE sp_adicionarcoluna ('TCE', 'TCEOPC2', 'SMALLINT DEFAULT 0');
EXECUTE PROCEDURE sp_adicionarcoluna ('TCE', 'TCEOPC3', 'SMALLINT DEFAULT 0');

-- What each effected salary correction changed, so that it can be undone exactly:
-- hisnat 'F' a worker's registry salary, 'N' a band amount (hiscri 1 when the correction wrote
-- the band's row of the month itself).
EXECUTE PROCEDURE sp_adicionartabela ('AUMHIS', 'AUMEMP INTEGER NOT NULL, AUMMAC DATE NOT NULL, AUMPCT NUMERIC(18,4) NOT NULL, HISNAT CHAR(1) NOT NULL, HISCOD INTEGER NOT NULL, HISTAB INTEGER NOT NULL, CONSTRAINT PK_AUMHIS PRIMARY KEY (AUMEMP, AUMMAC, AUMPCT, HISNAT, HISCOD, HISTAB)');
EXECUTE PROCEDURE sp_adicionarcoluna ('AUMHIS', 'AUMOPC', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('AUMHIS', 'HISANT', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('AUMHIS', 'HISNOV', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('AUMHIS', 'HISCRI', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('AUMHIS', 'HISMOT', 'VARCHAR(30)');

-- Transport companies and lines; the worker's vouchers per day and the voucher rows of a month.
EXECUTE PROCEDURE sp_adicionartabela ('ETR', 'ETREMP INTEGER NOT NULL, ETRCOD INTEGER NOT NULL, ETRLIN INTEGER NOT NULL, ETRMAC DATE NOT NULL, CONSTRAINT PK_ETR PRIMARY KEY (ETREMP, ETRCOD, ETRLIN, ETRMAC)');
EXECUTE PROCEDURE sp_adicionarcoluna ('ETR', 'ETRNOM', 'VARCHAR(30)');
EXECUTE PROCEDURE sp_adicionarcoluna ('ETR', 'ETRSUB', 'INTEGER DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('ETR', 'ETRITI', 'VARCHAR(25)');
EXECUTE PROCEDURE sp_adicionarcoluna ('ETR', 'ETRVPA', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_criargenerator ('GEN_EMPTRA_ID');
EXECUTE PROCEDURE sp_adicionarcoluna ('VTR', 'VTRMAC', 'DATE');
EXECUTE PROCEDURE sp_adicionarcoluna ('VTR', 'VTRQDV', 'INTEGER DEFAULT 0 NOT NULL');

-- Materials, uniforms and protective equipment of an establishment: groups (matcad 0) and items.
EXECUTE PROCEDURE sp_adicionartabela ('MAT', 'MATEMP INTEGER NOT NULL, MATCOD INTEGER NOT NULL, MATCAD INTEGER NOT NULL, CONSTRAINT PK_MAT PRIMARY KEY (MATEMP, MATCOD, MATCAD)');
EXECUTE PROCEDURE sp_adicionarcoluna ('MAT', 'MATMAC', 'DATE');
EXECUTE PROCEDURE sp_adicionarcoluna ('MAT', 'MATNOM', 'VARCHAR(40)');
EXECUTE PROCEDURE sp_adicionarcoluna ('MAT', 'MATNCA', 'VARCHAR(20)');
EXECUTE PROCEDURE sp_adicionarcoluna ('MAT', 'MATESP', 'VARCHAR(20)');
EXECUTE PROCEDURE sp_adicionarcoluna ('MAT', 'MATNUM', 'INTEGER DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('MAT', 'MATMOD', 'VARCHAR(20)');
EXECUTE PROCEDURE sp_adicionarcoluna ('MAT', 'MATREF', 'VARCHAR(20)');
EXECUTE PROCEDURE sp_adicionarcoluna ('MAT', 'MATQTD', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('MAT', 'MATUNI', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('MAT', 'MATCAM', 'VARCHAR(20)');
EXECUTE PROCEDURE sp_criargenerator ('GEN_CADMAT_ID');

-- Monthly averages of variable pay (funesp 1 vacation, 2 13th salary).
EXECUTE PROCEDURE sp_adicionartabela ('MME', 'FUNEMP INTEGER NOT NULL, FUNCOD INTEGER NOT NULL, FUNMAC DATE NOT NULL, FUNESP SMALLINT NOT NULL, INICIO DATE NOT NULL, CONSTRAINT PK_MME PRIMARY KEY (FUNEMP, FUNCOD, FUNMAC, FUNESP, INICIO)');
EXECUTE PROCEDURE sp_adicionarcoluna ('MME', 'FINAL', 'DATE');
EXECUTE PROCEDURE sp_adicionarcoluna ('MME', 'DIVISOR', 'INTEGER DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('MME', 'HORAS', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('MME', 'VALOR', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('MME', 'REPETE', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('MME', 'TOTAL', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');

-- Rows of one salary-correction call, gathered before anything is written so that the result does not
-- depend on how far the caller fetches.
CREATE GLOBAL TEMPORARY TABLE tmp_correcao (
  seq      INTEGER NOT NULL,
  fun_cod  INTEGER,
  tab_cod  INTEGER,
  fun_nom  VARCHAR(60),
  cen_tro  VARCHAR(60),
  fun_adm  DATE,
  fun_cao  VARCHAR(40),
  fun_sal  NUMERIC(18,4),
  salario  NUMERIC(18,4),
  fun_pag  INTEGER
) ON COMMIT DELETE ROWS;

SET TERM ^ ;

-- Copies the worker's registry row into his snapshot of a month: every column that fun and dme share,
-- whatever later scripts add to both.
CREATE OR ALTER PROCEDURE sp_dmedoregistro (emp INTEGER, cod INTEGER, mac DATE)
AS
DECLARE nome VARCHAR(31);
DECLARE lista VARCHAR(12000) = '';
DECLARE valores VARCHAR(12000) = '';
DECLARE atribuicoes VARCHAR(16000) = '';
BEGIN
  FOR SELECT TRIM(d.rdb$field_name)
      FROM rdb$relation_fields d
      JOIN rdb$fields fd ON fd.rdb$field_name = d.rdb$field_source
      JOIN rdb$relation_fields f ON f.rdb$relation_name = 'FUN' AND f.rdb$field_name = d.rdb$field_name
      JOIN rdb$fields ff ON ff.rdb$field_name = f.rdb$field_source
      WHERE d.rdb$relation_name = 'DME' AND fd.rdb$computed_blr IS NULL AND ff.rdb$computed_blr IS NULL
        AND d.rdb$field_name NOT IN ('DMEEMP', 'DMECOD', 'DMEMAC', 'ATIVO', 'ENVIADO', 'PROVOK')
      ORDER BY d.rdb$field_position
      INTO :nome
  DO
  BEGIN
    lista = lista || ', ' || nome;
    valores = valores || ', f.' || nome;
    IF (atribuicoes <> '') THEN atribuicoes = atribuicoes || ', ';
    atribuicoes = atribuicoes || nome || ' = f.' || nome;
  END
  EXECUTE STATEMENT (
    'MERGE INTO dme d USING (SELECT * FROM fun WHERE funemp = :emp AND funcod = :cod) f ' ||
    'ON (d.dmeemp = f.funemp AND d.dmecod = f.funcod AND d.dmemac = :mac) ' ||
    'WHEN MATCHED THEN UPDATE SET ' || atribuicoes || ' ' ||
    'WHEN NOT MATCHED THEN INSERT (dmeemp, dmecod, dmemac' || lista || ') ' ||
    'VALUES (f.funemp, f.funcod, :mac' || valores || ')')
    (emp := :emp, cod := :cod, mac := :mac);
END^

-- Copies the worker's snapshot of one month into another month that has none.
CREATE OR ALTER PROCEDURE sp_dmedomes (emp INTEGER, cod INTEGER, mac DATE, origem DATE)
AS
DECLARE nome VARCHAR(31);
DECLARE lista VARCHAR(12000) = '';
BEGIN
  FOR SELECT TRIM(r.rdb$field_name)
      FROM rdb$relation_fields r
      JOIN rdb$fields f ON f.rdb$field_name = r.rdb$field_source
      WHERE r.rdb$relation_name = 'DME' AND f.rdb$computed_blr IS NULL AND r.rdb$field_name <> 'DMEMAC'
      ORDER BY r.rdb$field_position
      INTO :nome
  DO lista = lista || ', ' || nome;
  EXECUTE STATEMENT (
    'INSERT INTO dme (dmemac' || lista || ') SELECT CAST(:mac AS DATE)' || lista ||
    ' FROM dme WHERE dmeemp = :emp AND dmecod = :cod AND dmemac = :origem')
    (emp := :emp, cod := :cod, mac := :mac, origem := :origem);
  UPDATE dme SET provok = 0, enviado = 0 WHERE dmeemp = :emp AND dmecod = :cod AND dmemac = :mac;
END^

-- The figures of a snapshot that follow from its salary, shift, union and dependants. Months count as
-- 30 days; the daily hours are the shift's monthly divisor (220 when it has none) over 30, rounded up
-- at the fourth decimal as the calculations expect (7.3334); rest days are the shift's rest days and
-- holidays of the month when its calendar is built, else the Sundays; the paid-rest percentage is
-- rest days over the other days unless the shift carries one typed by hand.
CREATE OR ALTER PROCEDURE sp_calculardme (emp INTEGER, cod INTEGER, mac DATE)
AS
DECLARE empreg INTEGER;
DECLARE emppcc INTEGER;
DECLARE empdpc INTEGER;
DECLARE pag INTEGER;
DECLARE tur INTEGER;
DECLARE sin INTEGER;
DECLARE tfu INTEGER;
DECLARE sal NUMERIC(18,4);
DECLARE cme NUMERIC(18,4) = 220;
DECLARE hpd NUMERIC(18,4);
DECLARE turdsr NUMERIC(18,4) = 0;
DECLARE turtat INTEGER = 0;
DECLARE fin DATE;
DECLARE dia DATE;
DECLARE descansos INTEGER = 0;
DECLARE dias INTEGER;
DECLARE pds NUMERIC(18,4);
DECLARE dsr NUMERIC(18,4);
DECLARE sdm NUMERIC(18,4);
DECLARE sph NUMERIC(18,4);
DECLARE spd NUMERIC(18,4);
DECLARE med INTEGER = 1;
DECLARE mme INTEGER = 0;
DECLARE sfa INTEGER;
DECLARE irf INTEGER;
DECLARE vdep NUMERIC(18,4) = 0;
BEGIN
  IF (NOT EXISTS (SELECT 1 FROM dme WHERE dmeemp = :emp AND dmecod = :cod AND dmemac = :mac)) THEN EXIT;
  SELECT COALESCE(funpag, 0), COALESCE(funtur, 0), COALESCE(funsin, 0), COALESCE(funsal, 0), COALESCE(funtfu, 0)
  FROM dme WHERE dmeemp = :emp AND dmecod = :cod AND dmemac = :mac
  INTO :pag, :tur, :sin, :sal, :tfu;
  -- A teacher without a registry salary earns the sum of his teaching contracts a month.
  IF (tfu = 7 AND sal = 0) THEN
  BEGIN
    SELECT COALESCE(SUM(cdpsal), 0) FROM cdp WHERE cdpemp = :emp AND cdpcod = :cod INTO :sal;
    pag = 0;
  END
  SELECT empreg, emppcc, empdpc FROM emp WHERE empcod = :emp INTO :empreg, :emppcc, :empdpc;

  SELECT FIRST 1 t.turmen, t.turdsr, t.turtat FROM tur t
  WHERE t.empreg = :empreg AND t.turcod = :tur AND t.turmac <= :mac
  ORDER BY t.turmac DESC
  INTO :cme, :turdsr, :turtat;
  IF (cme IS NULL OR cme <= 0) THEN cme = 220;
  hpd = CAST(CEILING(cme * 10000 / 30) AS NUMERIC(18,4)) / 10000;

  fin = DATEADD(-1 DAY TO DATEADD(1 MONTH TO mac));
  dias = fin - mac + 1;
  IF (EXISTS (SELECT 1 FROM tme WHERE empreg = :empreg AND tmecod = :tur AND tmemac = :mac)) THEN
    SELECT COUNT(*) FROM tme WHERE empreg = :empreg AND tmecod = :tur AND tmemac = :mac AND tmesit IN (1, 3)
    INTO :descansos;
  ELSE
  BEGIN
    dia = mac;
    WHILE (dia <= fin) DO
    BEGIN
      IF (EXTRACT(WEEKDAY FROM dia) = 0) THEN descansos = descansos + 1;
      dia = dia + 1;
    END
  END
  IF (COALESCE(turtat, 0) = 1) THEN pds = turdsr;
  ELSE IF (dias > descansos) THEN pds = ROUND(CAST(descansos AS NUMERIC(18,8)) * 100 / (dias - descansos), 2);
  ELSE pds = 0;
  dsr = ROUND(descansos * hpd, 2);

  IF (pag <> 0) THEN
  BEGIN
    sph = sal;
    sdm = ROUND(sal * cme, 2);
    spd = ROUND(sal * hpd, 4);
  END
  ELSE
  BEGIN
    sdm = sal;
    sph = ROUND(CAST(sal AS NUMERIC(18,8)) / cme, 4);
    spd = ROUND(CAST(sal AS NUMERIC(18,8)) / 30, 4);
  END

  SELECT COALESCE(sinres, 1), COALESCE(sincom, 0) FROM sin WHERE sinemp = :emp AND sincod = :sin INTO :med, :mme;

  -- Family allowance: children and stepchildren under 14 on the first day of the month, or disabled.
  SELECT COUNT(*) FROM fde
  WHERE fdeemp = :emp AND fdecod = :cod AND ativo = 1 AND fdeins = 1
    AND (fdenct IS NULL OR fdenct <= :fin)
    AND (fdecon = 2 OR fdepar IN (1, 2) AND fdenct > DATEADD(-14 YEAR TO :mac))
  INTO :sfa;
  SELECT COUNT(*) FROM fde WHERE fdeemp = :emp AND fdecod = :cod AND ativo = 1 AND fdeirf = 1 INTO :irf;
  SELECT FIRST 1 indirf FROM ime WHERE indmac <= :mac ORDER BY indmac DESC INTO :vdep;

  UPDATE dme SET
    empreg = :empreg, emppcc = :emppcc, empdpc = :empdpc,
    dmeudi = 30, dmecme = :cme, dmehpd = :hpd, dmehse = ROUND(:cme / 5, 2),
    dmedsr = :dsr, dmehrs = :cme - :dsr, dmepds = :pds,
    dmesph = :sph, dmespd = :spd, dmesdm = :sdm, dmespm = :sdm, dmesca = :sal,
    dmemed = :med, dmemme = :mme, dmesfa = :sfa, dmeirf = :irf,
    indirf = COALESCE(:vdep, 0), dmedir = :irf * COALESCE(:vdep, 0),
    sindis = 0, sinprs = 0, sinvrs = 0, sincfd = 0, sinvcc = 0, sintrs = 0, sintcc = 0, sinpms = 0, sinvms = 0,
    sinmms = 0, sinmam = 0, sindr1 = 0, sindr2 = 0, sindr3 = 0, sindr4 = 0, sinmsi = 0, sinmrs = 0, sinmcc = 0,
    sinsmc = 0, sinsmc2 = 0, sinsmc3 = 0, sinsmc4 = 0
  WHERE dmeemp = :emp AND dmecod = :cod AND dmemac = :mac;

  MERGE INTO dme d
  USING (SELECT * FROM sin WHERE sinemp = :emp AND sincod = :sin) s
  ON (d.dmeemp = :emp AND d.dmecod = :cod AND d.dmemac = :mac)
  WHEN MATCHED THEN UPDATE SET
    sindis = s.sindis, sinprs = s.sinprs, sinvrs = s.sinvrs, sincfd = s.sincfd, sinvcc = s.sinvcc,
    sintrs = s.sintrs, sintcc = s.sintcc, sinpms = s.sinpms, sinvms = s.sinvms, sinmms = s.sinmms,
    sinmam = s.sinmam, sindr1 = s.sindr1, sindr2 = s.sindr2, sindr3 = s.sindr3, sindr4 = s.sindr4,
    sinmsi = s.sinmsi, sinmrs = s.sinmrs, sinmcc = s.sinmcc, sinsmc = s.sinsmc, sinsmc2 = s.sinsmc2,
    sinsmc3 = s.sinsmc3, sinsmc4 = s.sinsmc4;
END^

-- Refreshes the worker's snapshot of a month from the registry and works out its figures. A month
-- that already has its snapshot and is followed by a later one is closed: its registry copy (salary,
-- condition ... as they were then, or as corrected afterwards) is kept and only the figures are
-- worked out again.
CREATE OR ALTER PROCEDURE sp_dadosdofuncionario (emp INTEGER, cod INTEGER, mac DATE)
AS
BEGIN
  mac = DATEADD(1 - EXTRACT(DAY FROM mac) DAY TO mac);
  IF (NOT EXISTS (SELECT 1 FROM fun WHERE funemp = :emp AND funcod = :cod)) THEN EXIT;
  IF (NOT EXISTS (SELECT 1 FROM dme WHERE dmeemp = :emp AND dmecod = :cod AND dmemac = :mac) OR
      NOT EXISTS (SELECT 1 FROM dme WHERE dmeemp = :emp AND dmecod = :cod AND dmemac > :mac)) THEN
  BEGIN
    EXECUTE PROCEDURE sp_dmedoregistro (:emp, :cod, :mac);
    -- what the month's provision was worked out from may have changed
    UPDATE dme SET provok = 0 WHERE dmeemp = :emp AND dmecod = :cod AND dmemac = :mac;
  END
  EXECUTE PROCEDURE sp_calculardme (:emp, :cod, :mac);
END^

-- Rewrites the worker's snapshot of a month with the values given. A month without a snapshot starts
-- as a copy of the worker's latest earlier month (or of the registry), so that the columns not given
-- here (admission, documents, termination ...) are there too.
CREATE OR ALTER PROCEDURE sp_tabeladme (
  emp_cod INTEGER, fun_cod INTEGER, meseano DATE, fun_nom VARCHAR(50), sin_cod INTEGER, fun_sal NUMERIC(18,4),
  fun_pag INTEGER, fun_tfu INTEGER, fun_tur INTEGER, fun_cbo VARCHAR(6), fun_pcc INTEGER, fun_niv INTEGER,
  fun_tab INTEGER, fun_com INTEGER, fun_cta VARCHAR(30), fun_pin NUMERIC(18,4), fun_mob INTEGER, fun_car INTEGER,
  fun_per NUMERIC(18,4), fun_pen NUMERIC(18,4), fun_vat INTEGER, fun_pva NUMERIC(18,4), fun_anu INTEGER,
  fun_bie INTEGER, fun_tri INTEGER, fun_qui INTEGER, fun_ipq DATE, fun_dms INTEGER, fun_adt INTEGER,
  fun_paq NUMERIC(18,4), fun_vaq NUMERIC(18,4), fun_not INTEGER, fun_bno INTEGER, fun_hat NUMERIC(18,4),
  fun_rcr INTEGER, fun_cbc INTEGER, fun_cmc INTEGER, fun_ceb INTEGER, fun_cam INTEGER, fun_alm INTEGER,
  fun_svg INTEGER, fun_vsv NUMERIC(18,4), fun_ame INTEGER, fun_vam NUMERIC(18,4), fun_bpe INTEGER, fun_ape INTEGER,
  fun_fgd INTEGER, tom_tip INTEGER, cen_tro VARCHAR(60), fun_cao VARCHAR(40), nni_vel VARCHAR(40),
  nfa_ixa VARCHAR(40), fun_pdc INTEGER, fun_pfc INTEGER, fun_vco NUMERIC(18,4), fun_con INTEGER, funccc INTEGER,
  funbco INTEGER, nbanco VARCHAR(40), funcag VARCHAR(10), nagenc VARCHAR(40), funnbc VARCHAR(20),
  funcco VARCHAR(20), funcef VARCHAR(5))
AS
DECLARE anterior DATE;
BEGIN
  meseano = DATEADD(1 - EXTRACT(DAY FROM meseano) DAY TO meseano);
  IF (NOT EXISTS (SELECT 1 FROM dme WHERE dmeemp = :emp_cod AND dmecod = :fun_cod AND dmemac = :meseano)) THEN
  BEGIN
    SELECT MAX(dmemac) FROM dme WHERE dmeemp = :emp_cod AND dmecod = :fun_cod AND dmemac < :meseano INTO :anterior;
    IF (anterior IS NOT NULL) THEN
      EXECUTE PROCEDURE sp_dmedomes (:emp_cod, :fun_cod, :meseano, :anterior);
    ELSE
      EXECUTE PROCEDURE sp_dmedoregistro (:emp_cod, :fun_cod, :meseano);
    IF (NOT EXISTS (SELECT 1 FROM dme WHERE dmeemp = :emp_cod AND dmecod = :fun_cod AND dmemac = :meseano)) THEN
      INSERT INTO dme (dmeemp, dmecod, dmemac) VALUES (:emp_cod, :fun_cod, :meseano);
  END
  UPDATE dme SET
    funnom = :fun_nom, funsin = :sin_cod, funsal = :fun_sal, funpag = :fun_pag, funtfu = :fun_tfu,
    funtur = :fun_tur, funcbo = :fun_cbo, funpcc = :fun_pcc, funniv = :fun_niv, funtab = :fun_tab,
    funcom = :fun_com, functa = :fun_cta, funpin = :fun_pin, funmob = :fun_mob, funcar = :fun_car,
    funper = :fun_per, funpen = :fun_pen, funvat = :fun_vat, funpva = :fun_pva, funanu = :fun_anu,
    funbie = :fun_bie, funtri = :fun_tri, funqui = :fun_qui, funipq = :fun_ipq, fundms = :fun_dms,
    funadt = :fun_adt, funpaq = :fun_paq, funvaq = :fun_vaq, funnot = :fun_not, funbno = :fun_bno,
    funhat = :fun_hat, funrcr = :fun_rcr, funcbc = :fun_cbc, funcmc = :fun_cmc, funceb = :fun_ceb,
    funcam = :fun_cam, funalm = :fun_alm, funsvg = :fun_svg, funvsv = :fun_vsv, funame = :fun_ame,
    funvam = :fun_vam, funbpe = :fun_bpe, funape = :fun_ape, funfgd = :fun_fgd, tomtip = :tom_tip,
    centro = :cen_tro, funcao = :fun_cao, nnivel = :nni_vel, nfaixa = :nfa_ixa, funpdc = :fun_pdc,
    funpfc = :fun_pfc, funvco = :fun_vco, funcon = :fun_con, funccc = :funccc, funbco = :funbco,
    nbanco = :nbanco, funcag = :funcag, nagenc = :nagenc, funnbc = :funnbc, funcco = :funcco,
    funcef = :funcef, provok = 0
  WHERE dmeemp = :emp_cod AND dmecod = :fun_cod AND dmemac = :meseano;
  EXECUTE PROCEDURE sp_calculardme (:emp_cod, :fun_cod, :meseano);
END^

SET TERM ; ^

EXECUTE PROCEDURE sp_recriarauditoria;
