-- What each effected salary correction changed, so that it can be undone exactly:
-- hisnat 'F' a worker's registry salary, 'N' a band amount (hiscri 1 when the correction wrote
-- the band's row of the month itself).
CREATE TABLE aumhis (
  aumemp  INTEGER NOT NULL,
  aummac  DATE NOT NULL,
  aumpct  NUMERIC(18,4) NOT NULL,
  hisnat  CHAR(1) NOT NULL,
  hiscod  INTEGER NOT NULL,
  histab  INTEGER NOT NULL,
  aumopc  SMALLINT DEFAULT 0 NOT NULL,
  hisant  NUMERIC(18,4) DEFAULT 0 NOT NULL,
  hisnov  NUMERIC(18,4) DEFAULT 0 NOT NULL,
  hiscri  SMALLINT DEFAULT 0 NOT NULL,
  hismot  VARCHAR(30),
  CONSTRAINT PK_AUMHIS PRIMARY KEY (AUMEMP, AUMMAC, AUMPCT, HISNAT, HISCOD, HISTAB)
);
