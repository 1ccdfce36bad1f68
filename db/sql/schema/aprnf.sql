-- The invoices of a rural producer under an acquisition (aprdp): issue date (may be empty), number, series,
-- gross value and the contributions withheld. ativo 1 live, 9 deleted.
CREATE TABLE aprnf (
  empreg   INTEGER NOT NULL,
  aprmac   DATE NOT NULL,
  aprseq   INTEGER NOT NULL,
  tipoaq   SMALLINT DEFAULT 0 NOT NULL,
  tipcgc   SMALLINT DEFAULT 0 NOT NULL,
  numcgc   VARCHAR(15) NOT NULL,
  dataem   DATE,
  numero   VARCHAR(20) NOT NULL,
  serie    VARCHAR(5) DEFAULT '' NOT NULL,
  vtotal   NUMERIC(15,2) DEFAULT 0 NOT NULL,
  vlrcpr   NUMERIC(15,2) DEFAULT 0 NOT NULL,
  vlrrat   NUMERIC(15,2) DEFAULT 0 NOT NULL,
  vlrsen   NUMERIC(15,2) DEFAULT 0 NOT NULL,
  vcpret   NUMERIC(15,2) DEFAULT 0 NOT NULL,
  ratret   NUMERIC(15,2) DEFAULT 0 NOT NULL,
  senret   NUMERIC(15,2) DEFAULT 0 NOT NULL,
  ativo    SMALLINT DEFAULT 1 NOT NULL
);
CREATE INDEX ix_aprnf_produtor ON aprnf (empreg, aprseq, numcgc);
