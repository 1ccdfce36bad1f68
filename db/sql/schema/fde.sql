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
  fdeame  SMALLINT DEFAULT 0 NOT NULL
);
