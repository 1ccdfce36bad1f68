-- The complementary information of an employer's periodic events in a month (event S-1280): whether the
-- employer contribution is wholly (0) or partly (1) substituted, the percentage of reduction and the
-- factors of the month (four decimals) and of the 13th salary. ativo 1 live, 9 deleted; enviado 1 once sent.
CREATE TABLE infcep (
  empreg          INTEGER NOT NULL,
  meseano         DATE NOT NULL,
  perapur         DATE,
  indsubstpatr    SMALLINT DEFAULT 0 NOT NULL,
  percredcontrib  NUMERIC(5,2) DEFAULT 0 NOT NULL,
  fatormes        NUMERIC(9,4) DEFAULT 0 NOT NULL,
  fator13         NUMERIC(9,2) DEFAULT 0 NOT NULL,
  ativo           SMALLINT DEFAULT 1 NOT NULL,
  enviado         SMALLINT DEFAULT 0 NOT NULL,
  protocolo       VARCHAR(60),
  recibo          VARCHAR(40),
  envio           TIMESTAMP
);
CREATE INDEX ix_infcep_mes ON infcep (empreg, meseano);
