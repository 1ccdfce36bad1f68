-- A worker's payroll loans guaranteed by the FGTS: the institution's registration and the contract.
-- codigo from GEN_CCFGTS_ID; meseano the competence of the last save. `ativo` 1 active, 9 removed.
CREATE TABLE ccfgts (
  empreg     INTEGER NOT NULL,
  funcod     INTEGER NOT NULL,
  codigo     INTEGER NOT NULL,
  meseano    DATE,
  nrcontr    VARCHAR(40),
  idconsig   SMALLINT DEFAULT 1 NOT NULL,
  insconsig  VARCHAR(5),
  ativo      SMALLINT DEFAULT 1 NOT NULL,
  CONSTRAINT pk_ccfgts PRIMARY KEY (empreg, funcod, codigo)
);
