CREATE TABLE qui (
  quiemp  INTEGER NOT NULL,
  quifai  INTEGER NOT NULL,
  quimac  DATE NOT NULL,
  quiini  DATE,
  quiqtd  INTEGER DEFAULT 0 NOT NULL,
  quiper  NUMERIC(18,4) DEFAULT 0 NOT NULL,
  quival  NUMERIC(18,4) DEFAULT 0 NOT NULL,
  quilim  DATE,
  quides  VARCHAR(30) DEFAULT '' NOT NULL,
  CONSTRAINT pk_qui PRIMARY KEY (quiemp, quifai)
);
