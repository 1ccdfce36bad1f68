-- Unhealthy, dangerous and arduous work factors; special retirement.
CREATE TABLE ipp (
  codfat     VARCHAR(10) NOT NULL,
  descricao  VARCHAR(250),
  grau       VARCHAR(10),
  atividade  VARCHAR(1000),
  CONSTRAINT pk_ipp PRIMARY KEY (codfat)
);
