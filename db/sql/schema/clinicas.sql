CREATE TABLE clinicas (
  codigo  INTEGER NOT NULL,
  nome    VARCHAR(100),
  CONSTRAINT pk_clinicas PRIMARY KEY (codigo)
);
