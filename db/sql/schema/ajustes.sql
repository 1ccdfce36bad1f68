CREATE TABLE ajustes (
  codigo  INTEGER NOT NULL,
  CONSTRAINT pk_ajustes PRIMARY KEY (codigo)
);
