-- Dependants: income-tax and family-allowance counts of the month.
CREATE TABLE fde (
  fdeemp  INTEGER NOT NULL,
  fdecod  INTEGER NOT NULL,
  fdenum  INTEGER NOT NULL,
  empreg  INTEGER,
  fdenom  VARCHAR(40),
  fdenct  DATE,
  fdepar  SMALLINT DEFAULT 0 NOT NULL,
  fdecon  SMALLINT DEFAULT 0 NOT NULL,
  fdeirf  SMALLINT DEFAULT 0 NOT NULL,
  fdeins  SMALLINT DEFAULT 0 NOT NULL,
  ativo   SMALLINT DEFAULT 1 NOT NULL,
  fdeame  SMALLINT DEFAULT 0 NOT NULL,
  -- Copied with the worker on a transfer: month, sex, control, CPF, plan values and eSocial kind.
  fdemac  DATE,
  fdesex  SMALLINT DEFAULT 0 NOT NULL,
  fdectr  SMALLINT DEFAULT 0 NOT NULL,
  fdecpf  VARCHAR(11),
  funpis  VARCHAR(11),
  funadm  DATE,
  fdevam  NUMERIC(18,4) DEFAULT 0 NOT NULL,
  fdevao  NUMERIC(18,4) DEFAULT 0 NOT NULL,
  esopar  SMALLINT DEFAULT 0 NOT NULL,
  inctrab SMALLINT DEFAULT 0 NOT NULL
);
