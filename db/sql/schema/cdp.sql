-- Teacher contracts.
CREATE TABLE cdp (
  cdpemp  INTEGER NOT NULL,
  cdpcod  INTEGER NOT NULL,
  cdpctr  INTEGER NOT NULL,
  cdphse  NUMERIC(18,4) DEFAULT 0 NOT NULL,
  cdpsal  NUMERIC(18,4) DEFAULT 0 NOT NULL,
  cdppro  INTEGER DEFAULT 0 NOT NULL,
  cdpaul  NUMERIC(18,4) DEFAULT 0 NOT NULL,
  cdpdsc  VARCHAR(40) DEFAULT '' NOT NULL,
  -- The name of the contract's pay item, as the contract lists show it.
  cdpnom  VARCHAR(50),
  CONSTRAINT pk_cdp PRIMARY KEY (cdpemp, cdpcod, cdpctr)
);
