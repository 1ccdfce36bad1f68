-- The employer's contributions to unions (event S-1300): per month, union (its CNPJ) and kind
-- (tpcontribsind 0 compulsory, 1 associative, 2 assistance, 3 confederative: the event's codes 1 to 4),
-- the amount. ativo 1 live, 9 deleted; enviado 1 once sent.
CREATE TABLE csp (
  empreg          INTEGER NOT NULL,
  meseano         DATE NOT NULL,
  perapur         DATE,
  cnpjsindic      VARCHAR(14) NOT NULL,
  tpcontribsind   SMALLINT DEFAULT 0 NOT NULL,
  vlrcontribsind  NUMERIC(15,2) DEFAULT 0 NOT NULL,
  ativo           SMALLINT DEFAULT 1 NOT NULL,
  enviado         SMALLINT DEFAULT 0 NOT NULL,
  protocolo       VARCHAR(60),
  recibo          VARCHAR(40),
  envio           TIMESTAMP
);
CREATE INDEX ix_csp_mes ON csp (empreg, meseano, cnpjsindic, tpcontribsind);
