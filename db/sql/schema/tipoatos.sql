-- Kinds of personnel acts: codes 1 to 37 are the range reserved for eSocial, the user's own start at 38
-- (GEN_TIPOATOS_ID starts past the range). `ativo` 1 active, 9 deleted.
CREATE TABLE tipoatos (
  codigo     INTEGER NOT NULL,
  descricao  VARCHAR(60),
  ativo      SMALLINT DEFAULT 1 NOT NULL,
  CONSTRAINT pk_tipoatos PRIMARY KEY (codigo)
);
