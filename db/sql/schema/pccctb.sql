-- The integrated accounting system's cost centres linked to each account (pcocta without punctuation),
-- under the linked-centre chart pccemp.
CREATE TABLE pccctb (
  pccemp  INTEGER NOT NULL,
  pcocta  VARCHAR(30) NOT NULL,
  pcccta  VARCHAR(30) NOT NULL,
  pcccod  INTEGER DEFAULT 0 NOT NULL,
  pccpsp  VARCHAR(30) DEFAULT '' NOT NULL,
  pccnom  VARCHAR(60) DEFAULT '' NOT NULL,
  pccniv  INTEGER DEFAULT 0 NOT NULL,
  CONSTRAINT pk_pccctb PRIMARY KEY (pccemp, pcocta, pcccta)
);
