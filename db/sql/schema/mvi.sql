CREATE TABLE mvi (
  mviemp  INTEGER NOT NULL,
  mvimac  DATE NOT NULL,
  mvicod  INTEGER NOT NULL,
  mviseq  INTEGER NOT NULL,
  mvicgc  VARCHAR(14) DEFAULT '' NOT NULL,
  mvivlr  NUMERIC(18,4) DEFAULT 0 NOT NULL,
  mviesp  SMALLINT DEFAULT 1 NOT NULL,
  indmv   SMALLINT DEFAULT 0 NOT NULL,
  -- The payment's date, the other employer's registration type (0 CNPJ, 2 CPF) and name, and the worker's
  -- eSocial category there.
  mvidia  DATE,
  tpinsc  SMALLINT DEFAULT 0 NOT NULL,
  mvinom  VARCHAR(60) DEFAULT '' NOT NULL,
  cateso  VARCHAR(3) DEFAULT '' NOT NULL,
  CONSTRAINT pk_mvi PRIMARY KEY (mviemp, mvimac, mvicod, mviseq)
);
