-- Additional information about a service taker, per establishment (pccemp is the establishment, not
-- the plan).
CREATE TABLE pcchis (
  pccemp  INTEGER NOT NULL,
  pcccod  INTEGER NOT NULL,
  pcchis  BLOB SUB_TYPE TEXT,
  CONSTRAINT pk_pcchis PRIMARY KEY (pccemp, pcccod)
);
