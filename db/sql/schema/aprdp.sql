-- The rural producers of an acquisition (apr, by aprseq): inscription (tipcgc 0 CNPJ, 1 CPF), name, the
-- judicial process and the contributions not withheld under it; vtotal to vlrsen are the sums of the
-- producer's live invoices (aprnf), kept by the database. ativo 1 live, 9 deleted (deleted rows stay, so
-- no key holds ativo).
CREATE TABLE aprdp (
  empreg   INTEGER NOT NULL,
  aprmac   DATE NOT NULL,
  tipoaq   SMALLINT DEFAULT 0 NOT NULL,
  aprseq   INTEGER NOT NULL,
  tipcgc   SMALLINT DEFAULT 0 NOT NULL,
  numcgc   VARCHAR(15) NOT NULL,
  nomepr   VARCHAR(60),
  npjapr   VARCHAR(21),
  vcpret   NUMERIC(15,2) DEFAULT 0 NOT NULL,
  ratret   NUMERIC(15,2) DEFAULT 0 NOT NULL,
  senret   NUMERIC(15,2) DEFAULT 0 NOT NULL,
  vtotal   NUMERIC(15,2) DEFAULT 0 NOT NULL,
  vlrcpr   NUMERIC(15,2) DEFAULT 0 NOT NULL,
  vlrrat   NUMERIC(15,2) DEFAULT 0 NOT NULL,
  vlrsen   NUMERIC(15,2) DEFAULT 0 NOT NULL,
  ativo    SMALLINT DEFAULT 1 NOT NULL
);
CREATE INDEX ix_aprdp_indicativo ON aprdp (empreg, aprseq, numcgc);
