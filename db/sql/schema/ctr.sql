-- The integrated accounting system's competences per CNPJ root: ctrdte "MM/YYYY", ctrsie "FECHADO" when
-- closed.
CREATE TABLE ctr (
  ctrcg1  VARCHAR(8) NOT NULL,
  ctrdte  VARCHAR(7) NOT NULL,
  ctrsie  VARCHAR(10) DEFAULT '' NOT NULL,
  CONSTRAINT pk_ctr PRIMARY KEY (ctrcg1, ctrdte)
);
