-- Tables and columns for the procedures of registries/065_esocial_settings_and_sequence.sql:
-- eSocial settings of an employer and the procedures of the calculation sequence.

SET TERM ^ ;

-- The eSocial settings of an employer (one row per employer, estab always 0). The settings form
-- writes it; every eSocial form reads it before it builds, signs or sends anything.
-- The table and the employer columns may already come from the employers' scripts: each object is
-- created only when missing.

EXECUTE BLOCK
AS
BEGIN
  IF (NOT EXISTS (SELECT 1 FROM rdb$relations WHERE rdb$relation_name = 'DADOSESOCIAL')) THEN
    EXECUTE STATEMENT
      'CREATE TABLE dadosesocial (
         empreg             INTEGER NOT NULL,
         estab              INTEGER DEFAULT 0 NOT NULL,
         localsalvar        VARCHAR(255) DEFAULT '''',
         localsalvos        VARCHAR(255) DEFAULT '''',
         localschemas       VARCHAR(255) DEFAULT '''',
         localcertificado   VARCHAR(255) DEFAULT '''',
         senhacertificado   VARCHAR(50) DEFAULT '''',
         numerocertificado  VARCHAR(60) DEFAULT '''',
         tipocertificado    INTEGER DEFAULT 0,
         iniciais           INTEGER DEFAULT 1,
         naoperiodicos      INTEGER DEFAULT 1,
         periodicos         INTEGER DEFAULT 1,
         iniciaisfinalizado INTEGER DEFAULT 0,
         grupodeenvio       INTEGER DEFAULT 1,
         CONSTRAINT pk_dadosesocial PRIMARY KEY (empreg, estab))';

  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields
                  WHERE rdb$relation_name = 'EMPREG' AND rdb$field_name = 'EMPCGC')) THEN
    EXECUTE STATEMENT 'ALTER TABLE empreg ADD empcgc VARCHAR(14) DEFAULT '''' NOT NULL';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields
                  WHERE rdb$relation_name = 'EMPREG' AND rdb$field_name = 'TRANSMISSOR')) THEN
    EXECUTE STATEMENT 'ALTER TABLE empreg ADD transmissor VARCHAR(14) DEFAULT '''' NOT NULL';
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields
                  WHERE rdb$relation_name = 'EMPREG' AND rdb$field_name = 'TIPOEMPREGADOR')) THEN
    EXECUTE STATEMENT 'ALTER TABLE empreg ADD tipoempregador SMALLINT DEFAULT 0 NOT NULL';
END^

SET TERM ; ^
