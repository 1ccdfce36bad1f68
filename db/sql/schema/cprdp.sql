-- The acquirers of a commercialisation (cpr, by cprseq): inscription (tipcgc 0 CNPJ, 1 CPF) and name;
-- vtotal to vlrsen are the sums of the acquirer's live invoices (cprnf), kept by the database. ativo 1
-- live, 9 deleted.
CREATE TABLE cprdp (
  empreg   INTEGER NOT NULL,
  cprmac   DATE NOT NULL,
  tipoaq   SMALLINT DEFAULT 0 NOT NULL,
  cprseq   INTEGER NOT NULL,
  tipcgc   SMALLINT DEFAULT 0 NOT NULL,
  numcgc   VARCHAR(15) NOT NULL,
  nomepr   VARCHAR(60),
  vtotal   NUMERIC(15,2) DEFAULT 0 NOT NULL,
  vlrcpr   NUMERIC(15,2) DEFAULT 0 NOT NULL,
  vlrrat   NUMERIC(15,2) DEFAULT 0 NOT NULL,
  vlrsen   NUMERIC(15,2) DEFAULT 0 NOT NULL,
  npjcpr   VARCHAR(21),
  vcpret   NUMERIC(15,2) DEFAULT 0 NOT NULL,
  ratret   NUMERIC(15,2) DEFAULT 0 NOT NULL,
  senret   NUMERIC(15,2) DEFAULT 0 NOT NULL,
  ativo    SMALLINT DEFAULT 1 NOT NULL
);
CREATE INDEX ix_cprdp_comercializacao ON cprdp (empreg, cprseq, numcgc);
