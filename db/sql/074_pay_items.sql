-- Pay items: the columns of table pro that the registry, the incidence editor and the catalogue use,
-- the eSocial natures of rubrics, and the trigger that marks an item sent to eSocial as changed.

-- Names, values and eSocial data.
EXECUTE PROCEDURE sp_adicionarcoluna ('PRO', 'PROPCT', 'NUMERIC(18,4) DEFAULT 100 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('PRO', 'PROVAL', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('PRO', 'PROPFT', 'NUMERIC(18,4) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('PRO', 'CODESO', 'INTEGER DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('PRO', 'TPRUBR', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('PRO', 'CODINCCP', 'INTEGER DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('PRO', 'CODINCIRRF', 'INTEGER DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('PRO', 'CODINCFGTS', 'INTEGER DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('PRO', 'CODINCSIND', 'INTEGER DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('PRO', 'REPDSR', 'INTEGER DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('PRO', 'REP13', 'INTEGER DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('PRO', 'REPFERIAS', 'INTEGER DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('PRO', 'REPAVISO', 'INTEGER DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('PRO', 'NPJIAP', 'VARCHAR(21) DEFAULT '''' NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('PRO', 'NPJIRF', 'VARCHAR(21) DEFAULT '''' NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('PRO', 'NPJFGT', 'VARCHAR(21) DEFAULT '''' NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('PRO', 'NPJCSI', 'VARCHAR(21) DEFAULT '''' NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('PRO', 'OBSERVACAO', 'VARCHAR(100) DEFAULT '''' NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('PRO', 'PROSCM', 'INTEGER DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('PRO', 'ENVIADO', 'SMALLINT DEFAULT 0 NOT NULL');

-- Tax incidences.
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

-- Calculation bases.
EXECUTE PROCEDURE sp_adicionarcoluna ('PRO', 'PROSFA', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('PRO', 'PRODSR', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('PRO', 'PRODSC', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('PRO', 'PROHAT', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('PRO', 'PROPER', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('PRO', 'PROVTR', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('PRO', 'PROBHE', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('PRO', 'PROBAN', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('PRO', 'PROBIN', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('PRO', 'PROBCS', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('PRO', 'PROCFD', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('PRO', 'PROMSI', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('PRO', 'PROPEN', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('PRO', 'PROVAD', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('PRO', 'PROPTL', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('PRO', 'PROANU', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('PRO', 'PROBIE', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('PRO', 'PROTRI', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('PRO', 'PROQUI', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('PRO', 'PROFAT', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('PRO', 'PROESP', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('PRO', 'PROCSP', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('PRO', 'PROFAV', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('PRO', 'PRORAI', 'SMALLINT DEFAULT 0 NOT NULL');

-- Income report, averages, entry kind and the catalogue's own columns.
EXECUTE PROCEDURE sp_adicionarcoluna ('PRO', 'PROCDC', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('PRO', 'PRODEC', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('PRO', 'PRODIG', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('PRO', 'PROFER', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('PRO', 'PROREL', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('PRO', 'PROINS', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('PRO', 'PROSIT', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('PRO', 'PROCFA', 'SMALLINT DEFAULT 0 NOT NULL');

-- eSocial natures of rubrics; the registry and the editor only read them.
SET TERM ^ ;
EXECUTE BLOCK
AS
BEGIN
  IF (NOT EXISTS (SELECT 1 FROM rdb$relations WHERE rdb$relation_name = 'PROESO')) THEN
    EXECUTE STATEMENT
      'CREATE TABLE proeso (
         codigo     INTEGER NOT NULL,
         nome       VARCHAR(200),
         descricao  BLOB SUB_TYPE TEXT,
         CONSTRAINT pk_proeso PRIMARY KEY (codigo))';
END^

-- An item already sent to eSocial whose eSocial data changes must be sent again: the change clears
-- its sent mark. The catalogue reset runs with this trigger inactive, since renaming the system items
-- of every employer is not a change of any employer's rubric table.
CREATE OR ALTER TRIGGER tr_proesocial FOR pro
ACTIVE BEFORE UPDATE POSITION 0
AS
BEGIN
  IF (OLD.enviado = 1 AND
      (NEW.pronom IS DISTINCT FROM OLD.pronom OR NEW.codeso IS DISTINCT FROM OLD.codeso OR
       NEW.tprubr IS DISTINCT FROM OLD.tprubr OR NEW.codinccp IS DISTINCT FROM OLD.codinccp OR
       NEW.codincirrf IS DISTINCT FROM OLD.codincirrf OR NEW.codincfgts IS DISTINCT FROM OLD.codincfgts OR
       NEW.codincsind IS DISTINCT FROM OLD.codincsind OR NEW.repdsr IS DISTINCT FROM OLD.repdsr OR
       NEW.rep13 IS DISTINCT FROM OLD.rep13 OR NEW.repferias IS DISTINCT FROM OLD.repferias OR
       NEW.repaviso IS DISTINCT FROM OLD.repaviso OR NEW.npjiap IS DISTINCT FROM OLD.npjiap OR
       NEW.npjirf IS DISTINCT FROM OLD.npjirf OR NEW.npjfgt IS DISTINCT FROM OLD.npjfgt OR
       NEW.npjcsi IS DISTINCT FROM OLD.npjcsi OR NEW.ativo IS DISTINCT FROM OLD.ativo) AND
      NEW.enviado IS NOT DISTINCT FROM OLD.enviado) THEN
    NEW.enviado = 0;
END^
SET TERM ; ^

EXECUTE PROCEDURE sp_recriarauditoria;
