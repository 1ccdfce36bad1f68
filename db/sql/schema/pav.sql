-- Production lines of casual workers (and employees paid by production): a day's quantity at a unit value,
-- charged to a cost centre. One line per worker, month, day and cost centre; the database numbers them.
CREATE TABLE pav (
  pavemp  INTEGER NOT NULL,
  pavmac  DATE NOT NULL,
  pavcod  INTEGER NOT NULL,
  pavseq  INTEGER NOT NULL,
  pavdia  DATE NOT NULL,
  pavqtd  NUMERIC(18,4) DEFAULT 0 NOT NULL,
  pavref  VARCHAR(60) DEFAULT '' NOT NULL,
  pavval  NUMERIC(18,4) DEFAULT 0 NOT NULL,
  pavpcc  INTEGER DEFAULT 0 NOT NULL,
  pavcta  VARCHAR(30) DEFAULT '' NOT NULL,
  pavnpc  VARCHAR(60) DEFAULT '' NOT NULL,
  pavtot  COMPUTED BY (CAST(pavqtd * pavval AS NUMERIC(18,4))),
  CONSTRAINT pk_pav PRIMARY KEY (pavemp, pavmac, pavcod, pavseq)
);

CREATE INDEX ix_pav_dia ON pav (pavemp, pavmac, pavcod, pavdia, pavpcc);
