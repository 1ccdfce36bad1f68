-- Salary levels and bands per establishment and month.
CREATE TABLE niv (
  nivemp  INTEGER NOT NULL,
  nivcod  INTEGER NOT NULL,
  tabcod  INTEGER NOT NULL,
  nivmac  DATE NOT NULL,
  nivdes  VARCHAR(30),
  tabdes  VARCHAR(30),
  tabsal  NUMERIC(18,4) DEFAULT 0 NOT NULL,
  CONSTRAINT PK_NIV PRIMARY KEY (NIVEMP, NIVCOD, TABCOD, NIVMAC)
);
