CREATE TABLE lograd (
  codigo     VARCHAR(4) NOT NULL,
  descricao  VARCHAR(60),
  resumo     VARCHAR(10),
  CONSTRAINT pk_lograd PRIMARY KEY (codigo)
);
