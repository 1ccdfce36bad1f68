-- The single person in charge of the statutory files: one row, codigo 0. The columns bear the names of
-- the establishment's columns that receive them.
CREATE TABLE rsp (
  codigo  INTEGER NOT NULL,
  empras  VARCHAR(40),
  empctc  VARCHAR(40),
  empndr  DATE,
  empdra  VARCHAR(4),
  empfra  VARCHAR(10),
  emptip  SMALLINT DEFAULT 0 NOT NULL,
  emprcp  VARCHAR(18),
  empcra  VARCHAR(20),
  empere  VARCHAR(40),
  empnre  INTEGER,
  empbre  VARCHAR(20),
  empcmr  VARCHAR(7),
  empcre  VARCHAR(20),
  empufr  VARCHAR(2),
  empcer  VARCHAR(8),
  empemr  VARCHAR(40),
  CONSTRAINT pk_rsp PRIMARY KEY (codigo)
);
