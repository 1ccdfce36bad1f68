-- RAT rate and FAP factor of the employer's port operators (lotations of kind 08).
CREATE TABLE opfap (
  empreg        INTEGER NOT NULL,
  codigo        INTEGER NOT NULL,
  codlotacao    VARCHAR(30) NOT NULL,
  nrinsc        VARCHAR(14),
  meseano       DATE,
  perapur       DATE,
  aliqrat       SMALLINT DEFAULT 0 NOT NULL,
  fap           NUMERIC(18,4) DEFAULT 1 NOT NULL,
  aliqratajust  NUMERIC(18,4) DEFAULT 0 NOT NULL,
  ativo         SMALLINT DEFAULT 1 NOT NULL,
  -- eSocial send state: 1 once sent; the protocol and receipt of the last sending and its moment.
  enviado     SMALLINT DEFAULT 0 NOT NULL,
  protocolo   VARCHAR(60),
  recibo      VARCHAR(40),
  envio       TIMESTAMP,
  CONSTRAINT pk_opfap PRIMARY KEY (empreg, codigo)
);

CREATE INDEX ix_opfap_lotacao ON opfap (empreg, codlotacao);
