-- Bank of hours: the worker's balance of the month (scpmaq, hours, negative when owed to the employer);
-- scppro 2 is the running balance the termination settles.
CREATE TABLE scp (
  scpemp  INTEGER NOT NULL,
  scpcod  INTEGER NOT NULL,
  scpmac  DATE NOT NULL,
  scppro  INTEGER NOT NULL,
  scpmaq  NUMERIC(18,4) DEFAULT 0 NOT NULL,
  CONSTRAINT pk_scp PRIMARY KEY (scpemp, scpcod, scpmac, scppro)
);
