-- The judicial process that suspends the contributions of a commercialisation (one live row each), with
-- the contribution, GILRAT and SENAR suspended. ativo 1 live, 9 deleted.
CREATE TABLE cprpj (
  empreg       INTEGER NOT NULL,
  tipoaq       SMALLINT DEFAULT 0 NOT NULL,
  cprmac       DATE NOT NULL,
  cprseq       INTEGER NOT NULL,
  nrprocjud    VARCHAR(21) NOT NULL,
  vrcpnret     NUMERIC(15,2) DEFAULT 0 NOT NULL,
  vrratnret    NUMERIC(15,2) DEFAULT 0 NOT NULL,
  vrsenarnret  NUMERIC(15,2) DEFAULT 0 NOT NULL,
  ativo        SMALLINT DEFAULT 1 NOT NULL
);
CREATE INDEX ix_cprpj_comercializacao ON cprpj (empreg, cprseq);
