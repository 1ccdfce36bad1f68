-- The functional occurrences recorded for each worker: fococo is the occurrence type of table oco.
CREATE TABLE foc (
  focemp  INTEGER NOT NULL,
  foccod  INTEGER NOT NULL,
  focseq  INTEGER NOT NULL,
  fococo  INTEGER DEFAULT 0 NOT NULL,
  focdat  DATE,
  focobs  VARCHAR(200),
  CONSTRAINT pk_foc PRIMARY KEY (focemp, foccod, focseq)
);
CREATE INDEX ix_foc_ocorrencia ON foc (focemp, fococo);
