-- The profit-sharing calculation of an establishment and month as last saved by its workbench, one row per
-- listed worker with its mark ("SIM" or "NÃO").
CREATE TABLE calplr (
  funemp   INTEGER NOT NULL,
  meseano  DATE NOT NULL,
  funcod   INTEGER NOT NULL,
  funnom   VARCHAR(50),
  funcon   INTEGER DEFAULT 0,
  funadm   DATE,
  funpcc   INTEGER DEFAULT 0,
  centro   VARCHAR(50),
  qtdmes   INTEGER DEFAULT 0,
  qtdfta   NUMERIC(18,4) DEFAULT 0,
  salario  NUMERIC(18,4) DEFAULT 0,
  dmehpd   NUMERIC(18,4) DEFAULT 0,
  plrpct   NUMERIC(18,4) DEFAULT 0,
  total    NUMERIC(18,4) DEFAULT 0,
  simnao   VARCHAR(3) DEFAULT 'SIM',
  CONSTRAINT pk_calplr PRIMARY KEY (funemp, meseano, funcod)
);
