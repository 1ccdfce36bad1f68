-- Vacation averages.
CREATE TABLE med (
  funemp   INTEGER NOT NULL,
  funcod   INTEGER NOT NULL,
  iniper   DATE NOT NULL,
  calpro   INTEGER,
  calhrs   NUMERIC(18,4) DEFAULT 0 NOT NULL,
  calpct   NUMERIC(18,4) DEFAULT 0 NOT NULL,
  calval   NUMERIC(18,4) DEFAULT 0 NOT NULL,
  caltot   NUMERIC(18,4) DEFAULT 0 NOT NULL,
  funsdm1  NUMERIC(18,4) DEFAULT 0 NOT NULL,
  funsph1  NUMERIC(18,4) DEFAULT 0 NOT NULL,
  funsdm2  NUMERIC(18,4) DEFAULT 0 NOT NULL,
  funsph2  NUMERIC(18,4) DEFAULT 0 NOT NULL,
  -- Averages: one row per averaged item and month, and one closing row per item with the average.
  funmac   DATE,
  funesp   SMALLINT DEFAULT 0 NOT NULL,
  calesp   SMALLINT DEFAULT 0 NOT NULL,
  finper   DATE,
  funseq   INTEGER DEFAULT 0 NOT NULL,
  ferper   INTEGER DEFAULT 0 NOT NULL,
  pronom   VARCHAR(30),
  calmac   DATE,
  calmed   VARCHAR(10)
);

CREATE INDEX ix_med ON med (funemp, funcod, iniper);
