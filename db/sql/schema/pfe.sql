CREATE TABLE pfe (
  pfeemp  INTEGER NOT NULL,
  pfecod  INTEGER NOT NULL,
  pfemac  DATE NOT NULL,
  pfepcc  INTEGER NOT NULL,
  pfeipa  DATE,
  pferef  VARCHAR(10),
  pfebas  NUMERIC(18,4) DEFAULT 0 NOT NULL,
  pfesal  NUMERIC(18,4) DEFAULT 0 NOT NULL,
  pfeins  NUMERIC(18,4) DEFAULT 0 NOT NULL,
  pfefgt  NUMERIC(18,4) DEFAULT 0 NOT NULL
);

CREATE INDEX ix_pfe ON pfe (pfeemp, pfecod, pfemac, pfepcc);
