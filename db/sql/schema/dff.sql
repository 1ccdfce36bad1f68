-- The options of the latest vacation calculation of each worker, acquisition period and enjoyment
-- period: who calculated it and in which competence, the dates, the sold days and the choices of the
-- calculation form (indexes of its lists). The vacation workbench reads the row with the highest dffseq.
-- The key leads with the worker and the acquisition period, as every reading and the vacation's rewrite of
-- its row (matched by worker, period and enjoyment period) look for it: one index, where a key of the
-- sequence alone and an index of the worker and period cost each row written twice.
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
  CONSTRAINT pk_dff PRIMARY KEY (dffcod, feripa, dffseq)
);
