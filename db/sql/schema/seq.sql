-- The batch counters of the bank files: per establishment, the number of the last batch generated for
-- the layouts that number their files (a missing row reads as 0).
CREATE TABLE seq (
  empresa       INTEGER NOT NULL,
  bradesco      INTEGER DEFAULT 0 NOT NULL,
  brasilrecibo  INTEGER DEFAULT 0 NOT NULL,
  caixa         INTEGER DEFAULT 0 NOT NULL,
  santander     INTEGER DEFAULT 0 NOT NULL,
  sicredi       INTEGER DEFAULT 0 NOT NULL,
  brasil        INTEGER DEFAULT 0 NOT NULL,
  CONSTRAINT pk_seq PRIMARY KEY (empresa)
);
