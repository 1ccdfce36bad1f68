-- Acquisitions of rural production (event S-1250), one row per month, kind of acquisition (tipoaq 0-5) and
-- acquirer inscription (tipcgc 0 CNPJ, 1 CAEPF); aprseq from GEN_APRSEQ_ID. The amounts are the sums of
-- the live producers below it (aprdp), kept by the database. ativo 1 live, 9 deleted; enviado 1 once sent.
CREATE TABLE apr (
  empreg     INTEGER NOT NULL,
  aprmac     DATE NOT NULL,
  aprseq     INTEGER NOT NULL,
  tipoaq     SMALLINT DEFAULT 0 NOT NULL,
  tipcgc     SMALLINT DEFAULT 0 NOT NULL,
  numcgc     VARCHAR(15) DEFAULT '' NOT NULL,
  vtotal     NUMERIC(15,2) DEFAULT 0 NOT NULL,
  vlrcpr     NUMERIC(15,2) DEFAULT 0 NOT NULL,
  vlrrat     NUMERIC(15,2) DEFAULT 0 NOT NULL,
  vlrsen     NUMERIC(15,2) DEFAULT 0 NOT NULL,
  vcpret     NUMERIC(15,2) DEFAULT 0 NOT NULL,
  ratret     NUMERIC(15,2) DEFAULT 0 NOT NULL,
  senret     NUMERIC(15,2) DEFAULT 0 NOT NULL,
  ativo      SMALLINT DEFAULT 1 NOT NULL,
  enviado    SMALLINT DEFAULT 0 NOT NULL,
  protocolo  VARCHAR(60),
  recibo     VARCHAR(40),
  envio      TIMESTAMP,
  CONSTRAINT pk_apr PRIMARY KEY (empreg, aprseq)
);
CREATE INDEX ix_apr_mes ON apr (empreg, aprmac, tipoaq);
