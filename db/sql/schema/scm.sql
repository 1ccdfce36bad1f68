-- Calculation sequence of an employer.
CREATE TABLE scm (
  empreg  INTEGER NOT NULL,
  scmseq  INTEGER NOT NULL,
  scmcod  INTEGER,
  scmnom  VARCHAR(50),
  CONSTRAINT pk_scm PRIMARY KEY (empreg, scmseq)
);
