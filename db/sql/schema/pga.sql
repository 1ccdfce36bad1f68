-- Payments (RPA receipts) of self-employed workers: one row per payment of a worker and month, with its
-- date, receipt number, description and gross value. The database numbers them.
CREATE TABLE pga (
  pgaemp  INTEGER NOT NULL,
  pgamac  DATE NOT NULL,
  pgacod  INTEGER NOT NULL,
  pgaseq  INTEGER NOT NULL,
  pgadia  DATE NOT NULL,
  pganum  INTEGER DEFAULT 0 NOT NULL,
  pgaref  VARCHAR(60) DEFAULT '' NOT NULL,
  pgaval  NUMERIC(18,4) DEFAULT 0 NOT NULL,
  CONSTRAINT pk_pga PRIMARY KEY (pgaemp, pgamac, pgacod, pgaseq)
);
