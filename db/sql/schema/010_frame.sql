-- Program frame: competences, users, permissions, access to establishments, audit trails,
-- run-once adjustments and settings.

CREATE TABLE mes (
  mesmac   DATE NOT NULL,
  messit   SMALLINT DEFAULT 0 NOT NULL,
  esocial  INTEGER DEFAULT 0 NOT NULL,
  CONSTRAINT pk_mes PRIMARY KEY (mesmac)
);

CREATE TABLE usuarios (
  usu_id               INTEGER NOT NULL,
  usu_login            VARCHAR(20) NOT NULL,
  usu_senha            VARCHAR(20),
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

CREATE TABLE aem (
  aemcod  INTEGER NOT NULL,
  aememp  INTEGER NOT NULL,
  CONSTRAINT pk_aem PRIMARY KEY (aemcod, aememp)
);

-- The program's module log; moddia is stamped by the database.
CREATE TABLE audmod (
  modseq  INTEGER NOT NULL,
  modmac  DATE,
  modusu  INTEGER,
  moddsc  VARCHAR(200),
  moddia  TIMESTAMP DEFAULT CURRENT_TIMESTAMP NOT NULL,
  CONSTRAINT pk_audmod PRIMARY KEY (modseq)
);
CREATE INDEX ix_audmod_moddia ON audmod (moddia);

-- The data changes recorded by the database's triggers.
CREATE TABLE auditoria (
  seq      BIGINT NOT NULL,
  dia      DATE DEFAULT CURRENT_DATE NOT NULL,
  hora     TIME DEFAULT CURRENT_TIME NOT NULL,
  usuario  VARCHAR(20),
  objeto   VARCHAR(31),
  chave1   VARCHAR(30),
  chave2   VARCHAR(30),
  campo    VARCHAR(31),
  acao     VARCHAR(10),
  antigo   VARCHAR(200),
  novo     VARCHAR(200),
  CONSTRAINT pk_auditoria PRIMARY KEY (seq)
);
CREATE INDEX ix_auditoria_dia ON auditoria (dia, hora);

CREATE TABLE ajustes (
  codigo  INTEGER NOT NULL,
  CONSTRAINT pk_ajustes PRIMARY KEY (codigo)
);

-- Integration with an accounting system: simnao 1 when in use.
CREATE TABLE usactb (
  simnao  SMALLINT DEFAULT 0 NOT NULL
);

CREATE TABLE img (
  imgcod  INTEGER NOT NULL,
  imagem  BLOB SUB_TYPE 0,
  cracha  BLOB SUB_TYPE 0,
  CONSTRAINT pk_img PRIMARY KEY (imgcod)
);

CREATE SEQUENCE GEN_USUARIOS_ID;
CREATE SEQUENCE GEN_AUDMOD_ID;
CREATE SEQUENCE GEN_AUDITORIA_ID;
