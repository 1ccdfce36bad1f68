-- An establishment's accident-prevention factor (FAP) and simplified-regime flag per competence, for the
-- months in which they differ from the establishment's own.
CREATE TABLE efm (
  empcod  INTEGER NOT NULL,
  empmac  DATE NOT NULL,
  empfap  NUMERIC(18,4) DEFAULT 0 NOT NULL,
  empsim  SMALLINT DEFAULT 0 NOT NULL,
  CONSTRAINT pk_efm PRIMARY KEY (empcod, empmac)
);
