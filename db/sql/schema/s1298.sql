-- Reopenings of a closed period of periodic events (event S-1298): per employer, month and kind of period
-- (0 monthly, 1 annual). ativo 1 live, 9 deleted; enviado 1 once sent.
CREATE TABLE s1298 (
  empreg       INTEGER NOT NULL,
  meseano      DATE NOT NULL,
  indapuracao  SMALLINT DEFAULT 0 NOT NULL,
  ativo        SMALLINT DEFAULT 1 NOT NULL,
  enviado      SMALLINT DEFAULT 0 NOT NULL,
  protocolo    VARCHAR(60),
  recibo       VARCHAR(40),
  envio        TIMESTAMP
);
CREATE INDEX ix_s1298_mes ON s1298 (empreg, meseano, indapuracao);
