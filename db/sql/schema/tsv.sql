-- Rows kept per worker registration (funemp, funcod) that go with the registration when a new worker is
-- copied from it.
CREATE TABLE tsv (
  funemp  INTEGER NOT NULL,
  funcod  INTEGER NOT NULL,
  tsvseq  INTEGER NOT NULL,
  tsvdes  VARCHAR(60),
  tsvini  DATE,
  tsvfim  DATE,
  CONSTRAINT pk_tsv PRIMARY KEY (funemp, funcod, tsvseq)
);
