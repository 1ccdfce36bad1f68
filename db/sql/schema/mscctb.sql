-- The integrated accounting system's chart settings per establishment and year: the chart of accounts and
-- its mask, the chart of linked cost centres and its mask.
CREATE TABLE mscctb (
  mscemp  INTEGER NOT NULL,
  mscano  INTEGER NOT NULL,
  msccod  INTEGER DEFAULT 0 NOT NULL,
  mscpco  VARCHAR(30) DEFAULT '' NOT NULL,
  mscccc  INTEGER DEFAULT 0 NOT NULL,
  mscpcc  VARCHAR(30) DEFAULT '' NOT NULL,
  CONSTRAINT pk_mscctb PRIMARY KEY (mscemp, mscano)
);
