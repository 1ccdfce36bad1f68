-- Positions planned per cost centre of an establishment, with the quantity planned.
CREATE TABLE tcc (
  tccemp  INTEGER NOT NULL,
  tcccod  INTEGER NOT NULL,
  tcccta  VARCHAR(30),
  tccnom  VARCHAR(60),
  tcccar  INTEGER NOT NULL,
  tccdsc  VARCHAR(100),
  tccqtd  INTEGER DEFAULT 0 NOT NULL,
  CONSTRAINT pk_tcc PRIMARY KEY (tccemp, tcccod, tcccar)
);
