CREATE TABLE uf (
  codigo  INTEGER NOT NULL,
  nome    VARCHAR(2),
  CONSTRAINT pk_uf PRIMARY KEY (codigo)
);
