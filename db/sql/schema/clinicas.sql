-- Clinics that perform the occupational exams, shared by every employer; the key comes from GEN_CLINICAS.
CREATE TABLE clinicas (
  codigo       INTEGER NOT NULL,
  nome         VARCHAR(100),
  endereco     VARCHAR(50),
  numero       VARCHAR(6),
  complemento  VARCHAR(30),
  bairro       VARCHAR(30),
  cidade       VARCHAR(40),
  uf           SMALLINT DEFAULT 18 NOT NULL,
  cep          VARCHAR(8),
  ddd1         VARCHAR(2),
  fone1        VARCHAR(8),
  ddd2         VARCHAR(2),
  fone2        VARCHAR(8),
  ddf1         VARCHAR(2),
  fax1         VARCHAR(8),
  cnpj         VARCHAR(14),
  responsavel  VARCHAR(40),
  CONSTRAINT pk_clinicas PRIMARY KEY (codigo)
);
