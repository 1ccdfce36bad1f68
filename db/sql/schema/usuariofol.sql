CREATE TABLE usuariofol (
  usu_id         INTEGER NOT NULL,
  usu_sequencia  INTEGER NOT NULL,
  usu_parent     INTEGER DEFAULT -1 NOT NULL,
  usu_descricao  VARCHAR(100),
  usu_objeto     VARCHAR(60),
  usu_permissao  CHAR(1) DEFAULT 'S' NOT NULL,
  CONSTRAINT pk_usuariofol PRIMARY KEY (usu_id, usu_sequencia)
);

CREATE INDEX ix_usuariofol_objeto ON usuariofol (usu_objeto, usu_id);
