CREATE TABLE tri (
  triemp  INTEGER NOT NULL,
  trifai  INTEGER NOT NULL,
  trimac  DATE NOT NULL,
  triini  DATE,
  triqtd  INTEGER DEFAULT 0 NOT NULL,
  triper  NUMERIC(18,4) DEFAULT 0 NOT NULL,
  trival  NUMERIC(18,4) DEFAULT 0 NOT NULL,
  trilim  DATE,
  trides  VARCHAR(30) DEFAULT '' NOT NULL,
  CONSTRAINT pk_tri PRIMARY KEY (triemp, trifai)
);
