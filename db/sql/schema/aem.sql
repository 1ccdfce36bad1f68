CREATE TABLE aem (
  aemcod  INTEGER NOT NULL,
  aememp  INTEGER NOT NULL,
  CONSTRAINT pk_aem PRIMARY KEY (aemcod, aememp)
);
