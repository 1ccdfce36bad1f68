-- The events of a journalled eSocial batch: the event's Id and kind ("S1020"), the registry row it was
-- built from (tabela the source table, emprega and interno its keys, chave the whole key of a row that
-- those two do not name, or the keys of the monthly register rows the event carried, sequencia the queue
-- row, 0 for a row never sent), the operation ("I", "A", "E"), the signed XML sent (a resend sends it again, never
-- a new one; texts kept as UTF-8 bytes), the writer's alerts, and the answer: cdresposta, the receipt and the occurrences.
CREATE TABLE loteevento (
  lote          INTEGER NOT NULL,
  ordem         SMALLINT NOT NULL,
  idevento      VARCHAR(40) NOT NULL,
  tipo          VARCHAR(5) NOT NULL,
  tabela        VARCHAR(10) NOT NULL,
  emprega       INTEGER NOT NULL,
  interno       VARCHAR(30) NOT NULL,
  chave         VARCHAR(4000),
  sequencia     INTEGER DEFAULT 0 NOT NULL,
  operacao      VARCHAR(1) NOT NULL,
  xmlassinado   BLOB SUB_TYPE 0 NOT NULL,
  alertas       BLOB SUB_TYPE 0,
  cdresposta    INTEGER,
  recibo        VARCHAR(40),
  ocorrencias   BLOB SUB_TYPE 0,
  CONSTRAINT pk_loteevento PRIMARY KEY (lote, ordem)
);

CREATE INDEX ix_loteevento_origem ON loteevento (tipo, emprega, interno);
CREATE UNIQUE INDEX ix_loteevento_id ON loteevento (idevento);
