-- A worker's PPP printing options, one row per establishment and worker: the issue date, BR/PDH
-- (pppbrp 0 "NA", 1 "BR", 2 "PDH"), the shift regime ("NA" when none), the observations and the two
-- witnesses of the delivery receipt (name, CPF or RG).
CREATE TABLE ppp (
  pppemp  INTEGER NOT NULL,
  pppcod  INTEGER NOT NULL,
  pppemi  DATE,
  pppbrp  SMALLINT DEFAULT 0 NOT NULL,
  ppprrv  VARCHAR(15),
  pppobs  BLOB SUB_TYPE TEXT,
  pppte1  VARCHAR(40),
  ppprg1  VARCHAR(20),
  pppte2  VARCHAR(40),
  ppprg2  VARCHAR(20),
  CONSTRAINT pk_ppp PRIMARY KEY (pppemp, pppcod)
);
