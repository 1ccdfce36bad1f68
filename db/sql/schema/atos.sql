-- Numbered and dated personnel acts of an employer. `ativo` 1 active, 9 deleted.
CREATE TABLE atos (
  empreg       INTEGER NOT NULL,
  sequencia    INTEGER NOT NULL,
  datadoato    DATE,
  tipodoato    INTEGER DEFAULT 0 NOT NULL,
  numerodoato  VARCHAR(15),
  ativo        SMALLINT DEFAULT 1 NOT NULL,
  CONSTRAINT pk_atos PRIMARY KEY (empreg, sequencia)
);
