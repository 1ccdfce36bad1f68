-- Freights paid to self-employed carriers: one row per payment of a worker and month, with its date,
-- freight number, description and gross value. The database numbers them.
CREATE TABLE pta (
  ptaemp  INTEGER NOT NULL,
  ptamac  DATE NOT NULL,
  ptacod  INTEGER NOT NULL,
  ptaseq  INTEGER NOT NULL,
  ptadia  DATE NOT NULL,
  ptanum  INTEGER DEFAULT 0 NOT NULL,
  ptaref  VARCHAR(60) DEFAULT '' NOT NULL,
  ptaval  NUMERIC(18,4) DEFAULT 0 NOT NULL,
  CONSTRAINT pk_pta PRIMARY KEY (ptaemp, ptamac, ptacod, ptaseq)
);
