-- The remuneration events S-1200 (general social security) sent for a worker (by CPF) and month: enviado 1 once sent, the protocol and receipt of the
-- sending, and the protocol of its exclusion. ativo 1 live, 9 deleted.
CREATE TABLE e1200 (
  empreg        INTEGER NOT NULL,
  funcpf        VARCHAR(11) NOT NULL,
  funmac        DATE NOT NULL,
  ativo         SMALLINT DEFAULT 1 NOT NULL,
  enviado       SMALLINT DEFAULT 0 NOT NULL,
  protocolo     VARCHAR(60),
  protocoloexc  VARCHAR(60),
  recibo        VARCHAR(40),
  envio         TIMESTAMP,
  CONSTRAINT pk_e1200 PRIMARY KEY (empreg, funcpf, funmac)
);
