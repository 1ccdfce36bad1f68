CREATE TABLE doctos (
  codigo  INTEGER NOT NULL,
  nome    VARCHAR(100),
  CONSTRAINT pk_doctos PRIMARY KEY (codigo)
);
