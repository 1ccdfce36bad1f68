-- Pay-item columns that the pay-item reports print: the incidences of each item, its class in the
-- annual income report and its RAIS switch. Every switch is 0 (no) or 1 (yes).
EXECUTE PROCEDURE sp_adicionarcoluna ('PRO', 'PROIAP', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('PRO', 'PROIDT', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('PRO', 'PROIDR', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('PRO', 'PROFGT', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('PRO', 'PROFPP', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('PRO', 'PROFDT', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('PRO', 'PROFDR', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('PRO', 'PROFDI', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('PRO', 'PROFAP', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('PRO', 'PROIRF', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('PRO', 'PROIRD', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('PRO', 'PRORDR', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('PRO', 'PROIFE', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('PRO', 'PROIFI', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('PRO', 'PROCDC', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('PRO', 'PRORAI', 'SMALLINT DEFAULT 0 NOT NULL');

EXECUTE PROCEDURE sp_recriarauditoria;
