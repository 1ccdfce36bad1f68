CREATE TABLE classert (
  codigo     INTEGER NOT NULL,
  descricao  VARCHAR(100),
  CONSTRAINT pk_classert PRIMARY KEY (codigo)
);
