-- 13th-salary control per year.
CREATE TABLE dte (
  dteemp  INTEGER NOT NULL,
  dtecod  INTEGER NOT NULL,
  dteano  INTEGER NOT NULL,
  dteman  DATE,
  dtevan  NUMERIC(18,4) DEFAULT 0 NOT NULL,
  -- 13th-salary year control: advance, first and second instalments and the termination's 13th salary.
  dtemfi  DATE,
  dtempr  DATE,
  dtevpr  NUMERIC(18,4) DEFAULT 0 NOT NULL,
  dtemse  DATE,
  dtevse  NUMERIC(18,4) DEFAULT 0 NOT NULL,
  dtevco  NUMERIC(18,4) DEFAULT 0 NOT NULL,
  -- Month of the complementary termination's 13th salary.
  dtemco  DATE,
  CONSTRAINT pk_dte PRIMARY KEY (dteemp, dtecod, dteano)
);
