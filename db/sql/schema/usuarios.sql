CREATE TABLE usuarios (
  usu_id               INTEGER NOT NULL,
  usu_login            VARCHAR(20) NOT NULL,
  usu_senha            VARCHAR(128),
  usutipo              SMALLINT DEFAULT 0 NOT NULL,
  ativo                SMALLINT DEFAULT 1 NOT NULL,
  empcod               INTEGER DEFAULT 0 NOT NULL,
  empregador           INTEGER DEFAULT 0 NOT NULL,
  modelo               INTEGER DEFAULT 0 NOT NULL,
  excluirempresa       SMALLINT DEFAULT 0 NOT NULL,
  inserirfuncionario   SMALLINT DEFAULT 0 NOT NULL,
  alterarfuncionario   SMALLINT DEFAULT 0 NOT NULL,
  excluirfuncionario   SMALLINT DEFAULT 0 NOT NULL,
  desligarfuncionario  SMALLINT DEFAULT 0 NOT NULL,
  CONSTRAINT pk_usuarios PRIMARY KEY (usu_id),
  CONSTRAINT uk_usuarios_login UNIQUE (usu_login),
  CONSTRAINT ck_usuarios_login CHECK (usu_login = UPPER(usu_login))
);
