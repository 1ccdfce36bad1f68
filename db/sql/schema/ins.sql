-- INSS bands of a month, keyed by the competence (first day of the month) and the band.
CREATE TABLE ins (
  insmac  DATE NOT NULL,
  insfxa  INTEGER NOT NULL,
  insvin  NUMERIC(18,4) DEFAULT 0 NOT NULL,
  insval  NUMERIC(18,4) DEFAULT 0 NOT NULL,
  insper  NUMERIC(18,4) DEFAULT 0 NOT NULL,
  CONSTRAINT pk_ins PRIMARY KEY (insmac, insfxa)
);
