-- The functional occurrences recorded for each worker: fococo is the occurrence type of table oco (0 none)
-- and focnom its description when saved; focini the start (required), focfin the end; focseq is given by
-- the database.
CREATE TABLE foc (
  focemp  INTEGER NOT NULL,
  foccod  INTEGER NOT NULL,
  focseq  INTEGER NOT NULL,
  fococo  INTEGER DEFAULT 0 NOT NULL,
  focnom  VARCHAR(100),
  focdat  DATE,
  focini  DATE,
  focfin  DATE,
  focobs  VARCHAR(200),
  CONSTRAINT pk_foc PRIMARY KEY (focemp, foccod, focseq)
);
CREATE INDEX ix_foc_ocorrencia ON foc (focemp, fococo);
