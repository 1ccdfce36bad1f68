-- A collective-agreement (or law, normative sentence, ...) raise paid as differences of earlier months: the
-- settings of a run (funcod 0) and, for each worker whose differences were posted, the items, the
-- percentage applied and the amounts, with the instrument's data that the eSocial events of earlier periods
-- need.
CREATE TABLE aumcct (
  empreg      INTEGER NOT NULL,
  funemp      INTEGER NOT NULL,
  funcod      INTEGER NOT NULL,
  funmac      DATE NOT NULL,
  meseano     DATE NOT NULL,
  codigo1     INTEGER DEFAULT 0,
  codigo2     INTEGER DEFAULT 0,
  pctaum      NUMERIC(18,4) DEFAULT 0,
  pctl01      NUMERIC(18,4) DEFAULT 0,
  pctl02      NUMERIC(18,4) DEFAULT 0,
  pctl03      NUMERIC(18,4) DEFAULT 0,
  pctl04      NUMERIC(18,4) DEFAULT 0,
  pctl05      NUMERIC(18,4) DEFAULT 0,
  pctl06      NUMERIC(18,4) DEFAULT 0,
  pctl07      NUMERIC(18,4) DEFAULT 0,
  pctl08      NUMERIC(18,4) DEFAULT 0,
  pctl09      NUMERIC(18,4) DEFAULT 0,
  pctl10      NUMERIC(18,4) DEFAULT 0,
  pctl11      NUMERIC(18,4) DEFAULT 0,
  pctdif      NUMERIC(18,4) DEFAULT 0,
  valord1     NUMERIC(18,4) DEFAULT 0,
  valord2     NUMERIC(18,4) DEFAULT 0,
  dtacconv    DATE,
  tpacconv    INTEGER DEFAULT 0,
  dtefacconv  DATE,
  dsc         VARCHAR(100),
  remunsuc    INTEGER DEFAULT 0,
  CONSTRAINT pk_aumcct PRIMARY KEY (empreg, funemp, funcod, funmac, meseano)
);
