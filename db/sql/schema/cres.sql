-- Terminations registered for the eSocial events S-2299 (employees, categories 101 to 199) and S-2399
-- (workers without an employment bond): the worker's identification as sent, the reason, the dates
-- and the other data of the termination. ativo 1 live, 9 deleted; the send state.
CREATE TABLE cres (
  empreg         INTEGER NOT NULL,
  funemp         INTEGER NOT NULL,
  funcod         INTEGER NOT NULL,
  cateso         INTEGER DEFAULT 0 NOT NULL,
  cpftrab        VARCHAR(11),
  nistrab        VARCHAR(11),
  matricula      VARCHAR(30),
  mtvdeslig      VARCHAR(2),
  dtdeslig       DATE,
  indpagtoapi    SMALLINT DEFAULT 0 NOT NULL,
  dtprojfimapi   DATE,
  nrcertobito    VARCHAR(32),
  nrproctrab     VARCHAR(20),
  indcumprparc   SMALLINT DEFAULT 0 NOT NULL,
  observacao     VARCHAR(255),
  cnpjsucessora  VARCHAR(14),
  cpfsubstituto  VARCHAR(11),
  dtnascto       DATE,
  dtfimquar      DATE,
  ativo          SMALLINT DEFAULT 1 NOT NULL,
  enviado        SMALLINT DEFAULT 0 NOT NULL,
  protocolo      VARCHAR(60),
  recibo         VARCHAR(40),
  envio          TIMESTAMP,
  CONSTRAINT pk_cres PRIMARY KEY (empreg, funcod)
);
