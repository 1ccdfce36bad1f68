-- The invoices of an acquirer of a commercialisation (cprdp): issue date (may be empty), number, series,
-- gross value and the contributions. ativo 1 live, 9 deleted.
CREATE TABLE cprnf (
  empreg   INTEGER NOT NULL,
  cprmac   DATE NOT NULL,
  cprseq   INTEGER NOT NULL,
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
  ativo    SMALLINT DEFAULT 1 NOT NULL
);
CREATE INDEX ix_cprnf_adquirente ON cprnf (empreg, cprseq, numcgc);
