CREATE TABLE tiposit (
  codigo     INTEGER NOT NULL,
  descricao  VARCHAR(100),
  CONSTRAINT pk_tiposit PRIMARY KEY (codigo)
);
