-- Tables and columns for the procedures of termination/160_termination_items.sql:
-- The normal termination of one worker (kind 4): CALCULODARESCISAO writes the salary balance, the
-- notice, the 13th salary, the vacation owed, the indemnities, then walks the employer's calculation
-- sequence (CALCULARSEQUENCIA: typed items, premiums, INSS, income tax), values the FGTS deposits and
-- fines of the termination guide and writes the totals. Items land in cal under the kind given.
-- Amounts are NUMERIC with four decimals; item values are rounded to cents (ROUND: halves away from zero).

EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'RESAPI', 'INTEGER DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNEX1', 'INTEGER DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNEX2', 'INTEGER DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'FUNSIN', 'INTEGER DEFAULT 0 NOT NULL');

EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'DMESCA', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'SINDIS', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'DMEMED', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('DME', 'DMEMME', 'INTEGER DEFAULT 0 NOT NULL');

EXECUTE PROCEDURE sp_adicionarcoluna ('FER', 'FERFPA', 'DATE');
EXECUTE PROCEDURE sp_adicionarcoluna ('FER', 'FERSTA', 'SMALLINT DEFAULT 0 NOT NULL');

EXECUTE PROCEDURE sp_adicionarcoluna ('FERGOZO', 'FERIGO', 'DATE');
EXECUTE PROCEDURE sp_adicionarcoluna ('FERGOZO', 'FERFGO', 'DATE');
EXECUTE PROCEDURE sp_adicionarcoluna ('FERGOZO', 'FERDGO', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('FERGOZO', 'CFRMIC', 'DATE');
EXECUTE PROCEDURE sp_adicionarcoluna ('FERGOZO', 'CFRMFC', 'DATE');
