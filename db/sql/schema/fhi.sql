-- A worker's functional history: one text per worker.
CREATE TABLE fhi (
  fhiemp  INTEGER NOT NULL,
  fhicod  INTEGER NOT NULL,
  fhihis  BLOB SUB_TYPE TEXT,
  CONSTRAINT pk_fhi PRIMARY KEY (fhiemp, fhicod)
);
