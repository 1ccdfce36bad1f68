-- The workers chosen for a meal or food card order of a competence, with the value of each one's credit;
-- the four card forms (VisaVale, Ticket, Sodexo, Alelo) share these rows. The worker's data are copied
-- at the time of choosing; funciv and funsex keep the registry's codes.
CREATE TABLE rvv (
  rvvemp  INTEGER NOT NULL,
  rvvcod  INTEGER NOT NULL,
  rvvmac  DATE NOT NULL,
  rvvnom  VARCHAR(50),
  rvvvlr  NUMERIC(18,2) DEFAULT 0 NOT NULL,
  rvvopc  SMALLINT DEFAULT 0 NOT NULL,
  rvvadm  DATE,
  rvvmat  VARCHAR(10),
  rvvcpf  VARCHAR(11),
  rvvnct  DATE,
  rvvpcc  INTEGER,
  rvvpis  VARCHAR(11),
  funciv  INTEGER,
  funsex  SMALLINT,
  CONSTRAINT pk_rvv PRIMARY KEY (rvvemp, rvvcod, rvvmac)
);
