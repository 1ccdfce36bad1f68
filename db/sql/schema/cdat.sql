-- The eSocial kinds of work accident, a published list loaded by the database creator.
CREATE TABLE cdat (
  codigo     VARCHAR(10) NOT NULL,
  descricao  VARCHAR(250),
  CONSTRAINT pk_cdat PRIMARY KEY (codigo)
);
