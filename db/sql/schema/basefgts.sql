-- Contribution bases of a worker, month and kind of calculation.
CREATE TABLE basefgts (
  funemp      INTEGER NOT NULL,
  funcod      INTEGER NOT NULL,
  funmac      DATE NOT NULL,
  funesp      SMALLINT NOT NULL,
  funpcc      INTEGER DEFAULT 0 NOT NULL,
  functa      VARCHAR(30) DEFAULT '',
  funnom      VARCHAR(50),
  funtfu      SMALLINT DEFAULT 0 NOT NULL,
  funcat      SMALLINT DEFAULT 0 NOT NULL,
  funcon      SMALLINT DEFAULT 0 NOT NULL,
  funrpp      SMALLINT DEFAULT 0 NOT NULL,
  tomtip      SMALLINT DEFAULT 0 NOT NULL,
  bfgts       NUMERIC(18,4) DEFAULT 0 NOT NULL,
  bfgts13     NUMERIC(18,4) DEFAULT 0 NOT NULL,
  vfgts       NUMERIC(18,4) DEFAULT 0 NOT NULL,
  vfgts13     NUMERIC(18,4) DEFAULT 0 NOT NULL,
  binss       NUMERIC(18,4) DEFAULT 0 NOT NULL,
  binss13     NUMERIC(18,4) DEFAULT 0 NOT NULL,
  binssout    NUMERIC(18,4) DEFAULT 0 NOT NULL,
  binsssat    NUMERIC(18,4) DEFAULT 0 NOT NULL,
  binsster    NUMERIC(18,4) DEFAULT 0 NOT NULL,
  vinss       NUMERIC(18,4) DEFAULT 0 NOT NULL,
  vinss13     NUMERIC(18,4) DEFAULT 0 NOT NULL,
  salmat      NUMERIC(18,4) DEFAULT 0 NOT NULL,
  salmat13    NUMERIC(18,4) DEFAULT 0 NOT NULL,
  sfamilia    NUMERIC(18,4) DEFAULT 0 NOT NULL,
  -- FGTS due on the leave of a complementary termination, kept apart so that recomputing the items'
  -- bases does not lose it.
  bfgtsafa    NUMERIC(18,4) DEFAULT 0 NOT NULL,
  bfgts13afa  NUMERIC(18,4) DEFAULT 0 NOT NULL,
  vcomp13     NUMERIC(18,4) DEFAULT 0 NOT NULL
);

CREATE INDEX ix_basefgts ON basefgts (funemp, funmac, funcod, funesp);
