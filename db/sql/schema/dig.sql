-- Entries typed for a month's calculation.
CREATE TABLE dig (
  digemp  INTEGER NOT NULL,
  digcod  INTEGER NOT NULL,
  digmac  DATE NOT NULL,
  digpro  INTEGER NOT NULL,
  digqtd  NUMERIC(18,4) DEFAULT 0 NOT NULL,
  digpct  NUMERIC(18,4) DEFAULT 0 NOT NULL,
  dighrs  NUMERIC(18,4) DEFAULT 0 NOT NULL,
  digval  NUMERIC(18,4) DEFAULT 0 NOT NULL,
  digesp  SMALLINT DEFAULT 1 NOT NULL,
  digpcc  INTEGER DEFAULT 0 NOT NULL,
  digref  VARCHAR(20) DEFAULT '' NOT NULL,
  dignom  VARCHAR(40) DEFAULT '' NOT NULL,
  diginc  INTEGER DEFAULT 0 NOT NULL,
  -- The cost centre's account and name as typed, and the item's salary flag (prosal) when it was typed.
  digcta  VARCHAR(30) DEFAULT '' NOT NULL,
  dignpc  VARCHAR(60),
  digsal  SMALLINT DEFAULT 0 NOT NULL
);

CREATE INDEX ix_dig ON dig (digemp, digcod, digmac, digpro);
