-- Renewal protocols of a certificate; a new one (sequencia 0) is numbered by the generator.
CREATE TABLE protisencao (
  empreg       INTEGER NOT NULL,
  codigo       INTEGER NOT NULL,
  nrinsc       VARCHAR(14) DEFAULT '' NOT NULL,
  nrcertif     VARCHAR(40) DEFAULT '' NOT NULL,
  sequencia    INTEGER NOT NULL,
  nrprotrenov  VARCHAR(40) DEFAULT '' NOT NULL,
  dtprotrenov  DATE,
  dtdou        DATE,
  pagdou       INTEGER DEFAULT 0 NOT NULL,
  ativo        SMALLINT DEFAULT 1 NOT NULL,
  CONSTRAINT pk_protisencao PRIMARY KEY (empreg, codigo, sequencia)
);
