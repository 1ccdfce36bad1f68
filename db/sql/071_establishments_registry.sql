-- The establishments registry: the columns of the establishment editor's three tabs and the display
-- form of the registration number kept by the database.

-- Corporate names of up to 115 characters.
ALTER TABLE emp ALTER empnom TYPE VARCHAR(115);

EXECUTE PROCEDURE sp_adicionarcoluna ('EMP', 'RATNRPROC', 'VARCHAR(21)');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMP', 'FAPNRPROC', 'VARCHAR(21)');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMP', 'TPCAEPF', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMP', 'INDSUBSTPATROBRA', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMP', 'REGPT', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMP', 'CONTAPR', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMP', 'EENRINSC', 'VARCHAR(14)');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMP', 'CONTENTED', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMP', 'APRNRPROCJUD', 'VARCHAR(21)');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMP', 'CONTPCD', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMP', 'PCDNRPROCJUD', 'VARCHAR(21)');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMP', 'EMPICS', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMP', 'EMPCNF', 'VARCHAR(7)');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMP', 'EMPPAT', 'NUMERIC(18,4)');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMP', 'EMPFAP', 'NUMERIC(18,4)');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMP', 'EMPNAT', 'VARCHAR(10)');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMP', 'EMPIAT', 'DATE');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMP', 'EMPDRJ', 'DATE');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMP', 'EMPINS', 'VARCHAR(20)');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMP', 'EMPDDD', 'VARCHAR(4)');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMP', 'EMPFON', 'VARCHAR(10)');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMP', 'EMPDDF', 'VARCHAR(4)');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMP', 'EMPFAX', 'VARCHAR(10)');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMP', 'EMPQTS', 'INTEGER DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMP', 'EMPCPR', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMP', 'CONTAB', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMP', 'EMPCEP', 'VARCHAR(8)');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMP', 'EMPLOG', 'VARCHAR(4)');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMP', 'EMPEND', 'VARCHAR(40)');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMP', 'EMPNUM', 'VARCHAR(6)');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMP', 'EMPBAI', 'VARCHAR(20)');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMP', 'EMPCPL', 'VARCHAR(30)');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMP', 'EMPMUN', 'VARCHAR(7)');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMP', 'EMPCDF', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMP', 'EMPDCS', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMP', 'EMPBCS', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMP', 'EMPDHT', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMP', 'EMPPIA', 'SMALLINT DEFAULT 1 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMP', 'EMPPPE', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMP', 'FTAFER', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMP', 'EMPADQ', 'NUMERIC(18,4)');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMP', 'EMPDAQ', 'INTEGER DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMP', 'EMPCTT', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMP', 'EMPVTR', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMP', 'EMPCSO', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMP', 'EMPRIR', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMP', 'EMPSIN', 'INTEGER DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMP', 'EMPVAM', 'NUMERIC(18,4) DEFAULT 0');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMP', 'FDEVAM', 'NUMERIC(18,4) DEFAULT 0');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMP', 'EMPVAO', 'NUMERIC(18,4) DEFAULT 0');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMP', 'FDEVAO', 'NUMERIC(18,4) DEFAULT 0');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMP', 'EMPCEB', 'NUMERIC(18,4)');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMP', 'EMPDCB', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMP', 'EMPCCB', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMP', 'EMPCAM', 'NUMERIC(18,4)');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMP', 'EMPDCM', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMP', 'EMPCCM', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMP', 'EMPALM', 'NUMERIC(18,4)');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMP', 'EMPDRE', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMP', 'EMPDAL', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMP', 'EMPCRF', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMP', 'EMPAFR', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMP', 'EMPARM', 'NUMERIC(18,4) DEFAULT 0');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMP', 'EMPARH', 'NUMERIC(18,4) DEFAULT 0');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMP', 'EMPAAD', 'NUMERIC(18,4) DEFAULT 0');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMP', 'EMPMEM', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMP', 'EMPPPO', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMP', 'EMPCPG', 'VARCHAR(4)');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMP', 'EMPCFP', 'VARCHAR(3)');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMP', 'EMPCTE', 'VARCHAR(4)');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMP', 'EMPPTE', 'NUMERIC(18,4)');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMP', 'EMPPFP', 'NUMERIC(18,4)');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMP', 'EMPPEA', 'NUMERIC(18,4)');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMP', 'EMPPIF', 'NUMERIC(18,4)');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMP', 'EMPVPA', 'NUMERIC(18,4) DEFAULT 0');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMP', 'EMPSIM', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMP', 'EMPPRP', 'NUMERIC(18,4) DEFAULT 0');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMP', 'EMPSRP', 'NUMERIC(18,4) DEFAULT 0');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMP', 'EMPSVG', 'NUMERIC(18,4) DEFAULT 0');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMP', 'EMPRAS', 'VARCHAR(40)');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMP', 'EMPNDR', 'DATE');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMP', 'EMPRCP', 'VARCHAR(14)');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMP', 'EMPCPA', 'VARCHAR(11)');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMP', 'EMPCRR', 'VARCHAR(11)');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMP', 'CPFPROP', 'VARCHAR(11)');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMP', 'EMPRPI', 'VARCHAR(11)');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMP', 'EMPDRA', 'VARCHAR(4)');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMP', 'EMPFRA', 'VARCHAR(10)');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMP', 'DDFESO', 'VARCHAR(2)');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMP', 'FAXESO', 'VARCHAR(9)');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMP', 'DDCESO', 'VARCHAR(2)');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMP', 'FCEESO', 'VARCHAR(9)');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMP', 'EMPCTC', 'VARCHAR(40)');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMP', 'EMPEMR', 'VARCHAR(60)');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMP', 'EMPRSP', 'VARCHAR(30)');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMP', 'EMPCRA', 'VARCHAR(20)');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMP', 'EMPCER', 'VARCHAR(8)');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMP', 'EMPERE', 'VARCHAR(40)');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMP', 'EMPNRE', 'INTEGER');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMP', 'EMPBRE', 'VARCHAR(20)');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMP', 'EMPCMR', 'VARCHAR(7)');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMP', 'EMPCRE', 'VARCHAR(22)');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMP', 'EMPUFR', 'VARCHAR(2)');

