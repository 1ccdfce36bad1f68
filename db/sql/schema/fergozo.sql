CREATE TABLE fergozo (
  feremp  INTEGER NOT NULL,
  fercod  INTEGER NOT NULL,
  feripa  DATE NOT NULL,
  ferper  INTEGER NOT NULL,
  ferigo  DATE,
  ferfgo  DATE,
  cfrvli  NUMERIC(18,4) DEFAULT 0 NOT NULL,
  cfrmac  DATE,
  ferdgo  NUMERIC(18,4) DEFAULT 0 NOT NULL,
  cfrmic  DATE,
  cfrmfc  DATE,
  CONSTRAINT pk_fergozo PRIMARY KEY (feremp, fercod, feripa, ferper)
);
