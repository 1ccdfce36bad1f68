-- Workers' photos: one JPEG picture per establishment (fotemp) and worker (fotcod).
CREATE TABLE fot (
  fotemp  INTEGER NOT NULL,
  fotcod  INTEGER NOT NULL,
  imagem  BLOB SUB_TYPE 0,
  CONSTRAINT pk_fot PRIMARY KEY (fotemp, fotcod)
);
