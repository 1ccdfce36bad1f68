-- Values withheld on supplier invoices: one row per invoice and revenue code of a supplier and month.
-- vreseq is given by the database; vrecg1 is the CNPJ root of the establishment.
CREATE TABLE vre (
  vreseq  INTEGER NOT NULL,
  vreemp  INTEGER,
  vremac  DATE,
  vrecod  INTEGER DEFAULT 0 NOT NULL,
  vrenfi  INTEGER DEFAULT 0 NOT NULL,
  vrecre  VARCHAR(4),
  vredia  DATE,
  vreval  NUMERIC(18,4) DEFAULT 0 NOT NULL,
  vreout  NUMERIC(18,4) DEFAULT 0 NOT NULL,
  vrevre  NUMERIC(18,4) DEFAULT 0 NOT NULL,
  vrecgc  VARCHAR(14),
  vrenre  VARCHAR(100),
  vrecg1  VARCHAR(8),
  CONSTRAINT pk_vre PRIMARY KEY (vreseq)
);
CREATE INDEX ix_vre_nota ON vre (vreemp, vremac, vrecod, vrenfi, vrecre);
