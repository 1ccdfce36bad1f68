CREATE TABLE aposesp (
  codfat     VARCHAR(10) NOT NULL,
  descricao  VARCHAR(400),
  tempo      INTEGER DEFAULT 0 NOT NULL,
  aliquota   NUMERIC(18,4) DEFAULT 0 NOT NULL,
  CONSTRAINT pk_aposesp PRIMARY KEY (codfat)
);
