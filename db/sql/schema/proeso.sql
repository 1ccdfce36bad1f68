-- eSocial natures of rubrics; the registry and the editor only read them.
CREATE TABLE proeso (
  codigo     INTEGER NOT NULL,
  nome       VARCHAR(200),
  descricao  BLOB SUB_TYPE TEXT,
  CONSTRAINT pk_proeso PRIMARY KEY (codigo)
);
