-- The eSocial worker categories (code, description) and the kind of worker (funtfu, 0 to 8) whose
-- registry offers each of them (categoria).
CREATE TABLE categ (
  codigo     VARCHAR(3) NOT NULL,
  descricao  VARCHAR(300) NOT NULL,
  categoria  SMALLINT DEFAULT 0 NOT NULL,
  CONSTRAINT pk_categ PRIMARY KEY (codigo)
);

CREATE INDEX ix_categ_categoria ON categ (categoria);
