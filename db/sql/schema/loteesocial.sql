-- The journal of the eSocial batches sent: one row per batch of one employer and group (1 initial and
-- table events, 2 non-periodic, 3 periodic) in one environment (1 production, 2 restricted
-- production). estado: "a enviar" once its events are built and kept, "enviado" with the protocol of
-- its receipt, "processado" once the query answered for every event, "recusado" when the receipt
-- refused the batch. The XML sent and the answers are kept as they were exchanged, as UTF-8 bytes.
CREATE TABLE loteesocial (
  lote          INTEGER NOT NULL,
  empreg        INTEGER NOT NULL,
  grupo         SMALLINT NOT NULL,
  ambiente      SMALLINT DEFAULT 2 NOT NULL,
  estado        VARCHAR(12) DEFAULT 'a enviar' NOT NULL,
  xmllote       BLOB SUB_TYPE 0,
  protocolo     VARCHAR(60),
  cdresposta    INTEGER,
  descresposta  VARCHAR(300),
  retornoenvio  BLOB SUB_TYPE 0,
  retornoconsulta BLOB SUB_TYPE 0,
  criado        TIMESTAMP,
  enviado       TIMESTAMP,
  respondido    TIMESTAMP,
  CONSTRAINT pk_loteesocial PRIMARY KEY (lote)
);

CREATE INDEX ix_loteesocial_estado ON loteesocial (empreg, grupo, ambiente, estado);
