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
  -- The dependents form: competence of the save, CPF, sex, attendance control, plan values, eSocial
  -- kind, incapacity for work and the worker's NIS and admission copied at each save.
  fdemac   DATE,
  fdecpf   VARCHAR(11),
  fdesex   SMALLINT DEFAULT 0 NOT NULL,
  fdectr   SMALLINT DEFAULT 0 NOT NULL,
  fdevam   NUMERIC(18,2) DEFAULT 0 NOT NULL,
  fdevao   NUMERIC(18,2) DEFAULT 0 NOT NULL,
  esopar   SMALLINT DEFAULT 0 NOT NULL,
  inctrab  SMALLINT DEFAULT 0 NOT NULL,
  funpis   VARCHAR(11),
  funadm   DATE,
  CONSTRAINT pk_fde PRIMARY KEY (fdeemp, fdecod, fdenum)
);
