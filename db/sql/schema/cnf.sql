-- Compensations and amounts of earlier competences per establishment, month and cost centre.
CREATE TABLE cnf (
  cnfemp  INTEGER NOT NULL,
  cnfmac  DATE NOT NULL,
  cnfcgc  VARCHAR(14) NOT NULL,
  pcccod  INTEGER DEFAULT 0 NOT NULL,
  tomtip  SMALLINT DEFAULT 0 NOT NULL,
  cnfpis  NUMERIC(18,4) DEFAULT 0 NOT NULL,
  cnfvco  NUMERIC(18,4) DEFAULT 0 NOT NULL,
  cnfvia  NUMERIC(18,4) DEFAULT 0 NOT NULL,
  cnfvta  NUMERIC(18,4) DEFAULT 0 NOT NULL,
  -- Invoiced amount and the retention on the invoices of a taker.
  cnfvbn  NUMERIC(18,4) DEFAULT 0 NOT NULL,
  cnfvrn  NUMERIC(18,4) DEFAULT 0 NOT NULL,
  -- The retained balance carried from before.
  cnfsco  NUMERIC(18,4) DEFAULT 0 NOT NULL,
  CONSTRAINT PK_CNF PRIMARY KEY (CNFEMP, CNFMAC, CNFCGC, PCCCOD, TOMTIP)
);
