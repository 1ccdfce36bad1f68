-- Call-ups for intermittent work of an employer in a competence: codconv from GEN_CPTI_ID; the place of work
-- indlocal (0 the establishment, 1 one place outside it, whose address follows, 2 external or several).
CREATE TABLE cti (
  empreg         INTEGER NOT NULL,
  meseano        DATE NOT NULL,
  codconv        INTEGER NOT NULL,
  dtinicio       DATE,
  dtfim          DATE,
  dtprevpgto     DATE,
  codhorcontrat  INTEGER DEFAULT 0 NOT NULL,
  dscjornada     VARCHAR(200),
  indlocal       SMALLINT DEFAULT 0 NOT NULL,
  ativo          SMALLINT DEFAULT 1 NOT NULL,
  tplograd       VARCHAR(4),
  dsclograd      VARCHAR(80),
  nrlograd       VARCHAR(6),
  complem        VARCHAR(30),
  bairro         VARCHAR(20),
  cep            VARCHAR(8),
  codmunic       INTEGER,
  uf             VARCHAR(2),
  CONSTRAINT pk_cti PRIMARY KEY (empreg, meseano, codconv)
);
