-- Closings of a period of periodic events (event S-1299): per employer, month and kind of period (0
-- monthly, 1 annual), whether the period holds events of each kind (1 yes, 0 no) and whether a first
-- competence without movement is declared. ativo 1 live, 9 deleted; enviado 1 once sent.
CREATE TABLE s1299 (
  empreg           INTEGER NOT NULL,
  meseano          DATE NOT NULL,
  indapuracao      SMALLINT DEFAULT 0 NOT NULL,
  evtremun         SMALLINT DEFAULT 0 NOT NULL,
  evtpgtos         SMALLINT DEFAULT 0 NOT NULL,
  evtaqprod        SMALLINT DEFAULT 0 NOT NULL,
  evtcomprod       SMALLINT DEFAULT 0 NOT NULL,
  evtcontratavnp   SMALLINT DEFAULT 0 NOT NULL,
  evtinfocomplper  SMALLINT DEFAULT 0 NOT NULL,
  compsemmovto     SMALLINT DEFAULT 0 NOT NULL,
  ativo            SMALLINT DEFAULT 1 NOT NULL,
  enviado          SMALLINT DEFAULT 0 NOT NULL,
  protocolo        VARCHAR(60),
  recibo           VARCHAR(40),
  envio            TIMESTAMP
);
CREATE INDEX ix_s1299_mes ON s1299 (empreg, meseano, indapuracao);
