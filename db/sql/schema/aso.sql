-- A worker's occupational health certificates (ASO): asoseq from GEN_DIVERSOS_ID; asomac the competence
-- of the last save; the lists by their position (asotip 0 admission .. 5 dismissal, asores 0 fit, asoesp
-- 0 periodic, 1 admission, 2 dismissal, asoexp, asoord, asoire); the complementary exam's date and the
-- monitoring dates may be null. `ativo` 1, 9 deleted.
CREATE TABLE aso (
  empreg    INTEGER NOT NULL,
  asoemp    INTEGER NOT NULL,
  asocod    INTEGER NOT NULL,
  asoseq    INTEGER NOT NULL,
  asomac    DATE,
  asodia    DATE,
  asotip    SMALLINT DEFAULT 0 NOT NULL,
  asores    SMALLINT DEFAULT 0 NOT NULL,
  asoesp    SMALLINT DEFAULT 0 NOT NULL,
  asodte    DATE,
  asoexp    SMALLINT DEFAULT 0 NOT NULL,
  asoord    SMALLINT DEFAULT 0 NOT NULL,
  asoire    SMALLINT DEFAULT 0 NOT NULL,
  inimon    DATE,
  finmon    DATE,
  asodsc    VARCHAR(80),
  procmed   VARCHAR(8),
  asopis    VARCHAR(11),
  asocrm    VARCHAR(15),
  ufcrm     VARCHAR(2),
  mednom    VARCHAR(60),
  medfon    VARCHAR(15),
  cnes      VARCHAR(7),
  emailss   VARCHAR(60),
  frmctt    VARCHAR(100),
  crmss     VARCHAR(8),
  ufss      VARCHAR(2),
  medicoss  VARCHAR(60),
  ativo     SMALLINT DEFAULT 1 NOT NULL,
  CONSTRAINT pk_aso PRIMARY KEY (empreg, asoemp, asocod, asoseq)
);
