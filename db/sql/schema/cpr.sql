-- Commercialisation of rural production by a natural person (event S-1260), one row per month and kind
-- (tipoaq 0-4); cprseq from GEN_CPRSEQ_ID; the seller's inscription is a CAEPF (tipcgc always 1). The
-- judicial process and the contributions not withheld under it; vtotal to vlrsen are the sums of the live
-- acquirers (cprdp), kept by the database. ativo 1 live, 9 deleted; enviado 1 once sent.
CREATE TABLE cpr (
  empreg     INTEGER NOT NULL,
  cprmac     DATE NOT NULL,
  tipoaq     SMALLINT DEFAULT 0 NOT NULL,
  cprseq     INTEGER NOT NULL,
  tipcgc     SMALLINT DEFAULT 1 NOT NULL,
  numcgc     VARCHAR(15) DEFAULT '' NOT NULL,
  npjcpr     VARCHAR(21),
  vcpret     NUMERIC(15,2) DEFAULT 0 NOT NULL,
  ratret     NUMERIC(15,2) DEFAULT 0 NOT NULL,
  senret     NUMERIC(15,2) DEFAULT 0 NOT NULL,
  vtotal     NUMERIC(15,2) DEFAULT 0 NOT NULL,
  vlrcpr     NUMERIC(15,2) DEFAULT 0 NOT NULL,
  vlrrat     NUMERIC(15,2) DEFAULT 0 NOT NULL,
  vlrsen     NUMERIC(15,2) DEFAULT 0 NOT NULL,
  ativo      SMALLINT DEFAULT 1 NOT NULL,
  enviado    SMALLINT DEFAULT 0 NOT NULL,
  protocolo  VARCHAR(60),
  recibo     VARCHAR(40),
  envio      TIMESTAMP
);
CREATE INDEX ix_cpr_mes ON cpr (empreg, cprmac, tipoaq, cprseq);
