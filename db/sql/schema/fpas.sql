-- FPAS codes, one row per code of the other entities, with the rates per entity.
CREATE TABLE fpas (
  codigo   VARCHAR(3) NOT NULL,
  terc     VARCHAR(4) NOT NULL,
  recolhe  VARCHAR(100),
  aliq     NUMERIC(18,4) DEFAULT 0,
  seduc    NUMERIC(18,4) DEFAULT 0,
  incra    NUMERIC(18,4) DEFAULT 0,
  senai    NUMERIC(18,4) DEFAULT 0,
  sesi     NUMERIC(18,4) DEFAULT 0,
  senac    NUMERIC(18,4) DEFAULT 0,
  sesc     NUMERIC(18,4) DEFAULT 0,
  sebrae   NUMERIC(18,4) DEFAULT 0,
  dpc      NUMERIC(18,4) DEFAULT 0,
  aerov    NUMERIC(18,4) DEFAULT 0,
  senar    NUMERIC(18,4) DEFAULT 0,
  sest     NUMERIC(18,4) DEFAULT 0,
  senat    NUMERIC(18,4) DEFAULT 0,
  sescoop  NUMERIC(18,4) DEFAULT 0,
  CONSTRAINT pk_fpas PRIMARY KEY (codigo, terc)
);
