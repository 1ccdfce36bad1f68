-- Alimony beneficiaries.
CREATE TABLE dpa (
  dpaemp  INTEGER NOT NULL,
  dpacod  INTEGER NOT NULL,
  dpaseq  INTEGER NOT NULL,
  dpapro  INTEGER NOT NULL,
  dpamac  DATE,
  dpanpr  VARCHAR(50),
  CONSTRAINT pk_dpa PRIMARY KEY (dpaemp, dpacod, dpaseq, dpapro)
);
