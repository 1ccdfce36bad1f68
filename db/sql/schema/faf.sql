-- Leaves: funcau 0 active ... 6 without rights.
CREATE TABLE faf (
  empreg  INTEGER,
  funemp  INTEGER NOT NULL,
  funcod  INTEGER NOT NULL,
  afaseq  INTEGER DEFAULT 0 NOT NULL,
  funmac  DATE,
  funafa  DATE NOT NULL,
  funcau  SMALLINT,
  funret  DATE,
  ativo   SMALLINT DEFAULT 1 NOT NULL,
  CONSTRAINT pk_faf PRIMARY KEY (funemp, funcod, funafa, afaseq)
);