-- The employer's legal nature, shown on the establishment editor.
EXECUTE PROCEDURE sp_adicionarcoluna ('EMPREG', 'NATJURID', 'VARCHAR(5)');

CREATE INDEX ix_emp_empcgc ON emp (empcgc);

SET TERM ^ ;

-- empcgm shows the registration number with its mask (CNPJ 14 digits, CNO/CEI 12, CPF/CAEPF 11);
-- empcg1 to empcg3 split a CNPJ into root, branch and check digits.
CREATE OR ALTER TRIGGER tr_emp_inscricao FOR emp ACTIVE BEFORE INSERT OR UPDATE POSITION 0
AS
DECLARE d VARCHAR(14);
DECLARE tipo INTEGER;
BEGIN
  d = COALESCE(TRIM(NEW.empcgc), '');
  tipo = CHAR_LENGTH(d);
  IF (NEW.empcgm IS NULL OR NEW.empcgm = '' OR (UPDATING AND NEW.empcgc IS DISTINCT FROM OLD.empcgc)) THEN
  BEGIN
    NEW.empcgm = d;
    IF (tipo = 14) THEN
      NEW.empcgm = SUBSTRING(d FROM 1 FOR 2) || '.' || SUBSTRING(d FROM 3 FOR 3) || '.' || SUBSTRING(d FROM 6 FOR 3) ||
                   '/' || SUBSTRING(d FROM 9 FOR 4) || '-' || SUBSTRING(d FROM 13 FOR 2);
    ELSE IF (tipo = 12) THEN
      NEW.empcgm = SUBSTRING(d FROM 1 FOR 2) || '.' || SUBSTRING(d FROM 3 FOR 3) || '.' || SUBSTRING(d FROM 6 FOR 5) ||
                   '/' || SUBSTRING(d FROM 11 FOR 2);
    ELSE IF (tipo = 11) THEN
      NEW.empcgm = SUBSTRING(d FROM 1 FOR 3) || '.' || SUBSTRING(d FROM 4 FOR 3) || '.' || SUBSTRING(d FROM 7 FOR 3) ||
                   '-' || SUBSTRING(d FROM 10 FOR 2);
  END
  -- The parts always follow the number, also when the masked text came with it.
  IF (INSERTING OR NEW.empcgc IS DISTINCT FROM OLD.empcgc) THEN
  BEGIN
    NEW.empcg1 = '';
    NEW.empcg2 = '';
    NEW.empcg3 = '';
    IF (tipo = 14) THEN
    BEGIN
      NEW.empcg1 = SUBSTRING(d FROM 1 FOR 8);
      NEW.empcg2 = SUBSTRING(d FROM 9 FOR 4);
      NEW.empcg3 = SUBSTRING(d FROM 13 FOR 2);
    END
  END
END^

SET TERM ; ^

EXECUTE PROCEDURE sp_recriarauditoria;
