-- The eSocial leave reasons (codigo, the eSocial code, and its description).
CREATE TABLE maf (
  codigo     VARCHAR(2) NOT NULL,
  descricao  VARCHAR(250),
  CONSTRAINT pk_maf PRIMARY KEY (codigo)
);
