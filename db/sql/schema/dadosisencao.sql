-- Certificates of exemption from social-security contributions. A certificate sent with codigo 0
-- (a new one) takes its number from the generator, so that a listed certificate always has 1 or more.
CREATE TABLE dadosisencao (
  empreg        INTEGER NOT NULL,
  codigo        INTEGER NOT NULL,
  nrinsc        VARCHAR(14) DEFAULT '' NOT NULL,
  ideminlei     VARCHAR(70) DEFAULT '' NOT NULL,
  nrcertif      VARCHAR(40) DEFAULT '' NOT NULL,
  dtemiscertif  DATE,
  dtvenccertif  DATE,
  dtdou         DATE,
  pagdou        INTEGER DEFAULT 0 NOT NULL,
  ativo         SMALLINT DEFAULT 1 NOT NULL,
  CONSTRAINT pk_dadosisencao PRIMARY KEY (empreg, codigo)
);
