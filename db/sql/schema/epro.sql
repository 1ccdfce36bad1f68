CREATE TABLE epro (
  tributo    INTEGER NOT NULL,
  codigo     VARCHAR(4) NOT NULL,
  descricao  VARCHAR(250),
  CONSTRAINT pk_epro PRIMARY KEY (tributo, codigo)
);
