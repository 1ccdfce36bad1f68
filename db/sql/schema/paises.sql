CREATE TABLE paises (
  codigo  INTEGER NOT NULL,
  nacion  VARCHAR(60),
  CONSTRAINT pk_paises PRIMARY KEY (codigo)
);
