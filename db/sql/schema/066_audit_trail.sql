-- Tables and columns for the procedures of frame/066_audit_trail.sql:
-- The database's own trail of data changes (table auditoria): one trigger per registry table records
-- who changed which column of which row, from what to what. The triggers are written from the tables'
-- columns as they stand when this script runs; a later script that adds columns to an audited table
-- ends with "EXECUTE PROCEDURE sp_recriarauditoria;" so that the new columns are audited too.

-- Columns of the establishment's registration and calculation data that the establishments report lists.
EXECUTE PROCEDURE sp_adicionarcoluna ('EMP', 'EMPEND', 'VARCHAR(40)');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMP', 'EMPNUM', 'VARCHAR(6)');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMP', 'EMPBAI', 'VARCHAR(20)');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMP', 'EMPCEP', 'VARCHAR(8)');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMP', 'EMPINS', 'VARCHAR(20)');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMP', 'EMPDDD', 'VARCHAR(4)');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMP', 'EMPFON', 'VARCHAR(10)');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMP', 'EMPEMA', 'VARCHAR(60)');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMP', 'EMPBRE', 'VARCHAR(20)');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMP', 'EMPCAM', 'NUMERIC(18,4)');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMP', 'EMPCER', 'VARCHAR(8)');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMP', 'EMPCEB', 'NUMERIC(18,4)');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMP', 'EMPCRE', 'VARCHAR(22)');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMP', 'EMPCNF', 'VARCHAR(7)');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMP', 'EMPCAT', 'VARCHAR(10)');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMP', 'EMPCTB', 'VARCHAR(20)');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMP', 'EMPCFP', 'VARCHAR(3)');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMP', 'EMPCPG', 'VARCHAR(4)');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMP', 'EMPCTE', 'VARCHAR(4)');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMP', 'EMPCFG', 'VARCHAR(20)');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMP', 'EMPRCP', 'VARCHAR(14)');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMP', 'EMPDRA', 'VARCHAR(4)');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMP', 'EMPERE', 'VARCHAR(40)');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMP', 'EMPFRA', 'VARCHAR(10)');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMP', 'EMPNAT', 'VARCHAR(10)');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMP', 'EMPRAS', 'VARCHAR(40)');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMP', 'EMPNRE', 'INTEGER');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMP', 'EMPALM', 'NUMERIC(18,4)');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMP', 'EMPUFR', 'VARCHAR(2)');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMP', 'EMPPAT', 'NUMERIC(18,4)');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMP', 'EMPADQ', 'NUMERIC(18,4)');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMP', 'EMPPTE', 'NUMERIC(18,4)');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMP', 'EMPPEA', 'NUMERIC(18,4)');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMP', 'EMPPFP', 'NUMERIC(18,4)');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMP', 'EMPPIF', 'NUMERIC(18,4)');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMP', 'EMPFAP', 'NUMERIC(18,4)');
