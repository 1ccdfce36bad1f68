CREATE TABLE advoga (
  codigo  INTEGER NOT NULL,
  nome    VARCHAR(100),
  CONSTRAINT pk_advoga PRIMARY KEY (codigo)
);
