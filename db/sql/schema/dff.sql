-- The options of the latest vacation calculation of each worker, acquisition period and enjoyment
-- period: who calculated it and in which competence, the dates, the sold days and the choices of the
-- calculation form (indexes of its lists). The vacation workbench reads the row with the highest dffseq.
CREATE TABLE dff (
  dffseq  INTEGER NOT NULL,
  dffusu  INTEGER,
  dffmac  DATE,
  dffemp  INTEGER NOT NULL,
  dffcod  INTEGER NOT NULL,
  feripa  DATE NOT NULL,
  ferfpa  DATE,
  ferper  INTEGER,
  fercol  SMALLINT DEFAULT 0 NOT NULL,
  ferigo  DATE,
  ferabo  NUMERIC(18,4) DEFAULT 0 NOT NULL,
  ferfgo  DATE,
  ferpgt  DATE,
  ferdec  SMALLINT DEFAULT 0 NOT NULL,
  ferpfd  SMALLINT DEFAULT 0 NOT NULL,
  feriam  SMALLINT DEFAULT 1 NOT NULL,
  ferida  SMALLINT DEFAULT 0 NOT NULL,
  fercnp  SMALLINT DEFAULT 0 NOT NULL,
  ferfgi  DATE,
  CONSTRAINT pk_dff PRIMARY KEY (dffseq)
);

CREATE INDEX ix_dff ON dff (dffcod, feripa, ferper);
