-- Public careers of an employer; their codes share GEN_CARGOS_ID with positions and functions.
CREATE TABLE cpub (
  empreg         INTEGER NOT NULL,
  codcarreira    INTEGER NOT NULL,
  cbo            VARCHAR(6) DEFAULT '' NOT NULL,
  dsccarreira    VARCHAR(30),
  sitcarr        SMALLINT DEFAULT 0 NOT NULL,
  leicarreira    VARCHAR(12),
  dtleicarreira  DATE,
  ativo          SMALLINT DEFAULT 1 NOT NULL,
  -- eSocial send state: 1 once sent; the protocol and receipt of the last sending and its moment.
  enviado     SMALLINT DEFAULT 0 NOT NULL,
  protocolo   VARCHAR(60),
  recibo      VARCHAR(40),
  envio       TIMESTAMP,
  CONSTRAINT pk_cpub PRIMARY KEY (empreg, codcarreira)
);
