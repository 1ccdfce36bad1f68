CREATE TABLE fnc (
  empreg  INTEGER NOT NULL,
  fnccod  INTEGER NOT NULL,
  fncnom  VARCHAR(100),
  fnccbo  VARCHAR(6) DEFAULT '' NOT NULL,
  -- 1 active, 9 deleted.
  ativo   SMALLINT DEFAULT 1 NOT NULL,
  -- eSocial send state: 1 once sent; the protocol and receipt of the last sending and its moment.
  enviado     SMALLINT DEFAULT 0 NOT NULL,
  protocolo   VARCHAR(60),
  recibo      VARCHAR(40),
  envio       TIMESTAMP,
  CONSTRAINT pk_fnc PRIMARY KEY (empreg, fnccod)
);
