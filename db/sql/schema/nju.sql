CREATE TABLE nju (
  codigo     VARCHAR(5) NOT NULL,
  descricao  VARCHAR(150),
  CONSTRAINT pk_nju PRIMARY KEY (codigo)
);
