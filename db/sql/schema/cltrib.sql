-- eSocial tables: tax classification, lotation kinds, pay-item tax incidences.
CREATE TABLE cltrib (
  codigo     VARCHAR(2) NOT NULL,
  descricao  VARCHAR(250),
  CONSTRAINT pk_cltrib PRIMARY KEY (codigo)
);
