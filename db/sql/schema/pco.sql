-- The integrated accounting system's chart of accounts (pcoemp the chart's code): the account with its
-- points and without them, the reduced code, the name and the level.
CREATE TABLE pco (
  pcoemp  INTEGER NOT NULL,
  pcocta  VARCHAR(30) NOT NULL,
  pcopsp  VARCHAR(30) DEFAULT '' NOT NULL,
  pcocod  INTEGER DEFAULT 0 NOT NULL,
  pconom  VARCHAR(60) DEFAULT '' NOT NULL,
  pconiv  INTEGER DEFAULT 0 NOT NULL,
  CONSTRAINT pk_pco PRIMARY KEY (pcoemp, pcocta)
);
