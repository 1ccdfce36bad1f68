-- Kinds of own-regime social-security benefits.
CREATE TABLE tbrp (
  codigo     INTEGER NOT NULL,
  descricao  VARCHAR(200),
  CONSTRAINT pk_tbrp PRIMARY KEY (codigo)
);
