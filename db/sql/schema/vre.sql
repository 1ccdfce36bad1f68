-- Values withheld on supplier invoices.
CREATE TABLE vre (
  vreseq  INTEGER NOT NULL,
  vreemp  INTEGER,
  vremac  DATE,
  vrecod  INTEGER DEFAULT 0 NOT NULL,
  vreval  NUMERIC(18,4) DEFAULT 0 NOT NULL,
  vreout  NUMERIC(18,4) DEFAULT 0 NOT NULL,
  vrevre  NUMERIC(18,4) DEFAULT 0 NOT NULL,
  CONSTRAINT pk_vre PRIMARY KEY (vreseq)
);
