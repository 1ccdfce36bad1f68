-- Reduction of the income tax withheld on monthly income (Lei 15.270/2025), kept per competence so
-- that a later law changes a row, not the calculation: the row in force is the latest one starting on
-- or before the month. Up to `irrisn` of monthly taxable income the tax is cancelled; above it and up to
-- `irrlim` it falls by `irrcon` - `irrfat` x income (never below zero); above `irrlim` nothing.
CREATE TABLE irr (
  irrmac  DATE NOT NULL,
  irrisn  NUMERIC(18,4) DEFAULT 0 NOT NULL,
  irrlim  NUMERIC(18,4) DEFAULT 0 NOT NULL,
  irrcon  NUMERIC(18,4) DEFAULT 0 NOT NULL,
  irrfat  NUMERIC(18,6) DEFAULT 0 NOT NULL,
  CONSTRAINT pk_irr PRIMARY KEY (irrmac)
);
