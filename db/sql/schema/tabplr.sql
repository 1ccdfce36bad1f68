-- Profit-sharing bands of an establishment and month.
CREATE TABLE tabplr (
  plremp  INTEGER NOT NULL,
  plrmac  DATE NOT NULL,
  plrfxa  INTEGER NOT NULL,
  plrqmi  INTEGER DEFAULT 0,
  plrqmf  INTEGER DEFAULT 0,
  plrfta  INTEGER DEFAULT 0,
  plrpct  NUMERIC(18,4) DEFAULT 0,
  CONSTRAINT pk_tabplr PRIMARY KEY (plremp, plrmac, plrfxa)
);
