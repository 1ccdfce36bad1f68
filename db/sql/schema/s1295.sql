-- Requests of the totalization of a period for payment in contingency (event S-1295): per employer and
-- month, the kind of period (0 monthly, 1 annual) and the sending. ativo 1 live, 9 deleted; enviado 1 once
-- sent.
CREATE TABLE s1295 (
  empreg       INTEGER NOT NULL,
  meseano      DATE NOT NULL,
  indapuracao  SMALLINT DEFAULT 0 NOT NULL,
  ativo        SMALLINT DEFAULT 1 NOT NULL,
  enviado      SMALLINT DEFAULT 0 NOT NULL,
  protocolo    VARCHAR(60),
  recibo       VARCHAR(40),
  envio        TIMESTAMP
);
CREATE INDEX ix_s1295_mes ON s1295 (empreg, meseano);
