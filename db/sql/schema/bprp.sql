-- Own-regime social-security benefits of a public servant, as a history of events per benefit:
-- opcao 0 start, 1 change, 2 end; tpplanrp the segregation plan (0 none, 1 "Plano Previdenciário ou
-- Único", 2 "Plano Financeiro"); tpbenef a kind of tbrp; mtvfim the reason of the end (mcbp).
-- `ativo` 1 active, 9 deleted.
CREATE TABLE bprp (
  empreg     INTEGER NOT NULL,
  funemp     INTEGER NOT NULL,
  funcod     INTEGER NOT NULL,
  sequencia  INTEGER NOT NULL,
  meseano    DATE,
  opcao      SMALLINT DEFAULT 0 NOT NULL,
  tpplanrp   SMALLINT DEFAULT 0 NOT NULL,
  tpbenef    INTEGER DEFAULT 0 NOT NULL,
  nrbenefic  VARCHAR(20),
  databenef  DATE,
  vrbenef    NUMERIC(18,4) DEFAULT 0 NOT NULL,
  idquota    VARCHAR(30),
  cpfinst    VARCHAR(11),
  mtvfim     INTEGER DEFAULT 0 NOT NULL,
  ativo      SMALLINT DEFAULT 1 NOT NULL,
  CONSTRAINT pk_bprp PRIMARY KEY (empreg, funemp, funcod, sequencia)
);
